/*
 * Shows a directory in a tree view as the chain of folders that leads to it, with its subfolders
 * below the last one. The path property is the source of everything: setting it, or opening a
 * folder with a double click or the return key, rebuilds the whole tree. Each item carries an
 * index into the list of full paths, so the items and that list must be cleared and filled
 * together. Only the user's choice raises the event for a changed directory; setting the property
 * does not.
 */
#include <windows.h>

#include <commctrl.h>

#include "frame/unit_type.h"
#include "platform/directory.h"
#include "units/lists/list_control.h"

namespace corl {
namespace {

// The position of the event in the event list of kDirBox.
constexpr int kDirectoryChanged = 0;
constexpr int kFolderImages = 1031, kImageWidth = 16;
// Pixels of this colour in the folder bitmap become the transparent part of the images.
constexpr COLORREF kTransparent = RGB(255, 0, 255);
// Each is followed by its selected form.
enum FolderImage { kClosedFolder = 0, kOpenFolder = 2 };

CORL_OWNER(ImageList, HIMAGELIST, ImageList_Destroy);

struct CDirBoxProperties : CUnitProperties {
    void Serialize(Archive& archive) override {
        archive.Version(1);
        // The path is not stored, as its property exists only at run time. A new box therefore
        // starts with an empty path, which Fill replaces with the current directory.
        archive(border, backColour, font);
    }

    int border = 1;
    COLORREF backColour = RGB(255, 255, 255);
    Bytes font;
    std::string path;
};

// The first one is the root; that of a network path is "\\server\share".
std::vector<std::string> FoldersOf(std::string_view path) {
    // Gives 2 for a network path, 1 for a path with a single leading backslash and 0 for others
    // such as "C:\Windows".
    const std::size_t leadingBackslashes = path.starts_with("\\\\") ? 2 : path.starts_with('\\');
    std::vector<std::string> folders;
    while (!path.empty()) {
        // Dropping empty pieces takes care of leading, doubled and trailing backslashes; the
        // leading ones are put back at the end.
        if (const std::string_view folder = SplitFirst(path, '\\'); !folder.empty()) folders.emplace_back(folder);
    }
    // "\\server\share\docs" has been split into server, share and docs. The first two are joined
    // to "server\share", and the backslashes counted above then go in front, which leaves
    // "\\server\share" and "docs". A server without a share stays a root by itself.
    if (leadingBackslashes == 2 && folders.size() >= 2) {
        folders[0] += '\\' + folders[1];
        folders.erase(folders.begin() + 1);
    }
    if (!folders.empty()) folders[0].insert(0, leadingBackslashes, '\\');
    return folders;
}

std::vector<std::string> SortedSubfolders(std::string_view path) {
    std::vector<std::string> names;
    ForEachEntry(WithBackslash(path) + "*.*", [&](const WIN32_FIND_DATAA& entry) {
        const std::string_view name = entry.cFileName;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY && name != "." && name != "..") names.emplace_back(name);
    });
    // Compares by the rules of the user's locale and without regard to case, so "apple" comes
    // before "Banana".
    std::ranges::stable_sort(names, [](auto& a, auto& b) { return lstrcmpiA(a.c_str(), b.c_str()) < 0; });
    return names;
}

// An item's data is its index among the paths.
class CDirBoxUnit : public UnitWith<CDirBoxProperties> {
public:
    void Fill() {
        // Writes the directory back into the property, so that a program reads the real path after
        // setting an empty one.
        if (props.path.empty()) props.path = CurrentDirectory();
        {
            const RedrawPaused paused(Handle());
            Send(TVM_DELETEITEM, 0, TVI_ROOT);
            paths_.clear();
            FillChain();
        }
        // Comes after the block, once redrawing is on again. If the path yielded no folder,
        // current_ is null and this clears the selection.
        Send(TVM_SELECTITEM, TVGN_CARET, current_);
    }

    void ApplyBackColour() { Send(TVM_SETBKCOLOR, 0, ResolveColour(props.backColour)); }

private:
    bool CreateUnit(const UnitCreation& creation) override {
        if (!CreateControl(creation, WC_TREEVIEWA, TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP)) return false;
        // The box owns this list, because a tree view does not destroy the image list it is given.
        images_.Reset(ImageList_LoadBitmap(ThisModule(), MAKEINTRESOURCE(kFolderImages), kImageWidth, 0, kTransparent));
        Send(TVM_SETIMAGELIST, TVSIL_NORMAL, images_.Get());
        Fill();
        return true;
    }

    void FillChain() {
        std::vector<HTREEITEM> chain;
        std::string path;
        current_ = nullptr;
        for (const std::string& folder : FoldersOf(props.path)) {
            // InsertFirst reads current_ as the parent before the result replaces it, so each
            // folder ends up below the one before.
            chain.push_back(current_ = InsertFirst(path, folder, kOpenFolder));
            // InsertFirst has just added the full path of the new item at the end.
            path = paths_.back();
        }
        // The control would walk all the siblings to sort or append an item.
        const std::vector<std::string> subfolders = SortedSubfolders(props.path);
        // Each item goes in as the first child, so the names are taken backwards: inserting c, b,
        // a shows a, b, c.
        std::for_each(subfolders.rbegin(), subfolders.rend(),
                      [&](const std::string& name) { InsertFirst(path, name, kClosedFolder); });
        // Waits until the subfolders are in place, since a tree view does not expand an item that
        // has no children.
        for (const HTREEITEM item : chain) Send(TVM_EXPAND, TVE_EXPAND, item);
    }

    // Below the current item, whose path is given.
    HTREEITEM InsertFirst(const std::string& parentPath, std::string name, FolderImage image) {
        TVINSERTSTRUCTA insertion{};
        insertion.hParent = current_;
        insertion.hInsertAfter = TVI_FIRST;
        insertion.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
        insertion.item.pszText = name.data();
        insertion.item.iImage = image;
        insertion.item.iSelectedImage = image + 1;
        // The size before the addition is the index that the next line fills: with three paths
        // stored, the item gets 3.
        insertion.item.lParam = paths_.size();
        paths_.push_back(WithBackslash(parentPath) + name);
        return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMA, 0, &insertion));
    }

    void OpenSelectedFolder() {
        TVITEMA item{};
        item.mask = TVIF_PARAM | TVIF_STATE;
        item.stateMask = TVIS_EXPANDED;
        item.hItem = TreeView_GetSelection(Handle());
        if (!item.hItem || !Send(TVM_GETITEMA, 0, &item)) return;
        // The directory shown is already open, so there is nothing to do. If its item is folded or
        // has no children, the directory is read again, which also finds folders added since.
        if (item.hItem == current_ && item.state & TVIS_EXPANDED && TreeView_GetChild(Handle(), current_)) return;
        // The path is copied out before Fill clears the list that holds it.
        props.path = paths_.at(item.lParam);
        Fill();
        // Raised last, so that a handler finds the new path and the finished tree.
        Raise(kDirectoryChanged);
    }

    LRESULT OnMessage(const Message& message) override {
        if (message.id == WM_KEYDOWN && message.wParam == VK_RETURN) OpenSelectedFolder();
        return Unit::OnMessage(message);
    }

    Answer OnControlNotify(NMHDR& notice) override {
        switch (notice.code) {
        case NM_DBLCLK: OpenSelectedFolder(); return TRUE;  // the control must not fold the item
        case NM_SETFOCUS: Raise(kEventGotFocus); return 0;
        case NM_KILLFOCUS: Raise(kEventLostFocus); return 0;
        default: return std::nullopt;
        }
    }

    ImageList images_;
    std::vector<std::string> paths_;
    HTREEITEM current_ = nullptr;  // the last item of the chain
};

using P = CDirBoxProperties;
using U = CDirBoxUnit;

// clang-format off
const UnitType kDirBox{Of<U>, {25, "目录框", "DirBox", "显示一个目录的各级上层目录和它的子目录，供用户选择。",
                               kTypeUnit, 1006}, {
    Property{"目录", "path", "被打开目录的完整路径；置为空文本时打开当前目录。", kind::Text, &P::path}
        .Then(&U::Fill).Flags(kPropertyRunTimeOnly),
    BorderProperty(&P::border),
    BackColourProperty(&P::backColour).Then(&U::ApplyBackColour).AlsoAtCreation(),
    FontProperty(&P::font),
}, {
    {"目录被改变", "用户打开了一个目录。"},
}};
// clang-format on

}  // namespace
}  // namespace corl
