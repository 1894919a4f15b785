// The panel's own widgets (tab strip, spin button, list and check box), the one way code
// sets a value and runs its click, the twips positions, and the fields as the routines
// outside the window see them.
#include <QSignalSpy>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "common/error.h"
#include "panel_fixture.h"
#include "tests/support/angle_texts.h"

namespace {

using input_test::PanelFixture;

int ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const common::AppError& e) {
        return e.number();
    }
    return 0;
}

// The strip raises Switch before it changes, with its index, the old and the new tab; a
// handler can cancel; tab i shows page i, later tabs the last page.
TEST(TabStrip, SwitchesPagesAndRaisesSwitchFirst)
{
    input::TabStrip strip(0);
    QWidget first, second;
    strip.AddPage(&first);
    strip.AddPage(&second);
    strip.SetCaption("Design|Common|Hip Rezude|Layout");
    ASSERT_EQ(strip.TabCount(), 4);
    EXPECT_EQ(strip.TabCaption(2), "Hip Rezude");
    EXPECT_EQ(strip.Caption(), "Design|Common|Hip Rezude|Layout");

    struct Seen {
        int index, oldTab, newTab, shownWhenRaised;
    };
    std::vector<Seen> seen;
    bool cancel = false;
    QObject::connect(&strip, &input::TabStrip::Switch, [&](int16_t& i, int16_t& o, int16_t& n, int16_t& c) {
        seen.push_back({i, o, n, strip.CurrentTab()});
        c = cancel ? 1 : 0;
    });
    strip.SetCurrentTab(3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].index, 0);
    EXPECT_EQ(seen[0].oldTab, 0);
    EXPECT_EQ(seen[0].newTab, 3);
    EXPECT_EQ(seen[0].shownWhenRaised, 0);
    EXPECT_EQ(strip.CurrentTab(), 3);
    EXPECT_EQ(strip.Bar()->currentIndex(), 3);
    EXPECT_TRUE(second.isVisibleTo(&strip));
    EXPECT_FALSE(first.isVisibleTo(&strip));

    // Cancelled, by code or by the user's click on the row: the old tab stays.
    cancel = true;
    strip.SetCurrentTab(1);
    EXPECT_EQ(strip.CurrentTab(), 3);
    strip.Bar()->setCurrentIndex(0);
    EXPECT_EQ(strip.CurrentTab(), 3);
    EXPECT_EQ(strip.Bar()->currentIndex(), 3);
    EXPECT_EQ(seen.size(), 3u);

    // The user's choice in the row.
    cancel = false;
    strip.Bar()->setCurrentIndex(0);
    EXPECT_EQ(strip.CurrentTab(), 0);
    EXPECT_TRUE(first.isVisibleTo(&strip));

    // No tab there: error 380.
    EXPECT_EQ(ErrorOf([&] { strip.SetCurrentTab(4); }), 380);
}

// In one-page mode only the first tab is offered; a strip on a later tab goes back to the
// first, raising Switch, which cannot keep the hidden page.
TEST(TabStrip, OnePageModeOffersTheFirstTabOnly)
{
    input::TabStrip strip(1);
    QWidget front, rear;
    strip.AddPage(&front);
    strip.AddPage(&rear);
    strip.SetCaption("Front Roof|Rear Roof");
    strip.SetCurrentTab(1);
    int switches = 0;
    QObject::connect(&strip, &input::TabStrip::Switch, [&](int16_t&, int16_t&, int16_t&, int16_t& cancel) {
        ++switches;
        cancel = 1;
    });
    strip.SetSinglePage(true);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(strip.CurrentTab(), 0);
    EXPECT_TRUE(front.isVisibleTo(&strip));
    EXPECT_FALSE(strip.TabOffered(1));
    EXPECT_FALSE(strip.Bar()->isTabVisible(1));
    EXPECT_EQ(ErrorOf([&] { strip.SetCurrentTab(1); }), 380);

    strip.SetSinglePage(false);
    EXPECT_TRUE(strip.Bar()->isTabVisible(1));
    EXPECT_TRUE(strip.TabOffered(1));
}

// One event per click of an arrow, and the mouse moving over it.
TEST(SpinButton, RaisesUpDownAndMouseMove)
{
    input::SpinButton spin;
    spin.resize(spin.sizeHint());
    spin.show();
    QSignalSpy up(&spin, &input::SpinButton::SpinUp);
    QSignalSpy down(&spin, &input::SpinButton::SpinDown);
    QSignalSpy moves(&spin, &input::SpinButton::MouseMove);
    QTest::mouseClick(spin.UpArrow(), Qt::LeftButton);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 0);
    QTest::mouseClick(spin.DownArrow(), Qt::LeftButton);
    QTest::mouseClick(spin.DownArrow(), Qt::LeftButton);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 2);
    QTest::mouseMove(spin.DownArrow(), QPoint(3, 3));
    QTest::mouseMove(spin.UpArrow(), QPoint(4, 4));
    EXPECT_GE(moves.count(), 1);
}

// A list the panel fills chooses nothing by itself; code that sets a position or a value
// runs the click once, only when it changes; the user's choice runs it every time.
TEST(SetAndRun, ClickRunsNestedOnAChange)
{
    input::ComboBox list(false);
    list.addItem(QStringLiteral("a"));
    list.addItem(QStringLiteral("b"));
    EXPECT_EQ(list.ListIndex(), -1);
    QSignalSpy clicks(&list, &input::ComboBox::Click);
    input::SetAndRun(list, 1);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(clicks.count(), 1);
    input::SetAndRun(list, 1);
    EXPECT_EQ(clicks.count(), 1);
    emit list.activated(1);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(ErrorOf([&] { input::SetAndRun(list, 2); }), 380);

    input::CheckBox box;
    QSignalSpy boxClicks(&box, &input::CheckBox::Click);
    input::SetAndRun(box, 1);
    EXPECT_EQ(box.Value(), 1);
    input::SetAndRun(box, 1);
    EXPECT_EQ(boxClicks.count(), 1);
    input::SetAndRun(box, 0);
    EXPECT_EQ(boxClicks.count(), 2);
    box.SetValue(1); // the plain setter raises nothing
    EXPECT_EQ(boxClicks.count(), 2);
}

using PanelControls = PanelFixture;

// A control's Top reads back in twips as set; it stands at the nearest pixel.
TEST_F(PanelControls, TopsReadBackInTwips)
{
    Choose("Hip");
    EXPECT_EQ(input::Top(panel->Label(20)), 890);
    EXPECT_EQ(panel->Label(20).y(), 59);
    EXPECT_EQ(input::Top(panel->FtLastCommon()), 4220);
    EXPECT_EQ(panel->FtLastCommon().y(), 281);
    EXPECT_EQ(input::Left(panel->FtSpan(0)), 1290);
    EXPECT_EQ(panel->FtSpan(0).x(), 86);
    EXPECT_EQ(input::Left(panel->LWRidge()), 1050);
    EXPECT_EQ(input::Left(panel->Spin(0)), 3210);
}

// Each label is as tall as its one line of caption needs in the panel's font (its own size
// hint), whichever page it stands on; the widths are the design's: 1245 twips for a length
// row's caption, 1005 for a lumber row's (83 and 67 pixels, at 15 twips to a pixel).
TEST_F(PanelControls, LabelsTakeTheirCaptionsHeight)
{
    for (int i = 0; i < 24; ++i) {
        QLabel& label = panel->Label(i);
        SCOPED_TRACE(label.objectName().toStdString());
        EXPECT_EQ(label.height(), label.sizeHint().height());
        EXPECT_GT(label.height(), 0);
    }
    EXPECT_EQ(panel->Label(11).width(), 83);  // Run
    EXPECT_EQ(panel->Label(2).width(), 83);   // Run, rear page
    EXPECT_EQ(panel->Label(15).width(), 67);  // Fascia
    EXPECT_EQ(panel->Label(19).width(), 67);  // Common, rear page
}

// The controls' arrays: an index outside raises error 9.
TEST_F(PanelControls, IndexesOutsideAnArrayRaiseError9)
{
    EXPECT_EQ(ErrorOf([&] { panel->FtSpan(3); }), 9);
    EXPECT_EQ(ErrorOf([&] { panel->Label(24); }), 9);
    EXPECT_EQ(ErrorOf([&] { panel->Spin(-1); }), 9);
    EXPECT_EQ(ErrorOf([&] { panel->Fields().FtSpan(3); }), 9);
    EXPECT_EQ(ErrorOf([&] { panel->Fields().chkHeel(2); }), 9);
    EXPECT_EQ(ErrorOf([&] { panel->Fields().VSTab(2); }), 9);
}

// The fields as the routines see them are the panel's controls; their list positions and
// check values run the controls' clicks.
TEST_F(PanelControls, FieldsAreTheControls)
{
    document::PanelFields& f = panel->Fields();
    f.FtSpan(2).SetValue(96);
    EXPECT_EQ(panel->FtSpan(2).Text(), "8'-0\"");
    f.FtBayAngle().SetValue(67.5);
    EXPECT_EQ(f.FtBayAngle().Text(), "67.5");

    QSignalSpy slopeClicks(&panel->LWSlope(2), &controls::LWCombo::Click);
    f.LWSlope(2).SetListIndex(3);
    EXPECT_EQ(slopeClicks.count(), 1);
    EXPECT_EQ(f.LWSlope(2).LeftValue(), 4);
    EXPECT_EQ(f.LWSlope(2).LeftText(), "4");

    QSignalSpy heelClicks(&panel->chkHeel(1), &input::CheckBox::Click);
    f.chkHeel(1).SetValue(1);
    f.chkHeel(1).SetValue(1);
    EXPECT_EQ(heelClicks.count(), 1);
    EXPECT_EQ(panel->chkHeel(1).Value(), 1);

    QSignalSpy degreeClicks(&panel->cboDegrees(0), &input::ComboBox::Click);
    f.cboDegrees(0).SetListIndex(44);
    EXPECT_EQ(f.cboDegrees(0).Text(), "45");
    EXPECT_EQ(degreeClicks.count(), 1);

    EXPECT_EQ(&f.VSTab(1), static_cast<document::TabStrip*>(&panel->InputTabs()));
    EXPECT_EQ(&f.VSTab(0), static_cast<document::TabStrip*>(&viewTabs));
    panel->SetViewTabs(nullptr);
    EXPECT_EQ(ErrorOf([&] { f.VSTab(0); }), 91);
}

// The start-up steps: the first roof type built while the window loads, the first slopes of
// the entry mode chosen last, the optional fields greyed, the degree lists placed.
TEST_F(PanelControls, StartUpSteps)
{
    EXPECT_EQ(panel->cboType().Text(), "Common Gable");
    EXPECT_EQ(panel->LWSlope(0).ListIndex(), 0);
    EXPECT_EQ(panel->LWSlope(1).ListIndex(), 0);
    // The degree list's first position was chosen before the slope's; the slope's commit
    // then wrote its angle (atan(1/12) = 4.76364169072618 degrees, as "4.7636417"), a text of
    // its own, so no entry is chosen.
    EXPECT_EQ(panel->cboDegrees(1).Text(), sparvik_test::kAngleOf1Over12);
    EXPECT_EQ(panel->cboDegrees(1).ListIndex(), -1);
    EXPECT_FALSE(panel->InputTabs().TabOffered(1));

    // The lists of the active entry mode are chosen last.
    std::vector<std::string> order;
    for (int i : {0, 1}) {
        QObject::connect(&panel->LWSlope(i), &controls::LWCombo::Click, [&order, i] { order.push_back("LWSlope" + std::to_string(i)); });
        QObject::connect(&panel->cboDegrees(i), &input::ComboBox::Click, [&order, i] { order.push_back("cboDegrees" + std::to_string(i)); });
        input::SetAndRun(panel->LWSlope(i), -1);
        input::SetAndRun(panel->cboDegrees(i), -1);
    }
    order.clear();
    panel->SelectFirstSlopes(true);
    EXPECT_EQ(order, (std::vector<std::string>{"LWSlope0", "LWSlope1", "cboDegrees0", "cboDegrees1"}));

    panel->ShowOptionalFieldsUnchecked();
    for (int i : {0, 1}) {
        EXPECT_EQ(panel->FtKneewall(i).ForeColor(), 0x80000011u);
        EXPECT_FALSE(panel->FtKneewall(i).Enabled());
        EXPECT_FALSE(panel->Label(i).isEnabled());
    }
    EXPECT_EQ(panel->FtLastCommon().ForeColor(), 0x80000011u);
    EXPECT_FALSE(panel->Label(23).isEnabled());

    input::SetLeft(panel->FtRidge(0), 400);
    panel->AlignRidgeFields();
    EXPECT_EQ(input::Left(panel->FtRidge(0)), 1290);
    panel->PlaceDegreeLists();
    EXPECT_EQ(input::Left(panel->cboDegrees(2)), 1290);

    // Degrees mode shows the degree lists in place of the rise/run combos, where either
    // of a pair is shown.
    Choose("Hip");
    panel->ShowSlopeEntry(true);
    EXPECT_TRUE(Shown(panel->cboDegrees(0)));
    EXPECT_FALSE(Shown(panel->LWSlope(0)));
    EXPECT_TRUE(Shown(panel->cboDegrees(2)));
    Choose("Valley");
    panel->ShowSlopeEntry(false);
    EXPECT_TRUE(Shown(panel->LWSlope(0)));
    EXPECT_FALSE(Shown(panel->LWSlope(2)));
    EXPECT_FALSE(Shown(panel->cboDegrees(2)));
}

} // namespace

namespace {

// A message box taking the focus from a list is no move inside the window: neither its
// coming nor its going raises LostFocus or GotFocus; the next control of the window does.
TEST(ComboBoxFocus, AnotherWindowTakingTheFocusRaisesNothing)
{
    auto owner = std::make_unique<QWidget>();
    QWidget* window = owner.get();
    window->setGeometry(100, 100, 300, 200);
    auto* combo = new input::ComboBox(true, window); // typed text: the focus is in its line edit
    combo->setGeometry(10, 10, 150, 24);
    auto* next = new QLineEdit(window);
    next->setGeometry(10, 60, 150, 24);
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QStringList events;
    QObject::connect(combo, &input::ComboBox::GotFocus, [&] { events << "GotFocus"; });
    QObject::connect(combo, &input::ComboBox::LostFocus, [&] { events << "LostFocus"; });

    next->setFocus();
    events.clear();
    combo->setFocus();
    ASSERT_EQ(events, QStringList{"GotFocus"});
    events.clear();

    QWidget box;
    box.setWindowModality(Qt::ApplicationModal);
    auto* field = new QLineEdit(&box);
    box.show();
    QApplication::setActiveWindow(&box);
    field->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
    box.hide();
    QApplication::setActiveWindow(window);
    combo->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(events.isEmpty()) << events.join(u',').toStdString();

    next->setFocus();
    EXPECT_EQ(events, QStringList{"LostFocus"});
}

} // namespace

namespace {

// A long angle set by code shows its start, not only its last digits.
TEST(ComboBoxText, TextSetByCodeShowsItsStart)
{
    input::ComboBox degrees(true);
    degrees.resize(60, 24);
    degrees.SetText("22.4895549421309");
    EXPECT_EQ(degrees.Text(), "22.4895549421309");
    EXPECT_EQ(degrees.lineEdit()->cursorPosition(), 0);
}

} // namespace

namespace {

// A key reaches a list three ways: at the list itself (a keyboard's keys go to the focus
// widget, which is the list: its line edit's focus proxy), through the window as a platform
// keyboard delivers it, or straight at the line edit. Each raises KeyPress once, the line edit
// types what KeyPress let through, and Tab moves on without raising it.
TEST(ComboBoxKeys, EachKeyIsRaisedOnceWhereverItArrives)
{
    enum class At { List, Window, LineEdit };
    struct Case {
        const char* name;
        bool editable;
        At at;
    };
    const Case cases[] = {
        {"typed text, keys at the list", true, At::List},
        {"typed text, keys through the window", true, At::Window},
        {"typed text, keys at the line edit", true, At::LineEdit},
        {"no typed text, keys at the list", false, At::List},
        {"no typed text, keys through the window", false, At::Window},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto owner = std::make_unique<QWidget>();
        QWidget* window = owner.get();
        window->setGeometry(100, 100, 300, 200);
        auto* combo = new input::ComboBox(c.editable, window);
        combo->setGeometry(10, 10, 150, 24);
        combo->addItems({"30", "45"});
        auto* next = new QLineEdit(window);
        next->setGeometry(10, 60, 150, 24);
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        combo->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(combo->hasFocus());
        if (c.editable)
            combo->lineEdit()->selectAll();

        std::vector<int> raised;
        QObject::connect(combo, &input::ComboBox::KeyPress, [&](int& keyAscii) {
            raised.push_back(keyAscii);
            if (keyAscii == 'x')
                keyAscii = 0;
        });
        const auto send = [&](auto key) {
            switch (c.at) {
            case At::List: QTest::keyClick(combo, key); break;
            case At::Window: QTest::keyClick(window->windowHandle(), key); break;
            case At::LineEdit: QTest::keyClick(combo->lineEdit(), key); break;
            }
        };
        for (const char key : std::string("3x7.5"))
            send(key);
        send(Qt::Key_Return);
        EXPECT_EQ(raised, (std::vector<int>{'3', 'x', '7', '.', '5', 13}));
        if (c.editable) {
            EXPECT_EQ(combo->Text().toStdString(), "37.5");
        }

        raised.clear();
        send(Qt::Key_Tab);
        EXPECT_EQ(raised, std::vector<int>{});
        EXPECT_TRUE(next->hasFocus());
    }
}

} // namespace
