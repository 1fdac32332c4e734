#!/usr/bin/env python3
"""No text the program shows, writes or ships names the product or its maker by anything but Fenwold Baseball.

The program's string literals (adjacent literals joined, so that a text split over lines is read whole) and the
shipped text files of data/, manual/ and packaging/ are searched for the old product and maker names. What is left
of them are identifiers that files and peers rely on: the saved world's ".wexolg" and the team file's ".wexo"
extensions, the data files' "WEXO" header, the file chooser's recent-folder keys, the manual's "wexo-9" link name,
the posting service's script and the skin's style-set and picture names; none of them is a text read as a name.

Usage: test_shipped_names.py <source folder>
"""
import os
import re
import sys

NAMES = re.compile(r"wexo|zudu|vodudoru|rozududa|zudarev", re.I)
# A name inside a file extension or an identifier (letters, digits and underscores around it).
IDENTIFIER = re.compile(r"\.wexo(lg)?\b|\*\.wexo\b|\w*_wexo\w*|\w*wexo_\w*|\w*_WEXO\w*|\w*WEXO_\w*|wexosix\w*"
                        r"|postwexonews\.php|wexo-9", re.I)
# Whole literals that are stored keys or magic bytes.
KEYS = {"WEXO", "WEXO6", "WEXO2006"}

LITERAL = re.compile(r'R"(\w*)\((.*?)\)\1"|"((?:[^"\\\n]|\\.)*)"|//[^\n]*|/\*.*?\*/|\'(?:[^\'\\\n]|\\.)*\'', re.S)
SOURCE_ENDINGS = (".cpp", ".h", ".cc", ".c", ".hpp")
TEXT_SKIP_ENDINGS = (".png", ".jpg", ".jpeg", ".pcx", ".ttf", ".otf", ".wav", ".ogg", ".dat", ".bin", ".zip",
                     ".gz", ".pdf", ".ico")


def literals(text):
    """The source's string literals, runs of adjacent literals joined, with their line numbers."""
    run, start, last_end = [], 0, -1
    for match in LITERAL.finditer(text):
        if match.group(0).startswith(("//", "/*", "'")):
            continue
        body = match.group(2) if match.group(2) is not None else match.group(3)
        if run and text[last_end:match.start()].strip() == "":
            run.append(body)
        else:
            if run:
                yield start, "".join(run)
            run, start = [body], text.count("\n", 0, match.start()) + 1
        last_end = match.end()
    if run:
        yield start, "".join(run)


def bad_names(text):
    """The made-up names in a text that are no identifier."""
    cleaned = IDENTIFIER.sub(" ", text)
    return NAMES.findall(cleaned)


def main():
    root = sys.argv[1]
    faults = []
    for folder in ("core/code", "zirk_libs"):
        for path, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                file = os.path.join(path, name)
                with open(file, encoding="latin-1") as source:
                    text = source.read()
                for line, literal in literals(text):
                    if literal in KEYS or literal.endswith(".h"):
                        continue
                    if bad_names(literal):
                        faults.append(f"{os.path.relpath(file, root)}:{line}: \"{literal[:120]}\"")
    for folder in ("data", "manual", "packaging"):
        for path, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                file = os.path.join(path, name)
                if name.lower().endswith(TEXT_SKIP_ENDINGS):
                    continue
                with open(file, "rb") as source:
                    data = source.read()
                if b"\0" in data:
                    continue
                text = data.decode("latin-1")
                for number, line in enumerate(text.splitlines(), 1):
                    if bad_names(line):
                        faults.append(f"{os.path.relpath(file, root)}:{number}: {line.strip()[:120]}")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} texts name the product or its maker by another name")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
