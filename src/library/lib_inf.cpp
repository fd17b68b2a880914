// The library information record, and the three entries that hosts reach through it.
#include "frame/command.h"
#include "frame/lib_ref.h"
#include "frame/unit_type.h"
#include "library/tables.h"
#include "platform/scope.h"

namespace corl {
namespace {

constexpr int kCategoryCount = static_cast<int>(Category::Wizard);

// clang-format off
constexpr char CategoryList[] =
    "0001流程控制\0" "0014算术运算\0" "0005逻辑比较\0" "0015位运算\0" "0002容器操作\0" "0000数组操作\0" "0000环境存取\0"
    "0000拼音处理\0" "0000文本操作\0" "0000字节集操作\0" "0000数值转换\0" "0000时间操作\0" "0000磁盘操作\0" "0000文件读写\0"
    "0000系统处理\0" "0000媒体播放\0" "0000程序调试\0" "0000其他\0" "0021数据库\0" "0000网络通信\0" "0000H向导\0";
// clang-format on

// In the order of LibError.
constexpr char LibErrorTexts[] =
    "被除数不能为零\0"
    "文本数据不能与其它类型的数据相加\0"
    "进行算术运算不能使用非数值型的数据\0"
    "字节集数据不能与其它类型的数据相加\0"
    "待比较数据的数据类型不能是支持库或用户自定义数据类型\0"
    "待比较数据的数据类型不匹配\0"
    "只能使用“等于”或“不等于”命令对逻辑值进行比较\0"
    "只能使用“等于”或“不等于”命令对子程序指针进行比较\0"
    "只能使用“等于”或“不等于”命令对字节集进行比较\0"
    "只能使用“等于”或“不等于”命令对用户自定义或库定义数据类型进行比较\0"
    "不能为用户自定义或库定义数据类型\0"
    "待转换字节集数据尺寸小于欲转换到数据类型尺寸\0"
    "“多项选择”命令的指定索引位置处未提供相应参数\0"
    "当前不在事件处理过程中，无法取当前事件单元\0"
    "重定义数组时维数不能超过 200 维\0"
    "插入数组成员时插入位置不能小于 1 或大于第一个参数所指定数组容器的成员数目 + 1\0"
    "删除数组成员时删除位置不能小于 1 或大于第一个参数所指定数组容器的成员数目\0"
    "未指定当前数据库或者指定数据库未打开\0"
    "指定字段不存在\0"
    "指定标记数值文本的单元不存在\0";

int CORL_CALL NotifyLib(int code, Word p1, Word p2) {
    switch (code) {
    case kNoticeHostCallback: SetHostCallback(reinterpret_cast<HostFunc>(p1)); return 0;
    case kNoticeIgnored: return 0;
    case kNoticePreTranslate: {
        Window* window = Window::FromAddress(reinterpret_cast<void*>(p1));
        if (!window || !p2) return FALSE;
        const Window::Hold hold(*window);
        return Guarded(false, [&] { return window->PreTranslateMessage(*reinterpret_cast<MSG*>(p2)); });
    }
    default: return -1;
    }
}

int CORL_CALL ExecuteCommand(int index, void* arguments, void* result) {
    if (index < 0 || index >= CommandCount) return 0;
    const CommandFunc command = CommandCatalogue::Instance().CommandTable[index];
    return command ? command(arguments, result) : kErrNoImplementation;
}

int CORL_CALL LibReservedFunc(Word) { return 0; }

void ListMethods() {
    static std::vector<std::int32_t> methods[kDataTypeCount];
    for (int index = 0; index < CommandCount; ++index) {
        if (const auto owner = CommandCatalogue::Instance().methodOwners[index]) methods[*owner].push_back(index);
    }
    for (int index = 0; index < kDataTypeCount; ++index) {
        DataTypeCatalogue()[index].methodCount = methods[index].size();
        DataTypeCatalogue()[index].methods = methods[index].data();
    }
}

// The hypertext viewer has only its place in the numbering; behind its name stands the datagram unit.
void EnterHtmlViewer() {
    constexpr int kHtmlViewer = 34, kDatagram = 35;
    const DataTypeDesc& datagram = DataTypeCatalogue()[kDatagram];
    DataTypeCatalogue()[kHtmlViewer] = datagram;
    EnterDataType({kHtmlViewer, "超文本浏览框", "HtmlViewer", "为保持编号而保留的类型，用法与“数据报”相同。",
                   datagram.state | kTypeHidden, datagram.toolboxBitmap});
}

LibInf Assemble() {
    EnterPlainTypes();
    ListMethods();
    EnterHtmlViewer();
    return {
        .format = kLibInfFormat,
        .identifier = kCoreIdentifier,
        .majorVersion = 2,
        .minorVersion = 0,
        .buildNumber = kCoreBuildNumber,
        .systemMajor = 2,
        .systemMinor = 0,
        .coreMajor = 2,
        .coreMinor = 0,
        .name = "radorar",
        .language = 1,
        .explanation = "",
        .state = 1,
        .author = CORL_AUTHOR,
        .postalCode = CORL_POSTAL_CODE,
        .address = CORL_ADDRESS,
        .telephone = CORL_TELEPHONE,
        .fax = CORL_FAX,
        .email = CORL_EMAIL,
        .homePage = CORL_HOME_PAGE,
        .other = "祝您一帆风顺，心想事成！",
        .dataTypeCount = kDataTypeCount,
        .dataTypes = DataTypeCatalogue().data(),
        .categoryCount = kCategoryCount,
        .categories = CategoryList,
        .commandCount = CommandCount,
        .commands = CommandCatalogue::Instance().descriptions.data(),
        .notify = NotifyLib,
        .execute = ExecuteCommand,
        .reservedEntry = LibReservedFunc,
        .reserved = {},
        .constantCount = static_cast<int>(Constants().size()),
        .constants = Constants().data(),
        .reservedTail = 0,
        .errorTexts = LibErrorTexts,
    };
}

}  // namespace

const LibInf* GetLibInf() {
    return Guarded<const LibInf*>(nullptr, [] {
        static const LibInf library = Assemble();
        return &library;
    });
}

}  // namespace corl
