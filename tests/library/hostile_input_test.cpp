// Whatever a program passes and whatever a stored block holds, the library answers or reports an error.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "frame/conversions.h"
#include "frame/types.h"
#include "support/input.h"
#include "support/pictures.h"

namespace corl::test {
namespace {

// These would change the machine itself: its clock, or the label of a drive, which Wine writes into the drive's root
// folder, and for the drive Z: that is the machine's own root. A hostile name given to 转换为IP地址 would be sent to
// the network's name server, and a name is all that it takes.
const std::set<std::string_view> kSparedCommands = {"置现行时间", "置磁盘卷标", "转换为IP地址"};

// Arguments that name another host, and those that say how long to wait: hosts are this machine's loopback
// addresses (never empty, which would make a datagram a broadcast), and waits are cut short. Everything else about
// their commands stays hostile.
const std::set<std::string_view> kHostArguments = {"被测试主机地址", "服务器地址", "接收主机地址"};
const std::set<std::string_view> kWaitArguments = {"最长等待时间", "欲等待的时间"};
constexpr double kShortWait = 1;

// A number that was a file's or a picture's and no longer is, one that never was, and the ends of the range.
enum class Handle { kNone, kClosedFile, kUnloadedPicture };

struct Hostility {
    double number;
    std::string text;
    Bytes byteSet;
    double days;
    const char* loopback;
    Handle handle = Handle::kNone;
};

const Hostility kHostilities[] = {
    {0, "", {}, 0, "127.0.0.2"},
    {1, "\xB0", {'G', 'I', 'F', '8', '9', 'a', 0xFF}, 1e300, "127.0.0.1"},
    {INT_MAX, std::string(70000, 'x'), Bytes(70000, 0xFF), 2958465.99999, "127.1"},
    {INT_MIN, "%s%n\xB0", {'B', 'M'}, -1e9, "127.255.255.255"},
    {0, "\x81\x5C\x81\x7F", {0}, 0.5, "127.0.0.1", Handle::kClosedFile},
    {0, "*?\xFF", {'B', 'M', 0xFF, 0xFF, 0xFF, 0x7F}, -0.5, "127.0.0.1", Handle::kUnloadedPicture},
};

// The numbers of a file and a picture that the program opened and closed again, and the statements that make them.
struct StaleHandles {
    explicit StaleHandles(Program& program) : file(program.Global(kIntType)), picture(program.Global(kIntType)) {}

    Block Made() const {
        return {Set(file, Cmd("打开内存文件")), Cmd("关闭文件", file), Set(picture, Cmd("载入图片", BmpFileOf("RW"))),
                Cmd("卸载图片", picture)};
    }

    Expr file, picture;
};

Expr Argument(Program& program, const ArgDesc& argument, const Hostility& hostility, const StaleHandles& stale) {
    TypeCode type = argument.type < 0x10000 ? LibraryType(0, argument.type - 1) : argument.type;
    if (type == kAnyType || type == kAnyNumberType || type == kExpressionType) type = kIntType;
    if (argument.flags & (kArgArrayVariable | kArgArray)) return program.Global(type, {2});
    if (argument.flags & (kArgVariable | kArgAnyVariable)) return program.Global(type);
    const bool isWait = kWaitArguments.contains(argument.name);
    const double plain = isWait ? std::min(hostility.number, kShortWait) : hostility.number;
    const Expr number = isWait                                         ? Expr(plain)
                        : hostility.handle == Handle::kClosedFile      ? stale.file
                        : hostility.handle == Handle::kUnloadedPicture ? stale.picture
                                                                       : Expr(plain);
    if (argument.type == kAnyType) return plain == 1 ? Expr(hostility.text) : number;
    switch (type) {
    case kTextType: return kHostArguments.contains(argument.name) ? Expr(hostility.loopback) : Expr(hostility.text);
    case kByteSetType: return hostility.byteSet;
    case kDateTimeType: return Date(hostility.days);
    case kLogicalType: return plain > 0;
    case kSubPointerType: return program.Global(type);
    default: return type & kAnyType ? number : program.Global(type);  // a record, or a dead unit
    }
}

// Closes every window that a command opens and waits on (dialogs, a modal window, a preview) as soon as it is
// activated, and ends any popup menu. Windows that were there before it was armed are left alone.
class Dismisser {
public:
    Dismisser() : hook_(SetWindowsHookExA(WH_CBT, Watch, nullptr, GetCurrentThreadId())) {}
    ~Dismisser() {
        UnhookWindowsHookEx(hook_);
        isArmed = false;
        opened.clear();
    }
    Dismisser(const Dismisser&) = delete;
    Dismisser& operator=(const Dismisser&) = delete;

    static inline bool isArmed = false;

private:
    static void CALLBACK EndMenus(HWND, UINT, UINT_PTR timer, DWORD) {
        KillTimer(nullptr, timer);
        EndMenu();
    }

    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        const HWND window = reinterpret_cast<HWND>(wParam);
        if (code == HCBT_CREATEWND && isArmed) {
            char name[16] = "";
            GetClassNameA(window, name, sizeof name);
            if (std::string_view(name) == "#32768") {
                SetTimer(nullptr, 0, 20, EndMenus);
            } else if (!(reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->style & WS_CHILD)) {
                opened.insert(window);
            }
        } else if (code == HCBT_ACTIVATE && opened.contains(window)) {
            PostMessageA(window, WM_CLOSE, 0, 0);
        } else if (code == HCBT_DESTROYWND) {
            opened.erase(window);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline std::set<HWND> opened;
    HHOOK hook_;
};

// Hostile settings go to volatile keys of their own, which the prefix never saves. (Some names that they make can't
// be opened again through code page 936, so deleting them isn't enough.)
class RegistrySandbox {
public:
    RegistrySandbox() {
        const auto make = [](const std::wstring& name) {
            HKEY key = nullptr;
            RegCreateKeyExW(HKEY_CURRENT_USER, name.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr);
            return key;
        };
        RegCloseKey(make(kKey));
        for (HKEY root : kRoots) {
            const HKEY standIn = make(kKey + (L"\\" + std::to_wstring(reinterpret_cast<UINT_PTR>(root))));
            RegOverridePredefKey(root, standIn);
            RegCloseKey(standIn);
        }
    }
    ~RegistrySandbox() {
        for (HKEY root : kRoots) RegOverridePredefKey(root, nullptr);
    }
    RegistrySandbox(const RegistrySandbox&) = delete;
    RegistrySandbox& operator=(const RegistrySandbox&) = delete;

private:
    static constexpr const wchar_t* kKey = L"Software\\corl scratch";
    static inline const HKEY kRoots[] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_CONFIG, HKEY_LOCAL_MACHINE, HKEY_USERS,
                                         HKEY_CURRENT_USER};
};

bool TouchesTheRegistry(const CommandDesc& command) {
    return std::string_view(command.name).find("注册") != std::string_view::npos;
}

// A hostile statement for the program, the unit or window that it acts on (or null), and the kind of hostility.
struct Statement {
    std::string name;
    std::function<Block(Program&, const Expr* object, const StaleHandles&, const Hostility&)> make;
};

Statement CommandCall(int index) {
    const CommandDesc& command = Description().commands[index];
    return {command.name, [index, &command](Program& program, const Expr* object, const StaleHandles& stale,
                                            const Hostility& hostility) {
                std::vector<Expr> arguments;
                for (const ArgDesc& argument : std::span(command.args, command.argCount)) {
                    arguments.push_back(Argument(program, argument, hostility, stale));
                }
                return Block(CallRecord(index, 0, arguments, object));
            }};
}

// Runs each statement with each kind of hostility on a new unit of the owner's type, or without a unit. An error
// ends a run, so the next run goes on behind it. Before each statement the scratch folder is the current directory
// again, so that what a command deletes or writes lies there.
// With `byKind` all statements take one kind before any takes the next.
void Assault(const std::vector<Statement>& statements, const DataTypeDesc* owner, const ScratchFolder& folder,
             bool byKind = false) {
    const std::size_t calls = statements.size() * std::size(kHostilities);
    const Dismisser dismisser;
    for (std::size_t next = 0; next < calls;) {
        Program program;
        const StaleHandles stale(program);
        Form* form = owner ? &program.AddForm() : nullptr;
        const Expr* object = owner && owner != Description().dataTypes ? &form->Add(owner->name) : form;
        Block body = {stale.Made(), form ? Block(form->Load()) : Block()};
        for (std::size_t call = next; call < calls; ++call) {
            const std::size_t kind = byKind ? call / statements.size() : call % std::size(kHostilities);
            const Statement& statement = statements[byKind ? call % statements.size() : call / std::size(kHostilities)];
            body += Do([&next, &folder, call, kind, &statement] {
                next = call + 1;
                Dismisser::isArmed = true;
                SetCurrentDirectoryA(folder.Path().c_str());
                // The last line names the call, should it take the process down.
                std::printf("%s %zu\n", statement.name.c_str(), kind);
                std::fflush(stdout);
            });
            body += statement.make(program, object, stale, kHostilities[kind]);
        }
        body += Cmd("结束");
        const std::size_t first = next;
        const Outcome outcome = program.Run(body, {.mayFail = true});
        ASSERT_GT(next, first) << Summary(outcome);
        EXPECT_NE(outcome.exitValue, 20048) << "a command is not there";
    }
}

bool IsSpared(int index) { return kSparedCommands.contains(Description().commands[index].name); }

TEST(HostileArguments, CommandsAnswerOrFail) {
    constexpr int kFlowCategory = 1;
    const ScratchFolder folder;
    for (int index = 0; index < Description().commandCount; ++index) {
        const CommandDesc& command = Description().commands[index];
        if (command.category == kMethodCategory || command.category == kFlowCategory || IsSpared(index)) continue;
        const std::optional<RegistrySandbox> sandbox =
            TouchesTheRegistry(command) ? std::optional<RegistrySandbox>(std::in_place) : std::nullopt;
        Assault({CommandCall(index)}, nullptr, folder);
    }
    // A lock wait without end would outlast this process's other tests.
    EXPECT_EQ(Summary(Program().Run(Cmd("置加锁重试时间"))), "");
}

std::vector<const DataTypeDesc*> UnitTypes() {
    std::vector<const DataTypeDesc*> types;
    for (const DataTypeDesc& type : std::span(Description().dataTypes, Description().dataTypeCount)) {
        if (type.unitInterface) types.push_back(&type);
    }
    return types;
}

TEST(HostileMethodArguments, MethodsAnswerOrFail) {
    const ScratchFolder folder;
    for (const DataTypeDesc* type : UnitTypes()) {
        std::vector<int> methods(type->methods, type->methods + type->methodCount);
        std::erase_if(methods, IsSpared);
        // What follows the destruction of the unit would meet only a dead one.
        std::ranges::stable_partition(
            methods, [](int index) { return Description().commands[index].name != std::string_view("销毁"); });
        std::vector<Statement> calls;
        for (const int index : methods) calls.push_back(CommandCall(index));
        std::printf("%s\n", type->name);
        Assault(calls, type, folder);
    }
}

// Every property of every unit is given each kind of value while the program runs; then the unit shows itself, and a
// common dialog opens the dialog of its kind.
TEST(HostileProperties, UnitsTakeAnyValue) {
    const ScratchFolder folder;
    for (const DataTypeDesc* type : UnitTypes()) {
        std::vector<Statement> settings;
        for (const PropertyDesc& property : std::span(type->properties, type->propertyCount)) {
            const TypeCode valueType = PropertyTypeToDataType(property.type);
            if (valueType == kNoType) continue;
            settings.push_back(
                {property.name, [&property, valueType](Program& program, const Expr* object, const StaleHandles& stale,
                                                       const Hostility& hostility) {
                     const ArgDesc argument{property.name, "", 0, valueType, 0, 0};
                     const Expr value = Argument(program, argument, hostility, stale);
                     return Block{Set((*object)[property.name], value), Cmd("处理事件")};
                 }});
        }
        if (type->name == std::string_view("通用对话框")) {
            for (const int kind : {0, 1, 2}) {  // open, save, font
                settings.push_back(
                    {"打开", [kind](Program&, const Expr* object, const StaleHandles&, const Hostility&) {
                         return Block{Set((*object)["类型"], kind), object->Call("打开")};
                     }});
            }
        }
        std::printf("%s\n", type->name);
        Assault(settings, type, folder, true);
    }
}

// The flow commands, called where they don't belong, under the wrong statement marks, with hostile arguments, cut
// short and nested deeply. The bodies break out of every loop that they enter.
TEST(HostileFlow, MalformedStructuresAreErrors) {
    constexpr int kFlowCommands = 15;
    constexpr int kDeep = 100'000;
    const auto marked = [](char mark, const Expr& call) {
        Block statement(call);
        statement.code[0] = mark;
        return statement;
    };
    const auto repeated = [](const Block& part, int times) {
        Block all;
        for (int i = 0; i < times; ++i) all += part;
        return all;
    };
    const auto cut = [](const Block& block, std::size_t size) {
        return Block::Encoded(Bytes(block.code.begin(), block.code.begin() + size));
    };
    const Block inside = {Print(1), Cmd("跳出循环")};
    const Block mark_s = Block::Encoded({'s'}), mark_r = Block::Encoded({'r'}), mark_P = Block::Encoded({'P'});

    // Each case may run; the malformed ones must be refused.
    struct Case {
        std::string name;
        std::function<Block(Program&)> make;
        bool isMalformed = false;
    };
    std::vector<Case> cases;
    for (int command = 0; command < kFlowCommands; ++command) {
        for (const Hostility& hostility : kHostilities) {
            const std::string name = Format("%s %zu ", Description().commands[command].name, &hostility - kHostilities);
            const auto call = [command, &hostility](Program& program) {
                const CommandDesc& description = Description().commands[command];
                std::vector<Expr> arguments;
                for (const ArgDesc& argument : std::span(description.args, description.argCount))
                    arguments.push_back(Argument(program, argument, hostility, StaleHandles(program)));
                return CallRecord(command, 0, arguments);
            };
            cases.emplace_back(name + "alone", [call](Program& program) { return Block(call(program)); });
            cases.emplace_back(name + "as a branch", [=](Program& program) {
                return Block{marked('l', call(program)), inside, mark_s};
            });
            cases.emplace_back(name + "as an either-or", [=](Program& program) {
                return Block{marked('k', call(program)), inside, mark_P, inside, mark_r};
            });
            cases.emplace_back(name + "as a case", [=](Program& program) {
                return Block{Block::Encoded({'m'}), marked('n', call(program)), inside,
                             Block::Encoded({'S', 'o', 't'})};
            });
            cases.emplace_back(name + "as a loop", [=](Program& program) {
                return Block{marked('p', call(program)), inside, marked('q', call(program))};
            });
            cases.emplace_back(name + "as a loop's head", [=](Program& program) {
                return Block{marked('p', call(program)), inside, marked('q', Cmd("判断循环尾"))};
            });
        }
    }
    for (const char mark : std::string_view("jklmnopqrsPSt")) {
        cases.emplace_back(Format("mark %c alone", mark),
                           [mark](Program&) { return Block::Encoded({static_cast<std::uint8_t>(mark)}); });
    }
    const std::pair<const char*, std::function<Block(Program&)>> wellFormed[] = {
        {"branch", [&](Program&) { return If(true, inside); }},
        {"either-or", [&](Program&) { return IfElse(false, inside, inside); }},
        {"case",
         [&](Program&) {
             return Switch({{false, inside}, {true, inside}}, inside);
         }},
        {"while", [&](Program&) { return While(true, inside); }},
        {"do-while", [&](Program&) { return DoWhile({Cmd("到循环尾")}, false); }},
        {"count",
         [&](Program& program) {
             return Count(3, program.Global(kIntType), {Cmd("到循环尾"), inside});
         }},
        {"for", [&](Program& program) { return For(1, 9, 2, program.Global(kIntType), {Return(1)}); }},
    };
    for (const auto& [name, make] : wellFormed) {
        Program sizing;
        const std::size_t size = make(sizing).code.size();
        for (std::size_t length = 1; length < size; ++length) {
            cases.push_back({Format("%s cut to %zu", name, length),
                             [=](Program& program) { return cut(make(program), length); }, true});
        }
    }
    cases.emplace_back("branches nested deeply", [=](Program&) {
        const Block branch = If(true, {});
        return Block{repeated(cut(branch, branch.code.size() - 1), kDeep), repeated(mark_s, kDeep), Print(1)};
    });
    cases.emplace_back("loops nested deeply", [=](Program&) {
        const Block loop = Repeat(1, {});
        const Block head = cut(loop, loop.code.size() - Block(Cmd("计次循环尾")).code.size());
        return Block{repeated(head, kDeep), repeated(Block(Cmd("计次循环尾")), kDeep), Print(1)};
    });
    cases.emplace_back("a condition nested deeply", [=](Program&) {
        const Bytes leaf = Expr(true).Code(), once = (!Expr(true)).Code();
        const Bytes opening(once.begin(), once.end() - leaf.size() - 1);
        Bytes nested;
        for (int i = 0; i < kDeep; ++i) AppendBytes(nested, opening);
        AppendBytes(nested, leaf);
        nested.insert(nested.end(), kDeep, 1);
        return If(Expr::Encoded(nested), Print(1));
    });
    cases.push_back({"tails without heads",
                     [=](Program&) {
                         return Block{
                             mark_s,           mark_r, Block::Encoded({'q'}), Cmd("判断循环尾"), Cmd("计次循环尾"),
                             Cmd("容器循环尾")};
                     },
                     true});
    cases.push_back({"crossed closers",
                     [=](Program&) {
                         const Block branch = If(true, {}), loop = While(true, {});
                         return Block{cut(branch, branch.code.size() - 1),
                                      cut(loop, loop.code.size() - Block(Cmd("判断循环尾")).code.size()), mark_s,
                                      Cmd("判断循环尾")};
                     },
                     true});

    for (const auto& [name, make, isMalformed] : cases) {
        std::printf("%s\n", name.c_str());
        std::fflush(stdout);
        Program program;
        const Outcome outcome = program.Run(make(program), {.mayFail = true});
        if (isMalformed) {
            EXPECT_GE(outcome.exitValue, 20000) << name << ": " << Summary(outcome);
        }
    }
}

// Loads and destroys windows that are closed, were never open, close themselves or belong to a closed window, and
// pops up menus far off the screen and of a closed window.
TEST(HostileWindows, DeadAndStaleWindowsAnswerOrFail) {
    const Dismisser dismisser;
    const std::function<std::vector<Block>(Program&)> cases[] = {
        [](Program& program) {
            Form& form = program.AddForm();
            return std::vector<Block>{form.Load(), form.Call("销毁"),   form.Call("销毁"),
                                      form.Load(), Print(form["标题"]), form.Call("销毁")};
        },
        [](Program& program) {
            Form& form = program.AddForm();
            return std::vector<Block>{form.Call("销毁"), Print(Cmd("是否已创建", form)), Set(form["标题"], "x"),
                                      form.Call("移动", 1, 2)};
        },
        [](Program& program) {
            Form& form = program.AddForm();
            FormUnit& button = form.Add("按钮");
            return std::vector<Block>{form.Load(), form.Call("销毁"), button.Call("销毁"), Print(button["标题"]),
                                      button.Call("获取焦点")};
        },
        [](Program& program) {
            Form& form = program.AddForm();
            FormUnit& button = form.Add("按钮");
            return std::vector<Block>{form.Load(), button.Call("销毁"), button.Call("销毁"), Set(button["标题"], "x"),
                                      form.Call("销毁")};
        },
        [](Program& program) {
            Form& form = program.AddForm();
            form.On("创建完毕", {form.Call("销毁"), Print(form["标题"]), form.Call("销毁")});
            return std::vector<Block>{form.Load(true), Print(Cmd("是否已创建", form)), form.Load(false),
                                      form.Call("销毁")};
        },
        [](Program& program) {
            Form &parent = program.AddForm(), &child = program.AddForm();
            return std::vector<Block>{parent.Load(), parent.Call("销毁"), Cmd("载入", child, parent, false),
                                      Print(Cmd("是否已创建", child)), child.Call("销毁")};
        },
        [](Program& program) {
            Form &first = program.AddForm(), &second = program.AddForm();
            first.On("创建完毕", {second.Load(true), first.Call("销毁"), Print(first["标题"])});
            second.On("创建完毕", {first.Call("销毁"), Cmd("载入", first, first, true), second.Call("销毁")});
            return std::vector<Block>{first.Load(true), Print(Cmd("是否已创建", first), Cmd("是否已创建", second))};
        },
        [](Program& program) {
            Form& form = program.AddForm();
            FormUnit& button = form.Add("按钮");
            button.On("被单击", {form.Call("销毁"), button.Call("销毁"), Print(button["标题"])});
            return std::vector<Block>{form.Load(), Click(button), Print(Cmd("是否已创建", button))};
        },
        [](Program& program) {
            Form& form = program.AddForm();
            const Expr window = program.Global(form.Type());
            return std::vector<Block>{Cmd("载入", window, window, true), Cmd("载入", form, window, false),
                                      window.Call("销毁"), form.Call("销毁")};
        },
        [](Program& program) {
            Form& form = program.AddForm();
            FormUnit &file = form.AddMenuItem(0, "文件"), &item = form.AddMenuItem(1, "打开");
            return std::vector<Block>{form.Load(),
                                      Do([] { Dismisser::isArmed = true; }),
                                      form.Call("弹出菜单", file, INT_MAX, INT_MIN),
                                      form.Call("弹出菜单", item, -1, -1),
                                      form.Call("弹出托盘菜单", file),
                                      form.Call("销毁"),
                                      form.Call("弹出菜单", file),
                                      form.Call("弹出托盘菜单", item)};
        },
    };
    // Each step runs after those before it that went well, so that every step is reached; then the program ends.
    for (const auto& make : cases) {
        std::vector<std::size_t> kept;
        for (std::size_t step = 0;; ++step) {
            Program program;
            const std::vector<Block> steps = make(program);
            if (step == steps.size()) break;
            Block body;
            for (const std::size_t earlier : kept) body += steps[earlier];
            std::printf("case %d, step %zu\n", static_cast<int>(&make - cases), step);
            std::fflush(stdout);
            const Outcome outcome = program.Run({body, steps[step], Cmd("结束")}, {.mayFail = true});
            EXPECT_TRUE(outcome.exitValue == 0 || outcome.exitValue >= 20000)
                << &make - cases << ", " << step << ": " << Summary(outcome);
            if (outcome.exitValue == 0) kept.push_back(step);
        }
    }
}

// Each damaged block goes to the designer, and into a program's window.
TEST(DamagedBlocks, UnitsAreMadeOrRefused) {
    constexpr int kTries = 8;
    std::mt19937 random(1);
    for (const DataTypeDesc* type : UnitTypes()) {
        const DesignedUnit sound(type->name);
        ASSERT_TRUE(sound.Exists()) << type->name;
        const Bytes block = sound.Save();
        ASSERT_FALSE(block.empty()) << type->name;
        std::printf("%s\n", type->name);
        std::fflush(stdout);
        Program program;
        const bool isWindow = type == Description().dataTypes;
        Form& host = program.AddForm();
        Block body;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            Bytes scrambled = block;
            for (int hit = 0; hit <= attempt; ++hit) scrambled[random() % block.size()] = random();
            for (const Bytes& damaged : {scrambled, Bytes(block.begin(), block.begin() + random() % block.size())}) {
                if (isWindow) {
                    Form& form = program.AddForm();
                    form.block = damaged;
                    body += {form.Load(), form.Call("销毁")};
                } else {
                    host.Add(type->name).WithBlock(damaged);
                }
                const DesignedUnit unit(type->name, damaged);
                if (!unit.Exists()) continue;
                UpdateWindow(unit.Handle());
                EXPECT_TRUE(DesignedUnit(type->name, unit.Save()).Exists()) << type->name << " refuses what it saved";
            }
        }
        const Outcome outcome = program.Run({body, host.Load(), Cmd("处理事件"), host.Call("销毁")}, {.mayFail = true});
        EXPECT_TRUE(outcome.exitValue == 0 || outcome.exitValue >= 20000) << type->name << ": " << Summary(outcome);
    }
}

}  // namespace
}  // namespace corl::test
