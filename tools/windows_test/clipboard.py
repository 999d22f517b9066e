"""The Windows clipboard of a prefix, read through the helper built with the tests
(tests/windows/clipboard_text.cpp): emptied before each copy, read once the new text is there."""

import itertools

from .waiting import wait_until

_outputs = itertools.count(1)


class Clipboard:
    def __init__(self, prefix, desktop, helper):
        self.prefix = prefix
        self.desktop = desktop
        self.helper = helper

    def _start(self, *args):
        output = self.prefix.work / f"clipboard-{next(_outputs)}.txt"
        return output, self.prefix.start(self.helper, *args, log=output, errors=False)

    @staticmethod
    def _output(started, waiting_for):
        """What the helper printed, once it has ended; None when it failed."""
        output, process = started
        if wait_until(lambda: process.poll() is not None, 40, waiting_for, interval=0.02) is None:
            process.kill()
            return None
        return output.read_bytes().decode("utf-8", errors="replace") if process.returncode == 0 else None

    def empty(self):
        """Starts emptying the clipboard, for copied_by: started before the keys that lead to the
        copy, it runs while they take effect."""
        return self._start("empty")

    def copied_by(self, *keys, emptied=None):
        """Presses the keys once the clipboard is empty; the text they copied (its last line end
        dropped), or "" when none came (the helper waits 30 s for it)."""
        sequence = (self._output(emptied or self.empty(), "the clipboard helper to empty the clipboard") or "").strip()
        self.desktop.key(*keys)
        if sequence:
            text = self._output(self._start("wait", sequence), "the clipboard helper to read the copy")
            if text is not None:
                return text.replace("\r", "").rstrip("\n")
        print(f"  (nothing copied by {' '.join(keys)})", flush=True)
        return ""
