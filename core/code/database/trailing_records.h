// Dropping the deleted teams and leagues at the ends of their lists.
#pragma once

class DATABASE;

// Deletes the teams from the first index after which every team of the database's teams list is inactive
// (its league was deleted), and likewise the deleted leagues at the end of the world's leagues list (when
// there is a world). Deleted records before a kept one stay, so that every kept id (a 1-based position)
// is unchanged. The new-game page calls it before the new world's first save.
void drop_trailing_deleted_teams_and_leagues(DATABASE& database);
