// The window's project files: the File menu's New, Open, Save, Save As, Project Name and
// recent-file items, loading and saving a project (document/project_file.h has the file's
// keys), and the question before unsaved work is discarded. The toolbar's New, Open and Save
// buttons run the same commands.

#include "app/frm_document.h"

#include <QApplication>
#include <QScopeGuard>

#include <cmath>
#include <variant>

#include "app/recent_files.h"
#include "app/settings_keys.h"
#include "app/unit_system.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "document/panel_fields.h"
#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/prompts.h"
#include "platform/step_runner.h"
#include "roof/roof.h"
#include "views/dispatch.h"
#include "views/draw_hip_plan.h"

namespace {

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

CRezude& Need(const std::unique_ptr<CRezude>& rezude)
{
    if (!rezude)
        throw common::AppError(91, "", "Object variable or With block variable not set");
    return *rezude;
}

// The angle a project gives with a slope: the degree list's as saved where it is that
// slope's angle (as typed, or to the two decimals a list row keeps), else the slope's own. A
// project saved while the list still showed the angle of an earlier roof type's slope (the
// gambrel's 67.5 beside a hip's 5/12) is read right.
float AngleWithSlope(const CRezude& r, float slope, float saved)
{
    const float own = r.AngleOfSlope(slope);
    return std::fabs(static_cast<double>(saved) - own) <= 0.005 ? saved : own;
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
    run([this] { panelParts_->SelectRoofType(0); });
    // The new project has no file yet: a Save asks for one instead of overwriting the file
    // of the project that was open before.
    s.m_FilePath.clear();
    std::optional<std::string> answer;
    run([&] {
        answer = prompts_->InputBox(std::string("Enter a name for the new project:\r\n\r\n") + kNameExplanation,
                                    "New Project", s.m_ProjectName);
    });
    if (answer && !answer->empty())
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

// ---- unsaved work --------------------------------------------------------------------------------

void frmDocument::MarkProjectSaved()
{
    platform::StepRunner::Silent()([this] {
        document::Document doc = Doc();
        savedProject_ = document::CaptureProject(doc);
    });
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
    // all of them are there, so a failure leaves the old file whole.
    std::optional<std::string> bytes;
    std::string old;
    if (wholeFile || platform::ReadWholeFile(path, old) != platform::ReadResult::Unreadable)
        bytes = document::ProjectFileBytes(old, entries);
    if (!bytes || !platform::ReplaceFile(path, *bytes)) {
        prompts_->MessageBox(document::kErrorWritingFile, platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                             document::kSaveTitle);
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
    s.flgLoadingRezude = 1;                                                   // 1
    platform::BusyCursor busy;
    const auto clear = qScopeGuard([&s] { s.flgLoadingRezude = 0; });
    const auto refuse = [this](const std::string& text, const std::string& title) {
        prompts_->MessageBox(text, platform::MsgButtons::OkOnly, platform::MsgIcon::None, title);
        return false;
    };

    // The whole file is read and checked before anything is applied.
    std::string bytes;
    switch (platform::ReadWholeFile(path, bytes, document::kProjectFileMaxBytes)) { // 2
    case platform::ReadResult::Ok: break;
    case platform::ReadResult::Missing: return refuse(document::kInvalidFileName, document::kLoadTitle);
    case platform::ReadResult::Unreadable: return refuse(document::kErrorReadingFile, document::kLoadTitle);
    case platform::ReadResult::TooLarge: return refuse(document::kFileTooLarge, document::kLoadTitle);
    }
    const std::variant<document::ProjectFile, document::ProjectRefusal> read = document::ReadProject(bytes);
    if (const auto* refusal = std::get_if<document::ProjectRefusal>(&read))
        return refuse(refusal->text, refusal->title);

    // The project as it stands, put back should applying the file fail part-way, with the
    // view tab shown.
    std::optional<std::string> before;
    int viewTab = 0;
    platform::StepRunner::Silent()([&] {
        document::Document doc = Doc();
        before = document::ProjectFileBytes("", document::CaptureProject(doc));
    });
    platform::StepRunner::Silent()([&] { viewTab = panel_->VSTab(0).CurrentTab(); });
    if (!platform::Guard(prompts_, document::kLoadErrorTitle,
                         [&] { ApplyProject(std::get<document::ProjectFile>(read)); })) {
        if (before) {
            const auto again = document::ReadProject(*before);
            if (const auto* previous = std::get_if<document::ProjectFile>(&again))
                platform::StepRunner::Silent()([&] { ApplyProject(*previous); });
            platform::StepRunner::Silent()([&] { panel_->VSTab(0).SetCurrentTab(viewTab); });
        }
        return false;
    }

    platform::StepRunner run = platform::StepRunner::Silent();                // 21
    run([&] { SetProjectCaption(app::LongDirFix(path, kCaptionPathLength)); });
    run([&] {
        if (app::MRU* mru = RecentFiles())
            mru->AddNewFile(path);
    });
    // Events queued while loading still see the loading flag set.
    QApplication::processEvents();
    return true;
}

void frmDocument::ApplyProject(const document::ProjectFile& f)
{
    document::DocumentState& s = state_;
    document::PanelFields& p = *panel_;
    document::Document doc = Doc();
    CRezude& r1 = Need(s.Rezude1);
    CRezude& r2 = Need(s.Rezude2);
    const auto number = [](const std::string& text) { return common::ToSingle(common::LeadingNumber(text)); };
    const auto focusFirstRun = [&] { platform::StepRunner::Silent()([&] { p.FtSpan(0).SetFocus(); }); };

    // 3. The unit system, switched into on every load: it also resets both rezudes.
    LoadUnitSystem(common::LeadingNumber(f.Text("Units")) != 0);

    // 4. The slope entry.
    if (common::LeadingNumber(f.Text("Degrees")) == 1) {
        LoadSlopeEntry(true);
        panelParts_->cboDegrees_Click(0);
    } else {
        LoadSlopeEntry(false);
    }

    // 5, 6. The angles as the degree lists show them.
    p.cboDegrees(0).SetText(TrimBlanks(f.Text("Degrees0")));
    r1.degrees(f.Number("Degrees0"));
    p.cboDegrees(1).SetText(TrimBlanks(f.Text("Degrees1")));
    p.cboDegrees(2).SetText(TrimBlanks(f.Text("Degrees2")));

    // 7. The roof type, whose selection rebuilds the panel.
    if (f.roofType != 12)
        s.RoofType = f.roofType;
    panelParts_->SelectRoofType(f.listIndex);
    if (f.roofType == 12)
        s.RoofType = 12;
    if (f.roofType == 1)
        focusFirstRun();

    // 8. The bay's dimensions.
    if (s.RoofType == 5) {
        const auto bay = [&](document::LengthField& field, const char* key, float CRezude::* member) {
            field.SetText(f.Text(key));
            r1.*member = f.Number(key);
        };
        bay(p.FtProjection(), "Projection", &CRezude::m_Projection);
        bay(p.FtFace(), "Face", &CRezude::m_Face);
        bay(p.FtBack(), "Back", &CRezude::m_Back);
        bay(p.FtBayAngle(), "BayAngle", &CRezude::m_BayAngle);
        roof::CalculateBayDimensions(doc);
    }

    // 9. The first rezude.
    r1.SetSlope(f.Number("Slope"), AngleWithSlope(r1, f.Number("Slope"), number(p.cboDegrees(0).Text())));
    r1.Span(f.Number("Span"));
    r1.Overhang(f.Number("Overhang"));
    r1.Heel(f.Number("Heel"));
    r1.Seat(f.Number("Seat"));
    r1.FasciaThickness(f.Number("FasciaThickness"));
    r1.FasciaHeight(f.Number("FasciaHeight"));
    r1.RidgeThickness(f.Number("RidgeThickness"));
    r1.RidgeDepth(f.Number("RidgeDepth"));
    r1.Thickness(f.Number("Thickness"));
    r1.Depth(f.Number("Depth"));
    r1.HipValThickness(f.Number("HipValThickness"));
    r1.HipValDepth(f.Number("HipValDepth"));

    // 10. The locks; a box whose value changes runs its handler.
    p.chkHeel(0).SetValue(f.Rounded("HeelLocked"));
    p.chkSeat(0).SetValue(f.Rounded("SeatLocked"));

    // 11. The fascia cut.
    const std::string& square = f.Text("SquareCutFascia");
    if (Contains(square, "True"))
        LoadFasciaCut(FasciaCut::Square);
    if (Contains(square, "False"))
        LoadFasciaCut(FasciaCut::Plumb);
    if (Contains(f.Text("PlumbCutFascia"), "True"))
        LoadFasciaCut(FasciaCut::Plumb);
    if (Contains(f.Text("LevelCutFascia"), "True"))
        LoadFasciaCut(FasciaCut::Level);

    // 12. The hip layout, marked in the Hip Layout menu and its popup twins.
    if (s.RoofType == 1 || s.RoofType == 12) {
        const std::string& layout = f.Text("HipLayout");
        s.SetChecked(layout == "Corner"         ? Mark::mnuHipLayoutCorners
                     : layout == "Corner Flush" ? Mark::mnuHipLayoutCornersFlush
                                                : Mark::mnuHipLayoutCenter,
                     true);
        const bool equal = f.Text("OverhangsEqual") == "True";
        s.SetChecked(Mark::mnuHipLayoutOverhangsEqual, equal);
        r1.OverhangsEqual(equal);
        s.SetChecked(Mark::mnuHipLayoutJackMeasurement, f.Text("JackMeasurement") == "True");
        ShowMarks();
    }

    // 13. The hip end and the spacing, which is committed as a choice in its list would be.
    if (s.RoofType == 1 || s.RoofType == 2 || s.RoofType == 5 || s.RoofType == 9 || s.RoofType == 12) {
        r1.SetHipEndSlope(f.Number("HipEndSlope"),
                          AngleWithSlope(r1, f.Number("HipEndSlope"), number(p.cboDegrees(2).Text())));
        p.cboSpacing().SetText(f.Text("Spacing"));
        panelParts_->cboSpacing_Click();
    }

    // 14. The second rezude of the dual slope and the unequal span valley.
    if (s.RoofType == 4 || s.RoofType == 10) {
        p.cboDegrees(1).SetText(TrimBlanks(f.Text("Degrees1")));
        r2.SetSlope(f.Number("Slope2"), AngleWithSlope(r2, f.Number("Slope2"), number(p.cboDegrees(1).Text())));
        r2.Span(f.Number("Span2"));
        p.FtSpan(2).SetValue(f.Number("Span2"));
        r2.Overhang(f.Number("Overhang2"));
        r2.Heel(f.Number("Heel2"));
        r2.Seat(f.Number("Seat2"));
        r2.FasciaThickness(f.Number("FasciaThickness2"));
        r2.FasciaHeight(f.Number("FasciaHeight2"));
        r2.Thickness(f.Number("Thickness2"));
        r2.Depth(f.Number("Depth2"));
        p.chkHeel(1).SetValue(f.Rounded("HeelLocked2"));
        p.chkSeat(1).SetValue(f.Rounded("SeatLocked2"));
        // Its own ridge and hip or valley lumber, where the file has them.
        if (f.Has("RidgeThickness2"))
            r2.RidgeThickness(f.Number("RidgeThickness2"));
        if (f.Has("RidgeDepth2"))
            r2.RidgeDepth(f.Number("RidgeDepth2"));
        if (f.Has("HipValThickness2"))
            r2.HipValThickness(f.Number("HipValThickness2"));
        if (f.Has("HipValDepth2"))
            r2.HipValDepth(f.Number("HipValDepth2"));
    }

    // 15. The dutch end: its run is the projection.
    if (s.RoofType == 8) {
        const float projection = f.Number("Projection");
        p.FtProjection().SetText(f.Text("Projection"));
        r2.m_Projection = projection;
        r2.Span(projection);
        p.FtSpan(2).SetValue(projection);
        p.FtFace().SetText(f.Text("Face"));
        r2.m_Face = f.Number("Face");
        p.FtBack().SetText(f.Text("Back"));
        r2.m_Back = f.Number("Back");
        p.FtBayAngle().SetText(f.Text("BayAngle"));
        r2.m_BayAngle = f.Number("BayAngle");
    }

    // 16. The blind valley's main roof and addition run as their controls showed them.
    if (s.RoofType == 11) {
        p.LWSlope(2).SetLeftText(f.Text("Slope2"));
        p.FtSpan(2).SetText(f.Text("Span2"));
    }

    // 17. The kneewalls. The field gets the height before its box is set, since the box's
    // handler takes the field's value; the rezude keeps the height read exactly.
    if (s.RoofType == 0 || s.RoofType == 3 || s.RoofType == 4) {
        for (int i = 0; i < 2; ++i) {
            const float height = f.Number(i == 0 ? "Kneewall1" : "Kneewall2");
            CRezude& r = i == 0 ? r1 : r2;
            r.Kneewall(height);
            p.FtKneewall(i).SetValue(height);
            p.chkKneewall(i).SetValue(height > 0 ? 1 : 0);
            r.Kneewall(height);
        }
    }

    // 18. The gambrel: its fascia, geometry and support, then the texts of its fields.
    if (s.RoofType == 13) {
        // FasciaHeight is the top rezude's; the bottom one keeps it too unless the file holds
        // its own (older files do not).
        r2.FasciaHeight(f.Number("FasciaHeight"));
        if (f.Has("FasciaHeight1"))
            r1.FasciaHeight(f.Number("FasciaHeight1"));
        p.LWFascia(0).SetLeftValue(r1.FasciaThickness());
        p.LWFascia(0).SetRightValue(r1.FasciaHeight());
        LoadGambrelType(Contains(f.Text("GambrelType"), "Regular"));
        const std::string& purlins = f.Text("Purlins");
        if (Contains(purlins, "Purlins"))
            LoadGambrelSupport(GambrelSupport::Purlins);
        else if (Contains(purlins, "Wall Supported Raised"))
            LoadGambrelSupport(GambrelSupport::WallSupportRaised);
        else if (Contains(purlins, "Wall Supported"))
            LoadGambrelSupport(GambrelSupport::WallSupport);
        p.LWSlope(0).SetLeftText(f.Text("UpperSlope"));
        p.LWSlope(2).SetLeftText(f.Text("LowerSlope"));
        p.FtSpan(2).SetText(f.Text("UpperSpan"));
        p.FtSpan(0).SetText(f.Text("LowerSpan"));
        p.FtRidge(0).SetText(f.Text("UpperHeight"));
        p.FtRidge(1).SetText(f.Text("LowerHeight"));
        p.FTUpperFascia().SetText(f.Text("UpperFascia"));
    }

    // The locks as the file has them, whatever was open before: a box's handler runs only
    // when its value changes, and it calculates (replacing the heel or seat read above) when
    // a lock goes off, while the unit switch left the rezudes unlocked. So each rezude takes
    // the locks its boxes now show and the locked value the file gives, and the Settings
    // menu shows the locks of the input set shown.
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
    applyLocks(0, r1, "Heel", "Seat");
    if (s.RoofType == 4 || s.RoofType == 10)
        applyLocks(1, r2, "Heel2", "Seat2");
    const int shownSet = p.VSTab(1).CurrentTab() == 1 ? 1 : 0;
    s.SetChecked(Mark::mnuSettingsHeelLocked, p.chkHeel(shownSet).Value() != 0);
    s.SetChecked(Mark::mnuSettingsSeatLocked, p.chkSeat(shownSet).Value() != 0);

    // 19. The final calculation keeps the second rezude as loaded; a stored 12 becomes a hip.
    roof::CalculateRoof(doc, true);

    // 20.
    if (s.RoofType == 1) {
        if (r1.RezudeType() == 16) {
            for (const char* item : {"mnuHipLayoutOverhangsEqual", "mnuSeparator17", "mnuPopUp1OverhangsEqual",
                                     "mnuSeparator19"})
                SetMenuVisible(item, -1, true);
            if (r1.HipEndSlope() == 0)
                throw common::AppError(common::ErrDivByZero);
            p.FtLastCommon().SetValue(r1.Slope() / r1.HipEndSlope() * r1.Span() - r1.m_OverhangDifference);
            views::DrawHipPlan(doc, r1);
        }
        focusFirstRun();
    } else if (s.RoofType == 5) {
        r1.CalculateBay();
        s.m_BayDerivedField = 1;
    } else if (s.RoofType == 8 && f.Has("DutchLedger")) {
        // The ledger choice, after the calculation that gives the dutch rezude the main one's
        // ridge board.
        roof::mnuDutchLedger_Click(doc, f.Text("DutchLedger") == "No Ledger" ? 1 : 0);
    }

    // The view shown drawn again from the roof as loaded: the calculations above drew it
    // while fields it labels (the hip end's slope) still held the project before. Its focus
    // rule is not run, a view that fails does not undo the load, and a view drawn by a
    // calculation of its own (the gambrel's, the last step above) is not worked out again.
    platform::StepRunner::Silent()([&] {
        const int tab = p.VSTab(0).CurrentTab();
        const views::TabRow* row = views::FindTabRow(s.RoofType, r1.RezudeType(), tab, s.m_BayDerivedField);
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
    if (degrees)
        mnuSettingsDegrees_Click();
    else
        mnuSettingsRiseOverRun_Click();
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
