#!/usr/bin/env python3
"""Start-up cost: a headless run from exec to the end of home's first frame, as the process's
CPU time (user and system, from wait4), on a data folder whose first start is behind it.

    start_up.py [--runs N] [--label TEXT] BINARY DATA_DIR [app options...]

Runs once untimed (the files in the page cache), then N times (3 unless told), and prints one
line: the label, then the best and worst milliseconds. Exits 1 when a run does not reach home.
"""
import argparse
import os
import sys
import tempfile


def run(cmd, log):
    """CPU milliseconds of one run of cmd, its log in the file log, or None when it failed."""
    pid = os.fork()
    if pid == 0:
        try:
            os.dup2(os.open(os.devnull, os.O_WRONLY), 1)
            os.dup2(os.open(log, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), 2)
            os.execv(cmd[0], cmd)
        finally:
            os._exit(127)
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        return None
    return (usage.ru_utime + usage.ru_stime) * 1000


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--label", default="start-up")
    ap.add_argument("binary")
    ap.add_argument("data_dir")
    ap.add_argument("app", nargs=argparse.REMAINDER)
    a = ap.parse_args()
    with tempfile.TemporaryDirectory() as work:
        script, log = os.path.join(work, "home.txt"), os.path.join(work, "log")
        with open(script, "w") as f:
            f.write("wait-room MAIN_HOME 600\n")
        cmd = [a.binary, "--headless", "--data-dir", a.data_dir, *a.app, "--script", script]
        times = []
        for _ in range(a.runs + 1):
            times.append(run(cmd, log))
            if times[-1] is None:
                with open(log, errors="replace") as f:
                    tail = [l.rstrip() for l in f if not l.startswith("MEMORY")][-3:]
                print(f"{a.label}: a start did not reach home ({' '.join(cmd)}): " + " | ".join(tail))
                return 1
        times = times[1:]
    print(f"{a.label}, exec to the end of home's first frame, process CPU: "
          f"best {min(times):.1f} ms, worst {max(times):.1f} ms of {a.runs}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
