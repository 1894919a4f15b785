// Project files in the window: loading, saving and the file commands.
#include <QApplication>

#include <filesystem>

#include "app_fixture.h"
#include "app/recent_files.h"
#include "input/input_panel.h"

namespace {

using app_test::AppFixture;
using app_test::ReadBytes;
using app_test::WriteBytes;
using Load = frmDocument::LoadResult;

class ProjectFiles : public AppFixture {
protected:
    ProjectFiles()
    {
        realPanel = true;
        roofCalculation = true;
        windowParts = true;
    }
    frmDocument& Loaded()
    {
        frmDocument& w = MakeWindow();
        EXPECT_EQ(w.Form_Load(), Load::Completed);
        return w;
    }
    std::string Path(const std::string& name) const { return (root_.path() + "/" + QString::fromStdString(name)).toStdString(); }
};

TEST_F(ProjectFiles, Explore)
{
    frmDocument& w = Loaded();
    const std::string a = Path("a.rft");
    ASSERT_TRUE(w.SaveRezude(a, true));
    std::printf("%s\n----\n", ReadBytes(a).c_str());
    for (const char* type : {"0","1","2","3","4","5","8","9","10","11","12","13"}) {
        std::string text = "[Settings]\r\nRezudeType=" + std::string(type) + "\r\n";
        WriteBytes(Path("b.rft"), text);
        EXPECT_TRUE(w.LoadRezude(Path("b.rft")));
        ASSERT_TRUE(w.SaveRezude(a, true));
        std::printf("%s\n----\n", ReadBytes(a).c_str());
    }
    for (auto& m : MessageTexts()) std::printf("MSG %s\n", m.c_str());
    prompts.QueueMessage(platform::MsgResult::No);
    w.close();
}

} // namespace
