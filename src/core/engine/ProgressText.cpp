#include "core/engine/ProgressText.h"

#include "core/state/Translatable.h"

namespace tunerhub {

int percentOf(std::uint64_t position, std::uint64_t maximum) {
    return maximum == 0 ? 0 : static_cast<int>(position * 100 / maximum);
}

std::string transferringText(int percent) {
    return fillIn(TUNERHUB_TEXT("Messages", "Transferring.. %1% done."), {std::to_string(percent)});
}

std::string dataTransferringText(int percent) {
    return fillIn(TUNERHUB_TEXT("Messages", "Data Transferring.. %1% done."), {std::to_string(percent)});
}

} // namespace tunerhub
