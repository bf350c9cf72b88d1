#!/usr/bin/env python3
"""Puts every figure of one `make bench` run into one table: figure, value,
goal, the reference measured in the same run, and whether the goal is met.

    bench/figures_table.py RESULTS_DIR

RESULTS_DIR holds what bench/figures.sh gathered: NAME_bench.json (Google
Benchmark), soak.json and damaged_store.json (GoogleTest), fuzz/*.json
(fuzz/run.sh), desktop.txt and web.txt (the figures scripts' tables), and
missing.txt (one line a figure that could not be measured, with why).
"""
import json
import re
import sys
from pathlib import Path

UNIT_NS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}

# Benchmark -> (figure, goal in ns or None, goal as written).
BENCHMARK_GOALS = {
    "BM_PlaySceneFrame": ("frame of the play scene (headless)", 20e3, "< 20 µs"),
    "BM_PressEndWithSolutionCheck": ("press end with the solution check", 2e3, "< 2 µs"),
    "BM_ReloadSpel1": ("reload of Spel1", 1e6, "< 1 ms"),
    "BM_CountSolutionsOfAllRecords": ("counting solutions of all 1000 records", 10e6, "< 10 ms"),
    "BM_GenerateCatalogue": ("generating the whole catalogue", 60e9, "< 1 min"),
    "BM_SaveBesideAMillionUnrelatedRows": ("store: a save beside 10^6 unrelated rows", 5e6, "< 5 ms"),
    "BM_EndOfFrameDurabilityWrite": ("store: the end-of-frame durability write", 2e6, "< 2 ms"),
    "BM_TapWriteWithAThousandKeptBoardsOnDisk": (
        "kept boards: a tap's frame and its end-of-frame write, 1000 boards kept (store file)", 2e6, "< 2 ms"),
    "BM_TapWriteWithAThousandKeptBoardsInMemory": (
        "kept boards: a tap's frame and its end-of-frame write, 1000 boards kept (headless)", 2e6, "< 2 ms"),
}

# Benchmarks whose figures are counters: name -> [(figure, counter, unit, goal, limit or None, reference)], the
# reference a counter named so (shown with its value) or a text, or None.
COUNTER_GOALS = {
    "BM_FramesWithADurabilityWrite": [
        ("store: frames of played puzzles that carry a durability write the player did not ask for",
         "unasked_share_percent", "%", "< 1 %", 1.0, "frames"),
        ("store: frames of played puzzles that carry a durability write (each tap keeps its board)",
         "share_percent", "%", "", None, "frames")],
    "BM_SetUpWithAKeptBoard": [("kept boards: the set-up with a kept board, more than without",
                                "more_than_without_us", "µs", "< 1000 µs", 1000.0, None)],
    "BM_CopiesOnOneStoreWithKills": [
        ("store soak: solves a copy showed saved and the file lost, 2-5 copies with kill -9 among them",
         "lost", "solves", "0", 0.5, "kills"),
        ("store soak: copies not killed that exited non-zero", "failed_exits", "copies", "0", 0.5, None)],
    "BM_StoreSizeWithAThousandKeptBoards": [
        ("kept boards: store file with 1000 boards kept", "sqlite_kb", "KB", "< 200 KB", 200.0, None)],
}


def duration(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def benchmark_rows(results):
    rows = []
    for path in sorted(results.glob("*_bench.json")):
        for bench in json.loads(path.read_text())["benchmarks"]:
            ns = bench["real_time"] * UNIT_NS[bench["time_unit"]]
            name = bench["name"].split("/")[0]
            if name in COUNTER_GOALS:
                for figure, counter, unit, goal, limit, reference in COUNTER_GOALS[name]:
                    value = bench[counter]
                    seen = f"of {bench[reference]:.0f} {reference}" if reference in bench else "—"
                    met = "—" if limit is None else ("yes" if value < limit else "no")
                    rows.append((figure, f"{value:.2f} {unit}", goal or "—", seen, met))
                continue
            figure, goal_ns, goal = BENCHMARK_GOALS.get(name, (f"{path.stem}: {name}", None, "—"))
            met = "—" if goal_ns is None else ("yes" if ns < goal_ns else "no")
            rows.append((figure, duration(ns), goal, "—", met))
    return rows


def gtest_cases(path):
    suites = json.loads(path.read_text())["testsuites"]
    return [case for suite in suites for case in suite["testsuite"]]


def soak_rows(results):
    path = results / "soak.json"
    if not path.exists():
        return []
    case = gtest_cases(path)[0]
    growth, level = int(case["memory_growth_bytes"]), int(case["memory_after_first_100_bytes"])
    met = "yes" if not case.get("failures") and growth <= 1 << 20 else "no"
    return [("soak: memory growth over 10,000 reloads", f"{growth / 1024:+.1f} KB", "<= 1 MB",
             f"in use after the first 100: {level / 2**20:.1f} MB", met)]


def damaged_store_rows(results):
    path = results / "damaged_store.json"
    if not path.exists():
        return []
    cases = gtest_cases(path)
    passed = sum(1 for case in cases if not case.get("failures"))
    return [("damaged-store cases passed", f"{passed} of {len(cases)}", "all", "—",
             "yes" if passed == len(cases) else "no")]


def fuzz_rows(results):
    rows = []
    for path in sorted((results / "fuzz").glob("*.json")):
        run = json.loads(path.read_text())
        rows.append((f"fuzzing {run['target']}",
                     f"{run['exec_per_sec']} runs/s, corpus {run['corpus_files']} files",
                     "no crash", f"{run['runs']} runs in {run['seconds']} s from the seeds",
                     "yes" if run["status"] == "ok" else "no"))
    return rows


def table_of(text):
    """The rows of a figures script's own table, as dicts by its header."""
    lines = [line for line in text.splitlines() if line.strip()]
    start = next((i for i, line in enumerate(lines) if line.split()[0] == "figure"), None)
    if start is None:  # the script died before its table: its failure is in missing.txt
        return [], []
    header = re.split(r"\s{2,}", lines[start].strip())
    return header, [dict(zip(header, re.split(r"\s{2,}", line.strip()))) for line in lines[start + 1:]
                    if len(re.split(r"\s{2,}", line.strip())) == len(header)]


def goal_met(value, goal):
    """Compares the last number of a value ("181 ms = 1.05x", "110.2 (+12.3)") with a
    goal such as "<= 1.30x", ">= 0.80x", "<= +15 MB" or "<= 250 KB"."""
    goal_match = re.match(r"(<=|>=|<|>)\s*\+?(\d+(?:\.\d+)?)", goal)
    numbers = re.findall(r"[-+]?\d+(?:\.\d+)?", value)
    if not goal_match or not numbers:
        return "—"
    relation, limit = goal_match.group(1), float(goal_match.group(2))
    got = float(numbers[-1])
    ok = {"<": got < limit, "<=": got <= limit, ">": got > limit, ">=": got >= limit}[relation]
    return "yes" if ok else "no"


def script_rows(results, name, label):
    path = results / name
    if not path.exists():
        return []
    header, rows = table_of(path.read_text())
    made = []
    for row in rows:
        if "reference" in header:  # figure, value, goal, reference
            value, reference = row["value"], row["reference"]
        else:  # figure, ours, the reference's, the ratio or difference, goal
            ours, theirs, relation = header[1], header[2], header[3]
            value = f"{row[ours]} ({row[relation]})"
            reference = f"{theirs} {row[theirs]}"
        made.append((f"{label}: {row['figure']}", value, row["goal"], reference, goal_met(value, row["goal"])))
    return made


def missing_rows(results):
    path = results / "missing.txt"
    if not path.exists():
        return []
    return [(line.split(":", 1)[0], "not measured", "—", line.split(":", 1)[1].strip(), "—")
            for line in path.read_text().splitlines() if ":" in line]


def main():
    results = Path(sys.argv[1])
    rows = [("figure", "value", "goal", "reference (same run)", "met")]
    rows += benchmark_rows(results)
    rows += script_rows(results, "desktop.txt", "desktop")
    rows += script_rows(results, "web.txt", "web")
    rows += soak_rows(results) + fuzz_rows(results) + damaged_store_rows(results) + missing_rows(results)
    widths = [max(len(row[c]) for row in rows) for c in range(len(rows[0]))]
    for i, row in enumerate(rows):
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
        if i == 0:
            print("  ".join("-" * width for width in widths))


if __name__ == "__main__":
    main()
