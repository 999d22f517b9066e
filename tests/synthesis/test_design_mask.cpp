// The mask a design is made to meet: each type's bands where its response has them, counted from the
// passband's peak, and met by the nominal design at its own edges.
#include "analysis/response.h"
#include "synthesis/design_mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zvenar::synthesis {
namespace {

FilterRequest chebyshev(FilterBand band) {
    FilterRequest request;
    request.shape = {Approximation::Chebyshev, 5, 0.5};
    request.band = band;
    request.sourceOhms = 50;
    request.loadOhms = 200;
    return request;
}

TEST(DesignMask, EachTypesBandsLieWhereItsResponseHasThem) {
    //   band                                    stop-band edges   passbands             stop bands
    const struct {
        FilterBand band;
        std::vector<double> stop;
        std::vector<std::vector<double>> passbands;
        std::vector<std::vector<double>> stopbands;
    } kCases[] = {
        {{FilterType::Lowpass, 1e3, 0, 0}, {2e3}, {{10, 1e3}}, {{2e3, 1e5}}},
        {{FilterType::Highpass, 1e3, 0, 0}, {500}, {{1e3, 1e5}}, {{10, 500}}},
        {{FilterType::Bandpass, 0, 1e3, 4e3}, {500, 8e3}, {{1e3, 4e3}}, {{10, 500}, {8e3, 1e5}}},
        {{FilterType::Bandstop, 0, 1e3, 4e3}, {1.5e3, 2.5e3}, {{10, 1e3}, {4e3, 1e5}}, {{1.5e3, 2.5e3}}},
        // beyond the range: cut, or left out
        {{FilterType::Lowpass, 1e3, 0, 0}, {2e5}, {{10, 1e3}}, {}},
    };
    for (const auto& expected : kCases) {
        const FilterRequest request = chebyshev(expected.band);
        FilterDesign design = designFilter(request);
        design.stopbandHz = expected.stop;
        const analysis::ResponseMask mask = designMask(request, design, 40, 10, 1e5);
        // K = 4 r / (1 + r)^2 = 0.64 for r = 4, times RL / (4 Rs) = 1: |H| = -1.94 dB at the peaks.
        EXPECT_NEAR(mask.referenceDb, 10 * std::log10(0.64), 1e-12);
        ASSERT_EQ(mask.passbands.size(), expected.passbands.size());
        for (std::size_t k = 0; k < mask.passbands.size(); ++k) {
            EXPECT_EQ(mask.passbands[k].fromHz, expected.passbands[k][0]);
            EXPECT_EQ(mask.passbands[k].toHz, expected.passbands[k][1]);
            EXPECT_EQ(mask.passbands[k].db, 0.5);
        }
        ASSERT_EQ(mask.stopbands.size(), expected.stopbands.size());
        for (std::size_t k = 0; k < mask.stopbands.size(); ++k) {
            EXPECT_EQ(mask.stopbands[k].fromHz, expected.stopbands[k][0]);
            EXPECT_EQ(mask.stopbands[k].toHz, expected.stopbands[k][1]);
            EXPECT_EQ(mask.stopbands[k].db, 40);
        }
    }
}

TEST(DesignMask, TheNominalDesignMeetsItsOwnMask) {
    // A band-pass at the lowest order for 40 dB at 500 Hz meets that, and an attenuation up to its own
    // there (the edge nearer the band is the tighter: the response is geometrically symmetric), and
    // keeps its ripple across the band; a thousandth of a dB more it does not meet.
    FilterRequest request = chebyshev({FilterType::Bandpass, 0, 1e3, 4e3});
    request.shape.order = minimumOrder(request, 500, 40);
    FilterDesign design = designFilter(request);
    design.stopbandHz = frequenciesAt(request.band, prototypeFrequency(request.band, 500));
    const double attenuation = passbandPeakDb(request, design) - analysis::magnitudeDbAt(design.circuit, 500);
    ASSERT_GE(attenuation, 40);
    const std::vector<double> grid = analysis::logSpacedFrequencies(10, 1e5, 201);
    const auto meets = [&](double rippleDb, double attenuationDb) {
        FilterRequest asked = request;
        asked.shape.rippleDb = rippleDb;
        return analysis::meetsMask(design.circuit,
                                   analysis::maskSamples(designMask(asked, design, attenuationDb, 10, 1e5), grid));
    };
    EXPECT_TRUE(meets(0.5, 40));
    EXPECT_TRUE(meets(0.5, attenuation - 1e-6));
    EXPECT_FALSE(meets(0.5, attenuation + 1e-3));
    EXPECT_FALSE(meets(0.499, 40));
}

}  // namespace
}  // namespace zvenar::synthesis
