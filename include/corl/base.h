// What every header of the binary interface shares. None of them needs <windows.h>.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef _WIN32
#define CORL_CALL __stdcall
#else
#define CORL_CALL
#endif

#if defined(CORL_BUILDING) && defined(_WIN32)
#define CORL_EXPORT extern "C" __declspec(dllexport)
#else
#define CORL_EXPORT extern "C"
#endif

// The interface exists in 32-bit processes only; a 64-bit build of a portable core merely shares its types.
#define CORL_SIZE(record, size) static_assert(sizeof(void*) != 4 || sizeof(record) == (size))
#define CORL_OFFSET(record, field, offset) static_assert(sizeof(void*) != 4 || offsetof(record, field) == (offset))

struct HWND__;
struct HMENU__;
struct HACCEL__;
struct HICON__;
struct HINSTANCE__;

namespace corl {

// One argument of a notice or a service: a number or an address.
using Word = std::uintptr_t;

// Names a definition of a program: flags in the top four bits, then the kind, then a 24-bit serial.
using Id = std::uint32_t;

// A system type (below), a type of a library, or the ID of a type that the program defines.
using TypeCode = std::uint32_t;

inline constexpr TypeCode kNoType = 0;
inline constexpr TypeCode kAnyType = 0x80000000;
inline constexpr TypeCode kAnyNumberType = 0x80000001;
inline constexpr TypeCode kLogicalType = 0x80000002;   // 16 bits: -1 true, 0 false
inline constexpr TypeCode kDateTimeType = 0x80000003;  // an OLE date
inline constexpr TypeCode kTextType = 0x80000004;      // GBK, NUL-terminated
inline constexpr TypeCode kByteSetType = 0x80000005;
inline constexpr TypeCode kSubPointerType = 0x80000006;
inline constexpr TypeCode kReferenceType = 0x80000007;   // the data is the designation of a container
inline constexpr TypeCode kExpressionType = 0x80000008;  // evaluated later, once for each record
inline constexpr TypeCode kByteType = 0x80000101;
inline constexpr TypeCode kShortType = 0x80000201;
inline constexpr TypeCode kIntType = 0x80000301;
inline constexpr TypeCode kLongType = 0x80000401;
inline constexpr TypeCode kFloatType = 0x80000501;
inline constexpr TypeCode kDoubleType = 0x80000601;

// The code of a library's data type. The core library has the number 0.
constexpr TypeCode LibraryType(int library, int index) { return (library + 1) << 16 | (index + 1); }

inline constexpr TypeCode kWindowType = LibraryType(0, 0);
inline constexpr TypeCode kMenuType = LibraryType(0, 2);
inline constexpr TypeCode kFontType = LibraryType(0, 3);

// The value of a window, a unit or a menu item. A unit ID of 0 means the window itself.
struct UnitRef {
    Id windowId = 0;
    Id unitId = 0;
};
CORL_SIZE(UnitRef, 8);

// The fields of a byte buffer that crosses the interface. Its first word leads to one virtual operation,
// the deleting destructor. The pool is a 32-bit count of blocks in use, 96 one-byte flags and 96 blocks of 512 bytes;
// a block that lies in the pool that its buffer names goes back there, and any other to the process heap.
struct BufferLayout {
    const void* operations;
    void* pool;
    std::uint8_t* data;
    std::int32_t capacity;
    std::int32_t length;
};
CORL_SIZE(BufferLayout, 20);

}  // namespace corl
