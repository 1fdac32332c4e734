// The text engine's view of a game: every answer read from the game's record when it is asked.
#include "simulation/presentation/game_text_view.h"

#include "simulation/game/game.h"
#include "simulation/game/game_codes.h"

// Answers a text's questions about a game by reading the game's own fields at the moment of the
// call, so two calls made around a play can differ. The game stores its people as indexes, and the
// pitcher, batter, runner and lineup answers go through player_at, which turns an index outside
// the player list into null. Questions that carry a side, base or position are range-checked
// before an array is indexed. The one thing written is the missing-name count, which belongs to
// the caller.
PLAYER* GAME_TEXT_VIEW::player_at(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(game_.players.size())) return nullptr;
    return game_.players[static_cast<size_t>(index)].player;
}

LEAGUE* GAME_TEXT_VIEW::league() const { return game_.league; }

PARK* GAME_TEXT_VIEW::park() const { return game_.park; }

TEAM* GAME_TEXT_VIEW::team(int32_t side) const {
    return side == 0 || side == 1 ? game_.sides[side].team : nullptr;
}

int32_t GAME_TEXT_VIEW::runs(int32_t side) const { return side == 0 || side == 1 ? game_.runs_of(side) : 0; }

int32_t GAME_TEXT_VIEW::inning() const { return game_.inning(); }

int32_t GAME_TEXT_VIEW::batting_side() const { return game_.batting_side; }

int32_t GAME_TEXT_VIEW::fielding_side() const { return game_.fielding_side; }

PLAYER* GAME_TEXT_VIEW::pitcher() const { return player_at(game_.pitcher); }

PLAYER* GAME_TEXT_VIEW::batter() const { return player_at(game_.batter); }

// Bases count from 1 while the runners array counts from 0, so base 2 reads runners[1]; base 0 or
// 4 gives null without touching the array.
PLAYER* GAME_TEXT_VIEW::runner(int32_t base) const {
    return base >= 1 && base <= 3 ? player_at(game_.runners[base - 1]) : nullptr;
}

// Looks at the side now in the field. The fielders array is indexed by the position code itself,
// with no shift, so both bounds must hold before the read.
PLAYER* GAME_TEXT_VIEW::lineup_player(int32_t position) const {
    const int32_t side = game_.fielding_side;
    if (position < GP_PITCHER || position > GP_RIGHT_FIELD || (side != 0 && side != 1)) return nullptr;
    return player_at(game_.sides[side].fielders[position]);
}

int32_t GAME_TEXT_VIEW::balls() const { return game_.balls; }

int32_t GAME_TEXT_VIEW::strikes() const { return game_.strikes; }

int32_t GAME_TEXT_VIEW::outs() const { return game_.outs; }

// The flag guards this and the next three answers: until the game has a current pitch they give 0
// and the pitch fields are not read.
int32_t GAME_TEXT_VIEW::pitch_type() const {
    return game_.has_current_pitch ? game_.current_pitch.pitch_type : 0;
}

int32_t GAME_TEXT_VIEW::pitch_speed() const {
    return game_.has_current_pitch ? game_.current_pitch.speed : 0;
}

int32_t GAME_TEXT_VIEW::pitch_zone_row() const {
    return game_.has_current_pitch ? game_.current_pitch.zone_y : 0;
}

int32_t GAME_TEXT_VIEW::pitch_zone_column() const {
    return game_.has_current_pitch ? game_.current_pitch.zone_x : 0;
}

bool GAME_TEXT_VIEW::batter_bats_left() const { return game_.batter_left_side != 0; }

int32_t GAME_TEXT_VIEW::fielder() const { return game_.ball_fielder; }

// The fielder who takes the throw of the play (the one covering the base).
int32_t GAME_TEXT_VIEW::fielder2() const { return game_.covering_fielder; }

int32_t GAME_TEXT_VIEW::fielder_of() const { return game_.retrieving_outfielder; }

int32_t GAME_TEXT_VIEW::pa_outcome() const { return game_.pa_outcome; }

int32_t GAME_TEXT_VIEW::hit_location() const { return game_.hit_location; }

int32_t GAME_TEXT_VIEW::hit_direction() const { return game_.ball_sector; }

int32_t GAME_TEXT_VIEW::hit_depth() const { return game_.ball_depth; }

// The infield lane of the batted ball, third-base line (1) to first-base line (9); 0 for none.
int32_t GAME_TEXT_VIEW::ground_ball_zone() const { return game_.infield_lane; }

int32_t GAME_TEXT_VIEW::ball_flight() const { return game_.ball_speed; }

int32_t GAME_TEXT_VIEW::play_difficulty() const { return game_.fielding_difficulty; }

int32_t GAME_TEXT_VIEW::home_run_distance() const { return game_.home_run_distance; }

const ZIRK_STRING& GAME_TEXT_VIEW::injury_event_text() const { return game_.injury_activity; }

bool GAME_TEXT_VIEW::series_sweep() const { return game_.series_loser_winless != 0; }

// The pointer is read on each call, so a hint changed after the view was built is still seen; the
// integer must outlive the view.
int32_t GAME_TEXT_VIEW::fielding_view_hint() const {
    return fielding_view_hint_ != nullptr ? *fielding_view_hint_ : 0;
}

bool GAME_TEXT_VIEW::half_inning_start() const { return game_.first_batter_of_half != 0; }

// Const holds here because the count lies outside the view.
void GAME_TEXT_VIEW::name_missing() const {
    if (missing_names_ != nullptr) ++*missing_names_;
}
