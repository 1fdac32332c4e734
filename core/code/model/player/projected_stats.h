// The projected season line: what a player would hit and how he would pitch over a full season in a league.
//
// PLAYER::project_season (declared in player.h) pits the player's shown
// ratings (his potential ones for a prospect) against the league's average
// opponent, combines each event rate of player, opponent and league with the
// odds-ratio rule and writes the rounded result into his batting_stats and
// pitching_stats, where the scouting report reads it. What the league gives
// every projection (its rates and its average opponents) is built once per
// league in a PROJECTION_LEAGUE and may serve a whole list of players.
#pragma once

#include <cstdint>

#include "model/player/expected_stats.h"

class LEAGUE;

// The odds-ratio (log5) probability of an event x 100000, rounded: batter
// rate a, pitcher rate b, league rate c. 0 when the league rate is not inside
// 0..1 (exclusive) or nothing can happen.
int32_t log5_probability(double a, double b, double c);
// The events over that many opportunities, the probability taken with five
// decimals.
int32_t log5_events(double a, double b, double c, double opportunities);

// Display roundings of a projection.
int32_t round_to_multiple(int32_t value, int32_t step);
// Home runs to a multiple of 5, at most 60.
int32_t round_projected_home_runs(int32_t home_runs);
// Doubles: round(d / 5 x 0.9) x 5.
int32_t round_projected_doubles(int32_t doubles);
// Two (or one) decimals.
double round_to_decimals(double value, int32_t decimals);

struct PROJECTION_LEAGUE {
    // Rates of the league totals, each total divided by its modifier first.
    double home_run_rate = 0.0;  // per at bat
    double walk_rate = 0.0;      // per plate appearance
    double hit_by_pitch_rate = 0.0;
    double strikeout_rate = 0.0;  // per at bat
    double double_rate = 0.0;     // per hit
    double triple_rate = 0.0;
    double babip_ratio = 1.0;  // the league's babip against its raw totals'
    double babip = 0.0;        // league_totals_babip
    double mod_h = 1.0;
    double mod_d = 1.0;
    double mod_t = 1.0;
    double mod_hr = 1.0;
    bool historical_league = false;
    // Set: the home-run cap's test leaves out the home-run modifier. The
    // league record does not carry the flag yet; the builder leaves it clear.
    bool no_totals_modifiers = false;
    // The average opponents: the pitcher of the batting projection (home
    // runs not yet capped) and the batter of the pitching projection.
    pitching_line average_pitcher;
    batting_line average_batter;
    bool valid = false;  // built from a league
};

// Everything the league gives a projection.
PROJECTION_LEAGUE build_projection_league(const LEAGUE& league);

// The home-run cap on a pitcher's line (home runs per 550 at bats, clamped
// 3..22, then capped by the league's rate), then his home runs and
// strikeouts x 0.98. historical_player: a historical league's player with a
// historical id, held inside 0.2..1.3 x the league's rate.
void cap_pitcher_home_runs(pitching_line& line, const PROJECTION_LEAGUE& league, bool historical_player);
