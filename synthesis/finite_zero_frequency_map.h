// The frequency transformation that makes an even-order response with finite transmission zeros
// realisable by a ladder: the classic even-order elliptic and inverse Chebyshev responses keep a
// flat floor at infinity (no zero of transmission there), which a ladder of inductors and
// capacitors cannot have. In the squared frequency,
//
//   x^2 = (a y^2 + c) / (1 + b y^2),      y^2 = (x^2 - c) / (a - b x^2),
//
// x the old frequency and y the new one, a map that rises monotonically with y, keeps y = 1 at x = 1
// (the passband's edge), and takes y = infinity to x = p, the highest transmission zero, which thus
// moves to infinity: a = p^2 b. With c = 0 (DC stays at DC, b = 1 / (p^2 - 1)) the response keeps
// every ripple of its passband and stop band but the highest zero's; with c = z^2 for the lowest
// reflection zero z (b = (1 - z^2) / (p^2 - 1)) that zero moves to DC too, and DC is a peak of the
// passband rather than a trough. A rational function of x^2 stays one of y^2, its degree in y the
// same but for the zero at infinity gained, so the ladder of the new response is the old one's order.
#pragma once

#include "double_double.h"
#include "complex_double_double.h"

namespace zvenar::synthesis {

struct FrequencyMap {
    DoubleDouble a = DoubleDouble(1);
    DoubleDouble b = DoubleDouble(0);
    DoubleDouble c = DoubleDouble(0);

    // The map taking x = highestZero to infinity, and x = lowestReflectionZero to DC or, with 0, DC
    // to DC.
    static FrequencyMap toInfinity(DoubleDouble highestZero, DoubleDouble lowestReflectionZero) {
        const DoubleDouble z2 = lowestReflectionZero * lowestReflectionZero;
        const DoubleDouble p2 = highestZero * highestZero;
        FrequencyMap map;
        map.c = z2;
        map.b = (DoubleDouble(1) - z2) / (p2 - DoubleDouble(1));
        map.a = p2 * map.b;
        return map;
    }

    // x^2 of y^2.
    DoubleDouble original(DoubleDouble y2) const { return (a * y2 + c) / (DoubleDouble(1) + b * y2); }
    // y^2 of x^2.
    DoubleDouble modified(DoubleDouble x2) const { return (x2 - c) / (a - b * x2); }

    // The root s_y of the new response that a root s_x of the old one becomes (x^2 = -s^2), on the
    // same side of the imaginary axis.
    ComplexDoubleDouble modified(ComplexDoubleDouble s) const {
        const ComplexDoubleDouble x2 = -(s * s);
        const ComplexDoubleDouble y2 =
            (x2 - ComplexDoubleDouble{c, DoubleDouble(0)}) / (ComplexDoubleDouble{a, DoubleDouble(0)} - x2 * b);
        ComplexDoubleDouble root = sqrt(-y2);
        if ((root.re.hi > 0) != (s.re.hi > 0)) root = -root;
        return root;
    }
};

}  // namespace zvenar::synthesis
