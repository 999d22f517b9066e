/*
 * Turns a response shape into a ladder of element values and into the gain curve that ladder
 * should follow. The work is done by four families of functions: closed forms, Darlington's
 * all-pole synthesis, elliptic and inverse Chebyshev. Building the ladder, evaluating the gain and
 * finding the smallest load ratio all test for the families in that same order, with inverse
 * Chebyshev as what remains, so a change to the choice in one place has to be made in the others
 * too. A load ratio of exactly 0 stands for an ideal voltage source throughout.
 */
#include "approximation.h"

#include "all_pole_approximations.h"
#include "design_error.h"
#include "elliptic.h"
#include "inverse_chebyshev.h"
#include "prototype.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace zvenar::synthesis {

namespace {

// Read in both directions, by nameOf and approximationNamed, so an enumerator without a row here
// has an empty name and cannot be found by text.
constexpr std::array<std::pair<Approximation, std::string_view>, 6> kNames = {{
    {Approximation::Butterworth, "butterworth"},
    {Approximation::Chebyshev, "chebyshev"},
    {Approximation::InverseChebyshev, "inverse-chebyshev"},
    {Approximation::Elliptic, "elliptic"},
    {Approximation::Bessel, "bessel"},
    {Approximation::Legendre, "legendre"},
}};

// The error texts in checkShape spell this limit and the next one out as digits; change them
// together.
constexpr int kHighestOrder = 20;
constexpr double kDeepestStopbandDb = 300;
// 10 log10 2: the passband's edge of the responses that are 3 dB down there.
constexpr double kThreeDb = 3.0102999566398119521;

// Everything but Butterworth maps to Chebyshev, so call this only once closedForm has accepted the
// shape.
AllPole allPoleOf(Approximation approximation) {
    return approximation == Approximation::Butterworth ? AllPole::Butterworth : AllPole::Chebyshev;
}

// The closed forms: Butterworth, and Chebyshev but for its modified response.
bool closedForm(const ResponseShape& shape) {
    // equalTerminations moves Chebyshev to Darlington's synthesis for odd orders as well, where
    // the modified response is the ordinary Chebyshev.
    return shape.approximation == Approximation::Butterworth ||
           (shape.approximation == Approximation::Chebyshev && !shape.equalTerminations);
}

// The all-pole responses of Darlington's synthesis, where the shape is one.
std::optional<AllPoleResponse> synthesisedAllPole(const ResponseShape& shape) {
    // Complements closedForm: a Chebyshev shape satisfies exactly one of the two, depending on
    // equalTerminations.
    switch (shape.approximation) {
        case Approximation::Bessel: return AllPoleResponse::Bessel;
        case Approximation::Legendre: return AllPoleResponse::Legendre;
        case Approximation::Chebyshev:
            if (shape.equalTerminations) return AllPoleResponse::ModifiedChebyshev;
            return std::nullopt;
        default: return std::nullopt;
    }
}

// The ladder from the closed forms: g-values, series inductor first, shunt capacitor next.
PrototypeLadder ladderOf(const Prototype& prototype, double sourceOhms, double loadOhms) {
    PrototypeLadder ladder;
    ladder.sourceOhms = sourceOhms;
    ladder.loadOhms = loadOhms;
    ladder.passbandGain = prototype.passbandGain;
    ladder.g = prototype.g;
    for (std::size_t k = 0; k < prototype.g.size(); ++k) {
        PrototypeArm arm;
        // Even indices are series inductors and odd ones shunt capacitors: g = {1, 2, 1} gives L =
        // 1, C = 2, L = 1.
        arm.series = k % 2 == 0;
        (arm.series ? arm.inductance : arm.capacitance) = prototype.g[k];
        ladder.arms.push_back(arm);
    }
    return ladder;
}

// The fields are filled by position, and ripple and stop-band attenuation are both in dB, so
// swapping them would still compile.
EllipticShape ellipticOf(const ResponseShape& shape) {
    return {shape.order, shape.rippleDb, shape.stopbandDb, shape.equalTerminations};
}

}  // namespace

std::string_view nameOf(Approximation approximation) {
    for (const auto& [value, name] : kNames) {
        if (value == approximation) return name;
    }
    return {};
}

// The match is exact and case-sensitive: "bessel" is found, "Bessel" gives nullopt.
std::optional<Approximation> approximationNamed(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}

bool hasRipple(Approximation approximation) {
    return approximation == Approximation::Chebyshev || approximation == Approximation::Elliptic;
}

bool hasStopbandAttenuation(Approximation approximation) {
    return approximation == Approximation::InverseChebyshev || approximation == Approximation::Elliptic;
}

// Depends on order and approximation alone: Chebyshev of order 4 gives true and of order 5 false,
// whatever equalTerminations says.
bool needsUnequalTerminations(const ResponseShape& shape) {
    return shape.order % 2 == 0 &&
           (shape.approximation == Approximation::Chebyshev || shape.approximation == Approximation::Elliptic);
}

void checkShape(const ResponseShape& shape) {
    const int lowest = hasStopbandAttenuation(shape.approximation) ? 2 : 1;
    if (shape.order < lowest || shape.order > kHighestOrder) {
        throw DesignError(
            DesignError::Fault::Option,
            lowest == 1 ? "The order must be 1 to 20"
                        : "The order of " + std::string(nameOf(shape.approximation)) + " must be 2 to 20",
            lowest == 1 ? "Порядок должен быть от 1 до 20" : "Для этой аппроксимации порядок должен быть от 2 до 20");
    }
    // Written as a negated range so that a NaN ripple, which fails every comparison, is rejected
    // too.
    if (hasRipple(shape.approximation) && !(shape.rippleDb > 0 && shape.rippleDb <= 3)) {
        throw DesignError(DesignError::Fault::Option, "The passband ripple must be above 0 and at most 3 dB",
                          "Неравномерность должна быть больше 0 и не больше 3 дБ");
    }
    // Follows the ripple check because an elliptic shape's edge loss is its ripple. With 0.5 dB of
    // ripple the attenuation must exceed 0.5 dB; for inverse Chebyshev it must exceed about 3.01
    // dB.
    if (hasStopbandAttenuation(shape.approximation) &&
        !(shape.stopbandDb > edgeLossDb(shape) && shape.stopbandDb <= kDeepestStopbandDb)) {
        throw DesignError(DesignError::Fault::Option,
                          "The stop-band attenuation must be above the passband's loss at its edge and at most "
                          "300 dB",
                          "Затухание в полосе задерживания должно быть больше потерь на границе полосы пропускания и "
                          "не больше 300 дБ");
    }
}

double edgeLossDb(const ResponseShape& shape) { return hasRipple(shape.approximation) ? shape.rippleDb : kThreeDb; }

// Only a ratio equal to 0 selects the ladder behind an ideal source, with a load of 1; any other
// value, negative or NaN included, goes on to the doubly terminated synthesis.
PrototypeLadder prototypeLadder(const ResponseShape& shape, double loadRatio) {
    checkShape(shape);
    if (closedForm(shape)) {
        const AllPole allPole = allPoleOf(shape.approximation);
        if (loadRatio == 0) return ladderOf(singlyTerminatedPrototype(allPole, shape.order, shape.rippleDb), 0, 1);
        return ladderOf(allPolePrototype(allPole, shape.order, shape.rippleDb, loadRatio), 1, loadRatio);
    }
    if (const std::optional<AllPoleResponse> response = synthesisedAllPole(shape)) {
        if (loadRatio == 0) return singlyTerminatedAllPoleLadder(*response, shape.order, shape.rippleDb);
        return allPoleLadder(*response, shape.order, shape.rippleDb, loadRatio);
    }
    if (shape.approximation == Approximation::Elliptic) {
        if (loadRatio == 0) return ellipticSinglyTerminatedPrototype(ellipticOf(shape));
        return ellipticPrototype(ellipticOf(shape), loadRatio);
    }
    // Only inverse Chebyshev gets this far.
    if (loadRatio == 0) return inverseChebyshevSinglyTerminatedPrototype(shape.order, shape.stopbandDb);
    return inverseChebyshevPrototype(shape.order, shape.stopbandDb, loadRatio);
}

// Rebuilds the whole evaluator for a single point; for many frequencies keep one TargetGain and
// call it repeatedly.
double targetGain(const ResponseShape& shape, double passbandGain, double x) {
    return TargetGain(shape, passbandGain)(x);
}

// Does not run checkShape itself, so the shape should have passed it already. Each closure holds
// its own copies of what it needs, so the object may outlive the arguments, and the passband gain
// stays fixed from here on.
TargetGain::TargetGain(const ResponseShape& shape, double passbandGain) {
    if (closedForm(shape)) {
        const AllPole allPole = allPoleOf(shape.approximation);
        gain_ = [allPole, shape, passbandGain](double x) {
            return transducerGain(allPole, shape.order, shape.rippleDb, passbandGain, x);
        };
    } else if (const std::optional<AllPoleResponse> response = synthesisedAllPole(shape)) {
        // The init-capture constructs AllPoleGain once, so its polynomial, and for Bessel the
        // cutoff found by Newton's method, are not recomputed for each x.
        gain_ = [gain = AllPoleGain(*response, shape.order, shape.rippleDb), passbandGain](double x) {
            return gain(passbandGain, x);
        };
    } else if (shape.approximation == Approximation::Elliptic) {
        gain_ = [gain = ellipticGainOf(ellipticOf(shape)), passbandGain](double x) { return gain(passbandGain, x); };
    } else {
        gain_ = [gain = inverseChebyshevGainOf(shape.order, shape.stopbandDb), passbandGain](double x) {
            return gain(passbandGain, x);
        };
    }
}

// For odd orders the 0 is a bound that is not itself a resistive load: passed to prototypeLadder,
// it would select the ideal source instead.
double minimumLoadRatio(const ResponseShape& shape) {
    if (shape.order % 2 == 1) return 0;
    // Calls the three-argument overload for the closed forms, not this function again.
    if (closedForm(shape)) return minimumLoadRatio(allPoleOf(shape.approximation), shape.order, shape.rippleDb);
    if (const std::optional<AllPoleResponse> response = synthesisedAllPole(shape)) {
        return allPoleMinimumLoadRatio(*response, shape.order);
    }
    if (shape.approximation == Approximation::Elliptic) return ellipticMinimumLoadRatio(ellipticOf(shape));
    return inverseChebyshevMinimumLoadRatio(shape.order);
}

// Has a value just for the two approximations that take a stop-band attenuation; the all-pole
// responses give nullopt.
std::optional<double> stopbandEdge(const ResponseShape& shape) {
    if (shape.approximation == Approximation::Elliptic) return ellipticStopbandEdge(ellipticOf(shape));
    if (shape.approximation == Approximation::InverseChebyshev) {
        return inverseChebyshevStopbandEdge(shape.order, shape.stopbandDb);
    }
    return std::nullopt;
}

}  // namespace zvenar::synthesis
