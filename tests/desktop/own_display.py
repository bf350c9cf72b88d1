"""Runs a command on an X display of its own: starts Xvfb, which picks a free
display number itself (-displayfd), so that runs in parallel never share or
race for one, and stops it when the command ends. The server never resets:
by default Xvfb resets whenever its last client leaves, and a program that
connects during that moment (a game started right after the previous one
closed) is refused.
Usage: own_display.py XVFB COMMAND [ARGUMENT ...]; exits with the command's status."""

import os
import selectors
import subprocess
import sys
import time

SCREEN = "1920x1080x24"
START_SECONDS = 120


def read_display_number(pipe, server):
    """The number Xvfb writes once it accepts connections."""
    deadline = time.monotonic() + START_SECONDS
    selector = selectors.DefaultSelector()
    selector.register(pipe, selectors.EVENT_READ)
    written = b""
    while not written.endswith(b"\n"):
        if server.poll() is not None:
            raise SystemExit(f"Xvfb ended at start with {server.returncode}")
        if time.monotonic() > deadline:
            raise SystemExit(f"Xvfb gave no display number within {START_SECONDS} s")
        if selector.select(timeout=1):
            written += os.read(pipe, 64)
    return written.decode().strip()


def main(xvfb, command):
    read_end, write_end = os.pipe()
    server = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp",
                               "-noreset"],
                              pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        display = read_display_number(read_end, server)
        return subprocess.run(command, env=dict(os.environ, DISPLAY=":" + display)).returncode
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
