// Start-up from the settings store and shut-down back into it.

#include "quillo_window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>

#include <cmath>

#include "calculator/setting_values.h"

namespace quillo_test {
namespace {

using calculator::ConvertColor;
using calculator::ConvertFlag;
using calculator::ConvertNumber;
using calculator::ConvertWholeNumber;

// ConvertFlag takes True and False in any letter case with blanks around them, and otherwise a
// number, where zero is false and everything else is true. A text that is neither gives nullopt,
// so the caller can tell "not a flag" from false.
TEST(QuilloSettingValues, Flags)
{
    // "&H0" is read as hexadecimal zero and so is false. In "1 0" the inner blank is not skipped,
    // which leaves no number at all.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"True", true},   {"TRUE", true},   {"true", true},  {" tRuE ", true},
        {"False", false}, {"FALSE", false}, {"0", false},    {"-1", true},
        {"1", true},      {"2.5", true},    {"0.0", false},  {"&H0", false},
        {"yes", std::nullopt}, {"", std::nullopt}, {"Truex", std::nullopt}, {"1 0", std::nullopt}};
    for (const auto& [text, flag] : cases)
        EXPECT_EQ(ConvertFlag(text), flag) << '"' << text << '"';
}

// Fractions round to the nearest whole number with halves to even: 1234.5 gives 1234, 1235.5 gives
// 1236 and -2.5 gives -2. The whole text must be a number, so "12abc" is rejected instead of being
// read as 12.
TEST(QuilloSettingValues, WholeNumbers)
{
    // D marks an exponent just as E does, so "1.5D2" is 150, and "&o17" is octal, 1 * 8 + 7 = 15.
    // 3000000000 lies above the 32-bit limit of 2147483647 and gives nullopt, not a wrapped
    // negative number.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"1635", 1635},     {" 12 ", 12},         {"-300", -300},      {"+7", 7},
        {"1234.5", 1234},   {"1235.5", 1236},     {"-2.5", -2},        {".5", 0},
        {"1e3", 1000},      {"1.5D2", 150},       {"&H10", 16},        {"&o17", 15},
        {"8421376", 8421376},
        {"", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
        {"1/2", std::nullopt}, {"1e", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},
        {"1 2", std::nullopt}, {"&H", std::nullopt}, {"&HG", std::nullopt},
        {"3000000000", std::nullopt}, {"1e400", std::nullopt}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ConvertWholeNumber(text), value) << '"' << text << '"';
    // ConvertNumber keeps the fraction that ConvertWholeNumber would round away.
    EXPECT_EQ(ConvertNumber(" 2.25 "), 2.25);
}

TEST(QuilloSettingValues, ColorsAndTexts)
{
    // A colour is a whole number from 0 to 0xFFFFFF, which is 16777215. One more, or any negative
    // number, is refused and not masked into the range.
    EXPECT_EQ(ConvertColor("16777215"), 0xFFFFFFu);
    EXPECT_EQ(ConvertColor("0"), 0u);
    EXPECT_EQ(ConvertColor("16777216"), std::nullopt);
    EXPECT_EQ(ConvertColor("-1"), std::nullopt);
    // These are the words ConvertFlag reads back, so a flag survives being written and read.
    EXPECT_EQ(calculator::FlagText(true), "True");
    EXPECT_EQ(calculator::FlagText(false), "False");
    EXPECT_EQ(calculator::PositionText(1635), "1635");
    EXPECT_EQ(calculator::PositionText(-45), "-45");
    // The text keeps the half; rounding happens on reading, where ConvertWholeNumber makes 1234 of
    // it.
    EXPECT_EQ(calculator::PositionText(1234.5), "1234.5");
}

// Fifteen twips make a pixel, so a screen 1920 pixels wide measures 28800 twips.
double ScreenWidthTwips()
{
    return QGuiApplication::primaryScreen()->geometry().width() * 15.0;
}

double ScreenHeightTwips()
{
    return QGuiApplication::primaryScreen()->geometry().height() * 15.0;
}

// A twips position lands on the nearest pixel.
constexpr double kPixel = 7.5;

// With nothing stored, each setting takes its built-in default, and the menus, the popup menu and
// the child windows must all agree on it.
TEST_F(QuilloWindow, FirstStartWithAnEmptyStore)
{
    // Each test starts the window itself, because some have to fill the store before the load step
    // reads it.
    Start();
    // The window's size as the load step saw it, before the desktop added its frame.
    const double width = window->width() * 15.0;
    const double height = window->height() * 15.0;
    // Centred on the screen.
    EXPECT_NEAR(window->LeftTwips(), (ScreenWidthTwips() - width) / 2, kPixel);
    EXPECT_NEAR(window->TopTwips(), (ScreenHeightTwips() - height) / 2, kPixel);
    // The converter vertically centred, its right edge 100 twips left of the calculator.
    EXPECT_NEAR(converter.top, std::round((ScreenHeightTwips() - converter.height) / 2), 0.5);
    // The calculator's left edge is worked out again from the centring formula, not read from the
    // window, so pixel rounding of the shown window does not enter into it.
    EXPECT_NEAR(converter.left + converter.width,
                (ScreenWidthTwips() - width) / 2 - 100, 1.0);
    EXPECT_FALSE(converter.visible);
    EXPECT_TRUE(converter.loaded);
    // The memory frame, hidden.
    EXPECT_EQ(frame.left, 1575);
    EXPECT_EQ(frame.top, 1635);
    EXPECT_FALSE(frame.visible);
    // Keys and tape shown, 100%, 1/16 inch.
    EXPECT_TRUE(window->ShowKeys->isChecked());
    EXPECT_TRUE(window->mnuPopup1ShowKeys->isChecked());
    EXPECT_TRUE(tape.visible);
    EXPECT_TRUE(tape.loaded);
    EXPECT_EQ(tape.gridHeight, 1125);
    EXPECT_EQ(tape.currentTape, 0);
    EXPECT_TRUE(window->mnuTape->isChecked());
    EXPECT_TRUE(window->mnuPopup1ShowTape->isChecked());
    EXPECT_FALSE(window->mnuConverter->isChecked());
    EXPECT_TRUE(window->ZoomLarge->isChecked());
    EXPECT_FALSE(window->ZoomSmall->isChecked());
    EXPECT_TRUE(window->Sixteen->isChecked());
    EXPECT_EQ(window->Engine().AccuracyDenominator, 16);
    // Teal with a pale yellow readout; the memories and converter take theirs.
    EXPECT_EQ(window->CalcBackColor(), 8421376u);
    // Colours hold red in the low byte. 8454143 is 0x80FFFF, that is red 255, green 255 and blue
    // 128; the teal 8421376 is 0x808000, with no red and 128 each of green and blue.
    EXPECT_EQ(window->ReadoutBackColor(), 8454143u);
    EXPECT_EQ(window->MemoryBackColor, 8421376u);
    EXPECT_EQ(window->MemoryReadoutColor, 8454143u);
    EXPECT_EQ(converter.back, 8421376u);
    EXPECT_EQ(converter.readout, 8454143u);
    EXPECT_EQ(converter.result, 8454143u);
    // The engine as after C, and the focus on "=".
    EXPECT_FALSE(window->Engine().Accumulator.has_value());
    EXPECT_EQ(window->Engine().PendingOp, calculator::kOpNone);
    EXPECT_EQ(frame.memoryCount, 1);
    EXPECT_EQ(window->focusWidget(), window->Equal);
    EXPECT_EQ(Readout(), "0.");
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
}

// Changes some values and leaves others at their defaults, then checks every key, so both kinds
// are shown to be written and not just the changed ones.
TEST_F(QuilloWindow, ExitWritesEverySetting)
{
    Start();
    // Top and left differ for all three windows, so a pair written the wrong way round would show
    // up.
    window->MoveTwips(1500, 1200);
    converter.MoveTo(-45, 300);
    frame.MoveTo(2000, 2100);
    // At start-up these two colours equal the readout colour. Giving them values of their own
    // shows that each key is written from its own member.
    window->MemoryReadoutColor = 255;
    window->ConverterResultColor = 65280;
    window->thirtysecond->trigger();
    window->Exit->trigger();

    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(frame.erased, 1);
    EXPECT_FALSE(converter.loaded);
    EXPECT_FALSE(tape.loaded);
    const std::pair<const char*, const char*> colors[] = {
        {"CalcBackground", "8421376"}, {"ReadoutBackground", "8454143"},
        {"MemoryBackground", "8421376"}, {"MemoryReadout", "255"},
        {"Converter", "8421376"}, {"ConvReadout", "8454143"}, {"ConvResult", "65280"}};
    for (const auto& [key, value] : colors)
        EXPECT_EQ(Setting("Colors", key), value) << key;
    // Accuracy is a flag: True stands for 1/32 and False for 1/16. Zoom is False although the
    // large size is the one checked at start-up.
    const std::pair<const char*, const char*> settings[] = {
        {"CalcTop", "1200"}, {"CalcLeft", "1500"}, {"ConvTop", "300"}, {"ConvLeft", "-45"},
        {"MDITop", "2100"}, {"MDILeft", "2000"}, {"Zoom", "False"}, {"Accuracy", "True"},
        {"Converter", "False"}, {"ShowKeys", "True"}, {"ShowTape", "True"}};
    for (const auto& [key, value] : settings)
        EXPECT_EQ(Setting("Settings", key), value) << key;

    // Written under the names with a small "g".
    QFile file(QString::fromStdString(store->FileFor("Quillo")));
    // The file is read raw because the spelling of the keys is the point here, and the search
    // below is case-sensitive.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("CalcBackground=")) << text.toStdString();
    EXPECT_TRUE(text.contains("ReadoutBackground=")) << text.toStdString();
}

// Closing the window and the Exit command share one shut-down. Whichever comes second must neither
// end the program again nor erase the memory frame again.
TEST_F(QuilloWindow, ClosingTheWindowAnyWayShutsDownOnce)
{
    Start();
    window->close();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Setting("Settings", "ShowTape"), "True");
    window->Exit_Click();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(frame.erased, 1);
}

// A lock of the calculator's settings that can never be taken (a folder where the lock file
// goes): the window still closes and ends the program, and the person is told once, in
// words, that the settings cannot be saved; not once for each of the window's settings.
TEST_F(QuilloWindow, ALockThatCanNeverBeTakenIsSaidOnceAtTheClose)
{
    const std::string file = store->FileFor("Quillo");
    const std::string lock = file + ".lock";
    // The folder has to be in place before the start, so that the lock is blocked for the window's
    // whole life.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(lock)));
    Start();
    window->close();
    EXPECT_EQ(ends, 1);
    const std::vector<platform::PromptCall> messages = prompts.Messages();
    // An assert and not an expect, since the next lines index the first message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Settings");
    EXPECT_EQ(messages[0].text, "Settings cannot be saved in \"" + file + "\": its lock \"" + lock +
                                    "\" is a folder, not a file.");
    // Nothing reached the store, and the obstructing folder is left where it was.
    EXPECT_EQ(Setting("Settings", "ShowTape"), "<absent>");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(lock)).isDir());
}

// A full round trip: what one run writes at exit, the next run reads at start.
TEST_F(QuilloWindow, NextStartComesBackAsLeft)
{
    Start();
    window->MoveTwips(1500, 1200);
    window->mnuPopup1Accuracy32->trigger();
    window->Exit->trigger();
    Restart();
    EXPECT_EQ(window->Engine().AccuracyDenominator, 32);
    EXPECT_TRUE(window->thirtysecond->isChecked());
    EXPECT_TRUE(window->mnuPopup1Accuracy32->isChecked());
    EXPECT_FALSE(window->Sixteen->isChecked());
    // 1500 and 1200 twips are exactly 100 and 80 pixels, so the place comes back without rounding
    // and can be compared exactly.
    EXPECT_EQ(window->LeftTwips(), 1500);
    EXPECT_EQ(window->TopTwips(), 1200);
    EXPECT_EQ(frame.left, 1575);
    EXPECT_EQ(frame.top, 1635);
}

// Every key gets a different number, so a colour read from the wrong key cannot pass unnoticed.
TEST_F(QuilloWindow, ColoursWrittenAtExitAreReadAtStart)
{
    Save("Colors", "CalcBackground", "255");
    Save("Colors", "ReadoutBackground", "65280");
    Save("Colors", "MemoryBackground", "1");
    Save("Colors", "MemoryReadout", "2");
    Save("Colors", "Converter", "3");
    Save("Colors", "ConvReadout", "4");
    Save("Colors", "ConvResult", "5");
    Start();
    EXPECT_EQ(window->CalcBackColor(), 255u);
    EXPECT_EQ(window->ReadoutBackColor(), 65280u);
    EXPECT_EQ(window->MemoryBackColor, 1u);
    EXPECT_EQ(window->MemoryReadoutColor, 2u);
    EXPECT_EQ(window->ConverterBackColor, 3u);
    EXPECT_EQ(converter.back, 3u);
    EXPECT_EQ(converter.readout, 4u);
    EXPECT_EQ(converter.result, 5u);
}

// A stored text that does not convert is not treated like a missing key: the default for a missing
// key is not put in its place.
TEST_F(QuilloWindow, ValuesThatDoNotConvertKeepWhatTheyHeld)
{
    Save("Colors", "CalcBackGround", "teal");
    // This is a number, but outside the colour range, so it fails in ConvertColor.
    Save("Colors", "MemoryBackground", "-1");
    Save("Settings", "CalcTop", "high");
    // Also a valid number, but far too large for 32 bits.
    Save("Settings", "MDILeft", "1e99");
    Save("Settings", "ShowTape", "yes"); // neither a number nor True/False: false
    Save("Settings", "ShowKeys", "maybe");
    Start();
    EXPECT_EQ(window->CalcBackColor(), 8421376u); // the designed colour stays
    EXPECT_EQ(window->MemoryBackColor, 0u);
    // The unusable MDILeft leaves the frame at 0, whereas a missing key would give 1575. MDITop is
    // missing here, so the top does get its default of 1635.
    EXPECT_EQ(frame.left, 0);
    EXPECT_EQ(frame.top, 1635);
    EXPECT_FALSE(tape.visible);
    EXPECT_FALSE(window->mnuTape->isChecked());
    EXPECT_FALSE(window->mnuPopup1ShowTape->isChecked());
}

// At start-up a text that is no flag, such as "x", counts as false. The same text goes into two
// unrelated settings to show that they are read by the same rule.
TEST_F(QuilloWindow, FlagsReadFromWordsAndNumbers)
{
    const std::pair<const char*, bool> cases[] = {
        {"TRUE", true}, {"-1", true}, {"1", true}, {"0", false}, {"false", false}, {"x", false}};
    for (const auto& [text, at32] : cases) {
        SCOPED_TRACE(text);
        Save("Settings", "Accuracy", text);
        Save("Settings", "ShowTape", text);
        // Restart also serves as the first start in this loop; each pass then reads the values
        // just saved.
        Restart();
        EXPECT_EQ(window->Engine().AccuracyDenominator, at32 ? 32 : 16);
        EXPECT_EQ(window->thirtysecond->isChecked(), at32);
        EXPECT_EQ(tape.visible, at32);
        EXPECT_EQ(window->mnuTape->isChecked(), at32);
    }
}

// A stored place beyond the right or bottom edge (less 500 twips) sends the window to the
// top left corner; the limit itself and negative places are used as stored.
TEST_F(QuilloWindow, StoredPlaceIsCheckedAgainstTheRightAndBottom)
{
    // On a screen 1920 pixels wide the right limit is 28800 - 500 = 28300 twips.
    const double rightLimit = ScreenWidthTwips() - 500;
    const double bottomLimit = ScreenHeightTwips() - 500;
    struct Case {
        double left, top;
        bool corner;
    };
    // One coordinate past its limit resets both: in the last case the top of -150 would be
    // accepted by itself, yet the window goes to 0, 0.
    const Case cases[] = {{rightLimit, 600, false},      {rightLimit + 1, 600, true},
                          {600, bottomLimit, false},     {600, bottomLimit + 1, true},
                          {-300, -150, false},           {rightLimit + 1, -150, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + ", " + std::to_string(c.top));
        Save("Settings", "CalcLeft", calculator::PositionText(c.left).c_str());
        Save("Settings", "CalcTop", calculator::PositionText(c.top).c_str());
        Restart();
        if (c.corner) {
            EXPECT_EQ(window->LeftTwips(), 0);
            EXPECT_EQ(window->TopTwips(), 0);
        } else {
            // A limit need not fall on a whole pixel. For example, 28300 twips is 1886.67 pixels,
            // which lands on 1887 or 28305 twips, 5 away and within the half pixel allowed.
            EXPECT_NEAR(window->LeftTwips(), c.left, kPixel);
            EXPECT_NEAR(window->TopTwips(), c.top, kPixel);
        }
    }
}

// The converter and the memory frame report the rounded numbers exactly, so the direction of each
// half can be checked on them.
TEST_F(QuilloWindow, StoredPositionsAreRoundedHalvesToEven)
{
    Save("Settings", "CalcTop", "1234.5");
    Save("Settings", "CalcLeft", "1235.5");
    Save("Settings", "ConvTop", "10.5");
    Save("Settings", "ConvLeft", "-20.5");
    Save("Settings", "MDITop", "99.5");
    Start();
    // The halves go to the even neighbour: 10.5 to 10, -20.5 to -20 and 99.5 to 100. Rounding away
    // from zero would give 11 and -21 for the first two.
    EXPECT_EQ(converter.top, 10);
    EXPECT_EQ(converter.left, -20);
    EXPECT_EQ(frame.top, 100);
    // The window shows on whole pixels; the next move re-docks from there.
    EXPECT_NEAR(window->TopTwips(), 1234, kPixel);
    // 1236 twips is 82.4 pixels, shown at 82 or 1230 twips, which is 6 away.
    EXPECT_NEAR(window->LeftTwips(), 1236, kPixel);
}

} // namespace
} // namespace quillo_test
