/*
 * Computes the ladder's element values in ExtendedFloat arithmetic and leaves them, with their
 * texts, in the global calcState. Each input text is narrowed to a double there, widened again for
 * the formulas, and each element is narrowed once more before it is formatted. ExtendedFloat
 * itself never traps, so divide() and store() are where zero divisors and overflow become
 * exceptions. A run overwrites only the elements and texts its order has; the rest keep what an
 * earlier run left.
 */
#include "ladder.h"

#include "errors.h"
#include "ladder_order.h"
#include "number_text.h"

#include <array>
#include <cmath>
#include <span>
#include <stdexcept>

namespace zvenar {

CalcState calcState;

namespace {

// Coefficients in thousandths, by order and element (L1, C1, L2, C2); 0 where the order has none.
constexpr std::array<std::array<int, 4>, 4> kCoefficientThousandths = {{
    {1000, 0, 0, 0},
    {2000, 500, 0, 0},
    {1500, 1333, 500, 0},
    {1886, 1591, 943, 354},
}};

constexpr std::array<Element, 3> kElementsUpToOrder3 = {Element::L1, Element::C1, Element::L2};
// Order 4 needs its own list because L2 comes before C1, so it does not extend the shared one,
// whose first n entries serve orders 1 to 3.
constexpr std::array<Element, 4> kElementsOfOrder4 = {Element::L1, Element::L2, Element::C1, Element::C2};

void checkOrder(int order) {
    if (!IsLadderOrder(order)) {
        throw std::invalid_argument(std::string(kBadOrderMessage));
    }
}

// The ratio a / b, raising where the 80-bit unit would trap.
ExtendedFloat divide(ExtendedFloat dividend, ExtendedFloat divisor) {
    // Tested beforehand because the operator would quietly return infinity or NaN.
    if (divisor.isZero()) {
        if (dividend.isZero()) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return dividend / divisor;
}

// Narrowing on store, raising where the value is too large for a double.
double store(ExtendedFloat value) {
    // Only overflow raises; a value too small for a double passes as a subnormal or zero.
    const double narrowed = value.toDouble();
    if (std::isinf(narrowed)) {
        throw EOverflow();
    }
    return narrowed;
}

// Returns a reference so that one mapping serves both writing and reading an element.
double& field(Element element) {
    switch (element) {
        case Element::L1: return calcState.L1;
        case Element::C1: return calcState.C1;
        case Element::L2: return calcState.L2;
        case Element::C2: return calcState.C2;
    }
    throw std::invalid_argument("unknown element");
}

// For order 2, 1000 Hz and 50 ohms, omegaF is 6283: L1 = 100 / 6283 * 1000, about 15.916, and C1 =
// 0.5 / 314150 * 1000000, about 1.5916.
ExtendedFloat elementValue(int order, Element element, ExtendedFloat f, ExtendedFloat r) {
    const ExtendedFloat omegaF = OmegaFactor() * f;
    if (element == Element::C1 || element == Element::C2) {
        return divide(LadderCoefficient(order, element), omegaF * r) * ExtendedFloat::fromUint64(1000000);
    }
    const ExtendedFloat numerator = order == 1 ? r : LadderCoefficient(order, element) * r;
    return divide(numerator, omegaF) * ExtendedFloat::fromUint64(1000);
}

}  // namespace

double StoredElementValue(Element element) { return field(element); }

ExtendedFloat OmegaFactor() {
    static const ExtendedFloat omega = ExtendedFloat::fromUint64(6283) / ExtendedFloat::fromUint64(1000);
    return omega;
}

std::span<const Element> LadderElements(int order) {
    checkOrder(order);
    return order == 4 ? std::span<const Element>(kElementsOfOrder4)
                      : std::span<const Element>(kElementsUpToOrder3).first(static_cast<std::size_t>(order));
}

ExtendedFloat LadderCoefficient(int order, Element element) {
    checkOrder(order);
    // Element's enumerators must keep the table's column order; order 3 with C1 reads row 2,
    // column 1: 1333.
    const int thousandths = kCoefficientThousandths[order - 1][static_cast<int>(element)];
    if (thousandths == 0) {
        throw std::invalid_argument("the ladder of this order has no such element");
    }
    // One correctly rounded division gives the ExtendedFloat nearest to the decimal.
    return ExtendedFloat::fromUint64(static_cast<std::uint64_t>(thousandths)) / ExtendedFloat::fromUint64(1000);
}

std::vector<std::string> CalculateLadder(int order, std::string_view frequencyText, std::string_view resistanceText) {
    return CalculateLadder(order, frequencyText, resistanceText, DecimalMark);
}

std::vector<std::string> CalculateLadder(int order, std::string_view frequencyText, std::string_view resistanceText,
                                         char32_t decimalMark) {
    // Checked first, so a bad order leaves calcState untouched.
    checkOrder(order);
    calcState.Frequency = store(TextToNumber(frequencyText, decimalMark));
    calcState.Resistance = store(TextToNumber(resistanceText, decimalMark));
    const ExtendedFloat f = ExtendedFloat::fromDouble(calcState.Frequency);
    const ExtendedFloat r = ExtendedFloat::fromDouble(calcState.Resistance);
    for (const Element element : LadderElements(order)) {
        field(element) = store(elementValue(order, element, f, r));
    }
    // Collected locally so that a failure while formatting leaves the result texts unchanged.
    std::vector<std::string> texts;
    for (const Element element : LadderElements(order)) {
        texts.push_back(NumberToText(ExtendedFloat::fromDouble(field(element)), decimalMark));
    }
    std::string* const resultTexts[] = {&calcState.ResultText1, &calcState.ResultText2, &calcState.ResultText3,
                                        &calcState.ResultText4};
    for (std::size_t slot = 0; slot < texts.size(); ++slot) {
        *resultTexts[slot] = texts[slot];
    }
    return texts;
}

}  // namespace zvenar
