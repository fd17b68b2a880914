// What scroll bars, progress bars and sliders have in common: a position between two limits, and a direction.
#pragma once

#include "frame/property.h"

namespace corl {

// The controls take 16-bit numbers.
inline constexpr int kMostPosition = 32767;

// The limits may be reversed, and the position may lie outside them: it reads back as it was set.
struct RangeProperties : CUnitProperties {
    RangeProperties(int low, int high) : minPos(low), maxPos(high), pos(low) {}

    int Low() const { return std::min(minPos, maxPos); }
    int High() const { return std::max(minPos, maxPos); }
    int Limited(std::int64_t position) const { return std::clamp<std::int64_t>(position, Low(), High()); }

    int minPos, maxPos, pos;
};

inline PropertyKind PositionKind() { return kind::Between(0, kMostPosition); }

inline Property MinPosProperty() {
    return {"最小位置", "MinPos", "位置的下限，从 0 到 32767。", PositionKind(), &RangeProperties::minPos};
}

inline Property MaxPosProperty() {
    return {"最大位置", "MaxPos", "位置的上限，从 0 到 32767。", PositionKind(), &RangeProperties::maxPos};
}

inline Property PosProperty() {
    return {"位置", "pos", "在最小位置与最大位置之间的当前位置。", PositionKind(), &RangeProperties::pos};
}

template <class Record>
Property PageChangeProperty(int Record::*field) {
    return {"页改变值", "PageChange", "单击空白处或按翻页键时位置的改变量。", kind::Between(1, kMostPosition), field};
}

template <class Record>
Property LineChangeProperty(int Record::*field) {
    return {"行改变值", "LineChange", "单击箭头或按光标键时位置的改变量。", kind::Between(1, kMostPosition), field};
}

enum Orientation : int { kHorizontal, kVertical };

template <class Record>
Property OrientationProperty(Orientation Record::*field) {
    return Property{"方向", "orient", "单元是横放还是竖放。", kind::OneOf({"横向", "纵向"}), field}
        .IfChanged()
        .Recreates();
}

}  // namespace corl
