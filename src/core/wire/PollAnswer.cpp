/*
 * Turns a poll reply into a PollAnswer from its first byte alone, with the fixed codes checked
 * first and a range test catching the other V1 answers.
 */
#include "core/wire/PollAnswer.h"

#include "core/wire/Commands.h"

namespace tunerhub {

PollAnswer classifyPollAnswer(std::span<const std::uint8_t> reply) {
    if (reply.empty())
        return PollAnswer::NoAnswer;
    switch (const std::uint8_t first = reply.front()) {
    case Answer::CurrentController:
        return PollAnswer::CurrentController;
    case Answer::LcdBox:
        return PollAnswer::LcdBox;
    case Answer::V1Subtype10:
        return PollAnswer::V1Subtype10;
    case Answer::V1Subtype11:
        return PollAnswer::V1Subtype11;
    default:
        // Fixed codes inside the range were matched above, so only the remaining ones count as
        // OtherAnswer.
        if (first == Answer::UpdateMode ||
            (first >= Answer::PollRangeFirst && first <= Answer::PollRangeLast))
            return PollAnswer::OtherAnswer;
        return PollAnswer::NoAnswer;
    }
}

} // namespace tunerhub
