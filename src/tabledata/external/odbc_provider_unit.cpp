// 外部数据提供者: a table or a query of an external database.
#include "frame/unit_type.h"
#include "tabledata/external/odbc_provider.h"
#include "tabledata/units/provider_unit.h"

namespace corl {
namespace {

// The development environment sends these to help with the two properties. wParam: a text buffer; lParam: its size.
constexpr UINT kMessageChooseConnection = 0x8073, kMessageListTables = 0x8074;

struct CODBCProviderProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(connectText, source);
    }

    std::string connectText, source;
};

void ChooseConnection(char* buffer, int size) {
    std::fill_n(buffer, size, '\0');
    ExternalConnection connection;
    connection.Open(nullptr, /*readOnly=*/false);
    connection.ConnectText().copy(buffer, size - 1);
}

class CODBCProviderUnit : public ProviderUnitWith<CODBCProviderProperties, CODBCTableProvider> {
public:
    void Open() {
        table->Open(props.connectText, props.source, GetDefaultCellUnit().width);
        ResetDataSources();
    }

private:
    void ListTables(char* buffer, int size) const {
        buffer[0] = '\0';
        if (!props.connectText.empty()) TellBridge("GetTabList", props.connectText.c_str(), buffer, size);
    }

    LRESULT OnMessage(const Message& message) override {
        if (message.id != kMessageChooseConnection && message.id != kMessageListTables) {
            return CProviderUnit::OnMessage(message);
        }
        char* const buffer = reinterpret_cast<char*>(message.wParam);
        const int size = message.lParam;
        if (!buffer || size < 1) return 0;
        message.id == kMessageChooseConnection ? ChooseConnection(buffer, size) : ListTables(buffer, size);
        return 0;
    }
};

const UnitType kODBCProvider{
    Of<CODBCProviderUnit>,
    {46, "外部数据提供者", "ODBCProvider", "把外部数据库的一个表或查询结果当作表格。需要有 qrybridge.run 模块。",
     kProviderTypeState, 1147},
    {
        Property{"连接文本", "connect", "ODBC 数据源的连接文本，下一次设置“查询SQL”时生效。", kind::ConnectText,
                 &CODBCProviderProperties::connectText},
        Property{"查询SQL", "sql", "表的名称，或者一条 select 语句。设置它会重新打开数据库。", kind::SqlText,
                 &CODBCProviderProperties::source}
            .Then(&CODBCProviderUnit::Open)
            .AlsoAtCreation(),
    }};

}  // namespace
}  // namespace corl
