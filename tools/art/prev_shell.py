from compose import *
it = [('shell/menu_bg', 0, 0)]
k = 0
for y in (130, 275, 420):
    for x in (190, 420, 650):
        k += 1
        it.append(('shell/level_button_selected' if k == 5 else 'shell/level_button', x, y))
        it.append((f'shell/level_pic{k}', x, y))
        if k >= 8: it.append(('shell/lock', x, y))
it += [('shell/cloud', 300, 200, 0, 0.8), ('shell/butterfly_a', 540, 350), ('shell/butterfly_b', 300, 345),
       ('shell/btn_return', 45, 485), ('shell/btn_rate', 795, 300), ('shell/btn_download', 795, 390)]
place(it, (0, 0, 840, 530), 'menu_prev.svg')
it = [('shell/dark_cover', 0, 0), ('shell/dialog_panel', 420, 200), ('shell/dialog_button', 320, 260), ('shell/dialog_button_down', 520, 260),
      ('shell/loading', 90, 440), ('shell/loading_dot', 200, 440), ('shell/btn_skip', 270, 440),
      ('shell/lang_pic_cn', 140, 40), ('shell/lang_pic_tw', 420, 40), ('shell/lang_pic_other', 700, 40),
      ('shell/info_panel', 620, 420), ('shell/level_button', 370, 440), ('shell/lock', 370, 440)]
place(it, (0, 0, 840, 530), 'shell_prev.svg')
