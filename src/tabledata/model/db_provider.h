#pragma once

#include "database/table.h"
#include "tabledata/model/record_provider.h"

namespace corl {

// What becomes of a table's byte-set fields.
enum class ByteSetMode { Hidden, AsPictures, AsByteSets };

// Shows a table file of the database engine: records in file order, fields as columns. It keeps no index current.
class CDbTableProvider : public RecordProvider {
public:
    using RecordProvider::RecordProvider;

    // A column's width is a multiple of characterWidth. A failure leaves the provider empty.
    bool Open(const std::string& path, ByteSetMode mode, int characterWidth);
    void Close() override;

    int GetRowCount() override { return table_.GetRecordCount(); }
    std::string GetColumnName(int col) override { return std::string(FieldOf(col).Name()); }

    std::optional<CTableCell> GetCell(int row, int col, bool withData) override;
    bool SetText(int row, int col, std::string_view text) override;
    bool SetData(int row, int col, ByteView bytes) override;

    // Packs the file at once.
    bool RemoveRows(int at, int count) override { return table_.Pack(at, count) == kDbOk; }

private:
    bool RemoveAllRecords() override { return table_.Zap() == kDbOk; }
    bool AppendBlankRecord() override { return table_.AppendBlank() == kDbOk; }

    const DbFieldDesc& FieldOf(int col) const { return table_.Fields()[columnFields_[col]]; }
    bool Write(int row, int col, ByteView value);

    CDbTable table_;
    ByteSetMode mode_ = ByteSetMode::Hidden;
    std::vector<int> columnFields_;
};

}  // namespace corl
