// The recent-file items of the real window's File menu: a project saved under a path of capital
// and small letters is listed with that path exactly, only the filled slots show, and the item
// opens the project again, in this run and after a restart.
#include <QAction>

#include <filesystem>

#include "app_fixture.h"
#include "app/recent_files.h"
#include "platform/folders.h"

namespace {

using Load = frmDocument::LoadResult;

class RecentMenu : public app_test::AppFixture {
protected:
    RecentMenu()
    {
        realPanel = true;
        roofCalculation = true;
        windowParts = true;
    }
    ~RecentMenu() override
    {
        if (window && window->isVisible()) {
            prompts.Clear();
            prompts.QueueMessage(platform::MsgResult::No);
            window->close();
        }
    }
    frmDocument& Loaded()
    {
        frmDocument& w = MakeWindow();
        EXPECT_EQ(w.Form_Load(), Load::Completed);
        prompts.Clear();
        return w;
    }
    std::vector<std::string> ShownItems() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < 4; ++i) {
            QAction* item = window->MenuAction("mnuFileMRU", i);
            if (item && item->isVisible())
                out.push_back(item->text().toStdString());
        }
        return out;
    }
};

TEST_F(RecentMenu, APathIsListedAsStoredAndOpensAgain)
{
    const std::string path = (root_.path() + "/files/Roofs/shed plans/roofPlan-B.rft").toStdString();
    std::filesystem::create_directories(platform::FolderOf(path));
    frmDocument& w = Loaded();
    EXPECT_EQ(ShownItems(), std::vector<std::string>{});

    prompts.QueueFile(path);
    w.MenuAction("mnufileSaveAs")->trigger();
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::string item = "&1 " + app::LongDirFix(path, 60);
    EXPECT_EQ(ShownItems(), std::vector<std::string>{item});

    // New, then the item: the project at exactly that path opens.
    prompts.QueueInput("");
    w.MenuAction("mnuFileNew")->trigger();
    ASSERT_TRUE(w.state().m_FilePath.empty());
    prompts.Clear();
    w.MenuAction("mnuFileMRU", 0)->trigger();
    EXPECT_EQ(w.state().m_FilePath, path);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});

    // The next start lists it the same way.
    w.close();
    window.reset();
    frmDocument& again = Loaded();
    EXPECT_EQ(ShownItems(), std::vector<std::string>{item});
    again.MenuAction("mnuFileMRU", 0)->trigger();
    EXPECT_EQ(again.state().m_FilePath, path);
}

} // namespace
