/*
 * Holds two constant tables, one for each unit system, and picks between them. The metric lengths
 * are round millimetre figures of their own, not conversions: the span is 144 inches in one and
 * 3600 mm, not 3657.6, in the other.
 */
#include "app/unit_system.h"

#include "controls/core/mzr_converter.h"
#include "input/length_lists.h"

namespace app {

namespace {

// hipVal is the diagonal of a square whose side is the slope denominator: 12 x 1.41421 = 16.97.
// The roof's numbers go by position, in DefaultRoof's order.
constexpr UnitSystemValues kImperial{
    .system = UnitSystem::Imperial,
    // The slopes and the bay angle show decimal numbers.
    .fields = {controls::FractMezur, controls::InchBase, 4, controls::DecInch},
    .converterBaseUnits = controls::InchBase,
    .converterUnits = controls::FractMezur,
    .converterDecimalPlaces = 4,
    .converterShowUnits = true,
    .toolsCaption = "Mezur &Calculator",
    .slopeDenominator = 12,
    .hipVal = 16.970562,
    .scalefactor = 10,
    .rezudeUnits = 0,
    .thirdRun = 144,
    .roof = {1, 144, 144, 10.5f, 1.5f, 7.25f, 1.5f, 5.5f, 1.5f, 7.25f, 1.5f, 7.25f, 0},
    .upperFascia = input::kImperialUpperFascia,
    .spacing = input::kImperialSpacing,
};

constexpr UnitSystemValues kMetric{
    .system = UnitSystem::Metric,
    .fields = {controls::Millimeters, controls::MillimeterBase, 0, controls::Millimeters},
    .converterBaseUnits = controls::MillimeterBase,
    .converterUnits = controls::Millimeters,
    .converterDecimalPlaces = 0,
    .converterShowUnits = false,
    .toolsCaption = "&Calculator",
    .slopeDenominator = 1000,
    .hipVal = 1414.2135,
    .scalefactor = 1,
    .rezudeUnits = 1,
    .thirdRun = 3600,
    .roof = {100, 3600, 3600, 300, 38, 184, 38, 140, 38, 184, 38, 184, 0},
    .upperFascia = input::kMetricUpperFascia,
    .spacing = input::kMetricSpacing,
};

} // namespace

// The reference stays valid for the whole run, so callers may keep it.
const UnitSystemValues& UnitSystemValuesOf(UnitSystem system)
{
    return system == UnitSystem::Metric ? kMetric : kImperial;
}

} // namespace app
