#include "drawing/font_engine.h"

#include "common/cp1252.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <map>
#include <memory>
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
};

Reference& ReferenceFor(const LogFont& f)
{
    static std::map<StyleKey, Reference> cache;
    const StyleKey key = KeyOf(f);
    auto it = cache.find(key);
    if (it == cache.end()) {
        Reference r;
        r.font = BaseFont(f);
        r.font.setPointSizeF(kReferenceEm * 72.0 / kReferenceDpi);
        r.metrics = std::make_unique<QFontMetricsF>(r.font, ReferenceDevice());
        it = cache.emplace(key, std::move(r)).first;
    }
    return it->second;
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
    const double cell = r.metrics->ascent() + r.metrics->descent();
    return cell > 0 ? font.height * kReferenceEm / cell : font.height;
}

QFont QtFont(const LogFont& font, double pixelsPerUnit, double dpi)
{
    QFont f = BaseFont(font);
    double px = EmHeight(font) * std::fabs(pixelsPerUnit);
    if (!std::isfinite(px) || px < 0.01)
        px = 0.01;
    f.setPointSizeF(px * 72.0 / (dpi > 0 ? dpi : kReferenceDpi));
    return f;
}

double TextAdvance(const LogFont& font, std::string_view cp1252)
{
    const Reference& r = ReferenceFor(font);
    const QString text = QString::fromStdString(common::FromCp1252(cp1252));
    return r.metrics->horizontalAdvance(text) * EmHeight(font) / kReferenceEm;
}

FontMetricsF MetricsOf(const LogFont& font)
{
    const Reference& r = ReferenceFor(font);
    const double k = EmHeight(font) / kReferenceEm;
    return {r.metrics->ascent() * k, r.metrics->descent() * k, EmHeight(font)};
}

} // namespace drawing
