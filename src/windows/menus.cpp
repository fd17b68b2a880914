#include "windows/menus.h"

#include <algorithm>
#include <array>

#include "corl/run.h"
#include "frame/conversions.h"
#include "platform/scope.h"

namespace corl {
namespace {

constexpr int kQuickKeyCount = 77;

struct QuickKeys {
    QuickKeys() {
        constexpr std::pair<const char*, BYTE> kFunctionKeyModifiers[] = {
            {"", 0}, {"Ctrl+", FCONTROL}, {"Shift+", FSHIFT}, {"Ctrl+Shift+", FCONTROL | FSHIFT}};
        Add("（无）", 0, 0);
        for (char letter = 'A'; letter <= 'Z'; ++letter) Add(Format("Ctrl+%c", letter), FCONTROL, letter);
        for (const auto& [prefix, modifiers] : kFunctionKeyModifiers) {
            for (int key = VK_F1; key <= VK_F12; ++key) Add(Format("%sF%d", prefix, key - VK_F1 + 1), modifiers, key);
        }
        Add("Ins", 0, VK_INSERT);
        Add("Del", 0, VK_DELETE);
    }

    void Add(std::string name, BYTE modifiers, WORD key) {
        QuickKeyNames[count] = (texts[count] = std::move(name)).c_str();
        QuickKeyCodes[count++] = {static_cast<BYTE>(modifiers | FVIRTKEY | FNOINVERT), key, 0};
    }

    int count = 0;
    std::array<std::string, kQuickKeyCount> texts;
    std::array<const char*, kQuickKeyCount + 1> QuickKeyNames{};
    std::array<ACCEL, kQuickKeyCount> QuickKeyCodes{};
};

const QuickKeys kQuickKeys;

class MenuBuilder {
public:
    MenuBuilder(std::vector<MenuItem> items, int firstId, bool showsEverything = false)
        : items_(std::move(items)), popups_(items_.size()), firstId_(firstId), showsEverything_(showsEverything) {}

    MenuBar Bar() {
        Menu bar(CreateMenu());
        while (bar && next_ < items_.size()) AppendPopup(bar, 0);
        return {std::move(bar),
                Accelerators(keys_.empty() ? nullptr : CreateAcceleratorTableA(keys_.data(), keys_.size()))};
    }

    // The popup of the next item.
    Menu BuildMenuItems(int depth = 0) {
        constexpr int kMaxDepth = 100;  // the system itself stops long before
        const std::size_t header = next_++;
        Menu popup(CreatePopupMenu());
        popups_[header] = popup;
        while (IsUnder(next_, header)) {
            IsUnder(next_ + 1, next_) && depth < kMaxDepth ? AppendPopup(popup, depth + 1) : AppendItem(popup);
        }
        return popup;
    }

    bool IsUnder(std::size_t item, std::size_t header) const {
        return item < items_.size() && items_[item].level > items_[header].level;
    }

    std::size_t ItemsUsed() const { return next_; }
    HMENU PopupOf(std::size_t item) const { return popups_[item]; }

private:
    bool IsMarked(const MenuItem& item, MenuFlag flag) const { return item.flags & flag && !showsEverything_; }

    void AppendPopup(HMENU parent, int depth) {
        const std::size_t header = next_;
        const MenuItem& item = items_[header];
        if (IsMarked(item, kMenuHidden)) {
            while (IsUnder(++next_, header)) continue;
            return;
        }
        Menu popup = BuildMenuItems(depth);
        const UINT flags = MF_POPUP | (IsMarked(item, kMenuDisabled) ? MF_GRAYED : 0);
        if (AppendMenuA(parent, flags, reinterpret_cast<UINT_PTR>(popup.Get()), item.caption.c_str())) popup.Release();
    }

    void AppendItem(HMENU popup) {
        const int id = firstId_ + next_;
        const MenuItem& item = items_[next_++];
        if (IsMarked(item, kMenuHidden)) return;
        if (item.caption == "-") {
            AppendMenuA(popup, MF_SEPARATOR, id, nullptr);
            return;
        }
        std::string text = item.caption;
        if (item.keyIndex > 0 && item.keyIndex < kQuickKeyCount) {
            text += '\t' + kQuickKeys.texts[item.keyIndex];
            keys_.emplace_back(kQuickKeys.QuickKeyCodes[item.keyIndex]).cmd = id;
        }
        AppendMenuA(popup,
                    (item.flags & kMenuChecked ? MF_CHECKED : 0) | (IsMarked(item, kMenuDisabled) ? MF_GRAYED : 0), id,
                    text.c_str());
    }

    std::vector<MenuItem> items_;
    std::vector<HMENU> popups_;
    std::vector<ACCEL> keys_;
    std::size_t next_ = 0;
    int firstId_;
    bool showsEverything_;
};

std::vector<MenuItem> ItemsOf(std::span<const UnitRecord> records) {
    std::vector<MenuItem> items;
    for (const UnitRecord& record : records) items.push_back(record.menu);
    return items;
}

// The records of a caller, which gives their number but not their size.
struct CallersRecords {
    static constexpr std::size_t kSlotCount = 5, kSlotsSize = kSlotCount * sizeof(HMENU);

    CallersRecords(std::uint8_t* first, int count) {
        ByteReader reader(ViewBytes(first, kMaxSize));
        for (int i = 0; i < count; ++i) {
            // Inside a unit table each record stands behind its size.
            const auto word = [&](int index) { return LoadAs<TypeCode>(&reader.Rest()[index * sizeof(TypeCode)]); };
            if (i > 0 && word(0) != LoadAs<TypeCode>(first) && word(1) == LoadAs<TypeCode>(first))
                reader.Read<std::uint32_t>();
            ReadUnitHead(reader);
            items.push_back(ReadMenuItem(reader));
            slots.push_back(first + reader.Position());
            reader.Take(kSlotsSize);
        }
    }

    void FillSlots(const MenuBuilder& builder, bool isBar) const {
        for (std::size_t i = 0, branch = 0; i < builder.ItemsUsed(); ++i) {
            const bool isFree = !isBar && i == 0;
            const bool isInFreePopup = !isBar && !isFree && (branch == 0 || !builder.IsUnder(i, branch));
            if (isInFreePopup) branch = i, StoreAs(slots[i] + sizeof(HMENU), HMENU{});
            if (isInFreePopup && !builder.IsUnder(i + 1, i)) continue;
            StoreAs(slots[i] + (isFree ? sizeof(HMENU) : 0), builder.PopupOf(i));
        }
    }

    std::vector<MenuItem> items;
    std::vector<std::uint8_t*> slots;  // the first holds a popup that hangs in another menu, the second a free one
};

}  // namespace

MenuBar BuildMenuBar(CUnitTable& units) {
    const std::span<UnitRecord> run = units.GetMenuItemRun();
    return run.empty() ? MenuBar() : MenuBuilder(ItemsOf(run), kFirstMenuCommand).Bar();
}

Menu BuildPopupMenu(CUnitTable& units, Id item) {
    const std::span<UnitRecord> run = units.GetMenuItemRun();
    const std::size_t position = std::ranges::find(run, item, &UnitRecord::id) - run.begin();
    MenuBuilder builder(ItemsOf(run.subspan(position)), kFirstMenuCommand + position);
    return builder.IsUnder(1, 0) ? builder.BuildMenuItems() : Menu();
}

HMENU CORL_CALL CreateSpecMenu(std::uint8_t* records, int count, int firstId, int flags, HACCEL* accelerators) {
    if (accelerators) *accelerators = nullptr;
    return Guarded<HMENU>(nullptr, [&]() -> HMENU {
        const bool isBar = firstId == -1;
        const CallersRecords callers(records, count);
        if (!isBar && callers.items.empty()) return nullptr;
        MenuBuilder builder(callers.items, isBar ? kFirstMenuCommand : firstId, flags == 1);
        MenuBar built = isBar ? builder.Bar() : MenuBar{builder.BuildMenuItems(), {}};
        if (flags == 0) callers.FillSlots(builder, isBar);
        if (accelerators) *accelerators = built.accelerators.Release();
        return built.menu.Release();
    });
}

const char* const* GetAllQuickKeyStr() { return kQuickKeys.QuickKeyNames.data(); }

}  // namespace corl
