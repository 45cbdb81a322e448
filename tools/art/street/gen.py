#!/usr/bin/env python3
# Generator for the Street scene art. Writes assets/street/art/*.svg.
import math, os, subprocess, sys, re, tempfile
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from lib import num as f, st as S, circle, ellipse, path, rect, line, stroke as stroke_path

OUT_DIR = __import__("os").path.join(__import__("os").path.dirname(__file__), "../../../assets/street/art")
TMP = tempfile.mkdtemp(prefix="tinytrek-fit-")  # trial renders that measure each piece

OUT = "#4a2e1f"
SKIN = "#f2b48c"
WOOD = "#c98a4b"
WOOD_D = "#a8693c"
LEAF = "#6cc45c"
LEAF_D = "#4f9f45"

PAINT = {  # colour name -> (main, dark, light)
    "green": ("#4cbf4a", "#35963a", "#8ee07a"),
    "blue": ("#3a86e0", "#2a62b0", "#86bdf5"),
    "red": ("#e8412f", "#b52e22", "#ff8a73"),
    "orange": ("#ff9a1a", "#e07410", "#ffc766"),
}


def tube(d, w, col, ow=None):
    """A rounded stick: dark outline stroke under a coloured stroke."""
    ow = ow if ow is not None else w + 5
    return stroke_path(d, ow, OUT) + stroke_path(d, w, col)


def blob(circles, fill, outline=6, shade=None, shift=(-4, -6)):
    """Merged circles with one outer outline; optional darker crescent bottom-right."""
    s = "".join(circle(x, y, r, OUT, 0) for x, y, r in circles) if False else ""
    s += "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{fill}" {S(outline)}/>' for x, y, r in circles)
    if shade:
        s += "".join(circle(x, y, r, shade, 0) for x, y, r in circles)
        dx, dy = shift
        m = math.hypot(dx, dy) + 1
        s += "".join(circle(x + dx, y + dy, r - m, fill, 0) for x, y, r in circles)
    else:
        s += "".join(circle(x, y, r, fill, 0) for x, y, r in circles)
    return s


def shaded_circle(cx, cy, r, col, dark, w=3, hi=True):
    s = circle(cx, cy, r, dark, 0)
    k = r * 0.16
    s += circle(cx - k, cy - k, r - k * 1.1, col, 0)
    s += f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="none" {S(w)}/>'
    if hi:
        s += ellipse(cx - r * 0.38, cy - r * 0.42, r * 0.24, r * 0.15, "#ffffff", 0, -35, ' opacity="0.7"')
    return s


def leaf(x, y, ang, ln=24, fill=LEAF, w=2):
    d = (f"M0,0 C{f(ln*.3)},{f(-ln*.36)} {f(ln*.72)},{f(-ln*.34)} {f(ln)},0 "
         f"C{f(ln*.72)},{f(ln*.34)} {f(ln*.3)},{f(ln*.36)} 0,0 Z")
    return (f'<g transform="translate({f(x)} {f(y)}) rotate({f(ang)})">'
            + path(d, fill, w) + stroke_path(f"M{f(ln*.15)},0 L{f(ln*.75)},0", 1.5) + "</g>")


def ell_band(rx, ry, cx, x1, x2, n=8):
    """Polygon path of the part of an ellipse (centre cx,0) between x1 and x2."""
    pts_top, pts_bot = [], []
    for i in range(n + 1):
        x = x1 + (x2 - x1) * i / n
        t = max(0.0, 1 - ((x - cx) / rx) ** 2)
        y = ry * math.sqrt(t)
        pts_top.append((x, -y))
        pts_bot.append((x, y))
    pts = pts_top + pts_bot[::-1]
    return "M" + " L".join(f"{f(a)},{f(b)}" for a, b in pts) + " Z"


PIECES = {}  # name -> (body, defs, fixed viewBox or None)


def piece(name, body, defs="", vb=None):
    PIECES[name] = (body, defs, vb)


def svg_text(body, defs, vb):
    x, y, w, h = vb
    s = ('<?xml version="1.0" encoding="UTF-8"?>\n'
         f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">\n')
    if defs:
        s += f"<defs>\n{defs}\n</defs>\n"
    return s + body + "\n</svg>\n"


def fit_box(name, body, defs):
    """Render on a big canvas and return the drawn box, padded by 2 units."""
    R, SC = 700, 2
    p = f"{TMP}/{name}.svg"
    with open(p, "w") as fh:
        fh.write(svg_text(body, defs, (-R, -R, 2 * R, 2 * R)).replace(
            f'width="{2*R}" height="{2*R}"', f'width="{2*R*SC}" height="{2*R*SC}"'))
    subprocess.run(["rsvg-convert", "-o", f"{TMP}/{name}.png", p], check=True)
    out = subprocess.run(["convert", f"{TMP}/{name}.png", "-alpha", "extract", "-threshold", "0",
                          "-format", "%@", "info:"], capture_output=True, text=True, check=True).stdout
    m = re.match(r"(\d+)x(\d+)\+(\d+)\+(\d+)", out)
    w, h, x, y = map(int, m.groups())
    x0 = math.floor(x / SC - R) - 2
    y0 = math.floor(y / SC - R) - 2
    x1 = math.ceil((x + w) / SC - R) + 2
    y1 = math.ceil((y + h) / SC - R) + 2
    return (x0, y0, x1 - x0, y1 - y0)


# ---------------------------------------------------------------- background
WALL_X = 716


def stage_wall():
    X = WALL_X
    s = rect(X + 6, 288, 840 - X - 6, 162, "#eecba9", 0)
    for i, yy in enumerate(range(312, 451, 24)):
        top = yy - 24 if yy > 312 else 290
        if yy < 450:
            s += line(X + 8, yy, 838, yy, 1.5, "#dcb08a")
        off = 0 if i % 2 else 26
        for xx in range(X + 30 + off, 838, 52):
            s += line(xx, top, xx, min(yy, 448), 1.5, "#dcb08a")
    s += rect(X + 8, 290, 12, 158, "#e2b994", 0)  # side shade
    s += stroke_path(f"M839,450 H{X+6} V290", 2)
    cap = f"M840,278 H{X+5} Q{X},278 {X},283 V287 Q{X},292 {X+5},292 H840"
    s += path(cap + " Z", "#dcb48f", 0) + stroke_path(cap.replace("H840", "H839").replace("M840", "M839"), 2)
    return s


def house(x, w, top, col, roof, kind, wins, door=None):
    base = 258
    s = ""
    if kind == "gable":
        s += path(f"M{x-8},{top+2} L{x+w/2},{top-46} L{x+w+8},{top+2} Z", roof, 2)
    else:
        s += rect(x - 6, top - 12, w + 12, 14, roof, 2, 4)
    s += rect(x, top, w, base - top, col, 2)
    for wx, wy in wins:
        s += rect(wx, wy, 26, 30, "#eaf6fb", 2, 5)
        s += line(wx + 13, wy + 2, wx + 13, wy + 28, 1.5) + line(wx + 2, wy + 15, wx + 24, wy + 15, 1.5)
        s += rect(wx - 3, wy + 30, 32, 5, roof, 1.5, 2)
    if door:
        dx, dc = door
        s += path(f"M{dx},{base} V{base-34} Q{dx},{base-48} {dx+13},{base-48} Q{dx+26},{base-48} {dx+26},{base-34} V{base} Z", dc, 2)
        s += circle(dx + 20, base - 22, 2, OUT, 0)
    return s


def street_bg():
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="262" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#a8dcf1"/><stop offset="1" stop-color="#e4f5fa"/></linearGradient>')
    s = '<rect x="0" y="0" width="840" height="262" fill="url(#sky)"/>'
    # houses across the road
    s += house(11, 137, 150, "#f7d7b9", "#e0a48c", "gable", [(30, 176), (92, 176)], (60, "#d98f73"))
    s += house(162, 128, 118, "#f4cac7", "#d9a3a8", "flat", [(178, 136), (234, 136), (178, 190), (234, 190)])
    # low garden wall (the cat sits on it)
    s += path("M298,232 Q306,200 322,214 Q334,196 348,212 Q364,198 378,214 Q392,204 398,232 Z", "#a9d69b", 2)
    s += rect(290, 218, 112, 40, "#e4d3bf", 2)
    s += rect(286, 212, 120, 9, "#d5c1aa", 2, 3)
    for xx in (318, 346, 374):
        s += line(xx, 224, xx, 252, 1.5, "#cdb9a0")
    s += house(402, 140, 150, "#cfe3f3", "#9dbfdc", "gable", [(420, 172), (496, 172)], (459, "#8fb0d0"))
    s += house(556, 130, 122, "#dcd2ee", "#b9a8d6", "flat", [(574, 140), (636, 140), (574, 194), (636, 194)])
    s += house(700, 128, 140, "#cfe8d6", "#9fcdb0", "gable", [(718, 168), (788, 168)], (752, "#86b99a"))
    # far pavement and kerb
    s += rect(0, 258, 840, 38, "#e8ddca", 0)
    for xx in range(60, 840, 90):
        s += line(xx, 262, xx - 6, 292, 1.5, "#dacdb6")
    s += rect(0, 294, 840, 8, "#d3c6b0", 0)
    s += line(2, 258, 838, 258, 2) + line(2, 294, 838, 294, 1.5)
    # the road
    s += rect(0, 302, 840, 98, "#a9a8b4", 0)
    s += rect(0, 302, 840, 6, "#9a99a6", 0)
    s += line(2, 302, 838, 302, 2)
    for xx in range(22, 780, 100):
        s += rect(xx, 348, 56, 7, "#f6f3ea", 0, 3.5)
    # near kerb and pavement
    s += rect(0, 400, 840, 12, "#ddd2bd", 0)
    s += line(2, 400, 838, 400, 2) + line(2, 412, 838, 412, 1.5)
    s += rect(0, 412, 840, 118, "#f0e5d0", 0)
    s += line(2, 470, 838, 470, 2, "#e2d5bd")
    for xx in range(100, 840, 140):
        s += line(xx, 414, xx, 468, 2, "#e2d5bd")
        s += line(xx - 70, 472, xx - 80, 528, 2, "#e2d5bd")
    # the painter's wall (same art as wall.svg, which goes over the car)
    s += stage_wall()
    return s, defs


b, d = street_bg()
piece("street_bg", b, d, (0, 0, 840, 530))
piece("wall", f'<g transform="translate({-WALL_X} -450)">{stage_wall()}</g>')
piece("black", '<rect x="0" y="0" width="840" height="530" fill="#000000"/>', vb=(0, 0, 840, 530))

# ---------------------------------------------------------------- crossing
def crossing():
    s = ""
    for i in range(5):
        y0 = -46 + i * 20
        y1 = y0 + 12
        hw0 = 48 + (y0 + 46) / 92 * 8
        hw1 = 48 + (y1 + 46) / 92 * 8
        s += path(f"M{f(-hw0)},{y0} L{f(hw0)},{y0} L{f(hw1)},{y1} L{f(-hw1)},{y1} Z", "#f8f5ec", 2)
    return s


piece("crossing", crossing())
piece("crossing_glow",
      '<rect x="-68" y="-54" width="136" height="108" rx="26" fill="url(#glow)"/>'
      + '<rect x="-60" y="-50" width="120" height="100" rx="20" fill="none" stroke="#fff7b0" stroke-width="4" opacity="0.8"/>',
      '<radialGradient id="glow" cx="0" cy="0" r="80" gradientUnits="userSpaceOnUse">'
      '<stop offset="0" stop-color="#fff6a0" stop-opacity="0.9"/>'
      '<stop offset="0.7" stop-color="#fff6a0" stop-opacity="0.6"/>'
      '<stop offset="1" stop-color="#fff6a0" stop-opacity="0"/></radialGradient>')

# ---------------------------------------------------------------- tree, branch, stick
def tree():
    s = path("M-24,0 C-15,-6 -14,-30 -15,-60 C-16,-110 -14,-150 -11,-178 L12,-178 "
             "C15,-150 16,-110 15,-60 C14,-30 15,-6 26,0 Z", WOOD_D, 3)
    s += path("M6,-8 C9,-40 9,-100 10,-170 L12,-178 C15,-150 16,-110 15,-60 C14,-30 15,-6 26,0 Z", "#8f5630", 0)
    s += stroke_path("M-24,0 C-15,-6 -14,-30 -15,-60 C-16,-110 -14,-150 -11,-178 M12,-178 "
                     "C15,-150 16,-110 15,-60 C14,-30 15,-6 26,0", 3)
    s += stroke_path("M-6,-40 Q-9,-60 -5,-78", 1.5) + stroke_path("M2,-128 Q-2,-140 1,-152", 1.5)
    s += ellipse(14, -100, 4.5, 6, "#e3b27a", 2)  # where the branch breaks off
    crown = [(-36, -205, 32), (0, -186, 34), (8, -250, 55), (55, -215, 42), (-30, -278, 38),
             (40, -293, 38), (80, -256, 20)]
    s += blob(crown, LEAF, 6, LEAF_D, (-4, -6))
    for x, y, a in [(-40, -240, 20), (20, -220, -30), (45, -265, 10), (-8, -290, -10), (60, -200, 30)]:
        s += stroke_path(f"M{x-7},{y} Q{x},{y-6} {x+7},{y}", 1.5, "#3f8a38")
    return s


piece("tree", tree())


def branch_art(leaves):
    s = tube("M50,-21 C55,-32 58,-41 64,-52", 6, WOOD_D)
    # no outline on the trunk end, so the branch grows out of the trunk
    s += path("M-6,-8 C30,-14 60,-28 98,-46 C103,-47 105,-41 101,-38 C64,-18 34,-2 -6,8 Z", WOOD_D, 0)
    s += stroke_path("M1,-9.5 C30,-14 60,-28 98,-46 C103,-47 105,-41 101,-38 C64,-18 34,-2 1,9", 3)
    s += stroke_path("M20,-4 Q40,-10 56,-19", 1.5)
    for x, y, a, ln in leaves:
        s += leaf(x, y, a, ln)
    return s


piece("branch", branch_art([(99, -43, -25, 26), (99, -43, 30, 24), (97, -45, -80, 24),
                             (64, -52, -105, 22), (64, -52, -45, 22), (78, -33, 60, 20)]))


def stick():
    s = tube("M6,-3 C10,-10 13,-14 18,-20", 5, WOOD_D)
    s += path("M-46,-1 C-20,-5 10,-7 44,-6 C48,-6 48,0 44,0 C10,1 -20,3 -46,6 C-49,6 -49,-1 -46,-1 Z", WOOD_D, 3)
    s += stroke_path("M-30,1 Q-14,-1 0,-2", 1.5)
    s += leaf(18, -20, -70, 18) + leaf(44, -4, -20, 18)
    return s


piece("stick", stick())

# ---------------------------------------------------------------- traffic light
LAMP_Y = (-226, -181, -136)
PLATE_Y = -84


def light_pole():
    s = ellipse(0, 0, 22, 4, "#000000", 0, extra=' opacity="0.12"')
    s += rect(-6, -114, 12, 108, "#8a97ae", 3)
    s += rect(-4, -112, 3, 104, "#a9b4c6", 0)
    s += path("M-17,0 L-12,-10 L12,-10 L17,0 Z", "#6f7c95", 3)
    s += rect(-20, -260, 40, 10, "#6f7c95", 3, 4)
    s += rect(-35, -254, 70, 144, "#ffcc33", 3, 16)
    s += path("M24,-250 Q32,-248 32,-238 L32,-124 Q32,-114 24,-113 Z", "#efb21e", 0)
    s += rect(-35, -254, 70, 144, "none", 3, 16)
    for y in LAMP_Y:
        s += circle(0, y, 21, "#3b3340", 2.5)
    return s


piece("light_pole", light_pole())


def lamp(col, dark, light):
    defs = (f'<radialGradient id="halo" cx="0" cy="0" r="33" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{col}" stop-opacity="0.75"/>'
            f'<stop offset="0.55" stop-color="{col}" stop-opacity="0.4"/>'
            f'<stop offset="1" stop-color="{col}" stop-opacity="0"/></radialGradient>')
    s = circle(0, 0, 33, "url(#halo)", 0)
    s += circle(0, 0, 19, col, 2.5)
    s += circle(-2.5, -2.5, 11, light, 0)
    s += ellipse(-7, -8, 5, 3, "#ffffff", 0, -35, ' opacity="0.85"')
    return s, defs


for name, (c, dk, lt) in PAINT.items():
    b, d = lamp(c, dk, lt)
    piece(f"lamp_{name}", b, d)
piece("lamp_off", circle(0, 0, 19, "#5b5262", 2.5) + circle(-2, -2, 12, "#6a6172", 0)
      + ellipse(-7, -8, 4, 2.5, "#ffffff", 0, -35, ' opacity="0.35"'))


def orange_fruit(name, r=17, painted=None):
    c, dk, lt = PAINT[name]
    s = ""
    if painted:
        s += path(f"M{f(-r*.45)},{f(r*.7)} C{f(-r*.45)},{f(r*1.15)} {f(-r*.35)},{f(r*1.3)} {f(-r*.15)},{f(r*1.32)} "
                  f"C{f(r*.05)},{f(r*1.34)} {f(r*.1)},{f(r*1.1)} {f(r*.05)},{f(r*.7)} Z", c, 2)
    s += shaded_circle(0, 0, r, c, dk)
    if not painted:
        for dx, dy in ((6, 4), (-3, 8), (9, -3)):
            s += circle(dx * r / 17, dy * r / 17, 0.9 * r / 17, dk, 0)
    s += stroke_path(f"M0,{f(-r+1)} L{f(r*.08)},{f(-r-4*r/17)}", 2.5)
    s += leaf(r * .08, -r - 3.5 * r / 17, -28, 15 * r / 17, "#58b04a", 2)
    return s


for name in PAINT:
    piece(f"orange_{name}", orange_fruit(name, 17, painted=(name != "orange")))


def plate(name):
    s = rect(-20, -20, 40, 40, "#fffaf0", 2.5, 9)
    s += f'<g transform="translate(0 3)">{orange_fruit(name, 12, painted=False)}</g>'
    return s


for name in PAINT:
    piece(f"light_orange_{name}", plate(name))


def splat(name):
    c, dk, lt = PAINT[name]
    blobs = [(0, 0, 19), (-9, 6, 15), (10, 5, 14), (3, -10, 13)]
    arms = [(-100, 30), (-40, 34), (10, 27), (70, 31), (150, 29), (210, 33)]
    segs = [(f"M0,0 L{f(r*math.cos(math.radians(a)))},{f(r*math.sin(math.radians(a)))}", 6 + (k % 2) * 2)
            for k, (a, r) in enumerate(arms)]
    drops = [(40, -16, 4.5), (-36, 20, 4), (20, 36, 3.5), (-30, -30, 3), (-6, -40, 3.5)]
    s = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{c}" {S(6)}/>' for x, y, r in blobs)
    s += "".join(stroke_path(d, w + 5) for d, w in segs)
    s += "".join(circle(x, y, r, c, 0) for x, y, r in blobs)
    s += "".join(stroke_path(d, w, c) for d, w in segs)
    s += ellipse(-6, -7, 5, 2.5, "#ffffff", 0, -35, ' opacity="0.6"')
    s += "".join(circle(x, y, r, c, 2) for x, y, r in drops)
    return s


# the orange bursts on the light in its own colour
for name in PAINT:
    piece(f"splat_{name}", splat(name))

# ---------------------------------------------------------------- cart
def cart_wheel(x, y):
    s = circle(x, y, 22, WOOD, 3) + f'<circle cx="{x}" cy="{y}" r="15" fill="none" {S(1.5)}/>'
    for k in range(6):
        a = math.pi * k / 3
        s += line(x + 5 * math.cos(a), y + 5 * math.sin(a), x + 15 * math.cos(a), y + 15 * math.sin(a), 2)
    return s + circle(x, y, 5.5, "#8b5a2b", 2)


def cart():
    s = ellipse(0, 0, 90, 6, "#000000", 0, extra=' opacity="0.12"')
    s += tube("M-66,-92 L-66,-180", 5, WOOD) + tube("M66,-92 L66,-180", 5, WOOD)
    # awning
    for i in range(8):
        x = -84 + i * 21
        s += path(f"M{x},-198 H{x+21} V-176 A10.5,10.5 0 0 1 {x},-176 Z", "#f27aa0" if i % 2 == 0 else "#fff4e0", 0)
    d = "M-84,-176 V-194 Q-84,-200 -78,-200 H78 Q84,-200 84,-194 V-176"
    for i in range(8):
        x = 84 - i * 21
        d += f" A10.5,10.5 0 0 1 {x-21},-176"
    s += stroke_path(d + " Z", 3)
    # handle
    s += tube("M-70,-66 L-92,-54", 7, WOOD)
    s += circle(-92, -54, 5, "#8b5a2b", 2)
    # tray
    s += rect(-76, -90, 152, 54, "#e0a060", 3, 6)
    s += rect(50, -88, 24, 50, "#cc8a4c", 0, 4)
    s += rect(-76, -90, 152, 54, "none", 3, 6)
    s += line(-74, -72, 74, -72, 1.5) + line(-74, -54, 74, -54, 1.5)
    s += rect(-82, -96, 164, 10, WOOD, 3, 4)
    s += circle(0, -62, 13, PAINT["orange"][0], 2.5) + leaf(1, -75, -30, 12, "#58b04a", 2)
    s += cart_wheel(-48, -22) + cart_wheel(48, -22)
    return s


piece("cart", cart())


def cart_oranges():
    c, dk, lt = PAINT["orange"]
    s = ""
    rows = [(-146, (0,)), (-126, (-39, -13, 13, 39)), (-107, (-52, -26, 0, 26, 52))]
    for y, xs in rows:
        for x in xs:
            s += shaded_circle(x, y, 13, c, dk, 2.5)
    s += leaf(1, -158, -30, 14, "#58b04a", 2) + leaf(-38, -138, -150, 12, "#58b04a", 2)
    return s


piece("cart_oranges", cart_oranges())

# ---------------------------------------------------------------- paint cans
def can(name):
    c, dk, lt = PAINT[name]
    s = ellipse(0, 0, 30, 4, "#000000", 0, extra=' opacity="0.12"')
    s += stroke_path("M-24,-57 Q0,-92 24,-57", 2.5)
    body = "M-27,-58 L-27,-5 Q-27,0 -22,0 L22,0 Q27,0 27,-5 L27,-58 Z"
    s += path(body, "#dde2ea", 0)
    s += rect(-27, -30, 54, 22, c, 0)
    s += rect(16, -58, 11, 58, "#000000", 0, extra=' opacity="0.13"')
    s += line(-27, -30, 27, -30, 1.5) + line(-27, -8, 27, -8, 1.5)
    s += path(body, "none", 3)
    s += ellipse(0, -58, 27, 7, "#c4cad4", 3)
    s += ellipse(0, -58, 21, 4.5, c, 1.5)
    s += path("M-26,-58 L-26,-48 Q-23,-44 -20,-48 L-20,-40 Q-20,-34 -15.5,-34 Q-11,-34 -11,-40 L-11,-52 "
              "Q-6,-48 -1,-52 L-1,-45 Q-1,-40 3,-40 Q7,-40 7,-45 L7,-53 Q12,-49 16,-53 L16,-37 "
              "Q16,-32 20.5,-32 Q25,-32 25,-37 L25,-52 L26,-58 Z", c, 2)
    s += ellipse(-14, -61, 5, 1.6, "#ffffff", 0, extra=' opacity="0.6"')
    return s


for name in ("red", "green", "blue"):
    piece(f"can_{name}", can(name))
piece("can_red_big", f'<g transform="scale(1.25)">{can("red")}</g>')

# ---------------------------------------------------------------- launcher
def launcher():
    pink = "#ef5a7a"
    s = ellipse(2, 12, 52, 8, "#000000", 0, extra=' opacity="0.12"')
    g = tube("M34,-19 Q46,-8 48,0 Q46,8 34,19", 3.5, pink, 7)
    g += ellipse(47, 0, 6, 9, "#8b5a2b", 2)
    g += tube("M-8,0 L30,-19", 9, WOOD) + tube("M-8,0 L30,19", 9, WOOD)
    g += tube("M-50,3 L-6,0", 11, WOOD)
    g += circle(31, -19, 5, WOOD_D, 2) + circle(31, 19, 5, WOOD_D, 2)
    for x in (-40, -33, -26):
        g += line(x, -3, x - 1, 7, 2, "#8b5a2b")
    return s + f'<g transform="rotate(-8)">{g}</g>'


piece("launcher", launcher())


def launcher_up():
    pink = "#ef5a7a"
    s = tube("M-17,-72 L-30,-48 L17,-72", 3.5, pink, 7)
    s += tube("M0,-36 L-17,-70", 9, WOOD) + tube("M0,-36 L17,-70", 9, WOOD)
    s += tube("M0,-4 L0,-38", 11, WOOD)
    s += circle(-17, -72, 5, WOOD_D, 2) + circle(17, -72, 5, WOOD_D, 2)
    s += ellipse(-31, -47, 7, 9, "#8b5a2b", 2, 20)
    for y in (-28, -21, -14):
        s += line(-4, y, 4, y - 1, 2, "#8b5a2b")
    return s


piece("launcher_up", launcher_up())

# ---------------------------------------------------------------- painter
BLUE_O = "#4f86d9"
SHIRT = "#ffcf3f"
SHOULDER = (26, -156)


def painter_body():
    s = ellipse(0, 0, 42, 6, "#000000", 0, extra=' opacity="0.13"')
    s += rect(-9, -182, 18, 22, SKIN, 2.5)  # neck
    # far arm hanging at his side
    s += tube("M-31,-156 L-40,-120", 15, SHIRT) + tube("M-40,-118 L-39,-102", 10, SKIN)
    s += circle(-39, -97, 8, SKIN, 2.5)
    # legs
    s += path("M-28,-98 L28,-98 L26,-12 L6,-12 L3,-62 L-3,-62 L-6,-12 L-26,-12 Z", BLUE_O, 3)
    s += path("M-30,0 L-30,-8 Q-30,-15 -22,-15 L-8,-15 Q-4,-15 -4,-8 L-4,0 Z", "#7a4b32", 3)
    s += path("M4,0 L4,-8 Q4,-15 11,-15 L22,-15 Q33,-13 35,-4 L35,0 Z", "#7a4b32", 3)
    # shirt and bib
    s += path("M-36,-150 Q-36,-167 -20,-169 L20,-169 Q36,-167 36,-150 L32,-94 L-32,-94 Z", SHIRT, 3)
    s += path("M-8,-169 L0,-158 L8,-169", "none", 2)
    s += tube("M-19,-146 L-24,-167", 6, BLUE_O) + tube("M19,-146 L24,-167", 6, BLUE_O)
    s += path("M-22,-147 L22,-147 L26,-96 L-26,-96 Z", BLUE_O, 2.5)
    s += rect(-10, -134, 20, 16, "#4579c9", 1.5, 3)
    s += circle(-16, -140, 3, "#ffe38a", 1.5) + circle(16, -140, 3, "#ffe38a", 1.5)
    s += line(-27, -98, 27, -98, 1.5)
    # old paint spots on the overalls
    s += circle(14, -42, 4.5, PAINT["red"][0], 1.5) + circle(-17, -72, 3.5, PAINT["green"][0], 1.5)
    s += circle(-6, -110, 3, PAINT["red"][0], 1.5) + circle(18, -24, 2.5, PAINT["blue"][0], 1.5)
    return s


piece("painter_body", painter_body())


def painter_head(mood):
    s = ""
    g = ""
    g += ellipse(-28, -201, 6, 9, SKIN, 2.5)
    g += path("M-31,-214 Q-36,-196 -26,-186 L-22,-206 Z", "#7a4a2a", 2)  # hair at the back
    g += ellipse(2, -203, 30, 32, SKIN, 3)
    # cap
    g += path("M-31,-212 Q-30,-245 3,-245 Q33,-245 33,-214 Z", "#f7f4ec", 3)
    g += path("M22,-218 Q42,-221 52,-212 Q46,-207 22,-210 Z", "#f7f4ec", 2.5)
    g += stroke_path("M-30,-218 Q2,-224 33,-216", 1.5)
    g += circle(-10, -232, 4, PAINT["red"][0], 1.5) + circle(6, -238, 2.5, PAINT["blue"][0], 1.5)
    # face
    g += ellipse(4, -186, 7, 5, "#f29a8a", 0, extra=' opacity="0.6"')
    if mood == "neutral":
        for x in (12, 26):
            g += ellipse(x, -201, 3.5, 4.5, OUT, 0) + circle(x - 1, -203, 1.3, "#ffffff", 0)
        g += stroke_path("M7,-210 Q12,-213 16,-211", 2) + stroke_path("M22,-211 Q26,-213 30,-210", 2)
        g += stroke_path("M16,-177 Q23,-172 30,-177", 2)
    elif mood == "conf":
        for x in (12, 26):
            g += ellipse(x, -202, 5, 6, "#ffffff", 2) + circle(x + 1, -205, 2.8, OUT, 0)
        g += stroke_path("M6,-215 Q11,-220 17,-217", 2) + stroke_path("M22,-219 Q27,-223 32,-219", 2)
        g += ellipse(24, -175, 3.5, 4, "#7a3b2a", 2)
    else:  # mad
        for x in (12, 26):
            g += path(f"M{x-4},-203 Q{x},-198 {x+4},-203 Q{x},-206 {x-4},-203 Z", OUT, 1.5)
        g += stroke_path("M6,-213 L17,-207", 2.5) + stroke_path("M22,-207 L32,-212", 2.5)
        g += stroke_path("M15,-172 Q23,-179 31,-172", 2.5)
        g += ellipse(4, -186, 8, 5.5, "#ef6f5f", 0, extra=' opacity="0.55"')
    g += ellipse(34, -193, 7.5, 6.5, "#e99a72", 2.5)
    g += path("M14,-185 Q24,-191 35,-185 Q41,-181 37,-179 Q28,-183 25,-181 Q18,-179 12,-181 Z", "#7a4a2a", 2)
    if mood == "conf":
        s += f'<g transform="rotate(-10 0 -172)">{g}</g>'
    else:
        s += g
    return s


piece("painter_head", painter_head("neutral"))
piece("painter_head_conf", painter_head("conf"))
piece("painter_head_mad", painter_head("mad"))


def painter_arm():
    s = tube("M0,0 L8,20", 15, SHIRT)
    brush = (rect(-3, -4, 6, 30, WOOD, 2, 3) + rect(-6, -12, 12, 9, "#c7ccd6", 2, 2)
             + path("M-6,-12 L-6,-20 Q-6,-26 0,-27 Q6,-26 6,-20 L6,-12 Z", PAINT["red"][0], 2)
             + line(-2, -14, -2, -22, 1.5) + line(2, -14, 2, -22, 1.5))
    s += f'<g transform="translate(28 30) rotate(45)">{brush}</g>'
    s += tube("M8,20 L26,29", 10, SKIN)
    s += circle(28, 30, 8, SKIN, 2.5)
    return s


piece("painter_arm", painter_arm())
piece("painter_can", f'<g transform="translate(-46 4)">{can("red")}</g>')
piece("paint_stroke",
      tube("M70,-128 L70,-104", 5, PAINT["red"][0], 9)
      + tube("M62,-154 C80,-146 58,-130 76,-120", 14, PAINT["red"][0], 19)
      + stroke_path("M64,-152 Q70,-150 72,-146", 2, "#ff8a73"))

# ---------------------------------------------------------------- bee
def bee():
    s = path("M-24,-3 L-33,1 L-24,5 Z", OUT, 2)
    s += ellipse(-3, 0, 22, 16, "#ffd21f", 0)
    for x1, x2 in ((-14, -8), (-1, 5)):
        s += path(ell_band(22, 16, -3, x1, x2), OUT, 0)
    s += ellipse(-3, 0, 22, 16, "none", 3)
    s += stroke_path("M20,-12 Q22,-20 27,-25", 2) + circle(27.5, -25.5, 2.8, OUT, 0)
    s += circle(20, -2, 12, "#ffd21f", 3)
    s += ellipse(24, -5, 3, 4, OUT, 0) + circle(23, -6.5, 1.1, "#ffffff", 0)
    s += stroke_path("M22,4 Q26,7 30,3", 2)
    s += ellipse(17, 3, 3, 2, "#f29a8a", 0, extra=' opacity="0.8"')
    return s


piece("bee", bee())
WING = "#eaf6ff"
piece("bee_wing_a", ellipse(-10, -26, 8, 14, WING, 2, -25, ' fill-opacity="0.9"')
      + ellipse(2, -27, 7, 13, WING, 2, 15, ' fill-opacity="0.9"'))
piece("bee_wing_b", ellipse(-17, -16, 14, 6.5, WING, 2, 18, ' fill-opacity="0.9"')
      + ellipse(-8, -19, 12, 6, WING, 2, -12, ' fill-opacity="0.9"'))

# ---------------------------------------------------------------- car
CAR_WHEELS = ((-68, -22), (70, -22))


def car():
    body = ("M-108,-32 Q-110,-70 -84,-76 L-58,-78 Q-44,-124 -6,-124 L28,-124 Q58,-122 70,-80 L96,-76 "
            "Q112,-72 110,-34 Q110,-24 100,-24 L-100,-24 Q-108,-24 -108,-32 Z")
    s = ellipse(0, -1, 108, 7, "#000000", 0, extra=' opacity="0.15"')
    s += path(body, "#8f6ad8", 0)
    s += path("M-108,-46 L110,-46 L110,-34 Q110,-24 100,-24 L-100,-24 Q-108,-24 -108,-32 Z", "#7452bd", 0)
    s += path(body, "none", 3)
    s += path("M-48,-80 Q-38,-112 -12,-114 L-12,-80 Z", "#cfeeff", 2.5)
    s += path("M-2,-114 L24,-114 Q50,-112 58,-80 L-2,-80 Z", "#cfeeff", 2.5)
    s += stroke_path("M8,-106 L18,-90", 2.5, "#ffffff") + stroke_path("M-30,-100 L-24,-90", 2.5, "#ffffff")
    s += stroke_path("M-7,-78 L-7,-40", 1.5) + rect(4, -66, 12, 4, "#5a3f99", 1.5, 2)
    s += ellipse(100, -60, 7, 8, "#fff2a0", 2) + rect(-110, -66, 8, 14, "#ff8a70", 2, 3)
    s += rect(96, -42, 18, 10, "#d5d9e0", 2, 5) + rect(-114, -42, 18, 10, "#d5d9e0", 2, 5)
    for x, y in CAR_WHEELS:
        s += path(f"M{x-27},{y-2} A27,27 0 0 1 {x+27},{y-2} Z", "#4a3a5a", 2)
    return s


piece("car", car())


def car_wheel():
    s = circle(0, 0, 22, "#3d3440", 3) + circle(0, 0, 11, "#dfe3ea", 2)
    for k in range(3):
        a = math.pi * 2 * k / 3 - math.pi / 2
        s += line(0, 0, 9 * math.cos(a), 9 * math.sin(a), 2)
    s += circle(0, 0, 3, OUT, 0)
    s += stroke_path("M-15,-10 Q-10,-16 -2,-17", 2, "#6d6275")
    return s


piece("car_wheel", car_wheel())

# ---------------------------------------------------------------- ambient: cat, pigeon, pots, clouds
CAT = "#a9a3b9"
CAT_HEAD_AT = (3, -44)
CAT_TAIL_AT = (-17, -6)
piece("cat_sit", path("M-22,0 Q-27,-30 -12,-44 Q2,-52 14,-44 Q26,-30 21,0 Z", CAT, 3)
      + ellipse(6, -22, 8, 13, "#f4f1f6", 1.5)
      + stroke_path("M-18,-30 Q-13,-28 -10,-32", 1.5) + stroke_path("M-20,-18 Q-15,-16 -12,-20", 1.5)
      + ellipse(-1, -3, 6.5, 4, "#f4f1f6", 2) + ellipse(13, -3, 6.5, 4, "#f4f1f6", 2))
piece("cat_tail", tube("M0,0 C-10,8 -12,22 -6,34 C-3,40 4,44 8,40", 8, CAT, 13))


def cat_head():
    s = path("M-17,-22 L-15,-40 L-3,-30 Z", CAT, 2.5) + path("M17,-22 L15,-40 L3,-30 Z", CAT, 2.5)
    s += path("M-14,-26 L-13,-35 L-7,-30 Z", "#f3a9b8", 0) + path("M14,-26 L13,-35 L7,-30 Z", "#f3a9b8", 0)
    s += ellipse(0, -16, 19, 16, CAT, 3)
    s += ellipse(0, -9, 9, 6, "#f4f1f6", 0)
    for x in (-7, 7):
        s += ellipse(x, -18, 2.8, 3.8, OUT, 0) + circle(x - 0.8, -19.5, 1, "#ffffff", 0)
    s += path("M-2.5,-12 L2.5,-12 L0,-9 Z", "#f08aa0", 1.5)
    s += stroke_path("M0,-9 Q-2,-6 -4,-7 M0,-9 Q2,-6 4,-7", 1.5)
    for sy, ey in ((-11, -13), (-8, -7)):
        s += line(-9, sy, -24, ey, 1.5) + line(9, sy, 24, ey, 1.5)
    return s


piece("cat_head", cat_head())

PIGEON = "#b3bccd"
PIGEON_HEAD_AT = (11, -27)
piece("pigeon", tube("M-2,-5 L-3,0 M5,-5 L6,0", 2.5, "#e58a8a", 5.5)
      + path("M-22,-15 L-36,-20 L-34,-9 Z", "#8f9ab0", 2.5)
      + path("M-25,-15 Q-20,-32 0,-32 Q16,-32 18,-20 Q19,-7 6,-4 L-10,-4 Q-23,-6 -25,-15 Z", PIGEON, 3)
      + path("M-20,-16 Q-10,-28 6,-20 Q0,-10 -14,-10 Z", "#97a2b8", 2)
      + stroke_path("M-12,-18 L-6,-14 M-6,-20 L0,-16", 1.5))
piece("pigeon_head", path("M-6,2 Q-8,-8 -2,-12 L6,-10 Q8,-2 4,4 Z", "#8fc7a8", 2)
      + circle(3, -13, 9, PIGEON, 3) + path("M11,-15 L17,-12 L11,-10 Z", "#e9a070", 2)
      + circle(5, -15, 2.4, "#f08a30", 0) + circle(5, -15, 1.2, OUT, 0))


def pot(flowers):
    s = ellipse(0, 0, 26, 4, "#000000", 0, extra=' opacity="0.12"')
    s += flowers
    s += path("M-20,-36 L20,-36 L16,0 L-16,0 Z", "#df7f52", 3)
    s += path("M10,-36 L20,-36 L16,0 L8,0 Z", "#c96a40", 0) + path("M-20,-36 L20,-36 L16,0 L-16,0 Z", "none", 3)
    s += rect(-24, -45, 48, 11, "#ec9467", 3, 3)
    return s


def daisy(x, y, petal, centre, n=7, r=9):
    s = ""
    for k in range(n):
        a = 360 * k / n
        s += ellipse(x, y - r * 0.6, 3.6, r * 0.6, petal, 1.5, a).replace(f'rotate({f(a)} {f(x)} {f(y - r*0.6)})', f'rotate({f(a)} {f(x)} {f(y)})')
    return s + circle(x, y, r * 0.42, centre, 1.5)


def stems(tops):
    return "".join(tube(f"M{x*0.3},-40 Q{x*0.5},{(y-40)/2} {x},{y}", 3, "#4caf50", 6.5) for x, y in tops)


p1 = stems([(-12, -74), (2, -88), (14, -70)]) + leaf(-2, -56, 200, 16) + leaf(4, -58, -20, 16)
p1 += daisy(-12, -74, "#ff9ec4", "#ffd23f") + daisy(2, -88, "#ffffff", "#ffb020") + daisy(14, -70, "#ff9ec4", "#ffd23f")
piece("pot_flower1", pot(p1))
p2 = stems([(0, -92)]) + leaf(-2, -60, 200, 20) + leaf(2, -66, -25, 20)
p2 += daisy(0, -92, "#ffd23f", "#9a5a2c", 11, 15)
piece("pot_flower2", pot(p2))


def tulip(x, y, col):
    return path(f"M{x-8},{y-10} L{x-4},{y-4} L{x},{y-11} L{x+4},{y-4} L{x+8},{y-10} "
                f"Q{x+9},{y+4} {x},{y+4} Q{x-9},{y+4} {x-8},{y-10} Z", col, 2)


p3 = stems([(-13, -72), (0, -84), (13, -74)]) + leaf(-4, -50, 215, 18) + leaf(4, -52, -35, 18)
p3 += tulip(-13, -72, "#9b6bd6") + tulip(0, -84, "#6f9cf0") + tulip(13, -74, "#9b6bd6")
piece("pot_flower3", pot(p3))

piece("cloud1", blob([(-42, -4, 24), (-12, -20, 32), (26, -12, 27), (52, 2, 18), (-62, 8, 15), (0, 6, 26),
                      (-30, 10, 18), (34, 8, 18)], "#ffffff", 4, "#e3f1f8", (-3, -4)))
piece("cloud2", blob([(-28, -2, 20), (0, -14, 25), (28, -2, 19), (-40, 8, 12), (42, 8, 12), (0, 6, 20)],
                     "#ffffff", 4, "#e3f1f8", (-3, -4)))

# ---------------------------------------------------------------- write
if __name__ == "__main__":
    for name, (body, defs, vb) in PIECES.items():
        box = vb or fit_box(name, body, defs)
        with open(f"{OUT_DIR}/{name}.svg", "w") as fh:
            fh.write(svg_text(body, defs, box))
        print(f"{name:22s} viewBox={box}")
