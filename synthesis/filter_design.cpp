#include "filter_design.h"

#include "analysis/number_format.h"
#include "analysis/response.h"
#include "design_error.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zvenar::synthesis {

namespace {

// The prototype's frequencies the design is checked at: three decades either side of the passband's
// edge, evenly on a logarithmic scale, the edge itself among them, each at one of its images in the
// filter.
constexpr double kCheckedDecades = 3;
constexpr int kCheckedPerDecade = 200;
constexpr double kLargestDeviationDb = 1e-6;
// How far apart the two resistances may be: beyond it the response of the ladder, 4 Rs / RL times its
// transducer gain, leaves the range in which a double can hold it and its deep stop band together.
constexpr double kWidestResistanceRatio = 1e12;
// The narrowest band, as a share of its centre: a narrower one's resonators are tuned so finely that
// a double's evaluation of their response, near (f^2 - f0^2), loses the digits the check needs.
constexpr double kNarrowestBand = 1e-6;

bool positiveFinite(double value) { return std::isfinite(value) && value > 0; }

std::vector<double> checkedPrototypeFrequencies() {
    std::vector<double> x;
    const int points = static_cast<int>(2 * kCheckedDecades * kCheckedPerDecade) + 1;
    for (int k = 0; k < points; ++k) {
        x.push_back(std::pow(10.0, -kCheckedDecades + static_cast<double>(k) / kCheckedPerDecade));
    }
    return x;
}

double deviationDb(const FilterRequest& request, const FilterDesign& design) {
    std::vector<double> frequencies, targets;
    // |V_L / V_s|^2 = G RL / (4 Rs), or the prototype's own response behind an ideal source.
    const double scale = request.sourceOhms > 0 ? request.loadOhms / (4 * request.sourceOhms) : 1;
    const TargetGain gain(request.shape, design.passbandGain);
    // A band type's x has two images, below and above the centre, where the ladder's response is the
    // same: each x is checked at one of them in turn, so that both sides are checked as densely as
    // the one side of a low- or high-pass, at half the cost.
    const std::vector<double> xs = checkedPrototypeFrequencies();
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const std::vector<double> images = frequenciesAt(request.band, xs[k]);
        frequencies.push_back(images[k % images.size()]);
        targets.push_back(scale * gain(xs[k]));
    }
    std::vector<double> measured(frequencies.size());
    analysis::squaredMagnitudes(design.circuit, frequencies, measured.data());
    const double peak = design.passbandGain * scale;
    double worst = 0;
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        const double target = targets[k];
        const double deviation = target >= peak * 1e-10 ? std::fabs(10 * std::log10(measured[k] / target))
                                                        : 10 * std::log10(1 + std::fabs(measured[k] - target) / peak);
        worst = std::max(worst, deviation);
    }
    return worst;
}

void checkBand(const FilterBand& band) {
    if (!isBandType(band.type)) {
        if (!positiveFinite(band.cutoffHz)) {
            throw DesignError(DesignError::Fault::Option, "The cutoff frequency must be positive and finite",
                              "Частота среза должна быть положительной и конечной");
        }
        return;
    }
    if (!positiveFinite(band.lowHz) || !positiveFinite(band.highHz)) {
        throw DesignError(DesignError::Fault::Option, "The band's edges must be positive and finite",
                          "Границы полосы должны быть положительными и конечными");
    }
    if (!(band.lowHz < band.highHz)) {
        throw DesignError(DesignError::Fault::Option, "The band's low edge must lie below its high edge",
                          "Нижняя граница полосы должна быть ниже верхней");
    }
    if (!((band.highHz - band.lowHz) / referenceHzOf(band) >= kNarrowestBand)) {
        throw DesignError(DesignError::Fault::Option, "The band must be at least 10^-6 of its centre wide",
                          "Ширина полосы должна быть не меньше 10^−6 её средней частоты");
    }
}

// DesignError (Fault::Option) for a request's values out of range, its order aside.
void checkValues(const FilterRequest& request) {
    checkBand(request.band);
    if (!positiveFinite(request.loadOhms)) {
        throw DesignError(DesignError::Fault::Option, "The load resistance must be positive and finite",
                          "Сопротивление нагрузки должно быть положительным и конечным");
    }
    if (!(std::isfinite(request.sourceOhms) && request.sourceOhms >= 0)) {
        throw DesignError(DesignError::Fault::Option, "The source resistance must be 0 or more, and finite",
                          "Сопротивление источника должно быть конечным и не меньше 0");
    }
    if (request.shape.equalTerminations && request.sourceOhms != request.loadOhms) {
        throw DesignError(DesignError::Fault::Option,
                          "Equal terminations need the source resistance equal to the load's",
                          "Для равных нагрузок сопротивление источника должно равняться сопротивлению нагрузки");
    }
    if (request.sourceOhms == 0) {
        if (request.first == FirstElement::Shunt) {
            throw DesignError(DesignError::Fault::Option,
                              "Behind an ideal source (0 ohms) the first arm is a series one: a shunt arm across "
                              "the source would do nothing",
                              "За идеальным источником (0 Ом) первое плечо — последовательное: параллельное плечо на "
                              "зажимах источника ничего бы не делало");
        }
        return;
    }
    const double ratio = request.loadOhms / request.sourceOhms;
    if (!(ratio <= kWidestResistanceRatio && ratio >= 1 / kWidestResistanceRatio)) {
        throw DesignError(DesignError::Fault::Option,
                          "The load and source resistances must lie within a factor of 10^12 of each other",
                          "Сопротивления нагрузки и источника должны различаться не больше чем в 10^12 раз");
    }
}

// The approximation as a sentence names it.
std::string_view approximationTitle(Approximation approximation) {
    switch (approximation) {
        case Approximation::Butterworth: return "Butterworth";
        case Approximation::Chebyshev: return "Chebyshev";
        case Approximation::InverseChebyshev: return "inverse Chebyshev";
        case Approximation::Elliptic: return "elliptic";
        case Approximation::Bessel: return "Bessel";
        case Approximation::Legendre: return "Legendre";
    }
    return {};
}

// DesignError (Fault::NoDesign) where the terminations cannot have the request's order: even orders
// need the load at least the source's times the shape's ratio with a series arm first, at most that
// with a shunt arm first. Behind an ideal source every order can be had.
void checkTerminations(const FilterRequest& request) {
    if (request.sourceOhms == 0) return;
    const double least = minimumLoadRatio(request.shape);
    if (least == 0) return;
    const bool seriesFirst = request.first == FirstElement::Series;
    const double bound = seriesFirst ? request.sourceOhms * least : request.sourceOhms / least;
    if (seriesFirst ? request.loadOhms < bound * (1 - 1e-12) : request.loadOhms > bound * (1 + 1e-12)) {
        throw DesignError(
            DesignError::Fault::NoDesign,
            "An even-order " + std::string(approximationTitle(request.shape.approximation)) +
                " ladder that starts with a " + (seriesFirst ? "series" : "shunt") + " arm needs a load of " +
                (seriesFirst ? "at least " : "at most ") + analysis::significantText(bound, 6, U'.') + " ohms" +
                (needsUnequalTerminations(request.shape) && !request.shape.equalTerminations
                     ? " (or equal terminations, with their modified response)"
                     : ""),
            std::string("Фильтру чётного порядка с первым ") + (seriesFirst ? "последовательным" : "параллельным") +
                " плечом нужна нагрузка " + (seriesFirst ? "не меньше " : "не больше ") +
                analysis::significantText(bound, 6, U',') + " Ом" +
                (needsUnequalTerminations(request.shape) && !request.shape.equalTerminations
                     ? " (или равные нагрузки с их изменённой характеристикой)"
                     : ""));
    }
}

std::vector<double> stopbandEdgesOf(const FilterRequest& request) {
    const std::optional<double> edge = stopbandEdge(request.shape);
    if (!edge) return {};
    return frequenciesAt(request.band, *edge);
}

// Equal terminations change the response only where the exact one needs unequal ones; elsewhere
// they are what the response has already.
ResponseShape effectiveShape(ResponseShape shape) {
    shape.equalTerminations = shape.equalTerminations && needsUnequalTerminations(shape);
    return shape;
}

}  // namespace

FilterDesign designFilter(const FilterRequest& given) {
    FilterRequest request = given;
    request.shape = effectiveShape(given.shape);
    checkShape(request.shape);
    checkValues(request);
    checkTerminations(request);
    // A ladder that starts with a shunt arm is the dual of one that starts with a series arm: the same
    // values between the reciprocal resistances.
    const bool shuntFirst = request.first == FirstElement::Shunt;
    const double ratio = request.sourceOhms > 0 ? request.loadOhms / request.sourceOhms : 0;
    PrototypeLadder prototype = prototypeLadder(request.shape, shuntFirst ? 1 / ratio : ratio);
    if (shuntFirst) prototype = dualOf(prototype);

    FilterDesign design;
    design.order = request.shape.order;
    design.g = prototype.g;
    design.passbandGain = prototype.passbandGain;
    // The prototype's unit: the source's resistance, or the load's behind an ideal source.
    const double ohms = request.sourceOhms > 0 ? request.sourceOhms : request.loadOhms;
    design.circuit = circuitOf(prototype, request.band, ohms, request.sourceOhms, request.loadOhms);
    for (const analysis::CircuitArm& arm : design.circuit.arms) {
        for (const analysis::CircuitPart& part : arm.parts) {
            // A subnormal value would carry fewer digits than the design promises.
            if (!(std::isnormal(part.value) && part.value > 0)) {
                throw DesignError(
                    DesignError::Fault::Option,
                    part.name +
                        " lies beyond the range of numbers: the frequencies and the resistances are "
                        "too far apart",
                    "Значение " + part.name +
                        " выходит за пределы чисел: частоты и сопротивления слишком далеки друг от друга");
            }
        }
    }
    design.stopbandHz = stopbandEdgesOf(request);
    design.maxDeviationDb = deviationDb(request, design);
    // Never a result that is not what it says: a ladder the arithmetic could not make to its promise
    // (a band so narrow, or a response so steep, that the digits run out) is refused.
    if (!(design.maxDeviationDb <= kLargestDeviationDb)) {
        throw DesignError(DesignError::Fault::NoDesign,
                          "This ladder cannot be made to the designer's precision: it departs from its "
                          "approximation by " +
                              analysis::significantText(design.maxDeviationDb, 3, U'.') + " dB, more than 1e-6 dB",
                          "Эту схему нельзя рассчитать с точностью синтеза: она отклоняется от аппроксимации на " +
                              analysis::significantText(design.maxDeviationDb, 3, U',') + " дБ, больше 10^−6 дБ");
    }
    return design;
}

int minimumOrder(const FilterRequest& request, double stopbandHz, double attenuationDb) {
    ResponseShape shape = request.shape;
    if (hasStopbandAttenuation(shape.approximation)) shape.stopbandDb = attenuationDb;
    const double edgeLoss = edgeLossDb(shape);
    if (!(std::isfinite(attenuationDb) && attenuationDb > edgeLoss)) {
        throw DesignError(DesignError::Fault::Option,
                          "The stop-band attenuation must be above the passband's loss at its edge, " +
                              analysis::significantText(edgeLoss, 6, U'.') + " dB",
                          "Затухание в полосе задерживания должно быть больше потерь на границе полосы пропускания, " +
                              analysis::significantText(edgeLoss, 6, U',') + " дБ");
    }
    checkValues(request);
    const double x = std::isfinite(stopbandHz) && stopbandHz > 0 ? prototypeFrequency(request.band, stopbandHz) : 0;
    if (!(std::isfinite(x) && x > 1)) {
        throw DesignError(DesignError::Fault::Option,
                          std::string("The stop-band edge must lie ") +
                              (request.band.type == FilterType::Lowpass    ? "above the cutoff frequency"
                               : request.band.type == FilterType::Highpass ? "below the cutoff frequency"
                               : request.band.type == FilterType::Bandpass ? "outside the band"
                                                                           : "inside the band") +
                              ", and be finite",
                          std::string("Граница полосы задерживания должна лежать ") +
                              (request.band.type == FilterType::Lowpass    ? "выше частоты среза"
                               : request.band.type == FilterType::Highpass ? "ниже частоты среза"
                               : request.band.type == FilterType::Bandpass ? "вне полосы"
                                                                           : "внутри полосы") +
                              " и быть конечной");
    }
    // A mask computed from the response itself is met at its boundary, but for the rounding of a
    // billionth of a dB.
    constexpr double kSlackDb = 1e-9;
    const int lowest = hasStopbandAttenuation(shape.approximation) ? 2 : 1;
    for (int order = lowest; order <= 20; ++order) {
        shape.order = order;
        shape.equalTerminations = request.shape.equalTerminations;
        shape = effectiveShape(shape);
        checkShape(shape);
        if (const std::optional<double> edge = stopbandEdge(shape)) {
            if (*edge > x * (1 + 1e-12)) continue;
        } else {
            const double loss = -10 * std::log10(targetGain(shape, 1, x));
            if (loss < attenuationDb - kSlackDb) continue;
        }
        FilterRequest candidate = request;
        candidate.shape = shape;
        try {
            checkTerminations(candidate);
        } catch (const DesignError&) {
            continue;  // an even order these ends cannot have
        }
        return order;
    }
    throw DesignError(DesignError::Fault::NoDesign,
                      "No order up to 20 attenuates by " + analysis::significantText(attenuationDb, 6, U'.') +
                          " dB at " + analysis::significantText(stopbandHz, 6, U'.') + " Hz",
                      "Ни один порядок до 20 не даёт затухания " + analysis::significantText(attenuationDb, 6, U',') +
                          " дБ на частоте " + analysis::significantText(stopbandHz, 6, U',') + " Гц");
}

FilterDesign designFilter(const FilterRequest& request, std::optional<double> stopbandHz, double attenuationDb) {
    FilterRequest filter = request;
    if (stopbandHz) filter.shape.order = minimumOrder(filter, *stopbandHz, attenuationDb);
    FilterDesign design = designFilter(filter);
    // Without a stop band of its own the mask's is the design's: the edge asked for, and for band
    // types its mirror about the centre.
    if (design.stopbandHz.empty() && stopbandHz) {
        design.stopbandHz = frequenciesAt(filter.band, prototypeFrequency(filter.band, *stopbandHz));
        if (design.stopbandHz.size() == 2) {
            // The given edge exactly, the other as the band's centre squared over it.
            const bool below = *stopbandHz < referenceHzOf(filter.band);
            design.stopbandHz[below ? 0 : 1] = *stopbandHz;
        } else {
            design.stopbandHz.front() = *stopbandHz;
        }
    }
    return design;
}

}  // namespace zvenar::synthesis
