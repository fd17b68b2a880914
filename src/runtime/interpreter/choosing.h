// What a call that `chooses` chooses, found where its arguments lie: shared by the roads of numbers and of texts.
#pragma once

#include <cstdint>
#include <type_traits>

#include "frame/types.h"
#include "runtime/image/code.h"

namespace corl {

// The argument that the first of a call that `chooses` chooses, by its number, where a comparison or a calculation of
// ints that runs on ints, or an int or logical variable of the frame or of the program, gives it: a logical chooses the
// first of two or the second, an int by its number. 0 where it chooses none or is not found so.
[[gnu::always_inline]] inline int ChoiceHere(Value* locals, const Operand& call) {
    const CommandPlan& plan = call.plan;
    const CommandPlan::Given& how = plan.given[0];
    const Operand& chooser = call.operands[0];
    bool isLogical;
    int whole;
    if (how.binding == CommandPlan::Whole) [[likely]] {
        isLogical = chooser.kind == Operand::Comparison;
        if (how.wanted != (isLogical ? kLogicalType : kIntType) || !chooser.onInts(locals, chooser, whole)) return 0;
    } else {
        const Value* variable = how.binding == CommandPlan::Local ? &locals[how.slot]
                                : how.binding == CommandPlan::InPlace && chooser.kind == Operand::Variable
                                    ? chooser.variable
                                    : nullptr;
        if (!variable) return 0;
        isLogical = variable->form == Form::Logical && variable->type == kLogicalType;
        if (variable->type != how.wanted || (!isLogical && (variable->form != Form::Int || variable->type != kIntType)))
            return 0;
        whole = isLogical ? variable->AsBool() : variable->As<std::int32_t>();
    }
    const int count = plan.plainCount;
    const int choice = isLogical ? 2 - (whole != 0) : whole;
    return choice < 1 || choice >= count || (isLogical && count != 3) ? 0 : choice;
}

// The number that a call with `numberOptions` chooses, as an int or a double, into `value`: an int chosen is an int, a
// double a double, which a `Number` of ints does not take. A float or a long chosen is taken only by a calculation
// (`isCalculated`) on doubles, as the operator commands read it: a float rounded to six digits, and a long that a
// double holds exactly as that double. Each element among the others, and where `mayHoldMembers` each member, is
// looked for as the command's road finds it, and one out of range, records of another type than declared, or an
// index, a variable or a member that holds another form or type than declared, is not found. False where the first
// chooses none or one is not found so, which has changed nothing. Only calls whose options hold a member
// (`CommandPlan::NumberOption::Member`) need `mayHoldMembers`, so that the others pay nothing for them.
template <class Number, bool mayHoldMembers = false, bool isCalculated = false>
[[gnu::always_inline]] inline bool NumberAmongNumbers(Value* locals, const Operand& call, Number& value) {
    using Option = CommandPlan::NumberOption;
    const int choice = ChoiceHere(locals, call);
    if (choice == 0) return false;
    const auto at = [locals](std::uintptr_t mask, std::uintptr_t address) -> const Value& {
        return *reinterpret_cast<const Value*>((reinterpret_cast<std::uintptr_t>(locals) & mask) + address);
    };
    const Option* option = call.numberOptions->data();
    const Option* const chosen = option + (choice - 1);
    // Where none is a part, none is looked for.
    const Option* const end = call.plan.looksForParts ? option + call.numberOptions->size() : option;
    const void* found = nullptr;  // where the one chosen lies, at its width; of a member, the member
    for (; option != end; ++option) {
        if (option->kind != Option::Element) [[likely]] {
            if constexpr (mayHoldMembers) {
                if (option->kind == Option::Member) {
                    const Value& records = at(option->mask, option->address);
                    if (records.form != Form::Record || records.type != option->records) return false;
                    const auto* members = reinterpret_cast<const std::uint8_t*>(records.Body().parts.Members());
                    if (option == chosen) found = members + option->index;
                }
            }
            continue;
        }
        const Value& whole = at(option->mask, option->address);
        std::uint32_t index = option->index;
        if (!option->isIndexFixed) {
            const Value& held = at(option->indexMask, option->indexAt);
            if (held.form != Form::Int) return false;
            index = held.As<std::int32_t>() - 1u;
        }
        const unsigned shift = option->shift;
        if (whole.form != Form::Array || whole.type != option->type) return false;
        const Bytes& bytes = whole.Body().bytes;
        if (index >= bytes.size() >> shift) return false;
        if (option == chosen) found = bytes.data() + (std::size_t{index} << shift);
    }
    const Value* held = nullptr;  // of a variable or a member
    if (chosen->kind == Option::Literal) {
        found = &chosen->bits;
    } else if (chosen->kind != Option::Element) {
        held = !mayHoldMembers || chosen->kind == Option::Variable ? &at(chosen->mask, chosen->address)
                                                                   : static_cast<const Value*>(found);
        if (held->form != chosen->form) return false;
        found = held->scalar;
    }
    if constexpr (isCalculated && std::is_same_v<Number, double>) {
        if (chosen->form == Form::Scalar) {
            if (held && (held->type != chosen->type || held->HasBody())) return false;
            if (chosen->type == kFloatType) {
                const float single = LoadAs<float>(found);
                value = IsShortDecimal(single) ? single : RoundFloatToSixDigits(single);
                return true;
            }
            constexpr std::int64_t kExact = std::int64_t{1} << 53;
            const auto whole = LoadAs<std::int64_t>(found);
            if (whole > kExact || whole < -kExact) return false;
            value = static_cast<double>(whole);
            return true;
        }
    } else if (chosen->form == Form::Scalar) [[unlikely]] {
        return false;
    }
    if (!chosen->isDouble) {
        value = LoadAs<std::int32_t>(found);
        return true;
    } else if constexpr (std::is_same_v<Number, int>) {
        return false;
    } else {
        value = LoadAs<double>(found);
        return true;
    }
}

}  // namespace corl
