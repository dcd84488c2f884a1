// Random and randomly damaged inputs for the parsers that take bytes from outside the program.
// The sanitizer build runs these too, so a read past a buffer shows up there.

#include "core/files/FirmwareImage.h"
#include "core/files/SettingsFile.h"
#include "core/wire/CurveBlock.h"
#include "support/MessageText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tunerhub {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each parser test runs this many rounds. The fixed seeds below make a failing round repeat with
// the same inputs.
constexpr int kRounds = 3000;

class Random {
public:
    explicit Random(std::uint32_t seed) : m_engine(seed) {}
    // Draws uniformly from 0 to n-1, so n must be at least 1. Every caller passes a nonzero
    // constant, a checked non-empty size or size()+1.
    std::size_t below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_engine);
    }
    std::uint8_t byte() { return static_cast<std::uint8_t>(below(256)); }
    Bytes bytes(std::size_t n) {
        Bytes out(n);
        for (auto& b : out)
            b = byte();
        return out;
    }
    // A few bytes overwritten, inserted or removed.
    void damage(Bytes& bytes) {
        // One to three edits, each picked from overwrite, insert and erase. The emptiness checks
        // keep below from being given zero, and size()+1 lets an insert also append at the end.
        for (std::size_t edits = 1 + below(3); edits > 0; --edits) {
            switch (below(3)) {
            case 0:
                if (!bytes.empty())
                    bytes[below(bytes.size())] = byte();
                break;
            case 1:
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(below(bytes.size() + 1)), byte());
                break;
            default:
                if (!bytes.empty())
                    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(below(bytes.size())));
                break;
            }
        }
    }

private:
    // The standard fixes this engine's sequence for a given seed, though the distribution's
    // mapping onto a range may differ between libraries.
    std::mt19937 m_engine;
};

CurveData randomCurve(Random& random) {
    CurveData curve;
    for (auto& b : curve.table)
        b = random.byte();
    for (auto& b : curve.pointX)
        b = random.byte();
    for (auto& b : curve.pointY)
        b = random.byte();
    return curve;
}

TEST(RandomInput, SettingsFileParser) {
    Random random(20240611);
    for (int round = 0; round < kRounds; ++round) {
        EscSettings settings;
        settings.runningMode = random.byte();
        settings.maxMotorRpm = static_cast<std::uint32_t>(random.below(65536));
        const Bytes good =
            buildSettingsFile(settings, randomCurve(random), randomCurve(random), randomCurve(random));
        Bytes file;
        // The rounds cycle through random bytes, a damaged valid file and the untouched valid
        // file. Only the untouched file must parse, and any file the parser takes must round-trip.
        switch (round % 3) {
        case 0:
            file = random.bytes(random.below(1600));
            break;
        case 1:
            file = good;
            random.damage(file);
            break;
        default:
            file = good;
            break;
        }
        const SettingsFileResult result = parseSettingsFile(file);
        // This compares contents rather than the round number, because damage can give back the
        // good file, for example an insert and then the erase of the same byte.
        if (file == good) {
            ASSERT_TRUE(result.ok()) << round;
        }
        if (!result.ok())
            continue;
        // Whatever is taken must be exactly what the file says: writing it back gives the same
        // file, apart from the reserved byte (the file's first), which is never read.
        const SettingsFileContents& c = *result.contents;
        Bytes rebuilt = buildSettingsFile(c.settings, c.boost, c.brake, c.throttle);
        // Every accepted file is 799 bytes.
        ASSERT_EQ(file.size(), 799u) << round;
        rebuilt.front() = file.front();
        // The check bytes hold a 16-bit sum, high byte at 791 and low byte at 792. Copying a
        // nonzero reserved byte r raises the stored sum by r modulo 0x10000: a rebuilt 0x01FF with
        // r = 2 is stored as 0x0201.
        if (file.front() != 0) {
            // The reserved byte is part of the sum, so the check bytes differ by its value.
            ASSERT_EQ(file[792] + 256 * file[791],
                      ((rebuilt[792] + 256 * rebuilt[791] + file.front()) & 0xFFFF));
            rebuilt[792] = file[792];
            rebuilt[791] = file[791];
        }
        ASSERT_EQ(rebuilt, file) << round;
    }
}

// Even rounds build records, each a length in four hex digits followed by twice that many digits.
// Then they may add one stray character from the alphabet and a line end. Odd rounds are free text
// over the alphabet.
TEST(RandomInput, RecordImageParser) {
    Random random(777);
    const std::string alphabet = "0123456789ABCDEF0123456789ABCDEFaf\r\n G";
    for (int round = 0; round < kRounds; ++round) {
        std::string text;
        if (round % 2 == 0) {
            // Mostly well-formed records, sometimes with a stray character.
            for (std::size_t records = random.below(4); records > 0; --records) {
                const std::size_t length = random.below(40);
                char header[8];
                // %04zX writes the length as four upper-case hex digits, so 39 becomes 0027. The
                // buffer holds those four digits and the terminator.
                std::snprintf(header, sizeof header, "%04zX", length);
                text += header;
                for (std::size_t i = 0; i < 2 * length; ++i)
                    text += "0123456789ABCDEF"[random.below(16)];
            }
            if (random.below(4) == 0 && !text.empty())
                text[random.below(text.size())] = alphabet[random.below(alphabet.size())];
            if (random.below(3) == 0)
                text += random.below(2) ? "\n" : "\r\n";
        } else {
            for (std::size_t n = random.below(120); n > 0; --n)
                text += alphabet[random.below(alphabet.size())];
        }

        const FirmwareLoadResult loaded = decodeRecordImage(text);
        // A refused text must leave no partial image and must give a reason.
        if (!loaded.ok()) {
            ASSERT_TRUE(loaded.image.empty());
            ASSERT_FALSE(loaded.error.empty());
            continue;
        }
        // An accepted image is the text, pair by pair, and its records add up to it.
        std::string digits = text;
        while (!digits.empty() && (digits.back() == '\n' || digits.back() == '\r'))
            digits.pop_back();
        std::string reread;
        for (std::uint8_t byte : loaded.image) {
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02X", byte);
            reread += pair;
        }
        ASSERT_EQ(reread, digits) << text;
        // recordSizes must split any accepted image into records whose sizes add up to its length.
        const auto sizes = recordSizes(loaded.image);
        ASSERT_TRUE(sizes);
        std::size_t total = 0;
        for (std::size_t size : *sizes)
            total += size;
        ASSERT_EQ(total, loaded.image.size());
    }
}

TEST(RandomInput, CurveBlockDecoder) {
    Random random(4242);
    for (int round = 0; round < kRounds; ++round) {
        Bytes block;
        if (round % 2 == 0) {
            // Even rounds are random bytes. Odd rounds build a block from values 0 to 100, put a
            // 0x80 byte in front, leave off the built block's last 12 bytes and damage half of
            // these.
            block = random.bytes(random.below(200));
        } else {
            CurveData curve;
            for (std::size_t i = 0; i < 40; ++i) {
                curve.table[i] = static_cast<std::uint8_t>(random.below(101));
                curve.pointX[i] = static_cast<std::uint8_t>(random.below(101));
                curve.pointY[i] = static_cast<std::uint8_t>(random.below(101));
            }
            const auto sent = buildCurveBlock(curve);
            block.push_back(0x80);
            block.insert(block.end(), sent.begin(), sent.end() - 12);
            if (random.below(2) == 0)
                random.damage(block);
        }
        const auto contents = decodeCurveBlock(block);
        if (!contents)
            continue;
        // Taken only with the true check bytes behind the data it hands out.
        ASSERT_GE(block.size(), 123u);
        CurveData curve;
        contents->copyInto(curve);
        const auto rebuilt = buildCurveBlock(curve);
        // Rebuilding from the decoded curve must reproduce the 122 bytes after the leading byte.
        // So nothing handed out can differ from the bytes the decoder checked.
        ASSERT_TRUE(std::equal(rebuilt.begin(), rebuilt.begin() + 122, block.begin() + 1)) << round;
    }
}

} // namespace
} // namespace tunerhub
