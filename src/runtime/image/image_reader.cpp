#include "runtime/image/image_reader.h"

#include <algorithm>
#include <exception>

#include "frame/lib_ref.h"
#include "platform/archive.h"

namespace corl {
namespace {

enum class SectionKind : std::uint32_t {
    Information = 0x01007319,
    Header = 0x02007319,
    Body = 0x03007319,
    Windows = 0x04007319,
    End = 0x07007319,
    Initialisers = 0x08007319,
};

constexpr std::string_view kMagics = "CNKRHPRG";
constexpr std::uint32_t kSectionMarker = 0x15117319, kOptionalSection = 0x1;

struct SectionHeader {
    SectionKind kind;
    std::uint8_t name[30], unread[2];
    std::uint32_t number, flags, unreadWord, length;
    std::uint8_t unreadTail[40];
};
static_assert(sizeof(SectionHeader) == 92);

// Ends the load, after showing its text.
struct Refusal {
    std::string text;
};

std::uint32_t XorFold(ByteView bytes) {
    std::uint32_t folded = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) folded ^= std::uint32_t{bytes[i]} << i % 4 * 8;
    return folded;
}

void XorWithKey(std::span<std::uint8_t> bytes, std::uint32_t key) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key >> (i + 1) % 4 * 8;
}

std::string DisplayName(SectionHeader header) {
    XorWithKey(header.name, static_cast<std::uint32_t>(header.kind));
    return "[" + std::string(TextUpToNul(header.name)) + "]";
}

// An item of a list that may be shorter than the list of libraries.
template <class T>
T ItemOrZero(ByteView items, std::size_t index) {
    return index < items.size() / sizeof(T) ? LoadAs<T>(&items[index * sizeof(T)]) : 0;
}

class ImageReader {
public:
    ImageReader(CProgramImage& image, ByteView stream, LoadEnvironment& environment)
        : image_(image), environment_(environment), archive_(stream), reader_(archive_.Reader()) {}

    void ReadStream() {
        RequireIntact(AsChars(reader_.Take(kMagics.size())) == kMagics);
        for (std::uint32_t number = 1;; ++number) {
            RequireIntact(Word32() == kSectionMarker);
            const std::uint32_t checksum = Word32();
            const auto header = reader_.Read<SectionHeader>();
            if (XorFold(BytesOf(header)) != checksum || header.number != number) {
                throw Refusal{"文件中的数据段信息头校验失败!"};
            }
            if (header.kind == SectionKind::End) break;
            ReadSection(header);
        }
        if (!warnings_.empty()) environment_.ShowWarning(warnings_);
    }

private:
    std::uint32_t Word32() { return reader_.Read<std::uint32_t>(); }
    std::string Text() { return std::string(TextUpToNul(reader_.TakeBlock())); }

    void SkipBlocks(int count) {
        for (int i = 0; i < count; ++i) reader_.TakeBlock();
    }

    void SkipNameAndComment() { SkipBlocks(2); }

    void ReadSection(const SectionHeader& header) {
        const std::uint64_t end = std::uint64_t{reader_.Position()} + header.length;
        try {
            if (!ReadContent(header.kind)) {
                warnings_ += "发现不可识别的" + DisplayName(header) + ",其数据已被跳过!\r\n";
            } else if (reader_.Position() != end) {
                warnings_ += DisplayName(header) + "尺寸错,其数据已被尽量读入!\r\n";
            }
        } catch (const std::exception&) {
            if (!(header.flags & kOptionalSection)) throw Refusal{DisplayName(header) + "读入失败!\r\n"};
            warnings_ += DisplayName(header) + "读入失败,此段将被跳过!\r\n";
        }
        reader_.Seek(end);
    }

    bool ReadContent(SectionKind kind) {
        switch (kind) {
        case SectionKind::Header: ReadHeaderBlock(); return true;
        case SectionKind::Information: SkipInformation(); return true;
        case SectionKind::Body: ReadBody(); return true;
        case SectionKind::Windows: ReadWindows(); return true;
        case SectionKind::Initialisers: ReadInitialisers(); return true;
        default: return false;
        }
    }

    void ReadHeaderBlock() {
        constexpr int kBlockSize = 60, kKindOffset = 16;
        image_.kind = LoadAs<ImageKind>(&reader_.Take(kBlockSize)[kKindOffset]);
        if (image_.kind == ImageKind::EditOnly) throw Refusal{"本程序为编辑版本，不包含运行信息，不能运行。"};
    }

    void SkipInformation() {
        constexpr int kTexts = 10, kTailSize = 48;
        SkipBlocks(kTexts);
        reader_.Take(kTailSize);
    }

    void ReadInitialisers() {
        archive_(image_.moduleNames);
        image_.moduleInitialisers.clear();
        for (ByteReader ids(reader_.TakeBlock()); ids.Remaining() >= sizeof(Id);) {
            image_.moduleInitialisers.push_back(ids.Read<Id>());
        }
    }

    void ReadLibraries() {
        const ByteView commands = reader_.TakeBlock(), dataTypes = reader_.TakeBlock(), constants = reader_.TakeBlock();
        std::vector<std::string> references;
        archive_(references);
        if (!references.empty() && !IsCoreLibRefText(references[0])) throw Refusal{"radorar索引记录位置错误，不能载入"};
        for (std::size_t i = 0; i < references.size(); ++i) {
            const LibraryNeeds needs{ItemOrZero<std::uint32_t>(commands, i), ItemOrZero<std::uint16_t>(dataTypes, i),
                                     ItemOrZero<std::uint16_t>(constants, i)};
            if (auto error = environment_.LoadSupportLib(image_, references[i], needs)) throw Refusal{*error};
        }
    }

    void ReadBody() {
        constexpr int kHasOptionBlock = 0x1, kOptionBlockSize = 16, kTrailerSize = 40;
        image_.idCounter = Word32();
        Word32();
        ReadLibraries();
        const std::uint32_t options = Word32();
        image_.startUpItem = Word32();
        reader_.Take(options & kHasOptionBlock ? kOptionBlockSize : 0);
        SkipBlocks(2);  // extra data and extra text
        image_.modules = ReadObjectTable(&ImageReader::ReadModule);
        image_.subs = ReadObjectTable(&ImageReader::ReadSub);
        image_.globals = ReadVariables();
        image_.dataTypes = ReadObjectTable(&ImageReader::ReadDataType);
        image_.dllCommands = ReadObjectTable(&ImageReader::ReadDllCommand);
        reader_.Take(kTrailerSize);
    }

    void ReadWindows() {
        image_.windows = ReadObjectTable(&ImageReader::ReadWindow);
        image_.constants = ReadRecordTable<CObjectTable<ConstantRecord>>([](Id id, ByteView bytes) {
            ByteReader record(bytes);
            record.Read<std::uint16_t>();
            record.TakeText();  // the name
            record.TakeText();  // the comment
            return ConstantRecord{id, ToBytes(record.Rest()), nullptr};
        });
        ReadObjectTable(&ImageReader::ReadReport);
    }

    // The IDs, a pointer word for each, then the definitions.
    template <class Definition>
    CObjectTable<Definition> ReadObjectTable(void (ImageReader::*read)(Definition&)) {
        const ByteView ids = reader_.TakeBlock();
        RequireIntact(ids.size() % (2 * sizeof(Id)) == 0);
        CObjectTable<Definition> table;
        for (std::size_t at = 0; at < ids.size() / 2; at += sizeof(Id)) {
            Definition definition;
            definition.id = LoadAs<Id>(&ids[at]);
            (this->*read)(definition);
            table.Append(std::move(definition));
        }
        return table;
    }

    // A count and one block: the IDs, the offsets, then the records, each behind its size.
    template <class Table, class ReadRecord>
    Table ReadRecordTable(ReadRecord read) {
        const std::uint64_t count = Word32();
        ByteReader block(reader_.TakeBlock());
        ByteReader ids(block.Take(count * sizeof(Id))), offsets(block.Take(count * sizeof(std::uint32_t)));
        ByteReader records(block.Rest());
        Table table;
        while (!ids.AtEnd()) {
            const auto offset = offsets.Read<std::uint32_t>();
            RequireIntact(offset >= records.Position());  // records that overlap could multiply the input
            records.Seek(offset);
            const Id id = ids.Read<Id>();
            table.Append(read(id, records.TakeBlock()));
        }
        return table;
    }

    CVariableTable ReadVariables() {
        return ReadRecordTable<CVariableTable>([](Id id, ByteView bytes) {
            ByteReader record(bytes);
            VariableRecord variable = ReadVariableHead(record);
            variable.id = id;
            return variable;
        });
    }

    void ReadDataType(CDataTypeDef& type) {
        Word32();
        SkipNameAndComment();
        type.members = ReadVariables();
    }

    void ReadModule(CModuleDef& module) {
        module.windowId = Word32();
        Word32();
        SkipNameAndComment();
        SkipBlocks(1);
        module.variables = ReadVariables();
    }

    void ReadSub(CSubDef& sub) {
        constexpr int kEditorBlocks = 5;
        sub.moduleId = Word32();
        Word32();
        sub.returnType = Word32();
        SkipNameAndComment();
        sub.locals = ReadVariables();
        sub.parameters = ReadVariables();
        SkipBlocks(kEditorBlocks);
        sub.body = ToBytes(reader_.TakeBlock());
    }

    void ReadDllCommand(CDllCmdDef& command) {
        command.isInTempDirectory = Word32() & 1;
        command.returnType = Word32();
        SkipNameAndComment();
        command.libraryFile = Text();
        command.entryName = Text();
        command.parameters = ReadVariables();
    }

    void ReadWindow(CWindowDef& window) {
        reader_.Read<std::uint64_t>();
        SkipNameAndComment();
        window.units = ReadRecordTable<CUnitTable>(ReadUnitRecord);
    }

    // A running program never looks into a report.
    struct CReportDef {
        Id id = 0;
    };

    void ReadReport(CReportDef&) {
        reader_.Read<std::uint64_t>();
        SkipNameAndComment();
        ReadRecordTable<CObjectTable<CReportDef>>([](Id id, ByteView) { return CReportDef{id}; });
    }

    CProgramImage& image_;
    LoadEnvironment& environment_;
    Archive archive_;
    ByteReader& reader_;
    std::string warnings_;
};

}  // namespace

bool LoadProgramImage(CProgramImage& image, ByteView stream, LoadEnvironment& environment) try {
    ImageReader(image, stream, environment).ReadStream();
    return true;
} catch (const Refusal& refusal) {
    environment.ShowError(refusal.text);
    return false;
} catch (const DamagedData&) {
    return false;
}

PrefixedImage SkipPrefix(ByteView bytes) try {
    constexpr std::uint8_t kBarePrefix = 0, kPrefixWithRecords = 1;
    ByteReader reader(bytes);
    const auto form = reader.Read<std::uint8_t>();
    if (form != kPrefixWithRecords) return {form == kBarePrefix ? reader.Rest() : bytes};
    reader.Read<std::uint32_t>();
    while (reader.Read<std::uint8_t>() != 0) {
        reader.TakeText();
        reader.TakeBlock();
    }
    return {reader.Rest(), true};
} catch (const DamagedData&) {
    return {};
}

}  // namespace corl
