// The run and overhang commits by roof type and field, Enter and the right-click menu, the
// refused negative values; the spin buttons' fields and steps; the heel and seat with their
// lock boxes, the rezudes' lock flags and the Settings menu's marks.
//
// Worked numbers: an octagon run of 120 has the hip run 120 / 0.9238795 = 129.88707
// (10'-9 7/8" to the sixteenth), a hip run of 130 the run 130 x 0.9238795 = 120.10433
// (10'-0 1/8"); a hip with main slope 8 and end slope 6 over a run of 120 has the hip-end
// run 120 x 8 / 6 = 160 (13'-4"); with equal overhangs of 12 the end's overhang 16 gives
// the difference -4 and the end's run 164 (13'-8").
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <map>
#include <vector>

#include "commit_fixture.h"
#include "document/field_rules.h"
#include "input/commit_steps.h"

namespace {

using document::Mark;
using input_test::CommitFixture;
using RunCommit = CommitFixture;

// The roof types whose run goes into the first rezude, which is calculated.
TEST_F(RunCommit, TheMainRunOfEachRoofType)
{
    struct Case {
        const char* roof;
        int r1Events;
        int r2Events;   // the second rezude calculated by the first one's handler
    };
    for (const Case& c : {Case{"Common Gable", 1, 0}, Case{"Common Shed", 1, 0}, Case{"Valley", 1, 0},
                          Case{"Dual Slope", 1, 1}, Case{"Unequal Span Valley", 1, 1},
                          Case{"Blind Valley", 1, 0}, Case{"Bay Roof", 0, 0}}) {
        Choose(c.roof);
        ResetCounts();
        LeaveSpan(0, "10'");
        EXPECT_EQ(R1().Span(), 120.0f) << c.roof;
        EXPECT_EQ(r1Events, c.r1Events) << c.roof;
        EXPECT_EQ(r2Events, c.r2Events) << c.roof;
        EXPECT_EQ(panel->FtSpan(0).Value(), 120) << c.roof;
    }
    ExpectNoMessages();
}

// The runs that are not the main rezude's own, and the derived ones.
TEST_F(RunCommit, TheOtherRunsByRoofType)
{
    // Dual slope: the rear run is the rear rezude's alone.
    Choose("Dual Slope");
    ResetCounts();
    LeaveSpan(1, "8'");
    EXPECT_EQ(R2().Span(), 96.0f);
    EXPECT_EQ(R1().Span(), 144.0f);
    EXPECT_EQ(r1Events, 0);
    EXPECT_EQ(r2Events, 1);
    EXPECT_EQ(Text(panel->FtSpan(1)), "8'-0\"");

    // Dutch hip: twice the main run is the dutch bay's face and back; the dutch run is its
    // projection, from which the dutch rezude is calculated.
    Choose("Dutch Hip");
    LeaveSpan(0, "10'");
    EXPECT_EQ(R1().Span(), 120.0f);
    EXPECT_EQ(panel->FtFace().Value(), 240);
    EXPECT_EQ(panel->FtBack().Value(), 240);
    ResetCounts();
    LeaveSpan(2, "6'");
    EXPECT_EQ(panel->FtProjection().Value(), 72);
    EXPECT_EQ(R2().m_Projection, 72.0f);
    EXPECT_EQ(r1Events, 0);
    EXPECT_GE(r2Events, 1);

    // Octagon: the run and the hip run each derive the other as its field shows it; the last
    // one committed wins. 120 / cos 22.5 = 129.8871, shown 129 7/8"; 130 x cos 22.5 = 120.1043,
    // shown 120 1/8".
    Choose("Octagon");
    LeaveSpan(0, "10'");
    EXPECT_EQ(R1().Span(), 120.0f);
    EXPECT_EQ(R1().HipValSpan(), 129.875f);
    EXPECT_EQ(Text(panel->FtSpan(2)), "10'-9 7/8\"");
    LeaveSpan(2, "130");
    EXPECT_EQ(R1().HipValSpan(), 130.0f);
    EXPECT_EQ(R1().Span(), 120.125f);
    EXPECT_EQ(Text(panel->FtSpan(0)), "10'-0 1/8\"");

    // Unequal span valley: the main run goes to the long valley with the rest of the roof.
    Choose("Unequal Span Valley");
    ResetCounts();
    LeaveSpan(2, "15'");
    EXPECT_EQ(R2().Span(), 180.0f);
    EXPECT_EQ(R2().RezudeType(), 14);
    EXPECT_EQ(r1Events, 1);
    EXPECT_EQ(r2Events, 1);

    // Custom gambrel: the upper span, read from its field, halves into the top rezude's run;
    // the lower span goes to the gambrel's own calculation, which never rewrites it.
    Choose("Gambrel Roof");
    state.SetChecked(Mark::mnuGambrelCustom, true);
    LeaveSpan(0, "24'");
    ResetCounts();
    LeaveSpan(2, "10'");
    EXPECT_EQ(R2().Span(), 60.0f);
    EXPECT_EQ(panel->FtSpan(0).Value(), 288);
    EXPECT_EQ(panel->FtSpan(2).Value(), 120);
    EXPECT_GE(r1Events, 1);
    EXPECT_GE(r2Events, 1);
    ExpectNoMessages();
}

// The hip's run: the heel field into the rezude first; the regular hip, the bastard hip or
// the adjusted one; the distance to the last common while its box is clear. The distance is
// the hip end's run, less the overhang difference where the overhangs are made equal, as
// the slope commits give it.
TEST_F(RunCommit, TheHipsRunAndTheDistanceToTheLastCommon)
{
    Choose("Hip");
    ChooseSlopeRow(0, 8);
    input::SetAndRun(panel->chkHeel(0), 1);
    panel->FtHeel(0).SetValue(5);
    LeaveSpan(0, "10'");
    EXPECT_EQ(R1().Heel(), 5.0f);
    EXPECT_EQ(R1().RezudeType(), 1);
    EXPECT_EQ(Text(panel->FtLastCommon()), "10'-0\"");

    ChooseSlopeRow(2, 6);
    LeaveOverhang(0, "12");
    LeaveSpan(0, "10'");
    EXPECT_EQ(R1().RezudeType(), 16);
    EXPECT_FALSE(R1().OverhangsEqual());
    EXPECT_EQ(R1().m_OverhangDifference, 0.0f);
    EXPECT_EQ(Text(panel->FtLastCommon()), "13'-4\"");

    state.SetChecked(Mark::mnuHipLayoutOverhangsEqual, true);
    LeaveSpan(0, "10'");
    EXPECT_TRUE(R1().OverhangsEqual());
    EXPECT_EQ(R1().m_OverhangDifference, -4.0f);
    EXPECT_EQ(R1().HipEndSpan(), 164.0f);
    EXPECT_EQ(Text(panel->FtLastCommon()), "13'-8\"");

    // With the box set a typed distance within the end's run (164) and one spacing beyond
    // stays; a run of 11' takes the end's run to 132 x 8/6 + 4 = 180, past it, and the
    // distance to that run.
    input::SetAndRun(panel->chkLastCommon(), 1);
    panel->FtLastCommon().SetValue(170);
    LeaveSpan(0, "10'");
    EXPECT_EQ(panel->FtLastCommon().Value(), 170);
    LeaveSpan(0, "11'");
    EXPECT_EQ(R1().HipEndSpan(), 180.0f);
    EXPECT_EQ(panel->FtLastCommon().Value(), 180);
    ExpectNoMessages();
}

// With equal overhangs the hip end's overhang takes the main one in the ratio of the slopes,
// and the hip end's wall moves with it: the distance to the last common follows an overhang
// typed while its box is clear. Slopes 8 and 6 over a run of 120: an overhang of 18 gives the
// end's overhang 18 x 8 / 6 = 24, the difference -6 and the distance 160 + 6 = 166 (13'-10").
TEST_F(RunCommit, TheHipsOverhangAndTheDistanceToTheLastCommon)
{
    Choose("Hip");
    ChooseSlopeRow(0, 8);
    ChooseSlopeRow(2, 6);
    state.SetChecked(Mark::mnuHipLayoutOverhangsEqual, true);
    LeaveOverhang(0, "12");
    LeaveSpan(0, "10'");
    ASSERT_EQ(Text(panel->FtLastCommon()), "13'-8\"");
    LeaveOverhang(0, "18");
    EXPECT_EQ(R1().m_OverhangDifference, -6.0f);
    EXPECT_EQ(Text(panel->FtLastCommon()), "13'-10\"");

    // With the box set the typed distance stays.
    input::SetAndRun(panel->chkLastCommon(), 1);
    panel->FtLastCommon().SetValue(170);
    LeaveOverhang(0, "12");
    EXPECT_EQ(panel->FtLastCommon().Value(), 170);
    ExpectNoMessages();
}

// A hip end without a slope (as a project file can leave it) would divide the distance to
// the last common by zero: the field keeps its distance and the status line says why.
TEST_F(RunCommit, AHipEndWithoutSlopeKeepsTheDistance)
{
    Choose("Hip");
    ChooseSlopeRow(0, 8);
    LeaveSpan(0, "10'");
    ASSERT_EQ(panel->FtLastCommon().Value(), 120);
    R1().RezudeType(16);
    R1().HipEndSlope(0);
    panel->LWSlope(2).SetLeftText(QStringLiteral("0"));
    ResetCounts();
    LeaveSpan(0, "11'");
    EXPECT_EQ(R1().Span(), 132.0f);
    EXPECT_EQ(panel->FtLastCommon().Value(), 120);
    EXPECT_EQ(window.statusText, input::commit::kNoHipEndSlope);
}

// A negative run or overhang is refused: the field shows the value in use again (the one it
// held when it took the focus, or after its last commit), the status line says why, and
// nothing is written or calculated; also on Enter and after a spin click.
TEST_F(RunCommit, ANegativeValueIsRefusedAndTheFieldRestored)
{
    LeaveSpan(0, "10'");
    LeaveOverhang(0, "9");
    ResetCounts();
    LeaveSpan(0, "-5");
    EXPECT_EQ(Text(panel->FtSpan(0)), "10'-0\"");
    EXPECT_EQ(R1().Span(), 120.0f);
    EXPECT_EQ(window.statusText, document::RefusalOf(document::Field::Run, document::Fault::Negative));
    LeaveOverhang(0, "-1");
    EXPECT_EQ(Text(panel->FtOverhang(0)), "9\"");
    EXPECT_EQ(R1().Overhang(), 9.0f);
    EXPECT_EQ(window.statusText, document::RefusalOf(document::Field::Overhang, document::Fault::Negative));
    EXPECT_EQ(r1Events, 0);

    // The value the field held when it took the focus.
    Choose("Dual Slope");
    emit panel->FtOverhang(1).GotFocus();
    const std::string shown = Text(panel->FtOverhang(1));
    panel->FtOverhang(1).SetText(QStringLiteral("-2"));
    int key = 13;
    panel->FtOverhang_KeyPress(1, key);
    EXPECT_EQ(Text(panel->FtOverhang(1)), shown);
    emit panel->FtSpan(1).GotFocus();
    const std::string run = Text(panel->FtSpan(1));
    panel->FtSpan(1).SetText(QStringLiteral("-3"));
    ResetCounts();
    panel->Spin_SpinUp(5); // -2.75
    EXPECT_EQ(Text(panel->FtSpan(1)), run);
    EXPECT_EQ(r2Events, 0);
}

// The octagon derives each of its runs from the other, the hip whose end has its own slope
// scales the end by the run, the blind valley works its ridge and jacks over half its span;
// a run of 0 would divide by 0 (a hip run shown as not a number, every blind valley view
// "Division by zero"): it is refused as a negative one is, also after a spin click.
TEST_F(RunCommit, ARunOf0IsRefusedWhereItDivides)
{
    for (const char* roof : {"Hip", "Blind Valley"}) {
        SCOPED_TRACE(roof);
        Choose(roof);
        ChooseSlopeRow(0, 8);
        LeaveSpan(0, "10'");
        ResetCounts();
        window.statusText.clear();
        LeaveSpan(0, "0");
        EXPECT_EQ(window.statusText, document::RefusalOf(document::Field::RoofRun, document::Fault::Zero));
        EXPECT_EQ(Text(panel->FtSpan(0)), "10'-0\"");
        EXPECT_EQ(R1().Span(), 120.0f);
        EXPECT_EQ(r1Events, 0);
    }
    // A spin click down to 0 is refused as well, from a run one spin step of 6" long: the
    // shortest a hip at 8/12 on 1 1/2" x 7 1/4" lumber takes holds each seat at the default
    // heel, two thirds of the commons' plumb cut 7.25 x 1.20185 = 8.71341. The common's seat,
    // 2.90447 / (8/12) = 4.357", on the run less 3/4"; the hip's (it rises 0.471405 a foot of
    // its run: plumb cut 7.25 x 1.10554 = 8.01514, drop 0.75 x 0.471405 = 0.35355), (8.01514 -
    // 5.80894 + 0.35355) / 0.471405 = 5.429", on 1.41421 x the run less 1.06066: a run of at
    // least 5.107" for the common, 4.589" for the hip.
    Choose("Hip");
    ChooseSlopeRow(0, 8);
    state.g_increment = 6;
    LeaveSpan(0, "6");
    ASSERT_EQ(R1().Span(), 6.0f);
    panel->Spin_SpinDown(0);
    EXPECT_EQ(panel->FtSpan(0).Value(), 6);
    EXPECT_EQ(R1().Span(), 6.0f);
    state.g_increment = 0.25f;
    // The blind valley's jacks lose more than that to the valley plates' run allowance at any
    // slope: a span of 1/4" leaves them no run, and is refused for it.
    Choose("Blind Valley");
    ChooseSlopeRow(0, 8);
    LeaveSpan(0, "10'");
    window.statusText.clear();
    LeaveSpan(0, "0.25");
    EXPECT_EQ(window.statusText.rfind("The addition's span (1/4\") is too short for its slope: at least ", 0), 0u)
        << window.statusText;
    EXPECT_EQ(R1().Span(), 120.0f);

    Choose("Octagon");
    LeaveSpan(0, "10'");
    for (int index : {0, 2}) {
        const std::string shown = Text(panel->FtSpan(index));
        ResetCounts();
        LeaveSpan(index, "0");
        EXPECT_EQ(window.statusText, document::RefusalOf(document::Field::RoofRun, document::Fault::Zero)) << index;
        EXPECT_EQ(Text(panel->FtSpan(index)), shown) << index;
        EXPECT_EQ(R1().Span(), 120.0f) << index;
        EXPECT_EQ(R1().HipValSpan(), 129.875f) << index;
        EXPECT_EQ(r1Events, 0) << index;
    }
    EXPECT_FALSE(Text(panel->FtSpan(2)).empty());
    EXPECT_EQ(Text(panel->FtSpan(2)).find('#'), std::string::npos);

}

// The dutch run is the projection of the dutch end: one of 0 is no dutch end (the solver
// would reset the bay and the dutch rezude hold none), refused as a hip's run of 0 is, also
// after a spin click; the dutch rezude keeps the dutch run shown, 5'-6" = 66" and 6".
TEST_F(RunCommit, ADutchRunOf0IsRefused)
{
    Choose("Dutch Hip");
    // At 8/12 on 1 1/2" x 7 1/4" lumber, a dutch run of one spin step, 6", holds the seats at
    // the default heel: the dutch commons' 4.357" on 6" less their 1 1/2" ledger, the dutch
    // hip's 5.429" on 6 x 1.41421 less 1.06066 = 7.425" (as worked out for the hip above).
    ChooseSlopeRow(0, 8);
    LeaveSpan(2, "5'6\"");
    ASSERT_EQ(R2().Span(), 66.0f);
    ResetCounts();
    window.statusText.clear();
    LeaveSpan(2, "0");
    EXPECT_EQ(window.statusText, document::RefusalOf(document::Field::RoofRun, document::Fault::Zero));
    EXPECT_EQ(Text(panel->FtSpan(2)), "5'-6\"");
    EXPECT_EQ(R2().Span(), 66.0f);
    EXPECT_EQ(R2().m_Projection, 66.0f);
    EXPECT_EQ(r2Events, 0);
    state.g_increment = 6;
    LeaveSpan(2, "6");
    ASSERT_EQ(R2().Span(), 6.0f);
    panel->Spin_SpinDown(2);
    EXPECT_EQ(panel->FtSpan(2).Value(), 6);
    EXPECT_EQ(R2().Span(), 6.0f);
    EXPECT_EQ(R2().m_Projection, 6.0f);
    ExpectNoMessages();
}

// Enter commits a run above 0 only (leaving the field commits a 0, which a gable without a
// ridge board, no allowance off its run, takes); an overhang whatever it holds. No key is
// swallowed.
TEST_F(RunCommit, EnterInARunOrOverhang)
{
    R1().RidgeThickness(0);
    panel->FtSpan(0).SetText(QStringLiteral("9'"));
    int key = 'x';
    panel->FtSpan_KeyPress(0, key);
    EXPECT_EQ(R1().Span(), 144.0f);
    EXPECT_EQ(key, 'x');
    key = 13;
    panel->FtSpan_KeyPress(0, key);
    EXPECT_EQ(R1().Span(), 108.0f);
    EXPECT_EQ(key, 13);
    panel->FtSpan(0).SetText(QStringLiteral("0"));
    panel->FtSpan_KeyPress(0, key);
    EXPECT_EQ(R1().Span(), 108.0f);
    panel->FtSpan_LostFocus(0);
    EXPECT_EQ(R1().Span(), 0.0f);

    panel->FtOverhang(0).SetText(QStringLiteral("0"));
    ResetCounts();
    panel->FtOverhang_KeyPress(0, key);
    EXPECT_EQ(R1().Overhang(), 0.0f);
    EXPECT_EQ(r1Events, 1);
}

// The overhang by roof type and field.
TEST_F(RunCommit, TheOverhangOfEachRoofType)
{
    struct Case {
        const char* roof;
        int r1Events;
        int r2Events;
    };
    // The bay is calculated once its dimensions are entered; the gambrel calculates both.
    for (const Case& c : {Case{"Common Gable", 1, 0}, Case{"Bay Roof", 0, 0}, Case{"Octagon", 1, 0},
                          Case{"Gambrel Roof", 1, 1}, Case{"Valley", 1, 0}}) {
        Choose(c.roof);
        panel->FtHeel(0).SetValue(4);
        input::SetAndRun(panel->chkHeel(0), 1);
        ResetCounts();
        LeaveOverhang(0, "1'");
        EXPECT_EQ(R1().Overhang(), 12.0f) << c.roof;
        EXPECT_EQ(r1Events, c.r1Events) << c.roof;
        EXPECT_EQ(r2Events, c.r2Events) << c.roof;
        input::SetAndRun(panel->chkHeel(0), 0);
    }
    // The rear overhang: the second rezude, whatever the roof.
    for (const char* roof : {"Dual Slope", "Hip"}) {
        Choose(roof);
        ResetCounts();
        LeaveOverhang(1, "8");
        EXPECT_EQ(R2().Overhang(), 8.0f) << roof;
        EXPECT_EQ(r1Events, 0) << roof;
        EXPECT_EQ(r2Events, 1) << roof;
    }
    // The hip: the heel field's value first, locked or not; then its calculation.
    Choose("Hip");
    ChooseSlopeRow(0, 8);
    ChooseSlopeRow(2, 6);
    input::SetAndRun(panel->chkSeat(0), 1);
    panel->FtHeel(0).SetValue(3);
    state.SetChecked(Mark::mnuHipLayoutOverhangsEqual, true);
    LeaveOverhang(0, "12");
    EXPECT_EQ(R1().RezudeType(), 16);
    EXPECT_TRUE(R1().OverhangsEqual());
    EXPECT_EQ(R1().m_OverhangDifference, -4.0f);
    ExpectNoMessages();
}

// A right click over a run or overhang field opens the increment menu; other buttons do
// nothing.
TEST_F(RunCommit, TheRightClickMenu)
{
    int shift = 0;
    float x = 0, y = 0;
    for (int button : {1, 2, 4}) {
        for (int i : {0, 1, 2})
            panel->FtSpan_MouseDown(i, button, shift, x, y);
        for (int i : {0, 1})
            panel->FtOverhang_MouseDown(i, button, shift, x, y);
    }
    EXPECT_EQ(window.calls, std::vector<std::string>(5, "PopupMenu mnuSpin"));

    // A real right click in a field's box reaches the panel.
    window.calls.clear();
    QWidget* page = panel->InputTabs().window();
    page->show();
    QLineEdit* box = panel->FtOverhang(0).findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(window.calls, std::vector<std::string>{"PopupMenu mnuSpin"});
    page->hide();
}

// ---- spin buttons -----------------------------------------------------------------------------

class SpinButtons : public CommitFixture {
protected:
    // The first change of a field after a click: which field, and its value.
    struct Change {
        std::string field;
        double value;
    };
    SpinButtons()
    {
        for (auto [name, field] : Fields())
            QObject::connect(field, &controls::MzrText::Change, [this, name = name, field = field] {
                changes.push_back({name, field->Value()});
            });
    }
    std::vector<std::pair<std::string, controls::MzrText*>> Fields()
    {
        return {{"FtSpan(0)", &panel->FtSpan(0)},         {"FtSpan(1)", &panel->FtSpan(1)},
                {"FtSpan(2)", &panel->FtSpan(2)},         {"FtOverhang(0)", &panel->FtOverhang(0)},
                {"FtOverhang(1)", &panel->FtOverhang(1)}, {"FtRidge(0)", &panel->FtRidge(0)},
                {"FtRidge(1)", &panel->FtRidge(1)}};
    }
    controls::MzrText& Field(const std::string& name)
    {
        for (auto [n, f] : Fields())
            if (n == name)
                return *f;
        throw std::logic_error(name);
    }
    // Each button's field (empty for none) and the step up it makes.
    void ExpectMap(const std::vector<std::string>& map, double step)
    {
        for (int i = 0; i < 8; ++i) {
            const std::string& name = map[static_cast<std::size_t>(i)];
            const double before = name.empty() ? 0 : Field(name).Value();
            changes.clear();
            ResetCounts();
            panel->Spin_SpinUp(i);
            if (name.empty()) {
                EXPECT_TRUE(changes.empty()) << i;
                EXPECT_EQ(r1Events + r2Events, 0) << i;
                continue;
            }
            ASSERT_FALSE(changes.empty()) << i;
            EXPECT_EQ(changes[0].field, name) << i;
            EXPECT_EQ(changes[0].value, before + step) << i;
        }
    }
    std::vector<Change> changes;
};

TEST_F(SpinButtons, TheFieldOfEachButton)
{
    for (auto [name, field] : Fields())
        field->SetValue(field->Value() > 0 ? field->Value() : 30);
    const std::vector<std::string> map{"FtSpan(0)", "FtOverhang(0)", "FtSpan(2)", "FtRidge(0)",
                                       "FtRidge(1)", "FtSpan(1)", "FtOverhang(1)", ""};
    ExpectMap(map, 0.25);
    // Each step is committed as if typed and left.
    EXPECT_EQ(R1().Span(), 144.25f);
    EXPECT_EQ(R1().Overhang(), 10.75f);
    EXPECT_EQ(R2().Span(), 30.25f);
    EXPECT_EQ(R2().Overhang(), 30.25f);

    // Metric: the metric step, whatever the fields show.
    state.SlopeDenominator = 1000;
    state.g_metricincrement = 10;
    ExpectMap(map, 10);
    state.SlopeDenominator = 12;

    // The gambrel's buttons stand beside its upper span, lower span, heights and overhang.
    Choose("Gambrel Roof");
    state.SetChecked(Mark::mnuGambrelCustom, true);
    ExpectMap({"", "FtOverhang(0)", "FtSpan(2)", "FtSpan(0)", "FtRidge(0)", "", "", "FtRidge(1)"}, 0.25);
}

// A step down: the step off a value above 0, never below 0; every click commits, also one
// that changed nothing (on a gable without a ridge board, whose run of 0 has no allowance to
// lose). The gambrel steps down whatever the value.
TEST_F(SpinButtons, StepsDownStopAtZero)
{
    R1().RidgeThickness(0);
    struct Case {
        const char* typed;
        double after;
    };
    for (const Case& c : {Case{"144", 143.75}, Case{"0.1", 0}, Case{"0", 0}, Case{"-3", 0}}) {
        panel->FtSpan(0).SetText(QString::fromUtf8(c.typed));
        ResetCounts();
        panel->Spin_SpinDown(0);
        EXPECT_EQ(panel->FtSpan(0).Value(), c.after) << c.typed;
        EXPECT_EQ(R1().Span(), static_cast<float>(c.after)) << c.typed;
        EXPECT_EQ(r1Events, 1) << c.typed;
    }
    // No gambrel is chosen over the run of 0 the spins left.
    LeaveSpan(0, "12'");
    Choose("Gambrel Roof");
    LeaveSpan(0, "12'");
    panel->FtOverhang(0).SetText(QStringLiteral("0"));
    changes.clear();
    panel->Spin_SpinDown(1);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes[0].value, -0.25);
    EXPECT_EQ(panel->FtOverhang(0).Value(), 0);
}

// ---- heel and seat ----------------------------------------------------------------------------

class HeelAndSeat : public CommitFixture {
protected:
    bool HeelMark() const { return state.Checked(Mark::mnuSettingsHeelLocked); }
    bool SeatMark() const { return state.Checked(Mark::mnuSettingsSeatLocked); }
};

// Turning one lock on turns the other off: the other's off steps (with their calculation)
// first, then the flags and the menu's marks; the locked value is then the one its field
// shows, and the roof is worked out from it (one calculation). Turning a lock off
// calculates the rezude at once, but the gambrel's first set.
TEST_F(HeelAndSeat, TheLocksExcludeEachOther)
{
    input::SetAndRun(panel->chkSeat(0), 1);
    EXPECT_TRUE(R1().SeatLocked());
    EXPECT_TRUE(SeatMark());
    EXPECT_FALSE(HeelMark());
    EXPECT_EQ(r1Events, 1); // the seat as its field shows it
    EXPECT_EQ(R1().Seat(), static_cast<float>(panel->FtSeat(0).Value()));

    input::SetAndRun(panel->chkHeel(0), 1);
    EXPECT_EQ(panel->chkSeat(0).Value(), 0);
    EXPECT_TRUE(R1().HeelLocked());
    EXPECT_FALSE(R1().SeatLocked());
    EXPECT_TRUE(HeelMark());
    EXPECT_FALSE(SeatMark());
    EXPECT_EQ(r1Events, 3); // the seat lock's on, its off steps, then the heel lock's on
    EXPECT_EQ(R1().Heel(), static_cast<float>(panel->FtHeel(0).Value()));

    ResetCounts();
    input::SetAndRun(panel->chkHeel(0), 0);
    EXPECT_FALSE(R1().HeelLocked());
    EXPECT_FALSE(HeelMark());
    EXPECT_EQ(r1Events, 1);

    // The hip with equal overhangs: the rezude's flag follows the menu on the way.
    Choose("Hip");
    state.SetChecked(Mark::mnuHipLayoutOverhangsEqual, true);
    input::SetAndRun(panel->chkHeel(0), 1);
    R1().OverhangsEqual(false);
    input::SetAndRun(panel->chkHeel(0), 0);
    EXPECT_TRUE(R1().OverhangsEqual());
    Choose("Common Gable");
    input::SetAndRun(panel->chkHeel(0), 1);
    input::SetAndRun(panel->chkHeel(0), 0);
    EXPECT_FALSE(R1().OverhangsEqual());

    // The gambrel's first set: off without a calculation.
    Choose("Gambrel Roof");
    input::SetAndRun(panel->chkSeat(0), 1);
    ResetCounts();
    input::SetAndRun(panel->chkSeat(0), 0);
    EXPECT_FALSE(R1().SeatLocked());
    EXPECT_EQ(r1Events + r2Events, 0);
    ExpectNoMessages();
}

// The rear set acts on the second rezude; the Settings menu's marks follow the box clicked,
// as the menu's own command sets the box of the tab shown.
TEST_F(HeelAndSeat, TheRearSet)
{
    Choose("Dual Slope");
    panel->InputTabs().SetCurrentTab(1);
    panel->Fields().chkHeel(1).SetValue(1);
    EXPECT_TRUE(R2().HeelLocked());
    EXPECT_FALSE(R1().HeelLocked());
    EXPECT_TRUE(HeelMark());
    ResetCounts();
    panel->Fields().chkSeat(1).SetValue(1);
    EXPECT_EQ(panel->chkHeel(1).Value(), 0);
    EXPECT_TRUE(R2().SeatLocked());
    EXPECT_FALSE(R2().HeelLocked());
    EXPECT_TRUE(SeatMark());
    EXPECT_FALSE(HeelMark());
    EXPECT_EQ(r1Events, 0);
    EXPECT_EQ(r2Events, 2); // the heel lock's off steps, then the seat worked from its field
    EXPECT_EQ(R2().Seat(), static_cast<float>(panel->FtSeat(1).Value()));

    // A locked rear heel or seat is committed into the second rezude.
    panel->FtSeat(1).SetValue(6);
    ResetCounts();
    panel->FtSeat_LostFocus(1);
    EXPECT_EQ(R2().Seat(), 6.0f);
    EXPECT_EQ(r2Events, 1);
    EXPECT_EQ(r1Events, 0);
}

// A typed heel counts only while it is locked: stored and calculated (the hip as its slopes
// say, the gambrel by its own calculation). An unlocked one is not stored, and the field
// shows the heel in use again at once, with a word in the status line; the gambrel is
// worked out again all the same. A click into a locked field stores its value without a
// calculation.
TEST_F(HeelAndSeat, TheHeelAndSeatCommits)
{
    const std::string heel = Text(panel->FtHeel(0));
    const std::string seat = Text(panel->FtSeat(0));
    panel->FtHeel(0).SetValue(2);
    panel->FtHeel_LostFocus(0);
    EXPECT_NE(R1().Heel(), 2.0f);
    EXPECT_EQ(r1Events, 0);
    EXPECT_EQ(Text(panel->FtHeel(0)), heel);
    EXPECT_EQ(window.statusText, input::commit::kHeelNotLocked);
    window.statusText.clear();
    panel->FtSeat_LostFocus(0); // left as it was: nothing to say
    EXPECT_EQ(Text(panel->FtSeat(0)), seat);
    EXPECT_EQ(window.statusText, "");
    panel->FtSeat(0).SetText(QStringLiteral("1'"));
    panel->FtSeat_LostFocus(0);
    EXPECT_EQ(Text(panel->FtSeat(0)), seat);
    EXPECT_EQ(window.statusText, input::commit::kSeatNotLocked);

    input::SetAndRun(panel->chkHeel(0), 1);
    EXPECT_EQ(r1Events, 1); // the lock takes the heel its field shows
    ResetCounts();
    panel->FtHeel(0).SetValue(5);
    panel->FtHeel_LostFocus(0);
    EXPECT_EQ(R1().Heel(), 5.0f);
    EXPECT_EQ(r1Events, 1);
    EXPECT_EQ(Text(panel->FtHeel(0)), "5\"");

    // A click into the locked field: stored, not calculated.
    panel->FtHeel(0).SetText(QStringLiteral("4"));
    ResetCounts();
    panel->FtHeel_Click(0);
    EXPECT_EQ(R1().Heel(), 4.0f);
    EXPECT_EQ(r1Events, 0);
    panel->FtSeat(0).SetText(QStringLiteral("9"));
    panel->FtSeat_Click(0);
    EXPECT_NE(R1().Seat(), 9.0f);

    // The hip end of its own slope: the bastard hip's calculation.
    Choose("Hip");
    ChooseSlopeRow(0, 8);
    ChooseSlopeRow(2, 6);
    input::SetAndRun(panel->chkSeat(0), 1);
    panel->FtSeat(0).SetValue(3.5);
    R1().OverhangsEqual(true);
    panel->FtSeat_LostFocus(0);
    EXPECT_EQ(R1().Seat(), 3.5f);
    EXPECT_EQ(R1().RezudeType(), 16);
    EXPECT_FALSE(R1().OverhangsEqual());

    // The gambrel, locked or not.
    Choose("Gambrel Roof");
    input::SetAndRun(panel->chkSeat(0), 0);
    ResetCounts();
    panel->FtSeat_LostFocus(0);
    EXPECT_GE(r1Events, 1);
    EXPECT_GE(r2Events, 1);
    ExpectNoMessages();
}

// The lock box hands the focus to its field; an error in its steps is shown, titled with the
// handler, and the next steps run.
TEST_F(HeelAndSeat, TheFocusAndTheErrorRule)
{
    QWidget* window = panel->InputTabs().window();
    window->show();
    QApplication::setActiveWindow(window);
    panel->chkHeel(0).setFocus();
    input::SetAndRun(panel->chkHeel(0), 1);
    EXPECT_TRUE(panel->FtHeel(0).isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == &panel->FtHeel(0));
    input::SetAndRun(panel->chkSeat(0), 1);
    EXPECT_TRUE(panel->FtSeat(0).isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == &panel->FtSeat(0));
    window->hide();

    // Without the first rezude: the seat lock's off steps fail, then the heel lock's own,
    // each step going on after its error, so the marks are set. The click is one action: one
    // message names the first failure (the seat lock's) and counts the five.
    state.Rezude1.reset();
    input::SetAndRun(panel->chkHeel(0), 1);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "chkSeat_Click");
    EXPECT_EQ(prompts.Messages()[0].text, "91 - Object variable or With block variable not set\n\n"
                                          "5 steps failed; the first in chkSeat_Click.");
    EXPECT_TRUE(HeelMark());
    EXPECT_FALSE(SeatMark());
    EXPECT_EQ(panel->chkSeat(0).Value(), 0);
}

} // namespace
// The dutch end is twice the main run wide and projects by the dutch run, its hips meeting at
// the ridge when the two runs are equal: a dutch run longer than the main run, or a main run
// shorter than the dutch run (0 too), is refused with the reason, as the loader refuses it,
// and the run in use stays (the solver would put the dutch run back to two thirds of the main
// run, with a message). A main run of 4166'-8" = 50000" gives an end of 100000", the longest
// length a bay field takes; a sixteenth more is refused, as it would be saved as a face and
// back the loader refuses.
TEST_F(RunCommit, ADutchEndItsRunsCannotBuildIsRefused)
{
    Choose("Dutch Hip");
    // At 8/12 the seats at the default heel (4.357", 5.429", as worked out above) fit a 2' run.
    ChooseSlopeRow(0, 8);
    LeaveSpan(2, "2'");
    LeaveSpan(0, "4'");
    ASSERT_EQ(R1().Span(), 48.0f);
    ASSERT_EQ(R2().Span(), 24.0f);
    const std::string crossing = document::RefusalOf(document::kDutchRunTooLong, "run");
    const std::string wide = document::RefusalOf(document::kDutchHipTooWide, "run");
    struct Case {
        int index;
        const char* typed;
        const char* refusal; // null: taken
        float main;          // the runs held after it
        float dutch;
        const char* shown;   // a refused field's text after it: the run in use
    };
    const Case cases[] = {
        {2, "4'0 1/16\"", crossing.c_str(), 48, 24, "2'-0\""},
        {2, "4'", nullptr, 48, 48, nullptr},
        {0, "3'11 15/16\"", crossing.c_str(), 48, 48, "4'-0\""},
        {0, "0", crossing.c_str(), 48, 48, "4'-0\""},
        {0, "4166'8\"", nullptr, 50000, 48, nullptr},
        {0, "4166'8 1/16\"", wide.c_str(), 50000, 48, "4166'-8\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        window.statusText.clear();
        LeaveSpan(c.index, c.typed);
        EXPECT_EQ(window.statusText, c.refusal ? c.refusal : "");
        EXPECT_EQ(R1().Span(), c.main);
        EXPECT_EQ(R2().Span(), c.dutch);
        EXPECT_EQ(R2().m_Projection, c.dutch);
        EXPECT_EQ(R2().m_Face, 2 * c.main);
        EXPECT_EQ(R2().m_Back, 2 * c.main);
        if (c.shown) {
            EXPECT_EQ(Text(panel->FtSpan(c.index)), c.shown);
        }
    }
    ExpectNoMessages();
}
