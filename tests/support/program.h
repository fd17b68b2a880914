// Builds a program image and runs it through the real library.
//
//     Program program;
//     const Expr total = program.Global(kIntType), i = program.Global(kIntType);
//     const Outcome outcome = program.Run({Count(3, i, Set(total, total + i)), Print(total, "done")});
//     EXPECT_EQ(outcome.printed, (Lines{"6", "\"done\""}));
//
// Print and Do reach the test through a small support library (peers/probe.hlb.cpp), which Run adds to the image.
#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <source_location>

#include "platform/archive.h"
#include "support/expression.h"
#include "support/library.h"

namespace corl::test {

using Lines = std::vector<std::string>;
using Dims = std::vector<std::uint32_t>;

// Adds one line for each value to Outcome::printed, in a form that also shows its type:
//   int 5   byte 5b   short 5s   long 5L   float 1.5f   double 5.0   true   "text"   <01 ff>   date(38412.5)
//   [1, 2] for an array, unit(6000001) for a unit, {bytes} for a record
Block PrintAll(const std::vector<Expr>& values);
template <class... Values>
Block Print(const Values&... values) {
    return PrintAll({Expr(values)...});
}

// Runs C++ code at this point of the program; it may be given the value of an int expression.
Block Do(std::function<void()> action);
Block Do(const Expr& number, std::function<void(int)> action);

// A call of the probe whose command is this C++ function, for tests of the services. It gets the argument handle and
// the result handle, and answers the command's status. With `takesVariable` the first argument is a container.
Expr Serve(std::function<int(void* arguments, void* result)> command, std::vector<Expr> arguments = {},
           bool takesVariable = false);

struct [[nodiscard]] Outcome {
    int exitValue = 0;
    Lines printed;
    Lines boxes;  // every message box, as "title: text"
};

// Runs an image. A message box is recorded and answered by `answerBox`, or else with its default button.
// A run that ends in a run-time error, or that the library refuses (it answers -1, as one inside another does), fails
// the test, unless the test sets `mayFail` and checks the error itself.
// So does a run after which an action given to Later (input.h) has not run.
struct RunOptions {
    std::uint32_t source = 1;  // memory
    const char* commandLine = "";
    int showCommand = SW_SHOWNORMAL;
    std::function<void(HWND)> answerBox = {};
    bool mayFail = false;
    std::source_location where = std::source_location::current();  // where the failure is reported
};
Outcome RunImage(const void* data, int size, const RunOptions& options = {});

// What Print shows for an expression, or "error N" (with a library's text: "error: text"). The run may fail.
[[nodiscard]] std::string Eval(const Expr& expression);
// The same for a program: its lines parted by blanks, then any error.
[[nodiscard]] std::string Summary(const Outcome& outcome);

enum ParameterFlag : std::uint16_t { kByRef = 0x2, kOptional = 0x4, kArray = 0x8, kArrayOrNot = 0x10 };

class Program;

class RecordTable {
public:
    Bytes& Add(Id id) { return records_.emplace_back(id, Bytes()).second; }
    void AddVariable(Id id, TypeCode type, std::uint16_t attributes, const Dims& dimensions);
    void Store(Archive& archive) const;

private:
    std::deque<std::pair<Id, Bytes>> records_;
};

// A subroutine or a DLL command. Calling it in C++ gives the call in the program.
class Sub {
public:
    Sub(Program& program, Id id, std::uint16_t library, TypeCode returnType)
        : id(id), returnType(returnType), program_(program), library_(library) {}

    Expr Param(TypeCode type, std::uint16_t flags = 0);
    Expr Local(TypeCode type, const Dims& dimensions = {});
    Sub& Body(const Block& statements);

    template <class... Arguments>
    Expr operator()(const Arguments&... arguments) const {
        return CallRecord(id, library_, {Expr(arguments)...});
    }
    Expr Pointer() const;

    Id id, moduleId = 0;
    TypeCode returnType;
    RecordTable parameters, locals;
    Bytes body;
    std::string libraryFile, entryName;

private:
    Program& program_;
    std::uint16_t library_;
};

class RecordType {
public:
    RecordType(Program& program, TypeCode type) : type(type), program_(program) {}

    // Answers the ID for Expr::Member.
    Id Member(TypeCode memberType, const Dims& dimensions = {});

    TypeCode type;
    RecordTable members;

private:
    Program& program_;
};

class Form;

class Program {
public:
    Program();
    ~Program();

    Expr Global(TypeCode type, const Dims& dimensions = {});
    Expr ModuleVariable(TypeCode type, const Dims& dimensions = {});
    Sub& AddSub(TypeCode returnType = kNoType);
    Sub& AddDllCommand(TypeCode returnType, const std::string& libraryFile, const std::string& entryName);
    RecordType& AddRecordType();
    Expr AddConstant(const Expr& value);
    Expr AddResource(const Bytes& bytes);
    void AddInitialiser(const std::string& moduleName, const Sub& sub);
    // Answers the library's number. The probe, which Print and Do use, has the number 1.
    int AddLibrary(const std::string& reference, std::uint32_t commandsNeeded = 0);
    // See form.h.
    Form& AddForm();

    // The start-up subroutine, which returns an int, unless startUpItem is set to something else.
    Sub& Main() { return subs_.front(); }

    struct Section {
        std::uint32_t kind;
        std::string name;
        Bytes data;
        std::uint32_t flags = 0;
    };
    std::vector<Section> Sections() const;
    static Bytes Stream(const std::vector<Section>& sections);
    Bytes Image() const { return Stream(Sections()); }

    Outcome Run(const RunOptions& options = {}) const;
    // A template, since the compiler would otherwise turn a braced list of options such as {.mayFail = true} into a
    // statement.
    template <std::convertible_to<Block> Statements>
    Outcome Run(const Statements& main, const RunOptions& options = {}) {
        Main().Body(main);
        return Run(options);
    }
    Outcome Run(std::initializer_list<Block> main, const RunOptions& options = {}) { return Run(Block(main), options); }

    Id NewId(std::uint32_t highByte) { return highByte << 24 | ++serial_; }

    Id startUpItem;
    std::uint32_t imageKind = 3;  // release
    std::vector<std::pair<std::string, std::uint32_t>> libraries;

private:
    Bytes BodySection() const;
    Bytes WindowSection() const;

    Id serial_ = 0, moduleId_;
    RecordTable globals_, moduleVariables_, constants_;
    std::deque<Sub> subs_, dllCommands_;
    std::deque<RecordType> types_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<std::string> initialiserNames_;
    Bytes initialisers_;
};

// The operand that names a variable or a window.
Expr Container(Id root, TypeCode type);

}  // namespace corl::test
