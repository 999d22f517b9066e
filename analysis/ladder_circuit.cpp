#include "ladder_circuit.h"

#include "analysis_error.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace zvenar::analysis {

namespace {

bool positiveFinite(double value) { return std::isfinite(value) && value > 0; }

// AnalysisError unless a part's value is positive and finite, naming the part; and where the circuit's
// frequency and load are positive, a value of 0 can only have underflowed ("1e308 Hz, 1e308 Ω" gives
// C1 of 10^-610 µF), which the message says.
void checkPart(const CircuitPart& part, const LadderCircuit& circuit) {
    if (positiveFinite(part.value)) return;
    // The calculation itself reports a value too large for a double; one too small becomes 0.
    const bool underflowed =
        part.value == 0 && positiveFinite(circuit.referenceHz) && positiveFinite(circuit.loadOhms);
    throw AnalysisError(underflowed ? AnalysisError::Problem::PartUnderflowed : AnalysisError::Problem::PartNotPositive,
                        part.name);
}

void checkCircuit(const LadderCircuit& circuit) {
    // The parts first: a negative frequency or load shows in them, and they are what the user reads.
    for (const CircuitArm& arm : circuit.arms) {
        for (const CircuitPart& part : arm.parts) checkPart(part, circuit);
    }
    if (!positiveFinite(circuit.referenceHz) || !positiveFinite(circuit.loadOhms)) {
        throw AnalysisError(AnalysisError::Problem::FrequencyOrLoadNotPositive);
    }
    if (!std::isfinite(circuit.sourceOhms) || circuit.sourceOhms < 0) {
        throw AnalysisError(AnalysisError::Problem::SourceNegative, {}, OptionField::SourceOhms);
    }
    // 0 is an ideal part; a loss needs a Q it can divide by.
    for (const double q : {circuit.inductorQ, circuit.capacitorQ}) {
        if (q != 0 && !positiveFinite(q)) throw AnalysisError(AnalysisError::Problem::QualityNotPositive);
    }
}

bool isInductor(Element element) { return element == Element::L1 || element == Element::L2; }

std::string nameOf(Element element) {
    switch (element) {
        case Element::L1: return "L1";
        case Element::C1: return "C1";
        case Element::L2: return "L2";
        case Element::C2: return "C2";
    }
    return "";
}

}  // namespace

double designUnitOf(PartKind kind) { return kind == PartKind::Inductor ? 1e3 : 1e6; }

LadderCircuit ladderCircuitOf(const LadderDesign& design, double sourceOhms) {
    LadderCircuit circuit;
    circuit.sourceOhms = sourceOhms;
    circuit.loadOhms = design.loadOhms;
    circuit.referenceHz = design.frequencyHz;
    for (const LadderDesign::Part& designed : design.parts) {
        // Series inductors along the line, shunt capacitors from it to ground.
        const PartKind kind = isInductor(designed.element) ? PartKind::Inductor : PartKind::Capacitor;
        CircuitPart part{kind, nameOf(designed.element), designed.value / designUnitOf(kind), designed.value,
                         designed.text};
        circuit.arms.push_back({kind == PartKind::Inductor ? ArmPlace::Series : ArmPlace::Shunt, PartJoin::Series,
                                {std::move(part)}});
    }
    checkCircuit(circuit);
    return circuit;
}

std::size_t partCount(const LadderCircuit& circuit) {
    std::size_t count = 0;
    for (const CircuitArm& arm : circuit.arms) count += arm.parts.size();
    return count;
}

std::vector<double> partValues(const LadderCircuit& circuit) {
    std::vector<double> values;
    for (const CircuitArm& arm : circuit.arms) {
        for (const CircuitPart& part : arm.parts) values.push_back(part.value);
    }
    return values;
}

LadderCircuit withValues(const LadderCircuit& circuit, const std::vector<double>& values) {
    if (values.size() != partCount(circuit)) throw std::invalid_argument("one value a part");
    LadderCircuit other = circuit;
    auto value = values.begin();
    for (CircuitArm& arm : other.arms) {
        for (CircuitPart& part : arm.parts) part.value = *value++;
    }
    checkCircuit(other);
    return other;
}

LadderCircuit withQuality(const LadderCircuit& circuit, double inductorQ, double capacitorQ) {
    LadderCircuit other = circuit;
    other.inductorQ = inductorQ;
    other.capacitorQ = capacitorQ;
    checkCircuit(other);
    return other;
}

}  // namespace zvenar::analysis
