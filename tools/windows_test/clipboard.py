"""The Windows clipboard of a prefix, read through the helper built with the tests
(tests/windows/clipboard_text.cpp): emptied before each copy, read once the new text is there."""

import itertools

from .waiting import wait_until

_reads = itertools.count(1)


class Clipboard:
    def __init__(self, prefix, desktop, helper):
        self.prefix = prefix
        self.desktop = desktop
        self.helper = helper

    def copied_by(self, *keys):
        """Presses the keys; the text they copied (its last line end dropped), or "" when none came."""
        emptied = self.prefix.wine(self.helper, "empty", timeout=60)
        sequence = emptied.out.strip()
        self.desktop.key(*keys)
        if emptied.code == 0 and sequence:
            # The helper looks for the new text inside the prefix, and gives up after 30 s itself.
            output = self.prefix.work / f"clipboard-{next(_reads)}.txt"
            reader = self.prefix.start(self.helper, "wait", sequence, log=output, errors=False)
            if wait_until(lambda: reader.poll() is not None, 40, "the clipboard helper to read the copy",
                          interval=0.02) is None:
                reader.kill()
            elif reader.returncode == 0:
                return output.read_bytes().decode("utf-8", errors="replace").replace("\r", "").rstrip("\n")
        print(f"  (nothing copied by {' '.join(keys)})", flush=True)
        return ""
