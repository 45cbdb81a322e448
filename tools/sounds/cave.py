# Sound recipes of the cave (level 6). Format: see the top of tools/gen_sounds.py.
SOUNDS = {
    # the shell door's voice
    "cave/good": [
        {"kind": "tone", "wave": "bell", "attack": 0.004, "release": 0.3, "decay": 3,
         "notes": [["E5", 0.1], ["G5", 0.1], ["C6", 0.35]]},
    ],
    "cave/bad": [
        {"kind": "tone", "wave": "marimba", "attack": 0.005, "release": 0.2, "decay": 4,
         "notes": [["D4", 0.18], ["A3", 0.35]]},
    ],
    "cave/try1": [
        {"kind": "voice", "size": 1.1, "breath": 0.05, "attack": 0.03, "release": 0.1,
         "syllables": [["hm", "C4", "G4", 0.45]]},
    ],
    "cave/try2": [
        {"kind": "voice", "size": 1.1, "breath": 0.05, "attack": 0.03, "release": 0.1,
         "syllables": [["ma", "E4", "E4", 0.2], ["-", 0, 0, 0.05], ["ma", "G4", "A4", 0.3]]},
    ],
    "cave/try3": [
        {"kind": "voice", "size": 1.1, "breath": 0.05, "attack": 0.03, "release": 0.1,
         "syllables": [["o", "D4", "A4", 0.4]]},
    ],
    "cave/try4": [
        {"kind": "voice", "size": 1.1, "breath": 0.05, "attack": 0.03, "release": 0.1,
         "syllables": [["da", "G4", "G4", 0.15], ["-", 0, 0, 0.04], ["da", "E4", "E4", 0.15],
                       ["-", 0, 0, 0.04], ["du", "G4", "C5", 0.3]]},
    ],
    "cave/try5": [
        {"kind": "voice", "size": 1.1, "breath": 0.05, "attack": 0.03, "release": 0.1,
         "syllables": [["ba", "A4", "E4", 0.2], ["~a", "E4", "B4", 0.3]]},
    ],
    # shells
    "cave/lift": [
        {"kind": "tone", "wave": "tri", "attack": 0.003, "release": 0.06, "decay": 14, "glide_time": 0.08,
         "notes": [["C5", 0.1, 7]]},
    ],
    "cave/click": [
        {"kind": "noise", "dur": 0.02, "filter": "bp", "q": 3, "cutoff": [2600], "attack": 0.0005, "decay": 150},
        {"kind": "tone", "wave": "marimba", "at": 0.005, "attack": 0.002, "release": 0.08, "decay": 18,
         "notes": [["G5", 0.08]], "db": -4},
    ],
    "cave/slide": [
        {"kind": "noise", "dur": 0.25, "filter": "bp", "q": 1.2, "cutoff": [900, 1600], "attack": 0.03, "release": 0.1},
    ],
    "cave/rumble": [
        {"kind": "noise", "dur": 1.4, "cutoff": [180, 320, 140], "attack": 0.15, "release": 0.5},
        {"kind": "tone", "wave": "saw", "lp": 400, "attack": 0.2, "release": 0.5, "notes": [[55, 1.2, -3]],
         "tremolo": [11, 0.5], "db": -6},
    ],
    "cave/fanfare": [
        {"kind": "tone", "wave": "brass", "lp": 3000, "attack": 0.01, "release": 0.2,
         "notes": [["C5", 0.12], ["E5", 0.12], ["G5", 0.12], ["C6", 0.5]]},
        {"kind": "tone", "wave": "bell", "at": 0.36, "attack": 0.005, "release": 0.4, "decay": 2.5,
         "notes": [["G6", 0.5]], "db": -8},
    ],
    "cave/tumble": [
        {"kind": "blips", "count": 6, "window": [0.0, 0.5], "freq": [500, 1200], "dur": 0.05, "glide": -5,
         "wave": "marimba", "decay": 30},
    ],
    # the chamber
    "cave/creak": [
        {"kind": "tone", "wave": "saw", "lp": 1400, "attack": 0.02, "release": 0.08, "glide_time": 0.4,
         "notes": [[300, 0.45, 5]], "vibrato": [[23, 0.6]], "db": -4},
    ],
    "cave/hatch": [
        {"kind": "noise", "dur": 1.0, "cutoff": [250, 600], "attack": 0.1, "release": 0.3},
        {"kind": "noise", "at": 0.95, "dur": 0.12, "cutoff": [700, 200], "attack": 0.002, "decay": 25, "db": -2},
    ],
    "cave/grab": [
        {"kind": "noise", "dur": 0.08, "cutoff": [1800, 500], "attack": 0.002, "decay": 30},
        {"kind": "voice", "at": 0.05, "size": 0.8, "breath": 0.1, "attack": 0.02, "release": 0.08,
         "syllables": [["ho", "C3", "G3", 0.3]], "db": -3},
    ],
    "cave/shake": [
        {"kind": "voice", "size": 0.8, "breath": 0.15, "attack": 0.02, "release": 0.1,
         "vibrato": [[12, 1.2]], "syllables": [["gu", "E3", "D3", 0.5]]},
    ],
    "cave/whoops": [
        {"kind": "voice", "size": 0.8, "breath": 0.08, "attack": 0.02, "release": 0.1,
         "syllables": [["o", "G3", "D4", 0.2], ["~o", "D4", "G3", 0.3]]},
    ],
    "cave/sparkle": [
        {"kind": "blips", "count": 7, "window": [0.0, 0.45], "freq": [1800, 3400], "dur": 0.08, "glide": 3,
         "wave": "bell", "decay": 18},
    ],
    "cave/turn": [
        {"kind": "noise", "dur": 0.03, "filter": "bp", "q": 2, "cutoff": [1800], "attack": 0.001, "decay": 90},
        {"kind": "tone", "wave": "musicbox", "at": 0.01, "attack": 0.003, "release": 0.1, "decay": 10,
         "notes": [["A5", 0.1]], "db": -6},
    ],
    "cave/light_on": [
        {"kind": "tone", "wave": "bell", "attack": 0.01, "release": 0.3, "decay": 2.5, "glide_time": 0.3,
         "notes": [["C5", 0.5, 12]]},
        {"kind": "blips", "at": 0.1, "count": 4, "window": [0.0, 0.3], "freq": [2000, 3000], "dur": 0.06,
         "wave": "bell", "decay": 20, "db": -6},
    ],
    "cave/light_off": [
        {"kind": "tone", "wave": "bell", "attack": 0.01, "release": 0.25, "decay": 3, "glide_time": 0.3,
         "notes": [["C6", 0.45, -12]], "db": -3},
    ],
    "cave/zip_down": [
        {"kind": "tone", "wave": "tri", "attack": 0.01, "release": 0.05, "glide_time": 0.4,
         "notes": [["G5", 0.4, -12]], "tremolo": [30, 0.4], "db": -4},
    ],
    "cave/zip_up": [
        {"kind": "tone", "wave": "tri", "attack": 0.01, "release": 0.05, "glide_time": 0.5,
         "notes": [["G4", 0.5, 12]], "tremolo": [30, 0.4], "db": -4},
    ],
    "cave/wake": [
        {"kind": "tone", "wave": "horn", "lp": 1200, "attack": 0.3, "release": 0.6,
         "notes": [["C3", 0.8], ["G3", 0.8]], "vibrato": [[4, 0.2]]},
        {"kind": "tone", "wave": "bell", "at": 0.8, "attack": 0.005, "release": 0.6, "decay": 2,
         "notes": [["C6", 0.2], ["E6", 0.2], ["G6", 0.5]], "db": -6},
    ],
    "cave/shimmer": [
        {"kind": "blips", "count": 14, "window": [0.0, 1.2], "freq": [1200, 2600], "dur": 0.12, "glide": 2,
         "wave": "bell", "decay": 10},
    ],
    "cave/grind": [
        {"kind": "noise", "dur": 1.6, "cutoff": [300, 900, 400], "attack": 0.2, "release": 0.4},
        {"kind": "tone", "wave": "saw", "lp": 500, "attack": 0.3, "release": 0.4, "notes": [[70, 1.4, 2]],
         "tremolo": [7, 0.5], "db": -8},
    ],
    "cave/whee": [
        {"kind": "voice", "size": 1.25, "breath": 0.04, "attack": 0.02, "release": 0.15,
         "syllables": [["wi", "C5", "G5", 0.25], ["~i", "G5", "C5", 0.45]]},
    ],
    "cave/bump": [
        {"kind": "tone", "attack": 0.002, "release": 0.08, "decay": 20, "notes": [[90, 0.15, -5]]},
        {"kind": "noise", "dur": 0.1, "cutoff": [800, 200], "attack": 0.002, "decay": 30, "db": -6},
    ],
    "cave/flap": [
        {"kind": "noise", "dur": 0.08, "filter": "bp", "q": 1, "cutoff": [900], "attack": 0.01, "decay": 40},
        {"kind": "noise", "at": 0.14, "dur": 0.08, "filter": "bp", "q": 1, "cutoff": [900], "attack": 0.01,
         "decay": 40},
    ],
    "cave/squeak": [
        {"kind": "tone", "wave": "sine", "attack": 0.005, "release": 0.05, "glide_time": 0.05,
         "notes": [["E7", 0.06, 3], ["-", 0.04], ["E7", 0.06, 3]], "db": -8},
    ],
    "cave/flare": [
        {"kind": "noise", "dur": 0.6, "filter": "bp", "q": 0.7, "cutoff": [600, 2200, 800], "attack": 0.05,
         "release": 0.3},
    ],
    "cave/slurp": [
        {"kind": "tone", "wave": "tri", "attack": 0.01, "release": 0.05, "glide_time": 0.2,
         "notes": [[300, 0.25, 8]], "vibrato": [[15, 0.8]], "db": -6},
    ],
}
