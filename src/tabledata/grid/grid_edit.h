// The edit control that a grid lays over a cell. It grows with its text.
#pragma once

#include "frame/unit.h"
#include "tabledata/grid/geometry.h"

namespace corl {

inline constexpr UINT kGridEditId = 8;
// Makes an editor report and close. WM_CLOSE closes it without a report.
inline constexpr UINT kMessageCommitEdit = WM_APP + 1;

// What an editor reports to its parent with WM_NOTIFY, at most once.
struct GridEditNotify {
    static constexpr UINT kCode = -106;

    NMHDR header;
    CellIndex cell;
    const char* text;
};

struct TextShape {
    friend bool operator==(const TextShape&, const TextShape&) = default;

    int lines = 1;
    int longest = 0;  // in bytes
};

// Breaks a text at line feeds and, after a space if it can, where a line would pass the limit.
TextShape WrapText(std::string_view text, int limit);

class CGridEdit : public Window {
public:
    struct Start {
        CellIndex cell;
        RECT rect;  // the editor never becomes smaller
        std::string text;
        bool isTyped;  // the caret then stands after the text
        bool isPassword;
        Font font;
        ControlColours colours;
    };

    // The editor ends with its window, which is null when it cannot be made. The caller gives it the focus.
    static HWND Open(HWND grid, Start start);

    explicit CGridEdit(Start start);

private:
    bool PreTranslateMessage(MSG& message) override;
    LRESULT OnMessage(const Message& message) override;
    Answer OnReflected(const Message& message) override;

    void AdjustSize();
    void ReturnToGrid();
    void EndNow();
    void Close();

    Start start_;
    Brush background_;
    bool mayReport_ = true, isClosing_ = false;
};

}  // namespace corl
