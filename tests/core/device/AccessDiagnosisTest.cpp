/*
 * Tests for AccessDiagnosis, which sorts a failed HID open, an error number plus text, into an
 * OpenRefusal kind and turns it into a message for the user. That message names the device node
 * and, for a permission problem, the installed rule path or an install command. classify lets a
 * nonzero error number decide and reads the text only when the number is zero. message builds the
 * wording from that kind. An AccessDiagnosis object remembers what it has reported, so openRefused
 * says a refusal is news only once per node and kind until clear().
 */
#include "core/device/AccessDiagnosis.h"
#include "support/MessageText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace tunerhub {
namespace {

// The cases cover each error-number family and then the text fallback with a zero number;
// upper-case text still matches, and a zero number with empty text is the only Unexplained case.
TEST(AccessDiagnosis, TheErrorNumberDecidesAndTheWordsOnlyWithoutOne) {
    struct Case {
        HidOpenError error;
        OpenRefusal refusal;
    };
    const Case cases[] = {
        {{EACCES, "Failed to open a device with path '/dev/hidraw3': Permission denied"},
         OpenRefusal::AccessDenied},
        {{EPERM, ""}, OpenRefusal::AccessDenied},
        // Translated texts do not matter when the number is there.
        {{EACCES, "Keine Berechtigung"}, OpenRefusal::AccessDenied},
        {{EBUSY, "Device or resource busy"}, OpenRefusal::Busy},
        {{ENOENT, "No such file or directory"}, OpenRefusal::Gone},
        {{ENODEV, ""}, OpenRefusal::Gone},
        {{ENXIO, ""}, OpenRefusal::Gone},
        {{EIO, "Input/output error"}, OpenRefusal::Other},
        {{0, "Failed to open a device with path '/dev/hidraw3': Permission denied"},
         OpenRefusal::AccessDenied},
        {{0, "OPERATION NOT PERMITTED"}, OpenRefusal::AccessDenied},
        {{0, "Device or resource busy"}, OpenRefusal::Busy},
        {{0, "No such device"}, OpenRefusal::Gone},
        {{0, "something odd"}, OpenRefusal::Other},
        {{0, ""}, OpenRefusal::Unexplained},
    };
    for (const Case& c : cases) {
        // The cases carry no name, so the trace labels a failure with its number and text.
        SCOPED_TRACE(std::to_string(c.error.errorNumber) + " " + c.error.text);
        EXPECT_EQ(AccessDiagnosis::classify(c.error), c.refusal);
    }
}

TEST(AccessDiagnosis, APermissionProblemNamesTheNodeAndTheExactFix) {
    const HidOpenError denied{EACCES, "Permission denied"};
    // When the Fix's first field, the rule path, is set, the command in the second field is left
    // out, as the "ignored" value shows.
    const std::string withRule = english(AccessDiagnosis::message(
        "/dev/hidraw3", denied, {"/usr/local/lib/udev/rules.d/70-tunerhub.rules", "ignored"}));
    EXPECT_EQ(withRule,
              "The USB adaptor is plugged in at /dev/hidraw3, but it is not accessible to this user "
              "(permission denied).\n\n"
              "Its access rule is installed at /usr/local/lib/udev/rules.d/70-tunerhub.rules. Unplug "
              "the adaptor and plug it in again so that the rule applies to it.\n\n"
              "Tuner Hub keeps trying and connects as soon as it can.");

    // With no rule path, the command is shown indented on its own line before the replug advice.
    const std::string withCommand =
        english(AccessDiagnosis::message("/dev/hidraw5", denied, {"", "/home/me/tunerhub/run.sh --install"}));
    EXPECT_NE(withCommand.find("plugged in at /dev/hidraw5, but it is not accessible to this user"),
              std::string::npos);
    EXPECT_NE(withCommand.find("run this command once:\n    /home/me/tunerhub/run.sh --install\nthen unplug"),
              std::string::npos);

    // Without either the user still learns what the rule must do.
    const std::string bare = english(AccessDiagnosis::message("/dev/hidraw5", denied, {}));
    // An empty Fix still yields a message that spells out what the rule must contain.
    EXPECT_NE(bare.find("TAG+=\"uaccess\""), std::string::npos);
    EXPECT_NE(bare.find("10c4"), std::string::npos);
}

TEST(AccessDiagnosis, OtherRefusalsGetTheirOwnPlainMessage) {
    const AccessDiagnosis::Fix fix{"/usr/lib/udev/rules.d/70-tunerhub.rules", ""};
    struct Case {
        HidOpenError error;
        std::string expected;
    };
    // A zero number with empty text is Unexplained, and its message is the empty string.
    const Case cases[] = {
        {{EBUSY, ""},
         "The USB adaptor at /dev/hidraw3 is busy: another program is using it. Close that program. Tuner "
         "Hub "
         "keeps trying and connects as soon as it can."},
        {{ENOENT, ""},
         "The USB adaptor at /dev/hidraw3 went away while it was being opened. Check its cable and plug it "
         "in "
         "again."},
        {{EIO, "Input/output error"},
         "The USB adaptor at /dev/hidraw3 could not be opened: Input/output error. Tuner Hub keeps trying "
         "and "
         "connects as soon as it can."},
        {{EIO, ""},
         "The USB adaptor at /dev/hidraw3 could not be opened: system error " + std::to_string(EIO) +
             ". Tuner Hub keeps trying and connects as soon as it can."},
        {{0, ""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const std::string text = english(AccessDiagnosis::message("/dev/hidraw3", c.error, fix));
        EXPECT_EQ(text, c.expected);
        // Although a Fix is passed, no non-permission message speaks of access or mentions the
        // rule file.
        EXPECT_EQ(text.find("not accessible"), std::string::npos);
        EXPECT_EQ(text.find("70-tunerhub.rules"), std::string::npos);
    }
}

TEST(AccessDiagnosis, EachRefusalIsNewsOncePerNodeAndKindUntilCleared) {
    AccessDiagnosis diagnosis;
    const HidOpenError denied{EACCES, ""};
    EXPECT_TRUE(diagnosis.openRefused("/dev/hidraw3", denied));
    EXPECT_FALSE(diagnosis.openRefused("/dev/hidraw3", denied));
    // A different reason, or the adaptor on another node, is news.
    EXPECT_TRUE(diagnosis.openRefused("/dev/hidraw3", {EBUSY, ""}));
    EXPECT_TRUE(diagnosis.openRefused("/dev/hidraw4", {EBUSY, ""}));
    EXPECT_FALSE(diagnosis.openRefused("/dev/hidraw4", {EBUSY, ""}));
    // Nothing to say leaves the last report standing.
    EXPECT_FALSE(diagnosis.openRefused("/dev/hidraw4", {}));
    EXPECT_FALSE(diagnosis.openRefused("/dev/hidraw4", {EBUSY, ""}));
    // clear() forgets the remembered report, so the same refusal counts as news again.
    diagnosis.clear();
    EXPECT_TRUE(diagnosis.openRefused("/dev/hidraw4", {EBUSY, ""}));
}

} // namespace
} // namespace tunerhub
