// A roof saved is the roof opened again, and the roof a new window is given, for random roofs:
// for each roof type in both unit systems, values within the fields' rules typed into the real
// window as a person types them (both input pages of the dual slope; lock and kneewall boxes
// ticked, menus chosen, the slope entry, the fascia cut and the unit system switched on the
// way; fields typed while any view or member tab is shown; the roof type chosen while another
// roof type shows one of its tabs), then File > Save As, a new window and File > Open. Every
// text of every field the panel shows, every input of the rezudes the roof reads, every view
// tab's drawing (its recording, point table and dimension texts, the tab left shown by its
// texts), every tab's DXF file and the rows of one tab's printed page (each roof another tab)
// are what they were before the save; the project saved again is the same file; opened once
// more in that window after a unit switch and back, the roof is again the one saved; and a new
// window given the panel's values (the roof type chosen on the Design tab, the settings and
// menus, then each field the steps typed, in a fixed order) draws every tab, exports every DXF
// file and prints the page alike wherever its panel comes out the same: a figure
// that differs there depends on the way that led to it. A value the window refuses is no
// fault: what is compared is what each window keeps.
//
// The roofs come from a seed, fixed so that a run never fails by luck:
//   SPARVIK_ROUND_TRIP_SEED   another seed (a number) for runs by hand;
//   SPARVIK_ROUND_TRIP_ROOFS  roofs per roof type and unit system (default kRoofsPerType);
//   SPARVIK_ROUND_TRIP_ONLY   one roof to replay, "Dutch Hip:metric:3";
//   SPARVIK_ROUND_TRIP_STEPS  steps to replay as a failure prints them, one a line, after a
//                             first line "metric" or "imperial" (run by the test of the roof
//                             type chosen last);
//   SPARVIK_ROUND_TRIP_NO_KNOWN when set, no difference is taken for a known fault's (to see
//                             whether a fault still shows);
//   SPARVIK_ROUND_TRIP_SHRINK a failing roof is cut down to the fewest steps that still give
//                             its first difference, or the first whose name holds this text;
//                             "0" prints the roof as drawn only;
//   SPARVIK_ROUND_TRIP_SHRINK_SECONDS  the bound of that cutting down (default 60 seconds).
// A failure prints the seed, the roof and every step as typed, with what the window said, then
// the steps cut down with the command that replays them. `make test` runs the program in
// shards (tests/e2e/CMakeLists.txt).
#include <QFile>
#include <QLabel>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/menu_table.h"
#include "document/field_rules.h"
#include "drawing/gdi.h"
#include "figures/bay_key.h"
#include "input/roof_types.h"
#include "tests/e2e/round_trip/comparison.h"
#include "tests/e2e/round_trip/excuses.h"
#include "tests/e2e/round_trip/roof_drawer.h"
#include "tests/e2e/round_trip/steps.h"
#include "tests/e2e/window_driver.h"
#include "tests/support/pdf_words.h"

namespace e2e_test::round_trip {
namespace {

// Roofs of each roof type in each unit system: 10 x 11 x 2 = 220 roofs, each typed, saved,
// opened twice and typed again into a new window, every tab drawn and exported four times.
// More roofs, or other seeds, by hand.
constexpr int kRoofsPerType = 10;
constexpr uint64_t kDefaultSeed = 20240611;

// The scratch folders on a memory file system where there is one: every settings and project
// file is written through to the disk (fsync), which on a disk takes half of each roof's time.
// A TMPDIR given stays.
const bool kScratchInMemory = [] {
    if (std::filesystem::is_directory("/dev/shm"))
        ::setenv("TMPDIR", "/dev/shm", 0);
    return true;
}();

// The inputs a rezude holds that the roof type uses: what its fields, menus and boxes give it
// and its calculation reads without working it out again (a heel or seat only while locked;
// the hip end's slope only on the hip, the hip run only on the octagon, the bay's dimensions
// only on the bay and the dutch hip's end).
std::map<std::string, std::string> InputsOf(const CRezude& r, const std::string& name, int roofType)
{
    using F = float (CRezude::*)() const;
    static const std::vector<std::pair<const char*, F>> kFloats{
        {"Span", &CRezude::Span},
        {"Slope", &CRezude::Slope},
        {"degrees", &CRezude::degrees},
        {"Overhang", &CRezude::Overhang},
        {"Kneewall", &CRezude::Kneewall},
        {"Thickness", &CRezude::Thickness},
        {"Depth", &CRezude::Depth},
        {"HipValThickness", &CRezude::HipValThickness},
        {"HipValDepth", &CRezude::HipValDepth},
        {"RidgeThickness", &CRezude::RidgeThickness},
        {"RidgeDepth", &CRezude::RidgeDepth},
        {"FasciaThickness", &CRezude::FasciaThickness},
        {"FasciaHeight", &CRezude::FasciaHeight},
    };
    std::map<std::string, std::string> out;
    // A roof of one rezude reads nothing of the second.
    if (name == "Rezude2" && roofType != 4 && roofType != 8 && roofType != 10 && roofType != 13)
        return out;
    const auto put = [&](const char* key, const std::string& value) { out[name + "." + key] = value; };
    for (const auto& [key, get] : kFloats)
        put(key, Exact((r.*get)()));
    // The hip or valley lumber where the roof has one (the gambrel and the dual slope keep it
    // unused).
    const bool hipVal = (name == "Rezude1" && roofType != 0 && roofType != 3 && roofType != 4 && roofType != 13) ||
                        (name == "Rezude2" && (roofType == 10 || roofType == 8));
    // The dual slope's one ridge board is the front rezude's: a ridge entry gives the rear its
    // thickness only, and nothing of the rear reads a ridge depth.
    if (name == "Rezude2" && roofType == 4)
        out.erase(name + ".RidgeDepth");
    if (!hipVal) {
        out.erase(name + ".HipValThickness");
        out.erase(name + ".HipValDepth");
    }
    put("RezudeType", std::to_string(r.RezudeType()));
    put("Units", std::to_string(r.Units()));
    put("Heel (locked)", r.HeelLocked() ? Exact(r.Heel()) : "unlocked");
    put("Seat (locked)", r.SeatLocked() ? Exact(r.Seat()) : "unlocked");
    const bool first = name == "Rezude1";
    if (first && (roofType == 1 || roofType == 12)) {
        put("HipEndSlope", Exact(r.HipEndSlope()));
        put("HipEndDegrees", Exact(r.HipEndDegrees()));
        // Read by the bastard hip only; on a regular hip it is the menu's setting, which a
        // window reaches only while the hip end has a slope of its own.
        if (r.RezudeType() == static_cast<int>(common::RezudeKind::BastardHip))
            put("OverhangsEqual", std::to_string(r.OverhangsEqual()));
    }
    if (first && (roofType == 1 || roofType == 12 || roofType == 9))
        put("spacing", Exact(r.spacing()));
    if (first && roofType == 9)
        put("HipValSpan", Exact(r.HipValSpan()));
    if (roofType == 13)
        put("Purlins", std::to_string(r.Purlins()));
    if ((first && roofType == 5) || (!first && roofType == 8)) {
        put("m_Projection", Exact(r.m_Projection));
        put("m_Face", Exact(r.m_Face));
        put("m_Back", Exact(r.m_Back));
        put("m_BayAngle", Exact(r.m_BayAngle));
    }
    return out;
}

// ---- the round trip ------------------------------------------------------------------------------------

bool StartsWith(const std::string& text, const std::string& head)
{
    return text.rfind(head, 0) == 0;
}

struct TypeAndUnits {
    int roofIndex;
    bool metric;
};

void PrintTo(const TypeAndUnits& which, std::ostream* os)
{
    *os << input::kRoofTypes[static_cast<std::size_t>(which.roofIndex)].text << (which.metric ? ", metric" : ", imperial");
}

std::string NameOf(const testing::TestParamInfo<TypeAndUnits>& info)
{
    std::string name = input::kRoofTypes[static_cast<std::size_t>(info.param.roofIndex)].text;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name + (info.param.metric ? "Metric" : "Imperial");
}

std::vector<TypeAndUnits> EveryTypeAndUnits()
{
    std::vector<TypeAndUnits> all;
    for (const bool metric : {false, true})
        for (int i = 0; i < static_cast<int>(input::kRoofTypes.size()); ++i)
            all.push_back({i, metric});
    return all;
}

uint64_t SeedOfTheRun()
{
    if (const char* text = std::getenv("SPARVIK_ROUND_TRIP_SEED"))
        return std::strtoull(text, nullptr, 10);
    return kDefaultSeed;
}

int RoofsOfTheRun()
{
    if (const char* text = std::getenv("SPARVIK_ROUND_TRIP_ROOFS"))
        return std::max(0, std::atoi(text));
    return kRoofsPerType;
}

class RandomRoundTrip : public WindowDriver, public testing::WithParamInterface<TypeAndUnits> {
protected:
    // The round trip compares recordings, texts and files, never pixels.
    RandomRoundTrip() { painted = std::getenv("PAINT") != nullptr; }

    // A new window as a new user has it: the settings and data folders emptied first, so that
    // each roof starts alike whether run alone or after others.
    void StartAfresh()
    {
        if (window)
            window->close();
        window.reset();
        for (const char* folder : {"/config", "/data"})
            std::filesystem::remove_all((root_.path() + folder).toStdString());
        store = std::make_unique<platform::IniSettingsStore>();
        Start();
        prompts.Clear();
    }

    // "No" to the question about unsaved changes, where it will come.
    void NoToSaving()
    {
        if (window->ProjectModified())
            prompts.QueueMessage(platform::MsgResult::No);
    }

    void SwitchUnits(bool metric)
    {
        NoToSaving();
        window->RunCommand(metric ? kSettingsMetric : kSettingsImperial);
        QApplication::processEvents();
    }

    QWidget* Named(const std::string& name) { return window->findChild<QWidget*>(QString::fromStdString(name)); }

    // Whether a person could choose the item: it and every menu above it shown and enabled, its
    // top menu on the bar (a popup menu is reached by a right click, so it needs no place there).
    bool Reachable(const app::MenuItemSpec& item) const
    {
        for (const app::MenuItemSpec* at = &item; at; at = app::MenuItemById(at->parent)) {
            QAction* action = window->MenuAction(at->id);
            if (!action)
                return false;
            if (at->parent == 0 && (std::string_view(at->name).starts_with("mnuPopUp") ||
                                    std::string_view(at->name).starts_with("mnuPopup")))
                return true;
            if (!action->isVisible() || !action->isEnabled())
                return false;
            if (at->parent == 0)
                return window->menuBar()->actions().contains(action);
        }
        return false;
    }

    // Carries out a step; what the window said is added to `said` (messages, the status line).
    // Returns false when the control was not there to be used (hidden or disabled).
    bool Do(const Step& step, const RoofCase& roof, std::string& said)
    {
        const std::size_t messages = prompts.Messages().size();
        const std::string status = window->StatusBarText();
        bool done = true;
        switch (step.act) {
        case Act::Roof: ChooseRoof(step.target); break;
        case Act::Units:
            SwitchUnits(!roof.metric);
            SwitchUnits(roof.metric);
            ChooseRoof(roof.roof);
            break;
        case Act::Menu: {
            const app::MenuItemSpec* item = app::MenuItemByName(step.target, step.index);
            if (!item) {
                ADD_FAILURE() << "no menu item " << step.target;
                return false;
            }
            if (!Reachable(*item))
                return false;
            window->RunCommand(item->id);
            QApplication::processEvents();
            break;
        }
        case Act::Page: ClickTab(Panel().InputTabs(), step.index); break;
        case Act::ViewTab:
            if (step.index >= window->viewTabs()->TabCount())
                return false;
            ClickTab(*window->viewTabs(), step.index < 0 ? window->viewTabs()->TabCount() - 1 : step.index);
            break;
        default: {
            QWidget* control = Named(step.target);
            if (!control) {
                ADD_FAILURE() << "no control " << step.target;
                return false;
            }
            if (!control->isVisible() || !control->isEnabled())
                return false;
            switch (step.act) {
            case Act::Length: {
                auto* field = qobject_cast<controls::MzrText*>(control);
                if (!field || !field->Enabled())
                    return false;
                // The bay's fields are clicked into, as a person does (a click frees a
                // dimension the window worked out).
                QLineEdit* box = BoxOf(*field);
                if (step.target == "FtProjection" || step.target == "FtFace" || step.target == "FtBack" ||
                    step.target == "FtBayAngle")
                    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
                TypeInto(box, step.a, Qt::Key_Tab);
                break;
            }
            case Act::Pair: {
                const std::vector<QLineEdit*> boxes = BoxesOf(*control);
                if (boxes.size() < 2 || !boxes[0]->isEnabled() || boxes[0]->isReadOnly())
                    return false;
                TypeInto(boxes[0], step.a, Qt::Key_Tab);
                TypeInto(boxes[1], step.b, Qt::Key_Return);
                break;
            }
            case Act::Degrees:
            case Act::ListText: {
                auto* list = qobject_cast<input::ComboBox*>(control);
                if (!list || !list->lineEdit() || list->Locked())
                    return false;
                TypeInto(list->lineEdit(), step.a, Qt::Key_Return);
                break;
            }
            case Act::ListChoice: {
                auto* list = qobject_cast<input::ComboBox*>(control);
                if (!list || step.index >= list->count())
                    return false;
                list->setFocus();
                list->setCurrentIndex(step.index);
                emit list->activated(step.index);
                QApplication::processEvents();
                break;
            }
            case Act::Check: {
                auto* box = qobject_cast<input::CheckBox*>(control);
                if (!box)
                    return false;
                box->click();
                QApplication::processEvents();
                break;
            }
            default: done = false; break;
            }
        }
        }
        const std::vector<platform::PromptCall>& calls = prompts.Messages();
        for (std::size_t i = messages; i < calls.size(); ++i)
            said += " [message \"" + calls[i].title + ": " + calls[i].text + "\"]";
        const std::string now = window->StatusBarText();
        if (now != status && !now.empty())
            said += " [status \"" + now + "\"]";
        return done;
    }

    // What the panel shows: every field, pair, list, box and caption that is visible, on each
    // input page.
    std::map<std::string, std::string> PanelShown()
    {
        std::map<std::string, std::string> out;
        input::InputPanel& p = Panel();
        const auto add = [&out](const std::string& prefix, QWidget& root, bool rootToo) {
            QList<QWidget*> widgets = root.findChildren<QWidget*>();
            if (rootToo)
                widgets.push_back(&root);
            for (QWidget* w : widgets) {
                const std::string name = w->objectName().toStdString();
                if (name.empty() || !w->isVisible())
                    continue;
                std::string text;
                if (auto* field = qobject_cast<controls::MzrText*>(w))
                    text = field->Text().toStdString();
                else if (auto* pair = qobject_cast<controls::LWCombo*>(w))
                    text = pair->LeftText().toStdString() + " | " + pair->RightText().toStdString();
                else if (auto* list = qobject_cast<QComboBox*>(w))
                    text = list->currentText().toStdString();
                else if (auto* box = qobject_cast<input::CheckBox*>(w))
                    text = "[" + std::to_string(box->Value()) + "] " + box->text().toStdString();
                else if (auto* label = qobject_cast<QLabel*>(w))
                    text = label->text().toStdString();
                else
                    continue;
                if (!w->isEnabled())
                    text += " (disabled)";
                out[prefix + name] = text;
            }
        };
        input::TabStrip& pages = p.InputTabs();
        const int shownPage = pages.CurrentTab();
        for (int page = 0; page < pages.TabCount(); ++page) {
            if (pages.TabCount() > 1)
                ClickTab(pages, page);
            add(pages.TabCount() > 1 ? "page " + std::to_string(page) + ": " : "", p.Frame(page), false);
        }
        if (pages.TabCount() > 1 && pages.CurrentTab() != shownPage)
            ClickTab(pages, shownPage);
        add("", p.Toolbar1(), false);
        for (QWidget* box : std::initializer_list<QWidget*>{&p.txtLedger(), &p.cboLedger(), &p.txtUpperFascia(),
                                                            &p.FTUpperFascia()})
            if (box->isVisible())
                add("", *box, true);
        return out;
    }

    // The drawing of the tab shown, and the point table it left.
    TabShown TabNow(const std::string& caption)
    {
        TabShown t{caption, Snapshot(State()), {}, false, {}};
        if (State().m_MetaFile)
            if (const std::vector<uint8_t>* bits = drawing::GetMetaFileBits(State().m_MetaFile->hmf()))
                t.recording = *bits;
        return t;
    }

    // A tab drawn by a click, over a point table of marks, so that what it leaves is its own.
    TabShown DrawTab(input::TabStrip& tabs, int tab)
    {
        for (document::PointXY& p : State().m_Points)
            p = {-7777.0f, -7777.0f};
        ClickTab(tabs, tab);
        // The dutch hip's plan spaces its figures by what its previous drawing left: it is
        // drawn until it comes to rest.
        if (State().RoofType == 8 && tab == 0) {
            for (int i = 0; i < 6; ++i) {
                const ViewLeft was = Snapshot(State());
                ClickTab(tabs, 1);
                for (document::PointXY& p : State().m_Points)
                    p = {-7777.0f, -7777.0f};
                ClickTab(tabs, 0);
                if (Snapshot(State()) == was && Snapshot(State()).SameDrawing(was))
                    break;
            }
        }
        TabShown t = TabNow(tabs.TabCaption(tab).toStdString());
        // The tab's DXF file, which the export writes from what the drawing left.
        const std::size_t from = prompts.Messages().size();
        const std::string dxf = Scratch("round-trip.dxf");
        QFile::remove(QString::fromStdString(dxf));
        if (ShowsNothing(tab))
            window->RunCommand(kFileExportDxf);
        else
            ExportTo(dxf);
        QApplication::processEvents();
        t.dxf = BytesOf(dxf);
        for (const std::string& e : ErrorsSince(from)) {
            t.dxf += "\n[message " + e + "]";
            if (IsErrorNumber(e))
                exportErrors_.push_back(t.caption + ": " + e);
        }
        return t;
    }

    Shown WhatIsShown()
    {
        Shown s;
        exportErrors_.clear();
        input::TabStrip& tabs = *window->viewTabs();
        const int shown = tabs.CurrentTab();
        // The tab as it is shown, then every tab drawn by its click in one order whatever tab
        // was shown (a drawing's pens follow from the one before it): the Design tab first,
        // drawn again last.
        TabShown asShown = TabNow(tabs.TabCaption(shown).toStdString() + " (as shown)");
        asShown.asShown = true;
        if (State().RoofType != 8 || shown != 0)
            s.tabs.push_back(std::move(asShown));
        if (tabs.TabCount() > 1) {
            ClickTab(tabs, 1);
            ClickTab(tabs, 0);
        }
        // One tab's page printed, while its click shows it: a print takes a fifth of a roof's
        // time, so each roof prints one tab, the next roof the next one. Every window prints
        // it at the same place in the order (the drawings after a print record their pens
        // from it).
        const int pageTab = pageTab_ % tabs.TabCount();
        for (int tab = 1; tab < tabs.TabCount(); ++tab) {
            s.tabs.push_back(DrawTab(tabs, tab));
            if (tab == pageTab)
                PrintPage(s);
        }
        s.tabs.push_back(DrawTab(tabs, 0));
        if (pageTab == 0)
            PrintPage(s);
        // The panel beside the Design tab (a layout covers it); the spacing, shown beside the
        // layout only, as its list holds it.
        // The rezudes as the Design tab leaves them (a member tab shown puts its member into
        // the first rezude; a window opened shows the Design tab).
        s.rezudes = InputsOf(*State().Rezude1, "Rezude1", State().RoofType);
        for (auto& [key, value] : InputsOf(*State().Rezude2, "Rezude2", State().RoofType))
            s.rezudes[key] = value;
        s.panel = PanelShown();
        if (State().RoofType == 1 || State().RoofType == 12 || State().RoofType == 9)
            s.panel["cboSpacing (beside the layout)"] = Panel().cboSpacing().currentText().toStdString();
        s.exportErrors = exportErrors_;
        return s;
    }
    std::vector<std::string> exportErrors_;
    int pageTab_ = 0;

    // A tab that draws nothing for want of a bay value prints and exports nothing and says so
    // before it asks for a file.
    bool ShowsNothing(int tab)
    {
        return figures::ViewNeedsBayValues(State().RoofType, tab, State().m_BayDerivedField) &&
               figures::BayFieldsEmpty(window->panel());
    }

    // The page of the tab shown, printed into a PDF file, as its words (a message in place of
    // a page).
    void PrintPage(Shown& s)
    {
        input::TabStrip& tabs = *window->viewTabs();
        s.pageCaption = tabs.TabCaption(tabs.CurrentTab()).toStdString();
        const std::string pdf = Scratch("round-trip.pdf");
        QFile::remove(QString::fromStdString(pdf));
        const std::size_t from = prompts.Messages().size();
        if (ShowsNothing(tabs.CurrentTab()))
            window->RunCommand(kFilePrint);
        else
            PrintTo(pdf);
        QApplication::processEvents();
        for (const std::string& e : ErrorsSince(from)) {
            s.page.push_back("[message " + e + "]");
            if (IsErrorNumber(e))
                exportErrors_.push_back(s.pageCaption + " (print): " + e);
        }
        if (!QFile::exists(QString::fromStdString(pdf))) {
            s.page.push_back("(no page)");
            return;
        }
        for (std::string& word : PageWords(pdf, State().m_ProjectName))
            s.page.push_back(std::move(word));
        std::sort(s.page.begin(), s.page.end());
    }

    // Errors (messages with an OK button only) since `from`.
    std::vector<std::string> ErrorsSince(std::size_t from) const
    {
        std::vector<std::string> out;
        const std::vector<platform::PromptCall>& calls = prompts.Messages();
        for (std::size_t i = from; i < calls.size(); ++i)
            if (calls[i].buttons == platform::MsgButtons::OkOnly)
                out.push_back(calls[i].title + ": " + calls[i].text);
        return out;
    }

    // A message the window gives for a fault of its own, "6 - Overflow", as against a
    // refusal of what was typed.
    static bool IsErrorNumber(const std::string& text)
    {
        std::size_t i = text.find(": ");
        i = i == std::string::npos ? 0 : i + 2;
        if (i < text.size() && text[i] == '-')
            ++i;
        const std::size_t digits = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        return i > digits && text.compare(i, 3, " - ") == 0;
    }

    // What one roof's round trip found.
    struct Trip {
        std::vector<Difference> found;
        std::vector<std::string> log; // each step with what the window said, and the file
        std::string saved;            // the project's bytes
        std::vector<Step> done;       // the steps the window let a person carry out
    };

    // The focus put where a person leaves it before looking the roof over: on the roof-type
    // list. The field that had it (the run, after an Open) commits as it is left.
    void LeaveTheFields()
    {
        Panel().cboType().setFocus();
        QApplication::processEvents();
    }

    // The steps typed into a new window, each logged with what the window said; an error
    // number a step gave is a difference.
    void Walk(const RoofCase& roof, const std::vector<Step>& steps, Trip& t, When when, const std::string& head)
    {
        for (const Step& step : steps) {
            std::string said;
            const std::size_t from = prompts.Messages().size();
            const bool done = Do(step, roof, said);
            if (done && when == When::Typing)
                t.done.push_back(step);
            t.log.push_back(head + Describe(step) + (done ? "" : "  (not there: skipped)") + said);
            for (const std::string& e : ErrorsSince(from))
                if (IsErrorNumber(e))
                    t.found.push_back({when, "error", Describe(step), e});
        }
        LeaveTheFields();
    }

    // What the window shows, with the messages its exports gave as differences.
    Shown Look(When when, Trip& t)
    {
        Shown s = WhatIsShown();
        for (const std::string& e : s.exportErrors)
            t.found.push_back({when, "export", {}, e});
        return s;
    }

    // The whole round trip of one roof.
    Trip RoundTrip(const RoofCase& roof)
    {
        Trip t;
        std::vector<Difference>& out = t.found;
        pageTab_ = roof.n;
        StartAfresh();
        if (roof.metric)
            SwitchUnits(true);
        KeepFreshMarks();
        Walk(roof, roof.steps, t, When::Typing, "");
        const std::vector<Step> menus = MenuSteps(roof.roof);
        const Shown typed = Look(When::Typing, t);

        const std::string file = Scratch("round-trip.rft");
        QFile::remove(QString::fromStdString(file));
        std::size_t from = prompts.Messages().size();
        SaveProjectAs(file);
        for (const std::string& e : ErrorsSince(from))
            out.push_back({When::Saving, "save", {}, e});
        if (!QFile::exists(QString::fromStdString(file))) {
            out.push_back({When::Saving, "save", {}, "no file written"});
            return t;
        }
        t.saved = sparvik_test::ReadBytes(file);
        t.log.push_back("saved: " + t.saved);

        // A new window, the project opened, and saved again.
        Start();
        from = prompts.Messages().size();
        OpenProject(file);
        for (const std::string& e : ErrorsSince(from))
            out.push_back({When::NewWindow, "open", {}, e});
        LeaveTheFields();
        const bool textsAlike = CompareWindows(typed, Look(When::NewWindow, t), When::NewWindow, out);
        const std::string again = Scratch("round-trip-again.rft");
        QFile::remove(QString::fromStdString(again));
        SaveProjectAs(again);
        for (const Difference& d : FileDifferences(t.saved, sparvik_test::ReadBytes(again), textsAlike))
            out.push_back(d);

        // The unit system switched and back in that window, the project opened again.
        SwitchUnits(!roof.metric);
        SwitchUnits(roof.metric);
        from = prompts.Messages().size();
        OpenProject(file);
        for (const std::string& e : ErrorsSince(from))
            out.push_back({When::AfterUnitSwitch, "open", {}, e});
        LeaveTheFields();
        CompareWindows(typed, Look(When::AfterUnitSwitch, t), When::AfterUnitSwitch, out);

        // The reference: a new window, the roof type chosen on the Design tab and the panel's
        // values typed in a fixed order. Where its panel comes out as the typed one's, every
        // figure is the same: a figure that differs depends on the way that led to it.
        StartAfresh();
        if (roof.metric)
            SwitchUnits(true);
        t.log.push_back("the reference:");
        // A step skipped (its field hidden on the tab shown) typed nothing: the reference
        // types only what the steps carried out did.
        RoofCase carriedOut = roof;
        carriedOut.steps = t.done;
        Walk(roof, ReferenceSteps(carriedOut, menus, typed.panel), t, When::Reference, "  ");
        const Shown reference = Look(When::Reference, t);
        std::string otherwise;
        for (const auto& [key, text] : typed.panel)
            if (otherwise.empty() && (!reference.panel.count(key) || reference.panel.at(key) != text))
                otherwise = key + ": " + Quoted(text) + " there, " +
                            Quoted(reference.panel.count(key) ? reference.panel.at(key) : "(not shown)") + " here";
        if (otherwise.empty() && reference.panel.size() == typed.panel.size())
            CompareWindows(WithoutTheTabShown(typed), WithoutTheTabShown(reference), When::Reference, out);
        else
            t.log.push_back("  (its panel came out otherwise, so its figures are not compared: " + otherwise + ")");
        return t;
    }

    // The menu items a new window needs chosen to have the marks this one has: the slope
    // entry and the fascia cut before the roof type is chosen, the roof's own after. A group
    // whose items exclude one another is set by choosing the item checked here; a roof's own
    // menu (the gambrel's, the hip layout's, the dutch ledger's) only on that roof, where a
    // person can reach it.
    std::vector<Step> MenuSteps(const std::string& roof)
    {
        using M = document::Mark;
        struct Item {
            M mark;
            const char* name;
            int index;
            bool toggle; // checked and cleared by itself, not one of a group
            const char* onlyOn;
        };
        static const Item kItems[] = {
            {M::mnuSettingsDegrees, "mnuSettingsDegrees", -1, false, nullptr},
            {M::mnuSettingsPlumbCut, "mnuSettingsPlumbCut", -1, false, nullptr},
            {M::mnuSettingsSquareCut, "mnuSettingsSquareCut", -1, false, nullptr},
            {M::mnuSettingsLevelCut, "mnuSettingsLevelCut", -1, false, nullptr},
            {M::mnuGambrelRegular, "mnuGambrelRegular", -1, false, "Gambrel Roof"},
            {M::mnuGambrelCustom, "mnuGambrelCustom", -1, false, "Gambrel Roof"},
            {M::mnuGambrelPurlins, "mnuGambrelPurlins", -1, false, "Gambrel Roof"},
            {M::mnuGambrelWallSupport, "mnuGambrelWallSupport", -1, false, "Gambrel Roof"},
            {M::mnuGambrelWallSupportRaised, "mnuGambrelWallSupportRaised", -1, false, "Gambrel Roof"},
            {M::mnuGambrelPlumb, "mnuGambrelPlumb", -1, false, "Gambrel Roof"},
            {M::mnuGambrelSquare, "mnuGambrelSquare", -1, false, "Gambrel Roof"},
            {M::mnuGambrelLevel, "mnuGambrelLevel", -1, false, "Gambrel Roof"},
            {M::mnuHipLayoutCenter, "mnuHipLayoutCenter", -1, false, "Hip"},
            {M::mnuHipLayoutCorners, "mnuHipLayoutCorners", -1, false, "Hip"},
            {M::mnuHipLayoutCornersFlush, "mnuHipLayoutCornersFlush", -1, false, "Hip"},
            {M::mnuHipLayoutJackMeasurement, "mnuHipLayoutJackMeasurement", -1, true, "Hip"},
            {M::mnuHipLayoutOverhangsEqual, "mnuHipLayoutOverhangsEqual", -1, true, "Hip"},
            {M::mnuDutchLedger0, "mnuDutchLedger", 0, false, "Dutch Hip"},
            {M::mnuDutchLedger1, "mnuDutchLedger", 1, false, "Dutch Hip"},
        };
        std::vector<Step> out;
        for (const Item& item : kItems) {
            if (item.onlyOn && roof != item.onlyOn)
                continue;
            const bool here = State().Checked(item.mark), fresh = freshMarks_.count(item.mark) != 0;
            if (item.toggle ? here != fresh : here && !fresh)
                out.push_back({Act::Menu, item.name, {}, {}, item.index});
        }
        return out;
    }
    // The marks checked in a new window.
    std::set<document::Mark> freshMarks_;
    void KeepFreshMarks()
    {
        freshMarks_.clear();
        for (int m = 0; m <= static_cast<int>(document::Mark::mnuGambrelLevel); ++m)
            if (State().Checked(static_cast<document::Mark>(m)))
                freshMarks_.insert(static_cast<document::Mark>(m));
    }

    // The reference's steps: the settings, the roof type, its menus, then every field the
    // panel shows (not disabled) as it shows it, the input pages in turn, the spacing last.
    static std::vector<Step> ReferenceSteps(const RoofCase& roof, const std::vector<Step>& menus,
                                            const std::map<std::string, std::string>& panel)
    {
        std::vector<Step> out;
        const auto settings = [](const Step& m) { return StartsWith(m.target, "mnuSettings"); };
        for (const Step& m : menus)
            if (settings(m))
                out.push_back(m);
        out.push_back({Act::Roof, roof.roof, {}, {}, -1});
        for (const Step& m : menus)
            if (!settings(m))
                out.push_back(m);
        const bool paged = roof.roof == "Dual Slope";
        for (const int page : {0, 1}) {
            if (page == 1 && !paged)
                break;
            if (page == 1)
                out.push_back({Act::Page, {}, {}, {}, 1});
            // A field the steps never typed keeps what a new window gives it (a run worked
            // out from another is not typed again as it shows, rounded).
            const auto typed = [&roof](const std::string& name) {
                return std::any_of(roof.steps.begin(), roof.steps.end(), [&name](const Step& s) {
                    return s.target == name || (s.act == Act::Check && name.rfind("Ft", 0) == 0 &&
                                                s.target.substr(3) == name.substr(2));
                });
            };
            const auto shown = [&](const std::string& name) -> std::optional<std::string> {
                if (!typed(name) && name.rfind("chk", 0) != 0 && name.rfind("cboDegrees", 0) != 0 &&
                    name.rfind("LWSlope", 0) != 0)
                    return std::nullopt;
                for (const std::string& key : {"page " + std::to_string(page) + ": " + name, name})
                    if (const auto it = panel.find(key); it != panel.end()) {
                        if (it->second.size() >= 11 && it->second.compare(it->second.size() - 11, 11, " (disabled)") == 0)
                            return std::nullopt;
                        return it->second;
                    }
                return std::nullopt;
            };
            const auto length = [&](const std::string& name) {
                if (const std::optional<std::string> text = shown(name); text && !text->empty())
                    out.push_back({Act::Length, name, *text, {}, -1});
            };
            const auto pair = [&](const std::string& name) {
                if (const std::optional<std::string> text = shown(name)) {
                    const std::size_t bar = text->find(" | ");
                    if (bar != std::string::npos && bar > 0 && bar + 3 < text->size())
                        out.push_back({Act::Pair, name, text->substr(0, bar), text->substr(bar + 3), -1});
                }
            };
            const auto slope = [&](int i) {
                const std::string degrees = "cboDegrees(" + std::to_string(i) + ")";
                if (!typed(degrees) && !typed("LWSlope(" + std::to_string(i) + ")"))
                    return;
                if (const std::optional<std::string> text = shown(degrees); text && !text->empty())
                    out.push_back({Act::Degrees, degrees, *text, {}, -1});
                else
                    pair("LWSlope(" + std::to_string(i) + ")");
            };
            const auto locked = [&](const std::string& box, const std::string& field) {
                if (const std::optional<std::string> text = shown(box); text && StartsWith(*text, "[1]")) {
                    out.push_back({Act::Check, box, {}, {}, -1});
                    length(field);
                }
            };
            const std::string i = page == 0 ? "0" : "1";
            // Fields one of which is worked out from the others: typed in the order the steps
            // last typed them, and of the octagon's run and hip run the last only. A unit
            // switch gives the roof type's new roof, which works the hip run out of the run: what
            // was typed before it counts for none of them.
            const auto lastTyped = [&roof](const std::string& name) {
                int last = -1;
                for (std::size_t k = 0; k < roof.steps.size(); ++k)
                    if (roof.steps[k].act == Act::Units)
                        last = -1;
                    else if (roof.steps[k].target == name)
                        last = static_cast<int>(k);
                return last;
            };
            const auto inTypedOrder = [&](std::vector<std::string> names) {
                std::stable_sort(names.begin(), names.end(),
                                 [&](const std::string& a, const std::string& b) { return lastTyped(a) < lastTyped(b); });
                return names;
            };
            if (page == 0 && roof.roof == "Octagon") {
                length(lastTyped("FtSpan(2)") > lastTyped("FtSpan(0)") ? "FtSpan(2)" : "FtSpan(0)");
                slope(0);
                slope(2);
            } else if (page == 0) {
                length("FtSpan(0)");
                length("FtSpan(2)");
                slope(0);
                slope(2);
            } else {
                length("FtSpan(1)");
                slope(1);
            }
            length("FtOverhang(" + i + ")");
            pair("LWRezude(" + i + ")");
            pair("LWFascia(" + i + ")");
            if (page == 0) {
                pair("LWRidge");
                pair("LWHipVal");
                for (const std::string& bay : inTypedOrder({"FtProjection", "FtFace", "FtBayAngle", "FtBack"}))
                    length(bay);
                length("FtRidge(0)");
                length("FtRidge(1)");
                if (const std::optional<std::string> text = shown("FTUpperFascia"); text && !text->empty())
                    out.push_back({Act::ListText, "FTUpperFascia", *text, {}, -1});
            }
            locked("chkKneewall(" + i + ")", "FtKneewall(" + i + ")");
            locked("chkHeel(" + i + ")", "FtHeel(" + i + ")");
            locked("chkSeat(" + i + ")", "FtSeat(" + i + ")");
        }
        if (const auto it = panel.find("cboSpacing (beside the layout)"); it != panel.end()) {
            out.push_back({Act::ViewTab, {}, {}, {}, -1});
            out.push_back({Act::ListText, "cboSpacing", it->second, {}, -1});
            out.push_back({Act::ViewTab, {}, {}, {}, 0});
        }
        return out;
    }

    static std::string Report(const RoofCase& roof, const std::vector<std::string>& log)
    {
        std::ostringstream os;
        os << "seed " << roof.seed << ", roof " << roof.Name() << " (replay: SPARVIK_ROUND_TRIP_SEED=" << roof.seed
           << " SPARVIK_ROUND_TRIP_ONLY='" << roof.Name() << "')\n  " << (roof.metric ? "metric" : "imperial")
           << "\n  ";
        for (const std::string& line : log)
            os << line << "\n  ";
        return os.str();
    }

    // The fewest steps of the roof that still give a difference `key` no known fault explains.
    RoofCase Shrink(RoofCase roof, const std::string& key, std::chrono::steady_clock::time_point deadline)
    {
        bool smaller = true;
        while (smaller && std::chrono::steady_clock::now() < deadline) {
            smaller = false;
            for (std::size_t i = 1; i < roof.steps.size() && std::chrono::steady_clock::now() < deadline; ++i) {
                RoofCase less = roof;
                less.steps.erase(less.steps.begin() + static_cast<std::ptrdiff_t>(i));
                std::map<std::string, int> ignored;
                const Trip trip = RoundTrip(less);
                const std::vector<Difference> found = Unexplained(less, trip.found, trip.saved, ignored);
                if (std::any_of(found.begin(), found.end(), [&](const Difference& d) { return d.key == key; })) {
                    roof = less;
                    smaller = true;
                    break;
                }
            }
        }
        return roof;
    }

    void Check(const RoofCase& roof, std::map<std::string, int>& known)
    {
        const Trip trip = RoundTrip(roof);
        const std::vector<Difference> unexplained = Unexplained(roof, trip.found, trip.saved, known);
        if (unexplained.empty())
            return;
        std::string details;
        for (const Difference& d : unexplained)
            details += "\n    " + d.Detail();
        ADD_FAILURE() << "The roof opened is not the roof saved: " << Report(roof, trip.log) << "differences:" << details;
        // The steps cut down to the fewest that still give the difference named (a part of its
        // key), else the first, for as long as the bound allows.
        const char* wanted = std::getenv("SPARVIK_ROUND_TRIP_SHRINK");
        if (wanted && std::string(wanted) == "0")
            return;
        std::string key = unexplained.front().key;
        for (const Difference& d : unexplained)
            if (wanted && d.key.find(wanted) != std::string::npos) {
                key = d.key;
                break;
            }
        const char* bound = std::getenv("SPARVIK_ROUND_TRIP_SHRINK_SECONDS");
        const RoofCase least =
            Shrink(roof, key, std::chrono::steady_clock::now() + std::chrono::seconds(bound ? std::atoi(bound) : 60));
        const Trip again = RoundTrip(least);
        std::map<std::string, int> ignored;
        std::string leastDetails, steps = least.metric ? "metric" : "imperial";
        for (const Difference& d : Unexplained(least, again.found, again.saved, ignored))
            leastDetails += "\n    " + d.Detail();
        for (const Step& step : least.steps)
            steps += "\n" + Describe(step);
        std::cout << "[ SHRUNK ] " << key << ": " << Report(least, again.log) << "differences:" << leastDetails
                  << "\n  replay: SPARVIK_ROUND_TRIP_STEPS='" << steps << "' test_round_trip --gtest_filter='*/"
                  << NameOf({{least.roofIndex, least.metric}, 0}) << "'\n";
    }
};

TEST_P(RandomRoundTrip, TheRoofOpenedIsTheRoofSaved)
{
    if (!sparvik_test::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed: the printed pages cannot be read";
    const TypeAndUnits& which = GetParam();
    const uint64_t seed = SeedOfTheRun();
    const std::string roof = input::kRoofTypes[static_cast<std::size_t>(which.roofIndex)].text;
    const char* only = std::getenv("SPARVIK_ROUND_TRIP_ONLY");
    std::map<std::string, int> known;
    // Steps given by hand: "metric" or "imperial" on the first line, then the steps as a
    // failure prints them; run by the test of their roof type and unit system only.
    if (const char* script = std::getenv("SPARVIK_ROUND_TRIP_STEPS")) {
        std::istringstream in(script);
        std::string line;
        std::getline(in, line);
        RoofCase c{roof, which.roofIndex, line.find("metric") != std::string::npos, 0, seed, {}};
        for (; std::getline(in, line);) {
            const std::optional<Step> step = StepOf(line);
            if (step)
                c.steps.push_back(*step);
            else if (line.find_first_not_of(' ') != std::string::npos)
                ADD_FAILURE() << "not a step: " << line;
        }
        const auto last = std::find_if(c.steps.rbegin(), c.steps.rend(), [](const Step& s) { return s.act == Act::Roof; });
        if (c.metric != which.metric || last == c.steps.rend() || last->target != roof)
            return;
        SCOPED_TRACE("the steps given");
        Check(c, known);
        return;
    }
    for (int n = 0; n < RoofsOfTheRun(); ++n) {
        RoofCase c{roof, which.roofIndex, which.metric, n, seed, {}};
        if (only && c.Name() != only)
            continue;
        Draw d(RoofSeed(seed, which.roofIndex, which.metric, n));
        c.steps = DrawRoof(d, roof, which.metric);
        SCOPED_TRACE(c.Name());
        Check(c, known);
    }
    for (const auto& [fault, count] : known)
        std::cout << "[ KNOWN FAULT ] " << count << " x " << fault << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryRoofType, RandomRoundTrip, testing::ValuesIn(EveryTypeAndUnits()), NameOf);


} // namespace
} // namespace e2e_test::round_trip
