"""The layout check of tools/check-format: lines over 100 columns (counted in characters), tabs
and spaces at line ends are reported with their place in the sources it checks, other files are
left alone, and the project's own sources pass; the lines changed since a revision are laid out as
the pinned formatter lays them, the lines left alone keep their layout, and every line the project
changed since the formatter was pinned passes."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TOOL = os.path.join(ROOT, "tools", "check-format")


def run(root, *options):
    done = subprocess.run([sys.executable, TOOL, *options, root], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


def git(root, *args):
    return subprocess.run(["git", "-c", "user.name=t", "-c", "user.email=t@t", *args], cwd=root,
                          capture_output=True, text=True)


FORMATTER_MISSING = shutil.which("clang-format-14") is None or shutil.which("git") is None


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

    @unittest.skipIf(FORMATTER_MISSING, "clang-format-14 or git is not installed")
    def test_only_the_lines_changed_are_laid_out_by_the_formatter(self):
        shutil.copy(os.path.join(ROOT, ".clang-format"), self.root)
        self.write("src/a/A.cpp", "int  kept = 1;\nint b = 2;\n")
        git(self.root, "init", "-q")
        git(self.root, "add", ".")
        git(self.root, "commit", "-q", "-m", "one")
        self.assertEqual(run(self.root, "--changed", "HEAD"), (0, []))
        self.write("src/a/A.cpp", "int  kept = 1;\nint   changed = 2;\n")
        code, lines = run(self.root, "--changed", "HEAD")
        self.assertEqual(code, 1)
        self.assertIn("-int   changed = 2;", lines)
        self.assertIn("+int changed = 2;", lines)
        self.assertFalse([line for line in lines if line[:1] in "+-" and "kept = 1" in line])

    @unittest.skipIf(FORMATTER_MISSING, "clang-format-14 or git is not installed")
    def test_the_lines_the_project_changed_since_the_pin_pass(self):
        with open(TOOL, encoding="utf-8") as f:
            pinned = re.search(r'^PINNED = "([0-9a-f]+)"', f.read(), re.M).group(1)
        known = git(ROOT, "cat-file", "-e", pinned + "^{commit}")
        if known.returncode != 0:
            self.skipTest("not a checkout holding the commit that pinned the formatter")
        code, lines = run(ROOT, "--since-pin")
        self.assertEqual((code, lines[:40]), (0, []))


if __name__ == "__main__":
    unittest.main()
