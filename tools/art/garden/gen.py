#!/usr/bin/env python3
# The Garden's pictures: writes assets/garden/art/*.svg. Run: python3 tools/art/garden/gen.py
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
from lib import svg, st, lin, rad, tube, num as f, sw as S, circle, ellipse, rect, line, path, stroke as spath, O, SKIN, SKIN_D, RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK, WHITE, CREAM

A = 'garden'
WOOD, WOOD_D, WOOD_L = '#c98a4b', '#a8693c', '#e0a96a'
LEAF, LEAF_D, LEAF_L = '#5cbf4f', '#3f9a3c', '#8fdc6f'
STONE, STONE_D = '#b9b3ad', '#8f877f'
METAL, METAL_D = '#9aa7b4', '#6f7c89'
WATER, WATER_L, WATER_D = '#6cc3f0', '#b8e6ff', '#3f9fd6'
CHAIN = '#7d858c'
DARK = '#3b2a22'

def g(body, tr=''):
    return f'<g transform="{tr}">{body}</g>' if tr else f'<g>{body}</g>'
def W(name, vb, body, defs=''):
    svg(A, name, vb, body, defs)

# ---------------------------------------------------------------- backgrounds
def flowers_row(x0, x1, y, n, cols):
    out = ''
    for i in range(n):
        x = x0 + (x1 - x0) * (i + 0.5) / n
        c = cols[i % len(cols)]
        yy = y + (6 if i % 2 else 0)
        out += line(x, yy, x, yy + 26, 3, LEAF_D)
        for k in range(5):
            a = math.radians(k * 72)
            out += circle(x + 7 * math.cos(a), yy + 7 * math.sin(a), 6, c, 1.5)
        out += circle(x, yy, 5, YELLOW, 1.5)
    return out
bg = rect(0, 0, 840, 530, 'url(#sky)', 0)
bg += circle(740, 70, 38, '#ffe27a', 0) + circle(740, 70, 30, '#fff0a8', 0)
for cx, cy, s in [(160, 70, 1), (420, 48, 0.8), (600, 100, 0.7)]:
    bg += g(ellipse(0, 0, 46, 18, WHITE, 0) + ellipse(-26, 4, 26, 14, WHITE, 0) + ellipse(26, 6, 30, 13, WHITE, 0) + ellipse(4, -12, 24, 16, WHITE, 0),
            f'translate({cx} {cy}) scale({s})')
bg += path('M0 300 Q 120 230 260 280 Q 400 320 540 260 Q 700 210 840 270 L 840 400 L 0 400 Z', '#cdeeb4', 0)
bg += path('M0 350 Q 200 310 420 340 Q 640 365 840 330 L 840 530 L 0 530 Z', '#b4e39a', 0)
# the fence
for x in range(10, 840, 38):
    bg += path(f'M{x} 400 L{x} 330 L{x + 12} 318 L{x + 24} 330 L{x + 24} 400 Z', '#f3e3c4', 2)
bg += rect(0, 344, 840, 12, '#ead6ae', 2) + rect(0, 378, 840, 12, '#ead6ae', 2)
bg += path('M0 392 Q 420 380 840 392 L 840 530 L 0 530 Z', '#9fd886', 0)
# the flower bed the gardener waters
bg += path('M560 440 Q 640 418 720 440 L 720 452 Q 640 440 560 452 Z', '#a0703f', 0)
bg += flowers_row(570, 712, 410, 6, [RED, PINK, PURPLE, ORANGE])
bg += path('M380 515 Q 420 505 470 515 Q 420 522 380 515 Z', '#8bc976', 0)
for x, y in [(40, 520), (300, 520), (520, 500), (800, 505), (680, 470)]:
    bg += spath(f'M{x} {y} l4 -10 M{x + 6} {y} l0 -12 M{x + 12} {y} l-4 -10', 2, LEAF_D)
W('garden_bg', (0, 0, 840, 530), bg, lin('sky', [(0, '#a8dcfb'), (1, '#eaf8ff')]))

cb = rect(0, 0, 840, 530, '#6b4a35', 0)
cb += path('M0 0 L 840 0 L 840 530 L 0 530 Z M 200 0 Q 420 90 640 0 Z', '#6b4a35', 0)
cb += ellipse(420, 10, 240, 70, 'url(#skyc)', 0)
for r_ in range(6):
    y = 120 + r_ * 62
    for c in range(-1, 10):
        x = c * 96 + (48 if r_ % 2 else 0)
        cb += rect(x + 4, y, 88, 54, '#8a6448' if (c + r_) % 3 else '#7d5a40', 0, 14)
cb += path('M0 420 Q 420 390 840 420 L 840 530 L 0 530 Z', '#d9b981', 0)
for x in (150, 300, 560, 690):
    cb += spath(f'M{x} 470 l 20 12 l 14 -8 l 18 10', 2, '#a98450')
W('closeup_bg', (0, 0, 840, 530), cb, lin('skyc', [(0, '#eaf8ff'), (1, '#a8dcfb')]))
W('black', (0, 0, 840, 530), rect(0, 0, 840, 530, '#1e1420', 0))

# ---------------------------------------------------------------- the crate, the hose, the shears
def crate(w=68, h=58):
    b = rect(-w / 2, -h, w, h, WOOD, 3, 4)
    for i in range(1, 3): b += line(-w / 2 + 3, -h + i * h / 3, w / 2 - 3, -h + i * h / 3, 2)
    b += line(-w / 2 + 4, -4, w / 2 - 4, -h + 4, 2.5) + rect(-w / 2 + 2, -h + 2, w - 4, 7, WOOD_L, 0, 3)
    return b
W('crate', (-37, -61, 74, 64), crate())
hose_d = 'M70 -69 C 74 -40 90 -10 60 -2 C 30 6 10 -2 -2 0'
W('hose_ground', (-30, -78, 122, 92), tube(hose_d, 9, GREEN) + g(rect(-22, -6, 24, 12, YELLOW, 2.5, 4) + rect(-28, -4, 8, 8, ORANGE, 2, 2)))
def shears(rot=0):
    b = rect(6, -5, 34, 5, '#dfe6ee', 2, 2) + rect(6, 0, 34, 5, '#c8d2dc', 2, 2)
    b += path('M40 -5 L 46 -1 L 40 5 Z', '#dfe6ee', 2) + circle(6, 0, 3, METAL_D, 1.5)
    b += ellipse(-6, -7, 8, 6, RED, 2.5) + ellipse(-6, 7, 8, 6, RED, 2.5)
    return g(b, f'rotate({rot}) scale(1.4)' if rot else 'scale(1.4)')
W('shears', (-22, -22, 90, 44), shears())
W('shears_in_box', (-22, -72, 44, 95), shears(-90))
# ---------------------------------------------------------------- the toolbox
tb = rect(-56, -58, 112, 58, RED, 3, 8) + rect(-56, -30, 112, 8, '#c94545', 0) + rect(-10, -40, 20, 14, YELLOW, 2.5, 3)
tb += rect(-50, -8, 100, 6, '#c94545', 0) + circle(-44, -48, 3, WHITE, 0) + circle(44, -48, 3, WHITE, 0)
W('toolbox', (-60, -62, 120, 66), tb)
lid = rect(-108, -12, 108, 14, '#f07070', 3, 5) + tube('M-74 -12 Q -54 -32 -34 -12', 5, METAL, 2)
W('toolbox_lid', (-112, -30, 116, 36), lid)

# ---------------------------------------------------------------- the bush and its leaves
def blob(cx, cy, r, fill, w=3): return circle(cx, cy, r, fill, w)
bush = ''
for cx, cy, r in [(-52, -48, 44), (52, -50, 46), (0, -88, 58), (-30, -110, 36), (34, -112, 38), (0, -40, 50)]:
    bush += blob(cx, cy, r, LEAF)
for cx, cy, r in [(-30, -70, 12), (20, -100, 10), (40, -60, 14), (-10, -30, 10), (-50, -40, 9)]:
    bush += circle(cx, cy, r, LEAF_L, 0)
for cx, cy in [(-40, -100), (30, -80), (0, -50), (55, -40)]:
    bush += circle(cx, cy, 5, RED, 1.5)
W('bush', (-101, -153, 202, 166), bush)
bc = path('M-82 0 Q -90 -40 -60 -46 Q -40 -60 -20 -44 Q 0 -58 20 -44 Q 40 -60 60 -46 Q 90 -40 82 0 Z', LEAF_D, 3)
bc += spath('M-60 -20 l 10 -12 M-20 -24 l 8 -14 M 30 -22 l 6 -12', 2, LEAF)
W('bush_cut', (-88, -64, 176, 68), bc)
W('leaf_a', (-12, -8, 24, 16), path('M-10 0 Q 0 -8 10 0 Q 0 8 -10 0 Z', LEAF, 2) + line(-8, 0, 8, 0, 1.2, LEAF_D))
W('leaf_b', (-9, -9, 18, 18), circle(0, 0, 6.5, LEAF_L, 2) + line(0, -5, 0, 5, 1.2, LEAF_D))

# ---------------------------------------------------------------- the pit, the chain and the hook
W('pit_rim', (-88, -38, 176, 76), ellipse(0, 0, 82, 32, STONE, 3) + ellipse(0, -2, 68, 24, STONE_D, 0) +
  ''.join(spath(f'M{f(82 * math.cos(a))} {f(32 * math.sin(a))} L {f(70 * math.cos(a))} {f(26 * math.sin(a))}', 2) for a in [i * math.pi / 6 for i in range(12)]))
W('pit_hole', (-70, -28, 140, 56), ellipse(0, -2, 64, 23, DARK, 2.5) + ellipse(0, 8, 50, 10, '#2a1d17', 0))
cov = ellipse(0, 0, 66, 24, WOOD, 3)
for x in (-30, 0, 30): cov += spath(f'M{x} {-22 + abs(x) * 0.2} L {x} {22 - abs(x) * 0.2}', 2)
cov += ellipse(0, 0, 66, 24, 'none', 3) + ellipse(-4, -6, 10, 5, 'none', 0) + path('M-12 -6 a 8 8 0 0 1 16 0', 'none', 3.5)
cov = cov.replace('fill="none" stroke="#4a2e1f" stroke-width="0"', 'fill="none" stroke="none"')
W('cover', (-70, -28, 140, 56), cov + spath('M-12 -6 a 8 8 0 0 1 16 0', 3, METAL_D))
links = ''
for i in range(10):
    y = i * 10 + 5
    links += ellipse(0, y, 3.5 if i % 2 else 2, 6, 'none', 0) + (f'<ellipse cx="0" cy="{y}" rx="{3.5 if i % 2 else 1.6}" ry="6" fill="none" stroke="{CHAIN}" stroke-width="2.6"/>')
W('chain', (-6, -3, 12, 106), f'<line x1="0" y1="0" x2="0" y2="100" stroke="{O}" stroke-width="5" stroke-linecap="round"/>' + links.replace('fill="none" stroke="none"', 'fill="none" stroke="none"'))
hook = tube('M0 0 L 0 10 Q 0 26 -10 24 Q -18 22 -16 14', 5, METAL, 2.5) + circle(0, 0, 4, METAL_D, 2)
W('hook', (-24, -7, 34, 40), hook)
W('hook_set', (-24, -7, 34, 40), hook)

# ---------------------------------------------------------------- the tap
sp = rect(-10, -80, 20, 80, '#7fb6d8', 3, 6) + rect(-20, -6, 40, 10, METAL_D, 2.5, 3)
sp += tube('M8 -60 L 24 -60 L 24 -48', 8, '#7fb6d8', 2.5)
W('standpipe', (-24, -90, 58, 98), sp)
hd = ''
for k in range(4):
    a = k * 90
    hd += g(rect(-7, -26, 14, 26, RED, 2.5, 6), f'rotate({a})')
hd += circle(0, 0, 10, '#ff7a7a', 2.5) + circle(0, 0, 3.5, WHITE, 0)
W('tap_handle', (-30, -30, 60, 60), hd)
W('drip', (-5, -7, 10, 15), path('M0 -6 Q 4 0 4 2 A 4 4 0 0 1 -4 2 Q -4 0 0 -6 Z', WATER, 1.5))

# ---------------------------------------------------------------- the gardener
mb = rect(-22, -44, 18, 44, '#3d7fc4', 3, 4) + rect(4, -44, 18, 44, '#3d7fc4', 3, 4)
mb += rect(-28, -6, 26, 10, '#5a3b2a', 2.5, 4) + rect(2, -6, 26, 10, '#5a3b2a', 2.5, 4)
mb += path('M-30 -44 L -30 -118 Q 0 -134 30 -118 L 30 -44 Z', '#78c86a', 3)
mb += path('M-24 -44 L -24 -98 L 24 -98 L 24 -44 Z', '#4f93d8', 3) + rect(-16, -92, 32, 20, '#4f93d8', 2, 3)
mb += circle(-16, -96, 3.5, YELLOW, 1.5) + circle(16, -96, 3.5, YELLOW, 1.5)
mb += g(rect(-7, 0, 14, 44, '#78c86a', 3, 6) + circle(0, 48, 8, SKIN, 2.5), 'translate(24 -110) rotate(-8)')
W('man_body', (-34, -140, 80, 146), mb)
mh = ellipse(0, -28, 26, 28, SKIN, 3) + circle(-24, -26, 8, SKIN, 3) + circle(-9, -36, 3.5, O, 0) + circle(9, -36, 3.5, O, 0)
mh += path('M-14 -18 Q -4 -10 6 -18 Q 0 -12 -4 -12 Q -10 -12 -14 -18 Z', '#8a5a3a', 2) + spath('M-10 -8 Q 0 -2 8 -8', 2)
mh += circle(-20, -20, 5, '#ff9c9c', 0, ' opacity="0.7"') + circle(18, -20, 5, '#ff9c9c', 0, ' opacity="0.7"')
mh += ellipse(0, -52, 44, 9, '#f1cf6b', 3) + path('M-22 -52 Q -22 -84 0 -84 Q 22 -84 22 -52 Z', '#f1cf6b', 3) + rect(-22, -60, 44, 8, RED, 2, 2)
W('man_head', (-48, -90, 96, 96), mh)
W('man_arm', (-10, -8, 20, 70), rect(-7, -4, 14, 50, '#78c86a', 3, 6) + circle(0, 52, 8, SKIN, 2.5))
W('nozzle_man', (-8, -6, 16, 34), rect(-5, 4, 10, 18, YELLOW, 2.5, 3) + rect(-6, 20, 12, 6, ORANGE, 2, 2))
spray = ''
for i in range(3):
    spray += spath(f'M0 {i * 4} Q -50 {-30 + i * 6} -100 {55 + i * 8}', 4, WATER_L if i == 1 else WATER)
for x, y in [(-30, -6), (-60, 4), (-84, 30), (-104, 62), (-96, 70)]:
    spray += circle(x, y, 3.5, WATER, 1.2)
W('spray', (-116, -26, 124, 104), spray)
W('hose_man', (-100, -130, 110, 138), tube('M-92 -58 C -90 -10 -60 0 -40 0 C -10 0 0 -30 -20 -60 C -35 -85 -55 -105 -66 -116', 8, GREEN))
W('hose_lift', (-30, -34, 80, 48), tube('M40 -26 C 34 0 10 6 -20 4', 8, GREEN))
W('nozzle', (-4, -7, 30, 14), rect(0, -5, 18, 10, YELLOW, 2.5, 3) + rect(16, -6, 7, 12, ORANGE, 2, 2))
sb = ''
for i in range(3):
    sb += spath(f'M0 {i * 3} Q 30 {-24 + i * 4} 60 {40 + i * 4}', 3.5, WATER_L if i == 1 else WATER)
W('spray_baby', (-6, -28, 74, 78), sb)
spl = ''
for k in range(7):
    a = math.radians(-160 + k * 23)
    spl += circle(24 * math.cos(a), -6 + 16 * math.sin(a), 4, WATER, 1.5)
W('splash', (-30, -30, 60, 36), spl + ellipse(0, 0, 20, 5, WATER_L, 1.5))

# ---------------------------------------------------------------- the tractor and its crane
TX, TY = 235, 450
tip = (520 - TX, 178 - TY)
tr = ''
tr += tube(f'M70 -204 L {tip[0]} {tip[1]}', 14, YELLOW, 3) + circle(tip[0], tip[1], 10, METAL, 3) + circle(tip[0], tip[1], 3, O, 0)
tr += rect(62, -214, 20, 20, YELLOW, 3, 4)
tr += path('M-118 -40 L -118 -100 Q -118 -110 -108 -110 L 0 -110 L 0 -40 Z', RED, 3)
tr += rect(-104, -100, 12, 40, '#c94545', 0) + rect(-84, -100, 6, 40, '#c94545', 0)
tr += rect(-60, -150, 12, 42, METAL_D, 2.5, 3)
tr += path('M-6 -40 L -6 -200 Q -6 -206 0 -206 L 96 -206 Q 102 -206 102 -200 L 102 -40 Z', RED, 3)
tr += rect(8, -192, 80, 64, '#d8f1ff', 3, 8) + path('M14 -186 L 40 -186 L 18 -140 Z', WHITE, 0, ' opacity="0.7"')
tr += rect(-124, -46, 230, 14, '#c94545', 3, 5)
for yy in range(-112, -40, 16): tr += rect(104, yy, 16, 4, METAL_D, 1.5, 1)
tr += line(104, -120, 104, -30, 3) + line(120, -120, 120, -30, 3)
tr += circle(-84, -32, 32, '#3b3b3b', 3) + circle(-84, -32, 15, YELLOW, 3) + circle(-84, -32, 4, O, 0)
tr += circle(52, -56, 56, '#3b3b3b', 3) + circle(52, -56, 28, YELLOW, 3) + circle(52, -56, 6, O, 0)
for k in range(10):
    a = math.radians(k * 36)
    tr += line(52 + 48 * math.cos(a), -56 + 48 * math.sin(a), 52 + 56 * math.cos(a), -56 + 56 * math.sin(a), 3, '#222')
W('tractor', (-128, -292, 430, 296), tr)

# ---------------------------------------------------------------- the cab
pb = rect(0, 0, 840, 530, '#a33b3b', 0) + rect(0, 282, 840, 248, '#4f8f8a', 0) + rect(0, 282, 840, 14, '#3e746f', 0)
pb += rect(212, 318, 416, 204, '#3e746f', 0, 24)
W('panel_bg', (0, 0, 840, 530), pb)
wg = rect(122, 30, 596, 238, 'url(#wsky)', 0) + path('M122 232 Q 420 214 718 232 L 718 268 L 122 268 Z', '#9fd886', 0)
wg += ellipse(640, 70, 40, 16, WHITE, 0) + ellipse(220, 110, 50, 16, WHITE, 0)
W('window_ground', (120, 28, 600, 242), wg, lin('wsky', [(0, '#a8dcfb'), (1, '#eaf8ff')]))
W('window_pit_closed', (-60, -18, 120, 36), ellipse(0, 0, 56, 14, STONE, 2.5))
W('window_pit_open', (-60, -18, 120, 36), ellipse(0, 0, 56, 14, STONE, 2.5) + ellipse(0, 0, 44, 10, DARK, 0))
wc = ellipse(0, 0, 46, 13, WOOD, 3) + spath('M-16 -12 L -16 12 M 16 -12 L 16 12', 2) + spath('M-7 -8 a 7 7 0 0 1 14 0', 3, METAL_D)
W('window_cover', (-50, -18, 100, 34), wc)
ca = tube('M130 62 L 470 84', 18, YELLOW, 3) + circle(470, 84, 14, METAL, 3) + circle(470, 84, 4, O, 0)
ca += ''.join(line(150 + i * 40, 63 + i * 2.6, 170 + i * 40, 73 + i * 2.6, 2) for i in range(8))
W('crane_arm', (118, 44, 372, 60), ca)
frame = f'<path d="M110 18 L 730 18 L 730 280 L 110 280 Z M 122 30 L 122 268 L 718 268 L 718 30 Z" fill="#8c2f2f" fill-rule="evenodd" {st(3)}/>'
frame += line(420, 30, 420, 268, 0.01, '#8c2f2f')
W('panel_window', (106, 14, 628, 270), frame)
ls = rect(-40, -96, 80, 192, '#2f5c58', 3, 16) + rect(-12, -72, 24, 144, '#1f3b38', 2, 12)
for n, y in [(3, -56), (2, 0), (1, 56)]:
    for k in range(n): ls += circle(31, y - (n - 1) * 5 + k * 10, 3.5, YELLOW, 0)
W('lever_slot', (-44, -100, 88, 200), ls)
W('lever_knob', (-30, -33, 60, 63), rect(-5, -4, 10, 20, METAL, 2, 3) + circle(0, -6, 24, RED, 3) + circle(-8, -14, 7, '#ff9d9d', 0))
W('go_base', (-66, -66, 132, 132), circle(0, 0, 62, '#2f5c58', 3))
W('go_button', (-56, -56, 112, 112), circle(0, 0, 50, GREEN, 3) + circle(-16, -18, 14, '#a7e3a0', 0) + path('M-12 -22 L 24 0 L -12 22 Z', WHITE, 3))
sl = ''
for x0 in (-200, 200):
    sl += spath(f'M{x0} -80 l 14 16 l -14 16 l 14 16 l -14 16 l 14 16 l -14 16', 5, ORANGE)
W('shake_lines', (-220, -100, 440, 200), sl)
W('puff', (-44, -34, 88, 68), circle(-16, 4, 18, '#cfcfcf', 2.5) + circle(12, -4, 22, '#dedede', 2.5) + circle(0, 12, 16, '#e6e6e6', 2.5))
W('back_button', (-48, -48, 96, 96), circle(0, 0, 44, YELLOW, 3) + path('M-24 0 L 0 -22 L 0 -10 L 24 -10 L 24 10 L 0 10 L 0 22 Z', WHITE, 3))
def hint(arrow_down, pos):
    b = rect(-60, -44, 120, 88, CREAM, 3, 12)
    b += (path('M-40 -24 L -28 -24 L -28 4 L -18 4 L -34 22 L -50 4 L -40 4 Z', ORANGE, 2.5) if arrow_down else
          path('M-40 22 L -28 22 L -28 -6 L -18 -6 L -34 -24 L -50 -6 L -40 -6 Z', GREEN, 2.5))
    for i, p_ in enumerate(pos):
        x = -2 + i * 22
        b += rect(x - 5, -30, 10, 60, '#2f5c58', 1.5, 5) + circle(x, {3: -20, 2: 0, 1: 20}[p_], 7, RED, 2)
    return b
W('hint_down', (-64, -48, 128, 96), hint(True, [2, 1, 1]))
W('hint_up', (-64, -48, 128, 96), hint(False, [1, 2, 3]))

# ---------------------------------------------------------------- the close-up: water and the frog
W('pool', (-420, -12, 840, 312), path('M-420 0 Q -315 -10 -210 0 T 0 0 T 210 0 T 420 0 L 420 300 L -420 300 Z', WATER, 0))
W('pool_front', (-420, -12, 840, 40), path('M-420 0 Q -315 -10 -210 0 T 0 0 T 210 0 T 420 0 L 420 10 Q 210 2 0 10 T -420 10 Z', WATER_L, 0, ' opacity="0.8"'))
W('pour', (-32, -2, 64, 434), rect(-22, 0, 44, 430, WATER, 0, 18) + rect(-8, 0, 10, 430, WATER_L, 0, 5))
FG, FG_D, FG_L = '#6fcf5a', '#4ea843', '#c9f2a6'
fb = ellipse(-44, -12, 30, 14, FG, 3) + ellipse(44, -12, 30, 14, FG, 3) + ellipse(0, -44, 58, 46, FG, 3) + ellipse(0, -34, 36, 30, FG_L, 0)
W('frog_body', (-78, -94, 156, 100), fb)
fh = ellipse(0, -26, 60, 34, FG, 3) + circle(-30, -58, 20, FG, 3) + circle(30, -58, 20, FG, 3)
fh += circle(-30, -58, 12, WHITE, 2) + circle(30, -58, 12, WHITE, 2) + circle(-28, -56, 6, O, 0) + circle(32, -56, 6, O, 0)
fh += circle(-44, -18, 7, '#ff9c9c', 0, ' opacity="0.7"') + circle(44, -18, 7, '#ff9c9c', 0, ' opacity="0.7"')
W('frog_head', (-64, -82, 128, 92), fh)
mouths = {1: spath('M-24 -22 Q 0 -4 24 -22', 3), 2: path('M-16 -20 Q 0 -8 16 -20 Q 0 -14 -16 -20 Z', '#c4505a', 2.5),
          3: path('M-20 -22 Q 0 4 20 -22 Z', '#c4505a', 2.5), 4: ellipse(0, -18, 8, 10, '#c4505a', 2.5),
          5: spath('M-20 -12 Q 0 -26 20 -12', 3)}
for i, b in mouths.items(): W('frog_mouth%d' % i, (-28, -32, 56, 34), b)
W('frog_hand', (-14, -6, 28, 54), rect(-6, -2, 12, 36, FG, 3, 6) + circle(-5, 38, 5, FG, 2) + circle(0, 41, 5, FG, 2) + circle(5, 38, 5, FG, 2))
bub = circle(-50, 62, 6, WHITE, 2) + circle(-36, 42, 9, WHITE, 2) + ellipse(0, 0, 56, 44, WHITE, 3)
bub += path('M0 -26 Q 18 0 18 8 A 18 18 0 0 1 -18 8 Q -18 0 0 -26 Z', WATER, 3) + circle(-6, 6, 5, WATER_L, 0)
W('bubble', (-62, -48, 124, 120), bub)
W('brows', (-26, -8, 52, 16), spath('M-22 0 Q -14 -5 -6 0 M 6 0 Q 14 -5 22 0', 3))
W('brows_try', (-26, -8, 52, 16), spath('M-22 -4 L -6 2 M 6 2 L 22 -4', 3.5))

# ---------------------------------------------------------------- figures
for i, c in [(1, RED), (2, YELLOW), (3, PURPLE)]:
    b = line(0, -30, 0, -52, 3, LEAF_D) + ellipse(-8, -38, 8, 4, LEAF, 2)
    for k in range(6):
        a = math.radians(k * 60)
        b += circle(9 * math.cos(a), -58 + 9 * math.sin(a), 7, c, 2)
    b += circle(0, -58, 6, ORANGE if c != ORANGE else YELLOW, 2)
    b += path('M-22 -32 L 22 -32 L 16 0 L -16 0 Z', '#d9804a', 3) + rect(-25, -36, 50, 9, '#e89560', 2.5, 3)
    W('pot%d' % i, (-28, -75, 56, 79), b)
gn = path('M-18 0 L -20 -34 Q 0 -44 20 -34 L 18 0 Z', BLUE, 3) + circle(0, -44, 13, SKIN, 2.5) + path('M-14 -40 Q 0 -14 14 -40 Q 0 -34 -14 -40 Z', WHITE, 2.5)
gn += path('M-15 -50 L 0 -84 L 15 -50 Z', RED, 3) + circle(-5, -47, 2, O, 0) + circle(5, -47, 2, O, 0) + circle(0, -42, 4, '#ff9c9c', 1.5)
W('gnome', (-24, -88, 48, 92), gn)
W('sunflower_stem', (-30, -124, 60, 128), line(0, 0, 0, -110, 5, LEAF_D) + path('M0 -50 Q 22 -70 28 -52 Q 14 -44 0 -50 Z', LEAF, 2.5) + path('M0 -70 Q -22 -90 -28 -72 Q -14 -64 0 -70 Z', LEAF, 2.5))
sf = ''
for k in range(12):
    a = k * 30
    sf += g(ellipse(0, -26, 8, 14, YELLOW, 2), f'rotate({a})')
sf += circle(0, 0, 18, '#8a5a2e', 3) + circle(-6, -4, 2.5, O, 0) + circle(6, -4, 2.5, O, 0) + spath('M-7 5 Q 0 11 7 5', 2)
W('sunflower', (-44, -44, 88, 88), sf)
bfly = ellipse(-9, -4, 9, 8, PINK, 2) + ellipse(9, -4, 9, 8, PINK, 2) + ellipse(-6, 6, 6, 5, PURPLE, 2) + ellipse(6, 6, 6, 5, PURPLE, 2) + ellipse(0, 0, 2.5, 9, O, 0)
W('butterfly', (-20, -14, 40, 28), bfly)
print('garden art written')
