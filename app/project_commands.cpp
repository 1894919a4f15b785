// The window's project files: the File menu's New, Open, Save, Save As, Project Name and
// recent-file items, loading and saving a project (document/project_file.h has the file's
// keys), and the question before unsaved work is discarded. The toolbar's New, Open and Save
// buttons run the same commands.

#include "app/frm_document.h"

#include <QApplication>
#include <QComboBox>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <variant>

#include "app/recent_files.h"
#include "app/settings_keys.h"
#include "app/unit_system.h"
#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "common/safe_write.h"
#include "controls/mzr_text.h"
#include "document/hip_end.h"
#include "document/panel_fields.h"
#include "input/commit_steps.h"
#include "input/input_panel.h"
#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/prompts.h"
#include "platform/step_runner.h"
#include "roof/roof.h"
#include "roof/roof_shared.h"
#include "views/dispatch.h"
#include "views/draw_hip_plan.h"

namespace {

using common::RezudeKind;
using common::RoofType;
using document::FasciaCut;
using document::GambrelSupport;
using document::Mark;

constexpr int kIdFileNew = 2;
constexpr int kIdFileOpen = 3;
constexpr int kIdFileSave = 5;
constexpr int kIdFileSaveAs = 6;
constexpr int kIdFileProjectName = 7;
constexpr int kIdFileMru0 = 16;

constexpr const char* kProjectFilter = "Rezude (*.rft)|*.rft|all files (*.*)|*.*";
constexpr const char* kProjectExtension = "rft";
constexpr const char* kNameExplanation =
    "The project name is used as the filename when saving a project and also appears on all printed pages.";
// The name of a project that has none of its own, as a new window shows it.
constexpr const char* kUntitled = "Untitled";
// The caption's shortening of a project file's path.
constexpr int kCaptionPathLength = 60;

// The text with the blanks at both ends removed.
std::string TrimBlanks(std::string text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

namespace app {

std::string FileTitleOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ProjectNameOf(const std::string& path)
{
    const std::string title = FileTitleOf(path);
    return title.substr(0, title.find('.'));
}

} // namespace app

// ---- commands ----------------------------------------------------------------------------------

void frmDocument::SetFileCommands()
{
    SetCommand(kIdFileNew, [this] { mnuFileNew_Click(); });
    SetCommand(kIdFileOpen, [this] { mnuFileOpen_Click(); });
    SetCommand(kIdFileSave, [this] { mnuFileSave_Click(); });
    SetCommand(kIdFileSaveAs, [this] { mnufileSaveAs_Click(); });
    SetCommand(kIdFileProjectName, [this] { mnuFileProjectName_Click(); });
    for (int i = 0; i < 4; ++i)
        SetCommand(kIdFileMru0 + i, [this, i] { mnuFileMRU_Click(i); });
}

app::MRU* frmDocument::RecentFiles() const
{
    return frame_ ? frame_->RecentFiles() : nullptr;
}

void frmDocument::SetProjectCaption(const std::string& inBrackets)
{
    setWindowTitle(QString::fromStdString("Sparvik - [" + inBrackets + "]"));
}

std::string frmDocument::FileDialogFolder() const
{
    std::string last = state_.m_FilePath;
    if (last.empty())
        if (const app::MRU* mru = RecentFiles())
            last = mru->MRUSelected(1);
    return platform::DialogStartFolder(last.empty() ? std::string() : platform::FolderOf(last));
}

void frmDocument::mnuFileNew_Click()
{
    if (!QuerySaveChanges())
        return;
    document::DocumentState& s = state_;
    platform::StepRunner run = platform::StepRunner::Silent();
    // The name is asked first: a cancel leaves the project open as it was.
    std::optional<std::string> answer;
    run([&] {
        answer = prompts_->InputBox(std::string("Enter a name for the new project:\r\n\r\n") + kNameExplanation,
                                    "New Project", s.m_ProjectName);
    });
    if (!answer)
        return;
    run([this] { panelParts_->SelectRoofType(0); });
    // The new project has no file yet: a Save asks for one instead of overwriting the file
    // of the project that was open before.
    s.m_FilePath.clear();
    if (!answer->empty())
        s.m_ProjectName = *answer;
    SetProjectCaption(s.m_ProjectName);
    MarkProjectSaved();
}

void frmDocument::mnuFileOpen_Click()
{
    if (!QuerySaveChanges())
        return;
    document::DocumentState& s = state_;
    platform::Guard(prompts_, "mnuFileOpen", [&] {
        platform::FileDialogOptions options;
        options.title = "Open Project";
        options.filter = kProjectFilter;
        options.filterIndex = 1;
        options.defaultExt = kProjectExtension;
        options.initialFolder = FileDialogFolder();
        options.flags = platform::kOfnFileMustExist;
        const std::optional<std::string> chosen = prompts_->OpenFile(options);
        if (!chosen || chosen->empty())
            return;
        // Blanks round a name are the dialog's, unless the file's own name has them.
        const std::string path = platform::FileExists(*chosen) ? *chosen : TrimBlanks(*chosen);
        if (path.empty() || !LoadRezude(path))
            return;
        s.m_FilePath = path;
        s.m_ProjectName = app::ProjectNameOf(path);
        MarkProjectSaved();
    });
}

void frmDocument::mnuFileSave_Click()
{
    platform::StepRunner::Silent()([this] { SaveProject(); });
}

bool frmDocument::SaveProject()
{
    // The project saves what the panel shows, a text typed and not yet committed included.
    panelParts_->CommitPendingEdit();
    if (state_.m_FilePath.empty())
        return SaveProjectAs();
    if (!SaveRezude(state_.m_FilePath))
        return false;
    MarkProjectSaved();
    return true;
}

void frmDocument::mnufileSaveAs_Click()
{
    SaveProjectAs();
}

bool frmDocument::SaveProjectAs()
{
    panelParts_->CommitPendingEdit();
    document::DocumentState& s = state_;
    bool saved = false;
    platform::Guard(prompts_, "mnuFileSaveAs", [&] {
        platform::FileDialogOptions options;
        options.title = "Save Project";
        options.filter = kProjectFilter;
        options.filterIndex = 1;
        options.defaultExt = kProjectExtension;
        options.initialFolder = FileDialogFolder();
        options.fileName = s.m_ProjectName;
        options.flags = platform::kOfnOverwritePrompt | platform::kOfnHideReadOnly;
        const std::optional<std::string> chosen = prompts_->SaveFile(options);
        if (!chosen || chosen->empty())
            return;
        // A new file holding this project only; the old one is replaced once it is written.
        if (!SaveRezude(*chosen, true))
            return;
        s.m_FilePath = *chosen;
        SetProjectCaption(app::LongDirFix(*chosen, kCaptionPathLength));
        MarkProjectSaved();
        saved = true;
    });
    return saved;
}

void frmDocument::mnuFileProjectName_Click()
{
    document::DocumentState& s = state_;
    platform::StepRunner::Silent()([&] {
        const std::optional<std::string> answer = prompts_->InputBox(
            std::string("Enter a name for this project:\r\n\r\n") + kNameExplanation, "New Project", s.m_ProjectName);
        if (!answer || answer->empty())
            return;
        s.m_ProjectName = *answer;
        SetProjectCaption(s.m_ProjectName);
    });
}

void frmDocument::mnuFileMRU_Click(int Index)
{
    document::DocumentState& s = state_;
    const app::MRU* mru = RecentFiles();
    const std::string path = mru ? mru->MRUSelected(Index + 1) : std::string();
    // A slot without a file shows only its number.
    if (path.empty())
        return;
    if (!QuerySaveChanges())
        return;
    platform::StepRunner::Silent()([&] {
        if (!LoadRezude(path))
            return;
        s.m_FilePath = path;
        s.m_ProjectName = app::ProjectNameOf(path);
        MarkProjectSaved();
    });
}

void frmDocument::BeginUntitledProject()
{
    // The roof shown is no longer the one in the project's file: a Save must not write it there.
    document::DocumentState& s = state_;
    s.m_FilePath.clear();
    s.m_ProjectName = kUntitled;
    SetProjectCaption(s.m_ProjectName);
    MarkProjectSaved();
}

// ---- unsaved work --------------------------------------------------------------------------------

void frmDocument::MarkProjectSaved()
{
    platform::StepRunner::Silent()([this] {
        document::Document doc = Doc();
        savedProject_ = document::CaptureProject(doc);
    });
    // No project the window holds is the file as it stands on disk.
    if (openedChanged_)
        savedProject_ = document::ProjectEntries{};
    openedChanged_ = false;
}

bool frmDocument::ProjectModified()
{
    if (!savedProject_)
        return false;
    // A project that cannot be captured cannot be saved either: it counts as changed, so
    // that it is not given up without a question.
    bool modified = true;
    platform::StepRunner::Silent()([&] {
        document::Document doc = Doc();
        modified = document::CaptureProject(doc) != *savedProject_;
    });
    return modified;
}

bool frmDocument::QuerySaveChanges()
{
    // A pending edit counts among the changes the question is about.
    panelParts_->CommitPendingEdit();
    if (!ProjectModified())
        return true;
    // The project is named by its file where it has one (Save As keeps the project's name).
    const std::string name = state_.m_FilePath.empty() ? state_.m_ProjectName : app::FileTitleOf(state_.m_FilePath);
    switch (prompts_->MessageBox("Do you want to save the changes to \"" + name + "\"?",
                                 platform::MsgButtons::YesNoCancel, platform::MsgIcon::Exclamation,
                                 app::kAppTitle)) {
    case platform::MsgResult::Yes: return SaveProject();
    case platform::MsgResult::No: return true;
    default: return false;
    }
}

// ---- saving ------------------------------------------------------------------------------------

bool frmDocument::SaveRezude(const std::string& path, bool wholeFile)
{
    document::ProjectEntries entries;
    if (!platform::Guard(prompts_, document::kSaveErrorTitle, [&] {
            document::Document doc = Doc();
            entries = document::CaptureProject(doc);
        }))
        return false;
    // Every key goes into the file's bytes in memory; the file on disk is replaced only once
    // all of them are there, so a failure leaves the old file whole. A file that cannot be
    // written says why after the sentence, by the one table of write failures.
    std::string failed = document::kErrorWritingFile;
    bool written = false;
    try {
        std::string old;
        if (!wholeFile && platform::ReadWholeFile(path, old) == platform::ReadResult::Unreadable) {
            // Its other keys cannot be kept: what stands there is not replaced.
            common::WriteTargetOf(path);
            throw common::FileWriteError(common::WriteFailure::AccessError);
        }
        if (const std::optional<std::string> bytes = document::ProjectFileBytes(old, entries)) {
            common::ReplaceWholeFile(path, *bytes);
            written = true;
        }
    } catch (const common::FileWriteError& e) {
        failed += ": " + e.MessageText();
    }
    if (!written) {
        prompts_->MessageBox(failed, platform::MsgButtons::OkOnly, platform::MsgIcon::None, document::kSaveTitle);
        return false;
    }
    if (app::MRU* mru = RecentFiles())
        mru->AddNewFile(path);
    return true;
}

// ---- loading -----------------------------------------------------------------------------------

bool frmDocument::LoadRezude(const std::string& path)
{
    document::DocumentState& s = state_;
    s.flgLoadingRezude = 1;
    platform::BusyCursor busy;
    const auto clear = qScopeGuard([&s] { s.flgLoadingRezude = 0; });

    // The whole file is read and checked before anything is applied.
    const std::optional<document::ProjectFile> project = ReadProjectFile(path);
    if (!project)
        return false;
    const WindowBeforeLoad before = KeepWindowBeforeLoad();
    std::optional<document::ProjectRefusal> refused;
    if (!platform::Guard(prompts_, document::kLoadErrorTitle, [&] { refused = ApplyProject(*project); }) || refused) {
        PutBackWindow(before);
        return refused ? ShowLoadRefusal(*refused) : false;
    }
    TakeLoadedFile(path);
    openedChanged_ = !project->notice.empty();
    if (!project->notice.empty())
        prompts_->MessageBox(project->notice, platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                             document::kLoadTitle);
    // A project holding a figure no one can cut (earlier programs saved one without a word)
    // opens as it was saved, its inputs kept; the sheets and files say why where the figure
    // stood, and the load says what to change.
    const document::Document doc = Doc();
    if (const std::vector<figures::CutFault> faults = figures::CutFaults(doc); !faults.empty())
        prompts_->MessageBox(figures::CutNotice(faults.front()), platform::MsgButtons::OkOnly,
                             platform::MsgIcon::None, document::kLoadTitle);
    return true;
}

bool frmDocument::ShowLoadRefusal(const document::ProjectRefusal& refusal)
{
    prompts_->MessageBox(refusal.text, platform::MsgButtons::OkOnly, platform::MsgIcon::None, refusal.title);
    return false;
}

std::optional<document::ProjectFile> frmDocument::ReadProjectFile(const std::string& path)
{
    std::string bytes;
    const char* unread = nullptr;
    switch (platform::ReadWholeFile(path, bytes, document::kProjectFileMaxBytes)) {
    case platform::ReadResult::Ok: break;
    case platform::ReadResult::Missing: unread = document::kInvalidFileName; break;
    case platform::ReadResult::Unreadable: unread = document::kErrorReadingFile; break;
    case platform::ReadResult::TooLarge: unread = document::kFileTooLarge; break;
    }
    if (unread) {
        ShowLoadRefusal({unread, document::kLoadTitle});
        return std::nullopt;
    }
    std::variant<document::ProjectFile, document::ProjectRefusal> read =
        document::ReadProject(bytes, state_.MzrConverter1.LocaleDecimalMark());
    if (const auto* refusal = std::get_if<document::ProjectRefusal>(&read)) {
        ShowLoadRefusal(*refusal);
        return std::nullopt;
    }
    return std::get<document::ProjectFile>(std::move(read));
}

frmDocument::WindowBeforeLoad frmDocument::KeepWindowBeforeLoad()
{
    // The window as it stands, put back should applying the file fail part-way: the project,
    // whose keys applied again give its unit system, roof type, panel and lists, with the view
    // tab shown; then what the keys do not give back as it was (both rezudes whole, the menu
    // marks, every text and value of the panel, the hidden controls' too). The keys' file bytes
    // are written only then: a load that succeeds needs none. A window whose keys cannot be
    // captured or read back (a text typed that no file takes) has its unit system, slope entry
    // and roof type chosen again instead, and the rest from the values held.
    WindowBeforeLoad before;
    platform::StepRunner::Silent()([&] {
        document::Document doc = Doc();
        before.project = document::CaptureProject(doc);
    });
    before.metric = state_.Checked(Mark::mnuMetric);
    before.degrees = state_.Checked(Mark::mnuSettingsDegrees);
    before.roofType = state_.RoofType;
    if (const QComboBox* roofs = panelParts_->RoofTypeList())
        before.roofList = roofs->currentIndex();
    platform::StepRunner::Silent()([&] {
        before.viewTab = panel_->VSTab(0).CurrentTab();
        before.inputPage = panel_->VSTab(1).CurrentTab();
    });
    before.state = document::KeepState(state_);
    platform::StepRunner::Silent()([&] { before.putBackPanel = panelParts_->KeepPanelValues(); });
    return before;
}

void frmDocument::PutBackWindow(const WindowBeforeLoad& before)
{
    document::DocumentState& s = state_;
    std::optional<std::string> bytes;
    if (before.project)
        platform::StepRunner::Silent()([&] { bytes = document::ProjectFileBytes("", *before.project); });
    std::optional<document::ProjectFile> previous;
    if (bytes) {
        auto again = document::ReadProject(*bytes, state_.MzrConverter1.LocaleDecimalMark());
        if (auto* read = std::get_if<document::ProjectFile>(&again))
            previous = std::move(*read);
    }
    if (previous)
        platform::StepRunner::Silent()([&] { ApplyProject(*previous); });
    else
        PutBackFrame(before);
    // Before the tab comes back: a field given the focus may show a tab of its own.
    FocusAFieldShown();
    platform::StepRunner run = platform::StepRunner::Silent();
    // A page the tab hides hands the focus on, to the bay's projection at times, whose
    // arrival would show the Design tab instead.
    run([&] {
        s.m_SuppressTabSwitch = 1;
        panel_->VSTab(0).SetCurrentTab(before.viewTab);
        s.m_SuppressTabSwitch = 0;
    });
    // The dual slope's rear page too: the roof the refused file chose showed the front one.
    run([&] {
        if (panel_->VSTab(1).CurrentTab() != before.inputPage)
            panel_->VSTab(1).SetCurrentTab(before.inputPage);
    });
    // After the switch, whose row may work the rezudes out again: they come back as the
    // tab shown had left them.
    document::PutBackState(s, before.state);
    if (before.putBackPanel)
        run(before.putBackPanel);
    ShowMarks();
    RedrawLoadedView();
}

void frmDocument::PutBackFrame(const WindowBeforeLoad& before)
{
    // As a load sets them out: the unit system (which resets both rezudes and chooses the first
    // roof), the slope entry, then the roof type, whose choice rebuilds the panel. What they
    // reset comes back with the state and the panel's values after.
    document::DocumentState& s = state_;
    platform::StepRunner run = platform::StepRunner::Silent();
    run([&] { LoadUnitSystem(before.metric); });
    run([&] {
        LoadSlopeEntry(before.degrees);
        if (before.degrees)
            panelParts_->cboDegrees_Click(0);
    });
    s.m_DualSlopeRear.reset();
    // The roof type set before its choice, as ApplyRoofType sets it, and again after.
    if (before.roofType != RoofType::BastardHip)
        s.RoofType = before.roofType;
    if (before.roofList >= 0)
        run([&] { panelParts_->SelectRoofType(before.roofList); });
    s.RoofType = before.roofType;
}

void frmDocument::TakeLoadedFile(const std::string& path)
{
    // The caption and the recent files name the file loaded.
    platform::StepRunner run = platform::StepRunner::Silent();
    run([&] { panelParts_->TakeRisesInUse(); });
    run([&] { SetProjectCaption(app::LongDirFix(path, kCaptionPathLength)); });
    run([&] {
        if (app::MRU* mru = RecentFiles())
            mru->AddNewFile(path);
    });
    FocusAFieldShown();
    // Events queued while loading still see the loading flag set.
    QApplication::processEvents();
}

std::optional<document::ProjectRefusal> frmDocument::ApplyProject(const document::ProjectFile& f)
{
    document::DocumentState& s = state_;
    document::Document doc = Doc();
    common::Need(s.Rezude1);
    common::Need(s.Rezude2);
    ApplySlopeEntry(f);
    // The project opened has no rear of a dual slope left before, nor its locks: a file whose
    // roof reads no second set leaves its boxes clear, as in a new window opening it (cleared
    // before its roof is chosen, whose second rezude the boxes' handlers would work out).
    s.m_DualSlopeRear.reset();
    if (f.roofType != RoofType::DualSlope && f.roofType != RoofType::UnequalSpanValley) {
        document::PanelFields& p = *panel_;
        platform::StepRunner run = platform::StepRunner::Silent();
        run([&] { p.chkHeel(1).SetValue(0); });
        run([&] { p.chkSeat(1).SetValue(0); });
    }
    ApplyRoofType(f);
    ApplyRoofInputs(f);
    ApplyLocks(f);
    // The final calculation keeps the second rezude as loaded; a stored 12 becomes a hip.
    roof::CalculateRoof(doc, true);
    if (std::optional<document::ProjectRefusal> refused = ApplyGambrelHeights(f))
        return refused;
    if (std::optional<document::ProjectRefusal> refused = FinishRoofType(f))
        return refused;
    KeepLoadedFasciaHeights();
    RedrawLoadedView();
    return std::nullopt;
}

void frmDocument::KeepLoadedFasciaHeights()
{
    // A square or level cut keeps the fascia heights for a plumb cut to give back: those of the
    // project opened, as its boxes show them now, not those the boxes showed when the load
    // chose the cut, before the project's values came in.
    document::DocumentState& s = state_;
    if (s.marks.fasciaCut == FasciaCut::Plumb)
        return;
    platform::StepRunner run = platform::StepRunner::Silent();
    run([&] { s.m_SavedFasciaHeight = panel_->LWFascia(0).RightText(); });
    run([&] { s.m_SavedFasciaHeight2 = panel_->LWFascia(1).RightText(); });
}

void frmDocument::ApplySlopeEntry(const document::ProjectFile& f)
{
    namespace key = document::key;
    document::PanelFields& p = *panel_;
    // The unit system, switched into on every load: it also resets both rezudes.
    LoadUnitSystem(common::LeadingNumber(f.Text(key::Units)) != 0);

    // The slope entry: degrees or rise over run.
    if (common::LeadingNumber(f.Text(key::Degrees)) == 1) {
        LoadSlopeEntry(true);
        panelParts_->cboDegrees_Click(0);
    } else {
        LoadSlopeEntry(false);
    }

    // The angles as the degree lists show them; the main one as its list reads it, with the
    // window's decimal mark (37,10435 where the locale writes a comma, not 37), since a
    // calculation before the slope is applied shows the rezude's angle in the list.
    const std::string mainAngle = TrimBlanks(f.Text(key::Degrees0));
    p.cboDegrees(0).SetText(mainAngle);
    const document::Document doc = Doc();
    common::Need(state_.Rezude1).degrees(
        common::ToSingle(input::commit::LeadingNumber(doc, QString::fromStdString(mainAngle))));
    p.cboDegrees(1).SetText(TrimBlanks(f.Text(key::Degrees1)));
    p.cboDegrees(2).SetText(TrimBlanks(f.Text(key::Degrees2)));
}

void frmDocument::ApplyRoofType(const document::ProjectFile& f)
{
    // The roof type, whose selection rebuilds the panel; a stored 12 is set after it.
    document::DocumentState& s = state_;
    if (f.roofType != RoofType::BastardHip)
        s.RoofType = f.roofType;
    panelParts_->SelectRoofType(f.listIndex);
    if (f.roofType == RoofType::BastardHip)
        s.RoofType = f.roofType;
    if (f.roofType == RoofType::Hip)
        FocusFirstRun();
}

void frmDocument::FocusFirstRun()
{
    platform::StepRunner::Silent()([this] { panel_->FtSpan(0).SetFocus(); });
}

void frmDocument::FocusAFieldShown()
{
    // Keys typed after a load go where the focus is: a lock or kneewall box the load set may
    // have given it to a field this roof does not show. It goes where choosing the roof puts
    // it, the first run, or the bay's projection, else to the first control shown. Called
    // while the loading flag is set, the field left commits nothing.
    QWidget* focus = focusWidget();
    if (!inputPanel_ || !focus || focus->isVisibleTo(this))
        return;
    input::InputPanel& p = *inputPanel_;
    const auto takes = [this](const QWidget& w) { return w.isVisibleTo(this) && w.isEnabled(); };
    platform::StepRunner run = platform::StepRunner::Silent();
    if (takes(p.FtSpan(0))) {
        run([&] { p.FtSpan(0).SetFocus(); });
        return;
    }
    if (takes(p.FtProjection())) {
        run([&] { p.FtProjection().SetFocus(); });
        return;
    }
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (takes(*w) && (w->focusPolicy() & Qt::TabFocus)) {
            run([&] { w->setFocus(Qt::OtherFocusReason); });
            return;
        }
}

void frmDocument::ApplyRoofInputs(const document::ProjectFile& f)
{
    using document::ApplyStep;
    // Which roof types a step applies to is the key table's (document::StepAppliesTo), asked
    // of the roof type as it stands when the step comes: a step's handlers may calculate,
    // which makes a stored 12 a hip, and both read the same steps.
    const int32_t& type = state_.RoofType;
    document::Document doc = Doc();
    const auto applies = [&](ApplyStep step) { return document::StepAppliesTo(step, type); };
    const auto apply = [&](ApplyStep step) { document::ApplyKeys(doc, f, step); };

    // The bay's dimensions, read as the solver reads them typed: with three in, the fourth is
    // worked out and shown as a field worked out is, as when the three are typed; four are
    // checked together. A bay saved with two or fewer opens as it was saved, nothing worked
    // out. (The file was judged as the solver judges it, document::BayFault.)
    if (applies(ApplyStep::BayDimensions)) {
        apply(ApplyStep::BayDimensions);
        const CRezude& r1 = common::Need(state_.Rezude1);
        const int in = (r1.m_Projection != 0) + (r1.m_Face != 0) + (r1.m_Back != 0) + (r1.m_BayAngle != 0);
        if (in >= 3)
            roof::CalculateBayDimensions(doc);
    }
    apply(ApplyStep::FirstRezude);
    // The locks; a box whose value changes runs its handler.
    apply(ApplyStep::Locks);
    ApplyFasciaCut(f);

    // The hip layout, marked in the Hip Layout menu and its popup twins.
    if (applies(ApplyStep::HipLayout)) {
        apply(ApplyStep::HipLayout);
        ShowMarks();
    }
    // The hip end and the spacing, which is committed as a choice in its list would be.
    if (applies(ApplyStep::HipEnd)) {
        apply(ApplyStep::HipEnd);
        panelParts_->cboSpacing_Click();
    }
    // The second rezude's slope reads its angle from the second degree list, shown again.
    if (applies(ApplyStep::SecondRezude)) {
        panel_->cboDegrees(1).SetText(TrimBlanks(f.Text(document::key::Degrees1)));
        apply(ApplyStep::SecondRezude);
    }
    if (applies(ApplyStep::DutchEnd))
        apply(ApplyStep::DutchEnd);
    if (applies(ApplyStep::BlindValley)) {
        apply(ApplyStep::BlindValley);
        ApplyBlindValleyAngle(f);
    }
    if (applies(ApplyStep::Kneewalls))
        apply(ApplyStep::Kneewalls);
    if (applies(ApplyStep::GambrelFields))
        ApplyGambrel(f);
}

void frmDocument::ApplyBlindValleyAngle(const document::ProjectFile& f)
{
    // The main roof's rise is kept as its box shows it (466 for 25 degrees in metric), and
    // the roof-type choice moved its degree list to the addition's row.
    ApplySavedAngle(2, f.Text(document::key::Degrees2));
}

namespace {

// Whether an angle saved is a list row's, as older programs wrote the angle of a slope chosen
// from its list: a rise the slope list has a row of, beside its own angle to one or two
// places (this one writes a rise's angle to the digits that read back as the rise). An angle
// typed to two places beside a rise no row gives is kept as typed (31.92 degrees beside
// 623/1000, whose own angle is 31.9229).
bool RowAngleOfRise(const document::PairField& pair, double rise, const std::string& saved, double angle, double own)
{
    const std::size_t mark = saved.find_last_of(".,");
    if (mark == std::string::npos)
        return false;
    const std::size_t places = saved.size() - mark - 1;
    return places >= 1 && places <= 2 && common::RoundHalfEven(own, 2) == common::RoundHalfEven(angle, 2) &&
           pair.HasRowOfLeftValue(rise);
}

} // namespace

void frmDocument::ApplySavedAngle(int index, const std::string& savedAngle)
{
    // The angle saved beside the rise is shown again where it is that rise's: typed (its rise
    // shows as the rise saved; the box then holds that rise in full, as it did when the angle
    // was typed) or the rise's own as the sheet prints it. Else the list shows the rise's own
    // angle: the sheet prints the list's angle beside the rise, and a list row's two places
    // (18.43 for 4/12) would print where a new window prints 18.4349.
    document::PanelFields& p = *panel_;
    document::PairField& pair = p.LWSlope(index);
    document::Document doc = Doc();
    const double d = state_.SlopeDenominator;
    const std::string saved = TrimBlanks(savedAngle);
    const std::string riseSaved = pair.LeftText();
    const double riseShown = pair.LeftValue();
    const double angle = input::commit::LeadingNumber(doc, QString::fromStdString(saved));
    // A metric box shows whole thousandths, which a row's angle to two places gives again (5.71
    // beside 100/1000, whose own angle is 5.7106): the rise is the one the box shows, not the
    // 99.98 of the two places, and the list shows its own angle.
    if (d != 12 && RowAngleOfRise(pair, riseShown, saved, angle, input::commit::AngleOfRise(d, riseShown))) {
        p.cboDegrees(index).SetText(roof::detail::AngleTextOfRise(doc, riseShown));
        return;
    }
    // Typed: the box shows the angle's rise as the rise saved, compared as the box reads its
    // text back (12 tan 56.31 = 18.0000459 shows as "18.0", the 18 saved as "18").
    const double rise = input::commit::RiseOfAngle(d, angle);
    const bool typed = pair.LeftShownValue(rise) == riseShown;
    pair.SetLeftValue(rise);
    if (!typed || common::ToSingle(rise) == common::ToSingle(riseShown))
        pair.SetLeftText(riseSaved);
    else if (pair.LeftValue() != rise)
        pair.SetLeftValue(rise); // a text that changed was read back as the rise it shows
    const double own = input::commit::AngleOfRise(d, pair.LeftValue());
    if (typed || document::AngleAsPrinted(angle, own))
        p.cboDegrees(index).SetText(saved);
    else
        p.cboDegrees(index).SetText(roof::detail::AngleTextOfRise(doc, pair.LeftValue()));
}

void frmDocument::ApplyFasciaCut(const document::ProjectFile& f)
{
    namespace key = document::key;
    const std::string& square = f.Text(key::SquareCutFascia);
    if (Contains(square, "True"))
        LoadFasciaCut(FasciaCut::Square);
    if (Contains(square, "False"))
        LoadFasciaCut(FasciaCut::Plumb);
    if (Contains(f.Text(key::PlumbCutFascia), "True"))
        LoadFasciaCut(FasciaCut::Plumb);
    if (Contains(f.Text(key::LevelCutFascia), "True"))
        LoadFasciaCut(FasciaCut::Level);
}

void frmDocument::ApplyGambrel(const document::ProjectFile& f)
{
    // The gambrel: its fascia, geometry and support, then the texts of its fields.
    namespace key = document::key;
    document::PanelFields& p = *panel_;
    CRezude& r1 = common::Need(state_.Rezude1);
    // FasciaHeight is the top rezude's; the bottom one takes it too unless the file holds its
    // own FasciaHeight1, which files of older programs lack.
    common::Need(state_.Rezude2).FasciaHeight(f.Number(key::FasciaHeight));
    if (f.Has(key::FasciaHeight1))
        r1.FasciaHeight(f.Number(key::FasciaHeight1));
    p.LWFascia(0).SetLeftValue(r1.FasciaThickness());
    p.LWFascia(0).SetRightValue(r1.FasciaHeight());
    // Its Calculated handlers write no lumber back: the rezude and ridge boxes show the
    // lumber read, which the final calculation gives the top rezude too.
    p.LWRezude(0).SetLeftValue(r1.Thickness());
    p.LWRezude(0).SetRightValue(r1.Depth());
    p.LWRidge().SetLeftValue(r1.RidgeThickness());
    p.LWRidge().SetRightValue(r1.RidgeDepth());
    LoadGambrelType(Contains(f.Text(key::GambrelType), "Regular"));
    LoadGambrelSupport(document::GambrelSupportOf(f.Text(key::Purlins)));
    document::Document doc = Doc();
    document::ApplyKeys(doc, f, document::ApplyStep::GambrelFields);
    // The custom gambrel's slopes with the angles saved beside them (the regular one's are
    // fixed), as the blind valley's main slope takes its own: a slope typed as an angle is kept
    // in full, as it was used (69 degrees is 2605.09/1000, not the 2605 its box shows), and a
    // metric row's two places give the box's rise. Older saves kept the regular gambrel's 22.5
    // and 67.5 degrees beside the slopes the custom one took from its boxes (414 and 2414 per
    // 1000, 5 and 29 per 12): those slopes are the boxes', and the calculation below shows
    // their angles.
    if (!state_.Checked(Mark::mnuGambrelRegular)) {
        const double d = state_.SlopeDenominator;
        const bool metric = d != 12;
        const struct {
            int index;
            const char* key;
            double regularAngle, regularRise;
        } slopes[] = {{0, key::Degrees0, 22.5, metric ? 414.0 : 5.0}, {2, key::Degrees2, 67.5, metric ? 2414.0 : 29.0}};
        for (const auto& slope : slopes) {
            const std::string saved = TrimBlanks(f.Text(slope.key));
            const double angle = input::commit::LeadingNumber(doc, QString::fromStdString(saved));
            const double rise = p.LWSlope(slope.index).LeftValue();
            if (angle == slope.regularAngle && rise == slope.regularRise)
                continue;
            ApplySavedAngle(slope.index, saved);
        }
    }
}

std::optional<document::ProjectRefusal> frmDocument::ApplyGambrelHeights(const document::ProjectFile& f)
{
    // A custom gambrel's heights as the file gives them, taken as typed ones are: the lower
    // height works the upper span out, then the upper height the upper slope, so that both
    // stand as given. A height the roof worked out of the spans and slopes shows already, as
    // a file the window saved holds it, changes nothing; one that typing refuses is refused
    // (an empty one too: the field cleared). Older files hold none.
    document::DocumentState& s = state_;
    if (s.RoofType != RoofType::Gambrel || s.Checked(Mark::mnuGambrelRegular))
        return std::nullopt;
    document::Document doc = Doc();
    const struct {
        const char* key;
        int index;
        const char* changed;
    } heights[] = {{"LowerHeight", 1, "Lower Height"}, {"UpperHeight", 0, "Upper Height"}};
    for (const auto& height : heights) {
        if (!f.Has(height.key))
            continue;
        const std::string& text = f.Text(height.key);
        const CRezude& holds = common::Need(height.index == 0 ? s.Rezude2 : s.Rezude1);
        const double worked = holds.m_ActualRise + holds.Heel();
        document::LengthField& field = panel_->FtRidge(height.index);
        field.SetText(text);
        if (field.ShownValue(field.Value()) == field.ShownValue(worked)) {
            field.SetValue(worked);
            continue;
        }
        field.SetValue(field.Value());
        if (const std::string reason = roof::LoadedGambrelFault(doc, height.changed); !reason.empty())
            return document::ProjectRefusal{reason + ", can't load rezude (" + height.key + " = \"" +
                                                text + "\")",
                                            document::kLoadTitle};
        roof::CalculateGambrelDimensions(doc, height.changed);
    }
    return std::nullopt;
}

void frmDocument::ApplyLocks(const document::ProjectFile& f)
{
    // The locks as the file has them, whatever was open before: a box's handler runs only
    // when its value changes, and it calculates (replacing the heel or seat read above) when
    // a lock goes off, while the unit switch left the rezudes unlocked. So each rezude takes
    // the locks its boxes now show and the locked value the file gives, and the Settings
    // menu shows the locks of the input set shown.
    namespace key = document::key;
    document::DocumentState& s = state_;
    document::PanelFields& p = *panel_;
    const auto applyLocks = [&](int set, CRezude& r, const char* heelKey, const char* seatKey) {
        const bool heel = p.chkHeel(set).Value() != 0;
        const bool seat = p.chkSeat(set).Value() != 0;
        r.HeelLocked(heel);
        r.SeatLocked(seat);
        if (heel)
            r.Heel(f.Number(heelKey));
        if (seat)
            r.Seat(f.Number(seatKey));
    };
    applyLocks(0, common::Need(s.Rezude1), key::Heel, key::Seat);
    if (s.RoofType == RoofType::DualSlope || s.RoofType == RoofType::UnequalSpanValley)
        applyLocks(1, common::Need(s.Rezude2), key::Heel2, key::Seat2);
    const int shownSet = p.VSTab(1).CurrentTab() == 1 ? 1 : 0;
    s.SetChecked(Mark::mnuSettingsHeelLocked, p.chkHeel(shownSet).Value() != 0);
    s.SetChecked(Mark::mnuSettingsSeatLocked, p.chkSeat(shownSet).Value() != 0);
    // A box of the set not shown may have run its handler and marked the items with its own.
    ShowMarks();
}

std::optional<document::ProjectRefusal> frmDocument::FinishRoofType(const document::ProjectFile& f)
{
    // What the final calculation leaves to finish: the bastard hip's menus, last common and
    // plan, the bay's derived dimension, the blind valley's addition rise, the dutch hip's
    // ledger.
    document::DocumentState& s = state_;
    document::PanelFields& p = *panel_;
    document::Document doc = Doc();
    CRezude& r1 = common::Need(s.Rezude1);
    if (s.RoofType == RoofType::Hip) {
        if (r1.RezudeType() == RezudeKind::BastardHip) {
            for (const char* item : {"mnuHipLayoutOverhangsEqual", "mnuSeparator17", "mnuPopUp1OverhangsEqual",
                                     "mnuSeparator19"})
                SetMenuVisible(item, -1, true);
            if (r1.HipEndSlope() == 0)
                throw common::AppError(common::ErrDivByZero);
            p.FtLastCommon().SetValue(document::LastCommonDefault(r1));
            views::DrawHipPlan(doc, r1);
        }
        if (std::optional<document::ProjectRefusal> refused = LastCommonRefusal(f))
            return refused;
        // The distance saved replaces the one just worked out where its box was ticked; the
        // box's handler gives its field the focus, which a load leaves on the first run.
        document::ApplyKeys(doc, f, document::ApplyStep::LastCommon);
        // A box the file leaves clear leaves its field as a new window shows it, greyed but
        // not disabled, whatever the box's handler did with the hip before.
        if (inputPanel_ && f.Has(document::key::LastCommonLocked) && p.chkLastCommon().Value() == 0)
            platform::StepRunner::Silent()([&] { inputPanel_->FtLastCommon().SetEnabled(true); });
        FocusFirstRun();
    } else if (s.RoofType == RoofType::Bay) {
        // A bay whose four dimensions are in is calculated. One saved with four stands with
        // the projection as the one worked out, shown and locked as a field worked out is: a
        // projection typed beside the other three would make a bay they do not give; it
        // follows them instead. At 90 degrees no projection is worked out, the back is (as
        // wide as the face, the load checked). One saved with three has the one the solver
        // worked out. One saved with two or fewer is not calculated: its fields show the first
        // rezude as loaded, as when it was saved, a locked heel or seat as its field shows it.
        if (r1.m_Projection != 0 && r1.m_Face != 0 && r1.m_Back != 0 && r1.m_BayAngle != 0) {
            r1.CalculateBay();
            if (s.m_BayDerivedField == 0)
                roof::ShowBayFieldWorkedOut(doc, r1.m_BayAngle == 90 ? 3 : 1);
        } else {
            roof::ShowUncalculatedBay(doc);
        }
    } else if (s.RoofType == RoofType::BlindValley) {
        // The addition's box holds the rise its rezude holds, as it does once the window has
        // calculated a rise typed or worked out of an angle typed; loaded, the box read the
        // rise back from its text (3.9988 for 12 tan 18.43 = 3.998848), and the blind valley's
        // table writes the addition's rise from the box.
        document::PairField& addition = p.LWSlope(0);
        if (addition.LeftShownValue(r1.Slope()) == addition.LeftValue())
            addition.SetLeftValue(r1.Slope());
    } else if (s.RoofType == RoofType::DutchHip && f.Has(document::key::DutchLedger)) {
        // The ledger choice, after the calculation that gives the dutch rezude the main one's
        // ridge board.
        roof::mnuDutchLedger_Click(doc, f.Text(document::key::DutchLedger) == "No Ledger" ? 1 : 0);
    }
    return std::nullopt;
}

std::optional<document::ProjectRefusal> frmDocument::LastCommonRefusal(const document::ProjectFile& f)
{
    // A ticked distance saved lies within the hip end's run, as the calculation just gave it,
    // and one spacing beyond, judged as its field judges one typed.
    namespace key = document::key;
    if (!f.Has(key::LastCommon) || !f.Has(key::LastCommonLocked) || f.Rounded(key::LastCommonLocked) == 0)
        return std::nullopt;
    const CRezude& r1 = common::Need(state_.Rezude1);
    const double distance = f.Number(key::LastCommon);
    const bool millimetres = state_.SlopeDenominator != 12;
    std::string reason;
    if (document::LastCommonBelowRange(distance, r1.HipEndSpan(), millimetres))
        reason = document::kLastCommonBelowHipEnd;
    else if (document::LastCommonPastRange(distance, r1.HipEndSpan(), r1.spacing(), millimetres))
        reason = document::LastCommonPastHipEnd(panel_->cboSpacing().Text());
    if (reason.empty())
        return std::nullopt;
    return document::ProjectRefusal{reason + ", can't load rezude (" + key::LastCommon + " = \"" +
                                        f.Text(key::LastCommon) + "\")",
                                    document::kLoadTitle};
}

void frmDocument::RedrawLoadedView()
{
    // The view shown drawn again from the roof as loaded: the calculations above drew it
    // while fields it labels (the hip end's slope) still held the project before. Its focus
    // rule is not run, a view that fails does not undo the load, and a view drawn by a
    // calculation of its own (the gambrel's, the last step above) is not worked out again.
    document::DocumentState& s = state_;
    document::Document doc = Doc();
    platform::StepRunner::Silent()([&] {
        const int tab = panel_->VSTab(0).CurrentTab();
        const views::TabRow* row =
            views::FindTabRow(s.RoofType, common::Need(s.Rezude1).RezudeType(), tab, s.m_BayDerivedField);
        if (row && row->recalc == views::Recalc::None)
            roof::RunTabRow(doc, *row, false);
    });
}

// ---- the Settings and Gambrel Settings commands a load runs ------------------------------------------

void frmDocument::LoadUnitSystem(bool metric)
{
    // Forced: the switch runs in full on every load, also into the system in force (it resets
    // both rezudes and the lists before the project's values come in).
    SwitchUnitSystem(metric ? app::UnitSystem::Metric : app::UnitSystem::Imperial, true);
}

void frmDocument::LoadSlopeEntry(bool degrees)
{
    SetSlopeEntry(degrees);
}

void frmDocument::LoadFasciaCut(FasciaCut cut)
{
    switch (cut) {
    case FasciaCut::Square: mnuSettingsSquareCut_Click(); break;
    case FasciaCut::Level: mnuSettingsLevelCut_Click(); break;
    default: mnuSettingsPlumbCut_Click(); break;
    }
}

void frmDocument::LoadGambrelType(bool regular)
{
    state_.SetChecked(Mark::mnuGambrelRegular, regular);
    ShowMarks();
    if (regular)
        mnuGambrelRegular_Click();
    else
        mnuGambrelCustom_Click();
}

void frmDocument::LoadGambrelSupport(GambrelSupport support)
{
    switch (support) {
    case GambrelSupport::WallSupport: mnuGambrelWallSupport_Click(); break;
    case GambrelSupport::WallSupportRaised: mnuGambrelWallSupportRaised_Click(); break;
    default: mnuGambrelPurlins_Click(); break;
    }
}
