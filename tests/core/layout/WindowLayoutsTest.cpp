/*
 * Checks the fixed main-window layout table. Every button must have a unique id, lie inside the
 * client area, and touch no other button, the page area or the two captions. The page help box
 * must fit inside the page area. The top row must list its buttons in a set order along one line.
 */
#include "core/layout/WindowLayouts.h"

#include <gtest/gtest.h>

#include <set>

namespace tunerhub {
namespace {

// Edges are inclusive, so a rectangle that ends exactly on the outer edge still counts as inside.
bool inside(const DuRect& inner, const DuRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap. For example, a
// at x 0 with width 10 and b at x 10: 10 < 10 is false, so there is no overlap.
bool overlap(const DuRect& a, const DuRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A slip in the table would put two pictures on top of each other or one off the window.
TEST(WindowLayouts, EveryButtonOnceInsideTheWindowAndApartFromTheOthers) {
    const MainWindowLayout& layout = kMainWindowLayout;
    std::set<int> ids;
    for (const ButtonPlace& place : layout.buttons) {
        EXPECT_TRUE(ids.insert(place.id).second) << place.id;
        EXPECT_TRUE(inside(place.rect, layout.client)) << place.id;
        for (const ButtonPlace& other : layout.buttons) {
            // Skips the button itself by id; the id check above is what makes each id name a
            // single place.
            if (other.id != place.id) {
                EXPECT_FALSE(overlap(place.rect, other.rect)) << place.id << " and " << other.id;
            }
        }
        EXPECT_FALSE(overlap(place.rect, layout.pageArea)) << place.id;
    }
    for (const DuRect& caption : {layout.escCaption, layout.usbCaption}) {
        EXPECT_TRUE(inside(caption, layout.client));
        for (const ButtonPlace& place : layout.buttons)
            EXPECT_FALSE(overlap(caption, place.rect)) << place.id;
    }
    // The help box is placed relative to the page area, so it is checked against a rectangle with
    // the page area's size at origin 0,0.
    EXPECT_TRUE(inside(kPageHelpBox, {0, 0, layout.pageArea.width, layout.pageArea.height}));
}

TEST(WindowLayouts, TheTopRowRunsFromFirmwareToDefault) {
    const int expected[] = {ButtonId::Firmware, ButtonId::General, ButtonId::Throttle,
                            ButtonId::Brake,    ButtonId::Boost,   ButtonId::Turbo,
                            ButtonId::Data,     ButtonId::Apply,   ButtonId::Default};
    const std::vector<ButtonPlace> row = topButtonRow();
    ASSERT_EQ(row.size(), std::size(expected));
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i].id, expected[i]) << i;
        // Every entry shares the first entry's y, so the row is one line.
        EXPECT_EQ(row[i].rect.y, row[0].rect.y) << i;
    }
    // A width of 0 is how buttonPlace reports an id that has no place on this window.
    EXPECT_EQ(buttonPlace(ButtonId::Update).width, 0); // not one of the window's buttons
}

} // namespace
} // namespace tunerhub
