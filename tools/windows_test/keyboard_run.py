"""The real zvenar.exe from the keyboard: every page calculated and its results read back through
the Windows clipboard, one error of each kind with the text of its box and the fields unchanged
after it, the filter's response with its netlist, About and Help with the mail link, «Выход»."""

import re
import time

from .injected_abort import step_done
from .program import RESULT as R
from .unit_tests import INTERNATIONAL
from .waiting import wait_until

MAIL_SETTINGS = r"HKCU\Software\Wine\WineBrowser"
ERROR_BOX = "Звенар"
RESPONSE_WINDOW = "Характеристика фильтра"
DESIGN_WINDOW = "Синтез фильтра"
ABOUT_WINDOW = "Form3"
HELP_WINDOW = "Справка"

# name, fields in keyboard order (RESULT: read back), results; {m} is the decimal symbol.
PAGES = (
    ("page 1", ("1000", "50", R), "7{m}95798185580137"),  # frequency, resistance, L1
    ("page 2", ("50", "1000", R, R), "15{m}9159637116027 1{m}59159637116027"),  # resistance first; L1, C1
    ("page 3", ("50", "4", R, R, R), "19{m}0991564539233 6{m}3663854846411 1060{m}79898137832"),  # L1, L2, C1
    ("page 4", ("1000{m}0", "50", R, R, R, R),
     "15{m}0087537800414 7{m}50437689002069 5{m}06445965303199 1{m}12685023078147"),
)
# Page 1's errors under each decimal symbol: name, the box's text, the frequency and resistance typed.
ERRORS = {
    ".": (("page 1, abc", "'abc' is not a valid floating point value.", "abc", "50"),
          ("page 1, 0 Hz", "Floating point division by zero.", "0", "50"),
          ("page 1, 0 Hz 0 ohm", "Invalid floating point operation.", "0", "0"),
          ("page 1, 1e400 Hz", "Floating point overflow.", "1e400", "50"),
          ("page 1, 1,5 Hz", "'1,5' is not a valid floating point value.", "1,5", "50")),
    ",": (("page 1, 1.5 Hz", "'1.5' is not a valid floating point value.", "1.5", "50"),),
}
NETLIST_IN_ORDER = ("nearest E24 standard values", "L1 in n1 0.015", "C2 out 0 1.1e-06", ".end")
# The designer's elliptic low-pass of order 5 from its fields' defaults: its resonators' parts, exactly.
DESIGN_NETLIST_IN_ORDER = ("Zvenar LC ladder, order 5", "L1 in n1 0.008677564302812274", "L2 n1 n2 ",
                           "C2 n2 0 4.128443387848102e-06", "L5 n3 out 0.007840142059780534", ".end")
# From the order's field to «Копировать для SPICE» for an elliptic low-pass: «Подобрать порядок», the
# stop band's attenuation, the cutoff, the ripple, the two resistances, the first element, the two
# quality factors, the series, the tolerance, the plot, «Рассчитать», the schematic, the table.
TABS_FROM_ORDER_TO_SPICE = 16


def use_mail_stand_in(session, prefix):
    """A stand-in for the host's mail program and browser, recording the address it is given. Wine
    hands a "mailto:" address to winebrowser, which runs the programs of its own setting (Mailers,
    and Browsers for web addresses) and without it tries /usr/bin/open before anything on PATH: the
    real xdg-open wherever xdg-utils is installed. Named there by its absolute path, the stand-in
    is asked whatever the host has installed, and the host's own programs never are."""
    stand_in = session.work / "stand-in"
    stand_in.write_text(f'#!/bin/sh\nprintf "%s\\n" "$*" >>"{session.work}/opened"\n')
    stand_in.chmod(0o755)
    for setting in ("Mailers", "Browsers"):
        prefix.set_value(MAIL_SETTINGS, setting, str(stand_in))


def in_order(text, parts):
    """Whether text holds the parts in this order and ends with the last."""
    return re.fullmatch(".*" + ".*".join(map(re.escape, parts)), text, re.DOTALL) is not None


def check_program_by_keyboard(session, prefix, mark):
    report = session.report
    report.section(f"zvenar.exe, decimal symbol '{mark}'")
    prefix.set_value(INTERNATIONAL, "sDecimal", mark)
    program = session.start_program(prefix, session.build.exe)
    if not program:
        return
    step_done("program_started_with_decimal_" + {".": "point", ",": "comma"}[mark])
    shots = mark == "."  # the pictures are of the default symbol
    for number, (name, fields, results) in enumerate(PAGES, start=1):
        if number > 1:
            program.next_page()
        check_page(session, program, name, [field.format(m=mark) for field in fields], results.format(m=mark),
                   f"windows-page{number}.png" if shots else None)
        if number == 1:
            for error, text, frequency, resistance in ERRORS[mark]:
                check_error_box(session, program, error, text, results.format(m=mark), (frequency, resistance, R))
    if mark == ".":
        check_filter_response_netlist(session, program)
        check_filter_design_netlist(session, program)
        check_about_and_help(session, program)
    if program.quit():
        report.passed("Выход: exit code 0")


def check_page(session, program, name, fields, expected, shot):
    program.calculate(fields)
    if shot:
        session.desktop.shot(program.window, shot)
    got = program.results(fields)
    session.report.expect(got == expected, f"{name}: {got}", f"{name}: expected '{expected}', read '{got}'")


def check_error_box(session, program, name, text, unchanged, fields):
    """The box's text as Ctrl+C copies it (its fourth line), and the fields as they were."""
    desktop, report = session.desktop, session.report
    program.calculate(fields)
    emptied = program.clipboard.empty()
    box = desktop.window(ERROR_BOX)
    if not box:
        report.fail(f"{name}: no error box")
        return
    lines = program.clipboard.copied_by("ctrl+c", emptied=emptied).split("\n")
    copied = lines[3] if len(lines) > 3 else ""
    if name == "page 1, abc":
        desktop.shot(box, "windows-error.png")
    desktop.key("Return")
    if not desktop.gone(ERROR_BOX):
        report.fail(f"{name}: the box did not close")
    got = program.results(fields)
    report.expect(copied == text and got == unchanged, f'{name}: box "{copied}", fields kept',
                  f'{name}: box "{copied}" (expected "{text}"), fields \'{got}\' (expected \'{unchanged}\')')


def check_filter_response_netlist(session, program):
    """The filter's response for page 4, from the menu: E24 chosen from the keyboard, then the
    standard parts' netlist through the Windows clipboard."""
    desktop, report = session.desktop, session.report
    program.menu(3)
    response = desktop.window(RESPONSE_WINDOW)
    report.expect(response, "Характеристика opened", "Характеристика did not open")
    emptied = program.clipboard.empty()
    desktop.key("Tab", "Tab", "Down", "Down", "Down")  # the series: «нет», E6, E12, E24
    time.sleep(0.5)
    desktop.shot(response, "windows-analysis.png")
    # past the tolerance and the table to «Копировать для SPICE»
    netlist = program.clipboard.copied_by("Tab", "Tab", "Tab", "space", emptied=emptied)
    report.expect(in_order(netlist, NETLIST_IN_ORDER), "netlist of the E24 parts copied",
                  f"the netlist copied was '{netlist}'")
    desktop.key("Escape")
    report.expect(desktop.gone(RESPONSE_WINDOW), "Характеристика closed", "Характеристика did not close")
    desktop.activate(program.window)


def check_filter_design_netlist(session, program):
    """The designer from the menu, with the focus on its approximation: End chooses the elliptic one,
    Enter in the order's field designs it, and its netlist comes through the Windows clipboard."""
    desktop, report = session.desktop, session.report
    program.menu(4)
    window = desktop.window(DESIGN_WINDOW)
    report.expect(window, "Синтез фильтра opened", "Синтез фильтра did not open")
    if not window:
        return
    desktop.key("End", "Tab", "Tab", "Return")
    time.sleep(0.5)
    desktop.shot(window, "windows-design.png")
    emptied = program.clipboard.empty()
    netlist = program.clipboard.copied_by(*["Tab"] * TABS_FROM_ORDER_TO_SPICE, "space", emptied=emptied)
    report.expect(in_order(netlist, DESIGN_NETLIST_IN_ORDER), "the designed elliptic ladder's netlist copied",
                  f"the design's netlist copied was '{netlist}'")
    # Back to the approximation (two Shift+Tabs past the order's field), Home and Down for «Чебышев»,
    # Tab and two Downs for «Полосовой», Enter in the order's field: a Chebyshev band-pass.
    desktop.key(*["shift+Tab"] * (TABS_FROM_ORDER_TO_SPICE + 2), "Home", "Down", "Tab", "Down", "Down", "Tab",
                "Return")
    time.sleep(1)
    desktop.shot(window, "windows-design-bandpass.png")
    desktop.key("Escape")
    report.expect(desktop.gone(DESIGN_WINDOW), "Синтез фильтра closed", "Синтез фильтра did not close")
    desktop.activate(program.window)


def check_about_and_help(session, program):
    """About, then Help with its mail link, from the menu and the keyboard."""
    desktop, report = session.desktop, session.report
    program.menu(1)
    about = desktop.window(ABOUT_WINDOW)
    report.expect(about, "About opened", "About did not open")
    desktop.shot(about, "windows-about.png")
    desktop.key("space")
    report.expect(desktop.gone(ABOUT_WINDOW), "About closed", "About did not close")
    program.menu(2)
    help_window = desktop.window(HELP_WINDOW)
    report.expect(help_window, "Help opened", "Help did not open")
    desktop.shot(help_window, "windows-help.png")
    opened = session.work / "opened"
    opened.unlink(missing_ok=True)
    desktop.key("Tab", "Return")  # the mail link follows the close button
    wait_until(lambda: opened.is_file() and opened.stat().st_size > 0, 10, "the mail program to be asked")
    address = opened.read_text(errors="replace").rstrip("\n") if opened.is_file() else ""
    report.expect("mailto:" in address, f"mail link opened: {address}", f"the mail link opened '{address}'")
    if not desktop.window(HELP_WINDOW):
        report.fail("Help closed after the mail link")
    desktop.key("Escape")
    report.expect(desktop.gone(HELP_WINDOW), "Help closed", "Help did not close")
    # A closed dialog gives the keyboard back to the window it was opened from.
    back = wait_until(lambda: desktop.active_window() == program.window, 10, "the main window to have the keyboard")
    report.expect(back, "the main window has the keyboard again", "the main window did not get the keyboard back")
