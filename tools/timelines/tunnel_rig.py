# The tunnel's babies: a pose track per clip -> rig layers drawn only on the frames where that clip draws
# the baby, plus the things it holds. Built on rig.py (poses by key frames, walk cycles from distance).
import math
from rig import Track, poses, stop_at_cuts, pieces, key, finish, rot, lerp, clip

def art(name, frm, to=None, keys=None):
    s = {'from': frm, 'art': name}
    if to and to != frm: s['to'] = to
    if keys: s['keys'] = keys
    return s

HOLD = -22          # the right arm a little forward, holding something small
WHEEL_R, WHEEL_L = 28, -28   # both arms in to the belly, holding the wheel in front

class Actor:
    """One clip's drawing of the baby: a Track of poses, the frame ranges where it is drawn, and items."""
    def __init__(self, n, head_sym='baby_head', head_child='head', head_mount=None, hand_child=None, y0=450):
        self.n = n
        self.y0 = y0
        self.hand_child = hand_child
        self.T = Track()
        self.ranges = []          # (first, last) frames where the baby is drawn
        self.items = []           # (kind, a, b, fn) drawn after the arms
        self.sounds = {}
        self.head_sym, self.head_child, self.head_mount = head_sym, head_child, head_mount
    def k(self, f, **kw):
        self.T.k(f, **kw); return self
    def front(self, f, x, **kw):
        kw.setdefault('aR', None); kw.setdefault('aL', None)
        kw.setdefault('y', self.y0)
        return self.k(f, x=x, d=0, c=0, jy=0, hr=0, **kw)
    def draw(self, a, b): self.ranges.append((a, b))
    def snd(self, f, name): self.sounds.setdefault(str(f), []).append(name)
    def build(self):
        P = poses(self.T, 1, self.n)
        stop_at_cuts(P, 1, self.n)
        self.P = P
        self.PC = {f: pieces(P[f]) for f in range(1, self.n + 1)}
        drawn = set()
        for a, b in self.ranges: drawn |= set(range(a, b + 1))
        for f in range(2, self.n + 1):
            if f in drawn and f - 1 in drawn and P[f].walking and int(P[f].phase * 2) != int(P[f - 1].phase * 2):
                if 'common/step' not in self.sounds.get(str(f), []): self.snd(f, 'common/step')
        return self
    def span(self, name, sym, child=None, a=None, b=None):
        spans = []
        for ra, rb in self.ranges:
            ks = finish([key(f, *self.PC[f][name]) for f in range(ra, rb + 1)])
            spans.append(clip(sym, ra, rb, child, ks))
        return spans
    def hand_keys(self, side, fn, a, b):
        return finish([key(f, *fn(f)) for f in range(a, b + 1)])
    def in_hand(self, side='R', dx=0, dy=0, sc=1, r=0):
        def fn(f):
            pc = self.PC[f]; m = pc['m']; s = self.P[f].s
            hx, hy = pc['hand' + side]
            return (hx + m * dx * s, hy + dy * s, sc * s, sc * s, m * r)
        return fn
    def wheel_held(self):
        """the wheel in front of the belly, between both hands (or at the right hand when walking sideways)"""
        def fn(f):
            pc = self.PC[f]
            (rx, ry), (lx, ly) = pc['handR'], pc['handL']
            s = self.P[f].s
            if self.P[f].d == 0: return ((rx + lx) / 2, (ry + ly) / 2 - 4, s, s, 0)
            return (rx + pc['m'] * 14 * s, ry - 4, s, s, 0)
        return fn
    def item(self, sym_or_art, a, b, fn, child=None, is_art=True):
        ks = finish([key(f, *fn(f)) for f in range(a, b + 1)])
        self.items.append(art(sym_or_art, a, b, ks) if is_art else clip(sym_or_art, a, b, child, ks))
    def layers(self, under=(), over=()):
        L = []
        for u in under: L.append(u if isinstance(u, list) else [u])
        L.append(self.span('legL', 'baby_leg'))
        L.append(self.span('legR', 'baby_leg'))
        L.append(self.span('body', 'baby_body'))
        if self.head_mount:   # the inner figure: a mount holding the head with its mouth
            L.append(self.span('head', self.head_mount, 'baby'))
        else:
            L.append(self.span('head', self.head_sym, self.head_child))
        L.append(self.span('armL', 'baby_arm'))
        for it in self.items: L.append([it])
        L.append(self.span('armR', 'baby_arm'))
        hk = []
        for ra, rb in self.ranges:
            hk.append(clip('baby_hand', ra, rb, self.hand_child, finish([key(f, *self.PC[f]['handR'], self.PC[f]['m'] * self.P[f].s, self.P[f].s, 0) for f in range(ra, rb + 1)])))
        L.append(hk)
        if over: L.append(list(over))
        return L

def fixed(x, y, r=0, sc=1):
    return lambda f: (x, y, sc, sc, r)

def along(points):
    """[(f, x, y, r, s)] tweened linearly -> fn(f)"""
    def fn(f):
        if f <= points[0][0]: q = points[0]; return (q[1], q[2], q[4], q[4], q[3])
        for a, b in zip(points, points[1:]):
            if a[0] <= f <= b[0]:
                t = (f - a[0]) / (b[0] - a[0]) if b[0] > a[0] else 1
                s = lerp(a[4], b[4], t)
                return (lerp(a[1], b[1], t), lerp(a[2], b[2], t), s, s, lerp(a[3], b[3], t))
        q = points[-1]; return (q[1], q[2], q[4], q[4], q[3])
    return fn

def arc(f0, f1, x0, y0, x1, y1, h, spin=0):
    def fn(f):
        t = min(1, max(0, (f - f0) / (f1 - f0)))
        return (lerp(x0, x1, t), lerp(y0, y1, t) - h * math.sin(math.pi * t), 1, 1, spin * t)
    return fn
