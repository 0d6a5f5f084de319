#!/usr/bin/env python3
"""Draws the exercise pictures as stick figures (SVG) into assets/pictures/: the execution
strips by kind and side, the icons, the easier variants, the programme pictures and the rest
picture, and writes their block of assets/pictures/pictures.ini. The outputs are committed."""

import math
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from exercise_data import E  # noqa: E402

OUT = os.path.join(ROOT, "assets", "pictures")
FRAMES = 8
NEAR, FAR, SKIN, FLOOR = "#24324d", "#8797b5", "#24324d", "#d5dbe5"
L = dict(torso=30, thigh=22, shin=22, upper=15, fore=15, head=7)

# A pose: hip position, torso lean (degrees from upright, + towards +x), limb angles (from
# straight down, + towards +x), and extras. Left limbs mirror in front view.
KEYS = ("x", "torso", "thR", "shR", "thL", "shL", "uaR", "faR", "uaL", "faL", "lift", "curve", "nod")


def P(x=50, torso=0, thR=0, shR=0, thL=0, shL=0, uaR=0, faR=0, uaL=0, faL=0, lift=0, curve=0,
      nod=0, front=False):
    return dict(x=x, torso=torso, thR=thR, shR=shR, thL=thL, shL=shL, uaR=uaR, faR=faR, uaL=uaL,
                faL=faL, lift=lift, curve=curve, nod=nod, front=front)


def lerp_angle(a, b, t):
    return a + (b - a) * t


def mix(p, q, t):
    r = {k: lerp_angle(p[k], q[k], t) for k in KEYS}
    r["front"] = p["front"] if t < 0.5 else q["front"]
    return r


def vec(a, n, mirror=False):
    s = -1 if mirror else 1
    return (s * n * math.sin(math.radians(a)), n * math.cos(math.radians(a)))


def joints(p):
    hip = (p["x"], 0.0)
    t = math.radians(p["torso"])
    neck = (hip[0] + L["torso"] * math.sin(t), hip[1] - L["torso"] * math.cos(t))
    hn = math.radians(p["torso"] + p["nod"])
    head = (neck[0] + (L["head"] + 2) * math.sin(hn), neck[1] - (L["head"] + 2) * math.cos(hn))
    j = dict(hip=hip, neck=neck, head=head)
    for side, m in (("R", False), ("L", p["front"])):
        k = vec(p["th" + side], L["thigh"], m)
        j["knee" + side] = (hip[0] + k[0], hip[1] + k[1])
        f = vec(p["sh" + side], L["shin"], m)
        j["foot" + side] = (j["knee" + side][0] + f[0], j["knee" + side][1] + f[1])
        e = vec(p["ua" + side], L["upper"], m)
        j["elbow" + side] = (neck[0] + e[0], neck[1] + e[1])
        h = vec(p["fa" + side], L["fore"], m)
        j["hand" + side] = (j["elbow" + side][0] + h[0], j["elbow" + side][1] + h[1])
    # Grounded: the lowest point touches the floor, raised by lift.
    low = max(y for k, (x, y) in j.items() if k != "head") if j else 0
    low = max(low, j["head"][1] + L["head"])
    dy = 88 - low - p["lift"]
    return {k: (x, y + dy) for k, (x, y) in j.items()}


def figure(p, props=()):
    j = joints(p)
    out = []

    def line(a, b, c, w=5.2):
        out.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f" '
                   'stroke-linecap="round"/>' % (a[0], a[1], b[0], b[1], c, w))

    for prop in props:
        if prop == "bench":
            hx = (j["handR"][0] + j["handL"][0]) / 2
            hy = max(j["handR"][1], j["handL"][1])
            out.append('<rect x="%.1f" y="%.1f" width="16" height="%.1f" rx="1.5" fill="#c9b28f"/>'
                       % (hx - 12, hy, 88 - hy))
    far, near = ("L", "R")
    for s, c in ((far, FAR), (near, NEAR)):
        if s == near:
            hip, neck = j["hip"], j["neck"]
            mx, my = (hip[0] + neck[0]) / 2, (hip[1] + neck[1]) / 2
            dx, dy = neck[0] - hip[0], neck[1] - hip[1]
            n = math.hypot(dx, dy) or 1
            cx, cy = mx - dy / n * p["curve"], my + dx / n * p["curve"]
            out.append('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" fill="none" stroke="%s" '
                       'stroke-width="6.5" stroke-linecap="round"/>' % (hip[0], hip[1], cx, cy,
                                                                        neck[0], neck[1], NEAR))
        line(j["hip"], j["knee" + s], c)
        line(j["knee" + s], j["foot" + s], c)
        line(j["neck"], j["elbow" + s], c, 4.4)
        line(j["elbow" + s], j["hand" + s], c, 4.4)
    out.append('<circle cx="%.1f" cy="%.1f" r="%d" fill="%s"/>' % (j["head"][0], j["head"][1],
                                                                   L["head"], SKIN))
    # Scaled about the floor's middle so that a standing or jumping figure fits.
    return '<g transform="translate(10 17.6) scale(0.8)">\n%s\n</g>' % "\n".join(out)


def svg(body, w=300, h=300, vb="0 0 100 100", floor=True):
    f = '<line x1="4" y1="89.5" x2="96" y2="89.5" stroke="%s" stroke-width="1.6"/>\n' % FLOOR if floor else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s">\n%s%s\n</svg>\n'
            % (w, h, vb, f, body))


STAND = P()
ARMS_FWD = dict(uaR=80, faR=90, uaL=80, faL=90)
ALL_FOURS = P(torso=90, thR=0, shR=-90, thL=0, shL=-90)
PLANK_HIGH = P(x=45, torso=78, thR=-102, shR=-102, thL=-102, shL=-102, uaR=-12, faR=-12, uaL=-12, faL=-12)
ON_BACK = P(x=55, torso=-90, thR=135, shR=20, thL=135, shL=20, uaR=-95, faR=-95, uaL=-95, faL=-95)


def U(base, **kw):
    p = dict(base)
    p.update(kw)
    return p


# Each family: (keys of strip A, B, C...), a loop flag, props. Ping-pong strips go from the
# first key to the last over the 8 frames.
FAMILIES = {
    "march": ([[STAND, U(STAND, thR=75, shR=-5, uaR=-30, faR=-20, uaL=45, faL=100),
                STAND, U(STAND, thL=75, shL=-5, uaL=-30, faL=-20, uaR=45, faR=100)]], True),
    "jack": ([[P(front=True, uaR=20, faR=20, uaL=20, faL=20),
               P(front=True, thR=28, shR=28, thL=28, shL=28, uaR=160, faR=175, uaL=160, faL=175, lift=3)]], True),
    "armcircle": ([[U(STAND, uaR=a, faR=a, uaL=a, faL=a) for a in (0, 90, 180, 270)]], True),
    "squat": ([[U(STAND, uaR=10, faR=10, uaL=10, faL=10),
                P(torso=42, thR=88, shR=-22, thL=88, shL=-22, **ARMS_FWD)]], False),
    "pushup": ([[PLANK_HIGH, U(PLANK_HIGH, torso=86, thR=-94, shR=-94, thL=-94, shL=-94,
                                uaR=-70, faR=20, uaL=-70, faL=20)]], False),
    "kneepushup": ([[P(x=45, torso=70, thR=-50, shR=-95, thL=-50, shL=-95, uaR=-10, faR=-10, uaL=-10, faL=-10),
                     P(x=45, torso=84, thR=-75, shR=-95, thL=-75, shL=-95, uaR=-70, faR=20, uaL=-70, faL=20)]], False),
    "lunge": ([[U(STAND, x=44),
                P(x=52, thR=80, shR=0, thL=-28, shL=-82, uaR=5, uaL=5, faR=5, faL=5)]], False),
    "sidelunge": ([[P(front=True, thR=18, shR=18, thL=18, shL=18, uaR=60, faR=120, uaL=60, faL=120),
                    P(x=40, front=True, torso=14, thR=70, shR=-5, thL=52, shL=52, uaR=60, faR=120, uaL=60, faL=120)]], False),
    "plank": ([[P(x=45, torso=78, thR=-100, shR=-100, thL=-100, shL=-100, uaR=0, faR=90, uaL=0, faL=90),
                P(x=45, torso=81, thR=-97, shR=-97, thL=-97, shL=-97, uaR=0, faR=90, uaL=0, faL=90)]], True),
    "crunch": ([[ON_BACK, U(ON_BACK, torso=-48, uaR=-160, faR=-150, uaL=-160, faL=-150)]], False),
    "climber": ([[PLANK_HIGH, U(PLANK_HIGH, thR=-10, shR=-95)],
                 [PLANK_HIGH, U(PLANK_HIGH, thL=-10, shL=-95)]], False),
    "bridge": ([[P(x=55, torso=-90, thR=130, shR=15, thL=130, shL=15, uaR=-90, faR=-90, uaL=-90, faL=-90),
                 P(x=55, torso=-112, thR=98, shR=0, thL=98, shL=0, uaR=-85, faR=-85, uaL=-85, faL=-85)]], False),
    "burpee": ([[STAND, P(torso=60, thR=110, shR=-20, thL=110, shL=-20, uaR=0, faR=0, uaL=0, faL=0),
                 U(PLANK_HIGH, x=45), P(torso=60, thR=110, shR=-20, thL=110, shL=-20, uaR=0, faR=0, uaL=0, faL=0),
                 P(uaR=170, faR=175, uaL=170, faL=175, lift=10)]], True),
    "highknees": ([[STAND, U(STAND, thR=95, shR=5, uaR=-40, faR=60, uaL=50, faL=130, lift=3)],
                   [STAND, U(STAND, thL=95, shL=5, uaL=-40, faL=60, uaR=50, faR=130, lift=3)]], False),
    "superman": ([[P(torso=90, thR=-90, shR=-90, thL=-90, shL=-90, uaR=92, faR=92, uaL=92, faL=92),
                   P(torso=74, thR=-72, shR=-72, thL=-72, shL=-72, uaR=112, faR=112, uaL=112, faL=112)]], False),
    "bicycle": ([[U(ON_BACK, torso=-60, thR=110, shR=110, thL=110, shL=110, uaR=-150, faR=-120, uaL=-150, faL=-120),
                  U(ON_BACK, torso=-45, thR=150, shR=50, thL=100, shL=100, uaR=-150, faR=-100, uaL=-150, faL=-120)],
                 [U(ON_BACK, torso=-60, thR=110, shR=110, thL=110, shL=110, uaR=-150, faR=-120, uaL=-150, faL=-120),
                  U(ON_BACK, torso=-45, thL=150, shL=50, thR=100, shR=100, uaL=-150, faL=-100, uaR=-150, faR=-120)]], False),
    "sideplank": ([[P(x=40, torso=70, thR=-108, shR=-108, thL=-104, shL=-104, uaR=0, faR=90, uaL=175, faL=180),
                    P(x=40, torso=64, thR=-114, shR=-114, thL=-110, shL=-110, uaR=0, faR=90, uaL=175, faL=180)]], True),
    "dips": ([[P(torso=-8, thR=88, shR=0, thL=88, shL=0, uaR=-15, faR=-15, uaL=-15, faL=-15),
               P(torso=-8, thR=80, shR=0, thL=80, shL=0, uaR=-75, faR=5, uaL=-75, faL=5)]], False, ["bench"]),
    "calfraise": ([[STAND, U(STAND, lift=5, uaR=5, uaL=5)]], False),
    "squatjump": ([[P(torso=42, thR=88, shR=-22, thL=88, shL=-22, uaR=-40, faR=-40, uaL=-40, faL=-40),
                    P(uaR=165, faR=170, uaL=165, faL=170, lift=14)]], False),
    "birddog": ([[ALL_FOURS, U(ALL_FOURS, uaR=88, faR=88, thL=-90, shL=-90)],
                 [ALL_FOURS, U(ALL_FOURS, uaR=25, faR=-40, thL=45, shL=-50, curve=-4)]], False),
    "armraise": ([[STAND, U(STAND, uaR=88, faR=88, uaL=88, faL=88)],
                  [P(front=True), P(front=True, uaR=88, faR=88, uaL=88, faL=88)],
                  [U(STAND, uaR=150, faR=20, uaL=150, faL=20), U(STAND, uaR=178, faR=178, uaL=178, faL=178)]], False),
    "kick": ([[P(thL=-10, shL=-10, uaR=30, faR=160, uaL=40, faL=165), P(torso=-12, thR=88, shR=88, thL=-8, shL=-8, uaR=30, faR=160, uaL=40, faL=165)],
              [P(thL=-10, shL=-10, uaR=30, faR=160, uaL=40, faL=165), P(torso=-42, thR=100, shR=100, thL=-10, shL=-10, uaR=60, faR=160, uaL=60, faL=165)],
              [P(thL=-10, shL=-10, uaR=30, faR=160, uaL=40, faL=165), P(torso=45, thR=-85, shR=-85, thL=10, shL=10, uaR=80, faR=160, uaL=80, faL=165)]], False),
    "hamstring": ([[P(thR=22, shR=22, thL=0, shL=0, uaR=0, uaL=0),
                    P(torso=62, thR=24, shR=24, thL=8, shL=-6, uaR=80, faR=80, uaL=80, faL=80)]], False),
    "quad": ([[P(thR=-8, shR=-30, uaR=-10, faR=-10, uaL=20, faL=20),
               P(thR=-6, shR=-170, uaR=-40, faR=-120, uaL=80, faL=90)]], False),
    "childpose": ([[P(x=40, torso=78, thR=55, shR=-92, thL=55, shL=-92, uaR=112, faR=100, uaL=112, faL=100),
                    P(x=40, torso=86, thR=55, shR=-92, thL=55, shL=-92, uaR=116, faR=100, uaL=116, faL=100)]], True),
    "catcow": ([[U(ALL_FOURS, curve=-7, nod=40), U(ALL_FOURS, curve=6, nod=-40)]], False),
    "sidebend": ([[P(front=True, thR=8, shR=8, thL=8, shL=8, uaL=170, faL=175),
                   P(front=True, torso=24, thR=8, shR=8, thL=8, shL=8, uaL=160, faL=215, uaR=15, faR=15)]], False),
    "shoulder": ([[P(front=True, uaR=5, faR=5, uaL=5, faL=5),
                   P(front=True, uaR=-85, faR=-90, uaL=-40, faL=-120)]], False),
    "breathing": ([[P(front=True, uaR=10, faR=10, uaL=10, faL=10),
                    P(front=True, uaR=165, faR=175, uaL=165, faL=175)]], True),
    "skater": ([[P(front=True, thR=8, shR=8, thL=8, shL=8),
                 P(x=62, front=True, torso=18, thR=25, shR=-10, thL=-25, shL=-40, uaR=-50, faR=-40, uaL=70, faL=70, lift=2)],
                [P(front=True, thR=8, shR=8, thL=8, shL=8),
                 P(x=38, front=True, torso=-18, thR=-25, shR=-40, thL=25, shL=-10, uaR=70, faR=70, uaL=-50, faL=-40, lift=2)]], False),
}

# The easier variant shown during the execution: the family and its pose.
EASIER = {2: ("sidelunge", 1), 4: ("squat", 0.5), 5: ("kneepushup", 1), 7: ("lunge", 0.5),
          9: ("kneepushup", 0), 10: ("crunch", 0.4), 11: ("climber", 1), 13: ("pushup", 0)}


def frames_of(keys, loop):
    out = []
    for f in range(FRAMES):
        if loop:
            pos = f * len(keys) / FRAMES
            i = int(pos)
            out.append(mix(keys[i], keys[(i + 1) % len(keys)], pos - i))
        else:
            pos = f * (len(keys) - 1) / (FRAMES - 1)
            i = min(int(pos), len(keys) - 2)
            out.append(mix(keys[i], keys[i + 1], pos - i))
    return out


def pose_at(art, strip, t):
    keys = FAMILIES[art][0][strip]
    pos = t * (len(keys) - 1)
    i = min(int(pos), len(keys) - 2)
    return mix(keys[i], keys[i + 1], pos - i)


def write(name, text):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def strip_names(e):
    base = "E%d_ESECUZIONE" % e["id"]
    if e["split"]:
        base += "_DX"
    n = len(FAMILIES[e["art"]][0])
    return [base] + [base + s for s in ("_B", "_C")[: n - 1]]


def main():
    entries = []
    for e in E:
        strips, loop = FAMILIES[e["art"]][0], FAMILIES[e["art"]][1]
        props = FAMILIES[e["art"]][2] if len(FAMILIES[e["art"]]) > 2 else ()
        for name, keys in zip(strip_names(e), strips):
            shutil.rmtree(os.path.join(OUT, name), ignore_errors=True)
            for f, p in enumerate(frames_of(keys, loop)):
                write("%s/%d.svg" % (name, f), svg(figure(p, props)))
            entries.append((name, "center"))
        icon = pose_at(e["art"], 0, 1.0)
        write("E%d_ICONA.svg" % e["id"], svg(
            '<circle cx="50" cy="50" r="48" fill="#eef3fa"/>\n' + figure(icon, props), 130, 130))
        entries.append(("E%d_ICONA" % e["id"], "center"))
        if e["id"] in EASIER:
            art, t = EASIER[e["id"]]
            body = figure(pose_at(art, 0, t))
            write("E%d_SENONCELAFAI.svg" % e["id"], svg(
                '<rect x="0" y="0" width="178" height="100" rx="6" fill="#ffffff"/>\n'
                '<g transform="translate(39 0)">%s</g>' % body, 217, 122, "0 0 178 100", False))
            entries.append(("E%d_SENONCELAFAI" % e["id"], "topleft"))

    colours = {"P5": "#dd5682", "P67": "#58c1b6", "P7": "#ff9800", "P6": "#4caf50", "P41": "#0b9bd4",
               "P31": "#58c1b6", "ProgrammaDebug": "#404040"}
    hero = {"P5": ("jack", 1), "P67": ("hamstring", 1), "P7": ("crunch", 1), "P6": ("lunge", 1),
            "P41": ("squat", 1), "P31": ("burpee", 4), "ProgrammaDebug": ("march", 1)}
    for code in colours:
        art, k = hero[code]
        keys = FAMILIES[art][0][0]
        p = keys[min(k, len(keys) - 1)]
        # Drawn centred on the tile's 150-high plate, which gives the colour.
        write("PROGRAMMA_%s.svg" % code, svg(
            '<circle cx="70" cy="37.5" r="35" fill="#ffffff" fill-opacity="0.25"/>\n'
            '<g transform="translate(32.5 0) scale(0.75)">%s</g>' % figure(p), 280, 150, "0 0 140 75", False))
        entries.append(("PROGRAMMA_%s" % code, "center"))
    write("HEAD_P31.svg", svg(
        '<rect width="225" height="100" fill="#58c1b6"/>\n' +
        "".join('<g transform="translate(%d 4) scale(0.9)">%s</g>' % (10 + 52 * i, figure(pose_at("burpee", 0, i / 4)))
                for i in range(4)), 450, 200, "0 0 225 100", False))
    entries.append(("HEAD_P31", "topleft"))
    rest = P(x=50, torso=-90, thR=-90, shR=-90, thL=-90, shL=-90, uaR=-120, faR=-60, uaL=-100, faL=-100)
    write("RIPOSO_ESECUZIONE.svg", svg(
        figure(rest) + '\n<text x="64" y="56" font-family="sans-serif" font-size="14" fill="#8797b5">z</text>'
        '<text x="74" y="44" font-family="sans-serif" font-size="18" fill="#8797b5">Z</text>', 260, 260))
    entries.append(("RIPOSO_ESECUZIONE", "center"))

    write_catalogue(entries)


BEGIN = "; ---- exercise art (tools/make_exercise_art.py) ----"
END = "; ---- end of exercise art ----"


def write_catalogue(entries):
    path = os.path.join(OUT, "pictures.ini")
    text = open(path).read() if os.path.exists(path) else ""
    block = [BEGIN]
    for name, origin in entries:
        block.append("[%s]\norigin = %s" % (name, origin))
    block.append(END)
    block = "\n".join(block) + "\n"
    # The block is replaced where it stands, so the other blocks of the file keep their place.
    if BEGIN in text:
        head, rest = text.split(BEGIN, 1)
        tail = rest.split(END, 1)[1].lstrip("\n") if END in rest else ""
        text = head + block + tail
    else:
        text = (text.rstrip("\n") + "\n\n" if text.strip() else "") + block
    with open(path, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
