"""The program in a stock wine prefix, as Debian installs wine, without the fonts copied into the
test prefix: there the program chooses Qt's FreeType font engine itself, since wine's GDI draws the
capital I of the fallback face blank. The tab captions are checked by their ink: "I", "II" and
"III порядка" each wider than the one before, where a blank I would leave all three as wide as
"порядка"."""

import shutil
import subprocess

from .ink import ink_widths, read_ppm

TAB_BAR = "480x30+0+16"  # below the menu, above the page's first group box


def check_captions_in_stock_prefix(session, stock):
    report = session.report
    report.section("zvenar.exe in a stock wine prefix")
    program = session.start_program(stock, session.build.exe)
    if not program:
        return
    session.desktop.key("Tab")  # the focus to the first field: no focus frame around the first caption
    picture = session.work / "stock.png"
    session.desktop.capture(program.window, picture)
    ppm = subprocess.run(["convert", str(picture), "-crop", TAB_BAR, "+repage", "-depth", "8", "ppm:-"],
                         stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, check=True, timeout=60).stdout
    widths = ink_widths(*read_ppm(ppm))
    if len(widths) >= 3 and widths[0] < widths[1] < widths[2]:
        first, second, third = widths[:3]
        report.passed(f"the captions I, II, III порядка drawn {first}, {second} and {third} pixels wide")
    else:
        kept = session.build.out / "stock-prefix.png"
        shutil.copy(picture, kept)
        shown = ", ".join(str(width) for width in (widths + ["?"] * 3)[:3])
        report.fail(f"the tab captions' ink is {shown} pixels wide (see {kept})")
    if session.desktop.shots:
        shutil.copy(picture, f"{session.desktop.shots}/windows-stock-prefix.png")
    if program.quit():
        report.passed("Выход: exit code 0")
