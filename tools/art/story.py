import math
from lib import *
from shell import cloud, tree, small_flower
from baby import eye

def bezier(p, t):
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = p
    u = 1 - t
    return (u**3*x0 + 3*u*u*t*x1 + 3*u*t*t*x2 + t**3*x3, u**3*y0 + 3*u*u*t*y1 + 3*u*t*t*y2 + t**3*y3)

def teddy(x, y, s=1.0):
    # a sitting teddy bear, the baby's friend; (x, y) where it sits
    B, L = '#c98a52', '#f1cf9e'
    g = (f'<circle cx="-16" cy="-76" r="9" fill="{B}" {st()}/><circle cx="16" cy="-76" r="9" fill="{B}" {st()}/>'
         f'<ellipse cx="0" cy="-22" rx="24" ry="22" fill="{B}" {st()}/><ellipse cx="0" cy="-20" rx="13" ry="12" fill="{L}"/>'
         f'<ellipse cx="-18" cy="-4" rx="10" ry="7" fill="{B}" {st()}/><ellipse cx="18" cy="-4" rx="10" ry="7" fill="{B}" {st()}/>'
         f'<circle cx="0" cy="-60" r="21" fill="{B}" {st()}/><ellipse cx="0" cy="-53" rx="9" ry="7" fill="{L}" {st(1.5)}/>'
         f'<ellipse cx="0" cy="-56" rx="3.5" ry="2.5" fill="{O}"/><path d="M -4 -50 Q 0 -47 4 -50" fill="none" {st(1.5)}/>'
         f'<circle cx="-8" cy="-64" r="2.6" fill="{O}"/><circle cx="8" cy="-64" r="2.6" fill="{O}"/>'
         f'<path d="M -9 -41 L 0 -36 L 9 -41 L 9 -33 L 0 -36 L -9 -33 Z" fill="{RED}" {st(1.5)}/>')
    return f'<g transform="translate({x} {y}) scale({s})">{g}</g>'

def bunny(x, y, s=1.0):
    W = '#fdfdfd'
    g = (f'<ellipse cx="-8" cy="-78" rx="6" ry="17" fill="{W}" {st()}/><ellipse cx="8" cy="-78" rx="6" ry="17" fill="{W}" {st()}/>'
         f'<ellipse cx="-8" cy="-78" rx="2.5" ry="11" fill="{PINK}"/><ellipse cx="8" cy="-78" rx="2.5" ry="11" fill="{PINK}"/>'
         f'<ellipse cx="0" cy="-20" rx="20" ry="20" fill="{W}" {st()}/>'
         f'<circle cx="0" cy="-52" r="18" fill="{W}" {st()}/>'
         f'<circle cx="-7" cy="-55" r="2.4" fill="{O}"/><circle cx="7" cy="-55" r="2.4" fill="{O}"/>'
         f'<ellipse cx="0" cy="-48" rx="2.6" ry="2" fill="{PINK}"/><path d="M -4 -44 Q 0 -41 0 -44 Q 0 -41 4 -44" fill="none" {st(1.5)}/>'
         f'<ellipse cx="-12" cy="-46" rx="4" ry="2.6" fill="{CHEEK}"/><ellipse cx="12" cy="-46" rx="4" ry="2.6" fill="{CHEEK}"/>'
         f'<ellipse cx="-12" cy="-2" rx="9" ry="5" fill="{W}" {st()}/><ellipse cx="12" cy="-2" rx="9" ry="5" fill="{W}" {st()}/>')
    return f'<g transform="translate({x} {y}) scale({s})">{g}</g>'


# ---- the friend at the party: a girl of her own, darker skin, two puffs of hair with bows, a coral dress
F_SKIN, F_SKIN_D, F_HAIR, F_DRESS, F_DRESS_D = '#b9774f', '#9c5f3c', '#3b2419', '#ff7f6b', '#e8604e'

def friend_pieces():
    puffs = ''.join(f'<circle cx="{s*34}" cy="-58" r="15" fill="{F_HAIR}" {st()}/>'
                    f'<path d="M {s*22} -70 L {s*14} -80 L {s*26} -82 Z M {s*22} -70 L {s*30} -82 L {s*36} -72 Z" fill="{PURPLE}" {st(2)}/>'
                    for s in (-1, 1))
    face = (f'<ellipse cx="0" cy="-33" rx="35" ry="32" fill="{F_SKIN}" {st()}/>'
            f'<path d="M -24 -10 Q 0 5 24 -10 Q 0 -1 -24 -10 Z" fill="{F_SKIN_D}" opacity="0.5"/>')
    fringe = (f'<path d="M -33 -40 C -32 -62 -16 -68 0 -68 C 16 -68 32 -62 33 -40 C 26 -52 14 -56 0 -55 '
              f'C -14 -56 -26 -52 -33 -40 Z" fill="{F_HAIR}" {st(2)}/>')
    cheeks = ''.join(f'<ellipse cx="{s*22}" cy="-19" rx="6.5" ry="4.5" fill="#ff8f8f" opacity="0.6"/>' for s in (-1, 1))
    lashes = ''.join(f'<path d="M {s*19} -40 L {s*23} -43" fill="none" {st(2)}/>' for s in (-1, 1))
    nose = f'<path d="M -3 -24 Q 0 -21 3 -24" fill="none" {st(2)}/>'
    svg('story', 'friend_head', (-52, -86, 104, 89), puffs + face + fringe + cheeks + eye(-13, -33, 6, 7.5) + eye(13, -33, 6, 7.5) + lashes + nose)
    dress = ('M -16 -54 C -22 -50 -24 -42 -26 -30 L -34 0 C -20 6 20 6 34 0 L 26 -30 C 24 -42 22 -50 16 -54 Z')
    dots = ''.join(f'<circle cx="{x}" cy="{y}" r="3" fill="{WHITE}" opacity="0.85"/>' for x, y in ((-14, -30), (10, -36), (-4, -16), (16, -12), (-20, -6)))
    svg('story', 'friend_body', (-38, -58, 76, 66), f'<path d="{dress}" fill="{F_DRESS}" {st()}/>' + dots +
        f'<path d="M -16 -54 Q 0 -44 16 -54" fill="none" {st(2)}/><path d="M 22 -30 L 30 -2 C 33 -3 34 -4 34 0" fill="{F_DRESS_D}" opacity="0.5"/>')
    svg('story', 'friend_leg', (-12, -10, 32, 52),
        f'<rect x="-6" y="-4" width="12" height="34" rx="6" fill="{F_SKIN}" {st()}/>'
        f'<path d="M -8 26 L 8 26 C 14 27 18 31 18 35 C 18 38.5 16 40 12 40 L -6 40 C -9 40 -9.5 37 -9.5 33 C -9.5 29 -9 26 -8 26 Z" fill="{PURPLE}" {st()}/>')
    svg('story', 'friend_arm', (-11, -11, 22, 54),
        f'<rect x="-6" y="-2" width="12" height="32" rx="6" fill="{F_SKIN}" {st()}/><circle cx="0" cy="32" r="8" fill="{F_SKIN}" {st()}/>'
        f'<rect x="-8.5" y="-8" width="17" height="16" rx="8" fill="{F_DRESS}" {st()}/>')

def make():
    friend_pieces()
    # ---- the cosy room of the intro
    stripes = ''.join(f'<rect x="{x}" y="0" width="26" height="356" fill="#fbdcc0"/>' for x in range(20, 840, 70))
    curtain = lambda x0, x1, inner: (f'<path d="M {x0} 40 L {x1} 40 Q {inner} 160 {x1 - (6 if inner > x0 else -6)} 300 '
                                     f'L {x0} 300 Z" fill="{PINK}" {st()}/>')
    room = (f'<rect x="0" y="0" width="840" height="360" fill="#fde8d3"/>' + stripes +
            # window with the garden outside, curtains and sill (the bird sits on the sill, about (245, 256))
            f'<rect x="70" y="62" width="230" height="212" rx="14" fill="#fffaf0" {st()}/>'
            f'<rect x="86" y="78" width="198" height="178" rx="6" fill="url(#winsky)" {st(2)}/>'
            f'<path d="M 88 220 Q 150 190 210 212 Q 250 224 282 205 L 282 254 L 88 254 Z" fill="#a6dc8e"/>'
            f'<circle cx="245" cy="112" r="18" fill="{YELLOW}"/>' + cloud(140, 120, 0.45, WHITE, False) +
            f'<path d="M 185 78 L 185 256 M 86 167 L 284 167" {st(6, "#fffaf0")}/><path d="M 185 80 L 185 254 M 88 167 L 282 167" fill="none" {st(1.5, "#e8dcc8")}/>'
            f'<rect x="56" y="256" width="258" height="18" rx="6" fill="#fffaf0" {st()}/>'
            f'<rect x="30" y="34" width="310" height="9" rx="4.5" fill="#b47a45" {st(2)}/>'
            + curtain(40, 98, 120).replace(PINK, '#ff9fbf') + curtain(330, 272, 250).replace(PINK, '#ff9fbf') +
            f'<path d="M 60 60 Q 70 180 62 290 M 310 60 Q 300 180 308 290" fill="none" {st(2, "#f27fa6")}/>'
            # a picture of the far-away friend above the sofa
            f'<rect x="598" y="70" width="124" height="102" rx="10" fill="#f5b96a" {st()}/>'
            f'<rect x="610" y="82" width="100" height="78" rx="5" fill="#dff3ff" {st(2)}/>'
            f'<path d="M 612 140 Q 660 126 708 140 L 708 158 L 612 158 Z" fill="#a6dc8e"/>'
            f'<circle cx="650" cy="104" r="6" fill="#c98a52" {st(1.5)}/><circle cx="670" cy="104" r="6" fill="#c98a52" {st(1.5)}/>'
            f'<circle cx="660" cy="118" r="15" fill="#c98a52" {st(2)}/><ellipse cx="660" cy="123" rx="6" ry="4.5" fill="#f1cf9e"/>'
            f'<circle cx="655" cy="115" r="1.8" fill="{O}"/><circle cx="665" cy="115" r="1.8" fill="{O}"/>'
            f'<path d="M 690 96 C 684 90 678 96 690 106 C 702 96 696 90 690 96 Z" fill="#ff5f7e" {st(1.5)}/>'
            # floor, skirting, rug
            f'<rect x="0" y="356" width="840" height="174" fill="#ebcb9f"/>'
            + ''.join(f'<path d="M 0 {y} L 840 {y}" stroke="#dcb584" stroke-width="2.5"/>' for y in (400, 455, 510)) +
            ''.join(f'<path d="M {x} {y0} L {x} {y1}" stroke="#dcb584" stroke-width="2.5"/>' for x, y0, y1 in
                    ((140, 356, 400), (520, 356, 400), (300, 400, 455), (720, 400, 455), (90, 455, 510), (610, 455, 510), (420, 510, 530)))
            + f'<rect x="0" y="350" width="840" height="12" fill="#fff4e6"/><path d="M 0 350 L 840 350 M 0 362 L 840 362" stroke="#d9b48a" stroke-width="2"/>'
            f'<ellipse cx="330" cy="458" rx="215" ry="52" fill="#ffb37a" {st()}/>'
            f'<ellipse cx="330" cy="458" rx="170" ry="38" fill="#ffd27a"/>'
            f'<ellipse cx="330" cy="458" rx="110" ry="24" fill="#ffe9a8"/>'
            # the sofa (the cat sits on the seat, about (690, 304))
            f'<rect x="520" y="196" width="284" height="130" rx="30" fill="#7fb0e6" {st()}/>'
            f'<rect x="546" y="214" width="112" height="84" rx="22" fill="#9cc4f0" {st(2)}/><rect x="668" y="214" width="112" height="84" rx="22" fill="#9cc4f0" {st(2)}/>'
            f'<rect x="536" y="296" width="252" height="44" rx="14" fill="#a9cdf3" {st()}/>'
            f'<rect x="520" y="334" width="284" height="50" rx="14" fill="#6a9bd6" {st()}/>'
            f'<rect x="494" y="262" width="50" height="122" rx="22" fill="#7fb0e6" {st()}/><rect x="780" y="262" width="50" height="122" rx="22" fill="#7fb0e6" {st()}/>'
            f'<rect x="540" y="384" width="16" height="14" rx="4" fill="#b47a45" {st(2)}/><rect x="768" y="384" width="16" height="14" rx="4" fill="#b47a45" {st(2)}/>'
            # a ball and a block on the floor
            f'<circle cx="110" cy="470" r="26" fill="{RED}" {st()}/><path d="M 86 462 Q 110 476 134 462" fill="none" {st(3, WHITE)}/>'
            f'<rect x="600" y="436" width="52" height="52" rx="8" fill="{YELLOW}" {st()}/><circle cx="626" cy="462" r="12" fill="{BLUE}" {st(2)}/>')
    svg('story', 'intro_bg', (0, 0, 840, 530), room, lin('winsky', [(0, '#a8dcfb'), (1, '#e2f5ff')]))

    # ---- outside the front door: a path leads away over the hills
    P = ((170, 470), (440, 540), (420, 330), (690, 286))
    left, right = [], []
    N = 24
    for i in range(N + 1):
        t = i / N
        x, y = bezier(P, t)
        x2, y2 = bezier(P, min(1, t + 0.01)) if t < 1 else (x + 1, y)
        dx, dy = x2 - x, y2 - y
        if t == 1: dx, dy = P[3][0] - P[2][0], P[3][1] - P[2][1]
        n = math.hypot(dx, dy)
        w = 60 * (1 - t) + 6 * t
        left.append((x - dy / n * w, y + dx / n * w)); right.append((x + dy / n * w, y - dx / n * w))
    road = 'M ' + ' L '.join(f'{x:.1f} {min(527.5, y):.1f}' for x, y in left + right[::-1]) + ' Z'
    outside = (f'<rect x="0" y="0" width="840" height="530" fill="url(#outsky)"/>'
               f'<circle cx="720" cy="90" r="40" fill="#ffe36e"/><circle cx="720" cy="90" r="54" fill="#ffe36e" opacity="0.3"/>'
               + cloud(470, 80, 0.8, WHITE, False) + cloud(620, 170, 0.5, WHITE, False) +
               f'<path d="M 0 300 Q 180 230 380 280 Q 560 320 700 270 Q 780 245 840 260 L 840 530 L 0 530 Z" fill="#cdeeb4"/>'
               f'<path d="M 0 360 Q 260 320 520 360 Q 700 390 840 340 L 840 530 L 0 530 Z" fill="#aee295"/>'
               f'<path d="{road}" fill="#f8e3b4" {st(3, "#e0bf83")}/>'
               +
               # fence along the garden
               ''.join(f'<rect x="{x}" y="372" width="14" height="56" rx="5" fill="{WHITE}" {st(2.5)}/>' for x in range(650, 830, 40))
               + f'<rect x="646" y="386" width="190" height="9" rx="4" fill="{WHITE}" {st(2)}/><rect x="646" y="408" width="190" height="9" rx="4" fill="{WHITE}" {st(2)}/>'
               + tree(560, 300, 0.55, '#8fd27a') + tree(770, 290, 0.6) + tree(790, 480, 1.1, '#6fbf5e') + tree(420, 330, 0.5) +
               ''.join(small_flower(x, y, c) for x, y, c in ((360, 460, PINK), (610, 430, YELLOW), (720, 500, PURPLE), (590, 470, PINK), (250, 500, YELLOW))) +
               # a signpost showing the way (an arrow, no words)
               f'<rect x="604" y="310" width="9" height="60" rx="3" fill="#b47a45" {st(2.5)}/>'
               f'<path d="M 580 306 L 640 306 L 654 318 L 640 330 L 580 330 Z" fill="{ORANGE}" {st(2.5)}/>'
               # the house and its front door (the baby steps out at about (165, 445))
               f'<rect x="10" y="100" width="275" height="330" fill="#ffd9a8" {st()}/>'
               f'<path d="M 4 108 L 148 18 L 292 108 Z" fill="#e26a5a" {st()}/>'
               f'<rect x="200" y="30" width="30" height="50" fill="#c9584a" {st(2.5)}/>'
               f'<rect x="28" y="160" width="62" height="62" rx="6" fill="#bfe8ff" {st()}/><path d="M 59 160 L 59 222 M 28 191 L 90 191" {st(3)}/>'
               f'<rect x="208" y="160" width="62" height="62" rx="6" fill="#bfe8ff" {st()}/><path d="M 239 160 L 239 222 M 208 191 L 270 191" {st(3)}/>'
               f'<rect x="202" y="222" width="74" height="18" rx="4" fill="#b47a45" {st(2.5)}/>'
               + small_flower(216, 218, RED) + small_flower(240, 216, YELLOW) + small_flower(264, 218, PINK) +
               f'<path d="M 108 430 L 108 262 Q 108 226 148 226 Q 188 226 188 262 L 188 430 Z" fill="#5aa9e6" {st()}/>'
               f'<circle cx="172" cy="335" r="6" fill="{YELLOW}" {st(2)}/><circle cx="148" cy="262" r="14" fill="#bfe8ff" {st(2.5)}/>'
               f'<rect x="90" y="426" width="116" height="18" rx="6" fill="#d9c2a0" {st()}/>')
    svg('story', 'intro_bg2', (0, 0, 840, 530), outside, lin('outsky', [(0, '#a8dcfb'), (1, '#eaf8ff')]))

    # ---- the garden party of the ending
    def bunting(y0, sag, cols):
        out = f'<path d="M 0 {y0} Q 420 {y0 + 2*sag} 840 {y0}" fill="none" stroke="{O}" stroke-width="2.5"/>'
        n = 14
        for i in range(n):
            t0, t1 = (i + 0.15) / n, (i + 0.85) / n
            p = lambda t: (840 * t, (1-t)**2*y0 + 2*(1-t)*t*(y0 + 2*sag) + t*t*y0)
            (xa, ya), (xb, yb) = p(t0), p(t1)
            xm, ym = (xa + xb) / 2, (ya + yb) / 2 + 30
            out += f'<path d="M {xa:.1f} {ya:.1f} L {xb:.1f} {yb:.1f} L {xm:.1f} {ym:.1f} Z" fill="{cols[i % len(cols)]}" {st(2.5)}/>'
        return out
    def bal(x, y, c, sx=0):
        return (f'<path d="M {x} {y} Q {x+sx-8} {y-40} {x+sx} {y-80}" fill="none" {st(2)}/>'
                f'<ellipse cx="{x+sx}" cy="{y-106}" rx="22" ry="27" fill="{c}" {st()}/>'
                f'<path d="M {x+sx-4} {y-79} L {x+sx+4} {y-79} L {x+sx} {y-84} Z" fill="{c}" {st(2)}/>'
                f'<ellipse cx="{x+sx-8}" cy="{y-116}" rx="4" ry="7" fill="{WHITE}" opacity="0.6"/>')
    confetti = ''.join(f'<rect x="{x}" y="{y}" width="8" height="5" rx="1.5" fill="{c}" transform="rotate({r} {x+4} {y+2.5})"/>'
                       for x, y, c, r in ((130, 150, RED, 20), (300, 120, BLUE, -30), (520, 140, GREEN, 45), (690, 130, PURPLE, -15),
                                          (240, 210, YELLOW, 60), (610, 220, PINK, 10), (420, 190, ORANGE, -50), (770, 210, BLUE, 30)))
    party = (f'<rect x="0" y="0" width="840" height="530" fill="url(#partysky)"/>'
             f'<circle cx="420" cy="150" r="46" fill="#ffe36e"/><circle cx="420" cy="150" r="64" fill="#ffe36e" opacity="0.3"/>'
             + cloud(150, 100, 0.6, WHITE, False) + cloud(700, 90, 0.7, WHITE, False) +
             f'<path d="M 0 300 Q 210 260 420 290 Q 630 320 840 280 L 840 530 L 0 530 Z" fill="#bfe8a4"/>'
             f'<rect x="0" y="300" width="840" height="40" fill="#8fcf78"/>'
             + ''.join(f'<circle cx="{x}" cy="300" r="26" fill="#8fcf78"/>' for x in range(26, 815, 49)) +
             f'<path d="M 0 340 L 840 340 L 840 530 L 0 530 Z" fill="#a8e08e"/>'
             + confetti + bunting(8, 34, (RED, YELLOW, BLUE, GREEN, PINK, ORANGE, PURPLE)) +
             bal(60, 330, RED, 10) + bal(80, 330, YELLOW, 40) + bal(40, 330, BLUE, -14) +
             bal(790, 330, PINK, -10) + bal(770, 330, GREEN, -40) + bal(800, 330, PURPLE, 10) +
             f'<rect x="30" y="322" width="70" height="12" rx="6" fill="#b47a45" {st(2.5)}/><rect x="750" y="322" width="70" height="12" rx="6" fill="#b47a45" {st(2.5)}/>'
             # a party table with a cake
             f'<rect x="560" y="400" width="12" height="70" fill="#b47a45" {st(2.5)}/><rect x="730" y="400" width="12" height="70" fill="#b47a45" {st(2.5)}/>'
             f'<path d="M 540 380 L 760 380 L 770 410 L 530 410 Z" fill="{WHITE}" {st()}/>'
             + ''.join(f'<path d="M {x} 410 q 12 14 24 0" fill="#ff9fbf" {st(2)}/>' for x in range(530, 770, 24)) +
             f'<rect x="610" y="340" width="80" height="40" rx="8" fill="#ffb8d0" {st()}/>'
             f'<path d="M 610 352 Q 630 362 650 352 Q 670 362 690 352" fill="none" {st(3, WHITE)}/>'
             f'<rect x="647" y="318" width="6" height="22" rx="2" fill="{BLUE}" {st(2)}/><path d="M 650 302 Q 657 311 650 316 Q 643 311 650 302 Z" fill="{ORANGE}" {st(1.5)}/>'
             f'<rect x="570" y="356" width="22" height="24" rx="4" fill="{YELLOW}" {st(2.5)}/><rect x="710" y="356" width="22" height="24" rx="4" fill="{GREEN}" {st(2.5)}/>'
             # friends on the lawn, leaving the middle free for the baby (about (420, 470))
             + teddy(210, 480) + bunny(650, 505, 0.9) +
             ''.join(small_flower(x, y, c) for x, y, c in ((120, 470, PINK), (300, 500, YELLOW), (520, 480, PURPLE), (790, 470, RED), (40, 510, YELLOW))))
    svg('story', 'ending_bg', (0, 0, 840, 530), party, lin('partysky', [(0, '#9fd9fb'), (1, '#eaf8ff')]))

    # ---- ambient figures
    CAT, CAT_D, CAT_L = '#f5a54a', '#d9822b', '#ffe2b8'
    cat = (f'<ellipse cx="0" cy="-25" rx="28" ry="25" fill="{CAT}" {st()}/>'
           f'<ellipse cx="0" cy="-20" rx="14" ry="16" fill="{CAT_L}"/>'
           f'<ellipse cx="-12" cy="-3" rx="9" ry="5" fill="{CAT}" {st()}/><ellipse cx="12" cy="-3" rx="9" ry="5" fill="{CAT}" {st()}/>'
           f'<path d="M -22 -74 L -20 -94 L -6 -82 Z M 22 -74 L 20 -94 L 6 -82 Z" fill="{CAT}" {st()}/>'
           f'<path d="M -18 -80 L -17 -89 L -11 -83 Z M 18 -80 L 17 -89 L 11 -83 Z" fill="{PINK}"/>'
           f'<ellipse cx="0" cy="-64" rx="26" ry="22" fill="{CAT}" {st()}/>'
           f'<path d="M -6 -84 L -5 -77 M 0 -86 L 0 -78 M 6 -84 L 5 -77" fill="none" {st(2.5, CAT_D)}/>'
           f'<path d="M -18 -66 Q -12 -71 -6 -66 M 6 -66 Q 12 -71 18 -66" fill="none" {st(2.5)}/>'
           f'<path d="M -3 -58 L 3 -58 L 0 -55 Z" fill="#ff7f9a" {st(1.5)}/>'
           f'<path d="M 0 -55 Q -3 -50 -7 -52 M 0 -55 Q 3 -50 7 -52" fill="none" {st(1.5)}/>'
           f'<path d="M -12 -57 L -32 -60 M -12 -54 L -31 -52 M 12 -57 L 32 -60 M 12 -54 L 31 -52" fill="none" {st(1.5)}/>'
           f'<ellipse cx="-16" cy="-56" rx="4" ry="2.6" fill="{CHEEK}"/><ellipse cx="16" cy="-56" rx="4" ry="2.6" fill="{CHEEK}"/>'
           f'<path d="M -26 -30 Q -20 -28 -18 -22 M 26 -30 Q 20 -28 18 -22" fill="none" {st(2.5, CAT_D)}/>')
    svg('story', 'cat', (-34, -97, 68, 102), cat)
    tail = 'M 0 0 C 20 2 34 -6 34 -24 C 34 -34 28 -40 22 -38'
    svg('story', 'cat_tail', (-10, -50, 56, 60),
        tube(tail, 10, CAT) + f'<path d="M 33 -30 C 32 -36 28 -40 22 -38" fill="none" stroke="{CAT_D}" stroke-width="10" stroke-linecap="round"/>')

    ticks = ''.join(f'<circle cx="{28*math.sin(math.radians(a)):.1f}" cy="{-28*math.cos(math.radians(a)):.1f}" r="{3 if a % 90 == 0 else 1.8}" fill="{O}"/>' for a in range(0, 360, 30))
    clock = (f'<circle cx="0" cy="0" r="42" fill="{ORANGE}" {st()}/>'
             f'<circle cx="0" cy="0" r="34" fill="{CREAM}" {st(2)}/>' + ticks +
             f'<path d="M 0 0 L -13 -8" fill="none" {st(5)}/>')
    svg('story', 'clock', (-45, -45, 90, 90), clock)
    svg('story', 'clock_hand', (-6, -31, 12, 37),
        f'<path d="M 0 2 L 0 -26" fill="none" {st(4)}/><circle cx="0" cy="0" r="4" fill="{RED}" {st(2)}/>')

    BIRD, BIRD_L = '#5aa9e6', '#d5ecff'
    bird = (f'<path d="M -12 -18 L -27 -26 L -25 -11 Z" fill="#3d7fd0" {st(2.5)}/>'
            f'<path d="M -3 -4 L -4 0 M 4 -4 L 4 0" fill="none" {st(2.5, ORANGE)}/>'
            f'<ellipse cx="0" cy="-16" rx="16" ry="12" fill="{BIRD}" {st()}/>'
            f'<ellipse cx="4" cy="-12" rx="9" ry="6" fill="{BIRD_L}"/>'
            f'<circle cx="10" cy="-27" r="10" fill="{BIRD}" {st()}/>'
            f'<path d="M 18 -31 L 27 -27 L 18 -24 Z" fill="{YELLOW}" {st(2)}/>'
            f'<circle cx="12" cy="-29" r="2.4" fill="{O}"/><circle cx="12.7" cy="-29.8" r="0.8" fill="{WHITE}"/>'
            f'<ellipse cx="14" cy="-23" rx="3" ry="2" fill="{CHEEK}"/>')
    svg('story', 'bird', (-30, -40, 60, 42), bird)
    svg('story', 'bird_wing', (-26, -8, 29, 18),
        f'<path d="M 0 0 C -4 -6 -18 -6 -23 3 C -16 8 -6 8 0 0 Z" fill="#3d7fd0" {st(2.5)}/>'
        f'<path d="M -8 2 L -18 3" fill="none" {st(1.5, "#a8d4ff")}/>')

    conf = ''.join(f'<rect x="{x-5}" y="{y-3}" width="10" height="6" rx="1.5" fill="{c}" transform="rotate({r} {x} {y})" {st(1.5)}/>'
                   for x, y, c, r in ((-16, -18, RED, 25), (14, -10, BLUE, -35), (-4, 14, GREEN, 60)))
    conf += (f'<circle cx="18" cy="16" r="4.5" fill="{YELLOW}" {st(1.5)}/><circle cx="-20" cy="8" r="3.5" fill="{PURPLE}" {st(1.5)}/>'
             f'<path d="M 2 -24 L 9 -20 L 2 -15 Z" fill="{PINK}" {st(1.5)}/>')
    svg('story', 'confetti', (-30, -30, 60, 60), conf)
    balloon = (f'<path d="M 0 0 Q -6 -10 0 -20 Q 6 -30 0 -40" fill="none" {st(2)}/>'
               f'<ellipse cx="0" cy="-68" rx="23" ry="28" fill="{RED}" {st()}/>'
               f'<path d="M -4 -40 L 4 -40 L 0 -45 Z" fill="{RED}" {st(2)}/>'
               f'<ellipse cx="-9" cy="-79" rx="4.5" ry="8" fill="{WHITE}" opacity="0.6"/>')
    svg('story', 'balloon', (-26, -98, 52, 100), balloon)
    svg('story', 'star', (-30, -30, 60, 60),
        f'<polygon points="{star_pts(0, 2, 27, 12.5)}" fill="{YELLOW}" {st()}/>'
        f'<path d="M -9 -3 L -5 -9" fill="none" stroke="{WHITE}" stroke-width="3.5" stroke-linecap="round" opacity="0.8"/>')

if __name__ == '__main__':
    make()
