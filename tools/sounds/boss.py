# Sounds of the Boss room (level 9): the colour machine, the chains, the cook, the animals.
SOUNDS = {
    # a slot switched on or off: a soft click with a little ping
    "boss/click": [
        {"kind": "noise", "dur": 0.012, "filter": "hp", "cutoff": [2500], "decay": 300, "db": -4},
        {"kind": "tone", "at": 0.02, "wave": "bell", "attack": 0.003, "release": 0.12, "decay": 9,
         "notes": [["E6", 0.1]]},
    ],
    # the machine's water bubbles as the colours mix
    "boss/bubble": [
        {"kind": "blips", "count": 9, "window": [0.0, 0.6], "freq": [350, 900], "dur": 0.05,
         "glide": 7, "decay": 30},
    ],
    # the big push button
    "boss/bloop": [
        {"kind": "tone", "wave": "tri", "attack": 0.004, "release": 0.12, "decay": 6,
         "notes": [[260, 0.18, 9]]},
        {"kind": "noise", "dur": 0.03, "cutoff": [1200, 400], "decay": 60, "db": -10},
    ],
    # a chain or the rope sliding: a run of small clinks
    "boss/chain": [
        {"kind": "blips", "count": 12, "window": [0.0, 0.9], "freq": [1800, 2600], "dur": 0.03,
         "wave": "bell", "decay": 40, "db": -3},
        {"kind": "noise", "dur": 0.9, "filter": "bp", "q": 1.5, "cutoff": [2500, 1800], "attack": 0.05,
         "release": 0.2, "db": -16},
    ],
    "boss/cuckoo": [
        {"kind": "tone", "wave": "flute", "attack": 0.01, "release": 0.08,
         "notes": [["E5", 0.2], ["-", 0.06], ["C5", 0.32]]},
    ],
    "boss/rattle": [
        {"kind": "noise", "dur": 0.5, "filter": "bp", "q": 3, "cutoff": [1400], "attack": 0.005,
         "tremolo": [16, 0.9], "release": 0.1},
    ],
    "boss/squeak": [
        {"kind": "tone", "wave": "sine", "attack": 0.005, "release": 0.05,
         "notes": [[1900, 0.08, 5], ["-", 0.05], [2100, 0.12, -4]], "vibrato": [[30, 0.6]]},
    ],
    "boss/cluck": [
        {"kind": "voice", "size": 1.7, "breath": 0.2, "attack": 0.005, "release": 0.03,
         "syllables": [["bo", "A4", "G4", 0.09], ["-", 0, 0, 0.06], ["bo", "A4", "G4", 0.09],
                       ["-", 0, 0, 0.08], ["ba", "C5", "E5", 0.25]]},
    ],
    "boss/woof": [
        {"kind": "voice", "size": 0.9, "breath": 0.25, "attack": 0.01, "release": 0.06,
         "syllables": [["wu", "D4", "A3", 0.2]]},
    ],
    "boss/squawk": [
        {"kind": "voice", "size": 1.9, "breath": 0.3, "attack": 0.005, "release": 0.05,
         "syllables": [["a", "A5", "E5", 0.15], ["-", 0, 0, 0.05], ["e", "B5", "G5", 0.18]]},
    ],
    "boss/creak": [
        {"kind": "tone", "wave": "saw", "lp": 1400, "attack": 0.05, "release": 0.2,
         "notes": [[140, 0.7, 6]], "vibrato": [[22, 0.8]], "db": -4},
    ],
    "boss/chomp": [
        {"kind": "noise", "dur": 0.06, "cutoff": [1500, 600], "attack": 0.002, "decay": 40},
        {"kind": "noise", "at": 0.2, "dur": 0.06, "cutoff": [1500, 600], "attack": 0.002, "decay": 40},
        {"kind": "voice", "at": 0.32, "size": 1.35, "breath": 0.05, "syllables": [["m", "E4", "G4", 0.3]]},
    ],
    "boss/sizzle": [
        {"kind": "noise", "dur": 1.0, "filter": "hp", "cutoff": [3000, 4000], "attack": 0.1,
         "release": 0.4, "tremolo": [7, 0.3], "db": -6},
    ],
    "boss/yum": [
        {"kind": "voice", "size": 0.9, "breath": 0.05, "attack": 0.04, "release": 0.1,
         "syllables": [["m", "C4", "E4", 0.3], ["~m", "E4", "G4", 0.35], ["ma", "G4", "C4", 0.4]]},
    ],
    "boss/yuck": [
        {"kind": "voice", "size": 0.9, "breath": 0.15, "attack": 0.02, "release": 0.08,
         "syllables": [["be", "G3", "D3", 0.45]]},
    ],
    "boss/stir": [
        {"kind": "noise", "dur": 0.45, "filter": "bp", "q": 1.2, "cutoff": [700, 1200, 700],
         "attack": 0.08, "release": 0.15, "db": -8},
    ],
    "boss/boing": [
        {"kind": "tone", "wave": "tri", "attack": 0.003, "release": 0.12, "decay": 6, "glide_time": 0.1,
         "notes": [[150, 0.35, 10]], "vibrato": [[9, 1.2, 4]]},
    ],
    "boss/shake": [
        {"kind": "noise", "dur": 0.4, "filter": "bp", "q": 2, "cutoff": [4500], "tremolo": [12, 0.9],
         "attack": 0.01, "release": 0.1, "db": -6},
    ],
    "boss/tada": [
        {"kind": "tone", "wave": "bell", "attack": 0.003, "release": 0.6, "decay": 2.5,
         "notes": [["G5", 0.12], ["C6", 0.12], ["E6", 0.12], ["G6", 0.5]]},
        {"kind": "tone", "wave": "sine", "at": 0.36, "attack": 0.02, "release": 0.6, "decay": 1.5,
         "notes": [["C5", 0.6]], "db": -8},
    ],
}
