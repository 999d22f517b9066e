// Low-pass ladders designed between two resistances: every design's circuit, through the analysis,
// gives its approximation's response, for orders 1 to 20, either element first, loads above, at and
// below the source's; and the values are the prototype's scaled to the cutoff and the source.
#include "analysis/response.h"
#include "synthesis/design_error.h"
#include "synthesis/lowpass_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace zvenar::synthesis {
namespace {

TEST(LowpassDesign, EveryDesignGivesItsApproximationsResponse) {
    int designs = 0;
    for (const AllPole approximation : {AllPole::Butterworth, AllPole::Chebyshev}) {
        for (int order = 1; order <= 20; ++order) {
            for (const FirstElement first : {FirstElement::Series, FirstElement::Shunt}) {
                for (const double load : {50.0, 150.0, 10.0}) {
                    const LowpassRequest request{approximation, order, 1e3, 0.5, 50, load, first};
                    if (first == FirstElement::Series) {
                        // and behind an ideal source, into the same load
                        const LowpassDesign ideal = designLowpass({approximation, order, 1e3, 0.5, 0, load, first});
                        EXPECT_LE(ideal.maxDeviationDb, 1e-6);
                        ++designs;
                    }
                    const std::string what = std::to_string(order) +
                                             (first == FirstElement::Series ? " series" : " shunt") + " first, load " +
                                             std::to_string(load);
                    // An even order needs the load beyond the source's on the side its first element
                    // sets (RefusesWhatHasNoDesign).
                    const bool wrongSide = first == FirstElement::Series ? load < 50 : load > 50;
                    if (order % 2 == 0 && (wrongSide || (approximation == AllPole::Chebyshev && load == 50))) continue;
                    const LowpassDesign design = designLowpass(request);
                    EXPECT_LE(design.maxDeviationDb, 1e-6) << what;
                    ASSERT_EQ(design.circuit.arms.size(), static_cast<std::size_t>(order)) << what;
                    EXPECT_EQ(design.circuit.arms.front().place,
                              first == FirstElement::Series ? analysis::ArmPlace::Series : analysis::ArmPlace::Shunt);
                    if (approximation == AllPole::Butterworth) {
                        // 3 dB below its DC gain, which is its peak, at the cutoff.
                        EXPECT_NEAR(analysis::cutoffHz(design.circuit), 1e3, 1e-6) << what;
                    }
                    ++designs;
                }
            }
        }
    }
    EXPECT_EQ(designs, 300);
}

TEST(LowpassDesign, ScalesThePrototypeToTheCutoffAndTheSource) {
    // Butterworth, n = 3, equal 50-ohm terminations at 1 kHz: g = 1, 2, 1.
    const double omega = 2 * std::numbers::pi * 1e3;
    const LowpassDesign series = designLowpass({AllPole::Butterworth, 3, 1e3, 0, 50, 50, FirstElement::Series});
    const auto& arms = series.circuit.arms;
    EXPECT_EQ(arms[0].parts[0].name, "L1");
    EXPECT_NEAR(arms[0].parts[0].value, 50 / omega, 1e-15);
    EXPECT_EQ(arms[1].parts[0].name, "C2");
    EXPECT_NEAR(arms[1].parts[0].value, 2 / (50 * omega), 1e-18);
    EXPECT_EQ(arms[1].place, analysis::ArmPlace::Shunt);
    EXPECT_EQ(arms[2].parts[0].name, "L3");
    // Its dual: C1 L2 C3 with the same g.
    const LowpassDesign shunt = designLowpass({AllPole::Butterworth, 3, 1e3, 0, 50, 50, FirstElement::Shunt});
    EXPECT_EQ(shunt.circuit.arms[0].parts[0].name, "C1");
    EXPECT_NEAR(shunt.circuit.arms[0].parts[0].value, 1 / (50 * omega), 1e-18);
    EXPECT_EQ(shunt.circuit.arms[1].parts[0].name, "L2");
    EXPECT_NEAR(shunt.circuit.arms[1].parts[0].value, 2 * 50 / omega, 1e-15);
}

TEST(LowpassDesign, RefusesWhatIsOutOfRange) {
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
            designLowpass({AllPole::Butterworth, 3, values[0], 0, values[1], values[2], FirstElement::Series});
            ADD_FAILURE() << values[0] << " Hz, " << values[1] << " and " << values[2] << " ohms";
        } catch (const DesignError& error) {
            EXPECT_EQ(error.fault(), DesignError::Fault::Option);
        }
    }
    // A shunt capacitor across an ideal source.
    try {
        designLowpass({AllPole::Butterworth, 3, 1e3, 0, 0, 50, FirstElement::Shunt});
        ADD_FAILURE() << "a shunt capacitor behind an ideal source";
    } catch (const DesignError& error) {
        EXPECT_EQ(error.fault(), DesignError::Fault::Option);
    }
}

TEST(LowpassDesign, RefusesWhatHasNoDesign) {
    //   approximation          order  first                 load   message
    const struct {
        AllPole approximation;
        int order;
        FirstElement first;
        double load;
        const char* message;
    } kNoDesign[] = {
        {AllPole::Butterworth, 4, FirstElement::Series, 49,
         "An even-order Butterworth ladder that starts with a series inductor needs a load of at least 50 ohms"},
        {AllPole::Butterworth, 2, FirstElement::Shunt, 51,
         "An even-order Butterworth ladder that starts with a shunt capacitor needs a load of at most 50 ohms"},
        {AllPole::Chebyshev, 4, FirstElement::Series, 50,
         "An even-order Chebyshev ladder that starts with a series inductor needs a load of at least 99.2028 ohms"},
        {AllPole::Chebyshev, 4, FirstElement::Shunt, 50,
         "An even-order Chebyshev ladder that starts with a shunt capacitor needs a load of at most 25.2009 ohms"},
    };
    for (const auto& request : kNoDesign) {
        try {
            designLowpass({request.approximation, request.order, 1e3, 0.5, 50, request.load, request.first});
            ADD_FAILURE() << request.message;
        } catch (const DesignError& error) {
            EXPECT_EQ(error.fault(), DesignError::Fault::NoDesign);
            EXPECT_STREQ(error.what(), request.message);
        }
    }
    // The bounds themselves design.
    const double least = minimumLoadRatio(AllPole::Chebyshev, 4, 0.5);
    EXPECT_NO_THROW(designLowpass({AllPole::Chebyshev, 4, 1e3, 0.5, 50, 50 * least, FirstElement::Series}));
    EXPECT_NO_THROW(designLowpass({AllPole::Chebyshev, 4, 1e3, 0.5, 50, 50 / least, FirstElement::Shunt}));
}

}  // namespace
}  // namespace zvenar::synthesis
