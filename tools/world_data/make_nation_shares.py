#!/usr/bin/env python3
"""Each nation's share of professional baseball players, from the Baseball Databank.

Counts the players whose major-league debut fell in 2005 to 2014 by country of birth, and writes
data/database/nation_shares.txt: a header, then one line per nation of the world with players there,
largest first: abbreviation, name, players per ten thousand. A new player drawn from abroad comes from a
nation with this weight; a nation not listed weighs as little as its baseball programme allows.

Usage: make_nation_shares.py [path to Master.csv]   (default: ../shared/data/baseballdatabank/Master.csv
beside the repository)
"""
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
from nations import NATIONS  # noqa: E402

FIRST_YEAR, LAST_YEAR = 2005, 2014

# The databank's birth countries under the abbreviations of the world's nations.
COUNTRY_TO_ABBREVIATION = {
    "USA": "USA", "D.R.": "DOM", "Venezuela": "VEN", "Cuba": "CUB", "P.R.": "PRI", "CAN": "CAN",
    "Japan": "JPN", "Mexico": "MEX", "Australia": "AUS", "Panama": "PAN", "Curacao": "CUW",
    "Taiwan": "TWN", "Colombia": "COL", "Nicaragua": "NIC", "South Korea": "KOR", "Germany": "DEU",
    "Netherlands": "NLD", "Brazil": "BRA", "Aruba": "ABW", "Bahamas": "BHS", "Jamaica": "JAM",
    "Honduras": "HND", "Italy": "ITA", "Spain": "ESP", "United Kingdom": "ENG", "South Africa": "ZAF",
    "France": "FRA", "Ireland": "IRL", "Sweden": "SWE", "Austria": "AUT", "Philippines": "PHL",
    "New Zealand": "NZL", "Guam": "GUM", "American Samoa": "ASM", "Israel": "ISR", "Norway": "NOR",
    "Denmark": "DNK", "Finland": "FIN", "Portugal": "PRT", "Nigeria": "NGA",
}


def debut_year(text):
    if not text:
        return None
    part = text.split("/")[-1] if "/" in text else text[:4]
    return int(part) if part.isdigit() else None


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "..", "shared", "data", "baseballdatabank",
                                                               "Master.csv")
    counts = {}
    total = 0
    with open(source, newline="", encoding="latin-1") as f:
        for row in csv.DictReader(f):
            year = debut_year(row.get("debut", ""))
            if year is None or not FIRST_YEAR <= year <= LAST_YEAR:
                continue
            total += 1
            abbreviation = COUNTRY_TO_ABBREVIATION.get(row.get("birthCountry", ""))
            if abbreviation:
                counts[abbreviation] = counts.get(abbreviation, 0) + 1
    names = {n[3]: n[1] for n in NATIONS}
    lines = ["abbreviation,name,players per ten thousand"]
    for abbreviation, count in sorted(counts.items(), key=lambda kv: (-kv[1], kv[0])):
        if abbreviation not in names:
            continue
        share = round(count * 10000 / total)
        if share > 0:
            lines.append(f"{abbreviation},{names[abbreviation]},{share}")
    out = os.path.join(ROOT, "data", "database", "nation_shares.txt")
    with open(out, "w", newline="\n", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{out}: {len(lines) - 1} nations from {total} debuts")


if __name__ == "__main__":
    main()
