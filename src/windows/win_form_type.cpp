// The window's properties and events.
#include "frame/unit_type.h"
#include "windows/win_form.h"

namespace corl {

void CWinFormProperties::Serialize(Archive& archive) {
    const std::uint32_t version = archive.Version(4);
    archive(border, backPictureMode, backColour, maxButton, minButton, controlButtons, position, movable, playCount,
            enterMovesFocus, escCloses, f1OpensHelp, helpContext);
    if (version >= 2) archive(showInTaskbar);
    if (version >= 3) archive(hitMove, shape);
    if (version >= 4) archive(topmost);
    archive(backPicture, icon, music, caption, helpFile);
}

void* CORL_CALL CWinFormUnit::CopyItem(const void* propBlock, int blockSize) {
    CWinFormProperties stored;
    const bool hasIcon = stored.LoadBlock(ViewBytes(propBlock, blockSize)) && !stored.icon.empty();
    return hasIcon ? MakeGlobalBlock(stored.icon).Release() : nullptr;
}

namespace {

using U = CWinFormUnit;
using P = CWinFormProperties;

bool HasControlButtons(U& window) { return window.props.controlButtons; }
bool OpensHelp(U& window) { return window.props.f1OpensHelp; }

// clang-format off
const UnitType kWindow{Of<U>, {0, "窗口", "window", "程序的一个窗口，其它单元都放在它上面。", kTypeWindow | kTypeUnit | kTypeContainer}, {
    CaptionProperty(&P::caption).Then(&U::ApplyCaption),
    Property{"边框", "border", "边框的样式，以及能否拖动它来改变尺寸。",
             kind::OneOf({"无边框", "普通可调边框", "普通固定边框", "窄标题可调边框", "窄标题固定边框", "镜框式可调边框", "镜框式固定边框"}),
             &P::border}.Then(&U::ApplyBorder),
    Property{"底色", "BackColor", "用户区的颜色。", kind::BackColour, &P::backColour}.Then(&U::RepaintWithoutErasing),
    Property{"底图", "BackPic", "画在用户区上的图片。", kind::Picture, &P::backPicture}.Then(&U::ApplyBackPicture),
    Property{"底图方式", "BackPicMode", "底图的摆法。", kind::OneOf({"图片居左上", "图片平铺", "图片居中"}), &P::backPictureMode}
        .Then(&U::ApplyBackPictureMode).When(&U::HasBackPicture).Indented(),
    Property{"背景音乐", "BackMusic", "窗口打开时播放的 WAV 或 MIDI 音乐。", kind::Sound, &P::music}.Then(&U::StartBackMusic),
    Property{"播放次数", "PlayCount", "背景音乐播放几遍。", kind::OneOf({"循环播放", "仅播放一次", "不播放"}), &P::playCount}
        .Then(&U::StartBackMusic).When([](U& window) { return !window.props.music.empty(); }).Indented(),
    Property{"控制按钮", "CtrlBtn", "是否有系统菜单和关闭按钮。", kind::Logical, &P::controlButtons}.Then(&U::ApplyFrameStyles),
    Property{"最大化按钮", "MaxBtn", "是否有最大化按钮。", kind::Logical, &P::maxButton}
        .Then(&U::ApplyFrameStyles).When(HasControlButtons).Indented(),
    Property{"最小化按钮", "MinBtn", "是否有最小化按钮。", kind::Logical, &P::minButton}
        .Then(&U::ApplyFrameStyles).When(HasControlButtons).Indented(),
    Property{"位置", "pos", "窗口在屏幕上的位置和状态。", kind::OneOf({"通常", "居中", "最小化", "最大化"}), &P::position}
        .Then(&U::ApplyPosition).Get(&U::Position),
    Property{"可否移动", "CanMove", "用户能否移动窗口。", kind::Logical, &P::movable}.Then(&U::ApplyMovable),
    Property{"图标", "icon", "标题栏和任务条上的图标。", kind::Icon, &P::icon}.Then(&U::ApplyIcons),
    Property{"回车下移焦点", "EnterToNext", "回车键是否像 Tab 键那样移动焦点。", kind::Logical, &P::enterMovesFocus},
    Property{"Esc键关闭", "EscClose", "Esc 键是否关闭窗口。", kind::Logical, &P::escCloses},
    Property{"F1键打开帮助", "F1OpenHelp", "F1 键是否打开帮助文件。", kind::Logical, &P::f1OpensHelp},
    Property{"帮助文件名", "HelpFileName", "为空时用与程序同名的 hlp 文件。",
             {kind::FileName, {"请输入帮助文件的名称：", "帮助文件 (*.hlp)|*.hlp", "hlp"}}, &P::helpFile}.When(OpensHelp).Indented(),
    Property{"帮助标志值", "HelpContext", "要显示的帮助主题；0 表示目录。", kind::Int, &P::helpContext}.When(OpensHelp).Indented(),
    Property{"在任务条中显示", "ShowInTaskBar", "是否在任务条上有按钮；下次载入时生效。", kind::Logical, &P::showInTaskbar},
    Property{"随意移动", "HitMove", "能否按住用户区来拖动窗口。", kind::Logical, &P::hitMove},
    Property{"外形", "shape", "窗口的轮廓。",
             kind::OneOf({"矩形", "椭圆", "圆角矩形", "环", "正三角", "倒三角", "左三角", "右三角", "平行四边形", "五边形", "六边形", "梯形",
                          "菱形", "五角星", "十字星", "闪电形", "爆炸形1", "爆炸形2", "燕尾", "折角矩形", "左箭头", "右箭头", "上箭头",
                          "下箭头", "左右箭头", "上下箭头", "十字箭头", "丁字箭头", "燕尾箭头", "五边形箭头"}),
             &P::shape}.Then(&U::ApplyShape),
    Property{"总在最前", "Topmost", "是否始终盖在其它窗口之上。", kind::Logical, &P::topmost}.IfChanged().Then(&U::ApplyTopmost),
}, {
    {"创建完毕", "窗口及其全部单元已经建好，但还没有显示。"},
    {"可否被关闭", "用户要关闭窗口；返回假可以阻止。", {}, kEventAnswersLogical},
    {"将被销毁", "窗口即将消失，它的单元仍可使用。"},
    {"位置被改变", "窗口被移动了。"},
    {"尺寸被改变", "窗口的大小变了。"},
    {"被激活", "窗口成为活动窗口。"},
    {"被取消激活", "窗口不再是活动窗口。"},
    {"空闲", "没有消息等待处理；返回真可以继续收到本事件。", {{"已空闲时间", "这次空闲已持续的毫秒数。"}}, kEventAnswersLogical},
    {"首次激活", "窗口第一次成为活动窗口。"},
    {"托盘事件", "用户点击了托盘图标。", {{"操作类型", "“#单击左键”、“#双击”或“#单击右键”。"}}},
    {"被显示", "窗口即将显示。"},
    {"被隐藏", "窗口即将隐藏。"},
}};
// clang-format on

}  // namespace
}  // namespace corl
