// 影像框: plays a silent AVI file.
#include <windows.h>

#include <commctrl.h>

#include "frame/unit_type.h"

namespace corl {
namespace {

// Serves both as the toolbox picture and as the placeholder drawn in design mode.
constexpr int kToolboxBitmap = 1014;
// Both are the animation control's own conventions: -1 as a count repeats without end, and -1 as
// the last frame plays to the end of the clip.
constexpr int kEndless = -1, kLastFrame = -1;

struct CAnimateBoxProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(centred, transparent, play, playCount, fileName);
    }

    int centred = true, transparent = true, play = true, playCount = kEndless;
    std::string fileName;
};

class CAnimateBoxUnit : public UnitWith<CAnimateBoxProperties> {
public:
    void Open() {
        // Design mode never loads a clip, so the file need not exist while a window is being
        // designed.
        if (IsDesignMode()) return;
        if (props.fileName.empty()) return Close();
        // The control answers zero when it cannot open the file, and then there is nothing to
        // play.
        if (Send(ACM_OPENA, 0, props.fileName.c_str())) Play();
    }

    void Play() {
        // Starts from frame 0, so a new 播放次数 also restarts a running clip. With a count of 3 the
        // clip plays three times; with play off nothing happens.
        if (props.play && !IsDesignMode()) Send(ACM_PLAY, props.playCount, MAKELPARAM(0, kLastFrame));
    }

    void PlayOrStop() {
        if (props.play) return Play();
        Send(ACM_STOP);
    }

    // The design mode's placeholder looks the same in every style.
    bool CloseForNewStyle() {
        // True outside design mode alone. Centring and transparency are creation styles, so a
        // window that already exists does not take them up by itself.
        Close();
        return !IsDesignMode();
    }

private:
    // Opening without a file name is how the control is told to unload its clip.
    void Close() { Send(ACM_OPENA); }

    bool CreateUnit(const UnitCreation& creation) override {
        // ACS_AUTOPLAY is left out, so a clip starts only through Play, which respects the play
        // switch. Without ACS_CENTER the control takes the size of the clip.
        return CreateControl(creation, ANIMATE_CLASSA,
                             (props.centred ? ACS_CENTER : 0) | (props.transparent ? ACS_TRANSPARENT : 0) |
                                 (IsDesignMode() ? WS_BORDER : 0));
    }

    LRESULT OnMessage(const Message& message) override {
        // With no clip loaded the control has no frame to draw, so design mode paints the
        // placeholder instead.
        if (message.id != WM_PAINT || !IsDesignMode()) return Unit::OnMessage(message);
        DrawUnitPlaceholder(Handle(), kToolboxBitmap);
        return 0;
    }
};

using Record = CAnimateBoxProperties;

const UnitType kAnimateBox{
    Of<CAnimateBoxUnit>,
    {21, "影像框", "AnimateBox", "播放不带声音的 AVI 影像文件。", kTypeUnit | kTypeNoFocus, kToolboxBitmap},
    {
        Property{"文件名",
                 "file",
                 "要播放的影像文件。",
                 {kind::FileName, {"请输入影像文件的名称：", "影像文件 (*.avi)|*.avi", "avi"}},
                 &Record::fileName}
            .Then(&CAnimateBoxUnit::Open)
            .AlsoAtCreation(),
        Property{"居中播放", "center", "为真时影像位于框的中央，为假时框随影像改变大小。", kind::Logical,
                 &Record::centred}
            .IfChanged()
            .Then(&CAnimateBoxUnit::CloseForNewStyle),
        Property{"透明背景", "transparent", "是否用窗口的底色代替影像的背景色。", kind::Logical, &Record::transparent}
            .IfChanged()
            .Then(&CAnimateBoxUnit::CloseForNewStyle),
        Property{"播放", "play", "置为真时从头播放，置为假时停止。", kind::Logical, &Record::play}.Then(
            &CAnimateBoxUnit::PlayOrStop),
        Property{"播放次数", "PlayCount", "重复播放的次数；-1 表示不停地播放。", kind::AtLeast(kEndless),
                 &Record::playCount}
            .Then(&CAnimateBoxUnit::Play),
    }};

}  // namespace
}  // namespace corl
