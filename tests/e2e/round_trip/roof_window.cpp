#include "tests/e2e/round_trip/roof_window.h"

#include <sstream>
#include <QFile>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "app/toolbar.h"
#include "controls/mzr_text.h"
#include "drawing/gdi.h"
#include "document/project_file.h"
#include "figures/bay_key.h"
#include "figures/cut_faults.h"
#include "input/roof_types.h"
#include "input/spin_button.h"
#include "tests/support/file_bytes.h"
#include "tests/support/window_values.h"

namespace e2e_test::round_trip {

using common::RoofType;

void PrintTo(const TypeAndUnits& which, std::ostream* os)
{
    *os << input::kRoofTypes[static_cast<std::size_t>(which.roofIndex)].text << (which.metric ? ", metric" : ", imperial");
}

std::vector<TypeAndUnits> EveryTypeAndUnits()
{
    std::vector<TypeAndUnits> all;
    for (const bool metric : {false, true})
        for (int i = 0; i < static_cast<int>(input::kRoofTypes.size()); ++i)
            all.push_back({i, metric});
    return all;
}

std::string TestNameOf(int roofIndex, bool metric)
{
    std::string name = input::kRoofTypes[static_cast<std::size_t>(roofIndex)].text;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name + (metric ? "Metric" : "Imperial");
}

std::string TypeAndUnitsName(const testing::TestParamInfo<TypeAndUnits>& info)
{
    return TestNameOf(info.param.roofIndex, info.param.metric);
}

namespace {

// The scratch folders on a memory file system where there is one: every settings and project
// file is written through to the disk (fsync), which on a disk takes half of each roof's time.
// A TMPDIR given stays.
const bool kScratchInMemory = [] {
    if (std::filesystem::is_directory("/dev/shm"))
        ::setenv("TMPDIR", "/dev/shm", 0);
    return true;
}();

} // namespace

std::map<std::string, std::string> InputsOf(const CRezude& r, const std::string& name, int32_t roofType)
{
    const auto is = [roofType](std::initializer_list<RoofType> types) {
        return std::any_of(types.begin(), types.end(), [roofType](RoofType t) { return roofType == t; });
    };
    std::map<std::string, std::string> out;
    const bool first = name == "Rezude1";
    // A roof of one rezude reads nothing of the second.
    if (!first && !is({RoofType::DualSlope, RoofType::DutchHip, RoofType::UnequalSpanValley, RoofType::Gambrel}))
        return out;
    std::map<std::string, std::string> all;
    for (auto& [key, value] : sparvik_test::RezudeInputs(r))
        all[key] = std::move(value);
    const auto put = [&](const char* key, const std::string& value) { out[name + "." + key] = value; };
    const auto keep = [&](const char* key) { put(key, all.at(key)); };
    for (const char* key : {"Span", "Slope", "degrees", "Overhang", "Kneewall", "Thickness", "Depth", "RidgeThickness",
                            "FasciaThickness", "FasciaHeight", "RezudeType", "Units"})
        keep(key);
    // The dual slope's one ridge board is the front rezude's: a ridge entry gives the rear its
    // thickness only, and nothing of the rear reads a ridge depth.
    if (first || !is({RoofType::DualSlope}))
        keep("RidgeDepth");
    // The hip or valley lumber where the roof has one (the gambrel and the dual slope keep it
    // unused).
    if ((first && !is({RoofType::CommonGable, RoofType::CommonShed, RoofType::DualSlope, RoofType::Gambrel})) ||
        (!first && is({RoofType::UnequalSpanValley, RoofType::DutchHip}))) {
        keep("HipValThickness");
        keep("HipValDepth");
    }
    put("Heel (locked)", r.HeelLocked() ? all.at("Heel") : "unlocked");
    put("Seat (locked)", r.SeatLocked() ? all.at("Seat") : "unlocked");
    if (first && is({RoofType::Hip, RoofType::BastardHip})) {
        keep("HipEndSlope");
        keep("HipEndDegrees");
        // Read by the bastard hip only; on a regular hip it is the menu's setting, which a
        // window reaches only while the hip end has a slope of its own.
        if (r.RezudeType() == static_cast<int>(common::RezudeKind::BastardHip))
            keep("OverhangsEqual");
    }
    if (first && is({RoofType::Hip, RoofType::BastardHip, RoofType::Octagon}))
        keep("spacing");
    if (first && is({RoofType::Octagon}))
        keep("HipValSpan");
    if (is({RoofType::Gambrel}))
        keep("Purlins");
    if ((first && is({RoofType::Bay})) || (!first && is({RoofType::DutchHip})))
        for (const char* key : {"m_Projection", "m_Face", "m_Back", "m_BayAngle"})
            keep(key);
    return out;
}

bool IsErrorNumber(const std::string& text)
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

RoofWindow::RoofWindow()
{
    painted = std::getenv("PAINT") != nullptr;
}

void RoofWindow::StartAfresh()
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
void RoofWindow::NoToSaving()
{
    if (window->ProjectModified())
        prompts.QueueMessage(platform::MsgResult::No);
}

void RoofWindow::SwitchUnits(bool metric)
{
    NoToSaving();
    window->RunCommand(metric ? kSettingsMetric : kSettingsImperial);
    QApplication::processEvents();
}

QWidget* RoofWindow::Named(const std::string& name)
{
    return window->findChild<QWidget*>(QString::fromStdString(name));
}

// Whether a person could choose the item: it and every menu above it shown and enabled, its
// top menu on the bar (a popup menu is reached by a right click, so it needs no place there).
bool RoofWindow::Reachable(const app::MenuItemSpec& item) const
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

bool RoofWindow::Do(const Step& step, const RoofCase& roof, std::string& said)
{
    const std::size_t messages = prompts.Messages().size();
    const std::string status = window->StatusBarText();
    const bool metric = State().Checked(document::Mark::mnuMetric);
    switch (step.act) {
    case Act::Roof:
        if (step.index == 1)
            return ClickToolbar(input::kRoofTypes[static_cast<std::size_t>(RoofIndexOf(step.target))].key) &&
                   Said(messages, status, said);
        ChooseRoof(step.target);
        break;
    case Act::Units:
        SwitchUnits(!metric);
        SwitchUnits(metric);
        ChooseRoof(roof.roof);
        break;
    case Act::UnitsKept:
        SwitchUnits(step.target == "Metric");
        ChooseRoof(roof.roof);
        break;
    case Act::Button:
        if (!ClickToolbar(step.target))
            return false;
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
    case Act::Open: {
        std::string bytes = "[Settings]\r\n";
        for (std::size_t from = 0; from < step.a.size();) {
            const std::size_t to = std::min(step.a.find(';', from), step.a.size());
            bytes += step.a.substr(from, to - from) + "\r\n";
            from = to + 1;
        }
        const std::string file = Scratch("saved.rft");
        sparvik_test::WriteBytes(file, bytes);
        OpenProject(file);
        break;
    }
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
        // A field the window worked out and locked takes no typing: clicked and typed as a person
        // may, it is no field typed, and the reference does not type it in that place.
        auto* text = qobject_cast<controls::MzrText*>(control);
        const bool workedOut = step.act == Act::Length && text && text->Locked();
        if (!control->isVisible() || !control->isEnabled() || !UseControl(step, *control))
            return false;
        if (workedOut) {
            said += " [worked out: the field takes no typing]";
            return false;
        }
    }
    }
    return Said(messages, status, said);
}

// The messages given since `messages` and the status line, where it changed from `status`.
bool RoofWindow::Said(std::size_t messages, const std::string& status, std::string& said)
{
    const std::vector<platform::PromptCall>& calls = prompts.Messages();
    for (std::size_t i = messages; i < calls.size(); ++i)
        said += " [message \"" + calls[i].title + ": " + calls[i].text + "\"]";
    const std::string now = window->StatusBarText();
    if (now != status && !now.empty())
        said += " [status \"" + now + "\"]";
    return true;
}

int RoofWindow::RoofIndexOf(const std::string& text)
{
    for (std::size_t i = 0; i < input::kRoofTypes.size(); ++i)
        if (text == input::kRoofTypes[i].text)
            return static_cast<int>(i);
    ADD_FAILURE() << "no roof type " << text;
    return 0;
}

// A toolbar button clicked with the mouse, where it is shown and enabled.
bool RoofWindow::ClickToolbar(const std::string& key)
{
    QToolButton* button = window->toolbar().Button(key);
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QApplication::processEvents();
    return true;
}

// The up or down arrow of the spin button beside the field (at its height on its page)
// clicked, as many times as the step says.
bool RoofWindow::Spin(const Step& step, QWidget& field)
{
    input::SpinButton* spin = nullptr;
    for (auto* s : field.parentWidget()->findChildren<input::SpinButton*>(Qt::FindDirectChildrenOnly))
        if (s->isVisible() && s->isEnabled() && s->geometry().top() == field.geometry().top() &&
            s->geometry().left() >= field.geometry().right())
            if (!spin || s->geometry().left() < spin->geometry().left())
                spin = s;
    if (!spin || step.index == 0)
        return false;
    QToolButton* arrow = step.index > 0 ? spin->UpArrow() : spin->DownArrow();
    for (int i = 0; i < std::abs(step.index); ++i) {
        QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
        QApplication::processEvents();
    }
    return true;
}

bool RoofWindow::UseControl(const Step& step, QWidget& control)
{
    switch (step.act) {
    case Act::Length: {
        auto* field = qobject_cast<controls::MzrText*>(&control);
        if (!field || !field->Enabled())
            return false;
        // The bay's fields are clicked into, as a person does (a click frees a dimension the
        // window worked out).
        QLineEdit* box = BoxOf(*field);
        if (step.target == "FtProjection" || step.target == "FtFace" || step.target == "FtBack" ||
            step.target == "FtBayAngle")
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        TypeInto(box, step.a, Qt::Key_Tab);
        return true;
    }
    case Act::Pair: {
        const std::vector<QLineEdit*> boxes = BoxesOf(control);
        if (boxes.size() < 2 || !boxes[0]->isEnabled() || boxes[0]->isReadOnly())
            return false;
        TypeInto(boxes[0], step.a, Qt::Key_Tab);
        TypeInto(boxes[1], step.b, Qt::Key_Return);
        return true;
    }
    case Act::Degrees:
    case Act::ListText: {
        auto* list = qobject_cast<input::ComboBox*>(&control);
        if (!list || !list->lineEdit() || list->Locked())
            return false;
        TypeInto(list->lineEdit(), step.a, Qt::Key_Return);
        return true;
    }
    case Act::ListChoice: {
        auto* list = qobject_cast<input::ComboBox*>(&control);
        if (!list || step.index >= list->count())
            return false;
        list->setFocus();
        list->setCurrentIndex(step.index);
        emit list->activated(step.index);
        QApplication::processEvents();
        return true;
    }
    case Act::Check: {
        auto* box = qobject_cast<input::CheckBox*>(&control);
        if (!box)
            return false;
        box->click();
        QApplication::processEvents();
        return true;
    }
    case Act::Spin: return Spin(step, control);
    default: return false; // the steps on the window, which Do carries out
    }
}

std::string RoofWindow::TypeAfresh(const RoofCase& roof)
{
    StartAfresh();
    if (roof.metric)
        SwitchUnits(true);
    std::string log;
    for (const Step& step : roof.steps) {
        std::string said;
        const bool done = Do(step, roof, said);
        log += "  " + Describe(step) + (done ? "" : "  (not there: skipped)") + said + "\n";
    }
    LeaveTheFields();
    return log;
}

std::string RoofWindow::NotAsTyped(const std::string& log)
{
    std::string out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find(" was not changed.\"]") != std::string::npos)
            out += line + "\n";
    return out;
}

void RoofWindow::LeaveTheFields()
{
    Panel().cboType().setFocus();
    QApplication::processEvents();
}

std::map<std::string, std::string> RoofWindow::PanelShown()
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
    for (QWidget* box :
         std::initializer_list<QWidget*>{&p.txtLedger(), &p.cboLedger(), &p.txtUpperFascia(), &p.FTUpperFascia()})
        if (box->isVisible())
            add("", *box, true);
    return out;
}

// The drawing of the tab shown, and the point table it left.
TabShown RoofWindow::TabNow(const std::string& caption)
{
    TabShown t{caption, Snapshot(State()), {}, false, {}};
    if (State().m_MetaFile)
        if (const std::vector<uint8_t>* bits = drawing::GetMetaFileBits(State().m_MetaFile->hmf()))
            t.recording = *bits;
    return t;
}

// A tab drawn by a click, over a point table of marks, so that what it leaves is its own.
TabShown RoofWindow::DrawTab(input::TabStrip& tabs, int tab)
{
    for (document::PointXY& p : State().m_Points)
        p = {-7777.0f, -7777.0f};
    ClickTab(tabs, tab);
    // The dutch hip's plan spaces its figures by what its previous drawing left: it is drawn
    // until it comes to rest.
    if (State().RoofType == RoofType::DutchHip && tab == 0) {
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

Shown RoofWindow::WhatIsShown(int pageTab)
{
    Shown s;
    exportErrors_.clear();
    input::TabStrip& tabs = *window->viewTabs();
    const int shown = tabs.CurrentTab();
    // The tab as it is shown, then every tab drawn by its click in one order whatever tab was
    // shown (a drawing's pens follow from the one before it): the Design tab first, drawn
    // again last.
    TabShown asShown = TabNow(tabs.TabCaption(shown).toStdString() + " (as shown)");
    asShown.asShown = true;
    if (State().RoofType != RoofType::DutchHip || shown != 0)
        s.tabs.push_back(std::move(asShown));
    if (tabs.TabCount() > 1) {
        ClickTab(tabs, 1);
        ClickTab(tabs, 0);
    }
    // One tab's page printed, while its click shows it: a print takes a fifth of a roof's time,
    // so each roof prints one tab, the next roof the next one. Every window prints it at the
    // same place in the order (the drawings after a print record their pens from it).
    pageTab %= tabs.TabCount();
    for (int tab = 1; tab < tabs.TabCount(); ++tab) {
        s.tabs.push_back(DrawTab(tabs, tab));
        if (tab == pageTab)
            PrintPage(s);
    }
    s.tabs.push_back(DrawTab(tabs, 0));
    if (pageTab == 0)
        PrintPage(s);
    // The rezudes as the Design tab leaves them (a member tab shown puts its member into the
    // first rezude; a window opened shows the Design tab); the panel beside the Design tab (a
    // layout covers it); the spacing, shown beside the layout only, as its list holds it.
    s.rezudes = InputsOf(*State().Rezude1, "Rezude1", State().RoofType);
    for (auto& [key, value] : InputsOf(*State().Rezude2, "Rezude2", State().RoofType))
        s.rezudes[key] = value;
    s.panel = PanelShown();
    if (State().RoofType == RoofType::Hip || State().RoofType == RoofType::BastardHip ||
        State().RoofType == RoofType::Octagon)
        s.panel["cboSpacing (beside the layout)"] = Panel().cboSpacing().currentText().toStdString();
    s.exportErrors = exportErrors_;
    return s;
}

// A tab that draws nothing for want of a bay value prints and exports nothing and says so
// before it asks for a file.
bool RoofWindow::ShowsNothing(int tab)
{
    return figures::ViewNeedsBayValues(State().RoofType, tab, State().m_BayDerivedField) &&
           figures::BayFieldsEmpty(window->panel());
}

// The page of the tab shown, printed into a PDF file, as its words sorted (a message in place
// of a page): two pages compare by the words they print, not by where on the page they stand.
void RoofWindow::PrintPage(Shown& s)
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

void RoofWindow::KeepFreshMarks()
{
    freshMarks_.clear();
    for (int m = 0; m <= static_cast<int>(document::Mark::mnuGambrelLevel); ++m)
        if (State().Checked(static_cast<document::Mark>(m)))
            freshMarks_.insert(static_cast<document::Mark>(m));
}

// The slope entry and the fascia cut before the roof type is chosen, the roof's own after. A
// group whose items exclude one another is set by choosing the item checked here; a roof's own
// menu (the gambrel's, the hip layout's) only on that roof, where a person can reach it. The
// dutch ledger's menu is never shown: its list is typed with the fields.
std::vector<Step> RoofWindow::MenuSteps(const std::string& roof)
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

std::string RoofWindow::SaveScratch(const std::string& name)
{
    const std::string file = Scratch(name);
    QFile::remove(QString::fromStdString(file));
    SaveProjectAs(file);
    return file;
}

void RoofWindow::OpenLeavingTheFields(const std::string& file, When when, std::vector<Difference>& found,
                                      const std::vector<std::string>& expected)
{
    const std::size_t from = prompts.Messages().size();
    OpenProject(file);
    std::vector<std::string> errors = ErrorsSince(from);
    for (const std::string& e : expected) {
        const auto at = std::find(errors.begin(), errors.end(), e);
        if (at == errors.end())
            found.push_back({when, "open", e, "(no such message)"});
        else
            errors.erase(at);
    }
    for (const std::string& e : errors)
        found.push_back({when, "open", {}, e});
    LeaveTheFields();
}

std::vector<std::string> RoofWindow::CutNoticeOfTheRoof()
{
    document::Document doc{State(), window->panel(), prompts};
    const std::vector<figures::CutFault> faults = figures::CutFaults(doc);
    if (faults.empty())
        return {};
    return {std::string(document::kLoadTitle) + ": " + figures::CutNotice(faults.front())};
}

std::vector<std::string> RoofWindow::CutFiguresOfTheRoof()
{
    document::Document doc{State(), window->panel(), prompts};
    std::vector<std::string> out;
    for (const figures::CutFault& f : figures::CutFaults(doc))
        out.push_back(f.reason.substr(0, f.reason.find(": ")));
    return out;
}

std::vector<std::string> RoofWindow::ErrorsSince(std::size_t from) const
{
    std::vector<std::string> out;
    const std::vector<platform::PromptCall>& calls = prompts.Messages();
    for (std::size_t i = from; i < calls.size(); ++i)
        if (calls[i].buttons == platform::MsgButtons::OkOnly)
            out.push_back(calls[i].title + ": " + calls[i].text);
    return out;
}

} // namespace e2e_test::round_trip
