#!/usr/bin/python3
"""The game as a blind player meets it: the real screen reader (Orca) and a real window manager
(openbox) on a virtual screen, the keys pressed as a player presses them, and what Orca speaks
read from its debug log. Also checks, through the accessibility bus, that the clock waits while
the window manager has the window minimised or another window active; and, started once more
for a player whose language is English (LANGUAGE=en), that the game speaks English.

    screen_reader_test.py [--setup-only] GAME_FOLDER

GAME_FOLDER holds the portable game (vimbo21 and its skins); it is copied, never written. The
test runs itself in a PID namespace of its own (unshare), with its own session bus, screen,
speech server and Orca, which it starts without --replace and which can see no other process:
an Orca that could see the player's own screen reader would refuse to start beside it, or with
--replace end it. Run by root, it also leaves root for the account nobody, out of reach of any
other root Orca. Where no such namespace can be had, the test says so in one line and is
skipped (exit status 77). --setup-only stops once Orca speaks. Prints "N passed, N failed" and
exits non-zero on a failure. With VIMBO21_SPEECH_LOG naming a file that the test's user may
write, it writes there all that Orca said."""

import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
OWN_NAMESPACE = "VIMBO21_SCREEN_READER_OWN_NAMESPACE"

checks_passed = 0
checks_failed = 0


def check(ok, what, detail=""):
    global checks_passed, checks_failed
    if ok:
        checks_passed += 1
        print(f"ok: {what}")
    else:
        checks_failed += 1
        print(f"FAILED: {what}" + (f"\n  {detail}" if detail else ""))
    sys.stdout.flush()
    return ok


def namespace_command():
    """The command that runs the rest of the test in a PID namespace (and /proc) of its own, or
    None when none can be had: any user may make one in a user namespace of its own; root makes
    one and leaves root for the unprivileged account nobody."""
    unshare = shutil.which("unshare")
    if unshare is None:
        return None
    choices = [[unshare, "--user", "--map-current-user", "--pid", "--fork", "--mount-proc",
                "--kill-child"]]
    if os.geteuid() == 0:
        choices.append([unshare, "--pid", "--fork", "--mount-proc", "--kill-child"])
        try:
            # Out of reach of any other root Orca too, whose --replace ends every one it sees.
            nobody = pwd.getpwnam("nobody")
            if shutil.which("setpriv"):
                choices.insert(0, [*choices[-1], "setpriv", f"--reuid={nobody.pw_uid}",
                                   f"--regid={nobody.pw_gid}", "--clear-groups"])
        except KeyError:
            pass
    for command in choices:
        if subprocess.run([*command, "true"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            return command
    return None


class SpeechLog:
    """What Orca has spoken so far, from its debug file."""

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return []
        return re.findall(r"SPEECH OUTPUT: '([^']*)'", text)

    def mark(self):
        self.seen = len(self.lines())

    def flush(self):
        # Orca writes its debug file through a buffer: a lone Shift, which the game ignores,
        # makes it log enough to bring out what it has spoken.
        subprocess.run(["xdotool", "key", "shift"])

    def wait_for(self, pattern, timeout=8.0):
        """The first line spoken since the last mark that matches, or None."""
        deadline = time.monotonic() + timeout
        nudge = time.monotonic() + 1.0
        while time.monotonic() < deadline:
            for line in self.lines()[self.seen:]:
                if re.search(pattern, line):
                    return line
            if time.monotonic() > nudge:
                self.flush()
                nudge = time.monotonic() + 1.0
            time.sleep(0.1)
        return None

    def settle(self, seconds=2.0):
        """Everything spoken since the mark, once the speech has had time to come out."""
        time.sleep(seconds)
        self.flush()
        time.sleep(0.5)
        return self.since_mark()

    def since_mark(self):
        return self.lines()[self.seen:]


def first_index(lines, pattern):
    return next((n for n, line in enumerate(lines) if re.search(pattern, line)), None)


def run_quietly(args, **kwargs):
    return subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)


def start_virtual_screen():
    read_end, write_end = os.pipe()
    screen = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return screen, ":" + number.decode().strip()


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)
    time.sleep(0.3)


def hold(name, seconds):
    """The key held down as a player holds it: the X server repeats it meanwhile."""
    subprocess.run(["xdotool", "keydown", name], check=True)
    time.sleep(seconds)
    subprocess.run(["xdotool", "keyup", name], check=True)
    time.sleep(0.3)


def presses_while_held(processes):
    """How many key presses a window gets while a key is held for a second: more than one when
    the X server repeats held keys, as the hold check below needs."""
    xev = subprocess.Popen(["xev", "-event", "keyboard", "-name", "repeat-probe"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    processes.append(xev)
    found = subprocess.run(["xdotool", "search", "--sync", "--name", "^repeat-probe$"],
                           capture_output=True, text=True, timeout=20).stdout.split()
    if found:
        subprocess.run(["xdotool", "windowactivate", "--sync", found[0]], stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        hold("a", 1.0)
    xev.terminate()
    output = xev.communicate(timeout=5)[0]
    return output.count("KeyPress event")


def find(node, predicate, depth=0):
    """The first accessible object under node that predicate accepts."""
    if node is None or depth > 12:
        return None
    try:
        if predicate(node):
            return node
        for child in node:
            found = find(child, predicate, depth + 1)
            if found is not None:
                return found
    except Exception:  # an object that went away while it was walked
        return None
    return None


def game_application(pyatspi):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and "vimbo21" in (app.name or "").lower().replace(" ", ""):
            return app
    return None


# The whole game in one line, as F3 and coming back tell it; and at the first level, without a
# time limit.
STANDING = (r"Уровень \d из 4: [^.]+ \(\d+ карт[аы]?\)\. Карта: [^.]+\. Счёт: \d+\. "
            r"В колоде: \d+\. (Осталось|Сыграно) \d+:\d\d"
            r"(\. (Столбец \d закрыт|Закрыты столбцы [\d, ]+))?")
STANDING_WITHOUT_LIMIT = (r"Уровень 1 из 4: Простой \(32 карты\)\. Карта: [^.]+\. Счёт: \d+\. "
                          r"В колоде: \d+\. Сыграно 0:\d\d")

# The box of a game whose four columns are locked, as the game writes it.
ALL_LOCKED = "Все столбцы заблокированны"


def named(app, prefix):
    """The text after prefix of the showing element named so, or None."""
    element = find(app, lambda o: (o.name or "").startswith(prefix))
    return element.name[len(prefix):] if element else None


def clock_text(app):
    return named(app, "Время: ")


def cover_showing(pyatspi, app):
    cover = find(app, lambda o: o.name == "Пауза" and o.getRole() != pyatspi.ROLE_MENU_ITEM)
    return cover is not None and cover.getState().contains(pyatspi.STATE_SHOWING)


def wait_until(condition, timeout=5.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return False


RANKS = {"двойка": 2, "тройка": 3, "четвёрка": 4, "пятёрка": 5, "шестёрка": 6, "семёрка": 7,
         "восьмёрка": 8, "девятка": 9, "десятка": 10, "валет": 11, "дама": 12, "король": 13,
         "туз": 14, "джокер": 15}


def column_state(app, column):
    """(points, cards, locked) of a column, as it reads."""
    state = named(app, f"Столбец {column}: ") or ""
    points = re.match(r"(\d+) очк", state)
    cards = re.search(r"(\d) карт", state)
    return (int(points.group(1)) if points else 0, int(cards.group(1)) if cards else 0,
            state.startswith("закрыт"))


def current_kind(app):
    """The current card's kind, 2 .. 15, as it reads."""
    return RANKS.get((named(app, "Карта: ") or "").split(",")[0], 2)


def careful_column(app, columns=range(1, 5)):
    """The column of those given that a careful player chooses for the current card."""
    kind = current_kind(app)
    points = kind if kind <= 10 else 10 if kind <= 13 else 1
    best, best_total, open_column = 0, -1, 0
    for column in columns:
        total_now, cards, locked = column_state(app, column)
        if locked:
            continue
        open_column = open_column or column
        total = 21 if kind == 15 else total_now + points
        if total == 21 or (total < 21 and cards == 4):
            return column
        if total < 21 and total > best_total:
            best, best_total = column, total
    return best or open_column or 1


def completes(app, column):
    """Whether the current card completes the column, as it reads: a joker, 21, or a fifth card
    of 21 or less (an ace counted as 1)."""
    kind = current_kind(app)
    total, cards, locked = column_state(app, column)
    points = kind if kind <= 10 else 10 if kind <= 13 else 1
    return not locked and (kind == 15 or total + points == 21 or
                           (cards == 4 and total + points <= 21))


def press_during_the_wait(log, app, column):
    """Plays the card that completes the column and, during its wait, another column's key: that
    key is told at once and places nothing; the column's own line still comes, whole, after it.
    True once checked."""
    left = named(app, "В колоде: ")
    other = 1 if column != 1 else 2
    log.mark()
    subprocess.run(["xdotool", "key", str(column), "sleep", "0.15", "key", str(other)], check=True)
    log.wait_for(rf"Столбец {column}: .*собран.*Карта: ", timeout=6)
    log.wait_for(r"Подождите", timeout=2)
    heard = log.since_mark()
    told = first_index(heard, r"^(notification )?Подождите\.?$")
    cleared = first_index(heard, rf"Столбец {column}: .*собран\. Счёт: \d+\. Карта: ")
    check(told is not None and cleared is not None and told < cleared,
          "a key during a completed column's wait is told, then the column's whole line",
          "\n".join(heard))
    print("  heard: " + " | ".join(heard[told or 0:(cleared or 0) + 1]))
    time.sleep(0.3)
    check(named(app, "В колоде: ") == str(int(left) - 1), "the key during the wait placed nothing",
          f"cards left {left} -> {named(app, 'В колоде: ')}")
    return True


def busts_column_1_or_waits(app):
    """Whether the current card goes to column 1 on the way to locking it: a card that would
    complete it (a joker, 21) or never passes 21 (an ace) goes elsewhere, and so does a fifth
    card, unless four cards of 11 or less can pass 21 no more: then the fifth empties the
    column for a fresh start."""
    kind = current_kind(app)
    total, cards, _ = column_state(app, 1)
    points = kind if kind <= 10 else 10
    return (kind not in (14, 15) and total + points != 21 and
            (cards < 4 or total + points > 21 or total + 10 <= 21))


def all_locked(log, pyatspi, app):
    """Whether the move just made locked the fourth column: its box is told, or (should the
    screen reader be slow to tell it) shown. No other box comes before a level's last card."""
    return (any(ALL_LOCKED in line for line in log.since_mark()) or
            shown_window(pyatspi, app, pyatspi.ROLE_ALERT) is not None)


def close_all_locked(log):
    """Closes the box of a game whose four columns locked and starts a new game."""
    key("Return")
    time.sleep(1.0)
    log.mark()
    key("F2")
    log.wait_for(r"Карта: ", timeout=4)


def shown_window(pyatspi, app, role):
    """The game's shown window of the role (a box is an alert, the name dialog a dialog)."""
    return find(app, lambda o: (o.getRole() == role and
                                o.getState().contains(pyatspi.STATE_SHOWING)), depth=11)


def name_field(pyatspi, app):
    """The name dialog's text field, once it has the keyboard's focus."""
    dialog = shown_window(pyatspi, app, pyatspi.ROLE_DIALOG)
    return find(dialog, lambda o: (o.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and
                                   o.getState().contains(pyatspi.STATE_FOCUSED)))


def field_text(field):
    try:
        return field.queryText().getText(0, -1)
    except Exception:  # no field, or one that went away
        return None


def enter_result(log, pyatspi, app, name):
    """A game of one card, ended by Ctrl+E, entered in the results table under name. Each key
    waits for what the one before it brought: the move (a card that completes the column holds
    the board for a moment, dropping the keys meanwhile), the closing box, the name dialog."""
    log.mark()
    key("F2")
    log.wait_for(r"Уровень сложности: .*Карта: ")
    log.mark()
    key("1")
    log.wait_for(r"Столбец 1: .*Карта: ")
    key("ctrl+e")
    check(wait_until(lambda: shown_window(pyatspi, app, pyatspi.ROLE_ALERT) is not None,
                     timeout=10),
          f"{name}: the game's closing box shows")
    key("Return")  # the closing box
    check(wait_until(lambda: name_field(pyatspi, app) is not None, timeout=10),
          f"{name}: the name dialog shows, its field taking the keys")
    # What is typed before the field takes the keys is lost on a busy machine: the name is typed
    # again until the field holds it.
    for _ in range(3):
        subprocess.run(["xdotool", "type", "--delay", "50", name], check=True)
        if wait_until(lambda: field_text(name_field(pyatspi, app)) == name, timeout=5):
            break
        key("ctrl+a")
        key("BackSpace")
    check(field_text(name_field(pyatspi, app)) == name, f"{name}: the name is typed")
    log.mark()
    key("Return")  # the name dialog
    wait_until(lambda: shown_window(pyatspi, app, pyatspi.ROLE_DIALOG) is None, timeout=10)
    said = log.wait_for(r"Записано в таблицу результатов")
    check(said is not None, f"{name}: the name entered is told as recorded",
          "\n".join(log.since_mark()))
    print("  heard: " + " | ".join(log.since_mark()))


def heard_after(log, keys, pattern, what, timeout=8.0):
    """Presses the keys and checks that Orca then says a line matching pattern; prints it."""
    log.mark()
    for name in keys.split():
        key(name)
    said = log.wait_for(pattern, timeout)
    check(said is not None, what, "\n".join(log.since_mark()))
    if said is not None:
        print(f"  heard: {said}")
    return said


def row_heard_from_the_table(log, name):
    """Ctrl+R, then Tab from «OK» into the table: the line spoken that starts with name."""
    key("ctrl+r")
    time.sleep(1.0)
    log.mark()
    key("Tab")
    said = log.wait_for(rf"^{name}")
    key("Escape")
    time.sleep(0.5)
    return said


def statistics_heard(log):
    """Ctrl+T, then Tab into each of the two tables: each is heard from its first row, each
    label once; Ctrl+End and Ctrl+Home reach the levels' last and first rows."""
    key("ctrl+t")
    time.sleep(1.0)
    heard_after(log, "Tab", r"^Сыграно игр\.?$", "Tab into «Итоги игр» reads its first row")
    heard = log.settle(1.0)
    check(not any(re.search(r"(Сыграно игр|Время вышло).*:", line) for line in heard),
          "a statistics row says its label once", "\n".join(heard))
    print("  heard: " + " | ".join(heard))
    heard_after(log, "Tab", r"^Уровень 1, простой\.?$", "Tab into «Уровни» reads its first row")
    heard = log.settle(1.0)
    check(sum("простой" in line for line in heard) == 1,
          "a levels row names its level once", "\n".join(heard))
    print("  heard: " + " | ".join(heard))
    heard_after(log, "ctrl+End", r"^Уровень 4, сверхсложный\.?$",
                "Ctrl+End in a table reads its last row")
    heard_after(log, "ctrl+Home", r"^Уровень 1, простой\.?$",
                "Ctrl+Home in a table reads its first row")
    key("Escape")
    time.sleep(0.5)


def advice(log, pyatspi, app):
    """The advisor by ear: H tells its column and why, D plays moves, each spoken, until a key
    hands the game back, and the review of that game is read row by row."""
    log.mark()
    key("F2")
    log.wait_for(r"Уровень сложности: .*Карта: ")
    heard_after(log, "h", r"^Подсказка: столбец [1-4], .+",
                "H: the advisor's column is told with its reason")
    heard_after(log, "h", r"^Подсказка: столбец [1-4], .+",
                "H again: the next best column is told")
    log.mark()
    key("d")
    said = log.wait_for(r"Демонстрация: любая клавиша — стоп")
    check(said is not None, "D: the demonstration says it plays", "\n".join(log.since_mark()))
    moves = []
    deadline = time.monotonic() + 15
    while len(moves) < 3 and time.monotonic() < deadline:
        log.wait_for(r"^Столбец [1-4]: (?!.*push button)", timeout=2.0)
        moves = [line for line in log.since_mark()
                 if re.match(r"Столбец [1-4]: (?!.*push button)", line)]
    check(len(moves) >= 3, "D: the demonstration's moves are spoken as a player's",
          "\n".join(log.since_mark()))
    print("  heard: " + " | ".join(moves[:3]))
    heard_after(log, "x", r"^Демонстрация остановлена\. Уровень",
                "a key stops the demonstration, and the game is told where it stands")
    log.mark()
    quiet = log.settle(2.5)
    check(not any(re.match(r"Столбец \d: (?!.*push button)", line) for line in quiet),
          "stopped: the demonstration places no more cards", "\n".join(quiet))
    # A few poor moves of the player's own, then the game's end: no name is asked for it.
    for column in "11112222":
        key(column)
        time.sleep(0.2)
    # A column the last card completed stays in view a moment, and takes no key meanwhile.
    time.sleep(0.6)
    key("ctrl+e")
    check(wait_until(lambda: shown_window(pyatspi, app, pyatspi.ROLE_ALERT) is not None,
                     timeout=10), "advice: the game's closing box shows")
    key("Return")
    time.sleep(1.0)
    check(name_field(pyatspi, app) is None, "a game with hints and a demonstration asks no name")
    # «Игра → Разбор игры...», the fifth item from the bottom; Tab from «OK» into its rows.
    key("F10")
    for _ in range(5):
        key("Up")
    log.mark()
    key("Return")
    said = log.wait_for(r"Разбор игры", timeout=10)
    check(said is not None, "the review window opens and is told", "\n".join(log.since_mark()))
    time.sleep(1.0)
    # Orca reads a row cell by cell, each with its meaning, the points lost last.
    rows = []
    for step in ("Tab", "Down"):
        log.mark()
        key(step)
        log.wait_for(r"^потеря: \d")
        cells = [line.rstrip(".") for line in log.since_mark()]
        row = [cell for cell in cells if re.match(
            r"(Ход \d+|уровень \d|карта: |положена в столбец |совет: столбец |потеря: )", cell)]
        check(len(row) == 6 and row[0].startswith("Ход"),
              f"{step} in the review: a whole row is read", "\n".join(cells))
        rows.append(" ".join(row))
    check(len(set(rows)) == 2, "Down reads the next row", " | ".join(rows))
    print("  heard: " + " | ".join(rows))
    key("Escape")
    time.sleep(0.5)


def key_to_speech(path):
    """From Orca's debug log: the milliseconds from each column key (1 to 4) to the move's line,
    for the moves that placed a card and emptied no column."""
    stamp = r"(\d\d):(\d\d):(\d\d\.\d+)"
    seconds = lambda m: int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3))
    delays, pressed = [], None
    with open(path, encoding="utf-8", errors="replace") as text:
        lines = text.read().splitlines()
    for n, line in enumerate(lines):
        if re.search(r"^vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '[1-4]'", line):
            at = re.match(stamp, lines[n + 1]) if n + 1 < len(lines) else None
            pressed = seconds(at) if at else None
        elif pressed is not None and re.search(r"SPEECH OUTPUT: '(notification )?Столбец", line):
            at = re.match(stamp, line)
            if at and re.search(r"очк.*Карта: ", line) and "собран" not in line:
                delays.append((seconds(at) - pressed) * 1000)
            pressed = None
    return sorted(delays)


def choose_level_time(steps_down):
    """Настройки → Время уровня → the item so many below «3 минуты»."""
    key("F10")
    key("Right")
    key("Down")
    key("Down")
    key("Right")
    for _ in range(steps_down):
        key("Down")
    key("Return")


def play(log, pyatspi, game):
    # F10 opens «Игра», Right goes on to «Настройки»: both told, each with its first item.
    heard_after(log, "F10", r"Игра меню", "F10 opens the menu «Игра» and it is spoken")
    heard_after(log, "Right", r"Настройки меню", "F10 then Right: «Настройки» is spoken")
    # The results option, the last item, read as checked and then as not.
    heard_after(log, "Up", r"меньше 15000 checked", "«меньше 15000» on: says checked")
    key("Return")
    # Each key once the one before it has been told: on a busy machine a key pressed while the
    # menu is still opening is lost.
    log.mark()
    key("F10")
    log.wait_for(r"Игра меню")
    log.mark()
    key("Right")
    log.wait_for(r"Настройки меню")
    heard_after(log, "Up", r"меньше 15000, выключено",
                "«меньше 15000» off: says that it is off, not only its name")
    key("Return")  # on again, for the results below
    # Into the submenu «Время уровня» and back out of it with Left.
    heard_after(log, "F10 Right Down Down Right", r"Время уровня меню",
                "a submenu is told as it opens")
    heard_after(log, "Left", r"(^|notification )Время уровня\.$",
                "Left out of a submenu speaks where it goes back")
    key("Escape")
    key("Escape")

    # «Медленно»: a completed column stays in view for half a second.
    for name in ("F10", "Right", "Right", "Down", "Down", "Return"):
        key(name)

    # A level at the player's own pace: the clock shows the time played.
    choose_level_time(2)
    app = game_application(pyatspi)
    check(app is not None, "the game is on the accessibility bus")
    if app is None:
        return

    # Each move is heard: the column played, how it stands, and the next card.
    heard_after(log, "F2", r"Уровень сложности: Простой \(32 карты\)\. Карта: ",
                "F2: the level and the first card are spoken")
    check(clock_text(app) == "0:00", "«Без ограничения»: the clock starts at 0:00",
          str(clock_text(app)))
    for column in ("1", "2", "3"):
        heard_after(log, column, rf"Столбец {column}: .*Карта: ",
                    f"key {column}: column {column} and the next card are spoken")
    heard_after(log, "F3", rf"^{STANDING_WITHOUT_LIMIT}\.?$",
                "F3: the level, the card, the score, the deck and the time played, in one line")

    # The rest of the level with care: its last move is heard before the box that ends it. The
    # deck is the game's own, at random: should even a careful player lock all four columns
    # first (about one game in eleven), that game's end is closed and a new one played down to
    # its last card, within many more moves than those games take.
    wait_told = False
    for _ in range(400):
        left = named(app, "В колоде: ")
        if left in (None, "0", "1"):
            break
        log.mark()
        column = careful_column(app)
        if not wait_told and int(left) > 2 and completes(app, column):
            wait_told = press_during_the_wait(log, app, column)
            continue
        key(str(column))
        log.wait_for(r"Карта: ", timeout=4)
        if all_locked(log, pyatspi, app):
            close_all_locked(log)
        time.sleep(0.2)  # the names the next choice reads
    check(named(app, "В колоде: ") == "1", "the level is down to its last card",
          str(named(app, "В колоде: ")))
    log.mark()
    key(str(careful_column(app)))
    ending = rf"Карты кончились|{ALL_LOCKED}"
    box = log.wait_for(ending, timeout=10)
    heard = log.since_mark()
    move = first_index(heard, r"^Столбец \d: (?!.*push button)")
    at_box = first_index(heard, ending)
    check(move is not None and at_box is not None and move < at_box,
          "the level's last move is spoken before the box", "\n".join(heard))
    if move is not None:
        print(f"  heard: {heard[move]}")
    saved = bool(box) and ALL_LOCKED not in box  # the next level began, and was saved
    if box and ALL_LOCKED in box:
        # The last card locked the fourth column: the game is over; a new one goes on.
        key("Return")
        time.sleep(1.0)
        heard_after(log, "F2", r"Уровень сложности: Простой", "a new game is spoken")
    elif box:
        heard_after(log, "Return", r"Уровень сложности: Средний",
                    "the next level is spoken when the box closes")
        heard = [line for line in log.settle() if "Уровень сложности: Средний" in line]
        check(len(heard) == 1, "the next level is spoken once, not by the window and the move both",
              "\n".join(log.since_mark()))
        print("  heard: " + " | ".join(log.since_mark()))

    # A held key places one card and is told once.
    before = named(app, "В колоде: ")
    log.mark()
    hold("4", 1.0)
    log.wait_for(r"Столбец 4: ")  # the move, however long the speech takes; then any more
    after = named(app, "В колоде: ")
    spoken = [line for line in log.settle() if re.search(r"Столбец 4: ", line)]
    check(before is not None and after is not None and int(before) - int(after) == 1,
          "holding 4 for a second places one card", f"cards left {before} -> {after}")
    check(len(spoken) == 1, "holding 4 for a second: one move is spoken", "\n".join(spoken))
    print("  heard: " + " | ".join(spoken))

    # A column reached by Tab takes the card on Enter, as a push button does.
    focused = heard_after(log, "Tab", r"Столбец \d: .*push button",
                          "Tab: a column is spoken with its state")
    column = re.search(r"Столбец (\d)", focused).group(1) if focused else "\\d"
    heard_after(log, "Return", rf"^Столбец {column}: .*Карта: ",
                "Enter on the focused column places the card and is spoken")
    check(not any("percent" in line for line in log.lines()),
          "the time bar is never read out as it fills")

    # The player's pause hides the board from the ear too.
    heard_after(log, "p", r"^Пауза\.?$", "P: the pause is spoken")
    heard = log.settle()
    check(len([line for line in heard if re.fullmatch(r"Пауза\.?", line)]) == 1,
          "P: the pause is spoken once", "\n".join(heard))
    print("  heard: " + " | ".join(heard))
    log.mark()
    key("Tab")
    heard = log.settle()
    check(not any(re.search(r"Столбец|Карта|очк", line) for line in heard),
          "during the pause Tab reads nothing of the columns or cards", "\n".join(heard))
    check(any(re.search(r"Пауза: P — продолжить", line) for line in heard),
          "during the pause Tab says how to go on", "\n".join(heard))
    print("  heard after Tab: " + (" | ".join(heard) or "nothing"))
    heard_after(log, "2", r"Пауза: P — продолжить",
                "during the pause a column's key says how to go on")
    heard_after(log, "p", rf"^Игра продолжается\. {STANDING}\.?$",
                "P again: the game goes on, and says where it stands")

    # Column 1 fed until a card passes 21 (the others placed with care); then its key says so.
    # Should the other three lock first, column 1's lock ends the game: a new one is begun.
    for _ in range(200):
        if column_state(app, 1)[2] or named(app, "В колоде: ") in (None, "0", "1", "2"):
            break
        column = 1 if busts_column_1_or_waits(app) else careful_column(app, range(2, 5))
        if not wait_told and int(named(app, "В колоде: ")) > 2 and completes(app, column):
            wait_told = press_during_the_wait(log, app, column)
            continue
        log.mark()
        key(str(column))
        log.wait_for(r"Карта: ", timeout=4)
        if all_locked(log, pyatspi, app):
            close_all_locked(log)
        time.sleep(0.2)
    check(wait_told, "a column was completed on the way, so a key was tried during its wait")
    if check(column_state(app, 1)[2], "column 1 locks", str(named(app, "Столбец 1: "))):
        heard_after(log, "1", r"Столбец 1 закрыт", "1 on the locked column speaks that it is locked")

    # The rules, by line.
    heard_after(log, "F1", r"Правила игры read only text", "F1: the rules' text has the focus")
    time.sleep(1.5)
    said = heard_after(log, "Down", r"^(?!.*read only)(?!.*dialog).*[а-яё]{4}",
                       "F1 then Down speaks a line of the rules")
    check(said is not None and len(said) < 150, "the line is one line, not the whole text",
          str(said))
    heard_after(log, "ctrl+End", r"\(см\. «Время»\)\.", "F1: Ctrl+End reads the last line")
    heard_after(log, "ctrl+Home", r"^Vimbo 21\.?$", "F1: Ctrl+Home reads the first line")
    heard_after(log, "Escape", rf"^{STANDING}\.?$",
                "the rules closed: the game is told where it stands")
    time.sleep(1.0)

    # The window manager's word on "minimised" and "active": the clock waits meanwhile.
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Vimbo 21"],
                            capture_output=True, text=True).stdout.split()
    if window:
        key("1")
        wait_until(lambda: clock_text(app) not in (None, "0:00"), timeout=3)
        subprocess.run(["xdotool", "windowminimize", "--sync", window[0]])
        check(wait_until(lambda: cover_showing(pyatspi, app)), "minimised: the board is covered")
        # Read once the board is covered: a tick may come between the command and the window
        # manager's word.
        before = clock_text(app)
        time.sleep(2.5)
        check(clock_text(app) == before, "minimised: the clock waits",
              f"{before} -> {clock_text(app)}")
        log.mark()
        subprocess.run(["xdotool", "windowactivate", "--sync", window[0]],
                       stderr=subprocess.DEVNULL)
        check(wait_until(lambda: not cover_showing(pyatspi, app)),
              "restored: the board shows again")
        said = log.wait_for(rf"^{STANDING}\.?$")
        check(said is not None, "restored: the game is told where it stands",
              "\n".join(log.since_mark()))
        print("  heard: " + " | ".join(log.since_mark()))
        check(wait_until(lambda: clock_text(app) != before, timeout=4.0),
              "restored: the clock goes on", f"{before} -> {clock_text(app)}")
        other = subprocess.Popen(["xmessage", "-name", "other", "another program"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(1.0)
            others = subprocess.run(["xdotool", "search", "--sync", "--name", "^other$|xmessage"],
                                    capture_output=True, text=True).stdout.split()
            if others:
                subprocess.run(["xdotool", "windowactivate", "--sync", others[-1]],
                               stderr=subprocess.DEVNULL)
            check(wait_until(lambda: cover_showing(pyatspi, app)),
                  "another window active: the board is covered")
            paused_at = clock_text(app)
            time.sleep(2.5)
            check(clock_text(app) == paused_at, "another window active: the clock waits",
                  f"{paused_at} -> {clock_text(app)}")
        finally:
            other.terminate()
            other.wait(timeout=5)
        subprocess.run(["xdotool", "windowactivate", "--sync", window[0]],
                       stderr=subprocess.DEVNULL)
        check(wait_until(lambda: not cover_showing(pyatspi, app)), "back: the board shows again")
        time.sleep(0.5)

    # No game: a column's key says how to start one.
    key("ctrl+e")
    time.sleep(1.0)
    key("Return")
    time.sleep(1.0)
    heard_after(log, "1", r"Нет игры: F2 — новая игра",
                "with no game a column's key says how to start one")
    heard_after(log, "p", r"Нет игры: F2 — новая игра", "with no game P says how to start one")
    heard_after(log, "ctrl+e", r"Нет игры: F2 — новая игра",
                "with no game Ctrl+E says how to start one")
    if saved:
        # The player chose no limit; the saved level has three minutes, and says so.
        heard_after(log, "ctrl+o",
                    r"^Загружено\. Уровень 2 из 4: Средний \(45 карт\)\. Счёт: \d+\. "
                    r"Карта: [^.]+\. Время уровня: 3 минуты\.?$",
                    "Ctrl+O says it loaded, the level's number and name, the score, the card "
                    "and the level's time")

    # Two results at three minutes; the table is heard from its current row.
    choose_level_time(0)
    for name in ("Alpha", "Beta"):
        enter_result(log, pyatspi, app, name)
    said = row_heard_from_the_table(log, "Beta")
    check(said is not None, "Tab into the results after a result speaks the row just added",
          "\n".join(log.since_mark()))
    print(f"  heard: {said}")
    said = row_heard_from_the_table(log, "Alpha")
    check(said is not None, "Tab into the results speaks the first row",
          "\n".join(log.since_mark()))
    print(f"  heard: {said}")
    key("ctrl+r")
    time.sleep(1.0)
    key("Tab")
    time.sleep(1.0)
    heard_after(log, "space", r"^По столбцу «Имя», по возрастанию\.?$",
                "Space in the results says the column sorted by and the direction")
    print("  then: " + " | ".join(log.settle(1.0)))
    key("Escape")
    time.sleep(0.5)
    statistics_heard(log)

    lines = log.lines()
    check(not any(line.startswith("notification") for line in lines),
          "no line begins with the role word", str([l for l in lines if "notification" in l][:5]))
    delays = key_to_speech(log.path)
    if delays:
        print(f"  key to speech for a placed card: {len(delays)} moves, median "
              f"{delays[len(delays) // 2]:.0f} ms, 90th percentile "
              f"{delays[int(len(delays) * 0.9)]:.0f} ms")

    advice(log, pyatspi, app)

    # Ctrl+Q ends the program.
    key("ctrl+q")
    try:
        code = game.wait(timeout=10)
        check(code == 0, "Ctrl+Q ends the program", f"exit status {code}")
    except subprocess.TimeoutExpired:
        check(False, "Ctrl+Q ends the program", "still running after 10 s")


def start_game(log, program, env, work, log_name):
    """Starts the game and waits until Orca speaks its window; the process."""
    with open(os.path.join(work, log_name), "w") as game_log:
        player = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=game_log)
    # The window manager gives the new window the focus; asked once more, as a player's click
    # would, in case the screen reader was still busy when it first came.
    window = subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Vimbo 21"],
        capture_output=True, text=True, timeout=60).stdout.split()
    if window:
        subprocess.run(["xdotool", "windowactivate", "--sync", window[0]],
                       stderr=subprocess.DEVNULL)
    check(log.wait_for(r"Vimbo 21 frame", timeout=30) is not None,
          "Orca speaks the game's window when it opens", "\n".join(log.since_mark()))
    time.sleep(1.0)
    return player


def first_move_in_english(card):
    """What a game's first card, as the level's line tells it ("ace, 1 or 11"), makes of the
    empty column 1, as spoken: a card counts its points, an ace 11; a joker completes the
    column, whose bonus of 100 shows in the score beside the card's 50."""
    if card == "joker":
        return r"Column 1: 21 points, completed\. Score: 150\. Card: "
    if card == "ace, 1 or 11":
        return r"Column 1: 11 points, ace as 11, 1 card\. Card: "
    points = re.fullmatch(r"(?:two|three|four|five|six|seven|eight|nine|ten|jack|queen|king), "
                          r"(\d+)", card or "")
    if points is None:
        return None
    return rf"Column 1: {points.group(1)} points, 1 card\. Card: "


def play_in_english(log, player):
    """The game of a player whose language is English: the level and a move in English."""
    level = heard_after(log, "F2", r"Level: Easy \(32 cards\)\. Card: ",
                        "in English: F2 speaks the level and the card in English")
    card = re.search(r"Card: (.*?)\.?$", level).group(1) if level else None
    move = first_move_in_english(card)
    check(move is not None, "in English: the first card is one the game deals", str(card))
    print(f"  the first card: {card}")
    heard_after(log, "1", rf"^{move or 'Column 1: '}",
                "in English: a move is spoken in English, as the first card makes column 1")
    check(not any(re.search(r"[А-Яа-яЁё]", line) for line in log.since_mark()),
          "in English: nothing Russian is spoken", "\n".join(log.since_mark()))
    said = heard_after(log, "ctrl+t", r"OK push button", "in English: the statistics open on OK")
    heard = log.since_mark()
    check(said is not None and not any(re.search(r"Level 1|Games played", line)
                                       for line in heard[:heard.index(said)]),
          "in English: the statistics read no table row before OK", "\n".join(heard))
    print("  heard: " + " | ".join(heard))
    key("Escape")
    time.sleep(0.5)
    key("ctrl+q")
    try:
        player.wait(timeout=10)
    except subprocess.TimeoutExpired:
        check(False, "in English: Ctrl+Q ends the program", "still running after 10 s")


def main():
    args = sys.argv[1:]
    setup_only = "--setup-only" in args
    args = [a for a in args if a != "--setup-only"]
    if len(args) != 1:
        print(__doc__)
        return 2
    if os.environ.get(OWN_NAMESPACE) != "1":
        command = namespace_command()
        if command is None:
            print("skipped: no PID namespace of its own can be made here (unshare), and Orca is "
                  "not started where it could end the player's own screen reader")
            return SKIPPED
        os.environ[OWN_NAMESPACE] = "1"
        sys.stdout.flush()
        os.execv(command[0], [*command, "dbus-run-session", "--", sys.executable,
                              os.path.abspath(__file__), *sys.argv[1:]])

    # In the namespace: no other Orca is in sight, so the one started here ends none.
    others = subprocess.run(["pgrep", "-x", "orca"], capture_output=True, text=True).stdout.split()
    if not check(not others, "no other Orca is in reach of the test's own", " ".join(others)):
        return 1

    import pyatspi  # only once the session bus is there

    game_source = args[0]
    work = tempfile.mkdtemp(prefix="vimbo21-screen-reader-")
    processes = []
    try:
        game = os.path.join(work, "game")
        shutil.copytree(game_source, game,
                        ignore=shutil.ignore_patterns("result.21", "save.21", "statistics.21*"))
        home = os.path.join(work, "home")
        runtime = os.path.join(work, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        # Speech goes to speech-dispatcher's dummy output: nothing is played, all is logged.
        speech_config = os.path.join(home, ".config", "speech-dispatcher")
        os.makedirs(speech_config)
        with open(os.path.join(speech_config, "speechd.conf"), "w") as conf:
            conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                       'AudioOutputMethod "libao"\n')
        os.environ.update({"HOME": home, "XDG_RUNTIME_DIR": runtime,
                           "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                           "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                           "LANG": "C.UTF-8", "NO_AT_BRIDGE": "0", "GTK_MODULES": ""})
        os.environ.pop("QT_QPA_PLATFORM", None)

        screen, display = start_virtual_screen()
        processes.append(screen)
        os.environ["DISPLAY"] = display
        processes.append(run_quietly(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"]))
        processes.append(run_quietly(["openbox", "--sm-disable"]))
        # Our own speech server, in the foreground, so that it ends with the test.
        processes.append(run_quietly(["speech-dispatcher", "--run-single", "--timeout", "0"]))
        time.sleep(1.0)

        log = SpeechLog(os.path.join(work, "orca.log"))
        # Never --replace: that ends every other Orca of the user that this one can see.
        processes.append(run_quietly(["orca", "--debug-file", log.path,
                                      "-u", os.path.join(work, "orca-prefs")]))
        if not check(log.wait_for(r"Screen reader on", timeout=30) is not None, "Orca starts",
                     "\n".join(log.lines())):
            return 1
        if setup_only:
            return 0

        check(presses_while_held(processes) > 3,
              "the X server repeats a held key (else the hold check below proves nothing)")
        log.mark()
        game_env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        program = os.path.join(game, "vimbo21")
        player = start_game(log, program, game_env, work, "game.log")
        processes.append(player)
        play(log, pyatspi, player)

        # Once more for a player whose language is English.
        log.mark()
        player = start_game(log, program, dict(game_env, LANGUAGE="en"), work, "game-en.log")
        processes.append(player)
        play_in_english(log, player)
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
        # All that Orca said, where the caller asks for it.
        if os.environ.get("VIMBO21_SPEECH_LOG") and os.path.exists(os.path.join(work, "orca.log")):
            with open(os.environ["VIMBO21_SPEECH_LOG"], "w", encoding="utf-8") as out:
                out.write("\n".join(SpeechLog(os.path.join(work, "orca.log")).lines()) + "\n")
        if checks_failed:
            print(f"Orca's log kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
        print(f"{checks_passed} passed, {checks_failed} failed")
    return 0 if checks_failed == 0 and checks_passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
