// The bytes of which IDs, subroutine bodies, designations and array descriptors are made.
#pragma once

#include "corl/base.h"
#include "platform/bytes.h"

namespace corl {

enum class IdKind { None = 0, Window = 2, Report, Sub, Variable, Unit, ReportUnit };

constexpr IdKind KindOf(Id id) { return static_cast<IdKind>(id >> 24 & 0xF); }
constexpr int FlagsOf(Id id) { return id >> 28; }
constexpr Id MakeId(int flags, IdKind kind, Id serial) { return flags << 28 | static_cast<Id>(kind) << 24 | serial; }

inline constexpr Id kSerialMask = 0xFFFFFF;
inline constexpr int kGlobalFlags = 0, kModuleFlags = 1, kLocalFlags = 2;  // of a variable
inline constexpr int kCopiedUnitFlags = 1, kMenuItemFlags = 2;             // of a unit
inline constexpr int kConstantFlags = 1;                                   // any other is a resource

constexpr bool IsUsableId(Id id) { return KindOf(id) != IdKind::None && (id & kSerialMask) != 0; }
constexpr bool IsUnitId(Id id) { return KindOf(id) == IdKind::Unit || KindOf(id) == IdKind::ReportUnit; }
constexpr bool IsMenuItemId(Id id) { return KindOf(id) == IdKind::Unit && FlagsOf(id) == kMenuItemFlags; }

enum Code : std::uint8_t {
    kEndOfArguments = 1,

    kTagOmitted = 22,
    kTagNumber,
    kTagLogical,
    kTagDateTime,
    kTagText,
    kTagConstant,
    kTagLibraryConstant,
    kTagContainer,
    kTagSubPointer,
    kTagSet,
    kTagEndOfSet,
    kTagCall,
    kTagEmbedded,

    // A designation is kNoContainer, or kRoot, an ID, items and kEndOfItems. Once resolved, all its indexes are
    // constant, and a unit's root has become its window's with a member item.
    kNoContainer = '6',
    kEndOfItems,
    kRoot,
    kMemberItem,  // selector and qualifier
    kIndexItem,   // then kConstantIndex, kTagCall or kRoot
    kConstantIndex,

    kElseMark = 'P',
    kEndOfBranchMark = 'S',
    kPlainCall = 'j',
    kIfElseCall,
    kIfCall,
    kSwitchMark,
    kBranchCall,
    kDefaultMark,
    kLoopHeadCall,
    kLoopTailCall,
    kEndOfIfElseMark,
    kEndOfIfMark,
    kEndOfSwitchMark,
};

constexpr bool IsCallCodeByte(std::uint8_t code) {
    return code == kTagCall ||
           (code >= kPlainCall && code <= kLoopTailCall && code != kSwitchMark && code != kDefaultMark);
}

// What stands in a call record in place of a library's number.
enum SpecialLibrary : std::uint16_t { kPointerCall = 0xFFFC, kDllCall, kSubCall, kNoCall };

inline constexpr std::size_t kItemsOffset = 1 + sizeof(Id);  // where a designation's items begin
inline constexpr std::size_t kMemberItemSize = 1 + 2 * sizeof(Id), kIndexItemSize = 2 + sizeof(std::int32_t);

// The attribute word of a variable.
enum Attribute : std::uint16_t {
    kByReference = 0x2,
    kMayBeOmitted = 0x4,
    kTakesArray = 0x8,
    kTakesEither = 0x10,  // an array or not
    kWasOmitted = 0x20,
};

// The size of each dimension; none for what is not an array.
using Dimensions = std::vector<std::uint32_t>;
inline constexpr int kMaxDimensions = 200;

Dimensions ReadArrayDesc(ByteReader& reader);
// For a descriptor in another library's memory, which may be null.
Dimensions ReadArrayDescAt(const std::uint8_t* descriptor);
void AppendArrayDesc(Bytes& out, const Dimensions& dimensions);

// Stops just above kMaxSize.
std::int64_t ArrayDescElementCount(const Dimensions& dimensions);

// The resolved designation that begins at an address, which has at most `limit` bytes. Empty when it is none.
ByteView ResolvedDesignationAt(const void* address, std::size_t limit = kMaxSize);

}  // namespace corl
