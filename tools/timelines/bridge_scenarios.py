# Writes the Bridge scenarios that repeat long stretches (the towel to the mixer, the locks) from a few
# building blocks: python3 tools/timelines/bridge_scenarios.py. The solution scenario is written by hand.
import os
OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'tests', 'scenarios') + os.sep
LAUNCH = """until exists dark2 == false within 400
tap menu.btns.p8.pol
tap menu.btns.p8.pol
expect scene == Level8
frames 2
"""
def rest(): return "until frame scene.baby == 1 within 300\nexpect field root acting == false\n"
def free(): return "until field root acting == false within 300\n"
def ring(lock, c, sign, lo=-9, hi=9):
    p = f'scene.locks.{lock}.circle.{c}'
    if sign > 0:
        return f"until field {p} angle < -30 within 400\nuntil field {p} angle >= {lo} within 400\ntap {p}\n"
    return f"until field {p} angle > 30 within 400\nuntil field {p} angle <= {hi} within 400\ntap {p}\n"
def sign(lock, c):
    s = {'c1': 2, 'c2': -3, 'c3': 7}[c]
    return -s if lock == 'l2' else s
def open_lock(lock, n):
    t = ''.join(ring(lock, c, sign(lock, c)) for c in ('c1', 'c2', 'c3'))
    return t + f"tap scene.locks.{lock}.piece.btn\nuntil frame scene.locks.{lock}.piece == 31 within 40\nexpect field scene.locks lockPicked == {n}\n"
TOWEL_ON_MIXER = """# the towel to the arm, and onto the mixer
tap scene.baby.magevetbut
""" + free() + """tap scene.baby.btn6
""" + rest() + """until field scene magevetontof == true within 2500
"""
TO_LEFT = TOWEL_ON_MIXER + """# over the bridge; the locks
tap scene.baby.aronbut
until frame scene == 25 within 200
""" + open_lock('l1', 1) + open_lock('l2', 2) + open_lock('l3', 3) + """until frame scene == 2 within 100
""" + free() + """until field scene openbox == true within 40
"""
def w(name, text):
    open(OUT + name, 'w').write(text)
LOOPS = {'rest': (1, 1), 'leftside': (293, 364), 'leftavkastand': (520, 586), 'rightavkastand': (680, 760),
         'magevetloop': (1460, 1538), 'mivreshetloop': (2285, 2352)}
HELD = {'rest': [], 'leftside': ['leftside'], 'leftavkastand': ['leftside', 'withavka'], 'rightavkastand': ['withavka'],
        'magevetloop': ['withmagevet'], 'mivreshetloop': ['withmivreshet']}
def back_in(where):
    a, b = LOOPS[where]
    t = free()
    t += f"expect frame scene.baby == 1\n" if where == 'rest' else f"expect frame scene.baby >= {a}\nexpect frame scene.baby <= {b}\n"
    for f in HELD[where]: t += f"expect field scene {f} == true\n"
    return t
def refuse(tap, label, where, note=''):
    t = f"# {note or label}\n" + tap + f"expect label scene.baby == {label}\nexpect field root acting == true\n"
    return t + back_in(where)
GLASS_OPEN = "tap scene.kvisa.b2.btnSS\nuntil frame scene.kvisa.glassDoor == 27 within 40\n"
GLASS_SHUT = "tap scene.kvisa.b2.btnSS\nuntil frame scene.kvisa.glassDoor == 73 within 80\n"
LOWER_OPEN = "until frame scene.kvisa.lowerDoor == 2 within 150\ntap scene.kvisa.b3.btnSS\nuntil frame scene.kvisa.lowerDoor == 12 within 20\n"
def at_glass(label, where): return refuse(GLASS_OPEN + "tap scene.kvisa.glassDoor.btn\n", label, where, label + ' (the drum opening)') + GLASS_SHUT
def at_hole(label, where): return refuse(LOWER_OPEN + "tap scene.kvisa.lowerDoor.btn\n", label, where, label + ' (the fire hole)')

right = "# Every refusal on the right side: empty-handed, with the brush, with the towel; each returns the baby\n# to where it stood with the item still in hand, and lets the lock go.\n" + LAUNCH
right += "# empty-handed\n"
right += refuse("tap scene.baby.btn\n", "touchmearbel", "rest", "touchmearbel: the mixer without the towel on it")
right += "tap scene.baby.aronbut\nexpect label scene.baby == trygetavka\nuntil frame scene.baby.head.mouth == 5 within 60\nuntil frame scene.baby.head.mouth == 1 within 30\n" + back_in('rest')
right += "# the powder behind the shut cabinet's glass takes its own taps\n"
right += "tap scene.baby.avkabut\nexpect label scene.baby == trygetavka\n" + back_in('rest')
right += "tap scene.baby.btn6\nexpect label scene.baby == takegerev\nuntil frame scene.baby.head.mouth == 4 within 60\nuntil frame scene.baby.head.mouth == 5 within 30\nuntil frame scene.baby.head.mouth == 1 within 30\n" + back_in('rest')
right += at_glass("no", "rest") + at_hole("no", "rest")
right += "# with the brush\ntap scene.baby.mivreshetbut\nexpect label scene.baby == takemivreshet\n" + back_in('mivreshetloop')
right += "expect visible scene.baby.mivreshet == false\nexpect visible scene.baby.mivreshetbut == false\n"
right += refuse("tap scene.baby.magevetbut\n", "mivreshetno", "mivreshetloop", "mivreshetno: the towel")
right += refuse("tap scene.baby.btn\n", "mivreshettof", "mivreshetloop", "mivreshettof: the mixer")
right += refuse("tap scene.baby.aronbut\n", "mivreshetno", "mivreshetloop", "mivreshetno: the cabinet")
right += refuse("tap scene.baby.avkabut\n", "mivreshetno", "mivreshetloop", "mivreshetno: the powder behind the glass")
right += at_glass("mivreshetno", "mivreshetloop")
right += "# the brush back to its place, and it can be taken again\ntap scene.baby.btn6\nexpect label scene.baby == mivershetkvisa\nexpect field scene withmivreshet == false\n" + back_in('rest')
right += "expect visible scene.baby.mivreshet\nexpect visible scene.baby.mivreshetbut\n"
right += "tap scene.baby.mivreshetbut\nexpect label scene.baby == takemivreshet\n" + back_in('mivreshetloop') + "tap scene.baby.btn6\n" + back_in('rest')
right += "# with the towel\ntap scene.baby.magevetbut\n" + back_in('magevetloop')
right += refuse("tap scene.baby.mivreshetbut\n", "magevetno", "magevetloop", "magevetno: the brush")
right += refuse("tap scene.baby.aronbut\n", "magevettryavka", "magevetloop", "magevettryavka: the cabinet")
right += refuse("tap scene.baby.avkabut\n", "magevetno", "magevetloop", "magevetno: the powder behind the glass")
right += refuse("tap scene.baby.btn\n", "magevetmearbel", "magevetloop", "magevetmearbel: the mixer")
right += at_hole("magevetno", "magevetloop")
right += "expect field scene magevetontof == false\nexpect field scene smartutinmehona == false\nexpect field scene babyputsmartutinkvisa == false\n"
w('bridge_refusals_right.tts', right)

left = "# The left side, beyond the towel bridge: its refusals, the powder's refusals on both sides, the jump back\n# to a cabinet already open (no locks a second time), and the brush and the towel at the powder.\n" + LAUNCH + TO_LEFT
left += "# empty-handed on the left\n"
left += refuse("tap scene.baby.mivreshetbut\n", "leftsideno", "leftside", "leftsideno: the brush")
left += refuse("tap scene.baby.btn6\n", "leftsideno", "leftside", "leftsideno: the tub")
left += at_glass("leftsideno", "leftside") + at_hole("leftsideno", "leftside")
left += "# back over the bridge, and to the open cabinet again: straight to the left-side wait\n"
left += "tap scene.baby.btn\nexpect label scene.baby == jumptoright\n" + back_in('rest') + "expect field scene leftside == false\n"
left += "tap scene.baby.avkabut\nexpect label scene.baby == jump2left\n" + back_in('leftside') + "expect frame scene == 2\nexpect exists scene.locks == false\nexpect frame scene.baby.aron == 30\n"
left += "tap scene.baby.btn\n" + back_in('rest')
left += "# the powder with the brush in hand\ntap scene.baby.mivreshetbut\n" + back_in('mivreshetloop')
left += refuse("tap scene.baby.avkabut\n", "mivreshetno", "mivreshetloop", "mivreshetno: the powder")
left += "tap scene.baby.btn6\n" + back_in('rest')
left += "# the powder with the towel in hand (the bridge gone), then the towel back to the arm for a new bridge\n"
left += "tap scene.baby.btn\nexpect label scene.baby == takemagevetfrommearbel\n" + back_in('magevetloop') + "expect field scene magevetontof == false\n"
left += refuse("tap scene.baby.avkabut\n", "magevetno", "magevetloop", "magevetno: the powder")
left += "tap scene.baby.btn6\nexpect label scene.baby == magevetkvisa\n" + back_in('rest') + "until field scene magevetontof == true within 2500\n"
left += "# over to the powder and take it\ntap scene.baby.avkabut\n" + back_in('leftside')
left += "tap scene.baby.avkabut\nexpect label scene.baby == takeavka\nexpect visible scene.baby.avkabut == false\n" + back_in('leftavkastand')
left += "expect visible scene.baby.aron.avka == false\n"
left += refuse("tap scene.baby.mivreshetbut\n", "leftavkano", "leftavkastand", "leftavkano: the brush")
left += refuse("tap scene.baby.btn6\n", "leftavkano", "leftavkastand", "leftavkano: the tub")
left += at_glass("leftavkano", "leftavkastand") + at_hole("leftavkano", "leftavkastand")
left += "tap scene.baby.btn\nexpect label scene.baby == jumprightavka\n" + back_in('rightavkastand') + "expect field scene leftside == false\n"
left += refuse("tap scene.baby.mivreshetbut\n", "rightavkano", "rightavkastand", "rightavkano: the brush")
left += "# the powder at the mixer and at the drum spills and is not used up\n"
left += "tap scene.baby.btn\nexpect label scene.baby == avkatomearbel\nuntil frame scene.baby.avkaout2 == 2 within 60\n" + back_in('rightavkastand')
left += GLASS_OPEN + "tap scene.kvisa.glassDoor.btn\nexpect label scene.baby == avkatof\nuntil frame scene.baby.avkaout2 == 2 within 60\n" + back_in('rightavkastand') + GLASS_SHUT
left += at_hole("rightavkano", "rightavkastand")
left += "expect field? scene avkainmachin == none\n"
left += "tap scene.baby.btn6\nexpect label scene.baby == avkatogigit\n" + back_in('rest') + "expect field scene avkainmachin == true\nexpect field scene withavka == false\n"
w('bridge_refusals_left.tts', left)
def R(lock, c): return f'scene.locks.{lock}.circle.{c}'
def P(lock): return f'scene.locks.{lock}.piece'
def st_(lock, c, state):
    a = {'turning': ('true', 'true'), 'set': ('false', 'false'), 'paused': ('false', 'true')}[state]
    return f"expect field {R(lock, c)} allowRotate == {a[0]}\nexpect field {R(lock, c)} rotating == {a[1]}\n"
def miss(lock, c, at=60):
    s = sign(lock, c); p = R(lock, c)
    if s > 0: return f"until field {p} angle < {-at} within 400\nuntil field {p} angle >= {at} within 400\ntap {p}\n"
    return f"until field {p} angle > {at} within 400\nuntil field {p} angle <= {-at} within 400\ntap {p}\n"
L = "# The lock puzzle as a table: a ring's angle at its tap gives set, miss or nothing; the rings at the\n# piece's tap give its fall; a miss starts the whole lock turning again; an open lock counts once.\n" + LAUNCH + TOWEL_ON_MIXER
L += "tap scene.baby.aronbut\nuntil frame scene == 25 within 200\nexpect field root acting == true\n"
L += "# the rings' speeds: the middle lock turns the other way\n"
for lk in ('l1', 'l2', 'l3'):
    for c in ('c1', 'c2', 'c3'): L += f"expect field {R(lk, c)} speed == {sign(lk, c)}\n"
L += f"expect field scene.locks.l1.circle stopRange == 10\nexpect field scene.locks.l1.circle waitPause == 15\n"
L += "# nothing set, the outer ring far from the top: fall0\n"
L += f"until field {R('l1','c1')} angle >= 60 within 400\ntap {P('l1')}.btn\nexpect label {P('l1')} == fall0\nuntil frame {P('l1')} == 1 within 40\n"
L += "# a miss: the ring stands still 15 frames, taps on it do nothing, then the lock turns again\n"
L += miss('l1', 'c1', 20) + f"expect label scene.locks.sounds == bad\n" + st_('l1', 'c1', 'paused') + f"expect field {R('l1','c1')} countToMove == 14\n"  # the tap's own frame counts
L += f"frames 5\ntap {R('l1','c1')}\nexpect field {R('l1','c1')} countToMove == 8\nexpect frame scene.locks.sounds == 1\n" + st_('l1', 'c1', 'paused')
L += f"until field {R('l1','c1')} allowRotate == true within 20\nexpect label scene.locks.sounds == return\n" + st_('l1', 'c1', 'turning') + f"expect field {R('l1','c1')} countToMove == 0\n"
L += "# set in the window: the mark snaps to the top; a set ring takes no more taps\n"
L += ring('l1', 'c1', 2) + f"expect label scene.locks.sounds == good\nexpect field {R('l1','c1')} angle == 0\n" + st_('l1', 'c1', 'set')
L += f"frames 10\ntap {R('l1','c1')}\nexpect field {R('l1','c1')} angle == 0\nexpect frame scene.locks.sounds == 1\n" + st_('l1', 'c1', 'set')
L += "# a miss on another ring sets every ring of the lock turning again, the set one too\n"
L += miss('l1', 'c2') + st_('l1', 'c2', 'paused') + st_('l1', 'c1', 'set') + f"until field {R('l1','c2')} allowRotate == true within 20\n" + st_('l1', 'c1', 'turning') + st_('l1', 'c2', 'turning')
L += "# the outer ring set: fall1; the middle too: fall2 (the inner one still turning)\n"
L += ring('l1', 'c1', 2) + f"tap {P('l1')}.btn\nexpect label {P('l1')} == fall1\n"
L += ring('l1', 'c2', -3) + f"tap {P('l1')}.btn\nexpect label {P('l1')} == fall2\n"
L += "# the inner ring paused after a miss counts as still: fall3 opens the lock\n"
L += miss('l1', 'c3') + st_('l1', 'c3', 'paused') + f"tap {P('l1')}.btn\nexpect label {P('l1')} == fall3\n"
L += f"until frame {P('l1')} == 31 within 40\nexpect field scene.locks lockPicked == 1\nexpect visible {P('l1')}.btn == false\n"
L += "# the open lock's rings stay set for good, though the miss's pause has run out meanwhile\n"
L += "frames 20\n" + ''.join(st_('l1', c, 'set') + f"expect field {R('l1', c)} angle == 0\n" for c in ('c1', 'c2', 'c3'))
L += f"tap {R('l1','c2')}\nexpect frame scene.locks.sounds == 1\nexpect frame {P('l1')} == 31\nexpect field scene.locks lockPicked == 1\nexpect frame scene == 25\n"
L += "# quickFall: the outer ring near the top but not set; it holds still from the piece's frame 140 to 148\n"
L += f"until field {R('l2','c1')} angle > 40 within 400\nuntil field {R('l2','c1')} angle <= 11 within 400\ntap {P('l2')}.btn\nexpect label {P('l2')} == quickFall\n"
L += f"until frame {P('l2')} == 141 within 10\n" + st_('l2', 'c1', 'paused') + f"tap {R('l2','c1')}\nexpect frame scene.locks.sounds == 1\n" + st_('l2', 'c1', 'paused')
L += f"until frame {P('l2')} == 148 within 10\n" + st_('l2', 'c1', 'turning') + f"until frame {P('l2')} == 1 within 20\n"
L += "# a ring set during quickFall's first frames stays set when the hold ends\n"
L += f"until field {R('l2','c1')} angle > 40 within 400\nuntil field {R('l2','c1')} angle <= 11 within 400\ntap {P('l2')}.btn\ntap {R('l2','c1')}\n" + st_('l2', 'c1', 'set')
L += f"until frame {P('l2')} == 149 within 20\n" + st_('l2', 'c1', 'set')
L += "# the other two locks; the third opening plays the scene on, and the count stays three\n"
L += ''.join(ring('l2', c, sign('l2', c)) for c in ('c2', 'c3')) + f"tap {P('l2')}.btn\nuntil frame {P('l2')} == 31 within 60\nexpect field scene.locks lockPicked == 2\nexpect frame scene == 25\n"
L += "# the last piece tapped twice quickly: it falls once and counts once\n" + ''.join(ring('l3', c, sign('l3', c)) for c in ('c1', 'c2', 'c3'))
L += f"tap {P('l3')}.btn\nframes 2\ntap {P('l3')}.btn\nexpect frame {P('l3')} == 2\nuntil frame {P('l3')} == 31 within 40\nexpect field scene.locks lockPicked == 3\n"
L += "expect playing scene\nuntil frame scene == 33 within 20\nexpect field scene.locks lockPicked == 3\n"
L += "until frame scene == 2 within 40\nexpect exists scene.locks == false\n" + free() + "expect frame scene.baby >= 293\nexpect frame scene.baby <= 364\n"
w('bridge_locks.tts', L)
K = "# While the baby is busy every tap on the baby's things and the door openings is dropped; the machine's\n# buttons and the locks answer whatever the lock. A child's taps: twice quickly, during walks, during the throw.\n" + LAUNCH
K += "tap scene.baby.magevetbut\nexpect label scene.baby == takemagevet\nframes 3\n"
for b in ('mivreshetbut', 'btn', 'aronbut', 'btn6'):
    K += f"tap scene.baby.{b}\n"
K += "expect frame scene.baby > 1376\nexpect frame scene.baby < 1400\nexpect field scene withmivreshet == false\nexpect visible scene.baby.mivreshetbut\n"
K += "# the machine's buttons act during the walk\ntap scene.kvisa.b2.btnSS\nexpect label scene.kvisa.glassDoor == open\nexpect field scene glassDoorIsOpen == true\n"
K += "tap scene.kvisa.b3.btnSS\nexpect playing scene.kvisa.lowerDoor\n"
K += "# the drum opening, reached while the baby still walks, waits for the lock too\nuntil frame scene.kvisa.glassDoor == 27 within 40\ntap scene.kvisa.glassDoor.btn\nexpect label scene.baby == \"\"\nexpect field scene smartutinmehona == false\n"
K += free() + "expect field scene withmagevet == true\n"
K += "# a second press of the door button while it opens closes it again\ntap scene.kvisa.b2.btnSS\nexpect label scene.kvisa.glassDoor == close\nexpect field scene glassDoorIsOpen == false\n"
K += "frames 12\ntap scene.kvisa.b2.btnSS\nexpect label scene.kvisa.glassDoor == open\nexpect field scene glassDoorIsOpen == true\nframes 5\n# pressed again during its own press, the button starts over and acts on its next frame\ntap scene.kvisa.b2.btnSS\nframes 1\nexpect field scene glassDoorIsOpen == false\nexpect label scene.kvisa.glassDoor == close\nuntil frame scene.kvisa.glassDoor == 73 within 80\n"
K += "# the tub twice quickly: one laying of the towel\ntap scene.baby.btn6\nexpect label scene.baby == magevetkvisa\nframes 2\ntap scene.baby.btn6\nexpect frame scene.baby == 2117\n" + rest()
K += "expect visible scene.zeroa.smar\n"
K += "# the mixer tapped while the arm throws the towel: the blades still turn, so the baby only touches it\n"
K += "# (a dirty shirt may be thrown first: wait for the cycle that holds the towel)\n"
K += "until field scene smartutinkvisa == true within 2500\nuntil label scene.zeroa == trow within 400\nexpect frame scene.zeroa.beged == 2\n"
K += "tap scene.baby.btn\nexpect label scene.baby == touchmearbel\n" + rest()
K += "until field scene magevetontof == true within 100\ntap scene.baby.btn\nexpect label scene.baby == takemagevetfrommearbel\n" + free()
K += "# left mid-sequence by the return button: the next launch lets the lock go at the baby's rest\n"
K += "expect texbytes bridge > 1000000\ntap scene.baby.btn6\nexpect field root acting == true\ntap btn_R\nexpect scene == none\nexpect field root acting == true\n"
K += "# the bridge's pictures go with it\nframes 3\nexpect texbytes bridge == 0\n"
K += "tap menu.btns.p8.pol\ntap menu.btns.p8.pol\nexpect scene == Level8\nexpect field root acting == false\nexpect field scene withmagevet == false\nexpect visible scene.baby.magevetbut\n"
K += "# and left during the locks: the same\ntap scene.baby.magevetbut\n" + free() + "tap scene.baby.btn6\n" + rest() + "until field scene magevetontof == true within 2500\n"
K += "tap scene.baby.aronbut\nuntil frame scene == 25 within 200\ntap btn_R\nexpect scene == none\ntap menu.btns.p8.pol\ntap menu.btns.p8.pol\nexpect field root acting == false\nframes 1\nexpect frame scene == 2\nexpect field scene leftside == false\n"
w('bridge_lock.tts', K)

M = "# The washing machine: started cold, started with the door open, the fire door, a wash without the powder\n# (the towel stays dirty and goes back to the arm), and the wash that cleans it once the powder is in.\n" + LAUNCH
M += "# started cold: \"bad\" on the signal (fifteen blinks), \"brok\" in the drum; nothing else moves\n"
M += "tap scene.kvisa.b1.btnSS\nexpect label scene.kvisa.machine == bad\nexpect label scene.kvisa.glassDoor.tof == brok\nexpect field root acting == false\n"
M += "until frame scene.kvisa.glassDoor.tof == 1 within 20\nuntil frame scene.kvisa.machine == 1 within 80\nexpect started bridge/buzz == 15\nexpect field scene machineIsOn == false\nexpect frame scene.kvisa.grills == 1\n"
M += "# cold whatever the door\n" + GLASS_OPEN + "tap scene.kvisa.b1.btnSS\nexpect label scene.kvisa.machine == bad\nexpect label scene.kvisa.glassDoor.tof == brok\n" + GLASS_SHUT
M += "# the fire door: opens, stays a while, closes by itself; a press while it is open does nothing\n"
M += "tap scene.kvisa.b3.btnSS\nexpect playing scene.kvisa.lowerDoor\nframes 20\ntap scene.kvisa.b3.btnSS\nexpect frame scene.kvisa.lowerDoor > 20\nuntil frame scene.kvisa.lowerDoor == 2 within 150\nexpect playing scene.kvisa.lowerDoor == false\nexpect frame scene.kvisa.lowerDoor.hole == 1\n"
M += "# the fire lit with the brush: the machine is on, the brush used up, the door closes on the fire\n"
M += "tap scene.baby.mivreshetbut\n" + free() + LOWER_OPEN + "tap scene.kvisa.lowerDoor.btn\nexpect playing scene.kvisa.lowerDoor == false\n"
M += "until label scene.kvisa.lowerDoor.hole == light within 60\nexpect field scene machineIsOn == true\nexpect playing scene.kvisa.grills\nexpect playing scene.kvisa.pointer\n"
M += "until frame scene.kvisa.lowerDoor.hole == 28 within 40\n" + rest() + "until frame scene.kvisa.lowerDoor == 2 within 100\n"
M += "# every later opening shows the fire\ntap scene.kvisa.b3.btnSS\nexpect label scene.kvisa.lowerDoor.hole == fire\nuntil frame scene.kvisa.lowerDoor == 2 within 150\n"
M += "# on, but the door open: the start button does nothing but its own press\n" + GLASS_OPEN + "tap scene.kvisa.b1.btnSS\nexpect frame scene.kvisa.machine == 1\nexpect frame scene.kvisa.glassDoor.tof == 1\nexpect frame scene.kvisa.b1 == 2\n"
M += "# the towel in, the door shut, a wash without the powder: it stays dirty\n"
M += "tap scene.baby.magevetbut\n" + free() + "tap scene.kvisa.glassDoor.btn\nexpect label scene.baby == magevettotof\n" + rest() + "expect visible scene.kvisa.glassDoor.tof.smar\n" + GLASS_SHUT
M += "tap scene.kvisa.b1.btnSS\nexpect label scene.kvisa.machine == good\nexpect label scene.kvisa.glassDoor.tof == turnsmartut\nuntil frame scene.kvisa.glassDoor.tof == 1 within 80\n"
M += "expect started bridge/beep == 2\nexpect field scene situ == darty\nexpect field scene mitlabesh == false\nexpect visible scene.kvisa.glassDoor.tof.smar\n"
M += "# out again, still dirty; the tub takes it for the arm again\n" + GLASS_OPEN + "tap scene.kvisa.glassDoor.btn\nexpect label scene.baby == magevetfromtof\n" + free()
M += "expect label scene.baby.smar.smartut.v1.smartut == darty\nexpect visible scene.kvisa.glassDoor.tof.smar == false\n"
M += "tap scene.baby.btn6\nexpect label scene.baby == magevetkvisa\n" + rest() + "until field scene magevetontof == true within 2500\n"
M += "# the powder in (over the bridge, the locks), the towel off the mixer, and a wash that cleans it\n"
M += "tap scene.baby.aronbut\nuntil frame scene == 25 within 200\n" + open_lock('l1', 1) + open_lock('l2', 2) + open_lock('l3', 3) + "until frame scene == 2 within 100\n" + free()
M += "until field scene openbox == true within 40\ntap scene.baby.avkabut\n" + free() + "tap scene.baby.btn\n" + free() + "tap scene.baby.btn6\n" + rest()
M += "tap scene.baby.btn\n" + free() + "tap scene.kvisa.glassDoor.btn\n" + rest() + GLASS_SHUT
M += "tap scene.kvisa.b1.btnSS\nuntil frame scene.kvisa.glassDoor.tof == 89 within 60\nexpect field scene situ == clean\nexpect field scene mitlabesh == true\n"
M += "expect label scene.kvisa.glassDoor.tof.smar.smartut.v2.smartut == clean\nuntil frame scene.kvisa.glassDoor.tof == 1 within 40\nexpect visible scene.kvisa.glassDoor.tof.smar\n"
M += "# a second wash keeps it clean; out it comes clean, and the tub now wraps the baby in it\ntap scene.kvisa.b1.btnSS\nuntil frame scene.kvisa.glassDoor.tof == 1 within 80\nexpect field scene situ == clean\n"
M += GLASS_OPEN + "tap scene.kvisa.glassDoor.btn\n" + free() + "expect label scene.baby.smar.smartut.v3.smartut == clean\n"
M += "tap scene.baby.btn6\nexpect label scene.baby == takecover\n"
w('bridge_machine.tts', M)

N_ = "# The laundry line runs by itself: dirty shirts go into the mixer, clean ones onto the hanger; a towel laid\n# in the tub while the arm idles waits one more cycle; while it bridges the mixer nothing else is thrown in.\n" + LAUNCH
N_ += "expect visible scene.zeroa.smar == false\nexpect visible scene.zeroa.baby == false\n"
N_ += "# with colours up to 16, some shirt is dirty and is thrown into the mixer, which turns on\nuntil label scene.tof == beged within 3000\nexpect field scene clean == false\nexpect field scene shirt >= 9\nuntil frame scene.tof == 1 within 40\n"
N_ += "# a clean one goes to the hanger, one step on\nuntil field scene clean == true within 2000\nuntil frame scene.kolav == 62 within 400\nuntil frame scene.kolav == 61 within 200\n"
N_ += "# the towel laid in the tub during a take cycle: that cycle keeps its shirt, the towel goes with the next one\n"
N_ += "# (laid while the arm idles it waits one more cycle: the unit test covers that, it needs the seed's timing)\n"
N_ += "tap scene.baby.magevetbut\n" + free() + "until label scene.zeroa == take within 400\ntap scene.baby.btn6\nuntil field scene babyputsmartutinkvisa == true within 150\n"
N_ += "expect frame scene.zeroa > 47\nexpect frame scene.zeroa < 213\nexpect field scene smartutinkvisa == false\n"
N_ += "until field scene smartutinkvisa == true within 300\nexpect field scene babyputsmartutinkvisa == false\nexpect frame scene.zeroa <= 43\nuntil label scene.zeroa == take within 300\nframes 6\nexpect frame scene.zeroa.beged == 2\nexpect field scene clean == false\n"
N_ += "until label scene.zeroa.smar == take within 20\nuntil label scene.zeroa == trow within 80\nuntil label scene.tof == smartut within 30\nuntil field scene magevetontof == true within 60\n"
N_ += "expect field scene cleandarty == 8\nexpect frame scene.tof.tofinside == 2\nexpect playing scene.tof.tofinside.a1 == false\n"
N_ += "# while the towel lies on the mixer every shirt is clean: nothing is thrown in for a long while\nframes 2000\nexpect frame scene.tof == 73\nexpect field scene shirt <= 8\n"
N_ += "# the towel taken back: the blades turn again and dirty shirts come back\ntap scene.baby.btn\n" + free() + "expect frame scene.tof == 1\nexpect frame scene.tof.tofinside == 1\nexpect playing scene.tof.tofinside.a1\nexpect field scene cleandarty == 16\n"
w('bridge_line.tts', N_)
