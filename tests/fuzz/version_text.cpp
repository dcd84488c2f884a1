// The adaptor's and the controller's version texts.
#include "core/wire/VersionText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tunerhub;
    const std::span<const std::uint8_t> message(data, size);
    const auto adaptor = adaptorVersionText(message);
    if (adaptor.has_value() != (size >= kAdaptorVersionSize) || (adaptor && adaptor->empty()))
        std::abort();
    const auto controller = controllerVersionText(message);
    if (controller.has_value() != (size == kControllerVersionSize) || (controller && controller->empty()))
        std::abort();
    // The Firmware page's boxes hold at most 30 characters; every byte value must fit.
    if ((adaptor && adaptor->size() > 30) || (controller && controller->size() > 30))
        std::abort();
    return 0;
}
