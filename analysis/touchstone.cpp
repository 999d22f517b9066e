/*
 * Turns a ladder's chain matrix at each frequency into four S-parameters and writes them as
 * Touchstone text. Both entry points that take a circuit check its source resistance once, before
 * any arithmetic or output, because sParametersOf divides without checking. Unequal resistances
 * wrap the same data lines in bracketed keywords.
 */
#include "touchstone.h"

#include "analysis_error.h"
#include "chain_matrix.h"
#include "number_format.h"

#include <cmath>

namespace zvenar::analysis {

namespace {

void checkReferences(const LadderCircuit& circuit) {
    // Negated rather than written as <= 0, so that a NaN resistance is refused too.
    if (!(circuit.sourceOhms > 0)) throw AnalysisError(AnalysisError::Problem::NoPortReference);
}

SParameters sParametersOf(const LadderCircuit& circuit, double frequencyHz) {
    const ChainMatrix m = chainMatrixAt(circuit, frequencyHz);
    // For 50 ohms into 200, r = 0.25; a plain connection (a = d = divisor = 1, b = c = 0) gives e
    // = 1.25, through = 0.8, S11 = 0.6 and S22 = -0.6.
    const double r = circuit.sourceOhms / circuit.loadOhms;
    const Complex e = m.a + m.b + r * m.c + r * m.d;
    const Complex through = 2 * std::sqrt(r) * m.divisor / e;
    return {(m.a + m.b - r * m.c - r * m.d) / e, through, through, (m.b + r * m.d - m.a - r * m.c) / e};
}

// A comment's text as the format takes it: printable ASCII only.
std::string printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E) c = '?';
    }
    return out;
}

void appendPair(std::string& line, std::complex<double> value) {
    line.append(" ").append(exactText(value.real())).append(" ").append(exactText(value.imag()));
}

}  // namespace

SParameters sParametersAt(const LadderCircuit& circuit, double frequencyHz) {
    checkReferences(circuit);
    return sParametersOf(circuit, frequencyHz);
}

std::string touchstoneFile(const LadderCircuit& circuit, const std::vector<double>& frequenciesHz,
                           std::string_view title) {
    checkReferences(circuit);
    const std::string source = exactText(circuit.sourceOhms);
    const std::string load = exactText(circuit.loadOhms);
    // Compared exactly, since one R value can state both references only if they are equal.
    const bool oneReference = circuit.sourceOhms == circuit.loadOhms;
    std::string out = "! " + printable(title) + "\n";
    out += "! S-parameters of power waves: port 1 the source's side, referred to " + source +
           " ohms, port 2 the load's, referred to " + load + " ohms\n";
    if (!oneReference) out += "[Version] 2.0\n";
    out += "# Hz S RI R " + source + "\n";
    if (!oneReference) {
        out += "[Number of Ports] 2\n";
        out += "[Two-Port Data Order] 21_12\n";
        out += "[Number of Frequencies] " + std::to_string(frequenciesHz.size()) + "\n";
        out += "[Reference] " + source + " " + load + "\n";
        out += "[Network Data]\n";
    }
    out += "! frequency_hz S11 S21 S12 S22, each real and imaginary\n";
    for (const double hz : frequenciesHz) {
        const SParameters s = sParametersOf(circuit, hz);
        std::string line = exactText(hz);
        // S21 goes before S12, as the data order keyword and the column comment above promise.
        for (const std::complex<double> value : {s.s11, s.s21, s.s12, s.s22}) appendPair(line, value);
        out += line + "\n";
    }
    if (!oneReference) out += "[End]\n";
    return out;
}

std::string touchstoneTitle(int order, std::string_view frequencyText, std::string_view resistanceText) {
    return "Zvenar LC ladder, order " + std::to_string(order) + ", " + std::string(frequencyText) + " Hz, " +
           std::string(resistanceText) + " ohms";
}

}  // namespace zvenar::analysis
