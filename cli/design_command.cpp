#include "design_command.h"

#include "analysis/number_format.h"
#include "analysis_commands.h"
#include "json_writer.h"

namespace zvenar::cli {
namespace {

// The digits of the design's departure from its approximation, a figure of its accuracy.
constexpr int kDeviationDigits = 3;

bool inductor(const analysis::CircuitPart& part) { return part.kind == analysis::PartKind::Inductor; }

std::string designText(const synthesis::LowpassDesign& design, char32_t decimalMark) {
    std::string text;
    for (const analysis::CircuitArm& arm : design.circuit.arms) {
        for (const analysis::CircuitPart& part : arm.parts) {
            text += part.name + '\t' + analysis::significantText(part.value, kValueDigits, decimalMark) + '\t' +
                    (inductor(part) ? "H" : "F") + '\n';
        }
    }
    text += "order\t" + std::to_string(design.g.size()) + '\n';
    text +=
        "max_deviation_db\t" + analysis::significantText(design.maxDeviationDb, kDeviationDigits, decimalMark) + '\n';
    return text;
}

std::string designJson(const DesignRequest& request, const synthesis::LowpassDesign& design) {
    const synthesis::LowpassRequest& lowpass = request.lowpass;
    JsonWriter json;
    json.beginObject();
    json.key("command").string("design");
    json.key("approximation")
        .string(lowpass.approximation == synthesis::AllPole::Butterworth ? "butterworth" : "chebyshev");
    json.key("type").string("lowpass");
    json.key("order").integer(static_cast<std::int64_t>(design.g.size()));
    json.key("cutoff_hz").number(lowpass.cutoffHz);
    json.key("source_ohms").number(design.circuit.sourceOhms);
    json.key("load_ohms").number(design.circuit.loadOhms);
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
    json.key("arms").beginArray();
    for (const analysis::CircuitArm& arm : design.circuit.arms) {
        json.beginObject();
        json.key("place").string(arm.place == analysis::ArmPlace::Series ? "series" : "shunt");
        json.key("join").string(arm.join == analysis::PartJoin::Series ? "series" : "parallel");
        json.key("elements").beginArray();
        for (const analysis::CircuitPart& part : arm.parts) json.string(part.name);
        json.endArray();
        json.endObject();
    }
    json.endArray();
    if (request.stopbandHz) {
        json.key("stopband_hz").number(*request.stopbandHz);
        json.key("stopband_attenuation_db").number(*request.stopbandAttenuationDb);
    }
    json.key("max_deviation_db").number(design.maxDeviationDb);
    json.key("g").beginArray();
    for (const double g : design.g) json.number(g);
    json.endArray();
    return json.endObject().text() + '\n';
}

}  // namespace

synthesis::LowpassDesign designOf(const DesignRequest& request) {
    synthesis::LowpassRequest lowpass = request.lowpass;
    if (request.stopbandHz) {
        lowpass.order = synthesis::minimumOrder(lowpass, *request.stopbandHz, *request.stopbandAttenuationDb);
    }
    return synthesis::designLowpass(lowpass);
}

std::string runDesignRequest(const DesignRequest& request, char32_t decimalMark) {
    const synthesis::LowpassDesign design = designOf(request);
    return request.format == OutputFormat::Json ? designJson(request, design) : designText(design, decimalMark);
}

std::string runDesignCommand(std::span<const std::string_view> args, char32_t decimalMark) {
    return runDesignRequest(parseDesignRequest(args, decimalMark), decimalMark);
}

}  // namespace zvenar::cli
