#!/usr/bin/env python3
"""Makes every sound effect and jingle of Tiny Trek from the recipes below.

    python3 tools/gen_sounds.py            # writes all of assets/*/sounds/
    python3 tools/gen_sounds.py step pop   # only these

Standard library, and the Ogg Vorbis encoder and decoder of the vorbis-tools
that tools/install-deps.sh installs (pinned: same recipes give the same bytes
on every run, with that version). Each sound is encoded at the lowest quality
that keeps its peak and RMS within LEVEL_SLACK_DB of the rendered sound, and
its levels before encoding go to tools/sounds/levels.tsv.

A recipe is a list of layers that get mixed, softened (WARM_LP) and then
scaled so its peak sits at PEAK_DB, or lower when that would make it louder
than LOUDNESS_DB: sustained sounds and short pings then sound about as loud
as each other. The recipe's own {"db": x} moves the whole sound from there.
Every run prints each file's peak and loudness (see loudness()).
Layer keys shared by all kinds:
    at      start time in seconds (default 0)
    db      layer loudness in the mix (default 0)
    lp, hp  one-pole low/high-pass corner in Hz on the layer's output

tone   notes: [[pitch, beats_s], ...] or [pitch, s, glide_semitones];
              pitch is "C5", "F#4", "Eb3", a number in Hz, or "-" for a rest.
              Each note rings on for "release" seconds after its slot.
       wave: a name from WAVES or [[ratio, amp(, extra_decay_per_s)], ...]
       attack, release (no faster than MIN_ATTACK, MIN_RELEASE, as for every
       kind), decay (exp. fall per second), glide_time,
       vibrato: [[rate_hz, depth_semitones(, depth_decay_per_s)], ...]
       tremolo: [rate_hz, depth 0..1]
noise  dur, cutoff: [hz, hz, ...] swept evenly over dur, filter lp|bp|hp, q,
       attack, release, decay  (release happens inside dur), tremolo as for tone
blips  count, window: [t0, t1], freq: [lo, hi], dur, glide, wave, decay
       (little random pings, e.g. droplets)
voice  syllables: [[text, pitch_from, pitch_to, seconds], ...]
       text is an optional consonant (b d g m n h w) + vowel (a e i o u m),
       "-" is a pause, a leading "~" ties the syllable to the one before.
       size (formant scale, bigger = smaller head), breath, attack, release,
       vibrato as for tone (it grows in over each syllable), scoop (semitones
       each syllable slides up into its pitch, default 1.5), drift (semitones
       of slow wandering, default 0.3).
chirp  calls: [[at, seconds, hz_from, hz_top, hz_to], ...]: whistled sweeps
       up to the top and down, as a small bird sings; trill: [rate_hz, semis]
"""
import math
import os
import random
import struct
import subprocess
import sys
import zlib

SR = 22050
PEAK_DB = -12.0       # headroom: several sounds at once still fit (the game's mixer limits the rest)
LOUDNESS_DB = -22.0   # the loudest a sound may be, by loudness() below
SEED = 20240601
FADE_IN = 0.004       # nothing starts on a hard edge...
FADE_OUT = 0.020      # ...or stops on one
MIN_ATTACK = 0.004    # the softest a tap may start, whatever the recipe says
MIN_RELEASE = 0.03
WARM_LP = 6500        # the whole sound through a gentle low-pass: no fizz on top
ENCODER = "oggenc from vorbis-tools 1.4.2"  # the bytes depend on it: tools/install-deps.sh pins it
LEVEL_SLACK_DB = 0.5  # the most an encoded sound's peak or RMS may move (the check allows 1 dB)

WAVES = {
    "sine": [[1, 1]],
    "tri": [[1, 1], [3, 1 / 9], [5, 1 / 25], [7, 1 / 49]],
    "square": [[1, 1], [3, 1 / 3], [5, 1 / 5], [7, 1 / 7], [9, 1 / 9]],
    "saw": [[k, 1 / k] for k in range(1, 16)],
    "bell": [[1, 1], [2, 0.35, 4], [3, 0.12, 8], [4.2, 0.1, 14]],
    "musicbox": [[1, 1], [2, 0.2, 6], [5.4, 0.08, 25]],
    "marimba": [[1, 1], [4, 0.25, 30], [10, 0.05, 60]],
    "flute": [[1, 1], [2, 0.25], [3, 0.08]],
    "brass": [[1, 1], [2, 0.6], [3, 0.4], [4, 0.25], [5, 0.15], [6, 0.08]],
    "horn": [[1, 1], [2, 0.7], [3, 0.5], [4, 0.35], [5, 0.25], [6, 0.15]],
}

# name -> list of layers. Folder is the part before the slash.
SOUNDS = {
    # ---- everywhere -------------------------------------------------------
    "common/step": [
        {"kind": "noise", "dur": 0.09, "cutoff": [700, 250], "attack": 0.006,
         "decay": 30},
        {"kind": "tone", "notes": [[90, 0.05, -5]], "attack": 0.005,
         "release": 0.05, "decay": 40, "db": -3},
    ],
    "common/pop": [
        {"kind": "tone", "notes": [[340, 0.05, 14]], "attack": 0.004,
         "release": 0.04, "decay": 25},
        {"kind": "noise", "dur": 0.015, "cutoff": [2500], "filter": "hp",
         "decay": 200, "db": -18},
    ],
    "common/chime": [
        {"kind": "tone", "wave": "bell", "attack": 0.006, "release": 0.5,
         "decay": 4, "notes": [["C6", 0.09], ["E6", 0.09], ["G6", 0.09],
                               ["C7", 0.2]]},
        {"kind": "tone", "wave": "sine", "at": 0.27, "attack": 0.02,
         "release": 0.45, "decay": 3, "notes": [["G5", 0.2]], "db": -6},
    ],
    # hummed "mm-mm", falling a minor third
    "common/uhuh": [
        {"kind": "voice", "size": 1.0, "breath": 0.05, "attack": 0.05,
         "release": 0.09, "scoop": 1, "vibrato": [[5, 0.15]],
         "syllables": [["m", "E4", "F4", 0.22], ["-", 0, 0, 0.07],
                       ["m", "D4", "C4", 0.36]]},
    ],
    # the baby's words: every syllable slides, the phrase rises and falls
    "common/babble1": [
        {"kind": "voice", "size": 1.35, "breath": 0.08,
         "vibrato": [[5.5, 0.3]],
         "syllables": [["ba", "A4", "D5", 0.17], ["ba", "D5", "B4", 0.17],
                       ["ba", "C5", "E4", 0.32]]},
    ],
    "common/babble2": [
        {"kind": "voice", "size": 1.35, "breath": 0.08,
         "vibrato": [[5.5, 0.3]],
         "syllables": [["da", "G4", "A4", 0.2], ["-", 0, 0, 0.04],
                       ["de", "A4", "E5", 0.34]]},
    ],
    "common/babble3": [
        {"kind": "voice", "size": 1.35, "breath": 0.08,
         "vibrato": [[5.5, 0.3]],
         "syllables": [["ma", "C5", "D5", 0.16], ["ma", "A4", "G4", 0.16],
                       ["gu", "G4", "C5", 0.14], ["~u", "C5", "E4", 0.26]]},
    ],
    "common/giggle": [
        {"kind": "voice", "size": 1.4, "breath": 0.25, "attack": 0.012,
         "release": 0.035, "scoop": 2,
         "syllables": [["hi", "E5", "G5", 0.09], ["-", 0, 0, 0.035],
                       ["hi", "D5", "F5", 0.09], ["-", 0, 0, 0.035],
                       ["hi", "C5", "E5", 0.09], ["-", 0, 0, 0.035],
                       ["he", "B4", "D5", 0.1], ["-", 0, 0, 0.04],
                       ["he", "A4", "F4", 0.16]]},
    ],
    "common/whoosh": [
        {"kind": "noise", "dur": 0.45, "filter": "bp", "q": 1.2,
         "cutoff": [300, 1600, 450], "attack": 0.18, "release": 0.22},
    ],
    # a round two-step "bip-bup" up: a marimba, not a buzzer
    "common/pickup": [
        {"kind": "tone", "wave": "marimba", "attack": 0.005,
         "release": 0.1, "decay": 6,
         "notes": [["E5", 0.06], ["B5", 0.12, 2]]},
        {"kind": "tone", "wave": "sine", "attack": 0.005, "release": 0.1,
         "decay": 8, "notes": [["E6", 0.06], ["B6", 0.12, 2]], "db": -10},
    ],
    "common/drop": [
        {"kind": "tone", "notes": [[170, 0.2, -20]], "glide_time": 0.1,
         "attack": 0.005, "release": 0.1, "decay": 12},
        {"kind": "noise", "dur": 0.12, "cutoff": [450, 150], "decay": 30,
         "db": -4},
    ],
    "common/splash": [
        {"kind": "noise", "dur": 0.6, "filter": "bp", "q": 0.8,
         "cutoff": [2000, 500], "attack": 0.01, "decay": 6,
         "release": 0.3},
        {"kind": "noise", "dur": 0.15, "cutoff": [400], "decay": 20,
         "db": -4},
        {"kind": "blips", "count": 10, "window": [0.03, 0.42],
         "freq": [700, 2000], "dur": 0.05, "glide": 10, "db": -8},
    ],
    # ---- level picker -----------------------------------------------------
    "shell/select": [
        {"kind": "tone", "wave": "bell", "attack": 0.005, "release": 0.2,
         "decay": 8, "notes": [["G5", 0.07], ["D6", 0.16]]},
    ],
    "shell/launch": [
        {"kind": "tone", "wave": "marimba", "attack": 0.005, "release": 0.25,
         "decay": 5, "notes": [["C5", 0.08], ["E5", 0.08], ["G5", 0.08],
                               ["C6", 0.08], ["E6", 0.08], ["G6", 0.2]]},
        {"kind": "tone", "wave": "sine", "at": 0.4, "attack": 0.02,
         "release": 0.25, "decay": 3, "notes": [["C7", 0.15]], "db": -12},
    ],
    "shell/tick": [
        {"kind": "noise", "dur": 0.012, "filter": "hp", "cutoff": [2500],
         "decay": 300},
        {"kind": "tone", "notes": [[1800, 0.006]], "release": 0.006,
         "decay": 200, "db": -6},
        {"db": -3},
    ],
    "shell/fanfare": [
        {"kind": "tone", "wave": "brass", "lp": 2200, "attack": 0.035,
         "release": 0.15, "vibrato": [[5, 0.12]],
         "notes": [["G4", 0.12], ["C5", 0.12], ["E5", 0.12], ["G5", 0.34],
                   ["E5", 0.12], ["G5", 0.7]]},
        {"kind": "tone", "wave": "brass", "lp": 1800, "attack": 0.035,
         "release": 0.15, "db": -6,
         "notes": [["E4", 0.12], ["G4", 0.12], ["C5", 0.12], ["E5", 0.34],
                   ["C5", 0.12], ["E5", 0.7]]},
        {"kind": "tone", "wave": "tri", "attack": 0.02, "release": 0.18,
         "db": -6, "notes": [["C3", 0.36], ["G2", 0.34], ["C3", 0.82]]},
        {"kind": "tone", "wave": "bell", "at": 0.82, "attack": 0.005,
         "release": 0.5, "decay": 4, "notes": [["C7", 0.2]], "db": -12},
    ],
    "shell/locked": [
        {"kind": "noise", "dur": 0.07, "cutoff": [500, 250], "decay": 50},
        {"kind": "tone", "notes": [[140, 0.05, -3]], "attack": 0.005,
         "release": 0.05, "decay": 40},
    ],
    # ---- story pages ------------------------------------------------------
    # music box lullaby, 3/4, one beat = 0.25 s
    "story/intro_music": [
        {"kind": "tone", "wave": "musicbox", "attack": 0.006,
         "release": 0.3, "decay": 2.5,
         "notes": [["G5", 0.5], ["E5", 0.25], ["G5", 0.5], ["E5", 0.25],
                   ["C5", 0.25], ["D5", 0.25], ["E5", 0.25],
                   ["F5", 0.25], ["E5", 0.25], ["D5", 0.25], ["C5", 0.75]]},
        {"kind": "tone", "wave": "sine", "attack": 0.04, "release": 0.3,
         "decay": 1.5, "db": -6,
         "notes": [["C3", 0.75], ["A2", 0.75], ["F2", 0.75], ["G2", 0.75],
                   ["C3", 0.75]]},
    ],
    # bouncy march, one beat = 0.2 s
    "story/ending_music": [
        {"kind": "tone", "wave": "marimba", "attack": 0.005, "release": 0.2,
         "decay": 4,
         "notes": [["C5", 0.2], ["E5", 0.2], ["G5", 0.2], ["E5", 0.2],
                   ["F5", 0.2], ["A5", 0.2], ["G5", 0.4],
                   ["E5", 0.2], ["G5", 0.2], ["D5", 0.2], ["F5", 0.2],
                   ["E5", 0.2], ["D5", 0.2], ["C5", 0.6]]},
        {"kind": "tone", "wave": "tri", "attack": 0.01, "release": 0.15,
         "decay": 5, "db": -6,
         "notes": [["C3", 0.4], ["G2", 0.4], ["F2", 0.4], ["C3", 0.4],
                   ["G2", 0.4], ["G2", 0.4], ["C3", 0.6]]},
        {"kind": "tone", "wave": "bell", "at": 2.6, "attack": 0.005,
         "release": 0.9, "decay": 3, "db": -10,
         "notes": [["E6", 0.05], ["G6", 0.05], ["C7", 0.2]]},
    ],
    "story/sad": [
        {"kind": "tone", "wave": "flute", "attack": 0.06, "release": 0.2,
         "vibrato": [[4.5, 0.15]],
         "notes": [["G4", 0.3], ["Eb4", 0.3], ["D4", 0.3],
                   ["C4", 0.8, -1]]},
    ],
    "story/yawn": [
        {"kind": "voice", "size": 1.3, "breath": 0.35, "attack": 0.12,
         "release": 0.35, "scoop": 2,
         "syllables": [["ha", "G4", "B4", 0.45], ["~a", "B4", "F4", 0.4],
                       ["~o", "F4", "D4", 0.45]]},
    ],
    # the bluebird on the sill: "tsee-wit, tsee-wit" and a little trill
    "story/chirp": [
        {"kind": "chirp", "calls": [[0.0, 0.07, 2600, 4200, 3400],
                                    [0.09, 0.06, 3000, 4600, 2900],
                                    [0.26, 0.07, 2600, 4200, 3400],
                                    [0.35, 0.06, 3000, 4600, 2900],
                                    [0.5, 0.16, 3800, 4000, 3100]],
         "trill": [38, 0.6]},
    ],
    # ---- street scene -----------------------------------------------------
    # the bee hums: a round low note with a slow wobble and the flutter of
    # its wings; it fades in and out so one hum runs into the next (the bee
    # starts one every second), and it sits below the other sounds
    "street/buzz": [
        {"kind": "tone", "wave": [[1, 1], [2, 0.35], [3, 0.15], [4, 0.05]],
         "lp": 900, "attack": 0.2, "release": 0.2, "notes": [[185, 1.0, 1]],
         "vibrato": [[4.5, 0.25], [0.9, 0.8]], "tremolo": [24, 0.25]},
        {"db": -6},
    ],
    "street/horn": [
        {"kind": "tone", "wave": "horn", "lp": 1800, "attack": 0.025,
         "release": 0.06, "notes": [["A4", 0.16], ["-", 0.09], ["A4", 0.3]]},
        {"kind": "tone", "wave": "horn", "lp": 1800, "attack": 0.025,
         "release": 0.06, "notes": [["F4", 0.16], ["-", 0.09], ["F4", 0.3]]},
    ],
    "street/engine": [
        {"kind": "tone", "wave": "saw", "lp": 600, "attack": 0.15,
         "release": 0.3, "decay": 0.8, "glide_time": 1.5,
         "notes": [[45, 1.7, 14]], "tremolo": [9, 0.25]},
        {"kind": "noise", "dur": 2.0, "cutoff": [300, 600], "attack": 0.15,
         "release": 1.0, "db": -12},
    ],
    "street/crack": [
        {"kind": "noise", "dur": 0.015, "filter": "bp", "q": 2,
         "cutoff": [2800], "decay": 200, "db": -6},
        {"kind": "noise", "at": 0.03, "dur": 0.015, "filter": "bp", "q": 2,
         "cutoff": [2300], "decay": 200, "db": -4},
        {"kind": "noise", "at": 0.075, "dur": 0.18, "filter": "bp", "q": 2,
         "cutoff": [1500, 800], "decay": 25},
        {"kind": "tone", "at": 0.075, "notes": [[320, 0.05, -5]],
         "release": 0.05, "decay": 50, "db": -3},
    ],
    "street/swish": [
        {"kind": "noise", "dur": 0.3, "filter": "bp", "q": 0.9,
         "cutoff": [1200, 2800], "attack": 0.1, "release": 0.15},
        {"kind": "noise", "at": 0.32, "dur": 0.28, "filter": "bp", "q": 0.9,
         "cutoff": [2800, 1500], "attack": 0.08, "release": 0.15, "db": -2},
    ],
    "street/boing": [
        {"kind": "tone", "wave": "tri", "attack": 0.006, "release": 0.18,
         "decay": 5, "glide_time": 0.08, "notes": [[110, 0.5, 12]],
         "vibrato": [[11, 1.8, 4]]},
    ],
    "street/splat": [
        {"kind": "noise", "dur": 0.25, "cutoff": [2000, 350],
         "attack": 0.005, "decay": 18},
        {"kind": "tone", "notes": [[160, 0.1, -8]], "attack": 0.005,
         "release": 0.06, "decay": 25, "db": -2},
        {"kind": "blips", "count": 5, "window": [0.02, 0.2],
         "freq": [300, 800], "dur": 0.04, "glide": -6, "db": -6},
    ],
    "street/light": [
        {"kind": "noise", "dur": 0.01, "filter": "hp", "cutoff": [2000],
         "decay": 400, "db": -6},
        {"kind": "tone", "at": 0.04, "wave": "bell", "attack": 0.006,
         "release": 0.18, "decay": 6, "notes": [["C6", 0.15]]},
    ],
    "street/hum": [
        {"kind": "voice", "size": 1.0, "breath": 0.04, "attack": 0.06,
         "release": 0.14, "vibrato": [[5, 0.2]], "scoop": 1,
         "syllables": [["m", "G3", "G3", 0.3], ["~m", "A3", "A3", 0.3],
                       ["~m", "B3", "B3", 0.3], ["~m", "G3", "G3", 0.25],
                       ["-", 0, 0, 0.05], ["m", "D4", "C4", 0.55]]},
    ],
    "street/grumble": [
        {"kind": "voice", "size": 0.95, "breath": 0.12, "attack": 0.04,
         "release": 0.08,
         "syllables": [["hm", "A3", "E3", 0.3]]},
        {"kind": "noise", "at": 0.29, "dur": 0.12, "cutoff": [1200, 400],
         "attack": 0.006, "decay": 20, "db": -8},
    ],
}

# The menu baby's idle chatter: its own words and giggle, well under the
# buttons' answers, so a menu left alone stays calm.
for _word in ("babble1", "babble2", "babble3", "giggle"):
    SOUNDS["shell/idle_" + _word] = SOUNDS["common/" + _word] + [{"db": -12}]

# formants (Hz) and their loudness for each vowel; "m" is a closed-mouth hum
VOWELS = {
    "a": ([800, 1250, 2800], [1.0, 0.5, 0.25]),
    "e": ([450, 2000, 2700], [1.0, 0.45, 0.3]),
    "i": ([300, 2300, 3000], [1.0, 0.3, 0.3]),
    "o": ([500, 850, 2600], [1.0, 0.45, 0.15]),
    "u": ([330, 800, 2300], [1.0, 0.3, 0.1]),
    "m": ([250, 1100, 2400], [1.0, 0.08, 0.03]),
}
BANDWIDTHS = [90, 120, 180]
# where F2 starts for each stop; the mouth opens from there into the vowel
STOP_LOCUS = {"b": 800, "d": 1700, "g": 2200}
ONSET = 0.05


def hz(p):
    if not isinstance(p, str):
        return float(p)
    semis = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}[p[0]]
    rest = p[1:]
    while rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12)


def ramp(x):
    """Raised cosine 0..1, so fades have no corner."""
    if x <= 0:
        return 0.0
    if x >= 1:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * x)


def one_pole(x, cutoff, high=False):
    a = math.exp(-2 * math.pi * cutoff / SR)
    y, out = 0.0, []
    for s in x:
        y = (1 - a) * s + a * y
        out.append(s - y if high else y)
    return out


class SVF:
    """Trapezoid state-variable filter: stable at any cutoff, cheap to sweep."""

    def __init__(self, q):
        self.k = 1.0 / q
        self.ic1 = self.ic2 = 0.0
        self.set(1000)

    def set(self, cutoff):
        g = math.tan(math.pi * min(cutoff, SR * 0.45) / SR)
        self.a1 = 1 / (1 + g * (g + self.k))
        self.a2 = g * self.a1
        self.a3 = g * self.a2

    def run(self, v0):
        v3 = v0 - self.ic2
        v1 = self.a1 * self.ic1 + self.a2 * v3
        v2 = self.ic2 + self.a2 * self.ic1 + self.a3 * v3
        self.ic1 = 2 * v1 - self.ic1
        self.ic2 = 2 * v2 - self.ic2
        return v2, self.k * v1, v0 - self.k * v1 - v2  # low, band, high


def sweep(points, x):
    """Log-interpolate evenly spaced points at position x in 0..1."""
    if len(points) == 1:
        return points[0]
    pos = min(max(x, 0.0), 1.0) * (len(points) - 1)
    i = min(int(pos), len(points) - 2)
    f = pos - i
    return points[i] * (points[i + 1] / points[i]) ** f


def vib_semis(vib, t):
    s = 0.0
    for v in vib:
        depth = v[1] * (math.exp(-v[2] * t) if len(v) > 2 else 1.0)
        s += depth * math.sin(2 * math.pi * v[0] * t)
    return s


def tone_note(f0, dur, glide, L):
    harm = L.get("wave", "sine")
    harm = WAVES[harm] if isinstance(harm, str) else harm
    attack = max(L.get("attack", 0.012), MIN_ATTACK)
    release = max(L.get("release", 0.08), MIN_RELEASE)
    decay, vib = L.get("decay", 0.0), L.get("vibrato", [])
    trem = L.get("tremolo")
    gt = L.get("glide_time", dur)
    out, phase = [], 0.0
    for i in range(int((dur + release) * SR)):
        t = i / SR
        semis = glide * min(t / gt, 1.0) + vib_semis(vib, t)
        f = f0 * 2 ** (semis / 12)
        phase += 2 * math.pi * f / SR
        s = 0.0
        for h in harm:
            if h[0] * f < SR * 0.45:
                a = h[1] * (math.exp(-h[2] * t) if len(h) > 2 else 1.0)
                s += a * math.sin(h[0] * phase)
        env = ramp(t / attack) * math.exp(-decay * t)
        if t > dur:
            env *= 1 - ramp((t - dur) / release)
        if trem:
            env *= 1 - trem[1] * (0.5 - 0.5 * math.cos(2 * math.pi * trem[0] * t))
        out.append(s * env)
    return out


def mix_into(dst, start, src, gain=1.0):
    if len(dst) < start + len(src):
        dst.extend([0.0] * (start + len(src) - len(dst)))
    for i, s in enumerate(src):
        dst[start + i] += s * gain


def render_tone(L, rng):
    out, t = [], 0.0
    for note in L["notes"]:
        if note[0] != "-":
            glide = note[2] if len(note) > 2 else 0.0
            mix_into(out, int(t * SR), tone_note(hz(note[0]), note[1], glide, L))
        t += note[1]
    return out


def render_noise(L, rng):
    n = int(L["dur"] * SR)
    attack = max(L.get("attack", 0.003), MIN_ATTACK)
    release = min(max(L.get("release", 0.02), MIN_RELEASE), L["dur"] / 2)
    decay, cut = L.get("decay", 0.0), L["cutoff"]
    band = {"lp": 0, "bp": 1, "hp": 2}[L.get("filter", "lp")]
    trem = L.get("tremolo")
    svf = SVF(L.get("q", 0.707))
    out = []
    for i in range(n):
        t = i / SR
        if i % 16 == 0:
            svf.set(sweep(cut, i / n))
        s = svf.run(rng.uniform(-1, 1))[band]
        env = ramp(t / attack) * (1 - ramp((t - (L["dur"] - release)) / release))
        if trem:
            env *= 1 - trem[1] * (0.5 - 0.5 * math.cos(2 * math.pi * trem[0] * t))
        out.append(s * env * math.exp(-decay * t))
    return out


def render_blips(L, rng):
    out = []
    lo, hi = L["freq"]
    sub = {"wave": L.get("wave", "sine"), "attack": 0.003, "release": 0.03,
           "decay": L.get("decay", 30)}
    for _ in range(L["count"]):
        start = rng.uniform(*L["window"])
        f = lo * (hi / lo) ** rng.random()
        amp = rng.uniform(0.4, 1.0)
        mix_into(out, int(start * SR),
                 tone_note(f, L["dur"], L.get("glide", 0.0), sub), amp)
    return out


def syllable_plan(text):
    """Split "ba" / "~o" / "hm" into (tied, consonant, vowel)."""
    tied = text.startswith("~")
    text = text.lstrip("~")
    return tied, (text[0] if len(text) > 1 else ""), text[-1]


def voice_pitch(L, rng):
    """The voice's pitch in Hz, sample by sample (0 in pauses): each syllable
    glides from its first pitch to its last, slides up into it from a little
    below (a voice never starts dead on the note), wanders slowly, and its
    vibrato grows in as the syllable goes on."""
    sylls = L["syllables"]
    scoop, drift = L.get("scoop", 1.5), L.get("drift", 0.3)
    vib = L.get("vibrato", [])
    total = sum(int(sy[3] * SR) for sy in sylls)
    step = int(0.07 * SR)  # a new wander target every 70 ms, eased between
    knots = [rng.uniform(-drift, drift) for _ in range(total // step + 2)]
    out = []
    pitch = hz(sylls[0][1]) if sylls[0][0] != "-" else 200.0
    for text, p0, p1, dur in sylls:
        n = int(dur * SR)
        if text == "-":
            out.extend([0.0] * n)
            continue
        tied = text.startswith("~")
        f_from, f_to = hz(p0), hz(p1)
        for i in range(n):
            t, k = i / SR, len(out)
            target = f_from * (f_to / f_from) ** (i / n)
            pitch += (target - pitch) * 0.004  # a little portamento
            w = knots[k // step] + (knots[k // step + 1] - knots[k // step]) * ramp((k % step) / step)
            semis = w + vib_semis(vib, k / SR) * ramp(t / 0.15)
            if not tied:
                semis -= scoop * math.exp(-t / 0.035)
            out.append(pitch * 2 ** (semis / 12))
    return out


def render_voice(L, rng):
    size, breath = L.get("size", 1.0), L.get("breath", 0.05)
    attack = max(L.get("attack", 0.025), MIN_ATTACK)
    release = max(L.get("release", 0.06), MIN_RELEASE)
    sylls = L["syllables"]
    pitches = voice_pitch(L, random.Random(rng.random()))
    filters = [SVF(1.0) for _ in BANDWIDTHS]
    out = []
    phase = tilt = 0.0
    form, amps = list(VOWELS["m"][0]), list(VOWELS["m"][1])
    t_all = 0
    for idx, (text, p0, p1, dur) in enumerate(sylls):
        n = int(dur * SR)
        if text == "-":
            out.extend([0.0] * n)
            t_all += n
            continue
        tied, cons, vowel = syllable_plan(text)
        nxt = sylls[idx + 1][0] if idx + 1 < len(sylls) else "-"
        tied_next = nxt.startswith("~")
        v_form, v_amp = VOWELS[vowel]
        for i in range(n):
            t = i / SR
            f = pitches[t_all + i]
            # formant targets: a consonant bends the first few ms
            tf, ta, voicing, air = list(v_form), list(v_amp), 1.0, 0.0
            if cons in STOP_LOCUS and t < ONSET:
                k = t / ONSET
                tf[0] = 250 + (tf[0] - 250) * k
                tf[1] = STOP_LOCUS[cons] + (tf[1] - STOP_LOCUS[cons]) * k
            elif cons in "mn" and cons and t < ONSET * 1.4:
                tf, ta = VOWELS["m"]
            elif cons == "w" and t < ONSET * 1.6:
                tf = [300, 700, tf[2]]
            elif cons == "h" and t < ONSET * 1.2:
                voicing, air = ramp(t / (ONSET * 1.2)), 0.6
            if i % 16 == 0:
                glide = 0.03 if (tied and t < 0.15) else 0.6
                for j in range(3):
                    form[j] += (tf[j] * size - form[j]) * glide
                    amps[j] += (ta[j] - amps[j]) * glide
                    filters[j].k = BANDWIDTHS[j] * size / form[j]
                    filters[j].set(form[j])
            # glottal source: band-limited saw, tilted soft, with some air
            phase += f / SR
            if phase >= 1.0:
                phase -= 1.0
            dt = f / SR
            saw = 2 * phase - 1
            if phase < dt:
                q = phase / dt
                saw -= q + q - q * q - 1
            elif phase > 1 - dt:
                q = (phase - 1) / dt
                saw -= q * q + q + q + 1
            tilt += (saw - tilt) * 0.2
            src = tilt * voicing + rng.uniform(-1, 1) * (breath + air)
            s = sum(amps[j] * filters[j].run(src)[1] for j in range(3))
            env = 1.0
            if not tied:
                env *= ramp(t / (0.01 if cons in STOP_LOCUS else attack))
            if not tied_next:
                env *= 1 - ramp((t - (dur - release)) / release)
            out.append(s * env)
        t_all += n
    return out


def render_chirp(L, rng):
    out = []
    trill = L.get("trill", [0, 0])
    for at, dur, f0, f1, f2 in L["calls"]:
        n, phase, call = int(dur * SR), 0.0, []
        for i in range(n):
            x = i / n
            # up to the top in the first 40%, then down: eased, in octaves
            f = f0 * (f1 / f0) ** ramp(x / 0.4) if x < 0.4 else f1 * (f2 / f1) ** ramp((x - 0.4) / 0.6)
            f *= 2 ** (trill[1] * math.sin(2 * math.pi * trill[0] * i / SR) / 12)
            phase += 2 * math.pi * f / SR
            env = math.sin(math.pi * x) ** 1.5
            call.append(env * (math.sin(phase) + 0.08 * math.sin(2 * phase)))
        mix_into(out, int(at * SR), call)
    return out


def load_area_recipes():
    """Each level keeps its own recipes in tools/sounds/<area>.py (a SOUNDS dict of "area/name")."""
    import importlib.util
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds")
    if not os.path.isdir(folder):
        return
    for f in sorted(os.listdir(folder)):
        if not f.endswith(".py") or f.startswith("_"):
            continue
        spec = importlib.util.spec_from_file_location("sounds_" + f[:-3], os.path.join(folder, f))
        mod = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(mod)
        for name, recipe in mod.SOUNDS.items():
            if name in SOUNDS or not name.startswith(f[:-3] + "/"):
                raise SystemExit("%s: %s is taken or not in the file's area" % (f, name))
            SOUNDS[name] = recipe


load_area_recipes()

RENDER = {"tone": render_tone, "noise": render_noise, "blips": render_blips,
          "voice": render_voice, "chirp": render_chirp}


def loudness(samples):
    """How loud a sound is heard, in dB (0 = a full-scale square wave): the
    highest RMS over any 300 ms, after a 150 Hz high-pass (small speakers give
    no bass, and ears hear it less). A short ping reads quieter than a long
    tone of the same peak, as it sounds."""
    x = one_pole(samples, 150, high=True)
    n = int(0.3 * SR)
    acc, best = 0.0, 0.0
    for i, v in enumerate(x):
        acc += v * v
        if i >= n:
            acc -= x[i - n] * x[i - n]
        best = max(best, acc)
    return 10 * math.log10(best / n + 1e-20)


def master_db(name):
    """The recipe's own level on top of the common one (a bare {"db": x})."""
    return sum(L.get("db", 0.0) for L in SOUNDS[name] if "kind" not in L)


def render(name):
    rng = random.Random(SEED + zlib.crc32(name.encode()))
    mix = []
    for L in SOUNDS[name]:
        if "kind" not in L:  # a bare {"db": x} sets the whole sound's level
            continue
        s = RENDER[L["kind"]](L, rng)
        if "lp" in L:
            s = one_pole(s, L["lp"])
        if "hp" in L:
            s = one_pole(s, L["hp"], high=True)
        mix_into(mix, int(L.get("at", 0.0) * SR), s,
                 10 ** (L.get("db", 0.0) / 20))
    mix = one_pole(mix, 20, high=True)  # no DC, so thuds stay centred
    mix = one_pole(mix, WARM_LP)
    mix.extend([0.0] * int(FADE_OUT * SR / 2))  # the low-pass rings on a little
    n_in, n_out = int(FADE_IN * SR), int(FADE_OUT * SR)
    for i in range(n_in):
        mix[i] *= ramp(i / n_in)
    for i in range(n_out):
        mix[-1 - i] *= ramp(i / n_out)
    peak = max(abs(s) for s in mix) or 1.0
    gain = 10 ** (PEAK_DB / 20) * 32767 / peak
    over = loudness(mix) + 20 * math.log10(gain / 32768) - LOUDNESS_DB
    if over > 0:
        gain *= 10 ** (-over / 20)
    gain *= 10 ** (master_db(name) / 20)
    return [int(round(s * gain)) for s in mix]


def measure(samples):
    """(peak dBFS, loudness dB) of a rendered sound."""
    peak = max(abs(v) for v in samples) or 1
    return 20 * math.log10(peak / 32768), loudness([v / 32768 for v in samples])


def levels(samples):
    """(sample peak, RMS over the whole sound) in dBFS of 16-bit samples."""
    peak = max(abs(v) for v in samples) or 1
    rms = math.sqrt(sum(v * v for v in samples) / max(len(samples), 1)) or 1
    return 20 * math.log10(peak / 32768), 20 * math.log10(rms / 32768)


def check_encoder():
    try:
        have = subprocess.run(["oggenc", "--version"], capture_output=True, text=True).stdout.strip()
    except FileNotFoundError:
        have = "no oggenc"
    if have != ENCODER:
        raise SystemExit("%s, not %s: run tools/install-deps.sh" % (have, ENCODER))


def decode(ogg):
    """The 16-bit samples of an Ogg Vorbis file's bytes (oggdec, mono)."""
    raw = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", "-"], input=ogg,
                         capture_output=True, check=True).stdout
    return struct.unpack("<%dh" % (len(raw) // 2), raw)


def encode(name, samples):
    """Ogg Vorbis bytes of a sound, at the lowest quality (0 to 10) whose decoded peak and RMS
    stay within LEVEL_SLACK_DB: noise (hiss, sizzle) comes out louder at low qualities. The
    decoded peak never passes the rendered one (the game's mixer counts on that headroom): a
    sound whose peak would is turned down by the difference and encoded again."""
    want = levels(samples)
    serial = str(zlib.crc32(name.encode()) & 0x7fffffff)  # a fixed stream number: same bytes every run
    for q in range(11):
        gain = 1.0
        for _ in range(4):
            pcm = samples if gain == 1.0 else [int(round(v * gain)) for v in samples]
            ogg = subprocess.run(["oggenc", "-Q", "-q", str(q), "--serial", serial, "-r", "-B", "16", "-C", "1",
                                  "-R", str(SR), "-o", "-", "-"], input=struct.pack("<%dh" % len(pcm), *pcm),
                                 capture_output=True, check=True).stdout
            got = levels(decode(ogg))
            if got[0] <= want[0]:
                break
            gain *= 10 ** ((want[0] - got[0] - 0.02) / 20)
        if got[0] <= want[0] and all(abs(g - w) <= LEVEL_SLACK_DB for g, w in zip(got, want)):
            return ogg, q
    raise SystemExit("%s: no quality keeps its level within %.1f dB" % (name, LEVEL_SLACK_DB))


def out_path(root, name):
    folder, base = name.split("/")
    return os.path.join(root, "assets", folder, "sounds", base + ".ogg")


LEVELS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds", "levels.tsv")


def read_levels(path=LEVELS):
    """{name: (peak, rms)} of tools/sounds/levels.tsv."""
    with open(path) as f:
        rows = [line.rstrip("\n").split("\t") for line in f][1:]
    return {r[0]: (float(r[1]), float(r[2])) for r in rows if r and r[0]}


def write_levels(table, path=LEVELS):
    with open(path, "w") as f:
        f.write("sound\tpeak\trms\n")
        for name in sorted(table):
            f.write("%s\t%.2f\t%.2f\n" % ((name,) + table[name]))


def main(argv):
    check_encoder()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    wanted = argv or list(SOUNDS)
    table = read_levels()
    for name in SOUNDS:
        if name in wanted or name.split("/")[1] in wanted:
            samples = render(name)
            ogg, q = encode(name, samples)
            path = out_path(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(ogg)
            table[name] = tuple(round(v, 2) for v in levels(samples))
            peak, loud = measure(samples)
            print("%-24s %5.2f s  peak %6.1f dBFS  loudness %6.1f dB  q%d %6d bytes" %
                  (name, len(samples) / SR, peak, loud, q, len(ogg)))
    write_levels(table)


if __name__ == "__main__":
    main(sys.argv[1:])
