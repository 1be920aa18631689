"""The layout check of tools/check-format: lines over 100 columns (counted in characters), tabs
and spaces at line ends are reported with their place in the sources it checks, other files are
left alone, and the project's own sources pass."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TOOL = os.path.join(ROOT, "tools", "check-format")


def run(root):
    done = subprocess.run([sys.executable, TOOL, root], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


class CheckFormatTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)

    def write(self, path, text):
        path = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def test_each_fault_is_reported_with_its_line(self):
        self.write("src/a/A.cpp", "int a;\n" + "x" * 101 + "\n\tint b;\nint c; \n")
        self.assertEqual(run(self.root), (1, [
            "src/a/A.cpp:2: longer than 100 columns (101)",
            "src/a/A.cpp:3: a tab",
            "src/a/A.cpp:4: space at the end of the line",
        ]))

    def test_columns_are_characters_and_other_files_are_not_read(self):
        # 100 characters of which some take more than one byte in UTF-8.
        self.write("tests/a/ATest.cpp", "// File \u25b8 Open " + "\u2019" * 85 + "\n")
        self.write("src/a/README.md", "y" * 150 + "\n")
        self.write("docs/B.cpp", "z" * 150 + "\n")
        self.write("src/a/B.py", "\tz\n")
        self.assertEqual(run(self.root), (0, []))

    def test_the_project_passes(self):
        code, lines = run(ROOT)
        self.assertEqual((code, lines[:10]), (0, []))


if __name__ == "__main__":
    unittest.main()
