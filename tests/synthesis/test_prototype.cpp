// The closed-form prototypes against the values tables print, and against Darlington's synthesis
// computed at 120 digits by mpmath (reference_prototypes.inc, made by reference_prototypes.py), for
// orders 1 to 20 and loads above, at and below the source's.
#include "synthesis/design_error.h"
#include "synthesis/prototype.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

namespace zvenar::synthesis {
namespace {

// The included rows fill these aggregates by position, so the order of the fields here must match
// the order of the values in each row.
struct Reference {
    std::string approximation;
    int order;
    double rippleDb;
    double loadRatio;
    std::vector<double> g;
};

// The preprocessor pastes the rows in as the vector's initializer, so the tables are compiled into
// the test and no file is opened when it runs.
const std::vector<Reference> kReferences = {
#include "reference_prototypes.inc"
};

// An ideal source has no resistance to divide the load by, so these rows carry no load ratio.
struct SinglyTerminatedReference {
    std::string approximation;
    int order;
    double rippleDb;
    std::vector<double> g;
};

const std::vector<SinglyTerminatedReference> kSinglyTerminated = {
#include "reference_singly_terminated.inc"
};

// Only the exact spelling "butterworth" is tested for; a row with any other name is designed as
// Chebyshev.
AllPole approximationNamed(const std::string& name) {
    return name == "butterworth" ? AllPole::Butterworth : AllPole::Chebyshev;
}

// To 12 significant digits, as the designer promises at every order.
void expectDigits(const std::vector<double>& actual, const std::vector<double>& expected, const std::string& what) {
    // A failed ASSERT returns from this helper alone: it keeps the loop below from indexing past
    // the shorter vector, and the calling test goes on to its next row.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        // The quotient makes the tolerance relative, so small and large elements are held to the
        // same number of digits. It needs every expected g to be nonzero.
        EXPECT_NEAR(actual[k] / expected[k], 1, 1e-12) << what << ", g" << k + 1;
    }
}

TEST(AllPolePrototype, AgreesWithDarlingtonsSynthesisAtEveryOrder) {
    // With an empty table the loop would pass without checking anything.
    ASSERT_GE(kReferences.size(), 200u);
    for (const Reference& reference : kReferences) {
        const std::string what = reference.approximation + " n=" + std::to_string(reference.order) + " " +
                                 std::to_string(reference.rippleDb) + " dB, load " +
                                 std::to_string(reference.loadRatio);
        const Prototype prototype = allPolePrototype(approximationNamed(reference.approximation), reference.order,
                                                     reference.rippleDb, reference.loadRatio);
        expectDigits(prototype.g, reference.g, what);
    }
}

TEST(AllPolePrototype, BehindAnIdealSourceAgreesWithDarlingtonsSynthesis) {
    // The count is exact, so adding or dropping rows in the table means changing it here too.
    ASSERT_EQ(kSinglyTerminated.size(), 80u);
    for (const SinglyTerminatedReference& reference : kSinglyTerminated) {
        const Prototype prototype =
            singlyTerminatedPrototype(approximationNamed(reference.approximation), reference.order, reference.rippleDb);
        expectDigits(prototype.g, reference.g,
                     reference.approximation + " n=" + std::to_string(reference.order) + " " +
                         std::to_string(reference.rippleDb) + " dB behind an ideal source");
    }
    // The tables' Butterworth of order 3: 1.5, 1.3333, 0.5 from the source.
    expectDigits(singlyTerminatedPrototype(AllPole::Butterworth, 3, 0).g, {1.5, 4.0 / 3, 0.5}, "n=3");
}

TEST(AllPolePrototype, ValuesTheTablesPrint) {
    // The even order's tables take the smallest ratio, 1.9841 for 0.5 dB.
    const double least = minimumLoadRatio(AllPole::Chebyshev, 4, 0.5);
    //   approximation         n  ripple  load  g (rounded as printed)            within
    const struct {
        AllPole approximation;
        int order;
        double rippleDb;
        double loadRatio;
        std::vector<double> g;
        // A relative tolerance, multiplied by each g below: 5e-4 on the printed 0.618 allows about
        // 3.1e-4, enough for the unrounded 0.61803.
        double digits;
    } kTables[] = {
        {AllPole::Butterworth, 3, 0, 1, {1, 2, 1}, 1e-15},
        {AllPole::Butterworth, 5, 0, 1, {0.618, 1.618, 2, 1.618, 0.618}, 5e-4},
        {AllPole::Chebyshev, 3, 0.5, 1, {1.5963, 1.0967, 1.5963}, 5e-5},
        {AllPole::Chebyshev, 4, 0.5, least, {1.6703, 1.1926, 2.3661, 0.8419}, 5e-5},
    };
    for (const auto& table : kTables) {
        const Prototype prototype = allPolePrototype(table.approximation, table.order, table.rippleDb, table.loadRatio);
        ASSERT_EQ(prototype.g.size(), table.g.size());
        for (std::size_t k = 0; k < table.g.size(); ++k) {
            EXPECT_NEAR(prototype.g[k], table.g[k], table.digits * table.g[k]) << "n=" << table.order << " g" << k + 1;
        }
    }
    // The Butterworth's closed form between equal resistances: 2 sin((2k - 1) pi / 2n).
    for (int n = 1; n <= 20; ++n) {
        // For n = 3 the formula gives 2 sin(30°), 2 sin(90°) and 2 sin(150°), which are the 1, 2,
        // 1 of the first table row.
        const Prototype prototype = allPolePrototype(AllPole::Butterworth, n, 0, 1);
        for (int k = 1; k <= n; ++k) {
            EXPECT_NEAR(prototype.g[static_cast<std::size_t>(k - 1)],
                        2 * std::sin((2 * k - 1) * std::numbers::pi / (2 * n)), 1e-14)
                << "n=" << n << " g" << k;
        }
    }
}

TEST(AllPolePrototype, EvenOrdersNeedTheirLoadRatio) {
    // 0.5 dB: (sqrt(1 + e^2) + e)^2 = 1.98406...
    const double least = minimumLoadRatio(AllPole::Chebyshev, 4, 0.5);
    // Here e^2 = 10^0.05 - 1 = 0.12202, so e = 0.34931 and sqrt(1 + e^2) = 1.05925; their sum
    // 1.40856 squared is 1.98406.
    EXPECT_NEAR(least, 1.9841, 1e-4);
    EXPECT_EQ(minimumLoadRatio(AllPole::Chebyshev, 5, 0.5), 1);
    EXPECT_EQ(minimumLoadRatio(AllPole::Butterworth, 4, 0), 1);
    // The bound is inclusive: the very double that minimumLoadRatio returns has to be accepted,
    // not lost to rounding in the comparison.
    EXPECT_NO_THROW(allPolePrototype(AllPole::Chebyshev, 4, 0.5, least));
    EXPECT_NO_THROW(allPolePrototype(AllPole::Butterworth, 4, 0, 1));
    //   approximation of order 4, ripple, load
    const struct {
        AllPole approximation;
        double rippleDb;
        // The reciprocal of the least ratio, about 0.504, is among the refused values, so the
        // ratio counts in one direction only.
        double loadRatio;
    } kNoDesign[] = {
        {AllPole::Chebyshev, 0.5, 1},
        {AllPole::Chebyshev, 0.5, 1.5},
        {AllPole::Chebyshev, 0.5, 1 / least},
        {AllPole::Butterworth, 0, 0.999},
    };
    for (const auto& request : kNoDesign) {
        try {
            allPolePrototype(request.approximation, 4, request.rippleDb, request.loadRatio);
            ADD_FAILURE() << "ratio " << request.loadRatio << " gave a design";
        } catch (const DesignError& error) {
            // NoDesign marks arguments that are each in range but have no ladder together, unlike
            // the Option fault expected for values out of range.
            EXPECT_EQ(error.fault(), DesignError::Fault::NoDesign);
        }
    }
}

TEST(AllPolePrototype, TargetResponseAtTheBandsEdges) {
    // 3 dB at x = 1 for Butterworth, the ripple's 10^(-A/10) for Chebyshev, the peak K at DC for odd
    // orders, and 0 far beyond the band, where x^2n and T_n(x)^2 overflow.
    for (int n = 1; n <= 20; ++n) {
        // The fourth argument is the peak gain, not a load ratio: at x = 1 the Butterworth halves
        // it, 0.8 / (1 + 1) = 0.4.
        EXPECT_NEAR(transducerGain(AllPole::Butterworth, n, 0, 0.8, 1), 0.4, 1e-16) << n;
        // T_n(1) = 1 at every order, so the gain is 1 / (1 + e^2) = 1 / 1.12202 = 0.8913 whatever
        // n is.
        EXPECT_NEAR(transducerGain(AllPole::Chebyshev, n, 0.5, 1, 1), std::pow(10, -0.05), 1e-15) << n;
        // T_n(0) is 0 for odd n, which leaves the full peak, and 1 or -1 for even n, which puts DC
        // at the bottom of the ripple.
        EXPECT_NEAR(transducerGain(AllPole::Chebyshev, n, 0.5, 1, 0), n % 2 == 1 ? 1 : std::pow(10, -0.05), 1e-15) << n;
        // At x = 2, x^2n is 4^n, so n = 3 gives 1/65. The tolerance shrinks by the same 4^n, since
        // a fixed 1e-15 would check few digits of the gain near 9e-13 at n = 20.
        EXPECT_NEAR(transducerGain(AllPole::Butterworth, n, 0, 1, 2), 1 / (1 + std::pow(4, n)), 1e-15 / std::pow(4, n))
            << n;
        // Even n = 1 squares 1e200 to 1e400, beyond a double. The comparison is exact, so a NaN
        // from infinities in the calculation would fail it.
        EXPECT_EQ(transducerGain(AllPole::Butterworth, n, 0, 1, 1e200), 0) << n;
        EXPECT_EQ(transducerGain(AllPole::Chebyshev, n, 3, 1, 1e300), 0) << n;
    }
}

TEST(AllPolePrototype, RefusesWhatIsOutOfRange) {
    //   approximation          order  ripple  load
    const struct {
        AllPole approximation;
        // Orders 0 and 21 lie just outside the range of 1 to 20 that the other tests design.
        int order;
        // A ripple of 0 is refused for Chebyshev alone; the Butterworth rows pass 0 and are
        // refused for their order or load.
        double rippleDb;
        double loadRatio;
    } kRefused[] = {
        {AllPole::Butterworth, 0, 0, 1},        {AllPole::Butterworth, 21, 0, 1},  {AllPole::Chebyshev, 3, 0, 1},
        {AllPole::Chebyshev, 3, 3.01, 1},       {AllPole::Chebyshev, 3, NAN, 1},   {AllPole::Butterworth, 3, 0, 0},
        {AllPole::Butterworth, 3, 0, INFINITY}, {AllPole::Butterworth, 3, 0, NAN},
    };
    // NaN compares false with every bound, so its rows catch a range check that only asks whether
    // a value is too small or too large.
    for (const auto& request : kRefused) {
        try {
            allPolePrototype(request.approximation, request.order, request.rippleDb, request.loadRatio);
            ADD_FAILURE() << "order " << request.order << " ripple " << request.rippleDb << " load "
                          << request.loadRatio;
        } catch (const DesignError& error) {
            EXPECT_EQ(error.fault(), DesignError::Fault::Option);
        }
    }
}

}  // namespace
}  // namespace zvenar::synthesis
