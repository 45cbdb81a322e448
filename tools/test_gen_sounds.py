#!/usr/bin/env python3
"""Checks the sound generator and the Ogg files it left in assets/.

    python3 -m unittest tools/test_gen_sounds.py   (or: pytest tools/)
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_sounds as gen  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# what the scenes ask for by name
EXPECTED = {
    "common": "step pop chime uhuh babble1 babble2 babble3 giggle whoosh pickup drop splash",
    "shell": "select launch tick fanfare locked idle_babble1 idle_babble2 idle_babble3 idle_giggle",
    "story": "intro_music ending_music sad yawn chirp",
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

    def test_level_headroom_and_soft_edges(self):
        for name, s in self.rendered.items():
            with self.subTest(name):
                peak_db, loud = gen.measure(s)
                own = gen.master_db(name)
                # never above the common peak or loudness (plus the recipe's own level)...
                self.assertLessEqual(peak_db, gen.PEAK_DB + own + 0.01)
                self.assertLessEqual(loud, gen.LOUDNESS_DB + own + 0.05)
                # ...and brought up to whichever of them it meets first
                self.assertTrue(peak_db > gen.PEAK_DB + own - 0.1 or loud > gen.LOUDNESS_DB + own - 0.1,
                                "%.1f dBFS, %.1f dB" % (peak_db, loud))
                peak = max(abs(v) for v in s)
                ms = gen.SR // 1000
                self.assertLessEqual(max(abs(v) for v in s[:ms]), peak * 0.25, "starts on an edge")
                self.assertLessEqual(max(abs(v) for v in s[-5 * ms:]), peak * 0.1, "stops on an edge")
                limit = 10  # a runaway recipe; the long ones are hums and music
                self.assertLessEqual(len(s) / gen.SR, limit)

    def test_the_bee_hums_under_the_street(self):
        loud = {n: gen.measure(self.rendered[n])[1] for n in gen.SOUNDS if n.startswith("street/")}
        sustained = [n for n in loud if len(self.rendered[n]) >= gen.SR and n != "street/buzz"]
        self.assertTrue(sustained)
        for n in sustained:
            self.assertLess(loud["street/buzz"], loud[n], n)
        self.assertLessEqual(loud["street/buzz"], gen.LOUDNESS_DB - 4)

    def test_the_menu_baby_chatters_under_the_buttons(self):
        answers = [gen.measure(self.rendered["shell/" + n]) for n in ("select", "launch", "locked")]
        for word in ("babble1", "babble2", "babble3", "giggle"):
            with self.subTest(word):
                peak, loud = gen.measure(self.rendered["shell/idle_" + word])
                self.assertLess(loud, min(a[1] for a in answers) - 2)
                self.assertLess(peak, min(a[0] for a in answers) - 8)
                # the same words as the baby's own, only quieter
                self.assertEqual(len(self.rendered["shell/idle_" + word]), len(self.rendered["common/" + word]))

    def test_voices_move_in_pitch(self):
        rng = gen.random.Random(1)
        for name, recipe in gen.SOUNDS.items():
            for L in recipe:
                if L.get("kind") != "voice" or not name.startswith(("common/babble", "common/giggle")):
                    continue
                with self.subTest(name):
                    f = gen.voice_pitch(L, rng)
                    semis = [12 * gen.math.log2(v) for v in f if v > 0]
                    self.assertGreater(max(semis) - min(semis), 4, "the phrase rises and falls")
                    at = 0
                    for text, _, _, dur in L["syllables"]:
                        n = int(dur * gen.SR)
                        part = [12 * gen.math.log2(v) for v in f[at:at + n] if v > 0]
                        at += n
                        if part:
                            self.assertGreater(max(part) - min(part), 1, "a steady note in " + text)

    def test_the_bird_sings_sweeps(self):
        s = self.rendered["story/chirp"]
        frame = gen.SR // 200  # 5 ms
        frames = [s[i:i + frame] for i in range(0, len(s) - frame, frame)]
        top = max(max(abs(v) for v in f) for f in frames)
        freqs = []
        for f in frames:
            if max(abs(v) for v in f) > top * 0.3:
                crossings = sum(1 for a, b in zip(f, f[1:]) if (a < 0) != (b < 0))
                freqs.append(crossings / 2 * gen.SR / frame)
        self.assertGreater(len(freqs), 20)
        self.assertTrue(all(1800 < v < 6000 for v in freqs), freqs)
        self.assertGreater(max(freqs) / min(freqs), 1.3, "a chirp sweeps, a ping stays put")

    def test_same_recipe_same_bytes(self):
        self.assertEqual(gen.render("common/splash"), self.rendered["common/splash"])

    def test_committed_files_match_the_recipes(self):
        # catches a recipe edit without a rerun, and a hand-edited file
        gen.check_encoder()
        for name, s in self.rendered.items():
            with self.subTest(name):
                kept = gen.out_path(ROOT, name)
                with open(kept, "rb") as f:
                    self.assertTrue(f.read() == gen.encode(name, s)[0],
                                    "%s is stale: run tools/gen_sounds.py" % kept)
                self.assertEqual(gen.read_levels()[name], tuple(round(v, 2) for v in gen.levels(s)))


if __name__ == "__main__":
    unittest.main()
