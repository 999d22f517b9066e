// The designer's fields as the window and the page take them: which are read, what they design, and
// the message a bad one gets.
#include "synthesis/design_error.h"
#include "synthesis/design_form.h"

#include <gtest/gtest.h>

#include <string>

namespace zvenar::synthesis {
namespace {

// Turns typed text into finished designs and checks them: a DesignForm of strings goes through
// designFromForm with a decimal mark, and the result is compared field by field or passed on to
// the analysis and the Touchstone text. All but one of the form tests start from this valid
// fifth-order elliptic low-pass and change a few fields. Its ripple is written "0,1", so those
// tests must pass a comma as the mark; the order search builds its own form and uses a point.
DesignForm ellipticLowpass() {
    DesignForm form;
    form.approximation = Approximation::Elliptic;
    form.order = "5";
    form.cutoffHz = "1000";
    form.rippleDb = "0,1";
    form.stopbandDb = "60";
    form.sourceOhms = "50";
    form.loadOhms = "50";
    return form;
}

TEST(DesignForm, ReadsOnlyTheFieldsThatApply) {
    DesignForm form = ellipticLowpass();
    // What does not apply may hold anything: it is not read.
    form.stopbandHz = form.lowHz = form.highHz = "x";
    // An "x" is not a number, so if any of the three fields were read, designFromForm would throw
    // a DesignError here.
    const FormDesign design = designFromForm(form, U',');
    EXPECT_EQ(design.design.order, 5);
    EXPECT_EQ(design.request.shape.rippleDb, 0.1);
    EXPECT_EQ(design.stopbandDb, 60);
    EXPECT_EQ(design.design.stopbandHz.size(), 1U);

    // The copy still holds "x" in the stop-band and band-edge fields. With ripple and attenuation
    // spoilt too, only the order, the cutoff and the resistances can be read.
    DesignForm butterworth = form;
    butterworth.approximation = Approximation::Butterworth;
    butterworth.rippleDb = butterworth.stopbandDb = "x";
    EXPECT_FALSE(fieldApplies(butterworth, DesignField::RippleDb));
    EXPECT_FALSE(fieldApplies(butterworth, DesignField::StopbandDb));
    const FormDesign plain = designFromForm(butterworth, U',');
    EXPECT_FALSE(plain.stopbandDb);  // no stop band, no mask
    EXPECT_TRUE(plain.design.stopbandHz.empty());

    // Only asked which fields apply, never designed: its band edges still hold "x".
    DesignForm band = butterworth;
    band.type = FilterType::Bandstop;
    EXPECT_FALSE(fieldApplies(band, DesignField::CutoffHz));
    EXPECT_TRUE(fieldApplies(band, DesignField::LowHz) && fieldApplies(band, DesignField::HighHz));
    // Searching for the order turns the fields round: the order is the result, so it is not read,
    // and even a Butterworth now needs the stop-band frequency and attenuation that the search
    // must meet.
    band.findOrder = true;
    EXPECT_FALSE(fieldApplies(band, DesignField::Order));
    EXPECT_TRUE(fieldApplies(band, DesignField::StopbandHz) && fieldApplies(band, DesignField::StopbandDb));
}

TEST(DesignForm, EqualTerminationsApplyToEvenRippledOrders) {
    DesignForm form = ellipticLowpass();
    EXPECT_FALSE(equalTerminationsApply(form));  // order 5
    form.order = "6";
    EXPECT_TRUE(equalTerminationsApply(form));
    // An empty order is neither odd nor even yet, and the answer stays true until an order that
    // rules the option out is there.
    form.order = "";  // being typed
    EXPECT_TRUE(equalTerminationsApply(form));
    form.approximation = Approximation::Bessel;
    form.order = "6";
    EXPECT_FALSE(equalTerminationsApply(form));
    // Ticked where it does not apply, it changes nothing.
    form.equalTerminations = true;
    // The flag is dropped between form and request instead of being refused, so a tick left over
    // from another approximation does no harm.
    EXPECT_FALSE(designFromForm(form, U',').request.shape.equalTerminations);
}

TEST(DesignForm, FindsTheOrderAndDesignsAsTheDesignerDoes) {
    DesignForm form;
    form.approximation = Approximation::Chebyshev;
    form.type = FilterType::Bandpass;
    form.findOrder = true;
    // Unreadable on purpose: with findOrder set, the order field must be left alone.
    form.order = "x";
    form.lowHz = "900";
    form.highHz = "1100";
    form.rippleDb = "0.5";
    form.stopbandHz = "1300";
    form.stopbandDb = "40";
    form.sourceOhms = "50";
    form.loadOhms = "50";
    const FormDesign design = designFromForm(form, U'.');

    FilterRequest request;
    // Order 0 only fills the place, as this designFilter overload finds the order from 1300 Hz and
    // 40 dB. The form's route must then write the found order back into its request.
    request.shape = {Approximation::Chebyshev, 0, 0.5};
    request.band = {FilterType::Bandpass, 0, 900, 1100};
    request.sourceOhms = request.loadOhms = 50;
    const FilterDesign expected = designFilter(request, 1300, 40);
    EXPECT_EQ(design.design.order, expected.order);
    EXPECT_EQ(design.request.shape.order, expected.order);
    EXPECT_EQ(design.stopbandDb, 40);
    // Exact equality holds because both routes should feed the same numbers to the same designer.
    // The edges are 1300 Hz and its mirror about the centre, 900 * 1100 / 1300 = 761.5 Hz.
    ASSERT_EQ(design.design.stopbandHz, expected.stopbandHz);
    const auto values = analysis::partValues(design.circuit);
    EXPECT_EQ(values, analysis::partValues(expected.circuit));
    // The mask goes to the tolerance: its yield is there.
    const analysis::FilterReport report = analyseFormDesign(design, {});
    // Has to stop the test when there is no mask, since the next line dereferences the optional. A
    // band-pass mask has two stop bands, one on each side.
    ASSERT_TRUE(report.options.mask);
    EXPECT_EQ(report.options.mask->stopbands.size(), 2U);
    EXPECT_TRUE(report.tolerance.maskYield);
}

TEST(DesignForm, QualityFactorsReachTheCircuit) {
    DesignForm form = ellipticLowpass();
    form.inductorQ = "100";
    form.capacitorQ = "";
    const FormDesign design = designFromForm(form, U',');
    EXPECT_EQ(design.circuit.inductorQ, 100);
    // An empty quality field becomes 0, which stands for ideal parts. A typed "0" is refused
    // (ABadFieldIsNamedInRussian), so the two cannot be confused.
    EXPECT_EQ(design.circuit.capacitorQ, 0);
    EXPECT_EQ(design.design.circuit.inductorQ, 0);  // the design itself stays ideal
    const std::string touchstone = formDesignTouchstone(design, {});
    EXPECT_NE(touchstone.find("Zvenar LC ladder, order 5, 1000 Hz, 50 ohms"), std::string::npos);
}

// A narrow band's parts detuned by their tolerance may never rise to the -3 dB level: those samples
// have no -3 dB frequency, and the rest still give the spread and the yield.
TEST(DesignForm, ANarrowBandDetunedByItsToleranceStillAnalyses) {
    DesignForm form = ellipticLowpass();
    form.approximation = Approximation::Chebyshev;
    form.type = FilterType::Bandpass;
    form.order = "6";
    form.lowHz = "7e6";
    form.highHz = "7,3e6";
    // Needed for a design at all: an even-order Chebyshev between equal resistances is refused
    // without the modified response.
    form.equalTerminations = true;
    const FormDesign design = designFromForm(form, U',');
    analysis::AnalysisOptions options;
    // The band is 0.3 MHz wide at about 7.15 MHz, or 4.2 %. An inductor and a capacitor both 10 %
    // high lower their resonance by a factor of 1.1, about 9 %, which is more than the whole band.
    options.tolerancePercent = 10;
    const analysis::FilterReport report = analyseFormDesign(design, options);
    // Both bounds matter: at least one sample must have a -3 dB frequency for the percentiles to
    // exist, and at least one must lack it, or the case under test never arose.
    EXPECT_GT(report.tolerance.cutoffSamples, 0);
    EXPECT_LT(report.tolerance.cutoffSamples, report.tolerance.samples);
    EXPECT_LT(report.tolerance.cutoffP5Hz, report.tolerance.cutoffP95Hz);
}

TEST(DesignForm, ABadFieldIsNamedInRussian) {
    // Each row spoils one field, chosen by a pointer to member. The order shows two stages of
    // refusal: "99999999999" does not fit a 32-bit int and gets the reader's message, while "21"
    // reads as an integer and is refused later, with the elliptic range that begins at 2.
    const struct {
        std::string DesignForm::*field;
        const char* text;
        const char* russian;
    } kBad[] = {
        {&DesignForm::cutoffHz, "1к", "В поле «Частота среза, Гц» не число: «1к»"},
        {&DesignForm::loadOhms, "1e400", "В поле «Сопротивление нагрузки, Ом» слишком большое число: «1e400»"},
        {&DesignForm::rippleDb, "0.1", "В поле «Неравномерность, дБ» не число: «0.1»"},  // the mark is ","
        {&DesignForm::order, "5.0", "В поле «Порядок» нужно целое число от 1 до 20"},
        {&DesignForm::order, "", "В поле «Порядок» нужно целое число от 1 до 20"},
        {&DesignForm::order, "99999999999", "В поле «Порядок» нужно целое число от 1 до 20"},
        {&DesignForm::inductorQ, "0",
         "В поле «Добротность катушек» нужно число больше 0 (пустое поле: идеальные элементы)"},
        {&DesignForm::capacitorQ, "-5",
         "В поле «Добротность конденсаторов» нужно число больше 0 (пустое поле: идеальные элементы)"},
        // Read, then refused by the designer for its range.
        {&DesignForm::order, "21", "Для этой аппроксимации порядок должен быть от 2 до 20"},
        {&DesignForm::cutoffHz, "0", "Частота среза должна быть положительной и конечной"},
    };
    for (const auto& bad : kBad) {
        // Built afresh for every row, so the spoilt field is the only fault and the message can
        // only be about it.
        DesignForm form = ellipticLowpass();
        form.*bad.field = bad.text;
        try {
            designFromForm(form, U',');
            ADD_FAILURE() << bad.russian;
        } catch (const DesignError& error) {
            // Text that cannot be read and a value out of range carry the same fault; only the
            // message tells them apart.
            EXPECT_EQ(error.fault(), DesignError::Fault::Option);
            EXPECT_EQ(error.russian(), bad.russian);
        }
    }
}

}  // namespace
}  // namespace zvenar::synthesis
