#pragma once
// The main window's two unit systems as data: what the unit switch gives the fields, the
// converter, the window's constants, both rezudes and the length lists. In imperial mode a
// length is a number of inches shown in feet, inches and fractions, and a slope a rise per 12;
// in metric mode a length is a number of millimetres shown whole, and a slope a rise per 1000.

#include <cstdint>
#include <span>

#include "app/window_parts.h"

namespace app {

enum class UnitSystem : int8_t { Imperial, Metric };

// The default roof both rezudes get, in the system's length unit (the slope a rise per the
// system's slope denominator), given in this order.
struct DefaultRoof {
    float slope, span, hipValSpan, overhang;
    float thickness, depth;               // rezude lumber
    float fasciaThickness, fasciaHeight;
    float ridgeThickness, ridgeDepth;
    float hipValThickness, hipValDepth;
    float kneewall;
};

struct UnitSystemValues {
    UnitSystem system;
    FieldUnits fields;                    // every feet-inch field and two-value combo
    // The hidden converter MzrConverter1.
    int converterBaseUnits, converterUnits, converterDecimalPlaces;
    bool converterShowUnits;
    const char* toolsCaption;             // the menu bar's calculator command
    int16_t slopeDenominator;
    double hipVal;                        // HIPVALFACTOR is hipVal / slopeDenominator
    float scalefactor;                    // drawing units per length unit
    int16_t rezudeUnits;                  // CRezude::Units
    double thirdRun;                      // FtSpan(2)
    DefaultRoof roof;
    std::span<const char* const> upperFascia; // FTUpperFascia's entries
    std::span<const char* const> spacing;     // cboSpacing's entries
};

const UnitSystemValues& UnitSystemValuesOf(UnitSystem system);

} // namespace app
