"""Zvenar's main window driven from the keyboard, as a user without a mouse would: started, its
pages filled in and calculated, their results copied back, and «Выход» chosen from the menu."""

import itertools
import time

from .waiting import wait_until

RESULT = "?"  # in a page's fields: a result, read back rather than typed
_logs = itertools.count(1)


class RunningProgram:
    """Start with start(); None when its main window did not appear (reported)."""

    def __init__(self, prefix, process, window, desktop, clipboard, report):
        self.prefix = prefix
        self.process = process
        self.window = window
        self.desktop = desktop
        self.clipboard = clipboard
        self.report = report

    @classmethod
    def start(cls, program, prefix, desktop, clipboard, report, title):
        log = prefix.work / f"program-{next(_logs)}.log"
        process = prefix.start(program, log=log)
        window = desktop.window(title)
        if not window:
            report.fail("the main window did not appear", log.read_text(errors="replace"))
            prefix.end_programs()  # its window, late, must not stand in for the next program's
            return None
        desktop.activate(window)
        time.sleep(0.5)
        return cls(prefix, process, window, desktop, clipboard, report)

    def menu(self, downs):
        """The menu item downs below the first (0: the first) of the menu opened with Alt."""
        self.desktop.key("alt")
        self.desktop.key(*["Down"] * downs, "Return")

    def quit(self):
        """«Выход» from the menu; the program must end with exit code 0. Whether it did."""
        self.desktop.activate(self.window)  # the menu of this window, wherever a closed one left the focus
        self.menu(5)
        if wait_until(lambda: self.process.poll() is not None, 30, "the program to end after Выход") is None:
            self.report.fail("the program did not end after Выход")
            self.prefix.end_programs()  # not to be found by the next check in its place
            return False
        code = self.process.returncode
        if code != 0:
            self.report.fail(f"exit code {code} after Выход")
        return code == 0

    # A page is given as its fields in keyboard order: a text to type, or RESULT for a result field.
    # Focus starts on the page tabs; Right opens the next page.
    def calculate(self, fields):
        """Types the page's texts and presses its button."""
        key = self.desktop.key
        key("Tab")
        for field in fields:
            if field != RESULT:
                key("ctrl+a")
                self.desktop.type(field)
            key("Tab")
        key("space")  # the button has the focus

    def results(self, fields):
        """The page's result fields' texts, read walking back from the button; the focus ends on
        the page tabs."""
        results = []
        for field in reversed(fields):
            emptied = self.clipboard.empty() if field == RESULT else None
            self.desktop.key("shift+Tab")
            if emptied:
                results.insert(0, self.clipboard.copied_by("ctrl+a", "ctrl+c", emptied=emptied))
        self.desktop.key("shift+Tab")
        return " ".join(results).replace("\n", " ")

    def next_page(self):
        self.desktop.key("Right")
        time.sleep(0.2)
