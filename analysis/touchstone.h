// The ladder as a two-port in a Touchstone file: its S-parameters over a grid of frequencies, port 1
// at the source's terminals referred to the source's resistance Rs, port 2 at the load's referred to
// the load's resistance RL.
//
// The waves are power waves with real references, a = (V + R I) / (2 sqrt R), b = (V - R I) / (2 sqrt R),
// I into the port. From the chain matrix [A B; C D] of the arms (chain_matrix.h), each impedance in
// units of RL (a, b = B / RL, c = C RL, d, and r = Rs / RL):
//   S11 = (a + b - r c - r d) / E        S21 = 2 sqrt(r) / E
//   S22 = (b + r d - a - r c) / E        S12 = 2 sqrt(r) (a d - b c) / E
//   E = a + b + r c + r d
// The chain's entries come as [a b; c d] / divisor; multiplied through by the divisor, S11 and S22
// keep their form and S21 = 2 sqrt(r) divisor / E, which is 2 sqrt(Rs / RL) times H = V(load) /
// V(source), 0 at a transmission zero. Every arm's matrix has the determinant divisor^2, so
// a d - b c = divisor^2 and S12 = S21: a ladder of inductors and capacitors is reciprocal, and S12
// is written as S21 rather than from a difference that cancels to nothing in a stop band.
//
// The file: when Rs = RL, Touchstone 1.1, the option line "# Hz S RI R <RL>" and one line per
// frequency, f S11 S21 S12 S22, each parameter as its real and imaginary part; otherwise Touchstone
// 2.0, whose [Reference] gives each port its own: [Version] 2.0, the same option line with R <Rs>
// (which [Reference] overrides), [Number of Ports] 2, [Two-Port Data Order] 21_12 (the 1.1 order
// above), [Number of Frequencies] N, [Reference] <Rs> <RL>, [Network Data], the lines, [End].
// Comment lines ("! ...") come first: the title, then what the ports are. Numbers are written with
// exactText, "." and the shortest digits that read back to the same double; entries are separated
// by one space, lines end in "\n", and every byte is printable ASCII (a title's others become '?').
#pragma once

#include "ladder_circuit.h"

#include <complex>
#include <string>
#include <string_view>
#include <vector>

namespace zvenar::analysis {

struct SParameters {
    std::complex<double> s11, s21, s12, s22;
};

// At frequencyHz > 0. AnalysisError NoPortReference behind an ideal source (Rs = 0), where port 1
// has no reference; assumes an otherwise checked circuit (ladderCircuitOf, withValues).
SParameters sParametersAt(const LadderCircuit& circuit, double frequencyHz);

// The Touchstone file of the circuit at those frequencies (ascending, each positive), the title a
// comment line of its own. AnalysisError NoPortReference as sParametersAt.
std::string touchstoneFile(const LadderCircuit& circuit, const std::vector<double>& frequenciesHz,
                           std::string_view title);

// The title zvenar-cli and the designer's windows give a ladder's file: "Zvenar LC ladder, order 3,
// 1000 Hz, 50 ohms", with the design's texts as given.
std::string touchstoneTitle(int order, std::string_view frequencyText, std::string_view resistanceText);

}  // namespace zvenar::analysis
