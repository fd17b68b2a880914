#include "frame/unit_type.h"

namespace corl {
namespace {

struct CGroupBoxProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(alignment, textColour, backColour, font, caption);
    }

    int alignment = 0;
    COLORREF textColour = 0, backColour = kDefaultColour;
    Bytes font;
    std::string caption;
};

class CGroupBoxUnit : public UnitWith<CGroupBoxProperties> {
public:
    void ApplyAlignment() {
        ModifyStyle(BS_CENTER, AlignmentStyle());
        Repaint();
    }

private:
    DWORD AlignmentStyle() const { return Pick<DWORD>({BS_LEFT, BS_CENTER, BS_RIGHT}, props.alignment); }

    bool CreateUnit(const UnitCreation& creation) override {
        return CreateControl(creation, "BUTTON", BS_GROUPBOX | AlignmentStyle(), props.caption);
    }

    std::optional<ControlColours> Colours() override { return {{props.textColour, props.backColour}}; }

    LRESULT OnMessage(const Message& message) override {
        if (message.id == WM_ERASEBKGND) {
            const RECT client = ClientRect();
            FillRect(reinterpret_cast<HDC>(message.wParam), &client, BackBrush(props.backColour));
        }
        return Unit::OnMessage(message);
    }
};

using P = CGroupBoxProperties;

// clang-format off
const UnitType kGroupBox{Of<CGroupBoxUnit>, {8, "分组框", "GroupBox", "用一个带标题的方框把单元分成一组。",
                                             kTypeUnit | kTypeContainer | kTypeGroupBox | kTypeNoFocus, 263}, {
    CaptionProperty(&P::caption),
    Property{"对齐方式", "AlignMode", "标题在顶边上的位置。", kind::OneOf({"左边", "居中", "右边"}), &P::alignment}
        .Then(&CGroupBoxUnit::ApplyAlignment),
    TextColourProperty(&P::textColour),
    BackColourProperty(&P::backColour),
    FontProperty(&P::font),
}};
// clang-format on

}  // namespace
}  // namespace corl
