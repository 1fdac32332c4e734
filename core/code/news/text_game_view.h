// TEXT_GAME_VIEW: what the game-situation tokens and conditions of the text engine read of the game being
// played.
//
// The text engine sits below the game, so it does not know the game's own
// record. Whoever asks for a commentary text passes, as the argument of kind 1
// (TEXT_ARG_GAME), an object implementing this view over the live game; the
// engine reads the situation through it at the moment a text is chosen and
// expanded. Sides: 0 the visitors, 1 the home team. A getter answers null or
// the neutral value given when the game has no such thing at the moment.
#pragma once

#include <cstdint>

class LEAGUE;
class PARK;
class PLAYER;
class TEAM;
class ZIRK_STRING;

class TEXT_GAME_VIEW {
public:
    virtual ~TEXT_GAME_VIEW() = default;

    // --- The game and its setting --------------------------------------------
    virtual LEAGUE* league() const = 0;
    virtual PARK* park() const = 0;
    // The team of a side (0, 1); null otherwise.
    virtual TEAM* team(int32_t side) const = 0;
    // The runs of a side so far (the scoreboard, not the runs of the play being told).
    virtual int32_t runs(int32_t side) const = 0;
    // The current inning, from 1.
    virtual int32_t inning() const = 0;
    // The side at bat and the side in the field (0 or 1).
    virtual int32_t batting_side() const = 0;
    virtual int32_t fielding_side() const = 0;

    // --- People ---------------------------------------------------------------
    virtual PLAYER* pitcher() const = 0;
    virtual PLAYER* batter() const = 0;
    // The runner on base 1, 2 or 3; null when the base is empty.
    virtual PLAYER* runner(int32_t base) const = 0;
    // The fielding team's player at defensive position 1 (pitcher) .. 9 (right
    // field); null for other positions or an empty place.
    virtual PLAYER* lineup_player(int32_t position) const = 0;

    // --- The count before the pitch or play being told ------------------------
    virtual int32_t balls() const = 0;
    virtual int32_t strikes() const = 0;
    virtual int32_t outs() const = 0;

    // --- The pitch --------------------------------------------------------------
    virtual int32_t pitch_type() const = 0;      // 1 fastball .. 12 knuckle curve; 0 none
    virtual int32_t pitch_speed() const = 0;     // miles per hour
    virtual int32_t pitch_zone_row() const = 0;  // vertical zone 0 (in the dirt) .. 7 (very high)
    virtual int32_t pitch_zone_column() const = 0;  // horizontal zone 0 .. 6
    // The batter hits left-handed in this plate appearance.
    virtual bool batter_bats_left() const = 0;

    // --- The play ---------------------------------------------------------------
    // Positions 1..9 of the play's fielder, second fielder and outfielder; 0 none.
    virtual int32_t fielder() const = 0;
    virtual int32_t fielder2() const = 0;
    virtual int32_t fielder_of() const = 0;
    virtual int32_t pa_outcome() const = 0;         // plate-appearance outcome code (9 home run)
    virtual int32_t hit_location() const = 0;       // location code 0..86, -1 none
    virtual int32_t hit_direction() const = 0;      // 0 left-field line .. 6 right-field line
    virtual int32_t hit_depth() const = 0;          // 0 .. 4
    virtual int32_t ground_ball_zone() const = 0;   // 1 .. 9
    virtual int32_t ball_flight() const = 0;        // 0 .. 2
    virtual int32_t play_difficulty() const = 0;    // 0 .. 4
    virtual int32_t home_run_distance() const = 0;  // feet
    // The description of the game's current injury event (empty when none).
    virtual const ZIRK_STRING& injury_event_text() const = 0;

    // --- Flags of the commentary -----------------------------------------------
    // Set after a playoff game whose loser has not won a game of the series yet.
    virtual bool series_sweep() const = 0;
    // The fielding-view hint of the play (0 at each new batter).
    virtual int32_t fielding_view_hint() const = 0;
    // Set during the first plate appearance of every half-inning.
    virtual bool half_inning_start() const = 0;
    // A name token found nobody to name (the text asked for a player the game has not got): the view may count
    // it; nothing by default.
    virtual void name_missing() const {}
};
