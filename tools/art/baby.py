from lib import *

def eye(x, y, rx=6.5, ry=8):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{O}"/>'
            f'<circle cx="{x+rx*0.3:.1f}" cy="{y-ry*0.4:.1f}" r="{rx*0.4:.1f}" fill="{WHITE}"/>'
            f'<circle cx="{x-rx*0.3:.1f}" cy="{y+ry*0.35:.1f}" r="{rx*0.18:.1f}" fill="{WHITE}"/>')

def hair_front():
    # a soft cap of hair on the crown plus the curly tuft
    return (f'<path d="M -24 -58 C -18 -66 -8 -69 0 -69 C 10 -69 20 -65 25 -57 C 18 -60 12 -59 8 -55 C 4 -60 -4 -61 -8 -56 C -12 -60 -19 -61 -24 -58 Z" fill="{HAIR}" {st(2)}/>'
            f'<path d="M -3 -67 C -9 -75 -5 -82 3 -81 C 9 -80 10 -73 5 -72 C 1 -71 1 -75 4 -76" fill="none" stroke="{O}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M -3 -67 C -9 -75 -5 -82 3 -81 C 9 -80 10 -73 5 -72 C 1 -71 1 -75 4 -76" fill="none" stroke="{HAIR}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>')

def head_front():
    ears = ''.join(f'<circle cx="{s*36}" cy="-31" r="8" fill="{SKIN}" {st()}/>'
                   f'<path d="M {s*37} -35 Q {s*40} -31 {s*37} -27" fill="none" {st(1.5)}/>' for s in (-1, 1))
    face = (f'<ellipse cx="0" cy="-33" rx="37" ry="33" fill="{SKIN}" {st()}/>'
            f'<path d="M -26 -10 Q 0 6 26 -10 Q 0 -1 -26 -10 Z" fill="{SKIN_D}" opacity="0.55"/>')
    cheeks = ''.join(f'<ellipse cx="{s*24}" cy="-19" rx="7" ry="5" fill="{CHEEK}" opacity="0.75"/>' for s in (-1, 1))
    brows = ''.join(f'<path d="M {s*9} -47 Q {s*14} -50 {s*19} -47" fill="none" {st(2)}/>' for s in (-1, 1))
    nose = f'<path d="M -3 -24 Q 0 -21 3 -24" fill="none" {st(2)}/>'
    return ears + face + cheeks + eye(-14, -34) + eye(14, -34) + brows + nose + hair_front()

def head_side():
    # three-quarter view looking to the right: the ear at the back, the eyes and nose shifted forward
    ear = (f'<circle cx="-30" cy="-30" r="8" fill="{SKIN}" {st()}/>'
           f'<path d="M -31 -34 Q -34 -30 -31 -26" fill="none" {st(1.5)}/>')
    face = (f'<path d="M 0 0 C -22 0 -37 -14 -37 -34 C -37 -54 -20 -66 0 -66 C 20 -66 35 -54 36 -38 '
            f'C 40 -34 41 -27 37 -24 C 35 -10 20 0 0 0 Z" fill="{SKIN}" {st()}/>'
            f'<path d="M -30 -14 Q -6 6 22 -8 Q -2 -1 -30 -14 Z" fill="{SKIN_D}" opacity="0.55"/>')
    cheek = f'<ellipse cx="25" cy="-18" rx="6" ry="5" fill="{CHEEK}" opacity="0.75"/><ellipse cx="-8" cy="-19" rx="6" ry="4.5" fill="{CHEEK}" opacity="0.6"/>'
    brows = (f'<path d="M 2 -47 Q 7 -50 12 -47" fill="none" {st(2)}/>'
             f'<path d="M 23 -47 Q 27 -49 30 -46" fill="none" {st(2)}/>')
    hair = (f'<path d="M -30 -52 C -22 -64 -8 -69 2 -69 C 12 -69 19 -66 22 -61 C 16 -62 10 -60 6 -56 C 2 -61 -6 -61 -10 -56 C -16 -60 -24 -58 -30 -52 Z" fill="{HAIR}" {st(2)}/>'
            f'<path d="M -7 -67 C -14 -74 -11 -82 -3 -81 C 3 -80 4 -73 -1 -72 C -5 -71 -5 -75 -2 -76" fill="none" stroke="{O}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M -7 -67 C -14 -74 -11 -82 -3 -81 C 3 -80 4 -73 -1 -72 C -5 -71 -5 -75 -2 -76" fill="none" stroke="{HAIR}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>')
    nose = f'<path d="M 33 -27 Q 36 -25 34 -22" fill="none" {st(2)}/>'
    return ear + face + cheek + eye(7, -34, 6, 8) + eye(27, -34, 4, 7.5) + brows + nose + hair

HEAD_VB = (-46, -86, 92, 89)

def make():
    svg('common', 'baby_head', HEAD_VB, head_front())
    svg('story', 'baby_head_side', (-46, -86, 90, 89), head_side())
    # closed eyes: a skin patch hides the open eyes, then a sleepy curve with a lash
    blink = ''.join(f'<ellipse cx="{x}" cy="-34" rx="8.5" ry="9.5" fill="{SKIN}"/>'
                    f'<path d="M {x-7} -35 Q {x} -28 {x+7} -35" fill="none" {st(2.5)}/>'
                    f'<path d="M {x+(-7 if x < 0 else 7)} -35 L {x+(-9.5 if x < 0 else 9.5)} -37.5" fill="none" {st(2)}/>' for x in (-14, 14))
    svg('common', 'baby_blink', (-25, -45, 50, 22), blink)
    MOUTH_RED, TONGUE = '#c4505a', '#ff8c94'
    svg('common', 'baby_mouth1', (-12, -17, 24, 10), f'<path d="M -9 -14 Q 0 -6 9 -14" fill="none" {st(2.5)}/>')
    svg('common', 'baby_mouth2', (-10, -17, 20, 12),
        f'<path d="M -7 -14 Q 0 -13 7 -14 Q 5 -7 0 -7 Q -5 -7 -7 -14 Z" fill="{MOUTH_RED}" {st(2.5)}/>'
        f'<ellipse cx="0" cy="-8.8" rx="3" ry="1.6" fill="{TONGUE}"/>')
    svg('common', 'baby_mouth3', (-15, -19, 30, 19),
        f'<path d="M -12 -16 Q 0 -15 12 -16 Q 11 -3 0 -3 Q -11 -3 -12 -16 Z" fill="{MOUTH_RED}" {st(2.5)}/>'
        f'<path d="M -6 -5 Q 0 -11 6 -5 Q 0 -3.5 -6 -5 Z" fill="{TONGUE}"/>')
    svg('common', 'baby_mouth4', (-8, -20, 16, 18),
        f'<ellipse cx="0" cy="-11" rx="5" ry="6" fill="{MOUTH_RED}" {st(2.5)}/>'
        f'<ellipse cx="0" cy="-8" rx="2.6" ry="1.6" fill="{TONGUE}"/>')
    svg('common', 'baby_mouth5', (-11, -17, 22, 11), f'<path d="M -8 -9 Q 0 -16 8 -9" fill="none" {st(2.5)}/>')

    torso = 'M -18 -54 C -26 -52 -30 -44 -30 -30 C -31 -16 -30 -4 -22 1 C -12 5 12 5 22 1 C 30 -4 31 -16 30 -30 C 30 -44 26 -52 18 -54 Z'
    body = (f'<path d="{torso}" fill="{MINT}" {st()}/>'
            f'<path d="M 24 -40 C 27 -28 27 -12 20 -3 C 25 -4 29 -12 29 -26 C 29 -34 27 -38 24 -40 Z" fill="{MINT_D}" opacity="0.7"/>'
            f'<ellipse cx="0" cy="-22" rx="15" ry="12" fill="{MINT_L}"/>'
            f'<polygon points="{star_pts(0, -22, 8, 3.8)}" fill="{YELLOW}" {st(1.5)}/>'
            f'<path d="M -19 -54 Q 0 -38 19 -54 Q 0 -46 -19 -54 Z" fill="{WHITE}" {st(2)}/>'
            f'<circle cx="-5" cy="-2" r="1.6" fill="{WHITE}" {st(1)}/><circle cx="5" cy="-2" r="1.6" fill="{WHITE}" {st(1)}/>')
    svg('common', 'baby_body', (-34, -58, 68, 64), body)

    leg = (f'<rect x="-7" y="8" width="14" height="24" rx="6" fill="{SKIN}" {st()}/>'
           f'<rect x="-9" y="-7" width="18" height="22" rx="9" fill="{MINT}" {st()}/>'
           f'<path d="M -8 26 L 8 26 C 14 27 18 31 18 35 C 18 38.5 16 40 12 40 L -6 40 C -9 40 -9.5 37 -9.5 33 C -9.5 29 -9 26 -8 26 Z" fill="{WHITE}" {st()}/>'
           f'<path d="M -8 30 L 8 30" fill="none" stroke="#d6e9f5" stroke-width="2.5" stroke-linecap="round"/>')
    svg('common', 'baby_leg', (-12, -10, 32, 52), leg)

    arm = (f'<circle cx="0" cy="32" r="8.5" fill="{SKIN}" {st()}/>'
           f'<path d="M -4 37 Q -2 39.5 1 39" fill="none" {st(1.5)}/>'
           f'<rect x="-8" y="-8" width="16" height="34" rx="8" fill="{MINT}" {st()}/>'
           f'<path d="M -5 22 Q 0 24 5 22" fill="none" stroke="{MINT_D}" stroke-width="2" stroke-linecap="round"/>')
    svg('common', 'baby_arm', (-11, -11, 22, 54), arm)
    svg('common', 'baby_hand', (-11, -11, 22, 22),
        f'<circle cx="0" cy="0" r="8.5" fill="{SKIN}" {st()}/><path d="M -5 3 Q -2 6 2 5" fill="none" {st(1.5)}/>')

    drop = 'M 0 -9 C 4 -3 6 0 6 3 C 6 7 3.3 9 0 9 C -3.3 9 -6 7 -6 3 C -6 0 -4 -3 0 -9 Z'
    svg('common', 'baby_tear', (-8, -11, 16, 22),
        f'<path d="{drop}" fill="#7cc8f5" {st(2)}/><ellipse cx="-2" cy="3" rx="1.5" ry="2.5" fill="{WHITE}"/>')
    svg('common', 'baby_sweat', (-6, -8, 12, 16),
        f'<g transform="scale(0.7)"><path d="{drop}" fill="#bfe6ff" {st(2.5)}/><ellipse cx="-2" cy="3" rx="1.5" ry="2.5" fill="{WHITE}"/></g>')
    heart = 'M 0 8 C -12 0 -12 -9 -6 -9 C -3 -9 -1 -7 0 -5 C 1 -7 3 -9 6 -9 C 12 -9 12 0 0 8 Z'
    svg('common', 'baby_heart', (-16, -14, 32, 27),
        f'<g transform="scale(1.25)"><path d="{heart}" fill="#ff5f7e" {st(1.8)}/><ellipse cx="-5" cy="-4" rx="1.6" ry="2.4" fill="{WHITE}" opacity="0.8"/></g>')

if __name__ == '__main__':
    make()
