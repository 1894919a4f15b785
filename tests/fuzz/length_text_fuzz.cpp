// Length texts: reading and writing through MzrConverter with settings taken from the input,
// unchecked as a stored form hands them over (any unit, base, denominator and places).
// Neither direction may fail or throw; a text written from a finite value reads back finite.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "controls/core/mzr_converter.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    controls::MzrSettings s;
    // Mostly the values a form holds, sometimes any value at all.
    const bool wild = in.ConsumeIntegralInRange<int>(0, 7) == 0;
    s.Units = static_cast<controls::MzrUnits>(wild ? in.ConsumeIntegral<int32_t>()
                                                   : in.ConsumeIntegralInRange<int32_t>(0, 6));
    s.BaseUnits = static_cast<controls::BaseUnit>(wild ? in.ConsumeIntegral<int32_t>()
                                                       : in.ConsumeIntegralInRange<int32_t>(0, 1));
    s.FractionalValue = wild ? in.ConsumeIntegral<int32_t>() : 1 << in.ConsumeIntegralInRange(0, 6);
    s.DecimalPlaces = wild ? in.ConsumeIntegral<int16_t>() : in.ConsumeIntegralInRange<int16_t>(0, 16);
    s.ShowDash = in.ConsumeBool();
    s.ShowUnits = in.ConsumeBool();
    s.ShowMMSeparator = in.ConsumeBool();
    s.Enabled = in.ConsumeIntegralInRange<int>(0, 15) != 0;
    const char mark = in.ConsumeBool() ? ',' : '.';
    const double number = in.ConsumeFloatingPoint<double>();
    const std::string text = in.ConsumeRemainingBytesAsString();

    controls::MzrConverter c(mark);
    c.StoreSettings(s);
    try {
        std::string normalised = text;
        const double read = c.Mezur2Inch(normalised);
        const double again = c.Mezur2Inch(std::string_view(text));
        FUZZ_CHECK(std::isnan(read) ? std::isnan(again) : read == again);
        (void)c.Mezur2Inch(std::string_view(normalised));
        (void)c.Inch2Mezur(std::string_view(text));
        for (const double x : {read, number}) {
            const std::string written = c.Inch2Mezur(x);
            const double back = c.Mezur2Inch(std::string_view(written));
            if (std::isfinite(x) && std::fabs(x) < 1e12)
                FUZZ_CHECK(std::isfinite(back));
        }
    } catch (...) {
        FUZZ_CHECK(!"the converter threw");
    }
    return 0;
}
