// The host callback: every service that a library can ask of the run.
#include <algorithm>

#include "frame/handouts.h"
#include "platform/scope.h"
#include "runtime/debugger/debugger_link.h"
#include "runtime/hosting/live_units.h"
#include "runtime/run_music.h"
#include "runtime/services/value_services.h"

namespace corl {
namespace {

constexpr int kProgramIconId = 101;

template <class T>
T* Pointer(Word word) {
    return reinterpret_cast<T*>(word);
}

// For services that cannot do without their record: a zero word fails as a bad request. Pointer
// lets a null through, for services that give it a meaning or test it themselves.
template <class T>
T& Request(Word word) {
    FailUnless(word != 0, kErrBadRequest);
    return *Pointer<T>(word);
}

const void* Designation(Word word) { return &Request<const std::uint8_t>(word); }

// Replies are ints, so an address comes back whole only where pointers have 32 bits.
int Address(const void* address) { return reinterpret_cast<Word>(address); }

// The services that answer 0, or the run-time error that they fail with.
void Perform(CRunContext& run, RunServiceCode code, Word p1, Word p2) {
    Interpreter& interpreter = run.interpreter;
    switch (code) {
    case SvcGetArgDesignation: return GetArgDesignation(interpreter, p1, Request<DesignationRequest>(p2));
    case SvcGetArgReference: return GetArgReference(interpreter, p1, Request<VarRefRequest>(p2));
    case SvcGetTypeMember: return GetTypeMember(run, p1, Request<PartRequest>(p2));
    case SvcGetArrayElement: return GetArrayElement(p1, Request<PartRequest>(p2));
    case SvcSetResult: return SetResult(run.image.types, Pointer<ResultBuffer>(p1), Pointer<ValueRecord>(p2));
    case SvcStoreValue: return StoreValue(run, Designation(p1), Request<StoreRequest>(p2));
    case SvcAddToNumber:
    case SvcSetNumber: return AdjustNumber(interpreter, Designation(p1), p2, code == SvcAddToNumber);
    case SvcConvertNumber: return ConvertNumber(Request<ConvertRequest>(p1));
    case SvcRedimArray: return RedimArray(run, Request<RedimRequest>(p1));
    case SvcGetDimSize: return GetDimSize(interpreter, Request<DimSizeRequest>(p1));
    case SvcCopyArray: return CopyArray(run, Request<ArrayOpRequest>(p1));
    case SvcAddMembers: return AddMembers(run, Request<ArrayOpRequest>(p1));
    case SvcRemoveMembers: return RemoveMembers(interpreter, Request<RemoveMembersRequest>(p1));
    case SvcClearArray: return ClearArray(interpreter, Designation(p1));
    case SvcSortArray: return Guarded([&] { SortArray(interpreter, Designation(p1), p2 != 0); });
    // A false answer from DoEvents ends the service with kRecorded in place of an error number.
    case SvcDoEvents: return FailUnless(run.DoEvents(), RunFailure::kRecorded);
    case SvcUnitDestroyed: return OnUnitDestroyed(run, {p1, p2});
    // ExistingResource, unlike the Resource call that plays music, leaves a run that has played
    // nothing without a RunMusic.
    case SvcStopMusic:
        if (auto* music = run.ExistingResource<RunMusic>()) music->StopMusic();
        return;
    case SvcBreak:
        if (auto* debugger = run.ExistingResource<DebuggerLink>()) debugger->RequestBreak();
        return;
    case SvcCloseAllFiles: return run.CloseAllFiles();
    default: return;
    }
}

// Keeps two registers of the run: files, as pairs of object and flag, and pictures, as a set of
// objects. Serve sends just the six codes for them here, so the default case is SvcHasObject.
int ServeRegistries(CRunContext& run, RunServiceCode code, Word object, Word flag) {
    const auto file = std::ranges::find(run.files, object, &decltype(run.files)::value_type::first);
    const bool isFile = file != run.files.end();
    switch (code) {
    case SvcGetFileFlag: return isFile ? file->second : -1;
    case SvcAddFile:
        // Adding a file again changes nothing, not even its flag.
        if (!isFile) run.files.emplace_back(object, flag);
        return 0;
    case SvcRemoveFile:
        if (isFile) run.files.erase(file);
        return isFile;
    case SvcAddObject: run.pictures.insert(object); return 0;
    case SvcRemoveObject:
        // The handout is ended only if the object was still registered, so removing it twice ends
        // it once.
        if (object && run.pictures.erase(object)) EndHandout(object);
        return 0;
    default: return run.pictures.contains(object);
    }
}

void GetProgramIcons(CStartParams& start, ProgramIcons* icons) {
    if (!icons) return;
    // The icons are loaded on first request and kept in start for later ones. While there is no
    // big icon, a new request tries again.
    if (start.module && !start.icons.bigIcon) start.icons = LoadIconPair(start.module, kProgramIconId);
    *icons = {start.icons.bigIcon, start.icons.smallIcon};
}

int Serve(CRunContext& run, RunServiceCode code, Word p1, Word p2) {
    // Null when no call is running, which the call services below answer with 0.
    Frame* call = run.interpreter.TopCall();
    // Looks the unit up anew at each use, and may find none. SvcGetUnitObject therefore reads the
    // object only after LiveWindowOf has answered with a window.
    const auto unit = [&] { return run.image.FindUnit({p1, p2}); };
    switch (code) {
    case SvcGetImage: return Address(&run.image);
    case SvcGetArgCount: return GetArgCount(run.interpreter, Pointer<void>(p1));
    case SvcGetArg: return GetArg(run.interpreter, p1, Request<ArgRequest>(p2));
    case SvcGetElementCount: return GetElementCount(p1, Pointer<ValueData>(p2));
    case SvcGetArraySize: return Guarded(-1, [&] { return GetArraySize(run.interpreter, Designation(p1)); });
    case SvcMakeReference:
        // A null p2 is a valid request: MakeReference then gives the variable the initial value of
        // its type.
        return Guarded(false, [&] { return MakeReference(run, Designation(p1), Pointer<void>(p2)); });

    case SvcGetCallEntry: return call ? Address(&call->entry) : 0;
    case SvcGetCallValue: return call ? call->entry.callValue : 0;
    case SvcSetCallValue:
        if (call) call->entry.callValue = p1;
        return 0;

    // The library gets a pointer into the run's own string, good only as long as that string is
    // neither changed nor destroyed.
    case SvcGetCommandLine: return Address(run.start.commandLine.c_str());
    case SvcGetRunDir: return Address(run.start.directory.c_str());
    case SvcGetExeName: return Address(run.start.fileName.c_str());
    case SvcGetProgramIcons: GetProgramIcons(run.start, Pointer<ProgramIcons>(p1)); return 0;

    case SvcPlayMusic: {
        const auto* request = Pointer<PlayMusicRequest>(p1);
        // Only a loop of exactly 1 repeats the music. The reply is 1 if it was started, and 0 for
        // a null request or data of another kind.
        return request &&
               run.Resource<RunMusic>().PlayMusic(ViewBytes(request->data, request->size), request->loop == 1);
    }

    case SvcGetUnitHwnd: return Address(LiveWindowOf(unit()));
    case SvcGetUnitObject: return LiveWindowOf(unit()) ? Address(unit()->object) : 0;
    case SvcGetUnitType: return unit() ? unit()->type : 0;
    case SvcOpenWindow: return p1 && OpenWindow(run, *Pointer<OpenWindowRequest>(p1)) ? 0 : -1;
    case SvcRaiseEvent: return p1 && run.RaiseEvent(*Pointer<UnitEventRecord>(p1));
    case SvcGetEventSource:
        // A windowId of 0 means that there is no event source, and p1 is then left unwritten.
        if (!p1 || run.eventSource.windowId == 0) return 0;
        *Pointer<UnitRef>(p1) = run.eventSource;
        return 1;
    case SvcBlockEvents:
        // DoEvents comes before the count goes up, so it still runs under the old count. If it
        // fails, the reply is -1 and no block is added, so no unblock is owed.
        if (!run.DoEvents()) return -1;
        ++run.eventBlocks;
        return 0;
    case SvcUnblockEvents:
        // Here too DoEvents runs before the count changes, while the block still holds. Blocks
        // nest, two needing two unblocks, and a surplus unblock leaves the count at 0.
        run.DoEvents();
        run.eventBlocks -= run.eventBlocks > 0;
        return 0;

    case SvcGetFileFlag:
    case SvcAddFile:
    case SvcRemoveFile:
    case SvcAddObject:
    case SvcRemoveObject:
    case SvcHasObject: return ServeRegistries(run, code, p1, p2);

    // The services left over have no answer of their own: 0 says that Perform came back without
    // throwing.
    default: Perform(run, code, p1, p2); return 0;
    }
}

}  // namespace

int CCoreLibApp::DispatchService(int code, Word p1, Word p2) {
    // Without a run there is nothing to serve, and the answer is 0. The two codes are the bounds
    // of what is let through, so a service numbered outside them would never reach Serve.
    if (!run || code < SvcGetImage || code > SvcGetProgramIcons) return 0;
    return ServiceReply(*run, [&] { return Serve(*run, static_cast<RunServiceCode>(code), p1, p2); });
}

// A plain function, which can be handed out as a callback where a member function cannot; the
// state is reached through theApp.
int CORL_CALL HostCallback(int code, Word p1, Word p2) { return theApp.DispatchService(code, p1, p2); }

}  // namespace corl
