#include "units/lists/text_list.h"

#include "frame/conversions.h"
#include "frame/input_box.h"
#include "platform/archive.h"
#include "units/lists/list_control.h"

namespace corl {
namespace {

constexpr int kTemplate = 1026, kInsertBefore = 3, kInsertAfter = 4, kDelete = 5;
constexpr int kField = 1001, kList = 1125, kLabel = 1128;

enum class Edit : std::uint16_t { Inserted = 1, Deleted };

void Log(Bytes& log, Edit kind, std::uint32_t index, std::string_view text) {
    AppendAs(log, kind);
    AppendAs(log, index);
    AppendTextWithNul(log, text);
}

// An entry's value is the position that its item had at first, counted from 1; that of a new entry is 0.
class CListItemsDialog : public Dialog {
public:
    CListItemsDialog(const ListEditing& how, TextList items)
        : Dialog(kTemplate), how_(how), original_(std::move(items)) {}

    EditedList result;

private:
    ListControl List() const { return ListControl(Item(kList)); }

    bool OnInitDialog() override {
        SetText(how_.title);
        field_.Attach(Item(kField));
        field_.mode = how_.numeric ? InputKind::Integer : InputKind::Text;
        List().Clear(original_.size());
        for (int position = 0; const std::string& item : original_) List().Add(item.c_str(), ++position);
        List().SetCurrent(0);
        LoadCurrent();
        return true;
    }

    void OnCommand(int id, int code) override {
        const int current = List().Current();
        switch (id) {
        case kList: return code == LBN_SELCHANGE ? LoadCurrent() : void();
        case kField: return code == EN_CHANGE ? List().Retitle(current, field_.Text().c_str()) : void();
        case kInsertBefore: return EditEntry(List().Insert(std::max(current, 0), ""));
        case kInsertAfter: return EditEntry(List().Insert(current < 0 ? List().Count() : current + 1, ""));
        case kDelete: return List().Remove(current) ? EditEntry(std::min(current, List().Count() - 1)) : void();
        case IDOK: return End(TakeResult() ? IDOK : IDCANCEL);
        default: return Dialog::OnCommand(id, code);
        }
    }

    void EditEntry(int index) {
        List().SetCurrent(index);
        LoadCurrent();
        if (index >= 0) SetFocus(field_.Handle());
    }

    void LoadCurrent() {
        const int current = List().Current();
        SetItemText(kLabel, current < 0 ? "无对应项目可修改" : Format("在此修改第 %d 项的内容：", current + 1));
        EnableWindow(field_.Handle(), current >= 0);
        if (current < 0) return;
        if (const std::string text = List().Text(current); text != field_.Text()) field_.SetText(text);
        field_.Send(EM_SETSEL, 0, -1);
    }

    // False when nothing has changed.
    bool TakeResult() {
        if (how_.keepOne && List().Count() == 0) List().Add("");
        std::vector<bool> survives(original_.size());
        Bytes insertions;
        result = {};
        for (int index = 0, count = List().Count(); index < count; ++index) {
            result.items.push_back(List().Text(index));
            if (const int origin = List().Value(index)) {
                survives.at(origin - 1) = true;
            } else {
                Log(insertions, Edit::Inserted, index, result.items.back());
            }
        }
        for (int index = original_.size(); index-- > 0;) {
            if (!survives[index]) Log(result.editLog, Edit::Deleted, index, "");
        }
        AppendBytes(result.editLog, insertions);
        return !result.editLog.empty() || result.items != original_;
    }

    ListEditing how_;
    TextList original_;
    CNumberEdit field_;
};

}  // namespace

Bytes EncodeTextList(TextList texts) {
    Archive archive;
    archive(texts);
    return std::move(archive.Stored());
}

TextList DecodeTextList(ByteView bytes) {
    TextList texts;
    if (!bytes.empty()) Archive{bytes}(texts);
    return texts;
}

std::optional<EditedList> EditTextList(const ListEditing& how, TextList items) {
    CListItemsDialog dialog(how, std::move(items));
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return std::move(dialog.result);
}

}  // namespace corl
