/*
 * Builds number texts from a sign, a digit string and a scale. FormatFixed1 and DoubleToString
 * settle NaN and infinity first, take the magnitude through printf or to_chars into Digits, then
 * lay the digits out around the point; FormatN2 lets fmt round and only inserts the commas. The
 * sign is read from the original value, so it survives when the magnitude rounds to zero.
 */
#include "engine/formats/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

// A finite magnitude as 0.d1d2d3... x 10^scale; no digits means zero.
struct Digits {
    // 123.45 is held as "12345" with scale 3, and 0.05 as "5" with scale -1.
    std::string digits;
    int scale = 0;
};

// Splits "d.ddde±x" (from printf or to_chars) into digits and scale, dropping trailing zeros.
Digits FromScientific(std::string_view text) {
    Digits result;
    std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') result.digits += c;
    }
    // The exponent counts from d.ddd but the scale from 0.ddd, hence the 1: "1.5e+02" gives "15"
    // with scale 3.
    result.scale = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
    if (result.digits.empty()) result.scale = 0;
    return result;
}

Digits ShortestDigits(double magnitude) {
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    return FromScientific({buffer, static_cast<std::size_t>(end - buffer)});
}

Digits SignificantDigits(double magnitude, int count) {
    char buffer[64];
    int size = std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, magnitude);
    return FromScientific({buffer, static_cast<std::size_t>(std::max(size, 0))});
}

// Keeps `decimals` digits after the point, rounding half away from zero on the next digit.
void RoundAwayFromZero(Digits& number, int decimals) {
    // The index of the first digit to drop. For 0.25 and one decimal, keep is 1, the digit there
    // is 5, and "2" becomes "3".
    int keep = number.scale + decimals;
    if (keep < 0 || keep >= static_cast<int>(number.digits.size())) {
        // A negative keep means the value is below a tenth of the last kept place, so it rounds to
        // zero. In the other case there is no digit to drop.
        if (keep < 0) number = {};
        return;
    }
    bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        while (!number.digits.empty() && number.digits.back() == '9') number.digits.pop_back();
        // The carry ran off the front: 9.96 to one decimal leaves no digits and becomes "1" with
        // scale 2, which is 10.
        if (number.digits.empty()) {
            number.digits = "1";
            ++number.scale;
        } else {
            ++number.digits.back();
        }
    }
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) number.scale = 0;
}

// The digit at a position counted from the first digit; zero outside the digits.
char DigitAt(const Digits& number, int position) {
    if (position < 0 || position >= static_cast<int>(number.digits.size())) return '0';
    return number.digits[static_cast<std::size_t>(position)];
}

std::optional<std::string> NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-\u221E" : "\u221E";
    return std::nullopt;
}

std::string Sign(double value) { return std::signbit(value) ? "-" : ""; }

}  // namespace

std::string FormatD2(std::int64_t value) {
    // Negating as unsigned also works for the smallest int64, whose magnitude no signed 64-bit
    // value can hold.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return fmt::format("{}{:02}", value < 0 ? "-" : "", magnitude);
}

std::string FormatFixed1(double value) {
    if (auto text = NonFiniteText(value)) return *text;
    // .NET takes a double to 15 significant digits before applying a custom format.
    Digits number = SignificantDigits(std::fabs(value), 15);
    RoundAwayFromZero(number, 1);
    std::string text = Sign(value);
    if (number.scale <= 0) text += '0';
    for (int i = 0; i < number.scale; ++i) text += DigitAt(number, i);
    text += '.';
    text += DigitAt(number, number.scale);
    return text;
}

std::string FormatN2(double value) {
    if (auto text = NonFiniteText(value)) return *text;
    std::string plain = fmt::format("{:.2f}", std::fabs(value));
    std::size_t point = plain.find('.');
    std::string text = Sign(value);
    for (std::size_t i = 0; i < point; ++i) {
        // A comma goes where the digits left before the point are a multiple of three, but not at
        // the very start: 1234567 becomes 1,234,567.
        if (i > 0 && (point - i) % 3 == 0) text += ',';
        text += plain[i];
    }
    text += plain.substr(point);
    return text;
}

std::string DoubleToString(double value) {
    if (auto text = NonFiniteText(value)) return *text;
    Digits number = ShortestDigits(std::fabs(value));
    std::string text = Sign(value);
    int digitCount = static_cast<int>(number.digits.size());
    // 1E+14 has scale 15 and stays plain, 1E+15 has scale 16 and turns scientific; 0.0001 has
    // scale -3 and stays plain, 0.00001 does not.
    bool scientific = number.scale > std::max(digitCount, 15) || number.scale < -3;
    int integerDigits = scientific ? 1 : number.scale;
    if (integerDigits <= 0) text += '0';
    for (int i = 0; i < integerDigits; ++i) text += DigitAt(number, i);
    int next = std::max(integerDigits, 0);
    if (next < digitCount) {
        text += '.';
        // Starting at a negative position makes DigitAt supply the zeros after the point: 0.001
        // has scale -2, so two zeros precede the "1".
        for (int i = integerDigits; i < digitCount; ++i) text += DigitAt(number, i);
    }
    if (scientific) {
        int exponent = number.scale - 1;
        text += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    return text;
}

}  // namespace engine
