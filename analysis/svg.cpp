// The plot as an SVG document: the CLI's --format svg and the page's picture.
#include "plot.h"

#include <cmath>

namespace zvenar::analysis {

namespace {

// Coordinates to a hundredth of a pixel, always with ".", whatever the process's locale.
std::string coordinate(double value) {
    // Rounding to whole hundredths first leaves only integer digits to write, and a tiny negative
    // such as -0.001 becomes plain 0, not "-0". The value must be finite and small enough for its
    // hundredths to fit a long long.
    const long long hundredths = std::llround(value * 100);
    // The sign is written separately because -0.5 has the whole part 0, which would lose it.
    const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
    // Appended, not "-" + the digits: GCC 12 warns of an overlap (-Wrestrict) in that concatenation.
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    // Trailing zeros are dropped but a leading one is kept: 12 gives "12", 0.5 gives "0.5", and 5
    // hundredths give ".05".
    if (const long long fraction = magnitude % 100; fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

std::string colour(std::uint32_t rgb) {
    std::string text = "#";
    // Six hex digits from the highest four bits down, leading zeros included; bits above the
    // lowest 24 are ignored.
    for (int shift = 20; shift >= 0; shift -= 4) text += "0123456789ABCDEF"[(rgb >> shift) & 0xF];
    return text;
}

// Text as character data or an attribute value: nothing in it can open or close markup.
std::string escaped(const std::string& text) {
    std::string out;
    // One pass over the bytes, so the ampersands it inserts are not escaped again. Bytes of
    // multibyte UTF-8 characters pass through unchanged: none equals an escaped character, and the
    // unsigned cast keeps them from counting as control characters.
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                // XML 1.0 allows no control characters but TAB, LF and CR.
                out += static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r' ? ' ' : c;
        }
    }
    return out;
}

}  // namespace

// Later elements paint over earlier ones, so the order matters: the background first, then the
// paths in scene order, then the texts on top.
std::string svgOf(const PlotScene& scene) {
    // The same strings serve for the size and the viewBox, so one scene unit is one pixel at
    // natural size.
    const std::string w = coordinate(scene.width), h = coordinate(scene.height);
    // The two aria attributes refer to the ids of the title and desc elements below, so they must
    // change together.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                      "\" viewBox=\"0 0 " + w + " " + h + "\" role=\"img\" aria-labelledby=\"plot-title\"" +
                      " aria-describedby=\"plot-desc\" font-family=\"sans-serif\">\n";
    svg += "<title id=\"plot-title\">" + escaped(scene.name) + "</title>\n";
    svg += "<desc id=\"plot-desc\">" + escaped(scene.description) + "</desc>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + colour(scene.background.rgb) + "\"/>\n";
    for (const PlotPath& path : scene.paths) {
        if (path.points.empty()) continue;
        std::string d;
        for (std::size_t k = 0; k < path.points.size(); ++k) {
            // The command letters also separate the points, giving for example "M10 20L30 40".
            d += k == 0 ? 'M' : 'L';
            d += coordinate(path.points[k].x);
            d += ' ';
            d += coordinate(path.points[k].y);
        }
        // A closed path is a filled shape without an outline, so its width and dashes have no
        // effect; an open one is only stroked, its opacity written just when below 1, SVG's
        // default.
        if (path.closed) {
            svg += "<path d=\"" + d + "Z\" fill=\"" + colour(path.color.rgb) + "\" fill-opacity=\"" +
                   coordinate(path.color.opacity) + "\" stroke=\"none\"/>\n";
        } else {
            svg += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour(path.color.rgb) + "\" stroke-width=\"" +
                   coordinate(path.width) + "\"" + (path.dashed ? " stroke-dasharray=\"4 3\"" : "") +
                   (path.color.opacity < 1 ? " stroke-opacity=\"" + coordinate(path.color.opacity) + "\"" : "") +
                   "/>\n";
        }
    }
    for (const PlotText& text : scene.texts) {
        const char* anchor = text.anchor == TextAnchor::Start ? "start" : text.anchor == TextAnchor::Middle ? "middle" : "end";
        // Kept as strings because a vertical text uses them again as the centre of its rotation:
        // it turns about its own anchor point, reading upwards, and stays in place.
        const std::string x = coordinate(text.at.x), y = coordinate(text.at.y);
        svg += "<text x=\"" + x + "\" y=\"" + y + "\" text-anchor=\"" + anchor + "\" font-size=\"" +
               coordinate(text.size) + "\" fill=\"" + colour(text.color.rgb) + "\"" +
               (text.vertical ? " transform=\"rotate(-90 " + x + " " + y + ")\"" : "") + ">" + escaped(text.text) +
               "</text>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace zvenar::analysis
