"""What a screen reader reads of the shell: a private session bus with the AT-SPI bus on a
Desktop, and the program's accessibility tree read through it.

Start it before the program: the program finds the accessibility bus through the session bus
when it starts, and Qt's bridge is switched on for it as for a running screen reader.
"""

import json
import os
import select
import shutil
import subprocess
import time

from desktop import Failure, _die_with_parent, check

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
TREE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_tree.py")


def _python_with_pyatspi():
    """The first Python that can import pyatspi (Debian installs it for its own python3)."""
    for python in ("/usr/bin/python3", shutil.which("python3")):
        if python and subprocess.run([python, "-c", "import pyatspi"], capture_output=True,
                                     timeout=30).returncode == 0:
            return python
    raise Failure("no Python with pyatspi (python3-pyatspi) is installed")


class Accessibility:
    def __init__(self, desktop):
        self.desktop = desktop
        self.python = _python_with_pyatspi()
        check(os.path.exists(BUS_LAUNCHER), "the AT-SPI bus launcher (at-spi2-core) is missing")
        address = self._session_bus()
        desktop.extra_environment.update(DBUS_SESSION_BUS_ADDRESS=address,
                                         QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        launcher = subprocess.Popen(
            [BUS_LAUNCHER, "--launch-immediately"], env=desktop.environment(),
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=desktop._file("at-spi.log"), start_new_session=True,
            preexec_fn=_die_with_parent)
        desktop.helpers.append(launcher)
        self._wait_for_bus()

    def _session_bus(self):
        read_end, write_end = os.pipe()
        bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             f"--print-address={write_end}"], pass_fds=(write_end,),
            env=self.desktop.environment(), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=self.desktop._file("dbus.log"),
            start_new_session=True, preexec_fn=_die_with_parent)
        os.close(write_end)
        self.desktop.helpers.append(bus)
        address = b""
        deadline = time.monotonic() + 10
        try:
            while not address.endswith(b"\n"):
                left = deadline - time.monotonic()
                check(left > 0 and bus.poll() is None, "the session bus did not start")
                ready, _, _ = select.select([read_end], [], [], left)
                if ready:
                    chunk = os.read(read_end, 256)
                    check(chunk, "the session bus did not start")
                    address += chunk
        finally:
            os.close(read_end)
        return address.decode().strip()

    def _wait_for_bus(self):
        deadline = time.monotonic() + 10
        while True:
            result = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=self.desktop.environment(), capture_output=True, timeout=10)
            if result.returncode == 0:
                return
            check(time.monotonic() < deadline, "the AT-SPI bus did not start")
            time.sleep(0.1)

    def tree(self):
        """The program's accessibility tree: a list of nodes (dicts) in tree order."""
        result = subprocess.run([self.python, TREE], env=self.desktop.environment(),
                                capture_output=True, timeout=30)
        check(result.returncode == 0,
              f"the accessibility tree could not be read: {result.stderr.decode()!r}")
        return [json.loads(line) for line in result.stdout.decode("utf-8").splitlines()]

    def wait_for(self, condition, timeout, what):
        """Reads the tree until condition(nodes) gives something; gives that."""
        deadline = time.monotonic() + timeout
        while True:
            found = condition(self.tree())
            if found:
                return found
            if time.monotonic() > deadline:
                raise Failure(f"{what}: not read within {timeout} s")
            time.sleep(0.2)
