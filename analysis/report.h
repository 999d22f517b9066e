// Everything the filter's analysis shows for one circuit and one set of options, computed once for
// the window, the page and the CLI alike.
#pragma once

#include "ladder_circuit.h"
#include "options.h"
#include "response.h"
#include "tolerance.h"

#include <optional>
#include <string>
#include <vector>

namespace zvenar::analysis {

// One row of the standard parts' table.
struct PartRow {
    std::string name;  // "L1"
    PartKind kind = PartKind::Inductor;
    std::string designedText;     // the design's text, mH or µF
    double designed = 0;          // mH or µF, as the design gave it
    double standard = 0;          // the nearest standard value, in the same unit
    double deviationPercent = 0;  // (standard - designed) / designed * 100
};

struct FilterReport {
    AnalysisOptions options;  // as given, checked
    double fromHz = 0;        // the options' range, defaults filled in
    double toHz = 0;
    double tolerancePercent = 0;

    LadderCircuit designed;
    std::vector<double> frequenciesHz;
    std::vector<ResponsePoint> designedResponse;
    std::optional<double> designedCutoffHz;  // none when it lies beyond 10^±12 times the frequency
    // |H| in dB at the design's frequency (negative: an attenuation of -x dB).
    double magnitudeAtDesignDb = 0;

    // With a series: the standard parts, their circuit, response and -3 dB frequency.
    std::vector<PartRow> parts;  // from the source side
    std::optional<LadderCircuit> standard;
    std::vector<ResponsePoint> standardResponse;
    std::optional<double> standardCutoffHz;

    // Around the nominal circuit: the standard parts with a series, the designed ones without; with the
    // options' mask, the share of its circuits that meet it.
    ToleranceResult tolerance;

    const LadderCircuit& nominal() const { return standard ? *standard : designed; }
    const std::vector<ResponsePoint>& nominalResponse() const {
        return standard ? standardResponse : designedResponse;
    }
};

// (standard - designed) / designed in percent.
double deviationPercent(double designed, double standard);

// The standard parts of a circuit: one row per part from the source side.
std::vector<PartRow> standardParts(const LadderCircuit& circuit, Series series);

// AnalysisError for bad options (validateOptions) or a circuit the response cannot be computed for.
// withTolerance false skips the Monte-Carlo run (report.tolerance stays empty).
FilterReport analyseFilter(const LadderCircuit& designed, const AnalysisOptions& options, bool withTolerance = true);

// The tolerance run analyseFilter makes, of a report made without it: for a window that shows the
// rest at once and the band when it is ready (an order-20 band-pass ladder's 1,000 circuits take
// half a second). The same circuits and the same figures as analyseFilter's, to the bit.
ToleranceResult toleranceOf(const FilterReport& report);

}  // namespace zvenar::analysis
