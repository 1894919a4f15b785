// The eleven panels as the roof-type selection leaves them: for each roof type the rows
// shown (label, caption, Tops), and nothing else shown, chosen after every other roof type
// (and first), so a layout never depends on the one before it. The expected rows are the
// panel tables of the roof-type layouts, typed in here by hand; a pixel is 15 twips.
#include <QFontMetrics>

#include <cmath>
#include <set>
#include <sstream>

#include "panel_fixture.h"

namespace {

using input_test::PanelFixture;

// One control expected in a row. The name must equal the widget's object name, index included, as
// in "FtSpan(0)", because Mismatches compares these strings with objectName() to find controls
// that should not be shown. The top is in twips.
struct Placed {
    const char* name;
    int top;
};

// A label with the controls beside it. The label number is not tied to a control: Label(12) stands
// beside FtOverhang(0) on the gable and beside FtSpan(0) on the blind valley. The label has its
// own Top because its offset from the controls varies: 540 against 510 in most slope rows, 870
// against 860 for the blind valley's main slope, none for the gambrel's seat.
struct Row {
    int label;
    const char* caption;
    int labelTop;
    std::vector<Placed> controls;
};

// The whole expected state after one choice. The text is both the list entry to choose and the
// source of the test's name. The roofType is the value state.RoofType must hold, which is not the
// position in the table: Common Shed is at position 1 and has roof type 3.
struct Panel {
    const char* text;
    int roofType;
    const char* button;
    std::vector<Row> rows;
    // The three flags default to false, and false is checked too: a panel that leaves them out
    // requires the toolbar and the ledger controls to be hidden and the rear page not to be
    // offered.
    bool bayBar = false;
    bool ledger = false;
    bool rearPage = false;
};

// The rows every panel has first: the roof-type list.
const Row kTypeRow{9, "RezudeType:", 180, {{"cboType", 150}}};

// Kept apart from Standard because the valley uses the same nine rows without a kneewall.
const Row kKneewall{0, "Kneewall:", 3570, {{"FtKneewall(0)", 3525}, {"chkKneewall(0)", 3525}}};

// The rows shared by gable, shed, dual slope and valley, which differ here only in two captions. A
// Top changed here changes what is expected of all four.
std::vector<Row> Standard(const char* slope, const char* ridge)
{
    return {kTypeRow,
            {10, slope, 540, {{"LWSlope(0)", 510}}},
            {11, "Run:", 870, {{"FtSpan(0)", 840}, {"Spin(0)", 840}}},
            {12, "Overhang:", 1230, {{"FtOverhang(0)", 1200}, {"Spin(1)", 1200}}},
            {13, "Heel:", 1590, {{"FtHeel(0)", 1560}, {"chkHeel(0)", 1560}}},
            {14, "Seat:", 1950, {{"FtSeat(0)", 1920}, {"chkSeat(0)", 1920}}},
            {15, "Fascia:", 2430, {{"LWFascia(0)", 2400}}},
            {16, ridge, 2760, {{"LWRidge", 2730}}},
            {17, "Common:", 3090, {{"LWRezude(0)", 3060}}}};
}

// The rows are taken by value, so the additions go to a copy. The order of the rows affects only
// the order of the messages in Mismatches, not the result.
std::vector<Row> With(std::vector<Row> rows, std::initializer_list<Row> more)
{
    rows.insert(rows.end(), more);
    return rows;
}

// A design moved down by one length row for a third run field.
std::vector<Row> MovedDown(const char* slope, const char* run, const char* thirdRun)
{
    // Against Standard, the third run takes the overhang's place at 1230, and the rows from the
    // overhang to the fascia lie 360 twips (24 pixels) lower: the heel goes from 1590 to 1950. The
    // list stops at the fascia because the rows below differ by panel: the octagon has no ridge
    // row and puts its jacks at 3120 on Label(16).
    return {kTypeRow,
            {10, slope, 540, {{"LWSlope(0)", 510}}},
            {11, run, 870, {{"FtSpan(0)", 840}, {"Spin(0)", 840}}},
            {20, thirdRun, 1230, {{"FtSpan(2)", 1200}, {"Spin(2)", 1200}}},
            {12, "Overhang:", 1590, {{"FtOverhang(0)", 1560}, {"Spin(1)", 1560}}},
            {13, "Heel:", 1950, {{"FtHeel(0)", 1920}, {"chkHeel(0)", 1920}}},
            {14, "Seat:", 2310, {{"FtSeat(0)", 2280}, {"chkSeat(0)", 2280}}},
            {15, "Fascia:", 2790, {{"LWFascia(0)", 2760}}}};
}

// The position in this table is the test parameter and also the expected position in the roof-type
// list, so entries must stay in the list's order. RoofTypeList checks that order.
const std::vector<Panel>& Panels()
{
    static const std::vector<Panel> panels{
        {"Common Gable", 0, "Gable", With(Standard("Slope:", "Ridge:"), {kKneewall})},
        {"Common Shed", 3, "Shed", With(Standard("Slope:", "Ledger:"), {kKneewall})},
        {"Dual Slope", 4, "Dual", With(Standard("Slope:", "Ridge:"), {kKneewall}), false, false, true},
        {"Hip", 1, "Hip",
         {kTypeRow,
          {10, "Main Slope:", 540, {{"LWSlope(0)", 510}}},
          {20, "End Slope:", 890, {{"LWSlope(2)", 860}}},
          {11, "Run:", 1230, {{"FtSpan(0)", 1200}, {"Spin(0)", 1200}}},
          {12, "Overhang:", 1590, {{"FtOverhang(0)", 1560}, {"Spin(1)", 1560}}},
          {13, "Heel:", 1950, {{"FtHeel(0)", 1920}, {"chkHeel(0)", 1920}}},
          {14, "Seat:", 2310, {{"FtSeat(0)", 2280}, {"chkSeat(0)", 2280}}},
          {15, "Fascia:", 2790, {{"LWFascia(0)", 2760}}},
          {16, "Ridge:", 3120, {{"LWRidge", 3090}}},
          {17, "Common:", 3450, {{"LWRezude(0)", 3420}}},
          {18, "Hip/Val:", 3780, {{"LWHipVal", 3750}}},
          {23, "Last Common:", 4250, {{"FtLastCommon", 4220}, {"chkLastCommon", 4220}}}}},
        {"Valley", 2, "Valley", With(Standard("Commn Slope:", "Ridge:"), {{18, "Hip/Val:", 3420, {{"LWHipVal", 3390}}}})},
        {"Unequal Span Valley", 10, "Unequal Span Valley",
         With(MovedDown("Commn Slope:", "Run:", "Main Run:"),
              {{16, "Ridges:", 3120, {{"LWRidge", 3090}}},
               {17, "Common:", 3450, {{"LWRezude(0)", 3420}}},
               {18, "Valleys:", 3780, {{"LWHipVal", 3750}}}})},
        {"Bay Roof", 5, "Bay",
         {kTypeRow,
          {10, "Slope:", 540, {{"LWSlope(0)", 510}}},
          {12, "Overhang:", 870, {{"FtOverhang(0)", 840}, {"Spin(1)", 840}}},
          {13, "Heel:", 1230, {{"FtHeel(0)", 1200}, {"chkHeel(0)", 1200}}},
          {14, "Seat:", 1590, {{"FtSeat(0)", 1560}, {"chkSeat(0)", 1560}}},
          {15, "Fascia:", 2070, {{"LWFascia(0)", 2040}}},
          {16, "Ledger:", 2400, {{"LWRidge", 2370}}},
          {17, "Common:", 2730, {{"LWRezude(0)", 2700}}},
          {18, "Hip/Val:", 3060, {{"LWHipVal", 3030}}}},
         true},
        {"Dutch Hip", 8, "Dutch Hip",
         With(MovedDown("Slope:", "Main Run:", "Dutch Run:"),
              {{16, "Ridge:", 3120, {{"LWRidge", 3090}}},
               {17, "Common:", 3450, {{"LWRezude(0)", 3420}}},
               {18, "Dutch Hip:", 3780, {{"LWHipVal", 3750}}}}),
         false, true},
        {"Blind Valley", 11, "Blind Valley",
         {kTypeRow,
          {10, "Addtn Slope:", 540, {{"LWSlope(0)", 510}}},
          {11, "Main Slope:", 870, {{"LWSlope(2)", 860}}},
          {12, "Addtn Span:", 1230, {{"FtSpan(0)", 1200}, {"Spin(0)", 1200}}},
          {13, "Thrtcl Ridge:", 1590, {{"FtRidge(0)", 1560}, {"Spin(3)", 1560}}},
          {14, "Actual Ridge:", 1950, {{"FtRidge(1)", 1920}, {"Spin(4)", 1920}}},
          {16, "Ridge:", 2760, {{"LWRidge", 2730}}},
          {17, "Jacks:", 3090, {{"LWRezude(0)", 3060}}},
          {18, "Val Plates:", 3420, {{"LWHipVal", 3390}}}}},
        {"Octagon", 9, "Octagon",
         With(MovedDown("Slope:", "Run:", "Hip Run:"),
              {{16, "Jacks:", 3120, {{"LWRezude(0)", 3090}}}, {17, "Hips:", 3450, {{"LWHipVal", 3420}}}})},
        // The spin buttons of the four gambrel rows as the layout places them; the regular
        // gambrel command, which hides some again, is the window's.
        {"Gambrel Roof", 13, "Gambrel",
         {kTypeRow,
          {10, "Upper Slope:", 540, {{"LWSlope(0)", 510}}},
          {20, "Lower Slope:", 890, {{"LWSlope(2)", 860}}},
          {11, "Upper Span:", 1230, {{"FtSpan(2)", 1200}, {"Spin(2)", 1200}}},
          {12, "Lower Span:", 1590, {{"FtSpan(0)", 1560}, {"Spin(3)", 1560}}},
          {13, "Upper Height:", 1950, {{"FtRidge(0)", 1920}, {"Spin(4)", 1920}}},
          {14, "Lower Height:", 2310, {{"FtRidge(1)", 2280}, {"Spin(7)", 2280}}},
          {0, "Overhang:", 2670, {{"FtOverhang(0)", 2640}, {"Spin(1)", 2640}}},
          {6, "Heel:", 3030, {{"FtHeel(0)", 3000}, {"chkHeel(0)", 3000}}},
          {21, "Seat:", 3360, {{"FtSeat(0)", 3360}, {"chkSeat(0)", 3360}}},
          {15, "Fascia:", 3780, {{"LWFascia(0)", 3750}}},
          {17, "Rezudes:", 4140, {{"LWRezude(0)", 4110}}},
          {22, "Purlins:", 4500, {{"LWRidge", 4470}}}}},
    };
    return panels;
}

// Dividing by 15.0 keeps the fraction until lround, which matters for Tops that are not whole
// pixels: 890 twips is 59.33 and gives pixel 59.
int Pixel(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

// The parameter is an index into Panels(). The two helpers return their findings as text instead
// of asserting, so one failure lists everything wrong with a panel.
class LayoutTest : public PanelFixture, public ::testing::WithParamInterface<int> {
protected:
    // What is wrong with the front page against the expected panel; empty when nothing.
    std::string Mismatches(const Panel& expected)
    {
        std::ostringstream out;
        // Collects every label and control named in the rows. The later pass over the front page
        // reports a shown widget whose name is not in this set.
        std::set<std::string> expectedShown;
        for (const Row& row : expected.rows) {
            const std::string label = "Label(" + std::to_string(row.label) + ")";
            expectedShown.insert(label);
            if (!Shown(label))
                out << label << " hidden; ";
            if (Caption(row.label) != row.caption)
                out << label << " reads \"" << Caption(row.label) << "\", not \"" << row.caption << "\"; ";
            // The Top is compared in twips and the widget's y in pixels, as neither covers the
            // other: 885 and 890 twips both fall on pixel 59, while a right Top alone would not
            // show that the widget really stands there.
            if (TopOf(label) != row.labelTop)
                out << label << " Top " << TopOf(label) << ", not " << row.labelTop << "; ";
            if (Control(label).y() != Pixel(row.labelTop))
                out << label << " at pixel " << Control(label).y() << "; ";
            for (const Placed& c : row.controls) {
                expectedShown.insert(c.name);
                if (!Shown(c.name))
                    out << c.name << " hidden; ";
                if (TopOf(c.name) != c.top)
                    out << c.name << " Top " << TopOf(c.name) << ", not " << c.top << "; ";
                if (Control(c.name).y() != Pixel(c.top))
                    out << c.name << " at pixel " << Control(c.name).y() << "; ";
            }
        }
        // Nothing else on the front page is shown.
        for (QWidget* w : panel->Frame(0).findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (Shown(*w) && !expectedShown.count(w->objectName().toStdString()))
                out << w->objectName().toStdString() << " shown; ";
        // The message is chosen by the expected state: on a mismatch, a toolbar that should be
        // shown must be hidden, and the other way round.
        if (Shown(panel->Toolbar1()) != expected.bayBar)
            out << "Toolbar1 " << (expected.bayBar ? "hidden" : "shown") << "; ";
        for (QWidget* w : std::initializer_list<QWidget*>{&panel->txtLedger(), &panel->cboLedger()})
            if (Shown(*w) != expected.ledger)
                out << w->objectName().toStdString() << (expected.ledger ? " hidden" : " shown") << "; ";
        // No flag for these two: the upper fascia controls must be hidden on all the panels.
        for (QWidget* w : std::initializer_list<QWidget*>{&panel->txtUpperFascia(), &panel->FTUpperFascia()})
            if (Shown(*w))
                out << w->objectName().toStdString() << " shown; ";
        // Page 1 is the rear page, expected for Dual Slope alone.
        if (panel->InputTabs().TabOffered(1) != expected.rearPage)
            out << "rear page " << (expected.rearPage ? "not offered" : "offered") << "; ";
        if (state.RoofType != expected.roofType)
            out << "RoofType " << state.RoofType << "; ";
        if (window.roofButton != expected.button)
            out << "button " << window.roofButton << " pressed; ";
        return out.str();
    }

    // Shown controls that overlap one another, and captions wider than their labels.
    std::string Collisions()
    {
        std::ostringstream out;
        std::vector<QWidget*> shown;
        // Direct children only, so all the geometries are in the same parent's coordinates and can
        // be compared with one another.
        for (QWidget* w : panel->Frame(0).findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (Shown(*w))
                shown.push_back(w);
        // Starting j after i takes each pair once and never a widget with itself. Rectangles that
        // merely adjoin share no pixel and do not count as overlapping.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    out << shown[i]->objectName().toStdString() << " overlaps "
                        << shown[j]->objectName().toStdString() << "; ";
        // Widgets that are not labels are skipped. The text is measured in the label's own font,
        // and a caption exactly as wide as its label passes.
        for (QWidget* w : shown)
            if (auto* label = qobject_cast<QLabel*>(w))
                if (QFontMetrics(label->font()).horizontalAdvance(label->text()) > label->width())
                    out << label->objectName().toStdString() << " \"" << label->text().toStdString()
                        << "\" clipped; ";
        return out.str();
    }
};

TEST_P(LayoutTest, EachPanelAfterEveryOtherRoofType)
{
    const Panel& expected = Panels()[static_cast<std::size_t>(GetParam())];
    // -1: chosen straight after start-up; 0 to 10: after that roof type.
    for (int before = -1; before < static_cast<int>(Panels().size()); ++before) {
        // The panel is not reset between passes, so each earlier type is itself chosen on top of
        // the expected one. The loop also includes the expected type, which is then chosen twice
        // running.
        if (before >= 0)
            Choose(Panels()[static_cast<std::size_t>(before)].text);
        Choose(expected.text);
        // The checks do not stop the loop, so this text tells which pair of choices failed.
        const std::string where = std::string(expected.text) + " after " +
                                  (before < 0 ? "start-up" : Panels()[static_cast<std::size_t>(before)].text);
        EXPECT_EQ(Mismatches(expected), "") << where;
        EXPECT_EQ(Collisions(), "") << where;
        EXPECT_FALSE(window.locked) << where;
    }
}

// The range excludes 11, giving indices 0 to 10. It is not derived from Panels(), so a panel added
// to the table needs the range extended to get its own test.
INSTANTIATE_TEST_SUITE_P(RoofTypes, LayoutTest, ::testing::Range(0, 11), [](const ::testing::TestParamInfo<int>& p) {
    std::string name = Panels()[static_cast<std::size_t>(p.param)].text;
    // Test names may not contain spaces: "Unequal Span Valley" becomes "UnequalSpanValley".
    std::erase(name, ' ');
    return name;
});

// The list holds the eleven texts in order; each position chooses its roof type.
using RoofTypeList = PanelFixture;

TEST_F(RoofTypeList, HoldsTheElevenRoofTypesInOrder)
{
    // Asserted, so that a wrong count ends the test before the texts are compared.
    ASSERT_EQ(panel->cboType().count(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(panel->cboType().itemText(i).toStdString(), Panels()[static_cast<std::size_t>(i)].text);
}

// The third run field starts from the main run at the moment of the change: a main run of
// 144" gives a main valley run of 168" (+24), a dutch run of 96" (two thirds) and an octagon
// hip run of 144"; 3600 mm gives 3624 mm. Every choice recomputes it, over what was typed.
TEST_F(RoofTypeList, TheThirdRunStartsFromTheMainRun)
{
    struct Case {
        const char* text;
        double run;
        double third;
    };
    // The last case shows the rounding to the sixteenth: two thirds of 100 is 66.667, or 1066.67
    // sixteenths, and 1067/16 is 66.6875.
    for (const Case& c : {Case{"Unequal Span Valley", 144, 168}, Case{"Dutch Hip", 144, 96},
                          Case{"Octagon", 144, 144}, Case{"Dutch Hip", 100, 66.6875}}) {
        panel->FtSpan(0).SetValue(c.run);
        // 999 is none of the expected results, so a choice that left the typed value in place
        // would fail. Both fields must be set before the choice, which reads the main run.
        panel->FtSpan(2).SetValue(999);
        Choose(c.text);
        EXPECT_DOUBLE_EQ(panel->FtSpan(2).Value(), c.third) << c.text << " " << c.run;
    }

    // Metric: the 24 is in the base unit, millimetres.
    for (int i : {0, 2}) {
        // Both fields are switched, the main run that is read and the third run that is written,
        // before the metric length is entered.
        panel->FtSpan(i).SetBaseUnits(controls::MillimeterBase);
        panel->FtSpan(i).SetUnits(controls::Millimeters);
        panel->FtSpan(i).SetDecimalPlaces(0);
    }
    panel->FtSpan(0).SetValue(3600);
    Choose("Unequal Span Valley");
    EXPECT_DOUBLE_EQ(panel->FtSpan(2).Value(), 3624);
}

} // namespace
