// The printer object printing to PDF, and the canvas playing onto it: page orientation chosen
// by CalcPointSize before the job starts, text output, MetaPrint.

#include "drawing/cmetafile.h"
#include "platform/printer_object.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged.h"

using drawing::CMetaFile;
using drawing::DcFromHandle;
using platform::PrinterObject;

namespace {

// A4 without margins: Qt's A4 is 595 x 842 points, so 11900 x 16840 twips.
void A4(PrinterObject& p)
{
    p.Printer().setPageSize(QPageSize(QPageSize::A4));
    p.Printer().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

struct Pdf {
    QString text;
    int pages = 0;
    std::vector<QSizeF> media;
};

Pdf ReadPdf(const QString& path)
{
    Pdf pdf;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return pdf;
    pdf.text = QString::fromLatin1(f.readAll());
    pdf.pages = int(pdf.text.count(QRegularExpression(R"(/Type\s*/Page\b(?!s))")));
    QRegularExpression media(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])");
    for (auto it = media.globalMatch(pdf.text); it.hasNext();) {
        const auto m = it.next();
        pdf.media.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return pdf;
}

void Record(CMetaFile& m, float w, float h)
{
    m.Cls();
    m.DrawFXEvent_BoundsChanged(0, 0, w, h);
    auto& dc = *DcFromHandle(m.hdc());
    dc.MoveToEx(0, 0);
    dc.LineTo(int(w), int(h));
    m.MetaClose();
}

} // namespace

TEST(PrinterObject, PageSizeAndScaleInTwips)
{
    PrinterObject p;
    A4(p);
    EXPECT_FLOAT_EQ(p.Width(), 11900);
    EXPECT_FLOAT_EQ(p.Height(), 16840);
    EXPECT_FLOAT_EQ(p.ScaleWidth(), 11900);
    EXPECT_FLOAT_EQ(p.ScaleHeight(), 16840);
    p.SetScaleHeight(-p.ScaleHeight());
    EXPECT_FLOAT_EQ(p.ScaleHeight(), -16840);
    p.SetOrientation(2);
    EXPECT_EQ(p.Orientation(), 2);
    EXPECT_FLOAT_EQ(p.Width(), 16840);
    EXPECT_FLOAT_EQ(p.ScaleHeight(), -11900) << "the user scale keeps a twip a unit";
    EXPECT_NE(p.hdc(), 0);
}

struct PrinterCase {
    const char* name;
    float w, h;
    float ratio;
    int orientation;
    float pointSize;
};

TEST(CalcPointSize, PrinterChoosesTheOrientation)
{
    // A4 11900 x 16840 twips, ScaleHeight made negative.
    //  tall 1000 x 2000: portrait 11900 x 2000 / (16840 x 1000) = 1.41330, landscape 2.83025;
    //    portrait is nearer 1 and above it: N = 2000, portrait, 2000 / 16840.
    //  wide 2000 x 1000: portrait 0.353325, landscape 16840 / 23800 = 0.707563 (nearer);
    //    N = 1000 / 0.707563 = 1413.3 -> 1413, landscape, 1413 / 11900.
    //  The orientation follows the side of 1 that the chosen ratio lies on, not the orientation
    //  it was computed for:
    //  1000 x 850: portrait 11900 x 850 / 16840000 = 0.600653, landscape 14314000 / 11900000
    //    = 1.202857 (nearer, above 1): N = 850, portrait, 850 / 16840.
    //  1000 x 1270: portrait 15113000 / 16840000 = 0.897447 (nearer, below 1), landscape
    //    1.797210: N = 1270 / 0.897447 = 1415.1 -> 1415, landscape, 1415 / 11900.
    const PrinterCase cases[] = {
        {"tall", 1000, 2000, 11900.0f * 2000 / (16840.0f * 1000), 1, 2000.0f / 16840},
        {"wide", 2000, 1000, 16840.0f * 1000 / (11900.0f * 2000), 2, 1413.0f / 11900},
        {"landscape ratio above 1", 1000, 850, 16840.0f * 850 / (11900.0f * 1000), 1, 850.0f / 16840},
        {"portrait ratio below 1", 1000, 1270, 11900.0f * 1270 / (16840.0f * 1000), 2, 1415.0f / 11900},
    };
    for (const auto& c : cases) {
        PrinterObject p;
        A4(p);
        p.SetScaleHeight(-p.ScaleHeight());
        CMetaFile m;
        m.SetCanvas(&p);
        Record(m, c.w, c.h);
        float ratio = 0;
        const float ps = m.CalcPointSize(ratio);
        EXPECT_FLOAT_EQ(ratio, c.ratio) << c.name;
        EXPECT_EQ(p.Orientation(), c.orientation) << c.name;
        EXPECT_FLOAT_EQ(ps, c.pointSize) << c.name;
        EXPECT_FALSE(p.IsPrinting()) << "choosing the orientation starts no job";
    }
}

TEST(CalcPointSize, EqualRatiosGoLandscape)
{
    // A square page gives both orientations the same ratio; a square drawing has ratio 1,
    // which is not above 1: landscape, N = 1000, point size 1000 / 14400.
    PrinterObject p;
    p.Printer().setPageSize(QPageSize(QSizeF(720, 720), QPageSize::Point));
    p.Printer().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    p.SetScaleHeight(-p.ScaleHeight());
    CMetaFile m;
    m.SetCanvas(&p);
    Record(m, 1000, 1000);
    float ratio = 0;
    EXPECT_FLOAT_EQ(m.CalcPointSize(ratio), 1000.0f / 14400);
    EXPECT_EQ(ratio, 1.0f);
    EXPECT_EQ(p.Orientation(), 2);
}

TEST(PrinterObject, SheetIsPrintedInTheChosenOrientation)
{
    QTemporaryDir dir;
    const QString pdfPath = dir.filePath("sheet.pdf");
    PrinterObject p;
    p.SetOutputFileName(pdfPath.toStdString());
    A4(p);
    p.SetScaleHeight(-p.ScaleHeight());
    CMetaFile m;
    m.SetCanvas(&p);
    Record(m, 2000, 1000);
    float ratio = 0;
    m.CalcPointSize(ratio);
    EXPECT_FALSE(QFile::exists(pdfPath));
    m.MetaPlay(75, {}, {}, 0, -720);
    EXPECT_TRUE(p.IsPrinting());
    p.EndDoc();
    const Pdf pdf = ReadPdf(pdfPath);
    EXPECT_TRUE(pdf.text.startsWith("%PDF"));
    EXPECT_EQ(pdf.pages, 1);
    ASSERT_EQ(pdf.media.size(), 1u);
    EXPECT_GT(pdf.media[0].width(), pdf.media[0].height()) << "landscape";
}

TEST(PrinterObject, PrintMovesDownALineAndMeasuresInItsScale)
{
    QTemporaryDir dir;
    PrinterObject p;
    p.SetOutputFileName(dir.filePath("text.pdf").toStdString());
    A4(p);
    p.SetFontName("Arial");
    p.SetFontSize(12);
    // 12 pt = 240 twips to the em; Arial's M is 1706 / 2048 em, its line 2288 / 2048 em.
    EXPECT_NEAR(p.TextWidth("MMMMMMMMMM"), 240.0 * 1706 / 2048 * 10, 1.0);
    EXPECT_NEAR(p.TextHeight("M"), 240.0 * 2288 / 2048, 1.0);
    p.SetScaleHeight(-p.ScaleHeight());
    EXPECT_NEAR(p.TextHeight("M"), -240.0 * 2288 / 2048, 1.0) << "y up: a line is a step down";
    p.SetCurrentX(100);
    p.SetCurrentY(0);
    p.Print("Sparvik", false);
    EXPECT_NEAR(p.CurrentX(), 100 + p.TextWidth("Sparvik"), 0.01);
    p.Print("");
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_NEAR(p.CurrentY(), p.TextHeight("M"), 0.01);
    p.EndDoc();
    EXPECT_EQ(ReadPdf(dir.filePath("text.pdf")).pages, 1);
}

TEST(PrinterObject, NoOutputNoJob)
{
    QTemporaryDir dir;
    const QString pdfPath = dir.filePath("none.pdf");
    PrinterObject p;
    p.SetOutputFileName(pdfPath.toStdString());
    p.SetOrientation(2);
    p.SetOrientation(1);
    p.EndDoc();
    EXPECT_FALSE(QFile::exists(pdfPath));
}

TEST(MetaPrint, PrintsOnePageAndLeavesPixels)
{
    QTemporaryDir dir;
    const QString pdfPath = dir.filePath("meta.pdf");
    PrinterObject p;
    p.SetOutputFileName(pdfPath.toStdString());
    CMetaFile m;
    m.MetaPrint(p); // no picture: nothing
    EXPECT_FALSE(QFile::exists(pdfPath));
    Record(m, 1400, 1600);
    m.MetaPrint(p);
    EXPECT_EQ(p.ScaleMode(), platform::vbPixels);
    EXPECT_FALSE(p.IsPrinting());
    const Pdf pdf = ReadPdf(pdfPath);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_EQ(m.Canvas(), nullptr) << "the canvas's own target is untouched";
}

namespace {

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(PrinterObject, AJobThatCannotStartFailsEveryOutputAlikeUntilAborted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/sheet.pdf");
    PrinterObject p;
    p.SetOutputFileName(path.toStdString());
    std::string first;
    try {
        p.Print("Sparvik");
        ADD_FAILURE() << "no error";
    } catch (const platform::PrinterError& e) {
        first = e.MessageText();
    }
    // A PDF file that cannot be written: the one table's number and reason, not the printer's.
    EXPECT_EQ(first, "76 - Path not found: its folder does not exist");
    ASSERT_TRUE(p.Failed());
    EXPECT_EQ(p.Failure()->FileFailure(), common::WriteFailure::NoFolder);
    EXPECT_THROW(p.Line(0, 0, 100, 0), platform::PrinterError);
    EXPECT_THROW(p.EndDoc(), platform::PrinterError);
    p.Abort();
    EXPECT_FALSE(p.Failed());
    EXPECT_FALSE(QFile::exists(path));
    // Once the folder is there the next job starts.
    ASSERT_TRUE(QDir(dir.path()).mkdir("missing"));
    p.Print("Sparvik");
    p.EndDoc();
    EXPECT_EQ(ReadPdf(path).pages, 1);
}

// Why a job on a PDF file could not start, in the words every writer gives for that name:
// no folder, something that is no file at the name, a file or a folder the user may not
// write (the folder is the reason whatever its file allows), else the file cannot be written.
TEST(PrinterObject, WhyAPdfJobCouldNotStartIsSaidByTheOneTable)
{
    SPARVIK_AS_UNPRIVILEGED_USER();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    ASSERT_TRUE(QDir(dir.path()).mkpath("a-folder.pdf"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("open"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("shut"));
    for (const char* name : {"plain", "open/locked.pdf", "shut/locked.pdf", "shut/writable.pdf"}) {
        QFile file(QString::fromStdString(root + "/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    ASSERT_EQ(::chmod((root + "/open/locked.pdf").c_str(), 0444), 0);
    ASSERT_EQ(::chmod((root + "/shut/locked.pdf").c_str(), 0444), 0);
    ASSERT_EQ(::chmod((root + "/shut").c_str(), 0555), 0);
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"missing/sheet.pdf", "its folder does not exist"},
        {"plain/sheet.pdf", "its folder does not exist"},
        {"a-folder.pdf", "it is a device or a folder, not a file"},
        {"open/locked.pdf", "the file may not be written to"},
        {"shut/locked.pdf", "its folder may not be written to"},
        {"shut/writable.pdf", "its folder may not be written to"},
        {"shut/new.pdf", "its folder may not be written to"},
        {"open/new.pdf", "the file cannot be written"},
    };
    const QPrinter printer;
    for (const Case& c : cases)
        EXPECT_EQ(platform::JobStartFailureReason(printer, root + "/" + c.name), c.reason) << c.name;
    ::chmod((root + "/shut").c_str(), 0755);
}

TEST(PrinterObject, APdfFileIsPutInPlaceWholeOnlyByEndDoc)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older page");
    }
    PrinterObject p;
    p.SetOutputFileName(path.toStdString());
    A4(p);
    p.Print("Sparvik");
    p.Line(0, 500, 5000, 500);
    auto bytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_EQ(bytes(), "older page") << "the page goes beside it until the job ends";
    p.Abort();
    EXPECT_EQ(bytes(), "older page") << "an aborted job leaves the older file";
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"sheet.pdf"}) << "and nothing beside it";

    p.Print("Sparvik");
    p.EndDoc();
    EXPECT_TRUE(bytes().startsWith("%PDF"));
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"sheet.pdf"});
}

TEST(PrinterObject, APageThatCannotBeWrittenFailsAtEndDocAndKeepsTheOlderFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older page");
    }
    PrinterObject p;
    p.SetOutputFileName(path.toStdString());
    A4(p);
    {
        // A page far larger than the file may grow.
        const sparvik_test::FileSizeLimit limit(2000);
        for (int i = 0; i < 40; ++i)
            p.Print("Sparvik from the Sparvik project, line " + std::to_string(i));
        EXPECT_THROW(p.EndDoc(), platform::PrinterError);
    }
    ASSERT_TRUE(p.Failure().has_value());
    // The number and reason are the one table's for no room, as every other write path gives
    // them.
    EXPECT_EQ(p.Failure()->MessageText(), "61 - Disk full: the disk is full");
    EXPECT_EQ(p.Failure()->FileFailure(), common::WriteFailure::DiskFull);
    p.Abort();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "older page");
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"sheet.pdf"});
}
