"""A wine prefix's state, for telling whether a run gave it back as it found it: its registry files'
keys and values, and the files under drive_c. What wine changes by itself on every start is left
out: the keys' write times, and what VOLATILE_REGISTRY and VOLATILE_FILES list, found by comparing
the prefixes before and after clean runs of tools/test-windows (check_abort_cleanup.py --clean-runs)."""

import os
import re
import subprocess
from pathlib import Path

REGISTRY_FILES = ("system.reg", "user.reg", "userdef.reg")
# Registry entries ("[key] value line") that differ between runs by themselves: those of the display
# adapter's key, which wine's display driver writes each time a prefix's session starts (its driver
# date each time; after a session ended with a window open, now and then a link's lines besides).
VOLATILE_REGISTRY = (
    r"\[System\\\\CurrentControlSet\\\\Control\\\\Class\\\\\{4D36E968-E325-11CE-BFC1-08002BE10318\}\\\\\d+\] ",
)
# Paths under drive_c whose entries differ between clean runs: none.
VOLATILE_FILES = ()

_KEY = re.compile(r"^\[(.*)\](?: \d+)?$")


def stop_server(prefix):
    """The registry reaches its files when the prefix's wine server ends."""
    subprocess.run(["wineserver", "-k"], env={**os.environ, "WINEPREFIX": str(prefix)}, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)


def registry_entries(text):
    """A registry file's "[key]" and "[key] value line" entries, without the write times."""
    entries = set()
    key = None
    for line in text.splitlines():
        if match := _KEY.match(line):
            key = match.group(1)
            entries.add(f"[{key}]")
        elif key is not None and line and not line.startswith("#time="):
            entries.add(f"[{key}] {line}")
    return entries


def file_entries(drive_c):
    """Every path under drive_c with its kind, and a file's size and modification time."""
    entries = set()
    for folder, folders, files in os.walk(drive_c):
        for name in folders + files:
            path = Path(folder, name)
            relative = path.relative_to(drive_c)
            if path.is_symlink():
                entries.add(f"{relative} -> {os.readlink(path)}")
            elif path.is_dir():
                entries.add(f"{relative}/")
            else:
                status = path.stat()
                entries.add(f"{relative} {status.st_size} bytes, modified {status.st_mtime_ns}")
    return entries


def snapshot(prefix):
    """{"user.reg": entries, ..., "drive_c": entries} of a prefix whose server has stopped."""
    prefix = Path(prefix)
    state = {name: sorted(registry_entries((prefix / name).read_text(encoding="utf-8", errors="replace")))
             for name in REGISTRY_FILES if (prefix / name).is_file()}
    state["drive_c"] = sorted(file_entries(prefix / "drive_c"))
    return state


def volatile(part, entry):
    patterns = VOLATILE_FILES if part == "drive_c" else VOLATILE_REGISTRY
    return any(re.match(pattern, entry) for pattern in patterns)


def differences(before, after):
    """(part, "-" for gone or "+" for new, entry, whether wine changes it by itself) between two
    snapshots of a prefix."""
    found = []
    for part in sorted(set(before) | set(after)):
        old, new = set(before.get(part, ())), set(after.get(part, ()))
        for sign, entries in (("-", old - new), ("+", new - old)):
            found.extend((part, sign, entry, volatile(part, entry)) for entry in sorted(entries))
    return found
