// Conditions and expressions over records give what the interpreter gives: each case runs once as it is, which the
// database commands compile, and once passed through a command of another library, which only the interpreter can
// evaluate. The two runs must print the same, fail the same way, and leave the same table behind.
#include <gtest/gtest.h>

#include <cmath>

#include "corl/services.h"
#include "database/table.h"
#include "platform/file.h"
#include "support/probe.h"
#include "support/program.h"

namespace corl::test {
namespace {

const Expr kOmit = Omitted();

Expr R(const Expr& field) { return Cmd("读", field); }

// The same value, through the probe: the interpreter evaluates the argument for every record.
Expr ThroughInterpreter(const Expr& value) {
    // The first service call fetches the argument into request.value, the second hands that value
    // on unchanged as the command's result. Nothing but the route of the evaluation may differ, or
    // the comparison in ExpectSameAnswers would prove nothing.
    return Serve(
        [](void* arguments, void* result) {
            ArgRequest request{arguments};
            Probe().host(SvcGetArg, 0, reinterpret_cast<Word>(&request));
            return Probe().host(SvcSetResult, reinterpret_cast<Word>(result), reinterpret_cast<Word>(&request.value));
        },
        {value});
}

using Commands = std::function<Block(const Expr& formula)>;

// The constructor makes table t with five records and an empty table u, and keeps the bytes of
// their files. Outcome puts those bytes back before each run, so a formula may change or delete
// records without one run showing in the next.
class DbFormulas : public testing::Test {
protected:
    DbFormulas() {
        const DbFieldDef fields[] = {{"Name", DbFieldType::Text, 8}, {"Num", DbFieldType::Int},
                                     {"Real", DbFieldType::Double},  {"Flt", DbFieldType::Float},
                                     {"Lng", DbFieldType::Long},     {"Byt", DbFieldType::Byte},
                                     {"Sht", DbFieldType::Short},    {"Flag", DbFieldType::Logical},
                                     {"Day", DbFieldType::DateTime}, {"备注", DbFieldType::Memo}};
        for (const char* name : {"t", "u"}) {
            CDbTable table;
            EXPECT_EQ(CDbTable::Create(folder / name, fields), 0);
            EXPECT_EQ(table.Open(folder / name), 0);
            // u gets the same fields but no records: it is the target of the append command.
            if (name[0] == 'u') break;
            // The records sit on edges that the formulas probe. Num is -7 in the second and 12 in
            // the fourth, which makes Num + 7 and Num - 12 divisors of 0; 1.5 + 1e-13 is almost
            // 1.5, for comparisons within the tolerance; "carol-xy" fills the eight bytes of Name;
            // INT64_MIN has no positive counterpart; the last Real is a NaN, unequal to itself.
            // Changing a value here may leave a formula without its case.
            AddRecord(table, "ann", 3, 1.5, 0.1f, 1LL << 40, 200, -2, true, 36526.5, "x");
            AddRecord(table, "bob", -7, -0.25, 2.5f, -5, 7, 300, false, -1.25, "");
            AddRecord(table, "张三", 0, 1e300, -0.0f, 0, 0, 0, true, 0, "y");
            AddRecord(table, "carol-xy", 12, 1.5 + 1e-13, 0.1f, INT64_MIN, 255, -32768, false, 40000.75, "x");
            AddRecord(table, "", 3, std::nan(""), 1e30f, 3, 3, 3, true, 36526.5, "");
        }
        for (const char* file : {"t.HDB", "t.HDT", "u.HDB", "u.HDT"}) original_[file] = *LoadFile(folder / file);
    }

    static void AddRecord(CDbTable& table, std::string_view name, int num, double real, float flt, std::int64_t lng,
                          std::uint8_t byt, std::int16_t sht, bool flag, double day, std::string_view memo) {
        // A string_view need not end in a zero, a std::string does: the copy lets the text go in
        // with its terminator, "ann" as four bytes. The views below point into this copy and the
        // parameters, which must live until AppendRecord returns.
        const std::string text(name);
        const std::int16_t logical = flag ? -1 : 0;
        const ByteView bytes[] = {AsBytes(std::string_view(text.c_str(), text.size() + 1)),
                                  BytesOf(num),
                                  BytesOf(real),
                                  BytesOf(flt),
                                  BytesOf(lng),
                                  BytesOf(byt),
                                  BytesOf(sht),
                                  BytesOf(logical),
                                  BytesOf(day),
                                  AsBytes(memo)};
        std::vector<DbFieldValue> fields;
        // The position in bytes serves as the field number, so the list above must keep the order
        // of the field definitions in the constructor.
        for (int i = 0; i < std::ssize(bytes); ++i) fields.push_back({i, bytes[i]});
        ASSERT_EQ(table.AppendRecord(fields), 0);
    }

    // What the commands print, how the run ends, and the bytes of both tables afterwards.
    std::string Outcome(const Commands& commands, const Expr& formula) {
        for (const auto& [file, bytes] : original_) EXPECT_TRUE(SaveFile(folder / file, bytes));
        // Outputs of an earlier run would otherwise still be there when a command makes a table of
        // the same name, or when Show opens one that this run failed to make.
        for (const char* made : {"c", "o", "g", "s"}) std::remove((folder / made + ".HDB").c_str());
        Program program;
        // u is opened first and t second; the formulas then read t from its first record while u
        // stays open for the commands that name it. A run that fails is an answer to compare here,
        // hence mayFail.
        std::string outcome = Summary(
            program.Run({Cmd("打开", folder / "u"), Cmd("打开", folder / "t"), Cmd("到首记录"), commands(formula)},
                        {.mayFail = true}));
        for (const char* file : {"t.HDB", "t.HDT", "u.HDB", "u.HDT"}) {
            const Bytes bytes = *LoadFile(folder / file);
            // A hash keeps the message short when two outcomes differ. Tables made by the commands
            // are not hashed; what they hold enters the outcome through the lines that Show
            // prints.
            outcome +=
                " " + std::string(file) + ":" + std::to_string(std::hash<std::string>()(std::string(AsChars(bytes))));
        }
        return outcome;
    }

    // Each formula through each set of commands, compiled and not.
    void ExpectSameAnswers(const std::vector<Expr>& formulas, const std::vector<Commands>& commandSets) {
        for (std::size_t i = 0; i < formulas.size(); ++i) {
            for (std::size_t j = 0; j < commandSets.size(); ++j) {
                const std::string compiled = Outcome(commandSets[j], formulas[i]);
                EXPECT_EQ(compiled, Outcome(commandSets[j], ThroughInterpreter(formulas[i])))
                    << "formula " << i << ", commands " << j;
            }
        }
    }

    // A table that a command made, as the numbers of its records.
    Block Show(const char* name) {
        // The alias lets a table be opened a second time, as Show("t") does while t is open.
        // Closing it and making t current again lets the commands that follow go on with t.
        return {Cmd("打开", folder / name, "shown"),
                Print(Cmd("取记录数"), Cmd("取错误码")),
                Cmd("到首记录"),
                While(!Cmd("尾记录后"), {Print(R("Num")), Cmd("跳过")}),
                Cmd("关闭", "shown"),
                Cmd("置当前库", "t")};
    }

    Block Codes(const std::vector<Expr>& commands) {
        Block block;
        for (const Expr& command : commands) block += {Print(command, Cmd("取错误码"), Cmd("取记录号"))};
        return block;
    }

    // Every command that takes a condition.
    std::vector<Commands> ConditionCommands() {
        return {
            [=, this](const Expr& c) {
                return Codes({Cmd("计算数目", c), Cmd("求和", R("Num"), c), Cmd("取最大值", R("Real"), c)});
            },
            [=, this](const Expr& c) {
                // The step in between leaves the record that the first search found, or the second
                // could stop at it again.
                return Codes({Cmd("查找", c), Cmd("跳过"), Cmd("查找", c)});
            },
            [=, this](const Expr& c) {
                return Block{Codes({Cmd("复制记录", folder / "c", c)}), Show("c")};
            },
            [=, this](const Expr& c) {
                return Block{Codes({Cmd("排序", folder / "o", "Num", false, c)}), Show("o")};
            },
            [=, this](const Expr& c) {
                return Block{Codes({Cmd("分类计算", folder / "g", "Flag", 2, c, "Num")}), Show("g")};
            },
            [=, this](const Expr& c) { return Codes({Cmd("替换", c, "Num", R("Num") + 100, "Name", "new")}); },
            [=, this](const Expr& c) {
                // The second command undoes part of the first: a condition true for the records
                // with Num 3 and -7 deletes them and restores only those with 3. It also uses the
                // formula as one operand of a larger condition.
                return Codes({Cmd("删除", c), Cmd("恢复删除", c && R("Num") > 0)});
            },
            [=, this](const Expr& c) {
                // This set makes u current and does not go back to t, so it has to stay last where
                // the sets are joined into one program.
                return Codes({Cmd("置当前库", "u"), Cmd("添加", "t", c), Cmd("取记录数")});
            },
        };
    }

    ScratchFolder folder;
    std::map<std::string, Bytes> original_;
};

TEST_F(DbFormulas, ConditionsAnswerAsTheInterpreterDoes) {
    const std::vector<Expr> conditions = {
        // Numbers of each type, against each other, exactly or within the tolerance.
        R("Num") > 2,
        R("NUM") == 3,
        R(2) >= 0,
        R(2.7) >= 0,
        Cmd("读字段", "num") < 5,
        Cmd("读字段", "num", "t") < 5,
        R("Real") == 1.5,
        R("Real") != 1.5,
        R("Real") < 0,
        R("Flt") == Float(0.1f),
        R("Flt") == 0.1,
        R("Flt") > R("Real"),
        R("Lng") > Long(1LL << 39),
        R("Lng") == 3,
        R("Byt") + R("Sht") > 200,
        R("Byt") >= Byte(200),
        R("Sht") <= Short(-2),
        (R("Num") * 2 + R("Real")) / 4 > 1,
        R("Num") % 2 == -1,
        Cmd("整除", R("Num"), 2) == 1,
        R("Real") * 0 == 0,
        // Texts, logicals and dates.
        R("Name") == "ann",
        R("name") < "b",
        R("Name") == "carol-xy",
        R("Name") == "",
        Cmd("近似等于", R("Name"), "ca"),
        R("Flag"),
        R("Flag") == true,
        R("Flag") != (R("Num") > 0),
        !R("Flag"),
        R("Flag") && R("Num") > 0,
        R("Flag") || R("Real") < 0,
        R("Day") > Date(36526),
        R("Day") == Date(36526.5),
        R("Day") <= Date(-1),
        (R("Num") > 2 && R("Name") != "bob") || !R("Flag"),
        Cmd("取文本长度", R("Name")) > 3,
        // The sign commands keep the type: a byte's top bit flips, a long wraps.
        Cmd("负", R("Num")) > 2,
        Cmd("负", R("Byt")) < 100,
        Cmd("负", R("Flt")) == Float(-0.1f),
        Cmd("取绝对值", R("Sht")) >= 300,
        Cmd("负", R("Lng")) < 0,
        // Where a short cut would differ: an int that overflows, a division of a negative int, a float widened, GBK
        // bytes above the ASCII ones, the case of letters, negative dates, three operands, a NaN on either side.
        R("Num") * 1000000000 > 2e9,
        R("Num") + 2147483647 > 0,
        R("Num") / 4 == 0.75,
        Cmd("整除", R("Num"), 4) == -1,
        R("Num") % 4 == -3,
        R("Flt") > 0.1,
        R("Flt") * 10 == 1,
        R("Flt") == Double(1e30f),
        R("Name") > "z",
        Cmd("近似等于", R("Name"), "张"),
        R("Name") == "ANN",
        R("Day") < Date(-1.5),
        R("Day") == Date(-1.25),
        R("Flag") || R("Num") > 100 || R("Real") != R("Real"),
        R("Byt") > -1,
        Cmd("负", R("Sht")) < 0,
        R("Lng") < R("Num"),
        R("Real") >= 0,
        R("Real") <= 0,
        Cmd("取文本长度", R("Name")) * 1.5 > 4,
        // What stays with the interpreter.
        Cmd("到大写", R("Name")) == "ANN",
        R("备注") == "x",
        Cmd("读字段", "Num", "u") > 0,
    };
    // The sets run one after another in a single program, and each works on what those before it
    // left. With Num > 2, the replacement turns 3, 12 and 3 into 103, 112 and 103, and the
    // deletion then meets the same three records.
    ExpectSameAnswers(conditions, {[&](const Expr& condition) {
                          Block all;
                          for (const Commands& commands : ConditionCommands()) all += commands(condition);
                          return all;
                      }});
}

TEST_F(DbFormulas, ConditionsFailAsInTheInterpreter) {
    // The division goes wrong only at Num 12, after three records have been handled; the file
    // hashes then compare what had been changed up to there.
    const std::vector<Expr> failing = {
        R("none") > 1,                   // no such field
        R("Name") == 1,                  // a text against a number
        R("Flag") > true,                // logicals have no order
        R("Num") + "x" > 1,              // a text added to a number
        R("Num") / (R("Num") - 12) > 0,  // a divisor of 0 at the fourth record
        R("Num"),                        // no logical
    };
    // Each set gets a run of its own here, so that a failure which ends one run cannot hide the
    // other sets.
    ExpectSameAnswers(failing, ConditionCommands());
}

TEST_F(DbFormulas, ExpressionsAnswerAsTheInterpreterDoes) {
    const std::vector<Expr> expressions = {
        R("Num"),
        R("Real") * 2,
        R("Flt"),
        R("lng"),
        R("Byt") + R("Sht"),
        R("Real") - R("Flt"),
        R("Day"),
        R("Name"),
        R("Flag"),
        R("Num") > 2,
        R("Flag") && R("Num") > 0,
        R("Num") / (R("Num") - 12),
        R("none"),
        Cmd("取文本长度", R("Name")),
        Cmd("负", R("Lng")),
        Cmd("取绝对值", R("Real") - 1),
        Cmd("负", R("Byt")),
        R("Num") * 1000000000,
        R("Flt") * 3,
        Cmd("负", R("Sht")),
        Cmd("取绝对值", R("Num")),
        R("Real") / 3,
        R("Flag") || R("Num") > 0,
    };
    // range and field are copied into the returned lambda because they are parameters of a call
    // that is over when ExpectSameAnswers uses it; references to them would dangle. The second
    // pair, Sht and 1, shows whether a record whose first value fails still gets its second.
    const auto replace = [&](const Expr& range, const char* field) {
        return [&, range, field](const Expr& value) {
            return Block{Codes({Cmd("替换", range, field, value, "Sht", 1)}), Show("t")};
        };
    };
    ExpectSameAnswers(expressions,
                      {
                          [&](const Expr& e) {
                              return Codes({Cmd("求和", e), Cmd("取平均值", e, R("Num") > -10)});
                          },
                          [&](const Expr& e) {
                              return Codes({Cmd("取最大值", e), Cmd("取最小值", e, R("Flag"))});
                          },
                          [&](const Expr& e) {
                              return Codes({Cmd("取最大时间", e), Cmd("取最小时间", e)});
                          },
                          [&](const Expr& e) {
                              return Block{Codes({Cmd("计算排序", folder / "s", e, false, R("Num") != 0)}), Show("s")};
                          },
                          // The condition fails on one record and the expression on another.
                          [&](const Expr& e) {
                              // 1 / (Num + 7) divides by 0 at the second record, Num / (Num - 12)
                              // at the fourth. Before that the latter is 3 / -9, -7 / -19 and 0 /
                              // -12, each above -1, so three records pass the condition and have
                              // their expression evaluated first.
                              return Block{Codes({Cmd("求和", e, 1 / (R("Num") + 7) > -100),
                                                  Cmd("替换", R("Num") / (R("Num") - 12) > -1, "Sht", e, "Byt", 9)}),
                                           Show("t")};
                          },
                          replace(true, "Num"),
                          replace(R("Num") > 0, "Real"),
                          replace(R("Flag"), "Name"),
                          replace(true, "Flag"),
                          replace(true, "Day"),
                          replace(true, "Flt"),
                          replace(true, "Byt"),
                          replace(R("Real") > 0, "Lng"),
                      });
}

}  // namespace
}  // namespace corl::test
