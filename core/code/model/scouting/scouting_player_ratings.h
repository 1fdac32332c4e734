// The way between a player's rating sets and a scouting report's ratings: the report takes every member it
// carries from the true set and gives it back to the displayed set.
#pragma once

#include "model/player/rating_sets.h"
#include "model/scouting/scouting_ratings.h"

// Every member a report carries, from a rating set.
SCOUTED_RATINGS scouted_ratings_from_set(const RATING_SET& set);

// Every member of the report into the displayed set; ground_fly and hold,
// which a report does not carry, from the true set.
void write_scouted_ratings(const SCOUTED_RATINGS& ratings, const RATING_SET& truth, RATING_SET& shown);
