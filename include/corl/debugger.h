// The block of shared memory through which the development environment debugs a program. It creates the block, and
// starts the program with a command line of "/dbg=" and the block's name.
#pragma once

#include "corl/base.h"

namespace corl {

inline constexpr char kEnvironmentWindowClass[] = "HMainFrame";
inline constexpr char kDebugSwitch[] = "/dbg=";

// The environment writes a command; the program answers by writing None.
enum class DebugCommand : std::uint16_t {
    None,
    AnswerTaken,  // follows the answers to ListArrays and ReadContainer
    Stop,
    Continue,
    ListArrays,
    ReadContainer,
    ReserveBuffer,  // WriteContainer follows, unless the answer is 0
    WriteContainer,
};

enum class StopState : std::uint16_t { Running, Breakpoint, Error, BreakRequest };

// Any other mode runs to the step target. The program writes the last two, to put a step off for a while.
enum StepMode : std::uint16_t { kNoStep = 0, kUntilReturn = 0xFFFC, kUntilCallEnds = 0xFFFD };

// The offset of a step target that names no subroutine.
enum StepKind : std::int32_t { kStepInto, kStepOut, kStepOver };

#pragma pack(push, 2)

struct CodePosition {
    bool operator==(const CodePosition&) const = default;

    Id subId;
    std::int32_t offset;
};

struct Breakpoint {
    std::uint16_t isActive;  // the list ends at the first that is not
    CodePosition position;
};

// The designation that ReadContainer asks for, and the error text that WriteContainer answers, overlie all of this.
struct DebugExchange {
    Word where;  // an address in the program's memory, or an offset in the block
    std::int32_t size;
    std::int32_t isInline;
    std::uint8_t data[1086];  // inline data, the error text of ReadContainer, or the designation to write
};

struct DebugStop {
    StopState state;
    std::int32_t detail;    // the breakpoint, counted from 1, or 0 for a step; of an error 1 binding, 2 a statement
    std::int32_t position;  // of an error: the parameter or -1, or the statement's offset
    char errorText[1086];
    std::uint32_t unused;
    CodePosition calls[100];  // innermost first
};

struct DebugBlock {
    std::int32_t lock;  // guards the step target and the breakpoints; 0 when free
    DebugCommand command;
    DebugExchange exchange;
    std::uint16_t stepMode;
    CodePosition stepTarget;
    Breakpoint breakpoints[100];
    DebugStop stop;
};

#pragma pack(pop)

CORL_SIZE(DebugBlock, 4014);
static_assert(offsetof(DebugBlock, exchange.data) == 18 && offsetof(DebugBlock, stepMode) == 1104);
static_assert(offsetof(DebugBlock, stop) == 2114 && offsetof(DebugBlock, stop.calls) == 3214);

}  // namespace corl
