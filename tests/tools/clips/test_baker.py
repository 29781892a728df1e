"""The clip baker: geometry, loops, bundles, and what a designer is told about a broken source."""

import json
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

BAKER = Path(__file__).resolve().parents[3] / "tools/baker/clips"
sys.path.insert(0, str(BAKER))

import outline
import track

BALL = '<g id="toy"><circle id="ball" r="5" fill="#f00"/></g>'
RIG = 'size = [40, 30]\nframes = 12\nloops = true\n[actor]\ndrawing = "toy.svg#toy"\n'


def points(path):
    vertices = [vertex for contour in outline.of_path(path) for vertex in contour.vertices]
    return [
        (round(point.real, 3), round(point.imag, 3))
        for vertex in vertices
        for point in (vertex.point + vertex.incoming, vertex.point, vertex.point + vertex.outgoing)
    ]


class Outlines(unittest.TestCase):
    def test_shorthands_equal_their_long_forms(self):
        for short, long in [
            ("m1 1 2 0v3h-2z", "M1 1L3 1L3 4L1 4Z"),
            ("M0 0L4 0L4 4L0 0Z", "M0 0L4 0L4 4Z"),
            ("M0 0H2Zl0 5", "M0 0H2ZM0 0V5"),
            ("M0 0C0 1 2 3 3 3s3-2 3-3", "M0 0C0 1 2 3 3 3C4 3 6 1 6 0"),
            ("M0 0Q3 3 6 0t6 0", "M0 0C2 2 4 2 6 0C8-2 10-2 12 0"),
            ("M.5.5L1e1-2", "M0.5 0.5L10 -2"),
        ]:
            with self.subTest(short):
                self.assertEqual(points(short), points(long))

    def test_arc_flags_choose_the_side_and_the_way_round(self):
        for flags, stops in [
            ("0 1", [(0, 0), (10, 10)]),
            ("1 1", [(0, 0), (10, -10), (20, 0), (10, 10)]),
            ("1 0", [(0, 0), (-10, 10), (0, 20), (10, 10)]),
        ]:
            with self.subTest(flags):
                self.assertEqual(points(f"M0 0A10 10 0 {flags} 10 10")[1::3], stops)


class Tracks(unittest.TestCase):
    def test_a_loop_covers_the_clip_wherever_its_delay_cuts_it(self):
        for timing, expected in [
            (track.Timing(12), [(0, 1), (4, 5)]),
            (track.Timing(12, period=12), [(0, 1), (4, 5), (12, 1)]),
            (track.Timing(12, period=12, delay=10), [(-2, 1), (2, 5), (10, 1), (14, 5)]),
            (track.Timing(12, period=6, delay=1), [(-1, 5), (1, 1), (5, 5), (7, 1), (11, 5), (13, 1)]),
        ]:
            with self.subTest(timing):
                self.assertEqual([(key.frame, key.value) for key in track.parse("0: 1, 4: 5", timing)], expected)


class Bundles(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.bundle = self.folder / "Toy.zip"

    def bake(self, rig, drawing=BALL):
        (self.folder / "toy.svg").write_text(f'<svg xmlns="http://www.w3.org/2000/svg">{drawing}</svg>')
        (self.folder / "toy.toml").write_text(rig)
        command = [sys.executable, "-B", BAKER / "bake_clip.py", self.bundle, self.folder / "toy.toml"]
        return subprocess.run(command, capture_output=True, text=True)

    def test_a_bundle_holds_one_undated_animation_of_its_own_name(self):
        self.assertEqual(self.bake(RIG + 'ball = { y = "0: 0, 6: 9" }').stderr, "")
        with zipfile.ZipFile(self.bundle) as archive:
            (entry,) = archive.infolist()
            animation = json.loads(archive.read(entry))
        self.assertEqual((entry.filename, entry.date_time[0]), ("Toy.json", 1980))
        self.assertEqual([animation[key] for key in ("w", "h", "ip", "op", "fr")], [40, 30, 0, 12, 30])
        keys = animation["layers"][0]["shapes"][0]["it"][-1]["p"]["k"]
        self.assertEqual([(key["t"], key["s"]) for key in keys], [(0, [0, 0]), (6, [0, 9]), (12, [0, 0])])

    def test_a_broken_source_is_named_in_one_line_and_leaves_no_bundle(self):
        for rig, drawing, culprit, hint in [
            (RIG + "y = ?", BALL, "toy.toml", "line 6"),
            (RIG + "bell = { y = 1 }", BALL, "toy.toml", "bell"),
            (RIG + "ball = { trun = 1 }", BALL, "toy.toml", "trun"),
            (RIG + 'ball = { show = "cube" }', BALL, "toy.toml", "cube"),
            (RIG + 'y = "6: 0, 2: 1"', BALL, "toy.toml", "rise"),
            (RIG + 'y = "0: 0, 20: 1"', BALL, "toy.toml", "longer"),
            (RIG + "every = 5", BALL, "toy.toml", "divide"),
            (RIG + 'morph = "0: ball, 6: line"', BALL + '<path id="line" d="M0 0H1"/>', "toy.toml", "points"),
            (RIG, "<g>", "toy.svg", "mismatched"),
            (RIG, '<path id="toy" d="M0 0C1 2"/>', "toy.svg", "C1 2"),
            (RIG, '<g id="toy"><use href="#toy"/></g>', "toy.svg", "itself"),
            (RIG, '<circle id="toy" r="5" fill="url(#glow)"/>', "toy.svg", "flat colour"),
            (RIG, '<g id="toy" transform="skewX(9)"/>', "toy.svg", "skewX"),
        ]:
            with self.subTest(hint):
                result = self.bake(rig, drawing)
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, rf"\A\S*/{culprit}: error: .*{hint}.*\n\Z")
                self.assertFalse(self.bundle.exists())


if __name__ == "__main__":
    unittest.main()
