#!/usr/bin/env python3
"""Checks the sound generator and the WAVs it left in assets/.

    python3 -m unittest tools/test_gen_sounds.py   (or: pytest tools/)
"""
import os
import sys
import tempfile
import unittest
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_sounds as gen  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# what the scenes ask for by name
EXPECTED = {
    "common": "step pop chime uhuh babble1 babble2 babble3 giggle whoosh pickup drop splash",
    "shell": "select launch tick fanfare locked",
    "story": "intro_music ending_music sad yawn",
    "street": "buzz horn engine crack swish boing splat light hum grumble",
}


class Pitch(unittest.TestCase):
    def test_note_names(self):
        for name, want in [("A4", 440.0), ("C4", 261.626), ("F#4", 369.994),
                           ("Eb4", 311.127), ("C#4", 277.183), ("A0", 27.5),
                           ("C7", 2093.005), (200, 200.0)]:
            self.assertAlmostEqual(gen.hz(name), want, places=2, msg=name)


class Sounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rendered = {name: gen.render(name) for name in gen.SOUNDS}

    def test_every_sound_the_game_names_exists(self):
        want = {"%s/%s" % (f, n) for f, names in EXPECTED.items() for n in names.split()}
        # the levels' own recipe files (tools/sounds/) bring their own names
        self.assertEqual({n for n in gen.SOUNDS if n.split("/")[0] in EXPECTED}, want)

    def test_soft_short_and_click_free(self):
        for name, s in self.rendered.items():
            with self.subTest(name):
                peak = max(abs(v) for v in s)
                # -6 dBFS unless the recipe asks for quieter
                self.assertLessEqual(peak, 16423)
                self.assertGreater(peak, 16423 // 2)
                self.assertLessEqual(abs(s[0]), peak * 0.01)
                self.assertLessEqual(abs(s[-1]), peak * 0.01)
                limit = 4.0 if name.endswith("_music") else 2.0
                self.assertLessEqual(len(s) / gen.SR, limit)

    def test_same_recipe_same_bytes(self):
        self.assertEqual(gen.render("common/splash"), self.rendered["common/splash"])

    def test_committed_wavs_match_the_recipes(self):
        # catches a recipe edit without a rerun, and a hand-edited WAV
        with tempfile.TemporaryDirectory() as tmp:
            for name, s in self.rendered.items():
                with self.subTest(name):
                    fresh = gen.out_path(tmp, name)
                    gen.write_wav(fresh, s)
                    kept = gen.out_path(ROOT, name)
                    with wave.open(kept) as w:
                        self.assertEqual((w.getnchannels(), w.getsampwidth(),
                                          w.getframerate()), (1, 2, 22050))
                    with open(fresh, "rb") as a, open(kept, "rb") as b:
                        self.assertTrue(a.read() == b.read(),
                                        "%s is stale: run tools/gen_sounds.py" % kept)


if __name__ == "__main__":
    unittest.main()
