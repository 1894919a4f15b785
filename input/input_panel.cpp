/*
 * Builds the roof input controls on a front page, a rear page and a bay bar, lays them out in
 * twips and routes their events to the panel's handlers. The constructor makes the controls first,
 * then places them, binds the fields and connects the signals, since the later steps dereference
 * what the earlier ones made. A typed value is committed when its control reports LostFocus,
 * unless a project is loading or, for most fields, a FieldLeavesHeld lives for the same state.
 * Typing also marks the control as pending, and CommitPendingEdit replays its leaving when no
 * change of focus has done so. The remaining methods switch units, colours, slope entry and
 * gambrel mode on the finished controls.
 */
#include "input/input_panel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

#include "common/error.h"
#include "controls/core/mzr_converter.h"
#include "controls/lwcombo.h"
#include "controls/mezur_tools.h"
#include "controls/mzr_text.h"
#include "document/document_state.h"
#include "document/step_runner.h"
#include "input/panel_controls.h"
#include "input/held_leaves.h"
#include "input/hints.h"
#include "input/length_lists.h"
#include "input/panel_fields_impl.h"
#include "input/set_and_run.h"
#include "input/spin_button.h"
#include "input/tab_strip.h"
#include "input/twips_place.h"
#include "platform/help.h"
#include "platform/step_runner.h"
#include "roof/roof.h"

namespace input {

namespace {

// The states whose panels' field leaves are held, once for each hold.
std::vector<const document::DocumentState*>& HeldStates()
{
    // One list shared by the panels of all windows, made at first use. It stores addresses without
    // owning the states, and nothing locks it, so holds and checks must stay on one thread.
    static std::vector<const document::DocumentState*> held;
    return held;
}

// Lefts and widths in twips. Labels are right-justified: those of the length rows end at
// 1245, those of the lumber rows at 1005. They begin at the page's left edge rather than 60
// twips in, so the longest captions ("Commn Slope:", "Last Common:") fit in our font.
constexpr int kLabelLeft = 0;
// From left 0 this ends at 1245, which leaves 45 twips before the fields at 1290. The lumber
// labels keep the same gap: 1005 against 1050.
constexpr int kLabelWidth = 1245;
constexpr int kLumberLabelWidth = 1005;
constexpr int kFieldLeft = 1290;
// The field ends at 1290 + 1890 = 3180, the same right edge as the lumber combos' 1050 + 2130, and
// 30 twips before the spin buttons. Change a left and its width together to keep the two columns
// flush.
constexpr int kFieldWidth = 1890;
constexpr int kComboLeft = 1050;
constexpr int kComboWidth = 2130;
constexpr int kSpinLeft = 3210;
constexpr int kCheckLeft = 3215;
constexpr int kBoxWidth = 255;
// The input tabs and their pages.
constexpr int kInputTabsWidth = 3705;
// Both tab sizes divide by 15 without a remainder, 3705 to 247 pixels and 4215 to 281, so the
// integer division in the constructor loses nothing.
constexpr int kInputTabsHeight = 4215;

// The labels' design captions and Tops; `rear` ones stand on the rear page, `lumber` ones
// caption a lumber row, `hidden` ones are not shown at design time.
struct LabelDesign {
    const char* caption;
    // In twips from the top of the label's page; a negative value lies above the page's edge.
    int top;
    bool rear;
    bool lumber;
    bool hidden;
};

// The position in this table is the label's index. BuildFrontPage and PlaceDesign read row i for
// label_[i], and other methods address labels by number (0 and 1 the kneewalls, 23 the last
// common), so a row may not be inserted or moved. The loops run over label_ without checking this
// table's length, so the two sizes must agree.
constexpr std::array<LabelDesign, 24> kLabels{{
    {"Kneewall:", 3570, false, false, false},    // 0 front kneewall
    {"Kneewall:", 3555, true, false, false},     // 1 rear kneewall
    {"Run:", 870, true, false, false},           // 2
    {"Overhang:", 1230, true, false, false},     // 3
    {"Heel:", 1590, true, false, false},         // 4
    {"Seat:", 1950, true, false, false},         // 5
    {"Kneewall:", 3600, false, false, true},     // 6 spare (gambrel heel)
    {"Fascia:", 2430, true, true, false},        // 7
    {"Slope:", 540, true, false, false},         // 8
    {"RezudeType:", 180, false, false, false},   // 9
    {"Slope:", 540, false, false, false},        // 10
    {"Run:", 870, false, false, false},          // 11
    {"Overhang:", 1230, false, false, false},    // 12
    {"Heel:", 1590, false, false, false},        // 13
    {"Seat:", 1950, false, false, false},        // 14
    {"Fascia:", 2430, false, true, false},       // 15
    {"Ridge:", 2760, false, true, false},        // 16
    {"Common:", 3090, false, true, false},       // 17
    {"Hip/Val:", 3420, false, true, false},      // 18
    {"Common:", 2760, true, true, false},        // 19
    {"Dutch Run:", -150, false, false, true},    // 20 parked outside the page
    {"Kneewall:", 3600, false, false, true},     // 21 spare (gambrel seat)
    {"Kneewall:", 3600, false, true, true},      // 22 spare (gambrel ridge or purlins)
    {"Last Common:", 4250, false, false, true},  // 23
}};

// The checked access behind the indexed accessors. It dereferences what it finds, so it may be
// used only once the build methods have filled the array.
template <class T, std::size_t N>
T& At(const std::array<T*, N>& controls, int index)
{
    // The sign is tested before the cast, which would turn -1 into a huge index. A bad index
    // raises an error instead of reading past the array.
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        throw common::AppError(common::ErrSubscript);
    return *controls[static_cast<std::size_t>(index)];
}

// Gives names such as "FtSpan(2)". NameOf cuts them at the bracket to find the tooltip, so the
// form must stay as it is.
QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The parent given here owns the new control. The object name is what ApplyTooltips looks a
// control up by, so a control made without it would get no tooltip.
template <class W>
W* Make(QWidget* parent, const QString& name)
{
    W* w = new W(parent);
    w->setObjectName(name);
    return w;
}

// Separate from Make because the list's constructor takes the editable flag ahead of the parent.
ComboBox* MakeList(QWidget* parent, const QString& name, bool editable)
{
    auto* list = new ComboBox(editable, parent);
    list->setObjectName(name);
    return list;
}

// Feet and inches in sixteenths of the imperial design; `plain` fields (slopes, the bay
// angle) show decimal numbers without unit marks.
void DesignUnits(controls::MzrText& field, bool plain)
{
    field.SetBaseUnits(controls::InchBase);
    field.SetDecimalPlaces(4);
    field.SetUnits(plain ? controls::DecInch : controls::FractMezur);
    if (plain)
        field.SetShowUnits(false);
}

// The combos' counterpart of the overload above. PlaceDesign passes true for the slopes and false
// for the lumber sizes.
void DesignUnits(controls::LWCombo& combo, bool plain)
{
    combo.SetBaseUnits(controls::InchBase);
    combo.SetDecimalPlaces(4);
    combo.SetUnits(plain ? controls::DecInch : controls::FractMezur);
    if (plain)
        combo.SetShowUnits(false);
}

} // namespace

// doc_ is bound to *fields_, so fields_ must be declared ahead of doc_ in the class. The field
// adapter receives the panel while it has no controls yet, which is why its Bind waits until they
// have been built and placed.
InputPanel::InputPanel(document::DocumentState& state, platform::Prompts& prompts, PanelWindow& window)
    : state_(state), prompts_(prompts), window_(window), fields_(std::make_unique<PanelFieldsImpl>(*this)),
      doc_{state, *fields_, prompts}
{
    // The window's design font, which the panel's twips are laid out for; the controls take
    // it from their frames as they are made.
    QFont font = QApplication::font();
    font.setPointSizeF(state.FontSize);
    // Made without a parent, so the panel has to delete it. The controls are built under it or
    // under the tab strip inside it until the window takes some of them.
    holder_ = new QWidget;
    holder_->setObjectName(QStringLiteral("InputPanelHolder"));
    holder_->setFont(font);
    vsTab1_ = new TabStrip(1, holder_);
    vsTab1_->setFont(font);
    // Page 0 is the front and page 1 the rear. The build methods pick their parent by these
    // indexes, and the captions below are given in the same order.
    for (int i = 0; i < 2; ++i) {
        QWidget* frame = Make<QWidget>(nullptr, Indexed("Frame", i));
        frame->setFont(font);
        frame_[static_cast<std::size_t>(i)] = frame;
        vsTab1_->AddPage(frame);
    }
    vsTab1_->SetCaption("Front Roof|Rear Roof");
    vsTab1_->resize(static_cast<int>(kInputTabsWidth / 15), static_cast<int>(kInputTabsHeight / 15));
    BuildFrontPage();
    BuildRearPage();
    BuildBayBar();
    BuildToolbarBoxes();
    // Needs all four build methods to have run: it places the controls of both pages and also sets
    // the units of the bay bar's fields.
    PlaceDesign();
    fields_->Bind();
    // Before the commits' connections: a control left is no longer pending when its commit runs.
    TrackPendingEdits();
    ConnectEvents();
    // Comes after the builds because it searches for existing children by name; a control added
    // later would go without its tooltip.
    ApplyTooltips(*holder_);
    SetUpCommitFields();
}

InputPanel::~InputPanel()
{
    // The widgets the window took are the window's; the others go with the holder.
    delete holder_;
}

document::PanelFields& InputPanel::Fields()
{
    return *fields_;
}

void InputPanel::SetViewTabs(document::TabStrip* tabs)
{
    fields_->SetViewTabs(tabs);
}

// These accessors share one rule: an index outside the control's array raises the subscript error
// from At, and the reference stays owned by the panel's widget tree.
QWidget& InputPanel::Frame(int index) { return At(frame_, index); }
QLabel& InputPanel::Label(int index) { return At(label_, index); }
controls::MzrText& InputPanel::FtSpan(int index) { return At(ftSpan_, index); }
controls::MzrText& InputPanel::FtOverhang(int index) { return At(ftOverhang_, index); }
controls::MzrText& InputPanel::FtHeel(int index) { return At(ftHeel_, index); }
controls::MzrText& InputPanel::FtSeat(int index) { return At(ftSeat_, index); }
controls::MzrText& InputPanel::FtRidge(int index) { return At(ftRidge_, index); }
controls::MzrText& InputPanel::FtKneewall(int index) { return At(ftKneewall_, index); }
QLabel& InputPanel::Text2(int index) { return At(text2_, index); }
controls::LWCombo& InputPanel::LWSlope(int index) { return At(lwSlope_, index); }
controls::LWCombo& InputPanel::LWRezude(int index) { return At(lwRezude_, index); }
controls::LWCombo& InputPanel::LWFascia(int index) { return At(lwFascia_, index); }
ComboBox& InputPanel::cboDegrees(int index) { return At(cboDegrees_, index); }
CheckBox& InputPanel::chkHeel(int index) { return At(chkHeel_, index); }
CheckBox& InputPanel::chkSeat(int index) { return At(chkSeat_, index); }
CheckBox& InputPanel::chkKneewall(int index) { return At(chkKneewall_, index); }
SpinButton& InputPanel::Spin(int index) { return At(spin_, index); }

// ---- building -----------------------------------------------------------------------------------

void InputPanel::BuildFrontPage()
{
    QWidget* front = frame_[0];
    QWidget* rear = frame_[1];
    // Makes the labels of both pages, the table's `rear` flag choosing the parent, so the rear
    // page already has its captions when BuildRearPage runs.
    for (std::size_t i = 0; i < label_.size(); ++i) {
        const LabelDesign& d = kLabels[i];
        QLabel* label = Make<QLabel>(d.rear ? rear : front, Indexed("Label", static_cast<int>(i)));
        label->setText(QString::fromUtf8(d.caption));
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setMouseTracking(true);
        label_[i] = label;
    }
    cboType_ = MakeList(front, QStringLiteral("cboType"), false);
    // The order fixes the list positions that SelectRoofType works with. They are not the
    // roof-type codes the hint rows test: "Blind Valley" stands at position 8 and "Gambrel Roof"
    // at 10, while their hints ask for 11 and 13.
    for (const char* text : {"Common Gable", "Common Shed", "Dual Slope", "Hip", "Valley", "Unequal Span Valley",
                             "Bay Roof", "Dutch Hip", "Blind Valley", "Octagon", "Gambrel Roof"})
        cboType_->addItem(QString::fromUtf8(text));
    // As many rows as there are entries, so the opened list needs no scrolling.
    cboType_->setMaxVisibleItems(11);

    // Slopes 0 and 2 live on the front page and 1 on the rear. Each slope has two controls for
    // nearly the same spot, a combo and a degree list, and ShowSlopeEntry picks which of them
    // shows.
    for (int i : {0, 2}) {
        lwSlope_[static_cast<std::size_t>(i)] = Make<controls::LWCombo>(front, Indexed("LWSlope", i));
        cboDegrees_[static_cast<std::size_t>(i)] = MakeList(front, Indexed("cboDegrees", i), true);
    }
    ftSpan_[0] = Make<controls::MzrText>(front, Indexed("FtSpan", 0));
    ftSpan_[2] = Make<controls::MzrText>(front, Indexed("FtSpan", 2));
    ftOverhang_[0] = Make<controls::MzrText>(front, Indexed("FtOverhang", 0));
    ftHeel_[0] = Make<controls::MzrText>(front, Indexed("FtHeel", 0));
    ftSeat_[0] = Make<controls::MzrText>(front, Indexed("FtSeat", 0));
    // Both ridge fields belong to the front page, unlike the other paired fields, whose second
    // member is on the rear page.
    for (int i = 0; i < 2; ++i)
        ftRidge_[static_cast<std::size_t>(i)] = Make<controls::MzrText>(front, Indexed("FtRidge", i));
    ftKneewall_[0] = Make<controls::MzrText>(front, Indexed("FtKneewall", 0));
    ftLastCommon_ = Make<controls::MzrText>(front, QStringLiteral("FtLastCommon"));
    chkHeel_[0] = Make<CheckBox>(front, Indexed("chkHeel", 0));
    chkSeat_[0] = Make<CheckBox>(front, Indexed("chkSeat", 0));
    chkKneewall_[0] = Make<CheckBox>(front, Indexed("chkKneewall", 0));
    chkLastCommon_ = Make<CheckBox>(front, QStringLiteral("chkLastCommon"));
    // This order is an index shared with PlaceDesign's coordinates and with the click handlers in
    // ConnectSpinsAndLocks. Moving a name here alone would give a box another box's place and
    // handler.
    const std::array<const char*, 5> locks{"chkUpperSlope", "chkLowerSlope", "chkUpperSpan", "chkUpperHeight",
                                           "chkLowerHeight"};
    for (std::size_t i = 0; i < locks.size(); ++i)
        gambrelLocks_[i] = Make<CheckBox>(front, QString::fromUtf8(locks[i]));
    lwFascia_[0] = Make<controls::LWCombo>(front, Indexed("LWFascia", 0));
    lwRidge_ = Make<controls::LWCombo>(front, QStringLiteral("LWRidge"));
    lwRezude_[0] = Make<controls::LWCombo>(front, Indexed("LWRezude", 0));
    lwHipVal_ = Make<controls::LWCombo>(front, QStringLiteral("LWHipVal"));
    // Buttons 5 and 6 are left for the rear page, for its run and its overhang.
    for (int i : {0, 1, 2, 3, 4, 7})
        spin_[static_cast<std::size_t>(i)] = Make<SpinButton>(front, Indexed("Spin", i));
}

void InputPanel::BuildRearPage()
{
    // Fills the array slots that BuildFrontPage left open: index 1 of the paired fields and spin
    // buttons 5 and 6. Later loops dereference the arrays from end to end, so both methods must
    // run before any of those.
    QWidget* rear = frame_[1];
    lwSlope_[1] = Make<controls::LWCombo>(rear, Indexed("LWSlope", 1));
    cboDegrees_[1] = MakeList(rear, Indexed("cboDegrees", 1), true);
    ftSpan_[1] = Make<controls::MzrText>(rear, Indexed("FtSpan", 1));
    ftOverhang_[1] = Make<controls::MzrText>(rear, Indexed("FtOverhang", 1));
    ftHeel_[1] = Make<controls::MzrText>(rear, Indexed("FtHeel", 1));
    ftSeat_[1] = Make<controls::MzrText>(rear, Indexed("FtSeat", 1));
    ftKneewall_[1] = Make<controls::MzrText>(rear, Indexed("FtKneewall", 1));
    chkHeel_[1] = Make<CheckBox>(rear, Indexed("chkHeel", 1));
    chkSeat_[1] = Make<CheckBox>(rear, Indexed("chkSeat", 1));
    chkKneewall_[1] = Make<CheckBox>(rear, Indexed("chkKneewall", 1));
    lwFascia_[1] = Make<controls::LWCombo>(rear, Indexed("LWFascia", 1));
    lwRezude_[1] = Make<controls::LWCombo>(rear, Indexed("LWRezude", 1));
    spin_[5] = Make<SpinButton>(rear, Indexed("Spin", 5));
    spin_[6] = Make<SpinButton>(rear, Indexed("Spin", 6));
}

void InputPanel::BuildBayBar()
{
    toolbar1_ = Make<QWidget>(holder_, QStringLiteral("Toolbar1"));
    toolbar1_->setFont(holder_->font());
    auto* row = new QHBoxLayout(toolbar1_);
    row->setContentsMargins(4, 2, 4, 2);
    const std::array<const char*, 4> captions{"Projection:", "Face:", "Back:", "Angle:"};
    const std::array<const char*, 4> names{"FtProjection", "FtFace", "FtBack", "FtBayAngle"};
    // Holds the addresses of the member pointers, so the loop can store each new field in its
    // member. The three arrays run in parallel: entry i of each describes the same field.
    std::array<controls::MzrText**, 4> fields{&ftProjection_, &ftFace_, &ftBack_, &ftBayAngle_};
    for (std::size_t i = 0; i < 4; ++i) {
        text2_[i] = Make<QLabel>(toolbar1_, Indexed("Text2", static_cast<int>(i)));
        text2_[i]->setText(QString::fromUtf8(captions[i]));
        *fields[i] = Make<controls::MzrText>(toolbar1_, QString::fromUtf8(names[i]));
        (*fields[i])->setFixedWidth(1200 / 15);
        // Caption before field, so the layout sets them side by side from left to right; each
        // field is fixed at 1200 / 15 = 80 pixels.
        row->addWidget(text2_[i]);
        row->addWidget(*fields[i]);
    }
    command1_ = Make<QPushButton>(toolbar1_, QStringLiteral("Command1"));
    // The ampersand makes R the button's keyboard mnemonic.
    command1_->setText(QStringLiteral("&Reset"));
    command1_->setMouseTracking(true);
    row->addWidget(command1_);
    // The stretch takes up the spare width at the right, which keeps the fields and the button
    // packed at the left.
    row->addStretch(1);
    // 420 / 15 gives a bar 28 pixels high.
    toolbar1_->setFixedHeight(420 / 15);
}

void InputPanel::BuildToolbarBoxes()
{
    txtLedger_ = Make<QLabel>(holder_, QStringLiteral("txtLedger"));
    txtLedger_->setText(QStringLiteral("Dutch Hip:"));
    cboLedger_ = MakeList(holder_, QStringLiteral("cboLedger"), false);
    cboLedger_->addItem(QStringLiteral("Use Ledger"));
    cboLedger_->addItem(QStringLiteral("Don't use Ledger"));
    txtUpperFascia_ = Make<QLabel>(holder_, QStringLiteral("txtUpperFascia"));
    txtUpperFascia_->setText(QStringLiteral("Upper Fascia:"));
    ftUpperFascia_ = MakeList(holder_, QStringLiteral("FTUpperFascia"), true);
    for (const char* text : kImperialUpperFascia)
        ftUpperFascia_->addItem(QString::fromUtf8(text));
    ftUpperFascia_->SetText(QStringLiteral("3 1/2\""));
    // Keeps the text as the box returns it after setting, so there is a value to go back to even
    // before the box has had the focus for the first time.
    upperFasciaKept_ = ftUpperFascia_->Text();
    txtSpacing_ = Make<QLabel>(holder_, QStringLiteral("txtSpacing"));
    txtSpacing_->setText(QStringLiteral("O.C. Spacing:"));
    cboSpacing_ = MakeList(holder_, QStringLiteral("cboSpacing"), true);
    // The entries pass through ListEntry with the default decimal mark, where the upper fascia's
    // texts above are added as they stand.
    for (const char* text : kImperialSpacing)
        cboSpacing_->addItem(QString::fromStdString(ListEntry(text, controls::MzrConverter::DefaultDecimalMark())));
    // The type is spelled out because the pointers are of different classes and a bare list could
    // not be deduced. The boxes start hidden and take the panel's font, whichever toolbar they end
    // up on.
    for (QWidget* w : std::initializer_list<QWidget*>{txtLedger_, cboLedger_, txtUpperFascia_, ftUpperFascia_,
                                                      txtSpacing_, cboSpacing_}) {
        w->setFont(holder_->font());
        w->hide();
    }
}

void InputPanel::PlaceDesign()
{
    // Every caption is one line of plain text in the panel's font, so each label is as tall as
    // the first: measuring each one would lay out its text again.
    const int labelHeight = label_[0]->sizeHint().height();
    for (std::size_t i = 0; i < label_.size(); ++i) {
        const LabelDesign& d = kLabels[i];
        Place(*label_[i], kLabelLeft, d.top, d.lumber ? kLumberLabelWidth : kLabelWidth, labelHeight);
        // Sets the label's own shown or hidden state while the page may still be off screen; it
        // takes effect when the page appears.
        label_[i]->setVisible(!d.hidden);
    }
    // The roof-type list reaches to the right edge of the spin buttons, so its longest text
    // ("Unequal Span Valley") fits.
    Place(*cboType_, kFieldLeft, 150, kSpinLeft + kBoxWidth - kFieldLeft);

    // Local to this method, and inside it the name hides the index-checking template At.
    struct At {
        QWidget* control;
        int left, top, width;
        bool hidden;
    };
    // Several controls share a place and only one of them starts visible: at top 1200 the front
    // page has the overhang and, hidden, FtSpan(2); at 1560 the heel and, hidden, FtRidge(0).
    // Anything that shows one of such a pair must hide the other.
    const std::initializer_list<At> design{
        // Front page.
        {lwSlope_[0], kFieldLeft, 510, kFieldWidth, false},
        {cboDegrees_[0], kFieldLeft, 500, kFieldWidth, true},
        {lwSlope_[2], kFieldLeft, 860, kFieldWidth, true},
        {cboDegrees_[2], kFieldLeft, 860, kFieldWidth, true},
        {ftSpan_[0], kFieldLeft, 840, kFieldWidth, false},
        {spin_[0], kSpinLeft, 840, kBoxWidth, false},
        {ftSpan_[2], kFieldLeft, 1200, kFieldWidth, true},
        {spin_[2], kSpinLeft, 1200, kBoxWidth, true},
        {ftOverhang_[0], kFieldLeft, 1200, kFieldWidth, false},
        {spin_[1], kSpinLeft, 1200, kBoxWidth, false},
        {ftHeel_[0], kFieldLeft, 1560, kFieldWidth, false},
        {chkHeel_[0], kCheckLeft, 1560, kBoxWidth, false},
        {ftSeat_[0], kFieldLeft, 1920, kFieldWidth, false},
        {chkSeat_[0], kCheckLeft, 1920, kBoxWidth, false},
        {ftRidge_[0], kFieldLeft, 1560, kFieldWidth, true},
        {spin_[3], kSpinLeft, 1560, kBoxWidth, true},
        {ftRidge_[1], kFieldLeft, 1920, kFieldWidth, true},
        {spin_[4], kSpinLeft, 1920, kBoxWidth, true},
        {spin_[7], kSpinLeft, 2280, kBoxWidth, true},
        {lwFascia_[0], kComboLeft, 2400, kComboWidth, false},
        {lwRidge_, kComboLeft, 2730, kComboWidth, false},
        {lwRezude_[0], kComboLeft, 3060, kComboWidth, false},
        {lwHipVal_, kComboLeft, 3390, kComboWidth, false},
        {ftKneewall_[0], kFieldLeft, 3525, kFieldWidth, false},
        {chkKneewall_[0], kCheckLeft, 3525, kBoxWidth, false},
        {ftLastCommon_, kFieldLeft, 4220, kFieldWidth, true},
        {chkLastCommon_, kCheckLeft, 4220, kBoxWidth, true},
        {gambrelLocks_[0], kCheckLeft, 500, kBoxWidth, true},
        {gambrelLocks_[1], kCheckLeft, 840, kBoxWidth, true},
        {gambrelLocks_[2], kCheckLeft, 1200, kBoxWidth, true},
        {gambrelLocks_[3], kCheckLeft, 1920, kBoxWidth, true},
        {gambrelLocks_[4], kCheckLeft, 2280, kBoxWidth, true},
        // Rear page.
        {lwSlope_[1], kFieldLeft, 510, kFieldWidth, false},
        {cboDegrees_[1], kFieldLeft, 500, kFieldWidth, true},
        {ftSpan_[1], kFieldLeft, 840, kFieldWidth, false},
        {spin_[5], kSpinLeft, 840, kBoxWidth, false},
        {ftOverhang_[1], kFieldLeft, 1200, kFieldWidth, false},
        {spin_[6], kSpinLeft, 1200, kBoxWidth, false},
        {ftHeel_[1], kFieldLeft, 1560, kFieldWidth, false},
        {chkHeel_[1], kCheckLeft, 1560, kBoxWidth, false},
        {ftSeat_[1], kFieldLeft, 1920, kFieldWidth, false},
        {chkSeat_[1], kCheckLeft, 1920, kBoxWidth, false},
        {lwFascia_[1], kComboLeft, 2400, kComboWidth, false},
        {lwRezude_[1], kComboLeft, 2730, kComboWidth, false},
        {ftKneewall_[1], kFieldLeft, 3525, kFieldWidth, false},
        {chkKneewall_[1], kCheckLeft, 3525, kBoxWidth, false},
    };
    // The visible flag set here is also read later: ShowSlopeEntry asks isHidden to learn whether
    // a slope pair is in use.
    for (const At& at : design) {
        Place(*at.control, at.left, at.top, at.width);
        at.control->setVisible(!at.hidden);
    }

    // The bay angle is missing on purpose: it is an angle, not a length, and takes the plain
    // decimal form just below.
    for (controls::MzrText* field : {ftSpan_[0], ftSpan_[1], ftSpan_[2], ftOverhang_[0], ftOverhang_[1], ftHeel_[0],
                                     ftHeel_[1], ftSeat_[0], ftSeat_[1], ftRidge_[0], ftRidge_[1], ftKneewall_[0],
                                     ftKneewall_[1], ftLastCommon_, ftProjection_, ftFace_, ftBack_})
        DesignUnits(*field, false);
    DesignUnits(*ftBayAngle_, true);
    for (controls::LWCombo* combo : {lwRezude_[0], lwRezude_[1], lwFascia_[0], lwFascia_[1], lwRidge_, lwHipVal_})
        DesignUnits(*combo, false);
    // Covers all three slopes, on both pages, so both build methods must have run.
    for (controls::LWCombo* combo : lwSlope_)
        DesignUnits(*combo, true);
    // A right click on a ridge or height field opens the spin menu, not the field's own.
    for (controls::MzrText* field : ftRidge_) {
        field->StoreShowPopup(false);
        field->EndReadProperties();
    }
}

// ---- events -------------------------------------------------------------------------------------

void InputPanel::TrackPendingEdits()
{
    using controls::LWCombo;
    using controls::MezurBox;
    using controls::MzrText;
    // Typing into a control marks it; its leaving, however it comes, clears the mark.
    const auto mark = [this](QObject* control, std::function<void()> leave) {
        // textEdited is sent for the user's typing but not for setText, so a value written by the
        // program marks nothing. The search reaches the line edits nested inside a control, which
        // is how combos are covered.
        for (QLineEdit* box : control->findChildren<QLineEdit*>())
            connect(
                box, &QLineEdit::textEdited, this,
                [this, control, leave] {
                    // There is one slot for the panel, holding the control typed into last. Its
                    // leave action is stored beside it, so the two must be set and cleared
                    // together.
                    editedControl_ = control;
                    leaveEdited_ = leave;
                },
                Qt::DirectConnection);
    };
    const auto clear = [this](QObject* control) {
        return [this, control] {
            // The leaving of some other control must not drop the mark. If FtHeel(0) was typed
            // into and FtSeat(0) reports LostFocus, the heel's edit stays pending.
            if (editedControl_ != control)
                return;
            editedControl_ = nullptr;
            leaveEdited_ = nullptr;
        };
    };
    // A pending edit is committed by the control's own leaving: its boxes show their values
    // as on leaving (a length is read back as shown, to the sixteenth or the millimetre),
    // then the control reports it was left and ConnectEvents' commit runs.
    const auto leaveBoxes = [](QObject* control) {
        // The boxes are told they were left without the focus moving at all.
        for (MezurBox* box : control->findChildren<MezurBox*>())
            emit box->LostFocus();
    };
    for (MzrText* field : {ftSpan_[0], ftSpan_[1], ftSpan_[2], ftOverhang_[0], ftOverhang_[1], ftHeel_[0],
                           ftHeel_[1], ftSeat_[0], ftSeat_[1], ftRidge_[0], ftRidge_[1], ftKneewall_[0],
                           ftKneewall_[1], ftLastCommon_, ftProjection_, ftFace_, ftBack_, ftBayAngle_}) {
        mark(field, [field, leaveBoxes] { leaveBoxes(field); });
        connect(field, &MzrText::LostFocus, this, clear(field), Qt::DirectConnection);
    }
    for (LWCombo* combo : {lwSlope_[0], lwSlope_[1], lwSlope_[2], lwRezude_[0], lwRezude_[1], lwFascia_[0],
                           lwFascia_[1], lwRidge_, lwHipVal_}) {
        // The boxes are settled first and the combo's own LostFocus comes after, so the commit
        // finds the value in its final form. For a single field above, the boxes' signal is all
        // that is sent.
        mark(combo, [combo, leaveBoxes] {
            leaveBoxes(combo);
            emit combo->LostFocus();
        });
        connect(combo, &LWCombo::LostFocus, this, clear(combo), Qt::DirectConnection);
    }
    // Only the editable lists are here. The roof-type and ledger lists are made without an edit
    // box, so nothing can be typed into them and left pending.
    for (ComboBox* list : {cboDegrees_[0], cboDegrees_[1], cboDegrees_[2], cboSpacing_, ftUpperFascia_}) {
        mark(list, [list] { emit list->LostFocus(); });
        connect(list, &ComboBox::LostFocus, this, clear(list), Qt::DirectConnection);
    }
}

// For a step that must see the typed value although the control still has the focus. With nothing
// pending it returns at once, so calling it twice in a row is harmless.
void InputPanel::CommitPendingEdit()
{
    if (!editedControl_)
        return;
    // Moved to a local and both members emptied before it runs. The replayed LostFocus comes back
    // into the clearing handler, which then finds no mark and leaves things alone; otherwise it
    // would reset the very function being executed. A nested call likewise finds nothing to
    // commit.
    const std::function<void()> leave = std::exchange(leaveEdited_, nullptr);
    editedControl_ = nullptr;
    // While a project loads the edit is dropped, not postponed, since its mark is already gone.
    if (state_.flgLoadingRezude != 0 || !leave)
        return;
    // The replay goes through the ordinary signals, so a commit wrapped in UnlessLoading still
    // checks for a hold and does nothing while one is in force.
    platform::StepRunner::Silent()([&] { leave(); });
}

FieldLeavesHeld::FieldLeavesHeld(const document::DocumentState& state) : state_(state)
{
    // Every hold adds an entry of its own, even when the state is already in the list, and that is
    // what lets holds nest.
    HeldStates().push_back(&state_);
}

FieldLeavesHeld::~FieldLeavesHeld()
{
    std::vector<const document::DocumentState*>& held = HeldStates();
    // Removes one entry, not all for this state: with two holds alive the first to end leaves one
    // behind, and Held stays true until the second ends. The search is bound to succeed, because
    // the constructor added the entry and the class cannot be copied.
    held.erase(std::find(held.begin(), held.end(), &state_));
}

bool FieldLeavesHeld::Held(const document::DocumentState& state)
{
    const std::vector<const document::DocumentState*>& held = HeldStates();
    // Compares addresses, so a hold on one window's state does not silence the panel of another
    // window.
    return std::find(held.begin(), held.end(), &state) != held.end();
}

// A control that loses the focus while a project loads commits nothing: the loader, and the
// handlers it runs, move the focus from field to field before the fields show the values
// loaded, and a commit would put the field's old value back into the rezude. Nor while its
// leaves are held (the unit switch).
// Each event of a control is one user action: whatever its handler sets off (a commit, a
// calculation, the views drawn again) shows at most one message. Every connection of the
// panel goes through Connect, directly, to the panel.
struct InputPanel::Wiring {
    // The receiver of each connection, so Qt drops the connections when the panel is destroyed.
    InputPanel* panel;

    template <class Sender, class Signal, class Handler>
    void Connect(Sender* sender, Signal signal, Handler handler) const
    {
        // The direct connection matters for more than order: key, mouse and tab handlers take
        // references, and what they write must be in the sender's variables when its emit returns.
        QObject::connect(sender, signal, panel, document::AsAction(std::move(handler)), Qt::DirectConnection);
    }
    // A commit that a project being loaded, or the unit switch, does not set off.
    template <class Commit>
    auto UnlessLoading(Commit commit) const
    {
        // Captures the panel and a copy of the commit, not the Wiring, which is a local of
        // ConnectEvents and gone by the time a signal comes. The conditions are therefore tested
        // at each leave and not once when connecting.
        return [p = panel, commit] {
            if (p->state_.flgLoadingRezude == 0 && !FieldLeavesHeld::Held(p->state_))
                commit();
        };
    }
};

void InputPanel::ConnectEvents()
{
    // Lives only for these calls; no handler keeps a reference to it.
    const Wiring w{this};
    ConnectSlopes(w);
    ConnectLengths(w);
    ConnectSpinsAndLocks(w);
    ConnectBayFields(w);
    ConnectLists(w);
}

// The slopes and degree lists.
void InputPanel::ConnectSlopes(const Wiring& w)
{
    using controls::LWCombo;
    using controls::MzrText;
    // The slopes and degrees.
    for (int i = 0; i < 3; ++i) {
        LWCombo* slope = lwSlope_[static_cast<std::size_t>(i)];
        // Click is connected without the loading check, which is only for leaving: a selection
        // made in the list runs its handler even while a project loads.
        w.Connect(slope, &LWCombo::Click, [this, i] { LWSlope_Click(i); });
        w.Connect(slope, &LWCombo::LostFocus, w.UnlessLoading([this, i] { LWSlope_LostFocus(i); }));
        w.Connect(slope, &LWCombo::GotFocus, [this, i] { LWSlope_GotFocus(i); });
        // The key is passed by reference, so a handler can change it and the control sees the
        // change.
        w.Connect(slope, &LWCombo::KeyPress, [this, i](int& k) { LWSlope_KeyPress(i, k); });
        w.Connect(slope, &LWCombo::MouseMove, [this, i] { ShowHint("LWSlope", i); });
        ComboBox* degrees = cboDegrees_[static_cast<std::size_t>(i)];
        w.Connect(degrees, &ComboBox::Click, [this, i] { cboDegrees_Click(i); });
        w.Connect(degrees, &ComboBox::LostFocus, w.UnlessLoading([this, i] { cboDegrees_LostFocus(i); }));
        w.Connect(degrees, &ComboBox::KeyPress, [this, i](int& k) { cboDegrees_KeyPress(i, k); });
        // The hint table has no row for this name, so a move over a degree list leaves the status
        // text standing.
        w.Connect(degrees, &ComboBox::MouseMove, [this, i] { ShowHint("cboDegrees", i); });
    }
}

// Runs, overhangs, heel, seat, ridge heights, kneewalls and the last common.
void InputPanel::ConnectLengths(const Wiring& w)
{
    using controls::LWCombo;
    using controls::MzrText;
    // Runs, overhangs, heel, seat, ridge heights, kneewalls.
    for (int i = 0; i < 3; ++i) {
        // FtSpan(1) sits on the rear page, the other two on the front; the index tells the shared
        // handlers which one sent the event.
        MzrText* span = ftSpan_[static_cast<std::size_t>(i)];
        w.Connect(span, &MzrText::LostFocus, w.UnlessLoading([this, i] { FtSpan_LostFocus(i); }));
        w.Connect(span, &MzrText::GotFocus, [this, i] { FtSpan_GotFocus(i); });
        w.Connect(span, &MzrText::KeyPress, [this, i](int& k) { FtSpan_KeyPress(i, k); });
        w.Connect(span, &MzrText::MouseDown,
                  [this, i](int& b, int& s, float& x, float& y) { FtSpan_MouseDown(i, b, s, x, y); });
        w.Connect(span, &MzrText::MouseMove, [this, i] { ShowHint("FtSpan", i); });
    }
    for (int i = 0; i < 2; ++i) {
        const auto n = static_cast<std::size_t>(i);
        w.Connect(ftOverhang_[n], &MzrText::LostFocus,
                  w.UnlessLoading([this, i] { FtOverhang_LostFocus(i); }));
        w.Connect(ftOverhang_[n], &MzrText::KeyPress, [this, i](int& k) { FtOverhang_KeyPress(i, k); });
        w.Connect(ftOverhang_[n], &MzrText::MouseDown,
                  [this, i](int& b, int& s, float& x, float& y) { FtOverhang_MouseDown(i, b, s, x, y); });
        w.Connect(ftOverhang_[n], &MzrText::MouseMove, [this, i] { ShowHint("FtOverhang", i); });
        w.Connect(ftHeel_[n], &MzrText::LostFocus, w.UnlessLoading([this, i] { FtHeel_LostFocus(i); }));
        // Heel and seat answer Click where the run and the overhang answer KeyPress and MouseDown.
        w.Connect(ftHeel_[n], &MzrText::Click, [this, i] { FtHeel_Click(i); });
        w.Connect(ftHeel_[n], &MzrText::MouseMove, [this, i] { ShowHint("FtHeel", i); });
        w.Connect(ftSeat_[n], &MzrText::LostFocus, w.UnlessLoading([this, i] { FtSeat_LostFocus(i); }));
        w.Connect(ftSeat_[n], &MzrText::Click, [this, i] { FtSeat_Click(i); });
        w.Connect(ftSeat_[n], &MzrText::MouseMove, [this, i] { ShowHint("FtSeat", i); });
        w.Connect(ftRidge_[n], &MzrText::LostFocus, w.UnlessLoading([this, i] { FtRidge_LostFocus(i); }));
        w.Connect(ftRidge_[n], &MzrText::GotFocus, [this, i] { FtRidge_GotFocus(i); });
        w.Connect(ftRidge_[n], &MzrText::MouseDown,
                  [this, i](int& b, int& s, float& x, float& y) { FtRidge_MouseDown(i, b, s, x, y); });
        w.Connect(ftRidge_[n], &MzrText::MouseMove, [this, i] { ShowHint("FtRidge", i); });
        w.Connect(ftKneewall_[n], &MzrText::LostFocus,
                  w.UnlessLoading([this, i] { FtKneewall_LostFocus(i); }));
        w.Connect(ftKneewall_[n], &MzrText::KeyPress, [this, i](int& k) { FtKneewall_KeyPress(i, k); });
        w.Connect(ftKneewall_[n], &MzrText::MouseMove, [this, i] { ShowHint("FtKneewall", i); });
        w.Connect(chkHeel_[n], &CheckBox::Click, [this, i] { chkHeel_Click(i); });
        w.Connect(chkHeel_[n], &CheckBox::MouseMove, [this, i] { ShowHint("chkHeel", i); });
        w.Connect(chkSeat_[n], &CheckBox::Click, [this, i] { chkSeat_Click(i); });
        w.Connect(chkSeat_[n], &CheckBox::MouseMove, [this, i] { ShowHint("chkSeat", i); });
        w.Connect(chkKneewall_[n], &CheckBox::Click, [this, i] { chkKneewall_Click(i); });
        w.Connect(chkKneewall_[n], &CheckBox::MouseMove, [this, i] { ShowHint("chkKneewall", i); });
    }
    w.Connect(ftLastCommon_, &MzrText::LostFocus, w.UnlessLoading([this] { FtLastCommon_LostFocus(); }));
    w.Connect(ftLastCommon_, &MzrText::KeyPress, [this](int& k) { FtLastCommon_KeyPress(k); });
    // The -1 stands for a control outside any array. It equals kAnyIndex, so only rows valid for
    // every index can match it.
    w.Connect(ftLastCommon_, &MzrText::MouseMove, [this] { ShowHint("FtLastCommon", -1); });
    w.Connect(chkLastCommon_, &CheckBox::Click, [this] { chkLastCommon_Click(); });
    w.Connect(chkLastCommon_, &CheckBox::MouseMove, [this] { ShowHint("chkLastCommon", -1); });
}

// The spin buttons and the gambrel lock boxes.
void InputPanel::ConnectSpinsAndLocks(const Wiring& w)
{
    // The spin buttons.
    for (int i = 0; i < 8; ++i) {
        // Eight buttons over both pages share two handlers, and the index alone tells them apart,
        // so it must match the numbers used in PlaceDesign.
        SpinButton* spin = spin_[static_cast<std::size_t>(i)];
        w.Connect(spin, &SpinButton::SpinUp, [this, i] { Spin_SpinUp(i); });
        w.Connect(spin, &SpinButton::SpinDown, [this, i] { Spin_SpinDown(i); });
        w.Connect(spin, &SpinButton::MouseMove, [this, i] { ShowHint("Spin", i); });
    }

    // The gambrel lock boxes.
    const std::array<void (InputPanel::*)(), 5> lockClicks{
        &InputPanel::chkUpperSlope_Click, &InputPanel::chkLowerSlope_Click, &InputPanel::chkUpperSpan_Click,
        &InputPanel::chkUpperHeight_Click, &InputPanel::chkLowerHeight_Click};
    // Entry i of the handlers belongs to entry i of gambrelLocks_, in the order BuildFrontPage
    // named the boxes: upper slope, lower slope, upper span, upper height, lower height.
    for (std::size_t i = 0; i < lockClicks.size(); ++i) {
        CheckBox* box = gambrelLocks_[i];
        const auto click = lockClicks[i];
        w.Connect(box, &CheckBox::Click, [this, click] { (this->*click)(); });
        // The temporary string lives until ShowHint returns, which is long enough for the view it
        // is passed as.
        w.Connect(box, &CheckBox::MouseMove, [this, box] { ShowHint(box->objectName().toStdString(), -1); });
    }
}

// The bay fields and their Reset.
void InputPanel::ConnectBayFields(const Wiring& w)
{
    using controls::LWCombo;
    using controls::MzrText;
    // The bay fields and their Reset.
    struct Bay {
        // Carries the four handlers of one bay field as member pointers, so that one loop can
        // connect them all.
        MzrText* field;
        const char* name;
        void (InputPanel::*gotFocus)();
        void (InputPanel::*lostFocus)();
        void (InputPanel::*click)();
        void (InputPanel::*mouseDown)(int&, int&, float&, float&);
    };
    for (const Bay& bay : {Bay{ftProjection_, "FtProjection", &InputPanel::FtProjection_GotFocus,
                               &InputPanel::FtProjection_LostFocus, &InputPanel::FtProjection_Click,
                               &InputPanel::FtProjection_MouseDown},
                           Bay{ftFace_, "FtFace", &InputPanel::FtFace_GotFocus, &InputPanel::FtFace_LostFocus,
                               &InputPanel::FtFace_Click, &InputPanel::FtFace_MouseDown},
                           Bay{ftBack_, "FtBack", &InputPanel::FtBack_GotFocus, &InputPanel::FtBack_LostFocus,
                               &InputPanel::FtBack_Click, &InputPanel::FtBack_MouseDown},
                           Bay{ftBayAngle_, "FtBayAngle", &InputPanel::FtBayAngle_GotFocus,
                               &InputPanel::FtBayAngle_LostFocus, &InputPanel::FtBayAngle_Click,
                               &InputPanel::FtBayAngle_MouseDown}}) {
        // The lambdas copy the pointers out of `bay`, because the list it belongs to ends with the
        // loop while the connections remain.
        w.Connect(bay.field, &MzrText::GotFocus, [this, f = bay.gotFocus] { (this->*f)(); });
        // Left while a project loads (a lock box's handler takes the focus from the projection
        // the bay layout gave it), a field of 0 shows empty as its commit leaves it, not the
        // "0 mm" the box writes: the bay opens as its file, and its window, have it.
        w.Connect(bay.field, &MzrText::LostFocus, [this, field = bay.field, f = bay.lostFocus] {
            if (state_.flgLoadingRezude == 0)
                (this->*f)();
            else if (field->Value() == 0)
                field->SetText(QString());
        });
        w.Connect(bay.field, &MzrText::Click, [this, f = bay.click] { (this->*f)(); });
        w.Connect(bay.field, &MzrText::MouseDown,
                  [this, f = bay.mouseDown](int& b, int& s, float& x, float& y) { (this->*f)(b, s, x, y); });
        w.Connect(bay.field, &MzrText::MouseMove, [this, name = bay.name] { ShowHint(name, -1); });
    }
    w.Connect(command1_, &QPushButton::clicked, [this] { Command1_Click(); });
    // Goes through an event filter instead of a signal, and so is the one hint here not connected
    // through Wiring.
    WatchMouseMove(*command1_, [this] { ShowHint("Command1", -1); });
}

// The lumber combos, the toolbar's lists, the roof-type list and the input tabs.
void InputPanel::ConnectLists(const Wiring& w)
{
    using controls::LWCombo;
    using controls::MzrText;
    // The lumber combos.
    for (int i = 0; i < 2; ++i) {
        const auto n = static_cast<std::size_t>(i);
        w.Connect(lwRezude_[n], &LWCombo::Click, [this, i] { LWRezude_Click(i); });
        w.Connect(lwRezude_[n], &LWCombo::LostFocus, w.UnlessLoading([this, i] { LWRezude_LostFocus(i); }));
        w.Connect(lwRezude_[n], &LWCombo::KeyPress, [this, i](int& k) { LWRezude_KeyPress(i, k); });
        w.Connect(lwRezude_[n], &LWCombo::MouseMove, [this, i] { ShowHint("LWRezude", i); });
        // Each lumber combo has two ways to commit, a choice from the list through Click and a
        // typed size through LostFocus; only the second is held back while loading.
        w.Connect(lwFascia_[n], &LWCombo::Click, [this, i] { LWFascia_Click(i); });
        w.Connect(lwFascia_[n], &LWCombo::LostFocus, w.UnlessLoading([this, i] { LWFascia_LostFocus(i); }));
        w.Connect(lwFascia_[n], &LWCombo::KeyPress, [this, i](int& k) { LWFascia_KeyPress(i, k); });
        w.Connect(lwFascia_[n], &LWCombo::MouseMove, [this, i] { ShowHint("LWFascia", i); });
    }
    w.Connect(lwRidge_, &LWCombo::Click, [this] { LWRidge_Click(); });
    w.Connect(lwRidge_, &LWCombo::LostFocus, w.UnlessLoading([this] { LWRidge_LostFocus(); }));
    w.Connect(lwRidge_, &LWCombo::KeyPress, [this](int& k) { LWRidge_KeyPress(k); });
    w.Connect(lwRidge_, &LWCombo::MouseMove, [this] { ShowHint("LWRidge", -1); });
    w.Connect(lwHipVal_, &LWCombo::Click, [this] { LWHipVal_Click(); });
    w.Connect(lwHipVal_, &LWCombo::LostFocus, w.UnlessLoading([this] { LWHipVal_LostFocus(); }));
    w.Connect(lwHipVal_, &LWCombo::KeyPress, [this](int& k) { LWHipVal_KeyPress(k); });
    w.Connect(lwHipVal_, &LWCombo::MouseMove, [this] { ShowHint("LWHipVal", -1); });

    // The toolbar's lists and the roof-type list.
    w.Connect(cboSpacing_, &ComboBox::Click, [this] { cboSpacing_Click(); });
    w.Connect(cboSpacing_, &ComboBox::LostFocus, w.UnlessLoading([this] { cboSpacing_LostFocus(); }));
    w.Connect(cboSpacing_, &ComboBox::KeyPress, [this](int& k) { cboSpacing_KeyPress(k); });
    // This list has no edit box, so a selection is its only change and no leave handler is needed.
    w.Connect(cboLedger_, &ComboBox::Click, [this] { cboLedger_Click(); });
    w.Connect(ftUpperFascia_, &ComboBox::Click, [this] { FTUpperFascia_Click(); });
    w.Connect(ftUpperFascia_, &ComboBox::LostFocus, w.UnlessLoading([this] { FTUpperFascia_LostFocus(); }));
    w.Connect(ftUpperFascia_, &ComboBox::KeyPress, [this](int& k) { FTUpperFascia_KeyPress(k); });
    w.Connect(cboType_, &ComboBox::Click, [this] { cboType_Click(); });
    // What a refused upper fascia or spacing gives back: the text the box showed on entry.
    w.Connect(ftUpperFascia_, &ComboBox::GotFocus, [this] { upperFasciaKept_ = ftUpperFascia_->Text(); });
    w.Connect(cboSpacing_, &ComboBox::GotFocus, [this] { spacingKept_ = cboSpacing_->Text(); });

    // The input tabs.
    w.Connect(vsTab1_, &TabStrip::Switch, [this](int16_t& index, int16_t& oldTab, int16_t& newTab, int16_t& cancel) {
        // The arguments are handed on as the references they arrived as, so whatever VSTab_Switch
        // writes, `cancel` included, goes back to the strip.
        roof::VSTab_Switch(doc_, index, oldTab, newTab, cancel);
    });
}

void InputPanel::SetHelpContextID(int32_t topic)
{
    // Covers both pages and the bay bar. The search stops at direct children, so the topic is set
    // on the field or combo itself and not on the widgets inside it.
    for (QWidget* root : {frame_[0], frame_[1], toolbar1_}) {
        for (controls::MzrText* field : root->findChildren<controls::MzrText*>(Qt::FindDirectChildrenOnly))
            field->setProperty(platform::kHelpContextProperty, topic);
        for (controls::LWCombo* combo : root->findChildren<controls::LWCombo*>(Qt::FindDirectChildrenOnly))
            combo->setProperty(platform::kHelpContextProperty, topic);
    }
}

// ---- start-up steps -------------------------------------------------------------------------------

void InputPanel::ColorInputControls(int32_t back, int32_t fore)
{
    const auto backColor = static_cast<controls::OleColor>(back);
    const auto foreColor = static_cast<controls::OleColor>(fore);
    // The spacing, ledger and upper fascia lists are made under the holder, outside these three
    // roots, and keep their own colours.
    for (QObject* root : {static_cast<QObject*>(frame_[0]), static_cast<QObject*>(frame_[1]),
                          static_cast<QObject*>(toolbar1_)}) {
        for (controls::MzrText* field : root->findChildren<controls::MzrText*>(Qt::FindDirectChildrenOnly)) {
            field->SetBackColor(backColor);
            field->SetForeColor(foreColor);
        }
        for (controls::LWCombo* combo : root->findChildren<controls::LWCombo*>(Qt::FindDirectChildrenOnly)) {
            combo->SetBackColor(backColor);
            combo->SetForeColor(foreColor);
        }
        for (ComboBox* list : root->findChildren<ComboBox*>(Qt::FindDirectChildrenOnly)) {
            // Starts from the list's current palette, so the roles not set below stay as they
            // were. The button pair is set with the base pair so that the colours hold whichever
            // of them the list is drawn with.
            QPalette palette = list->palette();
            palette.setColor(QPalette::Base, controls::TranslateColor(backColor, palette));
            palette.setColor(QPalette::Text, controls::TranslateColor(foreColor, palette));
            palette.setColor(QPalette::Button, controls::TranslateColor(backColor, palette));
            palette.setColor(QPalette::ButtonText, controls::TranslateColor(foreColor, palette));
            list->setPalette(palette);
        }
    }
}

void InputPanel::PrepareInputTabs()
{
    vsTab1_->SetSinglePage(true);
}

void InputPanel::SelectRoofType(int index)
{
    // The index is a position in the list filled by BuildFrontPage, not a roof-type code: 9 is
    // "Octagon" and 10 "Gambrel Roof".
    SetAndRun(*cboType_, index);
}

void InputPanel::SelectFirstSlopes(bool degreesMode)
{
    // Two small steps, so the branch below can run them in either order. Slope 2 takes no part.
    const auto slopes = [this] {
        SetAndRun(*lwSlope_[0], 0);
        SetAndRun(*lwSlope_[1], 0);
    };
    const auto degrees = [this] {
        SetAndRun(*cboDegrees_[0], 0);
        SetAndRun(*cboDegrees_[1], 0);
    };
    // Both kinds are set in either mode, and the kind in use comes last, so that what its step
    // leaves behind is not overwritten by the other's.
    if (degreesMode) {
        slopes();
        degrees();
    } else {
        degrees();
        slopes();
    }
}

void InputPanel::SelectLedger(int index)
{
    SetAndRun(*cboLedger_, index);
}

void InputPanel::AlignRidgeFields()
{
    // Both ridge fields take the main run's current left edge instead of a constant, so they line
    // up with it wherever it has been placed.
    SetLeft(*ftRidge_[0], Left(*ftSpan_[0]));
    SetLeft(*ftRidge_[1], Left(*ftSpan_[0]));
}

void InputPanel::ShowOptionalFieldsUnchecked()
{
    ShowKneewallsUnchecked();
    ftLastCommon_->SetForeColor(static_cast<controls::OleColor>(document::kSysGrayText));
    // Label 23 is the "Last Common:" caption. The last common's field is only greyed here; unlike
    // the kneewall fields its enabled state is not touched.
    label_[23]->setEnabled(false);
}

void InputPanel::ClearKneewalls()
{
    for (CheckBox* box : chkKneewall_)
        box->SetValue(0);
    // Follows the clearing of both boxes, so the greyed look is the last thing applied.
    ShowKneewallsUnchecked();
}

void InputPanel::ShowKneewallsUnchecked()
{
    const auto grey = static_cast<controls::OleColor>(document::kSysGrayText);
    // Works because labels 0 and 1 are the front and rear kneewall captions and so share the index
    // of their fields. The spare "Kneewall:" labels 6, 21 and 22 are not touched.
    for (std::size_t i = 0; i < 2; ++i) {
        ftKneewall_[i]->SetForeColor(grey);
        label_[i]->setEnabled(false);
        ftKneewall_[i]->SetEnabled(false);
    }
}

void InputPanel::PlaceDegreeLists()
{
    for (ComboBox* list : cboDegrees_)
        SetLeft(*list, kFieldLeft);
}

void InputPanel::ShowSlopeEntry(bool degreesMode)
{
    for (std::size_t i = 0; i < 3; ++i) {
        // isHidden tells whether a control was itself hidden, whatever its page does. isVisible
        // would be false for all controls on a tab that is not showing, and the rear slope would
        // then be passed over.
        const bool pairShown = !lwSlope_[i]->isHidden() || !cboDegrees_[i]->isHidden();
        // The first slope is shown in every case. Another pair is switched only if one of its two
        // was showing: after PlaceDesign pair 1 shows its combo, so degrees mode swaps it for the
        // list, while pair 2 is hidden altogether and stays so.
        if (i == 0 || pairShown) {
            lwSlope_[i]->setVisible(!degreesMode);
            cboDegrees_[i]->setVisible(degreesMode);
        }
    }
}

// ---- the window's unit switch and gambrel commands -------------------------------------------------

void InputPanel::SetFieldUnits(int units, int baseUnits, int decimalPlaces, int slopeUnits)
{
    for (QObject* root : {static_cast<QObject*>(frame_[0]), static_cast<QObject*>(frame_[1]),
                          static_cast<QObject*>(toolbar1_)}) {
        // Takes in the slopes and the bay angle as well, since they are direct children too, and
        // gives them the length units for the moment.
        for (controls::MzrText* field : root->findChildren<controls::MzrText*>(Qt::FindDirectChildrenOnly)) {
            field->SetUnits(units);
            field->SetBaseUnits(baseUnits);
            field->SetDecimalPlaces(decimalPlaces);
        }
        for (controls::LWCombo* combo : root->findChildren<controls::LWCombo*>(Qt::FindDirectChildrenOnly)) {
            combo->SetUnits(units);
            combo->SetBaseUnits(baseUnits);
            combo->SetDecimalPlaces(decimalPlaces);
        }
    }
    // Must follow the loops above, which have just set length units on these controls; run first,
    // it would be undone. Only the units differ: base units and decimal places stay as set for the
    // lengths.
    for (controls::LWCombo* slope : lwSlope_)
        slope->SetUnits(slopeUnits);
    ftBayAngle_->SetUnits(slopeUnits);
}

void InputPanel::ShowGambrelMode(bool regular)
{
    // Of the four gambrel values with spin buttons only the lower span keeps its button in
    // regular mode; the overhang's is not touched.
    spin_[2]->setVisible(!regular);
    // Shown in both modes and set outright, because PlaceDesign starts this button hidden.
    spin_[3]->show();
    spin_[4]->setVisible(!regular);
    spin_[7]->setVisible(!regular);
    // The regular gambrel's slopes are fixed.
    lwSlope_[0]->SetLocked(regular);
    // Both entry forms of the upper slope (0) and the lower slope (2) are locked together, so
    // changing between slope and degrees does not open a way to edit them.
    lwSlope_[2]->SetLocked(regular);
    cboDegrees_[0]->SetLocked(regular);
    cboDegrees_[2]->SetLocked(regular);
    // The lock boxes: shown, ticked and out of reach in regular mode, hidden and cleared in
    // custom mode. Their one-against-four rule is for the user's clicks, not for these
    // changes, so all five end as the mode has them.
    struct Busy {
        // Remembers the flag's earlier value instead of clearing it at the end, so a call made
        // while the flag is already set leaves it set. The destructor also restores it when a step
        // below throws.
        explicit Busy(document::DocumentState& s) : s_(s), was_(s.m_GambrelLockBusy) { s_.m_GambrelLockBusy = true; }
        ~Busy() { s_.m_GambrelLockBusy = was_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        document::DocumentState& s_;
        bool was_;
    } busy(state_);
    // `busy` is still alive through the whole loop, so the steps set off by changing a box find
    // the flag set; it is restored only when the method returns.
    for (CheckBox* box : gambrelLocks_) {
        box->setEnabled(!regular);
        box->setVisible(regular);
        SetAndRun(*box, regular ? 1 : 0);
    }
}

} // namespace input
