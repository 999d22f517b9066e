// The double-double elementary functions against mpmath at 200 digits
// (reference_double_double_math.inc, made by reference_double_double_math.py): within 1e-30 of the
// value, where a double's functions are within 1e-16 at best.
#include "synthesis/double_double_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace zvenar::synthesis {
namespace {

// Checks the functions against stored values, then against known results at the edges of their
// domains and for whole powers. Rows name their function by a string, and evaluate finds it in a
// table, so one loop serves every function and the edge cases take the same path. Differences are
// formed in double-double and only then rounded to a double, because rounding first would lose the
// digits under test.
struct Reference {
    std::string function;
    DoubleDouble argument;  // for pow: x in hi, y in lo
    DoubleDouble value;
};

// The preprocessor pastes the generated rows between these braces, so the included text has to be
// a list of Reference initialisers and nothing else.
const std::vector<Reference> kReferences = {
#include "reference_double_double_math.inc"
};

// The table is built once, on the first call. Lambdas pick the double-double overloads, which a
// bare overloaded name could not do inside std::function, and let pow unpack its two arguments
// from the halves of one.
DoubleDouble evaluate(const std::string& name, DoubleDouble x) {
    static const std::map<std::string, std::function<DoubleDouble(DoubleDouble)>> kFunctions = {
        {"exp", [](DoubleDouble a) { return exp(a); }},
        {"expm1", [](DoubleDouble a) { return expm1(a); }},
        {"log", [](DoubleDouble a) { return log(a); }},
        {"log1p", [](DoubleDouble a) { return log1p(a); }},
        {"sin", [](DoubleDouble a) { return sin(a); }},
        {"cos", [](DoubleDouble a) { return cos(a); }},
        {"atan", [](DoubleDouble a) { return atan(a); }},
        {"acos", [](DoubleDouble a) { return acos(a); }},
        {"sinh", [](DoubleDouble a) { return sinh(a); }},
        {"cosh", [](DoubleDouble a) { return cosh(a); }},
        {"asinh", [](DoubleDouble a) { return asinh(a); }},
        {"acosh", [](DoubleDouble a) { return acosh(a); }},
        {"pow", [](DoubleDouble a) { return pow(DoubleDouble(a.hi), DoubleDouble(a.lo)); }},
        {"chebyshevT1", [](DoubleDouble a) { return chebyshevT(1, a); }},
        {"chebyshevT5", [](DoubleDouble a) { return chebyshevT(5, a); }},
        {"chebyshevT20", [](DoubleDouble a) { return chebyshevT(20, a); }},
    };
    // A name without an entry throws std::out_of_range here, so a new function in the reference
    // rows needs a line in the table too.
    return kFunctions.at(name)(x);
}

TEST(DoubleDoubleMath, AgreesWithMpmathTo30Digits) {
    // Guards against an empty or cut-off reference list, with which the loop below would pass
    // having checked little or nothing.
    ASSERT_GE(kReferences.size(), 120u);
    for (const Reference& reference : kReferences) {
        const DoubleDouble value = evaluate(reference.function, reference.argument);
        const double error = std::fabs(static_cast<double>(value - reference.value));
        // acos(1) and acosh(1) are 0 exactly.
        const double scale = reference.value.hi == 0 ? 1 : std::fabs(reference.value.hi);
        // The error is relative, or absolute where the reference is 0. A NaN result fails as well,
        // since no comparison with NaN holds.
        EXPECT_LE(error / scale, 1e-30) << reference.function << "(" << reference.argument.hi << " + "
                                        << reference.argument.lo << ")";
    }
}

TEST(DoubleDoubleMath, EdgesOfTheDomains) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    //   function  argument  value (NaN: not a number)
    const struct {
        const char* function;
        // The exponents lie just past the range of a double: exp overflows above about 709.8 and
        // rounds to 0 below about -745.1.
        double argument;
        // The 0 given for acos(-1) and atan(-infinity) is only a filler; the loop works out their
        // expected values from kPi.
        double value;
    } kEdges[] = {
        {"log", 0, -kInfinity},  {"log", -1e-300, NAN}, {"log1p", -1, -kInfinity},  {"log1p", -1.5, NAN},
        {"exp", 710, kInfinity}, {"exp", -746, 0},      {"expm1", -800, -1},        {"acos", 1.0000000000000002, NAN},
        {"acos", -1, 0},         {"acosh", 0.5, NAN},   {"sinh", -800, -kInfinity}, {"cosh", -800, kInfinity},
        {"atan", -kInfinity, 0},
    };
    for (const auto& edge : kEdges) {
        const double value = static_cast<double>(evaluate(edge.function, DoubleDouble(edge.argument)));
        // Must come first: NaN equals nothing, and acos just above 1 would otherwise fall into the
        // branch that expects a multiple of pi.
        if (std::isnan(edge.value)) {
            EXPECT_TRUE(std::isnan(value)) << edge.function << "(" << edge.argument << ") = " << value;
        } else if (std::string(edge.function) == "acos" || std::string(edge.function) == "atan") {
            // acos(-1) = pi, atan(-infinity) = -pi / 2, to the last bit of the double-double pi.
            const DoubleDouble expected =
                edge.argument < 0 && std::string(edge.function) == "acos" ? kPi : -scaleByPowerOfTwo(kPi, -1);
            // Evaluated again because value kept only a double; this compares both halves.
            EXPECT_EQ(evaluate(edge.function, DoubleDouble(edge.argument)), expected) << edge.function;
        } else {
            // Equality also suits the infinities, whose difference would be NaN.
            EXPECT_EQ(value, edge.value) << edge.function << "(" << edge.argument << ")";
        }
    }
    // A double-double argument's low half counts: log(1 + 2^-80) = 2^-80 (1 - 2^-81 + ...).
    const DoubleDouble justAboveOne = DoubleDouble(1) + DoubleDouble(0x1p-80);
    // Were the low half ignored, this would be log(1) = 0 and the ratio 0. Doubles next to 1 are
    // about 1e-16 away, so the tolerance asks for exactly 1.
    EXPECT_NEAR(static_cast<double>(log(justAboveOne)) / 0x1p-80, 1, 1e-20);
    EXPECT_GT(static_cast<double>(log(justAboveOne)), 0);
}

TEST(DoubleDoubleMath, IntegerPowersAreExactProducts) {
    //   x     n    x^n (exact in a double-double)
    const struct {
        double x;
        int n;
        double value;
    } kPowers[] = {{3, 5, 243}, {3, 0, 1}, {-2, 7, -128}, {2, -3, 0.125}, {0, 3, 0}, {1.5, 2, 2.25}};
    for (const auto& power : kPowers) {
        EXPECT_EQ(powInteger(DoubleDouble(power.x), power.n), DoubleDouble(power.value)) << power.x << "^" << power.n;
    }
    // (1 + 2^-30)^3 = 1 + 3 2^-30 + 3 2^-60 + 2^-90, the last term beyond a double.
    const DoubleDouble cube = powInteger(DoubleDouble(1) + DoubleDouble(0x1p-30), 3);
    // Taking off the first two terms leaves what the high half cannot hold, so a cube rounded to a
    // double would leave 0 here.
    EXPECT_EQ(cube - (DoubleDouble(1) + DoubleDouble(3 * 0x1p-30)), DoubleDouble(3 * 0x1p-60) + DoubleDouble(0x1p-90));
}

}  // namespace
}  // namespace zvenar::synthesis
