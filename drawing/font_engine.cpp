#include "drawing/font_engine.h"

#include "common/cp1252.h"
#include "drawing/lru_cache.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace drawing {

namespace {

// Metrics are taken once per face and style at this em size and scaled: with hinting off
// the advances grow linearly with the size, so a layout is the same at every size.
constexpr double kReferenceEm = 1000.0;
constexpr double kReferenceDpi = 96.0;

QPaintDevice* ReferenceDevice()
{
    static QImage image = [] {
        QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dpm = static_cast<int>(std::lround(kReferenceDpi / 0.0254));
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return &image;
}

using StyleKey = std::tuple<std::string, int32_t, bool, bool, bool>;

// A text's advance is kept per style for this many texts, the least recently used dropped
// past that, so a long session of ever new lengths does not grow it without end. The largest
// hip layout the panel takes (32767 jacks a side) writes 32786 different texts: the bound
// keeps that layout's texts twice over, as they stand before and after a change.
constexpr std::size_t kMaxKeptAdvances = std::size_t{1} << 17;
bool keepAdvances = true;

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

StyleKey KeyOf(const LogFont& f)
{
    return {f.FaceName(), f.weight, f.italic != 0, f.underline != 0, f.strikeOut != 0};
}

QFont BaseFont(const LogFont& f)
{
    QFont font(FamilyFor(f.FaceName()));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    const int weight = std::clamp(f.weight <= 0 ? 400 : f.weight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(f.italic != 0);
    font.setUnderline(f.underline != 0);
    font.setStrikeOut(f.strikeOut != 0);
    return font;
}

struct Reference {
    QFont font;
    std::unique_ptr<QFontMetricsF> metrics;
    // The metrics at the reference size, read once.
    double ascent = 0;
    double descent = 0;
    // Advances at the reference size by Windows-1252 text.
    LruCache<std::string, double, TextHash, std::equal_to<>> advances{kMaxKeptAdvances};
};

bool SameStyle(const LogFont& a, const LogFont& b)
{
    return a.weight == b.weight && (a.italic != 0) == (b.italic != 0) &&
           (a.underline != 0) == (b.underline != 0) && (a.strikeOut != 0) == (b.strikeOut != 0) &&
           std::strncmp(a.faceName.data(), b.faceName.data(), a.faceName.size()) == 0;
}

Reference& ReferenceFor(const LogFont& f)
{
    static std::map<StyleKey, Reference> cache;
    // Most calls ask for the style of the call before.
    static Reference* last = nullptr;
    static LogFont lastFont;
    if (last && SameStyle(f, lastFont))
        return *last;
    const StyleKey key = KeyOf(f);
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache.try_emplace(key).first;
        Reference& r = it->second;
        r.font = BaseFont(f);
        r.font.setPointSizeF(kReferenceEm * 72.0 / kReferenceDpi);
        r.metrics = std::make_unique<QFontMetricsF>(r.font, ReferenceDevice());
        r.ascent = r.metrics->ascent();
        r.descent = r.metrics->descent();
    }
    last = &it->second;
    lastFont = f;
    return *last;
}

// The advance of `cp1252` text at the reference size.
double ReferenceAdvance(Reference& r, std::string_view cp1252)
{
    if (!keepAdvances)
        return r.metrics->horizontalAdvance(QString::fromStdString(common::FromCp1252(cp1252)));
    if (const double* kept = r.advances.Find(cp1252))
        return *kept;
    const double advance = r.metrics->horizontalAdvance(QString::fromStdString(common::FromCp1252(cp1252)));
    r.advances.Insert(std::string(cp1252), advance);
    return advance;
}

} // namespace

QString FamilyFor(const std::string& faceName)
{
    static const std::map<std::string, QString> substitutes = {
        {"arial", "Liberation Sans"},         {"helvetica", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"}, {"system", "Liberation Sans"},
        {"", "Liberation Sans"},              {"times new roman", "Liberation Serif"},
        {"courier new", "Liberation Mono"},   {"courier", "Liberation Mono"},
    };
    const QString name = QString::fromStdString(faceName);
    const auto it = substitutes.find(name.toLower().toStdString());
    return it != substitutes.end() ? it->second : name;
}

double EmHeight(const LogFont& font)
{
    if (font.height < 0)
        return -static_cast<double>(font.height);
    if (font.height == 0)
        return 12.0;
    const Reference& r = ReferenceFor(font);
    const double cell = r.ascent + r.descent;
    return cell > 0 ? font.height * kReferenceEm / cell : font.height;
}

double PixelSize(const LogFont& font, double pixelsPerUnit)
{
    const double px = EmHeight(font) * std::fabs(pixelsPerUnit);
    return !std::isfinite(px) || px < 0.01 ? 0.01 : px;
}

QFont QtFont(const LogFont& font, double pixelsPerUnit, double dpi)
{
    QFont f = BaseFont(font);
    f.setPointSizeF(PixelSize(font, pixelsPerUnit) * 72.0 / (dpi > 0 ? dpi : kReferenceDpi));
    return f;
}

double TextAdvance(const LogFont& font, std::string_view cp1252)
{
    Reference& r = ReferenceFor(font);
    return ReferenceAdvance(r, cp1252) * EmHeight(font) / kReferenceEm;
}

double DeviceAdvance(const LogFont& font, std::string_view cp1252, double pixelSize)
{
    return ReferenceAdvance(ReferenceFor(font), cp1252) * pixelSize / kReferenceEm;
}

void KeepTextAdvances(bool on)
{
    keepAdvances = on;
}

FontMetricsF MetricsOf(const LogFont& font)
{
    const Reference& r = ReferenceFor(font);
    const double em = EmHeight(font);
    const double k = em / kReferenceEm;
    return {r.ascent * k, r.descent * k, em};
}

} // namespace drawing
