#include "tabledata/external/bridge.h"

namespace corl {

bool ExternalConnection::Open(const char* connectText, bool readOnly) {
    const int opened = AskBridge<int>("OpenDatabase", connectText, BOOL{readOnly}).value_or(0);
    if (opened == 0) return false;
    Close();
    handle_ = opened;
    return true;
}

void ExternalConnection::Close() {
    if (const int handle = std::exchange(handle_, 0)) TellBridge("CloseDatabase", handle);
}

}  // namespace corl
