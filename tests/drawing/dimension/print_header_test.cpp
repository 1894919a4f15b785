// The page header on a PDF page: the three texts where a reader of the page finds them (the
// product line at the left margin, the project name centred on the printable width, the
// date ending at the right margin, all on the first line, bold italic), and what the header
// leaves set on the printer and the converter.

#include "drawing/print_header.h"

#include "controls/core/mzr_converter.h"
#include "platform/printer_object.h"

#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/pdf_words.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Word = sparvik_test::PdfWord;

std::vector<Word> WordsOf(const QString& pdf)
{
    return sparvik_test::PdfWords(pdf);
}

std::string FontsOf(const QString& pdf)
{
    QProcess p;
    p.start("pdffonts", {pdf});
    p.waitForFinished(30000);
    return p.readAllStandardOutput().toStdString();
}

std::string Join(const std::vector<Word>& words)
{
    std::string s;
    for (const Word& w : words)
        s += (s.empty() ? "" : " ") + w.text;
    return s;
}

class PrintHeaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath("header.pdf");
        printer.SetOutputFileName(pdf.toStdString());
        printer.Printer().setPageSize(QPageSize(QPageSize::A4));
        printer.Printer().setPageMargins(QMarginsF(36, 30, 36, 30), QPageLayout::Point);
        printer.SetFontName("Arial");
        printer.SetFontSize(10);
    }

    QTemporaryDir dir;
    QString pdf;
    platform::PrinterObject printer;
    controls::MzrConverter converter{'.'};
};

TEST_F(PrintHeaderTest, ThreeTextsOnTheFirstLineOfThePage)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string dayBefore = drawing::ShortDateText();
    drawing::PrintHeader(printer, 12, "Smithfield", converter);
    const std::string dayAfter = drawing::ShortDateText();
    const QRectF paint = printer.Printer().pageLayout().paintRect(QPageLayout::Point);
    printer.EndDoc();

    std::vector<Word> words = WordsOf(pdf);
    ASSERT_FALSE(words.empty());
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
    const auto name = std::find_if(words.begin(), words.end(), [](const Word& w) { return w.text == "Smithfield"; });
    ASSERT_NE(name, words.end());
    const std::vector<Word> product(words.begin(), name);
    const std::vector<Word> date(name + 1, words.end());

    // A point covers the difference between the measured advance and the glyph boxes.
    constexpr double tol = 1.0;
    EXPECT_EQ(Join(product), "Sparvik from the Sparvik project");
    ASSERT_FALSE(product.empty());
    EXPECT_NEAR(product.front().xMin, paint.left(), tol);
    EXPECT_NEAR((name->xMin + name->xMax) / 2, paint.left() + paint.width() / 2, tol);
    const std::string dateText = Join(date);
    EXPECT_TRUE(dateText == dayBefore || dateText == dayAfter) << dateText;
    ASSERT_FALSE(date.empty());
    EXPECT_NEAR(date.back().xMax, paint.right(), tol);
    // One line, at the top of the printable area.
    for (const Word& w : words) {
        EXPECT_NEAR(w.yMax, words.front().yMax, 0.5) << w.text;
        EXPECT_LT(w.yMin, paint.top() + 15) << w.text;
        EXPECT_GE(w.yMin, paint.top() - 1) << w.text;
    }
    if (!QStandardPaths::findExecutable("pdffonts").isEmpty()) {
        EXPECT_NE(FontsOf(pdf).find("BoldItalic"), std::string::npos);
    }
}

TEST_F(PrintHeaderTest, LeavesTheSecondLineBoldItalic)
{
    drawing::PrintHeader(printer, 12, "Untitled", converter);
    EXPECT_TRUE(printer.FontBold());
    EXPECT_TRUE(printer.FontItalic());
    EXPECT_EQ(printer.CurrentX(), 0);
    EXPECT_EQ(printer.CurrentY(), printer.TextHeight(drawing::ShortDateText()));
    printer.EndDoc();
}

TEST_F(PrintHeaderTest, UnitMarksFromTheHeaderOnInMetricModeOnly)
{
    converter.SetShowUnits(false);
    drawing::PrintHeader(printer, 12, "Untitled", converter);
    EXPECT_FALSE(converter.ShowUnits());
    drawing::PrintHeader(printer, 1000, "Untitled", converter);
    EXPECT_TRUE(converter.ShowUnits());
    printer.EndDoc();
}

} // namespace
