"""The game end to end under Xvfb: it draws the cube and its labels, a click
colours a grey cube (and a kill right after a tap loses none of the board), a mouse drag turns the cube (and does not with
--no-mouse-touch), a closed and restarted game resumes the same puzzle, an
unreadable store is moved aside, bad options stop it with exit status 2, it
draws only when something can change the screen, and the desktop's controls
work: wheel zoom, Escape, hover highlight, the window's icon, QUIT, and the
keyboard: Tab rings a button, the arrows move the cube's cursor, Enter colours, Ctrl+Z and Backspace undo.
F11 from full screen gives a window that, title bar and all, fits the screen;
the menu's privacy link hands the desktop's opener the address of the
addresses file the build was configured with (VELQUOR_ADDRESSES_FILE); two
windows on one store keep both windows' solves.
Usage: velquor_e2e.py VELQUOR CASE (draws, tap, drag, resume, store, options, frames, minimised,
windowed, wheel, escape, hover, icon, quit, keys, links, two_windows)"""

import glob
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from x_harness import Window, saturation, seed_store, store_values, wait_until, window_manager

VELQUOR = sys.argv.pop(1)
CASE = sys.argv.pop(1)
PORTRAIT = (540, 960)
CUBE_BOX = (40, 250, 500, 710)  # the middle of the portrait window, where the cube stands


def is_grey(p):
    return saturation(p) < 12 and 70 < p[0] < 225


def grey_pixels(shot, box=CUBE_BOX):
    return sum(is_grey(p) for _, _, p in shot.region(*box))


def coloured_pixels(shot, box=CUBE_BOX):
    return sum(saturation(p) > 80 for _, _, p in shot.region(*box))


def white_pixels(shot, box):
    return sum(min(p) > 200 for _, _, p in shot.region(*box, step=1))


def showing_cube(shot):
    return grey_pixels(shot) > 2000


def showing_rules(shot):
    """The rules screen hides the cube and shows a face of colour swatches."""
    return not showing_cube(shot) and coloured_pixels(shot) > 3000


def frame_times(window):
    """When each frame was drawn (seconds of the game's clock), from --log-frames."""
    return [float(t) for t in re.findall(r"^velquor: frame \d+ drawn at ([\d.]+)$", window.stderr(), re.MULTILINE)]


def grey_face_point(shot):
    """A point well inside a grey cube's face, nearest the middle of the window."""
    cx, cy = shot.width // 2, shot.height // 2
    candidates = sorted((abs(x - cx) + abs(y - cy), x, y) for x, y, p in shot.region(*CUBE_BOX, step=3) if is_grey(p))
    for _, x, y in candidates:
        if all(is_grey(shot.pixel(x + dx, y + dy)) for dx in range(-6, 7, 2) for dy in range(-6, 7, 2)):
            return x, y
    raise AssertionError("no grey cube face in sight")


class VelquorEndToEnd(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.store = os.path.join(self.folder.name, "settings.db")

    def start(self, *options, size=PORTRAIT):
        window = Window(VELQUOR, "--windowed", f"{size[0]}x{size[1]}", "--store", self.store, *options)
        self.addCleanup(window.end)
        return window

    def test_draws(self):
        seed_store(self.store, {"Spelkeus": 7})
        window = self.start()
        cube = window.settled_shot(showing_cube)
        self.assertGreater(coloured_pixels(cube), 500, "the given cubes show their colours")
        self.assertGreater(white_pixels(cube, (0, 860, 540, 960)), 5000, "the play buttons are drawn")
        self.assertEqual(window.close(), 0)
        landscape = self.start(size=(1280, 720))
        shot = landscape.settled_shot(lambda s: grey_pixels(s, (160, 160, 700, 560)) > 2000)
        # Below the white caption (whose smoothed edges are grey too).
        self.assertLess(grey_pixels(shot, (900, 160, 1280, 720)), 50, "the buttons stand in a column beside the cube")
        self.assertGreater(grey_pixels(shot, (100, 0, 860, 200)), 300, "the cube fills the height of a wide window")
        self.assertEqual(landscape.close(), 0)
        os.remove(self.store)
        # A first run shows the rules after a while: text all over the screen.
        first = self.start()
        rules = first.settled_shot(showing_rules)
        self.assertGreater(white_pixels(rules, (0, 0, 540, 300)), 800, "the rules' labels are drawn")
        self.assertEqual(first.close(), 0)

    def test_tap(self):
        seed_store(self.store, {"Spelkeus": 7})
        window = self.start()
        before = window.settled_shot(showing_cube)
        x, y = grey_face_point(before)
        window.click(x, y)
        after = window.settled_shot(lambda shot: shot.pixel(x, y) != before.pixel(x, y))
        self.assertGreater(saturation(after.pixel(x, y)), 60, "the tapped cube took a colour")
        self.assertEqual(window.signal(), 0)
        self.assertIn("velquor: 1\n", window.stderr(), "the tap logged its new colour index")
        self.assertEqual(store_values(self.store)["Spelkeus"], 7)

        # Killed right after a tap, the next start shows the board as it was left.
        again = self.start()
        again.settled_shot(lambda shot: shot.pixel(x, y) == after.pixel(x, y))
        x2, y2 = grey_face_point(after)
        again.click(x2, y2)
        tapped = again.settled_shot(lambda shot: saturation(shot.pixel(x2, y2)) > 60)
        again.signal(signal.SIGKILL)
        relaunched = self.start().settled_shot(showing_cube)
        self.assertLess(relaunched.share_differing(tapped, CUBE_BOX), 0.005, "both coloured cubes are back")

    def dragged_cube(self, accept_after, *options):
        """The share of the cube's pixels a drag changed, once `accept_after(before, shot)`."""
        window = self.start(*options)
        before = window.settled_shot(showing_cube)
        window.drag(120, 480, 420, 480)
        after = window.settled_shot(lambda shot: showing_cube(shot) and accept_after(before, shot))
        self.assertEqual(window.close(), 0)
        return before.share_differing(after, CUBE_BOX)

    def test_drag(self):
        seed_store(self.store, {"Spelkeus": 7})
        moved = self.dragged_cube(lambda before, shot: before.share_differing(shot, CUBE_BOX) > 0.01)
        self.assertGreater(moved, 0.3, "a mouse drag turns the cube as a finger does")
        still = self.dragged_cube(lambda before, shot: True, "--no-mouse-touch")
        self.assertLess(still, 0.005, "without mouse touches a drag turns nothing")

    def cube_of_puzzle(self, number):
        os.remove(self.store)
        seed_store(self.store, {"Spelkeus": number})
        window = self.start()
        shot = window.settled_shot(showing_cube)
        self.assertEqual(window.close(), 0)
        return shot

    def test_resume(self):
        first = self.start()
        first.settled_shot(showing_rules)  # a first run shows the rules after a while
        self.assertEqual(first.close(), 0)
        self.assertEqual(store_values(self.store)["Spelkeus"], 1)

        again = self.start()
        resumed = again.settled_shot(showing_cube)
        # The game's clock ran before that shot, so 6 s on it is well past when a first run shows the rules.
        watched_until = time.monotonic() + 6
        while time.monotonic() < watched_until:
            self.assertTrue(showing_cube(again.shot()), "a resumed game shows no rules screen")
        self.assertEqual(again.close(), 0)

        self.assertLess(resumed.share_differing(self.cube_of_puzzle(1), CUBE_BOX), 0.005, "puzzle 1 is back")
        self.assertGreater(resumed.share_differing(self.cube_of_puzzle(2), CUBE_BOX), 0.01,
                           "another puzzle looks different")

    def test_store(self):
        with open(self.store, "wb") as damaged:
            damaged.write(b"this is not a database" * 100)
        window = self.start()
        window.settled_shot(showing_rules)  # an empty store: a first run
        self.assertEqual(window.close(), 0)
        self.assertIn("could not be read; kept it as", window.stderr())
        aside = glob.glob(self.store + ".unreadable-*")
        self.assertEqual(len(aside), 1, "the unreadable file is kept beside the new one")
        with open(aside[0], "rb") as kept:
            self.assertTrue(kept.read().startswith(b"this is not a database"))
        self.assertEqual(store_values(self.store)["Spelkeus"], 1, "the game started afresh")

    def test_options(self):
        shown = subprocess.run([VELQUOR, "--help"], capture_output=True, text=True)
        self.assertEqual(shown.returncode, 0)
        for option in ("--windowed", "--lang", "--store", "--no-mouse-touch", "--frames"):
            self.assertIn(option, shown.stdout)
        for bad in (["--bogus"], ["--windowed", "12"], ["--lang"]):
            run = subprocess.run([VELQUOR, *bad], capture_output=True, text=True)
            self.assertEqual(run.returncode, 2, bad)
            self.assertIn("see velquor --help", run.stderr)

    def test_frames(self):
        seed_store(self.store, {"Spelkeus": 7})
        window = self.start("--log-frames")
        shot = window.settled_shot(showing_cube)  # the reveal is over
        x, y = grey_face_point(shot)

        def quiet_for(seconds):
            before = len(frame_times(window))
            time.sleep(seconds)
            return len(frame_times(window)) == before

        def draws_again(action):
            wait_until(lambda: quiet_for(0.5), "the last action's frames did not end", poll_seconds=0)
            before = len(frame_times(window))
            time.sleep(1.5)
            self.assertEqual(len(frame_times(window)), before, "nothing is drawn while nothing happens")
            action()
            wait_until(lambda: len(frame_times(window)) > before, "no frame was drawn")

        draws_again(lambda: window.click(x, y))
        draws_again(lambda: window.drag(120, 480, 420, 480))
        draws_again(lambda: window.xdotool("windowsize", window.id, "600", "900"))
        self.assertEqual(window.close(), 0)

        # A first run shows the rules screen 3.9 s after the start: the loop
        # sleeps from the end of the reveal until then. (A loop that went on
        # drawing would leave a frame's time or so before it; on a busy machine
        # the reveal may end late, so the gap asked for is short.)
        os.remove(self.store)
        first = self.start("--log-frames")
        first.settled_shot(showing_rules)
        self.assertEqual(first.close(), 0)
        times = frame_times(first)
        due = next(i for i, t in enumerate(times) if t >= 3.9 - 1e-3)
        self.assertGreater(times[due] - times[due - 1], 0.2, f"frames drawn while waiting for the rules: {times}")
        self.assertLess(times[due], 4.2, "the rules screen is drawn when its time is due")

    def test_minimised(self):
        manager = window_manager()
        self.addCleanup(manager.wait)
        self.addCleanup(manager.terminate)
        window = self.start("--log-frames")  # a first run: the reveal takes 2.28 s
        wait_until(lambda: frame_times(window), "no frame was drawn")
        window.xdotool("windowminimize", window.id)
        drawn = len(frame_times(window))
        time.sleep(0.5)  # the minimise reaches the game
        minimised = len(frame_times(window))
        time.sleep(3)
        self.assertEqual(len(frame_times(window)), minimised, "frames were drawn while minimised")
        self.assertLess(minimised - drawn, 40, "the reveal went on drawing after the minimise")
        window.xdotool("windowactivate", "--sync", window.id)
        # The reveal's remaining cubes come one a frame once the window is back.
        wait_until(lambda: len(frame_times(window)) > minimised + 20, "the reveal did not go on")
        self.assertEqual(window.close(), 0)

    def test_windowed(self):
        manager = window_manager()
        self.addCleanup(manager.wait)
        self.addCleanup(manager.terminate)
        window = Window(VELQUOR, "--store", self.store)  # full screen
        self.addCleanup(window.end)
        screen = frame_of("-root")
        wait_until(lambda: frame_of(window.id)[2:] == screen[2:], "the game did not start full screen")
        window.xdotool("key", "--window", window.id, "F11")
        # The usable area: the screen less what panels take (none here).
        area = [int(n) for n in re.findall(r"\d+", xprop("-root", "_NET_WORKAREA"))[:4]]

        def framed_inside():
            x, y, width, height = frame_of(window.id)
            extents = re.findall(r"\d+", xprop("-id", window.id, "_NET_FRAME_EXTENTS"))
            if width >= screen[2] or len(extents) != 4:
                return None  # still full screen, or not yet framed
            left, right, top, bottom = map(int, extents)
            inside = (x - left >= area[0] and y - top >= area[1] and x + width + right <= area[0] + area[2]
                      and y + height + bottom <= area[1] + area[3])
            return (x, y, width, height, left, right, top, bottom) if inside and top > 0 else None

        wait_until(framed_inside, "the window and its title bar do not fit the screen",
                   lambda: f"{frame_of(window.id)} {xprop('-id', window.id, '_NET_FRAME_EXTENTS')}")
        self.assertEqual(window.close(), 0)

    # The desktop's own controls: the wheel zooms, Escape goes back a screen,
    # a resting mouse highlights its button, the window has the game's icon,
    # and the menu's QUIT saves and ends the program with status 0.

    def resumed(self, puzzle=7):
        seed_store(self.store, {"Spelkeus": puzzle})
        window = self.start()
        return window, window.settled_shot(showing_cube)

    def test_wheel(self):
        window, start = self.resumed()

        def wheel(button, steps):
            window.xdotool("mousemove", "--window", window.id, "270", "480", "click", "--repeat", str(steps),
                           "--delay", "30", str(button))
            return window.settled_shot(showing_cube)

        larger = wheel(4, 5)  # away from the player: zoom in
        self.assertGreater(grey_pixels(larger, (0, 0, 540, 960)), 1.3 * grey_pixels(start, (0, 0, 540, 960)))
        closest = wheel(4, 20)
        self.assertLess(closest.share_differing(wheel(4, 5), (0, 0, 540, 960)), 0.001,
                        "the zoom stops at its narrowest field of view")
        smaller = wheel(5, 30)
        self.assertLess(grey_pixels(smaller, (0, 0, 540, 960)), 0.8 * grey_pixels(start, (0, 0, 540, 960)))
        self.assertLess(smaller.share_differing(wheel(5, 5), (0, 0, 540, 960)), 0.001,
                        "the zoom stops at its widest field of view")
        self.assertEqual(window.close(), 0)

    def test_escape(self):
        window, _ = self.resumed()
        window.xdotool("key", "--window", window.id, "Escape")
        menu = window.settled_shot(lambda shot: not showing_cube(shot))
        self.assertGreater(green_pixels(menu), 2000, "the menu marks the level button of the puzzle")
        window.xdotool("key", "--window", window.id, "Escape")
        window.settled_shot(showing_cube)  # the menu's way back leads to the game
        self.assertEqual(window.close(), 0)

    def test_hover(self):
        window, _ = self.resumed()
        window.xdotool("key", "--window", window.id, "Escape")
        menu = window.settled_shot(lambda shot: green_pixels(shot) > 2000)
        xs, ys = zip(*[(x, y) for x, y, p in menu.region(0, 0, 540, 960) if is_green(p)])
        middle = (sum(xs) // len(xs), sum(ys) // len(ys))
        window.xdotool("mousemove", "--window", window.id, str(middle[0]), str(middle[1]))
        hovered = window.settled_shot(lambda shot: green_pixels(shot) < 100)
        self.assertLess(green_pixels(hovered), 100, "under the mouse the marked button shows its highlighted colour")
        window.xdotool("mousemove", "--window", window.id, "5", "5")
        window.settled_shot(lambda shot: green_pixels(shot) > 2000)
        self.assertEqual(window.close(), 0)

    def test_icon(self):
        window, _ = self.resumed()
        icon = subprocess.run(["xprop", "-id", window.id, "_NET_WM_ICON"], capture_output=True, text=True).stdout
        sizes = re.search(r"Icon \((\d+) x (\d+)\)", icon)
        self.assertIsNotNone(sizes, f"the window has no icon: {icon[:200]}")
        self.assertGreaterEqual(int(sizes.group(1)), 32)
        self.assertEqual(window.close(), 0)

    def test_quit(self):
        window, _ = self.resumed(300)
        window.xdotool("key", "--window", window.id, "Escape")
        window.settled_shot(lambda shot: green_pixels(shot) > 2000)
        # QUIT is the menu's last command, at the bottom right of its grid.
        window.click(397, 868)
        self.assertEqual(window.wait(), 0)
        self.assertEqual(store_values(self.store)["Spelkeus"], 300)

    def test_links(self):
        with open(os.environ["VELQUOR_ADDRESSES_FILE"]) as lines:
            configured = dict(re.match(r"\s*(\w+)\s*=\s*(\S+)", line).groups() for line in lines
                              if line.strip() and not line.lstrip().startswith("#"))
        # The desktop's opener, xdg-open, found on the PATH: this one writes down what it is given.
        opener = os.path.join(self.folder.name, "xdg-open")
        opened = os.path.join(self.folder.name, "opened")
        with open(opener, "w") as script:
            script.write(f'#!/bin/sh\nprintf "%s\\n" "$@" >> {opened}\n')
        os.chmod(opener, 0o755)
        os.environ["PATH"] = self.folder.name + os.pathsep + os.environ["PATH"]
        window, _ = self.resumed()
        window.xdotool("key", "--window", window.id, "Escape")
        window.settled_shot(lambda shot: green_pixels(shot) > 2000)
        window.click(143, 750)  # PRIVACY, the menu's fifth command
        wait_until(lambda: os.path.exists(opened) and open(opened).read(), "nothing reached the opener")
        self.assertEqual(open(opened).read(), configured["privacy"] + "\n")
        self.assertEqual(window.close(), 0)

    def test_keys(self):
        window, start = self.resumed()
        bar = (0, 840, 540, 960)  # the play buttons along the bottom

        def key(name, box):
            before = window.shot()
            window.xdotool("key", "--window", window.id, name)
            return window.settled_shot(lambda shot: before.share_differing(shot, box) > 0.002)

        ringed = key("Tab", bar)
        self.assertLess(start.share_differing(ringed, CUBE_BOX), 0.002, "Tab rings a button, not the cube")
        moved = key("Tab", bar)
        self.assertGreater(ringed.share_differing(moved, bar), 0.002, "the next Tab rings the next button")
        # An arrow takes the focus off the buttons and shows the cursor on the
        # cube; for puzzle 7 the first shows it on a given cube, the second
        # moves it onto a grey one.
        cursor = key("Right", CUBE_BOX)
        self.assertLess(start.share_differing(cursor, bar), 0.002, "the ring left the buttons")
        grey = key("Right", CUBE_BOX)
        window.xdotool("key", "--window", window.id, "Return")
        wait_until(lambda: "velquor: 1\n" in window.stderr(), "Enter did not tap the cube under the cursor")
        # Ctrl+Z and Backspace each take the colour back off.
        for undo in ("ctrl+z", "BackSpace"):
            window.settled_shot(lambda shot: grey.share_differing(shot, CUBE_BOX) > 0.002)
            undone = key(undo, CUBE_BOX)
            self.assertLess(grey.share_differing(undone, CUBE_BOX), 0.002, f"{undo} undid the colour")
            window.xdotool("key", "--window", window.id, "Return")
        self.assertEqual(window.close(), 0)

    def test_two_windows(self):
        # Puzzles 12 and 13 kept one cube short of solved (the cube the first
        # Right arrows put the keyboard's cursor on), so a window solves each
        # with keys alone; 12 last, so both windows start on it.
        last_cube = {puzzle: self.keep_all_but_one(puzzle) for puzzle in (13, 12)}
        a = self.start()
        a.settled_shot(lambda shot: coloured_pixels(shot) > 3000)
        b = self.start()
        b.xdotool("windowmove", b.id, "700", "0")  # side by side
        b.settled_shot(lambda shot: coloured_pixels(shot) > 3000)

        self.solve_with_keys(b, *last_cube[12])
        wait_until(lambda: 12 in finished_in(self.store), "window B's solve of 12 is not in the file")
        self.assertEqual(b.close(), 0)

        a.xdotool("key", "--window", a.id, "Escape")
        a.settled_shot(lambda shot: green_pixels(shot) > 2000)
        a.click(143, 868)  # NEW GAME, the menu's seventh command
        a.settled_shot(lambda shot: green_pixels(shot) < 100 and coloured_pixels(shot) > 3000)
        self.solve_with_keys(a, *last_cube[13])
        wait_until(lambda: 13 in finished_in(self.store), "window A's solve of 13 is not in the file")
        self.assertEqual(a.close(), 0)
        self.assertEqual(finished_in(self.store), [12, 13])

    def keep_all_but_one(self, puzzle):
        """Colours every grey cube of `puzzle` as its solution has it but the one
        the keyboard's cursor reaches first; its Right presses and colour."""
        solution = dict(tuple(map(int, line.split())) for line in subprocess.run(
            [os.environ["VELQUOR_SOLUTION_TAPS"], str(puzzle)], capture_output=True, text=True,
            check=True).stdout.splitlines())
        runner = subprocess.Popen([os.environ["VELQUOR_SCRIPT"], "--store", self.store, "--size", "540x960"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

        def dump(*lines):
            runner.stdin.write("".join(line + "\n" for line in (*lines, "dump")))
            runner.stdin.flush()
            return json.loads(runner.stdout.readline())

        dump(f"set Spelkeus {puzzle}", "start", "wait 3")
        presses = 0
        while (cursor := dump("key Right")["cursor"]) not in solution:
            presses += 1
            self.assertLess(presses, 10, "the cursor reaches no grey cube")
        taps = [f"press-cube {cube}" for cube, colour in solution.items() if cube != cursor for _ in range(colour)]
        self.assertEqual(dump(*taps, "frames 2")["cubes"][cursor - 1]["look"], 0)
        runner.stdin.close()
        self.assertEqual(runner.wait(), 0)
        return presses + 1, solution[cursor]

    def solve_with_keys(self, window, rights, colour):
        for key in ["Right"] * rights + ["Return"] * colour:
            window.xdotool("key", "--window", window.id, key)
            time.sleep(0.1)


def finished_in(store):
    values = store_values(store)
    return sorted(values[f"UitgespeeldeSpellen{i}"] for i in range(values.get("AantalUitgespeeld", 0)))


def xprop(*arguments):
    return subprocess.run(["xprop", *arguments], capture_output=True, text=True).stdout


def frame_of(window):
    """[x, y, width, height] of a window's inside on the screen ("-root": the screen)."""
    info = subprocess.run(["xwininfo", *(["-root"] if window == "-root" else ["-id", window])],
                          capture_output=True, text=True).stdout
    fields = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
    return [int(re.search(rf"{field}:\s+(-?\d+)", info).group(1)) for field in fields]


def is_green(p):
    return p[1] > 150 and p[0] < 80 and p[2] < 80


def green_pixels(shot, box=(0, 0, 540, 960)):
    return sum(is_green(p) for _, _, p in shot.region(*box))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], f"VelquorEndToEnd.test_{CASE}"])
