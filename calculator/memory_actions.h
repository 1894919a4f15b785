#pragma once
// What a memory window does by itself beyond its place and size: its value label as a drag
// source and drop target (a value dropped on it is added or subtracted by the half it lands
// on; the memory's own value dropped on it clears it), renaming by a double-click on the
// bare strip, fitting every memory window to the widest value by a click there, and showing
// its own tape when the button comes up there. Attached to every memory window the frame
// holds, as the windows come.

#include <QObject>
#include <QPointer>

#include <functional>
#include <set>
#include <string>

namespace calculator {

class Calculator;
class DragController;
class MDIForm1;
class MemoryForm;

class MemoryActions : public QObject {
    Q_OBJECT
public:
    MemoryActions(MDIForm1& frame, Calculator& calculator, DragController& drag);
    ~MemoryActions() override;

    // Asks for the memory's new name with the old one selected; "" for Cancel. The name
    // prompt, shown modally, when not set.
    std::function<std::string(const std::string& proposal)> askName;

    // Takes up the memory windows not attached yet (also done as they appear).
    void AttachAll();

    void Form_Click(MemoryForm& form);
    void Form_DblClick(MemoryForm& form);
    void Form_MouseUp(MemoryForm& form);
    void Label1_DragOver(MemoryForm& form, QWidget* Source, double X);
    void Label1_DragDrop(MemoryForm& form, QWidget* Source, double X);

    // The width of a value text in the memory windows' own font, twips.
    static double ValueTextWidth(const std::string& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Attach(MemoryForm& form);
    MemoryForm* FormOf(QObject* watched) const;

    MDIForm1& frame_;
    Calculator& calculator_;
    DragController& drag_;
    std::set<const QObject*> attached_;
    QPointer<QObject> pressedOn_;
};

} // namespace calculator
