/*
 * Formats the adaptor's and the controller's version bytes as display text, giving nothing for a
 * message of the wrong size.
 */
#include "core/wire/VersionText.h"

#include "core/wire/Commands.h"

#include <cstdio>

namespace tunerhub {

std::optional<std::string> adaptorVersionText(std::span<const std::uint8_t> message) {
    if (message.size() < kAdaptorVersionSize)
        return std::nullopt;
    char text[64];
    // Bytes 2 and 4 are skipped; bytes 1, 3, 5, 6 and 7 of 2, 1, 9, 12 and 4 give "V2.01_ 9124",
    // %2d padding 9 with a space.
    std::snprintf(text, sizeof text, "V%d.%02d_%2d%02d%d", message[1], message[3], message[5], message[6],
                  message[7]);
    return std::string(text);
}

std::optional<std::string> controllerVersionText(std::span<const std::uint8_t> reply) {
    if (reply.size() != kControllerVersionSize)
        return std::nullopt;
    const int major = reply[2] == Answer::VersionMajorOne ? 1 : reply[2];
    char text[64];
    // Bytes 2..6 of 0xDD, 3, 21, 6 and 15 give "V1.03_210615".
    std::snprintf(text, sizeof text, "V%d.%02d_%02d%02d%02d", major, reply[3], reply[4], reply[5], reply[6]);
    return std::string(text);
}

} // namespace tunerhub
