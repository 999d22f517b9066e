#!/usr/bin/env python3
"""Writes the web page's site folder from the desktop program's own sources, so that the page and the
windows cannot drift apart: every caption, accessible name, position and size comes from the window
designs (ui/*.ui, the filter's response window included), the application title from the error
display's header, the contact settings from the build settings, the pictures and the icon from
resources/.

    make_site.py --source DIR --site DIR --mailto ADDRESS --messenger TEXT

The compiled modules (zvenar-calc.js and .wasm, zvenar-analysis.js and .wasm) must already be in the
site folder; the service worker written last names a version made from the contents of every file it
caches.
"""
import argparse
import base64
import hashlib
import html
import importlib.util
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib
from pathlib import Path

# Qt's default maximum length of a line edit: what a desktop field keeps of a longer paste.
LINE_EDIT_MAX_LENGTH = 32767

# The input labels that say which field is which, and the result labels that say which element a
# field shows ("С" in "С1 =" is Cyrillic, as in the window).
QUANTITY_OF_LABEL = {"Частота среза:": "frequency", "R =": "resistance"}
ELEMENT_OF_LABEL = {"L1 =": "L1", "С1 =": "C1", "L2 =": "L2", "С2 =": "C2"}

# The narrowest viewport that shows the main window at its designed size (500 pixels and a margin);
# style.css's media queries name the same width, which the build checks.
DESIGNED_MIN_WIDTH = 560

# The laid-out windows' copy buttons as downloads: the button's text and the file's extension; the
# description is the button's, with the words of copying replaced by those of saving. The designer's
# table of elements can be selected and copied on the page as it is shown, so its button saves the
# response as CSV instead, which the page shows no other way: its description is the response
# window's CSV button's.
RESPONSE_DOWNLOADS = {"SpiceButton": ("Скачать для SPICE", "cir"), "TableButton": ("Скачать таблицу", "tsv"),
                      "CsvButton": ("Скачать АЧХ (CSV)", "csv")}
DESIGNER_DOWNLOADS = {"SpiceButton": ("Скачать для SPICE", "cir"), "TableButton": ("Скачать CSV", "csv"),
                      "TouchstoneButton": ("Скачать Touchstone", "s2p")}
DESIGNER_DOWNLOAD_DESCRIBED_AS = {"TableButton": "CsvButton"}  # the response window's
COPY_WORDS = "Скопировать в буфер обмена"
SAVE_WORDS = "Сохранить в файл"

# The compiled modules: the calculation, which the page's first result waits for, and the analysis
# with the designer, which a window loads when it first opens.
MODULES = ["zvenar-calc.js", "zvenar-calc.wasm", "zvenar-analysis.js", "zvenar-analysis.wasm"]
STATIC_FILES = ["analysis.js", "analysis_module.js", "app.js", "calculation.js", "decimal_symbols.js", "designer.js",
                "designer_band.js", "dialogs.js", "module_texts.js", "tabs.js", "window_parts.js", "style.css"]


def fail(message):
    sys.exit(f"make_site.py: {message}")


def prop(widget, name):
    return widget.find(f"property[@name='{name}']")


def text_of(widget, name):
    node = prop(widget, name)
    return node.findtext("string", default="") if node is not None else ""


def geometry(widget):
    rect = prop(widget, "geometry")
    if rect is None:
        return None
    return {key: int(rect.findtext(f"rect/{key}")) for key in ("x", "y", "width", "height")}


def children(widget):
    return widget.findall("widget")


class Design:
    """One .ui file turned into markup and the CSS of its designed geometry."""

    fitted = False  # see LaidOutWindow

    def __init__(self, path, settings):
        self.root = ET.parse(path).getroot()
        self.form = self.root.find("widget")
        self.settings = settings  # object name -> text set by the program at run time
        self.prefix = ""  # before every id: the windows' designs reuse names (Label1, Button1)
        self.css = []  # at every width
        self.designed = []  # where the designed geometry fits
        self.narrow = []  # on narrow screens

    @staticmethod
    def rule(selector, **declarations):
        body = "; ".join(f"{key.replace('_', '-')}: {value}" for key, value in declarations.items())
        return f"#{selector} {{ {body} }}"

    def id_of(self, widget_name):
        return self.prefix + widget_name

    def place(self, widget):
        box = geometry(widget)
        name = self.id_of(widget.get("name"))
        if box:
            self.designed.append(self.rule(name, left=f"{box['x']}px", top=f"{box['y']}px",
                                           width=f"{box['width']}px", height=f"{box['height']}px"))
        font = prop(widget, "font")
        if font is not None and widget is not self.form:
            size = font.findtext("font/pointsize")
            declarations = {}
            if size and size != "8":
                declarations["font_size"] = f"{int(size) * 96 / 72:g}px"
            if font.findtext("font/bold") == "true":
                declarations["font_weight"] = "bold"
            if font.findtext("font/underline") == "true":
                declarations["text_decoration"] = "underline"
            if declarations:
                self.css.append(self.rule(name, **declarations))
        style = text_of(widget, "styleSheet")
        color = re.fullmatch(r"\s*color:\s*(#[0-9a-fA-F]{6});\s*", style)
        if color:
            self.css.append(self.rule(name, color=color.group(1)))
        elif style:
            fail(f"{name}: style sheet not understood: {style!r}")

    def described(self, widget, attributes):
        """The accessible name and description of a widget, as attributes and a hidden element."""
        name = self.id_of(widget.get("name"))
        extra = ""
        if text_of(widget, "accessibleName"):
            attributes.append(f'aria-label="{html.escape(text_of(widget, "accessibleName"))}"')
        if text_of(widget, "accessibleDescription"):
            attributes.append(f'aria-describedby="{name}-description"')
            extra = (f'<span id="{name}-description" hidden>'
                     f'{html.escape(text_of(widget, "accessibleDescription"))}</span>')
        return extra

    def label_text(self, widget):
        return self.settings.get(widget.get("name"), text_of(widget, "text"))

    def markup(self, widget, depth=0):
        kind, name = widget.get("class"), self.id_of(widget.get("name"))
        self.place(widget)
        pad = "  " * depth
        if kind == "QGroupBox":
            inner = "\n".join(self.markup(child, depth + 1) for child in children(widget))
            return (f'{pad}<fieldset id="{name}" class="group">\n{pad}  <legend>{html.escape(text_of(widget, "title"))}'
                    f'</legend>\n{inner}\n{pad}</fieldset>')
        if kind == "ClickableLabel":  # the Help window's mail address: a real mail link
            text = html.escape(self.label_text(widget))
            attributes = [f'id="{name}"', 'class="link"', f'href="mailto:{html.escape(self.settings["mailto"])}"']
            extra = self.described(widget, attributes)
            return f'{pad}<a {" ".join(attributes)}>{text}</a>{extra}'
        if kind == "QLabel":
            text = html.escape(self.label_text(widget))
            buddy = prop(widget, "buddy")
            if buddy is not None:
                return f'{pad}<label id="{name}" for="{self.id_of(buddy.findtext("cstring"))}">{text}</label>'
            word_wrap = prop(widget, "wordWrap")
            wrap = " wrap" if word_wrap is not None and word_wrap.findtext("bool") == "true" else ""
            return f'{pad}<span id="{name}" class="label{wrap}">{text}</span>'
        if kind == "QLineEdit":
            attributes = [f'id="{name}"', 'type="text"', 'autocomplete="off"', 'spellcheck="false"',
                          f'maxlength="{LINE_EDIT_MAX_LENGTH}"']
            attributes += self.field_role(widget)
            extra = self.described(widget, attributes)
            return f'{pad}<input {" ".join(attributes)}>{extra}'
        if kind == "QPushButton":
            attributes = [f'id="{name}"', 'type="button"'] + self.button_role(widget)
            extra = self.described(widget, attributes)
            return f'{pad}<button {" ".join(attributes)}>{html.escape(text_of(widget, "text"))}</button>{extra}'
        if kind == "SchematicPicture":
            return pad + self.picture(widget)
        fail(f"{name}: no web form for {kind}")

    # Filled in by the main window's design; the dialogs have no fields or calculate buttons.
    def field_role(self, widget):
        return []

    def button_role(self, widget):
        return []

    def picture(self, widget):
        fail(f"{widget.get('name')}: pictures belong to the main window")


class MainWindow(Design):
    def __init__(self, path, settings, pictures):
        super().__init__(path, settings)
        self.pictures = pictures  # page number -> (file, srcset or None, width, height)
        self.page = 0
        self.roles = {}

    def field_role(self, widget):
        return [f'data-{key}="{value}"' for key, value in self.roles.get(widget.get("name"), {}).items()]

    def button_role(self, widget):
        return [f'data-order="{self.page}"', 'class="calculate"']

    def picture(self, widget):
        name = widget.get("name")
        picture, srcset, width, height = self.pictures[self.page]
        box = geometry(widget)  # the clipping area, at every width
        self.css.append(self.rule(name, width=f"{box['width']}px", height=f"{box['height']}px"))
        attributes = [f'src="{picture}"', *([f'srcset="{srcset}"'] if srcset else []), f'width="{width}"',
                      f'height="{height}"',
                      f'alt="{html.escape(text_of(widget, "accessibleName"))}"']
        if self.page > 1:  # fetched when its page is first shown
            attributes.append('loading="lazy"')
        if text_of(widget, "accessibleDescription"):
            attributes.append(f'aria-describedby="{name}-description"')
        return (f'<div id="{name}" class="picture"><img {" ".join(attributes)}></div>'
                f'<span id="{name}-description" hidden>{html.escape(text_of(widget, "accessibleDescription"))}</span>')

    def learn_roles(self, sheet):
        """Which field of a page is the frequency, the resistance and each element, from the labels."""
        found = set()
        for label in sheet.iter("widget"):
            buddy = prop(label, "buddy")
            if label.get("class") != "QLabel" or buddy is None:
                continue
            text, field = text_of(label, "text"), buddy.findtext("cstring")
            if text in QUANTITY_OF_LABEL:
                self.roles[field] = {"quantity": QUANTITY_OF_LABEL[text]}
            elif text in ELEMENT_OF_LABEL:
                self.roles[field] = {"element": ELEMENT_OF_LABEL[text]}
            else:
                fail(f"{label.get('name')}: label {text!r} names no known field")
            found.add(text)
        if not set(QUANTITY_OF_LABEL) <= found:
            fail(f"{sheet.get('name')}: the page lacks a frequency or resistance field")

    def phone_order(self, sheet):
        """Order of the page's parts on a narrow screen: input, results, button, then the picture."""
        def key(widget):
            has_picture = any(w.get("class") == "SchematicPicture" for w in widget.iter("widget"))
            return (has_picture, widget.get("class") == "QPushButton", geometry(widget)["y"])
        for rank, widget in enumerate(sorted(children(sheet), key=key), start=1):
            self.narrow.append(self.rule(widget.get("name"), order=rank))
        # Rows of label, field and unit, by the field's top (a label's top is the field's + 8).
        for group in children(sheet):
            if group.get("class") != "QGroupBox":
                continue
            tops = sorted({geometry(w)["y"] for w in children(group) if w.get("class") == "QLineEdit"})
            for widget in children(group):
                box = geometry(widget)
                kind = widget.get("class")
                if kind not in ("QLabel", "QLineEdit"):
                    continue
                top = box["y"] if kind == "QLineEdit" else box["y"] - 8
                if top not in tops:
                    fail(f"{widget.get('name')}: not on a row of its group")
                column = 2 if kind == "QLineEdit" else (1 if prop(widget, "buddy") is not None else 3)
                self.narrow.append(self.rule(widget.get("name"), grid_row=tops.index(top) + 1, grid_column=column))

    def tab_order(self):
        stops = [t.text for t in self.root.findall("tabstops/tabstop")]
        focusable = [w.get("name") for w in self.form.iter("widget")
                     if w.get("class") in ("QLineEdit", "QPushButton", "QTabWidget")]
        if stops and stops != focusable:
            fail(f"the designed keyboard order {stops} differs from the order of the design's widgets")

    def build(self):
        self.tab_order()
        pages = self.form.find(".//widget[@class='QTabWidget']")
        tabs, panels = [], []
        for number, sheet in enumerate(children(pages), start=1):
            self.page = number
            self.learn_roles(sheet)
            self.phone_order(sheet)
            name = sheet.get("name")
            title = sheet.find("attribute[@name='title']").findtext("string")
            # Only the selected tab is in the keyboard order; arrow keys move between tabs.
            state = 'aria-selected="true"' if number == 1 else 'aria-selected="false" tabindex="-1"'
            tabs.append(f'<button type="button" role="tab" id="{name}-tab" aria-controls="{name}" {state}>'
                        f'{html.escape(title)}</button>')
            inner = "\n".join(self.markup(child, 2) for child in children(sheet))
            panels.append(f'<div role="tabpanel" id="{name}" class="sheet" aria-labelledby="{name}-tab"'
                          f'{"" if number == 1 else " hidden"}>\n{inner}\n</div>')
        menu = self.form.find(".//widget[@class='QMenu']")
        actions = {a.get("name"): text_of(a, "text") for a in self.form.findall("action")}
        items = []
        for entry in menu.findall("addaction"):
            name = entry.get("name")
            # A page cannot close its own browser tab: the exit command has no place here.
            if name in ("separator", "N5"):
                continue
            items.append(f'<button type="button" id="{name}" class="menu-item">{html.escape(actions[name])}</button>')
        return {
            "title": text_of(self.form, "windowTitle"),
            "menu_label": text_of(menu, "title"),
            "menu": "\n".join(items),
            "tabs": "\n".join(tabs),
            "panels": "\n".join(panels),
        }


class Dialog(Design):
    def build(self):
        self.prefix = self.form.get("name") + "-"
        box = geometry(self.form)
        name = self.form.get("name")
        self.css.append(self.rule(f"{name} .client", width=f"{box['width']}px", height=f"{box['height']}px"))
        inner = "\n".join(self.markup(child, 1) for child in children(self.form))
        # A dialog fits a phone's screen at its designed size.
        self.css += self.designed
        self.designed = []
        title = text_of(self.form, "windowTitle")
        label = text_of(self.form, "accessibleName") or title
        return (f'<dialog id="{name}" class="window" aria-label="{html.escape(label)}">\n'
                f'<div class="titlebar" aria-hidden="true">{html.escape(title)}</div>\n'
                f'<div class="client">\n{inner}\n</div>\n</dialog>')


class LaidOutWindow(Design):
    """A window that Qt lays out with layouts rather than fixed places (the filter's response, the
    designer): its widgets in layout order as the page's markup (the keyboard order is the design's),
    its sizes and spacings as CSS, the copy buttons as downloads (a page offers files where the desktop
    fills the clipboard), and the rows of its forms each in an element of its own, which the page hides
    with the field it holds.

    downloads: the copy buttons' texts and extensions on the page; described: descriptions taken from
    elsewhere, by button; fitted: whether its designed geometry applies only where the screen is wide
    enough for its panels' least widths side by side (fit_width) rather than from DESIGNED_MIN_WIDTH.
    Narrower, a fitted window stacks its panels, its rows wrap what does not fit side by side, and its
    plot keeps the shape of its least size (the rules of `stacked`)."""

    def __init__(self, path, settings, downloads, described=None, fitted=False):
        super().__init__(path, settings)
        self.prefix = self.form.get("name") + "-"
        self.downloads = downloads
        self.download_descriptions = described or {}
        self.fitted = fitted
        self.fit_width = None  # where the designed layout applies, when fitted
        self.stacked = []  # narrower than that

    # A layout's spacings as the CSS gaps of its flex box or grid.
    GAP_OF_SPACING = {"spacing": "gap", "horizontalSpacing": "column_gap", "verticalSpacing": "row_gap"}
    # Around a window's layout: the client's padding, the room style.css keeps beside the client, the
    # dialog's border.
    FRAME_WIDTH = 2 * 9 + 18 + 2

    def minimum_size(self, widget, selector, content=False):
        """A widget's minimum size where the window has its designed geometry; only what grows (a
        horizontal stretch) takes more, in the share its stretch gives it, and what is as wide as its
        content (a table) that width where it is wider."""
        box = prop(widget, "minimumSize")
        if box is None:
            return
        declarations = {"min_width": f"{box.findtext('size/width')}px",
                        "min_height": f"{box.findtext('size/height')}px"}
        policy = prop(widget, "sizePolicy")
        stretch = "0" if policy is None else policy.findtext("sizepolicy/horstretch", "0")
        if stretch != "0":
            declarations["flex"] = f"{stretch} 1 0"
        else:
            declarations["flex"] = "0 0 auto" if content else f"0 0 {box.findtext('size/width')}px"
        self.designed.append(self.rule(selector, **declarations))

    def least_width(self, item):
        """The least width of a layout item side by side with others: its minimum width, or its
        layout's items' and spacings' sum across a row."""
        widget = item.find("widget")
        if widget is not None:
            box = prop(widget, "minimumSize")
            return int(box.findtext("size/width")) if box is not None else 0
        layout = item.find("layout")
        if layout is None or layout.get("class") != "QHBoxLayout":
            return 0
        items = layout.findall("item")
        spacing = int(layout.findtext("property[@name='spacing']/number", "0"))
        return sum(self.least_width(i) for i in items) + spacing * (len(items) - 1)

    def layout_markup(self, layout, depth):
        kind, name = layout.get("class"), self.id_of(layout.get("name"))
        classes = {"QHBoxLayout": "row", "QVBoxLayout": "column", "QFormLayout": "form"}
        if kind not in classes:
            fail(f"{name}: no web form for {kind}")
        for spacing, gap in self.GAP_OF_SPACING.items():
            pixels = layout.findtext(f"property[@name='{spacing}']/number")
            if pixels is not None:
                self.css.append(self.rule(name, **{gap: f"{pixels}px"}))
        items = layout.findall("item")
        pad = "  " * depth
        if kind == "QHBoxLayout" and depth == 1:
            # Stacked where a fitted window's panels do not fit side by side.
            self.stacked.append(self.rule(name, flex_direction="column"))
        elif kind == "QHBoxLayout":
            # A row inside them wraps, as tall as its items, each of them as wide as it may be and at
            # least as wide as its least size, where it has one.
            self.stacked.append(self.rule(name, flex_wrap="wrap", flex="none"))
            for widget in (item.find("widget") for item in items):
                box = None if widget is None else prop(widget, "minimumSize")
                if box is not None:
                    selector = self.id_of(widget.get("name")) + ("-frame" if widget.get("class") == "QTableWidget" else "")
                    self.stacked.append(self.rule(selector, flex=f"1 1 {box.findtext('size/width')}px"))
        if kind == "QFormLayout":
            inner = [self.form_row(row, depth + 1) for row in self.form_rows(items)]
        else:
            inner = [self.item_markup(item, depth + 1) for item in items]
        return f'{pad}<div id="{name}" class="{classes[kind]}">\n' + "\n".join(i for i in inner if i) + f"\n{pad}</div>"

    @staticmethod
    def form_rows(items):
        rows = {}
        for item in items:
            rows.setdefault(int(item.get("row")), {})[int(item.get("column"))] = item
        return [rows[row] for row in sorted(rows)]

    def form_row(self, row, depth):
        """One row of a form: its label and its field, or a field alone in the field's column."""
        pad = "  " * depth
        lone = "" if 0 in row else " field-only"
        inner = "\n".join(self.item_markup(row[column], depth + 1) for column in sorted(row))
        return f'{pad}<div class="form-row{lone}">\n{inner}\n{pad}</div>'

    def item_markup(self, item, depth):
        if item.find("spacer") is not None:  # takes the room that is left, as a layout's stretch does
            return f'{"  " * depth}<div class="spacer"></div>'
        if item.find("layout") is not None:
            return self.layout_markup(item.find("layout"), depth)
        return self.widget_markup(item.find("widget"), depth)

    def widget_markup(self, widget, depth):
        kind, name = widget.get("class"), self.id_of(widget.get("name"))
        pad = "  " * depth
        if kind == "QWidget":  # a panel: its layout stands for it
            layout = widget.find("layout")
            self.minimum_size(widget, self.id_of(layout.get("name")))
            return self.layout_markup(layout, depth)
        if kind == "PlotView":  # the page inserts the plot, an image named and described by itself
            self.minimum_size(widget, name)
            box = prop(widget, "minimumSize")
            if box is not None:
                self.stacked.append(self.rule(name, aspect_ratio=f"{box.findtext('size/width')} / "
                                                                 f"{box.findtext('size/height')}"))
            return f'{pad}<div id="{name}" class="plot"></div>'
        if kind == "SchematicView":
            # The page inserts the schematic at its natural size, which scrolls where it is wider than
            # its box (a scroll area on the desktop): in the keyboard order, so that keys scroll it too.
            # An image named and described as its scene is, once it is drawn.
            self.minimum_size(widget, name)
            return (f'{pad}<div id="{name}" class="schematic" role="img" tabindex="0" '
                    f'aria-label="{html.escape(text_of(widget, "accessibleName"))}" '
                    f'aria-describedby="{name}-description"></div><span id="{name}-description" hidden></span>')
        if kind == "QLabel":
            text = self.label_text(widget)
            buddy = prop(widget, "buddy")
            if buddy is not None:
                field = self.id_of(buddy.findtext("cstring"))
                return f'{pad}<label id="{name}" for="{field}">{html.escape(text)}</label>'
            if "%1" not in text:
                fail(f"{name}: a label without figures has no place in this window")
            # Filled in with the figures of each analysis.
            return f'{pad}<p id="{name}" class="figures" data-template="{html.escape(text)}"></p>'
        if kind == "QComboBox":
            attributes = [f'id="{name}"']
            extra = self.described(widget, attributes)
            options = "".join(f'<option value="{index}">{html.escape(option.findtext("property/string"))}</option>'
                              for index, option in enumerate(widget.findall("item")))
            return f'{pad}<select {" ".join(attributes)}>{options}</select>{extra}'
        if kind == "QLineEdit":
            attributes = [f'id="{name}"', 'type="text"', 'autocomplete="off"', 'spellcheck="false"',
                          f'maxlength="{LINE_EDIT_MAX_LENGTH}"', f'value="{html.escape(text_of(widget, "text"))}"']
            extra = self.described(widget, attributes)
            return f'{pad}<input {" ".join(attributes)}>{extra}'
        if kind == "QCheckBox":
            attributes = [f'id="{name}"', 'type="checkbox"']
            extra = self.described(widget, attributes)
            return (f'{pad}<span class="check"><input {" ".join(attributes)}>'
                    f'<label for="{name}">{html.escape(text_of(widget, "text"))}</label></span>{extra}')
        if kind == "QTableWidget":
            attributes = [f'id="{name}"', "hidden"]
            for role in ("Inductor", "Capacitor"):  # the row texts, where the design gives them
                if prop(widget, "elementOf" + role) is not None:
                    attributes.append(f'data-{role.lower()}="{html.escape(text_of(widget, "elementOf" + role))}"')
            extra = self.described(widget, attributes)
            columns = "".join(f'<th scope="col">{html.escape(column.findtext("property/string"))}</th>'
                              for column in widget.findall("column"))
            # In a frame of its own, which scrolls sideways when the rows are wider than the window. A
            # table that scrolls in its window (one whose design keeps its scroll bars) scrolls in its
            # frame, which then is in the keyboard order, as the desktop's table is.
            self.minimum_size(widget, f"{name}-frame", content=True)
            frame = f'id="{name}-frame" class="table-frame"' + (' tabindex="0"' if self.table_scrolls(widget) else "")
            return (f'{pad}<div {frame}><table {" ".join(attributes)}><thead><tr>{columns}</tr></thead>'
                    f'<tbody></tbody></table></div>{extra}')
        if kind == "QPushButton":
            widget_name = widget.get("name")
            attributes = [f'id="{name}"']
            if widget_name in self.downloads:
                text, extension = self.downloads[widget_name]
                description = self.download_descriptions.get(widget_name, text_of(widget, "accessibleDescription"))
                if not description.startswith(COPY_WORDS):
                    fail(f"{name}: its description does not begin with {COPY_WORDS!r}")
                description = SAVE_WORDS + description[len(COPY_WORDS):]
                attributes += ['class="download"', f'data-extension="{extension}"',
                               f'aria-describedby="{name}-description"']
                return (f'{pad}<button type="button" {" ".join(attributes)}>{html.escape(text)}</button>'
                        f'<span id="{name}-description" hidden>{html.escape(description)}</span>')
            if widget_name != "CloseButton":
                attributes.append('class="command"')  # acts in the window, which stays open
            extra = self.described(widget, attributes)
            text = html.escape(text_of(widget, "text"))
            return f'{pad}<button type="button" {" ".join(attributes)}>{text}</button>{extra}'
        fail(f"{name}: no web form for {kind}")

    def tab_order(self, markup):
        """The design's keyboard order is the markup's: its controls and what else takes the focus (the
        schematic; a table's frame where it scrolls, a table that does not taking no focus on a page)."""
        stops = []
        for stop in self.root.findall("tabstops/tabstop"):
            widget = self.form.find(f".//widget[@name='{stop.text}']")
            if widget.get("class") != "QTableWidget":
                stops.append(self.id_of(stop.text))
            elif self.table_scrolls(widget):
                stops.append(self.id_of(stop.text) + "-frame")
        found = [re.search(r' id="([^"]+)"', attributes).group(1)
                 for tag, attributes in re.findall(r'<(select|input|button|div)\b([^>]*)>', markup)
                 if tag != "div" or ' tabindex="0"' in attributes]
        if stops != found:
            fail(f"the designed keyboard order {stops} differs from the order of the window's controls {found}")

    @staticmethod
    def table_scrolls(widget):
        return prop(widget, "verticalScrollBarPolicy") is None

    def build(self):
        name = self.form.get("name")
        box = geometry(self.form)
        layout = self.form.find("layout")
        inner = self.layout_markup(layout, 1)
        self.tab_order(inner)
        self.designed.append(self.rule(f"{name} .layout-client", width=f"{box['width']}px",
                                       height=f"{box['height']}px"))
        if self.fitted:
            spacing = int(layout.findtext("property[@name='spacing']/number", "0"))
            items = layout.findall("item")
            self.fit_width = (sum(self.least_width(item) for item in items) + spacing * (len(items) - 1)
                              + self.FRAME_WIDTH)
        title = text_of(self.form, "windowTitle")
        fitted = " fitted" if self.fitted else ""
        return (f'<dialog id="{name}" class="window layout-window{fitted}" aria-label="{html.escape(title)}">\n'
                f'<div class="titlebar" aria-hidden="true">{html.escape(title)}</div>\n'
                f'<div class="layout-client">\n{inner}\n</div>\n</dialog>')


def application_title(header):
    match = re.search(r'kApplicationTitle\s*=\s*QStringLiteral\("([^"]+)"\)', header.read_text(encoding="utf-8"))
    if not match:
        fail(f"{header}: no kApplicationTitle")
    return match.group(1)


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def bmp_to_png(data):
    """A 24-bit bottom-up BMP as a PNG of the same pixels (browsers fetch it at a tenth of the size)."""
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    if bits != 24 or height <= 0:
        fail("the bitmap picture is not 24-bit bottom-up")
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height):
        row = data[offset + (height - 1 - y) * stride: offset + (height - 1 - y) * stride + width * 3]
        rgb = bytearray(row)
        rgb[0::3], rgb[2::3] = row[2::3], row[0::3]  # BGR to RGB
        rows.append(b"\0" + bytes(rgb))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
    return png + png_chunk(b"IEND", b""), width, height


def draw_pictures(source, site):
    """The pages' circuits as SVG, drawn by the same program the window's stored pictures are rendered
    from: a few hundred bytes each, sharp at every screen density, where the stored JPEGs at 1x and 2x
    were 70 KiB of gzip. The first page's, shown as the page loads, is the window's own bitmap at 1x:
    a browser shows it sooner than a drawing, which would delay the first result by some 3 ms."""
    drawing = source / "resources" / "schematics" / "draw_schematics.py"
    spec = importlib.util.spec_from_file_location("draw_schematics", drawing)
    schematics = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(schematics)
    for stale in [*site.glob("page*.jpg"), *site.glob("page*.png")]:  # a site built before, not to be kept
        stale.unlink()
    pictures = {}
    for number, page in enumerate(schematics.PAGES, start=1):
        drawn = f"{page.name}.svg"
        (site / drawn).write_text(schematics.draw(page), encoding="utf-8")
        pictures[number] = (drawn, None, page.width, page.height)
    bitmap = source / "resources" / "schematics" / "page1.bmp"
    png, width, height = bmp_to_png(bitmap.read_bytes())
    (site / "page1.png").write_bytes(png)
    if (width, height) != pictures[1][2:]:
        fail("page1.bmp is not the size of the first page's drawing")
    pictures[1] = ("page1.png", f"page1.png 1x, {pictures[1][0]} 2x", width, height)
    return pictures


def make_icons(source, site):
    svg = source / "resources" / "icon" / "zvenar.svg"
    shutil.copyfile(svg, site / "zvenar.svg")
    for size in (192, 512):
        png = site / f"zvenar-{size}.png"
        drawn = site / f"zvenar-{size}-drawn.png"
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(drawn), str(svg)], check=True)
        # The smallest deflate zopfli finds, about a quarter below zlib's best; --lossy_transparent
        # changes only the colour of pixels no one sees, those with no opacity.
        subprocess.run(["zopflipng", "-y", "--iterations=15", "--filters=01234mepb", "--lossy_transparent",
                        str(drawn), str(png)], check=True, stdout=subprocess.DEVNULL)
        drawn.unlink()


def write_manifest(site, name, description):
    manifest = {
        "name": name,
        "short_name": name,
        "description": description,
        "lang": "ru",
        "dir": "ltr",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "background_color": "#f0f0f0",
        "theme_color": "#f0f0f0",
        "icons": [
            {"src": "zvenar.svg", "sizes": "any", "type": "image/svg+xml"},
            {"src": "zvenar-192.png", "sizes": "192x192", "type": "image/png"},
            {"src": "zvenar-512.png", "sizes": "512x512", "type": "image/png"},
        ],
    }
    (site / "manifest.webmanifest").write_text(json.dumps(manifest, ensure_ascii=False, indent=2) + "\n",
                                               encoding="utf-8")


def with_inline_script_hashes(page):
    """The page with its security policy allowing its own inline scripts, each by the SHA-256 of its
    text, and no other: a script injected into the page still does not run."""
    scripts = re.findall(r"<script\b[^>]*>(.*?)</script>", page, re.DOTALL)
    inline = [text for text in scripts if text.strip()]
    if "@INLINE_SCRIPT_HASHES@" not in page or not inline:
        fail("index.html.in has no @INLINE_SCRIPT_HASHES@ or no inline script to allow")
    hashes = " ".join(f"'sha256-{base64.b64encode(hashlib.sha256(text.encode()).digest()).decode()}'"
                      for text in inline)
    return page.replace("@INLINE_SCRIPT_HASHES@", hashes)


def minify(script, target):
    """The page's own module without its comments and with short local names (Debian's terser): the
    comments are for its readers here, and half the bytes a visitor would fetch."""
    environment = dict(os.environ, NODE_PATH="/usr/share/nodejs")  # where Debian keeps terser's modules
    subprocess.run(["terser", str(script), "--module", "--compress", "--mangle", "--output", str(target)],
                   check=True, env=environment)


INSTALL_ONLY_ICON = "zvenar-512.png"


def write_service_worker(web, site):
    files = sorted(p.name for p in site.iterdir() if p.is_file() and p.name != "sw.js")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    template = (web / "sw.js.in").read_text(encoding="utf-8")
    # The page itself once, by the address a visit opens, not again as index.html; and not the large
    # icon, which only installing the app shows, and the browser fetches it as it installs: a visit
    # that never installs need not download it.
    cached = ["./"] + [name for name in files if name not in ("index.html", INSTALL_ONLY_ICON)]
    text = template.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(cached))
    (site / "sw.js").write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--site", type=Path, required=True)
    parser.add_argument("--mailto", required=True)
    parser.add_argument("--messenger", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--release-date", required=True)
    args = parser.parse_args()
    source, site, web = args.source, args.site, args.source / "web"
    for needed in MODULES:
        if not (site / needed).exists():
            fail(f"{site / needed} is missing: build the modules first")

    pictures = draw_pictures(source, site)
    make_icons(source, site)
    main_window = MainWindow(source / "ui" / "Unit1.ui", {}, pictures)
    page = main_window.build()
    # The designs' "%1"s, which the program fills in as it starts: the version and its release date.
    page["title"] = page["title"].replace("%1", args.version)
    about_design = ET.parse(source / "ui" / "Unit3.ui").getroot().find("widget")
    about = Dialog(source / "ui" / "Unit3.ui", {
        label: text_of(about_design.find(f".//widget[@name='{label}']"), "text").replace("%1", value)
        for label, value in (("Label2", args.version), ("Label3", args.release_date))})
    help_window = Dialog(source / "ui" / "Unit4.ui",
                         {"Label2": args.messenger, "Label4": args.mailto, "mailto": args.mailto})
    response = LaidOutWindow(source / "ui" / "FilterResponseWindow.ui", {}, RESPONSE_DOWNLOADS)
    described = {button: text_of(response.form.find(f".//widget[@name='{other}']"), "accessibleDescription")
                 for button, other in DESIGNER_DOWNLOAD_DESCRIBED_AS.items()}
    designer = LaidOutWindow(source / "ui" / "FilterDesignWindow.ui", {}, DESIGNER_DOWNLOADS, described, fitted=True)
    about_markup, help_markup = about.build(), help_window.build()
    response_markup, designer_markup = response.build(), designer.build()
    title = application_title(source / "ui" / "error_display.h")
    description = text_of(help_window.form.find(".//widget[@name='Label1']"), "text")

    replacements = {
        "@WINDOW_TITLE@": html.escape(page["title"]),
        "@APPLICATION_TITLE@": html.escape(title),
        "@DESCRIPTION@": html.escape(description),
        "@MENU_LABEL@": html.escape(page["menu_label"]),
        "@MENU@": page["menu"],
        "@TABS@": page["tabs"],
        "@PANELS@": page["panels"],
        "@ABOUT@": about_markup,
        "@HELP@": help_markup,
        "@RESPONSE@": response_markup,
        "@DESIGNER@": designer_markup,
    }
    text = (web / "index.html.in").read_text(encoding="utf-8")
    for key, value in replacements.items():
        if key not in text:
            fail(f"index.html.in has no {key}")
        text = text.replace(key, value)
    (site / "index.html").write_text(with_inline_script_hashes(text), encoding="utf-8")
    designs = (main_window, about, help_window, response, designer)
    css = ["/* Generated from the window designs. Fonts and colours: */"]
    css += [rule for design in designs for rule in design.css]
    css.append("/* The designed places and sizes, where the screen is wide enough to show them: */")
    css.append(f"@media (min-width: {DESIGNED_MIN_WIDTH}px) {{")
    css += [f"  {rule}" for design in designs if not design.fitted for rule in design.designed]
    css.append("}")
    for design in designs:
        if design.fitted:
            css.append(f"/* {design.form.get('name')}: its panels' least widths side by side, and its frame */")
            css.append(f"@media (min-width: {design.fit_width}px) {{")
            css += [f"  {rule}" for rule in design.designed]
            css.append("}")
            css.append(f"@media (max-width: {design.fit_width - 1}px) {{")
            css += [f"  {rule}" for rule in design.stacked]
            css.append("}")
    css.append("/* On narrow screens the parts of a page stack; fields sit on rows of label, field, unit: */")
    css.append(f"@media (max-width: {DESIGNED_MIN_WIDTH - 1}px) {{")
    css += [f"  {rule}" for design in designs for rule in design.narrow]
    css.append("}")
    (site / "layout.css").write_text("\n".join(css) + "\n", encoding="utf-8")
    style = (web / "style.css").read_text(encoding="utf-8")
    for query in (f"@media (min-width: {DESIGNED_MIN_WIDTH}px)", f"@media (max-width: {DESIGNED_MIN_WIDTH - 1}px)"):
        if query not in style:
            fail(f"style.css has no '{query}', the width layout.css switches at")
    for name in STATIC_FILES:
        if name.endswith(".js"):
            minify(web / name, site / name)
        else:
            shutil.copyfile(web / name, site / name)
    write_manifest(site, title, description)
    write_service_worker(web, site)


if __name__ == "__main__":
    main()
