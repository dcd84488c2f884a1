/*
 * Tests firmware image decoding. Hex text is read two characters at a time, with only upper-case
 * digits counting. Record images are hex text of records, each a two-byte big-endian length
 * followed by that many bytes, and recordSizes splits them. Block images are binary files combined
 * byte by byte with kImageKey and bounded in size. blockLengthProblem checks lengths per kind, and
 * loadFirmwareImage reads a file and decodes it according to its FirmwareKind. Every refusal must
 * leave the image empty and carry a message; only a file that could not be read is marked
 * unreadable.
 */
#include "core/files/FirmwareImage.h"
#include "support/MessageText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tunerhub {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Sizes = std::vector<std::size_t>;

// A record image as hex text: each record a big-endian length, then that many bytes.
std::string recordText(const std::vector<std::size_t>& payloads) {
    // Upper-case digits only, because the reader counts lower-case letters as 0.
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    // Writes each byte as two digits, high nibble first, so 0xA5 becomes "A5".
    const auto put = [&](std::uint8_t byte) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    };
    for (std::size_t length : payloads) {
        // The length goes high byte first: a length of 20 becomes "0014".
        put(static_cast<std::uint8_t>(length >> 8));
        put(static_cast<std::uint8_t>(length));
        // Payload bytes run 0xA0, 0xA1 and so on, so image[2] == 0xA0 checks the first payload
        // byte. The cast wraps past 0xFF for payloads longer than 96 bytes.
        for (std::size_t i = 0; i < length; ++i)
            put(static_cast<std::uint8_t>(0xA0 + i));
    }
    return text;
}

TEST(HexPairs, TheReadingRule) {
    struct Case {
        char first;
        char second;
        std::uint8_t byte;
    };
    const std::vector<Case> cases{
        {'0', 'A', 0x0A},
        {'1', 'B', 0x1B},
        {'F', 'F', 0xFF},
        {'9', '0', 0x90},
        {'A', '5', 0xA5},
        // Anything but '0'-'9' and 'A'-'F' counts as 0.
        {'0', 'a', 0x00},
        {'1', 'b', 0x10},
        {'f', 'f', 0x00},
        {'\n', 'C', 0x0C},
        {'A', '\r', 0xA0},
        {' ', '7', 0x07},
        {'G', 'Z', 0x00},
    };
    // Each pair gives the high nibble from the first character and the low nibble from the second.
    for (const Case& c : cases)
        EXPECT_EQ(hexPairToByte(c.first, c.second), c.byte) << c.first << c.second;

    EXPECT_EQ(readHexPairs("0A1B"), (Bytes{0x0A, 0x1B}));
    // Lower-case digits count as 0: "0a" gives 0x00 and "1b" gives 0x10.
    EXPECT_EQ(readHexPairs("0a1b"), (Bytes{0x00, 0x10}));
    // A line break inside shifts the pairing; a last lone character is dropped.
    EXPECT_EQ(readHexPairs("AB\nCD"), (Bytes{0xAB, 0x0C}));
    EXPECT_EQ(readHexPairs("A"), Bytes{});
}

TEST(RecordImage, RecordSizesIncludeTheirLengthPrefix) {
    // Records of 10 and 20 bytes make 2 + 10 + 2 + 20 = 34 bytes.
    const FirmwareLoadResult loaded = decodeRecordImage(recordText({10, 20}));
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(loaded.image.size(), 34u);
    EXPECT_EQ(loaded.image[0], 0x00);
    EXPECT_EQ(loaded.image[1], 10);
    EXPECT_EQ(loaded.image[2], 0xA0);
    // Each size counts its two-byte prefix: 10 + 2 = 12 and 20 + 2 = 22.
    EXPECT_EQ(recordSizes(loaded.image), (Sizes{12, 22}));

    struct Case {
        Bytes image;
        std::optional<Sizes> sizes;
    };
    // A well-formed image gives the list of sizes, and an empty image gives an empty list. Any
    // malformed layout gives nullopt rather than a partial list.
    const std::vector<Case> cases{
        {{}, Sizes{}},
        {{0x00, 0x00}, Sizes{2}},
        {{0x00, 0x01, 0x55, 0x00, 0x00}, Sizes{3, 2}},
        {{0x00, 0x02, 0x55}, std::nullopt},       // runs past the end
        {{0x00, 0x01, 0x55, 0x00}, std::nullopt}, // a lone byte where a length should start
        {{0x01, 0x00}, std::nullopt},             // 256 announced, none there
    };
    for (const Case& c : cases)
        EXPECT_EQ(recordSizes(c.image), c.sizes) << c.image.size();

    // The length 0x0102 is 258, so the one record is 2 + 258 = 260 bytes, which is 0x0104.
    Bytes big(2 + 0x0102, 0x00);
    big[0] = 0x01;
    big[1] = 0x02;
    EXPECT_EQ(recordSizes(big), Sizes{0x0104}) << "the length is big-endian";
}

TEST(RecordImage, AcceptsOnlyCleanText) {
    const std::string good = recordText({10, 20});
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
    };
    // Only exact upper-case text is accepted, optionally followed by one LF or one CR LF. Two
    // cases show the rules. In "lower case", "000a" would announce 10 bytes, and the 20 zeros that
    // follow are exactly 10 bytes, so only the lower-case digit causes the refusal. In the overrun
    // case, the 34-byte image is 68 characters long, so keeping 66 drops the last payload byte.
    const std::vector<Case> cases{
        {"clean", good, true},
        {"final LF", good + "\n", true},
        {"final CR LF", good + "\r\n", true},
        {"two final line ends", good + "\n\n", false},
        {"final CR alone", good + "\r", false},
        {"inner line break", good.substr(0, 10) + "\r\n" + good.substr(10), false},
        {"inner LF", good.substr(0, 11) + "\n" + good.substr(11), false},
        {"leading space", " " + good, false},
        {"lower case", "000a" + std::string(20, '0'), false},
        {"odd length", good + "0", false},
        {"empty", "", false},
        {"only a line end", "\n", false},
        {"records overrun the image", recordText({10, 20}).substr(0, 66), false},
        {"bytes after the last record", good + "00", false},
        {"0A1B: a record announcing 2587 bytes", "0A1B", false},
    };
    for (const Case& c : cases) {
        const FirmwareLoadResult loaded = decodeRecordImage(c.text);
        EXPECT_EQ(loaded.ok(), c.accepted) << c.what << ": " << loaded.error;
        if (!c.accepted) {
            // A refused text never returns a partly decoded image.
            EXPECT_TRUE(loaded.image.empty()) << c.what;
            EXPECT_FALSE(loaded.error.empty()) << c.what;
        }
    }
}

TEST(RecordImage, SizeLimit) {
    // One record filling the buffer exactly, and one a byte larger.
    const std::string full = recordText({65536 - 2});
    const FirmwareLoadResult fits = decodeRecordImage(full);
    ASSERT_TRUE(fits.ok()) << fits.error;
    EXPECT_EQ(fits.image.size(), 65536u);
    // Two records of 30002 and 35537 bytes total 65539 bytes, which is past the limit, and the
    // message must name 65536.
    const FirmwareLoadResult tooLarge = decodeRecordImage(recordText({30000, 35535}));
    EXPECT_FALSE(tooLarge.ok());
    EXPECT_NE(english(tooLarge.error).find("65536"), std::string::npos) << tooLarge.error;
}

TEST(BlockImage, UnkeyedAndSizeChecked) {
    struct Case {
        std::size_t size;
        bool accepted;
    };
    // Sizes from 513 to 65536 bytes are accepted; 512 bytes and fewer are refused, as is 65537.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{512, false}, Case{513, true}, Case{1500, true},
                          Case{65536, true}, Case{65537, false}}) {
        Bytes file(c.size);
        for (std::size_t i = 0; i < file.size(); ++i)
            file[i] = static_cast<std::uint8_t>(i * 13);
        const FirmwareLoadResult loaded = decodeBlockImage(file);
        EXPECT_EQ(loaded.ok(), c.accepted) << c.size << ": " << loaded.error;
        if (!c.accepted) {
            EXPECT_TRUE(loaded.image.empty()) << c.size;
            continue;
        }
        ASSERT_EQ(loaded.image.size(), c.size);
        for (std::size_t i = 0; i < c.size; ++i)
            ASSERT_EQ(loaded.image[i], static_cast<std::uint8_t>(file[i] ^ kImageKey)) << i;
    }
    // Keying twice gives the original back, so an image can be stored the way it is read.
    Bytes plain(600, 0x00);
    plain[599] = 0xC3;
    Bytes keyed = decodeBlockImage(plain).image;
    // A zero byte combined with the key gives the key itself.
    EXPECT_EQ(keyed[0], kImageKey);
    EXPECT_EQ(decodeBlockImage(keyed).image, plain);
}

TEST(BlockImage, LengthMustFitSixteenBits) {
    struct Case {
        FirmwareKind kind;
        std::size_t length;
        bool refused;
    };
    // Xut and Hgm lengths must fit in 16 bits, so 65536 is refused for them; Xup is not refused at
    // 65536.
    for (const Case& c : {Case{FirmwareKind::Xut, 65535, false}, Case{FirmwareKind::Xut, 65536, true},
                          Case{FirmwareKind::Hgm, 65535, false}, Case{FirmwareKind::Hgm, 65536, true},
                          Case{FirmwareKind::Xup, 65536, false}}) {
        const auto problem = blockLengthProblem(c.kind, "big.xut", c.length);
        EXPECT_EQ(problem.has_value(), c.refused) << c.length;
        if (problem) {
            // The message quotes the file name and states the 65535-byte limit.
            EXPECT_NE(english(*problem).find("\"big.xut\""), std::string::npos) << *problem;
            EXPECT_NE(english(*problem).find("65535 bytes"), std::string::npos) << *problem;
        }
    }
}

class FirmwareFiles : public ::testing::Test {
protected:
    // TempFolder writes the file and returns its full path.
    std::filesystem::path put(const std::string& name, const std::string& content) {
        return m_temp.write(name, content);
    }

    TempFolder m_temp;
    const std::filesystem::path& m_folder = m_temp.path();
};

TEST_F(FirmwareFiles, LoadByKind) {
    const auto xup = put("a.xup", recordText({10, 20}) + "\r\n");
    const FirmwareLoadResult records = loadFirmwareImage(FirmwareKind::Xup, xup);
    ASSERT_TRUE(records.ok()) << records.error;
    EXPECT_EQ(records.image.size(), 34u);

    // 1024 bytes, each equal to the key, decode to zeros under both Hgm and Xut.
    const auto hgm = put("a.hgm", std::string(1024, static_cast<char>(kImageKey)));
    for (FirmwareKind kind : {FirmwareKind::Hgm, FirmwareKind::Xut}) {
        const FirmwareLoadResult blocks = loadFirmwareImage(kind, hgm);
        ASSERT_TRUE(blocks.ok()) << blocks.error;
        EXPECT_EQ(blocks.image, Bytes(1024, 0x00));
    }

    struct Case {
        const char* what;
        FirmwareKind kind;
        std::filesystem::path path;
    };
    // Each file is refused for a different reason: absence, size bounds, too much text, or
    // lower-case hex.
    const std::vector<Case> refusals{
        {"missing file", FirmwareKind::Xup, m_folder / "none.xup"},
        {"block image too short", FirmwareKind::Xut, put("short.xut", std::string(512, 'x'))},
        {"block image too long", FirmwareKind::Xut, put("long.xut", std::string(65537, 'x'))},
        {"text far too long", FirmwareKind::Xup, put("long.xup", std::string(200000, '0'))},
        {"bad text", FirmwareKind::Xup, put("bad.xup", "0a1b")},
    };
    for (const Case& c : refusals) {
        const FirmwareLoadResult loaded = loadFirmwareImage(c.kind, c.path);
        EXPECT_FALSE(loaded.ok()) << c.what;
        EXPECT_TRUE(loaded.image.empty()) << c.what;
        // Every refusal names the file it concerns.
        EXPECT_NE(english(loaded.error).find(c.path.filename().string()), std::string::npos)
            << c.what << ": " << loaded.error;
        // Only a file that cannot be read is "unreadable"; the rest are refused for their content.
        EXPECT_EQ(loaded.unreadable, c.path.filename() == "none.xup") << c.what;
    }
}

} // namespace
} // namespace tunerhub
