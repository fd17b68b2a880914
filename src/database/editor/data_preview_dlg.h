// Shows and edits one memo or byte set: as text, as a picture, as a sound, or as a list of numbers.
#pragma once

#include "database/files/field.h"
#include "graphics/background_music.h"
#include "graphics/picture_view.h"
#include "platform/dialog.h"

namespace corl {

// DoModal answers IDOK when the value is to be kept, which it never is in a read-only dialog.
class CDataPreviewDlg : public Dialog {
public:
    // A memo's value ends with its NUL. Without detection every byte set is a list of numbers.
    CDataPreviewDlg(DbFieldType type, Bytes value, bool isReadOnly, bool detectsContent);

    const Bytes& Value() const { return value_; }

private:
    // Settled when the dialog opens, whatever is imported later.
    enum class Content { Memo, Numbers, Picture, Sound };

    static Content DetectContent(ByteView value);

    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;

    int EditId() const;
    void CreatePictureView();
    void MakeRoomForSoundOnly();
    void ShowData();
    void SetValue(Bytes value);
    void TakeText();

    std::string AskForPath(bool isForSaving) const;
    void Import();
    void Export();
    void Play();
    void Stop();

    Bytes value_;
    bool isReadOnly_;
    Content content_;
    Window editor_;  // under Wine, an edit control takes typed Chinese characters only once it is attached
    CPicWnd picture_;
    BackgroundMusic music_;
};

}  // namespace corl
