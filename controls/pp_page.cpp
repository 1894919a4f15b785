/*
 * Gives the property pages their dialog frame, selection handling and field helpers.
 * SetSelectedControls stores the selection and calls the page's SelectionChanged to fill the
 * fields; edits call SetChanged, which enables Apply; Apply or OK then calls the page's
 * ApplyChanges, which gets the selection back through SelectedControls. The static helpers build
 * named widgets, filter typed characters and turn text or option buttons into values.
 */
#include "controls/pp_page.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/numbers.h"
#include "common/numtext.h"

namespace controls {

namespace {

// A key press whose character is not a digit or Backspace goes no further.
class DigitsOnlyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            // Keys that carry no text, such as Shift, pass on to the box.
            if (!text.isEmpty()) {
                const QChar c = text.front();
                const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
                // Returning true ends the event here, so the line edit does not see it; QChar(8)
                // is the Backspace character.
                if (text.size() != 1 || !(digit || c == QChar(8)))
                    return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

PropertyPage::PropertyPage(const QString& caption, QWidget* parent)
    : QDialog(parent),
      area_(new QWidget(this)),
      buttons_(new QDialogButtonBox(
          QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this))
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area_);
    layout->addWidget(buttons_);
    ApplyButton()->setEnabled(false);
    // The lambda makes the virtual call at click time, when the derived page is complete.
    connect(ApplyButton(), &QPushButton::clicked, this, [this] { ApplyChanges(); });
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
        // A page without the flag closes without writing, so a multiple selection is not levelled
        // to the first control's values.
        if (changed_)
            ApplyChanges();
        accept();
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PropertyPage::SetSelectedControls(const QList<QObject*>& controls)
{
    selected_.clear();
    // Held as a QPointer, so a control deleted while the page is open turns null and
    // SelectedControls leaves it out.
    for (QObject* control : controls)
        selected_.append(control);
    SelectionChanged();
}

QList<QObject*> PropertyPage::SelectedControls() const
{
    QList<QObject*> controls;
    for (const QPointer<QObject>& control : selected_)
        if (control)
            controls.append(control.data());
    return controls;
}

void PropertyPage::SetChanged(bool value)
{
    changed_ = value;
    ApplyButton()->setEnabled(value);
}

QPushButton* PropertyPage::OkButton() const
{
    return buttons_->button(QDialogButtonBox::Ok);
}

QPushButton* PropertyPage::ApplyButton() const
{
    return buttons_->button(QDialogButtonBox::Apply);
}

QCheckBox* PropertyPage::CheckBox(QWidget* parent, const char* name, const char* caption)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QLineEdit* PropertyPage::TextBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

void PropertyPage::MakeDigitsOnly(QLineEdit* box)
{
    // The filter is a child of the box and is deleted with it. It acts on key presses alone, so
    // setText during loading goes unfiltered.
    box->installEventFilter(new DigitsOnlyFilter(box));
}

int32_t PropertyPage::LongOf(const QLineEdit* box)
{
    return common::ToInt32(common::LeadingNumber(box->text().toStdString()));
}

int16_t PropertyPage::IntegerOf(const QLineEdit* box)
{
    // Reads the text as LongOf does but with the 16-bit range: 32767 fits, 40000 overflows.
    return common::ToInt16(common::LeadingNumber(box->text().toStdString()));
}

QGroupBox* PropertyPage::OptionFrame(const QString& title, const char* name,
                                     const QString& option0, const QString& option1,
                                     std::array<QRadioButton*, 2>& options)
{
    auto* frame = new QGroupBox(title, area_);
    auto* layout = new QVBoxLayout(frame);
    // Having the frame as their parent makes the two buttons exclude each other and keeps them
    // apart from the pair in another frame.
    options = {new QRadioButton(option0, frame), new QRadioButton(option1, frame)};
    for (int i = 0; i < 2; ++i) {
        // Gives names such as optBorder(1).
        options[static_cast<size_t>(i)]->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
        layout->addWidget(options[static_cast<size_t>(i)]);
        // A switch toggles both buttons and so calls SetChanged twice, with the same result as
        // once.
        connect(options[static_cast<size_t>(i)], &QRadioButton::toggled, this,
                [this] { SetChanged(true); });
    }
    return frame;
}

QGroupBox* PropertyPage::AppearanceFrame(std::array<QRadioButton*, 2>& options)
{
    return OptionFrame(QStringLiteral("Appearance"), "optAppearance", QStringLiteral("0 - Flat"),
                       QStringLiteral("1 - 3D"), options);
}

QGroupBox* PropertyPage::BorderStyleFrame(std::array<QRadioButton*, 2>& options)
{
    return OptionFrame(QStringLiteral("BorderStyle"), "optBorder", QStringLiteral("0 - None"),
                       QStringLiteral("1 - Fixed Single"), options);
}

void PropertyPage::ChooseOption(const std::array<QRadioButton*, 2>& options, int value)
{
    if (value == 0 || value == 1)
        options[static_cast<size_t>(value)]->setChecked(true);
}

int PropertyPage::ChosenOption(const std::array<QRadioButton*, 2>& options)
{
    // 0 also covers a frame in which neither button has been chosen yet.
    return options[1]->isChecked() ? 1 : 0;
}

} // namespace controls
