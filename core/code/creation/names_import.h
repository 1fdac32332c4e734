// The names text import: the names database of a new world from first_names.txt, names.txt,
// nick_names.txt and ethnicities.txt in "$MYCUSTDATA/database", and the re-import into a running world.
//
// first_names.txt and names.txt hold one name a line, "name,weight,set"
// (weight 1 and set 0 when absent); a name that is empty or reads as a
// number becomes "Joe" (first names) or "Smith" (last names). nick_names.txt
// holds one nick name a line.
#pragma once

class DATABASE;

// Builds the names database from scratch: every line an entry (weight
// clamped to 1..10000), joined to its set when the set is 0..39; nick names
// when their file exists; ids = positions; then the ethnicity table. False
// when the folder, first_names.txt or names.txt is missing.
bool import_names_text_files(DATABASE& database);
// Merges the files into the database's names, keeping every entry persons
// point to: entries are marked unlisted, each line of all three fields finds
// its entry by text (front half of a file from the front, back half from
// the back) or appends one, and sets text, weight (1..10000), set and kind;
// every nick name line makes its entry a nick name. The sets are rebuilt
// from the listed entries. False when a file is missing (the sets stay
// empty then).
bool reimport_names_text_files(DATABASE& database);
