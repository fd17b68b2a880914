// A file that a program has opened, with its position. Every failure throws.
#pragma once

#include "platform/file.h"

namespace corl {

class NumberedFile {
public:
    explicit NumberedFile(std::unique_ptr<File> file) : file_(std::move(file)) {}

    File& Storage() { return *file_; }
    std::int64_t Position() const { return position_; }
    std::int64_t Remaining() { return std::max<std::int64_t>(file_->Length() - position_, 0); }
    // The position may lie past the end, but not before the start.
    void Seek(std::int64_t position);

    // Up to count bytes; never takes more memory than the file has left.
    Bytes Read(std::int64_t count);
    Bytes ReadExactly(std::int64_t count);
    // Up to limit bytes. A byte 0 or 26 ends a text or a line, and stays unread.
    std::string ReadText(std::int64_t limit) { return Scan(limit, false); }
    std::string ReadLine();
    // A text and its NUL, which the end of the file may stand in for.
    std::string ReadTerminated();
    bool AtTextEnd();

    void Write(ByteView bytes);
    void Insert(ByteView bytes);
    // Leaves the position behind the bytes that moved down.
    void Remove(std::int64_t count);

private:
    std::string Scan(std::int64_t limit, bool toLineEnd);

    std::unique_ptr<File> file_;
    std::int64_t position_ = 0;
};

}  // namespace corl
