#include "tabledata/units/data_src_unit.h"

#include "frame/unit_type.h"
#include "tabledata/neighbours.h"
#include "tabledata/units/provider_unit.h"

namespace corl {
namespace {

enum Events { kRecordChanged, kRecordAppended, kRecordDeleted };

constexpr int kButtonSize = 22;

// In the order of the buttons.
constexpr struct {
    int enabled, disabled;
} kFaces[] = {{1138, 1138}, {1141, 1141}, {1140, 1140}, {1139, 1139}, {1142, 1144}, {1143, 1145}};

const UnitType kDataSrc{
    Of<CDataSrcUnit>,
    {kDataSrcTypeIndex, "数据源", "DataSrc", "把数据提供者中的表格交给程序、表格和其他单元使用，并记住当前记录。",
     kTypeUnit | kTypeDataSource, 1136},
    {
        Property{"数据提供者", "DataProvider", "同一窗口中存放数据的提供者单元的名称。", kind::DataProvider,
                 &CDataSrcProperties::provider}
            .Then(&CDataSrcUnit::AttachProvider),
        Property{"只读", "ReadOnly", "为真时操作者不能修改数据，程序仍然可以。", kind::Logical,
                 &CDataSrcProperties::readOnly}
            .Then(&CDataSrcUnit::ApplyPermissions),
        Property{"允许添加", "AllowAppend", "操作者能否用按钮添加记录。", kind::Logical,
                 &CDataSrcProperties::allowAppend}
            .Then(&CDataSrcUnit::ApplyPermissions),
        Property{"允许删除", "AllowDelete", "操作者能否用按钮删除记录。", kind::Logical,
                 &CDataSrcProperties::allowDelete}
            .Then(&CDataSrcUnit::ApplyPermissions),
    },
    {
        {"当前记录改变", "操作者用按钮移到了另一条记录。"},
        {"添加记录", "操作者用按钮添加了一条记录。"},
        {"删除记录", "操作者用按钮删除了当前记录。"},
    }};

}  // namespace

void CDataSrcProperties::Serialize(Archive& archive) {
    archive.Version(1);
    archive(readOnly, allowDelete, allowAppend, provider);
}

bool CDataSrcUnit::CreateUnit(const UnitCreation& creation) {
    UnitCreation bar = creation;
    bar.rect = RectAt(creation.rect.left, creation.rect.top, buttons_.size() * kButtonSize, kButtonSize);
    if (!CreateControl(bar, PlainWindowClass(CS_DBLCLKS, GetSysColorBrush(COLOR_BTNFACE)))) return false;
    for (UINT action = kFirst; action <= kDelete; ++action) {
        const RECT place = RectAt((action - kFirst) * kButtonSize, 0, kButtonSize, kButtonSize);
        const WindowShape shape{"BUTTON", "", WS_CHILD | WS_VISIBLE | BS_BITMAP, 0, place, Handle(), action};
        if (!buttons_[action - kFirst].window.Create(shape)) return false;
        ShowButton(action);
    }
    ApplyPermissions();
    return true;
}

bool CDataSrcUnit::IsAllowed(int action) const {
    if (action < kAppend) return true;
    return props.readOnly == FALSE && (action == kAppend ? props.allowAppend : props.allowDelete) == TRUE;
}

void CDataSrcUnit::ShowButton(int action) {
    Button& button = buttons_[action - kFirst];
    const bool enabled = IsAllowed(action);
    if (button.face && enabled == !(button.window.Style() & WS_DISABLED)) return;
    const int id = enabled ? kFaces[action - kFirst].enabled : kFaces[action - kFirst].disabled;
    const HANDLE face = LoadImageA(ThisModule(), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS);
    const Bitmap old = std::exchange(button.face, Bitmap(static_cast<HBITMAP>(face)));
    button.window.Send(BM_SETIMAGE, IMAGE_BITMAP, face);
    EnableWindow(button.window.Handle(), enabled);
}

void CDataSrcUnit::ApplyPermissions() {
    ShowButton(kAppend);
    ShowButton(kDelete);
    source_->SetReadOnly(props.readOnly == TRUE);
}

void CDataSrcUnit::AttachProvider() { source_->SetProvider(FindProviderByName(Ref().windowId, props.provider)); }

void CDataSrcUnit::Perform(int action) {
    if (IsDesignMode() || !IsAllowed(action)) return;
    const std::int64_t current = source_->GetCurrentRow();
    switch (action) {
    case kFirst: return MoveTo(0);
    case kPrevious: return MoveTo(current - 1);
    case kNext: return MoveTo(current + 1);
    case kLast: return MoveTo(source_->GetRowCount() - 1);
    case kAppend: return AppendRecord();
    case kDelete: return DeleteRecord();
    }
}

void CDataSrcUnit::MoveTo(std::int64_t row) {
    if (source_->SetCurrentRow(row) && IsAlive()) Raise(kRecordChanged);
}

void CDataSrcUnit::AppendRecord() {
    if (!source_->AppendRows(1)) return ShowWarningBox("插入新记录失败!");
    source_->SetCurrentRow(source_->GetRowCount() - 1, /*commitFirst=*/false);
    if (IsAlive()) Raise(kRecordAppended);
}

void CDataSrcUnit::DeleteRecord() {
    const int row = source_->GetCurrentRow();
    if (!source_->RemoveRows(row, 1)) return ShowWarningBox("删除记录失败!");
    source_->SetCurrentRow(row, /*commitFirst=*/false);
    if (IsAlive()) Raise(kRecordDeleted);
}

void CDataSrcUnit::AnnounceToNeighbours() {
    const std::string name = NameOfUnit(Ref());
    if (name.empty()) return;
    for (const Neighbour& unit : UnitsOfWindow(Ref().windowId)) {
        if (IsWindow(unit.window)) SendMessageA(unit.window, kMessageBind, reinterpret_cast<WPARAM>(name.c_str()), 0);
    }
}

void CDataSrcUnit::CopyColumnName(int col, char* buffer) const {
    if (buffer) buffer[source_->GetColumnName(col).copy(buffer, kLongestColumnName)] = '\0';
}

LRESULT CDataSrcUnit::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_COMMAND:
        if (HIWORD(message.wParam) == BN_CLICKED) Perform(LOWORD(message.wParam));
        return 0;
    case kMessageBind:
        if (message.wParam != 0) return 0;
        AnnounceToNeighbours();
        if (IsAlive()) AttachProvider();
        return 0;
    case kMessageGetColumnCount: return source_->GetColCount();
    case kMessageGetColumnName: CopyColumnName(message.wParam, reinterpret_cast<char*>(message.lParam)); return 0;
    case WM_DESTROY:
        source_->SetProvider(nullptr);
        source_->DetachListeners();
        break;
    }
    return Unit::OnMessage(message);
}

CDataSource* FindDataSourceByName(Id windowId, std::string_view name, HWND* window) {
    const auto* unit = dynamic_cast<CDataSrcUnit*>(FindUnitByName(windowId, name));
    if (window) *window = unit ? unit->Handle() : nullptr;
    return unit ? unit->Source().get() : nullptr;
}

void ForEachDataSource(Id windowId, const std::function<void(CDataSrcUnit&)>& visit) {
    for (const Neighbour& neighbour : UnitsOfWindow(windowId)) {
        if (auto* unit = dynamic_cast<CDataSrcUnit*>(Unit::FromObject(neighbour.object))) {
            const Window::Hold hold(*unit);
            visit(*unit);
        }
    }
}

bool IsBindingFor(const Message& message, const std::string& sourceName) {
    return !sourceName.empty() && (message.wParam == 0 || sourceName == reinterpret_cast<const char*>(message.wParam));
}

}  // namespace corl
