// The check that a dimension's text stands by its own line (dimension_texts.h), on planted
// pages: records in real lengths as the drawing layer appends them, the page's texts in pixels
// as the printer's witness sees them.
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/round_trip/dimension_texts.h"

namespace e2e_test::round_trip {
namespace {

// The page shows the drawing 10 pixels to the real unit, y turned down, its origin at
// (500, 2000). Every text is 60 pixels long and h = 20 high.
constexpr double kH = 20;
QPointF ToReal(QPointF page) { return {(page.x() - 500) / 10, (2000 - page.y()) / 10}; }

// One dimension's record: 8 segments, then its text at `at` (real lengths), level.
void Record(dxfwriter::DimPoints& r, const std::vector<QLineF>& segments, const char* text, QPointF at)
{
    for (const QLineF& s : segments)
        r.insert(r.end(), {s.x1(), s.y1(), s.x2(), s.y2()});
    r.insert(r.end(), {at.x(), at.y(), dxfwriter::DimPointItem(text), 0.0, "C"});
}

// A level dimension from (0, 0) to (100, 0), the arrows inside (the third and fourth segments
// from each arrow to the middle), its extension lines down from 1 above, barbs 3 long.
const std::vector<QLineF> kLevel = {QLineF(0, 1, 0, -10),  QLineF(100, 1, 100, -10), QLineF(0, 0, 50, 0),
                                    QLineF(100, 0, 50, 0), QLineF(0, 0, 3, 1),       QLineF(0, 0, 3, -1),
                                    QLineF(100, 0, 97, 1), QLineF(100, 0, 97, -1)};
// An upright one from (200, 0) to (200, 100), its extension lines from the right.
const std::vector<QLineF> kUpright = {QLineF(201, 0, 190, 0),   QLineF(201, 100, 190, 100), QLineF(200, 0, 200, 50),
                                      QLineF(200, 100, 200, 50), QLineF(200, 0, 201, 3),     QLineF(200, 0, 199, 3),
                                      QLineF(200, 100, 201, 97), QLineF(200, 100, 199, 97)};

// A plumb dimension of no length at the point (300, 0) (page (3500, 2000)): drawn level, its
// line's one point (300, 10) set off 10 above it, the tails 3 each way from there (arrows
// outside), both extension lines from (300, 1) up past the line.
const std::vector<QLineF> kNoLength = {QLineF(300, 1, 300, 11),  QLineF(300, 1, 300, 11), QLineF(300, 10, 297, 10),
                                       QLineF(300, 10, 303, 10), QLineF(300, 10, 303, 11), QLineF(300, 10, 303, 9),
                                       QLineF(300, 10, 297, 11), QLineF(300, 10, 297, 9)};
// A level one from (0, 0) to (100, 0) with its arrows inside, its line recorded twice from end
// to end (as the drawing records such a line), its extension lines from 40 below.
const std::vector<QLineF> kLevelFarPoints = {QLineF(0, -40, 0, 1),  QLineF(100, -40, 100, 1), QLineF(0, 0, 100, 0),
                                             QLineF(0, 0, 100, 0),  QLineF(0, 0, 3, 1),        QLineF(0, 0, 3, -1),
                                             QLineF(100, 0, 97, 1), QLineF(100, 0, 97, -1)};

// A text whose base line's middle is at `middle` on the page, level, or upright reading up
// (its top to the left, its descent to the right): its box the font's ascent above the base
// line and its descent below, corners from the top left round.
platform::PageText Printed(const char* text, QPointF middle, bool upright = false)
{
    const double up = AscentShare() * kH, down = kH - up;
    const double x = middle.x(), y = middle.y();
    QPolygonF o;
    if (upright)
        o << QPointF(x - up, y + 30) << QPointF(x - up, y - 30) << QPointF(x + down, y - 30) << QPointF(x + down, y + 30);
    else
        o << QPointF(x - 30, y - up) << QPointF(x + 30, y - up) << QPointF(x + 30, y + down) << QPointF(x - 30, y + down);
    return {text, o, QRectF(0, 0, 5000, 5000)};
}

// The level text's base line's middle with its box's foot `gap` pixels above the line (page
// y 2000), over the line's middle; the upright text's with its box's right side `gap` pixels
// left of its line (page x 2500), by the line's middle (page y 1500).
QPointF LevelAbove(double gap) { return {1000, 2000 - gap - (1 - AscentShare()) * kH}; }
QPointF UprightLeft(double gap) { return {2500 - gap - (1 - AscentShare()) * kH, 1500}; }

TEST(DimensionTextsCheck, ATextTwoHeightsOffItsLineStandsByItFourHeightsOffDoesNot)
{
    struct Text {
        const std::vector<QLineF>* line; // nullptr: a text printed with no record
        const char* text;
        QPointF middle; // on the page
        bool upright;
        bool printed = true;
    };
    struct Case {
        const char* what;
        std::vector<Text> texts;
        int faults, measured, unmeasured;
        const char* named = ""; // a text the fault names
    };
    const std::vector<Case> cases = {
        {"both on their lines",
         {{&kLevel, "8'-4\"", LevelAbove(0), false}, {&kUpright, "1'-8\"", UprightLeft(0), true}}, 0, 2, 0},
        {"both two heights off",
         {{&kLevel, "8'-4\"", LevelAbove(2 * kH), false}, {&kUpright, "1'-8\"", UprightLeft(2 * kH), true}}, 0, 2, 0},
        {"the level text four heights above its line",
         {{&kLevel, "8'-4\"", LevelAbove(4 * kH), false}, {&kUpright, "1'-8\"", UprightLeft(2 * kH), true}}, 1, 2, 0,
         "8'-4\""},
        {"the upright text four heights left of its line",
         {{&kLevel, "8'-4\"", LevelAbove(2 * kH), false}, {&kUpright, "1'-8\"", UprightLeft(4 * kH), true}}, 1, 2, 0,
         "1'-8\""},
        // On the level line's own level, its box's left end past the line's end (page x 1500,
        // the arrow's point): two heights past stands by it, four do not.
        {"the level text two heights past its line's end",
         {{&kLevel, "8'-4\"", {1500 + 2 * kH + 30, 2000}, false}, {&kUpright, "1'-8\"", UprightLeft(0), true}}, 0, 2, 0},
        {"the level text four heights past its line's end",
         {{&kLevel, "8'-4\"", {1500 + 4 * kH + 30, 2000}, false}, {&kUpright, "1'-8\"", UprightLeft(0), true}}, 1, 2, 0,
         "8'-4\""},
        // The upright text's box by the far side of the level text's line is no nearer its own.
        {"the upright text by the level line",
         {{&kLevel, "8'-4\"", LevelAbove(0), false}, {&kUpright, "1'-8\"", {1010, 1850}, true}}, 1, 2, 0, "1'-8\""},
        // The upright "0"" of a dimension of no length, its box's right side on the extension
        // lines' start (page x 3500, y 1990) and its box from y 1980 to 2040: 80 pixels (four
        // heights) under its line's point (page y 1900), and by the points it labels.
        {"a dimension of no length, its text by its points",
         {{&kLevel, "8'-4\"", LevelAbove(0), false},
          {&kUpright, "1'-8\"", UprightLeft(0), true},
          {&kNoLength, "0\"", {3500 - (1 - AscentShare()) * kH, 2010}, true}},
         0, 3, 0},
        // The same text four heights (80 pixels) left of those points: 80 from them and
        // hypot(50, 80) = 94 from the nearest tail's end (page (3470, 1900)).
        {"a dimension of no length, its text four heights from its points",
         {{&kLevel, "8'-4\"", LevelAbove(0), false},
          {&kUpright, "1'-8\"", UprightLeft(0), true},
          {&kNoLength, "0\"", {3500 - 4 * kH - (1 - AscentShare()) * kH, 2010}, true}},
         1, 3, 0, "0\""},
        // A dimension with a length is judged by its line alone: a text by where its extension
        // lines start (page (500, 2400)), 20 heights under its line, is far from it.
        {"a text by the points of a dimension with a length",
         {{&kLevelFarPoints, "8'-4\"", {560, 2400}, false}, {&kUpright, "1'-8\"", UprightLeft(0), true}}, 1, 2, 0,
         "8'-4\""},
        // A page of one dimension: no fit to place its text by, so it is counted, not passed.
        {"a page of one dimension", {{&kLevel, "8'-4\"", LevelAbove(4 * kH), false}}, 0, 0, 1},
        // Two level dimensions whose texts share an x: no fit across, both counted.
        {"two texts on one x",
         {{&kLevel, "8'-4\"", LevelAbove(4 * kH), false}, {&kLevel, "3\"", LevelAbove(8 * kH), false}}, 0, 0, 2},
        // A text the page does not print is said.
        {"a dimension text not on the page",
         {{&kLevel, "8'-4\"", LevelAbove(0), false},
          {&kUpright, "1'-8\"", UprightLeft(0), true},
          {&kLevel, "7\"", LevelAbove(kH), false, false}},
         1, 2, 0, "7\""},
        // Another text printed first (a title) is no dimension's.
        {"a title before them",
         {{nullptr, "Common Rezude", {300, 300}, false},
          {&kLevel, "8'-4\"", LevelAbove(2 * kH), false},
          {&kUpright, "1'-8\"", UprightLeft(2 * kH), true}},
         0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dxfwriter::DimPoints records;
        std::vector<platform::PageText> texts;
        for (const Text& t : c.texts) {
            if (t.line)
                Record(records, *t.line, t.text, ToReal(t.middle));
            if (t.printed)
                texts.push_back(Printed(t.text, t.middle, t.upright));
        }
        const DimensionTextsOnPage found = DimensionTextsByTheirLines(records, 0, texts);
        EXPECT_EQ(found.faults.size(), static_cast<std::size_t>(c.faults)) << testing::PrintToString(found.faults);
        EXPECT_EQ(found.measured, c.measured);
        EXPECT_EQ(found.unmeasured, c.unmeasured);
        if (*c.named && !found.faults.empty())
            EXPECT_NE(found.faults.front().find(std::string("\"") + c.named + "\""), std::string::npos)
                << found.faults.front();
    }
}

// A page whose drawing is so wide that its dimension texts print a couple of printer pixels
// high. The printer lays each glyph on its own pixels, so a text runs longer than the recorded
// width it is centred by: here each "1'-0 1/16"" (10 glyphs) is centred by 7.2 pixels and
// prints 9.7 long (a quarter of a pixel a glyph more), its middle 1.25 pixels along it past
// its point. The page shows the drawing 2.4 pixels to the real unit, y turned down, its origin
// at (500, 2000); two level texts at real (0, 0) and (60, 20), two upright ones reading up at
// (20, 20) and (40, 0), each 1 real unit (2.4 pixels) from its own line on its descent's side.
// Level and upright texts share their mean x (30) and y (10) and the strays do not follow x or
// y, so each axis's fit is the true mapping moved by the mean stray, 0.625: every text stands
// hypot(0.625, 0.625) = 0.88 pixels off it. At h = 2.234 (a quarter 0.56) the glyphs' quarter
// pixels (2.5) cannot tell that from a text moved: where each is printed is counted, not
// judged. At h = 20 (a quarter 5) the same strays are judged, and well within it.
TEST(DimensionTextsCheck, TextsAFewPixelsHighAreNotJudgedByTheirPlace)
{
    const char* text = "1'-0 1/16\"";
    constexpr double kScale = 2.4, kCentredBy = 7.2, kPrintedLength = 9.7;
    auto page = [&](QPointF real) { return QPointF(500 + kScale * real.x(), 2000 - kScale * real.y()); };
    struct Placed {
        QPointF real;
        bool upright;
    };
    const std::vector<Placed> placed = {{{0, 0}, false}, {{60, 20}, false}, {{20, 20}, true}, {{40, 0}, true}};
    for (const double h : {2.234, 20.0}) {
        SCOPED_TRACE(h);
        dxfwriter::DimPoints records;
        std::vector<platform::PageText> texts;
        for (const Placed& t : placed) {
            const double x = t.real.x(), y = t.real.y();
            // The line a real unit below a level text, right of an upright one (reading up,
            // its descent is on its right).
            const QLineF line = t.upright ? QLineF(x + 1, y - 5, x + 1, y + 5) : QLineF(x - 5, y - 1, x + 5, y - 1);
            const QPointF mid = line.center();
            Record(records,
                   {line, line, QLineF(line.p1(), mid), QLineF(line.p2(), mid), line, line, line, line}, text,
                   t.real);
            // Printed from its point back by half the width it is centred by, along u, its
            // box from the ascent above the base line (against v) to the descent below.
            const QPointF u = t.upright ? QPointF(0, -1) : QPointF(1, 0);
            const QPointF v = t.upright ? QPointF(1, 0) : QPointF(0, 1);
            const QPointF start = page(t.real) - u * (kCentredBy / 2);
            const QPointF o0 = start - v * (AscentShare() * h);
            QPolygonF o;
            o << o0 << o0 + u * kPrintedLength << o0 + u * kPrintedLength + v * h << o0 + v * h;
            texts.push_back({text, o, QRectF(0, 0, 5000, 5000)});
        }
        const DimensionTextsOnPage found = DimensionTextsByTheirLines(records, 0, texts);
        EXPECT_TRUE(found.faults.empty()) << testing::PrintToString(found.faults);
        EXPECT_EQ(found.measured, 4);
        EXPECT_EQ(found.placeUnjudged, h < 5 ? 4 : 0);
    }
}

// The records of the view before the page's are not the page's: only those from `first` on
// are looked for on it.
TEST(DimensionTextsCheck, OnlyThePagesRecordsAreLookedFor)
{
    dxfwriter::DimPoints records;
    Record(records, kLevel, "99'", {0, 50}); // the view's, not printed
    const std::size_t first = records.size();
    Record(records, kLevel, "8'-4\"", ToReal(LevelAbove(0)));
    Record(records, kUpright, "1'-8\"", ToReal(UprightLeft(0)));
    const std::vector<platform::PageText> texts = {Printed("8'-4\"", LevelAbove(0)),
                                                   Printed("1'-8\"", UprightLeft(0), true)};
    const DimensionTextsOnPage found = DimensionTextsByTheirLines(records, first, texts);
    EXPECT_TRUE(found.faults.empty()) << testing::PrintToString(found.faults);
    EXPECT_EQ(found.measured, 2);
}

} // namespace
} // namespace e2e_test::round_trip
