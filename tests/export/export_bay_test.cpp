// ExportBayRezude after the real DrawBayRezude, through the export dispatch: the bay's
// common, hip and ledger, the dutch hip's common and hip; outline, bevel plans, DIMENSIONs on
// their blocks, notes, bevel notes in both layouts, titles and the five legends in their
// slots; and the faults guarded against: the dutch hip's tail note, the dutch ledger's
// lumber, a failing condition that skips its branch.
//
// The worked bay (imperial, sf 10, SD 12), as the view tests work it: back 96, face 48, bay
// angle 45 (half: "22.5"), projection 24, slope 8, overhang 12, 2x6 commons, a 2x8 hip, a
// 1.5 x 5.5 ridge board (the ledger), heel 3. The worked dutch hip: the main rezude a 144" run
// at 8/12, the dutch rezude the bay of the dutch end with a bay angle of 90 (half: "45").
//
// The members' values, worked by hand, in feet, inches and sixteenths (ties to even). The
// unit runs R37 = 12 / cos 22.5 = 12.98871 (hip) and R36 = 12 / sin 45 = 16.97056 (ledger)
// of a bay angle 45, R37 = 16.97056 of the dutch hip's 90. Common: plumb cut 5.5 / cos 33.69
// = 6.61018, seat (6.61018 - 3) x 12 / 8 = 5.41527 (5 7/16"). Bay hip: run 24 x R37 / 12 =
// 25.97741 (2'-2"), ridge allowance 1.5 x R37 / 12 = 1.62359 (1 5/8"), adjusted 24.35383
// (2'-0 3/8"), overhang 12 x R37 / 12 = 12.98871 (1'-1"), drop 0.75 tan 22.5 x 7.39104 / 12
// = 0.19134 (3/16"), heel 3 - drop = 2.80866 (2 13/16"), seat (8.51484 - 2.80866) x R37 / 8
// = 9.26449 (9 1/4"); slope 8 x 12 / R37 = 7.39104 in 12, atan = 31.63. Ledger: run 24 x
// R36 / 12 = 33.94113 (2'-9 15/16"), adjusted 33.3198 (2'-9 5/16"), so its allowance 0.62133
// (5/8"), overhang 16.97056 (1'-5"), drop 0.70711 (11/16"), heel 2.29289 (2 5/16"), seat
// (6.08048 - 2.29289) x R36 / 8 = 8.03468 (8 1/16"); slope 5.65685 in 12, atan = 25.24. Jack
// differences 16 / tan a x sqrt(8² + 12²) / 12 with a = 22.5 (hip) or 45 (ledger, dutch
// hip): 46.42438 (3'-10 7/16"), 69.63657 (5'-9 5/8"), 19.22961 (1'-7 1/4"), 28.84441
// (2'-4 7/8"). Dutch hip: run 48 x 16.97056 / 12 = 67.88225 (5'-7 7/8"), overhang 1'-5";
// the worked dutch rezude gives its hip no thickness, so no drop.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/rezude.h"
#include "export/export_bay_rezude.h"
#include "tests/export/diagram_fixture.h"
#include "tests/sheets/dutch_hip_worked.h"
#include "tests/support/shared_values.h"
#include "views/draw_bay_rezude.h"

namespace {

using diagram_test::Entity;
using diagram_test::Row;
using document::FasciaCut;

using sparvik_test::kDeg;

class BayExportTest : public diagram_test::DiagramTest {
protected:
    BayExportTest()
    {
        state.RoofType = 5;
        panel.FtBayAngle().SetText("45");
        panel.FtProjection().SetText("2'-0\"");
        panel.FtSpan(0).SetText("12'-0\"");
        panel.FtSpan(2).SetText("4'-0\"");
        panel.FtOverhang(0).SetText("1'-0\"");
        panel.FtHeel(0).SetText("3\"");
        panel.FtSeat(0).SetText("5 7/16\"");
        panel.LWRezude(0).SetLeftText("1 1/2");
        panel.LWRezude(0).SetRightText("5 1/2");
        panel.LWHipVal().SetLeftText("1 1/2");
        panel.LWHipVal().SetRightText("7 1/4");
        panel.LWRidge().SetLeftText("3 1/2");
        panel.LWRidge().SetRightText("9 1/4");
        panel.LWFascia(0).SetLeftText("1");
        panel.LWFascia(0).SetRightText("6");
    }

    void Bay(int type, float slope = 8, float overhang = 12, float projection = 24)
    {
        CRezude& r = R();
        r.Slope(slope);
        r.degrees(float(std::atan(slope / 12.0) * 180 / M_PI));
        r.Overhang(overhang);
        r.Depth(5.5f);
        r.HipValDepth(7.25f);
        r.HipValThickness(1.5f);
        r.RidgeThickness(1.5f);
        r.RidgeDepth(5.5f);
        r.FasciaHeight(5.5f);
        r.HeelLocked(true);
        r.SeatLocked(false);
        r.Heel(3);
        r.m_BayAngle = 45;
        r.m_Back = 96;
        r.m_Face = 48;
        r.m_Projection = projection;
        r.R36 = 16.97056f;
        r.R37 = 12.98871f;
        r.RezudeType(type);
        r.CalculateBay();
    }
    // The worked dutch hip, its dutch rezude of member type `type`, its hip as deep as the
    // panel's 7 1/4" (a hip of no depth seats no heel: its figures are no one's to cut).
    void Dutch(int type)
    {
        dutch_hip_worked::WorkedDutchHip(state, panel);
        panel.FtSpan(2).SetText("4'-0\"");
        CRezude& d = *state.Rezude2;
        d.HipValDepth(7.25f);
        d.RezudeType(type);
        d.CalculateBay();
    }
    // The member on its tab, exported as the command does (the legend in feet and inches).
    std::string DrawAndExport(CRezude& r, int tab, const std::string& name = "bay.dxf")
    {
        ShowTab(tab);
        views::DrawBayRezude(doc, r);
        state.MzrConverter1.SetUnits(controls::FractMezur);
        const std::string file = ExportTab(name);
        state.MzrConverter1.SetUnits(controls::DecInch);
        return file;
    }
    void Square(bool on) { state.marks.fasciaCut = on ? FasciaCut::Square : FasciaCut::Plumb; }
    CRezude& D() { return *state.Rezude2; }

    // The bay's and the dutch hip's titles start at MinX.
    void ExpectTitle(const std::string& file, const std::string& title, double below)
    {
        ExpectTitleAt(file, title, Real(Meta().MinY()) - below);
    }
    void ExpectTitleAt(const std::string& file, const std::string& title, double y)
    {
        const auto t = TextOf(file, title);
        ASSERT_TRUE(t) << title;
        ExpectAt(*t, Real(Meta().MinX()), y);
        EXPECT_NEAR(t->Number(40), 2 * T, 1e-9);
    }
    std::vector<Entity> BevelNotes(const std::string& file)
    {
        std::vector<Entity> notes;
        for (const Entity& e : TextEntities(file))
            if (e.Text(1).find("d bevel") != std::string::npos)
                notes.push_back(e);
        return notes;
    }
};

// The bay common and dutch common legends; the fascia row only without the square cut.
std::vector<Row> CommonRows(bool dutch, bool fascia, bool ledger = true)
{
    std::vector<Row> rows;
    if (!dutch)
        rows = {{0, "Slope =  8/12 (33.6901" + kDeg + ")"},
                {1.5, "Run = 2'-0\""},
                {3, "Ledger Allowance = 1 1/2\""},
                {4.5, "Adjusted Run = 1'-10 1/2\""}};
    else
        // The dutch commons stop at the face of the ledger they rest on: 48 less its 3 1/2
        // is 44 1/2, none off without a ledger (the commons' 1 1/2 is no part of it).
        rows = {{0, "Slope =  8/12 (", true},
                {1.5, "Dutch Rezude Run = 4'-0\""},
                {3, ledger ? "Ledger Allowance = 3 1/2\"" : "Ledger Allowance = 0\""},
                {4.5, ledger ? "Adjusted Dutch Run = 3'-8 1/2\"" : "Adjusted Dutch Run = 4'-0\""}};
    rows.insert(rows.end(), {{6, "Overhang = 1'-0\""}, {7.5, "Heel = 3\""}, {9, "Seat = 5 7/16\""}});
    if (!dutch) {
        rows.insert(rows.end(), {{12, "Common = 1 1/2 x 5 1/2"}, {13.5, "Ledger = 3 1/2 x 9 1/4"}});
        if (fascia)
            rows.push_back({15, "Fascia = 1 x 6"});
        return rows;
    }
    rows.insert(rows.end(), {{12, "Commons = 1 1/2 x 5 1/2"},
                             {13.5, "Dutch Hip = 1 1/2 x 7 1/4"},
                             {15, ledger ? "Dutch Ledger = 3 1/2 x 9 1/4" : "Dutch Ledger = No Ledger"}});
    if (fascia)
        rows.push_back({16.5, "Fascia = 1 x 6"});
    return rows;
}

// The bay hip, dutch hip and bay ledger legends, the tail moving up without the fascia row:
// the worked values of the head comment; the dutch hip's heel, seat and adjusted run (of a
// heel the worked dutch rezude does not set) by their labels.
std::vector<Row> MemberRows(const std::string& member, bool fascia, const std::string& allowance = "")
{
    const bool dutch = member == "Dutch", ledger = member == "Ledger";
    const std::string m = ledger ? "Ledger" : "Hip";
    std::vector<Row> rows = {
        // The bay's Rezude1 holds a hip's or ledger's pitch text, without its blank.
        {0, dutch ? "Common Slope =  8/12 (33.6901" + kDeg + ")" : "Common Slope = 8/12 (33.6901" + kDeg + ")"},
        // The bay common runs over the projection (2'-0"); the main run field, 12'-0", is
        // hidden for a bay roof and belongs to no member of it.
        {1.5, dutch ? "Dutch Common Run = 4'-0\"" : "Common Run = 2'-0\""},
        {3, "Common Overhang = 1'-0\""},
    };
    if (dutch)
        rows.insert(rows.end(), {{4.5, "Common Heel = ", true},
                                 {6, "Common Seat = ", true},
                                 {9, "Hip Slope = 5.65/12 (25.24" + kDeg + ")"},
                                 {10.5, "Hip Run = 5'-7 7/8\""},
                                 {12, allowance},
                                 {13.5, "Adjusted Hip Run = ", true},
                                 {15, "Hip Overhang = 1'-5\""},
                                 {16.5, "Hip Heel = ", true},
                                 {18, "Hip Seat = ", true},
                                 {19.5, "Hip Drop = 0\""}}); // no hip thickness: no drop
    else if (ledger)
        rows.insert(rows.end(), {{4.5, "Common Heel = 3\""},
                                 {6, "Common Seat = 5 7/16\""},
                                 {9, "Ledger Slope = 5.65/12 (25.24" + kDeg + ")"},
                                 {10.5, "Ledger Run = 2'-9 15/16\""},
                                 {12, "Ledger Ridge Allowance = 5/8\""},
                                 {13.5, "Adjusted Ledger Run = 2'-9 5/16\""},
                                 {15, "Ledger Overhang = 1'-5\""},
                                 {16.5, "Ledger Heel = 2 5/16\""},
                                 {18, "Ledger Seat = 8 1/16\""},
                                 {19.5, "Ledger Drop = 11/16\""}});
    else
        rows.insert(rows.end(), {{4.5, "Common Heel = 3\""},
                                 {6, "Common Seat = 5 7/16\""},
                                 {9, "Hip Slope = 7.39/12 (31.63" + kDeg + ")"},
                                 {10.5, "Hip Run = 2'-2\""},
                                 {12, "Hip Ridge Allowance = 1 5/8\""},
                                 {13.5, "Adjusted Hip Run = 2'-0 3/8\""},
                                 {15, "Hip Overhang = 1'-1\""},
                                 {16.5, "Hip Heel = 2 13/16\""},
                                 {18, "Hip Seat = 9 1/4\""},
                                 {19.5, "Hip Drop = 3/16\""}});
    rows.insert(rows.end(), {{22.5, "Common = 1 1/2 x 5 1/2"}, {24, "Hip = 1 1/2 x 7 1/4"}});
    const double up = fascia ? 0 : 1.5;
    if (dutch) {
        if (fascia)
            rows.push_back({25.5, "Fascia = 1 x 6"});
        rows.push_back({27 - up, "Dutch Ledger = 3 1/2 x 9 1/4"});
    } else {
        rows.push_back({25.5, "Ledger = 3 1/2 x 9 1/4"});
        if (fascia)
            rows.push_back({27, "Fascia = 1 x 6"});
    }
    // The hip of a bay angle 45 steps by 16 / tan 22.5; the ledger and the dutch hip by 16 / tan 45.
    const bool steep = !ledger && !dutch;
    rows.push_back({30 - up, m + " CommonDiff 16\" = " + (steep ? "3'-10 7/16\"" : "1'-7 1/4\"")});
    rows.push_back({31.5 - up, m + " CommonDiff 24\" = " + (steep ? "5'-9 5/8\"" : "2'-4 7/8\"")});
    return rows;
}

// The bay common with an overhang under the square cut: no bevel plan, the DIMENSIONs of the
// screen on their blocks (top edge twice, tail run, heel, ridge end, run, overall rise: the
// fascia cut's height is drawn only under the plumb cut); the slope note of the writer's
// height at the top of the drawing, the ridge note T right of P0 and T / 2 above it; no tail
// or bevel note; the title at MinX under the drawing; nine rows. With the plumb cut: the
// fascia height too, and ten rows.
// Two screen text heights under the drawing (3.27 here) the title, 2 T = 4 high, would reach
// 0.73 into the run's dimension text 12" (baseline 3 T under the wall line, 2 high), which it
// spans: it stands half a T under that text's baseline instead, 2 T + T / 2 further down.
// Started at MinX it would reach the legend: its advance in Liberation Sans is 2 x 569
// (spaces) + 2 x 1024 (y, z) + 8 x 1139 (a, d, 2 e, n, 2 o, u) + 1366 (B) + 2 x 1479 (C, R)
// + 2 x 1706 (m) = 20034 units, 20034 / 1409 x 4 = 56.87 long, so it ends half a T before
// the legend's column.
TEST_F(BayExportTest, BayCommon)
{
    for (bool square : {true, false}) {
        SCOPED_TRACE(square);
        Square(square);
        Bay(10);
        const std::string file = DrawAndExport(R(), 1, square ? "square.dxf" : "plumb.dxf");
        EXPECT_EQ(Lines(file).size(), square ? 9u : 10u);
        const auto dims = Dimensions(file);
        EXPECT_EQ(dims.size(), square ? 7u : 8u);
        EXPECT_EQ(dims.back().Text(2), square ? "*D7" : "*D8");
        const auto texts = TextEntities(file);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0].Text(1), R().Pitch());
        ExpectAt(texts[0], X(2), Real(Meta().MaxY()));
        EXPECT_NEAR(texts[0].Number(40), T, 1e-9);
        EXPECT_EQ(texts[1].Text(1), "56.31");
        ExpectAt(texts[1], X(0) + T, Y(0) + T / 2);
        EXPECT_EQ(texts.size(), 3u + (square ? 9u : 10u));
        const std::vector<export_test::Block> blocks = export_test::Blocks(file);
        const auto run = std::find_if(blocks.begin(), blocks.end(),
                                      [](const export_test::Block& b) { return b.text.Text(1) == "12\""; });
        ASSERT_NE(run, blocks.end());
        EXPECT_LT(run->text.Number(20), Real(Meta().MinY()) - Real(2.0 * state.m_DimTextSize) + 2 * T);
        ExpectTitleEndingBeforeLegend(file, "Bay Common Rezude", Real(Meta().MinX()),
                                      run->text.Number(20) - T / 2 - 2 * T, 20034);
        ExpectLegend(file, CommonRows(false, !square));
    }
}

// Without an overhang: the top edge from the tail end (now the wall line) alone, on block 1,
// the adjusted run 24 - 1.5 along the slope, 22.5 x sqrt(8² + 12²) / 12 = 27.04163; then the
// square-cut tail's run, heel, ridge end, run and overall rise: six DIMENSIONs; under the
// plumb cut the fascia cut's height instead of the tail's run (no run to the fascia cut).
TEST_F(BayExportTest, BayCommonWithoutOverhang)
{
    for (bool square : {true, false}) {
        SCOPED_TRACE(square);
        Square(square);
        Bay(10, 8, 0);
        const std::string file = DrawAndExport(R(), 1, square ? "square.dxf" : "plumb.dxf");
        const auto dims = Dimensions(file);
        ASSERT_EQ(dims.size(), 6u);
        EXPECT_EQ(dims[0].Text(2), "*D1");
        EXPECT_EQ(Int(dims[0], 70) & 7, 1);
        EXPECT_NEAR(export_test::MeasuredBy(dims[0]), 27.04163, 0.011);
        // The second: the tail's run (horizontal) or the fascia cut's height (vertical).
        EXPECT_EQ(dims[1].Has(50) && dims[1].Text(50) == " 90", !square);
    }
}

// A heel of 0 (as a rezude holds it before its calculation raises it) is still dimensioned,
// of no length, by the view, so the export writes it too and the ridge end, run and overall
// rise keep their blocks 6 to 8.
TEST_F(BayExportTest, HeelOfZeroKeepsTheLaterBlocks)
{
    Square(false);
    Bay(10);
    R().Heel(0);
    const std::string file = DrawAndExport(R(), 1, "heel0.dxf");
    const auto dims = Dimensions(file);
    ASSERT_EQ(dims.size(), 8u);
    EXPECT_NEAR(export_test::MeasuredBy(dims[4]), 0, 0.011);
    EXPECT_EQ(dims[7].Text(2), "*D8");
}

// "63.43º" less its sign: a 6/12 common's ridge cut.
TEST_F(BayExportTest, RidgeNoteWithoutItsSign)
{
    Bay(10, 6);
    const std::string file = DrawAndExport(R(), 1);
    ASSERT_EQ(state.m_AngleText1, "63.43" + kDeg);
    EXPECT_EQ(TextEntities(file)[1].Text(1), "63.43");
}

// The bay hip, its plan under the drawing (a tall box) or upright left of it (a wide box):
// the plan's five sides and centre line; "22.5d bevel" at the ridge end's single bevel and
// "22.5d bevels" at the tail's V, each placed by the plural's 12 characters (upright 0.75 x 12
// = 9 T left of P20, lying 6 T); the tail cut's note under the square cut; the title 3 T
// under the drawing; 18 rows, the jack differences at 28.5 and 30.
TEST_F(BayExportTest, BayHip)
{
    Square(true);
    for (bool tall : {true, false}) {
        SCOPED_TRACE(tall);
        Picture3.resize(tall ? 300 : 1200, tall ? 1200 : 200);
        Bay(11);
        const std::string file = DrawAndExport(R(), 2, tall ? "tall.dxf" : "wide.dxf");
        ASSERT_EQ(state.m_Points[19].Y > state.m_Points[0].Y, !tall);
        const auto lines = Lines(file);
        ASSERT_EQ(lines.size(), 9u + 6u);
        const std::pair<int, int> plan[] = {{18, 19}, {19, 20}, {20, 21}, {21, 22}, {22, 18}, {24, 25}};
        for (int i = 0; i < 6; ++i)
            ExpectLine(lines[9 + i], plan[i].first, plan[i].second, i == 5);
        const auto notes = BevelNotes(file);
        ASSERT_EQ(notes.size(), 2u);
        if (tall) {
            EXPECT_EQ(notes[0].Text(1), "22.5d bevels");
            ExpectAt(notes[0], X(20) - 6 * T, Y(20) + T);
            EXPECT_EQ(notes[1].Text(1), "22.5d bevel");
            ExpectAt(notes[1], X(0) - 6 * T, Y(20) + T);
        } else {
            EXPECT_EQ(notes[0].Text(1), "22.5d bevel");
            ExpectAt(notes[0], X(20) - 9 * T, Y(20) + 2 * T);
            EXPECT_EQ(notes[1].Text(1), "22.5d bevels");
            ExpectAt(notes[1], X(20) - 9 * T, Y(2) - 2 * T);
        }
        const std::string tail = state.m_AngleText2.substr(0, state.m_AngleText2.size() - kDeg.size());
        const auto note = TextOf(file, tail);
        ASSERT_TRUE(note) << tail;
        ExpectAt(*note, X(2) - double(tail.size() + 1) * T, Y(2));
        ExpectTitle(file, "Bay Hip Rezude", 3 * T);
        ExpectLegend(file, MemberRows("Hip", false));
        EXPECT_TRUE(TextOf(file, "Hip Slope = " + R().HipPitch() + " (31.63" + kDeg + ")"));
    }
    // With the plumb cut: 19 rows, the fascia at 27 and the differences at 30 and 31.5.
    Square(false);
    Bay(11);
    ExpectLegend(DrawAndExport(R(), 2, "plumb.dxf"), MemberRows("Hip", true));
}

// The bay ledger: its plan with the long side carried on past both ends, one note of the bay
// angle field's text ("45d bevel", placed by "45d bevels": 7.5 T left of P22, T above P19);
// 18 rows under the square cut, 19 under the plumb cut.
TEST_F(BayExportTest, BayLedger)
{
    for (bool square : {true, false}) {
        SCOPED_TRACE(square);
        Square(square);
        Bay(12);
        const std::string file = DrawAndExport(R(), 3, square ? "square.dxf" : "plumb.dxf");
        const auto lines = Lines(file);
        const std::size_t outline = square ? 9 : 10;
        ASSERT_EQ(lines.size(), outline + 6);
        const std::pair<int, int> plan[] = {{18, 19}, {19, 20}, {20, 21}, {21, 18}, {23, 18}, {19, 22}};
        for (std::size_t i = 0; i < 6; ++i)
            ExpectLine(lines[outline + i], plan[i].first, plan[i].second, i >= 4);
        const auto notes = BevelNotes(file);
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].Text(1), "45d bevel");
        ExpectAt(notes[0], X(22) - 7.5 * T, Y(19) + T);
        ExpectTitle(file, "Bay Ledger Rezude", 3 * T);
        ExpectLegend(file, MemberRows("Ledger", !square));
    }
    // Millimetres in the converter: the labels keep their 16 and 24 inch marks.
    state.MzrConverter1.SetBaseUnits(controls::MillimeterBase);
    state.MzrConverter1.SetUnits(controls::Millimeters);
    state.MzrConverter1.SetDecimalPlaces(0);
    state.MzrConverter1.SetShowUnits(false);
    const std::string file = ExportTab("metric.dxf");
    EXPECT_TRUE(TextOf(file, "Ledger CommonDiff 16\" = 19"));
    EXPECT_TRUE(TextOf(file, "Ledger CommonDiff 24\" = 29"));
}

// A hip or ledger too short for its seat cut has its lower edge below the plate all the way
// to its ridge end: it is cut level over its whole adjusted run, and that run is the seat the
// carpenter marks, as the drawing's seat line and the printed sheet give it. A projection of
// 2 (the worked bay's otherwise): the bay hip's run 2 x 12.98871 / 12 = 2.164785 less its
// ridge allowance 1.5 / cos 22.5 = 1.623588 is 0.541197 (9/16"), against a seat cut of
// 9.26449; the ledger's 2 x 16.97056 / 12 = 2.828427 less 1.5 tan 22.5 = 0.621320 is 2.207107
// (2 3/16"), against 8.03468. The dutch hip (a 2x8) of a dutch run of 2: 2 x 16.970563 / 12 =
// 2.828427 less 1.5 / cos 45 = 2.121320 is 0.707107 (11/16").
TEST_F(BayExportTest, SeatOfAMemberTooShortForItsSeatCutIsItsRun)
{
    struct Case {
        const char* member;
        int type, tab;
        const char* seat;
    };
    for (const Case& c : {Case{"bay hip", 11, 2, "Hip Seat = 9/16\""}, Case{"bay ledger", 12, 3, "Ledger Seat = 2 3/16\""},
                          Case{"dutch hip", 11, 3, "Hip Seat = 11/16\""}}) {
        SCOPED_TRACE(c.member);
        const bool dutch = c.member == std::string("dutch hip");
        CRezude& r = dutch ? D() : R();
        if (dutch) {
            Dutch(c.type);
            state.marks.dutchLedger = true;
            r.HipValDepth(7.25f);
            r.HipValThickness(1.5f);
            r.m_Projection = 2;
            r.CalculateBay();
        } else {
            Bay(c.type, 8, 12, 2);
        }
        ASSERT_GT(c.type == 12 ? r.LedgerSeat() : r.HipValSeat(), 2.5f) << "a seat cut longer than the run";
        const std::string file = DrawAndExport(r, c.tab, "short.dxf");
        EXPECT_TRUE(TextOf(file, c.seat)) << c.seat;
    }
}

// The dutch common (tab 2): the overall rise is drawn on it; its legend reads the dutch run
// and, for the dutch ledger, the ledger board's lumber (LWRidge, not the commons'), or "No
// Ledger"; eleven rows, ten under the square cut. The ledger is the ridge board's 3 1/2"
// (no ledger: none), thicker than the commons' 1 1/2": the adjusted run the legend writes is
// the one the drawing's run dimension measures, ridge cut to wall line.
TEST_F(BayExportTest, DutchCommon)
{
    Dutch(10);
    for (bool ledger : {true, false})
        for (bool square : {true, false}) {
            SCOPED_TRACE(std::to_string(ledger) + " " + std::to_string(square));
            state.marks.dutchLedger = ledger;
            D().RidgeThickness(ledger ? 3.5f : 0.0f);
            D().CalculateBay();
            Square(square);
            const std::string file = DrawAndExport(D(), 2, "dutch.dxf");
            EXPECT_EQ(Dimensions(file).size(), square ? 7u : 8u);
            ExpectTitle(file, "Dutch Common Rezude", Real(2.0 * state.m_DimTextSize));
            ExpectLegend(file, CommonRows(true, !square, ledger));
            // The drawing's run: its top edge from the wall line (P1) to the ridge end (P0).
            EXPECT_NEAR(X(0) - X(1), ledger ? 44.5 : 48, 1e-3);
        }
}

// The same in millimetres: a dutch run of 1200 on 38 mm commons and an 89 mm ledger. The
// commons' run is 1200 - 89 = 1111; the hip's plan run 1200 sqrt 2 = 1697.06 less the ledger
// across its diagonal, 89 sqrt 2 = 125.87 (126), is 1571.19 (1571); without a ledger nothing
// comes off: 1200 and 1697.
TEST_F(BayExportTest, DutchLedgerAllowanceInMillimetres)
{
    Dutch(10);
    state.SlopeDenominator = 1000;
    CRezude& d = D();
    d.Units(1);
    d.Slope(667);
    d.Overhang(300);
    d.Depth(184);
    d.Thickness(38);
    d.HipValDepth(235);
    d.HipValThickness(38);
    d.FasciaHeight(140);
    d.m_Projection = 1200;
    d.m_Face = d.m_Back = 7200;
    d.R30 = 1200;
    d.R31 = 7200 - 2 * 1200;
    d.R36 = 1000;
    d.R37 = 1414.2136f;
    struct Case {
        bool ledger;
        int type, tab;
        const char* allowance;
        const char* adjusted;
    };
    for (const Case& c : {Case{true, 10, 2, "Ledger Allowance = 89", "Adjusted Dutch Run = 1111"},
                          Case{false, 10, 2, "Ledger Allowance = 0", "Adjusted Dutch Run = 1200"},
                          Case{true, 11, 3, "Hip Ledger Allowance = 126", "Adjusted Hip Run = 1571"},
                          Case{false, 11, 3, "Hip Ledger Allowance = 0", "Adjusted Hip Run = 1697"}}) {
        SCOPED_TRACE(std::string(c.allowance) + " " + c.adjusted);
        state.marks.dutchLedger = c.ledger;
        d.RidgeThickness(c.ledger ? 89.0f : 0.0f);
        d.RezudeType(c.type);
        d.CalculateBay();
        ShowTab(c.tab);
        // The drawing's dimensions to two places (the export checks them against their
        // lines), the legend in whole millimetres.
        state.MzrConverter1.SetBaseUnits(controls::MillimeterBase);
        state.MzrConverter1.SetUnits(controls::Millimeters);
        state.MzrConverter1.SetShowUnits(false);
        state.MzrConverter1.SetDecimalPlaces(2);
        views::DrawBayRezude(doc, d);
        state.MzrConverter1.SetDecimalPlaces(0);
        const std::string file = ExportTab("metric.dxf");
        EXPECT_TRUE(TextOf(file, c.allowance)) << c.allowance;
        EXPECT_TRUE(TextOf(file, c.adjusted)) << c.adjusted;
    }
}

// The dutch hip (tab 3): the dutch rezude's bevel plan and notes of half its bay angle of 90
// ("45d bevel", "45d bevels"); its slope note the hip's pitch in degree mode too; under the
// square cut the tail cut's note, which the screen shows (the dutch rezude is the hip); the
// hip ledger allowance T sqrt 2 of the ledger's thickness, the one the adjusted hip run takes
// off (3 1/2 -> 4.94975 -> 4 15/16", the run 67.88225 - 4.94975 = 62.9325 -> 5'-2 15/16"),
// whatever the commons' thickness; "0" without the ledger; 18 or 19 rows.
TEST_F(BayExportTest, DutchHip)
{
    Dutch(11);
    D().RidgeThickness(3.5f);
    D().CalculateBay();
    state.marks.riseOverRun = false;
    for (bool square : {true, false}) {
        SCOPED_TRACE(square);
        Square(square);
        state.marks.dutchLedger = true;
        std::string file = DrawAndExport(D(), 3, "dutch.dxf");
        EXPECT_EQ(TextEntities(file)[0].Text(1), D().HipPitch());
        const auto notes = BevelNotes(file);
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_EQ(notes[0].Text(1).substr(0, 3), "45d");
        const bool tail = square;
        if (tail) {
            ASSERT_FALSE(state.m_AngleText2.empty());
            const std::string text = state.m_AngleText2.substr(0, state.m_AngleText2.size() - kDeg.size());
            const auto note = TextOf(file, text);
            ASSERT_TRUE(note) << text;
            ExpectAt(*note, X(2) - double(text.size() + 1) * T, Y(2));
        }
        EXPECT_EQ(TextEntities(file).size(), 2u + (tail ? 1u : 0u) + 2u + 1u + (square ? 18u : 19u));
        ExpectTitle(file, "Dutch Hip Rezude", 3 * T);
        ExpectLegend(file, MemberRows("Dutch", !square, "Hip Ledger Allowance = 4 15/16\""));
        EXPECT_TRUE(TextOf(file, "Adjusted Hip Run = 5'-2 15/16\""));

        D().Thickness(0);
        file = DrawAndExport(D(), 3, "thin.dxf");
        EXPECT_TRUE(TextOf(file, "Hip Ledger Allowance = 4 15/16\""));
        D().Thickness(1.5f);

        state.marks.dutchLedger = false;
        file = DrawAndExport(D(), 3, "noledger.dxf");
        EXPECT_TRUE(TextOf(file, "Hip Ledger Allowance = 0"));
        EXPECT_TRUE(TextOf(file, "Dutch Ledger = No Ledger"));
    }
}

// A failing condition skips its branch. Without Rezude2 on the dutch hip's tab every test
// that reads it fails, each reported once titled "ExportBayRezude": no bevel plan, no slope
// note, no tail or bevel note, no title and no legend are written; the outline, the
// dimensions (the overhang is the main rezude's) and the ridge note are.
TEST_F(BayExportTest, FailingConditionSkipsItsBranch)
{
    Dutch(11);
    Square(true);
    ShowTab(3);
    views::DrawBayRezude(doc, D());
    const std::size_t blocks = state.colDimPoints->size() / dxfwriter::kDimRecordItems;
    std::unique_ptr<CRezude> kept = std::move(state.Rezude2);
    const std::string file = ExportTab();
    state.Rezude2 = std::move(kept);
    EXPECT_EQ(Lines(file).size(), 9u);
    EXPECT_EQ(Dimensions(file).size(), blocks);
    const auto texts = TextEntities(file);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text(1), state.m_AngleText1.substr(0, state.m_AngleText1.size() - kDeg.size()));
    ASSERT_FALSE(prompts.Messages().empty());
    for (const std::string& m : MessageTexts())
        EXPECT_EQ(m, "ExportBayRezude: 91 - Object variable or With block variable not set");
}

} // namespace
