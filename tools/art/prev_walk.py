from compose import *
import math
items = []
for f in range(1, 13):
    s = math.sin(2 * math.pi * (f - 1) / 12)
    leg = lambda v: -22 * v if v > 0 else -6 * v
    bob = -3 * (1 - abs(s))
    items += baby(40 + (f - 1) * 68, 190, legs=(leg(s), leg(-s)), arms=(8 + 10 * s, -8 + 10 * s), bob=bob)
place(items, (0, 0, 840, 200), 'walk.svg')
