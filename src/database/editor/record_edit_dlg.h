// The dialog in which the user browses and edits a table's records, one at a time.
#pragma once

#include "database/editor/cells.h"
#include "database/editor/layout.h"
#include "platform/dialog.h"

namespace corl {

enum DbEditMode : int {
    kEditNoChange = 1,  // and so no adding or deleting either
    kEditNoAdding = 2,
    kEditNoDeleting = 4,
    kEditNoDetection = 8,  // byte sets are never shown as pictures or sounds
};

// A record is saved when the user leaves it and when the dialog goes, however that happens. No lock is held in between,
// and the program's handlers run meanwhile: they may move through the table, change it or close it.
// Failures are shown in the caption. Records and fields are numbered from 0.
class CDbRecordEditDlg : public Dialog {
public:
    // The table object must outlive the dialog, which starts at its current record.
    CDbRecordEditDlg(std::string title, CDbTable& table, std::span<const int> fields, int mode);

    bool PreTranslateMessage(MSG& message) override;

private:
    struct LoadedRecord {
        int number;
        std::int32_t bookmark;  // tells it from another record that has taken its place
        bool wasDeleted, isDeleted;
    };

    enum class Caret { AtStart, AtEnd, SelectsAll };

    bool MayAdd() const { return !(mode_ & (kEditNoChange | kEditNoAdding)); }
    bool MayDelete() const { return !(mode_ & (kEditNoChange | kEditNoDeleting)); }
    int LastField() const { return cells_.size() - 1; }
    int Position() const { return loaded_ ? loaded_->number : table_.CurrentRecord(); }

    // record_edit_dlg.cpp: the window.
    bool OnInitDialog() override;
    LRESULT OnMessage(const Message& message) override;
    void GreyMenuItems();
    bool CreateCells();
    void FrameView(SIZE view);
    void UpdateCaption();
    void EnableCells();
    bool Confirm(const char* question);
    void OnDestroy();

    // record_edit_records.cpp: the table. These answer whether they did what was asked.
    bool LoadRecord(int number);
    int ReadRecord(int number);
    bool SaveRecord();
    bool GoToRecord(int number);
    bool AppendRecord();
    void RemoveRecords(bool allOfThem);
    void ToggleDeleteMark();
    bool Report(int code);

    // record_edit_keys.cpp: the keyboard and the menu.
    void OnMenuCommand(int id);
    bool HandleKey(WORD key);
    bool HandleRecordKey(WORD key);
    bool HandleFieldKey(WORD key, int field);
    void StepForward(int field, WORD key);
    void StepBack(int field, Caret caret);
    void TurnPage(int distance, int limit, int fieldAtLimit);
    void AskForRecord();
    int FocusedField() const;
    void FocusField(int field, Caret caret = Caret::SelectsAll);

    const std::string title_;
    CDbTable& table_;
    const int mode_;
    CDbEditDragWnd sheet_;
    std::vector<std::unique_ptr<DbCell>> cells_;
    FieldLayout layout_;
    std::optional<LoadedRecord> loaded_;
    int recordCount_ = 0;  // as it was last read
    bool asksBeforeAdding_ = true;
    std::string error_;
};

}  // namespace corl
