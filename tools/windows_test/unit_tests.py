"""The cross-built unit tests of the calculation and of the windows, run by ctest under wine."""

import json
import re
import subprocess

INTERNATIONAL = r"HKCU\Control Panel\International"


def failure_excerpt(log):
    """The lines of a failed test (ctest gives its output after the test's status line, up to the
    next test's) and the summary from "N% tests passed" on."""
    shown = False
    lines = []
    for line in log.splitlines():
        if re.match(r" *[0-9]+/[0-9]+ Test +#", line):
            shown = bool(re.search(r"\*\*\*|Failed|Not Run", line))
        if re.match(r"[0-9]+% tests passed", line):
            shown = True
        if shown:
            lines.append(line)
    return lines


def check_unit_tests(session, prefix):
    session.report.section("unit tests under wine")
    build = session.build
    # The log stays beside the build; a failing test's whole output is printed.
    with open(build.ctest_log, "wb") as log:
        code = subprocess.run(["ctest", "--test-dir", str(build.tree), "--output-on-failure", "-j2"],
                              env=prefix.env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                              timeout=3600).returncode
    text = build.ctest_log.read_text(encoding="utf-8", errors="replace")
    if code == 0:
        for line in text.splitlines():
            if "tests passed" in line:
                print(line, flush=True)
    else:
        for line in failure_excerpt(text):
            print(line, flush=True)
        print(f"  (the whole log: {build.ctest_log})", flush=True)
        session.report.fail("unit tests")


def check_decimal_mark_test_restores_symbol(session, prefix):
    """The decimal-mark test gives back the user's own decimal symbol, and runs with no other test
    beside it."""
    report = session.report
    select = ["ctest", "--test-dir", str(session.build.tree), "-R", "^test_decimal_mark$"]
    prefix.set_value(INTERNATIONAL, "sDecimal", ",")
    if prefix.run(select, timeout=600).code != 0:
        report.fail("test_decimal_mark under ','")
    symbol = prefix.string_value(INTERNATIONAL, "sDecimal")
    report.expect(symbol == ",", "test_decimal_mark left the user's ',' in place",
                  f"test_decimal_mark left the decimal symbol '{symbol}' (it was ',')")
    listed = prefix.run(select + ["--show-only=json-v1"], timeout=600).out
    try:
        tests = json.loads(listed)["tests"]
    except (ValueError, KeyError, TypeError):
        tests = []
    serial = bool(tests) and all(
        any(item.get("name") == "RUN_SERIAL" and item.get("value") is True for item in test.get("properties", []))
        for test in tests)
    if not serial:
        report.fail("test_decimal_mark may run beside other tests")
