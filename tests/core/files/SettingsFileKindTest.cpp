/*
 * Checks how settingsFileKindOf sorts a path by its last extension in any case, and how
 * readAnySettingsFile reads and refuses files of either kind. The fixture makes one set-up, with
 * drag brake 0 and a throttle point at x 30. It turns that set-up into .DATA bytes with
 * buildSettingsFile and into JSON text with settingsToJson, and writes both into a TempFolder that
 * each test gets new. The result carries contents for a current-generation set-up, v1 for a
 * first-generation one, or an error message. Every refusal must name the file's path exactly once.
 */
#include "core/files/SettingsFileKind.h"

#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"
#include "core/model/SettingsModel.h"
#include "core/model/V1OptionTable.h"
#include "support/CurveFixtures.h"
#include "support/MessageText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tunerhub {
namespace {

namespace fs = std::filesystem;

// Only the final extension decides the kind: "car.json.DATA" is Data while "car.DATA.txt" is
// Other. A dot in a folder name, as in "a.b/" or "data.json/", is not an extension.
TEST(SettingsFileKind, TellsTheKindByTheNameInAnyCase) {
    struct Case {
        const char* name;
        SettingsFileKind kind;
    };
    const Case cases[] = {
        {"car.DATA", SettingsFileKind::Data},      {"car.data", SettingsFileKind::Data},
        {"car.Data", SettingsFileKind::Data},      {"car.json", SettingsFileKind::Json},
        {"CAR.JSON", SettingsFileKind::Json},      {"a.b/car.Json", SettingsFileKind::Json},
        {"notes.txt", SettingsFileKind::Other},    {"car", SettingsFileKind::Other},
        {"car.DATA.txt", SettingsFileKind::Other}, {"data.json/car", SettingsFileKind::Other},
        {"car.json.DATA", SettingsFileKind::Data},
    };
    // The name is streamed into each expectation so that a failure shows which case broke.
    for (const Case& c : cases)
        EXPECT_EQ(settingsFileKindOf(c.name), c.kind) << c.name;
}

// The search resumes one character past each hit rather than past the whole part, so overlapping
// hits count too: "aaa" holds "aa" twice. The refusal test uses this to demand that the path
// appears exactly once.
int timesIn(const std::string& text, const std::string& part) {
    int times = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++times;
    return times;
}

class AnySettingsFileTest : public ::testing::Test {
protected:
    // The drag brake of 0 and the throttle point at x 30 are the values the read test looks for
    // after a round trip through either format.
    SettingsFileContents setUp() const {
        SettingsFileContents contents;
        contents.settings = factoryDefaults();
        contents.settings.dragBrake = 0;
        contents.throttle = shapedCurve({{0, 0}, {30, 50}, {100, 100}});
        contents.brake = shapedCurve({{0, 0}, {100, 100}});
        contents.boost = shapedCurve({{0, 0}, {100, 100}});
        return contents;
    }
    // buildSettingsFile takes the curves in the order boost, brake, throttle, which is not the
    // order the contents struct lists them in.
    std::vector<std::uint8_t> dataFile() const {
        const SettingsFileContents c = setUp();
        return buildSettingsFile(c.settings, c.boost, c.brake, c.throttle);
    }

    TempFolder folder;
};

TEST_F(AnySettingsFileTest, ReadsEitherKindOfEitherGenerationByNameAndContent) {
    const std::vector<std::uint8_t> data = dataFile();
    const std::string json = settingsToJson(setUp());
    V1Settings v1 = v1Defaults();
    v1.v1Subtype = 11;
    v1.v1BecVoltage = 1;
    const std::string v1Json = v1SettingsToJson(v1);

    // "car.bak" is sorted as Other, yet its .DATA bytes are still read as a binary settings file,
    // so a name that is not .json does not stop a read by content.
    for (const char* name : {"car.DATA", "car.data", "car.bak"}) {
        const AnySettingsFile read = readAnySettingsFile(folder.write(name, data));
        ASSERT_TRUE(read.contents) << name << ": " << read.error;
        EXPECT_FALSE(read.v1);
        EXPECT_EQ(read.contents->settings.dragBrake, 0u) << name;
        EXPECT_EQ(read.contents->throttle.pointX[1], 30) << name;
    }
    for (const char* name : {"car.json", "CAR.JSON"}) {
        const AnySettingsFile read = readAnySettingsFile(folder.write(name, json));
        ASSERT_TRUE(read.contents) << name << ": " << read.error;
        EXPECT_EQ(read.contents->settings.dragBrake, 0u) << name;
    }
    // A first-generation text fills v1 and leaves contents empty, so a caller must check both
    // members, not just one.
    const AnySettingsFile first = readAnySettingsFile(folder.write("V1.JSON", v1Json));
    ASSERT_TRUE(first.v1) << first.error;
    EXPECT_FALSE(first.contents);
    EXPECT_EQ(first.v1->v1BecVoltage, 1u);
}

// Every refusal names the file once and says why; none is empty and none says "Import", which
// is the window's word for one of its commands.
TEST_F(AnySettingsFileTest, ARefusalNamesTheFileOnceWithItsReason) {
    // A file cut to 512 bytes must fail on its size, and one bit flipped at file offset 300 must
    // fail on the checksum.
    std::vector<std::uint8_t> truncated = dataFile();
    truncated.resize(512);
    std::vector<std::uint8_t> damaged = dataFile();
    damaged[300] ^= 0x01;
    struct Case {
        const char* name;
        std::string content; // none: the file is not there
        const char* reason;
    };
    // An empty content means the file is never written, giving the missing-file case. JSON text
    // under a .DATA name is judged as binary, so the refusal is about its length.
    const Case cases[] = {
        {"missing.DATA", "", "No such file"},
        {"truncated.DATA", std::string(truncated.begin(), truncated.end()), "512 bytes long"},
        {"damaged.DATA", std::string(damaged.begin(), damaged.end()), "checksum"},
        {"text.DATA", "{\"format\": 1}", "bytes long"},
        {"broken.json", "{\"format\": 1,", "line 1"},
        {"other.json", "{\"format\": 1, \"settings\": {}}", "settings"},
        {"v1-damaged.json", "{\"format\": 1, \"controller\": \"v1\", \"subtype\": 12}", "subtype"},
    };
    for (const Case& c : cases) {
        const fs::path path = c.content.empty() ? folder.path() / c.name : folder.write(c.name, c.content);
        const AnySettingsFile read = readAnySettingsFile(path);
        EXPECT_FALSE(read.ok()) << c.name;
        // The whole path, not just the file name, must appear in the message exactly once.
        EXPECT_EQ(timesIn(english(read.error), path.string()), 1) << read.error;
        EXPECT_NE(english(read.error).find(c.reason), std::string::npos) << read.error;
        EXPECT_EQ(english(read.error).find("Import"), std::string::npos) << read.error;
    }
}

} // namespace
} // namespace tunerhub
