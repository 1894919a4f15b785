#pragma once
// SheetPage: what every printed sheet repeats around its own drawing and table. A sheet is
// one routine over the document; the print command has turned the canvas m_MetaFile to the
// printer (y up, twips, origin at the top left of the printable area), opened an empty
// recording and chosen the paper colours before it calls the sheet.
//
//   constexpr sheets::SheetFrame kFrame{.name = "PrintHipPlan", .end = sheets::PageEnd::EndDocThenDelete};
//   void PrintHipPlan(document::Document& doc, CRezude& rezude)
//   {
//       sheets::SheetPage page(doc, kFrame);
//       page.run([&] { ... });                       // the drawing, recorded; one statement a step
//       page.Dimension(...);                         // Dimension2 with the window's context
//       page.run([&] { doc.state.m_dimcolor = doc.state.m_SavedDimColor; });
//       page.PrintPage(title, [&](sheets::SheetPage& p) {
//           p.Table({{0, 1, {[&] { return "Run = " + doc.panel.FtSpan(0).Text(); }, ...}},  // x = 0
//                    {1, 3, {...}}});                                               // x = W / 3
//       });
//   }
//
// PrintPage runs the page in this order (each numbered statement one step):
//   1. MetaClose: the recording is finished;
//   2. PrintHeader: product line, project name, date (bold italic; in metric mode the
//      converter's unit marks go on);
//   3. the title: CurrentY := ScaleHeight + titleAboveBottom (its top that far above the
//      bottom edge), CurrentX := ScaleWidth / 2 - TextWidth(title) / 2, Print title
//      (Arial 12 bold italic, as the command and the header left the font), lower where a
//      text of the drawing, played in step 6, would stand there (ClearOfTheDrawing);
//   4. the rule: Line (ScaleLeft, CurrentY)-(ScaleWidth + 100, CurrentY) in the printer's own
//      black, then CurrentY := CurrentY + TextHeight("X") / 4, tableTop := CurrentY; with
//      `table`, FontItalic := False and FontSize := 9 (the table prints in Arial 9 bold);
//   5. the sheet's table (with `table`), through Table;
//   6. MetaPlay(playBorderPixels x 15 twips, ScaleWidth, ScaleHeight + 2160, 0, playTop): the
//      drawing fitted into the box from 720 (or 500) twips below the top edge down to 1440
//      above the bottom edge, less the border, centred where it has room to spare (a sheet
//      whose title stands higher may raise the box's foot with it: playHeightLess). The box
//      never reaches below the title's top: where the border is narrower than the offsets
//      leave room for (a box from 500 down with a title 1728 above the bottom and a border
//      under 68 twips), ExtentY is cut so that the box ends on the title's line;
//   7. by `end`: MetaDelete then EndDoc, or EndDoc then MetaDelete;
//   8. with unitsOffWhenMetric, in metric mode (SlopeDenominator 1000) MzrConverter1.ShowUnits
//      := False (the header turned it on).
// A sheet that plays more than one recording onto its page calls the pieces (Header, Title,
// Rule, Table, Play, End) in its own order.
//
// The table: each column starts at its share of the printable width W, its rows stacked one
// line apart from tableTop down (CurrentX := the column's x before each row, CurrentY :=
// tableTop at each column, then its blank lines printed). A column whose rows would run into the next one moves that one
// right, clear of its widest row by the width of an "X"; a table wider than the page then
// prints in a smaller size that fits (by half points, down to kSmallestTableSize points; where
// even that does not fit, its columns move left, each clear of the one before). A row's text is
// assembled when the table prints; one that fails is shown and left out, and the rows under
// it move up.
//
// Error rules. Every statement of the sheet runs as one step of `run`, titled with the
// frame's name: a failing one is shown and the next one runs. m_dimcolor keeps the page's
// colour through a failure: the sheet gives the user's back (m_SavedDimColor) once, after its
// drawing, so a step that fails before the dimensions cannot turn a black page's dimensions
// into colour. The page statements (Page, and every piece above that writes on the printer)
// follow one more rule: when the printer fails (a job that cannot start, a device that drops
// it, a file that cannot be written) the failure is shown once, the job is aborted (no half
// page goes out, no PDF file is left) and every later page statement is skipped; the
// recording is still discarded and the unit marks still put back. A printer's failure names
// the printer and the reason, titled with the frame's name; a PDF file that could not be
// written is the Print command's failure: the number and reason of the one table of write
// failures, titled "Print", shown at once whatever else failed.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/document.h"
#include "document/step_runner.h"
#include "drawing/cmetafile.h"
#include "drawing/dimension_context.h"
#include "platform/printer_object.h"

namespace document {
struct DocumentState;
}
namespace drawing {
class CDrawFX;
class CTextFX;
class CMetaFile;
} // namespace drawing

namespace sheets {

// The order of the page's last two statements.
enum class PageEnd : int8_t {
    DeleteThenEndDoc, // MetaDelete, then EndDoc (the rezude sheets)
    EndDocThenDelete, // EndDoc, then MetaDelete
};

// The drawing box of the sheets, in twips: from 720 (the frame's playTop) below the top edge
// down to the title's place.
inline constexpr float kPlayTop = -720;          // OriginY of MetaPlay
inline constexpr float kPlayHeightLess = 2160;   // ExtentY = ScaleHeight + 2160

// What differs between the sheets' pages.
struct SheetFrame {
    const char* name = "";          // the sheet routine's name: the title of its messages
    float titleAboveBottom = 1440;  // twips from the bottom edge of the printable area up to the title's top
    int playBorderPixels = 5;       // the played drawing's border, in screen pixels of 15 twips
    float playTop = kPlayTop;       // OriginY of MetaPlay: the drawing box's top, y up from the top edge
    float playHeightLess = kPlayHeightLess; // ExtentY = ScaleHeight + playHeightLess (a raised title's sheet
                                            // raises its box's foot by as much)
    bool table = true;              // the table font after the rule, and the table
    PageEnd end = PageEnd::DeleteThenEndDoc;
    bool unitsOffWhenMetric = true; // MzrConverter1.ShowUnits := False after a metric page
};

// A column of a table: its x is W x numerator / denominator; its rows, each a text made when
// the table prints, from `blankLines` empty lines below the table's top down.
struct TableColumn {
    int numerator = 0;
    int denominator = 1;
    std::vector<std::function<std::string()>> rows;
    int blankLines = 0;
};

inline constexpr float kTableSize = 9;          // points
inline constexpr float kSmallestTableSize = 6;  // points

// Whether what is chosen while printing is black: the printer prints no colour (colour mode
// not 2, or a mode that cannot be read) or "Print All As Black" is set.
bool PrintsBlack(std::optional<int32_t> colorMode, bool printAllBlack);

// A colour as a colour page prints it on white paper: black where it is too light to read
// there, else itself. Too light: a contrast with white below 3 to 1, the contrast being
// 1.05 / (L + 0.05) with L the colour's relative luminance in sRGB (each channel linearised,
// then 0.2126 R + 0.7152 G + 0.0722 B), that is L above 0.3: white, yellow, light grey, pure
// green or cyan print black; red, blue, dark green, mid grey keep their colour. `colour` is
// &HBBGGRR; the screen's colours are not changed.
int32_t OnWhitePaper(int32_t colour);

// The printer the canvas m_MetaFile plays into; null when it plays elsewhere (or is missing).
platform::PrinterObject* PagePrinter(const document::DocumentState& state);

class SheetPage {
public:
    SheetPage(document::Document& doc, const SheetFrame& frame);
    SheetPage(const SheetPage&) = delete;
    SheetPage& operator=(const SheetPage&) = delete;

    document::Document& doc;
    document::DocumentState& state;
    const SheetFrame& frame;
    // The sheet's error rule: a failing step is shown titled with the frame's name and the
    // next step runs.
    document::StepRunner run;

    // The window's drawing objects; error 91 when one is missing (the step fails).
    drawing::CDrawFX& DrawFX() const;
    drawing::CTextFX& TextFX() const;
    drawing::CMetaFile& Canvas() const;
    // The page's printer; error 91 when the canvas does not play into a printer.
    platform::PrinterObject& Printer() const;
    // The black rule now (read afresh at each choice of a colour; errors count as black).
    bool Black() const;
    // The paper's colours by the black rule, read afresh at each call.
    int32_t OutlineColour() const;
    int32_t DimensionColour() const;
    // Three steps: the printer's line weight read, set on the line object, absolute entry.
    // Returns the weight (0 when reading it failed).
    int16_t StartOutlines();

    // Dimension2 with the window's context, as one step (its own errors are its own).
    void Dimension(int32_t direction, int16_t point1, int16_t point2, float dimOffset, float dimAbove,
                   float dimBelow, float dimTextSize, int16_t flipArrows, int32_t flipText, int16_t flipSide,
                   const std::optional<std::string>& text = std::nullopt);
    const drawing::DimensionContext& Dimensions() const { return dims_; }

    // One statement that writes on the printer: a step of `run`, skipped once the printer
    // failed; the printer's failure is shown once and the job aborted. True when it ran
    // through.
    template <class Step>
    bool Page(Step&& step)
    {
        if (stopped_)
            return false;
        const bool ran = run([&] {
            try {
                std::forward<Step>(step)();
            } catch (const platform::PrinterError&) {
                // Shown once below, whichever statement met it.
            }
        });
        if (PrinterFailed()) {
            Stop();
            return false;
        }
        return ran;
    }
    // Whether the printer failed and the page statements are skipped.
    bool Stopped() const { return stopped_; }


    // ExtentY of MetaPlay on a page of ScaleHeight `scaleHeight` with a border of `border`
    // twips: ScaleHeight + playHeightLess, or less tall where that box would reach below the
    // title.
    float PlayExtentY(float scaleHeight, double border) const;

    // The pieces of the page, in the order PrintPage runs them.
    void CloseRecording();
    void Header();
    // With `clearOfTheDrawing` (the drawing recorded is the one Play will play), lower where a
    // text of the drawing would stand (ClearOfTheDrawing).
    void Title(const std::string& title, bool clearOfTheDrawing = false);
    void Rule();
    // The table below the rule (see above).
    void Table(const std::vector<TableColumn>& columns);
    void Play();
    void End();

    // The whole page after the drawing: steps 1 to 8 above; `table` prints the table (with
    // the frame's table only).
    void PrintPage(const std::string& title, const std::function<void(SheetPage&)>& table);

    float columnX = 0;  // the x of the current column (first the page's centre)
    float tableTop = 0; // the y of the table's first row

    // The y of the title's top: CurrentY, or where the title, from CurrentX, would reach into
    // a text of the drawing as Play will put it, even by no more than the slack of two texts
    // that touch, past the lowest of those (the one rule of drawing/text_room.h).
    float ClearOfTheDrawing(const std::string& title) const;
    // The mapping Play asks of the canvas.
    drawing::CMetaFile::PlayMapping PlayMapping() const;

private:
    bool PrinterFailed() const;
    void Stop();

    drawing::DimensionContext dims_;
    bool stopped_ = false;
};

// A margin `margin` wide on every side of what is recorded: moves to (MaxX, MaxY) + margin,
// then to (MinX, MinY) - margin, each reading the bounds the one before it left.
void MarginAround(SheetPage& page, float margin);

} // namespace sheets
