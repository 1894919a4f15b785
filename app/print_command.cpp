#include "app/print_command.h"

#include <array>
#include <cmath>
#include <string>

#include "app/empty_tab.h"
#include "common/error.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "document/step_runner.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/drawing_steps.h"
#include "platform/canvas_target.h"
#include "platform/printer_object.h"
#include "sheets/print_dispatch.h"
#include "sheets/sheet_page.h"

namespace app {

namespace {

using common::Need;

constexpr int32_t kWhite = 0xFFFFFF;

// What a DXF export reads back of the last drawing: the sheets write it as the screen views
// do, so the command keeps it and puts it back.
struct DrawingState {
    std::array<document::PointXY, document::kPointTableSize> points{};
    float pointheight = 0;
    float dimTextSize = 0, dimOffset = 0, dimAbove = 0, dimBelow = 0;
    std::array<float, 9> planDimSizes{};
    int32_t drawingWidth = 0;
    std::string angleText1, angleText2;
    std::optional<dxfwriter::DimPoints> colDimPoints;

    static DrawingState Of(const document::DocumentState& s)
    {
        return {s.m_Points,    s.pointheight,    s.m_DimTextSize,  s.m_DimOffset,  s.m_DimAbove,
                s.m_DimBelow,  s.m_PlanDimSizes, s.m_DrawingWidth, s.m_AngleText1, s.m_AngleText2,
                s.colDimPoints};
    }

    void RestoreTo(document::DocumentState& s) const
    {
        s.m_Points = points;
        s.pointheight = pointheight;
        s.m_DimTextSize = dimTextSize;
        s.m_DimOffset = dimOffset;
        s.m_DimAbove = dimAbove;
        s.m_DimBelow = dimBelow;
        s.m_PlanDimSizes = planDimSizes;
        s.m_DrawingWidth = drawingWidth;
        s.m_AngleText1 = angleText1;
        s.m_AngleText2 = angleText2;
        s.colDimPoints = colDimPoints;
    }
};

CRezude* RezudeOf(document::DocumentState& s, int n)
{
    return &Need(n == 1 ? s.Rezude1 : s.Rezude2);
}

// The print of the row of the roof type and tab, carried out.
void PrintSheet(document::Document& doc)
{
    document::DocumentState& s = doc.state;
    const int roofType = s.RoofType;
    if (sheets::SuppressesTabSwitch(roofType))
        s.m_SuppressTabSwitch = 1;
    const sheets::Rises rises =
        sheets::ComparesRises(roofType)
            ? sheets::HipRises(doc.panel.LWSlope(2).LeftValue(), doc.panel.LWSlope(0).LeftValue(),
                               s.SlopeDenominator)
            : sheets::Rises::Any;
    const int tab = sheets::ReadsTab(roofType) ? doc.panel.VSTab(0).CurrentTab() : sheets::kAny;
    const sheets::PrintRow* row = sheets::FindPrintRow(roofType, rises, tab, s.m_BayDerivedField);
    if (!row)
        return;
    if (row->r1TypeBefore != sheets::kKeep)
        RezudeOf(s, 1)->RezudeType(row->r1TypeBefore);
    if (row->routine) {
        CRezude* first = nullptr;
        CRezude* second = nullptr;
        switch (row->rezudes) {
        case sheets::Rezudes::None: break;
        case sheets::Rezudes::R1: first = RezudeOf(s, 1); break;
        case sheets::Rezudes::R2: first = RezudeOf(s, 2); break;
        case sheets::Rezudes::R1R2:
            first = RezudeOf(s, 1);
            second = RezudeOf(s, 2);
            break;
        }
        row->routine(doc, first, second);
    }
    if (row->r1TypeAfter != sheets::kKeep)
        RezudeOf(s, 1)->RezudeType(row->r1TypeAfter);
}

} // namespace

PaperColours ChoosePaperColours(std::optional<int32_t> colorMode, bool printAllBlack, int32_t textcolor,
                                int32_t linecolor, int32_t dimcolor)
{
    if (sheets::PrintsBlack(colorMode, printAllBlack))
        return {0, 0, 0};
    // The screen's colours stand on a dark background; what would not show on white paper
    // (white outlines, yellow texts) prints black.
    return {sheets::OnWhitePaper(textcolor), sheets::OnWhitePaper(linecolor), sheets::OnWhitePaper(dimcolor)};
}

void PrintCommand(document::Document& doc, platform::PrinterObject& printer)
{
    // A tab whose view is blank prints no page: said once, nothing touched.
    if (TabShowsNothing(doc, kPrintCaption, "print"))
        return;
    document::DocumentState& s = doc.state;
    const DrawingState kept = DrawingState::Of(s);
    std::optional<float> keptScaleHeight;
    int32_t keptScaleMode = platform::vbUser;
    std::optional<platform::CanvasTarget*> keptCanvas;
    // The printer's scale as it was. A sheet may have turned the page: its height in twips is
    // then another, and the kept number set as a user scale would stretch every later page;
    // a scale of a fixed unit (twips) is given back as that unit.
    auto restoreScale = [&] {
        if (!keptScaleHeight)
            return;
        printer.SetScaleHeight(*keptScaleHeight);
        if (keptScaleMode != platform::vbUser)
            printer.SetScaleMode(keptScaleMode);
    };
    std::optional<int32_t> userDimColor;

    // After the sheet, what a print must not leave changed: the drawing state, the user's
    // dimension colour (black while a black page prints; a sheet gives it back, but no sheet
    // runs for some roof types and tabs) and the tab-switch suppression.
    auto restore = [&] {
        restoreScale();
        if (keptCanvas)
            Need(s.m_MetaFile).SetCanvas(*keptCanvas);
        s.m_TextAngleSign = 1;
        kept.RestoreTo(s);
        if (userDimColor)
            s.m_dimcolor = *userDimColor;
    };

    const bool completed = document::Guard(&doc.prompts, kPrintTitle, [&] {
        // y grows up the page.
        keptScaleMode = printer.ScaleMode();
        keptScaleHeight = common::ToSingle(std::nearbyint(double(printer.ScaleHeight())));
        printer.SetScaleHeight(-std::fabs(printer.ScaleHeight()));
        // The canvas plays into the printer.
        drawing::CMetaFile& meta = Need(s.m_MetaFile);
        keptCanvas = meta.Canvas();
        meta.SetCanvas(&printer);
        // Rotated text turns the other way on the page when the fonts rotate.
        s.m_TextAngleSign = s.m_rotatefonts ? -1 : 1;
        // A new, empty recording.
        if (meta.hmf() > 0) {
            meta.MetaDelete();
        } else if (meta.hdc() > 0) {
            meta.MetaClose();
            meta.MetaDelete();
        }
        meta.SetBackColor(kWhite);
        meta.MetaCreate("");
        // The sheet's font.
        printer.SetFontName("Arial");
        printer.SetFontSize(12);
        // The user's dimension colour kept, to be given back after the print.
        s.m_SavedDimColor = s.m_dimcolor;
        userDimColor = s.m_dimcolor;
        meta.SetBackColor(kWhite);
        // The paper colours, the colour mode read with errors ignored (unread: black).
        document::StepRunner quiet = document::StepRunner::Silent();
        std::optional<int32_t> colorMode;
        quiet([&] { colorMode = printer.ColorMode(); });
        const PaperColours paper =
            ChoosePaperColours(colorMode, s.m_printallblack, s.m_textcolor, s.m_linecolor, s.m_dimcolor);
        quiet([&] { Need(s.m_TextFX).SetTextColor(paper.text); });
        quiet([&] { s.m_PrintLineColor = paper.printLine; });
        quiet([&] { Need(s.m_DrawFX).SetPenColor(paper.printLine); });
        quiet([&] { s.m_dimcolor = paper.dimension; });
        // The sheet of the roof type and tab.
        PrintSheet(doc);
        // The drawing state given back.
        restore();
    });
    if (!completed) {
        document::StepRunner quiet = document::StepRunner::Silent();
        quiet([&] { restoreScale(); });
        quiet([&] {
            if (keptCanvas)
                Need(s.m_MetaFile).SetCanvas(*keptCanvas);
        });
        quiet([&] { s.m_TextAngleSign = 1; });
        quiet([&] { kept.RestoreTo(s); });
        quiet([&] {
            if (userDimColor)
                s.m_dimcolor = *userDimColor;
        });
    }
}

} // namespace app
