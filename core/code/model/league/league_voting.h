// The season awards and the All-Star rosters decided by hand: the user's ballots and rosters given through
// the same per-winner steps and the same announcement the league uses when it decides them itself.
#pragma once

#include <cstdint>
#include <string>

class LEAGUE;
class PLAYER;
class TEAM;

// The ballots of the award vote, per sub-league index: places 1 to 3 of the four awards and one player per
// position 1 to 9 for the defense award. Null is an empty slot.
struct AWARD_BALLOTS {
    PLAYER* hitter[2][3] = {};
    PLAYER* pitcher[2][3] = {};
    PLAYER* rookie[2][3] = {};
    PLAYER* custom[2][3] = {};
    PLAYER* defense[2][9] = {};
};

// Gives the season awards from the ballots: false, changing nothing, when a place 1 of the hitter, pitcher
// or rookie ballot or a defense slot of a sub-league is empty. Else the league's four award events are
// deleted, awards_announced is set and each winner gets what the league's own award gives.
bool finish_award_voting(LEAGUE& league, const AWARD_BALLOTS& ballots);
// Announces both All-Star rosters as they stand: false, changing nothing, when an All-Star team is missing
// or has fewer than 20 players on its roster. Else each roster becomes the active roster and is announced,
// the rosters event is deleted and the All-Star date moves a year on (the caller posts the event's news).
bool announce_all_star_selections(LEAGUE& league);

// The per-winner steps of the league's own awards (league_season_awards.cpp) for a voted winner: award_kind
// is AWARD_HITTER_OF_THE_YEAR, AWARD_PITCHER_OF_THE_YEAR or AWARD_ROOKIE_OF_THE_YEAR, and the news names the
// club he plays for (none without a club); the defense winner's line, with the club given (" ()" without
// one), is appended to winners.
void give_season_award_winner(LEAGUE& league, int32_t award_kind, PLAYER& winner, int32_t sub_league_index);
void give_defense_award_winner(LEAGUE& league, PLAYER& winner, int32_t sub_league_index, int32_t position,
                               std::string& winners, const TEAM* team);
// The league's announcement of one All-Star roster (league_allstar.cpp): its selection text, awards, logs
// and cards, from the team's active roster.
void announce_allstar_roster(LEAGUE& league, TEAM& allstars, int32_t team_index);
// The announcement of a roster the user voted for: the same texts without the season lines, in roster slot
// order, each slot copied into the active roster; players without a club get no award and no line.
void announce_voted_allstar_roster(LEAGUE& league, TEAM& allstars, int32_t team_index);
