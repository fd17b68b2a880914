// The window of a program, at run time and in the development environment's designer.
#pragma once

#include "graphics/background_music.h"
#include "graphics/picture.h"
#include "runtime/hosting/live_units.h"

namespace corl {

class CMenuBar;

enum WindowEvent : int {
    kWindowCreated,
    kWindowMayClose,
    kWindowDestroying,
    kWindowMoved,
    kWindowSized,
    kWindowActivated,
    kWindowDeactivated,
    kWindowIdle,
    kWindowFirstActivated,
    kWindowTray,
    kWindowShown,
    kWindowHidden,
};

enum WindowPosition : int { kPositionAsGiven, kPositionCentred, kPositionMinimised, kPositionMaximised };

struct CWinFormProperties : CUnitProperties {
    void Serialize(Archive& archive) override;

    std::string caption, helpFile;
    int border = 2, backPictureMode = kPictureTiled, position = kPositionCentred, playCount = 0, shape = 0;
    COLORREF backColour = kDefaultColour;
    Bytes backPicture, icon, music;
    BOOL maxButton = FALSE, minButton = FALSE, controlButtons = TRUE, movable = TRUE, showInTaskbar = TRUE;
    BOOL enterMovesFocus = FALSE, escCloses = TRUE, f1OpensHelp = FALSE, hitMove = FALSE, topmost = FALSE;
    int helpContext = 0;
};

class CWinFormUnit : public UnitWith<CWinFormProperties, ProgramWindow> {
public:
    // While it is set, a window without a parent is owned by the run's hidden window.
    static inline bool isCreatingModal = false;

    static CWinFormUnit* Of(CWindowDef& definition) { return dynamic_cast<CWinFormUnit*>(GetLiveWindow(definition)); }
    // The icon of a stored block.
    static void* CORL_CALL CopyItem(const void* propBlock, int blockSize);

    // Null in design mode and under another host.
    CWindowDef* Definition() const;

    bool FireIdleEvent(DWORD elapsed) override { return Raise(kWindowIdle, elapsed).value_or(0) != 0; }
    void RebuildMenu(CUnitTable& units) override;
    void StopBackMusic() override { music_.Stop(); }
    bool PreTranslateMessage(MSG& message) override;

    // What the properties do.
    void ApplyCaption();
    void ApplyBorder();
    void ApplyFrameStyles();
    void ApplyBackPicture();
    void ApplyBackPictureMode();
    bool HasBackPicture() const { return !props.backPicture.empty(); }
    void ApplyPosition();
    void ApplyMovable();
    void ApplyIcons();
    void ApplyShape();
    void ApplyTopmost();
    void StartBackMusic();
    int Position() const;

    bool SetShapeRegion(Region region);
    // No icon takes the present one away.
    void SetTrayIcon(Icon icon, std::string_view tip);

    // A modal window disables the program's other windows, and in the end enables those that it found enabled.
    void DisableOthers();
    void ReenableOthers();

    Accelerators accelerators;
    bool hosted = false;  // shown on behalf of the development environment

protected:
    bool CreateUnit(const UnitCreation& creation) override;
    LRESULT OnMessage(const Message& message) override;
    void OnFinalMessage() override;

private:
    DWORD BorderStyle() const;
    DWORD BorderExStyle() const;
    DWORD CaptionStyle() const;

    Answer OfferToMenuBar(const Message& message);
    void OnPaint();
    bool OnMenuCommand(const Message& message);
    bool MayClose();
    void OnClose();
    void OnDestroy();
    void OnActivate(bool isActive);
    bool PassActivationToModal();
    void OnSetFocus();
    void OnTrayNotify(UINT mouseMessage);
    bool SetUnitCursor(HWND window);
    bool OpenHelp();

    friend class FormInput;

    Picture backPicture_;
    CMenuBar* menuBar_ = nullptr;  // in design mode, until it says that it has gone
    BackgroundMusic music_;
    IconPair icons_;
    Icon trayIcon_;
    HWND trayOwner_ = nullptr;
    HWND savedFocus_ = nullptr;
    std::optional<std::vector<HWND>> disabledOthers_;
    bool firstActivated_ = false, isBeingDestroyed_ = false;
};

}  // namespace corl
