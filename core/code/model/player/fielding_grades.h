// Fielding ratings from a grade of how well a player plays one position, and the small random values that
// fill the ratings a player still lacks.
#pragma once

class PLAYER;

// With kind a position 1..9: the true fielding ratings of that position (pitcher and the infield
// positions the four infield ratings, the catcher his two, the outfield positions the three outfield
// ratings) from the grade, rounded half away from zero and stored as bytes without a clamp. Any other
// kind: when his infield range is 0 the four infield ratings, then when his outfield range is 0 the
// three outfield ratings, each 1..20 from the game's generator. The catcher's ratings are never filled.
void set_fielding_ratings_for_position(double grade, int kind, PLAYER& player);
