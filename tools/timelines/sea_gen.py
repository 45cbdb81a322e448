# Writes assets/sea/sea.json: every timeline of level 4, the sea.
# Run: python3 tools/timelines/sea_gen.py [REPO]
# Frame numbers that carry cues are fixed by the scripts in src/levels/sea; the labels sit between them
# as docs/sea.md explains. Poses by key frames (sea_rig.py), walks by distance, things in the hand
# follow the hand.
import json, math, os, sys
sys.path.insert(0, os.path.dirname(__file__))
from rig import key, finish, lerp, repo, centre, dump
from sea_rig import Baby, HOLD, S, Y, art, clip, fixed, path, arc

ROOT = repo()

SYM = {}

# ------------------------------------------------------------------ where things are (stage units)
MX, LX, RX = 400, 105, 758          # the baby in the middle, on the left, on the right (the stick in its hand on the stage)
CLAM = (482, 492)
LBOTTLE = (205, 478)                # the bottle lying on the left part
STAR1, STAR2 = (168, 262), (292, 332)
ON1, ON2 = (STAR1[0], STAR1[1] - 14), (STAR2[0], STAR2[1] - 14)   # the baby's feet on a star
CORAL = (646, 462)
CRAB_L, CRAB_R = (584, 470), (712, 470)
RBOTTLE = (646, 470)                # the bottle set down in place of the coral, its neck to the right
NECK = (700, 462)
STICK = (672, 512)
WHALE = (655, 122)
AIR_R, AIR_M = (700, 380), (640, 360)   # in the air between the middle and the right part


def btn(sym, shape):
    SYM[sym] = {'frames': 1, 'hit': shape, 'layers': []}


def rect(x0, y0, x1, y1): return {'rect': [x0, y0, x1 - x0, y1 - y0]}
def ell(cx, cy, rx, ry): return {'ellipse': [cx, cy, rx, ry]}


def sounds_of(d):
    return {k: (v if len(v) > 1 else v[0]) for k, v in sorted(d.items(), key=lambda kv: int(kv[0]))}


def still(sym, pic, doc=None, keys=None):
    SYM[sym] = {'frames': 1, 'layers': [[art(pic, keys=keys)]]}
    if doc: SYM[sym]['doc'] = doc


# ------------------------------------------------------------------ small common pieces
SYM['sea_head'] = {'doc': 'The baby\'s head here: mouth (1..5), eyebrows `gabot`, a blink now and then ("blink").',
                   'frames': 8, 'labels': {'blink': 5},
                   'layers': [[art('common/baby_head', to=8)], [clip('baby_mouth', 1, 8, 'mouth')],
                              [art('common/baby_blink', frm=5, to=8)], [clip('sea_gabot', 1, 8, 'gabot')]]}
SYM['sea_gabot'] = {'doc': 'Eyebrows: 1 plain (not drawn), "think" 2..40 raised with a thought bubble.',
                    'frames': 40, 'labels': {'think': 2}, 'sounds': {'3': 'sea/hmm'},
                    'layers': [[art('sea/brows_up', frm=2, to=40, keys=[key(2, 0, 0)])],
                               [art('sea/think', frm=2, to=40, keys=[key(2, 34, -84, 0.3, 0.3), key(8, 58, -118, 1.5, 1.5),
                                                                    key(34, 60, -122, 1.5, 1.5), key(40, 62, -126, 1.5, 1.5, 0, 0)])]]}

# a bottle: 1 empty, 2 with the crab, 3 closed; "inwater" 4..60 floats it up and away
BN = 60
def bott_key(f):
    if f < 4: return key(f, 0, 0)
    t = (f - 4) / (BN - 4)
    sc = 1 - 0.4 * t
    return key(f, 30 * math.sin(3 * math.pi * t), -260 * t, sc, sc, 40 * math.sin(2 * math.pi * t),
               1 if f < 50 else lerp(1, 0, (f - 50) / 10))
SYM['sea_bott'] = {'doc': 'The bottle: 1 empty, 2 with the crab inside, 3 closed with the stick; "inwater" floats away.',
                   'frames': BN, 'labels': {'inwater': 4}, 'sounds': {'4': 'sea/splash', '20': 'sea/bubble'},
                   'layers': [[art(pic, frm=a, to=BN, keys=finish([bott_key(f) for f in range(a, BN + 1)]))]
                              for pic, a in [('sea/bottle_back', 1), ('sea/bottle_crab', 2), ('sea/bottle_glass', 1),
                                             ('sea/bottle_cork', 3)]]}

# ------------------------------------------------------------------ the baby in the middle
N_BABY = 754
B = Baby(N_BABY)
b = B
b.stand(1, MX)
# "no" 2..29
b.stand(2, MX); b.shake(4, 24); b.stand(29, MX)
# "takepnin" 30..87: to the clam, the pearl into the hand as the clam closes (69), back
b.stand(30, MX); b.walk(31, 42, MX, 444)
b.k(43, x=444, d=1, c=0, aR=None, hr=0).k(52, c=0.75, aR=-70, hr=8).k(62, c=0.75, aR=-78, hr=8).k(66, c=0.75, aR=-70)
b.k(69, c=0.3, aR=-40, hr=0).k(71, c=0, aR=HOLD)
b.walk(72, 84, 444, MX, aR=HOLD)
b.stand(86, MX, aR=-125, hr=-6); b.stand(87, MX, aR=-125, hr=-6)
b.snd(62, 'common/pickup'); b.snd(72, 'sea/sparkle'); b.snd(86, 'common/giggle')
# "standwithpnin" 88..147: drawn by the second resting figure
b.stand(88, MX, aR=-125); b.stand(147, MX, aR=-125)
# "trrowpninleft" 148..194: the pearl to the left part; the stars come out (188)
b.stand(148, MX, aR=-125); b.stand(151, MX, d=-1, aR=HOLD).k(160, aR=-175, hr=-6).k(170, aR=-60, hr=4).k(171, aR=-50)
b.k(178, aR=None, hr=0).stand(186, MX, d=-1); b.stand(190, MX, aR=-160, aL=160).stand(194, MX)
b.snd(171, 'common/whoosh'); b.snd(187, 'sea/plop'); b.snd(190, 'common/giggle')
# "trrowpninbott" 195..239: the pearl bounces off the bottle
b.stand(195, MX, aR=-125); b.stand(198, MX, d=-1, aR=HOLD).k(205, aR=-175).k(210, aR=-60).k(211, aR=-50)
b.k(218, aR=None).stand(232, MX, d=-1, aR=-30, aL=30, hr=8).stand(239, MX)
b.snd(210, 'common/whoosh'); b.snd(224, 'sea/clink')
# "trrowpnin" 240..285: the pearl to the right part; its flight takes over at 276
b.stand(240, MX, aR=-125); b.stand(243, MX, d=1, aR=HOLD).k(258, aR=-175, hr=-6).k(272, aR=-150).k(276, aR=-60, hr=4)
b.k(280, aR=-40).stand(283, MX, d=1).stand(285, MX)
b.snd(276, 'common/whoosh')
# "nopnin" 286..324: already a pearl in the hand
b.stand(286, MX, aR=-125); b.k(290, aR=-150); b.shake(292, 316); b.stand(318, MX, aR=-125); b.stand(324, MX, aR=-125)
# "trygetright" 325..394 and "trygetleft" 395..455: too far to reach
b.stand(325, MX); b.walk(327, 350, MX, 520)
b.k(352, x=520, d=1, aR=-150, aL=-150, jy=0).k(356, jy=-10).k(360, jy=0).k(364, jy=-10).k(368, jy=0, aR=None, aL=None)
b.k(369, d=0, x=520); b.shake(370, 380); b.walk(382, 392, 520, MX); b.stand(394, MX)
b.stand(395, MX); b.walk(397, 415, MX, 300)
b.k(417, x=300, d=-1, aR=-150, aL=-150, jy=0).k(421, jy=-10).k(425, jy=0).k(428, aR=None, aL=None)
b.k(429, d=0, x=300); b.shake(430, 440); b.walk(442, 453, 300, MX); b.stand(455, MX)
# "jump2right" 456..476: up and over to the right part (which draws the landing)
b.stand(456, MX).k(459, c=0.5, aR=20, aL=-20); b.hop(461, 475, (MX, Y), AIR_R, h=120, aR=-160, aL=160)
b.stand(476, AIR_R[0], y=AIR_R[1])
# "backfromright" 477..494
b.hop(477, 489, AIR_M, (MX, Y), h=40, aR=-160, aL=160); b.stand(491, MX, c=0.4); b.stand(494, MX)
b.snd(492, 'common/giggle')
# "jump2left" 495..520: over the two stars (the left part draws the landing)
b.stand(495, MX).k(498, c=0.5); b.hop(499, 507, (MX, Y), ON2, h=60, aR=-160, aL=160)
b.stand(508, *ON2[:1], y=ON2[1], c=0.4); b.hop(510, 519, ON2, ON1, h=50, aR=-160, aL=160)
b.stand(520, ON1[0], y=ON1[1])
# "backfromleft" 521..538
b.hop(521, 533, ON2, (MX, Y), h=40, aR=-160, aL=160); b.stand(535, MX, c=0.4); b.stand(538, MX)
# "backfromleftwithbott" 539..554, "loopwithbott" 555..604
b.hop(539, 549, ON2, (MX, Y), h=40, aR=HOLD, aL=160); b.stand(551, MX, c=0.4, aR=HOLD); b.stand(554, MX, aR=HOLD)
b.stand(555, MX, aR=HOLD).k(580, jy=-3).stand(604, MX, aR=HOLD)
# "trygetbott" 605..638: with the bottle nothing else can be done
b.stand(605, MX, aR=HOLD); b.walk(606, 620, MX, 500, aR=HOLD)
b.k(622, x=500, d=1, aL=-140).k(628, aL=-140).k(629, aL=None); b.walk(630, 637, 500, MX, aR=HOLD); b.stand(638, MX, aR=HOLD)
# "jumprightwithbott" 639..662
b.stand(639, MX, aR=HOLD).k(642, c=0.5); b.hop(644, 661, (MX, Y), AIR_R, h=120, aR=HOLD, aL=160)
b.stand(662, AIR_R[0], y=AIR_R[1], aR=HOLD)
# "nobott" 663..685
b.stand(663, MX, aR=HOLD); b.shake(666, 682); b.stand(685, MX, aR=HOLD)
# "backfromrightbott" 686..721
b.hop(686, 700, AIR_M, (MX, Y), h=40, aR=HOLD, aL=160); b.stand(702, MX, c=0.4, aR=HOLD); b.stand(706, MX, aR=HOLD)
b.stand(721, MX, aR=HOLD)
# "trrowbott" 722..754: the bottle goes back to the left part
b.stand(722, MX, aR=HOLD); b.stand(724, MX, d=-1, aR=HOLD).k(733, aR=-175).k(737, aR=-60).k(740, aR=-40)
b.stand(746, MX, d=-1).stand(750, MX).stand(754, MX)
b.snd(737, 'common/whoosh')
B.done()

H276 = B.hand('R', dy=-8)(276)[:2]       # where the pearl leaves the hand for the right part


def drawn_baby():
    return [(2, 87), (148, 475), (477, 519), (521, 661), (663, 754)]


HELD = dict(dy=-12, sc=1.7)   # the pearl in the hand, big enough to see
pearl_b = [art('sea/pearl', 69, 87, B.keys(69, 87, B.hand('R', **HELD))),
           art('sea/pearl', 148, 171, B.keys(148, 171, B.hand('R', **HELD))),
           art('sea/pearl', 172, 193, B.keys(172, 193, lambda f: (*arc(172, 186, B.hand('R', dy=-8)(171), (150, 448), 80)(f)[:4], 0) if f <= 186 else (150, 448, lerp(1, 0.2, (f - 186) / 7), lerp(1, 0.2, (f - 186) / 7), 0))),
           art('sea/pearl', 195, 210, B.keys(195, 210, B.hand('R', **HELD))),
           art('sea/pearl', 211, 237, B.keys(211, 237, lambda f: arc(211, 224, B.hand('R', dy=-8)(210), (228, 444), 70)(f) if f <= 224 else arc(224, 237, (228, 444), (262, 478), 24)(f))),
           art('sea/pearl', 240, 275, B.keys(240, 275, B.hand('R', **HELD))),
           art('sea/pearl', 286, 324, B.keys(286, 324, B.hand('R', **HELD)))]
bott_b = [clip('sea_bott', 539, 661, 'bott', B.keys(539, 661, B.hand('R', dy=-6, r=-90, sc=0.62))),
          clip('sea_bott', 663, 737, 'bott', B.keys(663, 737, B.hand('R', dy=-6, r=-90, sc=0.62))),
          clip('sea_bott', 738, 742, None, B.keys(738, 742, arc(737, 742, B.hand('R', dy=-6)(737), (LBOTTLE[0], LBOTTLE[1] - 90), 60, spin=-300, s0=0.62, s1=1)))]
clam_layer = [clip('sea_tzdaf', 1, N_BABY, 'tzdaf', [key(1, *CLAM)])]
baby_layers = [[clip('sea_rest', 1, 1, 'rest')], [clip('sea_rest2', 88, 147, 'rest2')]]
baby_layers += B.layers(drawn_baby(), between=[bott_b], over=[pearl_b])


def breath_keys():
    ks = []
    for f in range(1, N_BABY + 1):
        if f in (476, 520, 662):
            ks.append(key(f, MX, 380, a=0)); continue
        x, y, sx, sy, r = B.PC[f]['head']
        if f == 1 or 88 <= f <= 147: x, y = MX, Y - 95 * S
        ks.append(key(f, x + 36 * S, y - 16 * S))
    return finish(ks)


baby_layers.append([clip('sea_babybreath', 1, N_BABY, 'babybreath', breath_keys())])
btn('sea_btn_big', rect(290, 250, 560, 530))
baby_layers.append([clip('sea_btn_big', 1, N_BABY, 'btnbig')])
baby_layers.append(clam_layer)
SYM['sea_baby'] = {'doc': 'The baby in the middle: every sequence it plays there; rests on 1 (the resting figure).',
                   'frames': N_BABY, 'labels': {
                       'no': 2, 'takepnin': 30, 'standwithpnin': 88, 'trrowpninleft': 148, 'trrowpninbott': 195,
                       'trrowpnin': 240, 'nopnin': 286, 'trygetright': 325, 'trygetleft': 395, 'jump2right': 456,
                       'backfromright': 477, 'jump2left': 495, 'backfromleft': 521, 'backfromleftwithbott': 539,
                       'loopwithbott': 555, 'trygetbott': 605, 'jumprightwithbott': 639, 'nobott': 663,
                       'backfromrightbott': 686, 'trrowbott': 722},
                   'sounds': sounds_of(B.sounds), 'layers': baby_layers}

# the clam: 1 closed; opens 2..27 (the pearl can be taken from 27); open on 59; closes 60..75
CN = 75
def lid(f):
    if f <= 1: return 0
    if f <= 20: return lerp(0, -55, (f - 2) / 18)
    if f <= 59: return -55 + 3 * math.sin(2 * math.pi * (f - 20) / 20)
    return lerp(-55, 0, min(1, (f - 59) / 12))
btn('sea_btn_clam', ell(0, -22, 58, 38))
btn('sea_btn_pearl', ell(0, -30, 46, 40))
SYM['sea_tzdaf'] = {'doc': 'The clam: closed (1), opens (2..27), open with its pearl (27..59), closes (60..75).',
                    'frames': CN, 'sounds': {'2': 'sea/clam_open', '22': 'sea/sparkle', '62': 'sea/clam_close'},
                    'layers': [[art('sea/clam_bottom', to=CN)],
                               [art('sea/pearl', frm=12, to=59, keys=[key(12, 0, -14, 0.6, 0.6), key(20, 0, -18, 1.2, 1.2), key(59, 0, -18, 1.2, 1.2)])],
                               [art('sea/sparkle', frm=20, to=59, keys=finish([key(f, 12, -34, *(2 * [0.5 + 0.4 * abs(math.sin(math.pi * (f - 20) / 13))]), 8 * (f - 20)) for f in range(20, 60)]))],
                               [art('sea/clam_top', to=CN, keys=finish([key(f, -40, -12, 1, 1, lid(f)) for f in range(1, CN + 1)]))],
                               [clip('sea_btn_clam', 1, 1, 'btn')],
                               [clip('sea_btn_pearl', 27, 59, 'btn2')]]}

# the resting figure: base loop 1..87, "go1" (a think, its middle "go1Loop"), "go2" (a wave),
# "go3" (a float), "go4" (a look around, its middle "go4Loop")
RN = 288
R1 = Baby(RN)
r = R1
r.stand(1, MX).k(22, jy=-2, aR=-4, aL=4).k(44, jy=0, aR=-10, aL=10).k(66, jy=-2, hr=3).stand(87, MX)
r.stand(88, MX).k(95, aR=-165, hr=8).k(98, aR=-160).k(99, aR=-160).k(104, aR=-170).k(109, aR=-158).k(114, aR=-170)
r.k(118, aR=-160).k(124, aR=-160, hr=8).stand(132, MX)
r.stand(133, MX).k(138, aR=-165)
for i, f in enumerate(range(142, 172, 5)): r.k(f, aR=-150 if i % 2 else -175, hr=-5 if i % 2 else 5)
r.stand(180, MX)
r.stand(181, MX).k(186, c=0.4)
for f in range(188, 229):
    t = (f - 188) / 40
    r.k(f, c=0, jy=-46 * math.sin(math.pi * t), aR=-160 + 30 * math.sin(6 * math.pi * t), aL=160 - 30 * math.sin(6 * math.pi * t))
    r.air.add(f)
r.k(232, c=0.4, jy=0, aR=-10, aL=10).stand(240, MX).k(248, jy=-8).stand(256, MX)
r.stand(257, MX).k(262, hr=-12).k(266, hr=-12).k(267, hr=-12).k(274, hr=12).k(282, hr=-12).k(286, hr=0).stand(288, MX)
R1.snd(88, 'sea/hmm'); R1.snd(140, 'common/babble1'); R1.snd(188, 'sea/bubble'); R1.snd(230, 'sea/land')
R1.snd(258, 'common/babble2')
R1.done()
SYM['sea_rest'] = {'doc': 'The baby resting in the middle: base loop 1..87, variants "go1".."go4".',
                   'frames': RN, 'labels': {'go1': 88, 'go1Loop': 99, 'go2': 133, 'go3': 181, 'go4': 257, 'go4Loop': 267},
                   'sounds': sounds_of(R1.sounds), 'layers': R1.layers([(1, RN)])}
R2 = Baby(88)
R2.stand(1, MX, aR=-125, hr=-6).k(30, jy=-3, aR=-130, hr=-9).k(60, jy=0, aR=-122, hr=-4).stand(88, MX, aR=-125, hr=-6)
R2.done()
SYM['sea_rest2'] = {'doc': 'The baby standing with its pearl, admiring it.', 'frames': 88,
                    'layers': R2.layers([(1, 88)], over=[[art('sea/pearl', 1, 88, R2.keys(1, 88, R2.hand('R', **HELD)))],
                                                         [art('sea/sparkle', 1, 88, R2.keys(1, 88, lambda f: (*R2.hand('R', dx=14, dy=-30)(f)[:2], *(2 * [0.4 + 0.3 * abs(math.sin(math.pi * f / 22))]), 6 * f)))]])}

# breath bubbles
SYM['sea_bubble'] = {'frames': 38, 'layers': [[art('sea/bubble', to=38, keys=[key(1, 0, 0, 0.3, 0.3), key(12, 4, -26, 0.7, 0.7), key(26, -2, -52, 0.9, 0.9, 0, 0.8), key(38, 3, -78, 1, 1, 0, 0)])]]}
SYM['sea_babybreath'] = {'doc': 'Four bubbles rising from the baby, one after the other ("loop" keeps them going).',
                         'frames': 39, 'labels': {'loop': 2},
                         'layers': [[clip('sea_bubble', 1, 39, f'l{i}', [key(1, [0, 5, -4, 3][i - 1], 0)])] for i in range(1, 5)]}

# ------------------------------------------------------------------ the left part
N_L = 319
L = Baby(N_L)
l = L
l.stand(1, LX); l.stand(2, LX)
# "jumpto" 3..20, "basicleft" 20
l.hop(3, 14, ON1, (LX, Y), h=30, aR=-160, aL=160); l.stand(16, LX, c=0.4); l.stand(20, LX)
l.snd(18, 'common/giggle')
# "jump2middel" 21..49: back over the stars
l.stand(21, LX).k(24, c=0.5); l.hop(25, 33, (LX, Y), ON1, h=40, aR=-160, aL=160); l.stand(34, ON1[0], y=ON1[1], c=0.4)
l.hop(36, 44, ON1, ON2, h=40, aR=-160, aL=160); l.stand(45, ON2[0], y=ON2[1], c=0.4); l.stand(49, ON2[0], y=ON2[1], c=0.4)
# "no" 50..77
l.stand(50, LX); l.shake(53, 72); l.stand(77, LX)
# "trygetright" 78..118, "trygetmakel" 119..152
l.stand(78, LX); l.walk(80, 95, LX, 235)
l.k(97, x=235, d=1, aR=-140, aL=-140, jy=0).k(101, jy=-10).k(105, jy=0, aR=None, aL=None); l.walk(107, 117, 235, LX); l.stand(118, LX)
l.stand(119, LX); l.stand(121, LX, d=1, aR=-150, aL=-150).k(126, jy=-10).k(130, jy=0).k(134, jy=-10).k(138, jy=0)
l.k(142, aR=None, aL=None).stand(146, LX, hr=6).stand(152, LX)
l.snd(122, 'sea/hmm')  # reaching for the stick far off: heard at once, not only at the head shake
# "takebott" 153..179: the bottle from the sand into the hand (171)
l.stand(153, LX); l.walk(154, 163, LX, 162)
l.k(164, x=162, d=1, c=0, aR=None).k(169, c=0.8, aR=-70, hr=8).k(171, c=0.8, aR=-70).k(174, c=0, aR=HOLD, hr=0)
l.walk(175, 178, 162, LX, aR=HOLD); l.stand(179, LX, aR=HOLD)
l.snd(171, 'common/pickup')
# "trygetmakelbott" 180..211
l.stand(180, LX, aR=HOLD); l.stand(182, LX, d=1, aR=HOLD, aL=-150).k(188, jy=-10).k(192, jy=0).k(196, jy=-10).k(200, jy=0)
l.k(204, aL=None).stand(211, LX, aR=HOLD)
l.snd(183, 'sea/hmm')
# "loopbott" 216..269 (on its own frame the bottle is in the hand: the release before it, on 179, must not
# leave a frame where the input is free and the flag unset), "bottno" 270..298
l.stand(212, LX, aR=HOLD).k(240, jy=-3).stand(269, LX, aR=HOLD)
l.stand(270, LX, aR=HOLD); l.shake(273, 292); l.stand(298, LX, aR=HOLD)
# "backwithbott" 299..319
l.stand(299, LX, aR=HOLD).k(301, c=0.5); l.hop(302, 309, (LX, Y), ON1, h=40, aR=HOLD, aL=160)
l.hop(310, 318, ON1, ON2, h=40, aR=HOLD, aL=160); l.stand(319, ON2[0], y=ON2[1], c=0.4, aR=HOLD)
L.done()

btn('sea_btn_left', rect(0, 270, 288, 530))
btn('sea_btn_left2', rect(0, 190, 288, 530))
SYM['sea_stars'] = {'doc': 'The two stars that a pearl brings out.', 'frames': 1,
                    'layers': [[clip('sea_star', 1, 1, 'star1', [key(1, *STAR1)])], [clip('sea_star', 1, 1, 'star2', [key(1, *STAR2)])]]}
SN = 112
def star_key(f):
    if f <= 1: return key(f, 0, 0, 0.01, 0.01, 0, 0)
    if f <= 10: t = (f - 2) / 8; return key(f, 0, 30 * (1 - t), lerp(0.1, 1.15, t), lerp(0.1, 1.15, t), 360 * t)
    if f <= 14: return key(f, 0, 0, lerp(1.15, 1, (f - 10) / 4), lerp(1.15, 1, (f - 10) / 4), 0)
    if f <= 99: s = 1 + 0.06 * math.sin(2 * math.pi * (f - 14) / 24); return key(f, 0, 3 * math.sin(2 * math.pi * (f - 14) / 48), s, s, 6 * math.sin(2 * math.pi * (f - 14) / 36))
    t = (f - 100) / 12
    return key(f, 0, 0, lerp(1, 0.1, t), lerp(1, 0.1, t), -90 * t, lerp(1, 0, t))
SYM['sea_star'] = {'doc': 'A star: rest (1, not there), comes up 2..14, shines 14..99, fades 100..112.',
                   'frames': SN, 'sounds': {'2': 'sea/sparkle', '100': 'sea/fade'},
                   'layers': [[art('sea/star', to=SN, frm=2, keys=finish([star_key(f) for f in range(2, SN + 1)]))]]}
# the bottle lying on the left part: lands 2..20, "loop" 21, "loop2" 60..91 rocks, "empty" 92
LBN = 92
def lb_key(f):
    if f <= 1: return key(f, 0, 0)
    if f <= 14: t = (f - 2) / 12; return key(f, 0, -90 * (1 - t * t), 1, 1, -25 * (1 - t))
    if f <= 20: return key(f, 0, -8 * math.sin(math.pi * (f - 14) / 6), 1, 1, 0)
    if f < 60: return key(f, 0, 0)
    return key(f, 0, 0, 1, 1, 4 * math.sin(2 * math.pi * (f - 60) / 32))
btn('sea_btn_lbottle', ell(0, -14, 68, 40))
SYM['sea_tipot'] = {'doc': 'Bubbles out of the bottle: rest on 1, one puff when played.', 'frames': 24, 'sounds': {'2': 'sea/bubble'},
                    'layers': [[art('sea/bubble', frm=2, to=24, keys=[key(2, 0, 0, 0.3, 0.3), key(24, 6, -60, 0.8, 0.8, 0, 0)])],
                               [art('sea/bubble', frm=6, to=24, keys=[key(6, 4, 0, 0.2, 0.2), key(24, -4, -46, 0.6, 0.6, 0, 0)])],
                               [art('sea/bubble', frm=10, to=24, keys=[key(10, -2, 0, 0.2, 0.2), key(24, 5, -34, 0.5, 0.5, 0, 0)])]]}
SYM['sea_bottbasic_left'] = {'doc': 'The bottle lying on the left: lands (2..20), "loop", "loop2" (rocks), "empty".',
                             'frames': LBN, 'labels': {'loop': 21, 'loop2': 60, 'empty': 92},
                             'sounds': {'14': 'sea/land', '60': 'sea/bubble'},
                             'layers': [[clip('sea_bott', 1, 91, 'bott', finish([lb_key(f) for f in range(1, 92)]))],
                                        [clip('sea_tipot', 1, 91, 'tipot', [key(1, 58, -8)])],
                                        [clip('sea_btn_lbottle', 32, 91, 'btn')]]}

bott_l = [clip('sea_bott', 171, N_L, 'bott', L.keys(171, N_L, L.hand('R', dy=-6, r=-90, sc=0.62)))]
left_layers = [[clip('sea_stars', 1, N_L, 'stars')]]
left_layers += L.layers([(3, N_L)], between=[bott_l])
left_layers.append([clip('sea_btn_left', 1, N_L, 'btn')])
left_layers.append([clip('sea_bottbasic_left', 1, N_L, 'bottbasic', [key(1, *LBOTTLE)])])
left_layers.append([clip('sea_btn_left2', 2, 2, 'btn2')])
SYM['sea_leftside'] = {'doc': 'The left part: 1 rest, 2 the stars are out, then the baby there.', 'frames': N_L,
                       'labels': {'jumpto': 3, 'basicleft': 20, 'jump2middel': 21, 'no': 50, 'trygetright': 78,
                                  'trygetmakel': 119, 'takebott': 153, 'trygetmakelbott': 180, 'loopbott': 216,
                                  'bottno': 270, 'backwithbott': 299},
                       'sounds': sounds_of(L.sounds), 'layers': left_layers}

# ------------------------------------------------------------------ the right part
N_R = 1496
R = Baby(N_R)
q = R
q.stand(1, RX); q.stand(153, RX)
# "jumpto" 154..170, "basicRight" 171
q.hop(154, 165, AIR_R, (RX, Y), h=20, aR=-160, aL=160); q.stand(167, RX, c=0.4); q.stand(171, RX)
q.snd(169, 'common/giggle')
# "try2get" 172..215: the far end of the coral is out of reach
q.stand(172, RX); q.walk(174, 184, RX, 748)
q.k(186, x=748, d=-1, aR=-110, aL=-110, jy=0).k(190, jy=-10).k(194, jy=0).k(198, jy=-10).k(201, jy=0, aR=None, aL=None)
q.walk(203, 213, 748, RX); q.stand(215, RX)
# "getmakel" 216..256: the stick into the hand (242), "loopmakel" 257..319
q.stand(216, RX); q.walk(217, 232, RX, 742)
q.k(233, x=742, d=-1, c=0, aR=None).k(239, c=0.8, aR=-70, hr=8).k(242, c=0.8, aR=-70).k(246, c=0, aR=HOLD, hr=0)
q.walk(247, 255, 742, RX, aR=HOLD); q.stand(256, RX, aR=HOLD)
q.snd(242, 'common/pickup')
q.stand(257, RX, aR=HOLD).k(288, jy=-3).stand(319, RX, aR=HOLD)
# "finishim" 320..375: the bottle with the crab into the other hand (340), the stick into its neck (375)
q.stand(320, RX, aR=HOLD); q.walk(321, 332, RX, 738, aR=HOLD)
q.k(333, x=738, d=-1, aR=HOLD, aL=None).k(338, c=0.8, aL=-70, hr=8).k(340, c=0.8, aL=-70).k(344, c=0, aL=-30, hr=0)
q.walk(345, 355, 738, RX, aR=HOLD, aL=-30)
q.stand(356, RX, d=-1, aR=HOLD, aL=-60).k(362, aR=-70, aL=-70).k(372, aR=-82, aL=-70).k(374, aR=-40, aL=-60)
q.stand(375, RX, aL=-30, aR=-160)
q.snd(340, 'common/pickup'); q.snd(372, 'sea/cork'); q.snd(376, 'common/chime')
# "loopbottkashur" 376..443, "nobottkashur" 444..479
q.stand(376, RX, aL=-30, aR=-160).k(384, aR=None).k(410, jy=-3).stand(443, RX, aL=-30)
q.stand(444, RX, aL=-30); q.shake(447, 472); q.stand(479, RX, aL=-30)
# "endingstory" 480..532: the bottle goes into the water (502) and the whale comes (532)
q.stand(480, RX, aL=-30).k(492, aL=165, jy=-6).k(500, aL=170, jy=-12).k(503, aL=120, jy=0).k(508, aL=30)
q.k(516, aR=-165, aL=165, jy=-10).k(522, jy=0).k(528, jy=-10).stand(532, RX, aR=-165, aL=165)
q.snd(502, 'common/whoosh'); q.snd(516, 'common/giggle')
# "nomakel" 533..588
q.stand(533, RX, aR=HOLD); q.shake(537, 570); q.stand(588, RX, aR=HOLD)
# "makelcrab" 589..640: the crab snaps at the stick, and the baby drops it (633)
q.stand(589, RX, aR=HOLD); q.walk(590, 605, RX, 672, aR=HOLD)
q.k(606, x=672, d=-1, aR=-60).k(611, aR=-95).k(616, aR=-80).k(618, jy=-16, aR=-150, aL=150, hr=-8).k(622, jy=0)
q.walk(623, 638, 672, RX, aR=-30); q.stand(639, RX); q.stand(640, RX)
q.snd(612, 'sea/snip'); q.snd(618, 'sea/snip')
# "jump2middel" 641..663
q.stand(641, RX).k(645, c=0.5); q.hop(646, 662, (RX, Y), AIR_M, h=60, aR=-160, aL=160); q.stand(663, *AIR_M[:1], y=AIR_M[1])
# "no" 664..691
q.stand(664, RX); q.shake(667, 686); q.stand(691, RX)
# "trytakebacbuk" 692..741: the bottle on the left is far away
q.stand(692, RX); q.stand(695, RX, d=-1, aR=-120).k(705, aR=-120, jy=-10).k(710, jy=0).k(715, jy=-10).k(720, jy=0, aR=None)
q.k(721, d=0); q.shake(722, 735); q.stand(741, RX)
# "jumptowithbott" 742..755, "loopbott" 756..813
q.hop(742, 751, AIR_R, (RX, Y), h=20, aR=HOLD, aL=160); q.stand(753, RX, c=0.4, aR=HOLD); q.stand(755, RX, aR=HOLD)
q.stand(756, RX, aR=HOLD).k(785, jy=-3).stand(813, RX, aR=HOLD)
# "jump2middelbott" 814..837
q.stand(814, RX, aR=HOLD).k(818, c=0.5); q.hop(819, 836, (RX, Y), AIR_M, h=60, aR=HOLD, aL=160)
q.stand(837, AIR_M[0], y=AIR_M[1], aR=HOLD)
# "changewithcrab" 838..884: the crab is in the way and snaps; its tail is "try2getbott" 862..884
q.stand(838, RX, aR=HOLD); q.walk(839, 849, RX, 690, aR=HOLD)
q.k(850, x=690, d=-1, aR=HOLD).k(853, c=0.5, aR=-60).k(855, c=0, jy=-20, aR=HOLD, aL=150)
for f in range(856, 862): q.air.add(f)
q.k(861, x=RX, jy=0, aL=None, d=0)
q.stand(862, RX, aR=HOLD); q.stand(864, RX, d=-1, aR=-95).k(870, aR=-95, jy=-8).k(874, jy=0, aR=HOLD)
q.k(875, d=0); q.shake(876, 884)
q.snd(853, 'sea/snip')
# "nobott" 885..914
q.stand(885, RX, aR=HOLD); q.shake(888, 908); q.stand(914, RX, aR=HOLD)
# "dropbottback" 915..1010: back to the left part it goes (the bottle lands there at 990)
q.stand(915, RX, aR=HOLD); q.stand(917, RX, d=-1, aR=HOLD).k(932, aR=-175, hr=-6).k(938, aR=-170).k(940, aR=-60, hr=4)
q.k(946, aR=-40).stand(952, RX, d=-1).k(970, hr=-6).stand(986, RX).stand(1010, RX)
q.snd(940, 'common/whoosh'); q.snd(936, 'common/uhuh'); q.snd(970, 'common/babble2')
# "change" 1011..1090: the coral sinks into the sand (1057) and the bottle goes in its place (1076)
q.stand(1011, RX, aR=HOLD); q.walk(1012, 1025, RX, 748, aR=HOLD)
q.k(1026, x=748, d=-1, aR=HOLD, aL=None).k(1032, aL=-90).k(1040, aL=-70, c=0.2).k(1046, aL=-95, c=0).k(1052, aL=-70, c=0.2)
q.k(1056, aL=None, c=0).k(1066, c=0.2).k(1072, c=0.8, aR=-70, hr=8).k(1075, c=0.8, aR=-70).k(1079, c=0, aR=None, hr=0)
q.walk(1080, 1089, 748, RX); q.stand(1090, RX)
q.snd(1040, 'sea/push'); q.snd(1057, 'sea/sink'); q.snd(1075, 'sea/land'); q.snd(1080, 'common/giggle')
# "takebott" 1091..1116
q.stand(1091, RX); q.walk(1092, 1100, RX, 748)
q.k(1101, x=748, d=-1, c=0.8, aR=-70).k(1102, c=0.8, aR=-70).k(1106, c=0, aR=HOLD); q.walk(1107, 1115, 748, RX, aR=HOLD)
q.stand(1116, RX, aR=HOLD)
q.snd(1102, 'common/pickup')
# "withbotttakemakel" 1117..1179: hands full; "kshira" 1180..1218 sets both down again
q.stand(1117, RX, aR=HOLD); q.walk(1118, 1135, RX, 744, aR=HOLD)
q.k(1136, x=744, d=-1, aR=HOLD, aL=None).k(1150, c=0).k(1158, c=0.8, aL=-70, hr=8).k(1164, c=0.8, aL=-70).k(1168, c=0, aL=-30, hr=0)
q.k(1171, jy=-6, hr=-8).k(1174, jy=0, hr=8).k(1177, jy=-6, hr=-8).k(1179, jy=0, hr=0)
q.k(1180, x=744, d=-1, aR=HOLD, aL=-30).k(1188, c=0.8, aR=-70, aL=-70, hr=8).k(1203, c=0.8).k(1206, c=0, aR=None, aL=None, hr=0)
q.walk(1208, 1217, 744, RX); q.stand(1218, RX)
q.snd(1164, 'common/pickup'); q.snd(1171, 'common/uhuh'); q.snd(1203, 'sea/land')
q.stand(1219, RX); q.stand(1296, RX)
# "touchShell" 1297..1396: the crab's empty shell sings of the sea
q.stand(1297, RX); q.walk(1298, 1330, RX, 650)
q.k(1331, x=650, d=-1, aR=None).k(1336, c=0.6, aR=-75, hr=8).k(1346, c=0.6, aR=-75).k(1350, c=0, aR=-165, hr=-8)
q.k(1366, aR=-165, hr=8).k(1372, aR=None, hr=0); q.walk(1373, 1394, 650, RX); q.stand(1396, RX)
q.snd(1338, 'sea/shell'); q.snd(1360, 'common/giggle')
# "touchShellCrab" 1397..1496: the crab is at home and pinches
q.stand(1397, RX); q.walk(1398, 1430, RX, 662)
q.k(1431, x=662, d=-1, aR=None).k(1436, c=0.6, aR=-75, hr=8).k(1440, c=0.6, aR=-75).k(1442, c=0, jy=-14, aR=-150, hr=-10)
for f in range(1442, 1468, 4): q.k(f, aR=-150 if (f // 4) % 2 else -110)
q.k(1470, jy=0, aR=None, hr=0); q.walk(1478, 1494, 662, RX); q.stand(1496, RX)
q.snd(1441, 'sea/snip'); q.snd(1443, 'common/uhuh'); q.snd(1476, 'common/babble3')
R.done()


def right_drawn():
    return [(154, 1218), (1297, N_R)]


# what the baby holds on the right: the stick (right hand), the bottle (right hand, or left while the
# stick closes it)
STICK_UP = dict(dy=-4, r=-70)
def stick_hold(f):
    """The stick follows the arm: upright at rest, pointing ahead when the arm reaches out."""
    aR = R.P[f].aR
    th = -70 if aR is None or aR > -40 else lerp(-70, 10, min(1, (-40 - aR) / 50))
    return R.hand('R', dy=-4, r=th)(f)
stick_r = [art('sea/stick', 242, 319, R.keys(242, 319, R.hand('R', **STICK_UP))),
           art('sea/stick', 320, 374, R.keys(320, 374, lambda f: R.hand('R', **STICK_UP)(f) if f < 362 else path([(362, R.hand('R', **STICK_UP)), (372, *R.hand('L', dx=34, dy=-40)(372)[:2], -90, 0.85), (374, *R.hand('L', dx=34, dy=-40)(374)[:2], -90, 0.85)])(f))),
           art('sea/stick', 533, 632, R.keys(533, 632, stick_hold)),
           art('sea/stick', 1164, 1203, R.keys(1164, 1203, lambda f: R.hand('L', dy=-4, r=-20)(f) if f < 1190 else path([(1190, R.hand('L', dy=-4, r=-20)), (1203, STICK[0], STICK[1], 0, 1)])(f)))]
HB = dict(dy=-6, r=-90, sc=0.62)
bott_r = [clip('sea_bott', 340, 532, 'bott', R.keys(340, 532, lambda f: R.hand('L', **HB)(f) if f < 502 else R.hand('L', **HB)(502))),
          clip('sea_bott', 742, 939, 'bott', R.keys(742, 939, R.hand('R', **HB))),
          clip('sea_bott', 940, 989, None, R.keys(940, 989, arc(939, 989, R.hand('R', **HB)(939), (LBOTTLE[0], LBOTTLE[1] - 90), 170, spin=-540, s0=0.62, s1=1))),
          clip('sea_bott', 1011, 1075, 'bott', R.keys(1011, 1075, lambda f: R.hand('R', **HB)(f) if f < 1066 else path([(1066, R.hand('R', **HB)), (1075, RBOTTLE[0], RBOTTLE[1], 0, 1)])(f))),
          clip('sea_bott', 1102, 1203, 'bott', R.keys(1102, 1203, lambda f: path([(1102, RBOTTLE[0], RBOTTLE[1], 0, 1), (1106, R.hand('R', **HB))])(f) if f < 1106 else (R.hand('R', **HB)(f) if f < 1190 else path([(1190, R.hand('R', **HB)), (1203, RBOTTLE[0], RBOTTLE[1], 0, 1)])(f))))]


def crab_walk(f0, f1, p0, p1, startle=True):
    def fn(f):
        t = (f - f0) / (f1 - f0)
        x = lerp(p0[0], p1[0], t)
        y = lerp(p0[1], p1[1], t) - (abs(math.sin(math.pi * t * 6)) * 4)
        if startle and f - f0 < 8: y -= 18 * math.sin(math.pi * (f - f0) / 8)
        return (x, y, 1, 1, 5 * math.sin(math.pi * t * 10))
    return fn


def in_bottle(f):
    t = (f - 1219) / (1290 - 1219)
    if f > 1290: return (NECK[0] - 20, NECK[1] + 6, 0.3, 0.3, 0)
    x = lerp(CRAB_R[0], NECK[0] - 20, t)
    s = 1 if t < 0.6 else lerp(1, 0.3, (t - 0.6) / 0.4)
    return (x, CRAB_R[1] - 2 * abs(math.sin(math.pi * t * 8)), s, s, 0)


btn('sea_btn_right', rect(560, 280, 840, 530))
# the coral's two ends and, between them, a finger's width of the bottle's place
btn('sea_btn_crab', rect(CRAB_L[0] - 54, CRAB_L[1] - 68, CRAB_L[0] + 30, CRAB_L[1] + 16))
btn('sea_btn_rbottle', ell(RBOTTLE[0], RBOTTLE[1] - 24, 80, 42))
btn('sea_btn_right2', rect(CRAB_R[0] - 34, CRAB_R[1] - 68, CRAB_R[0] + 50, CRAB_R[1] + 16))
still('sea_almog', 'sea/coral', 'The coral (with the crab\'s shell at its left end).')
still('sea_alomogshadow', 'sea/coral_shadow')
SYM['sea_crab_idle'] = {'doc': 'The crab, claws snapping now and then.', 'frames': 36,
                        'layers': [[art('sea/crab_claw', to=36, keys=finish([key(f, -20, -22, -1, 1, -12 * abs(math.sin(math.pi * f / 12))) for f in range(1, 37)]))],
                                   [art('sea/crab_claw', to=36, keys=finish([key(f, 20, -22, 1, 1, 12 * abs(math.sin(math.pi * (f + 6) / 12))) for f in range(1, 37)]))],
                                   [art('sea/crab', to=36, keys=finish([key(f, 0, -1.5 * abs(math.sin(math.pi * f / 18))) for f in range(1, 37)]))]]}
SYM['sea_crab'] = {'doc': 'Where the crab sits: 1 the left end of the coral, 2 the right end, 3 in the bottle.',
                   'frames': 3, 'layers': [[clip('sea_crab_idle', 1, 1, None, [key(1, *CRAB_L)]),
                                            clip('sea_crab_idle', 2, 2, None, [key(2, *CRAB_R)])]]}
SYM['sea_bottbasic_right'] = {'doc': 'The bottle set down in place of the coral: 1 empty, 2 with the crab.', 'frames': 2,
                              'layers': [[art('sea/bottle_back', to=2)], [art('sea/bottle_crab', frm=2, to=2)],
                                         [art('sea/bottle_glass', to=2)]]}
FN = 204
def fl(f0, land, f1, tail=None):
    """The pearl from the baby's hand to `land`, there by f0 + 9; then it rests (or rolls) and fades."""
    def fn(f):
        if f <= f0 + 9: return arc(f0, f0 + 9, H276, land, 90)(f)
        if tail: return tail(f)
        a = 1 if f < f1 - 12 else lerp(1, 0, (f - (f1 - 12)) / 12)
        return (land[0], land[1], 1, 1, 0) + (a,)
    return fn
def fkey(fn, f):
    v = fn(f)
    return key(f, v[0], v[1], v[2], v[3], v[4], v[5] if len(v) > 5 else 1)
def bounce(f):
    if f <= 124: return arc(114, 124, (640, 440), (606, 472), 28)(f) + (1,)
    return (606, 472, 1, 1, 0, 1 if f < 140 else lerp(1, 0, (f - 140) / 12))
def roll_in(f):
    if f <= 174: t = (f - 164) / 10; return (lerp(NECK[0], NECK[0] - 34, t), lerp(NECK[1], NECK[1] + 4, t), lerp(1, 0.8, t), lerp(1, 0.8, t), -200 * t, 1)
    return (NECK[0] - 34, NECK[1] + 4, 0.8, 0.8, 0, 1 if f < 190 else lerp(1, 0.3, (f - 190) / 14))
flight_layers = [[art('sea/pearl', 2, 2, [key(2, *H276)]),
                  art('sea/pearl', 3, 53, finish([fkey(fl(3, (CRAB_L[0] + 4, CRAB_L[1] - 30), 53), f) for f in range(3, 54)])),
                  art('sea/pearl', 54, 104, finish([fkey(fl(54, (CRAB_R[0] - 4, CRAB_R[1] - 30), 104), f) for f in range(54, 105)])),
                  art('sea/pearl', 105, 154, finish([fkey(fl(105, (640, 440), 154, lambda f: bounce(f) if f > 114 else None), f) for f in range(105, 155)])),
                  art('sea/pearl', 155, 204, finish([fkey(fl(155, NECK, 204, lambda f: roll_in(f) if f > 164 else (NECK[0], NECK[1], 1, 1, 0, 1)), f) for f in range(155, 205)]))]]
SYM['sea_trrowpnin'] = {'doc': 'The pearl\'s flight: rest 1, 2 decides; "leftone", "rightone", "bottleft", "bottright".',
                        'frames': FN, 'labels': {'leftone': 3, 'rightone': 54, 'bottleft': 105, 'bottright': 155},
                        'sounds': {'3': 'common/whoosh', '12': 'sea/plop', '54': 'common/whoosh', '63': 'sea/plop',
                                   '105': 'common/whoosh', '114': 'sea/clink', '155': 'common/whoosh', '164': 'sea/plop',
                                   '175': 'sea/sparkle'},
                        'layers': flight_layers}

right_layers = [[clip('sea_alomogshadow', 1, N_R, 'alomogshadow', [key(1, CORAL[0], CORAL[1] + 8)])],
                [clip('sea_almog', 1, N_R, 'almog', [key(1, *CORAL)])],
                # the coral sinking into the sand while the baby pushes it
                [art('sea/coral', 1057, 1066, [key(1057, *CORAL), key(1066, CORAL[0], CORAL[1] + 6, 1.05, 0.05)])],
                [art('sea/sand_puff', 1058, 1074, [key(1058, CORAL[0], CORAL[1], 0.4, 0.4), key(1074, CORAL[0], CORAL[1] - 20, 1.3, 1.1, 0, 0)])],
                [clip('sea_bottbasic_right', 1, N_R, 'bottbasic', [key(1, *RBOTTLE)])],
                [clip('sea_crab', 1, 1, 'crab'), clip('sea_crab', 154, 1218, 'crab'), clip('sea_crab', 1297, N_R, 'crab')],
                [clip('sea_crab_idle', 2, 79, None, R.keys(2, 79, crab_walk(2, 79, CRAB_L, CRAB_R))),
                 clip('sea_crab_idle', 80, 153, None, R.keys(80, 153, crab_walk(80, 153, CRAB_R, CRAB_L))),
                 clip('sea_crab_idle', 1219, 1296, None, R.keys(1219, 1296, in_bottle))]]
right_layers += R.layers(right_drawn(), between=[bott_r], over=[stick_r])
right_layers += [[clip('sea_trrowpnin', 1, N_R, 'trrowpnin')],
                 [clip('sea_btn_right', 1, N_R, 'btn')],
                 [clip('sea_btn_rbottle', 1, N_R, 'bottbut')],
                 [clip('sea_btn_crab', 1, N_R, 'crabut')],
                 [clip('sea_btn_right2', 1, N_R, 'btn2')]]
R.sounds.setdefault('4', []).append('sea/crab'); R.sounds.setdefault('40', []).append('sea/crab')
R.sounds.setdefault('81', []).append('sea/crab'); R.sounds.setdefault('118', []).append('sea/crab')
R.sounds.setdefault('1222', []).append('sea/crab'); R.sounds.setdefault('1290', []).append('sea/clink')
R.sounds.setdefault('1296', []).append('common/chime')
SYM['sea_rightside'] = {'doc': 'The right part: rest 1 and the crab\'s runs with the baby elsewhere; the baby there from 154.',
                        'frames': N_R,
                        'labels': {'left2right': 2, 'right2left': 80, 'jumpto': 154, 'basicRight': 171, 'try2get': 172,
                                   'getmakel': 216, 'loopmakel': 257, 'finishim': 320, 'loopbottkashur': 376,
                                   'nobottkashur': 444, 'endingstory': 480, 'nomakel': 533, 'makelcrab': 589,
                                   'jump2middel': 641, 'no': 664, 'trytakebacbuk': 692, 'jumptowithbott': 742,
                                   'loopbott': 756, 'jump2middelbott': 814, 'changewithcrab': 838, 'try2getbott': 862,
                                   'nobott': 885, 'dropbottback': 915, 'change': 1011, 'takebott': 1091,
                                   'withbotttakemakel': 1117, 'kshira': 1180, 'crabgetintobott': 1219,
                                   'touchShell': 1297, 'touchShellCrab': 1397},
                        'sounds': sounds_of(R.sounds), 'layers': right_layers}

# ------------------------------------------------------------------ the stick, the whale
STN = 95
def stick_key(f):
    if f <= 2: return key(f, 0, 0, a=0)
    if f <= 22: t = (f - 3) / 19; return key(f, 14 * math.sin(2 * math.pi * t * 1.5), lerp(-258, -45, t), 1, 1, -30 * (1 - t) + 10 * math.sin(2 * math.pi * t))
    if f <= 30: t = (f - 23) / 7; return key(f, 0, lerp(-45, 0, t * t), 1, 1, lerp(5, 0, t))
    return key(f, 0, 0, 1, 1, 2 * math.sin(2 * math.pi * (f - 31) / 63))
btn('sea_btn_stick', rect(-64, -44, 64, 36))  # taller than the thin stick, for a finger
SYM['sea_stick'] = {'doc': 'The stick: waits unseen on 2, "enter" sinks in, "drop" falls, lies from 31 ("loop"), "empty".',
                    'frames': STN, 'labels': {'enter': 3, 'drop': 23, 'loop': 32, 'empty': 95},
                    'sounds': {'3': 'sea/bubble', '30': 'sea/land'},
                    'layers': [[art('sea/stick', 3, 94, finish([stick_key(f) for f in range(3, 95)]))],
                               [clip('sea_btn_stick', 31, 94, 'btn')]]}

WN = 146
SYM['sea_whale_body'] = {'doc': 'The whale swimming in place.', 'frames': 48,
                         'layers': [[art('sea/whale_tail', to=48, keys=finish([key(f, 128, -6, 1, 1, 14 * math.sin(2 * math.pi * f / 48)) for f in range(1, 49)]))],
                                    [art('sea/whale', to=48, keys=finish([key(f, 0, 3 * math.sin(2 * math.pi * f / 48)) for f in range(1, 49)]))]]}
def whale_key(f):
    if f <= 1: return key(f, 0, 0, 0.55, 0.55)
    if f <= 53:
        t = (f - 2) / 51
        off = math.sin(math.pi * t)
        return key(f, 90 * off, -40 * off, 0.55 - 0.2 * off, 0.55 - 0.2 * off, 0, 1 - 0.7 * off)
    t = min(1, (f - 54) / 46)
    e = 1 - (1 - t) ** 2
    bob = 6 * math.sin(2 * math.pi * max(0, f - 100) / 30)
    return key(f, lerp(0, -150, e), lerp(0, 70, e) + bob, lerp(0.55, 1.05, e), lerp(0.55, 1.05, e))
btn('sea_btn_whale', ell(0, 0, 80, 48))
SYM['sea_livyatan'] = {'doc': 'The whale: rests far off (1), "dontshow" swims off shyly and back, "show" comes close.',
                       'frames': WN, 'labels': {'dontshow': 2, 'show': 54},
                       'sounds': {'2': 'sea/whale_shy', '54': 'sea/whale', '110': 'sea/spout', '124': 'common/chime'},
                       'layers': [[clip('sea_whale_body', 1, WN, None, finish([whale_key(f) for f in range(1, WN + 1)]))],
                                  [art('sea/spout', 108, 146, [key(108, -213, -4, 0.2, 0.2), key(118, -213, -44, 1, 1), key(146, -205, -70, 1.1, 1.1, 0, 0.6)])],
                                  [clip('sea_btn_whale', 1, 53, 'btn')]]}

# ------------------------------------------------------------------ the intro: an octopus brings the stick
IN = 615
SYM['sea_octo_head'] = {'doc': 'The octopus: its body and face, mouth shapes 1..5 (child mouth).', 'frames': 1,
                        'layers': [[art('sea/octo_body')], [clip('baby_mouth', 1, 1, 'mouth', [key(1, 0, 2)])]]}
SYM['sea_octo_hand'] = {'frames': 1, 'layers': [[art('sea/octo_arm')]]}
OCTO = [(1, 150, -130), (2, 150, -130), (60, 300, 200), (130, 300, 204), (200, 500, 240), (250, 500, 246),
        (330, 110, 250), (380, 110, 254), (440, 380, 226), (490, 380, 226), (548, 600, 262), (580, 602, 266),
        (612, 960, 250), (615, 960, 250)]   # drops the stick below the whale, leaves to the right
def octo_pos(f):
    for (fa, xa, ya), (fb, xb, yb) in zip(OCTO, OCTO[1:]):
        if fa <= f <= fb:
            t = (f - fa) / max(1, fb - fa)
            t = 0.5 - 0.5 * math.cos(math.pi * t)
            return lerp(xa, xb, t), lerp(ya, yb, t) + 5 * math.sin(2 * math.pi * f / 40)
    return OCTO[-1][1:]
def octo_hand(f):
    """The arm at the octopus's right side: waves hello, then points down at what it shows."""
    x, y = octo_pos(f)
    if 64 <= f <= 128: r = 25 + 30 * math.sin(2 * math.pi * (f - 64) / 16)          # waves hello
    elif 200 <= f <= 250 or 330 <= f <= 380 or 440 <= f <= 490: r = 125             # the crab, the bottle, the clam
    else: r = 30 + 8 * math.sin(2 * math.pi * f / 30)
    return x + 46, y - 24, r
def tent(i):
    def fn(f):
        x, y = octo_pos(f)
        return (x - 36 + 24 * i, y + 26, 1 if i < 2 else -1, 1, 14 * math.sin(2 * math.pi * f / 24 + i))
    return fn
intro_layers = [[art('sea/octo_tentacle', 1, IN, finish([key(f, *tent(i)(f)[:2], tent(i)(f)[2], 1, tent(i)(f)[4]) for f in range(1, IN + 1)]))] for i in range(4)]
intro_layers.append([clip('sea_octo_head', 1, IN, 'head', finish([key(f, *octo_pos(f)) for f in range(1, IN + 1)]))])
TALK = [(62, 84), (100, 128), (205, 229), (335, 359), (445, 469), (590, 600)]
talk = []
for a, b_ in TALK:
    for f0 in range(a, b_, 6):
        talk.append(art('sea/octo_mouth_open', f0, min(f0 + 2, b_), finish([key(f, *octo_pos(f)) for f in range(f0, min(f0 + 2, b_) + 1)])))
intro_layers.append([clip('sea_octo_hand', 1, IN, 'hand', finish([key(f, *octo_hand(f)[:2], 1, 1, octo_hand(f)[2]) for f in range(1, IN + 1)]))])
def octo_stick(f):
    x, y, r = octo_hand(f)
    return key(f, x + 14, y + 26, 0.9, 0.9, -15)
intro_layers.append(talk)
intro_layers.append([art('sea/stick', 1, 557, finish([octo_stick(f) for f in range(1, 558)]))])
SYM['sea_intro'] = {'doc': 'The intro: the octopus comes to say hello, shows the crab, the bottle and the clam, drops '
                           'its stick by mistake (558) and swims off (gone by 615).', 'frames': IN,
                    'sounds': {'2': 'sea/bubble', '62': 'sea/octo_hi', '100': 'sea/octo_talk', '205': 'sea/octo_talk',
                               '230': 'sea/crab', '335': 'sea/octo_talk', '445': 'sea/octo_talk', '520': 'sea/bubble',
                               '558': 'sea/octo_oops', '590': 'sea/octo_bye'},
                    'layers': intro_layers}

# ------------------------------------------------------------------ the closing and its finisher
def rise(f, f0, x0, y0, dx, h, s0, s1):
    t = ((f - f0) % 39) / 39
    return key(f, x0 + dx * math.sin(2 * math.pi * t), y0 - h * t, lerp(s0, s1, t), lerp(s0, s1, t), 0,
               1 if t < 0.7 else lerp(1, 0, (t - 0.7) / 0.3))
RISERS = [('common/baby_heart', 0, 560, 300, 14, 200, 0.4, 1.2), ('common/baby_heart', 13, 660, 320, -12, 220, 0.4, 1.3),
          ('common/baby_heart', 26, 760, 400, 10, 240, 0.4, 1.1), ('common/baby_heart', 7, 470, 330, -10, 180, 0.3, 1.0),
          ('common/baby_heart', 20, 800, 330, 12, 200, 0.3, 1.0), ('sea/bubble', 4, 430, 470, 8, 300, 0.6, 2),
          ('sea/bubble', 17, 590, 480, -8, 320, 0.6, 1.8), ('sea/bubble', 30, 700, 470, 8, 280, 0.6, 2.2),
          ('sea/bubble', 10, 360, 300, -6, 200, 0.5, 1.5), ('sea/bubble', 24, 520, 250, 6, 200, 0.5, 1.6)]
SYM['sea_closing'] = {'doc': 'The closing: hearts and bubbles rise round the whale and the baby (it loops).', 'frames': 39,
                      'sounds': {'1': 'sea/tada'},
                      'layers': [[art(pic, 1, 39, finish([rise(f, 1 - f0, x0, y0, dx, h, s0, s1) for f in range(1, 40)]))]
                                 for pic, f0, x0, y0, dx, h, s0, s1 in RISERS]}
SYM['sea_cover'] = {'frames': 1, 'layers': [[art('sea/cover')]]}
SYM['sea_finisher'] = {'doc': 'Running finisher: the deep water closes over the scene (30..62); 62 hands back to the shell.',
                       'frames': 62,
                       'layers': [[clip('sea_cover', 1, 62, None, [key(1, a=0), key(30, a=0), key(60, a=1), key(62, a=1)])]]}

# ------------------------------------------------------------------ things that live by themselves
RAYN = 1800
SYM['sea_rays'] = {'doc': 'Light through the water and a far school of fish, a long loop.', 'frames': RAYN,
                   'layers': [[art('sea/rays', 1, RAYN, finish([key(f, 0, 0, 1, 1, 0, 0.55 + 0.35 * math.sin(2 * math.pi * f / 300)) for f in range(1, RAYN + 1, 25)] + [key(RAYN, 0, 0, 1, 1, 0, 0.55)]))],
                              [art('sea/school', 1, RAYN, finish([key(f, lerp(980, -160, (f - 1) / (RAYN - 1)), 92 + 14 * math.sin(2 * math.pi * f / 400)) for f in range(1, RAYN + 1, 20)] + [key(RAYN, -160, 92)]))]]}
FSN = 206
def fish_key(f):
    if f <= 2: return key(f, 0, 0)
    if f <= 60: t = (f - 3) / 57; return key(f, -60 * math.sin(2 * math.pi * t), 26 * (1 - math.cos(2 * math.pi * t)) / 2, 1 if t < 0.5 else -1, 1, 0)
    if f <= 140: return key(f, 0, 3 * math.sin(2 * math.pi * (f - 61) / 20))
    t = (f - 141) / 65
    return key(f, 0, -20 * math.sin(math.pi * t), math.cos(2 * math.pi * t), 1, 0)
SYM['sea_fish'] = {'doc': 'A little fish: rests (1..2); "s1" swims a round, "s2" blows bubbles, "s3" turns a somersault.',
                   'frames': FSN, 'labels': {'s1': 3, 's2': 61, 's3': 141},
                   'sounds': {'70': 'sea/bubble', '141': 'sea/fade'},
                   'layers': [[art('sea/fish', 1, FSN, finish([fish_key(f) for f in range(1, FSN + 1)]))],
                              [art('sea/bubble', 66, 100, [key(66, -34, -4, 0.3, 0.3), key(100, -40, -70, 0.8, 0.8, 0, 0)]),
                               art('sea/bubble', 101, 130, [key(101, -34, -4, 0.3, 0.3), key(130, -30, -60, 0.7, 0.7, 0, 0)])]]}
TN = 708
def turtle_key(f):
    if f <= 4: return key(f, 0, 0)
    if f <= 71: return key(f, 0, -4 * math.sin(2 * math.pi * (f - 5) / 33))
    if f <= 324: t = (f - 72) / 252; return key(f, 170 * math.sin(math.pi * t), -20 * math.sin(math.pi * t), 1 if t < 0.5 else -1, 1, 0)
    if f <= 549: t = (f - 325) / 224; return key(f, 0, 36 * math.sin(2 * math.pi * t), 1, 1, 8 * math.sin(2 * math.pi * t))
    if f <= 641: t = (f - 550) / 91; return key(f, 0, 0, 1, 1, 10 * math.sin(4 * math.pi * t))
    t = (f - 642) / 66
    return key(f, 0, 0, math.cos(2 * math.pi * t), 1, 0)
def flipper(f):
    return 25 * math.sin(2 * math.pi * f / (16 if 5 <= f <= 71 else 40))
tk = [turtle_key(f) for f in range(1, TN + 1)]
SYM['sea_turtle'] = {'doc': 'A turtle far off: rests (1..4), five little specials "s1".."s5".', 'frames': TN,
                     'labels': {'s1': 5, 's2': 72, 's3': 325, 's4': 550, 's5': 642},
                     'layers': [[art('sea/turtle_flipper', 1, TN, finish([key(f, tk[f - 1]['x'] + 18 * tk[f - 1].get('sx', 1), tk[f - 1]['y'] + 10, tk[f - 1].get('sx', 1), 1, flipper(f)) for f in range(1, TN + 1)]))],
                                [art('sea/turtle', 1, TN, finish(tk))]]}

# ------------------------------------------------------------------ the level
N_LV = 41
lv = [[art('sea/sea_bg', 1, N_LV)],
      [clip('sea_rays', 1, N_LV, None)],
      [clip('sea_turtle', 1, N_LV, None, [key(1, 150, 150)])],
      [clip('sea_fish', 1, N_LV, None, [key(1, 520, 205)])],
      [clip('sea_livyatan', 1, N_LV, 'livyatan', [key(1, *WHALE)])],
      [clip('sea_leftside', 1, N_LV, 'leftside')],
      [clip('sea_baby', 1, N_LV, 'baby')],
      [clip('sea_rightside', 1, N_LV, 'rightside')],
      [clip('sea_stick', 1, N_LV, 'stick', [key(1, *STICK)])],
      [clip('sea_intro', 1, N_LV, 'intro')],
      [clip('sea_closing', 3, N_LV, 'closing')],
      [clip('sea_finisher', 3, N_LV, 'finisher')]]
SYM['Level4'] = {'doc': 'Level 4, the sea: waits on 2; "ending" 3..41 is the closing.', 'frames': N_LV,
                 'labels': {'ending': 3}, 'layers': lv}
# the shell places the level at the middle of the stage: its children are laid out around it
centre(SYM['Level4']['layers'])


dump(SYM, os.path.join(ROOT, 'assets', 'sea', 'sea.json'))
print('sea symbols', len(SYM))
