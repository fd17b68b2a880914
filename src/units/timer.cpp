#include "frame/unit_type.h"

namespace corl {
namespace {

struct CTimerProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        archive(period);
    }

    int period = 0;
};

class CTimerUnit : public UnitWith<CTimerProperties> {
public:
    void Restart() {
        KillTimer(Handle(), kTimerId);
        if (props.period >= 1 && !IsDesignMode()) SetTimer(Handle(), kTimerId, props.period, nullptr);
    }

private:
    static constexpr UINT kTimerId = 1000;
    enum { kElapsed };

    bool CreateUnit(const UnitCreation& creation) override { return CreateNonVisual(creation); }

    LRESULT OnMessage(const Message& message) override {
        const LRESULT result = Unit::OnMessage(message);
        if (message.id == WM_TIMER) Raise(kElapsed);
        return result;
    }
};

// clang-format off
const UnitType kTimer{Of<CTimerUnit>, {31, "时钟", "Timer", "每隔一段时间产生一次事件。", kTypeUnit | kTypeNonVisual, 1003}, {
    Property{"时钟周期", "elapse", "两次事件之间的毫秒数；0 表示停止。", kind::AtLeast(0), &CTimerProperties::period}
        .IfChanged().Then(&CTimerUnit::Restart).AlsoAtCreation(),
}, {
    {"周期事件", "又过了一个周期。"},
}};
// clang-format on

}  // namespace
}  // namespace corl
