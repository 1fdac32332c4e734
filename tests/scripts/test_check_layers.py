#!/usr/bin/env python3
"""The layer check on small fixture trees: an ordered tree passes; an include
against the order and two folders that include each other both fail."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check_layers.py")
FIXTURES = os.path.join(HERE, "check_layers_fixtures")


def run_check(tree):
    done = subprocess.run([sys.executable, SCRIPT, os.path.join(FIXTURES, tree)],
                          capture_output=True, text=True, check=False)
    return done.returncode, done.stdout


class CheckLayersTest(unittest.TestCase):
    def test_fixture_trees(self):
        # tree -> (exit status, texts the report must hold, texts it must not)
        cases = {
            "ordered": (0, ["every include follows the layer order"], ["circle"]),
            "against_order": (1, ['core/code/model/team/team.cpp:1: the records layer includes '
                                  '"database/database.h" of the database layer above it'],
                              ["team.cpp:2", "circle"]),
            "circle": (1, ["the folders core/code/framework/, core/code/pages/ include each other in a circle",
                           "core/code/framework/ -> core/code/pages/ (core/code/framework/frame.cpp:2)",
                           "core/code/pages/ -> core/code/framework/ (core/code/pages/page.cpp:1)"],
                       ["layer above it"]),
        }
        for tree, (status, present, absent) in cases.items():
            with self.subTest(tree=tree):
                code, report = run_check(tree)
                self.assertEqual(code, status, report)
                for text in present:
                    self.assertIn(text, report)
                for text in absent:
                    self.assertNotIn(text, report)


if __name__ == "__main__":
    unittest.main()
