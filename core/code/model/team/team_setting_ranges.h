// The ranges the team page holds a club's settings to when a user sets them. A file that carries a club's
// settings (the team file of an online league, the strategy file) is held to the same ranges before any of
// it is applied, so that nothing a file brings can be what a user could not have typed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PLAYER_CONTRACT;
class TEAM;
class COACH_CONTRACT;
class LEAGUE;
struct STRATEGY_SETTINGS;

// A strategy cell's sliders, and the five roster strategy sliders.
constexpr int32_t STRATEGY_CELL_LOWEST = -5;
constexpr int32_t STRATEGY_CELL_HIGHEST = 5;
constexpr int32_t ROSTER_STRATEGY_LOWEST = -10;
constexpr int32_t ROSTER_STRATEGY_HIGHEST = 10;
// The longest coach contract the offer dialog makes.
constexpr int32_t COACH_OFFER_LONGEST = 5;

// Empty when every setting lies in its range, else the first one outside it, named with its value.
std::string strategy_cell_out_of_range(const STRATEGY_SETTINGS& cell);
// The club's own settings as its team file carries them: lineup positions, a player in one slot and a position
// in one slot of each lineup, a pitcher in one slot of the rotation's size, a player the starter at one
// position of each depth chart, depth chart uses, the rotation's size, next starter and mode, every strategy
// cell, the roster strategy, the team focus and the switches, the ticket price, the scouting budget (at most
// five times the league's average, as the team page holds it: the given league's, else the team's own) and
// shares.
std::string team_settings_out_of_range(const TEAM& team, const LEAGUE* league = nullptr);
// A contract offer: 1 to 10 years, its current year inside them, no negative salary or bonus.
std::string contract_offer_out_of_range(const PLAYER_CONTRACT& offer);
// A coach's offer: 1 to COACH_OFFER_LONGEST years, no negative salary, a staff job of the club.
std::string coach_offer_out_of_range(const COACH_CONTRACT& offer);

// Every player id the club's record names (the four rosters, the lineups, the depth charts and the
// pitching staff), each once, in the order first named; 0 (no player) is left out.
std::vector<int32_t> player_ids_named_by(const TEAM& team);
