// The schematic's layout: each arm as a tree of pieces (parts, joined in series or in parallel), each
// piece as long along its line as its symbols and labels need, the arms side by side along the rails,
// and the circuit in words for a screen reader.
#include "schematic.h"

#include "number_format.h"
#include "plot_parts.h"
#include "schematic_symbols.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace zvenar::analysis {

namespace {

using plotting::plotText;
using schematics::Axis;
using schematics::Symbol;

constexpr double kTextSize = 12;
constexpr double kLinePitch = 16;
// A label's two lines, name over value: from the top of the first to the foot of the second.
constexpr double kLabelHeight = kTextSize + kLinePitch + kTextSize / 4;
constexpr double kLabelGap = 4;    // from a symbol to its label
constexpr double kLabelPad = 6;    // beyond a label at either end of its part's length
constexpr double kLead = 10;       // the least wire either side of a symbol
constexpr double kBusLead = 8;     // from a parallel join's ends to its branches
constexpr double kBranchGap = 10;  // between the branches of a parallel join
constexpr double kRailLead = 14;   // from a rail to a part between the rails, or a branch below one
constexpr double kColumnGap = 12;  // between an arm and the next
constexpr double kMargin = 10;
constexpr int kDigits = 5;

// A piece of the circuit between two terminals: one element, or pieces joined in series or in parallel.
struct Piece {
    enum class Join { None, Series, Parallel };
    Join join = Join::None;
    Symbol symbol = Symbol::Resistor;
    std::string name;
    std::string value;
    std::vector<Piece> pieces;
};

// How long a piece is along its line and how far it reaches across it, to either side.
struct Extent {
    double length = 0;
    double before = 0;
    double after = 0;
};

double textWidth(const std::string& text) { return estimatedTextWidth(text, kTextSize); }

// How far from its line a part's label begins: beyond the farthest reach of any symbol, so that the
// labels of a row of parts line up.
double labelOffset() {
    double reach = 0;
    for (const Symbol symbol : {Symbol::Inductor, Symbol::Capacitor, Symbol::Resistor}) {
        const schematics::SymbolSize body = schematics::symbolSize(symbol);
        reach = std::max({reach, body.before, body.after});
    }
    return reach + kLabelGap;
}

double labelWidth(const Piece& element) { return std::max(textWidth(element.name), textWidth(element.value)); }

Piece elementPiece(Symbol symbol, std::string name, std::string value) {
    Piece piece;
    piece.symbol = symbol;
    piece.name = std::move(name);
    piece.value = std::move(value);
    return piece;
}

Piece partPiece(const CircuitPart& part, char32_t mark) {
    return elementPiece(part.kind == PartKind::Inductor ? Symbol::Inductor : Symbol::Capacitor, part.name,
                        partValueText(part, mark));
}

// The arm's parts joined its way, those of one branch number first joined the other way.
Piece armPiece(const CircuitArm& arm, char32_t mark) {
    const bool series = arm.join == PartJoin::Series;
    Piece whole;
    whole.join = series ? Piece::Join::Series : Piece::Join::Parallel;
    std::vector<int> branches;  // each of whole's pieces' number, 0 for a part of its own
    for (const CircuitPart& part : arm.parts) {
        const auto found = std::find(branches.begin(), branches.end(), part.branch);
        if (part.branch != 0 && found != branches.end()) {
            whole.pieces[static_cast<std::size_t>(found - branches.begin())].pieces.push_back(partPiece(part, mark));
            continue;
        }
        Piece branch;
        branch.join = series ? Piece::Join::Parallel : Piece::Join::Series;
        branch.pieces.push_back(partPiece(part, mark));
        whole.pieces.push_back(std::move(branch));
        branches.push_back(part.branch);
    }
    for (Piece& branch : whole.pieces) {
        if (branch.pieces.size() == 1) branch = Piece(std::move(branch.pieces.front()));
    }
    if (whole.pieces.size() == 1) return Piece(std::move(whole.pieces.front()));
    return whole;
}

// Along the top rail (vertical = false) a part's label is above it; between the rails, to its right.
Extent extentOf(const Piece& piece, bool vertical) {
    if (piece.join == Piece::Join::None) {
        const schematics::SymbolSize body = schematics::symbolSize(piece.symbol);
        const double across = vertical ? kLabelHeight : labelWidth(piece);
        const double length = std::max(body.length + 2 * kLead, across + 2 * kLabelPad);
        if (vertical) return {length, body.before, labelOffset() + labelWidth(piece)};
        return {length, labelOffset() + kLabelHeight, body.after};
    }
    Extent whole;
    if (piece.join == Piece::Join::Series) {
        whole.length = piece.pieces.empty() ? 2 * kLead : 0;
        for (const Piece& each : piece.pieces) {
            const Extent extent = extentOf(each, vertical);
            whole.length += extent.length;
            whole.before = std::max(whole.before, extent.before);
            whole.after = std::max(whole.after, extent.after);
        }
        return whole;
    }
    // Side by side towards positive v, the first on the piece's line.
    double line = 0;
    for (std::size_t k = 0; k < piece.pieces.size(); ++k) {
        const Extent extent = extentOf(piece.pieces[k], vertical);
        if (k == 0) {
            whole.before = extent.before;
        } else {
            line += whole.after + kBranchGap + extent.before;
        }
        whole.after = line + extent.after;
        whole.length = std::max(whole.length, extent.length + 2 * kBusLead);
    }
    return whole;
}

// The line v of each branch of a parallel piece.
std::vector<double> branchLines(const Piece& piece, bool vertical) {
    std::vector<double> lines;
    double reach = 0;
    for (const Piece& each : piece.pieces) {
        const Extent extent = extentOf(each, vertical);
        lines.push_back(lines.empty() ? 0 : reach + kBranchGap + extent.before);
        reach = lines.back() + extent.after;
    }
    return lines;
}

void addLabel(PlotScene& scene, const Piece& element, const Axis& axis, double centre) {
    if (axis.vertical) {
        // Two lines to the right, their boxes centred on the symbol.
        const double top = centre - kLabelHeight / 2;
        const double left = labelOffset();
        scene.texts.push_back(
            plotText(axis.at(top + kTextSize, left), element.name, TextAnchor::Start, plotting::kText, kTextSize));
        scene.texts.push_back(plotText(axis.at(top + kTextSize + kLinePitch, left), element.value, TextAnchor::Start,
                                       plotting::kText, kTextSize));
        return;
    }
    const double valueBaseline = -(labelOffset() + kTextSize / 4);
    scene.texts.push_back(plotText(axis.at(centre, valueBaseline - kLinePitch), element.name, TextAnchor::Middle,
                                   plotting::kText, kTextSize));
    scene.texts.push_back(
        plotText(axis.at(centre, valueBaseline), element.value, TextAnchor::Middle, plotting::kText, kTextSize));
}

// The piece from u = 0 on the axis's line to its length.
void addPiece(PlotScene& scene, const Piece& piece, const Axis& axis) {
    const Extent extent = extentOf(piece, axis.vertical);
    switch (piece.join) {
        case Piece::Join::None:
            schematics::addSymbol(scene, axis, piece.symbol, 0, extent.length / 2, extent.length);
            addLabel(scene, piece, axis, extent.length / 2);
            return;
        case Piece::Join::Series: {
            if (piece.pieces.empty()) schematics::addWire(scene, axis.at(0, 0), axis.at(extent.length, 0));
            double at = 0;
            for (const Piece& each : piece.pieces) {
                addPiece(scene, each, axis.shifted(at, 0));
                at += extentOf(each, axis.vertical).length;
            }
            return;
        }
        case Piece::Join::Parallel: {
            const std::vector<double> lines = branchLines(piece, axis.vertical);
            const double end = extent.length;
            for (std::size_t k = 0; k < piece.pieces.size(); ++k) {
                const double length = extentOf(piece.pieces[k], axis.vertical).length;
                const double start = (end - length) / 2;
                schematics::addWire(scene, axis.at(0, lines[k]), axis.at(start, lines[k]));
                addPiece(scene, piece.pieces[k], axis.shifted(start, lines[k]));
                schematics::addWire(scene, axis.at(start + length, lines[k]), axis.at(end, lines[k]));
                // Every branch but the last meets a wire from either side and one onwards.
                if (k + 1 < piece.pieces.size()) {
                    schematics::addDot(scene, axis.at(0, lines[k]));
                    schematics::addDot(scene, axis.at(end, lines[k]));
                }
            }
            if (lines.size() > 1) {
                schematics::addWire(scene, axis.at(0, 0), axis.at(0, lines.back()));
                schematics::addWire(scene, axis.at(end, 0), axis.at(end, lines.back()));
            }
            return;
        }
    }
}

// The piece in words: a part's name and value, a join's pieces after how they are joined, a join
// within a join in brackets.
std::string wordsOf(const Piece& piece, bool inner) {
    if (piece.join == Piece::Join::None) return piece.name + " " + piece.value;
    std::string words = piece.join == Piece::Join::Series ? "последовательно: " : "параллельно: ";
    for (std::size_t k = 0; k < piece.pieces.size(); ++k) {
        words += (k == 0 ? "" : ", ") + wordsOf(piece.pieces[k], true);
    }
    return inner ? "(" + words + ")" : words;
}

std::string armWords(const CircuitArm& arm, const Piece& piece) {
    const std::string place = arm.place == ArmPlace::Series ? "последовательное плечо" : "параллельное плечо на землю";
    return place + (piece.join == Piece::Join::None ? ": " : ", ") + wordsOf(piece, false);
}

// The source at the left between the rails, the words for an ideal one left of it; its x.
double addSource(PlotScene& scene, bool ideal, double top, double bottom) {
    const double middle = (top + bottom) / 2;
    double x = kMargin + schematics::kSourceRadius;
    if (ideal) {
        const std::string lines[] = {"идеальный", "источник"};
        x += std::max(textWidth(lines[0]), textWidth(lines[1])) + 2 * kLabelGap;
        const double right = x - schematics::kSourceRadius - 2 * kLabelGap;
        const double first = middle - kLabelHeight / 2 + kTextSize;
        scene.texts.push_back(plotText({right, first}, lines[0], TextAnchor::End, plotting::kText, kTextSize));
        scene.texts.push_back(
            plotText({right, first + kLinePitch}, lines[1], TextAnchor::End, plotting::kText, kTextSize));
    }
    schematics::addSource(scene, {x, middle});
    schematics::addWire(scene, {x, top}, {x, middle - schematics::kSourceRadius});
    schematics::addWire(scene, {x, middle + schematics::kSourceRadius}, {x, bottom});
    return x;
}

// An arm with where it goes: along the top rail, or between the rails.
struct Column {
    Piece piece;
    bool between = false;
    Extent extent;
};

}  // namespace

std::string partValueText(const CircuitPart& part, char32_t decimalMark) {
    return prefixedText(part.value, kDigits, decimalMark, part.kind == PartKind::Inductor ? "Гн" : "Ф", -8, 3);
}

std::string resistanceText(double ohms, char32_t decimalMark) {
    return prefixedText(ohms, kDigits, decimalMark, "Ом", -1, 3);
}

PlotScene drawSchematic(const LadderCircuit& circuit, char32_t decimalMark) {
    PlotScene scene;
    scene.background = plotting::kBackground;
    scene.name = "Схема фильтра";

    const bool ideal = circuit.sourceOhms == 0;
    std::vector<Column> columns;
    std::vector<std::string> words;
    if (ideal) {
        words.push_back("Идеальный источник напряжения");
    } else {
        Piece source = elementPiece(Symbol::Resistor, "Rs", resistanceText(circuit.sourceOhms, decimalMark));
        words.push_back("Источник, Rs " + source.value);
        columns.push_back({std::move(source), false, {}});
    }
    for (const CircuitArm& arm : circuit.arms) {
        Piece piece = armPiece(arm, decimalMark);
        words.push_back(armWords(arm, piece));
        columns.push_back({std::move(piece), arm.place == ArmPlace::Shunt, {}});
    }
    Piece load = elementPiece(Symbol::Resistor, "Rн", resistanceText(circuit.loadOhms, decimalMark));
    words.push_back("нагрузка Rн " + load.value);
    columns.push_back({std::move(load), true, {}});

    // The rails: the top one below the highest label, the ground far enough below it for every
    // piece between them and every branch hanging from it.
    double above = 0, gap = 2 * (schematics::kSourceRadius + kLead);
    if (ideal) gap = std::max(gap, kLabelHeight + 2 * kLabelPad);
    for (Column& column : columns) {
        column.extent = extentOf(column.piece, column.between);
        if (column.between) {
            gap = std::max(gap, column.extent.length + 2 * kRailLead);
        } else {
            above = std::max(above, column.extent.before);
            gap = std::max(gap, column.extent.after + kRailLead);
        }
    }
    const double top = kMargin + above, bottom = top + gap, middle = (top + bottom) / 2;

    const double sourceX = addSource(scene, ideal, top, bottom);

    // The columns from the left, each clear of the one before: `rail` is where the top rail has
    // reached, `clear` where the last column's shapes and labels end.
    double rail = sourceX, clear = sourceX + schematics::kSourceRadius;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const Column& column = columns[k];
        if (!column.between) {
            const double left = clear + kColumnGap;
            schematics::addWire(scene, {rail, top}, {left, top});
            addPiece(scene, column.piece, Axis{{left, top}, false});
            rail = clear = left + column.extent.length;
            continue;
        }
        const double x = clear + kColumnGap + column.extent.before;
        const double start = middle - column.extent.length / 2, end = start + column.extent.length;
        schematics::addWire(scene, {rail, top}, {x, top});
        schematics::addWire(scene, {x, top}, {x, start});
        addPiece(scene, column.piece, Axis{{x, start}, true});
        schematics::addWire(scene, {x, end}, {x, bottom});
        if (k + 1 < columns.size()) {  // the load's corners are no junctions
            schematics::addDot(scene, {x, top});
            schematics::addDot(scene, {x, bottom});
        }
        rail = x;
        clear = x + column.extent.after;
    }
    schematics::addWire(scene, {sourceX, bottom}, {rail, bottom});

    scene.width = clear + kMargin;
    scene.height = bottom + kMargin;
    for (std::size_t k = 0; k < words.size(); ++k) scene.description += (k == 0 ? "" : "; ") + words[k];
    scene.description += ".";
    return scene;
}

}  // namespace zvenar::analysis
