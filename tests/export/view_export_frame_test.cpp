// The view export frame's own rules, on the centre ledger's real view (its blocks: *D1 the
// level length P0-P1 = 60, *D2 the plumb height P0-P5 = 43.5): a DIMENSION names the block of
// its own measurement, whatever the order the export writes them in, and none for the same
// two points measured another way; a writer setting for a stretch is given back.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "dxfwriter/dim_points.h"
#include "engine/rezude.h"
#include "drawing/text_room.h"
#include "export/export_run.h"
#include "export/view_export.h"
#include "tests/export/view_export_fixture.h"
#include "views/draw_bay_center_ledger.h"

namespace {

using exporting::DimensionAt;
using exporting::DimKind;
using view_export_test::Dim;

class ViewExportFrame : public view_export_test::ViewExportTest {
protected:
    ViewExportFrame()
    {
        state.RoofType = 5;
        R().m_Rise = 40;
        R().Heel(3.5f);
        R().R32 = 60;
        R().RidgeDepth(7.25f);
        ShowTab(4);
        views::DrawBayCenterLedger(doc, R());
    }
    std::string WriteWith(const std::string& name, const std::function<void(exporting::ViewExport&)>& body)
    {
        static constexpr exporting::ViewExportRow kRow{.name = "FrameTest"};
        const std::string file = Write(name, [&](dxfwriter::CDxf& dxf) {
            exporting::ViewExport e(doc, dxf, kRow);
            body(e);
        });
        files_.push_back(LastPath());
        return file;
    }
};

TEST_F(ViewExportFrame, DimensionsNameTheBlocksOfTheirOwnMeasurement)
{
    std::vector<bool> written;
    const std::string file = WriteWith("order.dxf", [&](exporting::ViewExport& e) {
        // The length measured plumb: the same two points as *D1, another measurement.
        written.push_back(e.Dimension([&] { return DimensionAt{DimKind::Vertical, e.P(0), e.P(1), {70, 0}}; }));
        // The height first, from the plate up, then the length from its other end.
        written.push_back(e.Dimension([&] { return DimensionAt{DimKind::Vertical, e.P(5), e.P(0), {70, 0}}; }));
        written.push_back(e.Dimension([&] { return DimensionAt{DimKind::Horizontal, e.P(1), e.P(0), {0, 50}}; }));
        // Every block is named: nothing more.
        written.push_back(e.Dimension([&] { return DimensionAt{DimKind::Horizontal, e.P(1), e.P(0), {0, 50}}; }));
        // The same length along the line between its ends: *D1 again would be a second name.
        written.push_back(e.Dimension([&] { return DimensionAt{DimKind::Aligned, e.P(1), e.P(0), {0, 50}}; }));
    });
    EXPECT_EQ(written, (std::vector<bool>{false, true, true, false, false}));
    const std::vector<Dim> dims = Dims(file);
    ASSERT_EQ(dims.size(), 2u);
    EXPECT_EQ(dims[0].block, "*D2");
    EXPECT_EQ(dims[0].kind, Dim::Vertical);
    EXPECT_EQ(dims[1].block, "*D1");
    EXPECT_EQ(dims[1].kind, Dim::Horizontal);
    ExpectDimensions(file, {43.5, 60}, true, false);
    EXPECT_TRUE(prompts.Messages().empty()) << MessageTitles().front();
    ExpectReadersOpenAll();
}

// An aligned measurement names the block of the same two points only when that block was
// drawn along the line between them: a sloping one (P3 to P0, 60 x 7.25) has no block.
TEST_F(ViewExportFrame, AlignedNeedsABlockAlongItsLine)
{
    bool sloping = true, level = false;
    const std::string file = WriteWith("aligned.dxf", [&](exporting::ViewExport& e) {
        sloping = e.Dimension([&] { return DimensionAt{DimKind::Aligned, e.P(3), e.P(0), {0, 50}}; });
        level = e.Dimension([&] { return DimensionAt{DimKind::Aligned, e.P(0), e.P(1), {30, 50}}; });
    });
    EXPECT_FALSE(sloping);
    EXPECT_TRUE(level); // a level line: the level block measures along it
    const std::vector<Dim> dims = Dims(file);
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(dims[0].block, "*D1");
    ExpectReadersOpenAll();
}

// Justify, LineColor and the converter's units are given back after their stretch, also when
// a statement inside it fails.
TEST_F(ViewExportFrame, SettingsForAStretchAreGivenBack)
{
    std::string justify;
    int16_t color = 0;
    controls::MzrUnits units = controls::DecInch;
    state.MzrConverter1.SetUnits(controls::FractMezur);
    state.Rezude2.reset();
    WriteWith("settings.dxf", [&](exporting::ViewExport& e) {
        e.WithJustify("C", [&] {
            e.WithLineColor([] { return int16_t(3); }, [&] {
                e.WithUnits(controls::FractInch, [&] {
                    justify = e.dxf.Justify;
                    color = e.dxf.LineColor;
                    units = e.state.MzrConverter1.Units();
                    e.Label([&]() -> exporting::LabelAt { return {e.R2().Pitch(), 0, 0}; }); // fails: no rezude
                });
            });
        });
        EXPECT_EQ(e.dxf.Justify, "L");
        EXPECT_EQ(e.dxf.LineColor, 15);
    });
    EXPECT_EQ(justify, "C");
    EXPECT_EQ(color, 3);
    EXPECT_EQ(units, controls::FractInch);
    EXPECT_EQ(state.MzrConverter1.Units(), controls::FractMezur);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "FrameTest");
}

// The dimension blocks' texts at the file's text size: a text placed for the screen's smaller
// one that would cover an earlier one moves along its own line to the nearest place clear, a
// quarter height a step, near its dimension line; one that covers none stays, the records'
// lines are untouched, and PutBack gives the records back as they were.
TEST(BlockTextsApart, ALaterTextMovesAlongItsLineClearOfAnEarlierOne)
{
    // A record: its dimension line from (x1, y1) to (x2, y2) as its third and fourth segments,
    // the extension lines reaching (-30, -30) and (30, 30) (the drawing's reach), the other
    // segments at 0; then the text point, the text, its angle and "C".
    auto record = [](dxfwriter::DimPoints& points, double x, double y, const char* text, double degrees,
                     std::array<double, 4> line = {0, 0, 0, 0}) {
        const double segments[32] = {-30, -30, -30, 30, 30, -30, 30, 30, line[0], line[1], line[2], line[3],
                                     line[0], line[1], line[2], line[3]};
        for (const double v : segments)
            points.emplace_back(v);
        points.emplace_back(x);
        points.emplace_back(y);
        points.emplace_back(text);
        points.emplace_back(degrees);
        points.emplace_back("C");
    };
    auto textPoint = [](const dxfwriter::DimPoints& points, int k) {
        const std::size_t at = 37 * static_cast<std::size_t>(k) + 32;
        return std::pair(points[at].Number(), points[at + 1].Number());
    };
    // Height 2, the slack 0.04: "19" is L = DxfTextLength("19", 2) long (two figures, each at
    // least 1139/1467 of the height: L > 3.1), centred. The second "19" centred at 1 covers the
    // first until its centre stands L - 0.04 from it: the first step k of 0.5 with
    // 1 + k / 2 >= L - 0.04 forward, or 1 - k / 2 <= -(L - 0.04) backward, which needs more.
    const double L = drawing::DxfTextLength("19", 2);
    ASSERT_GT(L, 4 * 1139.0 / 1467.0);
    const double ahead = 1 + std::ceil(2 * (L - 0.04 - 1)) / 2;
    // A level "7" at (20, 0) covers nothing; a plumb "123" at (0, 10), turned 90 degrees, from
    // x -2 to 0 and less than 3 long each way of y 10, is above both.
    dxfwriter::DimPoints points;
    record(points, 0, 0, "19", 0);
    record(points, 1, 0, "19", 0);
    record(points, 20, 0, "7", 0);
    record(points, 0, 10, "123", 90);
    const dxfwriter::DimPoints drawn = points;
    const std::vector<exporting::MovedText> moved = exporting::BlockTextsApart(points, 2);
    ASSERT_EQ(points.size(), drawn.size());
    EXPECT_EQ(moved.size(), 1u);
    EXPECT_EQ(textPoint(points, 0), std::pair(0.0, 0.0));
    EXPECT_NEAR(textPoint(points, 1).first, ahead, 1e-6);
    EXPECT_EQ(textPoint(points, 1).second, 0.0);
    EXPECT_EQ(textPoint(points, 2), std::pair(20.0, 0.0));
    EXPECT_EQ(textPoint(points, 3), std::pair(0.0, 10.0));
    exporting::PutBack(points, moved);
    EXPECT_EQ(textPoint(points, 1), std::pair(1.0, 0.0));

    // Turned 90 degrees the step runs along y: "19" at (0, 1) over the plumb "19" at (0, 0) is
    // clear as far up.
    dxfwriter::DimPoints plumb;
    record(plumb, 0, 0, "19", 90);
    record(plumb, 0, 1, "19", 90);
    exporting::BlockTextsApart(plumb, 2);
    EXPECT_NEAR(textPoint(plumb, 1).first, 0, 1e-6);
    EXPECT_NEAR(textPoint(plumb, 1).second, ahead, 1e-6);

    // A short dimension (its line from x -1 to 1) whose "19" stands on a long text centred at
    // the origin, "1234567890", about 16 long: along the line it is free only about 10 from
    // the origin, 8 or more past its line's end, further than 3 heights (6); beside it, 1.25
    // heights up (2.5), it is near.
    dxfwriter::DimPoints crowded;
    record(crowded, 0, 0, "1234567890", 0);
    record(crowded, 0, 0.5, "19", 0, {-1, 0.5, 1, 0.5});
    exporting::BlockTextsApart(crowded, 2);
    EXPECT_NEAR(textPoint(crowded, 1).first, 0, 1e-6);
    EXPECT_NEAR(textPoint(crowded, 1).second, 3, 1e-6);
}

// A text the screen placed for its own text size stands as far from its dimension line in the
// file's heights: its offset from the nearest point of its line scaled by the file's height
// over the screen's. With the screen's text 24 high and the file's 2 (a twelfth):
TEST(BlockTextsApart, ATextStandsAsFarFromItsLineInTheFilesHeights)
{
    auto record = [](dxfwriter::DimPoints& points, double x, double y, std::array<double, 4> line) {
        for (int s = 0; s < 8; ++s)
            for (const double v : line)
                points.emplace_back(s == 2 || s == 3 ? v : 0.0);
        points.emplace_back(x);
        points.emplace_back(y);
        points.emplace_back("19");
        points.emplace_back(0.0);
        points.emplace_back("C");
    };
    auto textPoint = [](const dxfwriter::DimPoints& points, int k) {
        const std::size_t at = 37 * static_cast<std::size_t>(k) + 32;
        return std::pair(points[at].Number(), points[at + 1].Number());
    };
    dxfwriter::DimPoints points;
    // Half the screen's height (12) above the middle of a line from (0, 0) to (100, 0): half
    // the file's (1) above it, (50, 1).
    record(points, 50, 12, {0, 0, 100, 0});
    // Beside a short line's end, from (0, 40) to (10, 40), at (46, 28): 36 past the end and 12
    // below it, 3 and 1 of the file's heights: (13, 39).
    record(points, 46, 28, {0, 40, 10, 40});
    const dxfwriter::DimPoints drawn = points;
    const std::vector<exporting::MovedText> moved = exporting::BlockTextsApart(points, 2, std::nullopt, 24);
    EXPECT_EQ(moved.size(), 2u);
    EXPECT_NEAR(textPoint(points, 0).first, 50, 1e-5);
    EXPECT_NEAR(textPoint(points, 0).second, 1, 1e-5);
    EXPECT_NEAR(textPoint(points, 1).first, 13, 1e-5);
    EXPECT_NEAR(textPoint(points, 1).second, 39, 1e-5);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (i % 37 < 32)
            EXPECT_EQ(points[i].Number(), drawn[i].Number()) << "a line's point, " << i;
    exporting::PutBack(points, moved);
    EXPECT_EQ(textPoint(points, 0), std::pair(50.0, 12.0));
    EXPECT_EQ(textPoint(points, 1), std::pair(46.0, 28.0));
    // Without the screen's height, or with the file's own, the texts stay.
    for (const double view : {0.0, 2.0}) {
        dxfwriter::DimPoints same = drawn;
        EXPECT_TRUE(exporting::BlockTextsApart(same, 2, std::nullopt, view).empty()) << view;
        EXPECT_EQ(textPoint(same, 0), std::pair(50.0, 12.0));
    }
}

} // namespace
