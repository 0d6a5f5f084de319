#!/usr/bin/env python3
"""The app in a real window under a virtual X display.

Starts Xvfb, runs the app in its window on a fresh data folder, closes the no-connection
screen with a click sent through the X server, waits for home, takes the window's picture
with xwd and compares it with the headless frame of the same start (equal up to the
window's scale). Writes both pictures into OUT.

    window_test.py FORTIVO OUT

With --run-system it runs the README's run command instead, the app beside its local servers,
twice on one data folder: the first start meets the terms dialog, accepting reaches home and
the account server keeps the consent; the second goes home without a dialog; each run's end
stops its servers.

    window_test.py --run-system REPO BUILD OUT
"""
import os
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor

CANVAS_W, CANVAS_H = 576, 1024
START = ["--offline", "--lang", "en", "--region", "GB", "--date", "2026-03-02 09:30:00",
         "--seed", "7"]
CLOSE_BUTTON = (440, 45)


def fail(why):
    print("FAIL: " + why)
    sys.exit(1)


def wait_for(predicate, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return
        time.sleep(0.05)
    fail("timed out waiting for " + what)


def read_png(path):
    """RGB rows of an 8-bit, non-interlaced PNG (truecolour, with or without alpha)."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(path + " is no PNG")
    pos, idat, w, h, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        n, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if tag == b"IHDR":
            w, h, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or kind not in (2, 6) or interlace:
                fail(path + ": unexpected PNG form")
        elif tag == b"IDAT":
            idat += body
        pos += 12 + n
    bpp = 3 if kind == 2 else 4
    raw, stride = zlib.decompress(idat), w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], (prev[i - bpp] if i >= bpp else 0)
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        rgb = line[:]
        if bpp == 4:
            del rgb[3::4]
        rows.append(bytes(rgb))
    return w, h, rows


def read_xwd(path):
    """RGB rows of a 24/32-bit ZPixmap XWD file, as xwd writes it."""
    data = open(path, "rb").read()
    head = struct.unpack(">25I", data[:100])
    header_size, fmt, depth, w, h = head[0], head[2], head[3], head[4], head[5]
    byte_order, bpp, line_bytes = head[7], head[11], head[12]
    red_mask, green_mask, blue_mask, ncolors = head[14], head[15], head[16], head[19]
    if fmt != 2 or bpp != 32 or depth < 24:
        fail("unexpected window picture form")
    pixels = data[header_size + 12 * ncolors:]
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
    rows = []
    if all(m == 255 << sh and sh % 8 == 0 for m, sh in ((red_mask, rs), (green_mask, gs), (blue_mask, bs))):
        # Each channel a whole byte of the pixel: taken by slices, not pixel by pixel.
        at = [sh // 8 if order == "<" else 3 - sh // 8 for sh in (rs, gs, bs)]
        for y in range(h):
            line = pixels[y * line_bytes:y * line_bytes + 4 * w]
            out = bytearray(3 * w)
            for k in range(3):
                out[k::3] = line[at[k]::4]
            rows.append(bytes(out))
        return w, h, rows
    for y in range(h):
        line = pixels[y * line_bytes:y * line_bytes + 4 * w]
        out = bytearray()
        for (v,) in struct.iter_unpack(order + "I", line):
            out += bytes(((v >> rs) & 255, (v >> gs) & 255, (v >> bs) & 255))
        rows.append(bytes(out))
    return w, h, rows


def write_png(path, w, h, rows):
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def compare(window, frame):
    """Share of window pixels whose colour is found nowhere within one pixel of the same
    point of the headless frame, brought to the window's size by averaging (scaling and text
    placement may round either way)."""
    ww, wh, wrows = window
    fw, fh, frows = frame
    sx, sy = fw / ww, fh / wh
    scaled = [] if (fw, fh) != (ww, wh) else frows
    for y in range(wh if scaled is not frows else 0):
        y0, y1 = int(y * sy), max(int(y * sy) + 1, int((y + 1) * sy))
        line = bytearray()
        for x in range(ww):
            x0, x1 = int(x * sx), max(int(x * sx) + 1, int((x + 1) * sx))
            n = (y1 - y0) * (x1 - x0)
            for k in range(3):
                line.append(sum(frows[j][3 * i + k] for j in range(y0, y1)
                                for i in range(x0, x1)) // n)
        scaled.append(bytes(line))
    off = 0
    for y in range(wh):
        wr = wrows[y]
        if wr == scaled[y]:
            continue
        # The same point first: most pixels match there.
        near = [scaled[j] for j in (y, y - 1, y + 1) if 0 <= j < wh]
        for x in range(ww):
            r0, g0, b0 = wr[3 * x], wr[3 * x + 1], wr[3 * x + 2]
            if not any(abs(r[3 * i] - r0) <= 24 and abs(r[3 * i + 1] - g0) <= 24
                       and abs(r[3 * i + 2] - b0) <= 24
                       for r in near for i in (x, x - 1, x + 1) if 0 <= i < ww):
                off += 1
    return off / (ww * wh)


def start_display(work, screen):
    """A virtual display of SCREEN pixels on a free number; its process, pipe and environment."""
    rfd, wfd = os.pipe()
    xvfb_log = open(os.path.join(work, screen + "-xvfb.log"), "w")
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", screen + "x24",
                             "-nolisten", "tcp"], pass_fds=(wfd,), stderr=xvfb_log)
    os.close(wfd)
    told = b""
    while not told.endswith(b"\n"):
        part = os.read(rfd, 16)
        if not part:
            break
        told += part
    number = told.decode().strip()
    if not number:
        fail("Xvfb did not start: " + open(xvfb_log.name).read()[-2000:])
    env = dict(os.environ, DISPLAY=":" + number)
    env.pop("WAYLAND_DISPLAY", None)
    return xvfb, rfd, env


def find_window(env):
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Fortivo$"],
                           env=env, capture_output=True, text=True, timeout=30)
    win = found.stdout.split()
    if not win:
        fail("no window named Fortivo: " + found.stderr)
    return win[0]


def click(env, win, point):
    """A click at canvas POINT, sent through the X server to the window."""
    geo = subprocess.run(["xdotool", "getwindowgeometry", "--shell", win], env=env,
                         capture_output=True, text=True).stdout
    size = dict(l.split("=") for l in geo.split())
    ww, wh = int(size["WIDTH"]), int(size["HEIGHT"])
    scale = min(ww / CANVAS_W, wh / CANVAS_H)
    x = round((ww - CANVAS_W * scale) / 2 + point[0] * scale)
    y = round((wh - CANVAS_H * scale) / 2 + point[1] * scale)
    subprocess.run(["xdotool", "mousemove", "--window", win, str(x), str(y), "click", "1"],
                   env=env, check=True)


def rooms_in(log_path):
    return [l.split(">>> ", 1)[1].strip() for l in open(log_path, errors="replace")
            if l.startswith("ROOM >>> ")]


def settled_picture(env, win, path, seconds=20):
    """The window's picture once two captures a third of a second apart are equal."""
    end, last = time.monotonic() + seconds, None
    while time.monotonic() < end:
        with open(path, "wb") as f:
            subprocess.run(["xwd", "-silent", "-id", win], env=env, stdout=f, check=True)
        now = open(path, "rb").read()
        if now == last:
            return read_xwd(path)
        last = now
        time.sleep(0.33)
    fail("the window never came to rest")


def window_home(fortivo, work, out, screen):
    """Home's picture in a window on a virtual display of SCREEN pixels."""

    xvfb, rfd, env = start_display(work, screen)
    app = None
    try:
        log_path = os.path.join(work, "window.log")
        with open(log_path, "w") as log:
            app = subprocess.Popen([fortivo, *START, "--data-dir", os.path.join(work, screen)],
                                   env=env, stderr=log, stdout=subprocess.DEVNULL)

        def rooms():
            return rooms_in(log_path)

        wait_for(lambda: "NESSUNA_CONNESSIONE" in rooms() or app.poll() is not None, 30,
                 "the no-connection screen")
        if app.poll() is not None:
            fail("the app ended before its window showed: " + open(log_path).read()[-2000:])
        win = find_window(env)
        xwd_path = os.path.join(work, screen + ".xwd")
        settled_picture(env, win, xwd_path)  # the screen's entrance is over
        click(env, win, CLOSE_BUTTON)
        wait_for(lambda: "MAIN_HOME" in rooms(), 10, "home after the click")
        window = settled_picture(env, win, xwd_path)
        write_png(os.path.join(out, "window-%s-MAIN_HOME.png" % screen), *window)

        app.send_signal(signal.SIGTERM)
        try:
            rc = app.wait(10)
        except subprocess.TimeoutExpired:
            fail("the app did not end after SIGTERM")
        if rc != 128 + signal.SIGTERM:
            fail("the app ended with %d after SIGTERM" % rc)
        app = None
    finally:
        if app is not None:
            app.kill()
        xvfb.terminate()
        xvfb.wait(10)
        os.close(rfd)
    return window


TERMS_OK, PUSH_YES = (236, 680), (236, 640)


def run_system(repo, build, work, out, env, data, first):
    """One run of the run command on DATA; ends it by the app's end (first) or by Ctrl-C."""
    log_path = os.path.join(work, "run-%s.log" % ("first" if first else "second"))
    with open(log_path, "w") as log:
        run = subprocess.Popen([os.path.join(repo, "tools", "run_system.sh"), build,
                                "--data-dir", data, "--lang", "en", "--region", "GB"],
                               env=env, stdout=log, stderr=subprocess.STDOUT,
                               stdin=subprocess.DEVNULL, start_new_session=True)
    try:
        def rooms():
            return rooms_in(log_path)

        wait_for(lambda: "MAGICA" in rooms() or run.poll() is not None, 60, "the start")
        text = open(log_path).read()
        for name in ("account", "social"):
            if "%s server on http://127.0.0.1:" % name not in text:
                fail("the %s server did not start: %s" % (name, text[-2000:]))
        win = find_window(env)
        xwd_path = os.path.join(work, "run.xwd")
        if first:
            wait_for(lambda: rooms().count("MAGICA") >= 2, 30, "the terms dialog")
            write_png(os.path.join(out, "run-terms.png"), *settled_picture(env, win, xwd_path))
            if "MAIN_HOME" in rooms():
                fail("home before the terms were accepted")
            click(env, win, TERMS_OK)
            wait_for(lambda: "GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE" in rooms(), 30,
                     "the notifications dialog")
            settled_picture(env, win, xwd_path)
            click(env, win, PUSH_YES)
        wait_for(lambda: "MAIN_HOME" in rooms(), 60, "home")
        if not first and "GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE" in rooms():
            fail("the second start asked again")
        if not first:
            refused_beside(repo, build, env, data, run)
        write_png(os.path.join(out, "run-home-%s.png" % ("first" if first else "second")),
                  *settled_picture(env, win, xwd_path))
        if first:
            # The app's own end (as closing its window) ends the run and its servers.
            pid = subprocess.run(["xdotool", "getwindowpid", win], env=env, capture_output=True,
                                 text=True).stdout.strip()
            os.kill(int(pid), signal.SIGTERM)
        else:
            os.killpg(run.pid, signal.SIGINT)  # Ctrl-C in the terminal
        try:
            run.wait(20)
        except subprocess.TimeoutExpired:
            fail("the run did not end")
        wait_for(lambda: not group_alive(run.pid), 10, "the servers' end")
    finally:
        if group_alive(run.pid):
            os.killpg(run.pid, signal.SIGKILL)


def server_logs(data):
    return {n: open(os.path.join(data, "servers", n + ".log")).read()
            for n in ("account", "content", "social")}


def refused_beside(repo, build, env, data, run):
    """A second run command on the folder in use is refused before any server starts; the first
    runs on and keeps its server logs."""
    logs = server_logs(data)
    second = subprocess.run([os.path.join(repo, "tools", "run_system.sh"), build,
                             "--data-dir", data], env=env, capture_output=True, text=True,
                            timeout=60, stdin=subprocess.DEVNULL)
    said = "fortivo: the data folder %s is in use by another run of the app" % data
    if second.returncode != 2 or (second.stdout + second.stderr).strip() != said:
        fail("a second run on the folder in use ended %d saying: %s"
             % (second.returncode, (second.stdout + second.stderr)[-2000:]))
    if run.poll() is not None:
        fail("the first run ended when a second one was refused")
    for name, text in server_logs(data).items():
        if not text.startswith(logs[name]):
            fail("the refused run changed the %s server's log" % name)


def stale_display(repo, build, work, data):
    """With a display that answers nothing the run command runs the start headless up to home,
    deciding so before the servers start."""
    env = dict(os.environ, DISPLAY=":917", XDG_RUNTIME_DIR=work)
    env.pop("WAYLAND_DISPLAY", None)
    done = subprocess.run([os.path.join(repo, "tools", "run_system.sh"), build,
                           "--data-dir", data, "--lang", "en"], env=env, capture_output=True,
                          text=True, timeout=120, stdin=subprocess.DEVNULL)
    said = done.stdout + done.stderr
    if done.returncode != 0 or "no display to open the window on; running the start headless" \
            not in said or "MAIN_HOME.png" not in said:
        fail("a stale display ended %d saying: %s" % (done.returncode, said[-2000:]))
    if said.index("no display") > said.index("server on http://"):
        fail("the servers started before the display was checked")


def group_alive(pgid):
    try:
        os.killpg(pgid, 0)
        return True
    except ProcessLookupError:
        return False


def consents(data):
    db = sqlite3.connect(os.path.join(data, "servers", "account.db"))
    try:
        return [r[0] for r in db.execute(
            "SELECT TIPOLOGIA_AUTORIZZAZIONE FROM VEXA_AUTORIZZAZIONI_USER ORDER BY ROW_ID")]
    finally:
        db.close()


def main_run_system(repo, build, out):
    os.makedirs(out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="fortivo-run-")
    data = os.path.join(work, "data")
    xvfb, rfd, env = start_display(work, "1280x1100")
    try:
        run_system(repo, build, work, out, env, data, first=True)
        kept = consents(data)
        if "TERMINI_E_PRIVACY_ACCETTATI" not in kept:
            fail("the account server holds no accepted terms: %s" % kept)
        run_system(repo, build, work, out, env, data, first=False)
        if consents(data) != kept:
            fail("the second start recorded again")
        # Every run's servers add to their logs.
        for name, text in server_logs(data).items():
            if text.count("listening on http://") != 2:
                fail("the %s server's log does not hold both runs: %s" % (name, text[-2000:]))
        stale_display(repo, build, work, data)
    finally:
        xvfb.terminate()
        xvfb.wait(10)
        os.close(rfd)
    print("ok: the run command went online through the terms to home, and straight home again;"
          " a second one beside it was refused; a stale display ran the start headless")


def window_frames(fortivo, work):
    """A window run measured as a headless one: --frames ends it, --frame-times times each frame."""
    xvfb, rfd, env = start_display(work, "1280x1100")
    scripts = (("home", "wait 35\nexpect-room NESSUNA_CONNESSIONE\ntap %d %d\nwait 60\n"
                        "expect-room MAIN_HOME\n" % CLOSE_BUTTON, 0),
               ("wrong", "wait 35\nexpect-room MAIN_HOME\n", 3))
    try:
        # Every run at once, each in a window of its own on the display (or headless).
        pool = ThreadPoolExecutor(1 + 2 * len(scripts))
        times = os.path.join(work, "window-times.tsv")
        forty = pool.submit(subprocess.run, [fortivo, *START, "--data-dir", os.path.join(work, "frames"),
                                             "--frames", "40", "--frame-times", times],
                            env=env, stderr=subprocess.PIPE, text=True, timeout=60)
        scripted = {}
        for name, body, want in scripts:
            script = os.path.join(work, "window-%s.txt" % name)
            with open(script, "w") as f:
                f.write(body)
            for mode in ("window", "headless"):
                scripted[name, mode] = pool.submit(
                    subprocess.run, [fortivo, *START, *(["--headless"] if mode == "headless" else []),
                                     "--data-dir", os.path.join(work, "script-%s-%s" % (mode, name)),
                                     "--script", script, "--frame-times",
                                     os.path.join(work, "%s-%s.tsv" % (mode, name))],
                    env=env, stderr=subprocess.PIPE, text=True, timeout=60)
        pool.shutdown()
        run = forty.result()
        if run.returncode != 0:
            fail("the window run of 40 frames ended with %d: %s" % (run.returncode, run.stderr[-2000:]))
        lines = open(times).read().splitlines()
        if lines[0] != "frame\tupdate_ms\tdraw_ms\tscreen\twall_ms" or len(lines) != 41:
            fail("the window's frame times are not a header and 40 frames: %r" % lines[:3])
        for n, line in enumerate(lines[1:], 1):
            frame, update, draw, screen, wall = line.split("\t")
            # The CPU and wall clocks are read at slightly different moments: a loaded machine
            # can show a frame's CPU a little over its wall time.
            if (int(frame) != n or float(update) < 0 or float(draw) <= 0 or not screen
                    or float(wall) < (float(update) + float(draw)) * 0.95 - 0.05):
                fail("the window's frame line %r is not: frame, update ms, drawing ms, screen, wall ms"
                     % line)
        # A script drives the window as a headless run: its taps land, its checks fail as there.
        for name, body, want in scripts:
            runs = []
            for mode in ("window", "headless"):
                times = os.path.join(work, "%s-%s.tsv" % (mode, name))
                run = scripted[name, mode].result()
                if run.returncode != want:
                    fail("the %s run of the %s script ended with %d, not %d: %s"
                         % (mode, name, run.returncode, want, run.stderr[-2000:]))
                runs.append([l.split("\t")[3] for l in open(times).read().splitlines()[1:]])
            if runs[0] != runs[1] or runs[0][-1] != ("MAIN_HOME" if want == 0 else "NESSUNA_CONNESSIONE"):
                fail("the window's %s script ran %d frames ending on %s, the headless one %d on %s"
                     % (name, len(runs[0]), runs[0][-1:], len(runs[1]), runs[1][-1:]))
    finally:
        xvfb.terminate()
        xvfb.wait(10)
        os.close(rfd)


def headless_home(fortivo, work, out):
    """The path of home's headless frame, on the same start as the windows."""
    script = os.path.join(work, "home.txt")
    with open(script, "w") as f:
        f.write("wait 35\nexpect-room NESSUNA_CONNESSIONE\ntap %d %d\nwait 90\n"
                "expect-room MAIN_HOME\nshot headless-MAIN_HOME\n" % CLOSE_BUTTON)
    run = subprocess.run([fortivo, "--headless", *START, "--data-dir", os.path.join(work, "headless"),
                          "--script", script, "--screenshot", out],
                         stderr=subprocess.PIPE, text=True, timeout=60)
    if run.returncode != 0:
        fail("the headless start ended with %d: %s" % (run.returncode, run.stderr[-2000:]))
    return os.path.join(out, "headless-MAIN_HOME.png")


def main():
    fortivo, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="fortivo-window-")
    # The runs wait on the app and the displays, the pictures are read and compared on
    # processes of their own: all of them at once. The processes start before any thread.
    procs = ProcessPoolExecutor(2)
    procs.submit(int).result()
    threads = ThreadPoolExecutor(4)
    frame = threads.submit(lambda: procs.submit(read_png, headless_home(fortivo, work, out)).result())
    # A display that holds the canvas whole, and a smaller one that scales it down.
    windows = [threads.submit(window_home, fortivo, work, out, screen)
               for screen in ("1280x1100", "1024x768")]
    frames = threads.submit(window_frames, fortivo, work)
    frame = frame.result()
    if (frame[0], frame[1]) != (CANVAS_W, CANVAS_H):
        fail("the headless frame is %dx%d" % frame[:2])
    windows = [w.result() for w in windows]
    for window, off in zip(windows, [procs.submit(compare, w, frame) for w in windows]):
        off = off.result()
        print("window %dx%d: %.2f %% of the canvas differs from the headless frame"
              % (window[0], window[1], 100 * off))
        # A scaled window draws its text at its own size, so text edges differ more from an
        # averaged frame than at the canvas's size; a wrong screen, colour or scale differs by
        # a tenth of the canvas and more.
        if off > (0.005 if (window[0], window[1]) == (CANVAS_W, CANVAS_H) else 0.015):
            fail("the window does not show the headless frame (pictures in %s)" % out)
    frames.result()
    threads.shutdown()
    procs.shutdown()
    print("ok: the window shows home as the headless run does")


if __name__ == "__main__":
    if sys.argv[1] == "--run-system":
        main_run_system(*sys.argv[2:5])
    else:
        main()
