"""The real shell on a display of its own, driven the way a person drives it.

A Desktop starts a private Xvfb display at 1280 x 800 (the server picks a free display number
itself, so desktops can run side by side), a private configuration folder, and the real
`zemlor` executable. It clicks at the pixel places of controls (twips / 15), types on the
keyboard, takes screenshots, reads and offers the X clipboard, and watches the process's exit.
Everything it starts dies with it: on leaving the `with` block, on an exception, on SIGTERM
from CTest, and (through the parent-death signal) even when the Python process is killed.

On request the display also gets a window manager (openbox), or a private session bus with the
AT-SPI accessibility bus and registry that screen readers use, before the shell starts.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1280, 800
TWIPS_PER_PIXEL = 15

LIGHT_YELLOW = (255, 255, 128)
BLACK = (0, 0, 0)


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Rect:
    """A control's place and size in twips, as the layouts give them."""

    def __init__(self, left, top, width, height):
        self.left, self.top, self.width, self.height = left, top, width, height

    def inside(self, left, top, width, height):
        """A child's rectangle, given relative to this one (a control inside a frame)."""
        return Rect(self.left + left, self.top + top, width, height)

    def inner(self, pixels):
        """The rectangle without a border of so many pixels (a box's frame, which shows the
        focus)."""
        border = pixels * TWIPS_PER_PIXEL
        return Rect(self.left + border, self.top + border, self.width - 2 * border,
                    self.height - 2 * border)

    def moved(self, dx, dy):
        """The rectangle moved by so many pixels."""
        return Rect(self.left + dx * TWIPS_PER_PIXEL, self.top + dy * TWIPS_PER_PIXEL,
                    self.width, self.height)

    def centre(self):
        return pixel(self.left + self.width / 2), pixel(self.top + self.height / 2)

    def pixels(self):
        """(x0, y0, x1, y1) in pixels, x1 and y1 excluded."""
        return (pixel(self.left), pixel(self.top),
                min(WIDTH, pixel(self.left + self.width)),
                min(HEIGHT, pixel(self.top + self.height)))

    def fill_points(self, margin=4):
        """Points of the control's own surface away from its border and its centred caption:
        a little inside each corner and in the middle of the left and right edges."""
        x0, y0, x1, y1 = self.pixels()
        m = margin
        xm, ym = (x0 + x1) // 2, (y0 + y1) // 2
        return [(x0 + m, y0 + m), (x1 - 1 - m, y0 + m), (x0 + m, y1 - 1 - m),
                (x1 - 1 - m, y1 - 1 - m), (x0 + m, ym), (x1 - 1 - m, ym), (xm, y0 + m)]


def pixel(twips):
    return int(twips // TWIPS_PER_PIXEL)


def near(colour, expected, tolerance=6):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


class Shot:
    """One screenshot of the whole display (24-bit RGB)."""

    def __init__(self, data, taken):
        self.data = data
        self.taken = taken

    def at(self, x, y):
        i = (y * WIDTH + x) * 3
        return tuple(self.data[i:i + 3])

    def crop(self, rect):
        x0, y0, x1, y1 = rect.pixels()
        rows = [self.data[(y * WIDTH + x0) * 3:(y * WIDTH + x1) * 3] for y in range(y0, y1)]
        return b"".join(rows)

    def filled(self, rect, colour=LIGHT_YELLOW):
        """True when the control's surface shows the colour (an opaque control is there)."""
        return all(near(self.at(x, y), colour) for x, y in rect.fill_points())

    def dark_pixels(self, rect, limit=80):
        """The pixels of a control that are nearly black: its text, when it is drawn in black."""
        x0, y0, x1, y1 = rect.pixels()
        count = 0
        for y in range(y0, y1):
            row = self.data[(y * WIDTH + x0) * 3:(y * WIDTH + x1) * 3]
            for i in range(0, len(row), 3):
                if row[i] < limit and row[i + 1] < limit and row[i + 2] < limit:
                    count += 1
        return count

    def difference(self, other, rect, slack=0, tolerance=0):
        """The share of the rectangle's pixels that differ between two shots by more than the
        tolerance in some colour. With a slack, the least difference when this shot's content
        is moved by up to so many pixels: a centred text may stand a pixel aside, its smoothed
        edges shaded a little otherwise, and still read the same."""
        b = other.crop(rect)
        least = 1.0
        for dx in range(-slack, slack + 1):
            for dy in range(-slack, slack + 1):
                a = self.crop(rect.moved(dx, dy))
                differing = sum(1 for i in range(0, len(a), 3)
                                if max(abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]),
                                       abs(a[i + 2] - b[i + 2])) > tolerance)
                least = min(least, differing / max(1, len(a) // 3))
        return least

    def save(self, path):
        subprocess.run(["convert", "-size", f"{WIDTH}x{HEIGHT}", "-depth", "8", "rgb:-", path],
                       input=self.data, check=False, timeout=30)


def _die_with_parent():
    # Linux: the child gets SIGKILL when the Python process ends, however it ends.
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def _adopt_orphans():
    """Linux: what the services leave behind when their parent ends (the accessibility bus,
    the registry) becomes a child of this process, so that close() can reap it."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(36, 1)  # PR_SET_CHILD_SUBREAPER


def _reap_orphans(timeout=2):
    deadline = time.monotonic() + timeout
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return  # no child is left
        if pid == 0:
            if time.monotonic() > deadline:
                return
            time.sleep(0.02)


def _terminate_on_signals():
    def stop(signum, _frame):
        raise SystemExit(128 + signum)

    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, stop)


class Desktop:
    """A private display with the shell on it. Use as a context manager."""

    def __init__(self, zemlor, road, artifacts=None, window_manager=False, accessibility=False):
        self.zemlor = zemlor
        self.window_manager = window_manager
        self.accessibility = accessibility
        self.services = []  # the window manager, the session bus and the AT-SPI bus launcher
        self.bus = None
        self.road = road
        self.artifacts = artifacts
        self.folder = tempfile.mkdtemp(prefix=f"zemlor-e2e-{road}-")
        self.config = os.path.join(self.folder, "config")
        self.runtime = os.path.join(self.folder, "runtime")
        os.makedirs(self.config)
        os.makedirs(self.runtime, mode=0o700)
        self.xvfb = None
        self.shell = None
        self.helpers = []  # xclip processes that offer the clipboard
        self.files = []
        self.display = None
        self.started = None
        self.last_shot = None

    # The display and the program

    def __enter__(self):
        _terminate_on_signals()
        _adopt_orphans()
        try:
            self._start_display()
            if self.window_manager:
                self._start_window_manager()
            if self.accessibility:
                self._start_accessibility()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, value, trace):
        if kind is not None:
            self._report()
        self.close()
        return False

    def _start_display(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=self._file("xvfb.log"),
            start_new_session=True, preexec_fn=_die_with_parent)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        try:
            # The server writes its display number once it takes connections.
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                check(left > 0 and self.xvfb.poll() is None, "Xvfb did not start")
                ready, _, _ = select.select([read_end], [], [], left)
                if ready:
                    chunk = os.read(read_end, 16)
                    check(chunk, "Xvfb did not start")
                    number += chunk
        finally:
            os.close(read_end)
        self.display = ":" + number.decode().strip()

    def _service(self, args, name, **kwargs):
        process = subprocess.Popen(args, env=self.environment(), stdin=subprocess.DEVNULL,
                                   stderr=self._file(f"{name}.log"), start_new_session=True,
                                   preexec_fn=_die_with_parent, **kwargs)
        self.services.append(process)
        return process

    def _until(self, condition, timeout, what):
        deadline = time.monotonic() + timeout
        while not condition():
            check(time.monotonic() < deadline, f"{what} did not start")
            time.sleep(0.05)

    def _start_window_manager(self):
        self._service(["openbox", "--sm-disable"], "openbox", stdout=subprocess.DEVNULL)

        def managing():
            result = self._x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            return b"window id" in result.stdout

        self._until(managing, 20, "openbox")

    def _start_accessibility(self):
        """A session bus of its own, the accessibility bus launched on it, and accessibility
        switched on as a screen reader switches it on."""
        bus = self._service(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                             "--print-address=1"], "dbus", stdout=subprocess.PIPE)
        ready, _, _ = select.select([bus.stdout], [], [], 20)
        check(ready, "the session bus did not start")
        self.bus = bus.stdout.readline().decode().strip()
        check(self.bus, "the session bus gave no address")
        self._service(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi",
                      stdout=subprocess.DEVNULL)

        def enabled():
            result = self._x(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                              "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                              "string:org.a11y.Status", "string:IsEnabled",
                              "variant:boolean:true"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            return result.returncode == 0

        self._until(enabled, 20, "the accessibility bus")

    def environment(self):
        env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR",
                     "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"):
            env.pop(name, None)
        env.update(DISPLAY=self.display, XDG_CONFIG_HOME=self.config,
                   XDG_RUNTIME_DIR=self.runtime, QT_QPA_PLATFORM="xcb")
        if self.bus:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus
        # Under AddressSanitizer the roads keep every memory check but the leak check at the
        # exit: its stop-the-world tracer now and then crashes on the threads that Qt's X
        # platform is tearing down (and libdbus keeps a buffer to the end). The unit tests run
        # the leak check over the same code.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        return env

    def write_settings(self, text):
        """The shell's settings file ($XDG_CONFIG_HOME/Zemlor/zemlor.ini)."""
        folder = os.path.join(self.config, "Zemlor")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "zemlor.ini"), "w", encoding="utf-8") as file:
            file.write(text)

    def start(self):
        _stop(self.shell)
        self.shell = subprocess.Popen(
            [self.zemlor], env=self.environment(), stdin=subprocess.DEVNULL,
            stdout=self._file("stdout"), stderr=self._file("stderr"),
            start_new_session=True, preexec_fn=_die_with_parent)
        self.started = time.monotonic()

    def _file(self, name):
        file = open(os.path.join(self.folder, name), "wb")
        self.files.append(file)
        return file

    def alive(self):
        return self.shell is not None and self.shell.poll() is None

    def wait_exit(self, timeout):
        """The exit status, or None when the program still runs after the timeout."""
        try:
            return self.shell.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stderr(self):
        with open(os.path.join(self.folder, "stderr"), "rb") as file:
            return file.read().decode("utf-8", "replace")

    def close(self):
        for process in [self.shell] + self.helpers + self.services[::-1] + [self.xvfb]:
            _stop(process)
        for service in self.services:
            # What a service started outlives it in its process group (the accessibility bus).
            try:
                os.killpg(service.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        _reap_orphans()
        for file in self.files:
            file.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def _report(self):
        if self.shell is not None:
            print(f"zemlor's stderr:\n{self.stderr()}", file=sys.stderr)
        if self.artifacts and self.xvfb is not None and self.xvfb.poll() is None:
            os.makedirs(self.artifacts, exist_ok=True)
            path = os.path.join(self.artifacts, f"{self.road}.png")
            try:
                self.shot().save(path)
                print(f"the display at the failure: {path}", file=sys.stderr)
            except Exception as error:  # the report must not hide the failure itself
                print(f"no screenshot of the failure: {error}", file=sys.stderr)

    # What a person sees

    def _x(self, args, **kwargs):
        return subprocess.run(args, env=self.environment(), timeout=20, **kwargs)

    def shot(self):
        taken = time.monotonic()
        data = self._x(["import", "-window", "root", "-depth", "8", "rgb:-"],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout
        check(len(data) == WIDTH * HEIGHT * 3, "the screenshot has an unexpected size")
        self.last_shot = Shot(data, taken)
        return self.last_shot

    def wait_for(self, condition, timeout, what):
        """Takes screenshots until condition(shot) holds; gives the first shot where it does."""
        deadline = time.monotonic() + timeout
        while True:
            shot = self.shot()
            if condition(shot):
                return shot
            if time.monotonic() > deadline:
                raise Failure(f"{what}: not seen within {timeout} s")
            check(self.alive(), f"{what}: the program ended (status {self.shell.returncode})")
            time.sleep(0.05)

    def holds(self, condition, duration, what):
        """Checks for a while that condition(shot) keeps holding."""
        deadline = time.monotonic() + duration
        while time.monotonic() < deadline:
            check(condition(self.shot()), what)
            time.sleep(0.1)

    # What a person does

    def click(self, rect):
        x, y = rect.centre()
        self._x(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)

    def type(self, text):
        self._x(["xdotool", "type", "--delay", "30", "--", text], check=True)

    def key(self, *keys):
        """Presses keys or key combinations by their X names ("ctrl+a", "Return")."""
        self._x(["xdotool", "key", "--delay", "30", "--", *keys], check=True)

    def clipboard(self):
        """The text on the X clipboard, as another program reads it."""
        result = self._x(["xclip", "-o", "-selection", "clipboard"], stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
        check(result.returncode == 0, f"xclip could not read the clipboard: {result.stderr!r}")
        return result.stdout.decode("utf-8")

    def offer_clipboard(self, text):
        """Puts a text on the X clipboard from another program (xclip keeps offering it until
        someone else takes the clipboard); gives that program's process."""
        helper = subprocess.Popen(["xclip", "-i", "-selection", "clipboard", "-quiet"],
                                  env=self.environment(), stdin=subprocess.PIPE,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  start_new_session=True, preexec_fn=_die_with_parent)
        self.helpers.append(helper)
        helper.stdin.write(text.encode("utf-8"))
        helper.stdin.close()
        deadline = time.monotonic() + 10
        while self.clipboard() != text:
            check(time.monotonic() < deadline, "xclip did not take the clipboard")
            time.sleep(0.05)
        return helper


def _stop(process):
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(3)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()
