// One running call of a subroutine, and the rules by which flow commands move through its body.
#pragma once

#include "corl/services.h"
#include "frame/mem_buffer.h"
#include "runtime/image/code.h"

namespace corl {

class Interpreter;

// Room for a short text that a command gives, which its caller reads at once, where it lies.
struct ShortText {
    static constexpr std::size_t kMost = 32;
    // None yet, where the caller reads only the size of a text shorter than kMost that is left here, while no error is
    // pending: a 返回 of a text that lies where it is found may then leave its size alone.
    static constexpr std::uint8_t kOnlyMeasured = kMost + 2;

    bool IsSet() const { return size <= kMost; }
    std::string_view View() const { return {chars, size}; }
    void Forget() { size = kMost + 1; }

    std::uint8_t size = kMost + 1;  // none yet
    char chars[kMost];
};

// What a result handle points to. Service 11 fills the value; 返回 appends a typed value to the bytes. Where the
// caller gives room for a short text, a text result that fits goes there instead and leaves the value none; the
// text counts only while the value is none.
struct ResultBuffer {
    MemBuffer bytes;
    Value value;
    ShortText* shortText = nullptr;
    // Where the caller takes a number or a logical as its quick form, an int, double, logical, short or byte result
    // that has one lands here and leaves the value none; it counts only while it is something.
    bool takesQuick = false;
    Quick quick = Quick::kNothing;
    // An array variable that the caller copies an array result into: where it holds an array of the elements' type
    // alone, the elements are stored there, as the copy would leave them, and the result is that array.
    Value* arrayInto = nullptr;
};

// Frames are reused and last as long as the run, so an anchor can always ask one whether its call still runs.
struct Frame {
    Anchor AnchorOf(int slot) { return {&variables[slot], &serial, serial}; }

    CallStackEntry entry;
    Routine* routine = nullptr;
    std::vector<Value> variables;  // the parameters, then the locals
    std::uint32_t serial = 0;      // of the call; 0 while the frame is spare
    Frame* next = nullptr;         // the caller, or the next spare frame
    MemBuffer loops;
    ResultBuffer result;
    // How deep the native stack may grow below where the flat steps began before they return to the statement loop,
    // which they do at once where nothing may lie below.
    Word flatStackFloor = 0;
    // The debugger's: the steps that it resumes when this call returns, and after the running statement.
    std::uint16_t stepMode = 0, replacedStepMode = 0;
    Interpreter* interpreter = nullptr;  // that runs the call, for the steps that make calls
    // What a step that ends the call leaves for the statement loop: the number or logical of a 返回, or nothing at the
    // end of the body. The general road leaves what the call returns here too.
    Quick returned = Quick::kNothing;
    // The serial of the call whose result the running statement stores into a long, which takes any number that an
    // int holds as that long, or calculates with as its number; a serial that is gone, or 0, for none.
    std::uint32_t longAwaited = 0;
    // The body of a reference that a parameter gave up where it was left out, which the next whole variable that a
    // parameter of this call takes by reference anew holds again, so that none is let go and made for it.
    Value spareReference;
    // The int that the last pass of a For head whose target is held read as its target, for the passes after it of
    // the same loop; a loop's first pass reads its target again. Null where no debugger-free pass has left one.
    struct HeldTarget {
        const Statement* head = nullptr;
        int value = 0;
    } heldTarget;
};

// What a subroutine needs to be called, worked out once.
struct Routine {
    // Where `isWatched`, a debugger may show any local at a stop, so that each call sets every local as it starts.
    Routine(CProgramImage& image, CSubDef& definition, StackGuard stack, bool isWatched);

    CSubDef& sub;
    const CModuleDef* module;
    DecodedBody body;
    int parameterCount;
    bool returnsNumber;   // its type is one of the numbers, which a number is returned as
    bool returnsLogical;  // its type is the logical, which a logical is returned as
    // The parameters' first: a plain number or logical taken by value has that form, every other parameter none.
    std::vector<Value> initialValues;
    // What each parameter that may be left out holds when it is, marked so: made once and shared, as a local's initial
    // value is. None where the general binding makes it, for an array, or for a parameter that must be given.
    std::vector<Value> omittedValues;
    std::vector<int> arraySlots;  // the locals that each call makes anew rather than share
    // The locals, which follow the parameters, where none of them is an array and none starts with a body: each call
    // sets them to their initial values as it starts, where it binds its parameters, and what they hold is left for
    // the next call to overwrite. 0 where there are none, or where any other local is declared. Those that every run
    // of the body stores into before anything reads them, before the first that it may read and after the last, are
    // left as the last call left them, unless a debugger watches: `localsSetOnEntry` of them from `firstLocalSet`.
    int localsSetOnEntry = 0;
    int firstLocalSet = 0;
    bool makesLocalArrays = false;  // each call makes its `arraySlots` as it starts
    // What a call gives back when it ends: the locals that are not set on entry. A plain parameter holds a body only
    // where it became a reference, and lets it go when it is bound next; a plain long or float holds none.
    bool restoresLocals = false;
    // The other parameters, given back too unless they hold a reference, whose body the next call binds again.
    std::vector<int> parameterSlots;
    bool restoresSlots = false;  // either of the two
    // Where no local is given back and the one parameter that is takes its argument by reference: its slot, which
    // most calls leave holding a reference, so that they give back nothing. -1 for any other routine.
    int referringSlot = -1;
    std::vector<std::unique_ptr<Frame>> frames;
    Frame* spareFrames = nullptr;
};

// Each operation answers the statement that runs next. The loop stack holds {offset of the head, its value}.
class Flow {
public:
    Flow(Frame& frame, const Statement* running) : frame_(frame), running_(running) {}

    const Statement* Branch(bool condition) const { return condition ? running_ + 1 : Target(); }

    // A loop's head is told the entry of its loop on the loop stack, which is null on the first pass; where it is not
    // told, it finds it.
    const Statement* While(bool condition) const { return While(RunningLoop(), condition); }
    [[gnu::always_inline]] const Statement* While(MemBuffer::Pair* loop, bool condition) const {
        return Pass(loop, 0, condition);
    }

    // adjust(amount, isFirstPass) sets the loop's variable to the amount on the first pass, and adds it on the others.
    template <class Adjust>
    [[gnu::always_inline]] const Statement* Counter(int passes, Adjust adjust) const {
        return Counter(RunningLoop(), passes, adjust);
    }
    template <class Adjust>
    [[gnu::always_inline]] const Statement* Counter(MemBuffer::Pair* loop, int passes, Adjust adjust) const {
        adjust(1, !loop);
        const int done = loop ? WrappingSum(loop->second, 1) : 0;
        return Pass(loop, done, done < passes);
    }

    template <class Adjust>
    [[gnu::always_inline]] const Statement* For(int start, int target, int step, Adjust adjust) const {
        return For(RunningLoop(), start, target, step, adjust);
    }
    // A head that knows as it is made which way its step goes gives `direction`: 1 for a step of 0 or more, -1 for
    // one below 0, which then is not looked at on each pass.
    template <int direction = 0, class Adjust>
    [[gnu::always_inline]] const Statement* For(MemBuffer::Pair* loop, int start, int target, int step,
                                                Adjust adjust) const {
        adjust(loop ? step : start, !loop);
        const int value = loop ? WrappingSum(loop->second, step) : start;
        const bool isDown = direction == 0 ? step < 0 : direction < 0;
        return Pass(loop, value, isDown ? value >= target : value <= target);
    }

    [[gnu::always_inline]] const Statement* LoopEnd() const {
        MemBuffer::Pair* loop;
        return LoopEnd(loop);
    }
    // Also tells the entry of the loop on the loop stack, which is the head's own where it leads to its head.
    [[gnu::always_inline]] const Statement* LoopEnd(MemBuffer::Pair*& loop) const {
        loop = frame_.loops.PeekPair();
        if (!loop) return running_ + 1;
        const Statement* head = running_->target;
        return head && head->offset == loop->first ? head : frame_.routine->body.At(loop->first);
    }

    const Statement* DoEnd(bool again) const {
        if (again) return LoopEnd();
        frame_.loops.PopPair();
        return running_ + 1;
    }

    const Statement* Continue() const { return frame_.loops.PeekPair() ? Target() : running_ + 1; }

    const Statement* Break() const {
        const Statement* next = Continue();
        frame_.loops.PopPair();
        return next;
    }

    static int WrappingSum(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + b); }

    // The entry of a running loop's head: the top one, if it is at the head or after it.
    [[gnu::always_inline]] MemBuffer::Pair* RunningLoop() const {
        MemBuffer::Pair* loop = frame_.loops.PeekPair();
        return loop && loop->first >= running_->offset ? loop : nullptr;
    }

private:
    // Only a flow command that is called for a value, which it never has, lacks a target.
    const Statement* Target() const { return TargetOf(running_); }
    static const Statement* TargetOf(const Statement* running) {
        return running->target ? running->target : running + 1;
    }

    // Apart, so that the passes keep no value for it; static, so that its callers need not lay the flow out in memory.
    [[gnu::noinline]] static const Statement* Left(Frame& frame, const Statement* running, MemBuffer::Pair* loop) {
        if (loop) frame.loops.PopPair();
        return TargetOf(running);
    }

    [[gnu::always_inline]] const Statement* Pass(MemBuffer::Pair* loop, int value, bool goesOn) const {
        if (!goesOn) [[unlikely]]
            return Left(frame_, running_, loop);
        if (loop) {
            loop->second = value;
        } else {
            FailUnless(frame_.loops.PushPair({running_->offset, value}), kErrUndefined);
        }
        return running_ + 1;
    }

    Frame& frame_;
    const Statement* running_;
};

}  // namespace corl
