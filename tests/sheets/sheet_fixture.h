#pragma once
// SheetFixture: the view fixture's document (imperial, drawing objects on offscreen boxes,
// fields in memory, recording prompts) with a printer that prints into a PDF file of a
// scratch folder, on Letter paper with half-inch margins. The input fields show what the
// panel would show for the first rezude, and the view tabs stand on tab 1.
//
// Print() runs the print command as File > Print does; PrintSheet(r) runs PrintRezude alone
// after the command's set-up (PreparePage, after which any sheet can be called alone), so the
// sheet's point table can be read before the command puts the screen's back. Words() reads
// the printed page back with pdftotext.

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/print_command.h"
#include "drawing/cmetafile.h"
#include "platform/printer_object.h"
#include "platform/prompts.h"
#include "sheets/print_rezude.h"
#include "tests/support/pdf_words.h"
#include "tests/support/view_fixture.h"

namespace sheets_test {

using sparvik_test::PdfWord;

// Letter paper is 612 x 792 points; with half-inch margins the printable area is 540 x 720
// points, 10800 x 14400 twips, from (36, 36).
inline constexpr double kMargin = 36;

// Messages as RecordingPrompts keeps them, with the dimension colour the state held while
// each was shown.
class ColourAtMessages final : public platform::Prompts {
public:
    explicit ColourAtMessages(const document::DocumentState& state) : state_(state) {}
    struct Shown {
        std::string title, text;
        int32_t dimcolor = 0;
    };
    std::vector<Shown> shown;

    platform::MsgResult MessageBox(const std::string& text, platform::MsgButtons, platform::MsgIcon,
                                   const std::string& title, platform::MsgDefault) override
    {
        shown.push_back({title, text, state_.m_dimcolor});
        return platform::MsgResult::Ok;
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> OpenFile(const platform::FileDialogOptions&) override { return std::nullopt; }
    std::optional<std::string> SaveFile(const platform::FileDialogOptions&) override { return std::nullopt; }
    std::optional<std::uint32_t> ChooseColor(std::uint32_t) override { return std::nullopt; }
    bool PrintSetup() override { return false; }

private:
    const document::DocumentState& state_;
};

class SheetFixture : public sparvik_test::ViewFixture {
protected:
    SheetFixture()
    {
        pdfPath = dir.filePath("sheet.pdf");
        printer.SetOutputFileName(pdfPath.toStdString());
        printer.Printer().setPageSize(QPageSize(QPageSize::Letter));
        printer.Printer().setPageMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Point);
        printer.SetColorMode(1);
        panel.FtSpan(0).SetText("12'");
        panel.FtOverhang(0).SetText("10 1/2\"");
        panel.FtHeel(0).SetText("4 7/8\"");
        panel.FtSeat(0).SetText("3 1/2\"");
        SetLumber(panel.LWRezude(0), "2", "8");
        SetLumber(panel.LWFascia(0), "2", "6");
        SetLumber(panel.LWRidge(), "2", "8");
        SetLumber(panel.LWHipVal(), "2", "10");
        ShowTab(1);
    }

    static void SetLumber(document::PairField& combo, const std::string& left, const std::string& right)
    {
        combo.SetLeftText(left);
        combo.SetRightText(right);
    }

    // A rezude of the given member type, calculated.
    CRezude& Rezude(int type, float slope, float span, float overhang)
    {
        CRezude& r = *state.Rezude1;
        r.RezudeType(type);
        r.Slope(slope);
        r.degrees(static_cast<float>(std::atan(slope / 12.0) * 180 / 3.14159265358979));
        r.Span(span);
        r.Overhang(overhang);
        r.Calculate();
        return r;
    }

    void Print() { app::PrintCommand(doc, printer); }

    // The command's steps 2 to 8, then the rezude sheet alone.
    void PrintSheet(CRezude& r)
    {
        PreparePage();
        sheets::PrintRezude(doc, r);
    }

    // The command's steps 2 to 8 (y up, the canvas on the printer, a new recording, Arial 12,
    // the dimension colour kept, black paper colours), for a sheet called alone after them.
    void PreparePage()
    {
        printer.SetScaleHeight(-std::fabs(printer.ScaleHeight()));
        Meta().SetCanvas(&printer);
        if (Meta().hmf() > 0)
            Meta().MetaDelete();
        else if (Meta().hdc() > 0) {
            Meta().MetaClose();
            Meta().MetaDelete();
        }
        Meta().SetBackColor(0xFFFFFF);
        Meta().MetaCreate("");
        printer.SetFontName("Arial");
        printer.SetFontSize(12);
        state.m_SavedDimColor = state.m_dimcolor;
        state.m_PrintLineColor = 0;
        TextFX().SetTextColor(0);
        DrawFX().SetPenColor(0);
        state.m_dimcolor = 0;
    }

    std::vector<PdfWord> Words() const { return sparvik_test::PdfWords(pdfPath); }

    // The words of the page joined with blanks, in pdftotext's order.
    std::string Text() const
    {
        std::string s;
        for (const PdfWord& w : Words())
            s += (s.empty() ? "" : " ") + w.text;
        return s;
    }

    // The first word that starts a run of `text`'s words (blank-separated) on one line.
    const PdfWord* Find(const std::vector<PdfWord>& words, const std::string& text) const
    {
        std::vector<std::string> parts;
        std::string part;
        for (const char c : text + " ") {
            if (c == ' ') {
                if (!part.empty())
                    parts.push_back(part);
                part.clear();
            } else {
                part += c;
            }
        }
        for (std::size_t i = 0; i + parts.size() <= words.size(); ++i) {
            bool all = true;
            for (std::size_t k = 0; k < parts.size() && all; ++k)
                all = words[i + k].text == parts[k] && std::fabs(words[i + k].yMax - words[i].yMax) < 1;
            if (all)
                return &words[i];
        }
        return nullptr;
    }

    QTemporaryDir dir;
    QString pdfPath;
    platform::PrinterObject printer;
};

} // namespace sheets_test
