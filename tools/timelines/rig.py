# What every timeline generator shares: keys, spans, the file it writes, and the baby rig (a pose per
# frame -> keys per piece; keys thinned where they are a straight tween).
import json, math, os, sys

def lerp(a, b, t): return a + (b - a) * t

def thin(keys):
    """Drop keys that a linear tween between the kept keys reproduces (every dropped key is checked)."""
    if len(keys) <= 2: return keys
    tol = {'x': 0.25, 'y': 0.25, 'sx': 0.01, 'sy': 0.01, 'r': 0.6, 'a': 0.01}
    def fits(p, n, mids):
        for k in mids:
            t = (k['f'] - p['f']) / (n['f'] - p['f'])
            for a in tol:
                if abs(lerp(p.get(a, DEF[a]), n.get(a, DEF[a]), t) - k.get(a, DEF[a])) > tol[a]: return False
        return True
    out = [keys[0]]
    start = 0
    for i in range(2, len(keys)):
        if not fits(keys[start], keys[i], keys[start + 1:i]):
            out.append(keys[i - 1]); start = i - 1
    out.append(keys[-1])
    return out

DEF = {'x': 0, 'y': 0, 'sx': 1, 'sy': 1, 'r': 0, 'a': 1}

def explicit(keys):
    """The loader carries a missing value on from the key before; our tables mean the default. Write the
    default out wherever the two would differ (a fade to alpha 1 after a key at 0, say)."""
    if not keys: return keys
    out, prev = [], dict(DEF)
    for k in keys:
        k = dict(k)
        for a in DEF:
            if a not in k and not (a in ('sx', 'sy') and 's' in k) and prev[a] != DEF[a]: k[a] = DEF[a]
        for a in DEF:
            prev[a] = k.get(a, k.get('s', DEF[a]) if a in ('sx', 'sy') else DEF[a])
        out.append(k)
    return out

def key(f, x=0, y=0, sx=1, sy=1, r=0, a=1):
    # Leaves out values at their default; the loader carries a missing value on from the key before, so
    # pass a span's keys through explicit() before writing them.
    k = {'f': f, 'x': round(x, 1), 'y': round(y, 1)}
    if abs(sx - 1) > 1e-4: k['sx'] = round(sx, 3)
    if abs(sy - 1) > 1e-4: k['sy'] = round(sy, 3)
    if abs(r) > 1e-3: k['r'] = round(r, 1)
    if abs(a - 1) > 1e-4: k['a'] = round(a, 3)
    return k

def full(k):
    return {a: k.get(a, DEF[a]) for a in DEF} | {'f': k['f']}

def finish(keys):
    keys = thin([full(k) for k in keys])
    return [key(k['f'], k['x'], k['y'], k['sx'], k['sy'], k['r'], k['a']) for k in keys]

def rot(px, py, deg):
    r = math.radians(deg)
    return px * math.cos(r) - py * math.sin(r), px * math.sin(r) + py * math.cos(r)

class Pose:
    """x, y: the baby's origin (between the feet). d: 1 right, -1 left, 0 front. c: crouch 0..1.
    aR/aL: arm angles facing-relative (negative = forward). hr: head tilt. jy: hop. s: scale."""
    def __init__(self, **kw):
        self.x = 215; self.y = 490; self.d = 0; self.c = 0; self.aR = None; self.aL = None
        self.hr = 0; self.jy = 0; self.s = 1; self.phase = 0.0; self.walking = False
        self.__dict__.update(kw)

def pieces(p):
    """Stage transforms of every rig piece for a pose: name -> (x, y, sx, sy, r)."""
    m = -1 if p.d < 0 else 1
    s = p.s
    out = {}
    sn = math.sin(2 * math.pi * p.phase) if p.walking else 0.0
    bob = -3 * (1 - abs(sn)) if p.walking else 0.0
    drop = 14 * p.c
    legsq = 1 - 0.45 * p.c
    lL = (-22 * sn if sn > 0 else -6 * sn) if p.walking else 0
    lR = (22 * sn if sn < 0 else 6 * sn) * -1 if p.walking else 0
    if p.walking: lR = -22 * (-sn) if -sn > 0 else -6 * (-sn)
    aL = p.aL if p.aL is not None else (8 + 10 * sn)
    aR = p.aR if p.aR is not None else (-8 + 10 * sn)
    oy = p.y + p.jy
    def put(name, dx, dy, r, sx=1, sy=1):
        out[name] = (p.x + m * dx * s, oy + dy * s, m * sx * s, sy * s, m * r)
    front = p.d == 0
    put('legL', -12, -40 + drop, lL, -1 if front else 1, legsq)
    put('legR', 12, -40 + drop, lR, 1, legsq)
    up = bob + drop
    put('body', 0, -40 + up, 0)
    put('head', 0, -95 + up, p.hr)
    put('armL', -28, -88 + up, aL)
    put('armR', 28, -88 + up, aR)
    hx, hy = rot(0, 32, m * aR)
    sx_, sy_ = out['armR'][0], out['armR'][1]
    out['handR'] = (sx_ + hx * s, sy_ + hy * s)
    hx, hy = rot(0, 32, m * aL)
    out['handL'] = (out['armL'][0] + hx * s, out['armL'][1] + hy * s)
    out['m'] = m
    return out

def stop_at_cuts(P, first, last):
    """A pose more than 30 away from the one before is a cut between two sequences, not a walk: no walk
    cycle there (and so no step)."""
    prev = None
    for f in range(first, last + 1):
        p = P[f]
        if prev and abs(p.x - prev.x) + abs(p.y - prev.y) > 30: p.walking = False
        prev = p

class Track:
    """Pose keys for a stretch of frames; poses tween linearly between keys, walking phase by distance."""
    def __init__(self):
        self.keys = {}
    def k(self, f, **kw):
        self.keys.setdefault(f, {}).update(kw)
        return self

def poses(track, first, last, start=None):
    fs = sorted(track.keys)
    names = ['x', 'y', 'd', 'c', 'aR', 'aL', 'hr', 'jy', 's']
    base = Pose()
    res = {}
    cur = {n: getattr(base, n) for n in names}
    vals = {}
    # resolve every key against the previous one (missing values carry over)
    for f in fs:
        cur = dict(cur); cur.update(track.keys[f]); vals[f] = cur
    phase = 0.0
    prevx = prevy = None
    for f in range(first, last + 1):
        # find surrounding keys
        a = max([k for k in fs if k <= f], default=fs[0]); b = min([k for k in fs if k >= f], default=fs[-1])
        va, vb = vals[a], vals[b]
        t = 0 if b == a else (f - a) / (b - a)
        p = Pose()
        for n in names:
            A, B = va[n], vb[n]
            if n == 'd': setattr(p, n, A if t < 1 else B); continue
            if A is None or B is None: setattr(p, n, B if t >= 1 else A); continue
            setattr(p, n, lerp(A, B, t))
        moved = prevx is not None and (abs(p.x - prevx) + abs(p.y - prevy)) > 0.3
        if moved:
            dist = abs(p.x - prevx) + abs(p.y - prevy)
            phase += dist / (48 if dist < 6 else 40 + dist * 2.5)
            p.walking = True
        p.phase = phase
        # a walker with no stated facing faces where it goes
        res[f] = p
        prevx, prevy = p.x, p.y
    return res


# ---------------------------------------------------------------- spans, levels and the file written

def repo():
    """The checkout to write into: the first argument that is not a --flag, else the one this script is in."""
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    return args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')

def art(name, frm=1, to=None, keys=None):
    """A span showing one picture (its path under assets, without .svg); a span with no end is one frame."""
    s = {'from': frm, 'art': name}
    if to: s['to'] = to
    if keys: s['keys'] = keys
    return s

def area_art(area):
    """art() for one level: a bare name is a picture of the level's own folder, a name with a folder is as given."""
    def level_art(name, frm=1, to=None, keys=None):
        return art(name if '/' in name else area + '/' + name, frm, to, keys)
    return level_art

def clip(sym, frm, to, child=None, keys=None):
    """A span playing symbol sym over frames frm..to; child is the name the scripts reach it by."""
    s = {'from': frm, 'to': to, 'symbol': sym}
    if child: s['child'] = child
    if keys: s['keys'] = keys
    return s

def keys_of(a, b, fn):
    """Keys for frames a..b from fn(f) -> (x, y, sx, sy, r[, alpha]), thinned."""
    return finish([key(f, *fn(f)) for f in range(a, b + 1)])

def centre(layers, cy=265):
    """The shell places a level at (420, cy) on the stage: lay its children, given in stage units, out
    around that point. A span with no keys gets one on its first frame."""
    for layer in layers:
        for sp in layer:
            ks = sp.get('keys') or [key(sp['from'])]
            for k in ks: k['x'] = round(k.get('x', 0) - 420, 1); k['y'] = round(k.get('y', 0) - cy, 1)
            sp['keys'] = ks

def dump(symbols, path):
    """One symbol a line, so that a change to the tables reads as a short diff of the file."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as fh:
        fh.write('{\n "symbols": {\n')
        items = list(symbols.items())
        for i, (k, v) in enumerate(items):
            fh.write('  ' + json.dumps(k) + ': ' + json.dumps(v, separators=(',', ':')) + (',' if i < len(items) - 1 else '') + '\n')
        fh.write(' }\n}\n')
