#!/usr/bin/env python3
"""End-to-end roads: the real shell under Xvfb, driven only by clicks at the places of its
controls and by typing, checked only by what a person can see or take away (screenshots, the
X clipboard, the process's exit).

    roads.py ROAD --zemlor PATH [--source DIR] [--artifacts DIR]

Exit status 0 when the road passes, 77 when its screen is not in the build yet (the tile opens
nothing and the screen's source is not in the tree), 1 when it fails.
"""

import argparse
import os
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

from desktop import BLACK, HEIGHT, SKIP, WIDTH, Desktop, Failure, Rect, Skip, check  # noqa: E402

ROAD_TIME_LIMIT = 50  # seconds; CTest's own timeout is a little longer

DEFAULT_CODE = "60917"


# The main screen, ZMS (design places, twips)

def tile(left, top):
    """A launcher tile (and the other desktop buttons) at its design place."""
    return Rect(left, top, 2055, 1695)


class ZMS:
    text1 = Rect(2880, 3000, 13215, 1890)  # the login box
    check = Rect(2880, 5880, 13215, 1215)  # "Проверка пароля"
    shutdown = Rect(17160, 9360, 2055, 1695)  # Command1 "Завершение работы"
    label01 = Rect(0, 10440, 735, 615)  # the off-timer display

    @staticmethod
    def digit(d):
        """The digit keys Command31 "1" ... Command23 "9" and Command22 "0"."""
        left = 14760 if d == 0 else 2880 + 1320 * (d - 1)
        return Rect(left, 4800, 1335, 1080)

    parols = tile(2640, 240)  # Command20 "Zemlor Parols"
    off_timer = tile(5040, 240)  # Command14 "Zemlor Off Timer"
    games1 = tile(17040, 240)  # Command12
    album1 = tile(17040, 2280)  # Command3
    calculator = tile(12240, 4320)  # Command7 "Zemlor Calculator"
    text_editor = tile(17040, 4320)  # Command2 "Zemlor Text Editor"

    # Places that only the login panel covers (gaps between the tiles behind it): light yellow
    # while the panel shows, the background once it is hidden.
    panel_only = [Rect(4740, 4020, 255, 255),  # the login box
                  Rect(4740, 5640, 255, 195),  # the digit key "2", below its caption
                  Rect(3000, 6200, 3000, 600)]  # "Проверка пароля", left of its caption

    # Everything that the main screen shows in front of its background at the start (and the
    # hidden clock and task-bar places), for finding the background's own pixels.
    @staticmethod
    def foreground():
        rects = [tile(left, top) for top in (240, 2280, 4320)
                 for left in (240, 2640, 5040, 7440, 9840, 12240, 14640, 17040)]
        rects += [ZMS.text1, ZMS.check, ZMS.shutdown, Rect(2880, 4800, 13215, 1080),
                  Rect(7680, 7920, 2415, 1695),  # the digit clock
                  Rect(0, 10440, 1455, 615),  # the off-timer display and the task-bar label
                  Rect(0, 11040, 19215, 975)]  # the clock line
        return rects

    @staticmethod
    def shown(shot):
        """The main screen is in front: its tiles of the last column show."""
        return all(shot.filled(tile) for tile in (ZMS.games1, ZMS.album1, ZMS.text_editor))


def background_points(step=8, margin=3):
    """Pixels where the main screen shows nothing but its background."""
    boxes = [r.pixels() for r in ZMS.foreground()]
    points = []
    for y in range(step // 2, HEIGHT, step):
        for x in range(step // 2, WIDTH, step):
            if not any(x0 - margin <= x < x1 + margin and y0 - margin <= y < y1 + margin
                       for x0, y0, x1, y1 in boxes):
                points.append((x, y))
    return points


def tiles_greyed(shot):
    """Disabled tiles draw their captions grey; enabled ones black."""
    return all(shot.dark_pixels(tile, limit=40) == 0 for tile in (ZMS.parols, ZMS.shutdown))


def tiles_enabled(shot):
    return all(shot.dark_pixels(tile, limit=40) > 20 for tile in (ZMS.parols, ZMS.shutdown))


def panel_shown(shot):
    return all(shot.filled(spot) for spot in ZMS.panel_only)


def panel_hidden(shot):
    return not any(shot.filled(spot) for spot in ZMS.panel_only)


def started(desktop):
    """Starts the shell and waits for its main screen with the login panel."""
    desktop.start()
    return desktop.wait_for(panel_shown, 30, "the main screen with the login panel")


def type_code(desktop, code):
    for digit in code:
        desktop.click(ZMS.digit(int(digit)))


def try_code(desktop, code):
    """Types a code on the keypad and presses "Проверка пароля"."""
    type_code(desktop, code)
    desktop.click(ZMS.check)


def unlock(desktop, code=DEFAULT_CODE):
    try_code(desktop, code)
    desktop.wait_for(lambda shot: panel_hidden(shot) and tiles_enabled(shot), 10,
                     f"the desktop unlocked by {code}")


def stays_locked(desktop, code, placeholder):
    """A wrong code: the box shows the placeholder again, the panel stays, the tiles stay grey
    and "Завершение работы" does nothing."""
    type_code(desktop, code)
    box = ZMS.text1.inner(6)
    typed = desktop.wait_for(lambda shot: shot.difference(placeholder, box, 1, 96) > 0.03, 10,
                             f"the login box changed by typing {code}")
    check(panel_shown(typed), "the login panel went away while a code was typed")
    desktop.click(ZMS.check)

    def back_at_placeholder(shot):
        return shot.difference(placeholder, box, 1, 96) < 0.01

    checked = desktop.wait_for(lambda shot: panel_hidden(shot) or back_at_placeholder(shot), 10,
                               f"the login box back at its placeholder after the wrong code {code}")
    check(not panel_hidden(checked), f"the desktop opened for the wrong code {code}")
    desktop.holds(lambda shot: panel_shown(shot) and tiles_greyed(shot), 1,
                  f"the desktop opened for the wrong code {code}")
    desktop.click(ZMS.shutdown)
    check(desktop.wait_exit(1.5) is None,
          f"a greyed \"Завершение работы\" ended the program after the wrong code {code}")


def shuts_down(desktop):
    """ "Завершение работы" ends the process with status 0, and no window stays."""
    desktop.click(ZMS.shutdown)
    status = desktop.wait_exit(20)
    check(status is not None, "the program still runs after \"Завершение работы\"")
    check(status == 0, f"the program ended with status {status}")
    shot = desktop.shot()
    check(all(shot.at(x, y) == BLACK for x, y in background_points(step=32) +
              [r.centre() for r in (ZMS.parols, ZMS.text1, ZMS.shutdown)]),
          "a window stays on the display after the end")


def opens(desktop, tile, program_shown, name, source):
    """Clicks a tile and waits for its program. A tile whose program is not part of the build
    opens nothing: the road is skipped while the program's source is not in the tree."""
    desktop.click(tile)
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        shot = desktop.shot()
        if program_shown(shot) and not ZMS.shown(shot):
            return shot
        time.sleep(0.1)
    if ZMS.shown(desktop.shot()) and not os.path.exists(source):
        raise Skip(f"{name} is not in this build yet: its tile opens nothing")
    raise Failure(f"{name} did not open from its tile")


# The roads

def road_start(desktop, args):
    """Black at first, then within two seconds a wallpaper behind the tiles."""
    pictures = [os.path.join(args.source, "assets", "zms", f"wallpaper{n}.jpg")
                for n in range(1, 8)]
    built = all(os.path.exists(path) for path in pictures)
    # The pictures as the display should show them, made before the clock starts.
    references = [stretched(path) for path in pictures] if built else []
    points = background_points()
    first = started(desktop)
    check(all(first.at(x, y) == BLACK for x, y in points),
          "the first painted main screen is not black behind its tiles")
    if not built:
        raise Skip("the wallpaper pictures are not in this build yet")

    def wallpaper_shows(shot):
        return ZMS.shown(shot) and any(matches(shot, picture, points) for picture in references)

    seen = desktop.wait_for(wallpaper_shows, 2.5, "a wallpaper behind the tiles")
    check(seen.taken - first.taken <= 2.0,
          f"the wallpaper came {seen.taken - first.taken:.2f} s after the black screen")
    check(panel_shown(seen), "the login panel went away with the wallpaper")


def stretched(path):
    """A picture stretched over the whole display, as raw RGB."""
    return subprocess.run(["convert", path, "-resize", f"{WIDTH}x{HEIGHT}!", "-depth", "8",
                           "rgb:-"], stdout=subprocess.PIPE, check=True, timeout=60).stdout


def matches(shot, picture, points):
    """The shot shows the picture at the points: much closer to it than black is."""
    shown = ideal = 0
    for x, y in points:
        i = (y * WIDTH + x) * 3
        expected = picture[i:i + 3]
        shown += sum(abs(a - b) for a, b in zip(shot.at(x, y), expected))
        ideal += sum(expected)
    return ideal > 0 and shown < 0.35 * ideal


def road_login(desktop, args):
    """The default code unlocks the desktop on the keypad; a wrong one does not."""
    placeholder = started(desktop)
    check(tiles_greyed(placeholder), "the tiles are not greyed at the start")
    stays_locked(desktop, "60918", placeholder)
    stays_locked(desktop, "6091", placeholder)
    unlock(desktop)
    shuts_down(desktop)


def road_shutdown(desktop, args):
    started(desktop)
    unlock(desktop)
    shuts_down(desktop)


def road_settings_code(desktop, args):
    """A settings file with 12345: 12345 unlocks, the default 60917 does not."""
    desktop.write_settings("[General]\nInitialAccessCode=12345\n")
    placeholder = started(desktop)
    stays_locked(desktop, DEFAULT_CODE, placeholder)
    unlock(desktop, "12345")
    shuts_down(desktop)


def road_settings_bad(desktop, args):
    """A settings file with "abc" stops the start: status 2 and one clear line."""
    desktop.write_settings("[General]\nInitialAccessCode=abc\n")
    desktop.start()
    status = desktop.wait_exit(20)
    check(status is not None, "the program started with the access code \"abc\"")
    check(status == 2, f"the program ended with status {status}, not 2")
    lines = desktop.stderr().splitlines()
    check(len(lines) == 1, f"the program wrote {len(lines)} lines, not one: {lines!r}")
    check("InitialAccessCode" in lines[0] and "zemlor.ini" in lines[0],
          f"the line does not name the setting and its file: {lines[0]!r}")
    shot = desktop.shot()
    check(all(shot.at(x, y) == BLACK for x, y in background_points(step=32)) and
          not shot.filled(ZMS.text1), "a window showed although the start stopped")


# The calculator, ZC

class ZC:
    label1 = Rect(840, 4320, 14175, 3135).inner(3)  # the result (inside the boxes' borders)
    back = Rect(0, 0, 855, 855)  # "На Главный Экран"
    clear = Rect(0, 840, 855, 855)  # "Удалить данные"
    plus, minus, times, divide, power = (Rect(0, top, 855, 855)
                                         for top in (1680, 2520, 3360, 4200, 5040))
    frame1 = Rect(0, 5880, 855, 1575)  # "Ввод"
    option1 = frame1.inside(120, 240, 615, 495)
    option2 = frame1.inside(120, 720, 615, 495)

    @staticmethod
    def digit(d):
        """The keys "1" ... "9", "0" in one row."""
        return Rect(1440 * ((d - 1) % 10), 7440, 1491, 1491)

    @staticmethod
    def shown(shot):
        return all(shot.filled(key) for key in (ZC.plus, ZC.power, ZC.clear))


def road_calculator(desktop, args):
    """An operation writes its result into the result label."""
    started(desktop)
    unlock(desktop)
    empty = opens(desktop, ZMS.calculator, ZC.shown, "The calculator",
                  os.path.join(args.source, "programs", "zc.h"))
    check(empty.dark_pixels(ZC.label1) == 0, "the result label is not empty at the first showing")
    desktop.click(ZC.digit(1))
    desktop.click(ZC.digit(2))  # operand 1: "12"
    desktop.click(ZC.option2)
    desktop.click(ZC.digit(5))  # operand 2: "5"
    desktop.click(ZC.plus)
    seventeen = desktop.wait_for(lambda shot: shot.dark_pixels(ZC.label1) > 50, 10,
                                 "a result after \"+\"")
    desktop.click(ZC.minus)
    seven = desktop.wait_for(lambda shot: shot.difference(seventeen, ZC.label1) > 0.002, 10,
                             "a new result after \"-\"")
    check(seven.dark_pixels(ZC.label1) > 50, "the result label is empty after \"-\"")
    # A division of nothing by nothing fails: the result stays and the program goes on.
    desktop.click(ZC.clear)
    desktop.click(ZC.divide)
    desktop.holds(lambda shot: shot.difference(seven, ZC.label1) < 0.001, 1,
                  "the result changed for 0 / 0")
    check(desktop.alive(), "the program ended at 0 / 0")
    desktop.click(ZC.back)
    desktop.wait_for(ZMS.shown, 10, "the main screen after \"На Главный Экран\"")


# The text editor, ZTE

class ZTE:
    text1 = Rect(0, 360, 19200, 5175)  # the document
    label2 = Rect(1320, 0, 1335, 375)  # "Правка"
    shape1 = Rect(2640, 0, 17730, 375)  # the rest of the menu bar
    cut = Rect(1320, 360, 1335, 480)
    copy = Rect(1320, 840, 1335, 480)  # "Копировать"
    paste = Rect(1320, 1320, 1335, 480)  # "Вставить"
    frame1 = Rect(0, 8760, 2415, 1095)  # "Регистр"
    option1 = frame1.inside(120, 240, 2175, 375)  # "Прописные"
    option2 = frame1.inside(120, 720, 2175, 495)  # "Строчные"
    space = Rect(5400, 10920, 6135, 1080)

    ROWS = [(7680, 3360, "ЦУКЕНГШЩЗХЪ"), (8760, 2400, "ФЫВАПРОЛДЖЭ"), (9840, 3000, "ЯЧСМИТЬБЮ")]

    @staticmethod
    def key(caption):
        """A key by its caption: a letter, or a digit of the digit row."""
        if caption.isdigit():
            d = int(caption)
            return Rect(13200 if d == 0 else 1320 * d, 6600, 1335, 1080)
        if caption == "Ё":
            return Rect(0, 6600, 1335, 1080)
        if caption == "Й":
            return Rect(1920, 7680, 1455, 1080)
        for top, left, letters in ZTE.ROWS:
            if caption in letters:
                return Rect(left + 1320 * letters.index(caption), top, 1335, 1080)
        raise KeyError(caption)

    @staticmethod
    def shown(shot):
        return shot.filled(ZTE.shape1) and shot.filled(ZTE.space)


def edit_item(desktop, item):
    """ "Правка", then one of its items once the menu shows; waits for the menu to close."""
    desktop.click(ZTE.label2)
    desktop.wait_for(lambda shot: shot.filled(item), 10, "the Edit menu")
    desktop.click(item)
    desktop.wait_for(lambda shot: not shot.filled(item), 10, "the Edit menu closed")


def copied(desktop):
    """ "Правка", then "Копировать"; gives what the X clipboard then holds."""
    edit_item(desktop, ZTE.copy)
    return desktop.clipboard()


def road_editor(desktop, args):
    """Typing with the on-screen keys, copying, and reading the X clipboard."""
    started(desktop)
    unlock(desktop)
    opens(desktop, ZMS.text_editor, ZTE.shown, "The text editor",
          os.path.join(args.source, "programs", "zte.h"))
    for letter in "ПРИ":
        desktop.click(ZTE.key(letter))
    desktop.click(ZTE.space)
    desktop.click(ZTE.option1)  # "Прописные"
    desktop.click(ZTE.key("Ё"))
    desktop.click(ZTE.key("1"))
    text = copied(desktop)
    check(text == "при Ё!", f"the clipboard holds {text!r}, not the typed 'при Ё!'")
    # A text from another program: "Вставить" replaces the document, a key appends to it.
    desktop.offer_clipboard("Zemlor\nвторая строка")
    edit_item(desktop, ZTE.paste)
    desktop.click(ZTE.option2)  # "Строчные"
    desktop.click(ZTE.key("2"))
    text = copied(desktop)
    check(text == "Zemlor\nвторая строка2",
          f"after the paste and a key the clipboard holds {text!r}")
    exact_text(desktop)
    silent_owner(desktop)


# Every kind of line break and blank that a text can hold.
SPECIAL = "a\r\nb\u2028c\rd\ne\u00a0\u00a0f\tg\r\n"


def exact_text(desktop):
    """A pasted text keeps every character through a key, typing at both ends and a copy; a
    typed Enter writes CR LF."""
    desktop.offer_clipboard(SPECIAL)
    edit_item(desktop, ZTE.paste)
    desktop.click(ZTE.key("2"))
    desktop.click(ZTE.text1)
    desktop.key("ctrl+Home")
    desktop.type("Y")
    desktop.key("ctrl+End")
    desktop.type("Z")
    desktop.key("Return")
    text = copied(desktop)
    expected = "Y" + SPECIAL + "2Z\r\n"
    check(text == expected, f"the clipboard holds {text!r}, not {expected!r}")


def silent_owner(desktop):
    """ "Вставить" while the program that holds the clipboard is stopped changes nothing and
    keeps the editor answering; once that program runs again, the paste takes its text."""
    document = ZTE.text1.inner(4)
    owner = desktop.offer_clipboard("чужой текст")
    before = desktop.shot()
    os.kill(owner.pid, signal.SIGSTOP)
    try:
        pressed = time.monotonic()
        edit_item(desktop, ZTE.paste)
        waited = time.monotonic() - pressed
        check(waited < 5, f"\"Вставить\" with a stopped clipboard owner took {waited:.1f} s")
        desktop.holds(lambda shot: shot.difference(before, document) < 0.001, 1,
                      "the document changed by a paste from a stopped clipboard owner")
    finally:
        os.kill(owner.pid, signal.SIGCONT)
    edit_item(desktop, ZTE.paste)
    text = copied(desktop)
    check(text == "чужой текст", f"after the owner went on, the paste gave {text!r}")


# The off timer, ZOT

class ZOT:
    text1 = Rect(0, 0, 5415, 1935)  # the count
    start = Rect(0, 1920, 1815, 975)  # "Пуск"
    stop = Rect(1800, 1920, 1815, 975)  # "Стоп"
    back = Rect(3600, 1920, 1815, 975)  # "Закрыть программу"

    @staticmethod
    def shown(shot):
        return all(shot.filled(button) for button in (ZOT.start, ZOT.stop, ZOT.back))


def road_off_timer(desktop, args):
    """A count of 4 seconds ends the program by itself, with status 0, also while the main
    screen is in front; the main screen shows the count meanwhile."""
    started(desktop)
    unlock(desktop)
    opens(desktop, ZMS.off_timer, ZOT.shown, "The off timer",
          os.path.join(args.source, "shell", "zot.h"))
    desktop.click(ZOT.text1)
    desktop.type("4")
    desktop.click(ZOT.start)
    pressed = time.monotonic()
    desktop.click(ZOT.back)
    first = desktop.wait_for(lambda shot: ZMS.shown(shot) and shot.filled(ZMS.label01), 10,
                             "the main screen with the off-timer display")
    desktop.wait_for(lambda shot: shot.difference(first, ZMS.label01) > 0.01, 5,
                     "the off-timer display counting down")
    status = desktop.wait_exit(15)
    ended = time.monotonic() - pressed
    check(status is not None, "the program still runs 15 s after the count of 4 ran out")
    check(status == 0, f"the off timer ended the program with status {status}")
    check(ended > 2.5, f"the count of 4 ended the program after {ended:.1f} s")


ROADS = {
    "start": road_start,
    "login": road_login,
    "shutdown": road_shutdown,
    "settings_code": road_settings_code,
    "settings_bad": road_settings_bad,
    "calculator": road_calculator,
    "editor": road_editor,
    "off_timer": road_off_timer,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("road", choices=sorted(ROADS))
    parser.add_argument("--zemlor", required=True, help="the zemlor executable")
    parser.add_argument("--source", default=os.path.join(os.path.dirname(__file__), "..", ".."),
                        help="the source tree (to tell a screen not built yet)")
    parser.add_argument("--artifacts", help="where a failing road leaves its last screenshot")
    args = parser.parse_args()

    def out_of_time(signum, frame):
        raise Failure(f"the road took longer than {ROAD_TIME_LIMIT} s")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(ROAD_TIME_LIMIT)
    try:
        with Desktop(args.zemlor, args.road, args.artifacts) as desktop:
            ROADS[args.road](desktop, args)
    except Skip as skip:
        print(f"skipped: {skip}")
        return SKIP
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    print(f"passed: {args.road}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
