// The line object: what each primitive records on the recording canvas (the metafile records,
// the last point and the box it reports), its entry modes, rounding and failures, and a few
// pictures checked by their pixels after playback.

#include "common/error.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "fx_support.h"
#include "platform/picture_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using drawing::CDrawFX;
using drawing::CMetaFile;
using fxtest::Drawn;
using fxtest::Record;
namespace wmf = drawing::wmf;

namespace {

struct Box {
    float x1, y1, x2, y2;
};

// A line object wired to a recording canvas as the main window wires them, with the events
// also kept for the test.
class DrawFXTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        meta.SetDrawFX(&fx);
        fx.SetCanvas(&meta);
        auto canvasHook = fx.BoundsChanged;
        fx.BoundsChanged = [this, canvasHook](float a, float b, float c, float d) {
            events.push_back({a, b, c, d});
            if (canvasHook)
                canvasHook(a, b, c, d);
        };
        meta.Cls();
    }

    std::vector<Record> Finish()
    {
        meta.MetaClose();
        const auto* bits = drawing::GetMetaFileBits(meta.hmf());
        return bits ? fxtest::Records(*bits) : std::vector<Record>{};
    }

    // Records since the last call to Mark (without finishing the recording).
    void Mark() { mark = DrawnSoFar().size(); }
    std::vector<Record> DrawnSoFar()
    {
        auto* rec = dynamic_cast<drawing::MetafileRecorder*>(drawing::DcFromHandle(meta.hdc()));
        return rec ? Drawn(fxtest::Records(rec->Records(), true)) : std::vector<Record>{};
    }
    std::vector<Record> DrawnSinceMark()
    {
        auto all = DrawnSoFar();
        return std::vector<Record>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
    }

    CMetaFile meta;
    CDrawFX fx;
    std::vector<Box> events;
    size_t mark = 0;
};

// MOVETO and LINETO keep y before x.
void ExpectLine(const std::vector<Record>& recs, int x1, int y1, int x2, int y2)
{
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].function, wmf::MOVETO);
    EXPECT_EQ(recs[0].S(1), x1);
    EXPECT_EQ(recs[0].S(0), y1);
    EXPECT_EQ(recs[1].function, wmf::LINETO);
    EXPECT_EQ(recs[1].S(1), x2);
    EXPECT_EQ(recs[1].S(0), y2);
}

void ExpectBox(const Box& b, float x1, float y1, float x2, float y2, float tol = 1e-4f)
{
    EXPECT_NEAR(b.x1, x1, tol);
    EXPECT_NEAR(b.y1, y1, tol);
    EXPECT_NEAR(b.x2, x2, tol);
    EXPECT_NEAR(b.y2, y2, tol);
}

} // namespace

// --- DrawLine: optional arguments and entry modes ----------------------------------------------

struct LineCase {
    const char* name;
    int32_t entryMode;
    float lastX, lastY;
    float x1, y1;
    std::optional<float> x2, y2;
    float fromX, fromY, toX, toY;
};

TEST_F(DrawFXTest, DrawLineEntryModesAndMissingEnds)
{
    const LineCase cases[] = {
        // The given point is the end; the start is the last point.
        {"one point, absolute", 0, 0, 0, 10, 20, {}, {}, 0, 0, 10, 20},
        {"one point, relative", 1, 3, 4, 10, 20, {}, {}, 3, 4, 13, 24},
        // Relative with both ends: the start is absolute, the second pair an offset from it.
        {"two points, relative", 1, 50, 50, 1, 2, 3, 4, 1, 2, 4, 6},
        // Any mode other than 0 is relative for lines.
        {"two points, mode 2", 2, 50, 50, 1, 2, 3, 4, 1, 2, 4, 6},
        {"two points, absolute", 0, 50, 50, 1, 2, 3, 4, 1, 2, 3, 4},
        // Only X2 given: as if neither were.
        {"X2 alone", 0, 3, 4, 5, 5, 7, {}, 3, 4, 5, 5},
        {"Y2 alone", 0, 3, 4, 5, 5, {}, 7, 3, 4, 5, 5},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        fx.SetLastX(c.lastX);
        fx.SetLastY(c.lastY);
        fx.SetEntryMode(c.entryMode);
        events.clear();
        Mark();
        fx.DrawLine(c.x1, c.y1, c.x2, c.y2);
        ExpectLine(DrawnSinceMark(), int(c.fromX), int(c.fromY), int(c.toX), int(c.toY));
        EXPECT_EQ(fx.GetLastPoint(), (drawing::SinglePoint{c.toX, c.toY}));
        ASSERT_EQ(events.size(), 1u);
        ExpectBox(events[0], c.fromX, c.fromY, c.toX, c.toY);
    }
}

TEST_F(DrawFXTest, MoveToPointThenLineFromIt)
{
    fx.MoveToPoint(0, 0);
    fx.DrawLine(10, 20);
    const auto recs = Drawn(Finish());
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[0].function, wmf::MOVETO);
    ExpectLine({recs[1], recs[2]}, 0, 0, 10, 20);
    ASSERT_EQ(events.size(), 2u);
    ExpectBox(events[0], 0, 0, 0, 0);
}

TEST_F(DrawFXTest, MoveToPointIsRelativeOnlyInModeOne)
{
    struct Case {
        int32_t mode;
        float x, y;
    } cases[] = {{0, 5, 6}, {1, 15, 26}, {2, 5, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        fx.SetLastX(10);
        fx.SetLastY(20);
        fx.SetEntryMode(c.mode);
        Mark();
        fx.MoveToPoint(5, 6);
        const auto recs = DrawnSinceMark();
        ASSERT_EQ(recs.size(), 1u);
        EXPECT_EQ(recs[0].S(1), c.x);
        EXPECT_EQ(recs[0].S(0), c.y);
        EXPECT_EQ(fx.GetLastPoint(), (drawing::SinglePoint{c.x, c.y}));
    }
}

TEST_F(DrawFXTest, HalvesReachGdiRoundedToEvenWhileLastPointAndEventKeepThem)
{
    fx.DrawLine(2.5f, 3.5f, 0.5f, -2.5f);
    ExpectLine(Drawn(Finish()), 2, 4, 0, -2);
    EXPECT_EQ(fx.GetLastPoint(), (drawing::SinglePoint{0.5f, -2.5f}));
    ASSERT_EQ(events.size(), 1u);
    ExpectBox(events[0], 2.5f, 3.5f, 0.5f, -2.5f, 0);
}

// --- polar and isometric lines ----------------------------------------------------------------

TEST_F(DrawFXTest, PolarLines)
{
    fx.SetEntryMode(1); // ignored by polar lines
    fx.MoveToPoint(0, 0);
    Mark();
    fx.DrawPolarLine(90, 10);
    ExpectLine(DrawnSinceMark(), 0, 0, 0, 10);
    EXPECT_NEAR(fx.LastX(), 0, 1e-5);
    EXPECT_FLOAT_EQ(fx.LastY(), 10);

    Mark();
    fx.DrawPolarLine(0, 10, 2, 3);
    ExpectLine(DrawnSinceMark(), 2, 3, 12, 3);
    EXPECT_EQ(fx.GetLastPoint(), (drawing::SinglePoint{12, 3}));

    // 30 degrees from the last point (12, 3): (12 + 20 cos 30, 3 + 20 sin 30) = (29.320508, 13).
    events.clear();
    Mark();
    fx.DrawPolarLine(30, 20);
    ExpectLine(DrawnSinceMark(), 12, 3, 29, 13);
    ASSERT_EQ(events.size(), 1u);
    ExpectBox(events[0], 12, 3, 29.320508f, 13);
}

struct Line3DCase {
    const char* name;
    float x1, y1, z1;
    std::optional<float> x2, y2, z2;
    float endX, endY;
    int gdiEndX, gdiEndY;
};

TEST_F(DrawFXTest, IsometricProjectionOfEachAxis)
{
    // x runs at 30 degrees, y straight up, z at 330: 10 cos 30 = 8.660254.
    const Line3DCase cases[] = {
        {"x axis", 0, 0, 0, 10, 0, 0, 8.660254f, 5, 9, 5},
        {"z axis", 0, 0, 0, 0, 0, 10, 8.660254f, -5, 9, -5},
        {"y axis", 0, 0, 0, 0, 10, 0, 0, 10, 0, 10},
        // X = (x + z) cos 30, Y = y + (x - z) / 2
        {"all three", 0, 0, 0, 4, 3, 2, 5.196152f, 4, 5, 4},
    };
    for (const Line3DCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mark();
        fx.DrawLine3D(c.x1, c.y1, c.z1, c.x2, c.y2, c.z2);
        ExpectLine(DrawnSinceMark(), 0, 0, c.gdiEndX, c.gdiEndY);
        EXPECT_NEAR(fx.LastX(), c.endX, 1e-5);
        EXPECT_NEAR(fx.LastY(), c.endY, 1e-5);
        EXPECT_EQ(fx.LastX3D(), *c.x2);
        EXPECT_EQ(fx.LastY3D(), *c.y2);
        EXPECT_EQ(fx.LastZ3D(), *c.z2);
    }
}

TEST_F(DrawFXTest, Line3DFillsEachMissingEndFromTheLast3DPoint)
{
    fx.SetLastX3D(1);
    fx.SetLastY3D(2);
    fx.SetLastZ3D(3);
    // Only the end's x, y and z given: the start is the last 3-D point (1, 2, 3), projected
    // to ((1 + 3) cos 30, 2 + (1 - 3) / 2) = (3.464102, 1); the event carries it rounded.
    events.clear();
    Mark();
    fx.DrawLine3D(10, 0, 0);
    ExpectLine(DrawnSinceMark(), 3, 1, 9, 5);
    ASSERT_EQ(events.size(), 1u);
    ExpectBox(events[0], 3, 1, 8.660254f, 5);
    EXPECT_EQ(fx.LastX3D(), 10);
    EXPECT_EQ(fx.LastY3D(), 0);
    EXPECT_EQ(fx.LastZ3D(), 0);

    // Only Z2 missing: Z2 := Z1 (6), Z1 := last z (0); start (0, 0, 0), end (4, 0, 6):
    // ((4 + 6) cos 30, (4 - 6) / 2) = (8.660254, -1).
    Mark();
    fx.DrawLine3D(0, 0, 6, 4, 0);
    ExpectLine(DrawnSinceMark(), 0, 0, 9, -1);
    EXPECT_EQ(fx.LastZ3D(), 6);
}

TEST_F(DrawFXTest, Line3DRelativeStartsAtTheLast2DPoint)
{
    fx.SetEntryMode(2);
    fx.MoveToPoint(100, 50);
    fx.SetLastX3D(1);
    fx.SetLastY3D(2);
    fx.SetLastZ3D(3);
    Mark();
    fx.DrawLine3D(1, 1, 1, 10, 0, 0);
    ExpectLine(DrawnSinceMark(), 100, 50, 109, 55);
    EXPECT_NEAR(fx.LastX(), 108.660254, 1e-4);
    EXPECT_FLOAT_EQ(fx.LastY(), 55);
    // The start's coordinates only feed the 3-D last point: (1 + 10, 1 + 0, 1 + 0).
    EXPECT_EQ(fx.LastX3D(), 11);
    EXPECT_EQ(fx.LastY3D(), 1);
    EXPECT_EQ(fx.LastZ3D(), 1);
}

// --- points, circles, ellipses, arcs, rectangles ---------------------------------------------------

TEST_F(DrawFXTest, PointIsACrossWithTheEventsOfItsStrokesAndItsBox)
{
    fx.DrawPoint(10, 20, 4);
    const auto recs = Drawn(Finish());
    ASSERT_EQ(recs.size(), 4u);
    ExpectLine({recs[0], recs[1]}, 8, 20, 12, 20);
    ExpectLine({recs[2], recs[3]}, 10, 18, 10, 22);
    ASSERT_EQ(events.size(), 3u);
    ExpectBox(events[0], 8, 20, 12, 20);
    ExpectBox(events[1], 10, 18, 10, 22);
    ExpectBox(events[2], 8, 18, 12, 22);
    EXPECT_EQ(fx.GetLastPoint(), (drawing::SinglePoint{10, 22}));
}

struct ShapeCase {
    const char* name;
    int32_t mode;
    float cx, cy, rx, ry;
    float l, t, r, b; // the box
};

TEST_F(DrawFXTest, CirclesAndEllipsesRecordTheirBoxAndLeaveTheCentre)
{
    const ShapeCase cases[] = {
        {"circle", 0, 10, 20, 5, 5, 5, 15, 15, 25},
        // Mode 1 offsets the centre by the last point (100, 100).
        {"circle, mode 1", 1, 10, 20, 5, 5, 105, 115, 115, 125},
        // Other modes are absolute for shapes.
        {"circle, mode 2", 2, 10, 20, 5, 5, 5, 15, 15, 25},
        {"ellipse", 0, 0, 0, 30, 10, -30, -10, 30, 10},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        fx.SetLastX(100);
        fx.SetLastY(100);
        fx.SetEntryMode(c.mode);
        events.clear();
        Mark();
        if (c.rx == c.ry)
            fx.DrawCircle(c.cx, c.cy, c.rx);
        else
            fx.DrawEllipse(c.cx, c.cy, c.rx, c.ry);
        const auto recs = DrawnSinceMark();
        ASSERT_EQ(recs.size(), 1u);
        EXPECT_EQ(recs[0].function, wmf::ELLIPSE);
        // ELLIPSE: bottom, right, top, left.
        EXPECT_EQ(recs[0].S(3), c.l);
        EXPECT_EQ(recs[0].S(2), c.t);
        EXPECT_EQ(recs[0].S(1), c.r);
        EXPECT_EQ(recs[0].S(0), c.b);
        ASSERT_EQ(events.size(), 1u);
        ExpectBox(events[0], c.l, c.t, c.r, c.b);
        EXPECT_EQ(fx.GetLastPoint(), (drawing::SinglePoint{(c.l + c.r) / 2, (c.t + c.b) / 2}));
    }
}

struct ArcCase {
    const char* name;
    float radius;
    float start, finish;
    int32_t aspect;
    float l, t, r, b;
    int xs, ys, xe, ye;
};

TEST_F(DrawFXTest, ArcBoxByAspectAndRadialsByRadius)
{
    const float halfPi = 1.5707963267948966f;
    const ArcCase cases[] = {
        // Aspect above 1 narrows the box; the radials keep the full radius.
        {"aspect 2", 10, 0, halfPi, 2, -5, -10, 5, 10, 10, 0, 0, -10},
        // Aspect 0 flattens it.
        {"aspect 0", 10, 0, halfPi, 0, -10, 0, 10, 0, 10, 0, 0, -10},
        {"aspect 1", 10, halfPi, 3.1415927f, 1, -10, -10, 10, 10, 0, -10, -10, 0},
        // 397 cos 1 = 214.500015: the radial is rounded once, from its exact value, to 215
        // (-397 sin 1 = -334.06, 397 cos 2 = -165.21, -397 sin 2 = -360.99).
        {"radial just past a half", 397, 1, 2, 1, -397, -397, 397, 397, 215, -334, -165, -361},
    };
    fx.SetEntryMode(1); // ignored by arcs
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Mark();
        fx.DrawArc(0, 0, c.radius, 123, c.start, c.finish, c.aspect);
        const auto recs = DrawnSinceMark();
        ASSERT_EQ(recs.size(), 1u);
        EXPECT_EQ(recs[0].function, wmf::ARC);
        // ARC: yEnd, xEnd, yStart, xStart, bottom, right, top, left.
        EXPECT_EQ(recs[0].S(7), c.l);
        EXPECT_EQ(recs[0].S(6), c.t);
        EXPECT_EQ(recs[0].S(5), c.r);
        EXPECT_EQ(recs[0].S(4), c.b);
        EXPECT_EQ(recs[0].S(3), c.xs);
        EXPECT_EQ(recs[0].S(2), c.ys);
        EXPECT_EQ(recs[0].S(1), c.xe);
        EXPECT_EQ(recs[0].S(0), c.ye);
        ASSERT_EQ(events.size(), 1u);
        ExpectBox(events[0], c.l, c.t, c.r, c.b);
        EXPECT_EQ(fx.GetLastPoint(), (drawing::SinglePoint{0, 0}));
    }
}

TEST_F(DrawFXTest, ArcBoxReachesGdiRoundedOnceFromItsExactValue)
{
    // 0.1 - 8 / 5 = -1.4999999985 (0.1 as a Single is 0.100000001): -1, not the -2 that a
    // Single in between (-1.5) would round to. The right side 1.7000000015 is 2 either way.
    fx.DrawArc(0.1f, 0, 8, 0, 0, 1, 5);
    const auto recs = DrawnSinceMark();
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].S(7), -1);
    EXPECT_EQ(recs[0].S(5), 2);
}

TEST_F(DrawFXTest, RectanglesRelativeSecondCornerIsOffsetFromTheShiftedFirst)
{
    fx.SetLastX(10);
    fx.SetLastY(10);
    fx.SetEntryMode(1);
    fx.DrawRectangle(1, 1, 2, 2);
    EXPECT_EQ(fx.GetLastPoint(), (drawing::SinglePoint{13, 13}));
    fx.SetEntryMode(0);
    fx.DrawRoundedRectangle(-5, -6, 7, 8, 4);
    EXPECT_EQ(fx.GetLastPoint(), (drawing::SinglePoint{7, 8}));
    fx.SetEntryMode(2); // absolute for rectangles
    fx.DrawRectangle(1, 1, 2, 2);

    const auto recs = Drawn(Finish());
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[0].function, wmf::RECTANGLE);
    EXPECT_EQ(recs[0].params, (std::vector<uint16_t>{13, 13, 11, 11}));
    EXPECT_EQ(recs[1].function, wmf::ROUNDRECT);
    // ROUNDRECT: corner height, corner width, bottom, right, top, left.
    EXPECT_EQ(recs[1].S(0), 4);
    EXPECT_EQ(recs[1].S(1), 4);
    EXPECT_EQ(recs[1].S(2), 8);
    EXPECT_EQ(recs[1].S(3), 7);
    EXPECT_EQ(recs[1].S(4), -6);
    EXPECT_EQ(recs[1].S(5), -5);
    EXPECT_EQ(recs[2].params, (std::vector<uint16_t>{2, 2, 1, 1}));
    ASSERT_EQ(events.size(), 3u);
    ExpectBox(events[0], 11, 11, 13, 13);
    ExpectBox(events[1], -5, -6, 7, 8);
}

// --- fills --------------------------------------------------------------------------------------------

TEST_F(DrawFXTest, FloodFillIsRecordedWithItsBorderColourAndRaisesNoEvent)
{
    fx.MoveToPoint(3, 4);
    events.clear();
    fx.SetEntryMode(1); // ignored
    fx.DrawFill(10.5f, -20.5f, 0x0000FF);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(fx.GetLastPoint(), (drawing::SinglePoint{3, 4}));
    const auto recs = fxtest::Only(Finish(), {wmf::FLOODFILL});
    ASSERT_EQ(recs.size(), 1u);
    // FLOODFILL: colour (low, high word), y, x; halves to even.
    EXPECT_EQ(recs[0].D(0), 0x0000FFu);
    EXPECT_EQ(recs[0].S(2), -20);
    EXPECT_EQ(recs[0].S(3), 10);
}

struct RegionCase {
    const char* name;
    int32_t fillStyle;
    int32_t hatch;
    uint16_t brushStyle, brushHatch;
};

TEST_F(DrawFXTest, RegionFillBrushAndPolygonWithTheWindingRule)
{
    const RegionCase cases[] = {
        {"solid", 0, 3, 0, 3},
        // Style 2 always hatches forward-diagonally, whatever the hatch pattern says.
        {"hatched", 2, 5, 2, 2},
        {"hollow", 1, 0, 1, 0},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(c.name);
        meta.Cls();
        events.clear();
        fx.SetFillStyle(c.fillStyle);
        fx.SetFillColor(0x808080);
        fx.SetHatchPattern(c.hatch);
        fx.DrawRegionFill({0, 0, 100, 0, 100.5f, 49.5f, 0, 50});
        EXPECT_TRUE(events.empty());
        const auto recs = Finish();

        // The brush made for the fill: the last brush record before the polygon.
        const Record* brush = nullptr;
        const Record* polygon = nullptr;
        int fillMode = 0;
        for (const Record& r : recs) {
            if (r.function == wmf::CREATEBRUSHINDIRECT && !polygon)
                brush = &r;
            if (r.function == wmf::SETPOLYFILLMODE && !polygon)
                fillMode = r.S(0);
            if (r.function == wmf::POLYGON)
                polygon = &r;
        }
        ASSERT_NE(brush, nullptr);
        ASSERT_NE(polygon, nullptr);
        EXPECT_EQ(brush->params, (std::vector<uint16_t>{c.brushStyle, 0x8080, 0x0080, c.brushHatch}));
        EXPECT_EQ(fillMode, drawing::WINDING);
        // Four corners, each rounded half to even: 100.5 -> 100, 49.5 -> 50.
        EXPECT_EQ(polygon->params, (std::vector<uint16_t>{4, 0, 0, 100, 0, 100, 50, 0, 50}));
        // The fill's brush is deleted right after use.
        EXPECT_TRUE(fxtest::DeletedAfter(recs, brush, polygon));
    }
}

TEST_F(DrawFXTest, RegionFillWithAnOddOrEmptyListIsRefusedBeforeDrawing)
{
    for (const std::vector<float>& values : {std::vector<float>{0, 0, 100, 0, 100}, std::vector<float>{}}) {
        try {
            fx.DrawRegionFill(values);
            ADD_FAILURE() << "no error";
        } catch (const common::AppError& e) {
            EXPECT_EQ(e.number(), 9);
        }
    }
    EXPECT_TRUE(fxtest::Only(Finish(), {wmf::POLYGON}).empty());
}

// --- the canvas and its absence -------------------------------------------------------------------

TEST(DrawFXCanvas, WithoutACanvasEverSetMostPrimitivesDoNothingAndShapesFail)
{
    CDrawFX fx;
    int events = 0;
    fx.BoundsChanged = [&](float, float, float, float) { ++events; };
    fx.MoveToPoint(1, 2);
    fx.DrawLine(1, 2, 3, 4);
    fx.DrawPolarLine(0, 10);
    fx.DrawLine3D(1, 2, 3, 4, 5, 6);
    fx.DrawRectangle(1, 2, 3, 4);
    fx.DrawRoundedRectangle(1, 2, 3, 4, 5);
    fx.DrawFill(1, 2, 0);
    fx.DrawRegionFill({1, 2, 3});
    fx.Clear();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(fx.GetLastPoint(), (drawing::SinglePoint{0, 0}));
    EXPECT_EQ(fx.CurrentX(), 0);
    EXPECT_EQ(fx.TypeofDC(), 0);
    for (auto draw : {+[](CDrawFX& f) { f.DrawCircle(0, 0, 1); }, +[](CDrawFX& f) { f.DrawEllipse(0, 0, 1, 2); },
                      +[](CDrawFX& f) { f.DrawArc(0, 0, 1, 0, 0, 1, 1); }}) {
        try {
            draw(fx);
            ADD_FAILURE() << "no error";
        } catch (const common::AppError& e) {
            EXPECT_EQ(e.number(), 91);
        }
    }
    EXPECT_FALSE(fx.DrawPolygon().has_value());
}

TEST(DrawFXCanvas, NoObjectIsRefusedAndTheOldCanvasStays)
{
    CMetaFile meta;
    CDrawFX fx;
    fx.SetCanvas(&meta);
    try {
        fx.SetCanvas(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), 91);
    }
    EXPECT_EQ(fx.Canvas(), &meta);
}

TEST(DrawFXCanvas, AfterDestroyPassOnPrimitivesFailAndIgnoringOnesGoOn)
{
    CMetaFile meta;
    CDrawFX fx;
    fx.SetCanvas(&meta);
    meta.Cls();
    fx.Destroy();
    EXPECT_EQ(fx.Canvas(), nullptr);
    int events = 0;
    fx.BoundsChanged = [&](float, float, float, float) { ++events; };
    fx.MoveToPoint(5, 6); // ignores the missing canvas: the last point and the event still come
    EXPECT_EQ(events, 1);
    EXPECT_EQ(fx.GetLastPoint(), (drawing::SinglePoint{5, 6}));
    fx.Clear();
    fx.SetPenColor(255);
    EXPECT_EQ(fx.PenColor(), 255);
    EXPECT_EQ(meta.ForeColor(), 0);
    try {
        fx.DrawLine(1, 2, 3, 4);
        ADD_FAILURE() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), 91);
    }
}

TEST_F(DrawFXTest, CoordinatesGdiCannotTakeFailWithOverflowAndDrawNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float bad : {nan, inf, 3e9f}) {
        SCOPED_TRACE(bad);
        Mark();
        try {
            fx.DrawLine(0, 0, bad, 1);
            ADD_FAILURE() << "no error";
        } catch (const common::AppError& e) {
            EXPECT_EQ(e.number(), 6);
        }
        EXPECT_THROW(fx.DrawCircle(bad, 0, 1), common::AppError);
        EXPECT_THROW(fx.DrawFill(0, bad, 0), common::AppError);
        EXPECT_THROW(fx.DrawRegionFill({0, 0, bad, 0, 1, 1}), common::AppError);
        EXPECT_NO_THROW(fx.MoveToPoint(bad, 0)); // ignores errors: no move recorded
        EXPECT_TRUE(DrawnSinceMark().empty());
    }
}

TEST_F(DrawFXTest, PenAndFillPropertiesReachTheCanvas)
{
    fx.SetPenColor(0x0000FF);
    fx.SetDrawStyle(2);
    fx.SetDrawWidth(3);
    fx.SetFillStyle(1);
    fx.SetFillColor(0x00FF00);
    fx.SetHatchPattern(4);
    EXPECT_EQ(meta.ForeColor(), 0x0000FF);
    EXPECT_EQ(meta.DrawStyle(), 2);
    EXPECT_EQ(meta.DrawWidth(), 3);
    EXPECT_EQ(meta.FillStyle(), 1);
    EXPECT_EQ(meta.FillColor(), 0x00FF00);
    EXPECT_EQ(fx.HatchPattern(), 4);
    fx.DrawLine(0, 0, 1, 1);
    // The line is drawn with the pen the canvas made: style 2, width 3, red.
    const auto recs = Finish();
    const Record* pen = nullptr;
    for (const Record& r : recs) {
        if (r.function == wmf::LINETO)
            break;
        if (r.function == wmf::CREATEPENINDIRECT)
            pen = &r;
    }
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->S(0), 2);
    EXPECT_EQ(pen->S(1), 3);
    EXPECT_EQ(pen->D(3), 0x0000FFu);
}

TEST_F(DrawFXTest, CurrentPositionIsTheCanvasesAndRelativeSetsAdd)
{
    fx.SetCurrentX(10);
    fx.SetCurrentY(20);
    EXPECT_EQ(meta.CurrentX(), 10);
    fx.SetEntryMode(1);
    fx.SetCurrentX(5);
    fx.SetCurrentY(-5);
    EXPECT_EQ(fx.CurrentX(), 15);
    EXPECT_EQ(fx.CurrentY(), 15);
    EXPECT_EQ(fx.GetLastPoint(), (drawing::SinglePoint{0, 0}));
    EXPECT_EQ(fx.TypeofDC(), drawing::DT_METAFILE);
}

TEST_F(DrawFXTest, ClearStartsANewRecording)
{
    fx.DrawLine(0, 0, 50, 50);
    fx.Clear();
    EXPECT_EQ(meta.MaxX(), 0);
    EXPECT_NE(meta.hdc(), 0);
    EXPECT_TRUE(Drawn(Finish()).empty());
}

// --- the canvas's bounds -------------------------------------------------------------------------

TEST_F(DrawFXTest, EveryPrimitiveWidensTheCanvasBounds)
{
    fx.DrawLine(-10, -5, 30, 40);
    fx.DrawCircle(100, 0, 10);
    fx.DrawArc(0, -50, 20, 0, 0, 1, 1);
    fx.DrawLine3D(0, 0, 0, 0, 60, 0);
    fx.DrawPolarLine(180, 25, -10, 0);
    meta.MetaClose();
    EXPECT_FLOAT_EQ(meta.MinX(), -35);
    EXPECT_FLOAT_EQ(meta.MinY(), -70);
    EXPECT_FLOAT_EQ(meta.MaxX(), 110);
    EXPECT_FLOAT_EQ(meta.MaxY(), 60);
}

// --- pixels after playback ------------------------------------------------------------------------

TEST_F(DrawFXTest, FloodFillFillsTheClosedAreaOnPlayback)
{
    // A red square outline from (10, 10) to (60, 60), filled green from inside.
    fx.SetPenColor(0x0000FF);
    fx.MoveToPoint(10, 10);
    fx.DrawLine(60, 10);
    fx.DrawLine(60, 60);
    fx.DrawLine(10, 60);
    fx.DrawLine(10, 10);
    meta.SetFillColor(0x00FF00);
    meta.SetFillStyle(0);
    fx.DrawFill(35, 35, 0x0000FF);
    meta.MetaClose();
    const QImage img = fxtest::PlayInto(meta.hmf(), 100, 100, true);
    // y up: drawing y 35 is device row 65.
    EXPECT_EQ(img.pixel(35, 65) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(img.pixel(15, 85) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(img.pixel(80, 50) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(img.pixel(35, 20) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(img.pixel(35, 90) & 0xFFFFFF, 0xFF0000u); // the border stays red
}

TEST_F(DrawFXTest, RegionFillCoversExactlyItsRectangleOnPlayback)
{
    fx.SetFillColor(0x404040);
    fx.DrawRegionFill({20, 10, 70, 10, 70, 40, 20, 40});
    meta.MetaClose();
    const QImage img = fxtest::PlayInto(meta.hmf(), 100, 100, true);
    EXPECT_EQ(img.pixel(45, 75) & 0xFFFFFF, 0x404040u);
    EXPECT_EQ(img.pixel(21, 88) & 0xFFFFFF, 0x404040u);
    EXPECT_EQ(img.pixel(68, 61) & 0xFFFFFF, 0x404040u);
    EXPECT_EQ(img.pixel(18, 75) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(img.pixel(72, 75) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(img.pixel(45, 57) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(img.pixel(45, 92) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(DrawFXTest, RegionFillUsesTheWindingRuleForAStar)
{
    // A five-pointed star drawn in one stroke: with the winding rule its centre is filled
    // (the alternate rule would leave the pentagon in the middle empty).
    const double cx = 50, cy = 50, r = 40;
    std::vector<float> star;
    for (int i = 0; i < 5; ++i) {
        const double a = (90 + i * 144) * M_PI / 180;
        star.push_back(float(cx + r * std::cos(a)));
        star.push_back(float(cy + r * std::sin(a)));
    }
    fx.SetFillColor(0x000000);
    fx.DrawRegionFill(star);
    meta.MetaClose();
    const QImage img = fxtest::PlayInto(meta.hmf(), 100, 100, true);
    EXPECT_TRUE(fxtest::IsDark(img.pixel(50, 50)));
}

TEST_F(DrawFXTest, ArcIsCounterClockwiseOnTheDeviceSoAYUpMappingMirrorsIt)
{
    // From 0 to 90 degrees about (50, 50) with radius 40. The radials are taken with y
    // growing downwards (cy - r sin); on a y-up target the end radial points down the screen,
    // and GDI turns counter-clockwise on the device from three o'clock to six o'clock: three
    // quarters of the circle, through the top and the left.
    fx.SetPenColor(0x000000);
    fx.DrawArc(50, 50, 40, 0, 0, 1.5707963f, 1);
    meta.MetaClose();
    const QImage up = fxtest::PlayInto(meta.hmf(), 100, 100, true);
    EXPECT_GT(fxtest::DarkIn(up, 48, 8, 52, 12), 0);   // top of the screen
    EXPECT_GT(fxtest::DarkIn(up, 8, 48, 12, 52), 0);   // left
    EXPECT_EQ(fxtest::DarkIn(up, 74, 74, 80, 80), 0);  // lower right quarter left open
    // On a y-down target the same records give the quarter from three to twelve o'clock.
    const QImage down = fxtest::PlayInto(meta.hmf(), 100, 100, false);
    EXPECT_GT(fxtest::DarkIn(down, 74, 20, 80, 26), 0);
    EXPECT_EQ(fxtest::DarkIn(down, 8, 48, 12, 52), 0);
    EXPECT_EQ(fxtest::DarkIn(down, 48, 88, 52, 92), 0);
}

TEST_F(DrawFXTest, EllipticArcEndsWhereItsRadialsCrossTheEllipse)
{
    // Aspect 2 on radius 100 about (100, 110): the box runs 50 to 150 across and 10 to 210
    // down. On a y-down target the radials at 45 and 135 degrees point up the image; they
    // cross the ellipse (x / 50)^2 + (y / 100)^2 = 1 where |x| = |y| = 44.72, so the arc runs
    // over the top from (144.7, 65.3) to (55.3, 65.3).
    fx.SetPenColor(0x000000);
    fx.DrawArc(100, 110, 100, 0, 0.78539816f, 2.3561945f, 2);
    meta.MetaClose();
    const QImage img = fxtest::PlayInto(meta.hmf(), 200, 220, false);
    // (140, 50) and (60, 50) lie on the ellipse 56.3 degrees up from the horizontal: on the arc.
    EXPECT_GT(fxtest::DarkIn(img, 138, 48, 142, 52), 0);
    EXPECT_GT(fxtest::DarkIn(img, 58, 48, 62, 52), 0);
    // (148, 82) and (52, 82) lie 30.3 degrees up: below the ends, left open.
    EXPECT_EQ(fxtest::DarkIn(img, 146, 80, 150, 84), 0);
    EXPECT_EQ(fxtest::DarkIn(img, 50, 80, 54, 84), 0);
    // The top of the ellipse is drawn, its bottom is not.
    EXPECT_GT(fxtest::DarkIn(img, 98, 8, 102, 12), 0);
    EXPECT_EQ(fxtest::DarkIn(img, 90, 200, 110, 215), 0);
}

TEST(DrawFXDevice, DrawsStraightOnARealDeviceIncludingFloodFill)
{
    fxtest::ImageCanvas canvas(100, 100, false);
    CDrawFX fx;
    fx.SetCanvas(&canvas);
    EXPECT_EQ(fx.TypeofDC(), drawing::DT_RASDISPLAY);
    // Device pixels: a black outline, filled through the device's own brush.
    fx.DrawLine(10, 10, 90, 10);
    fx.DrawLine(90, 90);
    fx.DrawLine(10, 90);
    fx.DrawLine(10, 10);
    const drawing::Handle brush = drawing::CreateBrushIndirect({drawing::BS_SOLID, 0x0000FF, 0});
    const drawing::Handle kept = canvas.Dc().SelectObject(brush);
    fx.DrawFill(50, 50, 0x000000);
    canvas.Dc().SelectObject(kept);
    drawing::DeleteObject(brush);
    const QImage img = canvas.Image();
    EXPECT_EQ(img.pixel(50, 50) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(img.pixel(95, 50) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(DrawFXPictureBox, ARegionFillShowsInThePictureBoxAfterMetaPlay)
{
    // The program's path: record, close, play fitted into a picture box with y up.
    platform::PictureBox box;
    box.setFrameStyle(QFrame::NoFrame);
    box.resize(200, 100);
    box.SetScaleHeight(-1500);
    CMetaFile meta;
    CDrawFX fx;
    meta.SetCanvas(&box);
    meta.SetDrawFX(&fx);
    fx.SetCanvas(&meta);
    meta.Cls();
    // The bounds (0, 0)-(100, 50) fill the box exactly (both 2:1).
    fx.SetPenColor(0x00FF00);
    fx.DrawLine(0, 0, 100, 50);
    fx.SetFillColor(0x00FF00);
    fx.DrawRegionFill({50, 0, 100, 0, 100, 25, 50, 25});
    meta.MetaClose();
    meta.MetaPlay();
    const QImage img = box.Snapshot();
    // The lower right quarter of the box is the filled one (y up).
    EXPECT_EQ(img.pixel(150, 75) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(img.pixel(50, 25) & 0xFFFFFF, 0xFFFFFFu);
}
