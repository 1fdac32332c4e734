// The database's list of the league's almanacs: the "almanac_" folders of its news folder.
#pragma once

class DATABASE;

// Empties the database's almanac list and fills it with the names of the
// "almanac_" folders in the league's news folder, in name order.
void update_almanac_list(DATABASE& database);
