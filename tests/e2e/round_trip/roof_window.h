#pragma once
// The main window as the random runs drive and read it: a step carried out as a person does
// it; what the window shows (every panel text, every tab's drawing and DXF file, one tab's
// printed page, the inputs of its rezudes); the menu marks a new window needs to match it; and
// the save and open a roof makes its round trip by.

#include <QWidget>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/menu_table.h"
#include "document/document_state.h"
#include "engine/rezude.h"
#include "tests/e2e/round_trip/comparison.h"
#include "tests/e2e/round_trip/steps.h"
#include "tests/e2e/window_driver.h"

namespace e2e_test::round_trip {

// A roof type (its position in the roof-type list) in a unit system: the tests of this folder
// run once for each (`EveryTypeAndUnits`), named "DutchHipMetric" (`TestNameOf`).
struct TypeAndUnits {
    int roofIndex;
    bool metric;
};
void PrintTo(const TypeAndUnits& which, std::ostream* os);
std::vector<TypeAndUnits> EveryTypeAndUnits();
std::string TestNameOf(int roofIndex, bool metric);
std::string TypeAndUnitsName(const testing::TestParamInfo<TypeAndUnits>& info);

// The inputs a rezude holds that the roof type uses: what its fields, menus and boxes give it
// and its calculation reads without working it out again (a heel or seat only while locked;
// the hip end's slope only on the hip, the hip run only on the octagon, the bay's dimensions
// only on the bay and the dutch hip's end), keyed "Rezude1.Span" (`name` "Rezude1").
std::map<std::string, std::string> InputsOf(const CRezude& r, const std::string& name, int32_t roofType);

// A message the window gives for a fault of its own, "6 - Overflow", as against a refusal of
// what was typed.
bool IsErrorNumber(const std::string& text);

class RoofWindow : public WindowDriver {
protected:
    // The runs compare recordings, texts and files, never pixels (PAINT set: painted).
    RoofWindow();

    // A new window as a new user has it: the settings and data folders emptied first, so that
    // each roof starts alike whether run alone or after others.
    void StartAfresh();
    // Settings > the unit system, "No" to saving the changes where that is asked.
    void SwitchUnits(bool metric);

    // Carries out a step of the roof; what the window said is added to `said` (messages, the
    // status line). Returns false when the control was not there to be used (hidden or
    // disabled).
    bool Do(const Step& step, const RoofCase& roof, std::string& said);
    // The roof's steps typed into a new window as a new user has it (StartAfresh), in the roof's
    // unit system, and the fields left: each step a line of the log returned, with what the
    // window said, or that it was not there to be used.
    std::string TypeAfresh(const RoofCase& roof);
    // The lines of such a log whose entry the window refused: a roof worked out by hand is the
    // roof worked out only where there are none.
    static std::string NotAsTyped(const std::string& log);
    // The focus put where a person leaves it before looking the roof over: on the roof-type
    // list. The field that had it (the run, after an Open) commits as it is left.
    void LeaveTheFields();

    // What the panel shows: every field, pair, list, box and caption that is visible, on each
    // input page ("page 1: FtSpan(1)" where there are two).
    std::map<std::string, std::string> PanelShown();
    // Everything the window shows: the tab shown as it is, every tab drawn by its click and
    // exported, the page of tab `pageTab` (of as many as there are) printed, the rezudes'
    // inputs and the panel. An export's or print's error number is kept in `exportErrors`.
    Shown WhatIsShown(int pageTab);

    // The marks of the menus a new window has (taken in a new window, for MenuSteps).
    void KeepFreshMarks();
    // The menu items a new window needs chosen to have the marks this one has.
    std::vector<Step> MenuSteps(const std::string& roof);

    // File > Save As into the scratch file of that name (any file there removed first); its
    // path.
    std::string SaveScratch(const std::string& name);
    // File > Open of the file, the messages it gave as differences "open" at `when`, and the
    // fields left. A message the open was to give (`expected`: the one a project of a roof that
    // holds a figure no one can cut opens with) is none, and one that did not come is one.
    void OpenLeavingTheFields(const std::string& file, When when, std::vector<Difference>& found,
                              const std::vector<std::string>& expected = {});
    // The message a project of the roof the window holds opens with where a figure of it cannot
    // be cut ("Load Rezude: <figures::CutNotice>"): a roof a roof type chosen or a unit switch
    // gave the window, which refuse no entry; none otherwise.
    std::vector<std::string> CutNoticeOfTheRoof();
    // What each figure of the roof the window holds that no one can cut is, as the cut rules
    // name it before their bound ("The common's seat (5158 mm) is longer than its run to the
    // ridge cut (3581 mm)"); none where every figure can be cut.
    std::vector<std::string> CutFiguresOfTheRoof();

    // Errors (messages with an OK button only) since `from`.
    std::vector<std::string> ErrorsSince(std::size_t from) const;
    // Whether view tab `tab` draws nothing for want of a bay value (and prints and exports
    // nothing).
    bool ShowsNothing(int tab);

private:
    void NoToSaving();
    QWidget* Named(const std::string& name);
    bool Reachable(const app::MenuItemSpec& item) const;
    // A step that types into, chooses from or clicks the control; false where it could not.
    bool UseControl(const Step& step, QWidget& control);
    bool Said(std::size_t messages, const std::string& status, std::string& said);
    static int RoofIndexOf(const std::string& text);
    bool ClickToolbar(const std::string& key);
    bool Spin(const Step& step, QWidget& field);
    TabShown TabNow(const std::string& caption);
    TabShown DrawTab(input::TabStrip& tabs, int tab);
    void PrintPage(Shown& s);

    std::vector<std::string> exportErrors_;
    // The marks checked in a new window.
    std::set<document::Mark> freshMarks_;
};

} // namespace e2e_test::round_trip
