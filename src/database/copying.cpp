#include "database/copying.h"

#include <algorithm>
#include <cmath>

namespace corl {
namespace {

DbTableWriter CreateTableLike(const CDbTable& source, const DbCopyRequest& request) {
    std::vector<DbFieldDef> definitions;
    for (const int number : request.fields) {
        const DbFieldDesc& field = source.Fields()[number];
        definitions.push_back({std::string(field.Name()), field.type, field.textLength});
    }
    return {source.Storage(), request.path, DbTableLayout::Of(definitions)};
}

void CopyRecord(CDbTable& source, const DbCopyRequest& request, ByteView record, DbTableWriter& writer) {
    const std::span<std::uint8_t> copy = writer.AddRecord(IsMarkedDeleted(record));
    Bytes buffer;
    for (std::size_t i = 0; i < request.fields.size(); ++i) {
        const DbFieldDesc& field = writer.Layout().fields[i];
        const ByteView value = source.StoredValue(request.fields[i], record, buffer);
        if (field.IsChained()) {
            StoreAs(&copy[field.offset], writer.Aux().Write(value, 0));
        } else {
            std::copy(value.begin(), value.end(), &copy[field.offset]);
        }
    }
}

// The numbers of the records that meet a condition, with the keys by which they are sorted.
class SortedRecords {
public:
    struct KeyPart {
        DbFieldType type;
        int size;
        bool isAscending;
    };
    using AppendKey = std::function<void(ByteView record, Bytes& keys)>;

    SortedRecords(CDbTable& table, const DbCondition& condition, std::vector<KeyPart> parts, const AppendKey& appendKey)
        : parts_(std::move(parts)) {
        DbCheck(table.Scan(condition, [&](ByteView record) {
            entries_.push_back({table.CurrentRecord(), keys_.size()});
            appendKey(record, keys_);
        }));
        std::stable_sort(entries_.begin(), entries_.end(), [&](Entry a, Entry b) { return Compare(a, b) < 0; });
    }

    static SortedRecords ByFields(CDbTable& table, const DbCondition& condition, std::span<const DbSortField> order) {
        std::vector<KeyPart> parts;
        for (const auto [number, isAscending] : order) {
            parts.push_back({table.Fields()[number].type, table.Fields()[number].GetSize(), isAscending});
        }
        return {table, condition, parts, [&](ByteView record, Bytes& keys) {
                    for (const DbSortField& by : order) AppendBytes(keys, table.Fields()[by.field].In(record));
                }};
    }

    int Count() const { return entries_.size(); }
    int Record(int position) const { return entries_[position].record; }
    bool HaveEqualKeys(int a, int b) const { return Compare(entries_[a], entries_[b]) == 0; }

private:
    struct Entry {
        int record;
        std::size_t keyAt;
    };

    int Compare(Entry a, Entry b) const {
        for (const KeyPart& part : parts_) {
            const int order = CompareFieldValues(part.type, part.size, &keys_[a.keyAt], &keys_[b.keyAt]);
            if (order != 0) return part.isAscending ? order : -order;
            a.keyAt += part.size, b.keyAt += part.size;
        }
        return 0;
    }

    std::vector<KeyPart> parts_;
    std::vector<Entry> entries_;
    Bytes keys_;
};

// The mean of a known number of values, which no sum of them can overflow.
class Mean {
public:
    explicit Mean(int count) : count_(count) {}

    void Add(DbFieldType type, const std::uint8_t* value) {
        if (type == DbFieldType::Float || type == DbFieldType::Double) {
            const double real = type == DbFieldType::Float ? LoadAs<float>(value) : LoadAs<double>(value);
            sum_ += real, shares_ += real / count_;
        } else {
            const std::int64_t whole = NumberAsLong(DbFieldTypeToDataType(type), value);
            quotients_ += whole / count_, remainders_ += whole % count_;
        }
    }

    // An integer's mean is rounded toward zero.
    void Store(DbFieldType type, std::uint8_t* into) const {
        if (type == DbFieldType::Float || type == DbFieldType::Double) {
            const double mean = std::isfinite(sum_) ? sum_ / count_ : shares_;
            return ConvertNumber(kDoubleType, DbFieldTypeToDataType(type), &mean, into);
        }
        std::int64_t mean = quotients_ + remainders_ / count_;
        const std::int64_t rest = remainders_ % count_;
        mean += (mean < 0 && rest > 0) - (mean > 0 && rest < 0);
        ConvertNumber(kLongType, DbFieldTypeToDataType(type), &mean, into);
    }

private:
    int count_;
    double sum_ = 0, shares_ = 0;
    std::int64_t quotients_ = 0, remainders_ = 0;
};

// Integers wrap.
void AddTo(DbFieldType type, std::uint8_t* sum, const std::uint8_t* value) {
    if (type == DbFieldType::Float) return StoreAs(sum, LoadAs<float>(sum) + LoadAs<float>(value));
    if (type == DbFieldType::Double) return StoreAs(sum, LoadAs<double>(sum) + LoadAs<double>(value));
    const TypeCode dataType = DbFieldTypeToDataType(type);
    const std::uint64_t whole = static_cast<std::uint64_t>(NumberAsLong(dataType, sum)) + NumberAsLong(dataType, value);
    ConvertNumber(kLongType, dataType, &whole, sum);
}

// One field of the record that stands for a group.
class FieldTotal {
public:
    FieldTotal(const DbFieldDesc& source, std::uint8_t* total, std::optional<DbTotalMethod> method, int groupSize)
        : source_(source), total_(total), method_(method), mean_(groupSize) {}

    void Add(ByteView record, bool isFirst) {
        const ByteView value = source_.In(record);
        if (method_ == DbTotalMethod::Average) {
            mean_.Add(source_.type, value.data());
            mean_.Store(source_.type, total_);
        } else if (isFirst || Outdoes(value)) {
            std::copy(value.begin(), value.end(), total_);
        } else if (method_ == DbTotalMethod::Sum) {
            AddTo(source_.type, total_, value.data());
        }
    }

private:
    bool Outdoes(ByteView value) const {
        if (method_ != DbTotalMethod::Largest && method_ != DbTotalMethod::Smallest) return false;
        const int order = CompareFieldValues(source_.type, value.size(), value.data(), total_);
        return method_ == DbTotalMethod::Largest ? order > 0 : order < 0;
    }

    const DbFieldDesc& source_;
    std::uint8_t* total_;
    std::optional<DbTotalMethod> method_;  // none keeps the first value
    Mean mean_;
};

bool CanCombine(DbFieldType type, DbTotalMethod method) {
    return IsNumericFieldType(type) || (type == DbFieldType::DateTime && method >= DbTotalMethod::Largest);
}

template <class Fill>
int WriteTable(CDbTable& source, const DbCopyRequest& request, Fill fill) {
    return DbAttempt(kDbUnknown, [&] {
        DbTableWriter writer = CreateTableLike(source, request);
        const CDbTable::Update update(source);
        fill(writer);
        writer.Finish();
    });
}

void CopyInOrder(CDbTable& source, const DbCopyRequest& request, const SortedRecords& sorted, DbTableWriter& writer) {
    const DbRecordVisitor copy = [&](ByteView record) { CopyRecord(source, request, record, writer); };
    for (int position = 0; position < sorted.Count(); ++position)
        DbCheck(source.VisitRecord(sorted.Record(position), copy));
}

}  // namespace

int CopyStructure(CDbTable& source, const DbCopyRequest& request) {
    return DbAttempt(kDbUnknown, [&] { CreateTableLike(source, request).Finish(); });
}

int CopyRecords(CDbTable& source, const DbCopyRequest& request) {
    return WriteTable(source, request, [&](DbTableWriter& writer) {
        DbCheck(source.Scan(request.condition, [&](ByteView record) { CopyRecord(source, request, record, writer); }));
    });
}

int SortByFields(CDbTable& source, const DbCopyRequest& request, std::span<const DbSortField> order) {
    return WriteTable(source, request, [&](DbTableWriter& writer) {
        CopyInOrder(source, request, SortedRecords::ByFields(source, request.condition, order), writer);
    });
}

int SortByValue(CDbTable& source, const DbCopyRequest& request, const std::function<double()>& value,
                bool isAscending) {
    return WriteTable(source, request, [&](DbTableWriter& writer) {
        const SortedRecords sorted(source, request.condition, {{DbFieldType::Double, sizeof(double), isAscending}},
                                   [&](ByteView, Bytes& keys) { AppendAs(keys, value()); });
        CopyInOrder(source, request, sorted, writer);
    });
}

int TotalGroups(CDbTable& source, const DbCopyRequest& request, std::span<const DbSortField> groupFields,
                DbTotalMethod method) {
    const auto startGroup = [&](DbTableWriter& writer, int groupSize) {
        const std::span<std::uint8_t> record = writer.AddRecord(false);
        std::vector<FieldTotal> totals;
        for (std::size_t i = 0; i < request.fields.size(); ++i) {
            const DbFieldDesc& field = source.Fields()[request.fields[i]];
            if (field.IsChained()) continue;
            const auto isThisField = [&](const DbSortField& by) { return by.field == request.fields[i]; };
            const bool isCombined =
                CanCombine(field.type, method) && std::none_of(groupFields.begin(), groupFields.end(), isThisField);
            totals.emplace_back(field, &record[writer.Layout().fields[i].offset],
                                isCombined ? std::optional(method) : std::nullopt, groupSize);
        }
        return totals;
    };
    return WriteTable(source, request, [&](DbTableWriter& writer) {
        const SortedRecords sorted = SortedRecords::ByFields(source, request.condition, groupFields);
        for (int first = 0, end = 0; first < sorted.Count(); first = end) {
            while (end < sorted.Count() && sorted.HaveEqualKeys(first, end)) ++end;
            std::vector<FieldTotal> totals = startGroup(writer, end - first);
            for (int position = first; position < end; ++position) {
                DbCheck(source.VisitRecord(sorted.Record(position), [&](ByteView record) {
                    for (FieldTotal& total : totals) total.Add(record, position == first);
                }));
            }
        }
    });
}

}  // namespace corl
