# Sound recipes of the island (format: the top of tools/gen_sounds.py).
SOUNDS = {
    # the parrot
    "island/squawk": [
        {"kind": "voice", "size": 2.2, "breath": 0.3, "attack": 0.005, "release": 0.04,
         "syllables": [["a", "A5", "E6", 0.09], ["~e", "E6", "B5", 0.12], ["-", 0, 0, 0.05], ["a", "B5", "F#6", 0.1]]},
    ],
    "island/flap": [
        {"kind": "noise", "dur": 0.08, "filter": "bp", "q": 1.2, "cutoff": [900, 400], "attack": 0.01, "decay": 25},
        {"kind": "noise", "at": 0.12, "dur": 0.08, "filter": "bp", "q": 1.2, "cutoff": [900, 400], "attack": 0.01, "decay": 25},
        {"kind": "noise", "at": 0.24, "dur": 0.08, "filter": "bp", "q": 1.2, "cutoff": [900, 400], "attack": 0.01, "decay": 25, "db": -3},
    ],
    "island/flutter": [
        {"kind": "noise", "dur": 0.9, "filter": "bp", "q": 2, "cutoff": [1800, 900, 1400, 700], "attack": 0.2, "release": 0.5, "db": -8},
    ],
    "island/peck": [
        {"kind": "tone", "wave": "marimba", "notes": [["G6", 0.04]], "attack": 0.001, "release": 0.03, "decay": 40},
        {"kind": "tone", "wave": "marimba", "at": 0.09, "notes": [["A6", 0.04]], "attack": 0.001, "release": 0.03, "decay": 40},
    ],
    # the pot
    "island/tap_pot": [
        {"kind": "tone", "wave": "bell", "notes": [["D5", 0.2]], "attack": 0.001, "release": 0.3, "decay": 8},
    ],
    "island/puff": [
        {"kind": "noise", "dur": 0.5, "filter": "lp", "cutoff": [1200, 300], "attack": 0.03, "release": 0.3, "decay": 3},
    ],
    # the monkey and the palms
    "island/chatter": [
        {"kind": "voice", "size": 1.7, "breath": 0.15, "attack": 0.01, "release": 0.03,
         "syllables": [["u", "C5", "G5", 0.1], ["~a", "G5", "E5", 0.08], ["-", 0, 0, 0.03], ["u", "C5", "A5", 0.1],
                       ["~a", "A5", "E5", 0.08], ["-", 0, 0, 0.03], ["i", "E5", "C6", 0.12]]},
    ],
    "island/angry": [
        {"kind": "voice", "size": 1.6, "breath": 0.3, "attack": 0.01, "release": 0.04,
         "syllables": [["a", "A4", "E4", 0.12], ["-", 0, 0, 0.03], ["a", "A4", "E4", 0.12], ["-", 0, 0, 0.03], ["a", "B4", "D4", 0.2]]},
    ],
    "island/sneeze": [
        {"kind": "voice", "size": 1.6, "breath": 0.2, "attack": 0.05, "release": 0.02,
         "syllables": [["a", "E5", "A5", 0.25], ["-", 0, 0, 0.06]]},
        {"kind": "noise", "at": 0.31, "dur": 0.22, "filter": "hp", "cutoff": [2500, 1500], "attack": 0.002, "decay": 14},
        {"kind": "voice", "at": 0.31, "size": 1.6, "breath": 0.4, "attack": 0.003, "release": 0.08,
         "syllables": [["hu", "C6", "G5", 0.14]]},
    ],
    "island/clap": [
        {"kind": "noise", "dur": 0.05, "filter": "bp", "q": 1.5, "cutoff": [1600], "attack": 0.001, "decay": 60},
    ],
    "island/munch": [
        {"kind": "noise", "dur": 0.07, "cutoff": [1400, 500], "attack": 0.003, "decay": 30},
        {"kind": "noise", "at": 0.14, "dur": 0.07, "cutoff": [1300, 500], "attack": 0.003, "decay": 30},
        {"kind": "noise", "at": 0.28, "dur": 0.07, "cutoff": [1200, 400], "attack": 0.003, "decay": 30},
    ],
    "island/rustle": [
        {"kind": "noise", "dur": 0.7, "filter": "bp", "q": 0.8, "cutoff": [3500, 2200, 3000], "attack": 0.06, "release": 0.35, "db": -4},
    ],
    "island/scramble": [
        {"kind": "noise", "dur": 0.05, "cutoff": [800, 300], "decay": 40},
        {"kind": "noise", "at": 0.15, "dur": 0.05, "cutoff": [800, 300], "decay": 40},
        {"kind": "noise", "at": 0.3, "dur": 0.05, "cutoff": [800, 300], "decay": 40},
        {"kind": "noise", "at": 0.45, "dur": 0.05, "cutoff": [800, 300], "decay": 40},
    ],
    # the rock, the snake, the crab
    "island/bonk": [
        {"kind": "tone", "wave": "marimba", "notes": [[220, 0.12, -7]], "attack": 0.001, "release": 0.12, "decay": 14},
        {"kind": "noise", "dur": 0.05, "cutoff": [1200], "decay": 50, "db": -6},
    ],
    "island/hiss": [
        {"kind": "noise", "dur": 0.55, "filter": "hp", "cutoff": [3000, 4500], "attack": 0.05, "release": 0.25, "db": -6},
    ],
    "island/slither": [
        {"kind": "noise", "dur": 1.2, "filter": "bp", "q": 1.0, "cutoff": [600, 1400, 700, 1300, 600], "attack": 0.1, "release": 0.4, "db": -6},
    ],
    "island/click": [
        {"kind": "tone", "wave": "marimba", "notes": [["C7", 0.03]], "attack": 0.001, "release": 0.02, "decay": 60},
        {"kind": "tone", "wave": "marimba", "at": 0.08, "notes": [["D7", 0.03]], "attack": 0.001, "release": 0.02, "decay": 60},
    ],
    # the turtle
    "island/hmm": [
        {"kind": "voice", "size": 0.8, "breath": 0.05, "attack": 0.04, "release": 0.08,
         "syllables": [["m", "A3", "A3", 0.2], ["-", 0, 0, 0.06], ["m", "F3", "E3", 0.32]]},
    ],
    "island/yawn": [
        {"kind": "voice", "size": 0.85, "breath": 0.2, "attack": 0.1, "release": 0.2,
         "syllables": [["ha", "D4", "A4", 0.35], ["~a", "A4", "D4", 0.45]]},
    ],
    "island/phew": [
        {"kind": "voice", "size": 0.85, "breath": 0.5, "attack": 0.03, "release": 0.15,
         "syllables": [["hu", "G4", "C4", 0.4]]},
    ],
    "island/hooray": [
        {"kind": "voice", "size": 0.85, "breath": 0.1, "attack": 0.02, "release": 0.1, "vibrato": [[5, 0.3]],
         "syllables": [["hu", "G4", "C5", 0.15], ["~e", "C5", "E5", 0.35]]},
    ],
}
