"""An abort on demand, to prove that the prefixes' context managers undo a run that stops midway
(tools/windows_test/check_abort_cleanup.py): with ZVENAR_TEST_WINDOWS_ABORT_AFTER=STEP in the
environment, the run raises InjectedAbort the first time it finishes the step of that name."""

import os

VARIABLE = "ZVENAR_TEST_WINDOWS_ABORT_AFTER"


class InjectedAbort(Exception):
    def __init__(self, step):
        super().__init__(f"aborted after {step}")
        self.step = step


def step_done(step):
    if os.environ.get(VARIABLE) == step:
        raise InjectedAbort(step)
