"""A virtual display for the run: Xvfb with openbox as its window manager, ended with the run."""

import contextlib
import os
import select
import subprocess

from .waiting import wait_until


class DisplayFailed(Exception):
    pass


@contextlib.contextmanager
def virtual_display():
    """Yields the display's name (":N"). Xvfb picks a free display number itself and writes it to
    us (-displayfd): never another program's server, whatever else runs on this machine."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    window_manager = None
    try:
        received = bytearray()

        def display_number():
            if select.select([read_end], [], [], 0)[0]:
                chunk = os.read(read_end, 64)
                if not chunk:
                    raise DisplayFailed("test-windows: Xvfb ended before it named its display")
                received.extend(chunk)
            return received.decode().strip() if received.endswith(b"\n") else None

        number = wait_until(display_number, 30, "Xvfb to name its display")
        if not number:
            raise DisplayFailed("test-windows: Xvfb did not start")
        display = f":{number}"
        window_manager = subprocess.Popen(
            ["openbox"], env={**os.environ, "DISPLAY": display},
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        yield display
    finally:
        for process in (window_manager, xvfb):
            if process:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        os.close(read_end)
