"""tools/make-screenshots makes every picture the README shows, where the X tools it drives are
installed: each one a PNG with something in it, written into the folder it is given."""
import os
import shutil
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
BUILD = os.environ.get("QS_BUILD_DIR", "")
PROGRAM = os.path.join(BUILD, "bin", "quillstone")
TOOLS = ["Xvfb", "openbox", "xdotool", "import", "convert"]
MISSING = [tool for tool in TOOLS if shutil.which(tool) is None]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def readme_pictures():
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as readme:
        text = readme.read()
    return sorted({line.split("docs/screenshots/")[1].split(")")[0]
                   for line in text.splitlines() if "](docs/screenshots/" in line})


@unittest.skipIf(MISSING, "not installed: " + " ".join(MISSING))
@unittest.skipUnless(os.access(PROGRAM, os.X_OK), "the program is not built")
class MakeScreenshotsTest(unittest.TestCase):
    def test_every_picture_of_the_readme_is_made_and_holds_an_image(self):
        pictures = readme_pictures()
        self.assertTrue(pictures)
        with tempfile.TemporaryDirectory() as out:
            done = subprocess.run([os.path.join(ROOT, "tools", "make-screenshots"),
                                   "--program", PROGRAM, out],
                                  capture_output=True, text=True, timeout=240)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(sorted(os.listdir(out)), pictures)
            for picture in pictures:
                with open(os.path.join(out, picture), "rb") as png:
                    data = png.read()
                self.assertTrue(data.startswith(PNG_SIGNATURE), picture)
                # A window's picture of a few hundred pixels a side, not a blank header.
                self.assertGreater(len(data), 4000, picture)


if __name__ == "__main__":
    unittest.main()
