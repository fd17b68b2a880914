#pragma once

#include "tabledata/external/bridge.h"
#include "tabledata/model/record_provider.h"

namespace corl {

// Shows a table or a query of an external database, through an updatable recordset. All its cells are texts.
class CODBCTableProvider : public RecordProvider {
public:
    using RecordProvider::RecordProvider;

    // The source is a table's name or a select statement. A column's width is a multiple of characterWidth.
    // A failure leaves the provider empty.
    bool Open(const std::string& connectText, const std::string& source, int characterWidth);
    void Close() override;

    int GetRowCount() override;
    std::string GetColumnName(int col) override;

    std::optional<CTableCell> GetCell(int row, int col, bool withData) override;
    bool SetCell(int row, int col, const CTableCell& cell) override;
    bool SetText(int row, int col, std::string_view text) override;
    bool SetData(int, int, ByteView) override { return false; }

    bool RemoveRows(int at, int count) override;

private:
    bool RemoveAllRecords() override { return database_.Try("BDZap", recordset_); }
    bool AppendBlankRecord() override { return database_.Try("BDAppendBlank", recordset_); }

    bool OpenRecordset(const std::string& source);
    bool MeasureColumns(int characterWidth);
    std::optional<ValueType> ValueTypeOf(int col) const;

    ExternalConnection database_;  // open only together with the recordset
    RecordsetHandle recordset_ = 0;
};

}  // namespace corl
