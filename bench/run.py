#!/usr/bin/env python3
"""Builds the benchmarks in Release and runs them all on a private Xvfb display (1280 x 800),
then prints one table: each figure, our value, the floor measured in the same run, the ratio
and the goal.

    bench/run.py [--build DIR] [--no-build] [--idle SECONDS] [--repeat N]

A benchmark is not a test: this script never fails on a figure.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(SOURCE, "tests", "e2e"))

from desktop import Desktop  # noqa: E402  (the private display of the end-to-end roads)

MINIMUM_INTERVAL = 10  # ms: the layer ticks every timer below it every 10 ms
# The main screen's timers at the start: the clock, the slide show and the login box's watcher.
START_TIMERS = (1000, 1000, MINIMUM_INTERVAL)


def build(folder):
    subprocess.run(["cmake", "-S", SOURCE, "-B", folder, "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=Release", "-DZEMLOR_BENCH=ON", "-DZEMLOR_TESTS=OFF"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", folder, "--target", "shell_bench", "bare_qt"],
                   check=True, stdout=subprocess.DEVNULL)


class Bench:
    def __init__(self, folder, desktop):
        self.shell = os.path.join(folder, "bench", "shell_bench")
        self.bare = os.path.join(folder, "bench", "bare_qt")
        self.env = desktop.environment()

    def run(self, program, *args, timeout=120):
        """Runs one measurement; gives the numbers of its result line."""
        result = subprocess.run([program, *map(str, args)], env=self.env, timeout=timeout,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True)
        line = result.stdout.decode().strip().splitlines()[-1]
        return [int(word) for word in line.split()[1:] if word.lstrip("-").isdigit()]

    def startup(self, program, *args):
        started = time.monotonic_ns()
        painted = self.run(program, "startup", *args)[0]
        return painted - started


def editor_first_key_rows(bench):
    """The editor's first key after a document of 2,000,000 characters in one paragraph arrived
    (a paste or a load), against the first key on the same lines ended by line breaks, which
    show the same and which the editor never cuts; the keys after it printed beside."""
    runs = [bench.run(bench.shell, "firstkeys") for _ in range(3)]
    figures = [statistics.median(run[i] for run in runs) for i in range(8)]
    rows = []
    for kind, (first, after, lines_first, lines_after) in (
            ("an on-screen key", figures[0:4]), ("a key typed at the end", figures[4:8])):
        rows.append((f"Editor: the first key ({kind}) after 2,000,000 characters in one paragraph "
                     "arrived", f"{first / 1e6:.2f} ms",
                     f"{lines_first / 1e6:.2f} ms (the same lines, each ended by CR LF)",
                     first / lines_first, 1.5))
        rows.append(("  (the keys after it)", f"{after / 1e6:.2f} ms",
                     f"{lines_after / 1e6:.2f} ms", after / lines_after, None))
    return rows


def text_box_rows(folder, env, idle, build_it):
    """A focused single-line box with a long text, ours against a plain QLineEdit at the same
    place and font (bench/text_box_bench.cpp): idle CPU with the caret blinking, a key typed at
    the end, a 1 MB paste."""
    if build_it:
        subprocess.run(["cmake", "--build", folder, "--target", "text_box_bench"], check=True,
                       stdout=subprocess.DEVNULL)
    program = os.path.join(folder, "bench", "text_box_bench")

    def run(*args):
        result = subprocess.run([program, *map(str, args)], env=env, timeout=idle + 300,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True)
        line = result.stdout.decode().strip().splitlines()[-1]
        return [int(word) for word in line.split()[1:]]

    def idle_percent(side, chars):
        """The median of three runs, with their lowest and highest."""
        runs = []
        for _ in range(3):
            cpu, wall, _paints = run("idle", side, chars, idle)
            runs.append(100 * cpu / wall)
        return statistics.median(runs), min(runs), max(runs)

    def shown(figure):
        return f"{figure[0]:.3f} % ({figure[1]:.3f}-{figure[2]:.3f})"

    rows = []
    megabyte = 1000000
    empty = idle_percent("ours", 0)
    rows.append((f"Text box: CPU idling focused, empty, caret blinking ({idle} s, median of 3)",
                 f"{shown(empty)} of a core", f"{shown(idle_percent('plain', 0))} (plain QLineEdit)",
                 None, None))
    for chars, name in ((megabyte, "1 MB"), (10 * megabyte, "10 MB")):
        ours = idle_percent("ours", chars)
        plain = idle_percent("plain", chars)
        rows.append((f"Text box: CPU idling focused with {name} ({chars:,} characters)",
                     f"{shown(ours)} of a core", f"{shown(empty)} (the empty box)",
                     ours[0] / empty[0] if empty[0] else None, 1.5))
        rows.append(("  (the plain QLineEdit with the same text)", shown(ours), shown(plain),
                     ours[0] / plain[0] if plain[0] else None, None))
    ms = 1e-6
    for figure, args in (
            ("Text box: a key typed at the end of 1 MB (CPU with its frame)", ("key", megabyte)),
            ("Text box: Ctrl+V of 1 MB into the empty box (CPU with its frame)",
             ("paste", megabyte))):
        ours = run(args[0], "ours", *args[1:])[0]
        plain = run(args[0], "plain", *args[1:])[0]
        rows.append((figure, f"{ours * ms:.1f} ms", f"{plain * ms:.1f} ms (plain QLineEdit)",
                     ours / plain, 1.5))
    adder = run("paste", "adder", megabyte)[0]
    plain = run("paste", "plain", megabyte)[0]
    rows.append(("  (the same paste into the time adder's Text3, the shell running)",
                 f"{adder * ms:.1f} ms", f"{plain * ms:.1f} ms (plain QLineEdit)", adder / plain,
                 1.5))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(SOURCE, "build-bench"))
    parser.add_argument("--no-build", action="store_true")
    parser.add_argument("--idle", type=int, default=20, help="seconds of idling measured")
    parser.add_argument("--repeat", type=int, default=11, help="runs of the start-up figure")
    args = parser.parse_args()
    if not args.no_build:
        build(args.build)

    rows = []
    with Desktop(None, "bench") as desktop:
        bench = Bench(args.build, desktop)
        # Warm the file cache and the fonts once before measuring.
        bench.startup(bench.shell)
        bench.startup(bench.bare, *START_TIMERS)
        shell_start, bare_start = [], []
        for _ in range(args.repeat):
            shell_start.append(bench.startup(bench.shell))
            bare_start.append(bench.startup(bench.bare, *START_TIMERS))
        ms = 1e-6
        ours, floor = statistics.median(shell_start) * ms, statistics.median(bare_start) * ms
        rows.append(("Start-up to the first painted main screen", f"{ours:.1f} ms",
                     f"{floor:.1f} ms", ours / floor, 1.5))

        ticks = sorted(bench.run(bench.shell, "tick") for _ in range(3))
        tick, first_round, tick_cpu = ticks[1]
        draw, draw_cpu = sorted(bench.run(bench.bare, "draw") for _ in range(3))[1]
        rows.append(("One slide-show tick and its frame (time; CPU of all threads)",
                     f"{tick / 1e6:.2f} ms; CPU {tick_cpu / 1e6:.2f} ms",
                     f"{draw / 1e6:.2f} ms; CPU {draw_cpu / 1e6:.2f} ms", tick / draw, 2.0))
        rows.append(("  (first round: each wallpaper decoded at the screen's size)",
                     f"{first_round / 1e6:.2f} ms", "", None, None))

        cpu, wall, *intervals = bench.run(bench.shell, "idle", args.idle,
                                          timeout=args.idle + 60)
        effective = [max(MINIMUM_INTERVAL, interval) for interval in intervals]
        bare_cpu, bare_wall = bench.run(bench.bare, "idle", args.idle, *effective,
                                        timeout=args.idle + 60)
        ours, floor = 100 * cpu / wall, 100 * bare_cpu / bare_wall
        rows.append((f"CPU idling unlocked, {args.idle} s (timers: "
                     f"{' '.join(map(str, intervals))} ms)", f"{ours:.2f} % of a core",
                     f"{floor:.2f} %", ours / floor if floor else None, 3.0))
        rows.append(("CPU idling unlocked, against one core", f"{ours:.2f} %", "1 % of a core",
                     ours / 1.0, 1.0))
        # The same after every program has been opened once: every screen exists and every
        # timer of the build ticks (the rocket game's among them).
        all_cpu, all_wall, *all_intervals = bench.run(bench.shell, "idle", args.idle, "all",
                                                      timeout=args.idle + 90)
        all_effective = [max(MINIMUM_INTERVAL, interval) for interval in all_intervals]
        bare_all_cpu, bare_all_wall = bench.run(bench.bare, "idle", args.idle, *all_effective,
                                                timeout=args.idle + 60)
        ours_all, floor_all = 100 * all_cpu / all_wall, 100 * bare_all_cpu / bare_all_wall
        watchers = sum(1 for interval in all_intervals if interval < MINIMUM_INTERVAL)
        rows.append((f"CPU idling unlocked after every program was opened, {args.idle} s "
                     f"({len(all_intervals)} timers, {watchers} of them watchers)",
                     f"{ours_all:.2f} % of a core", f"{floor_all:.2f} %",
                     ours_all / floor_all if floor_all else None, 3.0))
        rows.append(("  (against one core)", f"{ours_all:.2f} %", "1 % of a core", ours_all, 1.0))
        # The same run, seen as the slide show with its real timers: every tick wakes the
        # shared watcher clock, which a tick driven by hand leaves out.
        slide_cpu, slide_wall = bench.run(bench.bare, "slideshow", args.idle,
                                          timeout=args.idle + 60)
        ours_per_s = cpu / (wall / 1e9) / 1e6
        floor_per_s = slide_cpu / (slide_wall / 1e9) / 1e6
        rows.append((f"Slide show with its real timers, CPU per second ({args.idle} s, unlocked)",
                     f"{ours_per_s:.2f} ms", f"{floor_per_s:.2f} ms",
                     ours_per_s / floor_per_s if floor_per_s else None, 2.0))

        keys = [bench.run(bench.shell, "keys") for _ in range(5)]
        on_empty, on_lines, typed_empty, typed_lines, on_paragraph, typed_paragraph = (
            statistics.median(run[i] for run in keys) for i in range(6))
        for figure, ours, floor in (
                ("Editor: an on-screen key on 40,000 characters in lines (CPU with its frame)",
                 on_lines, on_empty),
                ("Editor: a key typed at the end of 40,000 characters in lines", typed_lines,
                 typed_empty),
                ("Editor: an on-screen key on 40,000 characters in one paragraph", on_paragraph,
                 on_empty),
                ("Editor: a key typed at the end of 40,000 characters in one paragraph",
                 typed_paragraph, typed_empty)):
            rows.append((figure, f"{ours / 1e6:.2f} ms", f"{floor / 1e6:.2f} ms (empty document)",
                         ours / floor, 1.5))

        rows += editor_first_key_rows(bench)
        rows += text_box_rows(args.build, bench.env, args.idle, not args.no_build)

        rss, pictures, screens = bench.run(bench.shell, "memory")
        bare_rss = bench.run(bench.bare, "memory")[0]
        mib = 1 / (1024 * 1024)
        floor = bare_rss + pictures
        rows.append((f"Resident memory, {screens} screens opened", f"{rss * mib:.1f} MiB",
                     f"{floor * mib:.1f} MiB (bare window {bare_rss * mib:.1f} + every picture "
                     f"at its shown size {pictures * mib:.1f}, kept decoded for the slide show)",
                     rss / floor, 1.5))
        rows.append(("  (against the bare window alone)", f"{rss * mib:.1f} MiB",
                     f"{bare_rss * mib:.1f} MiB", rss / bare_rss, None))

    print("| Figure | Ours | Floor (same run) | Ratio | Goal |")
    print("|---|---|---|---|---|")
    for figure, ours, floor, ratio, goal in rows:
        ratio_text = "" if ratio is None else f"{ratio:.2f}"
        goal_text = "" if goal is None else f"≤ {goal:g} ({'met' if ratio <= goal else 'MISSED'})"
        print(f"| {figure} | {ours} | {floor} | {ratio_text} | {goal_text} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
