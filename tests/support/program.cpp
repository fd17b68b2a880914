/*
 * Lays out the bytes of a program image from the definitions that a test has gathered. Calls such
 * as Global and AddSub take IDs from one shared counter and only fill lists and record tables.
 * Image then has Sections write those into the body, windows and initialisers sections, and Stream
 * wraps each section in a header with a checksum. The image is built anew for each Run, so a
 * program may be changed and run again.
 */
#include "support/program.h"

#include "support/form.h"
#include "support/probe.h"

namespace corl::test {
namespace {

constexpr char kCoreReference[] = "corl\r7b3e9c50a2f14d8896c0e5d17a4b2f63\r2\r0\rradorar";
constexpr std::uint32_t kEndSection = 0x07007319;

void Append(Archive& archive, const Bytes& bytes) { AppendBytes(archive.Stored(), bytes); }

// The IDs, a word for each, then what `store` writes for each definition.
template <class Definitions, class IdOf, class Store>
void StoreObjectTable(Archive& archive, const Definitions& definitions, IdOf idOf, Store store) {
    Bytes ids;
    // std::invoke accepts a pointer to a member and also applies it through the unique_ptr
    // elements of forms_.
    for (const auto& definition : definitions) AppendAs<Id>(ids, std::invoke(idOf, definition));
    // Adds zero bytes after the IDs, as many as the IDs themselves take.
    ids.resize(2 * ids.size());
    archive(ids);
    for (const auto& definition : definitions) store(definition);
}

}  // namespace

Expr Container(Id root, TypeCode type) {
    Bytes operand{29, '8'};
    AppendAs(operand, root);
    operand.push_back('7');
    return Expr::Encoded(operand, type);
}

void RecordTable::AddVariable(Id id, TypeCode type, std::uint16_t attributes, const Dims& dimensions) {
    // The number of dimensions is one byte, followed by each size: {2, 3} gives 2, then 2 and 3.
    // The reference stays good because the records are in a deque.
    Bytes& record = Add(id) = Stored(type, attributes, static_cast<std::uint8_t>(dimensions.size()));
    for (const std::uint32_t size : dimensions) AppendAs(record, size);
    AppendTextWithNul(record, "name");
    AppendTextWithNul(record, "");
}

void RecordTable::Store(Archive& archive) const {
    Bytes ids, offsets, area;
    for (const auto& [id, record] : records_) {
        AppendAs(ids, id);
        // Taken before the record is appended, so it is where the record starts in the area: 0 for
        // the first, and the stored size of the first for the second.
        AppendAs<std::uint32_t>(offsets, area.size());
        AppendBytes(area, Stored(record));
    }
    AppendBytes(ids, offsets);
    AppendBytes(ids, area);
    Append(archive, Stored(records_.size(), ids));
}

Expr Sub::Param(TypeCode type, std::uint16_t flags) {
    const Id variable = program_.NewId(0x25);
    // Parameters are stored in the order of these calls. The expression returned names the
    // parameter inside the body.
    parameters.AddVariable(variable, type, flags, {});
    return Container(variable, type);
}

Expr Sub::Local(TypeCode type, const Dims& dimensions) {
    const Id variable = program_.NewId(0x25);
    locals.AddVariable(variable, type, 0, dimensions);
    return Container(variable, type);
}

Sub& Sub::Body(const Block& statements) {
    // Replaces an earlier body, which lets a test run one program with several sets of statements.
    body = statements.code;
    return *this;
}

Expr Sub::Pointer() const { return Expr::Encoded(Stored(std::uint8_t{30}, id)); }

Id RecordType::Member(TypeCode memberType, const Dims& dimensions) {
    const Id member = program_.NewId(0x35);
    members.AddVariable(member, memberType, 0, dimensions);
    return member;
}

// A library's number is its place in this list, so the probe must stay second to match
// kProbeLibrary. NewId can be called here because serial_ is declared before moduleId_ and is
// already 0.
Program::Program() : libraries{{kCoreReference, 559}, {kProbeReference, kProbeCommandCount}}, moduleId_(NewId(0x09)) {
    // Must be the first subroutine added, since Main answers the front of subs_.
    startUpItem = AddSub(kIntType).id;
}

// Defined here because destroying forms_ needs the complete Form, which the header only declares.
Program::~Program() = default;

Expr Program::Global(TypeCode type, const Dims& dimensions) {
    const Id variable = NewId(0x05);
    globals_.AddVariable(variable, type, 0, dimensions);
    return Container(variable, type);
}

Expr Program::ModuleVariable(TypeCode type, const Dims& dimensions) {
    const Id variable = NewId(0x15);
    moduleVariables_.AddVariable(variable, type, 0, dimensions);
    return Container(variable, type);
}

Sub& Program::AddSub(TypeCode returnType) {
    // A deque keeps its elements in place as it grows, so a test may hold this reference while it
    // adds more subroutines.
    Sub& sub = subs_.emplace_back(*this, NewId(0x04), 0xFFFE, returnType);
    sub.moduleId = moduleId_;
    return sub;
}

Sub& Program::AddDllCommand(TypeCode returnType, const std::string& libraryFile, const std::string& entryName) {
    Sub& command = dllCommands_.emplace_back(*this, NewId(0x0A), 0xFFFD, returnType);
    command.libraryFile = libraryFile;
    command.entryName = entryName;
    return command;
}

RecordType& Program::AddRecordType() { return types_.emplace_back(*this, NewId(0x41)); }

Expr Program::AddConstant(const Expr& value) {
    const Id id = NewId(0x18);
    AppendBytes(constants_.Add(id) = Stored(0), value.Code());
    return Expr::Encoded(Stored(std::uint8_t{27}, id));
}

Expr Program::AddResource(const Bytes& bytes) {
    const Id id = NewId(0x28);
    constants_.Add(id) = Stored(0, bytes);
    return Expr::Encoded(Stored(std::uint8_t{27}, id));
}

void Program::AddInitialiser(const std::string& moduleName, const Sub& sub) {
    // Names and IDs are kept in two parallel lists: the first name belongs to the first ID.
    initialiserNames_.push_back(moduleName);
    AppendAs(initialisers_, sub.id);
}

int Program::AddLibrary(const std::string& reference, std::uint32_t commandsNeeded) {
    libraries.emplace_back(reference, commandsNeeded);
    // The constructor has put in two libraries, so the first one added gets the number 2.
    return libraries.size() - 1;
}

Form& Program::AddForm() { return *forms_.emplace_back(std::make_unique<Form>(*this, NewId(0x52))); }

// The tables are written one after another with nothing to mark where each begins, so their order
// is part of the layout.
Bytes Program::BodySection() const {
    Bytes commandCounts;
    std::vector<std::string> references;
    for (const auto& [reference, commands] : libraries) {
        references.push_back(reference);
        AppendAs(commandCounts, commands);
    }
    const Bytes noNeeds(2 * libraries.size());
    Archive archive;
    Append(archive, Stored(0xFFFF, 0, commandCounts, noNeeds, noNeeds, references, 0, startUpItem, "", ""));

    // The program's own module comes first, with window 0, and each form adds a module tied to its
    // window.
    std::vector<std::pair<Id, Id>> modules{{moduleId_, 0}};
    for (const auto& form : forms_) modules.emplace_back(form->moduleId, form->windowId);
    StoreObjectTable(archive, modules, &std::pair<Id, Id>::first, [&](const auto& module) {
        Append(archive, Stored(module.second, 0, "module", "", ""));
        (module.second == 0 ? moduleVariables_ : RecordTable()).Store(archive);
    });
    StoreObjectTable(archive, subs_, &Sub::id, [&](const Sub& sub) {
        Append(archive, Stored(sub.moduleId, 0, sub.returnType, "sub", ""));
        sub.locals.Store(archive);
        sub.parameters.Store(archive);
        Append(archive, Stored("", "", "", "", "", sub.body));
    });
    globals_.Store(archive);
    StoreObjectTable(archive, types_, &RecordType::type, [&](const RecordType& type) {
        Append(archive, Stored(0, "type", ""));
        type.members.Store(archive);
    });
    StoreObjectTable(archive, dllCommands_, &Sub::id, [&](const Sub& command) {
        Append(archive, Stored(0, command.returnType, "dll", "", command.libraryFile, command.entryName));
        command.parameters.Store(archive);
    });
    Append(archive, Bytes(40));
    return archive.Stored();
}

Bytes Program::WindowSection() const {
    Archive archive;
    StoreObjectTable(archive, forms_, &Form::windowId, [&](const auto& form) {
        Append(archive, Stored(0, 0, "window", ""));
        form->Units().Store(archive);
    });
    // Constants and resources share this table, which belongs to the windows section and not to
    // the body.
    constants_.Store(archive);
    Append(archive, Stored(0));  // no reports
    return archive.Stored();
}

std::vector<Program::Section> Program::Sections() const {
    Bytes header(60);
    StoreAs(&header[16], imageKind);
    return {{0x02007319, "header", header},
            {0x01007319, "information", Bytes(10 * 4 + 48)},
            {0x03007319, "body", BodySection()},
            {0x04007319, "windows", WindowSection()},
            {0x08007319, "initialisers", Stored(initialiserNames_, initialisers_)},
            {kEndSection, "", {}}};
}

Bytes Program::Stream(const std::vector<Section>& sections) {
    Bytes stream = ToBytes(AsBytes("CNKRHPRG"));
    for (std::uint32_t number = 0; const Section& section : sections) {
        Bytes header(92);
        StoreAs(&header[0], section.kind);
        // Fills at most 29 of the 30 bytes of the name, so a zero always ends it.
        section.name.copy(reinterpret_cast<char*>(&header[4]), 29);
        // Combines the 30 bytes of the name with the four bytes of the kind in turn, starting at
        // the second, so the kind must be stored first. For the kind 0x02007319 the 'h' of
        // "header" becomes 0x68 ^ 0x73 = 0x1B. The end section's name stays zero.
        for (int i = 1; i <= 30 && section.kind != kEndSection; ++i) header[3 + i] ^= header[i % 4];
        // Sections are numbered from 1 in the order given.
        StoreAs(&header[36], ++number);
        StoreAs(&header[40], section.flags);
        StoreAs<std::uint32_t>(&header[48], section.data.size());
        std::uint32_t checksum = 0;
        // Combines the 23 words of the finished header, so each field must be set before this. The
        // section's data is not covered.
        for (std::size_t at = 0; at < header.size(); at += 4) checksum ^= LoadAs<std::uint32_t>(&header[at]);
        for (const Bytes& part : {Stored(0x15117319, checksum), header, section.data}) AppendBytes(stream, part);
    }
    return stream;
}

Outcome Program::Run(const RunOptions& options) const {
    // Held in a variable because RunImage is given only a pointer, and the bytes must last until
    // the run has ended.
    const Bytes image = Image();
    return RunImage(image.data(), image.size(), options);
}

}  // namespace corl::test
