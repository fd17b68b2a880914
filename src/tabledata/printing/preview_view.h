// The part of the print preview that shows one page on a sheet of paper.
#pragma once

#include "platform/window.h"
#include "tabledata/metrics.h"
#include "tabledata/printing/page_painter.h"

namespace corl {

// Until it is zoomed or fitted, the sheet follows the window's height.
class CGridPreviewView : public Window {
public:
    // The counter is a window whose text is kept at the current page and the page count.
    bool CreateIn(HWND parent, HWND counter, PrintedGrid grid);

    // Paginates the table anew. The current page stays, even when the table no longer has it.
    void Layout();

    int PageCount() const { return static_cast<int>(layout_.pages.size()); }
    // From 0; clamped to the pages.
    void GoToPage(int page);
    void PrevPage() { GoToPage(page_ - 1); }
    void NextPage() { GoToPage(page_ + 1); }

    // In thousandths.
    void Zoom(int change);
    // Rows stand for the sheet's height, columns for its width.
    void FitZoom(Axis axis);

    bool PreTranslateMessage(MSG& message) override;

private:
    LRESULT OnMessage(const Message& message) override;
    bool OnKey(WPARAM key, bool withCtrl);
    void Scroll(int bar, int request, int thumb = 0);

    SIZE SheetPixels(int zoom, int extraHeight) const;
    int FittingZoom(Axis axis) const;
    void SetZoom(int zoom);
    void ResetScrollBars();
    void ShowCounter();
    RECT DrawSheet(HDC dc) const;
    void Paint();

    PrintedGrid grid_;
    HWND counter_ = nullptr;
    PageLayout layout_;
    int page_ = 0;
    int zoom_ = kNaturalZoom;
    bool isZoomedByUser_ = false;
};

}  // namespace corl
