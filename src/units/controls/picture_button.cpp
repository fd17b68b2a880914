// 图形按钮: a push button or check box made of pictures, whose window takes their shape.
#include <windows.h>

#include <windowsx.h>

#include "frame/unit_type.h"
#include "graphics/picture.h"

namespace corl {
namespace {

constexpr int kClicked = 0;

// The values index faces_, so kLookCount must stay last.
enum Look { kNormal, kLit, kPressed, kDisabled, kLookCount };

struct CPicBtnProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(isCheckBox, checked, transparent, normal, lit, pressed, disabled);
    }

    int isCheckBox = false, checked = false;
    COLORREF transparent = kDefaultColour;
    Bytes normal, lit, pressed, disabled;
};

// Mouse and check events set state_, and CurrentFace turns that into the picture to show, allowing
// for a disabled window and missing pictures. The same face gives both the drawing and the
// window's shape, so ShowFace renews them together.
class CPicBtnUnit : public UnitWith<CPicBtnProperties> {
public:
    bool IsCheckBox() const { return props.isCheckBox; }
    bool IsPushButton() const { return !props.isCheckBox; }
    // At run time the operator's clicks change checked_ and not the property, so the property
    // alone would be out of date.
    int Checked() const { return IsDesignMode() ? props.checked : checked_; }

    void ApplyChecked() { SetChecked(props.checked); }

    template <Look kLook>
    void ApplyPicture(ByteView file) {
        // Replaces the whole face, so the shape made from the old bitmap goes with it.
        faces_[kLook] = {PicDataToBitmap(file)};
        // The normal picture may be standing in for any missing one, so it always causes a redraw.
        // The others do so just when they can be on view: a lit picture that arrives while the
        // state is kNormal changes nothing yet.
        if (kLook == kNormal || kLook == state_ || (kLook == kDisabled && !IsEnabled())) ShowFace();
    }

    void ApplyTransparent() {
        // Each shape was cut with the old colour. Dropping them all is enough, as UpdateRegion
        // makes each anew when its face is next shown.
        for (Face& face : faces_) face.shape.Reset();
        ShowFace();
    }

private:
    struct Face {
        Bitmap bitmap;
        Region shape = {};  // made when it is first needed
    };

    bool CreateUnit(const UnitCreation& creation) override {
        checked_ = props.checked;
        // Sets the state directly because there is no window yet for SetState to redraw.
        if (IsCheckBox() && checked_) state_ = kPressed;
        return CreateSelfDrawn(creation);
    }

    bool IsEnabled() const { return IsWindowEnabled(Handle()); }

    // A disabled button shows its disabled picture if it has one, otherwise the picture of its
    // state, otherwise the normal one. The result can still have no bitmap when the normal picture
    // is missing.
    Face& CurrentFace() {
        if (!IsEnabled() && faces_[kDisabled].bitmap) return faces_[kDisabled];
        return faces_[faces_[state_].bitmap ? state_ : kNormal];
    }

    // The system takes over the region that it is given, so it gets a copy.
    void UpdateRegion() {
        Face& face = CurrentFace();
        // Made once per face and then kept, so moving between lit and normal does not scan the
        // pictures again.
        if (!face.shape && face.bitmap && props.transparent != kDefaultColour) {
            face.shape = CreateRegionFromBitmap(face.bitmap, props.transparent);
        }
        // Without a shape the copy stays null, and SetWindowRgn with null gives the window back
        // its full rectangle.
        Region copy(face.shape ? CreateRectRgn(0, 0, 0, 0) : nullptr);
        if (copy) CombineRgn(copy, face.shape, nullptr, RGN_COPY);
        // After success the region belongs to the system, so ownership is given up here; after
        // failure the copy still deletes it.
        if (SetWindowRgn(Handle(), copy, TRUE)) copy.Release();
    }

    void ShowFace() {
        UpdateRegion();
        RepaintWithoutErasing();
        if (IsAlive()) UpdateWindow(Handle());
    }

    // Redraws on a real change alone, since each mouse move comes through here.
    void SetState(Look state) {
        if (std::exchange(state_, state) != state) ShowFace();
    }

    void SetChecked(int checked) {
        if (!IsCheckBox()) return;
        checked_ = checked;
        // A checked box uses the pressed picture.
        SetState(checked ? kPressed : kNormal);
    }

    void HoldMouse(bool hold) {
        // Compares with the actual capture, so nothing is done twice and a capture held by another
        // window is not released.
        if (hold == (GetCapture() == Handle())) return;
        if (hold) {
            SetCapture(Handle());
        } else {
            ReleaseCapture();
        }
    }

    bool IsInside(const Message& mouse) const {
        const RECT client = ClientRect();
        // The coordinates are read as signed: with the capture held, a point left of or above the
        // window is negative.
        return PtInRect(&client, {GET_X_LPARAM(mouse.lParam), GET_Y_LPARAM(mouse.lParam)});
    }

    void OnButtonDown(const Message& mouse) {
        // A check box does nothing on the press and switches on the release.
        if (!IsInside(mouse) || !IsEnabled() || IsCheckBox()) return;
        SetState(kPressed);
        HoldMouse(true);
    }

    void OnButtonUp(const Message& mouse) {
        // Released before the event, so its handler does not run while this button holds the
        // mouse.
        HoldMouse(false);
        if (!IsInside(mouse) || !IsEnabled()) return;
        // The check mark is switched before the event, so a handler reads the new value from
        // Checked. A push button goes to normal even under the mouse; the next move lights it
        // again.
        IsCheckBox() ? SetChecked(!checked_) : SetState(kNormal);
        if (IsAlive()) Raise(kClicked);
    }

    void OnMouseMove(const Message& mouse) {
        if (IsCheckBox() || !IsEnabled()) return HoldMouse(false);
        const bool isInside = IsInside(mouse), isDown = mouse.wParam & MK_LBUTTON;
        // Inside, the capture is taken so that leaving is noticed. Outside with the button down it
        // is left as it is: after a press, dragging to x = -5 shows the normal picture, and coming
        // back shows the pressed one. Outside with the button up it is given back.
        if (isInside || !isDown) HoldMouse(isInside);
        SetState(!isInside ? kNormal : isDown ? kPressed : kLit);
    }

    void Paint() {
        const PaintDc dc(Handle());
        const HBITMAP bitmap = CurrentFace().bitmap;
        const SIZE size = BitmapSize(bitmap);
        if (bitmap) BitBlt(dc, 0, 0, size.cx, size.cy, BitmapDc(bitmap, dc), 0, 0, SRCCOPY);
        // Leaves the picture out of the black fill that follows, so it is not painted over.
        ExcludeClipRect(dc, 0, 0, size.cx, size.cy);
        FillSolid(dc, ClientRect(), RGB(0, 0, 0));
    }

    LRESULT OnMessage(const Message& message) override {
        switch (message.id) {
        case WM_LBUTTONDOWN: OnButtonDown(message); return 0;
        case WM_LBUTTONUP: OnButtonUp(message); return 0;
        case WM_MOUSEMOVE: OnMouseMove(message); return 0;
        // The enabled state has already changed when this message arrives, so CurrentFace picks
        // the right picture.
        case WM_ENABLE: ShowFace(); return 0;
        case WM_PAINT: Paint(); return 0;
        default: return Unit::OnMessage(message);
        }
    }

    Face faces_[kLookCount];
    Look state_ = kNormal;
    int checked_ = false;
};

using Record = CPicBtnProperties;

template <Look kLook>
Property PictureProperty(const char* name, const char* englishName, const char* explanation, Bytes Record::*field) {
    return Property{name, englishName, explanation, kind::Picture, field}
        .Then(&CPicBtnUnit::ApplyPicture<kLook>)
        .AlsoAtCreation();
}

// The transparent colour needs no setter at creation, because the shapes are first made when the
// pictures are applied and read the property then.
const UnitType kPicBtn{
    Of<CPicBtnUnit>,
    {44, "图形按钮", "PicBtn", "外观完全由图片决定的按钮或选择框。", kTypeUnit, 271},
    {
        Property{"类型", "type", "按下后自动弹起，还是每单击一次改变选中状态。", kind::OneOf({"按钮", "选择框"}),
                 &Record::isCheckBox},
        Property{"选中", "Checked", "作为选择框时是否被选中。", kind::Logical, &Record::checked}
            .Then(&CPicBtnUnit::ApplyChecked)
            .Get(&CPicBtnUnit::Checked)
            .When(&CPicBtnUnit::IsCheckBox),
        PictureProperty<kNormal>("正常图片", "npic", "平时显示的图片，也用来代替没有提供的图片。", &Record::normal),
        PictureProperty<kLit>("点燃图片", "apic", "鼠标停在按钮上时显示的图片。", &Record::lit)
            .When(&CPicBtnUnit::IsPushButton),
        PictureProperty<kPressed>("按下图片", "ppic", "被按下或被选中时显示的图片。", &Record::pressed),
        PictureProperty<kDisabled>("禁止图片", "dpic", "被禁止时显示的图片。", &Record::disabled),
        Property{"透明颜色", "tclr", "图片中这种颜色的部分不属于按钮。", kind::ColourOrTransparent,
                 &Record::transparent}
            .IfChanged()
            .Then(&CPicBtnUnit::ApplyTransparent),
    },
    {{"被单击", "操作者单击了按钮。"}}};

}  // namespace
}  // namespace corl
