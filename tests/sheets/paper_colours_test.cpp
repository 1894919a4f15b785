// Colours on white paper: a colour too light to read there prints black, by its contrast with
// white; a colour page of the start-up colours prints its texts black, not in the screen's
// yellow, and the screen keeps its colours.
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

#include "sheets/sheet_page.h"
#include "tests/sheets/sheet_fixture.h"

namespace sheets_test {
namespace {

// The contrast with white is 1.05 / (L + 0.05), L = 0.2126 R + 0.7152 G + 0.0722 B over the
// linearised channels ((c / 255 + 0.055) / 1.055)^2.4; below 3:1 (L above 0.3) prints black.
// Each L below was worked out by hand from those formulas.
TEST(PaperColours, ColoursTooLightToReadOnWhitePrintBlack)
{
    struct Case {
        const char* name;
        int32_t colour; // &HBBGGRR
        bool black;
    };
    const Case cases[] = {
        {"white, L 1", 0xFFFFFF, true},
        {"yellow, L 0.9278, 1.07:1", 0x00FFFF, true},
        {"cyan, L 0.7874", 0xFFFF00, true},
        {"pure green, L 0.7152, 1.37:1", 0x00FF00, true},
        {"light grey C0, L 0.527, 1.82:1", 0xC0C0C0, true},
        {"orange FF8000, L 0.367, 2.52:1", 0x0080FF, true},
        {"grey 149, L 0.3005, 2.998:1", 0x959595, true},
        {"grey 148, L 0.2961, 3.03:1", 0x949494, false},
        {"magenta, L 0.2848, 3.14:1", 0xFF00FF, false},
        {"red, L 0.2126, 4.0:1", 0x0000FF, false},
        {"mid grey 80, L 0.2159, 3.95:1", 0x808080, false},
        {"dark green 008000, L 0.1544, 5.14:1", 0x008000, false},
        {"blue, L 0.0722, 8.6:1", 0xFF0000, false},
        {"black", 0x000000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sheets::OnWhitePaper(c.colour), c.black ? 0 : c.colour) << c.name;
}

class PaperColourPage : public SheetFixture {
protected:
    PaperColourPage() { Rezude(0, 8, 144, 10.5f); }

    // The printed page at 72 dpi; null without pdftoppm.
    QImage Page() const
    {
        const QString base = dir.filePath("page");
        QProcess p;
        p.start("pdftoppm", {"-r", "72", "-singlefile", "-png", pdfPath, base});
        p.waitForFinished(30000);
        return QImage(base + ".png");
    }
    static int Dots(const QImage& page, const std::function<bool(const QColor&)>& test)
    {
        int n = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                n += test(page.pixelColor(x, y)) ? 1 : 0;
        return n;
    }
};

TEST_F(PaperColourPage, TextsInTheScreensYellowPrintBlackOnAColourPage)
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const auto yellow = [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 90; };
    const auto red = [](const QColor& c) { return c.red() > 160 && c.green() < 90 && c.blue() < 90; };
    const auto blue = [](const QColor& c) { return c.blue() > 160 && c.red() < 90 && c.green() < 90; };
    // The start-up colours: yellow texts, red dimensions, white outlines.
    ASSERT_EQ(state.m_textcolor, 0xFFFF);
    printer.SetColorMode(2);
    Print();
    QImage page = Page();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(Dots(page, yellow), 0) << "the dimension figures and the slope title in yellow";
    EXPECT_GT(Dots(page, red), 50) << "the dimensions keep their readable red";
    // The screen keeps its colours.
    EXPECT_EQ(state.m_textcolor, 0xFFFF);
    EXPECT_EQ(state.m_linecolor, 0xFFFFFF);
    EXPECT_EQ(state.m_dimcolor, 0xFF);

    // A text colour dark enough for paper prints as it is.
    state.m_textcolor = 0xFF0000; // blue
    Print();
    page = Page();
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(Dots(page, blue), 20);
    EXPECT_TRUE(prompts.Messages().empty());
}

} // namespace
} // namespace sheets_test
