#!/usr/bin/env python3
"""The loudness check: every sound in assets/, decoded, has the peak and RMS of tools/sounds/levels.tsv
(the sound as rendered, before encoding) within 1 dB, and is mono at the game's rate.

    python3 -m unittest tools/test_sound_levels.py
"""
import glob
import io
import os
import struct
import subprocess
import sys
import unittest
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_sounds as gen  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TOLERANCE_DB = 1.0


class Levels(unittest.TestCase):
    def test_every_shipped_sound_keeps_its_level(self):
        table = gen.read_levels()
        files = sorted(glob.glob(os.path.join(ROOT, "assets", "*", "sounds", "*")))
        names = set()
        worst = (0.0, "")
        for path in files:
            area, _, base = path.split(os.sep)[-3:]
            name = area + "/" + os.path.splitext(base)[0]
            names.add(name)
            with self.subTest(name):
                self.assertTrue(base.endswith(".ogg"), "sounds ship as Ogg Vorbis: " + path)
                self.assertIn(name, table, "no row in levels.tsv")
                wav = subprocess.run(["oggdec", "-Q", "-o", "-", path], capture_output=True, check=True).stdout
                with wave.open(io.BytesIO(wav)) as w:
                    self.assertEqual((w.getnchannels(), w.getsampwidth(), w.getframerate()), (1, 2, gen.SR))
                    raw = w.readframes(w.getnframes())
                got = gen.levels(struct.unpack("<%dh" % (len(raw) // 2), raw))
                for what, g, want in zip(("peak", "RMS"), got, table[name]):
                    worst = max(worst, (abs(g - want), "%s %s %+.2f dB" % (name, what, g - want)))
                    self.assertLessEqual(abs(g - want), TOLERANCE_DB,
                                         "%s %s %.2f dBFS, was %.2f" % (name, what, g, want))
        self.assertEqual(set(table) - names, set(), "rows of levels.tsv with no sound")
        print("\nloudness check: %d sounds, worst %s" % (len(files), worst[1]), file=sys.stderr)


if __name__ == "__main__":
    unittest.main()
