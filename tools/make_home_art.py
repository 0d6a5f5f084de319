#!/usr/bin/env python3
"""Writes the home screen's art (assets/pictures/): the home lettering, the tips, statistics and
share icons, the video badge, the other apps' icons and the workout videos' pictures. Run from
anywhere; the outputs are committed."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "assets", "pictures")

# A 5 x 7 block font for the lettering.
GLYPHS = {
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
}


def svg(name, w, h, body):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">\n'
                % (w, h, w, h))
        f.write(body)
        f.write("</svg>\n")


def lettering():
    cell, gap = 10, 14
    parts = []
    for n, ch in enumerate("FORTIVO"):
        ox = n * (5 * cell + gap)
        for r, row in enumerate(GLYPHS[ch]):
            for c, bit in enumerate(row):
                if bit == "1":
                    parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="2"/>'
                                 % (ox + c * cell, r * cell, cell, cell))
    w = 7 * 5 * cell + 6 * gap
    svg("SCRITTA_HOME", w, 7 * cell, '<g fill="#fff">' + "".join(parts) + "</g>\n")


def icons():
    svg("ICONA_CONSIGLI", 90, 90,
        '<g fill="#fff"><path d="M45 12C31 12 22 22 22 34C22 43 27 48 32 54C35 58 36 61 36 64H54C54 61 55 58 58 54'
        'C63 48 68 43 68 34C68 22 59 12 45 12Z"/><rect x="36" y="68" width="18" height="6" rx="3"/>'
        '<rect x="39" y="77" width="12" height="5" rx="2.5"/></g>\n')
    svg("ICONA_STATISTICHE", 90, 90,
        '<g fill="#fff"><rect x="16" y="50" width="12" height="26" rx="3"/><rect x="34" y="34" width="12" height="42" rx="3"/>'
        '<rect x="52" y="42" width="12" height="34" rx="3"/><rect x="70" y="20" width="12" height="56" rx="3"/>'
        '<rect x="10" y="78" width="74" height="4" rx="2"/></g>\n')
    svg("ICONA_FACEBOOK", 26, 26,
        '<g fill="#fff"><circle cx="20" cy="5.5" r="4"/><circle cx="6" cy="13" r="4"/><circle cx="20" cy="20.5" r="4"/></g>'
        '<g stroke="#fff" stroke-width="2.2"><line x1="6" y1="13" x2="20" y2="5.5"/><line x1="6" y1="13" x2="20" y2="20.5"/></g>\n')
    svg("BADGE_VIDEO", 56, 56, '<path d="M20 15L42 28L20 41Z" fill="#fff" stroke="#fff" stroke-width="3" '
                               'stroke-linejoin="round"/>\n')


# The other apps: code, tile colour, glyph.
APPS = [("A", "#0b9bd4", "dumbbell"), ("L", "#58c1b6", "leaf"), ("D", "#aa47bb", "apple"),
        ("N", "#ff7043", "moon"), ("E", "#ffbb00", "run"), ("G", "#e91e63", "heart"),
        ("F", "#45619d", "flame"), ("H", "#33cdbb", "drop")]

GLYPH = {
    "dumbbell": '<rect x="26" y="54" width="68" height="12" rx="4"/><rect x="20" y="38" width="14" height="44" rx="5"/>'
                '<rect x="86" y="38" width="14" height="44" rx="5"/>',
    "leaf": '<path d="M30 88C30 52 54 30 92 28C92 66 70 90 34 90Z"/>',
    "apple": '<circle cx="48" cy="68" r="24"/><circle cx="72" cy="68" r="24"/><rect x="58" y="26" width="6" height="18" rx="3"/>',
    "moon": '<path d="M74 26A36 36 0 1 0 94 84A30 30 0 1 1 74 26Z"/>',
    "run": '<circle cx="70" cy="28" r="9"/><path d="M40 56L58 40L76 48L88 62L82 66L72 56L64 66L76 92H66L54 70L42 78L36 72Z"/>',
    "heart": '<path d="M60 94L26 60C14 48 22 28 40 28C50 28 56 34 60 40C64 34 70 28 80 28C98 28 106 48 94 60Z"/>',
    "flame": '<path d="M60 94C40 94 30 80 32 66C34 50 48 44 50 26C62 36 66 46 64 56C70 52 72 46 72 40C84 52 90 64 88 74'
             'C86 86 76 94 60 94Z"/>',
    "drop": '<path d="M60 22C72 42 88 58 88 74C88 88 76 98 60 98C44 98 32 88 32 74C32 58 48 42 60 22Z"/>',
}


def apps():
    for code, colour, glyph in APPS:
        svg("ICONA_App_" + code, 120, 120,
            '<rect x="0" y="0" width="120" height="120" rx="26" fill="%s"/><g fill="#fff">%s</g>\n'
            % (colour, GLYPH[glyph]))


# The workout videos: code, colour, exercise pose as a stick figure (head, body, arms, legs).
VIDEOS = [("A", "#0b9bd4"), ("B", "#58c1b6"), ("C", "#aa47bb"), ("D", "#ff7043"),
          ("E", "#ffbb00"), ("F", "#45619d"), ("G", "#e91e63"), ("H", "#33cdbb")]
POSES = [
    ((55, 26), [(55, 34, 55, 66), (55, 42, 34, 30), (55, 42, 76, 30), (55, 66, 42, 92), (55, 66, 68, 92)]),
    ((55, 26), [(55, 34, 55, 66), (55, 44, 30, 50), (55, 44, 80, 50), (55, 66, 38, 84), (38, 84, 40, 96), (55, 66, 72, 94)]),
    ((34, 50), [(40, 56, 74, 62), (44, 58, 44, 88), (66, 60, 68, 88), (74, 62, 96, 70)]),
    ((55, 22), [(55, 30, 55, 62), (55, 40, 36, 54), (55, 40, 74, 54), (55, 62, 36, 78), (36, 78, 46, 96), (55, 62, 70, 96)]),
    ((55, 20), [(55, 28, 55, 60), (55, 36, 55, 8), (55, 60, 36, 94), (55, 60, 74, 94)]),
    ((30, 60), [(36, 64, 84, 66), (50, 65, 46, 90), (70, 66, 74, 90), (84, 66, 96, 92)]),
    ((55, 24), [(55, 32, 60, 62), (56, 40, 80, 30), (56, 40, 34, 48), (60, 62, 82, 74), (60, 62, 42, 92)]),
    ((55, 24), [(55, 32, 55, 64), (55, 42, 78, 44), (55, 42, 32, 44), (55, 64, 44, 94), (55, 64, 66, 94)]),
]


def videos():
    for (code, colour), (head, limbs) in zip(VIDEOS, POSES):
        lines = "".join('<line x1="%d" y1="%d" x2="%d" y2="%d"/>' % l for l in limbs)
        svg("Video_" + code, 110, 110,
            '<rect x="0" y="0" width="110" height="110" rx="10" fill="%s"/>'
            '<circle cx="55" cy="58" r="44" fill="#fff" fill-opacity="0.25"/>'
            '<g stroke="#263238" stroke-width="7" stroke-linecap="round">%s</g>'
            '<circle cx="%d" cy="%d" r="8" fill="#263238"/>\n' % (colour, lines, head[0], head[1]))


if __name__ == "__main__":
    lettering()
    icons()
    apps()
    videos()
