// 字节集操作.
#include "commands/sequences.h"
#include "frame/command.h"
#include "runtime/image/encoding.h"

namespace corl {
namespace {

using namespace sequence;

// By the type numbers of 从字节集转换.
constexpr TypeCode kConvertibleTypes[] = {kByteType,   kShortType,   kIntType,      kLongType,       kFloatType,
                                          kDoubleType, kLogicalType, kDateTimeType, kSubPointerType, kTextType};

int Length(ByteView bytes) { return bytes.size(); }

ByteView FromValue(AnyValue value) {
    if (TypeCodeClass(value.type) != TypeClass::System) throw CommandFailure(LibError::RecordNotAllowed);
    return value.AsBytes();
}

Id SubIdOrNone(Id id) { return KindOf(id) == IdKind::Sub ? id : 0; }

OwnedValue ToValue(ByteView bytes, int typeNumber) {
    const TypeCode type = kConvertibleTypes[std::clamp<int>(typeNumber, 1, std::size(kConvertibleTypes)) - 1];
    if (std::ssize(bytes) < TypeDataSize(type)) throw CommandFailure(LibError::ByteSetTooShort);
    switch (type) {
    case kTextType: return OwnedValue::Text(TextUpToNul(bytes));
    case kLogicalType: return OwnedValue::Of(type, ToLogical(LoadAs<std::int16_t>(bytes.data())));
    case kDateTimeType: return OwnedValue::Of(type, MakeDateTime(LoadAs<double>(bytes.data())));
    case kSubPointerType: return OwnedValue::Of(type, SubIdOrNone(LoadAs<Id>(bytes.data())));
    default: return {type, ToBytes(bytes.first(TypeDataSize(type)))};
    }
}

ByteView LeftBytes(ByteView bytes, int count) { return AsBytes(Left(AsChars(bytes), count)); }
ByteView RightBytes(ByteView bytes, int count) { return AsBytes(Right(AsChars(bytes), count)); }
ByteView MiddleBytes(ByteView bytes, int position, int count) {
    return AsBytes(Middle(AsChars(bytes), position, count));
}

int FindFirst(ByteView bytes, ByteView sought) { return PositionOf(AsChars(bytes).find(AsChars(sought))); }
int FindLast(ByteView bytes, ByteView sought) {
    return sought.empty() ? 1 : PositionOf(AsChars(bytes).rfind(AsChars(sought)));
}

std::string_view CharsOrEmpty(std::optional<ByteView> bytes) { return AsChars(bytes.value_or(ByteView())); }

// The shared routines build their results in strings, which these commands hand over as byte sets without a copy.
constexpr CommandTraits kBuildsByteSet{.declaredResult = kByteSetType};

void ReplacePart(Call& call, ByteView bytes, int position, int count, std::optional<ByteView> replacement) {
    call.Return(AsBytes(ReplaceRange(AsChars(bytes), position, count, CharsOrEmpty(replacement))));
}

void ReplaceSubSet(Call& call, ByteView bytes, ByteView sought, std::optional<ByteView> substitute,
                   std::optional<int> position, std::optional<int> times) {
    const Replacement replacement{AsChars(sought), CharsOrEmpty(substitute), position, times};
    const auto find = [&](std::string_view rest) { return rest.find(replacement.sought); };
    call.Return(AsBytes(ReplaceOccurrences(AsChars(bytes), replacement, find)));
}

void RepeatBytes(Call& call, int count, ByteView unit) { call.Return(AsBytes(Repeat(count, AsChars(unit)))); }
void Zeros(Call& call, int count) { RepeatBytes(call, count, BytesOf('\0')); }

std::vector<ByteView> Split(ByteView bytes, std::optional<int> separator, std::optional<int> most) {
    const auto find = [&](std::string_view rest) { return rest.find(static_cast<char>(separator.value_or(0))); };
    const std::vector<std::string_view> pieces = SplitAt(AsChars(bytes), 1, most, find);
    std::vector<ByteView> byteSets(pieces.size());
    std::ranges::transform(pieces, byteSets.begin(), AsBytes);
    return byteSets;
}

constexpr ArgumentRow kWhole{"欲取其部分的字节集", "从中取出一部分的字节集。"};
constexpr ArgumentRow kCount{"欲取出字节的数目", "超出的部分不计。"};
constexpr ArgumentRow kSearched{"被搜寻的字节集", "在其中寻找的字节集。"};
constexpr ArgumentRow kSought{"欲寻找的字节集", "为空时结果为 1。"};

// clang-format off
const CommandSet kCommands{Category::ByteSets, {
    {101, "取字节集长度", "BinLen", "返回字节集的字节数。", Implemented<Length>, {{"字节集数据", "任意字节集。"}}},
    {102, "转换为字节集", "CnvToBin", "返回数据在内存中的字节，文本连同其结尾的零字节。", Implemented<FromValue>,
     {{"欲转换为字节集的数据", "不能是自定义或库定义的数据类型。"}}},
    {103, "从字节集转换", "CnvFromBin", "把字节集开头的字节读作指定类型的数据。", Implemented<ToValue>,
     {{"欲转换的字节集", "不能短于该类型的尺寸。"},
      {"欲转换为的数据类型",
       "1 字节，2 短整数，3 整数，4 长整数，5 小数，6 双精度小数，7 逻辑，8 日期时间，9 子程序指针，10 文本。"}}},
    {104, "取字节集左边", "BinLeft", "返回字节集开头的一段。", Implemented<LeftBytes>, {kWhole, kCount}},
    {105, "取字节集右边", "BinRight", "返回字节集末尾的一段。", Implemented<RightBytes>, {kWhole, kCount}},
    {106, "取字节集中间", "BinMid", "返回字节集中从指定位置起的一段。", Implemented<MiddleBytes>,
     {kWhole, {"起始取出位置", "从 1 开始。"}, kCount}},
    {107, "寻找字节集", "InBin", "返回一段字节最先出现的位置，找不到时返回 -1。", Implemented<FindFirst>,
     {kSearched, kSought}},
    {108, "倒找字节集", "InBinRev", "返回一段字节最后出现的位置，找不到时返回 -1。", Implemented<FindLast>,
     {kSearched, kSought}},
    {109, "字节集替换", "RpBin", "返回把指定位置的一段换掉之后的字节集。", Implemented<ReplacePart>,
     {{"欲替换其部分的字节集", "原字节集不会被改变。"},
      {"起始替换位置", "从 1 开始。"},
      {"替换长度", "被换掉的字节数，为 0 时只插入。"},
      {"用作替换的字节集", "省略时只删除。"}},
     kBuildsByteSet},
    {110, "子字节集替换", "RpSubBin", "返回把各处子字节集换掉之后的字节集。", Implemented<ReplaceSubSet>,
     {{"欲被替换的字节集", "原字节集不会被改变。"},
      {"欲被替换的子字节集", "为空时不作替换。"},
      {"用作替换的子字节集", "省略时只删除。"},
      {"进行替换的起始位置", "从 1 开始。省略时为 1。"},
      {"替换进行的次数", "省略或为负数时全部替换。"}},
     kBuildsByteSet},
    {111, "取空白字节集", "SpaceBin", "返回由零字节组成的字节集。", Implemented<Zeros>,
     {{"零字节数目", "小于 1 或大到无法容纳时得到空字节集。"}}, kBuildsByteSet},
    {112, "取重复字节集", "bin", "返回把一段字节重复多次得到的字节集。", Implemented<RepeatBytes>,
     {{"重复次数", "小于 1 或大到无法容纳时得到空字节集。"}, {"待重复的字节集", "被重复的字节集。"}}, kBuildsByteSet},
    {113, "分割字节集", "SplitBin", "在各分隔字节处切开字节集，返回字节集数组；末尾的空字节集不计。", Implemented<Split>,
     {{"待分割字节集", "为空时得到空数组。"},
      {"用作分割的字节", "省略时为 0。", Declared{kByteType}},
      {"要返回的子字节集数目", "多出的部分被舍弃。省略时返回全部。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
