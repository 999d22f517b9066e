"""Waiting for something to happen, within a limit: every wait of the Windows test goes through
wait_until, so that none can hang the run and each one that runs out says what it waited for."""

import time


def wait_until(condition, timeout, waiting_for, interval=0.05):
    """Calls condition() until it gives something true, and returns that. After timeout seconds
    in vain it notes what it waited for (the check that needed it reports the failure) and returns
    None. The condition is asked once more at the deadline: a slow poll cannot lose its last turn."""
    deadline = time.monotonic() + timeout
    while True:
        last_turn = time.monotonic() >= deadline
        value = condition()
        if value:
            return value
        if last_turn:
            print(f"  (waited {timeout:g} s for {waiting_for} in vain)", flush=True)
            return None
        time.sleep(interval)
