// 数据源: owns a table's document, and shows the bar of buttons that move through its records.
#pragma once

#include "frame/unit.h"
#include "tabledata/model/data_source.h"

namespace corl {

inline constexpr int kDataSrcTypeIndex = 41;

inline constexpr UINT kMessageGetColumnCount = 0x8071;
// wParam: the column; lParam: room for kLongestColumnName bytes and a NUL.
inline constexpr UINT kMessageGetColumnName = 0x8072;
inline constexpr std::size_t kLongestColumnName = 32;

struct CDataSrcProperties : CUnitProperties {
    void Serialize(Archive& archive) override;

    std::string provider;
    int readOnly = FALSE;
    int allowAppend = TRUE;
    int allowDelete = TRUE;
};

class CDataSrcUnit : public UnitWith<CDataSrcProperties> {
public:
    const std::shared_ptr<CDataSource>& Source() const { return source_; }

    // The effects of the properties.
    void AttachProvider();
    void ApplyPermissions();

private:
    // Also the buttons' control IDs.
    enum Action { kFirst = 1, kPrevious, kNext, kLast, kAppend, kDelete };

    struct Button {
        Bitmap face;
        Window window;
    };

    bool CreateUnit(const UnitCreation& creation) override;
    LRESULT OnMessage(const Message& message) override;

    bool IsAllowed(int action) const;
    void ShowButton(int action);
    void Perform(int action);
    void MoveTo(std::int64_t row);
    void AppendRecord();
    void DeleteRecord();
    void AnnounceToNeighbours();
    void CopyColumnName(int col, char* buffer) const;

    std::shared_ptr<CDataSource> source_ = std::make_shared<CDataSource>();
    std::array<Button, kDelete> buttons_;
};

// The source of the window's first unit with that name, if that is a data source; `window` receives its window.
CDataSource* FindDataSourceByName(Id windowId, std::string_view name, HWND* window = nullptr);

// Calls visit for each data-source unit of the window that still exists when its turn comes.
void ForEachDataSource(Id windowId, const std::function<void(CDataSrcUnit&)>& visit);

// True when a bind message concerns a unit that names this data source.
bool IsBindingFor(const Message& message, const std::string& sourceName);

// A method of 数据源 takes its unit's document, or is a member of it.
template <>
struct Parameter<CDataSource> {
    struct Held : std::shared_ptr<CDataSource> {
        operator CDataSource&() const { return **this; }
    };

    static constexpr ValueShape kShape{.role = ValueShape::Object};
    static Held Fetch(const Call& call, int index) {
        return {Parameter<CDataSrcUnit>::Fetch(call, index).unit.Source()};
    }
};

}  // namespace corl
