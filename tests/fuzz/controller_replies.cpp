// The settings block and the poll answer: any reply is either taken whole or changes nothing.
#include "core/model/SettingsModel.h"
#include "core/wire/PollAnswer.h"
#include "core/wire/SettingsFrame.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tunerhub;
    const std::span<const std::uint8_t> reply(data, size);

    const PollAnswer answer = classifyPollAnswer(reply);
    if (size == 0 && answer != PollAnswer::NoAnswer)
        std::abort();

    EscSettings settings = factoryDefaults();
    const EscSettings before = settings;
    const bool taken = parseSettingsBlock(reply, settings);
    if (taken != (size >= kSettingsBlockSize))
        std::abort();
    if (!taken && !(settings == before))
        std::abort();
    // Whatever was taken goes back out as a frame without trouble.
    const auto frame = buildSettingsFrame(settings);
    if (frame[kSettingsFrameSize - 2] != kSettingsFrameEndTag)
        std::abort();
    return 0;
}
