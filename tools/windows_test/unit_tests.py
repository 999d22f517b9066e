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


# A test's status line, whatever its status: "Passed", "***Failed", "***Exception: SegFault",
# "***Timeout", "***Not Run" ...
STATUS_LINE = re.compile(r" *[0-9]+/[0-9]+ Test +#[0-9]+: (.*?) \.+ *(\S.*?) +[0-9.]+ sec$")
# The first line each test framework writes: a failed test without one never got to run.
FRAMEWORK_STARTED = ("[==========]", "********* Start testing of")


def failed_tests(log):
    """Each failed test's name, and whether its test framework wrote its first line before it ended."""
    outputs = {}  # failed test -> its output
    current = None
    for line in log.splitlines():
        status = STATUS_LINE.match(line)
        if status:
            current = status.group(1) if status.group(2) != "Passed" else None
            if current is not None:
                outputs[current] = []
        elif re.match(r" *Start +[0-9]+:|[0-9]+% tests passed", line):
            current = None
        elif current is not None:
            outputs[current].append(line)
    return {name: any(marker in line for line in lines for marker in FRAMEWORK_STARTED)
            for name, lines in outputs.items()}


def never_started(log):
    """The failed tests that ended before their test framework wrote a line: under wine, a program
    that loses its connection to the wine server as it starts ("wine client error: recvmsg") ends
    like that, in a few hundredths of a second, whatever it would have tested."""
    return sorted(name for name, started in failed_tests(log).items() if not started)


def only(names):
    """A ctest -R expression that selects exactly these tests."""
    return "^(" + "|".join(re.escape(name) for name in names) + ")$"


def run_ctest(session, prefix, *args, log_mode="wb"):
    with open(session.build.ctest_log, log_mode) as log:
        return subprocess.run(["ctest", "--test-dir", str(session.build.tree), "--output-on-failure", *args],
                              env=prefix.env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                              timeout=3600).returncode


def check_unit_tests(session, prefix):
    session.report.section("unit tests under wine")
    # The log stays beside the build; a failing test's whole output is printed.
    code = run_ctest(session, prefix, "-j2")
    text = session.build.ctest_log.read_text(encoding="utf-8", errors="replace")
    again = never_started(text) if code != 0 else []
    if again:
        # Only these run again, by name, one at a time: a test that ran and failed is never given a
        # second go, and fails the run whatever the others do.
        ran_and_failed = len(failed_tests(text)) > len(again)
        print(f"  (tests that failed before they started under wine, run again: {', '.join(again)})", flush=True)
        for line in failure_excerpt(text):
            print("  | " + line, flush=True)
        code = run_ctest(session, prefix, "-R", only(again), log_mode="ab")
        code = code or int(ran_and_failed)
        text = session.build.ctest_log.read_text(encoding="utf-8", errors="replace")
    if code == 0:
        for line in text.splitlines():
            if "tests passed" in line:
                print(line, flush=True)
    else:
        for line in failure_excerpt(text):
            print(line, flush=True)
        print(f"  (the whole log: {session.build.ctest_log})", flush=True)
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
