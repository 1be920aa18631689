"""What `make demo` and `make install` (and `make package`) build: the targets the Makefile
names, and everything they are made from, hold no test and no benchmark, so a writer who wants
the program does not wait for the tests."""
import os
import re
import subprocess
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
BUILD = os.environ.get("QS_BUILD_DIR", "")


def make_targets(variable):
    with open(os.path.join(ROOT, "Makefile"), encoding="utf-8") as makefile:
        match = re.search(r"^" + variable + r" := (.+)$", makefile.read(), re.MULTILINE)
    return match.group(1).split() if match else []


@unittest.skipUnless(os.path.exists(os.path.join(BUILD, "build.ninja")),
                     "the build folder is no Ninja build")
class DemoTargetsTest(unittest.TestCase):
    def assert_built_without_tests(self, targets):
        done = subprocess.run(["ninja", "-C", BUILD, "-t", "inputs", *targets],
                              capture_output=True, text=True, check=True)
        inputs = done.stdout.splitlines()
        self.assertTrue(any(path.endswith("main.cpp") for path in inputs))
        tested = [path for path in inputs
                  if re.search(r"(^|/)(tests|bench)/|gtest|gmock|benchmark", path)]
        self.assertEqual(tested, [])

    def test_the_demo_builds_the_program_and_its_exporter_and_nothing_of_the_tests(self):
        targets = make_targets("DEMO_TARGETS")
        self.assertEqual(targets, ["quillstone", "qs_demo_export"])
        self.assert_built_without_tests(targets)

    def test_the_install_builds_the_program_and_the_server_and_nothing_of_the_tests(self):
        targets = make_targets("INSTALL_TARGETS")
        self.assertEqual(targets, ["quillstone", "quillstone-collab-server"])
        self.assert_built_without_tests(targets)


if __name__ == "__main__":
    unittest.main()
