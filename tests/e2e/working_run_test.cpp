// A carpenter's working run for each roof type in both unit systems, through the real main
// window: the roof type chosen in the list, the runs, slopes and overhangs typed as a person
// types them and each field left with Tab or Enter, then every view tab clicked, printed to a
// PDF file and exported to DXF, then the project saved, the window closed, a new window
// started and the project opened again: the fields, the drawings and the exports are what
// they were. Every row of a page's value table that the tab's DXF writes too says the same
// in both. No error message may appear on the way.
#include <QFile>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "common/cp1252.h"
#include "drawing/font_engine.h"
#include "drawing/gdi.h"
#include "drawing/print_header.h"
#include "engine/pitch.h"
#include "export/export_dispatch.h"
#include "sheets/print_dispatch.h"
#include "tests/export/export_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_words.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

// Checks these runs cannot make yet, by roof type: each entry switches off one check for that
// roof type (and says so when the run passes it by). Delete an entry once its fault is
// mended.
//   kStaleAfterCalculation: a length changed on the second tab leaves it showing a drawing
//   other than the one the tab draws when the user comes back to it. The bay roof cannot be
//   checked this way: a field of its panel taking the focus brings the Design tab.
//   kDiffersAfterRestart: the project saved, closed and opened again shows or draws otherwise
//   (none listed now).
const std::set<int> kStaleAfterCalculation{5};
const std::set<int> kDiffersAfterRestart{};

// Design views whose drawing follows the drawing before it (none now: the bay's and the dutch
// hip's plans, spaced by the room of their own dimensions, are drawn until that room comes
// to rest at every drawing). The run draws such a tab again until it leaves what the drawing
// before it left, and only then compares it.
const std::set<int> kFollowsThePreviousDrawing{};
constexpr int kDrawingsToRest = 6;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

enum class Field { Span, Overhang, Ridge, Projection, Face, Back, Slope, Degrees, RearPage, FrontPage };

// One thing the user does on the panel: a length typed into a field, a slope typed as rise
// and run, degrees typed, or the input tabs' rear or front page clicked. `value` is what the
// field must hold afterwards in the base unit (inches, millimetres), worked out by hand.
struct Input {
    Field field;
    int index = 0;
    std::string text;
    std::string run; // a slope's run
    double value = kNone;
};

Input Len(Field f, int index, std::string text, double value) { return {f, index, std::move(text), {}, value}; }
Input Slope(int index, std::string rise, std::string run) { return {Field::Slope, index, std::move(rise), std::move(run), kNone}; }
Input Deg(int index, std::string degrees) { return {Field::Degrees, index, std::move(degrees), {}, kNone}; }
Input Page(Field f) { return {f, 0, {}, {}, kNone}; }

struct RoofRun {
    const char* roof;
    int roofType;
    bool metric;
    std::vector<Input> inputs;
    // Rezude1's run after the inputs, in the base unit (where the run field feeds it).
    double r1Span = kNone;
};

constexpr double kFoot = 12;

// clang-format off
const std::vector<RoofRun>& Runs()
{
    static const std::vector<RoofRun> runs{
        // ---- feet and inches ----------------------------------------------------------------
        {"Common Gable", 0, false, {Slope(0, "8", "12"), Len(Field::Span, 0, "12'", 12 * kFoot),
                                    Len(Field::Overhang, 0, "1'-6\"", 18)}, 12 * kFoot},
        {"Common Shed", 3, false, {Slope(0, "4", "12"), Len(Field::Span, 0, "12'-6 1/2\"", 150.5),
                                   Len(Field::Overhang, 0, "1'", kFoot)}, 150.5},
        {"Dual Slope", 4, false, {Slope(0, "6", "12"), Len(Field::Span, 0, "10'", 10 * kFoot),
                                  Page(Field::RearPage), Slope(1, "10", "12"), Len(Field::Span, 1, "8'-4\"", 100),
                                  Page(Field::FrontPage)}, 10 * kFoot},
        {"Hip", 1, false, {Slope(0, "6", "12"), Slope(2, "6", "12"), Len(Field::Span, 0, "14'", 14 * kFoot),
                           Len(Field::Overhang, 0, "1'-6\"", 18)}},
        {"Valley", 2, false, {Slope(0, "7", "12"), Len(Field::Span, 0, "9'-3\"", 111)}, 111},
        {"Unequal Span Valley", 10, false, {Slope(0, "8", "12"), Len(Field::Span, 2, "14'", 14 * kFoot),
                                            Len(Field::Span, 0, "8'", 8 * kFoot)}},
        {"Bay Roof", 5, false, {Slope(0, "8", "12"), Len(Field::Overhang, 0, "1'", kFoot),
                                Len(Field::Projection, 0, "3'", 3 * kFoot), Len(Field::Face, 0, "6'", 6 * kFoot),
                                Len(Field::Back, 0, "10'", 10 * kFoot)}},
        {"Dutch Hip", 8, false, {Slope(0, "8", "12"), Len(Field::Span, 0, "12'", 12 * kFoot),
                                 Len(Field::Span, 2, "3'", 3 * kFoot)}},
        {"Blind Valley", 11, false, {Slope(0, "8", "12"), Slope(2, "6", "12"), Len(Field::Span, 0, "6'", 6 * kFoot)}},
        {"Octagon", 9, false, {Slope(0, "8", "12"), Len(Field::Span, 0, "10'", 10 * kFoot)}},
        {"Gambrel Roof", 13, false, {Len(Field::Span, 0, "14'", 14 * kFoot)}},
        // ---- millimetres --------------------------------------------------------------------
        {"Common Gable", 0, true, {Deg(0, "33.69"), Len(Field::Span, 0, "3650 mm", 3650),
                                   Len(Field::Overhang, 0, "450 mm", 450)}, 3650},
        {"Common Shed", 3, true, {Slope(0, "333", "1000"), Len(Field::Span, 0, "3810", 3810),
                                  Len(Field::Overhang, 0, "300 mm", 300)}, 3810},
        {"Dual Slope", 4, true, {Slope(0, "500", "1000"), Len(Field::Span, 0, "3000 mm", 3000),
                                 Page(Field::RearPage), Slope(1, "833", "1000"), Len(Field::Span, 1, "2540 mm", 2540),
                                 Page(Field::FrontPage)}, 3000},
        {"Hip", 1, true, {Slope(0, "500", "1000"), Slope(2, "750", "1000"), Len(Field::Span, 0, "4270 mm", 4270),
                          Len(Field::Overhang, 0, "450 mm", 450)}},
        {"Valley", 2, true, {Slope(0, "583", "1000"), Len(Field::Span, 0, "2820 mm", 2820)}, 2820},
        {"Unequal Span Valley", 10, true, {Slope(0, "667", "1000"), Len(Field::Span, 2, "4270 mm", 4270),
                                           Len(Field::Span, 0, "2440 mm", 2440)}},
        {"Bay Roof", 5, true, {Slope(0, "667", "1000"), Len(Field::Overhang, 0, "300 mm", 300),
                               Len(Field::Projection, 0, "900 mm", 900), Len(Field::Face, 0, "1800 mm", 1800),
                               Len(Field::Back, 0, "3000 mm", 3000)}},
        {"Dutch Hip", 8, true, {Slope(0, "667", "1000"), Len(Field::Span, 0, "3650 mm", 3650),
                                Len(Field::Span, 2, "900 mm", 900)}},
        {"Blind Valley", 11, true, {Slope(0, "667", "1000"), Slope(2, "500", "1000"),
                                    Len(Field::Span, 0, "1830 mm", 1830)}},
        {"Octagon", 9, true, {Slope(0, "667", "1000"), Len(Field::Span, 0, "3050 mm", 3050)}},
        {"Gambrel Roof", 13, true, {Len(Field::Span, 0, "4270 mm", 4270)}},
    };
    return runs;
}
// clang-format on

void PrintTo(const RoofRun& run, std::ostream* os)
{
    *os << run.roof << (run.metric ? " in millimetres" : " in feet and inches");
}

std::string NameOf(const testing::TestParamInfo<RoofRun>& info)
{
    std::string name = info.param.roof;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name + (info.param.metric ? "Metric" : "Imperial");
}

// ---- the value table's rows, on the page and in the file ------------------------------------

// One "Name = value" row: the name before the first " = ", the value after it with runs of
// blanks as one (a pitch text brings a blank of its own; the page shows none of them), or
// nothing for a text that is no row.
std::optional<std::pair<std::string, std::string>> RowOf(const std::string& text)
{
    std::string name, value;
    const std::size_t at = text.find(" = ");
    if (at != std::string::npos) {
        name = text.substr(0, at);
        value = text.substr(at + 3);
    } else if (text.size() > 2 && text.compare(text.size() - 2, 2, " =") == 0) {
        name = text.substr(0, text.size() - 2); // an empty field: the label alone
    } else {
        return std::nullopt;
    }
    std::string one;
    for (const char c : value)
        if (c != ' ' || (!one.empty() && one.back() != ' '))
            one.push_back(c);
    while (!one.empty() && one.back() == ' ')
        one.pop_back();
    return std::pair{name, one};
}

// The texts of a DXF file's TEXT entities (group 1), as UTF-8.
std::vector<std::string> DxfTextEntities(const std::string& dxf)
{
    std::istringstream in(common::FromCp1252(sparvik_test::ReadBytes(dxf)));
    std::vector<std::string> texts;
    bool text = false;
    for (std::string code, value; std::getline(in, code) && std::getline(in, value);) {
        for (std::string* line : {&code, &value})
            if (!line->empty() && line->back() == '\r')
                line->pop_back();
        code.erase(0, code.find_first_not_of(' '));
        if (code == "0")
            text = value == "TEXT";
        else if (text && code == "1")
            texts.push_back(value);
    }
    return texts;
}

using RowValues = std::map<std::string, std::vector<std::string>>;

RowValues RowsOf(const std::vector<std::string>& texts)
{
    RowValues rows;
    for (const std::string& t : texts)
        if (const auto row = RowOf(t))
            rows[row->first].push_back(row->second);
    for (auto& [name, values] : rows)
        std::sort(values.begin(), values.end());
    return rows;
}

// A row's value as page and file are compared: a metric page prints its lengths with their
// unit mark, the DXF without (the page header turns the converter's marks on for the page
// alone), so " mm" is left out on both sides.
std::string Compared(std::string value)
{
    for (std::size_t at; (at = value.find(" mm")) != std::string::npos;)
        value.erase(at, 3);
    return value;
}

// Rows that page and file write under one name in another form, as the two are meant to: by
// roof type, the row's name, what the page writes that the file does not, and why. Every
// other row the page's value table and the DXF's legend share reads the same in both.
struct FormDiffers {
    int roofType;
    const char* name;
    const char* pageOnly;
    const char* why;
};
const FormDiffers kFormDiffers[] = {
    {5, "BayAngle", "º", "the bay plan's DXF writes the bay angle field's text, the sheet adds the degree sign"},
};

// The page's value as the file is to write it.
std::string AsInTheFile(int roofType, const std::string& name, std::string value)
{
    for (const FormDiffers& f : kFormDiffers)
        if (f.roofType == roofType && name == f.name)
            if (const std::size_t at = value.rfind(f.pageOnly); at != std::string::npos)
                value.erase(at, std::string(f.pageOnly).size());
    return Compared(value);
}

// What one tab gave: its recording's bounds, the file bytes of its export.
struct TabResult {
    std::string caption;
    ViewLeft left;
    std::string dxf;
};

class WorkingRun : public WindowDriver, public testing::WithParamInterface<RoofRun> {
protected:
    controls::MzrText& LengthField(Field f, int index)
    {
        input::InputPanel& p = Panel();
        switch (f) {
        case Field::Span: return p.FtSpan(index);
        case Field::Overhang: return p.FtOverhang(index);
        case Field::Ridge: return p.FtRidge(index);
        case Field::Projection: return p.FtProjection();
        case Field::Face: return p.FtFace();
        default: return p.FtBack();
        }
    }

    void Do(const Input& in)
    {
        switch (in.field) {
        case Field::Slope: TypeSlope(Panel().LWSlope(in.index), in.text, in.run); break;
        case Field::Degrees:
            window->RunCommand(kSettingsDegrees);
            TypeDegrees(in.index, in.text);
            EXPECT_NEAR((in.index == 0 ? R1() : *State().Rezude2).degrees(), std::stod(in.text), 1e-3);
            break;
        case Field::RearPage: ClickTab(Panel().InputTabs(), 1); break;
        case Field::FrontPage: ClickTab(Panel().InputTabs(), 0); break;
        default: {
            controls::MzrText& field = LengthField(in.field, in.index);
            TypeLength(field, in.text);
            if (!std::isnan(in.value)) {
                EXPECT_NEAR(field.Value(), in.value, 1e-3) << in.text;
            }
        }
        }
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << "after typing " << in.text;
    }

    // The routine the print command would call for the tab shown, by the dispatch's rules.
    const sheets::PrintRow* PrintRowNow()
    {
        const int type = State().RoofType;
        const sheets::Rises rises = sheets::HipRises(Panel().LWSlope(2).LeftValue(), Panel().LWSlope(0).LeftValue(),
                                                     State().SlopeDenominator);
        return sheets::FindPrintRow(type, rises, window->viewTabs()->CurrentTab(), State().m_BayDerivedField);
    }
    const exporting::ExportRow* ExportRowNow()
    {
        const exporting::HipKind hip = engine::SlopesShowEqual(Panel().LWSlope(2).LeftValue(), Panel().LWSlope(0).LeftValue(),
                                                                   State().SlopeDenominator)
                                           ? exporting::HipKind::Regular
                                           : exporting::HipKind::OwnEndSlope;
        return exporting::FindExportRow(State().RoofType, State().RoofType == 1 ? hip : exporting::HipKind::Any,
                                        R1().RezudeType(), window->viewTabs()->CurrentTab());
    }
    // Whether a step is to be taken: every tab's row has its routine, and one without fails.
    template <class Row>
    bool Landed(const Row* row, const std::string& where)
    {
        if (!row)
            return false;
        EXPECT_TRUE(row->routine) << where << ": " << row->name << " has no routine";
        return row->routine != nullptr;
    }

    // The page's words, read once for every check of the page (none without pdftotext).
    std::vector<sparvik_test::PdfWord> CheckPdf(const std::string& pdf, const std::string& where)
    {
        std::vector<sparvik_test::PdfWord> read;
        EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf))) << where;
        if (!QFile::exists(QString::fromStdString(pdf)) || !sparvik_test::HasPdfToText())
            return read;
        read = sparvik_test::PdfWords(QString::fromStdString(pdf));
        std::string text;
        int words = 0;
        for (const sparvik_test::PdfWord& w : read) {
            text += w.text + ' ';
            ++words;
        }
        EXPECT_NE(text.find(drawing::kProductLine), std::string::npos) << where << ": " << text;
        // The title under the header and the value table's "name = value" rows.
        EXPECT_NE(text.find(" = "), std::string::npos) << where << ": " << text;
        EXPECT_GT(words, 12) << where << ": " << text;
        // Every slope the table gives with its angle, "8/12 (33.6901º)", says one slope twice.
        static const std::regex slope(R"((\d+(?:\.\d+)?)/(\d+) \((-?\d+(?:\.\d+)?)º\))");
        for (auto m = std::sregex_iterator(text.begin(), text.end(), slope); m != std::sregex_iterator(); ++m) {
            const double rise = std::stod((*m)[1]), run = std::stod((*m)[2]), angle = std::stod((*m)[3]);
            EXPECT_NEAR(std::atan(rise / run) * 180 / M_PI, angle, 0.05) << where << ": " << m->str();
        }
        slopesAsOnScreen_ += ExpectSlopesAsOnScreen(text, where + " (page)");
        return read;
    }

    // What the file says against the screen, while the tab that wrote it shows.
    void CheckDxf(const std::string& dxf, const std::string& where)
    {
        ASSERT_TRUE(QFile::exists(QString::fromStdString(dxf))) << where;
        slopesAsOnScreen_ += ExpectSlopesAsOnScreen(DxfTexts(dxf), where + " (DXF)");
    }

    // A pass's DXF files (path, where it was written) read by the independent readers, each
    // reading them all in one run.
    void ReadersReadAll(const std::vector<std::pair<std::string, std::string>>& files)
    {
        if (files.empty())
            return;
        std::vector<std::string> paths;
        for (const auto& file : files)
            paths.push_back(file.first);
        if (const std::string python = export_test::PythonWithEzdxf(); !python.empty()) {
            auto read = export_test::ReadEachWithEzdxf(python, paths);
            for (const std::string& l : read[""])
                ADD_FAILURE() << "ezdxf: " << l;
            for (const auto& [dxf, where] : files) {
                int lines = 0, texts = 0;
                bool audited = false;
                for (const std::string& l : read[dxf]) {
                    EXPECT_NE(l.rfind("error", 0), 0u) << where << ": " << l;
                    lines += l.rfind("LINE ", 0) == 0 ? 1 : 0;
                    texts += l.rfind("TEXT ", 0) == 0 ? 1 : 0;
                    if (l.rfind("audit", 0) == 0) {
                        audited = true;
                        EXPECT_EQ(l, "audit 0 0") << where;
                    }
                }
                const std::vector<std::string>& said = read[dxf];
                const auto printed = [&said] { return ": ezdxf printed:\n" + sparvik_test::LinesText(said); };
                EXPECT_TRUE(audited) << where << printed();
                EXPECT_GT(lines, 0) << where << printed();
                EXPECT_GT(texts, 0) << where << printed();
            }
        }
        if (const std::string gdal = export_test::PythonWithGdal(); !gdal.empty()) {
            auto read = export_test::ReadEachWithGdal(gdal, paths);
            for (const std::string& l : read[""])
                ADD_FAILURE() << "read_gdal.py: " << l;
            for (const auto& [dxf, where] : files) {
                bool counted = false, line = false;
                for (const std::string& l : read[dxf]) {
                    EXPECT_EQ(l.find("ERROR"), std::string::npos) << where << ": " << l;
                    counted = counted || l.rfind("Feature Count: ", 0) == 0;
                    line = line || l.find("LINESTRING") != std::string::npos;
                }
                const std::vector<std::string>& said = read[dxf];
                const auto printed = [&said] { return ": read_gdal.py printed:\n" + sparvik_test::LinesText(said); };
                EXPECT_TRUE(counted) << where << printed();
                EXPECT_TRUE(line) << where << printed();
            }
        }
    }

    // The tab drawn again (another tab clicked, then this one: a click on the tab shown draws
    // nothing) until its drawing leaves the same point table, dimension points and bounds as
    // the one before it; it must come to rest within kDrawingsToRest drawings.
    void DrawUntilAtRest(input::TabStrip& tabs, int tab)
    {
        ViewLeft was = Snapshot(State());
        for (int i = 0; i < kDrawingsToRest; ++i) {
            ClickTab(tabs, tab == 0 ? 1 : 0);
            ClickTab(tabs, tab);
            const ViewLeft now = Snapshot(State());
            if (now == was && now.SameDrawing(was))
                return;
            was = now;
        }
        ADD_FAILURE() << "the view still draws otherwise after " << kDrawingsToRest << " drawings: " << was;
    }

    // A DXF file's texts, runs of blanks as one (a pitch text starts with a blank of its own).
    static std::string DxfTexts(const std::string& dxf)
    {
        std::string text;
        for (const char c : common::FromCp1252(sparvik_test::ReadBytes(dxf)))
            if (c != ' ' || text.empty() || text.back() != ' ')
                text.push_back(c);
        return text;
    }

    // Every "Name = value" row of the page's value table that the DXF's legend writes too
    // reads the same there, but for the rows of kFormDiffers. Returns how many were compared.
    int ExpectRowsAgree(const std::vector<sparvik_test::PdfWord>& pageWords, const std::string& dxf,
                        const std::string& where)
    {
        if (!sparvik_test::HasPdfToText())
            return 0;
        const RowValues page = RowsOf(sparvik_test::PageLines(pageWords));
        const RowValues file = RowsOf(DxfTextEntities(dxf));
        int compared = 0;
        for (const auto& [name, values] : page) {
            const auto there = file.find(name);
            if (there == file.end())
                continue;
            ++compared;
            std::vector<std::string> pageValues, fileValues;
            for (const std::string& v : values)
                pageValues.push_back(AsInTheFile(State().RoofType, name, v));
            for (const std::string& v : there->second)
                fileValues.push_back(Compared(v));
            std::sort(pageValues.begin(), pageValues.end());
            std::sort(fileValues.begin(), fileValues.end());
            EXPECT_EQ(pageValues, fileValues) << where << ": \"" << name << " = \" on the page and in the DXF";
        }
        return compared;
    }

    // How many rows page and file both gave.
    int rowsCompared_ = 0;

    // The slope the first pair commits into: the upper rezude's on a gambrel, else the main one.
    float SlopeHeld() { return (State().RoofType == 13 ? *State().Rezude2 : R1()).Slope(); }

    // How many slopes the pages and files gave that the screen shows.
    int slopesAsOnScreen_ = 0;

    // Every tab clicked in turn, drawn, printed and exported.
    std::vector<TabResult> VisitEveryTab(const std::string& pass)
    {
        std::vector<TabResult> results;
        std::vector<std::pair<std::string, std::string>> exported;
        input::TabStrip& tabs = *window->viewTabs();
        const int count = tabs.TabCount();
        EXPECT_GT(count, 0);
        for (int tab = 0; tab < count; ++tab) {
            const std::string where = pass + " tab " + std::to_string(tab) + " " + tabs.TabCaption(tab).toStdString();
            SCOPED_TRACE(where);
            ClickTab(tabs, tab);
            EXPECT_EQ(tabs.CurrentTab(), tab);
            if (tab == 0 && kFollowsThePreviousDrawing.count(State().RoofType))
                DrawUntilAtRest(tabs, tab);
            const drawing::CMetaFile& meta = *State().m_MetaFile;
            EXPECT_LT(meta.MinX(), meta.MaxX()) << "the recording has no width";
            EXPECT_LT(meta.MinY(), meta.MaxY()) << "the recording has no height";
            TabResult result{tabs.TabCaption(tab).toStdString(), Snapshot(State()), {}};

            const std::string pdf = Scratch(pass + std::to_string(tab) + ".pdf");
            const bool printed = Landed(PrintRowNow(), where);
            std::vector<sparvik_test::PdfWord> page;
            if (printed) {
                PrintTo(pdf);
                page = CheckPdf(pdf, where);
                EXPECT_TRUE(Snapshot(State()) == result.left) << "the print changed what the view left";
            }
            if (Landed(ExportRowNow(), where)) {
                const std::string dxf = Scratch(pass + std::to_string(tab) + ".dxf");
                ExportTo(dxf);
                CheckDxf(dxf, where);
                exported.emplace_back(dxf, where);
                result.dxf = sparvik_test::ReadBytes(dxf);
                EXPECT_TRUE(Snapshot(State()) == result.left) << "the export changed what the view left";
                if (printed)
                    rowsCompared_ += ExpectRowsAgree(page, dxf, where);
            }
            EXPECT_EQ(Errors(), std::vector<std::string>{});
            results.push_back(std::move(result));
        }
        ClickTab(tabs, 0);
        ReadersReadAll(exported);
        return results;
    }

    // The texts of every length field and slope the panel shows for the roof type (on
    // either input page).
    std::map<std::string, std::string> FieldTexts()
    {
        input::InputPanel& p = Panel();
        std::map<std::string, std::string> texts;
        const auto length = [&](const std::string& name, controls::MzrText& f) {
            if (!f.isHidden())
                texts[name] = f.Text().toStdString();
        };
        for (int i = 0; i < 3; ++i) {
            length("FtSpan" + std::to_string(i), p.FtSpan(i));
            if (!p.LWSlope(i).isHidden())
                texts["LWSlope" + std::to_string(i)] =
                    p.LWSlope(i).LeftText().toStdString() + "/" + p.LWSlope(i).RightText().toStdString();
        }
        for (int i = 0; i < 2; ++i) {
            length("FtOverhang" + std::to_string(i), p.FtOverhang(i));
            length("FtRidge" + std::to_string(i), p.FtRidge(i));
            length("FtHeel" + std::to_string(i), p.FtHeel(i));
            length("FtSeat" + std::to_string(i), p.FtSeat(i));
        }
        length("FtProjection", p.FtProjection());
        length("FtFace", p.FtFace());
        length("FtBack", p.FtBack());
        length("FtBayAngle", p.FtBayAngle());
        return texts;
    }
};

TEST_P(WorkingRun, FromThePanelToThePageAndTheFile)
{
    const RoofRun& run = GetParam();
    Start();
    if (run.metric) {
        window->RunCommand(kSettingsMetric);
        ASSERT_EQ(State().SlopeDenominator, 1000);
    }
    // Another roof type first: a roof type chosen after the gambrel must not keep the
    // gambrel's lower-slope angle (67.5 degrees) beside its own slope on the pages and in the
    // files.
    ChooseRoof(run.roofType == 13 ? "Hip" : "Gambrel Roof");
    ChooseRoof(run.roof);
    ASSERT_EQ(State().RoofType, run.roofType);
    for (const Input& in : run.inputs)
        Do(in);
    if (!std::isnan(run.r1Span)) {
        EXPECT_NEAR(R1().Span(), run.r1Span, 1e-3) << "the run reaches the rezude";
    }
    ASSERT_EQ(Errors(), std::vector<std::string>{});

    // A length changed while the first member's tab shows: that tab is drawn again at once,
    // as it draws when the user comes back to it.
    if (kStaleAfterCalculation.count(run.roofType)) {
        std::cout << "[ KNOWN FAULT ] the drawing after a change on the second tab is not checked\n";
    } else {
        SCOPED_TRACE("a length changed on the second tab");
        input::TabStrip& tabs = *window->viewTabs();
        ClickTab(tabs, 1);
        const ViewLeft was = Snapshot(State());
        const bool bay = run.roofType == 5;
        controls::MzrText& field = bay ? Panel().FtOverhang(0) : Panel().FtSpan(0);
        const std::string typed = field.Text().toStdString();
        // Enter, so the focus stays (on a bay roof the next field would bring the Design tab).
        // (The regular metric gambrel's breaks over 2000 mm leave its bottom rezude a run of 73
        // mm past its purlin cut, shorter than its seat of 100: refused.)
        const char* metricRun = run.roofType == 13 ? "3000 mm" : "2000 mm";
        TypeInto(BoxOf(field), run.metric ? (bay ? "250 mm" : metricRun) : (bay ? "9\"" : "7'-6\""), Qt::Key_Return);
        EXPECT_EQ(tabs.CurrentTab(), 1);
        const ViewLeft changed = Snapshot(State());
        EXPECT_FALSE(changed.SameDrawing(was)) << "the drawing did not follow the new length";
        ClickTab(tabs, 0);
        ClickTab(tabs, 1);
        const ViewLeft again = Snapshot(State());
        EXPECT_TRUE(again.SameDrawing(changed)) << "the tab was left with a stale drawing:\n  after typing: " << changed
                                                << "\n  drawn again:  " << again;
        TypeLength(field, typed);
        ClickTab(tabs, 0);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }

    const std::vector<TabResult> before = VisitEveryTab("first");
    EXPECT_GT(slopesAsOnScreen_, 0) << "no page or file gave a slope the user enters";
    if (sparvik_test::HasPdfToText()) {
        EXPECT_GT(rowsCompared_, 0) << "no row of a page's table was found in its DXF";
    }
    const std::map<std::string, std::string> fields = FieldTexts();

    // Save, close, start again and open.
    ASSERT_TRUE(window->HasCommand(kFileSaveAs) && window->HasCommand(kFileOpen));
    const std::string project = Scratch("project.rft");
    SaveProjectAs(project);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(project)));
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    window->close();
    Start();
    OpenProject(project);
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    const bool compare = !kDiffersAfterRestart.count(run.roofType);
    if (!compare)
        std::cout << "[ KNOWN FAULT ] the fields, drawings and exports after the restart are not compared\n";
    EXPECT_EQ(State().RoofType, run.roofType);
    EXPECT_EQ(State().SlopeDenominator, run.metric ? 1000 : 12);
    if (compare) {
        EXPECT_EQ(FieldTexts(), fields);
    }

    const std::vector<TabResult> after = VisitEveryTab("again");
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t tab = 0; compare && tab < before.size(); ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab) + " " + before[tab].caption);
        EXPECT_EQ(after[tab].caption, before[tab].caption);
        EXPECT_TRUE(after[tab].left.SameDrawing(before[tab].left)) << "the view draws otherwise after the restart";
        EXPECT_EQ(FirstDifference(before[tab].dxf, after[tab].dxf), "") << "the export differs after the restart";
    }
}

// Text advances are measured once and kept by the drawing layer: every view of every roof
// records the same bytes, and leaves the same point table and dimension points, with the kept
// advances as when every text is measured again.
TEST_P(WorkingRun, KeptTextAdvancesRecordWhatMeasuringRecords)
{
    struct KeepAgainAtTheEnd {
        ~KeepAgainAtTheEnd() { drawing::KeepTextAdvances(true); }
    } keepAgain;
    const RoofRun& run = GetParam();
    Start();
    if (run.metric) {
        window->RunCommand(kSettingsMetric);
        ASSERT_EQ(State().SlopeDenominator, 1000);
    }
    ChooseRoof(run.roof);
    for (const Input& in : run.inputs)
        Do(in);
    ASSERT_EQ(Errors(), std::vector<std::string>{});

    input::TabStrip& tabs = *window->viewTabs();
    const auto recording = [&] {
        const std::vector<uint8_t>* bits = drawing::GetMetaFileBits(State().m_MetaFile->hmf());
        return bits ? *bits : std::vector<uint8_t>{};
    };
    // The tab drawn again (after another tab), so that it draws from where it was.
    const auto drawAgain = [&](int tab) {
        ClickTab(tabs, tab == 0 ? 1 : 0);
        ClickTab(tabs, tab);
    };
    for (int tab = 0; tab < tabs.TabCount(); ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab) + " " + tabs.TabCaption(tab).toStdString());
        ClickTab(tabs, tab);
        if (kFollowsThePreviousDrawing.count(State().RoofType))
            DrawUntilAtRest(tabs, tab);
        drawAgain(tab); // every text of the view measured before
        const std::vector<uint8_t> kept = recording();
        const ViewLeft keptLeft = Snapshot(State());
        drawing::KeepTextAdvances(false);
        drawAgain(tab);
        const std::vector<uint8_t> measured = recording();
        const ViewLeft measuredLeft = Snapshot(State());
        drawing::KeepTextAdvances(true);
        drawAgain(tab);
        EXPECT_FALSE(kept.empty());
        EXPECT_TRUE(kept == measured) << "the recording differs with the kept advances";
        EXPECT_TRUE(recording() == measured) << "the recording differs with the kept advances, drawn again";
        EXPECT_TRUE(keptLeft == measuredLeft && keptLeft.SameDrawing(measuredLeft)) << keptLeft << "\n" << measuredLeft;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Each command that reads the roof, run with a slope typed and not yet committed: a rise typed
// into the first pair and Tab pressed (the focus moves on to the pair's run box, whose own
// rule commits only on leaving the pair), or an angle typed into the degree list and not left.
// The command reads the slope typed; the page and the file give it as the screen shows it.
// The angles by hand, atan(rise / run) to four places: 9/12 36.8699, 7/12 30.2564, 10/12
// 39.8056, 5/12 22.6199; 750/1000 36.8699, 583/1000 30.2422, 833/1000 39.7943, 417/1000
// 22.6361. The rises of the angles, 1000 tan a: 40 839.0996, 35 700.2075, 25 466.3077,
// 20 363.9702.
TEST_P(WorkingRun, APendingEditIsWhatEveryCommandReads)
{
    const RoofRun& run = GetParam();
    Start();
    if (run.metric)
        window->RunCommand(kSettingsMetric);
    ChooseRoof(run.roof);
    for (const Input& in : run.inputs)
        Do(in);
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    controls::LWCombo& pair = Panel().LWSlope(0);
    const bool byAngle = pair.isHidden();
    if (State().Checked(document::Mark::mnuGambrelRegular) && run.roofType == 13) {
        // The regular gambrel's slopes are fixed (22.5 and 67.5 degrees): a rise typed gives
        // way to them. The pending edits of its fields are the other roofs'.
        return;
    }
    const double d = run.metric ? 1000 : 12;

    enum class Command { Print, ExportDxf, SaveAs, TabClick };
    struct Edit {
        Command command;
        const char* rise;
        const char* angle;
        double expectedRise, expectedAngle;
    };
    const std::vector<Edit> edits =
        byAngle ? std::vector<Edit>{{Command::Print, "", "40", 839.0996, 40},
                                    {Command::ExportDxf, "", "35", 700.2075, 35},
                                    {Command::SaveAs, "", "25", 466.3077, 25},
                                    {Command::TabClick, "", "20", 363.9702, 20}}
        : run.metric ? std::vector<Edit>{{Command::Print, "750", "", 750, 36.8699},
                                         {Command::ExportDxf, "583", "", 583, 30.2422},
                                         {Command::SaveAs, "833", "", 833, 39.7943},
                                         {Command::TabClick, "417", "", 417, 22.6361}}
                     : std::vector<Edit>{{Command::Print, "9", "", 9, 36.8699},
                                         {Command::ExportDxf, "7", "", 7, 30.2564},
                                         {Command::SaveAs, "10", "", 10, 39.8056},
                                         {Command::TabClick, "5", "", 5, 22.6199}};
    // The slope on a page or in a file: the rise to the places it is written with (an angle's
    // rise in full, or to whole thousandths), the angle to the four places printed; or, for a
    // rise typed, the drawing's own label of the slope, "9/12" (the dual slope's plan gives
    // no angle).
    const auto given = [&](const std::string& text, const Edit& e) {
        if (!byAngle && (" " + text + " ").find(" " + std::string(e.rise) + "/" + (run.metric ? "1000 " : "12 ")) !=
                            std::string::npos)
            return true;
        static const std::regex slope(R"((-?\d+(?:\.\d+)?)/(\d+) \((-?\d+(?:\.\d+)?)º\))");
        for (auto m = std::sregex_iterator(text.begin(), text.end(), slope); m != std::sregex_iterator(); ++m)
            if (std::stod((*m)[2]) == d && std::fabs(std::stod((*m)[1]) - e.expectedRise) <= (byAngle ? 0.5 : 1e-9) &&
                std::fabs(std::stod((*m)[3]) - e.expectedAngle) <= 5.1e-5)
                return true;
        return false;
    };
    input::TabStrip& tabs = *window->viewTabs();
    for (const Edit& e : edits) {
        const std::string where = std::string(byAngle ? e.angle : e.rise) + " typed";
        SCOPED_TRACE(where);
        ClickTab(tabs, 0);
        QLineEdit* box = byAngle ? Panel().cboDegrees(0).lineEdit() : BoxesOf(pair)[0];
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(byAngle ? e.angle : e.rise));
        if (!byAngle)
            QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_NE(SlopeHeld(), static_cast<float>(e.expectedRise)) << "committed before the command";

        switch (e.command) {
        case Command::Print: {
            const std::string pdf = Scratch("pending.pdf");
            PrintTo(pdf);
            ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
            if (sparvik_test::HasPdfToText()) {
                std::string page;
                for (const sparvik_test::PdfWord& w : sparvik_test::PdfWords(QString::fromStdString(pdf)))
                    page += w.text + ' ';
                EXPECT_TRUE(given(page, e)) << page;
                ExpectSlopesAsOnScreen(page, where + " (page)");
            }
            break;
        }
        case Command::ExportDxf: {
            const std::string dxf = Scratch("pending.dxf");
            ExportTo(dxf);
            const std::string file = DxfTexts(dxf);
            EXPECT_TRUE(given(file, e));
            ExpectSlopesAsOnScreen(file, where + " (DXF)");
            break;
        }
        case Command::SaveAs: {
            const std::string project = Scratch("pending.rft");
            SaveProjectAs(project);
            const std::string bytes = sparvik_test::ReadBytes(project);
            const std::size_t at = bytes.find("\r\nSlope=");
            ASSERT_NE(at, std::string::npos);
            const std::string saved = bytes.substr(at + 8, bytes.find("\r\n", at + 8) - at - 8);
            EXPECT_NEAR(std::stod(saved), e.expectedRise, byAngle ? 1e-3 : 0) << saved;
            break;
        }
        case Command::TabClick: ClickTab(tabs, 1); break;
        }
        EXPECT_NEAR(SlopeHeld(), e.expectedRise, byAngle ? 1e-3 : 0);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoofType, WorkingRun, testing::ValuesIn(Runs()), NameOf);

} // namespace
} // namespace e2e_test
