#!/usr/bin/env python3
"""The game in a real window beside Pattern (Debian's sgt-puzzles), measured in one run so that
both see the same load, in a wide and a tall window: start to the first drawn frame (cold and
warm software-GL shader cache), peak memory, CPU with a level on screen and no input, CPU while
dragging (with a coin flying and without), and the game's other screens: the main menu and the
phone start screen left alone, the win screen, the splash, scrolling the level browser and
panning a zoomed board, with the longest frame of the last two.

    benchmarks/window/BesidePattern.py --build build/release --peers ../shared/tools/peers

Needs Xvfb, xdotool, a C compiler with Xlib, and the two small X tools of the peers folder
(holder.c keeps the server's state between launches; launchtime.c times the first frame).
Prints one table: medians with min-max over the runs, Pattern's figures from the same runs, the
first frame's ratio run by run, and each goal. The runs of the two programs are interleaved; a
fixed seed places the level's coins alike in every run."""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")
ZOOMED_LEVEL = ("108", "1")  # a 25 x 25 level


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


class Figures:
    def __init__(self):
        self.values = {}

    def add(self, key, value):
        self.values.setdefault(key, []).append(value)


class Session:
    """One shape of window: its display, its programs' figures, and what the game's layout at
    that size needs (where the level's cells lie)."""

    def __init__(self, args, tools, scratch, size, display):
        self.args, self.tools, self.scratch, self.size = args, tools, scratch, size
        self.display = display
        self.width, self.height = (int(v) for v in size.split("x"))
        self.huegrid, self.pattern = Figures(), Figures()
        self.game = os.path.abspath(f"{args.build}/app/huegrid")

    def env(self, home):
        env = dict(os.environ, DISPLAY=self.display, HOME=home, XDG_CACHE_HOME=f"{home}/cache",
                   XDG_CONFIG_HOME=f"{home}/config", XDG_DATA_HOME=f"{home}/share")
        env.pop("SDL_VIDEODRIVER", None)
        return env

    def data(self, name, *profile):
        """A data folder with the profile FinishedProfile writes; what it prints."""
        folder = f"{self.scratch}/{self.size}-{name}-{time.monotonic_ns()}"
        if not profile:
            os.makedirs(folder)
            return folder, ""
        out = subprocess.run([f"{self.args.build}/benchmarks/FinishedProfile", folder, *profile],
                             check=True, capture_output=True, text=True).stdout
        return folder, out

    def launch(self, home, command):
        """Starts through launchtime; returns the pid and the first drawn frame in ms."""
        os.makedirs(home, exist_ok=True)
        out = subprocess.run([f"{self.tools}/launchtime", f"{home}/first.pnm", *command],
                             env=self.env(home), stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True, timeout=60).stdout.split()
        return int(out[0]), float(out[4])

    def game_command(self, data, *extra):
        return [self.game, "--size", self.size, "--data-dir", data, "--seed",
                str(self.args.seed), *extra]

    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.display), check=True)

    def window(self, pid):
        env = dict(os.environ, DISPLAY=self.display)
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                             capture_output=True, text=True).stdout.split()
        for wid in ids:
            shape = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], env=env,
                                   capture_output=True, text=True).stdout
            values = dict(line.split("=", 1) for line in shape.split())
            if int(values["WIDTH"]) >= 100:
                return [int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")]
        raise RuntimeError(f"no window of pid {pid}")

    def at(self, pid, fraction):
        x, y, w, h = self.window(pid)
        return str(int(x + fraction[0] * w)), str(int(y + fraction[1] * h))

    def drag(self, pid, start, end, button="1"):
        """A mouse drag as a player makes it: 100 movements 50 ms apart, over about 5 s, from
        `start` to `end` (fractions of the window) and back."""
        self.xdo("mousemove", *self.at(pid, start))
        self.xdo("mousedown", button)
        for step in range(100):
            t = (step % 50) / 49 if step < 50 else 1 - (step - 50) / 49
            self.xdo("mousemove", *self.at(pid, [a + (b - a) * t for a, b in zip(start, end)]))
            time.sleep(0.05)
        self.xdo("mouseup", button)

    def board_layout(self, data, *extra):
        """The level's grid as the game lays it out at this size: (left, top, width, height)
        in window pixels, w, h, and the coins of its first page."""
        dump = f"{data}/layout.json"
        probe = f"{data}-probe"
        shutil.copytree(data, probe)
        subprocess.run([self.game, "--headless", "--size", self.size, "--data-dir", probe,
                        "--seed", str(self.args.seed), "--variant", "phone", "--no-splash",
                        "--frames", "400", "--dump", dump, *extra],
                       check=True, capture_output=True)
        board = json.load(open(dump))["board"]
        return board["fieldRect"], board["w"], board["h"], board["pages"][0]["coins"]

    def cell(self, layout, x, y):
        """The centre of cell (x, y), y from the bottom row, as a fraction of the window."""
        (left, top, width, height), w, h = layout[0], layout[1], layout[2]
        return ((left + (x + 0.5) * width / w) / self.width,
                (top + (h - y - 0.5) * height / h) / self.height)

    def frames_between(self, times, start, end):
        longest = [ms for began, ms in times if start <= began <= end]
        return max(longest) if longest else 0.0

    @staticmethod
    def frame_times(path):
        if not os.path.exists(path):
            return []
        with open(path) as f:
            return [tuple(float(v) for v in line.split()) for line in f if line.strip()]

    # The measurements, one launch each.

    def level(self, run):
        data, _ = self.data("level", "1", "1")
        layout = self.board_layout(data)
        home = f"{self.scratch}/{self.size}-huegrid-{run}"
        command = self.game_command(data, "--variant", "phone", "--no-splash")
        pid, first = self.launch(home, command)  # cold: a fresh home, no shader cache
        self.huegrid.add("first frame, cold (ms)", first)
        stop(pid)
        pid, first = self.launch(home, command)  # warm: the same home once more
        self.huegrid.add("first frame, warm (ms)", first)
        time.sleep(5)
        self.huegrid.add("level: peak memory (MB)", peak_megabytes(pid))
        self.huegrid.add("level: CPU idle (%)", cpu_percent_during(pid, lambda: time.sleep(10)))
        coins = sorted({y for x, y in layout[3]})
        with_coin = coins[0] if coins else 0
        without = next(y for y in range(layout[2]) if y not in coins)
        self.huegrid.add("dragging, a coin flying (%)", cpu_percent_during(
            pid, lambda: self.drag(pid, self.cell(layout, 0, with_coin),
                                   self.cell(layout, layout[1] - 1, with_coin))))
        time.sleep(3)
        self.huegrid.add("dragging, no coin (%)", cpu_percent_during(
            pid, lambda: self.drag(pid, self.cell(layout, 0, without),
                                   self.cell(layout, layout[1] - 1, without))))
        stop(pid)

    def pattern_run(self, run):
        home = f"{self.scratch}/{self.size}-pattern-{run}"
        pid, first = self.launch(home, [self.args.pattern])
        self.pattern.add("first frame, cold (ms)", first)
        stop(pid)
        pid, first = self.launch(home, [self.args.pattern])
        self.pattern.add("first frame, warm (ms)", first)
        time.sleep(5)
        self.pattern.add("level: peak memory (MB)", peak_megabytes(pid))
        self.pattern.add("level: CPU idle (%)", cpu_percent_during(pid, lambda: time.sleep(10)))
        self.pattern.add("dragging, no coin (%)", cpu_percent_during(
            pid, lambda: self.drag(pid, (0.25, 0.45), (0.9, 0.45))))
        stop(pid)

    def splash_and_main_menu(self, run):
        # A first start on the desktop: the splash pictures, then the main menu.
        data, _ = self.data("splash")
        home = f"{self.scratch}/{self.size}-splash-{run}"
        pid, _ = self.launch(home, self.game_command(data, "--variant", "desktop"))
        self.huegrid.add("splash, its 7 s (%)", cpu_percent_during(pid, lambda: time.sleep(7)))
        time.sleep(6)  # the cover over the menu clears, and its light's turn is learnt
        self.huegrid.add("main menu: CPU idle (%)",
                         cpu_percent_during(pid, lambda: time.sleep(10)))
        self.huegrid.add("main menu: peak memory (MB)", peak_megabytes(pid))
        stop(pid)

    def start_screen(self, run):
        data, _ = self.data("start", "1", "1")
        home = f"{self.scratch}/{self.size}-start-{run}"
        pid, _ = self.launch(home, self.game_command(data, "--variant", "phone", "--no-splash",
                                                     "--screen", "menu_mobile"))
        time.sleep(5)
        self.huegrid.add("start screen: CPU idle (%)",
                         cpu_percent_during(pid, lambda: time.sleep(10)))
        stop(pid)

    def win(self, run):
        data, left = self.data("win", "1", "1", "--one-cell-left")
        layout = self.board_layout(data)
        x, y = (int(v) for v in left.split())
        home = f"{self.scratch}/{self.size}-win-{run}"
        pid, _ = self.launch(home, self.game_command(data, "--variant", "phone", "--no-splash"))
        time.sleep(3)
        self.xdo("mousemove", *self.at(pid, self.cell(layout, x, y)))
        self.xdo("click", "1")
        time.sleep(6)  # the win display comes in
        self.huegrid.add("win screen: CPU idle (%)",
                         cpu_percent_during(pid, lambda: time.sleep(10)))
        stop(pid)

    def scrolling(self, run):
        data, _ = self.data("browser", "1", "1")
        home = f"{self.scratch}/{self.size}-browser-{run}"
        times = f"{home}/frames.txt"
        pid, _ = self.launch(home, self.game_command(
            data, "--variant", "phone", "--no-splash", "--screen", "menu_mobile",
            "--frame-times", times))
        tall = self.height > self.width
        time.sleep(3)
        self.xdo("mousemove", *self.at(pid, (0.5, 0.31) if tall else (0.26, 0.49)))
        self.xdo("click", "1")  # the game's card opens the browser
        time.sleep(2)
        self.xdo("mousemove", *self.at(pid, (0.5, 0.6) if tall else (0.5, 0.755)))
        self.xdo("click", "1")  # the browser's first hint
        time.sleep(2)
        self.xdo("mousemove", *self.at(pid, (0.5, 0.55) if tall else (0.45, 0.6)))

        def notches():
            for notch in range(100):  # ten down, ten up, ... over 10.7 s
                self.xdo("click", "5" if notch // 10 % 2 == 0 else "4")
                time.sleep(0.107)

        start = time.monotonic()
        self.huegrid.add("scrolling the browser (%)", cpu_percent_during(pid, notches))
        end = time.monotonic()
        stop(pid)
        self.huegrid.add("scrolling: longest frame (ms)",
                         self.frames_between(self.frame_times(times), start, end))

    def panning(self, run):
        data, _ = self.data("zoom", *ZOOMED_LEVEL)
        layout = self.board_layout(data)
        home = f"{self.scratch}/{self.size}-zoom-{run}"
        times = f"{home}/frames.txt"
        pid, _ = self.launch(home, self.game_command(data, "--variant", "phone", "--no-splash",
                                                     "--frame-times", times))
        time.sleep(3)
        centre = self.cell(layout, layout[1] // 2, layout[2] // 2)
        self.xdo("mousemove", *self.at(pid, centre))
        for _ in range(4):  # zoom in by 1.25 a notch
            self.xdo("click", "4")
            time.sleep(0.2)
        time.sleep(2)
        start = time.monotonic()
        self.huegrid.add("panning a zoomed board (%)", cpu_percent_during(
            pid, lambda: self.drag(pid, (centre[0] - 0.15, centre[1] - 0.1),
                                   (centre[0] + 0.15, centre[1] + 0.1), button="2")))
        end = time.monotonic()
        stop(pid)
        self.huegrid.add("panning: longest frame (ms)",
                         self.frames_between(self.frame_times(times), start, end))


def stop(pid):
    try:
        os.kill(pid, signal.SIGTERM)
        for _ in range(50):
            os.kill(pid, 0)
            time.sleep(0.1)
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


# The goals, as (row, the most it may be, or a ratio to Pattern's when "x Pattern").
GOALS = {
    "first frame, warm (ms)": (1.3, "x Pattern"),
    "level: CPU idle (%)": (1, ""),
    "dragging, a coin flying (%)": (8, ""),
    "dragging, no coin (%)": (8, ""),
    "main menu: CPU idle (%)": (2, ""),
    "start screen: CPU idle (%)": (2, ""),
    "win screen: CPU idle (%)": (2, ""),
    "splash, its 7 s (%)": (15, ""),
    "scrolling the browser (%)": (15, ""),
    "scrolling: longest frame (ms)": (16, ""),
    "panning a zoomed board (%)": (15, ""),
    "panning: longest frame (ms)": (16, ""),
    "main menu: peak memory (MB)": (45, ""),
}


def spread(values):
    return f"{statistics.median(values):.1f} ({min(values):.1f}-{max(values):.1f})"


def table(session):
    print(f"\n{session.size}")
    print(f"{'':34}{'Huegrid':>22}{'Pattern':>22}{'goal':>16}  met")
    for key, values in session.huegrid.values.items():
        theirs = session.pattern.values.get(key)
        goal, kind = GOALS.get(key, (None, ""))
        median = statistics.median(values)
        if kind:  # unknown without Pattern's runs
            ratios = [h / p for h, p in zip(values, theirs or []) if p > 0]
            met = statistics.median(ratios) <= goal if ratios else None
            goal_text = f"{goal} {kind}"
        else:
            met = None if goal is None else median <= goal
            goal_text = "" if goal is None else f"<= {goal}"
        print(f"{key:34}{spread(values):>22}{spread(theirs) if theirs else '-':>22}"
              f"{goal_text:>16}  {'' if met is None else 'yes' if met else 'NO'}")
    # The machine's speed drifts between runs: the ratio is taken run by run, each Huegrid run
    # against the Pattern run that followed it.
    for key in ("first frame, cold (ms)", "first frame, warm (ms)"):
        ours, theirs = session.huegrid.values.get(key), session.pattern.values.get(key)
        if not ours or not theirs:
            continue
        ratios = [h / p for h, p in zip(ours, theirs) if p > 0]
        print(f"{key.replace('(ms)', 'Huegrid/Pattern'):34}{spread(ratios):>22}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build/release", help="the game's build folder")
    parser.add_argument("--peers", default="../shared/tools/peers",
                        help="folder with holder.c and launchtime.c")
    parser.add_argument("--displays", default=":77,:78",
                        help="X displays to start, one for each size")
    parser.add_argument("--sizes", default="1366x768,720x1280")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seed", type=int, default=7, help="the game's random numbers")
    parser.add_argument("--only", default="",
                        help="measure only these, by name: level,pattern,splash,start,win,"
                             "scrolling,panning")
    parser.add_argument("--pattern", default=shutil.which("sgt-pattern", path="/usr/games")
                        or "/usr/games/pattern")
    args = parser.parse_args()

    scratch = tempfile.mkdtemp(prefix="beside-pattern-")
    tools = f"{scratch}/tools"
    os.makedirs(tools)
    for name in ("holder", "launchtime"):
        subprocess.run(["cc", "-O2", f"{args.peers}/{name}.c", "-o", f"{tools}/{name}", "-lX11"],
                       check=True)
    sessions, servers = [], []
    try:
        for size, display in zip(args.sizes.split(","), args.displays.split(",")):
            servers.append(subprocess.Popen(["Xvfb", display, "-screen", "0", f"{size}x24",
                                             "-br", "-nolisten", "tcp"],
                                            stderr=subprocess.DEVNULL))
            time.sleep(1)
            servers.append(subprocess.Popen([f"{tools}/holder"],
                                            env=dict(os.environ, DISPLAY=display)))
            sessions.append(Session(args, tools, scratch, size, display))
        chosen = set(filter(None, args.only.split(",")))
        for run in range(args.runs):
            for s in sessions:
                measures = {"level": s.level, "pattern": s.pattern_run,
                            "splash": s.splash_and_main_menu, "start": s.start_screen,
                            "win": s.win, "scrolling": s.scrolling, "panning": s.panning}
                for name, measure in measures.items():
                    if not chosen or name in chosen:
                        measure(run)
    finally:
        for server in reversed(servers):
            server.terminate()
            server.wait()
        shutil.rmtree(scratch, ignore_errors=True)

    with open("/proc/loadavg") as f:
        print(f"load average at the end: {' '.join(f.read().split()[:3])}")
    for s in sessions:
        table(s)


if __name__ == "__main__":
    main()
