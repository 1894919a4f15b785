#pragma once
// MemoryPanelFields: the input panel's controls as plain values in memory, with no widget.
// Tests of views, sheets, exports and solvers give it the inputs they need; the window uses
// one until the input panel provides the real controls.
//
// A value set is shown as the panel's controls show it: the feet-inch fields and the lumber
// combos through its converter (imperial, feet and inches with fractions, until a test
// sets it otherwise through Converter()), the bay angle field as a decimal number of at most
// four places (the panel's angle field: decimal inches without the mark) and the slope combos
// as plain numbers. A field's Value carries the shown rounding, as the real field's does: a
// value written and read back is the value read from the text shown. A text set is kept as given (a control would
// show a plain number in its own format) and its value is read from it. Setting a list
// position or a check box value only keeps it: no click handling runs. Every write is written to the journal in the form "FtSpan(0).Text=144", in order,
// so a test can tell a text write from a value write.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "controls/core/mzr_converter.h"
#include "document/panel_fields.h"

namespace document {

class MemoryPanelFields;

namespace in_memory {

// What the fields share: the journal and the converter.
class Base {
public:
    Base(MemoryPanelFields& panel, std::string name) : panel_(panel), name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

protected:
    void Wrote(const std::string& member, const std::string& value) const;
    std::string Format(double value) const;
    double Parse(const std::string& text) const;
    // The same for the angle field's decimal form.
    std::string FormatDecimal(double value) const;
    double ParseDecimal(const std::string& text) const;
    // The focus given to the control: noted in the panel's focus list, or refused with error
    // 5 while the panel refuses it.
    void Focus() const;

    MemoryPanelFields& panel_;
    std::string name_;
};

// A feet-inch field; `plain` fields (the bay angle) show a decimal number.
class Length final : public LengthField, public Base {
public:
    Length(MemoryPanelFields& panel, std::string name, bool plain = false);

    double Value() const override { return value_; }
    void SetValue(double value) override;
    double ShownValue(double value) const override { return Read(Show(value)); }
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override;
    int32_t ForeColor() const override { return foreColor_; }
    void SetForeColor(int32_t color) override;
    bool FontItalic() const override { return italic_; }
    void SetFontItalic(bool on) override;
    bool Locked() const override { return locked_; }
    void SetLocked(bool on) override;
    void SetFocus() override { Focus(); }

private:
    std::string Show(double value) const;
    double Read(const std::string& text) const;

    bool plain_;
    double value_ = 0;
    std::string text_;
    int32_t foreColor_ = static_cast<int32_t>(0x80000008u); // the window text colour
    bool italic_ = false;
    bool locked_ = false;
};

// A two-value combo; `plain` combos (the slopes) show plain numbers.
class Pair final : public PairField, public Base {
public:
    Pair(MemoryPanelFields& panel, std::string name, bool plain = false);

    double LeftValue() const override { return left_; }
    void SetLeftValue(double value) override;
    double LeftShownValue(double value) const override { return Read(Show(value)); }
    std::string LeftTextOf(double value) const override { return Show(value); }
    double RightValue() const override { return right_; }
    void SetRightValue(double value) override;
    std::string LeftText() const override { return leftText_; }
    void SetLeftText(const std::string& text) override;
    std::string RightText() const override { return rightText_; }
    void SetRightText(const std::string& text) override;
    int ListIndex() const override { return listIndex_; }
    void SetListIndex(int index) override;
    // The pair keeps no rows.
    bool HasRowOfLeftValue(double) const override { return false; }
    bool Locked() const override { return locked_; }
    void SetLocked(bool on) override;
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool on) override;
    void SetFocus() override { Focus(); }

private:
    std::string Show(double value) const;
    double Read(const std::string& text) const;

    bool plain_;
    double left_ = 0, right_ = 0;
    std::string leftText_, rightText_;
    int listIndex_ = -1;
    bool locked_ = false;
    bool enabled_ = true;
};

// A plain combo box. With `items` filled, choosing a position shows that entry.
class List final : public ListField, public Base {
public:
    using Base::Base;

    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override;
    int ListIndex() const override { return listIndex_; }
    void SetListIndex(int index) override;
    bool Locked() const override { return locked_; }
    void SetLocked(bool on) override;
    void SetFocus() override { Focus(); }

    std::vector<std::string> items;

private:
    std::string text_;
    int listIndex_ = -1;
    bool locked_ = false;
};

class Check final : public CheckField, public Base {
public:
    using Base::Base;

    int Value() const override { return value_; }
    void SetValue(int value) override;

private:
    int value_ = 0;
};

class Tabs final : public TabStrip, public Base {
public:
    using Base::Base;

    int CurrentTab() const override { return tab_; }
    void SetCurrentTab(int tab) override;
    std::string Caption() const override { return caption_; }
    void SetCaption(const std::string& caption) override;

private:
    int tab_ = 0;
    std::string caption_;
};

} // namespace in_memory

class MemoryPanelFields final : public PanelFields {
public:
    // `decimalMark` is the one the converter reads and writes; tests keep the full stop.
    explicit MemoryPanelFields(char decimalMark = '.');
    ~MemoryPanelFields() override;
    MemoryPanelFields(const MemoryPanelFields&) = delete;
    MemoryPanelFields& operator=(const MemoryPanelFields&) = delete;

    LengthField& FtSpan(int index) override;
    LengthField& FtOverhang(int index) override;
    LengthField& FtHeel(int index) override;
    LengthField& FtSeat(int index) override;
    LengthField& FtRidge(int index) override;
    LengthField& FtKneewall(int index) override;
    LengthField& FtLastCommon() override { return lastCommon_; }
    LengthField& FtProjection() override { return projection_; }
    LengthField& FtFace() override { return face_; }
    LengthField& FtBack() override { return back_; }
    LengthField& FtBayAngle() override { return bayAngle_; }

    PairField& LWSlope(int index) override;
    PairField& LWRezude(int index) override;
    PairField& LWFascia(int index) override;
    PairField& LWRidge() override { return ridge_; }
    PairField& LWHipVal() override { return hipVal_; }

    ListField& cboDegrees(int index) override;
    ListField& cboSpacing() override { return spacing_; }
    ListField& cboLedger() override { return ledger_; }
    ListField& FTUpperFascia() override { return upperFascia_; }

    CheckField& chkLastCommon() override { return lastCommonBox_; }
    CheckField& chkHeel(int index) override;
    CheckField& chkSeat(int index) override;
    CheckField& chkKneewall(int index) override;
    CheckField& chkUpperSlope() override { return gambrelLocks_[0]; }
    CheckField& chkLowerSlope() override { return gambrelLocks_[1]; }
    CheckField& chkUpperSpan() override { return gambrelLocks_[2]; }
    CheckField& chkUpperHeight() override { return gambrelLocks_[3]; }
    CheckField& chkLowerHeight() override { return gambrelLocks_[4]; }

    TabStrip& VSTab(int index) override;
    void Command1_Click() override;
    void Refresh() override;
    void SetHelpContextID(int32_t topic) override;

    // The converter of the feet-inch fields and lumber combos.
    controls::MzrConverter& Converter() { return converter_; }
    const controls::MzrConverter& Converter() const { return converter_; }
    // The bay angle field's: a metric test sets it as the unit switch does (whole numbers).
    controls::MzrConverter& AngleConverter() { return decimalConverter_; }

    // Every write so far, in order ("FtHeel(0).Value=3.5", "cboSpacing.Text=16\"").
    std::vector<std::string> journal;
    // Told of each write as it is journalled.
    std::function<void(const std::string&)> onWrite;
    // The controls given the focus, in order ("LWSlope(0)"); not in the journal, which holds
    // writes only.
    std::vector<std::string> focused;
    // While set, giving a control the focus raises error 5 (as a hidden or minimized window).
    bool refuseFocus = false;
    int command1Clicks = 0;
    int refreshes = 0;
    int32_t helpContextID = 0; // of every field and combo

private:
    friend class in_memory::Base;
    void Journal(std::string entry);

    controls::MzrConverter converter_;
    controls::MzrConverter decimalConverter_; // the bay angle field's
    std::array<in_memory::Length, 3> spans_;
    std::array<in_memory::Length, 2> overhangs_, heels_, seats_, ridges_, kneewalls_;
    in_memory::Length lastCommon_, projection_, face_, back_, bayAngle_;
    std::array<in_memory::Pair, 3> slopes_;
    std::array<in_memory::Pair, 2> rezudes_, fascias_;
    in_memory::Pair ridge_, hipVal_;
    std::array<in_memory::List, 3> degrees_;
    in_memory::List spacing_, ledger_, upperFascia_;
    in_memory::Check lastCommonBox_;
    std::array<in_memory::Check, 2> heelBoxes_, seatBoxes_, kneewallBoxes_;
    std::array<in_memory::Check, 5> gambrelLocks_;
    std::array<in_memory::Tabs, 2> tabs_;
};

} // namespace document
