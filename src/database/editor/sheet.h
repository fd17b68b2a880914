#pragma once

#include "platform/window.h"

namespace corl {

// The sheet that holds the record editor's fields. When it is larger than the view around it, it can be dragged;
// it always covers the whole view.
class CDbEditDragWnd : public Window {
public:
    // Makes the view too.
    bool Create(HWND dialog, const RECT& view, SIZE size);
    // Moves the sheet as little as it takes to show one of its children.
    void EnsureVisible(HWND child);

private:
    LRESULT OnMessage(const Message& message) override;
    POINT Origin() const;
    void MoveTo(POINT origin);

    Window view_;
    bool canDrag_ = false;
    POINT grip_{};  // the point of the sheet that stays under the mouse
};

// The class of the light grey windows on and around the sheet.
const char* SheetWindowClass(HCURSOR cursor = nullptr);

}  // namespace corl
