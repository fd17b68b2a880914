#include "tabledata/cell_picture.h"

#include <algorithm>

namespace corl {
namespace {

struct Decoded {
    std::weak_ptr<const void> content;
    std::shared_ptr<const Picture> picture;
};

std::shared_ptr<const Picture> Share(Picture picture) {
    return picture ? std::make_shared<const Picture>(std::move(picture)) : nullptr;
}

std::shared_ptr<const Picture> DecodeOnce(const CTableCell& cell) {
    constexpr std::size_t kMostKept = 32;
    static std::vector<Decoded> recent;  // the latest last
    std::erase_if(recent, [](const Decoded& entry) { return entry.content.expired(); });
    const std::shared_ptr<const void> content = cell.ContentIdentity().lock();
    const auto found = std::ranges::find(recent, content, [](const Decoded& entry) { return entry.content.lock(); });
    if (found != recent.end()) {
        std::rotate(found, found + 1, recent.end());
    } else {
        if (recent.size() == kMostKept) recent.erase(recent.begin());
        recent.push_back({content, Share(Picture(cell.GetPictureData()))});
    }
    return recent.back().picture;
}

}  // namespace

std::shared_ptr<const Picture> GetPicture(const CTableCell& cell) {
    if (!cell.GetPictureData().empty()) return DecodeOnce(cell);
    if (cell.GetContentKind() != ContentKind::PictureFile || cell.GetText().empty()) return nullptr;
    return Share(Picture::FromFile(std::string(cell.GetText())));
}

}  // namespace corl
