/*
 * Fills a catalogue whose tables share one key, the command index. A CommandSet constructor passes
 * its rows to Enter, which walks the argument rows alongside the parameter shapes of the
 * signature, merges each pair through Describe and then writes the entry points, traits and
 * description. RunCommand stands apart from this: it runs a command's body and gives back a status
 * in place of an exception.
 */
#include "frame/command.h"

#include <cassert>

namespace corl {
namespace {

ArgDesc Describe(const ArgumentRow& row, const ValueShape& shape) {
    ArgDesc desc = row.desc;
    if (desc.type == kNoType) desc.type = shape.type;
    // A row that sets flags of its own replaces those of the signature, except kArgOptional, which
    // is still taken over. Having a default does not count as setting flags: a row with only
    // Default{1} keeps all of the signature's flags beside kArgHasDefault.
    desc.flags |= desc.flags & ~kArgHasDefault ? shape.flags & kArgOptional : shape.flags;
    return desc;
}

void Enter(const Command& command, std::uint16_t category) {
    CommandCatalogue& catalogue = CommandCatalogue::Instance();
    const Implementation& implementation = *command.implementation;
    const CommandTraits& traits = command.traits;
    // A filled function slot marks an index as taken, so each index may be entered once.
    assert(!catalogue.CommandTable.at(command.index) && "two commands have one index");

    std::vector<ArgDesc>& arguments = catalogue.arguments[command.index];
    std::uint16_t flags = traits.flags | (implementation.result.flags & kArgArray ? kCommandArrayResult : 0);
    const ValueShape* shape = implementation.parameters.data();
    const ValueShape* const lastShape = shape + implementation.parameters.size();
    // Parameters with a role from Object on have no row in the table, so they must be passed over
    // before a row is paired with a shape.
    const auto skipUndescribed = [&] {
        while (shape != lastShape && shape->role >= ValueShape::Object) ++shape;
    };
    for (const ArgumentRow& row : command.arguments) {
        skipUndescribed();
        // Rows beyond the signature describe arguments that the function ignores or fetches for itself.
        const ValueShape parameter = shape != lastShape ? *shape++ : ValueShape{};
        // A row beyond the signature is paired with an empty shape, so it has to name its type
        // through Declared.
        assert((parameter.type != kNoType || row.desc.type != kNoType) && "an argument has no type");
        arguments.push_back(Describe(row, parameter));
        if (parameter.role == ValueShape::Repeated) flags |= kCommandRepeatsLast;
    }
    // The signature may end in parameters without a row; unless these are skipped too, the check
    // below would take them for forgotten rows.
    skipUndescribed();
    assert(shape == lastShape && "a parameter has no row");

    catalogue.CommandTable[command.index] = implementation.function;
    catalogue.directCommands[command.index] = implementation.direct;
    catalogue.plainCommands[command.index] = implementation.plain;
    catalogue.realCommands[command.index] = implementation.real;
    catalogue.countsMembers[command.index] = traits.countsMembers;
    catalogue.testsOmission[command.index] = traits.testsOmission;
    catalogue.measuresText[command.index] = traits.measuresText;
    catalogue.choosesAnArgument[command.index] = traits.choosesAnArgument;
    catalogue.arrayEdits[command.index] = traits.editsArray;
    // The description points into the catalogue's own argument vector, so it is made after the
    // last push_back; a later one could move the elements and leave the pointer dangling.
    catalogue.descriptions[command.index] = {command.name,
                                             command.englishName,
                                             command.explanation,
                                             category,
                                             flags,
                                             traits.declaredResult.value_or(implementation.result.type),
                                             traits.kind,
                                             traits.level,
                                             traits.designWord,
                                             static_cast<int>(arguments.size()),
                                             arguments.empty() ? nullptr : arguments.data()};
}

}  // namespace

int detail::RunCommand(Call call, void (*body)(Call&), void (*neutralResult)(Call&)) {
    return Guarded([&] { body(call); }, [&] { neutralResult(call); });
}

CommandSet::CommandSet(Category category, std::initializer_list<Command> commands) {
    for (const Command& command : commands) Enter(command, static_cast<std::uint16_t>(category));
}

CommandSet::CommandSet(MethodsOf owner, std::initializer_list<Command> methods) {
    for (const Command& method : methods) {
        Enter(method, kMethodCategory);
        CommandCatalogue::Instance().methodOwners[method.index] = owner.typeIndex;
    }
}

CommandCatalogue& CommandCatalogue::Instance() {
    // Built on the first call, so sets in different source files can enter their commands while
    // the library loads, in whichever order they are constructed.
    static CommandCatalogue catalogue;
    return catalogue;
}

}  // namespace corl
