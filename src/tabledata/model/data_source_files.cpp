// The saved forms of table data, in files.
#include "platform/file.h"
#include "platform/scope.h"
#include "tabledata/model/data_source.h"

namespace corl {
namespace {

bool WriteForm(const std::string& path, const Bytes& form) {
    // An empty form stands for a failed save. It is refused before the file is opened, because
    // opening with CreateEmpty would already discard the old content.
    if (path.empty() || form.empty()) return false;
    return Guarded(false, [&] {
        OpenDiskFile(path, FileAccess::Write, FileShare::DenyWrite, FileCreation::CreateEmpty)->Write(0, form);
        return true;
    });
}

// A file that cannot be loaded becomes empty input, which then fails the check of the leading
// magic, so the load functions need no separate path for file errors.
Bytes ReadForm(const std::string& path) { return LoadFile(path, FileShare::DenyWrite).value_or(Bytes()); }

}  // namespace

bool CDataSource::SaveTableToFile(const std::string& path) const { return WriteForm(path, SaveTableToBytes()); }

bool CDataSource::SaveRangeToFile(const std::string& path, CellRange range) const {
    return WriteForm(path, SaveRangeToBytes(range));
}

bool CDataSource::LoadTableFromFile(const std::string& path) { return LoadTableFromBytes(ReadForm(path)); }

std::optional<LoadedRange> CDataSource::LoadRangeFromFile(const std::string& path, int row, int col, bool mayGrow) {
    return LoadRangeFromBytes(ReadForm(path), row, col, mayGrow);
}

}  // namespace corl
