/*
 * Checks that percentOf rounds down and gives 0 for a zero maximum, and checks the exact caption
 * strings built from a percent.
 */
#include "core/engine/ProgressText.h"
#include "support/MessageText.h"

#include <gtest/gtest.h>

namespace tunerhub {
namespace {

TEST(ProgressText, PercentRoundsDownAndSurvivesNoMaximum) {
    struct Case {
        std::uint64_t position;
        std::uint64_t maximum;
        int percent;
    };
    // 65535 of 65536 gives 99, so the division truncates. 7 of 0 gives 0 instead of dividing by
    // zero.
    for (const Case& c : {Case{0, 440, 0}, Case{1, 440, 0}, Case{5, 440, 1}, Case{439, 440, 99},
                          Case{440, 440, 100}, Case{65535, 65536, 99}, Case{7, 0, 0}})
        EXPECT_EQ(percentOf(c.position, c.maximum), c.percent) << c.position << " of " << c.maximum;
}

TEST(ProgressText, Captions) {
    EXPECT_EQ(transferringText(0), "Transferring.. 0% done.");
    EXPECT_EQ(transferringText(100), "Transferring.. 100% done.");
    EXPECT_EQ(dataTransferringText(42), "Data Transferring.. 42% done.");
}

} // namespace
} // namespace tunerhub
