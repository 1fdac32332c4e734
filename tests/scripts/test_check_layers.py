#!/usr/bin/env python3
"""The layer check on small fixture trees: an ordered tree passes; an include
against the order, two folders of one rank that include each other and a lower
layer that includes a higher one (both) fail. The check has no exceptions."""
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
            # A lower layer that calls a higher one: against the order, and a circle of the two folders.
            "back_edge": (1, ['core/code/database/database_load.cpp:2: the database layer includes '
                              '"news/storyline_engine.h" of the news layer above it',
                              "the folders core/code/database/, core/code/news/ include each other in a circle"],
                          ["storyline_engine.cpp:1: the"]),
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
