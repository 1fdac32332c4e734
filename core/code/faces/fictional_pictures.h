// The face pictures of a world's fictional players made at once, when the world makes pictures upon player
// creation: after a new world is built and after an inaugural draft.
#pragma once

#include <vector>

class DATABASE;
class PLAYER;

// The players whose pictures a pass over the database makes: none unless the world's "Create Player
// Pictures" is "Upon Player Creation" and "Player Pictures for" is not "No Fictional Pictures"; else the
// players of a league (league id above 0), of a major league only with "Major League Players Only", in
// list order.
std::vector<PLAYER*> fictional_picture_players(DATABASE& database);
// The loaded world's pass: with the face generator, each of those players loses his face record, his
// picture is found or made anew, and unless a picture file of his was found his photo is drawn in the
// world's colour mode. Progress "Generating fictional pictures", one step each three players; Escape ends
// the pass after the current player.
void generate_fictional_pictures();
