#include "core/engine/ProgressText.h"

#include <cstdio>

namespace tunerhub {

int percentOf(std::uint64_t position, std::uint64_t maximum) {
    return maximum == 0 ? 0 : static_cast<int>(position * 100 / maximum);
}

std::string transferringText(int percent) {
    char text[48];
    std::snprintf(text, sizeof text, "Transferring.. %d%% done.", percent);
    return text;
}

std::string dataTransferringText(int percent) {
    char text[48];
    std::snprintf(text, sizeof text, "Data Transferring.. %d%% done.", percent);
    return text;
}

} // namespace tunerhub
