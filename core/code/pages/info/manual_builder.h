// The manual builder, a developer tool of the database information page: joins the help pages, in the
// order and with the headings of "toc.csv", into one printable "manual.html".
#pragma once

class FOLDER;

// Deletes the manual folder's "manual.html" and writes it anew from the folder's "toc.csv" and the help
// templates of the templates folder; false when the manual cannot be written or the table of contents
// cannot be read.
bool write_manual(const FOLDER& templates_folder, const FOLDER& manual_folder);
