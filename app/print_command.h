#pragma once
// The Print command without its window: the sheet of the current roof type and view tab on
// one page of a printer. frmDocument::mnuFilePrint_Click (File > Print, both drawing-box
// popups, the toolbar's Print button) runs it on the window's printer, or on a PDF file when
// no printer is installed.
//
// PrintCommand, in this order:
//   0. a tab whose view draws nothing for want of a bay value (app/empty_tab.h) prints no
//      page: one message titled "Print" says so, and nothing else happens;
//   1. the command's handler ("mnuFilePrint"); the drawing state a later export reads is kept
//      (the point table, pointheight and the dimension sizes, the plan sizes, the drawing
//      width, the angle notes, colDimPoints): a print must not change what the screen shows
//      or exports;
//   2. the printer's ScaleHeight kept (rounded) with its ScaleMode, then made negative: y
//      grows up the page;
//   3. the canvas of m_MetaFile kept, then turned to the printer;
//   4. m_TextAngleSign := -1 with m_rotatefonts, else 1;
//   5. the recording reset (a picture deleted, an open recording closed and deleted), white
//      background, a new empty recording in memory;
//   6. the printer font Arial 12;
//   7. m_SavedDimColor := m_dimcolor; the background white again;
//   8. the paper colours by ChoosePaperColours, the colour mode read with errors ignored;
//   9. the sheet of sheets::FindPrintRow (m_SuppressTabSwitch first for bay and dutch hip
//      roofs; Rezude1's member type set before and after where the row says);
//  10. the printer's scale (twips again after a sheet that turned the page), the canvas and
//      m_TextAngleSign := 1 put back, the kept drawing state and the user's dimension colour
//      put back. m_SuppressTabSwitch stays set: the window's command holds an
//      app::TabSwitchSuppression that clears it once the focus is back.
// An error of the command's own steps is shown ("number - description", titled
// "mnuFilePrint") and step 10 runs with its errors ignored. A sheet handles its own errors;
// a PDF file it could not write is shown titled "Print" (sheets/sheet_page.h).

#include <cstdint>
#include <optional>

#include "document/document.h"
#include "sheets/print_dispatch.h"

namespace platform {
class PrinterObject;
}

namespace app {

// The title of the command's run-time errors (the handler's name), and that of the notices it
// gives of its own, which name the command.
inline constexpr const char* kPrintTitle = "mnuFilePrint";
inline constexpr const char* kPrintCaption = sheets::kPrintCommandTitle;

// The colours of a page: black text, pens, outlines and dimensions when the printer prints
// no colour (colour mode not 2, or unreadable) or "Print All As Black" is set; else the
// screen's text, line and dimension colours as white paper shows them
// (sheets::OnWhitePaper): one too light to read there, as the screen's yellow texts and white
// outlines, prints black.
struct PaperColours {
    int32_t text = 0;      // m_TextFX.TextColor
    int32_t printLine = 0; // m_PrintLineColor, and m_DrawFX.PenColor
    int32_t dimension = 0; // m_dimcolor while the page is drawn
};

PaperColours ChoosePaperColours(std::optional<int32_t> colorMode, bool printAllBlack, int32_t textcolor,
                                int32_t linecolor, int32_t dimcolor);

void PrintCommand(document::Document& doc, platform::PrinterObject& printer);

} // namespace app
