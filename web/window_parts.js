// What the laid-out windows (the filter's response, the designer) share: the design's texts filled in
// with figures, the analysis's pictures put into the page, and the files they save.
const SVG = "http://www.w3.org/2000/svg";
const FILE_TYPES = {
  cir: "text/plain;charset=utf-8",
  csv: "text/csv;charset=utf-8",
  s2p: "text/plain;charset=utf-8",
  tsv: "text/tab-separated-values;charset=utf-8",
};

// A design text with its %1, %2 ... replaced by the figures, in one pass.
export function filled(template, ...figures) {
  return template.replace(/%(\d)/g, (_, number) => figures[number - 1]);
}

// Fills in a figures label of the window design (its template kept in data-template).
export function showFigures(label, ...figures) {
  label.textContent = filled(label.dataset.template, ...figures);
}

// The size a plot is drawn at: its box in the window, once the window is shown.
export function plotSize(plot) {
  const width = Math.round(plot.clientWidth);
  const height = Math.round(plot.clientHeight);
  return width > 0 && height > 0 ? { width, height } : { width: 640, height: 400 };
}

// An SVG document of the analysis's as the content of a box of the page. Parsed as XML, where every
// text of the analysis is escaped character data: nothing in it can become markup or script. Its
// title and description take ids of the box's, which no other picture on the page has. Returns
// whether it was shown.
export function showSvg(box, svg) {
  const root = new DOMParser().parseFromString(svg, "image/svg+xml").documentElement;
  if (root.namespaceURI !== SVG || root.localName !== "svg") return false;
  const picture = document.importNode(root, true);
  for (const [attribute, element] of [["aria-labelledby", "title"], ["aria-describedby", "desc"]]) {
    const part = picture.querySelector(`:scope > ${element}`);
    if (part) part.id = `${box.id}-${element}`;
    if (picture.hasAttribute(attribute)) picture.setAttribute(attribute, `${box.id}-${element}`);
  }
  box.replaceChildren(picture);
  return true;
}

let savedFile = null; // the address of the last file saved

// Saves a text as a file of the given extension.
export function saveFile(content, extension, name) {
  if (savedFile) URL.revokeObjectURL(savedFile); // the browser has long taken the file before
  savedFile = URL.createObjectURL(new Blob([content], { type: FILE_TYPES[extension] }));
  const link = document.createElement("a");
  link.href = savedFile;
  link.download = `${name}.${extension}`;
  link.click();
}

// A cell of a table: a row's heading or a value.
export function cell(kind, text) {
  const element = document.createElement(kind);
  element.textContent = text;
  if (kind === "th") element.scope = "row";
  return element;
}
