# Writes assets/common/baby.json and assets/street/street.json (the Street timelines).
# Run: python3 tools/timelines/street_gen.py [REPO]  (REPO: the checkout, by default this one)
import json, math, os, sys
sys.path.insert(0, os.path.dirname(__file__))
import rig
from rig import *

ROOT = repo()

# every span here writes its keys' defaults out (explicit): the tables leave them out
def art(name, frm=1, to=None, keys=None): return rig.art(name, frm, to, explicit(keys))
def clip(sym, frm, to, child=None, keys=None): return rig.clip(sym, frm, to, child, explicit(keys))

# ---------------------------------------------------------------- common baby rig
def stand_keys(f, p, name):
    pc = pieces(p)
    x, y, sx, sy, r = pc[name]
    return key(f, x, y, sx, sy, r)

def rig_layers(frames, posefn, origin=(0, 0)):
    """The whole baby as pieces (for the common symbols); posefn(f) -> Pose in the symbol's frame."""
    order = [('legL', 'baby_leg', None), ('legR', 'baby_leg', None), ('body', 'baby_body', None),
             ('head', 'baby_head', 'head'), ('armL', 'baby_arm', None), ('armR', 'baby_arm', None)]
    layers = []
    for name, sym, child in order:
        keys = finish([stand_keys(f, posefn(f), name) for f in range(1, frames + 1)])
        layers.append([clip(sym, 1, frames, child, keys)])
    return layers

def walk_pose(f):
    return Pose(x=0, y=0, d=1, walking=True, phase=(f - 1) / 12)

def reach_pose(f):
    # down and forward, to the ground and back (12 frames)
    t = math.sin(math.pi * (f - 1) / 11)
    return Pose(x=0, y=0, d=1, c=0.7 * t, aR=-8 - 72 * t, hr=10 * t)

def carry_pose(f):
    p = walk_pose(f)
    p.aR = -55  # the carrying arm held out in front
    return p

def hand_layer(frames, posefn):
    """The hand that holds things (child hand): at the end of the right arm."""
    keys = []
    for f in range(1, frames + 1):
        pc = pieces(posefn(f))
        hx, hy = pc['handR']
        keys.append(key(f, hx, hy))
    return [clip('baby_hand', 1, frames, 'hand', finish(keys))]

def shake_pose(f):
    hr = [0, -8, 0, 8, 0, -8, 0, 8, 0, 0, 0, 0][f - 1]
    return Pose(x=0, y=0, d=0, hr=hr)

baby = {
    'baby_mouth': {'doc': 'Mouth shapes 1..5: closed smile, small open, wide open, round, sad. Stops on 1. '
                          'Played from "sad" (5) the lip trembles once through 16.',
                   'frames': 16, 'labels': {'sad': 5},
                   'layers': [[art(f'common/baby_mouth{i}', frm=i) for i in range(1, 5)] +
                              [art('common/baby_mouth5', frm=5, to=16,
                                   keys=[{'f': 5, 'x': 0}, {'f': 7, 'x': 1.5}, {'f': 9, 'x': -1.5}, {'f': 11, 'x': 1.5},
                                         {'f': 13, 'x': -1}, {'f': 16, 'x': 0}])]]},
    'baby_head': {'doc': 'The head with its mouth (child mouth) and a blink now and then ("blink").',
                  'frames': 8, 'labels': {'blink': 5},
                  'layers': [[art('common/baby_head', to=8)],
                             [clip('baby_mouth', 1, 8, 'mouth')],
                             [art('common/baby_blink', to=8, frm=5)]]},
    'baby_body': {'frames': 1, 'layers': [[art('common/baby_body')]]},
    'baby_leg': {'frames': 1, 'layers': [[art('common/baby_leg')]]},
    'baby_arm': {'frames': 1, 'layers': [[art('common/baby_arm')]]},
    'baby_hand': {'frames': 1, 'layers': [[art('common/baby_hand')]]},
    'baby_walk': {'doc': 'One walk cycle to the right, in place: move the clip about 4 units a frame.',
                  'frames': 12, 'layers': rig_layers(12, walk_pose)},
    'baby_no': {'doc': 'Standing, shaking the head for no (12 frames, loops).',
                'frames': 12, 'sounds': {'1': 'common/uhuh'}, 'layers': rig_layers(12, shake_pose)},
    'baby_reach': {'doc': 'Bending down and reaching forward with the right hand, then up again (12 frames).',
                   'frames': 12, 'layers': rig_layers(12, reach_pose) + [hand_layer(12, reach_pose)]},
    'baby_carry': {'doc': 'Walking to the right holding something out (child hand: put the item on it); '
                          'move the clip about 4 units a frame.',
                   'frames': 12, 'layers': rig_layers(12, carry_pose) + [hand_layer(12, carry_pose)]},
    'baby_stand': {'doc': 'Standing, facing the player.', 'frames': 1,
                   'layers': rig_layers(1, lambda f: Pose(x=0, y=0, d=0))},
}

# ---------------------------------------------------------------- babyin
N = 1186
REST = 215
labels = {'no': 2, 'enter': 23, 'trytocross': 52, 'takemakel': 132, 'takecan': 147, 'tryToReach': 185,
          'painterConf': 223, 'backfrompaintman': 279, 'dropmakel': 302, 'shoottapuz': 342, 'taketapuz': 431,
          'standwithtapuz': 511, 'notapuz': 523, 'green': 553, 'blue': 625, 'red': 699, 'shoottapuz2': 774,
          'touchRed': 892, 'great': 1027, 'cross': 1075}
T = Track()
sounds = {}
def snd(f, name): sounds.setdefault(str(f), []).append(name)
HOLD = -22   # right arm a little forward, holding something

def front(f, **kw): return T.k(f, x=kw.pop('x', REST), d=0, c=0, jy=0, hr=0, **kw)

front(1, aR=None, aL=None)
# "no": head shake
front(2, aR=None, aL=None)
for f, hr in [(5, -10), (8, 10), (11, -10), (14, 10), (17, -6), (20, 0)]: T.k(f, hr=hr)
T.k(22, hr=0)
snd(3, 'common/uhuh')
# "enter": a hop and a wave hello
front(23, aR=-8, aL=8)
T.k(26, jy=-16, aL=20).k(29, jy=0).k(28, aR=-160).k(32, aR=-130).k(36, aR=-165).k(40, aR=-130).k(44, aR=-160)
T.k(49, aR=-8, aL=8).k(51, aR=-8, aL=8)
snd(24, 'common/babble1'); snd(27, 'common/pop')
# "trytocross": toddles towards the road, the car honks by, back again
front(52, aR=None, aL=None)
T.k(53, d=1).k(76, x=330, d=1).k(90, x=330, hr=0).k(93, aR=-150, aL=-150, hr=-6).k(99, aR=-150, aL=-150)
T.k(104, aR=-20, aL=-20, c=0.35, hr=4).k(113, c=0.35).k(114, d=-1, c=0, aR=None, aL=None, hr=0)
T.k(128, x=REST, d=-1)
front(129, aR=None, aL=None); front(131)
snd(80, 'common/babble2')
# "takemakel": picks the stick up from the ground, back to the rest spot with it
front(132, aR=None, aL=None)
T.k(133, d=-1).k(136, x=195, d=-1, c=0).k(138, c=1, aR=-45).k(139, c=1, aR=-45).k(141, c=0, aR=HOLD)
T.k(142, d=1, x=195).k(145, x=REST, d=1)
front(146, aR=HOLD, aL=None)
snd(139, 'common/pickup')
# "takecan": runs to the painter with the stick
front(147, aR=HOLD)
T.k(148, d=1).k(182, x=520, d=1).k(184, x=520, d=1)
# "tryToReach": stretches for the can, the painter is cross, the baby backs off
T.k(185, x=520, d=1, aR=HOLD).k(190, aR=-95, jy=-4).k(195, aR=-95, jy=0).k(198, aR=-15, c=0.3, hr=6)
T.k(200, c=0.3).k(201, d=-1, c=0, hr=0).k(220, x=380, d=-1).k(222, x=380, d=-1)
snd(198, 'common/uhuh')
# "painterConf": while he looks at the bee, hooks his can with the stick
T.k(223, x=520, d=1, aR=HOLD, c=0, jy=0, hr=0).k(230, aR=-95).k(233, aR=-95).k(236, aR=-88)
T.k(246, aR=-60).k(253, aR=-55).k(256, aR=-150, aL=-150, jy=-10).k(258, jy=0, aR=-40, aL=None)
T.k(259, d=-1, aR=None).k(278, x=380, d=-1)
snd(236, 'common/pickup'); snd(254, 'common/drop'); snd(255, 'common/chime'); snd(257, 'common/giggle')
snd(265, 'common/drop')
# "backfrompaintman": back to the rest spot (with the stick if the can was not won)
T.k(279, x=380, d=-1, aR=HOLD).k(299, x=REST, d=-1)
front(300, aR=HOLD); front(301, aR=HOLD)
# "dropmakel": puts the stick back where it lay
front(302, aR=HOLD)
T.k(303, d=-1).k(306, x=195, d=-1).k(310, c=1, aR=-45).k(315, c=1, aR=-45).k(318, c=0, aR=None, hr=0)
T.k(321, hr=-9).k(324, hr=9).k(327, hr=-9).k(330, hr=0).k(331, d=1, x=195).k(338, x=REST, d=1)
front(339, aR=None); front(341)
snd(315, 'common/drop'); snd(321, 'common/uhuh')
# "shoottapuz": picks up the launcher with nothing to shoot, shrugs, puts it back
front(342, aR=None, aL=None)
T.k(343, d=-1).k(360, x=125, d=-1).k(363, c=1, aR=-50).k(364, c=1).k(367, c=0, aR=HOLD)
T.k(369, d=1, x=125, aR=HOLD).k(374, aR=-100).k(384, aR=-100).k(388, aR=-90, aL=-130, hr=8).k(394, hr=-8)
T.k(396, aR=HOLD, aL=None, hr=0).k(397, d=-1).k(400, c=1, aR=-50).k(404, c=1).k(406, c=0, aR=None)
T.k(407, d=1, x=125).k(428, x=REST, d=1)
front(429); front(430)
snd(364, 'common/pickup'); snd(388, 'common/uhuh'); snd(403, 'common/drop')
# "taketapuz": takes an orange from the cart
front(431, aR=None, aL=None)
T.k(432, d=1).k(453, x=332, d=1).k(455, aR=None).k(460, aR=-150, jy=-5).k(467, aR=-160, jy=-8)
T.k(470, aR=-150, jy=0).k(476, aR=HOLD).k(477, d=-1, x=332).k(503, x=REST, d=-1)
front(504, aR=HOLD); front(510, aR=HOLD)
snd(455, 'common/babble2'); snd(470, 'common/pickup')
# "standwithtapuz": rests holding the orange
front(511, aR=HOLD); front(522, aR=HOLD)
# "notapuz": shows the orange, shakes the head
front(523, aR=HOLD).k(528, aR=-120).k(532, hr=-9).k(536, hr=9).k(540, hr=-9).k(544, hr=0).k(546, aR=-120)
front(552, aR=HOLD)
snd(532, 'common/uhuh')

# the cans stand a finger apart, so that each one's button is free of its neighbours'
GREEN_CAN, BLUE_CAN, RED_CAN = (446, 456), (518, 456), (594, 460)

def dip(first, x_can, f_col, last, arm_hi=-135, arm_lo=-100):
    front(first, aR=HOLD)
    arrive = f_col - 16
    T.k(first + 1, d=1).k(arrive, x=x_can, d=1, aR=HOLD).k(arrive + 5, aR=arm_hi).k(f_col - 4, aR=arm_lo, c=0.4)
    T.k(f_col, aR=arm_lo, c=0.4).k(f_col + 4, aR=arm_hi, c=0).k(f_col + 6, aR=HOLD).k(f_col + 7, d=-1, x=x_can)
    T.k(last - 2, x=REST, d=-1)
    front(last - 1, aR=HOLD); front(last, aR=HOLD)
    snd(f_col - 3, 'common/splash'); snd(f_col + 8, 'common/giggle')

dip(553, GREEN_CAN[0] - 43, 597, 624)    # "green"
dip(625, BLUE_CAN[0] - 44, 670, 698)    # "blue"
dip(699, RED_CAN[0] - 58, 745, 773, arm_hi=-150, arm_lo=-118)   # "red"
# "shoottapuz2": loads the launcher with the orange and shoots it at the traffic light
front(774, aR=HOLD, aL=None)
T.k(775, d=-1).k(794, x=125, d=-1).k(796, c=1, aL=-60).k(798, c=1).k(800, c=0, aL=HOLD)
T.k(803, d=1, x=125, aL=HOLD, aR=HOLD).k(810, aL=-105, aR=-110).k(818, aL=-105, aR=-110)
T.k(829, aL=-105, aR=-40, hr=-5).k(831, aR=-140, hr=0).k(840, aL=-105, aR=-150).k(862, aL=-105, aR=-150)
T.k(864, jy=-12, aR=-165).k(867, jy=0, aL=-40, aR=None).k(868, d=-1, c=1).k(869, c=1)
T.k(870, c=0, d=1, x=125, aL=None).k(889, x=REST, d=1)
front(890); front(891)
snd(798, 'common/pickup'); snd(815, 'common/babble1'); snd(831, 'street/boing'); snd(832, 'common/whoosh')
snd(865, 'common/giggle'); snd(869, 'common/drop')
# "touchRed": goes to feel the painter's red paint, and thinks better of it
front(892, aR=HOLD, aL=None)
T.k(893, d=1).k(928, x=520, d=1).k(931, aL=None).k(936, aL=-95).k(942, aL=-95).k(945, aL=-20, c=0.25)
T.k(947, hr=-9).k(950, hr=9).k(953, hr=-9).k(956, hr=0, c=0, aL=None).k(957, d=-1, x=520)
T.k(1019, x=REST, d=-1)
front(1020, aR=HOLD); front(1026, aR=HOLD)
snd(946, 'common/uhuh')
# "great": jumps for joy
front(1027, aR=None, aL=None)
T.k(1031, jy=-26, aR=-165, aL=165).k(1036, jy=0).k(1041, jy=-26).k(1046, jy=0).k(1051, jy=-20).k(1055, jy=0)
T.k(1066, aR=-165, aL=165).k(1072, aR=-8, aL=8)
front(1074, aR=-8, aL=8)
snd(1027, 'common/chime'); snd(1032, 'common/giggle')
# "cross": runs to the crossing and over the road
front(1075, aR=None, aL=None)
T.k(1076, d=1).k(1106, x=646, d=1, y=490, s=1).k(1150, x=646, y=330, s=0.8).k(1160, x=646, y=305, s=0.75)
T.k(1186, x=610, y=298, s=0.72)
snd(1076, 'common/giggle'); snd(1150, 'common/babble3')

P = poses(T, 1, N)
stop_at_cuts(P, 1, N)
# steps: a footfall whenever the walk cycle passes a half
last = None
for f in range(2, N + 1):
    if P[f].walking and int(P[f].phase * 2) != int(P[f - 1].phase * 2):
        if str(f) not in sounds or 'common/step' not in sounds[str(f)]: snd(f, 'common/step')
PC = {f: pieces(P[f]) for f in range(1, N + 1)}

def rig_span(name, sym, child=None):
    ks = finish([key(f, *PC[f][name]) for f in range(1, N + 1)])
    return clip(sym, 1, N, child, ks)

def item_keys(a, b, fn):
    return finish([key(f, *fn(f)) for f in range(a, b + 1)])

def in_hand(side='R', along=0, theta=0, sc=1, dx=0, dy=0):
    """An item held in a hand: its (0,0) `along` units from the hand along the item's angle theta."""
    def fn(f):
        pc = PC[f]; m = pc['m']; s = P[f].s
        hx, hy = pc['hand' + side]
        th = m * theta
        ox, oy = rot(along, 0, th)
        if m < 0: ox, oy = rot(-along, 0, th)
        return (hx + (ox + m * dx) * s, hy + (oy + dy) * s, m * sc * s, sc * s, th)
    return fn

def fixed(x, y, r=0, sc=1):
    return lambda f: (x, y, sc, sc, r)

def path(points, base=None):
    """points: [(f, x, y, r, s)] or (f, 'hand') entries resolved by `base`."""
    def res(f):
        rows = []
        for p in points:
            if p[1] == 'hand':
                x, y, sx, sy, r = base(p[0]); rows.append((p[0], x, y, r, sy))
            else: rows.append(p)
        if f <= rows[0][0]: q = rows[0]; return (q[1], q[2], q[4], q[4], q[3])
        for i in range(len(rows) - 1):
            a, b = rows[i], rows[i + 1]
            if a[0] <= f <= b[0]:
                t = (f - a[0]) / (b[0] - a[0])
                s = lerp(a[4], b[4], t)
                return (lerp(a[1], b[1], t), lerp(a[2], b[2], t), s, s, lerp(a[3], b[3], t))
        q = rows[-1]; return (q[1], q[2], q[4], q[4], q[3])
    return res

STICK_UP = in_hand('R', along=38, theta=-72)
STICK_FWD = lambda f: in_hand('R', along=48, theta=P[f].aR + 90 if P[f].aR is not None else -72)(f)
def stick_hold(f):
    aR = P[f].aR
    # the stick follows the arm: upright at rest, pointing ahead when the arm reaches out
    th = -72 if aR is None or aR > -40 else lerp(-72, 0, min(1, (-40 - aR) / 55))
    return in_hand('R', along=44, theta=th)(f)
GROUND_STICK = (132, 462)
LAUNCHER = (75, 502)
CART_ORANGE = (362, 374)

layers = []
# things the baby handles, drawn at their place on the ground while they are the baby's
ground = []
ground.append(clip('street_stick_pic', 67, 114, 'makel', item_keys(67, 114, fixed(*GROUND_STICK))))
ground.append(art('street/stick', to=138, frm=132, keys=item_keys(132, 138, fixed(*GROUND_STICK))))
ground.append(art('street/stick', to=273, frm=259, keys=item_keys(259, 273, path([(259, 'hand'), (265, 664, 474, 0, 1), (273, 664, 474, 0, 1)], stick_hold))))
ground.append(art('street/launcher', to=362, frm=342, keys=item_keys(342, 362, fixed(*LAUNCHER))))
ground.append(art('street/launcher', to=406, frm=401, keys=item_keys(401, 406, fixed(*LAUNCHER))))
ground.append(art('street/orange_orange', to=469, frm=431, keys=item_keys(431, 469, fixed(*CART_ORANGE))))
ground.append(art('street/launcher', to=797, frm=779, keys=item_keys(779, 797, fixed(*LAUNCHER))))
ground.append(art('street/launcher', to=869, frm=868, keys=item_keys(868, 869, fixed(*LAUNCHER))))
layers.append(ground)
layers.append([rig_span('legL', 'baby_leg')])
layers.append([rig_span('legR', 'baby_leg')])
layers.append([rig_span('body', 'baby_body')])
layers.append([rig_span('head', 'baby_head', 'head')])
layers.append([rig_span('armL', 'baby_arm')])
# the launcher in the hand (left hand when shooting an orange, right when trying without one)
held = [art('street/launcher_up', to=400, frm=363, keys=item_keys(363, 400, in_hand('R', along=0, theta=15, sc=0.8, dx=30, dy=10))),
        art('street/launcher_up', to=867, frm=798, keys=item_keys(798, 867, in_hand('L', along=0, theta=15, sc=0.8, dx=40, dy=16)))]
layers.append(held)
layers.append([rig_span('armR', 'baby_arm')])
# the stick in the hand
layers.append([clip('street_stick_pic', 139, 258, 'makel', item_keys(139, 258, stick_hold)),
               clip('street_stick_pic', 302, 339, 'makel', item_keys(302, 339, path([(302, 'hand'), (309, 'hand'), (315, *GROUND_STICK, 0, 1), (339, *GROUND_STICK, 0, 1)], stick_hold)))])
layers.append([clip('street_stick_back', 279, 301, 'makelback', item_keys(279, 301, stick_hold))])
# the painter's can, pulled over with the stick and set down at its new place
layers.append([clip('street_can_held', 236, 255, 'radcanbig',
                    item_keys(236, 255, path([(236, 698, 458, 0, 0.8), (246, 640, 440, -8, 0.85), (253, *RED_CAN, 0, 1), (255, *RED_CAN, 0, 1)])))])
# the orange: a fresh one from the cart, then the baby's tapuz, then the one in flight
layers.append([art('street/orange_orange', to=510, frm=470, keys=item_keys(470, 510, in_hand('R', along=0, theta=0, dy=-6))),
               clip('street_tapuz', 511, 830, 'tapuz', item_keys(511, 830, in_hand('R', along=0, theta=0, dy=-6))),
               clip('street_tapuz', 894, 1026, 'tapuz', item_keys(894, 1026, in_hand('R', along=0, theta=0, dy=-6)))])
def flight(f):
    t = (f - 831) / (863 - 831)
    x0, y0 = PC[831]['handL'][0] + 24, PC[831]['handL'][1] - 52
    x = lerp(x0, 566, t); y = lerp(y0, 118, t) - 150 * math.sin(math.pi * t)
    s = lerp(1, 0.8, t)
    return (x, y, s, s, 720 * t)
layers.append([clip('street_tapuz', 831, 863, 'flyorange', item_keys(831, 863, flight))])
layers.append([clip('baby_hand', 1, N, 'hand', finish([key(f, *PC[f]['handR'], PC[f]['m'] * P[f].s, P[f].s, 0) for f in range(1, N + 1)]))])
# joy: a heart rises over the head
layers.append([art('common/baby_heart', to=1066, frm=1032, keys=[key(1032, REST + 30, 310, 0.4, 0.4), key(1040, REST + 30, 290), key(1066, REST + 40, 230, 1, 1, 0, 0)])])

street = {}
street['street_babyin'] = {'doc': 'The baby character and everything it carries.', 'frames': N, 'labels': labels,
                           'sounds': sounds, 'layers': layers}
street['street_stick_pic'] = {'frames': 1, 'layers': [[art('street/stick')]]}
street['street_stick_back'] = {'doc': 'The stick carried back from the painter; hidden unless the can was not won.',
                               'frames': 1, 'layers': [[art('street/stick')]]}
street['street_can_held'] = {'frames': 1, 'layers': [[art('street/can_red_big')]]}
COL = ['green', 'blue', 'red', 'orange']
street['street_orange_colour'] = {'doc': 'The colour of the orange in the hand: 1 green, 2 blue, 3 red, 4 orange.',
                                  'frames': 4, 'layers': [[art(f'street/orange_{c}', frm=i + 1) for i, c in enumerate(COL)]]}
street['street_tapuz'] = {'doc': 'An orange the baby holds, in colours 1..4; its colour clip picks the colour when made.',
                          'frames': 4, 'layers': [[clip('street_orange_colour', i, i, 'colour') for i in range(1, 5)]]}

# ---------------------------------------------------------------- the stage `baby`
def btn(sym, rect):
    x0, x1, y0, y1 = rect
    street[sym] = {'frames': 1, 'hit': {'rect': [x0, y0, x1 - x0, y1 - y0]}, 'layers': []}

btn('street_btn_stick', (-50, 50, -56, 22))  # reaches up above the thin stick, clear of the launcher, for a finger
btn('street_btn_launcher', (-60, 56, -35, 25))
btn('street_btn_cart', (-90, 85, -200, 5))
btn('street_btn_can', (-34, 34, -80, 6))
btn('street_btn_bigcan', (-42, 42, -98, 8))
btn('street_btn_crossing', (-62, 62, -50, 50))
btn('street_btn_branch', (-10, 125, -75, 15))
btn('street_btn_painter', (-45, 90, -250, 5))
btn('street_btn_light', (-40, 40, -262, -60))
street['street_makel'] = {'doc': 'The broken-off stick lying on the ground.', 'frames': 1,
                          'layers': [[art('street/stick')], [clip('street_btn_stick', 1, 1, 'shuzhi_mc')]]}
street['street_makel2'] = {'doc': 'The stick left at the painter\'s.', 'frames': 1, 'layers': [[art('street/stick')]]}
street['street_makelleft'] = {'doc': 'The launcher lying at the left.', 'frames': 2,
                              'layers': [[art('street/launcher', to=2)], [clip('street_btn_launcher', 1, 2, 'btn')]]}
street['street_agala'] = {'doc': 'The orange cart: 1 an orange waiting in front, 2 without it.', 'frames': 2,
                          'layers': [[art('street/cart', to=2)], [art('street/cart_oranges', to=2)],
                                     [art('street/orange_orange', keys=[key(1, CART_ORANGE[0] - 336, CART_ORANGE[1] - 458)])],
                                     [clip('street_btn_cart', 1, 2, 'btn')]]}
for sym, pic, b in [('street_greencan', 'can_green', 'street_btn_can'), ('street_bluecan', 'can_blue', 'street_btn_can'),
                    ('street_redcanbig', 'can_red_big', 'street_btn_bigcan')]:
    street[sym] = {'frames': 1, 'layers': [[art('street/' + pic)], [clip(b, 1, 1, 'btn')]]}
street['street_crossing'] = {'doc': 'Where the baby steps onto the road: a glow when tapped (2..8).', 'frames': 8,
                             'sounds': {'2': 'common/pop'},
                             'layers': [[art('street/crossing_glow', to=8, frm=2, keys=[key(2, a=0.3), key(4, a=1), key(8, a=0)])],
                                        [clip('street_btn_crossing', 1, 8, 'btn')]]}
street['street_baby'] = {
    'doc': 'The baby\'s stage: the baby and the things it handles.', 'frames': 1,
    'layers': [[clip('street_crossing', 1, 1, 'crossing', [key(1, 646, 351)])],
               [clip('street_agala', 1, 1, 'agala', [key(1, 336, 458)])],
               [clip('street_greencan', 1, 1, 'greencan', [key(1, *GREEN_CAN)])],
               [clip('street_bluecan', 1, 1, 'bluecan', [key(1, *BLUE_CAN)])],
               [clip('street_redcanbig', 1, 1, 'redcanbig', [key(1, *RED_CAN)])],
               [clip('street_makel2', 1, 1, 'makel2', [key(1, 664, 474)])],
               [clip('street_makel', 1, 1, 'makel', [key(1, *GROUND_STICK)])],
               [clip('street_makelleft', 1, 1, 'makelleft', [key(1, *LAUNCHER)])],
               [clip('street_babyin', 1, 1, 'babyin')]]}

# ---------------------------------------------------------------- the traffic light
LIGHT_COL = ['green', 'blue', 'red', 'orange']
for sym, pre in [('street_light', 'lamp_'), ('street_light_tapuz', 'light_orange_'), ('street_light_splat', 'splat_')]:
    street[sym] = {'frames': 4, 'layers': [[art(f'street/{pre}{c}', frm=i + 1) for i, c in enumerate(LIGHT_COL)]]}
TOP, MID, BOT = -226, -181, -136
def lamp(name, y, a, b):
    return art('street/' + name, to=b, frm=a, keys=[key(a, 0, y)])
ram_layers = [
    [art('street/light_pole', to=173)],
    # lamps of the plain light: green for the cars, orange, red for a moment, and back
    [lamp('lamp_off', TOP, 1, 20), lamp('lamp_red', TOP, 21, 65), lamp('lamp_off', TOP, 66, 82)],
    [lamp('lamp_off', MID, 1, 10), lamp('lamp_orange', MID, 11, 20), lamp('lamp_off', MID, 21, 65),
     lamp('lamp_orange', MID, 66, 75), lamp('lamp_off', MID, 76, 173)],
    [lamp('lamp_green', BOT, 1, 10), lamp('lamp_off', BOT, 11, 75), lamp('lamp_green', BOT, 76, 82)],
    [clip('street_light_tapuz', 82, 157, 'tapuz', [key(82, 0, -84, 0.3, 0.3), key(86, 0, -84, 1, 1)]),
     clip('street_light_tapuz', 158, 173, 'tapuz', [key(158, 0, -84)])],
    [clip('street_light', 83, 157, 'light', [key(83, 0, TOP)] + [key(f, 0, TOP, a=(1 if (f - 83) // 6 % 2 == 0 else 0.25)) for f in range(89, 146, 6)] + [key(146, 0, TOP)]),
     clip('street_light', 158, 173, 'light', [key(158, 0, TOP)])],
    [clip('street_light', 83, 157, 'light2', [key(83, 0, BOT)] + [key(f, 0, BOT, a=(1 if (f - 83) // 6 % 2 == 0 else 0.25)) for f in range(89, 146, 6)] + [key(146, 0, BOT)]),
     clip('street_light', 158, 173, 'light2', [key(158, 0, BOT)])],
    [clip('street_light_splat', 76, 88, 'splat', [key(76, 0, -181, 0.3, 0.3), key(80, 0, -181, 1.1, 1.1), key(88, 0, -181, 1, 1, 0, 0)])],
    [clip('street_btn_light', 1, 173, 'deng_mc')],
]
street['ramzor'] = {'doc': 'The traffic light: rest, "red" (changes once), "hit" (the orange lands), "redOrange".',
                    'frames': 173, 'labels': {'red': 2, 'hit': 76, 'redOrange': 158},
                    'sounds': {'11': 'street/light', '21': 'street/light', '66': 'street/light', '76': 'street/splat',
                               '83': 'street/light', '158': ['street/light', 'common/chime']},
                    'layers': ram_layers}
street['street_lighttimer'] = {'doc': 'Starts the traffic light changing once, a while after the level opens.',
                               'frames': 98, 'layers': []}
def cloud_track(f, x0, y0, dx):
    return key(f, x0 + dx, y0)
street['street_cloud1'] = {'doc': 'A cloud that now and then drifts ("s1".."s3").', 'frames': 206,
                           'labels': {'s1': 3, 's2': 61, 's3': 141},
                           'layers': [[art('street/cloud1', to=206, keys=[key(1), key(2), key(3), key(30, 14, 0), key(60, 0, 0),
                                                                         key(61), key(100, -16, 2), key(140, 0, 0), key(141), key(170, 0, -4, 1.06, 1.06), key(206)])]]}
street['street_cloud2'] = {'frames': 240, 'layers': [[art('street/cloud2', to=240, keys=[key(1), key(120, -18, 3), key(240)])]]}
street['street_sky'] = {'doc': 'The clouds; frame 1 also holds the light timer, frame 2 is after it.', 'frames': 2,
                        'layers': [[clip('street_cloud1', 1, 2, None, [key(1, 330, 58)])],
                                   [clip('street_cloud2', 1, 2, None, [key(1, 735, 70)])],
                                   [clip('street_lighttimer', 1, 1, 'lighttimer')]]}

# ---------------------------------------------------------------- the painter
def ph(f, kind):  # painter's head child span helper
    pass
pm_arm = []
def arm_r(f):
    if f <= 68: return 12 * math.sin(2 * math.pi * f / 24)
    if f <= 142: return 12 * math.sin(2 * math.pi * f / 18)
    if f <= 178: return lerp(0, 40, min(1, (f - 143) / 6)) if f < 172 else lerp(40, 0, (f - 172) / 6)
    if f <= 250: return 35
    return 25 + 15 * math.sin(2 * math.pi * f / 8)
def head_r(f):
    if 69 <= f <= 142: return 5 * math.sin(2 * math.pi * f / 36)
    if 143 <= f <= 178: return -6 if 149 <= f <= 172 else 0
    if 179 <= f <= 250: return -10 + 4 * math.sin(2 * math.pi * f / 30)
    if f > 250: return 4 * math.sin(2 * math.pi * f / 6)
    return 0
def body_x(f):
    if 143 <= f <= 178: return 10 if 149 <= f <= 172 else lerp(0, 10, (f - 143) / 6) if f < 149 else lerp(10, 0, (f - 172) / 6)
    return 0
PMN = 295
street['street_painter_head'] = {'frames': 3, 'layers': [[art('street/painter_head', keys=[key(1, 0, 172)]),
                                                          art('street/painter_head_conf', frm=2, keys=[key(2, 0, 172)]),
                                                          art('street/painter_head_mad', frm=3, keys=[key(3, 0, 172)])]]}
street['street_painter_can'] = {'frames': 1, 'layers': [[art('street/painter_can')]]}
head_spans = [('street_painter_head_n', 1, 178), ('street_painter_head_c', 179, 250), ('street_painter_head_m', 251, PMN)]
for sym, i in [('street_painter_head_n', 1), ('street_painter_head_c', 2), ('street_painter_head_m', 3)]:
    pic = ['painter_head', 'painter_head_conf', 'painter_head_mad'][i - 1]
    street[sym] = {'frames': 1, 'layers': [[art('street/' + pic, keys=[key(1, 0, 172)])]]}
del street['street_painter_head']
street['paintman'] = {
    'doc': 'The painter: paints, hums ("s1"), steps back to look ("s2"), looks at the bee ("conf"), grumbles ("mad").',
    'frames': PMN, 'labels': {'s1': 69, 's2': 143, 'conf': 179, 'mad': 251},
    'sounds': {'12': 'street/swish', '36': 'street/swish', '60': 'street/swish', '70': 'street/hum', '110': 'street/swish',
               '150': 'street/swish', '182': 'street/buzz', '252': 'street/grumble', '275': 'street/grumble'},
    'layers': [[art('street/paint_stroke', to=PMN)],
               [clip('street_painter_can', 1, PMN, 'dli')],
               [art('street/painter_body', to=PMN, keys=finish([key(f, body_x(f), 0) for f in range(1, PMN + 1)]))],
               [clip(sym, a, b, None, finish([key(f, body_x(f), -172, 1, 1, head_r(f)) for f in range(a, b + 1)])) for sym, a, b in head_spans],
               [art('street/painter_arm', to=PMN, keys=finish([key(f, 26 + body_x(f), -156, 1, 1, arm_r(f)) for f in range(1, PMN + 1)]))],
               [clip('street_btn_painter', 1, PMN, 'but')]]}

# ---------------------------------------------------------------- the bee
street['street_bee_wings'] = {'frames': 2, 'layers': [[art('street/bee_wing_a'), art('street/bee_wing_b', frm=2)]]}
street['street_bee_body'] = {'frames': 1, 'hit': {'rect': [-40, -40, 80, 70]},
                             'layers': [[clip('street_bee_wings', 1, 1)], [art('street/bee')]]}
street['street_bee_flyaway'] = {'doc': 'The bee itself; frame 2: flown away.', 'frames': 2,
                                'sounds': {'2': 'common/whoosh'},
                                'layers': [[clip('street_bee_body', 1, 1)]]}
BN = 233
REST_BEE = (505, 222)
def bee_pos(f):
    if f <= 30: return (REST_BEE[0] + 6 * math.sin(2 * math.pi * f / 30), REST_BEE[1] + 8 * math.sin(2 * math.pi * f / 15))
    if f <= 73:
        t = (f - 31) / 42
        return (lerp(505, 730, t), lerp(222, 190, t) - 40 * math.sin(math.pi * t))
    if f <= 174:
        a = 2 * math.pi * (f - 73) / 34
        return (745 + 40 * math.sin(a), 190 + 18 * math.sin(2 * a))
    if f <= 199:
        t = (f - 174) / 25
        return (lerp(745, 660, t), lerp(190, 10, t))
    if f <= 232:
        t = (f - 199) / 33
        return (lerp(660, 505, t), lerp(10, 222, t))
    return REST_BEE
bk = []
for f in range(1, BN + 1):
    x, y = bee_pos(f)
    x2, _ = bee_pos(min(BN, f + 1))
    bk.append(key(f, x, y, -1 if x2 < x - 0.5 else 1, 1))
street['bee_mc'] = {'doc': 'The bee: idles (1..30), "fly" to the painter and back, "empty" once gone.',
                    'frames': BN, 'labels': {'fly': 31, 'empty': 233},
                    'sounds': {'31': 'street/buzz', '55': 'street/buzz', '79': 'street/buzz', '103': 'street/buzz',
                               '127': 'street/buzz', '151': 'street/buzz', '178': 'street/buzz', '205': 'street/buzz'},
                    'layers': [[clip('street_bee_flyaway', 1, BN, 'flyaway', finish(bk))]]}

# ---------------------------------------------------------------- tree, car, ambient, closing
def branch(f):
    if f == 1: return key(f, 14, -100)
    if f <= 8: return key(f, 14, -100, 1, 1, lerp(0, 22, (f - 1) / 7))
    if f <= 12: return key(f, 14 + (f - 8), -100 + 2 * (f - 8), 1, 1, lerp(22, 40, (f - 8) / 4))
    t = (f - 12) / 16
    return key(f, lerp(18, 10, t), lerp(-92, 28, t * t), 1, 1, lerp(40, 0, t))
street['street_tree'] = {'doc': 'The tree; its branch breaks off ("break") and falls.', 'frames': 29, 'labels': {'break': 2},
                         'sounds': {'9': 'street/crack', '28': 'common/drop'},
                         'layers': [[art('street/tree', to=29)],
                                    [art('street/branch', to=28, keys=finish([branch(f) for f in range(1, 29)]))],
                                    [clip('street_btn_branch', 1, 1, 'right_shuzhi_mc', [key(1, 14, -100)])]]}
street['street_car_wheel'] = {'frames': 8, 'layers': [[art('street/car_wheel', to=8, keys=[key(1), key(8, r=157.5)])]]}
CARN = 70
street['car'] = {'doc': 'The car: waits off the road (1), drives by honking (2..70).', 'frames': CARN,
                 'sounds': {'2': ['street/horn', 'street/engine']},
                 'layers': [[art('street/car', to=CARN, frm=2, keys=[key(2, -130, 396), key(CARN, 970, 396)])],
                            [clip('street_car_wheel', 2, CARN, None, [key(2, -198, 374), key(CARN, 902, 374)])],
                            [clip('street_car_wheel', 2, CARN, None, [key(2, -60, 374), key(CARN, 1040, 374)])]]}
CATN = 790
def cat_head(f):
    if 5 <= f <= 249: return 0
    if 250 <= f <= 502: return 25 * math.sin(math.pi * (f - 250) / 252)
    if 503 <= f <= 521: return -8 * math.sin(math.pi * (f - 503) / 18)
    if 522 <= f <= 613: return 10 * math.sin(2 * math.pi * (f - 522) / 23)
    if 614 <= f <= 790: return -20 * math.sin(math.pi * (f - 614) / 176)
    return 0
def cat_tail(f):
    if 5 <= f <= 249: return 20 * math.sin(2 * math.pi * (f - 5) / 40)
    return 4 * math.sin(2 * math.pi * f / 60)
street['street_cat_head'] = {'frames': 1, 'layers': [[art('street/cat_head')]]}
street['street_cat_tail'] = {'frames': 1, 'layers': [[art('street/cat_tail')]]}
street['street_cat'] = {'doc': 'The cat on the garden wall: rests (1..4), five specials.', 'frames': CATN,
                        'labels': {'s1': 5, 's2': 250, 's3': 503, 's4': 522, 's5': 614},
                        'layers': [[clip('street_cat_tail', 1, CATN, None, finish([key(f, -17, -6, 1, 1, cat_tail(f)) for f in range(1, CATN + 1)]))],
                                   [art('street/cat_sit', to=CATN)],
                                   [clip('street_cat_head', 1, CATN, None, finish([key(f, 3, -44, 1, 1, cat_head(f)) for f in range(1, CATN + 1)]))]]}
PGN = 101
def peck(f):
    ph_ = (f - 2) % 50
    return 55 * math.sin(math.pi * (ph_ - 30) / 12) if 30 <= ph_ <= 42 else 0
street['street_pigeon_head'] = {'frames': 1, 'layers': [[art('street/pigeon_head')]]}
street['street_pigeon'] = {'doc': 'The pigeon pecking on the far pavement.', 'frames': PGN,
                           'layers': [[art('street/pigeon', to=PGN)],
                                      [clip('street_pigeon_head', 1, PGN, None, finish([key(f, 11, -27, 1, 1, peck(f)) for f in range(1, PGN + 1)]))]]}
street['street_pot'] = {'doc': 'A flower pot; one of three kinds of flowers.', 'frames': 3,
                        'layers': [[art(f'street/pot_flower{i}', frm=i) for i in (1, 2, 3)]]}
street['street_black'] = {'frames': 1, 'layers': [[art('street/black')]]}
street['blackall'] = {'doc': 'The black cover that closes the scene: waits on 2, fades in 2..90.', 'frames': 90,
                      'sounds': {'3': 'shell/fanfare'},
                      'layers': [[clip('street_black', 2, 90, None, [key(2, a=0), key(30, a=0), key(90, a=1)])]]}
street['Level1'] = {
    'doc': 'Level 1, the street.', 'frames': 2,
    'layers': [[art('street/street_bg', to=2)],
               [art('street/crossing', to=2, keys=[key(1, 646, 351)])],
               [clip('street_cat', 1, 2, None, [key(1, 352, 216)])],
               [clip('street_pigeon', 1, 2, None, [key(1, 455, 292)])],
               [clip('ramzor', 1, 2, 'ramzor', [key(1, 566, 296)])],
               [clip('street_sky', 1, 2, 'sky')],
               [clip('car', 1, 2, 'car')],
               [art('street/wall', to=2, keys=[key(1, 716, 450)])],
               [clip('street_tree', 1, 2, 'tree', [key(1, 70, 434)])],
               [clip('paintman', 1, 2, 'paintman', [key(1, 744, 450)])],
               [clip('street_baby', 1, 2, 'baby')],
               [clip('street_pot', 1, 2, None, [key(1, 812, 482)])],
               [clip('bee_mc', 1, 2, 'bee_mc')],
               [clip('blackall', 1, 2, 'blackall')]]}

# the shell places the level at the middle of the stage: its children are laid out around it
centre(street['Level1']['layers'])

dump(baby, ROOT + '/assets/common/baby.json')
dump(street, ROOT + '/assets/street/street.json')
print('frames', N, 'babyin layers', len(layers))
