#!/usr/bin/env python3
"""Every timeline generator, run into a fresh folder, writes the committed timelines byte for byte.

    python3 -m unittest tools/timelines/test_generators.py
"""
import glob
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
GENERATORS = sorted(glob.glob(os.path.join(HERE, '*_gen.py')))


class Generators(unittest.TestCase):
    def test_each_writes_the_committed_timelines(self):
        self.assertGreater(len(GENERATORS), 0)
        with tempfile.TemporaryDirectory(prefix='tinytrek-timelines-') as tmp:
            env = dict(os.environ, PYTHONDONTWRITEBYTECODE='1')
            # all at once: each writes only into its own folder of the checkout given
            runs = {}
            for gen in GENERATORS:
                out = os.path.join(tmp, os.path.basename(gen)[:-3])
                runs[gen] = (out, subprocess.Popen([sys.executable, gen, out], env=env, stdout=subprocess.DEVNULL,
                                                   stderr=subprocess.PIPE, text=True))
            for gen, (out, proc) in runs.items():
                name = os.path.basename(gen)
                with self.subTest(generator=name):
                    _, err = proc.communicate(timeout=120)
                    self.assertEqual(proc.returncode, 0, err)
                    written = sorted(os.path.relpath(os.path.join(d, f), out)
                                     for d, _, files in os.walk(out) for f in files)
                    # nothing written here means it wrote somewhere else than the checkout it was given
                    self.assertTrue(written, name + ' wrote nothing into the folder it was given')
                    for rel in written:
                        with open(os.path.join(out, rel), 'rb') as a, open(os.path.join(ROOT, rel), 'rb') as b:
                            self.assertTrue(a.read() == b.read(), f'{name}: {rel} differs from the committed file')


if __name__ == '__main__':
    unittest.main()
