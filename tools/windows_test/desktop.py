"""The virtual display as a user sees it: keys pressed, text typed, windows found by their titles,
and pictures of them (xdotool, xwininfo, xprop and ImageMagick's import)."""

import os
import re
import subprocess
import time

from .waiting import wait_until


class Desktop:
    def __init__(self, display, shots=None):
        self.env = {**os.environ, "DISPLAY": display}
        self.shots = shots

    def _run(self, *args, check=False):
        return subprocess.run(args, env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, timeout=60, check=check).stdout.decode(errors="replace")

    # ---- the keyboard: each press given time to take effect, as a user's would ------------------
    def key(self, *keys):
        self._run("xdotool", "key", "--delay", "30", *keys)
        time.sleep(0.15)

    def type(self, text):
        self._run("xdotool", "type", "--delay", "15", text)
        time.sleep(0.1)

    # ---- windows -------------------------------------------------------------------------------
    def visible_window(self, title):
        """The visible window whose title is exactly title, now; None when there is none."""
        found = self._run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").split()
        return found[0] if found else None

    def window(self, title, timeout=30):
        return wait_until(lambda: self.visible_window(title), timeout, f"the window «{title}»")

    def gone(self, title, timeout=10):
        return bool(wait_until(lambda: not self.visible_window(title), timeout, f"the window «{title}» to close"))

    def activate(self, window):
        self._run("xdotool", "windowactivate", "--sync", window)

    def active_window(self):
        """The window that has the keyboard now; None when none has."""
        return self._run("xdotool", "getactivewindow").strip() or None

    # ---- pictures ------------------------------------------------------------------------------
    def capture(self, window, path):
        """The window's inside, as a picture file."""
        self._run("import", "-window", window, str(path), check=True)

    def shot(self, window, name):
        """With --screenshots: the window with its frame, cut from the screen, as shots/name."""
        if not self.shots or not window:
            return
        info = self._run("xwininfo", "-id", window)

        def field(label):
            match = re.search(rf"^\s*{label}:\s*(-?\d+)", info, re.MULTILINE)
            return int(match.group(1)) if match else 0

        x, y = field("Absolute upper-left X"), field("Absolute upper-left Y")
        width, height = field("Width"), field("Height")
        extents = self._run("xprop", "-id", window, "_NET_FRAME_EXTENTS").partition("= ")[2]
        left, right, top, bottom = ([int(n) for n in extents.split(",") if n.strip()] + [0] * 4)[:4]
        self._run("import", "-window", "root", "-crop",
                  f"{width + left + right}x{height + top + bottom}+{x - left}+{y - top}", "+repage",
                  os.path.join(self.shots, name), check=True)
