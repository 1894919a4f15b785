#pragma once
// The control library's own about box: a small fixed dialog that names the control that
// opened it. Each control opens it from its ShowAboutBox method. Only one box is shown at a
// time; each call starts with a new box.

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;

namespace controls {

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Identifies the opening control; set before the box is shown ("MezurConverter",
    // "MezurText"; anything else keeps the design caption of Label1).
    QString ControlID;

    QLabel* Label1;         // the control's name, red, Comic Sans MS 20.25 points
    QList<QLabel*> Label2;  // the maker's lines below it
    QPushButton* Command1;  // "OK", bold MS Sans Serif 8.25 points

    // Sets the caption of Label1 from ControlID; runs when the box is first shown.
    void FormLoad();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool loaded_ = false;
};

// The font family a design font name is drawn with: the name itself when the font is
// installed, else its installed stand-in (Comic Sans MS with DejaVu Sans, MS Sans Serif with
// Liberation Sans).
QString AboutFontFamily(const QString& designName);

// Opens the box modally for `controlID` (an empty one for the two-value combo) over
// `parent`'s window and returns when it is closed. Does nothing while a box is open.
void ShowMezurAboutBox(const QString& controlID, QWidget* parent = nullptr);
// The box that is open; nullptr when none is.
frmAbout* OpenAboutBox();

} // namespace controls
