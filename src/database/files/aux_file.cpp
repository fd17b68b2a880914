/*
 * Stores values of any length as doubly linked chains of 512-byte blocks, with block 0 as the
 * header and unused blocks in a free list. Each public read or write runs through an Operation,
 * which holds the locks and its copy of the header's counts until it ends. A write first walks and
 * checks the old chain, then Store reuses its blocks, takes free ones, extends the file, and
 * releases the surplus. Locks pass from block to block; the header's lock is taken just when the
 * number of blocks changes.
 */
#include "database/files/aux_file.h"

#include <algorithm>
#include <set>

#include "frame/gbk.h"
#include "platform/ole_date.h"

namespace corl {
namespace {

constexpr std::uint32_t kMagic = 0x5444484B;  // "KHDT"
constexpr std::int64_t kBlockSize = 512;
// What the three 4-byte fields of BlockHead leave of a block: 512 - 12.
constexpr std::size_t kBlockData = 500;
// One byte at position 0 stands for the header, as the first byte of each other block stands for
// that block.
constexpr DbRange kHeaderLock{0};

// The count of blocks includes the header, so an empty file has 1. Because block 0 is the header,
// 0 can mean "none" in firstFree and in the links.
struct BlockCounts {
    bool IsValid() const { return blocks >= 1 && blocks <= kMaxSize && free < blocks && firstFree < blocks; }
    bool HasFree() const { return free > 0 && firstFree != 0; }

    std::uint32_t blocks = 1, free = 0, firstFree = 0;
};

// This is the layout on disk. The counts start at byte 16, after magic, version and the 8-byte
// date.
struct DbAuxHeader {
    std::uint32_t magic, version;
    DateTime created;
    BlockCounts counts = {};
    std::uint32_t reserved = 0;
};
static_assert(sizeof(DbAuxHeader) == 32);

constexpr std::int64_t kCountsOffset = offsetof(DbAuxHeader, counts);

// A link of 0 ends the chain. A used of 0 marks a free block, since a block within a value holds
// at least one byte.
struct BlockHead {
    std::uint32_t previous, next, used;
};

struct DbAuxBlock {
    BlockHead head;
    std::uint8_t data[kBlockData];
};
static_assert(sizeof(DbAuxBlock) == kBlockSize);

using Chain = std::vector<std::uint32_t>;

// Rounds up: 0 bytes need no block, 500 need one and 501 need two.
std::size_t BlocksFor(ByteView value) { return (value.size() + kBlockData - 1) / kBlockData; }

// One operation on the file, with the locks that it holds.
class Operation {
public:
    explicit Operation(DbFile& file) : file_(file) {}

    // The first block must not be 0, because locking it would take the header's byte; the callers
    // handle the empty value before they come here.
    template <class Visit>
    void Walk(std::uint32_t first, Visit visit) {
        LockBlock(first);
        // The count lies clear of the header lock's byte, and no writer takes it below a block that is in use.
        counts_.blocks = file_.ReadAs<std::uint32_t>(kCountsOffset, kDbAuxAccessFailed);
        std::set<std::uint32_t> seen;
        for (std::uint32_t number = first; number != 0;) {
            // A damaged link that leads back into the chain would otherwise keep the loop running
            // for ever.
            DbRequire(seen.insert(number).second, kDbAuxAccessFailed);
            const DbAuxBlock block = ReadBlock(number);
            visit(number, block);
            number = block.head.next;
        }
    }

    Chain ChainFrom(std::uint32_t first) {
        Chain chain;
        if (first == 0) return chain;
        Walk(first, [&](std::uint32_t number, const DbAuxBlock& block) {
            // An empty block may be on the free list, and rewriting it as part of this value would
            // give it two owners.
            DbRequire(block.head.used > 0, kDbAuxAccessFailed);
            chain.push_back(number);
        });
        return chain;
    }

    DbAuxBlock ReadBlock(std::uint32_t number) {
        // The counts have to be loaded first: with the initial count of 1 every number is refused.
        DbRequire(number > 0 && number < counts_.blocks, kDbAuxAccessFailed);
        LockBlock(number);
        const auto block = file_.ReadAs<DbAuxBlock>(number * kBlockSize, kDbAuxAccessFailed);
        DbRequire(block.head.used <= kBlockData, kDbAuxAccessFailed);
        return block;
    }

    // Makes the chain hold the value from its block number `kept` on; the blocks before that stay as they are.
    std::uint32_t Store(Chain chain, std::size_t kept, ByteView value) {
        // With 3 old blocks, 2 of them kept, a value of 1200 bytes needs 2 + 3 = 5 blocks. When
        // the size stays equal, the blocks are rewritten in place and the header is not touched.
        const std::size_t oldSize = chain.size(), newSize = kept + BlocksFor(value);
        if (newSize != oldSize) LockHeader();
        const Chain surplus(chain.begin() + std::min(oldSize, newSize), chain.end());
        // Release will link the surplus to this block, so it is checked while nothing has been
        // written yet.
        if (!surplus.empty() && counts_.HasFree()) ReadFreeHead(counts_.firstFree);
        chain.resize(std::min(oldSize, newSize));
        TakeFreeBlocks(chain, newSize);
        // Blocks before this index are already counted in the file, from the old chain or the free
        // list; those after it extend the file.
        const std::size_t existing = chain.size();
        while (chain.size() < newSize) chain.push_back(counts_.blocks++);
        DbRequire(counts_.blocks * kBlockSize <= kMaxSize, kDbDiskFull);

        const auto write = [&](std::size_t i) {
            const ByteView rest = value.subspan((i - kept) * kBlockData);
            WriteBlock(chain[i], i > 0 ? chain[i - 1] : 0, i + 1 < newSize ? chain[i + 1] : 0, rest);
        };
        // New blocks exist before the header counts them, and it gives up free ones before they are overwritten.
        for (std::size_t i = existing; i < newSize; ++i) write(i);
        if (newSize > oldSize) WriteCounts();
        // Backwards, so that no link leads to a block that is not ready.
        for (std::size_t i = existing; i > kept; --i) write(i - 1);
        // The remaining chain has been written with its new end by now, so it no longer leads into
        // the blocks that become free.
        if (!surplus.empty()) Release(surplus);
        return chain.empty() ? 0 : chain.front();
    }

private:
    void LockBlock(std::uint32_t number) {
        if (const DbRange range{number * kBlockSize}; !blockLock_.Holds(range)) blockLock_ = DbFileLock(file_, range);
    }

    void LockHeader() {
        blockLock_ = {};  // the header's holder may be waiting for this block
        headerLock_ = DbFileLock(file_, kHeaderLock);
        // The count that Walk read was not protected by the header's lock, so the counts are read
        // afresh before anything is allocated or freed.
        counts_ = file_.ReadAs<BlockCounts>(kCountsOffset, kDbAuxAccessFailed);
        DbRequire(counts_.IsValid(), kDbAuxAccessFailed);
        // When only one of the two fields claims a free block, the list is given up: this may lose
        // blocks but hands none out wrongly.
        if (!counts_.HasFree()) counts_.free = counts_.firstFree = 0;
    }

    void WriteCounts() {
        counts_.free = counts_.HasFree() ? std::min(counts_.free, counts_.blocks - 1) : 0;
        if (counts_.free == 0) counts_.firstFree = 0;
        file_.Write(kCountsOffset, BytesOf(counts_));
    }

    void WriteBlock(std::uint32_t number, std::uint32_t previous, std::uint32_t next, ByteView rest) {
        // An empty rest gives used 0, which makes the block a free one. The data past the used
        // bytes is zeroed, so old contents do not remain.
        DbAuxBlock block{{previous, next, static_cast<std::uint32_t>(std::min(rest.size(), kBlockData))}, {}};
        std::copy_n(rest.begin(), block.head.used, block.data);
        LockBlock(number);
        file_.Write(number * kBlockSize, BytesOf(block));
    }

    void WriteLink(std::uint32_t number, std::size_t linkOffset, std::uint32_t target) {
        LockBlock(number);
        file_.Write(number * kBlockSize + linkOffset, BytesOf(target));
    }

    BlockHead ReadFreeHead(std::uint32_t number) {
        const BlockHead head = ReadBlock(number).head;
        DbRequire(head.used == 0 && head.next < counts_.blocks, kDbAuxAccessFailed);
        return head;
    }

    // Changes the counts in memory alone; Store writes them before it overwrites the blocks taken
    // here. The set of taken blocks stops a looped list from supplying a block twice.
    void TakeFreeBlocks(Chain& chain, std::size_t wanted) {
        std::set<std::uint32_t> taken;
        for (; chain.size() < wanted && counts_.HasFree(); --counts_.free) {
            chain.push_back(counts_.firstFree);
            taken.insert(counts_.firstFree);
            counts_.firstFree = ReadFreeHead(counts_.firstFree).next;
            DbRequire(!taken.contains(counts_.firstFree), kDbAuxAccessFailed);
        }
    }

    // Needs at least one block and the header's lock. Releasing 7 and 8 with 4 as first free block
    // gives 7, 8, 4, with 4 linked back to 8 and 7 as the new firstFree.
    void Release(const Chain& blocks) {
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            WriteBlock(blocks[i], i > 0 ? blocks[i - 1] : 0, i + 1 < blocks.size() ? blocks[i + 1] : counts_.firstFree,
                       {});
        }
        if (counts_.HasFree()) WriteLink(counts_.firstFree, offsetof(BlockHead, previous), blocks.back());
        counts_.firstFree = blocks.front();
        counts_.free += blocks.size();
        WriteCounts();
        // The file can be shortened only from its end, so this matters just when the last block
        // was among those freed.
        if (std::count(blocks.begin(), blocks.end(), counts_.blocks - 1)) Trim();
    }

    void Trim() {
        while (counts_.blocks > 1 && counts_.HasFree() && Unlist(counts_.blocks - 1)) --counts_.blocks, --counts_.free;
        // The smaller count goes first: if the work stops before the cut, the file is merely
        // longer than counted, which Open accepts. The other order could leave it too short.
        WriteCounts();
        file_.SetLength(counts_.blocks * kBlockSize);
    }

    // Takes a block out of the free list; false when it is not there.
    bool Unlist(std::uint32_t number) {
        const BlockHead head = ReadBlock(number).head;
        if (!IsListed(number, head)) return false;
        if (number == counts_.firstFree) {
            counts_.firstFree = head.next;
        } else {
            WriteLink(head.previous, offsetof(BlockHead, next), head.next);
        }
        if (head.next != 0) WriteLink(head.next, offsetof(BlockHead, previous), head.previous);
        return true;
    }

    // An interruption can leave an empty block outside the list, so its neighbours have to agree.
    bool IsListed(std::uint32_t number, const BlockHead& head) {
        const auto linksBack = [&](std::uint32_t neighbour, std::uint32_t BlockHead::*link) {
            // Trim asks about the last counted block, so a true neighbour has a lower number.
            if (neighbour == 0 || neighbour >= number) return false;
            const BlockHead other = ReadBlock(neighbour).head;
            return other.used == 0 && other.*link == number;
        };
        return head.used == 0 && (number == counts_.firstFree || linksBack(head.previous, &BlockHead::next)) &&
               (head.next == 0 || (head.next != counts_.firstFree && linksBack(head.next, &BlockHead::previous)));
    }

    DbFile& file_;
    BlockCounts counts_;
    DbFileLock headerLock_, blockLock_;
};

}  // namespace

CDbAuxFile CDbAuxFile::Create(DbStorage& storage, const std::string& tablePath) {
    CDbAuxFile aux;
    DbFailAs(kDbAuxCreateFailed, [&] {
        aux.file_ = DbFile(storage, ReplaceExtension(tablePath, kExtension), FileAccess::ReadWrite,
                           FileShare::Exclusive, FileCreation::CreateEmpty);
        // The header fills a whole block, zeros after its 32 bytes, so that block 1 starts at 512.
        Bytes block(kBlockSize);
        StoreAs(block.data(), DbAuxHeader{kMagic, kDbVersion, CurrentDateTime()});
        aux.file_.Write(0, block);
    });
    aux.file_.MakePrivate();
    return aux;
}

CDbAuxFile CDbAuxFile::Open(DbStorage& storage, const std::string& tablePath, std::uint32_t tableVersion) {
    CDbAuxFile aux;
    DbFailAs(kDbAuxOpenFailed, [&] {
        aux.file_ =
            DbFile(storage, ReplaceExtension(tablePath, kExtension), FileAccess::ReadWrite, FileShare::DenyNone);
    });
    {
        // Keeps writers out while the counts are compared with the file's length. The lock points
        // to aux.file_, so its scope ends before aux is returned.
        const DbFileLock lock(aux.file_, kWholeFile);
        const auto header = aux.file_.ReadAs<DbAuxHeader>(0, kDbAuxOpenFailed);
        DbRequire(header.magic == kMagic && header.counts.IsValid(), kDbAuxOpenFailed);
        DbRequire(header.version == tableVersion, kDbAuxVersion);
        DbRequire(aux.file_.Length() / kBlockSize >= header.counts.blocks, kDbAuxTooShort);
    }
    return aux;
}

void CDbAuxFile::Read(std::uint32_t first, Bytes& out) {
    // A failure partway through the chain leaves the blocks read so far in out.
    out.clear();
    if (first == 0) return;
    Operation(file_).Walk(first, [&](std::uint32_t, const DbAuxBlock& block) {
        AppendBytes(out, {block.data, block.head.used});
    });
}

std::uint32_t CDbAuxFile::Write(ByteView value, std::uint32_t oldFirst) {
    Operation operation(file_);
    // The whole old chain is checked before Store changes anything. An empty value turns all of it
    // into surplus and answers 0, which is how Free works.
    return operation.Store(operation.ChainFrom(oldFirst), 0, value);
}

std::uint32_t CDbAuxFile::Append(ByteView more, std::uint32_t first) {
    if (first == 0) return Write(more, 0);
    if (more.empty()) return first;
    Operation operation(file_);
    const Chain chain = operation.ChainFrom(first);
    const DbAuxBlock last = operation.ReadBlock(chain.back());
    Bytes tail(last.data, last.data + last.head.used);
    AppendBytes(tail, more);
    // Only the last block is rewritten. If it holds 300 bytes and 400 are added, the tail of 700
    // fills it to 500 and puts 200 in a new block; the first block stays the same.
    return operation.Store(chain, chain.size() - 1, tail);
}

void CDbAuxFile::FreeAll() {
    const DbFileLock lock(file_, kHeaderLock);
    // Default counts say one block and no free ones, so every block number that a record still
    // holds becomes invalid.
    file_.Write(kCountsOffset, BytesOf(BlockCounts{}));
    file_.SetLength(kBlockSize);
}

}  // namespace corl
