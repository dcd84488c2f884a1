#include "core/engine/FirmwareRules.h"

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
    for (const Case& c : cases)
        EXPECT_EQ(firmwareKindFor(c.connection), c.kind) << c.what;
}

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

TEST(FirmwareRules, AnUpdateNeedsTheDeviceItIsFor) {
    const ConnectionState box = answered(DeviceKind::Current, 0, true);
    const ConnectionState controller = answered(DeviceKind::Current, 0);
    ConnectionState adaptorOnly = controller;
    adaptorOnly.escState = false;
    EXPECT_FALSE(updateBlocker(box, Operation::UpdateLcdBox));
    EXPECT_TRUE(updateBlocker(box, Operation::UpdateController));
    EXPECT_FALSE(updateBlocker(controller, Operation::UpdateController));
    EXPECT_TRUE(updateBlocker(controller, Operation::UpdateLcdBox));
    ASSERT_TRUE(updateBlocker(adaptorOnly, Operation::UpdateController));
    EXPECT_NE(updateBlocker(adaptorOnly, Operation::UpdateController)->find("No controller answers"),
              std::string::npos);
}

// The names the maker ships images under say whose image a file is, in any case.
TEST(FirmwareRules, AFileNameSaysWhoseImageItIs) {
    struct Case {
        const char* name;
        std::optional<FirmwareKind> kind;
    };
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
