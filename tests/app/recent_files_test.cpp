// The recent-file list on its own: the slots' shifts, the keys in the store, the menu texts,
// the path shortening, proper case on request, and which items show.
#include <QAction>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/recent_files.h"
#include "platform/settings_store.h"

namespace {

class RecentFiles : public ::testing::Test {
protected:
    RecentFiles()
    {
        for (auto& item : items)
            item = std::make_unique<QAction>();
        mru.MenuArray1(items[0].get());
        mru.MenuArray2(items[1].get());
        mru.MenuArray3(items[2].get());
        mru.MenuArray4(items[3].get());
        mru.AppName("Rezude");
        mru.Section("MRU");
    }

    // The stored paths, slots 1 to 4.
    std::vector<std::string> Paths() const
    {
        std::vector<std::string> out;
        for (int k = 1; k <= 4; ++k)
            out.push_back(mru.MRUSelected(k));
        return out;
    }
    std::vector<std::string> Captions() const
    {
        std::vector<std::string> out;
        for (const auto& item : items)
            out.push_back(item->text().toStdString());
        return out;
    }
    void Fill(const std::vector<std::string>& newestFirst)
    {
        for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it)
            mru.AddNewFile(*it);
    }

    platform::MemorySettingsStore store;
    std::array<std::unique_ptr<QAction>, 4> items;
    app::MRU mru{store};
};

TEST_F(RecentFiles, TheFileMovesToTheTopAndTheOthersBelowItsOldSlotStay)
{
    const std::string A = "/p/a.rft", B = "/p/b.rft", C = "/p/c.rft", D = "/p/d.rft", E = "/p/e.rft";
    struct Case {
        std::string added;
        std::vector<std::string> after;
    };
    for (const Case& c : {Case{A, {A, B, C, D}}, Case{B, {B, A, C, D}}, Case{C, {C, A, B, D}},
                          Case{D, {D, A, B, C}}, Case{E, {E, A, B, C}}}) {
        SCOPED_TRACE(c.added);
        store = platform::MemorySettingsStore();
        Fill({A, B, C, D});
        ASSERT_EQ(Paths(), (std::vector<std::string>{A, B, C, D}));
        mru.AddNewFile(c.added);
        EXPECT_EQ(Paths(), c.after);
        // Each slot's menu text goes with its path.
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(store.GetSetting("Rezude", "MRU", "MRU" + std::to_string(k)),
                      mru.ProperCaseTitle(c.after[static_cast<std::size_t>(k - 1)]));
    }
}

TEST_F(RecentFiles, AnEmptyListFillsFromTheTop)
{
    mru.LoadMRU();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"&1 ", "&2 ", "&3 ", "&4 "}));
    EXPECT_EQ(mru.AddNewFile("/home/joe/barn.rft"), "/home/joe/barn.rft");
    mru.AddNewFile("/home/joe/shed.rft");
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/home/joe/shed.rft", "/home/joe/barn.rft", "", ""}));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"&1 /home/joe/shed.rft", "&2 /home/joe/barn.rft", "&3 ", "&4 "}));
    EXPECT_EQ(store.GetSetting("Rezude", "MRU", "MRU1A"), "/home/joe/shed.rft");
    EXPECT_EQ(store.GetSetting("Rezude", "MRU", "MRU2"), "/home/joe/barn.rft");

    // The next start shows the stored texts.
    app::MRU again(store);
    std::array<std::unique_ptr<QAction>, 4> menu;
    for (auto& item : menu)
        item = std::make_unique<QAction>();
    again.MenuArray1(menu[0].get());
    again.MenuArray2(menu[1].get());
    again.MenuArray3(menu[2].get());
    again.MenuArray4(menu[3].get());
    again.AppName("Rezude");
    again.LoadMRU();
    EXPECT_EQ(menu[1]->text(), QStringLiteral("&2 /home/joe/barn.rft"));
    EXPECT_EQ(menu[2]->text(), QStringLiteral("&3 "));
}

TEST_F(RecentFiles, SlotsAreComparedByTheirFullPaths)
{
    // Two files whose names differ in case only, or only before the shortened part, stay two
    // entries, and each slot opens its own file.
    const std::string lower = "/home/joe/barn.rft";
    const std::string upper = "/home/joe/Barn.rft";
    Fill({lower, "/p/x.rft"});
    mru.AddNewFile(upper);
    EXPECT_EQ(Paths(), (std::vector<std::string>{upper, lower, "/p/x.rft", ""}));
    EXPECT_EQ(Captions()[0], "&1 " + upper);
    EXPECT_EQ(Captions()[1], "&2 " + lower);

    const std::string longA = "/srv/one/" + std::string(60, 'a') + "/roof.rft";
    const std::string longB = "/srv/two/" + std::string(60, 'a') + "/roof.rft";
    ASSERT_EQ(mru.LongDirFix(longA, 60), mru.LongDirFix(longB, 60));
    mru.AddNewFile(longA);
    mru.AddNewFile(longB);
    EXPECT_EQ(mru.MRUSelected(1), longB);
    EXPECT_EQ(mru.MRUSelected(2), longA);
    // Adding the first file again changes nothing.
    const auto before = Paths();
    mru.AddNewFile(longB);
    EXPECT_EQ(Paths(), before);
}

TEST_F(RecentFiles, PathsAreShortenedForTheMenuOnly)
{
    // 60 characters are shown whole; 61 are cut to the first three, "..." and the rest from
    // the first "/" at or after position 61 - 54 = 7.
    const std::string sixty = "/abcdefghij/" + std::string(44, 'x') + ".rft";
    ASSERT_EQ(sixty.size(), 60u);
    EXPECT_EQ(app::LongDirFix(sixty, 60), sixty);
    const std::string sixtyOne = "/abcdef/ghij/" + std::string(44, 'x') + ".rft";
    ASSERT_EQ(sixtyOne.size(), 61u);
    EXPECT_EQ(app::LongDirFix(sixtyOne, 60), "/ab.../ghij/" + std::string(44, 'x') + ".rft");
    // No "/" in the part searched: the first three characters and "...".
    EXPECT_EQ(app::LongDirFix("/" + std::string(70, 'y'), 60), "/yy...");
    mru.AddNewFile(sixtyOne);
    EXPECT_EQ(mru.MRUSelected(1), sixtyOne);
    EXPECT_EQ(store.GetSetting("Rezude", "MRU", "MRU1"), "/ab.../ghij/" + std::string(44, 'x') + ".rft");
}

// The search for the "/" starts at position length - (Max - 6), counted from 1: a "/" right
// there is kept, one a place before it is not.
TEST(LongDirFix, ASlashAtTheStartOfTheSearch)
{
    const std::string x(44, 'x');
    struct Case {
        std::string path;
        int max;
        std::string shown;
    };
    const Case cases[] = {
        // 11 characters over 10: the search starts at 11 - 4 = 7.
        {"/aaaaa/bb/c", 10, "/aa.../bb/c"}, // "/" at 7
        {"/aaaa/bbb/c", 10, "/aa.../c"},    // "/" at 6: the next one, at 10
        // 61 over 60: from 61 - 54 = 7.
        {"/abcde/ghijk/" + x + ".rft", 60, "/ab.../ghijk/" + x + ".rft"},
        {"/abcd/fghijk/" + x + ".rft", 60, "/ab.../" + x + ".rft"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.path.size(), static_cast<std::size_t>(c.max) + 1) << c.path;
        EXPECT_EQ(app::LongDirFix(c.path, c.max), c.shown) << c.path;
    }
}

TEST_F(RecentFiles, ProperCaseStartsEveryWordOfThePathWithACapital)
{
    mru.ProperCase(true);
    EXPECT_EQ(mru.ProperCaseTitle("/home/JOE/my barn 2.rft"), "/Home/Joe/My Barn 2.rft");
    EXPECT_EQ(mru.ProperCaseTitle("/3D/x\ty"), "/3d/X\tY");
    mru.ProperCase(false);
    EXPECT_EQ(mru.ProperCaseTitle("/home/JOE"), "/home/JOE");
}

TEST_F(RecentFiles, SmallThingsOfTheClass)
{
    EXPECT_EQ(mru.MRUSelected(0), "");
    EXPECT_EQ(mru.MRUSelected(5), "");
    mru.MenuLength(0);
    EXPECT_EQ(mru.MenuLength(), 60);
    mru.MenuLength(-3);
    EXPECT_EQ(mru.MenuLength(), 60);
    mru.MenuLength(20);
    EXPECT_EQ(mru.MenuLength(), 20);
    // An "&" in a path is shown, not taken as an access key.
    mru.AddNewFile("/p/r&d.rft");
    EXPECT_EQ(Captions()[0], "&1 /p/r&&d.rft");
    // Once let go of, the items are not written.
    mru.Destroy();
    mru.AddNewFile("/p/other.rft");
    EXPECT_EQ(Captions()[0], "&1 /p/r&&d.rft");
    EXPECT_EQ(mru.MRUSelected(1), "/p/other.rft");
}

// File names are case-sensitive here: the menu shows each path as it was added (shortened
// when long), also when the store holds a menu text an older program wrote in proper case.
TEST_F(RecentFiles, TheMenuShowsEachPathAsStored)
{
    const std::string shed = "/srv/roofs/shed.rft";
    const std::string barn = "/home/Joe/Barn Plans/barn.RFT";
    Fill({barn, shed});
    EXPECT_EQ(Captions()[0], "&1 " + barn);
    EXPECT_EQ(Captions()[1], "&2 " + shed);
    EXPECT_EQ(mru.MRUSelected(1), barn);
    EXPECT_EQ(mru.MRUSelected(2), shed);
    // Long: the first three characters, "...", and the rest from the first "/" at or after
    // position 70 - 54 = 16 (counted from 1), each letter as it was.
    const std::string longPath = "/srv/Roofs/" + std::string(50, 'A') + "/Shed.rft";
    ASSERT_EQ(longPath.size(), 70u);
    mru.AddNewFile(longPath);
    EXPECT_EQ(Captions()[0], "&1 /sr.../Shed.rft");
    EXPECT_EQ(mru.MRUSelected(1), longPath);

    store = platform::MemorySettingsStore();
    store.SaveSetting("Rezude", "MRU", "MRU1", "/Srv/Roofs/Shed.rft");
    store.SaveSetting("Rezude", "MRU", "MRU1A", shed);
    mru.LoadMRU();
    EXPECT_EQ(Captions()[0], "&1 " + shed);
}

// Only the slots that hold a file show in the menu, from the first start on.
TEST_F(RecentFiles, OnlyTheFilledSlotsShow)
{
    const auto shown = [this] {
        std::vector<bool> out;
        for (const auto& item : items)
            out.push_back(item->isVisible());
        return out;
    };
    mru.LoadMRU();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
    mru.AddNewFile("/p/a.rft");
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    Fill({"/p/d.rft", "/p/c.rft", "/p/b.rft"});
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
    // A store with a gap: a slot without a path stays hidden whatever menu text it holds.
    store = platform::MemorySettingsStore();
    store.SaveSetting("Rezude", "MRU", "MRU1A", "/p/a.rft");
    store.SaveSetting("Rezude", "MRU", "MRU2", "/p/stale.rft");
    store.SaveSetting("Rezude", "MRU", "MRU3A", "/p/c.rft");
    mru.LoadMRU();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, false}));
}

} // namespace
