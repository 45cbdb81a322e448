from lib import *
from baby import head_front

def cloud(x=0, y=0, s=1.0, fill=WHITE, line=True):
    d = (f'M {x-50*s:.1f} {y+14*s:.1f} C {x-62*s:.1f} {y+14*s:.1f} {x-62*s:.1f} {y-6*s:.1f} {x-46*s:.1f} {y-6*s:.1f} '
         f'C {x-44*s:.1f} {y-22*s:.1f} {x-22*s:.1f} {y-26*s:.1f} {x-14*s:.1f} {y-14*s:.1f} '
         f'C {x-8*s:.1f} {y-32*s:.1f} {x+24*s:.1f} {y-32*s:.1f} {x+26*s:.1f} {y-12*s:.1f} '
         f'C {x+40*s:.1f} {y-18*s:.1f} {x+58*s:.1f} {y-6*s:.1f} {x+50*s:.1f} {y+14*s:.1f} Z')
    return f'<path d="{d}" fill="{fill}" {st(3) if line else ""}/>'

def tree(x, y, s=1.0, top='#7cc96a'):
    return (f'<rect x="{x-5*s:.1f}" y="{y-22*s:.1f}" width="{10*s:.1f}" height="{24*s:.1f}" rx="{3*s:.1f}" fill="#b47a45" {st(2)}/>'
            f'<circle cx="{x}" cy="{y-38*s:.1f}" r="{22*s:.1f}" fill="{top}" {st(2.5)}/>'
            f'<circle cx="{x-7*s:.1f}" cy="{y-44*s:.1f}" r="{6*s:.1f}" fill="#a3de8f"/>')

def small_flower(x, y, c):
    return ''.join(f'<circle cx="{x+dx}" cy="{y+dy}" r="4" fill="{c}" {st(1.2)}/>' for dx, dy in ((0, -5), (5, 0), (0, 5), (-5, 0))) + \
           f'<circle cx="{x}" cy="{y}" r="3" fill="{YELLOW}" {st(1.2)}/>'

def round_button(r, fill, dark, icon):
    # a round button: darker base for depth, a bright face, a soft shine, the icon on top
    return (f'<circle cx="0" cy="2" r="{r}" fill="{dark}" {st()}/>'
            f'<circle cx="0" cy="-1" r="{r-1}" fill="{fill}" {st()}/>'
            f'<path d="M {-r*0.62:.1f} {-r*0.42:.1f} Q {-r*0.3:.1f} {-r*0.8:.1f} {r*0.2:.1f} {-r*0.78:.1f}" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.55"/>'
            + icon)

def banner(fill, dark, trim, name):
    band = f'M -78 -24 L 92 -24 Q 97 -24 97 -19 L 97 19 Q 97 24 92 24 L -78 24 Z'
    tails = (f'<path d="M 80 10 L 98 10 L 92 20 L 98 30 L 80 30 Z" fill="{dark}" {st(2.5)}/>')
    stars = ''.join(f'<polygon points="{star_pts(x, 0, 7, 3.2)}" fill="{trim}" {st(1.5)}/>' for x in (-10, 20, 50, 78))
    body = (f'<rect x="-78" y="-26" width="174" height="50" rx="12" fill="{fill}" {st()}/>'
            f'<rect x="-70" y="-19" width="158" height="36" rx="8" fill="none" stroke="{trim}" stroke-width="3"/>'
            + stars +
            f'<circle cx="-66" cy="0" r="31" fill="{trim}" {st()}/>'
            f'<circle cx="-66" cy="0" r="25" fill="#fff7dc" {st(2)}/>'
            f'<g transform="translate(-66 19) scale(0.5)">{head_front()}</g>'
            f'<g transform="translate(-66 19) scale(0.5)"><path d="M -9 -14 Q 0 -6 9 -14" fill="none" {st(2.5)}/></g>')
    svg('shell', name, (-100, -35, 200, 70), body)

def butterfly(open_):
    if open_:
        wings = ''.join(
            f'<path d="M 0 -2 C {s*8} -20 {s*26} -24 {s*24} -8 C {s*22} 0 {s*10} 0 0 -2 Z" fill="{PINK}" {st(2.5)}/>'
            f'<path d="M 0 2 C {s*10} 2 {s*20} 6 {s*16} 16 C {s*12} 22 {s*4} 14 0 2 Z" fill="{YELLOW}" {st(2.5)}/>'
            f'<circle cx="{s*15}" cy="-11" r="3.5" fill="{WHITE}" opacity="0.8"/>' for s in (-1, 1))
    else:
        # wings folded up: seen edge-on they are two narrow shapes above the body
        wings = ''.join(
            f'<path d="M 0 -2 C {s*3} -16 {s*9} -24 {s*8} -12 C {s*7} -6 {s*3} -2 0 -2 Z" fill="{PINK}" {st(2.5)}/>'
            f'<path d="M 0 2 C {s*4} 4 {s*7} 8 {s*6} 13 C {s*4} 16 {s*1} 10 0 2 Z" fill="{YELLOW}" {st(2.5)}/>' for s in (-1, 1))
    body = (f'<ellipse cx="0" cy="2" rx="3.5" ry="13" fill="#7a4f8f" {st(2)}/>'
            f'<path d="M -1 -10 Q -4 -18 -8 -19 M 1 -10 Q 4 -18 8 -19" fill="none" {st(1.5)}/>'
            f'<circle cx="-8" cy="-19" r="1.6" fill="{O}"/><circle cx="8" cy="-19" r="1.6" fill="{O}"/>')
    return wings + body

def make():
    # the menu: sky, hills, and a path winding past the nine button spots
    path = ('M 60 60 Q 60 130 190 130 L 650 130 Q 790 130 790 200 Q 790 275 650 275 L 190 275 '
            'Q 50 275 50 350 Q 50 420 190 420 L 650 420 Q 790 420 790 500')
    menu = (f'<rect x="0" y="0" width="840" height="530" fill="url(#menusky)"/>'
            f'<circle cx="770" cy="52" r="30" fill="#ffe36e"/><circle cx="770" cy="52" r="40" fill="#ffe36e" opacity="0.3"/>'
            + cloud(330, 40, 0.7, '#ffffff', False) + cloud(560, 60, 0.55, '#ffffff', False) +
            f'<path d="M 0 170 Q 130 110 280 160 Q 420 205 560 150 Q 700 100 840 160 L 840 530 L 0 530 Z" fill="#cdeeb4"/>'
            f'<path d="M 0 250 Q 200 190 420 240 Q 640 290 840 230 L 840 530 L 0 530 Z" fill="#b4e39a"/>'
            f'<path d="M 0 370 Q 220 330 440 370 Q 650 410 840 350 L 840 530 L 0 530 Z" fill="#9fd886"/>'
            f'<path d="{path}" fill="none" stroke="#e6c98f" stroke-width="46" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{path}" fill="none" stroke="#f8e7bf" stroke-width="36" stroke-linecap="round" stroke-linejoin="round"/>'
            + tree(60, 235, 0.9) + tree(790, 360, 0.8, '#6fbf5e') + tree(760, 520, 0.7) +
            small_flower(305, 205, PINK) + small_flower(540, 350, YELLOW) + small_flower(305, 490, PURPLE) +
            small_flower(535, 205, '#ff9f43') + small_flower(90, 480, PINK) + small_flower(820, 280, YELLOW) +
            f'<circle cx="305" cy="345" r="3" fill="{WHITE}"/><circle cx="530" cy="495" r="3" fill="{WHITE}"/><circle cx="30" cy="420" r="3" fill="{WHITE}"/>')
    svg('shell', 'menu_bg', (0, 0, 840, 530), menu, lin('menusky', [(0, '#aee0fb'), (1, '#e8f7ff')]))

    # the level button: a sunny frame with a window the level picture stands in (the picture is placed over it)
    btn = (f'<rect x="-73" y="-53" width="146" height="110" rx="28" fill="#e2a63a" {st()}/>'
           f'<rect x="-73" y="-58" width="146" height="111" rx="28" fill="#ffcf5c" {st()}/>'
           f'<path d="M -52 -50 Q 0 -54 52 -50" fill="none" stroke="#fff1c2" stroke-width="4" stroke-linecap="round"/>'
           f'<rect x="-57" y="-39.5" width="114" height="79" rx="13" fill="#fffaf0" {st(2)}/>')
    svg('shell', 'level_button', (-75, -60, 150, 119), btn)
    glow = (f'<rect x="-88" y="-73" width="176" height="144" rx="40" fill="none" stroke="#fff3a0" stroke-width="14" opacity="0.45"/>'
            f'<rect x="-82" y="-67" width="164" height="132" rx="34" fill="none" stroke="#ffe066" stroke-width="6"/>'
            + ''.join(f'<polygon points="{star_pts(x, y, 8, 3, 4)}" fill="{WHITE}" {st(1.5)}/>' for x, y in ((-84, -62), (84, 58), (86, -50))))
    svg('shell', 'level_button_selected', (-96, -81, 192, 161), glow + btn)

    lock = (tube('M -16 -6 L -16 -16 Q -16 -32 0 -32 Q 16 -32 16 -16 L 16 -6', 8, '#b8c4d6', 3) +
            f'<rect x="-30" y="-10" width="60" height="46" rx="14" fill="#ffc83d" {st()}/>'
            f'<path d="M -22 -3 Q 0 -7 22 -3" fill="none" stroke="#ffe49a" stroke-width="3.5" stroke-linecap="round"/>'
            f'<circle cx="-10" cy="6" r="3.4" fill="{O}"/><circle cx="10" cy="6" r="3.4" fill="{O}"/>'
            f'<circle cx="-9" cy="4.8" r="1.2" fill="{WHITE}"/><circle cx="11" cy="4.8" r="1.2" fill="{WHITE}"/>'
            f'<ellipse cx="-18" cy="13" rx="4" ry="2.6" fill="{CHEEK}"/><ellipse cx="18" cy="13" rx="4" ry="2.6" fill="{CHEEK}"/>'
            f'<path d="M -7 13 Q 0 19 7 13" fill="none" {st(2.2)}/>')
    svg('shell', 'lock', (-35, -40, 70, 78), lock)

    house = (f'<path d="M -17 -1 L 0 -17 L 17 -1" fill="none" {st(4, WHITE)}/>'
             f'<path d="M -11 -5 L -11 15 L 11 15 L 11 -5" fill="{WHITE}" stroke="{WHITE}" stroke-width="3" stroke-linejoin="round"/>'
             f'<rect x="-4" y="4" width="8" height="11" rx="3" fill="#3d7fd0"/>')
    svg('shell', 'btn_return', (-35, -35, 70, 71), round_button(32, BLUE, '#3d7fd0', house))
    skip = ''.join(f'<path d="M {x} -12 L {x+13} 0 L {x} 12 Z" fill="{WHITE}" stroke="{WHITE}" stroke-width="4" stroke-linejoin="round"/>' for x in (-15, 1))
    svg('shell', 'btn_skip', (-35, -35, 70, 71), round_button(32, ORANGE, '#e0782a', skip))
    rate = f'<polygon points="{star_pts(0, 1, 22, 10)}" fill="{YELLOW}" {st(2.5)}/><circle cx="-4" cy="-3" r="2.5" fill="{WHITE}" opacity="0.7"/>'
    svg('shell', 'btn_rate', (-40, -40, 80, 81), round_button(37, '#b784e8', '#8e5ccc', rate))
    dl = (f'<path d="M 0 -17 L 0 5 M -10 -4 L 0 6 L 10 -4" fill="none" {st(6, WHITE)}/>'
          f'<path d="M -16 8 L -16 15 L 16 15 L 16 8" fill="none" {st(5, WHITE)}/>')
    svg('shell', 'btn_download', (-40, -40, 80, 81), round_button(37, '#54c06a', '#3c9a50', dl))

    import math
    rays = ''.join(f'<g transform="rotate({a})"><path d="M -7 -40 Q 0 -58 7 -40 Z" fill="{ORANGE}" {st(2.5)}/></g>' for a in range(0, 360, 30))
    sun = (rays + f'<circle cx="0" cy="0" r="36" fill="{YELLOW}" {st()}/>'
           f'<path d="M -16 -8 Q -11 -13 -6 -8 M 6 -8 Q 11 -13 16 -8" fill="none" {st(3)}/>'
           f'<ellipse cx="-21" cy="5" rx="6" ry="4" fill="#ffa07a" opacity="0.8"/><ellipse cx="21" cy="5" rx="6" ry="4" fill="#ffa07a" opacity="0.8"/>'
           f'<path d="M -12 6 Q 0 20 12 6" fill="none" {st(3)}/>')
    svg('shell', 'loading', (-60, -60, 120, 120), sun)
    svg('shell', 'loading_dot', (-10, -10, 20, 20), f'<circle cx="0" cy="0" r="8" fill="{ORANGE}" {st(2)}/><circle cx="-2.5" cy="-2.5" r="2.2" fill="#ffd199"/>')
    svg('shell', 'dark_cover', (0, 0, 840, 530), '<rect x="0" y="0" width="840" height="530" fill="#1e1420"/>')

    panel = (f'<rect x="-228" y="-114" width="456" height="232" rx="34" fill="#d9b98a" {st()}/>'
             f'<rect x="-228" y="-118" width="456" height="230" rx="34" fill="{CREAM}" {st()}/>'
             f'<rect x="-214" y="-104" width="428" height="202" rx="24" fill="none" stroke="#f3d9a4" stroke-width="4"/>'
             + ''.join(f'<polygon points="{star_pts(x, y, 9, 4)}" fill="{YELLOW}" {st(1.5)}/>' for x, y in ((-196, -86), (196, -86))))
    svg('shell', 'dialog_panel', (-230, -120, 460, 240), panel)
    face = lambda y, c: f'<rect x="-83" y="{y}" width="166" height="46" rx="23" fill="{c}" {st()}/>'
    shine = lambda y: f'<path d="M -62 {y} Q 0 {y-3} 62 {y}" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.5"/>'
    svg('shell', 'dialog_button', (-85, -28, 170, 56),
        f'<rect x="-83" y="-20" width="166" height="46" rx="23" fill="#4f9e3f" {st()}/>' + face(-26, '#7fd16b') + shine(-17))
    svg('shell', 'dialog_button_down', (-85, -28, 170, 56),
        f'<rect x="-83" y="-20" width="166" height="46" rx="23" fill="#4f9e3f" {st()}/>' + face(-22, '#69bd57') + shine(-13))

    banner('#e64545', '#b92f34', '#ffcf40', 'lang_pic_cn')
    banner('#3d7fd9', '#2a5fae', '#ffcf40', 'lang_pic_tw')
    banner('#4cb86b', '#358f50', '#d8f5a8', 'lang_pic_other')

    info = (f'<rect x="-148" y="-94" width="296" height="192" rx="26" fill="#cfe3f7" {st()}/>'
            f'<rect x="-148" y="-98" width="296" height="190" rx="26" fill="#f4faff" {st()}/>'
            f'<path d="M -148 -58 L -148 -72 Q -148 -98 -122 -98 L 122 -98 Q 148 -98 148 -72 L 148 -58 Z" fill="#8fc4f0" {st()}/>'
            f'<circle cx="-118" cy="-78" r="13" fill="{WHITE}" {st(2.5)}/><circle cx="-118" cy="-84" r="2.6" fill="#3d7fd9"/>'
            f'<rect x="-120.5" y="-79" width="5" height="11" rx="2.5" fill="#3d7fd9"/>'
            + ''.join(f'<circle cx="{x}" cy="-78" r="4" fill="{WHITE}"/>' for x in (100, 114, 128)))
    svg('shell', 'info_panel', (-150, -100, 300, 200), info)

    svg('shell', 'cloud', (-62, -32, 124, 49), cloud())
    svg('shell', 'butterfly_a', (-28, -24, 56, 45), butterfly(True))
    svg('shell', 'butterfly_b', (-28, -24, 56, 45), butterfly(False))

def gate():
    # the grown-ups' gate: a dim veil over the game, a panel with four dice and nine numbered keys
    svg('shell', 'gate_veil', (0, 0, 840, 530), '<rect x="0" y="0" width="840" height="530" fill="#1e1420" opacity="0.6"/>')
    panel = (f'<rect x="-248" y="-206" width="496" height="418" rx="36" fill="#d9b98a" {st()}/>'
             f'<rect x="-248" y="-210" width="496" height="416" rx="36" fill="{CREAM}" {st()}/>'
             f'<rect x="-232" y="-194" width="464" height="118" rx="24" fill="#f3e4c4"/>'
             f'<rect x="-232" y="-194" width="464" height="384" rx="24" fill="none" stroke="#f3d9a4" stroke-width="4"/>'
             + ''.join(f'<polygon points="{star_pts(x, y, 9, 4)}" fill="{YELLOW}" {st(1.5)}/>' for x, y in ((-216, -176), (216, -176))))
    svg('shell', 'gate_panel', (-250, -212, 500, 426), panel)
    # die faces: pips where a grown-up reads them at a glance
    pips = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
            5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}
    for n, ps in pips.items():
        face = (f'<rect x="-36" y="-33" width="72" height="72" rx="16" fill="#e8d6b8" {st()}/>'
                f'<rect x="-36" y="-37" width="72" height="72" rx="16" fill="{WHITE}" {st()}/>'
                + ''.join(f'<circle cx="{dx*19}" cy="{dy*19-1}" r="7" fill="{O}"/>' for dx, dy in ps))
        svg('shell', f'gate_die{n}', (-38, -39, 76, 80), face)
    svg('shell', 'gate_key', (-38, -38, 76, 77), round_button(35, BLUE, '#3d7fd0', ''))
    # the answer to a touch on nothing: a small soft star with a ring and three sparks
    spark = (f'<circle cx="0" cy="0" r="25" fill="none" stroke="{O}" stroke-width="9" opacity="0.3"/>'
             f'<circle cx="0" cy="0" r="25" fill="none" stroke="{WHITE}" stroke-width="5"/>'
             f'<polygon points="{star_pts(0, 0, 19, 8, 4, -90)}" fill="{YELLOW}" {st(2.5)}/>'
             + ''.join(f'<circle cx="{x}" cy="{y}" r="4" fill="{c}" {st(1.5)}/>' for x, y, c in ((-26, -17, PINK), (27, -12, WHITE), (4, 29, '#7cc8f5'))))
    svg('shell', 'touch_spark', (-33, -33, 66, 66), spark)

if __name__ == '__main__':
    make()
    gate()
