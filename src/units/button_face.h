// What the button, the check box and the radio box share: a caption or a picture, and where that stands.
#pragma once

#include "frame/property.h"
#include "graphics/picture.h"

namespace corl {

// Owns the handle that a system button shows. Bytes that are no picture leave the button its caption.
class ButtonPicture {
public:
    // Answers the style bit with which the button must be created.
    DWORD Load(ByteView file) {
        Picture picture(file);
        if (picture) bitmap_ = PreparedPicture(ClientDc(), picture).TakeBitmap();
        icon_ = picture.TakeIcon();
        return icon_ ? BS_ICON : bitmap_ ? BS_BITMAP : 0;
    }

    void ShowOn(const Window& button) const {
        if (icon_) button.Send(BM_SETIMAGE, IMAGE_ICON, icon_.Get());
        if (bitmap_) button.Send(BM_SETIMAGE, IMAGE_BITMAP, bitmap_.Get());
    }

private:
    Bitmap bitmap_;
    Icon icon_;
};

inline constexpr DWORD kButtonAlignmentMask = BS_CENTER | BS_VCENTER;

inline DWORD ButtonAlignmentStyle(int horizontal, int vertical) {
    return Pick<DWORD>({BS_LEFT, BS_CENTER, BS_RIGHT}, horizontal) |
           Pick<DWORD>({BS_TOP, BS_VCENTER, BS_BOTTOM}, vertical);
}

template <class Record>
Property ButtonPictureProperty(Bytes Record::*field) {
    return Property{"图片", "pic", "代替标题显示的图片。", kind::Picture, field}.Recreates();
}

template <class Record>
Property ButtonHorzAlignProperty(int Record::*field) {
    return {"横向对齐方式", "HorzAlign", "内容的左右位置。", kind::OneOf({"左边", "居中", "右边"}), field};
}

template <class Record>
Property ButtonVertAlignProperty(int Record::*field) {
    return {"纵向对齐方式", "VertAlign", "内容的上下位置。", kind::OneOf({"顶边", "居中", "底边"}), field};
}

}  // namespace corl
