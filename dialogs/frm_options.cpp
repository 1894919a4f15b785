// The Options dialog's window: its controls, its loading from the main window and the list
// files, the page switch by tab and by Ctrl+Tab, and the close.

#include "dialogs/frm_options.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include "common/error.h"
#include "controls/mzr_text.h"
#include "dialogs/about/twips_layout.h"
#include "dialogs/attempt.h"
#include "dialogs/flex_grid.h"
#include "document/document.h"
#include "document/document_state.h"
#include "platform/prompts.h"

namespace dialogs {

namespace {

// Design measures, turned into pixels by Px or handed to Place; they are not pixels themselves.
constexpr int kClientWidth = 6150;
constexpr int kClientHeight = 5040;
constexpr int kPageLeft = 330;
// A page that is not selected is moved this far left, well outside the 6150-wide window, instead
// of being hidden.
constexpr int kPageParked = -20000;
constexpr int kPageTop = 570;
constexpr int kPageWidth = 5490;
constexpr int kPageHeight = 3660;
constexpr int kColorRowHeight = 240;
constexpr int kListRowHeight = 300;

constexpr const char* kColorListTip =
    "Select the component you wish to change, click on the dropdown arrow, and select a new "
    "color from the dropdown list";
constexpr const char* kLineWeightTip = "Move the slider to adjust the weight of the lines on printouts";

// The note of the DXF page, one line per entry.
constexpr const char* kDxfWarning[] = {
    "DXF textsize is set in real world ",
    "units not screen units. The ",
    "printed scale of a drawing ",
    "should be considered when ",
    "setting the DXF textsize. For ",
    "example, a drawing printed at ",
    "1/4\" scale might use a textsize ",
    "of 4\" while a drawing printed at ",
    "1/8\" scale would need to have ",
    "a textsize of 8\" to achieve the ",
    "same size text on the printout.",
};

QLabel* NewLabel(const char* caption, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

frmOptions::frmOptions(OptionsServices services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services_(std::move(services))
{
    // The controls must exist before Form_Load writes to them. The filter goes on the application,
    // not the dialog, because a key press is delivered to the focused child first; it is installed
    // last, when everything it uses is in place.
    BuildWindow();
    Form_Load();
    qApp->installEventFilter(this);
}

frmOptions::~frmOptions()
{
    // Taken off before the controls are destroyed, so application events stop passing through a
    // dialog that is going away.
    qApp->removeEventFilter(this);
}

// ---- the window -----------------------------------------------------------------------------

void frmOptions::BuildWindow()
{
    setWindowTitle(QString::fromUtf8(kOptionsCaption));
    setObjectName(QStringLiteral("frmOptions"));
    setFont(DesignFont("MS Sans Serif", 8.25));
    setFixedSize(Px(kClientWidth), Px(kClientHeight));

    // The buttons lead the tab order: OK, Cancel, Apply.
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    Place(cmdOK, 2370, 4560, 1140, 375);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    Place(cmdCancel, 3600, 4560, 1140, 375);
    // A push button in a dialog is an auto-default button and would take over Enter while it has
    // the focus. With this off here and on Apply, Enter stays with OK.
    cmdCancel->setAutoDefault(false);
    cmdApply = new QPushButton(QStringLiteral("Apply"), this);
    Place(cmdApply, 4830, 4560, 1140, 375);
    cmdApply->setAutoDefault(false);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdApply);

    // The tab strip: its tabs over a panel that the pages lie on.
    auto* body = new QFrame(this);
    body->setFrameShape(QFrame::StyledPanel);
    body->setFrameShadow(QFrame::Raised);
    tbsOptions = new QTabBar(this);
    tbsOptions->setObjectName(QStringLiteral("tbsOptions"));
    tbsOptions->setDrawBase(false);
    tbsOptions->setExpanding(false);
    for (const char* caption : {"Colors", "Slope List", "Lumber List", "DXF Settings"})
        tbsOptions->addTab(QString::fromUtf8(caption));
    tbsOptions->move(Px(120), Px(120));
    tbsOptions->resize(tbsOptions->sizeHint());
    // The panel starts two pixels above the lower edge of the tabs so that strip and panel join.
    // Its height is measured back from 4440, which keeps the bottom edge in place whatever height
    // the font gives the tabs.
    const int bodyTop = Px(120) + tbsOptions->height() - 2;
    body->setGeometry(Px(120), bodyTop, Px(5910), Px(4440) - bodyTop);
    body->lower();

    // The pages match the tabs by index, so a new tab needs a page at the same position. Page 0
    // starts in view, in step with the tab bar, which makes its first tab current by itself.
    for (std::size_t i = 0; i < fraOptions.size(); ++i) {
        fraOptions[i] = new QWidget(this);
        fraOptions[i]->setObjectName(QStringLiteral("fraOptions(%1)").arg(i));
        Place(fraOptions[i], i == 0 ? kPageLeft : kPageParked, kPageTop, kPageWidth, kPageHeight);
        fraOptions[i]->setEnabled(i == 0);
    }
    BuildColorsPage(fraOptions[0]);
    BuildListPage(0, fraOptions[1]);
    BuildListPage(1, fraOptions[2]);
    BuildDxfPage(fraOptions[3]);

    // Connected only now because adding the first tab already emits currentChanged, and the
    // handler needs the pages and editors to exist.
    connect(tbsOptions, &QTabBar::currentChanged, this, [this] { tbsOptions_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
}

void frmOptions::BuildColorsPage(QWidget* page)
{
    SSPanel1 = new QFrame(page);
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Sunken);
    SSPanel1->setLineWidth(1);

    // Grids and arrows go together by number: grids 0 and 1 with arrow 0 on this page, grids 2 and
    // 3 with arrow 1 on the DXF page. None of them has a fixed row, so their data starts at row 0.
    grdColors[0] = new FlexGrid(7, 2, 0, page);
    grdColors[0]->setToolTip(QString::fromUtf8(kColorListTip));
    grdColors[0]->SetRowHeight(Px(kColorRowHeight));
    grdColors[0]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdColors[0]->move(Px(30), Px(30));

    cmdArrow[0] = new QToolButton(page);
    cmdArrow[0]->setArrowType(Qt::DownArrow);
    cmdArrow[0]->resize(Px(255), Px(255));

    grdColors[1] = new FlexGrid(16, 1, 0, page);
    grdColors[1]->SetRowHeight(Px(kColorRowHeight));
    grdColors[1]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The 16-row grid stays out of sight until it is needed.
    grdColors[1]->hide();

    Picture1[0] = new QFrame(page);
    Picture1[0]->setFrameShape(QFrame::Panel);
    Picture1[0]->setFrameShadow(QFrame::Sunken);
    Picture1[0]->setAutoFillBackground(true);
    Picture1[0]->setToolTip(QStringLiteral("Preview your new color selections here"));
    Place(Picture1[0], 3450, 30, 2010, 1020);
    const char* previewCaptions[] = {"Text Color", "Line Color", "Dimension Color"};
    // The tops are 105, 390 and 675, so the last label ends at 915, inside the panel's height of
    // 1020.
    for (int i = 0; i < 3; ++i) {
        Label1[static_cast<std::size_t>(i)] = NewLabel(previewCaptions[i], Picture1[0]);
        // A label normally lets its parent show through; it has to fill its own background for a
        // preview colour set on it to appear.
        Label1[static_cast<std::size_t>(i)]->setAutoFillBackground(true);
        Place(Label1[static_cast<std::size_t>(i)], 120, 105 + 285 * i, 1680, 240);
    }

    txtControlText = new QLineEdit(QStringLiteral("Sample Control Text"), page);
    txtControlText->setToolTip(QStringLiteral("This is the color of the text in the input boxes"));
    Place(txtControlText, 3450, 1170, 2010, 315);
    txtCalcText = new QLineEdit(QStringLiteral("Sample Calculated Text"), page);
    txtCalcText->setToolTip(
        QStringLiteral("This is the color of the calculated text in the Bay Window dimesnions toolbar"));
    Place(txtCalcText, 3450, 1560, 2010, 315);

    chkSystemColors = new QCheckBox(QStringLiteral("Use System Colors"), page);
    chkSystemColors->setToolTip(QStringLiteral("Check here to use default Windows colors"));
    Place(chkSystemColors, 60, 2040, 3000, 255);
    chkPrintAllBlack = new QCheckBox(QStringLiteral("Print All As Black"), page);
    chkPrintAllBlack->setToolTip(QStringLiteral("Check here to print all drawings in black on white"));
    Place(chkPrintAllBlack, 60, 2400, 3000, 255);
    chkRotateFonts = new QCheckBox(QStringLiteral("Rotate TrueType Fonts"), page);
    chkRotateFonts->setToolTip(QStringLiteral("Check this box only if dimension text is printing incorrectly."));
    Place(chkRotateFonts, 60, 2760, 3000, 255);

    Label2 = NewLabel("Printer Line Weight", page);
    Label2->setToolTip(QString::fromUtf8(kLineWeightTip));
    Place(Label2, 3450, 2040, 2010, 255);
    Slider1 = new QSlider(Qt::Horizontal, page);
    // QSlider clamps to its range, so a stored line width of 0 shows as 1 and one of 12 as 8.
    Slider1->setRange(1, 8);
    // The default page step of 10 would jump across the whole range on one click beside the
    // handle.
    Slider1->setPageStep(1);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(1);
    Slider1->setToolTip(QString::fromUtf8(kLineWeightTip));
    Place(Slider1, 3450, 2340, 2010, 420);
    Label3 = NewLabel("lighter", page);
    Place(Label3, 3450, 2790, 900, 255);
    Label4 = NewLabel("darker", page);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(Label4, 4560, 2790, 900, 255);

    // Siblings stack in the order they were created, so the arrow is raised to lie over the grids
    // and the sunken panel is put behind them.
    SSPanel1->lower();
    cmdArrow[0]->raise();
    connect(grdColors[0], &FlexGrid::Click, this, [this] { grdColors_Click(0); });
    connect(grdColors[0], &FlexGrid::RowColChange, this, [this] { grdColors_RowColChange(0); });
    connect(grdColors[1], &FlexGrid::Click, this, [this] { grdColors_Click(1); });
    connect(grdColors[1], &FlexGrid::RowColChange, this, [this] { grdColors_RowColChange(1); });
    connect(cmdArrow[0], &QToolButton::clicked, this, [this] { cmdArrow_Click(0); });
}

void frmOptions::BuildListPage(int index, QWidget* page)
{
    // List 0 is the slope list on page 1 and list 1 the lumber list on page 2; grid, editor, file
    // name and change flag all follow this index.
    const auto i = static_cast<std::size_t>(index);
    // The 14 rows include the heading, which leaves 13 data rows until a list is loaded.
    grdList[i] = new FlexGrid(14, 3, 1, page);
    grdList[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grdList[i]->move(0, Px(30));
    // The editor is a child of the page, not of the grid, so it does not scroll with the cells and
    // has to be placed over them by PlaceEditor.
    txtEdit[i] = new CellEditor(page);
    txtEdit[i]->setObjectName(QStringLiteral("txtEdit(%1)").arg(index));
    txtEdit[i]->resize(Px(1000), Px(255));
    txtEdit[i]->hide();

    // Each list owns two consecutive buttons: 0 and 1 for the slope list, 2 and 3 for the lumber
    // list. The even number inserts and the odd one deletes, so Command1_Click can tell list and
    // action from the number alone.
    Command1[2 * i] = new QPushButton(QStringLiteral("Insert Row"), page);
    Place(Command1[2 * i], 2970, 3240, 1200, 375);
    Command1[2 * i + 1] = new QPushButton(QStringLiteral("Delete Row"), page);
    Place(Command1[2 * i + 1], 4260, 3240, 1200, 375);
    for (std::size_t k = 2 * i; k < 2 * i + 2; ++k) {
        Command1[k]->setAutoDefault(false);
        connect(Command1[k], &QPushButton::clicked, this, [this, k] { Command1_Click(static_cast<int>(k)); });
    }

    txtEdit[i]->keyDown = [this, index](int key, Qt::KeyboardModifiers shift) {
        return txtEdit_KeyDown(index, key, shift);
    };
    txtEdit[i]->keyPress = [this, index](int character) { return txtEdit_KeyPress(index, character); };
    // The grid raises this for moves by the program as well as by the user, which is why Form_Load
    // switches the notices off while it fills the lists.
    connect(grdList[i], &FlexGrid::RowColChange, this, [this, index] { grdList_EnterCell(index); });
    connect(grdList[i], &FlexGrid::Scrolled, this, [this, index] { PlaceEditor(index); });
}

void frmOptions::BuildDxfPage(QWidget* page)
{
    Picture1[1] = new QFrame(page);
    Picture1[1]->setFrameShape(QFrame::Panel);
    Picture1[1]->setFrameShadow(QFrame::Sunken);
    Picture1[1]->setAutoFillBackground(true);
    Place(Picture1[1], 0, 30, 2640, 2130);

    grdColors[2] = new FlexGrid(4, 2, 0, Picture1[1]);
    grdColors[2]->setToolTip(QString::fromUtf8(kColorListTip));
    grdColors[2]->SetRowHeight(Px(kColorRowHeight));
    grdColors[2]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdColors[2]->move(0, 0);
    cmdArrow[1] = new QToolButton(Picture1[1]);
    cmdArrow[1]->setArrowType(Qt::DownArrow);
    cmdArrow[1]->resize(Px(255), Px(245));
    const char* previewCaptions[] = {"Text Color", "Line Color", "Dimension Color"};
    for (int k = 0; k < 3; ++k) {
        // A reference to the array slot, so the new label is stored in Label1 itself. Slots 0 to 2
        // belong to the colours page and 3 to 5 to this one.
        auto*& label = Label1[static_cast<std::size_t>(3 + k)];
        label = NewLabel(previewCaptions[k], Picture1[1]);
        label->setAutoFillBackground(true);
        Place(label, 120, 1140 + 285 * k, 2280, 240);
    }

    grdColors[3] = new FlexGrid(16, 1, 0, page);
    grdColors[3]->SetRowHeight(Px(kColorRowHeight));
    grdColors[3]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grdColors[3]->hide();

    Label5 = NewLabel("DXF Textsize", page);
    Place(Label5, 0, 2370, 1170, 285);
    ftDXFTextsize = new controls::MzrText(page);
    Place(ftDXFTextsize, 1200, 2355, 1440, 315);

    txtDXFWarning = new QPlainTextEdit(page);
    txtDXFWarning->setReadOnly(true);
    // The note is already broken into short lines; wrapping would break them a second time.
    txtDXFWarning->setLineWrapMode(QPlainTextEdit::NoWrap);
    QString note;
    for (const char* line : kDxfWarning)
        note += QString::fromUtf8(line) + QStringLiteral("\r\n");
    txtDXFWarning->setPlainText(note);
    Place(txtDXFWarning, 2760, 30, 2700, 3585);

    cmdArrow[1]->raise();
    connect(grdColors[2], &FlexGrid::Click, this, [this] { grdColors_Click(2); });
    connect(grdColors[2], &FlexGrid::RowColChange, this, [this] { grdColors_RowColChange(2); });
    connect(grdColors[3], &FlexGrid::Click, this, [this] { grdColors_Click(3); });
    connect(grdColors[3], &FlexGrid::RowColChange, this, [this] { grdColors_RowColChange(3); });
    connect(cmdArrow[1], &QToolButton::clicked, this, [this] { cmdArrow_Click(1); });
}

// ---- loading --------------------------------------------------------------------------------

void frmOptions::ShowText(const std::string& text, const std::string& title) const
{
    services_.doc.prompts.MessageBox(text, platform::MsgButtons::OkOnly, platform::MsgIcon::None, title);
}

void frmOptions::ShowError(const common::AppError& error, const std::string& title) const
{
    // The text is the number, a space and the description, so error 381 starts with "381 ".
    ShowText(std::to_string(error.number()) + " " + error.description(), title);
}

void frmOptions::Form_Load()
{
    const document::DocumentState& s = services_.doc.state;
    // A failing set-up step is shown and loading goes on with the next one.
    auto step = [this](auto&& body) {
        Attempt(body, [this](const common::AppError& e) { ShowError(e, "Form_Load"); });
    };
    // Only the list grids are silenced. Otherwise setting them up could run grdList_EnterCell
    // before the edit positions below are set.
    for (FlexGrid* grid : grdList)
        grid->SetNotify(false);

    m_FormLoaded = false;
    step([&] { Slider1->setValue(s.m_linewidth); });
    step([&] { LoadColorGrids(); });
    // These copies have to be filled before the previews and the text size field are loaded.
    // Converting a negative colour to uint32_t keeps its low 32 bits, so -1 becomes 0xFFFFFFFF.
    step([&] {
        copies_.ctlBackColor = static_cast<uint32_t>(s.m_CtlBackColor);         // the dialog works on copies until Apply
        copies_.ctlForeColor = static_cast<uint32_t>(s.m_CtlForeColor);
        copies_.ctlCalcColor = static_cast<uint32_t>(s.m_CtlCalcColor);
        copies_.backColor = static_cast<uint32_t>(s.m_BackColor);
        copies_.lineColor = static_cast<uint32_t>(s.m_linecolor);
        copies_.dimColor = static_cast<uint32_t>(s.m_dimcolor);
        copies_.textColor = static_cast<uint32_t>(s.m_textcolor);
        copies_.dxfTextsize = s.m_DXF_Textsize;
        copies_.dxfMetricTextsize = s.m_DXF_MetricTextsize;
        copies_.dxfDimTextsize = s.m_DXF_DimTextsize;
        copies_.dxfBackColor = static_cast<uint32_t>(s.m_DXF_backcolor);
        copies_.dxfLineColor = s.m_DXF_linecolor;
        copies_.dxfDimColor = s.m_DXF_dimcolor;
        copies_.dxfTextColor = s.m_DXF_textcolor;
    });
    step([&] { LoadPreviews(); });
    // Base unit and display unit are set before the value, so that the number is taken in the
    // right unit. Only the size of the system in force goes into the field; the other one stays in
    // copies_ unchanged.
    step([&] {
        slopeDenominator_ = s.SlopeDenominator;                                 // DXF text size in this system
        if (s.SlopeDenominator == 12) {
            ftDXFTextsize->SetBaseUnits(controls::InchBase);
            ftDXFTextsize->SetUnits(controls::FractMezur);
            ftDXFTextsize->SetValue(static_cast<double>(copies_.dxfTextsize));
        } else {
            ftDXFTextsize->SetBaseUnits(controls::MillimeterBase);
            ftDXFTextsize->SetUnits(controls::Millimeters);
            ftDXFTextsize->SetValue(static_cast<double>(copies_.dxfMetricTextsize));
        }
    });
    // The names must be set before LoadList runs. Each unit system has its own pair of files and
    // backups, so editing the metric lists leaves the imperial ones alone.
    step([&] {
        const bool imperial = s.SlopeDenominator == 12;
        m_SlopeFile = imperial ? "Slope.dat" : "SlopeM.dat";                    // the list files of the unit system
        m_LumberFile = imperial ? "Lumber.dat" : "LumberM.dat";
        m_SlopeBackup = imperial ? "Slope.old" : "SlopeM.old";
        m_LumberBackup = imperial ? "Lumber.old" : "LumberM.old";
    });
    step([&] { SetUpListGrid(0); });
    step([&] { SetUpListGrid(1); });
    // A list that cannot be read shows the built-in list instead, with a word why, and the
    // other pages work as ever.
    step([&] { LoadList(0); });
    step([&] { LoadList(1); });
    // The colour grids still raise notices, so if this changes the current cell,
    // grdColors_RowColChange runs at once. It therefore comes after the grids and copies are
    // loaded.
    step([&] {
        grdColors[0]->SetRow(0);
        grdColors[0]->SetCol(1);
    });
    // One entry per list. Row 1 is the first data row, since row 0 holds the headings.
    m_EditRow = {1, 1};
    m_EditCol = {0, 0};
    // Cleared after the lists are filled, so that loading never counts as an edit by the user.
    m_SlopeListChanged = false;
    m_LumberListChanged = false;
    m_FormLoaded = true;
    // The editors stand over the first cell of their list, ready for the page switch to
    // give them the focus.
    for (int i = 0; i < 2; ++i) {
        // Notices come back only when the edit positions and flags are final; from here on a move
        // in the grid runs grdList_EnterCell.
        grdList[static_cast<std::size_t>(i)]->SetNotify(true);
        step([&] { EnterCell(i, false); });
    }
}

// Needs to run before the list is loaded. The order inside matters too: row height and column
// widths come first because the grid's own size is worked out from them.
void frmOptions::SetUpListGrid(int index)
{
    FlexGrid& grid = *grdList[static_cast<std::size_t>(index)];
    grid.SetColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    grid.SetRowHeight(Px(kListRowHeight));
    grid.SetColWidth(0, Px(2200));
    grid.SetColWidth(1, Px(1500));
    grid.SetColWidth(2, Px(1500));
    // Ten rows high: the heading and nine data rows, with 6 pixels added. At a row height of 20
    // pixels that makes 206. The columns take 5200 of the page's 5490, which leaves 290 for the
    // scroll bar and frame.
    grid.resize(grid.FitWidth(true), 10 * grid.RowHeight(0) + 6);
    const char* headings[2][3] = {{"Description", "Rise", "Run"}, {"Description", "Thickness", "Depth"}};
    for (int c = 0; c < 3; ++c)
        grid.SetHeading(c, QString::fromUtf8(headings[index][c]));
}

// ---- page switching ---------------------------------------------------------------------------

int frmOptions::CurrentPage() const
{
    // Counts from 0, while SelectTab takes positions from 1.
    return tbsOptions->currentIndex();
}

// Takes a position from 1 to the number of tabs and ignores others. The tab bar signals only a
// real change, so choosing the current tab calls the handler directly; position 2 with tab index 0
// current goes through setCurrentIndex(1) and its signal instead.
void frmOptions::SelectTab(int position)
{
    if (position < 1 || position > tbsOptions->count())
        return;
    if (tbsOptions->currentIndex() == position - 1)
        tbsOptions_Click();
    else
        tbsOptions->setCurrentIndex(position - 1);
}

void frmOptions::tbsOptions_Click()
{
    // Painting is held back while the pages move, so the half-finished switch is not seen. It is
    // switched on again after Attempt, which also covers a step that ended in a reported error.
    setUpdatesEnabled(false);
    Attempt([&] {
        const int selected = tbsOptions->currentIndex();
        for (int i = 0; i < tbsOptions->count(); ++i) {
            QWidget* page = fraOptions[static_cast<std::size_t>(i)];
            const bool shown = i == selected;
            page->move(Px(shown ? kPageLeft : kPageParked), page->y());
            // A parked page is still a visible widget to Qt; disabling it is what keeps its
            // controls out of the Tab order.
            page->setEnabled(shown);
        }
        // The list pages are recognised by their caption, so a caption changed in BuildWindow has
        // to be changed here as well. The editor gets the focus only after the loop above, because
        // a control on a disabled page cannot take it.
        const QString caption = tbsOptions->tabText(selected);
        for (int list = 0; list < 2; ++list) {
            if (caption == (list == 0 ? QStringLiteral("Slope List") : QStringLiteral("Lumber List"))) {
                CellEditor* editor = txtEdit[static_cast<std::size_t>(list)];
                editor->setFocus();
                editor->selectAll();
            }
        }
    }, [this](const common::AppError& e) { ShowError(e, "Options_Click"); });
    setUpdatesEnabled(true);
}

void frmOptions::Form_KeyDown(int key, Qt::KeyboardModifiers shift)
{
    // Only Ctrl and Shift count; other modifiers are dropped before the comparison.
    const Qt::KeyboardModifiers mask = shift & (Qt::ControlModifier | Qt::ShiftModifier);
    const int count = tbsOptions->count();
    const int current = tbsOptions->currentIndex();
    if (key == Qt::Key_Tab && mask == Qt::ControlModifier)
        SelectTab((current + 1) % count + 1);
    else if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
             mask == (Qt::ControlModifier | Qt::ShiftModifier))
        SelectTab((current + count - 1) % count + 1);
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    // The window sees the page keys before whichever of its controls has the focus.
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // The filter sees the events of the whole application, so keys for other windows are
        // passed on. Objects that are no widgets, such as the native window object that receives a
        // key first, give null here, which keeps one press from switching twice.
        if (widget && widget->window() == this && (key->modifiers() & Qt::ControlModifier) &&
            (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            Form_KeyDown(key->key(), key->modifiers());
            // The key ends here; passed on, it could also move the focus or switch tabs in the
            // control that has it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// While closing_ is not set, cmdCancel_Click decides what happens. Once it is set, the close goes
// through to QDialog instead of running the Cancel steps again.
void frmOptions::reject()
{
    // Esc and the close box go the way of the Cancel button, so edited lists are asked about.
    if (closing_)
        QDialog::reject();
    else
        cmdCancel_Click();
}

} // namespace dialogs
