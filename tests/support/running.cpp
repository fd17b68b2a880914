// Runs an image and carries out the probe's commands.
#include <gtest/gtest.h>

#include "corl/run.h"
#include "corl/services.h"
#include "frame/conversions.h"
#include "frame/run_errors.h"
#include "frame/types.h"
#include "platform/scope.h"
#include "platform/window.h"
#include "support/input.h"
#include "support/probe.h"
#include "support/program.h"

namespace corl::test {
namespace {

// Holds the C++ side of the steps that an image runs; the image carries just an index into it.
// Nothing is taken out again, so an index stays good for later runs. A deque leaves its elements
// in place when one is added at the end, so an action may build further steps while it runs.
std::deque<std::function<int(void*, void*)>> actions;
// Null outside RunImage, whose local result it points at during a run; Execute and the box hook
// add to it.
Outcome* outcome = nullptr;
const RunOptions* runOptions = nullptr;

// The host gets the request's address as its second parameter and fills the request in place. The
// returned int is the service's own answer, such as a count.
template <class Request>
int Ask(int service, Word p1, Request& request) {
    return Probe().host(service, p1, reinterpret_cast<Word>(&request));
}

ValueRecord ArgumentAt(void* arguments, int index) {
    ArgRequest request{arguments};
    Ask(SvcGetArg, index, request);
    return request.value;
}

// The first part is told by its address, not by its text, so empty or equal parts keep their
// separators: "a", "", "b" with "," gives "a,,b".
std::string Joined(const Lines& parts, const char* separator) {
    std::string text;
    for (const std::string& part : parts) text += (&part == parts.data() ? "" : separator) + part;
    return text;
}

std::string Hex(ByteView bytes) {
    Lines parts;
    for (const std::uint8_t byte : bytes) parts.push_back(Format("%02x", byte));
    return Joined(parts, " ");
}

std::string Show(TypeCode type, ValueData value) {
    const std::string number = NumberToText(type, value.data);
    switch (type) {
    case kNoType: return "omitted";
    case kIntType: return number;
    case kByteType: return number + "b";
    case kShortType: return number + "s";
    case kLongType: return number + "L";
    case kFloatType: return number + "f";
    // A whole double gets ".0" added, so 2.0 can't pass for the int 2 in an expected text; a
    // number with a point or an exponent is left alone.
    case kDoubleType: return number + (number.find_first_of(".e") == std::string::npos ? ".0" : "");
    case kLogicalType: return LoadAs<std::int16_t>(value.data) ? "true" : "false";
    case kTextType: return "\"" + std::string(static_cast<const char*>(value.data)) + "\"";
    case kByteSetType: return "<" + Hex(ViewBytes(value.data, value.size)) + ">";
    case kDateTimeType: return "date(" + DoubleToText(LoadAs<double>(value.data)) + ")";
    case kSubPointerType: return Format("sub(%x)", LoadAs<Id>(value.data));
    }
    // The low half of such a code counts from 1, so 0x10003 looks at dataTypes[2]. The test of the
    // high half comes first, as it keeps other codes from indexing the table.
    const bool isUnit = type >> 16 == 1 && Description().dataTypes[(type & 0xFFFF) - 1].state != 0;
    return isUnit ? Format("unit(%x)", LoadAs<UnitRef>(value.data).unitId)
                  : "{" + Hex(ViewBytes(value.data, value.size)) + "}";
}

std::string Show(const ValueRecord& value) {
    ValueData whole{value.data, value.size};
    if (!value.isArray || TypeCodeClass(value.type) == TypeClass::Program) return Show(value.type, whole);
    // The round brackets make as many empty lines as the host counts, and the loop fills them. An
    // empty array shows as "[]".
    Lines elements(Ask(SvcGetElementCount, value.type, whole));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        PartRequest element{value.type, whole};
        Ask(SvcGetArrayElement, i, element);
        elements[i] = Show(value.type, element.value);
    }
    return "[" + Joined(elements, ", ") + "]";
}

// The catch around the whole body turns a standard exception, from an action or from an index out
// of range, into a printed line and -1, so that it doesn't unwind into the image that called the
// command.
int Execute(int command, void* arguments, void* result) try {
    const int count = Probe().host(SvcGetArgCount, reinterpret_cast<Word>(arguments), 0);
    if (command != kProbePrint) {
        // Do puts the action's number first and Serve puts it last, so a served command finds its
        // own arguments from 0 on.
        const int numberAt = command == kProbeDo ? 0 : count - 1;
        return actions.at(LoadAs<int>(ArgumentAt(arguments, numberAt).data))(arguments, result);
    }
    for (int i = 0; i < count; ++i) outcome->printed.push_back(Show(ArgumentAt(arguments, i)));
    return 0;
} catch (const std::exception& error) {
    outcome->printed.push_back(std::string("exception: ") + error.what());
    return -1;
}

// The text of a message box. The common dialogs have an icon's ID too, but also the next one.
HWND BoxTextOf(HWND dialog) {
    constexpr int kIconId = 1088, kTextId = 0xFFFF;
    return GetDlgItem(dialog, kIconId) && !GetDlgItem(dialog, kIconId + 1) ? GetDlgItem(dialog, kTextId) : nullptr;
}

// This kind of hook is called after the window has handled the message, so at WM_INITDIALOG the
// box has already been set up.
LRESULT CALLBACK WatchForBoxes(int code, WPARAM wParam, LPARAM lParam) {
    const auto& message = *reinterpret_cast<CWPRETSTRUCT*>(lParam);
    const HWND box = message.hwnd;
    if (const HWND text = code == HC_ACTION && message.message == WM_INITDIALOG ? BoxTextOf(box) : nullptr) {
        outcome->boxes.push_back(WindowText(box) + ": " + WindowText(text));
        if (runOptions->answerBox) {
            runOptions->answerBox(box);
        } else {
            // The default button's ID is in the low word of the answer. It is posted, not sent,
            // because the box is still being initialised and can take the command only once its
            // message loop runs.
            PostMessageA(box, WM_COMMAND, LOWORD(SendMessageA(box, DM_GETDEFID, 0, 0)), 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The run's own error box is the last box it shows, and the run answers the error's code. A run that the library
// refuses (one inside another, say) or gives up answers -1 and shows no box, so -1 counts either way.
bool EndsInError(const Outcome& outcome) {
    const bool showsError = !outcome.boxes.empty() && outcome.boxes.back().starts_with("错误: ");
    return outcome.exitValue == -1 || (outcome.exitValue >= kErrUnnamed && showsError);
}

}  // namespace

// Loads the probe library on the first call and points its link at Execute; later calls reuse that
// link. RunImage calls this before it starts an image, so that the commands have somewhere to go.
ProbeLink& Probe() {
    static ProbeLink* const link = [] {
        const HMODULE probe = LoadLibraryA((BuildFolder() + "probe.hlb").c_str());
        ProbeLink* found = FindExport<ProbeLink* (*)()>(probe, "GetLink")();
        found->execute = Execute;
        return found;
    }();
    return *link;
}

Block PrintAll(const std::vector<Expr>& values) { return CallRecord(kProbePrint, kProbeLibrary, values); }

Block Do(std::function<void()> action) {
    return Do(0, [action](int) { action(); });
}

Block Do(const Expr& number, std::function<void(int)> action) {
    // The action goes in first, so that its index is size() - 1 below. Its number is argument 0 of
    // the command, which leaves argument 1 for the value handed to the action.
    actions.push_back(
        [action](void* arguments, void*) { return action(LoadAs<int>(ArgumentAt(arguments, 1).data)), 0; });
    return CallRecord(kProbeDo, kProbeLibrary, {actions.size() - 1, number});
}

Expr Serve(std::function<int(void*, void*)> command, std::vector<Expr> arguments, bool takesVariable) {
    actions.push_back(std::move(command));
    arguments.emplace_back(actions.size() - 1);
    return CallRecord(takesVariable ? kProbeVariable : kProbeValues, kProbeLibrary, arguments);
}

Outcome RunImage(const void* data, int size, const RunOptions& options) {
    Probe();
    // Must be read before outcome is pointed at this run's result.
    const bool isNested = outcome != nullptr;  // a run that a step of another tries, which the library refuses
    Outcome result;
    const ScopedValue collecting(outcome, &result);
    const ScopedValue answering(runOptions, &options);
    // The hook covers this thread alone, so boxes of other threads are neither recorded nor
    // answered.
    const HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, WatchForBoxes, nullptr, GetCurrentThreadId());
    const auto run = reinterpret_cast<RunProgramFunc>(EXPORTED(GetLibSock)(kSockRunProgram));
    result.exitValue =
        run(data, size, options.source, GetModuleHandleA(nullptr), options.commandLine, options.showCommand);
    UnhookWindowsHookEx(hook);
    // Just the outermost run asks for leftovers; an inner one would otherwise report actions that
    // the outer run may still get to.
    if (const std::size_t left = isNested ? 0 : ForgetLater()) {
        ADD_FAILURE_AT(options.where.file_name(), options.where.line())
            << "Actions given to Later that never ran: " << left;
    }
    if (!options.mayFail && EndsInError(result)) {
        ADD_FAILURE_AT(options.where.file_name(), options.where.line())
            << "The run ended in an error or never ran: " << Summary(result);
    }
    return result;
}

std::string Summary(const Outcome& outcome) {
    constexpr std::string_view kLibraryError = "错误: 支持库错误：";
    Lines parts = outcome.printed;
    const std::string box = outcome.boxes.empty() ? "" : outcome.boxes.back();
    if (box.starts_with(kLibraryError)) {
        // Keeps the box's first line without the prefix. With no '\r' the length comes out huge,
        // and substr then stops at the end of the text.
        parts.push_back("error: " + box.substr(kLibraryError.size(), box.find('\r') - kLibraryError.size()));
    } else if (outcome.exitValue >= 20000 || outcome.exitValue == -1) {
        parts.push_back(Format("error %d", outcome.exitValue));
    }
    return Joined(parts, " ");
}

// The run may fail here, so an error comes back as part of the text instead of failing the test.
std::string Eval(const Expr& expression) { return Summary(Program().Run(Print(expression), {.mayFail = true})); }

}  // namespace corl::test
