/*
 * Implements the panel's fields as plain objects in memory, with a written record of what is done
 * to them. A setter stores the new state in its field first and then reports through Base::Wrote
 * to the panel's Journal, which appends an entry and calls onWrite if one is set. Lengths and
 * pairs turn numbers into text and back through converters owned by the panel, so its units decide
 * what a field shows. The indexed accessors share one range check and hand out references to the
 * panel's own fields.
 */
#include "document/memory_panel_fields.h"

#include <utility>

#include "common/error.h"
#include "common/numtext.h"

namespace document {

namespace in_memory {

// The method can be const because it changes the panel, not the field. An entry reads name,
// member, value, as in LWSlope(2).ListIndex=1.
void Base::Wrote(const std::string& member, const std::string& value) const
{
    panel_.Journal(name_ + "." + member + "=" + value);
}

// The converter is fetched at each call, so changed units affect texts written from then on; a
// text already stored in a field is not reformatted here.
std::string Base::Format(double value) const
{
    return panel_.Converter().Inch2Mezur(value);
}

double Base::Parse(const std::string& text) const
{
    return panel_.Converter().Mezur2Inch(std::string_view(text));
}

// Uses the panel's second converter, whose format the constructor sets, so a plain field doesn't
// follow the units of Converter().
std::string Base::FormatDecimal(double value) const
{
    return panel_.decimalConverter_.Inch2Mezur(value);
}

double Base::ParseDecimal(const std::string& text) const
{
    return panel_.decimalConverter_.Mezur2Inch(std::string_view(text));
}

void Base::Focus() const
{
    // The refusal comes before the name is recorded, so focused lists only the fields that did
    // take the focus. Focus moves are not journalled.
    if (panel_.refuseFocus)
        throw common::AppError(5, "", "Invalid procedure call or argument");
    panel_.focused.push_back(name_);
}

namespace {

std::string Number(double value)
{
    return common::GeneralNumber(value, common::kDoubleDigits);
}

} // namespace

// ---- feet-inch field ------------------------------------------------------------------------

Length::Length(MemoryPanelFields& panel, std::string name, bool plain) : Base(panel, std::move(name)), plain_(plain) {}

std::string Length::Show(double value) const
{
    return plain_ ? FormatDecimal(value) : Format(value);
}

double Length::Read(const std::string& text) const
{
    return plain_ ? ParseDecimal(text) : Parse(text);
}

void Length::SetValue(double value)
{
    // The value is read back from the text just made, so the field holds what it shows, not what
    // it was given. In the plain format of four places, 22.48964 becomes the text 22.4896 and then
    // the value 22.4896. The journal still gets the number as passed in.
    text_ = Show(value);
    value_ = Read(text_);
    Wrote("Value", Number(value));
}

void Length::SetText(const std::string& text)
{
    // The text stays as typed, without being put into the converter's format; only the value is
    // derived from it.
    text_ = text;
    value_ = Read(text);
    Wrote("Text", text);
}

void Length::SetForeColor(int32_t color)
{
    foreColor_ = color;
    Wrote("ForeColor", std::to_string(color));
}

void Length::SetFontItalic(bool on)
{
    italic_ = on;
    Wrote("FontItalic", on ? "True" : "False");
}

void Length::SetLocked(bool on)
{
    // The flag is only stored and journalled: SetValue and SetText don't consult it, so code can
    // still write to a locked field.
    locked_ = on;
    Wrote("Locked", on ? "True" : "False");
}

// ---- two-value combo --------------------------------------------------------------------------

Pair::Pair(MemoryPanelFields& panel, std::string name, bool plain) : Base(panel, std::move(name)), plain_(plain) {}

std::string Pair::Show(double value) const
{
    // A plain pair shows a bare number without units and bypasses both converters; the others go
    // through the panel's units.
    return plain_ ? Number(value) : Format(value);
}

double Pair::Read(const std::string& text) const
{
    return plain_ ? common::LeadingNumber(text) : Parse(text);
}

void Pair::SetLeftValue(double value)
{
    // Unlike Length::SetValue, the number is kept in full and not read back from its text, so a
    // value can hold more digits than the box shows. Writing the text instead replaces the value
    // with what that text reads as.
    left_ = value;
    leftText_ = Show(value);
    Wrote("LeftValue", Number(value));
}

void Pair::SetRightValue(double value)
{
    right_ = value;
    rightText_ = Show(value);
    Wrote("RightValue", Number(value));
}

void Pair::SetLeftText(const std::string& text)
{
    leftText_ = text;
    left_ = Read(text);
    Wrote("LeftText", text);
}

void Pair::SetRightText(const std::string& text)
{
    rightText_ = text;
    right_ = Read(text);
    Wrote("RightText", text);
}

void Pair::SetListIndex(int index)
{
    // The position is stored alone: neither side's text or value follows it.
    listIndex_ = index;
    Wrote("ListIndex", std::to_string(index));
}

void Pair::SetLocked(bool on)
{
    locked_ = on;
    Wrote("Locked", on ? "True" : "False");
}

void Pair::SetEnabled(bool on)
{
    enabled_ = on;
    Wrote("Enabled", on ? "True" : "False");
}

// ---- plain combo box ----------------------------------------------------------------------------

void List::SetText(const std::string& text)
{
    // The list position stays as it was, even when the text matches one of the items.
    text_ = text;
    Wrote("Text", text);
}

void List::SetListIndex(int index)
{
    // A combo refuses a position it has no entry for.
    if (index < -1 || (!items.empty() && index >= static_cast<int>(items.size())))
        throw common::AppError(380, "", "Invalid property value");
    // Reached only with an accepted position, so a refusal leaves the position, text and journal
    // untouched. With three items, -1 to 2 pass and 3 is refused; with no items, 0 and above pass
    // too. The text follows only a position that has an item, so -1 keeps the old text.
    listIndex_ = index;
    if (index >= 0 && !items.empty())
        text_ = items[static_cast<std::size_t>(index)];
    Wrote("ListIndex", std::to_string(index));
}

void List::SetLocked(bool on)
{
    locked_ = on;
    Wrote("Locked", on ? "True" : "False");
}

// ---- check box, tabs ----------------------------------------------------------------------------------

void Check::SetValue(int value)
{
    // Accepts 0, 1 and 2. The test precedes the store, so a refused value changes nothing and
    // leaves no journal entry.
    if (value < 0 || value > 2)
        throw common::AppError(380, "", "Invalid property value");
    value_ = value;
    Wrote("Value", std::to_string(value));
}

void Tabs::SetCurrentTab(int tab)
{
    tab_ = tab;
    Wrote("CurrentTab", std::to_string(tab));
}

void Tabs::SetCaption(const std::string& caption)
{
    caption_ = caption;
    Wrote("Caption", caption);
}

} // namespace in_memory

namespace {

// An element of a control array; error 9 outside it.
template <class Field, std::size_t N>
Field& Element(std::array<Field, N>& array, int index)
{
    // Valid positions run from 0 to N - 1: for an array of two, 0 and 1 pass while -1 and 2 raise
    // the error.
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        throw common::AppError(common::ErrSubscript);
    return array[static_cast<std::size_t>(index)];
}

std::string Indexed(const char* name, int index)
{
    return std::string(name) + "(" + std::to_string(index) + ")";
}

} // namespace

// Each field receives the panel while the panel is still being built, so a field's constructor
// must not call back into it. The names given here are the ones that appear in the journal and in
// focused. A third argument of true makes a field plain, as for the bay angle and the three
// slopes.
MemoryPanelFields::MemoryPanelFields(char decimalMark)
    : converter_(decimalMark),
      decimalConverter_(decimalMark),
      spans_{{{*this, Indexed("FtSpan", 0)}, {*this, Indexed("FtSpan", 1)}, {*this, Indexed("FtSpan", 2)}}},
      overhangs_{{{*this, Indexed("FtOverhang", 0)}, {*this, Indexed("FtOverhang", 1)}}},
      heels_{{{*this, Indexed("FtHeel", 0)}, {*this, Indexed("FtHeel", 1)}}},
      seats_{{{*this, Indexed("FtSeat", 0)}, {*this, Indexed("FtSeat", 1)}}},
      ridges_{{{*this, Indexed("FtRidge", 0)}, {*this, Indexed("FtRidge", 1)}}},
      kneewalls_{{{*this, Indexed("FtKneewall", 0)}, {*this, Indexed("FtKneewall", 1)}}},
      lastCommon_(*this, "FtLastCommon"),
      projection_(*this, "FtProjection"),
      face_(*this, "FtFace"),
      back_(*this, "FtBack"),
      bayAngle_(*this, "FtBayAngle", true),
      slopes_{{{*this, Indexed("LWSlope", 0), true}, {*this, Indexed("LWSlope", 1), true},
               {*this, Indexed("LWSlope", 2), true}}},
      rezudes_{{{*this, Indexed("LWRezude", 0)}, {*this, Indexed("LWRezude", 1)}}},
      fascias_{{{*this, Indexed("LWFascia", 0)}, {*this, Indexed("LWFascia", 1)}}},
      ridge_(*this, "LWRidge"),
      hipVal_(*this, "LWHipVal"),
      degrees_{{{*this, Indexed("cboDegrees", 0)}, {*this, Indexed("cboDegrees", 1)},
                {*this, Indexed("cboDegrees", 2)}}},
      spacing_(*this, "cboSpacing"),
      ledger_(*this, "cboLedger"),
      upperFascia_(*this, "FTUpperFascia"),
      lastCommonBox_(*this, "chkLastCommon"),
      heelBoxes_{{{*this, Indexed("chkHeel", 0)}, {*this, Indexed("chkHeel", 1)}}},
      seatBoxes_{{{*this, Indexed("chkSeat", 0)}, {*this, Indexed("chkSeat", 1)}}},
      kneewallBoxes_{{{*this, Indexed("chkKneewall", 0)}, {*this, Indexed("chkKneewall", 1)}}},
      gambrelLocks_{{{*this, "chkUpperSlope"},
                     {*this, "chkLowerSlope"},
                     {*this, "chkUpperSpan"},
                     {*this, "chkUpperHeight"},
                     {*this, "chkLowerHeight"}}},
      tabs_{{{*this, Indexed("VSTab", 0)}, {*this, Indexed("VSTab", 1)}}}
{
    // The angle field: decimal inches to four places, without the inch mark.
    decimalConverter_.SetUnits(controls::DecInch);
    decimalConverter_.SetDecimalPlaces(4);
    decimalConverter_.SetShowUnits(false);
}

MemoryPanelFields::~MemoryPanelFields() = default;

void MemoryPanelFields::Journal(std::string entry)
{
    // The entry is appended before the handler runs, so the handler finds it in the journal and
    // the field already in its new state.
    journal.push_back(std::move(entry));
    if (onWrite)
        onWrite(journal.back());
}

// The references point into this panel's arrays and must not outlive it.
LengthField& MemoryPanelFields::FtSpan(int index) { return Element(spans_, index); }
LengthField& MemoryPanelFields::FtOverhang(int index) { return Element(overhangs_, index); }
LengthField& MemoryPanelFields::FtHeel(int index) { return Element(heels_, index); }
LengthField& MemoryPanelFields::FtSeat(int index) { return Element(seats_, index); }
LengthField& MemoryPanelFields::FtRidge(int index) { return Element(ridges_, index); }
LengthField& MemoryPanelFields::FtKneewall(int index) { return Element(kneewalls_, index); }
PairField& MemoryPanelFields::LWSlope(int index) { return Element(slopes_, index); }
PairField& MemoryPanelFields::LWRezude(int index) { return Element(rezudes_, index); }
PairField& MemoryPanelFields::LWFascia(int index) { return Element(fascias_, index); }
ListField& MemoryPanelFields::cboDegrees(int index) { return Element(degrees_, index); }
CheckField& MemoryPanelFields::chkHeel(int index) { return Element(heelBoxes_, index); }
CheckField& MemoryPanelFields::chkSeat(int index) { return Element(seatBoxes_, index); }
CheckField& MemoryPanelFields::chkKneewall(int index) { return Element(kneewallBoxes_, index); }
TabStrip& MemoryPanelFields::VSTab(int index) { return Element(tabs_, index); }

void MemoryPanelFields::Command1_Click()
{
    // A click is counted and journalled, and does nothing else here.
    ++command1Clicks;
    Journal("Command1_Click");
}

void MemoryPanelFields::Refresh()
{
    ++refreshes;
    Journal("Refresh");
}

void MemoryPanelFields::SetHelpContextID(int32_t topic)
{
    helpContextID = topic;
    Journal("HelpContextID=" + std::to_string(topic));
}

} // namespace document
