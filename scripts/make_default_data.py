#!/usr/bin/env python3
"""Writes the program's "default_data" folder from data/ (run by the build; the folder is not committed).

    python3 scripts/make_default_data.py <data folder> <output folder>

The output folder receives "default_data" with:
  misc/hints.txt         the progress window's tips (copied at the first start before anything else)
  schedules/             the schedule files (copied into the user's data folder)
  <folder>.tar           a ustar archive of each customisable data folder, its members named
                         "<folder>/<path>" so that it unpacks into the user's data folder
  patches/               empty: patch archives ("app_data.tar", "cust_data.tar") are put here by updates
The folder is written beside the old one and then swapped in, so a failed run leaves the old one whole.
"""

import os
import shutil
import sys
import tarfile

# The customisable data folders shipped as archives, where they exist under data/.
ARCHIVED_FOLDERS = ["database", "schedules", "storylines", "logo_templates", "ballparks", "misc", "help", "templates", "pictures", "sounds", "faces", "jerseys", "bb_cards"]
# The longest member name a ustar name field holds without a prefix (the program's reader and writer
# keep to it).
NAME_FIELD = 100


def regular_files(root):
    """The files below root as sorted relative paths ("/" separated), hidden entries left out."""
    found = []
    for folder, folders, files in os.walk(root):
        folders[:] = sorted(name for name in folders if not name.startswith("."))
        for name in files:
            if name.startswith("."):
                continue
            path = os.path.join(folder, name)
            if os.path.isfile(path) and not os.path.islink(path):
                found.append(os.path.relpath(path, root).replace(os.sep, "/"))
    return sorted(found, key=lambda text: text.encode("utf-8"))


def write_archive(data, folder, archive_path):
    with tarfile.open(archive_path, "w", format=tarfile.USTAR_FORMAT) as archive:
        for relative in regular_files(os.path.join(data, folder)):
            member = folder + "/" + relative
            if len(member.encode("utf-8")) > NAME_FIELD:
                raise SystemExit(f"make_default_data: member name longer than {NAME_FIELD} bytes: {member}")
            path = os.path.join(data, folder, relative)
            info = tarfile.TarInfo(member)
            info.size = os.path.getsize(path)
            info.mtime = int(os.path.getmtime(path))
            info.mode = 0o644
            info.uid = info.gid = 0
            info.uname = info.gname = ""
            with open(path, "rb") as stream:
                archive.addfile(info, stream)


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    data, output = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    target = os.path.join(output, "default_data")
    staging = target + ".new"
    shutil.rmtree(staging, ignore_errors=True)
    os.makedirs(os.path.join(staging, "misc"))
    os.makedirs(os.path.join(staging, "patches"))
    shutil.copy2(os.path.join(data, "misc", "hints.txt"), os.path.join(staging, "misc", "hints.txt"))
    shutil.copytree(os.path.join(data, "schedules"), os.path.join(staging, "schedules"))
    for folder in ARCHIVED_FOLDERS:
        if os.path.isdir(os.path.join(data, folder)):
            write_archive(data, folder, os.path.join(staging, folder + ".tar"))
    old = target + ".old"
    shutil.rmtree(old, ignore_errors=True)
    if os.path.isdir(target):
        os.rename(target, old)
    os.rename(staging, target)
    shutil.rmtree(old, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
