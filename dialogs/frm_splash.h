#pragma once
// The splash window: product name, maker line, platform and version over a tiled wood-grain
// background beside a framing square. Frameless and modal; it closes itself on the seventh
// one-second tick, at once on Esc, on a click on the picture, or on a double-click on the
// background, the product name or the maker line.

#include <QDialog>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QTimer;

namespace drawing {
class FormFX;
}

namespace dialogs {

// The version shown: major, minor, revision.
struct SplashInfo {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

class frmSplash : public QDialog {
    Q_OBJECT
public:
    // What lies at a point of the client area, front first.
    enum class Element {
        None,          // outside the client area
        Background,
        Image1,        // the framing square, over its whole rectangle
        CompanyProduct,
        ProductName,
        Platform,
        Version,
        Warning,
        Copyright,
        Company,
    };
    enum class Press { Click, DoubleClick };

    // The closing rule: what a click or double-click on an element does.
    static bool ClosesOn(Element element, Press press);
    // The closing rule of the keys: Esc (27) only.
    static bool ClosesOnKey(int keyAscii) { return keyAscii == 27; }

    explicit frmSplash(SplashInfo info, QWidget* parent = nullptr);
    ~frmSplash() override;

    // The element at a point given in client-area pixels.
    Element HitTest(QPoint clientPoint) const;
    // One tick of Timer1: the seventh closes the window.
    void Timer1_Timer();
    int16_t Ticks() const { return ticks_; }

    // The client area, inside the dialog border.
    QWidget* Client() const;

    std::array<QLabel*, 2> lblCompanyProduct{};
    std::array<QLabel*, 2> lblProductName{};
    std::array<QLabel*, 4> lblPlatform{};
    std::array<QLabel*, 2> lblVersion{};
    QLabel* lblWarning = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblCompany = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;   // never shown: holds the tile
    QTimer* Timer1 = nullptr;

    // Width of the fixed dialog border around the client area, in pixels.
    static constexpr int kBorder = 3;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class ClientArea;
    void Form_Load();
    void PaintClient(QPainter& painter);
    Element ElementAt(QPoint dialogPoint) const;
    void OnPress(Element element, Press press);

    SplashInfo info_;
    ClientArea* client_ = nullptr;
    std::unique_ptr<drawing::FormFX> formFX_;
    QPixmap tile_;
    Element pressed_ = Element::None;
    int16_t ticks_ = 0;
};

// Shows the splash modally without an owner and returns when it has closed.
void ShowSplash(const SplashInfo& info);

} // namespace dialogs
