#pragma once
// PlanSheetFixture: the sheet fixture for the plan and layout sheets. Lengths read back in
// decimal inches (five places) unless a test sets the converter otherwise; the screen's last
// plan 3000 drawing units wide (m_DrawingWidth, which the thick pen is made from).
//
// Record(frame, recorder) runs the command's set-up and the sheet's drawing alone and closes
// the recording, so its lines and texts can be read back (recording_reader) before a page
// plays and deletes it; Sheet(routine) runs the whole sheet after the set-up, so its point
// table and sizes can be read before the command puts the screen's back.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "common/numbers.h"
#include "common/numtext.h"
#include "drawing/cmetafile.h"
#include "engine/rezude.h"
#include "sheets/sheet_page.h"
#include "tests/sheets/sheet_fixture.h"
#include "tests/support/regular_hip.h"
#include "tests/support/shared_values.h"
#include "tests/views/recording_reader.h"

namespace sheets_test {

using recording_reader::Line;
using Recorded = recording_reader::Text;

inline constexpr double kPi = 3.14159265358979;
// A text turned to read upward, as the recording (y up) keeps its escapement.
inline constexpr int kUpright = -900;
using sparvik_test::kDeg;

class PlanSheetFixture : public SheetFixture {
protected:
    using Routine = void (*)(document::Document&, CRezude&);
    using Recorder = void (*)(sheets::SheetPage&, CRezude&);

    PlanSheetFixture()
    {
        state.MzrConverter1.SetUnits(controls::DecInch);
        state.MzrConverter1.SetDecimalPlaces(5);
        state.m_DrawingWidth = 3000;
        state.m_dimcolor = kUserDimColor;
    }

    static constexpr int32_t kUserDimColor = 0xFF; // red, as the user chose it

    CRezude& R() { return *state.Rezude1; }

    // `pageDimColor`: the dimension colour of the page (a colour printer keeps the user's).
    void Record(const sheets::SheetFrame& frame, Recorder recorder, int32_t pageDimColor = 0)
    {
        PreparePage();
        state.m_dimcolor = pageDimColor;
        sheets::SheetPage page(doc, frame);
        recorder(page, R());
        Meta().MetaClose();
    }

    void Sheet(Routine routine)
    {
        PreparePage();
        routine(doc, R());
    }

    std::vector<Recorded> Texts() const { return recording_reader::RecordedTexts(*state.m_MetaFile); }
    std::vector<Line> Lines() const { return recording_reader::RecordedLines(*state.m_MetaFile); }
    std::vector<Recorded> TextsNamed(const std::string& s) const
    {
        std::vector<Recorded> out;
        for (const Recorded& t : Texts())
            if (t.text == s)
                out.push_back(t);
        return out;
    }
    // The numbers written at an escapement and alignment, in writing order.
    std::vector<Recorded> NumberTexts(int escapement, int align) const
    {
        std::vector<Recorded> out;
        for (const Recorded& t : Texts())
            if (t.escapement == escapement && t.align == align && !t.text.empty() &&
                (std::isdigit(static_cast<unsigned char>(t.text[0])) || t.text[0] == '-' || t.text[0] == '.'))
                out.push_back(t);
        return out;
    }
    static std::vector<double> Values(const std::vector<Recorded>& texts)
    {
        std::vector<double> out;
        for (const Recorded& t : texts)
            out.push_back(common::LeadingNumber(t.text));
        return out;
    }
    // Lines drawn with a pen of this colour.
    std::vector<Line> LinesOf(uint32_t color) const
    {
        std::vector<Line> out;
        for (const Line& l : Lines())
            if (l.color == color)
                out.push_back(l);
        return out;
    }
    static int Round(double v) { return static_cast<int>(common::RoundHalfEven(v)); }
    bool HasLine(double x1, double y1, double x2, double y2) const
    {
        for (const Line& l : Lines())
            if ((l.x1 == Round(x1) && l.y1 == Round(y1) && l.x2 == Round(x2) && l.y2 == Round(y2)) ||
                (l.x1 == Round(x2) && l.y1 == Round(y2) && l.x2 == Round(x1) && l.y2 == Round(y1)))
                return true;
        return false;
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> out;
        for (const platform::PromptCall& m : prompts.Messages())
            out.push_back(m.title + ": " + m.text);
        return out;
    }

    void RequirePdfToText()
    {
        if (!sparvik_test::HasPdfToText())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    bool Has(const std::string& text) const { return Find(Words(), text) != nullptr; }

    // With SPARVIK_SHEET_PNG set, the printed page as a PNG in that folder, for a look.
    void Snapshot(const std::string& name) const
    {
        const char* folder = std::getenv("SPARVIK_SHEET_PNG");
        if (!folder || QStandardPaths::findExecutable("pdftoppm").isEmpty())
            return;
        QProcess::execute("pdftoppm",
                          {"-png", "-r", "110", "-singlefile", pdfPath, QDir(folder).filePath(QString::fromStdString(name))});
    }

    // A regular hip: 8/12 by default, run 120, both overhangs 12, 1.5 lumber, spacing 16,
    // calculated, as the Design and Layout tabs show it.
    CRezude& RegularHip(float span = 120, float overhang = 12, float slope = 8, float spacing = 16)
    {
        state.RoofType = 1;
        return sparvik_test::SetRegularHip(R(), panel, span, overhang, slope, spacing);
    }

    // Metric mode as the unit switch leaves it: millimetres without unit marks, the rezude in
    // millimetres, sf 1; the screen's last drawing `drawingWidth` wide.
    void Metric(int32_t drawingWidth)
    {
        state.SlopeDenominator = 1000;
        state.scalefactor = 1;
        controls::MzrConverter& c = state.MzrConverter1;
        c.SetBaseUnits(controls::MillimeterBase);
        c.SetUnits(controls::Millimeters);
        c.SetDecimalPlaces(0);
        c.SetShowMMSeparator(false);
        c.SetShowUnits(false);
        R().Units(1);
        state.m_DrawingWidth = drawingWidth;
    }
};

} // namespace sheets_test
