# Writes assets/garden/garden.json (the Garden timelines).
# Run: python3 tools/timelines/garden_gen.py
# The baby is posed by key frames (rig.py); whenever it stops at a thing to work it, that thing's clip
# draws the baby for the time of the work (the baby itself is not drawn on its stop frame), so every pose
# is written in stage units and moved into the clip that draws it.
import json, math, os, sys
sys.path.insert(0, os.path.dirname(__file__))
from rig import *

ROOT = repo()
G = {}

def art(name, to=None, keys=None, frm=1):
    s = {'from': frm, 'art': 'garden/' + name if '/' not in name else name}
    s['to'] = to if to else frm
    if keys: s['keys'] = keys
    return s

def at(x, y, f=1, **kw): return [key(f, x, y, **kw)]

def btn(sym, x0, y0, x1, y1):
    G[sym] = {'frames': 1, 'hit': {'rect': [x0, y0, x1 - x0, y1 - y0]}, 'layers': []}

class Sounds(dict):
    def add(self, f, name):
        self.setdefault(str(f), [])
        if name not in self[str(f)]: self[str(f)].append(name)
        return self

# ---------------------------------------------------------------- where things stand (stage units)
R = 420            # the baby's rest spot, x (feet at y 505)
Y = 505
TRACTOR = (235, 450)
BOX = (372, 490)   # the crate by the tractor (bottom centre); its top is 58 above
BUSH = (115, 490)
CRATE0 = (150, 492)  # the crate inside the bush
PIT = (565, 462)   # the cover's centre
CHAIN_X = 520      # the chain hangs from the crane's tip
TIP = (CHAIN_X, 178)
TOOLBOX = (770, 500)  # right of the tap, so its open lid leaves the tap's foot free
TAPP = (680, 450)  # the standpipe's foot; the tap handle is 80 above
MAN = (770, 455)     # all of him on the stage, hat brim included
NOZZLE = (668, 512)  # the hose lies clear of the pit's cover
HOLD = -22

# ---------------------------------------------------------------- rig helpers
PIECES = [('legL', 'baby_leg'), ('legR', 'baby_leg'), ('body', 'baby_body'), ('head', None), ('armL', 'baby_arm'),
          ('armR', 'baby_arm')]

def steps(P, a, b, snd):
    for f in range(a + 1, b + 1):
        if P[f].walking and int(P[f].phase * 2) != int(P[f - 1].phase * 2): snd.add(f, 'common/step')

def rig_spans(P, runs, origin=(0, 0), head=('baby_head', 'head'), hand='hand', extra=None):
    """Layers drawing the baby posed by P over the frame runs [(a, b)], in a clip placed at origin.
    extra: list of (layer index after which, spans) for items between the pieces."""
    ox, oy = origin
    layers = [[] for _ in range(8)]
    for a, b in runs:
        PC = {f: pieces(P[f]) for f in range(a, b + 1)}
        for i, (name, sym) in enumerate(PIECES):
            ks = finish([key(f, PC[f][name][0] - ox, PC[f][name][1] - oy, PC[f][name][2], PC[f][name][3], PC[f][name][4])
                         for f in range(a, b + 1)])
            if name == 'head':
                layers[i].append(clip(head[0], a, b, head[1], ks))
            else:
                layers[i].append(clip(sym, a, b, None, ks))
        hk = finish([key(f, PC[f]['handR'][0] - ox, PC[f]['handR'][1] - oy, PC[f]['m'] * P[f].s, P[f].s) for f in range(a, b + 1)])
        layers[7].append(clip('baby_hand', a, b, hand, hk))
    return layers

def hand_at(P, f, side='R'):
    pc = pieces(P[f]); return pc['hand' + side]

def held(P, a, b, origin=(0, 0), dx=0, dy=0, theta=0, side='R'):
    """Keys of an item held in the hand over a..b."""
    ks = []
    for f in range(a, b + 1):
        pc = pieces(P[f]); m = pc['m']
        hx, hy = pc['hand' + side]
        ks.append(key(f, hx + m * dx - origin[0], hy + dy - origin[1], m, 1, m * theta))
    return finish(ks)

def track_poses(T, a, b):
    P = poses(T, a, b)
    stop_at_cuts(P, a, b)
    return P

def front(T, f, x, y=Y, **kw):
    return T.k(f, x=x, y=y, d=0, c=0, jy=0, hr=0, **kw)

# ---------------------------------------------------------------- the baby
N = 621
labels = {'backfrombox': 2, 'enter': 14, 'tractorNoCrate': 23, 'backWithMaz': 50, 'standWithMaz': 66, 'mazNo': 110,
          'cutBush': 157, 'backFromBush': 181, 'touchBuch': 330, 'pushCrate': 446, 'backFromCrate': 462,
          'goToPit': 474, 'backFromPit': 490, 'gotoToolbox': 504, 'gotoTap': 518, 'backFromTap': 536,
          'taketzinor': 550, 'getintothetractor': 569}
T = Track()
bs = Sounds()
front(T, 1, R, aR=None, aL=None)
# "backfrombox": down from the crate by the tractor and back to the rest spot; "enter": hop and wave
T.k(2, x=BOX[0], y=BOX[1] - 58, d=1, c=0, jy=0, hr=0, aR=-60, aL=-60).k(4, c=0.4).k(7, x=392, y=Y, c=0.3, jy=0)
T.k(8, c=0, aR=None, aL=None).k(12, x=R, d=1)
front(T, 13, R, aR=None, aL=None)
front(T, 14, R, aR=-8, aL=8)
T.k(16, jy=-16, aL=25).k(18, jy=0, aR=-160).k(20, aR=-130).k(22, aR=-8, aL=8)
bs.add(3, 'common/whoosh').add(7, 'common/drop').add(15, 'common/babble1').add(17, 'common/pop')
# "tractorNoCrate": the cab is too high without something to climb on
front(T, 23, R, aR=None, aL=None)
T.k(24, d=-1).k(30, x=352, d=-1).k(31, aR=-150, aL=150, hr=-6).k(33, jy=-14).k(35, jy=0).k(37, jy=-14).k(39, jy=0)
T.k(40, aR=HOLD, aL=None, hr=0).k(41, hr=-9).k(42, hr=9).k(43, hr=0, d=1, aR=None).k(48, x=R, d=1)
front(T, 49, R)
bs.add(33, 'common/pop').add(37, 'common/pop').add(41, 'common/uhuh')
# "backWithMaz": back from the toolbox with the shears
T.k(50, x=540, y=Y, d=-1, c=0, jy=0, hr=0, aR=HOLD, aL=None).k(63, x=R, d=-1)
front(T, 64, R, aR=HOLD, aL=None); front(T, 65, R, aR=HOLD)
# "standWithMaz": holds the shears up now and then
front(T, 66, R, aR=HOLD, aL=None).k(80, aR=HOLD).k(86, aR=-110).k(94, aR=-110).k(100, aR=HOLD).k(109, aR=HOLD)
bs.add(88, 'garden/snip')
# "mazNo": not with the shears
front(T, 110, R, aR=HOLD, aL=None).k(114, aR=-90).k(117, hr=-9).k(121, hr=9).k(125, hr=-9).k(129, hr=9).k(133, hr=0)
T.k(136, aR=HOLD).k(139, aR=HOLD)
bs.add(116, 'common/uhuh')
# (a spare stretch with the shears: stands)
front(T, 140, R, aR=HOLD, aL=None); front(T, 156, R, aR=HOLD)
# "cutBush": to the bush with the shears (the bush draws the cutting)
CUT = 236
front(T, 157, R, aR=HOLD)
T.k(158, d=-1).k(178, x=CUT, d=-1).k(180, x=CUT, d=-1, aR=HOLD)
# "backFromBush": back with the shears, sad to put them away, then "oh" at the crate
T.k(181, x=CUT, d=1, aR=HOLD, aL=None).k(202, x=R, d=1)
front(T, 203, R, aR=HOLD).k(206, aR=HOLD, hr=-6).k(214, hr=6).k(218, hr=0, c=0.6, aR=-40).k(226, c=0.6, aR=-40)
T.k(232, c=0, aR=None).k(266, aR=None)
T.k(268, d=-1, aL=None, aR=-100).k(296, aR=-100).k(300, hr=-6).k(306, hr=0, aR=None).k(308, d=0)
front(T, 329, R, aR=None, aL=None)
bs.add(204, 'common/babble3').add(226, 'common/pop').add(270, 'common/babble2')
# "touchBuch": pats the bush with empty hands; it only rustles
front(T, 330, R, aR=None, aL=None)
T.k(331, d=-1).k(352, x=216, d=-1).k(354, aR=-80).k(366, aR=-80).k(370, aR=None).k(374, hr=-9).k(377, hr=9)
T.k(380, hr=-9).k(383, hr=0).k(386, d=1).k(438, x=R, d=1)
front(T, 440, R, aR=None, aL=None); front(T, 445, R)
bs.add(375, 'common/uhuh')
# "pushCrate": over to the crate (the crate draws the baby pulling it to the tractor)
PULL = 300
front(T, 446, R, aR=None, aL=None)
T.k(447, d=-1).k(460, x=PULL, d=-1).k(461, x=PULL, d=-1)
# "backFromCrate": a hop of joy by the crate, back to the rest spot
CRATE_END_X = BOX[0] + 55
T.k(462, x=CRATE_END_X, d=0, c=0, jy=0, aR=None, aL=None).k(465, jy=-14, aR=-160, aL=160).k(468, jy=0)
T.k(469, d=-1, aR=None, aL=None).k(472, x=R, d=-1)
front(T, 473, R, aR=None, aL=None)
bs.add(464, 'common/giggle')
# "goToPit"
PITSPOT = 486
front(T, 474, R, aR=None, aL=None)
T.k(475, d=1).k(488, x=PITSPOT, d=1).k(489, x=PITSPOT, d=1)
# "backFromPit"
T.k(490, x=PITSPOT, d=-1, c=0, jy=0, hr=0, aR=None, aL=None).k(502, x=R, d=-1)
front(T, 503, R, aR=None, aL=None)
# "gotoToolbox", "gotoTap", "taketzinor": to the right, where the thing's clip takes over
OUT = 540
for a, b in [(504, 517), (518, 535), (550, 568)]:
    front(T, a, R, aR=None, aL=None)
    T.k(a + 1, d=1).k(b - 1, x=OUT, d=1).k(b, x=OUT, d=1)
# "backFromTap"
T.k(536, x=OUT, d=-1, c=0, jy=0, hr=0, aR=None, aL=None).k(548, x=R, d=-1)
front(T, 549, R, aR=None, aL=None)
# "getintothetractor": onto the crate, up into the cab
front(T, 569, R, aR=None, aL=None)
T.k(570, d=-1).k(577, x=BOX[0] + 24, d=-1).k(579, c=0.5).k(583, x=BOX[0], y=BOX[1] - 58, c=0, jy=-20, aR=-150, aL=150)
T.k(586, jy=0, c=0.2).k(590, c=0).k(596, x=352, y=BOX[1] - 90, aR=-160, aL=160).k(603, x=338, y=360, s=0.95)
T.k(609, x=320, y=352, s=0.9)
bs.add(583, 'common/whoosh').add(586, 'common/drop').add(600, 'common/giggle').add(610, 'garden/engine')
P = track_poses(T, 1, N)
steps(P, 1, N, bs)
HIDDEN = {180, 461, 489, 517, 535, 568} | set(range(611, N + 1))
runs, a = [], None
for f in range(1, N + 1):
    if f in HIDDEN:
        if a is not None: runs.append((a, f - 1)); a = None
    elif a is None: a = f
if a is not None: runs.append((a, N))
# the face holder `_mc`: the character's head lives in it
G['garden_baby_mc'] = {'doc': 'The baby\'s face holder: its head.', 'frames': 1, 'layers': [[clip('baby_head', 1, 1, 'head')]]}
blay = rig_spans(P, runs, head=('garden_baby_mc', '_mc'))
# the shears in the hand while the baby has them
shears = [art('shears', to=179, frm=50, keys=held(P, 50, 179, dx=6, dy=-4, theta=-60)),
          art('shears', to=231, frm=181, keys=held(P, 181, 231, dx=6, dy=-4, theta=-60))]
baby_layers = [[clip('garden_box', 1, N, 'box', at(*BOX))],
               [clip('garden_btzinor', 1, N, 'btzinor')]]
baby_layers += blay[:7] + [shears] + [blay[7]]
baby_layers.append([art('common/baby_heart', to=473, frm=463, keys=[key(463, CRATE_END_X + 25, 330, 0.4, 0.4), key(473, CRATE_END_X + 25, 280, 1, 1, 0, 0)])])
G['garden_baby'] = {'doc': 'The baby and what it carries; the crate by the tractor (box) and the hose on the ground (btzinor).',
                    'frames': N, 'labels': labels, 'sounds': bs, 'layers': baby_layers}
G['garden_box'] = {'doc': 'The crate standing by the tractor.', 'frames': 1, 'layers': [[art('crate')]]}
btn('garden_btn_hose', -45, -50, 85, 12)
G['garden_btzinor'] = {'doc': 'The hose lying on the ground once the gardener has put it down.', 'frames': 1,
                       'layers': [[art('hose_ground', keys=at(*NOZZLE))], [clip('garden_btn_hose', 1, 1, 'bbb', at(*NOZZLE))]]}

# ---------------------------------------------------------------- the toolbox (draws the baby opening it)
TB = Track()
tbs = Sounds()
TBX = TOOLBOX[0] - 100
TB.k(2, x=OUT, y=Y, d=1, c=0, jy=0, hr=0, aR=None, aL=None).k(14, x=TBX, d=1).k(16, aR=-60).k(20, c=0.5, aR=-70)
TB.k(30, c=0.3, aR=-120).k(33, c=0, aR=-30).k(36, aR=-30)
TB.k(37, aR=-30).k(40, c=0.5, aR=-75).k(44, c=0.5, aR=-75).k(47, c=0, aR=HOLD).k(49, jy=-12).k(52, jy=0)
TB.k(53, d=-1).k(65, x=OUT, d=-1)
PT = track_poses(TB, 2, 65)
steps(PT, 2, 65, tbs)
tbs.add(20, 'garden/creak').add(30, 'common/pop').add(44, 'common/pickup').add(49, 'common/giggle')
tbo = TOOLBOX
tlay = rig_spans(PT, [(2, 65)], origin=tbo)
lid = [art('toolbox_lid', to=17, keys=at(52, -58))]
lid_open = [art('toolbox_lid', to=66, frm=18, keys=finish([key(18, 52, -58), key(30, 52, -58, r=40), key(66, 52, -58, r=40)]))]
G['garden_toolbox'] = {
    'doc': 'The toolbox: closed (1), "enter" opens it (2..36, waits open with the shears), then the baby takes them (37..66).',
    'frames': 66, 'labels': {'enter': 2}, 'sounds': tbs,
    'layers': [lid_open, [art('toolbox', to=66)],
               [art('shears_in_box', to=43, keys=at(6, -58))],
               lid] + tlay[:7] + [[art('shears', to=65, frm=44, keys=held(PT, 44, 65, dx=6, dy=-4, theta=-60, origin=tbo))]] + [tlay[7]] +
              [[clip('garden_btn_toolbox', 1, 1, 'btn1'), clip('garden_btn_shears', 36, 36, 'btn2')]]}
btn('garden_btn_toolbox', -62, -82, 62, 2)
btn('garden_btn_shears', -44, -118, 56, -40)

# ---------------------------------------------------------------- the bush, its crate and leaves
BT = Track()
bus = Sounds()
BT.k(42, x=CUT, y=Y, d=-1, c=0, jy=0, hr=0, aR=HOLD, aL=None)
for i, f in enumerate(range(48, 104, 8)):
    BT.k(f, aR=-100 if i % 2 == 0 else -60, c=0.15 * (i % 2)).k(f + 4, aR=-60 if i % 2 == 0 else -100)
    bus.add(f + 2, 'garden/snip')
BT.k(106, aR=HOLD, c=0).k(110, d=1).k(113, d=1, aR=HOLD)
PB = track_poses(BT, 42, 113)
blo = BUSH
bl = rig_spans(PB, [(42, 113)], origin=blo)
bus.add(12, 'garden/rustle').add(60, 'garden/rustle').add(114, 'common/chime')
def wobble(f):
    if 12 <= f <= 41: return 5 * math.sin(2 * math.pi * (f - 12) / 8) * (1 - (f - 12) / 30)
    return 0
def cutscale(f):
    if f < 50: return 1
    if f >= 104: return 0.0
    return 1 - (f - 50) / 54
full_keys = finish([key(f, 0, 0, 1, max(0.02, cutscale(f)), wobble(f), a=1 if f < 100 else max(0, (104 - f) / 4)) for f in range(1, 104)])
G['garden_bush'] = {
    'doc': 'The bush: rest (1), "shake" rustles (2..41), "cutBush" the baby trims it (42..123; leaves fly from 50); '
           'rests on 123 with the crate showing; 124 once the crate has gone.',
    'frames': 124, 'labels': {'shake': 2, 'cutBush': 42}, 'sounds': bus,
    'layers': [[art('bush_cut', to=124)],
               [clip('garden_crate', 1, 124, 'crate', at(CRATE0[0] - blo[0], CRATE0[1] - blo[1]))],
               [art('bush', to=103, keys=full_keys)],
               [clip('garden_flyale', 50, 123, 'flyale', at(0, -70))]] + bl[:7] + [[art('shears', to=113, frm=42, keys=held(PB, 42, 113, dx=6, dy=-4, theta=-60, origin=blo))]] + [bl[7]] +
              [[clip('garden_btn_bush', 1, 1, 'btn'), clip('garden_btn_crate', 123, 123, 'btn2', at(CRATE0[0] - blo[0], CRATE0[1] - blo[1]))],
               ]}
btn('garden_btn_bush', -85, -150, 85, 0)
btn('garden_btn_crate', -40, -64, 40, 2)
# the crate: pulled by the baby (drawn here) from the bush to the tractor
CT = Track()
cts = Sounds()
CX0 = CRATE0[0]
CT.k(2, x=PULL, y=Y, d=-1, c=0, jy=0, hr=0, aR=None, aL=None).k(14, x=CX0 + 62, d=-1).k(16, aR=-70).k(20, aR=-80, c=0.2)
def crate_x(f):
    if f < 24: return CX0
    if f >= 110: return BOX[0]
    return lerp(CX0, BOX[0], (f - 24) / 86)
for f in range(24, 111, 6):
    CT.k(f, x=crate_x(f) + 62 - 4 * math.sin(f), d=-1, aR=-80, c=0.2, hr=-4)
CT.k(112, x=BOX[0] + 62, c=0, aR=None, hr=0).k(118, d=1).k(126, x=CRATE_END_X, d=1).k(128, d=0).k(139, x=CRATE_END_X, d=0)
PCr = track_poses(CT, 2, 139)
for f in range(24, 111): PCr[f].walking = True; PCr[f].phase = (f - 24) / 18
steps(PCr, 2, 139, cts)
for f in range(26, 110, 12): cts.add(f, 'garden/scrape')
cts.add(20, 'common/pickup').add(112, 'common/drop')
co = CRATE0
cl = rig_spans(PCr, [(2, 139)], origin=co)
G['garden_crate'] = {'doc': 'The crate: in the bush (1); "push": pulled to the tractor (2..139); 140 gone (the baby\'s box shows it).',
                     'frames': 140, 'labels': {'push': 2}, 'sounds': cts,
                     'layers': [[art('crate', to=139, keys=finish([key(f, crate_x(f) - co[0], 0) for f in range(1, 140)]))]] + cl}
# the leaves: two kinds, five flights each
def leaf_flights(ends, kind):
    starts = [2] + [e + 1 for e in ends[:-1]]
    spans, labs = [], {}
    for i, (a, b) in enumerate(zip(starts, ends)):
        labs['s%d' % (i + 1)] = a
        ang = [-150, -120, -60, -30, -90][i]
        dist = 70 + 15 * i
        ks = []
        for f in range(a, b):
            t = (f - a) / max(1, b - 1 - a)
            x = math.cos(math.radians(ang)) * dist * t
            y = math.sin(math.radians(ang)) * dist * t + 90 * t * t
            ks.append(key(f, x, y, 1, 1, 540 * t * (1 if i % 2 else -1), a=1 - t * t))
        spans.append(art('leaf_' + kind, to=b - 1, frm=a, keys=finish(ks)))
    return spans, labs
for kind, ends in [('a', [16, 43, 64, 86, 114]), ('b', [13, 29, 48, 67, 84])]:
    sp, lb = leaf_flights(ends, kind)
    G['garden_leaf_' + kind] = {'doc': 'A leaf cut off the bush: one of five flights ("s1".."s5"), then gone.',
                                'frames': ends[-1], 'labels': lb, 'layers': [sp]}
G['garden_flyale'] = {'doc': 'The leaves flying off the bush.', 'frames': 1,
                      'layers': [[clip('garden_leaf_' + 'ab'[i % 2], 1, 1, None, at(-60 + 20 * i, -20 * (i % 3)))] for i in range(7)]}

# ---------------------------------------------------------------- the pit (draws the baby at its cover)
PP = Track()
ps = Sounds()
po = PIT
RING = (PIT[0] - 4, PIT[1] - 6)
LOWHOOK = (CHAIN_X, PIT[1] - 4)
PP.k(2, x=PITSPOT, y=Y, d=1, c=0, jy=0, hr=0, aR=None, aL=None).k(13, c=0.3, aR=-50)
# "tryToOpen"
PP.k(14, c=0.3, aR=-50).k(20, c=0.7, aR=-70, aL=-60).k(30, c=0.6, aR=-80, aL=-70, hr=-5).k(40, c=0.55, hr=5)
PP.k(50, c=0.6, hr=-5).k(60, c=0.55, hr=5).k(70, c=0.6, hr=0).k(74, c=0, aR=None, aL=None).k(77, hr=-9).k(80, hr=9)
PP.k(83, hr=-9).k(86, hr=0).k(87, hr=0)
# "reachHook": the hook hangs too high
PP.k(88, x=PITSPOT, c=0, aR=None, aL=None).k(92, x=CHAIN_X - 22).k(96, aR=-155, aL=150, hr=-8).k(100, jy=-16).k(104, jy=0)
PP.k(110, jy=-16).k(114, jy=0).k(120, jy=-16).k(124, jy=0).k(128, aR=None, aL=None, hr=0).k(131, hr=-9).k(134, hr=9)
PP.k(137, hr=-9).k(140, hr=0).k(141, d=-1).k(147, x=PITSPOT, d=-1)
# "connectHook": takes the hook lying there and fixes it to the cover's ring
PP.k(148, x=PITSPOT, d=1, c=0, jy=0, hr=0, aR=None, aL=None).k(154, x=CHAIN_X - 24).k(160, c=0.7, aR=-70).k(166, c=0.7, aR=-70)
PP.k(172, c=0.5, aR=-60).k(186, x=RING[0] - 34, c=0.6, aR=-80).k(196, c=0.6, aR=-80).k(200, c=0, aR=None).k(204, jy=-14, aR=-160, aL=160)
PP.k(208, jy=0, aR=None, aL=None).k(212, d=-1).k(224, x=PITSPOT, d=-1)
PPo = track_poses(PP, 2, 224)
steps(PPo, 2, 224, ps)
ps.add(20, 'garden/thud').add(35, 'garden/strain').add(55, 'garden/strain').add(78, 'common/uhuh')
ps.add(100, 'common/pop').add(110, 'common/pop').add(120, 'common/pop').add(131, 'common/uhuh')
ps.add(164, 'garden/clank').add(196, 'garden/clank').add(204, 'common/chime').add(205, 'common/giggle')
G['garden_gabot'] = {'doc': 'The eyebrows: still (1); "try": knitted with effort (2..40).', 'frames': 40, 'labels': {'try': 2},
                     'layers': [[art('brows', to=1, keys=at(0, -52)),
                                 art('brows_try', to=40, frm=2, keys=finish([key(2, 0, -52), key(6, 0, -55), key(34, 0, -55), key(40, 0, -52)]))]]}
G['garden_pit_head'] = {'doc': 'The baby\'s head with eyebrows (gabot) that knit when it tries hard.', 'frames': 8, 'labels': {'blink': 5},
                        'layers': [[art('common/baby_head', to=8)], [clip('baby_mouth', 1, 8, 'mouth')],
                                   [art('common/baby_blink', to=8, frm=5)], [clip('garden_gabot', 1, 8, 'gabot')]]}
pl = rig_spans(PPo, [(2, 224)], origin=po, head=('garden_pit_head', 'head'))
def cover_keys():
    ks = []
    for f in range(1, 225):
        lift = 0
        if 30 <= f <= 70: lift = 3 + 2 * math.sin(f)
        ks.append(key(f, 0, -lift, 1, 1, -2 * (lift > 0)))
    return finish(ks)
# the hook carried by the baby in connectHook, and the chain stretched to it
def hook_pos(f):
    if f < 166: return LOWHOOK
    if f >= 196: return RING
    hx, hy = hand_at(PPo, f)
    return (hx, hy + 4)
def chain_to(pt, f):
    dx, dy = pt[0] - TIP[0], pt[1] - TIP[1]
    L = math.hypot(dx, dy)
    r = -math.degrees(math.atan2(dx, dy))
    return key(f, TIP[0] - po[0], TIP[1] - po[1], 1, L / 100, r)
conn_chain = finish([chain_to(hook_pos(f), f) for f in range(148, 225)])
conn_hook = finish([key(f, hook_pos(f)[0] - po[0], hook_pos(f)[1] - po[1]) for f in range(148, 225)])
G['garden_chain'] = {'doc': 'The crane\'s chain over the pit: 1 lowered, its hook on the ground by the cover; 2 raised.', 'frames': 2,
                     'layers': [[art('chain', to=1, keys=[chain_to(LOWHOOK, 1)]), art('chain', to=2, frm=2, keys=[chain_to((CHAIN_X, 292), 2)])],
                                [art('hook', to=1, keys=at(LOWHOOK[0] - po[0], LOWHOOK[1] - po[1])), art('hook', to=2, frm=2, keys=at(CHAIN_X - po[0], 292 - po[1]))]]}
for k in G['garden_chain']['layers'][0]:
    for kk in k['keys']: kk['f'] = k['from']
G['garden_hook'] = {'doc': 'The hook at the chain\'s end: its button cc reaches it high or low.', 'frames': 1,
                    'layers': [[clip('garden_btn_hook', 1, 1, 'cc', at(CHAIN_X - po[0], 0))]]}
btn('garden_btn_hook', -38, -190, 34, -18)
btn('garden_btn_cover', -72, -36, 72, 30)  # the whole rim, so a finger fits beside the hose
btn('garden_btn_hole', -10, -44, 60, 20)  # left of the hose lying by the pit
G['garden_pit'] = {
    'doc': 'The covered pit: rest (1); "enter" (2..13) the baby bends to it; "tryToOpen" (14..87); "reachHook" (88..147); '
           '"connectHook" (148..224); "connectedDown" (238) hooked, the cover a little lifted; "connectedUp" (239) open.',
    'frames': 239, 'labels': {'enter': 2, 'tryToOpen': 14, 'reachHook': 88, 'connectHook': 148, 'connectedDown': 238, 'connectedUp': 239},
    'sounds': ps.add(238, 'garden/clank'),
    'layers': [[art('pit_rim', to=239)],
               [art('pit_hole', to=239, frm=238)],
               [art('cover', to=224, keys=cover_keys()), art('cover', to=238, frm=238, keys=[key(238, 0, -4, 1, 1, -6)])],
               [clip('garden_btn_cover', 1, 1, 'btn')],
               [clip('garden_chain', 1, 147, 'chain'), art('chain', to=224, frm=148, keys=conn_chain),
                art('chain', to=238, frm=238, keys=[chain_to((RING[0] + 2, RING[1] - 8), 238)])],
               [art('hook', to=224, frm=148, keys=conn_hook), art('hook_set', to=238, frm=238, keys=at(RING[0] - po[0] + 2, RING[1] - po[1] - 8))],
               [clip('garden_hook', 1, 1, 'hook')],
               [clip('garden_btn_hole', 238, 238, 'hole')]] + pl}

# ---------------------------------------------------------------- the tap (draws the baby turning it)
TT = Track()
tts = Sounds()
to_ = TAPP
TSPOT = TAPP[0] - 62
TT.k(2, x=OUT, y=Y, d=1, c=0, jy=0, hr=0, aR=None, aL=None).k(22, x=TSPOT, y=Y - 12, d=1).k(30, aR=-150)
for i, f in enumerate(range(40, 120, 10)):
    TT.k(f, aR=-150 if i % 2 == 0 else -125, jy=-4 if i % 2 else 0)
TT.k(124, aR=-150, jy=0).k(130, aR=None).k(134, jy=-16, aR=-160, aL=160).k(138, jy=0).k(142, jy=-16).k(146, jy=0, aR=None, aL=None)
TT.k(150, d=-1).k(183, x=OUT, y=Y, d=-1)
PTa = track_poses(TT, 2, 183)
steps(PTa, 2, 183, tts)
for f in range(44, 120, 20): tts.add(f, 'garden/squeak')
tts.add(125, 'common/chime').add(134, 'common/giggle')
tl = rig_spans(PTa, [(2, 183)], origin=to_)
handle = finish([key(f, 0, -80, 1, 1, 0 if f < 40 else (-180 if f >= 120 else -180 * (f - 40) / 80)) for f in range(1, 185)])
G['garden_tap'] = {'doc': 'The water tap: open (1); "enter" the baby turns it off (2..184; the water stops at 125).',
                   'frames': 184, 'labels': {'enter': 2}, 'sounds': tts,
                   'layers': [[art('standpipe', to=184)], [art('tap_handle', to=184, keys=handle)],
                              [art('drip', to=124, keys=finish([key(f, 14, -50 + (f % 12) * 4, a=1 - (f % 12) / 12) for f in range(1, 125)]))]] + tl +
                             [[clip('garden_btn_tap', 1, 1, 'btn')]]}
btn('garden_btn_tap', -44, -124, 44, 2)

# ---------------------------------------------------------------- the gardener and his hose scene
MN = 360
ms = Sounds()
def man_arm(f):
    # the arm that holds the hose: out to the left while watering, down once the hose lies on the ground
    if f <= 132: return 110 + 6 * math.sin(2 * math.pi * f / 44)
    if f <= 160: return 110
    if f <= 200: return lerp(110, 30, (f - 160) / 40)
    if f <= 217: return lerp(30, 10, (f - 200) / 17)
    if 323 <= f <= 339: return 160 if 327 <= f <= 335 else 60
    return 10
def man_hand(f):
    r = man_arm(f)
    hx, hy = rot(0, 52, r)
    return (-18 + man_bend(f) * 1.2 + hx, -100 + hy)
def man_head(f):
    if f <= 132: return 3 * math.sin(2 * math.pi * f / 66)
    if f <= 200: return -10 if 140 <= f <= 190 else 0
    if 340 <= f <= 359: return 6 * math.sin(2 * math.pi * (f - 340) / 10)
    return 2 * math.sin(2 * math.pi * f / 48)
def man_bend(f):
    if 195 <= f <= 217: return math.sin(math.pi * (f - 195) / 22) * 8
    return 0
for f in range(2, 132, 26): ms.add(f, 'garden/spray')
ms.add(140, 'common/babble3').add(210, 'common/drop').add(341, 'garden/whistle').add(326, 'common/babble2')
G['garden_man_head'] = {'frames': 1, 'layers': [[art('man_head')]]}
G['garden_man_arm'] = {'frames': 1, 'layers': [[art('man_arm')]]}
spray = [art('spray', to=132, keys=finish([key(f, *man_hand(f), 1 + 0.06 * math.sin(f), 1 + 0.06 * math.cos(f * 1.3)) for f in range(1, 133)]))]
# the hose scene: the baby (drawn here) lifts the hose and points it at the pit
HS = Track()
hss = Sounds()
ho = MAN
HSPOT = NOZZLE[0] + 6
HS.k(2, x=OUT, y=Y, d=1, c=0, jy=0, hr=0, aR=None, aL=None).k(12, x=HSPOT - 20, d=1).k(15, c=0.6, aR=-60).k(18, c=0.6)
HS.k(21, c=0, aR=-110, d=-1, x=HSPOT).k(30, aR=-110).k(60, aR=-105).k(70, aR=-100).k(74, aR=HOLD, hr=-9).k(77, hr=9).k(80, hr=-9)
HS.k(83, hr=0).k(86, c=0.5, aR=-50).k(88, c=0, aR=None).k(99, x=OUT, d=-1)
PH = track_poses(HS, 2, 99)
steps(PH, 2, 99, hss)
hss.add(16, 'common/pickup').add(22, 'garden/spray').add(40, 'garden/splash').add(58, 'garden/splash').add(76, 'common/uhuh').add(87, 'common/drop')
hl = rig_spans(PH, [(2, 99)], origin=ho)
noz = finish([key(f, *[v - o for v, o in zip(hand_at(PH, f), ho)], -1 if PH[f].d < 0 else 1, 1, 0) for f in range(16, 88)])
def spray_keys():
    ks = []
    for f in range(22, 86):
        hx, hy = hand_at(PH, f)
        ks.append(key(f, hx - ho[0] - 10, hy - ho[1] - 6, -1, 1 + 0.05 * math.sin(f)))
    return finish(ks)
G['garden_nozzle'] = {'doc': 'The hose\'s nozzle in the baby\'s hand.', 'frames': 1, 'layers': [[art('nozzle')]]}
G['garden_hose_scene'] = {
    'doc': 'The hose scene: waits (1); the baby lifts the hose and sprays towards the pit (2..); 30 decides; '
           'without an open pit the water splashes off the cover and the baby puts the hose down (to 100).',
    'frames': 100, 'sounds': hss,
    'layers': [[art('hose_lift', to=99, frm=16, keys=at(NOZZLE[0] - ho[0], NOZZLE[1] - ho[1]))]] + hl[:7] +
              [[clip('garden_nozzle', 16, 87, 'tzinor', noz)], [art('spray_baby', to=85, frm=22, keys=spray_keys())],
               [art('splash', to=84, frm=36, keys=finish([key(f, PIT[0] - ho[0] - 10, PIT[1] - ho[1] - 14, 1 + 0.1 * math.sin(f), 1) for f in range(36, 85)]))]] +
              [hl[7]]}
G['garden_man'] = {
    'doc': 'The gardener: waters (1..132, looping); "closewater" the water stops, he puts the hose down (133..217); '
           'then idles: "loop" (218..322), "loop2" (323..339, wipes his brow), "loop3" (340..360, whistles).',
    'frames': MN, 'labels': {'closewater': 133, 'loop': 218, 'loop2': 323, 'loop3': 340}, 'sounds': ms,
    'layers': [[art('hose_man', to=216)],
               [art('man_body', to=MN, keys=finish([key(f, 0, 0, 1, 1, man_bend(f)) for f in range(1, MN + 1)]))],
               [clip('garden_man_head', 1, MN, None, finish([key(f, 2 + man_bend(f) * 1.5, -128 + abs(man_bend(f)), 1, 1, man_head(f)) for f in range(1, MN + 1)]))],
               [clip('garden_man_arm', 1, MN, None, finish([key(f, -18 + man_bend(f) * 1.2, -100, 1, 1, man_arm(f)) for f in range(1, MN + 1)]))],
               [art('nozzle_man', to=216, keys=finish([key(f, *man_hand(f), 1, 1, man_arm(f)) for f in range(1, 217)]))],
               spray,
               [clip('garden_hose_scene', 217, MN, 'tzinor')]]}

# ---------------------------------------------------------------- the tractor
G['garden_tractor'] = {'doc': 'The tractor with its crane: 1 the arm over the pit; 2 and on, the cover hangs from it.', 'frames': 3,
                       'sounds': {'2': 'garden/crane'},
                       'layers': [[art('tractor', to=3)],
                                  [art('chain', to=3, frm=2, keys=[key(2, TIP[0] - TRACTOR[0], TIP[1] - TRACTOR[1], 1, 1.05)])],
                                  [art('cover', to=3, frm=2, keys=[key(2, TIP[0] - TRACTOR[0] + 4, TIP[1] - TRACTOR[1] + 120, 0.9, 0.9, 10)])],
                                  [clip('garden_btn_tractor', 1, 3, 'b')]]}
btn('garden_btn_tractor', -118, -205, 118, 0)

# ---------------------------------------------------------------- the crane panel (in the cab)
AN = 266
def crane_len(f):
    UPL, DOWNL = 40, 132
    if f == 1: return UPL
    if f <= 49: return lerp(UPL, DOWNL, (f - 2) / 47)
    if f == 50: return DOWNL
    if f <= 104: return lerp(DOWNL, UPL, (f - 51) / 53)
    return DOWNL
def cover_y(f):
    if f < 107: return None
    if f <= 170: return lerp(0, -110, (f - 107) / 63)
    return -110
def swing(f):
    return 8 * math.sin(2 * math.pi * (f - 181) / 43) if f >= 181 else 0
AX, AY = 470, 84     # the pulley, in the window
def ank_chain(f):
    L = crane_len(f)
    if f >= 107: L = 132 + cover_y(f)
    return key(f, AX, AY, 1, L / 100, swing(f))
def ank_hook(f):
    L = crane_len(f)
    if f >= 107: L = 132 + cover_y(f)
    r = math.radians(swing(f))
    return key(f, AX - L * math.sin(r), AY + L * math.cos(r), 1, 1, swing(f))
def ank_cover(f):
    L = 132 + (cover_y(f) if f >= 107 else 0)
    r = math.radians(swing(f))
    return key(f, AX - (L + 26) * math.sin(r), AY + (L + 26) * math.cos(r), 1, 1, swing(f))
ans = Sounds()
for f in (2, 24): ans.add(f, 'garden/crane')
ans.add(49, 'garden/clank').add(51, 'garden/crane').add(78, 'garden/crane').add(105, 'garden/crane').add(107, 'garden/clank')
ans.add(140, 'garden/crane').add(180, 'common/chime').add(181, 'common/giggle')
G['garden_crane'] = {
    'doc': 'The crane seen from the cab: rest, chain up (1); "down" (2..49); "chainDown" (50); "up" (51..104); '
           '"upwithcover" (105..180, the cover rises from 107); "loop" (181..266, it swings).',
    'frames': AN, 'labels': {'down': 2, 'chainDown': 50, 'up': 51, 'upwithcover': 105, 'loop': 181}, 'sounds': ans,
    'layers': [[art('window_ground', to=AN)],
               [art('window_pit_closed', to=106, keys=at(AX, 242)), art('window_pit_open', to=AN, frm=107, keys=at(AX, 242))],
               [art('window_cover', to=106, keys=at(AX, 242)), art('window_cover', to=AN, frm=107, keys=finish([ank_cover(f) for f in range(107, AN + 1)]))],
               [art('crane_arm', to=AN)],
               [art('chain', to=AN, keys=finish([ank_chain(f) for f in range(1, AN + 1)]))],
               [art('hook', to=AN, keys=finish([ank_hook(f) for f in range(1, AN + 1)]))]]}
LV = 39
def knob(f):
    # positions: 2 middle (0), 3 up (-56), 1 down (+56)
    pts = [(1, 0), (5, -56), (10, -56), (14, 0), (20, 0), (24, 56), (30, 56), (34, 0), (39, 0)]
    for (a, ya), (b, yb) in zip(pts, pts[1:]):
        if a <= f <= b: return lerp(ya, yb, (f - a) / (b - a))
    return 0
G['garden_lever'] = {'doc': 'A lever: rests on 1 (middle, 2), 10 (up, 3), 20 (middle, 2), 30 (down, 1); each tap moves it on.',
                     'frames': LV, 'sounds': {'2': 'garden/lever', '11': 'garden/lever', '21': 'garden/lever', '31': 'garden/lever'},
                     'layers': [[art('lever_slot', to=LV)],
                                [art('lever_knob', to=LV, keys=finish([key(f, 0, knob(f)) for f in range(1, LV + 1)]))],
                                [clip('garden_btn_lever', 1, 1, 'b1'), clip('garden_btn_lever', 10, 10, 'b2'),
                                 clip('garden_btn_lever', 20, 20, 'b3'), clip('garden_btn_lever', 30, 30, 'b4')]]}
btn('garden_btn_lever', -46, -100, 46, 100)
G['garden_gobutton'] = {'doc': 'The go button: pressed on 2..5, acts on 4.', 'frames': 8, 'sounds': {'2': 'garden/button'},
                        'layers': [[art('go_base')], [art('go_button', to=8, keys=[key(1), key(2, 0, 4, 0.94, 0.9), key(5, 0, 4, 0.94, 0.9), key(8)])]]}
for sp in G['garden_gobutton']['layers'][0]: sp['to'] = 8
G['garden_shake'] = {'doc': 'The panel grumbles: rests (1), buzzes (2..20).', 'frames': 20, 'sounds': {'2': ['garden/buzz', 'common/uhuh']},
                     'layers': [[art('shake_lines', to=20, frm=2, keys=finish([key(f, 420 + (6 if f % 2 else -6), 420, 1, 1, 0, a=1 if f < 15 else (20 - f) / 5) for f in range(2, 21)]))],
                                [art('puff', to=20, frm=2, keys=finish([key(f, 470, 150 + (4 if f % 2 else -4), 1, 1, 0, a=1 if f < 15 else (20 - f) / 5) for f in range(2, 21)]))]]}
btn('garden_btn_back', -48, -48, 48, 48)
G['garden_backbtn'] = {'doc': 'The button that leaves the cab.', 'frames': 1, 'layers': [[art('back_button')], [clip('garden_btn_back', 1, 1)]]}
btn('garden_panel_box', 0, 0, 840, 530)
LEVER_X = [300, 420, 540]
G['garden_panel'] = {
    'doc': 'The crane panel in the cab: the crane through the window, three levers, the go button, the way out.', 'frames': 1,
    'layers': [[clip('garden_panel_box', 1, 1, 'box')],
               [art('panel_bg')],
               [clip('garden_crane', 1, 1, 'ankol')],
               [art('panel_window')],
               [art('hint_down', keys=at(150, 330)), ],
               [art('hint_up', keys=at(150, 440))],
               [clip('garden_lever', 1, 1, 'y1', at(LEVER_X[0], 420))],
               [clip('garden_lever', 1, 1, 'y2', at(LEVER_X[1], 420))],
               [clip('garden_lever', 1, 1, 'y3', at(LEVER_X[2], 420))],
               [clip('garden_gobutton', 1, 1, '_but', at(680, 420))],
               [clip('garden_backbtn', 1, 1, 'back_btn', at(775, 72))],
               [clip('garden_shake', 1, 1, 'shake')]]}

# ---------------------------------------------------------------- the close-up: the frog in the dry pit
FN = 97
G['garden_frog_mouth'] = {'doc': 'Frog mouths 1..5: smile, small open, wide open, round, sad.', 'frames': 5,
                          'layers': [[art('frog_mouth%d' % i, frm=i) for i in range(1, 6)]]}
G['garden_frog_head'] = {'frames': 1, 'layers': [[art('frog_head')], [clip('garden_frog_mouth', 1, 1, 'mouth')]]}
G['garden_frog_hand'] = {'frames': 1, 'layers': [[art('frog_hand')]]}
G['garden_frog_s'] = {'doc': 'The frog\'s wish: a thought bubble with a water drop (2..60); rests empty (1).', 'frames': 60,
                      'layers': [[art('bubble', to=60, frm=2, keys=[key(2, 0, 0, 0.2, 0.2), key(8, 0, 0, 1, 1), key(52, 0, 0, 1, 1), key(60, 0, 0, 0.8, 0.8, a=0)])]]}
fs = Sounds()
fs.add(2, 'garden/frogsad').add(30, 'garden/frogsad').add(57, 'garden/ribbit').add(80, 'garden/ribbit').add(86, 'common/splash')
def frog_y(f):
    if f >= 78: return -60 * abs(math.sin(math.pi * (f - 78) / 10))
    return 0
def frog_hand_r(f):
    if 10 <= f <= 50: return -30 + 20 * math.sin(2 * math.pi * f / 20)
    if f >= 78: return -140 + 20 * math.sin(2 * math.pi * f / 8)
    return 0
G['garden_frog'] = {'doc': 'The frog at the bottom of the pit: sad and thirsty (2..56), "oh" (57..77), jumps for joy (78..97).',
                    'frames': FN, 'sounds': fs,
                    'layers': [[art('frog_body', to=FN, keys=finish([key(f, 0, frog_y(f)) for f in range(1, FN + 1)]))],
                               [clip('garden_frog_hand', 1, FN, 'hand', finish([key(f, 58, -40 + frog_y(f), 1, 1, frog_hand_r(f)) for f in range(1, FN + 1)]))],
                               [clip('garden_frog_head', 1, FN, 'head', finish([key(f, 0, -70 + frog_y(f), 1, 1, 4 * math.sin(f / 3) if f < 57 else 0) for f in range(1, FN + 1)]))],
                               [clip('garden_frog_s', 1, FN, 's', at(120, -200))]]}
HN = 100
G['garden_black'] = {'frames': 1, 'layers': [[art('black')]]}
G['garden_finisher'] = {'doc': 'The level\'s end: plays on from 2, the garden fades to black, on 86 the shell takes over.',
                        'frames': 86, 'sounds': {'3': 'shell/fanfare'},
                        'layers': [[clip('garden_black', 2, 86, None, [key(2, -420, -265, a=0), key(50, -420, -265, a=0), key(86, -420, -265, a=1)])]]}
G['garden_closeup'] = {'doc': 'The close-up holder: waits (1); the hose water pours in and the frog splashes (2..100).',
                       'frames': HN, 'sounds': {'2': 'garden/pour', '30': 'common/splash'},
                       'layers': [[art('pool', to=HN, frm=2, keys=finish([key(f, 0, 305 - min(1, (f - 2) / 60) * 140) for f in range(2, HN + 1)]))],
                                  [clip('garden_frog', 1, HN, 'frog', at(0, 175))],
                                  [art('pour', to=HN, frm=2, keys=finish([key(f, -150, -265 - 430 * max(0, 1 - (f - 2) / 10)) for f in range(2, HN + 1)]))],
                                  [art('pool_front', to=HN, frm=2, keys=finish([key(f, 0, 305 - min(1, (f - 2) / 60) * 140) for f in range(2, HN + 1)]))],
                                  [clip('garden_finisher', 2, HN, 'finisher')]]}

# ---------------------------------------------------------------- figures that live by themselves
G['garden_flowerpot'] = {'doc': 'A flower pot; one of three flowers.', 'frames': 3, 'layers': [[art('pot%d' % i, frm=i) for i in (1, 2, 3)]]}
G['garden_gnome'] = {'doc': 'A garden gnome; stands still.', 'frames': 2, 'layers': [[art('gnome', to=2)]]}
btn('garden_btn_sunflower', -40, -150, 40, 0)
G['garden_sunflower'] = {'doc': 'A sunflower: tapped, it bobs and giggles (2..24).', 'frames': 24, 'sounds': {'2': ['common/giggle', 'common/pop']},
                         'layers': [[art('sunflower_stem', to=24)],
                                    [art('sunflower', to=24, keys=finish([key(f, 0, -120, 1, 1, 0 if f == 1 else 14 * math.sin(2 * math.pi * (f - 2) / 11) * (1 - (f - 2) / 23)) for f in range(1, 25)]))],
                                    [clip('garden_btn_sunflower', 1, 24, 'btn')]]}
BF = 160
def bfly(f):
    t = 2 * math.pi * (f - 1) / BF
    return key(f, 420 + 300 * math.sin(t), 150 + 50 * math.sin(2 * t), -1 if math.cos(t) < 0 else 1, 1)
G['garden_butterfly_wings'] = {'frames': 4, 'layers': [[art('butterfly', to=4, keys=[key(1), key(2, sx=0.4), key(3, sx=1), key(4, sx=0.6)])]]}
G['garden_butterfly'] = {'doc': 'A butterfly flying about the garden.', 'frames': BF, 'layers': [[clip('garden_butterfly_wings', 1, BF, None, finish([bfly(f) for f in range(1, BF + 1)]))]]}
G['garden_butterflies'] = {'doc': 'Holds the butterfly f_mc and starts it part way round.', 'frames': 1, 'layers': [[clip('garden_butterfly', 1, 1, 'f_mc')]]}

# ---------------------------------------------------------------- the level
def place(sym, child, pos, frm=2, to=3):
    return [clip(sym, frm, to, child, at(pos[0] - 420, pos[1] - 265))]
G['Level2'] = {
    'doc': 'Level 2, the garden: 1 sets the flags; 2 the garden; 3 the garden with the crane panel; 4 the close-up of the pit.',
    'frames': 4,
    'layers': [[art('garden_bg', to=3, frm=2, keys=at(-420, -265, f=2)), art('closeup_bg', to=4, frm=4, keys=at(-420, -265, f=4))],
               place('garden_butterflies', 'butterflies', (0, 0)),
               place('garden_flowerpot', 'pot', (600, 404)),
               place('garden_sunflower', 'sunflower', (438, 404)),
               place('garden_tractor', 'tractor', TRACTOR),
               place('garden_pit', 'pit', PIT),
               place('garden_man', 'man', MAN),
               place('garden_tap', 'tap', TAPP),
               place('garden_bush', 'bush', BUSH),
               place('garden_toolbox', 'toolbox', TOOLBOX),
               place('garden_gnome', 'gnome', (36, 500)),
               place('garden_baby', 'baby', (0, 0)),
               place('garden_panel', 'panel', (0, 0), 3, 3),
               [clip('garden_closeup', 4, 4, 'closeup', [key(4, 0, 0)])]]}

def fix_single_keys(obj):
    # a span placed by one key: the key sits on the span's first frame
    for sym in obj.values():
        for layer in sym.get('layers', []):
            for sp in layer:
                ks = sp.get('keys')
                if ks and len(ks) == 1 and ks[0]['f'] != sp['from']: ks[0]['f'] = sp['from']
                if ks: sp['keys'] = explicit(ks)
fix_single_keys(G)

dump(G, os.path.join(ROOT, 'assets', 'garden', 'garden.json'))
print('garden: %d symbols, baby %d frames' % (len(G), N))
