// What the check box and the radio box share.
#pragma once

#include "frame/unit_type.h"
#include "units/button_face.h"

namespace corl {

// The part of a property record that the tick units have in common. A record that derives from it
// writes its version first and then calls SerializeFace from its own Serialize.
template <class Base>
struct TickBoxProperties : Base {
    void SerializeFace(Archive& archive) {
        // This order is the stored one and differs from the order of declaration; changing it
        // would misread records already saved.
        archive(pushLike, flat, leftCaption, horzAlign, vertAlign, textColour, backColour, checked);
        archive(picture, font, caption);
    }

    int pushLike = 0, flat = 0, leftCaption = 0, horzAlign = 0, vertAlign = 1, checked = 0;
    COLORREF textColour = 0, backColour = kDefaultColour;
    Bytes picture, font;
    std::string caption;
};

// kButtonKind is the BS_ style that decides how the button behaves, such as BS_AUTORADIOBUTTON.
// The base depends on the template's parameters, so its members need this-> or a using declaration
// to be found.
template <class Record, class Base, DWORD kButtonKind>
class TickBox : public UnitWith<Record, Base> {
public:
    using UnitWith<Record, Base>::props;

    // A picture takes the caption's place, so the caption, text colour and font properties are
    // tied to this condition.
    bool ShowsCaption() const { return props.picture.empty(); }
    // Asks the button itself, because a click changes the mark there and nothing here copies it
    // into the record.
    bool IsChecked() const { return this->Send(BM_GETCHECK) == BST_CHECKED; }
    // Exactly 1 sets the mark; any other number clears it.
    void ShowChecked(int checked) { this->Send(BM_SETCHECK, checked == 1 ? BST_CHECKED : BST_UNCHECKED); }

    void ApplyStyle() {
        // The first argument names every style bit that OwnStyle can give, so one that was
        // switched off is cleared. Turning flat from 1 to 0 removes BS_FLAT because it is in the
        // mask and missing from OwnStyle.
        this->ModifyStyle(BS_PUSHLIKE | BS_FLAT | BS_LEFTTEXT | kButtonAlignmentMask, OwnStyle());
        this->Repaint();
    }

protected:
    bool CreateUnit(const UnitCreation& creation) override {
        // Loading comes before creation because it yields style bits for the window; showing the
        // picture has to wait until the window exists.
        const DWORD style = kButtonKind | BS_MULTILINE | OwnStyle() | picture_.Load(props.picture);
        if (!this->CreateControl(creation, "BUTTON", style, props.caption)) return false;
        picture_.ShowOn(*this);
        return true;
    }

private:
    enum { kClicked };

    DWORD OwnStyle() const {
        return (props.pushLike ? BS_PUSHLIKE : 0) | (props.flat ? BS_FLAT : 0) | (props.leftCaption ? BS_LEFTTEXT : 0) |
               ButtonAlignmentStyle(props.horzAlign, props.vertAlign);
    }

    std::optional<ControlColours> Colours() override { return {{props.textColour, props.backColour}}; }
    bool RaisesFocusEvents() const override { return true; }

    void OnControlCommand(int code) override {
        if (code == BN_CLICKED) this->Raise(kClicked);
    }

    // A member and not a local, so that the picture lasts as long as the unit that shows it.
    ButtonPicture picture_;
};

// The type of a unit that derives from TickBox, with any rows that follow the shared ones.
template <class U, class... Rows>
UnitType TickBoxType(const TypeInfo& info, Rows... more) {
    using P = decltype(U::props);
    // clang-format off
    return {Of<U>, info, {
        ButtonPictureProperty(&P::picture),
        Property{"按钮形式", "PushLike", "是否显示为可以按下和弹起的按钮。", kind::Logical, &P::pushLike}.Then(&U::ApplyStyle),
        Property{"平面", "flat", "是否去掉立体效果。", kind::Logical, &P::flat}.Then(&U::ApplyStyle),
        CaptionProperty(&P::caption).When(&U::ShowsCaption),
        Property{"标题居左", "LeftCaption", "标题是否位于标记的左边。", kind::Logical, &P::leftCaption}.Then(&U::ApplyStyle),
        ButtonHorzAlignProperty(&P::horzAlign).Then(&U::ApplyStyle),
        ButtonVertAlignProperty(&P::vertAlign).Then(&U::ApplyStyle),
        TextColourProperty(&P::textColour).When(&U::ShowsCaption),
        BackColourProperty(&P::backColour),
        FontProperty(&P::font).When(&U::ShowsCaption),
        Property{"选中", "Checked", "是否带有选中标记。", kind::Logical, &P::checked}
            .Then(&U::ShowChecked).Live(&U::IsChecked).AlsoAtCreation(),
        more...
    }, {
        {"被单击", "用户单击了本单元。"},
    }};
    // clang-format on
}

}  // namespace corl
