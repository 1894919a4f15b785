// The window itself: layout, captions, menus, the readout's edge, the docked tape, the
// companions on minimise and restore, help, and the channel that brings it forward.

#include "quillo_window_fixture.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>

#include <unistd.h>

#include "calculator/quillo_program.h"
#include "platform/instance_channel.h"

namespace quillo_test {
namespace {

TEST_F(QuilloWindow, CaptionAndLayoutInPixelsFromTwips)
{
    Start();
    EXPECT_EQ(window->windowTitle(), "Mezur Calculator");
    // The client area, 3525 x 2925 twips.
    EXPECT_EQ(window->Surface->size(), QSize(235, 195));
    // The expected place of a control in pixels of the surface, after the conversion from twips.
    struct Place {
        QWidget* control;
        QRect pixels;
    };
    // Twips / 15, rounded: columns 130 670 1210 1850 2390 2930 -> 9 45 81 123 159 195;
    // rows 720 1260 1800 2340 -> 48 84 120 156; keys 480 -> 32; "=" 1020 high -> 68.
    const Place places[] = {
        {window->Number[7], {9, 48, 32, 32}},     {window->Number[8], {45, 48, 32, 32}},
        {window->Number[9], {81, 48, 32, 32}},    {window->Plus, {123, 48, 32, 32}},
        {window->Minus, {159, 48, 32, 32}},       {window->Cancel, {195, 48, 32, 32}},
        {window->Number[4], {9, 84, 32, 32}},     {window->Multiply, {123, 84, 32, 32}},
        {window->Divide, {159, 84, 32, 32}},      {window->CancelEntry, {195, 84, 32, 32}},
        {window->Number[1], {9, 120, 32, 32}},    {window->Foot, {123, 120, 32, 32}},
        {window->Square, {159, 120, 32, 32}},     {window->Equal, {195, 120, 32, 68}},
        {window->Number[0], {9, 156, 32, 32}},    {window->Decimal, {45, 156, 32, 32}},
        {window->Spacebar, {81, 156, 32, 32}},    {window->Inch, {123, 156, 32, 32}},
        {window->SquareRoot, {159, 156, 32, 32}}, {window->Backspace, {123, 120, 32, 32}},
        {window->Pi, {123, 156, 32, 32}},
        // Readout 185 255 3180 345; action label 120 210 375 375; prompt 180 0 3315 225.
        {window->Readout, {12, 17, 212, 23}},     {window->ActionLabel, {8, 14, 25, 25}},
        {window->Label1, {12, 0, 221, 15}}};
    for (const Place& p : places)
        EXPECT_EQ(p.control->geometry(), p.pixels) << p.control->metaObject()->className();
    // Ft and In lie in front of Bks and Pi and take the mouse.
    EXPECT_EQ(window->Surface->childAt(130, 130), window->Foot);
    // The point lies in the rectangle 123..154 by 156..187 that In and Pi share, so the answer
    // depends on the stacking order alone.
    EXPECT_EQ(window->Surface->childAt(130, 166), window->Inch);
    // The readout's font at 100%.
    EXPECT_DOUBLE_EQ(window->Readout->font().pointSizeF(), 13.5);
    EXPECT_FALSE(window->Readout->font().bold());
    // Tested as a single flag, because the alignment value can carry a vertical flag as well.
    EXPECT_TRUE(window->Readout->alignment() & Qt::AlignRight);
    // The designed geometry kept for the zoom commands, in twips.
    ASSERT_EQ(window->ControlLefts.size(), window->ControlList().size());
    // The geometry lists run parallel to ControlList(), so index i names the same control in each.
    // Equal serves as the sample: its left is 2930, while its 195 pixels times 15 would give 2925,
    // so the stored value has to be the designed one and not one worked back from pixels.
    for (size_t i = 0; i < window->ControlList().size(); ++i) {
        if (window->ControlList()[i] == window->Equal) {
            EXPECT_EQ(window->ControlLefts[i], 2930);
            EXPECT_EQ(window->ControlTops[i], 1800);
            EXPECT_EQ(window->ControlHeights[i], 1020);
        }
    }
}

// The captions are compared as UTF-8 through toStdString, so the literals with ² and √ must be
// UTF-8 in this source too. Bks and Pi are expected to have an empty tip.
TEST_F(QuilloWindow, KeyFacesAndTips)
{
    Start();
    struct Face {
        QPushButton* key;
        const char* caption;
        const char* tip;
    };
    const Face faces[] = {
        {window->Plus, "+", "Add"},           {window->Minus, "--", "Subtract"},
        {window->Cancel, "C", "Clear"},       {window->Multiply, "x", "Multiply"},
        {window->Divide, "/", "Divide"},      {window->CancelEntry, "CE", "Cancel Entry"},
        {window->Foot, "Ft", "Foot"},         {window->Square, "x²", "Square"},
        {window->Equal, "=", "Equals"},       {window->Decimal, ".", "Decimal Point"},
        {window->Spacebar, "", "Space"},      {window->Inch, "In", "Inch"},
        {window->SquareRoot, "√", "Square Root"}, {window->Backspace, "Bks", ""},
        {window->Pi, "Pi", ""},               {window->Number[0], "0", "0"},
        {window->Number[7], "7", "7"}};
    for (const Face& f : faces) {
        EXPECT_EQ(f.key->text().toStdString(), f.caption);
        EXPECT_EQ(f.key->toolTip().toStdString(), f.tip) << f.caption;
    }
}

// Captions of a menu's items, separators as "-", submenus followed by their items in
// brackets.
std::string MenuOutline(const QMenu* menu)
{
    std::string out;
    for (const QAction* a : menu->actions()) {
        // The bar goes before every item but the first, so an outline neither starts nor ends with
        // one.
        if (!out.empty())
            out += '|';
        // A separator gives just its dash; the continue keeps text and marks from being added to
        // it.
        if (a->isSeparator()) {
            out += '-';
            continue;
        }
        out += a->text().toStdString();
        // A checkable item without its mark looks like a plain one here: "75%|100%*" shows the
        // mark but not that 75% could carry one.
        if (a->isCheckable() && a->isChecked())
            out += '*';
        // The submenu's outline comes after the item's own text and mark, by recursion: the zoom
        // item becomes "&Zoom[75%|100%*]".
        if (a->menu())
            out += '[' + MenuOutline(a->menu()) + ']';
    }
    return out;
}

// The outlines also fix the marks that stand right after the start: 1/16" accuracy, keys shown,
// tape shown and zoom 100%, the same on the menu bar and in the popup.
TEST_F(QuilloWindow, MenusAndPopupMenuWithTheirCaptionsAndMarks)
{
    Start();
    std::vector<std::string> bar;
    for (const QAction* a : window->menuBar()->actions())
        bar.push_back(a->text().toStdString() + '[' + MenuOutline(a->menu()) + ']');
    const std::vector<std::string> expected = {
        "&File[&Open...|&Save|Save &As...|-|&Print Current Tape|Print All &Tapes|-|"
        "&Formulas[Circumference...|Area of circle...|Volume of cylinder...|Diagonal...]|E&xit]",
        "&Memory[New &Memory|&Named Memory...|&Arrange|&Clear All|&Erase All]",
        "&Display[&Accuracy[1/16\"*|1/32\"]|Show &Keys*|&Converter|&Tape*|&Zoom[75%|100%*]|"
        "Colors[Calculator|Calculator readout |Memory|Memory readout|Converter|"
        "Converter readout|Converter result readouts]]",
        "&Help[&Contents|&About]"};
    EXPECT_EQ(bar, expected);
    EXPECT_EQ(window->mnuPopup1->title(), "Popup1");
    EXPECT_EQ(MenuOutline(window->mnuPopup1),
              "New Memory|Named Memory|-|1/16\" Accuracy*|1/32\" Accuracy|-|Zoom 75%|"
              "Zoom 100%*|Show Keys*|ShowTape*|-|Circumference...|Area of Circle...|"
              "VolumeofCylinder...|Diagonal...|-|Cancel");
    // Items that carry a mark keep it when chosen: only their commands change it.
    window->Sixteen->trigger();
    // Triggering flips a checkable action's mark in Qt unless an exclusive group prevents it, so
    // choosing the marked item again is the case that could lose it.
    EXPECT_TRUE(window->Sixteen->isChecked());
    window->mnuPopup1Zoom100->trigger();
    EXPECT_TRUE(window->mnuPopup1Zoom100->isChecked());
}

// The readout's last pixel is 12 + 212 - 1 = 223 across and 17 + 23 - 1 = 39 down, so the two
// rings around it end at 224, 40 and at 225, 41. One pixel further out the teal surface must show
// again, which bounds the edge on three sides.
TEST_F(QuilloWindow, ReadoutHasASunkenEdgeTwoPixelsOutside)
{
    Start();
    const QImage image = window->Surface->grab().toImage();
    const QPalette palette = window->Surface->palette();
    const QColor teal(0, 128, 128);
    // Readout at (12, 17) 212 x 23: the edge from (10, 15) to (225, 41).
    const auto at = [&image](int x, int y) { return QColor(image.pixel(x, y)).rgb(); };
    EXPECT_EQ(at(10, 15), palette.color(QPalette::Dark).rgb());
    EXPECT_EQ(at(10, 40), palette.color(QPalette::Dark).rgb());
    EXPECT_EQ(at(11, 16), palette.color(QPalette::Shadow).rgb());
    EXPECT_EQ(at(225, 41), palette.color(QPalette::Light).rgb());
    EXPECT_EQ(at(224, 40), palette.color(QPalette::Midlight).rgb());
    EXPECT_EQ(at(9, 15), teal.rgb());
    EXPECT_EQ(at(226, 30), teal.rgb());
    EXPECT_EQ(at(100, 42), teal.rgb());
    EXPECT_EQ(at(100, 30), QColor(255, 255, 128).rgb()); // the readout itself
}

TEST_F(QuilloWindow, TapeFollowsTheWindowWhenItMoves)
{
    Start();
    // The focus starts on another key, so that finding it on Equal below shows that the move
    // brought it back.
    window->Plus->setFocus();
    const int movesBefore = tape.moves;
    window->MoveTwips(1500, 3000);
    // The move reaches the tape through the event loop, hence the wait. The count also requires
    // that one move of the window causes exactly one move of the tape.
    QTRY_COMPARE(tape.moves, movesBefore + 1);
    // 240 in from both sides, its lower edge 60 below the calculator's top.
    EXPECT_EQ(tape.left, 1500 + 240);
    // The top is 3000 - 1525 + 60 = 1535; with the height of 1525 the lower edge falls at 3060,
    // behind the calculator's top at 3000.
    EXPECT_EQ(tape.top, 3000 - 1525 + 60);
    EXPECT_EQ(tape.width, window->WidthTwips() - 480);
    EXPECT_EQ(tape.height, 1525);
    // The flag must be up while the tape is being placed and down again once the move is done.
    EXPECT_TRUE(tape.followingDuringMove);
    EXPECT_FALSE(tape.tapeFollowing);
    EXPECT_EQ(window->LastCalcLeft, 1500);
    EXPECT_EQ(window->LastCalcTop, 3000);
    EXPECT_EQ(window->focusWidget(), window->Equal);
    // A hidden tape is moved too.
    tape.visible = false;
    window->MoveTwips(1800, 3000);
    QTRY_COMPARE(tape.left, 1800 + 240);
}

TEST_F(QuilloWindow, MinimisingHidesTheCompanionsAndRestoringShowsThoseThatWereOn)
{
    Start();
    ASSERT_TRUE(tape.visible);
    // Made visible directly and not by its command, so its menu item stays unmarked. Minimising
    // hides it all the same, but restoring goes by the mark and leaves it hidden.
    converter.visible = true;
    frame.visible = true;
    frame.memoryCount = 2; // one memory open
    const int movesBefore = tape.moves;
    window->showMinimized();
    QTRY_VERIFY(!tape.visible);
    EXPECT_FALSE(converter.visible);
    EXPECT_FALSE(frame.visible);
    window->showNormal();
    QTRY_VERIFY(tape.visible);
    EXPECT_TRUE(frame.visible);
    EXPECT_FALSE(converter.visible); // its item carries no mark
    EXPECT_EQ(tape.moves, movesBefore); // the window did not move

    // The same round with a count of 1: the frame shown by the first restore must now stay hidden,
    // since it comes back only with a memory open.
    frame.memoryCount = 1;
    window->showMinimized();
    QTRY_VERIFY(!tape.visible);
    window->showNormal();
    QTRY_VERIFY(tape.visible);
    EXPECT_FALSE(frame.visible); // no memory
}

TEST_F(QuilloWindow, ActivationShowsTheCalculatorsTape)
{
    Start();
    tape.currentTape = 3;
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers at once, so the result can be checked on the next line without waiting
    // for a real activation.
    QApplication::sendEvent(window.get(), &activate);
    EXPECT_EQ(tape.currentTape, 0);
}

TEST_F(QuilloWindow, HelpContentsFromTheMenuAndF1)
{
    {
        // The page is written before the window starts. The block ends the QFile's life, which
        // closes it and flushes the text to disk.
        QFile page(QString::fromStdString(HelpFolder() + "/index.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    }
    Start();
    window->mnuHelpContents->trigger();
    // Asserted because the next line indexes the first entry.
    ASSERT_EQ(opener.urls.size(), 1u);
    EXPECT_TRUE(opener.urls[0].ends_with("/index.html")) << opener.urls[0];
    QTest::keyClick(KeyTarget(), Qt::Key_F1);
    EXPECT_EQ(opener.urls.size(), 2u);
    EXPECT_TRUE(prompts.Messages().empty());
}

// The main program asks on the calculator's channel; the window comes forward.
TEST_F(QuilloWindow, ARequestOnTheChannelBringsTheWindowForward)
{
    Start();
    // A caption of this test's own, so that a calculator running on the machine is not asked.
    const std::string caption = "Mezur Calculator test " + std::to_string(getpid());
    platform::InstanceServer server(caption);
    // The server must be listening before the request is sent below.
    ASSERT_TRUE(calculator::ListenForCalculatorRequests(server, *window));
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    ASSERT_TRUE(platform::AskToComeForward(caption));
    // The request is handled in the event loop, so the change is waited for.
    QTRY_VERIFY(!window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

} // namespace
} // namespace quillo_test

namespace quillo_test {
namespace {

// A plain QWidget is enough here, as SetTopmost works on any widget. Changing the window flags
// through setWindowFlags hides a widget in Qt, so visibility is checked after each change.
TEST(QuilloTopmost, ChangesBandKeepsPlaceAndShowsAHiddenWindow)
{
    QWidget window;
    window.setGeometry(100, 120, 200, 80);
    // The window has not been shown yet: the call itself has to show it.
    calculator::SetTopmost(window, true);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    (void)QTest::qWaitForWindowExposed(&window);
    // Place and size are read after the wait for exposure, since the window system may still
    // settle them while the window first appears. They are then the measure for the switch back.
    const QPoint place = window.frameGeometry().topLeft();
    const QSize size = window.size();
    calculator::SetTopmost(window, false);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.frameGeometry().topLeft(), place);
    EXPECT_EQ(window.size(), size);
}

} // namespace
} // namespace quillo_test
