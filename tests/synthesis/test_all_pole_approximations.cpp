// The Bessel, Legendre and modified Chebyshev ladders against mpmath's synthesis at 120 digits
// (reference_all_pole.inc, made by reference_all_pole.py) for orders 1 to 20, the values tables
// print, and each ladder's own response, computed from its elements, against its target.
#include "synthesis/all_pole_approximations.h"
#include "synthesis/design_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace zvenar::synthesis {
namespace {

// Checks ladder synthesis from two independent sides: element values against stored references,
// and the gain computed from a ladder's own elements against the target formula. Both pick the
// synthesis function by load ratio, where 0 stands for an ideal source. The remaining tests pin a
// few printed values and exact polynomials, the gain at the band's edges, and which requests are
// refused with which fault.
struct Reference {
    std::string response;
    int order;
    double rippleDb;
    double loadRatio;  // 0: behind an ideal source
    std::vector<double> g;
};

// The included rows are brace initializers for this vector, so their fields must keep the order of
// Reference's members.
const std::vector<Reference> kReferences = {
#include "reference_all_pole.inc"
};

AllPoleResponse responseNamed(const std::string& name) {
    static const std::map<std::string, AllPoleResponse> kNames = {
        {"bessel", AllPoleResponse::Bessel},
        {"legendre", AllPoleResponse::Legendre},
        {"modified_chebyshev", AllPoleResponse::ModifiedChebyshev},
    };
    // at() throws for a name the map lacks, so a response added to the reference rows needs an
    // entry here as well.
    return kNames.at(name);
}

TEST(AllPoleApproximations, AgreeWithMpmathsSynthesisAtEveryOrder) {
    // Without this floor an empty or truncated table would let the loop below pass having compared
    // little or nothing.
    ASSERT_GE(kReferences.size(), 300u);
    for (const Reference& reference : kReferences) {
        const std::string what = reference.response + " n=" + std::to_string(reference.order) + " " +
                                 std::to_string(reference.rippleDb) + " dB, load " +
                                 std::to_string(reference.loadRatio);
        const AllPoleResponse response = responseNamed(reference.response);
        // A ratio of 0 has to be routed to the singly terminated function, since allPoleLadder
        // refuses it as an option fault.
        const PrototypeLadder ladder =
            reference.loadRatio == 0
                ? singlyTerminatedAllPoleLadder(response, reference.order, reference.rippleDb)
                : allPoleLadder(response, reference.order, reference.rippleDb, reference.loadRatio);
        // Fatal on purpose: the loop below indexes ladder.g by the reference's length.
        ASSERT_EQ(ladder.g.size(), reference.g.size()) << what;
        for (std::size_t k = 0; k < reference.g.size(); ++k) {
            // Dividing by the reference makes the tolerance relative, so small and large elements
            // are held to the same twelve digits or so.
            EXPECT_NEAR(ladder.g[k] / reference.g[k], 1, 1e-12) << what << ", g" << k + 1;
        }
    }
}

TEST(AllPoleApproximations, ValuesAndPolynomialsTheTablesPrint) {
    // Bessel, 3 dB at x = 1, equal terminations: 0.5755, 2.1478 from the source (the smaller first).
    const PrototypeLadder bessel = allPoleLadder(AllPoleResponse::Bessel, 2, 0, 1);
    ASSERT_EQ(bessel.g.size(), 2u);
    // Half a unit in the fifth decimal, which is as far as a value rounded to five decimals can be
    // from the true one.
    EXPECT_NEAR(bessel.g[0], 0.57550, 5e-6);
    EXPECT_NEAR(bessel.g[1], 2.14781, 5e-6);
    // Legendre of order 5, 3 dB at x = 1 (L_5(1) = 1), equal terminations: g3 = 2.06726.
    EXPECT_NEAR(allPoleLadder(AllPoleResponse::Legendre, 5, 0, 1).g[2], 2.06726, 5e-6);
    // theta_3 = s^3 + 6s^2 + 15s + 15; L_3 = 3u^3 - 3u^2 + u, L_4 = 6u^4 - 8u^3 + 3u^2, exactly.
    //   polynomial                            coefficients from the constant up
    const struct {
        Polynomial polynomial;
        std::vector<double> coefficients;
    } kPolynomials[] = {
        {reverseBesselPolynomial(3), {15, 15, 6, 1}},
        {optimumLPolynomial(3), {0, 1, -3, 3}},
        {optimumLPolynomial(4), {0, 0, 3, -8, 6}},
        {optimumLPolynomial(1), {0, 1}},
    };
    for (const auto& row : kPolynomials) {
        // Checked first, so that a surplus higher term cannot go unseen by the loop, which stops
        // at the listed coefficients.
        ASSERT_EQ(degree(row.polynomial), static_cast<int>(row.coefficients.size()) - 1);
        for (std::size_t k = 0; k < row.coefficients.size(); ++k) {
            // After the cast to double, neighbours of a small integer such as 15 lie about 1e-15
            // apart, so 1e-28 means equality there. Only the zero coefficients leave room for a
            // residue, and it must stay below 1e-28.
            EXPECT_NEAR(static_cast<double>(coefficient(row.polynomial, static_cast<int>(k))), row.coefficients[k],
                        1e-28)
                << "s^" << k;
        }
    }
}

// G(x) of a prototype ladder from its elements: the chain matrix of its arms, closed by the source
// and the load; behind an ideal source |V_L / V_s|^2.
double ladderGain(const PrototypeLadder& ladder, double x) {
    using Complex = std::complex<double>;
    const Complex s(0, x);
    // Starts as the identity matrix and is multiplied on the right by each arm in turn, so the
    // arms must be listed from the source towards the load.
    Complex a = 1, b = 0, c = 0, d = 1;
    for (const PrototypeArm& arm : ladder.arms) {
        if (arm.series) {
            const Complex z = s * arm.inductance;
            // A series arm multiplies by [1 z; 0 1], which changes only b and d; a and c can be
            // read without saving old values.
            b += a * z;
            d += c * z;
        } else {
            const Complex y = s * arm.capacitance;
            // A shunt arm multiplies by [1 0; y 1], which changes only a and c, from b and d as
            // they stand.
            a += b * y;
            c += d * y;
        }
    }
    const double rs = ladder.sourceOhms, rl = ladder.loadOhms;
    const Complex transfer = rl / (a * rl + b + c * rs * rl + d * rs);
    // The factor turns the voltage ratio into delivered power over the power available from the
    // source. At DC with rs = 1 and rl = 2.5 the transfer is 2.5 / 3.5, its square 0.510, and
    // times 1.6 that gives 0.816. An ideal source has no finite available power, so there the
    // squared voltage ratio stands alone.
    return (rs == 0 ? 1 : 4 * rs / rl) * std::norm(transfer);
}

// The load ratios lie on both sides of 1, but those below 1 go with odd orders only, because the
// even orders refuse them. Bessel and Legendre rows pass a ripple of 0, a value the modified
// Chebyshev does not accept.
TEST(AllPoleApproximations, EachLadderRealisesItsTargetResponse) {
    //   response                            order  ripple  load (0: ideal source)
    const struct {
        AllPoleResponse response;
        int order;
        double rippleDb;
        double loadRatio;
    } kLadders[] = {
        {AllPoleResponse::Bessel, 1, 0, 1},
        {AllPoleResponse::Bessel, 6, 0, 2.5},
        {AllPoleResponse::Bessel, 9, 0, 0.3},
        {AllPoleResponse::Bessel, 20, 0, 1},
        {AllPoleResponse::Bessel, 7, 0, 0},
        {AllPoleResponse::Legendre, 4, 0, 1},
        {AllPoleResponse::Legendre, 11, 0, 5},
        {AllPoleResponse::Legendre, 20, 0, 0},
        {AllPoleResponse::ModifiedChebyshev, 4, 0.5, 1},
        {AllPoleResponse::ModifiedChebyshev, 12, 3, 1},
        {AllPoleResponse::ModifiedChebyshev, 20, 0.1, 1.7},
        {AllPoleResponse::ModifiedChebyshev, 5, 1, 0.5},
        {AllPoleResponse::ModifiedChebyshev, 8, 0.5, 0},
    };
    for (const auto& request : kLadders) {
        const PrototypeLadder ladder =
            request.loadRatio == 0
                ? singlyTerminatedAllPoleLadder(request.response, request.order, request.rippleDb)
                : allPoleLadder(request.response, request.order, request.rippleDb, request.loadRatio);
        const double r = request.loadRatio == 0 ? 1 : request.loadRatio;
        // The DC gain of two unequal resistances: a ratio of 2.5 gives 10 / 12.25 = 0.816. Putting
        // r = 1 for the ideal source makes the expected gain 1.
        EXPECT_NEAR(ladder.passbandGain, 4 * r / ((1 + r) * (1 + r)), 1e-15);
        // The points cover DC, the passband, its edge at 1 and the stop band beyond.
        for (double x : {0.0, 0.2, 0.6, 0.95, 1.0, 1.3, 2.5}) {
            const double target =
                allPoleResponseGain(request.response, request.order, request.rippleDb, ladder.passbandGain, x);
            // A ratio rather than a difference, because far into the stop band the gain is so
            // small that an absolute tolerance would accept nearly anything.
            EXPECT_NEAR(ladderGain(ladder, x) / target, 1, 1e-11)
                << "response " << static_cast<int>(request.response) << " n=" << request.order << " load "
                << request.loadRatio << " x=" << x;
        }
    }
    // The edges of the band: Bessel and Legendre 3 dB down at x = 1, the modified Chebyshev's ripple
    // reaching 1 / (1 + e^2) there and its peak at DC.
    for (int n = 1; n <= 20; ++n) {
        EXPECT_NEAR(allPoleResponseGain(AllPoleResponse::Bessel, n, 0, 1, 1), 0.5, 1e-15) << n;
        EXPECT_NEAR(allPoleResponseGain(AllPoleResponse::Legendre, n, 0, 1, 1), 0.5, 1e-15) << n;
        // 0.5 dB of ripple as a power ratio is 10^(-0.5 / 10), about 0.891.
        EXPECT_NEAR(allPoleResponseGain(AllPoleResponse::ModifiedChebyshev, n, 0.5, 1, 1), std::pow(10, -0.05), 1e-15)
            << n;
        // Holds for even n too, where an ordinary Chebyshev response has a ripple minimum at DC
        // instead of a peak.
        EXPECT_EQ(allPoleResponseGain(AllPoleResponse::ModifiedChebyshev, n, 0.5, 1, 0), 1) << n;
    }
    // The square of 1e200 already exceeds the range of a double; the gain must still end at 0, and
    // a NaN would fail this comparison.
    EXPECT_EQ(allPoleResponseGain(AllPoleResponse::Bessel, 20, 0, 1, 1e200), 0);
}

TEST(AllPoleApproximations, RefusesWhatIsOutOfRangeOrUnbuildable) {
    // The least load ratio that can be built: 1 for this even order, which is why 0.99 is refused
    // below, and 0 for the odd one, meaning no lower bound.
    EXPECT_EQ(allPoleMinimumLoadRatio(AllPoleResponse::Bessel, 4), 1);
    EXPECT_EQ(allPoleMinimumLoadRatio(AllPoleResponse::Legendre, 5), 0);
    //   response                              order  ripple  load  fault
    const struct {
        AllPoleResponse response;
        int order;
        double rippleDb;
        double loadRatio;
        // Option marks an argument outside its accepted range, NoDesign a request whose values are
        // each acceptable but which no ladder meets. A modified Chebyshev ripple of 3.5 is the
        // first kind, order 6 with a load of 0.5 the second.
        DesignError::Fault fault;
    } kRefused[] = {
        {AllPoleResponse::Bessel, 0, 0, 1, DesignError::Fault::Option},
        {AllPoleResponse::Legendre, 21, 0, 1, DesignError::Fault::Option},
        {AllPoleResponse::ModifiedChebyshev, 4, 0, 1, DesignError::Fault::Option},
        {AllPoleResponse::ModifiedChebyshev, 4, 3.5, 1, DesignError::Fault::Option},
        {AllPoleResponse::Bessel, 3, 0, 0, DesignError::Fault::Option},
        {AllPoleResponse::Bessel, 3, 0, NAN, DesignError::Fault::Option},
        {AllPoleResponse::Legendre, 3, 0, INFINITY, DesignError::Fault::Option},
        {AllPoleResponse::Bessel, 4, 0, 0.99, DesignError::Fault::NoDesign},  // even order, smaller load
        {AllPoleResponse::ModifiedChebyshev, 6, 0.5, 0.5, DesignError::Fault::NoDesign},
    };
    for (const auto& request : kRefused) {
        // Caught by hand because the fault kind has to be read from the exception. A row that
        // wrongly gives a design is recorded without ending the loop, so the later rows still run.
        try {
            allPoleLadder(request.response, request.order, request.rippleDb, request.loadRatio);
            ADD_FAILURE() << "order " << request.order << " load " << request.loadRatio << " gave a design";
        } catch (const DesignError& error) {
            EXPECT_EQ(error.fault(), request.fault) << "order " << request.order << " load " << request.loadRatio;
        }
    }
    // The singly terminated function takes no load ratio, so its order check is exercised on its
    // own.
    EXPECT_THROW(singlyTerminatedAllPoleLadder(AllPoleResponse::Legendre, 0, 0), DesignError);
}

}  // namespace
}  // namespace zvenar::synthesis
