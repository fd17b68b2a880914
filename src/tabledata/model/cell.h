// The record in which every cell of every table travels.
#pragma once

#include <array>
#include <memory>

#include "corl/units.h"
#include "platform/archive.h"

namespace corl {

enum CellFlags : std::uint32_t {
    kCellAlignment = 0xF,
    kCellLeftBorder = 0x10,
    kCellTopBorder = 0x20,
    kCellRightBorder = 0x40,
    kCellBottomBorder = 0x80,
    kCellBorders = 0xF0,
    kCellDiagonal = 0x100,
    kCellDoubleDiagonal = 0x200,
    kCellCross = 0x400,
    kCellBold = 0x800,
    kCellItalic = 0x1000,
    kCellUnderline = 0x2000,
    kCellStrikeOut = 0x4000,
    kCellFontStyle = 0x7800,
    kCellPictureData = 0x8000,
    kCellByteSet = 0x10000,
    kCellPictureFile = 0x20000,
    kCellContentKind = 0x38000,
    // Each cell of a merged block is joined to its neighbours in the block, whose top left cell speaks for all.
    kCellJoinedLeft = 0x40000,
    kCellJoinedAbove = 0x80000,
    kCellJoinedRight = 0x100000,
    kCellJoinedBelow = 0x200000,
    kCellJoins = 0x3C0000,
    kCellValueType = 0x3C00000,
    kCellPassword = 0x4000000,
};

// clang-format off
enum class CellAlignment {
    TopLeft = 1, TopCentre, TopRight, MiddleLeft, Centre, MiddleRight, BottomLeft, BottomCentre, BottomRight,
    Stretched, ShrunkToFit, ScaledToFit, Tiled, ScaledAndTiled,
};
// clang-format on

enum class ContentKind { Text, PictureFile, PictureData, ByteSet };

// What a text is normalised to when it is stored.
enum class ValueType { Plain, Byte, Short, Int, Long, Float, Double, Logical, DateTime };

// True for the words that stand for "true" in a logical cell or field.
bool IsTrueText(std::string_view text);

// Copies share their content, which never changes in place: a copy costs the same whatever the cell holds.
// Sizes are in tenths of a millimetre.
class CTableCell {
public:
    static constexpr int kDefaultFontSize = 40, kDefaultMargin = 9;
    static constexpr std::size_t kLeastStoredSize = 24;

    // The formatting alone: a text cell without content or joins.
    CTableCell CloneFormat() const;
    void Clear() { data_.reset(); }

    void ChangeFlags(std::uint32_t set, std::uint32_t clear) { flags = (flags & ~clear) | set; }
    // The number that the bits of a mask hold together.
    int GetField(CellFlags mask) const;
    void SetField(CellFlags mask, int value);

    // A loaded cell may hold values that these two enumerations do not name.
    CellAlignment GetAlignment() const { return static_cast<CellAlignment>(GetField(kCellAlignment)); }
    ValueType GetValueType() const { return static_cast<ValueType>(GetField(kCellValueType)); }
    void SetValueType(ValueType type) { SetField(kCellValueType, static_cast<int>(type)); }

    ContentKind GetContentKind() const;
    // Leaves the content as it is.
    void SetContentKind(ContentKind kind);
    bool HoldsData() const { return flags & (kCellPictureData | kCellByteSet); }

    std::string GetFontName() const;
    // An empty or overlong name stands for the default font.
    void SetFontName(std::string_view name);
    int GetMargin() const { return margin_; }
    void SetMargin(int margin) { margin_ = margin < 0 ? kDefaultMargin : margin; }

    // A cell that holds data has no text and refuses one; any other has no data and refuses that.
    // The views last until the content changes or the cell ends.
    bool SetText(std::string_view text);
    bool SetData(ByteView bytes);
    std::string_view GetText() const { return HoldsData() ? "" : TextUpToNul(Block()); }
    ByteView GetPictureData() const { return HoldsData() ? Block() : ByteView(); }
    std::string GetDisplayText() const;

    // The text as the cell's value type has it.
    std::string FormatValue(std::string_view text) const;

    void Serialize(Archive& archive);

    std::uint32_t flags = static_cast<std::uint32_t>(CellAlignment::TopLeft);
    std::uint32_t textColour = 0;
    std::uint32_t backColour = kDefaultColour;
    std::int16_t fontSize = kDefaultFontSize;

private:
    ByteView Block() const { return data_ ? AsBytes(*data_) : ByteView(); }
    void SetBlock(std::string block);
    void StoreFontName(std::string_view name);

    std::int16_t margin_ = kDefaultMargin;
    std::array<char, 32> fontName_{};
    std::shared_ptr<const std::string> data_;  // a text's NUL is part of it
};

}  // namespace corl
