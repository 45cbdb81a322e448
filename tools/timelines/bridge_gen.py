# Writes assets/bridge/bridge.json (the Bridge timelines): the baby by pose keys (walks from distance),
# the laundry line, the washing machine, the locks board and the closing.
# Run: python3 tools/timelines/bridge_gen.py [REPO]
import json, math, os, sys
sys.path.insert(0, os.path.dirname(__file__))
from rig import *

ROOT = repo()
art = area_art('bridge')

def at(f, x, y, **kw): return [key(f, x, y, **kw)]

B = {}   # every symbol of the level

def btn(sym, rect=None, ellipse=None):
    B[sym] = {'frames': 1, 'hit': {'rect': rect} if rect else {'ellipse': ellipse}, 'layers': []}

# ---------------------------------------------------------------- places (stage units)
FLOOR = 490                 # where the baby walks
REST, LEFT = 555, 180       # the baby's spots right and left of the mixer
MIX = (300, 468)            # mixer drum centre (a wheel half sunk in the floor)
MIX_S = 0.8                 # the drum's scale: the whole wheel shows above the stage's bottom edge
PIT = (222, 378)            # the pit's edges
TUB = (432, 470)            # the laundry tub, bottom centre
TOWEL = (495, 478)          # the dirty towel on the floor
BRUSH = (612, 472)          # the brush leaning on the machine
CAB = (80, 470)             # the cabinet, bottom centre
GLASS = (725, 332)          # the machine's glass door centre
HOLE = (725, 432)           # the fire hole
HOVER = (432, 292)          # the arm at rest
EYE = (338, 92)             # the monster's eye
SHOW = (400, 185)           # where the arm shows an item to the eye
HANG = (566, 104)           # where the arm hangs a shirt
DROP = (300, 320)           # where the arm drops dirty laundry

# ---------------------------------------------------------------- the rag display (the towel)
B['bridge_rag_part'] = {'doc': 'One part of the towel: "darty" (1) or "clean" (2).', 'frames': 2,
                        'labels': {'darty': 1, 'clean': 2},
                        'layers': [[art('rag_dirty'), art('rag_clean', frm=2)]]}
RAGN = 37
def rag_part_keys(i):
    dx = (i - 2) * 42
    ks = [key(1, dx, 0)]
    for f in range(2, RAGN + 1):
        t = (f - 2) / (RAGN - 2)
        ks.append(key(f, dx, -4 * math.sin(2 * math.pi * (t * 2 + i * 0.3)), 1, 1, 5 * math.sin(2 * math.pi * (t * 2 + i * 0.3))))
    return finish(ks)
B['bridge_rag'] = {'doc': 'The towel, in three parts that show its look; "hold" (2..37) flaps it in the hand.',
                   'frames': RAGN, 'labels': {'hold': 2},
                   'layers': [[clip('bridge_rag_v', 1, RAGN, f'v{i}', rag_part_keys(i))] for i in (1, 2, 3)] +
                             [[art('rag_end', 1, RAGN, [key(1, -65, 0)])], [art('rag_end', 1, RAGN, [key(1, 65, 0, -1, 1)])]]}
B['bridge_rag_v'] = {'doc': 'A part of the towel; its look is its child smartut.', 'frames': 1,
                     'layers': [[clip('bridge_rag_part', 1, 1, 'smartut')]]}

# ---------------------------------------------------------------- the baby clip
N = 2659
labels = {
    'no': 2, 'touchmearbel': 36, 'jump2left': 189, 'backfromlocks': 289, 'leftside': 293, 'leftsideno': 365,
    'jumptoright': 396, 'takeavka': 466, 'leftavkastand': 520, 'leftavkano': 587, 'jumprightavka': 618,
    'rightavkastand': 680, 'rightavkano': 761, 'avkatof': 793, 'avkatomearbel': 898, 'avkatogigit': 1002,
    'trygetavka': 1149, 'takegerev': 1258, 'takemagevet': 1376, 'magevetloop': 1460, 'magevetfromtof': 1539,
    'takecover': 1625, 'magevettotof': 1700, 'takemagevetfrommearbel': 1785, 'magevetno': 1880,
    'magevettryavka': 1915, 'magevetmearbel': 1995, 'magevetkvisa': 2114, 'takemivreshet': 2219,
    'mivreshetloop': 2285, 'mivreshetmachine': 2353, 'mivreshetno': 2417, 'mivershetkvisa': 2563,
    'mivreshettof': 2624}
T = Track()
sounds = {}
def snd(f, name): sounds.setdefault(str(f), []).append(name)
HOLD = -24

def front(f, x, **kw): return T.k(f, x=x, y=FLOOR, d=0, c=0, jy=0, hr=0, **kw)
def shake(f0, x, arm=None):
    """shakes the head for no, from frame f0 (about 16 frames)"""
    front(f0, x, aR=arm)
    for i, hr in enumerate([-10, 10, -10, 10, 0]): T.k(f0 + 3 + 3 * i, hr=hr)
    snd(f0 + 2, 'common/uhuh')
def walk(f0, f1, x0, x1, arm=None, armL=None):
    d = 1 if x1 > x0 else -1
    T.k(f0, x=x0, y=FLOOR, d=d, c=0, jy=0, hr=0, aR=arm, aL=armL).k(f1, x=x1, d=d, aR=arm, aL=armL)
def cross(f0, f1, x0, x1, arm=None):
    """over the towel bridge with two little hops"""
    walk(f0, f1, x0, x1, arm)
    n = f1 - f0
    for i, jy in enumerate([0, -22, 0, -22, 0]): T.k(f0 + round(n * i / 4), jy=jy)
    # up onto the towel lying on the drum and down again
    T.k(f0 + round(n / 4), y=FLOOR - 26).k(f0 + round(3 * n / 4), y=FLOOR - 26).k(f1, y=FLOOR)
    snd(f0 + round(n / 4), 'common/pop'); snd(f0 + round(3 * n / 4), 'common/pop')

# rest
front(1, REST)
# "no" 2..35
front(2, REST); shake(8, REST); front(30, REST); front(35, REST)
# "touchmearbel" 36..188: pokes the turning blades, jumps back
walk(36, 76, REST, 398)
T.k(80, d=-1, aR=None).k(86, aR=-70, c=0.3).k(96, aR=-75, c=0.35).k(100, aR=-20, c=0, jy=-14).k(104, jy=0, x=410)
shake(110, 410); snd(100, 'common/whoosh')
walk(130, 184, 410, REST); front(185, REST); front(188, REST)
# "jump2left" 189..288: over the towel bridge to the cabinet, which is locked
walk(189, 222, REST, 392); cross(222, 246, 392, 205); walk(246, 250, 205, LEFT); front(251, LEFT); front(275, LEFT)
walk(276, 282, LEFT, 150); T.k(284, aR=-95, aL=-95).k(286, aR=-90, aL=-90, c=0.1).k(288, aR=-95, aL=-95, c=0)
snd(284, 'bridge/rattle')
# "backfromlocks" 289..292
walk(289, 292, 150, LEFT)
# "leftside" 293..364
front(293, LEFT); T.k(320, hr=-5).k(340, hr=5).k(364, hr=0)
# "leftsideno" 365..395
shake(365, LEFT); front(395, LEFT)
# "jumptoright" 396..465
walk(396, 402, LEFT, 205); cross(402, 424, 205, 392); walk(424, 461, 392, REST); front(462, REST); front(465, REST)
# "takeavka" 466..528: the powder out of the open cabinet
walk(466, 476, LEFT, 148); T.k(480, aR=-100).k(490, aR=-110).k(496, aR=-100).k(502, aR=HOLD)
walk(503, 515, 148, LEFT, HOLD); front(516, LEFT, aR=HOLD); front(528, LEFT, aR=HOLD)
snd(496, 'common/pickup'); snd(518, 'common/giggle')
# "leftavkastand" 520..586 (see above for 520..528)
T.k(550, hr=-4).k(570, hr=4).k(586, hr=0, aR=HOLD)
# "leftavkano" 587..617
shake(587, LEFT, HOLD); front(617, LEFT, aR=HOLD)
# "jumprightavka" 618..688
walk(618, 624, LEFT, 205, HOLD); cross(624, 646, 205, 392, HOLD); walk(646, 675, 392, REST, HOLD)
front(676, REST, aR=HOLD); front(688, REST, aR=HOLD)
# "rightavkastand" 680..760
T.k(720, hr=-4).k(745, hr=4).k(760, hr=0, aR=HOLD)
# "rightavkano" 761..792
shake(761, REST, HOLD); front(792, REST, aR=HOLD)
# "avkatof" 793..897: powder at the machine's drum: it spills on the floor
walk(793, 818, REST, 648, HOLD); T.k(826, aR=-120).k(834, aR=-150).k(846, aR=-150).k(850, aR=HOLD)
shake(852, 648, HOLD); walk(870, 895, 648, REST, HOLD); front(896, REST, aR=HOLD); front(897, REST, aR=HOLD)
snd(834, 'bridge/powder')
# "avkatomearbel" 898..1001: powder at the mixer: spills again
walk(898, 930, REST, 400, HOLD); T.k(932, d=-1, aR=HOLD).k(938, aR=-110).k(952, aR=-110).k(956, aR=HOLD)
shake(958, 400, HOLD); walk(975, 999, 400, REST, HOLD); front(1000, REST, aR=HOLD); front(1001, REST, aR=HOLD)
snd(938, 'bridge/powder')
# "avkatogigit" 1002..1148: the powder into the tub, for the machine
walk(1002, 1028, REST, 458, HOLD); T.k(1030, d=-1, aR=HOLD).k(1040, aR=-140, jy=-6).k(1080, aR=-150, jy=-6)
T.k(1095, aR=-120, jy=0).k(1101, aR=None); front(1104, 458); T.k(1108, jy=-14).k(1112, jy=0)
walk(1115, 1144, 458, REST); front(1145, REST); front(1148, REST)
snd(1042, 'bridge/powder'); snd(1060, 'common/chime'); snd(1106, 'common/giggle')
# "trygetavka" 1149..1257: the cabinet is out of reach across the mixer
walk(1149, 1180, REST, 398); T.k(1182, d=-1).k(1186, aR=-100, aL=-100).k(1196, aR=-105, aL=-105).k(1200, aR=None, aL=None)
snd(1186, 'common/babble2')
shake(1204, 398); walk(1222, 1254, 398, REST); front(1255, REST); front(1257, REST)
# "takegerev" 1258..1375: a sock out of the tub, looked at, put back
walk(1258, 1285, REST, 458); T.k(1287, d=-1).k(1292, aR=-120, c=0.2).k(1297, aR=-150, c=0).k(1318, aR=-150)
T.k(1322, aR=-110).k(1326, aR=None); front(1328, 458); walk(1331, 1372, 458, REST); front(1373, REST); front(1375, REST)
snd(1297, 'common/babble1'); snd(1308, 'common/uhuh'); snd(1322, 'common/drop')
# "takemagevet" 1376..1471: the dirty towel off the floor
walk(1376, 1390, REST, 522); T.k(1392, d=-1).k(1410, c=1, aR=-45).k(1425, c=1, aR=-45).k(1432, c=0, aR=HOLD)
walk(1440, 1456, 522, REST, HOLD); front(1458, REST, aR=HOLD); front(1471, REST, aR=HOLD)
snd(1425, 'common/pickup'); snd(1440, 'common/giggle')
# "magevetloop" 1460..1538
T.k(1500, hr=-4).k(1520, hr=4).k(1538, hr=0, aR=HOLD)
# "magevetfromtof" 1539..1624: the towel out of the machine
walk(1539, 1565, REST, 648); T.k(1568, d=1).k(1575, aR=-150, jy=-6).k(1584, aR=-155, jy=-6).k(1592, aR=HOLD, jy=0)
walk(1595, 1620, 648, REST, HOLD); front(1621, REST, aR=HOLD); front(1624, REST, aR=HOLD)
snd(1584, 'common/pickup'); snd(1600, 'common/giggle')
# "takecover" 1625..1699: wrapped in the clean towel, into the tub for the arm
walk(1625, 1652, REST, 462, HOLD); T.k(1655, d=0, aR=-150, aL=150).k(1662, aR=-165, aL=165).k(1670, aR=None, aL=None)
T.k(1684, x=462, jy=0).k(1690, x=448, jy=-40).k(1698, x=TUB[0], jy=-20)
snd(1662, 'common/whoosh'); snd(1676, 'common/giggle'); snd(1692, 'common/pop')
# "magevettotof" 1700..1784: the towel into the machine's drum
walk(1700, 1725, REST, 648, HOLD); T.k(1728, d=1).k(1738, aR=-150, jy=-6).k(1755, aR=-155, jy=-6).k(1762, aR=None, jy=0)
walk(1764, 1781, 648, REST); front(1782, REST); front(1784, REST)
snd(1755, 'common/drop')
# "takemagevetfrommearbel" 1785..1879: the towel off the mixer
walk(1785, 1816, REST, 392); T.k(1818, d=-1).k(1826, c=1, aR=-45).k(1835, c=1, aR=-45).k(1842, c=0, aR=HOLD)
walk(1846, 1875, 392, REST, HOLD); front(1876, REST, aR=HOLD); front(1879, REST, aR=HOLD)
snd(1835, 'common/pickup')
# "magevetno" 1880..1914
shake(1880, REST, HOLD); front(1914, REST, aR=HOLD)
# "magevettryavka" 1915..1994: the cabinet across the mixer, with the towel
walk(1915, 1945, REST, 398, HOLD); T.k(1947, d=-1).k(1952, aR=-100).k(1962, aR=-100).k(1966, aR=HOLD)
shake(1968, 398, HOLD); walk(1986, 1992, 398, 440, HOLD); walk(1992, 1993, 440, REST, HOLD); front(1994, REST, aR=HOLD)
# "magevetmearbel" 1995..2113: the towel over the mixer; the baby thinks better of it
walk(1995, 2026, REST, 398, HOLD); T.k(2028, d=-1).k(2036, aR=-90).k(2060, aR=-90, hr=8).k(2066, aR=HOLD, hr=0)
shake(2070, 398, HOLD); walk(2088, 2111, 398, REST, HOLD); front(2112, REST, aR=HOLD); front(2113, REST, aR=HOLD)
# "magevetkvisa" 2114..2218: the towel into the tub, for the arm
walk(2114, 2143, REST, 458, HOLD); T.k(2146, d=-1, aR=HOLD).k(2160, aR=-140, jy=-6).k(2180, aR=-150, jy=-6).k(2186, aR=None, jy=0)
walk(2190, 2214, 458, REST); front(2215, REST); front(2218, REST)
snd(2180, 'common/drop'); snd(2196, 'common/giggle')
# "takemivreshet" 2219..2293: the brush
walk(2219, 2230, REST, 586); T.k(2232, d=1).k(2238, aR=-60).k(2241, aR=-60).k(2248, aR=HOLD)
walk(2252, 2266, 586, REST, HOLD); front(2268, REST, aR=HOLD); front(2293, REST, aR=HOLD)
snd(2241, 'common/pickup')
# "mivreshetloop" 2285..2352
T.k(2320, hr=-4).k(2340, hr=4).k(2352, hr=0, aR=HOLD)
# "mivreshetmachine" 2353..2416: the brush lights the fire
walk(2353, 2376, REST, 652, HOLD); T.k(2378, d=1).k(2382, c=0.6, aR=-70).k(2390, c=0.6, aR=-80).k(2394, c=0, aR=None, jy=-16)
T.k(2398, jy=0, x=640).k(2400, x=640); walk(2401, 2413, 640, REST); front(2414, REST); front(2416, REST)
snd(2390, 'bridge/fire'); snd(2396, 'common/giggle')
# "mivreshetno" 2417..2562: sweeps the floor a while, then no
front(2417, REST, aR=HOLD)
for i in range(8): T.k(2425 + 12 * i, aR=-30 if i % 2 == 0 else -5, c=0.25)
T.k(2525, aR=HOLD, c=0); shake(2530, REST, HOLD); front(2562, REST, aR=HOLD)
for i in range(4): snd(2425 + 24 * i, 'bridge/sweep')
# "mivershetkvisa" 2563..2623: the brush back to its place
walk(2563, 2578, REST, 586, HOLD); T.k(2580, d=1).k(2588, aR=-55).k(2594, aR=-55).k(2598, aR=None)
walk(2600, 2618, 586, REST); front(2620, REST); front(2623, REST)
snd(2594, 'common/drop')
# "mivreshettof" 2624..2659: the brush at the mixer: no
front(2624, REST, aR=HOLD); T.k(2628, aR=-120).k(2636, aR=-120); shake(2640, REST, HOLD); front(2659, REST, aR=HOLD)

P = poses(T, 1, N)
prev = None
for f in range(1, N + 1):
    p = P[f]
    if prev and abs(p.x - prev.x) > 30: p.walking = False   # a jump between stretches is no walk
    prev = p
for f in range(2, N + 1):
    if P[f].walking and int(P[f].phase * 2) != int(P[f - 1].phase * 2) and str(f) not in sounds: snd(f, 'common/step')
PC = {f: pieces(P[f]) for f in range(1, N + 1)}
GONE = set(range(1699, 1700))   # the baby is in the arm now

def rig_span(name, sym, child=None):
    ks = []
    for f in range(1, N + 1):
        x, y, sx, sy, r = PC[f][name]
        ks.append(key(f, x, y, sx, sy, r, 0 if f in GONE else 1))
    return clip(sym, 1, N, child, finish(ks))

def hand_at(f, side='R', dx=0, dy=0):
    pc = PC[f]; m = pc['m']
    hx, hy = pc['hand' + side]
    return hx + m * dx, hy + dy, m

def in_hand(a, b, side='R', dx=0, dy=0, sc=1, r=0):
    rf = r if callable(r) else (lambda f: r)
    return finish([key(f, hand_at(f, side, dx, dy)[0], hand_at(f, side, dx, dy)[1], hand_at(f, side)[2] * sc, sc, hand_at(f, side)[2] * rf(f)) for f in range(a, b + 1)])
def follow_arm(f):
    a = P[f].aR if P[f].aR is not None else HOLD
    return max(0, -(a - HOLD))
def tilt(f):
    return 100 if 1040 <= f <= 1090 else (100 * (f - 1030) / 10 if 1030 <= f < 1040 else (100 * (1100 - f) / 10 if 1090 < f <= 1100 else 0))

layers = []
# props the baby handles, in their places
layers.append([art('cabinet_back', 1, N, at(1, *CAB))])
layers.append([clip('bridge_aron', 1, N, 'aron', at(1, *CAB))])
layers.append([clip('bridge_avkaout', 1, N, 'avkaout', at(1, TUB[0], TUB[1] - 62))])
layers.append([clip('bridge_mivreshet', 1, N, 'mivreshet', at(1, *BRUSH))])
layers.append([clip('bridge_mivreshet2', 1, N, 'mivreshet2', at(1, *BRUSH))])
layers.append([clip('bridge_towel_floor', 1, N, 'smartut', at(1, *TOWEL))])
# the hit areas
btn('bridge_btn_towel', rect=[-42, -30, 84, 62])
btn('bridge_btn_brush', rect=[-32, -100, 64, 110])
btn('bridge_btn_mixer', rect=[PIT[0] - MIX[0], -95, PIT[1] - PIT[0], 120])
btn('bridge_btn_cabinet', rect=[-58, -172, 116, 172])
btn('bridge_btn_powder', rect=[-40, -166, 80, 72])   # the top shelf, seen through the glass even while the cabinet is shut
btn('bridge_btn_tub', rect=[-50, -80, 100, 82])
layers.append([clip('bridge_btn_mixer', 1, N, 'btn', at(1, *MIX))])
layers.append([clip('bridge_btn_tub', 1, N, 'btn6', at(1, *TUB))])
layers.append([clip('bridge_btn_towel', 1, N, 'magevetbut', at(1, *TOWEL))])
layers.append([clip('bridge_btn_brush', 1, N, 'mivreshetbut', at(1, *BRUSH))])
layers.append([clip('bridge_btn_cabinet', 1, N, 'aronbut', at(1, *CAB))])
layers.append([clip('bridge_btn_powder', 1, N, 'avkabut', at(1, *CAB))])
# the baby
layers.append([rig_span('legL', 'baby_leg', 'legL')])
layers.append([rig_span('legR', 'baby_leg', 'legR')])
layers.append([rig_span('body', 'baby_body', 'babybreath')])
layers.append([rig_span('head', 'baby_head', 'head')])
layers.append([rig_span('armL', 'baby_arm', 'armL')])
# the wrapping towel (takecover)
layers.append([art('wrap', 1660, 1698, finish([key(f, PC[f]['body'][0], PC[f]['body'][1] + 6, 1, 1, 0, min(1, (f - 1660) / 6)) for f in range(1660, 1699)]))])
layers.append([rig_span('armR', 'baby_arm', 'armR')])
# held items: the powder, the brush, the sock, the towel (a rag display, shown afresh in each stretch)
# (each in a clip of its own that lets taps through, like the baby's pieces)
for name in ('powder', 'brush', 'sock'):
    B[f'bridge_held_{name}'] = {'doc': f'The {name} in the baby\'s hand; lets taps through.', 'frames': 1,
                                'layers': [[art('sock' if name == 'sock' else f'{name}_held')]]}
layers.append([clip('bridge_held_powder', 496, 1100, None, in_hand(496, 1100, dy=-20, sc=1.0, r=tilt))])
powder_spill = [clip('bridge_avkaout2', a, b, 'avkaout2', in_hand(a, b, dx=4, dy=-20)) for a, b in [(793, 897), (898, 1001), (1002, 1148)]]
layers.append(powder_spill)
layers.append([clip('bridge_held_brush', a, b, None, in_hand(a, b, dy=-4, r=follow_arm)) for a, b in [(2241, 2392), (2417, 2593), (2624, 2659)]])
layers.append([clip('bridge_held_sock', 1297, 1321, None, in_hand(1297, 1321, dy=-10))])
towel_spans = [(1425, 1459), (1460, 1538), (1584, 1624), (1625, 1659), (1700, 1754), (1835, 1879), (1880, 1914), (1915, 1994),
               (1995, 2113), (2114, 2179)]
B['bridge_smar'] = {'doc': 'The towel in the hand: a rag display at its scale.', 'frames': 1,
                    'layers': [[clip('bridge_rag', 1, 1, 'smartut', [key(1, 0, 0, 0.6, 0.6)])]]}
layers.append([clip('bridge_smar', a, b, 'smar', in_hand(a, b, dy=6)) for a, b in towel_spans])
layers.append([clip('baby_hand', 1, N, 'hand', finish([key(f, *PC[f]['handR'], PC[f]['m'], 1, 0, 0 if f in GONE else 1) for f in range(1, N + 1)]))])

B['bridge_baby'] = {'doc': 'The baby and the things it handles; every sequence of the level.', 'frames': N, 'labels': labels,
                    'sounds': sounds, 'layers': layers}
B['bridge_towel_floor'] = {'doc': 'The dirty towel on the floor.', 'frames': 1,
                           'layers': [[clip('bridge_rag', 1, 1, None, [key(1, 0, -12, 0.65, 0.65)])]]}
B['bridge_mivreshet'] = {'doc': 'The brush leaning on the machine.', 'frames': 1, 'layers': [[art('brush')]]}
B['bridge_mivreshet2'] = {'doc': 'The brush set back in its place (2..29); empty on 1.', 'frames': 29,
                          'layers': [[art('brush', 2, 29, [key(2, -20, -20, 1, 1, -30, 0.4), key(10, 0, 0, 1, 1, 0, 1), key(29)])]]}
B['bridge_avkaout'] = {'doc': 'A heap of powder in the tub (kept hidden).', 'frames': 1, 'layers': [[art('powder_heap')]]}
B['bridge_avkaout2'] = {'doc': 'Powder pouring from the box (2..40); nothing on 1.', 'frames': 40,
                        'layers': [[art('powder_pour', 2, 40, [key(2, 0, 0, 0.3, 0.3, 0, 0.3), key(8, 0, 0, 1, 1), key(34, 0, 4, 1, 1.1), key(40, 0, 8, 1, 1.2, 0, 0)])]]}
AR = 31
B['bridge_aron'] = {'doc': 'The cabinet: closed (1), the doors open 2..30, open (30, 31); the powder `avka` inside.',
                    'frames': AR, 'sounds': {'2': 'bridge/unlock', '10': 'bridge/creak'},
                    'layers': [[clip('bridge_avka', 1, AR, 'avka', at(1, 0, -100))],
                               [art('cabinet_door_l', 1, AR, finish([key(f, -50, -150, max(-0.25, 1 - 1.25 * max(0, f - 2) / 16), 1) for f in range(1, AR + 1)]))],
                               [art('cabinet_door_r', 1, AR, finish([key(f, 50, -150, max(-0.25, 1 - 1.25 * max(0, f - 2) / 16), 1) for f in range(1, AR + 1)]))],
                               [art('cabinet_locks', 1, 2, at(1, 0, -122))]]}
B['bridge_avka'] = {'doc': 'The washing powder box.', 'frames': 1, 'layers': [[art('powder')]]}

# ---------------------------------------------------------------- the arm and the laundry line
ZN = 340
def lerp2(a, b, t): return (lerp(a[0], b[0], t), lerp(a[1], b[1], t))
CLAW_PATH = [(1, HOVER), (44, HOVER), (56, (TUB[0], 392)), (64, (TUB[0], 392)), (88, SHOW), (105, SHOW), (128, HANG), (134, HANG),
             (164, HOVER), (165, SHOW), (180, DROP), (186, DROP), (212, HOVER), (214, HOVER), (232, (TUB[0], 300)), (236, (TUB[0], 300)),
             (262, (SHOW[0], 120)), (272, (SHOW[0], 120)), (300, (HANG[0] + 10, 60)), (310, (HANG[0] + 10, 60)), (340, HOVER)]
def claw(f):
    if f <= 43:
        return (HOVER[0] + 6 * math.sin(2 * math.pi * f / 43), HOVER[1] + 4 * math.sin(4 * math.pi * f / 43))
    for (fa, pa), (fb, pb) in zip(CLAW_PATH, CLAW_PATH[1:]):
        if fa <= f <= fb:
            t = 0 if fb == fa else (f - fa) / (fb - fa)
            t = t * t * (3 - 2 * t)
            return lerp2(pa, pb, t)
    return HOVER
POLE_TOP = 18
zl = []
# the pole reaches into the claw's block (drawn over it), so the claw always hangs on the pole
zl.append([art('arm_pole', 1, ZN, finish([key(f, claw(f)[0], POLE_TOP, 1, max(0.05, (claw(f)[1] - POLE_TOP + 2) / 100)) for f in range(1, ZN + 1)]))])
zl.append([clip('bridge_cover', 1, ZN, 'cover', finish([key(f, claw(f)[0], POLE_TOP) for f in range(1, ZN + 1)]))])
zl.append([clip('bridge_pickuptowel', 1, ZN, 'smar', at(1, TUB[0], TUB[1] - 40))])
def fig_pos(f):
    if f < 233 or f > 309: return (TUB[0], TUB[1] - 66)   # sitting in the tub, its feet inside it
    c = claw(f); return (c[0], c[1] + 150)
zl.append([clip('bridge_wrapped', 1, ZN, 'baby', finish([key(f, *fig_pos(f), 1, 1, 0, 0 if f > 309 else 1) for f in range(1, ZN + 1)]))])
zl.append([clip('bridge_beged', 48, 180, 'beged', finish([key(f, claw(f)[0], claw(f)[1] + 20, 1, 1, 0, 0 if 134 <= f <= 164 else 1) for f in range(48, 181)]))])
zl.append([art('claw', 1, ZN, finish([key(f, *claw(f), 1, 1, 0) for f in range(1, ZN + 1)]))])
zl.append([clip('bridge_taketimer', 1, 43, 'taketimer')])
zsnd = {'44': 'bridge/whirr', '56': 'bridge/clack', '66': 'bridge/whirr', '105': 'bridge/whirr', '128': 'bridge/clack',
        '165': 'bridge/whirr', '180': 'common/whoosh', '214': 'bridge/whirr', '232': 'bridge/clack', '272': 'bridge/whirr', '300': 'bridge/clack'}
B['zeroa'] = {'doc': 'The monster\'s arm: idles 1..43, "take" 44 (shows to the eye, hangs clean items), "trow" 165 '
                     '(dirty ones into the mixer), "pickupbaby" 214 (the wrapped baby to the hanger).',
              'frames': ZN, 'labels': {'take': 44, 'trow': 165, 'pickupbaby': 214}, 'sounds': zsnd, 'layers': zl}
B['bridge_taketimer'] = {'doc': 'Sends the arm to take the next item (frame 200), after a random wait.', 'frames': 200, 'layers': []}
B['bridge_cover'] = {'doc': 'The gear on the arm\'s carriage; it turns while the arm moves.', 'frames': 12,
                     'layers': [[art('gear', 1, 12, [key(1), key(12, r=330)])]]}
B['bridge_pickuptowel'] = {'doc': 'The towel lying in the tub (1..6); "take" 7..15 lifts it out.', 'frames': 15,
                           'labels': {'take': 7},
                           'layers': [[clip('bridge_rag', 1, 15, 'smartut', [key(1, 0, 0, 0.55, 0.55), key(7, 0, 0, 0.55, 0.55), key(15, 0, -40, 0.5, 0.5, 0, 0)])]]}

# a garment, a shirt and its colour parts
B['bridge_color_shade'] = {'doc': 'Follows the colour part (its grandparent): the shirt\'s collar and spots.', 'frames': 16,
                           'layers': [[art(f'shirt_shade{i}', i) for i in range(1, 17)]]}
B['bridge_color_fill'] = {'doc': 'Follows the colour part (its parent): the shirt\'s cloth.', 'frames': 16,
                          'layers': [[art(f'shirt_fill{i}', i) for i in range(1, 17)], [clip('bridge_color_shade', 1, 16, 'shade')]]}
B['bridge_color'] = {'doc': 'A colour part: 16 colours, 1..8 clean, 9..16 dirty.', 'frames': 16,
                     'layers': [[clip('bridge_color_fill', i, i, 'fill') for i in range(1, 17)]]}
B['bridge_shirt_part'] = {'frames': 1, 'layers': [[clip('bridge_color', 1, 1, 'color')]]}
B['bridge_begedin'] = {'doc': 'A shirt: body f1 and sleeves f2, f3, in the colour `shirt` of its third ancestor.', 'frames': 1,
                       'layers': [[clip('bridge_shirt_part', 1, 1, 'f2', [key(1, -24, -16, 0.45, 0.6, 50)])],
                                  [clip('bridge_shirt_part', 1, 1, 'f3', [key(1, 24, -16, -0.45, 0.6, -50)])],
                                  [clip('bridge_shirt_part', 1, 1, 'f1', [key(1, 0, 0)])]]}
B['bridge_beged'] = {'doc': 'A garment: 1 a shirt, 2 the towel.', 'frames': 2,
                     'layers': [[clip('bridge_begedin', 1, 1, 'begedin', at(1, 0, 22)), clip('bridge_rag', 2, 2, 'smartut', [key(2, 0, 10, 0.5, 0.5, 90)])]]}

# the mixer drum, its blades and what falls in
B['bridge_blade'] = {'doc': 'One turning blade of the mixer.', 'frames': 16, 'layers': [[art('blade', 1, 16, [key(1), key(16, r=-337.5)])]]}
B['bridge_tofinside'] = {'doc': 'The blades: 1 turning, 2 still.', 'frames': 2,
                         'layers': [[clip('bridge_blade', 1, 2, f'a{i}', [key(1, 0, 0, 1, 1, 45 * (i - 1))])] for i in range(1, 9)]}
TN = 73
def fall(f, a, b, y0, y1):
    t = (f - a) / (b - a); return y0 + (y1 - y0) * t * t
B['bridge_tof'] = {'doc': 'The mixer drum: 1 turning and empty; "beged" 2..28 a shirt falls in; "smartut" 29..73 the towel '
                          'falls on it and lies there (73), the blades still: the bridge.',
                   'frames': TN, 'labels': {'beged': 2, 'smartut': 29},
                   'sounds': {'1': 'bridge/blades', '12': 'bridge/splosh', '38': 'bridge/thump', '40': 'bridge/stopblades'},
                   'layers': [[art('mixer_back', 1, TN)],
                              [clip('bridge_tofinside', 1, TN, 'tofinside', at(1, 0, 0))],
                              [clip('bridge_beged', 2, 28, 'beged', finish([key(f, 0, fall(f, 2, 14, (DROP[1] - MIX[1]) / MIX_S + 40, -30), 1, 1, 40 * (f - 2), 1 if f < 14 else max(0, 1 - (f - 14) / 10)) for f in range(2, 29)]))],
                              [clip('bridge_rag', 29, TN, 'smartut', finish([key(f, 0, fall(f, 29, 38, (DROP[1] - MIX[1]) / MIX_S + 40, -52) if f <= 38 else -52, 1.05, 1.05 if f <= 38 else 1, 0) for f in range(29, TN + 1)]))],
                              [art('mixer_front', 1, TN)]]}

# the hanger
KN = 125
def slot(k, f):
    off = 0 if f <= 61 else (90 * (f - 61) / 33 if f <= 94 else 0)
    return (HANG[0] + 90 * k + off, 40)
kl = [[art('rail', 1, KN, at(1, 0, 0))]]
for k in range(0, 4):
    ks = finish([key(f, *slot(k, f)) for f in range(1, 95)])
    kl.append([art('hook', 1, 94, ks), art('hook', 95, KN, at(95, *slot(k, 95)))])
for k, c in [(1, 'a'), (2, 'b'), (3, 'c')]:
    kl.append([art(f'shirt_static_{c}', 1, 94, finish([key(f, slot(k, f)[0], slot(k, f)[1] + 64) for f in range(1, 95)])),
               art(f'shirt_static_{c}', 95, KN, [key(95, slot(k, 1)[0], 104), key(KN, slot(k, 1)[0] + 40, 104)])])
kl.append([clip('bridge_beged', 62, 94, 'beged', finish([key(f, slot(0, f)[0], slot(0, f)[1] + 42) for f in range(62, 95)]))])
# (the figure rests low on its frame 1 until frame 100 sends it to "end")
kl.append([clip('bridge_wrapped', 95, KN, 'baby', finish([key(f, HANG[0] + 10 + 260 * ((f - 95) / 30) ** 2, 210 - (40 if f < 100 else 0)) for f in range(95, KN + 1)]))])
B['kolav'] = {'doc': 'The hanger: rests 2..61; one step 62..94 carries a shirt on; "baby" 95..125 carries the wrapped baby away.',
              'frames': KN, 'labels': {'baby': 95}, 'sounds': {'62': 'bridge/slide', '95': 'bridge/slide', '100': 'common/giggle'},
              'layers': kl}

# the wrapped baby (in the arm, on the hanger)
WN = 64
def wr(f):
    """(dy, r, head r) of the wrapped baby"""
    if f == 1: return (14, 0, 0)
    if f <= 7: return (14 - 14 * (f - 1) / 6, 0, 0)
    if f <= 25: return (0, 0, 8 * math.sin(2 * math.pi * (f - 7) / 9))
    if f <= 43: return (0, 6 * math.sin(2 * math.pi * (f - 25) / 9), 0)
    return (0, 10 * math.sin(2 * math.pi * (f - 43) / 20), 5 * math.sin(2 * math.pi * (f - 43) / 10))
B['bridge_wrapped'] = {'doc': 'The baby wrapped in the clean towel: "showin" 2..25 pops up, "pickup" 26..43, on 44..63, "end" 64.',
                       'frames': WN, 'labels': {'showin': 2, 'pickup': 26, 'end': 64},
                       'sounds': {'3': 'common/pop', '8': 'common/giggle', '27': 'common/babble3', '46': 'common/giggle'},
                       'layers': [[art('wrap_figure', 1, WN, finish([key(f, 0, wr(f)[0], 1, 1, wr(f)[1]) for f in range(1, WN + 1)]))],
                                  [clip('baby_head', 1, WN, 'head', finish([key(f, 0, wr(f)[0] - 44, 1, 1, wr(f)[2]) for f in range(1, WN + 1)]))],
                                  [art('wrap_knot', 1, WN, finish([key(f, 0, wr(f)[0] - 140, 1, 1, wr(f)[2]) for f in range(1, WN + 1)]))],
                                  [clip('baby_hand', 1, WN, 'hand', finish([key(f, 24, wr(f)[0] - 44 - (20 if 8 <= f <= 25 else 0) + 6 * math.sin(f), 1, 1, 0) for f in range(1, WN + 1)]))]]}

# the monster's eye
EN = 205
def eye_k(f):
    if f <= 72: return key(f, EYE[0], EYE[1] + 2 * math.sin(2 * math.pi * f / 72))
    if f <= 143: return key(f, EYE[0], EYE[1], 1.15, 1.15)
    if f <= 190: return key(f, EYE[0], EYE[1], 1.1, 0.7 + 0.1 * math.sin(f))
    return key(f, EYE[0], EYE[1])
def lid(f):
    if 191 <= f <= 205: return 1 - abs((f - 198) / 7)
    if 160 <= f <= 190: return 0.35
    return 0
B['eyemonster'] = {'doc': 'The monster\'s eye: idles 1..72; "shirt" 73..143 looks at the item; "fine" 144..190 is pleased; '
                          '"close" 191..205 blinks.',
                   'frames': EN, 'labels': {'shirt': 73, 'fine': 144, 'close': 191},
                   'sounds': {'74': 'bridge/hmm', '146': 'bridge/mhm', '192': 'bridge/blink'},
                   'layers': [[art('eye_white', 1, EN, finish([eye_k(f) for f in range(1, EN + 1)]))],
                              [clip('bridge_eyeball', 1, EN, 'eye', finish([eye_k(f) for f in range(1, EN + 1)]))],
                              [art('eye_lid', 1, EN, finish([key(f, EYE[0], EYE[1], 1, 1, 0, lid(f)) for f in range(1, EN + 1)]))]]}
EBN = 280
def look(f):
    if f <= 66: return (0, 0)
    if f <= 126: return (14 * math.sin(2 * math.pi * (f - 67) / 60), 0)
    if f <= 191: return (0, -10 * math.sin(math.pi * (f - 127) / 64))
    return (0, 0)
B['bridge_eyeball'] = {'doc': 'The eyeball: rests 1..66, rolls "s1" 67..126 or "s2" 127..191; holds the pupil and the blink timer.',
                       'frames': EBN, 'labels': {'s1': 67, 's2': 127},
                       'layers': [[clip('bridge_ishon', 1, EBN, 'ishon', finish([key(f, *look(f)) for f in range(1, EBN + 1)]))],
                                  [clip('bridge_blinktimer', 1, EBN, 'blinktimer')]]}
B['bridge_blinktimer'] = {'doc': 'Makes the eye blink (frame 139), after a random wait.', 'frames': 150, 'layers': []}
B['bridge_ishon'] = {'doc': 'The pupil: rests on 1; "look" 2..20 looks down at the item; "down" 21..30.', 'frames': 30,
                     'labels': {'look': 2, 'down': 21},
                     'layers': [[art('pupil', 1, 30, finish([key(1)] + [key(f, 6 * math.sin(math.pi * (f - 2) / 18), 14 * math.sin(math.pi * (f - 2) / 18), 1.15, 1.15) for f in range(2, 21)] +
                                                               [key(f, 0, 10 * math.sin(math.pi * (f - 21) / 9)) for f in range(21, 31)]))]]}

# ---------------------------------------------------------------- the washing machine
btn('bridge_btn_glass', ellipse=[0, 0, 52, 52])
btn('bridge_btn_hole', rect=[-44, -32, 88, 62])
btn('bridge_btnSS', rect=[-30, -30, 60, 60])
B['bridge_button_icon'] = {'doc': 'The button\'s picture: 1 start, 2 glass door, 3 fire door.', 'frames': 3,
                           'layers': [[art('icon_start', 1), art('icon_door', 2), art('icon_fire', 3)]]}
BUN = 10
def press(f): return 0 if f == 1 else 5 * math.sin(math.pi * (f - 1) / (BUN - 1))
B['bridge_button'] = {'doc': 'A push button: rests on 1; a press 2..10.', 'frames': BUN, 'sounds': {'2': 'bridge/click'},
                      'layers': [[art('button_base', 1, BUN)],
                                 [art('button_face', 1, BUN, finish([key(f, 0, press(f)) for f in range(1, BUN + 1)]))],
                                 [clip('bridge_button_icon', 1, BUN, 'btn', finish([key(f, 0, press(f)) for f in range(1, BUN + 1)]))],
                                 [clip('bridge_btnSS', 1, BUN, 'btnSS')]]}
DRN = 110
def drum_r(f):
    if f == 1: return 0
    if f <= 7: return 8 * math.sin(math.pi * (f - 1))
    if f <= 49: return 720 * (f - 8) / 41
    return 1080 * (f - 50) / 60
DRUM_SND = {'2': 'bridge/clunk', '8': 'bridge/wash', '50': 'bridge/wash', '72': 'bridge/wash', '89': 'common/chime'}
B['bridge_drumtowel'] = {'doc': 'The towel in the machine\'s drum.', 'frames': 1,
                         'layers': [[clip('bridge_rag', 1, 1, 'smartut', [key(1, 0, 8, 0.55, 0.55)])]]}
B['bridge_drum'] = {'doc': 'The drum: rests on 1; "brok" 2..7 shudders; "turnaround" 8..49 turns empty; "turnsmartut" 50..110 '
                           'washes the towel (89 cleans it if the powder is in) and comes round to 1.',
                    'frames': DRN, 'labels': {'brok': 2, 'turnaround': 8, 'turnsmartut': 50}, 'sounds': DRUM_SND,
                    'layers': [[art('drum_inner', 1, DRN, finish([key(f, *GLASS, 1, 1, drum_r(f)) for f in range(1, DRN + 1)]))],
                               [clip('bridge_drumtowel', 1, DRN, 'smar', finish([key(f, *GLASS, 1, 1, drum_r(f)) for f in range(1, DRN + 1)]))],
                               [art('suds', 50, 110, [key(50, *GLASS, 0.6, 0.6, 0, 0), key(60, *GLASS, 1, 1), key(100, *GLASS, 1.05, 1.05), key(110, *GLASS, 1, 1, 0, 0)])]]}
GDN = 73
def door_sx(f):
    if f == 1: return 1
    if f <= 27: return 1 - 1.3 * (f - 2) / 25
    if f <= 52: return -0.3 + 1.3 * (f - 28) / 24
    return 1
HINGE = (GLASS[0] - 62, GLASS[1])
B['bridge_glassdoor'] = {'doc': 'The glass door: closed 1; "open" 2..27 (open, stops); "close" 28..73.', 'frames': GDN,
                         'labels': {'open': 2, 'close': 28}, 'sounds': {'3': 'bridge/creak', '29': 'bridge/creak', '52': 'bridge/clunk'},
                         'layers': [[art('drum_hole', 1, GDN, at(1, *GLASS))],
                                    [clip('bridge_drum', 1, GDN, 'tof')],
                                    [art('glass_door', 1, GDN, finish([key(f, *HINGE, door_sx(f), 1) for f in range(1, GDN + 1)]))],
                                    [clip('bridge_btn_glass', 27, 27, 'btn', at(27, *GLASS))]]}
LDN = 127
def ldoor_sy(f):
    if f <= 2: return 1
    if f <= 10: return 1 - 1.25 * (f - 2) / 8
    if f <= 84: return -0.25
    if f <= 100: return -0.25 + 1.25 * (f - 84) / 16
    return 1
LHINGE = (HOLE[0], HOLE[1] + 34)
B['bridge_flame'] = {'doc': 'The fire burning.', 'frames': 8, 'layers': [[art('flame', 1, 8, [key(1), key(4, 0, -2, 1.08, 1.12), key(8)])]]}
B['bridge_hole'] = {'doc': 'The fire hole: cold 1; "light" 2..27 the fire catches; "fire" 28 burning.', 'frames': 28,
                    'labels': {'light': 2, 'fire': 28}, 'sounds': {'2': 'bridge/fire'},
                    'layers': [[art('hole', 1, 28)],
                               [art('flame', 2, 27, [key(2, 0, 0, 0.2, 0.2), key(14, 0, 0, 1.2, 1.3), key(27, 0, 0, 1, 1)]), clip('bridge_flame', 28, 28)]]}
B['bridge_lowerdoor'] = {'doc': 'The lower door: closed 2; opens 3..10, open to 84 (the hole can be tapped), closes 85..100, back to 2 at 127.',
                         'frames': LDN, 'sounds': {'3': 'bridge/creak', '86': 'bridge/creak', '100': 'bridge/clunk'},
                         'layers': [[clip('bridge_hole', 1, LDN, 'hole', at(1, *HOLE))],
                                    [art('lower_door', 1, LDN, finish([key(f, *LHINGE, 1, ldoor_sy(f)) for f in range(1, LDN + 1)]))],
                                    [clip('bridge_btn_hole', 3, 84, 'btn', at(3, *HOLE))]]}
B['bridge_signal'] = {'doc': 'The signal lamp: off 1; "good" 2..5 green (twice); "bad" 9..12 red (fifteen times).', 'frames': 12,
                      'labels': {'good': 2, 'bad': 9}, 'sounds': {'3': 'bridge/beep', '10': 'bridge/buzz'},
                      'layers': [[art('lamp_off', 1, 12)], [art('lamp_green', 3, 4), art('lamp_red', 10, 11)]]}
B['bridge_grills'] = {'doc': 'The grills: still on 1; turning 2..13 once the machine is on.', 'frames': 13,
                      'layers': [[art('grill', 1, 13, [key(1), key(2), key(13, r=80)])]]}
B['bridge_pointer'] = {'doc': 'The gauge\'s pointer: low on 1; swings up and about 2..48 once the machine is on.', 'frames': 48,
                       'layers': [[art('pointer', 1, 48, [key(1, r=-70), key(2, r=-70), key(12, r=30), key(30, r=10), key(48, r=30)])]]}
SMN = 176
def puff(f, k):
    t = ((f + k * 16) % 50) / 50
    return key(f, 6 * math.sin(6 * t + k), -60 * t, 0.5 + 0.8 * t, 0.5 + 0.8 * t, 0, (1 - t) * 0.9)
B['bridge_ashan'] = {'doc': 'The chimney\'s smoke: puffs that start anywhere (2..51); on 176 it stops once off the display; '
                            'the scene parks it on 30.',
                     'frames': SMN, 'layers': [[art('smoke', 1, SMN, finish([puff(f, k) for f in range(1, SMN + 1)]))] for k in range(3)]}
B['kvisa'] = {'doc': 'The washing machine.', 'frames': 1,
              'layers': [[art('machine', 1, 1)],
                         [clip('bridge_ashan', 1, 1, 'ashan', at(1, 792, 178))],
                         [clip('bridge_grills', 1, 1, 'grills', at(1, 657, 440))],
                         [art('gauge', 1, 1, at(1, 795, 430))],
                         [clip('bridge_pointer', 1, 1, 'pointer', at(1, 795, 440))],
                         [clip('bridge_signal', 1, 1, 'machine', at(1, 725, 186))],
                         [clip('bridge_button', 1, 1, 'b1', at(1, 660, 238))],
                         [clip('bridge_button', 1, 1, 'b2', at(1, 725, 238))],
                         [clip('bridge_button', 1, 1, 'b3', at(1, 790, 238))],
                         [clip('bridge_glassdoor', 1, 1, 'glassDoor')],
                         [clip('bridge_lowerdoor', 1, 1, 'lowerDoor')],
                         [clip('bridge_bubbles', 1, 1, None, at(1, 690, 200))]]}

# ---------------------------------------------------------------- the locks board
btn('bridge_btn_piece', rect=[-36, -48, 72, 62])   # ends above the outer ring, which takes its own taps
B['bridge_ring1'] = {'frames': 1, 'layers': [[art('ring1')]]}
B['bridge_ring2'] = {'frames': 1, 'layers': [[art('ring2')]]}
B['bridge_ring3'] = {'frames': 1, 'layers': [[art('ring3')]]}
B['bridge_rings'] = {'doc': 'The three rings of a lock: c1 outer, c2 middle, c3 inner.', 'frames': 1,
                     'layers': [[clip('bridge_ring1', 1, 1, 'c1')], [clip('bridge_ring2', 1, 1, 'c2')], [clip('bridge_ring3', 1, 1, 'c3')]]}
PN = 160
def piece_y(f):
    if f == 1: return 0
    if f <= 31: return 70 * min(1, (f - 2) / 14)                    # fall3: all the way, and open
    def dip(a, b, depth):
        t = (f - a) / (b - a); return depth * math.sin(math.pi * t)
    if f <= 66: return dip(32, 66, 14)
    if f <= 101: return dip(67, 101, 30)
    if f <= 135: return dip(102, 135, 48)
    if f <= 140: return 8 * (f - 136) / 4
    return 8 * (1 - (f - 140) / 20)
B['bridge_lockpiece'] = {'doc': 'The lock piece: rests 1; "fall3" 2..31 drops in and the lock opens; "fall0", "fall1", "fall2" '
                                'drop part of the way (32..66, 67..101, 102..135); "quickFall" 136..160.',
                         'frames': PN, 'labels': {'fall3': 2, 'fall0': 32, 'fall1': 67, 'fall2': 102, 'quickFall': 136},
                         'sounds': {'2': 'bridge/slide', '16': 'bridge/unlock', '31': 'common/chime', '40': 'bridge/clunk', '80': 'bridge/clunk',
                                    '116': 'bridge/clunk', '137': 'bridge/clunk'},
                         'layers': [[art('shackle', 1, PN, [key(1), key(17), key(24, 0, -34), key(31, 0, -34), key(32)])],
                                    [art('shackle_closed', 1, 17, at(1, 0, 0)), art('shackle_open', 18, PN, [key(18, 0, -6), key(26, 0, -26), key(31, 0, -26), key(32, 0, 0)])],
                                    [art('pin', 1, PN, finish([key(f, 0, -120 + piece_y(f)) for f in range(1, PN + 1)]))],
                                    [clip('bridge_btn_piece', 1, PN, 'btn', at(1, 0, -120))]]}
B['bridge_lockglass'] = {'doc': 'The shine on the lock\'s face and the marker at its top; lets taps through.', 'frames': 1,
                        'layers': [[art('lock_glass')], [art('lock_marker', 1, 1, at(1, 0, -104))]]}
B['bridge_lock'] = {'doc': 'A lock: its rings, its piece, the shine over them.', 'frames': 1,
                    'layers': [[art('lock_body')], [clip('bridge_rings', 1, 1, 'circle')], [clip('bridge_lockpiece', 1, 1, 'piece')],
                               [clip('bridge_lockglass', 1, 1, None)]]}
B['bridge_lock_sounds'] = {'doc': 'The board\'s sounds: "good" 2, "bad" 7, "return" 12.', 'frames': 16,
                           'labels': {'good': 2, 'bad': 7, 'return': 12},
                           'sounds': {'2': 'bridge/ringset', '7': 'bridge/ringmiss', '12': 'bridge/ringback'}, 'layers': []}
B['bridge_locks'] = {'doc': 'The locks board of the cabinet: three locks.', 'frames': 1,
                     'layers': [[art('board', 1, 1)], [clip('bridge_lock_sounds', 1, 1, 'sounds')],
                                [clip('bridge_lock', 1, 1, 'l1', at(1, 160, 300))], [clip('bridge_lock', 1, 1, 'l2', at(1, 420, 300))],
                                [clip('bridge_lock', 1, 1, 'l3', at(1, 680, 300))]]}

# ---------------------------------------------------------------- the closing
CN = 321
CT = Track()
CT.k(1, x=420, y=470, d=0, s=1.1)
for f0 in (26, 50):
    CT.k(f0, jy=0).k(f0 + 4, jy=-24, aR=-160, aL=160).k(f0 + 8, jy=0, aR=None, aL=None)
CT.k(60, hr=0).k(70, hr=-8).k(80, hr=8).k(90, hr=0).k(100, aR=-150).k(120, aR=-150).k(128, aR=None)
CT.k(140, x=420, y=470, s=1.1).k(200, x=420, y=520, s=1.6).k(230, aR=-165, aL=165, jy=-10).k(240, jy=0).k(250, jy=-10).k(260, jy=0, aR=-150, aL=150)
CT.k(321, x=420, y=520, s=1.6)
CP = poses(CT, 1, CN)
for f in CP: CP[f].walking = False
CPC = {f: pieces(CP[f]) for f in range(1, CN + 1)}
def cspan(name, sym, child=None):
    return clip(sym, 1, CN, child, finish([key(f, *CPC[f][name]) for f in range(1, CN + 1)]))
def shirt_keys(a, b):
    return finish([key(f, CPC[f]['body'][0], CPC[f]['body'][1] - 26, CPC[f]['body'][2] * 1.0, CPC[f]['body'][3] * 1.0) for f in range(a, b + 1)])
B['bridge_closing_dress'] = {'frames': 1, 'layers': [[clip('bridge_begedin', 1, 1, 'begedin')]]}
B['bridge_closing_shirt'] = {'doc': 'The shirt the baby wears in the closing; shown afresh for each colour.', 'frames': 1,
                             'layers': [[clip('bridge_closing_dress', 1, 1, 'dress', [key(1, 0, 0, 1.05, 1.0)])]]}
B['bridge_black'] = {'doc': 'A black cover (a small picture stretched to the stage).', 'frames': 1, 'layers': [[art('black', 1, 1, [key(1, 0, 0, 10, 10)])]]}
B['bridge_finisher'] = {'doc': 'Running finisher D: the scene fades to black (40..80) and ends on its frame 87.', 'frames': 87,
                       'layers': [[clip('bridge_black', 1, 87, None, [key(1, a=0), key(40, a=0), key(80, a=1), key(87, a=1)])]]}
B['bridge_closing'] = {
    'doc': 'The closing: the baby tries on clean shirts (colours 3, 4, 7), then "zoomshow" 140..321 shows off.',
    'frames': CN, 'labels': {'zoomshow': 140},
    'sounds': {'34': 'shell/fanfare', '52': 'common/pop', '56': 'common/giggle', '100': 'common/babble1', '142': 'common/chime',
               '232': 'common/giggle', '252': 'common/giggle'},
    'layers': [[art('closing_bg', 1, CN)],
               [art('monster', 1, CN, finish([key(f, 640, -4 + 4 * math.sin(2 * math.pi * f / 48), 0.7, 0.7, 3 * math.sin(2 * math.pi * f / 96)) for f in range(1, CN + 1)]))],
               [art('eye_white', 1, CN, finish([key(f, 640, 60 + 4 * math.sin(2 * math.pi * f / 48), 0.7, 0.7 if (f % 70) > 4 else 0.15) for f in range(1, CN + 1)]))],
               [art('pupil', 1, CN, finish([key(f, 640 + 6 * math.sin(2 * math.pi * f / 120), 62 + 4 * math.sin(2 * math.pi * f / 48), 0.7, 0.7 if (f % 70) > 4 else 0.15) for f in range(1, CN + 1)]))],
               [cspan('legL', 'baby_leg')], [cspan('legR', 'baby_leg')], [cspan('body', 'baby_body', 'babybreath')],
               [cspan('head', 'baby_head', 'head')], [cspan('armL', 'baby_arm')], [cspan('armR', 'baby_arm')],
               # the shirt over the arms: they come out of its sleeves, so it reads as a shirt worn
               [clip('bridge_closing_shirt', 2, 25, None, shirt_keys(2, 25)), clip('bridge_closing_shirt', 27, 49, None, shirt_keys(27, 49)),
                clip('bridge_closing_shirt', 51, CN, None, shirt_keys(51, CN))],
               [clip('baby_hand', 1, CN, 'hand', finish([key(f, *CPC[f]['handR'], CPC[f]['m'] * CP[f].s, CP[f].s) for f in range(1, CN + 1)]))],
               [art('common/baby_heart', 150, 230, [key(150, 480, 280, 0.5, 0.5), key(190, 500, 200, 1.2, 1.2), key(230, 520, 120, 1.4, 1.4, 0, 0)])],
               [art('common/baby_heart', 200, 290, [key(200, 350, 300, 0.5, 0.5), key(245, 330, 210, 1.2, 1.2), key(290, 320, 120, 1.4, 1.4, 0, 0)])],
               [art('confetti', 140, 300, [key(140, 420, 60, 0.5, 0.5, 0, 0), key(150, 420, 100, 1.5, 1.5), key(300, 420, 260, 2, 2, 60, 0)])],
               [clip('bridge_black', 1, CN, 'blackall', [key(1, a=0), key(280, a=0), key(CN, a=0.5)])],
               [clip('bridge_finisher', 250, CN, 'finisher')]]}

# ---------------------------------------------------------------- ambient clips
B['bridge_bubbles'] = {'doc': 'Soap bubbles on the machine: rest 1..2; "s1" 3..60, "s2" 61..140, "s3" 141..206 float up.',
                       'frames': 206, 'labels': {'s1': 3, 's2': 61, 's3': 141},
                       'layers': [[art('bubble', 1, 206, finish([key(1, 0, 0, 0.6, 0.6)] + [key(f, 10 * math.sin(f / 7), -70 * ((f - 3) % 68) / 68, 0.6, 0.6, 0, 1 - ((f - 3) % 68) / 68) for f in range(3, 207)]))],
                                  [art('bubble', 61, 206, finish([key(f, -14 + 8 * math.sin(f / 5), -50 * ((f - 61) % 48) / 48, 0.4, 0.4, 0, 1 - ((f - 61) % 48) / 48) for f in range(61, 207)]))]]}
def mouse_k(f):
    if f <= 4: return key(f, 0, 0, 1, 1, 0, 0)
    if f <= 156: t = (f - 5) / 151; return key(f, -10 * math.sin(math.pi * t), 0, 1, 1, 0, min(1, 4 * math.sin(math.pi * t)))
    if f <= 189: t = (f - 157) / 32; return key(f, -4, 0, 1, 1, 10 * math.sin(6 * math.pi * t), min(1, 4 * math.sin(math.pi * t)))
    if f <= 280: t = (f - 190) / 90; return key(f, -60 * math.sin(math.pi * t), 0, 1, 1, 0, min(1, 4 * math.sin(math.pi * t)))
    t = (f - 281) / 139; return key(f, -14 * math.sin(math.pi * t), -6 * abs(math.sin(8 * math.pi * t)), 1, 1, 0, min(1, 4 * math.sin(math.pi * t)))
B['bridge_mouse'] = {'doc': 'A mouse in the wall: hides 1..4; peeks "s1" 5..156, "s2" 157..189, "s3" 190..280, "s4" 281..420, '
                            '"s5" 350..420.',
                     'frames': 420, 'labels': {'s1': 5, 's2': 157, 's3': 190, 's4': 281, 's5': 350},
                     'sounds': {'20': 'bridge/squeak', '160': 'bridge/squeak', '200': 'bridge/squeak', '300': 'bridge/squeak', '355': 'bridge/squeak'},
                     'layers': [[art('mouse', 1, 420, finish([mouse_k(f) for f in range(1, 421)]))], [art('mouse_hole_front', 1, 420)]]}
B['bridge_drip'] = {'doc': 'A dripping tap: a drop falls every seven frames.', 'frames': 7,
                    'layers': [[art('tap')], [art('drop', 1, 7, [key(1, 0, 6, 0.5, 0.5), key(7, 0, 40, 1, 1, 0, 0.2)])]]}
B['bridge_bgsound'] = {'doc': 'The laundry\'s hum (frame 1); the scene parks it on 20.', 'frames': 240,
                       'sounds': {'1': 'bridge/hum', '120': 'bridge/hum'}, 'layers': []}
B['bridge_dim'] = {'doc': 'The dark veil of the lock stretch.', 'frames': 1, 'layers': [[art('dim', 1, 1, [key(1, 0, 0, 10, 10)])]]}

# ---------------------------------------------------------------- the level
LN = 79
L = [[art('bg', 1, LN)],
     [clip('bridge_mouse', 1, LN, None, at(1, 170, 455))],
     [clip('bridge_drip', 1, LN, None, at(1, 168, 226))],
     [art('monster', 1, LN, at(1, 338, 0))],
     [clip('eyemonster', 1, LN, 'eyemonster')],
     [clip('kolav', 1, LN, 'kolav')],
     [art('tub_back', 1, LN, at(1, *TUB))],
     [clip('zeroa', 1, LN, 'zeroa')],
     [art('tub_front', 1, LN, at(1, *TUB))],
     [clip('bridge_tof', 1, LN, 'tof', at(1, *MIX, sx=MIX_S, sy=MIX_S))],
     [clip('kvisa', 1, LN, 'kvisa')],
     [clip('bridge_baby', 1, LN, 'baby')],
     [clip('bridge_bgsound', 1, LN, 'bgsound')],
     [clip('bridge_dim', 3, 45, None, [key(3, a=0), key(16, a=0.7), key(30, a=0.7), key(45, a=0)])],
     [clip('bridge_locks', 17, 40, 'locks', [key(17, 0, -400), key(24, 0, 0), key(30, 0, 0), key(40, 0, -420)])],
     [clip('bridge_closing', 50, LN, 'closing')]]
B['Level8'] = {'doc': 'Level 8, the bridge: "home" 2; the lock stretch 3..49; "finish" 50..79.', 'frames': LN,
               'labels': {'home': 2, 'finish': 50}, 'sounds': {'17': 'common/whoosh', '31': 'common/whoosh'}, 'layers': L}
centre(B['Level8']['layers'])

def explicit(obj):
    """The loader carries a missing key value over from the key before; our keys mean the default instead."""
    for sym in obj.values():
        for layer in sym.get('layers', []):
            for sp in layer:
                carried = dict(DEF)
                for k in sp.get('keys', []):
                    for a in DEF:
                        want = k.get(a, DEF[a])
                        if abs(want - carried[a]) > 1e-6: k[a] = want
                        elif a in k and a not in ('x', 'y'): del k[a]
                        carried[a] = want

explicit(B)
dump(B, os.path.join(ROOT, 'assets', 'bridge', 'bridge.json'))
arts = sorted({sp['art'] for s in B.values() for layer in s.get('layers', []) for sp in layer if 'art' in sp and sp['art'].startswith('bridge/')})
snds = sorted({n for s in B.values() for v in s.get('sounds', {}).values() for n in (v if isinstance(v, list) else [v])})
if '--list' in sys.argv:
    print('\n'.join(arts)); print('--'); print('\n'.join(snds))
print('symbols', len(B), 'pictures', len(arts), 'sounds', len(snds))
