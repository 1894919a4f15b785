// The list procedures over the real controls: a two-value combo ends with exactly the
// records added (the empty row its Clear leaves is removed), a combo box with the degrees.
#include <QComboBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/list_adapters.h"
#include "input/panel_controls.h"

namespace {

TEST(ListAdapters, FillTheRealControlsWithoutTheEmptyRow)
{
    QTemporaryDir dir;
    const engine::ListFolders folders{dir.path().toStdString() + "/user", dir.path().toStdString() + "/program"};

    std::array<std::unique_ptr<controls::LWCombo>, 6> combos;
    std::array<std::unique_ptr<app::LWComboList>, 6> lists;
    engine::LumberCombos targets{};
    for (std::size_t i = 0; i < combos.size(); ++i) {
        combos[i] = std::make_unique<controls::LWCombo>();
        combos[i]->AddItem(QStringLiteral("stale|1|2"));
        lists[i] = std::make_unique<app::LWComboList>(combos[i].get());
        targets[i] = lists[i].get();
    }
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::DefaultLumberList(12, folders, targets,
                                          [&](const common::AppError& e) { errors.push_back(e.MessageText()); }));
    EXPECT_TRUE(errors.empty());
    for (const auto& combo : combos)
        EXPECT_EQ(combo->ListCount(), 15);

    std::array<QComboBox, 3> boxes;
    std::array<std::unique_ptr<app::ComboBoxList>, 3> degreeLists;
    engine::DegreeCombos degreeTargets{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i].addItem(QStringLiteral("stale"));
        degreeLists[i] = std::make_unique<app::ComboBoxList>(&boxes[i]);
        degreeTargets[i] = degreeLists[i].get();
    }
    ASSERT_TRUE(engine::DefaultSlopeList(12, folders, engine::SlopeCombos{}, degreeTargets, {}));
    for (const auto& box : boxes) {
        ASSERT_EQ(box.count(), 80);
        EXPECT_EQ(box.itemText(0), "1");
        EXPECT_EQ(box.itemText(79), "80");
    }
}

TEST(ListAdapters, AControlThatIsGoneIsSkippedAndTheOthersAreFilled)
{
    QTemporaryDir dir;
    const engine::ListFolders folders{dir.path().toStdString() + "/user", dir.path().toStdString() + "/program"};

    // A two-value combo deleted with its window: the lumber fill goes on with the others.
    std::array<std::unique_ptr<controls::LWCombo>, 2> combos{std::make_unique<controls::LWCombo>(),
                                                             std::make_unique<controls::LWCombo>()};
    app::LWComboList gone(combos[0].get()), living(combos[1].get());
    combos[0].reset();
    std::vector<std::string> errors;
    const auto onError = [&](const common::AppError& e) { errors.push_back(e.MessageText()); };
    EXPECT_TRUE(engine::DefaultLumberList(12, folders, {&gone, &living, nullptr, nullptr, nullptr, nullptr}, onError));
    EXPECT_EQ(combos[1]->ListCount(), 15);

    // The same for a plain combo box of the degrees, with every call of the protocol.
    auto goneBox = std::make_unique<QComboBox>();
    QComboBox livingBox;
    livingBox.addItem(QStringLiteral("stale"));
    app::ComboBoxList goneList(goneBox.get()), livingList(&livingBox);
    goneBox.reset();
    goneList.RemoveItem(0);
    EXPECT_TRUE(engine::DefaultSlopeList(12, folders, engine::SlopeCombos{}, {&goneList, &livingList, nullptr}, onError));
    EXPECT_EQ(livingBox.count(), 80);
    EXPECT_EQ(livingBox.itemText(0), "1");
    EXPECT_TRUE(errors.empty());
}

// A fill whose entries are held back and put in at once leaves the box as the same fill entry
// by entry does, and raises the same changes of the chosen entry and text: a plain combo box
// (which chooses the first entry added to an empty list) and the panel's list that takes
// typed text (which chooses none), each filled over a stale entry chosen before.
TEST(ListAdapters, AHeldFillEndsAsTheSameFillEntryByEntry)
{
    QTemporaryDir dir;
    const engine::ListFolders folders{dir.path().toStdString() + "/user", dir.path().toStdString() + "/program"};
    struct Seen {
        std::vector<std::string> items;
        int index;
        std::string text;
        std::vector<std::string> changes;
        bool operator==(const Seen&) const = default;
    };
    const auto fill = [&](QComboBox& box, bool held) {
        box.addItem(QStringLiteral("stale"));
        box.setCurrentIndex(0);
        std::vector<std::string> changes;
        QObject::connect(&box, &QComboBox::currentIndexChanged,
                         [&](int i) { changes.push_back("index " + std::to_string(i)); });
        QObject::connect(&box, &QComboBox::currentTextChanged,
                         [&](const QString& t) { changes.push_back("text " + t.toStdString()); });
        app::ComboBoxList list(&box);
        list.Hold(held);
        EXPECT_TRUE(engine::DefaultSlopeList(12, folders, engine::SlopeCombos{}, {&list, nullptr, nullptr}, {}));
        list.Hold(false);
        Seen seen{{}, box.currentIndex(), box.currentText().toStdString(), changes};
        for (int i = 0; i < box.count(); ++i)
            seen.items.push_back(box.itemText(i).toStdString());
        QObject::disconnect(&box, nullptr, nullptr, nullptr);
        return seen;
    };
    QComboBox plainByEntry, plainHeld;
    const Seen plain = fill(plainByEntry, false);
    EXPECT_EQ(plain.items.size(), 80u); // the degrees 1 to 80
    // Emptied, then the first entry chosen.
    EXPECT_EQ(plain.changes, (std::vector<std::string>{"index -1", "text ", "index 0", "text 1"}));
    EXPECT_EQ(fill(plainHeld, true), plain);
    input::ComboBox panelByEntry(true), panelHeld(true);
    const Seen panel = fill(panelByEntry, false);
    EXPECT_EQ(panel.index, -1);
    EXPECT_EQ(fill(panelHeld, true), panel);
}

} // namespace
