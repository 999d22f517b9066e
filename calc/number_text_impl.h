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
    if (n == 0) {
        return value;  // every factor is 1, and factors of 1 are skipped
    }
    const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    if (magnitude >= 5120) {
        return n > 0 ? value * A::infinity() : value / A::infinity();
    }
    const PowerOfTenTable& powers = powersOfTen();
    const auto scale = [&value, n](ExtendedFloat factor) {
        const Real f = A::fromExtended(factor);
        value = n > 0 ? value * f : value / f;
    };
    if (magnitude % 32 != 0) {
        scale(powers.units[magnitude % 32]);
    }
    if ((magnitude / 32) % 16 != 0) {
        scale(powers.thirtyTwos[(magnitude / 32) % 16]);
    }
    if (magnitude / 512 != 0) {
        scale(powers.fiveTwelves[magnitude / 512]);
    }
    return value;
}

inline bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Mantissa digits accumulate in an integer while M * 10 + d stays below 2^64: there every step of
// the rounded accumulation is exact, so the result is the same and parsing short texts is cheap.
// The integer steps have a loop of their own, free of the rounded arithmetic's calls, since they are
// nearly all the work of reading a typical number.
template <class Real>
class DigitAccumulator {
public:
    // Takes the digits from text[i] on and moves i past them; returns how many there were.
    std::size_t pushDigits(std::string_view text, std::size_t& i) {
        const std::size_t first = i;
        if (!inReal_) {
            for (; i < text.size() && isDecimalDigit(text[i]) && integer_ <= kIntegerLimit; ++i) {
                integer_ = integer_ * 10 + static_cast<unsigned>(text[i] - '0');
            }
        }
        for (; i < text.size() && isDecimalDigit(text[i]); ++i) {
            pushRounded(static_cast<unsigned>(text[i] - '0'));
        }
        return i - first;
    }
    Real value() const { return inReal_ ? real_ : ExtendedArithmetic<Real>::fromUint64(integer_); }

private:
    static constexpr std::uint64_t kIntegerLimit = (UINT64_MAX - 9) / 10;  // the largest M with M * 10 + 9 < 2^64

    void pushRounded(unsigned digit) {
        using A = ExtendedArithmetic<Real>;
        if (!inReal_) {
            inReal_ = true;
            real_ = A::fromUint64(integer_);
        }
        real_ = real_ * A::fromUint64(10) + A::fromUint64(digit);
    }

    std::uint64_t integer_ = 0;
    bool inReal_ = false;
    Real real_{};
};

// Whether text continues with mark at position i (i <= text.size()). Compared byte by byte: the mark
// is one to four bytes, too short to be worth a call to memcmp, which starts_with makes.
inline bool hasMarkAt(std::string_view text, std::size_t i, std::string_view mark) {
    if (text.size() - i < mark.size()) {
        return false;
    }
    for (std::size_t k = 0; k < mark.size(); ++k) {
        if (text[i + k] != mark[k]) {
            return false;
        }
    }
    return true;
}

// Parses text with the given decimal mark (UTF-8 bytes of one code point); nullopt when invalid.
template <class Real>
std::optional<Real> parseNumber(std::string_view text, std::string_view mark) {
    using A = ExtendedArithmetic<Real>;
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
    bool consumed = mantissa.pushDigits(text, i) != 0;
    std::int64_t fractionDigits = 0;
    if (hasMarkAt(text, i, mark)) {
        i += mark.size();
        consumed = true;
        fractionDigits = static_cast<std::int64_t>(mantissa.pushDigits(text, i));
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
        while (i < text.size() && isDecimalDigit(text[i]) && exponent < 500) {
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

// Formats value with the given decimal mark (UTF-8 bytes of one code point).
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
