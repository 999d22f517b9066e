"""A wine prefix for the run, as a context manager: made ready on entry (tools/wine-prefix), and on
exit, whatever ended the run, given back as it was found. The run changes a prefix only through
set_value (a registry value) and through the installer and its uninstaller; so the exit gives the
values set back as they were on entry, removes every install trace that was not there on entry,
finishes the uninstallers' own clean-up, and stops the prefix's wine server. It never touches
another prefix.

A run that ends normally has ended its programs, and its running server undoes it quickest; a run
stopped midway may have left one running (an installer, a test setting the decimal symbol), which
is ended first, with the server. The registry and the installs are read from the prefix's files:
on entry before the server starts, on exit once it has stopped; an install left then, or what a
program still wrote after the undo, is undone in a second round."""

import contextlib
import collections
import os
import re
import shutil
import subprocess
import tempfile
from pathlib import Path

from .registry_file import RegistryEdits, full_key_name, read_export, wine_file_key, wine_file_string

TOOLS = Path(__file__).resolve().parent.parent
UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall"
PROGRAM_KEY = UNINSTALL_KEY + r"\Zvenar"
# What the installer puts in a prefix (cmake/windows/NSIS.template.in): the folder "Zvenar" (in
# Program Files, or in the user's programs), the shortcut "Звенар.lnk" and the key PROGRAM_KEY.
INSTALL_NAMES = {"Zvenar", "Звенар.lnk"}
# An uninstaller runs on from a copy of itself in a temporary folder ~nsuN.tmp, which it leaves to
# be deleted at the next start of Windows: listed in this value, which wine works through when a
# prefix's session starts (and leaves each such folder behind, empty).
UNINSTALLER_COPIES = re.compile(r"\\~nsu[^\\]*\.tmp(\\|$)")
SESSION_MANAGER = r"HKLM\System\CurrentControlSet\Control\Session Manager"
PENDING_RENAMES = "PendingFileRenameOperations"

Ran = collections.namedtuple("Ran", "code out err")


class WinePrefix:
    def __init__(self, path, display, work, *, fonts=False, user=None):
        self.path = Path(path)
        self.name = self.path.name
        self.work = Path(work)
        self.env = {**os.environ, "WINEPREFIX": str(self.path), "WINEDEBUG": "-all",
                    "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d", "WINEARCH": "win64",
                    "DISPLAY": display}
        if user is not None:
            self.env["USER"] = user  # wine names the profile folder after it
        self.user = self.env.get("USER", "")
        self._fonts = fonts
        self._registry_on_entry = {}  # HKLM and HKCU: the text of the registry file
        self._set_values = {}  # key -> (its values on entry, or None when it had none; the names set)
        self._traces_on_entry = None

    # ---- entry and exit ------------------------------------------------------------------------
    def __enter__(self):
        if not (self.path / "system.reg").is_file():
            print(f"== a new wine prefix, {self.name}", flush=True)
        # Read before the server starts: its files are the registry then.
        self._registry_on_entry = {"HKLM": self._file("system.reg"), "HKCU": self._file("user.reg")}
        self._traces_on_entry = self._install_traces()
        try:
            subprocess.run([str(TOOLS / "wine-prefix")] + (["--fonts"] if self._fonts else []),
                           env=self.env, check=True, stdin=subprocess.DEVNULL)
        except BaseException:
            self.stop_server()
            raise
        return self

    def __exit__(self, kind, value, trace):
        try:
            if kind is not None:
                self.stop_server()  # no program the run left may write on
            self._undo(self._restore_values, self._finish_uninstallers_clean_up)
        finally:
            self.stop_server()  # which writes the registry to its files
        if self._left_behind():
            try:
                self._undo(self._remove_new_installs, lambda edits: self._finish_uninstallers_clean_up(edits, True))
            finally:
                self.stop_server()
        return False

    def _undo(self, *parts):
        """Runs each part, even when one before it fails; the registry edits they gather are made
        with one `reg import` at the end."""
        edits = RegistryEdits()
        try:
            with contextlib.ExitStack() as undo:
                for part in reversed(parts):
                    undo.callback(part, edits)
        finally:
            if edits:
                file = self.work / f"{self.name}-undo.reg"
                file.write_bytes(edits.file())
                if self.reg("import", self.windows_path(file)) != 0:
                    print(f"  (the registry of {self.name} could not be given back)", flush=True)

    def stop_server(self):
        subprocess.run(["wineserver", "-k"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)

    def end_programs(self):
        """Ends every program in the prefix, and starts its one wine server for the rest of the run."""
        self.stop_server()
        subprocess.run(["wineserver", "-p"], env=self.env, stdin=subprocess.DEVNULL, check=True, timeout=60)

    # ---- running programs ----------------------------------------------------------------------
    def run(self, args, timeout=300, stdin=subprocess.DEVNULL, env=None):
        """Runs a command in the prefix: Ran(exit code, output, error output). The output goes
        through files, not pipes: the wine services a command may start live on with its handles,
        and a pipe would never end."""
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            code = subprocess.run(args, env={**self.env, **(env or {})}, stdin=stdin, stdout=out, stderr=err,
                                  timeout=timeout).returncode
            return Ran(code, *(self._text(file) for file in (out, err)))

    @staticmethod
    def _text(file):
        file.seek(0)
        return file.read().decode("utf-8", errors="replace")

    def wine(self, *args, timeout=300):
        return self.run(["wine", *map(str, args)], timeout=timeout)

    def start(self, *args, log, errors=True):
        """Starts a program in the prefix, its output (and error output, unless errors is false) to
        the file log; the process."""
        with open(log, "wb") as output:
            return subprocess.Popen(["wine", *map(str, args)], env=self.env, stdin=subprocess.DEVNULL,
                                    stdout=output, stderr=subprocess.STDOUT if errors else subprocess.DEVNULL)

    # ---- paths ---------------------------------------------------------------------------------
    @staticmethod
    def windows_path(path):
        """A host path as the prefix's programs see it, through drive Z: (the host's root)."""
        return "Z:" + str(path).replace("/", "\\")

    def unix_path(self, windows_path):
        """Asked of wine; "" when it gives none."""
        if not windows_path:
            return ""
        ran = self.run(["winepath", "-u", windows_path], timeout=60)
        return ran.out.strip() if ran.code == 0 else ""

    def profile(self):
        return self.path / "drive_c" / "users" / self.user

    # ---- the registry --------------------------------------------------------------------------
    def reg(self, *args):
        return self.wine("reg", *args, timeout=60).code

    def export(self, key):
        """The key (with its subkeys) as `reg export` writes it, or None when there is no such key.
        reg query writes in the console's code page; an exported key is UTF-16."""
        file = self.work / f"{self.name}-export.reg"
        file.unlink(missing_ok=True)
        if self.reg("export", key, self.windows_path(file), "/y") != 0 or not file.is_file():
            return None
        exported = file.read_bytes()
        file.unlink()
        return exported

    def values(self, key):
        """The key's own values ({name: text}), or None when there is no such key."""
        exported = self.export(key)
        return None if exported is None else read_export(exported).get(full_key_name(key), {})

    def string_value(self, key, name):
        return (self.values(key) or {}).get(name)

    def set_value(self, key, name, text):
        """Sets a string value; it is given back as it was on entry when the run ends."""
        if key not in self._set_values:
            root, _, path = key.partition("\\")
            self._set_values[key] = (wine_file_key(self._registry_on_entry[root], path), set())
        before, names = self._set_values[key]
        if before is not None and name in before and before[name] is None:
            raise RuntimeError(f"{key} {name} in {self.name} is no plain string; it would not be given back")
        names.add(name)
        if self.reg("add", key, "/v", name, "/d", text, "/f") != 0:
            raise RuntimeError(f"reg add {key} /v {name} failed in {self.name}")

    def _restore_values(self, edits):
        for key, (before, names) in self._set_values.items():
            if before is None:
                edits.delete_key(key)
                continue
            for name in sorted(names):
                if name in before:
                    edits.set_string(key, name, before[name])
                else:
                    edits.delete_value(key, name)
        self._set_values.clear()

    # ---- installs: read from the prefix's files, while its server is stopped --------------------
    def _install_traces(self):
        """The installer's folders, shortcuts and entries in the prefix."""
        drive_c = self.path / "drive_c"
        found = set()
        for folder, folders, files in os.walk(drive_c):
            if Path(folder) == drive_c:
                folders[:] = [name for name in folders if name != "windows"]
            found.update(Path(folder) / name for name in folders + files if name in INSTALL_NAMES)
        found.update(f"{root}\\{PROGRAM_KEY}" for root, name in (("HKLM", "system.reg"), ("HKCU", "user.reg"))
                     if wine_file_key(self._file(name), PROGRAM_KEY) is not None)
        return found

    def _file(self, name):
        path = self.path / name
        return path.read_text(encoding="utf-8", errors="replace") if path.is_file() else ""

    def _left_behind(self):
        """Whether the prefix holds an install trace that was not there on entry, an uninstaller's
        copy, or a list of files to delete naming such copies only."""
        pending = re.search(rf'^"{PENDING_RENAMES}"=str\(7\):"(.*)"$', self._file("system.reg"), re.MULTILINE)
        renames = wine_file_string(pending.group(1)).split("\0") if pending else []
        return bool(self._install_traces() - self._traces_on_entry or self._uninstaller_copies()
                    or self._only_uninstaller_copies(renames))

    def _remove_new_installs(self, edits):
        """By hand, not by the uninstaller under test: what it leaves is what a failed check saw."""
        for trace in sorted(self._install_traces() - self._traces_on_entry, key=str):
            print(f"  ({self.name}: removing what the run installed: {trace})", flush=True)
            if isinstance(trace, str):
                edits.delete_key(trace)
            elif trace.is_dir() and not trace.is_symlink():
                shutil.rmtree(trace)
            else:
                trace.unlink()

    # ---- the uninstallers' temporary copies ----------------------------------------------------
    def _finish_uninstallers_clean_up(self, edits, forget_renames=False):
        """Now rather than at the prefix's next start: the uninstallers' copies go, and with them
        the list of files to delete. Wine empties that list when a prefix's session starts, and
        in the run only the uninstallers add to it."""
        copies = self._uninstaller_copies()
        for copy in copies:
            shutil.rmtree(copy)
        if copies or forget_renames:
            edits.delete_value(SESSION_MANAGER, PENDING_RENAMES)

    def _uninstaller_copies(self):
        drive_c = self.path / "drive_c"
        return [copy for folder in [*drive_c.glob("users/*/Temp"), drive_c / "windows" / "temp"]
                for copy in folder.glob("~nsu*.tmp")]

    @staticmethod
    def _only_uninstaller_copies(pending):
        """Whether a list of files to delete at the next start names the uninstallers' copies only."""
        named = [name for name in pending or [] if name]
        return bool(named) and all(UNINSTALLER_COPIES.search(name) for name in named)
