#include "tabledata/cell_picture.h"

#include <algorithm>
#include <list>

#include "platform/file.h"

namespace corl {
namespace {

// Pictures are found by their bytes, since a database and a file deliver those anew each time.
class RecentPictures {
public:
    std::shared_ptr<const Picture> Get(ByteView file) {
        const auto found = std::ranges::find(entries_, AsChars(file), &Entry::file);
        if (found == entries_.end()) {
            Add(file);
        } else {
            entries_.splice(entries_.begin(), entries_, found);
        }
        return entries_.front().picture;
    }

private:
    static constexpr std::size_t kMostEntries = 1024, kMostBytes = 64 << 20;

    struct Entry {
        std::size_t Size() const { return file.size() + (picture ? picture->size : 0); }

        std::string file;
        std::shared_ptr<const Picture> picture;
    };

    void Add(ByteView file) {
        Picture picture(file);
        entries_.push_front(
            {std::string(AsChars(file)), picture ? std::make_shared<const Picture>(std::move(picture)) : nullptr});
        bytes_ += entries_.front().Size();
        while (entries_.size() > kMostEntries || (bytes_ > kMostBytes && entries_.size() > 1)) {
            bytes_ -= entries_.back().Size();
            entries_.pop_back();
        }
    }

    std::list<Entry> entries_;  // the latest first
    std::size_t bytes_ = 0;
};

}  // namespace

std::shared_ptr<const Picture> GetPicture(const CTableCell& cell) {
    static RecentPictures recent;
    if (!cell.GetPictureData().empty()) return recent.Get(cell.GetPictureData());
    if (cell.GetContentKind() != ContentKind::PictureFile || cell.GetText().empty()) return nullptr;
    const std::optional<Bytes> file = LoadFile(std::string(cell.GetText()));
    return file ? recent.Get(*file) : nullptr;
}

}  // namespace corl
