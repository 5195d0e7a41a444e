#!/usr/bin/env python3
"""Checks the game's translation files (translations/vimbo21_<language>.ts) before they ship.

  check_translations.py [--in-progress] [--lupdate LUPDATE --sources LIST [--lupdate-arg=ARG ...]]
                        FILE.ts ...

Each file must be complete and agree with its sources:
  * no entry left unfinished, empty, vanished or obsolete (--in-progress: a translation under
    way, whose unfinished entries are counted in one line and are no fault, nor checked further);
  * every %1 .. %9 and %n of a source in its translation, in each plural form, and no other;
  * a text with a count ("numerus") has as many plural forms as the file's language has;
  * the text after a tab (a shortcut shown in a menu, "\\tCtrl+E") kept as it is;
  * access keys ("&x"; "&&" is a literal "&") unique within each menu, and none lost: a menu is
    the texts of one context whose name has "Menu" in it (ui::MainMenu, ui::SkinMenu) and one
    disambiguation comment (tr("&Новая", "Game menu")); the texts of such a context without a
    comment are one menu too;
  * with --lupdate, the same set of (context, source, comment) as lupdate finds in the sources
    (LIST: an lupdate list file, one source file a line), lupdate run with the arguments given
    on a copy of the file, as the build's update_translations target runs it.

Every fault is one line "FILE: CONTEXT "SOURCE": WHAT"; the exit status is 1 if there is any.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Plural forms a language's translation has in Qt (QTranslator's rules), by language code.
# A language not listed here makes every text with a count a fault: add it.
PLURAL_FORMS = {
    **dict.fromkeys(["ja", "ko", "zh", "vi", "th", "id", "ms"], 1),
    **dict.fromkeys(["en", "de", "nl", "sv", "da", "nb", "nn", "no", "fi", "et", "it", "es",
                     "pt", "el", "hu", "bg", "eo", "fr"], 2),
    **dict.fromkeys(["ru", "uk", "be", "sr", "hr", "bs", "pl", "cs", "sk", "lt", "lv", "ro"], 3),
    "sl": 4,
    "ar": 6,
}

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")
ACCESS_KEY = re.compile(r"&(.)", re.S)


def access_keys(text):
    """The access keys of a caption, lower case: "&&" stands for "&" and is none."""
    return [key.lower() for key in ACCESS_KEY.findall(text) if key != "&"]


def short(text):
    line = text.split("\n", 1)[0]
    return line if len(line) <= 60 and line == text else line[:57] + "..."


class Entry:
    def __init__(self, context, message):
        self.context = context
        self.source = message.findtext("source") or ""
        self.comment = message.findtext("comment") or ""
        self.numerus = message.get("numerus") == "yes"
        translation = message.find("translation")
        self.type = translation.get("type") if translation is not None else "missing"
        if self.numerus and translation is not None:
            self.forms = [form.text or "" for form in translation.findall("numerusform")]
        else:
            self.forms = [(translation.text or "") if translation is not None else ""]

    def key(self):
        return (self.context, self.source, self.comment)

    def name(self):
        comment = f" ({self.comment})" if self.comment else ""
        return f'{self.context} "{short(self.source)}"{comment}'


def read_entries(path):
    root = ET.parse(path).getroot()
    entries = []
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        entries.extend(Entry(name, message) for message in context.iter("message"))
    return root.get("language") or "", entries


def check_entries(language, entries, in_progress=False):
    faults = []

    def fault(entry, what):
        faults.append(f"{entry.name()}: {what}")

    base = re.split(r"[_-]", language)[0]
    forms_wanted = PLURAL_FORMS.get(base)
    for entry in entries:
        if in_progress and entry.type == "unfinished":
            continue
        if entry.type in ("unfinished", "vanished", "obsolete", "missing"):
            fault(entry, entry.type)
            continue
        if entry.numerus:
            if forms_wanted is None:
                fault(entry, f'no plural rule known for language "{language}": add it to '
                             "PLURAL_FORMS in check_translations.py")
            elif len(entry.forms) != forms_wanted:
                fault(entry, f"{len(entry.forms)} plural forms, {language} has {forms_wanted}")
        for index, form in enumerate(entry.forms):
            where = f" (plural form {index + 1})" if entry.numerus else ""
            if not form:
                fault(entry, f"empty translation{where}")
                continue
            wanted, used = set(PLACEHOLDER.findall(entry.source)), set(PLACEHOLDER.findall(form))
            if wanted - used:
                fault(entry, f"{', '.join(sorted(wanted - used))} missing from the "
                             f"translation{where}")
            if used - wanted:
                fault(entry, f"{', '.join(sorted(used - wanted))} in the translation, not in "
                             f"the source{where}")
            if "\t" in entry.source:
                shown = entry.source.split("\t", 1)[1]
                if "\t" not in form or form.split("\t", 1)[1] != shown:
                    fault(entry, f'the shortcut after the tab must stay "{shown}"{where}')

    menus = {}
    for entry in entries:
        if "Menu" in entry.context and entry.type not in ("unfinished", "vanished", "obsolete"):
            menus.setdefault((entry.context, entry.comment), []).append(entry)
    for items in menus.values():
        holders = {}
        for entry in items:
            keys = access_keys(entry.forms[0])
            if access_keys(entry.source) and not keys:
                fault(entry, "the access key (&) is lost in the translation")
            for key in keys[:1]:
                holders.setdefault(key, []).append(entry)
        for key, same in holders.items():
            for entry in same[1:]:
                fault(entry, f'access key "{key}" already taken in its menu by '
                             f'"{short(same[0].forms[0])}" ({short(same[0].source)})')
    return faults


def check_up_to_date(path, entries, lupdate, sources, lupdate_args):
    """The differences between the file's texts and those lupdate finds in the sources."""
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(path))
        shutil.copyfile(path, copy)
        run = subprocess.run([lupdate, *lupdate_args, "@" + sources, "-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f"lupdate failed: {run.stderr.strip()}"]
        _, current = read_entries(copy)
    have = {entry.key(): entry for entry in entries}
    want = {entry.key(): entry for entry in current}
    faults = [f"{want[key].name()}: in the sources, not in the file (update_translations)"
              for key in want if key not in have]
    faults += [f"{have[key].name()}: in the file, no longer in the sources (update_translations)"
               for key in have if key not in want]
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("files", nargs="+", metavar="FILE.ts")
    parser.add_argument("--in-progress", action="store_true",
                        help="a translation under way: count its unfinished texts in one line")
    parser.add_argument("--lupdate", help="lupdate, to check the files against the sources")
    parser.add_argument("--sources", help="lupdate's list file of the source files")
    parser.add_argument("--lupdate-arg", action="append", default=[], dest="lupdate_args",
                        help="an argument for lupdate (--lupdate-arg=-no-obsolete)")
    args = parser.parse_args()
    if bool(args.lupdate) != bool(args.sources):
        parser.error("--lupdate and --sources go together")

    failed = False
    for path in args.files:
        try:
            language, entries = read_entries(path)
        except (OSError, ET.ParseError) as error:
            print(f"{path}: cannot be read: {error}")
            failed = True
            continue
        faults = check_entries(language, entries, args.in_progress)
        if args.lupdate:
            faults += check_up_to_date(path, entries, args.lupdate, args.sources,
                                       args.lupdate_args)
        if args.in_progress:
            unfinished = sum(entry.type == "unfinished" for entry in entries)
            print(f"{path}: {unfinished} of {len(entries)} texts unfinished")
        for line in faults:
            print(f"{path}: {line}")
        failed = failed or bool(faults)
        print(f"{path}: {len(entries)} texts checked, {len(faults)} faults")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
