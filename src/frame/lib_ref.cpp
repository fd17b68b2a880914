/*
 * Splits a reference at its CRs and tells by the identifier, whatever its case, whether it names
 * the core library.
 */
#include "frame/lib_ref.h"

#include "frame/conversions.h"
#include "frame/gbk.h"

namespace corl {

std::optional<LibRef> ParseLibRef(std::string_view reference) {
    std::string_view fields[4];
    for (std::string_view& field : fields) {
        // Each of the four fields must be closed by a CR; the name after them need not be.
        if (FindCharGbk(reference, '\r') == kNotFound) return std::nullopt;
        field = SplitFirst(reference, '\r');
    }
    // Major 5, minor 3 and the name Abc give the display name Abc5.3版.
    const LibVersion version{ParseInt(fields[2]), ParseInt(fields[3])};
    return LibRef{StripExtension(StripDirectory(fields[0])), std::string(fields[1]), version,
                  std::string(SplitFirst(reference, '\r')) + Format("%d.%d版", version.major, version.minor)};
}

bool IsCoreLibRefText(std::string_view reference) {
    const std::optional<LibRef> parsed = ParseLibRef(reference);
    return parsed && EqualsNoCase(parsed->identifier, kCoreIdentifier);
}

}  // namespace corl
