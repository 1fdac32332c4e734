// The end of the new-game road: the checks of the setup assembled on the new game page and the turning of
// the setup database into the running game, up to the new world's first steps.
#pragma once

// Checks the setup database and builds the game from it; true when the game was created, false after a
// check or a build step failed (its message has been shown; a failed build step removes the new league
// folder and loads the previous game again).
bool create_game();
// The last step of create_game: the first simulated days, or the job offers of the new world.
void begin_first_day();
