// Text painted from glyphs shaped once must land on the same pixels as text shaped on every
// paint: same fonts, sizes, colours, alignments, angles and sub-pixel starts.

#include "drawing/gdi.h"
#include "drawing/painter_dc.h"
#include "tests/support/pdf_words.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using drawing::PainterDC;

namespace {

struct FontCase {
    const char* face;
    int32_t height; // logical units; the mapping below makes them fractional pixels
    int32_t weight;
    uint8_t italic;
    int32_t escapement;
};

// Upright text in several faces, sizes and styles; text turned by right angles, and by others
// (which keep the painter's own path); a size above the raster's glyph cache. Each font is
// also drawn underlined.
const FontCase kFonts[] = {
    {"Arial", -24, 400, 0, 0},      {"Arial", -31, 700, 0, 0},   {"Arial", -17, 400, 1, 0},
    {"Times New Roman", -27, 400, 0, 0}, {"Courier New", -22, 700, 0, 0}, {"Arial", 29, 400, 0, 0},
    {"Arial", -26, 400, 0, 900},    {"Arial", -21, 700, 0, 2700}, {"Arial", -26, 400, 0, 1800},
    {"Arial", -26, 400, 0, 300},    {"Arial", -190, 400, 0, 0},
};

const char* const kTexts[] = {
    "12'-6 1/2\"", "Jack 3 - 4'-11 3/4\"", "6/12", "AVAWAV To", "45\xB0", "1\xBD\" \xBC \xBE \x96 \x93q\x94",
    "a b  c ", "Ridge", ".",
    // Every other printable Windows-1252 character.
    "!#$%&()*+,-0123456789:;<=>?@", "BCDEFGHIJKLMNOPQRSUXYZ[\\]^_`", "defghijklmnoprstuvwxyz{|}~",
    "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x95\x97\x98\x99\x9A\x9B\x9C\x9E\x9F",
    "\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAE\xAF\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xBB\xBF",
    "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF",
    "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF",
};

drawing::Handle Font(const FontCase& c, bool underline = false)
{
    drawing::LogFont f;
    f.height = c.height;
    f.weight = c.weight;
    f.italic = c.italic;
    f.underline = underline ? 1 : 0;
    f.escapement = c.escapement;
    std::strncpy(f.faceName.data(), c.face, f.faceName.size() - 1);
    return drawing::CreateFontIndirect(f);
}

// Every font, text and alignment at starts spread over fractions of a pixel, in colours and
// background modes that change between texts, some after a line left the painter opaque; the mapping scales 1000 units to 337 pixels,
// so starts and sizes fall between pixels. A start left of the image is included.
void DrawTexts(QPainter& painter)
{
    PainterDC dc(painter);
    dc.SetMapMode(drawing::MM_ANISOTROPIC);
    dc.SetWindowExtEx(1000, 1000);
    dc.SetViewportExtEx(337, 337);
    dc.SetViewportOrgEx(-3, 1);
    const uint32_t aligns[] = {drawing::TA_LEFT | drawing::TA_TOP, drawing::TA_CENTER | drawing::TA_BASELINE,
                               drawing::TA_RIGHT | drawing::TA_BOTTOM};
    int i = 0;
    for (const FontCase& c : kFonts) {
        for (const bool underline : {false, true}) {
            const drawing::Handle font = Font(c, underline);
            const drawing::Handle old = dc.SelectObject(font);
            for (const char* text : kTexts) {
                // A line drawn in either background mode leaves the painter in it: drawText fills
                // the background of its text on an opaque one.
                if (i % 7 == 0) {
                    dc.SetBkMode(i % 14 == 0 ? drawing::OPAQUE : drawing::TRANSPARENT);
                    dc.SetBkColor(0x40C040u);
                    dc.MoveToEx(-20 + (i * 97) % 2400, 40 + (i * 53) % 1700);
                    dc.LineTo(-20 + (i * 97) % 2400 + 30, 40 + (i * 53) % 1700);
                }
                for (const uint32_t align : aligns) {
                    dc.SetTextAlign(align);
                    dc.SetTextColor(i % 3 == 0 ? 0x000000u : i % 3 == 1 ? 0x2000C0u : 0x00A040u);
                    dc.SetBkMode(i % 5 == 0 ? drawing::OPAQUE : drawing::TRANSPARENT);
                    dc.SetBkColor(0xC0E0FFu);
                    dc.TextOut(-20 + (i * 97) % 2400, 40 + (i * 53) % 1700, text);
                    ++i;
                }
            }
            dc.SelectObject(old);
            drawing::DeleteObject(font);
        }
    }
}

QImage Paint(bool keepShaped, int dpi = 96, const std::function<void(QPainter&)>& draw = DrawTexts)
{
    drawing::KeepShapedTexts(keepShaped);
    QImage image(900, 700, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        draw(painter);
    }
    drawing::KeepShapedTexts(true);
    return image;
}

// Pixels that differ, for the failure message.
int Differing(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST(PainterText, ShapedOnceLandsOnTheSamePixelsAsShapedEachTime)
{
    const QImage each = Paint(false);
    // The first paint shapes and keeps; the second draws only kept glyphs.
    const QImage first = Paint(true);
    const QImage again = Paint(true);
    ASSERT_EQ(each.size(), first.size());
    EXPECT_EQ(Differing(each, first), 0);
    EXPECT_EQ(Differing(each, again), 0);
    // Something was drawn at all.
    QImage blank(each.size(), each.format());
    blank.fill(Qt::white);
    EXPECT_GT(Differing(each, blank), 10000);
}

TEST(PainterText, KeptGlyphsFollowTheDeviceResolution)
{
    // The same texts on a 96-dpi raster and then a 300-dpi one: glyphs kept for the first must
    // not be drawn on the second.
    (void)Paint(true, 96);
    EXPECT_EQ(Differing(Paint(false, 300), Paint(true, 300)), 0);
}

TEST(PainterText, KeptGlyphsFollowThePainterOffset)
{
    // A painter already moved by a fraction of a pixel (as a box's contents may be).
    auto shifted = [](QPainter& p) {
        p.translate(0.37, -0.61);
        DrawTexts(p);
    };
    EXPECT_EQ(Differing(Paint(false, 96, shifted), Paint(true, 96, shifted)), 0);
}

// Runs of texts in one font and colour, and of lines in one pen, as a layout draws its labels
// and members: on a raster they are drawn together, and must land on the same pixels as each
// drawn by itself, in the order drawn (members across labels and labels across members; the
// same pen after another and back; a wide pen; a colour, background or font change inside a
// run; turned texts beside upright ones; a flood fill that reads back what was drawn).
void DrawRuns(QPainter& painter)
{
    PainterDC dc(painter);
    dc.SetMapMode(drawing::MM_ANISOTROPIC);
    dc.SetWindowExtEx(1000, 1000);
    dc.SetViewportExtEx(337, 337);
    dc.SetViewportOrgEx(-3, 1);
    dc.SetBkMode(drawing::TRANSPARENT);
    dc.SetBkColor(0x40C040u);
    const drawing::Handle fonts[] = {Font({"Arial", -24, 400, 0, 0}), Font({"Arial", -24, 400, 0, 900}),
                                     Font({"Arial", -21, 700, 0, 2700}), Font({"Arial", -26, 400, 0, 300})};
    const drawing::Handle pens[] = {drawing::CreatePen(drawing::PS_SOLID, 0, 0x000000u),
                                    drawing::CreatePen(drawing::PS_DASH, 0, 0x0000C0u),
                                    drawing::CreatePen(drawing::PS_DOT, 1, 0xC00000u),
                                    drawing::CreatePen(drawing::PS_SOLID, 9, 0x00A040u)};
    const drawing::Handle oldFont = dc.SelectObject(fonts[0]);
    const drawing::Handle oldPen = dc.SelectObject(pens[0]);
    // Labels and members left of x 2000 and above y 1900; the square filled at the end lies
    // right of them.
    for (int block = 0; block < 12; ++block) {
        // A run of labels, some in another font, colour or background mode at its end.
        dc.SelectObject(fonts[block % 3 == 2 ? 1 + block % 2 : 0]);
        dc.SetTextAlign(block % 2 ? drawing::TA_CENTER | drawing::TA_BASELINE : drawing::TA_LEFT | drawing::TA_TOP);
        for (int i = 0; i < 10; ++i) {
            if (i == 8)
                dc.SetTextColor(block % 4 == 0 ? 0x2000C0u : 0x000000u);
            if (i == 9 && block % 5 == 0)
                dc.SetBkMode(drawing::OPAQUE);
            if (i == 9 && block % 7 == 0)
                dc.SelectObject(fonts[3]);
            const int at = block * 10 + i;
            dc.TextOut((at * 97) % 1700, 30 + (at * 61) % 1800, kTexts[at % 9]);
            dc.SetBkMode(drawing::TRANSPARENT);
        }
        dc.SetTextColor(0x000000u);
        // A run of members across those labels, the pen changing and coming back.
        for (int i = 0; i < 8; ++i) {
            if (i == 5)
                dc.SelectObject(pens[1 + block % 3]);
            if (i == 7)
                dc.SelectObject(pens[i % 2]);
            if (i == 7 && block % 6 == 0)
                dc.SetBkMode(drawing::OPAQUE);
            const int at = block * 10 + i;
            const int x = (at * 97) % 1700;
            const int y = 30 + (at * 61) % 1800;
            dc.MoveToEx(x - 40, y + 20 + i * 7);
            dc.LineTo(x + 260, y - 10 - i * 5);
            dc.LineTo(x + 260, y - 10 - i * 5); // a point
            dc.LineTo(x + 250, y + 150);
        }
        dc.SetBkMode(drawing::TRANSPARENT);
        dc.SelectObject(pens[0]);
    }
    // A closed square filled after the lines that close it, still in a run.
    dc.MoveToEx(2100, 1500);
    dc.LineTo(2500, 1500);
    dc.LineTo(2500, 1900);
    dc.LineTo(2100, 1900);
    dc.LineTo(2100, 1500);
    const drawing::Handle brush = drawing::CreateBrushIndirect({drawing::BS_SOLID, 0x80E0E0u, 0});
    const drawing::Handle oldBrush = dc.SelectObject(brush);
    dc.FloodFill(2300, 1700, 0x000000u);
    // A label over the fill, drawn once the fill is.
    dc.TextOut(2150, 1650, kTexts[0]);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
    drawing::DeleteObject(brush);
    for (const drawing::Handle h : pens)
        drawing::DeleteObject(h);
    for (const drawing::Handle h : fonts)
        drawing::DeleteObject(h);
}

TEST(PainterText, RunsOfTextsAndLinesLandOnTheSamePixelsAsEachByItself)
{
    const QImage each = Paint(false, 96, DrawRuns);
    const QImage first = Paint(true, 96, DrawRuns);
    const QImage again = Paint(true, 96, DrawRuns);
    EXPECT_EQ(Differing(each, first), 0);
    EXPECT_EQ(Differing(each, again), 0);
    QImage blank(each.size(), each.format());
    blank.fill(Qt::white);
    EXPECT_GT(Differing(each, blank), 10000);
    // The square was filled: its middle (2300, 1700 at 337 pixels a thousand) is the brush's.
    EXPECT_EQ(each.pixel(772, 574) & 0xFFFFFFu, 0xE0E080u);
}

// A page writes its text as text, however small: Qt gives a font a whole number of the
// printer's pixels, and below half a pixel it had no glyphs and drew empty boxes (the labels of
// a hip layout of thousands of jacks). Each text, from a twentieth of a pixel to twelve pixels
// high, is read back by pdftotext at its place and of its size.
TEST(PainterText, TextOfAnySizeOnAPageStaysText)
{
    if (!sparvik_test::HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("texts.pdf");
    // Font heights in thousandths of a printer pixel (1200 dpi), each text its own word.
    struct Case {
        int32_t height;
        const char* text;
    };
    const Case cases[] = {{50, "T0.05"}, {200, "T0.2"}, {490, "T0.49"}, {700, "T0.7"}, {1300, "T1.3"}, {12000, "T12"}};
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        ASSERT_EQ(printer.resolution(), 1200);
        QPainter painter(&printer);
        PainterDC dc(painter, drawing::DT_RASPRINTER);
        // A thousand logical units a printer pixel.
        dc.SetMapMode(drawing::MM_ANISOTROPIC);
        dc.SetWindowExtEx(1000, 1000);
        dc.SetViewportExtEx(1, 1);
        dc.SetTextAlign(drawing::TA_LEFT | drawing::TA_BASELINE);
        int32_t y = 0;
        for (const Case& c : cases) {
            y += 1200 * 1000 / 2; // half an inch down each time, at an inch from the left
            const drawing::Handle font = Font({"Arial", -c.height, 400, 0, 0});
            const drawing::Handle old = dc.SelectObject(font);
            dc.TextOut(1200 * 1000, y, c.text);
            dc.SelectObject(old);
            drawing::DeleteObject(font);
        }
    }
    const std::vector<sparvik_test::PdfWord> words = sparvik_test::PdfWords(pdf);
    double baseline = 0;
    for (const Case& c : cases) {
        baseline += 36; // points: half an inch
        const auto word = std::find_if(words.begin(), words.end(),
                                       [&](const sparvik_test::PdfWord& w) { return w.text == c.text; });
        ASSERT_NE(word, words.end()) << c.text << " is not text on the page";
        // The em in points (72 of them an inch of 1200 pixels); the box pdftotext gives is
        // the font's ascent and descent, 0.905 and 0.212 of the em in Liberation Sans. Qt
        // sizes a font of a pixel or more in whole pixels: within half a pixel.
        const double em = c.height / 1000.0 * 72 / 1200;
        const double off = 0.1 * em + (c.height >= 1000 ? 0.5 * 72 / 1200 : 0) + 1e-4;
        EXPECT_NEAR(word->xMin, 72, off) << c.text;
        EXPECT_NEAR(word->yMax - word->yMin, 1.117 * em, 1.117 * off) << c.text;
        EXPECT_NEAR(word->yMin, baseline - 0.905 * em, off) << c.text;
    }
}
