/*
 * Checks how the first byte of a poll reply is classified, how adaptor and controller version
 * bytes become text, and the read and write command for each curve. Each test runs a table of
 * inputs through one function and compares the result.
 */
#include "core/wire/PollAnswer.h"
#include "core/wire/Commands.h"
#include "core/wire/VersionText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tunerhub {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Besides the four known answers, 0x20, 0x28, 0x2F and 0xD6 count as some other answer, while
// 0x1F, 0x30, 0x00, 0xD7 and an empty reply count as no answer.
TEST(PollAnswer, OnlyTheFirstByteCounts) {
    struct Case {
        Bytes reply;
        PollAnswer expected;
    };
    const std::vector<Case> cases{
        {{0x2A}, PollAnswer::CurrentController},
        {{0x2A, 0x26, 0x00}, PollAnswer::CurrentController},
        {{0x27}, PollAnswer::LcdBox},
        {{0x26}, PollAnswer::V1Subtype10},
        {{0x2B, 0x2A}, PollAnswer::V1Subtype11},
        {{0xD6}, PollAnswer::OtherAnswer},
        {{0x20}, PollAnswer::OtherAnswer},
        {{0x2F}, PollAnswer::OtherAnswer},
        {{0x28, 0x2A}, PollAnswer::OtherAnswer},
        {{0x1F}, PollAnswer::NoAnswer},
        {{0x30}, PollAnswer::NoAnswer},
        {{0xD7, 0x2A}, PollAnswer::NoAnswer},
        {{0x00, 0x2A}, PollAnswer::NoAnswer},
        {{}, PollAnswer::NoAnswer},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classifyPollAnswer(c.reply), c.expected) << (c.reply.empty() ? -1 : c.reply[0]);
}

// Needs at least 8 bytes, and any beyond 8 are ignored. For {1,_,5,_,9,3,7}, byte 3 prints as
// "05", byte 5 as " 9", byte 6 as "03" and byte 7 as "7".
TEST(VersionText, AdaptorMessage) {
    struct Case {
        Bytes message;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases{
        // Bytes 2 and 4 are not part of the text; byte 5 is padded with a space.
        {{0xD7, 1, 0xEE, 5, 0xEE, 9, 3, 7}, "V1.05_ 9037"},
        {{0xD7, 2, 0, 10, 0, 17, 12, 4}, "V2.10_17124"},
        {{0xD7, 255, 0, 255, 0, 255, 255, 255}, "V255.255_255255255"},
        {{0xD7, 1, 0, 5, 0, 9, 3, 7, 0xAA, 0xBB}, "V1.05_ 9037"},
        {{0xD7, 1, 0, 5, 0, 9, 3}, std::nullopt},
        {{0xD7}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(adaptorVersionText(c.message), c.text) << c.message.size();
}

// The reply must be exactly 7 bytes, and the first two are ignored. Bytes 3 to 6 print with at
// least two digits each, so 100 stays "100" and 0 becomes "00".
TEST(VersionText, ControllerReply) {
    struct Case {
        Bytes reply;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases{
        {{0xEE, 0xEE, 2, 7, 21, 3, 9}, "V2.07_210309"},
        {{0, 0, 0xDD, 4, 5, 6, 7}, "V1.04_050607"}, // 0xDD stands for major version 1
        {{0, 0, 0xDC, 4, 5, 6, 7}, "V220.04_050607"},
        {{0, 0, 1, 123, 99, 100, 0}, "V1.123_9910000"},
        {{0, 0, 2, 7, 21, 3}, std::nullopt},
        {{0, 0, 2, 7, 21, 3, 9, 0}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(controllerVersionText(c.reply), c.text) << c.reply.size();
}

// In each pair, the write command is the read command plus one.
TEST(Commands, EachCurveHasItsReadAndWriteCommand) {
    struct Case {
        CurveId curve;
        std::uint8_t read;
        std::uint8_t write;
    };
    for (const Case& c : {Case{CurveId::Boost, 0xDE, 0xDF}, Case{CurveId::Brake, 0xDB, 0xDC},
                          Case{CurveId::Throttle, 0xD9, 0xDA}}) {
        EXPECT_EQ(curveCommands(c.curve).read, c.read);
        EXPECT_EQ(curveCommands(c.curve).write, c.write);
    }
}

} // namespace
} // namespace tunerhub
