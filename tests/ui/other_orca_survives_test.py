#!/usr/bin/python3
"""A player's own screen reader survives the screen-reader test: with a process named "orca" of
the same user running (a copy of sleep under that name, which is all Orca looks for when it
ends the other Orcas of its user), the screen-reader test's setup runs to the point where its own
Orca speaks, and the process named "orca" must still be running afterwards. Only that process,
which this test started, is ended by it.

    other_orca_survives_test.py SCREEN_READER_TEST GAME_FOLDER

Exits 77 (skipped) when the screen-reader test skips itself."""

import os
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77


def named_orca(pid):
    try:
        with open(f"/proc/{pid}/comm") as comm:
            return comm.read().strip() == "orca"
    except FileNotFoundError:
        return False


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    screen_reader_test, game = sys.argv[1:]
    work = tempfile.mkdtemp(prefix="vimbo21-other-orca-")
    try:
        stand_in = os.path.join(work, "orca")
        shutil.copy(shutil.which("sleep"), stand_in)
        other = subprocess.Popen([stand_in, "600"])
        try:
            # What Orca's own search (pgrep -u UID -x orca) finds.
            found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                   capture_output=True, text=True).stdout.split()
            if str(other.pid) not in found:
                print(f"FAILED: the stand-in orca ({other.pid}) is not found as Orca finds others")
                return 1
            setup = subprocess.run([sys.executable, screen_reader_test, "--setup-only", game],
                                   capture_output=True, text=True, timeout=180)
            print(setup.stdout, end="")
            if setup.returncode == SKIPPED:
                return SKIPPED
            alive = other.poll() is None and named_orca(other.pid)
            print(("ok: " if alive else "FAILED: ") +
                  "another Orca of the same user is still running after the setup")
            started = setup.returncode == 0 and "ok: Orca starts" in setup.stdout
            print(("ok: " if started else "FAILED: ") + "the test's own Orca started beside it")
            return 0 if alive and started else 1
        finally:
            if other.poll() is None:
                other.terminate()
                other.wait(timeout=5)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
