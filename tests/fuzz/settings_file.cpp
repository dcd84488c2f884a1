// The .DATA reader: any file is either refused or read into contents that write back to the same
// bytes, apart from the format bytes and the reserved last byte, which the reader does not check
// (and so the checksum, which covers them).
#include "core/files/SettingsFile.h"

#include <cstdlib>

namespace {

bool carried(std::size_t imageOffset) {
    return (imageOffset < 6 || imageOffset >= 16) && imageOffset != tunerhub::kSettingsImageSize - 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tunerhub;
    const std::span<const std::uint8_t> file(data, size);
    const SettingsFileResult result = parseSettingsFile(file);
    if (!result.ok())
        return 0;
    const SettingsFileContents& c = *result.contents;
    const std::vector<std::uint8_t> rebuilt = buildSettingsFile(c.settings, c.boost, c.brake, c.throttle);
    if (rebuilt.size() != file.size())
        std::abort();
    for (std::size_t i = 0; i < file.size(); ++i)
        if (carried(kSettingsImageSize - 1 - i) && rebuilt[i] != file[i])
            std::abort();
    const SettingsFileResult again = parseSettingsFile(rebuilt);
    if (!again.ok() || !(*again.contents == c))
        std::abort();
    return 0;
}
