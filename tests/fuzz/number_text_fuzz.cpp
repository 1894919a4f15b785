// The number texts and number rules of common/: the leading-number reader, the sign-place,
// general and pattern forms, the rounding and whole-number conversions, and the
// Windows-1252 codec. Nothing may crash; the properties below must hold.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "common/cp1252.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "fuzz_support.h"

namespace {

// A whole-number conversion: overflow (6) is its only error, and it comes exactly when the
// value does not fit.
template <typename Int, typename Convert>
void CheckConversion(double x, Convert convert)
{
    const double r = common::RoundHalfEven(x);
    const bool fits = std::isfinite(r) && r >= static_cast<double>(std::numeric_limits<Int>::min()) &&
                      r <= static_cast<double>(std::numeric_limits<Int>::max());
    try {
        const Int v = convert(x);
        FUZZ_CHECK(fits && static_cast<double>(v) == r);
    } catch (const common::AppError& e) {
        FUZZ_CHECK(!fits && e.number() == 6);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const double x = in.ConsumeFloatingPoint<double>();
    const int digits = in.ConsumeIntegralInRange(1, 17);
    const int decimals = in.ConsumeIntegralInRange(-2, 30);
    const char mark = in.ConsumeBool() ? ',' : '.';
    const std::string pattern = in.ConsumeRandomLengthString(40);
    const std::string text = in.ConsumeRemainingBytesAsString();

    (void)common::LeadingNumber(text);
    const std::string signPlace = common::NumberText(x, digits);
    const std::string general = common::GeneralNumber(x, digits, mark);
    FUZZ_CHECK(!signPlace.empty() && !general.empty());
    if (std::isfinite(x)) {
        // The sign-place text reads back with its sign, to its digits.
        const double back = common::LeadingNumber(signPlace);
        FUZZ_CHECK(std::isfinite(back) || std::fabs(x) > 1e300);
        FUZZ_CHECK(x == 0 || back == 0 || std::signbit(back) == std::signbit(x));
    }
    try {
        (void)common::FormatPattern(x, pattern, mark);
    } catch (const common::AppError&) {
        // A pattern the form does not know is an error of its own, never a crash.
    }
    using Round = double (*)(double, int);
    for (const Round round : {static_cast<Round>(&common::RoundHalfEven), static_cast<Round>(&common::RoundHalfAway)}) {
        try {
            (void)round(x, decimals);
            FUZZ_CHECK(decimals >= 0);
        } catch (const common::AppError& e) {
            FUZZ_CHECK(decimals < 0 && e.number() == 5);
        }
    }
    CheckConversion<int16_t>(x, common::ToInt16);
    CheckConversion<int32_t>(x, common::ToInt32);
    const double whole = common::RoundHalfEven(x);
    FUZZ_CHECK(common::FitsInt32(x) == (std::isfinite(x) && whole >= -2147483648.0 && whole <= 2147483647.0));
    (void)common::ToSingle(x);

    // Every byte has a character: Windows-1252 to UTF-8 and back gives the bytes again.
    const std::string utf8 = common::FromCp1252(text);
    FUZZ_CHECK(common::ToCp1252(utf8) == text);
    (void)common::ToCp1252(text); // any bytes, valid UTF-8 or not
    return 0;
}
