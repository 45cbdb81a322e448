#!/usr/bin/env python3
# Writes assets/monster/art/*.svg: the monster's garden, the door, the tree, the mushrooms, the worm, the fly,
# the flower and the monster. Each piece keeps track of its own box, so the viewBox fits what is drawn.
# Run: python3 tools/art/monster/gen.py
import math, os, re, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
from lib import O, SKIN, RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK, WHITE, CREAM, svg

AREA = 'monster'
WOOD, WOOD_D, WOOD_L = '#b47a45', '#8f5c30', '#d39a62'
LEAF, LEAF_D, LEAF_L = '#6cc56c', '#4fa552', '#9be08a'
MON, MON_D, MON_L = '#9b7fe0', '#7a5fc4', '#c9b6f7'
STONE, STONE_D = '#cfc3dc', '#b3a5c4'
WATER, WATER_D = '#7cc8f5', '#4fa6dd'
GOLD, GOLD_D = '#ffd447', '#e2a63a'
TONGUE, MOUTH_IN = '#ff8c94', '#c4505a'


def n(v):
    s = f'{v:.1f}'
    return s[:-2] if s.endswith('.0') else s


class Pic:
    """SVG elements with the points that bound them (control points included, stroke added)."""
    def __init__(self):
        self.parts, self.pts = [], []

    def add(self, el, pts, pad):
        self.parts.append(el)
        for x, y in pts:
            self.pts += [(x - pad, y - pad), (x + pad, y + pad)]
        return self

    def st(self, w, col=O):
        return f'stroke="{col}" stroke-width="{n(w)}" stroke-linejoin="round" stroke-linecap="round"' if w else 'stroke="none"'

    def circle(self, cx, cy, r, fill, w=3, op=None):
        o = f' opacity="{op}"' if op else ''
        return self.add(f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="{fill}" {self.st(w)}{o}/>',
                        [(cx - r, cy - r), (cx + r, cy + r)], w / 2)

    def ellipse(self, cx, cy, rx, ry, fill, w=3, rot=0, op=None):
        o = f' opacity="{op}"' if op else ''
        tr = f' transform="rotate({n(rot)} {n(cx)} {n(cy)})"' if rot else ''
        m = max(rx, ry) if rot else None
        pts = [(cx - m, cy - m), (cx + m, cy + m)] if rot else [(cx - rx, cy - ry), (cx + rx, cy + ry)]
        return self.add(f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{fill}" {self.st(w)}{tr}{o}/>', pts, w / 2)

    def rect(self, x, y, w_, h, fill, w=3, rx=0, op=None):
        o = f' opacity="{op}"' if op else ''
        r = f' rx="{n(rx)}"' if rx else ''
        return self.add(f'<rect x="{n(x)}" y="{n(y)}" width="{n(w_)}" height="{n(h)}"{r} fill="{fill}" {self.st(w)}{o}/>',
                        [(x, y), (x + w_, y + h)], w / 2)

    def path(self, d, fill, w=3, op=None, col=O):
        o = f' opacity="{op}"' if op else ''
        nums = [float(v) for v in re.findall(r'-?\d+(?:\.\d+)?', d)]
        pts = list(zip(nums[0::2], nums[1::2]))
        return self.add(f'<path d="{d}" fill="{fill}" {self.st(w, col)}{o}/>', pts, w / 2)

    def line(self, d, w=3, col=O, op=None):
        return self.path(d, 'none', w, op, col)

    def tube(self, d, w, fill, ow=3):
        self.line(d, w + 2 * ow, O)
        return self.line(d, w, fill)

    def poly(self, pts, fill, w=3):
        return self.path('M' + ' L'.join(f'{n(x)},{n(y)}' for x, y in pts) + ' Z', fill, w)

    def group(self, other, tx=0, ty=0, rot=0, sx=1, sy=1):
        tr = f'translate({n(tx)} {n(ty)})' + (f' rotate({n(rot)})' if rot else '') + \
             (f' scale({n(sx)} {n(sy)})' if (sx, sy) != (1, 1) else '')
        a = math.radians(rot)
        pts = []
        for x, y in other.pts:
            x, y = x * sx, y * sy
            pts.append((tx + x * math.cos(a) - y * math.sin(a), ty + x * math.sin(a) + y * math.cos(a)))
        self.parts.append(f'<g transform="{tr}">' + ''.join(other.parts) + '</g>')
        self.pts += pts
        return self

    def box(self, pad=2):
        xs = [p[0] for p in self.pts]; ys = [p[1] for p in self.pts]
        x0, y0 = math.floor(min(xs)) - pad, math.floor(min(ys)) - pad
        return (x0, y0, math.ceil(max(xs)) + pad - x0, math.ceil(max(ys)) + pad - y0)


PIECES = {}


def piece(name, pic, vb=None, defs=''):
    PIECES[name] = (pic, vb, defs)
    return pic


def write():
    for name, (pic, vb, defs) in PIECES.items():
        box = vb or pic.box()
        svg(AREA, name, box, ''.join(pic.parts), defs)
    print(len(PIECES), 'pictures')


def eyes(p, cx, cy, r=9, look=(0, 0), gap=14):
    for s in (-1, 1):
        p.circle(cx + s * gap, cy, r, WHITE, 2)
        p.circle(cx + s * gap + look[0], cy + look[1], r * 0.5, O, 0)
        p.circle(cx + s * gap + look[0] - r * 0.2, cy + look[1] - r * 0.2, r * 0.18, WHITE, 0)
    return p


def smile(p, cx, cy, w=10, h=6, sw=2.5):
    return p.line(f'M{n(cx - w)},{n(cy)} Q{n(cx)},{n(cy + h)} {n(cx + w)},{n(cy)}', sw)


# ---------------------------------------------------------------- background
def background():
    p = Pic()
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#cdb8f2"/>'
            '<stop offset="1" stop-color="#fbeefa"/></linearGradient>')
    p.rect(0, 0, 840, 530, 'url(#sky)', 0)
    for x, y, r in [(70, 40, 3), (240, 26, 2.5), (400, 52, 3), (610, 30, 2.5), (770, 60, 2)]:
        p.circle(x, y, r, '#fff8d6', 0)
    # soft far hills
    p.path('M0,330 C120,270 230,300 330,320 C450,260 560,300 690,280 L840,300 L840,530 L0,530 Z', '#c4e6c6', 0)
    p.path('M0,380 C150,340 260,370 380,360 C500,330 620,370 840,350 L840,530 L0,530 Z', '#ace0a4', 0)
    # the stone wall with the door's arch (the door itself is its own clip)
    p.path('M690,150 Q700,138 720,140 L840,140 L840,490 L690,490 Z', STONE, 0)
    for y in range(160, 490, 34):
        off = 0 if (y // 34) % 2 else 22
        for x in range(700 + off, 840, 46):
            p.rect(x, y, 40, 28, STONE_D, 0, 6, op='0.55')
    p.path('M690,150 Q700,138 720,140 L840,140', 'none', 3)
    p.line('M690,150 L690,490', 3)
    # ground
    p.path('M0,458 C140,448 300,462 460,452 C600,446 720,458 840,452 L840,530 L0,530 Z', '#9fd886', 0)
    p.path('M0,492 C200,484 420,498 840,488 L840,530 L0,530 Z', '#8ccc74', 0)
    for x, y in [(300, 470), (520, 506), (640, 476), (410, 514), (30, 470), (790, 505)]:
        p.line(f'M{x},{y} L{x - 4},{y - 10} M{x},{y} L{x + 1},{y - 12} M{x},{y} L{x + 6},{y - 9}', 2, '#5fa552')
    p.ellipse(600, 512, 16, 7, STONE, 2)
    p.ellipse(360, 520, 12, 5, STONE, 2)
    piece('bg', p, (0, 0, 840, 530), defs)


# ---------------------------------------------------------------- the tree, nest and branch
def tree():
    t = Pic()  # trunk: foot at (0,0), 285 tall
    t.path('M-24,0 C-20,-90 -20,-190 -16,-285 L16,-285 C20,-190 22,-90 26,0 Q0,8 -24,0 Z', WOOD, 3)
    t.line('M-6,-40 Q-10,-80 -4,-120 M8,-150 Q4,-190 9,-230', 2, WOOD_D)
    # a bough to the right where the nest sits
    t.tube('M10,-150 Q40,-160 75,-152', 12, WOOD, 3)
    piece('tree_trunk', t)
    c = Pic()  # crown: (0,0) at the top of the trunk
    for x, y, r in [(-95, -40, 52), (-40, -85, 62), (30, -95, 60), (95, -45, 52), (0, -30, 58), (-60, 0, 40), (65, 0, 40)]:
        c.circle(x, y, r, LEAF, 4)
    for x, y, r in [(-95, -40, 52), (-40, -85, 62), (30, -95, 60), (95, -45, 52), (0, -30, 58), (-60, 0, 40), (65, 0, 40)]:
        c.circle(x, y, r - 2, LEAF, 0)
    for x, y, r in [(-50, -100, 18), (30, -110, 16), (90, -60, 14), (-100, -50, 14)]:
        c.circle(x, y, r, LEAF_L, 0, op='0.7')
    # berries at the top of the trunk, where the fly finds its food
    for x, y in [(4, 14), (18, 10), (11, 24), (-8, 20)]:
        c.circle(x, y, 7, RED, 2)
        c.circle(x - 2, y - 2, 2, WHITE, 0)
    c.line('M4,4 L10,-4 M18,2 L12,-4', 2, LEAF_D)
    piece('tree_crown', c)
    nest = Pic()
    nest.path('M-38,-8 Q-36,18 0,20 Q36,18 38,-8 Q0,2 -38,-8 Z', WOOD_L, 3)
    for i in range(-30, 31, 10):
        nest.line(f'M{i - 6},-2 Q{i},10 {i + 6},14', 2, WOOD_D)
    nest.path('M-38,-8 Q0,-16 38,-8', 'none', 3)
    piece('nest', nest)
    b = Pic()  # the loose branch: pivot at its right end, lying to the left
    b.tube('M6,0 Q-50,-6 -118,4', 11, WOOD, 3)
    b.tube('M-60,-3 Q-78,-22 -96,-30', 6, WOOD, 3)
    for x, y, a in [(-96, -30, -150), (-118, 4, 180), (-40, -6, -110), (-80, 2, 120)]:
        lf = Pic()
        lf.path('M0,0 C8,-10 22,-10 30,0 C22,10 8,10 0,0 Z', LEAF, 2.5)
        b.group(lf, x, y, a)
    piece('branch', b)
    bird = Pic()
    bird.ellipse(0, -16, 20, 16, BLUE, 3)
    bird.circle(12, -30, 12, BLUE, 3)
    bird.path('M22,-32 L34,-28 L22,-24 Z', ORANGE, 2)
    bird.circle(14, -33, 3, O, 0)
    bird.path('M-18,-18 L-34,-26 L-30,-10 Z', BLUE, 3)
    bird.ellipse(0, -10, 10, 7, '#bfe2fb', 0)
    piece('bird', bird)
    bs = Pic()
    bs.ellipse(0, -16, 20, 16, BLUE, 3)
    bs.circle(12, -30, 12, BLUE, 3)
    bs.path('M22,-36 L36,-36 L22,-30 Z', ORANGE, 2)
    bs.path('M22,-28 L34,-22 L22,-25 Z', ORANGE, 2)
    bs.circle(14, -33, 3, O, 0)
    bs.path('M-18,-18 L-34,-26 L-30,-10 Z', BLUE, 3)
    bs.ellipse(0, -10, 10, 7, '#bfe2fb', 0)
    piece('bird_sing', bs)
    w = Pic()
    w.path('M0,0 C-8,-6 -26,-4 -30,6 C-20,10 -6,8 0,0 Z', '#3f8fd0', 2.5)
    piece('bird_wing', w)
    note = Pic()
    note.ellipse(-5, 6, 7, 5, PURPLE, 2, -20)
    note.line('M1,5 L1,-14 Q8,-12 10,-6', 3)
    piece('note', note)


# ---------------------------------------------------------------- mushrooms, worm
MUSH = [('#ef5b5b', WHITE), ('#ff9f43', CREAM), ('#ffd447', WHITE), ('#5aa9e6', WHITE), ('#b18cff', WHITE)]


def mushrooms():
    for i, (cap, dot) in enumerate(MUSH, 1):
        p = Pic()
        h = [58, 68, 54, 66, 60][i - 1]
        p.path(f'M-13,0 C-15,-{h * 0.4:.0f} -12,-{h * 0.55:.0f} -11,-{h * 0.6:.0f} L11,-{h * 0.6:.0f} '
               f'C12,-{h * 0.55:.0f} 15,-{h * 0.4:.0f} 13,0 Q0,5 -13,0 Z', CREAM, 3)
        top = -h
        p.path(f'M-33,{top + 26} C-33,{top - 4} 33,{top - 4} 33,{top + 26} Q0,{top + 34} -33,{top + 26} Z', cap, 3)
        for dx, dy, r in [(-18, 12, 5), (0, 4, 6), (17, 13, 5)]:
            p.circle(dx, top + dy, r, dot, 0)
        # a friendly face on the stem
        p.circle(-5, -h * 0.32, 2.2, O, 0)
        p.circle(5, -h * 0.32, 2.2, O, 0)
        smile(p, 0, -h * 0.22, 4, 3, 1.8)
        piece(f'mush{i}', p)
    hole = Pic()
    hole.ellipse(0, 0, 20, 7, '#6b4a30', 2)
    hole.ellipse(0, 1, 14, 4, '#3d2818', 0)
    piece('hole', hole)
    for k, bend in [('a', 5), ('b', -5)]:
        w = Pic()  # climbing worm: tail at (0,0), head up at y -42
        d = f'M0,0 C{bend},-12 {-bend},-26 0,-36'
        w.tube(d, 14, '#ff9cae', 3)
        for y in (-8, -16, -24):
            w.line(f'M-6,{y + (bend / 5):.1f} L6,{y - (bend / 5):.1f}', 1.5, '#e07088')
        w.circle(0, -40, 10, '#ff9cae', 3)
        w.circle(-4, -42, 2.2, O, 0)
        w.circle(4, -42, 2.2, O, 0)
        smile(w, 0, -37, 3, 2, 1.5)
        piece(f'worm_{k}', w)
    pk = Pic()
    pk.path('M-10,4 C-10,-8 -8,-14 0,-16 C8,-14 10,-8 10,4 Z', '#ff9cae', 3)
    pk.circle(-4, -8, 2, O, 0)
    pk.circle(4, -8, 2, O, 0)
    piece('worm_peek', pk)
    bump = Pic()  # the worm bumps into the branch: a little star
    bump.poly([(0, -12), (3, -4), (12, -4), (5, 1), (8, 10), (0, 5), (-8, 10), (-5, 1), (-12, -4), (-3, -4)], YELLOW, 2)
    piece('bump', bump)


# ---------------------------------------------------------------- the monster
def monster():
    b = Pic()  # body: feet at (0,0)
    b.path('M-92,-10 C-100,-110 -80,-200 0,-208 C80,-200 100,-110 92,-10 Q0,8 -92,-10 Z', MON, 4)
    b.path('M-60,-30 C-70,-100 -50,-150 0,-154 C50,-150 70,-100 60,-30 Q0,-18 -60,-30 Z', MON_L, 0)
    for x, y in [(-70, -150), (72, -120), (-62, -60), (66, -50)]:
        b.circle(x, y, 6, MON_D, 0, op='0.6')
    piece('monster_body', b)
    belly = Pic()
    for dy in (0, 20, 40):
        belly.line(f'M-26,{dy} Q0,{dy + 8} 26,{dy}', 2.5, MON_D)
    piece('monster_belly', belly)
    foot = Pic()
    foot.path('M-30,0 C-32,-18 -18,-26 0,-26 C18,-26 32,-18 30,0 Q0,6 -30,0 Z', MON_D, 3)
    for x in (-16, 0, 16):
        foot.path(f'M{x - 5},0 L{x},8 L{x + 5},0 Z', WHITE, 2)
    piece('monster_foot', foot)
    arm = Pic()  # shoulder at (0,0), hanging
    arm.path('M-14,-4 C-18,20 -19,44 -17,62 Q-4,74 9,63 C12,44 13,20 14,-4 Q0,-12 -14,-4 Z', MON, 3)
    arm.path('M-9,30 Q-4,34 2,30', 'none', 2, col=MON_D)
    for x in (-14, -4, 6):
        arm.path(f'M{x - 4},68 L{x},80 L{x + 4},68 Z', WHITE, 2)
    # drawn at the resting angle, so the arms at rest need no turning (turned pictures lose their smooth edge)
    for side, nm in ((-1, 'l'), (1, 'r')):
        a = Pic()
        a.group(arm, 0, 0, -side * 12)
        piece('monster_arm_' + nm, a)
    h = Pic()  # the head: centre at (0,0)
    for s in (-1, 1):
        h.path(f'M{s * 40},-52 Q{s * 52},-92 {s * 30},-100 Q{s * 36},-78 {s * 22},-58 Z', CREAM, 3)
    h.path('M-86,0 C-86,-60 -50,-70 0,-70 C50,-70 86,-60 86,0 C86,50 50,62 0,62 C-50,62 -86,50 -86,0 Z', MON, 4)
    h.ellipse(0, 26, 52, 28, MON_L, 0)
    piece('monster_head', h)
    ear = Pic()  # ear root at (0,0), pointing out to the right
    ear.path('M0,-12 C20,-26 44,-20 50,-4 C42,8 20,14 0,10 Z', MON, 3)
    ear.path('M8,-4 C20,-12 34,-10 40,-3 C32,3 20,5 8,3 Z', PINK, 0)
    piece('monster_ear', ear)
    # faces, drawn over the head's centre
    def face(name, kind):
        f = Pic()
        if kind == 'neutral':
            eyes(f, 0, -22, 13, (2, 2), 26)
            f.path('M-30,14 Q0,44 30,14 Q0,24 -30,14 Z', MOUTH_IN, 3)
            f.path('M-18,17 L-14,26 L-10,19 Z M10,19 L14,26 L18,17 Z', WHITE, 1.5)
        elif kind == 'angry':
            eyes(f, 0, -18, 12, (0, 3), 26)
            f.line('M-44,-40 L-12,-28 M44,-40 L12,-28', 5)
            f.path('M-36,20 Q0,2 36,20 Q36,48 0,48 Q-36,48 -36,20 Z', MOUTH_IN, 3)
            f.path('M-26,18 L-20,30 L-14,14 Z M14,14 L20,30 L26,18 Z', WHITE, 1.5)
        elif kind == 'yum_a':
            f.line('M-38,-22 Q-26,-34 -14,-22 M14,-22 Q26,-34 38,-22', 4)
            f.path('M-22,16 Q0,34 22,16 Q0,22 -22,16 Z', MOUTH_IN, 3)
            f.ellipse(0, 26, 12, 6, TONGUE, 2)
            f.circle(-52, 8, 9, PINK, 0, op='0.7')
            f.circle(52, 8, 9, PINK, 0, op='0.7')
        elif kind == 'yum_b':
            f.line('M-38,-22 Q-26,-34 -14,-22 M14,-22 Q26,-34 38,-22', 4)
            f.path('M-14,18 Q0,26 14,18', 'none', 3)
            f.circle(-52, 8, 9, PINK, 0, op='0.7')
            f.circle(52, 8, 9, PINK, 0, op='0.7')
        elif kind == 'look':
            eyes(f, 0, -22, 13, (6, 0), 26)
            smile(f, 4, 18, 18, 10, 3.5)
        elif kind == 'dizzy':
            for s in (-1, 1):
                f.circle(s * 26, -22, 13, WHITE, 2)
                f.line(f'M{s * 26 - 7},-29 L{s * 26 + 7},-15 M{s * 26 + 7},-29 L{s * 26 - 7},-15', 3)
            f.path('M-20,20 Q0,12 20,20 Q10,30 0,26 Q-10,30 -20,20 Z', MOUTH_IN, 3)
            f.path('M4,24 Q10,44 18,36 Q16,28 10,24 Z', TONGUE, 2)
        elif kind == 'sleep':
            for s in (-1, 1):
                f.line(f'M{s * 26 - 12},-20 Q{s * 26},-10 {s * 26 + 12},-20', 4)
            f.ellipse(0, 22, 9, 7, MOUTH_IN, 3)
        piece('face_' + name, f)
    for nm in ('neutral', 'angry', 'yum_a', 'yum_b', 'look', 'dizzy', 'sleep'):
        face(nm, nm)
    sn = Pic()
    sn.circle(0, 0, 14, '#e8f6ff', 3, op='0.9')
    sn.circle(-4, -5, 4, WHITE, 0)
    piece('snore', sn)
    t = Pic()  # tongue: root at (0,0), pointing down, 238 long
    t.path('M-12,0 C-14,80 -12,170 -16,226 C-10,244 10,244 16,226 C12,170 14,80 12,0 Z', TONGUE, 3)
    t.line('M0,30 L0,210', 2, '#e0606c')
    piece('tongue', t)
    pd = Pic()
    pd.ellipse(0, 0, 48, 13, WATER, 3)
    pd.ellipse(-12, -3, 16, 4, '#bfe6ff', 0)
    piece('puddle', pd)
    sp = Pic()
    sp.ellipse(0, 0, 40, 10, 'none', 3)
    sp.path('M-26,0 L-34,-22 L-16,-6 L-10,-34 L0,-8 L10,-34 L16,-6 L34,-22 L26,0 Z', '#bfe6ff', 3)
    for x, y in [(-38, -34), (0, -48), (38, -34)]:
        sp.circle(x, y, 6, WATER, 2.5)
    piece('splash', sp)


# ---------------------------------------------------------------- the flower and its drops
def flower():
    v = Pic()  # vine from the top of the screen down to the flower's head at (0,0)
    v.tube('M12,-160 C-10,-120 20,-80 0,-40', 8, LEAF_D, 3)
    for x, y, a in [(10, -130, -30), (4, -90, 200), (8, -60, -20)]:
        lf = Pic()
        lf.path('M0,0 C8,-10 22,-10 30,0 C22,10 8,10 0,0 Z', LEAF, 2.5)
        v.group(lf, x, y, a)
    piece('vine', v)
    for name, petal, petal_d, centre in [('flower_head', '#ff8fb1', '#ff6f9a', YELLOW),
                                         ('flower_sick', '#b9c77a', '#97a85a', '#c9b36a')]:
        p = Pic()
        for i in range(8):
            a = i * 45
            pt = Pic()
            pt.path('M0,0 C-18,-22 -16,-52 0,-58 C16,-52 18,-22 0,0 Z', petal, 3)
            p.group(pt, 0, 0, a)
        p.circle(0, 0, 34, centre, 3)
        if name == 'flower_sick':
            for s in (-1, 1):
                p.line(f'M{s * 12 - 6},-10 Q{s * 12},-4 {s * 12 + 6},-10', 3)
            p.circle(22, -18, 4, '#bfe6ff', 2)
        else:
            eyes(p, 0, -8, 6, (0, 2), 12)
            p.circle(-22, 6, 5, PINK, 0, op='0.7')
            p.circle(22, 6, 5, PINK, 0, op='0.7')
        piece(name, p)
    m1 = Pic()
    smile(m1, 0, 0, 10, 7, 3)
    piece('flower_mouth', m1)
    m2 = Pic()
    m2.ellipse(0, 4, 10, 9, MOUTH_IN, 3)
    piece('flower_mouth_open', m2)
    arm = Pic()  # a leaf held out like a little plate: root at (0,0), out to the left
    arm.line('M0,0 Q-14,6 -26,4', 4, LEAF_D)
    arm.path('M-22,4 C-34,-8 -62,-8 -74,4 C-62,16 -34,16 -22,4 Z', LEAF, 3)
    arm.line('M-28,4 L-66,4', 1.5, LEAF_D)
    piece('leaf_arm', arm)
    for name, col, dark in [('drop', WATER, WATER_D), ('drop_bad', '#a77be0', '#7a4fb8')]:
        d = Pic()
        d.path('M0,-22 C8,-8 16,3 16,11 C16,21 8,27 0,27 C-8,27 -16,21 -16,11 C-16,3 -8,-8 0,-22 Z', col, 3)
        d.ellipse(-4, 6, 3, 5, WHITE, 0, op='0.8')
        if name == 'drop_bad':
            d.circle(4, 12, 2.5, '#7ad36c', 0)
        piece(name, d)


# ---------------------------------------------------------------- the fly, food, worm in its legs
def fly():
    b = Pic()  # centre of the body at (0,0), head to the right
    b.ellipse(-4, 0, 16, 11, '#5b5f73', 3)
    for x in (-12, -4, 4):
        b.line(f'M{x},-9 L{x},9', 2, '#8b90a8')
    b.circle(14, -2, 10, '#5b5f73', 3)
    b.circle(17, -5, 5, '#ff6f6f', 1.5)
    b.circle(18, -6, 1.6, WHITE, 0)
    b.line('M-8,10 L-10,18 M0,10 L0,18 M8,10 L10,18', 2)
    piece('fly_body', b)
    w = Pic()
    w.ellipse(0, -14, 9, 15, '#e8f6ff', 2.5, -20, op='0.9')
    piece('fly_wing', w)
    f = Pic()
    f.circle(0, 0, 8, RED, 2)
    f.circle(-3, -3, 2, WHITE, 0)
    f.line('M0,-8 L3,-13', 2, LEAF_D)
    piece('berry', f)
    w2 = Pic()  # a small worm dangling
    w2.tube('M0,0 C6,6 -6,14 0,22', 8, '#ff9cae', 2.5)
    w2.circle(0, 24, 6, '#ff9cae', 2.5)
    w2.circle(-2, 24, 1.5, O, 0)
    w2.circle(2, 24, 1.5, O, 0)
    piece('worm_small', w2)


# ---------------------------------------------------------------- the key, the door, the chain
def door():
    k = Pic()  # the key lying on the ground: centre at (0,0)
    k.circle(-22, 0, 16, GOLD, 3)
    k.circle(-22, 0, 7, '#9fd886', 3)
    k.rect(-8, -5, 44, 10, GOLD, 3, 4)
    k.rect(22, 4, 6, 10, GOLD, 2.5, 2)
    k.rect(32, 4, 6, 8, GOLD, 2.5, 2)
    k.circle(-28, -6, 3, WHITE, 0)
    piece('key', k)
    kh = Pic()  # held: ring at (0,0), pointing up
    kh.circle(0, 0, 11, GOLD, 3)
    kh.circle(0, 0, 4.5, CREAM, 2)
    kh.rect(-4, -40, 8, 30, GOLD, 2.5, 3)
    kh.rect(4, -38, 7, 5, GOLD, 2, 2)
    kh.rect(4, -30, 6, 5, GOLD, 2, 2)
    piece('key_held', kh)
    a = Pic()  # the arch round the door: bottom centre at (0,0)
    a.path('M-72,0 L-72,-200 C-72,-262 72,-262 72,-200 L72,0 L60,0 L60,-198 C60,-248 -60,-248 -60,-198 L-60,0 Z', STONE_D, 3)
    piece('door_arch', a)
    dk = Pic()
    dk.path('M-60,0 L-60,-198 C-60,-248 60,-248 60,-198 L60,0 Z', '#2e1f2a', 3)
    dk.path('M-40,0 L-30,-190 L30,-190 L40,0 Z', '#4a3344', 0, op='0.6')
    piece('door_dark', dk)
    lf = Pic()  # the door leaf: hinge on the right (0,0 at the bottom right), 120 wide
    lf.path('M-120,0 L-120,-198 C-120,-248 0,-248 0,-198 L0,0 Z', WOOD, 3)
    for x in (-90, -60, -30):
        lf.line(f'M{x},-4 L{x},{-222 if x == -60 else -212}', 2.5, WOOD_D)
    lf.rect(-116, -204, 112, 14, '#8d8aa0', 2.5, 3)
    lf.rect(-116, -60, 112, 14, '#8d8aa0', 2.5, 3)
    lf.circle(-100, -112, 9, GOLD, 3)  # handle
    lf.ellipse(-60, -172, 11, 14, GOLD, 3)  # keyhole plate
    lf.path('M-60,-178 L-60,-164', 'none', 4, col='#3d2818')
    lf.circle(-60, -178, 3.5, '#3d2818', 0)
    piece('door_leaf', lf)
    ch = Pic()  # the chain across the top of the door, between the hooks at (-56,0) and (56,0)
    for i in range(9):
        t = i / 8
        x = -56 + 112 * t
        y = 16 * math.sin(math.pi * t)
        ch.ellipse(x, y, 8, 5, '#a9a7b8', 3, 0 if i % 2 else 90)
    ch.circle(-56, 0, 5, '#6b687d', 2)
    ch.circle(56, 0, 5, '#6b687d', 2)
    ch.rect(-12, 12, 24, 20, '#8d8aa0', 3, 4)
    ch.path('M-7,12 L-7,4 Q0,-4 7,4 L7,12', 'none', 3)
    piece('chain', ch)
    for side in (-1, 1):
        hl = Pic()  # half a broken chain hanging from its hook at (0,0)
        for i in range(4):
            hl.ellipse(0, 8 + i * 10, 5, 8, '#a9a7b8', 3, 0)
        hl.circle(0, 0, 5, '#6b687d', 2)
        piece('chain_' + ('left' if side < 0 else 'right'), hl)
    ln = Pic()
    ln.line('M0,-28 L0,-18', 3)
    ln.path('M-14,-18 L14,-18 L10,14 L-10,14 Z', '#ffe9a8', 3)
    ln.circle(0, 0, 7, '#ffb347', 0)
    ln.rect(-16, -22, 32, 6, '#6b687d', 2.5, 2)
    ln.rect(-12, 14, 24, 5, '#6b687d', 2.5, 2)
    piece('lantern', ln)
    g = Pic()
    g.poly([(0, -14), (3, -3), (14, 0), (3, 3), (0, 14), (-3, 3), (-14, 0), (-3, -3)], WHITE, 0)
    piece('glint', g)
    sk = Pic()
    sk.poly([(0, -14), (4, -4), (14, -3), (6, 4), (9, 14), (0, 8), (-9, 14), (-6, 4), (-14, -3), (-4, -4)], YELLOW, 2)
    piece('star', sk)


def extras():
    c = Pic()
    for x, y, r in [(-42, -4, 24), (-12, -20, 32), (26, -12, 27), (52, 2, 18), (0, 6, 26), (-30, 10, 18), (34, 8, 18)]:
        c.circle(x, y, r, WHITE, 4)
    for x, y, r in [(-42, -4, 24), (-12, -20, 32), (26, -12, 27), (52, 2, 18), (0, 6, 26), (-30, 10, 18), (34, 8, 18)]:
        c.circle(x, y, r - 2, WHITE, 0)
    piece('cloud', c)
    for k, sy in [('a', 1), ('b', 0.35)]:
        b = Pic()
        w = Pic()
        w.path('M0,0 C-6,-22 -30,-26 -28,-8 C-28,2 -12,4 0,0 Z M0,0 C-4,8 -22,16 -18,4 C-16,0 -8,0 0,0 Z', YELLOW, 2.5)
        b.group(w, 0, 0, 0, 1, sy)
        b.group(w, 0, 0, 0, -1, sy)
        b.ellipse(0, 0, 3.5, 11, O, 0)
        piece('butterfly_' + k, b)
    bl = Pic()  # a small square, stretched over the stage by its clip
    bl.rect(0, 0, 16, 16, '#1e1420', 0)
    piece('black', bl, (0, 0, 16, 16))


if __name__ == '__main__':
    background(); tree(); mushrooms(); monster(); flower(); fly(); door(); extras()
    write()
