#include "decimal_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zvenar::analysis {

// ZVENAR_DIGITS_OF_OUR_OWN: the second way on a platform that has the first, for its test.
#if defined(__cpp_lib_to_chars) && !defined(ZVENAR_DIGITS_OF_OUR_OWN)

std::string scientificDigits(double value, int precision) {
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
    return {buffer, end.ptr};
}

std::string shortestDigits(double value) {
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, end.ptr};
}

#else

namespace {

// An unsigned integer of up to 1,280 bits: enough for any double times 10^324, the most the digit
// loops below scale a value by, with a bit to spare for doubling.
class BigNumber {
public:
    explicit BigNumber(std::uint64_t value = 0) {
        limbs_[0] = static_cast<std::uint32_t>(value);
        limbs_[1] = static_cast<std::uint32_t>(value >> 32);
        size_ = limbs_[1] ? 2 : limbs_[0] ? 1 : 0;
    }
    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int k = 0; k < size_; ++k) {
            carry += static_cast<std::uint64_t>(limbs_[k]) * factor;
            limbs_[k] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry) limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }
    void multiplyByPowerOfTen(int exponent) {
        for (; exponent >= 9; exponent -= 9) multiply(1'000'000'000);
        for (; exponent > 0; --exponent) multiply(10);
    }
    void shiftLeft(int bits) {
        const int whole = bits / 32, part = bits % 32;
        if (size_ == 0) return;
        for (int k = size_ - 1; k >= 0; --k) {
            const std::uint64_t shifted = static_cast<std::uint64_t>(limbs_[k]) << part;
            limbs_[k + whole + 1] |= static_cast<std::uint32_t>(shifted >> 32);
            limbs_[k + whole] = static_cast<std::uint32_t>(shifted);
        }
        for (int k = 0; k < whole; ++k) limbs_[k] = 0;
        size_ += whole + 1;
        trim();
    }
    void add(const BigNumber& other) {
        std::uint64_t carry = 0;
        const int size = size_ > other.size_ ? size_ : other.size_;
        for (int k = 0; k < size; ++k) {
            carry += static_cast<std::uint64_t>(limbs_[k]) + other.limbs_[k];
            limbs_[k] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        size_ = size;
        if (carry) limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }
    // Requires *this >= other.
    void subtract(const BigNumber& other) {
        std::int64_t borrow = 0;
        for (int k = 0; k < size_; ++k) {
            std::int64_t difference = static_cast<std::int64_t>(limbs_[k]) - (k < other.size_ ? other.limbs_[k] : 0) - borrow;
            borrow = difference < 0;
            if (borrow) difference += std::int64_t{1} << 32;
            limbs_[k] = static_cast<std::uint32_t>(difference);
        }
        trim();
    }
    friend int compare(const BigNumber& a, const BigNumber& b) {
        if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
        for (int k = a.size_ - 1; k >= 0; --k) {
            if (a.limbs_[k] != b.limbs_[k]) return a.limbs_[k] < b.limbs_[k] ? -1 : 1;
        }
        return 0;
    }

private:
    void trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    }
    std::array<std::uint32_t, 40> limbs_{};
    int size_ = 0;
};

BigNumber sum(BigNumber a, const BigNumber& b) {
    a.add(b);
    return a;
}

BigNumber twice(BigNumber a) {
    a.add(BigNumber(a));
    return a;
}

// A positive finite double as R / S, with the half-gaps to its neighbours as M- / S and M+ / S, all
// scaled so that 0.1 <= R / S < 1; exponent10 is then the power of ten the digits 0.ddd are scaled by.
struct Scaled {
    BigNumber r, s, marginLow, marginHigh;
    int exponent10 = 0;
    bool evenSignificand = false;
};

Scaled scaledOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;  // value = significand * 2^exponent
    if (field != 0) {
        significand |= std::uint64_t{1} << 52;
        exponent = field - 1075;
    }
    // The gap below a power of two is half the gap above it.
    const bool narrowBelow = significand == (std::uint64_t{1} << 52) && field > 1;
    Scaled v;
    v.evenSignificand = significand % 2 == 0;
    v.r = BigNumber(significand);
    v.s = BigNumber(1);
    v.marginLow = BigNumber(1);
    v.marginHigh = BigNumber(1);
    // R / S = value and M / S = half a gap, everything doubled (quadrupled below a power of two).
    const int extra = narrowBelow ? 2 : 1;
    if (exponent >= 0) {
        v.r.shiftLeft(exponent + extra);
        v.s.shiftLeft(extra);
        v.marginLow.shiftLeft(exponent + extra - 1 - (narrowBelow ? 1 : 0));
        v.marginHigh.shiftLeft(exponent + extra - 1);
    } else {
        v.r.shiftLeft(extra);
        v.s.shiftLeft(-exponent + extra);
        if (narrowBelow) v.marginHigh.shiftLeft(1);
    }
    // 10^(k-1) <= value < 10^k, from an estimate corrected exactly.
    int k = static_cast<int>(std::ceil(std::log10(value) - 1e-10));
    if (k >= 0) {
        v.s.multiplyByPowerOfTen(k);
    } else {
        v.r.multiplyByPowerOfTen(-k);
        v.marginLow.multiplyByPowerOfTen(-k);
        v.marginHigh.multiplyByPowerOfTen(-k);
    }
    while (compare(v.r, v.s) >= 0) {
        v.s.multiply(10);
        ++k;
    }
    for (BigNumber tenR = v.r; tenR.multiply(10), compare(tenR, v.s) < 0; tenR = v.r) {
        v.r.multiply(10);
        v.marginLow.multiply(10);
        v.marginHigh.multiply(10);
        --k;
    }
    v.exponent10 = k;
    return v;
}

// The next digit of R / S, leaving the rest in R (R < S before and after).
int nextDigit(Scaled& v) {
    v.r.multiply(10);
    int digit = 0;
    while (compare(v.r, v.s) >= 0) {
        v.r.subtract(v.s);
        ++digit;
    }
    return digit;
}

// Adds one to the last digit of a string of digits; true when it carried out of the first.
bool roundUp(std::string& digits) {
    for (std::size_t k = digits.size(); k-- > 0;) {
        if (digits[k] != '9') {
            ++digits[k];
            return false;
        }
        digits[k] = '0';
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    return true;
}

std::string exponentText(int exponent) {
    std::string text = exponent < 0 ? "e-" : "e+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) text += '0';
    return text + std::to_string(magnitude);
}

// Digits and the exponent of the first one written as scientific notation.
std::string scientific(bool negative, const std::string& digits, int exponent) {
    std::string text = negative ? "-" : "";
    text += digits[0];
    if (digits.size() > 1) text += "." + digits.substr(1);
    return text + exponentText(exponent);
}

}  // namespace

std::string scientificDigits(double value, int precision) {
    const bool negative = std::signbit(value);
    if (value == 0) {
        return scientific(negative, std::string(static_cast<std::size_t>(precision) + 1, '0'), 0);
    }
    Scaled v = scaledOf(std::fabs(value));
    std::string digits;
    for (int k = 0; k <= precision; ++k) digits += static_cast<char>('0' + nextDigit(v));
    // The rest R / S against one half, ties to an even last digit.
    const int half = compare(twice(v.r), v.s);
    int exponent = v.exponent10 - 1;
    if (half > 0 || (half == 0 && (digits.back() - '0') % 2 == 1)) {
        if (roundUp(digits)) ++exponent;
    }
    return scientific(negative, digits, exponent);
}

// Steele and White's shortest digits: stop as soon as the digits so far, or the next one up, lie
// within half a gap of the value, where the nearest double to them is the value itself; of two
// candidates the nearer, ties to even. (The half-gaps' ends count where the value's significand is
// even: a text there reads back to it under round-to-nearest-even.)
std::string shortestDigits(double value) {
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    const bool negative = std::signbit(value);
    Scaled v = scaledOf(std::fabs(value));
    std::string digits;
    for (;;) {
        const int digit = nextDigit(v);
        v.marginLow.multiply(10);
        v.marginHigh.multiply(10);
        const int belowLow = compare(v.r, v.marginLow);
        const int aboveHigh = compare(sum(v.r, v.marginHigh), v.s);
        const bool low = belowLow < 0 || (v.evenSignificand && belowLow == 0);
        const bool high = aboveHigh > 0 || (v.evenSignificand && aboveHigh == 0);
        if (!low && !high) {
            digits += static_cast<char>('0' + digit);
            continue;
        }
        int last = digit;
        if (high && (!low || [&] {
                const int half = compare(twice(v.r), v.s);
                return half > 0 || (half == 0 && digit % 2 == 1);
            }())) {
            last = digit + 1;
        }
        digits += static_cast<char>('0' + last);
        break;
    }
    int exponent = v.exponent10 - 1;
    if (digits.back() == '0' + 10) {  // 9 rounded up: carry into the digits before
        digits.back() = '9';
        if (roundUp(digits)) ++exponent;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    const std::string scientificText = scientific(negative, digits, exponent);
    std::string fixed = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= count) {
        // A whole number (a text without a fraction reads back to the value only if the value is that
        // whole number): all of its digits, as to_chars writes them (2^60 as 1152921504606846976).
        Scaled whole = scaledOf(std::fabs(value));
        for (int k = 0; k <= exponent; ++k) fixed += static_cast<char>('0' + nextDigit(whole));
    } else {
        fixed += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                 digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    return fixed.size() <= scientificText.size() ? fixed : scientificText;
}

#endif

}  // namespace zvenar::analysis
