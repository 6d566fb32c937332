// Where a row of blanks stands, worked out by hand for each way the row can be placed: as the
// page places it, right of the text before it, narrowed, narrowed and moved left, on a line
// of its own (narrowed there too), and with nothing to place.
#include "puzzles/rowlayout.h"

#include <gtest/gtest.h>

namespace {

using WordPages::BlankRow;
using WordPages::RowPlace;

struct Case {
    const char* name;
    RowPlace place;
    BlankRow want;
};

TEST(RowLayout, BlankRowsStandWhereTheRoomLetsThem)
{
    // Letter's print area ends at 588: the room ends at 583. 25 blanks on a 16-unit pitch with
    // blanks of 13 span 16 * 24 + 13 = 397 units; 40 span 637.
    const Case cases[] = {
        {"fits as placed",
         {.count = 5, .left = 280, .pitch = 16, .blank = 13, .textEnd = 200, .right = 583, .minPitch = 10, .ownLineLeft = 75},
         {280, 16, 13, false}},
        {"right of a text that reaches its place",
         {.count = 5, .left = 280, .pitch = 16, .blank = 13, .textEnd = 290, .right = 583, .minPitch = 10, .ownLineLeft = 75},
         {294, 16, 13, false}},
        {"narrowed to end at the room's end",
         {.count = 25, .left = 280, .pitch = 16, .blank = 13, .textEnd = 200, .right = 583, .minPitch = 10, .ownLineLeft = 75},
         {280, 16.0 * 303 / 397, 13.0 * 303 / 397, false}},
        {"narrowed to its least pitch and moved left",
         {.count = 25, .left = 280, .pitch = 16, .blank = 13, .textEnd = 200, .right = 583, .minPitch = 14, .ownLineLeft = 75},
         {583 - 397 * 0.875, 14, 13 * 0.875, false}},
        {"moved left in full where its letters need the whole pitch",
         {.count = 25, .left = 280, .pitch = 16, .blank = 13, .textEnd = 0, .right = 583, .minPitch = 20, .ownLineLeft = 75},
         {186, 16, 13, false}},
        {"on a line of its own where the text leaves no room",
         {.count = 25, .left = 280, .pitch = 16, .blank = 13, .textEnd = 250, .right = 583, .minPitch = 14, .ownLineLeft = 75},
         {75, 16, 13, true}},
        {"on a line of its own, narrowed there",
         {.count = 40, .left = 280, .pitch = 16, .blank = 13, .textEnd = 250, .right = 583, .minPitch = 14, .ownLineLeft = 75},
         {75, 16.0 * 508 / 637, 13.0 * 508 / 637, true}},
        {"nothing to place",
         {.count = 0, .left = 280, .pitch = 16, .blank = 13, .textEnd = 300, .right = 583, .minPitch = 10, .ownLineLeft = 75},
         {280, 16, 13, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BlankRow got = WordPages::fitBlankRow(c.place);
        EXPECT_DOUBLE_EQ(got.left, c.want.left);
        EXPECT_DOUBLE_EQ(got.pitch, c.want.pitch);
        EXPECT_DOUBLE_EQ(got.blank, c.want.blank);
        EXPECT_EQ(got.below, c.want.below);
        if (c.place.count > 0) {
            EXPECT_LE(got.x(c.place.count) + got.blank, c.place.right + 1e-9) << "the row ends within its room";
        }
    }
}

TEST(RowLayout, RowsEndInsideTheBorderLineByTheGapBetweenTexts)
{
    // The border's 2-unit pen is centred on the print area's edge: its inner side is a unit in,
    // and a row keeps 4 units from it.
    EXPECT_DOUBLE_EQ(WordPages::rowRight(588), 583);
    EXPECT_DOUBLE_EQ(WordPages::rowRight(571), 566);
}

} // namespace
