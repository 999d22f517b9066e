// Ladders designed between two resistances: every design's circuit, through the analysis, gives its
// approximation's response, for orders 1 to 20, either element first, loads above, at and below the
// source's; the values are the prototype's scaled to the cutoff and the source; and each type is its
// transformation of the low-pass prototype.
#include "analysis/response.h"
#include "synthesis/design_error.h"
#include "synthesis/filter_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace zvenar::synthesis {
namespace {

FilterRequest lowpass(Approximation approximation, int order, double cutoffHz, double rippleDb, double sourceOhms,
                      double loadOhms, FirstElement first) {
    FilterRequest request;
    request.shape = {approximation, order, rippleDb};
    request.band.cutoffHz = cutoffHz;
    request.sourceOhms = sourceOhms;
    request.loadOhms = loadOhms;
    request.first = first;
    return request;
}

TEST(FilterDesign, EveryDesignGivesItsApproximationsResponse) {
    int designs = 0;
    for (const Approximation approximation :
         {Approximation::Butterworth, Approximation::Chebyshev, Approximation::Bessel, Approximation::Legendre}) {
        for (int order = 1; order <= 20; ++order) {
            for (const FirstElement first : {FirstElement::Series, FirstElement::Shunt}) {
                for (const double load : {50.0, 150.0, 10.0}) {
                    const FilterRequest request = lowpass(approximation, order, 1e3, 0.5, 50, load, first);
                    if (first == FirstElement::Series) {
                        // and behind an ideal source, into the same load
                        const FilterDesign ideal =
                            designFilter(lowpass(approximation, order, 1e3, 0.5, 0, load, first));
                        EXPECT_LE(ideal.maxDeviationDb, 1e-6);
                        ++designs;
                    }
                    const std::string what = std::to_string(order) +
                                             (first == FirstElement::Series ? " series" : " shunt") + " first, load " +
                                             std::to_string(load);
                    // An even order needs the load beyond the source's on the side its first element
                    // sets (RefusesWhatHasNoDesign).
                    const bool wrongSide = first == FirstElement::Series ? load < 50 : load > 50;
                    if (order % 2 == 0 && (wrongSide || (approximation == Approximation::Chebyshev && load == 50)))
                        continue;
                    const FilterDesign design = designFilter(request);
                    EXPECT_LE(design.maxDeviationDb, 1e-6) << what;
                    ASSERT_EQ(design.circuit.arms.size(), static_cast<std::size_t>(order)) << what;
                    EXPECT_EQ(design.circuit.arms.front().place,
                              first == FirstElement::Series ? analysis::ArmPlace::Series : analysis::ArmPlace::Shunt);
                    if (approximation != Approximation::Chebyshev) {
                        // 3 dB below its DC gain, which is its peak, at the cutoff.
                        EXPECT_NEAR(analysis::cutoffHz(design.circuit), 1e3, 1e-6) << what;
                    }
                    ++designs;
                }
            }
        }
    }
    EXPECT_EQ(designs, 620);
}

TEST(FilterDesign, EqualTerminationsGiveEvenOrdersTheModifiedResponse) {
    // An even-order Chebyshev between 50 ohms has no exact design; the modified one has, with the
    // ripple's edge at the cutoff and its peak (no loss at all) at DC. Odd orders are the ordinary ones.
    for (int order = 1; order <= 20; ++order) {
        for (const FirstElement first : {FirstElement::Series, FirstElement::Shunt}) {
            FilterRequest request = lowpass(Approximation::Chebyshev, order, 1e3, 0.5, 50, 50, first);
            request.shape.equalTerminations = true;
            const FilterDesign design = designFilter(request);
            const std::string what = std::to_string(order);
            EXPECT_LE(design.maxDeviationDb, 1e-6) << what;
            EXPECT_NEAR(analysis::magnitudeDbAt(design.circuit, 1e-3), 20 * std::log10(0.5), 1e-9) << what;
            EXPECT_NEAR(analysis::magnitudeDbAt(design.circuit, 1e3), 20 * std::log10(0.5) - 0.5, 1e-8) << what;
            if (order % 2 == 1) {
                request.shape.equalTerminations = false;
                EXPECT_EQ(designFilter(request).g, design.g) << what;
            }
        }
    }
    // Between unequal resistances it is refused.
    FilterRequest unequal = lowpass(Approximation::Chebyshev, 4, 1e3, 0.5, 50, 75, FirstElement::Series);
    unequal.shape.equalTerminations = true;
    EXPECT_THROW(designFilter(unequal), DesignError);
}

TEST(FilterDesign, EveryTypeGivesItsApproximationsResponse) {
    // Each all-pole approximation as high-pass, band-pass and band-stop, from a wide band to a narrow
    // one, checks itself against its response at the transformed frequencies; a band's edges lie at
    // its passband's edge level.
    const FilterBand bands[] = {{FilterType::Highpass, 2.5e4, 0, 0},
                                {FilterType::Bandpass, 0, 7e6, 7.3e6},
                                {FilterType::Bandpass, 0, 1, 1e3},
                                {FilterType::Bandstop, 0, 50, 200},
                                {FilterType::Bandstop, 0, 1e6, 1.001e6}};
    int designs = 0;
    for (const Approximation approximation :
         {Approximation::Butterworth, Approximation::Chebyshev, Approximation::Bessel, Approximation::Legendre}) {
        for (const FilterBand& band : bands) {
            for (const int order : {1, 2, 5, 12, 20}) {
                FilterRequest request = lowpass(approximation, order, 0, 0.5, 50, 50, FirstElement::Series);
                request.band = band;
                request.shape.equalTerminations = true;
                const FilterDesign design = designFilter(request);
                const std::string what = std::string(nameOf(approximation)) + " " +
                                         std::to_string(static_cast<int>(band.type)) + " " + std::to_string(order);
                EXPECT_LE(design.maxDeviationDb, 1e-6) << what;
                const double peakDb = 20 * std::log10(0.5);
                const double edgeDb = peakDb - edgeLossDb(request.shape);
                for (const double edge : isBandType(band.type) ? std::vector<double>{band.lowHz, band.highHz}
                                                               : std::vector<double>{band.cutoffHz}) {
                    EXPECT_NEAR(analysis::magnitudeDbAt(design.circuit, edge), edgeDb, 1e-7) << what << " at " << edge;
                }
                ++designs;
            }
        }
    }
    EXPECT_EQ(designs, 100);
}

TEST(FilterDesign, EllipticAndInverseChebyshevOfEveryTypeMeetTheirStopBands) {
    // With their zeros of transmission in the resonators, each type's ladder checks itself, and its
    // stop band's edges (two for band types, mirrored about the centre) lie where the attenuation
    // from the passband's peak reaches the one asked for.
    const FilterBand bands[] = {{FilterType::Lowpass, 1e3, 0, 0},
                                {FilterType::Highpass, 2.5e4, 0, 0},
                                {FilterType::Bandpass, 0, 7e6, 7.3e6},
                                {FilterType::Bandstop, 0, 50, 200}};
    int designs = 0;
    for (const Approximation approximation : {Approximation::Elliptic, Approximation::InverseChebyshev}) {
        for (const FilterBand& band : bands) {
            for (const int order : {2, 3, 6, 9}) {
                FilterRequest request = lowpass(approximation, order, 0, 0.5, 50, 200, FirstElement::Series);
                request.shape.stopbandDb = 60;
                request.band = band;
                const FilterDesign design = designFilter(request);
                const std::string what = std::string(nameOf(approximation)) + " " +
                                         std::to_string(static_cast<int>(band.type)) + " " + std::to_string(order);
                EXPECT_LE(design.maxDeviationDb, 1e-6) << what;
                ASSERT_EQ(design.stopbandHz.size(), isBandType(band.type) ? 2u : 1u) << what;
                const double peakDb = 10 * std::log10(design.passbandGain);  // RL / (4 Rs) = 1
                for (const double edge : design.stopbandHz) {
                    EXPECT_NEAR(peakDb - analysis::magnitudeDbAt(design.circuit, edge), 60, 1e-6)
                        << what << " at " << edge;
                }
                ++designs;
            }
        }
    }
    EXPECT_EQ(designs, 32);
}

TEST(FilterDesign, ScalesThePrototypeToTheCutoffAndTheSource) {
    // Butterworth, n = 3, equal 50-ohm terminations at 1 kHz: g = 1, 2, 1.
    const double omega = 2 * std::numbers::pi * 1e3;
    const FilterDesign series =
        designFilter(lowpass(Approximation::Butterworth, 3, 1e3, 0, 50, 50, FirstElement::Series));
    const auto& arms = series.circuit.arms;
    EXPECT_EQ(arms[0].parts[0].name, "L1");
    EXPECT_NEAR(arms[0].parts[0].value, 50 / omega, 1e-15);
    EXPECT_EQ(arms[1].parts[0].name, "C2");
    EXPECT_NEAR(arms[1].parts[0].value, 2 / (50 * omega), 1e-18);
    EXPECT_EQ(arms[1].place, analysis::ArmPlace::Shunt);
    EXPECT_EQ(arms[2].parts[0].name, "L3");
    // Its dual: C1 L2 C3 with the same g.
    const FilterDesign shunt =
        designFilter(lowpass(Approximation::Butterworth, 3, 1e3, 0, 50, 50, FirstElement::Shunt));
    EXPECT_EQ(shunt.circuit.arms[0].parts[0].name, "C1");
    EXPECT_NEAR(shunt.circuit.arms[0].parts[0].value, 1 / (50 * omega), 1e-18);
    EXPECT_EQ(shunt.circuit.arms[1].parts[0].name, "L2");
    EXPECT_NEAR(shunt.circuit.arms[1].parts[0].value, 2 * 50 / omega, 1e-15);
}

TEST(FilterDesign, RefusesWhatIsOutOfRange) {
    //   cutoff    source  load
    const double kRefused[][3] = {{0, 50, 50},
                                  {-1, 50, 50},
                                  {INFINITY, 50, 50},
                                  {1e3, -1, 50},
                                  {1e3, 50, 0},
                                  {1e3, NAN, 50},
                                  {1e3, 50, INFINITY},
                                  {1e3, INFINITY, 50},
                                  // resistances too far apart; elements beyond the doubles
                                  {1e3, 1, 1.01e12},
                                  {1e3, 1.01e12, 1},
                                  {1e-300, 1e10, 1e10},
                                  {1e300, 1e-10, 1e-10}};
    for (const auto& values : kRefused) {
        try {
            designFilter(
                lowpass(Approximation::Butterworth, 3, values[0], 0, values[1], values[2], FirstElement::Series));
            ADD_FAILURE() << values[0] << " Hz, " << values[1] << " and " << values[2] << " ohms";
        } catch (const DesignError& error) {
            EXPECT_EQ(error.fault(), DesignError::Fault::Option);
            // The window's and the page's message: Russian, from a capital Cyrillic letter.
            EXPECT_TRUE(error.russian().starts_with("\xD0")) << error.russian();
        }
    }
    // A shunt capacitor across an ideal source.
    try {
        designFilter(lowpass(Approximation::Butterworth, 3, 1e3, 0, 0, 50, FirstElement::Shunt));
        ADD_FAILURE() << "a shunt capacitor behind an ideal source";
    } catch (const DesignError& error) {
        EXPECT_EQ(error.fault(), DesignError::Fault::Option);
    }
}

TEST(FilterDesign, RefusesWhatHasNoDesign) {
    //   approximation          order  first                 load   message
    const struct {
        Approximation approximation;
        int order;
        FirstElement first;
        double load;
        const char* message;
        const char* russian;
    } kNoDesign[] = {
        {Approximation::Butterworth, 4, FirstElement::Series, 49,
         "An even-order Butterworth ladder that starts with a series arm needs a load of at least 50 ohms",
         "Фильтру чётного порядка с первым последовательным плечом нужна нагрузка не меньше 50 Ом"},
        {Approximation::Butterworth, 2, FirstElement::Shunt, 51,
         "An even-order Butterworth ladder that starts with a shunt arm needs a load of at most 50 ohms",
         "Фильтру чётного порядка с первым параллельным плечом нужна нагрузка не больше 50 Ом"},
        {Approximation::Chebyshev, 4, FirstElement::Series, 50,
         "An even-order Chebyshev ladder that starts with a series arm needs a load of at least 99.2028 ohms (or equal "
         "terminations, with their modified response)",
         "Фильтру чётного порядка с первым последовательным плечом нужна нагрузка не меньше 99,2028 Ом (или равные "
         "нагрузки с их изменённой характеристикой)"},
        {Approximation::Chebyshev, 4, FirstElement::Shunt, 50,
         "An even-order Chebyshev ladder that starts with a shunt arm needs a load of at most 25.2009 ohms (or equal "
         "terminations, with their modified response)",
         "Фильтру чётного порядка с первым параллельным плечом нужна нагрузка не больше 25,2009 Ом (или равные "
         "нагрузки с их изменённой характеристикой)"},
    };
    for (const auto& request : kNoDesign) {
        try {
            designFilter(lowpass(request.approximation, request.order, 1e3, 0.5, 50, request.load, request.first));
            ADD_FAILURE() << request.message;
        } catch (const DesignError& error) {
            EXPECT_EQ(error.fault(), DesignError::Fault::NoDesign);
            EXPECT_STREQ(error.what(), request.message);
            EXPECT_EQ(error.russian(), request.russian);
        }
    }
    // The bounds themselves design.
    const double least = minimumLoadRatio(ResponseShape{Approximation::Chebyshev, 4, 0.5});
    EXPECT_NO_THROW(designFilter(lowpass(Approximation::Chebyshev, 4, 1e3, 0.5, 50, 50 * least, FirstElement::Series)));
    EXPECT_NO_THROW(designFilter(lowpass(Approximation::Chebyshev, 4, 1e3, 0.5, 50, 50 / least, FirstElement::Shunt)));
}

// The loss, from the passband's peak, that the formulas give an order at x times the cutoff.
double lossDb(Approximation approximation, int order, double rippleDb, double x) {
    const double e2 = approximation == Approximation::Butterworth ? 1 : std::expm1(rippleDb * std::log(10.0) / 10);
    const double p =
        approximation == Approximation::Butterworth ? std::pow(x, order) : std::cosh(order * std::acosh(x));
    return 10 * std::log10(1 + e2 * p * p);
}

TEST(FilterDesign, MinimumOrderMeetsTheMaskAtItsBoundary) {
    //   approximation          ripple  source  load  first                 stop-band x
    const struct {
        Approximation approximation;
        double rippleDb;
        double source;
        double load;
        FirstElement first;
        double x;
    } kMasks[] = {
        {Approximation::Butterworth, 0, 50, 50, FirstElement::Series, 2},
        {Approximation::Butterworth, 0, 50, 10, FirstElement::Series, 1.5},  // even orders need a shunt first here
        {Approximation::Chebyshev, 0.5, 50, 50, FirstElement::Series, 1.3},  // even orders cannot be had
        {Approximation::Chebyshev, 0.1, 50, 200, FirstElement::Series, 3},
        {Approximation::Chebyshev, 1, 0, 50, FirstElement::Series, 1.1},
    };
    for (const auto& mask : kMasks) {
        const FilterRequest request =
            lowpass(mask.approximation, 1, 1e3, mask.rippleDb, mask.source, mask.load, mask.first);
        for (int order = 1; order <= 18; ++order) {
            const double boundary = lossDb(mask.approximation, order, mask.rippleDb, mask.x);
            if (boundary <= (mask.approximation == Approximation::Butterworth ? 3.0103 : mask.rippleDb)) continue;
            const bool realisable =
                order % 2 == 1 || mask.source == 0 ||
                (mask.approximation == Approximation::Butterworth ? mask.load >= mask.source
                                                                  : mask.load / mask.source >= 1.35);
            const std::string what = std::to_string(order) + " at x " + std::to_string(mask.x);
            // Exactly the order's own loss: that order where the ends can have it, else the next.
            EXPECT_EQ(minimumOrder(request, mask.x * 1e3, boundary), realisable ? order : order + 1) << what;
            // A little more: the next order that the ends can have.
            const int next = minimumOrder(request, mask.x * 1e3, boundary + 1e-6);
            EXPECT_GT(next, order) << what;
            EXPECT_LE(next, order + 2) << what;
        }
    }
}

TEST(FilterDesign, ABandTypesMinimumOrderTakesEitherEdgeAndItsMirror) {
    // A band-pass of 1 to 4 kHz and a band-stop of the same edges: an order's own loss at a stop-band
    // edge gives that order from the edge or from its mirror about the centre, and a little more the
    // next order.
    for (const FilterType type : {FilterType::Bandpass, FilterType::Bandstop}) {
        FilterRequest request = lowpass(Approximation::Chebyshev, 1, 0, 0.5, 50, 200, FirstElement::Series);
        request.band = {type, 0, 1e3, 4e3};
        const double edge = type == FilterType::Bandpass ? 600 : 1.8e3;
        const double mirror = 4e6 / edge;
        const double x = prototypeFrequency(request.band, edge);
        for (int order = 3; order <= 9; order += 2) {
            const double boundary = lossDb(Approximation::Chebyshev, order, 0.5, x);
            EXPECT_EQ(minimumOrder(request, edge, boundary), order) << order;
            EXPECT_EQ(minimumOrder(request, mirror, boundary), order) << order;
            EXPECT_GT(minimumOrder(request, edge, boundary + 1e-6), order) << order;
        }
    }
}

TEST(FilterDesign, MinimumOrderRefusesAMaskItCannotMeet) {
    const FilterRequest request = lowpass(Approximation::Butterworth, 1, 1e3, 0, 50, 50, FirstElement::Series);
    try {
        minimumOrder(request, 1.01e3, 60);
        ADD_FAILURE() << "an order for 60 dB at 1.01 times the cutoff";
    } catch (const DesignError& error) {
        EXPECT_EQ(error.fault(), DesignError::Fault::NoDesign);
        EXPECT_STREQ(error.what(), "No order up to 20 attenuates by 60 dB at 1010 Hz");
    }
    //   stop band   attenuation
    const double kRefused[][2] = {{1e3, 40}, {900, 40},  {NAN, 40},      {INFINITY, 40},
                                  {2e3, 3},  {2e3, NAN}, {2e3, INFINITY}};
    for (const auto& mask : kRefused) {
        try {
            minimumOrder(request, mask[0], mask[1]);
            ADD_FAILURE() << mask[0] << " Hz, " << mask[1] << " dB";
        } catch (const DesignError& error) {
            EXPECT_EQ(error.fault(), DesignError::Fault::Option);
        }
    }
}

}  // namespace
}  // namespace zvenar::synthesis
