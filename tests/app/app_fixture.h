#pragma once
// A main window under test: the settings store and the data folders in scratch folders
// (XDG_CONFIG_HOME, XDG_DATA_HOME), the prompts recorder, a recording URL opener, window
// parts that log each start-up call with the state of `loaded` at that moment, and input
// fields in memory (document::MemoryPanelFields) whose writes go into the same log.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/frm_document.h"
#include "app/program_dialogs.h"
#include "app/settings_keys.h"
#include "document/drawing_objects.h"
#include "document/memory_panel_fields.h"
#include "platform/picture_box.h"
#include "platform/help.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scoped_env.h"

namespace app_test {

using sparvik_test::ReadBytes;
using sparvik_test::ScopedEnv;
using sparvik_test::WriteBytes;

class RecordingOpener final : public platform::UrlOpener {
public:
    bool OpenUrl(const std::string& url) override
    {
        urls.push_back(url);
        return true;
    }
    std::vector<std::string> urls;
};

// Logs the calls start-up and shut-down make of the window's parts, each with "@" when
// `loaded` was already True, and the writes into the input fields (FtKneewall(0).Text=...).
// The drawing objects are made, wired to the window's drawing box and destroyed for real, so
// the window's redraws work as in the program.
class LoggingParts final : public app::DialogParts,
                           public app::PanelParts,
                           public app::CalculationParts,
                           public app::DrawingParts,
                           public app::FrameParts {
public:
    explicit LoggingParts(const document::DocumentState*& state) : state_(state)
    {
        panel.onWrite = [this](const std::string& write) { Log(write); };
    }

    void ShowSplash() override { Log("ShowSplash"); }
    void ShowDisclaimer() override { Log("ShowDisclaimer"); }
    void ShowTip() override { Log("ShowTip"); }
    void UnloadTip() override { Log("UnloadTip"); }
    void ShowAbout(QWidget* owner) override { Log(owner ? "ShowAbout owned" : "ShowAbout"); }
    void ShowIncrement(QWidget* owner, document::DocumentState&) override
    {
        Log(owner ? "ShowIncrement owned" : "ShowIncrement");
    }
    void ShowOptions(QWidget* owner, const dialogs::OptionsServices&, int tab) override
    {
        Log(std::string(owner ? "ShowOptions owned" : "ShowOptions") + (tab > 0 ? " " + std::to_string(tab) : ""));
    }
    void SetToolbarVisible(bool visible) override { Log(visible ? "SetToolbarVisible 1" : "SetToolbarVisible 0"); }
    void CreateObjects(document::DocumentState& s) override
    {
        Log("CreateObjects");
        document::CreateDrawingObjects(s);
    }
    void WireDrawingObjects(document::DocumentState& s) override
    {
        Log("WireDrawingObjects");
        if (s.Picture1)
            document::WireDrawingObjects(s, *s.Picture1);
    }
    void LoadRecentFiles(const std::array<QAction*, 4>& items) override
    {
        Log("LoadRecentFiles " + std::to_string(items[0] && items[3] ? 4 : 0));
    }
    void DestroyObjects(document::DocumentState& s) override
    {
        Log("DestroyObjects");
        document::DestroyDrawingObjects(s);
    }
    void Rezude1Calculated() override { Log("Rezude1Calculated"); }
    void Rezude2Calculated() override { Log("Rezude2Calculated"); }
    void ColorInputControls(int32_t back, int32_t fore) override
    {
        Log("ColorInputControls " + std::to_string(back) + " " + std::to_string(fore));
    }
    void PrepareInputTabs() override { Log("PrepareInputTabs"); }
    void SelectRoofType(int index) override { Log("SelectRoofType " + std::to_string(index)); }
    void SelectFirstSlopes(bool degreesMode) override
    {
        Log(degreesMode ? "SelectFirstSlopes degrees" : "SelectFirstSlopes rise");
    }
    void SelectLedger(int index) override { Log("SelectLedger " + std::to_string(index)); }
    void AlignRidgeFields() override { Log("AlignRidgeFields"); }
    void ShowOptionalFieldsUnchecked() override { Log("ShowOptionalFieldsUnchecked"); }
    void PlaceDegreeLists() override { Log("PlaceDegreeLists"); }
    void SetHelpContext() override { Log("SetHelpContext"); }
    QComboBox* RoofTypeList() override { return roofTypeList; }
    void RefreshPanels() override { Log("RefreshPanels"); }
    void PressStartButtons() override { Log("PressStartButtons"); }
    void SetDrawingBoxBackColor(int32_t color) override { Log("SetDrawingBoxBackColor " + std::to_string(color)); }
    void ShowLayoutBox() override { Log("ShowLayoutBox"); }
    void DrawFirstView(document::DocumentState&) override { Log("DrawFirstView"); }

    // Every part of the window, and the input fields, for a window under test.
    void Give(app::DocumentEnvironment& env)
    {
        env.dialogs = this;
        env.panelParts = this;
        env.calculation = this;
        env.drawing = this;
        env.frame = this;
        env.panel = &panel;
    }

    std::vector<std::string> calls;
    QComboBox* roofTypeList = nullptr;
    // The input fields, in memory.
    document::MemoryPanelFields panel{'.'};

private:
    void Log(const std::string& call) { calls.push_back((state_ && state_->loaded ? "@" : "") + call); }
    const document::DocumentState*& state_;
};

// The program's dialog parts, but with the splash left out: it would hold a test for seven
// seconds.
class QuietProgramDialogs final : public app::ProgramDialogs {
public:
    using app::ProgramDialogs::ProgramDialogs;
    void ShowSplash() override {}
};

// Sections and keys of an INI file of the settings store: section -> key -> value.
using IniMap = std::map<std::string, std::map<std::string, std::string>>;

inline IniMap ParseIni(const std::string& bytes)
{
    IniMap out;
    std::string section;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            out[section];
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos)
            out[section][line.substr(0, eq)] = line.substr(eq + 1);
    }
    return out;
}

class AppFixture : public ::testing::Test {
protected:
    AppFixture()
        : config_("XDG_CONFIG_HOME", (root_.path() + "/config").toStdString()),
          data_("XDG_DATA_HOME", (root_.path() + "/data").toStdString())
    {
        programFolder = (root_.path() + "/program").toStdString();
        std::filesystem::create_directories(programFolder + "/help/rezude");
        store = std::make_unique<platform::IniSettingsStore>();
    }

    // A window over the scratch folders; not loaded yet.
    frmDocument& MakeWindow()
    {
        app::DocumentEnvironment env;
        env.settings = store.get();
        env.prompts = &prompts;
        env.urlOpener = &opener;
        env.programFolder = programFolder;
        parts.Give(env);
        if (dialogParts)
            env.dialogs = dialogParts;
        if (roofCalculation)
            env.calculation = nullptr; // the window's own: roof/
        if (realPanel) {
            env.panelParts = nullptr; // the window's own: input/
            env.panel = nullptr;
        }
        if (windowParts) {
            env.drawing = nullptr; // the window's own drawing boxes and toolbar
            env.frame = nullptr;
        }
        env.showPopup = showPopup;
        if (otherInstance)
            env.anotherInstanceRunning = [] { return true; };
        env.printerInstalled = printerInstalled;
        window = std::make_unique<frmDocument>(std::move(env));
        statePtr = &window->state();
        return *window;
    }

    void Store(const char* section, const char* key, const std::string& value)
    {
        store->SaveSetting("Sparvik", section, key, value);
    }
    std::string SettingsFile() const { return store->FileFor("Sparvik"); }
    // The message boxes shown, as "title: text".
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> out;
        for (const platform::PromptCall& call : prompts.Messages())
            out.push_back(call.title + ": " + call.text);
        return out;
    }
    IniMap StoredSettings() const { return ParseIni(ReadBytes(SettingsFile())); }
    std::string UserFolder() const { return (root_.path() + "/data/sparvik").toStdString(); }

    QTemporaryDir root_;
    ScopedEnv config_;
    ScopedEnv data_;
    std::string programFolder;
    std::unique_ptr<platform::IniSettingsStore> store;
    platform::RecordingPrompts prompts;
    RecordingOpener opener;
    const document::DocumentState* statePtr = nullptr;
    LoggingParts parts{statePtr};
    bool otherInstance = false;
    // The window's own calculation part (roof/) instead of the logging one.
    bool roofCalculation = false;
    // The window's own input panel (input/) instead of the logging parts and the fields in
    // memory.
    bool realPanel = false;
    // The window's own drawing and toolbar parts instead of the logging ones.
    bool windowParts = false;
    // The window's dialogs instead of the logging parts' (which only log), when set.
    app::DialogParts* dialogParts = nullptr;
    // Given to the window as its way of showing a popup menu.
    std::function<void(QMenu&)> showPopup;
    // Whether a printer is installed; the system's answer when empty.
    std::function<bool()> printerInstalled;
    std::unique_ptr<frmDocument> window;
};

} // namespace app_test
