#!/usr/bin/env python3
"""Rasterises every nation's flag into data/database/nation_flags/<abbreviation>.png, 30 by 20 pixels,
from the vector flags in flag_svgs/ beside this script with rsvg-convert (Debian package librsvg2-bin).
The vector flags are those of the npm package flag-icons 7.5.0 (MIT licence, its 4x3 drawings, its
licence in flag_svgs/LICENSE), copied under the nation's abbreviation. Run by hand when nations change;
the pictures are committed, nothing is fetched at build or run time.

    python3 tools/world_data/make_nation_flags.py            # from the committed vector flags
    npm install --prefix /tmp/flags flag-icons@7.5.0       # to take them anew from the package:
    python3 tools/world_data/make_nation_flags.py --from /tmp/flags/node_modules/flag-icons
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from nations import NATIONS  # noqa: E402

WIDTH, HEIGHT = 30, 20

# The nation's abbreviation (ISO 3166 alpha-3, England and Scotland as their own) and the file of its
# flag in flag-icons (alpha-2, the home nations of the United Kingdom by their subdivision codes).
FLAG_FILES = {
    "ABW": "aw", "ASM": "as", "AUS": "au", "AUT": "at", "BHS": "bs", "BRA": "br", "CAN": "ca",
    "COL": "co", "CUB": "cu", "CUW": "cw", "DEU": "de", "DNK": "dk", "DOM": "do", "ENG": "gb-eng",
    "ESP": "es", "FIN": "fi", "FRA": "fr", "GUM": "gu", "HND": "hn", "IRL": "ie", "ISR": "il",
    "ITA": "it", "JAM": "jm", "JPN": "jp", "KOR": "kr", "MEX": "mx", "NGA": "ng", "NIC": "ni",
    "NLD": "nl", "NOR": "no", "NZL": "nz", "PAN": "pa", "PHL": "ph", "PRI": "pr", "PRT": "pt",
    "SCO": "gb-sct", "SWE": "se", "TWN": "tw", "USA": "us", "VEN": "ve", "ZAF": "za",
}


def rasterise(tool, source, target):
    subprocess.run([tool, "--width", str(WIDTH), "--height", str(HEIGHT), "--format", "png",
                    "--output", target, source], check=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    svgs = os.path.join(here, "flag_svgs")
    if len(sys.argv) == 3 and sys.argv[1] == "--from":
        package = sys.argv[2]
        for abbreviation, name in FLAG_FILES.items():
            shutil.copyfile(os.path.join(package, "flags", "4x3", name + ".svg"),
                            os.path.join(svgs, abbreviation.lower() + ".svg"))
        shutil.copyfile(os.path.join(package, "LICENSE"), os.path.join(svgs, "LICENSE"))
    elif len(sys.argv) != 1:
        sys.exit(__doc__)
    tool = shutil.which("rsvg-convert")
    if tool is None:
        sys.exit("rsvg-convert is missing (apt-get install librsvg2-bin)")
    out = os.path.join(os.path.dirname(os.path.dirname(here)), "data", "database", "nation_flags")
    os.makedirs(out, exist_ok=True)
    for nation in NATIONS:
        abbreviation = nation[3].lower()
        rasterise(tool, os.path.join(svgs, abbreviation + ".svg"), os.path.join(out, abbreviation + ".png"))
    print("%d flags written to %s" % (len(NATIONS), out))


if __name__ == "__main__":
    main()
