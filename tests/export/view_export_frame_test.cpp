// The view export frame's own rules, on the centre ledger's real view (its blocks: *D1 the
// level length P0-P1 = 60, *D2 the plumb height P0-P5 = 43.5): a DIMENSION names the block of
// its own measurement, whatever the order the export writes them in, and none for the same
// two points measured another way; a writer setting for a stretch is given back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/rezude.h"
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

} // namespace
