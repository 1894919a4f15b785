// The Options dialog's colour lists: the screen colours on "Colors", the DXF colours on
// "DXF Settings", their palette drop-downs, arrow buttons and previews.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <array>

#include "controls/mzr_text.h"
#include "dialogs/about/twips_layout.h"
#include "dialogs/flex_grid.h"
#include "dialogs/frm_options.h"
#include "dialogs/widget_colors.h"
#include "document/document.h"
#include "document/document_state.h"
#include "platform/step_runner.h"

namespace dialogs {

namespace {

// Red goes in the lowest byte, green in the next and blue in the third: Rgb(255, 127, 127) gives
// 0x7F7FFF. Nothing is masked, so a component above 255 would spill into the next one.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return r | (g << 8) | (b << 16);
}

// The screen drop-down's palette.
constexpr std::array<uint32_t, 16> kPalette = {
    Rgb(0, 0, 0),       Rgb(0, 0, 128),     Rgb(0, 128, 0),     Rgb(0, 128, 128),
    Rgb(128, 0, 0),     Rgb(128, 0, 128),   Rgb(128, 128, 0),   Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(0, 0, 255),     Rgb(0, 255, 0),     Rgb(0, 255, 255),
    Rgb(255, 0, 0),     Rgb(255, 0, 255),   Rgb(255, 255, 0),   Rgb(255, 255, 255),
};

// Colour numbers 0 to 15 of the DXF colour index (0, by block, shown black; 7 white).
constexpr std::array<uint32_t, 16> kDxfColors = {
    Rgb(0, 0, 0),       Rgb(255, 0, 0),     Rgb(255, 255, 0),   Rgb(0, 255, 0),
    Rgb(0, 255, 255),   Rgb(0, 0, 255),     Rgb(255, 0, 255),   Rgb(255, 255, 255),
    Rgb(128, 128, 128), Rgb(192, 192, 192), Rgb(255, 0, 0),     Rgb(255, 127, 127),
    Rgb(165, 0, 0),     Rgb(165, 82, 82),   Rgb(127, 0, 0),     Rgb(127, 63, 63),
};

constexpr int kTwoPixels = 2;

// A cell colour of 0 would show the grid's own background: black is written as 1.
uint32_t Swatch(uint32_t color)
{
    return color == 0 ? 1 : color;
}

// A DXF colour number outside 0 to 15 (from a hand-edited setting) is shown as black.
uint32_t DxfShown(int number)
{
    // The range test comes first because DxfColor throws on a number it does not hold. A stored 7
    // gives white, a stored 200 gives 0.
    return number >= 0 && number < 16 ? DxfColor(number) : 0;
}

} // namespace

// The number is a row of the screen drop-down. Outside 0 to 15 at() throws std::out_of_range; a
// negative number turns into a huge index and fails the same way.
uint32_t PaletteColor(int number)
{
    return kPalette.at(static_cast<std::size_t>(number));
}

// Throws outside 0 to 15 like PaletteColor, so numbers read from settings go through DxfShown
// first.
uint32_t DxfColor(int number)
{
    return kDxfColors.at(static_cast<std::size_t>(number));
}

// ---- loading: the colour grids and the previews ----------------------------------------------

void frmOptions::LoadColorGrids()
{
    const document::DocumentState& s = services_.doc.state;
    // The even grids hold the named colours and the odd ones their palettes: list 0 is grid 0 with
    // drop-down 1, list 1 is grid 2 with drop-down 3. The other methods work out their indexes
    // from this layout.
    FlexGrid& screen = *grdColors[0];
    FlexGrid& dxf = *grdColors[2];

    screen.SetColWidth(0, Px(1500));
    screen.SetColWidth(1, Px(1000));
    screen.resize(screen.FitWidth(false), 7 * screen.RowHeight(0) + kTwoPixels);
    // ChooseColor switches on the row number, so the order of these names, of screenColors below
    // and of its cases must change together.
    const char* screenNames[] = {"Ctl Back Color",   "Ctl Text Color", "Calc Text Color", "Background Color",
                                 "Line Color",       "Dimension Color", "Text Color"};
    for (int r = 0; r < 7; ++r)
        screen.SetTextMatrix(r, 0, QString::fromUtf8(screenNames[r]));

    dxf.SetColWidth(0, Px(1500));
    dxf.SetColWidth(1, Px(1000));
    dxf.resize(dxf.FitWidth(false), 4 * dxf.RowHeight(0) + kTwoPixels);
    const char* dxfNames[] = {"DXF Background", "DXF Text Color", "DXF Line Color", "DXF Dim Color"};
    for (int r = 0; r < 4; ++r)
        dxf.SetTextMatrix(r, 0, QString::fromUtf8(dxfNames[r]));

    // The swatches are read from the document state, while LoadPreviews takes its colours from
    // copies_.
    const int32_t screenColors[] = {s.m_CtlBackColor, s.m_CtlForeColor, s.m_CtlCalcColor, s.m_BackColor,
                                    s.m_linecolor,    s.m_dimcolor,     s.m_textcolor};
    for (int r = 0; r < 7; ++r) {
        // SetCellBackColor paints the current cell, so row and column have to be set before each
        // call.
        screen.SetRow(r);
        screen.SetCol(1);
        screen.SetCellBackColor(Swatch(static_cast<uint32_t>(screenColors[r])));
    }
    // The background is stored as a full colour, the other three as colour numbers that must be
    // looked up.
    const uint32_t dxfColors[] = {static_cast<uint32_t>(s.m_DXF_backcolor), DxfShown(s.m_DXF_textcolor),
                                  DxfShown(s.m_DXF_linecolor), DxfShown(s.m_DXF_dimcolor)};
    for (int r = 0; r < 4; ++r) {
        dxf.SetRow(r);
        dxf.SetCol(1);
        dxf.SetCellBackColor(Swatch(dxfColors[r]));
    }

    for (int list = 0; list < 2; ++list) {
        FlexGrid& drop = *grdColors[static_cast<std::size_t>(2 * list + 1)];
        // Each palette row stands for the colour number equal to its row, which is how
        // ColorGridRoutine can read the choice back from Row().
        for (int r = 0; r < 16; ++r) {
            drop.SetRow(r);
            drop.SetCellBackColor(Swatch(list == 0 ? PaletteColor(r) : DxfColor(r)));
        }
        drop.SetColWidth(0, Px(750));
        drop.SetRow(0);
        // The drop-down is seven rows high, although it holds sixteen.
        drop.resize(Px(990), 7 * drop.RowHeight(0));
    }

    // The positions from here on use the widths and heights set above, so this block has to follow
    // the resizing.
    grdColors[1]->move(screen.x() + screen.width() + kTwoPixels, screen.y() + screen.RowHeight(0));
    cmdArrow[0]->move(screen.x() + screen.width() - cmdArrow[0]->width(), screen.y());
    SSPanel1->setGeometry(screen.x() - kTwoPixels, screen.y() - kTwoPixels, screen.width() + 4,
                          screen.height() + 4);
    // Only the x set here lasts: ArrowRoutine works out the y again whenever it shows or hides the
    // drop-down.
    grdColors[3]->move(Picture1[1]->x() + Picture1[1]->width() + kTwoPixels, dxf.y() + dxf.RowHeight(0));
    cmdArrow[1]->move(dxf.x() + dxf.width() - cmdArrow[1]->width(), dxf.y());
    for (FlexGrid* grid : {&screen, &dxf}) {
        // Leaves the current cell on the names. Column 1 is the one that makes ColorGridRoutine
        // open the drop-down.
        grid->SetRow(0);
        grid->SetCol(0);
    }
}

void frmOptions::LoadPreviews()
{
    const document::DocumentState& s = services_.doc.state;
    // Labels 0 to 2 sample text, line and dimension colour on the screen background; labels 3 to 5
    // do the same for DXF.
    for (QWidget* w : {static_cast<QWidget*>(Picture1[0]), static_cast<QWidget*>(Label1[0]),
                       static_cast<QWidget*>(Label1[1]), static_cast<QWidget*>(Label1[2])})
        SetWidgetBackColor(w, copies_.backColor);
    SetWidgetForeColor(Label1[0], copies_.textColor);
    SetWidgetForeColor(Label1[1], copies_.lineColor);
    SetWidgetForeColor(Label1[2], copies_.dimColor);
    SetWidgetBackColor(txtControlText, copies_.ctlBackColor);
    SetWidgetBackColor(txtCalcText, copies_.ctlBackColor);
    SetWidgetForeColor(txtControlText, copies_.ctlForeColor);
    SetWidgetForeColor(txtCalcText, copies_.ctlCalcColor);
    txtControlText->setCursorPosition(0);
    txtCalcText->setCursorPosition(0);

    chkSystemColors->setChecked(s.m_usesystemcolors);
    chkPrintAllBlack->setChecked(s.m_printallblack);
    chkRotateFonts->setChecked(s.m_rotatefonts);

    for (QWidget* w : {static_cast<QWidget*>(Picture1[1]), static_cast<QWidget*>(Label1[3]),
                       static_cast<QWidget*>(Label1[4]), static_cast<QWidget*>(Label1[5])})
        SetWidgetBackColor(w, copies_.dxfBackColor);
    // These copies hold colour numbers, not colours, and may be out of range, hence DxfShown.
    SetWidgetForeColor(Label1[3], DxfShown(copies_.dxfTextColor));
    SetWidgetForeColor(Label1[4], DxfShown(copies_.dxfLineColor));
    SetWidgetForeColor(Label1[5], DxfShown(copies_.dxfDimColor));
}

// ---- handlers ---------------------------------------------------------------------------------

// The handlers pass over their failures.
void frmOptions::grdColors_Click(int index)
{
    platform::StepRunner::Silent()([&] { ColorGridRoutine(index); });
}

// Shares the click's routine, so reaching a cell by a row or column change has the same effect as
// clicking it.
void frmOptions::grdColors_RowColChange(int index)
{
    platform::StepRunner::Silent()([&] { ColorGridRoutine(index); });
}

void frmOptions::cmdArrow_Click(int index)
{
    platform::StepRunner::Silent()([&] { ArrowRoutine(index); });
}

// Shows the drop-down of a list if it is hidden and hides it if it is shown, then puts it level
// with the list's current row.
void frmOptions::ArrowRoutine(int list)
{
    if (list != 0 && list != 1)
        return;
    const auto l = static_cast<std::size_t>(list);
    FlexGrid& grid = *grdColors[2 * l];
    FlexGrid& drop = *grdColors[2 * l + 1];
    // isHidden tells whether the widget itself was hidden, whatever its parents' state, so the
    // toggle also works while the page is not on screen.
    drop.setVisible(drop.isHidden());
    if (!drop.isHidden())
        drop.raise();
    // With the grid at y 20, rows 17 high and row 3 current, the top is 20 + 51 = 71.
    int top = grid.y() + grid.RowHeight(0) * grid.Row();
    if (list == 1)
        top += Picture1[1]->y() + kTwoPixels;
    drop.move(drop.x(), top);
}

void frmOptions::ColorGridRoutine(int index)
{
    // Cell changes made while the form loads end here, so they can neither open a drop-down nor
    // choose a colour.
    if (!m_FormLoaded || index < 0 || index > 3)
        return;
    const int list = index / 2;
    const auto l = static_cast<std::size_t>(list);
    FlexGrid& grid = *grdColors[2 * l];
    FlexGrid& drop = *grdColors[2 * l + 1];
    if (index % 2 == 0) {
        // Hiding first makes the ArrowRoutine call below always open the drop-down, even when a
        // cell change and a click both arrive for one press.
        drop.hide();
        cmdArrow[l]->move(cmdArrow[l]->x(), grid.y() + grid.Row() * grid.RowHeight(grid.Row()));
        if (grid.Col() == 1)
            ArrowRoutine(list);
        return;
    }
    const int n = drop.Row();
    // The swatch to repaint is in column 1. If this move comes back through grdColors_RowColChange
    // it opens the drop-down again, so the hide has to come later.
    grid.SetCol(1);
    ChooseColor(list, n);
    drop.hide();
    grid.SetCellBackColor(Swatch(list == 0 ? PaletteColor(n) : DxfColor(n)));
}

// Records the choice in copies_ and recolours the matching preview; the document state is not
// touched here. The list's current row says which colour is meant, and n is the row picked in the
// palette.
void frmOptions::ChooseColor(int list, int n)
{
    const int row = grdColors[list == 0 ? 0 : 2]->Row();
    if (list == 0) {
        const uint32_t color = PaletteColor(n);
        switch (row) {
        case 0:
            copies_.ctlBackColor = color;
            // The DXF text size field takes the control colours too, so it is recoloured with the
            // two sample boxes.
            for (QWidget* w : {static_cast<QWidget*>(txtControlText), static_cast<QWidget*>(txtCalcText),
                               static_cast<QWidget*>(ftDXFTextsize)})
                SetWidgetBackColor(w, color);
            break;
        case 1:
            copies_.ctlForeColor = color;
            SetWidgetForeColor(txtControlText, color);
            SetWidgetForeColor(ftDXFTextsize, color);
            break;
        case 2:
            copies_.ctlCalcColor = color;
            SetWidgetForeColor(txtCalcText, color);
            break;
        case 3:
            copies_.backColor = color;
            for (QWidget* w : {static_cast<QWidget*>(Picture1[0]), static_cast<QWidget*>(Label1[0]),
                               static_cast<QWidget*>(Label1[1]), static_cast<QWidget*>(Label1[2])})
                SetWidgetBackColor(w, color);
            break;
        case 4:
            copies_.lineColor = color;
            SetWidgetForeColor(Label1[1], color);
            break;
        case 5:
            copies_.dimColor = color;
            SetWidgetForeColor(Label1[2], color);
            break;
        case 6:
            copies_.textColor = color;
            SetWidgetForeColor(Label1[0], color);
            break;
        default:
            break;
        }
        return;
    }
    // The DXF list shows and stores the DXF colour index: the number chosen is the colour the
    // drawing's entities get.
    const auto number = static_cast<int16_t>(n);
    switch (row) {
    case 0:
        // The background alone is kept as a colour: choosing row 1 stores 255, pure red, here, but
        // the number 1 in the cases below.
        copies_.dxfBackColor = DxfColor(n);
        for (QWidget* w : {static_cast<QWidget*>(Picture1[1]), static_cast<QWidget*>(Label1[3]),
                           static_cast<QWidget*>(Label1[4]), static_cast<QWidget*>(Label1[5])})
            SetWidgetBackColor(w, copies_.dxfBackColor);
        break;
    case 1:
        copies_.dxfTextColor = number;
        SetWidgetForeColor(Label1[3], DxfColor(n));
        break;
    case 2:
        copies_.dxfLineColor = number;
        SetWidgetForeColor(Label1[4], DxfColor(n));
        break;
    case 3:
        copies_.dxfDimColor = number;
        SetWidgetForeColor(Label1[5], DxfColor(n));
        break;
    default:
        break;
    }
}

} // namespace dialogs
