// The chain (ABCD) matrix of a ladder's arms at one frequency, and its derivative by the frequency:
// the two-port between the source's terminals and the load's, without the terminations, for any arm
// the circuit holds (ladder_circuit.h): single parts, series and parallel resonators, the elliptic
// arms with their branches, with the parts' losses when their Q is finite.
//
//   [V1]   [A  B] [V2]        V1, I1 at the source's side, I1 into the ladder;
//   [I1] = [C  D] [I2]        V2, I2 at the load's side, I2 out of it into the load.
//
// A series arm of impedance z is [1 z; 0 1], a shunt arm of admittance y is [1 0; y 1], and the
// ladder is their product from the source. Normalised so that no power of a frequency overflows:
// impedances in units of the load R (b = B / R, c = C R; a and d have no unit), frequencies in
// units of the reference, x = f / referenceHz, so that a part reads l = w0 L / R or c = w0 C R with
// w0 = 2 pi referenceHz, and its immittance is l (j x + 1 / Q) or c (j x + 1 / Q).
//
// An arm may be open (a parallel tank at its resonance in a series arm) or short (a series
// resonator in a shunt arm), where z or y is infinite. So each arm's immittance is kept as a ratio
// n / m and its matrix as [m n; 0 m] / m or [m 0; n m] / m, and the product is returned as four
// entries and a common divisor: the matrix is [a b; c d] / divisor. Each arm's n and m are scaled
// by one real number (which changes no ratio) to keep the entries near 1; the divisor is 0 exactly
// where an arm is open or short, a transmission zero of the ladder, and the entries stay finite
// there. With the divisor 0 the matrix itself is infinite, but any ratio of its entries (S11 of a
// Touchstone file: (a + b - c - d) / (a + b + c + d)) stays meaningful, and a transfer such as
// S21 = 2 divisor / (a + b + c + d) is 0. Being reciprocal, ad - bc = divisor^2.
//
// The derivative is by x (d/dw = (d/dx) / w0), carried forward through the product with each
// entry (forward mode), the per-arm scales held constant: every ratio of entries, and so the
// matrix [a b; c d] / divisor, has its true derivative from them; the entries on their own do not.
#pragma once

#include "ladder_circuit.h"

#include <complex>

namespace zvenar::analysis {

using Complex = std::complex<double>;

// [a b; c d] / divisor, normalised as above.
struct ChainMatrix {
    Complex a = 1, b = 0, c = 0, d = 1;
    Complex divisor = 1;
};

// The matrix and the derivative of each of its five numbers by x = f / referenceHz.
struct ChainMatrixAndSlope {
    ChainMatrix value;
    ChainMatrix slope{0, 0, 0, 0, 0};
};

// At frequencyHz > 0. Assumes a checked circuit (ladderCircuitOf, withValues).
ChainMatrix chainMatrixAt(const LadderCircuit& circuit, double frequencyHz);
ChainMatrixAndSlope chainMatrixAndSlopeAt(const LadderCircuit& circuit, double frequencyHz);

// What the response needs of a terminated ladder, H = V(load) / V(source) with the source's
// resistance and the load closing the chain: H = divisor / (a + b + rs (c + d)), rs = Rs / R.
// `blocked`: an arm is open or short, so H is exactly 0 (the divisor's own value could also
// underflow to 0 far in a stop band, where H is then 0 too, but not blocked).
// H = numerator / denominator: the divisor and a + b + rs (c + d), both times one real number that
// differs between the two functions below (only their ratio is H).
struct Transfer {
    Complex numerator = 1;
    Complex denominator = 1;
    bool blocked = false;
};

// The cheap one, for |H|^2 alone: only the top row of the chain with the source's resistance in
// front, (a + rs c, b + rs d), and no derivative; the arms unscaled, the row and the divisor scaled
// together by a power of 2 where they leave 2^-600 to 2^600.
Transfer transferAt(const LadderCircuit& circuit, double frequencyHz);

// H with d(arg H)/dx: the sum of each arm's divisor's d arg / dx, less the denominator's, so that a
// divisor underflowing far out of the band does not lose it. At a blocked frequency the arms that
// are open or short are left out of the sum (the jump of the phase there has no finite slope).
struct TransferAndPhaseSlope {
    Transfer transfer;
    double phaseSlope = 0;  // d(arg H) / dx, radians per unit of x
};
TransferAndPhaseSlope transferAndPhaseSlopeAt(const LadderCircuit& circuit, double frequencyHz);

// Each arm's immittance at x as a ratio numerator / denominator, normalised as above: the impedance
// of a series arm, the admittance of a shunt arm; with its derivative by x.
struct ArmImmittance {
    Complex numerator, denominator;
    Complex numeratorSlope, denominatorSlope;
};
ArmImmittance armImmittanceAt(const CircuitArm& arm, const LadderCircuit& circuit, double x);

}  // namespace zvenar::analysis
