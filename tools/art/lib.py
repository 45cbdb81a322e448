import os
ROOT = __import__('os').path.join(__import__('os').path.dirname(__file__), '../../assets')
O = '#4a2e1f'
SKIN, SKIN_D, HAIR, CHEEK = '#f6c9a0', '#eab084', '#c0773a', '#ff9c9c'
MINT, MINT_D, MINT_L = '#7fd1b9', '#5fb89f', '#b3e8d8'
RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK = '#ef5b5b', '#ff9f43', '#ffd447', '#6cc56c', '#5aa9e6', '#b18cff', '#ff8fb1'
WHITE, CREAM = '#ffffff', '#fff6e0'

def st(w=3, c=O):
    return f'stroke="{c}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'

def one_each(txt):
    """Every attribute once per tag: where a shape adds one the base already wrote (an outline of width 0
    writes stroke="none", then an extra stroke), the later one stays, as a renderer reading in order drew it."""
    import re
    def tag(m):
        t = m.group(0)
        attrs = list(re.finditer(r'\s([\w:.-]+)="[^"]*"', t))
        last = {a.group(1): a for a in attrs}
        drop = [a for a in attrs if last[a.group(1)] is not a]
        for a in reversed(drop):
            t = t[:a.start()] + t[a.end():]
        return t
    return re.sub(r'<[A-Za-z][^<>]*>', tag, txt)

def svg(area, name, vb, body, defs=''):
    x, y, w, h = vb
    d = f'<defs>\n{defs}\n</defs>\n' if defs else ''
    txt = (f'<?xml version="1.0" encoding="UTF-8"?>\n'
           f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{w:g}" height="{h:g}" viewBox="{x:g} {y:g} {w:g} {h:g}">\n'
           f'{d}{body}\n</svg>\n').replace('/><', '/>\n<').replace('><g ', '>\n<g ').replace('</g><', '</g>\n<')
    txt = one_each(txt)
    path = os.path.join(ROOT, area, 'art', name + '.svg')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, 'w').write(txt)

def lin(id, stops, x1=0, y1=0, x2=0, y2=1):
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{id}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'

def rad(id, stops, cx=0.5, cy=0.5, r=0.5):
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{id}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'

def tube(d, w, fill, ow=3, cap="round"):
    """a stroked path drawn as an outlined tube: outline colour underneath, fill colour on top"""
    return (f'<path d="{d}" fill="none" stroke="{O}" stroke-width="{w+2*ow}" stroke-linecap="{cap}" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="{w}" stroke-linecap="{cap}" stroke-linejoin="round"/>')

def star_pts(cx, cy, R, r, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rr = R if i % 2 == 0 else r
        pts.append(f'{cx + rr*math.cos(a):.2f},{cy + rr*math.sin(a):.2f}')
    return ' '.join(pts)

def band(top, L, R, B, r):
    """a filled area under an open top contour (path text starting with M at x=L, ending at x=R),
    closed along a frame whose bottom corners are rounded by r (so it stays inside a rounded picture)"""
    return f'{top} L {R} {B-r} Q {R} {B} {R-r} {B} L {L+r} {B} Q {L} {B} {L} {B-r} Z'

# ---------------------------------------------------------------- shapes, in the house outline
# The level generators draw with these; numbers are written to one decimal (a whole one without its ".0")
# so that the files stay short and a redrawn piece reads as a small diff.

def num(v):
    s = f'{v:.1f}'
    return s[:-2] if s.endswith('.0') else s

def sw(w):
    """The outline of width w; width 0 means no outline."""
    return st(w) if w else 'stroke="none"'

def circle(cx, cy, r, fill, w=3, extra=''):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="{fill}" {sw(w)}{extra}/>'

def ellipse(cx, cy, rx, ry, fill, w=3, rot=0, extra=''):
    tr = f' transform="rotate({num(rot)} {num(cx)} {num(cy)})"' if rot else ''
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" fill="{fill}" {sw(w)}{tr}{extra}/>'

def rect(x, y, w_, h, fill, w=3, rx=0, extra=''):
    r = f' rx="{num(rx)}"' if rx else ''
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w_)}" height="{num(h)}"{r} fill="{fill}" {sw(w)}{extra}/>'

def path(d, fill, w=3, extra=''):
    return f'<path d="{d}" fill="{fill}" {sw(w)}{extra}/>'

def line(x1, y1, x2, y2, w=2, c=O):
    return f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" fill="none" {st(w, c)}/>'

def stroke(d, w=2, c=O, extra=''):
    """An open line along path d: outline colour only, no fill."""
    return f'<path d="{d}" fill="none" {st(w, c)}{extra}/>'
