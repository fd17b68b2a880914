// The command that opens the record editor.
#include "database/commands/frame.h"
#include "database/editor/record_edit_dlg.h"

namespace corl {
namespace {

// The outcome is not returned, so a failure shows only in the run's last database error.
void Edit(std::optional<std::string_view> title, std::optional<int> mode, FieldRange range) {
    OnCurrentTable([&](CDbTable& table) {
        CDbRecordEditDlg editor(std::string(title.value_or("数据库记录编辑")), table, CollectCopyFields(table, range),
                                mode.value_or(0));
        editor.DoModal();
        // Follows the dialog however it was closed, so the record last shown in the editor does
        // not stay current.
        table.GoTop();
    });
}

// clang-format off
const CommandSet kCommands{Category::Database, {
    {412, "编辑", "edit", "打开一个对话框，让操作者从当前记录起浏览和修改当前数据库。结束后首记录成为当前记录。", Implemented<Edit>,
        {{"编辑窗口标题", "省略时为“数据库记录编辑”。"},
         {"编辑方式", "#禁止修改（同时禁止添加和删除）、#禁止添加、#禁止删除、#禁止自动判断（不把字节集当作图片或声音）之和；省略时为 0。"},
         kFieldRangeRow}},
}};
// clang-format on

}  // namespace
}  // namespace corl
