/*
 * Keeps a cell's formatting in packed flags and its content in one shared block of bytes. Text
 * passes through FormatValue on its way in, so what is stored already has the form of the value
 * type, while data goes in unchanged. The content kind decides which of SetText and SetData is
 * accepted, so it has to be set before the content.
 */
#include "tabledata/model/cell.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "frame/conversions.h"
#include "frame/gbk.h"

namespace corl {
namespace {

constexpr std::string_view kDefaultFontName = "宋体";
constexpr std::size_t kLongestFontName = 30;

std::string EmptyIfZero(std::string number) { return number == "0" ? "" : number; }

template <class T>
std::string ClampedText(std::int64_t value) {
    using Limits = std::numeric_limits<T>;
    // Values out of range stop at the limit instead of wrapping: as a byte, 300 becomes 255, and
    // -5 becomes 0, which is stored as empty text.
    return EmptyIfZero(IntToText(std::clamp<std::int64_t>(value, Limits::min(), Limits::max())));
}

std::string DateText(std::string_view text) {
    const std::optional<DateTime> date = TextToDateTime(text);
    // Day 0 counts as no date, just like text that can't be read as one.
    return date && date->days != 0 ? DateTimeToText(*date) : "";
}

}  // namespace

bool IsTrueText(std::string_view text) {
    constexpr std::string_view kWords[] = {"1", "真", "true", "t", "zheng", "zhen", "zeng", "zen", "z"};
    return std::any_of(std::begin(kWords), std::end(kWords), [&](auto word) { return EqualsNoCase(text, word); });
}

CTableCell CTableCell::CloneFormat() const {
    CTableCell clone = *this;
    // Drops the clone's share of the content; the original keeps its own.
    clone.Clear();
    clone.ChangeFlags(0, kCellContentKind | kCellJoins);
    return clone;
}

// The mask's trailing zeros are the shift. For kCellValueType that is 22, so flags of 0x1C00000
// give 7, which is Logical.
int CTableCell::GetField(CellFlags mask) const { return (flags & mask) >> std::countr_zero<std::uint32_t>(mask); }

void CTableCell::SetField(CellFlags mask, int value) {
    // The shift binds tighter than the mask, so a value too large for its field loses its high
    // bits and can't spill into neighbouring flags.
    ChangeFlags(static_cast<std::uint32_t>(value) << std::countr_zero<std::uint32_t>(mask) & mask, mask);
}

ContentKind CTableCell::GetContentKind() const {
    // Loaded flags may have several of these bits set; the order of the tests decides which one
    // counts.
    if (flags & kCellByteSet) return ContentKind::ByteSet;
    if (flags & kCellPictureData) return ContentKind::PictureData;
    return flags & kCellPictureFile ? ContentKind::PictureFile : ContentKind::Text;
}

void CTableCell::SetContentKind(ContentKind kind) {
    // Indexed by ContentKind, so the order must follow that enumeration.
    constexpr std::uint32_t kBits[] = {0, kCellPictureFile, kCellPictureData, kCellByteSet};
    ChangeFlags(kBits[static_cast<int>(kind)], kCellContentKind);
}

std::string CTableCell::GetFontName() const { return fontName_[0] ? fontName_.data() : std::string(kDefaultFontName); }

void CTableCell::SetFontName(std::string_view name) {
    StoreFontName(name.empty() || name.size() > kLongestFontName ? kDefaultFontName : name);
}

void CTableCell::StoreFontName(std::string_view name) {
    fontName_ = {};
    // One byte is left out of the copy, so the cleared array always ends in a NUL.
    name.copy(fontName_.data(), fontName_.size() - 1);
}

void CTableCell::SetBlock(std::string block) {
    // Copies may share the old block, so a new one replaces it. No content is always a null
    // pointer, never an empty string.
    data_ = block.empty() ? nullptr : std::make_shared<const std::string>(std::move(block));
}

bool CTableCell::SetText(std::string_view text) {
    if (HoldsData()) return false;
    std::string block = flags & kCellPictureFile ? std::string(text) : FormatValue(text);
    // The NUL is stored with the text, so "12" takes 3 bytes, while empty text stores no block.
    if (!block.empty()) block.push_back('\0');
    SetBlock(std::move(block));
    return true;
}

bool CTableCell::SetData(ByteView bytes) {
    if (!HoldsData()) return false;
    SetBlock(std::string(AsChars(bytes)));
    return true;
}

std::string CTableCell::GetDisplayText() const {
    // One star stands for each byte, so a two-byte character shows as two.
    return flags & kCellPassword ? std::string(GetText().size(), '*') : std::string(GetText());
}

std::string CTableCell::FormatValue(std::string_view text) const {
    switch (GetValueType()) {
    case ValueType::Byte: return ClampedText<std::uint8_t>(ParseInt(text));
    case ValueType::Short: return ClampedText<std::int16_t>(ParseInt(text));
    case ValueType::Int: return ClampedText<std::int32_t>(ParseLong(text));
    case ValueType::Long: return ClampedText<std::int64_t>(ParseLong(text));
    case ValueType::Float: return EmptyIfZero(FloatToText(static_cast<float>(ParseDouble(text))));
    case ValueType::Double: return EmptyIfZero(DoubleToText(ParseDouble(text)));
    case ValueType::Logical: return BoolToText(IsTrueText(text));
    case ValueType::DateTime: return DateText(text);
    default: return std::string(text);
    }
}

void CTableCell::Serialize(Archive& archive) {
    archive(flags, textColour, backColour, fontSize, margin_);
    if (archive.IsLoading()) {
        ByteReader& reader = archive.Reader();
        const ByteView name = reader.TakeBlock();
        // At most 31 bytes pass, which leaves room for the closing NUL.
        RequireIntact(name.size() < fontName_.size());
        StoreFontName(TextUpToNul(name));
        // A negative length is read as 0 and leaves the cell empty.
        SetBlock(std::string(AsChars(reader.Take(std::max(reader.Read<std::int32_t>(), 0)))));
    } else {
        archive.StoreBlock(AsBytes(fontName_.data()));
        archive.StoreBlock(Block());
    }
}

}  // namespace corl
