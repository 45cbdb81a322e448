# Writes assets/island/island.json (the Island timelines): the baby with every sequence, the pot and its
# parrot, the monkey and the palms, the rock, the snake, the turtle, the ambient figures and the level.
# Run: python3 tools/timelines/island_gen.py [REPO]
import json, math, os, sys
sys.path.insert(0, os.path.dirname(__file__))
from rig import *

# A missing value in a key is taken from the key before, so every key here states its values: keys
# written by hand carry all of them, and a thinned track writes each value that changes.
def key(f, x=0, y=0, sx=1, sy=1, r=0, a=1):
    return {'f': f, 'x': round(x, 1), 'y': round(y, 1), 'sx': round(sx, 3), 'sy': round(sy, 3), 'r': round(r, 1), 'a': round(a, 3)}

def finish(keys):
    out, prev = [], dict(DEF)
    for k in thin([full(k) for k in keys]):
        o = {'f': k['f'], 'x': round(k['x'], 1), 'y': round(k['y'], 1)}
        for n, nd in (('sx', 3), ('sy', 3), ('r', 1), ('a', 3)):
            v = round(k[n], nd)
            if v != prev[n] or not out: o[n] = v
            prev[n] = v
        out.append(o)
    return out

ROOT = repo()

_art = area_art('island')
def art(name, to=None, keys=None, frm=1): return _art(name, frm, to, keys)

def keys_of(a, b, fn):
    return finish([key(f, *fn(f)) for f in range(a, b + 1)])

def sm(t):  # smooth step 0..1
    t = max(0.0, min(1.0, t)); return t * t * (3 - 2 * t)

SYM = {}

# ---------------------------------------------------------------- where things are (stage units)
REST = 348          # the baby's rest spot (x; the baby stands on y 495), a step clear of the monkey
GY = 495
POT = (120, 480)    # left of the snake, so the pot never hides its coils
LIE = (255, 494)    # the basket lying at the start; the feather lands on the same spot later
BOND = (440, 498)   # the ribbon lands here
BASKET = (600, 482) # the basket placed by the rock
COCO = (600, 464)   # the coconut lying in the basket
ROCK = (680, 478)
BOB = (548, 448)    # the turtle
MONKEY = (452, 330)  # further up the beach: the baby walking to the turtle passes in front of its feet, not its face
TREE1 = (760, 410)  # right palm (coconuts)
TREE2 = (85, 410)   # left palm (the parrot's perch)
SNAKE_L = (232, 402)
SNAKE_R = (742, 420)

AT_BOND, AT_COCO, AT_BOB, AT_POT, AT_LIE = 412, 566, 462, 192, 288
AT_SNAKE_L, AT_SNAKE_R = 298, 690

# ---------------------------------------------------------------- the baby
N = 2162
labels = {'no': 2, 'takebond': 33, 'loopbond': 100, 'bondcocunt': 165, 'combain': 214, 'loopalldone': 291,
          'boballdone': 337, 'noalldone': 365, 'nobond': 408, 'bobbond': 454, 'monkeybond': 533,
          'takecocunet': 595, 'loopcocunet': 670, 'cocunetbond': 719, 'bobcocunet': 779, 'nococunet': 839,
          'touchpot': 902, 'bakefrompot': 958, 'gotoniger': 980, 'takemakush': 1035, 'loopmakush': 1095,
          'putmakushinplace': 1157, 'nomakush': 1294, 'takepri': 1381, 'looppri': 1420, 'nopri': 1488,
          'pritobob': 1529, 'potpri': 1598, 'pritomonky': 1630, 'takenotza': 1670, 'notzaloop': 1720,
          'notzano': 1778, 'notzamonkey': 1821, 'notzabob': 1902, 'snakeleft': 1953, 'snakeright': 2058}
T = Track()
sounds = {}
def snd(f, name):
    sounds.setdefault(str(f), [])
    if name not in sounds[str(f)]: sounds[str(f)].append(name)
HOLD = -22
BOTH = dict(aR=HOLD, aL=22)

def front(f, x=REST, **kw):
    return T.k(f, x=x, y=GY, d=0, c=0, jy=0, hr=0, **kw)
def go(f0, f1, x1, d=None, **kw):
    """walk from where the baby is on f0 to x1 on f1"""
    x0 = None
    T.k(f0, d=d if d is not None else 1)
    T.k(f1, x=x1, d=d if d is not None else 1, **kw)
def shake(f0, n=3, amp=10, step=3):
    f = f0
    for i in range(n):
        T.k(f + step, hr=-amp).k(f + 2 * step, hr=amp); f += 2 * step
    T.k(f + step, hr=0)
    return f + step
def bend(f0, f1, f2, arm='aR', reach=-45):
    """crouch down (f0..f1), hold, up again by f2"""
    T.k(f0, c=0).k(f1, c=1, **{arm: reach}).k(f2, c=0)

# rest
front(1, aR=None, aL=None)
# 1 "no": a head shake
front(2, aR=None, aL=None); T.k(4, aR=-20, aL=20); shake(5, 4, 10, 3); T.k(30, aR=None, aL=None); front(32, aR=None, aL=None)
snd(4, 'common/uhuh')
# 2 "takebond": to the ribbon, up with it, back; "loopbond" holds it
front(33, aR=None, aL=None); go(34, 48, AT_BOND + 10, d=1); T.k(49, d=-1); bend(50, 54, 59, 'aL', 45); T.k(56, aL=40)
T.k(60, d=-1, aL=22).k(62, x=AT_BOND + 10); T.k(78, x=REST, d=-1); front(80, aL=22, aR=None); T.k(86, jy=-8).k(90, jy=0)
front(99, aL=22, aR=None)
snd(56, 'common/pickup'); snd(86, 'common/giggle')
front(100, aL=22, aR=None); T.k(120, aL=30, hr=4).k(140, aL=22, hr=-4).k(160, aL=26, hr=0); front(164, aL=22, aR=None)
# 3 "bondcocunt": runs to the basket for the coconut, back, and puts the two together on its head
front(165, aL=22, aR=None); go(166, 185, AT_COCO, d=1, aL=22); bend(185, 188, 193, 'aR', -45); T.k(190, aR=-45)
T.k(194, d=-1, aR=HOLD, aL=22).k(196, x=AT_COCO); T.k(212, x=REST, d=-1)
front(214, **BOTH); T.k(230, aR=-120, aL=120).k(250, aR=-165, aL=165, hr=0).k(270, aR=-170, aL=170).k(273, aR=-170, aL=170)
T.k(276, aR=-150, aL=150, jy=-12).k(280, jy=0).k(284, aR=-160, aL=160, jy=-10).k(288, jy=0, aR=-20, aL=20)
front(290, aR=None, aL=None)
snd(190, 'common/pickup'); snd(240, 'common/babble2'); snd(274, 'common/pop'); snd(276, 'common/chime'); snd(284, 'common/giggle')
# "loopalldone": proud in the hat
front(291, aR=None, aL=None); T.k(305, hr=6).k(320, hr=-6).k(334, hr=0); front(336, aR=None, aL=None)
# 4 "boballdone": gives the hat to the turtle
front(337, aR=None, aL=None); go(338, 354, AT_BOB, d=1); T.k(356, aR=-160, aL=160).k(361, aR=-130, aL=130, jy=-6).k(364, aR=-40, aL=40, jy=0)
snd(356, 'common/babble1'); snd(362, 'common/pop')
# 5 "noalldone"
front(365, aR=None, aL=None); shake(368, 4, 10, 3); front(407, aR=None, aL=None)
snd(368, 'common/uhuh')
# 6 "nobond"
front(408, aL=22, aR=None); T.k(412, aL=60); shake(414, 4, 10, 3); T.k(445, aL=22); front(453, aL=22, aR=None)
snd(414, 'common/uhuh')
# 7 "bobbond": offers the ribbon to the turtle, who does not want it
front(454, aL=22, aR=None); go(455, 472, AT_BOB, d=1, aL=22); T.k(478, aL=-70).k(489, aL=-75).k(495, aL=22)
T.k(497, d=-1, x=AT_BOB); T.k(528, x=REST, d=-1); front(530, aL=22, aR=None); front(532, aL=22, aR=None)
snd(478, 'common/babble3')
# 8 "monkeybond": holds the ribbon up to the monkey, who gets cross; lays it down again
front(533, aL=22, aR=None); T.k(536, d=1, x=REST).k(544, aL=-150, hr=-8).k(555, aL=-150).k(558, aL=-130)
T.k(562, aL=22, hr=0); go(563, 572, AT_BOND + 10, d=1, aL=22); T.k(573, d=-1); bend(574, 578, 584, 'aL', 45)
T.k(585, d=-1).k(586, x=AT_BOND + 10); T.k(592, x=REST, d=-1, aL=None); front(594, aR=None, aL=None)
snd(544, 'common/babble1'); snd(580, 'common/drop')
# 9 "takecocunet"
front(595, aR=None, aL=None); go(596, 624, AT_COCO, d=1); bend(625, 630, 637, 'aR', -45); T.k(633, aR=-45)
T.k(638, d=-1, aR=HOLD).k(640, x=AT_COCO); T.k(660, x=REST, d=-1); front(662, aR=HOLD, aL=None); T.k(664, jy=-8).k(667, jy=0)
front(669, aR=HOLD, aL=None)
snd(633, 'common/pickup'); snd(664, 'common/giggle')
front(670, aR=HOLD, aL=None); T.k(690, aR=-30, hr=4).k(705, aR=HOLD, hr=-4); front(718, aR=HOLD, aL=None)
# 10 "cocunetbond": with the coconut, fetches the ribbon too
front(719, aR=HOLD, aL=None); go(720, 734, AT_BOND + 10, d=1, aR=HOLD); T.k(735, d=-1); bend(736, 740, 746, 'aL', 45)
T.k(747, d=-1, **BOTH).k(748, x=AT_BOND + 10); T.k(760, x=REST, d=-1); front(762, **BOTH); front(778, **BOTH)
snd(742, 'common/pickup')
# 11 "bobcocunet"
front(779, aR=HOLD, aL=None); go(780, 795, AT_BOB, d=1, aR=HOLD); T.k(799, aR=-75).k(805, aR=-75).k(810, aR=HOLD)
T.k(812, d=-1, x=AT_BOB); T.k(834, x=REST, d=-1); front(836, aR=HOLD, aL=None); front(838, aR=HOLD, aL=None)
snd(799, 'common/babble3')
# 12 "nococunet": the coconut goes back in the basket
front(839, aR=HOLD, aL=None); go(840, 861, AT_COCO, d=1, aR=HOLD); bend(862, 866, 872, 'aR', -45)
T.k(873, d=-1, aR=None).k(874, x=AT_COCO); T.k(896, x=REST, d=-1); front(898); front(901)
snd(867, 'common/drop'); snd(880, 'common/uhuh')
# 13 "touchpot": to the pot; the parrot comes for its seeds; "bakefrompot" walks back
front(902, aR=None, aL=None); go(903, 926, AT_POT, d=-1); T.k(928, d=-1, x=AT_POT, aR=None)
T.k(932, aR=-70).k(936, aR=-85, jy=-3).k(940, aR=-20, jy=0, hr=-6).k(950, hr=-10).k(957, hr=0)
T.k(958, x=AT_POT, d=1, aR=None, aL=None, hr=0); T.k(977, x=REST, d=1); front(979)
snd(933, 'island/tap_pot'); snd(938, 'common/babble2')
# 14 "gotoniger": the turtle says no
front(980, aR=None, aL=None); go(981, 995, AT_BOB, d=1); T.k(998, aR=-60).k(1006, aR=-60).k(1010, aR=None)
T.k(1012, d=-1, x=AT_BOB); T.k(1032, x=REST, d=-1); front(1034)
snd(998, 'common/babble1')
# 15 "takemakush": picks the basket up; "loopmakush" holds it
front(1035, aR=None, aL=None); go(1036, 1050, AT_LIE, d=-1); bend(1050, 1054, 1060, 'aR', -45)
T.k(1061, d=1, aR=HOLD).k(1062, x=AT_LIE); T.k(1076, x=REST, d=1); front(1078, aR=HOLD, aL=None); front(1094, aR=HOLD, aL=None)
snd(1055, 'common/pickup')
front(1095, aR=HOLD, aL=None); T.k(1115, aR=-30, hr=4).k(1135, aR=HOLD, hr=-4); front(1156, aR=HOLD, aL=None)
# 16 "putmakushinplace": sets the basket down by the rock
front(1157, aR=HOLD, aL=None); go(1158, 1186, AT_COCO - 6, d=1, aR=HOLD); bend(1187, 1192, 1200, 'aR', -55)
T.k(1204, d=0, aR=None, c=0).k(1210, jy=-10, aR=-150, aL=150).k(1214, jy=0).k(1218, aR=None, aL=None)
T.k(1240, x=AT_COCO - 6, d=-1); T.k(1290, x=REST, d=-1); front(1292); front(1293)
snd(1194, 'common/drop'); snd(1210, 'common/giggle')
# 17 "nomakush": puts the basket back where it lay
front(1294, aR=HOLD, aL=None); go(1295, 1318, AT_LIE, d=-1, aR=HOLD); bend(1319, 1324, 1330, 'aR', -45)
T.k(1331, d=0); shake(1332, 2, 8, 3); T.k(1346, d=1, x=AT_LIE); T.k(1376, x=REST, d=1); front(1378); front(1380)
snd(1325, 'common/drop'); snd(1334, 'common/uhuh')
# 18 "takepri": a banana out of its pocket; "looppri" holds it
front(1381, aR=None, aL=None); T.k(1386, aR=20).k(1392, aR=25, c=0.2).k(1396, aR=-40, c=0).k(1402, aR=-150, jy=-8)
T.k(1408, jy=0, aR=-120).k(1414, aR=HOLD); front(1419, aR=HOLD, aL=None)
snd(1390, 'island/rustle'); snd(1398, 'common/pop'); snd(1403, 'common/giggle')
front(1420, aR=HOLD, aL=None); T.k(1440, aR=-30, hr=4).k(1460, aR=HOLD, hr=-4); front(1487, aR=HOLD, aL=None)
# 19 "nopri"
front(1488, aR=HOLD, aL=None); T.k(1492, aR=-70); shake(1494, 4, 10, 3); T.k(1522, aR=HOLD); front(1528, aR=HOLD, aL=None)
snd(1494, 'common/uhuh')
# 20 "pritobob": offers the banana to the turtle
front(1529, aR=HOLD, aL=None); go(1530, 1547, AT_BOB, d=1, aR=HOLD); T.k(1552, aR=-75).k(1566, aR=-75).k(1570, aR=HOLD)
T.k(1572, d=-1, x=AT_BOB); T.k(1594, x=REST, d=-1); front(1596, aR=HOLD, aL=None); front(1597, aR=HOLD, aL=None)
snd(1552, 'common/babble2')
# 21 "potpri": throws the banana into the pot
front(1598, aR=HOLD, aL=None); T.k(1599, d=-1).k(1603, aR=40, d=-1).k(1607, aR=-160).k(1609, aR=-120).k(1614, aR=None)
T.k(1620, d=-1); front(1624); T.k(1626, jy=-8).k(1629, jy=0)
snd(1606, 'common/whoosh'); snd(1621, 'common/splash'); snd(1624, 'common/giggle')
# 22 "pritomonky": throws the banana to the monkey
front(1630, aR=HOLD, aL=None); T.k(1632, d=1).k(1637, aR=40, d=1).k(1644, aR=-165).k(1647, aR=-130).k(1652, aR=None)
front(1656); T.k(1661, aR=-150, aL=150, jy=-8).k(1664, jy=0).k(1667, aR=None, aL=None); front(1669)
snd(1643, 'common/whoosh'); snd(1661, 'common/giggle')
# 23 "takenotza": picks the feather up; "notzaloop" holds it
front(1670, aR=None, aL=None); go(1671, 1682, AT_LIE, d=-1); bend(1682, 1686, 1691, 'aR', -45)
T.k(1692, d=1, aR=HOLD).k(1693, x=AT_LIE); T.k(1706, x=REST, d=1); front(1708, aR=HOLD); T.k(1712, aR=-150).k(1718, aR=HOLD)
front(1719, aR=HOLD, aL=None)
snd(1687, 'common/pickup'); snd(1713, 'common/giggle')
front(1720, aR=HOLD, aL=None); T.k(1740, aR=-40, hr=4).k(1760, aR=HOLD, hr=-4); front(1777, aR=HOLD, aL=None)
# 24 "notzano"
front(1778, aR=HOLD, aL=None); T.k(1782, aR=-70); shake(1784, 4, 10, 3); T.k(1806, aR=HOLD); front(1820, aR=HOLD, aL=None)
snd(1784, 'common/uhuh')
# 25 "notzamonkey": tickles the monkey's nose from below
front(1821, aR=HOLD, aL=None); T.k(1823, d=1).k(1834, x=REST + 40, d=1, aR=HOLD).k(1842, aR=-150).k(1846, aR=-130)
T.k(1850, aR=-155).k(1854, aR=-130).k(1858, aR=-155).k(1862, aR=HOLD, hr=-8).k(1875, hr=0).k(1877, d=-1, x=REST + 40)
T.k(1897, x=REST, d=-1); front(1899, aR=HOLD); front(1901, aR=HOLD, aL=None)
snd(1843, 'common/babble1'); snd(1876, 'common/giggle')
# 26 "notzabob"
front(1902, aR=HOLD, aL=None); go(1903, 1917, AT_BOB, d=1, aR=HOLD); T.k(1920, aR=-80).k(1924, aR=-60).k(1928, aR=-80).k(1932, aR=HOLD)
T.k(1934, d=-1, x=AT_BOB); T.k(1950, x=REST, d=-1); front(1952, aR=HOLD, aL=None)
snd(1920, 'common/babble3')
# 27 "snakeleft": tickles the snake by the left palm; the feather blows back to its spot
front(1953, aR=HOLD, aL=None); go(1954, 1974, AT_SNAKE_L, d=-1, aR=HOLD); T.k(1978, aR=-95).k(1983, aR=-75).k(1988, aR=-95)
T.k(1993, aR=-75).k(1997, aR=-95).k(2028, aR=-95).k(2030, aR=-130).k(2034, aR=None)
T.k(2036, d=0, x=AT_SNAKE_L).k(2040, jy=-8).k(2043, jy=0).k(2044, d=1, x=AT_SNAKE_L); T.k(2055, x=REST, d=1); front(2057)
snd(1980, 'common/giggle'); snd(2031, 'common/whoosh')
# 28 "snakeright": tickles the snake by the right palm
front(2058, aR=HOLD, aL=None); go(2059, 2090, AT_SNAKE_R, d=1, aR=HOLD); T.k(2092, aR=-95).k(2095, aR=-75).k(2098, aR=-95)
T.k(2102, aR=-75).k(2104, aR=-130).k(2107, aR=None).k(2110, d=0, x=AT_SNAKE_R).k(2114, jy=-8).k(2117, jy=0)
T.k(2118, d=-1, x=AT_SNAKE_R); T.k(2158, x=REST, d=-1); front(2160); front(2162)
snd(2093, 'common/giggle'); snd(2105, 'common/whoosh')

P = poses(T, 1, N)
stop_at_cuts(P, 1, N)
for f in range(2, N + 1):
    if P[f].walking and int(P[f].phase * 2) != int(P[f - 1].phase * 2): snd(f, 'common/step')
PC = {f: pieces(P[f]) for f in range(1, N + 1)}

def rig_span(name, sym, child=None):
    return clip(sym, 1, N, child, finish([key(f, *PC[f][name]) for f in range(1, N + 1)]))

def in_hand(side='R', dx=0, dy=0, r=0, sc=1):
    def fn(f):
        pc = PC[f]; m = pc['m']
        hx, hy = pc['hand' + side]
        return (hx + m * dx, hy + dy, sc, sc, r)
    return fn
def fixed(x, y, r=0, sc=1): return lambda f: (x, y, sc, sc, r)
def glide(points):
    """[(f, x, y, r)] tweened smoothly"""
    def fn(f):
        if f <= points[0][0]: return (points[0][1], points[0][2], 1, 1, points[0][3])
        for a, b in zip(points, points[1:]):
            if a[0] <= f <= b[0]:
                t = sm((f - a[0]) / (b[0] - a[0]))
                return (lerp(a[1], b[1], t), lerp(a[2], b[2], t), 1, 1, lerp(a[3], b[3], t))
        q = points[-1]; return (q[1], q[2], 1, 1, q[3])
    return fn
def arc(f0, f1, start, end, h):
    def fn(f):
        t = (f - f0) / (f1 - f0)
        return (lerp(start[0], end[0], t), lerp(start[1], end[1], t) - h * math.sin(math.pi * t), 1, 1, 360 * t)
    return fn

def hold_span(pic, a, b, fn): return art(pic, to=b, frm=a, keys=keys_of(a, b, fn))

# the hat sits on the head; on 337..364 it goes over to the turtle
def head_hat(f):
    x, y, sx, sy, r = PC[f]['head']
    ox, oy = rot(0, -78, r)
    return (x + ox, y + oy, 1, 1, r)
BOB_HEAD = (BOB[0] - 6, BOB[1] - 146)
def hat_keys():
    ks = []
    for f in range(1, N + 1):
        if 356 <= f <= 364:
            t = sm((f - 356) / 7)
            a = head_hat(356)
            ks.append(key(f, lerp(a[0], BOB_HEAD[0], t), lerp(a[1], BOB_HEAD[1], t) - 30 * math.sin(math.pi * t), 1, 1, 0, 0 if f == 364 else 1))
        else:
            ks.append(key(f, *head_hat(f)))
    return finish(ks)

items = [[clip('island_makush', 1, N, 'makush', [key(1, *LIE)])],
         [clip('island_bond', 1, N, 'bond', [key(1, *BOND)])],
         [clip('island_notza', 1, N, 'notza', [key(1, *LIE)])],
         [clip('island_cocunt', 1, N, 'cocunt', [key(1, *COCO)])]]
ground = [hold_span('basket', 1035, 1054, fixed(*LIE)),
          hold_span('coconut', 867, 898, fixed(*COCO)),
          hold_span('basket', 1195, 1264, fixed(*BASKET)),
          hold_span('basket', 1325, 1351, fixed(*LIE))]
def feather_drift(f0, f1, start):
    def fn(f):
        t = (f - f0) / (f1 - f0)
        x = lerp(start[0], LIE[0], sm(t)); y = lerp(start[1], LIE[1] - 4, t) - 60 * math.sin(math.pi * t)
        return (x, y, 1, 1, 25 * math.sin(t * 5 * math.pi) * (1 - t))
    return fn
drift = [art('feather', to=2053, frm=2030, keys=keys_of(2030, 2053, feather_drift(2030, 2053, (AT_SNAKE_L - 30, 380)))),
         art('feather', to=2158, frm=2104, keys=keys_of(2104, 2158, feather_drift(2104, 2158, (AT_SNAKE_R - 30, 380))))]
POT_MOUTH = (POT[0], POT[1] - 86)
MONKEY_HANDS = (MONKEY[0] + 2, MONKEY[1] - 50)
flying = [art('banana', to=1620, frm=1608, keys=keys_of(1608, 1620, arc(1608, 1620, (REST - 30, 400), POT_MOUTH, 110))),
          art('banana', to=1659, frm=1646, keys=keys_of(1646, 1659, arc(1646, 1659, (REST + 30, 385), MONKEY_HANDS, 90)))]
left_hand = [hold_span('band', 56, 164, in_hand('L', dy=4)), hold_span('band', 165, 273, in_hand('L', dy=4)),
             hold_span('band', 408, 579, in_hand('L', dy=4)), hold_span('band', 742, 778, in_hand('L', dy=4))]
right_hand = [hold_span('coconut', 190, 273, in_hand('R', dy=-4)), hold_span('coconut', 633, 866, in_hand('R', dy=-4)),
              hold_span('basket', 1055, 1194, in_hand('R', dy=-8)), hold_span('basket', 1294, 1324, in_hand('R', dy=-8)),
              hold_span('banana', 1396, 1607, in_hand('R', dy=-6, r=-20)), hold_span('banana', 1630, 1645, in_hand('R', dy=-6, r=-20)),
              hold_span('feather', 1687, 2029, in_hand('R', dy=-20, r=-15)), hold_span('feather', 2058, 2103, in_hand('R', dy=-20, r=-15))]

layers = items + [ground, drift]
layers.append([rig_span('legL', 'baby_leg')])
layers.append([rig_span('legR', 'baby_leg')])
layers.append([rig_span('body', 'island_babybreath', 'babybreath')])
layers.append([rig_span('armL', 'baby_arm')])
layers.append([rig_span('head', 'baby_head', 'head')])
layers.append([clip('island_hat', 1, N, 'hat', hat_keys())])
layers.append(left_hand)
layers.append([rig_span('armR', 'baby_arm')])
layers.append([clip('baby_hand', 1, N, 'hand', finish([key(f, *PC[f]['handR'], PC[f]['m'], 1, 0) for f in range(1, N + 1)]))])
layers.append(right_hand)
layers.append(flying)
layers.append([art('common/baby_heart', to=300, frm=276, keys=[key(276, REST + 30, 310, 0.4, 0.4), key(284, REST + 30, 290), key(300, REST + 40, 240, 1, 1, 0, 0)])])
layers.append([clip('island_btn_baby', 1, N, 'btn', finish([key(f, P[f].x, P[f].y) for f in range(1, N + 1)]))])

SYM['island_baby'] = {'doc': 'The baby and everything it carries: 28 sequences in the order of their cues.',
                      'frames': N, 'labels': labels, 'sounds': sounds, 'layers': layers}
SYM['island_babybreath'] = {'doc': 'The body, breathing.', 'frames': 48,
                            'layers': [[art('common/baby_body', to=48, keys=[key(1), key(24, sy=1.03), key(48)])]]}
SYM['island_hat'] = {'doc': 'The coconut hat: 1 not made yet, 2 on the head.', 'frames': 2,
                     'layers': [[art('hat', frm=2)]]}

def btn(sym, rect=None, ellipse=None):
    SYM[sym] = {'frames': 1, 'hit': {'rect': list(rect)} if rect else {'ellipse': list(ellipse)}, 'layers': []}
btn('island_btn_baby', rect=(-42, -178, 84, 180))
btn('island_btn_item', rect=(-36, -36, 72, 62))
btn('island_btn_basket', rect=(-42, -40, 84, 62))
for sym, pic, b, doc in [('island_bond', 'band', 'island_btn_item', 'The ribbon on the sand.'),
                         ('island_notza', 'feather', 'island_btn_item', 'The feather on the sand.'),
                         ('island_cocunt', 'coconut', 'island_btn_item', 'The coconut in the basket.')]:
    SYM[sym] = {'doc': doc, 'frames': 1, 'layers': [[art(pic)], [clip(b, 1, 1, 'btn')]]}
SYM['island_makush'] = {'doc': 'The basket: 1 lying on the sand, 2 taken.', 'frames': 2,
                        'layers': [[art('basket')], [clip('island_btn_basket', 1, 1, 'btn')]]}

# ---------------------------------------------------------------- the pot and the parrot
PN = 402
PERCH = (48, -90)
PAIR_TREE = (TREE2[0] + 52 - POT[0], TREE2[1] - 262 - POT[1])    # where the parrot sits in the left palm
HOVER = (28, -170)
def bird_pos(f):
    if f == 1: return HOVER + (0,)
    if f <= 9: t = sm((f - 1) / 8); return (lerp(HOVER[0], 0, t), lerp(HOVER[1], -94, t), 0)
    if f <= 21: t = sm((f - 9) / 12); return (lerp(0, PERCH[0], t), lerp(-94, PERCH[1], t) - 30 * math.sin(math.pi * t), 0)
    if f <= 28: return PERCH + (0,)
    if f <= 69:
        t = sm((f - 29) / 40)
        return (lerp(PERCH[0], PAIR_TREE[0], t), lerp(PERCH[1], PAIR_TREE[1], t) - 60 * math.sin(math.pi * t), 0)
    if f <= 272: return PAIR_TREE + (0,)
    if f <= 348:
        t = sm((f - 273) / 75)
        return (lerp(PAIR_TREE[0], PERCH[0], t) + 60 * math.sin(2 * math.pi * t), lerp(PAIR_TREE[1], PERCH[1], t) - 40 * math.sin(math.pi * t), 0)
    if f <= 359: return PERCH + (0,)
    if f <= 367: return PAIR_TREE + (0,)
    t = (f - 367) / 29
    return (lerp(PAIR_TREE[0], 720, t), lerp(PAIR_TREE[1], -440, t) + 80 * math.sin(math.pi * t), 20 * math.sin(t * 8 * math.pi))
def bird_key(f):
    x, y, r = bird_pos(f)
    nx = bird_pos(min(PN, f + 1))[0]
    face = -1 if (nx < x - 0.5 and f < 360) else 1
    return key(f, x, y, face, 1, r)
FEATHER_FROM = (PERCH[0] + (PAIR_TREE[0] - PERCH[0]) * 0.75, -250)
FEATHER_TO = (LIE[0] - POT[0], LIE[1] - POT[1] - 2)
def feather_fall(f):
    t = (f - 3) / (125 - 3)
    x = lerp(FEATHER_FROM[0], FEATHER_TO[0], t) + 40 * math.sin(t * 4 * math.pi) * (1 - t)
    y = lerp(FEATHER_FROM[1], FEATHER_TO[1], t)
    return key(f, x, y, 1, 1, 30 * math.sin(t * 4 * math.pi + 1) * (1 - t))
BOND_FROM = (bird_pos(368)[0] + 6, bird_pos(368)[1] - 30)
def band_fall(f):
    t = (f - 368) / (393 - 368)
    x = lerp(BOND_FROM[0], BOND[0] - POT[0], sm(t)) + 30 * math.sin(t * 3 * math.pi) * (1 - t)
    return key(f, x, lerp(BOND_FROM[1], BOND[1] - POT[1], t), 1, 1, 90 * math.sin(t * 4 * math.pi) * (1 - t))
SYM['island_pot_pulke'] = {'doc': 'The parrot\'s seeds in the pot.', 'frames': 1, 'layers': [[art('seeds')]]}
SYM['island_tuki_pulke'] = {'doc': 'The seeds in the parrot\'s beak: 1 rests, 2..8 a bite, "end" eaten up.',
                            'frames': 9, 'labels': {'end': 9},
                            'layers': [[art('seeds_beak', to=8, keys=[key(1), key(4, sx=0.8, sy=0.8), key(8)])]]}
SYM['island_pot_notza'] = {'doc': 'The feather that falls from the parrot (3..125) and lands; 127..131 after that.',
                           'frames': 131, 'sounds': {'3': 'island/flutter'},
                           'layers': [[art('feather', to=125, frm=3, keys=finish([feather_fall(f) for f in range(3, 126)]))]]}
SYM['island_tipot'] = {'doc': 'Drops splashing out of the pot (2..16).', 'frames': 16, 'sounds': {'2': 'common/splash'},
                       'layers': [[art('drops', to=16, frm=2, keys=[key(2, 0, 0, 0.3, 0.3), key(6, 0, -20, 1, 1), key(16, 0, -10, 1.2, 1.2, 0, 0)])]]}
SYM['island_smoke'] = {'doc': 'A puff of smoke from the pot (2..60).', 'frames': 60, 'sounds': {'4': 'island/puff'},
                       'layers': [[art('smoke', to=60, frm=2, keys=[key(2, 0, 0, 0.3, 0.3, 0, 0.2), key(14, 0, -50, 1, 1), key(44, 10, -130, 1.4, 1.4, 0, 0.8), key(60, 20, -180, 1.6, 1.6, 0, 0)])]]}
btn('island_btn_pot', rect=(-62, -108, 124, 112))
SYM['pot'] = {'doc': 'The pot by the fire: 1 start; "takepulke" 2..28 (the parrot takes its seeds and lands beside it); '
                     '"basic" 28; "flytotree" 29..359; "flyaway" 360..396; "empty" 397..402.',
              'frames': PN, 'labels': {'takepulke': 2, 'basic': 28, 'flytotree': 29, 'flyaway': 360, 'empty': 397},
              'sounds': {'2': 'island/squawk', '9': 'island/peck', '30': 'island/flap', '57': 'island/squawk',
                         '273': 'island/flap', '300': 'island/squawk', '360': 'island/squawk', '368': 'island/flap',
                         '369': 'common/whoosh', '393': 'common/drop'},
              'layers': [[art('fire', to=PN)], [art('pot', to=PN)], [clip('island_pot_pulke', 1, PN, 'pulke', [key(1, 0, -82)])],
                         [clip('island_tipot', 1, PN, 'tipot', [key(1, 0, -86)])],
                         [clip('island_smoke', 1, PN, 'smoke', [key(1, 0, -92)])],
                         [clip('island_btn_pot', 1, PN, 'btn')],
                         [clip('tuki', 1, PN, 'tuki', finish([bird_key(f) for f in range(1, PN + 1)]))],
                         [clip('island_pot_notza', 1, PN, 'notza')],
                         [art('band', to=393, frm=368, keys=finish([band_fall(f) for f in range(368, 394)]))]]}
# the parrot: body, a flapping wing, the seeds in its beak
TN = 191
def wing(f):
    if 2 <= f <= 16 or 143 <= f <= 154: return 50 * math.sin(2 * math.pi * f / 5)
    if 155 <= f <= 190: return 60 * math.sin(2 * math.pi * f / 3)
    if 17 <= f <= 28: return 30 * (1 - (f - 17) / 11) * math.sin(2 * math.pi * f / 5)
    return 0
def body(f):
    if 29 <= f <= 79:
        ph = (f - 29) % 17
        return key(f, 0, 0, 1, 1, 35 * math.sin(math.pi * ph / 16) if ph <= 16 else 0)
    if 80 <= f <= 142: return key(f, 0, 2 * math.sin(2 * math.pi * (f - 80) / 31), 1, 1)
    if 155 <= f <= 190: return key(f, 0, 0, 1, 1, 25 * math.sin(2 * math.pi * (f - 155) / 9))
    if 2 <= f <= 16: a = 2 * math.pi * (f - 2) / 15; return key(f, 16 * math.cos(a) - 16, 8 * math.sin(a))  # a small circle
    return key(f, 0, 0)
def neck(f):  # the ribbon it wears, until it is scared off
    k = body(f)
    x, y = rot(4, -31, k.get('r', 0))
    return key(f, k['x'] + x, k['y'] + y, 0.6, 0.6, k.get('r', 0))
def beak(f):
    k = body(f); r = math.radians(k.get('r', 0))
    x, y = rot(16, -30, k.get('r', 0))
    return key(f, k['x'] + x, k['y'] + y, 1, 1, k.get('r', 0))
SYM['tuki'] = {'doc': 'The parrot: 1; "fly" 2..16 (circling); "lend" 17..28; "eat" 29..79 (three pecks); '
                      '"loopstandright" 80..142; "fullpower" 143..154; "crazy" 155..190; "empty" 191.',
               'frames': TN, 'labels': {'fly': 2, 'lend': 17, 'eat': 29, 'loopstandright': 80, 'fullpower': 143,
                                        'crazy': 155, 'empty': 191},
               'sounds': {'17': 'island/flap', '40': 'island/peck', '57': 'island/peck', '74': 'island/peck',
                          '100': 'island/squawk', '155': 'island/squawk'},
               'layers': [[art('parrot', to=190, keys=finish([body(f) for f in range(1, 191)]))],
                          [art('parrot_wing', to=190, keys=finish([key(f, body(f)['x'] - 4, body(f)['y'] - 20, 1, 1, body(f).get('r', 0) - wing(f)) for f in range(1, 191)]))],
                          [art('band', to=154, keys=finish([neck(f) for f in range(1, 155)]))],
                          [clip('island_tuki_pulke', 1, TN, 'pulke', finish([beak(f) for f in range(1, TN + 1)]))]]}

# ---------------------------------------------------------------- the monkey
MN = 388
def mpose(f):
    """(dx, dy, face, armL, armR, head r, hop, shown)"""
    dx = dy = 0; face = 1; aL = 10; aR = -10; hr = 0; shown = True; hop = 0
    if f <= 4: dy = -1 * math.sin(math.pi * (f - 1) / 3)
    elif f <= 82:  # "go1": a scratch of the head
        if 61 <= f <= 69 or 10 <= f <= 60:
            aR = -150 + (12 * math.sin(2 * math.pi * f / 4) if f >= 61 else lerp(-10, -150, min(1, (f - 5) / 6)) + 150)
            hr = 8
        if f > 69: aR = lerp(-150, -10, min(1, (f - 69) / 8)); hr = lerp(8, 0, min(1, (f - 69) / 8))
    elif f <= 112:  # "go2": claps
        c = 16 * math.sin(2 * math.pi * f / 5) if 88 <= f <= 104 else 0
        aL = -100 + c if 86 <= f <= 106 else 10; aR = 100 - c if 86 <= f <= 106 else -10
        hop = -6 * abs(math.sin(math.pi * f / 5)) if 90 <= f <= 104 else 0
    elif f <= 170:  # "go2Tree1": to the right palm
        t = (f - 113) / 57; dx = lerp(0, TREE1[0] - 25 - MONKEY[0], t); dy = lerp(0, TREE1[1] - MONKEY[1], t)
        hop = -10 * abs(math.sin(math.pi * t * 10))
    elif f == 171 or f == 195: shown = False
    elif f <= 194:  # "go2Tree2": bounds over to the left palm
        t = (f - 172) / 22; dx = lerp(0, TREE2[0] + 25 - MONKEY[0], t); dy = lerp(0, TREE2[1] - MONKEY[1], t); face = -1
        hop = -26 * abs(math.sin(math.pi * t * 5))
    elif f <= 226:  # "mad": stamps and waves its arms
        hop = -14 * abs(math.sin(math.pi * (f - 196) / 5)); aL = -120 + 30 * math.sin(f); aR = 120 - 30 * math.sin(f); hr = 10 * math.sin(f * 1.3)
    elif f <= 243:  # "notza": a big sneeze
        t = (f - 227) / 16
        hr = -20 * sm(t / 0.55) if t < 0.6 else lerp(25, 0, (t - 0.6) / 0.4); aL = 40 if t < 0.6 else 10; aR = -40 if t < 0.6 else -10
        hop = -8 if 0.6 <= t < 0.75 else 0
    elif f <= 328:  # "backFromTree1"
        t = (f - 244) / 84; dx = lerp(TREE1[0] - 25 - MONKEY[0], 0, t); dy = lerp(TREE1[1] - MONKEY[1], 0, t); face = -1
        hop = -10 * abs(math.sin(math.pi * t * 12))
    elif f <= 361:  # "backFromTree2"
        t = (f - 329) / 32; dx = lerp(TREE2[0] + 25 - MONKEY[0], 0, t); dy = lerp(TREE2[1] - MONKEY[1], 0, t)
        hop = -22 * abs(math.sin(math.pi * t * 6))
    else:  # "eatpri": catches the banana and eats it
        aL = -60; aR = 60; hr = 6 * math.sin(2 * math.pi * (f - 362) / 6)
    return dx, dy + hop, face, aL, aR, hr, shown
def mkeys(fn):
    return finish([key(f, *fn(f, *mpose(f))) for f in range(1, MN + 1)])
def piece(px, py, rr=None):
    def fn(f, dx, dy, face, aL, aR, hr, shown):
        r = {'L': aL, 'R': aR, 'H': hr}.get(rr, 0)
        return (MONKEY[0] + dx + face * px, MONKEY[1] + dy + py, face, 1, face * r, 1 if shown else 0)
    return fn
def mbtn(f, dx, dy, face, aL, aR, hr, shown):
    # the monkey answers at its place only: on its way to a palm, up it, and back, its button is off the stage
    away = 113 <= f <= 195 or 244 <= f <= 361
    return (MONKEY[0] + dx, MONKEY[1] + dy if not away else 2000, 1, 1, 0)
btn('island_btn_monkey', rect=(-40, -100, 80, 102))
SYM['island_monkey_head'] = {'frames': 1, 'layers': [[art('monkey_head')]]}
SYM['monkey'] = {'doc': 'The monkey: idle 1..3; "go1" 5..82 (scratches, "scratch" 61); "go2" 83..112 (claps, "clap" 100); '
                        '"go2Tree1" 113..171; "go2Tree2" 172..195; "mad" 196..226; "notza" 227..243 (sneezes); '
                        '"backFromTree1" 244..328; "backFromTree2" 329..361; "eatpri" 362..388. No "go3".',
                 'frames': MN, 'labels': {'go1': 5, 'scratch': 61, 'go2': 83, 'clap': 100, 'go2Tree1': 113, 'go2Tree2': 172,
                                          'mad': 196, 'notza': 227, 'backFromTree1': 244, 'backFromTree2': 329, 'eatpri': 362},
                 'sounds': {'6': 'island/chatter', '88': 'island/clap', '93': 'island/clap', '98': 'island/clap',
                            '114': 'island/chatter', '173': 'island/chatter', '196': 'island/angry', '212': 'island/angry',
                            '236': 'island/sneeze', '245': 'island/chatter', '330': 'island/chatter', '364': 'island/munch',
                            '376': 'island/munch'},
                 'layers': [[art('monkey_tail', to=MN, keys=mkeys(piece(-18, -22)))],
                            [art('monkey_arm', to=MN, keys=mkeys(piece(-16, -52, 'L')))],
                            [art('monkey_body', to=MN, keys=mkeys(piece(0, 0)))],
                            [clip('island_monkey_head', 1, MN, 'head', mkeys(piece(0, -60, 'H')))],
                            [art('banana', to=384, frm=362, keys=finish([key(f, MONKEY[0] + 2, MONKEY[1] - 50 - 6 * math.sin(2 * math.pi * (f - 362) / 6), 1 - 0.6 * (f - 362) / 22, 1 - 0.6 * (f - 362) / 22, -90) for f in range(362, 385)]))],
                            [art('monkey_arm', to=MN, keys=mkeys(piece(16, -52, 'R')))],
                            [clip('island_btn_monkey', 1, MN, 'btn', mkeys(mbtn))]]}

# ---------------------------------------------------------------- the palms
def climb_keys(a, top_from, top_to, down_from, b, base, top, shake=True):
    ks = []
    for f in range(a, b + 1):
        if f <= top_from: t = sm((f - a) / (top_from - a)); x = lerp(base[0], top[0], t); y = lerp(base[1], top[1], t); r = 0
        elif f <= down_from: x, y = top; r = 8 * math.sin(2 * math.pi * f / 6) if shake else 0
        else: t = sm((f - down_from) / (b - down_from)); x = lerp(top[0], base[0], t); y = lerp(top[1], base[1], t); r = 0
        ks.append(key(f, x, y, 1, 1, r))
    return finish(ks)
SYM['tree1'] = {'doc': 'The right palm: rest 1; "climb" 2..218 (the monkey climbs 2..100, shakes the crown 100..162, '
                       'climbs down 163..194).', 'frames': 218, 'labels': {'climb': 2},
                'sounds': {'3': 'island/scramble', '100': 'island/rustle', '124': 'island/rustle', '148': 'island/rustle', '165': 'island/scramble'},
                'layers': [[art('palm1_trunk', to=218)],
                           [clip('island_palm_crown1', 1, 218, None, finish([key(f, -40, -262, 1, 1, 4 * math.sin(2 * math.pi * f / 6) if 100 <= f <= 162 else 0) for f in range(1, 219)]))],
                           [art('monkey_climb', to=194, frm=2, keys=climb_keys(2, 100, 100, 162, 194, (-14, -20), (-30, -215)))]]}
SYM['tree2'] = {'doc': 'The left palm: rest 1; "climb" 2..209 (up 2..60, shakes the crown 60..117, down 118..208).',
                'frames': 209, 'labels': {'climb': 2},
                'sounds': {'3': 'island/scramble', '60': 'island/rustle', '84': 'island/rustle', '118': 'island/scramble'},
                'layers': [[art('palm2_trunk', to=209)],
                           [clip('island_palm_crown2', 1, 209, None, finish([key(f, 52, -262, 1, 1, 4 * math.sin(2 * math.pi * f / 6) if 60 <= f <= 117 else 0) for f in range(1, 210)]))],
                           [art('monkey_climb', to=208, frm=2, keys=climb_keys(2, 60, 60, 117, 208, (14, -20), (38, -210)))]]}
SYM['island_palm_crown1'] = {'frames': 1, 'layers': [[art('palm_crown_coconuts')]]}
SYM['island_palm_crown2'] = {'frames': 1, 'layers': [[art('palm_crown')]]}

# ---------------------------------------------------------------- the rock
CR_TOP = (TREE1[0] - 48 - ROCK[0], TREE1[1] - 250 - ROCK[1])
def coco_fall(a, hit, b, end, h):
    ks = []
    for f in range(a, b + 1):
        if f <= hit: t = (f - a) / (hit - a); x = lerp(CR_TOP[0], 0, t); y = lerp(CR_TOP[1], -50, t * t); r = 0
        else: t = (f - hit) / (b - hit); x = lerp(0, end[0], t); y = lerp(-50, end[1], t) - h * math.sin(math.pi * t); r = 400 * t
        ks.append(key(f, x, y, 1, 1, r))
    return finish(ks)
btn('island_btn_rock', ellipse=(0, -26, 50, 36))
SYM['rock'] = {'doc': 'The rock: rest 1; "fall1" 2..23 (a coconut bounces off and is gone); '
                      '"fall2" 24..53 (it bounces into the basket and stays).',
               'frames': 53, 'labels': {'fall1': 2, 'fall2': 24},
               'sounds': {'2': 'common/whoosh', '12': 'island/bonk', '24': 'common/whoosh', '34': 'island/bonk', '51': 'common/drop'},
               'layers': [[art('rock', to=53)],
                          [art('coconut', to=23, frm=2, keys=coco_fall(2, 12, 23, (260, -60), 90)),
                           art('coconut', to=51, frm=24, keys=coco_fall(24, 34, 51, (COCO[0] - ROCK[0], COCO[1] - ROCK[1]), 70))],
                          [clip('island_btn_rock', 1, 53, 'btn')]]}

# ---------------------------------------------------------------- the snake
SN = 240
def snake_at(f):
    if f <= 86: return SNAKE_L + (1, 'coil')
    if f <= 121:
        t = (f - 87) / 34
        return (lerp(SNAKE_L[0], SNAKE_R[0], sm(t)), lerp(SNAKE_L[1], SNAKE_R[1], t) - 8, 1, 'slither')
    if f <= 203: return SNAKE_R + (-1, 'coil')
    t = (f - 204) / 36
    return (lerp(SNAKE_R[0], SNAKE_L[0], sm(t)), lerp(SNAKE_R[1], SNAKE_L[1], t) - 8, -1, 'slither')
def snake_keys(kind, a, b, head=False):
    ks = []
    for f in range(a, b + 1):
        x, y, face, k = snake_at(f)
        breathe = 1 + 0.03 * math.sin(2 * math.pi * f / 40) if k == 'coil' else 1
        wig = 6 * math.sin(f * 1.2) if k == 'slither' else 0
        if head:
            hx, hy = (34, -52) if k == 'coil' else (58, -10)
            ks.append(key(f, x + face * hx, y + hy * breathe + wig, face, 1, 0))
        else:
            ks.append(key(f, x, y, face, breathe, 0))
    return finish(ks)
SYM['island_snakehead'] = {'doc': 'The snake\'s head: 1 rests, 2..12 the tongue flicks.', 'frames': 12,
                           'layers': [[art('snake_head', to=12)], [art('snake_tongue', to=10, frm=3, keys=[key(3, 14, 0, 0.3, 1), key(5, 14, 0), key(7, 14, 0, 0.4, 1), key(9, 14, 0), key(10, 14, 0, 0.3, 1)])]]}
btn('island_btn_snake', rect=(-66, -78, 132, 84))
SYM['snake'] = {'doc': 'The snake: left 1..86 ("leftloop" 2); "move2Tree1" 87..121; right 122..203 ("rightloop" 123); '
                       '"move2Tree2" 204..240, back to the left.',
                'frames': SN, 'labels': {'leftloop': 2, 'move2Tree1': 87, 'rightloop': 123, 'move2Tree2': 204},
                'sounds': {'11': 'island/hiss', '87': 'island/slither', '132': 'island/hiss', '204': 'island/slither'},
                'layers': [[art('snake_coil', to=86, keys=snake_keys('coil', 1, 86)), art('snake_slither', to=121, frm=87, keys=snake_keys('s', 87, 121)),
                            art('snake_coil', to=203, frm=122, keys=snake_keys('coil', 122, 203)), art('snake_slither', to=SN, frm=204, keys=snake_keys('s', 204, SN))],
                           [clip('island_snakehead', 1, SN, 'snakehead', snake_keys('h', 1, SN, head=True))],
                           [clip('island_btn_snake', 1, 86, 'btn', [key(1, *SNAKE_L)])],
                           [clip('island_btn_snake', 122, 203, 'btn2', [key(122, *SNAKE_R)])]]}

# ---------------------------------------------------------------- the turtle
BN = 217
def bpose(f):
    """(dx, dy, head dx, head dy, head r, face)"""
    dx = dy = hx = hy = hr = 0; face = 1
    if f <= 39: hy = 2 * math.sin(2 * math.pi * f / 38)
    elif f <= 73:  # "s1": a big yawn and a stretch
        t = (f - 40) / 33; hy = -10 * math.sin(math.pi * t); hr = -8 * math.sin(math.pi * t)
    elif f <= 111:  # "s2": looks up at the hot sun and wipes its head
        t = (f - 74) / 37; hr = -18 * math.sin(math.pi * t); hx = 4 * math.sin(math.pi * t)
    elif f <= 169:  # "nopri": shakes its head and turns away
        t = (f - 112) / 57; hr = 14 * math.sin(2 * math.pi * (f - 112) / 10) * math.sin(math.pi * t); hx = -6 * math.sin(math.pi * t)
    elif f <= 184:  # "no"
        hr = 12 * math.sin(2 * math.pi * (f - 170) / 7)
    else:  # "moveaway": off it goes in its new hat
        t = (f - 185) / 32; dx = lerp(0, 260, t * t); dy = -18 * t - 4 * abs(math.sin(math.pi * (f - 185) / 4)); hr = 6 * math.sin(f)
    return dx, dy, hx, hy, hr, face
def bkeys(px, py, head=False, sc=1, a=1, b=BN):
    ks = []
    for f in range(a, b + 1):
        dx, dy, hx, hy, hr, face = bpose(f)
        s = 1 - 0.25 * max(0, (f - 185) / 32) if f >= 185 else 1
        if head: ks.append(key(f, BOB[0] + dx + (px + hx) * s, BOB[1] + dy + (py + hy) * s, s * sc, s * sc, hr))
        else: ks.append(key(f, BOB[0] + dx + px * s, BOB[1] + dy + py * s, s, s, 0))
    return finish(ks)
btn('island_btn_bob', rect=(-62, -150, 124, 152))
SYM['island_turtle_face'] = {'frames': 1, 'layers': [[art('turtle_head')]]}
SYM['bob'] = {'doc': 'The turtle: 1; "loop" 2..39; "s1" 40..73 (yawns); "s2" 74..111 (the hot sun); "nopri" 112..169; '
                     '"no" 170..184; "moveaway" 185..217 (walks off in the coconut hat).',
              'frames': BN, 'labels': {'loop': 2, 's1': 40, 's2': 74, 'nopri': 112, 'no': 170, 'moveaway': 185},
              'sounds': {'42': 'island/yawn', '80': 'island/phew', '114': 'island/hmm', '172': 'island/hmm', '185': 'common/chime', '190': 'island/hooray'},
              'layers': [[art('turtle_body', to=BN, keys=bkeys(0, 0))],
                         [clip('island_turtle_face', 1, BN, 'face', bkeys(-4, -100, head=True))],
                         [art('hat', to=BN, frm=185, keys=bkeys(-6, -146, head=True, a=185))],
                         [clip('island_btn_bob', 1, BN, 'btn', [key(1, *BOB)])]]}

# ---------------------------------------------------------------- ambient and closing
CN = 843
def crab(f):
    """(dx, dy, claw L, claw R, eyes up)"""
    dx = dy = 0; cl = cr = 0
    if f <= 4: pass
    elif f <= 71: cl = cr = 30 * math.sin(2 * math.pi * (f - 5) / 11)           # s1: snaps
    elif f <= 199: t = (f - 72) / 127; dx = -70 * math.sin(math.pi * t); dy = 2 * math.sin(f)  # s2: a walk sideways
    elif f <= 324: t = (f - 200) / 124; dx = -50 * math.sin(math.pi * t)          # s3 (inside s2's end)
    elif f <= 549: t = (f - 325) / 224; dy = 14 * math.sin(math.pi * t); cl = cr = -20  # s4: digs in
    elif f <= 641: cl = 40 * math.sin(2 * math.pi * (f - 550) / 23); cr = -cl     # s5: waves
    elif f <= 708: dy = -6 * abs(math.sin(2 * math.pi * (f - 642) / 16))          # s6: hops
    elif f <= 766: cr = 50 * math.sin(math.pi * (f - 709) / 57)                   # s7: a big wave
    else: dx = 20 * math.sin(2 * math.pi * (f - 767) / 38); cl = cr = 20 * math.sin(2 * math.pi * (f - 767) / 10)  # s8: a dance
    return dx, dy, cl, cr
def crab_keys(px, py, which=None):
    ks = []
    for f in range(1, CN + 1):
        dx, dy, cl, cr = crab(f)
        r = cl if which == 'L' else (-cr if which == 'R' else 0)
        ks.append(key(f, dx + px, dy + py, -1 if which == 'L' else 1, 1, r))
    return finish(ks)
SYM['island_crab'] = {'doc': 'A little crab: rest 1..4; "s1".."s8" (s3 starts inside s2 and ends with it).',
                      'frames': CN, 'labels': {'s1': 5, 's2': 72, 's3': 200, 's4': 325, 's5': 550, 's6': 642, 's7': 709, 's8': 767},
                      'sounds': {'6': 'island/click', '17': 'island/click', '551': 'island/click', '768': 'island/click'},
                      'layers': [[art('crab_body', to=CN, keys=crab_keys(0, 0))],
                                 [art('crab_claw', to=CN, keys=crab_keys(-22, -16, 'L'))],
                                 [art('crab_claw', to=CN, keys=crab_keys(22, -16, 'R'))]]}
SYM['island_waves'] = {'doc': 'Little waves on the sea, moving by.', 'frames': 100,
                       'layers': [[art('waves', to=100, keys=[key(1, 0, 0), key(50, -20, 3), key(100, 0, 0)])]]}
SYM['island_sun'] = {'doc': 'The sun with a face: rests 1..2, "blink" 3..6.', 'frames': 6, 'labels': {'blink': 3},
                     'layers': [[art('sun', to=6, keys=[key(1), key(2, r=2)])], [art('sun_blink', to=6, frm=3)]]}
SYM['island_cover'] = {'frames': 1, 'layers': [[art('cover')]]}
SYM['sagir'] = {'doc': 'The finisher: waits on 2; the dark cover fades in 3..62.', 'frames': 62,
                'sounds': {'3': 'shell/fanfare'},
                'layers': [[clip('island_cover', 3, 62, None, [key(3, -10, -10, 20, 20, 0, 0), key(20, -10, -10, 20, 20, 0, 0.2), key(62, -10, -10, 20, 20, 0, 1)])]]}
SYM['island_makush_placed'] = {'doc': 'The basket beside the rock (the level\'s makush).', 'frames': 1, 'layers': [[art('basket')]]}

SYM['Level5'] = {
    'doc': 'Level 5, the island.', 'frames': 2,
    'layers': [[art('island_bg', to=2)],
               [clip('island_sun', 1, 2, None, [key(1, 560, 66)])],
               [clip('island_waves', 1, 2, None, [key(1, 420, 262)])],
               [clip('tree2', 1, 2, 'tree2', [key(1, *TREE2)])],
               [clip('tree1', 1, 2, 'tree1', [key(1, *TREE1)])],
               [clip('snake', 1, 2, 'snake')],
               [clip('monkey', 1, 2, 'monkey')],
               [clip('island_crab', 1, 2, None, [key(1, 772, 490)])],
               [clip('bob', 1, 2, 'bob')],
               [clip('pot', 1, 2, 'pot', [key(1, *POT)])],
               [clip('rock', 1, 2, 'rock', [key(1, *ROCK)])],
               [clip('island_makush_placed', 1, 2, 'makush', [key(1, *BASKET)])],
               [clip('island_baby', 1, 2, 'baby')],
               [clip('sagir', 1, 2, 'sagir')]]}
for layer in SYM['Level5']['layers']:
    for sp in layer:
        ks = sp.get('keys') or [key(sp['from'])]
        for k in ks: k['x'] = round(k.get('x', 0) - 420, 1); k['y'] = round(k.get('y', 0) - 265, 1)
        sp['keys'] = ks

dump(SYM, ROOT + '/assets/island/island.json')
print('baby frames', N, 'symbols', len(SYM))
