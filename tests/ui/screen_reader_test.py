#!/usr/bin/python3
"""The game as a blind player meets it: the real screen reader (Orca) and a real window manager
(openbox) on a virtual screen, the keys pressed as a player presses them, and what Orca speaks
read from its debug log. Also checks, through the accessibility bus, that the clock waits while
the window manager has the window minimised or another window active.

    screen_reader_test.py GAME_FOLDER

GAME_FOLDER holds the portable game (vimbo21 and its skins); it is copied, never written. Run it
inside its own session bus (dbus-run-session). Prints "N passed, N failed" and exits non-zero on
a failure."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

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

    def wait_for(self, pattern, timeout=8.0):
        """The first line spoken since the last mark that matches, or None."""
        deadline = time.monotonic() + timeout
        nudge = time.monotonic() + 1.0
        while time.monotonic() < deadline:
            for line in self.lines()[self.seen:]:
                if re.search(pattern, line):
                    return line
            # Orca writes its debug file through a buffer: a lone Shift, which the game ignores,
            # makes it log enough to bring out what it has spoken.
            if time.monotonic() > nudge:
                subprocess.run(["xdotool", "key", "shift"])
                nudge = time.monotonic() + 1.0
            time.sleep(0.1)
        return None

    def since_mark(self):
        return self.lines()[self.seen:]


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


def game_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and "vimbo21" in (app.name or "").lower().replace(" ", ""):
            return app
    return None


def clock_text(app):
    label = find(app, lambda o: (o.name or "").startswith("Время: "))
    return label.name[len("Время: "):] if label else None


def cover_showing(app):
    cover = find(app, lambda o: o.name == "Пауза" and o.getRole() != pyatspi.ROLE_MENU_ITEM)
    return cover is not None and cover.getState().contains(pyatspi.STATE_SHOWING)


def wait_until(condition, timeout=5.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return False


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    game_source = sys.argv[1]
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
        processes.append(run_quietly(["orca", "--debug-file", log.path,
                                      "-u", os.path.join(work, "orca-prefs")]))
        if not log.wait_for(r"Screen reader on", timeout=30):
            check(False, "Orca starts", "\n".join(log.lines()))
            return 1
        log.mark()
        game_env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        player = subprocess.Popen([os.path.join(game, "vimbo21")], env=game_env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        processes.append(player)
        # The window manager gives the new window the focus; asked once more, as a player's
        # click would, in case the screen reader was still busy when it first came.
        window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Vimbo 21"],
            capture_output=True, text=True, timeout=60).stdout.split()
        if window:
            subprocess.run(["xdotool", "windowactivate", "--sync", window[0]],
                           stderr=subprocess.DEVNULL)
        check(log.wait_for(r"Vimbo 21 frame", timeout=30) is not None,
              "Orca speaks the game's window when it opens", "\n".join(log.since_mark()))
        time.sleep(1.0)

        # Each move is heard: the column played, how it stands, and the next card.
        log.mark()
        key("F2")
        said = log.wait_for(r"Уровень сложности: Простой \(32 карты\)\. Карта: ")
        check(said is not None, "F2: the level and the first card are spoken",
              "\n".join(log.since_mark()))
        for column in ("1", "2", "3"):
            log.mark()
            key(column)
            said = log.wait_for(rf"Столбец {column}: .*Карта: ")
            check(said is not None, f"key {column}: column {column} and the next card are spoken",
                  "\n".join(log.since_mark()))
            if said:
                print(f"  heard: {said}")

        # A column reached by Tab takes the card on Enter, as a push button does.
        log.mark()
        key("Tab")
        focused = log.wait_for(r"Столбец \d: .*push button")
        check(focused is not None, "Tab: a column is spoken with its state",
              "\n".join(log.since_mark()))
        column = re.search(r"Столбец (\d)", focused).group(1) if focused else "\\d"
        log.mark()
        key("Return")
        said = log.wait_for(rf"notification Столбец {column}: .*Карта: ")
        check(said is not None, "Enter on the focused column places the card and is spoken",
              "\n".join(log.since_mark()))
        check(not any("percent" in line for line in log.lines()),
              "the time bar is never read out as it fills")

        # The player's pause is spoken, and so is its end.
        log.mark()
        key("p")
        check(log.wait_for(r"notification Пауза") is not None, "P: the pause is spoken",
              "\n".join(log.since_mark()))
        log.mark()
        key("p")
        check(log.wait_for(r"notification Игра продолжается") is not None,
              "P again: the game goes on, and says so", "\n".join(log.since_mark()))

        # The window manager's word on "minimised" and "active": the clock waits meanwhile.
        app = game_application()
        check(app is not None, "the game is on the accessibility bus")
        if app is not None and window:
            before = clock_text(app)
            subprocess.run(["xdotool", "windowminimize", "--sync", window[0]])
            check(wait_until(lambda: cover_showing(app)), "minimised: the board is covered")
            time.sleep(2.5)
            check(clock_text(app) == before, "minimised: the clock waits",
                  f"{before} -> {clock_text(app)}")
            subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], stderr=subprocess.DEVNULL)
            check(wait_until(lambda: not cover_showing(app)), "restored: the board shows again")
            check(wait_until(lambda: clock_text(app) != before, timeout=4.0),
                  "restored: the clock goes on", f"{before} -> {clock_text(app)}")
            # Another program's window takes the focus.
            other = run_quietly(["xmessage", "-name", "other", "another program"])
            processes.append(other)
            time.sleep(1.0)
            others = subprocess.run(["xdotool", "search", "--sync", "--name", "^other$|xmessage"],
                                    capture_output=True, text=True).stdout.split()
            if others:
                subprocess.run(["xdotool", "windowactivate", "--sync", others[-1]], stderr=subprocess.DEVNULL)
            check(wait_until(lambda: cover_showing(app)), "another window active: the board is covered")
            paused_at = clock_text(app)
            time.sleep(2.5)
            check(clock_text(app) == paused_at, "another window active: the clock waits",
                  f"{paused_at} -> {clock_text(app)}")
            other.terminate()
            subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], stderr=subprocess.DEVNULL)
            check(wait_until(lambda: not cover_showing(app)), "back: the board shows again")

        # F10 opens the first menu, and Orca says which.
        time.sleep(0.5)
        log.mark()
        key("F10")
        check(log.wait_for(r"^Игра") is not None, "F10 opens the menu «Игра» and it is spoken",
              "\n".join(log.since_mark()))
        key("Escape")
        key("Escape")

        # Ctrl+Q ends the program.
        key("ctrl+q")
        try:
            code = player.wait(timeout=10)
            check(code == 0, "Ctrl+Q ends the program", f"exit status {code}")
        except subprocess.TimeoutExpired:
            check(False, "Ctrl+Q ends the program", "still running after 10 s")
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
        if checks_failed:
            print(f"Orca's log kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    print(f"{checks_passed} passed, {checks_failed} failed")
    return 0 if checks_failed == 0 and checks_passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
