// What the designer raises: a request it refuses (an option out of its range, or a combination it
// cannot take), or a valid request that has no design (the terminations the response cannot be
// realised between). The message says which option or why, in English, as zvenar-cli shows it.
#pragma once

#include <stdexcept>
#include <string>

namespace zvenar::synthesis {

class DesignError : public std::runtime_error {
public:
    enum class Fault { Option, NoDesign };
    DesignError(Fault fault, const std::string& message) : std::runtime_error(message), fault_(fault) {}
    Fault fault() const { return fault_; }

private:
    Fault fault_;
};

}  // namespace zvenar::synthesis
