# The garden's sounds: tools, water, the crane and the frog.
SOUNDS = {
    "garden/snip": [
        {"kind": "noise", "dur": 0.05, "filter": "hp", "cutoff": [4000], "attack": 0.001, "decay": 80},
        {"kind": "tone", "notes": [[2600, 0.03, -4]], "attack": 0.001, "release": 0.03, "decay": 80, "db": -6},
        {"kind": "noise", "at": 0.08, "dur": 0.05, "filter": "hp", "cutoff": [3500], "attack": 0.001, "decay": 80, "db": -2},
    ],
    "garden/rustle": [
        {"kind": "noise", "dur": 0.6, "filter": "bp", "q": 1.2, "cutoff": [2500, 4000, 1800], "attack": 0.05,
         "release": 0.2, "tremolo": [14, 0.7]},
    ],
    "garden/creak": [
        {"kind": "tone", "wave": "saw", "lp": 1800, "notes": [[220, 0.4, 5]], "glide_time": 0.35, "attack": 0.03,
         "release": 0.08, "tremolo": [30, 0.6], "db": -4},
    ],
    "garden/clank": [
        {"kind": "tone", "wave": "bell", "notes": [[880, 0.05], [660, 0.2]], "attack": 0.001, "release": 0.25, "decay": 10},
        {"kind": "noise", "dur": 0.05, "cutoff": [3000], "filter": "hp", "decay": 60, "db": -6},
    ],
    "garden/crane": [
        {"kind": "tone", "wave": "square", "lp": 900, "notes": [[70, 0.9, 3]], "glide_time": 0.8, "attack": 0.05,
         "release": 0.15, "tremolo": [18, 0.4], "db": -3},
    ],
    "garden/engine": [
        {"kind": "tone", "wave": "square", "lp": 700, "notes": [[55, 0.7, 4]], "glide_time": 0.3, "attack": 0.02,
         "release": 0.2, "tremolo": [12, 0.6]},
        {"kind": "tone", "wave": "horn", "at": 0.5, "notes": [["G4", 0.12], ["C5", 0.2]], "attack": 0.01,
         "release": 0.1, "db": -6},
    ],
    "garden/squeak": [
        {"kind": "tone", "wave": "tri", "notes": [[900, 0.18, 6]], "glide_time": 0.15, "attack": 0.01,
         "release": 0.05, "vibrato": [[25, 0.6]], "db": -4},
    ],
    "garden/spray": [
        {"kind": "noise", "dur": 0.9, "filter": "bp", "q": 0.7, "cutoff": [3000, 3500, 2800], "attack": 0.05,
         "release": 0.3, "db": -4},
        {"kind": "blips", "count": 6, "window": [0.1, 0.8], "freq": [1200, 2400], "dur": 0.04, "glide": 8, "db": -10},
    ],
    "garden/splash": [
        {"kind": "noise", "dur": 0.35, "filter": "bp", "q": 0.9, "cutoff": [2200, 700], "attack": 0.005, "decay": 8,
         "release": 0.15},
        {"kind": "blips", "count": 6, "window": [0.02, 0.3], "freq": [900, 2200], "dur": 0.04, "glide": 10, "db": -8},
    ],
    "garden/pour": [
        {"kind": "noise", "dur": 1.6, "filter": "bp", "q": 0.6, "cutoff": [900, 1600, 1200], "attack": 0.1,
         "release": 0.5, "tremolo": [7, 0.3]},
        {"kind": "blips", "count": 14, "window": [0.1, 1.4], "freq": [500, 1500], "dur": 0.06, "glide": 6, "db": -8},
    ],
    "garden/scrape": [
        {"kind": "noise", "dur": 0.35, "filter": "bp", "q": 2, "cutoff": [700, 500], "attack": 0.02, "release": 0.1,
         "tremolo": [22, 0.8], "db": -3},
    ],
    "garden/thud": [
        {"kind": "tone", "notes": [[110, 0.15, -6]], "attack": 0.002, "release": 0.1, "decay": 18},
        {"kind": "noise", "dur": 0.1, "cutoff": [400, 150], "decay": 30, "db": -4},
    ],
    "garden/strain": [
        {"kind": "voice", "size": 1.35, "breath": 0.2, "syllables": [["nu", "E4", "G4", 0.35], ["~u", "G4", "F4", 0.2]]},
    ],
    "garden/lever": [
        {"kind": "noise", "dur": 0.03, "filter": "hp", "cutoff": [2500], "attack": 0.0005, "decay": 120},
        {"kind": "tone", "wave": "marimba", "notes": [["A5", 0.08]], "attack": 0.001, "release": 0.08, "decay": 20, "db": -4},
    ],
    "garden/button": [
        {"kind": "tone", "wave": "bell", "notes": [["C6", 0.06], ["G6", 0.14]], "attack": 0.002, "release": 0.15, "decay": 8},
    ],
    "garden/buzz": [
        {"kind": "tone", "wave": "square", "lp": 1500, "notes": [[120, 0.45]], "attack": 0.01, "release": 0.08,
         "tremolo": [16, 0.8], "db": -4},
    ],
    "garden/whistle": [
        {"kind": "tone", "wave": "flute", "notes": [["G5", 0.15], ["B5", 0.15], ["D6", 0.3], ["B5", 0.25]],
         "attack": 0.03, "release": 0.08, "vibrato": [[5, 0.3]], "db": -6},
    ],
    "garden/ribbit": [
        {"kind": "voice", "size": 0.8, "breath": 0.1, "syllables": [["ri", "D4", "G4", 0.1], ["bi", "G4", "D4", 0.2]]},
        {"kind": "tone", "wave": "saw", "lp": 900, "notes": [[160, 0.25, 4]], "attack": 0.01, "release": 0.05,
         "tremolo": [40, 0.9], "db": -10},
    ],
    "garden/frogsad": [
        {"kind": "voice", "size": 0.85, "breath": 0.08, "vibrato": [[5, 0.3]],
         "syllables": [["wa", "A4", "F4", 0.3], ["-", 0, 0, 0.05], ["wa", "F4", "D4", 0.45]]},
    ],
}
