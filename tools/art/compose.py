# place art pieces by their registration points into one preview svg
import re, sys, os, tempfile
A = __import__('os').path.join(__import__('os').path.dirname(__file__), '../../assets')
def inner(path):
    t = open(path).read()
    defs = ''.join(re.findall(r'<defs>(.*?)</defs>', t, re.S))
    body = re.sub(r'<defs>.*?</defs>', '', t, flags=re.S)
    body = re.sub(r'^.*?<svg[^>]*>', '', body, flags=re.S).replace('</svg>', '')
    return defs, body
def place(items, vb, out):
    """items: (area/name, x, y, r, sx, sy)"""
    D, B = '', ''
    for it in items:
        name, x, y = it[:3]
        r = it[3] if len(it) > 3 else 0
        sx = it[4] if len(it) > 4 else 1
        sy = it[5] if len(it) > 5 else sx
        d, b = inner(f'{A}/{name.split("/")[0]}/art/{name.split("/")[1]}.svg')
        D += d
        B += f'<g transform="translate({x} {y}) rotate({r}) scale({sx} {sy})">{b}</g>\n'
    x, y, w, h = vb
    global PREVIEWS
    if 'PREVIEWS' not in globals(): PREVIEWS = tempfile.mkdtemp(prefix='tinytrek-preview-')
    out = os.path.join(PREVIEWS, out)  # previews go to a fresh temp folder
    print(out)
    open(out, 'w').write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}"><defs>{D}</defs>'
                         f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#eeeeee"/>{B}</svg>')

def baby(x, y, mouth=1, head='common/baby_head', legs=(0, 0), arms=(8, -8), blink=False, bob=0, extra=()):
    hy = y - 95 + bob
    it = [('common/baby_leg', x - 12, y - 40, legs[0]), ('common/baby_leg', x + 12, y - 40, legs[1]),
          ('common/baby_body', x, y - 40 + bob), (head, x, hy)]
    mx = 14 if 'side' in head else 0
    it.append((f'common/baby_mouth{mouth}', x + mx, hy))
    if blink: it.append(('common/baby_blink', x, hy))
    it += [('common/baby_arm', x - 28, y - 88 + bob, arms[0]), ('common/baby_arm', x + 28, y - 88 + bob, arms[1])]
    return it + list(extra)
