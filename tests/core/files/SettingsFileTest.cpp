/*
 * Pins down the binary .DATA format that buildSettingsImage, buildSettingsFile and
 * parseSettingsFile share. A 799-byte image starts with a 16-byte header: magic at 0 and 1, a
 * little-endian length at 2 to 5, a little-endian 16-bit checksum at 6 and 7, and format bytes at
 * 8 and 9. Next come one byte per parameter from offset 16, the two-byte top speed at 46, three
 * 250-byte curves, and a reserved byte at 798. A file holds the image in reverse order, so image
 * offset i is file byte size-1-i. The tests rebuild damaged files and reseal them to check that
 * each fault gives its own SettingsFileError.
 */
#include "core/files/SettingsFile.h"
#include "core/model/ParameterTable.h"
#include "core/model/SettingsModel.h"
#include "support/MessageText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tunerhub {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each array gets a run from a different starting value, and the casts wrap modulo 256. For seed
// 3, pointX[49] is 9+49 = 58 and pointY[1] is 21+2 = 23. Swapped or shifted arrays therefore show
// up.
CurveData patternCurve(std::uint8_t seed) {
    CurveData curve;
    for (std::size_t i = 0; i < curve.table.size(); ++i)
        curve.table[i] = static_cast<std::uint8_t>(seed + i);
    for (std::size_t i = 0; i < curve.pointX.size(); ++i) {
        curve.pointX[i] = static_cast<std::uint8_t>(seed * 3 + i);
        curve.pointY[i] = static_cast<std::uint8_t>(seed * 7 + 2 * i);
    }
    return curve;
}

// Every field a different byte; the top speed needs both of its bytes.
EscSettings patternSettings(std::uint32_t maxMotorRpm) {
    EscSettings settings;
    const auto fields = parameterOrder();
    for (std::size_t i = 0; i < fields.size(); ++i)
        settings.*fields[i].field = static_cast<std::uint32_t>(0x61 + i);
    settings.maxMotorRpm = maxMotorRpm;
    settings.profile = 4;
    settings.appliedProfile = 4;
    return settings;
}

Bytes zeroFile() {
    return buildSettingsFile(EscSettings{}, CurveData{}, CurveData{}, CurveData{});
}

// With every field zero, only the header bytes are non-zero. The checksum 0xD3 = 211 equals
// 0x10+0xA0 (magic) + 0x1F+0x03 (length 799) + 0x01 (format). The checksum bytes 6 and 7 are
// therefore left out of the sum.
TEST(SettingsImage, AllZeroFieldsGiveTheKnownChecksumAndFile) {
    const auto image = buildSettingsImage(EscSettings{}, CurveData{}, CurveData{}, CurveData{});
    EXPECT_EQ(settingsImageChecksum(image), 0x00D3);
    EXPECT_EQ(image[6], 0xD3);
    EXPECT_EQ(image[7], 0x00);

    const Bytes file = zeroFile();
    // The file is the image reversed, so its first byte is the reserved image byte 798. Its last
    // twelve bytes read the header backwards: format 0x01,0x00, checksum 0x00,0xD3, length
    // 0x00,0x00,0x03,0x1F, and magic 0xA0,0x10.
    ASSERT_EQ(file.size(), 799u);
    EXPECT_EQ(file.front(), 0x00);
    EXPECT_EQ(Bytes(file.end() - 12, file.end()),
              (Bytes{0x00, 0x00, 0x01, 0x00, 0x00, 0xD3, 0x00, 0x00, 0x03, 0x1F, 0xA0, 0x10}));
    EXPECT_TRUE(std::all_of(file.begin(), file.end() - 12, [](std::uint8_t b) { return b == 0; }));
}

// The expected offsets follow from the layout. Parameter i of patternSettings sits at 16+i with
// value 0x61+i, so turboSlopeOff at 42 is 0x61+26 = 0x7B. Each curve takes 50 table bytes, then
// 100 pointX bytes, then 100 pointY bytes: boost at 48, brake at 298, throttle at 548, ending at
// 797.
TEST(SettingsImage, FieldsSitAtTheirOffsets) {
    const EscSettings settings = patternSettings(0x1234);
    const CurveData boost = patternCurve(1), brake = patternCurve(2), throttle = patternCurve(3);
    const auto image = buildSettingsImage(settings, boost, brake, throttle);
    struct Case {
        std::size_t offset;
        std::uint8_t value;
        const char* what;
    };
    const std::vector<Case> cases{
        {8, 0x00, "format byte 8"},
        {9, 0x01, "format byte 9"},
        {15, 0x00, "last zero of the header"},
        {16, 0x61, "runningMode"},
        {24, 0x69, "throttleCurve"},
        {42, 0x7B, "turboSlopeOff"},
        {43, 0x7C, "minBatteryVoltage"},
        {45, 0x7E, "maxMotorTemperature"},
        {46, 0x34, "maxMotorRpm low"},
        {47, 0x12, "maxMotorRpm high"},
        {48, boost.table[0], "boost table"},
        {98, boost.pointX[0], "boost pointX"},
        {198, boost.pointY[0], "boost pointY"},
        {297, boost.pointY[99], "boost end"},
        {298, brake.table[0], "brake table"},
        {548, throttle.table[0], "throttle table"},
        {647, throttle.pointX[49], "throttle pointX 49"},
        {697, throttle.pointX[99], "throttle pointX 99"},
        {797, throttle.pointY[99], "throttle end"},
        {798, 0x00, "reserved"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(image[c.offset], c.value) << c.what;
    // The profile never reaches a file: nothing in the image depends on it.
    EscSettings otherProfile = settings;
    otherProfile.profile = 9;
    otherProfile.appliedProfile = 1;
    EXPECT_EQ(buildSettingsImage(otherProfile, boost, brake, throttle), image);
}

TEST(SettingsFile, ImportRestoresEverythingExported) {
    // The speeds 0, 42, 300 and 0xFFFF cover a zero high byte, a non-zero high byte and the
    // largest 16-bit value.
    for (std::uint32_t rpm : {0u, 42u, 300u, 0xFFFFu}) {
        const EscSettings settings = patternSettings(rpm);
        const CurveData boost = patternCurve(10), brake = patternCurve(20), throttle = patternCurve(30);
        const SettingsFileResult result =
            parseSettingsFile(buildSettingsFile(settings, boost, brake, throttle));
        ASSERT_TRUE(result.ok()) << rpm;
        EXPECT_EQ(result.contents->boost, boost);
        EXPECT_EQ(result.contents->brake, brake);
        EXPECT_EQ(result.contents->throttle, throttle);

        EscSettings record = factoryDefaults();
        record.profile = 6;
        record.appliedProfile = 6;
        // storeFieldsInto overwrites the record's fields from the file but keeps its profile and
        // applied profile, here 6. The expected record is therefore the exported settings with 6
        // put back.
        result.contents->storeFieldsInto(record);
        EscSettings expected = settings;
        expected.profile = 6;
        expected.appliedProfile = 6;
        EXPECT_EQ(record, expected) << rpm;
    }
}

TEST(SettingsFile, ByteSumAboveSixteenBitsImports) {
    EscSettings settings;
    for (const FieldDescriptor& field : parameterOrder())
        settings.*field.field = 0xFF;
    settings.maxMotorRpm = 0xFFFF;
    CurveData curve;
    curve.table.fill(0xFF);
    curve.pointX.fill(0xFF);
    curve.pointY.fill(0xFF);
    // With every byte 0xFF, the sum is 211 + 782*255 = 199621. Cast to 16 bits, that is 199621 -
    // 3*65536 = 3013 (0x0BC5), so the stored checksum wraps and the parser must compare it modulo
    // 65536.
    const auto image = buildSettingsImage(settings, curve, curve, curve);
    // 782 bytes of 0xFF alone add up to far more than 65535.
    EXPECT_EQ(settingsImageChecksum(image), static_cast<std::uint16_t>(211 + 782 * 0xFF));
    const SettingsFileResult result = parseSettingsFile(buildSettingsFile(settings, curve, curve, curve));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.contents->settings.maxMotorRpm, 0xFFFFu);
    EXPECT_EQ(result.contents->throttle, curve);
}

// Image offset i of a file held in `file`.
std::uint8_t& imageByte(Bytes& file, std::size_t i) {
    // The file is the image reversed, so image offset i is counted back from the end of the file.
    return file[file.size() - 1 - i];
}

// Rewrites the length field and the checksum of a reversed image of any length.
void reseal(Bytes& file, std::uint32_t length) {
    // The length goes into image bytes 2 to 5 first, because those bytes are part of the checksum
    // sum. The checksum is then computed over the file re-reversed into image order and stored low
    // byte first at 6 and 7.
    for (std::size_t i = 0; i < 4; ++i)
        imageByte(file, 2 + i) = static_cast<std::uint8_t>(length >> (8 * i));
    Bytes image(file.rbegin(), file.rend());
    const std::uint16_t checksum = settingsImageChecksum(image);
    imageByte(file, 6) = static_cast<std::uint8_t>(checksum);
    imageByte(file, 7) = static_cast<std::uint8_t>(checksum >> 8);
}

TEST(SettingsFile, RefusesDamagedAndMisSizedFiles) {
    const Bytes good =
        buildSettingsFile(patternSettings(500), patternCurve(1), patternCurve(2), patternCurve(3));
    struct Case {
        const char* what;
        Bytes file;
        SettingsFileError error;
    };
    std::vector<Case> cases;
    {
        Bytes f = good;
        // Swapping the two magic bytes leaves the byte sum unchanged, so only the magic check can
        // catch it.
        std::swap(imageByte(f, 0), imageByte(f, 1));
        cases.push_back({"magic bytes swapped", f, SettingsFileError::BadMagic});
    }
    {
        Bytes f = good;
        imageByte(f, 1) = 0xA1;
        // Resealing makes the checksum match again, so BadMagic has to come from the magic itself.
        reseal(f, 799);
        cases.push_back({"wrong magic, checksum matching", f, SettingsFileError::BadMagic});
    }
    {
        Bytes f = good;
        f.insert(f.begin(), 0x00); // one byte longer than its length field
        cases.push_back({"one byte longer", f, SettingsFileError::WrongSize});
    }
    {
        Bytes f = good;
        f.insert(f.begin(), 0x00);
        // Even when the length field and the checksum agree with an 800-byte file, only 799 bytes
        // count as one image, so the size is refused.
        reseal(f, 800); // consistent in itself, but not one image
        cases.push_back({"800 bytes, sealed", f, SettingsFileError::WrongSize});
    }
    {
        Bytes f = good;
        f.erase(f.begin()); // drops the reserved byte
        reseal(f, 798);
        cases.push_back({"798 bytes, sealed", f, SettingsFileError::WrongSize});
    }
    {
        Bytes f = good;
        imageByte(f, 2) = 0x20; // length field 800
        // 0x031F becomes 0x0320, which is 800, in a file still 799 bytes long. The mismatch
        // between the field and the real size gets its own error.
        reseal(f, 800);
        cases.push_back({"length field 800", f, SettingsFileError::LengthMismatch});
    }
    // Offsets 46 and 47 are the two top-speed bytes, 16 is the first parameter and 797 is the last
    // throttle byte, so every region of the body is covered by the checksum.
    for (std::size_t offset : {16u, 46u, 47u, 300u, 797u}) {
        Bytes f = good;
        imageByte(f, offset) ^= 0x01;
        cases.push_back({"one data byte changed", f, SettingsFileError::BadChecksum});
    }
    {
        Bytes f = good;
        imageByte(f, 7) ^= 0x01;
        cases.push_back({"checksum high byte changed", f, SettingsFileError::BadChecksum});
    }
    {
        Bytes f = good;
        imageByte(f, 9) = 0x02; // the header's format bytes are covered by the checksum too
        cases.push_back({"format byte changed", f, SettingsFileError::BadChecksum});
    }
    cases.push_back({"empty file", {}, SettingsFileError::WrongSize});
    cases.push_back({"two bytes", {0xA0, 0x10}, SettingsFileError::WrongSize});
    // An image that was never reversed puts the reserved zero byte where the magic is read, so it
    // fails on the magic.
    cases.push_back({"not reversed", Bytes(good.rbegin(), good.rend()), SettingsFileError::BadMagic});

    for (const Case& c : cases) {
        const SettingsFileResult result = parseSettingsFile(c.file);
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_FALSE(result.contents.has_value()) << c.what;
        EXPECT_EQ(result.error, c.error) << c.what;
        // The reason is said in words, never left empty.
        EXPECT_FALSE(result.detail.empty()) << c.what;
        // Size refusals must quote the actual length, for example "0 bytes long" for the empty
        // file.
        if (c.error == SettingsFileError::WrongSize) {
            EXPECT_NE(english(result.detail).find(std::to_string(c.file.size()) + " bytes long"),
                      std::string::npos)
                << result.detail;
        }
    }

    // The reserved byte is never read: changing it alone keeps the file good once resealed.
    Bytes reservedChanged = good;
    imageByte(reservedChanged, 798) = 0x5C;
    reseal(reservedChanged, 799);
    EXPECT_TRUE(parseSettingsFile(reservedChanged).ok());
}

// withDataExtension swaps only the last extension of the file name for ".DATA" in upper case. A
// trailing dot counts as an empty extension, and dots in folder names are kept.
TEST(SettingsFile, DataExtensionTouchesTheFileNameOnly) {
    struct Case {
        const char* chosen;
        const char* written;
    };
    const std::vector<Case> cases{
        {"set.txt", "set.DATA"},
        {"set", "set.DATA"},
        {"set.DATA", "set.DATA"},
        {"set.data", "set.DATA"},
        {"set.", "set.DATA"},
        {"my.set.txt", "my.set.DATA"},
        {"/a.b/set", "/a.b/set.DATA"},
        {"/a.b/set.txt", "/a.b/set.DATA"},
        {"/home/user/cars.v2/buggy", "/home/user/cars.v2/buggy.DATA"},
        {"rel.dir/set", "rel.dir/set.DATA"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withDataExtension(c.chosen).generic_string(), c.written) << c.chosen;
}

} // namespace
} // namespace tunerhub
