# Sound recipes of the bridge (the monster's laundry). Format: see the top of tools/gen_sounds.py.
SOUNDS = {
    # the room
    "bridge/hum": [
        {"kind": "tone", "wave": "tri", "lp": 600, "attack": 0.6, "release": 0.8,
         "notes": [["C3", 4.0], ["G2", 4.0]], "tremolo": [1.5, 0.3], "db": -10},
        {"kind": "noise", "dur": 8.0, "cutoff": [400, 500], "attack": 0.8, "release": 1.0, "db": -22},
    ],
    "bridge/squeak": [
        {"kind": "tone", "wave": "sine", "attack": 0.005, "release": 0.05,
         "notes": [["E7", 0.06, 3], ["-", 0.05], ["F7", 0.07, -2]], "db": -6},
    ],
    # the arm and the line
    "bridge/whirr": [
        {"kind": "tone", "wave": "saw", "lp": 1200, "attack": 0.05, "release": 0.15,
         "glide_time": 0.4, "notes": [[140, 0.5, 7]], "tremolo": [18, 0.3], "db": -4},
    ],
    "bridge/clack": [
        {"kind": "noise", "dur": 0.04, "filter": "bp", "q": 3, "cutoff": [2400], "decay": 90},
        {"kind": "tone", "at": 0.05, "wave": "marimba", "notes": [["A5", 0.08]], "decay": 30, "db": -3},
    ],
    "bridge/slide": [
        {"kind": "tone", "wave": "tri", "attack": 0.02, "release": 0.1, "glide_time": 0.5,
         "notes": [["C5", 0.55, 7]], "vibrato": [[14, 0.4]], "db": -6},
    ],
    "bridge/hmm": [
        {"kind": "voice", "size": 0.8, "breath": 0.06, "attack": 0.04, "release": 0.1,
         "syllables": [["m", "G2", "C3", 0.45]]},
    ],
    "bridge/mhm": [
        {"kind": "voice", "size": 0.8, "breath": 0.05, "attack": 0.03, "release": 0.08,
         "syllables": [["m", "C3", "C3", 0.18], ["-", 0, 0, 0.06], ["m", "E3", "G3", 0.3]]},
    ],
    "bridge/blink": [
        {"kind": "tone", "wave": "sine", "attack": 0.003, "release": 0.04, "notes": [["G6", 0.05, -5]], "db": -8},
    ],
    # the mixer drum
    "bridge/blades": [
        {"kind": "noise", "dur": 0.6, "filter": "bp", "q": 1.2, "cutoff": [900, 1300, 900],
         "attack": 0.05, "release": 0.2, "db": -10},
    ],
    "bridge/splosh": [
        {"kind": "noise", "dur": 0.35, "cutoff": [1800, 300], "attack": 0.004, "decay": 9},
        {"kind": "blips", "count": 6, "window": [0.02, 0.3], "freq": [400, 900], "dur": 0.05, "glide": -5, "db": -6},
    ],
    "bridge/thump": [
        {"kind": "tone", "notes": [[90, 0.18, -6]], "attack": 0.002, "release": 0.08, "decay": 14},
        {"kind": "noise", "dur": 0.12, "cutoff": [900, 200], "attack": 0.002, "decay": 25, "db": -8},
    ],
    "bridge/stopblades": [
        {"kind": "tone", "wave": "saw", "lp": 900, "attack": 0.01, "release": 0.1,
         "glide_time": 0.4, "notes": [[220, 0.45, -14]], "db": -6},
    ],
    # the machine
    "bridge/click": [
        {"kind": "noise", "dur": 0.02, "filter": "hp", "cutoff": [3000], "decay": 250},
        {"kind": "tone", "at": 0.01, "wave": "marimba", "notes": [["E6", 0.05]], "decay": 40, "db": -4},
    ],
    "bridge/creak": [
        {"kind": "tone", "wave": "saw", "lp": 2000, "attack": 0.03, "release": 0.08,
         "glide_time": 0.35, "notes": [[330, 0.4, 5]], "vibrato": [[22, 0.8]], "db": -8},
    ],
    "bridge/clunk": [
        {"kind": "tone", "notes": [[120, 0.15, -4]], "wave": "tri", "attack": 0.002, "release": 0.06, "decay": 18},
        {"kind": "noise", "dur": 0.08, "filter": "bp", "q": 2, "cutoff": [700], "decay": 40, "db": -6},
    ],
    "bridge/wash": [
        {"kind": "noise", "dur": 1.6, "filter": "bp", "q": 0.8, "cutoff": [500, 1400, 500, 1400, 500],
         "attack": 0.1, "release": 0.4, "db": -4},
        {"kind": "blips", "count": 12, "window": [0.1, 1.5], "freq": [500, 1200], "dur": 0.05, "glide": 5, "db": -10},
    ],
    "bridge/beep": [
        {"kind": "tone", "wave": "sine", "attack": 0.005, "release": 0.05,
         "notes": [["C6", 0.1], ["-", 0.04], ["E6", 0.1], ["-", 0.04], ["G6", 0.16]], "db": -4},
    ],
    "bridge/buzz": [
        {"kind": "tone", "wave": "square", "lp": 1500, "attack": 0.01, "release": 0.05,
         "notes": [["D3", 0.22], ["-", 0.08], ["C#3", 0.32]], "db": -6},
    ],
    "bridge/fire": [
        {"kind": "noise", "dur": 0.7, "cutoff": [300, 2500, 900], "attack": 0.05, "release": 0.35},
        {"kind": "tone", "wave": "tri", "attack": 0.01, "release": 0.1, "glide_time": 0.3,
         "notes": [["G4", 0.35, 12]], "db": -8},
    ],
    # the baby's things
    "bridge/powder": [
        {"kind": "noise", "dur": 0.8, "filter": "hp", "cutoff": [3000, 5000], "attack": 0.05, "release": 0.3, "db": -6},
    ],
    "bridge/sweep": [
        {"kind": "noise", "dur": 0.35, "filter": "bp", "q": 0.8, "cutoff": [2500, 4500], "attack": 0.08, "release": 0.15, "db": -4},
    ],
    "bridge/rattle": [
        {"kind": "noise", "dur": 0.03, "filter": "bp", "q": 3, "cutoff": [1500], "decay": 100},
        {"kind": "noise", "at": 0.09, "dur": 0.03, "filter": "bp", "q": 3, "cutoff": [1400], "decay": 100},
        {"kind": "noise", "at": 0.18, "dur": 0.03, "filter": "bp", "q": 3, "cutoff": [1600], "decay": 100},
    ],
    "bridge/unlock": [
        {"kind": "noise", "dur": 0.03, "filter": "bp", "q": 4, "cutoff": [2800], "decay": 120},
        {"kind": "tone", "at": 0.06, "wave": "bell", "attack": 0.004, "release": 0.2, "decay": 5,
         "notes": [["G5", 0.12], ["C6", 0.25]]},
    ],
    # the locks board
    "bridge/ringset": [
        {"kind": "tone", "wave": "bell", "attack": 0.003, "release": 0.2, "decay": 6, "notes": [["E6", 0.2]]},
    ],
    "bridge/ringmiss": [
        {"kind": "tone", "wave": "tri", "attack": 0.005, "release": 0.08, "glide_time": 0.2,
         "notes": [["A3", 0.25, -3]], "db": -4},
    ],
    "bridge/ringback": [
        {"kind": "tone", "wave": "marimba", "attack": 0.003, "release": 0.08, "decay": 20,
         "notes": [["C5", 0.07], ["E5", 0.07], ["G5", 0.09]]},
    ],
}
