// The V1 controller's settings reply, then the frame built from what was taken. The first byte
// picks the subtype.
#include "core/wire/V1Frame.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tunerhub;
    if (size == 0)
        return 0;
    V1Settings v1;
    v1.v1Subtype = (data[0] & 1) ? kV1SubtypeWithBec : 10;
    parseV1Settings(std::span<const std::uint8_t>(data + 1, size - 1), v1);
    const std::vector<std::uint8_t> frame = buildV1Frame(v1);
    const std::size_t expected = v1.v1Subtype == kV1SubtypeWithBec ? kV1FrameSizeWithBec : kV1FrameSize;
    if (frame.size() != expected)
        std::abort();
    return 0;
}
