// The blind valley view: the values it writes into the rezude and the ridge fields, the
// Design sketch with its labels and shades, the three member tabs with their entries,
// dimensions, notes, titles and bevel sketches, the margins of the tab drawn, the
// guard, and the refusal of a zero main slope, slope or span. Then the unequal span valley's
// schematic.
//
// The worked roof (figures from tests/figures/blind_valley_model.py, times the scale 10):
// an addition of 240 span at 8/12 on a main roof of 8/12, 2x8 jack rezudes (7.25 deep),
// ridge board and valley plates 1.5 thick and 7.25 deep. AdditionRun 120, ActualRidgeRise
// 79.5, AdjSpan 116.545837, PlateRise 1.80277562, Seat 13.0701237, PlumbCut 8.7134161,
// AdjHipSpan 117.295837, PlateExtension 0.832050323, m_HipRise 141.972046, HipValSeat
// 9.43143272, HipValPlumbCut 11.3351707, RidgeTopLength 116.545837, RidgeBottomLength
// 105.670837, Length1 140.070663.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "document/document_state.h"
#include "drawing/cmetafile.h"
#include "dxfwriter/dim_points.h"
#include "engine/rezude.h"
#include "tests/support/recorded_texts.h"
#include "tests/support/view_fixture.h"
#include "tests/support/metric_blind_valley.h"
#include "tests/views/recording_reader.h"
#include "views/dispatch.h"
#include "views/draw_blind_valley.h"
#include "views/draw_unequal_span_valley.h"

namespace {

using document::PointXY;

constexpr float kNoPoint = -7777.25f;
constexpr uint16_t kMoveTo = 0x0214;

class BlindValleyView : public sparvik_test::ViewFixture {
protected:
    BlindValleyView()
    {
        state.RoofType = 11;
        state.MzrConverter1.SetUnits(controls::DecInch);
        state.MzrConverter1.SetDecimalPlaces(5);
        CRezude& r = R();
        r.RezudeType(0);
        r.Span(240);
        r.Slope(8);
        r.Depth(7.25f);
        r.RidgeThickness(1.5f);
        r.RidgeDepth(7.25f);
        r.HipValThickness(1.5f);
        r.HipValDepth(7.25f);
        r.Calculate();
        panel.LWSlope(2).SetLeftValue(8);
        panel.LWSlope(2).SetRightText("12");
        panel.cboDegrees(2).SetText("33.69");
        for (PointXY& p : state.m_Points)
            p = {kNoPoint, kNoPoint};
    }

    CRezude& R() { return *state.Rezude1; }
    void Draw(int tab)
    {
        ShowTab(tab);
        views::DrawBlindValley(doc, R());
    }

    void ExpectPoint(int n, double x, double y)
    {
        EXPECT_NEAR(state.m_Points[n].X, x, 1e-5 * std::max(1.0, std::fabs(x))) << "P" << n;
        EXPECT_NEAR(state.m_Points[n].Y, y, 1e-5 * std::max(1.0, std::fabs(y))) << "P" << n;
    }
    bool Untouched(int n) const { return state.m_Points[n].X == kNoPoint && state.m_Points[n].Y == kNoPoint; }

    std::size_t Dimensions() const
    {
        return state.colDimPoints ? state.colDimPoints->size() / dxfwriter::kDimRecordItems : 0;
    }
    // The measured length of dimension i, in inches.
    double Measured(std::size_t i) const
    {
        return common::LeadingNumber(state.colDimPoints->at(i * dxfwriter::kDimRecordItems + 34).Text());
    }

    // The moves of the recording, in order (the margins are moves).
    std::vector<PointXY> Moves() const
    {
        std::vector<PointXY> moves;
        for (const auto& r : sparvik_test::RecordsOf(*state.m_MetaFile))
            if (r.function == kMoveTo)
                moves.push_back({float(r.S(1)), float(r.S(0))});
        return moves;
    }
    bool Moved(float x, float y) const
    {
        const auto moves = Moves();
        return std::any_of(moves.begin(), moves.end(), [&](PointXY p) { return p.X == x && p.Y == y; });
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> out;
        for (const auto& m : prompts.Messages())
            out.push_back(m.title + ": " + m.text);
        return out;
    }

    static int Pixels(const QImage& image, int level)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == qRgb(level, level, level);
        return n;
    }
};

// The Design tab: the values into the rezude, the theoretical and the actual ridge into the
// ridge fields (in that order), the sketch's entries, no dimension.
TEST_F(BlindValleyView, DesignTabWritesTheValuesAndTheRidgeFields)
{
    Draw(0);
    EXPECT_FLOAT_EQ(R().AdjSpan(), 116.545837f);
    EXPECT_FLOAT_EQ(R().m_Rise, 77.6972275f);
    EXPECT_FLOAT_EQ(R().AdjHipSpan(), 117.295837f);
    EXPECT_FLOAT_EQ(R().m_AdjSpanWithOverhang, 236.255768f);
    EXPECT_FLOAT_EQ(R().Length1(), 140.070663f);
    EXPECT_EQ(panel.FtRidge(0).Value(), 120);
    EXPECT_EQ(panel.FtRidge(1).Value(), 119.25);
    const auto first = std::find_if(panel.journal.begin(), panel.journal.end(),
                                    [](const std::string& e) { return e.rfind("FtRidge(", 0) == 0; });
    ASSERT_NE(first, panel.journal.end());
    EXPECT_EQ(first->rfind("FtRidge(0)", 0), 0u);

    // Entries / s of the isometric sketch.
    const PointXY perS[] = {{0, 0},       {124.708f, 72}, {62.354f, 84}, {0, 120},        {0, 0},
                            {10.392f, 106}, {10.392f, 6}, {62.354f, 76}, {114.315f, 66}, {-20.785f, -12},
                            {135.100f, 78}, {72.746f, 174}, {-41.569f, 108}, {51.962f, -30}, {114.315f, 54},
                            {176.669f, 42}};
    for (int k = 0; k < 16; ++k) {
        EXPECT_NEAR(state.m_Points[k].X, perS[k].X * 10, 0.006) << k;
        EXPECT_NEAR(state.m_Points[k].Y, perS[k].Y * 10, 0.006) << k;
    }
    EXPECT_TRUE(Untouched(16));
    EXPECT_FALSE(state.colDimPoints.has_value());
    EXPECT_EQ(state.scalefactor, 10);
    EXPECT_TRUE(prompts.Messages().empty()) << Messages().front();
}

// A member tab rewrites every value of the rezude but leaves the ridge fields alone.
TEST_F(BlindValleyView, MemberTabLeavesTheRidgeFields)
{
    panel.FtRidge(0).SetText("1");
    panel.FtRidge(1).SetText("2");
    for (int tab : {1, 2, 3}) {
        R().Calculate(); // the common rezude's values again
        ASSERT_NE(R().AdjSpan(), 116.545837f);
        Draw(tab);
        EXPECT_FLOAT_EQ(R().AdjSpan(), 116.545837f) << tab;
        EXPECT_FLOAT_EQ(R().HipValSeat(), 9.43143272f) << tab;
        EXPECT_EQ(panel.FtRidge(0).Text(), "1") << tab;
        EXPECT_EQ(panel.FtRidge(1).Text(), "2") << tab;
    }
}

// The labels of the sketch and its two greys, filled and visible in the box.
TEST_F(BlindValleyView, DesignLabelsAndShades)
{
    Draw(0);
    const auto texts = sparvik_test::RecordedTexts(Meta());
    std::vector<std::string> seen;
    for (const auto& t : texts)
        seen.push_back(t.text);
    EXPECT_EQ(seen, (std::vector<std::string>{"Theoretical Span", "Ridge", "Jack Rezude", "Main Roof", "Addition",
                                               "Roof", "Valley", "Plate"}));
    const auto* span = sparvik_test::FindText(texts, "Theoretical Span");
    EXPECT_TRUE(span->italic);
    EXPECT_EQ(std::abs(span->escapement), 300);
    for (const auto& t : texts)
        EXPECT_TRUE(t.text == "Theoretical Span" || t.escapement == 0) << t.text;
    EXPECT_FALSE(TextFX().FontItalic());
    EXPECT_EQ(TextFX().Angle(), 0);

    const QImage box = Picture1.Snapshot();
    EXPECT_GT(Pixels(box, 128), 100);
    EXPECT_GT(Pixels(box, 192), 100);
}

// The Design tab's margins are 24 and 12 drawing units at any scale; the sketch itself
// follows the scale (metric: 1, whatever scalefactor held).
TEST_F(BlindValleyView, DesignMarginsAreNotScaled)
{
    Draw(0);
    // Bounds of the outline: x from P12 (-415.69) to P15 (1766.69), y from P13 (-300) to P11 (1740).
    EXPECT_TRUE(Moved(1791, 1764));
    EXPECT_TRUE(Moved(-428, -324));

    state.SlopeDenominator = 1000;
    state.scalefactor = 10;
    R().Units(1);
    R().Calculate();
    Draw(0);
    EXPECT_EQ(state.scalefactor, 1);
    EXPECT_NEAR(state.m_Points[1].X, 124.708, 0.001);
    EXPECT_NEAR(state.m_Points[1].Y, 72, 0.001);
    EXPECT_TRUE(Moved(201, 198));
    EXPECT_TRUE(Moved(-54, -54));
}

// The jack rezude: its entries, its three dimensions (the top edge is the rezude's line
// length), its two angle notes, the title and the bevel sketch under it (the drawing is
// wider than the box's proportion).
TEST_F(BlindValleyView, JackRezudeTab)
{
    Draw(1);
    ExpectPoint(0, 1165.45837, 795);
    ExpectPoint(1, 0, 18.0277562);
    ExpectPoint(2, 130.701237, 18.0277562);
    ExpectPoint(3, 1165.45837, 795 - 87.134161);
    ASSERT_EQ(Dimensions(), 3u);
    EXPECT_NEAR(Measured(0), 140.07066, 1e-4);
    EXPECT_NEAR(Measured(1), 77.69722, 1e-4);
    EXPECT_NEAR(Measured(2), 116.54584, 1e-4);

    const auto texts = sparvik_test::RecordedTexts(Meta());
    const auto* top = sparvik_test::FindText(texts, "56.31\u00BA");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->align, 8);
    EXPECT_NEAR(top->x, 1165.458 + state.m_DimOffset, 1);
    EXPECT_NEAR(top->y, 795 + 8.25, 1);
    const auto* foot = sparvik_test::FindText(texts, "33.69\u00BA");
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->align, 10);
    EXPECT_NEAR(foot->x, 0 - state.m_DimOffset, 1);
    EXPECT_NEAR(foot->y, 18.03 - state.m_DimTextSize, 1);
    const auto* title = sparvik_test::FindText(texts, R().Pitch());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->weight, 700);
    EXPECT_EQ(title->align, 0);
    const auto* bevel = sparvik_test::FindText(texts, "56.31\u00BA bevel");
    ASSERT_NE(bevel, nullptr);

    // In the 600 x 400 box the drawing (1339 x 969 with its margins) is relatively taller:
    // the band stands left of it, from the foot's height to the upper end's.
    const float T = state.m_DimTextSize;
    EXPECT_LT(state.m_Points[20].X, -87 - 2 * T + 1e-3);
    EXPECT_EQ(state.m_Points[20].Y, state.m_Points[1].Y);
    EXPECT_EQ(state.m_Points[21].X, state.m_Points[20].X);
    EXPECT_EQ(state.m_Points[21].Y, state.m_Points[0].Y);
    ExpectPoint(18, state.m_Points[20].X - T, state.m_Points[0].Y);
    ExpectPoint(19, state.m_Points[20].X - T, state.m_Points[1].Y + T);
    ExpectPoint(22, state.m_Points[20].X, state.m_Points[1].Y - 2 * T);
    ExpectPoint(23, state.m_Points[20].X, state.m_Points[0].Y + 2 * T);
    EXPECT_FALSE(TextFX().FontBold());
    EXPECT_EQ(DrawFX().DrawStyle(), 0);
    EXPECT_TRUE(prompts.Messages().empty()) << Messages().front();
}

// With degrees chosen, the jack rezude's title is its slope in degrees.
TEST_F(BlindValleyView, JackRezudeTitleInDegrees)
{
    state.SetChecked(document::Mark::mnuSettingsDegrees, true);
    R().degrees(33.69f);
    Draw(1);
    const auto texts = sparvik_test::RecordedTexts(Meta());
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const auto& t) { return t.text == "33.69\u00BA" && t.weight == 700; }),
              1);
}

TEST_F(BlindValleyView, ValleyPlateTab)
{
    Draw(2);
    ExpectPoint(0, 1172.95837, 1419.72046);
    ExpectPoint(1, -8.32050323, 0);
    ExpectPoint(2, -8.32050323 + 94.3143272, 0);
    ExpectPoint(3, 1172.95837, 1419.72046 - 113.351707);
    ASSERT_EQ(Dimensions(), 3u);
    const auto texts = sparvik_test::RecordedTexts(Meta());
    EXPECT_NE(sparvik_test::FindText(texts, "39.76\u00BA"), nullptr);
    EXPECT_NE(sparvik_test::FindText(texts, "50.24\u00BA"), nullptr);
    EXPECT_NE(sparvik_test::FindText(texts, "56.31\u00BA bevel"), nullptr);
    for (const auto& t : texts)
        EXPECT_NE(t.weight, 700) << t.text; // no title
}

TEST_F(BlindValleyView, RidgeTab)
{
    Draw(3);
    ExpectPoint(0, 1165.45837, 795);
    ExpectPoint(1, 0, 795);
    ExpectPoint(3, 1165.45837, 722.5);
    ExpectPoint(2, 1165.45837 - 1056.70837, 722.5);
    ExpectPoint(4, 1165.45837, 0);
    EXPECT_TRUE(Untouched(18));
    // The height's foot P4 stands on the plates' level: drawn dotted under the board, from
    // x 0 to P4 (1165.46 recorded as 1165).
    bool level = false;
    for (const recording_reader::Line& l : recording_reader::RecordedLines(Meta()))
        if (l.y1 == 0 && l.y2 == 0 && std::min(l.x1, l.x2) == 0 && std::max(l.x1, l.x2) == 1165) {
            level = true;
            EXPECT_EQ(l.style, 2);
            EXPECT_EQ(l.color, static_cast<uint32_t>(state.m_linecolor));
        }
    EXPECT_TRUE(level);
    ASSERT_EQ(Dimensions(), 3u);
    EXPECT_NEAR(Measured(0), 116.54584, 1e-4);
    EXPECT_NEAR(Measured(1), 79.5, 1e-4);
    EXPECT_NEAR(Measured(2), 105.67084, 1e-4);

    const auto texts = sparvik_test::RecordedTexts(Meta());
    const auto* note = sparvik_test::FindText(texts, "33.69\u00BA");
    ASSERT_NE(note, nullptr);
    EXPECT_NEAR(note->x, state.m_DimOffset, 1);
    EXPECT_NEAR(note->y, 795, 1);
    const auto* title = sparvik_test::FindText(texts, "8/12");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->weight, 700);
    EXPECT_NEAR(state.m_Points[10].Y, 795 - state.m_DimTextSize, 1e-3);
    EXPECT_NEAR(title->y, state.m_Points[10].Y, 1);
    const auto* main = sparvik_test::FindText(texts, "Main Roof");
    ASSERT_NE(main, nullptr);
    EXPECT_NEAR(main->y, state.m_Points[10].Y - main->height, 1);
    EXPECT_EQ(main->x, title->x);
    EXPECT_EQ(sparvik_test::FindText(texts, "56.31\u00BA bevel"), nullptr);

    // In degrees: the text of the main slope's degree list.
    state.SetChecked(document::Mark::mnuSettingsDegrees, true);
    Draw(3);
    EXPECT_NE(sparvik_test::FindText(sparvik_test::RecordedTexts(Meta()), "33.69\u00BA"), nullptr);
    const auto again = sparvik_test::RecordedTexts(Meta());
    EXPECT_EQ(std::count_if(again.begin(), again.end(), [](const auto& t) { return t.text == "33.69\u00BA"; }), 2);
}

// Metric, rise over run: the main roof's box holds the rise of 25 degrees kept in full,
// 1000 tan 25 = 466.3077; the ridge board's slope title is its pitch text's whole rise,
// 466/1000.
TEST_F(BlindValleyView, MetricRidgeTitleIsTheWholeRise)
{
    CRezude& r = R();
    sparvik_test::MetricBlindValleyFromTheBoxes(state, r, panel);
    Draw(3);
    const auto texts = sparvik_test::RecordedTexts(Meta());
    const auto* title = sparvik_test::FindText(texts, "466/1000");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->weight, 700);
}

// A ridge board deeper than the rise ends at the plates and gets no bottom dimension; one
// whose bottom edge has no length draws none and measures zero.
TEST_F(BlindValleyView, RidgeBoardDepths)
{
    R().RidgeDepth(100);
    Draw(3);
    ExpectPoint(3, 1165.45837, 0);
    EXPECT_EQ(Dimensions(), 2u);

    // RidgeBottomLength = 116.545837 - 12 x 78 / 8 < 0, and 78 < 79.5.
    R().RidgeDepth(78);
    Draw(3);
    EXPECT_EQ(state.m_Points[2].X, state.m_Points[3].X);
    EXPECT_EQ(state.m_Points[2].Y, state.m_Points[3].Y);
    ASSERT_EQ(Dimensions(), 3u);
    EXPECT_EQ(Measured(2), 0);
}

// A seat cut longer than the jack's run stops below its upper end; a plumb cut longer than
// its rise stops at the seat level. Span 8: AdjSpan 0.5458, rise 0.3639, far below the cuts.
TEST_F(BlindValleyView, CutsStopAtTheMembersRunAndRise)
{
    R().Span(8);
    R().Calculate();
    Draw(1);
    EXPECT_EQ(state.m_Points[2].X, state.m_Points[0].X);
    EXPECT_EQ(state.m_Points[2].Y, state.m_Points[1].Y);
    EXPECT_EQ(state.m_Points[3].Y, state.m_Points[1].Y);
    EXPECT_EQ(state.m_Points[3].X, state.m_Points[0].X);
}

// The margins follow the tab drawn, around a member PlumbCut x s. The tab control still shows
// the old tab while it switches: a member reached from Design gets a member's margins (the
// scale it is drawn at again in place after a calculation), not the Design tab's, and the
// Design tab reached from a member gets its own.
TEST_F(BlindValleyView, MarginsFollowTheTabDrawn)
{
    Draw(1);
    // Bounds 0..1165.46 by 0..795; p = 87.134161.
    EXPECT_TRUE(Moved(1253, 882));
    EXPECT_TRUE(Moved(-87, -87));
    const auto inPlace = Moves();

    ShowTab(1);
    panel.VSTab(0).SetCurrentTab(0);
    views::DrawBlindValley(doc, R());
    EXPECT_TRUE(Moved(1253, 882));
    EXPECT_TRUE(Moved(-87, -87));
    EXPECT_FALSE(Moved(-12, -24));
    EXPECT_EQ(Moves().size(), inPlace.size());

    // The Design sketch while the control still shows the jack rezude: 24 and 12 units.
    ShowTab(0);
    panel.VSTab(0).SetCurrentTab(1);
    views::DrawBlindValley(doc, R());
    EXPECT_TRUE(Moved(1791, 1764));
    EXPECT_TRUE(Moved(-428, -324));
}

// The bevel sketch goes under the drawing when the drawing is relatively wider than the box.
TEST_F(BlindValleyView, BevelSketchUnderAWideDrawing)
{
    Picture3.resize(400, 400);
    Draw(1);
    float T = state.m_DimTextSize;
    EXPECT_EQ(state.m_Points[18].X, state.m_Points[0].X);
    EXPECT_LT(state.m_Points[18].Y, -87 - 2 * T + 1e-3);
    ExpectPoint(19, state.m_Points[1].X + T, state.m_Points[18].Y);
    ExpectPoint(20, state.m_Points[1].X, state.m_Points[18].Y - T);
    ExpectPoint(21, state.m_Points[0].X, state.m_Points[18].Y - T);

    Picture3.resize(200, 400); // the plate stands steeper than the jack
    Draw(2);
    T = state.m_DimTextSize;
    EXPECT_EQ(state.m_Points[18].X, state.m_Points[0].X);
    ExpectPoint(19, state.m_Points[1].X, state.m_Points[18].Y);
    ExpectPoint(20, state.m_Points[1].X + T, state.m_Points[18].Y - T);
}

// Nothing before the window has loaded: the rezude, the fields, the points, the dimensions.
TEST_F(BlindValleyView, NothingBeforeTheWindowHasLoaded)
{
    Draw(1);
    const auto records = Dimensions();
    R().Calculate();
    const float common = R().AdjSpan();
    panel.journal.clear();
    state.loaded = false;
    for (PointXY& p : state.m_Points)
        p = {kNoPoint, kNoPoint};
    Draw(0);
    EXPECT_EQ(R().AdjSpan(), common);
    EXPECT_TRUE(std::none_of(panel.journal.begin(), panel.journal.end(),
                             [](const std::string& e) { return e.rfind("FtRidge", 0) == 0; }));
    EXPECT_TRUE(Untouched(0));
    EXPECT_EQ(Dimensions(), records);
}

// A main roof slope, slope or span of 0 would make every value infinite: one message, the
// rezude and the ridge fields as they were, an empty drawing.
TEST_F(BlindValleyView, ZeroDivisorsLeaveEverythingAsItWas)
{
    struct Case {
        const char* name;
        double mainSlope;
        float slope, span;
        const char* says;
    } const cases[] = {
        {"main slope", 0, 8, 240, "DrawBlindValley: 11 - Division by zero: the main roof slope is 0"},
        {"slope", 8, 0, 240, "DrawBlindValley: 11 - Division by zero: the slope is 0"},
        {"span", 8, 8, 0, "DrawBlindValley: 11 - Division by zero: the span is 0"},
    };
    for (const Case& c : cases) {
        for (int tab : {0, 1, 2, 3}) {
            panel.LWSlope(2).SetLeftValue(c.mainSlope);
            R().Slope(c.slope);
            R().Span(c.span);
            R().Calculate();
            const float adjSpan = R().AdjSpan(), plumb = R().PlumbCut(), seat = R().Seat();
            panel.FtRidge(0).SetText("7");
            panel.FtRidge(1).SetText("6");
            for (PointXY& p : state.m_Points)
                p = {kNoPoint, kNoPoint};
            prompts.Clear();
            Draw(tab);
            const std::string what = std::string(c.name) + " tab " + std::to_string(tab);
            EXPECT_EQ(Messages(), std::vector<std::string>{c.says}) << what;
            EXPECT_EQ(R().AdjSpan(), adjSpan) << what;
            EXPECT_EQ(R().PlumbCut(), plumb) << what;
            EXPECT_EQ(R().Seat(), seat) << what;
            EXPECT_EQ(panel.FtRidge(0).Text(), "7") << what;
            EXPECT_EQ(panel.FtRidge(1).Text(), "6") << what;
            for (int k = 0; k < 24; ++k)
                EXPECT_TRUE(Untouched(k)) << what << " P" << k;
            EXPECT_FALSE(state.colDimPoints.has_value()) << what;
            EXPECT_TRUE(sparvik_test::RecordedTexts(Meta()).empty()) << what;
        }
    }
}

// The tab switch and the Calculated handler reach the view through their rows.
TEST_F(BlindValleyView, RowsOfTheTablesDrawTheBlindValley)
{
    for (int tab : {0, 1, 2, 3}) {
        const views::TabRow* row = views::FindTabRow(11, 0, tab, 0);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->routine, nullptr);
        R().Calculate();
        ShowTab(tab);
        row->routine(doc, &R(), nullptr);
        EXPECT_FLOAT_EQ(R().AdjSpan(), 116.545837f) << tab;
    }
    const views::CalculatedRow* after = views::FindCalculatedRow(views::Source::Rezude1, 11, 0, 2);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->routine, nullptr);
}

// ---- the unequal span valley ------------------------------------------------------------------

using UnequalSpanView = BlindValleyView;

TEST_F(UnequalSpanView, SchematicEntriesAndNoDimension)
{
    state.RoofType = 10;
    state.colDimPoints.emplace();
    state.m_DimOffset = kNoPoint;
    ShowTab(0);
    views::DrawUnequalSpanValley(doc);
    const std::array<PointXY, 25> entries = {{
        {0, 7400}, {9600, 7400}, {0, 7000}, {9600, 7000}, {7483, 7000}, {0, -483}, {6917, 7000}, {0, 83},
        {4800, 4234}, {9600, -566}, {5083, 4517}, {9600, 0}, {4600, 4034}, {4600, -766}, {5000, 4034},
        {5000, -766}, {0, 7200}, {9600, 7200}, {kNoPoint, kNoPoint}, {4800, 4517}, {4800, -833}, {7400, 7200},
        {0, -200}, {4800, 4517}, {9600, -283},
    }};
    for (std::size_t k = 0; k < entries.size(); ++k) {
        EXPECT_EQ(state.m_Points[k].X, entries[k].X) << k;
        EXPECT_EQ(state.m_Points[k].Y, entries[k].Y) << k;
    }
    EXPECT_FALSE(state.colDimPoints.has_value());
    EXPECT_EQ(state.m_DimOffset, kNoPoint);
    EXPECT_FLOAT_EQ(state.m_DimTextSize, 240 * state.pointheight);

    // The first margins: -500..9600 by -1333..7900; the second ones around the labels.
    const auto moves = Moves();
    const std::vector<PointXY> first(moves.end() - 7, moves.end() - 4);
    EXPECT_EQ(first[0].X, -500);
    EXPECT_EQ(first[0].Y, 7400);
    EXPECT_EQ(first[1].Y, -1333);
    EXPECT_EQ(first[2].Y, 7900);
    EXPECT_LE(Meta().MinX(), -1000);
    EXPECT_GE(Meta().MaxX(), 10100);
    EXPECT_LE(Meta().MinY(), -1833);
    EXPECT_GE(Meta().MaxY(), 8400);

    const auto texts = sparvik_test::RecordedTexts(Meta());
    const auto* longValley = sparvik_test::FindText(texts, "Long Valley Rezude");
    const auto* shortValley = sparvik_test::FindText(texts, "Short Valley Rezude");
    ASSERT_NE(longValley, nullptr);
    ASSERT_NE(shortValley, nullptr);
    EXPECT_EQ(longValley->x, 3458); // 3458.5, halves to even
    EXPECT_EQ(longValley->y, 3542); // 3541.5
    EXPECT_EQ(shortValley->x, 7342); // 7341.5
    EXPECT_EQ(shortValley->y, 2258); // 2258.5
    EXPECT_EQ(std::abs(longValley->escapement), 450);
    EXPECT_EQ(longValley->escapement, -shortValley->escapement);
    EXPECT_NE(sparvik_test::FindText(texts, "Main Roof Ridge Board"), nullptr);
    EXPECT_NE(sparvik_test::FindText(texts, "Addition Ridge Board"), nullptr);
    EXPECT_EQ(TextFX().Angle(), 0);
    EXPECT_EQ(DrawFX().DrawStyle(), 0);
    EXPECT_TRUE(prompts.Messages().empty()) << Messages().front();

    // The same in metric mode: no scale.
    state.SlopeDenominator = 1000;
    state.scalefactor = 1;
    views::DrawUnequalSpanValley(doc);
    EXPECT_EQ(state.m_Points[6].X, 6917);
    EXPECT_EQ(state.m_Points[24].Y, -283);

    const views::TabRow* row = views::FindTabRow(10, 15, 0, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->routine, nullptr);
    EXPECT_NE(views::FindCalculatedRow(views::Source::Rezude2, 10, 15, 0)->routine, nullptr);
}

} // namespace
