// The commands behind picture numbers, as a host of its own sees them.
#include <gtest/gtest.h>

#include "corl/pictures.h"
#include "corl/services.h"
#include "platform/file.h"
#include "support/form.h"
#include "support/library.h"
#include "support/pictures.h"

namespace corl::test {
namespace {

constexpr int kLoadPic = 213, kUnloadPic = 214;

std::vector<std::pair<int, Word>> objectRequests;

// The argument handle is the address of the one argument, the result handle that of an int.
int CORL_CALL Host(int code, Word p1, Word p2) {
    if (code == SvcGetArg) {
        auto& request = *reinterpret_cast<ArgRequest*>(p2);
        request.value = *static_cast<ValueRecord*>(request.arguments);
    } else if (code == SvcSetResult) {
        *reinterpret_cast<int*>(p1) = LoadAs<int>(reinterpret_cast<ValueRecord*>(p2)->data);
    } else if (code == SvcAddObject || code == SvcRemoveObject) {
        objectRequests.emplace_back(code, p1);
    }
    return 0;
}

Word Execute(int command, TypeCode type, ByteView bytes) {
    ValueRecord argument{type, false, bytes.data(), static_cast<int>(bytes.size())};
    int result = -1;
    EXPECT_EQ(Description().execute(command, &argument, &result), 0);
    return result;
}

TEST(PictureCommands, ANumberIsTheAddressOfARecordThatIsRegisteredWithTheRun) {
    Description().notify(kNoticeHostCallback, reinterpret_cast<Word>(Host), 0);
    const ScratchFolder folder;
    SaveFile("图片.bmp", BmpFileOf("RGB"));
    const Word fromBytes = Execute(kLoadPic, kByteSetType, BmpFileOf("RG"));
    const Word fromPath = Execute(kLoadPic, kTextType, BytesOf("图片.bmp"));
    ASSERT_TRUE(fromBytes && fromPath);
    EXPECT_EQ(reinterpret_cast<PicInfo*>(fromBytes)->width, 2);
    EXPECT_EQ(reinterpret_cast<PicInfo*>(fromPath)->width, 3);

    EXPECT_EQ(Execute(kLoadPic, kByteSetType, {}), 0u);
    EXPECT_EQ(Execute(kLoadPic, kByteSetType, BytesOf("图片.bmp")), 0u);
    EXPECT_EQ(Execute(kLoadPic, kTextType, BytesOf("missing.bmp")), 0u);
    EXPECT_EQ(Execute(kLoadPic, kIntType, BytesOf(fromPath)), 0u);

    Execute(kUnloadPic, kIntType, BytesOf(fromBytes));
    EXPECT_EQ(objectRequests, (decltype(objectRequests){
                                  {SvcAddObject, fromBytes}, {SvcAddObject, fromPath}, {SvcRemoveObject, fromBytes}}));
}

TEST(PictureCommands, AProgramsNumberWorksUntilItIsUnloaded) {
    Program program;
    Form& form = program.AddForm();
    FormUnit& panel = form.Add("画板");
    const Expr number = program.Global(kIntType), width = panel.Call("取图片宽度", number);
    const Outcome outcome = program.Run({
        form.Load(),
        Set(number, Cmd("载入图片", BmpFileOf("RGB"))),
        Cmd("卸载图片", number + 4),
        Print(width),
        Repeat(2, Cmd("卸载图片", number)),
        Print(width),
        form.Call("销毁"),
    });
    EXPECT_EQ(Summary(outcome), "3 0");
}

}  // namespace
}  // namespace corl::test
