"""Drives a program's window under Xvfb for the end-to-end tests: start and
stop it, screenshots as pixels (ImageMagick's import), clicks and drags
(xdotool), closing the window as a window manager would, and reading its
SQLite store."""

import ctypes
import os
import signal
import sqlite3
import subprocess
import tempfile
import time

DEADLINE_SECONDS = 120


class Shot:
    """A screenshot of one window: width, height and RGB bytes."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def region(self, x0, y0, x1, y1, step=2):
        for y in range(max(y0, 0), min(y1, self.height), step):
            for x in range(max(x0, 0), min(x1, self.width), step):
                yield x, y, self.pixel(x, y)

    def share_differing(self, other, box, tolerance=24):
        """Share of the box's pixels whose colour differs between two shots."""
        total = changed = 0
        for x, y, p in self.region(*box):
            total += 1
            q = other.pixel(x, y)
            changed += max(abs(a - b) for a, b in zip(p, q)) > tolerance
        return changed / max(total, 1)


def wait_until(found, failure, details=lambda: "", poll_seconds=0.2):
    """Asks `found` until it gives something true, for up to DEADLINE_SECONDS:
    a loaded machine can make a start or a frame slow."""
    deadline = time.monotonic() + DEADLINE_SECONDS
    while time.monotonic() < deadline:
        result = found()
        if result:
            return result
        time.sleep(poll_seconds)
    raise AssertionError(f"{failure} within {DEADLINE_SECONDS} s {details()}".rstrip())


def saturation(p):
    return max(p) - min(p)


class Window:
    """A program under test with its window on the current X display."""

    def __init__(self, program, *arguments):
        self.log = tempfile.TemporaryFile(mode="w+")
        # Two rasteriser threads each, so that parallel runs do not starve one another.
        # Only X: without it SDL would quietly fall back to drawing off screen.
        self.process = subprocess.Popen([program, *arguments], stderr=self.log,
                                        env=dict(os.environ, LP_NUM_THREADS="2", SDL_VIDEODRIVER="x11"))
        try:
            self.id = self._find_window()
        except AssertionError:
            self.end()
            raise

    def _find_window(self):
        def visible_window():
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended at start with {self.process.returncode}: {self.stderr()}")
            # By process: a window of an earlier run can outlive its program for a moment.
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                   capture_output=True, text=True).stdout.split()
            return found[-1] if found else None

        return wait_until(visible_window, "no window appeared", self.stderr)

    def stderr(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def shot(self):
        ppm = subprocess.run(["import", "-window", self.id, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
        # Header: "P6", width, height and the largest value, each followed by one whitespace byte.
        fields, start = [], 0
        while len(fields) < 4:
            while ppm[start:start + 1].isspace():
                start += 1
            end = start
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[start:end])
            start = end + 1
        width, height = int(fields[1]), int(fields[2])
        return Shot(width, height, ppm[start:start + 3 * width * height])

    def settled_shot(self, accept):
        """The first screenshot that `accept`s and equals the one 0.3 s before it."""
        previous = [self.shot()]

        def settled():
            time.sleep(0.3)
            shot = self.shot()
            still = shot.rgb == previous[0].rgb
            previous[0] = shot
            return shot if still and accept(shot) else None

        return wait_until(settled, "the window did not settle", poll_seconds=0)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], check=True)

    def click(self, x, y):
        self.xdotool("mousemove", "--window", self.id, str(x), str(y), "click", "1")

    def drag(self, x0, y0, x1, y1, steps=20):
        self.xdotool("mousemove", "--window", self.id, str(x0), str(y0), "mousedown", "1")
        for k in range(1, steps + 1):
            time.sleep(0.03)
            x = x0 + (x1 - x0) * k // steps
            y = y0 + (y1 - y0) * k // steps
            self.xdotool("mousemove", "--window", self.id, str(x), str(y))
        time.sleep(0.1)
        self.xdotool("mouseup", "1")

    def close(self):
        """Asks the window to close, as a window manager's close button does."""
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 19)]

        display = x11.XOpenDisplay(None)
        event = ClientMessage(type=33, window=int(self.id), format=32)
        event.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, int(self.id), 0, 0, ctypes.byref(event))
        x11.XFlush(display)
        x11.XCloseDisplay(display)
        return self.wait()

    def signal(self, number=signal.SIGTERM):
        self.process.send_signal(number)
        return self.wait()

    def wait(self):
        return self.process.wait(timeout=DEADLINE_SECONDS)

    def end(self):
        """Kills the program if a failed test left it running."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


def window_manager():
    """Starts openbox on the current display and waits until it manages windows
    (it owns the WM_S0 selection then); a bare Xvfb cannot minimise a window."""
    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = x11.XGetSelectionOwner.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    try:
        selection = x11.XInternAtom(display, b"WM_S0", 0)
        wait_until(lambda: manager.poll() is not None or x11.XGetSelectionOwner(display, selection),
                   "openbox did not start")
    finally:
        x11.XCloseDisplay(display)
    if manager.poll() is not None:
        raise AssertionError(f"openbox ended at start with {manager.returncode}")
    return manager


def store_values(path):
    with sqlite3.connect(path) as db:
        return dict(db.execute("SELECT key, value FROM settings"))


def seed_store(path, values):
    with sqlite3.connect(path) as db:
        db.execute("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)")
        db.executemany("INSERT INTO settings VALUES(?, ?)", values.items())
