// The readable copies of a set-up, which travel between team-mates and so are untrusted: any text
// is refused by both readers, or accepted by exactly one of them (a current controller's copy or a
// first-generation one's), and an accepted copy, written again and read back, gives the same
// set-up and the same text.
#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"

#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tunerhub;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const SettingsJsonResult current = settingsFromJson(text);
    if (!current.ok() && current.error.empty())
        std::abort(); // a refusal always says where and why
    if (current.ok()) {
        const std::string written = settingsToJson(*current.contents);
        const SettingsJsonResult again = settingsFromJson(written);
        if (!again.ok() || !(*again.contents == *current.contents))
            std::abort();
        if (settingsToJson(*again.contents) != written)
            std::abort();
    }

    const V1SettingsJsonResult v1 = v1SettingsFromJson(text);
    if (!v1.ok() && v1.error.empty())
        std::abort();
    if (v1.ok()) {
        const std::string written = v1SettingsToJson(*v1.settings);
        const V1SettingsJsonResult again = v1SettingsFromJson(written);
        if (!again.ok() || v1SettingsToJson(*again.settings) != written)
            std::abort();
        // The fields a subtype has are the set-up; a subtype-10 controller has no BEC setting.
        V1Settings a = *v1.settings;
        V1Settings b = *again.settings;
        if (a.v1Subtype != 11)
            a.v1BecVoltage = b.v1BecVoltage;
        if (!(a == b))
            std::abort();
    }

    if (current.ok() && v1.ok())
        std::abort(); // one text, one kind of controller
    return 0;
}
