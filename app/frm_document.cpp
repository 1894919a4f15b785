/*
 * Runs the main window: builds its menus from a table, starts the program, routes menu clicks to
 * registered commands and stores the settings at the end. The constructor settles on a given or an
 * own object for each part the window works with, then builds the menus and registers the
 * commands. Form_Load reads the settings into the shared state, creates the two rezudes and draws
 * the first view. Form_Unload releases this once, whether a close, a failed start or the
 * destructor reaches it first. Marks that stand for an option live in the state, the others in
 * checked_.
 */
#include "app/frm_document.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>

#include <type_traits>

#include "app/menu_marks.h"
#include "app/roof_calculation.h"
#include "app/settings_keys.h"
#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "common/twips.h"
#include "platform/folders.h"
#include "platform/help.h"
#include "platform/instance_channel.h"
#include "platform/printer_object.h"
#include "platform/process.h"
#include "platform/prompts.h"
#include "platform/settings_notice.h"
#include "platform/settings_store.h"
#include "platform/step_runner.h"
#include "app/input_panel_parts.h"
#include "document/document.h"
#include "dialogs/frm_increment.h"
#include "document/memory_panel_fields.h"
#include "input/input_panel.h"
#include "input/tab_strip.h"
#include "app/toolbar.h"
#include "roof/roof.h"

using app::SettingText;

namespace {

// Command identifiers the window itself uses.
constexpr int kIdFileExit = 21;
// The first of four consecutive identifiers: LoadSteps hands the items 16, 17, 18 and 19 to the
// recent-file list.
constexpr int kIdMru0 = 16;
constexpr int kIdDegrees = 31;
constexpr int kIdImperial = 33;
constexpr int kIdViewOptions = 36;
constexpr int kIdViewToolbar = 38;
constexpr int kIdViewStatusBar = 39;
constexpr int kIdTools = 40;
constexpr int kIdSpinIncrement = 65;
constexpr int kIdHelpContents = 88;
constexpr int kIdHelpGlossary = 89;
constexpr int kIdHelpSearch = 90;
constexpr int kIdHelpTips = 91;
constexpr int kIdHelpAbout = 93;
// Each of these five items has a popup twin whose identifier is 12 lower, such as 69 and 57 or 75
// and 63. LoadHipLayoutMarks sets both of a pair by name; nothing computes the 12.
constexpr int kIdHipLayoutCenter = 69;
constexpr int kIdHipLayoutCorners = 70;
constexpr int kIdHipLayoutCornersFlush = 71;
constexpr int kIdHipLayoutJackMeasurement = 73;
constexpr int kIdHipLayoutOverhangsEqual = 75;
constexpr int kIdPopUp1LayoutCenter = 57;
constexpr int kIdPopUp1LayoutCorner = 58;
constexpr int kIdPopUp1LayoutCornerFlush = 59;
constexpr int kIdPopUp1JackMeasurement = 61;
constexpr int kIdPopUp1OverhangsEqual = 63;

// An item of an array carries its index in the object name: mnuPopUp1Ledger with index 1 becomes
// mnuPopUp1Ledger(1). A single item, with index -1, keeps the bare name.
QString ItemName(const app::MenuItemSpec& item)
{
    QString name = QString::fromUtf8(item.name);
    if (item.index >= 0)
        name += QStringLiteral("(%1)").arg(item.index);
    return name;
}

// Undoes ToPixels only for whole pixels: a length between two pixels comes back changed. That is
// why placement_ keeps the stored twips beside the pixels.
int32_t ToTwips(int pixels)
{
    return static_cast<int32_t>(pixels) * common::kTwipsPerPixel;
}

// ToInt32 rounds to the nearest pixel, a half going to the even one.
int ToPixels(int32_t twips)
{
    return common::ToInt32(common::TwipsToPixels(twips));
}

} // namespace

// The order follows what each part is built from. The prompts come before the settings notice and
// the input panel, which are constructed with them, and the menus before SetDefaultCommands, which
// enables the actions BuildMenus made.
frmDocument::frmDocument(app::DocumentEnvironment environment, QWidget* parent)
    : QMainWindow(parent), env_(std::move(environment))
{
    // settings_ points to whichever store is in use, and ownSettings_ holds one only when none was
    // given. A given store stays the caller's and must outlive the window, because the destructor
    // may still write settings through it. The prompts, the link opener and the process starter
    // follow the same pattern.
    settings_ = env_.settings;
    if (!settings_) {
        ownSettings_ = std::make_unique<platform::IniSettingsStore>();
        settings_ = ownSettings_.get();
    }
    prompts_ = env_.prompts;
    if (!prompts_) {
        auto own = std::make_unique<platform::QtPrompts>(this);
        // Taken before the move empties own; it keeps the concrete type at hand beside prompts_.
        qtPrompts_ = own.get();
        ownPrompts_ = std::move(own);
        prompts_ = ownPrompts_.get();
    }
    settingsNotice_ = std::make_unique<platform::SettingsRefusalNotice>(*settings_, *prompts_);
    urlOpener_ = env_.urlOpener;
    if (!urlOpener_) {
        ownUrlOpener_ = std::make_unique<platform::DesktopUrlOpener>();
        urlOpener_ = ownUrlOpener_.get();
    }
    starter_ = env_.starter;
    if (!starter_) {
        ownStarter_ = std::make_unique<platform::QtProcessStarter>();
        starter_ = ownStarter_.get();
    }
    if (env_.calculatorCaption.empty())
        env_.calculatorCaption = platform::kCalculatorCaption;
    // A part that is not given is the stand-in that does nothing.
    auto take = [](auto* given, auto& own) {
        using Part = std::remove_pointer_t<decltype(given)>;
        if (given)
            return given;
        own = std::make_unique<Part>();
        return own.get();
    };
    dialogs_ = take(env_.dialogs, ownDialogs_);
    if (!env_.panelParts && !env_.panel) {
        // The real input panel, over this window's state.
        inputPanel_ = std::make_unique<input::InputPanel>(state_, *prompts_, *this);
        ownPanelParts_ = std::make_unique<app::InputPanelParts>(*inputPanel_);
        env_.panelParts = ownPanelParts_.get();
        env_.panel = &inputPanel_->Fields();
    }
    panelParts_ = take(env_.panelParts, ownPanelParts_);
    // Unless given, the drawing boxes and the toolbar are the window's own.
    if (!env_.drawing)
        ownDrawing_ = MakeOwnDrawing();
    drawing_ = env_.drawing ? env_.drawing : ownDrawing_.get();
    if (!env_.frame)
        ownFrame_ = MakeOwnFrame();
    frame_ = env_.frame ? env_.frame : ownFrame_.get();
    panel_ = env_.panel;
    if (!panel_) {
        ownPanel_ = std::make_unique<document::MemoryPanelFields>(common::UserDecimalMark());
        panel_ = ownPanel_.get();
    }
    // Unless given, the rezudes' events and the help context go to roof/, on the document as
    // it stands at each call.
    calculation_ = env_.calculation;
    if (!calculation_) {
        ownCalculation_ = std::make_unique<app::RoofCalculation>(
            [this] { return document::Document{state_, *panel_, *prompts_}; });
        calculation_ = ownCalculation_.get();
    }
    if (env_.programFolder.empty())
        env_.programFolder = platform::ProgramFolder();
    if (env_.userFolder.empty())
        env_.userFolder = platform::UserDataFolder();

    setObjectName(QStringLiteral("frmDocument"));
    BuildMenus();
    BuildFrame();
    if (inputPanel_)
        HostInputPanel();
    SetDefaultCommands();
}

// Form_Unload returns at once if a close has already run it. The tabs and the toolbar are
// disconnected by hand because the child widgets are destroyed only in the base class, after this
// class's members are gone.
frmDocument::~frmDocument()
{
    // A window destroyed without a close still goes through shut-down.
    Form_Unload();
    // The frame's widgets go after the state: nothing they raise while they go reaches it.
    viewTabs_->disconnect(this);
    toolbar_->disconnect(this);
    client_ = nullptr;
    state_.Window = nullptr;
}

// ---- menus ----------------------------------------------------------------------------------

void frmDocument::BuildMenus()
{
    QMenuBar* bar = menuBar();
    // The filter on the bar, and the one on each menu below, bring key presses to eventFilter,
    // which answers F1 with the help topic of the highlighted item.
    bar->installEventFilter(this);
    // Each action is given all its properties before it joins its menu, so the menu lays
    // itself out once per item rather than once per property.
    for (const app::MenuItemSpec& item : app::kMenuTable) {
        // Identifiers index actions_, menus_ and checked_ directly, so those in the table have to
        // lie between 1 and kMenuItemCount.
        const auto slot = static_cast<std::size_t>(item.id);
        const QString caption = QString::fromUtf8(item.caption);
        QMenu* menu = nullptr;
        QAction* action = nullptr;
        // A top-level entry becomes a menu. Tools is the exception: it is a plain action on the
        // bar and runs its command when clicked.
        if (item.parent == 0 && item.id != kIdTools) {
            menu = new QMenu(caption, this);
            menu->setObjectName(ItemName(item));
            menu->installEventFilter(this);
            // The marks are read again each time the menu opens, because other code holds the
            // state by reference and can change an option without going through SetChecked.
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { ShowMenuMarks(menu); });
            menus_[slot] = menu;
            action = menu->menuAction();
        } else if (app::IsSeparator(item)) {
            // No text: a separator with one is drawn as a titled section.
            action = new QAction(this);
            action->setSeparator(true);
        } else {
            action = new QAction(caption, this);
            // Until its command is set the item does nothing, so it is not offered.
            action->setEnabled(!app::RunsCommand(item));
        }
        action->setObjectName(ItemName(item));
        action->setData(item.id);
        if (!item.visible)
            action->setVisible(false);
        if (item.shortcut[0] != '\0')
            action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
        // Both arrays are filled before ApplyCheck, which finds the action and its mark through
        // them.
        actions_[slot] = action;
        checked_[slot] = item.checked;
        if (item.checked)
            ApplyCheck(item.id);
        // Separators and menu titles run no command, so only plain items are connected.
        if (!app::IsSeparator(item) && !menu) {
            const int id = item.id;
            connect(action, &QAction::triggered, this, [this, id] { OnMenuTriggered(id); });
        }
        // An item is added to its parent's menu at once, so the table has to list a menu before
        // its items, and a parent has to be a top-level entry other than Tools. A hidden top-level
        // entry stays off the bar until SetMenuVisible places it.
        if (item.parent == 0) {
            if (item.visible)
                bar->addAction(action);
        } else
            menus_[static_cast<std::size_t>(item.parent)]->addAction(action);
    }
}

// Gives null outside 1 to kMenuItemCount. An action that carries no data reads as identifier 0 and
// so ends here as null too.
QAction* frmDocument::MenuAction(int id) const
{
    return id >= 1 && id <= static_cast<int>(app::kMenuItemCount) ? actions_[static_cast<std::size_t>(id)] : nullptr;
}

// Null when the table has no such name and index; SetMenuVisible and SetMenuEnabled turn that into
// an error.
QAction* frmDocument::MenuAction(std::string_view name, int index) const
{
    const app::MenuItemSpec* item = app::MenuItemByName(name, index);
    return item ? MenuAction(item->id) : nullptr;
}

// Null for a plain item as well, which is how ApplyCheck and PopupMenu tell items from menus.
QMenu* frmDocument::Menu(int id) const
{
    return id >= 1 && id <= static_cast<int>(app::kMenuItemCount) ? menus_[static_cast<std::size_t>(id)] : nullptr;
}

// For an item tied to an option the state alone decides, and its entry in checked_ is not
// consulted. An identifier out of range counts as unchecked.
bool frmDocument::Checked(int id) const
{
    if (id < 1 || id > static_cast<int>(app::kMenuItemCount))
        return false;
    if (const auto mark = app::MarkOfItem(id))
        return state_.Checked(*mark);
    return checked_[static_cast<std::size_t>(id)];
}

void frmDocument::SetChecked(int id, bool checked)
{
    if (id < 1 || id > static_cast<int>(app::kMenuItemCount))
        return;
    if (const auto mark = app::MarkOfItem(id)) {
        // The option changes in the state; every item that shows a mark of it follows.
        state_.SetChecked(*mark, checked);
        ShowMarks();
        return;
    }
    // Stored first, because ApplyCheck reads the mark back through Checked.
    checked_[static_cast<std::size_t>(id)] = checked;
    ApplyCheck(id);
}

// Goes through the whole table, since a menu item and its popup twin can show the same option.
// ApplyCheck leaves early for an action that is already right, and the cut buttons are brought in
// line at the end.
void frmDocument::ShowMarks()
{
    for (int id = 1; id <= static_cast<int>(app::kMenuItemCount); ++id)
        if (app::MarkOfItem(id))
            ApplyCheck(id);
    ShowCutButtons();
}

// The counterpart of ShowMarks for one menu about to open. It finds the identifiers in the data
// BuildMenus gave the actions and leaves the toolbar alone.
void frmDocument::ShowMenuMarks(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        const int id = action->data().toInt();
        if (app::MarkOfItem(id))
            ApplyCheck(id);
    }
}

// Copies the mark onto the action and does not change the mark itself, so it can be called at any
// time after BuildMenus has stored the action.
void frmDocument::ApplyCheck(int id)
{
    QAction* action = MenuAction(id);
    if (!action || action->isSeparator() || Menu(id))
        return;
    // Only a checked item is checkable, so an unchecked one shows no empty box.
    const bool checked = Checked(id);
    // Both properties have to match. After a click Qt has unchecked a checked item but left it
    // checkable; if the option is still on, the tick has to be put back.
    if (action->isCheckable() == checked && action->isChecked() == checked)
        return;
    // This change comes from the program and not from a click, so the action raises no signals for
    // it.
    const QSignalBlocker blocker(action);
    action->setCheckable(checked);
    action->setChecked(checked);
}

// An empty function takes the item out of use again. The function is stored even when the
// identifier has no action or RunsCommand declines the item, so it can still be run by identifier.
void frmDocument::SetCommand(int id, std::function<void()> command)
{
    const app::MenuItemSpec* item = app::MenuItemById(id);
    if (QAction* action = MenuAction(id); action && item && app::RunsCommand(*item))
        action->setEnabled(static_cast<bool>(command));
    // The move comes after the enabled state is set, as a moved-from function can no longer be
    // tested reliably.
    commands_[id] = std::move(command);
    ShowFileButtonsEnabled();
}

// An identifier registered with an empty function counts as having no command.
bool frmDocument::HasCommand(int id) const
{
    const auto it = commands_.find(id);
    return it != commands_.end() && static_cast<bool>(it->second);
}

// Runs the command whether or not its menu item is enabled, and does nothing for an identifier
// without one.
void frmDocument::RunCommand(int id)
{
    // A command is one user action: whatever fails in it shows one message.
    const platform::Action action;
    const auto it = commands_.find(id);
    if (it != commands_.end() && it->second)
        it->second();
}

void frmDocument::OnMenuTriggered(int id)
{
    // Qt toggled the mark of a checkable item; the command decides the marks.
    ApplyCheck(id);
    RunCommand(id);
}

// SetCommand keeps the last function given for an identifier, so a group set further down replaces
// what a line above it registered.
void frmDocument::SetDefaultCommands()
{
    SetCommand(kIdFileExit, [this] { mnuFileExit_Click(); });
    SetCommand(kIdHelpContents, [this] { mnuHelpcontents_Click(); });
    SetCommand(kIdHelpGlossary, [this] { mnuHelpGlossary_Click(); });
    SetCommand(kIdHelpSearch, [this] { mnuHelpSearch_Click(); });
    SetCommand(kIdHelpTips, [this] { mnuHelpTips_Click(); });
    SetCommand(kIdHelpAbout, [this] { mnuHelpAbout_Click(); });
    SetCommand(kIdSpinIncrement, [this] { mnuSpinIncrement_Click(); });
    SetCommand(kIdTools, [this] { mnuTools_Click(); });
    SetCommand(kIdViewOptions, [this] { mnuViewOptions_Click(); });
    SetCommand(kIdViewToolbar, [this] { mnuViewToolbar_Click(); });
    SetCommand(kIdViewStatusBar, [this] { mnuViewStatusBar_Click(); });
    SetOptionsCommands();
    SetPrintCommands();
    SetSettingsCommands();
    SetExportCommands();
    SetFileCommands();
}

// A name or index that the table lacks is treated as the caller's error and throws, where
// PopupMenu ignores it.
void frmDocument::SetMenuVisible(std::string_view name, int index, bool visible)
{
    QAction* action = MenuAction(name, index);
    if (!action)
        throw common::AppError(common::ErrSubscript);
    action->setVisible(visible);
    // The action's data leads back to its table entry. For a top-level entry hiding is not enough:
    // it also has to join or leave the bar.
    const app::MenuItemSpec* item = app::MenuItemById(action->data().toInt());
    if (item && item->parent == 0)
        PlaceOnBar(*item, visible);
}

// The bar holds only its shown menus: a hidden one's access key still counted there, so the
// hidden "&Hip Layout" took Alt+H from "&Help".
void frmDocument::PlaceOnBar(const app::MenuItemSpec& item, bool visible)
{
    QMenuBar* bar = menuBar();
    QAction* action = actions_[static_cast<std::size_t>(item.id)];
    const bool onBar = bar->actions().contains(action);
    if (!visible) {
        if (onBar)
            bar->removeAction(action);
        return;
    }
    if (onBar)
        return;
    // Looks for the next top-level entry that is on the bar, to keep the table's order. If A and C
    // are shown and B returns, B goes in before C. With no later entry before stays null, and
    // insertAction then appends. Taking the first match relies on identifiers that grow along the
    // table.
    QAction* before = nullptr;
    for (const app::MenuItemSpec& later : app::kMenuTable) {
        if (later.id <= item.id || later.parent != 0)
            continue;
        QAction* candidate = actions_[static_cast<std::size_t>(later.id)];
        if (bar->actions().contains(candidate)) {
            before = candidate;
            break;
        }
    }
    bar->insertAction(before, action);
}

// SetCommand sets the same property, so whichever of the two is called last decides.
void frmDocument::SetMenuEnabled(std::string_view name, int index, bool enabled)
{
    QAction* action = MenuAction(name, index);
    if (!action)
        throw common::AppError(common::ErrSubscript);
    action->setEnabled(enabled);
}

// Locks are not counted: one call with false ends however many calls with true came before it.
void frmDocument::LockWindowUpdate(bool lock)
{
    setUpdatesEnabled(!lock);
}

// ---- status bar -------------------------------------------------------------------------------

QString frmDocument::StatusText() const
{
    return statusPanel1_->text();
}

void frmDocument::SetStatusText(const QString& text)
{
    statusPanel1_->setText(text);
}

// The length is passed along because a string_view need not end in a zero.
void frmDocument::SetStatusBarText(std::string_view text)
{
    SetStatusText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::string frmDocument::StatusBarText() const
{
    return StatusText().toStdString();
}

// A name that is unknown, or that belongs to a plain item, opens nothing.
void frmDocument::PopupMenu(std::string_view name)
{
    const app::MenuItemSpec* item = app::MenuItemByName(name);
    if (QMenu* menu = item ? Menu(item->id) : nullptr)
        ExecPopup(*menu);
}

void frmDocument::Frame_MouseMove(int /*index*/)
{
    SetStatusText(QString());
}

// ---- hooks ------------------------------------------------------------------------------------

void frmDocument::HookWindows()
{
    // The slots of plain items hold no menu and are left out.
    std::vector<QMenu*> menus;
    for (QMenu* menu : menus_)
        if (menu)
            menus.push_back(menu);
    menuHelpHook_.Hook(menuBar(), menus, [this](const QString& text) { SetStatusText(text); });
    comboListHook_.Hook(panelParts_->RoofTypeList());
}

// Runs twice after a failed start, from Form_Load and again from Form_Unload, and possibly without
// HookWindows having run. Both Unhook calls therefore have to tolerate a hook that is not set.
void frmDocument::UnhookWindows()
{
    menuHelpHook_.Unhook(menuBar());
    if (panelParts_)
        comboListHook_.Unhook(panelParts_->RoofTypeList());
}

bool frmDocument::eventFilter(QObject* watched, QEvent* event)
{
    // FrameEvent comes first, and an event it consumes is not examined for F1.
    if (FrameEvent(watched, event))
        return true;
    // F1 on a highlighted menu item or menu title opens its help topic.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        QAction* active = nullptr;
        // In an open menu with nothing highlighted, the menu's own title supplies the topic.
        if (auto* menu = qobject_cast<QMenu*>(watched))
            active = menu->activeAction() ? menu->activeAction() : menu->menuAction();
        else if (auto* bar = qobject_cast<QMenuBar*>(watched))
            active = bar->activeAction();
        // Once an item or title is found the key is consumed, even if it has no topic or help_
        // does not exist yet. Passed on, the key could also open the help for the focused field.
        if (active) {
            const int topic = app::MenuHelpTopic(active->data().toInt());
            if (topic != 0 && help_)
                help_->ShowContext(topic);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- lists ------------------------------------------------------------------------------------

engine::ListFolders frmDocument::Folders() const
{
    return engine::ListFolders{env_.userFolder, env_.programFolder};
}

// The list depends on SlopeDenominator, so this has to run after ReadDisplaySettings. The same
// holds for DefaultSlopeList.
void frmDocument::DefaultLumberList()
{
    engine::DefaultLumberList(
        state_.SlopeDenominator, Folders(), panelParts_->LumberCombos(),
        [this](const common::AppError& e) { platform::ShowError(prompts_, e, "DefaultLumberList"); });
}

void frmDocument::DefaultSlopeList()
{
    // The degree lists take their entries in one insertion each, not one per entry; what is
    // in shows before an error does.
    panelParts_->HoldDegreeLists(true);
    // Lets the lists go on every way out, an exception included.
    const auto release = qScopeGuard([this] { panelParts_->HoldDegreeLists(false); });
    engine::DefaultSlopeList(state_.SlopeDenominator, Folders(), panelParts_->SlopeCombos(),
                             panelParts_->DegreeCombos(), [this](const common::AppError& e) {
                                 // Let go while the message stands and held again afterwards,
                                 // since more entries may follow; the guard above makes the final
                                 // release.
                                 panelParts_->HoldDegreeLists(false);
                                 platform::ShowError(prompts_, e, "DefaultSlopeList");
                                 panelParts_->HoldDegreeLists(true);
                             });
}

// ---- settings ---------------------------------------------------------------------------------

std::string frmDocument::Setting(std::string_view key) const
{
    // Keys of the section "Options" are kept under kAppFileName and all others under kAppTitle.
    // The table's default goes along as the answer for a value that is not stored.
    const app::SettingKey& entry = app::SettingKeyOf(key);
    const char* appName = std::string_view(entry.section) == "Options" ? app::kAppFileName : app::kAppTitle;
    return settings_->GetSetting(appName, entry.section, entry.key, entry.defaultText);
}

// Takes the default when the stored text does not convert, where ReadSetting would end the start.
// It serves the disclaimer and the tips, which are not worth failing for.
double frmDocument::ReadFlag(std::string_view key) const
{
    try {
        return app::SettingToDouble(Setting(key));
    } catch (const common::AppError&) {
        return app::SettingToDouble(app::SettingKeyOf(key).defaultText);
    }
}

// Writes under kAppTitle whatever the section, so it does not suit the "Options" keys, which
// Setting looks for under kAppFileName.
void frmDocument::SaveSetting(const char* section, const char* key, const std::string& value)
{
    settings_->SaveSetting(app::kAppTitle, section, key, value);
}

// Notes which key held a text that does not convert, then passes the error on. The error ends the
// start and Form_Load has ResetBadSetting store the default, so that the next start does not fail
// on the same text.
template <class Convert>
auto frmDocument::ReadSetting(std::string_view key, Convert convert)
{
    const std::string text = Setting(key);
    try {
        return convert(text);
    } catch (const common::AppError&) {
        badSetting_ = &app::SettingKeyOf(key);
        throw;
    }
}

// Does nothing when the start failed for a reason other than a stored value. It chooses the
// application name by the same rule as Setting, so the default lands where the bad text was read.
void frmDocument::ResetBadSetting()
{
    if (!badSetting_)
        return;
    const char* appName =
        std::string_view(badSetting_->section) == "Options" ? app::kAppFileName : app::kAppTitle;
    settings_->SaveSetting(appName, badSetting_->section, badSetting_->key, badSetting_->defaultText);
    badSetting_ = nullptr;
}

// ---- help, tools and view commands ------------------------------------------------------------

void frmDocument::HelpCommand(const std::function<void(platform::Help&)>& call)
{
    // help_ is null until LoadSteps creates it and again after Form_Unload. Both cases, and a help
    // object without a folder, end in this message and the call is not made.
    if (!help_ || help_->folder().empty()) {
        prompts_->MessageBox("Unable to display Help Contents. There is no Help associated with this project.",
                             platform::MsgButtons::OkOnly, platform::MsgIcon::Information,
                             windowTitle().toStdString());
        return;
    }
    // An error of the help call shows its description alone, titled with the program's title.
    try {
        call(*help_);
    } catch (const std::exception&) {
        prompts_->MessageBox(common::CurrentError().description(), platform::MsgButtons::OkOnly,
                             platform::MsgIcon::None, app::kAppTitle);
    }
}

void frmDocument::mnuHelpcontents_Click()
{
    HelpCommand([](platform::Help& help) { help.ShowContents(); });
}

void frmDocument::mnuHelpGlossary_Click()
{
    HelpCommand([](platform::Help& help) { help.ShowGlossary(); });
}

void frmDocument::mnuHelpSearch_Click()
{
    HelpCommand([](platform::Help& help) { help.ShowSearch(); });
}

void frmDocument::ShowHelpForFocus()
{
    int topic = 0;
    // Climbs from the focused widget through its parents until one has a positive topic. A field
    // without a topic inside a frame with topic 40 opens 40. A missing property reads as 0, and
    // the climb stops below the window itself, because isAncestorOf is false for the window.
    for (const QWidget* w = focusWidget(); w && topic <= 0 && isAncestorOf(w); w = w->parentWidget())
        topic = w->property(app::kHelpContextProperty).toInt();
    HelpCommand([topic](platform::Help& help) {
        if (topic > 0)
            help.ShowContext(topic);
        else
            help.ShowContents();
    });
}

// The key gets here only when the focused widget has not accepted it. F1 with Shift, Ctrl or Alt
// goes to the base class.
void frmDocument::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        ShowHelpForFocus();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmDocument::mnuHelpTips_Click()
{
    dialogs_->ShowTip();
}

void frmDocument::mnuHelpAbout_Click()
{
    platform::StepRunner::Silent()([this] { dialogs_->ShowAbout(this); });
}

void frmDocument::mnuSpinIncrement_Click()
{
    platform::StepRunner::Silent()([this] { dialogs_->ShowIncrement(this, state_); });
}

void frmDocument::mnuTools_Click()
{
    platform::Guard(prompts_, "mnuTools_Click", [this] {
        // 12 stands for imperial units and gets the program's own calculator, or the one named in
        // env_; in metric the system's calculator opens.
        if (state_.SlopeDenominator != 12)
            platform::ShowSystemCalculator(*starter_);
        else
            platform::ShowCalculator(*starter_,
                                     env_.calculatorProgram.empty() ? platform::CalculatorProgram()
                                                                    : env_.calculatorProgram,
                                     env_.calculatorCaption);
    });
}

void frmDocument::mnuViewOptions_Click()
{
    // Each step runs for itself, so the view is drawn again even if the dialog ended in an error.
    platform::StepRunner run = platform::StepRunner::Silent();
    run([this] { OpenOptions(0); });
    run([this] { repaint(); });
    run([this] {
        // The current view drawn again, so that new colours and options show at once.
        document::Document doc = Doc();
        // The tab handed over is the one already shown, so the same view is drawn again. What
        // SwitchTab leaves in cancel is not looked at.
        int16_t index = 0, oldTab = 0, cancel = 0;
        auto tab = static_cast<int16_t>(panel_->VSTab(0).CurrentTab());
        roof::SwitchTab(doc, index, oldTab, tab, cancel);
    });
    run([this] { panel_->Refresh(); });
}

void frmDocument::mnuViewToolbar_Click()
{
    // The bars' state lives only in their check marks; both show again at the next start.
    const bool show = !Checked(kIdViewToolbar);
    platform::StepRunner run = platform::StepRunner::Silent();
    run([&] { frame_->SetToolbarVisible(show); });
    // Set outside the steps, so the mark changes even if the toolbar call failed, and before
    // Form_Resize, which places the bars for the new state.
    SetChecked(kIdViewToolbar, show);
    // The bars and the view area placed for the new state, the view drawn again.
    run([this] { Form_Resize(); });
}

void frmDocument::mnuViewStatusBar_Click()
{
    const bool show = !Checked(kIdViewStatusBar);
    platform::StepRunner run = platform::StepRunner::Silent();
    run([&] {
        statusBar()->setVisible(show);
        statusBar()->setEnabled(show);
    });
    SetChecked(kIdViewStatusBar, show);
    run([this] { Form_Resize(); });
}

// ---- start-up ---------------------------------------------------------------------------------

frmDocument::LoadResult frmDocument::Form_Load()
{
    // Leaves before any step has run, so there is nothing to undo and no message to show.
    if (env_.anotherInstanceRunning && env_.anotherInstanceRunning())
        return LoadResult::OtherInstance;
    // An error anywhere in the steps is shown titled "Form_Load" and ends the start. The
    // start, with the project it may open, is one action: one message at most.
    bool completed = false;
    {
        const platform::Action action;
        // Guard alone is not enough: LoadSteps returns without an error when the window is closed
        // during its first messages, and startupCompleted_ then stays false.
        completed = platform::Guard(prompts_, "Form_Load", [this] { LoadSteps(); }) && startupCompleted_;
    }
    if (completed)
        return LoadResult::Completed;
    // The default written here stays in the store, because Form_Unload writes no settings after a
    // start that did not complete.
    platform::StepRunner::Silent()([this] { ResetBadSetting(); });
    UnhookWindows();
    Unload();
    return LoadResult::Failed;
}

// The order carries dependencies: the settings come before the controls and lists that use them,
// the lists before their first entries are selected, and the rezudes before their first
// calculation.
void frmDocument::LoadSteps()
{
    document::DocumentState& s = state_;

    dialogs_->ShowSplash();
    drawing_->CreateObjects(s);
    help_ = std::make_unique<platform::Help>(
        platform::JoinPath(platform::JoinPath(env_.programFolder, "help"), "rezude"), *urlOpener_,
        *prompts_, app::kAppTitle);

    ReadDisplaySettings();

    panelParts_->ColorInputControls(s.m_CtlBackColor, s.m_CtlForeColor);
    drawing_->SetDrawingBoxBackColor(s.m_BackColor);
    panelParts_->PrepareInputTabs();

    s.Rezude1 = std::make_unique<CRezude>();
    s.Rezude2 = std::make_unique<CRezude>();
    // The listeners are attached before DefaultFirstRezude, so its calculation already reaches
    // calculation_. They capture the window, which is why Form_Unload releases the rezudes while
    // the window still exists.
    s.Rezude1->AddCalculatedListener([this] { calculation_->Rezude1Calculated(); });
    s.Rezude2->AddCalculatedListener([this] { calculation_->Rezude2Calculated(); });

    DefaultLumberList();
    DefaultSlopeList();

    panelParts_->SelectRoofType(0);

    // An exact comparison of texts: "true" or "1" would select slopes and not degrees.
    panelParts_->SelectFirstSlopes(Setting("Degrees") == "True");

    DefaultFirstRezude();

    drawing_->WireDrawingObjects(s);
    frame_->LoadRecentFiles({MenuAction(kIdMru0), MenuAction(kIdMru0 + 1),
                             MenuAction(kIdMru0 + 2), MenuAction(kIdMru0 + 3)});
    panelParts_->SelectLedger(0);
    setWindowTitle(QStringLiteral("Sparvik - [Untitled]"));
    ApplyPlacement();
    // Set only after ApplyPlacement, whose move and resize can raise events while the rest of the
    // window is not ready.
    s.loaded = true;
    panelParts_->AlignRidgeFields();
    panel_->FtKneewall(0).SetText(Setting("Kneewall1"));
    panel_->FtKneewall(1).SetText(Setting("Kneewall2"));
    panelParts_->ShowOptionalFieldsUnchecked();

    LoadHipLayoutMarks();

    SetSlopeEntry(Setting("Degrees") == "True");
    panelParts_->PlaceDegreeLists();

    show();
    // The window's active control: the one with the focus, else the first the focus goes
    // to (the window has given it to none before it is activated). The gambrel lock boxes
    // work only once it is set.
    QWidget* active = focusWidget();
    // The focus chain is a ring, so the walk ends when it comes back to the window. It takes the
    // first widget that is visible, enabled and reachable with Tab; if there is none, active stays
    // null.
    for (QWidget* w = nextInFocusChain(); !active && w && w != this; w = w->nextInFocusChain())
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            active = w;
    s.m_LastGambrelCheck = active;
    frame_->RefreshPanels();
    // Queued events run here and one of them may close the window. Form_Unload has then released
    // the rezudes and drawing objects that the steps below use, hence the early return.
    QApplication::processEvents();
    if (unloaded_)
        return; // closed while its first messages ran

    frame_->PressStartButtons();
    if (s.SlopeDenominator == 1000)
        SwitchUnitSystem(app::UnitSystem::Metric);
    ShowKeptSpacing();

    drawing_->ShowLayoutBox();
    drawing_->DrawFirstView(s);
    calculation_->SetHelpContext();
    HookWindows();
    // The disclaimer shows for 0 and the tip for 1; any other number shows neither.
    if (ReadFlag("ShowDisclaimer") == 0)
        dialogs_->ShowDisclaimer();
    if (ReadFlag("Show Tips at Startup") == 1)
        dialogs_->ShowTip();
    // The window can have been closed while the last steps ran. Only a start marked as completed
    // asks about unsaved changes on closing and writes its settings.
    startupCompleted_ = !unloaded_;
    // The project start-up leaves is the unmodified one.
    if (startupCompleted_)                                                      // settings of a started window only
        MarkProjectSaved();
}

// The colours, sizes and steps the settings store keeps for the window and its exports.
void frmDocument::ReadDisplaySettings()
{
    document::DocumentState& s = state_;
    s.m_usesystemcolors = ReadSetting("UseSystemColors", app::SettingToBoolean);
    s.m_rotatefonts = ReadSetting("RotateFonts", app::SettingToBoolean);
    s.m_printallblack = ReadSetting("PrintAllBlack", app::SettingToBoolean);
    // 0 means imperial and any other number metric. With these factors a length of 144 inches
    // takes 1440 drawing units, and 3600 millimetres take 3600.
    if (ReadSetting("Units", app::SettingToDouble) == 0) {
        s.SlopeDenominator = 12;
        s.scalefactor = 10;
    } else {
        s.SlopeDenominator = 1000;
        s.scalefactor = 1;
    }
    // With system colours the stored control colours are not read at all, so a bad text among them
    // cannot stop the start.
    if (s.m_usesystemcolors) {
        s.m_CtlBackColor = document::kSysWindow;
        s.m_CtlForeColor = document::kSysWindowText;
        s.m_CtlCalcColor = document::kSysWindowText;
    } else {
        s.m_CtlBackColor = ReadSetting("CtlBackColor", app::SettingToLong);
        s.m_CtlForeColor = ReadSetting("CtlForeColor", app::SettingToLong);
        s.m_CtlCalcColor = ReadSetting("CtlCalcColor", app::SettingToLong);
    }
    s.m_BackColor = ReadSetting("BackColor", app::SettingToLong);
    s.m_linecolor = ReadSetting("LineColor", app::SettingToLong);
    s.m_dimcolor = ReadSetting("DimColor", app::SettingToLong);
    s.m_textcolor = ReadSetting("TextColor", app::SettingToLong);
    s.m_linewidth = ReadSetting("LineWidth", app::SettingToInteger);
    s.m_Spacing = ReadSetting("Spacing", app::SettingToSingle);
    s.m_MetricSpacing = ReadSetting("MetricSpacing", app::SettingToSingle);
    // These keys differ from the screen's only in case, "Backcolor" here against "BackColor"
    // above, so looking them up has to tell upper from lower case.
    s.m_DXF_backcolor = ReadSetting("Backcolor", app::SettingToLong);
    s.m_DXF_textcolor = ReadSetting("Textcolor", app::SettingToInteger);
    s.m_DXF_linecolor = ReadSetting("Linecolor", app::SettingToInteger);
    s.m_DXF_dimcolor = ReadSetting("Dimcolor", app::SettingToInteger);
    s.m_DXF_Textsize = ReadSetting("Textsize", app::SettingToSingle);
    s.m_DXF_MetricTextsize = ReadSetting("MetricTextsize", app::SettingToSingle);
    s.m_DXF_DimTextsize = ReadSetting("DimTextsize", app::SettingToSingle);
    s.g_increment = ReadSetting("Increment", app::SettingToSingle);
    s.g_metricincrement = ReadSetting("MetricIncrement", app::SettingToSingle);
    // A step finer than the fields show does nothing (the 0.25 mm that older versions
    // stored as the metric default): the default is taken instead.
    if (!(s.g_increment >= dialogs::SmallestStep(12)))
        s.g_increment = app::SettingToSingle(app::SettingKeyOf("Increment").defaultText);
    // Written as a negated comparison so that a value that is not a number, for which every
    // comparison is false, takes the default too.
    if (!(s.g_metricincrement >= dialogs::SmallestStep(1000)))
        s.g_metricincrement = app::SettingToSingle(app::SettingKeyOf("MetricIncrement").defaultText);
}

// The first rezude's start-up inputs, calculated once.
void frmDocument::DefaultFirstRezude()
{
    // The values are inches whatever units are stored, so the span of 144 is 12 feet. LoadSteps
    // switches to metric only after this calculation.
    CRezude& r1 = *state_.Rezude1;
    r1.RezudeType(common::Stored(common::RezudeKind::Common));
    r1.Span(144);
    r1.Thickness(1.5f);
    r1.HipValThickness(1.5f);
    r1.Depth(7.25f);
    r1.HipValDepth(7.25f);
    r1.FasciaHeight(5.5f);
    r1.FasciaThickness(1.5f);
    r1.Overhang(10.5f);
    r1.RidgeDepth(7.25f);
    r1.RidgeThickness(1.5f);
    r1.Calculate();
}

// The hip layout marks as last saved, in the Hip Layout menu and its popup twins.
void frmDocument::LoadHipLayoutMarks()
{
    // One of the three comes out true whatever the text is. "Corner" and "Center" are matched
    // exactly, and anything else, such as "Corner Flush" or an empty text, counts as flush.
    const std::string hipLayout = Setting("HipLayout");
    const bool corner = hipLayout == "Corner";
    const bool center = !corner && hipLayout == "Center";
    const bool flush = !corner && !center;
    SetChecked(kIdHipLayoutCorners, corner);
    SetChecked(kIdPopUp1LayoutCorner, corner);
    SetChecked(kIdHipLayoutCenter, center);
    SetChecked(kIdPopUp1LayoutCenter, center);
    SetChecked(kIdHipLayoutCornersFlush, flush);
    SetChecked(kIdPopUp1LayoutCornerFlush, flush);

    const bool overhangsEqual = Setting("OverhangsEqual") == "True";
    SetChecked(kIdHipLayoutOverhangsEqual, overhangsEqual);
    SetChecked(kIdPopUp1OverhangsEqual, overhangsEqual);
    // Rezude1 has to be told as well, since a mark alone does not reach the calculation. LoadSteps
    // therefore calls this only after creating it.
    state_.Rezude1->OverhangsEqual(overhangsEqual);
    const bool jack = Setting("JackMeasurement") == "True";
    SetChecked(kIdHipLayoutJackMeasurement, jack);
    SetChecked(kIdPopUp1JackMeasurement, jack);
}

void frmDocument::ApplyPlacement()
{
    // 0 is normal, 1 minimized and 2 maximized.
    const int16_t windowState = ReadSetting("WindowState", app::SettingToInteger);
    if (windowState < 0 || windowState > 2) {
        // Refused like a text that does not convert: reset after the failed start.
        badSetting_ = &app::SettingKeyOf("WindowState");
        throw common::AppError(380, "", "Invalid property value");
    }
    int32_t left = ReadSetting("MainLeft", app::SettingToLong);
    int32_t top = ReadSetting("MainTop", app::SettingToLong);
    const int32_t width = ReadSetting("MainWidth", app::SettingToLong);
    const int32_t height = ReadSetting("MainHeight", app::SettingToLong);

    // This size stands in when the platform reports no primary screen.
    QRect screen(0, 0, 800, 600);
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        screen = primary->geometry();
    const double screenWidth = common::PixelsToTwips(screen.width());
    const double screenHeight = common::PixelsToTwips(screen.height());
    // All in twips. A corner left or above the primary screen, or within 500 twips of its right or
    // bottom edge, sends the window to the top left. Both coordinates go together: left 3000 with
    // top -10 becomes 0 and 0.
    if (left > screenWidth - 500 || top > screenHeight - 500 || left < 0 || top < 0) {
        left = 0;
        top = 0;
    }
    // The stored placement is a normal one: apply it as such, then the stored state.
    setWindowState(Qt::WindowNoState);
    move(ToPixels(left), ToPixels(top));
    // A stored width or height of 0 or less still gives a window of one pixel.
    resize(std::max(1, ToPixels(width)), std::max(1, ToPixels(height)));
    // Pairs the twips with the pixel rectangle they gave, before the window state can alter it.
    // WriteSettings compares against that rectangle to see which edges have moved.
    placement_ = Placement{left, top, width, height, QRect(pos(), size())};
    if (windowState == 1)
        setWindowState(Qt::WindowMinimized);
    else if (windowState == 2)
        setWindowState(Qt::WindowMaximized);
}

// ---- shut-down --------------------------------------------------------------------------------

void frmDocument::closeEvent(QCloseEvent* event)
{
    // After a failed start the window closes without the question about unsaved work, because
    // startupCompleted_ is still false.
    const platform::Action action;
    // Unsaved work is not discarded without asking; a cancel keeps the window open.
    if (startupCompleted_ && !unloaded_ && !QuerySaveChanges()) {
        event->ignore();
        return;
    }
    // Runs while the widgets still exist, since WriteSettings reads the window's geometry and the
    // panel's fields.
    Form_Unload();
    event->accept();
}

void frmDocument::mnuFileExit_Click()
{
    // Goes through close, so leaving by the menu asks about unsaved changes as closing the window
    // does.
    platform::StepRunner::Silent()([this] { close(); });
}

void frmDocument::Unload()
{
    close();
    Form_Unload(); // in case the window was never shown and no close event came
}

void frmDocument::Form_Unload()
{
    if (unloaded_)
        return;
    // Set before the steps, so that a second call arriving during them returns at once and
    // LoadSteps can see that the window is gone.
    unloaded_ = true;
    document::DocumentState& s = state_;

    // Shut-down ignores errors step by step: a step that fails is skipped.
    platform::StepRunner step = platform::StepRunner::Silent();
    step([this] { UnhookWindows(); });
    step([this] { help_.reset(); });
    // Comes before anything is released. After a start that failed, the state may hold only part
    // of the settings, and writing it would replace good stored values.
    if (startupCompleted_)
        WriteSettings();
    step([&] { drawing_->DestroyObjects(s); });
    step([this] { frame_->DestroyRecentFiles(); });
    // Follows DestroyObjects, which still receives the state with these pointers set.
    step([&] {
        s.m_MetaFile.reset();
        s.Rezude1.reset();
        s.Rezude2.reset();
        s.m_DrawFX.reset();
        s.m_TextFX.reset();
    });
    step([this] { dialogs_->UnloadTip(); });
}

void frmDocument::WriteSettings()
{
    // Every value has a step of its own, so one that cannot be written does not cost the others.
    const document::DocumentState& s = state_;
    platform::StepRunner step = platform::StepRunner::Silent();
    const Qt::WindowStates ws = windowState();
    const bool minimized = ws.testFlag(Qt::WindowMinimized);
    const bool maximized = ws.testFlag(Qt::WindowMaximized) || ws.testFlag(Qt::WindowFullScreen);

    // A minimized or maximized window does not have its normal geometry, so the placement stored
    // earlier is kept. Full screen counts as maximized.
    if (!minimized && !maximized) {
        // Each edge and size as start-up gave it, unless the window changed it since.
        const QRect& placed = placement_.pixels;
        // An edge still on its start-up pixel gets its stored twips back, so rounding does not
        // shift the window a little with each run.
        const int32_t left = x() == placed.x() ? placement_.left : ToTwips(x());
        const int32_t top = y() == placed.y() ? placement_.top : ToTwips(y());
        const int32_t w = width() == placed.width() ? placement_.width : ToTwips(width());
        const int32_t h = height() == placed.height() ? placement_.height : ToTwips(height());
        step([&] { SaveSetting("Settings", "MainLeft", SettingText(left)); });
        step([&] { SaveSetting("Settings", "MainTop", SettingText(top)); });
        step([&] { SaveSetting("Settings", "MainWidth", SettingText(w)); });
        step([&] { SaveSetting("Settings", "MainHeight", SettingText(h)); });
    }
    // The unit system is taken from the menu's mark, in the coding ReadDisplaySettings expects.
    step([&] { SaveSetting("Settings", "Units", Checked(kIdImperial) ? "0" : "1"); });
    step([&] { SaveSetting("Settings", "UseSystemColors", SettingText(s.m_usesystemcolors)); });
    step([&] { SaveSetting("Settings", "RotateFonts", SettingText(s.m_rotatefonts)); });
    step([&] { SaveSetting("Settings", "PrintAllBlack", SettingText(s.m_printallblack)); });
    // Minimized is tested first, so a window that is both minimized and maximized is stored as 1.
    step([&] { SaveSetting("Settings", "WindowState", minimized ? "1" : maximized ? "2" : "0"); });
    step([&] { SaveSetting("Colors", "CtlBackColor", SettingText(s.m_CtlBackColor)); });
    step([&] { SaveSetting("Colors", "CtlForeColor", SettingText(s.m_CtlForeColor)); });
    step([&] { SaveSetting("Colors", "CtlCalcColor", SettingText(s.m_CtlCalcColor)); });
    step([&] { SaveSetting("Colors", "BackColor", SettingText(s.m_BackColor)); });
    step([&] { SaveSetting("Colors", "LineColor", SettingText(s.m_linecolor)); });
    step([&] { SaveSetting("Colors", "DimColor", SettingText(s.m_dimcolor)); });
    step([&] { SaveSetting("Colors", "TextColor", SettingText(s.m_textcolor)); });
    // The braces widen the value to a type SettingText is called with elsewhere, and would refuse
    // a conversion that could lose digits.
    step([&] { SaveSetting("Settings", "LineWidth", SettingText(int32_t{s.m_linewidth})); });
    step([&] { SaveSetting("Settings", "Increment", SettingText(double{s.g_increment})); });
    step([&] { SaveSetting("Settings", "MetricIncrement", SettingText(double{s.g_metricincrement})); });
    step([&] { SaveSetting("Settings", "Spacing", SettingText(double{s.m_Spacing})); });
    // The metric spacing under its own key: millimetres never land where the inches are read.
    step([&] { SaveSetting("Settings", "MetricSpacing", SettingText(double{s.m_MetricSpacing})); });
    step([&] { SaveSetting("Settings", "Kneewall1", panel_->FtKneewall(0).Text()); });
    step([&] { SaveSetting("Settings", "Kneewall2", panel_->FtKneewall(1).Text()); });
    step([&] { SaveSetting("DXF", "Backcolor", SettingText(s.m_DXF_backcolor)); });
    step([&] { SaveSetting("DXF", "Textcolor", SettingText(int32_t{s.m_DXF_textcolor})); });
    step([&] { SaveSetting("DXF", "Linecolor", SettingText(int32_t{s.m_DXF_linecolor})); });
    step([&] { SaveSetting("DXF", "Dimcolor", SettingText(int32_t{s.m_DXF_dimcolor})); });
    step([&] { SaveSetting("DXF", "Textsize", SettingText(double{s.m_DXF_Textsize})); });
    step([&] { SaveSetting("DXF", "MetricTextsize", SettingText(double{s.m_DXF_MetricTextsize})); });
    step([&] { SaveSetting("DXF", "DimTextsize", SettingText(double{s.m_DXF_DimTextsize})); });
    // The marks exclude one another, so one text is stored. If none were set, the key would keep
    // its earlier value.
    step([&] {
        if (Checked(kIdHipLayoutCorners))
            SaveSetting("Settings", "HipLayout", "Corner");
        if (Checked(kIdHipLayoutCenter))
            SaveSetting("Settings", "HipLayout", "Center");
        if (Checked(kIdHipLayoutCornersFlush))
            SaveSetting("Settings", "HipLayout", "Corner Flush");
    });
    // Only the Hip Layout item is asked, because LoadHipLayoutMarks sets its popup twin from the
    // same key.
    step([&] { SaveSetting("Settings", "OverhangsEqual", SettingText(Checked(kIdHipLayoutOverhangsEqual))); });
    step([&] { SaveSetting("Settings", "JackMeasurement", SettingText(Checked(kIdHipLayoutJackMeasurement))); });
    // LoadSteps reads this key twice, for the first slopes selected and for the way slopes are
    // entered.
    step([&] { SaveSetting("Settings", "Degrees", SettingText(Checked(kIdDegrees))); });
}
