// The windows of a test program.
//
//     Form& form = program.AddForm();
//     FormUnit& button = form.Add("按钮", {10, 10, 80, 24});
//     button.On("被单击", Set(form["标题"], "clicked"));
//     program.Run({form.Load(), Click(button), Print(form["标题"]), form.Call("销毁")});
//
// A form and a unit are expressions too. input.h drives them.
#pragma once

#include "support/program.h"

namespace corl::test {

// A property block or another stored form, written out field by field: ints take 32 bits, a std::uint16_t 16,
// a double 64; texts and Bytes follow their length, a list of texts its count.
template <class... Fields>
Bytes Stored(Fields... fields) {
    Archive archive;
    const auto store = [&](auto field) {
        std::conditional_t<std::is_same_v<decltype(field), const char*>, std::string, decltype(field)> value = field;
        archive(value);
    };
    (store(fields), ...);
    return archive.Stored();
}

struct Place {
    int left = 0, top = 0, width = 80, height = 24;
};

class FormUnit : public Expr {
public:
    FormUnit(Form& form, const Expr& container, Id id, Place where)
        : Expr(container), id(id), place(where), form_(form) {}

    // Handles an event, own or common, by its Chinese name. The handler may return an int or a logical.
    FormUnit& On(const char* event, const Block& body, TypeCode returnType = kNoType);
    // The same with the event's int arguments.
    FormUnit& On(const char* event, const std::function<Block(const std::vector<Expr>&)>& body,
                 TypeCode returnType = kNoType);
    FormUnit& On(int event, const Sub& handler);
    FormUnit& On(const char* event, const Sub& handler);

    FormUnit& Named(std::string unitName) { return name = std::move(unitName), *this; }
    FormUnit& WithBlock(Bytes properties) { return block = std::move(properties), *this; }
    // Puts the unit into a container, or onto a page of a tab.
    FormUnit& Inside(FormUnit& container, int page = 0);

    // The unit's window while the program runs; null when it has none.
    HWND Handle() const;
    Bytes Record() const;

    Id id, parentId = 0;
    Place place;
    std::string name, tag;
    std::uint32_t flags = 0x5;  // 1 visible, 2 disabled, 4 tab stop; of a menu item 1 hidden, 2 disabled, 4 checked
    int tabOrder = 0;
    std::vector<std::vector<Id>> pages;
    std::vector<std::pair<int, Id>> events;
    Bytes block, mousePointer;
    int menuLevel = 0, shortcut = 0;
    std::string menuCaption;

private:
    Form& form_;
};

class Form : public FormUnit {
public:
    Form(Program& program, Id windowId);

    // A unit of the core library's type with this Chinese name, with its default properties.
    FormUnit& Add(const char* type, Place where = {}) { return Add(TypeNamed(type), where); }
    FormUnit& Add(TypeCode type, Place where = {});
    FormUnit& AddMenuItem(int level, const std::string& caption, int shortcutIndex = 0);
    // A subroutine of the window's own module.
    Sub& AddSub(TypeCode returnType = kNoType);

    // The command 载入.
    Expr Load(bool isModal = false) const { return Cmd("载入", *this, Omitted(), isModal); }

    RecordTable Units() const;

    Program& program;
    Id windowId, moduleId;

private:
    std::deque<FormUnit> units_;
};

}  // namespace corl::test
