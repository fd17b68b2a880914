// Lets the operator edit a table's print settings.
#pragma once

#include "tabledata/model/data_source.h"

namespace corl {

// True when the dialog was confirmed and the settings stored. The caller keeps the source alive.
bool PrintSetupDialog(CDataSource& source);

}  // namespace corl
