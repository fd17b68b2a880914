// New tables made from the records of an open one. The source keeps its current record; the new table is not opened.
// Each answers 0 or a DbError. After a failure the new table, if it was created, counts no record.
#pragma once

#include "database/table.h"

namespace corl {

struct DbCopyRequest {
    std::string path;
    std::vector<int> fields;     // of the source, each once
    DbCondition condition = {};  // empty for all records
};

struct DbSortField {
    int field;  // neither a memo nor a byte set
    bool isAscending = true;
};

enum class DbTotalMethod { Average = 1, Sum, Largest, Smallest };

int CopyStructure(CDbTable& source, const DbCopyRequest& request);
int CopyRecords(CDbTable& source, const DbCopyRequest& request);

// Equal records keep their order.
int SortByFields(CDbTable& source, const DbCopyRequest& request, std::span<const DbSortField> order);
int SortByValue(CDbTable& source, const DbCopyRequest& request, const std::function<double()>& value, bool isAscending);

// One record for each group of records that agree in the given fields. Numbers are combined by the method, dates only
// by Largest and Smallest; memos and byte sets stay empty; all else is taken from the group's first record.
int TotalGroups(CDbTable& source, const DbCopyRequest& request, std::span<const DbSortField> groupFields,
                DbTotalMethod method);

}  // namespace corl
