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


def spread(values, scale=1.0, digits=2, unit=""):
    """The median of the runs with their least and greatest."""
    values = [value * scale for value in values]
    return (statistics.median(values),
            f"{statistics.median(values):.{digits}f}{unit} "
            f"({min(values):.{digits}f}-{max(values):.{digits}f})")


def idle_rows(bench, seconds, runs, where, every_program=True, slide_show=True):
    """Idle CPU of the unlocked main screen (and after every program was opened) against the
    bare window that shows the same, each run `runs` times, the shell and the floor in turn."""
    def percent(result):
        return 100 * result[0] / result[1]

    shell, shell_all, floor = [], [], []
    intervals = []
    for _ in range(runs):
        cpu, wall, *intervals = bench.run(bench.shell, "idle", seconds, timeout=seconds + 60)
        shell.append((cpu, wall))
        floor.append(bench.run(bench.bare, "idle", seconds, timeout=seconds + 60))
        if every_program:
            cpu, wall, *all_intervals = bench.run(bench.shell, "idle", seconds, "all",
                                                  timeout=seconds + 90)
            shell_all.append((cpu, wall))
    ours, ours_text = spread([percent(run) for run in shell], unit=" %")
    base, base_text = spread([percent(run) for run in floor], unit=" %")
    rows = [(f"CPU idling unlocked{where}, {seconds} s, median of {runs} (min-max); timers "
             f"{' '.join(map(str, intervals))} ms", ours_text, base_text,
             ours / base if base else None, 1.5),
            (f"  (against one core{where})", f"{ours:.2f} %", "1 % of a core", ours, 1.0)]
    if every_program:
        watchers = sum(1 for interval in all_intervals if interval < MINIMUM_INTERVAL)
        every, every_text = spread([percent(run) for run in shell_all], unit=" %")
        rows.append((f"CPU idling unlocked after every program was opened{where} "
                     f"({len(all_intervals)} timers, {watchers} of them watchers)", every_text,
                     base_text, every / base if base else None, 1.5))
    if slide_show:
        # The same runs seen as the slide show with its real timers, against the bare window
        # that only swaps its two pictures.
        slides = [bench.run(bench.bare, "slideshow", seconds, timeout=seconds + 60)
                  for _ in range(runs)]
        per_s = [cpu / (wall / 1e9) / 1e6 for cpu, wall in shell]
        ours_s, ours_s_text = spread(per_s, unit=" ms")
        base_s, base_s_text = spread([cpu / (wall / 1e9) / 1e6 for cpu, wall in slides],
                                     unit=" ms")
        rows.append((f"Slide show with its real timers, CPU per second ({seconds} s, unlocked)",
                     ours_s_text, base_s_text, ours_s / base_s if base_s else None, 2.0))
    return rows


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


def editor_paste_rows(bench):
    """A 1,000,000-character paste in one paragraph, one word of digits (Ctrl+V into the empty
    editor) with its frame, against the same text arriving whole (a load); the first key typed after each."""
    runs = [bench.run(bench.shell, "paste") for _ in range(3)]
    arrived, after_arrival, pasted, after_paste = (
        statistics.median(run[i] for run in runs) for i in range(4))
    return [
        ("Editor: a paste (Ctrl+V) of 1,000,000 characters in one word, with its frame",
         f"{pasted / 1e6:.1f} ms", f"{arrived / 1e6:.1f} ms (the same text arriving whole)",
         pasted / arrived, 1.5),
        ("  (the first key typed after it)", f"{after_paste / 1e6:.2f} ms",
         f"{after_arrival / 1e6:.2f} ms", after_paste / after_arrival, 1.5),
    ]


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
    parser.add_argument("--runs", type=int, default=3, help="runs of each idle figure")
    args = parser.parse_args()
    if not args.no_build:
        build(args.build)

    rows = []
    with Desktop(None, "bench") as desktop:
        bench = Bench(args.build, desktop)
        # The floor shows what the shell's first frame shows, read from the shell itself.
        layout = os.path.join(args.build, "bench", "first-frame.txt")
        with open(layout, "wb") as file:
            file.write(subprocess.run([bench.shell, "layout"], env=bench.env, timeout=60,
                                      stdout=subprocess.PIPE, check=True).stdout)
        # Warm the file cache and the fonts once before measuring.
        bench.startup(bench.shell)
        bench.startup(bench.bare, layout, *START_TIMERS)
        shell_start, bare_start = [], []
        for _ in range(args.repeat):
            shell_start.append(bench.startup(bench.shell))
            bare_start.append(bench.startup(bench.bare, layout, *START_TIMERS))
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

        idle = idle_rows(bench, args.idle, args.runs, "")
        rows += idle
    # A screen-reader user's shell: the accessibility bus on, as the screen-reader roads start it.
    with Desktop(None, "bench", accessibility=True) as reader_desktop:
        rows += idle_rows(Bench(args.build, reader_desktop), args.idle, args.runs,
                          ", accessibility bus on", every_program=False, slide_show=False)
    with Desktop(None, "bench") as desktop:
        bench = Bench(args.build, desktop)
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
        rows += editor_paste_rows(bench)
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
