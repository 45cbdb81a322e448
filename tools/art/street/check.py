#!/usr/bin/env python3
# Checks every street SVG: only the elements the game's rasteriser reads, size = viewBox, nothing outside it.
import glob, os, re, subprocess, sys, tempfile, xml.etree.ElementTree as ET
SCRATCH = tempfile.mkdtemp(prefix="tinytrek-check-")  # margin copies to render
OK_EL = {"svg", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "defs",
         "linearGradient", "radialGradient", "stop"}
bad = 0
for p in sorted(glob.glob(__import__("os").path.join(__import__("os").path.dirname(__file__), "../../../assets/street/art/*.svg"))):
    n = p.split("/")[-1]
    root = ET.parse(p).getroot()
    for el in root.iter():
        tag = el.tag.split("}")[-1]
        if tag not in OK_EL:
            print(n, "bad element", tag); bad += 1
        for a in el.attrib:
            if a in ("class", "clip-path", "mask", "filter") or "href" in a:
                print(n, "bad attribute", a); bad += 1
    x, y, w, h = map(float, root.get("viewBox").split())
    if float(root.get("width")) != w or float(root.get("height")) != h:
        print(n, "size != viewBox"); bad += 1
    # render with a 10-unit margin and look for ink in the margin
    M, Z = 10, 2
    t = open(p).read()
    t = re.sub(r'width="[^"]+" height="[^"]+" viewBox="[^"]+"',
               f'width="{(w+2*M)*Z}" height="{(h+2*M)*Z}" viewBox="{x-M} {y-M} {w+2*M} {h+2*M}"', t, count=1)
    open(os.path.join(SCRATCH, "chk.svg"), "w").write(t)
    subprocess.run(["rsvg-convert", "-o", os.path.join(SCRATCH, "chk.png"), os.path.join(SCRATCH, "chk.svg")], check=True)
    W, H = int((w + 2 * M) * Z), int((h + 2 * M) * Z)
    inner = f"{int(w*Z)}x{int(h*Z)}+{M*Z}+{M*Z}"
    out = subprocess.run(["convert", os.path.join(SCRATCH, "chk.png"), "-alpha", "extract", "-fill", "black", "-draw",
                          f"rectangle {M*Z},{M*Z} {M*Z+int(w*Z)-1},{M*Z+int(h*Z)-1}", "-format", "%[fx:maxima]", "info:"],
                         capture_output=True, text=True, check=True).stdout
    if float(out) > 0.02:
        print(n, "ink outside viewBox", out); bad += 1
print("problems:", bad)
sys.exit(1 if bad else 0)
