#pragma once
// The texts drawn on a printer page, for the tests that check a page's layout: each text's
// outline on the page (its advance and the font's ascent and descent at the printer's
// resolution, turned as the text is) and the printable area it must lie within, in the
// printer's device pixels. A witness is told of every text drawn on a printer while it is set;
// the programs set none, and then noting a text costs one test.

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace platform {

struct PageText {
    QString text;
    QPolygonF outline; // the text's box on the page, corner by corner
    QRectF printable;  // the page's printable area
};

using PageTextWitness = std::function<void(const PageText&)>;

// Sets the witness (an empty one: none).
void WitnessPageTexts(PageTextWitness witness);

// Tells the witness of `text` before `painter` draws it in its own font with its baseline
// starting at `baseline`; nothing unless the painter draws on a printer.
void NotePageText(const QPainter& painter, QPointF baseline, const QString& text);

} // namespace platform
