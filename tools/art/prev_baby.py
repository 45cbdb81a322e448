from compose import *
items = []
for i in range(5):
    items += baby(90 + i * 150, 200, mouth=i + 1)
items += baby(90, 400, blink=True)
items += baby(240, 400, head='story/baby_head_side', mouth=5, extra=[('common/baby_tear', 252, 400-95-25)])
import math
for k, f in enumerate((1, 4, 7, 10)):
    a = 20 * math.sin(2 * math.pi * (f - 1) / 12)
    bob = -2 * math.cos(4 * math.pi * (f - 1) / 12)
    items += baby(390 + k * 110, 400, legs=(a, -a), arms=(8 - a * 0.5, -8 - a * 0.5), bob=bob)
items += [('common/baby_hand', 800, 300), ('common/baby_heart', 800, 340), ('common/baby_sweat', 800, 370)]
place(items, (0, 0, 840, 420), 'baby_prev.svg')
