// 图片框: one picture on a background colour.
#include "frame/unit_type.h"
#include "graphics/picture_view.h"
#include "runtime/debugger/stoppable.h"
#include "tabledata/bound_unit.h"

namespace corl {
namespace {

struct CPicBoxProperties : BoundProperties {
    void Serialize(Archive& archive) override {
        // Version 1 ends with the picture; the binding fields follow from version 2 on. New fields
        // must go at the end under a higher version.
        const std::uint32_t version = archive.Version(2);
        archive(border, backColour, drawWay, playGif, picture);
        if (version >= 2) archive(dataSource, dataCol);
    }

    int border = 0, drawWay = kDrawAtTopLeft, playGif = true;
    COLORREF backColour = kDefaultColour;
    Bytes picture;
};

// Leaves drawing and animation to view_. The unit hands it the picture data, from the property or
// from the bound cell, and offers it each window message first.
class CPicBoxUnit : public UnitWith<CPicBoxProperties, BoundUnit>, public Stoppable {
public:
    bool HasPicture() const { return !props.picture.empty(); }

    void ApplyBackColour() { view_.SetBackColour(ResolveColour(props.backColour)); }
    void ApplyPicture() { view_.PutData(props.picture); }
    void ApplyDrawWay() { view_.SetDrawWay(props.drawWay); }

    // Nothing is animated in design mode, so the new value is merely stored there. At run time a
    // GIF is handed to the view again after the switch, so that it is loaded under the new
    // setting; other pictures need no reload.
    void ApplyPlayGif() {
        if (IsDesignMode()) return;
        view_.SetAnimated(props.playGif);
        if (view_.IsGif()) ApplyPicture();
    }

private:
    bool CreateUnit(const UnitCreation& creation) override {
        // Set before the window exists, so the setting is in place when the picture row is applied
        // at creation.
        view_.SetAnimated(props.playGif && !IsDesignMode());
        return CreateSelfDrawn(creation);
    }

    void RefreshFromSource() override {
        if (IsDesignMode()) return;  // there is no table to show, and the chosen picture must not be lost
        // The cell's picture replaces the property's, so HasPicture and a later ApplyPicture work
        // with what is shown.
        props.picture = ToBytes(BoundCell().GetPictureData());
        ApplyPicture();
    }

    // Frees the view's picture but keeps the data in props.picture.
    void OnDebuggerStop() override { view_.FreePic(); }

    LRESULT OnMessage(const Message& message) override {
        const Answer answer = view_.OnMessage(message);
        // Tests whether there is an answer, not its value: 0 is a full answer too and must not
        // reach BoundUnit.
        return answer ? *answer : BoundUnit::OnMessage(message);
    }

    // Bound to this unit by reference for as long as the unit lives.
    PictureView view_{*this};
};

using Record = CPicBoxProperties;

const UnitType kPicBox{
    Of<CPicBoxUnit>,
    {5, "图片框", "PicBox", "显示一幅图片，也能播放 GIF 动画。", kTypeUnit | kTypeContainer | kTypeNoFocus, 264},
    {
        BorderProperty(&Record::border),
        BackColourProperty(&Record::backColour).Then(&CPicBoxUnit::ApplyBackColour).AlsoAtCreation(),
        Property{"图片", "pic", "要显示的图片。", kind::Picture, &Record::picture}
            .Then(&CPicBoxUnit::ApplyPicture)
            .AlsoAtCreation(),
        Property{"显示方式", "PicDrawMode", "图片在框中如何摆放。", kind::OneOf({"图片居左上", "缩放图片", "图片居中"}),
                 &Record::drawWay}
            .Then(&CPicBoxUnit::ApplyDrawWay)
            .AlsoAtCreation()
            .When(&CPicBoxUnit::HasPicture)
            .Indented(),
        Property{"播放动画", "PlayGif", "为假时 GIF 动画只显示第一幅画面。", kind::Logical, &Record::playGif}.Then(
            &CPicBoxUnit::ApplyPlayGif),
        DataSourceProperty(),
        DataColumnProperty(),
    }};

}  // namespace
}  // namespace corl
