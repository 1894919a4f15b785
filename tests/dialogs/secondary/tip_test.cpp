// The tip of the day: the file's lines, the order of the tips within a run and across
// openings, the file read once, the missing and unreadable file, and the start-up flag.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "dialogs/frm_tip.h"
#include "dialogs/tip_list.h"
#include "platform/settings_store.h"

namespace {

using dialogs::frmTip;
using Lines = std::vector<std::string>;

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

TEST(TipLines, EndAtCarriageReturnsNotAtLoneLineFeeds)
{
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"crlf", "A\r\nB\r\nC", {"A", "B", "C"}},
        {"crlf at the end", "A\r\nB\r\n", {"A", "B"}},
        {"lone cr", "A\rB", {"A", "B"}},
        {"lone lf belongs to the line", "A\nB\nC\n", {"A\nB\nC\n"}},
        {"empty line is a tip", "A\r\n\r\nC", {"A", "", "C"}},
        {"lf after cr lf starts the next line", "A\r\n\nB", {"A", "\nB"}},
        {"empty file", "", {}},
        {"one empty line", "\r\n", {""}},
        {"windows-1252", "Bevel 45\xba \x96 miter", {"Bevel 45\u00ba \u2013 miter"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogs::SplitTipLines(c.bytes), c.lines) << c.name;
}

class TipFixture : public ::testing::Test {
protected:
    std::string Path(const char* name = dialogs::kTipFileName) const
    {
        return (folder.path() + "/" + name).toStdString();
    }
    QTemporaryDir folder;
    platform::MemorySettingsStore settings;
};

using TipListTest = TipFixture;

TEST_F(TipListTest, NextTipCyclesInFileOrder)
{
    WriteBytes(Path(), "A\r\nB\r\nC\r\n");
    dialogs::TipList tips;
    ASSERT_TRUE(tips.LoadTips(Path()));
    std::string seen = *tips.CurrentTip();
    for (int i = 0; i < 4; ++i) {
        tips.ShowNextTip();
        seen += *tips.CurrentTip();
    }
    EXPECT_EQ(seen, "ABCAB");
}

// Each opening calls LoadTips again: the list keeps the file once, however often it opens.
TEST_F(TipListTest, LaterOpeningsReadNothingAgainAndGoOnWhereTheLastStopped)
{
    WriteBytes(Path(), "A\r\nB\r\nC");
    dialogs::TipList tips;
    ASSERT_TRUE(tips.LoadTips(Path()));  // A
    tips.ShowNextTip();                  // B
    for (int opening = 0; opening < 5; ++opening)
        ASSERT_TRUE(tips.LoadTips(Path()));
    EXPECT_EQ(tips.Tips(), (Lines{"A", "B", "C"}));
    EXPECT_EQ(tips.CurrentTipNumber(), 1); // B, then C A B C A: the sixth tip after B is A
    EXPECT_EQ(*tips.CurrentTip(), "A");
}

TEST_F(TipListTest, NoFileNoNameOrAFolderReadsNothing)
{
    dialogs::TipList tips;
    EXPECT_FALSE(tips.LoadTips(""));
    EXPECT_FALSE(tips.LoadTips(Path()));
    std::filesystem::create_directory(Path());
    EXPECT_FALSE(tips.LoadTips(Path()));
    EXPECT_EQ(tips.CurrentTipNumber(), 0);
    EXPECT_FALSE(tips.CurrentTip());
}

// A file that exists but cannot be read counts as missing rather than failing the caller.
TEST_F(TipListTest, UnreadableFileCountsAsMissing)
{
    // Reading a process's memory at offset 0 fails with an I/O error, whoever runs the test.
    std::filesystem::create_symlink("/proc/self/mem", Path());
    dialogs::TipList tips;
    EXPECT_FALSE(tips.LoadTips(Path()));
    EXPECT_TRUE(tips.Tips().empty());
}

TEST_F(TipListTest, EmptyFileShowsNoTip)
{
    WriteBytes(Path(), "");
    dialogs::TipList tips;
    EXPECT_TRUE(tips.LoadTips(Path()));
    EXPECT_FALSE(tips.CurrentTip());
    tips.ShowNextTip();
    EXPECT_FALSE(tips.CurrentTip());
}

class TipWindow : public TipFixture {
protected:
    TipWindow()
    {
        WriteBytes(Path(), "A\r\nB\r\nC");
    }
    std::unique_ptr<frmTip> Make()
    {
        return std::make_unique<frmTip>(settings, [this] { return tipFile; });
    }
    std::string Flag() const
    {
        return settings.GetSetting("Rezude", "Options", "Show Tips at Startup", "absent");
    }
    std::string tipFile = Path();
};

TEST_F(TipWindow, TextsAndLayout)
{
    auto tip = Make();
    EXPECT_EQ(tip->windowTitle(), "Tip of the Day");
    EXPECT_EQ(tip->Label1->text(), "Did you know...");
    EXPECT_EQ(tip->chkLoadTipsAtStartup->text(), "&Show Tips at Startup");
    EXPECT_EQ(tip->cmdNextTip->text(), "&Next Tip");
    EXPECT_EQ(tip->cmdOK->text(), "OK");
    EXPECT_TRUE(tip->cmdOK->isDefault());
    // 5415 x 3285 twips; the panel at (120, 120) 3735 x 2715; OK above Next Tip.
    EXPECT_EQ(tip->size(), QSize(361, 219));
    EXPECT_EQ(tip->Picture1->geometry(), QRect(8, 8, 249, 181));
    EXPECT_EQ(tip->cmdOK->geometry(), QRect(272, 8, 81, 25));
    EXPECT_EQ(tip->cmdNextTip->geometry(), QRect(272, 40, 81, 25));
    EXPECT_EQ(tip->lblTipText->geometry(), QRect(12, 56, 217, 109));
    EXPECT_GE(tip->chkLoadTipsAtStartup->width(), tip->chkLoadTipsAtStartup->sizeHint().width());
}

TEST_F(TipWindow, OpeningsWithinARunGoOnWhereTheLastStopped)
{
    auto tip = Make();
    tip->ShowTip();
    EXPECT_EQ(tip->lblTipText->text(), "A");
    tip->cmdNextTip->click();
    EXPECT_EQ(tip->lblTipText->text(), "B");
    tip->ShowTip(); // already open: shown again, not advanced
    EXPECT_EQ(tip->lblTipText->text(), "B");
    tip->cmdOK->click();
    EXPECT_FALSE(tip->isVisible());
    tip->ShowTip();
    EXPECT_EQ(tip->lblTipText->text(), "C");
    EXPECT_EQ(tip->tips().Tips().size(), 3u);
    tip->cmdNextTip->click();
    tip->cmdNextTip->click();
    EXPECT_EQ(tip->lblTipText->text(), "B");

    // A new run starts at the first line again.
    tip = Make();
    tip->ShowTip();
    EXPECT_EQ(tip->lblTipText->text(), "A");
}

TEST_F(TipWindow, MissingFileShowsTheMissingFileText)
{
    tipFile = Path("NONE.TXT");
    auto tip = Make();
    tip->ShowTip();
    EXPECT_EQ(tip->lblTipText->text().toStdString(),
              "That the TIPOFDAY.TXT file was not found? \n\nCreate a text file named TIPOFDAY.TXT "
              "using NotePad with 1 tip per line. Then place it in the same directory as the application. ");
    tip->cmdNextTip->click(); // nothing to go on to
    EXPECT_EQ(tip->lblTipText->text().left(9), "That the ");
}

TEST_F(TipWindow, UnreadableFileShowsTheMissingFileText)
{
    tipFile = Path("LINK.TXT");
    std::filesystem::create_symlink("/proc/self/mem", tipFile);
    auto tip = Make();
    tip->ShowTip();
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->lblTipText->text().left(9), "That the ");
}

TEST_F(TipWindow, CheckBoxFollowsTheFlagAndWritesAtOnceAndOnClosing)
{
    struct Case {
        const char* stored;  // nullptr: absent
        bool ticked;
    };
    // Read as a whole number: 1 ticks the box; a text that is no number reads as absent.
    const Case cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"1.4", true},
                          {"2", false},    {"yes", true}, {"", true}, {"99999", true}};
    for (const Case& c : cases) {
        platform::MemorySettingsStore store;
        if (c.stored)
            store.SaveSetting("Rezude", "Options", "Show Tips at Startup", c.stored);
        frmTip tip(store, [this] { return tipFile; });
        tip.ShowTip();
        EXPECT_EQ(tip.chkLoadTipsAtStartup->isChecked(), c.ticked) << (c.stored ? c.stored : "absent");
        tip.Unload();
    }

    auto tip = Make();
    settings.SaveSetting("Rezude", "Options", "Show Tips at Startup", "0");
    tip->ShowTip();
    EXPECT_FALSE(tip->chkLoadTipsAtStartup->isChecked());
    tip->chkLoadTipsAtStartup->click();
    EXPECT_EQ(Flag(), "1"); // at once, before OK
    tip->chkLoadTipsAtStartup->click();
    EXPECT_EQ(Flag(), "0");
    tip->chkLoadTipsAtStartup->setChecked(true);
    settings.SaveSetting("Rezude", "Options", "Show Tips at Startup", "x");
    tip->Unload(); // written once more as the window closes
    EXPECT_EQ(Flag(), "1");
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(TipWindow, EscapeAndEnterPressOkUnlessNextTipHasTheFocus)
{
    auto tip = Make();
    tip->ShowTip();
    QTest::keyClick(tip.get(), Qt::Key_Escape);
    EXPECT_FALSE(tip->isVisible());

    tip->ShowTip(); // B
    tip->cmdNextTip->setFocus();
    QTest::keyClick(tip->cmdNextTip, Qt::Key_Return);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->lblTipText->text(), "C");
    tip->cmdOK->setFocus();
    QTest::keyClick(tip->cmdOK, Qt::Key_Return);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(Flag(), "1");
}

} // namespace
