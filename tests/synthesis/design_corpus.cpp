// Prints a corpus of designs, every approximation, type and order 1 to 20 between a few pairs of
// terminations, one line each: the request, then each element's value as the 16 hex digits of its
// bits (or the designer's refusal). tools/check-portability compares its output on every target
// with the native one's: the designer must give the same bits everywhere. It exits 1 if a design
// failed other than by a refusal of what has no design.
//
//   design_corpus > designs.txt
#include "synthesis/design_error.h"
#include "synthesis/filter_design.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

namespace {

using namespace zvenar::synthesis;

// A design that departs from its approximation, or any other fault than a refusal of a request, fails
// the run.
bool faulted = false;

std::string bitsOf(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::string text(16, '0');
    for (std::size_t k = 0; k < 16; ++k) text[15 - k] = "0123456789abcdef"[(bits >> (4 * k)) & 15];
    return text;
}

std::string designLine(const FilterRequest& request) {
    try {
        const FilterDesign design = designFilter(request);
        std::string line;
        for (const auto& arm : design.circuit.arms) {
            for (const auto& part : arm.parts) line += ' ' + part.name + '=' + bitsOf(part.value);
        }
        for (const double edge : design.stopbandHz) line += " stopband=" + bitsOf(edge);
        return line;
    } catch (const DesignError& error) {
        // Every design here is within the designer's precision: a refusal for it is a fault too.
        if (std::string(error.what()).find("precision") != std::string::npos) faulted = true;
        return std::string(" refused: ") + error.what();
    } catch (const std::exception& error) {
        faulted = true;
        return std::string(" FAULT: ") + error.what();
    }
}

}  // namespace

int main() {
    const Approximation approximations[] = {Approximation::Butterworth, Approximation::Chebyshev,
                                            Approximation::InverseChebyshev, Approximation::Elliptic,
                                            Approximation::Bessel, Approximation::Legendre};
    const FilterBand bands[] = {{FilterType::Lowpass, 1e3, 0, 0},
                                {FilterType::Highpass, 2.5e4, 0, 0},
                                {FilterType::Bandpass, 0, 7e6, 7.3e6},
                                {FilterType::Bandstop, 0, 50, 200}};
    //   source  load  first
    const struct {
        double source;
        double load;
        FirstElement first;
        bool equal;
    } terminations[] = {{50, 50, FirstElement::Series, false},
                        {50, 50, FirstElement::Shunt, true},
                        {50, 200, FirstElement::Series, false},
                        {600, 75, FirstElement::Shunt, false},
                        {0, 50, FirstElement::Series, false}};
    for (const Approximation approximation : approximations) {
        for (const FilterBand& band : bands) {
            for (int order = 1; order <= 20; ++order) {
                for (const auto& ends : terminations) {
                    FilterRequest request;
                    request.shape = {approximation, order, 0.5, 60, ends.equal};
                    request.band = band;
                    request.sourceOhms = ends.source;
                    request.loadOhms = ends.load;
                    request.first = ends.first;
                    std::printf("%s %d %d %d %d %s%s:%s\n", std::string(nameOf(approximation)).c_str(),
                                static_cast<int>(band.type), order, static_cast<int>(ends.source),
                                static_cast<int>(ends.load),
                                ends.first == FirstElement::Series ? "series" : "shunt", ends.equal ? " equal" : "",
                                designLine(request).c_str());
                }
            }
        }
    }
    return faulted ? 1 : 0;
}
