"""The topic order of tools/topic-order: the order of a small area that leaves the fewest includes
reaching up, counted as tools/check-links counts topics, and the search over many topics leaving
as few as the exact order does."""
import importlib.machinery
import importlib.util
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TOOL = os.path.join(ROOT, "tools", "topic-order")


def load_tool():
    loader = importlib.machinery.SourceFileLoader("topic_order", TOOL)
    spec = importlib.util.spec_from_loader("topic_order", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


class TopicOrderTest(unittest.TestCase):
    def write(self, path, *headers):
        full = os.path.join(self.root, "src", "low", path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.writelines('#include "%s"\n' % h for h in headers)

    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)

    def test_the_order_leaves_the_fewest_includes_reaching_up(self):
        # a includes b twice (once from its qt/ folder), b includes a once: b goes below a and
        # its one include reaches up. c includes a and stands above it; lone includes nothing.
        self.write("a/A.h", "low/b/B.h")
        self.write("qt/a/QA.cpp", "low/b/B.h", "low/a/A.h")
        self.write("b/B.h", "low/a/A.h")
        self.write("c/C.cpp", "low/a/A.h", "low/Root.h", "other/Elsewhere.h")
        self.write("lone/Lone.h")
        self.write("Root.h", "low/c/C.h")
        done = subprocess.run([sys.executable, TOOL, "low", self.root], capture_output=True,
                              text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        lines = done.stdout.splitlines()
        self.assertEqual(lines[0], "# 1 includes reach up in this order")
        order = lines[1:]
        self.assertCountEqual(order, ["low/a", "low/b", "low/c", "low/lone"])
        self.assertLess(order.index("low/b"), order.index("low/a"))
        self.assertLess(order.index("low/a"), order.index("low/c"))

    def test_the_search_leaves_as_few_as_the_exact_order(self):
        tool = load_tool()
        chance = random.Random(7)
        for case in range(5):
            with self.subTest(case=case):
                group = ["t%d" % i for i in range(9)]
                weight = {(t, u): chance.randint(1, 6) for t in group for u in group
                          if t != u and chance.random() < 0.35}
                exact = tool.upward(tool.exact_order(group, weight), weight)
                self.assertEqual(tool.upward(tool.searched_order(group, weight), weight), exact)


if __name__ == "__main__":
    unittest.main()
