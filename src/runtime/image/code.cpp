#include "runtime/image/code.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <ranges>
#include <type_traits>

#include "frame/gbk.h"
#include "platform/ole_date.h"

namespace corl {
namespace {

// How the interpreter performs a call of the core library with the usual number of arguments and no object.
Operand::Kind InlineKind(BuiltIn builtIn, std::size_t arguments) {
    if (builtIn >= BuiltIn::Multiply && builtIn <= BuiltIn::Subtract && arguments >= 2) return Operand::Arithmetic;
    if (builtIn >= BuiltIn::Equal && builtIn <= BuiltIn::GreaterOrEqual && arguments == 2) return Operand::Comparison;
    if ((builtIn == BuiltIn::And || builtIn == BuiltIn::Or) && arguments >= 2) return Operand::Logic;
    return builtIn == BuiltIn::Not && arguments == 1 ? Operand::Not : Operand::Command;
}

class OperandDecoder {
public:
    // Without a subroutine it decodes a constant, which then finds locals and other constants when it is evaluated.
    OperandDecoder(CProgramImage& image, const CSubDef* sub, ByteReader& reader, StackGuard stack,
                   std::deque<MemberPath>* memberPaths = nullptr,
                   std::deque<std::vector<CommandPlan::NumberOption>>* numberOptions = nullptr,
                   std::deque<FlatNumbers::DeeperIndexes>* deeperIndexes = nullptr,
                   std::deque<Value>* choiceTables = nullptr)
        : image_(image),
          sub_(sub),
          reader_(reader),
          stack_(stack),
          memberPaths_(memberPaths),
          numberOptions_(numberOptions),
          deeperIndexes_(deeperIndexes),
          choiceTables_(choiceTables) {}

    Operand ReadOperand() {
        stack_.Check();
        switch (reader_.Read<std::uint8_t>()) {
        case kTagOmitted: return {};
        case kTagNumber: return Number(reader_.Read<double>());
        case kTagLogical: return LiteralOperand(Value::Of(kLogicalType, reader_.Read<std::int16_t>()));
        case kTagDateTime: return LiteralOperand(Value::Of(kDateTimeType, MakeDateTime(reader_.Read<double>())));
        case kTagText: return LiteralOperand(Value::Text(TextUpToNul(reader_.TakeBlock())));
        case kTagConstant: return Constant(reader_.Read<Id>());
        case kTagLibraryConstant: return LibraryConstant(reader_.Read<std::uint32_t>());
        case kTagContainer: return ReadDesignation().value_or(EmptyDesignation());
        case kTagSubPointer: return LiteralOperand(Value::Of(kSubPointerType, reader_.Read<Id>()));
        case kTagSet: return ReadSet();
        case kTagCall: return ReadCall();
        case kTagEmbedded: return LiteralOperand(image_.types.ParseValueBlob(reader_.TakeBlock()));
        default: throw DamagedData();
        }
    }

    Operand ReadCall() {
        const ByteView record = reader_.Rest();
        Operand call;
        call.id = reader_.Read<Id>();
        call.library = reader_.Read<std::uint16_t>();
        reader_.Read<std::uint16_t>();  // this word and the two blocks are the development environment's
        reader_.TakeBlock();
        reader_.TakeBlock();
        if (std::optional<Operand> object = ReadDesignation()) call.object.push_back(std::move(*object));
        call.head = record.first(record.size() - reader_.Remaining());
        ReadOperandsUntil(kEndOfArguments, call.operands);
        Link(call);
        return call;
    }

    // Lays out flat a statement on numbers, when what it works on are ints or doubles by their declared types, or a
    // comparison or copy of texts that lie where they can be read.
    void LayOutFlat(Statement& statement) {
        FlatNumbers& flat = statement.flat;
        std::vector<Operand>& arguments = statement.call.operands;
        calculatedIndexes_.clear();
        for (const Operand& each : arguments) GatherCalculatedIndexes(each);
        const bool hasVariable = statement.hasLoopVariable || statement.hasLoopPlace;  // of a counting head
        switch (statement.kind) {
        case Statement::Assign:
            if (arguments[1].kind == Operand::SubCall && IsDeclaredNumber(arguments[0])) {
                const bool isLong = DeclaredType(arguments[0], false) == kLongType;
                flat.way = isLong ? FlatNumbers::AssignLongCall : FlatNumbers::AssignCall;
                flat.target = PlaceOf(arguments[0]);
                flat.hasTarget = true;
            } else if (IsCallCombined(arguments[1]) && arguments[0].kind == Operand::Variable &&
                       (IsWholeType(TargetType(arguments[0])) || TargetType(arguments[0]) == kDoubleType ||
                        IsWideType(TargetType(arguments[0])))) {
                flat.way = TargetType(arguments[0]) == kLongType ? FlatNumbers::AssignLongCallCombined
                                                                 : FlatNumbers::AssignCallCombined;
                // Where the target lies, and the operand that is no call where it is a variable.
                flat.target = FlatNumbers::Place::Of(arguments[0].variable, arguments[0].slot);
                for (const Operand& operand : arguments[1].operands) {
                    if (operand.kind == Operand::Variable)
                        flat.terms[0] = FlatNumbers::Place::Of(operand.variable, operand.slot);
                }
            } else if (const TypeCode type = TargetType(arguments[0]);
                       IsWholeType(type) && arguments[1].kind != Operand::Comparison &&
                       (TakeInts(arguments[1], flat, true) ||
                        ((type == kIntType || CopiedType(arguments[0], arguments[1], type) == kFloatType) &&
                         TakeReals(arguments[1], flat, true) &&
                         (!IsWideAlone(arguments[1], type) || CopiedType(arguments[0], arguments[1], type))))) {
                // Doubles are cut to the int.
                flat.way = flat.isReal ? FlatNumbers::AssignWhole : FlatNumbers::Assign;
                flat.target = PlaceOf(arguments[0]);
                flat.hasTarget = true;
                flat.hasNarrow |= type != kIntType;
                if (type != kIntType && IsDeclared(arguments[0], type) && IsDeclared(arguments[1], type))
                    flat.narrowCopy = type;
                if (flat.isReal) flat.narrowCopy = CopiedType(arguments[0], arguments[1], type);
                flat.cutWidth = static_cast<std::uint8_t>(TypeDataSize(type));
                flat.hasMembers |= IsMember(arguments[0]);
            } else if (TargetType(arguments[0]) == kDoubleType && arguments[1].kind != Operand::Comparison) {
                flat.way = TakeReals(arguments[1], flat, true) && !IsWideAlone(arguments[1], kDoubleType)
                               ? FlatNumbers::Assign
                           : IsCalculation(arguments[1]) ? FlatNumbers::AssignDouble
                                                         : FlatNumbers::None;
                if (flat.way == FlatNumbers::Assign)
                    flat.narrowCopy = CopiedType(arguments[0], arguments[1], kDoubleType);
                flat.target = PlaceOf(arguments[0]);
                flat.hasTarget = true;
                flat.hasMembers |= IsMember(arguments[0]);
            } else if (TargetType(arguments[0]) == kLongType && arguments[1].kind != Operand::Comparison &&
                       TakeLongs(arguments[1], flat)) {
                flat.way = FlatNumbers::Assign;
                flat.target = PlaceOf(arguments[0]);
                flat.hasTarget = true;
                flat.hasMembers |= IsMember(arguments[0]);
                flat.isLongCopy = IsDeclared(arguments[0], kLongType) &&
                                  (IsDeclared(arguments[1], kLongType) || IsDeclaredWhole(arguments[1]));
                flat.isWidened = flat.isLongCopy && IsDeclaredWhole(arguments[1]);
            } else if (const TypeCode wide = TargetType(arguments[0]);
                       IsWideType(wide) && arguments[1].kind != Operand::Comparison &&
                       TakeReals(arguments[1], flat, true) && AreCallsOfNumbers(flat) &&
                       (!IsWideAlone(arguments[1], wide) || CopiedType(arguments[0], arguments[1], wide))) {
                // Calculated on doubles, calls of ours among the terms, and converted into the long or float as any
                // number stored there is.
                flat.way = FlatNumbers::Assign;
                flat.target = PlaceOf(arguments[0]);
                flat.hasTarget = true;
                flat.hasMembers |= IsMember(arguments[0]);
                flat.narrowCopy = CopiedType(arguments[0], arguments[1], wide);
                flat.cutWidth = static_cast<std::uint8_t>(TypeDataSize(wide));
            } else if (const TypeCode narrow = TargetType(arguments[0]);
                       (narrow == kIntType || narrow == kFloatType) &&
                       (arguments[1].kind == Operand::Arithmetic || IsBitsCalculated(arguments[1])) &&
                       IsCalculation(arguments[1])) {
                // The double that its steps find, converted into the int or the float as any number stored there is.
                flat.way = FlatNumbers::AssignDouble;
                flat.target = PlaceOf(arguments[0]);
                flat.hasTarget = true;
                flat.hasMembers |= IsMember(arguments[0]);
            } else if (const bool isElement = IsElementOf(arguments[0], kLogicalType);
                       (isElement || TargetType(arguments[0]) == kLogicalType) &&
                       TakeLogicalCopied(arguments[1], flat) &&
                       (!isElement || TakeInt(arguments[0].operands[0], flat, 3))) {
                flat.way = isElement ? FlatNumbers::AssignElement : FlatNumbers::Assign;
                flat.target = PlaceOf(arguments[0]);
                flat.hasTarget = true;
                flat.hasMembers |= IsMember(arguments[0]);
            } else if (TakeTextCopy(arguments[0], arguments[1], flat) ||
                       TakeRecordCopy(arguments[0], arguments[1], flat)) {
                flat.way = FlatNumbers::TextCopy;
                flat.target = PlaceOf(arguments[0]);
                flat.hasTarget = true;
            } else if (const Operand& element = arguments[0]; element.kind == Operand::Element &&
                                                              element.operands.size() <= 2 &&
                                                              arguments[1].kind != Operand::Comparison) {
                const TypeCode type = DeclaredType(element, true);
                // A long takes longs, or else the doubles of terms read by what each is, converted as any number
                // stored there is.
                const bool isLaidOut =
                    (IsWholeType(type) && TakeInts(arguments[1], flat)) ||
                    (type == kDoubleType && TakeReals(arguments[1], flat)) ||
                    (type == kLongType && (TakeLongs(arguments[1], flat) ||
                                           (TakeReals(arguments[1], flat) && (flat.isByKind || !flat.sum.empty()))));
                // An element that the terms read has as many indexes as the target.
                const bool isByTwo = element.operands.size() == 2;
                const bool isAsTerms = flat.elementTerm ? flat.isByTwoIndexes == isByTwo : true;
                if (isLaidOut && isAsTerms && TakeElementIndex(element.operands[0], flat, 3) &&
                    (!isByTwo || TakeInt(element.operands[1], flat, 5))) {
                    flat.isByTwoIndexes = isByTwo;
                    flat.way = FlatNumbers::AssignElement;
                    flat.target = PlaceOf(element);
                    flat.hasTarget = true;
                }
            } else if (const TypeCode deep = DeclaredType(arguments[0], true);
                       (deep == kIntType || deep == kDoubleType) && IsDeepElement(arguments[0]) &&
                       IsDeepNumber(arguments[1], false) && TakeDeepTarget(arguments[0], flat)) {
                // Stored into ints or doubles, which are most of such arrays.
                flat.way = FlatNumbers::AssignDeepElement;
            }
            break;
        case Statement::Branch:
        case Statement::While:
        case Statement::DoEnd:
            if (arguments[0].kind == Operand::Comparison &&
                (TakeInts(arguments[0], flat) || TakeLongs(arguments[0], flat) || TakeReals(arguments[0], flat) ||
                 TakeFloats(arguments[0], flat) || TakeLogicals(arguments[0], flat))) {
                flat.way = FlatNumbers::Condition;
            } else if (TakeTexts(arguments[0], flat)) {
                flat.way = FlatNumbers::TextCondition;
            } else if (arguments[0].kind == Operand::Comparison && TakeComparisonCalled(arguments[0], flat)) {
                flat.way = FlatNumbers::Condition;
            }
            break;
        case Statement::Counter:
            if ((TakeInts(arguments[0], flat) && flat.count == 1 && !flat.elementTerm) ||
                TakeMemberCount(arguments[0], flat)) {
                if (hasVariable && !IsNumberPlace(arguments[1]) &&
                    (flat.isMemberCount || !TakeElementCounted(arguments[1], flat))) {
                    break;
                }
                flat.way = FlatNumbers::Counter;
                flat.hasTarget = hasVariable;
                if (hasVariable && !flat.isElementCounted) {
                    flat.target = PlaceOf(arguments[1]);
                    flat.hasNarrow |= !IsDeclaredInt(arguments[1]);
                    flat.hasMembers |= IsMember(arguments[1]);
                }
            }
            break;
        case Statement::For:
            if ((TakeInts(arguments[0], flat) || TakeConvertedStart(arguments[0], flat)) && !flat.elementTerm &&
                !flat.IsOfThreeRead() && !flat.isByKind && flat.sum.empty() && TakeBound(arguments[1], flat, 3) &&
                TakeBound(arguments[2], flat, 4) &&
                (!hasVariable || IsNumberPlace(arguments[3]) ||
                 (flat.count == 1 && flat.first == BuiltIn::None && TakeElementCounted(arguments[3], flat)))) {
                flat.way = FlatNumbers::For;
                flat.hasTarget = hasVariable;
                if (hasVariable && !flat.isElementCounted) {
                    flat.target = PlaceOf(arguments[3]);
                    flat.hasNarrow |= !IsDeclaredInt(arguments[3]);
                    flat.hasMembers |= IsMember(arguments[3]);
                }
            }
            break;
        case Statement::LoopEnd: flat.way = FlatNumbers::LoopEnd; break;
        default: break;
        }
        if (flat.way == FlatNumbers::None || (flat.hasMembers && flat.elementTerm && !flat.isLogical)) {
            // The steps that may meet a member read no element as a term.
            flat = {};
        } else if (IsOnNumbers(flat) && HasByReference(flat)) {
            // Its steps look through a reference where members may be, which the others then pay nothing for.
            flat.hasMembers = true;
        } else if (!flat.hasMembers && !flat.isLogical && HasArrayParameter(flat)) {
            flat.isArrayReferred = true;
        }
        if (!flat.isByKind) flat.isOfFloats = IsOfFloats(statement);
        // The first term of an assignment that names its target's place is read where the target was found.
        const bool isAssignment = flat.way == FlatNumbers::Assign || flat.way == FlatNumbers::AssignWhole;
        flat.isOntoTarget = flat.hasMembers && isAssignment && !flat.isLogical && flat.sum.empty() &&
                            IsSamePlace(flat.target, flat.terms[0]);
        // A bound that is not calculated is its calculation's place too, through which the steps read apart a
        // parameter by reference that names a whole variable.
        for (std::size_t bound = 0; bound < std::size(flat.bounds); ++bound) {
            FlatNumbers::Calculation& by = flat.boundsBy[bound];
            if (by.first == BuiltIn::None && !by.IsFoundApart()) by.at = flat.bounds[bound];
        }
    }

    // Lays out flat each comparison of a condition of conditions joined by 并且 or 或者, or turned by 取反, as the
    // condition of a branch of its own, by which the statement's step may decide it; and so the comparison, or the
    // comparisons of conditions joined, that an assignment stores, by which the step stores a logical's truth. The
    // branch keeps its own copy of the comparison, where the texts that it compares may lie.
    void LayOutParts(Statement& statement, std::deque<Statement>& parts) {
        const bool isCondition = statement.kind == Statement::Branch || statement.kind == Statement::While ||
                                 statement.kind == Statement::DoEnd;
        std::vector<Operand>& arguments = statement.call.operands;
        if (isCondition && IsJoined(arguments[0])) LayOutPartsOf(arguments[0], statement.offset, parts);
        if (statement.kind != Statement::Assign || statement.flat.way != FlatNumbers::None || arguments.size() != 2)
            return;
        if (arguments[1].kind == Operand::Comparison) LayOutPart(arguments[1], statement.offset, parts);
        if (IsJoined(arguments[1])) LayOutPartsOf(arguments[1], statement.offset, parts);
    }

private:
    static bool IsJoined(const Operand& condition) {
        return condition.kind == Operand::Logic || condition.kind == Operand::Not;
    }

    void LayOutPartsOf(Operand& condition, std::int32_t offset, std::deque<Statement>& parts) {
        for (Operand& each : condition.operands) {
            if (IsJoined(each)) {
                LayOutPartsOf(each, offset, parts);
                continue;
            }
            if (each.kind == Operand::Comparison) LayOutPart(each, offset, parts);
        }
    }

    void LayOutPart(Operand& comparison, std::int32_t offset, std::deque<Statement>& parts) {
        Statement& part = parts.emplace_back(Statement{Statement::Branch, offset});
        part.call.operands.push_back(comparison);
        LayOutFlat(part);
        if (part.flat.way == FlatNumbers::Condition || part.flat.way == FlatNumbers::TextCondition) {
            comparison.laidOut = &part.flat;
        } else {
            parts.pop_back();
        }
    }

    // A condition or an assignment into a float or double variable on doubles of two terms, or of three of which the
    // last two are numbers of its own, the first a float variable, with no element or member.
    bool IsOfFloats(const Statement& statement) const {
        const FlatNumbers& flat = statement.flat;
        const auto isDeclared = [&](TypeCode type) { return IsDeclared(statement.call.operands[0], type); };
        const bool isFloatTarget =
            flat.way == FlatNumbers::Assign && (isDeclared(kFloatType) || isDeclared(kDoubleType));
        const bool isOfTerms = flat.first != BuiltIn::None && (flat.count == 2 || flat.isWithNumbers);
        if (!(isFloatTarget || flat.way == FlatNumbers::Condition) || !isOfTerms || !flat.isReal || flat.isByKind ||
            flat.isOnLongs || flat.isLogical || flat.hasMembers || flat.elementTerm || flat.isSecondWithNumber ||
            flat.terms[0].members) {
            return false;
        }
        Operand first;
        if (Value* const global = flat.terms[0].Global()) {
            first.variable = global;
        } else {
            first.slot = flat.terms[0].Slot();
        }
        first.kind = Operand::Variable;
        return DeclaredType(first, false) == kFloatType;
    }

    // Two floats compared, each a variable, member or element declared one, which compare as floats with each other:
    // as terms read by what each is, the statement marked of floats.
    bool TakeFloats(const Operand& comparison, FlatNumbers& flat) const {
        flat = {};
        if (comparison.operands.size() != 2) return false;
        std::size_t elements = 0;
        for (std::size_t term = 0; term < 2; ++term) {
            const Operand& operand = comparison.operands[term];
            const bool isFloat = IsDeclared(operand, kFloatType) ||
                                 (IsMember(operand) && TargetType(operand) == kFloatType) ||
                                 (operand.kind == Operand::Element && DeclaredType(operand, true) == kFloatType);
            std::vector<NumberStep> steps;
            std::size_t next = 0;
            std::uint8_t kind = 0;
            bool hasLong = false;
            if (!isFloat || !AddSteps(operand, steps) ||
                !TakeTermOfKind(steps, next, true, false, hasLong, flat.terms[term], flat.numbers[term],
                                &flat.elementTerms[elements], kind) ||
                next != steps.size()) {
                flat = {};
                return false;
            }
            flat.kinds[term] = kind == 1 ? static_cast<std::uint8_t>(++elements) : kind;
        }
        flat.count = 2;
        flat.first = comparison.builtIn;
        flat.isReal = flat.isByKind = flat.isOfFloats = true;
        return true;
    }

    // A flat statement whose steps combine ints or doubles, with no term that is an element.
    static bool IsOnNumbers(const FlatNumbers& flat) {
        switch (flat.way) {
        case FlatNumbers::Assign:
        case FlatNumbers::AssignElement:
        case FlatNumbers::AssignWhole:
        case FlatNumbers::Condition:
        case FlatNumbers::Counter:
        case FlatNumbers::For: return !flat.isLogical && !flat.elementTerm;
        default: return false;
        }
    }

    // Whether two places name the same number whatever the variables hold: the same variable, along the same members.
    static bool IsSamePlace(const FlatNumbers::Place& a, const FlatNumbers::Place& b) {
        if (a.frameMask != b.frameMask || a.address != b.address || !a.members != !b.members) return false;
        if (!a.members) return true;
        return a.members->IsSameWay(*b.members);
    }

    // Whether a variable that a flat statement on numbers reads or writes is a parameter by reference.
    bool HasByReference(const FlatNumbers& flat) const {
        const auto isByReference = [&](const FlatNumbers::Place& place) {
            if (place.Global() || place.members || !sub_) return false;
            const int slot = place.Slot();
            return slot < sub_->parameters.Count() && (sub_->parameters.begin() + slot)->attributes & kByReference;
        };
        bool has = flat.hasTarget && flat.way != FlatNumbers::AssignElement && isByReference(flat.target);
        for (std::size_t term = 0; term < flat.count; ++term) has |= isByReference(flat.terms[term]);
        const std::size_t bounds = flat.way == FlatNumbers::For ? 2 : flat.way == FlatNumbers::AssignElement ? 1 : 0;
        for (std::size_t bound = 0; bound < bounds; ++bound) {
            has |= isByReference(flat.bounds[bound]);
            if (flat.boundsBy[bound].first != BuiltIn::None) has |= isByReference(flat.boundsBy[bound].at);
        }
        return has;
    }

    // Whether the array of an element that a flat statement on numbers reads or stores is a parameter.
    bool HasArrayParameter(const FlatNumbers& flat) const {
        const auto isParameter = [&](const FlatNumbers::Place& place) {
            return !place.Global() && !place.members && sub_ && place.Slot() < sub_->parameters.Count();
        };
        switch (flat.way) {
        case FlatNumbers::AssignElement:
            if (isParameter(flat.target)) return true;
            [[fallthrough]];
        case FlatNumbers::Assign:
        case FlatNumbers::AssignWhole:
        case FlatNumbers::Condition: return flat.elementTerm && isParameter(flat.element);
        default: return false;
        }
    }

    bool IsDeclared(const Operand& operand, TypeCode type) const {
        return operand.kind == Operand::Variable && DeclaredType(operand, false) == type;
    }
    bool IsDeclaredInt(const Operand& operand) const { return IsDeclared(operand, kIntType); }
    // Shorts and bytes are ints on the flat road, and keep the low bits of an int stored into them.
    static bool IsWholeType(TypeCode type) { return type == kIntType || type == kShortType || type == kByteType; }
    bool IsDeclaredWhole(const Operand& operand) const {
        return operand.kind == Operand::Variable && IsWholeType(DeclaredType(operand, false));
    }
    // Of a type whose variables hold a number in place.
    bool IsDeclaredNumber(const Operand& operand) const {
        const TypeCode type = operand.kind == Operand::Variable ? DeclaredType(operand, false) : TypeCode{0};
        return IsWholeType(type) || type == kDoubleType || type == kLongType || type == kFloatType;
    }

    // The same, or a member of a record variable that holds a number: where a counting head's variable lies.
    bool IsNumberPlace(const Operand& operand) const {
        return IsDeclaredNumber(operand) || (IsMember(operand) && IsNumericType(TargetType(operand)));
    }

    // A calculation of two operands, one of which is a call of a subroutine or a calculation that holds one, as
    // `add(3, i) - i + total`, which the interpreter finds as any operand.
    static bool IsCallCombined(const Operand& operand) {
        return operand.kind == Operand::Arithmetic && operand.operands.size() == 2 &&
               std::ranges::any_of(operand.operands, HoldsCall);
    }
    static bool HoldsCall(const Operand& operand) {
        return operand.kind == Operand::SubCall ||
               (operand.kind == Operand::Arithmetic && std::ranges::any_of(operand.operands, HoldsCall));
    }

    // Longs and floats are taken on the flat road as the doubles that the operator commands calculate with, and a
    // double is converted into them as any number stored there is.
    static bool IsWideType(TypeCode type) { return type == kLongType || type == kFloatType; }

    // The arrays whose elements the steps read as a term in place: of ints, and on ints also of shorts and bytes, on
    // doubles also of doubles and of floats, which are read as the operator commands read them.
    static bool IsLaidOutElementType(TypeCode type, bool isReal) {
        return type == kIntType || (isReal ? type == kDoubleType || type == kFloatType : IsWholeType(type));
    }

    // A call of our command that counts the members of the one whole variable that it is given, which binds plainly.
    static bool TakeMemberCount(const Operand& call, FlatNumbers& flat) {
        flat = {};
        if (call.kind != Operand::Command || !call.plan.countsMembers) return false;
        flat.terms[0] = PlaceOf(call.operands[0]);
        flat.count = 1;
        flat.isMemberCount = true;
        return true;
    }

    // A float variable or member read alone into a target of `type` other than a double, which the general road cuts
    // or copies as it is where the steps would round it. A long is read as the double that holds it exactly, which
    // converts into each number as the long does, and a float into a double is rounded as the steps round it; a float
    // variable copied into a variable of any other number is laid out by CopiedType.
    bool IsWideAlone(const Operand& source, TypeCode type) const {
        return TargetType(source) == kFloatType && type != kDoubleType;
    }

    // Of a variable declared a long or a float read alone into a variable declared `type`, a float into any number
    // but a double and a long into an int or a double: the source's type, which the step of the copy reads where it
    // lies and converts as the general road converts it (`narrowCopy`); no type otherwise.
    TypeCode CopiedType(const Operand& target, const Operand& source, TypeCode type) const {
        if (!IsDeclared(target, type)) return {};
        if (IsDeclared(source, kFloatType) && type != kDoubleType && IsNumericType(type)) return kFloatType;
        return IsDeclared(source, kLongType) && (type == kDoubleType || type == kIntType) ? kLongType : TypeCode{};
    }

    // A calculation of doubles, an element or a call of a bit command, that its steps find; of ints, where no shape of
    // two or three ints has a run of its own.
    static bool IsCalculation(const Operand& operand) {
        const bool isCalculation =
            operand.kind == Operand::Arithmetic || operand.kind == Operand::Element || IsBitsCalculated(operand);
        const bool isOfInts = operand.intShape != NumberStep::NotOfInts && operand.intShape != NumberStep::IntSteps;
        return isCalculation && !operand.steps.empty() && !isOfInts;
    }

    // The declared type of a variable, or of a member of the records that a variable is declared with.
    TypeCode TargetType(const Operand& operand) const {
        if (operand.kind == Operand::Variable) return DeclaredType(operand, false);
        return IsMember(operand) ? operand.memberSteps[0].members->type : TypeCode{0};
    }
    static bool IsMember(const Operand& operand) {
        return operand.memberSteps.size() == 1 && operand.memberSteps[0].op == NumberStep::Member;
    }

    static FlatNumbers::Place PlaceOf(const Operand& variable) {
        FlatNumbers::Place place = FlatNumbers::Place::Of(variable.variable, variable.slot);
        if (IsMember(variable)) place.members = variable.memberSteps[0].members;
        return place;
    }

    static FlatNumbers::Place NumberOf(std::int32_t number, FlatNumbers& flat, std::size_t term) {
        flat.numbers[term] = Value::Int(number);
        return FlatNumbers::Place::Of(&flat.numbers[term], 0);
    }

    static bool IsIntLiteral(const Operand& operand) {
        return operand.kind == Operand::QuickLiteral &&
               (operand.quick.Is(Quick::kInt) || operand.quick.Is(Quick::kWholeDouble));
    }

    // An int, short or byte variable or an int number, as the term of an index of `terms`, or then of `bounds`; false
    // where it is neither.
    bool TakeInt(const Operand& operand, FlatNumbers& flat, std::size_t term) const {
        FlatNumbers::Place& place = term < 3   ? flat.terms[term]
                                    : term < 5 ? flat.bounds[term - 3]
                                               : flat.columns[term - 5];
        if (IsDeclaredWhole(operand)) {
            place = PlaceOf(operand);
            flat.hasNarrow |= !IsDeclaredInt(operand);
        } else if (IsIntLiteral(operand)) {
            place = NumberOf(operand.quick.Payload(), flat, term);
        } else {
            return false;
        }
        return true;
    }

    // An int of `bounds`, its index among the terms counted on from 3: an int variable or number, or where it may be
    // one an int member, perhaps combined with one or two int numbers, as an element's index or a head's target or
    // step is.
    bool TakeIndex(const Operand& operand, FlatNumbers& flat, std::size_t term, bool mayBeMember) const {
        if (TakeInt(operand, flat, term)) return true;
        std::vector<NumberStep> counted;
        const bool isCounted = IsArrayCounted(operand) && AddSteps(operand, counted);
        const std::vector<NumberStep>& steps = isCounted           ? counted
                                               : IsMember(operand) ? operand.memberSteps
                                                                   : operand.steps;
        FlatNumbers::Calculation by;
        const bool isSwapped = TakeNumberFirst(steps, by);
        const std::size_t read = isSwapped ? 1 : 0, next = isSwapped ? 3 : 1;
        const bool isCalculation = operand.kind == Operand::Arithmetic || IsMember(operand) || isCounted;
        if (steps.empty() || !IsIntRead(steps[read]) || !isCalculation ||
            (steps[read].op == NumberStep::Member && !mayBeMember)) {
            return false;
        }
        return TakeCalculation(std::span(steps).subspan(next), by, std::size_t{isSwapped}) == steps.size() - next &&
               PlaceBound(steps[read], by, flat, term);
    }

    // A head's target or step, of `bounds` by its index among the terms counted on from 3: an int as TakeIndex takes
    // it, a number of the program's own converted into an int as the loop's command converts it, or a variable or a
    // member declared a long, a float or a double, which the steps convert apart as the general road converts a bound.
    bool TakeBound(const Operand& operand, FlatNumbers& flat, std::size_t term) const {
        if (TakeIndex(operand, flat, term, true)) return true;
        if (std::int32_t number; ConvertedNumber(operand, number)) {
            flat.bounds[term - 3] = NumberOf(number, flat, term);
            return true;
        }
        const bool isMember = IsMember(operand);
        if (!isMember && operand.kind != Operand::Variable) return false;
        const TypeCode type = TargetType(operand);
        if (type != kDoubleType && type != kLongType && type != kFloatType) return false;
        flat.bounds[term - 3] = PlaceOf(operand);
        flat.boundsBy[term - 3] = {};
        flat.boundsBy[term - 3].converted = &operand;
        flat.hasMembers |= isMember;
        return true;
    }

    // A counting head's variable that is an element of an array declared numbers, by one index that an int variable
    // or number gives.
    bool TakeElementCounted(const Operand& element, FlatNumbers& flat) const {
        if (element.kind != Operand::Element || element.operands.size() != 1 ||
            !IsNumericType(DeclaredType(element, true)) || !TakeInt(element.operands[0], flat, 5)) {
            return false;
        }
        flat.target = PlaceOf(element);
        flat.isElementCounted = true;
        return true;
    }

    // A head's start that is a number of the program's own and no int, converted as a bound is.
    static bool TakeConvertedStart(const Operand& operand, FlatNumbers& flat) {
        std::int32_t number;
        if (!ConvertedNumber(operand, number)) return false;
        flat = {};
        flat.terms[0] = NumberOf(number, flat, 0);
        flat.count = 1;
        return true;
    }

    // A number of the program's own with a fraction, or beyond the ints, as the loop's command converts it into an
    // int.
    static bool ConvertedNumber(const Operand& operand, std::int32_t& number) {
        if (operand.kind != Operand::QuickLiteral || !operand.quick.IsReal()) return false;
        const double real = operand.quick.AsDouble();
        ConvertNumber(kDoubleType, kIntType, &real, &number);
        return true;
    }

    // An element of three dimensions or more that an assignment stores into, as `elementTerms[0]`, of which each
    // index is a number of the statement's own, a variable, or any other calculation, which the steps find apart as
    // the general road finds an index, from a place that holds no int. False, with `flat` cleared of what the
    // layouts before it left, where the body keeps no such elements.
    bool TakeDeepTarget(const Operand& target, FlatNumbers& flat) const {
        flat = {};
        if (!deeperIndexes_) return false;
        const auto place = [](const Operand& index, FlatNumbers::Calculation& by, Value& own) {
            if (IsIntLiteral(index)) own = Value::Int(index.quick.Payload());
            by.calculated = IsIntLiteral(index) || index.kind == Operand::Variable ? nullptr : &index;
            by.at = index.kind == Operand::Variable ? PlaceOf(index) : FlatNumbers::Place::Of(&own, 0);
        };
        FlatNumbers::ElementTerm& element = flat.elementTerms[0];
        FlatNumbers::DeeperIndexes& deeper = deeperIndexes_->emplace_back();
        place(target.operands[0], element.indexBy, element.numbers[0]);
        for (const Operand& index : std::span(target.operands).subspan(1)) {
            place(index, deeper.by[deeper.count], deeper.numbers[deeper.count]);
            ++deeper.count;
        }
        element.array = FlatNumbers::Place::Of(target.variable, target.slot);
        element.isByTwoIndexes = true;
        element.deeper = &deeper;
        return true;
    }

    // The index of an element, of `bounds` as TakeIndex takes it, or else any calculation that the number road finds by
    // its steps, which the steps of the statement find apart.
    bool TakeElementIndex(const Operand& index, FlatNumbers& flat, std::size_t term) const {
        if (TakeIndex(index, flat, term, false)) return true;
        if (!IsCalculatedIndex(index)) return false;
        PlaceCalculated(index, flat, term);
        return true;
    }

    // A calculation that the number road finds by steps of its own, as the index of an element, which no int read with
    // one or two int numbers is: such a read is found in place.
    bool IsCalculatedIndex(const Operand& index) const {
        if ((index.kind != Operand::Arithmetic && index.kind != Operand::Element) || index.steps.empty()) return false;
        const NumberStep& read = index.steps[0];
        const bool isIntRead = read.op == NumberStep::Counted || IsNumberVariable(read, false) ||
                               (read.op == NumberStep::Number && IsIntNumber(read.number));
        FlatNumbers::Calculation by;
        return !isIntRead || 1 + TakeCalculation(std::span(index.steps).subspan(1), by) != index.steps.size();
    }

    // The calculated index of an element, an int of `bounds` by its index among the terms counted on from 3, whose own
    // place holds no int.
    static void PlaceCalculated(const Operand& index, FlatNumbers& flat, std::size_t term) {
        flat.boundsBy[term - 3] = {};
        flat.boundsBy[term - 3].calculated = &index;
        flat.numbers[term] = Value();
        flat.bounds[term - 3] = FlatNumbers::Place::Of(&flat.numbers[term], 0);
    }

    // The indexes of the elements by one index in an operand that are calculated (IsCalculatedIndex), which the steps
    // of a statement that reads such an element find among its own.
    void GatherCalculatedIndexes(const Operand& operand) {
        if (operand.kind == Operand::Element && operand.operands.size() == 1 && IsCalculatedIndex(operand.operands[0]))
            calculatedIndexes_.push_back(&operand.operands[0]);
        for (const Operand& each : operand.operands) GatherCalculatedIndexes(each);
    }

    // Where the steps from `next` on are those of a calculated index of the statement's, followed by the element of one
    // index that it is the index of: that index, and the number of its steps; 0 where they are not. Steps alike
    // calculate alike, whichever operand they were made for.
    std::size_t CalculatedIndexAt(std::span<const NumberStep> steps, std::size_t next, const Operand*& index) const {
        const auto isSame = [](const NumberStep& a, const NumberStep& b) {
            return a.op == b.op && a.indexes == b.indexes && a.builtIn == b.builtIn && a.isWhole == b.isWhole &&
                   a.isExact == b.isExact && a.slot == b.slot && a.variable == b.variable && a.whole == b.whole &&
                   std::bit_cast<std::uint64_t>(a.number) == std::bit_cast<std::uint64_t>(b.number) &&
                   a.members == b.members;
        };
        for (const Operand* each : calculatedIndexes_) {
            const std::size_t count = each->steps.size();
            if (next + count >= steps.size()) continue;
            const NumberStep& element = steps[next + count];
            if (element.op == NumberStep::Element && element.indexes == 1 &&
                std::equal(each->steps.begin(), each->steps.end(), steps.begin() + next, isSame)) {
                index = each;
                return count;
            }
        }
        return 0;
    }

    // An int number combined with an int that is read after it (`1000 - pass`, `2 * k`), as the same calculation
    // with the read first, into `by`: a sum or a product with its operands swapped, a difference as the int taken from
    // the number. Whether the steps are such a calculation.
    static bool TakeNumberFirst(std::span<const NumberStep> steps, FlatNumbers::Calculation& by) {
        if (steps.size() < 3 || steps[0].op != NumberStep::Number || !IsIntNumber(steps[0].number) ||
            steps[1].op == NumberStep::Number || !IsIntRead(steps[1])) {
            return false;
        }
        const NumberStep::Op op = steps[2].op;
        if (op != NumberStep::Add && op != NumberStep::Multiply && op != NumberStep::Subtract) return false;
        by.first = op == NumberStep::Subtract ? FlatNumbers::Calculation::kTakenFrom : steps[2].builtIn;
        by.by[0] = steps[0].whole;
        return true;
    }

    // Places an int of `bounds`, its index among the terms counted on from 3, which `by` calculates further unless it
    // is empty. The int that is calculated is a variable's or a member's, or the count of an array's members, which is
    // calculated even where `by` is empty.
    static bool PlaceBound(const NumberStep& read, const FlatNumbers::Calculation& by, FlatNumbers& flat,
                           std::size_t term) {
        FlatNumbers::Place& place = flat.bounds[term - 3];
        const bool isCounted = read.op == NumberStep::Counted;
        if (by.first == BuiltIn::None && !isCounted) {
            place = PlaceOf(read, flat, term, false);
            return true;
        }
        if (read.op == NumberStep::Number) return false;
        FlatNumbers::Calculation& calculation = flat.boundsBy[term - 3];
        calculation = by;
        calculation.at = PlaceOf(read, flat, term, false);
        calculation.isCounted = isCounted;
        flat.numbers[term] = Value();  // which holds no int
        place = FlatNumbers::Place::Of(&flat.numbers[term], 0);
        return true;
    }

    static bool IsIntRead(const NumberStep& read) {
        return read.op == NumberStep::IntVariable || read.op == NumberStep::Counted ||
               (read.op == NumberStep::Number && IsIntNumber(read.number)) ||
               (read.op == NumberStep::Member && read.members->type == kIntType);
    }

    // How many of the steps, none to two less the operations that `by` has already (`used`), calculate an int further
    // with int numbers, into `by`.
    static std::size_t TakeCalculation(std::span<const NumberStep> steps, FlatNumbers::Calculation& by,
                                       std::size_t used = 0) {
        std::size_t taken = 0;
        for (; taken < steps.size() && used + taken < 2; ++taken) {
            const NumberStep& with = steps[taken];
            if (with.op < NumberStep::kCalculationsBy || with.op >= NumberStep::kComparisons ||
                !IsIntNumber(with.number)) {
                break;
            }
            (used + taken ? by.second : by.first) = with.builtIn;
            by.by[used + taken] = with.whole;
        }
        return taken;
    }

    // Two texts, or two byte sets, compared where they lie: literals, variables, or elements by an index that the
    // ints find. False for any other comparison, or one that the number steps take.
    bool TakeTexts(Operand& comparison, FlatNumbers& flat) const {
        flat = {};
        if (comparison.kind != Operand::Comparison || !comparison.steps.empty() || comparison.operands.size() != 2)
            return false;
        for (std::size_t term = 0; term < 2; ++term) {
            if (!TakeText(comparison.operands[term], flat, term)) return false;
        }
        flat.first = comparison.builtIn;
        flat.count = 2;
        return true;
    }

    // The term of an index of `terms` that may be a text where it lies: a text literal, a variable, an element by
    // an index that the ints find, or a text or byte set member along its path, of the variable's records or of an
    // element of its array of them by one such index; false for any other operand.
    bool TakeText(Operand& text, FlatNumbers& flat, std::size_t term) const {
        if (text.kind == Operand::Literal && IsText(text.value)) {
            flat.terms[term] = FlatNumbers::Place::Of(&text.value, 0);
        } else if (text.kind == Operand::Variable) {
            flat.terms[term] = PlaceOf(text);
        } else if (text.kind == Operand::Element && text.operands.size() == 1 && text.steps.empty() &&
                   TakeElementIndex(text.operands[0], flat, term + 3)) {
            flat.terms[term] = PlaceOf(text);
            flat.textElements |= 1u << term;
        } else if (!text.textMemberSteps.empty() && text.textMemberSteps.back().indexes <= 1) {
            // A path that starts at an element by an int variable or number finds the element itself.
            const NumberStep& member = text.textMemberSteps.back();
            if (member.indexes == 1 && !TakeElementIndex(text.operands[0], flat, term + 3)) return false;
            flat.terms[term] = FlatNumbers::Place::Of(text.variable, text.slot);
            flat.terms[term].members = member.members;
            flat.textElements |= (member.indexes == 1 ? 1u : 0u) << term | FlatNumbers::kMemberOfTerm << term;
        } else {
            return false;
        }
        return true;
    }

    // A text that may lie where it can be read (`TakeText`) stored into a variable declared a text, or into an
    // element of an array declared texts by an index that the ints find, laid out in `flat`; false, with `flat`
    // cleared, for any other assignment. A literal is left to the road that copies a short one into the target's own
    // body.
    bool TakeTextCopy(const Operand& target, Operand& source, FlatNumbers& flat) const {
        if (source.kind == Operand::Literal) return false;
        const bool isElement = target.kind == Operand::Element;
        if (isElement ? target.operands.size() != 1 || !target.steps.empty() || !IsDeclaredText(target)
                      : !IsDeclared(target, kTextType)) {
            return false;
        }
        if (!TakeText(source, flat, 0) ||
            (isElement && !TakeIndex(target.operands[0], flat, FlatNumbers::kTargetIndex + 3, false))) {
            flat = {};
            return false;
        }
        if (isElement) flat.textElements |= 1u << FlatNumbers::kTargetIndex;
        return true;
    }

    // A whole record copied as a text is (`TakeTextCopy`): into a variable declared a record of any type, or an
    // element of an array declared of them by an index that the ints find, from a variable or such an element by an
    // index that the ints find, which the step checks the records of; false, with `flat` cleared, for any other.
    bool TakeRecordCopy(const Operand& target, const Operand& source, FlatNumbers& flat) const {
        const bool isElement = target.kind == Operand::Element;
        if (!IsDeclaredRecord(target) || (isElement && target.operands.size() != 1)) return false;
        flat = {};
        if (source.kind == Operand::Variable) {
            flat.terms[0] = PlaceOf(source);
        } else if (source.kind == Operand::Element && source.operands.size() == 1 && IsDeclaredRecord(source) &&
                   TakeElementIndex(source.operands[0], flat, 3)) {
            flat.terms[0] = PlaceOf(source);
            flat.textElements |= 1u;
        } else {
            flat = {};
            return false;
        }
        if (isElement && !TakeIndex(target.operands[0], flat, FlatNumbers::kTargetIndex + 3, false)) {
            flat = {};
            return false;
        }
        if (isElement) flat.textElements |= 1u << FlatNumbers::kTargetIndex;
        return true;
    }

    // A variable or element declared a record of any type, or another value with a body but a text or a byte set.
    bool IsDeclaredRecord(const Operand& operand) const {
        const bool isElement = operand.kind == Operand::Element;
        if (!isElement && operand.kind != Operand::Variable) return false;
        const TypeCode type = DeclaredType(operand, isElement);
        return IsReferenceType(type) && type != kTextType && type != kByteSetType;
    }

    // Where the number of a step that reads a variable or gives a number lies, as an int or as a double.
    static FlatNumbers::Place PlaceOf(const NumberStep& read, FlatNumbers& flat, std::size_t number, bool isReal) {
        if (read.op != NumberStep::Number) {
            FlatNumbers::Place place = FlatNumbers::Place::Of(read.variable, read.slot);
            if (read.op == NumberStep::Member) place.members = read.members, flat.hasMembers = true;
            return place;
        }
        flat.numbers[number] = isReal ? Value::Of(kDoubleType, read.number) : Value::Int(read.whole);
        return FlatNumbers::Place::Of(&flat.numbers[number], 0);
    }

    // The terms and operations of a number, or of a calculation or comparison that its steps find, as ints or as
    // doubles, of which ints are a part: one, two or three terms, of which one may be an element by an int index, or
    // where `mayCall`, terms read by what each is of which calls of ours are some. False where the operand is none of
    // these.
    bool TakeNumbers(const Operand& operand, FlatNumbers& flat, bool isReal, bool mayCall) const {
        flat = {};
        flat.isReal = isReal;
        if (isReal && operand.kind == Operand::QuickLiteral && operand.quick.IsNumber()) {
            flat.terms[0] = PlaceOf({.op = NumberStep::Number, .number = operand.quick.AsDouble()}, flat, 0, true);
        } else if (isReal && (IsDeclared(operand, kDoubleType) || IsDeclared(operand, kLongType) ||
                              IsDeclared(operand, kFloatType))) {
            flat.terms[0] = PlaceOf(operand);
        } else if (!TakeInt(operand, flat, 0)) {
            const std::vector<NumberStep>& steps = IsMember(operand) ? operand.memberSteps : operand.steps;
            return TakeSteps(steps, flat) || TakeTermsByKind(steps, flat) ||
                   (mayCall && TakeTermsCalled(operand, flat)) || TakeSum(operand, flat);
        }
        flat.count = 1;
        return true;
    }

    // A call of ours that the number road takes as a term: one that calculates a number from the numbers that it is
    // given, each of which it views as it binds it.
    static bool IsCalculatingCall(const Operand& operand) {
        return operand.kind == Operand::Command && operand.plan.calculates;
    }

    // A calculation with no steps, of which calls of ours that calculate are terms, each found by a step that names its
    // call by its number among `calls`, and the others by their own steps; false where an operand has none.
    bool AddStepsCalling(const Operand& operand, std::vector<NumberStep>& steps,
                         std::vector<const Operand*>& calls) const {
        if (IsCalculatingCall(operand)) {
            steps.push_back({.op = NumberStep::CallTerm, .slot = static_cast<std::int32_t>(calls.size())});
            calls.push_back(&operand);
            return steps.size() <= kMostNumberSteps;
        }
        if (operand.kind != Operand::Arithmetic || !operand.steps.empty()) return AddSteps(operand, steps);
        const int operation = static_cast<int>(operand.builtIn) - static_cast<int>(BuiltIn::Multiply);
        const auto step = [&](NumberStep::Op first) { return static_cast<NumberStep::Op>(first + operation); };
        for (std::size_t index = 0; const Operand& next : operand.operands) {
            if (index > 0 && next.kind == Operand::QuickLiteral && next.quick.IsNumber()) {
                steps.push_back({.op = step(NumberStep::kCalculationsBy),
                                 .builtIn = operand.builtIn,
                                 .number = next.quick.AsDouble()});
            } else if (!AddStepsCalling(next, steps, calls)) {
                return false;
            } else if (index > 0) {
                steps.push_back({.op = step(NumberStep::kCalculations), .builtIn = operand.builtIn});
            }
            ++index;
        }
        return steps.size() <= kMostNumberSteps;
    }

    // Two or three terms of a calculation, read by what each is, of which calls of ours that calculate are some, or
    // such a call alone, which TakeTermsByKind takes as its product by one; a choice alone has steps of its own.
    bool TakeTermsCalled(const Operand& operand, FlatNumbers& flat) const {
        const bool isAlone = IsCalculatingCall(operand) && !operand.plan.chooses;
        if (!isAlone && (operand.kind != Operand::Arithmetic || !operand.steps.empty())) return false;
        std::vector<NumberStep> steps;
        std::vector<const Operand*> calls;
        if (!AddStepsCalling(operand, steps, calls) || calls.empty()) return false;
        for (NumberStep& each : steps) {
            if (IsIntNumber(each.number)) each.whole = static_cast<std::int32_t>(each.number);
        }
        return TakeTermsByKind(steps, flat, calls);
    }

    // A comparison of two numbers as a condition, of which a call of ours that calculates is one or both: its terms
    // read by what each is, on ints where each call gives an int as far as the body shows, and otherwise on doubles,
    // which order ints as ints order, since whole numbers that differ differ by more than the tolerance.
    bool TakeComparisonCalled(const Operand& comparison, FlatNumbers& flat) const {
        flat = {};
        if (comparison.operands.size() != 2 || !comparison.steps.empty()) return false;
        std::vector<NumberStep> steps;
        std::vector<const Operand*> calls;
        const int operation = static_cast<int>(comparison.builtIn) - static_cast<int>(BuiltIn::Equal);
        if (!AddStepsCalling(comparison.operands[0], steps, calls)) return false;
        if (const Operand& second = comparison.operands[1];
            second.kind == Operand::QuickLiteral && second.quick.IsNumber()) {
            steps.push_back({.op = static_cast<NumberStep::Op>(NumberStep::kComparisonsTo + operation),
                             .builtIn = comparison.builtIn,
                             .number = second.quick.AsDouble()});
        } else if (!AddStepsCalling(second, steps, calls)) {
            return false;
        } else {
            steps.push_back({.op = static_cast<NumberStep::Op>(NumberStep::kComparisons + operation),
                             .builtIn = comparison.builtIn});
        }
        if (calls.empty() || steps.size() > kMostNumberSteps) return false;
        for (NumberStep& each : steps) {
            if (IsIntNumber(each.number)) each.whole = static_cast<std::int32_t>(each.number);
        }
        bool isOfInts = true;
        for (const Operand* call : calls) {
            const TypeCode given = GivenType(*call);
            if (given != kIntType && given != kDoubleType) return false;
            isOfInts = isOfInts && given == kIntType;
        }
        flat.isReal = !isOfInts;
        if (TakeTermsByKind(steps, flat, calls)) return true;
        flat = {};
        return false;
    }

    // Whether each call of ours among a statement's terms gives an int or a double as far as the body shows, or chooses
    // among options laid out, which the steps read whatever number each holds; one that may give a long or a float is
    // left to the road of calls combined, which reads what it gives as the operator's command does, with no second
    // call.
    bool AreCallsOfNumbers(const FlatNumbers& flat) const {
        for (std::size_t term = 0; term < std::size(flat.kinds); ++term) {
            if (flat.kinds[term] != FlatNumbers::kCallTerm) continue;
            const TypeCode given = GivenType(*flat.calls[term]);
            if (given != kIntType && given != kDoubleType) return false;
        }
        return true;
    }

    // The type of number that a call of ours that calculates gives as far as the body shows: an int or a double that
    // its command gives, or, of a choice, an int where each that it may choose is an int, a double where each is an
    // int or a double, as a variable, an element or a member is declared or a number of the program's own is; else
    // kNoType.
    TypeCode GivenType(const Operand& call) const {
        if (!call.plan.chooses) return call.command->resultType;
        TypeCode given = kIntType;
        for (const Operand& each : std::span(call.operands).subspan(1)) {
            const bool isElement = each.kind == Operand::Element;
            const TypeCode type = each.kind == Operand::QuickLiteral            ? (each.quick.Is(Quick::kInt) ? kIntType
                                                                                   : each.quick.IsNumber()    ? kDoubleType
                                                                                                              : kNoType)
                                  : IsMember(each)                              ? each.memberSteps[0].members->type
                                  : isElement || each.kind == Operand::Variable ? DeclaredType(each, isElement)
                                                                                : kNoType;
            if (type != kIntType && type != kDoubleType) return kNoType;
            if (type == kDoubleType) given = kDoubleType;
        }
        return given;
    }

    // The terms and operations of a long, or of a calculation or comparison that its steps find, as longs: ints,
    // shorts, bytes and longs by their declared types, whole numbers that a double holds exactly and elements of
    // arrays of them, read as terms are read by what each is, and combined by the operations on which longs
    // that a double holds exactly give what the doubles give. Taken only where a term is a long, or where a long, an
    // int, a short or a byte is copied alone, as it is into a long.
    bool TakeLongs(const Operand& operand, FlatNumbers& flat) const {
        flat = {};
        flat.isOnLongs = true;
        if (IsDeclared(operand, kLongType) || IsDeclaredWhole(operand)) {
            flat.terms[0] = PlaceOf(operand);
            flat.count = 1;
            return true;
        }
        const bool isCalculation = operand.kind == Operand::Arithmetic || operand.kind == Operand::Element ||
                                   operand.kind == Operand::Comparison;
        return isCalculation && TakeTermsByKind(operand.steps, flat);
    }

    // The operations that longs that a double holds exactly give as their doubles give: no division, whose doubles a
    // long need not give, but a whole quotient, which the quotient of two such doubles rounds to no other whole
    // number than the long quotient. A comparison, which comes last, compares two such longs as their doubles
    // compare, within the tolerance of the commands, since whole numbers that differ differ by 1 at least.
    static bool IsOnLongs(BuiltIn operation) {
        return operation == BuiltIn::Add || operation == BuiltIn::Subtract || operation == BuiltIn::Multiply ||
               operation == BuiltIn::DivideWhole || operation == BuiltIn::Remainder ||
               (operation >= BuiltIn::Equal && operation <= BuiltIn::GreaterOrEqual);
    }

    // A whole number that a double holds exactly, as a long holds it; -0 is none.
    static bool IsLongNumber(double number) {
        constexpr double kExactly = 9007199254740992.0;  // 2 to the 53rd
        return std::trunc(number) == number && std::fabs(number) < kExactly && (number != 0 || !std::signbit(number));
    }

    bool TakeSteps(const std::vector<NumberStep>& steps, FlatNumbers& flat) const {
        const bool isReal = flat.isReal;
        std::size_t next = 0;
        const auto is = [&](NumberStep::Op from, NumberStep::Op to) {
            return next < steps.size() && steps[next].op >= from && steps[next].op < to;
        };
        const auto isMemberOf = [](const NumberStep& read, TypeCode type) {
            return read.op == NumberStep::Member && read.members->type == type;
        };
        const auto isInt = [&](const NumberStep& read) {
            Operand variable;
            variable.variable = read.variable, variable.slot = read.slot;
            const bool isNarrow = read.op == NumberStep::Variable && IsWholeType(DeclaredType(variable, false));
            return read.op == NumberStep::IntVariable || (read.op == NumberStep::Number && IsIntNumber(read.number)) ||
                   isNarrow || isMemberOf(read, kIntType) || isMemberOf(read, kShortType) ||
                   isMemberOf(read, kByteType);
        };
        const auto isWide = [&](const NumberStep& read) {
            Operand variable;
            variable.variable = read.variable, variable.slot = read.slot;
            return (read.op == NumberStep::Variable && IsWideType(DeclaredType(variable, false))) ||
                   isMemberOf(read, kLongType) || isMemberOf(read, kFloatType);
        };
        // An element whose index is calculated, which the steps find apart.
        const auto takeCalculated = [&](std::size_t term, std::size_t count, const Operand& index) {
            const NumberStep& element = steps[next + count];
            Operand array;
            array.variable = element.variable, array.slot = element.slot;
            const TypeCode type = DeclaredType(array, true);
            if (flat.elementTerm || !IsLaidOutElementType(type, isReal)) return false;
            next += count + 1;
            PlaceCalculated(index, flat, 4);
            flat.element = PlaceOf(array);
            flat.elementTerm = static_cast<std::uint8_t>(term + 1);
            return true;
        };
        const auto take = [&](std::size_t term) {
            if (next == steps.size()) return false;
            if (const Operand* index = nullptr; const std::size_t count = CalculatedIndexAt(steps, next, index))
                return takeCalculated(term, count, *index);
            const NumberStep& read = steps[next++];
            const bool isRead = read.op == NumberStep::RealVariable || read.op == NumberStep::Number ||
                                isMemberOf(read, kDoubleType) || isWide(read);
            // A count of members is taken only as an element's index.
            const bool isCount = read.op == NumberStep::Counted;
            if (!isInt(read) && !isCount && !(isReal && isRead)) return false;
            flat.hasNarrow |= isInt(read) && read.op != NumberStep::IntVariable && read.op != NumberStep::Number &&
                              !isMemberOf(read, kIntType);
            // The steps before an element calculate its index.
            FlatNumbers::Calculation by;
            const std::size_t calculating = TakeCalculation(std::span(steps).subspan(next), by);
            // Of two indexes, the second is an int variable or number.
            const std::size_t at = next + calculating;
            const bool isByTwo = at + 1 < steps.size() && steps[at + 1].op == NumberStep::Element &&
                                 steps[at + 1].indexes == 2 && isInt(steps[at]) && steps[at].op != NumberStep::Member;
            if (!isByTwo && (at == steps.size() || steps[at].op != NumberStep::Element)) {
                flat.terms[term] = PlaceOf(read, flat, term, isReal);
                return !isCount;
            }
            next = at;
            if (isByTwo) flat.columns[1] = PlaceOf(steps[next++], flat, 6, false);
            const NumberStep& element = steps[next++];
            Operand array;
            array.variable = element.variable, array.slot = element.slot;
            const TypeCode type = DeclaredType(array, true);
            if (flat.elementTerm || element.indexes != (isByTwo ? 2 : 1) || !(isInt(read) || isCount) ||
                !IsLaidOutElementType(type, isReal)) {
                return false;
            }
            if (!PlaceBound(read, by, flat, 4)) return false;
            flat.isByTwoIndexes = isByTwo;
            flat.element = PlaceOf(array);
            flat.elementTerm = static_cast<std::uint8_t>(term + 1);
            return true;
        };
        const auto withNumber = [&](std::size_t term, BuiltIn& operation) {
            const NumberStep& with = steps[next++];
            operation = with.builtIn;
            flat.terms[term] =
                PlaceOf({.op = NumberStep::Number, .whole = with.whole, .number = with.number}, flat, term, isReal);
            return isReal || IsIntNumber(with.number);
        };
        const auto isWithNumber = [&] {
            return is(NumberStep::kCalculationsBy, NumberStep::kComparisons) ||
                   is(NumberStep::kComparisonsTo, static_cast<NumberStep::Op>(NumberStep::kComparisonsTo + 6));
        };
        if (!take(0)) return false;
        flat.count = 1;
        const auto isOfTwo = [&] {
            return is(NumberStep::kCalculations, NumberStep::kCalculationsBy) ||
                   is(NumberStep::kComparisons, NumberStep::kComparisonsTo);
        };
        // What the first two terms give, combined with a third that is read, or a number of its own where the
        // first two are not.
        const auto withThird = [&] {
            if (flat.first >= BuiltIn::Equal || next == steps.size()) return true;
            if (flat.isWithNumbers) {
                if (!take(2) || !isOfTwo()) return false;
                flat.second = steps[next++].builtIn;
                flat.isWithNumbers = false;
            } else if (isWithNumber()) {
                if (!withNumber(2, flat.second)) return false;
            } else {
                if (!take(2) || !isOfTwo()) return false;
                flat.second = steps[next++].builtIn;
            }
            flat.count = 3;
            return true;
        };
        if (isWithNumber()) {
            if (!withNumber(1, flat.first)) return false;
            flat.count = 2;
            flat.isWithNumbers = true;
            if (flat.first < BuiltIn::Equal && isWithNumber()) {
                if (!withNumber(2, flat.second)) return false;
                flat.count = 3;
            } else if (!withThird()) {
                return false;
            }
        } else if (next < steps.size()) {
            if (!take(1)) return false;
            if (is(NumberStep::kCalculationsBy, NumberStep::kComparisons)) {
                if (!withNumber(2, flat.second)) return false;
                flat.isSecondWithNumber = true;
            }
            if (!isOfTwo()) return false;
            flat.first = steps[next++].builtIn;
            flat.count = flat.isSecondWithNumber ? 3 : 2;
            if (!flat.isSecondWithNumber && !withThird()) return false;
        }
        return next == steps.size() && !(flat.hasMembers && flat.elementTerm);
    }

    // A variable of the type of the steps, or one that they take as it: an int, short or byte for ints, and for
    // doubles also a double, long or float.
    bool IsNumberVariable(const NumberStep& read, bool isReal) const {
        Operand variable;
        variable.variable = read.variable, variable.slot = read.slot;
        const TypeCode type = read.op == NumberStep::Variable ? DeclaredType(variable, false) : TypeCode{0};
        return read.op == NumberStep::IntVariable || IsWholeType(type) ||
               (isReal && (read.op == NumberStep::RealVariable || IsWideType(type)));
    }

    // A number of the statement's own, as the terms read by what each is hold it: a long on longs, a double on doubles
    // and else an int.
    static FlatNumbers::Place OwnNumber(Value& number, double given, bool isReal, bool isOnLongs) {
        number = isOnLongs ? Value::Of(kLongType, static_cast<std::int64_t>(given))
                 : isReal  ? Value::Of(kDoubleType, given)
                           : Value::Int(static_cast<std::int32_t>(given));
        return FlatNumbers::Place::Of(&number, 0);
    }
    static bool IsOwnNumber(double number, bool isReal, bool isOnLongs) {
        return isOnLongs ? IsLongNumber(number) : isReal || IsIntNumber(number);
    }

    // One term read by what it is, from `next` among the steps on: a number of the statement's own or a variable of
    // the type of the terms where it lies (`place`, a number in `number`), a number member along its path of a type
    // that the steps take as a variable of it (`kind` kMemberTerm), or an element (`kind` 1) into `element`, where it
    // is given, of an array of the terms' type, or of longs or floats for doubles, by an index that an int variable or
    // number gives, perhaps calculated with one or two int numbers, and by two indexes a second found the same way.
    // False where it is none of these; `hasLong` becomes true where it is a long, a long member or an element of longs.
    bool TakeTermOfKind(std::span<const NumberStep> steps, std::size_t& next, bool isReal, bool isOnLongs,
                        bool& hasLong, FlatNumbers::Place& place, Value& number, FlatNumbers::ElementTerm* element,
                        std::uint8_t& kind) const {
        // An int read where it lies or given, as an index.
        const auto isIndex = [&](const NumberStep& read) {
            return (read.op == NumberStep::Number && IsIntNumber(read.number)) ||
                   (read.op != NumberStep::Number && IsNumberVariable(read, false));
        };
        const auto indexAt = [&](const NumberStep& read, Value& own) {
            if (read.op == NumberStep::Number) {
                own = Value::Int(read.whole);
                return FlatNumbers::Place::Of(&own, 0);
            }
            return FlatNumbers::Place::Of(read.variable, read.slot);
        };
        // An index, which a calculation that reads an int calculates further.
        const auto placeIndex = [&](const NumberStep& read, const FlatNumbers::Calculation& by,
                                    FlatNumbers::Calculation& calculation, Value& own) {
            calculation = by;
            calculation.at =
                by.first == BuiltIn::None ? indexAt(read, own) : FlatNumbers::Place::Of(read.variable, read.slot);
        };
        // The array of an element, of the terms' type, or of longs or floats for doubles.
        const auto isArrayOfType = [&](const NumberStep& array) {
            Operand declared;
            declared.variable = array.variable, declared.slot = array.slot;
            const TypeCode type = DeclaredType(declared, true);
            hasLong |= type == kLongType;
            return isOnLongs ? IsWholeType(type) || type == kLongType
                   : isReal  ? type == kIntType || type == kDoubleType || IsWideType(type)
                             : IsWholeType(type);
        };
        if (const Operand* index = nullptr; const std::size_t count = CalculatedIndexAt(steps, next, index)) {
            // found apart, from a place that holds no int
            const NumberStep& array = steps[next + count];
            if (!element || !isArrayOfType(array)) return false;
            next += count + 1;
            *element = {};
            element->array = FlatNumbers::Place::Of(array.variable, array.slot);
            element->indexBy.calculated = index;
            element->indexBy.at = FlatNumbers::Place::Of(&element->numbers[0], 0);
            kind = 1;
            return true;
        }
        const NumberStep& read = steps[next++];
        const bool isNumber = read.op == NumberStep::Number && IsOwnNumber(read.number, isReal, isOnLongs);
        const TypeCode memberType = read.op == NumberStep::Member ? read.members->type : TypeCode{0};
        const bool isMember = !isOnLongs && (IsWholeType(memberType) ||
                                             (isReal && (memberType == kDoubleType || IsWideType(memberType))));
        Operand variable;
        variable.variable = read.variable, variable.slot = read.slot;
        const bool isLong = read.op == NumberStep::Variable && DeclaredType(variable, false) == kLongType;
        // A count of members is taken only as an element's index.
        const bool isCount = read.op == NumberStep::Counted;
        if (!isNumber && !isMember && !isCount &&
            (read.op == NumberStep::Number || !((isOnLongs && isLong) || IsNumberVariable(read, isReal)))) {
            return false;
        }
        hasLong |= isLong || memberType == kLongType;
        FlatNumbers::Calculation by, columnBy;
        const std::size_t at = next + TakeCalculation(steps.subspan(next), by);
        // Of two indexes, the second is read and perhaps calculated too.
        const bool hasColumn = at < steps.size() && isIndex(steps[at]);
        const std::size_t end = hasColumn ? at + 1 + TakeCalculation(steps.subspan(at + 1), columnBy) : at;
        const bool isByTwo =
            hasColumn && end < steps.size() && steps[end].op == NumberStep::Element && steps[end].indexes == 2;
        // Of three or more, so is each after the first.
        std::size_t deepEnd = at, deeper = 0;
        for (FlatNumbers::Calculation each; deepEnd < steps.size() && isIndex(steps[deepEnd]); ++deeper)
            deepEnd += 1 + TakeCalculation(steps.subspan(deepEnd + 1), each);
        const bool isDeep = deeper >= 2 && deeper <= FlatNumbers::DeeperIndexes::kMost && deepEnd < steps.size() &&
                            steps[deepEnd].op == NumberStep::Element && steps[deepEnd].indexes == deeper + 1;
        if (!isByTwo && !isDeep && (at == steps.size() || steps[at].op != NumberStep::Element)) {
            if (isCount) return false;
            place = isNumber ? OwnNumber(number, read.number, isReal, isOnLongs)
                             : FlatNumbers::Place::Of(read.variable, read.slot);
            if (isMember) place.members = read.members;
            kind = isMember ? FlatNumbers::kMemberTerm : 0;
            return true;
        }
        // A member is no index, which the element's own steps find, and a number is calculated by none.
        const auto isIndexOf = [&](const NumberStep& index, const FlatNumbers::Calculation& calculation) {
            return isIndex(index) && (calculation.first == BuiltIn::None || index.op != NumberStep::Number);
        };
        if (!element || !(isCount || isIndexOf(read, by)) || (isByTwo && !isIndexOf(steps[at], columnBy)) ||
            (isDeep && !deeperIndexes_)) {
            return false;
        }
        FlatNumbers::DeeperIndexes* const deep = isDeep ? &deeperIndexes_->emplace_back() : nullptr;
        for (std::size_t index = at; deep && index < deepEnd; ++deep->count) {
            FlatNumbers::Calculation calculation;
            const NumberStep& each = steps[index];
            index += 1 + TakeCalculation(steps.subspan(index + 1), calculation);
            if (!isIndexOf(each, calculation)) return false;
            placeIndex(each, calculation, deep->by[deep->count], deep->numbers[deep->count]);
        }
        next = isDeep ? deepEnd : isByTwo ? end : at;
        const NumberStep& array = steps[next++];
        if (array.indexes != (isDeep ? deeper + 1 : isByTwo ? 2 : 1) || !isArrayOfType(array)) return false;
        element->array = FlatNumbers::Place::Of(array.variable, array.slot);
        element->isByTwoIndexes = isByTwo || isDeep;
        element->deeper = deep;
        placeIndex(read, by, element->indexBy, element->numbers[0]);
        if (isCount) {
            // found apart, as a calculated index is, from the array counted, which holds no int
            element->indexBy.at = FlatNumbers::Place::Of(read.variable, read.slot);
            element->indexBy.isCounted = true;
        }
        if (isByTwo) placeIndex(steps[at], columnBy, element->columnBy, element->numbers[1]);
        const auto isAdded = [](const FlatNumbers::Calculation& calculation, std::int32_t& added) {
            const BuiltIn first = calculation.first;
            const std::int32_t number = calculation.by[0];
            if (calculation.second != BuiltIn::None) return false;
            if (first == BuiltIn::None || first == BuiltIn::Add) {
                added = first == BuiltIn::Add ? number : 0;
                return true;
            }
            if (first != BuiltIn::Subtract || number == std::numeric_limits<std::int32_t>::min()) return false;
            added = -number;
            return true;
        };
        element->isByAddition = !isDeep && !isCount && isAdded(element->indexBy, element->added[0]) &&
                                (!isByTwo || isAdded(element->columnBy, element->added[1]));
        kind = 1;
        return true;
    }

    // Two or three terms, each read by what it is (TakeTermOfKind). The first two are combined and then with the
    // third, or the second and third first; a comparison comes last. Taken where the layouts above take none, and
    // only where a term is an element or a member: two elements or members in one calculation (`total + price[k] *
    // count[k]`), elements of longs or floats, or an element or member beside the second and third terms combined
    // first.
    //
    // Where the terms are longs (`isOnLongs`), a term may be a long, an int, short or byte, or an element of an array
    // of ints or longs, a number of its own is a whole one that a double holds exactly, and a single term is taken too;
    // the operations are sums, differences, products, whole quotients and remainders. A long is among the terms, and
    // none is a member, which the steps on doubles take.
    //
    // A step that names one of `calls` is a term of its own (`kCallTerm`), of any number on doubles and on ints of a
    // command that gives an int or chooses one of its arguments, whose term gives way where that is no int, and no
    // term need then be an element or a member.
    bool TakeTermsByKind(const std::vector<NumberStep>& steps, FlatNumbers& flat,
                         std::span<const Operand* const> calls = {}) const {
        const bool isReal = flat.isReal, isOnLongs = flat.isOnLongs;
        flat = {};
        flat.isReal = isReal, flat.isOnLongs = isOnLongs;
        bool hasLong = false;
        std::size_t next = 0, terms = 0, depth = 0, operations = 0, elements = 0, members = 0, called = 0;
        const auto takeCall = [&] {
            const Operand& call = *calls[steps[next++].slot];
            if (isOnLongs || (!isReal && call.command->resultType != kIntType && !call.plan.chooses)) return false;
            // The term's place names nothing that a parameter may be.
            flat.terms[terms] = FlatNumbers::Place::Of(&flat.numbers[terms], 0);
            flat.kinds[terms] = IsChoiceOfTerms(call) ? FlatNumbers::kChoiceTerm : FlatNumbers::kCallTerm;
            flat.calls[terms] = &call;
            ++called;
            return true;
        };
        const auto takeTerm = [&] {
            std::uint8_t kind = 0;
            FlatNumbers::ElementTerm* const element = elements < 2 ? &flat.elementTerms[elements] : nullptr;
            if (!TakeTermOfKind(steps, next, isReal, isOnLongs, hasLong, flat.terms[terms], flat.numbers[terms],
                                element, kind)) {
                return false;
            }
            members += kind == FlatNumbers::kMemberTerm;
            flat.kinds[terms] = kind == 1 ? static_cast<std::uint8_t>(++elements) : kind;
            return true;
        };
        while (next < steps.size()) {
            const NumberStep& step = steps[next];
            if (step.op == NumberStep::CallTerm || step.op < NumberStep::kCalculations) {
                if (terms == 3 || !(step.op == NumberStep::CallTerm ? takeCall() : takeTerm())) return false;
                ++terms, ++depth;
                continue;
            }
            // An operation with a number of its own combines it as a term of its own.
            if (step.op >= NumberStep::kOfCalls) return false;
            const bool isWithNumber =
                (step.op >= NumberStep::kCalculationsBy && step.op < NumberStep::kComparisons) ||
                (step.op >= NumberStep::kComparisonsTo && step.op < NumberStep::kComparisonsToEnd);
            if (isWithNumber) {
                if (terms == 3 || !IsOwnNumber(step.number, isReal, isOnLongs)) return false;
                flat.terms[terms] = OwnNumber(flat.numbers[terms], step.number, isReal, isOnLongs);
                ++terms, ++depth;
            }
            ++next;
            if (depth < 2 || operations == 2 || (step.builtIn >= BuiltIn::Equal && next != steps.size())) return false;
            if (isOnLongs && !IsOnLongs(step.builtIn)) return false;
            if (depth == 3) {
                flat.second = step.builtIn, flat.isSecondFirst = true;
            } else if (operations == 0 || flat.isSecondFirst) {
                flat.first = step.builtIn;
            } else {
                flat.second = step.builtIn;
            }
            --depth, ++operations;
        }
        // A call alone is taken as its product by one, which is exactly what it gives, so that the steps of two
        // terms make it and no step tests for one term.
        if (terms == 1 && called == 1 && !isOnLongs) {
            flat.terms[1] = OwnNumber(flat.numbers[1], 1, isReal, isOnLongs);
            flat.first = BuiltIn::Multiply;
            ++terms, ++operations;
        }
        flat.count = static_cast<std::uint8_t>(terms);
        flat.isByKind = !isOnLongs;
        if (isOnLongs) return depth == 1 && operations + 1 == terms && hasLong;
        return depth == 1 && terms >= 2 && operations == terms - 1 && elements + members + called > 0;
    }

    // A sum or difference of terms that no layout above takes, each read by what it is (TakeTermOfKind) on ints or
    // doubles, however many: the operands of the additions and subtractions from the left on, as they are combined
    // (`a + b - c + d`), of which none is itself a calculation nor a long, which the steps of longs take where they
    // can. Eight elements by calculated indexes are one. What the sum gives may then be multiplied, divided, divided
    // whole or taken the remainder of by a number of the statement's own (`(a + b + c + d) * 0.25`, `(x + y + z) %
    // 7`), which `first` and `numbers[0]` hold.
    bool TakeSum(const Operand& given, FlatNumbers& flat) const {
        const bool isReal = flat.isReal;
        flat = {};
        flat.isReal = isReal;
        const bool isScaled = given.kind == Operand::Arithmetic && given.operands.size() == 2 &&
                              given.builtIn >= BuiltIn::Multiply && given.builtIn <= BuiltIn::Remainder &&
                              given.operands[1].kind == Operand::QuickLiteral && given.operands[1].quick.IsNumber() &&
                              IsOwnNumber(given.operands[1].quick.AsDouble(), isReal, false);
        const Operand& operand = isScaled ? given.operands[0] : given;
        std::vector<std::pair<const Operand*, bool>> terms;  // and whether each is taken away
        const auto isSum = [](const Operand& each) {
            return each.kind == Operand::Arithmetic && each.operands.size() >= 2 &&
                   (each.builtIn == BuiltIn::Add || each.builtIn == BuiltIn::Subtract);
        };
        const auto gather = [&](const auto& self, const Operand& sum) -> void {
            const Operand& first = sum.operands[0];
            isSum(first) ? self(self, first) : terms.push_back({&first, false});
            for (std::size_t i = 1; i < sum.operands.size(); ++i)
                terms.push_back({&sum.operands[i], sum.builtIn == BuiltIn::Subtract});
        };
        if (!isSum(operand)) return false;
        gather(gather, operand);
        // Each term's own, whose places are in it and so stay where they are.
        flat.sum.resize(terms.size());
        bool hasLong = false;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            FlatNumbers::SumTerm& term = flat.sum[i];
            std::vector<NumberStep> steps;
            std::size_t next = 0;
            std::uint8_t kind = 0;
            if (!AddSteps(*terms[i].first, steps) ||
                !TakeTermOfKind(steps, next, isReal, false, hasLong, term.place, term.number, &term.element, kind) ||
                next != steps.size() || hasLong) {
                flat.sum.clear();
                return false;
            }
            term.isMember = kind == FlatNumbers::kMemberTerm;
            term.isElement = kind == 1;
            term.isTakenAway = terms[i].second;
        }
        if (isScaled) {
            flat.first = given.builtIn;
            OwnNumber(flat.numbers[0], given.operands[1].quick.AsDouble(), isReal, false);
        }
        return true;
    }

    // An element of an array declared with a type, by one index.
    bool IsElementOf(const Operand& operand, TypeCode type) const {
        return operand.kind == Operand::Element && operand.operands.size() == 1 && DeclaredType(operand, true) == type;
    }

    // A logical literal, a variable or member declared logical, or an element of an array of logicals by an int
    // index, as the term of an index.
    bool TakeLogical(const Operand& operand, FlatNumbers& flat, std::size_t term) const {
        flat.isLogical = true;
        flat.count = static_cast<std::uint8_t>(term + 1);
        if (operand.kind == Operand::QuickLiteral && operand.quick.Is(Quick::kLogical)) {
            flat.numbers[term] = operand.value;
            flat.terms[term] = FlatNumbers::Place::Of(&flat.numbers[term], 0);
        } else if (IsDeclared(operand, kLogicalType) || (IsMember(operand) && TargetType(operand) == kLogicalType)) {
            flat.terms[term] = PlaceOf(operand);
            flat.hasMembers |= IsMember(operand);
        } else if (IsElementOf(operand, kLogicalType) && !flat.elementTerm && TakeInt(operand.operands[0], flat, 4)) {
            flat.element = PlaceOf(operand);
            flat.elementTerm = static_cast<std::uint8_t>(term + 1);
        } else {
            return false;
        }
        return true;
    }

    // A logical as TakeLogical takes it, or one turned by 取反, for an assignment to copy.
    bool TakeLogicalCopied(const Operand& source, FlatNumbers& flat) const {
        const bool isTurned = source.kind == Operand::Not;  // of one operand
        if (!TakeLogical(isTurned ? source.operands[0] : source, flat, 0)) return false;
        flat.isTurned = isTurned;
        return true;
    }

    // Two logicals compared by whether they are equal.
    bool TakeLogicals(const Operand& comparison, FlatNumbers& flat) const {
        flat = {};
        flat.first = comparison.builtIn;
        const bool isEquality = flat.first == BuiltIn::Equal || flat.first == BuiltIn::NotEqual;
        return isEquality && TakeLogical(comparison.operands[0], flat, 0) &&
               TakeLogical(comparison.operands[1], flat, 1);
    }

    bool TakeReals(const Operand& operand, FlatNumbers& flat, bool mayCall = false) const {
        return TakeNumbers(operand, flat, true, mayCall);
    }
    bool TakeInts(const Operand& operand, FlatNumbers& flat, bool mayCall = false) const {
        return TakeNumbers(operand, flat, false, mayCall);
    }

    bool Skip(std::uint8_t code) { return reader_.Peek() == code && !reader_.Take(1).empty(); }

    void ReadOperandsUntil(std::uint8_t end, std::vector<Operand>& operands) {
        while (!Skip(end)) operands.push_back(ReadOperand());
    }

    void Link(Operand& call) {
        switch (call.library) {
        case kNoCall: call.kind = Operand::NoCall; return;
        case kDllCall: call.kind = Operand::DllCall; return;
        case kPointerCall: call.kind = Operand::PointerCall; return;
        case kSubCall: call.kind = Operand::SubCall, call.sub = image_.FindSub(call.id); return;
        }
        call.command = image_.GetLibCommandDesc(call.library, call.id);
        if (call.command) PlanCommandCall(image_, call);
        if (call.command && call.library == 0 && !call.Object()) call.builtIn = call.command->kind;
        call.kind = InlineKind(call.builtIn, call.operands.size());
        if (call.kind == Operand::Arithmetic || call.kind == Operand::Comparison) {
            call.steps = StepsOf(call);
            call.intShape = IntShapeOf(call.steps);
        } else if (IsOfBits(CalculatedBy(call))) {
            // Calculated by its steps wherever it is stored or compared; called, where its value is wanted as it is.
            call.steps = CallStepsOf(call);
            call.intShape = IntShapeOf(call.steps);
        }
        call.plan.choosesTexts = IsChoiceOfTexts(call);
        if (numberOptions_ && IsChoiceOfNumbers(call))
            call.numberOptions = &numberOptions_->emplace_back(NumberOptionsOf(call));
        const auto isPart = [](const CommandPlan::Given& how) { return how.binding == CommandPlan::Part; };
        call.plan.looksForParts = (call.plan.choosesTexts || call.numberOptions) &&
                                  std::ranges::any_of(call.plan.given | std::views::drop(1), isPart);
    }

    // The type that a variable is declared with, when nothing else can be found in it: none for a parameter of either
    // shape. `isArray` says which shape is asked for. A parameter by reference answers the type that it is declared
    // with, which what it names is checked for when it is read, as any variable is.
    TypeCode DeclaredType(const Operand& container, bool isArray) const {
        if (container.variable) return container.variable->IsArray() == isArray ? container.variable->type : kNoType;
        if (!sub_ || container.slot < 0) return kNoType;
        const int parameters = sub_->parameters.Count();
        const VariableRecord& record = container.slot < parameters
                                           ? *(sub_->parameters.begin() + container.slot)
                                           : *(sub_->locals.begin() + (container.slot - parameters));
        if (record.attributes & kTakesEither) return kNoType;
        const bool isDeclaredArray = !record.dimensions.empty() || record.attributes & kTakesArray;
        return isDeclaredArray == isArray ? record.type : kNoType;
    }

    // A variable or element declared a text, which steps of numbers would only give way at.
    bool IsDeclaredText(const Operand& operand) const {
        const bool isElement = operand.kind == Operand::Element;
        return (isElement || operand.kind == Operand::Variable) && DeclaredType(operand, isElement) == kTextType;
    }

    // The same for one declared a byte set, or an element of an array of them. An element of a byte set variable is
    // one of its bytes, a number, and keeps its steps.
    bool IsDeclaredByteSet(const Operand& operand) const {
        const bool isElement = operand.kind == Operand::Element;
        return (isElement || operand.kind == Operand::Variable) && DeclaredType(operand, isElement) == kByteSetType;
    }

    // A call of our command that counts the members of the one whole variable that it is given, declared an array,
    // which therefore holds no number that a step could take for its count.
    bool IsArrayCounted(const Operand& operand) const {
        return operand.kind == Operand::Command && operand.plan.countsMembers &&
               DeclaredType(operand.operands[0], true) != kNoType;
    }

    // Appends the steps that find an operand; false when it has none. A variable declared a logical has none, for the
    // steps of numbers would only give way at it.
    bool AddSteps(const Operand& operand, std::vector<NumberStep>& steps) const {
        if (IsDeclaredText(operand) || IsDeclaredByteSet(operand) ||
            (operand.kind == Operand::Variable && IsDeclared(operand, kLogicalType))) {
            return false;
        }
        if (operand.kind == Operand::QuickLiteral && operand.quick.IsNumber()) {
            steps.push_back({.op = NumberStep::Number, .number = operand.quick.AsDouble()});
        } else if (operand.kind == Operand::Variable) {
            const TypeCode type = DeclaredType(operand, false);
            const NumberStep::Op op = type == kIntType      ? NumberStep::IntVariable
                                      : type == kDoubleType ? NumberStep::RealVariable
                                                            : NumberStep::Variable;
            const bool isWhole = type == kLongType || type == kShortType || type == kByteType;
            steps.push_back({.op = op,
                             .isWhole = isWhole,
                             .isLong = type == kLongType,
                             .slot = operand.slot,
                             .variable = operand.variable});
        } else if (IsArrayCounted(operand)) {
            const Operand& counted = operand.operands[0];
            steps.push_back({.op = NumberStep::Counted, .slot = counted.slot, .variable = counted.variable});
        } else if (operand.kind == Operand::Command && operand.plan.measuresText) {
            return AddMeasuredSteps(operand.operands[0], steps);
        } else if (operand.kind == Operand::Command && operand.plan.measuresBytes &&
                   IsReferenceOfType(operand.operands[0], kByteSetType)) {
            steps.push_back({.op = NumberStep::MeasuredReferred, .isOfBytes = true, .slot = operand.operands[0].slot});
        } else if (!operand.steps.empty() && operand.kind != Operand::Comparison) {
            steps.insert(steps.end(), operand.steps.begin(), operand.steps.end());
        } else if (!operand.memberSteps.empty()) {
            steps.insert(steps.end(), operand.memberSteps.begin(), operand.memberSteps.end());
        } else if (operand.kind == Operand::Container) {
            return AddDeepElementSteps(operand, steps);
        } else if (!AddChoiceOfNumbersSteps(operand, steps) && !AddCallSteps(operand, steps)) {
            return false;
        }
        return steps.size() <= kMostNumberSteps;
    }

    // A choice among numbers of the program's own, all ints or all doubles, by an int variable or a calculation of
    // ints and int numbers that gives a whole number, has the steps of an element of a table of those numbers, which
    // the decoded body holds, by that index: the choice is then read wherever such an element is, in a calculation, a
    // comparison, an index or a bound. A choice that leaves the table gives way as any element's index does, and the
    // general road makes the call, which reports it.
    bool AddChoiceOfNumbersSteps(const Operand& call, std::vector<NumberStep>& steps) const {
        if (!choiceTables_ || !IsPlainChoice(call) || call.operands.size() != call.plan.plainCount ||
            call.plan.given[0].wanted != kIntType) {
            return false;
        }
        const Operand& chooser = call.operands[0];
        const auto isWholeOfInts = [](const NumberStep& step) {
            switch (step.op) {
            case NumberStep::IntVariable:
            case NumberStep::Add:
            case NumberStep::Subtract:
            case NumberStep::Multiply:
            case NumberStep::DivideWhole:
            case NumberStep::Remainder: return true;
            case NumberStep::Number:
            case NumberStep::AddTo:
            case NumberStep::SubtractFrom:
            case NumberStep::MultiplyBy:
            case NumberStep::DivideWholeBy:
            case NumberStep::RemainderBy: return IsIntNumber(step.number);
            default: return false;
            }
        };
        const bool isIntVariable = chooser.kind == Operand::Variable && IsDeclared(chooser, kIntType);
        const bool isCalculated = chooser.kind == Operand::Arithmetic && !chooser.steps.empty() &&
                                  std::ranges::all_of(chooser.steps, isWholeOfInts);
        if ((!isIntVariable && !isCalculated) || IsReferenceParameter(chooser)) return false;
        const std::span<const Operand> options = std::span(call.operands).subspan(1);
        const bool isOfInts = options[0].kind == Operand::QuickLiteral && options[0].quick.Is(Quick::kInt);
        for (std::size_t i = 0; i < options.size(); ++i) {
            const Operand& each = options[i];
            const CommandPlan::Given& how = call.plan.given[i + 1];
            const bool isTaken = how.binding == CommandPlan::Literal && each.kind == Operand::QuickLiteral &&
                                 (isOfInts ? how.type == kIntType && how.size == 4 && each.quick.Is(Quick::kInt)
                                           : how.type == kDoubleType && how.size == 8 && each.quick.IsNumber() &&
                                                 !each.quick.Is(Quick::kInt));
            if (!isTaken) return false;
        }
        const std::size_t before = steps.size();
        if (!AddSteps(chooser, steps)) {
            steps.resize(before);
            return false;
        }
        Value table = Value::EmptyArray(isOfInts ? kIntType : kDoubleType);
        Bytes& bytes = table.OwnBody().bytes;
        for (const Operand& each : options) {
            if (isOfInts) {
                const std::int32_t whole = each.quick.Payload();
                bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(&whole),
                             reinterpret_cast<const std::uint8_t*>(&whole) + sizeof whole);
            } else {
                const double number = each.quick.AsDouble();
                bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(&number),
                             reinterpret_cast<const std::uint8_t*>(&number) + sizeof number);
            }
        }
        table.Flatten();
        steps.push_back(
            {.op = NumberStep::Element, .indexes = 1, .variable = &choiceTables_->emplace_back(std::move(table))});
        return true;
    }

    // The steps that measure the text that the one argument of a call that `measuresText` gives: a text of the
    // program's own is its length, and a variable or an element declared a text, or a text member along its path, is
    // measured where it lies, after the steps of its indexes, and so is a parameter by reference declared a text,
    // whatever it names. Any other argument has none, nor has a member of records that a parameter names, whose call
    // reads it where that lies.
    bool AddMeasuredSteps(const Operand& text, std::vector<NumberStep>& steps) const {
        if (IsReferenceOfType(text, kTextType)) {
            steps.push_back({.op = NumberStep::MeasuredReferred, .slot = text.slot});
        } else if (text.kind != Operand::Element && IsReferenceParameter(text)) {
            return false;
        } else if (text.kind == Operand::Literal && IsText(text.value)) {
            steps.push_back({.op = NumberStep::Number, .number = static_cast<double>(TextContent(text.value).size())});
        } else if (text.kind == Operand::Variable && IsDeclaredText(text)) {
            steps.push_back({.op = NumberStep::Measured, .slot = text.slot, .variable = text.variable});
        } else if (text.kind == Operand::Element && IsDeclaredText(text) && text.operands.size() <= 2) {
            for (const Operand& index : text.operands) {
                if (MayBeFloat(index) || !AddSteps(index, steps)) return false;
            }
            steps.push_back({.op = NumberStep::MeasuredElement,
                             .indexes = static_cast<std::uint8_t>(text.operands.size()),
                             .slot = text.slot,
                             .variable = text.variable});
        } else if (text.kind == Operand::Command && text.plan.choosesTexts) {
            // The call stays where it is in its operand, which moves with its arguments.
            static_assert(std::is_nothrow_move_constructible_v<Operand>);
            steps.push_back({.op = NumberStep::MeasuredChoice, .choice = &text});
        } else if (!text.textMemberSteps.empty() && text.textMemberSteps.back().members->type == kTextType) {
            steps.insert(steps.end(), text.textMemberSteps.begin(), text.textMemberSteps.end());
            NumberStep& member = steps.back();
            member.op = member.op == NumberStep::Member ? NumberStep::Measured : NumberStep::MeasuredElement;
        } else {
            return false;
        }
        return steps.size() <= kMostNumberSteps;
    }

    // Whether a call that `chooses` among at least two arguments, each given, chooses by what ChoiceHere finds the
    // choice by: a calculation or comparison of ints, or a variable of the frame or of the program.
    static bool IsPlainChoice(const Operand& call) {
        const CommandPlan& plan = call.plan;
        if (call.kind != Operand::Command || !plan.chooses || plan.real || plan.plainCount < 3 ||
            call.operands.size() < plan.plainCount) {
            return false;
        }
        const CommandPlan::Binding chooser = plan.given[0].binding;
        const bool isGlobal =
            chooser == CommandPlan::InPlace && call.operands[0].kind == Operand::Variable && call.operands[0].variable;
        return chooser == CommandPlan::Whole || chooser == CommandPlan::Local || isGlobal;
    }

    // Whether a call `choosesTexts`: each text taken as it is, and none a parameter by reference, which may name a
    // part.
    bool IsChoiceOfTexts(const Operand& call) const {
        const CommandPlan& plan = call.plan;
        if (!IsPlainChoice(call)) return false;
        for (std::size_t i = 1; i < plan.plainCount; ++i) {
            const Operand& each = call.operands[i];
            const CommandPlan::Binding binding = plan.given[i].binding;
            const TypeCode wanted = plan.given[i].wanted;
            if ((wanted != kTextType && wanted != kAnyType) || IsReferenceParameter(each)) return false;
            const bool isPlace = binding == CommandPlan::Local || (binding == CommandPlan::InPlace && each.variable);
            const bool isText =
                (binding == CommandPlan::InPlace && each.kind == Operand::Literal && IsText(each.value)) ||
                (each.kind == Operand::Variable && IsDeclaredText(each) && isPlace);
            const bool isIndexPlain =
                each.operands.size() == 1 &&
                (each.operands[0].kind == Operand::Variable ||
                 (each.operands[0].kind == Operand::QuickLiteral && each.operands[0].quick.IsWhole()));
            const bool isElement = each.kind == Operand::Element && binding == CommandPlan::Part && isIndexPlain &&
                                   each.textMemberSteps.empty() && IsDeclaredText(each);
            if (!isText && !isElement) return false;
        }
        return true;
    }

    // Whether a call that `chooses`, by what `choosesTexts` chooses by, chooses among numbers each found where it lies
    // (CommandPlan::NumberOption), each taken as it is.
    bool IsChoiceOfNumbers(const Operand& call) const {
        const CommandPlan& plan = call.plan;
        if (!IsPlainChoice(call)) return false;
        const auto isNumber = [](TypeCode type) {
            return type == kIntType || type == kDoubleType || type == kFloatType || type == kLongType;
        };
        for (std::size_t i = 1; i < plan.plainCount; ++i) {
            const Operand& each = call.operands[i];
            const CommandPlan::Given& how = plan.given[i];
            if (how.binding == CommandPlan::Literal) {
                if ((how.type != kIntType || how.size != 4) && (how.type != kDoubleType || how.size != 8)) return false;
                continue;
            }
            const bool isElement = how.binding == CommandPlan::Part && each.kind == Operand::Element;
            const bool isMember = how.binding == CommandPlan::Part && IsMemberOfRecords(each);
            const bool isVariable =
                each.kind == Operand::Variable &&
                (how.binding == CommandPlan::Local || (how.binding == CommandPlan::InPlace && each.variable));
            if ((!isElement && !isMember && !isVariable) || IsReferenceParameter(each)) return false;
            const TypeCode type = isMember ? each.memberSteps[0].members->type : DeclaredType(each, isElement);
            const bool isTaken = how.wanted == type || how.wanted == kAnyType || how.wanted == kAnyNumberType;
            if (!isNumber(type) || !isTaken) return false;
            if (!isElement || isMember) continue;
            if (each.operands.size() != 1 || !each.memberSteps.empty() || !each.textMemberSteps.empty()) return false;
            const Operand& index = each.operands[0];
            if (index.kind != Operand::Variable && (index.kind != Operand::QuickLiteral || !index.quick.IsWhole()))
                return false;
        }
        return true;
    }

    // Whether a call chooses among `numberOptions` of which none is a member, which the term of a choice looks for.
    static bool IsChoiceOfTerms(const Operand& call) {
        return call.numberOptions && std::ranges::none_of(*call.numberOptions, [](const auto& option) {
                   return option.kind == CommandPlan::NumberOption::Member;
               });
    }

    // A member of the records that a variable is declared with, one step along, which is found where the records lie.
    static bool IsMemberOfRecords(const Operand& operand) {
        if (!IsMember(operand) || !operand.textMemberSteps.empty()) return false;
        const MemberPath& path = *operand.memberSteps[0].members;
        return path.count == 1 && !path.isOfElement && !path.isLong;
    }

    static void TypeOption(CommandPlan::NumberOption& option, TypeCode type) {
        option.isDouble = type == kDoubleType;
        option.isWide = type == kFloatType || type == kLongType;
        option.type = type;
        option.form = option.isDouble ? Form::Double : option.isWide ? Form::Scalar : Form::Int;
        option.shift = type == kDoubleType || type == kLongType ? 3 : 2;
    }

    // The options of a call that IsChoiceOfNumbers, as it lays them out.
    std::vector<CommandPlan::NumberOption> NumberOptionsOf(const Operand& call) const {
        const auto place = [](const Operand& variable, std::uintptr_t& mask, std::uintptr_t& address) {
            mask = variable.variable ? 0 : ~std::uintptr_t{0};
            address = variable.variable ? reinterpret_cast<std::uintptr_t>(variable.variable)
                                        : static_cast<std::uintptr_t>(variable.slot) * sizeof(Value);
        };
        std::vector<CommandPlan::NumberOption> options;
        for (std::size_t i = 1; i < call.plan.plainCount; ++i) {
            const Operand& each = call.operands[i];
            const CommandPlan::Given& how = call.plan.given[i];
            CommandPlan::NumberOption& option = options.emplace_back();
            if (how.binding == CommandPlan::Literal) {
                option.isDouble = how.type == kDoubleType;
                option.form = option.isDouble ? Form::Double : Form::Int;
                option.bits = how.bits;
                continue;
            }
            if (IsMemberOfRecords(each) && how.binding == CommandPlan::Part) {
                const NumberStep& step = each.memberSteps[0];
                option.kind = CommandPlan::NumberOption::Member;
                option.mask = step.variable ? 0 : ~std::uintptr_t{0};
                option.address = step.variable ? reinterpret_cast<std::uintptr_t>(step.variable)
                                               : static_cast<std::uintptr_t>(step.slot) * sizeof(Value);
                option.index = step.members->hops[0].offset;
                option.records = step.members->hops[0].record;
                option.isDouble = step.members->type == kDoubleType;
                TypeOption(option, step.members->type);
                continue;
            }
            place(each, option.mask, option.address);
            const bool isElement = each.kind == Operand::Element;
            TypeOption(option, DeclaredType(each, isElement));
            if (!isElement) {
                option.kind = CommandPlan::NumberOption::Variable;
                continue;
            }
            option.kind = CommandPlan::NumberOption::Element;
            const Operand& index = each.operands[0];
            option.isIndexFixed = index.kind == Operand::QuickLiteral;
            if (option.isIndexFixed) {
                option.index = static_cast<std::uint32_t>(index.quick.Payload()) - 1u;
            } else {
                place(index, option.indexMask, option.indexAt);
            }
        }
        return options;
    }

    bool IsReferenceParameter(const Operand& container) const {
        if (!sub_ || container.variable || container.slot < 0 || container.slot >= sub_->parameters.Count())
            return false;
        return (sub_->parameters.begin() + container.slot)->attributes & kByReference;
    }

    // A parameter by reference, whole, declared `type` and no array.
    bool IsReferenceOfType(const Operand& operand, TypeCode type) const {
        return operand.kind == Operand::Variable && IsReferenceParameter(operand) &&
               DeclaredType(operand, false) == type;
    }

    // An element of an array of three or more dimensions, of a variable declared an array of ints, doubles, shorts,
    // bytes or longs, whose every index a number, a variable or steps find. The decoder leaves it a designation,
    // which the general road finds alone, but its steps read it within a calculation or comparison.
    bool IsDeepElement(const Operand& operand) const {
        const std::vector<Operand>& indexes = operand.operands;
        if (operand.kind != Operand::Container || indexes.size() < 3 || indexes.size() >= kMostNumberSteps ||
            (!operand.variable && operand.slot < 0)) {
            return false;
        }
        const TypeCode type = DeclaredType(operand, true);
        const bool isOfNumbers =
            type == kIntType || type == kDoubleType || type == kShortType || type == kByteType || type == kLongType;
        return isOfNumbers &&
               std::ranges::all_of(indexes, [&](const Operand& index) { return IsDeepNumber(index, true); });
    }

    // An index of such an element, or what is stored into one: a number of the statement's own, a variable declared a
    // number (an index none that may hold a float, which is cut as an index), or a calculation or element that its
    // steps find.
    bool IsDeepNumber(const Operand& operand, bool isIndex) const {
        if (isIndex && MayBeFloat(operand)) return false;
        if (operand.kind == Operand::QuickLiteral) return operand.quick.IsNumber();
        if (operand.kind == Operand::Variable) return IsDeclaredNumber(operand);
        return operand.kind != Operand::Comparison && !operand.steps.empty();
    }

    // The steps of such an element: its indexes in their order, then the element by as many.
    bool AddDeepElementSteps(const Operand& element, std::vector<NumberStep>& steps) const {
        if (!IsDeepElement(element)) return false;
        for (const Operand& index : element.operands) {
            if (!AddSteps(index, steps)) return false;
        }
        steps.push_back({.op = NumberStep::Element,
                         .indexes = static_cast<std::uint8_t>(element.operands.size()),
                         .isIntElement = DeclaredType(element, true) == kIntType,
                         .slot = element.slot,
                         .variable = element.variable});
        return steps.size() <= kMostNumberSteps;
    }

    // The commands of ours that calculate one number from others with no side effect, which the steps calculate.
    enum CalculatedCommand : Id {
        kNoneCalculated = 0,
        kAbsoluteValue = 23,
        kFloor = 24,
        kTruncate = 25,
        kInvertBits = 48,
        kAndBits = 49,
        kOrBits = 50,
        kXorBits = 51,
    };
    static CalculatedCommand CalculatedBy(const Operand& call) {
        if (call.kind != Operand::Command || call.library != 0 || !call.command || call.Object())
            return kNoneCalculated;
        const bool isOfOne = call.operands.size() == 1;
        switch (call.id) {
        case kAbsoluteValue:
        case kFloor:
        case kTruncate:
        case kInvertBits: return isOfOne ? static_cast<CalculatedCommand>(call.id) : kNoneCalculated;
        case kAndBits:
        case kOrBits:
        case kXorBits: return call.operands.size() >= 2 ? static_cast<CalculatedCommand>(call.id) : kNoneCalculated;
        default: return kNoneCalculated;
        }
    }
    static bool IsOfBits(CalculatedCommand command) {
        return command == kInvertBits || command == kAndBits || command == kOrBits || command == kXorBits;
    }
    // A call of a bit command that its steps calculate.
    static bool IsBitsCalculated(const Operand& operand) {
        return operand.kind == Operand::Command && !operand.steps.empty() && IsOfBits(CalculatedBy(operand));
    }
    static bool IsNegated(const Operand& call) {
        return call.kind == Operand::Command && call.builtIn == BuiltIn::Negate && call.operands.size() == 1;
    }

    // The type of the number that an operand gives, where it is an int or a double that its steps can tell by
    // decoding alone: a number, a variable declared so (read as it is declared: `isExact`), a calculation of the
    // operator commands, which gives a double, or one of the calls that the steps calculate.
    enum class Known : std::uint8_t { Neither, Int, Double };
    Known KnownType(const Operand& operand) const {
        if (operand.kind == Operand::QuickLiteral) {
            if (operand.quick.Is(Quick::kInt)) return Known::Int;
            return operand.quick.IsReal() || operand.quick.Is(Quick::kWholeDouble) ? Known::Double : Known::Neither;
        }
        if (operand.kind == Operand::Variable) {
            const TypeCode type = DeclaredType(operand, false);
            return type == kIntType ? Known::Int : type == kDoubleType ? Known::Double : Known::Neither;
        }
        if (operand.kind == Operand::Arithmetic) return operand.steps.empty() ? Known::Neither : Known::Double;
        if (IsNegated(operand) || CalculatedBy(operand) == kAbsoluteValue) return KnownType(operand.operands[0]);
        switch (CalculatedBy(operand)) {
        case kFloor:
        case kTruncate: return Known::Double;
        case kInvertBits:
        case kAndBits:
        case kOrBits:
        case kXorBits: return Known::Int;
        default: return Known::Neither;
        }
    }

    // An operand that the bit commands take as their steps find it: an int or a double that decoding knows, or an
    // element or member declared an int or a double, of an array that no parameter names, and where `isCombined` (of
    // 位与, 位或 and 位异或, which give an int of them) a short or a byte so or a variable that names no other. None
    // of them is a long, with which the command takes 64 bits and gives a long, nor a float, which the steps round,
    // nor a short or a byte inverted, which stays one.
    bool IsOperandOfBits(const Operand& operand, bool isCombined) const {
        if (KnownType(operand) != Known::Neither) return true;
        const auto isNarrow = [&](TypeCode type) { return isCombined && (type == kShortType || type == kByteType); };
        const auto isTaken = [&](TypeCode type) { return isNarrow(type) || type == kIntType || type == kDoubleType; };
        if (!operand.memberSteps.empty()) return isTaken(operand.memberSteps.back().members->type);
        if (IsReferenceParameter(operand)) return false;
        if (operand.kind == Operand::Variable) return isNarrow(DeclaredType(operand, false));
        const bool isElement = (operand.kind == Operand::Element && !operand.steps.empty()) ||
                               (operand.kind == Operand::Container && IsDeepElement(operand));
        return isElement && isTaken(DeclaredType(operand, true));
    }

    // The steps of such a call alone, with the int numbers that its steps of ints take; none where an operand has none.
    std::vector<NumberStep> CallStepsOf(const Operand& call) const {
        std::vector<NumberStep> steps;
        if (!AddCallSteps(call, steps)) return {};
        for (NumberStep& each : steps) {
            if (IsIntNumber(each.number)) each.whole = static_cast<std::int32_t>(each.number);
        }
        return steps;
    }

    // The steps of a call of ours that they calculate, as it gives its number: 负 and 取绝对值 keep the type of their
    // operand, and the bit commands take an int's bits as they are but a double cut to a whole number, so that each
    // operand of them is an int or a double (IsOperandOfBits). 取整 and 绝对取整 take any number as a double.
    bool AddCallSteps(const Operand& call, std::vector<NumberStep>& steps) const {
        const CalculatedCommand command = CalculatedBy(call);
        const bool isNegated = IsNegated(call);
        if (command == kNoneCalculated && !isNegated) return false;
        const bool isOfAnyNumber = command == kFloor || command == kTruncate, isOfBits = IsOfBits(command);
        const NumberStep::Op withNumber = command == kAndBits  ? NumberStep::AndBitsWith
                                          : command == kOrBits ? NumberStep::OrBitsWith
                                                               : NumberStep::XorBitsWith;
        for (std::size_t index = 0; const Operand& each : call.operands) {
            if (isOfBits ? !IsOperandOfBits(each, command != kInvertBits)
                         : !isOfAnyNumber && KnownType(each) == Known::Neither) {
                return false;
            }
            // A whole number after the first operand combines with what is on top at once.
            if (const bool isBits = command == kAndBits || command == kOrBits || command == kXorBits;
                isBits && index > 0 && each.kind == Operand::QuickLiteral && each.quick.IsNumber() &&
                IsIntNumber(each.quick.AsDouble())) {
                const double number = each.quick.AsDouble();
                steps.push_back({.op = withNumber, .whole = static_cast<std::int32_t>(number), .number = number});
                ++index;
                continue;
            }
            if (!AddSteps(each, steps)) return false;
            const NumberStep::Op read = steps.back().op;
            if (!isOfAnyNumber && (read == NumberStep::IntVariable || read == NumberStep::RealVariable))
                steps.back().isExact = true;
            if (index++ > 0) {
                steps.push_back({.op = command == kAndBits  ? NumberStep::AndBits
                                       : command == kOrBits ? NumberStep::OrBits
                                                            : NumberStep::XorBits});
            }
        }
        const bool isOfInt = KnownType(call.operands[0]) == Known::Int;
        if (isNegated) {
            steps.push_back({.op = isOfInt ? NumberStep::NegativeOfInt : NumberStep::Negative});
        } else if (command == kAbsoluteValue) {
            steps.push_back({.op = isOfInt ? NumberStep::AbsoluteOfInt : NumberStep::AbsoluteValue});
        } else if (isOfAnyNumber || command == kInvertBits) {
            steps.push_back({.op = command == kFloor      ? NumberStep::Floor
                                   : command == kTruncate ? NumberStep::Truncate
                                                          : NumberStep::InvertBits});
        }
        return steps.size() <= kMostNumberSteps;
    }

    // A variable that may hold a float, or an element or member declared one. The steps take a float as the double
    // that the operator commands calculate with, but two floats compare as floats, and a float index is cut to a whole
    // number as it is.
    bool MayBeFloat(const Operand& operand) const {
        if (operand.kind == Operand::Element) return DeclaredType(operand, true) == kFloatType;
        if (!operand.memberSteps.empty()) return operand.memberSteps.back().members->type == kFloatType;
        if (operand.kind != Operand::Variable) return false;
        const TypeCode type = DeclaredType(operand, false);
        return type != kIntType && type != kDoubleType && type != kShortType && type != kByteType && type != kLongType;
    }

    // The steps of a calculation, a comparison or an element, when each of its operands has them.
    std::vector<NumberStep> StepsOf(const Operand& operand) const {
        std::vector<NumberStep> steps;
        const bool isElement = operand.kind == Operand::Element, isComparison = operand.kind == Operand::Comparison;
        const auto mayBeFloat = [&](const Operand& each) { return MayBeFloat(each); };
        if ((isComparison && std::ranges::all_of(operand.operands, mayBeFloat)) ||
            (isElement && std::ranges::any_of(operand.operands, mayBeFloat))) {
            return steps;
        }
        const int operation = isComparison ? static_cast<int>(operand.builtIn) - static_cast<int>(BuiltIn::Equal)
                                           : static_cast<int>(operand.builtIn) - static_cast<int>(BuiltIn::Multiply);
        const auto step = [&](NumberStep::Op first) { return static_cast<NumberStep::Op>(first + operation); };
        for (std::size_t index = 0; const Operand& next : operand.operands) {
            if (!isElement && index > 0 && next.kind == Operand::QuickLiteral && next.quick.IsNumber()) {
                steps.push_back({.op = step(isComparison ? NumberStep::kComparisonsTo : NumberStep::kCalculationsBy),
                                 .builtIn = operand.builtIn,
                                 .number = next.quick.AsDouble()});
            } else if (!AddSteps(next, steps)) {
                return {};
            } else if (!isElement && index > 0) {
                steps.push_back({.op = step(isComparison ? NumberStep::kComparisons : NumberStep::kCalculations),
                                 .builtIn = operand.builtIn});
            }
            ++index;
        }
        if (isElement) {
            steps.push_back({.op = NumberStep::Element,
                             .indexes = static_cast<std::uint8_t>(operand.operands.size()),
                             .slot = operand.slot,
                             .variable = operand.variable});
        }
        if (steps.size() > kMostNumberSteps) return {};
        for (NumberStep& each : steps) {
            if (IsIntNumber(each.number)) each.whole = static_cast<std::int32_t>(each.number);
        }
        return steps;
    }

    // The way along the items of a designation after any leading indexes (up to two), where each is a member of a
    // record whose type is known when the body is decoded, or an index of a member declared an array of records by
    // one int, short or byte variable or int number, and where the last is a member; a long way goes on in the
    // descriptors that follow it (MemberPath::further). Null for any other designation, which the general road
    // walks. Whether the variable and what it holds are as declared is checked where the way is followed.
    const MemberPath* PathOf(const Operand& container) const {
        const std::vector<Operand>& items = container.operands;
        const auto firstMember = std::ranges::find(items, Operand::Member, &Operand::kind);
        const auto indexes = static_cast<std::size_t>(firstMember - items.begin());
        if (!memberPaths_ || indexes > 2 || firstMember == items.end()) return nullptr;
        MemberPath path;
        std::vector<MemberPath::Hop> hops;
        TypeCode type = DeclaredType(container, indexes > 0);
        const auto indexHop = [&](const Operand& index, std::int32_t& number, std::uintptr_t& mask,
                                  std::uintptr_t& address) {
            if (IsDeclaredWhole(index)) {
                const FlatNumbers::Place place = FlatNumbers::Place::Of(index.variable, index.slot);
                mask = place.frameMask, address = place.address;
                return true;
            }
            if (!IsIntLiteral(index)) return false;
            number = index.quick.Payload();
            return true;
        };
        if (indexes == 1) path.isOfElement = indexHop(items[0], path.index, path.indexMask, path.indexAddress);
        for (std::size_t i = indexes; i < items.size();) {
            const Id selector = items[i].id;
            if (items[i].kind != Operand::Member || IdRefKind(type) != ProgramType::Record || selector == 0)
                return nullptr;
            const VariableRecord* member = nullptr;
            int position;
            try {
                CVariableTable& table = image_.types.LayoutOf(type).members;
                position = table.IndexOf(selector);
                member = table.GetAt(position);
            } catch (const RunFailure&) {
                return nullptr;  // the type fails again when the variable is read
            }
            if (!member) return nullptr;
            hops.push_back({type, static_cast<std::uint32_t>(position * sizeof(Value))});
            type = member->type;
            const bool isArray = !member->dimensions.empty();
            if (++i == items.size()) {
                path.isToArray = isArray;
                break;
            }
            if (!isArray) continue;
            // An element of an array of records on the way, by one index, ahead of a member of it.
            std::int32_t number = 0;
            std::uintptr_t mask = 0, address = 0;
            if (i + 1 == items.size() || items[i + 1].kind != Operand::Member ||
                !indexHop(items[i], number, mask, address))
                return nullptr;
            path.hasIndexes = true;
            hops.push_back({MemberPath::kByIndex, static_cast<std::uint32_t>(number)});
            hops.push_back({static_cast<TypeCode>(mask), static_cast<std::uint32_t>(address)});
            ++i;
        }
        path.type = type;

        // The hops into descriptors of their own, made the last first, so that each that the way goes on from names
        // the next.
        std::vector<std::size_t> starts{0};
        for (std::size_t at = 0; hops.size() - at > MemberPath::kMostHops;) {
            // Room is left for the hop on; an element's two hops stay together.
            std::size_t taken = 0;
            for (;;) {
                const std::size_t width = hops[at + taken].record == MemberPath::kByIndex ? 2 : 1;
                if (taken + width >= MemberPath::kMostHops) break;
                taken += width;
            }
            starts.push_back(at += taken);
        }
        path.isLong = path.hasIndexes || starts.size() > 1;
        const MemberPath* further = nullptr;
        for (std::size_t stretch = starts.size(); stretch-- > 0;) {
            MemberPath part = stretch == 0 ? path
                                           : MemberPath{.type = type,
                                                        .isToArray = path.isToArray,
                                                        .hasIndexes = path.hasIndexes,
                                                        .isLong = path.isLong};
            const std::size_t from = starts[stretch],
                              to = stretch + 1 < starts.size() ? starts[stretch + 1] : hops.size();
            part.count = to - from;
            std::copy(hops.begin() + from, hops.begin() + to, part.hops);
            if (further) part.hops[part.count++] = {MemberPath::kFurther, 0};
            part.further = further;
            further = &memberPaths_->emplace_back(part);
        }
        if (!path.isLong) return further;
        // A long way starts with a descriptor whose one hop goes on at once, so that the walk along members alone
        // meets it at its first test and hands the way to the walk apart.
        MemberPath head = path;
        head.count = 1;
        head.hops[0] = {MemberPath::kFurther, 0};
        head.further = further;
        return &memberPaths_->emplace_back(head);
    }

    // The steps that read a number or logical member along the designation's way, perhaps from an element of the
    // variable's array of records, or with `isText` a text or byte set member; none for any other designation. What
    // the variable holds is checked when it is read.
    std::vector<NumberStep> MemberSteps(const Operand& container, bool isText = false) const {
        const MemberPath* const path = container.partPath;
        if (!path || path->isToArray) return {};
        const TypeCode quickTypes[] = {kIntType,     kDoubleType, kShortType, kByteType,
                                       kLogicalType, kLongType,   kFloatType};
        if (isText ? path->type != kTextType && path->type != kByteSetType
                   : std::ranges::find(quickTypes, path->type) == std::end(quickTypes)) {
            return {};
        }
        const std::vector<Operand>& items = container.operands;
        const auto indexes =
            static_cast<std::size_t>(std::ranges::find(items, Operand::Member, &Operand::kind) - items.begin());

        // An element by one int variable or number is found by the member's own step, as the place of a member is
        // in the steps of flat statements; one by other indexes after their steps.
        std::vector<NumberStep> steps;
        for (std::size_t i = 0; i < indexes && !path->isOfElement; ++i) {
            if (MayBeFloat(items[i]) || !AddSteps(items[i], steps)) return {};
        }
        steps.push_back({.op = indexes > 0 && !path->isOfElement ? NumberStep::MemberOfElement : NumberStep::Member,
                         .indexes = static_cast<std::uint8_t>(path->isOfElement ? 0 : indexes),
                         .slot = container.slot,
                         .variable = container.variable,
                         .members = path});
        return steps.size() <= kMostNumberSteps ? steps : std::vector<NumberStep>{};
    }

    // -0 is no int.
    static bool IsIntNumber(double number) {
        return number == static_cast<std::int32_t>(number) && (number != 0 || !std::signbit(number));
    }

    // How a calculation or comparison of ints is laid out, if it is one that runs on ints: of variables declared ints,
    // or longs, shorts and bytes, which it reads as ints where they hold an int's value, and of int numbers.
    static NumberStep::IntShape IntShapeOf(const std::vector<NumberStep>& steps) {
        const auto isInt = [](const NumberStep& step) {
            return step.op == NumberStep::IntVariable || (step.op == NumberStep::Variable && step.isWhole) ||
                   (step.op == NumberStep::Number && IsIntNumber(step.number));
        };
        const auto isWithInt = [](const NumberStep& step) {
            const bool isWithNumber =
                (step.op >= NumberStep::kComparisonsTo && step.op < NumberStep::kComparisonsToEnd) ||
                (step.op >= NumberStep::kCalculationsBy && step.op < NumberStep::kComparisons);
            return isWithNumber && IsIntNumber(step.number);
        };
        const auto isOfTwo = [](const NumberStep& step) {
            return (step.op >= NumberStep::kCalculations && step.op < NumberStep::kCalculationsBy) ||
                   (step.op >= NumberStep::kComparisons && step.op < NumberStep::kComparisonsTo);
        };
        if (steps.size() == 2 && isInt(steps[0]) && isWithInt(steps[1])) return NumberStep::IntWithInt;
        // The first of two operations may not be a comparison.
        if (steps.size() == 5 && isInt(steps[0]) && isInt(steps[1]) && isOfTwo(steps[2]) &&
            steps[2].op < NumberStep::kComparisons && isInt(steps[3]) && isOfTwo(steps[4])) {
            return NumberStep::IntAndIntThenInt;
        }
        if (steps.size() == 4 && isInt(steps[0]) && isInt(steps[1]) && isOfTwo(steps[2]) &&
            steps[2].op < NumberStep::kComparisons && isWithInt(steps[3])) {
            return NumberStep::IntAndIntWithInt;
        }
        if (steps.size() == 3 && isInt(steps[0]) && isInt(steps[1]) && isOfTwo(steps[2])) return NumberStep::IntAndInt;
        if (steps.size() == 3 && isInt(steps[0]) && isWithInt(steps[1]) && isWithInt(steps[2]) &&
            steps[1].op < NumberStep::kComparisons) {
            return NumberStep::IntWithTwoInts;
        }
        // Any other steps of ints, each operation of which gives an int of ints or gives way, the length of a text
        // and an element of many indexes of ints among them. No calculation of doubles is among them: 负 and 取绝对值
        // of an int leave its least value as it is, as the doubles do.
        const auto isMeasured = [](const NumberStep& step) {
            return step.op == NumberStep::Measured || step.op == NumberStep::MeasuredElement ||
                   step.op == NumberStep::MeasuredChoice || step.op == NumberStep::MeasuredReferred;
        };
        const auto isOfInts = [&](const NumberStep& step) {
            return isInt(step) || isMeasured(step) || isWithInt(step) || isOfTwo(step) ||
                   (step.op == NumberStep::Element && step.isIntElement) ||
                   (step.op >= NumberStep::NegativeOfInt && step.op <= NumberStep::XorBitsWith &&
                    step.op != NumberStep::AbsoluteValue && step.op != NumberStep::Floor &&
                    step.op != NumberStep::Truncate);
        };
        const bool isCalculated =
            steps.size() >= 2 && (isInt(steps[0]) || isMeasured(steps[0])) && !isInt(steps.back());
        return isCalculated && std::ranges::all_of(steps, isOfInts) ? NumberStep::IntSteps : NumberStep::NotOfInts;
    }

    static Operand Number(double number) {
        const auto whole = static_cast<std::int32_t>(TruncateToLong(number));
        return LiteralOperand(whole == number ? Value::Int(whole) : Value::Of(kDoubleType, number));
    }

    Operand Constant(Id id) {
        Operand constant;
        constant.kind = Operand::Constant;
        constant.id = id;
        if (!sub_) return constant;
        try {
            const Operand& meant = ResolveConstant(image_, constant, stack_);
            return meant.kind <= Operand::Literal ? meant : constant;
        } catch (const RunFailure&) {
            return constant;  // it fails again if it is ever reached
        }
    }

    Operand LibraryConstant(std::uint32_t code) {
        const LibInf* library = image_.GetLibraryInfo(static_cast<int>(code & 0xFFFF) - 1);
        const int index = static_cast<int>(code >> 16) - 1;
        if (!library || index < 0 || index >= library->constantCount) return {};
        const ConstantDesc& constant = library->constants[index];
        switch (constant.kind) {
        case ConstantKind::Number: return LiteralOperand(Value::Of(kDoubleType, constant.number));
        case ConstantKind::Logical: return LiteralOperand(Value::Logical(TruncateToLong(constant.number) != 0));
        case ConstantKind::Text: return LiteralOperand(Value::Text(TextOrEmpty(constant.text)));
        default: return {};
        }
    }

    Operand ReadSet() {
        Operand set;
        set.kind = Operand::Set;
        ReadOperandsUntil(kTagEndOfSet, set.operands);
        return set;
    }

    // Its root of 0 can be neither read nor written.
    static Operand EmptyDesignation() {
        Operand container;
        container.kind = Operand::Container;
        return container;
    }

    std::optional<Operand> ReadDesignation() {
        stack_.Check();
        if (Skip(kNoContainer)) return std::nullopt;
        FailUnless(Skip(kRoot), kErrBadDesignation);
        Operand container = EmptyDesignation();
        container.id = reader_.Read<Id>();
        while (reader_.AtEnd() || !Skip(kEndOfItems)) container.operands.push_back(ReadItem());

        container.variable = image_.FindStaticVariable(container.id);
        if (sub_) container.slot = sub_->SlotOf(container.id);
        const std::vector<Operand>& items = container.operands;
        const bool hasMember = std::ranges::count(items, Operand::Member, &Operand::kind) > 0;
        if ((container.variable || container.slot >= 0) && !hasMember && items.size() <= 2) {
            container.kind = items.empty() ? Operand::Variable : Operand::Element;
        }
        if (container.kind == Operand::Element && !IsDeclaredText(container) && !IsDeclaredByteSet(container))
            container.steps = StepsOf(container);
        if (container.kind == Operand::Container) container.partPath = PathOf(container);
        if (container.kind == Operand::Container) container.memberSteps = MemberSteps(container);
        if (container.kind == Operand::Container && container.memberSteps.empty())
            container.textMemberSteps = MemberSteps(container, true);
        return container;
    }

    Operand ReadItem() {
        FailUnless(reader_.Remaining() >= 2, kErrBadDesignation);
        if (Skip(kMemberItem)) {
            Operand member;
            member.kind = Operand::Member;
            member.id = reader_.Read<Id>();
            member.qualifier = reader_.Read<Id>();
            return member;
        }
        FailUnless(Skip(kIndexItem), kErrBadDesignation);
        if (Skip(kConstantIndex)) return LiteralOperand(Value::Int(reader_.Read<std::int32_t>()));
        if (Skip(kTagCall)) return ReadCall();
        FailUnless(reader_.Peek() == kRoot, kErrBadDesignation);
        return *ReadDesignation();
    }

    CProgramImage& image_;
    const CSubDef* sub_;
    ByteReader& reader_;
    StackGuard stack_;
    std::deque<MemberPath>* memberPaths_;                                // none for a constant
    std::deque<std::vector<CommandPlan::NumberOption>>* numberOptions_;  // the same
    std::deque<FlatNumbers::DeeperIndexes>* deeperIndexes_;              // the same
    std::deque<Value>* choiceTables_;                                    // the same
    // Of the statement being laid out: the indexes that are calculated of its elements by one index.
    std::vector<const Operand*> calculatedIndexes_;
};

// A resource is stored as a byte set, behind its length word; one whose word does not fit is taken whole.
Operand DecodeResource(ByteView data) {
    constexpr std::size_t kWord = sizeof(std::uint32_t);
    const bool hasLength = data.size() >= kWord && LoadAs<std::uint32_t>(data.data()) == data.size() - kWord;
    return LiteralOperand(Value::Block(kByteSetType, hasLength ? data.subspan(kWord) : data));
}

const Operand& DecodedConstant(CProgramImage& image, Id id, StackGuard stack) try {
    ConstantRecord* constant = image.constants.FindObject(id);
    FailUnless(constant, kErrNoSuchConstant);
    if (!constant->decoded) {
        ByteReader reader(constant->data);
        constant->decoded = std::make_shared<Operand>(FlagsOf(id) == kConstantFlags
                                                          ? OperandDecoder(image, nullptr, reader, stack).ReadOperand()
                                                          : DecodeResource(constant->data));
    }
    return *constant->decoded;
} catch (const DamagedData&) {
    Fail(kErrUndefined);
}

// A member of records that holds a number.
bool IsLoopMember(const Operand& operand) {
    return operand.kind == Operand::Container && !operand.memberSteps.empty() &&
           IsNumericType(operand.memberSteps.back().members->type);
}

// A place other than a variable that a counting head adjusts where it lies, as it does a variable.
bool IsLoopPlace(const Operand& operand) { return operand.kind == Operand::Element || IsLoopMember(operand); }

bool IsLoopVariable(const Operand& operand) {
    return operand.kind == Operand::Variable || IsLoopPlace(operand) ||
           (operand.kind == Operand::Literal && operand.value.IsNone());
}

// Anything unusual about a flow command's arguments sends it down the general road, which knows the errors.
Statement::Kind KindOfCall(const Operand& call) {
    const std::vector<Operand>& arguments = call.operands;
    const auto with = [&](std::size_t count, Statement::Kind kind) {
        return arguments.size() == count ? kind : Statement::Call;
    };
    const auto withVariable = [&](std::size_t count, Statement::Kind kind) {
        return arguments.size() == count + 1 && IsLoopVariable(arguments.back()) ? kind : with(count, kind);
    };
    switch (call.builtIn) {
    case BuiltIn::IfElse:
    case BuiltIn::If:
    case BuiltIn::Switch: return with(1, Statement::Branch);
    case BuiltIn::While: return with(1, Statement::While);
    case BuiltIn::Do: return with(0, Statement::Do);
    case BuiltIn::DoEnd: return with(1, Statement::DoEnd);
    case BuiltIn::Counter: return withVariable(1, Statement::Counter);
    case BuiltIn::For: return withVariable(3, Statement::For);
    case BuiltIn::WhileEnd:
    case BuiltIn::CounterEnd:
    case BuiltIn::ForEnd: return with(0, Statement::LoopEnd);
    case BuiltIn::Continue: return with(0, Statement::Continue);
    case BuiltIn::Break: return with(0, Statement::Break);
    case BuiltIn::Return: return arguments.size() <= 1 ? Statement::Return : Statement::Call;
    case BuiltIn::Assign:
        return arguments.size() == 2 && arguments[0].IsContainer() ? Statement::Assign : Statement::Call;
    default: return Statement::Call;
    }
}

// Walks a body from its end, knowing at each point where the blocks around that point close.
class BlockEnds {
public:
    explicit BlockEnds(const DecodedBody& body) : body_(body) {}

    // Where the statement at the present point leads.
    const Statement* TargetOf(std::uint8_t code, BuiltIn builtIn) const {
        if (code == kElseMark) return Behind(Innermost(ifElseEnds_));
        if (code == kEndOfBranchMark) return Behind(Innermost(switchEnds_));
        switch (builtIn) {
        case BuiltIn::IfElse: return Behind(Innermost(elseMarks_));
        case BuiltIn::If: return Behind(Innermost(ifEnds_));
        case BuiltIn::Switch: return body_.At(Innermost(nextBranches_));
        case BuiltIn::While:
        case BuiltIn::Counter:
        case BuiltIn::For: return Behind(Innermost(loopTails_));
        case BuiltIn::Break: return loopTails_.empty() ? nullptr : Behind(loopTails_.back());
        case BuiltIn::Continue: return loopTails_.empty() ? nullptr : body_.At(loopTails_.back());
        default: return nullptr;
        }
    }

    // Moves the point in front of a code. For a loop's head it answers the offset of its tail.
    std::optional<int> Pass(std::uint8_t code, int offset) {
        switch (code) {
        case kElseMark: elseMarks_.push_back(offset); break;
        case kEndOfIfElseMark: ifElseEnds_.push_back(offset); break;
        case kEndOfIfMark: ifEnds_.push_back(offset); break;
        case kLoopTailCall: loopTails_.push_back(offset); break;
        case kEndOfSwitchMark: switchEnds_.push_back(offset), nextBranches_.push_back(kMissing); break;
        case kBranchCall:
        case kDefaultMark:
            if (!nextBranches_.empty()) nextBranches_.back() = offset;
            break;
        case kIfElseCall: Leave(elseMarks_), Leave(ifElseEnds_); break;
        case kIfCall: Leave(ifEnds_); break;
        case kSwitchMark: Leave(switchEnds_), nextBranches_.pop_back(); break;
        case kLoopHeadCall: return Leave(loopTails_);
        }
        return std::nullopt;
    }

private:
    static constexpr int kMissing = -1;

    static int Innermost(const std::vector<int>& ends) {
        RequireIntact(!ends.empty() && ends.back() != kMissing);
        return ends.back();
    }

    static int Leave(std::vector<int>& ends) {
        const int end = Innermost(ends);
        ends.pop_back();
        return end;
    }

    const Statement* Behind(int offset) const { return body_.At(offset + 1); }

    const DecodedBody& body_;
    std::vector<int> elseMarks_, ifElseEnds_, ifEnds_, switchEnds_, nextBranches_, loopTails_;
};

}  // namespace

Operand LiteralOperand(Value value) {
    Operand literal;
    literal.quick = Quick::Of(value.form, value.scalar);
    if (literal.quick.IsReal()) {
        const Quick whole(Quick::kWholeDouble, literal.quick.AsInt());
        if (std::bit_cast<std::uint64_t>(whole.AsDouble()) == value.As<std::uint64_t>()) literal.quick = whole;
    }
    literal.kind = value.form == Form::Reference       ? Operand::Reference
                   : literal.quick.Is(Quick::kSpilled) ? Operand::Literal
                                                       : Operand::QuickLiteral;
    literal.value = std::move(value);
    return literal;
}

const Operand& ResolveConstant(CProgramImage& image, const Operand& operand, StackGuard stack) {
    const Operand* meant = &operand;
    for (int passed = 0; meant->kind == Operand::Constant; ++passed) {
        meant = &DecodedConstant(image, meant->id, stack);
        FailUnless(passed < image.constants.Count(), kErrUndefined);
    }
    return *meant;
}

DecodedBody::DecodedBody(CProgramImage& image, const CSubDef& sub, StackGuard stack) try {
    ByteReader reader(sub.body);
    OperandDecoder decoder(image, &sub, reader, stack, &memberPaths_, &numberOptions_, &deeperIndexes_, &choiceTables_);
    std::vector<int> offsets;
    while (!reader.AtEnd()) {
        const int offset = offsets.emplace_back(reader.Position());
        const auto code = reader.Read<std::uint8_t>();
        if (code == kElseMark || code == kEndOfBranchMark) statements_.push_back({Statement::Jump, offset});
        if (!IsCallCodeByte(code)) continue;
        Operand call = decoder.ReadCall();
        const Statement::Kind kind = KindOfCall(call);
        const std::size_t counts = kind == Statement::Counter ? 1 : 3;
        const bool isHead = (kind == Statement::Counter || kind == Statement::For) && call.operands.size() > counts;
        const bool hasLoopVariable = isHead && call.operands.back().kind == Operand::Variable;
        const bool hasLoopPlace = isHead && IsLoopPlace(call.operands.back());
        statements_.push_back({kind, offset, nullptr, std::move(call), hasLoopVariable, hasLoopPlace});
    }
    statements_.push_back({Statement::EndOfBody, static_cast<int>(sub.body.size())});

    BlockEnds ends(*this);
    for (auto offset = offsets.rbegin(); offset != offsets.rend(); ++offset) {
        Statement& statement = statements_[At(*offset) - First()];
        const std::uint8_t code = sub.body[*offset];
        if (statement.offset == *offset) statement.target = ends.TargetOf(code, statement.call.builtIn);
        if (const std::optional<int> tailOffset = ends.Pass(code, *offset)) {
            Statement& tail = statements_[At(*tailOffset) - First()];
            if (!tail.target) tail.target = &statement;
        }
    }
    // The statements lie where they stay, and so do the numbers of their flat forms.
    for (Statement& statement : statements_) decoder.LayOutFlat(statement), decoder.LayOutParts(statement, parts_);
} catch (const DamagedData&) {
    Fail(kErrUndefined);
}

const Statement* DecodedBody::At(std::int32_t offset) const {
    return &*std::ranges::lower_bound(statements_.begin(), statements_.end() - 1, offset, {}, &Statement::offset);
}

}  // namespace corl
