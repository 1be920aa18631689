"""The folder map of tools/folder-map: made from the areas' READMEs in the order of the layers,
written in place of the old section alone, and checked: an area without a README and a map out of
date each fail the check with what to do, and the project's own map is up to date."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TOOL = os.path.join(ROOT, "tools", "folder-map")
FIXTURE = os.path.join(HERE, "data", "folder-map")


def run(root, *args):
    done = subprocess.run([sys.executable, TOOL, *args, root], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


class FolderMapTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        shutil.copytree(FIXTURE, self.root, dirs_exist_ok=True)
        self.contributing = os.path.join(self.root, "CONTRIBUTING.md")

    def read_contributing(self):
        with open(self.contributing, encoding="utf-8") as f:
            return f.read()

    def test_the_map_follows_the_layers_and_replaces_the_section_alone(self):
        self.assertEqual(run(self.root), (0, []))
        text = self.read_contributing()
        self.assertTrue(text.startswith("# Working here\n\n## Folders\n"), text)
        self.assertTrue(text.endswith("\n\n## Layers\nKept as it is.\n"), text)
        self.assertNotIn("A map written by hand.", text)
        self.assertIn("### `src/low`\nThe bottom area.\n\n- `topic`: what it holds\n", text)
        self.assertNotIn("# src/low", text)
        headings = [line for line in text.splitlines() if line.startswith("### ")]
        self.assertEqual(headings, ["### `src/low`", "### `src/high`", "### `src/unlisted`"])
        self.assertEqual(run(self.root, "--check"), (0, []))
        self.assertEqual(run(self.root), (0, []))
        self.assertEqual(self.read_contributing(), text, "writing it again changes nothing")

    def test_an_edited_readme_makes_the_map_out_of_date(self):
        run(self.root)
        with open(os.path.join(self.root, "src", "high", "README.md"), "a", encoding="utf-8") as f:
            f.write("It also holds more.\n")
        status, lines = run(self.root, "--check")
        self.assertEqual(status, 1)
        self.assertEqual(lines, ["CONTRIBUTING.md's Folders section is not what src/*/README.md "
                                 "make: run tools/folder-map and commit what it writes"])

    def test_an_area_without_a_readme_fails_the_check_and_is_not_mapped(self):
        run(self.root)
        os.remove(os.path.join(self.root, "src", "high", "README.md"))
        status, lines = run(self.root, "--check")
        self.assertEqual(status, 1)
        self.assertEqual(lines[0], "src/high/ has no README.md: describe the area there in a "
                                   "paragraph (what it does, its main types, what it builds on)")
        before = self.read_contributing()
        self.assertEqual(run(self.root)[0], 1)
        self.assertEqual(self.read_contributing(), before, "no map is written without every area")

    def test_the_projects_map_is_what_its_readmes_make(self):
        self.assertEqual(run(ROOT, "--check"), (0, []))


if __name__ == "__main__":
    unittest.main()
