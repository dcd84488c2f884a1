#pragma once

#include "core/state/Message.h"

#include <cstdint>
#include <string>

namespace tunerhub {

// Whole percent of `position` in `maximum`, rounded down; 0 while no maximum is known.
int percentOf(std::uint64_t position, std::uint64_t maximum);

// The progress window's caption while bytes go out, e.g. "Transferring.. 42% done."
Message transferringText(int percent);
// The LCD box update's caption, e.g. "Data Transferring.. 42% done."
Message dataTransferringText(int percent);

} // namespace tunerhub
