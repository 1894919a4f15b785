// The Export DXF command (app::ExportDxf): its dialog, the redraw before the writer, the
// writer's options, the file written whole or not at all, and the Export Metafile command.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "app/export_commands.h"
#include "common/error.h"
#include "document/step_runner.h"
#include "document/dxf_options.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/wmf.h"
#include "export/export_run.h"
#include "tests/export/export_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged.h"
#include "views/dispatch.h"

namespace {

using export_test::Entity;
using export_test::OfType;
using export_test::SectionEntities;
using sparvik_test::ReadBytes;
using sparvik_test::WriteBytes;

class CommandTest : public export_test::ExportTest {
protected:
    CommandTest() { Square(true); }

    // The command with the file dialog answering `answer`; the redraw draws the current
    // tab's view as the switch does, and counts.
    bool Run(const std::optional<std::string>& answer)
    {
        prompts.QueueFile(answer);
        return app::ExportDxf(doc, [&] { Redraw(); }, "/start/here");
    }
    void Redraw()
    {
        ++redraws;
        redrawSawFile = std::filesystem::exists(target);
        ShowTab(state.m_CurrentTab);
        views::DrawRezude(doc, R());
    }
    // The view's export as the command writes it: the blocks' texts at the file's text size
    // (the fixture's 2), each as far from its dimension line in the file's heights as the view
    // set it in the view's (m_DimTextSize in drawing units), the records put back after.
    std::string ViewAsTheCommandWrites(const std::string& name)
    {
        const drawing::CMetaFile& meta = Meta();
        const double k = state.scalefactor;
        const drawing::Reach reach{meta.MinX() / k, meta.MinY() / k, meta.MaxX() / k, meta.MaxY() / k};
        const std::vector<exporting::MovedText> moved =
            exporting::BlockTextsApart(*state.colDimPoints, 2, reach, state.m_DimTextSize / k);
        const std::string bytes = ExportView(name);
        exporting::PutBack(*state.colDimPoints, moved);
        return bytes;
    }
    // The files of the scratch folder, hidden ones too.
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    std::vector<platform::PromptCall> Messages() const { return prompts.Messages(); }

    int redraws = 0;
    bool redrawSawFile = false;
    std::string target = PathOf("roof.dxf");
};

// The dialog as the command shows it; cancel, or a name of blanks only, writes nothing, draws
// nothing and says nothing.
TEST_F(CommandTest, DialogAndCancel)
{
    Draw();
    const dxfwriter::DimPoints before = *state.colDimPoints;
    for (const std::optional<std::string>& answer : {std::optional<std::string>(), std::optional<std::string>("   ")}) {
        prompts.Clear();
        EXPECT_FALSE(Run(answer));
        ASSERT_EQ(prompts.calls().size(), 1u);
        const platform::FileDialogOptions& d = prompts.calls()[0].file;
        EXPECT_EQ(prompts.calls()[0].kind, platform::PromptCall::Kind::Save);
        EXPECT_EQ(d.title, "Export DXF");
        EXPECT_EQ(d.filter, "Rezude (*.dxf)|*.dxf|all files (*.*)|*.*");
        EXPECT_EQ(d.filterIndex, 1);
        EXPECT_EQ(d.defaultExt, "dxf");
        EXPECT_EQ(d.flags, 6); // ask before overwriting, no read-only box
        EXPECT_EQ(d.initialFolder, "/start/here");
    }
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_EQ(state.colDimPoints->size(), before.size());
}

// The chosen name is trimmed of blanks; the file is the view's export, the project's path
// and name are untouched, nothing but the file is left in the folder.
TEST_F(CommandTest, WritesTheExportOfTheView)
{
    state.m_FilePath = "/projects/garage.rft";
    Draw();
    const std::string direct = ViewAsTheCommandWrites("direct.dxf");
    QFile::remove(QString::fromStdString(LastPath()));
    EXPECT_TRUE(Run("  " + target + " "));
    EXPECT_EQ(ReadBytes(target), direct);
    EXPECT_EQ(Files(), QStringList{"roof.dxf"});
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(state.m_FilePath, "/projects/garage.rft");
    EXPECT_EQ(state.m_ProjectName, "Untitled");
}

// The view is drawn again after the dialog and before the file is begun: whatever a print or
// another view left in the point table, the sizes and colDimPoints, the export is that of an
// up-to-date view, byte for byte.
TEST_F(CommandTest, DrawsTheViewAgainFirst)
{
    Draw();
    const std::string upToDate = ViewAsTheCommandWrites("fresh.dxf");
    QFile::remove(QString::fromStdString(LastPath()));
    // What a sheet printed since would leave: its records appended, the sizes and points of
    // the paper, another recording.
    dxfwriter::DimPoints extra = *state.colDimPoints;
    state.colDimPoints->insert(state.colDimPoints->end(), extra.begin(), extra.end());
    state.m_DimTextSize *= 3;
    state.m_DimOffset *= 3;
    state.m_DimBelow *= 3;
    for (document::PointXY& p : state.m_Points)
        p = {p.X * 2, p.Y + 5};
    state.m_AngleText1 = "99.99\xC2\xBA";
    Meta().MetaDelete();
    EXPECT_TRUE(Run(target));
    EXPECT_EQ(redraws, 1);
    EXPECT_FALSE(redrawSawFile);
    EXPECT_EQ(ReadBytes(target), upToDate);
}

// The writer gets the one text size for all six sizes and the blocks' texts, the dimension
// colour, and the line and text colours of the options (which once never reached it). A bay
// without a derived dimension gets a dimension text size of 0.
TEST_F(CommandTest, WriterTakesTheDxfOptions)
{
    state.m_DXF_Textsize = 3;
    state.m_DXF_dimcolor = 5;
    state.m_DXF_linecolor = 3;
    state.m_DXF_textcolor = 6;
    Draw();
    ASSERT_TRUE(Run(target));
    const std::string file = ReadBytes(target);
    const std::string header = file.substr(0, file.find("TABLES"));
    for (const char* variable : {"$DIMASZ", "$DIMEXO", "$DIMDLE", "$DIMEXE", "$DIMTXT"})
        EXPECT_NE(header.find(std::string(variable) + "\r\n 40\r\n3.0\r\n"), std::string::npos) << variable;
    EXPECT_NE(header.find("$DIMCLRD\r\n 70\r\n     5\r\n"), std::string::npos);
    const auto entities = SectionEntities(file, "ENTITIES");
    for (const Entity& e : OfType(entities, "LINE"))
        EXPECT_EQ(e.Text(62), "     3");
    for (const Entity& e : OfType(entities, "TEXT"))
        EXPECT_EQ(e.Text(62), "     6");
    for (const Entity& e : OfType(entities, "DIMENSION"))
        EXPECT_EQ(e.Text(62), "     5");
    for (const auto& b : export_test::Blocks(file))
        EXPECT_EQ(b.text.Text(40), "3.0");
    const auto slope = TextStarting(file, "Slope = ");
    ASSERT_TRUE(slope);
    EXPECT_EQ(slope->Text(40), "3.0");

    // The bay roof without a derived dimension.
    dxfwriter::CDxf dxf;
    state.RoofType = 5;
    document::SetDxfWriterOptions(state, dxf);
    EXPECT_EQ(dxf.DimTextSize, 0.0f);
    EXPECT_EQ(dxf.TextSize, 3.0f);
    state.m_BayDerivedField = 2;
    document::SetDxfWriterOptions(state, dxf);
    EXPECT_EQ(dxf.DimTextSize, 3.0f);
}

// In metric mode every size, the blocks' texts included, is the metric text size: 50
// millimetres by default, where the blocks' texts were once 2 high, 25 times smaller than
// every other text of the drawing.
TEST_F(CommandTest, MetricSizesAreTheMetricTextSize)
{
    state.SlopeDenominator = 1000;
    state.scalefactor = 1;
    state.m_DXF_MetricTextsize = 50;
    dxfwriter::CDxf dxf;
    document::SetDxfWriterOptions(state, dxf);
    for (float size : {dxf.TextSize, dxf.DimTextSize, dxf.DimArrowSize, dxf.Above, dxf.Below, dxf.Offset,
                       dxf.BlockTextHeight})
        EXPECT_EQ(size, 50.0f);
}

// A write that fails half-way (a file-size limit stops it, for root too): the old file keeps
// its bytes, no temporary file is left, one message titled with the command, with the
// reason; the next export goes through.
TEST_F(CommandTest, FailedWriteKeepsTheOldFile)
{
    Draw();
    WriteBytes(target, "the old drawing\r\n");
    {
        const sparvik_test::FileSizeLimit limit(4000);
        EXPECT_FALSE(Run(target));
    }
    EXPECT_EQ(ReadBytes(target), "the old drawing\r\n");
    EXPECT_EQ(Files(), QStringList{"roof.dxf"});
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Export DXF");
    EXPECT_EQ(Messages()[0].text, "61 - Disk full: the disk is full");
    prompts.Clear();
    EXPECT_TRUE(Run(target));
    EXPECT_EQ(ReadBytes(target).substr(0, 9), "  0\r\nSECT");
    EXPECT_TRUE(Messages().empty());
}

// One export, one action: a step of the drawing that fails, then a file that cannot be
// written (no room). The one message the user sees is that the file was not written, titled
// with the command; with the file written, the failed step alone keeps its routine's name.
TEST_F(CommandTest, AFileNotWrittenIsTheMessageWhateverElseFailed)
{
    Draw();
    const auto export_ = [&] {
        const platform::Action action;
        prompts.QueueFile(target);
        return app::ExportDxf(doc, [&] {
            Redraw();
            document::Steps(doc, "DrawRezude")([] { throw common::AppError(common::ErrSubscript); });
        }, "/start/here");
    };
    EXPECT_TRUE(export_());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "DrawRezude");
    EXPECT_EQ(Messages()[0].text, "9 - Subscript out of range");

    prompts.Clear();
    std::filesystem::remove(target);
    {
        const sparvik_test::FileSizeLimit limit(1000);
        EXPECT_FALSE(export_());
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Export DXF");
    EXPECT_EQ(Messages()[0].text, "61 - Disk full: the disk is full");
    EXPECT_TRUE(Files().isEmpty());
}

// A full device in the place of the file: refused before anything is opened, with one
// message; the device stays a device and nothing is left beside it. A node of it is made in
// the scratch folder where the user may (root); elsewhere a link names /dev/full itself.
TEST_F(CommandTest, FullDevice)
{
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    ASSERT_TRUE(S_ISCHR(st.st_mode));
    const std::string device = PathOf("full");
    if (::mknod(device.c_str(), S_IFCHR | 0666, st.st_rdev) != 0) {
        ASSERT_EQ(::symlink("/dev/full", device.c_str()), 0);
    }
    Draw();
    target = device;
    EXPECT_FALSE(Run(target));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Export DXF");
    EXPECT_EQ(Messages()[0].text, "75 - Path/File access error: it is a device or a folder, not a file");
    ASSERT_EQ(::stat(device.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(Files(), QStringList{"full"});
}

// A folder nothing can be written to, a folder that is not there, and a read-only folder
// with an old file: one message each, nothing left. Run as an unprivileged user, whom the
// permissions bind.
TEST_F(CommandTest, UnwritableFolders)
{
    SPARVIK_AS_UNPRIVILEGED_USER();
    Draw();
    struct Case {
        std::string path;
        std::string message;
    };
    std::vector<Case> cases{{PathOf("missing/roof.dxf"), "76 - Path not found: its folder does not exist"}};
    if (std::filesystem::exists("/proc/self"))
        cases.push_back({"/proc/sparvik-export-test.dxf", ""});
    for (const Case& c : cases) {
        prompts.Clear();
        target = c.path;
        EXPECT_FALSE(Run(target)) << c.path;
        ASSERT_EQ(Messages().size(), 1u) << c.path;
        EXPECT_EQ(Messages()[0].title, "Export DXF");
        if (!c.message.empty()) {
            EXPECT_EQ(Messages()[0].text, c.message);
        }
        EXPECT_FALSE(std::filesystem::exists(c.path));
    }
    EXPECT_TRUE(Files().isEmpty());

    const std::string folder = PathOf("locked");
    std::filesystem::create_directory(folder);
    target = folder + "/roof.dxf";
    WriteBytes(target, "old");
    ::chmod(folder.c_str(), 0555);
    prompts.Clear();
    EXPECT_FALSE(Run(target));
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden), QStringList{"roof.dxf"});
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Export DXF");
    EXPECT_EQ(Messages()[0].text, "70 - Permission denied: its folder may not be written to");
}

// A new file gets the permissions of the umask; a replaced one keeps its own.
TEST_F(CommandTest, PermissionsOfTheWrittenFile)
{
    Draw();
    const mode_t mask = ::umask(022);
    EXPECT_TRUE(Run(target));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ::chmod(target.c_str(), 0600);
    EXPECT_TRUE(Run(target));
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::umask(mask);
}

// ---- Export Metafile --------------------------------------------------------------------------

// export.wmf goes to the user's data folder (created when missing), as a placeable metafile
// of the recording; without a recording nothing is written and nothing said.
TEST_F(CommandTest, MetafileInTheUserDataFolder)
{
    const std::string folder = PathOf("data/sparvik");
    app::ExportMetafile(state, folder);
    EXPECT_FALSE(std::filesystem::exists(folder + "/export.wmf"));
    Draw();
    app::ExportMetafile(state, folder);
    const std::string bytes = ReadBytes(folder + "/export.wmf");
    ASSERT_GE(bytes.size(), 22u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4));
    EXPECT_TRUE(prompts.Messages().empty());
}

// The header's box is the drawing's extent from 0, also when the bounds go below 0: a box of
// 2000 by 1000 for a drawing from (-500, -300) to (1500, 700), 1000 units an inch. The
// metafile reader of libwmf fits what it finds drawn into the box's proportions, and shows
// this drawing (lines only) with one scale across and down: its frame and diagonal end in
// the corners of a picture twice as wide as high. (Where a drawing has texts, that reader
// sizes them by its own fonts, and its box, and so its scales, differ a little.)
TEST_F(CommandTest, MetafileHeaderBoxWithNegativeBounds)
{
    ShowTab(1);
    Meta().Cls();
    DrawFX().SetEntryMode(0);
    const float corners[][4] = {{-500, -300, 1500, -300}, {1500, -300, 1500, 700}, {1500, 700, -500, 700},
                                {-500, 700, -500, -300}, {-500, -300, 1500, 700}};
    for (const auto& c : corners)
        DrawFX().DrawLine(c[0], c[1], c[2], c[3]);
    Meta().MetaClose();
    const std::string folder = PathOf("data");
    app::ExportMetafile(state, folder);
    const std::string bytes = ReadBytes(folder + "/export.wmf");
    ASSERT_GE(bytes.size(), 22u);
    auto word = [&](std::size_t at) {
        return static_cast<int>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
    };
    EXPECT_EQ(word(6), 0);
    EXPECT_EQ(word(8), 0);
    EXPECT_EQ(word(10), 2000);
    EXPECT_EQ(word(12), 1000);
    EXPECT_EQ(word(14), 1000);

    if (std::system("command -v wmf2svg > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    // Its errors apart from the picture, which they would break into; both said on a failure.
    const std::string errors = folder + "/wmf2svg-errors.txt";
    const sparvik_test::ChildOutput svg =
        sparvik_test::RunShell("wmf2svg -o /dev/stdout '" + folder + "/export.wmf' 2>'" + errors + "'");
    SCOPED_TRACE("wmf2svg " + sparvik_test::WhatItSaid(svg) + "and wrote as errors:\n" + ReadBytes(errors));
    EXPECT_TRUE(svg.Ended());
    double width = 0, height = 0;
    std::vector<std::array<double, 4>> lines;
    for (const std::string& l : svg.lines) {
        std::sscanf(l.c_str(), "<svg width=\"%lf\" height=\"%lf\"", &width, &height);
        std::array<double, 4> v{};
        if (std::sscanf(l.c_str(), "<line x1=\"%lf\" y1=\"%lf\" x2=\"%lf\" y2=\"%lf\"", &v[0], &v[1], &v[2], &v[3]) == 4)
            lines.push_back(v);
    }
    ASSERT_GT(height, 0);
    EXPECT_NEAR(width / height, 2.0, 0.01);
    ASSERT_EQ(lines.size(), 5u);
    // The diagonal from the lower left to the upper right corner.
    EXPECT_NEAR(lines[4][0], 0, 1);
    EXPECT_NEAR(lines[4][1], height, 1);
    EXPECT_NEAR(lines[4][2], width, 1);
    EXPECT_NEAR(lines[4][3], 0, 1);
}

} // namespace
