// What the types of a program and of its libraries are made of: initial values, members, and reading stored forms.
#pragma once

#include "corl/services.h"
#include "runtime/image/tables.h"

namespace corl {

class CProgramImage;

// Failures are thrown as RunFailure; bytes that are no value of their type as DamagedData.
class TypeSystem {
public:
    struct RecordLayout {
        CVariableTable members;  // a library type's have their number, counted from 1, as their ID
        Value initial;
        int depth = 0;
        std::int64_t weight = 1;  // how many values one record holds, however deep
    };

    explicit TypeSystem(CProgramImage& image) : image_(image) {}

    // True for the library types whose value is a UnitRef.
    bool IsUnitType(TypeCode type) const;
    // Of a user data type or a library's record type.
    RecordLayout& LayoutOf(TypeCode type);

    Value MakeInitialValue(TypeCode type, const Dimensions& dimensions = {});
    Value MakeInitialValue(const VariableRecord& variable);

    // Reads one value in stored form and steps over it.
    Value ReadStoredForm(ByteReader& reader, TypeCode type, const Dimensions& dimensions = {});
    // A typed value with its head. One without data is its type's initial value.
    Value ParseValueBlob(ByteView blob);
    // A value as a command hands it over.
    Value FromRecord(const ValueRecord& record);

private:
    bool IsRecordType(TypeCode type) const;
    RecordLayout DescribeMembers(TypeCode type);
    Value MakeArray(TypeCode type, const Dimensions& dimensions);
    Value ReadArray(ByteReader& reader, TypeCode type, const Dimensions& dimensions);

    CProgramImage& image_;
    std::unordered_map<TypeCode, RecordLayout> layouts_;
    int nesting_ = 0;
};

// The number of elements in an array's data; -1 when the type has no size to count by.
int ElementCountOf(TypeCode type, ByteView data);

}  // namespace corl
