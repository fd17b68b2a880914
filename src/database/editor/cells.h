// The controls in which the record editor shows its fields: a name, and beside it a cell.
#pragma once

#include "database/editor/sheet.h"
#include "database/table.h"

namespace corl {

class CDbFieldPane : public Window {
public:
    void SetHighlight(bool isOn);

private:
    LRESULT OnMessage(const Message& message) override;

    bool isHighlighted_ = false;
};

// A cell remembers what it has shown, so that a value is only ever written when the user has changed it.
class DbCell : public Window {
public:
    // The dialog's hidden control whose size each kind of cell takes.
    enum Model { kEditModel = 1001, kCheckModel = 1012, kButtonModel = 1013 };

    // It keeps a copy of the descriptor, since the table may be closed under it.
    DbCell(const CDbTable& table, int field, bool isReadOnly)
        : desc(table.Fields()[field]), field(field), isReadOnly_(isReadOnly) {}

    virtual Model GetModel() const = 0;
    bool Create(CDbEditDragWnd& sheet, UINT id, const RECT& nameRect, const RECT& cellRect);

    // Takes the field's stored bytes, or for a memo or a byte set its value.
    virtual void Show(Bytes value) = 0;
    // What must be written, in the same form; nothing when the field is as it was shown.
    virtual std::optional<Bytes> Edited() const = 0;
    void ShowNothing() { Show(Bytes(desc.IsChained() ? 0 : desc.GetSize())); }

    const DbFieldDesc desc;
    const int field;

protected:
    bool IsReadOnly() const { return isReadOnly_; }
    virtual bool CreateControl(WindowShape shape) = 0;
    LRESULT OnMessage(const Message& message) override;

private:
    bool isReadOnly_;
    CDbEditDragWnd* sheet_ = nullptr;
    CDbFieldPane pane_;
};

// A number, a date or a text.
class CDbCellEdit : public DbCell {
public:
    using DbCell::DbCell;

    Model GetModel() const override { return kEditModel; }
    void Show(Bytes value) override;
    std::optional<Bytes> Edited() const override;

private:
    bool CreateControl(WindowShape shape) override;
    LRESULT OnMessage(const Message& message) override;
    bool Accepts(WPARAM character) const;
    void Normalise();

    Bytes shownValue_;
    std::string shownText_;
};

// A logical.
class CDbCellCheck : public DbCell {
public:
    using DbCell::DbCell;

    Model GetModel() const override { return kCheckModel; }
    void Show(Bytes value) override;
    std::optional<Bytes> Edited() const override;

private:
    bool CreateControl(WindowShape shape) override;
    Answer OnReflected(const Message& message) override;

    bool shown_ = false;
};

// A memo or a byte set, which the button opens in the viewer.
class CDbCellButton : public DbCell {
public:
    CDbCellButton(const CDbTable& table, int field, bool isReadOnly, bool detectsContent)
        : DbCell(table, field, isReadOnly), detectsContent_(detectsContent) {}

    Model GetModel() const override { return kButtonModel; }
    void Show(Bytes value) override;
    std::optional<Bytes> Edited() const override { return isModified_ ? std::optional(value_) : std::nullopt; }

private:
    bool CreateControl(WindowShape shape) override;
    Answer OnReflected(const Message& message) override;
    void ViewEditValue();

    bool detectsContent_;
    Bytes value_;
    bool isModified_ = false;
};

}  // namespace corl
