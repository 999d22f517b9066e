// Element values of a passive LC low-pass ladder: series L1, shunt C1, series L2, shunt C2 from the
// input, terminated by the load R. Order n uses the first n elements.
//
//   series inductor, order 1:    L1 = (R / (OmegaFactor * f)) * 1000                    millihenries
//   series inductor, order 2-4:  L  = ((k * R) / (OmegaFactor * f)) * 1000
//   shunt capacitor:             C  = (k / ((OmegaFactor * f) * R)) * 1000000           microfarads
//
// Every bracket is one ExtendedFloat operation rounded to nearest; f and R are the doubles stored in
// calcState, and each element is narrowed to a double when it is stored. (Evaluating in double
// precision instead changes the 15th digit of some results: order 3, 50 Hz, 4 ohms gives L2 as
// "6.3663854846411" here and "6.36638548464109" in doubles.)
//
// CalculateLadder(order, frequencyText, resistanceText) -> the element texts in slot order
//   order 1: L1 | order 2: L1, C1 | order 3: L1, C1, L2 | order 4: L1, L2, C1, C2
//   Steps: Frequency <- TextToNumber(frequencyText); Resistance <- TextToNumber(resistanceText);
//   the elements in evaluation order (order 4 computes L1, L2, C1, C2; the others L1, C1, L2), each
//   stored as soon as computed; then ResultText1.. <- NumberToText of each slot's element.
//   No sign or magnitude is checked: "-1000" Hz gives negative values, R = 0 in order 1 gives "0".
//   Failures, each thrown where it arises so that the fields stored before it stay stored and the
//   result texts stay as they were:
//     EConvertError  a text TextToNumber rejects (the frequency text is read first)
//     EOverflow      a parsed value or an element too large for a double when stored
//     EZeroDivide    f = 0 with R != 0; or R = 0 in orders 2-4 (at C1, after L1 = 0 is stored)
//     EInvalidOp     f = 0 and R = 0 (0 / 0 at L1)
//   std::invalid_argument for an order outside 1 to 4.
#pragma once

#include "extended_float.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zvenar {

enum class Element { L1, C1, L2, C2 };

// The hand-over point between calculation, formatting and display; lives for the whole run.
struct CalcState {
    double Frequency = 0;   // hertz
    double Resistance = 0;  // ohms
    double C1 = 0;          // microfarads
    double L1 = 0;          // millihenries
    double L2 = 0;          // millihenries
    double C2 = 0;          // microfarads
    std::string ResultText1;
    std::string ResultText2;
    std::string ResultText3;
    std::string ResultText4;
};

extern CalcState calcState;

// The elements of a ladder of the given order in the order they are computed, which is also the
// slot order of CalculateLadder's texts: L1 | L1 C1 | L1 C1 L2 | L1 L2 C1 C2.
// std::invalid_argument for an order outside 1 to 4.
std::span<const Element> LadderElements(int order);

// The value calcState holds for an element: millihenries or microfarads.
double StoredElementValue(Element element);

// 6.283, used in place of 2 pi, as the nearest ExtendedFloat.
ExtendedFloat OmegaFactor();

// The multiplier k of an element in a ladder of the given order, as the nearest ExtendedFloat:
//   order 1: L1 1 | order 2: L1 2, C1 0.5 | order 3: L1 1.5, C1 1.333, L2 0.5
//   order 4: L1 1.886, C1 1.591, L2 0.943, C2 0.354
// std::invalid_argument for an element the order does not have.
ExtendedFloat LadderCoefficient(int order, Element element);

// Reads and writes with DecimalMark, the user's decimal mark.
std::vector<std::string> CalculateLadder(int order, std::string_view frequencyText, std::string_view resistanceText);
// The same with the decimal mark given: for callers that do not follow the user's.
std::vector<std::string> CalculateLadder(int order, std::string_view frequencyText, std::string_view resistanceText,
                                         char32_t decimalMark);

}  // namespace zvenar
