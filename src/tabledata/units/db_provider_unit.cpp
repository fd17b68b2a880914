// 数据库提供者: a table file of the database engine.
#include "frame/unit_type.h"
#include "tabledata/model/db_provider.h"
#include "tabledata/units/provider_unit.h"

namespace corl {
namespace {

struct CDBProviderProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        // The order here is the stored order, mode first, and differs from the order of the
        // declarations. Changing it would misread data already saved as version 1.
        archive(byteSetMode, fileName);
    }

    std::string fileName;
    ByteSetMode byteSetMode = ByteSetMode::Hidden;
};

class CDBProviderUnit : public ProviderUnitWith<CDBProviderProperties, CDbTableProvider> {
public:
    // Setting either property leads here, so a change of the mode opens the file again. At
    // creation only the file name property does so, which opens the file once with both properties
    // loaded. The data sources are told last, so that they read the table that has just been
    // opened.
    void Open() {
        table->Open(props.fileName, props.byteSetMode, GetDefaultCellUnit().width);
        ResetDataSources();
    }
};

const UnitType kDBProvider{
    Of<CDBProviderUnit>,
    {43, "数据库提供者", "DBProvider", "把一个数据库当作表格：记录是行，字段是列。不保存格式。", kProviderTypeState,
     1146},
    {
        Property{"数据库文件名",
                 "dbfile",
                 "要打开的数据库文件。",
                 {kind::FileName, {"请输入数据库文件的名称：", "数据库文件 (*.HDB)|*.HDB", "HDB"}},
                 &CDBProviderProperties::fileName}
            .Then(&CDBProviderUnit::Open)
            .AlsoAtCreation(),
        Property{"字节集字段处理", "BinMode", "字节集型字段是否成为列，以及其中的数据算作什么。",
                 kind::OneOf({"跳过", "视为图片数据", "视为字节集数据"}), &CDBProviderProperties::byteSetMode}
            .Then(&CDBProviderUnit::Open),
    }};

}  // namespace
}  // namespace corl
