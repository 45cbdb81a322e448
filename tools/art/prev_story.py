from compose import *
place([('story/intro_bg', 0, 0), ('story/cat_tail', 712, 296), ('story/cat', 690, 304), ('story/clock', 440, 120), ('story/clock_hand', 440, 120, 60),
       ('story/bird', 245, 256), ('story/bird_wing', 247, 238)] + baby(330, 470, mouth=5, extra=[('common/baby_tear', 316, 470-95-24)]),
      (0, 0, 840, 530), 'intro_prev.svg')
place([('story/intro_bg2', 0, 0)] + baby(190, 450, mouth=1, legs=(15, -15)), (0, 0, 840, 530), 'intro2_prev.svg')
place([('story/ending_bg', 0, 0)] + baby(420, 470, mouth=3, arms=(150, -150)) + [('common/baby_heart', 460, 300), ('story/confetti', 340, 260),
       ('story/confetti', 520, 240, 40), ('story/balloon', 470, 390), ('story/star', 300, 420)], (0, 0, 840, 530), 'end_prev.svg')
