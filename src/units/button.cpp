#include "frame/unit_type.h"
#include "graphics/picture.h"

namespace corl {
namespace {

struct CButtonProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(isDefault, horizontalAlignment, verticalAlignment, picture, font, caption);
    }

    int isDefault = 0, horizontalAlignment = 1, verticalAlignment = 1;
    Bytes picture, font;
    std::string caption = "按钮";
};

class CButtonUnit : public UnitWith<CButtonProperties> {
public:
    bool ShowsCaption() const { return props.picture.empty(); }

    void ApplyStyle() {
        ModifyStyle(BS_DEFPUSHBUTTON | BS_CENTER | BS_VCENTER, OwnStyle());
        Repaint();
    }

private:
    enum { kClicked };

    DWORD OwnStyle() const {
        return (props.isDefault == 1 ? BS_DEFPUSHBUTTON : 0) |
               Pick<DWORD>({BS_LEFT, BS_CENTER, BS_RIGHT}, props.horizontalAlignment) |
               Pick<DWORD>({BS_TOP, BS_VCENTER, BS_BOTTOM}, props.verticalAlignment);
    }

    bool CreateUnit(const UnitCreation& creation) override {
        Picture picture(props.picture);
        if (picture) bitmap_ = PreparedPicture(ClientDc(), picture).TakeBitmap();
        icon_ = picture.TakeIcon();
        const DWORD image = icon_ ? BS_ICON : bitmap_ ? BS_BITMAP : 0;
        if (!CreateControl(creation, "BUTTON", OwnStyle() | image | BS_MULTILINE, props.caption)) return false;
        if (icon_) Send(BM_SETIMAGE, IMAGE_ICON, icon_.Get());
        if (bitmap_) Send(BM_SETIMAGE, IMAGE_BITMAP, bitmap_.Get());
        return true;
    }

    bool RaisesFocusEvents() const override { return true; }

    void OnControlCommand(int code) override {
        if (code == BN_CLICKED) Raise(kClicked);
    }

    Bitmap bitmap_;
    Icon icon_;
};

using U = CButtonUnit;
using P = CButtonProperties;

// clang-format off
const UnitType kButton{Of<U>, {10, "按钮", "Button", "按下后产生事件的按钮。", kTypeUnit | kTypeButton, 265}, {
    Property{"图片", "pic", "代替标题显示的图片。", kind::Picture, &P::picture}.Recreates(),
    Property{"类型", "style", "默认按钮也可以用回车键按下。", kind::OneOf({"通常", "默认"}), &P::isDefault}.Then(&U::ApplyStyle),
    CaptionProperty(&P::caption).When(&U::ShowsCaption),
    Property{"横向对齐方式", "HorzAlign", "内容的左右位置。", kind::OneOf({"左边", "居中", "右边"}), &P::horizontalAlignment}
        .Then(&U::ApplyStyle),
    Property{"纵向对齐方式", "VertAlign", "内容的上下位置。", kind::OneOf({"顶边", "居中", "底边"}), &P::verticalAlignment}
        .Then(&U::ApplyStyle),
    FontProperty(&P::font).When(&U::ShowsCaption),
}, {
    {"被单击", "按钮被按下了。"},
}};
// clang-format on

}  // namespace
}  // namespace corl
