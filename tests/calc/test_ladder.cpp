/*
 * Checks the ladder calculation from the typed texts to the result texts, and what it leaves in
 * the shared calcState when it succeeds or fails part way. CalculateLadder reads frequency and
 * resistance, stores them, computes and stores the elements, and then writes the result texts.
 * Because each call starts from what the last one left, the fixture clears the state before each
 * test, and the failure tests first make a good call and compare against a copy of its state. The
 * reading of an order from text is tested separately, without that state.
 */
#include "calc/errors.h"
#include "calc/ladder.h"
#include "calc/ladder_order.h"
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zvenar {
namespace {

class LadderTest : public testing::Test {
protected:
    // Without this reset, results of an earlier test in the same process would remain in the slots
    // that a lower order does not write.
    void SetUp() override { calcState = CalcState{}; }
};

struct LadderCase {
    const char* frequency;
    const char* resistance;
    int order;
    // One text for each element, in slot order, which depends on the filter order: order 3 gives
    // L1, C1, L2, but order 4 gives L1, L2, C1, C2.
    std::vector<std::string> results;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of LadderCase to be used in failure messages.
void PrintTo(const LadderCase& c, std::ostream* out) {
    *out << c.frequency << " Hz, " << c.resistance << " ohm, order " << c.order;
}

class LadderResults : public LadderTest, public testing::WithParamInterface<LadderCase> {};

TEST_P(LadderResults, InSlotOrder) {
    const LadderCase& c = GetParam();
    EXPECT_EQ(CalculateLadder(c.order, c.frequency, c.resistance), c.results);
    const std::string stored[] = {calcState.ResultText1, calcState.ResultText2, calcState.ResultText3,
                                  calcState.ResultText4};
    // Slots past the last result are empty only because SetUp cleared them; the calculation itself
    // leaves them alone.
    for (std::size_t slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(stored[slot], slot < c.results.size() ? c.results[slot] : "") << "slot " << slot + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CalculateLadder, LadderResults,
    testing::Values(
        LadderCase{"1000", "50", 1, {"7.95798185580137"}},
        LadderCase{"1000", "50", 2, {"15.9159637116027", "1.59159637116027"}},
        LadderCase{"1000", "50", 3, {"11.9369727837021", "4.24319592551329", "3.97899092790068"}},
        LadderCase{"1000", "50", 4, {"15.0087537800414", "7.50437689002069", "5.06445965303199", "1.12685023078147"}},
        // "6.3663854846411": 14 digits because the 15th rounds to 0; double evaluation gives ...109
        LadderCase{"50", "4", 3, {"19.0991564539233", "1060.79898137832", "6.3663854846411"}},
        LadderCase{"50", "4", 4, {"24.0140060480662", "12.0070030240331", "1266.114913258", "281.712557695368"}},
        LadderCase{"20000", "8", 1, {"0.0636638548464109"}},
        LadderCase{"1000", "0", 1, {"0"}},  // R = 0 is no error in order 1
        LadderCase{"-1000", "50", 1, {"-7.95798185580137"}},
        LadderCase{"1e300", "1e-300", 1, {"0"}}));  // underflows to 0 without error

// The case above that tells extended from double evaluation really does differ in doubles.
TEST(ExtendedEvaluation, DoubleEvaluationWouldDiffer) {
    // Repeats the third result of the 50 Hz, 4 ohm, order 3 case in plain doubles. If both
    // evaluations printed the same text, that case would no longer show which precision is in use.
    const double omegaF = 6.283 * 50.0;
    const double l2 = ((0.5 * 4.0) / omegaF) * 1000.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", l2);
    EXPECT_STREQ(text, "6.36638548464109");
}

TEST_F(LadderTest, CommaDecimalMark) {
    // The mark given applies both to the input read and to the results written.
    EXPECT_EQ(CalculateLadder(2, "1000,0", "50", U','),
              (std::vector<std::string>{"15,9159637116027", "1,59159637116027"}));
    EXPECT_THROW(CalculateLadder(1, "1000.0", "50", U','), EConvertError);
}

// Without a decimal mark given, the calculation follows DecimalMark, the user's.
TEST_F(LadderTest, FollowsTheUsersDecimalMark) {
    // This global is not part of calcState, so SetUp does not reset it. It is put back before the
    // check because later tests that pass no mark read it.
    DecimalMark = U',';
    const auto results = CalculateLadder(1, "1000,5", "50");
    DecimalMark = kDefaultDecimalMark;
    EXPECT_EQ(results, std::vector<std::string>{"7,95400485337468"});
}

TEST_F(LadderTest, RejectsOrdersOutsideOneToFour) {
    // Both texts are valid numbers, so the order alone causes the exception.
    EXPECT_THROW(CalculateLadder(0, "1", "1"), std::invalid_argument);
    EXPECT_THROW(CalculateLadder(5, "1", "1"), std::invalid_argument);
}

// The one reading of an order that the window, the command line and the page share.
TEST(LadderOrderTest, OnlyOneDigitFromOneToFourIsAnOrder) {
    for (int order = -1; order <= 6; ++order) {
        EXPECT_EQ(IsLadderOrder(order), order >= 1 && order <= 4) << order;
    }
    // The text must be exactly one ASCII digit. Forms such as "01", " 2" and "+3" are listed
    // because a general number parser could accept them.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},
        {"0", std::nullopt}, {"5", std::nullopt}, {"9", std::nullopt}, {"", std::nullopt},
        {"01", std::nullopt}, {" 2", std::nullopt}, {"3 ", std::nullopt}, {"+3", std::nullopt},
        {"4.0", std::nullopt}, {"x", std::nullopt}, {"\xd9\xa3", std::nullopt},  // an Arabic-Indic three
    };
    for (const auto& [text, order] : cases) {
        EXPECT_EQ(LadderOrderFromText(text), order) << '"' << text << '"';
    }
}

// ---------------------------------------------------------------- failures and what they leave behind

TEST_F(LadderTest, ErrorsAndMessages) {
    struct Row {
        const char* frequency;
        const char* resistance;
        int order;
        const char* className;
        const char* message;
    };
    // The rows pin which error wins. Both texts are wrong in the third row, and the frequency is
    // reported. 1e400 fits the extended format but not a double, so it fails when stored, not when
    // read. With R = 0 the orders above 1 divide by zero at a capacitor, while 0 / 0 is an invalid
    // operation instead.
    const Row rows[] = {
        {"abc", "50", 1, "EConvertError", "'abc' is not a valid floating point value"},
        {"", "50", 2, "EConvertError", "'' is not a valid floating point value"},
        {"abc", "xyz", 3, "EConvertError", "'abc' is not a valid floating point value"},  // frequency first
        {"1000", " 5 0 ", 4, "EConvertError", "' 5 0 ' is not a valid floating point value"},
        {"1e400", "50", 1, "EOverflow", "Floating point overflow"},      // storing Frequency
        {"1000", "-1e400", 2, "EOverflow", "Floating point overflow"},   // storing Resistance
        {"1e-300", "1e300", 1, "EOverflow", "Floating point overflow"},  // storing L1
        {"1000", "0", 2, "EZeroDivide", "Floating point division by zero"},
        {"1000", "0", 4, "EZeroDivide", "Floating point division by zero"},
        {"-0", "50", 3, "EZeroDivide", "Floating point division by zero"},
        {"0", "0", 1, "EInvalidOp", "Invalid floating point operation"},
        {"0", "0", 4, "EInvalidOp", "Invalid floating point operation"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.frequency) + " / " + row.resistance + " order " + std::to_string(row.order));
        try {
            CalculateLadder(row.order, row.frequency, row.resistance);
            // ADD_FAILURE records the failure and goes on, so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const ECalcError& error) {
            // The handler catches the base class, so the name is what tells the error kinds apart.
            EXPECT_STREQ(error.className(), row.className);
            EXPECT_EQ(error.message(), row.message);
        }
    }
    for (int order = 1; order <= 4; ++order) {
        EXPECT_THROW(CalculateLadder(order, "0", "50"), EZeroDivide) << order;
    }
}

// The frequency is read and stored before the resistance is looked at, so a bad resistance leaves
// a state with the new 2000 beside the old 50 and the old elements.
TEST_F(LadderTest, FailingResistanceKeepsTheNewFrequencyOnly) {
    CalculateLadder(2, "1000", "50");
    const CalcState before = calcState;
    EXPECT_THROW(CalculateLadder(2, "2000", "x"), EConvertError);
    EXPECT_EQ(calcState.Frequency, 2000);
    EXPECT_EQ(calcState.Resistance, 50);
    EXPECT_EQ(calcState.L1, before.L1);
    EXPECT_EQ(calcState.ResultText1, before.ResultText1);
    EXPECT_EQ(calcState.ResultText2, before.ResultText2);
}

// The range check comes before the assignment, so the earlier 1000 survives.
TEST_F(LadderTest, OverflowingFrequencyIsNotStored) {
    CalculateLadder(1, "1000", "50");
    EXPECT_THROW(CalculateLadder(1, "1e400", "50"), EOverflow);
    EXPECT_EQ(calcState.Frequency, 1000);
}

TEST_F(LadderTest, ZeroDivideAtC1LeavesInductorsStoredAndTextsUnchanged) {
    CalculateLadder(4, "1000", "50");
    const CalcState before = calcState;
    // With R = 0 both inductors come out as 0 and are stored, then C1 divides by R and throws. The
    // texts still show the previous result, since they are written only after the elements are
    // computed.
    EXPECT_THROW(CalculateLadder(4, "500", "0"), EZeroDivide);
    EXPECT_EQ(calcState.Frequency, 500);
    EXPECT_EQ(calcState.Resistance, 0);
    EXPECT_EQ(calcState.L1, 0);  // order 4 computes L1 and L2 before C1
    EXPECT_EQ(calcState.L2, 0);
    EXPECT_EQ(calcState.C1, before.C1);
    EXPECT_EQ(calcState.C2, before.C2);
    EXPECT_EQ(calcState.ResultText1, before.ResultText1);
    EXPECT_EQ(calcState.ResultText4, before.ResultText4);
}

// After a lower order, the higher slots and elements still hold the earlier calculation. Code that
// reads calcState must therefore use only the slots belonging to the order just computed.
TEST_F(LadderTest, OrdersShareOneStateAndKeepOtherFields) {
    CalculateLadder(4, "1000", "50");
    const CalcState before = calcState;
    CalculateLadder(1, "20000", "8");
    EXPECT_EQ(calcState.ResultText1, "0.0636638548464109");
    EXPECT_EQ(calcState.ResultText2, before.ResultText2);  // order 1 writes slot 1 only
    EXPECT_EQ(calcState.C2, before.C2);
}

}  // namespace
}  // namespace zvenar
