// What the panel's controls hold, kept and put back (InputPanel::KeepValues): a project refused
// part-way leaves the panel as it found it, the controls its roof type hides included.
#include <QLabel>
#include <QSignalBlocker>

#include <utility>
#include <vector>

#include "controls/lwcombo.h"
#include "controls/mzr_text.h"
#include "input/commit_steps.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"

namespace input {

namespace {

// A widget's own enabled state, whatever its parents'.
bool OwnEnabled(const QWidget& w)
{
    return !w.testAttribute(Qt::WA_ForceDisabled);
}

struct KeptField {
    controls::MzrText* field;
    QString text;
    double value;
    controls::OleColor foreColor;
    bool italic, locked, enabled;

    explicit KeptField(controls::MzrText* f)
        : field(f), text(f->Text()), value(f->Value()), foreColor(f->ForeColor()), italic(f->FontItalic()),
          locked(f->Locked()), enabled(f->Enabled())
    {
    }
    // The text, then the value where it was held in full behind that text (a heel the
    // calculation wrote as a number: 329.2524 shown as 329 mm): a number written into the
    // field shows in its format and is held whole.
    void PutBack(const document::Document& doc) const
    {
        if (field->Text() != text)
            field->SetText(text);
        if (field->Value() != value) {
            field->SetText(commit::NumberText(doc, value));
            if (field->Text() != text || field->Value() != value)
                field->SetText(text);
        }
        field->SetForeColor(foreColor);
        field->SetFontItalic(italic);
        field->SetLocked(locked);
        field->SetEnabled(enabled);
    }
};

struct KeptPair {
    controls::LWCombo* combo;
    QString leftText, rightText;
    double left, right;
    int row;
    bool locked, enabled;

    explicit KeptPair(controls::LWCombo* c)
        : combo(c), leftText(c->LeftText()), rightText(c->RightText()), left(c->LeftValue()), right(c->RightValue()),
          row(c->ListIndex()), locked(c->Locked()), enabled(c->Enabled())
    {
    }
    // The list's row, its choice raising nothing; then each side's text, then its value as held
    // (a rise in full behind the text shown): a value the box already shows is held whole,
    // where a text written after it would read it back rounded.
    void PutBack() const
    {
        if (combo->ListIndex() != row) {
            const QSignalBlocker quiet(combo);
            combo->SetListIndex(row);
        }
        if (combo->LeftText() != leftText)
            combo->SetLeftText(leftText);
        if (combo->LeftValue() != left) {
            combo->SetLeftValue(left);
            if (combo->LeftText() != leftText)
                combo->SetLeftText(leftText);
        }
        if (combo->RightText() != rightText)
            combo->SetRightText(rightText);
        if (combo->RightValue() != right) {
            combo->SetRightValue(right);
            if (combo->RightText() != rightText)
                combo->SetRightText(rightText);
        }
        combo->SetLocked(locked);
        combo->SetEnabled(enabled);
    }
};

struct KeptList {
    ComboBox* list;
    QString text;
    int index;
    bool locked, enabled;

    explicit KeptList(ComboBox* l)
        : list(l), text(l->Text()), index(l->currentIndex()), locked(l->Locked()), enabled(OwnEnabled(*l))
    {
    }
    // The row it stood on (an editable list's too, whose ListIndex follows its text), then a
    // list that takes typed text the text it showed beside that row.
    void PutBack() const
    {
        if (list->currentIndex() != index)
            list->SetListIndex(index);
        if (list->isEditable() && list->Text() != text) {
            const QSignalBlocker quiet(list);
            list->setEditText(text);
        }
        list->SetLocked(locked);
        list->setEnabled(enabled);
    }
};

struct KeptCheck {
    CheckBox* box;
    int value;
    QString caption;
    bool enabled;

    explicit KeptCheck(CheckBox* b) : box(b), value(b->Value()), caption(b->text()), enabled(OwnEnabled(*b)) {}
    void PutBack() const
    {
        box->SetValue(value);
        box->setText(caption);
        box->setEnabled(enabled);
    }
};

struct KeptLabel {
    QLabel* label;
    QString caption;
    bool enabled;

    explicit KeptLabel(QLabel* l) : label(l), caption(l->text()), enabled(OwnEnabled(*l)) {}
    void PutBack() const
    {
        label->setText(caption);
        label->setEnabled(enabled);
    }
};

struct KeptPanel {
    std::vector<KeptField> fields;
    std::vector<KeptPair> pairs;
    std::vector<KeptList> lists;
    std::vector<KeptCheck> checks;
    std::vector<KeptLabel> labels;
};

} // namespace

std::function<void()> InputPanel::KeepValues()
{
    KeptPanel kept;
    for (controls::MzrText* field :
         {ftSpan_[0], ftSpan_[1], ftSpan_[2], ftOverhang_[0], ftOverhang_[1], ftHeel_[0], ftHeel_[1], ftSeat_[0],
          ftSeat_[1], ftRidge_[0], ftRidge_[1], ftKneewall_[0], ftKneewall_[1], ftLastCommon_, ftProjection_, ftFace_,
          ftBack_, ftBayAngle_})
        kept.fields.emplace_back(field);
    for (controls::LWCombo* combo : {lwSlope_[0], lwSlope_[1], lwSlope_[2], lwRezude_[0], lwRezude_[1], lwFascia_[0],
                                     lwFascia_[1], lwRidge_, lwHipVal_})
        kept.pairs.emplace_back(combo);
    for (ComboBox* list : {cboDegrees_[0], cboDegrees_[1], cboDegrees_[2], cboSpacing_, cboLedger_, ftUpperFascia_})
        kept.lists.emplace_back(list);
    for (CheckBox* box : {chkHeel_[0], chkHeel_[1], chkSeat_[0], chkSeat_[1], chkKneewall_[0], chkKneewall_[1],
                          chkLastCommon_, gambrelLocks_[0], gambrelLocks_[1], gambrelLocks_[2], gambrelLocks_[3],
                          gambrelLocks_[4]})
        kept.checks.emplace_back(box);
    for (QLabel* label : label_)
        kept.labels.emplace_back(label);
    for (QLabel* label : text2_)
        kept.labels.emplace_back(label);
    for (QLabel* label : {txtLedger_, txtUpperFascia_, txtSpacing_})
        kept.labels.emplace_back(label);
    // No handler runs: the boxes' values and the fields they govern come back as they were.
    return [this, kept = std::move(kept), rises = acceptedRise_] {
        acceptedRise_ = rises;
        for (const KeptCheck& check : kept.checks)
            check.PutBack();
        for (const KeptField& field : kept.fields)
            field.PutBack(doc_);
        for (const KeptPair& pair : kept.pairs)
            pair.PutBack();
        for (const KeptList& list : kept.lists)
            list.PutBack();
        for (const KeptLabel& label : kept.labels)
            label.PutBack();
    };
}

} // namespace input
