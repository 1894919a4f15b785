// The Options dialog's Apply, OK and Cancel: the settings written back into the main window,
// its input controls recoloured, its view redrawn, the edited lists saved with their backup
// and the window's combos refilled from them.

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QTextEdit>

#include <cmath>
#include <filesystem>
#include <string_view>

#include "common/error.h"
#include "common/numbers.h"
#include "controls/lwcombo.h"
#include "controls/mzr_text.h"
#include "dialogs/attempt.h"
#include "dialogs/flex_grid.h"
#include "dialogs/frm_options.h"
#include "dialogs/widget_colors.h"
#include "platform/step_runner.h"
#include "document/document.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "platform/prompts.h"
#include "platform/step_runner.h"
#include "roof/roof.h"

namespace dialogs {

namespace {

constexpr uint32_t kSysWindow = 0x80000005;
constexpr uint32_t kSysWindowText = 0x80000008;
constexpr uint32_t kRed = 0x000000FF;

// The controls that keep their own colours: the captions and lists of the toolbars.
constexpr std::string_view kKeepColors[] = {"txtSpacing", "cboSpacing", "Text2", "cboLedger", "txtLedger"};

// A control's name: its object name without the index of a control array.
std::string ControlName(const QWidget* widget)
{
    static const QRegularExpression index(QStringLiteral("\\(\\d+\\)$"));
    return widget->objectName().remove(index).toStdString();
}

bool KeepsColors(const QWidget* widget)
{
    const std::string name = ControlName(widget);
    for (std::string_view kept : kKeepColors)
        if (name == kept)
            return true;
    return false;
}

bool IsInputControl(const QWidget* widget)
{
    return qobject_cast<const controls::MzrText*>(widget) || qobject_cast<const controls::LWCombo*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

// Controls whose inner parts are theirs, not the window's: nothing inside them is visited.
bool IsClosedControl(const QWidget* widget)
{
    return IsInputControl(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget);
}

void Recolor(QWidget* parent, uint32_t back, uint32_t fore)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        if (IsInputControl(widget)) {
            if (KeepsColors(widget))
                continue;
            SetWidgetBackColor(widget, back);
            SetWidgetForeColor(widget, fore);
            widget->repaint();
        } else if (!IsClosedControl(widget)) {
            Recolor(widget, back, fore);
        }
    }
}

std::string Join(const std::string& folder, const std::string& name)
{
    return (std::filesystem::path(folder) / name).string();
}

} // namespace

void RecolorControls(QWidget* window, uint32_t backColor, uint32_t foreColor)
{
    if (window)
        Recolor(window, backColor, foreColor);
}

void frmOptions::cmdApply_Click()
{
    Apply();
}

bool frmOptions::Apply()
{
    if (!m_FormLoaded)
        return false;
    // Apply, OK and the Yes of Cancel are one user action each: one message at most.
    const platform::Action action;
    // Text typed into an editor and not yet carried into its grid is an edit like any other.
    FlushEditor(0);
    FlushEditor(1);

    document::DocumentState& s = services_.doc.state;
    const bool applied = Attempt(
        [&] {
            const bool system = chkSystemColors->checkState() != Qt::Unchecked;
            s.m_CtlBackColor = static_cast<int32_t>(system ? kSysWindow : copies_.ctlBackColor);
            s.m_CtlForeColor = static_cast<int32_t>(system ? kSysWindowText : copies_.ctlForeColor);
            s.m_CtlCalcColor = static_cast<int32_t>(system ? kRed : copies_.ctlCalcColor);
            s.m_usesystemcolors = system;
            s.m_BackColor = static_cast<int32_t>(system ? kSysWindow : copies_.backColor);
            s.m_linecolor = static_cast<int32_t>(system ? kSysWindowText : copies_.lineColor);
            s.m_dimcolor = static_cast<int32_t>(system ? kSysWindowText : copies_.dimColor);
            s.m_textcolor = static_cast<int32_t>(system ? kSysWindowText : copies_.textColor);
            s.m_linewidth = static_cast<int16_t>(Slider1->value());
            s.m_printallblack = chkPrintAllBlack->checkState() != Qt::Unchecked;
            s.m_rotatefonts = chkRotateFonts->checkState() != Qt::Unchecked;
            RecolorControls(services_.window, static_cast<uint32_t>(s.m_CtlBackColor),
                            static_cast<uint32_t>(s.m_CtlForeColor));
            if (services_.setDrawingBoxBackColor)
                services_.setDrawingBoxBackColor(s.m_BackColor);
            int16_t index = 0;                                                  // the view drawn again
            int16_t oldTab = 0;
            auto newTab = static_cast<int16_t>(services_.doc.panel.VSTab(0).CurrentTab());
            int16_t cancel = 0;
            roof::SwitchTab(services_.doc, index, oldTab, newTab, cancel);
            const float size = common::ToSingle(ftDXFTextsize->Value());        // DXF text size in this system
            if (!std::isfinite(size))
                throw common::AppError(common::ErrOverflow);
            if (s.SlopeDenominator == 12)
                s.m_DXF_Textsize = size;
            else
                s.m_DXF_MetricTextsize = size;
            s.m_DXF_DimTextsize = copies_.dxfDimTextsize;
            s.m_DXF_backcolor = static_cast<int32_t>(copies_.dxfBackColor);
            s.m_DXF_linecolor = copies_.dxfLineColor;
            s.m_DXF_dimcolor = copies_.dxfDimColor;
            s.m_DXF_textcolor = copies_.dxfTextColor;
        },
        [this](const common::AppError& e) { ShowError(e, "Apply Options"); });
    if (!applied)
        return false;
    // Each list keeps its change flag until it is saved, so a failed save is not forgotten.
    bool saved = true;
    for (int list = 0; list < 2; ++list) {
        if (ListChanged(list)) {
            if (SaveList(list))
                ListChanged(list) = false;
            else
                saved = false;
        }
    }
    return saved;
}

bool frmOptions::SaveList(int index)
{
    const auto i = static_cast<std::size_t>(index);
    FlexGrid& grid = *grdList[i];
    const std::string& file = index == 0 ? m_SlopeFile : m_LumberFile;
    const std::string& backup = index == 0 ? m_SlopeBackup : m_LumberBackup;
    const std::string path = Join(services_.folders.user, file);
    const bool saved = Attempt(
        [&] {
            // Each row read through the current cell, as the editor sees the grid.
            std::vector<std::string> lines;
            for (int r = 1; r < grid.Rows(); ++r) {
                grid.SetRow(r);
                std::string line;
                for (int c = 0; c < 3; ++c) {
                    grid.SetCol(c);
                    line += (c > 0 ? "|" : "") + grid.Text().toStdString();
                }
                lines.push_back(std::move(line));
            }
            if (services_.folders.user.empty())
                throw common::AppError(common::ErrPathNotFound);
            engine::SaveListFile(path, Join(services_.folders.user, backup),
                                 engine::FindListFile(services_.folders, file), lines);
        },
        [&](const common::AppError& e) {
            ShowText(std::to_string(e.number()) + " " + e.description() + "\r\n\r\nThe " +
                         (index == 0 ? "slope" : "lumber") + " list was not saved; " + path + " is unchanged.",
                     "Apply Options");
        });
    if (!saved)
        return false;
    RefillCombos(index, path);
    return true;
}

void frmOptions::RefillCombos(int index, const std::string& path)
{
    auto fill = [&](auto& combos) {
        for (engine::ListTarget* combo : combos) {
            if (combo) {
                combo->Clear();
                combo->RemoveItem(0);
            }
        }
        for (const std::string& field : engine::ReadListFile(path))
            for (engine::ListTarget* combo : combos)
                if (combo)
                    combo->AddItem(field);
    };
    // A list the combos cannot take: the window rebuilds its lists from the files itself and
    // reports its own failures.
    const std::function<void()>& rebuild = index == 0 ? services_.defaultSlopeList : services_.defaultLumberList;
    Attempt(
        [&] {
            if (index == 0)
                fill(services_.slopeCombos);
            else
                fill(services_.lumberCombos);
        },
        [&](const common::AppError&) {
            if (rebuild)
                rebuild();
        });
}

void frmOptions::cmdOK_Click()
{
    if (!m_FormLoaded)
        return;
    // What could not be applied or saved keeps the dialog open, so no edit is lost unseen.
    if (!Apply())
        return;
    closing_ = true;
    accept();
}

void frmOptions::cmdCancel_Click()
{
    if (m_FormLoaded) {
        FlushEditor(0);
        FlushEditor(1);
    }
    if (m_SlopeListChanged || m_LumberListChanged) {
        const platform::MsgResult answer =
            services_.doc.prompts.MessageBox("Save the changes?", platform::MsgButtons::YesNoCancel,
                                             platform::MsgIcon::None, "Slope List", platform::MsgDefault::First);
        if (answer == platform::MsgResult::Cancel)
            return;
        if (answer == platform::MsgResult::Yes && !Apply())
            return;
    }
    closing_ = true;
    QDialog::reject();
}

} // namespace dialogs
