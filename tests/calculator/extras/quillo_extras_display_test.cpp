// The Display and Help commands in the whole program: the converter shown beside the
// calculator, the colours with their dialog, zoom and Show Keys on the real window, and
// the About box with the floating windows out of the always-on-top band while it is open.

#include "quillo_extras_fixture.h"

#include <QLabel>
#include <QMenuBar>
#include <QToolButton>
#include <QScreen>
#include <QTimer>

#include "calculator/zoom.h"
#include "dialogs/about/frm_about.h"

namespace quillo_extras_test {
namespace {

// Turns whole pixels into twips at 15 to the pixel, so 1280 px gives 19200. The result is a
// multiple of 15, which lets window sizes be compared exactly.
double Twips(int px)
{
    return px * 15.0;
}

// The whole menu bar shows: no item hides behind the "»" overflow button.
void ExpectWholeMenuBar(calculator::Calculator& window)
{
    QMenuBar* bar = window.menuBar();
    // isVisibleTo asks whether the button would show if the bar did, so the answer does not depend
    // on the window itself being on screen.
    for (QToolButton* overflow : bar->findChildren<QToolButton*>())
        EXPECT_FALSE(overflow->isVisibleTo(bar)) << "the menu bar overflows";
    for (QAction* menu : bar->actions()) {
        const QRect place = bar->actionGeometry(menu);
        EXPECT_FALSE(place.isEmpty()) << menu->text().toStdString();
        // QRect::right() is x + width - 1, hence the - 1 on the bar's side: in a bar 183 pixels
        // wide the last item may end at 182.
        EXPECT_LE(place.right(), bar->width() - 1) << menu->text().toStdString();
    }
}

// How far the keys stand right of their places at 75 % in a window widened for its menu bar
// and caption: half the widening, so they keep to the middle.
int SeventyFiveShift(calculator::Calculator& window)
{
    // 2745 twips are 183 pixels. A window widened to 200 pixels gives 17 / 2 = 8; the odd pixel is
    // dropped by the integer division.
    return (calculator::PixelsOf(window.WidthTwips()) - calculator::PixelsOf(2745)) / 2;
}

// The Tape command toggles; bring the tape to the state wanted.
void ShowTape(calculator::Calculator& window, bool shown)
{
    // Triggering flips the state, so the check mark is read first; a blind trigger would hide a
    // tape that is already shown.
    if (window.mnuTape->isChecked() != shown)
        window.mnuTape->trigger();
}

TEST_F(QuilloExtras, ConverterBesideTheCalculatorOnTheSideWithMoreRoom)
{
    Start();
    const double screenWidth = Twips(window->screen()->geometry().width());
    window->MoveTwips(300, 900);
    window->mnuConverter->trigger();
    EXPECT_TRUE(converter->isVisible());
    EXPECT_TRUE(window->mnuConverter->isChecked());
    EXPECT_EQ(converter->Top(), window->TopTwips());
    // The gap of 200 twips is 13.33 pixels, which no window position can hit, so one pixel (15
    // twips) of tolerance is allowed.
    EXPECT_NEAR(converter->Left(), window->LeftTwips() + window->WidthTwips() + 200, 15);
    EXPECT_TRUE(converter->windowFlags() & Qt::WindowStaysOnTopHint);

    window->mnuConverter->trigger();
    EXPECT_FALSE(converter->isVisible());
    EXPECT_FALSE(window->mnuConverter->isChecked());

    // In the right half: to the left.
    window->MoveTwips(screenWidth - window->WidthTwips() - 300, 900);
    // The calculator moved while the converter was hidden, so this passes only if the place is
    // worked out anew on opening, not kept from the first time.
    window->mnuConverter->trigger();
    // The converter's own width is subtracted as well, so the gap of 200 lies between its right
    // edge and the calculator's left edge.
    EXPECT_NEAR(converter->Left(), window->LeftTwips() - converter->Width() - 200, 15);
    // Its own close hides it and takes the check mark off.
    converter->close();
    EXPECT_FALSE(converter->isVisible());
    EXPECT_FALSE(window->mnuConverter->isChecked());
}

TEST_F(QuilloExtras, TheReadoutDroppedOnTheConverter)
{
    Start();
    window->Number_Click(6);
    window->Number_Click(6);
    window->Decimal_Click();
    window->Number_Click(5);
    window->mnuConverter->trigger();
    DragTo(window->Readout, converter->Label1, 30);
    EXPECT_EQ(converter->Text(1), "66.5 ");
    // 66.5 = 5 x 12 + 6.5. The readout carries no inch mark, yet the plain number is taken as
    // inches.
    EXPECT_EQ(converter->Text(2), " 5'- 6 1/2\" ");
    EXPECT_EQ(converter->Text(5), " 1.8472 yds ");
    EXPECT_EQ(converter->Collapsed, 0);
    // At 1/32 the feet-inch text follows the accuracy.
    window->thirtysecond_Click();
    // Clears the 66.5 still in the readout; otherwise the digits below would not start a new
    // number.
    window->Cancel_Click();
    window->Number_Click(1);
    window->Decimal_Click();
    window->Number_Click(0);
    window->Number_Click(3);
    window->Number_Click(1);
    window->Number_Click(2);
    window->Number_Click(5);
    // 1.03125 tells the accuracies apart: .03125 x 32 = 1 gives 1/32, while x 16 = 0.5 would round
    // to the even 0 and lose the fraction.
    DragTo(window->Readout, converter->Label1, 30);
    EXPECT_EQ(converter->Text(2), " 1 1/32\" ");
}

TEST_F(QuilloExtras, ColoursOpenOnRedReachEveryPartOfTheirKindAndACancelChangesNothing)
{
    Start();
    // Three memories, so that a colour reaching only the first or the last window would be
    // noticed.
    MakeMemories({"0.", "0.", "0."});
    const std::uint32_t blue = 0xFF0000; // &HBBGGRR
    // The answer is queued before the command runs, because the trigger asks for the colour and
    // uses it before it returns.
    prompts.QueueColor(blue);
    window->mnuColor[2]->trigger();
    // An assertion that stops the test, since the next lines index the first call.
    ASSERT_EQ(prompts.calls().size(), 1u);
    EXPECT_EQ(prompts.calls()[0].kind, platform::PromptCall::Kind::Color);
    EXPECT_EQ(prompts.calls()[0].color, 255u); // always red first
    EXPECT_EQ(window->MemoryBackColor, blue);
    for (const calculator::MemoryForm* form : Windows())
        EXPECT_EQ(form->palette().color(QPalette::Window), QColor(0, 0, 255));

    prompts.QueueColor(0x00FF00);
    window->mnuColor[3]->trigger();
    EXPECT_EQ(window->MemoryReadoutColor, 0x00FF00u);
    for (const calculator::MemoryForm* form : Windows())
        EXPECT_EQ(form->Label1->palette().color(QPalette::Window), QColor(0, 255, 0));

    prompts.QueueColor(0x123456);
    window->mnuColor[6]->trigger();
    EXPECT_EQ(window->ConverterResultColor, 0x123456u);
    EXPECT_EQ(converter->ResultColor(), 0x123456u);
    // The converter's result colour and readout colour are separate settings; changing item 6 must
    // not spill over into the other.
    EXPECT_NE(converter->ReadoutColor(), 0x123456u);

    prompts.QueueColor(0x0000FF);
    window->mnuColor[0]->trigger();
    EXPECT_EQ(window->CalcBackColor(), 0x0000FFu);

    // Cancel: nothing changes, for every item.
    const std::uint32_t calc = window->CalcBackColor(), readout = window->ReadoutBackColor();
    for (int i = 0; i < 7; ++i) {
        // An empty optional plays the cancelled dialog. One is queued per trigger, for the items 0
        // to 6.
        prompts.QueueColor(std::nullopt);
        window->mnuColor[static_cast<std::size_t>(i)]->trigger();
    }
    EXPECT_EQ(window->CalcBackColor(), calc);
    EXPECT_EQ(window->ReadoutBackColor(), readout);
    EXPECT_EQ(window->MemoryBackColor, blue);
    EXPECT_EQ(window->MemoryReadoutColor, 0x00FF00u);
    EXPECT_EQ(window->ConverterResultColor, 0x123456u);
    EXPECT_EQ(converter->ResultColor(), 0x123456u);
    for (const calculator::MemoryForm* form : Windows())
        EXPECT_EQ(form->palette().color(QPalette::Window), QColor(0, 0, 255));
}

TEST_F(QuilloExtras, ZoomSeventyFiveAndBackRestoresEveryControlExactly)
{
    Start();
    std::vector<QRect> before;
    // Stored in ControlList order; the comparison at the end pairs the rectangles by index, so
    // that order must stay the same across zooms.
    for (QWidget* w : window->ControlList())
        before.push_back(w->geometry());
    const QFont readoutFont = window->Readout->font();

    window->ZoomSmall->trigger();
    // 2745 twips wide, or wider where the menu bar or the caption needs it.
    EXPECT_GE(window->WidthTwips(), Twips(calculator::PixelsOf(2745)));
    ExpectWholeMenuBar(*window);
    // 2844 twips are 189.6 pixels, which no window can be high, so the expected height goes
    // through whole pixels and back.
    EXPECT_EQ(window->HeightTwips(), Twips(calculator::PixelsOf(2844)));
    EXPECT_TRUE(window->ZoomSmall->isChecked());
    EXPECT_TRUE(window->mnuPopup1Zoom75->isChecked());
    EXPECT_FALSE(window->ZoomLarge->isChecked());
    EXPECT_FALSE(window->mnuPopup1Zoom100->isChecked());
    // The 7 key at 130, 720, 480 x 480: 107.5, 540, 360 x 360 (97.5 rounds to 98, even).
    const int shift = SeventyFiveShift(*window);
    // In pixels: 540 / 15 = 36 down and 360 / 15 = 24 each way. The shift moves the key sideways
    // only.
    EXPECT_EQ(window->Number[7]->geometry(), QRect(7 + shift, 36, 24, 24));
    // The readout: left 139, width 2385; 9.75 point bold.
    EXPECT_EQ(window->Readout->x(), calculator::PixelsOf(139) + shift);
    EXPECT_EQ(window->Readout->width(), calculator::PixelsOf(2385));
    EXPECT_TRUE(window->Readout->font().bold());
    EXPECT_EQ(window->Readout->font().pointSizeF(), 9.75);

    window->ZoomSmall->trigger(); // already 75 %: nothing moves
    EXPECT_EQ(window->Number[7]->geometry(), QRect(7 + shift, 36, 24, 24));

    // Repeated round trips would expose creeping rounding: scaling the current 98 back up by 4/3
    // gives 130.67, not the designed 130. The loop ends at 75 %, so the last step to 100 % is a
    // real change.
    for (int round = 0; round < 3; ++round) {
        window->mnuPopup1Zoom100->trigger();
        window->mnuPopup1Zoom75->trigger();
    }
    window->ZoomLarge->trigger();
    EXPECT_EQ(window->WidthTwips(), 3615);
    EXPECT_EQ(window->HeightTwips(), Twips(calculator::PixelsOf(3590)));
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(window->ControlList()[i]->geometry(), before[i]) << i;
    // The size and the weight are checked apart, because 75 % changes both: the font turns bold
    // there and must lose that again.
    EXPECT_EQ(window->Readout->font().pointSizeF(), readoutFont.pointSizeF());
    EXPECT_FALSE(window->Readout->font().bold());
    EXPECT_TRUE(window->ZoomLarge->isChecked());
    EXPECT_FALSE(window->ZoomSmall->isChecked());
}

TEST_F(QuilloExtras, ShowKeysAtEachZoom)
{
    Start();
    window->ZoomSmall->trigger();
    window->ZoomLarge->trigger(); // the 100 % outer size
    ASSERT_EQ(window->HeightTwips(), Twips(calculator::PixelsOf(3590)));
    window->ShowKeys->trigger();
    // With the keys hidden the height is a fixed 1350 twips (90 pixels) at 100 % and 1200 (80
    // pixels) at 75 %, not a scaled share of the full height.
    EXPECT_EQ(window->HeightTwips(), 1350);
    EXPECT_FALSE(window->ShowKeys->isChecked());
    EXPECT_FALSE(window->mnuPopup1ShowKeys->isChecked());
    // Hidden at 100 %, then 75 %: 2745 x 1200, still hidden.
    window->ZoomSmall->trigger();
    EXPECT_GE(window->WidthTwips(), Twips(calculator::PixelsOf(2745)));
    EXPECT_EQ(window->HeightTwips(), 1200);
    // The popup's item works on the same state as the menu's: it brings back the keys that the
    // menu hid, and both check marks follow.
    window->mnuPopup1ShowKeys->trigger();
    EXPECT_EQ(window->HeightTwips(), Twips(calculator::PixelsOf(2844)));
    EXPECT_TRUE(window->ShowKeys->isChecked());
    EXPECT_TRUE(window->mnuPopup1ShowKeys->isChecked());
    // Zooming with the keys shown must pick the full height of the new zoom; hiding and showing
    // them afterwards must return to that height, not to the one at 75 %.
    window->ZoomLarge->trigger();
    EXPECT_EQ(window->HeightTwips(), Twips(calculator::PixelsOf(3590)));
    window->ShowKeys->trigger();
    window->ShowKeys->trigger();
    EXPECT_EQ(window->HeightTwips(), Twips(calculator::PixelsOf(3590)));
    EXPECT_TRUE(window->ShowKeys->isChecked());
}

TEST_F(QuilloExtras, ZoomDocksAVisibleTapeAndLeavesAHiddenOneAlone)
{
    Start();
    ShowTape(*window, false);
    // Taken while the tape is hidden, so that a zoom which moves it without showing it is caught
    // too.
    const QRect hidden = tape->frameGeometry();
    window->ZoomSmall->trigger();
    EXPECT_FALSE(tape->isVisible());
    EXPECT_EQ(tape->frameGeometry(), hidden);
    window->ZoomLarge->trigger();
    ShowTape(*window, true);
    ASSERT_TRUE(tape->isVisible());
    window->ZoomSmall->trigger();
    // 240 twips in from the left and 480 less in width leave 240 on either side, so the tape sits
    // centred: 2265 wide over a window of 2745.
    EXPECT_NEAR(tape->Left(), window->LeftTwips() + 240, 15);
    EXPECT_NEAR(tape->Width(), window->WidthTwips() - 480, 15);
    // Top plus height comes to 60 twips below the calculator's top, so the tape overlaps it by 4
    // pixels.
    EXPECT_NEAR(tape->Top(), window->TopTwips() - tape->Height() + 60, 15);
}

TEST_F(QuilloExtras, AboutShowsTheCalculatorsTitleAndVersionWithTheFloatersOutOfTheBand)
{
    Start();
    MakeMemories({"0."});
    ShowTape(*window, true);
    window->mnuConverter->trigger();
    ASSERT_TRUE(tape->isVisible());
    ASSERT_TRUE(converter->isVisible());
    // Proves that the callback below ran; without it, expectations that were never reached would
    // count as passed.
    bool seen = false;
    // Queued before the command, because the trigger does not return until the box is closed. The
    // timer fires in the box's own event loop, where the box can be inspected and dismissed.
    QTimer::singleShot(0, [&] {
        dialogs::frmAbout* box = dialogs::frmAbout::Current();
        // Leaves only the lambda, not the test; seen then stays false and the check after the
        // trigger fails too.
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->windowTitle().toStdString(), "About Sparvik");
        EXPECT_EQ(box->lblTitle->text().toStdString(), "Mezur Calculator");
        EXPECT_EQ(box->lblVersion->text().toStdString(), "Version 3.0.4");
        EXPECT_FALSE(tape->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(converter->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(frame->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint); // never left
        // Clicked before OK, since OK closes the box and lets the trigger return.
        box->cmdSysInfo->click();
        box->cmdOK->click();
    });
    window->mnuAbout->trigger();
    EXPECT_TRUE(seen);
    // The box is gone by now, so these flags show the floating windows put back into the band.
    EXPECT_TRUE(tape->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(converter->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // System Info went through the program's starter or said it is unavailable, titled
    // with the calculator's title.
    for (const platform::PromptCall& m : prompts.Messages())
        EXPECT_EQ(m.title, "Mezur Calculator");
}

TEST_F(QuilloExtras, AboutLeavesHiddenFloatersHidden)
{
    Start();
    ShowTape(*window, false);
    // Here the callback only closes the box; without it the trigger below would wait forever.
    QTimer::singleShot(0, [] {
        if (dialogs::frmAbout* box = dialogs::frmAbout::Current())
            box->cmdOK->click();
    });
    window->mnuAbout->trigger();
    // In Qt, setWindowFlags hides a window, so one that was visible has to be shown again after a
    // flag change. Doing that for every floater would make the hidden ones pop up.
    EXPECT_FALSE(tape->isVisible());
    EXPECT_FALSE(converter->isVisible());
    EXPECT_FALSE(frame->isVisible());
}

} // namespace
} // namespace quillo_extras_test

namespace quillo_extras_test {
namespace {

TEST_F(QuilloExtras, StoredZoomKeysAndConverterAreAppliedAtStart)
{
    // The settings are saved before Start, as they are applied while the program starts. They are
    // stored as text, and "True" for Zoom means 75 %.
    store->SaveSetting("Quillo", "Settings", "Zoom", "True");
    store->SaveSetting("Quillo", "Settings", "ShowKeys", "False");
    store->SaveSetting("Quillo", "Settings", "Converter", "True");
    store->SaveSetting("Quillo", "Settings", "ConvLeft", "4500");
    store->SaveSetting("Quillo", "Settings", "ConvTop", "3000");
    Start();
    EXPECT_GE(window->WidthTwips(), Twips(calculator::PixelsOf(2745)));
    ExpectWholeMenuBar(*window);
    // 1200 needs both settings together: 75 % with the keys hidden. At 100 % hidden keys would
    // give 1350.
    EXPECT_EQ(window->HeightTwips(), 1200);
    EXPECT_TRUE(window->ZoomSmall->isChecked());
    EXPECT_FALSE(window->ShowKeys->isChecked());
    EXPECT_TRUE(converter->isVisible());
    EXPECT_TRUE(window->mnuConverter->isChecked());
    // The stored place is used, not the one beside the calculator. 4500 and 3000 twips are exactly
    // 300 and 200 pixels, so no tolerance is needed.
    EXPECT_EQ(converter->Left(), 4500);
    EXPECT_EQ(converter->Top(), 3000);
    // Only visibility and place come back; the converter opens folded, with nothing dropped on it
    // yet.
    EXPECT_EQ(converter->Collapsed, 1);
}

} // namespace
} // namespace quillo_extras_test
