// The arguments that many methods of 数据源 share. Programs count rows and columns from 1.
#pragma once

#include "frame/command.h"
#include "tabledata/units/data_src_unit.h"

namespace corl::table_methods {

using OptionalInt = std::optional<int>;

inline int IndexOf(int number) { return std::max(number, 0) - 1; }

inline CellRange RangeOf(int row, int col, OptionalInt rows, OptionalInt cols) {
    return {IndexOf(row), IndexOf(col), rows.value_or(1), cols.value_or(1)};
}

inline constexpr ArgumentRow kRow{"行号", "从 1 开始。"}, kCol{"列号", "从 1 开始。"};
inline constexpr ArgumentRow kRows{"行数", "省略时为 1。"}, kCols{"列数", "省略时为 1。"};

}  // namespace corl::table_methods
