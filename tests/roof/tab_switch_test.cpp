// The view-tab switch: the dispatch table by roof type and tab (the routine called with its
// rezudes, the member types before the routine and after the switch, the spacing boxes, the
// recalculation, the focus rule), the steps every view-tab switch runs, the input tabs, the
// hip-layout menus, the bay member steps with the layout box's display flag, the error rules,
// and the window's redraw tables.
//
// Which routine a row calls is the row's own (views/dispatch.cpp), and many of them are
// still being built; so each row found is carried out with a recording routine in place of
// its own, which notes the rezudes it was handed and their member types at the moment.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/error.h"
#include "document/document_state.h"
#include "document/window_side.h"
#include "drawing/cmetafile.h"
#include "roof_fixture.h"
#include "views/dispatch.h"

namespace {

using document::Mark;

// The window's side, recorded.
class RecordingWindow final : public document::WindowSide {
public:
    void SetMenuVisible(std::string_view name, int index, bool visible) override
    {
        menus[std::string(name) + (index >= 0 ? "(" + std::to_string(index) + ")" : "")] = visible;
    }
    bool IsActiveForm() const override { return active; }
    void SetSpacingVisible(bool visible) override
    {
        spacing = visible;
        spacingCalls.push_back(visible);
    }
    void FitLayoutBox() override { ++fits; }

    bool active = true;
    std::map<std::string, bool> menus;
    std::optional<bool> spacing;
    std::vector<bool> spacingCalls;
    int fits = 0;
};

// What the recording routine saw.
struct Call {
    int calls = 0;
    const CRezude* first = nullptr;
    const CRezude* second = nullptr;
    int firstType = -1;
    int secondType = -1;
    bool displayOn = true; // the layout box's display flag during the call
    std::string pitch, hipPitch; // the first rezude's slope texts
};

Call* g_call = nullptr;
const platform::PictureBox* g_layoutBox = nullptr;
bool g_throw = false;

void Record(document::Document&, CRezude* first, CRezude* second)
{
    Call& c = *g_call;
    ++c.calls;
    c.first = first;
    c.second = second;
    c.firstType = first ? first->RezudeType() : -1;
    c.secondType = second ? second->RezudeType() : -1;
    c.pitch = first ? first->Pitch() : "";
    c.hipPitch = first ? first->HipPitch() : "";
    c.displayOn = g_layoutBox->AutoRedraw();
    if (g_throw)
        throw common::AppError(11, "", "Division by zero");
}

class TabSwitch : public roof_test::RoofFixture {
protected:
    TabSwitch()
    {
        state.Window = &window;
        g_call = &call;
        g_layoutBox = &Picture3;
        g_throw = false;
    }
    ~TabSwitch() override
    {
        g_call = nullptr;
        g_layoutBox = nullptr;
    }

    // The four bay dimensions, all entered or none.
    void BayFields(bool entered)
    {
        panel.FtProjection().SetValue(entered ? 36 : 0);
        panel.FtFace().SetValue(entered ? 48 : 0);
        panel.FtBack().SetValue(entered ? 96 : 0);
        panel.FtBayAngle().SetValue(entered ? 45 : 0);
    }

    void Switch(int index, int tab, int16_t oldTab = 0, int16_t cancel = 0)
    {
        int16_t i = static_cast<int16_t>(index);
        int16_t t = static_cast<int16_t>(tab);
        roof::VSTab_Switch(doc, i, oldTab, t, cancel);
    }

    RecordingWindow window;
    Call call;
};

// One row of the table as the window is to carry it out.
struct Expected {
    int roofType;
    int r1Kind;         // Rezude1's member type before the switch
    int tab;
    const char* routine;  // "" for a row without a routine of its own; nullptr: no row
    const char* handed;   // "R1", "R2", "R1R2" or "" (none)
    int r1AtCall;       // Rezude1's member type when the routine runs (-1: not looked at)
    int r2AtCall;
    int r1After;        // after the switch
    int r2After;
    bool spacing;       // txtSpacing and cboSpacing shown
    const char* focus;  // the control given the focus, "" for none
};

constexpr int R2Start = 5; // Rezude2's member type before each switch: one no row sets

// clang-format off
const Expected kTable[] = {
    // roof kind tab routine                   handed  r1@  r2@  r1'  r2'  spacing focus
    { 0, 0, 0, "DrawRezude",                   "R1",    0,  -1,   0, R2Start, false, "LWSlope(0)"},
    { 0, 0, 1, "DrawRezude",                   "R1",    0,  -1,   0, R2Start, false, ""},
    { 0, 0, 2, nullptr,                        "",     -1,  -1,   0, R2Start, false, ""},
    { 2, 2, 0, "DrawRezude",                   "R1",    2,  -1,   2, R2Start, false, "LWSlope(0)"},
    { 2, 2, 1, "DrawRezude",                   "R1",    2,  -1,   2, R2Start, false, ""},
    { 3, 3, 0, "DrawRezude",                   "R1",    3,  -1,   3, R2Start, false, "LWSlope(0)"},
    { 3, 3, 1, "DrawRezude",                   "R1",    3,  -1,   3, R2Start, false, ""},
    // Hip whose hip end has the main slope.
    { 1, 1, 0, "DrawHipPlan",                  "R1",    1,  -1,   1, R2Start, false, "LWSlope(0)"},
    { 1, 1, 1, "DrawRezude",                   "R1",    0,  -1,   1, R2Start, false, ""},
    { 1, 1, 2, "DrawRezude",                   "R1",    1,  -1,   1, R2Start, false, ""},
    { 1, 1, 3, "DrawHipLayout",                "R1",    1,  -1,   1, R2Start, true,  ""},
    // Hip whose hip end has a slope of its own.
    { 1, 16, 0, "DrawHipPlan",                 "R1",   16,  -1,  16, R2Start, false, "LWSlope(2)"},
    { 1, 16, 1, "DrawBastardHipRezudes",       "R1",    0,  -1,  16, R2Start, false, ""},
    { 1, 16, 2, "DrawBastardHipRezudes",       "R1",   17,  -1,  16, R2Start, false, ""},
    { 1, 16, 3, "DrawBastardHipRezudes",       "R1",   16,  -1,  16, R2Start, false, ""},
    { 1, 16, 4, "DrawHipLayout",               "R1",   16,  -1,  16, R2Start, true,  ""},
    // A hip whose first rezude is of neither hip type draws nothing.
    { 1, 0, 0, nullptr,                        "",     -1,  -1,   0, R2Start, false, ""},
    { 1, 0, 2, nullptr,                        "",     -1,  -1,   0, R2Start, false, ""},
    // Dual slope.
    { 4, 0, 0, "DrawSaltbox",                  "R1R2",  0, R2Start, 0, R2Start, false, "LWSlope(0)"},
    { 4, 0, 1, "DrawRezude",                   "R1",    0,  -1,   0, R2Start, false, ""},
    { 4, 0, 2, "DrawRezude",                   "R2",   R2Start, -1, 0, R2Start, false, ""},
    // Bay, its four dimensions entered: the key diagram until one was derived (see below).
    { 5, 10, 0, "DrawBayDiagram",              "",     -1,  -1,  10, R2Start, false, ""},
    { 5, 10, 1, "DrawBayRezude",               "R1",   10,  -1,  10, R2Start, false, ""},
    { 5, 10, 2, "DrawBayRezude",               "R1",   11,  -1,  11, R2Start, false, ""},
    { 5, 10, 3, "DrawBayRezude",               "R1",   12,  -1,  12, R2Start, false, ""},
    { 5, 10, 4, "DrawBayCenterLedger",         "R1",   13,  -1,  13, R2Start, false, ""},
    // Dutch hip.
    { 8, 0, 0, "DrawDutchPlan",                "R1R2",  0, R2Start, 0, R2Start, false, ""},
    { 8, 0, 1, "DrawRezude",                   "R1",    0,  -1,   0, R2Start, false, ""},
    { 8, 0, 2, "DrawBayRezude",                "R2",   10,  -1,   0, 10, false, ""},
    { 8, 0, 3, "DrawBayRezude",                "R2",   11,  -1,   0, 11, false, ""},
    { 8, 0, 4, "DrawBayCenterLedger",          "R2",   13,  -1,   0, 13, false, ""},
    // Octagon.
    { 9, 9, 0, "DrawOctagonPlan",              "R1",    9,  -1,   9, R2Start, false, "LWSlope(0)"},
    { 9, 9, 1, "DrawOctagonRezude",            "R1",    9,  -1,  18, R2Start, false, ""},
    { 9, 18, 2, "DrawOctagonRezude",           "R1",   18,  -1,  18, R2Start, true,  ""},
    { 9, 9, 3, "DrawOctagonLayout",            "R1",   18,  -1,  18, R2Start, true,  ""},
    // Unequal span valley.
    {10, 15, 0, "DrawUnequalSpanValley",       "",     -1,  -1,  15, R2Start, false, ""},
    {10, 15, 1, "DrawRezude",                  "R1",   15,  -1,  15, R2Start, false, ""},
    {10, 15, 2, "DrawRezude",                  "R2",   R2Start, -1, 15, R2Start, false, ""},
    // Blind valley: one routine reads the tab itself.
    {11, 0, 0, "DrawBlindValley",              "R1",    0,  -1,   0, R2Start, false, ""},
    {11, 0, 1, "DrawBlindValley",              "R1",    0,  -1,   0, R2Start, false, ""},
    {11, 0, 2, "DrawBlindValley",              "R1",    0,  -1,   0, R2Start, false, ""},
    {11, 0, 3, "DrawBlindValley",              "R1",    0,  -1,   0, R2Start, false, ""},
    // Gambrel: the Design tab's calculation draws the section itself.
    {13, 0, 0, "",                             "",     -1,  -1,  19, 20, false, "FtSpan(0)"},
    {13, 19, 1, "DrawGambrelRezude",           "R1",   19,  -1,  19, R2Start, false, ""},
    {13, 19, 2, "DrawGambrelRezude",           "R2",   R2Start, -1, 19, R2Start, false, ""},
    // Roof type codes without views.
    { 6, 0, 0, nullptr,                        "",     -1,  -1,   0, R2Start, false, ""},
    { 7, 0, 1, nullptr,                        "",     -1,  -1,   0, R2Start, false, ""},
    {12, 16, 0, nullptr,                       "",     -1,  -1,  16, R2Start, false, ""},
};
// clang-format on

std::string Handed(const Call& c, const CRezude& r1, const CRezude& r2)
{
    auto name = [&](const CRezude* r) { return r == &r1 ? "R1" : r == &r2 ? "R2" : "?"; };
    if (!c.first)
        return "";
    return std::string(name(c.first)) + (c.second ? name(c.second) : "");
}

TEST_F(TabSwitch, TheTableByRoofTypeAndTab)
{
    BayFields(true);
    for (const Expected& e : kTable) {
        SCOPED_TRACE("roof " + std::to_string(e.roofType) + " kind " + std::to_string(e.r1Kind) + " tab " +
                     std::to_string(e.tab));
        state.RoofType = e.roofType;
        R1().RezudeType(e.r1Kind);
        R2().RezudeType(R2Start);
        state.m_BayDerivedField = 0;
        // The box of the tab, as the switch's own steps choose it before the row.
        ShowTab(e.tab);
        panel.focused.clear();
        window.spacing.reset();
        call = Call{};

        const views::TabRow* row = views::FindTabRow(e.roofType, e.r1Kind, e.tab, 0);
        if (!e.routine) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->name, e.routine);
        views::TabRow recorded = *row;
        if (row->routine || *e.routine != '\0')
            recorded.routine = &Record;
        roof::RunTabRow(doc, recorded);

        if (*e.routine != '\0') {
            EXPECT_EQ(call.calls, 1);
            EXPECT_EQ(Handed(call, R1(), R2()), e.handed);
            if (e.r1AtCall >= 0) {
                EXPECT_EQ(call.firstType, e.r1AtCall);
            }
            if (e.r2AtCall >= 0) {
                EXPECT_EQ(call.secondType, e.r2AtCall);
            }
        }
        EXPECT_EQ(R1().RezudeType(), e.r1After);
        EXPECT_EQ(R2().RezudeType(), e.r2After);
        EXPECT_EQ(window.spacing.value_or(false), e.spacing);
        const std::vector<std::string> focus =
            *e.focus ? std::vector<std::string>{e.focus} : std::vector<std::string>{};
        EXPECT_EQ(panel.focused, focus);
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        prompts.Clear();
    }
}

TEST_F(TabSwitch, BayDesignTabShowsTheKeyDiagramUntilADimensionIsDerived)
{
    state.RoofType = 5;
    R1().RezudeType(10);
    for (int derived : {0, 1, 4}) {
        const views::TabRow* row = views::FindTabRow(5, 10, 0, derived);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->name, derived == 0 ? "DrawBayDiagram" : "DrawBayPlan");
        EXPECT_EQ(row->rezudes, derived == 0 ? views::Rezudes::None : views::Rezudes::R1);
    }
}

TEST_F(TabSwitch, BayMemberStepsStopWhileADimensionIsMissing)
{
    state.RoofType = 5;
    for (int missing = 0; missing < 4; ++missing) {
        BayFields(true);
        panel.FtProjection().SetValue(missing == 0 ? 0 : 36);
        panel.FtFace().SetValue(missing == 1 ? 0 : 48);
        panel.FtBack().SetValue(missing == 2 ? 0 : 96);
        panel.FtBayAngle().SetValue(missing == 3 ? 0 : 45);
        R1().RezudeType(10);
        call = Call{};
        views::TabRow row = *views::FindTabRow(5, 10, 2, 0);
        row.routine = &Record;
        roof::RunTabRow(doc, row);
        EXPECT_EQ(call.calls, 0) << missing;
        EXPECT_EQ(R1().RezudeType(), 10) << missing; // the hip's 11 not set
        EXPECT_TRUE(Picture3.AutoRedraw());
    }
}

TEST_F(TabSwitch, BayMemberDrawsWithTheDisplayFlagOffAndAnErrorLeavesItOff)
{
    state.RoofType = 5;
    BayFields(true);
    views::TabRow row = *views::FindTabRow(5, 10, 3, 0);
    row.routine = &Record;
    roof::RunTabRow(doc, row);
    EXPECT_EQ(call.calls, 1);
    EXPECT_FALSE(call.displayOn);
    EXPECT_TRUE(Picture3.AutoRedraw()); // on again afterwards

    // An error while the member is drawn passes on and leaves the flag off, until the next
    // view-tab switch switches it on.
    g_throw = true;
    EXPECT_THROW(roof::RunTabRow(doc, row), common::AppError);
    EXPECT_FALSE(Picture3.AutoRedraw());
    g_throw = false;
    Switch(0, 0);
    EXPECT_TRUE(Picture3.AutoRedraw());
}

// The dutch rezude worked out as the centre ledger, whose calculation builds no slope texts,
// after a slope of 10 (its texts those of then) was changed to 8: the Dutch Common and Dutch
// Hip tabs work it out as their member before they draw it. The dutch end is a bay of 90
// degrees as wide as the building (back and face twice the main run of 144, projection the
// dutch run of 48): R36 = 12 / sin 90 = 12, R37 = 12 / cos 45 = 16.970563. By hand, the dutch
// common's text is the slope with a blank before it, " 8/12"; the dutch hip's slope is
// 12 x 8 / 16.970563 = 5.656854, cut to four characters, "5.65/12", beside "8/12".
TEST_F(TabSwitch, DutchMemberTabsWorkTheDutchRezudeOutAsTheMemberTheyShow)
{
    state.RoofType = 8;
    BayFields(true);
    CRezude& dutch = R2();
    dutch.m_Projection = 48;
    dutch.m_Face = dutch.m_Back = 288;
    dutch.m_BayAngle = 90;
    dutch.R36 = 12;
    dutch.R37 = 16.970563f;
    dutch.Depth(7.25f);
    dutch.HipValDepth(7.25f);
    dutch.RidgeDepth(7.25f);
    dutch.SetSlope(10);
    dutch.RezudeType(10);
    dutch.CalculateBay();
    ASSERT_EQ(dutch.Pitch(), " 10/12");
    dutch.SetSlope(8);
    dutch.RezudeType(13);
    dutch.CalculateBay();
    ASSERT_EQ(dutch.Pitch(), " 10/12"); // the centre ledger builds none

    struct Want {
        int tab;
        const char *pitch, *hipPitch;
    };
    for (const Want& want : {Want{2, " 8/12", nullptr}, Want{3, "8/12", "5.65/12"}}) {
        call = Call{};
        views::TabRow row = *views::FindTabRow(8, 0, want.tab, 0);
        row.routine = &Record;
        roof::RunTabRow(doc, row);
        EXPECT_EQ(call.calls, 1);
        EXPECT_EQ(call.pitch, want.pitch) << want.tab;
        if (want.hipPitch) {
            EXPECT_EQ(call.hipPitch, want.hipPitch);
        }
    }
}

// While a roof type is being chosen the rezudes hold the roof before: no row draws from them,
// nor sets their member types or works them out; a Design row still gives the focus where
// it puts it. The layout pass draws no Design routine either.
TEST_F(TabSwitch, NothingIsDrawnFromTheRezudesWhileARoofTypeIsBeingChosen)
{
    BayFields(true);
    state.m_ChoosingRoofType = true;
    R1().RezudeType(0);
    R2().RezudeType(R2Start);
    for (const auto& [roofType, tab] : {std::pair{8, 3}, std::pair{9, 1}, std::pair{0, 0}}) {
        SCOPED_TRACE("roof " + std::to_string(roofType) + " tab " + std::to_string(tab));
        state.RoofType = roofType;
        panel.focused.clear();
        call = Call{};
        views::TabRow row = *views::FindTabRow(roofType, 0, tab, 0);
        row.routine = &Record;
        roof::RunTabRow(doc, row);
        EXPECT_EQ(call.calls, 0);
        EXPECT_EQ(R1().RezudeType(), 0);
        EXPECT_EQ(R2().RezudeType(), R2Start);
        EXPECT_EQ(panel.focused, tab == 0 ? std::vector<std::string>{"LWSlope(0)"} : std::vector<std::string>{});
    }

    // The dual slope's Design tab, which the layout pass redraws with its routine alone, and a
    // roof type code whose rezude diagram it redraws.
    for (const int roofType : {4, 6}) {
        SCOPED_TRACE("roof " + std::to_string(roofType));
        state.RoofType = roofType;
        state.m_ChoosingRoofType = true;
        panel.VSTab(0).SetCurrentTab(0);
        Meta().SetCanvas(&Picture1);
        Picture1.Cls();
        roof::RedrawView(doc, views::RedrawTable::Layout);
        EXPECT_FALSE(Picture1.HasPicture());
        state.m_ChoosingRoofType = false;
        roof::RedrawView(doc, views::RedrawTable::Layout);
        EXPECT_TRUE(Picture1.HasPicture());
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TabSwitch, OverhangRuleOfTheBastardHipLayout)
{
    // A main slope of 6 and a hip end of 12: the two routines give the hip end different runs.
    state.RoofType = 1;
    for (bool equal : {true, false}) {
        SCOPED_TRACE(equal ? "overhangs equal" : "plain");
        state.SetChecked(Mark::mnuHipLayoutOverhangsEqual, equal);
        R1().Slope(6);
        R1().HipEndSlope(12);
        R1().HipEndDegrees(45);
        R1().Span(120);
        R1().Overhang(12);
        R1().RezudeType(16);
        R1().OverhangsEqual(!equal);
        CRezude want = R1();
        want.OverhangsEqual(equal);
        if (equal)
            want.CalculateAdjustedBastardHip();
        else
            want.CalculateBastardHip();
        views::TabRow row = *views::FindTabRow(1, 16, 4, 0);
        row.routine = &Record;
        roof::RunTabRow(doc, row);
        EXPECT_EQ(call.firstType, 16);
        EXPECT_EQ(R1().OverhangsEqual(), equal);
        EXPECT_FLOAT_EQ(R1().HipEndSpan(), want.HipEndSpan());
        EXPECT_FLOAT_EQ(R1().Overhang(), want.Overhang());
    }
    CRezude plain = R1(), adjusted = R1();
    plain.CalculateBastardHip();
    adjusted.CalculateAdjustedBastardHip();
    EXPECT_NE(plain.HipEndSpan(), adjusted.HipEndSpan());
}

TEST_F(TabSwitch, FocusRules)
{
    // Rule A: only while the main window is active, and errors ignored.
    state.RoofType = 0;
    R1().RezudeType(0);
    window.active = false;
    Switch(0, 0);
    EXPECT_TRUE(panel.focused.empty());
    window.active = true;
    panel.refuseFocus = true;
    Switch(0, 0);
    EXPECT_TRUE(Messages().empty());
    panel.refuseFocus = false;
    // In degrees the degree list takes it.
    state.SetChecked(Mark::mnuSettingsDegrees, true);
    Switch(0, 0);
    EXPECT_EQ(panel.focused, std::vector<std::string>{"cboDegrees(0)"});

    // Rule B: the slope of the input set shown, only while active; errors reported.
    state.RoofType = 4;
    state.SetChecked(Mark::mnuSettingsRiseOverRun, true);
    panel.VSTab(1).SetCurrentTab(1);
    panel.focused.clear();
    Switch(0, 0);
    EXPECT_EQ(panel.focused, std::vector<std::string>{"LWSlope(1)"});
    window.active = false;
    panel.focused.clear();
    Switch(0, 0);
    EXPECT_TRUE(panel.focused.empty());
    window.active = true;
    panel.refuseFocus = true;
    Switch(0, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"VSTab_Switch: 5 - Invalid procedure call or argument"});

    // Rule C: the octagon's slope, active window or not; errors reported.
    prompts.Clear();
    panel.refuseFocus = false;
    panel.focused.clear();
    state.RoofType = 9;
    window.active = false;
    Switch(0, 0);
    EXPECT_EQ(panel.focused, std::vector<std::string>{"LWSlope(0)"});
    panel.refuseFocus = true;
    Switch(0, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"VSTab_Switch: 5 - Invalid procedure call or argument"});
}

TEST_F(TabSwitch, InputTabsOnlyCopyTheLockMarks)
{
    state.RoofType = 4;
    panel.chkHeel(1).SetValue(1);
    panel.chkSeat(0).SetValue(1);
    Picture1.Present([](QPainter&) {});
    Picture3.Present([](QPainter&) {});
    state.m_CurrentTab = 2;
    Switch(1, 1);
    EXPECT_TRUE(state.Checked(Mark::mnuSettingsHeelLocked));
    EXPECT_FALSE(state.Checked(Mark::mnuSettingsSeatLocked));
    Switch(1, 0);
    EXPECT_FALSE(state.Checked(Mark::mnuSettingsHeelLocked));
    EXPECT_TRUE(state.Checked(Mark::mnuSettingsSeatLocked));
    // Nothing else: no box cleared or chosen, the view tab kept, the spacing boxes untouched.
    EXPECT_TRUE(Picture1.HasPicture());
    EXPECT_TRUE(Picture3.HasPicture());
    EXPECT_EQ(state.m_CurrentTab, 2);
    EXPECT_TRUE(window.spacingCalls.empty());
    EXPECT_EQ(Meta().Canvas(), &Picture1);
}

TEST_F(TabSwitch, EveryViewTabSwitchChoosesClearsAndFitsItsBox)
{
    // Roof type 7 has no row: only the steps every switch runs.
    state.RoofType = 7;
    Picture1.Present([](QPainter&) {});
    Picture3.Present([](QPainter&) {});
    Picture3.SetAutoRedraw(false);
    Switch(0, 3, /*oldTab*/ 2, /*cancel*/ 1);
    EXPECT_EQ(state.m_CurrentTab, 3);
    EXPECT_EQ(Meta().Canvas(), &Picture3);
    EXPECT_FALSE(Picture3.HasPicture());
    EXPECT_TRUE(Picture1.HasPicture());
    EXPECT_EQ(window.fits, 1);
    EXPECT_EQ(window.spacingCalls, std::vector<bool>{false});
    EXPECT_TRUE(Picture3.AutoRedraw());

    Switch(0, 0);
    EXPECT_EQ(state.m_CurrentTab, 0);
    EXPECT_EQ(Meta().Canvas(), &Picture1);
    EXPECT_FALSE(Picture1.HasPicture());
    EXPECT_EQ(window.fits, 1); // Picture1 is not fitted by the switch
    EXPECT_TRUE(Messages().empty());

    // A full switch of a common gable's rezude tab draws the rezude into the layout box.
    state.RoofType = 0;
    R1().RezudeType(0);
    Switch(0, 1);
    EXPECT_TRUE(Picture3.HasPicture());
    EXPECT_FALSE(Picture1.HasPicture());
}

TEST_F(TabSwitch, HipMenusBeforeTheTabIsLookedAt)
{
    state.RoofType = 1;
    R1().RezudeType(1);
    Switch(0, 2);
    const std::map<std::string, bool> regular = {
        {"mnuHipLayout", true},           {"mnuSeparator15", true},
        {"mnuPopUp1LayoutCenter", true},  {"mnuPopUp1LayoutCorner", true},
        {"mnuPopUp1LayoutCornerFlush", true}, {"mnuHipLayoutOverhangsEqual", false},
        {"mnuPopUp1OverhangsEqual", false}, {"mnuSeparator17", false},
        {"mnuSeparator19", false},
    };
    EXPECT_EQ(window.menus, regular);

    // The hip end with its own slope shows "Make Overhangs Equal"; the popup's layout
    // choices keep their state.
    window.menus.clear();
    R1().RezudeType(16);
    Switch(0, 0);
    const std::map<std::string, bool> bastard = {
        {"mnuHipLayout", true}, {"mnuHipLayoutOverhangsEqual", true}, {"mnuPopUp1OverhangsEqual", true},
        {"mnuSeparator17", true}, {"mnuSeparator19", true},
    };
    EXPECT_EQ(window.menus, bastard);

    // A hip of any other member type leaves the menus alone, as do the other roof types.
    window.menus.clear();
    R1().RezudeType(0);
    Switch(0, 1);
    state.RoofType = 0;
    Switch(0, 0);
    EXPECT_TRUE(window.menus.empty());
}

TEST_F(TabSwitch, AnErrorEndsTheSwitchAndIsShownOnce)
{
    // No recording canvas: the steps before it stay done, the rest is not run.
    state.RoofType = 0;
    state.m_MetaFile.reset();
    Switch(0, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"VSTab_Switch: 91 - Object variable or With block variable not set"});
    EXPECT_EQ(state.m_CurrentTab, 1);
    EXPECT_EQ(window.spacingCalls, std::vector<bool>{false});
    EXPECT_EQ(window.fits, 0);
    document::CreateDrawingObjects(state);
    document::WireDrawingObjects(state, Picture1);
}

TEST_F(TabSwitch, WithoutAWindowTheWindowStepsAreLeftOut)
{
    state.Window = nullptr;
    state.RoofType = 1;
    R1().Slope(8);
    R1().RezudeType(1);
    R1().Calculate();
    Reset();
    for (int tab = 0; tab < 4; ++tab)
        Switch(0, tab);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_TRUE(panel.focused.empty()); // no window, so it is not the active one
}

// ---- the window's redraw tables ------------------------------------------------------------

struct RedrawCase {
    int roofType;
    int tab;
    views::Redraw layout;
    views::Redraw cutButtons;
};

TEST(RedrawTables, ByRoofTypeAndTab)
{
    using R = views::Redraw;
    const R D = R::Dispatch, C = R::ClearThenDispatch, Rt = R::DesignRoutine, N = R::Nothing;
    // clang-format off
    const RedrawCase cases[] = {
        { 0, 0, D, D}, { 0, 1, C, C}, { 0, 2, C, C}, { 0, 3, C, N}, { 0, 4, C, N}, { 0, 5, N, N},
        { 2, 1, C, C}, { 3, 2, C, C},
        { 1, 0, D, D}, { 1, 1, C, C}, { 1, 3, C, C}, { 1, 4, C, N}, { 1, 5, N, N},
        { 4, 0, Rt, Rt}, { 4, 1, D, D}, { 4, 2, D, D}, { 4, 3, N, N},
        { 5, 0, Rt, Rt}, { 5, 1, D, D}, { 5, 4, D, D}, { 5, 5, N, N},
        { 8, 0, Rt, Rt}, { 8, 1, D, D}, { 8, 4, D, D},
        { 9, 0, Rt, N}, { 9, 1, D, D}, { 9, 2, D, D}, { 9, 3, D, N},
        {10, 0, Rt, D}, {10, 1, D, D}, {10, 2, D, D},
        {11, 0, Rt, N}, {11, 3, Rt, N},
        {13, 0, R::GambrelHeel, R::GambrelHeel}, {13, 1, D, C}, {13, 2, D, C}, {13, 3, N, N},
        { 6, 0, R::RezudeDiagram, R::RezudeDiagram}, { 7, 2, R::RezudeDiagram, R::RezudeDiagram},
        {12, 0, R::RezudeDiagram, R::RezudeDiagram}, {14, 1, R::RezudeDiagram, R::RezudeDiagram},
    };
    // clang-format on
    for (const RedrawCase& c : cases) {
        SCOPED_TRACE("roof " + std::to_string(c.roofType) + " tab " + std::to_string(c.tab));
        EXPECT_EQ(views::FindRedrawRow(views::RedrawTable::Layout, c.roofType, c.tab).redraw, c.layout);
        EXPECT_EQ(views::FindRedrawRow(views::RedrawTable::CutButtons, c.roofType, c.tab).redraw, c.cutButtons);
    }
}

// The Settings menu's cut commands redraw every view that shows the rezude tails: the hip's
// rezude tabs and the gambrel's rezudes (after its calculation) too; plans, layouts and the
// blind valley are left as they are.
TEST(RedrawTables, SettingsCutByRoofTypeAndTab)
{
    using R = views::Redraw;
    const R D = R::Dispatch, C = R::ClearThenDispatch, Rt = R::DesignRoutine, N = R::Nothing;
    const R G = R::GambrelHeelAndRezude;
    struct Case {
        int roofType, tab;
        R redraw;
    };
    // clang-format off
    const Case cases[] = {
        { 0, 0, D}, { 0, 1, C}, { 0, 2, N}, { 2, 1, C}, { 3, 0, D}, { 3, 1, C},
        { 1, 0, D}, { 1, 1, C}, { 1, 2, C}, { 1, 3, C}, { 1, 4, N},
        { 4, 0, Rt}, { 4, 1, D}, { 4, 2, D}, { 4, 3, N},
        { 5, 0, Rt}, { 5, 1, D}, { 5, 4, D}, { 5, 5, N},
        { 8, 0, Rt}, { 8, 2, D}, { 8, 4, D},
        { 9, 0, N}, { 9, 1, D}, { 9, 2, D}, { 9, 3, N},
        {10, 0, D}, {10, 2, D},
        {11, 0, N}, {11, 3, N},
        {13, 0, G}, {13, 1, G}, {13, 2, G},
        { 6, 0, R::RezudeDiagram}, {12, 1, R::RezudeDiagram}, {14, 0, R::RezudeDiagram},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("roof " + std::to_string(c.roofType) + " tab " + std::to_string(c.tab));
        EXPECT_EQ(views::FindRedrawRow(views::RedrawTable::SettingsCut, c.roofType, c.tab).redraw, c.redraw);
    }
}

class RedrawView : public TabSwitch {};

TEST_F(RedrawView, DispatchSwitchesClearThenDispatchClearsFirstRoutineDrawsOnTheCanvasAsItIs)
{
    // Common gable on its rezude tab: the layout box cleared, then the switch draws into it.
    state.RoofType = 0;
    R1().RezudeType(0);
    panel.VSTab(0).SetCurrentTab(1);
    Meta().SetCanvas(&Picture1);
    roof::RedrawView(doc, views::RedrawTable::Layout);
    EXPECT_EQ(state.m_CurrentTab, 1);
    EXPECT_EQ(Meta().Canvas(), &Picture3);
    EXPECT_TRUE(Picture3.HasPicture());
    EXPECT_EQ(window.fits, 1);

    // Any other roof type code: DrawRezude(Rezude1) on the canvas as the last switch left it,
    // without the switch's steps.
    state.RoofType = 6;
    state.m_CurrentTab = 4;
    Picture3.Cls();
    roof::RedrawView(doc, views::RedrawTable::CutButtons);
    EXPECT_EQ(state.m_CurrentTab, 4);
    EXPECT_EQ(window.fits, 1);
    EXPECT_TRUE(Picture3.HasPicture());

    // The blind valley's cut buttons redraw nothing.
    state.RoofType = 11;
    Picture3.Cls();
    roof::RedrawView(doc, views::RedrawTable::CutButtons);
    EXPECT_FALSE(Picture3.HasPicture());
    EXPECT_TRUE(Messages().empty());
}

} // namespace
