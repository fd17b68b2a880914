// Runs the images that encode.py writes at build time: programs encoded apart from the image builder.
#include <gtest/gtest.h>

#include "platform/file.h"
#include "support/program.h"

namespace corl::test {
namespace {

using namespace std::literals;

struct Case {
    const char* image;
    int exitValue;
    // Compared whole and in order; an empty list means that no box may appear.
    Lines boxes;
    const char* file = nullptr;  // written by the program beside the test program, with these contents
    // A view with its own length, because the contents may hold zero bytes: in "abc123\0中文\0"sv a
    // plain C string would end after abc123.
    std::string_view contents = {};
};

// Each image runs by itself and must end with the given exit value, message boxes and file. An
// image that writes two files, such as tab, has a row for each.
TEST(IndependentImages, RunAsEncoded) {
    const Case cases[] = {
        {"returns", 7, {}},
        {"arithmetic", 30, {}},
        {"texts", 606, {}, "independent-texts.txt", "abc123\0中文\0"sv},
        {"loops", 101108, {}},
        {"subroutines", 147, {}},
        {"globals", 255, {}},
        {"dll", 123, {}},
        {"window", 0, {}, "independent-click.txt", "新标题按钮的标记1204\0"sv},
        {"feedback", 142, {}},
        {"menu", 0, {}, "independent-menu.txt", "关于关闭\0\xff\xff"sv},
        {"dll_marshalling", 92290, {}},
        {"borrowed", 0, {}, "independent-borrowed.txt", "借\0"sv},
        {"tab", 0, {}, "independent-tab.txt", "\xff\xff\0\0"sv},
        {"tab", 0, {}, "independent-tab2.txt", "\0\0\xff\xff"sv},
        {"operands", 302099997, {}},
        {"mismatched_handler", 20070, {"错误: 错误(20070): 事件处理子程序的参数数目与该事件的参数数目不一致\r\n"}},
        {"library_error", 0xFFFFFF, {"错误: 支持库错误：文本数据不能与其它类型的数据相加\r\n"}},
        {"bad_magic", -1, {"错误: 程序数据载入失败!"}},
        {"cut_short", -1, {"错误: 程序数据载入失败!"}},
        {"cut_in_section", -1, {"错误: [程序集名称]读入失败!\r\n", "错误: 程序数据载入失败!"}},
        {"unit_outside", 20021, {"错误: 错误(20021): 容器指定串格式错误\r\n"}},
        {"missing_start", 20005, {"错误: 错误(20005): 不能找到启动子程序\r\n"}},
        {"debug", 20077, {"错误: 错误(20077): 找不到H程序调试器\r\n"}},
        {"failing", 20063, {"错误: 错误(20063): 数组成员引用下标超出数组最大定义下标\r\n"}},
        {"branches", 3823, {}},
        {"records", 2281, {}},
        {"initialised", 42, {}},
        {"refusing_initialiser", 20084, {"错误: 错误(20084): H模块“程序集1”初始化出错(其初始化子程序返回了-1)\r\n"}},
        {"ends", 20075, {}},
        {"framed",
         7,
         {"警告: 发现不可识别的[附加段],其数据已被跳过!\r\n[坏窗口段]读入失败,此段将被跳过!\r\n"
          "[程序集名称]尺寸错,其数据已被尽量读入!\r\n"}},
        {"edit_only", -1, {"错误: 本程序为编辑版本，不包含运行信息，不能运行。", "错误: 程序数据载入失败!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        const std::string folder = BuildFolder();
        // A file left by an earlier run must not pass for one written now.
        if (c.file) DeleteFileA((folder + c.file).c_str());
        const std::optional<Bytes> image = LoadFile(folder + "independent\\" + c.image + ".image");
        // A missing image stops the whole test, so the rows after it do not run.
        ASSERT_TRUE(image);
        // Many rows expect an error, so a failing run is let through here and judged by the checks
        // below.
        const Outcome outcome = RunImage(image->data(), static_cast<int>(image->size()), {.mayFail = true});
        EXPECT_EQ(outcome.exitValue, c.exitValue);
        EXPECT_EQ(outcome.boxes, c.boxes);
        if (c.file) {
            const std::optional<Bytes> written = LoadFile(folder + c.file);
            ASSERT_TRUE(written);
            // Built from the full range of bytes, so zeros inside and at the end are compared too.
            EXPECT_EQ(std::string(written->begin(), written->end()), c.contents);
            DeleteFileA((folder + c.file).c_str());
        }
    }
}

}  // namespace
}  // namespace corl::test
