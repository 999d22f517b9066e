/*
 * Turns a normalised ladder into a circuit in ohms and hertz. circuitOf derives one Scale from the
 * band and passes it to armOf for each arm; armOf has imageOf replace the prototype elements by
 * scaled parts, then settles how the parts are joined, branched and named. prototypeFrequency and
 * frequenciesAt apply the same mapping to frequencies, in opposite directions. The band's
 * frequencies must be positive, with highHz above lowHz for band types.
 */
#include "frequency_transform.h"

#include "analysis/number_format.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <utility>

namespace zvenar::synthesis {

namespace {

using analysis::PartJoin;
using analysis::PartKind;

// Carries a value on both sides of imageOf: normalised on the way in, henries or farads in the
// parts that come out.
struct Element {
    PartKind kind;
    double value;  // the prototype's, in units of its ohm and rad/s
};

// What one prototype element becomes: one part, or two joined.
struct Image {
    PartJoin join = PartJoin::Series;
    std::vector<Element> parts;  // one or two, the inductor first
};

struct Scale {
    FilterType type;
    double ohms;
    double omega;      // the cutoff, or the band's centre, in rad/s
    double bandwidth;  // rad/s, band types
};

// In band types the two parts of an image resonate at the centre, so their product L C is 1 / w^2.
// For a band-pass inductor v = 2 with r = 50, w = 1000 and b = 100, L = 2 * 50 / 100 = 1 H and C =
// 100 / (2 * 50 * 10^6) = 1 uF, and L C = 10^-6.
Image imageOf(const Element& element, const Scale& scale) {
    const double r = scale.ohms;
    const double w = scale.omega;
    const double b = scale.bandwidth;
    const double v = element.value;
    const bool inductor = element.kind == PartKind::Inductor;
    switch (scale.type) {
        case FilterType::Lowpass:
            return {PartJoin::Series, {{element.kind, inductor ? v * r / w : v / (r * w)}}};
        case FilterType::Highpass:
            return {PartJoin::Series,
                    {inductor ? Element{PartKind::Capacitor, 1 / (v * w * r)} : Element{PartKind::Inductor, r / (v * w)}}};
        case FilterType::Bandpass:
            if (inductor) {
                return {PartJoin::Series, {{PartKind::Inductor, v * r / b}, {PartKind::Capacitor, b / (v * r * w * w)}}};
            }
            return {PartJoin::Parallel, {{PartKind::Inductor, r * b / (v * w * w)}, {PartKind::Capacitor, v / (r * b)}}};
        case FilterType::Bandstop:
            if (inductor) {
                return {PartJoin::Parallel, {{PartKind::Inductor, v * r * b / (w * w)}, {PartKind::Capacitor, 1 / (v * r * b)}}};
            }
            return {PartJoin::Series, {{PartKind::Inductor, r / (v * b)}, {PartKind::Capacitor, v * b / (r * w * w)}}};
    }
    return {};
}

analysis::CircuitPart partOf(const Element& element, std::string name, int branch) {
    analysis::CircuitPart part;
    part.kind = element.kind;
    part.name = std::move(name);
    part.value = element.value;
    part.designedValue = element.value * analysis::designUnitOf(element.kind);
    part.designedText = analysis::significantText(part.designedValue, 15, U'.');
    part.branch = branch;
    return part;
}

analysis::CircuitArm armOf(const PrototypeArm& arm, std::size_t place, const Scale& scale) {
    std::vector<Element> elements;
    // Zero stands for an absent element. At least one of the two must be positive, since
    // images.front() is read below for an arm without a pair.
    if (arm.inductance > 0) elements.push_back({PartKind::Inductor, arm.inductance});
    if (arm.capacitance > 0) elements.push_back({PartKind::Capacitor, arm.capacitance});
    std::vector<Image> images;
    for (const Element& element : elements) images.push_back(imageOf(element, scale));

    analysis::CircuitArm circuitArm;
    circuitArm.place = arm.series ? analysis::ArmPlace::Series : analysis::ArmPlace::Shunt;
    // A series arm's tank is a parallel join, a shunt arm's resonator a series one; an arm of one
    // element takes its image's join.
    const bool joined = elements.size() == 2;
    circuitArm.join = joined ? (arm.series ? PartJoin::Parallel : PartJoin::Series) : images.front().join;

    // The totals are needed before the first name is made, because a letter is added only where
    // the arm ends up with two parts of a kind.
    int inductors = 0, capacitors = 0;
    for (const Image& image : images) {
        for (const Element& part : image.parts) ++(part.kind == PartKind::Inductor ? inductors : capacitors);
    }
    int seenInductors = 0, seenCapacitors = 0, branches = 0;
    for (const Image& image : images) {
        // An image joined like its arm merges into it as branch 0; one joined the other way needs
        // a number to stay together. A shunt resonator in a band-pass is a series arm: its
        // inductor's image is in series too and merges, its capacitor's is a parallel pair and
        // becomes branch 1.
        const bool ownBranch = image.parts.size() == 2 && image.join != circuitArm.join;
        const int branch = ownBranch ? ++branches : 0;
        for (const Element& part : image.parts) {
            const bool inductor = part.kind == PartKind::Inductor;
            const int count = inductor ? inductors : capacitors;
            const int seen = inductor ? seenInductors++ : seenCapacitors++;
            std::string name = (inductor ? "L" : "C") + std::to_string(place + 1);
            if (count > 1) name += static_cast<char>('a' + seen);
            circuitArm.parts.push_back(partOf(part, std::move(name), branch));
        }
    }
    return circuitArm;
}

}  // namespace

bool isBandType(FilterType type) { return type == FilterType::Bandpass || type == FilterType::Bandstop; }

double referenceHzOf(const FilterBand& band) {
    return isBandType(band.type) ? std::sqrt(band.lowHz) * std::sqrt(band.highHz) : band.cutoffHz;
}

double prototypeFrequency(const FilterBand& band, double frequencyHz) {
    const double f = frequencyHz;
    switch (band.type) {
        case FilterType::Lowpass: return f / band.cutoffHz;
        case FilterType::Highpass: return band.cutoffHz / f;
        case FilterType::Bandpass:
        case FilterType::Bandstop: {
            // (f^2 - f0^2) / f = f - f0^2 / f, with f0^2 = fl fh.
            const double detuning = std::fabs(f - band.lowHz * (band.highHz / f));
            const double bandwidth = band.highHz - band.lowHz;
            return band.type == FilterType::Bandpass ? detuning / bandwidth : bandwidth / detuning;
        }
    }
    return 0;
}

std::vector<double> frequenciesAt(const FilterBand& band, double x) {
    switch (band.type) {
        case FilterType::Lowpass: return {band.cutoffHz * x};
        case FilterType::Highpass: return {band.cutoffHz / x};
        case FilterType::Bandpass:
        case FilterType::Bandstop: {
            // f - f0^2 / f = d has the roots f = d / 2 +- sqrt(d^2 / 4 + f0^2), of product -f0^2: the
            // upper one from the sum, the lower as f0^2 over it, without the cancellation.
            const double bandwidth = band.highHz - band.lowHz;
            // Here x must be above 0. With edges 800 and 1250 Hz and x = 1, half is 225, the root
            // is sqrt(50625 + 10^6) = 1025, and the results are 800 and 1250, the edges
            // themselves.
            const double half = (band.type == FilterType::Bandpass ? x * bandwidth : bandwidth / x) / 2;
            const double upper = half + std::sqrt(half * half + band.lowHz * band.highHz);
            return {band.lowHz * (band.highHz / upper), upper};
        }
    }
    return {};
}

PrototypeLadder dualOf(const PrototypeLadder& ladder) {
    PrototypeLadder dual = ladder;
    for (PrototypeArm& arm : dual.arms) {
        arm.series = !arm.series;
        // A series arm's parallel tank becomes a shunt arm's series resonator with the same
        // product L C, so its transmission zero stays where it was.
        std::swap(arm.inductance, arm.capacitance);
    }
    // Behind an ideal source the load is left as it is; there is no source resistance to take a
    // reciprocal against.
    if (ladder.sourceOhms > 0) dual.loadOhms = 1 / ladder.loadOhms;
    return dual;
}

analysis::LadderCircuit circuitOf(const PrototypeLadder& prototype, const FilterBand& band, double ohms,
                                  double sourceOhms, double loadOhms) {
    const double hz = referenceHzOf(band);
    // The bandwidth stays 0 for low-pass and high-pass, whose cases in imageOf do not divide by
    // it.
    const Scale scale{band.type, ohms, 2 * std::numbers::pi * hz,
                      isBandType(band.type) ? 2 * std::numbers::pi * (band.highHz - band.lowHz) : 0};
    analysis::LadderCircuit circuit;
    circuit.sourceOhms = sourceOhms;
    circuit.loadOhms = loadOhms;
    circuit.referenceHz = hz;
    for (std::size_t k = 0; k < prototype.arms.size(); ++k) circuit.arms.push_back(armOf(prototype.arms[k], k, scale));
    return circuit;
}

}  // namespace zvenar::synthesis
