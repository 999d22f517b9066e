#!/usr/bin/env python3
"""Proves that tools/test-windows gives every wine prefix back as it found it when a run stops
midway: for each STEP, a run aborted after that step (ZVENAR_TEST_WINDOWS_ABORT_AFTER=STEP) must
leave each prefix's registry files and drive_c as they were before it, but for what wine changes by
itself (prefix_snapshot.VOLATILE_*). The prefixes must exist: run tools/test-windows once first.
  tools/windows_test/check_abort_cleanup.py STEP...
  tools/windows_test/check_abort_cleanup.py --clean-runs N
--clean-runs makes N whole runs first, each of which must leave the prefixes as they were too; it
shows wine's own changes besides, for finding what wine changes by itself."""

import argparse
import os
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from windows_test.injected_abort import VARIABLE  # noqa: E402
from windows_test.prefix_snapshot import differences, snapshot, stop_server  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent.parent
PREFIXES = sorted((ROOT / "build" / "windows").glob("wineprefix*"))


def snapshots():
    for prefix in PREFIXES:
        stop_server(prefix)
    return {prefix.name: snapshot(prefix) for prefix in PREFIXES}


def run_test(log, abort_after=None):
    """tools/test-windows, its output to log; its exit code and output."""
    env = dict(os.environ)
    env.pop(VARIABLE, None)
    if abort_after:
        env[VARIABLE] = abort_after
    with open(log, "wb") as output:
        code = subprocess.run([str(ROOT / "tools" / "test-windows")], env=env, stdin=subprocess.DEVNULL,
                              stdout=output, stderr=subprocess.STDOUT).returncode
    return code, Path(log).read_text(errors="replace")


def compare(before, after, show_volatile):
    """Prints how each prefix differs (with wine's own changes too when show_volatile); the number
    of differences that are not wine's own."""
    changed = 0
    for name in before:
        found = differences(before[name], after[name])
        own = [difference for difference in found if not difference[3]]
        for part, sign, entry, by_wine in found if show_volatile else own:
            print(f"  {name}: {part} {sign} {entry}" + (" (wine's own)" if by_wine else ""))
        wines = f", {len(found) - len(own)} of wine's own" if show_volatile else ""
        print(f"  {name}: {len(own)} differences{wines}")
        changed += len(own)
    return changed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("steps", nargs="*", metavar="STEP")
    parser.add_argument("--clean-runs", type=int, default=0, metavar="N")
    arguments = parser.parse_args()
    if not PREFIXES:
        print("check_abort_cleanup: no wine prefixes in build/windows; run tools/test-windows first")
        return 1
    failed = False
    for number in range(1, arguments.clean_runs + 1):
        print(f"== clean run {number}")
        before = snapshots()
        code, output = run_test(f"/tmp/test-windows-clean-{number}.log")
        print(f"  tools/test-windows: exit code {code}, {output.strip().splitlines()[-1:]}")
        failed |= code != 0
        failed |= compare(before, snapshots(), show_volatile=True) > 0
    for step in arguments.steps:
        print(f"== aborted after {step}")
        before = snapshots()
        code, output = run_test(f"/tmp/test-windows-abort-{step}.log", step)
        aborted = f"test-windows: aborted after {step}" in output
        print(f"  tools/test-windows: exit code {code}, " + ("aborted there" if aborted else "NOT aborted there"))
        print("\n".join("  | " + line for line in output.strip().splitlines()[-6:]))
        failed |= not aborted or code == 0
        failed |= compare(before, snapshots(), show_volatile=False) > 0
    print("check_abort_cleanup: " + ("FAILED" if failed else "every prefix as it was"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
