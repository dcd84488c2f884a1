// The three firmware image readers. The first byte picks the kind: ".xut" and ".hgm" files are
// keyed binary images, ".xup" files hexadecimal text. An accepted image must be one the update
// protocols can carry to its end.
#include "core/files/FirmwareImage.h"

#include <cstdlib>
#include <numeric>
#include <string_view>

namespace {

using namespace tunerhub;

void checkBlockImage(std::span<const std::uint8_t> file) {
    const FirmwareLoadResult result = decodeBlockImage(file);
    if (!result.ok())
        return;
    if (result.image.size() != file.size() || result.image.size() <= kImageBlockSize ||
        result.image.size() > kImageBufferSize)
        std::abort();
    for (std::size_t i = 0; i < file.size(); ++i)
        if (result.image[i] != static_cast<std::uint8_t>(file[i] ^ kImageKey))
            std::abort();
}

void checkRecordImage(std::string_view text) {
    // The lenient pair reader takes any text.
    const std::vector<std::uint8_t> pairs = readHexPairs(text);
    if (pairs.size() != text.size() / 2)
        std::abort();
    if (const auto sizes = recordSizes(pairs)) {
        if (std::accumulate(sizes->begin(), sizes->end(), std::size_t{0}) != pairs.size())
            std::abort();
    }

    const FirmwareLoadResult result = decodeRecordImage(text);
    if (!result.ok())
        return;
    if (result.image.size() > kImageBufferSize)
        std::abort();
    const auto sizes = recordSizes(result.image);
    if (!sizes || std::accumulate(sizes->begin(), sizes->end(), std::size_t{0}) != result.image.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::span<const std::uint8_t> file(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0: // ".xut"
    case 1: // ".hgm": the same reader
        checkBlockImage(file);
        break;
    default:
        checkRecordImage(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
        break;
    }
    return 0;
}
