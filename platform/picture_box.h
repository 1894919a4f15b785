#pragma once
// The picture box: a widget with a scale (twips by default; a negative ScaleHeight has y
// growing upwards) that keeps the last picture played into it and draws it again whenever
// it repaints.

#include "platform/canvas_target.h"

#include <QFrame>
#include <QImage>

namespace platform {

class PictureBox : public QFrame, public CanvasTarget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    int32_t hdc() const override { return hdc_; }
    int32_t Technology() const override { return 1; }

    float ScaleWidth() const override;
    float ScaleHeight() const override;
    void SetScaleWidth(float value);
    void SetScaleHeight(float value) override;
    int32_t ScaleMode() const override { return scale_.Mode(); }
    void SetScaleMode(int32_t mode) override { scale_.SetMode(mode); }
    // One twip a unit with y growing up, as the drawing boxes are designed.
    void SetTwipsYUp() { scale_.SetTwipsYUp(); }
    float ScaleLeft() const { return static_cast<float>(scale_.Left()); }
    float ScaleTop() const { return static_cast<float>(scale_.Top()); }
    float ScaleX(double value, int32_t fromScale, int32_t toScale) const override;
    float ScaleY(double value, int32_t fromScale, int32_t toScale) const override;
    float Width() const override;
    float Height() const override;

    // Clears the box to its back colour and forgets the picture.
    void Cls() override;
    void Present(PaintFn paint) override;
    bool HasPicture() const { return static_cast<bool>(picture_); }

    uint32_t BackColor() const { return backColor_; }
    void SetBackColor(uint32_t rgb);

    // The inner area as it is drawn now.
    QImage Snapshot() const;

    // The display flag: while off, the box keeps what the screen shows of it and does not
    // repaint, so a picture that is being replaced is not seen half made; switching it on
    // shows the box's picture at once. On when the box is made.
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double InnerWidthTwips() const;
    double InnerHeightTwips() const;
    // The back colour and the picture on `image`.
    void Draw(QImage& image) const;
    void Render() const;
    // Draws the picture straight into the window's image where this widget's paint lands
    // there in the buffer's format, one pixel a pixel, its contents wholly to be painted:
    // the same pixels as the buffer's, without filling and copying a second image of the
    // box. False, drawing nothing, elsewhere.
    bool PaintInPlace();

    Scale scale_;
    PaintFn picture_;
    uint32_t backColor_ = 0xFFFFFF;
    int32_t hdc_;
    mutable QImage buffer_;
    // The buffer does not hold the picture.
    mutable bool dirty_ = true;
    // The picture was painted in place and the buffer not made: a second paint of the same
    // picture makes it, so that later paints copy it.
    bool shownInPlace_ = false;
    bool autoRedraw_ = true;
};

} // namespace platform
