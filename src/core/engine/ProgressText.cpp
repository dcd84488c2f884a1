/*
 * Computes whole progress percentages and the two progress captions that show them.
 */
#include "core/engine/ProgressText.h"

namespace tunerhub {

int percentOf(std::uint64_t position, std::uint64_t maximum) {
    // Multiplying before dividing keeps small ratios: 21 of 50 gives 2100 / 50 = 42. A zero
    // maximum gives 0 instead of a division by zero.
    return maximum == 0 ? 0 : static_cast<int>(position * 100 / maximum);
}

Message transferringText(int percent) {
    return TUNERHUB_MESSAGE("Messages", "Transferring.. %1% done.").arg(percent);
}

Message dataTransferringText(int percent) {
    return TUNERHUB_MESSAGE("Messages", "Data Transferring.. %1% done.").arg(percent);
}

} // namespace tunerhub
