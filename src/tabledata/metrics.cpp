/*
 * Sets up the mapping in which tables are measured and derives the default cell size from a
 * character measured under it. The character is measured once and kept.
 */
#include "tabledata/metrics.h"

namespace corl {
namespace {

SIZE MeasureFullWidthCharacter() {
    const ClientDc screen;
    const SavedDc saved(screen);
    SetDcZoom(screen);
    const CTableCell plain;
    const Font font(CreateFontA(plain.fontSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH,
                                plain.GetFontName().c_str()));
    const Selected selected(screen, font);
    constexpr std::string_view kSample = "中";
    SIZE size{};
    GetTextExtentPoint32A(screen, kSample.data(), kSample.size(), &size);
    return size;
}

}  // namespace

void SetDcZoom(HDC dc, int zoomX, int zoomY) {
    // MM_LOMETRIC is set just to have GDI work out the extents for tenths of a millimetre.
    // MM_ANISOTROPIC keeps them and allows them to be changed.
    SetMapMode(dc, MM_LOMETRIC);
    SetMapMode(dc, MM_ANISOTROPIC);
    SIZE extent{};
    GetWindowExtEx(dc, &extent);
    SetWindowExtEx(dc, extent.cx, -extent.cy, nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    // A zoom of 2000 halves the window extent, so each unit covers twice as many pixels.
    ScaleWindowExtEx(dc, kNaturalZoom, zoomX, kNaturalZoom, zoomY, nullptr);
}

CellSize GetDefaultCellUnit() {
    static const SIZE character = MeasureFullWidthCharacter();
    return {character.cx / 2 + 1, character.cy};
}

CellSize GetDefaultCellSize() {
    constexpr int kCharacters = 14, kMargins = 2 * CTableCell::kDefaultMargin;
    const CellSize unit = GetDefaultCellUnit();
    // A unit of 21 by 42 gives 14 * 21 + 18 = 312 by 42 + 18 = 60.
    return {kCharacters * unit.width + kMargins, unit.height + kMargins};
}

}  // namespace corl
