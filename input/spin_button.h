#pragma once
// SpinButton: the small up/down button beside a length field, in place of the third-party
// spin control. A click on the up arrow raises SpinUp, on the down arrow SpinDown; held
// down, an arrow repeats, each repeat one more event. Moving the mouse over it raises
// MouseMove. The events carry nothing: the panel knows the button's index.

#include <QWidget>

class QToolButton;

namespace input {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* UpArrow() const { return up_; }
    QToolButton* DownArrow() const { return down_; }

    QSize sizeHint() const override;

signals:
    void SpinUp();
    void SpinDown();
    void MouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace input
