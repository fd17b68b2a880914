#pragma once

#include "tabledata/model/provider.h"

namespace corl {

// What the providers over databases share: a record is a row, the columns are given, rows can only be appended, and
// neither formatting nor row heights are kept. Such a provider calls ResetColumns when it has opened its table.
class RecordProvider : public CTableProvider {
public:
    using CTableProvider::CTableProvider;

    // Refused unless the table has just these columns.
    bool SetSize(int rows, int cols) override;
    bool InsertRows(int at, int count) override;
    // Takes the content only.
    bool SetCell(int row, int col, const CTableCell& cell) override;

protected:
    // The width of a column for a number of half-width characters, each `unit` wide.
    static int WidthFor(int characters, int unit);

    // Both answer false while no table is open.
    virtual bool RemoveAllRecords() = 0;
    virtual bool AppendBlankRecord() = 0;

private:
    bool AppendBlankRecords(int count);
};

}  // namespace corl
