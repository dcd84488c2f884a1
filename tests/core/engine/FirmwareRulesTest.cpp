/*
 * Checks the pure rules that turn a connection state into a firmware kind, decide on a backup
 * before an update, block an update meant for another device, and judge a firmware file by its
 * name and content. The answered helper builds the state these rules read. One flag gives either
 * kind of device: box mode clears escState and settingsRead, so no controller is marked as
 * answering and nothing is marked read. Table-driven cases go through firmwareKindFor,
 * firmwareContentOf and firmwareKindNamed. The file test writes each sample into a temporary
 * folder and expects loadCheckedFirmware to give either the decoded image or an error whose
 * English text names the file, what it is and what the device takes.
 */
#include "core/engine/FirmwareRules.h"
#include "support/FirmwareKindCases.h"
#include "support/MessageText.h"
#include "support/TempFolder.h"

#include "core/engine/FirmwareFileName.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

// A connection as the engine leaves it once a device answered.
ConnectionState answered(DeviceKind kind, std::uint32_t replyLength, bool lcdBox = false) {
    ConnectionState connection;
    connection.linkType = LinkType::HidAdaptor;
    connection.adaptorState = true;
    connection.escState = !lcdBox;
    connection.deviceKind = kind;
    connection.replyLength = replyLength;
    connection.lcdBoxMode = lcdBox;
    connection.settingsRead = !lcdBox;
    return connection;
}

// In these rows a box gives Xut and a current controller gives Xup whatever replyLength holds. A
// V1 controller gives Hgm for 12- and 15-byte replies, and Xup for the 14- and 18-byte ones.
TEST(FirmwareRules, EachDeviceAndReplyLengthTakesItsImageKind) {
    struct Case {
        const char* what;
        ConnectionState connection;
        FirmwareKind kind;
    };
    const std::vector<Case> cases{
        {"LCD box", answered(DeviceKind::Current, 0, true), FirmwareKind::Xut},
        {"current controller", answered(DeviceKind::Current, 0), FirmwareKind::Xup},
        // A reply length left from a first-generation controller swapped out does not count.
        {"current controller after a V1 one", answered(DeviceKind::Current, 15), FirmwareKind::Xup},
        {"V1, 12-byte reply", answered(DeviceKind::V1, 12), FirmwareKind::Hgm},
        {"V1, 15-byte reply", answered(DeviceKind::V1, 15), FirmwareKind::Hgm},
        {"V1, 14-byte reply", answered(DeviceKind::V1, 14), FirmwareKind::Xup},
        {"V1, 18-byte reply", answered(DeviceKind::V1, 18), FirmwareKind::Xup},
    };
    // All rows share one test, so the name streamed after each check tells which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(firmwareKindFor(c.connection), c.kind) << c.what;
}

// Each false case takes exactly one condition away from the true one: settings not read, escState
// off, a V1 device, or box mode.
TEST(FirmwareRules, OnlyAReadCurrentControllerIsBackedUpBeforeItsUpdate) {
    ConnectionState unread = answered(DeviceKind::Current, 0);
    unread.settingsRead = false;
    ConnectionState gone = answered(DeviceKind::Current, 0);
    gone.escState = false;
    EXPECT_TRUE(backupBeforeUpdate(answered(DeviceKind::Current, 0)));
    EXPECT_FALSE(backupBeforeUpdate(unread));
    EXPECT_FALSE(backupBeforeUpdate(gone));
    EXPECT_FALSE(backupBeforeUpdate(answered(DeviceKind::V1, 12)));
    EXPECT_FALSE(backupBeforeUpdate(answered(DeviceKind::Current, 0, true)));
}

// updateBlocker gives nothing when the operation may run and a message when it is blocked. A box
// allows only UpdateLcdBox and an answering controller only UpdateController.
TEST(FirmwareRules, AnUpdateNeedsTheDeviceItIsFor) {
    const ConnectionState box = answered(DeviceKind::Current, 0, true);
    const ConnectionState controller = answered(DeviceKind::Current, 0);
    ConnectionState adaptorOnly = controller;
    adaptorOnly.escState = false;
    EXPECT_FALSE(updateBlocker(box, Operation::UpdateLcdBox));
    EXPECT_TRUE(updateBlocker(box, Operation::UpdateController));
    EXPECT_FALSE(updateBlocker(controller, Operation::UpdateController));
    EXPECT_TRUE(updateBlocker(controller, Operation::UpdateLcdBox));
    // ASSERT rather than EXPECT, because the next line dereferences the result, which must not be
    // empty there.
    ASSERT_TRUE(updateBlocker(adaptorOnly, Operation::UpdateController));
    EXPECT_NE(english(*updateBlocker(adaptorOnly, Operation::UpdateController)).find("No controller answers"),
              std::string::npos);
}

TEST(FirmwareRules, AFileIsTakenOnlyWhenItsNameAndItsContentFitTheKindTheDeviceTakes) {
    const TempFolder folder;
    for (const test::FirmwareKindCase& c : test::firmwareKindCases()) {
        SCOPED_TRACE(test::firmwareCaseName(c));
        // Each sample is written as fw plus the case's extension, so both the name rule and the
        // content rule are applied to the same file.
        const auto path = folder.write(std::string("fw") + c.extension, test::firmwareSampleFile(c.content));
        const CheckedFirmware checked = loadCheckedFirmware(c.device, path);
        // A null fileIs marks a file the device accepts. The image must then carry the device's
        // kind and hold the sample's decoded bytes, not the file's raw bytes.
        if (c.fileIs == nullptr) {
            ASSERT_TRUE(checked.image) << checked.error;
            EXPECT_EQ(checked.image->kind, c.device);
            EXPECT_EQ(checked.image->bytes, test::firmwareSampleImage(c.content));
            continue;
        }
        EXPECT_FALSE(checked.image);
        // The file, what it is and what the device takes, in the message the user sees.
        const std::string message = english(firmwareRefusedText(checked.error));
        EXPECT_NE(message.find("not sent"), std::string::npos) << message;
        EXPECT_NE(message.find(path.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.fileIs), std::string::npos) << message;
        EXPECT_NE(message.find(std::string("takes ") + test::firmwareKindWords(c.device)), std::string::npos)
            << message;
    }
}

// In the table, spaces, tabs and line ends between hex digits of either case still count as
// HexText. A non-hex letter, an empty input or only a line end give Text. A NUL, a byte of 0x80 or
// above, or 0x7F give Binary.
TEST(FirmwareRules, ContentIsTextOfHexadecimalDigitsOtherTextOrBytes) {
    struct Case {
        std::string bytes;
        FirmwareContent content;
    };
    const std::vector<Case> cases{
        {"000A0102", FirmwareContent::HexText},
        {"000a0102\r\n", FirmwareContent::HexText},
        {"00 0A\t01\n02", FirmwareContent::HexText},
        {"0040ZZ", FirmwareContent::Text},
        {"", FirmwareContent::Text},
        {"\r\n", FirmwareContent::Text},
        {std::string("00\0"
                     "0A",
                     5),
         FirmwareContent::Binary},
        {"00\x80", FirmwareContent::Binary},
        {"\x7F", FirmwareContent::Binary},
    };
    for (const Case& c : cases) {
        // The string's chars are viewed as unsigned bytes without copying. The stored size keeps
        // the embedded NUL, so that row stays five bytes long.
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(c.bytes.data()),
                                                  c.bytes.size());
        EXPECT_EQ(firmwareContentOf(bytes), c.content) << c.bytes;
    }
}

// The names the maker ships images under say whose image a file is, in any case.
TEST(FirmwareRules, AFileNameSaysWhoseImageItIs) {
    struct Case {
        const char* name;
        std::optional<FirmwareKind> kind;
    };
    // Only the final extension counts, and a directory part is ignored. box.xut.bak and a bare xut
    // give nothing, while dir.xut/esc.Xup gives Xup.
    const Case cases[] = {
        {"box.xut", FirmwareKind::Xut},
        {"BOX.XUT", FirmwareKind::Xut},
        {"old.hgm", FirmwareKind::Hgm},
        {"esc.xup", FirmwareKind::Xup},
        {"dir.xut/esc.Xup", FirmwareKind::Xup},
        {"box.xut.bak", std::nullopt},
        {"notes.txt", std::nullopt},
        {"xut", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firmwareKindNamed(c.name), c.kind) << c.name;
}

} // namespace
} // namespace tunerhub
