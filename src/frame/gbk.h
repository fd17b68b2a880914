// GBK text. A byte of 0x80 or above starts a double-byte character. Nothing here depends on the machine's code page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corl {

inline constexpr std::size_t kNotFound = std::string_view::npos;

constexpr bool IsLeadByte(char byte) { return static_cast<std::uint8_t>(byte) >= 0x80; }
constexpr bool IsDigit(char byte) { return byte >= '0' && byte <= '9'; }
constexpr char ToLowerAscii(char byte) { return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte; }
constexpr char ToUpperAscii(char byte) { return byte >= 'a' && byte <= 'z' ? byte - ('a' - 'A') : byte; }

// The size of the character at a position. A lead byte that ends the text stands alone.
constexpr std::size_t CharSize(std::string_view text, std::size_t at) {
    return IsLeadByte(text[at]) && at + 1 < text.size() ? 2 : 1;
}

// A text handed over as an address that may be null.
constexpr std::string_view TextOrEmpty(const char* text) { return text ? text : ""; }

// Find a single-byte character, never a trail byte; kNotFound when it is absent.
std::size_t FindCharGbk(std::string_view text, char wanted);
std::size_t FindLastCharGbk(std::string_view text, char wanted);

// Answers what stands before the first separator and leaves what follows it in text. Without one it takes all.
std::string_view SplitFirst(std::string_view& text, char separator);

// These change single-byte letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
int CompareNoCase(std::string_view a, std::string_view b);
inline bool EqualsNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; }

// The half-width form of a full-width character, or 0.
char ToHalfWidthChar(std::uint8_t lead, std::uint8_t trail);
std::string ToHalfWidth(std::string_view text, bool dropSpaces = false);
std::string ToFullWidth(std::string_view text);
bool IsFullWidthDigit(std::uint8_t lead, std::uint8_t trail);
bool IsFullWidthLetter(std::uint8_t lead, std::uint8_t trail);

// True for what may be a name in the language.
bool IsValidName(std::string_view text);

// Paths. Only a "." after the last "\" starts an extension; extensions are given without it.
std::string StripDirectory(std::string_view path);
std::string StripExtension(std::string_view path);
std::string ReplaceExtension(std::string_view path, std::string_view extension);
std::string AddDefaultExtension(std::string_view path, std::string_view extension);
// Everything up to and including the last "\".
std::string DirectoryOf(std::string_view path);
// Adds a "\" unless the directory is empty or ends with one.
std::string WithBackslash(std::string_view directory);

}  // namespace corl
