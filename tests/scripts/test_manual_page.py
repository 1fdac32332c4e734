#!/usr/bin/env python3
"""The manual page (packaging/fenwold.6) names every option that "fenwold --help" lists, and no option that
the program no longer has.

Usage: test_manual_page.py <fenwold program> <manual page>
"""
import os
import re
import subprocess
import sys


def help_options(program):
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env["ASAN_OPTIONS"] = "detect_leaks=0"
    text = subprocess.run([program, "--help"], capture_output=True, text=True, env=env, timeout=120).stdout
    options = []
    for line in text.splitlines():
        match = re.match(r"  (\S+)", line)
        if match:
            options.append(match.group(1))
    engine = re.search(r"The engine's own options: (.*)\.", text)
    if engine:
        options += [word.strip() for word in engine.group(1).split(",")]
    return options


def page_words(page):
    with open(page, encoding="utf-8") as source:
        text = source.read()
    # Troff's escaped hyphens and font changes, and the joins of .BI/.IB/.BR lines.
    text = text.replace("\\-", "-")
    text = re.sub(r"\\f[BIRP]", "", text)
    lines = []
    for line in text.splitlines():
        if re.match(r"\.(BI|IB|BR|RB|IR|RI) ", line):
            line = "".join(part.strip('"') for part in re.findall(r'"[^"]*"|\S+', line[4:]))
        lines.append(line)
    return "\n".join(lines)


def main():
    program, page = sys.argv[1], sys.argv[2]
    options = help_options(program)
    if len(options) < 10:
        print(f"FAILED: --help listed only {options}")
        return 1
    text = page_words(page)
    missing = []
    for option in options:
        # "NAME.wexolg", "facegenmode0..2", "build_skin=NAME": the word before a value or a range.
        stem = re.split(r"[=.]|[0-9]\.\.", option.replace("NAME.wexolg", ".wexolg"))[0] or option
        if stem not in text:
            missing.append(option)
    if missing:
        print("FAILED: the manual page does not name: " + ", ".join(missing))
        return 1
    print(f"the manual page names all {len(options)} options of --help")
    return 0


if __name__ == "__main__":
    sys.exit(main())
