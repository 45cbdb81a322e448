# Writes assets/tunnel/tunnel.json: every timeline of level 3, the tunnel.
# Run: python3 tools/timelines/tunnel_gen.py   (the art comes from tools/art/tunnel/gen.py)
import json, math, os, sys
sys.path.insert(0, os.path.dirname(__file__))
from rig import key, finish, lerp, repo, centre, dump
from tunnel_rig import Actor, art, clip, fixed, along, arc, HOLD

ROOT = repo()
S = {}   # symbol name -> symbol

# ---------------------------------------------------------------- where things are (stage units)
FL = 450                      # the floor of both halves
WS = 458                      # the water's surface once flooded
RR, RL = 650, 230             # where each baby rests: clear of the holes, the plant and the wheels on the floor
EDGE_R, EDGE_L = 525, 300     # where a baby stands at the water's edge
PLANT = (560, FL)
GALGAL = (745, FL - 30)       # the wheel at its first place (centre)
HOLE_R, HOLE_L = (740, 350), (157, 350)   # the right one far enough from the resting baby
GAL1, GALR = (730, FL - 16), (160, FL - 16)
TAKE = (482, WS + 2)          # the wheel floating up with the flood
DOOR_X = 65
VENT = (360, 112)
KEY_HIGH, KEY_WATER = (360, 194), (338, 468)   # the key hangs clear below the vent
TUR_PUDDLE, TUR_FAR, TUR_MID = (462, 492), (385, WS), (425, WS)   # the turtle's shell whole on the stage
FOOD_WATER = (432, WS - 2)
TILE, GX, GY = 60, 450, 45    # pipe tiles: column 0 centre x, row 0 centre y
OUTLET = (GX, GY + 5.5 * TILE + 18)

def btn(sym, x0, y0, x1, y1):
    S[sym] = {'frames': 1, 'hit': {'rect': [x0, y0, x1 - x0, y1 - y0]}, 'layers': []}

def wheel_keys(a, b, x, y, r0=0, r1=0, sc=1):
    return finish([key(f, x, y, sc, sc, lerp(r0, r1, (f - a) / max(1, b - a))) for f in range(a, b + 1)])

# ---------------------------------------------------------------- the two babies
def baby_clip(left):
    R = RL if left else RR
    m = -1 if left else 1           # towards the water
    mw = 1 if left else -1          # towards the hole and the wheel... mirrored for the left
    N = 390 if left else 222
    A = Actor(N, head_mount='tunnel_babymount')
    wheel_floor = GALR if left else GAL1
    side = -1 if left else 1        # the side its wheel lies on
    A.front(1, R)
    # "enter": a hop and a wave hello (the left baby's plays unseen at launch: no sound)
    A.front(2, R, aR=-8, aL=8); A.k(5, jy=-16).k(8, jy=0).k(7, aR=-160).k(11, aR=-130).k(15, aR=-165).k(19, aR=-10)
    A.front(22, R)
    if not left: A.snd(3, 'common/babble1'); A.snd(6, 'common/pop')
    # "no": the head shake
    A.front(23, R)
    for f, hr in [(26, -10), (29, 10), (32, -10), (35, 10), (38, -8), (41, 8), (44, 0)]: A.k(f, hr=hr)
    A.front(49, R)
    A.snd(24, 'common/uhuh')
    # "standwithgalgal": back from the water's edge with the wheel
    A.k(50, x=EDGE_R if not left else EDGE_L, d=-m, aR=-55, aL=None, c=0, jy=0, hr=0, y=FL)
    A.k(63, x=R, d=-m, aR=-55).front(64, R, aR=28, aL=-28).front(68, R, aR=28, aL=-28)
    # "loopstandwithgalgal": holding the wheel, rocking a little
    A.front(69, R, aR=28, aL=-28)
    for f in range(75, 137, 12): A.k(f, hr=5).k(f + 6, hr=-5)
    A.front(137, R, aR=28, aL=-28)
    # "standwithgalgalno": shakes its head, puts the wheel down at its feet
    A.front(138, R, aR=28, aL=-28)
    for f, hr in [(142, -10), (146, 10), (150, -10), (154, 10), (158, 0)]: A.k(f, hr=hr)
    A.k(162, d=side, aR=-55, aL=None).k(170, c=1, aR=-40).k(184, c=1, aR=-40).k(187, c=0, aR=None)
    A.front(189, R)
    A.snd(142, 'common/uhuh'); A.snd(182, 'common/drop')
    # "takegalgal": picks the wheel up from its feet, holds it
    A.front(191, R); A.k(192, d=side, aR=-40).k(198, c=1, aR=-40).k(203, c=1).k(209, c=0, aR=-55)
    A.front(211, R, aR=28, aL=-28).front(221, R, aR=28, aL=-28)
    A.snd(203, 'common/pickup'); A.snd(212, 'common/giggle')
    draw = [(1, 221)]
    if left:
        # "takekey": out of the water at the edge
        A.front(222, R); A.k(223, d=1).k(231, x=EDGE_L, d=1, c=0, aR=None).k(235, c=1, jy=20, aR=-25)
        A.k(238, c=1, jy=20, aR=-25).k(242, c=0, jy=0, aR=-150).k(244, d=-1, aR=HOLD).k(249, x=R, d=-1, aR=HOLD)
        # "slandwithkey": shows the key off
        A.front(250, R, aR=HOLD)
        for f in range(256, 306, 16): A.k(f, aR=-150, jy=-6).k(f + 8, aR=HOLD, jy=0)
        A.front(307, R, aR=HOLD)
        # "nokey": the key in hand, shakes its head
        A.front(308, R, aR=HOLD)
        for f, hr in [(312, -10), (317, 10), (322, -10), (327, 10), (332, 0)]: A.k(f, hr=hr)
        A.front(343, R, aR=HOLD)
        # "trytakekey": reaches up for the key, hops, cannot get it
        A.front(344, R); A.k(345, d=1).k(352, x=R + 55, d=1).k(356, aR=-165, aL=-165).k(362, jy=-14).k(366, jy=0)
        A.k(372, jy=-18).k(378, jy=0).k(382, jy=0, aR=-165, aL=-165).k(383, d=-1, aR=None, aL=None).k(388, x=R, d=-1)
        A.front(389, R)
        A.snd(234, 'common/splash'); A.snd(239, 'common/pickup'); A.snd(243, 'common/giggle')
        A.snd(312, 'common/uhuh'); A.snd(357, 'common/babble2'); A.snd(372, 'common/pop'); A.snd(383, 'common/uhuh')
        draw = [(1, 389)]
        A.front(390, R)
    else:
        A.front(222, R)
    for a, b in draw: A.draw(a, b)
    A.build()
    # the wheel it holds: from the edge, in the holding loop, down at its feet, picked up again
    held = [(50, 184), (192, 221)]
    for a, b in held: A.item('tunnel/wheel', a, b, A.wheel_held())
    labels = {'enter': 2, 'no': 23, 'standwithgalgal': 50, 'loopstandwithgalgal': 69, 'standwithgalgalno': 138,
              'takegalgal': 191, 'empty': N}
    if left:
        del labels['standwithgalgal']
        labels.update({'takekey': 222, 'slandwithkey': 250, 'nokey': 308, 'trytakekey': 344})
        A.item('tunnel_key_pic', 238, 343, A.in_hand('R', dy=-8, r=-20), child='key', is_art=False)
    over = []
    if left:
        over.append(clip('tunnel_tipot', 1, N, 'tipot', [key(1, KEY_WATER[0], WS)]))
    lay = A.layers()
    for o in over: lay.append([o])
    return {'doc': ('The baby on the left half' if left else 'The baby on the right half') + '; rests on 1, "empty" draws nothing.',
            'frames': N, 'labels': labels, 'sounds': A.sounds, 'layers': lay}

S['tunnel_babymount'] = {'doc': 'The baby figure\'s head mount: the common head with its mouth.', 'frames': 1,
                         'layers': [[clip('baby_head', 1, 1, 'head')]]}
S['tunnel_baby'] = baby_clip(False)
S['tunnel_babyr'] = baby_clip(True)

# ---------------------------------------------------------------- the wheel in its places
def galgal():
    N = 200
    A = Actor(N)
    wx, wy = GALGAL
    A.front(1, RR)
    # take: over to the wheel, pick it up, back
    A.front(2, RR); A.k(3, d=1).k(10, x=wx - 33, d=1).k(14, c=1, aR=-60).k(19, c=1, aR=-60).k(22, c=0, aR=-55)
    A.k(23, d=-1, aR=-55).k(29, x=RR, d=-1, aR=-55).front(30, RR, aR=28, aL=-28)
    A.snd(17, 'common/pickup'); A.snd(21, 'common/giggle')
    # "standwithgalga": holds the wheel
    A.front(31, RR, aR=28, aL=-28)
    for f in range(37, 97, 12): A.k(f, hr=5).k(f + 6, hr=-5)
    A.front(97, RR, aR=28, aL=-28)
    # "putinhole": lifts it into the hole on the wall
    A.front(98, RR, aR=28, aL=-28); A.k(100, d=1, aR=-60).k(108, aR=-110, jy=-6).k(115, aR=-110, jy=0)
    A.k(118, aR=None).front(122, RR).front(123, RR)
    A.snd(110, 'common/babble2'); A.snd(115, 'tunnel/clunk')
    # "no": shakes its head and puts the wheel back where it was
    A.front(125, RR, aR=28, aL=-28)
    for f, hr in [(128, -10), (132, 10), (136, -10), (140, 0)]: A.k(f, hr=hr)
    A.k(141, d=1, aR=-55).k(150, x=wx - 33, d=1, aR=-55).k(156, c=1, aR=-60).k(161, c=1).k(164, c=0, aR=None)
    A.k(166, d=-1).k(197, x=RR, d=-1).front(199, RR)
    A.snd(128, 'common/uhuh'); A.snd(160, 'common/drop')
    A.draw(2, 123); A.draw(125, 199)
    A.build()
    A.item('tunnel/wheel', 14, 114, lambda f: fixed(wx, wy)(f) if f < 19 else A.wheel_held()(f))
    A.item('tunnel/wheel', 125, 159, A.wheel_held())
    under = [art('tunnel/wheel', 1, 13, [key(1, wx, wy)]), art('tunnel/wheel', 160, 200, [key(160, wx, wy)])]
    lay = A.layers(under=under)
    lay.append([clip('tunnel_btn_wheel', 1, 1, 'btn', [key(1, wx, wy)])])
    return {'doc': 'The wheel at its first place (1); draws the baby taking it, holding it ("standwithgalga"), '
                   'putting it in the hole ("putinhole", empty from 124) and back ("no").',
            'frames': N, 'labels': {'standwithgalga': 31, 'putinhole': 98, 'no': 125}, 'sounds': A.sounds, 'layers': lay}
S['tunnel_galgal'] = galgal()

def turning(N, hole, left, first, last, turn_a, turn_b, rest_x, snd_at):
    """a baby turning the wheel in a hole: the wheel drawn in the hole for the whole clip"""
    A = Actor(N)
    d = -1 if left else 1
    A.front(1, rest_x)
    A.front(2, rest_x); A.k(3, d=d, aR=-80)
    for i, f in enumerate(range(turn_a, turn_b, 4)): A.k(f, aR=-125 if i % 2 == 0 else -95, aL=-120 if i % 2 else -90, hr=4 * d)
    A.k(turn_b, aR=-110, aL=None, hr=0).front(last, rest_x)
    A.draw(first, last)
    A.build()
    for f in snd_at: A.snd(f, 'tunnel/squeak')
    spin = -360 if left else 360
    # the wheel turns while the baby turns it, and stays turned
    under = [art('tunnel/wheel', 1, turn_a - 1, [key(1, *hole)]),
             art('tunnel/wheel', turn_a, N, finish([key(f, *hole, 1, 1, spin * min(1, (f - turn_a) / (turn_b - turn_a))) for f in range(turn_a, N + 1)]))]
    return A, under

A, under = turning(32, HOLE_R, False, 2, 31, 6, 26, RR, (7, 15, 23))
lay = A.layers(under=under)
lay.append([clip('tunnel_btn_hole', 1, 32, 'btn', [key(1, *HOLE_R)])])
S['tunnel_galgalinhole'] = {'doc': 'The wheel in the hole on the right; draws the baby turning it (2..31).',
                            'frames': 32, 'sounds': A.sounds, 'layers': lay}

A, under = turning(33, HOLE_L, True, 2, 29, 6, 26, RL, (7, 15, 23))
lay = A.layers(under=under)
lay.append([clip('tunnel_btn_hole', 1, 33, 'btn', [key(1, *HOLE_L)])])
S['tunnel_galgalinhole2'] = {'doc': 'The wheel in the hole on the left; draws the baby turning it (2..29), stays turned on 33.',
                             'frames': 33, 'sounds': A.sounds, 'layers': lay}

def galgaltake():
    N = 23
    A = Actor(N)
    A.front(1, RR)
    A.front(2, RR); A.k(3, d=-1).k(11, x=EDGE_R, d=-1).k(14, c=1, aR=-50).k(17, c=1).k(20, c=0, aR=-55).k(22, aR=-55)
    A.draw(2, 22)
    A.build()
    A.snd(16, 'common/splash'); A.snd(19, 'common/pickup')
    A.item('tunnel/wheel', 2, 22, lambda f: (TAKE[0], TAKE[1] + 3 * math.sin(f / 3), 1, 1, 0) if f < 16 else A.wheel_held()(f))
    under = [art('tunnel/wheel', 1, 1, [key(1, *TAKE)])]
    lay = A.layers(under=under)
    lay.append([clip('tunnel_btn_wheel', 1, 1, 'btn', [key(1, *TAKE)])])
    return {'doc': 'The wheel brought up by the flood (1); draws the baby fetching it (2..22).', 'frames': N,
            'sounds': {**A.sounds, '1': ['common/splash']}, 'layers': lay}
S['tunnel_galgaltake'] = galgaltake()

def galgal2():
    N = 27
    A = Actor(N)
    A.front(1, RL, aR=28, aL=-28)
    A.front(3, RL, aR=28, aL=-28); A.k(5, d=-1, aR=-60).k(12, aR=-110, jy=-6).k(17, aR=-110, jy=0).k(20, aR=None)
    A.front(25, RL)
    A.draw(3, 25)
    A.build()
    A.snd(8, 'common/babble2'); A.snd(17, 'tunnel/clunk')
    A.item('tunnel/wheel', 3, 17, A.wheel_held())
    lay = A.layers()
    return {'doc': 'The baby setting the wheel into the hole on the left (3..25); rests on its empty frame 2.',
            'frames': N, 'sounds': A.sounds, 'layers': lay}
S['tunnel_galgal2'] = galgal2()

for sym, at in [('tunnel_gal1', GAL1), ('tunnel_galr', GALR)]:
    S[sym] = {'doc': 'The wheel lying at the baby\'s feet (1); 2 while it is picked up, no button.', 'frames': 2,
              'layers': [[art('tunnel/wheel', 1, 2, [key(1, *at)])], [clip('tunnel_btn_wheel', 1, 1, 'btn', [key(1, *at)])]]}

btn('tunnel_btn_wheel', -40, -40, 40, 40)   # a wheel's rim and a little more: a finger beside the baby
btn('tunnel_btn_hole', -40, -40, 40, 40)
btn('tunnel_btn_plant', -45, -130, 45, 0)
btn('tunnel_btn_vent', -50, -36, 50, 30)
btn('tunnel_btn_door', -52, -200, 52, 0)
btn('tunnel_btn_key', -32, -30, 32, 30)
btn('tunnel_btn_tur', -58, -70, 58, 4)   # the shell above the water line
btn('tunnel_btn_tile', -31, -31, 31, 31)   # as far as its pipe's outline, which reaches over the next tile

# ---------------------------------------------------------------- the plant and the food
def plant():
    N = 196
    A = Actor(N)
    px, py = PLANT
    berry = (px - 2, py - 96)
    A.front(1, RR)
    # take the food (in the hand on the plant's side: red on green, away from the red wheel)
    A.front(2, RR); A.k(3, d=-1).k(8, x=px + 32, d=-1).k(14, aL=150, jy=-4).k(24, aL=150, jy=-6).k(28, aL=40, jy=0)
    A.k(30, d=1, aL=-HOLD).k(40, x=RR, d=1, aL=-HOLD).front(44, RR, aL=-HOLD)
    A.snd(20, 'tunnel/pluck'); A.snd(33, 'common/giggle')
    # "standwithale": holds the food
    A.front(45, RR, aL=-HOLD)
    for f in range(52, 109, 14): A.k(f, aL=60, hr=6).k(f + 7, aL=-HOLD, hr=0)
    A.front(109, RR, aL=-HOLD)
    # "no": shakes its head, the food in hand
    A.front(110, RR, aL=-HOLD)
    for f, hr in [(114, -10), (118, 10), (122, -10), (126, 10), (130, 0)]: A.k(f, hr=hr)
    A.front(136, RR, aL=-HOLD)
    A.snd(114, 'common/uhuh')
    # "food": to the edge, down to the creature in its puddle, and back
    A.front(137, RR, aL=-HOLD); A.k(138, d=-1).k(142, x=590, d=-1, aL=-HOLD).k(148, x=EDGE_R, d=-1)
    A.k(151, c=1, aL=45).k(153, c=1).k(156, c=0, aL=None).k(157, d=1).k(163, x=RR, d=1)
    A.snd(152, 'common/drop')
    # "faraway": throws it far out to the creature
    A.k(168, x=590, d=-1, aL=-HOLD, c=0, jy=0, hr=0).k(173, x=EDGE_R, d=-1).k(176, aL=170).k(178, aL=170)
    A.k(180, aL=40).k(182, aL=None).k(183, d=1).k(192, x=RR, d=1)
    A.snd(178, 'common/whoosh'); A.snd(187, 'common/splash'); A.snd(189, 'common/giggle')
    A.draw(2, 163); A.draw(168, 192)
    A.build()
    hand = A.in_hand('L', dy=-6)
    A.item('tunnel/strawberry', 20, 150, lambda f: hand(f) if f > 20 else fixed(*berry)(f))
    A.item('tunnel/strawberry', 168, 178, hand)
    under = [art('tunnel/plant', 1, N, [key(1, px, py)]),
             art('tunnel/strawberry', 1, 19, [key(1, *berry)]),
             art('tunnel/strawberry', 151, 166, finish([key(f, *along([(151, *A.PC[151]['handL'], 0, 1), (158, TUR_PUDDLE[0] + 34, TUR_PUDDLE[1] - 10, 0, 1)])(f)) for f in range(151, 167)])),
             art('tunnel/strawberry', 179, 196, finish([key(f, *arc(179, 188, *A.PC[179]['handL'], *FOOD_WATER, 70, 360)(f)) for f in range(179, 197)]))]
    lay = A.layers(under=under)
    lay.append([clip('tunnel_btn_plant', 1, 1, 'btn', [key(1, px, py)])])
    return {'doc': 'The strawberry plant (1); draws the baby taking a strawberry, holding it ("standwithale"), '
                   'refusing ("no"), giving it to the creature ("food") or throwing it far ("faraway").',
            'frames': N, 'labels': {'standwithale': 45, 'no': 110, 'food': 137, 'faraway': 168},
            'sounds': A.sounds, 'layers': lay}
S['tunnel_plant'] = plant()

# ---------------------------------------------------------------- the vent and the door
S['tunnel_venta'] = {'doc': 'The vent on the left: closed (1), its hatch swings open (2..30) and stays open.',
                     'frames': 56, 'sounds': {'2': 'tunnel/creak', '30': 'tunnel/clunk'},
                     'layers': [[art('tunnel/vent_hole', 1, 56, [key(1, *VENT)])],
                                [art('tunnel/vent_hatch', 1, 56, finish([key(f, VENT[0], VENT[1] - 32, 1, max(-1, 1 - 2 * min(1, max(0, (f - 2) / 28)) ** 1.5)) for f in range(1, 57)]))],
                                [clip('tunnel_btn_vent', 1, 56, 'btn', [key(1, *VENT)])]]}

def door():
    N = 232
    A = Actor(N)
    at = DOOR_X + 72
    A.front(1, RL)
    # trying the locked door
    A.front(2, RL); A.k(3, d=-1).k(12, x=at, d=-1).k(16, aR=-100).k(20, aR=-100, jy=-2).k(24, aR=-90, jy=0)
    A.k(28, aR=-100, jy=-2).k(32, aR=-90, jy=0).k(36, aR=-100).k(40, aR=None)
    A.front(42, at)
    for f, hr in [(46, -10), (50, 10), (54, -10), (58, 10), (62, 0)]: A.k(f, hr=hr)
    A.k(64, d=1).k(88, x=RL, d=1).front(90, RL).front(92, RL)
    A.snd(17, 'tunnel/rattle'); A.snd(29, 'tunnel/rattle'); A.snd(46, 'common/uhuh')
    # "unlockdoor": the key in the lock, the door swings open, in goes the baby
    A.front(94, RL, aR=HOLD); A.k(95, d=-1, aR=HOLD).k(106, x=at, d=-1, aR=HOLD).k(112, aR=-95).k(124, aR=-95).k(127, aR=None)
    A.front(130, at).k(150, aR=-165).k(154, aR=-130).k(158, aR=-165).k(162, aR=-130).k(166, aR=None)
    A.k(170, d=-1).k(196, x=DOOR_X, d=-1, s=0.85).k(200, x=DOOR_X - 4, s=0.8)
    A.snd(114, 'tunnel/unlock'); A.snd(132, 'tunnel/dooropen'); A.snd(150, 'common/giggle'); A.snd(152, 'common/babble3')
    A.draw(2, 92); A.draw(94, 200)
    A.build()
    A.item('tunnel/key', 94, 124, A.in_hand('R', dy=-8, r=-20))
    openness = lambda f: 0 if f < 130 else min(1, (f - 130) / 18)
    lay = [[art('tunnel/door_dark', 1, N, [key(1, DOOR_X, FL)])]]
    # the door opens towards the wall; the baby goes in through the opening
    lay.append([art('tunnel/door', 1, 200, finish([key(f, DOOR_X - 46, FL, max(0.08, 1 - openness(f) * 0.92), 1) for f in range(1, 201)])),
                art('tunnel/door', 201, N, [key(201, DOOR_X - 46, FL, 0.08, 1)])])
    lay += A.layers()
    lay.append([clip('tunnel_btn_door', 1, 1, 'btn', [key(1, DOOR_X, FL)])])
    return {'doc': 'The locked door (1); draws the baby trying it (2..93) and unlocking it ("unlockdoor"), '
                   'then stays open (232).', 'frames': N, 'labels': {'unlockdoor': 94}, 'sounds': A.sounds, 'layers': lay}
S['tunnel_door'] = door()

# ---------------------------------------------------------------- the floor, the water, the creature
def floorbg():
    N = 441
    A = Actor(N, hand_child='hand')
    # the creature's way: puddle, up with the flood, far out; to the food; and the crossings
    tk = [(1, *TUR_PUDDLE), (85, *TUR_PUDDLE), (110, TUR_PUDDLE[0] - 20, WS + 30), (127, *TUR_FAR), (146, *TUR_FAR),
          (147, *TUR_FAR), (200, *TUR_MID), (209, *TUR_MID)]
    # "jumptoleft": 210..266
    near_r, near_l = 478, 372
    tk += [(210, *TUR_MID), (221, near_r, WS), (228, near_r, WS), (250, near_l, WS), (255, near_l, WS), (264, *TUR_MID), (266, *TUR_MID)]
    tk += [(267, *TUR_MID), (277, near_l, WS), (288, near_l, WS), (306, near_r, WS), (312, near_r, WS), (322, *TUR_MID), (325, *TUR_MID)]
    tk += [(326, *TUR_MID), (338, near_r, WS), (347, near_r, WS), (368, near_l, WS), (372, near_l, WS), (384, *TUR_MID), (387, *TUR_MID)]
    tk += [(388, *TUR_MID), (398, near_l, WS), (404, near_l, WS), (424, near_r, WS), (428, near_r, WS), (438, *TUR_MID), (441, *TUR_MID)]
    def tur_at(f):
        for (a, xa, ya), (b, xb, yb) in zip(tk, tk[1:]):
            if a <= f <= b:
                t = (f - a) / (b - a) if b > a else 1
                return lerp(xa, xb, t), lerp(ya, yb, t)
        return tk[-1][1], tk[-1][2]
    def bob(f): return 0 if f < 110 else 2.5 * math.sin(f / 4)
    def facing(f):
        x0, _ = tur_at(max(1, f - 1)); x1, _ = tur_at(f)
        return -1 if x1 < x0 - 0.2 else 1
    tkeys = []
    dirn = -1
    for f in range(1, N + 1):
        x, y = tur_at(f)
        x0, _ = tur_at(max(1, f - 1))
        if x < x0 - 0.2: dirn = -1
        elif x > x0 + 0.2: dirn = 1
        if f in (1, 209, 266, 325, 387, 441): dirn = -1
        tkeys.append(key(f, x, y + bob(f), dirn, 1))
    # the riding baby: on the creature's back between the hops
    def ride(a, b, frm_x, to_x, from_edge, to_edge, hop_on, ride_a, ride_b, hop_off, carry):
        d = -1 if to_x < frm_x else 1
        hold = dict(aR=-55, aL=None) if carry else dict(aR=None, aL=None)
        A.k(a, x=frm_x, y=FL, d=d, c=0, jy=0, hr=0, **hold)
        A.k(hop_on - 4, x=from_edge, y=FL, d=d)
        A.k(hop_on, x=tur_at(hop_on)[0], y=WS - 32, d=d, jy=-30)
        A.k(ride_a, x=tur_at(ride_a)[0], y=WS - 32, jy=0, c=0.5)
        A.k(ride_b, x=tur_at(ride_b)[0], y=WS - 32, jy=0, c=0.5)
        A.k(hop_off, x=to_edge, y=FL, jy=-24, c=0)
        A.k(hop_off + 2, jy=0)
        A.k(b - 1, x=to_x, y=FL, d=d)
        A.front(b, to_x, **({'aR': 28, 'aL': -28} if carry else {}))
        A.draw(a, b)
        A.snd(hop_on - 3, 'common/giggle'); A.snd(ride_a + 2, 'tunnel/paddle'); A.snd(ride_a + 12, 'tunnel/paddle')
        A.snd(hop_off - 2, 'common/pop')
    A.front(1, RR)
    ride(210, 265, RR, RL, EDGE_R, EDGE_L, 224, 228, 250, 256, False)
    ride(267, 324, RL, RR, EDGE_L, EDGE_R, 281, 288, 306, 314, False)
    ride(330, 386, RR, RL, EDGE_R, EDGE_L, 343, 347, 368, 374, True)
    ride(388, 440, RL, RR, EDGE_L, EDGE_R, 400, 404, 424, 430, True)
    A.build()
    for a, b in [(330, 386), (388, 440)]: A.item('tunnel/wheel', a, b, A.wheel_held())
    # the water: a puddle, the flood pouring from the pipe's mouth and rising, then the flooded floor
    level = lambda f: lerp(522, WS, min(1, max(0, (f - 14) / 30)) ** 0.8)
    water = [[art('tunnel/puddle', 1, 40, [key(1, TUR_PUDDLE[0] - 10, TUR_PUDDLE[1] + 6), key(30, TUR_PUDDLE[0] - 10, TUR_PUDDLE[1] + 6), key(40, TUR_PUDDLE[0] - 10, TUR_PUDDLE[1] + 6, 1, 1, 0, 0)])],
             [art('tunnel/stream', 12, 72, [key(12, OUTLET[0], OUTLET[1], 1, 0.1), key(18, OUTLET[0], OUTLET[1], 1, 1), key(62, OUTLET[0], OUTLET[1], 1, 1), key(72, OUTLET[0], OUTLET[1], 0.4, 1, 0, 0)])],
             [art('tunnel/flood', 14, 44, finish([key(f, 410, level(f)) for f in range(14, 45)])),
              art('tunnel/flood', 45, N, [key(45, 410, WS)])]]
    S['tunnel_floor_food'] = {'frames': 1, 'layers': [[art('tunnel/strawberry', 1, 1, [key(1, 0, 0)])]]}
    lay = []
    lay += water[:2]
    lay.append([clip('tunnel_tur', 1, N, 'tur', finish(tkeys))])
    lay.append(water[2])
    # the key over the flood, glinting at its surface where a finger finds it
    lay.append([clip('tunnel_key', 1, N, 'key')])
    lay.append([clip('tunnel_turb', 1, N, 'turb', [key(1, 410, WS)])])
    lay.append([clip('tunnel_floor_food', 146, 208, 'plant', finish([key(f, FOOD_WATER[0], FOOD_WATER[1] + 2 * math.sin(f / 4)) for f in range(146, 209)]))])
    lay.append([clip('tunnel_tipot', 1, N, 'tipot', finish([key(f, tur_at(f)[0], WS) for f in range(1, N + 1)]))])
    lay += A.layers()
    # head: the riding baby's head is its own named child
    sounds = dict(A.sounds)
    for f, s in [('16', 'tunnel/gurgle'), ('20', 'tunnel/pour'), ('86', 'common/pop'), ('127', 'common/chime'),
                 ('150', 'tunnel/paddle'), ('170', 'tunnel/paddle'), ('190', 'tunnel/paddle'), ('206', 'tunnel/munch')]:
        sounds.setdefault(f, []).append(s)
    return {'doc': 'The floor and water: rest (1, dry, the creature in its puddle), the flood (2..145), "swim" (146..208), '
                   '"regular" (209) and the four crossings.', 'frames': N,
            'labels': {'swim': 146, 'regular': 209, 'jumptoleft': 210, 'jumptoright': 267, 'jumptoleftwithgal': 326,
                       'jumptorightwithgal': 388},
            'sounds': sounds, 'layers': lay}
S['tunnel_floorbg'] = floorbg()

# the creature: rests in its puddle (1), "up" with the water (2..40), floats ("loop" 41..70), paddles ("swim" 71..100)
def tur_body_keys():
    ks = []
    for f in range(1, 101):
        if f == 1: r, y = 0, 0
        elif f <= 40: r, y = 6 * math.sin(f / 3), -3 * math.sin(f / 5)
        elif f <= 70: r, y = 3 * math.sin(2 * math.pi * (f - 41) / 30), 0
        else: r, y = 5 * math.sin(2 * math.pi * (f - 71) / 15), 0
        ks.append(key(f, 0, y, 1, 1, r))
    return finish(ks)
def flipper_keys(phase):
    ks = []
    for f in range(1, 101):
        a = 0
        if 71 <= f <= 100: a = 30 * math.sin(2 * math.pi * (f - 71) / 10 + phase)
        elif 41 <= f <= 70: a = 8 * math.sin(2 * math.pi * (f - 41) / 30 + phase)
        ks.append(key(f, -30 if phase else 26, 8, 1, 1, a))
    return finish(ks)
S['tunnel_tur'] = {'doc': 'The turtle: in its puddle (1), "up" (2..40), floating "loop" (41..70), paddling "swim" (71..100).',
                   'frames': 100, 'labels': {'up': 2, 'loop': 41, 'swim': 71},
                   'layers': [[art('tunnel/turtle_flipper', 1, 100, flipper_keys(0))],
                              [art('tunnel/turtle_flipper', 1, 100, flipper_keys(math.pi))],
                              [art('tunnel/turtle_shell', 1, 100, tur_body_keys())],
                              [clip('tunnel_tur_head', 1, 100, 'head', [key(1, 44, -12)])],
                              [clip('tunnel_tur_hit', 1, 100, 'hit')]]}
def head_pos(f):
    if f == 1: return 0, 0, 1, 1, 0
    if f <= 12: return 14 * (f - 1) / 11, 0, 1, 1, -10 * (f - 1) / 11
    if f <= 30: return 14 - 14 * (f - 12) / 18, 0, 1, 1, -10 + 10 * (f - 12) / 18
    return 0, 0, 1, 1, 0
def head_keys():
    return finish([key(f, *head_pos(f)) for f in range(1, 51)])
S['tunnel_tur_head'] = {'doc': 'The turtle\'s head: still (1), "eat" stretches for the food and munches (2..50), '
                               '"onlyeat" munches (31..50).', 'frames': 50, 'labels': {'eat': 2, 'onlyeat': 31},
                        'sounds': {'12': 'tunnel/munch', '31': 'tunnel/munch', '42': 'common/giggle'},
                        'layers': [[art('tunnel/turtle_head', 1, 50, head_keys())],
                                   [art('tunnel/turtle_jaw', 1, 50, finish([key(k['f'], k['x'], 0, 1, 1 if k['f'] < 12 or (k['f'] // 3) % 2 == 0 else 0.5, k.get('r', 0)) for k in [dict(key(f, *head_pos(f))) for f in range(1, 51)]]))]]}
S['tunnel_tur_hit'] = {'doc': 'The turtle\'s button.', 'frames': 1, 'layers': [[clip('tunnel_btn_tur', 1, 1, 'btn')]]}
S['tunnel_turb'] = {'doc': 'Ripples on the flood: calm (1), "loop" 2..80.', 'frames': 80, 'labels': {'loop': 2},
                    'layers': [[art('tunnel/ripples', 2, 80, finish([key(f, 4 * math.sin(2 * math.pi * (f - 2) / 39), 0, 1 + 0.03 * math.sin(2 * math.pi * (f - 2) / 26), 1) for f in range(2, 81)]))]]}
S['tunnel_tipot'] = {'doc': 'Splashing drops: none (1), "open" 2..16.', 'frames': 16, 'labels': {'open': 2},
                     'sounds': {'2': 'tunnel/splash'},
                     'layers': [[art('tunnel/drops', 2, 16, [key(2, 0, 0, 0.4, 0.4), key(8, 0, -10, 1.1, 1.1), key(16, 0, 0, 1.3, 1.3, 0, 0)])]]}

# ---------------------------------------------------------------- the key and its bubbles
def key_clip():
    N = 151
    def kpos(f):
        if f == 1: return (*KEY_HIGH, 0)
        if f <= 22:
            t = (f - 1) / 21
            return (lerp(KEY_HIGH[0], KEY_WATER[0], t), lerp(KEY_HIGH[1], KEY_WATER[1] - 4, t * t), 200 * t)
        if f <= 40: t = (f - 22) / 18; return (KEY_WATER[0], lerp(KEY_WATER[1] - 4, KEY_WATER[1], t), 200 - 20 * t)
        return (KEY_WATER[0], KEY_WATER[1] + 1.5 * math.sin(f / 6), 180 + 4 * math.sin(f / 9))
    ks = finish([key(f, kpos(f)[0], kpos(f)[1], 1, 1, kpos(f)[2]) for f in range(1, N + 1)])
    return {'doc': 'The key: hanging under the vent (1), drops into the water (2..40), lies there glinting ("loop" 95..151).',
            'frames': N, 'labels': {'loop': 95}, 'sounds': {'2': 'tunnel/clink', '22': 'common/splash', '90': 'tunnel/sparkle'},
            'layers': [[clip('tunnel_bubbles', 2, N, '__mc', [key(2, KEY_WATER[0] - 22, WS + 4)])],
                       [clip('tunnel_key_pic', 1, N, 'key', ks)],
                       [art('tunnel/sparkle', 90, 110, [key(90, KEY_WATER[0] + 10, KEY_WATER[1] - 10, 0.2, 0.2), key(98, KEY_WATER[0] + 10, KEY_WATER[1] - 10, 1, 1), key(110, KEY_WATER[0] + 10, KEY_WATER[1] - 10, 0.2, 0.2, 0, 0)])],
                       [clip('tunnel_btn_key', 1, 1, 'btn', [key(1, *KEY_HIGH)])],
                       [clip('tunnel_btn_key', 89, N, 'key_btn', [key(89, *KEY_WATER)])]]}
S['tunnel_key'] = key_clip()
S['tunnel_key_pic'] = {'frames': 1, 'layers': [[art('tunnel/key', 1)]]}
S['tunnel_marker'] = {'doc': 'A place marker, never drawn.', 'frames': 1, 'layers': []}
S['tunnel_bubbles'] = {'doc': 'Where the key\'s bubbles rise: from `bbl` up to the surface (y 0), across 0..`rightBorder`.',
                       'frames': 1, 'layers': [[clip('tunnel_marker', 1, 1, 'bbl', [key(1, 0, 40)])],
                                               [clip('tunnel_marker', 1, 1, 'rightBorder', [key(1, 44, 0)])]]}
S['tunnel_bubble'] = {'frames': 1, 'layers': [[art('tunnel/bubble', 1)]]}

# ---------------------------------------------------------------- the pipe
# (column, row, kind) of each piece; corners turn a quarter anticlockwise per tap: 1 left-top, 2 bottom-left,
# 3 right-bottom, 4 top-right; straights: 1 upright, 2 across
PIECES = {'p2': (0, 0, 'c'), 'p3': (0, 1, 'c'), 'p4': (0, 2, 'c'), 'p5': (0, 3, 'c'), 'p6': (0, 4, 'c'),
          'p7': (3, 0, 's'), 'p8': (2, 0, 's'), 'p9': (1, 0, 's'), 'p10': (1, 1, 's'), 'p11': (2, 1, 'c'),
          'p12': (2, 2, 'c'), 'p13': (1, 2, 's'), 'p14': (2, 4, 'c'), 'p15': (1, 3, 's'), 'p16': (2, 3, 'c'),
          'p17': (0, 5, 's'), 'p18': (1, 4, 's')}
for sym, pic, n in [('tunnel_piece_corner', 'tunnel/pipe_corner', 4), ('tunnel_piece_straight', 'tunnel/pipe_straight', 2)]:
    turned = lambda name: [art(name, f, f, [key(f, 0, 0, 1, 1, -90 * ((f - 1) % n))]) for f in range(1, n + 2)]
    S[sym + '_water'] = {'doc': 'The water inside a piece, turned as the piece on the same frame (shown once the pipe is whole).',
                         'frames': n + 1, 'layers': [turned(pic + '_water')]}
    S[sym] = {'doc': f'A pipe piece: positions 1..{n} (a quarter turn each), {n + 1} as 1; `water` shows the water in it.',
              'frames': n + 1,
              'layers': [[art('tunnel/tile', 1, n + 1)], turned(pic),
                         [clip(sym + '_water', 1, n + 1, 'water')],
                         [clip('tunnel_btn_tile', 1, n + 1, 'but')]]}
S['tunnel_click'] = {'doc': 'The click of a turned piece (2 and 3, by turns).', 'frames': 3,
                     'sounds': {'2': 'tunnel/click', '3': 'tunnel/click'}, 'layers': []}
S['tunnel_pipe'] = {'doc': 'The pipe puzzle: 17 pieces on the wall, from the valve pipe (top right) to the mouth over the water.',
                    'frames': 1,
                    'layers': [[clip('tunnel_piece_corner' if k == 'c' else 'tunnel_piece_straight', 1, 1, n,
                                     [key(1, GX + TILE * c, GY + TILE * r)])] for n, (c, r, k) in PIECES.items()]
                              + [[clip('tunnel_click', 1, 1, 'click')]]}
S['tunnel_tipa'] = {'doc': 'A drip from the open pipe: rests (1), falls and splashes (2..24).', 'frames': 24,
                    'sounds': {'3': 'tunnel/gurgle', '16': 'tunnel/drip'},
                    'layers': [[art('tunnel/drop', 2, 16, [key(2, 0, 20, 0.4, 0.4), key(6, 0, 24, 1.6, 1.6), key(16, 0, 120, 1.6, 1.6)])],
                               [art('tunnel/drops', 16, 24, [key(16, 0, 122, 0.3, 0.3), key(24, 0, 118, 0.8, 0.8, 0, 0)])]]}

# ---------------------------------------------------------------- the closing stretch
def raf():
    N = 129
    def neck(f):
        if f <= 21: return 3 * math.sin(2 * math.pi * f / 21)
        if f <= 64:   # bends down to the baby and talks
            t = (f - 22) / 42
            return -55 * math.sin(math.pi / 2 * min(1, t * 3.2)) if t < 0.62 else -55 * (1 - (t - 0.62) / 0.38)
        if f <= 86: return -20 * math.sin(math.pi * (f - 65) / 21)
        return 8 * math.sin(2 * math.pi * (f - 87) / 21)
    nk, hk = [], []
    for f in range(1, N + 1):
        a = neck(f)
        nk.append(key(f, 0, -120, 1, 1, a))
        hx, hy = math.sin(math.radians(-a)) * -150, -120 - math.cos(math.radians(a)) * 150
        hk.append(key(f, hx, hy, 1, 1, a * 0.5))
    return {'doc': 'The giraffe: idles (1..21), "move1" bends down and talks (22..64), "bye" (65..), "loop" nods (87..129).',
            'frames': N, 'labels': {'move1': 22, 'bye': 65, 'loop': 87},
            'sounds': {'22': 'tunnel/hello', '66': 'tunnel/bye', '88': 'common/giggle'},
            # the neck behind the body, so it grows out of the back instead of lying on it
            'layers': [[art('tunnel/giraffe_neck', 1, N, finish(nk))],
                       [art('tunnel/giraffe_body', 1, N)],
                       [clip('tunnel_raf_head', 1, N, 'head', finish(hk))]]}
S['tunnel_raf'] = raf()
S['tunnel_raf_head'] = {'frames': 1, 'layers': [[art('tunnel/giraffe_head', 1)], [clip('baby_mouth', 1, 1, 'mouth', [key(1, 4, 30)])]]}  # the mouth on the muzzle, under the nostrils
S['tunnel_goodbye'] = {'doc': 'The giraffe saying goodbye; loops 2..31.', 'frames': 31,
                       'layers': [[clip('tunnel_raf', 1, 31, 'raf')]]}
S['tunnel_river'] = {'doc': 'Sparkles drifting on the river.', 'frames': 48,
                     'layers': [[art('tunnel/river_shine', 1, 48, [key(1, 0, 0), key(48, 40, 0)])]]}
S['tunnel_black'] = {'frames': 1, 'layers': [[art('tunnel/black', 1, keys=[key(1, 0, 0, 10, 10)])]]}
S['tunnel_finisher'] = {'doc': 'Running finisher: from its appearance to 62, then the level ends; the scene fades to black (30..58).',
                        'frames': 62, 'layers': [[clip('tunnel_black', 2, 62, None, [key(2, a=0), key(30, a=0), key(58, a=1)])]]}

def closing():
    N = 222
    A = Actor(N, y0=470)
    bx = 330
    A.front(1, bx)
    A.k(30, hr=0).k(40, hr=-8).k(60, hr=-8).k(80, hr=8).k(100, hr=8).k(120, hr=0)
    for f in range(150, 200, 10): A.k(f, aR=-165).k(f + 5, aR=-130)
    A.k(200, aR=None).front(222, bx)
    A.draw(1, N)
    A.build()
    A.snd(2, 'shell/fanfare'); A.snd(90, 'common/babble1'); A.snd(152, 'common/giggle')
    lay = [[art('tunnel/outside_bg', 1, N)],
           [clip('tunnel_river', 1, N, 'water', [key(1, 0, 0)])],
           [clip('tunnel_river', 1, N, 'water2', [key(1, 420, 24)])],
           [clip('tunnel_raf', 1, 139, 'raf', [key(1, 940, 470), key(40, 940, 470), key(75, 570, 470)])],
           [clip('tunnel_goodbye', 140, N, 'goodbye', [key(140, 570, 470)])]]
    lay += A.layers()
    lay.append([art('common/baby_heart', 44, 76, [key(44, bx + 30, 285, 0.4, 0.4), key(52, bx + 30, 270), key(76, bx + 40, 220, 1, 1, 0, 0)])])
    # out of the dark tunnel into the light
    lay.append([clip('tunnel_black', 1, N, 'blackall', [key(1, a=1), key(16, a=0)])])
    lay.append([clip('tunnel_finisher', 161, N, 'finisher')])
    return {'doc': 'The closing: out of the tunnel by the river, the giraffe says hello and goodbye; '
                   'the goodbye clip from 140, the finisher from 161 (it fades to black and ends the level on 222).',
            'frames': N, 'sounds': A.sounds, 'layers': lay}
S['tunnel_closing'] = closing()

# ---------------------------------------------------------------- things that live by themselves
def wob(n, amp, period, x=0, y=0, attr='r'):
    return finish([key(f, x, y, 1, 1, amp * math.sin(2 * math.pi * f / period)) for f in range(1, n + 1)])
def bat():
    N = 244
    ks = []
    for f in range(1, N + 1):
        r, sx = 0, 1
        if 3 <= f <= 60: r = 14 * math.sin(2 * math.pi * (f - 3) / 29)            # swings
        elif 61 <= f <= 140: sx = 1 + 0.25 * math.sin(math.pi * (f - 61) / 80)     # stretches
        elif 141 <= f <= 206: r = 4 * math.sin(2 * math.pi * (f - 141) / 13)       # wriggles
        ks.append(key(f, 0, 0, sx, 1, r))
    return {'doc': 'The bat under the roof: rests (1..2), "s1" swings, "s2" stretches, "s3" wriggles.',
            'frames': N, 'labels': {'s1': 3, 's2': 61, 's3': 141}, 'sounds': {'61': 'tunnel/squeak_small'},
            'layers': [[art('tunnel/bat', 1, N, finish(ks))]]}
S['tunnel_bat'] = bat()
def mouse():
    N = 180
    ks = []
    for f in range(1, N + 1):
        x, y, r = 0, 0, 0
        if 5 <= f <= 26: y = -6 * math.sin(math.pi * (f - 5) / 21)                    # s1 peeks up
        elif 27 <= f <= 59: r = 8 * math.sin(2 * math.pi * (f - 27) / 11)           # s2 sniffs
        elif 60 <= f <= 89: x = -10 * math.sin(math.pi * (f - 60) / 29)              # s3 looks out
        elif 90 <= f <= 146: x = 30 * math.sin(math.pi * (f - 90) / 56)              # s4 runs out and back
        elif f >= 147: y = -10 * abs(math.sin(2 * math.pi * (f - 147) / 16))         # s5 hops
        ks.append(key(f, x, y, 1, 1, r))
    return {'doc': 'The mouse at its hole: rests (1..4), five specials.', 'frames': N,
            'labels': {'s1': 5, 's2': 27, 's3': 60, 's4': 90, 's5': 147},
            'sounds': {'6': 'tunnel/squeak_small', '148': 'tunnel/squeak_small'},
            'layers': [[art('tunnel/mousehole', 1, N)], [art('tunnel/mouse', 1, N, finish(ks))]]}
S['tunnel_mouse'] = mouse()
S['tunnel_lantern'] = {'doc': 'The lantern; its flame flickers.', 'frames': 24,
                       'layers': [[art('tunnel/lantern', 1, 24)],
                                  [art('tunnel/flame', 1, 24, finish([key(f, 0, -18, 1 + 0.08 * math.sin(f), 1 + 0.12 * math.sin(f * 1.7)) for f in range(1, 25)]))]]}
S['tunnel_glow'] = {'doc': 'Glow-worms on the roof, twinkling.', 'frames': 150,
                    'layers': [[art('tunnel/glow', 1, 150, finish([key(f, 0, 0, 1, 1, 0, 0.55 + 0.45 * math.sin(2 * math.pi * f / 150)) for f in range(1, 151)]))],
                               [art('tunnel/glow', 1, 150, finish([key(f, 120, 14, 0.8, 0.8, 30, 0.55 + 0.45 * math.cos(2 * math.pi * f / 75)) for f in range(1, 151)]))]]}
S['tunnel_lamp'] = {'doc': 'A lamp hanging from the roof, swinging.', 'frames': 70,
                    'layers': [[art('tunnel/lamp', 1, 70, wob(70, 7, 70))]]}
S['tunnel_arch'] = {'doc': 'The arch in front of the tunnel; lets taps through.', 'frames': 1,
                    'layers': [[art('tunnel/arch', 1)]]}

# ---------------------------------------------------------------- the tunnel scene and the level
btn('tunnel_btn_holeplate', -40, -40, 40, 40)
S['tunnel_scene'] = {
    'doc': 'The tunnel: the right half (baby, plant, wheel, pipe), the water, the left half (door, vent).', 'frames': 1,
    'layers': [[art('tunnel/tunnel_bg', 1)],
               [clip('tunnel_glow', 1, 1, None, [key(1, 130, 26)])],
               [clip('tunnel_lamp', 1, 1, None, [key(1, 296, 0)])],
               [clip('tunnel_bat', 1, 1, None, [key(1, 770, 14)])],
               [clip('tunnel_lantern', 1, 1, None, [key(1, 250, 250)])],
               [clip('tunnel_mouse', 1, 1, None, [key(1, 800, FL)])],
               [clip('tunnel_pipe', 1, 1, 'pipe')],
               [clip('tunnel_btn_holeplate', 1, 1, 'butr', [key(1, *HOLE_R)])],
               [clip('tunnel_btn_holeplate', 1, 1, 'butl', [key(1, *HOLE_L)])],
               [clip('tunnel_floorbg', 1, 1, 'floorbg')],
               [clip('tunnel_venta', 1, 1, 'venta')],
               [clip('tunnel_galgalinhole', 1, 1, 'galgalinhole')],
               [clip('tunnel_galgalinhole2', 1, 1, 'galgalinhole2')],
               [clip('tunnel_door', 1, 1, 'door')],
               [clip('tunnel_galgal2', 1, 1, 'galgal2')],
               [clip('tunnel_plant', 1, 1, 'plant')],
               [clip('tunnel_galgaltake', 1, 1, 'galgaltake')],
               [clip('tunnel_gal1', 1, 1, 'gal1')],
               [clip('tunnel_galr', 1, 1, 'galr')],
               [clip('tunnel_galgal', 1, 1, 'galgal')],
               [clip('tunnel_baby', 1, 1, 'baby')],
               [clip('tunnel_babyr', 1, 1, 'babyr')],
               [clip('tunnel_arch', 1, 1, None)]]}
S['Level3'] = {'doc': 'Level 3, the tunnel: 1 start, 2 play, 3..27 the closing stretch.', 'frames': 27,
               'layers': [[clip('tunnel_scene', 1, 27, 'tunnel')],
                          [clip('tunnel_tipa', 1, 27, 'tipa', [key(1, OUTLET[0], OUTLET[1])])],
                          [clip('tunnel_closing', 3, 27, 'closing')]]}
# the shell places the level at the middle of the stage: its children are laid out around it
centre(S['Level3']['layers'])

def explicit(symbols):
    """A key that leaves out a scale, rotation or alpha means the default here, but the loader carries the value
    of the key before: write the default out wherever it differs from the key before."""
    DEF = {'sx': 1, 'sy': 1, 'r': 0, 'a': 1}
    for sym in symbols.values():
        for layer in sym.get('layers', []):
            for sp in layer:
                state = dict(DEF)
                for k in sp.get('keys', []):
                    if 's' in k: k['sx'] = k['sy'] = k.pop('s')
                    for a, d in DEF.items():
                        if a not in k and state[a] != d: k[a] = d
                        state[a] = k.get(a, d)
explicit(S)

dump(S, os.path.join(ROOT, 'assets', 'tunnel', 'tunnel.json'))
print('symbols', len(S))
