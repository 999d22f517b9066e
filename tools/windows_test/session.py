"""What every check of a run shares: the build under test, the report, the display, the run's
scratch folder."""

import dataclasses
from pathlib import Path

from .build import WindowsBuild
from .clipboard import Clipboard
from .desktop import Desktop
from .program import RunningProgram
from .report import Report


@dataclasses.dataclass
class Session:
    build: WindowsBuild
    report: Report
    desktop: Desktop
    work: Path

    def clipboard(self, prefix):
        return Clipboard(prefix, self.desktop, self.build.clipboard_helper)

    def start_program(self, prefix, program):
        """The program started in the prefix, its main window active; None when it did not appear."""
        return RunningProgram.start(program, prefix, self.desktop, self.clipboard(prefix), self.report,
                                    self.build.main_title)

    def expect_output(self, what, expected, got):
        self.report.expect(got == expected, f"{what}: {got}", f"{what}: '{got}' (expected '{expected}')")
