"""What the installer leaves in a prefix, as the checks read it: the program's entry in the
installed-programs list (HKLM per machine, HKCU per user), the Start-menu folders, and a Windows
command line run verbatim."""

import functools
import os

from .registry_file import full_key_name, read_export
from .wine_prefix import UNINSTALL_KEY

PROGRAM = "Zvenar"  # the entry's key
NAME = "Звенар"  # its DisplayName, and the shortcut's name
MODES = (("AllUsers", "HKLM"), ("CurrentUser", "HKCU"))


def uninstall_entries(prefix, root):
    """{entry key name: its values} of the installed-programs list of HKLM or HKCU."""
    exported = prefix.export(f"{root}\\{UNINSTALL_KEY}")
    if exported is None:
        return {}
    parent = full_key_name(f"{root}\\{UNINSTALL_KEY}") + "\\"
    return {key[len(parent):]: values for key, values in read_export(exported).items() if key.startswith(parent)}


def program_entry(prefix, root):
    """The program's entry's values, or None when it has none there."""
    return prefix.values(f"{root}\\{UNINSTALL_KEY}\\{PROGRAM}")


def entry_value(prefix, root, name):
    return (program_entry(prefix, root) or {}).get(name, "")


@functools.cache  # asked of wine once a prefix
def start_menus(prefix):
    """The Start Menu's programs folder of each kind of install: {HKLM: path, HKCU: path}."""
    app_data = prefix.wine("cmd", "/c", "echo", "%APPDATA%", timeout=60).out.strip()
    return {"HKLM": prefix.unix_path(r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs"),
            "HKCU": prefix.unix_path(app_data + r"\Microsoft\Windows\Start Menu\Programs")}


def run_command_line(prefix, command):
    """A Windows command line, run verbatim by cmd from a batch file; its exit code."""
    batch = prefix.work / "run.bat"
    batch.write_bytes(f"@{command}\r\n@exit /b %ERRORLEVEL%\r\n".encode())
    return prefix.wine("cmd", "/c", prefix.windows_path(batch)).code


def present(path):
    """Whether a path the checks were given exists; an empty one never does."""
    return bool(path) and os.path.lexists(path)
