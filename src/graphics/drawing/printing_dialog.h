// Shows how a print job is getting on, and keeps the user away from the program's windows meanwhile.
#pragma once

#include <functional>
#include <vector>

#include "platform/dialog.h"

namespace corl {

// The object ends with its window. Opening and closing it can run event handlers.
class CPrintingDlg : public Dialog {
public:
    explicit CPrintingDlg(std::function<void()> cancel);

    // Null when the dialog cannot be made. It is not yet shown.
    static CPrintingDlg* Open(const std::string& jobName, const std::string& destination, std::function<void()> cancel);

    void ShowAndDisableWindows();
    void ShowProgress(int copy, int page);
    void Close();

private:
    void RestoreWindows();
    void OnCommand(int id, int code) override;
    LRESULT OnMessage(const Message& message) override;

    std::function<void()> cancel_;
    std::vector<std::pair<HWND, bool>> disabled_;  // each window, and whether it was enabled
};

}  // namespace corl
