// "league_structure.xml": the leagues, sub-leagues, divisions and teams of the loaded world with their ids,
// colours and picture names, for use outside the program.
#pragma once

class DATABASE;

// The file's name in the league's "import_export" folder.
inline constexpr const char* LEAGUE_STRUCTURE_FILE = "league_structure.xml";

// Writes the file for the database (deleted leagues and teams left out); false, after the error box
// "export_league_structure - could not create xml file" (or "... could not write xml file" when a write or
// the close failed), when it was not written whole.
bool export_league_structure(DATABASE& database);
