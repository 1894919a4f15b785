#pragma once
// A real input panel without the window: the window's state as start-up leaves it (imperial,
// loaded, slopes as rise over run, the drawing objects on a Design box), Rezude1 and Rezude2, the slope, degree and lumber lists
// filled, view tabs of its own, recording prompts, and a window that records what the panel
// asks of it. The roof calculation at the end of a selection is the real one, so a test that
// looks at what the selection itself did looks from inside it: the window's update lock is
// taken after the reset (onLock), its layout pass ends the layout block (onResize).

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/lwcombo.h"
#include "controls/mzr_text.h"
#include "document/document_state.h"
#include "document/drawing_objects.h"
#include "engine/lists.h"
#include "engine/rezude.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "input/panel_window.h"
#include "input/set_and_run.h"
#include "input/spin_button.h"
#include "input/tab_strip.h"
#include "input/twips_place.h"
#include "platform/picture_box.h"
#include "platform/prompts.h"

namespace input_test {

// Records the window's side of the roof-type selection.
class RecordingWindow final : public input::PanelWindow {
public:
    void PressToolbarButton(std::string_view key) override
    {
        Call("Press " + std::string(key));
        if (key == "Plumb" || key == "Square" || key == "Level")
            cutButton = key;
        else
            roofButton = key;
    }
    void SetLevelButtonMixed(bool mixed) override { levelMixed = mixed; }
    void SetMenuVisible(std::string_view name, int index, bool visible) override
    {
        const std::string item = Item(name, index);
        if (item == failOnMenu)
            throw common::AppError(5);
        menuVisible[item] = visible;
    }
    void SetMenuEnabled(std::string_view name, int index, bool enabled) override
    {
        menuEnabled[Item(name, index)] = enabled;
    }
    void LockWindowUpdate(bool lock) override
    {
        locked = lock;
        Call(lock ? "Lock" : "Unlock");
        if (lock && onLock)
            onLock();
    }
    void Form_Resize() override
    {
        Call("Form_Resize");
        if (onResize)
            onResize();
    }
    void PlaceMainArea(int topTwips) override
    {
        mainAreaTop = topTwips;
        Call("PlaceMainArea " + std::to_string(topTwips));
    }
    void mnuGambrelRegular_Click() override
    {
        Call("mnuGambrelRegular_Click");
        if (onGambrelRegular)
            onGambrelRegular();
    }

    void SetStatusBarText(std::string_view text) override { statusText = text; }
    std::string StatusBarText() const override { return statusText; }
    void PopupMenu(std::string_view name) override { Call("PopupMenu " + std::string(name)); }

    static std::string Item(std::string_view name, int index)
    {
        return index < 0 ? std::string(name) : std::string(name) + "(" + std::to_string(index) + ")";
    }
    void Call(const std::string& call) { calls.push_back(call); }

    std::vector<std::string> calls;
    std::string roofButton;
    std::string cutButton;
    bool levelMixed = false;
    bool locked = false;
    int mainAreaTop = -1;
    std::map<std::string, bool> menuVisible;
    std::map<std::string, bool> menuEnabled;
    std::string statusText;                      // the status bar's first panel
    std::string failOnMenu;                      // this item's SetMenuVisible raises error 5
    std::function<void()> onLock;
    std::function<void()> onResize;
    std::function<void()> onGambrelRegular;
};

class PanelFixture : public ::testing::Test {
protected:
    PanelFixture()
    {
        state.SlopeDenominator = 12;
        state.scalefactor = 10;
        state.Rezude1 = std::make_unique<CRezude>();
        state.Rezude2 = std::make_unique<CRezude>();
        // The drawing objects start-up makes, playing into the Design tab's box.
        picture1.SetTwipsYUp();
        picture1.resize(400, 300);
        state.Picture1 = &picture1;
        document::CreateDrawingObjects(state);
        document::WireDrawingObjects(state, picture1);
        for (int i = 0; i < 3; ++i) {
            for (const std::string& row : engine::GeneratedSlopeRows(12))
                panel->LWSlope(i).AddItem(QString::fromStdString(row));
            for (const std::string& degrees : engine::GeneratedDegrees())
                panel->cboDegrees(i).addItem(QString::fromStdString(degrees));
        }
        for (controls::LWCombo* lumber : {&panel->LWRezude(0), &panel->LWRezude(1), &panel->LWRidge(),
                                          &panel->LWFascia(0), &panel->LWFascia(1), &panel->LWHipVal()})
            for (const char* row : engine::kBuiltInLumber)
                lumber->AddItem(QString::fromUtf8(row));
        viewTabs.SetCaption("Design|Rezude");
        panel->SetViewTabs(&viewTabs);
        // Start-up's selections, then the window has loaded.
        panel->PrepareInputTabs();
        panel->SelectRoofType(0);
        panel->SelectFirstSlopes(false);
        // The run start-up gives the first rezude: no hip, octagon, blind valley, dutch hip or
        // gambrel is chosen over a run of 0.
        panel->FtSpan(0).SetValue(144);
        state.Rezude1->Span(144);
        // Start-up's spacing, 16": a ticked distance to the last common lies within one
        // spacing of the hip end's run.
        state.Rezude1->spacing(16);
        state.Rezude2->spacing(16);
        state.loaded = true;
        window.calls.clear();
    }

    // Chooses the list position as the user does: the list shows it and its Click runs.
    void Choose(int position)
    {
        panel->cboType().setCurrentIndex(position);
        emit panel->cboType().activated(position);
    }
    void Choose(const char* text) { Choose(panel->cboType().findText(QString::fromUtf8(text))); }

    // A control of the input tabs by its name ("FtSpan(0)", "Label(10)", "LWRidge").
    QWidget& Control(const std::string& name)
    {
        auto* w = panel->InputTabs().findChild<QWidget*>(QString::fromStdString(name));
        if (!w)
            throw std::logic_error("no control " + name);
        return *w;
    }
    // Shown on its page (not hidden by the panel), whether or not its page is on screen.
    static bool Shown(const QWidget& w) { return w.isVisibleTo(w.parentWidget()); }
    bool Shown(const std::string& name) { return Shown(Control(name)); }
    int TopOf(const std::string& name) { return input::Top(Control(name)); }
    std::string Caption(int label) { return panel->Label(label).text().toStdString(); }

    platform::PictureBox picture1; // outlives the drawing objects in `state`
    document::DocumentState state;
    platform::RecordingPrompts prompts;
    RecordingWindow window;
    std::unique_ptr<input::InputPanel> panel = std::make_unique<input::InputPanel>(state, prompts, window);
    input::TabStrip viewTabs{0};
};

} // namespace input_test
