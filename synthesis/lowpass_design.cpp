#include "lowpass_design.h"

#include "analysis/number_format.h"
#include "analysis/response.h"
#include "design_error.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zvenar::synthesis {

namespace {

// The frequencies the design is checked at, in units of the cutoff: three decades either side,
// evenly on a logarithmic scale, the cutoff itself among them.
constexpr double kCheckedDecades = 3;
constexpr int kCheckedPerDecade = 200;
constexpr double kLargestDeviationDb = 1e-6;
// How far apart the two resistances may be: beyond it the response of the ladder, 4 Rs / RL times its
// transducer gain, leaves the range in which a double can hold it and its deep stop band together.
constexpr double kWidestResistanceRatio = 1e12;

bool positiveFinite(double value) { return std::isfinite(value) && value > 0; }

analysis::CircuitPart partAt(std::size_t place, analysis::PartKind kind, double value) {
    analysis::CircuitPart part;
    part.kind = kind;
    part.name = (kind == analysis::PartKind::Inductor ? "L" : "C") + std::to_string(place + 1);
    part.value = value;
    part.designedValue = value * analysis::designUnitOf(kind);
    part.designedText = analysis::significantText(part.designedValue, 15, U'.');
    return part;
}

analysis::LadderCircuit circuitOf(const LowpassRequest& request, const std::vector<double>& g) {
    const double omega = 2 * std::numbers::pi * request.cutoffHz;
    // The prototype's unit: the source's resistance, or the load's behind an ideal source.
    const double rs = request.sourceOhms > 0 ? request.sourceOhms : request.loadOhms;
    analysis::LadderCircuit circuit;
    circuit.sourceOhms = request.sourceOhms;
    circuit.loadOhms = request.loadOhms;
    circuit.referenceHz = request.cutoffHz;
    const bool seriesFirst = request.first == FirstElement::Series;
    for (std::size_t k = 0; k < g.size(); ++k) {
        const bool series = (k % 2 == 0) == seriesFirst;
        analysis::CircuitArm arm;
        arm.place = series ? analysis::ArmPlace::Series : analysis::ArmPlace::Shunt;
        arm.parts.push_back(series ? partAt(k, analysis::PartKind::Inductor, g[k] * rs / omega)
                                   : partAt(k, analysis::PartKind::Capacitor, g[k] / (rs * omega)));
        circuit.arms.push_back(std::move(arm));
    }
    return circuit;
}

double deviationDb(const LowpassRequest& request, const LowpassDesign& design) {
    std::vector<double> frequencies;
    const int points = static_cast<int>(2 * kCheckedDecades * kCheckedPerDecade) + 1;
    for (int k = 0; k < points; ++k) {
        const double decades = -kCheckedDecades + static_cast<double>(k) / kCheckedPerDecade;
        frequencies.push_back(request.cutoffHz * std::pow(10.0, decades));
    }
    std::vector<double> measured(frequencies.size());
    analysis::squaredMagnitudes(design.circuit, frequencies, measured.data());
    // |V_L / V_s|^2 = G RL / (4 Rs), or the prototype's own response behind an ideal source.
    const double scale = request.sourceOhms > 0 ? request.loadOhms / (4 * request.sourceOhms) : 1;
    const double peak = design.passbandGain * scale;
    double worst = 0;
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        const double target = scale * transducerGain(request.approximation, request.order, request.rippleDb,
                                                     design.passbandGain, frequencies[k] / request.cutoffHz);
        const double deviation = target >= peak * 1e-10 ? std::fabs(10 * std::log10(measured[k] / target))
                                                        : 10 * std::log10(1 + std::fabs(measured[k] - target) / peak);
        worst = std::max(worst, deviation);
    }
    return worst;
}

// The prototype as the request's circuit, checked against its approximation.
LowpassDesign checked(const LowpassRequest& request, const Prototype& prototype) {
    LowpassDesign design;
    design.g = prototype.g;
    design.passbandGain = prototype.passbandGain;
    design.circuit = circuitOf(request, prototype.g);
    for (const analysis::CircuitArm& arm : design.circuit.arms) {
        for (const analysis::CircuitPart& part : arm.parts) {
            // A subnormal value would carry fewer digits than the design promises.
            if (!(std::isnormal(part.value) && part.value > 0)) {
                throw DesignError(DesignError::Fault::Option,
                                  part.name +
                                      " lies beyond the range of numbers: the cutoff and the resistances are "
                                      "too far apart");
            }
        }
    }
    design.maxDeviationDb = deviationDb(request, design);
    if (!(design.maxDeviationDb <= kLargestDeviationDb)) {
        throw std::logic_error("the designed ladder departs from its approximation by " +
                               std::to_string(design.maxDeviationDb) + " dB");
    }
    return design;
}

// DesignError (Fault::Option) for a request's values out of range, its order aside.
void checkValues(const LowpassRequest& request) {
    if (!positiveFinite(request.cutoffHz)) {
        throw DesignError(DesignError::Fault::Option, "The cutoff frequency must be positive and finite");
    }
    if (!positiveFinite(request.loadOhms)) {
        throw DesignError(DesignError::Fault::Option, "The load resistance must be positive and finite");
    }
    if (!(std::isfinite(request.sourceOhms) && request.sourceOhms >= 0)) {
        throw DesignError(DesignError::Fault::Option, "The source resistance must be 0 or more, and finite");
    }
    if (request.sourceOhms == 0) {
        if (request.first == FirstElement::Shunt) {
            throw DesignError(DesignError::Fault::Option,
                              "Behind an ideal source (0 ohms) the first element is a series inductor: a shunt "
                              "capacitor across the source would do nothing");
        }
        return;
    }
    const double ratio = request.loadOhms / request.sourceOhms;
    if (!(ratio <= kWidestResistanceRatio && ratio >= 1 / kWidestResistanceRatio)) {
        throw DesignError(DesignError::Fault::Option,
                          "The load and source resistances must lie within a factor of 10^12 of each other");
    }
}

// DesignError (Fault::NoDesign) where the terminations cannot have the request's order: even orders
// need the load at least the source's with a series inductor first, at most with a shunt capacitor,
// and for Chebyshev beyond that by the ratio that its DC loss sets. Behind an ideal source every
// order can be had.
void checkTerminations(const LowpassRequest& request) {
    if (request.sourceOhms == 0 || request.order % 2 == 1) return;
    const bool seriesFirst = request.first == FirstElement::Series;
    const double least = minimumLoadRatio(request.approximation, request.order, request.rippleDb);
    const double bound = seriesFirst ? request.sourceOhms * least : request.sourceOhms / least;
    if (seriesFirst ? request.loadOhms < bound * (1 - 1e-12) : request.loadOhms > bound * (1 + 1e-12)) {
        throw DesignError(DesignError::Fault::NoDesign,
                          std::string("An even-order ") +
                              (request.approximation == AllPole::Chebyshev ? "Chebyshev" : "Butterworth") +
                              " ladder that starts with a " + (seriesFirst ? "series inductor" : "shunt capacitor") +
                              " needs a load of " + (seriesFirst ? "at least " : "at most ") +
                              analysis::significantText(bound, 6, U'.') + " ohms");
    }
}

}  // namespace

LowpassDesign designLowpass(const LowpassRequest& request) {
    checkApproximation(request.approximation, request.order, request.rippleDb);
    checkValues(request);
    if (request.sourceOhms == 0) {
        return checked(request, singlyTerminatedPrototype(request.approximation, request.order, request.rippleDb));
    }
    checkTerminations(request);
    // A ladder that starts with a shunt capacitor is the dual of one that starts with a series
    // inductor: the same values between the reciprocal resistances.
    const double ratio = request.loadOhms / request.sourceOhms;
    const Prototype prototype = allPolePrototype(request.approximation, request.order, request.rippleDb,
                                                 request.first == FirstElement::Series ? ratio : 1 / ratio);
    return checked(request, prototype);
}

int minimumOrder(const LowpassRequest& request, double stopbandHz, double attenuationDb) {
    if (!(std::isfinite(stopbandHz) && stopbandHz > request.cutoffHz)) {
        throw DesignError(DesignError::Fault::Option, "The stop-band edge must lie above the cutoff frequency");
    }
    const double edgeLossDb = request.approximation == AllPole::Butterworth ? 10 * std::log10(2.0) : request.rippleDb;
    if (!(std::isfinite(attenuationDb) && attenuationDb > edgeLossDb)) {
        throw DesignError(DesignError::Fault::Option,
                          "The stop-band attenuation must be above the passband's loss at its edge, " +
                              analysis::significantText(edgeLossDb, 6, U'.') + " dB");
    }
    checkApproximation(request.approximation, 1, request.rippleDb);
    checkValues(request);
    // A mask computed from the response itself is met at its boundary, but for the rounding of a
    // billionth of a dB.
    constexpr double kSlackDb = 1e-9;
    const double x = stopbandHz / request.cutoffHz;
    for (int order = 1; order <= 20; ++order) {
        const double loss = -10 * std::log10(transducerGain(request.approximation, order, request.rippleDb, 1, x));
        if (loss < attenuationDb - kSlackDb) continue;
        LowpassRequest candidate = request;
        candidate.order = order;
        try {
            checkTerminations(candidate);
        } catch (const DesignError&) {
            continue;  // an even order these ends cannot have
        }
        return order;
    }
    throw DesignError(DesignError::Fault::NoDesign, "No order up to 20 attenuates by " +
                                                        analysis::significantText(attenuationDb, 6, U'.') + " dB at " +
                                                        analysis::significantText(stopbandHz, 6, U'.') + " Hz");
}

}  // namespace zvenar::synthesis
