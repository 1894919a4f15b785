#pragma once
// Fonts for the font records: which installed family stands for a face name, the Qt font for
// a record at a given pixel size, and text measured on a fixed 96-dpi reference so that
// layouts do not depend on the screen.

#include "drawing/device_context.h"
#include "drawing/gdi.h"

#include <QFont>
#include <QString>

namespace drawing {

// "Arial" -> "Liberation Sans" and the other metric-compatible families.
QString FamilyFor(const std::string& faceName);

// The em height in logical units that a record's height asks for (a negative height is the
// character height; a positive one the cell height; 0 a default of 12).
double EmHeight(const LogFont& font);

// The pixel size of a record's em whose logical units are `pixelsPerUnit` device pixels
// (at least 0.01).
double PixelSize(const LogFont& font, double pixelsPerUnit);

// The Qt font of a record whose logical units are `pixelsPerUnit` device pixels on a device
// of `dpi` dots per inch (text is drawn upright; the escapement is the caller's).
QFont QtFont(const LogFont& font, double pixelsPerUnit, double dpi);

// Width of `cp1252` text and the metrics of the font, in logical units of the record.
// Advances are measured once per face, weight, style and text, at the reference size, and
// kept: shaping the same labels again and again would be most of a drawing's time.
double TextAdvance(const LogFont& font, std::string_view cp1252);
// The width of `cp1252` text in the font at an em of `pixelSize` device pixels, scaled from
// the same advance: how a device lays out the text the recording measured.
double DeviceAdvance(const LogFont& font, std::string_view cp1252, double pixelSize);
// Whether measured advances are kept and read back (on); off, every text is measured again,
// as tests do to show that the kept ones are the same numbers.
void KeepTextAdvances(bool on);
struct FontMetricsF {
    double ascent = 0;
    double descent = 0;
    double em = 0;
};
FontMetricsF MetricsOf(const LogFont& font);

} // namespace drawing
