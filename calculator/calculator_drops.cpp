// The readout as a drag source and drop target.

#include "calculator/calculator_window.h"
#include "calculator/core/drop_rules.h"
#include "calculator/drag_controller.h"
#include "calculator/key_widgets.h"
#include "common/twips.h"

namespace calculator {

// Makes the readout both a source and a target of drags, and carries out what is dropped on it.
// AttachDrag registers the callbacks with the shared drag controller, and without a controller it
// does nothing. While a drag is over the readout, the position and the pending action choose the
// image; on the drop, ReadoutDrop gets the engine, the source's caption and the side hit, and acts
// on the window through a small host object.
void Calculator::AttachDrag()
{
    DragController* drag = services_.drag;
    if (!drag)
        return;
    SetTag(Readout, "readout");
    drag->AddSource(Readout);
    drag->AddTarget(Readout, {[this](QWidget* source, double x, double y) { Readout_DragOver(source, x, y); },
                              [this](QWidget* source, double x, double y) { Readout_DragDrop(source, x, y); }});
    connect(Readout, &MouseLabel::pressed, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            Readout_MouseDown();
    });
}

// Puts the default image back at each left press, so one left by an earlier drag does not carry
// over.
void Calculator::Readout_MouseDown()
{
    if (services_.drag)
        services_.drag->SetImage(Readout, DragImage::Default);
}

void Calculator::Readout_DragOver(QWidget* Source, double X, double)
{
    DragController* drag = services_.drag;
    if (!drag)
        return;
    // X is compared with the readout's width in twips, so both must be in that unit. An empty
    // result leaves the present images as they are.
    const std::optional<DragImage> image =
        ReadoutDragOverImage(action_, X, common::PixelsToTwips(Readout->width()));
    if (!image)
        return;
    drag->SetImage(Readout, *image);
    drag->SetImage(Source, *image);
}

void Calculator::Readout_DragDrop(QWidget* Source, double X, double)
{
    // Adapter that lets the drop rules work without knowing the window. Being local to a member
    // function, it may use Calculator's private members.
    class Host : public ReadoutDropHost {
    public:
        explicit Host(Calculator& c) : c_(c) {}
        std::string ReadoutCaption() const override { return c_.readout_; }
        void SetReadoutCaption(const std::string& text) override { c_.SetReadout(text); }
        void ShowCalculatorTape() override { c_.services_.tape.ShowCalculatorTape(); }
        void AddCalculatorTapeLines(const std::vector<std::string>& lines) override
        {
            c_.services_.tape.AppendLines(0, lines);
        }
        void ScrollTapeToEnd() override { c_.services_.tape.ScrollTapeToEnd(); }
        void EqualClick() override { c_.Equal_Click(); }
        void ResetReadoutDragImage() override
        {
            if (c_.services_.drag)
                c_.services_.drag->SetImage(c_.Readout, DragImage::Default);
        }
        void FocusEqualKey() override { c_.ActivateEqualKey(); }

    private:
        Calculator& c_;
    };
    // The host holds only a reference to the window and lives for this one call.
    Host host(*this);
    ReadoutDrop(engine_, host, SourceCaption(Source), SideOf(X, common::PixelsToTwips(Readout->width())));
}

} // namespace calculator
