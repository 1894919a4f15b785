#pragma once
// What the export tests share: the worked common rezude of the view tests drawn by the real
// view, an export of it into a scratch folder, the file's entities read back group by group,
// and the two independent readers (ezdxf through tests/dxfwriter/read_dxf.py, and GDAL's
// ogrinfo).

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/numtext.h"
#include "dxfwriter/cdxf.h"
#include "dxfwriter/group_writer.h"
#include "export/export_dispatch.h"
#include "export/export_rezude.h"
#include "tests/support/child_output.h"
#include "tests/support/file_bytes.h"
#include "tests/views/rezude_view_support.h"
#include "views/draw_rezude.h"

namespace export_test {

// One entity of the file: its type and its groups in order (code, value as written).
struct Entity {
    std::string type;
    std::vector<std::pair<int, std::string>> groups;

    // The values of `code`, in order.
    std::vector<std::string> All(int code) const
    {
        std::vector<std::string> values;
        for (const auto& [c, v] : groups)
            if (c == code)
                values.push_back(v);
        return values;
    }
    std::string Text(int code) const
    {
        const auto values = All(code);
        return values.empty() ? std::string() : values.front();
    }
    double Number(int code) const { return std::stod(Text(code)); }
    bool Has(int code) const { return !All(code).empty(); }
};

// The lines of a CR LF file.
// A number of a group code's value.
inline double N(const std::string& text)
{
    return std::stod(text);
}

inline std::vector<std::string> FileLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The entities of one section ("ENTITIES", "BLOCKS"), texts turned into UTF-8.
inline std::vector<Entity> SectionEntities(const std::string& bytes, const std::string& section)
{
    const std::vector<std::string> lines = FileLines(bytes);
    std::vector<Entity> out;
    bool inside = false;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const int code = std::stoi(lines[i]);
        const std::string value = common::FromCp1252(lines[i + 1]);
        if (code == 2 && i >= 2 && lines[i - 1] == "SECTION") {
            inside = value == section;
            continue;
        }
        if (!inside)
            continue;
        if (code == 0) {
            if (value == "ENDSEC")
                break;
            out.push_back({value, {}});
        } else if (!out.empty()) {
            out.back().groups.emplace_back(code, value);
        }
    }
    return out;
}

inline std::vector<Entity> OfType(const std::vector<Entity>& entities, const std::string& type)
{
    std::vector<Entity> out;
    for (const Entity& e : entities)
        if (e.type == type)
            out.push_back(e);
    return out;
}

// One dimension block of the file: its name, its eight lines and its text.
struct Block {
    std::string name;
    std::vector<Entity> lines;
    Entity text;
};

inline std::vector<Block> Blocks(const std::string& bytes)
{
    std::vector<Block> blocks;
    for (const Entity& e : SectionEntities(bytes, "BLOCKS")) {
        if (e.type == "BLOCK")
            blocks.push_back({e.Text(2), {}, {}});
        else if (e.type == "LINE" && !blocks.empty())
            blocks.back().lines.push_back(e);
        else if (e.type == "TEXT" && !blocks.empty())
            blocks.back().text = e;
    }
    return blocks;
}

// The length a DIMENSION measures between its extension points (13 and 14): their distance
// for an aligned one, the horizontal or vertical distance for one turned by 0 or 90 degrees.
inline double MeasuredBy(const Entity& dimension)
{
    const double dx = dimension.Number(13) - dimension.Number(14);
    const double dy = dimension.Number(23) - dimension.Number(24);
    if ((std::stoi(dimension.Text(70)) & 7) == 1)
        return std::hypot(dx, dy);
    return std::stoi(dimension.Text(50)) == 90 ? std::fabs(dy) : std::fabs(dx);
}

// Checks what ties each DIMENSION to its block, and gives their number: as many DIMENSIONs as
// blocks (with `everyBlock` false: no more), the k-th naming "*D" k, measuring between its extension points the length its
// block's text says, with its definition point where the block starts its dimension line
// (the block's third line). Coordinates carry two decimals, so a measure may be off by
// 0.01 x sqrt 2.
inline std::size_t CheckDimensions(const std::string& bytes, bool everyBlock = true)
{
    const std::vector<Block> blocks = Blocks(bytes);
    const std::vector<Entity> dims = OfType(SectionEntities(bytes, "ENTITIES"), "DIMENSION");
    if (everyBlock)
        EXPECT_EQ(dims.size(), blocks.size()) << "DIMENSIONs and blocks";
    else
        EXPECT_LE(dims.size(), blocks.size()) << "DIMENSIONs and blocks";
    for (std::size_t k = 0; k < dims.size() && k < blocks.size(); ++k) {
        const Entity& d = dims[k];
        const Block& b = blocks[k];
        EXPECT_EQ(d.Text(2), "*D" + std::to_string(k + 1));
        EXPECT_NEAR(MeasuredBy(d), common::LeadingNumber(b.text.Text(1)), 0.015) << "DIMENSION " << k + 1;
        EXPECT_EQ(b.lines.size(), 8u);
        if (b.lines.size() == 8) {
            // The definition point fixes the dimension line: its x for a vertical dimension,
            // its y for a horizontal one, both for an aligned one.
            const bool aligned = (std::stoi(d.Text(70)) & 7) == 1;
            const bool vertical = !aligned && std::stoi(d.Text(50)) == 90;
            if (aligned || vertical) {
                EXPECT_EQ(d.Text(10), b.lines[2].Text(10)) << "DIMENSION " << k + 1;
            }
            if (aligned || !vertical) {
                EXPECT_EQ(d.Text(20), b.lines[2].Text(20)) << "DIMENSION " << k + 1;
            }
        }
    }
    return dims.size();
}

// The output of a command, one line an entry; nothing when it could not run.
inline std::vector<std::string> CommandLines(const std::string& command)
{
    return sparvik_test::RunShell(command).lines;
}

// /usr/bin/python3 with ezdxf (Debian's python3-ezdxf), or empty. Looked for once a process:
// each look starts Python and imports ezdxf, which under a loaded machine costs a second.
inline std::string PythonWithEzdxf()
{
    static const std::string found = [] {
        for (const char* python : {"/usr/bin/python3", "python3"})
            if (std::system((std::string(python) + " -c 'import ezdxf' > /dev/null 2>&1").c_str()) == 0)
                return std::string(python);
        return std::string();
    }();
    return found;
}

// What ezdxf reads of the file (read_dxf.py with the dimensions' extension points), with how
// the reader ended; the last line "error ..." when it could not read it.
inline sparvik_test::ChildOutput ReadWithEzdxf(const std::string& python, const std::string& path)
{
    const std::string script = std::string(SPARVIK_TEST_DATA) + "/../dxfwriter/read_dxf.py";
    return sparvik_test::RunShell("PYTHONIOENCODING=utf-8 " + python + " '" + script + "' --points '" + path +
                                  "' 2>&1");
}

// Each file's lines of a reader's run over all of them, by path: the lines after the reader's
// "file <path>" line; what came before the first file (the reader failing to start) under the
// empty path, and there too how the reader ended where it did not end well ("exit status 1"),
// so that a reader stopped part-way is a failure that says so.
inline std::map<std::string, std::vector<std::string>> ReadEach(std::string command,
                                                                const std::vector<std::string>& files)
{
    for (const std::string& f : files)
        command += " '" + f + "'";
    std::map<std::string, std::vector<std::string>> read;
    std::vector<std::string>* current = &read[""];
    sparvik_test::ChildOutput out = sparvik_test::RunShell(command + " 2>&1");
    for (std::string& line : out.lines) {
        if (line.rfind("file ", 0) == 0 && std::find(files.begin(), files.end(), line.substr(5)) != files.end())
            current = &read[line.substr(5)];
        else
            current->push_back(std::move(line));
    }
    if (!out.Ended())
        read[""].push_back(sparvik_test::EndOf(out));
    return read;
}

// What ezdxf reads of each file, all read in one run (one start of Python and of ezdxf), by
// path, as ReadEach gives them.
inline std::map<std::string, std::vector<std::string>> ReadEachWithEzdxf(const std::string& python,
                                                                         const std::vector<std::string>& files)
{
    if (files.size() == 1) {
        std::map<std::string, std::vector<std::string>> read;
        sparvik_test::ChildOutput out = ReadWithEzdxf(python, files[0]);
        read[files[0]] = std::move(out.lines);
        if (!out.Ended())
            read[""].push_back(sparvik_test::EndOf(out));
        return read;
    }
    return ReadEach("PYTHONIOENCODING=utf-8 " + python + " '" + SPARVIK_TEST_DATA + "/../dxfwriter/read_dxf.py' --points",
                    files);
}

// Reads every file with ezdxf in one run and checks that each opens with no audit finding.
inline void ExpectEzdxfReadsAll(const std::string& python, const std::vector<std::string>& files)
{
    std::string command = "PYTHONIOENCODING=utf-8 " + python + " '" + SPARVIK_TEST_DATA + "/../dxfwriter/read_dxf.py' --points";
    for (const std::string& f : files)
        command += " '" + f + "'";
    std::size_t read = 0;
    const sparvik_test::ChildOutput out = sparvik_test::RunShell(command + " 2>&1");
    for (const std::string& line : out.lines) {
        EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
        if (line.rfind("audit", 0) == 0) {
            EXPECT_EQ(line, "audit 0 0");
            ++read;
        }
    }
    EXPECT_EQ(read, files.size()) << "files audited; read_dxf.py " << sparvik_test::WhatItSaid(out);
}

// Looked for once a process, as PythonWithEzdxf.
inline bool HaveOgrinfo()
{
    static const bool found = std::system("command -v ogrinfo > /dev/null 2>&1") == 0;
    return found;
}

// What GDAL's DXF driver reads of the file: the summary (layer and feature count) and every
// feature, with how ogrinfo ended.
inline sparvik_test::ChildOutput ReadWithOgrinfo(const std::string& path)
{
    return sparvik_test::RunShell("ogrinfo -ro -al '" + path + "' 2>&1");
}

// A python3 with GDAL's bindings (python3-gdal), which read_gdal.py needs; looked for once a
// process, as PythonWithEzdxf.
inline std::string PythonWithGdal()
{
    static const std::string found = [] {
        for (const char* python : {"/usr/bin/python3", "python3"})
            if (std::system((std::string(python) + " -c 'from osgeo import gdal' > /dev/null 2>&1").c_str()) == 0)
                return std::string(python);
        return std::string();
    }();
    return found;
}

// What GDAL's DXF driver reads of each file, as ogrinfo -ro -al lists it (its layers' feature
// counts and its features' geometries, "ERROR" lines for failures), all in one run of
// read_gdal.py, by path as ReadEach gives them.
inline std::map<std::string, std::vector<std::string>> ReadEachWithGdal(const std::string& python,
                                                                        const std::vector<std::string>& files)
{
    return ReadEach("PYTHONIOENCODING=utf-8 " + python + " '" + SPARVIK_TEST_DATA + "/../export/read_gdal.py'", files);
}

// Reads every file with GDAL's DXF driver in one run: each opens, with its feature count and no
// error.
inline void ExpectGdalReadsAll(const std::string& python, const std::vector<std::string>& files)
{
    std::map<std::string, std::vector<std::string>> read = ReadEachWithGdal(python, files);
    for (const std::string& l : read[""])
        ADD_FAILURE() << "read_gdal.py: " << l;
    for (const std::string& f : files) {
        const std::vector<std::string>& lines = read[f];
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.rfind("Feature Count: ", 0) == 0; }),
                  lines.end())
            << f << ": read_gdal.py printed:\n" << sparvik_test::LinesText(lines);
        for (const std::string& l : lines)
            EXPECT_EQ(l.find("ERROR"), std::string::npos) << f << ": " << l;
    }
}

// The worked common rezude drawn on its tab by the real view, exported through the
// dispatch: a scratch folder, the writer set as the command sets it, the file's bytes.
class ExportTest : public rezude_view_test::RezudeViewTest {
protected:
    ExportTest() { state.m_DXF_Textsize = 2; }

    void Draw(int tab = 1)
    {
        ShowTab(tab);
        views::DrawRezude(doc, R());
    }
    void Square(bool on) { state.marks.fasciaCut = on ? document::FasciaCut::Square : document::FasciaCut::Plumb; }

    std::string PathOf(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

    // The sizes of the writer as the command gives them, then CreateDXF(colDimPoints), the
    // export `body` and CloseDXF; the file's bytes.
    template <class Body>
    std::string Write(const std::string& name, Body&& body)
    {
        dxfwriter::CDxf dxf;
        dxf.Filename = PathOf(name);
        const float size = state.SlopeDenominator == 12 ? state.m_DXF_Textsize : state.m_DXF_MetricTextsize;
        dxf.TextSize = size;
        dxf.DimTextSize = size;
        dxf.DimArrowSize = size;
        dxf.Above = size;
        dxf.Below = size;
        dxf.Offset = size;
        dxf.BlockTextHeight = size;
        dxf.DimColor = state.m_DXF_dimcolor;
        EXPECT_TRUE(dxf.CreateDXF(state.colDimPoints.value_or(dxfwriter::DimPoints{})));
        body(dxf);
        EXPECT_TRUE(dxf.CloseDXF());
        last_ = dxf.Filename;
        return sparvik_test::ReadBytes(dxf.Filename);
    }
    // ExportRezude of Rezude1 alone.
    std::string ExportRezude(const std::string& name = "rezude.dxf")
    {
        return Write(name, [&](dxfwriter::CDxf& dxf) { exporting::ExportRezude(doc, dxf, R(), false); });
    }
    // The dispatch's choice for the window's roof type and tab.
    std::string ExportView(const std::string& name = "view.dxf")
    {
        return Write(name, [&](dxfwriter::CDxf& dxf) { exporting::ExportView(doc, dxf); });
    }
    const std::string& LastPath() const { return last_; }

    // The texts of the file's TEXT entities, in order.
    static std::vector<std::string> Texts(const std::string& file)
    {
        std::vector<std::string> texts;
        for (const Entity& e : OfType(SectionEntities(file, "ENTITIES"), "TEXT"))
            texts.push_back(e.Text(1));
        return texts;
    }
    // The TEXT entity whose text starts with `prefix`.
    static std::optional<Entity> TextStarting(const std::string& file, const std::string& prefix)
    {
        for (const Entity& e : OfType(SectionEntities(file, "ENTITIES"), "TEXT"))
            if (e.Text(1).rfind(prefix, 0) == 0)
                return e;
        return std::nullopt;
    }

    QTemporaryDir dir_;
    std::string last_;
};

} // namespace export_test
