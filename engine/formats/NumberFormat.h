#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Number texts as the system's .NET-style format strings give them (invariant culture:
// "." decimal point, "," thousands separator; NaN is "NaN", infinities "∞" and "-∞").
// As in .NET Core 3.0 and later, a negative value that rounds to zero keeps its sign ("-0.0").

// "{0:D2}": at least two digits, zero padded; the sign comes before the padding ("-05").
std::string FormatD2(std::int64_t value);

// "{0:0.0}": one decimal. The value is first taken to 15 significant digits, then the
// decimal is rounded half away from zero (0.25 -> "0.3", 0.35 -> "0.4").
std::string FormatFixed1(double value);

// "{0:N2}": thousands separators and two decimals, correctly rounded (1234.5 -> "1,234.50").
std::string FormatN2(double value);

// double.ToString(): the shortest text that reads back to the same value; scientific
// ("1E+20", "1E-05") when the decimal exponent is at least 15 (or the digit count) or below -4.
std::string DoubleToString(double value);

}  // namespace engine
