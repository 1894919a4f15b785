// Dimension lines: the 37-item record, the point-table entries and the lines on the canvas
// of dimensions between known points, against geometry worked out by hand; the text turns;
// and the records of dimensions that fail part way.
//
// How the expected numbers were found: for each case the side n of the dimension (a unit
// vector: +y for left-to-right horizontals, -y for right-to-left ones, -x for upward and +x
// for downward verticals, the left normal of the measured line for aligned ones) and the
// line of the dimension, DimOffset + DimBelow beyond the outermost point along n, were
// taken from the geometry; the extension lines run from DimOffset off each point to
// DimAbove past that line; barbs of length DimAbove stand 25 degrees off the dimension
// direction (inside) or off its reverse (outside); trigonometry in python3 gave the
// figures to six places.

#include "dimension_support.h"

#include "drawing/dimension.h"
#include "drawing/text_room.h"
#include "dxfwriter/cdxf.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <numbers>

namespace {

using dimtest::Entry;
using dimtest::Segment;
using dimtest::Window;

constexpr float kOff = 5, kAbove = 10, kBelow = 20, kTextSize = 12;

struct EntryValue {
    int index;
    char axis; // 'X' or 'Y'
    double value;
};

struct Case {
    const char* name;
    int32_t direction;
    Entry p1, p2;
    float offset;
    int16_t flipArrows;
    int32_t flipText;
    int16_t flipSide;
    std::optional<std::string> textstring;
    std::string text;
    // Eight segments, drawing units: extension lines, the dimension line twice (or the two
    // tails), then the four barbs.
    std::array<std::array<double, 4>, 8> segments;
    double tx, ty;
    double angle;
    bool inside;
    // The entries 10, 11, 12, 14 and 33 that the dimension writes; the others keep what
    // they held.
    std::vector<EntryValue> entries;
};

const Case kCases[] = {
    // 399 by 532 is 665 long, 53.130102 degrees; n = (-0.8, 0.6); DimOffset 4 keeps the
    // rounded canvas figures away from halves. 66.5 inches in feet and inches.
    {"AlignedInside", 1, {100, 200}, {499, 732}, 4, 0, 0, 0, std::nullopt, "5'-6 1/2\"",
     {{{96.8, 202.4, 72.8, 220.4},
       {495.8, 734.4, 471.8, 752.4},
       {80.8, 214.4, 479.8, 746.4},
       {80.8, 214.4, 479.8, 746.4},
       {80.8, 214.4, 82.856901, 224.186172},
       {80.8, 214.4, 89.618793, 219.114753},
       {479.8, 746.4, 477.743099, 736.613828},
       {479.8, 746.4, 470.981207, 741.685247}}},
     277.1, 482.8, 53.130102, true,
     {{10, 'X', 277.1}, {10, 'Y', 482.8}, {12, 'Y', 752.4}, {33, 'X', 80.8}, {33, 'Y', 214.4}}},
    // The same points given right to left: the angle still points up the slope, so the
    // arrows are mirrored (pointing inwards) and the text moves two offsets off the line;
    // turned half a turn (to -126.869898 degrees, upside down, so half a turn more: it reads
    // up the slope at 53.130102) and lowered by half the text height.
    {"AlignedReversedTextTurned", 1, {499, 732}, {100, 200}, 4, 0, 1, 0, std::string("given"), "given",
     {{{495.8, 734.4, 471.8, 752.4},
       {96.8, 202.4, 72.8, 220.4},
       {479.8, 746.4, 80.8, 214.4},
       {479.8, 746.4, 80.8, 214.4},
       {479.8, 746.4, 481.856901, 756.186172},
       {479.8, 746.4, 488.618793, 751.114753},
       {80.8, 214.4, 78.743099, 204.613828},
       {80.8, 214.4, 71.981207, 209.685247}}},
     273.9, 479.2, 53.130102, true,
     {{10, 'X', 273.9}, {10, 'Y', 479.2}, {12, 'Y', 752.4}, {33, 'X', 479.8}, {33, 'Y', 746.4}}},
    // Right to left at different heights: the line lies 25 below the lower point (y 75);
    // 20 long, so the arrows go outside. The turned text goes to the outer side
    // (75 - 1.25 * 5 - 12 = 56.75, kept in entry 11), is lowered by 6, and does not fit
    // between the arrows, so it moves 12 + 2.5 * 5 = 24.5 to the right (entries 12 and 14).
    {"HorizontalOutsideFlipSide", 2, {300, 100}, {280, 140}, 5, 0, 1, 1, std::string("20"), "20",
     {{{300, 95, 300, 65},
       {280, 135, 280, 65},
       {300, 75, 310, 75},
       {280, 75, 270, 75},
       {300, 75, 309.063078, 79.226183},
       {300, 75, 309.063078, 70.773817},
       {280, 75, 270.936922, 70.773817},
       {280, 75, 270.936922, 79.226183}}},
     314.5, 50.75, 0, false,
     {{10, 'X', 314.5}, {10, 'Y', 50.75}, {11, 'Y', 56.75}, {12, 'X', -1012 + 24.5}, {14, 'X', 314.5}}},
    // Left to right, the right point lower: both extension lines end on y 95 + 10; 30 long,
    // exactly 2.5 text heights: the arrows go outside; the text stays on the line's middle.
    {"HorizontalExactlyTwoAndAHalfHeights", 2, {40, 70}, {70, 50}, 5, 0, 0, 0, std::string("30"), "30",
     {{{40, 75, 40, 105},
       {70, 55, 70, 105},
       {40, 95, 30, 95},
       {70, 95, 80, 95},
       {40, 95, 30.936922, 90.773817},
       {40, 95, 30.936922, 99.226183},
       {70, 95, 79.063078, 99.226183},
       {70, 95, 79.063078, 90.773817}}},
     55, 95, 0, false, {{10, 'X', 55}, {10, 'Y', 95}, {11, 'Y', 105}}},
    // Upwards, 10 long, text turned +90 degrees: line at x 25, 25 left of the left point;
    // the text stays on the line, lowered by 6 and, being taller than the dimension, by
    // 2 * 10 + 2 * 5 more. 90 + 90 would read upside down: written level (0).
    {"VerticalOutsideTextTurned", 3, {50, 100}, {60, 110}, 5, 0, 2, 0, std::string("10"), "10",
     {{{45, 100, 15, 100},
       {55, 110, 15, 110},
       {25, 100, 25, 90},
       {25, 110, 25, 120},
       {25, 100, 29.226183, 90.936922},
       {25, 100, 20.773817, 90.936922},
       {25, 110, 20.773817, 119.063078},
       {25, 110, 29.226183, 119.063078}}},
     25, 69, 0, false, {{10, 'X', 25}, {10, 'Y', 69}, {12, 'X', 55}}},
    // Downwards (270 degrees, side +x), 200 long: arrows inside, text one offset back
    // towards the points, reading bottom to top (90), not down the page.
    {"VerticalDownInside", 3, {200, 300}, {180, 100}, 5, 0, 0, 0, std::string("200"), "200",
     {{{205, 300, 235, 300},
       {185, 100, 235, 100},
       {225, 300, 225, 100},
       {225, 300, 225, 100},
       {225, 300, 229.226183, 290.936922},
       {225, 300, 220.773817, 290.936922},
       {225, 100, 220.773817, 109.063078},
       {225, 100, 229.226183, 109.063078}}},
     220, 200, 90, true,
     {{10, 'X', 220}, {10, 'Y', 200}, {12, 'X', 235}, {33, 'X', 225}, {33, 'Y', 300}}},
};

// Collection items are Singles of real lengths: a millionth of a unit is far below any
// figure a wrong step would give.
constexpr double kTol = 2e-5;

float EntryOf(const Window& w, int index, char axis)
{
    return axis == 'X' ? w.m_Points.at(size_t(index)).X : w.m_Points.at(size_t(index)).Y;
}

// Test names and failure messages show the case's name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DimensionCases : public ::testing::TestWithParam<Case> {};

TEST_P(DimensionCases, RecordEntriesAndCanvas)
{
    const Case& c = GetParam();
    Window w;
    w.m_Points[1] = c.p1;
    w.m_Points[2] = c.p2;
    w.textFX.SetAngle(7);
    drawing::Dimension2(w.ctx, c.direction, 1, 2, c.offset, kAbove, kBelow, kTextSize, c.flipArrows, c.flipText,
                        c.flipSide, c.textstring);
    EXPECT_TRUE(w.prompts.calls().empty());

    // The record: 37 items in the writer's order, real lengths.
    ASSERT_TRUE(w.colDimPoints.has_value());
    const dxfwriter::DimPoints& items = *w.colDimPoints;
    ASSERT_EQ(items.size(), dxfwriter::kDimRecordItems);
    for (size_t s = 0; s < 8; ++s)
        for (size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message() << "item " << (4 * s + k + 1));
            ASSERT_FALSE(items[4 * s + k].IsText());
            EXPECT_NEAR(items[4 * s + k].Number(), c.segments[s][k] / 10, kTol);
        }
    EXPECT_NEAR(items[32].Number(), c.tx / 10, kTol);
    EXPECT_NEAR(items[33].Number(), c.ty / 10, kTol);
    ASSERT_TRUE(items[34].IsText());
    EXPECT_EQ(items[34].Text(), c.text);
    EXPECT_NEAR(items[35].Number(), c.angle, 1e-4);
    ASSERT_TRUE(items[36].IsText());
    EXPECT_EQ(items[36].Text(), "C");

    // The point-table entries it writes; all others as they were.
    for (int index : {10, 11, 12, 14, 33})
        for (char axis : {'X', 'Y'}) {
            SCOPED_TRACE(testing::Message() << "entry " << index << axis);
            double expected = axis == 'X' ? -1000.0 - index : -2000.0 - index;
            for (const EntryValue& e : c.entries)
                if (e.index == index && e.axis == axis)
                    expected = e.value;
            EXPECT_NEAR(EntryOf(w, index, axis), expected, 1e-3);
        }

    // The canvas: every line, in drawing order, each rounded to whole units; the dimension
    // line is drawn once.
    std::vector<Segment> expected;
    for (size_t s = 0; s < 8; ++s) {
        if (c.inside && s == 3)
            continue;
        const auto& g = c.segments[s];
        expected.push_back({int(std::lround(g[0])), int(std::lround(g[1])), int(std::lround(g[2])),
                            int(std::lround(g[3]))});
    }
    const dimtest::Recorded canvas = w.Canvas();
    EXPECT_EQ(canvas.lines, expected);
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].text, c.text);
    ASSERT_FALSE(canvas.fontHeights.empty());
    EXPECT_EQ(canvas.fontHeights.back(), 12);

    // Left as the callers expect: relative entry from the end of the last barb, the text
    // object centred on the base line at the dimension's height with its angle as before.
    EXPECT_EQ(w.drawFX.EntryMode(), 1);
    EXPECT_NEAR(w.drawFX.LastX(), c.segments[7][2], 1e-3);
    EXPECT_NEAR(w.drawFX.LastY(), c.segments[7][3], 1e-3);
    EXPECT_EQ(w.textFX.TextAlign(), 30);
    EXPECT_EQ(w.textFX.FontHeight(), 12);
    EXPECT_EQ(w.textFX.Angle(), 7);
}

INSTANTIATE_TEST_SUITE_P(KnownPoints, DimensionCases, ::testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

class DimensionTest : public ::testing::Test {
protected:
    // The aligned dimension of the first case: 665 long at 53.130102 degrees.
    void Aligned(int16_t p1 = 1, int16_t p2 = 2, std::optional<std::string> text = std::nullopt)
    {
        drawing::Dimension2(w.ctx, 1, p1, p2, 4, kAbove, kBelow, kTextSize, 0, 0, 0, text);
    }
    void SetUp() override
    {
        w.m_Points[1] = {100, 200};
        w.m_Points[2] = {499, 732};
    }
    std::vector<platform::PromptCall> Messages() const { return w.prompts.Messages(); }
    Window w;
};

TEST_F(DimensionTest, TheTextOnTheCanvasSitsOnItsPointTurnedWithTheDimension)
{
    Aligned();
    const auto canvas = w.Canvas();
    ASSERT_EQ(canvas.texts.size(), 1u);
    // (277.1, 482.8) rounded.
    EXPECT_EQ(canvas.texts[0].x, 277);
    EXPECT_EQ(canvas.texts[0].y, 483);
    // The recording canvas has y growing upwards: tenths of a degree, negated.
    EXPECT_EQ(canvas.fontEscapements.back(), -531);
}

TEST_F(DimensionTest, PrintingWithRotatedFontsRecordsTheNegatedAngle)
{
    w.m_TextAngleSign = -1;
    Aligned();
    ASSERT_EQ(w.colDimPoints->size(), 37u);
    EXPECT_NEAR((*w.colDimPoints)[35].Number(), -53.130102, 1e-4);
    EXPECT_EQ(w.Canvas().fontEscapements.back(), 531);
}

TEST_F(DimensionTest, MetricLengthsAreDividedByOne)
{
    // Metric drawings are in millimetres at one unit each: the record holds the drawing's
    // own figures.
    w.scalefactor = 1;
    Aligned(1, 2, std::string("665"));
    const auto& items = *w.colDimPoints;
    EXPECT_NEAR(items[0].Number(), 96.8, 1e-4);
    EXPECT_NEAR(items[1].Number(), 202.4, 1e-4);
    EXPECT_NEAR(items[32].Number(), 277.1, 1e-4);
    EXPECT_NEAR(items[33].Number(), 482.8, 1e-4);
}

TEST_F(DimensionTest, CoincidentPointsStillGiveAWholeRecord)
{
    // Length 0, angle 0 (side +y), arrows outside: line at y 50 + 25, tails of 10 to
    // either side.
    w.m_Points[1] = {50, 50};
    w.m_Points[2] = {50, 50};
    for (int32_t direction : {1, 2, 3}) {
        SCOPED_TRACE(direction);
        w.colDimPoints.reset();
        drawing::Dimension2(w.ctx, direction, 1, 2, kOff, kAbove, kBelow, kTextSize, 0, 0, 0);
        ASSERT_TRUE(w.colDimPoints.has_value());
        const auto& items = *w.colDimPoints;
        ASSERT_EQ(items.size(), 37u);
        const double tails[8] = {5, 7.5, 4, 7.5, 5, 7.5, 6, 7.5};
        for (size_t i = 0; i < 8; ++i)
            EXPECT_NEAR(items[8 + i].Number(), tails[i], kTol) << "item " << 9 + i;
        EXPECT_EQ(items[34].Text(), w.MzrConverter1.Inch2Mezur(0.0));
        EXPECT_NEAR(items[35].Number(), 0, 1e-9);
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DimensionTest, RecordsFollowEachOtherInDrawingOrder)
{
    w.m_Points[3] = {300, 100};
    w.m_Points[4] = {280, 140};
    Aligned();
    drawing::Dimension2(w.ctx, 2, 3, 4, kOff, kAbove, kBelow, kTextSize, 0, 1, 1, std::string("20"));
    ASSERT_EQ(w.colDimPoints->size(), 74u);
    EXPECT_NEAR((*w.colDimPoints)[0].Number(), 9.68, kTol);
    EXPECT_NEAR((*w.colDimPoints)[37].Number(), 30, kTol);
    EXPECT_NEAR((*w.colDimPoints)[37 + 32].Number(), 31.45, kTol);
    EXPECT_EQ((*w.colDimPoints)[37 + 34].Text(), "20");
}

TEST_F(DimensionTest, RightToLeftTextStaysOnTheInnerSideUnlessFlippedToTheOuter)
{
    // The points of the flipped case: line at y 75 below them. Without FlipSide the text
    // point goes one offset back towards the points (y 80); turned, it is lowered by 6 and,
    // not fitting between the arrows, moved 24.5 to the right of x 290.
    struct Row {
        int32_t flipText;
        int16_t flipSide;
        double tx, ty, entry11;
    };
    const Row rows[] = {{0, 0, 290, 80, 135}, {0, 1, 290, 80, 135}, {1, 0, 314.5, 74, 135}};
    w.m_Points[3] = {300, 100};
    w.m_Points[4] = {280, 140};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.flipText << " " << r.flipSide);
        drawing::Dimension2(w.ctx, 2, 3, 4, kOff, kAbove, kBelow, kTextSize, 0, r.flipText, r.flipSide,
                            std::string("20"));
        EXPECT_NEAR(w.m_Points[10].X, r.tx, 1e-3);
        EXPECT_NEAR(w.m_Points[10].Y, r.ty, 1e-3);
        EXPECT_NEAR(w.m_Points[11].Y, r.entry11, 1e-3);
        EXPECT_NEAR(w.colDimPoints->at(w.colDimPoints->size() - 5).Number(), r.tx / 10, kTol);
        EXPECT_NEAR(w.colDimPoints->at(w.colDimPoints->size() - 4).Number(), r.ty / 10, kTol);
    }
}

TEST_F(DimensionTest, ATextThatWouldCoverAnotherMovesAlongItsLineClearOfIt)
{
    // A level dimension from (100, 200) to (499, 200): its line DimOffset + DimBelow = 25
    // above the points, its text centred on it at (299.5, 225). A text written there before
    // (centred on its base line, level) at an offset in the texts' widths (x) and height (y).
    struct Row {
        const char* name;
        double across, up;
        bool moves;
    };
    const Row rows[] = {
        {"on its place", 0, 0, true},
        {"half a height above it", 0, 0.5, true},
        {"reaching a third of it from the right", 0.35, 0, true},
        {"beside it, a height apart", 1, 0, false},
        {"a height and a half above it", 0, 1.5, false},
    };
    w.m_Points[3] = {100, 200};
    w.m_Points[4] = {499, 200};
    w.textFX.SetFontHeight(static_cast<int32_t>(kTextSize));
    const double h = w.meta.TextHeight("given"), wide = w.meta.TextWidth("given") + w.meta.TextWidth("planted");
    ASSERT_GT(h, 0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        w.meta.Cls(); // a drawing of its own
        w.colDimPoints.reset();
        w.textFX.SetTextAlign(drawing::CTextFX::kCentreBaseline);
        w.textFX.SetAngle(0);
        // "beside": half of both widths and a height apart.
        const double x = 299.5 + r.across * (r.across >= 1 ? wide / 2 + h : wide / 2), y = 225 + r.up * h;
        w.textFX.TextLine("planted", float(x), float(y));
        const drawing::CMetaFile::TextBox planted = w.meta.TextBoxes().back();
        drawing::Dimension2(w.ctx, 2, 3, 4, kOff, kAbove, kBelow, kTextSize, 0, 0, 0, std::string("given"));
        // It stays on its line, and the collection has it where it is written.
        EXPECT_FLOAT_EQ(w.m_Points[10].Y, 225);
        EXPECT_NEAR(w.colDimPoints->at(32).Number(), w.m_Points[10].X / 10, kTol);
        EXPECT_NEAR(w.colDimPoints->at(33).Number(), 22.5, kTol);
        if (!r.moves) {
            EXPECT_FLOAT_EQ(w.m_Points[10].X, 299.5);
            continue;
        }
        EXPECT_NE(w.m_Points[10].X, 299.5f);
        const drawing::CMetaFile::TextBox given = w.meta.TextBoxes().back();
        const bool apart = std::max(given.x1, given.x2) <= std::min(planted.x1, planted.x2) ||
                           std::max(planted.x1, planted.x2) <= std::min(given.x1, given.x2);
        EXPECT_TRUE(apart) << given.x1 << ".." << given.x2 << " and " << planted.x1 << ".." << planted.x2;
    }
}

TEST_F(DimensionTest, ATextStandsClearOfTheDescentOfATurnedOne)
{
    // The level dimension of the test above, its text "given" centred at (299.5, 225). A text
    // turned upright, written on its base line before it: its box reaches from the base line to
    // one side, its descent (a fifth of its height in Liberation Sans, 0.212 of 1.117 em) to the
    // other. With that side facing "given" a tenth of a height from it, the boxes are apart but
    // the printed texts are not: "given" moves along its line until a fifth of a height lies
    // between them.
    w.m_Points[3] = {100, 200};
    w.m_Points[4] = {499, 200};
    w.textFX.SetFontHeight(static_cast<int32_t>(kTextSize));
    const double h = w.meta.TextHeight("given"), half = w.meta.TextWidth("given") / 2;
    ASSERT_GT(h, 0);
    w.textFX.SetTextAlign(drawing::CTextFX::kCentreBaseline);
    w.textFX.SetAngle(90);
    // Where the turned box lies from its base line.
    w.textFX.TextLine("planted", 0, 0);
    const drawing::CMetaFile::TextBox probe = w.meta.TextBoxes().back();
    const bool boxLeftOfBaseLine = std::max(probe.x1, probe.x2) <= 1e-3;
    const double x = boxLeftOfBaseLine ? 299.5 - half - 0.1 * h : 299.5 + half + 0.1 * h;
    w.meta.Cls();
    w.colDimPoints.reset();
    w.textFX.TextLine("planted", float(x), float(225 + h / 2));
    const drawing::CMetaFile::TextBox planted = w.meta.TextBoxes().back();
    w.textFX.SetAngle(0);
    drawing::Dimension2(w.ctx, 2, 3, 4, kOff, kAbove, kBelow, kTextSize, 0, 0, 0, std::string("given"));
    EXPECT_NE(w.m_Points[10].X, 299.5f);
    EXPECT_FLOAT_EQ(w.m_Points[10].Y, 225);
    const drawing::CMetaFile::TextBox given = w.meta.TextBoxes().back();
    const double gap = std::max(std::min(given.x1, given.x2) - std::max(planted.x1, planted.x2),
                                std::min(planted.x1, planted.x2) - std::max(given.x1, given.x2));
    EXPECT_GE(gap, 0.2 * h - 1e-3) << given.x1 << ".." << given.x2 << " and " << planted.x1 << ".." << planted.x2;
}

TEST_F(DimensionTest, ATextStandsClearOfATextTurnedAslant)
{
    // The level dimension of the tests above, its text "1" centred on its base line at
    // (299.5, 225): half a height (h, 12) wide, a height high. Written before it, "88" five
    // times as high and turned 45 degrees: its two figures are as long as its line is high
    // (60 by 60), so it stands as a diamond whose diagonals run level and upright, reported
    // as two boxes, one per diagonal, each without width. Its middle is set 1.2 h left of and
    // below the small text's middle: the small text lies 0.95 h to 1.45 h right of it and
    // 0.7 h to 1.7 h above it, clear of both diagonals' boxes, yet inside the diamond (the
    // points whose distances right and up add up to less than its half diagonal, 60 / sqrt 2
    // = 3.5 h; the small text's furthest corner 1.45 + 1.7 = 3.15 h). It moves off the diamond
    // and stays near its line.
    w.m_Points[3] = {100, 200};
    w.m_Points[4] = {499, 200};
    w.textFX.SetTextAlign(drawing::CTextFX::kCentreBaseline);
    w.textFX.SetAngle(0);
    drawing::Dimension2(w.ctx, 2, 3, 4, kOff, kAbove, kBelow, kTextSize, 0, 0, 0, std::string("1"));
    ASSERT_FLOAT_EQ(w.m_Points[10].X, 299.5);
    const drawing::CMetaFile::TextBox alone = w.meta.TextBoxes().back();
    const double h = std::fabs(alone.y2 - alone.y1);
    ASSERT_GT(h, 0);
    const double bx = (alone.x1 + alone.x2) / 2, by = (alone.y1 + alone.y2) / 2;

    // The diamond's corners as the text object reports them, wherever its anchor is.
    w.textFX.SetFontHeight(static_cast<int32_t>(5 * kTextSize));
    w.textFX.SetAngle(45);
    auto plant = [&](float x, float y) {
        w.meta.Cls();
        w.colDimPoints.reset();
        w.textFX.TextLine("88", x, y);
        const auto& boxes = w.meta.TextBoxes();
        EXPECT_EQ(boxes.size(), 2u);
        const auto& a = boxes[boxes.size() - 2];
        const auto& b = boxes.back();
        // The corners in turn round the text: top left, top right, bottom right, bottom left.
        return std::array<std::pair<double, double>, 4>{
            {{a.x1, a.y1}, {b.x1, b.y1}, {a.x2, a.y2}, {b.x2, b.y2}}};
    };
    auto middle = [](const std::array<std::pair<double, double>, 4>& c) {
        return std::pair{(c[0].first + c[2].first) / 2, (c[0].second + c[2].second) / 2};
    };
    const auto probe = middle(plant(0, 0));
    const auto corners = plant(float(bx - 1.2 * h - probe.first), float(by - 1.2 * h - probe.second));
    const auto [cx, cy] = middle(corners);
    ASSERT_NEAR(cx, bx - 1.2 * h, 0.01);
    ASSERT_NEAR(cy, by - 1.2 * h, 0.01);
    // The diamond as a turned box from its bottom left corner.
    drawing::TurnedBox diamond;
    const auto [tlx, tly] = corners[0];
    const auto [brx, bry] = corners[2];
    const auto [blx, bly] = corners[3];
    diamond.x = blx;
    diamond.y = bly;
    diamond.length = std::hypot(brx - blx, bry - bly);
    diamond.height = std::hypot(tlx - blx, tly - bly);
    diamond.ux = (brx - blx) / diamond.length;
    diamond.uy = (bry - bly) / diamond.length;
    diamond.vx = (tlx - blx) / diamond.height;
    diamond.vy = (tly - bly) / diamond.height;
    // A square turned 45 degrees, its half diagonal more than the 3.15 heights the small
    // text reaches.
    ASSERT_NEAR(diamond.length / diamond.height, 1, 0.15);
    ASSERT_GT(diamond.length * std::sqrt(0.5), 3.3 * h);
    ASSERT_TRUE(drawing::Covers(drawing::LevelBox(alone.x1, alone.y1, alone.x2, alone.y2), diamond));

    w.textFX.SetFontHeight(static_cast<int32_t>(kTextSize));
    w.textFX.SetAngle(0);
    drawing::Dimension2(w.ctx, 2, 3, 4, kOff, kAbove, kBelow, kTextSize, 0, 0, 0, std::string("1"));
    const drawing::CMetaFile::TextBox given = w.meta.TextBoxes().back();
    const drawing::TurnedBox moved = drawing::LevelBox(given.x1, given.y1, given.x2, given.y2);
    EXPECT_FALSE(drawing::Covers(moved, diamond)) << given.x1 << ".." << given.x2 << ", " << given.y1 << ".." << given.y2;
    // Still beside its own line (y 225, x 100 to 499), within 3 of its heights.
    EXPECT_LE(drawing::DistanceToSegment(moved, 100, 225, 499, 225), 3 * h);
}

TEST_F(DimensionTest, ATextAtTheDrawingsEdgeStepsPastItAlongItsLine)
{
    // A short level dimension from (-39.5, 200) to (-30.5, 200), left of the canvas's origin
    // (which its bounds hold from the start: the drawing's right edge, x 0): its arrows
    // outside, its text "given text" (wider than the tails, -49.5 to -20.5) centred on its line
    // at (-35, 225), so the text's left end is the drawing's left edge. A long text turned
    // upright, written before it, reaches a quarter of a height into the text's right end and
    // far above and below it: beside the line (1.25 and 2.5 heights) the text still covers it,
    // and forward it would move its own length and the upright text's height less that quarter
    // (some 4.6 heights) to pass it, ending past x 0 by more than three heights. Back along its
    // line half a height (two quarter steps: the upright text's descent reaches a fifth of a
    // height out of its box) frees it, past the drawing's left edge by as much: the drawing's
    // reach holds three heights round it (as for a note and a DXF file's texts), so it steps
    // back there, on its line.
    w.m_Points[3] = {-39.5, 200};
    w.m_Points[4] = {-30.5, 200};
    w.textFX.SetFontHeight(static_cast<int32_t>(kTextSize));
    const double h = w.meta.TextHeight("given text"), half = w.meta.TextWidth("given text") / 2;
    ASSERT_GT(h, 0);
    ASSERT_GT(half, 4.5 + kAbove);                     // past the tails
    ASSERT_GT(-35 + half + 2 * half + 0.75 * h, 3 * h); // forward past x 0 by three heights
    w.textFX.SetTextAlign(drawing::CTextFX::kCentreBaseline);
    w.textFX.SetAngle(90);
    // Where the upright box lies from its anchor: the reported boxes' level extent.
    auto extent = [&] {
        double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
        for (const drawing::CMetaFile::TextBox& b : w.meta.TextBoxes()) {
            left = std::min({left, double(b.x1), double(b.x2)});
            right = std::max({right, double(b.x1), double(b.x2)});
            bottom = std::min({bottom, double(b.y1), double(b.y2)});
            top = std::max({top, double(b.y1), double(b.y2)});
        }
        return std::array<double, 4>{left, right, bottom, top};
    };
    w.meta.Cls();
    w.textFX.TextLine("upright planted text", 0, 0);
    const std::array<double, 4> probe = extent();
    ASSERT_GT(probe[3] - probe[2], 6 * h); // far past the text above and below
    ASSERT_LT(probe[1] - probe[0], 1.1 * h);
    const double x = -35 + half - h / 4 - probe[0];
    w.meta.Cls();
    w.colDimPoints.reset();
    w.textFX.TextLine("upright planted text", float(x), 225);
    const std::array<double, 4> planted = extent();
    ASSERT_LT(planted[1], 0);
    w.textFX.SetAngle(0);
    drawing::Dimension2(w.ctx, 2, 3, 4, kOff, kAbove, kBelow, kTextSize, 0, 0, 0, std::string("given text"));
    // On its line, moved back by less than a height.
    EXPECT_FLOAT_EQ(w.m_Points[10].Y, 225);
    EXPECT_LT(w.m_Points[10].X, -35);
    EXPECT_GT(w.m_Points[10].X, -35 - h);
    const drawing::CMetaFile::TextBox given = w.meta.TextBoxes().back();
    EXPECT_LE(std::max(given.x1, given.x2), planted[0])
        << given.x1 << ".." << given.x2 << " and " << planted[0] << ".." << planted[1];
    // Past the drawing's left edge as it stood.
    EXPECT_LT(std::min(given.x1, given.x2), -35 - half);
}

TEST_F(DimensionTest, ASecondDimensionsTextAtTheSamePlaceMovesADrawingDrawnAgainDoesNot)
{
    // Two level dimensions of no length at (100, 200), both "0" centred on their line 25 above
    // the point (DimOffset + DimBelow), at (100, 225). The second's extension lines reach
    // twice as far past its line (DimAbove 20, not 10): lines of its own, the same text at
    // the same place. A drawing drawn again writes the same dimension there again, whether
    // its first record is still in the collection or was cleared: that text keeps its place.
    struct Row {
        const char* name;
        float secondAbove;
        bool clearRecords;
        bool moves;
    };
    const Row rows[] = {
        {"a second dimension", 2 * kAbove, false, true},
        {"the same drawn again, its record kept", kAbove, false, false},
        {"the same drawn again, the records cleared", kAbove, true, false},
    };
    w.m_Points[3] = {100, 200};
    w.m_Points[4] = {100, 200};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        w.meta.Cls();
        w.colDimPoints.reset();
        drawing::Dimension2(w.ctx, 2, 3, 4, kOff, kAbove, kBelow, kTextSize, 0, 0, 0, std::string("0"));
        ASSERT_FLOAT_EQ(w.m_Points[10].X, 100);
        ASSERT_FLOAT_EQ(w.m_Points[10].Y, 225);
        const drawing::CMetaFile::TextBox first = w.meta.TextBoxes().back();
        if (r.clearRecords)
            w.colDimPoints.reset();
        drawing::Dimension2(w.ctx, 2, 3, 4, kOff, r.secondAbove, kBelow, kTextSize, 0, 0, 0, std::string("0"));
        const drawing::CMetaFile::TextBox second = w.meta.TextBoxes().back();
        if (!r.moves) {
            EXPECT_FLOAT_EQ(w.m_Points[10].X, 100);
            EXPECT_FLOAT_EQ(w.m_Points[10].Y, 225);
            continue;
        }
        EXPECT_FALSE(drawing::Covers(drawing::LevelBox(first.x1, first.y1, first.x2, first.y2),
                                     drawing::LevelBox(second.x1, second.y1, second.x2, second.y2)))
            << second.x1 << ".." << second.x2 << ", " << second.y1 << ".." << second.y2;
        // The record has the text where it is written.
        EXPECT_NEAR(w.colDimPoints->at(w.colDimPoints->size() - 5).Number(), w.m_Points[10].X / 10, kTol);
        EXPECT_NEAR(w.colDimPoints->at(w.colDimPoints->size() - 4).Number(), w.m_Points[10].Y / 10, kTol);
    }
}

TEST_F(DimensionTest, ATextReportsTheBoxOfItsOwnFont)
{
    // The box a dimension's text reports to the canvas is the one the text object reports for
    // the same text written alone at the same point, angle and alignment in DimTextSize's font,
    // whatever font height was set before it (a title's, three times the dimension's, or the
    // dimension's own) and whichever canvas the text object writes on (the one the dimension
    // measures on, or another with a font of its own). A text flipped a half turn is measured
    // to see whether it fits between its arrows too: "12'-6 1/2\"" is some 45 units long at a
    // height of 12, and 150 at 40, so a 100-unit dimension has it between them only at 12.
    struct Row {
        const char* name;
        int32_t direction;
        Entry p1, p2;
        int32_t flipText;
        int32_t heightBefore;
        bool otherCanvas;
    };
    const Row rows[] = {
        {"level", 2, {100, 200}, {499, 200}, 0, 40, false},
        {"aligned, turned 53 degrees", 1, {100, 200}, {499, 732}, 0, 40, false},
        {"level, flipped a half turn", 2, {100, 200}, {499, 200}, 1, 40, false},
        {"short, flipped, after a title", 2, {100, 200}, {200, 200}, 1, 40, false},
        {"short, flipped, in its own height", 2, {100, 200}, {200, 200}, 1, 12, false},
        {"upright, turned a quarter", 3, {300, 100}, {300, 600}, 2, 40, false},
        {"aligned, on another canvas", 1, {100, 200}, {499, 732}, 0, 40, true},
        {"short, flipped, on another canvas", 2, {100, 200}, {200, 200}, 1, 12, true},
    };
    drawing::CMetaFile other;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        w.meta.Cls();
        other.Cls();
        w.colDimPoints.reset();
        w.textFX.SetCanvas(r.otherCanvas ? static_cast<drawing::Canvas*>(&other) : &w.meta);
        w.textFX.SetAngle(0);
        w.textFX.SetFontHeight(r.heightBefore);
        w.m_Points[3] = r.p1;
        w.m_Points[4] = r.p2;
        // A turned text reports its box by both diagonals, a level one once.
        const std::size_t before = w.meta.TextBoxes().size();
        drawing::Dimension2(w.ctx, r.direction, 3, 4, kOff, kAbove, kBelow, kTextSize, 0, r.flipText, 0,
                            std::string("12'-6 1/2\""));
        ASSERT_TRUE(Messages().empty());
        const std::vector<drawing::CMetaFile::TextBox> given(w.meta.TextBoxes().begin() + before,
                                                             w.meta.TextBoxes().end());
        ASSERT_FALSE(given.empty());
        ASSERT_NE(given[0].x1, given[0].x2);

        w.textFX.SetFontHeight(static_cast<int32_t>(kTextSize));
        w.textFX.SetTextAlign(drawing::CTextFX::kCentreBaseline);
        w.textFX.SetAngle(float(w.colDimPoints->at(35).Number()));
        const std::size_t written = w.meta.TextBoxes().size();
        w.textFX.TextLine("12'-6 1/2\"", w.m_Points[10].X, w.m_Points[10].Y);
        const std::vector<drawing::CMetaFile::TextBox> alone(w.meta.TextBoxes().begin() + written,
                                                             w.meta.TextBoxes().end());
        ASSERT_EQ(given.size(), alone.size());
        for (std::size_t i = 0; i < given.size(); ++i) {
            EXPECT_FLOAT_EQ(given[i].x1, alone[i].x1);
            EXPECT_FLOAT_EQ(given[i].y1, alone[i].y1);
            EXPECT_FLOAT_EQ(given[i].x2, alone[i].x2);
            EXPECT_FLOAT_EQ(given[i].y2, alone[i].y2);
        }
    }
    w.textFX.SetCanvas(&w.meta);
}

TEST_F(DimensionTest, ArrowsOutsideWhenAsked)
{
    // The long aligned dimension with FlipArrows 1: no line between the extension lines,
    // tails of 10 outwards from D1 (80.8, 214.4) and D2 (479.8, 746.4) along -u and +u,
    // u = (0.6, 0.8), and the barbs at 205 degrees off u at D1, 25 at D2.
    drawing::Dimension2(w.ctx, 1, 1, 2, 4, kAbove, kBelow, kTextSize, 1, 0, 0);
    const auto& items = *w.colDimPoints;
    const double expected[24] = {80.8,  214.4, 74.8,       206.4,      479.8, 746.4, 485.8,      754.4,
                                 80.8,  214.4, 78.743099,  204.613828, 80.8,  214.4, 71.981207,  209.685247,
                                 479.8, 746.4, 481.856901, 756.186172, 479.8, 746.4, 488.618793, 751.114753};
    for (size_t i = 0; i < 24; ++i)
        EXPECT_NEAR(items[8 + i].Number(), expected[i] / 10, kTol) << "item " << 9 + i;
    // Entry 33 is only written with the arrows inside.
    EXPECT_EQ(w.m_Points[33].X, -1033);
    EXPECT_EQ(w.m_Points[33].Y, -2033);
    EXPECT_EQ(w.Canvas().lines.size(), 8u);
}

// --- failures leave the collection whole ---------------------------------------------------

TEST_F(DimensionTest, AnErrorPartWayAppendsNothingAndLaterRecordsKeepTheirPlace)
{
    Aligned();
    const dxfwriter::DimPoints before = *w.colDimPoints;

    // The second point is beyond any drawing coordinate: the first extension line is drawn,
    // the second fails.
    w.m_Points[5] = {1e12f, 200};
    Aligned(1, 5);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "6 - Overflow");
    EXPECT_EQ(Messages()[0].title, "Dimension2");
    EXPECT_EQ(Messages()[0].buttons, platform::MsgButtons::OkOnly);
    ASSERT_EQ(w.colDimPoints->size(), 37u);

    // A point outside the table.
    Aligned(1, 51);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].text, "9 - Subscript out of range");
    ASSERT_EQ(w.colDimPoints->size(), 37u);

    // The next good dimension is the second whole record.
    Aligned();
    ASSERT_EQ(w.colDimPoints->size(), 74u);
    for (size_t i = 0; i < 37; ++i) {
        const auto& a = before[i];
        const auto& b = (*w.colDimPoints)[37 + i];
        ASSERT_EQ(a.IsText(), b.IsText()) << i;
        EXPECT_EQ(a.Number(), b.Number()) << i;
        EXPECT_EQ(a.Text(), b.Text()) << i;
    }
}

// The DXF writer reads the collection in steps of 37: after a failed dimension the next one
// is still a block of its own, with its own text and justification.
TEST_F(DimensionTest, TheDxfBlocksAfterAFailedDimensionAreWhole)
{
    Aligned(1, 2, std::string("first"));
    w.m_Points[5] = {1e12f, 200};
    Aligned(1, 5, std::string("broken"));
    Aligned(1, 2, std::string("second"));
    ASSERT_EQ(Messages().size(), 1u);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    dxfwriter::CDxf dxf;
    dxf.Filename = dir.filePath("dims.dxf").toStdString();
    ASSERT_TRUE(dxf.CreateDXF(*w.colDimPoints));
    ASSERT_TRUE(dxf.CloseDXF());

    // Group code and value lines, CR LF each.
    std::ifstream in(dxf.Filename, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(all, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    std::vector<std::string> blocks, texts, justifications;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const int code = std::stoi(lines[i]);
        if (code == 2 && lines[i + 1].rfind("*D", 0) == 0)
            blocks.push_back(lines[i + 1]);
        // The texts and justifications of the blocks (the header and tables have their own).
        if (blocks.empty())
            continue;
        if (code == 1)
            texts.push_back(lines[i + 1]);
        if (code == 72)
            justifications.push_back(lines[i + 1]);
    }
    EXPECT_EQ(blocks, (std::vector<std::string>{"*D1", "*D2"}));
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(justifications.size(), 2u);
    for (const std::string& j : justifications)
        EXPECT_EQ(std::stoi(j), 1); // centred
}

TEST_F(DimensionTest, AnErrorOfTheTextAppendsNoPartOfTheRecord)
{
    // The text object has lost its canvas: the lines are drawn, the text fails.
    w.textFX.Destroy();
    Aligned();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "DimText");
    EXPECT_EQ(Messages()[0].text, "91 - Object variable or With block variable not set");
    EXPECT_FALSE(w.colDimPoints.has_value());
    EXPECT_EQ(w.Canvas().lines.size(), 7u);
}

TEST_F(DimensionTest, AnUnusableTextHeightAppendsNoPartOfTheRecord)
{
    drawing::Dimension2(w.ctx, 1, 1, 2, 4, kAbove, kBelow, std::numeric_limits<float>::quiet_NaN(), 0, 0, 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "DimText");
    EXPECT_EQ(Messages()[0].text, "6 - Overflow");
    EXPECT_FALSE(w.colDimPoints.has_value());
}

TEST_F(DimensionTest, WithoutALineObjectNothingIsDrawnOrAppended)
{
    w.ctx.m_DrawFX = nullptr;
    Aligned();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Dimension2");
    EXPECT_FALSE(w.colDimPoints.has_value());
}

// --- DimText on its own ---------------------------------------------------------------------

TEST_F(DimensionTest, DimTextAppendsItsFiveItems)
{
    w.m_Points[10] = {123, 456};
    drawing::DimText(w.ctx, "abc", 11.5f, 0.5f, 0, 30);
    ASSERT_TRUE(w.colDimPoints.has_value());
    const auto& items = *w.colDimPoints;
    ASSERT_EQ(items.size(), 5u);
    EXPECT_NEAR(items[0].Number(), 12.3, kTol);
    EXPECT_NEAR(items[1].Number(), 45.6, kTol);
    EXPECT_EQ(items[2].Text(), "abc");
    // 0.5 radians.
    EXPECT_NEAR(items[3].Number(), 28.647890, 1e-4);
    EXPECT_EQ(items[4].Text(), "C");
    // 11.5 rounds to the even 12.
    EXPECT_EQ(w.textFX.FontHeight(), 12);
}

TEST_F(DimensionTest, DimTextTurns)
{
    struct Turn {
        int32_t flipText;
        float angle; // radians
        double degrees;
    };
    const Turn turns[] = {
        {0, 0.5f, 28.647890},
        {3, 0.5f, 28.647890 - 90},
        {4, 0.5f, 28.647890},
        // A turn that would read upside down gets half a turn more: 28.6 - 180 and 28.6 + 90
        // read as 28.6 and -61.4.
        {1, 0.5f, 28.647890},
        {2, 0.5f, 28.647890 + 90 - 180},
        // Past a whole turn once the quarter is added: one turn comes off.
        {2, 5.0f, 5.0 * 180 / std::numbers::pi + 90 - 360},
        // Below zero it stays below zero where it reads; 57.3 - 180 reads as 57.3.
        {3, 1.0f, 1.0 * 180 / std::numbers::pi - 90},
        {1, 1.0f, 1.0 * 180 / std::numbers::pi},
        // A vertical dimension downwards (270), unturned or turned -90: bottom to top and
        // level.
        {0, 4.712389f, 90},
        {3, 4.712389f, 0},
        {1, 4.712389f, 90},
        {2, 1.5707964f, 0},
        {2, 4.712389f, 360},
        {0, 3.1415927f, 0},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(testing::Message() << t.flipText << " " << t.angle);
        w.colDimPoints.reset();
        drawing::DimText(w.ctx, "x", 12, t.angle, t.flipText, 30);
        ASSERT_EQ(w.colDimPoints->size(), 5u);
        EXPECT_NEAR((*w.colDimPoints)[3].Number(), t.degrees, 1e-4);
    }
}

TEST_F(DimensionTest, DimTextJustificationByAlignment)
{
    const std::pair<int32_t, const char*> table[] = {{0, "L"},  {8, "L"},  {24, "L"}, {6, "C"}, {14, "C"},
                                                     {30, "C"}, {2, "R"},  {10, "R"}, {26, "R"}};
    for (const auto& [alignment, justification] : table) {
        w.colDimPoints.reset();
        drawing::DimText(w.ctx, "x", 12, 0, 0, alignment);
        ASSERT_EQ(w.colDimPoints->size(), 5u) << alignment;
        EXPECT_EQ((*w.colDimPoints)[4].Text(), justification) << alignment;
    }
    EXPECT_TRUE(Messages().empty());

    // Any other alignment would leave a record without its last item: refused, with nothing
    // drawn.
    w.colDimPoints.reset();
    const size_t texts = w.Canvas().texts.size();
    drawing::DimText(w.ctx, "x", 12, 0, 0, 1);
    EXPECT_FALSE(w.colDimPoints.has_value());
    EXPECT_EQ(w.Canvas().texts.size(), texts);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "5 - Invalid procedure call or argument");
    EXPECT_EQ(Messages()[0].title, "DimText");
}

TEST_F(DimensionTest, AnEmptyTextDrawsNothingButKeepsItsPlaceInTheRecord)
{
    w.textFX.SetTextAlign(0);
    Aligned(1, 2, std::string());
    ASSERT_EQ(w.colDimPoints->size(), 37u);
    EXPECT_EQ((*w.colDimPoints)[34].Text(), "");
    EXPECT_EQ((*w.colDimPoints)[35].Number(), 0);
    EXPECT_EQ((*w.colDimPoints)[36].Text(), "C");
    EXPECT_TRUE(w.Canvas().texts.empty());
    // The text object is not touched.
    EXPECT_EQ(w.textFX.TextAlign(), 0);
}

TEST_F(DimensionTest, AFailedTextPutsTheAngleBack)
{
    // The text point cannot be drawn: the failure comes after the angle was turned.
    w.textFX.SetAngle(15);
    w.m_Points[10] = {4e9f, 0};
    drawing::DimText(w.ctx, "x", 12, 1, 0, 30);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "6 - Overflow");
    EXPECT_EQ(w.textFX.Angle(), 15);
    EXPECT_FALSE(w.colDimPoints.has_value());
}

} // namespace
