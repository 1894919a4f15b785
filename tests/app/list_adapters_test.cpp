// The list procedures over the real controls: a two-value combo ends with exactly the
// records added (the empty row its Clear leaves is removed), a combo box with the degrees.
#include <QComboBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/list_adapters.h"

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

} // namespace
