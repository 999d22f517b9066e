/*
 * Takes a design request from command-line words to the finished output text. runDesignCommand
 * parses the words and hands the request to runDesignRequest, which gets the circuit from designOf
 * and lets the request's format choose designText or designJson. Both renderers walk the arms, and
 * the parts within each arm, in the order the circuit stores them, so text and JSON list the
 * elements alike. No state is kept between calls, and the text is returned whole, so an exception
 * from parsing or designing leaves no partial output behind.
 */
#include "design_command.h"

#include "analysis/number_format.h"
#include "analysis_commands.h"
#include "json_writer.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zvenar::cli {
namespace {

// The digits of the design's departure from its approximation, a figure of its accuracy.
constexpr int kDeviationDigits = 3;

bool inductor(const analysis::CircuitPart& part) { return part.kind == analysis::PartKind::Inductor; }

// The words match those readType accepts in design_request.cpp, so the JSON names a type as the
// command line does.
std::string_view typeName(synthesis::FilterType type) {
    switch (type) {
        case synthesis::FilterType::Lowpass: return "lowpass";
        case synthesis::FilterType::Highpass: return "highpass";
        case synthesis::FilterType::Bandpass: return "bandpass";
        case synthesis::FilterType::Bandstop: return "bandstop";
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // when a new type lacks its case.
    return {};
}

// The stop band's attenuation where the design has one: its own, or the mask's.
std::optional<double> stopbandAttenuationOf(const DesignRequest& request) {
    // Such an approximation carries the attenuation in its shape, with --order as well as with a
    // mask. For the others the result is empty when the request has no mask.
    if (synthesis::hasStopbandAttenuation(request.filter.shape.approximation)) return request.filter.shape.stopbandDb;
    return request.stopbandAttenuationDb;
}

std::string designText(const synthesis::FilterDesign& design, char32_t decimalMark) {
    std::string text;
    for (const analysis::CircuitArm& arm : design.circuit.arms) {
        for (const analysis::CircuitPart& part : arm.parts) {
            // Whatever is not an inductor counts as a capacitor, here and in designJson: a third
            // kind of part would need both changed.
            text += part.name + '\t' + analysis::significantText(part.value, kValueDigits, decimalMark) + '\t' +
                    (inductor(part) ? "H" : "F") + '\n';
        }
    }
    text += "order\t" + std::to_string(design.order) + '\n';
    if (!design.stopbandHz.empty()) {
        text += "stopband_hz";
        for (const double edge : design.stopbandHz) {
            text += '\t' + analysis::significantText(edge, kValueDigits, decimalMark);
        }
        text += '\n';
    }
    text +=
        "max_deviation_db\t" + analysis::significantText(design.maxDeviationDb, kDeviationDigits, decimalMark) + '\n';
    return text;
}

void writeArms(JsonWriter& json, const analysis::LadderCircuit& circuit) {
    json.key("arms").beginArray();
    for (const analysis::CircuitArm& arm : circuit.arms) {
        json.beginObject();
        json.key("place").string(arm.place == analysis::ArmPlace::Series ? "series" : "shunt");
        json.key("join").string(arm.join == analysis::PartJoin::Series ? "series" : "parallel");
        json.key("elements").beginArray();
        // The branches of this arm already written, so that each gives one nested array however
        // many parts it has.
        std::vector<int> written;
        for (const analysis::CircuitPart& part : arm.parts) {
            if (part.branch == 0) {
                json.string(part.name);
                continue;
            }
            // The first part met of a branch writes the whole branch, and its later parts are
            // skipped. Parts L1a and C1a of branch 1 followed by C2 of branch 0 give
            // [["L1a","C1a"],"C2"].
            if (std::find(written.begin(), written.end(), part.branch) != written.end()) continue;
            written.push_back(part.branch);
            json.beginArray();
            for (const analysis::CircuitPart& member : arm.parts) {
                if (member.branch == part.branch) json.string(member.name);
            }
            json.endArray();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
}

std::string designJson(const DesignRequest& request, const synthesis::FilterDesign& design) {
    const synthesis::FilterRequest& filter = request.filter;
    const synthesis::ResponseShape& shape = filter.shape;
    JsonWriter json;
    json.beginObject();
    json.key("command").string("design");
    json.key("approximation").string(synthesis::nameOf(shape.approximation));
    json.key("type").string(typeName(filter.band.type));
    json.key("order").integer(static_cast<std::int64_t>(design.order));
    if (synthesis::isBandType(filter.band.type)) {
        json.key("low_hz").number(filter.band.lowHz);
        json.key("high_hz").number(filter.band.highHz);
    } else {
        json.key("cutoff_hz").number(filter.band.cutoffHz);
    }
    json.key("source_ohms").number(design.circuit.sourceOhms);
    json.key("load_ohms").number(design.circuit.loadOhms);
    if (synthesis::hasRipple(shape.approximation)) json.key("ripple_db").number(shape.rippleDb);
    json.key("equal_terminations").boolean(shape.equalTerminations);
    // The flat list holds kinds and values; writeArms then refers to the same parts by name only.
    json.key("elements").beginArray();
    for (const analysis::CircuitArm& arm : design.circuit.arms) {
        for (const analysis::CircuitPart& part : arm.parts) {
            json.beginObject();
            json.key("name").string(part.name);
            json.key("kind").string(inductor(part) ? "inductor" : "capacitor");
            json.key("value").number(part.value);
            json.endObject();
        }
    }
    json.endArray();
    writeArms(json, design.circuit);
    if (!design.stopbandHz.empty()) {
        json.key("stopband_hz").beginArray();
        for (const double edge : design.stopbandHz) json.number(edge);
        json.endArray();
        // The dereference needs an attenuation in the request: parseDesignRequest refuses
        // --stopband without one, and an approximation with its own stop band takes it from the
        // shape.
        json.key("stopband_attenuation_db").number(*stopbandAttenuationOf(request));
    }
    json.key("max_deviation_db").number(design.maxDeviationDb);
    json.key("g").beginArray();
    for (const double g : design.g) json.number(g);
    json.endArray();
    return json.endObject().text() + '\n';
}

}  // namespace

synthesis::FilterDesign designOf(const DesignRequest& request) {
    // In a parsed request the 0 goes only with an empty stopbandHz, since a mask frequency is
    // refused without its attenuation.
    return synthesis::designFilter(request.filter, request.stopbandHz, request.stopbandAttenuationDb.value_or(0));
}

std::string runDesignRequest(const DesignRequest& request, char32_t decimalMark) {
    const synthesis::FilterDesign design = designOf(request);
    // The decimal mark reaches the text form only; JSON has its own fixed number syntax.
    return request.format == OutputFormat::Json ? designJson(request, design) : designText(design, decimalMark);
}

std::string runDesignCommand(std::span<const std::string_view> args, char32_t decimalMark) {
    return runDesignRequest(parseDesignRequest(args, decimalMark), decimalMark);
}

}  // namespace zvenar::cli
