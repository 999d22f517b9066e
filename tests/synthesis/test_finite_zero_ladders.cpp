// Elliptic and inverse Chebyshev ladders: their element values against mpmath's own synthesis at 60
// digits (reference_finite_zeros.inc, made by reference_finite_zeros.py) at orders 2 to 20, the
// tables' C03 20 21, each ladder's response against its target formula, and the stop-band edges and
// lowest orders of the degree equation.
#include "synthesis/design_error.h"
#include "synthesis/elliptic.h"
#include "synthesis/inverse_chebyshev.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstddef>
#include <string>
#include <vector>

namespace zvenar::synthesis {
namespace {

struct Reference {
    std::string approximation;
    int order;
    double rippleDb;
    double stopbandDb;
    double loadRatio;
    double stopbandEdge;
    std::vector<double> elements;
};

const std::vector<Reference> kReferences = {
#include "reference_finite_zeros.inc"
};

// The values from the source as the reference lists them: series L; shunt L, C; ...; a shunt C.
std::vector<double> elementsOf(const PrototypeLadder& ladder) {
    std::vector<double> values;
    for (const PrototypeArm& arm : ladder.arms) {
        if (arm.series) {
            values.push_back(arm.inductance);
        } else if (arm.inductance != 0) {
            values.push_back(arm.inductance);
            values.push_back(arm.capacitance);
        } else {
            values.push_back(arm.capacitance);
        }
    }
    return values;
}

// The ladder's own response from the chain matrices of its arms: G = 4 Rs / RL |V_L / V_s|^2, or
// |V_L / V_s|^2 behind an ideal source.
double ladderGain(const PrototypeLadder& ladder, double x) {
    using Complex = std::complex<long double>;
    const Complex s(0, x);
    Complex a = 1, b = 0, c = 0, d = 1;
    for (const PrototypeArm& arm : ladder.arms) {
        if (arm.series) {
            Complex z = s * static_cast<long double>(arm.inductance);
            if (arm.capacitance != 0) z = 1.0L / (1.0L / z + s * static_cast<long double>(arm.capacitance));
            b += a * z;
            d += c * z;
        } else {
            Complex y = s * static_cast<long double>(arm.capacitance);
            if (arm.inductance != 0) y = 1.0L / (s * static_cast<long double>(arm.inductance) + 1.0L / y);
            a += b * y;
            c += d * y;
        }
    }
    const long double rs = ladder.sourceOhms, rl = ladder.loadOhms;
    const Complex ratio = a + b / rl + rs * (c + d / rl);  // V_s / V_L
    const long double h = 1.0L / std::norm(ratio);
    return static_cast<double>(rs > 0 ? 4 * rs / rl * h : h);
}

PrototypeLadder designOf(const Reference& reference) {
    if (reference.approximation == "inverse-chebyshev") {
        return inverseChebyshevPrototype(reference.order, reference.stopbandDb, reference.loadRatio);
    }
    const EllipticShape shape{reference.order, reference.rippleDb, reference.stopbandDb,
                              reference.approximation == "elliptic-c"};
    return ellipticPrototype(shape, reference.loadRatio);
}

double edgeOf(const Reference& reference) {
    if (reference.approximation == "inverse-chebyshev") {
        return inverseChebyshevStopbandEdge(reference.order, reference.stopbandDb);
    }
    return ellipticStopbandEdge(
        {reference.order, reference.rippleDb, reference.stopbandDb, reference.approximation == "elliptic-c"});
}

TEST(FiniteZeroLadders, AgreeWithMpmathsSynthesisAtEveryOrder) {
    ASSERT_GE(kReferences.size(), 100u);
    int compared = 0;
    for (const Reference& reference : kReferences) {
        if (reference.approximation == "c03") continue;
        const std::string what = reference.approximation + " n=" + std::to_string(reference.order) + " " +
                                 std::to_string(reference.rippleDb) + "/" + std::to_string(reference.stopbandDb) +
                                 " dB";
        EXPECT_NEAR(edgeOf(reference) / reference.stopbandEdge, 1, 1e-13) << what;
        std::vector<double> values;
        ASSERT_NO_THROW(values = elementsOf(designOf(reference))) << what;
        ASSERT_EQ(values.size(), reference.elements.size()) << what;
        // Twelve digits at every order, the steepest responses of order 20 too (0.1 dB into 40 dB, a
        // stop band within a few 1e-4 of the passband).
        for (std::size_t k = 0; k < values.size(); ++k) {
            EXPECT_NEAR(values[k] / reference.elements[k], 1, 1e-12) << what << ", element " << k + 1;
        }
        ++compared;
    }
    EXPECT_GE(compared, 100);
}

TEST(FiniteZeroLadders, TheTablesC03At20PercentAnd21Degrees) {
    const Reference* c03 = nullptr;
    for (const Reference& reference : kReferences) {
        if (reference.approximation == "c03") c03 = &reference;
    }
    ASSERT_NE(c03, nullptr);
    // The stop-band edge of the modular angle: 1 / sin 21 degrees.
    const EllipticShape shape{3, c03->rippleDb, c03->stopbandDb, false};
    EXPECT_NEAR(ellipticStopbandEdge(shape), 1 / std::sin(21 * 3.14159265358979323846 / 180), 1e-12);
    // Series first, the dual of the tables' shunt-first form: L1, the resonator's C and L, L3.
    const PrototypeLadder ladder = ellipticPrototype(shape, 1);
    ASSERT_EQ(ladder.arms.size(), 3u);
    //   value                          printed  (to its 4 digits)
    const struct {
        double value;
        double printed;
    } kPrinted[] = {
        {ladder.arms[0].inductance, 1.121},
        {ladder.arms[1].capacitance, 1.059},
        {ladder.arms[1].inductance, 0.09247},
        {ladder.arms[2].inductance, 1.121},
    };
    for (const auto& entry : kPrinted) EXPECT_NEAR(entry.value, entry.printed, 0.5e-3 * entry.printed);
}

// Each ladder's response against its target at 400 frequencies through the passband, the transition
// and the stop band, to 1e-9 dB where the target lies within 100 dB of its peak; every element
// positive. A response without a ladder of positive elements is counted, not checked.
int withoutLadder = 0;

void expectResponse(const auto& design, double edge, const auto& target, const std::string& what) {
    PrototypeLadder ladder;
    try {
        ladder = design();
    } catch (const DesignError& error) {
        EXPECT_EQ(error.fault(), DesignError::Fault::NoDesign) << what;
        ++withoutLadder;
        return;
    }
    for (const PrototypeArm& arm : ladder.arms) {
        EXPECT_GT(arm.series || arm.inductance != 0 ? arm.inductance : 1, 0) << what;
        EXPECT_GT(!arm.series || arm.capacitance != 0 ? arm.capacitance : 1, 0) << what;
    }
    double worst = 0;
    for (int i = 1; i <= 400; ++i) {
        const double x = i * 1.5 * edge / 400;
        const double expected = target(x, ladder.passbandGain);
        if (expected < 1e-10 * ladder.passbandGain) continue;
        worst = std::fmax(worst, std::fabs(10 * std::log10(ladderGain(ladder, x) / expected)));
    }
    EXPECT_LT(worst, 1e-9) << what;
}

TEST(FiniteZeroLadders, RealiseTheirResponses) {
    int designs = 0;
    for (int n = 2; n <= 20; ++n) {
        for (const double rippleDb : {0.1, 1.0}) {
            for (const double stopbandDb : {60.0, 100.0}) {
                for (const bool equal : {false, true}) {
                    if (equal && n % 2 == 1) continue;
                    const EllipticShape shape{n, rippleDb, stopbandDb, equal};
                    const double least = ellipticMinimumLoadRatio(shape);
                    const double edge = ellipticStopbandEdge(shape);
                    for (const double load : {least > 0 ? least : 1, 3.0, 0.0}) {
                        const auto design = [&] {
                            return load > 0 ? ellipticPrototype(shape, load) : ellipticSinglyTerminatedPrototype(shape);
                        };
                        expectResponse(design, edge,
                                       [&](double x, double passbandGain) { return ellipticGain(shape, passbandGain, x); },
                                       "elliptic n=" + std::to_string(n) + " " + std::to_string(rippleDb) + "/" +
                                           std::to_string(stopbandDb) + (equal ? " c" : "") + " load " +
                                           std::to_string(load));
                        ++designs;
                    }
                }
            }
        }
        for (const double stopbandDb : {40.0, 60.0, 100.0}) {
            const double edge = inverseChebyshevStopbandEdge(n, stopbandDb);
            for (const double load : {1.0, 3.0, 1.0 / 3, 0.0}) {
                if (n % 2 == 0 && load > 0 && load < 1) continue;
                const auto design = [&] {
                    return load > 0 ? inverseChebyshevPrototype(n, stopbandDb, load)
                                    : inverseChebyshevSinglyTerminatedPrototype(n, stopbandDb);
                };
                expectResponse(design, edge,
                               [&](double x, double passbandGain) {
                                   return inverseChebyshevGain(n, stopbandDb, passbandGain, x);
                               },
                               "inverse-chebyshev n=" + std::to_string(n) + " " + std::to_string(stopbandDb) +
                                   " dB load " + std::to_string(load));
                ++designs;
            }
        }
    }
    EXPECT_GT(designs, 400);
    // Only inverse Chebyshev's between equal resistances or behind an ideal source at 40 and 60 dB
    // from order 7 or 9 on, and its steepest between unequal ones, go without a ladder (the next test).
    EXPECT_LT(withoutLadder, designs / 8) << withoutLadder << " of " << designs;
}

// An inverse Chebyshev response has a ladder here exactly where mpmath's exhaustive search of the
// same method finds one: between equal resistances all its reflection zeros lie at DC, Z is fixed
// and only the order of the resonators is free, and from order 7 (40 dB) or 9 (60 dB) on every order
// leaves an inductor negative; between unequal ones the sides of the reflection zeros give more
// ladders to choose from. A refusal is NoDesign, never a ladder of other values.
TEST(FiniteZeroLadders, InverseChebyshevRefusedExactlyWhereMpmathFindsNoLadder) {
    int refused = 0, designed = 0;
    //   stop bands     loads
    const struct {
        std::vector<double> stopbandDb;
        std::vector<double> loads;
    } kCases[] = {
        {{40, 60, 100}, {1}},
        {{60, 100}, {3, 1.0 / 3}},
    };
    for (const auto& cases : kCases) {
        for (const double stopbandDb : cases.stopbandDb) {
            for (const double load : cases.loads) {
                for (int n = 3; n <= 20; ++n) {
                    if (n % 2 == 0 && load < 1) continue;
                    bool inReference = false;
                    for (const Reference& reference : kReferences) {
                        inReference = inReference || (reference.approximation == "inverse-chebyshev" &&
                                                       reference.order == n && reference.stopbandDb == stopbandDb &&
                                                       std::fabs(reference.loadRatio / load - 1) < 1e-12);
                    }
                    const std::string what = "n=" + std::to_string(n) + " " + std::to_string(stopbandDb) +
                                             " dB load " + std::to_string(load);
                    try {
                        inverseChebyshevPrototype(n, stopbandDb, load);
                        EXPECT_TRUE(inReference) << what;
                        ++designed;
                    } catch (const DesignError& error) {
                        EXPECT_EQ(error.fault(), DesignError::Fault::NoDesign) << what;
                        EXPECT_NE(std::string(error.what()).find("no ladder of positive elements"), std::string::npos);
                        EXPECT_FALSE(inReference) << what;
                        ++refused;
                    }
                }
            }
        }
    }
    EXPECT_GT(designed, 3 * refused);
    EXPECT_GT(refused, 10);
}

}  // namespace
}  // namespace zvenar::synthesis

namespace zvenar::synthesis {
namespace {

// The lowest order of a stop-band edge gives back each order from its own edge, and the next order
// from an edge a little inside it.
TEST(FiniteZeroLadders, LowestOrderFromTheStopBandEdge) {
    for (const bool equal : {false, true}) {
        for (int n = 2; n <= 19; ++n) {
            const EllipticShape shape{n, 0.5, 60, equal};
            const double edge = ellipticStopbandEdge(shape);
            EXPECT_EQ(ellipticMinimumOrder(shape, edge), n) << n;
            EXPECT_EQ(ellipticMinimumOrder(shape, edge * (1 - 1e-9)), n + 1) << n;
            const double inverseEdge = inverseChebyshevStopbandEdge(n, 60);
            EXPECT_EQ(inverseChebyshevMinimumOrder(60, inverseEdge), n) << n;
            EXPECT_EQ(inverseChebyshevMinimumOrder(60, inverseEdge * (1 - 1e-9)), n + 1) << n;
        }
    }
    // Beyond order 20: none.
    EXPECT_EQ(ellipticMinimumOrder({3, 0.1, 100, false}, 1.0001), std::nullopt);
}

TEST(FiniteZeroLadders, RefuseWhatIsOutOfRange) {
    //   order  ripple  stop band  load    fault
    const struct {
        int order;
        double rippleDb;
        double stopbandDb;
        double loadRatio;
        DesignError::Fault fault;
    } kRefused[] = {
        {1, 0.1, 40, 1, DesignError::Fault::Option},   {21, 0.1, 40, 1, DesignError::Fault::Option},
        {3, 0, 40, 1, DesignError::Fault::Option},     {3, 3.01, 40, 1, DesignError::Fault::Option},
        {3, 0.5, 0.5, 1, DesignError::Fault::Option},  {3, 0.5, 301, 1, DesignError::Fault::Option},
        {3, 0.5, 40, 0, DesignError::Fault::Option},   {3, 0.5, 40, NAN, DesignError::Fault::Option},
        {4, 0.5, 40, 1.5, DesignError::Fault::NoDesign},  // below (sqrt(1 + e^2) + e)^2 = 1.984
    };
    for (const auto& request : kRefused) {
        try {
            ellipticPrototype({request.order, request.rippleDb, request.stopbandDb, false}, request.loadRatio);
            ADD_FAILURE() << "order " << request.order << " " << request.rippleDb << "/" << request.stopbandDb;
        } catch (const DesignError& error) {
            EXPECT_EQ(error.fault(), request.fault) << "order " << request.order;
        }
    }
    EXPECT_NEAR(ellipticMinimumLoadRatio({4, 0.5, 40, false}), 1.9841, 1e-4);
    EXPECT_EQ(ellipticMinimumLoadRatio({4, 0.5, 40, true}), 1);
    EXPECT_THROW(inverseChebyshevPrototype(4, 40, 0.9), DesignError);
    EXPECT_THROW(inverseChebyshevPrototype(3, 3, 1), DesignError);
}

}  // namespace
}  // namespace zvenar::synthesis
