#!/usr/bin/env python3
# Preview of the Street scene: every piece at its stage place, baby as a box.
import re, subprocess, sys, os, tempfile
ART = __import__("os").path.join(__import__("os").path.dirname(__file__), "../../../assets/street/art")
OUT = tempfile.mkdtemp(prefix="tinytrek-street-preview-")  # one picture per piece, then the sheet
Z = float(sys.argv[1]) if len(sys.argv) > 1 else 2

PX, PY = 744, 450   # painter feet
LX, LY = 566, 296   # light pole foot
CX, CY = 250, 396   # car bottom centre
KX, KY = 352, 216   # cat on the garden wall
GX, GY = 455, 292   # pigeon
BX, BY = 505, 222   # bee
lamps = sys.argv[2].split(",") if len(sys.argv) > 2 else ["red", "off", "off"]
place = [
    ("street_bg", 0, 0), ("cloud1", 330, 58), ("cloud2", 735, 70),
    ("cat_tail", KX - 17, KY - 6), ("cat_sit", KX, KY), ("cat_head", KX + 3, KY - 44),
    ("pigeon", GX, GY), ("pigeon_head", GX + 11, GY - 27),
    ("light_pole", LX, LY),
    (f"lamp_{lamps[0]}", LX, LY - 226), (f"lamp_{lamps[1]}", LX, LY - 181), (f"lamp_{lamps[2]}", LX, LY - 136),
    ("light_orange_orange", LX, LY - 84),
    ("crossing", 646, 351),
    ("car", CX, CY), ("car_wheel", CX - 68, CY - 22), ("car_wheel", CX + 70, CY - 22),
    ("wall", 716, 450),
    ("tree", 70, 434), ("branch", 84, 334),
    ("paint_stroke", PX, PY), ("painter_can", PX, PY), ("painter_body", PX, PY),
    ("painter_head", PX, PY), ("painter_arm", PX + 26, PY - 156),
    ("cart", 336, 458), ("cart_oranges", 336, 458),
    ("can_green", 448, 456), ("can_blue", 506, 456), ("can_red_big", 566, 460),
    ("stick", 132, 462), ("launcher", 75, 502), ("pot_flower1", 812, 482),
    ("bee_wing_b", BX, BY), ("bee", BX, BY), ("bee_wing_a", BX, BY),
]


def vb(name):
    t = open(f"{ART}/{name}.svg").read()
    return [float(v) for v in re.search(r'viewBox="([^"]+)"', t).group(1).split()]


args = ["convert", "-size", f"{int(840*Z)}x{int(530*Z)}", "xc:white"]
for name, x, y in place:
    png = f"{OUT}/{name}_{Z}.png"
    if not os.path.exists(png) or os.path.getmtime(png) < os.path.getmtime(f"{ART}/{name}.svg"):
        subprocess.run(["rsvg-convert", "-z", str(Z), "-o", png, f"{ART}/{name}.svg"], check=True)
    v = vb(name)
    gx, gy = round((x + v[0]) * Z), round((y + v[1]) * Z)
    args += [png, "-geometry", f"{gx:+d}{gy:+d}", "-composite"]
# the baby stand-in at its rest spot (230, 490), 76 x 150
args += ["-fill", "rgba(255,120,160,0.45)", "-stroke", "#4a2e1f", "-strokewidth", str(2 * Z),
         "-draw", f"roundrectangle {177*Z},{340*Z} {253*Z},{490*Z} {12*Z},{12*Z}"]
args += [os.path.join(OUT, "street_preview.png")]
subprocess.run(args, check=True)
print(os.path.join(OUT, "street_preview.png"))
