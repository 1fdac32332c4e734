// The split ratios of a player after an edit of some of his ratings (the roster files' imports).
#pragma once

#include "model/player/rating_sets.h"

// After store_split_ratios for an edit of some ratings: the stuff ratio and the ratios of the families the
// edit left alone (batting unless batting_edited, movement and control unless pitching_edited) taken back
// from before, since a ratio read back from rounded ratings drifts a little each time.
void keep_unedited_split_ratios(SPLIT_RATIOS& ratios, const SPLIT_RATIOS& before, bool batting_edited,
                                bool pitching_edited);

class PLAYER;
// The player's split ratios read back from his splits (PLAYER::store_split_ratios), then those an edit left
// alone and his stuff ratio kept as they were (keep_unedited_split_ratios).
void store_edited_split_ratios(PLAYER& player, bool batting_edited, bool pitching_edited);
