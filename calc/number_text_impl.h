// The parsing and formatting rules of number_text.h, written once over any type that implements the
// 80-bit extended format: the product uses the soft ExtendedFloat; tests also instantiate them over
// the processor's own long double where that is the same format, to prove the two agree.
//
// A Real type needs *, / and + (like signs) rounded to nearest, unary -, and an ExtendedArithmetic<Real>
// specialization with the members used below.
#pragma once

#include "extended_float.h"
#include "power_of_ten.h"
#include "rounding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zvenar {

template <class Real>
struct ExtendedArithmetic;

template <>
struct ExtendedArithmetic<ExtendedFloat> {
    static ExtendedFloat fromExtended(ExtendedFloat value) { return value; }
    static ExtendedFloat fromUint64(std::uint64_t value) { return ExtendedFloat::fromUint64(value); }
    static ExtendedFloat infinity() { return ExtendedFloat::infinity(); }
    static bool isFinite(ExtendedFloat value) { return value.isFinite(); }
    static bool isNaN(ExtendedFloat value) { return value.isNaN(); }
    static bool isNormal(ExtendedFloat value) { return value.isNormal(); }
    static bool isNegative(ExtendedFloat value) { return value.isNegative(); }
    static int exponentField(ExtendedFloat value) { return value.exponentField(); }
    static ExtendedFloat abs(ExtendedFloat value) { return value.abs(); }
    static std::uint64_t roundToUint64(ExtendedFloat value) { return value.roundToUint64(); }
};

// value * 10^n, rounding after each of at most three factors; see number_text.h.
template <class Real>
Real scaleByPowerOfTen(Real value, std::int64_t n) {
    using A = ExtendedArithmetic<Real>;
    const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    if (magnitude >= 5120) {
        return n > 0 ? value * A::infinity() : value / A::infinity();
    }
    const PowerOfTenTable& powers = powersOfTen();
    const ExtendedFloat* factors[] = {
        magnitude % 32 != 0 ? &powers.units[magnitude % 32] : nullptr,
        (magnitude / 32) % 16 != 0 ? &powers.thirtyTwos[(magnitude / 32) % 16] : nullptr,
        magnitude / 512 != 0 ? &powers.fiveTwelves[magnitude / 512] : nullptr,
    };
    for (const ExtendedFloat* factor : factors) {
        if (factor != nullptr) {
            const Real f = A::fromExtended(*factor);
            value = n >= 0 ? value * f : value / f;
        }
    }
    return value;
}

// Mantissa digits accumulate in an integer while M * 10 + d stays below 2^64: there every step of
// the rounded accumulation is exact, so the result is the same and parsing short texts is cheap.
template <class Real>
class DigitAccumulator {
public:
    void push(unsigned digit) {
        using A = ExtendedArithmetic<Real>;
        if (!inReal_) {
            if (integer_ <= (UINT64_MAX - 9) / 10) {
                integer_ = integer_ * 10 + digit;
                return;
            }
            inReal_ = true;
            real_ = A::fromUint64(integer_);
        }
        real_ = real_ * A::fromUint64(10) + A::fromUint64(digit);
    }
    Real value() const { return inReal_ ? real_ : ExtendedArithmetic<Real>::fromUint64(integer_); }

private:
    std::uint64_t integer_ = 0;
    bool inReal_ = false;
    Real real_{};
};

// Parses text with the given separator (UTF-8 bytes of one code point); nullopt when invalid.
template <class Real>
std::optional<Real> parseNumber(std::string_view text, std::string_view mark) {
    using A = ExtendedArithmetic<Real>;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    DigitAccumulator<Real> mantissa;
    bool consumed = false;
    while (i < text.size() && isDigit(text[i])) {
        mantissa.push(static_cast<unsigned>(text[i] - '0'));
        consumed = true;
        ++i;
    }
    std::int64_t fractionDigits = 0;
    if (text.substr(i).starts_with(mark)) {
        i += mark.size();
        consumed = true;
        while (i < text.size() && isDigit(text[i])) {
            mantissa.push(static_cast<unsigned>(text[i] - '0'));
            ++fractionDigits;
            ++i;
        }
    }
    if (!consumed) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        while (i < text.size() && isDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    Real value = scaleByPowerOfTen(mantissa.value(), exponent - fractionDigits);
    if (negative) {
        value = -value;
    }
    if (!A::isFinite(value)) {
        return std::nullopt;  // beyond the range, or 0 * infinity on the way
    }
    return value;
}

// Formats value with the given separator (UTF-8 bytes of one code point).
template <class Real>
std::string formatNumber(Real value, std::string_view mark) {
    using A = ExtendedArithmetic<Real>;
    constexpr int kPrecision = 15;
    constexpr int kRawDigits = 18;
    constexpr std::uint64_t kRawLimit = 1'000'000'000'000'000'000u;  // 10^18

    if (!A::isFinite(value)) {
        return A::isNaN(value) ? "NAN" : A::isNegative(value) ? "-INF" : "INF";
    }
    if (!A::isNormal(value)) {
        return "0";
    }
    const bool negative = A::isNegative(value);

    // value = 0.d1d2... * 10^exponent, with the exponent estimated from the binary one; the estimate
    // may fall one short (corrected below) or, for some tiny values, be one too high (the digits
    // then start with a 0 and the text still reads the right value).
    int exponent = (((A::exponentField(value) - ExtendedFloat::kExponentBias) * 19728) >> 16) + 1;
    std::uint64_t integer = A::roundToUint64(scaleByPowerOfTen(A::abs(value), kRawDigits - exponent));
    while (integer >= kRawLimit) {
        const std::uint64_t quotient = integer / 10, remainder = integer % 10;
        integer = quotient + (roundsUpToNearestEven(quotient, remainder, 5) ? 1 : 0);
        ++exponent;
    }
    char raw[kRawDigits];
    for (int k = kRawDigits - 1; k >= 0; --k) {
        raw[k] = static_cast<char>('0' + integer % 10);
        integer /= 10;
    }

    std::string digits(raw, kPrecision);
    if (raw[kPrecision] >= '5') {
        int k = kPrecision - 1;
        while (k >= 0 && digits[k] == '9') {
            digits[k--] = '0';
        }
        if (k >= 0) {
            ++digits[k];
        } else {
            digits.assign(1, '1');
            ++exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = negative ? "-" : "";
    if (exponent > kPrecision || exponent < -3) {
        text += digits[0];
        if (digits.size() > 1) {
            text.append(mark).append(digits, 1);
        }
        text += 'E';
        text += std::to_string(exponent - 1);
    } else if (exponent <= 0) {
        text.append("0").append(mark).append(static_cast<std::size_t>(-exponent), '0').append(digits);
    } else {
        const auto whole = static_cast<std::size_t>(exponent);
        text.append(digits, 0, whole);
        if (digits.size() < whole) {
            text.append(whole - digits.size(), '0');
        } else if (digits.size() > whole) {
            text.append(mark).append(digits, whole);
        }
    }
    return text;
}

}  // namespace zvenar
