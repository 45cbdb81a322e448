#!/usr/bin/env python3
# The cave's art (assets/cave/art/*.svg): the sunny entrance with its shell door, and the chamber inside.
# Run: python3 tools/art/cave/gen.py
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
from lib import svg, st, lin, rad, num as f, sw, circle, ellipse, rect, line, path, stroke as spath, O, RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK, WHITE, CREAM, star_pts

A = 'cave'
S = st
def poly(pts, fill, w=3, extra=''):
    return f'<polygon points="{" ".join(f"{f(x)},{f(y)}" for x, y in pts)}" fill="{fill}" {sw(w)}{extra}/>'
def g(body, tx=0, ty=0, r=0, s=1):
    t = f'translate({f(tx)} {f(ty)})' + (f' rotate({f(r)})' if r else '') + (f' scale({s})' if s != 1 else '')
    return f'<g transform="{t}">{body}</g>'

ROCK, ROCK_D, ROCK_L = '#b79c86', '#9a7f6b', '#d3bda8'
STONE, STONE_D, STONE_L = '#c9c0b3', '#a99f92', '#e4ddd2'
CAVE, CAVE_D = '#8f7fb0', '#6e5f92'
GEM, GEM_D, GEM_L = '#5fd3f5', '#2f9fd0', '#c8f4ff'
GLOW = '#ffe98a'
FUR, FUR_D = '#9b6fd6', '#7a51b8'

# ------------------------------------------------------------------ the entrance
def entrance_bg():
    b = rect(0, 0, 840, 530, 'url(#sky)', 0)
    b += circle(720, 70, 38, '#fff1a8', 0) + circle(720, 70, 28, YELLOW, 0)
    b += path('M0,400 Q200,350 420,380 Q640,410 840,360 L840,530 L0,530 Z', '#b4e39a', 0)
    # the cliff with the cave mouth
    b += path('M150,470 Q120,300 170,170 Q230,40 420,28 Q610,40 670,170 Q720,300 690,470 Z', ROCK, 0)
    b += path('M170,470 Q150,330 190,210 Q240,80 300,70 Q230,180 230,470 Z', ROCK_L, 0, ' opacity="0.6"')
    b += path('M690,470 Q715,320 660,180 Q640,130 600,90 Q660,240 640,470 Z', ROCK_D, 0, ' opacity="0.6"')
    b += ellipse(420, 268, 196, 200, '#5b4a6e', 0)
    for x, y, r in [(200, 140, 10), (640, 210, 12), (610, 110, 8), (230, 330, 9)]:
        b += ellipse(x, y, r * 1.6, r, ROCK_D, 0)
    b += path('M0,470 Q210,440 420,462 Q630,484 840,450 L840,530 L0,530 Z', '#9fd886', 0)
    b += path('M60,530 Q150,480 300,478 L420,470 Q520,480 520,530 Z', '#f8e7bf', 0)
    for x in (40, 110, 760, 800):
        b += spath(f'M{x},482 q4,-14 8,0 q4,-12 8,0', 2, '#6cbf5a')
    svg(A, 'entrance_bg', (0, 0, 840, 530), b, lin('sky', [(0, '#a8dcfb'), (1, '#eaf8ff')]))

PLACES = [(328 + 92 * (k % 3), 163 + 92 * (k // 3)) for k in range(9)]
COMBINATION = [5, 4, 6, 2, 0, 8, 3, 1, 7]

def shell_pic(n, fill=None, w=3, mark=False):
    """shell n, centred on (0,0), about 76 x 66"""
    col = {1: (PINK, '#e46b92'), 2: (BLUE, '#3f86c4'), 3: (ORANGE, '#e07c22'), 4: (YELLOW, '#e3b322'),
           5: (PURPLE, '#8c66dd'), 6: (GREEN, '#4ea24e'), 7: (RED, '#c94545'), 8: (CREAM, '#e8b46a')}[n]
    c, d = (fill, fill) if mark else col
    lw = 0 if mark else 2
    if n == 1:  # scallop
        s = path('M0,30 L-34,-8 Q-30,-32 0,-34 Q30,-32 34,-8 Z', c, w)
        s += rect(-12, 22, 24, 12, c, w, 4)
        if not mark:
            for a in (-52, -26, 0, 26, 52):
                x, y = 30 * math.sin(math.radians(a)), -30 * math.cos(math.radians(a))
                s += line(0, 26, x * 0.9, y * 0.9 + 4, 2, d)
    elif n == 2:  # snail shell, a spiral
        s = circle(0, 0, 33, c, w)
        if not mark:
            s += spath('M0,0 m4,0 a4,4 0 1,1 -8,0 a9,9 0 1,1 18,0 a15,15 0 1,1 -30,0 a22,22 0 1,1 44,0', 3, d)
    elif n == 3:  # conch
        s = path('M-34,18 Q-30,-20 0,-34 Q24,-30 36,-10 Q26,0 30,14 Q0,34 -34,18 Z', c, w)
        if not mark:
            s += spath('M-20,16 Q-10,-10 10,-24', 3, d) + spath('M-6,22 Q6,0 24,-12', 3, d)
    elif n == 4:  # starfish
        s = poly([(x, y) for x, y in (map(float, p.split(',')) for p in star_pts(0, 2, 36, 16).split())], c, w)
        if not mark:
            for a in range(5):
                x, y = 20 * math.cos(math.radians(-90 + 72 * a)), 2 + 20 * math.sin(math.radians(-90 + 72 * a))
                s += circle(x, y, 3, d, 0)
    elif n == 5:  # clam
        s = ellipse(0, 0, 36, 28, c, w)
        if not mark:
            s += spath('M-34,2 Q0,12 34,2', 3, d) + circle(0, 14, 7, WHITE, 2)
    elif n == 6:  # cowrie
        s = ellipse(0, 0, 24, 34, c, w, 20)
        if not mark:
            s += spath('M-6,-26 Q6,0 -2,28', 3, d)
            for y in (-16, -6, 4, 14):
                s += line(-4 + y * 0.1, y, 4 + y * 0.1, y, 2, d)
    elif n == 7:  # urchin
        pts = []
        for i in range(24):
            r = 36 if i % 2 == 0 else 26
            a = math.radians(i * 15)
            pts.append((r * math.cos(a), r * math.sin(a)))
        s = poly(pts, c, w)
        if not mark:
            s += circle(0, 0, 16, d, 0) + circle(-5, -5, 5, '#ffffff', 0, ' opacity="0.6"')
    else:  # nautilus
        s = path('M-30,20 Q-38,-18 -4,-32 Q32,-36 34,0 Q34,30 0,30 Z', c, w)
        if not mark:
            for a in (-20, 10, 40, 70):
                s += spath(f'M0,8 L{f(32*math.cos(math.radians(a-90)))},{f(8+32*math.sin(math.radians(a-90)))}', 4, ORANGE)
            s += circle(0, 8, 8, d, 2)
    if not mark:
        s += ellipse(-12, -14, 7, 4, WHITE, 0, -30, ' opacity="0.6"')
    return s

def shells():
    for n in range(1, 9):
        svg(A, f'shell{n}', (-42, -42, 84, 84), shell_pic(n))

def stone_door():
    """the round stone door, centred; its places carved with the shell that belongs there"""
    b = circle(0, 0, 182, STONE, 4)
    b += path('M-150,-100 Q-60,-176 60,-170 Q-40,-150 -120,-60 Z', STONE_L, 0, ' opacity="0.8"')
    b += path('M170,30 Q150,140 40,176 Q120,110 150,20 Z', STONE_D, 0, ' opacity="0.7"')
    for k, (x, y) in enumerate(PLACES):
        x -= 420; y -= 255
        b += circle(x, y, 40, STONE_D, 2.5)
        want = COMBINATION[k]
        if want:
            b += g(shell_pic(want, '#8d8377', 0, mark=True), x, y, 0, 0.8)
        else:
            b += circle(x, y, 12, '#8d8377', 0)
    svg(A, 'stone_door', (-186, -186, 372, 372), b)

def heads():
    """the lintel over the door, eight little faces: the first n wake up"""
    for n in range(9):
        b = rect(-190, -24, 380, 48, ROCK_D, 3, 22)
        for i in range(8):
            x = -157 + i * 45
            if i < n:
                b += circle(x, 0, 17, GLOW, 2.5) + circle(x - 6, -3, 2.5, O, 0) + circle(x + 6, -3, 2.5, O, 0)
                b += spath(f'M{x-7},5 Q{x},12 {x+7},5', 2)
            else:
                b += circle(x, 0, 17, STONE_D, 2.5) + spath(f'M{x-9},-2 Q{x-5},1 {x-2},-2', 2) + spath(f'M{x+2},-2 Q{x+5},1 {x+9},-2', 2)
                b += spath(f'M{x-4},7 L{x+4},7', 2)
        svg(A, f'heads{n + 1}', (-194, -28, 388, 56), b)

def voice_pics():
    b = poly([(x, y) for x, y in (map(float, p.split(',')) for p in star_pts(0, 0, 34, 15).split())], YELLOW, 3)
    for a in range(0, 360, 45):
        x, y = 46 * math.cos(math.radians(a)), 46 * math.sin(math.radians(a))
        b += circle(x, y, 4, GLOW, 1.5)
    svg(A, 'good_star', (-54, -54, 108, 108), b)
    b = path('M-34,10 Q-40,-10 -20,-14 Q-14,-34 6,-26 Q26,-34 32,-12 Q44,-2 34,12 Z', '#c9d3dc', 3)
    for x in (-16, 0, 16):
        b += path(f'M{x},20 q-4,8 0,10 q4,-2 0,-10 Z', '#7cc8f5', 1.5)
    svg(A, 'bad_cloud', (-46, -38, 92, 72), b)
    b = circle(0, 0, 26, '#fff6c0', 3) + circle(0, -2, 10, YELLOW, 0) + rect(-6, 8, 12, 8, '#d8c9a8', 2, 2)
    for a in range(-150, -20, 32):
        b += line(16 * math.cos(math.radians(a)), -2 + 16 * math.sin(math.radians(a)),
                  21 * math.cos(math.radians(a)), -2 + 21 * math.sin(math.radians(a)), 2, ORANGE)
    svg(A, 'hint_bulb', (-30, -30, 60, 60), b)

def snail():
    b = path('M-40,0 Q-44,-8 -30,-10 L20,-10 Q34,-10 40,-22 L44,-40', 'none', 0)
    body = path('M-42,2 Q-40,-12 -20,-12 L24,-12 Q30,-26 34,-34 L40,-34 Q44,-14 36,0 Z', '#ffd9a0', 3)
    body += line(34, -34, 30, -50, 2) + line(40, -34, 44, -50, 2) + circle(30, -52, 4, O, 0) + circle(44, -52, 4, O, 0)
    body += spath('M34,-22 Q38,-19 41,-22', 2)
    svg(A, 'snail_body', (-46, -58, 94, 64), body)
    sh = circle(0, -28, 26, '#ff9fb9', 3) + spath('M0,-28 m3,0 a3,3 0 1,1 -6,0 a8,8 0 1,1 16,0 a14,14 0 1,1 -28,0', 3, '#e46b92')
    svg(A, 'snail_shell', (-30, -58, 60, 60), sh)

# ------------------------------------------------------------------ the chamber
def chamber_bg():
    b = rect(0, 0, 840, 530, 'url(#wall)', 0)
    # the roof and the walls
    b += path('M0,0 L840,0 L840,40 Q760,70 700,40 Q620,80 540,34 Q460,70 380,30 Q300,66 220,28 Q140,60 0,40 Z', CAVE_D, 0)
    b += path('M0,0 L130,0 Q170,140 150,300 Q140,420 170,482 L0,482 Z', '#9b8ab9', 0)
    b += path('M840,0 L770,0 Q700,160 720,300 Q730,420 690,482 L840,482 Z', '#9b8ab9', 0)
    for x, y, r in [(40, 230, 14), (90, 330, 10), (800, 180, 12), (770, 360, 10), (440, 420, 9), (300, 400, 7)]:
        b += ellipse(x, y, r * 1.7, r, '#a897c4', 0)
    # little crystals in the walls
    for x, y, c in [(60, 90, PINK), (790, 110, GEM), (30, 420, YELLOW), (810, 430, PINK)]:
        b += poly([(x, y - 16), (x + 9, y), (x, y + 10), (x - 9, y)], c, 2)
    # the floor
    b += path('M0,470 Q220,452 420,462 Q620,472 840,456 L840,530 L0,530 Z', '#d9b98f', 0)
    b += path('M0,494 Q300,484 560,500 Q720,508 840,496 L840,530 L0,530 Z', '#c9a57a', 0)
    svg(A, 'chamber_bg', (0, 0, 840, 530), b, lin('wall', [(0, '#b9aad6'), (1, '#d8cbe8')]))

def hatch():
    svg(A, 'hatch_hole', (-56, -56, 112, 112), circle(0, 0, 50, '#3b2d4f', 4) + ellipse(-14, -8, 5, 7, GLOW, 0) + ellipse(14, -8, 5, 7, GLOW, 0))
    b = circle(0, 0, 50, STONE, 4) + circle(0, 0, 34, STONE_D, 2) + path('M-30,-30 Q0,-46 30,-30', 'none', 0)
    b += ellipse(-16, -20, 12, 6, STONE_L, 0, -30)
    svg(A, 'hatch_lid', (-56, -56, 112, 112), b)

def niche():
    b = rect(-40, -40, 80, 80, '#5b4a6e', 4, 14) + rect(-30, 26, 60, 8, '#7e6b96', 0, 3)
    svg(A, 'niche', (-44, -44, 88, 88), b)
    b = rect(-36, -36, 72, 72, '#c98a4b', 3.5, 10)
    for x in (-12, 12):
        b += line(x, -30, x, 30, 2, '#a8693c')
    b += circle(22, 0, 5, YELLOW, 2)
    svg(A, 'niche_door', (-40, -40, 80, 80), b)

def diamond():
    b = poly([(-24, -8), (-12, -22), (12, -22), (24, -8), (0, 24)], GEM, 3)
    b += poly([(-24, -8), (24, -8), (0, 24)], GEM_D, 0, ' opacity="0.5"')
    b += spath('M-24,-8 L24,-8 M-12,-22 L-6,-8 L0,24 M12,-22 L6,-8 L0,24', 1.5)
    b += poly([(-8, -18), (-2, -18), (-6, -11)], WHITE, 0)
    svg(A, 'diamond', (-28, -26, 56, 54), b)
    b = ''
    for a in range(0, 360, 60):
        x, y = 34 * math.cos(math.radians(a)), 34 * math.sin(math.radians(a))
        b += poly([(x, y - 7), (x + 3, y), (x, y + 7), (x - 3, y)], '#ffffff', 1)
    svg(A, 'diamond_glint', (-42, -42, 84, 84), b)

def arm():
    """the furry arm, from the shoulder at (0,0) along +x, 200 long"""
    b = path('M-4,-26 Q100,-36 200,-18 L200,18 Q100,30 -4,26 Z', FUR, 3.5)
    b += path('M10,10 Q100,20 190,10 L190,16 Q100,26 10,20 Z', FUR_D, 0)
    for x in range(20, 190, 34):
        b += spath(f'M{x},-24 l6,-8 l4,8', 2)
    svg(A, 'arm', (-10, -40, 216, 74), b)

def hand(closed):
    """the hand at the wrist (0,0), reaching along +x"""
    b = ellipse(22, 0, 26, 24, FUR, 3.5)
    if closed:
        for dy in (-14, 0, 14):
            b += ellipse(44, dy, 11, 8, FUR, 3)
    else:
        for a in (-50, -18, 14, 46):
            x, y = 22 + 34 * math.cos(math.radians(a)), 34 * math.sin(math.radians(a))
            b += ellipse(x, y, 13, 8, FUR, 3, a)
        b += ellipse(20, 28, 10, 7, FUR, 3, 80)
    b += ellipse(14, -8, 8, 5, '#c4a3f0', 0, -20)
    svg(A, 'hand_closed' if closed else 'hand_open', (-8, -40, 76 if closed else 78, 80), b)

def statue():
    b = path('M-70,0 L-62,-40 L62,-40 L70,0 Z', STONE_D, 3.5)  # plinth
    b += path('M-54,-40 Q-66,-150 -50,-200 Q-40,-250 0,-254 Q40,-250 50,-200 Q66,-150 54,-40 Z', STONE, 3.5)
    b += path('M-44,-206 L-58,-248 L-26,-226 Z', STONE, 3) + path('M44,-206 L58,-248 L26,-226 Z', STONE, 3)
    b += ellipse(0, -120, 34, 46, STONE_L, 0)
    for x in (-22, 22):
        b += circle(x, -196, 15, '#ffffff', 3) + circle(x, -194, 6, '#6f6a66', 0)
    b += poly([(-8, -176), (8, -176), (0, -162)], ORANGE, 2.5)
    # the hands held out for something, and a dip between them
    b += ellipse(-30, -112, 20, 13, STONE, 3, -20) + ellipse(30, -112, 20, 13, STONE, 3, 20)
    b += ellipse(0, -118, 18, 8, STONE_D, 2)
    svg(A, 'statue', (-74, -260, 148, 264), b)
    b = ''
    for x in (-22, 22):
        b += circle(x, -196, 15, GLOW, 3) + circle(x, -196, 7, ORANGE, 0) + circle(x - 4, -200, 3, WHITE, 0)
    b += spath('M-16,-160 Q0,-148 16,-160', 3)
    svg(A, 'statue_awake', (-40, -214, 80, 70), b)
    b = circle(0, 0, 60, GLOW, 0, ' opacity="0.35"') + circle(0, 0, 40, GLOW, 0, ' opacity="0.45"')
    svg(A, 'glow', (-62, -62, 124, 124), b)

def runes():
    def marks(col, w):
        s = ''
        for i, (x, y) in enumerate([(0, 0), (0, 70), (0, 140), (-20, 210)]):
            k = i % 4
            if k == 0: s += spath(f'M{x-14},{y} a14,14 0 1,1 28,0 a8,8 0 1,1 -16,0', w, col)
            if k == 1: s += spath(f'M{x-18},{y} q9,-14 18,0 q9,14 18,0', w, col)
            if k == 2: s += ''.join(circle(x + 12 * math.cos(math.radians(a)), y + 12 * math.sin(math.radians(a)), w * 0.6, col, 0) for a in range(0, 360, 60))
            if k == 3: s += spath(f'M{x-14},{y-12} L{x+14},{y-12} L{x},{y+14} Z', w, col)
        return s
    svg(A, 'runes_dark', (-42, -28, 84, 266), marks('#8a7aa8', 5))
    svg(A, 'runes_lit', (-42, -28, 84, 266), marks('#fff3a0', 9) + marks(ORANGE, 4))

def floor_pics():
    svg(A, 'floor_hole', (-82, -30, 164, 60), ellipse(0, 0, 76, 24, '#2a1f38', 4) + ellipse(0, 4, 50, 12, '#4b3a66', 0)
        + ellipse(0, 6, 30, 6, GLOW, 0, 0, ' opacity="0.6"'))
    b = ellipse(0, 0, 78, 26, STONE, 4) + ellipse(0, -4, 56, 14, STONE_L, 0)
    for a in range(0, 360, 60):
        b += circle(52 * math.cos(math.radians(a)), 16 * math.sin(math.radians(a)), 4, STONE_D, 0)
    svg(A, 'floor_slab', (-84, -32, 168, 64), b)

def board_pics():
    svg(A, 'node_dark', (-38, -38, 76, 76), circle(0, 0, 33, '#7c6d97', 3) + circle(0, 0, 24, '#958abf', 0))
    svg(A, 'node_lit', (-48, -48, 96, 96), circle(0, 0, 46, GLOW, 0, ' opacity="0.5"') + circle(0, 0, 33, '#ffd447', 3)
        + circle(0, 0, 24, '#fff3b0', 0))
    # the turning piece: a crystal T, its three arms reaching the stone's rim and lit at their ends, the fourth
    # side bare, so its pose reads at a glance (the arms are the ways the light can go)
    b = path('M -9 -28 L 9 -28 L 9 -9 L 28 -9 L 28 9 L 9 9 L 9 28 L -9 28 Z', GEM, 3)
    b += path('M -3 -22 L 3 -22 L 3 -3 L 22 -3 L 22 3 L 3 3 L 3 22 L -3 22 Z', GEM_L, 0)
    b += circle(0, -22, 4.5, WHITE, 0) + circle(0, 22, 4.5, WHITE, 0) + circle(22, 0, 4.5, WHITE, 0)
    svg(A, 'triple', (-30, -30, 60, 60), b)
    svg(A, 'beam_lit', (-2, -10, 104, 20), rect(0, -7, 100, 14, '#fff3a0', 0, 7, ' opacity="0.55"') + rect(0, -3.5, 100, 7, '#ffd447', 0, 3.5))
    svg(A, 'beam_dark', (-2, -4, 104, 8), rect(0, -2, 100, 4, '#a89cc4', 0, 2, ' opacity="0.7"'))
    # the spider, a friendly round one with a glowing belly
    b = ''
    for side in (-1, 1):
        for i, a in enumerate((-30, 0, 30, 60)):
            x0 = side * 14
            b += spath(f'M{x0},{a/6} q{side*20},{-12+i*4} {side*30},{10+i*6}', 3)
    b += circle(0, 4, 22, '#5a4a7a', 3) + circle(0, 10, 11, GLOW, 0)
    b += circle(0, -20, 14, '#5a4a7a', 3) + circle(-5, -22, 4, WHITE, 0) + circle(5, -22, 4, WHITE, 0)
    b += circle(-5, -21, 2, O, 0) + circle(5, -21, 2, O, 0) + spath('M-4,-14 Q0,-11 4,-14', 1.5, WHITE)
    svg(A, 'spider', (-50, -38, 100, 80), b)
    svg(A, 'spider_lit', (-50, -50, 100, 100), circle(0, 6, 40, GLOW, 0, ' opacity="0.45"') + circle(0, 10, 14, '#fff7c0', 0))
    svg(A, 'thread', (-2, -2, 4, 104), line(0, 0, 0, 100, 1.5, '#f4f0ff'))

def torch():
    b = rect(-6, 0, 12, 60, '#a8693c', 3, 4) + rect(-11, -6, 22, 12, '#6f6a66', 3, 3)
    svg(A, 'torch', (-14, -10, 28, 74), b)
    b = path('M0,-44 Q18,-20 14,-4 Q10,8 0,8 Q-10,8 -14,-4 Q-18,-20 0,-44 Z', ORANGE, 2.5)
    b += path('M0,-26 Q9,-12 7,-2 Q4,4 0,4 Q-4,4 -7,-2 Q-9,-12 0,-26 Z', YELLOW, 0)
    svg(A, 'flame', (-20, -48, 40, 60), b)

def bat():
    b = ellipse(0, 0, 16, 20, '#6e5f92', 3) + circle(-6, 2, 4, WHITE, 0) + circle(6, 2, 4, WHITE, 0)
    b += circle(-6, 3, 2, O, 0) + circle(6, 3, 2, O, 0) + poly([(-12, -16), (-8, -30), (-3, -18)], '#6e5f92', 2.5)
    b += poly([(12, -16), (8, -30), (3, -18)], '#6e5f92', 2.5) + spath('M-4,11 Q0,14 4,11', 1.5, WHITE)
    svg(A, 'bat_body', (-20, -34, 40, 58), b)
    b = path('M0,0 Q20,-14 40,-6 Q36,4 30,2 Q26,12 18,8 Q12,16 4,10 Z', '#8a7ab0', 2.5)
    svg(A, 'bat_wing', (-3, -18, 46, 36), b)

def black():
    # a tenth of the stage, drawn ten times as big: a flat colour needs no more
    svg(A, 'black', (0, 0, 84, 53), rect(0, 0, 84, 53, '#1e1420', 0))

for fn in (entrance_bg, shells, stone_door, heads, voice_pics, snail, chamber_bg, hatch, niche, diamond, arm,
           lambda: hand(True), lambda: hand(False), statue, runes, floor_pics, board_pics, torch, bat, black):
    fn()
print('cave art written')
