// Small commands that belong to no larger family.
#include "frame/command.h"
#include "runtime/run_context.h"

namespace corl {
namespace {

AnyValue ChooseOfTwo(bool takeFirst, AnyValue first, AnyValue second) { return takeFirst ? first : second; }

AnyValue Choose(int number, Rest<AnyValue> choices) {
    if (number < 1 || number > choices.size()) throw CommandFailure(LibError::NoSuchChoice);
    return choices[number - 1];
}

bool IsMissing(Variable parameter) { return parameter.Describe().flags & kReferenceOmitted; }

int SizeOfType(int number) {
    constexpr TypeCode kTypes[] = {kByteType,   kShortType,   kIntType,      kLongType,      kFloatType,
                                   kDoubleType, kLogicalType, kDateTimeType, kSubPointerType};
    return TypeDataSize(kTypes[std::clamp<int>(number, 1, std::size(kTypes)) - 1]);
}

int Colour(int red, int green, int blue) { return RGB(red, green, blue); }

// These two are the development environment's to answer, when it builds the program.
void SubAddress() {}
ByteView CompressPicture() { return {}; }

void DoEvents() { RequireService(SvcDoEvents); }

bool IsSubPointer(AnyValue pointer) {
    return pointer.AsBytes().size() == sizeof(Id) && CurrentRun().image.FindSub(LoadAs<Id>(pointer.data));
}

constexpr Takes kArrayOrNot{kArgArrayOrNot};

// clang-format off
const CommandSet kCommands{Category::Other, {
    {201, "选择", "iif", "按一个逻辑值从两项中取一项。", Implemented<ChooseOfTwo>,
     {{"用作选择的逻辑值", "为真时取第一项。"}, {"待选择项一", "可以是数组。", kArrayOrNot}, {"待选择项二", "可以是数组。", kArrayOrNot}},
     {.choosesAnArgument = true}},
    {202, "多项选择", "choose", "按序号从多项中取一项。", Implemented<Choose>,
     {{"索引值", "从 1 数起。"}, {"待选择项数据", "可以再加。", kArrayOrNot}}, {.choosesAnArgument = true}},
    {203, "是否为空", "IsMissing", "调用者省略了这个参数时为真。", Implemented<IsMissing>,
     {{"欲测试的参数容器", "当前子程序的一个可空参数。", Takes{kArgAnyVariable}}}, {.testsOmission = true}},
    {205, "取数据类型尺寸", "GetDataTypeSize", "一种定长类型的值所占的字节数。", Implemented<SizeOfType>,
     {{"欲取其尺寸的数据类型", "从“#字节型”到“#子程序指针型”的常量之一。"}}},
    {206, "取颜色值", "rgb", "由三原色合成颜色值。", Implemented<Colour>,
     {{"红色", "0 到 255。"}, {"绿色", "0 到 255。"}, {"蓝色", "0 到 255。"}}},
    {207, "取子程序地址", "GetSubAdr", "由开发环境处理；运行时不给出值。", Implemented<SubAddress>,
     {{"欲取地址的子程序", "子程序指针。", Declared{kSubPointerType}}, {"取用序号", "地址的编号。", Declared{kIntType}}},
     {.kind = BuiltIn::SubAddress, .level = 3, .flags = kCommandHidden, .declaredResult = kIntType}},
    {208, "压缩图片", "CompressBMP", "由开发环境处理；运行时给出空字节集。", Implemented<CompressPicture>,
     {{"欲压缩的BMP图片数据", "原图。", Declared{kAnyType}}, {"压缩比例及是否转换为灰度", "压缩的程度。", Declared{kIntType}}},
     {.flags = kCommandHidden}},
    {212, "处理事件", "DoEvents", "处理正在等待的消息，让窗口在长时间的运算中仍有响应。", Implemented<DoEvents>, {}, {.level = 2}},
    {335, "指针是否有效", "IsSubPtr", "指针指向本程序的一个子程序时为真。", Implemented<IsSubPointer>,
     {{"欲测试的子程序指针值", "待检查的指针。", Declared{kSubPointerType}}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
