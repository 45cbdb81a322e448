# Sound recipes of the sea (level 4), in the format at the top of tools/gen_sounds.py.
SOUNDS = {
    # bubbles: a few soft rising pings
    "sea/bubble": [
        {"kind": "blips", "count": 5, "window": [0.0, 0.35], "freq": [500, 1100],
         "dur": 0.06, "glide": 9, "wave": "sine", "decay": 30},
    ],
    "sea/plop": [
        {"kind": "tone", "wave": "sine", "notes": [[420, 0.09, 9]], "attack": 0.002,
         "release": 0.06, "decay": 22},
        {"kind": "noise", "dur": 0.08, "cutoff": [900, 300], "decay": 35, "db": -10},
    ],
    "sea/splash": [
        {"kind": "noise", "dur": 0.5, "filter": "bp", "q": 0.8, "cutoff": [1800, 500],
         "attack": 0.01, "decay": 7, "release": 0.25},
        {"kind": "blips", "count": 7, "window": [0.05, 0.4], "freq": [500, 1400],
         "dur": 0.06, "glide": 10, "wave": "sine", "db": -6},
    ],
    "sea/sparkle": [
        {"kind": "tone", "wave": "bell", "attack": 0.002, "release": 0.35, "decay": 6,
         "notes": [["E6", 0.06], ["G#6", 0.06], ["B6", 0.06], ["E7", 0.16]]},
    ],
    "sea/fade": [
        {"kind": "tone", "wave": "bell", "attack": 0.002, "release": 0.3, "decay": 7,
         "notes": [["B6", 0.07], ["G#6", 0.07], ["E6", 0.16]], "db": -4},
    ],
    # a springy jump through the water, and a soft landing in the sand
    "sea/boing": [
        {"kind": "tone", "wave": "tri", "attack": 0.003, "release": 0.12, "decay": 6,
         "glide_time": 0.12, "notes": [[160, 0.35, 12]], "vibrato": [[9, 1.2, 5]]},
        {"kind": "blips", "count": 3, "window": [0.05, 0.25], "freq": [600, 900],
         "dur": 0.05, "glide": 8, "wave": "sine", "db": -8},
    ],
    "sea/land": [
        {"kind": "noise", "dur": 0.16, "cutoff": [700, 200], "attack": 0.004, "decay": 22},
        {"kind": "tone", "notes": [[110, 0.07, -6]], "attack": 0.002, "release": 0.05,
         "decay": 30, "db": -4},
    ],
    "sea/clam_open": [
        {"kind": "tone", "wave": "marimba", "attack": 0.002, "release": 0.2, "decay": 6,
         "notes": [["C5", 0.08], ["G5", 0.18]]},
        {"kind": "noise", "dur": 0.2, "filter": "bp", "q": 3, "cutoff": [600, 1400],
         "attack": 0.05, "decay": 10, "db": -10},
    ],
    "sea/clam_close": [
        {"kind": "tone", "wave": "marimba", "attack": 0.002, "release": 0.15, "decay": 10,
         "notes": [["G4", 0.06], ["C4", 0.14]]},
        {"kind": "noise", "at": 0.12, "dur": 0.05, "cutoff": [2500], "decay": 60, "db": -6},
    ],
    "sea/clink": [
        {"kind": "tone", "wave": "bell", "attack": 0.001, "release": 0.3, "decay": 9,
         "notes": [["A6", 0.05], ["E7", 0.2]]},
    ],
    "sea/cork": [
        {"kind": "tone", "notes": [[300, 0.06, 14]], "attack": 0.001, "release": 0.04,
         "decay": 25},
        {"kind": "tone", "wave": "sine", "at": 0.08, "notes": [[900, 0.1, 5]],
         "attack": 0.005, "release": 0.08, "decay": 12, "db": -6},
    ],
    # the crab's little feet, and its pinch
    "sea/crab": [
        {"kind": "blips", "count": 9, "window": [0.0, 0.45], "freq": [1800, 2600],
         "dur": 0.015, "glide": 0, "wave": "square", "decay": 120, "lp": 4000},
    ],
    "sea/snip": [
        {"kind": "noise", "dur": 0.02, "filter": "bp", "q": 3, "cutoff": [3500],
         "decay": 150},
        {"kind": "noise", "at": 0.07, "dur": 0.02, "filter": "bp", "q": 3,
         "cutoff": [3000], "decay": 150},
        {"kind": "tone", "at": 0.07, "notes": [[700, 0.04, -4]], "attack": 0.001,
         "release": 0.03, "decay": 60, "db": -6},
    ],
    "sea/push": [
        {"kind": "voice", "size": 1.35, "breath": 0.15, "attack": 0.03, "release": 0.06,
         "syllables": [["hm", "D4", "F4", 0.22], ["-", 0, 0, 0.05], ["hm", "E4", "G4", 0.26]]},
    ],
    "sea/sink": [
        {"kind": "noise", "dur": 0.5, "cutoff": [900, 150], "attack": 0.05, "decay": 4,
         "release": 0.2},
        {"kind": "tone", "wave": "sine", "notes": [[260, 0.4, -12]], "glide_time": 0.35,
         "attack": 0.01, "release": 0.1, "decay": 3, "db": -4},
    ],
    "sea/shell": [
        {"kind": "noise", "dur": 0.9, "filter": "bp", "q": 1.2, "cutoff": [400, 900, 400],
         "attack": 0.25, "release": 0.4},
        {"kind": "tone", "wave": "flute", "at": 0.3, "attack": 0.08, "release": 0.3,
         "notes": [["G5", 0.2], ["C6", 0.3]], "db": -8},
    ],
    "sea/hmm": [
        {"kind": "voice", "size": 1.35, "breath": 0.06, "attack": 0.05, "release": 0.1,
         "syllables": [["m", "E4", "G4", 0.35], ["~m", "G4", "D4", 0.3]]},
    ],
    # the whale sings; shy, it only hums
    "sea/whale": [
        {"kind": "tone", "wave": "flute", "attack": 0.15, "release": 0.4,
         "vibrato": [[4, 0.3]], "glide_time": 0.5,
         "notes": [["C4", 0.6, 5], ["F4", 0.5, -3], ["D4", 0.7, 7]], "lp": 2000},
    ],
    "sea/whale_shy": [
        {"kind": "tone", "wave": "flute", "attack": 0.1, "release": 0.3, "glide_time": 0.3,
         "notes": [["F4", 0.4, -5]], "lp": 1800},
    ],
    "sea/spout": [
        {"kind": "noise", "dur": 0.6, "filter": "bp", "q": 0.9, "cutoff": [800, 2500],
         "attack": 0.05, "release": 0.3},
        {"kind": "blips", "count": 8, "window": [0.1, 0.6], "freq": [600, 1500],
         "dur": 0.05, "glide": 10, "wave": "sine", "db": -6},
    ],
    # the octopus: a friendly, bubbly voice
    "sea/octo_hi": [
        {"kind": "voice", "size": 1.2, "breath": 0.08, "vibrato": [[6, 0.3]],
         "syllables": [["ha", "G4", "C5", 0.2], ["lo", "C5", "G4", 0.35]]},
    ],
    "sea/octo_talk": [
        {"kind": "voice", "size": 1.2, "breath": 0.08, "vibrato": [[6, 0.3]],
         "syllables": [["ba", "A4", "C5", 0.15], ["lu", "C5", "B4", 0.15],
                       ["ba", "B4", "E5", 0.18], ["-", 0, 0, 0.06], ["bu", "D5", "A4", 0.3]]},
    ],
    "sea/octo_oops": [
        {"kind": "voice", "size": 1.2, "breath": 0.08,
         "syllables": [["o", "E5", "E5", 0.16], ["-", 0, 0, 0.05], ["o", "C5", "A4", 0.34]]},
    ],
    "sea/octo_bye": [
        {"kind": "voice", "size": 1.2, "breath": 0.08, "vibrato": [[6, 0.3]],
         "syllables": [["ba", "C5", "C5", 0.16], ["ba", "G5", "E5", 0.34]]},
    ],
    "sea/tada": [
        {"kind": "tone", "wave": "bell", "attack": 0.003, "release": 0.4, "decay": 3,
         "notes": [["C5", 0.1], ["E5", 0.1], ["G5", 0.1], ["C6", 0.45]]},
        {"kind": "tone", "wave": "flute", "attack": 0.02, "release": 0.3, "db": -6,
         "notes": [["G4", 0.1], ["C5", 0.1], ["E5", 0.1], ["G5", 0.45]]},
    ],
}
