// The window's export commands: registered on their menu and popup items, the bay's tab-switch
// flag cleared after an export, the Options dialog's DXF page behind "DXF Settings...".
#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>

#include "tests/app/app_fixture.h"

namespace {

using Load = frmDocument::LoadResult;

class ExportWindow : public app_test::AppFixture {};

TEST_F(ExportWindow, CommandsOfTheItems)
{
    frmDocument& w = MakeWindow();
    ASSERT_EQ(w.Form_Load(), Load::Completed);
    // Export Metafile, Export DXF and DXF Settings, with both popups' twins.
    for (int id : {9, 10, 11, 48, 49, 98, 99})
        EXPECT_TRUE(w.HasCommand(id)) << id;
    EXPECT_EQ(w.MenuAction(10)->shortcut().toString().toStdString(), "Ctrl+D");

    // A bay roof: the export marks the tab switch as suppressed while it runs; the flag does
    // not outlive the command (it is cleared once the window has the focus back). Each item
    // writes the file it is given.
    QApplication::setActiveWindow(&w);
    w.state().RoofType = 5;
    const std::string folder = root_.path().toStdString();
    for (int id : {10, 49, 99}) {
        const std::string path = folder + "/bay" + std::to_string(id) + ".dxf";
        prompts.QueueFile(path);
        w.RunCommand(id);
        EXPECT_TRUE(std::filesystem::exists(path)) << id;
        EXPECT_NE(w.state().m_SuppressTabSwitch, 0) << id;
        QApplication::processEvents();
        EXPECT_EQ(w.state().m_SuppressTabSwitch, 0) << id;
    }
    EXPECT_TRUE(prompts.Messages().empty());

    parts.calls.clear();
    w.RunCommand(11);
    EXPECT_EQ(parts.calls, std::vector<std::string>{"@ShowOptions owned 4"}); // on "DXF Settings"
    w.close();
}

} // namespace
