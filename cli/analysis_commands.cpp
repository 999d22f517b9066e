#include "analysis_commands.h"

#include "analysis/analysis_error.h"
#include "analysis/csv.h"
#include "analysis/ladder_circuit.h"
#include "analysis/netlist.h"
#include "analysis/number_format.h"
#include "analysis/plot.h"
#include "analysis/report.h"
#include "analysis/response_mask.h"
#include "analysis/touchstone.h"
#include "calc/ladder_design.h"
#include "design_command.h"
#include "json_writer.h"
#include "synthesis/design_mask.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zvenar::cli {
namespace {

using analysis::FilterReport;

// The size of the SVG plot in pixels.
constexpr double kPlotWidth = 800;
constexpr double kPlotHeight = 500;

std::optional<double> nominalCutoffHz(const FilterReport& report) {
    return report.standard ? report.standardCutoffHz : report.designedCutoffHz;
}

// What every JSON document starts with: the command and the design it was run for.
JsonWriter beginDocument(std::string_view command, int order, const FilterReport& report) {
    JsonWriter json;
    json.beginObject();
    json.key("command").string(command);
    json.key("order").integer(order);
    json.key("frequency_hz").number(report.designed.referenceHz);
    json.key("load_ohms").number(report.designed.loadOhms);
    json.key("source_ohms").number(report.designed.sourceOhms);
    json.key("series");
    if (report.options.series) {
        json.string(analysis::seriesName(*report.options.series));
    } else {
        json.null();
    }
    return json;
}

// A -3 dB frequency, or null where there is none within reach.
void numberOrNull(JsonWriter& json, const std::optional<double>& value) {
    if (value) {
        json.number(*value);
    } else {
        json.null();
    }
}

std::optional<double> cutoffDeviationPercent(const FilterReport& report) {
    if (!report.designedCutoffHz || !report.standardCutoffHz) return std::nullopt;
    return analysis::deviationPercent(*report.designedCutoffHz, *report.standardCutoffHz);
}

// Closes the object that beginDocument opened, so the caller must have ended its own arrays and
// objects first. The newline makes the document a full line.
std::string endDocument(JsonWriter& json) { return json.endObject().text() + '\n'; }

std::string responseJson(int order, const FilterReport& report) {
    JsonWriter json = beginDocument("response", order, report);
    numberOrNull(json.key("cutoff_hz"), nominalCutoffHz(report));
    json.key("response").beginArray();
    for (const analysis::ResponsePoint& point : report.nominalResponse()) {
        json.beginObject();
        json.key("frequency_hz").number(point.frequencyHz);
        json.key("magnitude_db").number(point.magnitudeDb);
        json.key("phase_deg").number(point.phaseDeg);
        json.key("group_delay_s").number(point.groupDelaySeconds);
        json.endObject();
    }
    json.endArray();
    return endDocument(json);
}

std::string response(int order, const FilterReport& report, OutputFormat format) {
    switch (format) {
        case OutputFormat::Json: return responseJson(order, report);
        case OutputFormat::Svg:
            // The plot's own labels are written with "." like the CSV: a file, not a line to read.
            return analysis::svgOf(
                analysis::drawPlot(report, analysis::PlotKind::Magnitude, kPlotWidth, kPlotHeight, U'.'));
        case OutputFormat::Csv:
        case OutputFormat::Text: break;
    }
    return analysis::responseCsv(report.nominalResponse());
}

std::string partsText(const FilterReport& report, char32_t decimalMark) {
    // A -3 dB frequency out of reach, and so its deviation, is "none".
    const auto value = [decimalMark](std::optional<double> number) {
        return number ? analysis::significantText(*number, kValueDigits, decimalMark) : std::string("none");
    };
    const auto percent = [decimalMark](std::optional<double> number) {
        return number ? analysis::significantText(*number, kPercentDigits, decimalMark) : std::string("none");
    };
    std::string out;
    for (const analysis::PartRow& row : report.parts) {
        out.append(row.name).append("\t").append(row.designedText).append("\t");
        out.append(value(row.standard)).append("\t").append(percent(row.deviationPercent)).append("\n");
    }
    const std::optional<double> deviation = cutoffDeviationPercent(report);
    out.append("cutoff\t").append(value(report.designedCutoffHz)).append("\t").append(value(report.standardCutoffHz));
    out.append("\t").append(percent(deviation)).append("\n");
    return out;
}

std::string partsJson(int order, const FilterReport& report) {
    JsonWriter json = beginDocument("parts", order, report);
    json.key("parts").beginArray();
    for (const analysis::PartRow& row : report.parts) {
        json.beginObject();
        json.key("name").string(row.name);
        json.key("unit").string(row.kind == analysis::PartKind::Inductor ? "mH" : "uF");
        json.key("designed_text").string(row.designedText);
        json.key("designed").number(row.designed);
        json.key("standard").number(row.standard);
        json.key("deviation_percent").number(row.deviationPercent);
        json.endObject();
    }
    json.endArray();
    json.key("cutoff").beginObject();
    numberOrNull(json.key("designed_hz"), report.designedCutoffHz);
    numberOrNull(json.key("standard_hz"), report.standardCutoffHz);
    numberOrNull(json.key("deviation_percent"), cutoffDeviationPercent(report));
    json.endObject();
    return endDocument(json);
}

// The percentiles are of the samples with a -3 dB frequency; a run where none has one has nothing to
// write in their place.
void requireCutoffs(const analysis::ToleranceResult& result) {
    if (result.cutoffSamples == 0) throw analysis::AnalysisError(analysis::AnalysisError::Problem::NoCutoff);
}

std::string toleranceText(const FilterReport& report, char32_t decimalMark) {
    const auto hz = [decimalMark](double number) {
        return analysis::significantText(number, kValueDigits, decimalMark);
    };
    const analysis::ToleranceResult& result = report.tolerance;
    requireCutoffs(result);
    return "samples\t" + std::to_string(result.samples) + "\n" +  //
           "cutoff_p5\t" + hz(result.cutoffP5Hz) + "\n" +         //
           "cutoff_p50\t" + hz(result.cutoffP50Hz) + "\n" +       //
           "cutoff_p95\t" + hz(result.cutoffP95Hz) + "\n" +
           (result.maskYield
                ? "mask_yield\t" + analysis::significantText(*result.maskYield, kValueDigits, decimalMark) + "\n"
                : std::string());
}

std::string toleranceJson(int order, const FilterReport& report) {
    const analysis::ToleranceResult& result = report.tolerance;
    requireCutoffs(result);
    JsonWriter json = beginDocument("tolerance", order, report);
    json.key("tolerance_percent").number(report.tolerancePercent);
    json.key("seed").unsignedInteger(report.options.seed);
    json.key("samples").integer(result.samples);
    json.key("cutoff_p5_hz").number(result.cutoffP5Hz);
    json.key("cutoff_p50_hz").number(result.cutoffP50Hz);
    json.key("cutoff_p95_hz").number(result.cutoffP95Hz);
    if (result.maskYield) json.key("mask_yield").number(*result.maskYield);
    return endDocument(json);
}

std::string netlist(const AnalysisRequest& request, const FilterReport& report) {
    // The title quotes the frequency and resistance as they were typed, while the element values
    // come from the report's nominal circuit.
    const analysis::NetlistTitle title{request.order, request.frequencyText, request.resistanceText,
                                       request.options.series};
    return analysis::spiceNetlist(report.nominal(), title);
}

// The mask a design with a stop band is made to meet (synthesis::designMask) over the options' range,
// with the stop band's attenuation: the approximation's own, or the one its order was chosen for.
std::optional<analysis::ResponseMask> designMaskOf(const AnalysisRequest& request,
                                                   const synthesis::FilterDesign& design) {
    if (design.stopbandHz.empty()) return std::nullopt;
    synthesis::FilterRequest filter = request.design->filter;
    filter.shape.order = design.order;
    const double attenuationDb = synthesis::hasStopbandAttenuation(filter.shape.approximation)
                                     ? filter.shape.stopbandDb
                                     : *request.design->stopbandAttenuationDb;
    const double designHz = design.circuit.referenceHz;
    analysis::validateOptions(request.options, designHz);
    return synthesis::designMask(filter, design, attenuationDb, analysis::fromHzOf(request.options, designHz),
                                 analysis::toHzOf(request.options, designHz));
}

// The circuit of the request's design: the calculation's, or the designer's (and then its order and
// texts are the design's).
// A design with a stop band brings its mask to the tolerance.
analysis::LadderCircuit circuitOf(AnalysisRequest& request, char32_t decimalMark) {
    if (request.design) {
        synthesis::FilterDesign design = designOf(*request.design);
        request.order = design.order;
        request.frequencyText = analysis::exactText(design.circuit.referenceHz);
        request.resistanceText = analysis::exactText(design.circuit.loadOhms);
        if (request.command == AnalysisCommand::Tolerance) request.options.mask = designMaskOf(request, design);
        return std::move(design.circuit);
    }
    const LadderDesign design =
        CalculateLadderDesign(request.order, request.frequencyText, request.resistanceText, decimalMark);
    return analysis::ladderCircuitOf(design, request.sourceIsLoad ? design.loadOhms : request.sourceOhms);
}

// The tolerance's mask from --stopband and --stopband-attenuation (analysis::cutoffMask): the
// passband up to the designed circuit's own -3 dB frequency, the stop band from above it to the
// range's end.
std::optional<analysis::ResponseMask> maskOf(const AnalysisRequest& request, const analysis::LadderCircuit& circuit,
                                             char32_t decimalMark) {
    if (!request.stopbandHz || !request.stopbandAttenuationDb) return request.options.mask;
    // The options first, so that a bad one is named as it would be without a mask.
    const double designHz = circuit.referenceHz;
    analysis::validateOptions(request.options, designHz);
    const double fromHz = analysis::fromHzOf(request.options, designHz);
    const double toHz = analysis::toHzOf(request.options, designHz);
    const double cutoffHz = analysis::cutoffHz(circuit);
    const auto hz = [decimalMark](double number) {
        return analysis::significantText(number, kValueDigits, decimalMark) + " Hz";
    };
    if (!(*request.stopbandHz > cutoffHz)) {
        throw OptionError("--stopband must lie above the design's -3 dB frequency, " + hz(cutoffHz));
    }
    if (*request.stopbandHz > toHz) {
        throw OptionError("--stopband must not lie beyond the end of the range, " + hz(toHz));
    }
    return analysis::cutoffMask(circuit, fromHz, cutoffHz, *request.stopbandHz, toHz, *request.stopbandAttenuationDb);
}

// The two-port's S-parameters over the response's grid, from the chain matrix alone (no response
// is needed): the options checked as the response checks them, then the references.
std::string touchstone(const AnalysisRequest& request, const analysis::LadderCircuit& circuit) {
    const double designHz = circuit.referenceHz;
    analysis::validateOptions(request.options, designHz);
    const std::vector<double> frequencies =
        analysis::logSpacedFrequencies(analysis::fromHzOf(request.options, designHz),
                                       analysis::toHzOf(request.options, designHz), request.options.points);
    return analysis::touchstoneFile(
        circuit, frequencies, analysis::touchstoneTitle(request.order, request.frequencyText, request.resistanceText));
}

}  // namespace

std::string runAnalysisRequest(AnalysisRequest request, char32_t decimalMark) {
    const analysis::LadderCircuit circuit =
        analysis::withQuality(circuitOf(request, decimalMark), request.inductorQ, request.capacitorQ);
    if (request.command == AnalysisCommand::Touchstone) return touchstone(request, circuit);
    // Only the command line's mask replaces the request's own (a design's, given in its options).
    if (request.stopbandHz) request.options.mask = maskOf(request, circuit, decimalMark);
    // The plot is the window's: with the tolerance band, at the tolerance the window opens with.
    const bool withTolerance = request.command == AnalysisCommand::Tolerance ||
                               (request.command == AnalysisCommand::Response && request.format == OutputFormat::Svg);
    const FilterReport report = analysis::analyseFilter(circuit, request.options, withTolerance);
    const bool json = request.format == OutputFormat::Json;
    switch (request.command) {
        case AnalysisCommand::Response: return response(request.order, report, request.format);
        case AnalysisCommand::Parts: return json ? partsJson(request.order, report) : partsText(report, decimalMark);
        case AnalysisCommand::Tolerance:
            return json ? toleranceJson(request.order, report) : toleranceText(report, decimalMark);
        case AnalysisCommand::Netlist:
        case AnalysisCommand::Touchstone: break;  // written above, without the report
    }
    return netlist(request, report);
}

std::string runAnalysisCommand(std::span<const std::string_view> args, char32_t decimalMark) {
    return runAnalysisRequest(parseAnalysisRequest(args, decimalMark), decimalMark);
}

}  // namespace zvenar::cli
