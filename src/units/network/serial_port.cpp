#include "frame/command.h"
#include "frame/unit_type.h"
#include "units/network/serial_line.h"

namespace corl {
namespace {

struct CSerialPortProperties : CUnitProperties, SerialSettings {
    void Serialize(Archive& archive) override {
        const std::uint32_t version = archive.Version(2);
        archive(port, baud, dataBits, stopBits, parity, waitTimeout, autoStart, eventChar);
        if (version >= 2) archive(parityScheme);
    }

    BOOL autoStart = FALSE;
};

class CSerialPortUnit : public UnitWith<CSerialPortProperties> {
public:
    bool Start() { return Open(true); }
    void Stop() { line_.reset(); }
    bool SendData(AnyValue data) { return line_ && line_->Send(data.AsBytes()); }

private:
    enum { kSignalled, kByteArrived };

    bool Open(bool startsWorker) {
        Stop();
        line_ = SerialLine::Open(props);
        if (line_ && startsWorker) line_->StartWorker(Handle());
        return line_ != nullptr;
    }

    bool CreateUnit(const UnitCreation& creation) override {
        if (!CreateNonVisual(creation)) return false;
        if (!IsDesignMode()) Open(props.autoStart == TRUE);
        return true;
    }

    bool IsOfOpenLine(const Message& message) const { return line_ && line_->Number() == message.lParam; }

    LRESULT OnMessage(const Message& message) override {
        if (message.id == WM_DESTROY) Stop();
        if (message.id < kSerialBreak || message.id > kSerialEventChar) return Unit::OnMessage(message);
        if (message.lParam != 0 && !IsOfOpenLine(message)) return 0;
        if (message.id == kSerialByte) {
            Raise(kByteArrived, LOBYTE(message.wParam));
        } else {
            Raise(kSignalled, message.id - WM_USER - (message.id > kSerialByte));
        }
        if (IsOfOpenLine(message)) line_->Acknowledge();
        return 0;
    }

    std::unique_ptr<SerialLine> line_;
};

using P = CSerialPortProperties;

// A setting, as a field of the unit's record.
template <class Field>
constexpr Field P::*In(Field SerialSettings::*setting) {
    return setting;
}

constexpr int kTypeIndex = 38;

// clang-format off
const UnitType kSerialPort{Of<CSerialPortUnit>, {kTypeIndex, "端口", "SerialPort", "通过串行端口收发数据；属性在下次启动时生效。",
                                                 kTypeUnit | kTypeNonVisual, 1083}, {
    Property{"端口号", "port", "1 到 16，即 COM1 到 COM16。", kind::Between(1, 16), In(&P::port)},
    Property{"波特率", "band", "每秒传送的位数。", kind::AtLeast(0), In(&P::baud)},
    Property{"数据位数", "databits", "每个字符的数据位数。", kind::Int, In(&P::dataBits)},
    Property{"停止位数", "stopbits", "每个字符之后的停止位数。", kind::Int, In(&P::stopBits)},
    Property{"奇偶校验", "parity", "是否检查校验位。", kind::Logical, In(&P::parity)},
    Property{"事件字符", "EventChar", "收到它的第一个字符时产生 7 号信号；为空时不用。", kind::Text, In(&P::eventChar)},
    Property{"等待时间", "WaitTimeout", "读写每个字节最多等待的毫秒数。", kind::AtLeast(0), In(&P::waitTimeout)},
    Property{"自动启动", "AutoStart", "是否在窗口载入时就启动。", kind::Logical, &P::autoStart},
    Property{"奇偶校验方案", "ParityScheme", "校验位的取法。", kind::OneOf({"无", "奇校验", "偶校验", "标志校验", "空白校验"}), In(&P::parityScheme)},
}, {
    {"收到信号", "线路的状态变了。", {{"信号类型", "1 中断，2 CTS，3 DSR，4 线路错误，5 振铃，6 载波，7 事件字符。"}}},
    {"数据到达", "收到了一个字节。", {{"数据字节值", "0 到 255。"}}},
}};

const CommandSet kMethods{MethodsOf{kTypeIndex}, {
    {442, "启动", "start", "按现在的属性重新打开端口并开始接收；成功时为真。", Implemented<&CSerialPortUnit::Start>},
    {443, "停止", "stop", "停止接收并关闭端口。", Implemented<&CSerialPortUnit::Stop>},
    {444, "发送数据", "send", "丢弃未读的输入后发送数据；全部发出时为真。", Implemented<&CSerialPortUnit::SendData>,
     {{"欲发送数据", "文本连同结束符一起发出。"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
