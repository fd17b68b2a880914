#include "runtime/image/type_system.h"

#include <algorithm>
#include <new>

#include "frame/gbk.h"
#include "frame/var_blob.h"
#include "platform/scope.h"
#include "runtime/image/failure.h"
#include "runtime/image/image.h"

namespace corl {
namespace {

// Bounds the recursion of everything that walks a value, and so also stops a type that contains itself.
constexpr int kMaxTypeDepth = 256;

std::optional<Value> DefaultOf(const MemberDesc& member) {
    if (!(member.flags & kMemberHasDefault) || !ReadArrayDescAt(member.dimensions).empty()) return std::nullopt;
    if (member.type == kTextType) return Value::Text(TextOrEmpty(reinterpret_cast<const char*>(member.defaultValue)));
    if (member.type == kLogicalType) return Value::Logical(member.defaultValue != 0);
    if (!IsNumericType(member.type)) return std::nullopt;
    return ConvertValueForContainer(member.type, false, Value::Int(member.defaultValue));
}

// A variable declared as a reference has {0, the type that it may refer to} in place of dimensions.
Value UnboundReference(const Dimensions& dimensions) {
    Value reference = Value::Reference({});
    reference.OwnBody().referredType = dimensions.size() == 2 && dimensions[0] == 0 ? dimensions[1] : kNoType;
    return reference;
}

}  // namespace

bool TypeSystem::IsUnitType(TypeCode type) const {
    return type == kMenuType || image_.StateOf(type) & (kTypeUnit | kTypeReportUnit);
}

bool TypeSystem::IsRecordType(TypeCode type) const {
    return IdRefKind(type) == ProgramType::Record || (TypeCodeClass(type) == TypeClass::Library && !IsUnitType(type));
}

TypeSystem::RecordLayout TypeSystem::DescribeMembers(TypeCode type) {
    RecordLayout layout;
    if (IdRefKind(type) == ProgramType::Record) {
        const CDataTypeDef* definition = image_.dataTypes.FindObject(type);
        FailUnless(definition, kErrNoSuchUserType);
        layout.members = definition->members;
        return layout;
    }
    const DataTypeDesc* description = image_.GetLibDataType(type);
    FailUnless(description, kErrNoSuchLibraryType);
    for (int i = 0; i < description->memberCount; ++i) {
        const MemberDesc& member = description->members[i];
        layout.members.Append({i + 1u, QualifyTypeCode((type >> 16) - 1, member.type), 0,
                               ReadArrayDescAt(member.dimensions), DefaultOf(member).value_or(Value())});
    }
    if (description->memberCount < 1) layout.members.Append({0, kByteType});  // such a value takes one byte
    return layout;
}

TypeSystem::RecordLayout& TypeSystem::LayoutOf(TypeCode type) {
    if (const auto found = layouts_.find(type); found != layouts_.end()) return found->second;
    const ScopedValue nested(nesting_, nesting_ + 1);
    FailUnless(nesting_ <= kMaxTypeDepth, kErrUndefined);

    RecordLayout layout = DescribeMembers(type);
    layout.initial = Value::WithBody(type, Form::Record);
    for (const VariableRecord& member : layout.members) {
        layout.initial.OwnBody().parts.push_back(
            member.value.IsNone() ? MakeInitialValue(member.type, member.dimensions) : member.value);
        const std::int64_t count = member.dimensions.empty() ? 1 : ArrayDescElementCount(member.dimensions);
        const RecordLayout* inner = count > 0 && IsRecordType(member.type) ? &LayoutOf(member.type) : nullptr;
        layout.depth = std::max(layout.depth, inner ? inner->depth + 1 : 1);
        layout.weight += count * (inner ? inner->weight : 1);
        FailUnless(layout.depth <= kMaxTypeDepth, kErrUndefined);
        FailUnless(layout.weight <= kMaxSize, kErrInitialisationFailed);
    }
    return layouts_.emplace(type, std::move(layout)).first->second;
}

Value TypeSystem::MakeArray(TypeCode type, const Dimensions& dimensions) try {
    const std::int64_t count = ArrayDescElementCount(dimensions);
    FailUnless(count * std::max(TypeDataSize(type), 1) <= kMaxSize, kErrInitialisationFailed);
    Value array = Value::EmptyArray(type);
    ValueBody& body = array.OwnBody();
    body.dimensions = dimensions;
    if (array.form == Form::Array) {
        body.bytes.resize(count * TypeDataSize(type));
    } else if (count > 0) {
        const std::int64_t weight = IsRecordType(type) ? LayoutOf(type).weight : 1;
        FailUnless(count * weight <= kMaxSize && std::cmp_less_equal(count, body.parts.max_size()),
                   kErrInitialisationFailed);
        body.parts.AssignInitial(count, MakeInitialValue(type));
    }
    return array;
} catch (const std::bad_alloc&) {
    Fail(kErrInitialisationFailed);
}

Value TypeSystem::MakeInitialValue(TypeCode type, const Dimensions& dimensions) {
    if (type == kReferenceType) return UnboundReference(dimensions);
    if (!dimensions.empty()) return MakeArray(type, dimensions);
    if (type == kTextType) return Value::Text("");
    if (type == kByteSetType) return Value::Block(type, {});
    return IsRecordType(type) ? LayoutOf(type).initial : Value::Scalar(type, {});
}

Value TypeSystem::MakeInitialValue(const VariableRecord& variable) {
    Value value = MakeInitialValue(variable.type, variable.dimensions);
    value.attributes = variable.attributes;
    return value;
}

Value TypeSystem::ReadArray(ByteReader& reader, TypeCode type, const Dimensions& dimensions) {
    const std::int64_t count = ArrayDescElementCount(dimensions);
    Value array = Value::EmptyArray(type);
    ValueBody& body = array.OwnBody();
    body.dimensions = dimensions;
    if (array.form == Form::Array) {
        body.bytes = ToBytes(reader.Take(count * TypeDataSize(type)));
        return array;
    }
    const ByteView list = reader.Take(VarBlobTotalSize(reader.Rest()));
    RequireIntact(VarBlobGetCount(list) == count);
    body.parts.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        ByteReader element(VarBlobElementAt(list, i));
        body.parts.push_back(element.AtEnd() ? MakeInitialValue(type) : ReadStoredForm(element, type));
    }
    return array;
}

Value TypeSystem::ReadStoredForm(ByteReader& reader, TypeCode type, const Dimensions& dimensions) {
    if (!dimensions.empty()) return ReadArray(reader, type, dimensions);
    if (type == kTextType) return Value::Text(reader.TakeText());
    if (type == kByteSetType) return Value::Block(type, reader.TakeBlock());
    if (!IsRecordType(type))
        return Value::Scalar(type, reader.Take(IsUnitType(type) ? sizeof(UnitRef) : TypeDataSize(type)));

    Value record = Value::WithBody(type, Form::Record);
    for (const VariableRecord& member : LayoutOf(type).members) {
        record.OwnBody().parts.push_back(ReadStoredForm(reader, member.type, member.dimensions));
    }
    return record;
}

Value TypeSystem::ParseValueBlob(ByteView blob) {
    ByteReader reader(blob);
    const VariableRecord head = ReadVariableHead(reader);
    if (head.type == kNoType) return {};
    if (head.type == kExpressionType) return Value::Block(head.type, reader.Rest());
    if (head.type == kReferenceType) {
        const ByteView designation = ResolvedDesignationAt(reader.Rest().data(), reader.Remaining());
        FailUnless(!designation.empty(), kErrBadDesignation);
        return Value::Reference(designation);
    }
    return reader.AtEnd() ? MakeInitialValue(head.type, head.dimensions)
                          : ReadStoredForm(reader, head.type, head.dimensions);
}

Value TypeSystem::FromRecord(const ValueRecord& record) {
    const ByteView data = ViewBytes(record.data, record.size);
    if (record.isArray) {
        const int count = ElementCountOf(record.type, data);
        RequireIntact(count >= 0);
        ByteReader reader(data);
        return count == 0 ? Value::EmptyArray(record.type) : ReadArray(reader, record.type, Dimensions(1, count));
    }
    if (const int size = TypeDataSize(record.type))
        return Value::Scalar(record.type, data.first(std::min<int>(size, data.size())));
    if (record.type == kTextType) return Value::Text(TextUpToNul(data));
    if (record.type == kByteSetType || record.type == kExpressionType) return Value::Block(record.type, data);
    ByteReader reader(data);
    return data.empty() ? MakeInitialValue(record.type) : ReadStoredForm(reader, record.type);
}

int ElementCountOf(TypeCode type, ByteView data) {
    if (IsReferenceType(type)) return VarBlobGetCount(data);
    return TypeDataSize(type) > 0 ? static_cast<int>(data.size()) / TypeDataSize(type) : -1;
}

}  // namespace corl
