#!/usr/bin/env python3
"""How tools/test-windows reads ctest's log of the unit tests under wine: which failed tests it runs
again (those that ended before their test framework wrote a line) and which it never does."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from windows_test.unit_tests import failed_tests, never_started, only  # noqa: E402

# One run of ctest -j2 --output-on-failure: a test that passed, one that crashed after GoogleTest
# started, one that timed out, one wine lost before it started, and a Qt test that failed.
LOG = """\
Test project Z:/build/windows/tree
    Start   1: Calc.Parses
    Start   2: Calc.Crashes
 1/5 Test   #1: Calc.Parses ......................   Passed    0.05 sec
    Start   3: test_start_up
 2/5 Test   #2: Calc.Crashes ......................***Exception: SegFault  0.08 sec
Running main() from gtest_main.cc
[==========] Running 1 test from 1 test suite.
[ RUN      ] Calc.Crashes
    Start   4: Analysis.Slow
 3/5 Test   #3: test_start_up ....................***Failed    0.03 sec
wine client error:0144: recvmsg: Connection reset by peer
    Start   5: test_filter_response
 4/5 Test   #4: Analysis.Slow .....................***Timeout 1500.01 sec
[==========] Running 1 test from 1 test suite.
 5/5 Test   #5: test_filter_response ..............***Failed    2.10 sec
********* Start testing of TestFilterResponse *********
FAIL!  : TestFilterResponse::plots() 'drawn' returned FALSE.

20% tests passed, 4 tests failed out of 5
"""


class ReadingTheLog(unittest.TestCase):
    def test_every_status_counts_and_only_a_test_that_never_started_runs_again(self):
        self.assertEqual(failed_tests(LOG), {"Calc.Crashes": True, "test_start_up": False, "Analysis.Slow": True,
                                             "test_filter_response": True})
        self.assertEqual(never_started(LOG), ["test_start_up"])

    def test_a_run_again_selects_those_tests_by_name_alone(self):
        self.assertEqual(only(["test_start_up", "Calc.Parses/0"]), r"^(test_start_up|Calc\.Parses/0)$")


if __name__ == "__main__":
    unittest.main()
