// ExtendedFloat against the processor's own 80-bit unit, bit for bit, on random operands that reach
// every corner of the format (subnormals, both ends of the exponent range, rounding ties); then the
// text conversions instantiated over ExtendedFloat against the same templates over long double.
#include "native_extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <ios>
#include <random>
#include <string>

namespace zvenar {
namespace {

// A fixed seed makes a failing operation come up again on the next run. The tests add 0 to 7 to
// it, so each one draws a stream of its own.
constexpr std::uint64_t kSeed = 20091329;

// The environment variable scales the run without a rebuild. Text that atoi cannot read counts as
// 0, which leaves the loops with nothing to do.
int operationCount() {
    const char* configured = std::getenv("ZVENAR_DIFFERENTIAL_COUNT");
    return configured != nullptr ? std::atoi(configured) : 1'000'000;
}

// next(), nextDouble() and raw() draw from one generator, so an added, dropped or reordered draw
// changes the operands that follow it for a given seed.
class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : rng_(seed) {}

    ExtendedFloat next() {
        const bool negative = (rng_() & 1u) != 0;
        std::uint64_t significand = rng_();
        int exponent = 0;
        // Values 8 to 11 have no case of their own and go to default. Together with case 7 that
        // gives five chances in twelve of an exponent from the whole range.
        switch (rng_() % 12) {
            // Shifting by at least 1 clears the integer bit, as exponent field 0 requires here.
            // Larger shifts reach the smallest magnitudes, and a shift of 63 leaves a single bit
            // that may be 0.
            case 0: return ExtendedFloat::fromFields(negative, 0, significand >> (1 + rng_() % 63));  // subnormal
            case 1: return ExtendedFloat::fromFields(negative, 0, 0);
            case 2: exponent = 1 + static_cast<int>(rng_() % 96); break;                 // bottom of the range
            // 0x7FFE is the largest finite exponent field. 0x7FFF, which encodes infinity and NaN,
            // is not generated, so those appear only as results.
            case 3: exponent = 0x7FFE - static_cast<int>(rng_() % 96); break;            // top of the range
            case 4: exponent = 16383 - 64 + static_cast<int>(rng_() % 128); break;       // around 1
            // Clears up to 63 low bits. A shift of 60, for example, keeps just the top four, and
            // such short operands often give results exactly halfway between two neighbours.
            case 5: significand &= ~std::uint64_t{0} << (rng_() % 64); [[fallthrough]];  // short significands: ties
            case 6: exponent = 16383 + static_cast<int>(rng_() % 128) - 64; break;
            // The integer bit is put back below, so shifts 0 and 1 both end as 64 ones and shift 2
            // ends as 0xBFFFFFFFFFFFFFFF.
            case 7: significand = ~std::uint64_t{0} >> (rng_() % 3); [[fallthrough]];  // all ones: carries
            default: exponent = 1 + static_cast<int>(rng_() % 0x7FFE); break;
        }
        // A nonzero exponent field needs the integer bit set; without it the processor treats the
        // encoding as an invalid operand.
        return ExtendedFloat::fromFields(negative, exponent, significand | ExtendedFloat::kIntegerBit);
    }

    // Takes any 64-bit pattern, so NaNs, infinities, subnormals and both zeros can turn up.
    double nextDouble() { return std::bit_cast<double>(rng_()); }
    std::uint64_t raw() { return rng_(); }

private:
    std::mt19937_64 rng_;
};

// Same encoding, or both NaN (the unit's default NaN carries a sign of its own).
::testing::AssertionResult sameValue(ExtendedFloat expected, ExtendedFloat actual) {
    if (sameBits(expected, actual) || (expected.isNaN() && actual.isNaN())) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << std::hex << "expected " << expected.isNegative() << ":"
                                         << expected.exponentField() << ":" << expected.significand() << " got "
                                         << actual.isNegative() << ":" << actual.exponentField() << ":"
                                         << actual.significand();
}

template <class Operation, class NativeOperation>
void compareBinary(std::uint64_t seed, bool sameSign, Operation operation, NativeOperation native) {
    OperandSource source(seed);
    const int count = operationCount();
    for (int k = 0; k < count; ++k) {
        // Drawn in separate statements, because the order in which function arguments are
        // evaluated is unspecified and could swap a and b between compilers.
        const ExtendedFloat a = source.next();
        ExtendedFloat b = source.next();
        if (sameSign && a.isNegative() != b.isNegative()) {
            // Only the sign of b changes; its magnitude stays as drawn.
            b = -b;
        }
        const ExtendedFloat expected = fromNative(native(toNative(a), toNative(b)));
        ASSERT_TRUE(sameValue(expected, operation(a, b))) << "operation " << k;
    }
}

TEST(NativeDifferential, Multiplication) {
    compareBinary(
        kSeed, false, [](auto a, auto b) { return a * b; }, [](long double a, long double b) { return a * b; });
}

TEST(NativeDifferential, Division) {
    compareBinary(
        kSeed + 1, false, [](auto a, auto b) { return a / b; }, [](long double a, long double b) { return a / b; });
}

TEST(NativeDifferential, AdditionOfLikeSigns) {
    compareBinary(
        kSeed + 2, true, [](auto a, auto b) { return a + b; }, [](long double a, long double b) { return a + b; });
}

TEST(NativeDifferential, NarrowingToDouble) {
    OperandSource source(kSeed + 3);
    for (int k = 0, count = operationCount(); k < count; ++k) {
        ExtendedFloat a = source.next();
        if (k % 2 == 0) {  // half of them near the double range, where narrowing is interesting
            // Gives exponents from -1100 to 1049. Double's smallest subnormal is 2^-1074 and its
            // largest exponent is 1023, so both underflow and overflow are crossed.
            const int exponent = 16383 - 1100 + static_cast<int>(source.raw() % 2150);
            // The source may have returned a zero or a subnormal, whose integer bit is clear; with
            // a nonzero exponent it has to be set.
            a = ExtendedFloat::fromFields(a.isNegative(), exponent, a.significand() | ExtendedFloat::kIntegerBit);
        }
        const double expected = static_cast<double>(toNative(a));
        const double actual = a.toDouble();
        // Bits are compared because == would accept +0 for -0.
        ASSERT_TRUE(std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual) ||
                    (std::isnan(expected) && std::isnan(actual)))
            << "operation " << k << ": " << expected << " vs " << actual;
    }
}

TEST(NativeDifferential, WideningFromDouble) {
    OperandSource source(kSeed + 4);
    for (int k = 0, count = operationCount(); k < count; ++k) {
        const double d = source.nextDouble();
        ASSERT_TRUE(sameValue(fromNative(static_cast<long double>(d)), ExtendedFloat::fromDouble(d))) << d;
    }
}

TEST(NativeDifferential, RoundingToInteger) {
    OperandSource source(kSeed + 5);
    for (int k = 0, count = operationCount(); k < count; ++k) {
        const ExtendedFloat a = source.next().abs();
        // An exponent above 63 means a value of 2^64 or more, which has no uint64 result. Such
        // values keep their significand and get an exponent from -2 to 63, so they run from 1/4 to
        // just below 2^64; smaller ones pass through unchanged.
        const ExtendedFloat below2To64 =
            a.exponentField() > 16383 + 63
                ? ExtendedFloat::fromFields(false, 16383 - 2 + static_cast<int>(source.raw() % 66), a.significand())
                : a;
        ASSERT_EQ(ExtendedArithmetic<long double>::roundToUint64(toNative(below2To64)), below2To64.roundToUint64())
            << "operation " << k;
    }
}

// ---------------------------------------------------------------- conversions, portable against native

std::string randomNumberText(std::mt19937_64& rng) {
    const auto chance = [&rng](int percent) { return static_cast<int>(rng() % 100) < percent; };
    const auto digits = [&rng](std::string& text, int most) {
        // The count runs from 0 to most inclusive, so either side of the mark can be empty and a
        // lone mark can occur.
        const int count = static_cast<int>(rng() % static_cast<std::uint64_t>(most + 1));
        for (int k = 0; k < count; ++k) {
            text += static_cast<char>('0' + rng() % 10);
        }
    };
    std::string text;
    if (chance(10)) text += "  ";
    if (chance(30)) text += chance(50) ? '-' : '+';
    digits(text, 25);
    if (chance(60)) {
        text += '.';
        digits(text, 25);
    }
    if (chance(60)) {
        text += chance(50) ? 'e' : 'E';
        if (chance(50)) text += chance(50) ? '-' : '+';
        // Exponents up to 5000 go past both ends of the extended range, near 10^4932 and 10^-4951,
        // so overflow and underflow are tried too.
        text += std::to_string(rng() % 5001);
    }
    if (chance(10)) text += ' ';
    // One stray character goes in at any position, both ends included. A '.' may still leave a
    // valid number, so acceptance is compared and not presumed.
    if (chance(5)) text.insert(rng() % (text.size() + 1), 1, "x,\t."[rng() % 4]);
    return text;
}

TEST(NativeDifferential, TextToNumberAgrees) {
    std::mt19937_64 rng(kSeed + 6);
    const int count = operationCount() / 2;
    int accepted = 0;
    for (int k = 0; k < count; ++k) {
        const std::string text = randomNumberText(rng);
        const auto portable = parseNumber<ExtendedFloat>(text, ".");
        const auto native = parseNumber<long double>(text, ".");
        ASSERT_EQ(portable.has_value(), native.has_value()) << '"' << text << '"';
        if (portable) {
            ++accepted;
            ASSERT_TRUE(sameValue(fromNative(*native), *portable)) << '"' << text << '"';
        }
    }
    // With the default count 500,000 texts are made and more than 125,000 must parse. Otherwise
    // two parsers that rejected everything would agree and pass.
    EXPECT_GT(accepted, count / 4);  // the generator must mostly make numbers, not junk
}

TEST(NativeDifferential, NumberToTextAgrees) {
    OperandSource source(kSeed + 7);
    for (int k = 0, count = operationCount() / 2; k < count; ++k) {
        // Odd rounds start from a double's bit pattern, which can be a NaN or an infinity; next()
        // returns neither.
        const ExtendedFloat value = k % 2 == 0 ? source.next() : ExtendedFloat::fromDouble(source.nextDouble());
        ASSERT_EQ(formatNumber(toNative(value), ","), formatNumber(value, ",")) << "value " << k;
    }
}

}  // namespace
}  // namespace zvenar
