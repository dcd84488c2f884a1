#include "SimHarness.h"

#include "core/sim/DemoKind.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tunerhub::simtest {
namespace {

// Each name both programs and the completion offer plugs in the device it describes: the poll
// answer tells the controllers and the box apart, the settings reply's length the command sets.
TEST(DemoKind, EachListedNamePlugsInTheDeviceItNames) {
    struct Case {
        const char* name;
        Bytes pollAnswer;
        std::size_t settingsLength; // 0: not asked
    };
    const Case cases[] = {
        {"current", {0x2A}, 0}, {"v1-10", {0x26}, 12}, {"v1-10-15", {0x26}, 15},
        {"v1-11", {0x2B}, 18},  {"lcd", {0x27}, 0},    {"none", {}, 0},
    };
    std::set<std::string> listed;
    for (const DemoKindName& kind : demoKinds()) {
        listed.insert(std::string(kind.name));
        EXPECT_FALSE(kind.description.empty()) << kind.name;
        EXPECT_EQ(demoKindFromName(kind.name), kind.kind) << kind.name;
    }
    EXPECT_EQ(listed.size(), std::size(cases)) << "a kind listed twice, or one more or less than here";
    for (const Case& c : cases) {
        ASSERT_TRUE(listed.count(c.name)) << c.name;
        SimHarness h;
        attachDemoKind(h.adaptor(), *demoKindFromName(c.name));
        h.openAdaptor();
        EXPECT_EQ(h.ask({0xD4}), c.pollAnswer) << c.name;
        if (c.settingsLength != 0) {
            EXPECT_EQ(h.ask({0xD8}).size(), c.settingsLength) << c.name;
        }
    }
    for (const char* unknown : {"", "v1", "V1-11", "current "})
        EXPECT_FALSE(demoKindFromName(unknown)) << unknown;
}

} // namespace
} // namespace tunerhub::simtest
