/*
 * Builds a property page for LWCombo controls and moves their settings both ways. SelectionChanged
 * fills the page from the first selected object, edits mark the page as changed, and ApplyChanges
 * writes the whole page to each selected LWCombo. Both transfers end by clearing the changed mark.
 * The three lock boxes exclude one another through LockClicked, whether the user or the loading
 * code sets them.
 */
#include "controls/pp_lwcombo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/lwcombo.h"

namespace controls {

namespace {

// A box under its label.
QVBoxLayout* Labelled(QWidget* parent, const char* label, QWidget* box)
{
    // The layout starts without a parent and gets its owner when the caller adds it to another
    // layout.
    auto* layout = new QVBoxLayout;
    layout->addWidget(new QLabel(QString::fromLatin1(label), parent));
    layout->addWidget(box);
    return layout;
}

// Ctrl-Enter starts a new line in the list box, as Enter does.
class NewLineOnCtrlEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Key_Return is the main key and Key_Enter the one on the keypad. testFlag accepts
            // Ctrl together with other modifiers.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                key->modifiers().testFlag(Qt::ControlModifier)) {
                if (auto* edit = qobject_cast<QPlainTextEdit*>(watched)) {
                    edit->insertPlainText(QStringLiteral("\n"));
                    // Returning true ends the event here, so the edit box does not handle the same
                    // key press as well.
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// The bars are part of a row's text: ListRows splits at line breaks and control characters and
// leaves the bars in place.
constexpr const char* kListTip =
    "Format is: Description | Left Text | Right Text  Press Ctrl-Enter to start a new line";

} // namespace

// The boxes are created on Area(), which belongs to the base class, so the base has to be
// constructed before them.
ppLWCombo::ppLWCombo(QWidget* parent)
    : PropertyPage(QStringLiteral("Appearance/Behavior"), parent),
      chkEnabled(CheckBox(Area(), "chkEnabled", "Enabled")),
      chkVisible(CheckBox(Area(), "chkVisible", "Visible")),
      chkLocked(CheckBox(Area(), "chkLocked", "Locked")),
      chkLockLeft(CheckBox(Area(), "chkLockLeft", "LockLeft")),
      chkLockRight(CheckBox(Area(), "chkLockRight", "LockRight")),
      txtMaxLength(TextBox(Area(), "txtMaxLength")),
      txtListLength(TextBox(Area(), "txtListLength")),
      txtLeftText(TextBox(Area(), "txtLeftText")),
      txtSeparator(TextBox(Area(), "txtSeparator")),
      txtRightText(TextBox(Area(), "txtRightText")),
      txtList(new QPlainTextEdit(Area()))
{
    QGroupBox* appearance = AppearanceFrame(optAppearance);
    QGroupBox* border = BorderStyleFrame(optBorder);
    MakeDigitsOnly(txtMaxLength);
    MakeDigitsOnly(txtListLength);
    txtList->setObjectName(QStringLiteral("txtList"));
    txtList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtList->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtList->setToolTip(QString::fromLatin1(kListTip));
    // The filter is a child of txtList and is deleted with it.
    txtList->installEventFilter(new NewLineOnCtrlEnter(txtList));

    // The frames top left with the enabled and visible boxes beside them; below them the
    // two length boxes, the row of lock boxes and the three texts; the list top right.
    auto* left = new QGridLayout;
    // Each frame spans two rows, which leaves rows 0 and 1 of the third column for the Enabled and
    // Visible boxes.
    left->addWidget(appearance, 0, 0, 2, 1);
    left->addWidget(border, 0, 1, 2, 1);
    left->addWidget(chkEnabled, 0, 2);
    left->addWidget(chkVisible, 1, 2);
    left->addLayout(Labelled(Area(), "MaxLength", txtMaxLength), 2, 0);
    left->addLayout(Labelled(Area(), "ListLength", txtListLength), 2, 1);
    left->addWidget(chkLocked, 3, 0);
    left->addWidget(chkLockLeft, 3, 1);
    left->addWidget(chkLockRight, 3, 2);
    left->addLayout(Labelled(Area(), "LeftText", txtLeftText), 4, 0);
    left->addLayout(Labelled(Area(), "Separator", txtSeparator), 4, 1);
    left->addLayout(Labelled(Area(), "RightText", txtRightText), 4, 2);
    auto* page = new QGridLayout(Area());
    page->addLayout(left, 0, 0);
    page->addLayout(Labelled(Area(), "List", txtList), 0, 1);

    // Connected after the widgets are set up, so that building the page does not mark it as
    // changed.
    const auto changed = [this] { SetChanged(true); };
    for (QCheckBox* box : {chkEnabled, chkVisible})
        connect(box, &QCheckBox::toggled, this, changed);
    for (QCheckBox* box : {chkLocked, chkLockLeft, chkLockRight})
        connect(box, &QCheckBox::toggled, this, [this, box] { LockClicked(box); });
    for (QLineEdit* box : {txtMaxLength, txtListLength, txtLeftText, txtSeparator, txtRightText})
        connect(box, &QLineEdit::textChanged, this, changed);
    connect(txtList, &QPlainTextEdit::textChanged, this, changed);
}

// Unticking a box raises toggled, which enters this method again. Suppose Locked is ticked and the
// user ticks LockLeft: Locked is cleared, and without the flag the inner call for Locked would
// clear LockLeft again. Unticking the one ticked box leaves all three clear, which is a valid
// state.
void ppLWCombo::LockClicked(QCheckBox* clicked)
{
    if (inLockClick_)
        return;
    inLockClick_ = true;
    for (QCheckBox* box : {chkLocked, chkLockLeft, chkLockRight})
        if (box != clicked)
            box->setChecked(false);
    inLockClick_ = false;
    SetChanged(true);
}

// Splits the text into trimmed rows and drops empty ones. Any character up to code 31 ends a row,
// a tab included, so "A|B", a line break, an empty line and "C" give the two rows "A|B" and "C". A
// carriage return followed by a line feed ends two rows, the second of them empty and so dropped.
QStringList ppLWCombo::ListRows(const QString& text)
{
    QStringList rows;
    QString row;
    const auto endRow = [&] {
        const QString trimmed = TrimBlanks(row);
        if (!trimmed.isEmpty())
            rows.append(trimmed);
        // Cleared for dropped rows too, or their blanks would lead the next row.
        row.clear();
    };
    for (const QChar c : text) {
        // Line and paragraph separators are the box's own line breaks.
        if (c.unicode() > 31 && c != QChar::LineSeparator && c != QChar::ParagraphSeparator)
            row += c;
        else
            endRow();
    }
    endRow(); // the last row counts without a line break after it
    return rows;
}

void ppLWCombo::SelectionChanged()
{
    const QList<QObject*> controls = SelectedControls();
    // The cast gives null when the first selected object is not an LWCombo; the page's fields then
    // stay as they are.
    auto* c = controls.isEmpty() ? nullptr : qobject_cast<LWCombo*>(controls.front());
    if (c) {
        RunStep([&] {
            list_ = c->List();
            if (!list_.isEmpty()) {
                QString text;
                for (const QString& row : list_)
                    text += row + QLatin1Char('\n');
                txtList->setPlainText(text);
            }
        });
        RunStep([&] { txtMaxLength->setText(QString::number(c->MaxLength())); });
        RunStep([&] { txtListLength->setText(QString::number(c->ListLength())); });
        RunStep([&] { txtLeftText->setText(c->LeftText()); });
        RunStep([&] { txtSeparator->setText(c->Separator()); });
        RunStep([&] { txtRightText->setText(c->RightText()); });
        RunStep([&] { chkEnabled->setChecked(c->Enabled()); });
        RunStep([&] { chkVisible->setChecked(c->Visible()); });
        // Ticking one of the three boxes clears the other two through LockClicked, so a lock left
        // over from the previous selection goes away.
        RunStep([&] { chkLocked->setChecked(c->Locked()); });
        RunStep([&] { chkLockLeft->setChecked(c->LockLeft()); });
        RunStep([&] { chkLockRight->setChecked(c->LockRight()); });
        RunStep([&] { ChooseOption(optAppearance, c->Appearance()); });
        RunStep([&] { ChooseOption(optBorder, c->BorderStyle()); });
    }
    // This has to come last, because filling the fields raises the same signals as an edit and
    // marks the page as changed.
    SetChanged(false);
}

void ppLWCombo::ApplyChanges()
{
    for (QObject* control : SelectedControls()) {
        auto* c = qobject_cast<LWCombo*>(control);
        // Other kinds of control in a mixed selection are passed over.
        if (!c)
            continue;
        RunStep([&] { c->SetAppearance(ChosenOption(optAppearance)); });
        RunStep([&] { c->SetBorderStyle(ChosenOption(optBorder)); });
        RunStep([&] { c->SetEnabled(chkEnabled->isChecked()); });
        // LockClicked leaves at most one box ticked, so the order of these tests does not decide
        // the outcome.
        RunStep([&] {
            if (chkLocked->isChecked())
                c->SetLocked(true);
            else if (chkLockLeft->isChecked())
                c->SetLockLeft(true);
            else if (chkLockRight->isChecked())
                c->SetLockRight(true);
            else
                c->SetLocked(false); // clears all three
        });
        RunStep([&] { c->SetVisible(chkVisible->isChecked()); });
        // Only the control gets the trimmed text; the page's own box keeps what was typed.
        RunStep([&] { c->SetLeftText(TrimBlanks(txtLeftText->text())); });
        RunStep([&] { c->SetSeparator(TrimBlanks(txtSeparator->text())); });
        RunStep([&] { c->SetRightText(TrimBlanks(txtRightText->text())); });
        RunStep([&] { c->SetMaxLength(LongOf(txtMaxLength)); });
        RunStep([&] { c->SetListLength(IntegerOf(txtListLength)); });
        RunStep([&] {
            // The rows are parsed afresh for each control from the same text, so each one gets the
            // same list.
            list_ = ListRows(txtList->toPlainText());
            c->SetList(list_);
        });
    }
    SetChanged(false);
}

} // namespace controls
