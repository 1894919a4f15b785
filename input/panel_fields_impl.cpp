/*
 * Lets code that knows only the document's field interfaces read and write the panel's widgets.
 * Each small adapter refers to one widget and forwards to it, keeping no value of its own, so a
 * read gives what the widget holds at that moment. Bind builds the whole set at once and the field
 * accessors hand out references into it, so it must run before the first of them is called. Those
 * references last until Bind runs again or this object goes. The tab strips, the button command
 * and the help topic bypass the adapters and go to the panel or to the view tabs it was given.
 */
#include "input/panel_fields_impl.h"

#include <QLabel>
#include <QPushButton>

#include "common/error.h"
#include "controls/lwcombo.h"
#include "controls/mzr_text.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "input/set_and_run.h"
#include "input/tab_strip.h"

namespace input {

namespace {

// The interfaces carry text as std::string, taken here as UTF-8; toStdString in the adapters is
// the way back, so inch marks and accented letters survive both directions.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A control that is hidden or disabled cannot take the focus.
void CheckFocusable(const QWidget& control)
{
    // isHidden looks at the control's own hidden state, so one that is merely on a page not in
    // front passes. isEnabled is also false when a parent is disabled.
    if (control.isHidden() || !control.isEnabled())
        throw common::AppError(5, "", "Invalid procedure call or argument");
}

// A length box as a LengthField. Values and texts are set directly on the box, without SetAndRun.
class Length final : public document::LengthField {
public:
    explicit Length(controls::MzrText& field) : f_(field) {}
    double Value() const override { return f_.Value(); }
    void SetValue(double value) override { f_.SetValue(value); }
    double ShownValue(double value) const override
    {
        // Converts the value to the box's notation and back without setting the box, so the result
        // carries whatever rounding that notation makes. A caller can compare it with a value read
        // from the box, where the unrounded figure might differ.
        return f_.Converter().Mezur2Inch(f_.Converter().Inch2Mezur(value));
    }
    std::string Text() const override { return f_.Text().toStdString(); }
    void SetText(const std::string& text) override { f_.SetText(Q(text)); }
    int32_t ForeColor() const override { return static_cast<int32_t>(f_.ForeColor()); }
    void SetForeColor(int32_t color) override { f_.SetForeColor(static_cast<controls::OleColor>(color)); }
    bool FontItalic() const override { return f_.FontItalic(); }
    void SetFontItalic(bool on) override { f_.SetFontItalic(on); }
    bool Locked() const override { return f_.Locked(); }
    void SetLocked(bool on) override { f_.SetLocked(on); }
    void SetFocus() override
    {
        CheckFocusable(f_);
        f_.SetFocus();
    }

private:
    // Not owned: the widget must outlive the adapter, and a copy of the adapter refers to the same
    // widget.
    controls::MzrText& f_;
};

// A two-part combo as a PairField. Only the list position goes through SetAndRun; the left and
// right values and texts are set on the combo directly.
class Pair final : public document::PairField {
public:
    explicit Pair(controls::LWCombo& combo) : c_(combo) {}
    double LeftValue() const override { return c_.LeftValue(); }
    void SetLeftValue(double value) override { c_.SetLeftValue(value); }
    double LeftShownValue(double value) const override { return c_.LeftShownValue(value); }
    std::string LeftTextOf(double value) const override { return c_.LeftTextOf(value).toStdString(); }
    double RightValue() const override { return c_.RightValue(); }
    void SetRightValue(double value) override { c_.SetRightValue(value); }
    std::string LeftText() const override { return c_.LeftText().toStdString(); }
    void SetLeftText(const std::string& text) override { c_.SetLeftText(Q(text)); }
    std::string RightText() const override { return c_.RightText().toStdString(); }
    void SetRightText(const std::string& text) override { c_.SetRightText(Q(text)); }
    int ListIndex() const override { return c_.ListIndex(); }
    void SetListIndex(int index) override { SetAndRun(c_, index); }
    bool HasRowOfLeftValue(double value) const override { return c_.HasRowOfLeftValue(value); }
    bool Locked() const override { return c_.Locked(); }
    void SetLocked(bool on) override { c_.SetLocked(on); }
    bool Enabled() const override { return c_.Enabled(); }
    void SetEnabled(bool on) override { c_.SetEnabled(on); }
    void SetFocus() override
    {
        CheckFocusable(c_);
        c_.SetFocus();
    }

private:
    controls::LWCombo& c_;
};

class List final : public document::ListField {
public:
    explicit List(ComboBox& list) : l_(list) {}
    std::string Text() const override { return l_.Text().toStdString(); }
    // In a list that takes no typed text, a text matching none of its entries leaves the choice as
    // it was, with no error. An editable list shows any text given.
    void SetText(const std::string& text) override { l_.SetText(Q(text)); }
    int ListIndex() const override { return l_.ListIndex(); }
    void SetListIndex(int index) override { SetAndRun(l_, index); }
    bool Locked() const override { return l_.Locked(); }
    void SetLocked(bool on) override { l_.SetLocked(on); }
    void SetFocus() override
    {
        // Qt's setFocus does nothing on a disabled widget and reports nothing; checking first
        // turns that into an error the caller sees.
        CheckFocusable(l_);
        l_.setFocus(Qt::OtherFocusReason);
    }

private:
    ComboBox& l_;
};

class Check final : public document::CheckField {
public:
    explicit Check(CheckBox& box) : b_(box) {}
    int Value() const override { return b_.Value(); }
    // Takes the check box's own numbers, 0 clear, 1 checked and 2 grey, not a bool.
    void SetValue(int value) override { SetAndRun(b_, value); }

private:
    CheckBox& b_;
};

// Picks an adapter by index, with the limit taken from the array's own size. With three spans,
// index 2 gives the last, while 3 and -1 raise the subscript error instead of reading outside the
// array.
template <class T, std::size_t N>
T& At(std::array<T, N>& adapters, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        throw common::AppError(common::ErrSubscript);
    return adapters[static_cast<std::size_t>(index)];
}

} // namespace

// Defined here so that the header needs none of the widget classes. The adapters have no default
// constructor, so each array element must be listed in the constructor: enlarging an array without
// adding its widget does not compile.
struct PanelFieldsImpl::Adapters {
    explicit Adapters(InputPanel& p)
        : spans{Length(p.FtSpan(0)), Length(p.FtSpan(1)), Length(p.FtSpan(2))},
          overhangs{Length(p.FtOverhang(0)), Length(p.FtOverhang(1))},
          heels{Length(p.FtHeel(0)), Length(p.FtHeel(1))},
          seats{Length(p.FtSeat(0)), Length(p.FtSeat(1))},
          ridges{Length(p.FtRidge(0)), Length(p.FtRidge(1))},
          kneewalls{Length(p.FtKneewall(0)), Length(p.FtKneewall(1))},
          lastCommon(p.FtLastCommon()), projection(p.FtProjection()), face(p.FtFace()), back(p.FtBack()),
          bayAngle(p.FtBayAngle()),
          slopes{Pair(p.LWSlope(0)), Pair(p.LWSlope(1)), Pair(p.LWSlope(2))},
          rezudes{Pair(p.LWRezude(0)), Pair(p.LWRezude(1))},
          fascias{Pair(p.LWFascia(0)), Pair(p.LWFascia(1))},
          ridge(p.LWRidge()), hipVal(p.LWHipVal()),
          degrees{List(p.cboDegrees(0)), List(p.cboDegrees(1)), List(p.cboDegrees(2))},
          spacing(p.cboSpacing()), ledger(p.cboLedger()), upperFascia(p.FTUpperFascia()),
          lastCommonBox(p.chkLastCommon()),
          heelBoxes{Check(p.chkHeel(0)), Check(p.chkHeel(1))},
          seatBoxes{Check(p.chkSeat(0)), Check(p.chkSeat(1))},
          kneewallBoxes{Check(p.chkKneewall(0)), Check(p.chkKneewall(1))},
          gambrelLocks{Check(p.chkUpperSlope()), Check(p.chkLowerSlope()), Check(p.chkUpperSpan()),
                       Check(p.chkUpperHeight()), Check(p.chkLowerHeight())}
    {
    }

    std::array<Length, 3> spans;
    std::array<Length, 2> overhangs, heels, seats, ridges, kneewalls;
    Length lastCommon, projection, face, back, bayAngle;
    std::array<Pair, 3> slopes;
    std::array<Pair, 2> rezudes, fascias;
    Pair ridge, hipVal;
    std::array<List, 3> degrees;
    List spacing, ledger, upperFascia;
    Check lastCommonBox;
    std::array<Check, 2> heelBoxes, seatBoxes, kneewallBoxes;
    // The order is fixed by the constructor: upper slope, lower slope, upper span, upper height,
    // lower height. The accessors chkUpperSlope to chkLowerHeight pick positions 0 to 4 by number,
    // so a change of order must be made in both places.
    std::array<Check, 5> gambrelLocks;
};

// Only keeps the reference and asks the panel for no widget, so this object can be made before the
// panel's widgets exist.
PanelFieldsImpl::PanelFieldsImpl(InputPanel& panel) : panel_(panel) {}

// Defaulted here, not in the header, because unique_ptr can delete Adapters only where that type
// is complete.
PanelFieldsImpl::~PanelFieldsImpl() = default;

void PanelFieldsImpl::Bind()
{
    // A second call builds the new set before the old one is destroyed; references handed out
    // earlier then dangle and must be fetched again.
    a_ = std::make_unique<Adapters>(panel_);
}

document::LengthField& PanelFieldsImpl::FtSpan(int index) { return At(a_->spans, index); }
document::LengthField& PanelFieldsImpl::FtOverhang(int index) { return At(a_->overhangs, index); }
document::LengthField& PanelFieldsImpl::FtHeel(int index) { return At(a_->heels, index); }
document::LengthField& PanelFieldsImpl::FtSeat(int index) { return At(a_->seats, index); }
document::LengthField& PanelFieldsImpl::FtRidge(int index) { return At(a_->ridges, index); }
document::LengthField& PanelFieldsImpl::FtKneewall(int index) { return At(a_->kneewalls, index); }
document::LengthField& PanelFieldsImpl::FtLastCommon() { return a_->lastCommon; }
document::LengthField& PanelFieldsImpl::FtProjection() { return a_->projection; }
document::LengthField& PanelFieldsImpl::FtFace() { return a_->face; }
document::LengthField& PanelFieldsImpl::FtBack() { return a_->back; }
document::LengthField& PanelFieldsImpl::FtBayAngle() { return a_->bayAngle; }

document::PairField& PanelFieldsImpl::LWSlope(int index) { return At(a_->slopes, index); }
document::PairField& PanelFieldsImpl::LWRezude(int index) { return At(a_->rezudes, index); }
document::PairField& PanelFieldsImpl::LWFascia(int index) { return At(a_->fascias, index); }
document::PairField& PanelFieldsImpl::LWRidge() { return a_->ridge; }
document::PairField& PanelFieldsImpl::LWHipVal() { return a_->hipVal; }

document::ListField& PanelFieldsImpl::cboDegrees(int index) { return At(a_->degrees, index); }
document::ListField& PanelFieldsImpl::cboSpacing() { return a_->spacing; }
document::ListField& PanelFieldsImpl::cboLedger() { return a_->ledger; }
document::ListField& PanelFieldsImpl::FTUpperFascia() { return a_->upperFascia; }

document::CheckField& PanelFieldsImpl::chkLastCommon() { return a_->lastCommonBox; }
document::CheckField& PanelFieldsImpl::chkHeel(int index) { return At(a_->heelBoxes, index); }
document::CheckField& PanelFieldsImpl::chkSeat(int index) { return At(a_->seatBoxes, index); }
document::CheckField& PanelFieldsImpl::chkKneewall(int index) { return At(a_->kneewallBoxes, index); }
document::CheckField& PanelFieldsImpl::chkUpperSlope() { return a_->gambrelLocks[0]; }
document::CheckField& PanelFieldsImpl::chkLowerSlope() { return a_->gambrelLocks[1]; }
document::CheckField& PanelFieldsImpl::chkUpperSpan() { return a_->gambrelLocks[2]; }
document::CheckField& PanelFieldsImpl::chkUpperHeight() { return a_->gambrelLocks[3]; }
document::CheckField& PanelFieldsImpl::chkLowerHeight() { return a_->gambrelLocks[4]; }

document::TabStrip& PanelFieldsImpl::VSTab(int index)
{
    // Neither strip comes from the adapters, so this works before Bind too. An index other than 0
    // or 1 raises the subscript error before the view tabs are looked at, whether or not they have
    // been given.
    if (index == 1)
        return panel_.InputTabs();
    if (index != 0)
        throw common::AppError(common::ErrSubscript);
    return common::Need(viewTabs_);
}

void PanelFieldsImpl::Command1_Click()
{
    // Calls the panel's handler directly instead of clicking a button, so no button's enabled
    // state is consulted here.
    panel_.Command1_Click();
}

void PanelFieldsImpl::Refresh()
{
    // Asks for a repaint of the input tab strip only. Qt's update paints later, from the event
    // loop, and merges repeated requests, so the strip is not yet redrawn on return.
    panel_.InputTabs().update();
}

void PanelFieldsImpl::SetHelpContextID(int32_t topic)
{
    panel_.SetHelpContextID(topic);
}

} // namespace input
