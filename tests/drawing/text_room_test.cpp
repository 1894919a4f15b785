// The one rule that keeps texts apart: turned boxes, the slack's edge, the search's order and
// its room, and the DXF measure. Every figure below is worked out by hand from the boxes.

#include "drawing/text_room.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using drawing::Covers;
using drawing::FreeRoom;
using drawing::LevelBox;
using drawing::TextBoxAt;
using drawing::TextRoom;
using drawing::TurnedBox;

// Two level texts 2 high: the slack is 0.02 x 2 = 0.04. Overlapping 1/16 (0.0625) along the
// line they cover each other; 1/32 (0.03125), touching, or apart, they read apart. The same
// holds across the line, and for a text 1 long (its length is then the thinner side: 0.02).
TEST(TextRoom, OverlapBeyondTheSlackCovers)
{
    const TurnedBox a = LevelBox(0, 0, 8, 2);
    struct Case {
        TurnedBox b;
        bool covers;
    };
    const Case cases[] = {
        {LevelBox(8 - 0.0625, 0, 16, 2), true},
        {LevelBox(8 - 0.03125, 0, 16, 2), false},
        {LevelBox(8, 0, 16, 2), false},
        {LevelBox(9, 0, 16, 2), false},
        {LevelBox(0, 2 - 0.0625, 8, 4), true},
        {LevelBox(0, 2 - 0.03125, 8, 4), false},
        {LevelBox(3, 0.5, 4, 1.5), true}, // inside
        {LevelBox(7.97, 0, 8.97, 2), true},  // 1 long: slack 0.02, overlap 0.03
        {LevelBox(7.99, 0, 8.99, 2), false}, // overlap 0.01
        {LevelBox(2, 1, 2, 1), false},       // no extent
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Covers(a, c.b), c.covers) << c.b.x << ", " << c.b.y;
        EXPECT_EQ(Covers(c.b, a), c.covers) << "the other way, " << c.b.x << ", " << c.b.y;
    }
}

// A text 4 long and 1 high turned 45 degrees from the origin: its corners (0, 0), (2.83, 2.83),
// (2.12, 3.54), (-0.71, 0.71), all on or above the line y = x. A level box from (2.5, 0) to
// (4, 1) lies inside the turned text's level bounds (x -0.71 to 2.83, y 0 to 3.54) but below
// y = x: across the turned line its corners reach (y - x) / sqrt 2 = -1.06 at most, the text
// starts at 0, so the two are apart. The box from (1, 1.5) to (2, 2.5) holds (1.5, 2), 0.35
// across and 2.47 along the turned text: inside it.
TEST(TextRoom, ATurnedTextCoversOnlyWhatItsOwnBoxReaches)
{
    const TurnedBox turned = TextBoxAt(0, 0, 45, 4, 1);
    EXPECT_NEAR(turned.ux, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(turned.vx, -std::sqrt(0.5), 1e-12);
    EXPECT_FALSE(Covers(turned, LevelBox(2.5, 0, 4, 1)));
    EXPECT_TRUE(Covers(turned, LevelBox(1, 1.5, 2, 2.5)));
    // Plumb, centred on (10, 0) and standing left of its line (turned 90 degrees, the foot on
    // x = 10, the top at x = 9): y from -2 to 2.
    const TurnedBox plumb = TextBoxAt(10, 0, 90, 4, 1, -2);
    EXPECT_NEAR(plumb.CentreX(), 9.5, 1e-12);
    EXPECT_NEAR(plumb.CentreY(), 0, 1e-12);
    EXPECT_TRUE(Covers(plumb, LevelBox(9.5, 1.5, 12, 3)));
    EXPECT_FALSE(Covers(plumb, LevelBox(10, -3, 12, 3)));
    EXPECT_FALSE(Covers(plumb, LevelBox(8, 2, 12, 3)));
}

// The distance from a box to a segment: 2 from the level box (0, 0)-(4, 2) to a segment at
// x 6 to 8 on y = 1; 0 for one through it; sqrt 2 from its corner (4, 2) to (5, 3); 0.5 for a
// segment wholly inside, which meets it.
TEST(TextRoom, DistanceToASegment)
{
    const TurnedBox b = LevelBox(0, 0, 4, 2);
    EXPECT_NEAR(drawing::DistanceToSegment(b, 6, 1, 8, 1), 2, 1e-12);
    EXPECT_EQ(drawing::DistanceToSegment(b, -1, 1, 5, 1), 0);
    EXPECT_NEAR(drawing::DistanceToSegment(b, 5, 3, 7, 5), std::sqrt(2.0), 1e-12);
    EXPECT_EQ(drawing::DistanceToSegment(b, 1, 1, 2, 1), 0);
    EXPECT_NEAR(drawing::DistanceToSegment(b, 2, -3, 2, -1), 1, 1e-12);
}

// The search: a level text 4 long and 2 high at the origin, the steps a quarter height (0.5).
TEST(TextRoom, TheNearestFreePlaceAlongTheLineThenBesideIt)
{
    const TurnedBox text = LevelBox(0, 0, 4, 2);
    const TextRoom wide{.along = 100};

    // Nothing covered: no shift.
    const std::vector<TurnedBox> none{LevelBox(10, 0, 12, 2)};
    ASSERT_TRUE(FreeRoom(text, none, wide));
    EXPECT_EQ(FreeRoom(text, none, wide)->along, 0);

    // A twin at the same place: both ways are free first at 8 steps (4, touching the twin);
    // forward comes before backward.
    const std::vector<TurnedBox> twin{LevelBox(0, 0, 4, 2)};
    auto shift = FreeRoom(text, twin, wide);
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, 4);
    EXPECT_EQ(shift->across, 0);

    // A text from x 1 to 9 ahead of it: forward it is free at 9 (18 steps), backward at -3
    // (6 steps, ending at 1): the nearer is taken.
    const std::vector<TurnedBox> ahead{LevelBox(1, 0, 9, 2)};
    shift = FreeRoom(text, ahead, wide);
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, -3);

    // Not room enough along the line (3.9: 7 steps): beside it, 1.25 heights up (2.5).
    shift = FreeRoom(text, twin, TextRoom{.along = 3.9});
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, 0);
    EXPECT_EQ(shift->across, 2.5);

    // Up taken too (a text from y 2 to 5 across the whole width): down 1.25 heights (-2.5).
    std::vector<TurnedBox> crowded{LevelBox(0, 0, 4, 2), LevelBox(-10, 2, 10, 5)};
    shift = FreeRoom(text, crowded, TextRoom{.along = 3.9});
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->across, -2.5);

    // The drawing's reach ends at y -1: the place below leaves it; 2.5 heights up (y 5 to 7,
    // touching the upper text) is next. With the reach's top at 6 that leaves it too: no
    // place, the text stays.
    shift = FreeRoom(text, crowded, TextRoom{.along = 3.9, .near = std::nullopt, .reach = drawing::Reach{-10, -1, 10, 10}});
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->across, 5);
    EXPECT_FALSE(FreeRoom(text, crowded, TextRoom{.along = 3.9, .near = std::nullopt, .reach = drawing::Reach{-10, -1, 10, 6}}));
}

// A text a medium prints at its whole units stands clear of the texts it moves past, not
// within the slack of one. The level text 4 long and 2 high at the origin (steps of 0.5, its
// slack 0.02 x 2 = 0.04) covers a text 4 high from x -1 to 4; a second, 4 high, starts 1/32
// short of x 8. Forward 8 steps (x 4 to 8) it touches the first and reaches 1/32 into the
// second: within the slack, the rule reads that as apart and takes it (+4). Standing apart by
// the slack alone (a unit of 0: 0.04), its box grown by 0.04 reaches 0.07125 into the second,
// past the slack of 0.02 x 2.08 = 0.0416, and only 0.04 into the first (touching): backward,
// the first leaves it free at 10 steps (x -5 to -1): -5. On a grid of whole units (1.04
// apart) it stands 1 clear of the first, x -6 to -2 (12 steps: -6), and forward 1 past the
// second's end at 20 is past the room of 12.
TEST(TextRoom, APlaceApartStandsClearOfTheSlack)
{
    const TurnedBox text = LevelBox(0, 0, 4, 2);
    EXPECT_NEAR(drawing::ApartOnGrid(text, 0), 0.04, 1e-12);
    EXPECT_NEAR(drawing::ApartOnGrid(text, 1), 1.04, 1e-12);
    const std::vector<TurnedBox> others{LevelBox(-1, -1, 4, 3), LevelBox(8 - 0.03125, -1, 20, 3)};
    auto shift = FreeRoom(text, others, TextRoom{.along = 12});
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, 4);
    shift = FreeRoom(text, others, TextRoom{.along = 12, .apart = drawing::ApartOnGrid(text, 0)});
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, -5);
    EXPECT_EQ(shift->across, 0);
    shift = FreeRoom(text, others, TextRoom{.along = 12, .apart = drawing::ApartOnGrid(text, 1)});
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, -6);
    EXPECT_EQ(shift->across, 0);
    // A text that covers none stays, apart or not: only a text that moves is held to it.
    const std::vector<TurnedBox> touching{LevelBox(4 - 0.03125, -1, 8, 3)};
    shift = FreeRoom(text, touching, TextRoom{.along = 12, .apart = drawing::ApartOnGrid(text, 1)});
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, 0);
}

// Where every place along the line and straight beside it is taken, the search tries places
// along and beside it at once, nearer first: k steps along and m across (m 5 or 10, 1.25 or
// 2.5 heights) stand sqrt(k^2 + m^2) steps away. The text is level, 4 long and 2 high at the
// origin (steps of 0.5); a twin on its place takes every place along it (3.9: 7 steps, it
// would be free at 8), a wide text above it (y 2 to 8) every place up.
TEST(TextRoom, AlongAndBesideAtOnceWhereNeitherAloneIsFree)
{
    const TurnedBox text = LevelBox(0, 0, 4, 2);
    const TextRoom room{.along = 3.9};
    const TurnedBox twin = LevelBox(0, 0, 4, 2), above = LevelBox(-10, 2, 10, 8);

    // Below, a text from x -10 to 2 (y -6 to 0): 1.25 and 2.5 heights down the text's box
    // (x 0 to 4) reaches 2 into it. 1.25 down and k steps forward, its box starts at 0.5 k:
    // free first at k = 4 (from 2, touching it): along 2, across -2.5.
    std::vector<TurnedBox> others{twin, above, LevelBox(-10, -6, 2, 0)};
    auto shift = FreeRoom(text, others, room);
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, 2);
    EXPECT_EQ(shift->across, -2.5);

    // Below, a text from x 1 to 3: forward the box clears it at 3 (k = 6, from 3), backward as
    // soon (k = 6, ending at 1); forward comes first.
    others = {twin, above, LevelBox(1, -6, 3, 0)};
    shift = FreeRoom(text, others, room);
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, 3);
    EXPECT_EQ(shift->across, -2.5);

    // Above only from x 2.5 (y 2 to 8) and below only to x 1.5 (y -6 to 0): 1.25 up and 3
    // steps back (x -1.5 to 2.5) touches the upper one, 1.25 down and 3 forward (x 1.5 to
    // 5.5) the lower one; as near, up comes before down.
    others = {twin, LevelBox(2.5, 2, 10, 8), LevelBox(-10, -6, 1.5, 0)};
    shift = FreeRoom(text, others, room);
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, -1.5);
    EXPECT_EQ(shift->across, 2.5);

    // No place within the room: a text around every place the search may reach (x -3.5 to
    // 7.5, y -5 to 7); the text stays.
    others = {twin, LevelBox(-10, -8, 12, 10)};
    EXPECT_FALSE(FreeRoom(text, others, room));
}

// The two distances beside the line take turns by their distance: 1 step along and 2.5
// heights up (sqrt 101 steps) comes before 9 along and 1.25 up (sqrt 106). A text from x -6
// to 10 on the line takes every place along it (5: 10 steps); below, everything is taken;
// 1.25 up a text from x -10 to 4.5 (y 2 to 4.75), which 9 steps forward (x 4.5 to 8.5)
// clears; 2.5 up a narrow text (x 3.6 to 4, y 5 to 7) over the place straight beside (its
// slack 0.02 x 0.4), which one step back (x -0.5 to 3.5) clears.
TEST(TextRoom, PlacesAlongAndBesideGoNearestFirst)
{
    const TurnedBox text = LevelBox(0, 0, 4, 2);
    const std::vector<TurnedBox> others{LevelBox(-6, 0, 10, 2), LevelBox(-10, -8, 14, 0),
                                        LevelBox(-10, 2, 4.5, 4.75), LevelBox(3.6, 5, 4, 7)};
    auto shift = FreeRoom(text, others, TextRoom{.along = 5});
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, -0.5);
    EXPECT_EQ(shift->across, 5);

    // With the text's box kept within 4 of what it labels (a line from (0, 0) to (4, 0)), 2.5
    // up (its foot 5 from the line) is out of its room: 9 forward and 1.25 up (its corner
    // (4.5, 2.5), sqrt(0.25 + 6.25) = 2.55 from the line's end) is taken.
    shift = FreeRoom(text, others, TextRoom{.along = 5, .near = TextRoom::Near{0, 0, 4, 0, 4}, .reach = std::nullopt});
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, 4.5);
    EXPECT_EQ(shift->across, 2.5);
}

// A dimension's text turned a hair off level (5e-6 degrees, as an angle carried as a Single
// comes out), 4 long and 2 high from (0, 0), standing on the drawing's lowest edge (the reach
// from y 0) and against its right one (x 4), with a text on its place: forward leaves the
// reach; backward it is free at -4 (from -4 to 0), where its line has dropped it 4 x
// sin(5e-6 degrees) = 3.5e-7 under that edge, far less than the slack (0.02 x 2): the place
// along its line is taken, not the one beside it (2.5 up).
TEST(TextRoom, ATextAHairOffLevelMovesAlongItsLineAtTheDrawingsEdge)
{
    const TurnedBox text = drawing::TextBoxAt(0, 0, 5e-6, 4, 2);
    const std::vector<TurnedBox> twin{LevelBox(0, 0, 4, 2)};
    const auto shift =
        FreeRoom(text, twin, TextRoom{.along = 10, .near = std::nullopt, .reach = drawing::Reach{-100, 0, 4, 100}});
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, -4);
    EXPECT_EQ(shift->across, 0);
}

// A free place between two steps at the drawing's edge: a text 4 long, 2 high at the origin
// (steps of 0.5), a text from x 0 to 4.2 on its place, texts touching it above (y 2 to 8) and
// below (y -6 to 0) over every place beside it, the reach from x -3 to 8.3. Forward it is
// free from 4.2 - 0.04 = 4.16 (the slack 0.02 x 2), but the step 4.5 ends at 8.5, past the
// reach (and its slack 0.04); backward the reach ends at -3, where the box (-3 to 1) still
// covers the other. The step cut short at the reach's edge, 8.3 - 4 = 4.3 along, is free.
// With the reach to 8.1 (forward 4.1, under 4.16) no place along the line is free; 4 heights
// up (y 8 to 10, on the top of the text above) is, within the reach's top of 10 (and as near,
// 4 heights down, y -8 to -6, under the text below); the reach from y -7.9 to 9.9 holds
// neither, and nothing is free: the text stays.
TEST(TextRoom, AFreePlaceBetweenTheLastStepAndTheDrawingsEdge)
{
    const TurnedBox text = LevelBox(0, 0, 4, 2);
    const std::vector<TurnedBox> others{LevelBox(0, 0, 4.2, 2), LevelBox(-10, 2, 20, 8), LevelBox(-10, -6, 20, 0)};
    auto room = [](double right, double top, double bottom = -10) {
        return TextRoom{.along = 100, .near = std::nullopt, .reach = drawing::Reach{-3, bottom, right, top}};
    };
    auto shift = FreeRoom(text, others, room(8.3, 10));
    ASSERT_TRUE(shift);
    EXPECT_NEAR(shift->along, 4.3, 1e-9);
    EXPECT_EQ(shift->across, 0);
    shift = FreeRoom(text, others, room(8.1, 10));
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, 0);
    EXPECT_EQ(shift->across, 8);
    EXPECT_FALSE(FreeRoom(text, others, room(8.1, 9.9, -7.9)));
}

// Further beside the line where nothing nearer is free: a text 4 long, 2 high at the origin
// (steps of 0.5) on a dimension line from (0, 0) to (4, 0), a wide text from y -5.5 to 7.5
// over every place along it and 1.25 and 2.5 heights beside it. Up, the box is clear from
// 7.5 (its foot on that text's top, 15 steps); down, from -7.5 (its top on -5.5, 15 steps):
// as near, up first. Within 5 of the line neither (7.5 and 5.5 away): the text stays; within
// 6 only the one below.
TEST(TextRoom, AFreePlaceFurtherBesideWhereNothingNearerIs)
{
    const TurnedBox text = LevelBox(0, 0, 4, 2);
    const std::vector<TurnedBox> others{LevelBox(-30, -5.5, 30, 7.5)};
    auto near = [](double within) {
        return TextRoom{.along = 12, .near = TextRoom::Near{0, 0, 4, 0, within}, .reach = std::nullopt};
    };
    auto shift = FreeRoom(text, others, near(10));
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, 0);
    EXPECT_EQ(shift->across, 7.5);
    EXPECT_FALSE(FreeRoom(text, others, near(5)));
    shift = FreeRoom(text, others, near(6));
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, 0);
    EXPECT_EQ(shift->across, -7.5);
}

// Beside the line between the search's two distances, and within the nearer: a text 4 long,
// 2 high at the origin (steps of 0.5), two wide texts over every place along it and 1.25 and
// 2.5 heights beside it (2.5 and 5), up and down. The first from y -0.9 to 7.5, the second
// from -7 to -3.05: down 1.5 heights (y -3 to -1) the box stands 0.1 under the first and 0.05
// over the second, and at 1.75 (-3.5 to -1.5) and 1.25 heights it covers one; up, nothing is
// free before 7.5 (its foot on the first's top). The first from 1.6 to 7.5, the second from
// -7 to -1.1: down a quarter height (y -0.5 to 1.5) the box stands 0.1 under the first, and
// it is the nearest place, up the first free one at 7.5 again.
TEST(TextRoom, AFreePlaceBesideBetweenTheSearchsDistances)
{
    const TurnedBox text = LevelBox(0, 0, 4, 2);
    const TextRoom room{.along = 12, .near = TextRoom::Near{0, 0, 4, 0, 10}, .reach = std::nullopt};
    const struct {
        double firstFoot, secondTop, across;
    } cases[] = {{-0.9, -3.05, -3}, {1.6, -1.1, -0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.across);
        const std::vector<TurnedBox> others{LevelBox(-30, c.firstFoot, 30, 7.5), LevelBox(-30, -7, 30, c.secondTop)};
        const auto shift = FreeRoom(text, others, room);
        ASSERT_TRUE(shift);
        EXPECT_EQ(shift->along, 0);
        EXPECT_EQ(shift->across, c.across);
    }
}

// How near the text stays to what it labels: a text 4 long, 2 high, on a dimension line from
// (0, 0) to (4, 0), with a text from x -6 to 10 on its place. Along the line it is free at 10
// (its box from 10 to 14, 6 past the line's end) or at -10 (from -10 to -6, 6 before its
// start). Within 6 the forward one is taken; within 5 neither, and beside it (2.5 up, its foot
// 2.5 from the line) is; within 2 not that one, but 2.5 down (its top 0.5 under the line);
// within a quarter none of those (5 up or down stand 5 and 3 away), but 2 down, its top on the
// line and on the other's foot; with a text from y -2 to 0 under the line as well, 2 down is
// taken and the nearest free places beside it (2 up, 4 down) stand 2 away: the text stays.
TEST(TextRoom, ATextStaysNearWhatItLabels)
{
    const TurnedBox text = LevelBox(0, 0, 4, 2);
    const std::vector<TurnedBox> others{LevelBox(-6, 0, 10, 2)};
    auto near = [](double within) {
        return TextRoom{.along = 100, .near = TextRoom::Near{0, 0, 4, 0, within}, .reach = std::nullopt};
    };
    auto shift = FreeRoom(text, others, near(6));
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, 10);
    shift = FreeRoom(text, others, near(5));
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, 0);
    EXPECT_EQ(shift->across, 2.5);
    shift = FreeRoom(text, others, near(2));
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->across, -2.5);
    shift = FreeRoom(text, others, near(0.25));
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->along, 0);
    EXPECT_EQ(shift->across, -2);
    const std::vector<TurnedBox> underToo{LevelBox(-6, 0, 10, 2), LevelBox(-6, -2, 10, 0)};
    EXPECT_FALSE(FreeRoom(text, underToo, near(0.25)));
}

// A note's free place: a level note 4 long, 2 high written at the origin (steps of 0.5), in a
// drawing from (-20, -20) to (20, 20); it may move 3 heights (6) along its line.
// - A text from x 4.2: the note covers none and stays, though a quarter height (0.5) beyond
//   its ends it would reach 0.3 into that text.
// - A text from x 3 to 9: forward the note is free first at 8.96 (past the 6 it may move);
//   backward, a quarter height clear of that text, at -1.5 (ending at 2.5, 0.5 short of 3).
// - A text ending at -1 besides, and wide texts touching the note above (y 2 to 8) and below
//   (y -6 to 0): no place leaves a quarter height each side (the gap, 4, is the note's own
//   length); the nearest free one is -1, touching both.
// - One text over every place: the note stays.
// - The note turned 90 degrees at (10, 0) (its line runs up, its box from x 8 to 10), a text
//   from y 3 to 9 on it: along its line, 1.5 down.
TEST(TextRoom, ANoteMovesAQuarterHeightClearWhereThereIsRoom)
{
    using drawing::ClearNotePlace;
    const TurnedBox note = LevelBox(0, 0, 4, 2);
    const drawing::Reach drawn{-20, -20, 20, 20};
    struct Case {
        const char* what;
        std::vector<TurnedBox> others;
        double x, y;
    };
    const Case cases[] = {
        {"clear by 0.2", {LevelBox(4.2, 0, 8, 2)}, 0, 0},
        {"a quarter height clear", {LevelBox(3, 0, 9, 2)}, -1.5, 0},
        {"the nearest free place",
         {LevelBox(3, 0, 9, 2), LevelBox(-9, 0, -1, 2), LevelBox(-20, 2, 20, 8), LevelBox(-20, -6, 20, 0)},
         -1,
         0},
        {"nowhere free", {LevelBox(-30, -30, 30, 30)}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const drawing::NotePlace at = ClearNotePlace(note, c.others, 0, 0, 2, drawn);
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, c.y);
    }
    const std::vector<TurnedBox> onIt{LevelBox(8, 3, 10, 9)};
    const drawing::NotePlace at = ClearNotePlace(drawing::TextBoxAt(10, 0, 90, 4, 2), onIt, 10, 0, 2, drawn);
    EXPECT_NEAR(at.x, 10, 1e-9);
    EXPECT_NEAR(at.y, -1.5, 1e-9);
}

// The DXF measure: Arial's (and Liberation Sans's) figures advance 1139/2048 of the em, its
// capitals stand 1467/2048 high, so a figure is at least 1139/1467 = 0.776 of the text height
// long, more than the 0.6 once estimated. "4'-5 3/16\"": five figures 1139, the quote 391, the
// hyphen 682, space and slash 569 each, the inch mark 727: 8633/1467 = 5.885 heights at least.
// The degree sign (º) adds less than a height; advances add up (no kerning), and the length
// grows with the height.
TEST(TextRoom, TheDxfMeasureIsTheFontsAdvanceNeverShort)
{
    const double eight = drawing::DxfTextLength("8", 1);
    EXPECT_GE(eight, 1139.0 / 1467.0 - 1e-9);
    EXPECT_LT(eight, 0.9);
    EXPECT_NEAR(drawing::DxfTextLength("88888888", 2.5), 8 * 2.5 * eight, 1e-9);
    EXPECT_GE(drawing::DxfTextLength("4'-5 3/16\"", 1), 8633.0 / 1467.0 - 1e-9);
    const double plain = drawing::DxfTextLength("45", 1), degrees = drawing::DxfTextLength("45\xC2\xBA", 1);
    EXPECT_GT(degrees, plain);
    EXPECT_LT(degrees, plain + 1);
    EXPECT_EQ(drawing::DxfTextLength("", 1), 0);
}

} // namespace
