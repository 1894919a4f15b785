#pragma once
// An Options dialog over a main window's state as start-up leaves it on an empty settings
// store (imperial), drawing into the view fixture's boxes, with the list files in a scratch user folder and program folder, input
// fields and prompts in memory, and combos that record every call made on them.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/flex_grid.h"
#include "dialogs/frm_options.h"
#include "document/document.h"
#include "document/document_state.h"
#include "document/memory_panel_fields.h"
#include "platform/prompts.h"
#include "tests/support/file_bytes.h"
#include "tests/support/view_fixture.h"

namespace options_test {

// A colour as the settings keep it: red in the low byte.
inline uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return r | (g << 8) | (b << 16);
}

using sparvik_test::ReadBytes;
using sparvik_test::WriteBytes;

// A combo of the main window: every call, in order, in one log shared by all of them
// ("LWSlope(0):Clear", "LWSlope(0):RemoveItem 0", "LWSlope(0):+4/12|4|12").
class LoggedCombo final : public engine::ListTarget {
public:
    LoggedCombo(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void Clear() override
    {
        log_.push_back(name_ + ":Clear");
        items.clear();
    }
    void RemoveItem(int index) override
    {
        log_.push_back(name_ + ":RemoveItem " + std::to_string(index));
        if (index >= 0 && static_cast<std::size_t>(index) < items.size())
            items.erase(items.begin() + index);
    }
    void AddItem(const std::string& item) override
    {
        log_.push_back(name_ + ":+" + item);
        items.push_back(item);
    }
    std::vector<std::string> items;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// The window behind the dialog is the view fixture's: Apply redraws the current view into it.
class OptionsFixture : public sparvik_test::ViewFixture {
protected:
    OptionsFixture()
    {
        // The colours and DXF options start-up reads from an empty settings store.
        document::DocumentState& s = state;
        s.SlopeDenominator = 12;
        s.scalefactor = 10;
        s.m_CtlBackColor = 0;
        s.m_CtlForeColor = 0xFFFF;
        s.m_CtlCalcColor = 0xFF;
        s.m_DXF_MetricTextsize = 2;
        s.loaded = true;
        std::filesystem::create_directories(UserFolder());
        std::filesystem::create_directories(ProgramFolder());
        const char* slopeNames[] = {"LWSlope(0)", "LWSlope(1)", "LWSlope(2)"};
        const char* lumberNames[] = {"LWRezude(0)", "LWRezude(1)", "LWRidge", "LWFascia(0)", "LWFascia(1)", "LWHipVal"};
        for (std::size_t i = 0; i < slopes.size(); ++i)
            slopes[i] = std::make_unique<LoggedCombo>(slopeNames[i], comboLog);
        for (std::size_t i = 0; i < lumber.size(); ++i)
            lumber[i] = std::make_unique<LoggedCombo>(lumberNames[i], comboLog);
    }

    std::string UserFolder() const { return dir.path().toStdString() + "/user"; }
    std::string ProgramFolder() const { return dir.path().toStdString() + "/program"; }
    std::string UserFile(const std::string& name) const { return UserFolder() + "/" + name; }
    std::string ProgramFile(const std::string& name) const { return ProgramFolder() + "/" + name; }

    dialogs::OptionsServices Services()
    {
        dialogs::OptionsServices services{doc, {UserFolder(), ProgramFolder()}};
        services.window = window;
        services.setDrawingBoxBackColor = [this](int32_t color) { drawingBoxColors.push_back(color); };
        for (std::size_t i = 0; i < slopes.size(); ++i)
            services.slopeCombos[i] = slopes[i].get();
        for (std::size_t i = 0; i < lumber.size(); ++i)
            services.lumberCombos[i] = lumber[i].get();
        services.defaultSlopeList = [this] { comboLog.push_back("DefaultSlopeList"); };
        services.defaultLumberList = [this] { comboLog.push_back("DefaultLumberList"); };
        return services;
    }

    // A dialog loaded now, with the list files as they are.
    dialogs::frmOptions& Open()
    {
        dialog = std::make_unique<dialogs::frmOptions>(Services());
        return *dialog;
    }

    dialogs::FlexGrid& List(int i) { return *dialog->grdList[static_cast<std::size_t>(i)]; }
    dialogs::FlexGrid& Colors(int i) { return *dialog->grdColors[static_cast<std::size_t>(i)]; }

    // The rows of a list grid, each as "display|left|right".
    std::vector<std::string> Rows(int i)
    {
        std::vector<std::string> rows;
        dialogs::FlexGrid& grid = List(i);
        for (int r = 1; r < grid.Rows(); ++r)
            rows.push_back(grid.TextMatrix(r, 0).toStdString() + "|" + grid.TextMatrix(r, 1).toStdString() +
                           "|" + grid.TextMatrix(r, 2).toStdString());
        return rows;
    }

    QTemporaryDir dir;
    QWidget* window = nullptr;
    std::vector<int32_t> drawingBoxColors;
    std::vector<std::string> comboLog;
    std::array<std::unique_ptr<LoggedCombo>, 3> slopes;
    std::array<std::unique_ptr<LoggedCombo>, 6> lumber;
    std::unique_ptr<dialogs::frmOptions> dialog;
};

} // namespace options_test
