"""The desktop backend end to end, on a small sample game: it draws cubes and
text, a click changes a cube, and what the game wrote is durable by the end of
its frame, and saved again when the window is hidden, when SIGTERM, SIGINT,
SIGHUP or SIGQUIT arrives, when the window is closed and when the X server goes
away; a save that fails at the quit ends the run with status 3; a path that
cannot hold a store and a display nobody can see are refused.
Usage: backend_e2e.py DESKTOP_SAMPLE"""

import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import unittest

from own_display import read_display_number
from x_harness import Window, saturation, store_values, wait_until

SAMPLE = sys.argv.pop(1)
BACKGROUND = (29, 34, 48)


def centre_of(shot):
    return shot.width // 2, shot.height // 2


def coloured_pixels(shot):
    return sum(saturation(p) > 80 for _, _, p in shot.region(0, 300, 600, 500))


def drawn(shot):
    return coloured_pixels(shot) > 1000


class BackendEndToEnd(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.store = os.path.join(self.folder.name, "settings.db")

    def tearDown(self):
        self.folder.cleanup()

    def start(self):
        window = Window(SAMPLE, "--windowed", "600x800", "--store", self.store)
        self.addCleanup(window.end)
        return window

    def tap_middle_cube(self, window):
        before = window.settled_shot(drawn)
        x, y = centre_of(before)
        window.click(x, y)
        after = window.settled_shot(lambda shot: shot.pixel(x, y) != before.pixel(x, y))
        return before.pixel(x, y), after.pixel(x, y)

    def test_draws_cubes_and_text(self):
        window = self.start()
        shot = window.settled_shot(lambda shot: shot.pixel(0, 0) == BACKGROUND)
        self.assertGreater(coloured_pixels(shot), 1000, "the coloured cubes are drawn")
        title = [p for _, _, p in shot.region(0, 40, 600, 160, 1)]
        self.assertGreater(sum(min(p) > 200 for p in title), 300, "the title's white text is drawn")
        self.assertGreater(sum(p == BACKGROUND for p in title), len(title) // 2, "around it, the clear colour")
        self.assertEqual(window.close(), 0)

    def test_click_changes_the_cube_and_the_quit_saves_it(self):
        window = self.start()
        grey, coloured = self.tap_middle_cube(window)
        self.assertLess(saturation(grey), 20, "the middle cube starts grey")
        self.assertGreater(saturation(coloured), 80, "one tap gives it a colour")
        wait_until(lambda: self.stored_taps() == 1, "the tap is not in the file by the end of its frame")
        self.assertEqual(window.signal(signal.SIGTERM), 0)
        self.assertEqual(store_values(self.store)["taps"], 1, "SIGTERM saves before the quit")

    def test_hidden_window_and_sigint_save(self):
        window = self.start()
        self.tap_middle_cube(window)
        window.xdotool("windowunmap", "--sync", window.id)
        wait_until(lambda: self.stored_taps() == 1, "hiding the window saved no tap")
        window.xdotool("windowmap", "--sync", window.id)
        self.tap_middle_cube(window)
        self.assertEqual(window.signal(signal.SIGINT), 0)
        self.assertEqual(store_values(self.store)["taps"], 2, "SIGINT saves before the quit")

    def test_closing_the_window_saves_and_the_next_run_reads_it(self):
        window = self.start()
        self.tap_middle_cube(window)
        self.assertEqual(window.close(), 0)
        self.assertEqual(store_values(self.store)["taps"], 1)
        window = self.start()
        self.tap_middle_cube(window)
        self.assertEqual(window.close(), 0)
        self.assertEqual(store_values(self.store)["taps"], 2, "the second run went on from the saved count")

    def test_hangup_and_quit_signals_save_and_end_the_game(self):
        for number in (signal.SIGHUP, signal.SIGQUIT):
            with self.subTest(signal=number):
                window = self.start()
                self.tap_middle_cube(window)
                self.assertEqual(window.signal(number), 0)
                self.assertGreaterEqual(store_values(self.store)["taps"], 1)

    def test_a_kill_right_after_a_tap_finds_it_in_the_file(self):
        window = self.start()
        self.tap_middle_cube(window)  # the tap's frame is drawn, so it has ended
        window.signal(signal.SIGKILL)
        self.assertEqual(store_values(self.store)["taps"], 1)

    def test_a_lost_x_server_connection_saves_and_ends_the_game(self):
        read_end, write_end = os.pipe()
        server = subprocess.Popen([shutil.which("Xvfb"), "-displayfd", str(write_end), "-screen", "0", "800x900x24",
                                   "-nolisten", "tcp", "-noreset"], pass_fds=[write_end],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.addCleanup(server.wait)
        self.addCleanup(server.kill)
        display = os.environ["DISPLAY"]
        os.environ["DISPLAY"] = ":" + read_display_number(read_end, server)
        try:
            window = self.start()
            self.tap_middle_cube(window)
        finally:
            os.environ["DISPLAY"] = display
        server.kill()
        self.assertEqual(window.wait(), 1)
        self.assertIn("the connection to the X server was lost", window.stderr())
        self.assertEqual(store_values(self.store)["taps"], 1)

    def test_a_save_that_fails_at_the_quit_says_so_and_ends_with_status_3(self):
        window = self.start()
        self.tap_middle_cube(window)
        holder = sqlite3.connect(self.store, isolation_level=None)
        self.addCleanup(holder.close)
        holder.execute("BEGIN IMMEDIATE")  # another process holds the store past the quit's wait
        self.tap_middle_cube(window)
        self.assertEqual(window.signal(signal.SIGTERM), 3)
        holder.execute("ROLLBACK")
        said = [line for line in window.stderr().splitlines() if "at the quit, saving failed" in line]
        self.assertEqual(len(said), 1, window.stderr())
        self.assertIn("what changed since the last save is lost", said[0])
        self.assertEqual(store_values(self.store)["taps"], 1, "the first tap stays saved")

    def test_a_store_path_that_cannot_hold_a_store_is_refused_and_left_alone(self):
        for path, reason in ((self.folder.name, "is a folder"), ("/dev/null", "not a regular file")):
            with self.subTest(path=path):
                run = subprocess.run([SAMPLE, "--windowed", "600x800", "--store", path], capture_output=True,
                                     text=True, timeout=60)
                self.assertEqual(run.returncode, 2)
                self.assertIn(reason, run.stderr)
        self.assertTrue(os.path.isdir(self.folder.name))
        self.assertFalse(os.path.isfile("/dev/null"))

    def test_no_display_gives_no_invisible_game(self):
        environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        run = subprocess.run([SAMPLE, "--windowed", "600x800", "--store", self.store], capture_output=True, text=True,
                             env=environment, timeout=60)
        self.assertEqual(run.returncode, 1)
        self.assertIn("no display to open a window on", run.stderr)

    def stored_taps(self):
        return store_values(self.store).get("taps") if os.path.exists(self.store) else None


if __name__ == "__main__":
    unittest.main()
