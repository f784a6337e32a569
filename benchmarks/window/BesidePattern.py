#!/usr/bin/env python3
"""The game in a real window beside Pattern (Debian's sgt-puzzles), measured in one run so that
both see the same load: start to the first drawn frame (cold and warm software-GL shader cache),
CPU with a level on screen and no input, CPU while dragging, and peak memory after 5 s idle.

    benchmarks/window/BesidePattern.py --build build/release --peers ../shared/tools/peers

Needs Xvfb, xdotool, a C compiler with Xlib, and the two small X tools of the peers folder
(holder.c keeps the server's state between launches; launchtime.c times the first frame).
Prints medians with min-max over the runs, and the first frame's ratio run by run; the runs of
the two programs are interleaved."""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def peak_megabytes(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def cpu_percent_during(pid, action):
    start, before = time.monotonic(), cpu_seconds(pid)
    action()
    return 100 * (cpu_seconds(pid) - before) / (time.monotonic() - start)


class Program:
    """One program to measure: its command and where on its window a drag goes (fractions of
    the window, from one cell of the grid's top row to another)."""

    def __init__(self, name, command, drag_from, drag_to):
        self.name, self.command = name, command
        self.drag_from, self.drag_to = drag_from, drag_to
        self.figures = {}

    def add(self, key, value):
        self.figures.setdefault(key, []).append(value)


def launch(tools, display, home, program):
    """Starts the program through launchtime; returns its pid and the first drawn frame in ms."""
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CACHE_HOME=f"{home}/cache",
               XDG_CONFIG_HOME=f"{home}/config", XDG_DATA_HOME=f"{home}/share")
    env.pop("SDL_VIDEODRIVER", None)
    out = subprocess.run([f"{tools}/launchtime", f"{home}/first.pnm", *program.command],
                         env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                         timeout=60).stdout.split()
    return int(out[0]), float(out[4])


def window_geometry(display, pid):
    env = dict(os.environ, DISPLAY=display)
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                         capture_output=True, text=True).stdout.split()
    for wid in ids:
        shape = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], env=env,
                               capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in shape.split())
        if int(values["WIDTH"]) >= 100:
            return [int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")]
    raise RuntimeError(f"no window of pid {pid}")


def drag(display, pid, program):
    """A mouse drag as a player makes it: 100 movements 50 ms apart, over about 5 s."""
    x, y, w, h = window_geometry(display, pid)
    at = lambda f: (str(int(x + f[0] * w)), str(int(y + f[1] * h)))
    env = dict(os.environ, DISPLAY=display)
    xdo = lambda *args: subprocess.run(["xdotool", *args], env=env, check=True)
    xdo("mousemove", *at(program.drag_from))
    xdo("mousedown", "1")
    for step in range(100):
        t = (step % 50) / 49 if step < 50 else 1 - (step - 50) / 49
        f = [a + (b - a) * t for a, b in zip(program.drag_from, program.drag_to)]
        xdo("mousemove", *at(f))
        time.sleep(0.05)
    xdo("mouseup", "1")


def stop(pid):
    try:
        os.kill(pid, signal.SIGTERM)
        for _ in range(50):
            os.kill(pid, 0)
            time.sleep(0.1)
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def measure(tools, display, scratch, program, run):
    # Cold: a fresh home, so no shader cache; warm: the same home once more.
    home = f"{scratch}/{program.name}-{run}"
    os.makedirs(home)
    pid, first = launch(tools, display, home, program)
    program.add("first frame, cold (ms)", first)
    stop(pid)
    pid, first = launch(tools, display, home, program)
    program.add("first frame, warm (ms)", first)
    time.sleep(5)
    program.add("peak memory after 5 s idle (MB)", peak_megabytes(pid))
    program.add("CPU idle, 10 s (% of a core)", cpu_percent_during(pid, lambda: time.sleep(10)))
    program.add("CPU dragging, 5 s (% of a core)",
                cpu_percent_during(pid, lambda: drag(display, pid, program)))
    stop(pid)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build/release", help="the game's build folder")
    parser.add_argument("--peers", default="../shared/tools/peers",
                        help="folder with holder.c and launchtime.c")
    parser.add_argument("--display", default=":77")
    parser.add_argument("--size", default="1366x768")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--pattern", default=shutil.which("sgt-pattern", path="/usr/games")
                        or "/usr/games/pattern")
    args = parser.parse_args()

    scratch = tempfile.mkdtemp(prefix="beside-pattern-")
    tools = f"{scratch}/tools"
    os.makedirs(tools)
    for name in ("holder", "launchtime"):
        subprocess.run(["cc", "-O2", f"{args.peers}/{name}.c", "-o", f"{tools}/{name}", "-lX11"],
                       check=True)
    data = f"{scratch}/data"
    subprocess.run([f"{args.build}/benchmarks/FinishedProfile", data], check=True)

    huegrid = Program("huegrid", [os.path.abspath(f"{args.build}/app/huegrid"), "--size",
                                  args.size, "--variant", "phone", "--no-splash", "--data-dir",
                                  data], (0.395, 0.833), (0.685, 0.833))
    pattern = Program("pattern", [args.pattern], (0.25, 0.45), (0.9, 0.45))

    xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", f"{args.size}x24", "-br",
                             "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
    time.sleep(1)
    holder = subprocess.Popen([f"{tools}/holder"], env=dict(os.environ, DISPLAY=args.display))
    try:
        for run in range(args.runs):
            for program in (huegrid, pattern):
                measure(tools, args.display, scratch, program, run)
    finally:
        holder.terminate()
        xvfb.terminate()
        holder.wait()
        xvfb.wait()
        shutil.rmtree(scratch, ignore_errors=True)

    print(f"{'':34}{'Huegrid':>22}{'Pattern':>22}")
    for key in huegrid.figures:
        cells = []
        for program in (huegrid, pattern):
            values = program.figures[key]
            cells.append(f"{statistics.median(values):.1f} ({min(values):.1f}-{max(values):.1f})")
        print(f"{key:34}{cells[0]:>22}{cells[1]:>22}")
    # The machine's speed drifts between runs: the ratio is taken run by run, each Huegrid run
    # against the Pattern run that followed it.
    for key in ("first frame, cold (ms)", "first frame, warm (ms)"):
        ratios = [h / p for h, p in zip(huegrid.figures[key], pattern.figures[key]) if p > 0]
        cell = f"{statistics.median(ratios):.2f} ({min(ratios):.2f}-{max(ratios):.2f})"
        print(f"{key.replace('(ms)', 'Huegrid/Pattern'):34}{cell:>22}")


if __name__ == "__main__":
    main()
