"""Runs the picture baker's programs on small sources, as the build does."""

import itertools
import os
import random
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

BAKER = Path(os.environ["LEXORIN_PICTURE_BAKER"])
sys.path.insert(0, str(BAKER))

import packing
import png

PARTS = """
    <symbol id="body"><rect width="50%" height="100%" fill="url(#paint)"/></symbol>
    <linearGradient id="paint"><stop stop-color="#FF0000"/></linearGradient>"""


def document(body, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" {attributes}>{body}</svg>'


class Baker(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.folder / "OUT.png"
        self.write("parts/kit.svg", document(PARTS))

    def write(self, name, text):
        path = self.folder / name
        path.parent.mkdir(exist_ok=True)
        path.write_text(text)
        return path

    def bake(self, program, *arguments):
        command = [sys.executable, "-B", BAKER / program, self.output, *arguments]
        return subprocess.run(command, capture_output=True, text=True)

    def textures(self, *arguments):
        result = self.bake("bake_atlas.py", *arguments)
        self.assertEqual(result.returncode, 0, result.stderr)
        atlas = ET.parse(self.output.with_suffix(".xml")).getroot()
        return {each.get("name"): packing.Box(*(int(each.get(key)) for key in packing.Box._fields)) for each in atlas}

    def test_a_shared_part_is_stretched_to_its_box(self):
        use = '<use href="../parts/kit.svg#body" x="4" width="20" height="10"/>'
        self.bake("bake_picture.py", self.write("A/bar.svg", document(use)))
        self.assertEqual(png.inked_columns(self.output.read_bytes()), range(4, 14))

    def test_button_states_differ_and_equal_pictures_share_a_place(self):
        face = '<rect class="face" width="9" height="9" fill="#7BC950"/>'
        boxes = self.textures(
            self.write("A/BTN-GO.svg", document(face, 'data-variants="state=0,1,3"')),
            self.write("A/twin.svg", document(face)),
        )
        self.assertEqual(len({boxes["BTN-GO-0"], boxes["BTN-GO-1"], boxes["BTN-GO-3"]}), 3)
        self.assertEqual(boxes["twin"], boxes["BTN-GO-1"])

    def test_a_template_fills_in_values_and_meets_conditions(self):
        body = '<rect x="{n*5}" width="2" height="9"/><rect x="30" width="2" height="9" data-when="n=3..4"/>'
        for value, columns in (("2", range(10, 12)), ("3", range(15, 32))):
            self.bake("bake_picture.py", self.write("A/dot.svg", document(body, f'data-variants="n={value}"')))
            self.assertEqual(png.inked_columns(self.output.read_bytes()), columns)

    def test_every_picture_of_a_family_lands_on_exactly_one_sheet(self):
        source = self.write("A/spin.svg", document("", 'data-variants="n=07..11" data-name="spin_{n}"'))
        names = [name for sheet in "012" for name in self.textures("--sheet", sheet, "--sheets", "3", source)]
        self.assertEqual(names, ["spin_07", "spin_08", "spin_09", "spin_10", "spin_11"])

    def test_a_broken_source_fails_the_bake_in_one_line_that_names_it(self):
        good = self.write("A/good.svg", document(""))
        cases = {
            "malformed": "<svg",
            "not SVG": "<html/>",
            "missing part": document('<use href="../parts/kit.svg#gone"/>'),
            "missing part file": document('<use href="gone.svg#body"/>'),
            "missing paint": document('<rect fill="url(#gone)"/>'),
            "missing style sheet": document("<style>@import url(gone.css);</style>"),
            "missing bitmap": document('<image href="gone.png"/>'),
            "undeclared variable": document("<text>{stage}</text>"),
            "bad variants": document("", 'data-variants="stage=1..x"'),
            "name taken": document("", 'data-name="good"'),
            "no size": '<svg xmlns="http://www.w3.org/2000/svg"/>',
        }
        for fault, text in cases.items():
            with self.subTest(fault):
                broken = self.write("A/broken.svg", text)
                result = self.bake("bake_atlas.py", good, broken)
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, r"\A\S*broken\.svg: error: .+\n\Z")

    def test_a_name_that_two_sheets_give_is_refused(self):
        descriptors = []
        for family, names in (("A", ("one", "two")), ("B", ("three",)), ("C", ("four", "two"))):
            self.output = self.folder / f"{family}.png"
            self.textures(*(self.write(f"{family}/{name}.svg", document("")) for name in names))
            descriptors.append(self.output.with_suffix(".xml"))
        stamp = self.folder / "names.txt"
        check = [sys.executable, "-B", BAKER / "check_names.py", stamp]

        result = subprocess.run([*check, *descriptors[:2]], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(stamp.read_text().split(), ["one", "three", "two"])

        result = subprocess.run([*check, *descriptors], capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0)
        self.assertRegex(result.stderr, r'\A\S*C\.xml: error: "two" is also a texture of \S*A\.xml\n\Z')

    def test_figures_of_the_font_share_one_advance(self):
        metrics = 'data-characters="19" data-size="20" data-base="16" data-space="5" data-overlap="1"'
        glyph = '<rect x="7" width="{character}" height="9"/>'
        self.bake("bake_font.py", self.write("A/font.svg", document(glyph, metrics)))
        chars = ET.parse(self.output.with_suffix(".fnt")).iter("char")
        widths = {chr(int(char.get("id"))): (int(char.get("width")), int(char.get("xadvance"))) for char in chars}
        self.assertEqual(widths, {" ": (0, 5), "1": (1, 8), "9": (9, 8)})


class Packing(unittest.TestCase):
    def test_boxes_keep_their_size_and_their_distance(self):
        draw = random.Random(1)
        sizes = [(draw.randint(1, 700), draw.randint(1, 500)) for _ in range(40)]
        boxes = packing.pack(sizes)
        self.assertEqual([(box.width, box.height) for box in boxes], sizes)
        for a, b in itertools.combinations(boxes, 2):
            self.assertGreaterEqual(max(a.x - b.right, b.x - a.right, a.y - b.bottom, b.y - a.bottom), packing.GAP)

    def test_what_exceeds_the_largest_sheet_is_refused(self):
        for sizes in ([(4097, 1)], [(1, 4097)], [(3000, 3000)] * 2):
            self.assertIsNone(packing.pack(sizes), sizes)


if __name__ == "__main__":
    unittest.main()
