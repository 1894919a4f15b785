#pragma once
// The main window as a carpenter uses it, for the end-to-end runs: the real window with its own
// input panel, roof calculation, drawing boxes and toolbar over scratch settings and data
// folders, shown on the offscreen screen and made active so the focus moves as it does for a
// person. The driver types into the real line edits with QTest and leaves each field with Tab
// or Enter, clicks the real tab bars, and runs the File menu's print and export commands with
// the prompts recorder answering the file dialogs.
//
// An error message is any message box with only an OK button; a question (Yes/No, Yes/No/
// Cancel) is part of a command's normal run.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "controls/lwcombo.h"
#include "controls/mzr_text.h"
#include "document/document_state.h"
#include "drawing/cmetafile.h"
#include "engine/rezude.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "input/tab_strip.h"
#include "tests/app/app_fixture.h"

namespace e2e_test {

using Load = frmDocument::LoadResult;

// Menu items the runs choose.
inline constexpr int kFileNew = 2;
inline constexpr int kFileOpen = 3;
inline constexpr int kFileSaveAs = 6;
inline constexpr int kFileExportDxf = 10;
inline constexpr int kFileExportMetafile = 9;
inline constexpr int kFilePrint = 14;
inline constexpr int kSettingsSquareCut = 27;
inline constexpr int kSettingsRiseOverRun = 30;
inline constexpr int kSettingsDegrees = 31;
inline constexpr int kSettingsImperial = 33;
inline constexpr int kSettingsMetric = 34;

// What the view left for the sheet and the export: the point table and colDimPoints.
struct ViewLeft {
    std::vector<float> points;
    std::vector<std::string> dimPoints;
    std::vector<float> bounds; // the recording's MinX, MinY, MaxX, MaxY
    // What the sheet and the export read of it: the point table and the dimension points
    // (a print records its own page, so the bounds are not among them).
    bool operator==(const ViewLeft& o) const { return points == o.points && dimPoints == o.dimPoints; }
    // The drawing as it shows: its bounds and its dimension points (the point table may
    // hold points an earlier view left in rows this one does not use).
    bool SameDrawing(const ViewLeft& o) const { return bounds == o.bounds && dimPoints == o.dimPoints; }
};

inline std::ostream& operator<<(std::ostream& os, const ViewLeft& v)
{
    os << "bounds";
    for (const float b : v.bounds)
        os << ' ' << b;
    os << ", " << v.dimPoints.size() << " dimension points:";
    for (const std::string& p : v.dimPoints)
        os << ' ' << p;
    return os;
}

inline ViewLeft Snapshot(const document::DocumentState& s)
{
    ViewLeft v;
    for (const document::PointXY& p : s.m_Points) {
        v.points.push_back(p.X);
        v.points.push_back(p.Y);
    }
    if (s.m_MetaFile)
        v.bounds = {s.m_MetaFile->MinX(), s.m_MetaFile->MinY(), s.m_MetaFile->MaxX(), s.m_MetaFile->MaxY()};
    if (s.colDimPoints)
        for (const dxfwriter::DimPointItem& item : *s.colDimPoints)
            v.dimPoints.push_back(item.IsText() ? item.Text() : std::to_string(item.Number()));
    return v;
}

// Where two texts first differ, with a few lines of each around it ("" when equal).
inline std::string FirstDifference(const std::string& a, const std::string& b)
{
    if (a == b)
        return {};
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const std::size_t from = at > 120 ? at - 120 : 0;
    return "at byte " + std::to_string(at) + "\n--- was:\n" + a.substr(from, 240) + "\n--- now:\n" + b.substr(from, 240);
}

class WindowDriver : public app_test::AppFixture {
protected:
    WindowDriver()
    {
        realPanel = true;
        roofCalculation = true;
        windowParts = true;
        printerInstalled = [] { return false; };
    }
    // Whether the window paints its pixels (the runs that compare recordings and texts only
    // need not).
    bool painted = true;

    // An answer still queued means a prompt the test did not expect came in its place (or the
    // one it queued for never came): that is this test's failure. The answers are dropped so
    // that closing the window cannot meet them and throw from the destructor, which would end
    // the whole program and every test after this one.
    void TearDown() override
    {
        if (prompts.Pending() != 0) {
            ADD_FAILURE() << prompts.Pending() << " queued prompt answer(s) left unused; the prompts shown:"
                          << PromptsShown();
            prompts.Clear();
        }
        AppFixture::TearDown();
    }

    ~WindowDriver() override
    {
        if (window)
            window->close();
    }

    // Every prompt shown so far, one a line, for a failure's message.
    std::string PromptsShown() const
    {
        std::string out;
        for (const platform::PromptCall& call : prompts.calls())
            out += "\n  " + call.title + ": " + call.text;
        return out;
    }

    // A new window, started, shown and active.
    frmDocument& Start()
    {
        if (window)
            window->close();
        window.reset();
        frmDocument& w = MakeWindow();
        EXPECT_EQ(w.Form_Load(), Load::Completed);
        w.resize(1100, 800);
        // A window that is never painted still lays out, takes the focus and records each
        // view (what the runs compare); painting its pixels is most of a long run's time.
        if (!painted)
            w.setUpdatesEnabled(false);
        w.show();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
        return w;
    }

    // A new window in the unit system asked for (a window starts in the one the last one used).
    void StartIn(bool metric)
    {
        Start();
        if (metric != (State().SlopeDenominator == 1000))
            window->RunCommand(metric ? kSettingsMetric : kSettingsImperial);
        ASSERT_EQ(State().SlopeDenominator, metric ? 1000 : 12);
    }

    // Settings > Metric or Imperial, "Don't Save" to the question about unsaved changes.
    void SwitchUnits(bool metric)
    {
        if (window->ProjectModified())
            prompts.QueueMessage(platform::MsgResult::No);
        window->RunCommand(metric ? kSettingsMetric : kSettingsImperial);
        QApplication::processEvents();
        ASSERT_EQ(State().SlopeDenominator, metric ? 1000 : 12);
    }

    input::InputPanel& Panel() { return *window->inputPanel(); }
    document::DocumentState& State() { return window->state(); }
    CRezude& R1() { return *State().Rezude1; }

    // The messages shown that are not questions.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> out;
        for (const platform::PromptCall& call : prompts.Messages())
            if (call.buttons == platform::MsgButtons::OkOnly)
                out.push_back(call.title + ": " + call.text);
        return out;
    }

    // The roof type chosen in the list as a person does: the list opened by key, moved to
    // the entry and taken with Enter.
    void ChooseRoof(const std::string& text)
    {
        input::ComboBox& list = Panel().cboType();
        const int position = list.findText(QString::fromStdString(text));
        ASSERT_GE(position, 0) << text;
        list.setFocus();
        list.setCurrentIndex(position);
        emit list.activated(position);
        QApplication::processEvents();
    }

    // Types into a line edit that has the focus, the old text replaced, and leaves with `key`.
    static void TypeInto(QLineEdit* box, const std::string& text, Qt::Key key)
    {
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, QString::fromStdString(text));
        QTest::keyClick(box, key);
        QApplication::processEvents();
    }
    static QLineEdit* BoxOf(controls::MzrText& field) { return field.findChild<QLineEdit*>(); }
    // The two boxes of a pair combo, left then right.
    static std::vector<QLineEdit*> BoxesOf(QWidget& combo)
    {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* box : combo.findChildren<QLineEdit*>())
            if (box->isVisibleTo(&combo))
                boxes.push_back(box);
        std::sort(boxes.begin(), boxes.end(),
                  [](const QLineEdit* a, const QLineEdit* b) { return a->geometry().x() < b->geometry().x(); });
        return boxes;
    }

    // A length typed and the field left with Tab.
    void TypeLength(controls::MzrText& field, const std::string& text) { TypeInto(BoxOf(field), text, Qt::Key_Tab); }
    // A slope typed as rise and run, the rise left with Tab into the run, the run with Enter.
    void TypeSlope(controls::LWCombo& combo, const std::string& rise, const std::string& run)
    {
        const std::vector<QLineEdit*> boxes = BoxesOf(combo);
        ASSERT_GE(boxes.size(), 2u);
        TypeInto(boxes[0], rise, Qt::Key_Tab);
        TypeInto(boxes[1], run, Qt::Key_Return);
    }
    // Degrees typed into the degree list's box, left with Enter.
    void TypeDegrees(int index, const std::string& text)
    {
        TypeInto(Panel().cboDegrees(index).lineEdit(), text, Qt::Key_Return);
    }

    // A tab of a strip clicked with the mouse.
    static void ClickTab(input::TabStrip& strip, int tab)
    {
        QTabBar* bar = strip.Bar();
        ASSERT_NE(bar, nullptr);
        ASSERT_LT(tab, bar->count());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QApplication::processEvents();
    }

    // File > Print on a machine without a printer: Yes to the PDF question, then the file.
    void PrintTo(const std::string& pdf)
    {
        prompts.QueueMessage(platform::MsgResult::Yes);
        prompts.QueueFile(pdf);
        window->RunCommand(kFilePrint);
        QApplication::processEvents();
    }
    // File > Export DXF into the file.
    void ExportTo(const std::string& dxf)
    {
        prompts.QueueFile(dxf);
        window->RunCommand(kFileExportDxf);
        QApplication::processEvents();
    }

    // Every tab clicked and exported, in order: each DXF file's bytes (the Design tab shown
    // again after).
    std::vector<std::string> EveryTabsDxf(const std::string& name)
    {
        std::vector<std::string> out;
        input::TabStrip& tabs = *window->viewTabs();
        for (int tab = 0; tab < tabs.TabCount(); ++tab) {
            ClickTab(tabs, tab);
            const std::string dxf = Scratch(name + std::to_string(tab) + ".dxf");
            QFile::remove(QString::fromStdString(dxf)); // an export refused leaves no file of before
            ExportTo(dxf);
            out.push_back(sparvik_test::ReadBytes(dxf));
        }
        ClickTab(tabs, 0);
        return out;
    }

    // File > Open, "Don't Save" to the question about unsaved changes where it comes.
    void OpenProject(const std::string& path)
    {
        if (window->ProjectModified())
            prompts.QueueMessage(platform::MsgResult::No);
        prompts.QueueFile(path);
        window->RunCommand(kFileOpen);
        QApplication::processEvents();
    }
    // File > Save As into the file.
    void SaveProjectAs(const std::string& path)
    {
        prompts.QueueFile(path);
        window->RunCommand(kFileSaveAs);
        QApplication::processEvents();
    }

    // A slope as the screen shows it: a pair's rise and run as their boxes show them, and its
    // angle as the degree list shows it (where the list is shown), else worked out from them.
    // Where degrees are the entry the pair is hidden: only the angle shows.
    struct ShownSlope {
        double rise, run, angle;
        double riseHalfStep; // half the last place the rise box shows
        bool angleShown, riseShown;
    };
    static int PlacesOf(const std::string& number)
    {
        const std::size_t point = number.find('.');
        return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
    }
    std::vector<ShownSlope> ShownSlopes()
    {
        std::vector<ShownSlope> out;
        for (int i = 0; i < 3; ++i) {
            controls::LWCombo& pair = Panel().LWSlope(i);
            input::ComboBox& degrees = Panel().cboDegrees(i);
            bool riseOk = false, runOk = false, angleOk = false;
            const double rise = pair.LeftText().toDouble(&riseOk), run = pair.RightText().toDouble(&runOk);
            const double angle = degrees.currentText().toDouble(&angleOk);
            const bool riseShown = !pair.isHidden() && riseOk, angleShown = !degrees.isHidden() && angleOk;
            if (!runOk || run == 0 || !(riseShown || angleShown))
                continue;
            ShownSlope shown{rise, run, angle, 0.5 * std::pow(10.0, -PlacesOf(pair.LeftText().toStdString())),
                             angleShown, riseShown};
            if (!angleShown)
                shown.angle = std::atan(rise / run) * 180 / M_PI;
            out.push_back(shown);
        }
        return out;
    }

    // Every slope a page or a file gives with its angle under the name of a slope the user
    // enters ("Slope", "Main Slope", "Hip End Slope", "Rear Slope", ...: every name but those
    // of the slopes worked out from them, the hip's, the valley's and the ledger's) is one the
    // screen shows: the rise as its box shows it, to the box's places (a metric box shows
    // whole thousandths of a rise kept in full), the same run, and the angle the degree list
    // shows, or the one the pair gives, to the four places printed. Returns how many there
    // were.
    int ExpectSlopesAsOnScreen(const std::string& text, const std::string& where)
    {
        static const std::regex slope(
            R"(((?:[A-Z][a-z]+ )*)Slope = (-?\d+(?:\.\d+)?)/(\d+)(?: \((\d+)/\d+\))? ?\((-?\d+(?:\.\d+)?)º\))");
        static const std::vector<std::string> workedOut{"Hip ", "Valley ", "Hip Rezude ", "Ledger "};
        const std::vector<ShownSlope> screen = ShownSlopes();
        int count = 0;
        for (auto m = std::sregex_iterator(text.begin(), text.end(), slope); m != std::sregex_iterator(); ++m) {
            const std::string name = (*m)[1];
            if (std::any_of(workedOut.begin(), workedOut.end(), [&name](const std::string& w) {
                    return name.size() >= w.size() && name.compare(name.size() - w.size(), w.size(), w) == 0;
                }))
                continue;
            ++count;
            // The regular gambrel gives its rise in full and as the box shows it,
            // "4.970563/12 (5/12)(22.5º)": the one shown is compared.
            const bool rounded = (*m)[4].matched;
            const double rise = std::stod((*m)[rounded ? 4 : 2]), run = std::stod((*m)[3]),
                         angle = std::stod((*m)[5]);
            const bool onScreen = std::any_of(screen.begin(), screen.end(), [&](const ShownSlope& s) {
                // The angle printed to four places; one worked out from a rounded rise may be
                // off by what half the rise's last place turns it.
                const double turn = s.angleShown ? 0 : (std::atan((s.rise + s.riseHalfStep) / s.run) -
                                                        std::atan(s.rise / s.run)) * 180 / M_PI;
                // Only an angle shown: the rise printed is its rise, to the places printed.
                const bool riseAgrees =
                    s.riseShown ? std::fabs(rise - s.rise) <= s.riseHalfStep + 1e-9
                                : std::fabs(rise - s.run * std::tan(s.angle * M_PI / 180)) <=
                                      0.5 * std::pow(10.0, -PlacesOf((*m)[rounded ? 4 : 2])) + s.run * 1e-6;
                return run == s.run && riseAgrees && std::fabs(angle - s.angle) <= 5.1e-5 + turn;
            });
            std::string shown;
            for (const ShownSlope& s : screen)
                shown += " " + std::to_string(s.rise) + "/" + std::to_string(s.run) + " (" + std::to_string(s.angle) + ")";
            EXPECT_TRUE(onScreen) << where << ": " << m->str() << " is not on the screen, which shows" << shown;
        }
        return count;
    }

    std::string Scratch(const std::string& name) const { return (root_.path() + "/" + QString::fromStdString(name)).toStdString(); }
};

} // namespace e2e_test
