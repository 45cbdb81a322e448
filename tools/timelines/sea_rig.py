# The sea baby drawn from the common rig pieces: pose keys per frame, walks, hops and jumps, and the
# things it holds. Used by sea_gen.py.
import math
import rig
from rig import Track, Pose, poses, stop_at_cuts, pieces, key, finish, rot, lerp, explicit

S = 0.85          # the baby is a little smaller here: three parts share the stage
Y = 480           # the sea floor under its feet
HOLD = -30        # right arm a little forward, holding something


# every span here writes its keys' defaults out (explicit): the tables leave them out
def art(name, frm=1, to=None, keys=None): return rig.art(name, frm, to, explicit(keys))
def clip(sym, frm, to, child=None, keys=None): return rig.clip(sym, frm, to, child, explicit(keys))


class Baby:
    """A track of poses for one clip that draws the baby, with its sounds and the frames it hops."""

    def __init__(self, n):
        self.n = n
        self.T = Track()
        self.air = set()       # frames in a hop or jump: the legs do not walk
        self.sounds = {}
        self.P = None

    def snd(self, f, name):
        self.sounds.setdefault(str(f), [])
        if name not in self.sounds[str(f)]: self.sounds[str(f)].append(name)

    def k(self, f, **kw):
        kw.setdefault('s', S)
        self.T.k(f, **kw)
        return self

    def stand(self, f, x, d=0, y=Y, **kw):
        """A pose at rest on the floor (arms, head and crouch as given, else back to neutral)."""
        base = dict(x=x, y=y, d=d, c=0, jy=0, hr=0)
        base.update(kw)
        return self.k(f, **base)

    def walk(self, f0, f1, x0, x1, y=Y, **kw):
        d = 1 if x1 > x0 else -1
        self.k(f0, x=x0, y=y, d=d, c=0, jy=0, **kw)
        self.k(f1, x=x1, y=y, d=d, c=0, jy=0, **kw)
        return self

    def shake(self, f0, f1, amp=10):
        """Shakes the head for no between f0 and f1."""
        n = max(2, (f1 - f0) // 3)
        for i in range(n + 1):
            f = f0 + round(i * (f1 - f0) / n)
            self.k(f, hr=0 if i in (0, n) else (amp if i % 2 else -amp))
        self.snd(f0 + 1, 'common/uhuh')
        return self

    def hop(self, f0, f1, p0, p1, h=60, **kw):
        """A jump through the water from p0 to p1 ((x, y) of the feet), peaking h above the line."""
        d = 1 if p1[0] > p0[0] else -1 if p1[0] < p0[0] else 0
        for f in range(f0, f1 + 1):
            t = (f - f0) / max(1, f1 - f0)
            x = lerp(p0[0], p1[0], t)
            y = lerp(p0[1], p1[1], t) - h * math.sin(math.pi * t)
            self.k(f, x=x, y=y, d=d, c=0, jy=0, **kw)
            self.air.add(f)
        self.snd(f0, 'sea/boing')
        self.snd(f1, 'sea/land')
        return self

    def done(self):
        self.P = poses(self.T, 1, self.n)
        stop_at_cuts(self.P, 1, self.n)
        for f in self.air:   # nor is a hop or a jump through the air
            if f in self.P: self.P[f].walking = False
        for f in range(2, self.n + 1):
            if self.P[f].walking and self.P[f - 1].walking and int(self.P[f].phase * 2) != int(self.P[f - 1].phase * 2):
                self.snd(f, 'common/step')
        self.PC = {f: pieces(self.P[f]) for f in range(1, self.n + 1)}
        return self

    # ---- placing things
    def hand(self, side='R', dx=0, dy=0, r=0, sc=1.0):
        """An item held in a hand: its (0,0) at the hand, nudged by (dx, dy) in the baby's facing."""
        def fn(f):
            pc = self.PC[f]; m = pc['m']; s = self.P[f].s
            hx, hy = pc['hand' + side]
            return (hx + m * dx * s, hy + dy * s, m * sc * s, sc * s, m * r)
        return fn

    def head_at(self, dx=0, dy=0):
        def fn(f):
            x, y, sx, sy, r = self.PC[f]['head']
            return (x + dx * self.P[f].s, y + dy * self.P[f].s, 1, 1, 0)
        return fn

    def keys(self, a, b, fn):
        return finish([key(f, *fn(f)) for f in range(a, b + 1)])

    def piece(self, name):
        return lambda f: self.PC[f][name]

    def layers(self, ranges, head='sea_head', between=(), over=()):
        """The rig as layers of spans over the drawn frame ranges. `between` holds item spans drawn
        between the left arm and the right arm, `over` above the hand."""
        order = [('legL', 'baby_leg', None), ('legR', 'baby_leg', None), ('body', 'baby_body', None),
                 ('head', head, 'head'), ('armL', 'baby_arm', None)]
        out = []
        for name, sym, child in order:
            out.append([clip(sym, a, b, child, self.keys(a, b, self.piece(name))) for a, b in ranges])
        for layer in between: out.append(layer)
        out.append([clip('baby_arm', a, b, None, self.keys(a, b, self.piece('armR'))) for a, b in ranges])
        for layer in over: out.append(layer)
        hand = lambda f: (*self.PC[f]['handR'], self.PC[f]['m'] * self.P[f].s, self.P[f].s, 0)
        out.append([clip('baby_hand', a, b, 'hand', self.keys(a, b, hand)) for a, b in ranges])
        return out


def fixed(x, y, r=0, sx=1, sy=None):
    return lambda f: (x, y, sx, sx if sy is None else sy, r)


def path(points):
    """[(f, x, y, r, s), ...] tweened linearly; (f, fn) takes the point from fn(f)."""
    def res(f):
        rows = []
        for p in points:
            if callable(p[1]):
                x, y, sx, sy, r = p[1](p[0]); rows.append((p[0], x, y, r, sy))
            else: rows.append(p)
        if f <= rows[0][0]: q = rows[0]; return (q[1], q[2], q[4], q[4], q[3])
        for i in range(len(rows) - 1):
            a, b = rows[i], rows[i + 1]
            if a[0] <= f <= b[0]:
                t = (f - a[0]) / max(1, b[0] - a[0])
                s = lerp(a[4], b[4], t)
                return (lerp(a[1], b[1], t), lerp(a[2], b[2], t), s, s, lerp(a[3], b[3], t))
        q = rows[-1]; return (q[1], q[2], q[4], q[4], q[3])
    return res


def arc(f0, f1, p0, p1, h, spin=0, s0=1, s1=1):
    """A thrown thing: from p0 (or fn(f0)) to p1 along an arc h high."""
    def fn(f):
        a = p0(f0) if callable(p0) else p0
        t = min(1, max(0, (f - f0) / max(1, f1 - f0)))
        x = lerp(a[0], p1[0], t); y = lerp(a[1], p1[1], t) - h * math.sin(math.pi * t)
        s = lerp(s0, s1, t)
        return (x, y, s, s, spin * t)
    return fn
