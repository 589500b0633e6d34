"""What screen readers are told and what they speak: a listener on the e2e display's
accessibility bus records every event while codes are typed, and Orca, run on the same bus,
writes every line it speaks to its debug log, after "SPEECH OUTPUT:"."""

import datetime
import os
import re
import signal
import subprocess
import tempfile
import time

from desktop import Failure, Rect, check
import screen_reader as sr

ATTACH_TIME = 60  # seconds for Orca to start and speak its first line on a busy machine
SPOKEN = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\{", re.MULTILINE)


def now():
    """The time of day as Orca's log writes it."""
    return datetime.datetime.now().strftime("%H:%M:%S.%f")


class Orca:
    """Orca under the desktop's display and buses, with a fresh preferences folder (no first-run
    wizard) and its own debug log; what it spoke is read back from the log."""

    def __init__(self, desktop):
        self.folder = tempfile.mkdtemp(prefix="zemlor-orca-")
        self.log = os.path.join(self.folder, "orca.log")
        prefs = os.path.join(self.folder, "prefs")
        os.makedirs(prefs)
        env = desktop.environment()
        env.pop("AT_SPI_BUS_ADDRESS", None)
        self.process = subprocess.Popen(
            ["orca", "--debug-file", self.log, "-u", prefs], env=env,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)

    def timed(self):
        """Every line spoken so far, in order, each with the time of day it was spoken."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return SPOKEN.findall(log.read())
        except FileNotFoundError:
            return []

    def spoken(self):
        return [line for _, line in self.timed()]

    def attached(self, timeout=ATTACH_TIME):
        deadline = time.monotonic() + timeout
        while not self.spoken():
            check(self.process.poll() is None, f"orca ended with status {self.process.poll()}")
            check(time.monotonic() < deadline, f"orca spoke nothing within {timeout} s")
            time.sleep(0.2)

    def waits_for(self, since, found, timeout, what, nudge=None):
        """The first line spoken after the first `since` lines for which found(line) holds.
        Orca writes its log through a buffer: nudge() (a key that changes nothing) makes it log
        more, so that what it spoke reaches the file."""
        deadline = time.monotonic() + timeout
        nudged = time.monotonic()
        while True:
            for line in self.spoken()[since:]:
                if found(line):
                    return line
            check(time.monotonic() < deadline,
                  f"orca did not speak {what} within {timeout} s; it spoke "
                  f"{self.spoken()[since:]!r}")
            if nudge and time.monotonic() - nudged > 1:
                nudge()
                nudged = time.monotonic()
            time.sleep(0.2)

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()


def road_speech(desktop, args):
    """Orca listens while the access code is typed into the login box by the keyboard and on the
    keypad: it speaks no digit of it. The biology test's "Проверить.", a match on the history
    test's first page, the chart's "Вычислить" and the time adder's "Сложить" make it speak
    the score, "Верно!" or "Неверно!", the shares and the sums, the focus staying where it was."""
    import roads as r  # the roads' own places and steps

    reader = sr.ScreenReader(desktop)

    def nudge():
        desktop.key("shift")

    r.started(desktop)
    zms = reader.window("Zemlor Main Screen")
    orca = Orca(desktop)
    try:
        orca.attached()
        login_start = now()
        desktop.click(r.ZMS.text1)
        desktop.key("ctrl+a")
        desktop.type(r.DEFAULT_CODE)
        desktop.key("ctrl+a", "BackSpace")
        r.unlock_by_reader(reader)
        # On a busy machine Orca speaks some time after the keys, and its log reaches the file
        # late; it speaks in the keys' order, so the login's lines are all out once a line
        # spoken since the login began has reached the file.
        deadline = time.monotonic() + 60
        while not any(when >= login_start for when, _ in orca.timed()):
            check(time.monotonic() < deadline, "orca spoke nothing within 60 s of the login")
            nudge()
            time.sleep(1)
        login_end = now()

        tiles = {node.name: node for node in sr.walk(zms) if sr.role(node) == sr.PUSH_BUTTON}
        r.pressed(tiles["Zemlor Testing A Training Program Biology"])
        biology = reader.window("")
        # "Животные" +1, "Про- и эукариотов" three times -1, chosen as a screen-reader user does.
        for kind, name in ((sr.RADIO_BUTTON, "Животные"), (sr.CHECK_BOX, "Про- и эукариотов")):
            answer = sr.find(biology, kind, name, only_showing=False)
            sr.act(answer, "Toggle")
            reader.wait_for(lambda: True if sr.has_state(answer, "checked") else None, 10,
                            f"the answer {name!r} chosen")
        before = len(orca.spoken())
        sr.act(sr.find(biology, sr.LABEL, "Проверить."), "Press")
        score = "-2"
        orca.waits_for(before, lambda line: re.search(rf"(^|\s){score}([\s.]|$)", line), 60,
                       f"the score {score!r}", nudge)
        sr.act(sr.find(biology, sr.LABEL, "Закрыть программу"), "Press")
        zms = reader.window("Zemlor Main Screen")

        tiles = {node.name: node for node in sr.walk(zms) if sr.role(node) == sr.PUSH_BUTTON}
        r.pressed(tiles["Zemlor Histori Testing Programm"])
        reader.window("Form1")
        before = len(orca.spoken())
        desktop.click(r.Form1.label5)
        desktop.click(r.Form1.label1)  # its partner
        orca.waits_for(before, lambda line: "Верно!" in line and "Неверно!" not in line, 60,
                       "\"Верно!\" after a right match", nudge)
        before = len(orca.spoken())
        desktop.click(r.Form1.label4)
        desktop.click(r.Form1.label2)  # not its partner
        orca.waits_for(before, lambda line: "Неверно!" in line, 60,
                       "\"Неверно!\" after a wrong match", nudge)

        # The chart's values, written into its boxes as a screen reader writes them; the
        # shares it prints are spoken.
        desktop.click(r.Form1.exit)
        zms = reader.window("Zemlor Main Screen")
        tiles = {node.name: node for node in sr.walk(zms) if sr.role(node) == sr.PUSH_BUTTON}
        r.pressed(tiles["Zemlor Plotting"])
        chart = reader.window("Zemlor Plotting")
        for number, value in enumerate(("1", "1", "2", "0"), start=1):
            box = sr.find(chart, "text", f"Значение{number} (модуль)")
            box.queryEditableText().setTextContents(value)
            reader.wait_for(lambda: True if sr.text(box).endswith(value) else None, 10,
                            f"the value {number} written")
        before = len(orca.spoken())
        r.pressed(sr.find(chart, sr.PUSH_BUTTON, "Вычислить"))
        orca.waits_for(before, lambda line: "25 %  25 %  50 %  0 %" in line, 60, "the shares", nudge)
        check("50 %" in sr.text(sr.find(chart, "chart", "Диаграмма")),
              "the chart does not read as its shares")

        # The time adder's sums of empty boxes.
        r.pressed(sr.find(chart, sr.PUSH_BUTTON, "Назад на Главный Экран"))
        zms = reader.window("Zemlor Main Screen")
        tiles = {node.name: node for node in sr.walk(zms) if sr.role(node) == sr.PUSH_BUTTON}
        r.pressed(tiles["Zemlor Temporary Adder"])
        adder = reader.window("Zemlor Temporary Adder")
        before = len(orca.spoken())
        r.pressed(sr.find(adder, sr.PUSH_BUTTON, "Сложить"))
        orca.waits_for(before, lambda line: "0 0 0" in line, 60, "the sums", nudge)
    except Failure:
        print("orca spoke:", orca.spoken())
        raise
    finally:
        orca.stop()
    # Orca has written out all it spoke once it ended: nothing it spoke while the code was
    # typed holds a digit of it.
    login = [line for when, line in orca.timed() if login_start <= when <= login_end]
    check(login, "orca spoke nothing while the code was typed")
    leaked = [line for line in login if set(r.DEFAULT_CODE) & set(line)]
    check(not leaked, f"orca spoke digits of the code while logging in: {leaked!r}")
    print(f"orca spoke {len(orca.spoken())} lines, {len(login)} while logging in, "
          f"the score {score!r}, both answers, the shares and the sums among them")


NEW_CODE = "24835"


def codes_stay_secret(desktop, reader):
    """Types the access code into each of the four code boxes by the keyboard and by the keypad,
    unlocks with it, and saves a new code and the old one again on the settings screen, while a
    listener records every event: no event from a text box carries a digit of either code, and
    no event at all carries a whole code. Leaves the desktop unlocked on the main screen."""
    import roads as r  # the roads' own places and steps

    listener = sr.Listener(reader)
    zms = reader.window("Zemlor Main Screen")
    desktop.click(r.ZMS.text1)
    desktop.key("ctrl+a")
    desktop.type(r.DEFAULT_CODE)
    listener.pump()
    desktop.key("ctrl+a", "BackSpace")
    listener.pump()
    zms = r.unlock_by_reader(reader)
    listener.pump()

    def press(window, name, kind=sr.PUSH_BUTTON):
        r.pressed(sr.find(window, kind, name))
        listener.pump(0.2)

    def keypad(window, code):
        for digit in code:
            press(window, digit)

    # The exclusion boxes of the settings screen, clicked as a person does.
    exclusions = {"Пароль": 0, "Новый пароль": 2640, "Повтор нового пароля": 5280}

    def toggle(window, name):
        box = sr.find(window, sr.CHECK_BOX, name)
        ticked = sr.has_state(box, "checked")
        desktop.click(Rect(exclusions[name], 9840, 2535, 495))
        reader.wait_for(lambda: True if sr.has_state(box, "checked") != ticked else None, 10,
                        f"the check box {name!r} toggled")
        listener.pump(0.2)

    def saved(window, step):
        def lengths():
            return [node.queryText().characterCount for node in sr.walk(window)
                    if sr.role(node) in ("text", sr.PASSWORD_TEXT)]
        reader.wait_for(lambda: True if sr.has_state(
            sr.find(window, sr.PUSH_BUTTON, "Изменить пароль."), "enabled") else None, 10,
            f"the code saved by the {step} (the boxes hold {lengths()} characters)")

    press(zms, "Zemlor Parols")
    zempar = reader.window("Zemlor Parols")
    press(zempar, "Изменить пароль.")
    for code in (r.DEFAULT_CODE, NEW_CODE, NEW_CODE):
        desktop.key("ctrl+a")
        desktop.type(code)
        listener.pump()
        desktop.key("Tab")
    press(zempar, "Сохранить новый пароль.")
    saved(zempar, "keyboard")
    press(zempar, "Изменить пароль.")
    toggle(zempar, "Новый пароль")
    toggle(zempar, "Повтор нового пароля")
    keypad(zempar, NEW_CODE)
    toggle(zempar, "Новый пароль")
    toggle(zempar, "Повтор нового пароля")
    toggle(zempar, "Пароль")
    keypad(zempar, r.DEFAULT_CODE)
    press(zempar, "Сохранить новый пароль.")
    saved(zempar, "keypad")
    listener.pump(1)
    listener.stop()
    digits = set(r.DEFAULT_CODE + NEW_CODE)

    def of_code_box(source, caption):
        return (source in ("text", sr.PASSWORD_TEXT) and
                caption in ("Zemlor Main Screen", "Zemlor Parols"))

    typed = [event for event in listener.events
             if of_code_box(event[1], event[2]) and event[0].startswith("object:text")]
    check(len(typed) >= 20, f"only {len(typed)} text events were recorded while codes were typed")
    for kind, source, caption, said in listener.events:
        for string in said:
            check(r.DEFAULT_CODE not in string and NEW_CODE not in string,
                  f"a {kind} event of a {source} on {caption!r} carries a code: {string!r}")
            check(not of_code_box(source, caption) or not digits & set(string),
                  f"a {kind} event of a code box on {caption!r} carries a digit: {string!r}")
    print(f"{len(listener.events)} events, {len(typed)} of text boxes, carry no code")
    r.go_back(reader, zempar, "ZemPar")
    return reader.window("Zemlor Main Screen")
