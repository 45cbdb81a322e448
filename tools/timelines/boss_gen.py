# Writes assets/boss/boss.json: the Boss room (level 9) and all its clips.
# Run: python3 tools/timelines/boss_gen.py
# The room is laid out in stage units (840 x 530); the room clip sits at (-420, -256) on Level9, which
# the shell places at (420, 256), so every position below is where it shows on the stage.
import json, math, os, sys
sys.path.insert(0, os.path.dirname(__file__))
from rig import *

ROOT = repo()
art = area_art('boss')


def at(f, x, y, **kw):
    return [key(f, x, y, **kw)]


def by_picture(fn, frames, pics):
    """A character drawn by several pictures: fn(f) -> (x, y, sx, sy, r, picture); one layer a picture,
    a span for each run of frames that shows it."""
    layers = []
    for pic in pics:
        spans, f = [], 1
        while f <= frames:
            if fn(f)[5] != pic:
                f += 1
                continue
            g = f
            while g + 1 <= frames and fn(g + 1)[5] == pic: g += 1
            spans.append(art(pic, f, g, finish([key(h, *fn(h)[:5]) for h in range(f, g + 1)])))
            f = g + 1
        layers.append(spans)
    return layers


SYM = {}


def sym(name, frames, layers, labels=None, sounds=None, doc=None, hit=None):
    s = {'frames': frames, 'layers': layers}
    if doc: s['doc'] = doc
    if labels: s['labels'] = labels
    if sounds: s['sounds'] = {str(k): v for k, v in sorted(sounds.items())}
    if hit: s['hit'] = hit
    SYM[name] = s


def button(name, x0, y0, x1, y1):
    """An invisible hit button drawn in stage units: its clip sits at (0,0)."""
    sym(name, 1, [], hit={'rect': [x0, y0, x1 - x0, y1 - y0]})


def ease(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def seg(f, pts):
    """Piecewise motion: pts = [(f, x, y, sx, sy, r), ...]; eased between points."""
    if f <= pts[0][0]: return pts[0][1:]
    for p, q in zip(pts, pts[1:]):
        if p[0] <= f <= q[0]:
            t = ease((f - p[0]) / max(1, q[0] - p[0]))
            return tuple(lerp(a, b, t) for a, b in zip(p[1:], q[1:]))
    return pts[-1][1:]


def hops(f0, f1, x0, x1, y, height=40, n=None):
    """Positions of a bouncing walk from x0 to x1: n hops."""
    n = n or max(1, round(abs(x1 - x0) / 110))
    def fn(f):
        t = (f - f0) / max(1, f1 - f0)
        x = lerp(x0, x1, t)
        ph = (t * n) % 1.0
        return (x, y - height * math.sin(math.pi * ph))
    return fn


# ---------------------------------------------------------------- the room's layout (stage units)
REST, BY = 445, 505          # the baby's rest spot
SLOT_X = [195, 257, 319, 381]
SLOT_Y = 312
PUSH = (372, 398)            # the machine's push button
KUKIA = (490, 38)            # the cuckoo clock (top of its roof)
PINE = (510, 330)            # the weight the baby pulls
PERCH = (490, 122)           # where the cuckoo shows the blue stone
REDCHAIN_X, REDUP, REDDOWN = 560, 118, 335
ROPE_X, ROPEUP, ROPEDOWN = 642, 105, 232   # down, its handle hangs just over the friend's head, in its raised hands
ORANGE_X, ORUP, ORDOWN = 702, 150, 330
DOOR = (748, 212)            # the door's hinge (top left)
LOCK = (762, 328)
WINDOW = (794, 148)          # the parrot's window over the door
TABLE = (258, 458)
REDROCK = (222, 441)
TOFLI = (300, 444)
HOLE = (530, 424)
SACKS = (606, 492)
DOG = (748, 502)
KEYFLOOR = (512, 498)
HEN = (112, 150)             # the hen on her shelf
WHITE = (146, 140)           # the white rock beside her
POT = (118, 346)
CHILLI_AT, GARLIC_AT = (156, 344), (88, 344)   # the garlic, at the cook most of the time, clear of slot 1
CHILLI_AWAY, GARLIC_AWAY = (108, 236), (166, 236)   # the chilli clear of the cook's hat
ALB_HOME = (626, 450)
FETCH = 150                  # where the friend stands under the hen

# ---------------------------------------------------------------- the baby clip
N = 3136
T = Track()
sounds = {}
HOLD = -24
UP = -155


def snd(f, name):
    sounds.setdefault(f, [])
    if name not in sounds[f]: sounds[f].append(name)


def front(f, x=REST, **kw):
    base = dict(x=x, y=BY, d=0, c=0, jy=0, hr=0, aR=None, aL=None)
    base.update(kw)
    T.k(f, **base)


def face(f, d, x, **kw):
    base = dict(x=x, y=BY, d=d, c=0, jy=0, hr=0)
    base.update(kw)
    T.k(f, **base)


def walk(f0, f1, x0, x1, **kw):
    d = 1 if x1 > x0 else -1
    face(f0, d, x0, **kw)
    face(f1, d, x1, **kw)


def shake(f, n=3, step=3, amp=10, **kw):
    for i in range(n * 2):
        T.k(f + i * step, hr=amp if i % 2 else -amp, **kw)
    T.k(f + n * 2 * step, hr=0, **kw)
    snd(f, 'common/uhuh')


def jumpreach(f, d, x, n=2, arm=UP, period=12, hold=None):
    """Hops in place reaching up with the right arm, n times."""
    for i in range(n):
        g = f + i * period
        face(g, d, x, aR=arm, aL=hold)
        T.k(g + period // 2, jy=-22, aR=arm)
        T.k(g + period - 1, jy=0, aR=arm)
        snd(g + 1, 'common/pop')


labels = {}


def label(name, f):
    labels[name] = f


# rest (drawn by babybreath on frame 1)
front(1)
# "trygetred" 2..34: jumps for something high, in vain
label('trygetred', 2)
front(2)
jumpreach(3, 0, REST, n=2, period=11)
front(26, aR=None)
shake(26, n=1, step=2, amp=8)
front(34)
# "tofli" 35..213: a snack from the table, eaten up; a new one pops up
label('tofli', 35)
front(35)
walk(36, 58, REST, 340)
face(62, -1, 340, aR=-70)
face(66, -1, 340, aR=-60)
face(72, -1, 340, aR=-120, hr=4)            # to the mouth
for g in range(74, 112, 9):
    T.k(g, hr=-4, aR=-125); T.k(g + 4, hr=4, aR=-115)
    snd(g, 'boss/chomp')
front(114, x=340, aR=None)
front(116, x=340, aR=None, hr=0)
T.k(130, hr=-6).k(140, hr=0)
front(150, x=340, aR=None)
face(186, -1, 340, aR=-40)
face(191, -1, 340, aR=None)
snd(191, 'common/pop'); snd(193, 'common/giggle')
walk(192, 210, 340, REST)
front(211); front(213)
# "catchwithe" 214..232 and "catchblue" 233..252: the friend hands a rock down
for first, cf in [(214, 228), (233, 248)]:
    label('catchwithe' if first == 214 else 'catchblue', first)
    face(first, 1, REST)
    face(first + 6, 1, REST, aR=UP, aL=-150)
    face(cf - 2, 1, REST, aR=UP, aL=-150, jy=-6)
    face(cf, 1, REST, aR=-60, aL=None)
    front(cf + 3, aR=HOLD)
    front(first + 18, aR=HOLD)
    snd(cf, 'common/pickup'); snd(cf + 1, 'common/giggle')
# "friends" 253..328: the friend is out
label('friends', 253)
face(253, 1, REST)
for g in range(258, 290, 8):
    T.k(g, aR=-160); T.k(g + 4, aR=-120)
snd(258, 'common/babble1'); snd(262, 'common/giggle')
face(292, 1, REST, aR=None, aL=None)
T.k(298, jy=-20).k(304, jy=0).k(310, jy=-20).k(316, jy=0)
snd(298, 'common/chime')
front(322); front(328)
# "trygetlock" 329..404, then "no" 405..459 (long enough that the mouse, scared off, lets the lock go
# while the baby is still shaking its head)
label('trygetlock', 329)
front(329)
walk(330, 362, REST, 716)
face(364, 1, 716, aR=-115)
for g in range(366, 380, 4):
    T.k(g, aR=-110, hr=-3); T.k(g + 2, aR=-120, hr=3)
snd(366, 'boss/rattle')
face(382, 1, 716, aR=None)
walk(384, 404, 716, REST)
label('no', 405)
front(405)
face(408, 0, REST, aR=-70, aL=-70)
shake(412, n=4, step=4)
front(446, aR=None, aL=None)
front(456); front(459)
# "alberttakeblue" 460..526: points up for the friend, then waits
label('alberttakeblue', 460)
face(460, 1, REST)
face(466, 1, REST, aR=-145, hr=-6)
snd(463, 'common/babble2')
face(478, 1, REST, aR=-145, hr=-6)
face(486, 1, REST, aR=None, hr=-8, aL=-150)
T.k(500, jy=-12).k(506, jy=0).k(512, jy=-12).k(518, jy=0)
front(524, hr=-6); front(526)
# "gotohole" 527..564: looks into the mouse hole
label('gotohole', 527)
front(527)
walk(528, 545, REST, 492)
face(552, 1, 492, c=0.9, hr=10)
face(564, 1, 492, c=0.9, hr=10)
# "nothinginhole" 565..625
label('nothinginhole', 565)
face(565, 1, 492, c=0.9, hr=10)
face(580, 1, 492, c=0.9, hr=14)
face(590, 1, 492, c=0.3, hr=0, aR=-90, aL=-90)
face(600, 1, 492, c=0, aR=-90, aL=-90, hr=8)
face(610, 1, 492, aR=-90, aL=-90, hr=-8)
face(625, 1, 492, aR=None, aL=None)
snd(592, 'common/babble3')
# "backfromhole" 626..680
label('backfromhole', 626)
face(626, 1, 492)
face(632, 1, 492, hr=6)
walk(634, 660, 492, REST)
front(662); front(680)
# "takeyellowrock" 681..738: the yellow rock from the hole
label('takeyellowrock', 681)
face(681, 1, 492, c=0.9, hr=10, aR=-50)
face(688, 1, 492, c=0.9, hr=10, aR=-40)
face(698, 1, 492, c=0, aR=-150)
face(712, 1, 492, aR=-150, jy=-10)
snd(688, 'common/pickup'); snd(700, 'common/giggle')
face(716, -1, 492, aR=HOLD)
walk(718, 734, 492, REST, aR=HOLD)
front(736, aR=HOLD); front(738, aR=HOLD)
# "scard" 739..775: the mouse jumps out at the baby
label('scard', 739)
face(739, 1, 492, c=0.9, hr=10)
face(744, 1, 480, c=0, jy=-26, aR=-160, aL=-160, hr=-10)
face(750, 1, 470, jy=0, aR=-150, aL=-150)
snd(742, 'common/whoosh')
walk(752, 770, 470, REST, aR=-150, aL=-150)
front(772); front(775)
# "touchorangechain" 776..880: a tug, and the chain goes up
label('touchorangechain', 776)
front(776)
walk(777, 805, REST, ORANGE_X - 30)
face(812, 1, ORANGE_X - 30, aR=UP)
face(818, 1, ORANGE_X - 30, aR=UP, jy=-8)
face(822, 1, ORANGE_X - 30, aR=-120, jy=0, c=0.3)
face(832, 1, ORANGE_X - 30, aR=None, c=0)
snd(818, 'common/pop')
face(840, 1, ORANGE_X - 30, aR=None, hr=-10)
walk(842, 872, ORANGE_X - 30, REST)
front(874); front(880)
# "trygetorange" 881..988, "trygetpink" 989..1101, "trygetgarlick" 1102..1213: too high for the baby
for name, f0, x, d, last in [('trygetorange', 881, ORANGE_X - 30, 1, 988), ('trygetpink', 989, ROPE_X - 28, 1, 1101),
                             ('trygetgarlick', 1102, 208, -1, 1213)]:
    label(name, f0)
    front(f0)
    arrive = f0 + 1 + max(14, round(abs(x - REST) / 7.6))
    walk(f0 + 1, arrive, REST, x)
    jumpreach(arrive + 2, d, x, n=2, period=12)
    face(arrive + 28, d, x, aR=None)
    shake(arrive + 30, n=2, step=3, amp=9)
    back0 = arrive + 44
    back1 = last - 8
    walk(back0, back1, x, REST)
    front(back1 + 1); front(last)
# "takecheese" 1214..1294: the cheese off the red chain; "cheeseloop" waits with it
label('takecheese', 1214)
CH = REDCHAIN_X - 22
front(1214)
walk(1215, 1227, REST, CH)
face(1231, 1, CH, aR=UP, jy=-14)
face(1233, 1, CH, aR=UP, jy=-16)
face(1240, 1, CH, aR=-120, jy=0)
snd(1233, 'common/pickup')
front(1244, x=CH, aR=HOLD)
label('cheeseloop', 1254)   # on its release frame: every return lets the lock go at once
front(1254, x=CH, aR=HOLD)
T.k(1260, jy=-4).k(1270, jy=0).k(1284, hr=4).k(1294, hr=0)
# "cheeseno" 1295..1328
label('cheeseno', 1295)
front(1295, x=CH, aR=HOLD)
shake(1298, n=3, step=3, aR=HOLD)
front(1326, x=CH, aR=HOLD); front(1328, x=CH, aR=HOLD)
# "cheesehole" 1329..1405: the cheese laid at the hole
label('cheesehole', 1329)
front(1329, x=CH, aR=HOLD)
walk(1330, 1340, CH, 492, aR=HOLD)
face(1350, 1, 492, c=0.9, aR=-60)
face(1378, 1, 492, c=0.9, aR=-55)
face(1380, 1, 492, c=0.9, aR=None)
snd(1379, 'common/drop')
face(1388, 1, 492, c=0)
walk(1390, 1403, 492, REST)
front(1404); front(1405)
# "gotosakim" 1406..1563: a poke at the sacks, and out jumps the mouse
label('gotosakim', 1406)
front(1406)
walk(1407, 1428, REST, SACKS[0] - 62)
face(1431, 1, SACKS[0] - 62, aR=-75)
face(1435, 1, SACKS[0] - 62, aR=-60, c=0.2)
face(1439, 1, SACKS[0] - 62, aR=-75, c=0)
face(1442, 1, SACKS[0] - 110, aR=-150, aL=-150, jy=-18, hr=-8)
face(1448, 1, SACKS[0] - 140, aR=-150, aL=-150, jy=0)
snd(1442, 'common/whoosh')
face(1466, 1, SACKS[0] - 140, aR=None, aL=None, hr=-6)
face(1500, 1, SACKS[0] - 140, hr=6)
walk(1530, 1554, SACKS[0] - 140, REST)
front(1556); front(1563)
# "takekeyfromshatiach" 1564..1680: the dog gives the key; "keyloop" waits with it
label('takekeyfromshatiach', 1564)
KD = DOG[0] - 150
front(1564)
walk(1565, 1584, REST, KD)
face(1586, 1, KD, aR=-70)
face(1590, 1, KD, aR=-70)
face(1594, 1, KD, aR=HOLD)
snd(1591, 'common/pickup'); snd(1593, 'common/giggle')
walk(1596, 1614, KD, REST, aR=HOLD)
front(1615, aR=HOLD)
label('keyloop', 1620)      # on its release frame, as the other loops
front(1620, aR=HOLD)
T.k(1640, jy=-4).k(1650, jy=0).k(1668, hr=4).k(1680, hr=0)
# "combainkeyandorange" 1681..1787: the key hung on the orange chain
label('combainkeyandorange', 1681)
front(1681, aR=HOLD)
walk(1682, 1708, REST, ORANGE_X - 30, aR=HOLD)
face(1716, 1, ORANGE_X - 30, aR=UP)
face(1741, 1, ORANGE_X - 30, aR=UP, jy=-6)
face(1746, 1, ORANGE_X - 30, aR=None, jy=0)
snd(1741, 'boss/click'); snd(1744, 'common/giggle')
walk(1750, 1778, ORANGE_X - 30, REST)
front(1780); front(1787)
# "keyno" 1788..1822
label('keyno', 1788)
front(1788, aR=HOLD)
shake(1790, n=3, step=3, aR=HOLD)
front(1812, aR=HOLD); front(1822, aR=HOLD)
# "keykukia" 1823..1953: the key does not fit the clock
label('keykukia', 1823)
front(1823, aR=HOLD)
walk(1824, 1832, REST, 478, aR=HOLD)
face(1840, 1, 478, aR=UP)
for g in range(1842, 1880, 8):
    T.k(g, aR=-150, jy=-6); T.k(g + 4, aR=-160, jy=0)
face(1884, 1, 478, aR=HOLD)
shake(1888, n=3, step=3, aR=HOLD)
walk(1912, 1924, 478, REST, aR=HOLD)
front(1926, aR=HOLD); front(1953, aR=HOLD)
# "keylock" 1954..2076: the key does not fit the lock either
label('keylock', 1954)
front(1954, aR=HOLD)
walk(1955, 1990, REST, 716, aR=HOLD)
face(1996, 1, 716, aR=-115)
for g in range(1998, 2030, 4):
    T.k(g, aR=-110, hr=-3); T.k(g + 2, aR=-120, hr=3)
snd(2000, 'boss/rattle')
face(2032, 1, 716, aR=HOLD)
walk(2036, 2070, 716, REST, aR=HOLD)
front(2072, aR=HOLD); front(2076, aR=HOLD)
# "trowkey" 2077..2116: down on the floor with it
label('trowkey', 2077)
front(2077, aR=HOLD)
face(2086, 1, REST, aR=-170, hr=-4)
face(2096, 1, REST, aR=-40, hr=4)
snd(2097, 'common/whoosh'); snd(2113, 'common/drop')
shake(2100, n=2, step=3)
front(2114); front(2116)
# "takekeyfromfloor" 2117..2192
label('takekeyfromfloor', 2117)
front(2117)
walk(2118, 2128, REST, KEYFLOOR[0] - 34)
face(2140, 1, KEYFLOOR[0] - 34, c=0.9, aR=-45)
face(2158, 1, KEYFLOOR[0] - 34, c=0.9, aR=-45)
face(2166, 1, KEYFLOOR[0] - 34, c=0, aR=HOLD)
snd(2158, 'common/pickup')
walk(2168, 2180, KEYFLOOR[0] - 34, REST, aR=HOLD)
front(2182, aR=HOLD); front(2192, aR=HOLD)
# "turnkukia" 2193..2284: a pull on the clock's weight
label('turnkukia', 2193)
front(2193)
walk(2194, 2204, REST, PINE[0] - 34)
face(2212, 1, PINE[0] - 34, aR=UP)
face(2228, 1, PINE[0] - 34, aR=UP, jy=-10)
face(2237, 1, PINE[0] - 34, aR=-125, jy=0, c=0.35)
face(2244, 1, PINE[0] - 34, aR=None, c=0, hr=-8)
snd(2237, 'common/pop')
face(2262, 1, PINE[0] - 34, hr=-8)
walk(2264, 2276, PINE[0] - 34, REST)
front(2278, hr=-6); front(2284)
# "takeRedrock" 2285..2358 and "redrockloop" 2359..2423: the red rock from the table
label('takeRedrock', 2285)
TR = REDROCK[0] + 40
front(2285)
walk(2286, 2312, REST, TR)
face(2320, -1, TR, c=0.4, aR=-60)
face(2333, -1, TR, c=0.4, aR=-60)
face(2340, -1, TR, c=0, aR=HOLD)
snd(2333, 'common/pickup')
walk(2341, 2356, TR, REST, aR=HOLD)
front(2358, aR=HOLD)
label('redrockloop', 2359)  # on its release frame
front(2359, aR=HOLD)
T.k(2380, jy=-4).k(2390, jy=0).k(2406, hr=4).k(2423, hr=0)
# "redrockno" 2424..2512
label('redrockno', 2424)
front(2424, aR=HOLD)
face(2430, 0, REST, aR=-120)
shake(2436, n=3, step=4, aR=-120)
front(2466, aR=HOLD); front(2512, aR=HOLD)
# "rocktokukia" 2513..2641
label('rocktokukia', 2513)
front(2513, aR=HOLD)
walk(2514, 2524, REST, 478, aR=HOLD)
face(2534, 1, 478, aR=UP)
face(2560, 1, 478, aR=UP, jy=-8)
face(2570, 1, 478, aR=HOLD, jy=0)
shake(2574, n=3, step=3, aR=HOLD)
walk(2600, 2612, 478, REST, aR=HOLD)
front(2614, aR=HOLD); front(2641, aR=HOLD)
# "rocktoshatiach" 2642..2675: the dog does not want a rock
label('rocktoshatiach', 2642)
front(2642, aR=HOLD)
face(2646, 1, REST, aR=-90)
face(2652, 1, REST, aR=-90)
shake(2654, n=2, step=3, aR=HOLD)
front(2670, aR=HOLD); front(2675, aR=HOLD)
# "rocktohole" 2676..2792
label('rocktohole', 2676)
front(2676, aR=HOLD)
walk(2677, 2690, REST, 492, aR=HOLD)
face(2700, 1, 492, c=0.9, aR=-55)
face(2730, 1, 492, c=0.9, aR=-55)
face(2740, 1, 492, c=0, aR=HOLD)
shake(2742, n=3, step=3, aR=HOLD)
walk(2764, 2778, 492, REST, aR=HOLD)
front(2780, aR=HOLD); front(2792, aR=HOLD)
# "putRockInPlace" 2793..2819, then "level1".."level4": thrown into the slot chosen
label('putRockInPlace', 2793)
PT = 430
front(2793, aR=HOLD)
walk(2794, 2806, REST, PT, aR=HOLD)
face(2808, -1, PT, aR=HOLD)
face(2819, -1, PT, aR=HOLD)
THROWS = [(2820, 2835, 2847), (2848, 2861, 2877), (2878, 2890, 2902), (2903, 2915, 2927)]
for n, (f0, fc, last) in enumerate(THROWS):
    label('level%d' % (n + 1), f0)
    face(f0, -1, PT, aR=HOLD)
    face(f0 + 4, -1, PT, aR=40, c=0.3)
    face(f0 + 8, -1, PT, aR=-165, c=0, jy=-8)
    face(f0 + 11, -1, PT, aR=-150, jy=0)
    face(fc + 2, -1, PT, aR=None, hr=-8)
    front(last, x=PT)
    snd(f0 + 8, 'common/whoosh'); snd(fc, 'common/pop'); snd(fc + 2, 'common/giggle')
# "backfromroksplace" 2928..2954
label('backfromroksplace', 2928)
front(2928, x=PT)
walk(2930, 2944, PT, REST)
front(2946); front(2954)
# "pushthebut" 2955..3041: the big button
label('pushthebut', 2955)
front(2955)
walk(2956, 2966, REST, PUSH[0] + 44)
face(2980, -1, PUSH[0] + 44, aR=-80)
face(2992, -1, PUSH[0] + 44, aR=-80, c=0.2)
face(2995, -1, PUSH[0] + 44, aR=-75, c=0.3)
face(3002, -1, PUSH[0] + 44, aR=None, c=0)
front(3010, x=PUSH[0] + 44, hr=-6)
walk(3026, 3038, PUSH[0] + 44, REST)
front(3039); front(3041)
# "lookup" 3042..3116, "smileup" 3117..3136: the end
label('lookup', 3042)
front(3042, hr=0)
front(3056, hr=-10, aR=-20, aL=20)
front(3116, hr=-10, aR=-20, aL=20)
label('smileup', 3117)
front(3117, hr=-6, aR=-165, aL=165)
T.k(3124, jy=-24).k(3130, jy=0).k(3136, jy=-6)
snd(3117, 'common/giggle'); snd(3124, 'common/chime')

P = poses(T, 1, N)
stop_at_cuts(P, 1, N)
for f in range(3, N + 1):
    if P[f].walking and P[f - 1].walking and int(P[f].phase * 2) != int(P[f - 1].phase * 2):
        snd(f, 'common/step')
PC = {f: pieces(P[f]) for f in range(1, N + 1)}


def rig(name, sym_, child=None, a=2, b=N):
    ks = finish([key(f, *PC[f][name]) for f in range(a, b + 1)])
    return clip(sym_, a, b, child, ks)


def in_hand(dx=0, dy=-6, sc=1):
    def fn(f):
        pc = PC[f]; m = pc['m']
        hx, hy = pc['handR']
        return (hx + m * dx, hy + dy, sc, sc, 0)
    return fn


def from_to(a, b, p0, p1, arc=0, r0=0, r1=0):
    def fn(f):
        t = (f - a) / max(1, b - a)
        x = lerp(p0[0], p1[0], t); y = lerp(p0[1], p1[1], t) - arc * math.sin(math.pi * t)
        return (x, y, 1, 1, lerp(r0, r1, t))
    return fn


B = []  # the baby's layers, bottom to top
# the cook's corner and the hen's shelf, the friend, the chains and the rope, the door, the table and the floor things
B.append([clip('boss_man', 1, N, 'man')])
B.append([clip('boss_lavan', 1, N, 'lavan', at(1, *HEN))])
# the back of the room (the friend walks there, behind the things on the front floor, and is hidden
# behind the door until it opens), then the front floor
B.append([clip('boss_mouse', 1, N, 'mouse', at(1, *HOLE))])
B.append([clip('boss_albert', 1, N, 'albert')])
# the chains and the rope hang in front of the friend: come down while it stands at its spot, their ends
# (the cheese, the hook, the rope's handle) must still show
B.append([clip('boss_redchine', 1, N, 'redchine', at(1, REDCHAIN_X, 0))])
B.append([clip('boss_rope', 1, N, 'rope', at(1, ROPE_X, 0))])
B.append([clip('boss_orangechine', 1, N, 'orangechine', at(1, ORANGE_X, 0))])
B.append([clip('boss_menash', 1, N, 'menash')])
B.append([clip('boss_frontable', 1, N, 'frontable', at(1, *TABLE))])
B.append([clip('boss_tofli', 1, N, 'tofli', at(1, *TOFLI))])
B.append([clip('boss_sakim', 1, N, 'sakim', at(1, *SACKS))])
B.append([clip('boss_shatiach', 1, N, 'shatiach', at(1, *DOG))])
B.append([clip('boss_keyflore', 1, N, 'keyflore', at(1, *KEYFLOOR))])
# the baby: at rest the breathing baby, else the rig
B.append([clip('boss_babybreath', 1, 1, 'babybreath', at(1, REST, BY))])
B.append([rig('legL', 'baby_leg')])
B.append([rig('legR', 'baby_leg')])
B.append([rig('body', 'baby_body')])
B.append([rig('head', 'baby_head', 'head')])
# the eyes turned up: watching the friend jump for the clock, and at the end
B.append([art('eyes_up', a_, b_, keys_of(a_, b_, lambda f: PC[f]['head'])) for a_, b_ in [(466, 524), (3046, 3136)]])
B.append([rig('armL', 'baby_arm')])
B.append([rig('armR', 'baby_arm')])
# what the baby holds
held = []
held.append(art('tofli_bite', 66, 110, keys_of(66, 110, lambda f: in_hand(dy=-4, sc=lerp(1, 0.3, (f - 66) / 44))(f))))
held.append(art('cheese', 1233, 1378, keys_of(1233, 1378, in_hand(dy=-8))))
B.append(held)
keys_ = []
keys_.append(art('key', 1591, 1740, keys_of(1591, 1740, in_hand(dy=-4))))
keys_.append(art('key', 1788, 2096, keys_of(1788, 2096, in_hand(dy=-4))))
keys_.append(art('key', 2097, 2113, keys_of(2097, 2113, from_to(2097, 2113, PC[2097]['handR'], KEYFLOOR, arc=40, r1=540))))
keys_.append(art('key', 2158, 2192, keys_of(2158, 2192, in_hand(dy=-4))))
B.append(keys_)
rock = [clip('boss_heldrock', 229, 232, 'heldrock', keys_of(229, 232, in_hand(dy=-8))),
        clip('boss_heldrock', 249, 252, 'heldrock', keys_of(249, 252, in_hand(dy=-8))),
        clip('boss_heldrock', 689, 738, 'heldrock', keys_of(689, 738, in_hand(dy=-8))),
        clip('boss_heldrock', 2333, 2827, 'heldrock', keys_of(2333, 2827, in_hand(dy=-8)))]
for n, (f0, fc, last) in enumerate(THROWS):
    if n == 0: continue
    rock.append(clip('boss_heldrock', f0, f0 + 7, 'heldrock', keys_of(f0, f0 + 7, in_hand(dy=-8))))
flying = []
for n, (f0, fc, last) in enumerate(THROWS):
    a = f0 + 8
    flying.append(clip('boss_heldrock', a, fc - 1, 'flyrock',
                       keys_of(a, fc - 1, from_to(a, fc - 1, PC[a]['handR'], (SLOT_X[n], SLOT_Y - 8), arc=70, r1=-360))))
B.append(rock)
B.append(flying)
B.append([clip('baby_hand', 2, N, 'hand', finish([key(f, *PC[f]['handR'], PC[f]['m'], 1, 0) for f in range(2, N + 1)]))])
B.append([art('common/baby_heart', 300, 326, [key(300, REST + 30, 320, 0.4, 0.4), key(308, REST + 30, 300), key(326, REST + 40, 250, 1, 1, 0, 0)]),
          art('common/baby_heart', 3124, 3136, [key(3124, REST + 30, 320, 0.4, 0.4), key(3136, REST + 34, 280)])])
B.append([art('common/baby_sweat', 744, 770, [key(744, 475, 350), key(770, 475, 372, a=0)])])
# the hit buttons, over everything
BTNS = [('btn2', TOFLI[0] - 32, TOFLI[1] - 38, TOFLI[0] + 32, TOFLI[1] + 22),
        ('btn3', 455, 38, 532, PINE[1] + 22),
        ('btn4', PUSH[0] - 32, PUSH[1] - 32, PUSH[0] + 32, PUSH[1] + 32),
        ('redstonbut', REDROCK[0] - 32, REDROCK[1] - 38, REDROCK[0] + 32, REDROCK[1] + 24),
        ('shatiachbut', DOG[0] - 70, DOG[1] - 62, DOG[0] + 62, DOG[1] + 26),
        ('holebut', HOLE[0] - 32, HOLE[1] - 36, HOLE[0] + 32, HOLE[1] + 26),
        ('sakimbtn', SACKS[0] - 44, SACKS[1] - 70, SACKS[0] + 44, SACKS[1] + 24),
        ('lockbtn', LOCK[0] - 28, LOCK[1] - 32, LOCK[0] + 32, LOCK[1] + 32),
        ('whitebtn', WHITE[0] - 30, WHITE[1] - 34, WHITE[0] + 32, WHITE[1] + 28),
        ('bluerokebtn', PERCH[0] - 36, PERCH[1] - 36, PERCH[0] + 36, PERCH[1] + 36)]
for name, x0, y0, x1, y1 in BTNS:
    button('boss_' + name, x0, y0, x1, y1)
    B.append([clip('boss_' + name, 1, N, name)])
sym('boss_baby', N, B, labels, sounds,
    doc='The baby and almost every prop of the room. Frame 1: rest, empty-handed.')

# the breathing baby at rest, with its own head
def breath_pose(f):
    return Pose(x=0, y=0, d=0, jy=-1.5 * math.sin(2 * math.pi * (f - 1) / 36))
BL = []
for name, s_, child in [('legL', 'baby_leg', None), ('legR', 'baby_leg', None), ('body', 'baby_body', None),
                        ('head', 'baby_head', 'head'), ('armL', 'baby_arm', None), ('armR', 'baby_arm', None)]:
    ks = []
    for f in range(1, 37):
        p = breath_pose(f); pc = pieces(p)
        x, y, sx, sy, r = pc[name]
        if name.startswith('leg'): y -= p.jy  # the feet stay on the ground
        ks.append(key(f, x, y, sx, sy, r))
    BL.append([clip(s_, 1, 36, child, finish(ks))])
sym('boss_babybreath', 36, BL, doc='The baby at rest, breathing; child head (with mouth).')

# ---------------------------------------------------------------- props the baby handles
sym('boss_heldrock', 4, [[art('stone_red', 1), art('stone_yellow', 2), art('stone_blue', 3), art('stone_white', 4)]],
    doc='A rock in the hand: 1 red, 2 yellow, 3 blue, 4 white; picks rockcolor when it shows.')
sym('boss_tofli', 1, [[art('tofli')]], doc='The snack on the table.')
sym('boss_frontable', 1, [[art('table')], [clip('boss_redrock', 1, 1, 'rockshadow', at(1, REDROCK[0] - TABLE[0], 0))],
                          [clip('boss_stonepic', 1, 1, 'redrock', at(1, REDROCK[0] - TABLE[0], REDROCK[1] - TABLE[1]))]],
    doc='The table with the red rock and its shadow.')
sym('boss_redrock', 1, [[art('rock_shadow')]])
sym('boss_stonepic', 1, [[art('stone_red')]])
button('boss_keybtn', -34, -36, 34, 24)
sym('boss_keyflore', 1, [[art('key', keys=[key(1, 0, 0, r=80)])], [clip('boss_keybtn', 1, 1, 'btn')]],
    doc='The key on the floor, where the baby threw it.')

# ---------------------------------------------------------------- the colour machine
COLN = ['red', 'yellow', 'blue', 'white', 'orange', 'purple', 'green', 'pink', 'cream', 'sky', 'none']
sym('boss_colors', 11, [[art('btncol_%d' % i, i) for i in range(1, 12)]], doc='The button\'s colour, by colour number.')
sym('boss_watercolors', 11, [[art('water_%d' % i, i) for i in range(1, 12)]], doc='The water in the tank, by colour number.')
sym('boss_tubecolors', 11, [[art('tube_%d' % i, i) for i in range(1, 12)]], doc='The water in a tube, by colour number.')
sym('boss_waterpart', 1, [[clip('boss_watercolors', 1, 1, 'colors')]])
sym('boss_tubepart', 1, [[clip('boss_tubecolors', 1, 1, 'colors')]])
SYM['boss_tubepart']['doc'] = 'A tube of the water display.'
sym('boss_mask1', 4, [[art('glint', i, keys=[key(i, SLOT_X[i - 1], 256)]) for i in range(1, 5)]],
    doc='A glint on the tube over the highest slot that is on.')
sym('boss_mask3', 4, [[art('glint', i, keys=[key(i, SLOT_X[i - 1], 236, 0.8, 0.8)]) for i in range(1, 5)]],
    doc='A glint on the tube over the lowest slot that is on.')
PAIRS = [(1, 4), (1, 3), (1, 2), (2, 4), (2, 3), (3, 4)]
sym('boss_mask2', 7, [[art('arc_%d%d' % p, i + 1) for i, p in enumerate(PAIRS)]],
    doc='A little rainbow joining the two slots that are on (1..6 by pair), 7 none.')
sym('boss_water', 1, [[clip('boss_tubepart', 1, 1, 'w1', at(1, 285, 214))],
                      [clip('boss_waterpart', 1, 1, 'w2', at(1, 285, 150))],
                      [clip('boss_tubepart', 1, 1, 'w3', at(1, 285, 232))],
                      [clip('boss_mask1', 1, 1, 'mask1')], [clip('boss_mask2', 1, 1, 'mask2')], [clip('boss_mask3', 1, 1, 'mask3')]],
    doc='The water over the machine: w2 the mixed colour in the tank, w1/w3 the feed tubes, and glints.')
sym('boss_stone', 5, [[art('stone_red', 2), art('stone_yellow', 3), art('stone_blue', 4), art('stone_white', 5)]],
    doc='The stone in a slot: 1 empty, 2 red, 3 yellow, 4 blue, 5 white.')
button('boss_slotbtn', -31, -32, 31, 28)   # its foot clear of the stove's top
sym('boss_slot', 20, [[art('slot', 1, 20)],
                      [art('slot_glow', 2, 19, [key(2, a=0), key(8, a=1), key(12, a=1), key(19, a=0)])],
                      [clip('boss_stone', 1, 20, 'stone', [key(1, 0, 4), key(2, 0, 4), key(8, 0, -4), key(12, 0, -4), key(19, 0, 4)])],
                      [clip('boss_slotbtn', 1, 1, 'btn1')], [clip('boss_slotbtn', 11, 11, 'btn2')]],
    labels={'in': 2, 'out': 12}, sounds={2: ['boss/click'], 8: ['boss/bubble'], 12: ['boss/click']},
    doc='A slot: 1 rest (btn1), "in" 2..11 lights up (on at 11, btn2), "out" 12..20 goes dark.')
sym('boss_pushbtn', 20, [[art('push_base', 1, 20)],
                         [clip('boss_colors', 1, 20, 'colors', [key(1), key(3, 0, 6, 1.04, 0.86), key(10, 0, 6, 1.04, 0.86), key(14, 0, 0)])],
                         [art('push_shine', 1, 20, [key(1), key(3, 0, 6), key(10, 0, 6), key(14, 0, 0)])]],
    sounds={3: ['boss/bloop'], 12: ['boss/bubble']}, doc='The push button: pressed 2..11, acts on 12, up again by 20.')
sym('boss_game', 1, [[art('machine')], [clip('boss_water', 1, 1, 'water')], [art('tank_front')],
                     *[[clip('boss_slot', 1, 1, 's%d' % (i + 1), at(1, SLOT_X[i], SLOT_Y))] for i in range(4)],
                     [clip('boss_pushbtn', 1, 1, 'btn', at(1, *PUSH))]],
    doc='The colour machine: slots s1..s4, the push button btn, the water.')

# ---------------------------------------------------------------- chains and the rope
def hanging(name, chain_art, up, down, downf, total, child_sym, child_name, bsym, bw, sounds_):
    def y(f):
        if f <= 2: return up
        if f <= downf: return lerp(up, down, ease((f - 2) / (downf - 2)))
        return lerp(down, up, ease((f - downf) / (total - 4 - downf))) if f <= total - 4 else up
    ks = finish([key(f, 0, y(f)) for f in range(1, total + 1)])
    layers = [[art(chain_art, 1, total, ks)]]
    if child_sym: layers.append([clip(child_sym, 1, total, child_name, ks)])
    layers.append([clip('boss_btnclip', 1, total, 'cheesebut' if name == 'boss_redchine' else 'but', ks)])
    return layers


def hb(name, w, h, dy=0):
    button(name, -w / 2, dy - h / 2, w / 2, dy + h / 2)


button('boss_hangbtn', -32, -8, 32, 56)
sym('boss_btnclip', 1, [[clip('boss_hangbtn', 1, 1, 'btn')]])
sym('boss_chaincheese', 1, [[art('cheese', keys=[key(1, 0, 20)])]])   # the chain's end goes into it
sym('boss_chainkey', 1, [[art('key', keys=[key(1, 0, 26, r=90)])]])
sym('boss_redchine', 90, hanging('boss_redchine', 'chain_red', REDUP, REDDOWN, 50, 90, 'boss_chaincheese', 'cheese', None, 0, None),
    sounds={3: ['boss/chain'], 51: ['boss/chain']}, doc='The red chain with the cheese: up (2), down 3..50, up again 51..90.')
sym('boss_orangechine', 92, hanging('boss_orangechine', 'chain_orange', ORUP, ORDOWN, 45, 92, 'boss_chainkey', 'key', None, 0, None),
    sounds={3: ['boss/chain'], 46: ['boss/chain']}, doc='The orange chain with its hook: up (2), down 3..45, up 46..92 (the top on 89).')
rope_layers = hanging('boss_rope', 'rope_pink', ROPEUP, ROPEDOWN, 40, 80, None, None, None, 0, None)
rope_layers.insert(0, [clip('boss_ropein', 1, 80, 'ropein', at(1, 0, 0))])
sym('boss_rope', 80, rope_layers, sounds={3: ['boss/chain'], 41: ['boss/chain']},
    doc='The pink rope: up (2), down 3..40, up 41..80; ropein is the closing.')
# the closing: the roof opens and balloons come down
RN = 265
def balloon(i, x0, f0):
    return art('balloon%d' % (i % 3 + 1), f0, RN, [key(f0, x0 - ROPE_X, -40), key(f0 + 110, x0 - ROPE_X + 20, 200, r=6),
                                                   key(RN, x0 - ROPE_X - 10, 330, r=-6)])
sym('boss_ropein', RN, [[art('sunbeam', 20, RN, [key(20, 0, 0, 2, 2, a=0), key(60, 0, 0, 2, 2, a=0.8), key(RN, 0, 0, 2, 2, a=0.8)])],
                        [art('hatch_open', 2, RN, [key(2, 0, 0, 1, 0.1), key(30, 0, 0, 1, 1)])],
                        [balloon(i, x, f) for i, (x, f) in enumerate([(500, 60)])],
                        [balloon(1, 600, 80)], [balloon(2, 700, 70)], [balloon(3, 420, 100)], [balloon(4, 760, 110)],
                        [art('confetti', 50, RN, [key(50, -100, 0), key(RN, -110, 300)])],
                        [art('confetti', 70, RN, [key(70, 60, -20, r=40), key(RN, 70, 320, r=80)])]],
    sounds={2: ['boss/creak'], 40: ['boss/tada'], 160: ['common/chime'], 200: ['common/giggle']},
    doc='The rope pulled: the roof opens, sun and balloons come in (2..265).')

# ---------------------------------------------------------------- the cook's corner
def spice(name, pic, at_, away, near, atf, left, total, shakeEnd):
    def pos(f):
        if f == 1: return away
        if f <= atf: return tuple(lerp(a, b, ease((f - 2) / (atf - 2))) for a, b in zip(away, at_))
        if f <= atf + 1: return at_
        return tuple(lerp(a, b, ease((f - atf - 1) / (total - atf - 1))) for a, b in zip(at_, away))
    def arcpos(f):
        x, y = pos(f)
        lift = 0
        if 2 <= f <= atf: lift = 30 * math.sin(math.pi * (f - 2) / (atf - 2))
        elif f > atf + 1: lift = 30 * math.sin(math.pi * (f - atf - 1) / (total - atf - 1))
        return (x, y - lift, 1, 1, 0)
    inner = name + '_in'
    button('boss_spicebtn', -30, -58, 30, 4)
    shake_keys = [key(1), key(2), key(shakeEnd - 1, 0, 0)]
    wob = [key(f, 0, -20 - (6 if f % 2 else 0), 1, 1, 25 if f % 2 else -25) for f in range(3, shakeEnd)]
    sym('boss_' + inner, shakeEnd, [[art(pic, 1, shakeEnd, finish([key(1)] + [key(2, 0, -20)] + wob + [key(shakeEnd, 0, -20)]))],
                                    [clip('boss_spicebtn', 1, shakeEnd, 'btn')]],
        labels={'shake': 2}, sounds={2: ['boss/shake']}, doc='The spice itself; "shake" loops over the pot.')
    sym('boss_' + name, total, [[clip('boss_' + inner, 1, total, name, keys_of(1, total, arcpos))]],
        labels={'pose1': 2, 'pose2': atf + 1}, sounds={2: ['common/whoosh'], atf + 2: ['common/whoosh'], atf: ['common/drop']},
        doc='A spice: 1 away, "pose1" to the cook (stands at %d), "pose2" away again.' % atf)


spice('chilli', 'chilli', CHILLI_AT, CHILLI_AWAY, 45, 60, 73, 78, 9)
spice('garlic', 'garlic', GARLIC_AT, GARLIC_AWAY, 24, 49, 66, 70, 8)
CK = 390
CX, CY = 58, 432             # the cook, a step clear of the stage's left edge
def cook_arm(f):
    if f <= 36 or 292 > f > 283: return -50 + 25 * math.sin(2 * math.pi * f / 18)   # stirring
    if f <= 150: return -100 if 50 <= f <= 140 else -50                               # tasting spoon
    if f <= 161: return -60
    if f <= 197: return -40
    if f <= 291: return -140 if 205 <= f <= 255 else -60                              # reaching for the spice
    return -110 if f < 330 else -50
def cook_head(f):
    if 140 <= f <= 161: return 8 * math.sin(2 * math.pi * f / 6)
    if 300 <= f <= 389: return 6 * math.sin(2 * math.pi * f / 30)
    return 3 * math.sin(2 * math.pi * f / 48)
sym('boss_cookhead', 1, [[art('cook_head')]])
sym('boss_inert', 1, [[art('cook_apron')]])
sym('boss_pot', 2, [[art('pot_good', 1), art('pot_hot', 2)]], doc='The pot: 1 a good dish, 2 burnt red.')
sym('boss_puff', 66, [[art('steam', 1, 66, [key(1, 0, 0, 0.6, 0.6, a=0.9), key(66, 0, -60, 1.2, 1.2, a=0)])]])
sym('boss_smoke', 2, [[art('steam_cloud', 1), art('smoke_dark', 2)], [clip('boss_puff', 1, 2, 'puff')]])
sym('boss_smokeall', 2, [[clip('boss_smoke', 2, 2, 'smoke')]], doc='1 nothing; 2 the steam over the pot (dark when hot).')
cook_layers = [[art('cook_body', 1, CK, [key(1, CX, CY)])],
               [clip('boss_inert', 1, CK, 'mc', at(1, CX, CY))],
               [clip('boss_cookhead', 1, CK, 'head', keys_of(1, CK, lambda f: (CX, CY - 118, 1, 1, cook_head(f))))],
               [art('cook_arm', 1, CK, keys_of(1, CK, lambda f: (CX + 22, CY - 96, 1, 1, cook_arm(f))))],
               [clip('boss_pot', 1, CK, 'put', at(1, *POT))],
               [clip('boss_smokeall', 1, CK, 'smokeAll', at(1, POT[0], POT[1] - 30))],
               [art('cook_yuck', 151, 161, [key(151, CX + 30, CY - 150, 0.6, 0.6), key(156, CX + 30, CY - 160)]),
                art('cook_yum', 300, CK, [key(300, CX + 26, CY - 150, 0.5, 0.5), key(312, CX + 26, CY - 170), key(CK, CX + 30, CY - 176)])],
               [art('dish', 317, CK, [key(317, 78, 338, 0.3, 0.3), key(323, 78, 338)])]]
# the cook's face shows how it tastes
sym('boss_cook', CK, cook_layers,
    labels={'cookLoop': 2, 'taste': 37, 'tasteBad': 151, 'takeSpice': 162, 'run': 198, 'tasteGood': 292},
    sounds={3: ['boss/stir'], 20: ['boss/stir'], 60: ['boss/yum'], 151: ['boss/yuck'], 205: ['common/babble2'],
            213: ['boss/sizzle'], 283: ['boss/sizzle'], 295: ['boss/yum'], 317: ['common/chime']},
    doc='The cook: stirs, takes a spice, tastes; good dish from 292 (done on 317).')
sym('boss_man', 1, [[art('cook_corner')], [clip('boss_inert', 1, 1, 'mcmc', at(1, 0, 0))],
                    [clip('boss_cook', 1, 1, 'cook')],
                    [clip('boss_chilli', 1, 1, 'chilli')], [clip('boss_garlic', 1, 1, 'garlic')]],
    doc='The cook\'s corner: the cook, the spices chilli and garlic.')

# ---------------------------------------------------------------- characters
# the friend: behind the door (2), out to its spot, fetches the rocks, pulls the rope
AN = 340
AX0, AY = 792, 440
def albert(f):
    hx, hy = ALB_HOME
    if f <= 2: return (AX0, AY, 0.9, 0.9, 0, 'albert_hidden')
    if f <= 16:
        x, y = hops(3, 16, AX0, 700, AY, 24, 1)(f); return (x, y, 1, 1, 0, 'albert_up' if f > 12 else 'albert')
    if f <= 60: return (700, AY, 1, 1, 6 * math.sin(f / 3), 'albert_up' if (f // 8) % 2 else 'albert')
    if f <= 100:
        x, y = hops(61, 100, 700, hx, hy, 30, 1)(f); return (x, y, 1, 1, 0, 'albert')
    if f <= 102: return (hx, hy, 1, 1, 0, 'albert')
    # jumptoblue
    if f <= 130:
        x, y = hops(103, 130, hx, 500, hy, 30, 1)(f); return (x, y, 1, 1, 0, 'albert')
    if f <= 148: return (500, hy + 6 * (f > 140), 1.04 if f > 140 else 1, 0.92 if f > 140 else 1, 0, 'albert')
    if f <= 164:
        t = ease((f - 148) / 16); return (500, hy - 150 * t, 0.95, 1.05, 0, 'albert_up')
    if f <= 178:
        t = ease((f - 164) / 14); return (500, hy - 150 * (1 - t), 1, 1, 0, 'albert_up')
    if f <= 190:
        x, y = hops(179, 190, 500, REST + 78, hy, 20, 1)(f); return (x, y, 1, 1, 0, 'albert')
    if f <= 199: return (REST + 78, hy, 1, 1, -8, 'albert_give')
    if f <= 212:
        x, y = hops(200, 212, REST + 78, hx, hy, 24, 1)(f); return (x, y, 1, 1, 0, 'albert')
    # takewithe
    if f <= 240:
        x, y = hops(213, 240, hx, FETCH, hy, 60, 4)(f); return (x, y, 1, 1, 0, 'albert')
    if f <= 244: return (FETCH, hy, 1, 1, 0, 'albert_up')
    if f <= 276:
        x, y = hops(245, 276, FETCH, REST + 78, hy, 50, 3)(f); return (x, y, 1, 1, 0, 'albert')
    if f <= 284: return (REST + 78, hy, 1, 1, -8, 'albert_give')
    if f <= 296:
        x, y = hops(285, 296, REST + 78, hx, hy, 24, 1)(f); return (x, y, 1, 1, 0, 'albert')
    # rope
    if f <= 318:
        x, y = hops(297, 318, hx, ROPE_X, hy, 24, 1)(f); return (x, y, 1, 1, 0, 'albert')
    # hands up on the handle (over its head at ROPEDOWN), and a tug
    tug = math.sin(math.pi * min(1, (f - 318) / 13))
    return (ROPE_X, hy + 8 * tug, 1, 1 - 0.06 * tug, 0, 'albert_up')
# frames 1..2 (behind the door) draw nothing
alayers = by_picture(albert, AN, ['albert', 'albert_up', 'albert_give'])
def albert_hand(f):
    x, y, sx, sy, r, pic = albert(f)
    if pic == 'albert_give': return (x - 44, y - 70, 1, 1, 0)
    return (x, y - 196 * sy, 1, 1, 0)
alayers.append([clip('boss_stonepic_blue', 164, 199, 'bluestone', keys_of(164, 199, albert_hand))])
alayers.append([art('stone_white', 245, 284, keys_of(245, 284, albert_hand))])
asounds = {3: ['boss/creak'], 16: ['common/babble1'], 20: ['boss/boing'], 70: ['boss/boing'], 110: ['boss/boing'],
           150: ['boss/boing'], 164: ['common/pickup'], 184: ['boss/boing'], 213: ['boss/boing'], 220: ['boss/boing'],
           227: ['boss/boing'], 234: ['boss/boing'], 250: ['boss/boing'], 260: ['boss/boing'], 270: ['boss/boing'],
           300: ['boss/boing'], 320: ['boss/boing'], 331: ['common/babble3']}
sym('boss_stonepic_blue', 1, [[art('stone_blue')]])
sym('boss_albert', AN, alayers, labels={'homestand': 102, 'jumptoblue': 103, 'takewithe': 213, 'rope': 297},
    sounds=asounds, doc='The friend: behind the door (2), out 2..102 (homestand 102), "jumptoblue", "takewithe", "rope".')

# the parrot in its window over the door, and the door
MN = 150
def parrot(f):
    wx, wy = WINDOW
    if f <= 1: return (wx, wy, 1, 1, 0, 'parrot')
    if f <= 27: x, y, *_ = seg(f, [(2, wx, wy, 1, 1, 0), (27, ORANGE_X + 12, ORUP + 6, 1, 1, 0)]); return (x, y, -1, 1, 0, 'parrot_fly')
    if f <= 57: x, y, *_ = seg(f, [(28, ORANGE_X + 12, ORUP + 6, 1, 1, 0), (57, LOCK[0] + 24, LOCK[1] - 6, 1, 1, 0)]); return (x, y, 1, 1, 0, 'parrot_key')
    if f <= 66: return (LOCK[0] + 24, LOCK[1] - 6, 1, 1, 0, 'parrot_key' if f < 60 else 'parrot_fly')
    if f <= 100: x, y, *_ = seg(f, [(67, LOCK[0] + 24, LOCK[1] - 6, 1, 1, 0), (100, wx, wy, 1, 1, 0)]); return (x, y, 1, 1, 0, 'parrot_fly')
    return (wx, wy, 1, 1, 0, 'parrot')
players = by_picture(parrot, MN, ['parrot', 'parrot_fly', 'parrot_key'])
sym('boss_door', 30, [[art('door', 1, 30, [key(1, 0, 0), key(2, 0, 0), key(30, 0, 0, sx=0.14)])]],
    sounds={2: ['boss/creak']}, doc='The door: shut (1), swings open 2..30 and stays open.')
sym('boss_menash', MN, [[clip('boss_door', 1, MN, 'door', at(1, *DOOR))]] + players, labels={'takekey': 2},
    sounds={2: ['boss/squawk'], 27: ['common/pickup'], 50: ['boss/click'], 57: ['boss/squawk'], 120: ['boss/squawk']},
    doc='The parrot: in its window (1), "takekey" 2..27 off the chain, unlocks the door (57), home by 100.')

# the dog on its rug, with the key under its paw
DN = 84
def dog_head(f):
    if f <= 1: return 14
    if f <= 18: return lerp(14, -8, ease((f - 1) / 17))
    if f <= 51: return -8 + 4 * math.sin(f / 2)
    if f <= 78: return lerp(-8, 14, ease((f - 51) / 27))
    return 14
def dog_paw(f):
    if f <= 18: return (-58, -6, 0)
    if f <= 40: t = ease((f - 18) / 22); return (lerp(-58, -104, t), lerp(-6, -48, t), lerp(0, 35, t))
    if f <= 50: return (-104, -48, 35)
    t = ease((f - 50) / 20) if f <= 70 else 1
    return (lerp(-104, -58, t), lerp(-48, -6, t), lerp(35, 0, t))
sym('boss_doghead', 1, [[art('dog_head')]])
sym('boss_dogpaw', 1, [[art('dog_paw')]])
sym('boss_dogkey', 1, [[art('key', keys=[key(1, 0, 0, r=-20)])]])
sym('boss_shatiach', DN, [[art('dog_body', 1, DN)],
                          [clip('boss_doghead', 1, DN, 'head', keys_of(1, DN, lambda f: (-52, -40, 1, 1, dog_head(f))))],
                          [clip('boss_dogkey', 1, DN, 'key', keys_of(1, DN, lambda f: (dog_paw(f)[0] - 6, dog_paw(f)[1] - 12, 1, 1, 0)))],
                          [clip('boss_dogpaw', 1, DN, 'hand', keys_of(1, DN, lambda f: (dog_paw(f)[0], dog_paw(f)[1], 1, 1, dog_paw(f)[2])))],
                          [art('dog_tail', 1, DN, keys_of(1, DN, lambda f: (44, -22, 1, 1, 18 * math.sin(f / 2) if 20 < f < 80 else 0)))]],
    sounds={10: ['boss/woof'], 30: ['boss/woof'], 60: ['common/pop']},
    doc='The dog: asleep (1), wakes and holds out the key 2..43, lies down again by 84.')

# the mouse in its hole
MO = 92
sym('boss_mousecheese', 1, [[art('cheese', keys=[key(1, 0, 0, 0.8, 0.8)])]])
sym('boss_yellowrock', 1, [[art('stone_yellow', keys=[key(1, 0, 0, 0.8, 0.8)])]])
sym('boss_sheker', 14, [[art('smell', 2, 14, [key(2, 0, 0, a=0.2), key(8, 0, -10, a=0.9), key(14, 0, -16, a=0.2)])]],
    labels={'loop': 2}, doc='The bait: sniffs for the mouse (loop 2..14).')
sym('boss_mobody', 26, [[art('mouse_run', 2, 26, [key(2, 10, 0), key(26, 330, 80, 0.9, 0.9)])]],
    sounds={2: ['boss/squeak']}, doc='The mouse running off (2..26); rests unseen on 1.')
mouse_layers = [[clip('boss_yellowrock', 1, MO, 'yellowrock', at(1, 14, 2))],
                # the bait lies by the hole; from 52 the mouse pulls it in (it shows only when laid)
                [clip('boss_mousecheese', 1, 60, 'cheese', [key(1, -34, 8), key(52, -34, 8), key(60, -4, 0, 0.5, 0.5)]),
                 clip('boss_mousecheese', 92, 92, 'cheese', at(92, -34, 8))],
                [clip('boss_sheker', 1, 1, 'sheker', at(1, -34, -14)), clip('boss_sheker', 92, 92, 'sheker', at(92, -34, -14))],
                # "takecover" 2..: it jumps out at the baby; "takecheese" 50..: it peeks out for the cheese
                [art('mouse_boo', 2, 49, [key(2, 0, 6, 0.6, 0.6), key(7, 0, -10, 1.1, 1.1), key(13, 0, -4), key(49, 0, -4)]),
                 art('mouse_peek', 50, 69, [key(50, 0, 4, 0.7, 0.7), key(55, -10, 0, 1, 1), key(69, -6, 0)])],
                [clip('boss_mobody', 1, MO, 'mobody')]]
sym('boss_mouse', MO, mouse_layers, labels={'takecover': 2, 'takecheese': 50},
    sounds={2: ['boss/squeak'], 9: ['boss/squeak'], 50: ['boss/squeak'], 70: ['common/whoosh']},
    doc='The mouse: rest (1), "takecover" 2.. (boo!), "takecheese" 50.. (pulls the cheese in); runs off at 70, rests on 92.')

# the sacks the mouse hides in
SN = 100
def sack(f):
    if 2 <= f <= 22: return (0, 0, 1, 1, 5 * math.sin(f * 1.3))
    return (0, 0, 1, 1, 0)
def srun(f):
    return seg(f, [(20, 0, -70, 0.3, 0.3, 0), (30, -10, -120, 1, 1, 0), (40, -20, -96, 1, 1, 0), (58, -20, -96, 1, 1, 0),
                   (75, -60, -30, 1, 1, 0), (90, HOLE[0] - SACKS[0], HOLE[1] - SACKS[1] + 4, 0.6, 0.6, 0)])
sym('boss_sakim', SN, [[art('sacks', 1, SN, keys_of(1, SN, sack))],
                       [art('mouse_rock', 20, 90, keys_of(20, 90, srun))]],
    sounds={2: ['boss/shake'], 24: ['boss/squeak'], 60: ['boss/squeak'], 88: ['common/pop']},
    doc='The sacks: stirred 2..22, the mouse jumps out with the yellow rock and runs into its hole by 91.')

# the cuckoo clock on the wall
KN = 200
def kdoor(f):
    if f <= 1 or 188 <= f: return 0
    if f <= 10: return (f - 1) / 9
    if 140 <= f <= 163: return 1 - (f - 140) / 23
    return 1
def cuckoo(f):
    if 11 <= f <= 140: return (0, 78, 1, 1, 0)
    if 164 <= f <= 187: return (0, 66, 1, 1, 0)
    return None
sym('boss_bluestone', 1, [[art('stone_blue', keys=[key(1, 0, 0, 0.85, 0.85)])]])
sym('boss_kukia', KN, [[art('clock', 1, KN, keys_of(1, KN, lambda f: (0, 0, 1, 1, 3 * math.sin(f * 2.2) if 164 <= f <= 187 else 0)))],
                       [art('clock_pendulum', 1, KN, keys_of(1, KN, lambda f: (0, 120, 1, 1, 18 * math.sin(2 * math.pi * f / 24) if f > 1 else 0)))],
                       [art('clock_door_open', 2, 187, keys_of(2, 187, lambda f: (-18, 48, max(0.05, kdoor(f)), 1, 0)))],
                       [art('cuckoo', 11, 140, [key(11, 0, 66, 0.4, 0.4), key(16, 0, 78, 1, 1), key(140, 0, 78)]),
                        art('cuckoo_sad', 164, 187, [key(164, 0, 70)])],
                       [clip('boss_bluestone', 11, 163, 'bluestone', [key(11, 0, 66, 0.4, 0.4), key(16, PERCH[0] - KUKIA[0], PERCH[1] - KUKIA[1])])],
                       [art('clock_weights', 1, KN, keys_of(1, KN, lambda f: (0, 0, 1, 1, 0) if not (2 <= f <= 20) else (0, 8 * math.sin(math.pi * (f - 2) / 18), 1, 1, 0)))]],
    labels={'trrr': 164}, sounds={2: ['boss/click'], 16: ['boss/cuckoo'], 60: ['boss/cuckoo'], 100: ['boss/cuckoo'],
                                  164: ['boss/rattle'], 188: ['boss/click']},
    doc='The cuckoo clock: pulled, its door opens and the cuckoo shows the blue stone 11..163; "trrr" 164..187 empty.')

# the hen on her high shelf, on the white rock
LN = 210
AH = (FETCH - HEN[0], ALB_HOME[1] - 196 - HEN[1])   # the friend's hands at frame 244, seen from the hen
def hen(f):
    if f <= 40: return (0, 0, 1, 1, 4 * math.sin(f) if 2 <= f <= 12 else 0, 'hen')
    if f <= 91: return (0, -14 * ease((f - 40) / 20), 1, 1, 0, 'hen')
    if f <= 150: x, y, *_ = seg(f, [(92, 0, -14, 1, 1, 0), (120, AH[0] - 20, AH[1] - 70, 1, 1, 0), (150, AH[0], AH[1] - 30, 1, 1, 0)]); return (x, y, 1, 1, 0, 'hen_fly')
    if f <= 200: x, y, *_ = seg(f, [(151, AH[0], AH[1] - 30, 1, 1, 0), (200, 0, 0, 1, 1, 0)]); return (x, y, -1, 1, 0, 'hen_fly')
    return (0, 0, 1, 1, 0, 'hen')
hl = by_picture(hen, LN, ['hen', 'hen_fly'])
WR = (WHITE[0] - HEN[0], WHITE[1] - HEN[1])
hl.append([art('stone_white', 1, 91, [key(1, *WR)]),
              art('stone_white', 92, 150, keys_of(92, 150, lambda f: (hen(f)[0] + 4, hen(f)[1] + 26, 1, 1, 0))),
              art('stone_white', 151, 204, [key(151, AH[0], AH[1])])])
sym('boss_lavan', LN, hl, sounds={5: ['boss/cluck'], 60: ['boss/cluck'], 92: ['common/pickup'], 150: ['common/drop'], 180: ['boss/cluck']},
    doc='The hen on the white rock: wakes, flies it down to the friend (92..150), back on her shelf by 200.')

# ---------------------------------------------------------------- the room, the level and its closing
sym('boss_fish', 40, [[art('fishbowl', 1, 40)], [art('fish', 1, 40, keys_of(1, 40, lambda f: (
    (0, -22 + (f % 5), 1, 1, 0) if f <= 5 else (18 * math.sin(2 * math.pi * (f - 5) / 35), -22 - 6 * math.sin(4 * math.pi * (f - 5) / 35),
                                               1 if math.cos(2 * math.pi * (f - 5) / 35) > 0 else -1, 1, 0))))],
                      [art('bubble', 1, 40, [key(1, 6, -30, 0.6, 0.6), key(5, 6, -44, 1, 1, a=0), key(6, 6, -30, 0.6, 0.6, a=0), key(40, 6, -30, 0.6, 0.6, a=0)])]],
    sounds={6: ['boss/bubble']}, doc='The goldfish: a bubble (1..5) again and again, now and then a lap of the bowl (6..40).')
sym('boss_cat', 120, [[art('basket', 1, 120)],
                      [art('cat_sleep', 1, 120, keys_of(1, 120, lambda f: (0, -12, 1, 1 + 0.03 * math.sin(2 * math.pi * f / 26), 0)))],
                      [art('cat_head', 1, 120, keys_of(1, 120, lambda f: (-26, -26 - (10 * math.sin(math.pi * (f - 26) / 94) if f > 26 else 0), 1, 1, 0)))]],
    doc='The cat asleep: breathes (1..26), now and then lifts its head (27..120).')
sym('boss_room', 1, [[art('room_bg')],
                     [clip('boss_fish', 1, 1, None, at(1, 598, 268))],
                     [clip('boss_cat', 1, 1, None, at(1, 70, 512))],
                     [clip('boss_kukia', 1, 1, 'kukia', at(1, *KUKIA))],
                     [clip('boss_game', 1, 1, 'game')],
                     [clip('boss_baby', 1, 1, 'baby')]],
    doc='The room: flag board, the cuckoo clock, the colour machine, and the baby with everything else.')
sym('boss_end', 62, [[art('end_glow', 2, 62, [key(2, 0, 0, 10, 10, a=0), key(62, 0, 0, 10, 10, a=1)])]], sounds={3: ['boss/tada']},
    doc='The ending finisher: a warm glow fills the room, then the ending.')
sym('Level9', 3, [[clip('boss_room', 2, 3, 'room', at(2, -420, -256))], [clip('boss_end', 3, 3, 'end', at(3, -420, -256))]],
    doc='Level 9, Boss: 1 waits, 2 the room, 3 the closing.')


def explicit(obj):
    """key() leaves out values at their default; the asset format takes a missing value from the key
    before. Spell every value out, then drop the ones equal to the key before."""
    D = {'x': 0, 'y': 0, 'sx': 1, 'sy': 1, 'r': 0, 'a': 1}
    for s_ in obj.values():
        for layer in s_['layers']:
            for sp in layer:
                prev = dict(D)
                out = []
                for k in sp.get('keys', []):
                    full_ = {a: k.get(a, D[a]) for a in D}
                    o = {'f': k['f']}
                    for a in D:
                        if full_[a] != prev[a] or a in ('x', 'y'): o[a] = full_[a]
                    out.append(o)
                    prev = full_
                if out: sp['keys'] = out


explicit(SYM)


dump(SYM, os.path.join(ROOT, 'assets', 'boss', 'boss.json'))
# the list of pictures the timelines use, for the art generator's check
used = sorted({sp['art'] for s in SYM.values() for l in s['layers'] for sp in l if 'art' in sp})
print('symbols', len(SYM), 'pictures', len([u for u in used if u.startswith('boss/')]))
if '--arts' in sys.argv:
    print('\n'.join(used))
