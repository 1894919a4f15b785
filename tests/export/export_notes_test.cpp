// ExportRezude's texts after the real view: slope, angle and bevel notes, titles, the legends
// of hips and valleys with their bySlot, the valley figures, the kneewall rule, the rear
// rezude's own fields, the comma locale, a failing note, and dimensions never past the last
// block. Expected figures are worked by hand in each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "common/numbers.h"
#include "controls/core/mzr_converter.h"
#include "drawing/cmetafile.h"
#include "tests/export/export_fixture.h"
#include "tests/support/german_locale.h"

namespace {

using export_test::Entity;
using export_test::N;
using export_test::ExportTest;
using export_test::OfType;
using export_test::SectionEntities;

class NotesTest : public ExportTest {
protected:
    NotesTest() { state.MzrConverter1.SetDecimalPlaces(7); }

    // A hip or valley member of the engine: a 144" run at 8/12, 2x8 lumber, 1.5 thick ridge
    // and valley, a 12" overhang.
    void Member(int roof, int type, float span = 144)
    {
        state.RoofType = roof;
        for (CRezude* r : {state.Rezude1.get(), state.Rezude2.get()}) {
            r->RezudeType(type);
            r->Span(span);
            r->Slope(8);
            r->Thickness(1.5f);
            r->Depth(7.25f);
            r->HipValThickness(1.5f);
            r->HipValDepth(7.25f);
            r->RidgeThickness(1.5f);
            r->Overhang(12);
            r->HeelLocked(false);
            r->Calculate();
        }
    }

    // The legend's lines by their label, with their slot: text heights below the first line.
    std::map<std::string, double> BySlot(const std::string& file)
    {
        std::map<std::string, double> bySlot;
        const double y0 = state.m_Points[0].Y / 10;
        const double x = Meta().MaxX() / 10 + 3 * 2;
        for (const Entity& e : OfType(SectionEntities(file, "ENTITIES"), "TEXT")) {
            if (std::fabs(N(e.Text(10)) - x) > 0.006)
                continue;
            const std::string text = e.Text(1);
            bySlot[text.substr(0, text.find(" = ") + 3)] = (y0 - N(e.Text(20))) / 2;
        }
        return bySlot;
    }
    static std::string Value(const std::vector<std::string>& texts, const std::string& label)
    {
        for (const std::string& t : texts)
            if (t.rfind(label, 0) == 0)
                return t.substr(label.size());
        return "(none)";
    }
};

// A hip on its tab under the square cut: the hip slope, the ridge note, the tail note ending
// at the tail end, two "45d bevels" and the title, in that order. The sketch stands in a row
// under a wide drawing (P20 below P0: the notes left of P20 and right of the ridge end) or in
// a column beside a tall one (P20 level with P0: the notes right of P20, above it and above
// the tail's foot).
TEST_F(NotesTest, HipUnderTheSquareCut)
{
    Square(true);
    for (bool row : {true, false}) {
        SCOPED_TRACE(row ? "row" : "column");
        Picture3.resize(row ? 400 : 1200, row ? 400 : 200);
        Member(1, 1);
        Draw(2);
        const std::string file = ExportRezude();
        const auto texts = OfType(SectionEntities(file, "ENTITIES"), "TEXT");
        ASSERT_GE(texts.size(), 6u);
        const double T = 2;
        const document::PointXY p0 = state.m_Points[0], p2 = state.m_Points[2], p20 = state.m_Points[20];
        EXPECT_EQ(texts[0].Text(1), R().HipPitch());
        EXPECT_EQ(texts[1].Text(1), state.m_AngleText1.substr(0, state.m_AngleText1.size() - 2));
        // The note "dd.ddº" is 6 characters: it starts 6 T left of the tail end.
        const std::string tail = state.m_AngleText2;
        ASSERT_EQ(tail.size(), 7u) << tail;
        EXPECT_EQ(texts[2].Text(1), tail.substr(0, tail.size() - 2));
        EXPECT_NEAR(N(texts[2].Text(10)), p2.X / 10 - 6 * T, 0.006);
        EXPECT_NEAR(N(texts[2].Text(20)), p2.Y / 10, 0.006);
        EXPECT_EQ(texts[3].Text(1), "45d bevels");
        EXPECT_EQ(texts[4].Text(1), "45d bevels");
        EXPECT_EQ(p0.Y == p20.Y, !row);
        if (row) {
            EXPECT_NEAR(N(texts[3].Text(10)), p20.X / 10 - 10 * T, 0.006);
            EXPECT_NEAR(N(texts[3].Text(20)), p20.Y / 10 + T, 0.006);
            EXPECT_NEAR(N(texts[4].Text(10)), p0.X / 10 + T, 0.006);
            EXPECT_NEAR(N(texts[4].Text(20)), p20.Y / 10 + T, 0.006);
        } else {
            EXPECT_NEAR(N(texts[3].Text(10)), p20.X / 10 + T, 0.006);
            EXPECT_NEAR(N(texts[3].Text(20)), p20.Y / 10 + T, 0.006);
            EXPECT_NEAR(N(texts[4].Text(10)), p20.X / 10 + T, 0.006);
            EXPECT_NEAR(N(texts[4].Text(20)), p2.Y / 10 - 4 * T, 0.006);
        }
        EXPECT_EQ(texts[5].Text(1), "Hip Rezude");
        EXPECT_EQ(texts[6].Text(1).rfind("Common Slope = ", 0), 0u);
        EXPECT_TRUE(prompts.Messages().empty());
    }
}

// Without the square cut a hip has no tail note; with degrees chosen its slope text is the
// rezude's HipDegrees in the general form of a Single and "º".
TEST_F(NotesTest, HipWithPlumbCutInDegrees)
{
    state.marks.riseOverRun = false;
    Member(1, 1);
    Draw(2);
    const auto texts = Texts(ExportRezude());
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0], common::GeneralNumber(R().HipDegrees()) + "\xC2\xBA");
    EXPECT_EQ(texts[2], "45d bevels");
    EXPECT_EQ(texts[3], "45d bevels");
    EXPECT_EQ(texts[4], "Hip Rezude");
}

// The common in degrees: 33.69007º; the legend keeps "#.0###".
TEST_F(NotesTest, CommonSlopeInDegrees)
{
    state.marks.riseOverRun = false;
    Draw();
    const auto texts = Texts(ExportRezude());
    EXPECT_EQ(texts.at(0), "33.69007\xC2\xBA");
    EXPECT_EQ(Value(texts, "Slope = "), " 8/12 (33.6901\xC2\xBA)");
}

// The hip legend: with the square cut the common differences move up to bySlot 28.5 and 30;
// without it "Fascia = " stands at 27 and they at 30 and 31.5. One slot is always empty
// between the lumber and the common differences, and bySlot 7.5 and 21 stay empty. The hip
// ridge allowance is half the diagonal of the 1.5 thick rezude: sqrt(4.5) / 2 = 1.0606602.
TEST_F(NotesTest, HipLegendSlots)
{
    for (bool square : {true, false}) {
        SCOPED_TRACE(square ? "square" : "plumb");
        Square(square);
        Member(1, 1);
        Draw(2);
        const std::string file = ExportRezude();
        const auto bySlot = BySlot(file);
        const std::map<std::string, double> common{
            {"Common Slope = ", 0},  {"Common Run = ", 1.5},   {"Common Overhang = ", 3},
            {"Common Heel = ", 4.5}, {"Common Seat = ", 6},    {"Hip Slope = ", 9},
            {"Hip Run = ", 10.5},    {"Hip Ridge Allowance = ", 12}, {"Adjusted Hip Run = ", 13.5},
            {"Hip Overhang = ", 15}, {"Hip Heel = ", 16.5},    {"Hip Seat = ", 18},
            {"Hip Drop = ", 19.5},   {"Common = ", 22.5},      {"Hip = ", 24},
            {"Ridge = ", 25.5}};
        std::map<std::string, double> want = common;
        if (square) {
            want["CommonDiff 16\" = "] = 28.5;
            want["CommonDiff 24\" = "] = 30;
        } else {
            want["Fascia = "] = 27;
            want["CommonDiff 16\" = "] = 30;
            want["CommonDiff 24\" = "] = 31.5;
        }
        ASSERT_EQ(bySlot.size(), want.size());
        for (const auto& [label, slot] : want) {
            ASSERT_TRUE(bySlot.count(label)) << label;
            EXPECT_NEAR(bySlot.at(label), slot, 0.003) << label;
        }
        EXPECT_EQ(Value(Texts(file), "Hip Ridge Allowance = "), "1.0606602\"");
    }
}

// The valley legends: 18 lines without the square cut (fascia at 25.5, common differences at
// 28.5 and 30), 17 with it (27 and 28.5); the run group by member. Ridge board and valley
// lumber 1.5 thick: the valley and the long valley take sqrt(4.5) / 2 = 1.0606602 as their
// ridge allowance, the short valley 1.5 / 2 = 0.75. The short valley's run 120 gives
// 120 x 1.4142135 = 169.70562 whatever its HipValSpan; the long valley's comes from Rezude2,
// here with a run of 180: 254.55843. "Valley Heel = " shows the rezude's Heel. "Common Run = "
// is the run field of the member's own roof: the long valley belongs to the main roof, whose
// run is the third field (15'), the valley and the short valley to the first (10').
TEST_F(NotesTest, ValleyLegends)
{
    struct Case {
        int roof, type, tab;
        const char* run;
        const char* runValue;
        const char* adjusted;
        const char* allowance;
        const char* commonRun;
    };
    const Case cases[] = {
        {2, 2, 1, "Valley Run = ", nullptr, "Adjusted Valley Run = ", "1.0606602\"", "10'"},
        {10, 15, 1, "Short Valley Run = ", "169.70562\"", "Adjusted Short Valley Run = ", "0.75\"", "10'"},
        {10, 14, 2, "Long Valley Run = ", "254.55843\"", "Adjusted Long Valley Run = ", "1.0606602\"", "15'"},
    };
    panel.FtSpan(0).SetText("10'");
    panel.FtSpan(2).SetText("15'");
    for (const Case& c : cases)
        for (bool square : {false, true}) {
            SCOPED_TRACE(std::to_string(c.type) + (square ? " square" : " plumb"));
            Square(square);
            Member(c.roof, c.type, 120);
            state.Rezude2->Span(180);
            state.Rezude2->Calculate();
            ShowTab(c.tab);
            views::DrawRezude(doc, c.type == 14 ? *state.Rezude2 : R());
            const std::string file = Write("valley.dxf", [&](dxfwriter::CDxf& dxf) {
                exporting::ExportRezude(doc, dxf, c.type == 14 ? *state.Rezude2 : R(), false);
            });
            const auto bySlot = BySlot(file);
            EXPECT_EQ(bySlot.size(), square ? 17u : 18u);
            for (const auto& [label, slot] :
                 std::map<std::string, double>{{"Common Slope = ", 0},
                                               {"Common Run = ", 1.5},
                                               {"Common Overhang = ", 3},
                                               {"Common Heel = ", 4.5},
                                               {"Common Seat = ", 6},
                                               {"Valley Slope = ", 9},
                                               {c.run, 10.5},
                                               {"Valley Ridge Allowance = ", 12},
                                               {c.adjusted, 13.5},
                                               {"Valley Overhang = ", 15},
                                               {"Valley Heel = ", 16.5},
                                               {"Valley Seat = ", 18},
                                               {"Common = ", 21},
                                               {"Valley = ", 22.5},
                                               {"Ridge = ", 24},
                                               {"CommonDiff 16\" = ", square ? 27 : 28.5},
                                               {"CommonDiff 24\" = ", square ? 28.5 : 30}}) {
                ASSERT_TRUE(bySlot.count(label)) << label;
                EXPECT_NEAR(bySlot.at(label), slot, 0.003) << label;
            }
            EXPECT_EQ(bySlot.count("Fascia = "), square ? 0u : 1u);
            if (!square) {
                EXPECT_NEAR(bySlot.at("Fascia = "), 25.5, 0.003);
            }
            const auto texts = Texts(file);
            if (c.runValue) {
                EXPECT_EQ(Value(texts, c.run), c.runValue);
            }
            EXPECT_EQ(Value(texts, "Valley Ridge Allowance = "), c.allowance);
            EXPECT_EQ(Value(texts, "Common Run = "), c.commonRun);
            EXPECT_EQ(Value(texts, "Valley Heel = "), state.MzrConverter1.Inch2Mezur(double((c.type == 14 ? *state.Rezude2 : R()).Heel())));
            EXPECT_EQ(Value(texts, "Hip Drop = "), "(none)");
            EXPECT_TRUE(prompts.Messages().empty());
        }
}

// The short valley has one bevel note; on the Design tab a valley has none.
TEST_F(NotesTest, BevelNotesByMemberAndTab)
{
    Member(10, 15);
    Draw(1);
    auto texts = Texts(ExportRezude());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("45d bevels")), 1);
    EXPECT_EQ(texts.at(3), "Short Valley Rezude");
    Member(2, 2);
    Draw(0);
    panel.VSTab(0).SetCurrentTab(0);
    texts = Texts(ExportRezude());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("45d bevels")), 0);
    EXPECT_EQ(texts.at(2), "Valley Rezude");
}

// The kneewall follows the screen: drawn and listed when its location is above 0 on a common
// gable, shed or dual slope roof. -0.6 rounds to -1 and must not write "Kneewall Location = "
// with a height from entries the screen never wrote; 0.3 rounds to 0 and must not draw the
// kneewall's lines and dimensions without its legend rows.
TEST_F(NotesTest, KneewallRuleIsTheScreens)
{
    Square(true);
    for (float kneewall : {-0.6f, 0.3f, 48.0f}) {
        SCOPED_TRACE(kneewall);
        rezude_view_test::WorkedCommon(R(), kneewall);
        for (document::PointXY& p : state.m_Points)
            p = {rezude_view_test::kSentinel, rezude_view_test::kSentinel};
        Draw();
        const bool drawn = state.m_Points[27].X != rezude_view_test::kSentinel;
        EXPECT_EQ(drawn, kneewall > 0);
        const std::string file = ExportRezude();
        const auto texts = Texts(file);
        EXPECT_EQ(Value(texts, "Kneewall Location = ") != "(none)", drawn);
        EXPECT_EQ(Value(texts, "Kneewall Height Above Plate = ") != "(none)", drawn);
        std::size_t centre = 0;
        for (const Entity& l : OfType(SectionEntities(file, "ENTITIES"), "LINE"))
            centre += l.Text(6) == "CENTER";
        EXPECT_EQ(centre, drawn ? 2u : 1u);
        export_test::CheckDimensions(file);
        if (kneewall == 48.0f) {
            // Worked: the kneewall's seat 32 above the wall's (8/12 of 48).
            EXPECT_EQ(Value(texts, "Kneewall Location = "), "48\"");
            EXPECT_EQ(Value(texts, "Kneewall Height Above Plate = "), "32\"");
            const auto bySlot = BySlot(file);
            EXPECT_NEAR(bySlot.at("Kneewall Location = "), 16.5, 0.003);
            EXPECT_NEAR(bySlot.at("Kneewall Height Above Plate = "), 18, 0.003);
        }
    }
}

// On the rear tab of a dual slope roof the run, rezude and fascia lines show the rear
// rezude's own fields (item 1); the others the exported rezude's values.
TEST_F(NotesTest, RearRezudeReadsItsOwnFields)
{
    state.RoofType = 4;
    panel.FtSpan(0).SetText("12'");
    panel.FtSpan(1).SetText("8'");
    panel.LWRezude(0).SetLeftText("2");
    panel.LWRezude(0).SetRightText("6");
    panel.LWRezude(1).SetLeftText("2");
    panel.LWRezude(1).SetRightText("10");
    panel.LWFascia(0).SetLeftText("1");
    panel.LWFascia(0).SetRightText("6");
    panel.LWFascia(1).SetLeftText("1");
    panel.LWFascia(1).SetRightText("8");
    rezude_view_test::WorkedCommon(*state.Rezude2);
    ShowTab(2);
    panel.VSTab(0).SetCurrentTab(2);
    views::DrawRezude(doc, *state.Rezude2);
    auto texts = Texts(ExportView("rear.dxf"));
    EXPECT_EQ(Value(texts, "Run = "), panel.FtSpan(1).Text());
    EXPECT_EQ(Value(texts, "Rezude = "), "2 x 10");
    EXPECT_EQ(Value(texts, "Fascia = "), "1 x 8");
    EXPECT_EQ(Value(texts, "Ridge Allowance = "), "0.75\"");

    ShowTab(1);
    panel.VSTab(0).SetCurrentTab(1);
    views::DrawRezude(doc, R());
    texts = Texts(ExportView("front.dxf"));
    EXPECT_EQ(Value(texts, "Run = "), panel.FtSpan(0).Text());
    EXPECT_EQ(Value(texts, "Rezude = "), "2 x 6");
    EXPECT_EQ(Value(texts, "Fascia = "), "1 x 6");
}

// With a comma as the user's decimal mark the texts carry it ("#.0###" and the general form)
// and every coordinate of the file keeps its period.
TEST_F(NotesTest, CommaLocaleInTextsOnly)
{
    sparvik_test::GermanNumbers german;
    if (!german.Available())
        GTEST_SKIP() << "no German locale";
    Square(true);
    Draw();
    std::string file = ExportRezude();
    auto texts = Texts(file);
    EXPECT_EQ(Value(texts, "Slope = "), " 8/12 (33,6901\xC2\xBA)");
    EXPECT_EQ(texts.at(1), "56,31"); // the screen's note, with its comma
    for (const Entity& e : SectionEntities(file, "ENTITIES"))
        for (const auto& [code, value] : e.groups)
            if (code >= 10 && code < 60) {
                EXPECT_EQ(value.find(','), std::string::npos) << code << " " << value;
            }
    state.marks.riseOverRun = false;
    Draw();
    texts = Texts(ExportRezude());
    EXPECT_EQ(texts.at(0), "33,69007\xC2\xBA");
}

// An angle note that is empty has no character to drop: one message titled "ExportRezude"
// with the runtime's text, that note is missing, and everything else is written.
TEST_F(NotesTest, EmptyNoteIsReportedOnceAndTheExportGoesOn)
{
    Draw();
    const std::string before = ExportRezude("before.dxf");
    state.m_AngleText1.clear();
    const std::string after = ExportRezude("after.dxf");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "ExportRezude");
    EXPECT_EQ(prompts.Messages()[0].text, "5 - Invalid procedure call or argument");
    auto t1 = Texts(before), t2 = Texts(after);
    t1.erase(t1.begin() + 1);
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(OfType(SectionEntities(before, "ENTITIES"), "DIMENSION").size(),
              OfType(SectionEntities(after, "ENTITIES"), "DIMENSION").size());
}

// Without the window's canvas no view has drawn anything: the export writes nothing and says
// nothing, rather than one message for every statement.
TEST_F(NotesTest, NothingWithoutTheCanvas)
{
    Draw();
    document::DestroyDrawingObjects(state);
    const std::string file = ExportRezude();
    EXPECT_TRUE(SectionEntities(file, "ENTITIES").empty());
    EXPECT_TRUE(prompts.Messages().empty());
}

// A collection holding fewer records than the screen drew dimensions (the file has fewer
// blocks): the DIMENSIONs stop at the last block, so none names a block that is not there.
TEST_F(NotesTest, NoDimensionPastTheLastBlock)
{
    Draw();
    ASSERT_EQ(state.colDimPoints->size(), 8 * dxfwriter::kDimRecordItems);
    state.colDimPoints->erase(state.colDimPoints->begin() + 5 * dxfwriter::kDimRecordItems,
                              state.colDimPoints->end());
    const std::string file = ExportRezude();
    EXPECT_EQ(export_test::CheckDimensions(file), 5u);
    state.colDimPoints.reset();
    EXPECT_EQ(export_test::CheckDimensions(ExportRezude("none.dxf")), 0u);
    EXPECT_TRUE(prompts.Messages().empty());
}

// A dimension the screen recorded no block for (its Dimension2 failed: here the fascia
// height's record, the third, is taken out) is left out, and every later DIMENSION still
// names the block of its own measurement.
TEST_F(NotesTest, NoDimensionForAMissingBlock)
{
    Draw();
    ASSERT_EQ(state.colDimPoints->size(), 8 * dxfwriter::kDimRecordItems);
    auto third = state.colDimPoints->begin() + 2 * dxfwriter::kDimRecordItems;
    state.colDimPoints->erase(third, third + dxfwriter::kDimRecordItems);
    const std::string file = ExportRezude();
    EXPECT_EQ(export_test::CheckDimensions(file), 7u);
    const auto dims = OfType(SectionEntities(file, "ENTITIES"), "DIMENSION");
    EXPECT_EQ(dims[2].Text(50), "  0"); // the overhang, horizontal, on block 3
}

// Metric: the same rows, bySlot and labels with the metric text size 50, "CommonDiff 16\"" with
// its inch mark; the title 100 high.
TEST_F(NotesTest, MetricKeepsTheRowsAndLabels)
{
    state.SlopeDenominator = 1000;
    state.scalefactor = 1;
    state.m_DXF_MetricTextsize = 50;
    state.HIPVAL = 1414.2135;
    state.HIPVALFACTOR = 1414.2135 / 1000;
    state.MzrConverter1.SetUnits(controls::Millimeters);
    state.MzrConverter1.SetDecimalPlaces(0);
    state.RoofType = 1;
    for (CRezude* r : {state.Rezude1.get()}) {
        r->RezudeType(1);
        r->Units(1);
        r->Span(3658);
        r->Slope(667);
        r->Thickness(38);
        r->Depth(184);
        r->HipValThickness(38);
        r->HipValDepth(184);
        r->RidgeThickness(38);
        r->Overhang(300);
        r->HeelLocked(false);
        r->Calculate();
    }
    Draw(2);
    const std::string file = ExportRezude();
    const auto texts = OfType(SectionEntities(file, "ENTITIES"), "TEXT");
    const auto cd16 = TextStarting(file, "CommonDiff 16\" = ");
    ASSERT_TRUE(cd16);
    const double y0 = state.m_Points[0].Y;
    EXPECT_NEAR(y0 - N(cd16->Text(20)), 31.5 * 50 - 1.5 * 50, 0.006); // slot 30 without the square cut
    EXPECT_EQ(cd16->Text(40), "50.0");
    for (const Entity& t : texts)
        if (t.Text(1) == "Hip Rezude") {
            EXPECT_EQ(t.Text(40), "100.0");
        }
    EXPECT_TRUE(prompts.Messages().empty());
}

} // namespace
