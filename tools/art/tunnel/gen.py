#!/usr/bin/env python3
# Generator for the Tunnel scene art (level 3). Writes assets/tunnel/art/*.svg through tools/art/lib.py.
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from lib import svg, st, lin, rad, tube, num as f, sw, circle, ellipse, rect, line, path, stroke, O, RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK, WHITE, CREAM

A = 'tunnel'
def g(body, tr):
    return f'<g transform="{tr}">{body}</g>'

PIPE, PIPE_D, PIPE_L = '#5aa9e6', '#3f86c4', '#a9d6f7'
WATER, WATER_L = '#6cc3f0', '#c4ecff'
STONE, STONE_D, STONE_L = '#e8d3bd', '#d6bc9f', '#f4e6d4'
LEDGE, LEDGE_D = '#c9a27e', '#a98462'
METAL, METAL_D = '#9fb0c4', '#7d8ea3'
GOLD, GOLD_D = '#ffd447', '#e2a63a'
SHELL, SHELL_D, TSKIN = '#6cc56c', '#4f9f4f', '#b8e48a'

# ---------------------------------------------------------------- the tunnel
def pipe_run(d, w=20):
    return tube(d, w, PIPE) + f'<path d="{d}" fill="none" stroke="{PIPE_L}" stroke-width="5" stroke-linecap="round" opacity="0.8" transform="translate(-4 -4)"/>'

def valve_box(x, y):
    return (circle(x, y, 40, METAL, 3) + circle(x, y, 31, METAL_D, 2) + circle(x, y, 22, '#4a3a44', 2)
            + circle(x - 13, y - 13, 5, '#dfe8f2', 0))

def tunnel_bg():
    defs = (lin('wall', [(0, '#dcc9e4'), (0.45, '#f1e2d2'), (1, '#f6e7d5')])
            + lin('water', [(0, '#8fd3f4'), (1, '#5fb0e0')]))
    s = rect(0, 0, 840, 530, 'url(#wall)', 0)
    # stones on the wall, soft and rounded
    for row, y in enumerate(range(20, 440, 38)):
        off = 0 if row % 2 else 34
        for x in range(-30 + off, 860, 68):
            s += rect(x + 3, y + 3, 62, 32, STONE_L if (x // 68 + row) % 3 else STONE, 0, 12, ' opacity="0.55"')
    # the ceiling's shade
    s += path('M0,0 H840 V46 Q420,-4 0,46 Z', '#c8b3d6', 0, ' opacity="0.7"')
    # the channel between the halves: its walls and its dry bottom
    s += rect(320, 450, 180, 80, '#8a7286', 0)
    s += path('M320,450 H500 V460 Q410,470 320,460 Z', '#6f5a6c', 0)
    s += ellipse(410, 524, 96, 12, '#a08a7c', 0)
    for x in (346, 376, 438, 470):
        s += ellipse(x, 516 + (x % 3), 9, 5, '#b49d8d', 1.5)
    # the two ledges
    for x0, x1 in ((0, 320), (500, 840)):
        s += rect(x0 - 4, 450, x1 - x0 + 4 if x0 == 0 else x1 - x0 + 4, 84, LEDGE, 3, 0)
        s += rect(x0 + (4 if x0 else 0), 452, x1 - x0 - 8, 10, '#dcb997', 0, 4)
        for x in range(x0 + 30, x1 - 20, 70):
            s += line(x, 470, x + 8, 520, 2, LEDGE_D)
    # the door's stone frame on the left
    s += path('M5,452 V300 Q5,240 65,240 Q125,240 125,300 V452 Z', '#cbb49b', 3)
    # the water main into the valve on the right, and up into the pipe on the wall
    s += pipe_run('M850,350 H787') + pipe_run('M740,312 V50 H664')
    s += valve_box(740, 350)
    # the pipe's mouth over the water
    s += pipe_run('M450,380 V392', 20) + path('M434,388 H466 L470,402 H430 Z', PIPE_D, 3)
    # the rod from the valve on the left up to the vent
    s += tube('M157,312 V112 H306', 9, METAL) + valve_box(157, 350)
    # the vent's ring in the wall
    s += circle(360, 112, 48, '#cbb7c9', 3)
    return s, defs

s, defs = tunnel_bg()
svg(A, 'tunnel_bg', (0, 0, 840, 530), s, defs)

def arch():
    outer = 'M0,0 H840 V530 H0 Z'
    inner = 'M14,530 V70 Q14,14 90,14 H750 Q826,14 826,70 V530 Z'
    return (path(outer + ' ' + inner, '#8c6a7e', 0, ' fill-rule="evenodd"')
            + stroke(inner, 3))
svg(A, 'arch', (0, 0, 840, 530), arch())

# ---------------------------------------------------------------- the wheel, the key, the food
def wheel():
    s = circle(0, 0, 29, RED, 3) + circle(0, 0, 20, '#f7f0e6', 2)
    for a in (0, 60, 120):
        r = math.radians(a)
        s += line(-20 * math.cos(r), -20 * math.sin(r), 20 * math.cos(r), 20 * math.sin(r), 6, O)
        s += line(-20 * math.cos(r), -20 * math.sin(r), 20 * math.cos(r), 20 * math.sin(r), 3, '#c83f3f')
    for a in range(0, 360, 45):
        r = math.radians(a)
        s += circle(29 * math.cos(r), 29 * math.sin(r), 3.2, '#c83f3f', 1.5)
    s += circle(0, 0, 7, YELLOW, 2) + stroke('M-20,-16 A26,26 0 0 1 6,-26', 4, '#ff9b9b')
    return s
svg(A, 'wheel', (-35, -35, 70, 70), wheel())

def key_pic():
    s = circle(0, -16, 12, GOLD, 3) + circle(0, -16, 5, '#f6e7d5', 2)
    s += rect(-4, -5, 8, 34, GOLD, 3, 3)
    s += rect(2, 14, 9, 5, GOLD, 2.5, 1) + rect(2, 22, 7, 5, GOLD, 2.5, 1)
    s += line(-1, -2, -1, 24, 1.5, '#fff2a8')
    return s
svg(A, 'key', (-16, -31, 32, 63), key_pic())

def strawberry():
    s = path('M0,18 C-14,12 -18,-2 -14,-8 C-8,-14 8,-14 14,-8 C18,-2 14,12 0,18 Z', RED, 3)
    for x, y in ((-6, -2), (5, -4), (0, 6), (-8, 7), (7, 7)):
        s += ellipse(x, y, 1.2, 2, '#ffe28a', 0)
    s += path('M-10,-10 L-4,-14 L0,-19 L4,-14 L10,-10 L4,-9 L0,-12 L-4,-9 Z', GREEN, 2)
    s += ellipse(-6, -5, 3, 2, '#ff9c9c', 0, extra=' opacity="0.8"')
    return s
svg(A, 'strawberry', (-20, -23, 40, 44), strawberry())

def plant():
    s = ''
    for ang, ln in ((-40, 70), (-10, 90), (20, 80), (45, 62), (-60, 55), (70, 48)):
        r = math.radians(ang)
        tx, ty = ln * math.sin(r), -40 - ln * math.cos(r)
        s += tube(f'M0,-36 Q{f(tx*0.3)},{f(-40-ln*0.5)} {f(tx)},{f(ty)}', 4, '#4caf50', 3)
        nx, ny = -math.cos(r), -math.sin(r)
        s += path(f'M{f(tx)},{f(ty)} Q{f(tx+18*nx-10*math.sin(r))},{f(ty+18*ny+10*math.cos(r))} {f(tx*0.7)},{f(-40+(ty+40)*0.7)} '
                  f'Q{f(tx-18*nx-10*math.sin(r))},{f(ty-18*ny+10*math.cos(r))} {f(tx)},{f(ty)} Z', '#6cc56c', 2.5)
    # little white flowers and green berries still growing
    for x, y in ((-38, -78), (36, -92)):
        s += circle(x, y, 6, WHITE, 2) + circle(x, y, 2.5, YELLOW, 0)
    s += circle(28, -64, 5, '#b7e07a', 2)
    # the pot
    s += path('M-34,-40 H34 L27,0 H-27 Z', '#ff9f43', 3) + rect(-38, -46, 76, 12, '#f08a2c', 3, 4)
    s += ellipse(-14, -22, 5, 8, '#ffc27e', 0)
    return s
svg(A, 'plant', (-62, -136, 124, 140), plant())

# ---------------------------------------------------------------- the vent, the door
def vent_hole():
    return circle(0, 0, 38, '#3d2e3a', 3) + circle(0, 0, 26, '#2a2030', 0)
svg(A, 'vent_hole', (-42, -42, 84, 84), vent_hole())

def vent_hatch():
    # hinged at its top (0,0); the grille disc hangs below, a hook for the key at its bottom
    s = rect(-8, -3, 16, 8, METAL_D, 2, 2)
    s += circle(0, 32, 34, METAL, 3) + circle(0, 32, 26, '#b9c7d6', 2)
    for dy in (-14, -5, 4, 13, 22):
        w = math.sqrt(max(0, 24 ** 2 - dy ** 2))
        s += line(-w + 2, 32 + dy, w - 2, 32 + dy, 3.5, '#5b6b80')
    s += circle(-14, 16, 4, WHITE, 0, ' opacity="0.7"')
    s += stroke('M0,66 V72 Q0,77 5,77', 2.5)
    return s
svg(A, 'vent_hatch', (-38, -6, 76, 86), vent_hatch())

def door_pic():
    # hinged on its left edge (0,0 at the bottom); 92 wide
    d = 'M0,0 V-150 Q0,-206 46,-206 Q92,-206 92,-150 V0 Z'
    s = path(d, '#c98a4b', 3)
    for x in (22, 46, 70):
        s += line(x, -190 + (abs(x - 46) * 0.6), x, -6, 2, '#a8693c')
    s += rect(8, -120, 76, 12, '#a8693c', 2, 3) + rect(8, -50, 76, 12, '#a8693c', 2, 3)
    s += circle(74, -90, 8, GOLD, 2.5) + path('M71,-74 H77 L76,-64 H72 Z', '#4a2e1f', 0) + circle(74, -76, 3.5, '#4a2e1f', 0)
    return s
svg(A, 'door', (-3, -210, 98, 213), door_pic())

def door_dark():
    d = 'M-50,0 V-150 Q-50,-206 0,-206 Q50,-206 50,-150 V0 Z'
    defs = rad('dd', [(0, '#fff3b0'), (0.5, '#ffd86b'), (1, '#f6a94a')], 0.5, 0.7, 0.7)
    return path(d, 'url(#dd)', 3) + ellipse(0, -30, 30, 10, '#ffe9a0', 0), defs
s, defs = door_dark()
svg(A, 'door_dark', (-54, -210, 108, 213), s, defs)

# ---------------------------------------------------------------- water
svg(A, 'puddle', (-66, -14, 132, 28), ellipse(0, 0, 62, 10, WATER, 2.5, extra=' fill-opacity="0.85"') + ellipse(-18, -3, 16, 3, WATER_L, 0))
def stream():
    s = path('M-12,0 Q-14,70 -10,138 H10 Q14,70 12,0 Z', WATER, 2.5, ' fill-opacity="0.85"')
    s += stroke('M-4,8 Q-6,60 -3,128', 3, WATER_L)
    return s
svg(A, 'stream', (-17, -3, 34, 145), stream())
def flood():
    top = 'M-90,4 Q-75,-4 -60,4 Q-45,12 -30,4 Q-15,-4 0,4 Q15,12 30,4 Q45,-4 60,4 Q75,12 90,4'
    s = path(top + ' V80 H-90 Z', WATER, 0, ' fill-opacity="0.78"')
    s += stroke(top, 3, '#3f86c4')
    s += stroke('M-70,20 H-40 M10,28 H44 M-30,48 H0', 3, WATER_L)
    return s
svg(A, 'flood', (-92, -6, 184, 87), flood())
svg(A, 'ripples', (-92, -8, 184, 16),
    stroke('M-80,0 Q-70,-5 -60,0 M-20,2 Q-10,-3 0,2 M40,0 Q50,-5 60,0', 2.5, WHITE, ' opacity="0.9"'))
def drops():
    s = ''
    for x, y, r in ((-16, -22, 5), (0, -32, 6), (15, -20, 5), (-24, -6, 4), (24, -8, 4)):
        s += path(f'M{x},{y - r*1.7} Q{x + r},{y} {x},{y + r} Q{x - r},{y} {x},{y - r*1.7} Z', WATER_L, 2)
    return s
svg(A, 'drops', (-32, -46, 64, 54), drops())
svg(A, 'drop', (-9, -15, 18, 26), path('M0,-12 Q8,0 6,4 Q4,9 0,9 Q-4,9 -6,4 Q-8,0 0,-12 Z', WATER, 2.5) + ellipse(-2, 2, 1.5, 2.5, WHITE, 0))
svg(A, 'bubble', (-8, -8, 16, 16), circle(0, 0, 5, '#e6f7ff', 1.5, ' fill-opacity="0.6"') + circle(-1.5, -1.5, 1.3, WHITE, 0))
svg(A, 'sparkle', (-16, -16, 32, 32), path('M0,-14 Q2,-2 14,0 Q2,2 0,14 Q-2,2 -14,0 Q-2,-2 0,-14 Z', '#fffbe0', 1.5))

# ---------------------------------------------------------------- the turtle
def turtle_shell():
    s = ellipse(0, 8, 46, 12, '#f3e39a', 3)
    s += path('M-44,8 Q-40,-34 0,-34 Q40,-34 44,8 Z', SHELL, 3)
    s += stroke('M-22,6 L-16,-14 L0,-22 L16,-14 L22,6', 3, SHELL_D)
    s += stroke('M-16,-14 L-30,-12 M16,-14 L30,-12 M0,-22 V-32', 3, SHELL_D)
    s += ellipse(-18, -22, 7, 4, '#a6e3a6', 0)
    return s
svg(A, 'turtle_shell', (-50, -38, 100, 62), turtle_shell())
svg(A, 'turtle_flipper', (-14, -6, 28, 32), ellipse(0, 10, 9, 13, TSKIN, 2.5))
def turtle_head():
    s = path('M-6,4 Q-4,-14 12,-18 Q30,-20 32,-4 Q32,8 18,10 Q4,12 -6,4 Z', TSKIN, 3)
    s += circle(20, -8, 5, WHITE, 2) + circle(21.5, -8, 2.4, O, 0) + circle(22.3, -9, 0.9, WHITE, 0)
    s += ellipse(26, 2, 3, 2, '#ff9c9c', 0, extra=' opacity="0.8"')
    return s
svg(A, 'turtle_head', (-10, -23, 46, 37), turtle_head())
svg(A, 'turtle_jaw', (-4, -4, 38, 18), path('M8,6 Q20,12 31,2', 'none', 2.5))

# ---------------------------------------------------------------- the pipe pieces
def tile():
    return rect(-28, -28, 56, 56, '#ffe9a8', 2.5, 10) + circle(-19, -19, 2.5, '#e2b85a', 0) + circle(19, 19, 2.5, '#e2b85a', 0)
svg(A, 'tile', (-30, -30, 60, 60), tile())
# dry pieces are grey metal; once the pipe is whole the water shows inside them, blue with bubbles
svg(A, 'pipe_corner', (-31, -31, 62, 62), tube('M-30,0 Q0,0 0,-30', 18, METAL, 3, 'butt')
    + '<path d="M-30,-5 Q-5,-5 -5,-30" fill="none" stroke="#d3dce6" stroke-width="4"/>')
svg(A, 'pipe_straight', (-31, -31, 62, 62), tube('M0,-30 V30', 18, METAL, 3, 'butt')
    + '<path d="M-4,-30 V30" fill="none" stroke="#d3dce6" stroke-width="4"/>')
svg(A, 'pipe_corner_water', (-30, -30, 60, 60), tube('M-30,0 Q0,0 0,-30', 12, PIPE, 0, 'butt')
    + '<path d="M-30,-3 Q-3,-3 -3,-30" fill="none" stroke="#a9d6f7" stroke-width="3"/>'
    + circle(-18, 1, 2.5, WHITE, 0) + circle(-3, -10, 2, WHITE, 0) + circle(1, -22, 2.5, WHITE, 0))
svg(A, 'pipe_straight_water', (-30, -30, 60, 60), tube('M0,-30 V30', 12, PIPE, 0, 'butt')
    + '<path d="M-3,-30 V30" fill="none" stroke="#a9d6f7" stroke-width="3"/>'
    + circle(1, -18, 2.5, WHITE, 0) + circle(-1, 2, 2, WHITE, 0) + circle(1, 20, 2.5, WHITE, 0))

# ---------------------------------------------------------------- the closing: outside, the giraffe
def outside_bg():
    defs = lin('sky', [(0, '#a8dcfb'), (1, '#eaf8ff')]) + lin('river', [(0, '#7fcff5'), (1, '#4aa3dc')])
    s = rect(0, 0, 840, 530, 'url(#sky)', 0)
    s += circle(720, 80, 40, YELLOW, 0) + circle(720, 80, 52, '#fff1a8', 0, ' opacity="0.5"')
    s += path('M0,330 Q200,250 420,320 Q620,380 840,300 V530 H0 Z', '#cdeeb4', 0)
    s += path('M0,380 Q260,330 520,390 Q700,420 840,380 V530 H0 Z', '#b4e39a', 0)
    s += path('M0,490 Q420,470 840,495 V530 H0 Z', 'url(#river)', 0)
    # the tunnel's mouth the baby came out of
    s += path('M40,478 V340 Q40,250 140,250 Q240,250 240,340 V478 Z', '#d6bc9f', 3)
    s += path('M80,478 V350 Q80,295 140,295 Q200,295 200,350 V478 Z', '#5b4656', 3)
    for x, y, c in ((300, 420, PINK), (470, 440, YELLOW), (760, 430, PURPLE), (260, 445, WHITE)):
        s += line(x, y, x, y + 22, 2.5, '#4caf50') + circle(x, y, 7, c, 2) + circle(x, y, 2.5, ORANGE, 0)
    return s, defs
s, defs = outside_bg()
svg(A, 'outside_bg', (0, 0, 840, 530), s, defs)
svg(A, 'river_shine', (0, 478, 420, 40), stroke('M20,500 H60 M140,508 H190 M260,498 H300 M350,510 H400', 3, WHITE, ' opacity="0.85"'))
# the dark cover, drawn small and stretched over the stage
svg(A, 'black', (0, 0, 84, 53), rect(0, 0, 84, 53, '#1e1420', 0))
GIR, GIR_D = '#ffcf5c', '#d98f3a'
def giraffe_body():
    s = ''
    for x in (-42, -22, 26, 46):
        s += rect(x - 7, -70, 14, 70, GIR, 3, 6) + rect(x - 8, -10, 16, 10, '#8a5a3a', 2.5, 3)
    s += ellipse(0, -96, 62, 36, GIR, 3)
    for x, y, r in ((-30, -104, 9), (-6, -86, 8), (20, -108, 10), (40, -88, 7), (-42, -84, 6)):
        s += ellipse(x, y, r, r * 0.8, GIR_D, 0)
    s += stroke('M60,-104 Q76,-98 74,-78', 3) + ellipse(74, -76, 4, 6, '#8a5a3a', 2)
    return s
svg(A, 'giraffe_body', (-72, -136, 152, 138), giraffe_body())
def giraffe_neck():
    s = path('M-14,6 L-9,-150 H9 L14,6 Z', GIR, 3)
    for y in (-30, -70, -110):
        s += ellipse(0, y, 6, 9, GIR_D, 0)
    # the mane grows out of the neck's back edge, drawn first so the neck's outline holds it on
    mane = 'M6,-148 L16,-140 L8,-120 L18,-110 L9,-90 L19,-80 L10,-60 L20,-50 L11,-30 L20,-20 L11,-8 Z'
    return path(mane, '#c47a3a', 2) + s
svg(A, 'giraffe_neck', (-18, -154, 40, 164), giraffe_neck())
def giraffe_head():
    s = line(-10, -22, -12, -40, 4) + line(8, -22, 10, -40, 4) + circle(-12, -41, 5, '#8a5a3a', 2) + circle(10, -41, 5, '#8a5a3a', 2)
    s += ellipse(-24, -18, 10, 5, GIR, 2.5) + ellipse(22, -18, 10, 5, GIR, 2.5)
    s += ellipse(0, -6, 22, 24, GIR, 3) + ellipse(4, 14, 20, 14, '#ffe1a0', 3)
    s += circle(-9, -12, 5, WHITE, 2) + circle(-8, -12, 2.6, O, 0) + circle(9, -12, 5, WHITE, 2) + circle(10, -12, 2.6, O, 0)
    s += circle(-3, 8, 2, '#8a5a3a', 0) + circle(11, 8, 2, '#8a5a3a', 0)
    s += ellipse(-15, 2, 4, 2.5, '#ff9c9c', 0, extra=' opacity="0.8"') + ellipse(19, 2, 4, 2.5, '#ff9c9c', 0, extra=' opacity="0.8"')
    return s
svg(A, 'giraffe_head', (-36, -49, 72, 80), giraffe_head())

# ---------------------------------------------------------------- things that live by themselves
def bat():
    s = line(0, 0, 0, 6, 2.5)
    s += path('M-16,8 Q-22,22 -12,36 Q0,42 12,36 Q22,22 16,8 Q0,2 -16,8 Z', PURPLE, 3)
    s += path('M-10,30 L-6,40 L-2,34 L2,40 L6,34 L10,40 L12,30', 'none', 2)
    s += circle(-6, 26, 3.5, WHITE, 1.5) + circle(6, 26, 3.5, WHITE, 1.5) + circle(-6, 27, 1.6, O, 0) + circle(6, 27, 1.6, O, 0)
    s += stroke('M-4,20 Q0,17 4,20', 2)
    return s
svg(A, 'bat', (-26, -2, 52, 46), bat())
svg(A, 'mousehole', (-24, -34, 48, 36), path('M-20,0 V-14 Q-20,-30 0,-30 Q20,-30 20,-14 V0 Z', '#4a3844', 2.5))
def mouse():
    s = circle(-8, -22, 6, '#c9bccc', 2) + circle(8, -22, 6, '#c9bccc', 2) + circle(-8, -22, 3, PINK, 0) + circle(8, -22, 3, PINK, 0)
    s += ellipse(0, -10, 12, 10, '#c9bccc', 2.5)
    s += circle(-4, -12, 1.8, O, 0) + circle(4, -12, 1.8, O, 0) + circle(0, -6, 2, PINK, 0)
    s += line(-4, -5, -13, -7, 1) + line(4, -5, 13, -7, 1)
    return s
svg(A, 'mouse', (-17, -31, 34, 33), mouse())
def lantern():
    s = line(0, -62, 0, -54, 3) + path('M-14,-54 H14 L10,-46 H-10 Z', '#8a5a3a', 2.5)
    s += rect(-13, -46, 26, 40, '#fff1b0', 3, 5) + line(0, -46, 0, -6, 2) + rect(-16, -8, 32, 8, '#8a5a3a', 2.5, 3)
    return s
svg(A, 'lantern', (-19, -65, 38, 68), lantern())
svg(A, 'flame', (-8, -22, 16, 26), path('M0,-20 Q7,-8 5,-2 Q3,2 0,2 Q-3,2 -5,-2 Q-7,-8 0,-20 Z', ORANGE, 1.5) + ellipse(0, -4, 2, 4, YELLOW, 0))
def glow():
    s = ''
    for x, y, r in ((-30, 4, 4), (-12, 14, 3), (4, 2, 4.5), (22, 16, 3), (34, 6, 3.5)):
        s += circle(x, y, r * 2.2, '#f4ffb0', 0, ' opacity="0.5"') + circle(x, y, r, '#e8ff7a', 1.5)
    return s
svg(A, 'glow', (-42, -8, 84, 34), glow())
def lamp():
    s = line(0, 0, 0, 58, 2.5)
    s += circle(0, 82, 20, '#fff6c8', 0, ' opacity="0.6"') + circle(0, 78, 10, '#fff6a0', 2)
    s += path('M-22,72 Q-20,56 0,56 Q20,56 22,72 Z', GREEN, 3)
    return s
svg(A, 'lamp', (-30, -2, 60, 106), lamp())
print('tunnel art written')
