/*
 * Checks that disk files, memory files and archives give the expected bytes and report failures by
 * cause. FailureOf turns a thrown FileError into a value that a test can compare. Each disk test
 * declares its ScratchFolder first, so the folder is destroyed after the files opened later.
 */
#include "platform/file.h"

#include <gtest/gtest.h>

#include "platform/archive.h"
#include "support/library.h"

namespace corl::test {
namespace {

// Gives nullopt when work succeeds; exceptions of other types pass through and fail the test.
template <class Work>
std::optional<FileCause> FailureOf(Work work) try {
    work();
    return std::nullopt;
} catch (const FileError& error) {
    return error.cause;
}

TEST(PlatformFiles, FailuresNameTheirCause) {
    const ScratchFolder folder;
    const auto open = [](const char* path, FileAccess access) {
        return OpenDiskFile(path, access, FileShare::DenyWrite);
    };
    EXPECT_EQ(FailureOf([&] { open("none", FileAccess::Read); }), FileCause::FileNotFound);
    EXPECT_EQ(FailureOf([&] { open("no\\folder", FileAccess::Read); }), FileCause::BadPath);

    ASSERT_TRUE(SaveFile("file", AsBytes("abc")));
    const auto first = open("file", FileAccess::Read), second = open("file", FileAccess::Read);
    // The two open readers deny writing, so a writer cannot join them.
    EXPECT_EQ(FailureOf([&] { open("file", FileAccess::Write); }), FileCause::SharingViolation);
    EXPECT_EQ(FailureOf([&] { first->Write(0, AsBytes("x")); }), FileCause::AccessDenied);
    first->Lock(1, 1);
    // The ranges are offset and length: bytes 0 and 1 overlap the byte 1 that first holds.
    EXPECT_EQ(FailureOf([&] { second->Lock(0, 2); }), FileCause::LockViolation);
    EXPECT_TRUE(RunShell("test $(cat file) = abc"));
}

TEST(PlatformFiles, DiskAndMemoryFilesAgree) {
    const ScratchFolder folder;
    const std::unique_ptr<File> files[] = {
        std::make_unique<MemoryFile>(),
        OpenDiskFile("file", FileAccess::ReadWrite, FileShare::Exclusive, FileCreation::CreateEmpty)};
    for (const auto& file : files) {
        // Writing at 2 leaves two zeros in front, and the cut to 4 drops the 'c', so reading from
        // 1 gives 0, 'a', 'b'.
        file->Write(2, AsBytes("abc"));
        file->SetLength(4);
        Bytes read(10);
        EXPECT_EQ(file->Read(9, read), 0u);
        read.resize(file->Read(1, read));
        EXPECT_EQ(read, (Bytes{0, 'a', 'b'}));
        EXPECT_EQ(FailureOf([&] { file->Read(-1, read); }), FileCause::BadSeek);
    }
}

TEST(PlatformFiles, ArchivesKeepTheirFormAndRefuseLengthsTheyCannotHold) {
    std::int16_t number = 0x102;
    std::vector<std::string> texts{"ab", ""};
    Bytes block{7};
    Archive storing;
    storing(number, texts, block);
    EXPECT_EQ(storing.Stored(), (Bytes{2, 1, 2, 0, 2, 0, 0, 0, 'a', 'b', 0, 0, 0, 0, 1, 0, 0, 0, 7}));

    const Bytes huge{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0};
    EXPECT_THROW(Archive{huge}(block), DamagedData);
    // Read as texts, the first two bytes are a count of 0xFFFF and the next four a length of
    // 0x7FFFFFFF, with only two bytes left.
    EXPECT_THROW(Archive{huge}(texts), DamagedData);
    EXPECT_THROW(Archive{huge}(texts[0]), DamagedData);
}

}  // namespace
}  // namespace corl::test
