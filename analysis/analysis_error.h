// The one error the analysis raises of its own: a bad option or a circuit it cannot analyse. The
// calculation's errors (ECalcError) pass through unchanged, so that a bad design text reads the same
// wherever it is typed. Each error is a problem from one table (analysis_messages.cpp), which says it
// in English for zvenar-cli and in Russian for the window and the page.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace zvenar::analysis {

// The options a user types a number into.
enum class OptionField { SourceOhms, TolerancePercent, FromHz, ToHz };

class AnalysisError : public std::runtime_error {
public:
    enum class Problem {
        // A typed option: its text does not read as a number, or reads beyond the doubles.
        NotANumber,
        TooLarge,
        // Options out of their range.
        RangeNotPositive,
        RangeEmpty,
        RangeTooWide,
        PointsOutOfRange,
        SourceNegative,
        ToleranceOutOfRange,
        SamplesOutOfRange,
        // The circuit.
        PartNotPositive,
        PartUnderflowed,
        FrequencyOrLoadNotPositive,
        QualityNotPositive,
        NoCutoff,
        NoPortReference,
        OutOfStandardRange,
    };
    // What is at fault: a value the user chose for the analysis or the circuit itself.
    enum class Fault { Option, Circuit };

    // `subject` is what the message names: the typed text, or the part ("L1").
    explicit AnalysisError(Problem problem, std::string subject = {}, std::optional<OptionField> field = {});

    Problem problem() const noexcept { return problem_; }
    const std::string& subject() const noexcept { return subject_; }
    std::optional<OptionField> field() const noexcept { return field_; }
    Fault fault() const noexcept;
    // For scripts that tell errors apart, beside the calculation's "EConvertError" and the others.
    static constexpr const char* className() noexcept { return "AnalysisError"; }

private:
    Problem problem_;
    std::string subject_;
    std::optional<OptionField> field_;
};

// The message in Russian, without a final full stop; what() gives it in English.
std::string russianMessage(const AnalysisError& error);

}  // namespace zvenar::analysis
