// The response of a ladder: H(jw) = V(load) / V(source), from the product of the sections' chain
// (ABCD) matrices, with w = 2 pi f and the true pi.
//
// Two paths. Ladders of ideal series inductors and shunt capacitors alone (the calculation's, the
// designer's low-pass ones) take the polynomial one, whose digits are the analysis's since its
// beginning. The chain matrix of the whole, source resistance included, has polynomial entries in
// s = jw; with the load R, H = 1 / (A + B / R) = 1 / D(s), where D is a real polynomial whose degree
// is the number of arms and whose roots are all in the left half-plane (a passive ladder with a
// resistive load). So:
//   - magnitude: |H|^2 = 1 / (Re D^2 + Im D^2), in dB;
//   - phase: -arg D(jw). arg D rises monotonically from 0 towards degree * 90 degrees; up to four
//     arms it never reaches 360, so the angle taken in [0, 360) is already the continuous one: no
//     unwrapping, at any single frequency. Longer ladders take their whole turns from the sum of the
//     angles of their voltage dividers, each within (-180, 180), at the same frequency;
//   - group delay: d(arg D)/dw = (Re D * Im D' - Im D * Re D') / |D|^2, from the polynomial's exact
//     derivative.
// Every other ladder (series capacitors, shunt inductors, resonators, tanks, the elliptic arms with
// their branches) and any ladder of parts with a finite Q takes the chain matrix (chain_matrix.h):
//   - magnitude: H = divisor / (a + b + rs (c + d)) from the top row of the chain behind the source;
//   - phase: the angle of H, its whole turns from the sum of the voltage dividers' angles, each
//     within (-180, 180) degrees, so continuous at any single frequency. Where H has a zero on the
//     jw axis (an ideal tank in a series arm, an ideal resonator across the line) the phase jumps by
//     +180 degrees going up in frequency: the arm's reactance passes from +j infinity to
//     -j infinity there, and so the divider's angle from near -90 to near +90 degrees. A ladder that
//     blocks DC starts from +90 degrees for each of its zeros at DC (a high-pass of order n from
//     n 90 degrees);
//   - group delay: -d(arg H)/dw, from the derivative carried through the product (exact, not a
//     difference);
//   - at an exact zero, where an arm is open or short at that very double frequency, |H| = 0, whose
//     -inf dB reads kZeroDb instead (below, so that a plot, a table and the tolerance's percentiles
//     all take it as a number lower than any other); the phase and group delay there are those of
//     the next double below (the phase's value has no meaning at the zero itself, the group delay's
//     impulse no finite value). Far in a stop band |H|^2 may also underflow to 0 and read kZeroDb, on
//     either path.
// Only +, -, *, / and sqrt enter the cutoff frequency, so it is the same to the last bit wherever
// IEEE double arithmetic is; dB, degrees and the log-spaced frequencies use the C library's log10,
// atan2 and pow, which may differ in the last bit between systems.
#pragma once

#include "ladder_circuit.h"

#include <optional>
#include <vector>

namespace zvenar::analysis {

// How far from the design's frequency the analysis reaches, as a ratio either way: the range of a
// response and the search for the -3 dB frequency. Beyond it the fourth power of a frequency in units
// of the design's leaves the range of a double.
inline constexpr double kWidestRatio = 1e12;

// |H| = 0 in dB: below 10 log10 of the least positive double (-3233 dB), the lowest any |H|^2 other
// than 0 reads, so that the order of magnitudes is kept.
inline constexpr double kZeroDb = -4000;

struct ResponsePoint {
    double frequencyHz = 0;
    double magnitudeDb = 0;
    double phaseDeg = 0;
    double groupDelaySeconds = 0;
};

// Frequencies from `from` to `to` inclusive, evenly spaced on a logarithmic scale (the first and last
// exactly `from` and `to`). Assumes validated options (see options.h).
std::vector<double> logSpacedFrequencies(double fromHz, double toHz, int points);

ResponsePoint responseAt(const LadderCircuit& circuit, double frequencyHz);
std::vector<ResponsePoint> response(const LadderCircuit& circuit, const std::vector<double>& frequenciesHz);

// |H| in dB at one frequency: the cheaper part of responseAt.
double magnitudeDbAt(const LadderCircuit& circuit, double frequencyHz);
// |H|^2 at each frequency, into `out` (as many values as frequencies): for the tolerance band, which
// needs thousands of circuits and only the order of their magnitudes. 0 at an exact zero.
void squaredMagnitudes(const LadderCircuit& circuit, const std::vector<double>& frequenciesHz, double* out);
// The same in dB: -10 log10 of |D|^2 = 10 log10 |H|^2; kZeroDb for 0.
double decibelsOfSquaredMagnitude(double squaredMagnitude);

// The -3 dB frequency: the level is always |H| = (R / (R + Rs)) / sqrt 2, the DC value of a low-pass
// of ideal parts. A ladder that passes DC (every series arm conducts at DC and no shunt arm does, the
// parts taken as ideal, so a low-pass of lossy parts is one) gives the lowest frequency found,
// scanning upward from well below the passband, where |H| falls to the level; one that blocks DC
// (high-pass, band-pass) the lowest where it rises to it. Found by bisection to the last bit.
// std::nullopt when there is none within 10^-12 to 10^12 times the reference frequency.
std::optional<double> cutoffHzWithinRange(const LadderCircuit& circuit);
// The same, with AnalysisError when there is none.
double cutoffHz(const LadderCircuit& circuit);

}  // namespace zvenar::analysis
