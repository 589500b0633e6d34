#!/usr/bin/env python3
"""End-to-end roads: the real shell under Xvfb, driven only by clicks at the places of its
controls and by typing, checked only by what a person can see or take away (screenshots, the
X clipboard, the process's exit).

    roads.py ROAD --zemlor PATH [--source DIR] [--artifacts DIR]

Exit status 0 when the road passes, 1 when it fails.
"""

import argparse
import os
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

from desktop import (BLACK, HEIGHT, LIGHT_YELLOW, WIDTH, Desktop, Failure, Rect,  # noqa: E402
                     check, near, pixel)
import screen_reader as sr  # noqa: E402
import clipboard_roads  # noqa: E402
import speech_roads  # noqa: E402

ROAD_TIME_LIMIT = 50  # seconds; CTest's own timeout is a little longer
# Roads that open every screen take longer (see CMakeLists.txt for CTest's timeouts).
# The busy-clipboard road times each clipboard call itself; on a loaded machine its other
# steps (the other program retakes the clipboard every millisecond) may take longer.
ROAD_TIME_LIMITS = {"accessibility": 170, "window_manager": 110, "speech": 170,
                    "busy_clipboard": 110}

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
    games2 = tile(240, 2280)  # Command19 "Zemlor Games 2"
    album1 = tile(17040, 2280)  # Command3
    plotting = tile(9840, 4320)  # Command15 "Zemlor Plotting"
    biology = tile(240, 4320)  # Command33 "Zemlor Testing A Training Program Biology"
    history = tile(2640, 4320)  # Command35 "Zemlor Histori Testing Programm"
    calculator = tile(12240, 4320)  # Command7 "Zemlor Calculator"
    text_editor = tile(17040, 4320)  # Command2 "Zemlor Text Editor"
    characters = tile(9840, 240)  # Command17 "Zemlor Table Of Characters"
    calendar = tile(14640, 4320)  # Command34 "Zemlor Calendars"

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


def opens(desktop, tile, program_shown, name):
    """Clicks a tile and waits for its program to take the main screen's place."""
    desktop.click(tile)
    return desktop.wait_for(lambda shot: program_shown(shot) and not ZMS.shown(shot), 5,
                            f"{name} opened from its tile")


# The roads

def road_start(desktop, args):
    """Black at first, then within two seconds a wallpaper behind the tiles."""
    # The pictures as the display should show them, made before the clock starts.
    references = wallpaper_references(args)
    points = background_points()
    first = started(desktop)
    check(all(first.at(x, y) == BLACK for x, y in points),
          "the first painted main screen is not black behind its tiles")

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
    empty = opens(desktop, ZMS.calculator, ZC.shown, "The calculator")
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


# The bar chart, ZP

class ZP:
    picture1 = Rect(1200, 0, 6975, 5775)  # the chart
    calculate = Rect(0, 6240, 8235, 735)  # "Вычислить"
    back = Rect(8160, 0, 1185, 6975)  # "Назад на Главный Экран"
    paste = Rect(9360, 4320, 1905, 2655)  # "Вставить"
    BORDER = 2  # pixels of the picture box's border; the chart lies inside it

    @staticmethod
    def value(k):
        """The box of value k (1 to 4)."""
        return Rect(-120, 480 + 1440 * (k - 1), 1335, 975)

    @staticmethod
    def point(x, y, total):
        """The display pixel of a chart point: x from 0 to 6 left to right, y from 0 at the
        bottom to the sum of the values at the top."""
        x0, y0, x1, y1 = ZP.picture1.pixels()
        left, top = x0 + ZP.BORDER, y0 + ZP.BORDER
        width, height = x1 - x0 - 2 * ZP.BORDER, y1 - y0 - 2 * ZP.BORDER
        return int(left + x / 6 * width), int(top + (total - y) / total * height)

    @staticmethod
    def shown(shot):
        return all(shot.filled(button) for button in (ZP.calculate, ZP.paste)) and \
            shot.filled(ZP.picture1.inner(4))


def yellow_pixels(shot, x0, y0, x1, y1):
    """The pixels of the shares' yellow (255, 255, 0), or nearly, in a pixel rectangle."""
    colours = [shot.at(x, y) for y in range(y0, y1) for x in range(x0, x1)]
    return sum(1 for red, green, blue in colours if red >= 200 and green >= 200 and blue <= 60)


def road_chart(desktop, args):
    """Four typed values charted: the bars in their colours, each share in yellow on its
    bar, and the chart stays while the slide show changes the background behind it."""
    started(desktop)
    unlock(desktop)
    opens(desktop, ZMS.plotting, ZP.shown, "The bar chart")
    for k in range(1, 5):
        desktop.click(ZP.value(k))
        desktop.type(str(k))
    desktop.click(ZP.calculate)
    bar3 = ZP.point(3.5, 1.5, 10)
    bars = [(ZP.point(k + 0.5, k / 2, 10), colour) for k, colour in
            ((1, (128, 128, 128)), (2, (0, 64, 64)), (3, (64, 0, 0)), (4, (0, 0, 0)))]

    def charted(shot):
        return all(near(shot.at(*at), colour) for at, colour in bars)

    shot = desktop.wait_for(charted, 10, "the four bars after \"Вычислить\"")
    check(near(shot.at(*ZP.point(4.5, 4.5, 10)), LIGHT_YELLOW),
          "the fourth bar reaches above its value")
    for k in range(1, 5):
        x0, y0 = ZP.point(k + 0.1, 3, 10)
        x1, y1 = ZP.point(k + 1, 2.4, 10)
        check(yellow_pixels(shot, x0, y0, x1, y1) > 15, f"no yellow share on bar {k}")
    desktop.holds(lambda shot: near(shot.at(*bar3), (64, 0, 0)), 2,
                  "the chart went away while the screen was shown")
    desktop.click(ZP.back)
    desktop.wait_for(ZMS.shown, 10, "the main screen after \"Назад на Главный Экран\"")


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
    opens(desktop, ZMS.text_editor, ZTE.shown, "The text editor")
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
    """ "Вставить" while the program that holds the clipboard is stopped changes nothing, the
    open Edit menu included, and keeps the editor answering; once that program runs again, the
    same item pastes its text."""
    document = ZTE.text1.inner(4)
    owner = desktop.offer_clipboard("чужой текст")
    desktop.click(ZTE.label2)
    desktop.wait_for(lambda shot: shot.filled(ZTE.paste), 10, "the Edit menu")
    before = desktop.shot()
    os.kill(owner.pid, signal.SIGSTOP)
    try:
        pressed = time.monotonic()
        desktop.click(ZTE.paste)
        desktop.shot()  # the program has answered the click once it has painted again
        waited = time.monotonic() - pressed
        check(waited < 5, f"\"Вставить\" with a stopped clipboard owner took {waited:.1f} s")
        desktop.holds(lambda shot: shot.difference(before, document) < 0.001, 1,
                      "the document changed by a paste from a stopped clipboard owner")
        check(desktop.shot().filled(ZTE.paste), "the Edit menu closed on a paste without answer")
    finally:
        os.kill(owner.pid, signal.SIGCONT)
    # The menu is still open: its item pastes now that the owner answers.
    desktop.click(ZTE.paste)
    desktop.wait_for(lambda shot: not shot.filled(ZTE.paste), 10, "the Edit menu closed")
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
    opens(desktop, ZMS.off_timer, ZOT.shown, "The off timer")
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


# The photo album, ZFA1 to ZFA7

LIGHT_BLUE = (128, 128, 255)


class ZFA:
    tiles = {1: tile(17040, 2280), 3: tile(12240, 2280)}  # Command3, Command5 of ZMS
    file_title = Rect(0, 0, 600, 375)  # the left part of "Файл", clear of its caption
    back = Rect(0, 360, 2055, 315)  # "Назад на Главный экран"
    wallpaper = Rect(0, 690, 2055, 525)  # "Сделать фоновым…", below the back item
    wallpaper_edge = Rect(1860, 690, 195, 525)  # its right edge, clear of its caption
    bar = Rect(4080, 0, 14895, 375)  # Shape1, the rest of the menu bar
    page_buttons = Rect(0, 10680, 19200, 1335)

    @staticmethod
    def shown(shot):
        return shot.filled(ZFA.bar) and shot.filled(ZFA.file_title)

    @staticmethod
    def photo_points(step=8):
        """Pixels where a page shows nothing but its photo."""
        bar = Rect(0, 0, 19200, 375).pixels()
        buttons = ZFA.page_buttons.pixels()
        return [(x, y) for y in range(step // 2, HEIGHT, step)
                for x in range(step // 2, WIDTH, step) if bar[3] + 3 <= y < buttons[1] - 3]


def wallpaper_references(args):
    pictures = [os.path.join(args.source, "assets", "zms", f"wallpaper{n}.jpg")
                for n in range(1, 8)]
    return [stretched(path) for path in pictures]


def nearest_picture(shot, references, points):
    """The number (1 to 7) of the reference that the shot shows at the points, or 0 where it
    shows none of them."""
    best, best_distance = 0, None
    for number, picture in enumerate(references, start=1):
        if not matches(shot, picture, points):
            continue
        distance = 0
        for x, y in points:
            i = (y * WIDTH + x) * 3
            distance += sum(abs(a - b) for a, b in zip(shot.at(x, y), picture[i:i + 3]))
        if best_distance is None or distance < best_distance:
            best, best_distance = number, distance
    return best


def road_album(desktop, args):
    """Page 3 makes its photo the wallpaper while the slide show runs: the page stays in front,
    and back on the main screen its background shows wallpaper 3 and keeps it."""
    references = wallpaper_references(args)
    started(desktop)
    unlock(desktop)
    points = background_points()
    # The slide show runs: the background changes from one picture to another.
    first = desktop.wait_for(lambda shot: nearest_picture(shot, references, points) > 0, 5,
                             "a wallpaper behind the tiles")
    shown_first = nearest_picture(first, references, points)
    desktop.wait_for(lambda shot: nearest_picture(shot, references, points) not in (0, shown_first),
                     5, "the slide show moving on")
    page = opens(desktop, ZFA.tiles[3], ZFA.shown, "The photo album")
    check(nearest_picture(page, references, ZFA.photo_points()) == 3,
          "page 3 does not show wallpaper 3")
    desktop.click(ZFA.file_title)
    desktop.wait_for(lambda shot: shot.filled(ZFA.file_title, LIGHT_BLUE) and
                     shot.filled(ZFA.wallpaper_edge), 10, "the File menu open")
    desktop.click(ZFA.wallpaper)
    desktop.wait_for(lambda shot: shot.filled(ZFA.file_title) and not shot.filled(ZFA.wallpaper_edge),
                     10, "the File menu closed by \"Сделать фоновым рисунком Главного Экрана\"")
    desktop.holds(lambda shot: ZFA.shown(shot) and not ZMS.shown(shot), 1,
                  "the page left the front after \"Сделать фоновым рисунком Главного Экрана\"")
    desktop.click(ZFA.file_title)
    desktop.wait_for(lambda shot: shot.filled(ZFA.wallpaper_edge), 10, "the File menu open")
    desktop.click(ZFA.back)
    desktop.wait_for(ZMS.shown, 10, "the main screen after \"Назад на Главный экран\"")
    # Longer than a slide-show period: the wallpaper stays.
    desktop.holds(lambda shot: ZMS.shown(shot) and
                  nearest_picture(shot, references, points) == 3, 2.5,
                  "the main screen's background is not wallpaper 3, or it changed")


def road_album_keys(desktop, args):
    """The keyboard alone: Return on page 1 leads to pages 2, 3 and 4, and from then on
    alternates between pages 3 and 4."""
    references = wallpaper_references(args)
    started(desktop)
    unlock(desktop)
    opens(desktop, ZFA.tiles[1], ZFA.shown, "The photo album")
    points = ZFA.photo_points(step=16)

    def on_page(n):
        return lambda shot: ZFA.shown(shot) and nearest_picture(shot, references, points) == n

    desktop.wait_for(on_page(1), 10, "page 1")
    for n in (2, 3, 4, 3, 4):
        desktop.key("Return")
        desktop.wait_for(on_page(n), 10, f"page {n} after Return")
# The table of characters, ZTOC

class ZTOC:
    text1 = Rect(2400, 0, 10095, 1815).inner(3)  # the text (inside the box's border)
    cut = Rect(0, 0, 2415, 2295)  # "Вырезать"
    back = Rect(12480, 0, 2535, 2295)  # "Назад на Главный  Экран"

    @staticmethod
    def key(left):
        """A key of the row by its left edge."""
        return Rect(left, 1800, 495, 495)

    @staticmethod
    def shown(shot):
        return shot.filled(ZTOC.cut) and shot.filled(ZTOC.back.moved(2, 0))


def clipboard_becomes(desktop, text, timeout):
    """Reads the X clipboard until it holds the text; gives what it last held."""
    deadline = time.monotonic() + timeout
    held = None
    while time.monotonic() < deadline:
        try:
            held = desktop.clipboard()
        except Failure:  # no owner yet
            held = None
        if held == text:
            break
        time.sleep(0.1)
    return held


def road_characters(desktop, args):
    """Two keys append their characters; "Вырезать" puts them on the X clipboard and empties
    the box."""
    started(desktop)
    unlock(desktop)
    empty = opens(desktop, ZMS.characters, ZTOC.shown, "The table of characters")
    desktop.click(ZTOC.key(2400))  # Command1 "¤"
    desktop.click(ZTOC.key(7200))  # Command11 "Ќ"
    desktop.wait_for(lambda shot: shot.difference(empty, ZTOC.text1) > 0.001, 10,
                     "the two characters in the box")
    desktop.click(ZTOC.cut)
    held = clipboard_becomes(desktop, "¤Ќ", 10)
    check(held == "¤Ќ", f"the clipboard holds {held!r}, not '¤Ќ'")
    desktop.wait_for(lambda shot: shot.difference(empty, ZTOC.text1) < 0.0005, 10,
                     "the box emptied by \"Вырезать\"")
    desktop.click(ZTOC.back)
    desktop.wait_for(ZMS.shown, 10, "the main screen after the way back")


# The calendar, ZemlorC

class ZemlorC:
    text2 = Rect(0, 2400, 7455, 1890)  # the year
    show = Rect(9480, 2400, 9735, 1935)  # "Показать"
    back = Rect(7440, 2400, 2055, 1935)  # "Назад на Главный Экран"
    TOP, HEIGHT = 4320, 7695  # the display's top and height never change

    @staticmethod
    def shown(shot):
        return shot.filled(ZemlorC.show) and shot.filled(ZemlorC.back)


def sheet(path, rect):
    """A calendar sheet stretched to a rectangle, as raw RGB of the whole display (black
    elsewhere)."""
    x0, y0, x1, y1 = rect.pixels()
    y1 = pixel(rect.top + rect.height)  # the display goes on below the screen's edge
    stretched = subprocess.run(["convert", path, "-resize", f"{x1 - x0}x{y1 - y0}!", "-depth",
                                "8", "rgb:-"], stdout=subprocess.PIPE, check=True,
                               timeout=60).stdout
    width = x1 - x0
    display = bytearray(WIDTH * HEIGHT * 3)
    for y in range(y0, min(y1, HEIGHT)):
        row = stretched[(y - y0) * width * 3:(y - y0 + 1) * width * 3]
        display[(y * WIDTH + x0) * 3:(y * WIDTH + x1) * 3] = row
    return bytes(display)


def points_in(rect, step=16, margin=4):
    x0, y0, x1, y1 = rect.pixels()
    return [(x, y) for y in range(y0 + margin, y1 - margin, step)
            for x in range(x0 + margin, x1 - margin, step)]


def road_calendar(desktop, args):
    """2012 shows its sheet across the whole width under the buttons; 2011 then shows its sheet
    at the display's own place, with black to its left and right."""
    folder = os.path.join(args.source, "assets", "zemlorc")
    wide = Rect(0, ZemlorC.TOP, 19200, ZemlorC.HEIGHT)
    narrow = Rect(6000, ZemlorC.TOP, 5755, ZemlorC.HEIGHT)
    started(desktop)
    unlock(desktop)
    opens(desktop, ZMS.calendar, ZemlorC.shown, "The calendar")
    sheet2012 = sheet(os.path.join(folder, "calendar2012.jpg"), wide)
    sheet2011 = sheet(os.path.join(folder, "calendar2011.jpg"), narrow)

    desktop.click(ZemlorC.text2)
    desktop.type("2012")
    desktop.click(ZemlorC.show)
    desktop.wait_for(lambda shot: matches(shot, sheet2012, points_in(wide)), 10,
                     "the 2012 sheet across the whole width")

    desktop.click(ZemlorC.text2)
    desktop.key("ctrl+a")
    desktop.type("2011")
    desktop.click(ZemlorC.show)
    left_of = Rect(0, ZemlorC.TOP, 5955, 12000 - ZemlorC.TOP)
    right_of = Rect(11800, ZemlorC.TOP, 19200 - 11800, 12000 - ZemlorC.TOP)
    beside = points_in(left_of) + points_in(right_of)
    desktop.wait_for(lambda shot: matches(shot, sheet2011, points_in(narrow)) and
                     all(shot.at(x, y) == BLACK for x, y in beside), 10,
                     "the 2011 sheet at left 6000, 5755 wide, black beside it")
    desktop.click(ZemlorC.back)
    desktop.wait_for(ZMS.shown, 10, "the main screen after the way back")
# The rocket game, ZemlorGames2Level1

DARK_GREY = (64, 64, 64)


class ZG2:
    laser = Rect(3240, 11040, 2655, 855)  # Command1 "Лазерная пушка"
    right = Rect(8520, 11040, 1335, 855)  # Command4 ">"
    back = Rect(9840, 11040, 1695, 855)  # Command5 "Выход"
    # The columns of enemy 3 (Image5) and enemy 4 (Image6) over the top half of the screen,
    # where they sink during the road; the column of enemy 3 stops short of enemy 4, which lies
    # in front of it. The laser and the beam of enemy 3 run down the middle of its column.
    enemy3_left = Rect(9000, 0, 10080 - 9000, 6000)
    enemy3_right = Rect(10560, 0, 11760 - 10560, 6000)
    enemy4 = Rect(11760, 0, 2895, 6000)

    @staticmethod
    def shown(shot):
        return all(shot.filled(button, DARK_GREY) for button in (ZG2.laser, ZG2.right, ZG2.back))


def grey_pixels(shot, rect):
    """The pixels of a rectangle that show something grey and not dark: an enemy's tubes."""
    x0, y0, x1, y1 = rect.pixels()
    count = 0
    for y in range(y0, y1):
        row = shot.data[(y * WIDTH + x0) * 3:(y * WIDTH + x1) * 3]
        for i in range(0, len(row), 3):
            r, g, b = row[i], row[i + 1], row[i + 2]
            if r > 60 and abs(r - g) < 16 and abs(r - b) < 16:
                count += 1
    return count


def enemy3_shown(shot):
    return grey_pixels(shot, ZG2.enemy3_left) > 500 and grey_pixels(shot, ZG2.enemy3_right) > 500


def enemy3_gone(shot):
    return grey_pixels(shot, ZG2.enemy3_left) == 0 and grey_pixels(shot, ZG2.enemy3_right) == 0


def road_rocket(desktop, args):
    """Thirteen ">" put the launcher under enemy 3; the laser destroys it."""
    started(desktop)
    unlock(desktop)
    first = opens(desktop, ZMS.games2, ZG2.shown, "The rocket game")
    check(enemy3_shown(first), "enemy 3 does not show at the first showing")
    check(grey_pixels(first, ZG2.enemy4) > 500, "enemy 4 does not show at the first showing")
    # Each press a pixel beside the last: the pointer must move for every click.
    for press in range(13):
        desktop.click(ZG2.right.moved(press % 2, 0))
    desktop.click(ZG2.laser)
    gone = desktop.wait_for(enemy3_gone, 5, "enemy 3 destroyed by the laser")
    check(grey_pixels(gone, ZG2.enemy4) > 500, "enemy 4 went with enemy 3")
    check(ZG2.shown(gone), "the game went away with enemy 3")
    desktop.click(ZG2.back)
    desktop.wait_for(ZMS.shown, 10, "the main screen after \"Выход\"")
# The biology test, BiologiaTest: a small ordinary window of its own (places in twips from the
# window's top left corner)

class BiologiaTest:
    size = (304, 202)  # the inner area at the design size, 4560 x 3030 twips
    whole = (1265, 657)  # the whole layout, 18975 x 9855 twips
    label2 = Rect(6000, 2400, 975, 735)  # the score
    label4 = Rect(13800, 2400, 4485, 615)  # "Закрыть программу"
    label5 = Rect(13800, 3000, 4485, 615)  # "Проверить."
    option1 = Rect(0, 3000, 4095, 1215).inside(120, 240, 1215, 495)  # "Животные"
    check3 = Rect(0, 5760, 4095, 1935).inside(120, 1200, 1335, 615)  # "Про- и эукариотов"


def windows(desktop):
    """The program's windows that show: (id, x, y, width, height) each."""
    found = desktop._x(["xdotool", "search", "--onlyvisible", "--class", "zemlor"],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.split()
    shown = []
    for window in found:
        result = desktop._x(["xdotool", "getwindowgeometry", "--shell", window],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        values = dict(line.split("=", 1) for line in result.stdout.decode().split())
        if result.returncode == 0:
            shown.append((window.decode(), int(values["X"]), int(values["Y"]),
                          int(values["WIDTH"]), int(values["HEIGHT"])))
    return shown


def node_at(reader, role, rect):
    """The shown node of a role that lies exactly at a control's place, or None."""
    x0, y0, _, _ = rect.pixels()
    for node in reader.nodes():
        if sr.role(node) == role and sr.extents(node)[:2] == (x0, y0):
            return node
    return None


def road_biology(desktop, args):
    """The biology tile opens the test in its own small window in the middle of the display;
    the user enlarges it, answers, presses "Проверить." and reads the score as a screen
    reader reads it; "Закрыть программу" brings the main screen back."""
    reader = sr.ScreenReader(desktop)
    started(desktop)
    unlock(desktop)

    def small_window(shot):
        return [w for w in windows(desktop) if w[3:] == BiologiaTest.size]

    opens(desktop, ZMS.biology, small_window, "The biology test")
    shown = windows(desktop)
    check(len(shown) == 1, f"other windows show beside the biology test: {shown}")
    window, x, y, width, height = shown[0]
    check((x + width // 2, y + height // 2) == (WIDTH // 2, HEIGHT // 2),
          f"the window stands at {x}, {y}, not in the middle of the display")

    # The user drags the window to the corner and enlarges it over the whole layout.
    desktop._x(["xdotool", "windowmove", "--sync", window, "0", "0"], check=True)
    desktop._x(["xdotool", "windowsize", "--sync", window, *map(str, BiologiaTest.whole)],
               check=True)
    deadline = time.monotonic() + 10
    while windows(desktop) != [(window, 0, 0, *BiologiaTest.whole)]:
        check(time.monotonic() < deadline, f"the window did not grow: {windows(desktop)}")
        time.sleep(0.1)

    def score():
        label = node_at(reader, sr.NOTIFICATION, BiologiaTest.label2)
        return label.name if label is not None and label.name else None

    before = reader.wait_for(lambda: node_at(reader, sr.NOTIFICATION, BiologiaTest.label2), 10,
                             "the score label")
    check(before.name == "", f"the score label reads {before.name!r} before a check")
    desktop.click(BiologiaTest.option1)
    desktop.click(BiologiaTest.check3)
    desktop.click(BiologiaTest.label5)
    # "Животные" +1, "Про- и эукариотов" three times -1.
    shown_score = reader.wait_for(score, 10, "the score after \"Проверить.\"")
    check(shown_score == "-2", f"the score label reads {shown_score!r}, not -2")
    nodes = reader.nodes()
    for name in ("Животные", "Про- и эукариотов"):
        chosen = [n for n in nodes if n.name == name and sr.has_state(n, "checked")]
        check(chosen, f"the answer {name!r} is not read as chosen")

    desktop.click(BiologiaTest.label4)
    desktop.wait_for(ZMS.shown, 10, "the main screen after \"Закрыть программу\"")
    check(not small_window(None), "the biology test still shows beside the main screen")


# The history test, Form1 (the first page)

GRAY = (128, 128, 128)


class Form1:
    label1 = Rect(14520, 10200, 4695, 1815)  # "Теория о Божественном предопределении."
    label2 = Rect(14520, 0, 4695, 1815)  # "Теория о спасении делом."
    label4 = Rect(0, 0, 4695, 1815)  # the Bible reformer's movement
    label5 = Rect(0, 5280, 4695, 1815)  # the labour reformer's movement
    label8 = Rect(4680, 1800, 9855, 3015)  # the feedback
    exit = Rect(4680, 10200, 9855, 1815)  # "Выход."

    @staticmethod
    def shown(shot):
        return all(shot.filled(label, GRAY) for label in (Form1.label2, Form1.label4))


def road_history(desktop, args):
    """The history tile opens the first page; a right match and a wrong one with real clicks,
    each feedback read as a screen reader reads it; "Выход." brings the main screen back."""
    reader = sr.ScreenReader(desktop)
    started(desktop)
    unlock(desktop)
    opens(desktop, ZMS.history, Form1.shown, "The history test")

    def feedback(expected):
        def read():
            label = node_at(reader, sr.NOTIFICATION, Form1.label8)
            return label if label is not None and label.name == expected else None
        return read

    reader.wait_for(feedback(""), 10, "the empty feedback")
    desktop.click(Form1.label5)
    desktop.click(Form1.label1)  # its partner
    reader.wait_for(feedback("Верно!"), 10, "\"Верно!\" after a right match")
    gone = desktop.wait_for(lambda shot: not shot.filled(Form1.label5, GRAY), 10,
                            "the matched pair hidden")
    check(not gone.filled(Form1.label1, GRAY), "the matched right item still shows")
    check(node_at(reader, sr.LABEL, Form1.label1) is None and
          node_at(reader, sr.LABEL, Form1.label5) is None,
          "a matched item is still read by a screen reader")

    desktop.click(Form1.label4)
    desktop.click(Form1.label2)  # not its partner
    reader.wait_for(feedback("Неверно!"), 10, "\"Неверно!\" after a wrong match")
    check(desktop.shot().filled(Form1.label4, GRAY), "the wrong pick is still lit")

    desktop.click(Form1.exit)
    desktop.wait_for(ZMS.shown, 10, "the main screen after \"Выход.\"")


# The screens: window caption, window kind, and the way back to the main screen

FULL_SCREEN, FIXED, ORDINARY = "full screen", "fixed", "ordinary"


class Way:
    """A control that leads from one screen to another: its role and exact caption as a screen
    reader reads them, its design place where a click presses it, and the title of the label
    menu that must be opened first to show it (itself a Way), if any."""

    def __init__(self, role, name, place, menu=None):
        self.role, self.name, self.place, self.menu = role, name, place, menu


class Screen:
    def __init__(self, caption, kind, back):
        self.caption, self.kind, self.back = caption, kind, back


def button_way(name, place, menu=None):
    return Way(sr.PUSH_BUTTON, name, place, menu)


def label_way(name, place):
    return Way(sr.LABEL, name, place)


TO_MAIN = "Назад на Главный Экран"
ALBUM_FILE = Way(sr.LABEL, "Файл", Rect(0, 0, 2055, 375))
ALBUM_BACK = button_way("Назад на Главный экран", ZFA.back, ALBUM_FILE)
HISTORY_EXIT = button_way("Выход.", Form1.exit)

# Every screen by its name, with its way back; the reference text has none of its own: its one
# button leads to the first history page.
SCREENS = {
    "ZMS": Screen("Zemlor Main Screen", FULL_SCREEN, None),
    "ZemPar": Screen("Zemlor Parols", FULL_SCREEN, button_way(TO_MAIN, Rect(8520, 0, 10695, 855))),
    "ZLA": Screen("Zemlor Limit Applications", FULL_SCREEN,
                  button_way(TO_MAIN, Rect(0, 0, 1500, 1500))),
    "ZOT": Screen("Zemlor Off Timer", FULL_SCREEN, button_way("Закрыть программу", ZOT.back)),
    "ZemlorP": Screen("Zemlor Personalization", FULL_SCREEN,
                      button_way(TO_MAIN, Rect(7080, 4320, 1575, 1455))),
    "ZTE": Screen("Zemlor Text Editor", FULL_SCREEN,
                  button_way(TO_MAIN, Rect(0, 1800, 1335, 720),
                              Way(sr.LABEL, "Файл...", Rect(0, 0, 1335, 375)))),
    "ZFA1": Screen("Zemlor Photo Album", FULL_SCREEN, ALBUM_BACK),
    "ZFA2": Screen("Zemlor Photo Album", FULL_SCREEN, ALBUM_BACK),
    "ZFA3": Screen("Zemlor Photo Album", FULL_SCREEN, ALBUM_BACK),
    "ZFA4": Screen("", FULL_SCREEN, ALBUM_BACK),
    "ZFA5": Screen("Zemlor Photo Album", FULL_SCREEN, ALBUM_BACK),
    "ZFA6": Screen("Zemlor Photo Album", FULL_SCREEN, ALBUM_BACK),
    "ZFA7": Screen("Zemlor Photo Album", FULL_SCREEN, ALBUM_BACK),
    "ZC": Screen("Zemlor Calculator", FULL_SCREEN, button_way("На Главный Экран", ZC.back)),
    "ZP": Screen("Zemlor Plotting", FULL_SCREEN, button_way(TO_MAIN, ZP.back)),
    "ZTOC": Screen("Zemlor Table Of Characters", FULL_SCREEN,
                   button_way("Назад на Главный  Экран", ZTOC.back)),
    "ZTA": Screen("Zemlor Temporary Adder", FULL_SCREEN,
                  button_way(TO_MAIN, Rect(2280, 1440, 1500, 1500))),
    "ZemlorC": Screen("Zemlor Calendar", FIXED, button_way(TO_MAIN, ZemlorC.back)),
    "ZemlorGames1Level1": Screen("Kravost 2012", FULL_SCREEN,
                                 label_way("Выход из игры", Rect(240, 10560, 3855, 1455))),
    "ZemlorGames1Level2": Screen("Kravost 2012", FULL_SCREEN,
                                 label_way("Выход из игры", Rect(-120, 10560, 3855, 1455))),
    "ZemlorGames2Level1": Screen("Form1", FULL_SCREEN, button_way("Выход", ZG2.back)),
    "FizikaBook": Screen("FizikaBook", FULL_SCREEN,
                         button_way("Закрыть книгу", Rect(7560, 10200, 7845, 1215))),
    "FizikaTest": Screen("Zemlor Testing A Training Program Physics", FULL_SCREEN,
                         button_way("Закрыть программу", Rect(6720, 1800, 6975, 975))),
    "BiologiaTest": Screen("", ORDINARY, label_way("Закрыть программу", BiologiaTest.label4)),
    "Form1": Screen("Form1", FULL_SCREEN, HISTORY_EXIT),
    "Form2": Screen("Form2", FULL_SCREEN, HISTORY_EXIT),
    "Form3": Screen("Form4", FULL_SCREEN, HISTORY_EXIT),
    "frmBiblioteka": Screen("Form3", FULL_SCREEN, None),
}

# The 23 launcher tiles of the main screen in their rows: caption, design place, and the screen
# each opens.
TILES = {
    "Zemlor Parols": (tile(2640, 240), "ZemPar"),
    "Zemlor Off Timer": (tile(5040, 240), "ZOT"),
    "Zemlor Personalization": (tile(7440, 240), "ZemlorP"),
    "Zemlor Table Of Characters": (tile(9840, 240), "ZTOC"),
    "Zemlor Temporary Adder": (tile(12240, 240), "ZTA"),
    "Zemlor Limit Applications": (tile(14640, 240), "ZLA"),
    "Zemlor Games 1": (tile(17040, 240), "ZemlorGames1Level1"),
    "Zemlor Games 2": (tile(240, 2280), "ZemlorGames2Level1"),
    "Zemlor Photo Album 7": (tile(2640, 2280), "ZFA7"),
    "Zemlor Photo Album 6": (tile(5040, 2280), "ZFA6"),
    "Zemlor Photo Album 5": (tile(7440, 2280), "ZFA5"),
    "Zemlor Photo Album 4": (tile(9840, 2280), "ZFA4"),
    "Zemlor Photo Album 3": (tile(12240, 2280), "ZFA3"),
    "Zemlor Photo Album 2": (tile(14640, 2280), "ZFA2"),
    "Zemlor Photo Album 1": (tile(17040, 2280), "ZFA1"),
    "Zemlor Testing A Training Program Biology": (tile(240, 4320), "BiologiaTest"),
    "Zemlor Histori Testing Programm": (tile(2640, 4320), "Form1"),
    "Zemlor Testing A Training Program Physics": (tile(5040, 4320), "FizikaTest"),
    "Zemlor Physics Book": (tile(7440, 4320), "FizikaBook"),
    "Zemlor Plotting": (tile(9840, 4320), "ZP"),
    "Zemlor Calculator": (tile(12240, 4320), "ZC"),
    "Zemlor Calendars": (tile(14640, 4320), "ZemlorC"),
    "Zemlor Text Editor": (tile(17040, 4320), "ZTE"),
}


# What a screen reader reads, over AT-SPI

# What some screens show at their first showing, as (role, name, state that holds, state that
# does not); None for no such state.
FIRST_SHOWINGS = {
    "Zemlor Parols": [(sr.RADIO_BUTTON, "Включено", "checked", None),
                      (sr.RADIO_BUTTON, "Выключено", None, "checked")],
    "Zemlor Limit Applications": [(sr.CHECK_BOX, "Zemlor Games 1", None, "checked")],
    "Zemlor Calculator": [(sr.RADIO_BUTTON, "1", None, "checked"),
                          (sr.RADIO_BUTTON, "2", None, "checked")],
    "Zemlor Text Editor": [(sr.RADIO_BUTTON, "Прописные", None, "checked"),
                           (sr.PUSH_BUTTON, "Пробел", "enabled", None)],
    "Kravost 2012": [(sr.LABEL, "Огонь!", "enabled", "focusable")],
}

# Option buttons whose reported place must be their design rectangle, which takes the click.
DESIGN_PLACES = {
    "Zemlor Calculator": [(sr.RADIO_BUTTON, "2", ZC.option2)],
    "Zemlor Text Editor": [(sr.RADIO_BUTTON, "Строчные", ZTE.option2)],
}

def announced_well(window):
    """Every push button, check box and option button that shows has a name and the role and
    states of its kind; a masked box, a hidden label and every other control keep the access
    code to themselves."""
    for node in sr.walk(window, only_showing=False):
        check(DEFAULT_CODE not in sr.text(node),
              f"{window.name!r}: {sr.describe(node)} exposes the access code")
        # A hidden label (such as the one that holds the access code) tells nothing.
        check(sr.role(node) != sr.LABEL or sr.showing(node) or not sr.text(node).strip(),
              f"{window.name!r}: the hidden {sr.describe(node)} tells its text")
    for node in sr.walk(window):
        kind = sr.role(node)
        if kind in (sr.PUSH_BUTTON, sr.CHECK_BOX, sr.RADIO_BUTTON):
            check((node.name or "").strip(), f"{window.name!r}: a {kind} without a name")
            check(sr.has_state(node, "focusable"), f"{window.name!r}: {sr.describe(node)} "
                  "takes no focus")
        if kind in (sr.CHECK_BOX, sr.RADIO_BUTTON) and sr.has_state(node, "enabled"):
            check("Toggle" in sr.actions(node),
                  f"{window.name!r}: {sr.describe(node)} cannot be ticked or selected")
        if kind == sr.PASSWORD_TEXT:
            check(not any(c.isdigit() for c in sr.text(node)),
                  f"{window.name!r}: the masked box tells its digits: {sr.text(node)!r}")
        if kind == sr.LABEL:
            check(not sr.has_state(node, "focusable"), f"{window.name!r}: the label "
                  f"{node.name!r} takes the focus")


def first_showing(window, caption):
    for kind, name, holds, lacks in FIRST_SHOWINGS.get(caption, []):
        node = sr.find(window, kind, name)
        check(holds is None or sr.has_state(node, holds),
              f"{caption!r}: {sr.describe(node)} is not {holds}")
        check(lacks is None or not sr.has_state(node, lacks),
              f"{caption!r}: {sr.describe(node)} is {lacks}")
        check(kind != sr.LABEL or "Press" in sr.actions(node),
              f"{caption!r}: the label {name!r} reacts to a click but offers no Press")
    for kind, name, place in DESIGN_PLACES.get(caption, []):
        x0, y0, x1, y1 = place.pixels()
        seen = sr.extents(sr.find(window, kind, name))
        check(seen == (x0, y0, x1 - x0, y1 - y0),
              f"{caption!r}: {kind} {name!r} lies at {seen}, not at {(x0, y0, x1 - x0, y1 - y0)}")


def main_screen_back(reader, timeout=3):
    try:
        reader.window("Zemlor Main Screen", timeout)
        return True
    except Failure:
        return False


def go_back(reader, window, screen):
    """Presses the screen's own way back, after the title of the label menu that holds it, and
    waits for the main screen."""
    way = SCREENS[screen].back
    if way.menu is not None:
        sr.act(sr.find(window, way.menu.role, way.menu.name), "Press")

    def back_control():
        return next((node for node in sr.walk(window)
                     if sr.role(node) == way.role and node.name == way.name), None)

    control = reader.wait_for(back_control, 10, f"the {way.role} {way.name!r} on {screen}")
    check(sr.has_state(control, "enabled"), f"{sr.describe(control)} on {screen} is disabled")
    sr.act(control, "Press")
    check(main_screen_back(reader),
          f"{sr.describe(control)} on {screen} did not lead back to the main screen")


def pressed(button):
    """Presses a button through its Press action and waits until the press is over: the button
    shows pressed for a moment and then clicks, and the click's handler has run when the button
    reads released again."""
    sr.act(button, "Press")
    deadline = time.monotonic() + 10
    while sr.has_state(button, "pressed"):
        check(time.monotonic() < deadline, f"{sr.describe(button)} stays pressed")
        time.sleep(0.02)


def unlock_by_reader(reader):
    """Types the access code and presses "Проверка пароля" through their Press actions, as a
    screen-reader user does; the masked box tells no digit meanwhile."""
    zms = reader.window("Zemlor Main Screen")
    for digit in DEFAULT_CODE:
        pressed(sr.find(zms, sr.PUSH_BUTTON, digit))
    check(any(sr.role(node) == sr.PASSWORD_TEXT for node in sr.walk(zms)),
          "the login box is not masked after the digit keys")
    announced_well(zms)
    pressed(sr.find(zms, sr.PUSH_BUTTON, "Проверка пароля"))
    deadline = time.monotonic() + 10
    while not sr.has_state(sr.find(zms, sr.PUSH_BUTTON, "Zemlor Parols"), "enabled"):
        check(time.monotonic() < deadline, "the desktop did not open for the access code")
        time.sleep(0.05)
    return zms


def road_accessibility(desktop, args):
    """A screen reader reads every screen that a tile opens: the window's caption, each button,
    check box and option button with its caption, role and state, labels with a click offer
    Press, the access code shows nowhere. Each screen is opened from its tile through the tile's
    Press and left through its own way back, which must lead to the main screen."""
    reader = sr.ScreenReader(desktop)
    started(desktop)
    zms = reader.window("Zemlor Main Screen")
    check(not sr.has_state(sr.find(zms, sr.PUSH_BUTTON, "Zemlor Parols"), "enabled"),
          "the tiles are enabled before the access code")
    check(sr.has_state(sr.find(zms, sr.PUSH_BUTTON, "1"), "enabled"), "a digit key is disabled")
    announced_well(zms)
    zms = speech_roads.codes_stay_secret(desktop, reader)
    announced_well(zms)
    sr.find(zms, sr.PUSH_BUTTON, "Заблокировать экран")

    def tile_buttons():
        return {node.name: node for node in sr.walk(zms)
                if sr.role(node) == sr.PUSH_BUTTON and (node.name or "").startswith("Zemlor ")}

    tiles = tile_buttons()
    check(sorted(tiles) == sorted(TILES), f"the tiles read {sorted(tiles)}")
    opened = []
    for tile in tiles:
        pressed(tiles[tile])
        screen = TILES[tile][1]

        # The press is over, so its handler has run: the program shows now, alone.
        def program():
            shown = reader.windows()
            if len(shown) == 1 and shown[0].name != "Zemlor Main Screen":
                return shown[0]
            return None

        window = reader.wait_for(program, 5, f"{screen} alone after the tile {tile!r}")
        caption = SCREENS[screen].caption
        check(window.name == caption,
              f"the tile {tile!r} opened a window named {window.name!r}, not {caption!r}")
        announced_well(window)
        first_showing(window, caption)
        opened.append(tile)
        go_back(reader, window, screen)
    print(f"read {len(opened)} screens: {', '.join(opened)}")


# Under a window manager, openbox

def xprop(desktop, window):
    return desktop._x(["xprop", "-id", str(window)], stdout=subprocess.PIPE,
                      check=True).stdout.decode()


def property_line(properties, name):
    return next((line for line in properties.splitlines() if line.startswith(name)), "")


def placed(desktop, window):
    """A window's place and size on the display: (x, y, width, height)."""
    values = dict(line.split("=", 1) for line in desktop._x(
        ["xdotool", "getwindowgeometry", "--shell", str(window)], stdout=subprocess.PIPE,
        check=True).stdout.decode().split())
    return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def focused_window(desktop):
    return int(desktop._x(["xdotool", "getwindowfocus"], stdout=subprocess.PIPE,
                          check=True).stdout)


def window_title(desktop, window):
    """The title that the window gives the window manager (_NET_WM_NAME), or None for none."""
    line = property_line(xprop(desktop, window), "_NET_WM_NAME(")
    if not line:
        return None
    value = line.split("=", 1)[1].strip()
    return value[1:-1] if value.startswith('"') and value.endswith('"') else value


def shown_window(desktop, screen, previous=None):
    """The program's one shown window, once it carries the screen's caption (and, after a
    handover, is another window than the one before)."""
    caption = SCREENS[screen].caption
    deadline = time.monotonic() + 10
    while True:
        found = desktop._x(["xdotool", "search", "--onlyvisible", "--class", "zemlor"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.split()
        titles = [window_title(desktop, int(window)) for window in found]
        if titles == [caption] and int(found[0]) != previous:
            return int(found[0])
        check(time.monotonic() < deadline,
              f"{screen}: the program shows the windows {titles}, not one window {caption!r}")
        time.sleep(0.05)


def window_as_designed(desktop, screen, previous=None):
    """The screen shows as its kind of window, alone, with its caption, without an owner, in
    front with the keyboard focus. Full screen: covers the display, full-screen state, no
    task-bar entry. Fixed: borderless at the display's top left in its design size, no task-bar
    entry, not full screen. Ordinary: a title bar, a task-bar entry, movable, sizable and
    closable, its inner area the design size. Gives the window."""
    window = shown_window(desktop, screen, previous)
    kind = SCREENS[screen].kind
    properties = xprop(desktop, window)
    state = property_line(properties, "_NET_WM_STATE(")
    extents = property_line(properties, "_NET_FRAME_EXTENTS(")
    where = placed(desktop, window)
    check("WM_TRANSIENT_FOR" not in properties, f"{screen} has an owner window")
    check("_NET_WM_WINDOW_TYPE_NORMAL" in property_line(properties, "_NET_WM_WINDOW_TYPE("),
          f"{screen} is not a normal window")
    check(("_NET_WM_STATE_FULLSCREEN" in state) == (kind == FULL_SCREEN),
          f"{screen}, a {kind} window, has the state {state!r}")
    check(("_NET_WM_STATE_SKIP_TASKBAR" in state) == (kind != ORDINARY),
          f"{screen}, a {kind} window, has the state {state!r}")
    check("_NET_WM_STATE_MAXIMIZED" not in state, f"{screen} is maximized: {state!r}")
    if kind == ORDINARY:
        check(extents and int(extents.split("=")[1].split(",")[2]) > 0,
              f"{screen} has no title bar: {extents!r}")
        check(where[2:] == BiologiaTest.size, f"{screen}'s inner area is {where[2:]}")
        allowed = property_line(properties, "_NET_WM_ALLOWED_ACTIONS(")
        for action in ("_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_CLOSE"):
            check(action in allowed, f"{screen} lacks {action}: {allowed!r}")
    else:
        check(where == (0, 0, WIDTH, HEIGHT), f"{screen} lies at {where}, not over the display")
    if kind == FIXED:
        check("_NET_FRAME_EXTENTS(CARDINAL) = 0, 0, 0, 0" in properties,
              f"{screen} has a frame: {extents!r}")
    deadline = time.monotonic() + 5
    while focused_window(desktop) != window:
        check(time.monotonic() < deadline, f"{screen} does not hold the keyboard focus")
        time.sleep(0.05)
    return window


class Pointer:
    """Clicks at controls of a window, each click a pixel beside the last at the same control
    (the pointer must move for every click)."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.aside = 0

    def click(self, window, rect):
        x, y, _, _ = placed(self.desktop, window)
        self.aside = 1 - self.aside
        self.desktop.click(rect.moved(x + self.aside, y))

    def way(self, window, way):
        """Presses a way: opens its label menu first, where it lies in one."""
        if way.menu is not None:
            self.click(window, way.menu.place)
            corners = way.place.fill_points()[:4]
            self.desktop.wait_for(lambda shot: all(near(shot.at(x, y), LIGHT_YELLOW)
                                                   for x, y in corners), 10,
                                  f"{way.name!r} shown by {way.menu.name!r}")
        self.click(window, way.place)


# The label row of the first tank level: the moves, the shot and the six targets' places.
class Tank:
    TOP, HEIGHT = 10560, 1455
    left_far = Rect(6240, TOP, 1095, HEIGHT)  # "<<", 1200 to the left
    left = Rect(7320, TOP, 495, HEIGHT)  # "<", 120 to the left
    fire = Rect(7800, TOP, 2175, HEIGHT)  # "Огонь!"
    right = Rect(9960, TOP, 495, HEIGHT)  # ">", 120 to the right
    right_far = Rect(10440, TOP, 1095, HEIGHT)  # ">>", 1200 to the right
    START = 7920
    TARGETS = (6720, 9480, 12120, 14760, 3600, 240)  # in the order the road shoots them


def win_tank_level1(pointer, window):
    """Drives the tank under each target in turn and shoots it down."""
    at = Tank.START
    for target in Tank.TARGETS:
        far, near_steps = divmod(abs(target - at), 1200)
        rightwards = target > at
        for _ in range(far):
            pointer.click(window, Tank.right_far if rightwards else Tank.left_far)
        for _ in range(near_steps // 120):
            pointer.click(window, Tank.right if rightwards else Tank.left)
        pointer.click(window, Tank.fire)
        at = target


# The screens reached only from another screen, each by its control, in the order the road
# walks them from the screen that a tile opens; the walk ends where its last step leads.
ONWARD = {
    "FizikaBook": [(button_way("Перейти к практике", Rect(0, 10200, 7600, 1215)),
                    "FizikaTest")],
    "Form1": [(button_way("Следующий вопрос.", Rect(4680, 6600, 9855, 1815)), "Form2"),
              (button_way("Следующий вопрос.", Rect(4680, 6720, 9855, 1815)), "Form3"),
              (button_way("Библиотека.", Rect(4680, 8400, 9855, 1815)), "frmBiblioteka"),
              (button_way("Продолжить тест", Rect(0, 11160, 19200, 855)), "Form1")],
}


def road_window_manager(desktop, args):
    """Under openbox every screen shows as the window its kind says, with its caption and
    state, alone and in front with the keyboard focus: each screen a tile opens, the screens
    reached from them (the physics test from the book, the history pages and the reference
    text, the second tank level by a won first one), and the main screen after each way back."""
    pointer = Pointer(desktop)
    started(desktop)
    window = window_as_designed(desktop, "ZMS")
    unlock(desktop)
    seen = {"ZMS"}
    for place, screen in TILES.values():
        pointer.click(window, place)
        window = window_as_designed(desktop, screen, window)
        seen.add(screen)
        for way, onward in ONWARD.get(screen, []):
            pointer.way(window, way)
            window = window_as_designed(desktop, onward, window)
            screen = onward
            seen.add(screen)
        if screen == "ZemlorGames1Level1":
            win_tank_level1(pointer, window)
            screen = "ZemlorGames1Level2"
            window = window_as_designed(desktop, screen, window)
            seen.add(screen)
        if SCREENS[screen].kind == ORDINARY:
            # The user moves the small window to the corner and enlarges it over its layout.
            desktop._x(["xdotool", "windowmove", "--sync", str(window), "0", "0"], check=True)
            desktop._x(["xdotool", "windowsize", "--sync", str(window),
                        *map(str, BiologiaTest.whole)], check=True)
        pointer.way(window, SCREENS[screen].back)
        window = window_as_designed(desktop, "ZMS", window)
    check(seen == set(SCREENS), f"the road never saw {sorted(set(SCREENS) - seen)}")
    print(f"saw {len(seen)} screens under openbox")


# The roads that read the program as a screen reader does: their desktop has the accessibility
# bus (see CMakeLists.txt for the Python they run under).
READ_BY_SCREEN_READER = {"biology", "history", "accessibility", "speech"}

ROADS = {
    "start": road_start,
    "login": road_login,
    "shutdown": road_shutdown,
    "settings_code": road_settings_code,
    "settings_bad": road_settings_bad,
    "calculator": road_calculator,
    "chart": road_chart,
    "editor": road_editor,
    "off_timer": road_off_timer,
    "album": road_album,
    "album_keys": road_album_keys,
    "characters": road_characters,
    "calendar": road_calendar,
    "rocket": road_rocket,
    "biology": road_biology,
    "history": road_history,
    "window_manager": road_window_manager,
    "accessibility": road_accessibility,
    "busy_clipboard": lambda desktop, args: clipboard_roads.road_busy_clipboard(
        desktop, args, sys.modules[__name__]),
    "speech": speech_roads.road_speech,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("road", choices=sorted(ROADS))
    parser.add_argument("--zemlor", required=True, help="the zemlor executable")
    parser.add_argument("--source", default=os.path.join(os.path.dirname(__file__), "..", ".."),
                        help="the source tree (for the design pictures)")
    parser.add_argument("--artifacts", help="where a failing road leaves its last screenshot")
    args = parser.parse_args()

    limit = ROAD_TIME_LIMITS.get(args.road, ROAD_TIME_LIMIT)

    def out_of_time(signum, frame):
        raise Failure(f"the road took longer than {limit} s")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(limit)
    try:
        with Desktop(args.zemlor, args.road, args.artifacts,
                     window_manager=args.road == "window_manager",
                     accessibility=args.road in READ_BY_SCREEN_READER) as desktop:
            ROADS[args.road](desktop, args)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    print(f"passed: {args.road}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
