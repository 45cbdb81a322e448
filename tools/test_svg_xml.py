"""Every shipped picture is strict XML: well formed, each attribute once per element (what the art library
writes, and what any XML reader accepts). Run: python3 -m unittest tools/test_svg_xml.py"""
import glob
import os
import sys
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, 'art'))
import lib  # noqa: E402


class ShippedSvgs(unittest.TestCase):
    def test_every_svg_parses_as_strict_xml(self):
        files = sorted(glob.glob(os.path.join(HERE, '..', 'assets', '**', '*.svg'), recursive=True))
        self.assertGreater(len(files), 100)
        bad = []
        for f in files:
            try:
                root = ET.parse(f).getroot()
                if root.tag != '{http://www.w3.org/2000/svg}svg':
                    bad.append(f'{os.path.relpath(f, HERE)}: root is {root.tag}')
            except ET.ParseError as e:
                bad.append(f'{os.path.relpath(f, HERE)}: {e}')
        self.assertEqual(bad, [])

    def test_the_library_writes_an_attribute_once_the_later_one_kept(self):
        self.assertEqual(lib.one_each('<path d="M 0 0" fill="none" stroke="none" stroke="#fff" stroke-width="2"/>'),
                         '<path d="M 0 0" fill="none" stroke="#fff" stroke-width="2"/>')
        self.assertEqual(lib.one_each(lib.path('M 0 0 L 1 1', 'none', w=0, extra=' stroke="#fff"')),
                         '<path d="M 0 0 L 1 1" fill="none" stroke="#fff"/>')
        ET.fromstring('<svg xmlns="http://www.w3.org/2000/svg">' + lib.one_each(lib.circle(0, 0, 5, '#fff', 0, ' stroke="#000"')) + '</svg>')


if __name__ == '__main__':
    unittest.main()
