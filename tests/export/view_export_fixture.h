#pragma once
// What the tests of the plan and section exports share: the real view drawn, the export run
// through the dispatch as the command runs it, the file read back (lines, texts, DIMENSIONs
// with their blocks), the writer's and converter's settings after the export, and both
// independent readers over every file a test wrote. The unit system is chosen per test:
// metric keeps the same numbers in millimetres (scalefactor 1, the metric text size 2), so
// the same geometry comes out in its own unit.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "controls/core/mzr_converter.h"
#include "dxfwriter/cdxf.h"
#include "export/export_dispatch.h"
#include "tests/export/export_fixture.h"

namespace view_export_test {

using export_test::Entity;
using export_test::OfType;
using export_test::SectionEntities;

// A line of the file: its ends and whether it is of the "CENTER" line type.
struct Line {
    double x1, y1, x2, y2;
    bool centre = false;
};

// A text of the file.
struct Text {
    std::string text;
    double x, y, height, rotation;
    std::string align; // "L", "C" or "R" from group 72
};

// A DIMENSION: the block it names, its measured points, its definition point, its kind.
struct Dim {
    std::string block;
    double x13, y13, x14, y14, x10, y10;
    enum Kind { Horizontal, Vertical, Aligned } kind;
};

enum class Units { Imperial, Metric };

inline std::string UnitsTestName(const ::testing::TestParamInfo<Units>& p)
{
    return p.param == Units::Imperial ? "Imperial" : "Metric";
}

class ViewExportTest : public export_test::ExportTest {
protected:
    // T, the DXF text size, in either unit system.
    static constexpr double T = 2;

    // The window in metric mode: scalefactor 1, the metric slope run and hip run, the
    // converter in whole millimetres (the rezudes' values are set by each test).
    void Metric()
    {
        state.SlopeDenominator = 1000;
        state.scalefactor = 1;
        state.m_DXF_MetricTextsize = 2;
        state.HIPVAL = 1414.2135;
        state.HIPVALFACTOR = 1414.2135 / 1000;
        state.MzrConverter1.SetBaseUnits(controls::MillimeterBase);
        state.MzrConverter1.SetUnits(controls::Millimeters);
        state.MzrConverter1.SetDecimalPlaces(0);
        state.MzrConverter1.SetShowUnits(false);
        state.marks.imperial = false;
    }
    void Use(Units u)
    {
        if (u == Units::Metric)
            Metric();
    }
    bool Imperial() const { return state.SlopeDenominator == 12; }

    // The export of the window's roof type and the tab shown, as the command chooses it; the
    // writer's Justify, LineColor and the converter's units checked unchanged after it.
    std::string Export(const std::string& name)
    {
        const controls::MzrUnits units = state.MzrConverter1.Units();
        const std::string file = Write(name, [&](dxfwriter::CDxf& dxf) {
            exporting::ExportView(doc, dxf);
            EXPECT_EQ(dxf.Justify, "L") << name;
            EXPECT_EQ(dxf.LineColor, 15) << name;
        });
        EXPECT_EQ(state.MzrConverter1.Units(), units) << name;
        files_.push_back(LastPath());
        return file;
    }

    // Both readers open every file the test wrote, with no finding.
    void ExpectReadersOpenAll()
    {
        if (const std::string python = export_test::PythonWithEzdxf(); !python.empty())
            export_test::ExpectEzdxfReadsAll(python, files_);
        if (const std::string gdal = export_test::PythonWithGdal(); !gdal.empty())
            export_test::ExpectGdalReadsAll(gdal, files_);
    }

    static std::vector<Line> Lines(const std::string& file)
    {
        std::vector<Line> out;
        for (const Entity& e : OfType(SectionEntities(file, "ENTITIES"), "LINE"))
            out.push_back({e.Number(10), e.Number(20), e.Number(11), e.Number(21), e.Text(6) == "CENTER"});
        return out;
    }
    static std::vector<Text> TextsOf(const std::string& file)
    {
        std::vector<Text> out;
        for (const Entity& e : OfType(SectionEntities(file, "ENTITIES"), "TEXT")) {
            const std::string h = e.Text(72);
            const std::string align = h.empty() || std::stoi(h) == 0 ? "L" : std::stoi(h) == 1 ? "C" : "R";
            out.push_back({e.Text(1), e.Number(10), e.Number(20), e.Number(40), e.Has(50) ? e.Number(50) : 0, align});
        }
        return out;
    }
    static std::optional<Text> FindText(const std::string& file, const std::string& prefix)
    {
        for (const Text& t : TextsOf(file))
            if (t.text.rfind(prefix, 0) == 0)
                return t;
        return std::nullopt;
    }
    static std::vector<Dim> Dims(const std::string& file)
    {
        std::vector<Dim> out;
        for (const Entity& e : OfType(SectionEntities(file, "ENTITIES"), "DIMENSION")) {
            const bool aligned = (std::stoi(e.Text(70)) & 7) == 1;
            const Dim::Kind kind = aligned                            ? Dim::Aligned
                                   : std::stod(e.Text(50)) == 90 ? Dim::Vertical
                                                                     : Dim::Horizontal;
            out.push_back({e.Text(2), e.Number(13), e.Number(23), e.Number(14), e.Number(24), e.Number(10),
                           e.Number(20), kind});
        }
        return out;
    }

    // The lines of the file are `expected`, in order; coordinates carry two decimals.
    static void ExpectLines(const std::string& file, const std::vector<Line>& expected, double tol = 0.006)
    {
        const std::vector<Line> lines = Lines(file);
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& a = lines[i];
            const Line& e = expected[i];
            EXPECT_NEAR(a.x1, e.x1, tol) << "line " << i;
            EXPECT_NEAR(a.y1, e.y1, tol) << "line " << i;
            EXPECT_NEAR(a.x2, e.x2, tol) << "line " << i;
            EXPECT_NEAR(a.y2, e.y2, tol) << "line " << i;
            EXPECT_EQ(a.centre, e.centre) << "line " << i;
        }
    }

    // As many DIMENSIONs as blocks, each naming a block of its own (the k-th "*D" k unless
    // `inOrder` is false), measuring `measures[k]` between its points, and its block's text
    // saying so (unless `blockTexts` is false: blocks in feet and inches, or carrying words).
    static void ExpectDimensions(const std::string& file, const std::vector<double>& measures,
                                 bool blockTexts = true, bool inOrder = true, double tol = 0.012)
    {
        const std::vector<Dim> dims = Dims(file);
        const std::vector<export_test::Block> blocks = export_test::Blocks(file);
        ASSERT_EQ(dims.size(), measures.size());
        ASSERT_EQ(blocks.size(), dims.size()) << "a DIMENSION per block";
        std::vector<bool> named(blocks.size(), false);
        for (std::size_t k = 0; k < dims.size(); ++k) {
            const Dim& d = dims[k];
            if (inOrder) {
                EXPECT_EQ(d.block, "*D" + std::to_string(k + 1));
            }
            std::size_t b = 0;
            while (b < blocks.size() && blocks[b].name != d.block)
                ++b;
            ASSERT_LT(b, blocks.size()) << d.block;
            EXPECT_FALSE(named[b]) << d.block << " named twice";
            named[b] = true;
            const double dx = d.x14 - d.x13, dy = d.y14 - d.y13;
            const double measured = d.kind == Dim::Aligned    ? std::hypot(dx, dy)
                                    : d.kind == Dim::Vertical ? std::fabs(dy)
                                                              : std::fabs(dx);
            EXPECT_NEAR(measured, measures[k], tol) << "DIMENSION " << k + 1;
            if (blockTexts) {
                EXPECT_NEAR(common::LeadingNumber(blocks[b].text.Text(1)), measures[k], 1e-3) << d.block;
            }
        }
    }

    // The DIMENSION measures between (ax, ay) and (bx, by), in either order, its dimension
    // line through (x10, y10) (only the coordinate given: NaN for the other).
    static void ExpectDimension(const Dim& d, double ax, double ay, double bx, double by, double x10, double y10)
    {
        const auto near = [](double a, double b) { return std::fabs(a - b) < 0.006; };
        const bool forward = near(d.x14, ax) && near(d.y14, ay) && near(d.x13, bx) && near(d.y13, by);
        const bool backward = near(d.x13, ax) && near(d.y13, ay) && near(d.x14, bx) && near(d.y14, by);
        EXPECT_TRUE(forward || backward) << d.block << ": (" << d.x14 << ", " << d.y14 << ") (" << d.x13 << ", "
                                         << d.y13 << ")";
        if (!std::isnan(x10)) {
            EXPECT_NEAR(d.x10, x10, 0.006) << d.block;
        }
        if (!std::isnan(y10)) {
            EXPECT_NEAR(d.y10, y10, 0.006) << d.block;
        }
    }

    // The row of `slot` of a table at (x0, y0): its text at (x0, y0 - 1.5 slot T), T high.
    static void ExpectRow(const std::string& file, double x0, double y0, int slot, const std::string& text,
                          double tol = 0.006)
    {
        const std::optional<Text> t = FindText(file, text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(t->text, text);
        EXPECT_NEAR(t->x, x0, tol) << text;
        EXPECT_NEAR(t->y, y0 - 1.5 * slot * T, tol) << text;
        EXPECT_NEAR(t->height, T, 1e-9) << text;
    }
    // The slots of the rows whose texts start with the labels, in the labels' order (-1: not
    // written).
    static std::vector<int> Slots(const std::string& file, double y0, const std::vector<std::string>& labels)
    {
        std::vector<int> out;
        for (const std::string& l : labels) {
            const std::optional<Text> t = FindText(file, l);
            out.push_back(t ? static_cast<int>(std::lround((y0 - t->y) / (1.5 * T))) : -1);
        }
        return out;
    }

    // The title: `text` at (centre - n T / 2, y), 2 T high, n its number of characters.
    static void ExpectTitle(const std::string& file, const std::string& text, int characters, double centre, double y)
    {
        const std::optional<Text> t = FindText(file, text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(t->text, text);
        EXPECT_NEAR(t->x, centre - characters * T / 2, 0.006) << text;
        EXPECT_NEAR(t->y, y, 0.006) << text;
        EXPECT_NEAR(t->height, 2 * T, 1e-9) << text;
    }

    // The bounds of the view's recording and its dimension text height, divided by `s`.
    double MinX(double s) const { return state.m_MetaFile->MinX() / s; }
    double MaxX(double s) const { return state.m_MetaFile->MaxX() / s; }
    double MinY(double s) const { return state.m_MetaFile->MinY() / s; }
    double MaxY(double s) const { return state.m_MetaFile->MaxY() / s; }
    double DimText(double s) const { return state.m_DimTextSize / s; }

    std::vector<std::string> files_;
};

} // namespace view_export_test
