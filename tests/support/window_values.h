#pragma once
// What a window holds of a project, read to compare a window with itself before and after an
// action that must leave it as it was (an Open that is refused): every text of the panel's
// controls, shown or hidden (boxes, lists with their positions, check boxes, labels), every
// menu item's check mark and every option the state holds as one, and every input of both
// rezudes. Keyed by where each stands, so a difference names the control or the input.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>
#include <string>

#include "app/frm_document.h"
#include "app/menu_table.h"
#include "controls/lwcombo.h"
#include "document/document_state.h"
#include "engine/rezude.h"
#include "input/input_panel.h"

namespace sparvik_test {

using WindowValues = std::map<std::string, std::string>;

// Where a widget sits in the window: the names (or classes) up to `top`, each with its place
// among its parent's children.
inline std::string WidgetPath(const QObject* widget, const QObject* top)
{
    std::string path;
    for (const QObject* o = widget; o && o != top; o = o->parent()) {
        const std::string name =
            o->objectName().isEmpty() ? o->metaObject()->className() : o->objectName().toStdString();
        const int place = o->parent() ? static_cast<int>(o->parent()->children().indexOf(o)) : 0;
        path = "/" + name + "#" + std::to_string(place) + path;
    }
    return path;
}

// Every input of a rezude, whatever the roof type: what the program sets from the panel or a
// file and the calculation reads, each under its name with its value as a text (a number to
// nine significant digits). The tests that read a window's rezudes take them from here.
inline std::vector<std::pair<std::string, std::string>> RezudeInputs(const CRezude& r)
{
    const auto exact = [](double v) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.9g", v);
        return std::string(buffer);
    };
    using F = float (CRezude::*)() const;
    static const std::pair<const char*, F> kFloats[] = {
        {"Span", &CRezude::Span},
        {"Slope", &CRezude::Slope},
        {"degrees", &CRezude::degrees},
        {"Overhang", &CRezude::Overhang},
        {"Kneewall", &CRezude::Kneewall},
        {"spacing", &CRezude::spacing},
        {"Thickness", &CRezude::Thickness},
        {"Depth", &CRezude::Depth},
        {"HipValThickness", &CRezude::HipValThickness},
        {"HipValDepth", &CRezude::HipValDepth},
        {"RidgeThickness", &CRezude::RidgeThickness},
        {"RidgeDepth", &CRezude::RidgeDepth},
        {"FasciaThickness", &CRezude::FasciaThickness},
        {"FasciaHeight", &CRezude::FasciaHeight},
        {"Heel", &CRezude::Heel},
        {"Seat", &CRezude::Seat},
        {"HipEndSlope", &CRezude::HipEndSlope},
        {"HipEndDegrees", &CRezude::HipEndDegrees},
        {"HipValSpan", &CRezude::HipValSpan},
        {"HipValSlope", &CRezude::HipValSlope},
    };
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, get] : kFloats)
        out.emplace_back(key, exact((r.*get)()));
    out.emplace_back("Name", r.Name());
    out.emplace_back("RezudeType", std::to_string(r.RezudeType()));
    out.emplace_back("Units", std::to_string(r.Units()));
    out.emplace_back("HeelLocked", std::to_string(r.HeelLocked()));
    out.emplace_back("SeatLocked", std::to_string(r.SeatLocked()));
    out.emplace_back("OverhangsEqual", std::to_string(r.OverhangsEqual()));
    out.emplace_back("Purlins", std::to_string(r.Purlins()));
    out.emplace_back("m_Projection", exact(r.m_Projection));
    out.emplace_back("m_Face", exact(r.m_Face));
    out.emplace_back("m_Back", exact(r.m_Back));
    out.emplace_back("m_BayAngle", exact(r.m_BayAngle));
    return out;
}

namespace window_values_detail {

// The texts a control holds, "" for a widget that holds none.
inline std::string TextsOf(const QWidget& w)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(&w))
        return "text=" + box->text().toStdString();
    if (const auto* combo = qobject_cast<const controls::LWCombo*>(&w))
        return "index=" + std::to_string(combo->ListIndex()) + " " + combo->LeftText().toStdString() + "|" +
               combo->RightText().toStdString();
    if (const auto* combo = qobject_cast<const QComboBox*>(&w))
        return "current=" + std::to_string(combo->currentIndex()) + ":" + combo->currentText().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        return button->isCheckable() ? button->text().toStdString() + (button->isChecked() ? " checked" : " clear")
                                     : std::string();
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return "label=" + label->text().toStdString();
    return {};
}

} // namespace window_values_detail

// The window's panel texts, menu marks and rezude inputs. The panel is the input panel's
// controls with the bay bar and the toolbar's boxes; the menu marks are every item's, but the
// recent files', as its menu shows it when it opens, and every option the state holds as a
// mark.
inline WindowValues ReadWindowValues(frmDocument& w)
{
    using namespace window_values_detail;
    WindowValues out;
    input::InputPanel* panel = w.inputPanel();
    if (panel) {
        for (const QWidget* widget : w.findChildren<QWidget*>()) {
            const std::string path = WidgetPath(widget, &w);
            // The status bar says what the pointer is over.
            if (path.find("/StatusBar1") != std::string::npos)
                continue;
            if (const std::string texts = TextsOf(*widget); !texts.empty())
                out["panel " + path] = texts;
        }
    }
    for (const app::MenuItemSpec& item : app::kMenuTable) {
        if (item.id >= 16 && item.id <= 19) // the recent files: their store is shared
            continue;
        out["menu " + std::string(item.name) + (item.index >= 0 ? "(" + std::to_string(item.index) + ")" : "")] =
            w.Checked(item.id) ? "checked" : "clear";
    }
    const document::DocumentState& s = w.state();
    using document::Mark;
    static const std::pair<Mark, const char*> kMarks[] = {
        {Mark::mnuSettingsHeelLocked, "HeelLocked"},     {Mark::mnuSettingsSeatLocked, "SeatLocked"},
        {Mark::mnuSettingsPlumbCut, "PlumbCut"},         {Mark::mnuSettingsSquareCut, "SquareCut"},
        {Mark::mnuSettingsLevelCut, "LevelCut"},         {Mark::mnuSettingsRiseOverRun, "RiseOverRun"},
        {Mark::mnuSettingsDegrees, "Degrees"},           {Mark::mnuImperial, "Imperial"},
        {Mark::mnuMetric, "Metric"},                     {Mark::mnuViewToolbar, "Toolbar"},
        {Mark::mnuViewStatusBar, "StatusBar"},           {Mark::mnuDutchLedger0, "DutchLedger0"},
        {Mark::mnuDutchLedger1, "DutchLedger1"},         {Mark::mnuHipLayoutCenter, "HipLayoutCenter"},
        {Mark::mnuHipLayoutCorners, "HipLayoutCorners"}, {Mark::mnuHipLayoutCornersFlush, "HipLayoutCornersFlush"},
        {Mark::mnuHipLayoutJackMeasurement, "JackMeasurement"},
        {Mark::mnuHipLayoutOverhangsEqual, "OverhangsEqual"},
        {Mark::mnuGambrelRegular, "GambrelRegular"},     {Mark::mnuGambrelCustom, "GambrelCustom"},
        {Mark::mnuGambrelPurlins, "GambrelPurlins"},     {Mark::mnuGambrelWallSupport, "GambrelWallSupport"},
        {Mark::mnuGambrelWallSupportRaised, "GambrelWallSupportRaised"},
        {Mark::mnuGambrelPlumb, "GambrelPlumb"},         {Mark::mnuGambrelSquare, "GambrelSquare"},
        {Mark::mnuGambrelLevel, "GambrelLevel"},
    };
    for (const auto& [mark, name] : kMarks)
        out[std::string("option ") + name] = s.Checked(mark) ? "checked" : "clear";
    for (const auto& [name, r] : {std::pair{"Rezude1.", s.Rezude1.get()}, std::pair{"Rezude2.", s.Rezude2.get()}})
        if (r)
            for (const auto& [key, value] : RezudeInputs(*r))
                out[name + key] = value;
    return out;
}

// The entries whose values differ, or that one side alone has, with both values.
inline std::vector<std::string> WindowValueDifferences(const WindowValues& before, const WindowValues& after)
{
    std::vector<std::string> out;
    for (const auto& [key, value] : before) {
        const auto it = after.find(key);
        if (it == after.end())
            out.push_back(key + ": before \"" + value + "\", after missing");
        else if (it->second != value)
            out.push_back(key + ": before \"" + value + "\", after \"" + it->second + "\"");
    }
    for (const auto& [key, value] : after)
        if (!before.count(key))
            out.push_back(key + ": before missing, after \"" + value + "\"");
    return out;
}

} // namespace sparvik_test
