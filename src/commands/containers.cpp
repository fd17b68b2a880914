// Assignment, references and arrays. The host owns the containers; these commands only put the requests.
#include "frame/command.h"
#include "runtime/image/encoding.h"

namespace corl {
namespace {

void Assign(Variable target, AnyValue value) { target.Store(value); }

void AssignMany(AnyValue value, Rest<Variable> targets) {
    for (const Variable target : targets) target.Store(value);
}

bool Refer(Variable referrer, std::optional<Variable> target) {
    return NotifySys(SvcMakeReference, referrer.designation, target ? target->designation : nullptr) != 0;
}

void Redim(Variable array, bool keep, Rest<int> bounds) {
    if (bounds.size() > kMaxDimensions) throw CommandFailure(LibError::TooManyDimensions);
    Bytes dimensions{static_cast<std::uint8_t>(bounds.size())};
    for (const int bound : bounds) AppendAs(dimensions, bound);
    const RedimRequest request{array.designation, dimensions.data(), keep};
    RequireService(SvcRedimArray, &request);
}

int CountMembers(Variable array) { return NotifySys(SvcGetArraySize, array.designation); }

int UpperBound(Variable array, std::optional<int> dimension) {
    DimSizeRequest request{array.designation, std::max(dimension.value_or(1), 1) - 1};
    RequireService(SvcGetDimSize, &request);
    return request.size;
}

void Copy(Variable array, AnyValue source) {
    const ArrayOpRequest request{array.designation, source};
    RequireService(SvcCopyArray, &request);
}

void Insert(Variable array, int position, AnyValue members) {
    const ArrayOpRequest request{array.designation, members, position};
    RequireService(SvcAddMembers, &request);
}

void Append(Variable array, AnyValue members) { Insert(array, kAtEnd, members); }

int Remove(Variable array, int position, std::optional<int> count) {
    RemoveMembersRequest request{array.designation, position, count.value_or(1)};
    RequireService(SvcRemoveMembers, &request);
    return request.removed;
}

void Clear(Variable array) { RequireService(SvcClearArray, array.designation); }

void Sort(Variable array, std::optional<bool> ascending) {
    NotifySys(SvcSortArray, array.designation, ascending.value_or(true));
}

constexpr Takes kAnArrayVariable{kArgArrayVariable}, kAnyVariable{kArgAnyVariable}, kArrayOrNot{kArgArrayOrNot};
constexpr ArgumentRow kTarget{"被赋值的容器或容器数组", "数组的尺寸不会因赋值而改变。", kAnyVariable};
constexpr ArgumentRow kSource{"用作赋于的值或资源", "数值会转换为容器的类型。", kArrayOrNot};
constexpr ArgumentRow kShrinking{"欲删除成员的数组容器", "此后成为单维数组。", kAnArrayVariable};

// clang-format off
const CommandSet kContainers{Category::Containers, {
    {52, "赋值", "set", "把一个值放进容器。", Implemented<Assign>, {kTarget, kSource}, {.kind = BuiltIn::Assign}},
    {53, "连续赋值", "store", "把一个值依次放进多个容器。", Implemented<AssignMany>, {kSource, kTarget},
     {.kind = BuiltIn::AssignMany}},
    {54, "参考", "ref", "让一个容器成为另一个容器的别名；成功时为真。", Implemented<Refer>,
     {{"欲参考到其它容器的容器", "须是非数组的整个容器。", Takes{kArgVariable | kArgReferrer}},
      {"参考到的容器或容器数组", "类型须相同；省略时取消参考。", kAnyVariable}}},
}};

const CommandSet kArrays{Category::Arrays, {
    {55, "重定义数组", "ReDim", "改变数组的维数和各维的尺寸。", Implemented<Redim>,
     {{"欲重定义的数组容器", "不能是自定义数据类型的成员。", kAnArrayVariable},
      {"是否保留以前的内容", "为真时按存放顺序留下原有成员。", Default{false}},
      {"数组对应维的上限值", "每维一个，至多 200 维。"}}, {.kind = BuiltIn::Redim}},
    {56, "取数组成员数", "GetAryElementCount", "数组全部成员的个数；不是数组时为 -1。", Implemented<CountMembers>,
     {{"欲检查的容器", "任何容器。", kAnyVariable}}, {.countsMembers = true}},
    {57, "取数组下标", "UBound", "数组某一维的最大下标；没有这一维时为 0。", Implemented<UpperBound>,
     {{"欲取某维最大下标的数组容器", "任何容器。", kAnyVariable}, {"欲取其最大下标的维", "从 1 数起；省略时为 1。"}}},
    {58, "复制数组", "CopyAry", "用另一个数组的全部成员取代数组的内容。", Implemented<Copy>,
     {{"复制到的数组容器", "此后成为单维数组。", kAnArrayVariable}, {"待复制的数组数据", "成员的来源。", Takes{kArgArray}}},
     {.editsArray = ArrayEdit::Copy}},
    {59, "加入成员", "AddElement", "在数组末尾加入成员。", Implemented<Append>,
     {{"欲加入成员的数组容器", "此后成为单维数组。", kAnArrayVariable}, {"欲加入的成员数据", "一个值，或一个数组的全部成员。", kArrayOrNot}},
     {.editsArray = ArrayEdit::Append}},
    {60, "插入成员", "InsElement", "在数组的指定位置之前插入成员。", Implemented<Insert>,
     {{"欲插入成员的数组容器", "此后成为单维数组。", kAnArrayVariable}, {"欲插入的位置", "从 1 到成员数加 1。"},
      {"欲插入的成员数据", "一个值，或一个数组的全部成员。", kArrayOrNot}}, {.editsArray = ArrayEdit::Insert}},
    {61, "删除成员", "RemoveElement", "删除数组的成员，返回实际删除的个数。", Implemented<Remove>,
     {kShrinking, {"欲删除的位置", "从 1 到成员数。"}, {"欲删除的成员数目", "省略时为 1。"}},
     {.editsArray = ArrayEdit::Remove}},
    {62, "清除数组", "RemoveAll", "删除数组的全部成员。", Implemented<Clear>, {kShrinking},
     {.declaredResult = kIntType, .editsArray = ArrayEdit::Clear}},
    {63, "数组排序", "SortAry", "给数值数组排序。", Implemented<Sort>,
     {{"欲排序的数值数组容器", "各维尺寸不变。", Declared{kAnyNumberType}, kAnArrayVariable},
      {"排序方向是否为从小到大", "省略时为真。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
