# Writes assets/monster/monster.json: the timelines of level 7, the monster.
# Run: python3 tools/timelines/monster_gen.py [REPO]
import json, math, os, sys
sys.path.insert(0, os.path.dirname(__file__))
from rig import *

ROOT = repo()
SYM = {}
art = area_art('monster')


def btn(sym, rect=None, ellipse=None):
    SYM[sym] = {'frames': 1, 'hit': {'rect': list(rect)} if rect else {'ellipse': list(ellipse)}, 'layers': []}


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def seg(f, pts):
    """Piecewise smooth tween through (frame, value) points; value may be a tuple."""
    if f <= pts[0][0]: return pts[0][1]
    for (fa, va), (fb, vb) in zip(pts, pts[1:]):
        if fa <= f <= fb:
            t = smooth((f - fa) / (fb - fa)) if fb > fa else 1
            if isinstance(va, tuple): return tuple(lerp(x, y, t) for x, y in zip(va, vb))
            return lerp(va, vb, t)
    return pts[-1][1]


class Sounds(dict):
    def at(self, f, name):
        self.setdefault(str(f), []).append(name if '/' in name else 'monster/' + name)
        return self


# ---------------------------------------------------------------- the stage layout (stage units)
REST = 370                  # the baby's rest spot
FLOOR = 490
TREE = (160, 455)           # the trunk's foot
NEST = (222, 298)
BRANCH = (205, 370)         # the branch's pivot, its right end
HOLE = (150, 452)           # where the worm comes out
KEY = (458, 490)
TANIN = (620, 488)
PUDDLE = (-115, -2)         # on the monster
FLOWER = (505, 150)
DOOR = (775, 490)
HEAD_DOWN = (30, -50, 10)   # the monster's head lying left of the door, on the monster: the door's foot stays free
LAST = (650, 364)           # the key-holding baby on the monster's head, clear of the door
LEAF_SPOT = (427, 176)      # where the fly puts what it carries, on the flower's leaf
FLY_HOME = (330, 70)
TREETOP = (176, 172)        # where the fly takes food, and the worm's climb ends


# ---------------------------------------------------------------- the babies, from the common rig
# The baby's body pieces and the key it holds are drawn through small clips that let taps through, so a baby
# standing by the mushrooms or on the key's spot never hides them.
def piece(pic, a, b, keys):
    name = 'monster_piece_' + pic.split('/')[-1]
    SYM[name] = {'doc': 'A piece of the baby that lets taps through.', 'frames': 1, 'layers': [[art(pic)]]}
    return clip(name, a, b, None, keys)


def rig_layers(T, first, last, spans, hold=None, extra_under=None):
    """Rig pieces for the frames in `spans` ([(a, b)]), posed by track T; optional held item (art, fn)."""
    P = poses(T, first, last)
    stop_at_cuts(P, first, last)
    PC = {f: pieces(P[f]) for f in range(first, last + 1)}
    def span_keys(a, b, name):
        return finish([key(f, *PC[f][name]) for f in range(a, b + 1)])
    layers = []
    for name, sym, child in [('legL', 'baby_leg', None), ('legR', 'baby_leg', None), ('body', 'baby_body', None),
                             ('head', 'baby_head', 'head'), ('armL', 'baby_arm', None)]:
        if sym == 'baby_head' or sym == 'baby_hand':
            layers.append([clip(sym, a, b, child, span_keys(a, b, name)) for a, b in spans])
        else:
            layers.append([piece('common/' + sym, a, b, span_keys(a, b, name)) for a, b in spans])
    if hold:
        pic, fn = hold
        layers.append([piece(pic, a, b, finish([key(f, *fn(P, PC, f)) for f in range(a, b + 1)])) for a, b in spans])
    layers.append([piece('common/baby_arm', a, b, span_keys(a, b, 'armR')) for a, b in spans])
    layers.append([clip('baby_hand', a, b, 'hand',
                        finish([key(f, *PC[f]['handR'], PC[f]['m'] * P[f].s, P[f].s, 0) for f in range(a, b + 1)]))
                   for a, b in spans])
    steps = [f for f in range(first + 1, last + 1)
             if P[f].walking and int(P[f].phase * 2) != int(P[f - 1].phase * 2)]
    return layers, steps, P, PC


def front(T, f, x=REST, y=FLOOR, **kw):
    base = dict(x=x, y=y, d=0, c=0, jy=0, hr=0)
    base.update(kw)
    return T.k(f, **base)


HOLD = -22


def baby():
    N = 334
    labels = {'door2': 2, 'branch': 32, 'door1': 99, 'scare2back': 142, 'key1': 235, 'key2': 333, 'nobuts': 334}
    T = Track()
    S = Sounds()
    front(T, 1, aR=None, aL=None)
    # "door2" (2..31): the monster sleeps, but without the key the door will not open
    front(T, 2, aR=None, aL=None)
    T.k(3, d=1).k(11, x=440, d=1).k(12, d=0, aR=-40, aL=40).k(14, hr=-9).k(17, hr=9).k(20, hr=-9).k(23, hr=0)
    T.k(24, d=-1, aR=None, aL=None).k(30, x=REST, d=-1)
    front(T, 31)
    S.at(14, 'common/uhuh')
    # "branch" (32..98): to the tree, pushes the branch up out of the worm's way
    front(T, 32, aR=None, aL=None)
    T.k(33, d=-1).k(46, x=215, d=-1).k(48, aR=-60).k(50, aR=-150, jy=-12).k(53, aR=-160, jy=-14).k(56, aR=-150, jy=0)
    T.k(60, aR=None).k(62, d=0, aR=-160, aL=160).k(70, aR=-150, aL=150, jy=-10).k(74, jy=0).k(78, aR=None, aL=None)
    T.k(80, d=1).k(96, x=REST, d=1)
    front(T, 97); front(T, 98)
    S.at(50, 'common/babble1').at(66, 'common/giggle')
    # "door1" (99..141): towards the door; the monster roars
    front(T, 99, aR=None, aL=None)
    T.k(100, d=1).k(112, x=470, d=1).k(114, aR=-150, aL=-150, jy=-14, c=0).k(118, jy=0, c=0.3, aR=-100, aL=-100)
    T.k(124, hr=-6).k(128, hr=6).k(132, hr=-6).k(136, hr=6).k(140, hr=0).k(141, x=470, d=1)
    S.at(119, 'common/uhuh')
    # "scare2back" (142..234): runs back and hides its face, then calms down
    T.k(142, d=-1, c=0, aR=None, aL=None, hr=0).k(162, x=REST, d=-1)
    front(T, 163, aR=-150, aL=150, c=0.35)
    T.k(176, aR=-160, aL=160, c=0.35).k(190, c=0.2, aR=-120, aL=120).k(206, aR=-40, aL=40, c=0).k(220, aR=None, aL=None)
    front(T, 234)
    S.at(177, 'common/babble2').at(206, 'common/giggle')
    # "key1" (235..327): to the key; with the monster awake it roars and the baby runs back
    front(T, 235, aR=None, aL=None)
    T.k(236, d=1).k(258, x=440, d=1, c=0).k(264, c=1, aR=-45).k(271, c=1, aR=-45)
    T.k(276, c=0, aR=-150, aL=-150, jy=-12).k(280, jy=0, aR=-100, aL=-100).k(285, d=-1, aR=None, aL=None)
    T.k(305, x=REST, d=-1)
    front(T, 306, aR=-150, aL=150, c=0.3).k(318, aR=-60, aL=60, c=0).k(324, aR=None, aL=None)
    front(T, 327); front(T, 332)
    S.at(262, 'common/babble2').at(286, 'common/uhuh').at(301, 'common/babble3')
    layers, steps, P, PC = rig_layers(T, 1, N, [(2, 332)])
    for f in steps: S.at(f, 'common/step')
    layers.insert(0, [clip('monster_babybreath', 1, 1, 'babybreath', [key(1, REST, FLOOR)])])
    layers.append([clip('monster_keybaby', 333, 334, 'keybaby')])
    SYM['monster_baby'] = {'doc': 'The baby: rests breathing (1), walks to the branch, the door and the key. Frames '
                                  '333 "key2" and 334 "nobuts" show the key-holding baby.',
                           'frames': N, 'labels': labels, 'sounds': S, 'layers': layers}


def breath_symbol(name, with_key):
    N = 48
    def pose(f):
        t = 0.5 - 0.5 * math.cos(2 * math.pi * (f - 1) / N)
        return Pose(x=0, y=0, d=0, aR=(HOLD if with_key else None), aL=None, jy=-1.5 * t)
    layers = []
    for nm, sym, child in [('legL', 'baby_leg', None), ('legR', 'baby_leg', None), ('body', 'baby_body', None),
                           ('head', 'baby_head', 'head'), ('armL', 'baby_arm', None), ('armR', 'baby_arm', None)]:
        ks = finish([key(f, *pieces(pose(f))[nm]) for f in range(1, N + 1)])
        if nm in ('legL', 'legR'):
            ks = [key(1, *pieces(pose(1))[nm])]
        layers.append([clip(sym, 1, N, child, ks)] if child else [piece('common/' + sym, 1, N, ks)])
    if with_key:
        hx, hy = pieces(pose(1))['handR']
        layers.append([piece('key_held', 1, N, finish([key(f, pieces(pose(f))['handR'][0], pieces(pose(f))['handR'][1] - 6)
                                                      for f in range(1, N + 1)]))])
        layers.append([clip('baby_hand', 1, N, None, finish([key(f, *pieces(pose(f))['handR']) for f in range(1, N + 1)]))])
    SYM[name] = {'doc': 'The baby standing and breathing' + (', holding the key up.' if with_key else '.'),
                 'frames': N, 'layers': layers}


def keybaby():
    N = 536
    labels = {'again': 118, 'door': 172, 'stand': 250, 'door2': 251, 'key2': 284, 'jumpnbreak': 377,
              'chainagain': 396, 'end': 496, 'empty': 536}
    T = Track()
    S = Sounds()
    LX, LY = LAST
    # entry (1..117): picks the key up where it lay, holds it up, back to the rest spot
    T.k(1, x=440, y=FLOOR, d=1, c=1, aR=-45, aL=None, jy=0, hr=0).k(10, c=0, aR=HOLD)
    T.k(14, d=0).k(22, aR=-160, jy=-14).k(27, jy=0).k(32, jy=-14).k(37, jy=0).k(52, aR=-160).k(58, aR=HOLD)
    T.k(60, d=-1).k(100, x=REST, d=-1)
    front(T, 104, aR=HOLD).k(117, aR=HOLD)
    S.at(3, 'common/pickup').at(16, 'common/chime').at(24, 'common/giggle').at(36, 'common/babble1')
    # holding loop "again" (118..171): stands with the key, rocking a little
    front(T, 118, aR=HOLD)
    T.k(130, hr=-4).k(144, hr=4).k(158, hr=-4).k(171, hr=0)
    # "door" (172..250): past the sleeping monster, climbs onto its head by the door
    front(T, 172, aR=HOLD)
    T.k(173, d=1).k(215, x=585, d=1).k(222, c=0.6, aR=-150, aL=-150).k(226, x=605, y=430, c=0.4, jy=-6)
    T.k(232, x=625, y=400, c=0.5).k(238, x=LX, y=LY, c=0.5).k(244, c=0, aR=HOLD, aL=None)
    front(T, 248, x=LX, y=LY, aR=HOLD); front(T, 249, x=LX, y=LY, aR=HOLD)
    S.at(188, 'common/babble2').at(211, 'common/babble3').at(226, 'common/pop').at(238, 'common/pop')
    # "door2" (251..283): pushes the door; the chain holds it
    front(T, 251, x=LX, y=LY, aR=HOLD)
    # (steps over to the door and back: waiting, the baby leaves the door free to tap)
    T.k(253, d=1).k(258, x=LX + 66, aR=-95, aL=-95).k(261, x=LX + 72).k(264, x=LX + 66).k(267, x=LX + 72)
    T.k(269, x=LX + 66, aR=HOLD, aL=None).k(270, d=0).k(272, hr=-9).k(275, hr=9).k(277, hr=0)
    T.k(278, d=-1).k(282, x=LX, d=-1)
    front(T, 283, x=LX, y=LY, aR=HOLD)
    S.at(259, 'creak').at(266, 'creak').at(275, 'common/uhuh')
    # "key2" (284..376): the key turns in the lock, but the chain holds the door
    front(T, 284, x=LX, y=LY, aR=HOLD)
    T.k(286, d=1).k(294, x=LX + 90, d=1).k(296, aR=-28).k(306, aR=-30).k(310, aR=-26).k(316, aR=-30).k(322, aR=HOLD)
    T.k(323, d=-1).k(329, x=LX, d=-1).k(330, d=0, hr=-9).k(336, hr=9).k(342, hr=-9).k(348, hr=0).k(356, aR=-130, aL=130).k(366, aR=HOLD, aL=None)
    front(T, 376, x=LX, y=LY, aR=HOLD)
    S.at(306, 'key').at(312, 'chain').at(319, 'common/babble2').at(330, 'common/uhuh')
    # "jumpnbreak" (377..495): jumps for the chain, hangs on it, and it breaks
    front(T, 377, x=LX, y=LY, aR=HOLD)
    T.k(378, d=1).k(384, x=LX + 80, d=1, c=0.7, aR=-60, aL=-60).k(385, d=0).k(392, c=0.7).k(396, c=0, jy=-26, aR=-150, aL=150)
    T.k(403, jy=-4).k(420, jy=-2).k(430, jy=-6, hr=-6).k(440, jy=0, hr=6).k(450, jy=-6, hr=-6).k(459, jy=-2, hr=0)
    T.k(466, jy=0, c=0.5, aR=-100, aL=100).k(470, c=0, aR=HOLD, aL=None, d=-1).k(478, x=LX, d=-1)
    T.k(479, d=0).k(482, aR=-160, jy=-8).k(488, jy=0, aR=HOLD)
    front(T, 495, x=LX, y=LY, aR=HOLD)
    S.at(394, 'common/whoosh').at(403, 'chain').at(420, 'chain').at(438, 'common/babble3').at(466, 'common/drop')
    S.at(474, 'common/giggle').at(480, 'common/chime')
    # "end" (496..535): unlocks and opens the door, and steps through
    front(T, 496, x=LX, y=LY, aR=HOLD)
    T.k(498, d=1).k(505, x=LX + 90, d=1).k(506, aR=-28).k(514, aR=-30).k(519, aR=-90, aL=-90).k(524, x=LX + 100).k(528, x=755, y=440)
    T.k(535, x=770, y=470, s=0.9)
    S.at(508, 'key')
    def key_in_hand(P, PC, f):
        hx, hy = PC[f]['handR']
        p = P[f]
        turn = 0
        if 300 <= f <= 318 or 508 <= f <= 516: turn = 90 * math.sin(math.pi * min(1, (f - (300 if f < 400 else 508)) / 8))
        return (hx, hy - 6 * p.s, p.s, p.s, turn)
    layers, steps, P, PC = rig_layers(T, 1, N - 1, [(1, 249), (251, 535)], hold=('key_held', key_in_hand))
    for f in steps: S.at(f, 'common/step')
    hx, hy, hr = HEAD_DOWN
    # the monster's head, handed over at 181 and shown from 182, once its face snores
    head2 = [clip('monster_head', 181, 535, 'head2',
                  [key(181, TANIN[0] + hx, TANIN[1] + hy, 1, 1, hr, 0), key(182, TANIN[0] + hx, TANIN[1] + hy, 1, 1, hr),
                   key(250, TANIN[0] + hx, TANIN[1] + hy, 1, 1, hr),
                   key(251, TANIN[0] + hx, TANIN[1] + hy, 1, 1, hr, 0), key(535, TANIN[0] + hx, TANIN[1] + hy, 1, 1, hr, 0)])]
    layers.insert(0, head2)
    layers.append([clip('monster_babybreath_key', 250, 250, 'babybreath', [key(250, LX, LY)])])
    layers.append([clip('monster_btn_chain', 250, 376, 'btn1'), ])
    layers.append([clip('monster_btn_keyhole', 250, 376, 'btn2')])
    SYM['monster_keybaby'] = {'doc': 'The baby with the key: entry, holding loop "again", the walk to the door onto the '
                                     'monster\'s head, the last position "stand" (250), "door2", "key2", "jumpnbreak", '
                                     '"end", "empty".',
                              'frames': N, 'labels': labels, 'sounds': S, 'layers': layers}
    # the buttons of the last position, in the key-holding baby's frame (stage units)
    btn('monster_btn_chain', rect=(700, 230, 140, 60))
    btn('monster_btn_keyhole', rect=(745, 290, 62, 60))


# ---------------------------------------------------------------- the monster
def tanin():
    N = 246
    labels = {'angry': 2, 'lick': 29, 'yum': 143, 'die': 176, 'wakeUp': 232, 'lower': 246}
    S = Sounds()
    S.at(3, 'roar').at(30, 'slurp').at(60, 'slurp').at(100, 'slurp').at(143, 'gulp').at(178, 'woozy').at(204, 'thud')
    S.at(215, 'snore').at(233, 'yawn')
    hx, hy, hr = HEAD_DOWN
    def body(f):  # (x, y, sx, sy, r)
        if 2 <= f <= 28:
            j = -18 * math.sin(math.pi * min(1, (f - 2) / 10)) if f < 12 else 0
            shake = 4 * math.sin(f * 1.6) if 12 <= f <= 26 else 0
            return (shake, j, 1.04, 1.02, 0)
        if 29 <= f <= 142:
            lean = seg(f, [(29, 0), (55, -6), (130, -6), (142, 0)])
            return (0, 0, 1, 1, lean)
        if 143 <= f <= 175:
            b = 0.05 * math.sin(math.pi * (f - 143) / 8) if f < 159 else 0
            return (0, 0, 1 + b, 1 - b, 0)
        if 176 <= f <= 231:
            w = 6 * math.sin((f - 176) / 2.2) if f < 196 else 0
            sq = seg(f, [(196, 0), (206, 1)])
            return (10 * sq, 0, 1 + 0.15 * sq, 1 - 0.45 * sq, w + 6 * sq)
        if 232 <= f <= 245:
            sq = 1 - smooth((f - 232) / 12)
            return (10 * sq, 0, 1 + 0.15 * sq, 1 - 0.45 * sq, 6 * sq)
        if f == 246:
            return (10, 0, 1.18, 0.5, 6)
        return (0, 0, 1, 1, 0)
    def head(f):
        x, y, sx, sy, r = body(f)
        if 176 <= f <= 246:
            if f <= 195: return (x + 0, -250 + 4 * math.sin(f), 1, 1, 8 * math.sin((f - 176) / 2.2))
            if f <= 231: t = seg(f, [(196, 0), (210, 1)]); return (lerp(0, hx, t), lerp(-250, hy, t), 1, 1, lerp(0, hr, t))
            if f <= 245: t = 1 - seg(f, [(232, 0), (244, 1)]); return (lerp(0, hx, t), lerp(-250, hy, t), 1, 1, lerp(0, hr, t))
            return (hx, hy, 1, 1, hr)
        if 2 <= f <= 28: return (x, -250 + y, 1, 1, 5 * math.sin(f * 1.6) if f >= 12 else 0)
        if 29 <= f <= 142:
            lean = seg(f, [(29, 0), (55, 1), (130, 1), (142, 0)])
            return (-18 * lean, -246, 1, 1, -10 * lean)
        if 143 <= f <= 175:
            return (0, -250 + 6 * math.sin(math.pi * (f - 143) / 6) if f < 155 else -250, 1, 1, 0)
        return (0, -250, 1, 1, 0)
    def arm(side):
        def fn(f):
            x, y, sx, sy, r = body(f)
            base = (side * 82, -150 * sy + y)
            a = side * 12
            if 2 <= f <= 28: a = side * 150 if f < 12 else side * (120 + 20 * math.sin(f))
            if 143 <= f <= 175: a = side * 40
            if 196 <= f <= 231 or f == 246: a = side * 70; base = (side * 95 + 10, -70)
            if 232 <= f <= 245:
                t = smooth((f - 232) / 12)
                return (lerp(side * 95 + 10, side * 82, t), lerp(-70, -150, t), 1, 1, -lerp(side * 70, side * 12, t))
            return (base[0] + x, base[1], 1, 1, -a)
        return fn
    def rest_turn(k, side):  # the arm pictures are drawn at their resting angle already
        x, y, sx, sy, r = k
        return (x, y, sx, sy, r + side * 12)
    def tongue(f):
        out = seg(f, [(60, 0.1), (68, 1), (126, 1), (135, 0.1)])
        wig = 3 * math.sin((f - 60) / 3) if 68 <= f <= 126 else 0
        lean = seg(f, [(29, 0), (55, 1), (130, 1), (142, 0)])
        return (-5 - 18 * lean, -222, 1, out, 27 + wig - 4 * lean)
    layers = [
        [clip('monster_puddle', 1, N, 'puddle', [key(1, *PUDDLE)])],
        [art('monster_foot', 1, N, [key(1, -48, 0)])],
        [art('monster_foot', 1, N, [key(1, 48, 0)])],
        [art('monster_body', 1, N, keys_of(1, N, body))],
        [clip('monster_belly', 1, N, 'belly', keys_of(1, N, lambda f: (body(f)[0], -70 * body(f)[3], 1, body(f)[3], body(f)[4])))],
        [art('tongue', 60, 135, keys_of(60, 135, tongue))],
        [art('monster_arm_l', 1, N, keys_of(1, N, lambda f: rest_turn(arm(-1)(f), -1)))],
        [art('monster_arm_r', 1, N, keys_of(1, N, lambda f: rest_turn(arm(1)(f), 1)))],
        [clip('monster_head', 1, 175, 'head', keys_of(1, 175, head)), clip('monster_head', 176, N, 'head', keys_of(176, N, head))],
        [clip('monster_btn', 1, 231, 'btn', keys_of(1, 231, lambda f: (0, 0, 1, body(f)[3], 0)))],
    ]
    SYM['monster_tanin'] = {'doc': 'The monster: idle 1, "angry" 2..28, "lick" 29..142 (tongue out 67..130), "yum" '
                                   '143..175, "die" 176..231 (lies by the door), "wakeUp" 232..245, "lower" 246.',
                            'frames': N, 'labels': labels, 'sounds': S, 'layers': layers}
    btn('monster_btn', rect=(-100, -330, 200, 330))
    SYM['monster_belly'] = {'doc': 'The monster\'s belly, breathing.', 'frames': 36,
                            'layers': [[art('monster_belly', 1, 36, [key(1, 0, 0), key(18, 0, -3, 1.08, 1.12), key(36, 0, 0)])]]}
    # the head: ears up (1), ears drooping ("earsdown" 2..12); the face over it
    SYM['monster_head'] = {'doc': 'The monster\'s head: 1 ears up, "earsdown" 2..12.', 'frames': 12,
                           'labels': {'earsdown': 2},
                           'layers': [[art('monster_ear', 1, 12, [key(1, -80, -14, -1, 1, 0), key(2, -80, -14, -1, 1, 0),
                                                                  key(12, -78, -8, -1, 1, -55)])],
                                      [art('monster_ear', 1, 12, [key(1, 80, -14, 1, 1, 0), key(2, 80, -14, 1, 1, 0),
                                                                  key(12, 78, -8, 1, 1, 55)])],
                                      [art('monster_head', 1, 12)],
                                      [clip('monster_face', 1, 12, 'face')]]}
    fl = []
    fl.append(art('face_neutral', 1, 1))
    fl.append(art('face_angry', 2, 30, [key(2, 0, 0), key(4, 0, 0, 1.08, 1.08)] +
                  [key(f, 3 * (-1) ** f, 0, 1.05, 1.05) for f in range(6, 26, 2)] + [key(30, 0, 0)]))
    for a in range(31, 61, 6):
        fl.append(art('face_yum_a', a, min(60, a + 2)))
        if a + 3 <= 60: fl.append(art('face_yum_b', a + 3, min(60, a + 5)))
    fl.append(art('face_look', 61, 61))
    fl.append(art('face_dizzy', 62, 71, [key(62, 0, 0), key(66, 0, 0, 1, 1, -8), key(71, 0, 0, 1, 1, 8)]))
    fl.append(art('face_sleep', 72, 120))
    snore = [art('snore', 81, 112, [key(81, 34, 20, 0.3, 0.3), key(104, 44, 8, 1.3, 1.3), key(108, 46, 4, 1.5, 1.5, 0, 0.4),
                                    key(112, 46, 4, 1.6, 1.6, 0, 0)])]
    SYM['monster_face'] = {'doc': 'The monster\'s face: 1 smiling; "angry" 2..30; "yum" 31..60 (chews); "lookAtDoor" 61; '
                                  '"die" 62..80 (dizzy, then asleep); "again" 81..120 (snores, over and over).',
                           'frames': 120, 'labels': {'angry': 2, 'yum': 31, 'lookAtDoor': 61, 'die': 62, 'again': 81},
                           'sounds': Sounds().at(33, 'chomp').at(45, 'chomp').at(83, 'snore'),
                           'layers': [fl, snore]}
    SYM['monster_puddle'] = {'doc': 'The puddle by the monster\'s feet; "sink" 2..20: a drop splashes in.', 'frames': 20,
                             'labels': {'sink': 2}, 'sounds': Sounds().at(2, 'plop'),
                             'layers': [[art('puddle', 1, 20)],
                                        [art('splash', 2, 20, [key(2, 0, -2, 0.4, 0.4), key(10, 0, -4, 1.2, 1.2), key(20, 0, -4, 1.5, 1.5, 0, 0)])]]}


# ---------------------------------------------------------------- the flower and the fly
def flower():
    N = 171
    S = Sounds().at(3, 'drip').at(66, 'chomp').at(86, 'chomp').at(96, 'bleh').at(120, 'drip')
    def head(f):  # (x, y, sx, sy, r)
        if 2 <= f <= 61:
            sq = 0.1 * math.sin(math.pi * min(1, (f - 2) / 6)) if f < 8 else 0
            bob = 4 * math.sin((f - 8) / 3) * max(0, 1 - (f - 8) / 40) if f >= 8 else 0
            return (0, bob, 1 + sq, 1 - sq, 0)
        if 62 <= f <= 81:
            t = seg(f, [(62, 0), (66, 1), (74, 1), (81, 0)])
            return (-22 * t, 14 * t, 1, 1, -28 * t)
        if 82 <= f <= 118:
            t = seg(f, [(82, 0), (86, 1), (94, 1), (100, 0)])
            droop = seg(f, [(94, 0), (108, 1)])
            return (-22 * t, 14 * t + 10 * droop, 1, 1, -28 * t + 14 * droop)
        if 119 <= f <= 171:
            sq = 0.1 * math.sin(math.pi * min(1, (f - 119) / 6)) if f < 125 else 0
            return (0, 10, 1 + sq, 1 - sq, 14)
        return (0, 0, 1, 1, 0)
    def at_head(dx, dy):
        def fn(f):
            x, y, sx, sy, r = head(f)
            rx, ry = rot(dx, dy, r)
            return (x + rx, y + ry, 1, 1, r)
        return fn
    def drop(a, land):
        return [key(a, 0, 40, 0.3, 0.3), dict(key(a + 4, 0, 52, 1, 1), ease=-70), key(land, 0, 334)]
    layers = [
        [art('vine', 1, N, keys_of(1, N, lambda f: (0, 0, 1, 1, 0)))],
        [clip('monster_flower_arm', 1, N, 'arm', keys_of(1, N, lambda f: (-30, 34, 1, 1,
                                                                            10 * seg(f, [(62, 0), (66, 1), (74, 1), (81, 0)]) if f <= 81 else 0)))],
        [clip('monster_drop', 2, 35, 'drop', drop(2, 35)), clip('monster_drop_bad', 119, 151, 'drop', drop(119, 151))],
        [art('flower_head', 1, 81, keys_of(1, 81, head)), art('flower_sick', 82, N, keys_of(82, N, head))],
        [clip('monster_flower_mouth', 1, N, 'mouth', keys_of(1, N, at_head(0, 14)))],
        [clip('monster_btn_flower', 1, 117, 'btn'), clip('monster_btn_flower', 118, N, 'btn2')],
    ]
    SYM['monster_flower'] = {'doc': 'The flower: rest 1, a drop 2..61, "down" 62..81 (eats food), "sick" 82..118 (eats '
                                    'the worm), "again" 118 (sick), a poisoned drop 119..171.',
                             'frames': N, 'labels': {'down': 62, 'sick': 82, 'again': 118}, 'sounds': S, 'layers': layers}
    btn('monster_btn_flower', ellipse=(0, 0, 62, 62))
    SYM['monster_flower_arm'] = {'frames': 1, 'layers': [[art('leaf_arm')]]}
    SYM['monster_flower_mouth'] = {'doc': 'The flower\'s mouth: 1 smiling, "eat" 2..14 chomping.', 'frames': 14,
                                   'labels': {'eat': 2},
                                   'layers': [[art('flower_mouth', 1, 1), art('flower_mouth_open', 2, 4), art('flower_mouth', 5, 6),
                                               art('flower_mouth_open', 7, 9), art('flower_mouth', 10, 14)]]}
    SYM['monster_drop'] = {'doc': 'A drop: 1 the drop, 2 nothing (eaten).', 'frames': 2, 'layers': [[art('drop', 1, 1)]]}
    SYM['monster_drop_bad'] = {'doc': 'A poisoned drop: 1 the drop, 2 nothing.', 'frames': 2, 'layers': [[art('drop_bad', 1, 1)]]}


def fly():
    N = 350
    HX, HY = FLY_HOME
    TX, TY = TREETOP
    LX, LY = LEAF_SPOT
    def pos(f):
        if f <= 316:
            pts = [(1, (HX, HY)), (20, (HX - 20, HY - 10)), (55, (250, 110)), (82, (TX, TY - 12)), (88, (TX, TY)),
                   (144, (TX, TY)), (150, (TX + 10, TY - 20)), (185, (300, 100)), (215, (400, 120)), (226, (LX + 4, LY - 10)),
                   (261, (LX + 4, LY - 10)), (268, (LX + 22, LY - 50)), (281, (LX + 22, LY - 50)), (290, (LX + 6, LY - 60)), (316, (HX, HY))]
        else:
            pts = [(317, (HX, HY)), (332, (500, 30)), (350, (900, -60))]
        x, y = seg(f, pts)
        moving = not (88 <= f <= 144 or 226 <= f <= 281)
        if moving: y += 6 * math.sin(f / 3)
        return x, y
    def zk(f):
        x, y = pos(f)
        x2, _ = pos(min(N, f + 2))
        face = -1 if x2 < x - 0.3 else 1
        if 88 <= f <= 144: face = 1
        if 226 <= f <= 281: face = -1
        # (once it has let go it lifts off the leaf, so the worm lying there shows)
        return (x, y, face, 1, 0)
    S = Sounds().at(2, 'buzz').at(56, 'buzz').at(145, 'buzz').at(190, 'buzz').at(282, 'buzz').at(318, 'buzz')
    S.at(118, 'common/pickup').at(261, 'common/drop')
    layers = [
        [clip('monster_fruit_down', 261, 290, 'fruit',
              [key(261, LX, LY), key(276, LX, LY), key(284, 478, 166, 0.3, 0.3), key(285, 478, 166, 0.3, 0.3, 0, 0),
               key(290, 478, 166, 0.3, 0.3, 0, 0)])],
        [clip('monster_zvuv', 1, N, 'zvuv', keys_of(1, N, zk))],
    ]
    SYM['monster_fly'] = {'doc': 'The fly\'s trips: home 1, to the tree top (sits 88..144), to the flower\'s leaf (226..281), '
                                 'home at 316; "done" 317..350: off for good.',
                          'frames': N, 'labels': {'done': 317}, 'sounds': S, 'layers': layers}
    SYM['monster_zvuv'] = {'doc': 'The flying fly: wings beating, its body `zvuv`.', 'frames': 4,
                           'layers': [[clip('monster_zvuv_body', 1, 4, 'zvuv')],
                                      [art('fly_wing', 1, 4, [key(1, -6, -8, 1, 1, -20), key(3, -6, -8, 1, 1, 20), key(4, -6, -8, 1, 1, 0)])],
                                      [art('fly_wing', 1, 4, [key(1, 2, -8, 1, 1, 10), key(3, 2, -8, 1, 1, 40), key(4, 2, -8, 1, 1, 25)])]]}
    def tilt(f):
        if f == 1: return 0
        if f <= 8: return 30 * (f - 2) / 6
        return 30 * (1 - (f - 9) / 6)
    def fruit_at(f):
        r = tilt(f)
        x, y = rot(6, 16, r)
        return (x, y, 1, 1, 0)
    SYM['monster_zvuv_body'] = {'doc': 'The fly\'s body: 1 level, "headdown" 2..8, "headup" 9..15; `fruit` in its legs.',
                                'frames': 15, 'labels': {'headdown': 2, 'headup': 9},
                                'layers': [[clip('monster_fruit', 1, 15, 'fruit', keys_of(1, 15, fruit_at))],
                                           [art('fly_body', 1, 15, keys_of(1, 15, lambda f: (0, 0, 1, 1, tilt(f))))]]}
    SYM['monster_fruit'] = {'doc': 'What the fly holds: 1 a berry, 2 the worm, "empty" 3 nothing.', 'frames': 3,
                            'labels': {'empty': 3},
                            'layers': [[art('berry', 1, 1, [key(1, 0, 6)]), art('worm_small', 2, 2)]]}
    SYM['monster_fruit_down'] = {'doc': 'What lies on the flower\'s leaf: 1 a berry, 2 the worm.', 'frames': 2,
                                 'layers': [[art('berry', 1, 1, [key(1, 0, -4)]), art('worm_small', 2, 2, [key(2, 0, -10, 1, 1, -80)])]]}
    SYM['monster_plant'] = {'doc': 'The flower and the fly\'s trips.', 'frames': 1,
                            'layers': [[clip('monster_flower', 1, 1, 'flower', [key(1, *FLOWER)])],
                                       [clip('monster_fly', 1, 1, 'fly')]]}


# ---------------------------------------------------------------- the mushrooms and the worm
MUSH = [(45, 508, 58), (108, 498, 68), (172, 510, 54), (236, 498, 66), (300, 508, 60)]


def mushrooms():
    for k, (x, y, h) in enumerate(MUSH, 1):
        SYM[f'monster_m{k}'] = {'doc': f'Mushroom {k}: "hit" 2..12 squashes and sings its note.', 'frames': 12,
                                'labels': {'hit': 2}, 'sounds': Sounds().at(2, f'note{k}'),
                                'layers': [[art(f'mush{k}', 1, 12, [key(1), key(2, 0, 0, 1.15, 0.8), key(5, 0, 0, 0.92, 1.12),
                                                                    key(8, 0, 0, 1.03, 0.97), key(12)])],
                                           [art('note', 2, 12, [key(2, 16, -h - 10, 0.5, 0.5), key(6, 22, -h - 30, 1, 1),
                                                                key(12, 26, -h - 52, 1, 1, 0, 0)])]]}
        btn(f'monster_btn_m{k}', rect=(-32, -h - 8, 64, h + 12))
    layers = [[clip('monster_ground_worm', 1, 7, 'worm', [key(1, *HOLE)])]]
    for k, (x, y, h) in enumerate(MUSH, 1):
        layers.append([clip(f'monster_m{k}', 1, 7, f'm{k}', [key(1, x, y)])])
    layers.append([clip('monster_tune', 7, 7, 'tune')])
    for k, (x, y, h) in enumerate(MUSH, 1):
        layers.append([clip(f'monster_btn_m{k}', 1, 7, f'btn{k}', [key(1, x, y)])])
    SYM['monster_mushrooms'] = {'doc': 'The mushroom patch: frames 1..6 wait for the notes of the tune (2, 1, 1, 1, 2, 3), '
                                       'frame 7 has heard it and plays it back (`tune`).',
                                'frames': 7, 'layers': layers}
    SYM['monster_tune'] = {'doc': 'Plays the tune back on the mushrooms and sends the worm out (77).', 'frames': 77,
                           'sounds': Sounds().at(2, 'common/chime'), 'layers': []}
    SYM['monster_ground_worm'] = {'doc': 'The worm in the ground: 1 the hole, 2 peeking, "out" 3 climbing.', 'frames': 3,
                                  'labels': {'out': 3}, 'sounds': Sounds().at(2, 'common/pop').at(3, 'wriggle'),
                                  'layers': [[art('hole', 1, 3)], [art('worm_peek', 2, 2, [key(2, 0, -2)])],
                                             [clip('monster_climb_worm', 3, 3, 'worm')]]}
    tx, ty = TREE[0] - HOLE[0], 0
    top = TREETOP[1] + 26 - HOLE[1]
    def climb(f):
        if f <= 40:
            s = seg(f, [(1, 0.25), (14, 1)])
            return (seg(f, [(14, 0), (40, 6)]), seg(f, [(1, 4), (14, 0), (40, -6)]), s, s, 0)
        if f <= 138:
            return (seg(f, [(41, 6), (60, tx), (138, tx)]), seg(f, [(41, -6), (138, top)]), 1, 1, 0)
        return (tx, top, 1, 1, 0)
    SYM['monster_climb_worm'] = {'doc': 'The worm climbing the tree: "out" 1, waits under the branch on 40 (`wait`), '
                                        '"con" 41, at the top 138, waits there from 147; "empty" 148.',
                                 'frames': 148, 'labels': {'out': 1, 'con': 41, 'empty': 148},
                                 'sounds': Sounds().at(41, 'wriggle').at(100, 'wriggle').at(138, 'common/pop'),
                                 'layers': [[clip('monster_worm_body', 1, 147, None, keys_of(1, 147, climb))],
                                            [clip('monster_worm_wait', 40, 40, 'wait', [key(40, 8, -58)])]]}
    SYM['monster_worm_body'] = {'doc': 'The worm wriggling.', 'frames': 12,
                                'layers': [[art('worm_a', 1, 6), art('worm_b', 7, 12)]]}
    SYM['monster_worm_wait'] = {'doc': 'The worm bumps its head on the branch (10, 50), over and over.', 'frames': 90,
                                'sounds': Sounds().at(10, 'bonk').at(50, 'bonk'),
                                'layers': [[art('bump', 10, 22, [key(10, 0, 0, 0.3, 0.3), key(14, 0, -6, 1.1, 1.1), key(22, 0, -10, 1, 1, 30, 0)]),
                                            art('bump', 50, 62, [key(50, 0, 0, 0.3, 0.3), key(54, 0, -6, 1.1, 1.1), key(62, 0, -10, 1, 1, 30, 0)])]]}


# ---------------------------------------------------------------- the tree, the key, the door
def scenery():
    SYM['monster_branch'] = {'doc': 'The branch across the trunk: 1 in the worm\'s way, "move" 2..23 pushed up out of it.',
                             'frames': 23, 'labels': {'move': 2}, 'sounds': Sounds().at(2, 'rustle').at(12, 'rustle'),
                             'layers': [[art('branch', 1, 23, [key(1), key(2), key(10, 0, 0, 1, 1, 84), key(15, 0, 0, 1, 1, 72),
                                                               key(19, 0, 0, 1, 1, 79), key(23, 0, 0, 1, 1, 76)])],
                                        [clip('monster_btn_branch', 1, 23, 'btn', [key(1), key(2), key(10, 0, 0, 1, 1, 84),
                                                                                    key(23, 0, 0, 1, 1, 76)])]]}
    btn('monster_btn_branch', rect=(-128, -40, 150, 80))
    SYM['monster_nest'] = {'doc': 'The nest on its bough, with the branch below it.', 'frames': 1,
                           'layers': [[clip('monster_branch', 1, 1, 'branch', [key(1, BRANCH[0] - NEST[0], BRANCH[1] - NEST[1])])],
                                      [art('nest')]]}
    SYM['monster_branches'] = {'doc': 'The tree: trunk, crown with berries at the top of the trunk, the nest and the branch.',
                               'frames': 1,
                               'layers': [[art('tree_trunk')], [art('tree_crown', keys=[key(1, 0, -285)])],
                                          [clip('monster_nest', 1, 1, 'nest', [key(1, NEST[0] - TREE[0], NEST[1] - TREE[1])])]]}
    SYM['monster_key'] = {'doc': 'The key: 1 lying there, "empty" 2.', 'frames': 2, 'labels': {'empty': 2},
                          'sounds': Sounds().at(2, 'key'),
                          'layers': [[art('key', 1, 1, [key(1, 0, -12)])], [clip('monster_btn_key', 1, 2, 'btn')]]}
    btn('monster_btn_key', rect=(-44, -42, 88, 60))
    # the door: closed 1, "open" 2..17 (the leaf swings in), the baby in the doorway 17..97
    def leaf(f):
        if f <= 2: return (60, 0, 1, 1, 0)
        t = seg(f, [(2, 0), (4, -0.03), (17, 1)])
        return (60, 0, lerp(1, 0.14, t), 1, 0)
    BX, BY, BS = 0, -6, 0.85
    def bp(f):
        fade = seg(f, [(72, 1), (94, 0)])
        s = BS * seg(f, [(72, 1), (94, 0.75)])
        return Pose(x=BX, y=BY - 20 * (1 - fade), d=0, aR=(-150 - 20 * math.sin((f - 26) / 2) if 26 <= f <= 66 else None),
                    aL=None, s=s), fade
    def piece_keys(name):
        ks = []
        for f in range(17, 98):
            p, a = bp(f)
            x, y, sx, sy, r = pieces(p)[name]
            ks.append(key(f, x, y, sx, sy, r, a))
        return finish(ks)
    def hand_keys():
        ks = []
        for f in range(17, 98):
            p, a = bp(f)
            ks.append(key(f, *pieces(p)['handR'], p.s, p.s, 0, a))
        return finish(ks)
    baby_in_door = [[art('common/baby_leg', 17, 97, piece_keys('legL'))], [art('common/baby_leg', 17, 97, piece_keys('legR'))],
                    [art('common/baby_body', 17, 97, piece_keys('body'))], [clip('baby_head', 17, 97, 'head', piece_keys('head'))],
                    [art('common/baby_arm', 17, 97, piece_keys('armL'))], [art('common/baby_arm', 17, 97, piece_keys('armR'))],
                    [clip('baby_hand', 17, 97, 'hand', hand_keys())]]
    SYM['monster_door'] = {'doc': 'The door in the wall: closed 1, "open" 2..17, the baby waves from the doorway 17..97.',
                           'frames': 97, 'labels': {'open': 2},
                           'sounds': Sounds().at(2, 'creak').at(20, 'common/giggle').at(40, 'common/babble1').at(60, 'common/chime'),
                           'layers': [[art('door_dark', 1, 97)]] + baby_in_door +
                                     [[art('door_leaf', 1, 97, keys_of(1, 97, leaf))], [art('door_arch', 1, 97)],
                                      [clip('monster_door_chain', 1, 97, 'chain', [key(1, 0, -232)])],
                                      [clip('monster_btn_door', 1, 97, 'btn')]]}
    btn('monster_btn_door', rect=(-60, -250, 120, 250))
    SYM['monster_door_chain'] = {'doc': 'The chain across the door: 1 whole, "snap" 2..16 breaks and swings, 16 hanging.',
                                 'frames': 16, 'labels': {'snap': 2}, 'sounds': Sounds().at(2, 'snap'),
                                 'layers': [[art('chain', 1, 1)],
                                            [art('chain_left', 2, 16, [key(2, -56, 0, 1, 1, -50), key(7, -56, 0, 1, 1, 18),
                                                                       key(11, -56, 0, 1, 1, -8), key(16, -56, 0)])],
                                            [art('chain_right', 2, 16, [key(2, 56, 0, 1, 1, 50), key(7, 56, 0, 1, 1, -18),
                                                                        key(11, 56, 0, 1, 1, 8), key(16, 56, 0)])]]}


# ---------------------------------------------------------------- ambient clips, the finisher, the level
def ambient():
    # the butterfly: "f1" 2..11 and "f2" 12..17 flutter into the loop "again" 18..40; "f3" is the loop itself
    def bf(f):
        a = 2 * math.pi * (f - 18) / 23
        if f == 1: return (0, 0)
        if f <= 11: return (-30 + 3 * (f - 2), -10 * math.sin(f))
        if f <= 17: return (30 - 5 * (f - 12), 8 * math.sin(f))
        return (26 * math.sin(a), 12 * math.sin(2 * a))
    wings = []
    for f in range(1, 41):
        pic = 'butterfly_a' if (f // 2) % 2 == 0 else 'butterfly_b'
        wings.append((f, pic))
    spans = []
    a = 1
    for f in range(2, 42):
        if f == 41 or wings[f - 1][1] != wings[a - 1][1]:
            spans.append(art(wings[a - 1][1], a, f - 1, keys_of(a, f - 1, lambda g: (*bf(g), 1, 1, 0))))
            a = f
    SYM['monster_butterfly'] = {'doc': 'A butterfly: "f1", "f2" flutter into "again" (18..40); "f3" is the loop.',
                                'frames': 40, 'labels': {'f1': 2, 'f2': 12, 'f3': 18, 'again': 18}, 'layers': [spans]}
    SYM['monster_cloud'] = {'doc': 'A cloud that drifts once: "f1" 2..44 left, "f2" 45..134 right, "f3" 135..195 up.',
                            'frames': 195, 'labels': {'f1': 2, 'f2': 45, 'f3': 135},
                            'layers': [[art('cloud', 1, 195, [key(1), key(2), key(44, -60, 4), key(45), key(134, 90, -6),
                                                             key(135), key(195, 30, -18, 0.9, 0.9)])]]}
    def bird_k(f):
        if 5 <= f <= 103: return (0, 0, -1 if 30 <= f <= 80 else 1, 1, 0)
        if 104 <= f <= 242: return (0, -6 * abs(math.sin((f - 104) / 6)), 1, 1, 0)
        return (0, 0, 1, 1, 0)
    def wing_k(f):
        x, y, sx, sy, r = bird_k(f)
        flap = 40 * abs(math.sin((f - 104) / 2)) if 104 <= f <= 242 else 0
        return (x - 2 * sx, y - 18, sx, 1, -flap * sx)
    # "s3": the bird sings the mushrooms' tune, a hint for whoever listens
    bird_song = Sounds().at(110, 'common/whoosh').at(243, 'tweet')
    for f, k in [(248, 2), (257, 1), (266, 1), (279, 1), (287, 2), (294, 3)]: bird_song.at(f, f'chirp{k}')
    SYM['monster_bird'] = {'doc': 'The bird in the nest: rests 1..4; "s1" 5..103 looks about, "s2" 104..242 flaps, '
                                  '"s3" 243..297 sings the mushrooms\' tune.',
                           'frames': 297, 'labels': {'s1': 5, 's2': 104, 's3': 243},
                           'sounds': bird_song,
                           'layers': [[art('bird', 1, 242, keys_of(1, 242, bird_k)), art('bird_sing', 243, 297)],
                                      [art('bird_wing', 1, 297, keys_of(1, 297, wing_k))],
                                      [art('note', 245, 297, [key(245, 30, -40, 0.5, 0.5), key(270, 44, -70), key(297, 52, -96, 1, 1, 0, 0)])]]}
    SYM['monster_glint'] = {'doc': 'A sparkle on the lantern (2..16); frames 17..22 show nothing.', 'frames': 22,
                            'layers': [[art('glint', 2, 16, [key(2, 6, -6, 0.2, 0.2), key(9, 6, -6, 1, 1, 45), key(16, 6, -6, 0.2, 0.2, 90, 0)])]]}
    SYM['monster_lantern'] = {'doc': 'The lantern by the door, with its glint.', 'frames': 2,
                              'layers': [[art('lantern', 1, 2)], [clip('monster_glint', 1, 2, 'glint')]]}
    SYM['monster_black_cover'] = {'frames': 1, 'layers': [[art('black', keys=[key(1, 0, 0, 840 / 16, 530 / 16)])]]}
    SYM['monster_black'] = {'doc': 'The waiting finisher: waits on 2, fades to black 2..62 and ends the level.',
                            'frames': 62, 'sounds': Sounds().at(3, 'shell/fanfare'),
                            'layers': [[clip('monster_black_cover', 2, 62, None, [key(2, a=0), key(20, a=0), key(62, a=1)])]]}


def level():
    L = [[art('bg', 1, 2)],
         [clip('monster_cloud', 1, 2, None, [key(1, 560, 70)])],
         [clip('monster_lantern', 1, 2, None, [key(1, 700, 190)])],
         [clip('monster_door', 1, 2, 'door', [key(1, *DOOR)])],
         [clip('monster_branches', 1, 2, 'branches', [key(1, *TREE)])],
         [clip('monster_bird', 1, 2, None, [key(1, NEST[0] - 4, NEST[1] - 4)])],
         [clip('monster_tanin', 1, 2, 'tanin', [key(1, *TANIN)])],
         [clip('monster_key', 1, 2, 'key', [key(1, *KEY)])],
         [clip('monster_mushrooms', 1, 2, 'mushrooms')],
         [clip('monster_butterfly', 1, 2, None, [key(1, 610, 120)])],
         [clip('monster_baby', 1, 2, 'baby')],
         [clip('monster_plant', 1, 2, 'plant')],
         [clip('monster_black', 1, 2, 'black')]]
    # the shell places the level at the middle of the stage: its children are laid out around it
    centre(L)
    SYM['Level7'] = {'doc': 'Level 7, the monster: frame 1 plays on, frame 2 is the playing frame.', 'frames': 2, 'layers': L}


def complete(obj):
    """The loader carries a missing value over from the key before; here a missing value always means the
    default, so every key after the first says what differs from the default."""
    for sym in obj.values():
        for layer in sym.get('layers', []):
            for sp in layer:
                ks = sp.get('keys')
                if not ks: continue
                for i, k in enumerate(ks):
                    if i == 0: continue
                    for a in ('x', 'y', 'sx', 'sy', 'r', 'a'):
                        if a not in k: k[a] = DEF[a]


baby(); breath_symbol('monster_babybreath', False); breath_symbol('monster_babybreath_key', True); keybaby()
tanin(); flower(); fly(); mushrooms(); scenery(); ambient(); level()
complete(SYM)
dump(SYM, os.path.join(ROOT, 'assets', 'monster', 'monster.json'))
print(len(SYM), 'symbols')
