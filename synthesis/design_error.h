// What the designer raises: a request it refuses (an option out of its range, or a combination it
// cannot take), or a valid request that has no design (the terminations the response cannot be
// realised between). The message says which option or why: what() in English, as zvenar-cli shows
// it, russian() as the window and the page show it.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace zvenar::synthesis {

class DesignError : public std::runtime_error {
public:
    enum class Fault { Option, NoDesign };
    DesignError(Fault fault, const std::string& english, std::string russian)
        : std::runtime_error(english), fault_(fault), russian_(std::move(russian)) {}
    Fault fault() const { return fault_; }
    // Without a final full stop, as what() is.
    const std::string& russian() const { return russian_; }
    // For scripts that tell errors apart, beside the calculation's and the analysis's classes.
    static constexpr const char* className() noexcept { return "DesignError"; }

private:
    Fault fault_;
    std::string russian_;
};

}  // namespace zvenar::synthesis
