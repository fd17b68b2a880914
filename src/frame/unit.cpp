/*
 * Holds what units of all types share: loading and saving properties, finding a unit by its
 * reference, creating its window, and answering messages. The Create functions meet in
 * CreateControl, which applies the marked properties through the unit's type once the window
 * exists. Messages of the unit's own window arrive in OnMessage, those its control sends to the
 * parent in OnReflected. Events go to the host as records through RaiseEvent.
 */
#include "frame/unit.h"

#include "frame/unit_type.h"
#include "platform/scope.h"

namespace corl {

bool CUnitProperties::LoadBlock(ByteView block) {
    return block.empty() || Guarded(false, [&] {
               Archive archive(block);
               // The same Serialize reads here and writes in SaveBlock, so the order of its fields
               // is the format of the block.
               Serialize(archive);
               return true;
           });
}

GlobalBlock CUnitProperties::SaveBlock() {
    Archive archive;
    Serialize(archive);
    return MakeGlobalBlock(archive.Stored());
}

Unit* Unit::Find(UnitRef ref) { return FromObject(AskHostFor<void*>(SvcGetUnitObject, ref.windowId, ref.unitId)); }

Unit* GetMethodUnitObject(const Call& call) { return Unit::Find(call[0].AsUnit().value_or(UnitRef{})); }

// Touches no member, since the handler may have ended the unit. The host writes the result into
// this copy of the record.
std::optional<int> Unit::RaiseEvent(UnitEventRecord record) {
    if (NotifySys(SvcRaiseEvent, &record) == 0 || record.hasResult != 1) return std::nullopt;
    return record.result;
}

void Unit::SetUnitFont(ByteView font) {
    const std::optional<LOGFONTA> record = FontRecordOf(font);
    // The old font lives until the function returns, so that the control never holds a deleted one
    // while WM_SETFONT is on its way. Without a readable record font_ is empty and UnitFont()
    // answers the default.
    const Font old = std::exchange(font_, record ? CreateFontFromRecord(*record) : Font());
    Send(WM_SETFONT, UnitFont(), TRUE);
}

void Unit::ApplyUnitBorder(int border) {
    constexpr int kSingleLine = 5;
    constexpr DWORD kEdges[kSingleLine] = {0, WS_EX_CLIENTEDGE, WS_EX_DLGMODALFRAME, WS_EX_STATICEDGE,
                                           WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME};
    // All three edges are named for removal, so that a former border does not mix with the new
    // one. Border 5 takes no edge but WS_BORDER; a value outside 0 to 5 leaves no border.
    ModifyStyleEx(WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE,
                  border >= 0 && border < kSingleLine ? kEdges[border] : 0);
    ModifyStyle(WS_BORDER, border == kSingleLine ? WS_BORDER : 0);
}

bool Unit::CreateControl(const UnitCreation& creation, const char* className, DWORD style, const std::string& text,
                         DWORD exStyle) {
    style |= creation.style | WS_CHILD | WS_CLIPSIBLINGS;
    if (!Create({className, text.c_str(), style, exStyle, creation.rect, creation.parent, creation.ctrlId})) {
        return false;
    }
    ApplyAtCreation();
    return true;
}

bool Unit::CreateSelfDrawn(const UnitCreation& creation, const std::string& text) {
    return CreateControl(creation, PlainWindowClass(), 0, text);
}

bool Unit::CreateNonVisual(const UnitCreation& creation) {
    return CreateControl(creation, PlainWindowClass(CS_DBLCLKS), designMode_ ? WS_BORDER : 0);
}

void Unit::ApplyAtCreation() { type_->ApplyAtCreation(*this); }

HBRUSH Unit::BackBrush(COLORREF colour) {
    colour = ResolveColour(colour);
    // The unit keeps the brush, because Windows does not delete what a colour message answers. A
    // change of colour ends the handle that was answered before.
    if (!brush_ || colour != brushColour_) brush_.Reset(CreateSolidBrush(colour));
    brushColour_ = colour;
    return brush_;
}

Answer Unit::AnswerColours(HDC dc) {
    const std::optional<ControlColours> colours = Colours();
    if (!colours) return std::nullopt;
    SetTextColor(dc, colours->text);
    SetBkColor(dc, ResolveColour(colours->back));
    return reinterpret_cast<LRESULT>(BackBrush(colours->back));
}

LRESULT Unit::OnMessage(const Message& message) {
    if (message.id == WM_PAINT && designMode_ && type_->Description().state & kTypeNonVisual) {
        DrawUnitPlaceholder(Handle(), type_->Description().toolboxBitmap);
        return 0;
    }
    // The control handles the focus change before the program hears of it. That may end the unit,
    // hence IsAlive(); after Raise only the saved result is used.
    const LRESULT result = Default(message);
    if ((message.id == WM_SETFOCUS || message.id == WM_KILLFOCUS) && IsAlive() && RaisesFocusEvents()) {
        Raise(message.id == WM_SETFOCUS ? kEventGotFocus : kEventLostFocus);
    }
    return result;
}

Answer Unit::OnReflected(const Message& message) {
    // The colour messages have consecutive numbers, so one range covers them; each carries its
    // device context in wParam.
    if (message.id >= WM_CTLCOLORMSGBOX && message.id <= WM_CTLCOLORSTATIC) {
        return AnswerColours(reinterpret_cast<HDC>(message.wParam));
    }
    if (message.id == WM_NOTIFY) return OnControlNotify(message.Record<NMHDR>());
    if (message.id != WM_COMMAND) return std::nullopt;
    OnControlCommand(HIWORD(message.wParam));
    return 0;
}

void Unit::OnFinalMessage() {
    // A unit whose creation failed was never handed to the host, so its end is not reported. A
    // window type reports unit id 0.
    if (!created_) return;
    NotifySys(SvcUnitDestroyed, ref_.windowId, type_->Description().state & kTypeWindow ? 0 : ref_.unitId);
}

}  // namespace corl
