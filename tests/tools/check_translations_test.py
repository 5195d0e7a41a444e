#!/usr/bin/env python3
"""The translation check on small translation files, each with one fault or none.

  check_translations_test.py CHECK_TRANSLATIONS.py LUPDATE
"""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = LUPDATE = None


def ts(messages, language="en_US"):
    """A translation file of the given <context> blocks' messages, all in one context each."""
    contexts = "".join(f"<context>\n<name>{name}</name>\n{body}</context>\n"
                       for name, body in messages)
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}" sourcelanguage="ru_RU">\n{contexts}</TS>\n')


def message(source, translation, comment=None, kind=None):
    comment = f"<comment>{comment}</comment>" if comment is not None else ""
    kind = f' type="{kind}"' if kind else ""
    return (f"<message><source>{source}</source>{comment}"
            f"<translation{kind}>{translation}</translation></message>\n")


def plural(source, *forms):
    forms = "".join(f"<numerusform>{form}</numerusform>" for form in forms)
    return (f'<message numerus="yes"><source>{source}</source>'
            f"<translation>{forms}</translation></message>\n")


# A file that passes: arguments, plural forms, a shortcut after a tab, two menus (one per
# comment) that use the same access key each once, and a literal "&&" beside an "&A".
GOOD = [
    ("ui::MainWindow",
     message("Файл «%1» не открыт: %2.", "File “%1” could not be opened: %2.") +
     plural("%n карта", "%n card", "%n cards")),
    ("ui::MainMenu",
     message("&amp;Новая\tF2", "&amp;New Game\tF2", "Game menu") +
     message("&amp;Закончить", "&amp;End Game", "Game menu") +
     message("&amp;Анимация", "&amp;Animation", "Settings menu") +
     message("&amp;Нормально", "&amp;Normal", "Settings menu") +
     message("&amp;&amp;Знак", "&amp;&amp;Ampersand", "Settings menu")),
]


def bad(context, body):
    """GOOD with one more context."""
    return GOOD + [(context, body)]


# Each bad file, and the line the check must print for it.
BAD = {
    "unfinished": (
        bad("ui::Rules", message("Правила", "", kind="unfinished")),
        'ui::Rules "Правила": unfinished'),
    "vanished": (
        bad("ui::Rules", message("Правила", "Rules", kind="vanished")),
        'ui::Rules "Правила": vanished'),
    "obsolete": (
        bad("ui::Rules", message("Правила", "Rules", kind="obsolete")),
        'ui::Rules "Правила": obsolete'),
    "empty": (
        bad("ui::Rules", message("Правила", "")),
        'ui::Rules "Правила": empty translation'),
    "a dropped %1": (
        bad("ui::Box", message("Файл «%1»: %2.", "The file: %2.")),
        'ui::Box "Файл «%1»: %2.": %1 missing from the translation'),
    "a %2 the source has not": (
        bad("ui::Box", message("Файл «%1».", "The file “%1”: %2.")),
        'ui::Box "Файл «%1».": %2 in the translation, not in the source'),
    "a dropped %n in one form": (
        bad("ui::Box", plural("%n очко", "%n point", "points")),
        'ui::Box "%n очко": %n missing from the translation (plural form 2)'),
    "too few plural forms": (
        bad("ui::Box", plural("%n очко", "%n points")),
        'ui::Box "%n очко": 1 plural forms, en_US has 2'),
    "a shortcut changed": (
        bad("ui::Box", message("&amp;Пауза\tP", "&amp;Pause\tCtrl+P")),
        'ui::Box "&Пауза\tP": the shortcut after the tab must stay "P"'),
    "an access key taken twice in one menu": (
        bad("ui::MainMenu", message("&amp;Загрузить", "&amp;Load", "Game menu") +
            message("&amp;Выход", "&amp;Leave", "Game menu")),
        'ui::MainMenu "&Выход" (Game menu): access key "l" already taken in its menu by '
        '"&Load" (&Загрузить)'),
    "an access key taken again in another case": (
        bad("ui::SkinMenu", message("&amp;Классика", "&amp;Classic") +
            message("&amp;Цвет", "&amp;colour")),
        'ui::SkinMenu "&Цвет": access key "c" already taken'),
    "an access key lost": (
        bad("ui::MainMenu", message("&amp;Справка", "Help", "Help menu")),
        'ui::MainMenu "&Справка" (Help menu): the access key (&) is lost'),
}


class CheckTranslationsTest(unittest.TestCase):
    def run_check(self, files, *arguments):
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for name, text in files.items():
                paths.append(os.path.join(folder, name))
                with open(paths[-1], "w", encoding="utf-8") as file:
                    file.write(text)
            run = subprocess.run([sys.executable, CHECK, *arguments,
                                  *[p for p in paths if p.endswith(".ts")]],
                                 capture_output=True, text=True, cwd=folder)
        return run.returncode, run.stdout + run.stderr

    def test_a_complete_file_passes(self):
        status, output = self.run_check({"good_en.ts": ts(GOOD)})
        self.assertEqual(status, 0, output)
        self.assertIn("good_en.ts: 7 texts checked, 0 faults", output)

    def test_each_fault_fails_with_a_line_naming_its_entry(self):
        for case, (contexts, line) in BAD.items():
            with self.subTest(case):
                status, output = self.run_check({"bad_en.ts": ts(contexts)})
                self.assertEqual(status, 1, output)
                self.assertIn(f"bad_en.ts: {line}", output)
                self.assertTrue(output.endswith(" texts checked, 1 faults\n"), output)

    def test_a_language_without_known_plural_rules_fails_its_plural_texts(self):
        status, output = self.run_check({"good_xx.ts": ts(GOOD, language="xx")})
        self.assertEqual(status, 1, output)
        self.assertIn('no plural rule known for language "xx"', output)

    def test_a_translation_in_progress_counts_its_unfinished_texts_in_one_line(self):
        # Two unfinished: one not begun, one a draft that has lost its %1 so far.
        unfinished = bad("ui::Rules", message("Правила", "", kind="unfinished") +
                         message("Файл «%1».", "The file", kind="unfinished"))
        cases = {
            "nothing else": (unfinished, []),
            "and a real fault": (
                unfinished + [("ui::MainMenu", message("&amp;Загрузить", "&amp;Load", "Game menu") +
                               message("&amp;Выход", "&amp;Leave", "Game menu"))],
                ['ui::MainMenu "&Выход" (Game menu): access key "l" already taken']),
        }
        for case, (contexts, faults) in cases.items():
            with self.subTest(case):
                status, output = self.run_check({"part_de.ts": ts(contexts, "de")},
                                                "--in-progress")
                self.assertEqual(status, 1 if faults else 0, output)
                texts = 9 + 2 * bool(faults)
                # Each line without the file's folder.
                lines = [line.partition("part_de.ts: ")[2] for line in output.splitlines()]
                self.assertEqual(lines[0], f"2 of {texts} texts unfinished", output)
                self.assertEqual(len(lines), 2 + len(faults), output)
                for fault, line in zip(faults, lines[1:]):
                    self.assertTrue(line.startswith(fault), output)
                self.assertEqual(lines[-1], f"{texts} texts checked, {len(faults)} faults", output)

    def test_the_file_has_the_texts_of_the_sources_neither_more_nor_fewer(self):
        source = ('#include <QCoreApplication>\n'
                  'QString a() { return QCoreApplication::translate("Box", "Да"); }\n'
                  'QString b() { return QCoreApplication::translate("Box", "Нет", "answer"); }\n')
        cases = {
            "up to date": (message("Да", "Yes") + message("Нет", "No", "answer"), []),
            "a text missing": (message("Да", "Yes"),
                               ['Box "Нет" (answer): in the sources, not in the file']),
            "a text left over": (message("Да", "Yes") + message("Нет", "No", "answer") +
                                 message("Может быть", "Maybe"),
                                 ['Box "Может быть": in the file, no longer in the sources']),
            "a comment changed": (message("Да", "Yes") + message("Нет", "No"),
                                  ['Box "Нет" (answer): in the sources, not in the file',
                                   'Box "Нет": in the file, no longer in the sources']),
        }
        for case, (messages, lines) in cases.items():
            with self.subTest(case):
                files = {"box.cc": source, "sources.lst": "box.cc\n",
                         "box_en.ts": ts([("Box", messages)])}
                status, output = self.run_check(
                    files, "--lupdate", LUPDATE, "--sources", "sources.lst",
                    "--lupdate-arg=-locations", "--lupdate-arg=none",
                    "--lupdate-arg=-no-obsolete")
                self.assertEqual(status, 1 if lines else 0, output)
                for line in lines:
                    self.assertIn(f"box_en.ts: {line}", output)
                self.assertTrue(output.endswith(f" texts checked, {len(lines)} faults\n"), output)


if __name__ == "__main__":
    CHECK, LUPDATE = os.path.abspath(sys.argv[1]), sys.argv[2]
    unittest.main(argv=sys.argv[:1])
