// Placeable metafile files: the header, MetaSave's writing (and its failures), MetaLoad, and
// a saved file read by an independent reader (libwmf's wmf2svg).

#include "common/error.h"
#include "drawing/cmetafile.h"
#include "drawing/file_io.h"
#include "platform/picture_box.h"
#include "wmf_records.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using drawing::CMetaFile;
using drawing::DcFromHandle;
namespace wmf = drawing::wmf;

namespace {

std::vector<uint8_t> Bytes(const std::string& path) { return drawing::ReadWholeFile(path).value_or(std::vector<uint8_t>{}); }

void WriteText(const std::string& path, const std::string& text)
{
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), qint64(text.size()));
}

std::string Text(const std::string& path)
{
    const auto b = Bytes(path);
    return std::string(b.begin(), b.end());
}

// A 1000 x 500 drawing on a y-up box: two diagonals, a red line 100 units above the bottom,
// and a text; `f` times as large when given.
struct Drawing {
    platform::PictureBox box;
    CMetaFile m;
    explicit Drawing(int f = 1)
    {
        box.resize(320, 320);
        box.SetScaleHeight(-4800);
        m.SetCanvas(&box);
        m.Cls();
        m.DrawFXEvent_BoundsChanged(0, 0, 1000.0f * f, 500.0f * f);
        auto& dc = *DcFromHandle(m.hdc());
        dc.MoveToEx(0, 0);
        dc.LineTo(1000 * f, 500 * f);
        dc.MoveToEx(0, 500 * f);
        dc.LineTo(1000 * f, 0);
        m.SetForeColor(0x0000FF);
        dc.MoveToEx(100 * f, 100 * f);
        dc.LineTo(900 * f, 100 * f);
        dc.TextOut(300 * f, 300 * f, "Hello");
        m.MetaClose();
    }
    // The Export Metafile command's call.
    bool Save(const std::string& path)
    {
        return m.MetaSave(path, m.hmf(), 0, 0, int32_t(m.MaxX() - m.MinX()), int32_t(m.MaxY() - m.MinY()));
    }
};

} // namespace

TEST(PlaceableHeader, BytesOfAThousandByFiveHundredPicture)
{
    // Worked by hand: key D7 CD C6 9A, handle 0, box 0 0 1000 500, 1000 units per inch,
    // reserved 0; checksum 5711 ^ 03E8 ^ 01F4 ^ 03E8 = 56E5.
    const std::array<uint8_t, 22> expected = {0xD7, 0xCD, 0xC6, 0x9A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE8,
                                              0x03, 0xF4, 0x01, 0xE8, 0x03, 0x00, 0x00, 0x00, 0x00, 0xE5, 0x56};
    EXPECT_EQ(drawing::PlaceableHeader(0, 0, 1000, 500, 1000), expected);
}

TEST(MetaSave, WritesHeaderThenTheMappedMetafile)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("export.wmf").toStdString();
    Drawing d;
    ASSERT_TRUE(d.Save(path));
    const auto file = Bytes(path);
    ASSERT_GT(file.size(), 22u + 18u);
    const auto header = drawing::PlaceableHeader(0, 0, 1000, 500, 1000);
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 22), std::vector<uint8_t>(header.begin(), header.end()));
    EXPECT_EQ(testing_wmf::Word(file, 20), 0x56E5);
    const std::vector<uint8_t> body(file.begin() + 22, file.end());
    const uint32_t words = testing_wmf::Word(body, 6) | (uint32_t(testing_wmf::Word(body, 8)) << 16);
    EXPECT_EQ(words * 2, body.size());
    const auto recs = testing_wmf::Records(body);
    // y up on the target: window extent (1000, 0 - 500), origin (0, 500 + 0); viewport
    // (1000 / 15, 500 / 15) = (66.7, 33.3) -> (67, 33).
    ASSERT_GE(recs.size(), 5u);
    EXPECT_EQ(recs[0].function, wmf::SETMAPMODE);
    EXPECT_EQ(recs[0].params[0], 7);
    EXPECT_EQ(recs[1].function, wmf::SETWINDOWEXT);
    EXPECT_EQ(recs[1].S(1), 1000);
    EXPECT_EQ(recs[1].S(0), -500);
    EXPECT_EQ(recs[2].function, wmf::SETWINDOWORG);
    EXPECT_EQ(recs[2].S(1), 0);
    EXPECT_EQ(recs[2].S(0), 500);
    EXPECT_EQ(recs[3].function, wmf::SETVIEWPORTEXT);
    EXPECT_EQ(recs[3].S(1), 67);
    EXPECT_EQ(recs[3].S(0), 33);
    std::vector<std::pair<int, int>> lineEnds;
    for (const auto& r : recs)
        if (r.function == wmf::LINETO)
            lineEnds.emplace_back(r.S(1), r.S(0));
    EXPECT_EQ(lineEnds, (std::vector<std::pair<int, int>>{{1000, 500}, {1000, 0}, {900, 100}}));
}

// The drawing 100 times over (100000 x 50000 units, a roof of 100 m in millimetres) is
// recorded at a quarter of its size, the smallest whole fraction within 16 bits; its file is
// a placeable metafile of that size: box (0, 0, 25000, 12500), checksum 5711 ^ 61A8 ^ 30D4 ^
// 03E8 = 0585, window (25000, -12500) from (0, 12500), the lines' ends a quarter of the
// drawing's. The viewport keeps the picture's size in pixels (100000 / 15, 50000 / 15).
TEST(MetaSave, DrawingBeyondSixteenBitsSavesAPlaceableFileOfItsScale)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("export.wmf").toStdString();
    Drawing d(100);
    ASSERT_TRUE(d.Save(path));
    const auto file = Bytes(path);
    ASSERT_GT(file.size(), 22u + 18u);
    const auto header = drawing::PlaceableHeader(0, 0, 25000, 12500, 1000);
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 22), std::vector<uint8_t>(header.begin(), header.end()));
    EXPECT_EQ(testing_wmf::Word(file, 20), 0x0585);
    const std::vector<uint8_t> body(file.begin() + 22, file.end());
    const uint32_t words = testing_wmf::Word(body, 6) | (uint32_t(testing_wmf::Word(body, 8)) << 16);
    EXPECT_EQ(words * 2, body.size());
    const auto recs = testing_wmf::Records(body);
    ASSERT_GE(recs.size(), 5u);
    EXPECT_EQ(recs[1].function, wmf::SETWINDOWEXT);
    EXPECT_EQ(recs[1].S(1), 25000);
    EXPECT_EQ(recs[1].S(0), -12500);
    EXPECT_EQ(recs[2].function, wmf::SETWINDOWORG);
    EXPECT_EQ(recs[2].S(1), 0);
    EXPECT_EQ(recs[2].S(0), 12500);
    EXPECT_EQ(recs[3].function, wmf::SETVIEWPORTEXT);
    EXPECT_EQ(recs[3].S(1), 6667);
    EXPECT_EQ(recs[3].S(0), 3333);
    std::vector<std::pair<int, int>> lineEnds;
    for (const auto& r : recs)
        if (r.function == wmf::LINETO)
            lineEnds.emplace_back(r.S(1), r.S(0));
    EXPECT_EQ(lineEnds, (std::vector<std::pair<int, int>>{{25000, 12500}, {25000, 0}, {22500, 2500}}));
}

TEST(MetaSave, NegativeOriginWidensTheWindow)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("o.wmf").toStdString();
    Drawing d;
    ASSERT_TRUE(d.m.MetaSave(path, d.m.hmf(), -200, -100, 1000, 500));
    const auto file = Bytes(path);
    const auto recs = testing_wmf::Records(std::vector<uint8_t>(file.begin() + 22, file.end()));
    // extent (1000 + 200, -100 - 500), origin (-200, 500 - 100)
    EXPECT_EQ(recs[1].S(1), 1200);
    EXPECT_EQ(recs[1].S(0), -600);
    EXPECT_EQ(recs[2].S(1), -200);
    EXPECT_EQ(recs[2].S(0), 400);
}

TEST(MetaSave, NoPictureAnswersFalseAndLeavesTheFileAlone)
{
    QTemporaryDir dir;
    const std::string existing = dir.filePath("keep.wmf").toStdString();
    WriteText(existing, "OLD CONTENT");
    CMetaFile m;
    EXPECT_FALSE(m.MetaSave(existing, 0, 0, 0, 1000, 500));
    EXPECT_EQ(Text(existing), "OLD CONTENT");
    const std::string fresh = dir.filePath("none.wmf").toStdString();
    EXPECT_FALSE(m.MetaSave(fresh, 0, 0, 0, 1000, 500));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(fresh)));
}

TEST(MetaSave, UnwritablePlaceAnswersFalse)
{
    Drawing d;
    EXPECT_FALSE(d.Save("/nonexistent-folder/export.wmf"));
    QTemporaryDir dir;
    EXPECT_FALSE(d.Save(dir.path().toStdString())) << "a folder in the way";
    EXPECT_TRUE(QDir(dir.path()).exists());
}

// A write that fails part-way (the file-size limit stands in for a full disk) must not
// report success nor leave the old file emptied or half-written.
TEST(MetaSave, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("export.wmf").toStdString();
    WriteText(path, "OLD CONTENT");
    Drawing d;
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = d.Save(path);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Text(path), "OLD CONTENT");
    ASSERT_TRUE(d.Save(path)); // and with room it is written
    EXPECT_GT(Bytes(path).size(), 64u);
}

TEST(MetaLoad, ReadsPlaceableAndPlainFiles)
{
    QTemporaryDir dir;
    const std::string placeable = dir.filePath("p.wmf").toStdString();
    Drawing d;
    ASSERT_TRUE(d.Save(placeable));
    const auto file = Bytes(placeable);

    CMetaFile a;
    const int32_t h = a.MetaLoad(placeable);
    ASSERT_NE(h, 0);
    EXPECT_EQ(a.hmf(), h);
    EXPECT_EQ(*drawing::GetMetaFileBits(h), std::vector<uint8_t>(file.begin() + 22, file.end()));

    // without the key the whole file is the metafile
    const std::string plain = dir.filePath("plain.wmf").toStdString();
    const std::vector<uint8_t> body(file.begin() + 22, file.end());
    ASSERT_TRUE(drawing::WriteWholeFile(plain, body));
    CMetaFile b;
    ASSERT_NE(b.MetaLoad(plain), 0);
    EXPECT_EQ(*drawing::GetMetaFileBits(b.hmf()), body);
}

TEST(MetaLoad, RefusesASecondPictureAndMissingOrForeignFiles)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("p.wmf").toStdString();
    Drawing d;
    ASSERT_TRUE(d.Save(path));
    try {
        d.m.MetaLoad(path);
        FAIL() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), 525);
        EXPECT_EQ(e.source(), "MetaLoad");
        EXPECT_EQ(e.description(), "A metafile already exists!");
    }
    CMetaFile m;
    EXPECT_EQ(m.MetaLoad(dir.filePath("missing.wmf").toStdString()), 0);
    EXPECT_EQ(m.hmf(), 0);
    const std::string junk = dir.filePath("junk.wmf").toStdString();
    WriteText(junk, "this is no metafile at all");
    EXPECT_EQ(m.MetaLoad(junk), 0);
    EXPECT_EQ(m.hmf(), 0);
}

TEST(MetaLoad, TruncatedOrCorruptRecordsPlayWithoutHarm)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("p.wmf").toStdString();
    Drawing d;
    ASSERT_TRUE(d.Save(path));
    auto file = Bytes(path);
    std::vector<uint8_t> body(file.begin() + 22, file.end());
    for (size_t cut : {body.size() / 2, body.size() - 7, size_t{30}}) {
        std::vector<uint8_t> part(body.begin(), body.begin() + std::ptrdiff_t(cut));
        QImage img(50, 50, QImage::Format_RGB32);
        QPainter p(&img);
        drawing::PainterDC dc(p);
        drawing::PlayMetaFile(dc, part);
    }
    // a record claiming a huge point count
    std::vector<uint8_t> bad(18 + 8);
    std::copy_n(body.begin(), 18, bad.begin());
    size_t at = 18;
    for (uint16_t w : {uint16_t(4), uint16_t(0), uint16_t(wmf::POLYLINE), uint16_t(0x7FFF)}) {
        bad[at++] = uint8_t(w & 0xFF);
        bad[at++] = uint8_t(w >> 8);
    }
    QImage img(50, 50, QImage::Format_RGB32);
    QPainter p(&img);
    drawing::PainterDC dc(p);
    EXPECT_TRUE(drawing::PlayMetaFile(dc, bad));
}

// The saved file read by libwmf: the lines are where the drawing has them, the red one red.
TEST(MetaSave, IndependentReaderSeesTheLines)
{
    const QString tool = QStandardPaths::findExecutable("wmf2svg");
    if (tool.isEmpty())
        GTEST_SKIP() << "wmf2svg (Debian package libwmf-bin) is not installed";
    // The drawing as it is, and 100 times over (recorded at a quarter of its size).
    for (const int factor : {1, 100}) {
        SCOPED_TRACE(factor);
        QTemporaryDir dir;
        const QString wmfPath = dir.filePath("export.wmf");
        const QString svgPath = dir.filePath("export.svg");
        Drawing d(factor);
        ASSERT_TRUE(d.Save(wmfPath.toStdString()));
        QProcess proc;
        proc.start(tool, {"-o", svgPath, wmfPath});
        ASSERT_TRUE(proc.waitForFinished(20000));
        ASSERT_EQ(proc.exitCode(), 0) << proc.readAllStandardError().toStdString();
        QFile f(svgPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(f.readAll());

        const auto size = QRegularExpression(R"re(<svg width="([\d.]+)" height="([\d.]+)")re").match(svg);
        ASSERT_TRUE(size.hasMatch());
        const double w = size.captured(1).toDouble();
        const double h = size.captured(2).toDouble();
        EXPECT_NEAR(w / h, 2.0, 0.01);

        struct Seen {
            double x1, y1, x2, y2;
            QString colour;
        };
        std::vector<Seen> lines;
        QRegularExpression lineRe(
            R"re(<line x1="([-\d.]+)" y1="([-\d.]+)" x2="([-\d.]+)" y2="([-\d.]+)"\s*style="[^"]*stroke:(\w+)")re");
        for (auto it = lineRe.globalMatch(svg); it.hasNext();) {
            const auto m = it.next();
            lines.push_back({m.captured(1).toDouble() / w, m.captured(2).toDouble() / h, m.captured(3).toDouble() / w,
                             m.captured(4).toDouble() / h, m.captured(5)});
        }
        // In the picture's own fractions, y down: (0, 0)-(1000, 500) runs from the bottom left to
        // the top right; the red line lies at 100 of 500 from the bottom, 0.8 down.
        const Seen expected[] = {
            {0, 1, 1, 0, "black"},
            {0, 0, 1, 1, "black"},
            {0.1, 0.8, 0.9, 0.8, "red"},
        };
        ASSERT_EQ(lines.size(), std::size(expected)) << svg.toStdString();
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].x1, expected[i].x1, 0.01) << i;
            EXPECT_NEAR(lines[i].y1, expected[i].y1, 0.01) << i;
            EXPECT_NEAR(lines[i].x2, expected[i].x2, 0.01) << i;
            EXPECT_NEAR(lines[i].y2, expected[i].y2, 0.01) << i;
            EXPECT_EQ(lines[i].colour, expected[i].colour) << i;
        }
        EXPECT_TRUE(svg.contains(">Hello</text>"));
    }
}
