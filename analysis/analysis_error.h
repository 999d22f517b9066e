// The one error the analysis raises of its own: a bad option or a circuit it cannot analyse. The
// calculation's errors (ECalcError) pass through unchanged, so that a bad design text reads the same
// wherever it is typed.
#pragma once

#include <stdexcept>
#include <string>

namespace zvenar::analysis {

class AnalysisError : public std::runtime_error {
public:
    explicit AnalysisError(const std::string& message) : std::runtime_error(message) {}
    // For scripts that tell errors apart, beside the calculation's "EConvertError" and the others.
    static constexpr const char* className() noexcept { return "AnalysisError"; }
};

}  // namespace zvenar::analysis
