# Sound recipes of level 7, the monster (format: the top of tools/gen_sounds.py).
NOTES = ["C5", "D5", "E5", "G5", "A5"]

SOUNDS = {
    # the monster: a friendly grumbling roar, slurps, a gulp, a thud, snores
    "monster/roar": [
        {"kind": "voice", "size": 0.55, "breath": 0.3, "attack": 0.05, "release": 0.2,
         "vibrato": [[9, 0.8]], "syllables": [["ro", "A2", "D3", 0.25], ["~o", "D3", "G2", 0.45]]},
        {"kind": "noise", "dur": 0.6, "filter": "bp", "q": 1.2, "cutoff": [400, 250], "attack": 0.05,
         "release": 0.3, "db": -12},
    ],
    "monster/slurp": [
        {"kind": "noise", "dur": 0.35, "filter": "bp", "q": 3, "cutoff": [600, 2200], "attack": 0.03,
         "release": 0.12},
        {"kind": "tone", "notes": [[300, 0.3, 9]], "glide_time": 0.25, "attack": 0.02, "release": 0.08,
         "db": -8},
    ],
    "monster/gulp": [
        {"kind": "tone", "notes": [[220, 0.12, -7]], "glide_time": 0.1, "attack": 0.005, "release": 0.06,
         "decay": 10},
        {"kind": "voice", "at": 0.18, "size": 0.6, "breath": 0.1,
         "syllables": [["m", "C3", "E3", 0.18], ["~m", "E3", "C3", 0.22]]},
    ],
    "monster/woozy": [
        {"kind": "voice", "size": 0.6, "breath": 0.15, "vibrato": [[4, 1.2]],
         "syllables": [["wo", "E3", "A2", 0.7]]},
    ],
    "monster/thud": [
        {"kind": "tone", "notes": [[70, 0.3, -8]], "glide_time": 0.2, "attack": 0.002, "release": 0.2,
         "decay": 8},
        {"kind": "noise", "dur": 0.25, "cutoff": [400, 100], "decay": 14, "db": -4},
    ],
    "monster/snore": [
        {"kind": "noise", "dur": 0.8, "filter": "bp", "q": 2, "cutoff": [180, 260, 180], "attack": 0.3,
         "release": 0.3},
        {"kind": "tone", "wave": "saw", "lp": 500, "notes": [[80, 0.8, 2]], "attack": 0.3, "release": 0.3,
         "tremolo": [22, 0.6], "db": -6},
    ],
    "monster/yawn": [
        {"kind": "voice", "size": 0.6, "breath": 0.3, "attack": 0.1, "release": 0.2,
         "syllables": [["ha", "G3", "C4", 0.4], ["~a", "C4", "F3", 0.5]]},
    ],
    # the flower: drips, a chomp, a queasy "bleh"; the drop in the puddle
    "monster/drip": [
        {"kind": "tone", "wave": "sine", "notes": [[900, 0.08, 9]], "glide_time": 0.06, "attack": 0.002,
         "release": 0.06, "decay": 25},
    ],
    "monster/plop": [
        {"kind": "tone", "wave": "sine", "notes": [[500, 0.1, 10]], "glide_time": 0.05, "attack": 0.002,
         "release": 0.08, "decay": 18},
        {"kind": "noise", "dur": 0.2, "filter": "bp", "q": 1, "cutoff": [2000, 700], "decay": 18, "db": -8},
    ],
    "monster/chomp": [
        {"kind": "noise", "dur": 0.06, "cutoff": [1500, 600], "decay": 40},
        {"kind": "noise", "at": 0.14, "dur": 0.06, "cutoff": [1500, 600], "decay": 40},
        {"kind": "tone", "notes": [[180, 0.05, -4]], "attack": 0.002, "release": 0.03, "decay": 40, "db": -4},
    ],
    "monster/bleh": [
        {"kind": "voice", "size": 1.2, "breath": 0.2, "vibrato": [[7, 0.8]],
         "syllables": [["be", "D4", "A3", 0.45]]},
    ],
    # the fly
    "monster/buzz": [
        {"kind": "tone", "wave": "saw", "lp": 2200, "attack": 0.08, "release": 0.2,
         "notes": [[320, 0.9, 3]], "vibrato": [[11, 0.6], [1.7, 1.2]], "tremolo": [3, 0.5]},
    ],
    # the worm and the branch
    "monster/wriggle": [
        {"kind": "blips", "count": 6, "window": [0.0, 0.4], "freq": [700, 1100], "dur": 0.05, "glide": 5,
         "wave": "sine", "decay": 20},
    ],
    "monster/bonk": [
        {"kind": "tone", "wave": "marimba", "notes": [["G5", 0.1]], "attack": 0.002, "release": 0.1},
        {"kind": "noise", "dur": 0.04, "cutoff": [1200], "decay": 60, "db": -8},
    ],
    "monster/rustle": [
        {"kind": "noise", "dur": 0.45, "filter": "bp", "q": 0.7, "cutoff": [2500, 4000, 2000], "attack": 0.05,
         "release": 0.2, "tremolo": [18, 0.6]},
    ],
    "monster/tweet": [
        {"kind": "tone", "wave": "sine", "attack": 0.005, "release": 0.04,
         "notes": [[2600, 0.07, 5], ["-", 0.05], [2900, 0.09, -4]]},
    ],
    # the key, the door and its chain
    "monster/key": [
        {"kind": "blips", "count": 5, "window": [0.0, 0.18], "freq": [3000, 5000], "dur": 0.05, "glide": 0,
         "wave": "bell", "decay": 25},
    ],
    "monster/chain": [
        {"kind": "blips", "count": 8, "window": [0.0, 0.3], "freq": [1800, 3200], "dur": 0.06, "glide": 0,
         "wave": "bell", "decay": 30},
    ],
    "monster/snap": [
        {"kind": "noise", "dur": 0.03, "filter": "bp", "q": 2, "cutoff": [3000], "decay": 120},
        {"kind": "blips", "at": 0.03, "count": 10, "window": [0.0, 0.5], "freq": [1500, 3500], "dur": 0.06,
         "glide": -3, "wave": "bell", "decay": 20, "db": -3},
    ],
    "monster/creak": [
        {"kind": "tone", "wave": "saw", "lp": 1400, "attack": 0.05, "release": 0.1,
         "notes": [[160, 0.5, 5]], "glide_time": 0.5, "tremolo": [30, 0.7]},
    ],
}

# the five mushrooms sing the notes of a little tune
for k, pitch in enumerate(NOTES, 1):
    SOUNDS["monster/note%d" % k] = [
        {"kind": "tone", "wave": "marimba", "attack": 0.002, "release": 0.3, "decay": 3, "notes": [[pitch, 0.18]]},
        {"kind": "tone", "wave": "sine", "attack": 0.01, "release": 0.2, "decay": 4, "notes": [[pitch, 0.12]],
         "db": -10},
    ]

# the bird whistles the tune's notes (mushrooms 1 to 3), an octave up
for k, pitch in enumerate(NOTES[:3], 1):
    high = pitch[0] + "6"
    SOUNDS["monster/chirp%d" % k] = [
        {"kind": "tone", "wave": "flute", "attack": 0.01, "release": 0.08, "decay": 2,
         "notes": [[high, 0.14, 1]], "glide_time": 0.03, "vibrato": [[9, 0.3]]},
    ]
