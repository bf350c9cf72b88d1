"""The desktop backend end to end, on a small sample game: it draws cubes and
text, a click changes a cube, and what the game wrote without saving becomes
durable when the window is hidden, when SIGTERM or SIGINT arrives and when the
window is closed. Usage: backend_e2e.py DESKTOP_SAMPLE"""

import os
import signal
import sys
import tempfile
import unittest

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
        self.assertNotIn("taps", store_values(self.store), "the game itself does not save")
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

    def stored_taps(self):
        return store_values(self.store).get("taps") if os.path.exists(self.store) else None


if __name__ == "__main__":
    unittest.main()
