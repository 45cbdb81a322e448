# Sound recipes of level 3, the tunnel (format: the top of tools/gen_sounds.py).
SOUNDS = {
    # a pipe piece turning: a short woody clack
    "tunnel/click": [
        {"kind": "noise", "dur": 0.03, "filter": "bp", "q": 2, "cutoff": [1800], "attack": 0.001, "decay": 90},
        {"kind": "tone", "wave": "marimba", "notes": [["A5", 0.05]], "attack": 0.001, "release": 0.05, "decay": 40, "db": -4},
    ],
    # the wheel squeaking round in its hole
    "tunnel/squeak": [
        {"kind": "tone", "wave": "saw", "lp": 2500, "notes": [[700, 0.16, 5]], "attack": 0.02, "release": 0.05,
         "vibrato": [[18, 0.6]], "db": -6},
    ],
    # the wheel set into a hole
    "tunnel/clunk": [
        {"kind": "tone", "notes": [[160, 0.12, -6]], "attack": 0.002, "release": 0.08, "decay": 18},
        {"kind": "noise", "dur": 0.06, "cutoff": [900, 300], "decay": 40, "db": -5},
        {"kind": "tone", "wave": "bell", "at": 0.03, "notes": [["E5", 0.1]], "attack": 0.002, "release": 0.15, "decay": 12, "db": -12},
    ],
    # a drop falling from the open pipe
    "tunnel/drip": [
        {"kind": "tone", "notes": [[900, 0.06, 12]], "attack": 0.001, "release": 0.05, "decay": 45},
        {"kind": "tone", "at": 0.09, "notes": [[1300, 0.04, 8]], "attack": 0.001, "release": 0.04, "decay": 60, "db": -8},
    ],
    # water gurgling in the pipe
    "tunnel/gurgle": [
        {"kind": "blips", "count": 9, "window": [0, 0.5], "freq": [220, 520], "dur": 0.07, "glide": 7, "db": -2},
        {"kind": "noise", "dur": 0.5, "filter": "lp", "cutoff": [400, 250], "attack": 0.05, "release": 0.2, "db": -10},
    ],
    # the flood pouring from the pipe's mouth
    "tunnel/pour": [
        {"kind": "noise", "dur": 1.6, "filter": "bp", "q": 0.7, "cutoff": [900, 1400, 700], "attack": 0.15, "release": 0.6},
        {"kind": "blips", "count": 24, "window": [0.05, 1.4], "freq": [500, 1600], "dur": 0.05, "glide": 8, "db": -9},
    ],
    # a little splash of drops
    "tunnel/splash": [
        {"kind": "noise", "dur": 0.25, "filter": "bp", "q": 1, "cutoff": [2200, 700], "attack": 0.003, "decay": 12, "release": 0.1},
        {"kind": "blips", "count": 5, "window": [0.02, 0.2], "freq": [900, 2200], "dur": 0.04, "glide": 10, "db": -6},
    ],
    # the turtle paddling
    "tunnel/paddle": [
        {"kind": "noise", "dur": 0.18, "filter": "bp", "q": 1.2, "cutoff": [600, 1200], "attack": 0.03, "release": 0.08, "db": -4},
        {"kind": "noise", "at": 0.22, "dur": 0.18, "filter": "bp", "q": 1.2, "cutoff": [600, 1200], "attack": 0.03, "release": 0.08, "db": -6},
    ],
    # the turtle munching
    "tunnel/munch": [
        {"kind": "noise", "dur": 0.07, "filter": "bp", "q": 1.5, "cutoff": [1200], "attack": 0.002, "decay": 40},
        {"kind": "noise", "at": 0.16, "dur": 0.07, "filter": "bp", "q": 1.5, "cutoff": [1000], "attack": 0.002, "decay": 40},
        {"kind": "noise", "at": 0.32, "dur": 0.07, "filter": "bp", "q": 1.5, "cutoff": [1300], "attack": 0.002, "decay": 40},
        {"kind": "voice", "at": 0.45, "size": 1.6, "syllables": [["m", "G4", "C5", 0.2]], "db": -6},
    ],
    # a strawberry plucked
    "tunnel/pluck": [
        {"kind": "tone", "notes": [[420, 0.06, 10]], "attack": 0.001, "release": 0.04, "decay": 30},
        {"kind": "noise", "dur": 0.04, "cutoff": [2500], "filter": "hp", "decay": 60, "db": -10},
    ],
    # the vent's hatch swinging open
    "tunnel/creak": [
        {"kind": "tone", "wave": "saw", "lp": 1800, "notes": [[260, 0.5, 4]], "attack": 0.05, "release": 0.1,
         "vibrato": [[22, 0.5]], "db": -6},
    ],
    # the key dropping off its hook
    "tunnel/clink": [
        {"kind": "tone", "wave": "bell", "notes": [["A6", 0.06], ["E6", 0.12]], "attack": 0.001, "release": 0.2, "decay": 10},
    ],
    # the key glinting in the water
    "tunnel/sparkle": [
        {"kind": "tone", "wave": "bell", "notes": [["E7", 0.06], ["B6", 0.06], ["G#7", 0.14]], "attack": 0.001,
         "release": 0.3, "decay": 8, "db": -4},
    ],
    # the locked door rattled
    "tunnel/rattle": [
        {"kind": "noise", "dur": 0.05, "filter": "bp", "q": 2, "cutoff": [700], "decay": 50},
        {"kind": "noise", "at": 0.08, "dur": 0.05, "filter": "bp", "q": 2, "cutoff": [650], "decay": 50},
        {"kind": "noise", "at": 0.16, "dur": 0.05, "filter": "bp", "q": 2, "cutoff": [720], "decay": 50},
    ],
    # the key turning in the lock
    "tunnel/unlock": [
        {"kind": "noise", "dur": 0.04, "filter": "bp", "q": 3, "cutoff": [2500], "decay": 60},
        {"kind": "tone", "wave": "bell", "at": 0.12, "notes": [["C6", 0.08], ["G6", 0.16]], "attack": 0.001,
         "release": 0.25, "decay": 8, "db": -3},
    ],
    # the door swinging open, bright
    "tunnel/dooropen": [
        {"kind": "tone", "wave": "saw", "lp": 1500, "notes": [[200, 0.35, 3]], "attack": 0.03, "release": 0.1,
         "vibrato": [[16, 0.4]], "db": -9},
        {"kind": "tone", "wave": "bell", "at": 0.3, "notes": [["C6", 0.1], ["E6", 0.1], ["G6", 0.1], ["C7", 0.3]],
         "attack": 0.002, "release": 0.4, "decay": 4},
    ],
    # a bat's or a mouse's tiny squeak
    "tunnel/squeak_small": [
        {"kind": "tone", "notes": [[2600, 0.05, 3], ["-", 0.04], [2900, 0.05, 2]], "attack": 0.004, "release": 0.03, "db": -8},
    ],
    # the giraffe saying hello, and goodbye
    "tunnel/hello": [
        {"kind": "voice", "size": 0.8, "breath": 0.05, "vibrato": [[5, 0.2]],
         "syllables": [["he", "C4", "E4", 0.18], ["lo", "G4", "E4", 0.4], ["-", 0, 0, 0.1], ["o", "E4", "G4", 0.3]]},
    ],
    "tunnel/bye": [
        {"kind": "voice", "size": 0.8, "breath": 0.05, "vibrato": [[5, 0.2]],
         "syllables": [["ba", "G4", "E4", 0.22], ["~i", "E4", "C4", 0.3], ["-", 0, 0, 0.08], ["ba", "G4", "E4", 0.2], ["~i", "E4", "C4", 0.4]]},
    ],
}
