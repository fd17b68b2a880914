#include "commands/numbered_file.h"

#include <algorithm>

#include "frame/gbk.h"

namespace corl {
namespace {

constexpr std::int64_t kScanBlock = 512, kMoveBlock = 0x10000;
constexpr char kEndOfText = 26;

bool EndsText(char byte) { return byte == '\0' || byte == kEndOfText; }

}  // namespace

void NumberedFile::Seek(std::int64_t position) {
    if (position < 0) throw FileError(FileCause::BadSeek);
    position_ = position;
}

Bytes NumberedFile::Read(std::int64_t count) {
    // Asking for the length costs more than a small block does.
    Bytes bytes(count <= kMoveBlock ? count : std::min({count, Remaining(), kMaxSize}));
    bytes.resize(file_->Read(position_, bytes));
    position_ += bytes.size();
    return bytes;
}

Bytes NumberedFile::ReadExactly(std::int64_t count) {
    if (count > Remaining()) throw FileError(FileCause::EndOfFile);
    Bytes bytes = Read(count);
    if (std::ssize(bytes) != count) throw FileError(FileCause::EndOfFile);
    return bytes;
}

std::string NumberedFile::Scan(std::int64_t limit, bool toLineEnd) {
    const std::int64_t start = position_;
    std::string text;
    bool inCharacter = false;
    for (std::int64_t blockSize = kScanBlock;; blockSize = std::min(2 * blockSize, kMoveBlock)) {
        std::size_t at = text.size();
        text += AsChars(Read(std::min<std::int64_t>(blockSize, limit - at)));
        if (at == text.size()) return text;
        for (; at < text.size(); ++at) {
            const char byte = text[at];
            const bool lineEnd = toLineEnd && !inCharacter && byte == '\n';
            if (lineEnd || (inCharacter ? byte == '\0' : EndsText(byte))) {
                position_ = start + at + lineEnd;
                text.resize(at - inCharacter);
                return text;
            }
            inCharacter = !inCharacter && IsLeadByte(byte);
        }
    }
}

std::string NumberedFile::ReadLine() {
    std::string line = Scan(kMaxSize, true);
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

std::string NumberedFile::ReadTerminated() {
    std::string text;
    for (Bytes block; !(block = Read(kScanBlock)).empty();) {
        const std::string_view piece = TextUpToNul(block);
        text += piece;
        if (piece.size() == block.size()) continue;
        position_ -= block.size() - piece.size() - 1;
        return text;
    }
    if (text.empty()) throw FileError(FileCause::EndOfFile);
    return text;
}

bool NumberedFile::AtTextEnd() {
    std::uint8_t next[1];
    return file_->Read(position_, next) == 0 || EndsText(next[0]);
}

void NumberedFile::Write(ByteView bytes) {
    file_->Write(position_, bytes);
    position_ += bytes.size();
}

void NumberedFile::Insert(ByteView bytes) {
    if (bytes.empty()) return;
    Bytes block;
    for (std::int64_t end = file_->Length(); end > position_;) {
        block.resize(std::min(end - position_, kMoveBlock));
        end -= block.size();
        file_->Read(end, block);
        file_->Write(end + bytes.size(), block);
    }
    Write(bytes);
}

void NumberedFile::Remove(std::int64_t count) {
    if (count < 1 || Remaining() == 0) return;
    Bytes block(std::min(Remaining(), kMoveBlock));
    std::int64_t end = position_;
    while (const std::size_t size = file_->Read(end + count, block)) {
        file_->Write(end, ByteView(block).first(size));
        end += size;
    }
    file_->SetLength(end);
    position_ = end;
}

}  // namespace corl
