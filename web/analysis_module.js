// The filter's analysis and the designer, compiled from the desktop program's own sources to
// WebAssembly as a module of their own (zvenar-analysis.wasm): the page's first result waits only for
// the calculation's, smaller module, and this one is fetched and compiled when a window that needs
// it first opens. Texts go in and come out as they are, as in calculation.js.
import { moduleTexts } from "./module_texts.js";

// The texts of an analysis in the order analysis_entry.cpp keeps them; the parts' table follows.
const ANALYSIS_TEXTS = ["svg", "plotName", "plotDescription", "frequency", "load", "cutoff", "standardCutoff",
                        "attenuation", "tolerance", "cutoffLow", "cutoffHigh"];
const PLOT_TEXTS = ANALYSIS_TEXTS.slice(0, 3);
const PART_TEXTS = ["element", "designed", "standard", "deviation"];
// The texts of a design in the order designer_entry.cpp keeps them (DesignText); the elements follow.
const DESIGN_TEXTS = ["svg", "plotName", "plotDescription", "schematicSvg", "schematicName", "schematicDescription",
                      "order", "stopband", "deviation", "tolerance", "maskYield"];
const ELEMENT_TEXTS = ["name", "value", "standard", "deviation"];
// The texts of a link read (LinkText); the fields' texts follow, in the order of DesignField.
const LINK_TEXTS = ["approximation", "type", "findOrder", "first", "equalTerminations", "plot", "series", "tolerance"];
const FIELD_COUNT = 11;
// zvenar_form_text's numbers beyond the DesignFields, and zvenar_form_applies's bit of «Равные нагрузки».
const TOLERANCE_FIELD = 11;
const SERIES_FIELD = 12;
const EQUAL_TERMINATIONS_BIT = 11;
// zvenar_form_file's numbers of the files.
const FILES = { cir: 0, csv: 1, s2p: 2 };

async function loadAnalysis() {
  const { default: createAnalysisModule } = await import("./zvenar-analysis.js");
  const module = await createAnalysisModule();
  const { withBytes, withTexts, keptText, keptTexts } = moduleTexts(module);
  const failure = () => ({ errorClass: keptText(0), message: keptText(1) });

  // The kept texts by `names`, then the `count` texts after them as rows of `rowNames` under `rows`.
  function keptWithRows(names, rows, rowNames, count) {
    const outcome = keptTexts(names);
    outcome[rows] = [];
    for (let at = names.length; at < count; at += rowNames.length) outcome[rows].push(keptTexts(rowNames, at));
    return outcome;
  }

  // The kept texts of a design (zvenar_form_design, zvenar_form_analyse) from the count returned.
  function designOutcome(count) {
    return count < 0 ? failure() : keptWithRows(DESIGN_TEXTS, "elements", ELEMENT_TEXTS, count);
  }

  return {
    // The analysis of a page's design, which the page has just calculated from the same texts:
    // { svg, plotName, ..., parts: [{ element, designed, standard, deviation }] } with the names of
    // ANALYSIS_TEXTS, or { errorClass, message }. options: { source, tolerance } texts ("" tolerance:
    // the series' own), series the name of the series chosen ("E6" ... "E192", anything else for
    // none), kind the index of the plot chosen in the window's list, width and height of the plot in
    // pixels.
    analyse(page, decimalMark, options) {
      const texts = [page.frequency, page.resistance, options.source, options.series, options.tolerance];
      const count = withTexts(texts, ([frequency, resistance, source, series, tolerance]) =>
        module._zvenar_analyse(page.order, ...frequency, ...resistance, decimalMark.codePointAt(0), ...source,
                               ...series, ...tolerance, options.kind, options.width, options.height));
      return count < 0 ? failure() : keptWithRows(ANALYSIS_TEXTS, "parts", PART_TEXTS, count);
    },

    // The last successful analysis drawn again: { svg, plotName, plotDescription }.
    plot(kind, width, height, decimalMark) {
      module._zvenar_plot(kind, width, height, decimalMark.codePointAt(0));
      return keptTexts(PLOT_TEXTS);
    },

    // The files of the last successful analysis: { netlist, csv }.
    files() {
      module._zvenar_files();
      return keptTexts(["netlist", "csv"]);
    },

    // The designer's form, as the window reads it: { approximation, type, first } the indices chosen
    // in its lists, { findOrder, equalTerminations } the check boxes, fields the texts of the
    // DesignFields in their order, tolerance and series (the name its list shows) the analysis's.
    setForm(form) {
      module._zvenar_form_choices(form.approximation, form.type, form.findOrder ? 1 : 0, form.first,
                                  form.equalTerminations ? 1 : 0);
      const texts = [...form.fields.entries(), [TOLERANCE_FIELD, form.tolerance], [SERIES_FIELD, form.series]];
      for (const [field, text] of texts) {
        withBytes(text, (pointer, length) => module._zvenar_form_text(field, pointer, length));
      }
    },

    // Which fields the form set reads: { fields: [true, ...] by DesignField, equalTerminations }.
    applies() {
      const bits = module._zvenar_form_applies();
      return {
        fields: Array.from({ length: FIELD_COUNT }, (_, field) => (bits & (1 << field)) !== 0),
        equalTerminations: (bits & (1 << EQUAL_TERMINATIONS_BIT)) !== 0,
      };
    },

    // The form set designed and analysed: { svg, plotName, ..., elements: [{ name, value, standard,
    // deviation }] } with the names of DESIGN_TEXTS, or { errorClass, message }.
    design(decimalMark, kind, width, height) {
      return designOutcome(module._zvenar_form_design(decimalMark.codePointAt(0), kind, width, height));
    },

    // The design in force analysed again with the form's series and tolerance (with seriesTolerance,
    // the series' own), as design() gives it; null before any design.
    reanalyse(decimalMark, kind, width, height, seriesTolerance) {
      const count = module._zvenar_form_analyse(decimalMark.codePointAt(0), kind, width, height,
                                                seriesTolerance ? 1 : 0);
      return count === 0 ? null : designOutcome(count);
    },

    // The tolerance run of the form set, with its series and tolerance (with seriesTolerance, the
    // series' own), as numbers to hand to takeBand: a Float64Array of its own, or null when the form
    // does not design. Slow (a thousand analyses): the page runs it in a worker (designer_band.js).
    band(decimalMark, seriesTolerance) {
      const count = module._zvenar_form_band(decimalMark.codePointAt(0), seriesTolerance ? 1 : 0);
      if (count < 0) return null;
      const at = module._zvenar_band_numbers();
      return new Float64Array(module.HEAPU8.buffer.slice(at, at + count * Float64Array.BYTES_PER_ELEMENT));
    },

    // The design in force with the band's numbers of the same design, as design() gives it; null
    // before any design or for numbers of another design's grid.
    takeBand(numbers, decimalMark, kind, width, height) {
      const bytes = new Uint8Array(numbers.buffer, numbers.byteOffset, numbers.byteLength);
      const count = withBytes(bytes, (pointer) => module._zvenar_form_take_band(
        pointer, numbers.length, decimalMark.codePointAt(0), kind, width, height));
      return count === 0 ? null : designOutcome(count);
    },

    // The design in force's plot drawn again: { svg, plotName, plotDescription }.
    designPlot(kind, width, height, decimalMark) {
      module._zvenar_form_plot(kind, width, height, decimalMark.codePointAt(0));
      return keptTexts(PLOT_TEXTS);
    },

    // The address fragment (without "#") of a link to the design in force with the plot of that kind.
    designLink(kind) {
      module._zvenar_form_link(kind);
      return keptText(0);
    },

    // A file of the design in force by its extension (cir, csv, s2p): { content } or { errorClass,
    // message }.
    designFile(extension) {
      return module._zvenar_form_file(FILES[extension]) < 0 ? failure() : { content: keptText(0) };
    },

    // The form a fragment links to, as setForm takes it (with the plot's index, and the texts of the
    // fields the link does not give empty), or null for anything else.
    readDesignLink(fragment) {
      const count = withTexts([fragment], ([text]) => module._zvenar_read_form_link(...text));
      if (count === 0) return null;
      const link = keptTexts(LINK_TEXTS);
      return {
        approximation: Number(link.approximation),
        type: Number(link.type),
        findOrder: link.findOrder === "1",
        first: Number(link.first),
        equalTerminations: link.equalTerminations === "1",
        plot: Number(link.plot),
        series: link.series,
        tolerance: link.tolerance,
        fields: Array.from({ length: FIELD_COUNT }, (_, field) => keptText(LINK_TEXTS.length + field)),
      };
    },
  };
}

let loaded = null;

// The module's instance, loaded at the first call (and again at the next, should that load fail).
export function analysisModule() {
  loaded ??= loadAnalysis().catch((error) => {
    loaded = null;
    throw error;
  });
  return loaded;
}
