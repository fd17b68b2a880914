/*
 * Steps through text by whole characters, because a trail byte can have the value of a letter, a
 * "\" or a "|". The character searches carry the splitting and the path functions, which cut a
 * path after its last "\" and at the dot of its extension. Width conversion and the full-width
 * letter and digit tests share one mapping from a double-byte character to its half-width form,
 * with 0 for none.
 */
#include "frame/gbk.h"

#include <algorithm>

namespace corl {
namespace {

constexpr std::uint8_t kFullWidthSpace = 0xA1;  // as lead and as trail
constexpr std::uint8_t kFullWidthAsciiLead = 0xA3;
constexpr std::uint8_t kFirstChineseLead = 0xB0;

bool IsLetter(char byte) { return ToLowerAscii(byte) != ToUpperAscii(byte); }

// Each letter of one byte changed; a double-byte character, or a lead byte that ends the text, stays as it is.
template <char (*change)(char)>
std::string ChangeCase(std::string_view text) {
    std::string changed(text);
    char* const chars = changed.data();
    for (std::size_t at = 0, size = text.size(); at < size; ++at) {
        if (IsLeadByte(chars[at])) {
            ++at;
        } else {
            chars[at] = change(chars[at]);
        }
    }
    return changed;
}

// Without a "\" the sum wraps round from kNotFound to 0, so the whole path is the name.
std::size_t NameStart(std::string_view path) { return FindLastCharGbk(path, '\\') + 1; }

std::size_t ExtensionDot(std::string_view path) {
    const std::size_t dot = FindLastCharGbk(path, '.');
    // For "a.b\c" the dot at 1 lies before the name at 4, so there is no extension.
    return dot >= NameStart(path) ? dot : kNotFound;
}

}  // namespace

std::size_t FindCharGbk(std::string_view text, char wanted) {
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        if (text[at] == wanted) return at;
    }
    return kNotFound;
}

std::size_t FindLastCharGbk(std::string_view text, char wanted) {
    std::size_t last = kNotFound;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        if (text[at] == wanted) last = at;
    }
    return last;
}

std::string_view SplitFirst(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, FindCharGbk(text, separator));
    // Without a separator head is the whole text, and the limit keeps the step over the separator
    // from passing the end.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

std::string ToLower(std::string_view text) { return ChangeCase<ToLowerAscii>(text); }
std::string ToUpper(std::string_view text) { return ChangeCase<ToUpperAscii>(text); }

int CompareNoCase(std::string_view a, std::string_view b) {
    // Trail bytes are compared as they are, since 0x41 and 0x61 after the same lead byte are
    // different characters. Following a alone is enough: up to here both texts have the same lead
    // bytes.
    bool isTrail = false;
    for (std::size_t at = 0; at < a.size() && at < b.size(); ++at) {
        const std::uint8_t x = isTrail ? a[at] : ToLowerAscii(a[at]), y = isTrail ? b[at] : ToLowerAscii(b[at]);
        if (x != y) return x < y ? -1 : 1;
        isTrail = !isTrail && IsLeadByte(a[at]);
    }
    return (a.size() > b.size()) - (a.size() < b.size());
}

char ToHalfWidthChar(std::uint8_t lead, std::uint8_t trail) {
    if (lead == kFullWidthSpace && trail == kFullWidthSpace) return ' ';
    // Clearing the high bit gives the ASCII code: 0xA3 0xB1 becomes 0x31, "1".
    return lead == kFullWidthAsciiLead && trail >= 0xA1 && trail <= 0xFE ? trail & 0x7F : 0;
}

std::string ToHalfWidth(std::string_view text, bool dropSpaces) {
    std::string half;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        // A lead byte without its trail byte is dropped.
        if (IsLeadByte(text[at]) && at + 1 == text.size()) break;
        const char narrow = IsLeadByte(text[at]) ? ToHalfWidthChar(text[at], text[at + 1]) : text[at];
        // Characters without a half-width form are copied whole; so is a zero byte.
        if (!narrow) {
            half += text.substr(at, CharSize(text, at));
        } else if (narrow != ' ' || !dropSpaces) {
            half += narrow;
        }
    }
    return half;
}

std::string ToFullWidth(std::string_view text) {
    std::string full;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        if (text[at] == ' ') {
            full.append(2, static_cast<char>(kFullWidthSpace));
        } else if (text[at] > ' ' && text[at] <= '~') {
            // The reverse of ToHalfWidthChar: "A", 0x41, becomes 0xA3 0xC1.
            full += {static_cast<char>(kFullWidthAsciiLead), static_cast<char>(text[at] | 0x80)};
        } else {
            full += text.substr(at, CharSize(text, at));
        }
    }
    return full;
}

bool IsFullWidthDigit(std::uint8_t lead, std::uint8_t trail) { return IsDigit(ToHalfWidthChar(lead, trail)); }
bool IsFullWidthLetter(std::uint8_t lead, std::uint8_t trail) { return IsLetter(ToHalfWidthChar(lead, trail)); }

bool IsValidName(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        const std::uint8_t first = text[at];
        const bool isWide = CharSize(text, at) == 2;
        const bool isDigit = isWide ? IsFullWidthDigit(first, text[at + 1]) : IsDigit(first);
        // A double-byte character counts as a letter from lead byte 0xB0 up; below that only
        // full-width letters do. A lead byte that ends the text is neither letter nor digit, so
        // the name is refused.
        const bool isLetter = isWide ? first >= kFirstChineseLead || IsFullWidthLetter(first, text[at + 1])
                                     : first == '_' || IsLetter(first);
        // A digit may stand anywhere but first.
        if (!isLetter && (!isDigit || at == 0)) return false;
    }
    return !text.empty();
}

std::string StripDirectory(std::string_view path) { return std::string(path.substr(NameStart(path))); }
std::string DirectoryOf(std::string_view path) { return std::string(path.substr(0, NameStart(path))); }
std::string StripExtension(std::string_view path) { return std::string(path.substr(0, ExtensionDot(path))); }

std::string ReplaceExtension(std::string_view path, std::string_view extension) {
    return StripExtension(path).append(".").append(extension);
}

std::string AddDefaultExtension(std::string_view path, std::string_view extension) {
    const std::size_t dot = ExtensionDot(path);
    // With the extension txt, "a" and "a." both become "a.txt"; "a.b" and an empty path stay.
    const bool lacksOne = !path.empty() && (dot == kNotFound || dot + 1 == path.size());
    return lacksOne ? ReplaceExtension(path, extension) : std::string(path);
}

std::string WithBackslash(std::string_view directory) {
    // The name starts at the end both for an empty path and after a last "\".
    return std::string(directory).append(NameStart(directory) == directory.size() ? "" : "\\");
}

}  // namespace corl
