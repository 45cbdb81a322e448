#!/usr/bin/env python3
# The sea's pictures: writes assets/sea/art/*.svg (run: python3 tools/art/sea/gen.py).
# Registration points as docs/sea.md lists them; style as docs/art-guide.md.
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
from lib import svg, st, lin, rad, tube, star_pts, sw, path as P, stroke as L, O, RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK, WHITE, CREAM

A = 'sea'
SAND, SAND_D, SAND_L = '#f8e7bf', '#e6c98f', '#fff3d6'
WATER_T, WATER_M, WATER_B = '#c4f1f7', '#92d9ea', '#6fc3dc'
WEED, WEED_D = '#7fd19a', '#5fb07c'
FAR = '#9fd3da'


# the sea's round shapes write every digit of a number (:g), not lib's one decimal, so they stay its own
def C(cx, cy, r, fill, w=3, extra=''):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}" {sw(w)}{extra}/>'


def E(cx, cy, rx, ry, fill, w=3, extra=''):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}" {sw(w)}{extra}/>'


def eyes(x, y, sp=12, r=5):
    s = ''
    for dx in (-sp, sp):
        s += E(x + dx, y, r, r * 1.2, O, 0) + C(x + dx + r * 0.35, y - r * 0.45, r * 0.38, WHITE, 0)
    return s


# ---------------------------------------------------------------- background
def background():
    defs = lin('w', [(0, WATER_T), (0.55, WATER_M), (1, WATER_B)]) + lin('s', [(0, SAND), (1, '#f3dcaa')])
    b = '<rect x="0" y="0" width="840" height="530" fill="url(#w)"/>'
    # the surface far above, a shimmer
    b += P('M 0 0 L 840 0 L 840 26 Q 800 36 760 26 Q 720 16 680 26 Q 640 36 600 26 Q 560 16 520 26 Q 480 36 440 26 '
           'Q 400 16 360 26 Q 320 36 280 26 Q 240 16 200 26 Q 160 36 120 26 Q 80 16 40 26 Q 20 31 0 26 Z', '#e3fbff', 0, ' opacity="0.8"')
    # far rocks and weed, pale
    b += P('M 0 420 Q 40 330 110 350 Q 150 300 220 340 Q 250 372 300 380 L 300 440 L 0 440 Z', FAR, 0)
    b += P('M 520 390 Q 560 320 640 330 Q 700 290 760 330 Q 810 320 840 350 L 840 440 L 520 440 Z', FAR, 0)
    for x, h, sw in [(40, 120, 14), (250, 90, -12), (560, 110, 10), (820, 130, -14), (470, 70, 8)]:
        b += P(f'M {x} 440 Q {x + sw} {440 - h * 0.5} {x - sw * 0.5} {440 - h} Q {x + sw * 1.4} {440 - h * 0.55} {x + 12} 440 Z', '#8fcbb3', 0)
    # the sea floor, with a soft mound on each side
    b += P('M 0 440 Q 80 418 170 430 Q 240 440 300 446 Q 420 456 540 444 Q 640 430 730 428 Q 800 428 840 436 L 840 530 L 0 530 Z',
           'url(#s)', 0)
    b += L('M 0 440 Q 80 418 170 430 Q 240 440 300 446 Q 420 456 540 444 Q 640 430 730 428 Q 800 428 840 436', 3, SAND_D)
    for x, y, r in [(60, 505, 6), (330, 500, 5), (372, 512, 4), (520, 515, 7), (612, 505, 4), (805, 512, 6), (150, 520, 4)]:
        b += E(x, y, r * 1.4, r, SAND_D, 0)
    # near weed at the edges (never where anything is tapped)
    for x, h, sw, c in [(14, 150, 18, WEED), (28, 110, -16, WEED_D), (826, 140, -18, WEED), (812, 96, 14, WEED_D)]:
        b += P(f'M {x - 7} 530 Q {x + sw} {530 - h * 0.5} {x - sw * 0.4} {530 - h} Q {x + sw * 1.3} {530 - h * 0.5} {x + 9} 530 Z', c, 0)
    svg(A, 'sea_bg', (0, 0, 840, 530), b, defs)


def rays():
    b = ''
    for x0, w in [(90, 60), (260, 40), (430, 80), (640, 50), (760, 36)]:
        b += P(f'M {x0} 0 L {x0 + w} 0 L {x0 + w * 2.6 + 60} 440 L {x0 + w * 1.2 + 60} 440 Z', WHITE, 0, ' opacity="0.22"')
    svg(A, 'rays', (0, 0, 840, 530), b)


def school():
    b = ''
    for i, (x, y) in enumerate([(-50, -8), (-30, 6), (-12, -12), (6, 2), (24, -10), (40, 8), (-40, 16), (14, 18), (52, -4)]):
        b += P(f'M {x - 7} {y} Q {x} {y - 5} {x + 6} {y} Q {x} {y + 5} {x - 7} {y} Z M {x + 6} {y} L {x + 11} {y - 4} L {x + 11} {y + 4} Z', '#5aa4c0', 0, ' opacity="0.7"')
    svg(A, 'school', (-62, -22, 126, 44), b)


# ---------------------------------------------------------------- the clam and the pearl
def clam():
    # the bottom shell: a scallop lying open-side up, pink inside
    b = P('M -54 -12 Q -50 6 0 8 Q 50 6 54 -12 Q 40 -20 0 -20 Q -40 -20 -54 -12 Z', '#9aa8ff')
    b += P('M -44 -13 Q 0 -24 44 -13 Q 30 -6 0 -6 Q -30 -6 -44 -13 Z', '#ffc4d6', 2)
    for x in (-34, -17, 0, 17, 34):
        b += L(f'M {x * 0.9} 4 L {x} -8', 1.8)
    svg(A, 'clam_bottom', (-57, -24, 114, 35), b)
    # the lid: hinge at (0, 0), the shell reaching right; ridges fan from the hinge
    t = P('M 0 0 Q 4 -30 42 -34 Q 80 -32 86 -2 Q 60 6 40 6 Q 14 6 0 0 Z', '#b6c0ff')
    for a in (-60, -40, -22, -6):
        r_ = math.radians(a)
        t += L(f'M 6 0 L {6 + 76 * math.cos(r_):.1f} {76 * math.sin(r_) * 0.45:.1f}', 1.8)
    t += E(40, -16, 12, 6, WHITE, 0, ' opacity="0.5"')
    svg(A, 'clam_top', (-3, -38, 92, 48), t)
    p = C(0, 0, 11, '#fff8fb', 2.5) + C(-3.5, -4, 4, WHITE, 0) + L('M 3 7 Q 8 4 8 -1', 2.5, '#f2c9dc')
    svg(A, 'pearl', (-14, -14, 28, 28), p)
    s = P(f'M 0 -12 Q 2 -2 12 0 Q 2 2 0 12 Q -2 2 -12 0 Q -2 -2 0 -12 Z', '#fff7b0', 1.5)
    svg(A, 'sparkle', (-14, -14, 28, 28), s)


# ---------------------------------------------------------------- the bottle
BOT = 'M -56 -46 Q -60 -25 -56 -4 Q -52 0 -44 0 L 16 0 Q 26 0 30 -8 L 34 -17 L 52 -18 L 54 -32 L 34 -33 L 30 -42 Q 26 -50 16 -50 L -44 -50 Q -52 -50 -56 -46 Z'


def bottle():
    svg(A, 'bottle_back', (-60, -54, 118, 58), P(BOT, '#c9f0e8', 0, ' opacity="0.9"'))
    # the crab inside: a small red crab with its claws up
    cr = E(-14, -16, 20, 12, RED, 2.5) + eyes(-14, -22, 7, 2.6)
    cr += C(-38, -30, 6, RED, 2) + C(10, -30, 6, RED, 2) + L('M -30 -20 L -36 -26 M 2 -20 L 8 -26', 2.5)
    cr += L('M -26 -8 L -32 -3 M -2 -8 L 4 -3', 2)
    svg(A, 'bottle_crab', (-46, -38, 64, 40), cr)
    g = P(BOT, 'none', 3) + L('M -46 -42 Q -20 -46 12 -42', 5, WHITE, ' opacity="0.8"')
    g += L('M -48 -12 Q -30 -6 -10 -8', 3, WHITE, ' opacity="0.6"')
    svg(A, 'bottle_glass', (-60, -54, 118, 58), g)
    k = P('M 46 -33 L 70 -35 Q 76 -25 70 -15 L 46 -17 Z', '#b47a45') + L('M 56 -30 L 58 -20', 1.5)
    svg(A, 'bottle_cork', (43, -38, 37, 26), k)


def stick():
    b = tube('M -54 4 Q -20 -4 10 0 Q 34 3 54 -4', 11, '#b47a45')
    b += tube('M 6 0 L 18 -16', 6, '#b47a45') + E(-30, 0, 3, 2, '#8a5a30', 0) + E(30, -1, 3, 2, '#8a5a30', 0)
    svg(A, 'stick', (-64, -24, 128, 38), b)


# ---------------------------------------------------------------- the coral, the crab
def coral():
    c = '#ff8a8a'
    b = ''
    # branches rising from a rocky base, an arch from end to end
    for d, w in [('M -62 -4 Q -70 -50 -50 -84 Q -40 -100 -30 -92', 14), ('M -40 -6 Q -44 -46 -20 -70', 12),
                 ('M -6 -6 Q -4 -60 12 -98', 15), ('M 20 -6 Q 30 -44 46 -66', 12), ('M 52 -4 Q 66 -46 58 -84', 14),
                 ('M 12 -60 Q 30 -76 34 -96', 9), ('M -50 -60 Q -64 -70 -72 -66', 9), ('M 58 -56 Q 72 -64 76 -76', 9)]:
        b += tube(d, w, c)
    for x, y in [(-30, -92), (12, -98), (34, -96), (58, -84), (-72, -66), (76, -76), (46, -66), (-20, -70)]:
        b += C(x, y, 7, '#ffb0b0', 2.5)
    b += P('M -84 0 Q -80 -16 -58 -16 Q -30 -22 0 -18 Q 40 -24 70 -16 Q 88 -14 88 0 Z', '#c6a6d8')
    # the crab's shell at the left end
    b += P('M -92 0 Q -98 -26 -78 -34 Q -60 -38 -56 -20 Q -54 -6 -64 0 Z', '#ffd3a1')
    b += L('M -66 -4 Q -62 -18 -72 -24 Q -84 -24 -82 -12', 2)
    svg(A, 'coral', (-100, -110, 192, 117), b)
    svg(A, 'coral_shadow', (-100, -14, 200, 28), E(0, 0, 96, 11, '#3f8fa8', 0, ' opacity="0.25"'))


def crab():
    b = ''
    for s in (-1, 1):
        for i, a in enumerate((20, 38, 56)):
            x = s * (18 + i * 6)
            b += L(f'M {x * 0.7:g} -8 Q {x + s * 10:g} {-6 + i * 2} {x + s * 14:g} 2', 3.5)
    b += E(0, -14, 28, 16, '#ff6b4a')
    b += E(-6, -20, 9, 4, '#ff9f80', 0)
    for s in (-1, 1):
        b += L(f'M {s * 9} -26 L {s * 11} -36', 2.5) + C(s * 11, -40, 6, WHITE, 2.5) + C(s * 11.5, -40, 3, O, 0)
    b += L('M -8 -10 Q 0 -5 8 -10', 2)
    svg(A, 'crab', (-48, -50, 96, 54), b)
    # one claw: joint at (0, 0), the pincer up and out to the right
    cl = tube('M 0 0 Q 8 -6 12 -12', 6, '#ff6b4a', 2.5)
    cl += P('M 6 -12 Q 4 -30 18 -32 Q 28 -30 26 -20 L 18 -22 Q 22 -14 16 -10 Q 10 -8 6 -12 Z', '#ff6b4a', 2.5)
    svg(A, 'crab_claw', (-7, -36, 37, 43), cl)


def star():
    b = f'<polygon points="{star_pts(0, 0, 34, 15)}" fill="{ORANGE}" {st(3)}/>'
    b += f'<polygon points="{star_pts(0, 0, 22, 10)}" fill="{YELLOW}" stroke="none"/>'
    for a in range(5):
        r_ = math.radians(-90 + 72 * a)
        b += C(24 * math.cos(r_), 24 * math.sin(r_), 2, '#ffe9a8', 0)
    b += eyes(0, -4, 7, 2.6) + L('M -5 4 Q 0 8 5 4', 2)
    svg(A, 'star', (-37, -37, 74, 72), b)


# ---------------------------------------------------------------- the whale
def whale():
    body = P('M -150 10 Q -160 -56 -90 -72 Q -20 -84 60 -56 Q 118 -36 132 -8 Q 118 14 80 30 Q 10 60 -70 56 Q -140 50 -150 10 Z', BLUE)
    body += P('M -140 20 Q -100 50 -30 50 Q 40 46 90 26 Q 40 30 -20 30 Q -90 30 -140 20 Z', '#bfe3ff', 2)
    for x in (-90, -60, -30, 0):
        body += L(f'M {x} 34 L {x + 4} 46', 1.5)
    body += eyes(-92, -24, 0.01, 7)
    body += P('M -150 10 Q -128 22 -100 12', 'none', 2.5)
    body += E(-104, -2, 9, 6, PINK, 0, ' opacity="0.7"')
    body += P('M -20 28 Q 0 60 30 44 Q 14 34 -4 26 Z', '#4a90c8', 2.5)
    body += E(-60, -60, 26, 8, '#8cc8f2', 0, ' opacity="0.8"')
    svg(A, 'whale', (-154, -86, 290, 146), body)
    t = P('M 0 -6 Q 30 -8 44 -30 Q 66 -44 70 -28 Q 58 -10 62 6 Q 76 26 60 32 Q 44 20 30 8 Q 12 6 0 6 Z', BLUE)
    svg(A, 'whale_tail', (-3, -46, 80, 82), t)
    sp = ''
    for x, y, r in [(0, 0, 8), (-10, -22, 10), (10, -40, 12), (-6, -62, 14), (14, -82, 10)]:
        sp += C(x, y, r, '#e9fbff', 2.5) + C(x - r * 0.35, y - r * 0.35, r * 0.3, WHITE, 0)
    svg(A, 'spout', (-24, -96, 52, 108), sp)


# ---------------------------------------------------------------- the octopus
def octopus():
    b = P('M -52 -2 Q -62 -60 -30 -92 Q 0 -112 30 -92 Q 62 -60 52 -2 Q 30 12 0 12 Q -30 12 -52 -2 Z', PURPLE)
    b += E(-18, -80, 12, 7, '#d4bdff', 0)
    b += eyes(0, -40, 16, 6.5)
    b += E(-28, -22, 8, 5, PINK, 0, ' opacity="0.8"') + E(28, -22, 8, 5, PINK, 0, ' opacity="0.8"')
    for x, y in [(-36, -56), (38, -64), (-8, -96)]:
        b += C(x, y, 3.5, '#9b73ef', 0)
    svg(A, 'octo_body', (-58, -108, 116, 124), b)
    # the mouth open while it talks: drawn over the closed smile
    m = E(0, -9, 13, 9, PURPLE, 0) + E(0, -9, 7, 6, '#c4505a', 2.5) + E(0, -6, 4, 2.5, '#ff8c94', 0)
    svg(A, 'octo_mouth_open', (-14, -19, 28, 19), m)
    t = tube('M 0 0 Q -6 26 6 40 Q 16 50 8 56', 13, PURPLE)
    t += C(2, 22, 2.5, '#e2d4ff', 0) + C(4, 36, 2.5, '#e2d4ff', 0)
    svg(A, 'octo_tentacle', (-16, -10, 40, 76), t)
    a = tube('M 0 0 Q 10 -20 4 -40 Q 0 -54 12 -58', 12, PURPLE)
    a += C(6, -22, 2.5, '#e2d4ff', 0)
    svg(A, 'octo_arm', (-12, -72, 36, 82), a)


# ---------------------------------------------------------------- little things
def small():
    svg(A, 'bubble', (-11, -11, 22, 22), C(0, 0, 8, '#e6fbff', 2, ' fill-opacity="0.6"') + C(-3, -3, 2.5, WHITE, 0))
    th = ''
    for x, y, r in [(-26, 22, 3), (-18, 14, 5)]:
        th += C(x, y, r, WHITE, 2)
    th += P('M -14 -2 Q -22 -16 -8 -22 Q 0 -34 16 -26 Q 32 -28 30 -12 Q 36 2 20 6 Q 8 12 -4 6 Q -18 8 -14 -2 Z', WHITE, 2.5)
    th += C(8, -9, 8, '#fff8fb', 2) + C(5, -12, 2.5, WHITE, 0)
    svg(A, 'think', (-32, -38, 70, 66), th)
    br = E(-14, -47, 8, 3.5, '#f6c9a0', 0) + E(14, -47, 8, 3.5, '#f6c9a0', 0)
    br += L('M -8 -53 Q -14 -58 -20 -54', 2.2) + L('M 8 -53 Q 14 -58 20 -54', 2.2)
    svg(A, 'brows_up', (-24, -62, 48, 19), br)
    pf = ''
    for x, y, r in [(-26, 0, 14), (-6, -8, 18), (16, -4, 15), (30, 2, 10)]:
        pf += C(x, y, r, SAND, 0, ' opacity="0.9"')
    svg(A, 'sand_puff', (-42, -28, 84, 46), pf)
    defs = lin('c', [(0, '#2f6f9a'), (1, '#183a5c')])
    cv = '<rect x="0" y="0" width="840" height="530" fill="url(#c)"/>'
    for x, y, r in [(120, 420, 14), (200, 300, 9), (420, 380, 18), (640, 260, 12), (720, 440, 10), (520, 140, 8)]:
        cv += C(x, y, r, '#7fb8d8', 2, ' fill-opacity="0.3"')
    svg(A, 'cover', (0, 0, 840, 530), cv, defs)
    fish = P('M -30 0 Q -16 -20 12 -16 Q 26 -12 30 0 Q 26 12 12 16 Q -16 20 -30 0 Z', ORANGE)
    fish += P('M -6 -18 Q -2 0 -6 18 Q 2 0 -6 -18 Z', WHITE, 2) + P('M 14 -15 Q 18 0 14 15 Q 20 0 14 -15 Z', WHITE, 2)
    fish += P('M 28 0 L 42 -14 Q 46 0 42 14 Z', ORANGE) + eyes(-20, -4, 0.01, 3.2)
    svg(A, 'fish', (-33, -23, 79, 46), fish)
    tu = E(0, 0, 38, 24, '#7fc97a') + P('M -26 -6 Q 0 -30 26 -6 Q 0 12 -26 -6 Z', '#b7e27a', 2)
    for x in (-12, 6):
        tu += L(f'M {x} -18 L {x + 6} 2', 1.5)
    tu += C(44, -6, 12, '#a8e0a0') + eyes(48, -9, 0.01, 2.6) + L('M 46 -1 Q 50 2 54 -1', 1.5)
    svg(A, 'turtle', (-41, -27, 100, 54), tu)
    svg(A, 'turtle_flipper', (-6, -6, 42, 18), P('M 0 0 Q 18 -4 34 6 Q 18 12 0 6 Z', '#a8e0a0', 2.5))


if __name__ == '__main__':
    background(); rays(); school(); clam(); bottle(); stick(); coral(); crab(); star(); whale(); octopus(); small()
    print('sea art written')
