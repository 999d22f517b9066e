// The one error the analysis raises of its own: a bad option or a circuit it cannot analyse. The
// calculation's errors (ECalcError) pass through unchanged, so that a bad design text reads the same
// wherever it is typed.
#pragma once

#include <stdexcept>
#include <string>

namespace zvenar::analysis {

class AnalysisError : public std::runtime_error {
public:
    // What is at fault: a value the user chose for the analysis (the range, the number of points, the
    // source resistance, the tolerance ...) or the circuit itself (a part, the load, the frequency).
    enum class Fault { Option, Circuit };

    AnalysisError(Fault fault, const std::string& message) : std::runtime_error(message), fault_(fault) {}
    Fault fault() const noexcept { return fault_; }
    // For scripts that tell errors apart, beside the calculation's "EConvertError" and the others.
    static constexpr const char* className() noexcept { return "AnalysisError"; }

private:
    Fault fault_;
};

}  // namespace zvenar::analysis
