#!/usr/bin/env python3
"""What the era check gives season_bench for a real season: the totals line of tools/league_totals.py on a
few clubs (with the steals where every club has them, without where one lacks them) and the season's
designated-hitter rule by year."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import era_check  # noqa: E402
import league_totals  # noqa: E402

COLUMNS = ("yearID", "lgID", "teamID", "G", "R", "AB", "H", "2B", "3B", "HR", "BB", "HBP", "SO", "SB", "CS", "E")


def club(year, league, team, sb="90", cs="40", hbp="30"):
    values = (str(year), league, team, "162", "700", "5500", "1400", "250", "30", "150", "500", hbp, "1000", sb,
              cs, "100")
    return dict(zip(COLUMNS, values))


class EraTotalsTest(unittest.TestCase):
    def test_totals_line(self):
        # clubs -> the totals line (ab, h, d, t, hr, bb, hp, k, e[, sb, cs])
        nine = [11000, 2800, 500, 60, 300, 1000, 60, 2000, 200]
        cases = {
            "both clubs with steals": ([club(1968, "AL", "A"), club(1968, "NL", "B", sb="110", cs="20")],
                                       nine + [200, 60]),
            "a club without caught stealing": ([club(1968, "AL", "A"), club(1968, "NL", "B", cs="")], nine),
            "a club without stolen bases": ([club(1968, "AL", "A", sb=""), club(1968, "NL", "B")], nine),
            "another league's club is not summed": ([club(1968, "AL", "A"), club(1968, "AL", "C"),
                                                     club(1968, "FL", "D", sb="")], nine + [180, 80]),
        }
        for name, (rows, expected) in cases.items():
            with self.subTest(name):
                sums, runs_per_game = league_totals.year_totals(rows, 1968)
                self.assertEqual(sums, expected)
                self.assertAlmostEqual(runs_per_game, 700 / 162)

    def test_steals_beside_hit_batsmen_from_the_pitchers(self):
        rows = [club(1960, "AL", "A", hbp=""), club(1960, "NL", "B", hbp="")]
        pitching = [{"yearID": "1960", "lgID": lg, "HBP": "25"} for lg in ("AL", "NL", "NL")]
        sums, _ = league_totals.year_totals(rows, 1960, pitching)
        self.assertEqual(sums[6], 75)
        self.assertEqual(sums[9:], [180, 80])

    def test_designated_hitter_leagues(self):
        cases = {1950: 0, 1972: 0, 1973: 1, 1999: 1, 2019: 1, 2020: 2, 2021: 1, 2022: 2}
        for year, leagues in cases.items():
            with self.subTest(year=year):
                self.assertEqual(era_check.designated_hitter_leagues(year), leagues)


if __name__ == "__main__":
    unittest.main()
