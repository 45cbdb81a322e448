# Writes assets/story/story.json: the intro and the ending. Run: python3 tools/timelines/story_gen.py [REPO]
import json, math, os, sys
sys.path.insert(0, os.path.dirname(__file__))
from rig import repo
S = {}
IX, IY = 274, 199   # where the shell puts the intro
EX, EY = 420, 264   # and the ending

def art(a, f, t, keys=None):
    d = {"from": f, "to": t, "art": a}
    if keys: d["keys"] = keys
    return d
def clip(sym, f, t, keys=None, child=None):
    d = {"from": f, "to": t, "symbol": sym}
    if child: d["child"] = child
    if keys: d["keys"] = keys
    return d
def k(f, **kw):
    d = {"f": f}
    for n, v in kw.items():
        d[n] = round(v, 2) if isinstance(v, float) else v
    return d

# ---- the baby is the common rig (assets/common/baby.json): baby_head with its mouth, baby_arm, baby_walk;
# only the head turned to the side is the story's own picture, on the common mouth
S["story_head_side"] = {"doc": "head turned to the right, the common mouth on the side", "frames": 96,
    "layers": [[art("story/baby_head_side", 1, 96)], [clip("baby_mouth", 1, 96, [k(1, x=14)], child="mouth")]]}
# the friend at the party: her own head (the common mouth on it), dress, arms and legs
S["story_friend_head"] = {"doc": "the friend's head with the common mouth", "frames": 1,
    "layers": [[art("story/friend_head", 1, 1)], [clip("baby_mouth", 1, 1, child="mouth")]]}
S["story_friend_arm"] = {"doc": "the friend's arm as its own clip, for waving", "layers": [[art("story/friend_arm", 1, 1)]]}
BABY = {"leg": "common/baby_leg", "body": "common/baby_body", "arm": "common/baby_arm", "arm_clip": "baby_arm"}
FRIEND = {"leg": "story/friend_leg", "body": "story/friend_body", "arm": "story/friend_arm", "arm_clip": "story_friend_arm"}

def stand(f, t, head="baby_head", bob=None, armL=None, armR=None, headkeys=None, hand=False, headname="head", look=BABY):
    """A front-facing standing baby over frames f..t; bob: list of (frame, dy)."""
    bob = bob or [(f, 0)]
    def kk(x, y, r=None, extra=None):
        out = []
        for fr, dy in bob:
            d = k(fr, x=x, y=y + dy)
            if r is not None: d["r"] = r
            out.append(d)
        return out
    def withr(keys, rs):
        if not rs: return keys
        # merge rotation keys in (frames of rs may differ from bob frames)
        fr = sorted(set([kk_["f"] for kk_ in keys] + [a for a, _ in rs]))
        def at(lst, x):
            lst = sorted(lst)
            if x <= lst[0][0]: return lst[0][1]
            for (a, va), (b, vb) in zip(lst, lst[1:]):
                if a <= x <= b: return va + (vb - va) * (x - a) / (b - a)
            return lst[-1][1]
        ys = [(kk_["f"], kk_["y"]) for kk_ in keys]
        x0 = keys[0]["x"]
        return [k(x, x=x0, y=float(at(ys, x)), r=float(at(rs, x))) for x in fr]
    legs = [[art(look["leg"], f, t, [k(f, x=-12, y=-40, sx=-1)])], [art(look["leg"], f, t, [k(f, x=12, y=-40)])]]
    body = [[art(look["body"], f, t, kk(0, -40))]]
    hd = [[clip(head, f, t, withr(kk(0, -95), headkeys), child=headname)]]
    aL = [[art(look["arm"], f, t, withr(kk(-28, -88), armL or [(f, 8)]))]]
    rk = withr(kk(28, -88), armR or [(f, -8)])
    aR = [[clip(look["arm_clip"], f, t, rk, child="hand")]] if hand else [[art(look["arm"], f, t, rk)]]
    return legs + body + hd + aL + aR


# ---- the intro's baby ----
layers = []
idle = stand(1, 45, bob=[(1, 0), (23, -2), (45, 0)], headkeys=[(1, 0), (12, 5), (34, -5), (45, 0)],
             armL=[(1, 8), (23, 13), (45, 8)], armR=[(1, -8), (23, -13), (45, -8)])
look = stand(46, 112, head="story_head_side", headkeys=[(46, 0), (52, -8), (98, -8), (108, 6), (112, 6)],
             armR=[(46, -8), (96, -8), (102, -155), (106, -135), (110, -8), (112, -8)])
deter = stand(113, 125, bob=[(113, 0), (116, -3), (119, 0), (122, -3), (125, 0)], headkeys=[(113, 6), (117, 0)])
for i in range(6):
    layers.append(idle[i] + look[i] + deter[i])
layers.append([art("common/baby_tear", 62, 98, [k(62, x=9, y=-124, s=0.5), k(66, s=1.0), k(92, x=9, y=-100, a=1), k(98, y=-96, a=0)]),
               art("common/baby_tear", 99, 104, [k(99, x=-2, y=-100, a=0)])])
layers.append([art("common/baby_tear", 76, 110, [k(76, x=27, y=-122, s=0.4), k(80, s=0.8), k(104, x=27, y=-102, a=1), k(110, y=-98, a=0)])])
layers.append([clip("baby_walk", 126, 193, [k(126, x=0), k(193, x=268)])])
S["story_baby"] = {"doc": "the story's baby: idle 1..45, turnhead from 46: looks at the friend's picture, sad, tears, then sets off",
    "frames": 193, "labels": {"turnhead": 46}, "sounds": {"54": "story/sad", "113": "common/chime"}, "layers": layers}

# ---- the room's ambient figures ----
S["story_cat"] = {"doc": "the cat on the sofa: breathes (1..5), now and then stretches and tilts (6..48)", "frames": 48,
    "layers": [[art("story/cat", 1, 48, [k(1, sy=1.0), k(3, sy=1.03), k(5, sy=1.0), k(14, sy=1.1, sx=0.95), k(20, sy=1.0, sx=1.0, r=0),
                                          k(26, r=-7), k(34, r=6), k(42, r=0), k(48, r=0)])]]}
tail = [(1, [0, 0]), (3, [0, -20, 0]), (16, [0, 15, 0]), (29, [0, -12, 8, 0]), (42, [0, -22, 16, -22, 16, 0]), (67, [0, -10, 0]),
        (75, [0, 8, 0]), (82, [0, -6, 0]), (89, [0, -26, 0]), (100, [0, 12, -12, 12, 0])]
ends = [2, 15, 28, 41, 66, 74, 81, 88, 99, 117]
tspans = []
for (st, rs), en in zip(tail, ends):
    n = len(rs) - 1
    tspans.append(art("story/cat_tail", st, en, [k(round(st + (en - st) * i / n), r=float(rs[i])) for i in range(n + 1)]))
S["story_cat_tail"] = {"doc": "the cat's tail: rest 1..2, nine flicks go1..go9", "frames": 117,
    "labels": {"go%d" % (i + 1): st for i, (st, _) in enumerate(tail[1:])}, "layers": [tspans]}
S["story_clock"] = {"doc": "wall clock: tick-tock (1..26), now and then the hand spins round and it rings (27..80)", "frames": 80,
    "sounds": {"78": "common/chime"},
    "layers": [[art("story/clock", 1, 80, [k(1, r=0), k(70, r=0), k(72, r=-6), k(74, r=6), k(76, r=-6), k(78, r=0)])],
               [art("story/clock_hand", 1, 80, [k(1, r=0), k(12, r=0), k(13, r=4), k(15, r=0), k(27, r=0), k(45, r=120), k(63, r=240), k(78, r=360), k(80, r=360)])]]}
def butterfly(n, step):
    sp = []
    f = 1; i = 0
    while f <= n:
        t = min(n, f + step - 1)
        sp.append(art("shell/butterfly_a" if i % 2 == 0 else "shell/butterfly_b", f, t, [k(f, y=-3.0 if i % 2 else 0.0)]))
        f = t + 1; i += 1
    return {"doc": "a butterfly fluttering in place", "frames": n, "layers": [sp]}
S["story_butterfly_a"] = butterfly(22, 3)
S["story_butterfly_b"] = butterfly(32, 4)
S["story_balloon"] = {"doc": "balloon by the sofa: four sways (3..19, 20..37, 38..60, 61..82); 83..218 it drifts up and away", "frames": 218,
    "layers": [[art("story/balloon", 1, 218, [k(1, r=0), k(3, r=0), k(11, r=4), k(19, r=0), k(28, r=-4), k(37, r=0), k(45, r=5), k(52, r=-3), k(60, r=0),
                                             k(68, r=-5), k(75, r=3), k(82, r=0), k(83, y=0), k(218, y=-420, r=8)])]]}
wing = [k(1, x=2, y=-18, r=0)]
S["story_bird"] = {"doc": "bluebird on the sill: rest 1..2; s1 hops and flaps, s2 flies a loop, s3 pecks and looks round", "frames": 206,
    "labels": {"s1": 3, "s2": 61, "s3": 141}, "sounds": {"3": "story/chirp", "61": "story/chirp", "190": "story/chirp"},
    "layers": [
        [art("story/bird", 1, 2), art("story/bird", 3, 60, [k(3, y=0), k(8, y=-16, ease=60), k(13, y=0), k(20, y=-16), k(25, y=0), k(60, y=0)]),
         art("story/bird", 61, 140, [k(61, x=0, y=0, sx=1), k(78, x=-40, y=-95), k(90, x=-110, y=-120, sx=1), k(92, sx=-1), k(104, x=-170, y=-60), k(112, x=-120, y=-30, sx=-1),
                                    k(114, sx=1), k(128, x=-30, y=-40), k(140, x=0, y=0)]),
         art("story/bird", 141, 206, [k(141, r=0, sx=1), k(145, r=28), k(149, r=0), k(153, r=28), k(157, r=0), k(161, r=28), k(165, r=0),
                                     k(175, sx=1), k(177, sx=-1), k(188, sx=-1), k(190, sx=1), k(206, sx=1)])],
        [art("story/bird_wing", 1, 2, wing),
         art("story/bird_wing", 3, 60, [k(3, x=2, y=-18, r=0), k(8, y=-34, r=-30), k(10, r=10), k(13, y=-18, r=0), k(20, y=-34, r=-30), k(22, r=10), k(25, y=-18, r=0), k(60, r=0)]),
         art("story/bird_wing", 61, 140, [k(f, x=2 + (0 if f < 61 else 0), y=-18, r=(-30 if (f // 3) % 2 else 10)) for f in range(61, 139, 3)] + [k(140, r=0)]),
         art("story/bird_wing", 141, 206, [k(141, x=2, y=-18, r=0), k(145, x=7, y=-16, r=28), k(149, x=2, y=-18, r=0), k(153, x=7, y=-16, r=28), k(157, x=2, y=-18, r=0),
                                          k(161, x=7, y=-16, r=28), k(165, x=2, y=-18, r=0), k(175, x=2, sx=1), k(177, x=-2, sx=-1), k(188, x=-2, sx=-1), k(190, x=2, sx=1)])]]}
# the bird's body keys move it; the wing must follow the same path in s2
S["story_bird"]["layers"][1][2]["keys"] = []
s2 = [(61, 0, 0, 1), (78, -40, -95, 1), (90, -110, -120, 1), (92, -110, -120, -1), (104, -170, -60, -1), (112, -120, -30, -1), (114, -120, -30, 1), (128, -30, -40, 1), (140, 0, 0, 1)]
def s2at(f):
    for a, b in zip(s2, s2[1:]):
        if a[0] <= f <= b[0]:
            t = (f - a[0]) / (b[0] - a[0]); return a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t, a[3] + (b[3] - a[3]) * t
    return 0, 0, 1
for f in list(range(61, 139, 3)) + [140]:
    x, y, sx = s2at(f)
    S["story_bird"]["layers"][1][2]["keys"].append(k(f, x=float(x + 2 * sx), y=float(y - 18), sx=float(sx), r=float(0 if f == 140 else (-30 if (f // 3) % 2 else 10))))

S["story_border"] = {"doc": "an empty marker: the edge of the leaf's drift", "frames": 1}
S["story_leaf"] = {"doc": "the leaf tumbling in the wind", "frames": 40,
    "layers": [[art("story/leaf", 1, 40, [k(1, r=0, sy=1), k(10, r=60, sy=0.6), k(20, r=160, sy=1), k(30, r=250, sy=0.6), k(40, r=360, sy=1)])]]}
S["story_leaf_holder"] = {"doc": "holds the drifting leaf and the edges of its drift", "frames": 83,
    "layers": [[clip("story_border", 1, 83, [k(1, x=380, y=0)], child="xborder")], [clip("story_border", 1, 83, [k(1, x=0, y=160)], child="yborder")],
               [clip("story_leaf", 1, 83, [k(1, x=0, y=0, s=0.7), k(20, x=90, y=50), k(40, x=170, y=30), k(60, x=260, y=100), k(83, x=370, y=150)], child="leaf")]]}

# ---- the intro's closing: outside, the baby walks off down the path ----
path = [(8, 150, 436, 1.0), (22, 205, 464, 1.0), (38, 285, 478, 0.95), (52, 350, 468, 0.88), (66, 412, 440, 0.8), (76, 460, 410, 0.72), (83, 492, 388, 0.66)]
S["story_closing"] = {"doc": "outside the door: the baby walks off down the path; frame 83 starts the street", "frames": 83,
    "sounds": {"1": "common/whoosh", "8": "story/intro_music"},
    "layers": [[art("story/intro_bg2", 1, 83, [k(1, x=-IX, y=-IY, a=0), k(10, a=1)])],
               [clip("story_leaf_holder", 1, 83, [k(1, x=560 - IX, y=170 - IY)])],
               [clip("baby_walk", 8, 83, [k(8, x=path[0][1] - IX, y=path[0][2] - IY, s=1.0, a=0)] + [k(8 + 5, a=1)] +
                     [k(f, x=x - IX, y=y - IY, s=s) for f, x, y, s in path[1:]])],
               [art("shell/dark_cover", 70, 83, [k(70, x=-IX, y=-IY, a=0), k(83, a=1)])]]}

# ---- the intro ----
def st(x, y): return dict(x=x - IX, y=y - IY)
S["Intro"] = {"doc": "the story before the street: at home, the baby misses its friend and sets off", "frames": 577,
    "sounds": {"2": "story/intro_music", "98": "story/intro_music", "194": "story/intro_music", "290": "story/intro_music"},
    "layers": [
        [art("story/intro_bg", 1, 577, [k(1, **st(0, 0))])],
        [clip("story_butterfly_a", 1, 577, child="fly1", keys=[k(1, **st(120, 120), s=0.5), k(150, **st(200, 100)), k(300, **st(150, 180)), k(450, **st(230, 130)), k(577, **st(140, 110))])],
        [clip("story_butterfly_b", 1, 577, child="fly2", keys=[k(1, **st(250, 190), s=0.42), k(180, **st(170, 150)), k(360, **st(250, 110)), k(577, **st(200, 200))])],
        [clip("story_clock", 1, 577, [k(1, **st(440, 120))], child="clock")],
        [clip("story_balloon", 1, 577, [k(1, **st(548, 306))], child="balloon")],
        [clip("story_cat_tail", 1, 577, [k(1, **st(712, 296))], child="tail")],
        [clip("story_cat", 1, 577, [k(1, **st(690, 304))], child="cat")],
        [clip("story_bird", 1, 577, [k(1, **st(245, 256))], child="bird")],
        [clip("story_baby", 1, 577, [k(1, **st(330, 470))], child="baby")],
        [art("common/baby_heart", 392, 440, [k(392, **st(700, 72), s=0.2, a=1), k(402, s=1.2), k(430, **st(712, 40), s=1.0, a=1), k(440, a=0)])],
        [art("shell/dark_cover", 1, 26, [k(1, **st(0, 0), a=1), k(26, a=0)])],
        [clip("story_closing", 510, 577, child="closing")]]}

# ---- the ending ----
def se(x, y): return dict(x=x - EX, y=y - EY)
end_layers = [[] for _ in range(6)]
walk = [clip("baby_walk", 1, 97, [k(1, x=-480, y=206), k(97, x=0, y=206)])]
hop = [(98, 0), (104, -16), (110, 0), (116, -16), (122, 0)]
standing = stand(98, 222, bob=hop + [(222, 0)], hand=True,
                 armL=[(98, 8), (104, 150), (110, 20), (116, 150), (122, 8), (222, 8)],
                 armR=[(98, -8), (104, -150), (110, -20), (116, -150), (122, -8), (146, -8), (152, -150), (158, -125), (164, -150), (170, -125),
                       (176, -150), (182, -125), (188, -150), (194, -8), (222, -8)],
                 headkeys=[(98, 0), (198, 0), (203, -4), (210, 4), (216, 0), (222, 0)])
bl = [walk] + standing + [[art("common/baby_heart", 126, 166, [k(126, x=30, y=-185, s=0.3, a=1), k(134, s=1.0), k(160, x=40, y=-250, a=1), k(166, a=0)])]]
S["story_end_baby"] = {"doc": "the baby comes home: walks in (2..97), hops for joy, waves, says hello (198..222)", "frames": 222,
    "sounds": {"98": "common/giggle", "198": "common/babble1", "213": "common/babble2"},
    "layers": [[s if "symbol" not in s or s.get("child") != None or True else s for s in (lay)] for lay in bl]}
# the walk sits at the ending's floor; the standing pieces stand at the same spot
for lay in S["story_end_baby"]["layers"][1:8]:
    for sp in lay:
        for kk_ in sp.get("keys", []):
            if "y" in kk_: kk_["y"] = round(kk_["y"] + 206, 2)
S["story_star"] = {"doc": "the star: still on 1, jumps from jump to 40 (twice, then rests)", "frames": 40, "labels": {"jump": 2},
    "sounds": {"2": "common/pop", "26": "common/drop"},
    "layers": [[art("story/star", 1, 1), art("story/star", 2, 40, [k(2, y=0, r=0, sx=1, sy=1), k(5, sy=0.8, sx=1.15, y=4), k(8, sy=1.1, sx=0.9, y=-10, ease=60),
                                                              k(16, y=-80, r=180, sy=1, sx=1), k(24, y=0, r=360, ease=-60), k(27, sy=0.75, sx=1.2, y=5), k(32, sy=1.05, sx=0.95, y=0),
                                                              k(36, sy=1, sx=1, r=360), k(40, r=360)])]]}
S["story_hit_star"] = {"doc": "the rate button's hit shape, over the star", "hit": {"ellipse": [0, 0, 60, 60]}}
star_keys = [k(1, x=0, y=-94, s=0.2, a=0), k(188, s=0.2, a=0), k(196, s=1.9, a=1, ease=50), k(202, s=1.6)] + \
            [k(f, s=(1.85 if i % 2 == 0 else 1.6)) for i, f in enumerate(range(310, 399, 12))] + [k(399, s=1.7)]
S["story_rate"] = {"doc": "the closing page: the baby speaks, s jumps twice, from 399 the star rates the game", "frames": 399,
    "sounds": {"190": "common/pop", "399": "shell/fanfare"},
    "layers": [[clip("story_end_baby", 1, 399, child="baby")],
               [clip("story_star", 1, 399, star_keys, child="s")],
               [clip("story_hit_star", 1, 399, [k(1, x=0, y=-94)], child="rate_btn")]]}
def friend():
    hb = [(1, 0), (10, -10), (19, 0), (28, -10), (37, 0), (45, -6), (53, 0), (61, -6), (69, 0)]
    return stand(1, 69, head="story_friend_head", look=FRIEND, bob=hb, hand=True, armL=[(1, 8), (10, 30), (19, 8), (28, 30), (37, 150), (53, 130), (69, 150)],
                 armR=[(1, -8), (20, -150), (28, -120), (37, -150), (45, -120), (53, -150), (61, -120), (69, -150)],
                 headkeys=[(1, 0), (37, 0), (45, -6), (53, 0), (61, 6), (69, 0)])
S["story_friend"] = {"doc": "a little friend at the party: bounces in, cheers on 37, then waves in a loop from loop", "frames": 69,
    "labels": {"loop": 38}, "sounds": {"37": "common/giggle"}, "layers": friend()}
S["story_fade"] = {"doc": "the party fades in from dark and rests on 47 (a stepping clip: 101 steps its parent on)", "frames": 166,
    "layers": [[art("shell/dark_cover", 1, 46, [k(1, **se(0, 0), a=1), k(46, a=0)])]]}
S["story_confetti"] = {"doc": "a handful of confetti falling and spinning; its size is drawn afresh each fall", "frames": 60,
    "layers": [[art("story/confetti", 1, 60, [k(1, x=0, y=-300, r=0), k(20, x=26, y=-110, r=200), k(40, x=-14, y=80, r=380), k(60, x=10, y=290, r=540)])]]}
rain = []
import random as R
R.seed(7)
for i, (x, s0) in enumerate([(-360, 1), (-250, 31), (-150, 12), (-60, 44), (40, 6), (130, 24), (230, 52), (320, 17), (380, 38), (-300, 58)]):
    rain.append([clip("story_confetti", s0, s0 + 59, [k(s0, x=x, y=0)])])
S["story_confetti_rain"] = {"doc": "confetti coming down all over the party", "frames": 120, "layers": rain}
S["story_hit_round"] = {"doc": "a round button's hit shape", "hit": {"ellipse": [0, 0, 40, 40]}}
S["story_return"] = {"doc": "home button: back to the menu", "frames": 48,
    "layers": [[art("shell/btn_return", 1, 48, [k(1, s=1.0), k(24, s=1.06), k(48, s=1.0)])], [clip("story_hit_round", 1, 48, child="btn")]]}
S["Ending"] = {"doc": "the ending: the baby home at the party with its friends", "frames": 1,
    "sounds": {"1": "story/ending_music"},
    "layers": [[art("story/ending_bg", 1, 1, [k(1, **se(0, 0))])],
               [clip("story_friend", 1, 1, [k(1, **se(585, 478), s=0.8)], child="friend")],
               [clip("story_confetti_rain", 1, 1, child="confetti")],
               [clip("story_rate", 1, 1, child="rate")],
               [clip("story_fade", 1, 1, child="fade")],
               [clip("story_return", 1, 1, [k(1, **se(48, 46))], child="back")]]}
# the common walk cycle is silent: the steps go on the clips that walk it (one every half cycle)
def steps(sym, f, t):
    for fr in range(f + 3, t + 1, 6):
        S[sym].setdefault("sounds", {}).setdefault(str(fr), "common/step")
steps("story_baby", 126, 193)
steps("story_closing", 8, 83)
steps("story_end_baby", 1, 97)
out = os.path.join(repo(), "assets", "story", "story.json")
os.makedirs(os.path.dirname(out), exist_ok=True)
with open(out, "w") as fh:
    json.dump({"symbols": S}, fh, indent=1)
