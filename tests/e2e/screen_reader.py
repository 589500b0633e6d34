"""The shell as a screen reader reads it: the AT-SPI tree of the running program.

A ScreenReader connects to the accessibility bus of a Desktop started with accessibility on
(a private session bus with the AT-SPI registry) and reads what Orca would read: the program's
windows, their controls with role, name and states, the text of text boxes, and the actions a
user can take on them. Every read asks the program again; nothing is cached.
"""

import os
import time

from desktop import Failure, check

# Roles of controls that a user presses or ticks.
PUSH_BUTTON = "push button"
CHECK_BOX = "check box"
RADIO_BUTTON = "radio button"
LABEL = "label"
FRAME = "frame"
PASSWORD_TEXT = "password text"
# A label that holds a result: screen readers speak its new text.
NOTIFICATION = "notification"


class ScreenReader:
    def __init__(self, desktop):
        # libatspi finds the buses through the environment when it is first loaded.
        env = desktop.environment()
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"):
            os.environ[name] = env[name]
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        try:
            import pyatspi
        except ImportError as error:
            raise Failure(f"pyatspi is missing ({error}): run scripts/install-deps test")
        self.atspi = pyatspi
        self.desktop = desktop

    def application(self, timeout=20):
        """The running zemlor as the registry lists it (not one that ended for a new start)."""
        deadline = time.monotonic() + timeout
        while True:
            root = self.atspi.Registry.getDesktop(0)
            for index in range(root.childCount):
                app = root.getChildAtIndex(index)
                if (app is not None and app.name == "zemlor" and
                        app.get_process_id() == self.desktop.shell.pid):
                    app.set_cache_mask(self.atspi.cache.NONE)
                    return app
            check(time.monotonic() < deadline, "zemlor never reached the accessibility registry")
            check(self.desktop.alive(), "the program ended before it reached the registry")
            time.sleep(0.1)

    def windows(self):
        app = self.application()
        found = []
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is not None and showing(window):
                found.append(window)
        return found

    def nodes(self):
        """Everything that shows in the program's shown windows, in tree order."""
        return [node for window in self.windows() for node in walk(window)]

    def wait_for(self, condition, timeout, what):
        """Reads again until condition() gives something other than None; gives that."""
        deadline = time.monotonic() + timeout
        while True:
            found = condition()
            if found is not None:
                return found
            check(time.monotonic() < deadline, f"{what}: not read within {timeout} s")
            time.sleep(0.1)

    def window(self, caption, timeout=10):
        """The shown window that carries this caption."""
        deadline = time.monotonic() + timeout
        while True:
            for window in self.windows():
                if window.name == caption:
                    return window
            check(time.monotonic() < deadline, f"no window named {caption!r} shows")
            time.sleep(0.05)


def role(node):
    return node.getRoleName()


def states(node):
    return set(node.getState().getStates())


def has_state(node, name):
    import pyatspi
    return getattr(pyatspi, f"STATE_{name.upper()}") in states(node)


def showing(node):
    return has_state(node, "showing")


def children(node):
    return [child for child in (node.getChildAtIndex(i) for i in range(node.childCount))
            if child is not None]


def walk(node, only_showing=True):
    """The node and everything below it (only what shows, by default)."""
    found = []
    stack = [node]
    while stack:
        current = stack.pop()
        if only_showing and not showing(current):
            continue
        found.append(current)
        stack.extend(reversed(children(current)))
    return found


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def act(node, name):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == name:
            check(action.doAction(index), f"the action {name!r} on {describe(node)} failed")
            return
    raise Failure(f"{describe(node)} offers no {name!r} action (only {actions(node)})")


def text(node):
    """Everything that a node says about itself: name, description and text."""
    said = [node.name or "", node.description or ""]
    try:
        content = node.queryText()
        said.append(content.getText(0, content.characterCount))
    except NotImplementedError:
        pass
    return "\n".join(said)


def extents(node):
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def describe(node):
    return f"{role(node)} {node.name!r}"


def find(window, kind, name, only_showing=True):
    for node in walk(window, only_showing):
        if role(node) == kind and node.name == name:
            return node
    raise Failure(f"{window.name!r} shows no {kind} {name!r}")


# What a screen reader is sent: every event of these kinds, from every object of the program.
EVENT_KINDS = ("object:text-changed", "object:property-change:accessible-name",
               "object:property-change:accessible-description",
               "object:property-change:accessible-value", "object:state-changed",
               "object:text-caret-moved", "object:text-selection-changed", "focus:")


class Listener:
    """Records every event the program sends while it listens: the event's kind, the role of
    its source, the caption of the window it lies in, and every string it carries or its source tells at that moment (name,
    description, and for a text its text, the selected text and the character at the caret)."""

    def __init__(self, reader):
        self.atspi = reader.atspi
        self.events = []
        for kind in EVENT_KINDS:
            self.atspi.Registry.registerEventListener(self._record, kind)

    def _record(self, event):
        said = []
        if isinstance(event.any_data, str):
            said.append(event.any_data)
        try:
            source = event.source
            kind = role(source)
            said += [source.name or "", source.description or ""]
            if kind in ("text", PASSWORD_TEXT):
                content = source.queryText()
                said.append(content.getText(0, content.characterCount))
                if content.getNSelections():
                    start, end = content.getSelection(0)
                    said.append(content.getText(start, end))
                caret = content.caretOffset
                said.append(content.getText(caret, caret + 1))
            window = source
            while window is not None and role(window) not in ("frame", "window", "dialog"):
                window = window.parent
            caption = window.name if window is not None else ""
        except Exception:  # a source gone meanwhile tells nothing more
            kind, caption = "?", ""
        self.events.append((event.type, kind, caption, said))

    def pump(self, seconds=0.5):
        """Takes in what arrives for a while (the events come through the main loop)."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not context.iteration(False):
                time.sleep(0.02)

    def stop(self):
        for kind in EVENT_KINDS:
            self.atspi.Registry.deregisterEventListener(self._record, kind)
