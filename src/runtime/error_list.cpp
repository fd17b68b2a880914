#include "runtime/error_list.h"

#include <algorithm>
#include <new>

#include "frame/conversions.h"
#include "runtime/image/failure.h"

namespace corl {
namespace {

constexpr int kLibraryTextCode = 0xFFFFFF;

// A text has at most one placeholder.
constexpr std::pair<int, std::string_view> kMessages[] = {
    {20000, "运行指定支持库中的命令时产生无名错误"},
    {20001, "不能找到启动窗口"},
    {20002, "不能创建启动窗口"},
    {20003, "现行容器或参数不能接受空数据"},
    {20004, "不能找到指定子程序"},
    {20005, "不能找到启动子程序"},
    {20006, "子程序不能通过对象容器调用"},
    {20007, "Dll命令不能通过对象容器调用"},
    {20008, "调用子程序或命令时传递了过多的参数"},
    {20009, "调用子程序或命令时所传递的参数太少"},
    {20010, "现行容器或参数的数据类型格式与传递给它的数据的格式不相符"},
    {20011, "不能找到指定的常量或资源"},
    {20012, "现行容器或参数不能接受子程序指针数据"},
    {20013, "没有指定欲调用的子程序指针容器"},
    {20014, "用于提供数据的语句没有返回值"},
    {20015, "现行容器或参数不能接受常数集格式的数据"},
    {20016, "现行容器或参数初始设置失败"},
    {20017, "为现行容器或参数所提供的常数集中存在多余的数据成员"},
    {20018, "不能找到指定的自定义数据类型"},
    {20019, "常数集中存在未定义的成员"},
    {20020, "常数集中存在不同数据类型的成员"},
    {20021, "容器指定串格式错误"},
    {20022, "不能计算容器指定串中的数组下标"},
    {20023, "提供容器指定串中数组下标必须使用数值数据类型"},
    {20024, "不能使用数组数据来提供容器指定串中的数组下标"},
    {20025, "不能取出指定容器的值"},
    {20026, "现行容器或参数的数据类型与传递给它的数据的类型不一致"},
    {20027, "参考容器中的容器指向内容为空"},
    {20028, "找不到指定的窗口"},
    {20029, "指定窗口单元尚未创建或已经被销毁"},
    {20030, "参考容器递归指向"},
    {20031, "自定义数据类型的指定成员未找到"},
    {20032, "数组成员引用错误"},
    {20033, "字节集的字节成员引用错误"},
    {20034, "文本的字符成员引用错误"},
    {20035, "指定容器不是子程序指针容器"},
    {20036, "不能调用子程序指针容器数组"},
    {20037, "被调用子程序指针容器的内容为空"},
    {20038, "不能找到指定的Dll命令"},
    {20039, "没有指定欲调用的Dll命令在Dll库中的名称"},
    {20040, "在Dll库中寻找指定的Dll命令失败"},
    {20041, "调用Dll命令时不能提供内含窗口单元、报表单元、文本数组、字节集数组等数据类型成员的自定义数据类型参数"},
    {20042, "调用Dll命令时不能提供文本数组、字节集数组参数"},
    {20043, "现行容器或参数的数组类型与所传递给它的数据的数组类型不一致"},
    {20044, "寻找指定库命令失败"},
    {20045, "指定库命令为对象成员命令，必须通过对象调用"},
    {20046, "使用错误对象调用对象成员库命令"},
    {20047, "指定库命令不为对象成员命令，不能通过对象调用"},
    {20048, "指定支持库没有提供对其库命令的实现代码"},
    {20049, "指定支持库中命令实现代码进行了错误的系统功能申请"},
    {20050, "不能传递所需的容器指定给现行库命令"},
    {20051, "所欲取的成员已经超出了指定数据类型的最后成员"},
    {20052, "取指定的数组成员数据失败"},
    {20053, "参数数据没有指定容器"},
    {20054, "不能设置指定容器的值"},
    {20055, "将太多的数据成员置入数组"},
    {20056, "不能找到指定的库定义数据类型"},
    {20057, "“返回”命令所返回的数据不能转换为子程序声明的返回数据类型"},
    {20058, "欲赋给参考容器的容器与该参考容器的数据或数组类型不一致"},
    {20059, "容器的数据类型必须是非数组的数值型"},
    {20060, "无效的容器指定"},
    {20061, "不能改变库或用户自定义数据类型中数组成员的维定义"},
    {20062, "指定容器不是数组容器"},
    {20063, "数组成员引用下标超出数组最大定义下标"},
    {20064, "指定属性为只读属性，不能进行写操作"},
    {20065, "找不到指定的窗口或报表单元"},
    {20066, "未定义错误"},
    {20067, "未找到指定事件的定义"},
    {20068, "所传递的事件参数数目不符"},
    {20069, "事件处理子程序返回无效格式数据"},
    {20070, "事件处理子程序的参数数目与该事件的参数数目不一致"},
    {20071, "事件处理子程序参数 %d 的数据类型与该事件相应位置处参数的数据类型不一致"},
    {20072, "指定容器必须为数组容器"},
    {20073, "数组成员引用下标必须大于或等于 1"},
    {20074, "不是容器参数数据"},
    {20075, "程序被结束"},
    {20076, "找不到调试通讯区"},
    {20077, "找不到H程序调试器"},
    {20078, "不能创建调试命令监视器"},
    {20079, "不能建立数据库记录条件筛选语句"},
    {20080, "数据库记录条件筛选语句必须返回一个逻辑值"},
    {20082, "corln.hlr 不支持调试"},
    {20083, "H模块“%s”初始化程序执行错误"},
    {20084, "H模块“%s”初始化出错(其初始化子程序返回了-1)"},
};

const auto* FindMessage(int code) {
    const auto* found = std::ranges::find(kMessages, code, &std::pair<int, std::string_view>::first);
    return found == std::end(kMessages) ? nullptr : &found->second;
}

}  // namespace

void CErrorList::Add(int code, std::string text) {
    if (std::ranges::count(entries_, text, &Entry::text) == 0) entries_.push_back({code, std::move(text)});
}

void CErrorList::Raise(int code, std::string_view argument) {
    const std::string_view* message = FindMessage(code);
    if (!message) return Raise(kErrUnnamed);
    std::string text(*message);
    if (const std::size_t at = text.find('%'); at != std::string::npos) text.replace(at, 2, argument);
    Add(code, std::move(text));
}

void CErrorList::AddLibText(std::string text) { Add(kLibraryTextCode, std::move(text)); }

void CErrorList::RaiseStatus(int status) {
    if (!taken_.empty() && taken_[0].code == status) {
        entries_ = std::exchange(taken_, {});
    } else {
        Raise(status & kLibraryTextCode);
    }
}

void CErrorList::RecordCurrentException() noexcept try {
    try {
        throw;
    } catch (const RunFailure& failure) {
        if (failure.code != RunFailure::kRecorded) Raise(failure.code);
    } catch (const std::bad_alloc&) {
        // Memory ran out in what the interpreter does in place of one of our commands, such as a join that no memory
        // holds: the error that the command gives when it runs out.
        Raise(kErrUnnamed);
    } catch (...) {
        Raise(kErrUndefined);
    }
} catch (...) {  // NOLINT(bugprone-empty-catch)
    // Not even the text could be allocated.
}

int CErrorList::TakeFirstCode() {
    const int code = GetFirstCode();
    taken_ = std::exchange(entries_, {});
    return code;
}

std::string CErrorList::Format() const {
    std::string report;
    for (const auto& [code, text] : entries_) {
        if (code == kErrProgramEnded) continue;
        report += (code == kLibraryTextCode ? "支持库错误：" : corl::Format("错误(%d): ", code)) + text + "\r\n";
    }
    return report;
}

}  // namespace corl
