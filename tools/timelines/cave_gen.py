# Writes assets/cave/cave.json, the cave's timelines (level 6): the entrance with its shell door and the
# chamber with the light board. Run: python3 tools/timelines/cave_gen.py [REPO]
import json, math, os, sys
sys.path.insert(0, os.path.dirname(__file__))
from rig import *

ROOT = repo()
SYM = {}

art = area_art('cave')

def at(x, y, f=1, **kw): return [key(f, x, y, **kw)]

def btn(sym, **hit):
    SYM[sym] = {'frames': 1, 'hit': hit, 'layers': []}

def snd(sounds, f, name): sounds.setdefault(str(f), []).append(name)

# ------------------------------------------------------------------ rig figures
def rig(T, N, offx=0, offy=0, first=1, head_child='head', with_hand=None, extra=None):
    """layers of a baby drawn from a pose track: legs, body, head (child), arms, optionally the hand child"""
    P = poses(T, first, N)
    stop_at_cuts(P, first, N)
    PC = {f: pieces(P[f]) for f in range(first, N + 1)}
    def span(name, sym, child=None):
        ks = finish([key(f, PC[f][name][0] + offx, PC[f][name][1] + offy, *PC[f][name][2:]) for f in range(first, N + 1)])
        return clip(sym, first, N, child, ks)
    layers = [[span('legL', 'baby_leg')], [span('legR', 'baby_leg')], [span('body', 'baby_body')],
              [span('head', 'baby_head', head_child)], [span('armL', 'baby_arm')]]
    if extra: layers.append(extra(P, PC))
    layers.append([span('armR', 'baby_arm')])
    if with_hand:
        layers.append([clip('baby_hand', first, N, with_hand,
                            finish([key(f, *PC[f]['handR'], PC[f]['m'] * P[f].s, P[f].s, 0) for f in range(first, N + 1)]))])
    return layers, P, PC

def steps(P, first, N, sounds):
    for f in range(first + 1, N + 1):
        if P[f].walking and int(P[f].phase * 2) != int(P[f - 1].phase * 2):
            if 'common/step' not in sounds.get(str(f), []): snd(sounds, f, 'common/step')

# ------------------------------------------------------------------ the entrance
PLACES = [(328 + 92 * (k % 3), 163 + 92 * (k // 3)) for k in range(9)]

# the baby figure at the entrance: stands and does little things now and then
FN = 843
T = Track()
def fr(f, **kw):
    base = dict(x=0, y=0, d=0, c=0, jy=0, hr=0); base.update(kw)
    return T.k(f, **base)
fr(1, aR=None, aL=None); fr(4, aR=None, aL=None)
# s1 5..71: waves hello
fr(5, aR=None, aL=None)
for i, f in enumerate(range(10, 62, 6)): T.k(f, aR=-160 if i % 2 == 0 else -130)
fr(66, aR=None, aL=None); fr(71, aR=None, aL=None)
# s2 72..324: claps, looks about, and (s8 300..324) hops
fr(72, aR=None, aL=None)
for i, f in enumerate(range(78, 150, 6)): T.k(f, aR=-70 if i % 2 == 0 else -40, aL=70 if i % 2 == 0 else 40)
T.k(156, aR=-8, aL=8, hr=0).k(180, hr=-14).k(210, hr=-14).k(230, hr=14).k(260, hr=14).k(280, hr=0)
fr(299, aR=None, aL=None)
fr(300, aR=-8, aL=8); T.k(306, jy=-22, aR=-150, aL=150).k(312, jy=0).k(318, jy=-14).k(322, jy=0, aR=-8, aL=8)
fr(324, aR=None, aL=None)
# s3 325..549: dances, swaying with its arms up
fr(325, aR=None, aL=None)
for i, f in enumerate(range(335, 540, 12)): T.k(f, aR=-150, aL=150, hr=10 if i % 2 == 0 else -10, x=6 if i % 2 == 0 else -6)
fr(549, aR=None, aL=None)
# s4 550..641: two jumps
fr(550, aR=None, aL=None)
T.k(556, c=0.4).k(562, c=0, jy=-34, aR=-160, aL=160).k(570, jy=0, c=0.3).k(576, c=0, jy=-34).k(584, jy=0, c=0.3)
fr(592, aR=-8, aL=8); fr(641, aR=None, aL=None)
# s5 642..708: points at the door
fr(642, aR=None, aL=None); T.k(652, aR=-120, hr=-6).k(696, aR=-120, hr=-6); fr(708, aR=None, aL=None)
# s6 709..766: scratches its head
fr(709, aR=None, aL=None); T.k(718, aR=-170, hr=8)
for i, f in enumerate(range(722, 756, 4)): T.k(f, aR=-170 if i % 2 == 0 else -158)
fr(766, aR=None, aL=None)
# s7 767..843: giggles and bounces
fr(767, aR=None, aL=None)
for i, f in enumerate(range(772, 836, 8)): T.k(f, jy=-8 if i % 2 == 0 else 0, aR=-30, aL=30)
fr(843, aR=None, aL=None)
fig_layers, _, _ = rig(T, FN)
SYM['cave_babyfig'] = {'doc': 'The baby at the entrance: stands ("stand" 1..4) and now and then s1..s8.', 'frames': FN,
                       'labels': {'stand': 1, 's1': 5, 's2': 72, 's3': 325, 's4': 550, 's5': 642, 's6': 709, 's7': 767, 's8': 300},
                       'sounds': {'8': 'common/babble1', '80': 'common/pop', '92': 'common/pop', '104': 'common/pop',
                                  '116': 'common/pop', '306': 'common/giggle', '340': 'common/babble3', '562': 'common/pop',
                                  '576': 'common/pop', '654': 'common/babble2', '720': 'common/babble1', '772': 'common/giggle'},
                       'layers': fig_layers}
# the walking baby: a toddling waddle, three steps a pass
WN = 38
def waddle(f):
    t = (f - 1) / WN * 3
    return (0, -5 * abs(math.sin(math.pi * t)), 1, 1, 6 * math.sin(math.pi * t))
SYM['cave_babywalk'] = {'doc': 'The baby toddling in: four passes, then it stands.', 'frames': WN,
                        'sounds': {'7': 'common/step', '20': 'common/step', '33': 'common/step'},
                        'layers': [[clip('cave_babyfig', 1, WN, 'baby', keys_of(1, WN, waddle))]]}

# the shell pictures and a shell
SYM['cave_shellpic'] = {'frames': 8, 'layers': [[art(f'shell{i}', i, i) for i in range(1, 9)]]}
def shell_key(f):
    if f <= 1: return (0, 0, 1, 1, 0)
    if f <= 14:  # "drag": lifted
        t = min(1, (f - 2) / 8)
        return (0, -6 * t, 1 + 0.2 * t, 1 + 0.2 * t, 0)
    if f <= 23:  # "stopDrag": set down
        t = min(1, (f - 15) / 7)
        return (0, -6 * (1 - t), 1.2 - 0.2 * t, 1.2 - 0.2 * t, 0)
    if f <= 37:  # "newPlace": a little squash as it lands
        s = 1 - 0.12 * math.sin(math.pi * min(1, (f - 24) / 9))
        return (0, 0, 1 / s, s, 0)
    if f <= 44:  # "back": a wobble as it slides home
        return (0, 0, 1, 1, 10 * math.sin(math.pi * (f - 38) / 3))
    if f <= 96:  # "fall": it trembles...
        return (0, 0, 1, 1, 8 * math.sin(2 * math.pi * (f - 45) / 8))
    t = (f - 96) / 22  # ... and tumbles down
    return (10 * t, 430 * t * t, 1, 1, 200 * t)
SYM['cave_shell'] = {'doc': 'A shell: rest 1, "drag" 2..14, "stopDrag" 15..23, "newPlace" 24..37, "back" 38..44, '
                            '"fall" 45..118 (trembles to 96, tumbles 97..118).', 'frames': 118,
                     'labels': {'drag': 2, 'stopDrag': 15, 'newPlace': 24, 'back': 38, 'fall': 45},
                     'sounds': {'2': 'cave/lift', '24': 'cave/click', '38': 'cave/slide', '97': 'cave/tumble'},
                     'layers': [[clip('cave_shellpic', 1, 118, 'shell', keys_of(1, 118, shell_key))]]}
SYM['cave_marker'] = {'doc': 'A place on the shell door; only its position is used.', 'frames': 1, 'layers': []}
SYM['cave_heads'] = {'doc': 'The faces over the door: frame N shows N - 1 awake.', 'frames': 9,
                     'layers': [[art(f'heads{i}', i, i) for i in range(1, 10)]]}
# the door's voice: a star for "good", a little rain cloud for "bad", a light bulb for the hints
def pop(a, b, x=0, y=0):
    return [key(a, x, y, 0.3, 0.3, 0, 0.2), key(a + 4, x, y, 1.15, 1.15), key(a + 8, x, y), key(b - 6, x, y), key(b - 1, x, y - 10, 1, 1, 0, 0)]
VOICE_LABELS = {'good': 2, 'bad': 26, 'try1': 50, 'try2': 74, 'try3': 98, 'try4': 122, 'try5': 146}
vsounds = {'2': 'cave/good', '26': 'cave/bad'}
for n in range(1, 6): vsounds[str(VOICE_LABELS[f'try{n}'])] = f'cave/try{n}'
SYM['cave_voice'] = {'doc': 'The shell door\'s voice: "good", "bad", "try1".."try5", each back to the silent frame 1.',
                     'frames': 169, 'labels': VOICE_LABELS, 'sounds': vsounds,
                     'layers': [[art('good_star', 2, 25, pop(2, 25))], [art('bad_cloud', 26, 49, pop(26, 49))],
                                [art('hint_bulb', a, a + 23, pop(a, a + 23)) for a in range(50, 170, 24)]]}
# the board of shells
SYM['cave_shells'] = {'doc': 'The shell door\'s board: places b1..b9, shells s1..s8, its voice.', 'frames': 1,
                      'layers': [[clip('cave_marker', 1, 1, f'b{k + 1}', at(*PLACES[k]))] for k in range(9)] +
                                [[clip('cave_shell', 1, 1, f's{n}', at(*PLACES[n - 1]))] for n in range(1, 9)] +
                                [[clip('cave_voice', 1, 1, 'sounds', at(662, 110))]]}
# the puzzle holder: the door wakes (2..95), waits (95), opens (96..211)
def door_key(f):
    if f < 170: return (420, 255, 1, 1, 0)
    t = min(1, (f - 170) / 36)
    return (420 + 330 * t, 255 + 40 * t * t, 1, 1, 150 * t)
def glow_key(f):
    if f < 2 or f > 95: return (420, 255, 3.2, 3.2, 0, 0)
    return (420, 255, 3.2, 3.2, 0, 0.5 * abs(math.sin(math.pi * (f - 2) / 31)))
SYM['cave_puzzle'] = {'doc': 'The shell puzzle: wakes 1..94 (drags do not count), waits on 95, "open" 96..211 '
                             '(the shells fall, the door rolls away 170..206).', 'frames': 211,
                      'labels': {'open': 96},
                      'sounds': {'2': 'cave/sparkle', '33': 'cave/sparkle', '64': 'cave/sparkle', '97': 'cave/fanfare',
                                 '170': 'cave/rumble'},
                      'layers': [[art('glow', 1, 211, keys_of(1, 211, glow_key))],
                                 [art('stone_door', 1, 211, keys_of(1, 211, door_key))],
                                 [clip('cave_shells', 1, 211, 'game', [key(1, a=0), key(10, a=0), key(40), key(169), key(180, a=0)])],
                                 [clip('cave_heads', 1, 211, 'heads', [key(1, 420, 30, a=0), key(20, 420, 30, a=0), key(50, 420, 46)])]]}
# the snail by the entrance
SN = 266
def snail_body(f):
    if 3 <= f <= 60: return (18 * math.sin(math.pi * (f - 3) / 57), 0, 1, 1, 0)
    if 61 <= f <= 140:
        t = math.sin(math.pi * (f - 61) / 79)
        return (0, 0, 1 - 0.7 * t, 1 - 0.7 * t, 0)
    if 141 <= f <= 206: return (0, 0, 1, 1, 4 * math.sin(2 * math.pi * (f - 141) / 16))
    return (0, 0, 1, 1, 0)
SYM['cave_snail'] = {'doc': 'A snail by the entrance: rests, crawls (s1), hides (s2), wiggles (s3).', 'frames': SN,
                     'labels': {'s1': 3, 's2': 61, 's3': 141}, 'sounds': {'62': 'cave/slurp', '120': 'cave/slurp'},
                     'layers': [[art('snail_body', 1, SN, keys_of(1, SN, snail_body))],
                                [art('snail_shell', 1, SN, keys_of(1, SN, lambda f: (snail_body(f)[0], 0, 1, 1, 0)))]]}
# the entrance: the baby toddles in (1..152), waits (153), walks into the cave (154..200)
def walker(f):
    if f <= 152: return (lerp(-60, 170, (f - 1) / 151), 482, 1, 1, 0)
    if f <= 153: return (170, 482, 1, 1, 0)
    t = (f - 153) / 47
    wob = 5 * math.sin(math.pi * (f - 153) / 6)
    return (lerp(170, 420, t), lerp(482, 392, t), lerp(1, 0.55, t), lerp(1, 0.55, t), wob, 1 if t < 0.8 else lerp(1, 0, (t - 0.8) / 0.2))
SYM['cave_entrance'] = {'doc': 'The entrance: the baby walks in (1..153), the puzzle, the way into the cave (154..200).',
                        'frames': 200, 'sounds': {'160': 'common/giggle', '170': 'common/step', '176': 'common/step',
                                                  '182': 'common/step', '188': 'common/step'},
                        'layers': [[art('entrance_bg', 1, 200)],
                                   [clip('cave_snail', 1, 200, None, at(730, 478))],
                                   [clip('cave_puzzle', 1, 200, 'puzzle')],
                                   [clip('cave_babywalk', 1, 200, 'babywalk', keys_of(1, 200, walker))]]}

# ------------------------------------------------------------------ the chamber
REST, GY = 200, 478
HATCH = (70, 200)
NICHE = (82, 398)
GEM_FLOOR = (262, 466)
STATUE = (740, 478)
FLOOR = (480, 490)

# the arm: an angle and a reach (scale of the 200-long arm) a frame
def arm_pose(f):
    if f <= 1: return (60, 0.05)
    if f <= 12: t = (f - 1) / 11; return (lerp(60, 89.5, t), lerp(0.1, 0.99, t))
    if f <= 16: return (89.5, 0.99)
    if f <= 60: t = (f - 16) / 44; t = t * t * (3 - 2 * t); return (lerp(89.5, 22, t), lerp(0.99, 0.8, t))
    if f <= 222: return (22 + 6 * math.sin(2 * math.pi * (f - 61) / 54), 0.8 + 0.02 * math.sin(2 * math.pi * (f - 61) / 27))
    if f <= 250: return (22 + 12 * math.sin(2 * math.pi * (f - 223) / 7), 0.8)
    if f <= 267: t = (f - 251) / 16; return (lerp(22, 12, t), lerp(0.8, 0.74, t))
    return (12, 0.74)
def tip(f):
    th, s = arm_pose(f)
    return (HATCH[0] + 200 * s * math.cos(math.radians(th)), HATCH[1] + 200 * s * math.sin(math.radians(th)), th)
ZN = 268
SYM['cave_btn_hand'] = {'frames': 1, 'hit': {'ellipse': [30, 0, 44, 40]}, 'layers': []}
SYM['cave_zeroa'] = {'doc': 'The arm: comes out 2..12, takes the diamond at 13, lifts it 14..60, "loop" 61..222 '
                            '(holds it over the baby), "scare" 223..250, "drop" 251..267, 268 empty.', 'frames': ZN,
                     'labels': {'loop': 61, 'scare': 223, 'drop': 251},
                     'sounds': {'2': 'cave/slurp', '224': 'cave/shake'},
                     'layers': [[art('arm', 1, ZN, keys_of(1, ZN, lambda f: (HATCH[0], HATCH[1], arm_pose(f)[1], 1, arm_pose(f)[0], 0 if f == 1 else 1)))],
                                [clip('cave_yad', 1, ZN, 'yad', keys_of(1, ZN, lambda f: (tip(f)[0], tip(f)[1], 1, 1, tip(f)[2], 0 if f == 1 else 1)))],
                                [clip('cave_btn_hand', 1, ZN, 'btn', keys_of(1, ZN, lambda f: (tip(f)[0], tip(f)[1], 1, 1, tip(f)[2])))]]}
# the hand: the diamond is drawn in it from the grab (13) until it lies on the floor (167)
def to_local(f_arm, wx, wy):
    x, y, th = tip(f_arm)
    dx, dy = wx - x, wy - y
    return rot(dx, dy, -th)
HELD = (58, 20)
def gem_in_hand(f):
    if f <= 131:
        wig = 3 * math.sin(2 * math.pi * f / 20) if f >= 61 else 0
        return (HELD[0], HELD[1], 0.85, 0.85, wig)
    fa = min(267, 251 + (f - 132))
    x0, y0, th0 = tip(251)
    hx, hy = rot(*HELD, th0)
    sx, sy = x0 + hx, y0 + hy
    if f <= 134: wx, wy = sx, sy
    elif f <= 150:
        t = (f - 134) / 16
        wx, wy = lerp(sx, GEM_FLOOR[0], t), lerp(sy, GEM_FLOOR[1], t * t)
    else: wx, wy = GEM_FLOOR
    lx, ly = to_local(fa, wx, wy)
    return (lx, ly, 0.85 if f < 150 else 1, 0.85 if f < 150 else 1, -tip(fa)[2])
def hand_rot(f):
    if 61 <= f <= 105: return 5 * math.sin(2 * math.pi * (f - 61) / 22)
    if 106 <= f <= 131: return 16 * math.sin(2 * math.pi * (f - 106) / 6)
    return 0
SYM['cave_yad'] = {'doc': 'The hand: waits on 2, grabs the diamond at 13, "loop" 61..105, "scare" 106..131, '
                          '"drop" 132..168 (lets go, the diamond falls to the floor and lies there until 168).',
                   'frames': 168, 'labels': {'loop': 61, 'scare': 106, 'drop': 132},
                   'sounds': {'13': 'cave/grab', '132': 'cave/whoops', '150': ['common/drop', 'cave/sparkle']},
                   'layers': [[art('hand_open', 1, 12), art('hand_closed', 13, 133, keys_of(13, 133, lambda f: (0, 0, 1, 1, hand_rot(f)))),
                               art('hand_open', 134, 168)],
                              [art('diamond', 13, 167, keys_of(13, 167, gem_in_hand))]]}

SYM['cave_door'] = {'doc': 'The hatch in the wall: shut (1), the lid rolls up 2..30, eyes in the dark 31..54.', 'frames': 55,
                    'sounds': {'2': 'cave/hatch'},
                    'layers': [[art('hatch_hole', 1, 55)],
                               [art('hatch_lid', 1, 55, [key(1), key(2), key(30, 0, -70, 1, 1, 90, 0), key(55, 0, -70, 1, 1, 90, 0)])]]}
SYM['cave_btn_niche'] = {'frames': 1, 'hit': {'rect': [-40, -40, 80, 80]}, 'layers': []}
def panel(f):
    sx = 1 if f <= 1 else lerp(1, -0.2, min(1, (f - 1) / 13))
    return (-36 + 36 * sx, 0, sx, 1, 0)
SYM['cave_yahalomdoor'] = {'doc': 'The little door with the diamond: shut (1, with its button), opens 2..14, empty 15.',
                           'frames': 15, 'sounds': {'2': 'cave/creak'},
                           'layers': [[art('niche', 1, 15)], [art('diamond', 1, 14, [key(1, 0, 2, 0.85, 0.85)])],
                                      [art('niche_door', 1, 15, keys_of(1, 15, panel))],
                                      [clip('cave_btn_niche', 1, 1, 'btn')]]}
SYM['cave_btn_gem'] = {'frames': 1, 'hit': {'ellipse': [0, 0, 40, 36]}, 'layers': []}
SYM['cave_yahalom'] = {'doc': 'The diamond on the floor: 1 there (with its button), 2 not.', 'frames': 2,
                       'layers': [[art('diamond_glint', 1, 1)], [art('diamond', 1, 1)], [clip('cave_btn_gem', 1, 1, 'btn')]]}
SYM['cave_btn_statue'] = {'frames': 1, 'hit': {'rect': [-72, -258, 144, 258]}, 'layers': []}
SYM['cave_awake'] = {'doc': 'The statue waking: its eyes glow, the runes light (15), the floor opens (134).', 'frames': 134,
                     'sounds': {'15': 'cave/shimmer'},
                     'layers': [[art('glow', 1, 134, [key(f, 0, -196, 1.4, 0.8, 0, 0.2 + 0.8 * abs(math.sin(math.pi * f / 30))) for f in range(1, 135, 5)])],
                                [art('statue_awake', 1, 134)]]}
SYM['cave_statue'] = {'doc': 'The statue: 1 empty hands, 2 holding the diamond, 3 awake (the awakening plays in it).',
                      'frames': 3, 'sounds': {'2': ['cave/click', 'common/chime'], '3': 'cave/wake'},
                      'layers': [[art('statue', 1, 3)], [art('diamond', 2, 3, [key(2, 0, -130, 0.8, 0.8)])],
                                 [clip('cave_awake', 3, 3, 'awake')], [clip('cave_btn_statue', 1, 3, 'btn')]]}
SYM['cave_runes'] = {'doc': 'The runes on the wall: dark on 1; played from 2 they glow, and go dark again at the end.',
                     'frames': 300, 'layers': [[art('runes_dark', 1, 300)], [art('runes_lit', 2, 300, [key(2, a=0), key(30), key(300)])]]}
SYM['cave_btn_floor'] = {'frames': 1, 'hit': {'rect': [-80, -36, 160, 72]}, 'layers': []}
SYM['cave_floor'] = {'doc': 'The floor stone: shut (1), slides open 2..50, open with its button on 56.', 'frames': 56,
                     'sounds': {'2': 'cave/grind', '56': 'cave/sparkle'},
                     'layers': [[art('floor_hole', 2, 56)], [art('floor_slab', 1, 56, [key(1), key(2), key(50, 150, -4, 0.9, 0.9), key(56, 150, -4, 0.9, 0.9)])],
                                [clip('cave_btn_floor', 56, 56, 'btn')]]}

# the chamber baby
N = 497
T = Track()
HOLD = -30
def front(f, x=REST, **kw):
    base = dict(x=x, y=GY, d=0, c=0, jy=0, hr=0, s=1); base.update(kw)
    return T.k(f, **base)
front(1, aR=None, aL=None); front(35, aR=None, aL=None)
# "takeyahalom": to the little door, knocks, pulls it open, hops back and watches the hatch
front(36, aR=None, aL=None)
T.k(37, d=-1).k(52, x=140, d=-1, aR=None).k(56, aR=-80)
for i, f in enumerate(range(58, 72, 3)): T.k(f, aR=-95 if i % 2 == 0 else -70)
T.k(74, aR=-70, c=0.25).k(86, aR=-60, c=0.25, x=146).k(88, c=0, aR=-20, jy=-14, x=150).k(93, jy=0, aR=None)
front(95, x=150, aR=None, aL=None); T.k(100, hr=-10, aL=-140)
T.k(101, d=1, x=150, hr=0, aL=None).k(128, x=REST, d=1)
front(129, aR=None, aL=None); T.k(134, hr=-10).k(140, hr=-10); front(142)
# "pickDiamond": bends for the diamond in front of it, shows it off
front(143, aR=None, aL=None); T.k(144, d=1).k(147, c=0.8, aR=-70, hr=8).k(148, c=0.8, aR=-70)
T.k(153, c=0, aR=HOLD, hr=0).k(158, aR=-140, jy=-12).k(163, jy=0, aR=-140).k(170, aR=HOLD)
front(175, aR=HOLD, aL=None)
# "holdDiamond": holds it, bobbing a little
front(176, aR=HOLD); T.k(183, jy=-3, aR=HOLD).k(190, jy=0, aR=HOLD)
# "placeDiamond": to the statue, puts the diamond into its hands, back
front(191, aR=HOLD); T.k(192, d=1).k(234, x=650, d=1, aR=HOLD).k(240, aR=-120).k(250, aR=-135, jy=-10).k(257, aR=-135, jy=-10)
T.k(261, aR=-20, jy=0).k(263, d=-1, x=650, aR=None).k(292, x=REST, d=-1)
front(293, aR=None, aL=None); front(297)
# "touchHand": pokes the hand above it; the arm shakes; a fright, then "oh"
front(298, aR=None, aL=None); T.k(302, aR=-165, jy=-18, hr=-8).k(306, aR=-165, jy=-18).k(309, jy=0, c=0.3, aR=-120, aL=120)
T.k(322, c=0.3, aR=-120, aL=120, hr=-6).k(330, c=0, aR=None, aL=None, hr=0); front(338)
# "touchStatue": to the statue, pats it; nothing happens
front(339, aR=None, aL=None); T.k(340, d=1).k(378, x=650, d=1, aR=None)
for i, f in enumerate(range(381, 395, 4)): T.k(f, aR=-110 if i % 2 == 0 else -80)
T.k(395, aR=None)
# "backFromStatue": back, a little sad
T.k(396, x=650, d=-1, aR=None).k(430, x=280, d=-1, hr=0).k(434, hr=8).k(438, x=REST, d=-1, hr=8)
front(440, aR=None, aL=None, hr=8); T.k(444, hr=0); front(446)
# "exitStage": runs to the opening and jumps in
front(447, aR=None, aL=None); T.k(448, d=1).k(470, x=FLOOR[0], d=1).k(474, c=0.6, aR=-40, aL=40)
# (it drops into the middle of the hole and only then grows small, falling away down it)
T.k(479, c=0, jy=-46, aR=-160, aL=160).k(484, jy=-10).k(487, jy=24, s=0.85).k(497, jy=30, s=0.05)
bsounds = {'60': 'cave/click', '66': 'cave/click', '70': 'cave/click', '95': 'common/babble2', '148': 'common/pickup',
           '158': 'common/giggle', '240': 'common/babble1', '260': 'common/giggle', '303': 'common/pop', '309': 'common/uhuh',
           '324': 'common/babble3', '384': 'common/pop', '388': 'common/pop', '392': 'common/pop', '431': 'common/uhuh',
           '447': 'common/giggle', '479': 'cave/whee'}
def gem_layer(P, PC):
    def fn(f):
        hx, hy = PC[f]['handR']
        s = P[f].s
        return (hx + PC[f]['m'] * 6 * s, hy - 14 * s, 0.8 * s, 0.8 * s, 0)
    return [art('diamond', 148, 256, keys_of(148, 256, fn))]
blayers, BP, BPC = rig(T, N, first=2, with_hand='hand', extra=gem_layer)
steps(BP, 2, N, bsounds)
blayers.insert(0, [clip('baby_stand', 1, 1, 'baby', at(REST, GY))])
SYM['cave_baby'] = {'doc': 'The chamber baby: rest 1 (the standing figure `baby`), then its sequences.', 'frames': N,
                    'labels': {'takeyahalom': 36, 'pickDiamond': 143, 'holdDiamond': 176, 'placeDiamond': 191,
                               'touchHand': 298, 'touchStatue': 339, 'backFromStatue': 396, 'exitStage': 447},
                    'sounds': bsounds, 'layers': blayers}

# the light board
NODES = {1: (330, 150), 2: (445, 95), 3: (560, 120), 4: (540, 215), 5: (425, 205), 6: (450, 300), 7: (575, 305),
         8: (225, 100), 9: (140, 60), 10: (340, 285), 11: (660, 225)}
def to_node(n): return NODES[n]
BEAMS = {'l1p1': (1, 2), 'l1p2': (1, 8), 'l2p2': (2, 3), 'l2p3': (2, (445, 30)), 'l3p3': (3, 4), 'l3p4': (3, (632, 104)),
         'l4p1': (4, 5), 'l4p4': (4, 11), 'l5p1': (5, (372, 152)), 'l5p3': (5, 10), 'l5p4': (5, 6),
         'l6p2': (6, (452, 370)), 'l6p3': (6, 7), 'l7p1': (7, (642, 338)), 'l7p2': (7, 6), 'l7p3': (7, (578, 375)),
         'l8p1': (8, 9), 'l8p4': (8, (226, 168)), 'l9p3': (9, (136, 128)), 'l9p4': (9, (74, 70)), 'l10p1': (10, (338, 352)),
         'l10p4': (10, (240, 262)), 'l11p1': (11, 7), 'l11p2': (11, (662, 158)), 'l11p4': (11, (730, 352))}
def beam_keys(a, b):
    x0, y0 = NODES[a]
    x1, y1 = NODES[b] if isinstance(b, int) else b
    ln = math.hypot(x1 - x0, y1 - y0)
    return [key(1, x0, y0, ln / 100, 1, math.degrees(math.atan2(y1 - y0, x1 - x0)))]
SYM['cave_beam'] = {'doc': 'A beam of light: frame 1 lit, frame 2 dark (it starts dark).', 'frames': 2,
                    'layers': [[art('beam_lit', 1, 1), art('beam_dark', 2, 2)]]}
SYM['cave_btn_piece'] = {'frames': 1, 'hit': {'ellipse': [0, 0, 34, 34]}, 'layers': []}
SYM['cave_triple'] = {'doc': 'A piece: poses "p1" 1, "p2" 8, "p3" 15, "p4" 22; turns a quarter between them.', 'frames': 28,
                      'labels': {'p1': 1, 'p2': 8, 'p3': 15, 'p4': 22},
                      'sounds': {'2': 'cave/turn', '9': 'cave/turn', '16': 'cave/turn', '23': 'cave/turn'},
                      'layers': [[art('triple', 1, 28, [key(f, 0, 0, 1, 1, (f - 1) * 90 / 7) for f in (1, 8, 15, 22)] + [key(28, 0, 0, 1, 1, 27 * 90 / 7)])],
                                 [clip('cave_btn_piece', 1, 1, 'btn1'), clip('cave_btn_piece', 8, 8, 'btn2'),
                                  clip('cave_btn_piece', 15, 15, 'btn3'), clip('cave_btn_piece', 22, 22, 'btn4')]]}
# the rotation tween of the piece: frame f shows (f - 1) * 90 / 7 degrees; keys on the stops are enough
# no sound of its own: every check darkens and lights the lit stones again
SYM['cave_node'] = {'doc': 'A floating stone: 1 dark, 2 lit; its piece `triple`.', 'frames': 2,
                    'layers': [[art('node_dark', 1, 1), art('node_lit', 2, 2)], [clip('cave_triple', 1, 2, 'triple')]]}
# the spider switch and the spider
SP_UP, SP_DOWN = 34, 60     # up, it is still nearly all on the stage; down, it stays clear of the first stone
def spider_y(f):
    if f <= 25: return SP_UP + 2 * math.sin(2 * math.pi * f / 24)
    if f <= 43: t = (f - 25) / 18; return lerp(SP_UP, SP_DOWN, t * t * (3 - 2 * t))
    if f <= 65: return SP_DOWN + 3 * math.sin(2 * math.pi * (f - 43) / 22)
    t = min(1, (f - 65) / 22); return lerp(SP_DOWN, SP_UP, t)
SPN = 90
SYM['cave_spider'] = {'doc': 'The spider: idles 1..24, "down" 26..43, "downLoop" 44..65 (hangs, glowing), "up" 66..90.',
                      'frames': SPN, 'labels': {'down': 26, 'downLoop': 44, 'up': 66},
                      'sounds': {'26': 'cave/zip_down', '66': 'cave/zip_up'},
                      'layers': [[art('thread', 1, SPN, keys_of(1, SPN, lambda f: (0, 0, 1, (spider_y(f) - 20) / 100, 0)))],
                                 [art('spider_lit', 36, 72, keys_of(36, 72, lambda f: (0, spider_y(f), 1, 1, 0, min(1, (f - 36) / 4) if f < 66 else max(0, (72 - f) / 6))))],
                                 [art('spider', 1, SPN, keys_of(1, SPN, lambda f: (0, spider_y(f), 1, 1, 4 * math.sin(2 * math.pi * f / 12) if f <= 25 else 0)))]]}
SYM['cave_btn_spider'] = {'frames': 1, 'hit': {'rect': [-50, 0, 100, 104]}, 'layers': []}
SYM['cave_spiderswitch'] = {'doc': 'The spider switch: rests on 1; lowered 2..48 (light on at 12), waits on 48; "up" 49..96 '
                                   '(light off at 84).', 'frames': 96, 'labels': {'up': 49},
                            'sounds': {'12': 'cave/light_on', '84': 'cave/light_off'},
                            'layers': [[clip('cave_spider', 1, 96, 'spider')], [clip('cave_btn_spider', 1, 96, 'btn')]]}
SYM['cave_hint'] = {'doc': 'The board\'s hint voice: "try1".."try5", each back to the silent frame 1.', 'frames': 121,
                    'labels': {f'try{n}': 2 + 24 * (n - 1) for n in range(1, 6)},
                    'sounds': {str(2 + 24 * (n - 1)): f'cave/try{n}' for n in range(1, 6)},
                    'layers': [[art('hint_bulb', a, a + 23, pop(a, a + 23)) for a in range(2, 122, 24)]]}
SYM['cave_board'] = {'doc': 'The light board: beams l0 and lNpK, nodes a1..a11, the spider switch, the hint voice.', 'frames': 1,
                     'layers': [[clip('cave_beam', 1, 1, 'l0', [key(1, 330, SP_DOWN + 12, (NODES[1][1] - SP_DOWN - 12) / 100, 1, 90)])]] +
                               [[clip('cave_beam', 1, 1, b, beam_keys(*BEAMS[b]))] for b in BEAMS] +
                               [[clip('cave_node', 1, 1, f'a{n}', at(*NODES[n]))] for n in range(1, 12)] +
                               [[clip('cave_spiderswitch', 1, 1, 'spider', at(330, 0))],
                                [clip('cave_hint', 1, 1, 'sounds', at(392, 40))]]}

# the ambient clips of the chamber
SYM['cave_torch'] = {'doc': 'A torch: flares up once (from 2..6) and burns still from 35.', 'frames': 35,
                     'sounds': {'7': 'cave/flare'},
                     'layers': [[art('torch', 1, 35)],
                                [art('flame', 1, 35, keys_of(1, 35, lambda f: (0, -4, *( (lerp(1.8, 1, min(1, (f - 2) / 30)),) * 2), 4 * math.sin(f))))]]}
BN = 210
def wing(f, side):
    r = 0
    if 5 <= f <= 29: r = 35 * abs(math.sin(2 * math.pi * (f - 5) / 8))
    elif 63 <= f <= 93: r = 60 * math.sin(math.pi * (f - 63) / 30)
    elif 119 <= f <= 152: r = 40 * abs(math.sin(2 * math.pi * (f - 119) / 5))
    return (side * 12, -6, side, 1, -side * r)
def batbody(f):
    x = 0; sx = 1
    if 30 <= f <= 62: x = 0; r = 14 * math.sin(2 * math.pi * (f - 30) / 16); return (0, 0, 1, 1, r)
    if 94 <= f <= 118: return (0, 3 * math.sin(2 * math.pi * (f - 94) / 12), 1, 1, 0)
    if 153 <= f <= 183: sx = math.cos(math.pi * (f - 153) / 15)
    if 184 <= f <= 210: return (0, 0, 1, 1, 6 * math.sin(2 * math.pi * (f - 184) / 27))
    return (x, 0, sx if abs(sx) > 0.05 else 0.05, 1, 0)
SYM['cave_bat'] = {'doc': 'A bat under the roof, upside down: rests 1..4; s1 flaps, s2 swings, s3 stretches, s4 bobs, '
                          's5 flaps fast, s6 turns round.', 'frames': BN,
                   'labels': {'s1': 5, 's2': 30, 's3': 63, 's4': 94, 's5': 119, 's6': 153},
                   'sounds': {'6': 'cave/flap', '64': 'cave/squeak', '120': 'cave/flap', '130': 'cave/flap'},
                   'layers': [[art('bat_wing', 1, BN, keys_of(1, BN, lambda f: wing(f, -1)))],
                              [art('bat_wing', 1, BN, keys_of(1, BN, lambda f: wing(f, 1)))],
                              [art('bat_body', 1, BN, keys_of(1, BN, batbody))]]}
SYM['cave_black_pic'] = {'frames': 1, 'layers': [[art('black', keys=[key(1, 0, 0, 10, 10)])]]}
SYM['cave_black'] = {'doc': 'The black cover that ends the level: waits on 2, fades in 3..40, calls the shell on 62.',
                     'frames': 62, 'sounds': {'3': 'shell/fanfare'},
                     'layers': [[clip('cave_black_pic', 3, 62, None, [key(3, a=0), key(40), key(62)])]]}
# the chamber: fades in, the baby slides down into it (1..46), taps open at 208
def baby_in(f):
    if f <= 34: t = f / 34; return (0, -420 * (1 - t * t), 1, 1, 20 * (1 - t))
    if f <= 44: return (0, -10 * math.sin(math.pi * (f - 34) / 10), 1, 1, 0)
    return (0, 0, 1, 1, 0)
CN = 262
SYM['cave_chamber'] = {'doc': 'The chamber: its opening 1..207 (taps shut), then it waits; stops on 262.', 'frames': CN,
                       'sounds': {'2': 'cave/whee', '34': 'cave/bump', '60': 'common/giggle', '120': 'cave/sparkle'},
                       'layers': [[art('chamber_bg', 1, CN)],
                                  [clip('cave_torch', 1, CN, None, at(40, 300))],
                                  [clip('cave_runes', 1, CN, 'runes', at(800, 110))],
                                  [clip('cave_door', 1, CN, 'door', at(*HATCH))],
                                  [clip('cave_yahalomdoor', 1, CN, 'yahalomdoor', at(*NICHE))],
                                  [clip('cave_statue', 1, CN, 'statue', at(*STATUE))],
                                  [clip('cave_floor', 1, CN, 'floor', at(*FLOOR))],
                                  [clip('cave_baby', 1, CN, 'baby', keys_of(1, CN, baby_in))],
                                  # the diamond lies in front of the baby's feet, so the whole of it takes taps
                                  [clip('cave_yahalom', 1, CN, 'yahalom', at(*GEM_FLOOR))],
                                  [clip('cave_board', 1, CN, 'game')],
                                  [clip('cave_zeroa', 1, CN, 'zeroa')],
                                  [clip('cave_bat', 1, CN, None, at(720, 34))],
                                  [clip('cave_black_pic', 1, 30, None, [key(1), key(30, a=0)])]]}

LEVEL = [[art('entrance_bg', 1, 1)],
         [clip('cave_entrance', 2, 2, 'entrance')],
         [clip('cave_chamber', 3, 3, 'chamber')],
         [clip('cave_black', 3, 3, 'black')]]
# the shell places the level at (420, 268), a little lower than the others
centre(LEVEL, cy=268)
SYM['Level6'] = {'doc': 'Level 6, the cave: 2 the entrance with the shell door, 3 the chamber.', 'frames': 3, 'layers': LEVEL}

def explicit(keys):
    """A key's missing values carry over from the key before; ours mean the defaults, so say them where they differ."""
    prev = dict(DEF)
    out = []
    for k in keys:
        full_k = {a: k.get(a, DEF[a]) for a in DEF}
        if 's' in k: full_k['sx'] = full_k['sy'] = k['s']
        nk = {'f': k['f']}
        for a in ('x', 'y'): nk[a] = full_k[a]
        for a in ('sx', 'sy', 'r', 'a'):
            if abs(full_k[a] - prev[a]) > 1e-6: nk[a] = full_k[a]
        if 'ease' in k: nk['ease'] = k['ease']
        prev = full_k
        out.append(nk)
    return out

for sym in SYM.values():
    for layer in sym.get('layers', []):
        for sp in layer:
            if 'keys' in sp: sp['keys'] = explicit(sp['keys'])

dump(SYM, os.path.join(ROOT, 'assets', 'cave', 'cave.json'))
print('cave symbols', len(SYM))
