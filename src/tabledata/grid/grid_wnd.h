// The window that shows a data source as a table and lets the operator select, resize and edit its cells.
#pragma once

#include "frame/unit.h"
#include "tabledata/grid/cell_painter.h"
#include "tabledata/grid/selection.h"
#include "tabledata/metrics.h"
#include "tabledata/window_link.h"

namespace corl {

struct GridEditNotify;

// Only the operator's actions raise them.
enum GridEvent {
    kGridCaretMoved,
    kGridSelectionSizeChanged,
    kGridContentChanged,
    kGridRowHeightChanged,
    kGridColWidthChanged,
    kGridSizeExtended
};

enum GridStyle : unsigned {
    kGridEnableSelection = 1,
    kGridShowRuler = 2,
    kGridShowHide = 4,  // edges without a border are dotted
    kGridAutoExtend = 16,
    kGridDisableResizeRow = 32,
    kGridDisableResizeCol = 64,
};

// It holds no cell data: everything is asked of the source when it is needed. Rows and columns count from 0.
class CGridWnd : public Unit {
public:
    // Null without one, and once the window has gone.
    CDataSource* GetDataSource() const { return link_.GetSource(); }
    void AttachDataSource(CDataSource* source);

    // What a CellPainter needs to draw this grid's cells.
    CellLook GetLook(DrawMode mode) const { return {mode, lineColour_, backColour_, HasStyle(kGridShowHide)}; }
    void SetLineColor(COLORREF colour);
    void SetBackColor(COLORREF colour);
    void SetStyle(GridStyle bit, bool on);
    int GetZoom() const { return zoom_; }
    void SetZoom(int zoom);
    // Lets the ruler and the columns that are not scrolled away fill the window.
    void ZoomToWidth();

    // The caret is the first cell of this block.
    CellRange GetSelectedBlock() const { return selection_.Block(); }
    void SetCaret(CellIndex cell) { SetCaretCell(cell, false); }
    void Select(CellIndex anchor, CellIndex corner);
    void SelectAll();

    void CopyAll() { CopyRange(GetSelectedBlock()); }
    void CopyRange(const CellRange& range);
    void PasteAtCaret(bool raiseEvents) { PasteAt(Caret(), raiseEvents); }
    void PasteAt(CellIndex cell, bool raiseEvents);

protected:
    bool CreateUnit(const UnitCreation& creation) override;
    LRESULT OnMessage(const Message& message) override;

private:
    // A press of the left button on a cell, until its release.
    struct Press {
        POINT point;  // where the mouse was seen last
        GridRange savedSelection;
        bool isOnCaret;
        bool isDragged = false;
    };

    struct ResizeEdge {
        Axis axis;
        Band band;
    };

    // An empty table stands in when there is no source. Not to be kept while program code runs.
    const CDataSource& Table() const;
    bool IsEditable() const { return GetDataSource() && !GetDataSource()->IsReadOnly(); }
    bool HasStyle(GridStyle bit) const { return style_ & bit; }
    CellIndex Caret() const { return {GetSelectedBlock().row, GetSelectedBlock().col}; }
    GridAxis Layout(Axis axis) const { return Layout(axis, scales_); }
    GridAxis Layout(Axis axis, const PixelScales& scales) const;
    RECT RangeToClientRect(const CellRange& range) const;
    void Invalidate(const RECT& rect);
    void OnPaint();

    // grid_moving.cpp
    void SetCaretCell(CellIndex cell, bool extend);
    void ExtendSelection(CellIndex cell);
    void ShowSelection(const GridRange& selection);
    void InvalidateSelectionFrame();
    void MakeCellVisible(CellIndex cell, CellIndex& position) const;
    void ScrollTo(CellIndex position);
    void ScrollAlong(Axis axis, int position);
    void UpdateScrollRanges(bool reset);

    // grid_input.cpp
    void OnKeyDown(WPARAM key);
    void RaiseSelectionEvents(GridRange before);
    std::optional<CellIndex> HitTestCell(POINT point) const;
    bool SelectByRuler(POINT point);
    void OnLButtonDown(POINT point, bool shift);
    void OnMouseMove(POINT point);
    void OnLButtonUp(POINT point);
    void OnScroll(Axis axis, WPARAM request);
    void CommitAndScroll(Axis axis, int steps);

    // grid_resizing.cpp
    std::optional<ResizeEdge> HitTestResizeEdge(POINT point) const;
    bool ShowResizeCursor() const;
    void TrackResize(const ResizeEdge& edge, POINT pressed);
    std::optional<int> FollowDrag(Axis axis, int at);
    void ApplySize(const ResizeEdge& edge, int end);

    // grid_editing.cpp
    void OnChar(char byte);
    // With what was typed, or else with the cell's text.
    void BeginEdit(const std::optional<std::string>& typed = std::nullopt);
    void EndEdit(bool commit);
    void OnEndEditNotify(const GridEditNotify& notice);

    // grid_notices.cpp
    void OnDataNotify(const Notice& notice);
    void StartOver(bool fromFirstCell);
    void FollowInsertion(Axis axis, int at, int count);
    void FollowRemoval(Axis axis, int at, int count);
    void PlaceCaret(Axis axis, int index);
    void RepaintFrom(Axis axis, int index);
    void OnBlockChanged(const Notice& notice);

    COLORREF lineColour_ = 0, backColour_ = 0xFFFFFF;
    unsigned style_ = kGridEnableSelection | kGridShowRuler | kGridShowHide | kGridAutoExtend;
    int zoom_ = kNaturalZoom;
    PixelScales scales_ = GetScreenScales(kNaturalZoom);
    GridRange selection_;
    CellIndex position_;  // how many rows and columns are scrolled away
    std::optional<Press> press_;
    HWND editor_ = nullptr;
    char leadByte_ = 0;  // of a character that is being typed
    WindowLink<CGridWnd, &CGridWnd::OnDataNotify> link_{*this};
};

inline int Along(Axis axis, POINT point) { return axis == Axis::Rows ? point.y : point.x; }
inline int ScrollBarOf(Axis axis) { return axis == Axis::Rows ? SB_VERT : SB_HORZ; }

}  // namespace corl
