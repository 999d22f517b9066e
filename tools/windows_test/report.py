"""What the run prints: "== section" lines, a line per passed check, "  FAILED: ..." per failed
one (with the tail of its log where there is one), and the count of failures at the end."""


class Report:
    def __init__(self):
        self.failures = 0

    @staticmethod
    def section(title):
        print(f"== {title}", flush=True)

    @staticmethod
    def passed(text):
        print(f"  {text}", flush=True)

    def fail(self, text, log="", lines=20):
        print(f"  FAILED: {text}", flush=True)
        tail = log.rstrip("\n").splitlines()[-lines:]
        for line in tail:
            print(f"    | {line}", flush=True)
        self.failures += 1

    def expect(self, ok, passed, failed):
        """Reports a check whose outcome is already known; returns it."""
        if ok:
            self.passed(passed)
        else:
            self.fail(failed)
        return ok
