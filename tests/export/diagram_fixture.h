#pragma once
// What the tests of the bastard hip, octagon, gambrel and bay rezude exports share: the
// writer set with a text size T = 2 unlike its Offset (1.25) and Below (3), so that a size
// taken from the wrong one shows, and a line colour of its own; after every export the
// writer's Justify and LineColor and the converter's units are as before, every DIMENSION
// names its block in order, measures between the points its block starts its extension
// lines from, and every file is read back by ezdxf and ogrinfo when the test ends.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dxfwriter/cdxf.h"
#include "export/export_dispatch.h"
#include "tests/export/export_fixture.h"

namespace diagram_test {

using export_test::Entity;
using export_test::OfType;
using export_test::SectionEntities;

inline double N(const std::string& text)
{
    return std::stod(text);
}

// A legend line: its slot (text heights below the first line) and its text, or the start of
// its text when `prefix`.
struct Row {
    double slot;
    std::string text;
    bool prefix = false;
};

class DiagramTest : public export_test::ExportTest {
protected:
    static constexpr double T = 2;
    static constexpr float kOffset = 1.25f;
    static constexpr float kBelow = 3;
    static constexpr int16_t kLineColour = 7;
    static constexpr int16_t kDimColour = 3;

    // CreateDXF(colDimPoints), `body`, CloseDXF; the file's bytes. Checks the writer and the
    // converter as the export leaves them, and the DIMENSIONs against the blocks.
    template <class Body>
    std::string Export(const std::string& name, Body&& body)
    {
        dxfwriter::CDxf dxf;
        dxf.Filename = PathOf(name);
        dxf.TextSize = float(T);
        dxf.DimTextSize = float(T);
        dxf.DimArrowSize = float(T);
        dxf.Above = kBelow;
        dxf.Below = kBelow;
        dxf.Offset = kOffset;
        dxf.BlockTextHeight = float(T);
        dxf.DimColor = kDimColour;
        dxf.LineColor = kLineColour;
        const controls::MzrUnits units = state.MzrConverter1.Units();
        EXPECT_TRUE(dxf.CreateDXF(state.colDimPoints.value_or(dxfwriter::DimPoints{})));
        body(dxf);
        EXPECT_EQ(dxf.Justify, "L") << name;
        EXPECT_EQ(dxf.LineColor, kLineColour) << name;
        EXPECT_EQ(state.MzrConverter1.Units(), units) << name;
        EXPECT_TRUE(dxf.CloseDXF());
        files_.push_back(dxf.Filename);
        const std::string bytes = sparvik_test::ReadBytes(dxf.Filename);
        ExpectDimensionsOnTheirBlocks(bytes);
        return bytes;
    }
    // The dispatch's choice for the roof type and the tab VSTab(0) shows.
    std::string ExportTab(const std::string& name = "view.dxf")
    {
        return Export(name, [&](dxfwriter::CDxf& dxf) { exporting::ExportView(doc, dxf); });
    }

    // Each DIMENSION names the block of its place ("*D" k), measures what the block's text
    // says and starts from the points the block's two extension lines start from (both moved
    // by the one extension offset; the writer gives the second point passed first, in group
    // 13): none outnumbers the blocks.
    static void ExpectDimensionsOnTheirBlocks(const std::string& bytes)
    {
        export_test::CheckDimensions(bytes, false);
        const auto blocks = export_test::Blocks(bytes);
        const auto dims = Dimensions(bytes);
        for (std::size_t k = 0; k < dims.size() && k < blocks.size(); ++k) {
            const Entity& d = dims[k];
            const auto& lines = blocks[k].lines;
            if (lines.size() < 2)
                continue;
            const double dx = (N(lines[0].Text(10)) - d.Number(14)) - (N(lines[1].Text(10)) - d.Number(13));
            const double dy = (N(lines[0].Text(20)) - d.Number(24)) - (N(lines[1].Text(20)) - d.Number(23));
            EXPECT_NEAR(dx, 0, 0.011) << "DIMENSION " << k + 1;
            EXPECT_NEAR(dy, 0, 0.011) << "DIMENSION " << k + 1;
        }
    }

    static std::vector<Entity> Entities(const std::string& file) { return SectionEntities(file, "ENTITIES"); }
    static std::vector<Entity> Lines(const std::string& file) { return OfType(Entities(file), "LINE"); }
    static std::vector<Entity> Dimensions(const std::string& file) { return OfType(Entities(file), "DIMENSION"); }
    static std::vector<Entity> TextEntities(const std::string& file) { return OfType(Entities(file), "TEXT"); }
    // The TEXT entity with exactly `text`.
    static std::optional<Entity> TextOf(const std::string& file, const std::string& text)
    {
        for (const Entity& e : TextEntities(file))
            if (e.Text(1) == text)
                return e;
        return std::nullopt;
    }

    // Entry n of the point table in real lengths.
    double X(int n) const { return double(state.m_Points[n].X) / state.scalefactor; }
    double Y(int n) const { return double(state.m_Points[n].Y) / state.scalefactor; }
    double Real(double drawingUnits) const { return drawingUnits / state.scalefactor; }

    static void ExpectAt(const Entity& e, double x, double y, const std::string& what = "")
    {
        EXPECT_NEAR(e.Number(10), x, 0.006) << what << " " << e.Text(1);
        EXPECT_NEAR(e.Number(20), y, 0.006) << what << " " << e.Text(1);
    }
    // A LINE between two entries (either way round).
    void ExpectLine(const Entity& line, int a, int b, bool centre = false)
    {
        const double x1 = line.Number(10), y1 = line.Number(20), x2 = line.Number(11), y2 = line.Number(21);
        const bool forward = std::fabs(x1 - X(a)) < 0.006 && std::fabs(y1 - Y(a)) < 0.006 &&
                             std::fabs(x2 - X(b)) < 0.006 && std::fabs(y2 - Y(b)) < 0.006;
        EXPECT_TRUE(forward) << "P" << a << "-P" << b << ": " << x1 << " " << y1 << " " << x2 << " " << y2;
        EXPECT_EQ(line.Text(6), centre ? "CENTER" : "") << "P" << a << "-P" << b;
    }
    // The LINEs are the segments given, in order.
    void ExpectLines(const std::string& file, const std::vector<std::pair<int, int>>& segments,
                     const std::vector<int>& centre = {})
    {
        const auto lines = Lines(file);
        ASSERT_EQ(lines.size(), segments.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            ExpectLine(lines[i], segments[i].first, segments[i].second,
                       std::find(centre.begin(), centre.end(), int(i)) != centre.end());
    }

    // The legend: the texts that stand at its column (MaxX / s + 3 T), in order, each at its
    // slot below P0.Y / s.
    void ExpectLegend(const std::string& file, const std::vector<Row>& rows)
    {
        const double x = Real(Meta().MaxX()) + 3 * T;
        std::vector<Entity> legend;
        for (const Entity& e : TextEntities(file))
            if (std::fabs(e.Number(10) - x) < 0.006)
                legend.push_back(e);
        ASSERT_EQ(legend.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string text = legend[i].Text(1);
            if (rows[i].prefix)
                EXPECT_EQ(text.substr(0, rows[i].text.size()), rows[i].text);
            else
                EXPECT_EQ(text, rows[i].text);
            EXPECT_NEAR(legend[i].Number(20), Y(0) - rows[i].slot * T, 0.006) << text;
            EXPECT_NEAR(legend[i].Number(40), T, 1e-9) << text; // the writer's height
        }
    }

    // The title: 2 T high, centred by its characters under the recording's middle, two
    // screen text heights under it.
    void ExpectCentredTitle(const std::string& file, const std::string& title)
    {
        const auto t = TextOf(file, title);
        ASSERT_TRUE(t) << title;
        const double middle = Real((double(Meta().MinX()) + Meta().MaxX()) / 2);
        ExpectAt(*t, middle - double(title.size()) * T / 2, Real(double(Meta().MinY()) - 2.0 * state.m_DimTextSize));
        EXPECT_NEAR(t->Number(40), 2 * T, 1e-9);
    }

    // A title 2 T high that, started at `from`, would reach into the legend's column (MaxX / s
    // + 3 T), written after it: it ends half a T before that column instead, at baseline `y`.
    // `advance` is the sum of the title's advances in Liberation Sans (the font a reader draws
    // Arial with), in its units of 2048 to the em; a reader scales the font so that its
    // capitals (1409 units) stand the text's height, so the title is advance / 1409 x 2 T long.
    void ExpectTitleEndingBeforeLegend(const std::string& file, const std::string& title, double from, double y,
                                       int advance)
    {
        const auto t = TextOf(file, title);
        ASSERT_TRUE(t) << title;
        const double length = advance / 1409.0 * 2 * T;
        const double legend = Real(Meta().MaxX()) + 3 * T;
        ASSERT_GT(from + length, legend - T / 2) << title << " would end before the legend's column";
        ExpectAt(*t, legend - T / 2 - length, y);
        EXPECT_NEAR(t->Number(40), 2 * T, 1e-9);
    }

    // An integer group's value, 0 when the group is left out (a left-aligned text has no 72).
    static int Int(const Entity& e, int code) { return e.Has(code) ? std::stoi(e.Text(code)) : 0; }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> out;
        for (const auto& m : prompts.Messages())
            out.push_back(m.title + ": " + m.text);
        return out;
    }

    void TearDown() override
    {
        if (files_.empty())
            return;
        const std::string python = export_test::PythonWithEzdxf();
        if (!python.empty())
            export_test::ExpectEzdxfReadsAll(python, files_);
        if (const std::string gdal = export_test::PythonWithGdal(); !gdal.empty())
            export_test::ExpectGdalReadsAll(gdal, files_);
    }

    std::vector<std::string> files_;
};

} // namespace diagram_test
