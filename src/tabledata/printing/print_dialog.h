// Prints a grid's table behind a progress dialog.
#pragma once

#include "tabledata/printing/page_painter.h"

namespace corl {

inline constexpr char kDefaultJobName[] = "报表";

// Answers the error text, which is empty after a complete job and after a cancelled one. Messages are delivered
// between the pages; WM_QUIT and the loss of the table cancel the job.
std::string PrintTable(const PrintedGrid& grid, const std::string& jobName = kDefaultJobName, bool showProgress = true);

}  // namespace corl
