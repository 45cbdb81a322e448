#!/usr/bin/env python3
# Draws the Island pictures: writes assets/island/art/*.svg (run from anywhere).
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
from lib import *

A = 'island'
SAND, SAND_D, SAND_L = '#f8e7bf', '#e6c98f', '#fff3d6'
SEA, SEA_D, SEA_L = '#6cc8e8', '#4aa9cf', '#b8ecf7'
TRUNK, TRUNK_D = '#c98a4b', '#a8693c'
LEAF, LEAF_D = '#6cc45c', '#4f9f45'
COCO_C, COCO_D = '#8b5a2b', '#6e4420'
FUR, FUR_L, FUR_D = '#a86a3d', '#e8c29a', '#8a5430'
ROCK_C, ROCK_D, ROCK_L = '#a7a9b4', '#8a8c98', '#c9cbd4'
SNAKE, SNAKE_D, SNAKE_L = '#7ccf4f', '#5aa83a', '#c9f08a'
SHELL, SHELL_D, SHELL_L = '#6fae5a', '#568f45', '#a6d98a'
TSKIN = '#b9e08e'

f, C, E, Pth, L = num, circle, ellipse, path, stroke
def eye(x, y, r=5): return C(x, y, r, O, 0) + C(x + r * 0.35, y - r * 0.35, r * 0.35, WHITE, 0)
def smile(x, y, w=8): return L(f'M {f(x-w)} {f(y)} Q {f(x)} {f(y+w*0.8)} {f(x+w)} {f(y)}', 2.5)

# ---------------------------------------------------------------- the scene
def bg():
    defs = lin('sky', [(0, '#a8dcfb'), (1, '#eaf8ff')]) + lin('sea', [(0, SEA_D), (1, SEA)])
    b = '<rect x="0" y="0" width="840" height="530" fill="url(#sky)"/>'
    for cx, cy, k in [(300, 78, 1.0), (760, 36, 0.8), (40, 40, 0.7)]:   # clouds
        b += ''.join(C(cx + dx * k, cy + dy * k, r * k, WHITE, 0) for dx, dy, r in [(-34, 6, 20), (-10, -8, 28), (20, -2, 24), (42, 8, 16), (0, 10, 20)])
    b += '<path d="M 0 238 L 840 238 L 840 320 L 0 320 Z" fill="url(#sea)"/>'
    # far away: a little island with its palm, and a sailing boat
    b += Pth('M 300 240 Q 340 214 380 240 Z', '#9fd886', 0) + L('M 344 226 Q 346 212 342 204', 3, TRUNK_D)
    b += Pth('M 342 204 Q 330 200 324 208 M 342 204 Q 354 198 362 206 M 342 204 Q 338 194 330 194', 'none', 0)
    b += L('M 342 204 Q 330 200 324 208 M 342 204 Q 354 198 362 206 M 342 204 Q 346 194 354 194', 3, LEAF_D)
    b += Pth('M 600 246 L 640 246 L 634 254 L 606 254 Z', '#e07a4a', 0) + Pth('M 620 244 L 620 214 L 636 242 Z', WHITE, 0) + L('M 620 246 L 620 212', 2, O)
    for i, (x, y) in enumerate([(90, 255), (260, 270), (520, 258), (700, 276), (380, 290), (610, 300)]):
        b += L(f'M {x-18} {y} Q {x-9} {y-6} {x} {y} Q {x+9} {y-6} {x+18} {y}', 2.5, SEA_L)
    b += Pth('M 0 318 Q 210 282 420 300 Q 640 318 840 292 L 840 530 L 0 530 Z', SAND_D, 0)
    b += Pth('M 0 328 Q 210 294 420 310 Q 640 328 840 302 L 840 530 L 0 530 Z', SAND, 0)
    b += Pth('M 0 430 Q 300 412 560 428 Q 720 438 840 424 L 840 530 L 0 530 Z', SAND_L, 0)
    # a few shells and pebbles, calm and small
    for x, y, c in [(60, 500, PINK), (470, 470, '#ffd0a8'), (810, 450, PINK), (330, 450, '#ffd0a8')]:
        b += E(x, y, 9, 6, c, 1.5) + L(f'M {x-4} {y+4} L {x} {y-5} L {x+4} {y+4}', 1.2)
    for x, y in [(140, 520), (620, 515), (700, 505)]:
        b += E(x, y, 6, 4, SAND_D, 0)
    svg(A, 'island_bg', (0, 0, 840, 530), b, defs)

def sun():
    b = ''
    for i in range(12):
        a = i * math.pi / 6
        b += L(f'M {f(48*math.cos(a))} {f(48*math.sin(a))} L {f(60*math.cos(a))} {f(60*math.sin(a))}', 5, ORANGE)
    b += C(0, 0, 40, YELLOW) + C(-18, 8, 6, CHEEK, 0) + C(18, 8, 6, CHEEK, 0) + eye(-12, -6) + eye(12, -6) + smile(0, 8, 10)
    svg(A, 'sun', (-64, -64, 128, 128), b)
    svg(A, 'sun_blink', (-20, -14, 40, 16), C(-12, -6, 6.5, YELLOW, 0) + C(12, -6, 6.5, YELLOW, 0) +
        L('M -18 -6 Q -12 -2 -6 -6', 2.5) + L('M 6 -6 Q 12 -2 18 -6', 2.5))

def waves():
    b = ''
    for x in range(-440, 460, 70):
        for dy, c in [(0, WHITE), (14, SEA_L)]:
            b += L(f'M {x} {dy} Q {x+10} {dy-6} {x+20} {dy} Q {x+30} {dy-6} {x+40} {dy}', 2.5, c)
    svg(A, 'waves', (-460, -10, 920, 30), b)

def trunk(name, tip):
    tx, ty = tip
    d = f'M -16 0 Q {f(tx*0.2-14)} {f(ty*0.5)} {f(tx-9)} {f(ty+6)} L {f(tx+9)} {f(ty+6)} Q {f(tx*0.2+16)} {f(ty*0.5)} 16 0 Z'
    b = Pth(d, TRUNK)
    for i in range(1, 10):
        t = i / 10
        x = lerp(0, tx, t * t * 0.6 + t * 0.4); y = ty * t
        b += L(f'M {f(x-12)} {f(y+3)} Q {f(x)} {f(y-4)} {f(x+12)} {f(y+3)}', 2, TRUNK_D)
    x0, x1 = min(-20, tx - 14), max(20, tx + 14)
    svg(A, name, (x0, ty - 2, x1 - x0, -ty + 6), b)
def lerp(a, b, t): return a + (b - a) * t

def crown(name, nuts):
    b = ''
    for a in [200, 235, 270, 305, 340, 20, 160]:
        r = math.radians(a)
        ex, ey = 112 * math.cos(r), 112 * math.sin(r) * 0.55 + (22 if a in (20, 160, 200, 340) else 0)
        mx, my = 60 * math.cos(r), 60 * math.sin(r) * 0.55 - 26
        b += Pth(f'M 0 0 Q {f(mx - 14*math.sin(r))} {f(my - 18)} {f(ex)} {f(ey)} Q {f(mx + 10*math.sin(r))} {f(my + 14)} 0 0 Z',
                 LEAF if a % 2 == 0 else LEAF_D)
        b += L(f'M 0 0 Q {f(mx)} {f(my - 3)} {f(ex)} {f(ey)}', 1.5, LEAF_D)
    if nuts:
        for x, y in [(-14, 14), (12, 16), (0, 24)]:
            b += C(x, y, 12, COCO_C) + C(x - 4, y - 4, 3, COCO_D, 0)
    b += C(0, 0, 10, LEAF_D)
    svg(A, name, (-118, -100, 236, 150), b)

def monkey():
    body = E(0, -32, 22, 28, FUR) + E(0, -28, 13, 18, FUR_L, 0)
    body += Pth('M -16 -10 Q -22 -2 -18 0 L -6 0 Q -6 -6 -8 -10 Z', FUR) + Pth('M 16 -10 Q 22 -2 18 0 L 6 0 Q 6 -6 8 -10 Z', FUR)
    svg(A, 'monkey_body', (-28, -64, 56, 67), body)
    head = C(-30, -30, 12, FUR) + C(-30, -30, 6, FUR_L, 0) + C(30, -30, 12, FUR) + C(30, -30, 6, FUR_L, 0)
    head += C(0, -30, 28, FUR) + Pth('M -20 -30 Q -20 -48 -6 -46 Q 0 -40 6 -46 Q 20 -48 20 -30 Q 22 -8 0 -6 Q -22 -8 -20 -30 Z', FUR_L, 2)
    head += eye(-8, -34, 4.5) + eye(8, -34, 4.5) + E(-3, -22, 1.8, 1.5, O, 0) + E(3, -22, 1.8, 1.5, O, 0) + smile(0, -17, 7)
    svg(A, 'monkey_head', (-45, -62, 90, 66), head)
    svg(A, 'monkey_arm', (-9, -9, 18, 51), tube('M 0 0 L 0 30', 9, FUR) + C(0, 33, 6, FUR_L, 2))
    svg(A, 'monkey_tail', (-40, -48, 47, 55), tube('M 0 0 Q -30 0 -30 -25 Q -30 -42 -16 -40', 5, FUR_D))
    cl = E(0, 0, 20, 24, FUR) + C(0, -30, 20, FUR) + C(0, -28, 13, FUR_L, 0) + eye(-6, -32, 3.5) + eye(6, -32, 3.5) + smile(0, -22, 5)
    cl += tube('M -14 -8 L -24 -30', 7, FUR) + tube('M 14 -8 L 24 -30', 7, FUR) + tube('M -10 18 L -20 28', 7, FUR) + tube('M 10 18 L 20 28', 7, FUR)
    svg(A, 'monkey_climb', (-34, -54, 68, 90), cl)

def parrot():
    b = Pth('M -6 -8 L -22 14 L -12 16 L -2 -4 Z', BLUE, 2.5)          # tail
    b += E(0, -22, 15, 20, RED) + E(3, -16, 8, 11, YELLOW, 0)          # body
    b += C(6, -42, 13, RED) + C(10, -44, 7, WHITE, 2) + C(11, -44, 3.5, O, 0)
    b += Pth('M 16 -42 Q 28 -40 22 -30 Q 18 -34 15 -36 Z', YELLOW, 2.5)  # beak
    b += L('M -4 -2 L -6 4 M 4 -2 L 6 4', 2.5)
    svg(A, 'parrot', (-26, -58, 54, 78), b)
    svg(A, 'parrot_wing', (-34, -8, 40, 34), Pth('M 0 0 Q -10 -4 -30 12 Q -14 22 2 14 Z', GREEN, 2.5) + L('M -6 6 L -22 14', 1.5))

def pot_art():
    # the pot stands on the stones, high enough for the fire to show under it
    pot = Pth('M -52 -86 Q -56 -36 -32 -28 L 32 -28 Q 56 -36 52 -86 Z', '#e07a4a')
    pot += tube('M -52 -74 Q -64 -72 -60 -62', 5, '#c2603a') + tube('M 52 -74 Q 64 -72 60 -62', 5, '#c2603a')
    pot += E(0, -86, 54, 8, '#c2603a') + E(0, -86, 46, 5, '#6b3a24', 0) + L('M -44 -60 Q 0 -50 44 -60', 2, '#c2603a')
    svg(A, 'pot', (-68, -97, 136, 74), pot)
    b = ''
    for x, h, fill in [(-40, 34, RED), (-22, 44, ORANGE), (0, 50, YELLOW), (22, 44, ORANGE), (40, 34, RED)]:
        b += Pth(f'M {x-12} -4 Q {x-15} {-h*0.55:.1f} {x} {-h} Q {x+15} {-h*0.55:.1f} {x+12} -4 Z', fill, 2)
    b += Pth('M -30 -2 L 30 -6 L 32 2 L -28 4 Z', '#a8693c', 2)          # the logs
    for x in (-50, 50):
        b += E(x, -7, 15, 10, ROCK_C, 2.5)
    svg(A, 'fire', (-68, -54, 136, 60), b)
    s = ''.join(C(x, y, 4, c, 1.5) for x, y, c in [(-24, 0, YELLOW), (-12, -3, ORANGE), (0, 0, YELLOW), (12, -3, RED), (24, 0, YELLOW), (-6, -6, ORANGE), (8, -6, YELLOW)])
    svg(A, 'seeds', (-30, -12, 60, 18), s)
    svg(A, 'seeds_beak', (-8, -7, 16, 15), C(-3, 0, 3.5, YELLOW, 1.5) + C(3, -2, 3.5, ORANGE, 1.5) + C(1, 3, 3, RED, 1.5))
    d = ''.join(Pth(f'M {x} {y} Q {x-5} {y+8} {x} {y+10} Q {x+5} {y+8} {x} {y} Z', '#7cc8f5', 1.5) for x, y in [(-22, -30), (-8, -40), (8, -38), (22, -28), (0, -22)])
    svg(A, 'drops', (-30, -44, 60, 36), d)
    svg(A, 'smoke', (-40, -32, 80, 61), C(-16, 0, 18, '#eef0f4', 2) + C(12, -6, 22, '#f6f7fa', 2) + C(0, 10, 16, '#e4e7ee', 2))

def items():
    svg(A, 'band', (-26, -18, 52, 34), Pth('M -4 0 Q -24 -16 -22 2 Q -22 14 -4 4 Z', RED) + Pth('M 4 0 Q 24 -16 22 2 Q 22 14 4 4 Z', RED) +
        Pth('M -3 3 L -12 14 L -6 14 M 3 3 L 12 14', RED, 2.5) + C(0, 1, 6, '#ff8a8a'))
    # a big bright feather of the parrot's red, with a yellow tip: easy to spot on the sand
    fv = Pth('M -40 8 Q -26 -22 10 -20 Q 34 -18 42 -6 Q 20 16 -40 8 Z', RED) + Pth('M 24 -18 Q 36 -15 42 -6 Q 34 2 26 4 Q 32 -6 24 -18 Z', YELLOW, 2)
    fv += Pth('M -36 6 Q -18 -4 26 -8 Q 10 6 -36 6 Z', '#ff8a8a', 0)
    fv += L('M -42 10 Q 0 -2 38 -8', 2.5) + L('M -14 -12 L -8 -2 M 2 -15 L 8 -5 M 14 -15 L 18 -6 M -24 -6 L -18 2', 1.5, '#b83a3a')
    svg(A, 'feather', (-46, -26, 92, 42), fv)
    svg(A, 'coconut', (-21, -21, 42, 42), C(0, 0, 18, COCO_C) + E(-5, -6, 6, 4, '#a87240', 0) +
        C(-4, 6, 2.5, COCO_D, 0) + C(4, 6, 2.5, COCO_D, 0) + C(0, 11, 2.5, COCO_D, 0))
    b = Pth('M -36 -14 L 36 -14 L 28 18 L -28 18 Z', '#e2b36a') + L('M -33 -4 L 33 -4 M -30 7 L 30 7', 2, '#b8873e')
    b += ''.join(L(f'M {x} -14 L {x*0.8:.1f} 18', 2, '#b8873e') for x in (-24, -12, 0, 12, 24))
    b += E(0, -14, 37, 6, '#f0c987')
    svg(A, 'basket', (-40, -22, 80, 43), b)
    svg(A, 'banana', (-24, -12, 48, 24), Pth('M -20 -6 Q 0 16 20 -6 Q 22 -9 19 -9 Q 0 4 -19 -9 Q -22 -9 -20 -6 Z', YELLOW) +
        Pth('M 19 -9 L 22 -10 L 21 -6 Z', '#8b6b2b', 1.5))
    # the coconut hat: half a shell with the red ribbon round it and a bow
    h = Pth('M -34 4 Q -34 -30 0 -30 Q 34 -30 34 4 Z', COCO_C) + E(0, 4, 38, 6, '#a87240')
    h += Pth('M -33 -6 Q 0 -14 33 -6 L 33 0 Q 0 -8 -33 0 Z', RED, 2) + Pth('M 16 -8 Q 30 -22 32 -6 Q 26 -2 18 -5 Z', RED, 2) + C(18, -6, 4, '#ff8a8a', 2)
    svg(A, 'hat', (-42, -34, 84, 46), h)

def rock():
    svg(A, 'rock', (-52, -64, 104, 68), Pth('M -48 0 Q -52 -40 -18 -56 Q 14 -64 38 -44 Q 54 -26 48 0 Z', ROCK_C) +
        Pth('M -22 -46 Q 0 -56 20 -48', 'none', 0) + L('M -26 -44 Q -8 -54 14 -48', 3, ROCK_L) + E(20, -16, 10, 6, ROCK_D, 0))

def snake():
    b = E(0, -12, 56, 14, SNAKE) + E(-6, -30, 42, 12, SNAKE) + E(4, -44, 26, 10, SNAKE)
    b += tube('M 24 -44 Q 36 -46 34 -52', 12, SNAKE) + L('M -40 -12 Q 0 -6 40 -12', 2, SNAKE_D) + L('M -30 -30 Q 0 -24 26 -30', 2, SNAKE_D)
    b += ''.join(C(x, y, 3.5, SNAKE_L, 0) for x, y in [(-30, -14), (-10, -12), (12, -14), (30, -12), (-20, -32), (4, -32), (-6, -46), (10, -44)])
    svg(A, 'snake_coil', (-60, -63, 120, 67), b)
    s = tube('M -64 -6 Q -44 -22 -24 -6 Q -4 10 16 -6 Q 36 -22 52 -10', 14, SNAKE)
    s += ''.join(C(x, y, 3, SNAKE_L, 0) for x, y in [(-50, -10), (-24, -6), (2, 0), (26, -10)])
    svg(A, 'snake_slither', (-76, -27, 140, 40), s)
    svg(A, 'snake_head', (-16, -16, 36, 30), E(2, 0, 16, 12, SNAKE) + eye(-2, -4, 3.5) + eye(8, -4, 3.5) + smile(6, 4, 5))
    svg(A, 'snake_tongue', (-1, -5, 18, 10), L('M 0 0 L 10 0 L 15 -3 M 10 0 L 15 3', 2, RED))

def turtle():
    b = E(-26, -8, 14, 9, TSKIN) + E(26, -8, 14, 9, TSKIN)                      # feet
    b += E(-44, -60, 10, 18, TSKIN, 3, 20) + E(44, -60, 10, 18, TSKIN, 3, -20)  # arms
    b += E(0, -52, 48, 56, SHELL) + E(0, -50, 34, 42, '#f4e3a6', 2.5)            # shell and belly
    b += L('M -30 -70 L 30 -70 M -34 -48 L 34 -48 M -30 -26 L 30 -26', 2, '#d9c47e')
    svg(A, 'turtle_body', (-58, -112, 116, 120), b)
    h = E(0, -26, 28, 26, TSKIN) + eye(-10, -32, 5) + eye(10, -32, 5) + C(-17, -18, 5, CHEEK, 0) + C(17, -18, 5, CHEEK, 0) + smile(0, -16, 9)
    svg(A, 'turtle_head', (-32, -56, 64, 60), h)

def crab():
    b = E(0, -12, 24, 14, RED) + L('M -12 -24 L -12 -34 M 12 -24 L 12 -34', 2.5) + C(-12, -36, 5, WHITE, 2) + C(12, -36, 5, WHITE, 2)
    b += C(-11, -36, 2.5, O, 0) + C(13, -36, 2.5, O, 0) + smile(0, -10, 6)
    b += ''.join(L(f'M {s*18} -6 L {s*30} {y}', 2.5) for s in (-1, 1) for y in (0, 4))
    svg(A, 'crab_body', (-34, -44, 68, 50), b)
    svg(A, 'crab_claw', (-7, -27, 24, 35), tube('M 0 0 L 6 -10', 5, RED) + Pth('M 2 -10 Q 0 -24 10 -24 Q 16 -18 10 -12 L 8 -16 Z', RED, 2.5))

def cover():  # a small flat picture, stretched over the stage by the finisher
    svg(A, 'cover', (0, 0, 44, 28), '<rect x="0" y="0" width="44" height="28" fill="#1e1420"/>')

for fn in (bg, sun, waves, lambda: trunk('palm1_trunk', (-40, -262)), lambda: trunk('palm2_trunk', (52, -262)),
           lambda: crown('palm_crown_coconuts', True), lambda: crown('palm_crown', False), monkey, parrot, pot_art,
           items, rock, snake, turtle, crab, cover):
    fn()
print('island art written')
