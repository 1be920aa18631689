"""The link check of tools/check-links: faults of a small tree reported one per line, and the
project's own tree free of them."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CHECK = os.path.join(ROOT, "tools", "check-links")


def run(root, *options):
    done = subprocess.run([sys.executable, CHECK, *options, root], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


class CheckLinksTest(unittest.TestCase):
    def test_an_upward_include_and_an_unused_link_are_each_reported(self):
        status, lines = run(os.path.join(HERE, "data", "an-upward-include-and-an-unused-link"))
        self.assertEqual(status, 1)
        self.assertEqual(lines, [
            'src/mid/Mid.cpp:3: includes "high/High.h" of an area above mid',
            'src/mid/Mid.cpp:3: includes "high/High.h", yet qs_mid does not link qs_high',
            "qs_high links qs_low, yet includes none of its headers",
        ])

    def test_includes_up_the_topic_order_and_stale_entries_are_each_reported(self):
        status, lines = run(os.path.join(HERE, "data", "an-upward-topic-include"))
        self.assertEqual(status, 1)
        # A listed include that still occurs (bottom/Known.cpp) and a downward one are silent.
        self.assertCountEqual(lines, [
            "src/low/stray is a topic folder that tools/layers.txt leaves out of the order of low",
            "tools/layers.txt orders low/gone, which is no folder of src/low",
            'src/low/bottom/Bottom.h:3: includes "low/middle/Middle.h" from above low/bottom in '
            "the topic order",
            'src/low/top/Top.h:3: includes "low/Root.h" from above low/top in the topic order',
            'src/low/bottom/Gone.cpp no longer includes "low/top/Top.h" up the topic order: drop '
            "it from tools/upward-includes.txt",
            "tools/upward-includes.txt:3: names no file and header",
        ])

    def test_the_list_of_upward_includes_is_made_again_from_the_tree(self):
        # Listed or not, each include up the topic order is one line; the stale Gone.cpp is not.
        status, lines = run(os.path.join(HERE, "data", "an-upward-topic-include"),
                            "--upward-includes")
        self.assertEqual(status, 0)
        self.assertEqual(lines, [
            "low/bottom/Bottom.h low/middle/Middle.h",
            "low/bottom/Known.cpp low/top/Top.h",
            "low/top/Top.h low/Root.h",
        ])

    def test_the_project_links_what_it_includes(self):
        status, lines = run(ROOT)
        self.assertEqual(lines, [])
        self.assertEqual(status, 0)


if __name__ == "__main__":
    unittest.main()
