#!/usr/bin/env python3
# Generator for the Bridge scene art (the monster's laundry). Writes assets/bridge/art/*.svg.
# Registration points and places are those of tools/timelines/bridge_gen.py.
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
from lib import *

A = 'bridge'
GREY, GREY_D, STEEL, STEEL_D = '#c9d3de', '#9aa8b8', '#dfe7ef', '#8e9cad'
WOOD, WOOD_D = '#c98a4b', '#a8693c'
MON, MON_D, MON_L = '#a07be8', '#7f5cc8', '#c7aef5'
WALL, WALL_D = '#e7f1f7', '#d3e4ee'
FLOORC, FLOOR_D = '#f3dcb6', '#e3c391'
MUD, MUD_D = '#9a7450', '#6e4f33'
TEAL = '#4fc7c0'

# the Bridge's shapes write every digit of a number (:g), not lib's one decimal, so they stay its own
def g(body, tr=''): return f'<g transform="{tr}">{body}</g>' if tr else f'<g>{body}</g>'
def circle(cx, cy, r, fill, w=3, extra=''):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}" {sw(w)}{extra}/>'
def ell(cx, cy, rx, ry, fill, w=3, extra=''):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}" {sw(w)}{extra}/>'
def rect(x, y, w_, h, fill, w=3, rx=0, extra=''):
    return f'<rect x="{x:g}" y="{y:g}" width="{w_:g}" height="{h:g}" rx="{rx:g}" fill="{fill}" {sw(w)}{extra}/>'
def line(x1, y1, x2, y2, w=2, c=O):
    return f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" {st(w, c)}/>'
def poly(pts, fill, w=3):
    pp = " ".join(f"{x:g},{y:g}" for x, y in pts)
    return f'<polygon points="{pp}" fill="{fill}" {sw(w)}/>'
def put(name, vb, body, defs=''): svg(A, name, vb, body, defs)

def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]; b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join(f'{round(x + (y - x) * t):02x}' for x, y in zip(a, b))

# ---------------------------------------------------------------- the room
def bg():
    b = rect(0, 0, 840, 530, WALL, 0)
    # wall tiles
    for y in range(60, 455, 60): b += line(2, y, 838, y, 1.5, WALL_D)
    for x in range(0, 840, 70):
        for y in range(0, 455, 60):
            xs = x + (35 if (y // 60) % 2 else 0)
            if xs > 2: b += line(xs, max(y, 2), xs, min(y + 60, 454), 1.5, WALL_D)
    # ceiling and the arm's rail
    b += rect(0, 0, 840, 26, '#cbb8ef', 0) + rect(240, 8, 420, 14, GREY_D, 3, 7)
    # window with a sunny sky
    b += rect(470, 120, 110, 96, '#bfe6fb', 3, 10) + line(525, 120, 525, 216, 3) + line(470, 168, 580, 168, 3)
    b += circle(555, 142, 12, YELLOW, 0)
    # shelf with bottles on the left wall
    b += rect(20, 150, 150, 12, WOOD, 3, 4)
    for x, c in [(40, BLUE), (78, PINK), (118, GREEN), (150, ORANGE)]:
        b += rect(x - 11, 112, 22, 38, c, 3, 7) + rect(x - 5, 104, 10, 10, WHITE, 2, 2)
    # a pipe along the wall
    b += tube('M 600 30 L 600 70 Q 600 90 620 90 L 830 90', 12, GREY)
    # the mouse hole
    b += path('M 148 455 L 148 430 Q 170 404 192 430 L 192 455 Z', '#3a2a2e', 3)
    # floor
    b += rect(0, 455, 840, 75, FLOORC, 0) + line(2, 455, 838, 455, 3)
    for x in range(40, 840, 80): b += line(x, 456, x - 30, 528, 1.5, FLOOR_D)
    b += line(2, 490, 838, 490, 1.5, FLOOR_D)
    put('bg', (0, 0, 840, 530), b)

def monster():
    b = path('M -128 0 L -128 40 Q -120 150 0 152 Q 120 150 128 40 L 128 0 Z', MON, 3)
    # horns
    for sx in (-1, 1):
        b += path(f'M {sx*70} 30 Q {sx*112} 20 {sx*118} 2 Q {sx*92} 6 {sx*60} 20 Z', CREAM, 3)
    # furry fringe
    for i in range(-6, 7):
        b += circle(i * 19, 146 - abs(i) * 6, 8, MON, 0)
    # cheeks, mouth
    b += ell(-72, 110, 14, 9, PINK, 0, ' opacity="0.7"') + ell(72, 110, 14, 9, PINK, 0, ' opacity="0.7"')
    b += path('M -40 122 Q 0 146 40 122 Q 0 132 -40 122 Z', '#c4505a', 3)
    b += poly([(-18, 126), (-10, 126), (-14, 134)], WHITE, 1.5) + poly([(10, 126), (18, 126), (14, 134)], WHITE, 1.5)
    # eye socket
    b += ell(0, 92, 44, 40, MON_D, 0)
    put('monster', (-160, -6, 320, 170), b)

def eye():
    put('eye_white', (-40, -36, 80, 72), ell(0, 0, 36, 32, WHITE, 3))
    put('pupil', (-18, -18, 36, 36), circle(0, 0, 14, '#3b2a55', 2) + circle(-5, -5, 4.5, WHITE, 0))
    put('eye_lid', (-40, -36, 80, 72), path('M -36 0 Q -36 -32 0 -32 Q 36 -32 36 0 Q 0 10 -36 0 Z', MON, 3) +
        path('M -36 0 Q 0 34 36 0 Q 0 12 -36 0 Z', MON, 3))

# ---------------------------------------------------------------- the arm
def arm():
    put('arm_pole', (-10, -2, 20, 104), rect(-7, 0, 14, 100, STEEL, 3, 4) + line(-2, 6, -2, 94, 2, WHITE))
    cog = ''
    for i in range(8):
        a = math.radians(i * 45)
        cog += circle(18 * math.cos(a), 18 * math.sin(a), 5, ORANGE, 0)
    put('gear', (-26, -26, 52, 52), cog + circle(0, 0, 17, ORANGE, 3) + circle(0, 0, 6, WHITE, 2))
    b = rect(-24, -6, 48, 22, YELLOW, 3, 8) + circle(0, 5, 5, O, 0)
    for sx in (-1, 1):
        b += path(f'M {sx*14} 14 Q {sx*34} 26 {sx*26} 46 L {sx*18} 44 Q {sx*22} 30 {sx*8} 20 Z', ORANGE, 3)
    put('claw', (-40, -10, 80, 60), b)

# ---------------------------------------------------------------- towel, shirts, tub
def towel():
    # one part of a towel: a band of cloth, outlined top and bottom only, so three parts read as one towel
    top, bot = 'M -25 -34 Q 0 -38 25 -34', 'M -25 34 Q 0 38 25 34'
    band = 'M -25 -34 Q 0 -38 25 -34 L 25 34 Q 0 38 -25 34 Z'
    spots = circle(-10, -12, 7, MUD, 0) + circle(9, 10, 9, MUD, 0) + circle(14, -20, 4, MUD_D, 0) + circle(-14, 20, 5, MUD_D, 0)
    put('rag_dirty', (-28, -41, 56, 82), path(band, '#c9b79c', 0) + spots + path(top, 'none', 3) + path(bot, 'none', 3))
    put('rag_clean', (-28, -41, 56, 82), path(band, WHITE, 0) + rect(-25, -26, 50, 6, BLUE, 0) + rect(-25, 20, 50, 6, BLUE, 0) +
        circle(-8, -2, 5, '#d8f0ff', 0) + path(top, 'none', 3) + path(bot, 'none', 3))
    fr = path('M 0 -34 Q -3 0 0 34', 'none', 3) + ''.join(line(0, y, -8, y + 2, 2) for y in range(-28, 32, 8))
    put('rag_end', (-12, -38, 16, 76), fr)
    # the towel wrapped round the baby (drawn over the body) and the wrapped-baby figure
    put('wrap', (-44, -74, 88, 90), path('M -36 -64 Q 0 -74 36 -64 Q 44 -20 34 10 Q 0 16 -34 10 Q -44 -20 -36 -64 Z', WHITE, 3) +
        rect(-36, -40, 72, 7, BLUE, 0) + rect(-36, -8, 72, 7, BLUE, 0) + path('M -20 -64 Q 0 -50 20 -64', 'none', 2))
    b = path('M -38 -46 Q 0 -58 38 -46 Q 48 0 36 44 Q 0 54 -36 44 Q -48 0 -38 -46 Z', WHITE, 3)
    b += rect(-40, -20, 80, 8, BLUE, 0) + rect(-40, 14, 80, 8, BLUE, 0)
    b += ell(-12, 50, 10, 6, SKIN, 2) + ell(12, 50, 10, 6, SKIN, 2)
    b += path('M -22 -48 Q 0 -34 22 -48', 'none', 2)
    put('wrap_figure', (-50, -60, 100, 120), b)
    put('wrap_knot', (-20, -20, 40, 44), path('M -8 20 Q -14 0 0 -14 Q 14 0 8 20 Z', WHITE, 3) + rect(-9, 2, 18, 5, BLUE, 0))

SHIRT_CLEAN = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK, TEAL]
def shirts():
    body = 'M -24 -26 Q -8 -30 -6 -24 Q 0 -18 6 -24 Q 8 -30 24 -26 Q 28 0 26 26 Q 0 30 -26 26 Q -28 0 -24 -26 Z'
    for i in range(1, 17):
        c = SHIRT_CLEAN[(i - 1) % 8]
        fill = c if i <= 8 else mix(c, MUD, 0.55)
        put(f'shirt_fill{i}', (-30, -32, 60, 62), path(body, fill, 3))
        if i <= 8:
            sh = path('M -8 -25 Q 0 -14 8 -25', 'none', 2.5) + circle(0, -4, 2.5, WHITE, 1.5) + circle(0, 8, 2.5, WHITE, 1.5)
        else:
            sh = (circle(-9, -6, 6, MUD_D, 0) + circle(10, 10, 7, MUD_D, 0) + circle(8, -14, 3.5, MUD_D, 0) + circle(-12, 14, 4, MUD_D, 0)
                  + path('M -8 -25 Q 0 -14 8 -25', 'none', 2.5))
        put(f'shirt_shade{i}', (-30, -32, 60, 62), sh)
    full = ('M -14 -30 Q 0 -20 14 -30 L 36 -20 L 30 -4 L 22 -8 L 22 30 Q 0 34 -22 30 L -22 -8 L -30 -4 L -36 -20 Z')
    for n, c in [('a', GREEN), ('b', YELLOW), ('c', PINK)]:
        put(f'shirt_static_{n}', (-40, -36, 80, 72), path(full, c, 3) + path('M -10 -27 Q 0 -16 10 -27', 'none', 2.5))

def tub():
    put('tub_back', (-66, -94, 132, 98), ell(0, -78, 60, 14, '#8a5a34', 3) + path('M -58 -78 L -50 0 L 50 0 L 58 -78 Z', '#d9a25e', 0))
    b = path('M -60 -72 Q 0 -56 60 -72 L 52 0 Q 0 6 -52 0 Z', '#e0ae6a', 3)
    for y in (-52, -34, -16): b += line(-56 + (y + 72) / 10, y, 56 - (y + 72) / 10, y, 2, WOOD_D)
    for x in (-36, -12, 12, 36): b += line(x, -66, x * 0.9, -2, 2, WOOD_D)
    b += ell(0, -70, 62, 8, '#c98a4b', 3)
    put('tub_front', (-66, -82, 132, 88), b)
    put('sock', (-20, -24, 40, 48), path('M -8 -20 L 6 -20 L 6 4 Q 18 6 16 16 Q 12 22 0 18 L -10 12 Z', RED, 3) +
        rect(-8, -20, 14, 6, WHITE, 0) + line(-8, -6, 6, -6, 2, WHITE))

# ---------------------------------------------------------------- the mixer drum
def mixer():
    b = path('M -80 -50 L 80 -50 L 80 25 L -80 25 Z', '#3a2a3e', 0)
    b += circle(0, 0, 78, '#5b4a66', 3)
    b += circle(0, 0, 16, GREY, 3)
    put('mixer_back', (-84, -84, 168, 168), b)
    put('mixer_front', (-84, -56, 168, 82), rect(-82, -52, 10, 76, GREY_D, 3, 4) + rect(72, -52, 10, 76, GREY_D, 3, 4))
    put('blade', (-12, -76, 24, 80), path('M -7 -4 L -9 -70 Q 0 -76 9 -70 L 7 -4 Z', YELLOW, 3) + line(0, -64, 0, -12, 2, ORANGE))

# ---------------------------------------------------------------- the hanger
def hanger():
    put('rail', (460, 12, 392, 44), rect(466, 22, 380, 12, GREY_D, 3, 6) + ''.join(rect(x - 4, 18, 8, 20, GREY, 2, 3) for x in (500, 640, 780)))
    put('hook', (-34, -4, 68, 44), path('M 0 0 Q 8 4 4 10 Q 0 14 0 18', 'none', 3) + path('M 0 18 L 28 34 L -28 34 Z', 'none', 3))

# ---------------------------------------------------------------- the cabinet, the powder, the brush
def cabinet():
    # the top shelf holds the powder, where the glass of the doors shows it
    b = rect(-60, -172, 120, 170, WOOD, 3, 10) + rect(-52, -162, 104, 154, '#6b4226', 0, 4) + rect(-52, -94, 104, 6, WOOD_D, 0)
    b += rect(-64, -178, 128, 14, WOOD_D, 3, 6)
    put('cabinet_back', (-66, -182, 132, 184), b)
    # each door: a glass pane above (the powder shows through it), a wooden panel below
    def door(m):
        x = lambda v: v * m
        x0, x1, p0, p1 = sorted((0, x(50)))[0], sorted((0, x(50)))[1], min(x(5), x(45)), max(x(5), x(45))
        frame = f'M {x0} -6 L {x1} -6 L {x1} 146 L {x0} 146 Z M {p0} 0 L {p0} 64 L {p1} 64 L {p1} 0 Z'
        d = f'<path d="{frame}" fill="#e9a45b" fill-rule="evenodd" {sw(3)}/>'
        d += rect(p0, 0, 40, 64, '#d6f1ff', 2, 4, ' fill-opacity="0.25"')
        d += line(x(12), 50, x(24), 8, 3, WHITE) + line(x(20), 54, x(30), 22, 2, WHITE)
        d += rect(min(x(8), x(42)), 74, 34, 64, '#f0b877', 2, 4) + circle(x(42), 84, 5, YELLOW, 2)
        return d
    put('cabinet_door_l', (-3, -9, 56, 158), door(1))
    put('cabinet_door_r', (-53, -9, 56, 158), door(-1))
    lk = ''
    for y in (46, 74, 102):
        lk += path(f'M -8 {y - 8} Q -8 {y - 18} 0 {y - 18} Q 8 {y - 18} 8 {y - 8}', 'none', 3) + rect(-11, y - 8, 22, 18, YELLOW, 3, 4) + circle(0, y + 1, 2.5, O, 0)
    put('cabinet_locks', (-16, 26, 32, 108), lk)
    box = rect(-26, -60, 52, 58, BLUE, 3, 6) + rect(-26, -60, 52, 14, WHITE, 3, 6)
    box += circle(-8, -24, 8, WHITE, 2) + circle(8, -16, 6, WHITE, 2) + circle(6, -34, 4, WHITE, 2)
    box += poly([(0, -56), (3, -50), (9, -50), (4, -47), (6, -41), (0, -45), (-6, -41), (-4, -47), (-9, -50), (-3, -50)], YELLOW, 1.5)
    put('powder', (-30, -64, 60, 66), box)
    # the box in the hand: the same box as on the shelf, a little smaller, so it is still the powder
    hb = rect(-22, -28, 44, 50, BLUE, 3, 6) + rect(-22, -28, 44, 12, WHITE, 3, 5)
    hb += circle(-7, -2, 7, WHITE, 2) + circle(8, 8, 5, WHITE, 2) + circle(6, -10, 3.5, WHITE, 2)
    hb += poly([(0, -25), (2.5, -20), (7.5, -20), (3.5, -17.5), (5, -12.5), (0, -15.5), (-5, -12.5), (-3.5, -17.5), (-7.5, -20), (-2.5, -20)], YELLOW, 1.5)
    put('powder_held', (-26, -32, 52, 58), hb)
    pr = ''.join(circle(6 * math.sin(i * 1.7), 6 + i * 7, 3 + (i % 3), WHITE if i % 2 else '#d8f0ff', 1.5) for i in range(10))
    put('powder_pour', (-14, -2, 28, 80), pr)
    put('powder_heap', (-30, -14, 60, 20), path('M -26 4 Q 0 -22 26 4 Z', WHITE, 3))
    br = rect(-5, -96, 10, 70, RED, 3, 4) + rect(-20, -30, 40, 12, WOOD, 3, 4)
    for x in range(-16, 18, 6): br += line(x, -18, x * 1.2, 0, 3, '#e0b030')
    put('brush', (-26, -100, 52, 104), br)
    hb = rect(-4, -10, 8, 48, RED, 3, 3) + rect(-16, -26, 32, 12, WOOD, 3, 4)
    for x in range(-12, 14, 6): hb += line(x, -26, x * 1.2, -42, 3, '#e0b030')
    put('brush_held', (-20, -46, 40, 88), hb)

# ---------------------------------------------------------------- the washing machine
def machine():
    b = rect(782, 166, 24, 40, GREY_D, 3, 4)
    b += rect(630, 200, 190, 268, '#f7f7fb', 3, 18) + rect(630, 200, 190, 72, '#ffe6a8', 3, 18) + rect(633, 258, 184, 12, '#ffe6a8', 0)
    b += circle(GLASS[0], GLASS[1], 64, STEEL_D, 3)
    b += rect(HOLE[0] - 52, HOLE[1] - 34, 104, 70, '#d9dde6', 3, 8)
    b += rect(640, 466, 26, 8, GREY_D, 3, 3) + rect(784, 466, 26, 8, GREY_D, 3, 3)
    put('machine', (620, 160, 210, 318), b)
    put('drum_hole', (-56, -56, 112, 112), circle(0, 0, 52, '#2f3a4a', 3))
    di = circle(0, 0, 50, '#aab7c6', 3)
    for i in range(8):
        a = math.radians(i * 45)
        di += circle(32 * math.cos(a), 32 * math.sin(a), 5, '#6f7d8f', 0)
    di += rect(-6, -50, 12, 24, STEEL_D, 2, 3) + circle(0, 0, 9, STEEL, 2)
    put('drum_inner', (-54, -54, 108, 108), di)
    gd = (f'<circle cx="62" cy="0" r="54" fill="#a8dcfb" fill-opacity="0.35" stroke="{O}" stroke-width="3"/>'
          f'<circle cx="62" cy="0" r="54" fill="none" stroke="{GREY}" stroke-width="10"/>'
          f'<circle cx="62" cy="0" r="60" fill="none" stroke="{O}" stroke-width="3"/>'
          f'<circle cx="62" cy="0" r="48" fill="none" stroke="{O}" stroke-width="2"/>'
          + path('M 40 -28 Q 50 -38 64 -40', 'none', 4, '').replace(O, WHITE) + rect(112, -10, 12, 20, GREY_D, 3, 4))
    put('glass_door', (-2, -66, 130, 132), gd)
    sd = ''.join(circle(30 * math.cos(i * 0.9), 24 * math.sin(i * 1.3), 7 + i % 4, WHITE, 2) for i in range(9))
    put('suds', (-48, -40, 96, 80), sd)
    put('hole', (-48, -32, 96, 64), rect(-44, -28, 88, 58, '#8c3b2a', 3, 6) + rect(-34, -18, 68, 40, '#2a1a1a', 2, 10) + line(-44, 0, -34, 0, 2) + line(34, 0, 44, 0, 2))
    put('flame', (-30, -34, 60, 56), path('M -24 20 Q -30 -4 -10 -14 Q -12 -26 0 -32 Q 6 -16 14 -18 Q 28 -6 24 20 Z', ORANGE, 3) +
        path('M -12 20 Q -14 4 -2 -4 Q 4 6 10 2 Q 16 10 12 20 Z', YELLOW, 0))
    ld = rect(-50, -68, 100, 68, '#c7ccd8', 3, 8) + rect(-40, -60, 80, 10, '#aeb5c4', 0, 4) + rect(-14, -46, 28, 10, GREY_D, 3, 5)
    for y in (-30, -20, -10): ld += line(-34, y, 34, y, 2, GREY_D)
    put('lower_door', (-54, -72, 108, 76), ld)
    put('lamp_off', (-20, -20, 40, 40), circle(0, 0, 15, '#d8d8e0', 3))
    put('lamp_green', (-22, -22, 44, 44), circle(0, 0, 15, '#5fe37a', 3) + circle(-5, -5, 4, WHITE, 0))
    put('lamp_red', (-22, -22, 44, 44), circle(0, 0, 15, '#ff4d4d', 3) + circle(-5, -5, 4, WHITE, 0))
    put('button_base', (-32, -30, 64, 66), rect(-29, -27, 58, 60, GREY_D, 3, 14))
    put('button_face', (-30, -30, 60, 60), rect(-26, -26, 52, 52, '#ff8f6b', 3, 12))
    put('icon_start', (-16, -16, 32, 32), poly([(-8, -11), (12, 0), (-8, 11)], WHITE, 2))
    put('icon_door', (-16, -16, 32, 32), circle(0, 0, 11, '#a8dcfb', 2.5) + circle(0, 0, 5, WHITE, 0))
    put('icon_fire', (-16, -17, 32, 33), path('M -9 12 Q -13 0 -5 -6 Q -4 2 0 2 Q -3 -8 3 -14 Q 6 -4 10 -2 Q 13 6 9 12 Z', YELLOW, 2) +
        path('M -4 12 Q -5 6 0 2 Q 5 6 4 12 Z', ORANGE, 0))
    gr = circle(0, 0, 20, GREY, 3)
    for i in range(4): gr += g(rect(-3, -18, 6, 36, GREY_D, 2, 3), f'rotate({i * 45})')
    put('grill', (-24, -24, 48, 48), gr + circle(0, 0, 5, O, 0))
    put('gauge', (-28, -28, 56, 42), path('M -24 10 Q -24 -22 0 -24 Q 24 -22 24 10 Z', WHITE, 3) + line(-16, -6, -12, -4, 2) + line(16, -6, 12, -4, 2) + line(0, -18, 0, -14, 2))
    put('pointer', (-6, -26, 12, 32), line(0, 0, 0, -22, 3, RED) + circle(0, 0, 4, O, 0))
    put('smoke', (-22, -22, 44, 44), circle(0, 0, 14, '#e9e6ef', 0) + circle(-8, 4, 9, '#f4f2f7', 0) + circle(8, 3, 10, '#f4f2f7', 0))
    put('bubble', (-14, -14, 28, 28), circle(0, 0, 10, '#d8f0ff', 2, ' fill-opacity="0.6"') + circle(-4, -4, 3, WHITE, 0))

# ---------------------------------------------------------------- the locks board
def locks():
    put('board', (20, 40, 800, 470), rect(26, 46, 788, 458, '#b07a45', 3, 28) + rect(44, 64, 752, 422, '#c98f55', 0, 20))
    put('shackle', (-80, -210, 160, 116), tube('M -64 -108 L -64 -150 Q -64 -196 0 -196 Q 64 -196 64 -150 L 64 -108', 14, GREY))
    put('lock_body', (-124, -124, 248, 256), rect(-118, -118, 236, 246, '#ffcf5c', 3, 40) + rect(-106, -106, 212, 222, '#ffe08a', 0, 32) +
        circle(-96, 106, 6, '#e2a63a', 0) + circle(96, 106, 6, '#e2a63a', 0))
    def annulus(r0, r1, fill, mark):
        d = (f'M {r1} 0 A {r1} {r1} 0 1 0 {-r1} 0 A {r1} {r1} 0 1 0 {r1} 0 Z '
             f'M {r0} 0 A {r0} {r0} 0 1 1 {-r0} 0 A {r0} {r0} 0 1 1 {r0} 0 Z') if r0 > 0 else \
            f'M {r1} 0 A {r1} {r1} 0 1 0 {-r1} 0 A {r1} {r1} 0 1 0 {r1} 0 Z'
        b = f'<path d="{d}" fill="{fill}" fill-rule="evenodd" {st(3)}/>'
        for i in range(12):
            a = math.radians(i * 30)
            rr = (r0 + r1) / 2
            if i: b += circle(rr * math.sin(a), -rr * math.cos(a), 2.5, WHITE, 0, ' opacity="0.6"')
        rr = (r0 + r1) / 2 if r0 else r1 * 0.55
        b += poly([(0, -rr - 10), (3, -rr - 3), (10, -rr - 3), (4, -rr + 2), (6, -rr + 9), (0, -rr + 5), (-6, -rr + 9), (-4, -rr + 2), (-10, -rr - 3), (-3, -rr - 3)], mark, 2)
        return b
    put('ring1', (-106, -106, 212, 212), annulus(72, 102, BLUE, YELLOW))
    put('ring2', (-72, -72, 144, 144), annulus(42, 66, GREEN, YELLOW))
    put('ring3', (-40, -40, 80, 80), annulus(0, 34, ORANGE, YELLOW))
    put('lock_marker', (-14, -12, 28, 20), poly([(-10, -8), (10, -8), (0, 6)], RED, 3))
    put('lock_glass', (-110, -110, 220, 120), path('M -80 -60 Q -60 -90 -20 -98', 'none', 6).replace(O, WHITE).replace('stroke-width="6"', 'stroke-width="6" stroke-opacity="0.7"'))
    put('pin', (-34, -56, 68, 66), rect(-10, -46, 20, 50, '#ffd447', 3, 6) + circle(0, -34, 16, '#ffd447', 3) + circle(0, -34, 6, '#c98a4b', 2) + rect(-4, -8, 8, 10, '#e2a63a', 0))
    # the lock's light sits below the outer ring, which takes its own taps right down to its edge
    put('shackle_closed', (-24, 100, 48, 36), circle(0, 120, 11, '#ff4d4d', 3))
    star = [(0, 90), (5, 104), (20, 104), (8, 113), (12, 128), (0, 119), (-12, 128), (-8, 113), (-20, 104), (-5, 104)]
    put('shackle_open', (-34, 86, 68, 52), circle(0, 120, 12, '#5fe37a', 3) + poly([(0.65 * x, 120 + 0.65 * (y - 112)) for x, y in star], YELLOW, 2))
    # solid covers, drawn small and stretched ten times by their clips
    put('dim', (0, 0, 84, 53), rect(0, 0, 84, 53, '#1e1420', 0))
    put('black', (0, 0, 84, 53), rect(0, 0, 84, 53, '#1e1420', 0))

# ---------------------------------------------------------------- the closing and the ambient pieces
def closing():
    b = rect(0, 0, 840, 530, '#bfe6fb', 0) + circle(110, 215, 46, YELLOW, 0)
    b += path('M 0 380 Q 200 330 420 370 Q 640 410 840 360 L 840 530 L 0 530 Z', '#b4e39a', 0)
    b += path('M 0 440 Q 300 410 840 450 L 840 530 L 0 530 Z', '#9fd886', 0)
    b += path('M 40 70 Q 420 160 800 70', 'none', 3)
    for i, c in enumerate([RED, YELLOW, BLUE, GREEN, PINK, ORANGE, PURPLE]):
        x = 90 + i * 110; y = 70 + 90 * math.sin(math.pi * (x - 40) / 760) * 0.9
        b += poly([(x - 16, y - 4), (x + 16, y - 4), (x, y + 26)], c, 2)
    put('closing_bg', (0, 0, 840, 530), b)
    cf = ''.join(rect(50 * math.sin(i * 2.1), 40 * math.cos(i * 1.3), 8, 5, [RED, YELLOW, BLUE, GREEN, PINK][i % 5], 0) for i in range(16))
    put('confetti', (-62, -52, 124, 104), cf)
    put('mouse', (-48, -42, 88, 50), ell(-4, -12, 22, 16, '#b8b0c0', 3) + circle(-10, -28, 9, '#b8b0c0', 3) + circle(6, -26, 8, '#b8b0c0', 3) +
        circle(-22, -12, 4, PINK, 0) + circle(-12, -16, 2.5, O, 0) + line(-26, -10, -36, -14, 1.5) + line(-26, -8, -36, -6, 1.5))
    put('mouse_hole_front', (-26, -30, 52, 34), path('M -22 0 L -22 -12 Q 0 -38 22 -12 L 22 0', 'none', 3))
    put('tap', (-34, -24, 58, 42), rect(-30, -20, 18, 20, GREY_D, 3, 4) + path('M -14 -14 L 8 -14 Q 14 -14 14 -6 L 14 4 L 4 4 L 4 -4 L -14 -4 Z', STEEL, 3) + rect(-4, -22, 16, 6, RED, 2, 3))
    put('drop', (-8, -10, 16, 18), path('M 0 -7 Q 6 0 5 3 Q 3 7 0 7 Q -3 7 -5 3 Q -6 0 0 -7 Z', '#7cc8f5', 1.5))

GLASS, HOLE = (725, 332), (725, 432)
for fn in (bg, monster, eye, arm, towel, shirts, tub, mixer, hanger, cabinet, machine, locks, closing): fn()
print('written', len([n for n in os.listdir(os.path.join(ROOT, A, 'art'))]), 'pictures')
