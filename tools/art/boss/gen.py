#!/usr/bin/env python3
# The Boss room's pictures (level 9): writes assets/boss/art/*.svg.
# Fixed pieces of the room are drawn in stage units (their viewBox is where they sit on the stage);
# moving pieces are drawn around their registration point.
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
from lib import *

AREA = 'boss'
WOOD, WOOD_D, WOOD_L = '#c8915a', '#a8703f', '#e3b27d'
FUR, FUR_D = '#a98bf0', '#8a6ad8'
GREY, GREY_D = '#b9b3c7', '#9690a8'
COL = {1: RED, 2: YELLOW, 3: BLUE, 4: WHITE, 5: ORANGE, 6: PURPLE, 7: GREEN, 8: PINK, 9: '#fff0a8', 10: '#bfe3ff'}
DARK = {1: '#c94444', 2: '#e8b52c', 3: '#3d86c4', 4: '#d9d9e6', 5: '#e07f24', 6: '#8f6bdc', 7: '#4ea24e',
        8: '#e86c93', 9: '#e9d479', 10: '#93c4ea'}

f, sk, C, E, R, P, L = num, sw, circle, ellipse, rect, path, stroke


def G(body, tx=0, ty=0, rot=0, sx=1, sy=1):
    t = f'translate({f(tx)} {f(ty)})'
    if rot: t += f' rotate({f(rot)})'
    if sx != 1 or sy != 1: t += f' scale({f(sx)} {f(sy)})'
    return f'<g transform="{t}">{body}</g>'


def eyes(x, y, gap=10, r=4.5, look=(0, 0)):
    s = ''
    for dx in (-gap, gap):
        s += C(x + dx, y, r + 2.5, WHITE, 2) + C(x + dx + look[0], y + look[1], r * 0.6, O, 0)
    return s


def smile(x, y, w=10, d=5, width=2.5):
    return L(f'M{f(x-w)},{f(y)} Q{f(x)},{f(y+d*2)} {f(x+w)},{f(y)}', width)


def out(name, vb, body, defs=''):
    svg(AREA, name, vb, body, defs)


# ---------------------------------------------------------------- the room
def room_bg():
    defs = lin('wall', [(0, '#fde9cc'), (1, '#f8d8b0')]) + lin('floor', [(0, '#e7bf89'), (1, '#d9a86d')]) + \
           lin('sky', [(0, '#a8dcfb'), (1, '#eaf8ff')])
    s = R(0, 0, 840, 432, 'url(#wall)', 0)
    for y in range(60, 420, 56):           # soft wallpaper dots
        for x in range(30 + (y // 56 % 2) * 28, 840, 56):
            s += C(x, y, 4, '#f3cfa1', 0)
    s += R(0, 0, 840, 20, WOOD, 0) + L('M0,20 H840', 3)
    s += R(612, 0, 60, 14, WOOD_D, 0) + L('M612,14 H672 M612,0 V14 M672,0 V14', 2)   # the hatch over the rope
    # floor
    s += R(0, 432, 840, 98, 'url(#floor)', 0)
    for y in (458, 490):
        s += L(f'M0,{y} H840', 1.5, '#c8945a')
    for i, x in enumerate(range(40, 840, 120)):
        s += L(f'M{x + (i % 2) * 60},432 V458 M{x + 30},458 V490 M{x + 70},490 V530', 1.5, '#c8945a')
    s += R(0, 420, 840, 14, '#e0a36b', 0) + L('M0,420 H840 M0,434 H840', 2)
    # the mouse hole in the skirting board
    hx, hy = 530, 434
    s += P(f'M{hx-26},{hy} V{hy-20} Q{hx-26},{hy-44} {hx},{hy-44} Q{hx+26},{hy-44} {hx+26},{hy-20} V{hy} Z', '#3b2619', 3)
    # the doorway behind the door, and its frame
    s += R(748, 212, 86, 220, '#5b3d2a', 0)
    s += P('M740,432 V206 Q740,200 746,200 H836 Q840,200 840,206 V432 H834 V212 H748 V432 Z', WOOD_D, 3)
    # the parrot's window over the door
    wx, wy = 794, 148
    s += C(wx, wy, 40, WOOD, 3) + C(wx, wy, 31, 'url(#sky)', 3) + E(wx - 10, wy - 12, 8, 5, WHITE, 0, -30, ' opacity="0.7"')
    s += R(wx - 34, wy + 26, 68, 10, WOOD_L, 2.5, 4)
    # the hen's shelf and the spice shelf, up high on the left
    s += R(48, 150, 140, 12, WOOD, 3, 4) + P('M70,162 L80,184 L90,162 Z', WOOD_D, 2) + P('M150,162 L160,184 L170,162 Z', WOOD_D, 2)
    s += R(8, 236, 184, 12, WOOD, 3, 4) + P('M30,248 L40,268 L50,248 Z', WOOD_D, 2) + P('M150,248 L160,268 L170,248 Z', WOOD_D, 2)
    # the fish's shelf
    s += R(566, 268, 64, 10, WOOD, 2.5, 4)
    # a picture of a sun on the wall
    s += R(420, 250, 0.1, 0.1, 'none', 0)
    return s, defs


b, d = room_bg()
out('room_bg', (0, 0, 840, 530), b, d)


def cook_corner():
    s = R(66, 350, 126, 84, '#f2f2f7', 3, 8)                     # the stove
    s += R(80, 372, 98, 50, '#dcdce8', 2.5, 6) + R(92, 380, 74, 30, '#40364a', 2, 5)
    s += C(104, 396, 0.1, 'none', 0)
    s += R(60, 342, 138, 12, '#b8b8c8', 3, 4)                   # the top
    s += E(118, 346, 30, 5, '#7a7a8c', 2)                        # the burner
    return s


out('cook_corner', (56, 338, 146, 99), cook_corner())


def cook_body():
    s = P('M-20,0 V-40 H20 V0 Z', '#4a4a68', 3)                   # trousers
    s += P('M-34,-40 Q-38,-96 -24,-104 H24 Q38,-96 34,-40 Z', WHITE, 3)   # white coat
    s += L('M0,-102 V-44', 2) + C(-7, -84, 2.5, O, 0) + C(-7, -66, 2.5, O, 0)
    s += E(-12, -2, 13, 6, '#3b2619', 2) + E(12, -2, 13, 6, '#3b2619', 2)
    s += P('M-34,-94 Q-46,-70 -38,-50', 'none', 3) + C(-38, -48, 8, SKIN, 3)   # the left arm on its hip
    return s


out('cook_body', (-50, -110, 100, 120), cook_body())
out('cook_apron', (-30, -74, 60, 42), P('M-24,-70 H24 V-40 Q0,-34 -24,-40 Z', '#ff9fb7', 2.5) + E(0, -58, 8, 5, '#ffd1dc', 0))


def cook_head(kind):
    s = E(0, -30, 26, 28, SKIN, 3)
    s += P('M-28,-50 Q-30,-90 -10,-84 Q0,-104 14,-86 Q34,-92 28,-52 Z', WHITE, 3)   # the chef's hat
    s += R(-27, -56, 54, 10, WHITE, 3, 4)
    s += E(0, -22, 14, 5, '#7a4a2a', 0)                       # moustache
    s += C(-10, -36, 3.5, O, 0) + C(10, -36, 3.5, O, 0) + C(0, -28, 5, '#f0a07a', 2)
    s += C(-18, -22, 5, CHEEK, 0, ' opacity="0.7"') + C(18, -22, 5, CHEEK, 0, ' opacity="0.7"')
    s += smile(0, -14, 8, 3)
    return s


out('cook_head', (-34, -108, 68, 112), cook_head('n'))
out('cook_arm', (-12, -14, 72, 60), L('M0,0 Q10,26 30,30', 0.1) + tube('M0,0 Q8,24 28,30', 14, WHITE) + C(32, 30, 8, SKIN, 3) +
    tube('M34,28 L52,-6', 4, WOOD) + E(53, -8, 5, 3.5, WOOD, 2))
for name, soup in [('pot_good', '#ffcf6b'), ('pot_hot', '#ff5a3a')]:
    s = E(0, -14, 30, 7, soup, 3) + P('M-32,-14 Q-32,14 -22,18 H22 Q32,14 32,-14 Q0,-6 -32,-14 Z', '#8d96ad', 3)
    s += R(-42, -12, 10, 6, '#8d96ad', 2.5, 3) + R(32, -12, 10, 6, '#8d96ad', 2.5, 3)
    if name == 'pot_hot':
        s += C(-10, -15, 3, '#ffd447', 0) + C(10, -13, 3, '#ffd447', 0)
    out(name, (-46, -25, 92, 47), s)
out('cook_yuck', (-26, -24, 52, 40), L('M-18,-10 Q-12,-20 -6,-10 Q0,0 6,-10 Q12,-20 18,-10', 4, '#7bbf5a') + L('M-18,6 Q-12,-4 -6,6 Q0,16 6,6 Q12,-4 18,6', 4, '#7bbf5a'))
heart = 'M0,10 C-4,6 -14,0 -14,-6 C-14,-12 -6,-14 0,-8 C6,-14 14,-12 14,-6 C14,0 4,6 0,10 Z'
out('cook_yum', (-40, -20, 80, 36), G(P(heart, '#ff5f7e', 2.5), -20, 0) + G(P(heart, '#ff5f7e', 2.5), 18, -4, 0, 0.8, 0.8))
out('dish', (-26, -26, 52, 36), E(0, 2, 22, 6, WHITE, 3) + P('M-16,0 Q-14,-16 0,-18 Q14,-16 16,0 Z', '#ffb347', 3) +
    C(-6, -8, 3, '#6cc56c', 0) + C(6, -10, 3, RED, 0) + L('M-4,-22 Q-8,-18 -4,-14 M6,-24 Q2,-20 6,-16', 2, '#c9c9d6'))
out('steam', (-22, -34, 44, 40), L('M-8,0 Q-16,-10 -8,-18 Q0,-26 -8,-32', 4, '#ffffff') + L('M8,0 Q0,-10 8,-18 Q16,-26 8,-32', 4, '#ffffff'))
out('steam_cloud', (-36, -33, 72, 39), C(-14, -10, 14, '#ffffff', 0, ' opacity="0.85"') + C(8, -16, 16, '#ffffff', 0, ' opacity="0.85"') + C(22, -6, 10, '#ffffff', 0, ' opacity="0.85"'))
out('smoke_dark', (-36, -33, 72, 39), C(-14, -10, 14, '#6b6070', 0, ' opacity="0.85"') + C(8, -16, 16, '#5a5060', 0, ' opacity="0.85"') + C(22, -6, 10, '#6b6070', 0, ' opacity="0.85"'))


def chilli():
    s = P('M-4,-46 Q-18,-30 -12,-10 Q-6,2 2,0 Q14,-20 6,-44 Z', RED, 3)
    s += P('M-6,-46 Q0,-56 8,-48 Q4,-44 -6,-46 Z', GREEN, 2.5) + L('M1,-52 Q2,-58 6,-60', 3, '#3f8a38')
    s += E(-6, -32, 3, 7, WHITE, 0, 10, ' opacity="0.6"')
    return s


out('chilli', (-22, -64, 40, 68), chilli())


def garlic():
    s = P('M0,-44 Q-24,-30 -20,-12 Q-16,2 0,2 Q16,2 20,-12 Q24,-30 0,-44 Z', '#fbf3e4', 3)
    s += L('M0,-40 Q-10,-20 -6,0 M0,-40 Q10,-20 6,0', 1.8) + L('M0,-44 Q2,-52 -2,-56', 3)
    s += L('M-6,2 L-8,6 M0,2 V7 M6,2 L8,6', 1.5)
    return s


out('garlic', (-26, -60, 52, 70), garlic())

# the baby's eyes looking up, laid over the common head (same frame as the head: the neck at 0,0)
def eyes_up():
    s = ''
    for x in (-14, 14):
        s += E(x, -34, 8.5, 9.5, SKIN, 0)
        s += E(x, -38, 6.5, 7, O, 0) + C(x + 1.5, -41.5, 2.4, WHITE, 0) + C(x - 1.5, -36.5, 1.1, WHITE, 0)
    s += L('M-9,-51 Q-14,-55 -19,-51', 2) + L('M9,-51 Q14,-55 19,-51', 2)
    return s


out('eyes_up', (-25, -58, 50, 34), eyes_up())

# ---------------------------------------------------------------- the colour machine
def machine():
    s = R(160, 248, 256, 186, '#7fd1c4', 3, 20)                 # the body
    s += R(172, 262, 232, 96, '#5fb8aa', 0, 14)                  # the slot panel
    s += R(214, 200, 142, 14, '#6ab0c8', 3, 6)                   # the tank's base
    s += tube('M285,214 V250', 14, '#d6f2fb')                    # the feed pipe
    s += R(218, 92, 134, 112, '#eaf8ff', 3, 24)                  # the tank (glass)
    for x in (200, 376):
        s += C(x, 396, 12, '#ffd447', 2.5) + C(x, 396, 5, '#fff6c0', 0)
    s += E(286, 418, 20, 6, '#5fb8aa', 0)
    s += C(258, 395, 9, '#ff8fb1', 2.5) + C(314, 395, 9, '#b18cff', 2.5)
    # little feet
    s += R(176, 428, 36, 8, '#4e9e92', 2.5, 4) + R(362, 428, 36, 8, '#4e9e92', 2.5, 4)
    return s


out('machine', (155, 86, 266, 356), machine())
out('tank_front', (214, 88, 142, 120), R(218, 92, 134, 112, 'none', 3, 24) + P('M232,110 Q236,100 248,98', 'none', 0) +
    L('M234,120 Q236,104 252,100', 5, '#ffffff') + R(212, 88, 0.1, 0.1, 'none', 0))
for n in range(1, 12):
    if n == 11:
        out('water_%d' % n, (-62, -46, 124, 100), E(0, 44, 50, 4, '#cfeef8', 0, 0, ' opacity="0.6"'))
        out('tube_%d' % n, (-10, -10, 20, 20), C(0, 0, 3, '#d6f2fb', 0, ' opacity="0.3"'))
        continue
    c, dk = COL[n], DARK[n]
    s = P('M-60,-8 Q-30,-16 0,-8 Q30,0 60,-8 V40 Q60,50 50,50 H-50 Q-60,50 -60,40 Z', c, 0)
    s += P('M-60,10 Q-30,4 0,10 Q30,16 60,10 V40 Q60,50 50,50 H-50 Q-60,50 -60,40 Z', dk, 0, ' opacity="0.35"')
    s += C(-30, 10, 5, WHITE, 0, ' opacity="0.6"') + C(20, 24, 4, WHITE, 0, ' opacity="0.6"') + C(36, 2, 3, WHITE, 0, ' opacity="0.6"')
    out('water_%d' % n, (-62, -20, 124, 72), s)
    out('tube_%d' % n, (-10, -12, 20, 24), E(0, 0, 6, 9, c, 2))
out('glint', (-8, -14, 16, 28), E(0, 0, 4, 11, WHITE, 0, 0, ' opacity="0.75"'))
SLOT_X = [195, 257, 319, 381]
for a, b_ in [(1, 4), (1, 3), (1, 2), (2, 4), (2, 3), (3, 4)]:
    x0, x1 = SLOT_X[a - 1], SLOT_X[b_ - 1]
    h = 18 + (x1 - x0) * 0.12
    s = ''
    for i, c in enumerate([RED, ORANGE, YELLOW, GREEN, BLUE]):
        y = 276 - i * 4
        s += L(f'M{x0},{y + 4} Q{(x0 + x1) / 2},{y - h} {x1},{y + 4}', 4, c)
    out('arc_%d%d' % (a, b_), (x0 - 6, 240 - h, x1 - x0 + 12, 50 + h), s)
out('slot', (-33, -33, 66, 66), C(0, 0, 29, '#3f6f8c', 3) + C(0, 0, 21, '#25465a', 2) + E(-10, -14, 7, 4, WHITE, 0, -30, ' opacity="0.4"'))
# the glow stays inside its slot's own button, clear of the next slot's
out('slot_glow', (-36, -36, 72, 72), f'<circle cx="0" cy="0" r="28" fill="none" stroke="#fff06a" stroke-width="5"/>' +
    C(0, 0, 25, '#fff6a8', 0, ' opacity="0.45"'))


def stone(c, dk):
    s = P('M-20,6 Q-24,-10 -10,-16 Q2,-22 14,-14 Q24,-6 20,8 Q14,16 -2,16 Q-16,16 -20,6 Z', c, 3)
    s += P('M-14,8 Q0,14 14,6 Q12,12 -2,13 Q-12,13 -14,8 Z', dk, 0)
    s += E(-8, -8, 5, 3, WHITE, 0, -25, ' opacity="0.7"')
    return s


for n, name in [(1, 'red'), (2, 'yellow'), (3, 'blue'), (4, 'white')]:
    # the white rock is a touch lilac with a deeper shade, to stand out from the white hen and the cream wall
    out('stone_' + name, (-26, -24, 52, 44), stone('#f1eefc', '#bdb6dc') if n == 4 else stone(COL[n], DARK[n]))
out('rock_shadow', (-24, -6, 48, 12), E(0, 0, 20, 4, '#000000', 0, 0, ' opacity="0.18"'))
out('push_base', (-38, -38, 76, 76), C(0, 0, 35, '#8d96ad', 3) + C(0, 0, 29, '#6b7390', 0))
for n in range(1, 12):
    c = COL.get(n, '#d0d0dc')
    out('btncol_%d' % n, (-30, -30, 60, 60), C(0, 0, 26, c, 3) + C(0, 3, 20, DARK.get(n, '#b8b8c8'), 0, ' opacity="0.35"'))
out('push_shine', (-16, -20, 22, 16), E(-8, -12, 7, 4, WHITE, 0, -30, ' opacity="0.8"'))

# ---------------------------------------------------------------- the cuckoo clock
def clock():
    s = P('M-56,24 L0,-2 L56,24 Z', WOOD_D, 3)
    s += R(-46, 20, 92, 100, WOOD, 3, 10)
    s += C(0, 40, 17, '#3b2619', 3)                              # the little door's hole
    s += C(0, 88, 22, CREAM, 3) + L('M0,88 V74 M0,88 L10,94', 3)
    for i in range(12):
        a = math.radians(i * 30)
        s += C(18 * math.sin(a), 88 - 18 * math.cos(a), 1.6, O, 0)
    s += P('M-40,28 Q-30,22 -24,30 M24,30 Q30,22 40,28', 'none', 2)
    s += E(-30, 60, 7, 11, '#6cc56c', 2) + E(30, 60, 7, 11, '#6cc56c', 2)
    return s


out('clock', (-60, -6, 120, 130), clock())
out('clock_door_open', (-3, -18, 38, 36), R(0, -16, 32, 32, WOOD_L, 3, 6) + C(24, 0, 2.5, O, 0))
out('clock_pendulum', (-12, -4, 24, 70), L('M0,0 V48', 3) + C(0, 54, 9, '#ffd447', 3))


def weights():
    s = ''
    for x, y in [(-20, 250), (20, 292)]:
        s += L(f'M{x},120 V{y - 22}', 2.5, '#8a6a3a')
        s += P(f'M{x},{y + 14} Q{x - 13},{y} {x - 9},{y - 12} Q{x},{y - 24} {x + 9},{y - 12} Q{x + 13},{y} {x},{y + 14} Z', '#9a5f2e', 3)
        s += L(f'M{x - 7},{y - 6} L{x},{y} L{x + 7},{y - 6} M{x - 5},{y + 4} L{x},{y + 9} L{x + 5},{y + 4}', 1.5)
    return s


out('clock_weights', (-34, 116, 68, 194), weights())


def cuckoo(sad=False):
    s = E(0, -22, 16, 12, '#ff9f43', 3) + C(12, -34, 10, '#ff9f43', 3)
    s += P('M20,-34 L30,-30 L20,-28 Z', YELLOW, 2)
    s += C(14, -36, 2.5, O, 0)
    s += P('M-14,-22 Q-26,-26 -28,-14 Q-18,-14 -14,-18 Z', '#e07f24', 2)
    if sad: s += L('M9,-41 L17,-39', 2)
    s += L('M-4,-10 V-2 M4,-10 V-2', 2)
    return s


out('cuckoo', (-32, -48, 66, 50), cuckoo())
out('cuckoo_sad', (-32, -48, 66, 50), cuckoo(True))

# ---------------------------------------------------------------- chains, rope, cheese, key
def chain(c, dk, hook=False, pink=False):
    s = ''
    if pink:
        # a thick twisted rope ending in a big ring to pull, as big as its tap area
        s += tube('M0,-420 V6', 14, c)
        s += ''.join(L(f'M-6,{y} L6,{y - 8}', 2, dk) for y in range(-404, 0, 14))
        s += C(0, 6, 8, dk, 3)
        s += f'<circle cx="0" cy="32" r="20" fill="none" stroke="{O}" stroke-width="16"/>'
        s += f'<circle cx="0" cy="32" r="20" fill="none" stroke="{c}" stroke-width="10"/>'
        s += L('M-14,24 Q-19,32 -14,40', 2.5, WHITE)
        return s
    for i, y in enumerate(range(-420, -8, 16)):
        if i % 2: s += E(0, y, 3, 9, 'none', 5, 0) if False else R(-2.5, y - 9, 5, 18, c, 2.5, 2.5)
        else: s += E(0, y, 7, 10, 'none', 0) + f'<ellipse cx="0" cy="{y}" rx="6" ry="10" fill="none" stroke="{O}" stroke-width="6"/>' + \
                   f'<ellipse cx="0" cy="{y}" rx="6" ry="10" fill="none" stroke="{c}" stroke-width="3"/>'
    if hook:
        s += tube('M0,-10 V6 Q0,18 -10,16 Q-16,14 -16,6', 5, dk)
    else:
        s += tube('M0,-12 V12', 4, dk)
    return s


out('chain_red', (-12, -436, 24, 456), chain(RED, '#c94444'))
out('chain_orange', (-22, -434, 34, 456), chain(ORANGE, '#e07f24', hook=True))
out('rope_pink', (-32, -436, 64, 500), chain(PINK, '#e86c93', pink=True))


def cheese():
    s = P('M-20,12 L-20,-6 L18,-16 L22,12 Z', YELLOW, 3) + P('M-20,-6 L18,-16 L22,-4 Z', '#ffe58a', 2)
    s += C(-8, 4, 3.5, '#e8b52c', 0) + C(8, 0, 4, '#e8b52c', 0) + C(2, 9, 2.5, '#e8b52c', 0)
    return s


out('cheese', (-25, -20, 50, 36), cheese())


def keyart():
    s = C(-14, 0, 10, '#ffd447', 3) + C(-14, 0, 4, '#fff6e0', 2)
    s += R(-5, -3.5, 30, 7, '#ffd447', 2.5, 2) + R(14, 2, 5, 8, '#ffd447', 2, 1) + R(21, 2, 4, 6, '#ffd447', 2, 1)
    return s


out('key', (-27, -13, 55, 26), keyart())

# ---------------------------------------------------------------- table, snack, sacks, mouse, smell
out('table', (-76, -10, 152, 58), R(-72, -6, 144, 12, WOOD, 3, 5) + R(-62, 6, 10, 38, WOOD_D, 3, 3) + R(52, 6, 10, 38, WOOD_D, 3, 3))


def cookie(x=0, y=0):
    s = C(x, y, 15, '#e0a05a', 3)
    for dx, dy in [(-6, -5), (5, -7), (6, 5), (-4, 6), (0, 0)]:
        s += C(x + dx, y + dy, 2.6, '#6b3f22', 0)
    return s


out('tofli', (-28, -24, 56, 38), E(0, 4, 25, 6, WHITE, 3) + cookie(0, -4))
out('tofli_bite', (-18, -18, 36, 36), cookie())


def sacks():
    s = P('M-52,0 Q-60,-40 -44,-62 L-38,-72 L-22,-66 Q-6,-48 -10,0 Z', '#d9b77f', 3)
    s += P('M-6,0 Q-14,-56 6,-78 L12,-90 L26,-84 Q48,-60 44,0 Z', '#e6c68e', 3)
    s += L('M4,-76 Q16,-70 24,-80', 2.5) + L('M-42,-60 Q-32,-58 -26,-64', 2.5)
    s += L('M10,-30 l6,6 m4,-10 l6,6', 1.5, '#b8955e')
    return s


out('sacks', (-62, -94, 110, 98), sacks())


def mouse(kind):
    s = ''
    if kind in ('peek', 'boo', 'cheese'):
        s += E(0, -8, 18, 15, GREY, 3)
        s += C(-14, -22, 8, '#f7c9d4', 3) + C(14, -22, 8, '#f7c9d4', 3)
        s += C(-6, -11, 2.8, O, 0) + C(6, -11, 2.8, O, 0) + C(0, -3, 3.5, PINK, 2)
        s += L('M-4,-3 L-16,-6 M-4,-1 L-16,1 M4,-3 L16,-6 M4,-1 L16,1', 1.2)
        if kind == 'boo':
            s += E(0, 5, 5, 4, '#c4505a', 2) + L('M-14,4 L-26,-12 M14,4 L26,-12', 3) + C(-26, -13, 4, '#f7c9d4', 2) + C(26, -13, 4, '#f7c9d4', 2)
        if kind == 'cheese':
            s += G(cheese(), -4, 8, 0, 0.5, 0.5)
    elif kind in ('run', 'rock'):
        s += E(0, -12, 20, 12, GREY, 3) + C(18, -18, 9, GREY, 3) + C(14, -27, 6, '#f7c9d4', 2.5) + C(21, -19, 2.2, O, 0)
        s += C(27, -16, 2.5, PINK, 0) + L('M-20,-12 Q-36,-22 -40,-6', 2.5)
        s += L('M-10,0 L-14,4 M8,0 L12,4', 2.5)
        if kind == 'rock': s += G(stone(YELLOW, '#e8b52c'), 4, -30, 0, 0.55, 0.55)
    return s


out('mouse_peek', (-26, -34, 52, 44), mouse('peek'))
out('mouse_boo', (-32, -34, 64, 44), mouse('boo'))
out('mouse_run', (-44, -40, 82, 48), mouse('run'))
out('mouse_rock', (-44, -46, 82, 54), mouse('rock'))
out('smell', (-16, -28, 32, 30), L('M-8,0 Q-14,-8 -8,-14 Q-2,-20 -8,-26', 2.5, '#e8b52c') + L('M8,0 Q2,-8 8,-14 Q14,-20 8,-26', 2.5, '#e8b52c'))

# ---------------------------------------------------------------- the dog on its rug
def dog_body():
    s = E(0, 4, 86, 18, '#ff8fb1', 3) + E(0, 4, 72, 12, '#ffb8cc', 0)
    for x in (-80, -60, 60, 80): s += L(f'M{x},18 V26', 2.5)
    s += P('M-50,-6 Q-54,-44 -10,-46 Q40,-48 50,-22 Q56,-2 40,0 Z', '#e3a869', 3)
    s += E(4, -26, 20, 12, '#f6d3a6', 0)
    s += E(30, -4, 14, 6, '#e3a869', 2.5)
    return s


out('dog_body', (-90, -52, 180, 82), dog_body())


def dog_head():
    s = P('M18,-18 Q26,-34 12,-36 Q2,-30 6,-16 Z', '#a8703f', 3)
    s += E(-6, -14, 24, 20, '#e3a869', 3) + E(-20, -6, 13, 10, '#f6d3a6', 3)
    s += C(-28, -10, 5, O, 0) + C(-6, -20, 3.5, O, 0) + C(-18, -22, 3.5, O, 0)
    s += L('M-26,-2 Q-20,2 -14,-1', 2)
    s += P('M-2,-30 Q-10,-44 -22,-34 Q-20,-20 -12,-24 Z', '#a8703f', 3)
    return s


out('dog_head', (-38, -48, 68, 56), dog_head())
out('dog_paw', (-16, -10, 30, 20), E(0, 0, 12, 7, '#e3a869', 3) + L('M-6,-3 V3 M0,-4 V4 M6,-3 V3', 1.5))
out('dog_tail', (-8, -31, 44, 39), tube('M0,0 Q18,-4 28,-22', 7, '#e3a869'))

# ---------------------------------------------------------------- the door and the parrot
def door():
    s = R(0, 0, 88, 220, '#d67b4a', 3, 6)
    s += R(10, 12, 68, 86, '#e28f5d', 2.5, 6) + R(10, 112, 68, 96, '#e28f5d', 2.5, 6)
    s += R(2, 100, 24, 34, '#ffd447', 3, 6) + C(14, 112, 4, O, 0) + P('M12,114 L10,124 H18 L16,114 Z', O, 0)
    s += C(70, 120, 6, '#ffd447', 3)
    return s


out('door', (-2, -2, 92, 224), door())


def parrot(kind):
    s = E(0, 0, 14, 20, '#6cc56c', 3) + C(0, -22, 12, '#6cc56c', 3)
    s += P('M8,-26 Q20,-24 16,-12 Q12,-18 8,-18 Z', YELLOW, 2.5) + C(4, -26, 2.5, O, 0)
    s += P('M-6,16 L-4,34 L2,18 L6,32 L8,16 Z', '#ef5b5b', 2.5)
    s += C(-4, -20, 4, '#ef5b5b', 0)
    if kind == 'fly':
        s += P('M-6,-6 Q-36,-30 -44,-8 Q-24,-6 -8,4 Z', '#5aa9e6', 3) + P('M4,-6 Q30,-36 40,-16 Q22,-8 8,4 Z', '#5aa9e6', 3)
    else:
        s += P('M-12,-6 Q-20,10 -8,16 Z', '#5aa9e6', 2.5)
        s += L('M-4,20 V24 M4,20 V24', 2)
    if kind == 'key':
        s += P('M-6,-6 Q-36,-30 -44,-8 Q-24,-6 -8,4 Z', '#5aa9e6', 3) + P('M4,-6 Q30,-36 40,-16 Q22,-8 8,4 Z', '#5aa9e6', 3)
        s += G(keyart(), 22, -14, 20, 0.6, 0.6)
    return s


out('parrot', (-24, -38, 46, 76), parrot('sit'))
out('parrot_fly', (-48, -40, 92, 78), parrot('fly'))
out('parrot_key', (-48, -40, 92, 78), parrot('key'))

# ---------------------------------------------------------------- the hen
def hen(fly=False):
    s = E(0, -18, 26, 18, WHITE, 3) + C(20, -34, 11, WHITE, 3)
    s += P('M16,-44 Q20,-54 24,-44 Q28,-52 30,-42 Z', RED, 2) + P('M30,-34 L38,-31 L30,-28 Z', ORANGE, 2)
    s += C(23, -36, 2.5, O, 0) + E(28, -25, 3, 4, RED, 0)
    s += P('M-24,-24 Q-38,-36 -34,-14 Z', WHITE, 3)
    if fly:
        s += P('M-6,-24 Q-24,-56 6,-48 Q8,-36 4,-24 Z', '#f1efe8', 3)
        s += L('M-4,0 V6 M6,0 V6', 2, '#e07f24')
    else:
        s += P('M-10,-20 Q0,-30 12,-18 Q2,-10 -10,-20 Z', '#f1efe8', 2.5)
    return s


out('hen', (-40, -58, 82, 62), hen())
out('hen_fly', (-40, -58, 82, 68), hen(True))

# ---------------------------------------------------------------- the friend
def albert(kind):
    s = ''
    s += E(-18, -6, 16, 8, FUR_D, 3) + E(18, -6, 16, 8, FUR_D, 3)                     # feet
    s += P('M-46,-20 Q-52,-110 0,-124 Q52,-110 46,-20 Q40,-4 0,-6 Q-40,-4 -46,-20 Z', FUR, 3)  # body
    s += E(0, -44, 28, 24, '#cbb8ff', 0)
    s += P('M-26,-118 L-32,-146 L-12,-124 Z', FUR_D, 3) + P('M26,-118 L32,-146 L12,-124 Z', FUR_D, 3)   # little horns
    s += eyes(0, -92, 14, 6)
    s += P('M-16,-70 Q0,-54 16,-70 Q0,-62 -16,-70 Z', '#c4505a', 2.5)
    if kind == 'down':
        s += tube('M-44,-80 Q-62,-56 -56,-36', 12, FUR) + tube('M44,-80 Q62,-56 56,-36', 12, FUR)
    elif kind == 'up':
        s += tube('M-40,-96 Q-52,-140 -20,-192', 12, FUR) + tube('M40,-96 Q52,-140 20,-192', 12, FUR)
    else:  # give: reaches down to the baby on its left
        s += tube('M-40,-92 Q-56,-84 -44,-70', 12, FUR) + tube('M40,-84 Q62,-56 56,-36', 12, FUR)
    return s


out('albert', (-72, -152, 144, 164), albert('down'))
out('albert_up', (-62, -202, 124, 216), albert('up'))
out('albert_give', (-72, -152, 144, 164), albert('give'))

# ---------------------------------------------------------------- the fish, the cat, the closing
out('fishbowl', (-34, -64, 68, 68), P('M-20,-58 Q-34,-40 -28,-14 Q-22,0 0,0 Q22,0 28,-14 Q34,-40 20,-58 Z', '#d8f1fb', 3) +
    P('M-28,-30 Q0,-36 28,-30 Q30,-12 20,-4 Q0,2 -20,-4 Q-30,-12 -28,-30 Z', '#9fd8f0', 0) + E(-12, -44, 4, 8, WHITE, 0, 0, ' opacity="0.7"'))
out('fish', (-16, -10, 32, 20), E(2, 0, 9, 6, ORANGE, 2.5) + P('M-6,0 L-13,-6 L-13,6 Z', ORANGE, 2.5) + C(6, -1, 1.6, O, 0))
out('bubble', (-6, -6, 12, 12), C(0, 0, 4, '#ffffff', 1.5))
out('basket', (-56, -34, 112, 40), P('M-52,-26 Q-50,2 0,2 Q50,2 52,-26 Z', WOOD_L, 3) + L('M-44,-16 H44 M-36,-6 H36', 1.5, WOOD_D))


def cat():
    s = E(6, 0, 34, 16, ORANGE, 3) + L('M34,4 Q46,0 42,-12', 6, ORANGE) + L('M-4,-8 Q6,-12 16,-8 M4,6 Q14,2 24,6', 2, '#e07f24')
    return s


out('cat_sleep', (-32, -20, 82, 38), cat())
out('cat_head', (-22, -26, 44, 44), C(0, 0, 15, ORANGE, 3) + P('M-12,-8 L-12,-22 L-3,-13 Z', ORANGE, 2.5) + P('M12,-8 L12,-22 L3,-13 Z', ORANGE, 2.5) +
    L('M-8,0 Q-5,3 -2,0 M2,0 Q5,3 8,0', 2) + C(0, 5, 2, PINK, 0))
out('hatch_open', (-34, -4, 68, 40), R(-30, 0, 60, 32, '#bfe8ff', 3, 4) + C(10, 16, 9, YELLOW, 2))
# drawn at half size and twice as large on the stage: a soft beam needs no detail
# bright at the hatch, fading out above the friend's head, so the friend under it keeps its colours
def beam(y0, y1, op):
    w0, w1 = 15 + 65 * (y0 - 7) / 253, 15 + 65 * (y1 - 7) / 253
    return P(f'M{-w0:.1f},{y0} L{w0:.1f},{y0} L{w1:.1f},{y1} L{-w1:.1f},{y1} Z', '#fff3a0', 0, f' opacity="{op}"')
out('sunbeam', (-85, 0, 170, 265), beam(7, 70, 0.6) + beam(70, 110, 0.4) + beam(110, 135, 0.2) + beam(135, 260, 0.12))
for i, c in enumerate([RED, BLUE, YELLOW]):
    out('balloon%d' % (i + 1), (-26, -100, 52, 104), L('M0,0 Q-8,-20 0,-40', 2) + P('M0,-42 Q-24,-58 -22,-78 Q-18,-96 0,-96 Q18,-96 22,-78 Q24,-58 0,-42 Z', c, 3) +
        E(-8, -78, 5, 8, WHITE, 0, -20, ' opacity="0.6"'))
conf = ''
for i, (x, y, c) in enumerate([(-40, -10, RED), (-10, 10, YELLOW), (20, -16, BLUE), (40, 14, GREEN), (0, -30, PINK), (-30, 26, PURPLE)]):
    conf += R(x - 4, y - 7, 8, 14, c, 0, 2, f' transform="rotate({i * 37} {x} {y})"')
out('confetti', (-52, -44, 104, 86), conf)
out('end_glow', (0, 0, 84, 53), R(0, 0, 84, 53, '#fff1c8', 0))  # a flat glow, shown ten times as large
print('ok')
