/*
 * Provides a push button that shows a caption or a picture and raises an event when it is clicked.
 * The picture is decoded before the control exists, because the creation style must say whether it
 * is an icon or a bitmap, and is handed to the control afterwards. The unit goes on owning the
 * handle that the control shows. A change of kind or alignment alters the style in place, whereas
 * a new picture creates the control again.
 */
#include "frame/unit_type.h"
#include "units/button_face.h"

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
        // The first argument clears the old bits. BS_CENTER is BS_LEFT and BS_RIGHT together, and
        // BS_VCENTER is BS_TOP and BS_BOTTOM together, so the mask covers every alignment. Without
        // clearing, a change from left to right would leave both bits set, which means centred.
        ModifyStyle(BS_DEFPUSHBUTTON | kButtonAlignmentMask, OwnStyle());
        Repaint();
    }

private:
    // The position of the event in the event list of kButton.
    enum { kClicked };

    DWORD OwnStyle() const {
        return (props.isDefault == 1 ? BS_DEFPUSHBUTTON : 0) |
               ButtonAlignmentStyle(props.horizontalAlignment, props.verticalAlignment);
    }

    bool CreateUnit(const UnitCreation& creation) override {
        const DWORD image = picture_.Load(props.picture);
        if (!CreateControl(creation, "BUTTON", OwnStyle() | image | BS_MULTILINE, props.caption)) return false;
        picture_.ShowOn(*this);
        return true;
    }

    bool RaisesFocusEvents() const override { return true; }

    void OnControlCommand(int code) override {
        if (code == BN_CLICKED) Raise(kClicked);
    }

    ButtonPicture picture_;
};

using U = CButtonUnit;
using P = CButtonProperties;

// clang-format off
const UnitType kButton{Of<U>, {10, "按钮", "Button", "按下后产生事件的按钮。", kTypeUnit | kTypeButton, 265}, {
    ButtonPictureProperty(&P::picture),
    Property{"类型", "style", "默认按钮也可以用回车键按下。", kind::OneOf({"通常", "默认"}), &P::isDefault}.Then(&U::ApplyStyle),
    CaptionProperty(&P::caption).When(&U::ShowsCaption),
    ButtonHorzAlignProperty(&P::horizontalAlignment).Then(&U::ApplyStyle),
    ButtonVertAlignProperty(&P::verticalAlignment).Then(&U::ApplyStyle),
    FontProperty(&P::font).When(&U::ShowsCaption),
}, {
    {"被单击", "按钮被按下了。"},
}};
// clang-format on

}  // namespace
}  // namespace corl
