/*
 * Fills one request for both the open and the save dialog, which differ only in their flags and in
 * the function that shows them.
 */
#include "frame/file_dialog.h"

#include <commdlg.h>

#include "frame/gbk.h"

namespace corl {
namespace {

std::string AskFile(HWND owner, const FileQuestion& question, DWORD flags, decltype(GetOpenFileNameA)* show) {
    std::string filter;
    // The list needs a zero after each part and one more at its end, which c_str() supplies:
    // "Text|*.txt|" becomes Text, 0, *.txt, 0, 0.
    for (std::string_view rest = question.filter; !rest.empty();) filter.append(SplitFirst(rest, '|')).push_back('\0');
    char path[MAX_PATH] = "";
    // Cut to 259 bytes, so that the zero at the end of path stays.
    question.initialName.copy(path, sizeof path - 1);

    OPENFILENAMEA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrTitle = question.title;
    request.lpstrFilter = filter.c_str();
    request.lpstrDefExt = question.defaultExtension;
    request.lpstrFile = path;
    request.nMaxFile = sizeof path;
    request.Flags = flags | OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return show(&request) ? path : "";
}

}  // namespace

std::string AskFileToOpen(HWND owner, const FileQuestion& question) {
    return AskFile(owner, question, OFN_FILEMUSTEXIST, GetOpenFileNameA);
}

std::string AskFileToSave(HWND owner, const FileQuestion& question) {
    return AskFile(owner, question, OFN_OVERWRITEPROMPT | OFN_NOREADONLYRETURN, GetSaveFileNameA);
}

}  // namespace corl
