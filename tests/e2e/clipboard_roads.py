"""The roads of a busy clipboard: another program that takes the X clipboard back every
millisecond and never answers a question about it. Every clipboard call of the shell returns
quickly meanwhile, and a refused cut loses nothing.

    clipboard_roads.py thief    (run on the display of $DISPLAY: the program that takes the
                                 clipboard back; prints "held" once it holds it)
"""

import ctypes
import os
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

from desktop import Rect, check  # noqa: E402

# Every clipboard call of the shell returns within a second; a click and its frame get half a
# second more.
ANSWER_LIMIT = 1.5


class _Cookie(ctypes.Structure):
    _fields_ = [("sequence", ctypes.c_uint)]


class _ScreenIterator(ctypes.Structure):
    _fields_ = [("data", ctypes.c_void_p), ("rem", ctypes.c_int), ("index", ctypes.c_int)]


def thief():
    """Takes the CLIPBOARD every millisecond with a window of its own and reads none of its
    events, so it answers no request for the clipboard's content."""
    xcb = ctypes.CDLL("libxcb.so.1")
    xcb.xcb_connect.restype = ctypes.c_void_p
    xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
    xcb.xcb_get_setup.restype = ctypes.c_void_p
    xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]
    xcb.xcb_setup_roots_iterator.restype = _ScreenIterator
    xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]
    xcb.xcb_generate_id.restype = ctypes.c_uint32
    xcb.xcb_generate_id.argtypes = [ctypes.c_void_p]
    xcb.xcb_create_window.restype = _Cookie
    xcb.xcb_create_window.argtypes = [
        ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint32, ctypes.c_uint32, ctypes.c_int16,
        ctypes.c_int16, ctypes.c_uint16, ctypes.c_uint16, ctypes.c_uint16, ctypes.c_uint16,
        ctypes.c_uint32, ctypes.c_uint32, ctypes.c_void_p]
    xcb.xcb_intern_atom.restype = _Cookie
    xcb.xcb_intern_atom.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint16,
                                    ctypes.c_char_p]
    xcb.xcb_intern_atom_reply.restype = ctypes.POINTER(ctypes.c_uint32)
    xcb.xcb_intern_atom_reply.argtypes = [ctypes.c_void_p, _Cookie, ctypes.c_void_p]
    xcb.xcb_set_selection_owner.restype = _Cookie
    xcb.xcb_set_selection_owner.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32,
                                            ctypes.c_uint32]
    xcb.xcb_get_selection_owner.restype = _Cookie
    xcb.xcb_get_selection_owner.argtypes = [ctypes.c_void_p, ctypes.c_uint32]
    xcb.xcb_get_selection_owner_reply.restype = ctypes.POINTER(ctypes.c_uint32)
    xcb.xcb_get_selection_owner_reply.argtypes = [ctypes.c_void_p, _Cookie, ctypes.c_void_p]
    xcb.xcb_flush.argtypes = [ctypes.c_void_p]

    connection = xcb.xcb_connect(None, None)
    root = ctypes.cast(xcb.xcb_setup_roots_iterator(xcb.xcb_get_setup(connection)).data,
                       ctypes.POINTER(ctypes.c_uint32))[0]
    window = xcb.xcb_generate_id(connection)
    xcb.xcb_create_window(connection, 0, window, root, 0, 0, 1, 1, 0, 2, 0, 0, None)  # input only
    name = b"CLIPBOARD"
    clipboard = xcb.xcb_intern_atom_reply(
        connection, xcb.xcb_intern_atom(connection, 0, len(name), name), None)[2]
    while True:
        xcb.xcb_set_selection_owner(connection, window, clipboard, 0)  # the current time
        owner = xcb.xcb_get_selection_owner_reply(
            connection, xcb.xcb_get_selection_owner(connection, clipboard), None)[2]
        if owner == window:
            break
    print("held", flush=True)
    while True:
        xcb.xcb_set_selection_owner(connection, window, clipboard, 0)
        xcb.xcb_flush(connection)
        time.sleep(0.001)


def start_thief(desktop):
    """Starts the program that takes the clipboard back; gives its process once it holds it."""
    process = subprocess.Popen([sys.executable, os.path.abspath(__file__), "thief"],
                               env=desktop.environment(), stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    desktop.helpers.append(process)
    check(process.stdout.readline().strip() == b"held", "the thief did not take the clipboard")
    return process


def stop(process):
    process.kill()
    process.wait()


def answered_within(desktop, what, action, answered):
    """Runs the action, then waits until `answered` holds for a shot; fails when that takes
    longer than a clipboard call and its frame may."""
    started = time.monotonic()
    action()
    desktop.wait_for(answered, 10, what)
    took = time.monotonic() - started
    check(took < ANSWER_LIMIT, f"{what} took {took:.2f} s")


def click_button(desktop, rect, button):
    """Clicks a button at the middle of the rectangle (xdotool waits long for a pointer moved
    to where it already is: each click here goes to a place of its own)."""
    x, y = rect.centre()
    desktop._x(["xdotool", "mousemove", "--sync", str(x), str(y), "click", str(button)],
               check=True)


def context_menu_opens(desktop, box):
    """A right click on the box shows its context menu within the limit, the clipboard busy
    or not; Escape closes it."""
    before = desktop.shot()
    x, y = box.centre()
    below = Rect(x * 15 + 150, y * 15 + 150, 1500, 600)  # where the menu opens, in the box
    answered_within(desktop, "the context menu with a busy clipboard",
                    lambda: click_button(desktop, box, 3),
                    lambda shot: shot.difference(before, below) > 0.05)
    desktop.key("Escape")
    desktop.wait_for(lambda shot: shot.difference(before, below) < 0.01, 10,
                     "the context menu closed")


def middle_click_pastes(desktop, ZTE, line, empty):
    """A middle click on the document pastes the text another program has selected; while
    that program is stopped, the click changes nothing and the editor answers within the
    limit (a key clicked after it shows)."""
    helper = subprocess.Popen(["xclip", "-i", "-selection", "primary", "-quiet"],
                              env=desktop.environment(), stdin=subprocess.PIPE,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              start_new_session=True)
    desktop.helpers.append(helper)
    helper.stdin.write("Zemlor".encode())
    helper.stdin.close()
    deadline = time.monotonic() + 10
    while desktop._x(["xclip", "-o", "-selection", "primary"], stdout=subprocess.PIPE,
                     stderr=subprocess.DEVNULL).stdout != b"Zemlor":
        check(time.monotonic() < deadline, "xclip did not take the primary selection")
        time.sleep(0.05)
    click_button(desktop, ZTE.text1, 2)
    desktop.wait_for(lambda shot: shot.difference(empty, line) > 0.001, 10,
                     "the middle click's paste")
    pasted = desktop.shot()
    os.kill(helper.pid, signal.SIGSTOP)
    try:
        answered_within(desktop, "a middle click while the selection's owner is stopped",
                        lambda: (click_button(desktop, ZTE.text1.moved(20, 20), 2),
                                 desktop.click(ZTE.key("П"))),
                        lambda shot: shot.difference(pasted, line) > 0.001)
    finally:
        stop(helper)


def road_busy_clipboard(desktop, args, roads):
    """Cut in the table of characters, and cut and copy in the text editor, while another
    program takes the clipboard back at once and does not answer: each returns at once, and a
    refused cut keeps the text where it was. The boxes' context menus open meanwhile, and a
    middle click pastes the primary selection, or nothing while its owner is stopped."""
    ZTOC, ZTE, ZMS = roads.ZTOC, roads.ZTE, roads.ZMS
    roads.started(desktop)
    roads.unlock(desktop)
    empty = roads.opens(desktop, ZMS.characters, ZTOC.shown, "The table of characters")
    thief = start_thief(desktop)
    # The server refuses the claim when the other program took the clipboard after the click,
    # and grants it when the click came between two of its takes (the box then empties, as the
    # clipboard did hold the text): a few tries see a refusal.
    refused = False
    for _ in range(5):
        desktop.click(ZTOC.key(2400))  # Command1 "¤"
        desktop.click(ZTOC.key(7200))  # Command11 "Ќ"
        desktop.wait_for(lambda shot: shot.difference(empty, ZTOC.text1) > 0.001, 10,
                         "the characters in the box")
        before = desktop.shot().dark_pixels(ZTOC.text1)
        # The program answers a key clicked after "Вырезать" once the cut has returned: a
        # refused cut leaves one character more, a granted one a single character.
        answered_within(desktop, "\"Вырезать\" with a busy clipboard",
                        lambda: (desktop.click(ZTOC.cut), desktop.click(ZTOC.key(2400))),
                        lambda shot: shot.dark_pixels(ZTOC.text1) not in (0, before))
        if desktop.shot().dark_pixels(ZTOC.text1) > before:
            refused = True
            break
    check(refused, "the clipboard took every cut")
    context_menu_opens(desktop, ZTOC.text1)
    desktop.click(ZTOC.back)
    desktop.wait_for(ZMS.shown, 10, "the main screen after the way back")

    roads.opens(desktop, ZMS.text_editor, ZTE.shown, "The text editor")
    line = ZTE.text1.inside(3600, 60, 12000, 600)  # the first line, whose text stands centred
    empty = desktop.shot()
    middle_click_pastes(desktop, ZTE, line, empty)
    context_menu_opens(desktop, ZTE.text1.inside(0, 1200, 6000, 2000))
    for item, name in ((ZTE.copy, "Копировать"), (ZTE.cut, "Вырезать")):
        if desktop.shot().difference(empty, line) < 0.001:
            for letter in "ПРИ":
                desktop.click(ZTE.key(letter))
            desktop.wait_for(lambda shot: shot.difference(empty, line) > 0.001, 10,
                             "the typed text")
        typed = desktop.shot()
        desktop.click(ZTE.label2)
        desktop.wait_for(lambda shot: shot.filled(item), 10, "the Edit menu")
        answered_within(desktop, f"\"{name}\" with a busy clipboard",
                        lambda: desktop.click(item), lambda shot: not shot.filled(item))
        if name == "Копировать":
            desktop.holds(lambda shot: shot.difference(typed, line) < 0.001, 0.5,
                          "the document changed by \"Копировать\"")
    stop(thief)


if __name__ == "__main__":
    if sys.argv[1:] == ["thief"]:
        thief()
