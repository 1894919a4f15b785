// The main window's frame: the toolbar, the view tabs with the drawing boxes, the layout pass,
// the drawing boxes' mouse and popup menus, and the parts of start-up that draw (the window's
// own drawing and toolbar parts).
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <span>

#include "app/frm_document.h"
#include "app/recent_files.h"
#include "app/toolbar.h"
#include "app/window_layout.h"
#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "common/twips.h"
#include "document/drawing_objects.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "input/input_panel.h"
#include "input/length_lists.h"
#include "input/panel_controls.h"
#include "input/roof_types.h"
#include "input/tab_strip.h"
#include "platform/picture_box.h"
#include "platform/step_runner.h"
#include "roof/roof.h"
#include "views/dispatch.h"
#include "views/draw_rezude.h"

namespace {

using common::RoofType;

// Pixels of a length in twips, as the screen shows it.
int Px(int32_t twips)
{
    return common::ToInt32(common::TwipsToPixels(twips));
}

int32_t Twips(int pixels)
{
    return static_cast<int32_t>(pixels) * common::kTwipsPerPixel;
}

// Whole pixels that hold at least the length.
int CeilPx(int32_t twips)
{
    return (twips + common::kTwipsPerPixel - 1) / common::kTwipsPerPixel;
}

// Design places of the frame, in twips.
constexpr int32_t kViewTabsTop = 30;          // VSTab(0) in VSElastic(1), 15 twips kept below
constexpr int32_t kViewTabsBottom = 15;
constexpr int32_t kInputTabsLeft = 120;       // VSTab(1) on the Design page
constexpr int32_t kInputTabsTop = 120;
constexpr int32_t kInputTabsWidth = 3705;
constexpr int32_t kDrawingFrameLeft = 3990;   // SSPanel1(1) on the Design page
constexpr int32_t kDrawingFrameTop = 120;
constexpr int32_t kDrawingBoxInset = 30;      // Picture1 in SSPanel1(1)

constexpr const char* kPictureHint = "Right click on the drawing to display popup menu.";

// The toolbar's file buttons and the menu items whose commands they run.
struct FileButton {
    const char* key;
    const char* item;
};
constexpr FileButton kFileButtons[] = {
    {"New", "mnuFileNew"},
    {"Open", "mnuFileOpen"},
    {"Save", "mnuFileSave"},
    {"Print", "mnuFilePrint"},
};

// A toolbar list of lengths: its design width of 1140 twips, or what the widest of its entries
// needs in the list's font.
void FitListWidth(QComboBox& list, std::initializer_list<std::span<const char* const>> entries)
{
    const QFontMetrics metrics(list.font());
    int widest = 0;
    for (std::span<const char* const> system : entries)
        for (const char* entry : system)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(entry)));
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    const QSize needed = list.style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                       QSize(widest, metrics.height()), &list);
    list.setFixedWidth(std::max(Px(1140), needed.width()));
}

int ItemId(const char* name)
{
    const app::MenuItemSpec* item = app::MenuItemByName(name);
    return item ? item->id : 0;
}

} // namespace

// ---- the window's own parts ---------------------------------------------------------------------

class frmDocument::OwnDrawing final : public app::DrawingParts {
public:
    explicit OwnDrawing(frmDocument& window) : w_(window) {}

    void CreateObjects(document::DocumentState& s) override { document::CreateDrawingObjects(s); }
    void WireDrawingObjects(document::DocumentState& s) override { document::WireDrawingObjects(s, *w_.picture1_); }
    void DestroyObjects(document::DocumentState& s) override { document::DestroyDrawingObjects(s); }
    void SetDrawingBoxBackColor(int32_t color) override
    {
        w_.picture1_->SetBackColor(static_cast<uint32_t>(color));
        w_.picture3_->SetBackColor(static_cast<uint32_t>(color));
    }
    void ShowLayoutBox() override { w_.picture3_->SetAutoRedraw(true); }
    void DrawFirstView(document::DocumentState& s) override
    {
        CRezude& rezude1 = common::Need(s.Rezude1);
        document::Document doc = w_.Doc();
        views::DrawRezude(doc, rezude1);
    }

private:
    frmDocument& w_;
};

class frmDocument::OwnFrame final : public app::FrameParts {
public:
    explicit OwnFrame(frmDocument& window) : w_(window) {}

    void RefreshPanels() override { w_.vsElastic1_->update(); }
    void PressStartButtons() override
    {
        w_.toolbar_->Press("Gable");
        w_.toolbar_->Press("Plumb");
    }
    void SetToolbarVisible(bool visible) override
    {
        w_.toolbar_->setVisible(visible);
        w_.toolbar_->setEnabled(visible);
    }
    void LoadRecentFiles(const std::array<QAction*, 4>& items) override
    {
        mru_ = std::make_unique<app::MRU>(*w_.settings_);
        mru_->MenuArray1(items[0]);
        mru_->MenuArray2(items[1]);
        mru_->MenuArray3(items[2]);
        mru_->MenuArray4(items[3]);
        mru_->AppName(app::kAppFileName);
        mru_->Section("MRU");
        mru_->LoadMRU();
    }
    app::MRU* RecentFiles() override { return mru_.get(); }
    void DestroyRecentFiles() override
    {
        if (mru_)
            mru_->Destroy();
        mru_.reset();
    }

private:
    frmDocument& w_;
    std::unique_ptr<app::MRU> mru_;
};

std::unique_ptr<app::DrawingParts> frmDocument::MakeOwnDrawing()
{
    return std::make_unique<OwnDrawing>(*this);
}

std::unique_ptr<app::FrameParts> frmDocument::MakeOwnFrame()
{
    return std::make_unique<OwnFrame>(*this);
}

document::Document frmDocument::Doc()
{
    return document::Document{state_, *panel_, *prompts_};
}

// ---- building ---------------------------------------------------------------------------------------

void frmDocument::BuildFrame()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client_);

    toolbar_ = new app::ToolBar(client_);
    connect(toolbar_, &app::ToolBar::ButtonClick, this,
            [this](const QString& key) { tbToolBar_ButtonClick(key.toStdString()); });
    connect(toolbar_, &app::ToolBar::MouseMove, this, [this] { tbToolBar_MouseMove(); });

    vsElastic1_ = new QWidget(client_);
    vsElastic1_->setObjectName(QStringLiteral("VSElastic(1)"));
    viewTabs_ = new input::TabStrip(0, vsElastic1_);
    frame2_ = new QWidget;
    frame2_->setObjectName(QStringLiteral("Frame(2)"));
    frame3_ = new QWidget;
    frame3_->setObjectName(QStringLiteral("Frame(3)"));
    viewTabs_->AddPage(frame2_);
    viewTabs_->AddPage(frame3_);
    viewTabs_->SetCaption("Design|Rezude");
    connect(viewTabs_, &input::TabStrip::Switch, this,
            [this](int16_t& index, int16_t& oldTab, int16_t& newTab, int16_t& cancel) {
                document::Document doc = Doc();
                roof::VSTab_Switch(doc, index, oldTab, newTab, cancel);
            },
            Qt::DirectConnection);

    // Page one: the drawing box in its 3-D frame, right of the input tabs.
    drawingFrame_ = new QFrame(frame2_);
    drawingFrame_->setObjectName(QStringLiteral("SSPanel1(1)"));
    drawingFrame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    drawingFrame_->setLineWidth(Px(kDrawingBoxInset));
    drawingFrame_->setGeometry(Px(kDrawingFrameLeft), Px(kDrawingFrameTop), Px(4875), Px(4905));
    picture1_ = new platform::PictureBox(drawingFrame_);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(Px(kDrawingBoxInset), Px(kDrawingBoxInset), Px(4815), Px(4845));

    // Page two: the layout box filling its container.
    vsElastic2_ = new QWidget(frame3_);
    vsElastic2_->setObjectName(QStringLiteral("VSElastic(2)"));
    picture3_ = new platform::PictureBox(vsElastic2_);
    picture3_->setObjectName(QStringLiteral("Picture3"));

    for (platform::PictureBox* box : {picture1_, picture3_}) {
        // One twip a unit, y growing up, origin at the top left.
        box->SetTwipsYUp();
        box->setMouseTracking(true);
        box->setContextMenuPolicy(Qt::PreventContextMenu);
        box->installEventFilter(this);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{viewTabs_, viewTabs_->Bar(), frame2_, frame3_}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{client_, vsElastic1_, vsElastic2_})
        w->installEventFilter(this);

    state_.Picture1 = picture1_;
    state_.Picture3 = picture3_;
    state_.Window = this;

    statusPanel1_ = new QLabel(this);
    statusPanel1_->setObjectName(QStringLiteral("StatusBar1.Panels(1)"));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(statusPanel1_, 1);
    statusBar()->setFixedHeight(Px(app::kStatusBarHeight));
    ShowFileButtonsEnabled();
}

void frmDocument::HostInputPanel()
{
    input::InputPanel& p = *inputPanel_;
    input::TabStrip& inputTabs = p.InputTabs();
    inputTabs.setParent(frame2_);
    inputTabs.setGeometry(Px(kInputTabsLeft), Px(kInputTabsTop), Px(kInputTabsWidth), Px(4215));
    inputTabs.show();
    for (QWidget* w : std::initializer_list<QWidget*>{&inputTabs, inputTabs.Bar(), &p.Frame(0), &p.Frame(1)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    // The bay dimension bar under the toolbar; the bay layout shows it.
    bayBar_ = &p.Toolbar1();
    bayBar_->setParent(client_);
    bayBar_->hide();

    // The toolbar's boxes, right of its buttons; the roof type and the view tab show them.
    p.cboLedger().setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The length lists are as wide as the design has them, or as their longest entry of either
    // unit system needs ("2400 mm").
    FitListWidth(p.FTUpperFascia(), {input::kImperialUpperFascia, input::kMetricUpperFascia});
    FitListWidth(p.cboSpacing(), {input::kImperialSpacing, input::kMetricSpacing});
    for (QLabel* caption : {&p.txtUpperFascia(), &p.txtLedger(), &p.txtSpacing()})
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QWidget* box : std::initializer_list<QWidget*>{&p.txtUpperFascia(), &p.FTUpperFascia(), &p.txtLedger(),
                                                        &p.cboLedger(), &p.txtSpacing(), &p.cboSpacing()})
        toolbar_->AddBox(box);

    p.SetViewTabs(viewTabs_);
}

void frmDocument::ShowFileButtonsEnabled()
{
    if (!toolbar_)
        return;
    // A file button runs its menu item's command: offered while the item has one.
    for (const FileButton& file : kFileButtons)
        if (QToolButton* button = toolbar_->Button(file.key))
            button->setEnabled(HasCommand(ItemId(file.item)));
}

void frmDocument::FitContainers()
{
    // The bars stay aligned to the top of the client area, the view area takes its width.
    const int width = client_->width();
    toolbar_->setGeometry(0, 0, width, toolbar_->height());
    if (bayBar_)
        bayBar_->setGeometry(0, toolbar_->isHidden() ? 0 : toolbar_->height(), width, Px(app::kBayBarHeight));
    vsElastic1_->resize(width, vsElastic1_->height());
    // VSElastic(1) fits the view tabs; the tab strip fits its pages.
    viewTabs_->setGeometry(0, Px(kViewTabsTop), vsElastic1_->width(),
                           std::max(0, vsElastic1_->height() - Px(kViewTabsTop + kViewTabsBottom)));
    // The page of the other tabs is filled by VSElastic(2), which the layout box fills.
    vsElastic2_->setGeometry(viewTabs_->PageArea().translated(-viewTabs_->PageArea().topLeft()));
    picture3_->resize(vsElastic2_->width() - picture3_->x(), vsElastic2_->height() - picture3_->y());
}

// ---- the layout pass ----------------------------------------------------------------------------------

QSize frmDocument::OuterTwips() const
{
    return QSize(Twips(width()) + app::kNonClientWidth, ClientHeightTwips() + app::kNonClientHeight);
}

int32_t frmDocument::ClientHeightTwips() const
{
    const int status = statusBar()->isHidden() ? 0 : statusBar()->height();
    return Twips(client_->height() + status);
}

void frmDocument::Form_Resize()
{
    document::DocumentState& s = state_;
    if (!s.loaded)
        return;
    if (s.m_InResize)
        return;
    s.m_InResize = 1;
    {
        // The views the new layout draws again show one message between them.
        const platform::Action action;
        platform::Guard(prompts_, "Form_Resize", [this] { LayOut(); });
    }
    s.m_InResize = 0;
}

void frmDocument::LayOut()
{
    app::LayoutInput in;
    toolbar_->update();
    in.bayBar = bayBar_ && !bayBar_->isHidden();
    if (in.bayBar)
        bayBar_->update();
    in.toolbar = Checked(ItemId("mnuViewToolbar"));
    if (in.toolbar)
        toolbar_->update();
    in.statusBar = Checked(ItemId("mnuViewStatusBar"));

    if (!isMinimized()) {
        // The status bar just shown or hidden gives or takes its room at once.
        if (QLayout* frame = layout())
            frame->activate();
        QSize outer = OuterTwips();
        // The desktop is asked not to make the window smaller than that either.
        const int menuBar = height() - Px(ClientHeightTwips());
        const QSize smallest(CeilPx(app::kMinWindowWidth - app::kNonClientWidth),
                             menuBar + CeilPx(app::kMinWindowHeight - app::kNonClientHeight));
        if (outer.width() < app::kMinWindowWidth || outer.height() < app::kMinWindowHeight) {
            // The nested resize event this causes returns at once; the pass goes on with the
            // new size, to which the window's own layout is brought at once.
            outer = QSize(app::AtLeast(outer.width(), app::kMinWindowWidth),
                          app::AtLeast(outer.height(), app::kMinWindowHeight));
            resize(size().expandedTo(smallest));
            if (QLayout* frame = layout())
                frame->setGeometry(rect());
        }
        setMinimumSize(smallest);
        in.outerWidth = outer.width();
        in.outerHeight = outer.height();
        in.clientHeight = outer.height() - app::kNonClientHeight;
        const app::WindowLayout l = app::LayOutWindow(in);

        vsElastic1_->setGeometry(vsElastic1_->x(), Px(l.mainTop), vsElastic1_->width(),
                                 std::max(0, Px(l.mainHeight)));
        FitContainers();
        vsElastic1_->update();
        vsElastic2_->update();

        // The Design page holds the frame, should the desktop's title bar and borders be
        // larger than the arithmetic allows for.
        const QRect page = viewTabs_->PageArea();
        const int frameWidth = std::clamp(Px(l.frameWidth), 0, std::max(0, page.width() - drawingFrame_->x()));
        const int frameHeight = std::clamp(Px(l.frameHeight), 0, std::max(0, page.height() - drawingFrame_->y()));
        drawingFrame_->resize(frameWidth, frameHeight);
        picture1_->resize(std::max(0, frameWidth - app::kBoxInsetPixels),
                          std::max(0, frameHeight - app::kBoxInsetPixels));
        if (inputPanel_) {
            input::TabStrip& inputTabs = inputPanel_->InputTabs();
            inputTabs.setGeometry(inputTabs.x(), drawingFrame_->y(), inputTabs.width(), frameHeight);
        }
    }

    document::Document doc = Doc();
    roof::RedrawView(doc, views::RedrawTable::Layout);
}

void frmDocument::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmDocument::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Minimized, restored or maximized: a minimized window keeps its layout and draws its view.
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
    // The decimal mark is read once; a new locale has it read again.
    if (event->type() == QEvent::LocaleChange)
        common::LocaleChanged();
}

void frmDocument::PlaceMainArea(int topTwips)
{
    vsElastic1_->move(vsElastic1_->x(), Px(topTwips));
}

// ---- what the switch and the panel ask of the window -------------------------------------------

bool frmDocument::IsActiveForm() const
{
    return isActiveWindow();
}

void frmDocument::SetSpacingVisible(bool visible)
{
    if (!inputPanel_)
        return;
    inputPanel_->txtSpacing().setVisible(visible);
    inputPanel_->cboSpacing().setVisible(visible);
}

void frmDocument::FitLayoutBox()
{
    picture3_->resize(vsElastic2_->size());
}

void frmDocument::PressToolbarButton(std::string_view key)
{
    toolbar_->Press(key);
    ShowMarks();
}

void frmDocument::SetLevelButtonMixed(bool mixed)
{
    toolbar_->SetLevelMixed(mixed);
}

void frmDocument::ShowCutButtons()
{
    if (!toolbar_)
        return;
    switch (state_.marks.fasciaCut) {
    case document::FasciaCut::Plumb: toolbar_->Press("Plumb"); break;
    case document::FasciaCut::Square: toolbar_->Press("Square"); break;
    case document::FasciaCut::Level: toolbar_->Press("Level"); break;
    case document::FasciaCut::None: toolbar_->ReleaseGroup(app::ToolGroup::Cut); break;
    }
}

// ---- toolbar --------------------------------------------------------------------------------------------

void frmDocument::tbToolBar_ButtonClick(std::string_view key)
{
    const platform::Action action;
    platform::StepRunner run = platform::StepRunner::Silent();
    for (const FileButton& file : kFileButtons) {
        if (key == file.key) {
            run([&] { RunCommand(ItemId(file.item)); });
            return;
        }
    }

    if (const int position = input::RoofTypePositionOfKey(key); position >= 0) {
        // Both tab strips back to their first tab, then the roof type, which draws itself.
        run([this] {
            if (panel_->VSTab(1).CurrentTab() == 1)
                panel_->VSTab(1).SetCurrentTab(0);
        });
        run([this] { panel_->VSTab(0).SetCurrentTab(0); });
        if (key == "Hip")
            run([this] { SetMenuVisible("mnuHipLayout", -1, true); });
        run([&] { panelParts_->SelectRoofType(position); });
        return;
    }

    document::FasciaCut cut = document::FasciaCut::None;
    if (key == "Plumb")
        cut = document::FasciaCut::Plumb;
    else if (key == "Square")
        cut = document::FasciaCut::Square;
    else if (key == "Level")
        cut = document::FasciaCut::Level;
    else
        return;
    // The greyed fascia combos keep the fascia height the rezudes hold, as under the menus'
    // cuts: the exports write them and the file keeps that height, not the rezude's depth.
    SelectFasciaCut(cut);
    run([this] {
        document::Document doc = Doc();
        roof::RedrawView(doc, views::RedrawTable::CutButtons);
    });
}

void frmDocument::tbToolBar_MouseMove()
{
    SetStatusText(QString());
}

void frmDocument::SelectFasciaCut(document::FasciaCut cut)
{
    platform::StepRunner run = platform::StepRunner::Silent();
    // 1. The cut in the Settings menu (and so in both popups and on the toolbar) and in the
    // gambrel settings menu.
    run([&] { MarkFasciaCut(cut); });
    // 2. The fascia combos. A combo gives up its height when a square or level cut disables it
    // and gets it back when plumb enables it again: only then, and only a height it gave up,
    // so a plumb cut chosen again never overwrites a height entered since.
    std::array<std::string*, 2> saved{&state_.m_SavedFasciaHeight, &state_.m_SavedFasciaHeight2};
    for (int i = 0; i < 2; ++i) {
        run([&] {
            document::PairField& fascia = panel_->LWFascia(i);
            std::string& height = *saved[static_cast<std::size_t>(i)];
            const bool wasEnabled = fascia.Enabled();
            if (cut == document::FasciaCut::Plumb) {
                fascia.SetEnabled(true);
                if (!wasEnabled && !height.empty())
                    fascia.SetRightText(height);
            } else {
                if (wasEnabled)
                    height = fascia.RightText();
                fascia.SetEnabled(false);
            }
        });
    }
}

// ---- drawing boxes --------------------------------------------------------------------------------------

void frmDocument::Picture1_MouseDown(int Button, int /*Shift*/, float X, float /*Y*/)
{
    platform::StepRunner run = platform::StepRunner::Silent();
    if (state_.RoofType == RoofType::DualSlope && Button == 1) {
        // The input set of the roof half clicked, and its slope entry.
        bool front = true;
        run([&] {
            if (!state_.Rezude1 || !state_.Rezude2)
                throw common::AppError(common::ErrObjectNotSet);
            front = app::LeftOfDualSlopeDivide(state_.Rezude1->Span(), state_.Rezude2->Span(),
                                               picture1_->ScaleWidth(), X);
        });
        const int set = front ? 0 : 1;
        run([&] { panel_->VSTab(1).SetCurrentTab(set); });
        run([&] {
            document::Document doc = Doc();
            roof::FocusSlopeEntry(doc, set);
        });
        return;
    }
    if (Button == 2)
        run([this] { ShowPopup(app::DrawingBox::Picture1); });
}

void frmDocument::Picture3_MouseDown(int Button, int /*Shift*/, float /*X*/, float /*Y*/)
{
    if (Button == 2)
        platform::StepRunner::Silent()([this] { ShowPopup(app::DrawingBox::Picture3); });
}

void frmDocument::ShowPopup(app::DrawingBox box)
{
    platform::StepRunner run = platform::StepRunner::Silent();
    int r1Kind = -1;
    run([&] {
        if (state_.Rezude1)
            r1Kind = state_.Rezude1->RezudeType();
    });
    const app::PopupChoice choice =
        app::RightClickPopup(box, state_.RoofType, r1Kind, viewTabs_ ? panel_->VSTab(0).CurrentTab() : 0);
    auto apply = [&](const auto& group, app::GroupShow show) {
        if (show == app::GroupShow::Keep)
            return;
        for (const app::PopupItem& item : group)
            run([&] { SetMenuVisible(item.name, item.index, show == app::GroupShow::Show); });
    };
    apply(app::kJackLayoutGroup, choice.jackLayout);
    apply(app::kLedgerGroup, choice.ledger);
    apply(app::kCutGroup, choice.cut);
    QMenu* menu = Menu(ItemId(choice.menu == app::Popup::PopUp1 ? "mnuPopUp1" : "mnuPopUp2"));
    if (!menu)
        return;
    ExecPopup(*menu);
}

void frmDocument::ExecPopup(QMenu& menu)
{
    ShowMenuMarks(&menu);
    if (env_.showPopup)
        env_.showPopup(menu);
    else
        menu.exec(QCursor::pos());
}

void frmDocument::Picture_MouseMove()
{
    SetStatusText(QString::fromUtf8(kPictureHint));
}

void frmDocument::VSTab_MouseMove(int /*Index*/)
{
    SetStatusText(QString());
}

void frmDocument::OnPictureMouse(app::DrawingBox box, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        Picture_MouseMove();
        return;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    int button = 0;
    switch (mouse->button()) {
    case Qt::LeftButton: button = 1; break;
    case Qt::RightButton: button = 2; break;
    case Qt::MiddleButton: button = 4; break;
    default: return;
    }
    const Qt::KeyboardModifiers keys = mouse->modifiers();
    const int shift = (keys.testFlag(Qt::ShiftModifier) ? 1 : 0) | (keys.testFlag(Qt::ControlModifier) ? 2 : 0) |
                      (keys.testFlag(Qt::AltModifier) ? 4 : 0);
    // The position in the box's scale units.
    platform::PictureBox& picture = box == app::DrawingBox::Picture1 ? *picture1_ : *picture3_;
    const QPointF at = mouse->position() - QPointF(picture.contentsRect().topLeft());
    const float x = picture.ScaleLeft() + picture.ScaleX(at.x(), platform::vbPixels, picture.ScaleMode());
    const float y = picture.ScaleTop() + picture.ScaleY(at.y(), platform::vbPixels, picture.ScaleMode());
    if (box == app::DrawingBox::Picture1)
        Picture1_MouseDown(button, shift, x, y);
    else
        Picture3_MouseDown(button, shift, x, y);
}

bool frmDocument::FrameEvent(QObject* watched, QEvent* event)
{
    if (!client_)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == client_ || watched == vsElastic1_ || watched == vsElastic2_)
            FitContainers();
        break;
    case QEvent::MouseButtonPress:
        if (watched == picture1_ || watched == picture3_) {
            OnPictureMouse(watched == picture1_ ? app::DrawingBox::Picture1 : app::DrawingBox::Picture3, event);
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (watched == picture1_ || watched == picture3_) {
            Picture_MouseMove();
        } else if (watched == viewTabs_ || watched == viewTabs_->Bar()) {
            VSTab_MouseMove(0);
        } else if (watched == frame2_ || watched == frame3_) {
            Frame_MouseMove(watched == frame2_ ? 2 : 3);
        } else if (inputPanel_) {
            input::TabStrip& inputTabs = inputPanel_->InputTabs();
            if (watched == &inputTabs || watched == inputTabs.Bar())
                VSTab_MouseMove(1);
            else if (watched == &inputPanel_->Frame(0) || watched == &inputPanel_->Frame(1))
                Frame_MouseMove(watched == &inputPanel_->Frame(0) ? 0 : 1);
        }
        break;
    default:
        break;
    }
    return false;
}
