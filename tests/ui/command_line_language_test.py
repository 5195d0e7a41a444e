#!/usr/bin/env python3
"""The program's command-line lines in the player's language, from the environment alone.

Usage: command_line_language_test.py PROGRAM

English where the system asks for it (LANGUAGE, LANG), Russian, the game's own language, for a
Russian locale, for C and with nothing set at all.
"""
import subprocess
import sys

HELP = {
    "ru": "Использование: vimbo21 [--help] [--version] — карточная игра «Vimbo 21»; "
          "правила в игре: F1.\n",
    "en": "Usage: vimbo21 [--help] [--version] — the card game “Vimbo 21”; "
          "in the game, F1 shows the rules.\n",
}
NO_SCREEN = {
    "ru": "vimbo21: нужен графический сеанс (X11 или Wayland), а ни DISPLAY, ни WAYLAND_DISPLAY "
          "не заданы.\n",
    "en": "vimbo21: a graphical session (X11 or Wayland) is needed, but neither DISPLAY nor "
          "WAYLAND_DISPLAY is set.\n",
}
# (environment, language expected); every other variable is left out.
CASES = [
    ({"LANGUAGE": "en"}, "en"),
    ({"LANG": "en_US.UTF-8"}, "en"),
    ({"LC_ALL": "en_GB.UTF-8", "LANG": "ru_RU.UTF-8"}, "en"),
    ({"LANG": "nl_NL.UTF-8"}, "en"),  # a language the game lacks: English rather than Russian
    ({"LANGUAGE": "nl:ru", "LANG": "nl_NL.UTF-8"}, "ru"),
    ({"LANG": "C"}, "ru"),
    ({"LANG": "C.UTF-8"}, "ru"),
    ({"LC_ALL": "POSIX"}, "ru"),
    ({"LANG": "ru_RU.UTF-8"}, "ru"),
    ({}, "ru"),
]


def run(program, arguments, environment):
    # UTF-8 bytes whatever the locale says: the program writes its lines in UTF-8.
    return subprocess.run([program, *arguments], env=environment, capture_output=True,
                          timeout=30)


def main():
    program = sys.argv[1]
    failures = []

    def expect(what, got, wanted):
        if got != wanted:
            failures.append(f"{what}: got {got!r}, wanted {wanted!r}")

    for environment, language in CASES:
        done = run(program, ["--help"], environment)
        expect(f"--help under {environment}", (done.returncode, done.stdout.decode()),
               (0, HELP[language]))
    # No DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM: the line on the error stream, status 1.
    for environment, language in [({"LANGUAGE": "en"}, "en"), ({}, "ru")]:
        done = run(program, [], environment)
        expect(f"no screen under {environment}",
               (done.returncode, done.stdout.decode(), done.stderr.decode()),
               (1, "", NO_SCREEN[language]))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
