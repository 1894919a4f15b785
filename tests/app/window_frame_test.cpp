// The window's frame in use: the drawing boxes' popup menus by roof type and tab, the dual
// slope's left click, the hint lines, the toolbar (buttons, groups, the roof-type and cut keys,
// the file buttons), and the clearing of the print and export commands' tab-switch flag.
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <stdexcept>

#include "app/drawing_box_popups.h"
#include "app/tab_switch_suppression.h"
#include "app/toolbar.h"
#include "app_fixture.h"
#include "controls/lwcombo.h"
#include "engine/rezude.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "input/tab_strip.h"
#include "platform/picture_box.h"

namespace {

using app_test::AppFixture;
using document::Mark;
using Load = frmDocument::LoadResult;
using Items = std::vector<std::string>;

class WindowFrame : public AppFixture {
protected:
    WindowFrame()
    {
        realPanel = true;
        roofCalculation = true;
        windowParts = true;
        showPopup = [this](QMenu& menu) {
            shown.push_back(menu.objectName().toStdString());
            Items items;
            for (const QAction* action : menu.actions())
                if (action->isVisible())
                    items.push_back(action->objectName().toStdString());
            popupItems = items;
        };
    }
    frmDocument& Loaded()
    {
        frmDocument& w = MakeWindow();
        EXPECT_EQ(w.Form_Load(), Load::Completed);
        w.resize(800, 600);
        QApplication::processEvents();
        // Slopes the plans and sketches can be drawn with: 6/12 in the three slope combos and
        // both rezudes.
        input::InputPanel& p = *w.inputPanel();
        for (int i = 0; i < 3; ++i)
            p.LWSlope(i).SetListIndex(5);
        w.state().Rezude1->Slope(6);
        w.state().Rezude2->Slope(6);
        return w;
    }
    void Choose(const char* text)
    {
        input::InputPanel& p = *window->inputPanel();
        const int position = p.cboType().findText(QString::fromUtf8(text));
        p.cboType().setCurrentIndex(position);
        emit p.cboType().activated(position);
    }
    Items RightClick(int box)
    {
        popupItems.clear();
        if (box == 1)
            window->Picture1_MouseDown(2, 0, 100, -100);
        else
            window->Picture3_MouseDown(2, 0, 100, -100);
        return popupItems;
    }

    std::vector<std::string> shown;
    Items popupItems;
};

const Items kPrintAndExport{"mnuPopUp1PrintSetup", "mnuPopUp1Print", "mnuSeparator10", "mnuPopUp1DXFSettings",
                            "mnuPopUp1DXF"};

Items With(Items items, std::initializer_list<const char*> more)
{
    for (const char* item : more)
        items.push_back(item);
    return items;
}

const Items kCuts = With(kPrintAndExport, {"mnuSeparator11", "mnuPopUp1PlumbCut", "mnuPopUp1SquareCut"});

// ---- popups --------------------------------------------------------------------------------------

TEST(DrawingBoxPopups, GroupsByRoofTypeBoxAndTab)
{
    using app::DrawingBox;
    using app::GroupShow;
    using app::Popup;
    struct Case {
        DrawingBox box;
        int roofType, r1Kind, tab;
        app::PopupChoice want;
    };
    const GroupShow K = GroupShow::Keep, S = GroupShow::Show, H = GroupShow::Hide;
    // clang-format off
    const Case cases[] = {
        {DrawingBox::Picture1,  0,  0, 0, {Popup::PopUp1, S, H, H}},
        {DrawingBox::Picture3,  0,  0, 1, {Popup::PopUp1, S, H, H}},
        {DrawingBox::Picture1,  4,  0, 0, {Popup::PopUp1, S, H, H}},
        {DrawingBox::Picture3,  4,  0, 2, {Popup::PopUp1, S, H, H}},
        {DrawingBox::Picture1,  8,  0, 0, {Popup::PopUp1, S, S, H}},
        {DrawingBox::Picture3,  8, 10, 3, {Popup::PopUp1, S, S, H}},
        {DrawingBox::Picture1, 11,  0, 0, {Popup::PopUp1, H, H, H}},
        {DrawingBox::Picture3, 11,  0, 2, {Popup::PopUp1, H, H, H}},
        {DrawingBox::Picture1,  1,  1, 0, {Popup::PopUp1, S, H, K}},
        {DrawingBox::Picture3,  1,  1, 3, {Popup::PopUp1, S, H, K}},
        {DrawingBox::Picture3,  1, 16, 4, {Popup::PopUp1, S, H, S}},
        {DrawingBox::Picture3,  1, 16, 3, {Popup::PopUp1, S, H, K}},
        {DrawingBox::Picture1,  1, 16, 4, {Popup::PopUp1, S, H, K}},
        {DrawingBox::Picture3, 12, 16, 4, {Popup::PopUp1, S, H, S}},
        {DrawingBox::Picture1, 13, 19, 0, {Popup::PopUp2, K, K, K}},
        {DrawingBox::Picture3, 13, 19, 2, {Popup::PopUp2, K, K, K}},
        {DrawingBox::Picture3,  9, 18, 3, {Popup::PopUp1, S, H, H}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("roof " + std::to_string(c.roofType) + " tab " + std::to_string(c.tab) +
                     (c.box == DrawingBox::Picture1 ? " Picture1" : " Picture3"));
        const app::PopupChoice got = app::RightClickPopup(c.box, c.roofType, c.r1Kind, c.tab);
        EXPECT_EQ(got.menu, c.want.menu);
        EXPECT_EQ(got.cut, c.want.cut);
        EXPECT_EQ(got.ledger, c.want.ledger);
        EXPECT_EQ(got.jackLayout, c.want.jackLayout);
    }
}

TEST(DrawingBoxPopups, DualSlopeDividingLine)
{
    // Spans 10 and 30 across a box 4000 wide: the line at 1000.
    EXPECT_TRUE(app::LeftOfDualSlopeDivide(10, 30, 4000, 0));
    EXPECT_TRUE(app::LeftOfDualSlopeDivide(10, 30, 4000, 999.5));
    EXPECT_FALSE(app::LeftOfDualSlopeDivide(10, 30, 4000, 1000)); // on the line: the rear roof
    EXPECT_FALSE(app::LeftOfDualSlopeDivide(10, 30, 4000, 3999));
    // Both spans 0: the line in the middle.
    EXPECT_TRUE(app::LeftOfDualSlopeDivide(0, 0, 4000, 1999));
    EXPECT_FALSE(app::LeftOfDualSlopeDivide(0, 0, 4000, 2000));
}

TEST_F(WindowFrame, PopupContentsByRoofTypeAndTab)
{
    frmDocument& w = Loaded();
    input::TabStrip& tabs = *w.viewTabs();

    // A common gable on either box: print, DXF and the two cuts.
    EXPECT_EQ(RightClick(1), kCuts);
    EXPECT_EQ(shown.back(), "mnuPopUp1");
    tabs.SetCurrentTab(1);
    EXPECT_EQ(RightClick(3), kCuts);

    Choose("Dutch Hip");
    const Items dutch = With(kCuts, {"mnuSeparator12", "mnuPopUp1Ledger(0)", "mnuPopUp1Ledger(1)"});
    EXPECT_EQ(RightClick(1), dutch);
    tabs.SetCurrentTab(3);
    EXPECT_EQ(RightClick(3), dutch);

    Choose("Blind Valley");
    EXPECT_EQ(RightClick(1), kPrintAndExport);

    Choose("Dual Slope");
    EXPECT_EQ(RightClick(1), kCuts);

    // A hip: the jack measurement item the roof-type selection shows, and the jack-layout
    // choices once the view-tab switch has shown them (it runs before the selection's
    // calculation makes the first rezude a hip).
    Choose("Hip");
    EXPECT_EQ(RightClick(1), With(kCuts, {"mnuSeparator18", "mnuPopUp1JackMeasurement"}));
    const Items hip = With(kCuts, {"mnuSeparator15", "mnuPopUp1LayoutCenter", "mnuPopUp1LayoutCorner",
                                   "mnuPopUp1LayoutCornerFlush", "mnuSeparator18", "mnuPopUp1JackMeasurement"});
    tabs.SetCurrentTab(3);
    EXPECT_EQ(RightClick(3), hip);
    tabs.SetCurrentTab(0);
    EXPECT_EQ(RightClick(1), hip);

    // A hip end with a slope of its own: its layout tab shows the jack-layout choices, the
    // other tabs keep them as they are.
    // The user goes to the hip end's slope and chooses 9/12 on a roof of 6/12.
    w.inputPanel()->LWSlope(2).SetFocus();
    QApplication::processEvents();
    w.inputPanel()->LWSlope(2).SetListIndex(8);
    ASSERT_EQ(w.state().Rezude1->RezudeType(), 16);
    ASSERT_EQ(tabs.Caption(), "Design|Common|Hip End Common|Hip Rezude|Layout");
    tabs.SetCurrentTab(0);
    for (const app::PopupItem& item : app::kJackLayoutGroup)
        w.SetMenuVisible(item.name, item.index, false);
    const Items bastard = With(kCuts, {"mnuSeparator18", "mnuPopUp1JackMeasurement", "mnuSeparator19",
                                       "mnuPopUp1OverhangsEqual"});
    tabs.SetCurrentTab(3);
    EXPECT_EQ(RightClick(3), bastard);
    tabs.SetCurrentTab(4);
    EXPECT_EQ(RightClick(3), With(kCuts, {"mnuSeparator15", "mnuPopUp1LayoutCenter", "mnuPopUp1LayoutCorner",
                                          "mnuPopUp1LayoutCornerFlush", "mnuSeparator18",
                                          "mnuPopUp1JackMeasurement", "mnuSeparator19", "mnuPopUp1OverhangsEqual"}));

    // The gambrel's own popup, its items as they are: a regular gambrel offers no raised wall
    // support.
    Choose("Gambrel Roof");
    shown.clear();
    const Items gambrel{"mnuPopUp2PrintSetup", "mnuPopUp2Print", "mnuSeparator22", "mnuPopUp2DXFSettings",
                        "mnuPopUp2DXF", "mnuSeparator23", "mnuPopUp2PlumbCut", "mnuPopUp2SquareCut",
                        "mnuPopUp2LevelCut", "mnuSeparator24", "mnuPopup2GambrelRegular", "mnuPopup2GambrelCustom",
                        "mnuSeparator25", "mnuPopup2GambrelPurlins", "mnuPopup2GambrelWallSupport"};
    EXPECT_EQ(RightClick(1), gambrel);
    EXPECT_EQ(shown, Items{"mnuPopUp2"});
    w.SetMenuVisible("mnuSeparator25", -1, false);
    tabs.SetCurrentTab(1);
    Items without = gambrel;
    without.erase(std::find(without.begin(), without.end(), "mnuSeparator25"));
    EXPECT_EQ(RightClick(3), without);

    // Other buttons open nothing.
    shown.clear();
    w.Picture1_MouseDown(1, 0, 10, -10);
    w.Picture1_MouseDown(4, 0, 10, -10);
    w.Picture3_MouseDown(1, 0, 10, -10);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

TEST_F(WindowFrame, RightButtonOverTheBoxOpensItsPopup)
{
    frmDocument& w = Loaded();
    platform::PictureBox& box = w.picture1();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 30), box.mapToGlobal(QPointF(40, 30)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    EXPECT_EQ(shown, Items{"mnuPopUp1"});
    w.close();
}

// A field left by a click on a view tab commits its entry before the switch draws the tab: the
// redraw of that commit goes to the tab being left, and the new tab shows its own view.
TEST_F(WindowFrame, AFieldLeftByATabClickCommitsBeforeTheSwitch)
{
    frmDocument& w = Loaded();
    Choose("Hip");
    QApplication::setActiveWindow(&w);
    input::InputPanel& p = *w.inputPanel();
    p.LWSlope(0).SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(p.LWSlope(0).isAncestorOf(QApplication::focusWidget()));

    // The layout tab: the hip plan of the commit went to the Design box, and no rezude
    // diagram (the redraw of a tab other than Design) was drawn over the layout.
    w.state().m_AngleText1.clear();
    QTabBar* bar = w.viewTabs()->Bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
    QApplication::processEvents();
    EXPECT_EQ(w.state().m_CurrentTab, 3);
    EXPECT_EQ(w.state().m_AngleText1, "");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// ---- the dual slope's left click ---------------------------------------------------------------------

TEST_F(WindowFrame, DualSlopeLeftClickChoosesTheRoofHalf)
{
    frmDocument& w = Loaded();
    Choose("Dual Slope");
    document::DocumentState& s = w.state();
    s.Rezude1->Span(10);
    s.Rezude2->Span(30);
    input::TabStrip& inputTabs = w.inputPanel()->InputTabs();
    platform::PictureBox& box = w.picture1();
    // The box's scale starts at 0 on its left edge, one twip a unit.
    const double line = box.ScaleWidth() / 4.0;

    // A real click left of the line: its pixel position becomes twips in the box's scale.
    const int leftPixel = static_cast<int>(line / 15) - 2;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(leftPixel, 20), box.mapToGlobal(QPointF(leftPixel, 20)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    inputTabs.SetCurrentTab(1);
    QApplication::sendEvent(&box, &press);
    EXPECT_EQ(inputTabs.CurrentTab(), 0);

    w.Picture1_MouseDown(1, 0, static_cast<float>(line), 0); // on the line: the rear roof
    EXPECT_EQ(inputTabs.CurrentTab(), 1);
    w.Picture1_MouseDown(1, 0, static_cast<float>(line - 1), 0);
    EXPECT_EQ(inputTabs.CurrentTab(), 0);
    w.Picture1_MouseDown(1, 0, static_cast<float>(box.ScaleWidth() - 1), 0);
    EXPECT_EQ(inputTabs.CurrentTab(), 1);
    // The heel and seat marks follow the input set chosen.
    w.inputPanel()->chkHeel(0).SetValue(1);
    w.Picture1_MouseDown(1, 0, 0, 0);
    EXPECT_TRUE(s.Checked(Mark::mnuSettingsHeelLocked));

    // Both spans 0: the middle decides, and nothing fails.
    s.Rezude1->Span(0);
    s.Rezude2->Span(0);
    w.Picture1_MouseDown(1, 0, static_cast<float>(box.ScaleWidth() / 2 + 1), 0);
    EXPECT_EQ(inputTabs.CurrentTab(), 1);
    // On other roof types and on the layout box a left click does nothing.
    Choose("Common Gable");
    w.Picture1_MouseDown(1, 0, 0, 0);
    w.Picture3_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(inputTabs.CurrentTab(), 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// ---- hints ------------------------------------------------------------------------------------------

TEST_F(WindowFrame, HintLines)
{
    frmDocument& w = Loaded();
    auto move = [](QWidget& widget) {
        QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    };
    const QString hint = QStringLiteral("Right click on the drawing to display popup menu.");
    move(w.picture1());
    EXPECT_EQ(w.StatusText(), hint);
    move(*w.viewTabs());
    EXPECT_EQ(w.StatusText(), QString());
    move(w.picture3());
    EXPECT_EQ(w.StatusText(), hint);
    move(w.inputPanel()->InputTabs());
    EXPECT_EQ(w.StatusText(), QString());
    move(w.picture1());
    move(w.toolbar());
    EXPECT_EQ(w.StatusText(), QString());
    move(w.picture1());
    move(*w.toolbar().Button("Hip"));
    EXPECT_EQ(w.StatusText(), QString());
    w.close();
}

// ---- toolbar ----------------------------------------------------------------------------------------

TEST_F(WindowFrame, ToolbarButtonsKeysAndTips)
{
    frmDocument& w = Loaded();
    app::ToolBar& bar = w.toolbar();
    const std::pair<const char*, const char*> buttons[] = {
        {"New", "New"},
        {"Open", "Open"},
        {"Save", "Save"},
        {"Print", "Print"},
        {"Gable", "Common Gable Rezude"},
        {"Shed", "Common Shed Rezude"},
        {"Dual", "Dual Slope Roof"},
        {"Hip", "Hip Roof/Bastard Hip Roof"},
        {"Valley", "Valley Rezude"},
        {"Unequal Span Valley", "Unequal Span Valley"},
        {"Bay", "Bay Roof"},
        {"Dutch Hip", "Dutch Hip"},
        {"Blind Valley", "Blind Valley"},
        {"Octagon", "Octagon Roof"},
        {"Gambrel", "Gambrel Roof"},
        {"Plumb", "Plumb Cut Fascia"},
        {"Square", "Square Cut Fascia"},
        {"Level", "Level Cut Fascia"},
    };
    int left = -1;
    for (const auto& [key, tip] : buttons) {
        SCOPED_TRACE(key);
        QToolButton* button = bar.Button(key);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip().toStdString(), tip);
        EXPECT_FALSE(button->icon().isNull());
        // Drawn at the size asked for; greyed by the style for a disabled button.
        const QImage normal = button->icon().pixmap(QSize(16, 16)).toImage();
        const QImage disabled = button->icon().pixmap(QSize(16, 16), QIcon::Disabled).toImage();
        EXPECT_EQ(normal.size(), QSize(16, 16));
        EXPECT_EQ(disabled.size(), QSize(16, 16));
        EXPECT_NE(normal, disabled);
        if (std::string_view(key) != "Level") {
            EXPECT_GT(button->x(), left); // in this order
            left = button->x();
        }
    }
    EXPECT_EQ(bar.Button("Nope"), nullptr);

    // Start-up pressed "Gable" and "Plumb"; "Level" stands only for the gambrel.
    EXPECT_TRUE(bar.Pressed("Gable"));
    EXPECT_TRUE(bar.Pressed("Plumb"));
    EXPECT_TRUE(bar.Button("Level")->isHidden());
    w.close();
}

TEST_F(WindowFrame, RoofTypeKeysChooseTheRoofFromTheFirstTabs)
{
    frmDocument& w = Loaded();
    app::ToolBar& bar = w.toolbar();
    input::InputPanel& p = *w.inputPanel();
    const std::pair<const char*, int> keys[] = {
        {"Gable", 0}, {"Shed", 3}, {"Dual", 4}, {"Hip", 1}, {"Valley", 2}, {"Unequal Span Valley", 10},
        {"Bay", 5}, {"Dutch Hip", 8}, {"Blind Valley", 11}, {"Octagon", 9}, {"Gambrel", 13},
    };
    int position = 0; // the keys in the list's order
    for (const auto& [key, roofType] : keys) {
        SCOPED_TRACE(key);
        bar.Button(key)->click();
        EXPECT_EQ(w.state().RoofType, roofType);
        EXPECT_EQ(p.cboType().ListIndex(), position++);
        for (const auto& [other, code] : keys)
            EXPECT_EQ(bar.Pressed(other), std::string_view(other) == key) << other;
        EXPECT_EQ(bar.Button("Level")->isHidden(), roofType != 13);
        EXPECT_EQ(w.MenuAction("mnuHipLayout")->isVisible(), roofType == 1);
    }

    // From the rear roof's inputs and a rezude tab, both strips go back to their first tabs.
    bar.Button("Dual")->click();
    p.InputTabs().SetCurrentTab(1);
    w.viewTabs()->SetCurrentTab(2);
    bar.Button("Gable")->click();
    EXPECT_EQ(p.InputTabs().CurrentTab(), 0);
    EXPECT_EQ(w.viewTabs()->CurrentTab(), 0);
    EXPECT_EQ(w.state().RoofType, 0);
    EXPECT_EQ(w.state().m_CurrentTab, 0);
    EXPECT_TRUE(w.picture1().HasPicture());

    // A key that matches no button does nothing.
    w.tbToolBar_ButtonClick("gable");
    w.tbToolBar_ButtonClick("Nope");
    EXPECT_EQ(w.state().RoofType, 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

TEST_F(WindowFrame, CutKeysMarkTheCutAndSetTheFasciaCombos)
{
    frmDocument& w = Loaded();
    app::ToolBar& bar = w.toolbar();
    input::InputPanel& p = *w.inputPanel();
    document::DocumentState& s = w.state();
    controls::LWCombo& fascia = p.LWFascia(0);
    controls::LWCombo& fascia2 = p.LWFascia(1);
    ASSERT_EQ(fascia.RightText(), "5 1/2\"");
    fascia2.SetRightText(QStringLiteral("3 1/2\""));
    ASSERT_EQ(p.LWRezude(0).RightText(), "7 1/4\"");
    p.LWRezude(1).SetRightText(QStringLiteral("9 1/4\""));

    // Square: marked everywhere, the fascia combos disabled and showing the fascia heights,
    // as under the menus' square cut: what they show is what the exports write and the file
    // keeps, not the rezude depths.
    bar.Button("Square")->click();
    EXPECT_TRUE(bar.Pressed("Square"));
    EXPECT_FALSE(bar.Pressed("Plumb"));
    for (const char* item : {"mnuSettingsSquareCut", "mnuGambrelSquare", "mnuPopUp1SquareCut", "mnuPopUp2SquareCut"})
        EXPECT_TRUE(w.Checked(w.MenuAction(item)->data().toInt())) << item;
    for (const char* item : {"mnuSettingsPlumbCut", "mnuGambrelPlumb", "mnuPopUp1PlumbCut", "mnuPopUp2LevelCut"})
        EXPECT_FALSE(w.Checked(w.MenuAction(item)->data().toInt())) << item;
    EXPECT_FALSE(fascia.Enabled());
    EXPECT_FALSE(fascia2.Enabled());
    EXPECT_EQ(fascia.RightText(), "5 1/2\"");
    EXPECT_EQ(fascia2.RightText(), "3 1/2\"");
    EXPECT_EQ(s.m_SavedFasciaHeight, "5 1/2\"");
    EXPECT_EQ(s.m_SavedFasciaHeight2, "3 1/2\"");
    EXPECT_EQ(s.Rezude1->FasciaHeight(), 5.5f); // no rezude value written

    // Plumb: enabled again with the heights given up.
    bar.Button("Plumb")->click();
    EXPECT_TRUE(fascia.Enabled());
    EXPECT_EQ(fascia.RightText(), "5 1/2\"");
    EXPECT_EQ(fascia2.RightText(), "3 1/2\"");
    EXPECT_TRUE(s.Checked(Mark::mnuGambrelPlumb));

    // Level (the gambrel's): no plumb or square mark left anywhere, the first popup's too; the
    // combos keep and save what they show.
    bar.Button("Gambrel")->click();
    const QString before = fascia.RightText();
    bar.Button("Level")->click();
    EXPECT_TRUE(bar.Pressed("Level"));
    for (const char* item : {"mnuSettingsPlumbCut", "mnuSettingsSquareCut", "mnuPopUp1PlumbCut", "mnuPopUp1SquareCut",
                             "mnuGambrelPlumb", "mnuPopUp2SquareCut"})
        EXPECT_FALSE(w.Checked(w.MenuAction(item)->data().toInt())) << item;
    EXPECT_TRUE(w.Checked(w.MenuAction("mnuSettingsLevelCut")->data().toInt()));
    EXPECT_TRUE(w.Checked(w.MenuAction("mnuPopUp2LevelCut")->data().toInt()));
    EXPECT_FALSE(fascia.Enabled());
    EXPECT_EQ(fascia.RightText(), before);
    EXPECT_EQ(s.m_SavedFasciaHeight, before.toStdString());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

// The fascia heights a square or level cut keeps are never the rezude depths, and a plumb cut
// gives a height back once: a height entered since is kept.
TEST_F(WindowFrame, FasciaHeightsSurviveEveryOrderOfCuts)
{
    frmDocument& w = Loaded();
    app::ToolBar& bar = w.toolbar();
    controls::LWCombo& fascia = w.inputPanel()->LWFascia(0);
    ASSERT_EQ(fascia.RightText(), "5 1/2\"");

    // Plumb with nothing given up keeps what the combo shows.
    bar.Button("Plumb")->click();
    EXPECT_EQ(fascia.RightText(), "5 1/2\"");

    // Square keeps the fascia height in the greyed combo; Level keeps it too.
    bar.Button("Gambrel")->click();
    bar.Button("Square")->click();
    EXPECT_EQ(fascia.RightText(), "5 1/2\"");
    bar.Button("Level")->click();
    EXPECT_EQ(w.state().m_SavedFasciaHeight, "5 1/2\"");
    bar.Button("Plumb")->click();
    EXPECT_EQ(fascia.RightText(), "5 1/2\"");

    // A height entered after the plumb cut stays when plumb is chosen again.
    fascia.SetRightText(QStringLiteral("9 1/4\""));
    bar.Button("Plumb")->click();
    EXPECT_EQ(fascia.RightText(), "9 1/4\"");
    EXPECT_TRUE(fascia.Enabled());
    w.close();
}

TEST_F(WindowFrame, CutKeysRedrawByTheirTable)
{
    frmDocument& w = Loaded();
    app::ToolBar& bar = w.toolbar();
    // A common gable's Design tab: through the switch.
    w.picture1().Cls();
    bar.Button("Square")->click();
    EXPECT_TRUE(w.picture1().HasPicture());
    // Its rezude tab: cleared, then through the switch.
    w.viewTabs()->SetCurrentTab(1);
    w.picture3().Cls();
    bar.Button("Plumb")->click();
    EXPECT_TRUE(w.picture3().HasPicture());
    // The blind valley: nothing.
    bar.Button("Blind Valley")->click();
    w.picture1().Cls();
    bar.Button("Square")->click();
    EXPECT_FALSE(w.picture1().HasPicture());
    EXPECT_TRUE(w.Checked(w.MenuAction("mnuSettingsSquareCut")->data().toInt()));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    w.close();
}

TEST_F(WindowFrame, FileButtonsRunTheFileCommands)
{
    frmDocument& w = Loaded();
    app::ToolBar& bar = w.toolbar();
    // Each button is offered while its menu item has a command (all of them have one from the
    // start) and runs the item's command, whichever is set.
    const struct {
        const char* key;
        const char* item;
    } files[] = {{"New", "mnuFileNew"}, {"Open", "mnuFileOpen"}, {"Save", "mnuFileSave"}, {"Print", "mnuFilePrint"}};
    std::vector<std::string> ran;
    for (const auto& [key, item] : files) {
        SCOPED_TRACE(key);
        const int id = w.MenuAction(item)->data().toInt();
        EXPECT_TRUE(bar.Button(key)->isEnabled());
        w.SetCommand(id, nullptr);
        EXPECT_FALSE(bar.Button(key)->isEnabled());
        w.SetCommand(id, [&ran, item = std::string(item)] { ran.push_back(item); });
        EXPECT_TRUE(bar.Button(key)->isEnabled());
        bar.Button(key)->click();
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFilePrint"}));
    w.close();
}

// ---- the print and export commands' tab-switch flag --------------------------------------------

TEST_F(WindowFrame, TabSwitchFlagIsClearedAfterEveryPrintOrExport)
{
    frmDocument& w = Loaded();
    document::DocumentState& s = w.state();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(w.isActiveWindow());

    // A bay print: set while it runs, still set when the focus comes back, cleared after.
    {
        app::TabSwitchSuppression suppression(w, s);
        suppression.Set();
        EXPECT_NE(s.m_SuppressTabSwitch, 0);
    }
    EXPECT_NE(s.m_SuppressTabSwitch, 0);
    QApplication::processEvents();
    EXPECT_EQ(s.m_SuppressTabSwitch, 0);

    // An export that fails on its way.
    try {
        app::TabSwitchSuppression suppression(w, s);
        suppression.Set();
        throw std::runtime_error("no printer");
    } catch (const std::runtime_error&) {
    }
    QApplication::processEvents();
    EXPECT_EQ(s.m_SuppressTabSwitch, 0);

    // While another window is active the flag waits for the focus to come back.
    QApplication::setActiveWindow(nullptr);
    {
        app::TabSwitchSuppression suppression(w, s);
        suppression.Set();
    }
    QApplication::processEvents();
    EXPECT_NE(s.m_SuppressTabSwitch, 0);
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    EXPECT_EQ(s.m_SuppressTabSwitch, 0);

    // A later command's flag is not cleared by an earlier one's.
    QApplication::setActiveWindow(nullptr);
    { app::TabSwitchSuppression first(w, s); }
    QApplication::processEvents();
    app::TabSwitchSuppression second(w, s);
    second.Set();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    EXPECT_NE(s.m_SuppressTabSwitch, 0);
    w.close();
}

} // namespace
