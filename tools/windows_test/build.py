"""The files of the Windows build that tools/build-windows leaves in build/windows."""

import re
from pathlib import Path


class MissingBuild(Exception):
    pass


class WindowsBuild:
    def __init__(self, out):
        self.out = Path(out).resolve()
        self.tree = self.out / "tree"
        self.exe = self.out / "zvenar.exe"
        if not self.exe.is_file():
            raise MissingBuild(f"test-windows: no {self.exe}; run tools/build-windows first")
        # The installer of the version just built, not whatever older one is still in the folder.
        cache = (self.tree / "CMakeCache.txt").read_text(encoding="utf-8", errors="replace")
        match = re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.*)$", cache, re.MULTILINE)
        self.version = match.group(1) if match else ""
        self.setup = self.out / f"zvenar-{self.version}-win64-setup.exe"
        if not self.setup.is_file():
            raise MissingBuild(f"test-windows: no {self.setup}; run tools/build-windows")
        # For the upgrade test: the same program packed as 0.0.1, with one file more.
        self.older_setup = self.out / "older" / "zvenar-0.0.1-win64-setup.exe"
        self.cli = self.tree / "cli" / "zvenar-cli.exe"
        self.clipboard_helper = self.tree / "tests" / "windows" / "clipboard_text.exe"
        self.ctest_log = self.out / "ctest.log"
        self.main_title = f"Звенар  {self.version}"
