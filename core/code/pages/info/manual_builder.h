// The manual builder, a developer tool of the database information page: joins the help pages, in the
// order and with the headings of "toc.csv", into one printable "manual.html".
#pragma once

#include <string>

// Reads "toc.csv" of the manual folder and the help templates of the templates folder (full paths) and
// writes "manual.html" into the manual folder; false when the table of contents or the output cannot be
// opened.
bool build_manual(const std::string& templates_folder, const std::string& manual_folder);
