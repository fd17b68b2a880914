#include "corl/run.h"

namespace corl {

int CORL_CALL CreateWin(void*, int, int, int, HWND__*) { return 0; }

}  // namespace corl
