/*
 * Reports a text about to be drawn on a printer page to a single witness shared by the whole
 * process.
 */
#include "platform/page_texts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <utility>

namespace platform {

namespace {

PageTextWitness& Witness()
{
    static PageTextWitness witness;
    return witness;
}

} // namespace

void WitnessPageTexts(PageTextWitness witness) { Witness() = std::move(witness); }

void NotePageText(const QPainter& painter, QPointF baseline, const QString& text)
{
    if (!Witness())
        return;
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Printer)
        return;
    const QFontMetricsF fm(painter.font(), device);
    // The baseline lies inside the box, not on its top: with baseline y 100, ascent 30 and descent
    // 8 the box runs from 70 to 108.
    const QRectF box(baseline.x(), baseline.y() - fm.ascent(), fm.horizontalAdvance(text), fm.ascent() + fm.descent());
    Witness()({text, painter.combinedTransform().map(QPolygonF(box)),
               QRectF(0, 0, device->width(), device->height())});
}

} // namespace platform
