#!/usr/bin/env python3
"""The home-screen icons of the browser build: the baby's head (the game's own art, head and smile as the
game lays them) on the sun of the loading screen, rasterised by the game's own SVG rasteriser (SDL_image, as
the game's pictures are). Run again after the art changes: python3 tools/web/icons.py (writes tools/web/icons).
"""
import ctypes
import ctypes.util
import os
import re

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
OUT = os.path.join(TOP, 'tools', 'web', 'icons')
PAPER, SUN = '#faf0e1', '#f7c948'  # the loading screen's page and its sun
PARTS = ['common/baby_head', 'common/baby_mouth1']  # drawn at one origin, as the head symbol lays them


def inner(name):
    svg = open(os.path.join(TOP, 'assets', *name.split('/')[:1], 'art', name.split('/')[1] + '.svg')).read()
    return re.search(r'<svg[^>]*>(.*)</svg>', svg, re.S).group(1)


def icon_svg(maskable):
    # the head spans x -46..46, y -86..3; a maskable icon keeps it inside the middle circle of 80%
    # that every mask leaves, so it is drawn smaller there
    size = 170 if maskable else 128
    cx, cy = 0, -41.5
    x0, y0 = cx - size / 2, cy - size / 2
    sun = size * (0.4 if maskable else 0.47)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="{x0} {y0} {size} {size}">'
            f'<rect x="{x0}" y="{y0}" width="{size}" height="{size}" fill="{PAPER}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{sun}" fill="{SUN}"/>'
            + ''.join(inner(p) for p in PARTS) + '</svg>')


def rasteriser():
    sdl = ctypes.CDLL(ctypes.util.find_library('SDL2-2.0') or 'libSDL2-2.0.so.0')
    img = ctypes.CDLL(ctypes.util.find_library('SDL2_image-2.0') or 'libSDL2_image-2.0.so.0')
    sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
    sdl.SDL_RWFromConstMem.argtypes = [ctypes.c_char_p, ctypes.c_int]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    img.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
    img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    img.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]

    def png(svg, px, path):
        data = svg.encode()
        surface = img.IMG_LoadSizedSVG_RW(sdl.SDL_RWFromConstMem(data, len(data)), px, px)
        if not surface or img.IMG_SavePNG(surface, path.encode()) != 0:
            raise SystemExit(f'{path}: {sdl.SDL_GetError().decode()}')
        sdl.SDL_FreeSurface(surface)
    return png


def main():
    png = rasteriser()
    os.makedirs(OUT, exist_ok=True)
    for name, px, maskable in [('icon-192', 192, False), ('icon-512', 512, False), ('apple-touch-icon', 180, False),
                               ('maskable-192', 192, True), ('maskable-512', 512, True)]:
        png(icon_svg(maskable), px, os.path.join(OUT, name + '.png'))
        print(f'{name}.png {px}x{px}')


if __name__ == '__main__':
    main()
