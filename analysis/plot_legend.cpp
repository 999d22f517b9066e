// The plot's legend: its entries in rows above the frame, each text within the scene at any size.
#include "plot_parts.h"

#include <cstddef>

namespace zvenar::analysis::plotting {

namespace {

constexpr double kEntryGap = 10;

struct Entry {
    const std::string* text;
    PlotColor color;
    double width;
};
using Row = std::vector<Entry>;

// The entries in their order, as many to a row as fit within `room`; none when one alone is wider.
std::vector<Row> wrapped(const std::vector<Entry>& entries, double room) {
    std::vector<Row> rows;
    double used = 0;
    for (const Entry& entry : entries) {
        if (entry.width > room) return {};
        if (rows.empty() || used + kEntryGap + entry.width > room) {
            rows.emplace_back();
            used = -kEntryGap;
        }
        rows.back().push_back(entry);
        used += kEntryGap + entry.width;
    }
    return rows;
}

std::vector<Entry> measured(const std::vector<LegendEntry>& entries, std::size_t count, bool brief) {
    std::vector<Entry> out;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string& text = brief ? entries[k].brief : entries[k].text;
        out.push_back({&text, entries[k].color, estimatedTextWidth(text, kFontSize)});
    }
    return out;
}

// The rows' texts, each row ending at `right`, one line below the other.
void addRows(PlotScene& scene, const std::vector<Row>& rows, double right) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double x = right;
        for (auto entry = rows[r].rbegin(); entry != rows[r].rend(); ++entry) {
            scene.texts.push_back(plotText({x, kLegendBaseline + kLineHeight * static_cast<double>(r)}, *entry->text,
                                           TextAnchor::End, entry->color));
            x -= entry->width + kEntryGap;
        }
    }
}

}  // namespace

int addLegend(PlotScene& scene, const std::vector<LegendEntry>& entries, double left, double right, int maxRows) {
    for (std::size_t count = entries.size(); count > 0; --count) {
        for (const bool brief : {false, true}) {
            const std::vector<Row> rows = wrapped(measured(entries, count, brief), right - left);
            if (!rows.empty() && rows.size() <= static_cast<std::size_t>(maxRows)) {
                addRows(scene, rows, right);
                return static_cast<int>(rows.size());
            }
        }
    }
    return 0;
}

}  // namespace zvenar::analysis::plotting
