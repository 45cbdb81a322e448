from lib import *
L, R, T, B, RX = -53.5, 53.5, -36, 36, 10
FRAME = f'<rect x="{L}" y="{T}" width="{R-L}" height="{B-T}" rx="{RX}" fill="none" {st()}/>'

def pic(n, sky, body, defs=''):
    bg = f'<rect x="{L}" y="{T}" width="{R-L}" height="{B-T}" rx="{RX}" fill="{sky}"/>'
    svg('shell', f'level_pic{n}', (-55, -37.5, 110, 75), bg + body + FRAME, defs)

def ground(top, fill, extra=''):
    return f'<path d="{band(top, L, R, B, RX)}" fill="{fill}" {extra}/>'

def flower(x, y, c, s=1.0):
    petals = ''.join(f'<circle cx="{x+dx*s:.1f}" cy="{y+dy*s:.1f}" r="{3.2*s:.1f}" fill="{c}" {st(1.2)}/>'
                     for dx, dy in ((0, -4), (3.8, -1.2), (2.4, 3.3), (-2.4, 3.3), (-3.8, -1.2)))
    return (f'<path d="M {x} {y} L {x} {y+12*s}" {st(2, "#3f8a3a")}/>' + petals +
            f'<circle cx="{x}" cy="{y}" r="{2.4*s:.1f}" fill="{YELLOW}" {st(1.2)}/>')

def make():
    # 1 street: road, traffic light, an orange
    pic(1, '#cdeeff',
        f'<rect x="-40" y="-22" width="22" height="30" rx="3" fill="#f7c6a3" {st(1.5)}/>'
        f'<rect x="22" y="-28" width="26" height="36" rx="3" fill="#c9d8f5" {st(1.5)}/>'
        f'<rect x="28" y="-21" width="6" height="6" rx="1" fill="#fff3b0"/><rect x="37" y="-21" width="6" height="6" rx="1" fill="#fff3b0"/>'
        f'<rect x="28" y="-10" width="6" height="6" rx="1" fill="#fff3b0"/><rect x="37" y="-10" width="6" height="6" rx="1" fill="#fff3b0"/>'
        + ground(f'M {L} 6 L {R} 6', '#e9dcc5') + ground(f'M {L} 13 L {R} 13', '#8d8fa0')
        + f'<path d="M {L} 6 L {R} 6 M {L} 13 L {R} 13" {st(1.5)}/>'
        + ''.join(f'<path d="M {x} 25 L {x+9} 25" {st(2.5, WHITE)}/>' for x in (-44, -24, -4, 36))
        + f'<rect x="-34" y="-12" width="4" height="22" fill="#6b6f80" {st(1.5)}/>'
        f'<rect x="-41" y="-34" width="18" height="26" rx="5" fill="#3f4252" {st(2)}/>'
        f'<circle cx="-32" cy="-28" r="3.6" fill="{RED}"/><circle cx="-32" cy="-21" r="3.6" fill="#e8c34a" opacity="0.5"/>'
        f'<circle cx="-32" cy="-14" r="3.6" fill="#5fcf6a" opacity="0.5"/>'
        f'<circle cx="14" cy="20" r="11" fill="{ORANGE}" {st(2.5)}/><ellipse cx="10" cy="16" rx="3" ry="2" fill="#ffd199"/>'
        f'<path d="M 14 9 Q 20 3 24 8 Q 19 11 14 9 Z" fill="{GREEN}" {st(1.5)}/>')

    # 2 garden: a red tractor among flowers
    pic(2, '#d5f1ff',
        f'<circle cx="38" cy="-22" r="8" fill="{YELLOW}" {st(1.5)}/>'
        + ground(f'M {L} 4 Q -20 -6 10 2 Q 35 8 {R} 0', '#9bd67c') +
        f'<path d="M {L+1} 4 Q -20 -6 10 2 Q 35 8 {R-1} 0" fill="none" {st(1.5, "#6fae55")}/>'
        + flower(-42, 10, PINK) + flower(-30, 18, YELLOW, 0.9) + flower(44, 14, PURPLE) +
        f'<rect x="-18" y="-22" width="20" height="20" rx="3" fill="#bfe8ff" {st(2.5)}/>'
        f'<path d="M -22 -2 L 22 -2 Q 26 -2 26 3 L 26 16 L -22 16 Z" fill="{RED}" {st(2.5)}/>'
        f'<path d="M -20 -24 L 4 -24" {st(3)}/><rect x="14" y="-12" width="4" height="11" fill="#6b6f80" {st(1.5)}/>'
        f'<circle cx="-10" cy="18" r="13" fill="#3f4252" {st(2.5)}/><circle cx="-10" cy="18" r="5" fill="{YELLOW}" {st(1.5)}/>'
        f'<circle cx="18" cy="23" r="8" fill="#3f4252" {st(2.5)}/><circle cx="18" cy="23" r="3" fill="{YELLOW}" {st(1.2)}/>')

    # 3 tunnel: a dark tunnel mouth in a hill, pipes running into it
    pic(3, '#d8ecff',
        ground(f'M {L} -6 Q -20 -34 20 -26 Q 42 -22 {R} -10', '#8fcf78') +
        ground(f'M {L} 22 L {R} 22', '#d7b98c') +
        f'<path d="M -26 22 L -26 0 Q -26 -22 0 -22 Q 26 -22 26 0 L 26 22 Z" fill="#b8b2a8" {st(2.5)}/>'
        f'<path d="M -17 22 L -17 2 Q -17 -13 0 -13 Q 17 -13 17 2 L 17 22 Z" fill="#2b2033" {st(2)}/>'
        + tube(f'M {L} 10 L -10 10', 6, BLUE, 2, 'butt') + tube(f'M {R} -2 L 34 -2 Q 30 -2 30 4 L 30 16 Q 30 18 14 18', 6, ORANGE, 2, 'butt') +
        f'<circle cx="-6" cy="2" r="2" fill="{YELLOW}"/><circle cx="5" cy="2" r="2" fill="{YELLOW}"/>')

    # 4 sea: a clam with its pearl, a fish, bubbles
    pic(4, 'url(#sea4)',
        ground(f'M {L} 20 Q -10 14 {R} 22', '#f3dca8') +
        f'<path d="M 34 24 Q 30 10 36 -2 Q 40 10 38 24 Z" fill="{GREEN}" {st(1.5)}/><path d="M 42 24 Q 46 12 42 4 Q 48 12 46 24 Z" fill="#4fb35a" {st(1.5)}/>'
        f'<path d="M -34 20 Q -20 32 -2 20 Z" fill="#ff9fbf" {st(2.5)}/>'
        f'<path d="M -34 19 Q -34 0 -16 -2 Q -4 0 -2 12 Z" fill="#ffb8d0" {st(2.5)}/>'
        f'<path d="M -26 12 Q -22 4 -16 3 M -20 13 Q -14 7 -10 7" fill="none" {st(1.2)}/>'
        f'<circle cx="-18" cy="17" r="5" fill="{WHITE}" {st(1.8)}/><circle cx="-19.5" cy="15.5" r="1.4" fill="#e8f4ff"/>'
        f'<path d="M 10 -12 Q 20 -24 32 -12 Q 20 0 10 -12 Z" fill="{ORANGE}" {st(2.2)}/>'
        f'<path d="M 32 -12 L 40 -19 L 40 -5 Z" fill="{ORANGE}" {st(2.2)}/><circle cx="16" cy="-13" r="1.8" fill="{O}"/>'
        + ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#e6f7ff" {st(1.2)}/>' for x, y, r in ((4, -18, 2.4), (0, -26, 3), (-6, -4, 2))),
        lin('sea4', [(0, '#8fdcf5'), (1, '#3f9fd6')]))

    # 5 island: a palm tree with a monkey on a small island
    pic(5, '#cdeeff',
        f'<circle cx="-36" cy="-20" r="8" fill="{YELLOW}" {st(1.5)}/>'
        + ground(f'M {L} 8 L {R} 8', '#5ab8e8') +
        f'<path d="M -34 24 Q -6 2 34 24 Z" fill="#f5dca0" {st(2.5)}/>'
        + ''.join(f'<path d="M {x} {y} q 3 -2 6 0" fill="none" {st(1.2, WHITE)}/>' for x, y in ((-46, 16), (38, 30), (-30, 30)))
        + tube('M 2 16 Q 0 -4 8 -20', 5, '#b47a45', 2) +
        ''.join(f'<path d="M 8 -20 {d} Z" fill="{GREEN}" {st(2)}/>' for d in
                ('Q -6 -30 -20 -18 Q -6 -24 8 -20', 'Q 20 -32 32 -18 Q 20 -24 8 -20', 'Q -2 -36 -10 -32 Q 0 -30 8 -20',
                 'Q 14 -36 24 -33 Q 16 -30 8 -20')) +
        f'<circle cx="5" cy="-17" r="2.8" fill="#8a5a30" {st(1.2)}/><circle cx="10" cy="-16" r="2.8" fill="#8a5a30" {st(1.2)}/>'
        f'<circle cx="-3" cy="-4" r="7" fill="#9a6035" {st(2)}/><ellipse cx="-2.5" cy="-2.5" rx="4.6" ry="3.8" fill="#f3cfa0"/>'
        f'<circle cx="-10" cy="-5" r="2.6" fill="#f3cfa0" {st(1.2)}/><circle cx="-4.5" cy="-4.5" r="1" fill="{O}"/><circle cx="-0.5" cy="-4.5" r="1" fill="{O}"/>'
        f'<path d="M -4 -1 Q -2.5 0.5 -1 -1" fill="none" {st(1)}/><path d="M -3 3 Q -4 10 1 10" fill="none" {st(3, "#9a6035")}/>')

    # 6 cave: a dark cave mouth with a sparkling diamond
    pic(6, '#e9d3b4',
        f'<path d="M -40 36 L -40 -2 Q -40 -28 -6 -28 Q 30 -28 32 0 L 32 36 Z" fill="#b08560" {st(2.5)}/>'
        f'<path d="M -30 36 L -30 2 Q -30 -18 -6 -18 Q 22 -18 22 2 L 22 36 Z" fill="#3a2a3a" {st(2)}/>'
        f'<path d="M -20 -15 L -17 -8 L -14 -16 M -4 -18 L -1 -10 L 2 -18" fill="#b08560" {st(1.5)}/>'
        + ground(f'M {L} 26 L {R} 26', '#c9a57d') +
        f'<path d="M {L+1} 26 L {R-1} 26" {st(1.5)}/>'
        f'<path d="M 4 12 L 10 4 L 26 4 L 32 12 L 18 28 Z" fill="#6fe3f2" {st(2.2)}/>'
        f'<path d="M 4 12 L 32 12 M 10 4 L 14 12 L 18 28 L 22 12 L 26 4" fill="none" {st(1.2)}/>'
        f'<polygon points="{star_pts(38, -8, 6, 2, 4)}" fill="{WHITE}" {st(1)}/><polygon points="{star_pts(-2, 24, 4, 1.4, 4)}" fill="#fff7b0"/>')

    # 7 monster: a friendly green monster and a spotted mushroom
    pic(7, '#eadcff',
        ground(f'M {L} 18 Q 0 10 {R} 18', '#a5dc8a') +
        f'<path d="M -34 -16 L -30 -26 L -26 -18 M -12 -18 L -8 -28 L -4 -16" fill="{YELLOW}" {st(1.8)}/>'
        f'<path d="M -40 26 Q -42 -20 -18 -20 Q 6 -20 4 26 Q -18 30 -40 26 Z" fill="#7ed957" {st(2.5)}/>'
        f'<circle cx="-26" cy="-6" r="6" fill="{WHITE}" {st(1.8)}/><circle cx="-11" cy="-6" r="6" fill="{WHITE}" {st(1.8)}/>'
        f'<circle cx="-25" cy="-5" r="2.8" fill="{O}"/><circle cx="-10" cy="-5" r="2.8" fill="{O}"/>'
        f'<path d="M -28 8 Q -18 18 -8 8 Q -18 12 -28 8 Z" fill="#c4505a" {st(1.8)}/>'
        f'<ellipse cx="-33" cy="4" rx="3" ry="2" fill="{CHEEK}"/><ellipse cx="-4" cy="4" rx="3" ry="2" fill="{CHEEK}"/>'
        f'<rect x="24" y="6" width="12" height="18" rx="5" fill="{CREAM}" {st(2)}/>'
        f'<path d="M 14 8 Q 14 -12 30 -12 Q 46 -12 46 8 Z" fill="{RED}" {st(2.5)}/>'
        f'<circle cx="24" cy="-4" r="3" fill="{WHITE}"/><circle cx="36" cy="-6" r="2.6" fill="{WHITE}"/><circle cx="31" cy="3" r="2" fill="{WHITE}"/>')

    # 8 bridge: a towel hung like a bridge over a washing machine
    towel = 'M -44 -22 Q 0 6 44 -22 L 44 -12 Q 0 16 -44 -12 Z'
    pic(8, '#dff3ff',
        ground(f'M {L} 26 L {R} 26', '#f5e3c4') +
        f'<rect x="-17" y="-2" width="34" height="34" rx="5" fill="{WHITE}" {st(2.5)}/>'
        f'<path d="M -17 6 L 17 6" {st(1.5)}/><circle cx="-11" cy="2" r="1.6" fill="{RED}"/><circle cx="-6" cy="2" r="1.6" fill="{GREEN}"/>'
        f'<circle cx="0" cy="19" r="9" fill="#8fd0f5" {st(2)}/><path d="M -5 21 Q 0 17 5 21" fill="none" {st(1.2, WHITE)}/>'
        f'<path d="M -46 34 L -46 -28 M 46 34 L 46 -28" {st(3, "#b47a45")}/>'
        f'<path d="M -46 -24 Q 0 4 46 -24" fill="none" {st(1.5)}/>'
        f'<path d="{towel}" fill="{PINK}" {st(2.2)}/>'
        f'<path d="M -44 -17 Q 0 11 44 -17" fill="none" stroke="{WHITE}" stroke-width="2" stroke-linecap="round"/>'
        + ''.join(f'<rect x="{x-1.5}" y="{y-4}" width="3" height="6" rx="1" fill="{YELLOW}" {st(1)}/>' for x, y in ((-28, -13), (0, -7), (28, -13))))

    # 9 boss: a big bubbling cooking pot and a chef hat
    pic(9, '#fff1c9',
        ''.join(f'<path d="M {L} {y} L {R} {y}" stroke="#f3dca0" stroke-width="1.5"/>' for y in (-20, -4)) +
        ground(f'M {L} 26 L {R} 26', '#e0b07a') +
        f'<path d="M {L+1} 26 L {R-1} 26" {st(1.5)}/>'
        f'<path d="M -22 -4 q -4 -8 0 -14 q 4 -6 0 -12 M -8 -6 q -4 -8 0 -12 q 4 -6 0 -10" fill="none" {st(2.5, "#aebbd2")}/>'
        f'<rect x="-42" y="2" width="8" height="6" rx="3" fill="#9aa3b5" {st(2)}/><rect x="18" y="2" width="8" height="6" rx="3" fill="#9aa3b5" {st(2)}/>'
        f'<path d="M -36 0 L 20 0 L 18 26 Q 17 32 10 32 L -26 32 Q -33 32 -34 26 Z" fill="{RED}" {st(2.5)}/>'
        f'<ellipse cx="-8" cy="0" rx="30" ry="5" fill="#7ed957" {st(2.5)}/>'
        f'<circle cx="-16" cy="-1" r="2.2" fill="#b8f08f" {st(1)}/><circle cx="0" cy="0" r="1.6" fill="#b8f08f" {st(1)}/>'
        f'<rect x="-30" y="12" width="44" height="4" rx="2" fill="#ff8a8a"/>'
        f'<rect x="27" y="-14" width="20" height="10" rx="2" fill="{WHITE}" {st(2)}/>'
        f'<path d="M 27 -14 Q 20 -22 27 -28 Q 30 -36 37 -32 Q 44 -36 47 -28 Q 54 -22 47 -14 Z" fill="{WHITE}" {st(2)}/>'
        f'<path d="M 33 -14 L 33 -20 M 41 -14 L 41 -20" fill="none" {st(1.2)}/>')

if __name__ == '__main__':
    make()
