// LEAGUE: the season record of a finished season (its structure, playoffs, totals and award winners) and the
// questions the history pages ask of the season records.
#include <string>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/retirement_year.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"
#include "mytools/log_file.h"

namespace {

// The record has two sub-league slots, 30 All-Stars per slot and positions 0..9: an index outside them is
// logged and left out rather than written past the record's arrays.
bool slot_fits(const LEAGUE& league, const char* operation, int32_t slot, int32_t position) {
    // Callers without a position pass 0, which is always in range, so for them the slot alone
    // decides.
    if (slot >= 0 && slot < LEAGUE_HISTORY_SUB_LEAGUES && position >= 0 &&
        position < LEAGUE_HISTORY_FIELDING_POSITIONS)
        return true;
    const std::string text = "League = " + std::string(league.name.c_str()) + " - sub-league slot " +
                             std::to_string(slot) + ", position " + std::to_string(position) +
                             " is outside the season record; left out";
    add_to_log_file(operation, text.c_str(), false);
    return false;
}

}  // namespace

// Must run before record_award_winners, which looks up the record of season_year that is added
// here. It reads the teams' current season totals, so it has to come while those still belong to
// the season being closed.
void LEAGUE::archive_season() {
    auto* record = new LEAGUE_HISTORY(nullptr);
    record->league_id = league_id;
    record->copy_structure_from(sub_leagues);
    record->year = season_year;
    for (int32_t i = 0; i < playoff_fixtures.get_count(); ++i) {
        const auto* fixture = playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
        // The fixtures are copied one by one, so the record has objects of its own and later
        // changes to the league's fixtures do not reach the history.
        if (fixture != nullptr) record->playoff_fixtures.add(new PLAYOFF_FIXTURE(*fixture));
    }
    record->playoffs = league_playoffs;  // its season's part alone
    PTRARRAY teams{0, 0};
    get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const TEAM* team = teams.get_as<TEAM>(i);
        const int32_t slot = team->sub_league_id;
        // A team outside the two slots is logged and its statistics are missing from the record;
        // the other teams are still added.
        if (!slot_fits(*this, "LEAGUE::archive_season", slot, 0)) continue;
        PLAYER::accumulate_batting(record->batting_stats[slot], team->batting_stats);
        PLAYER::accumulate_pitching(record->pitching_stats[slot], team->pitching_stats);
        record->fielding_stats[slot].add_fielding_stats(team->fielding_stats);
    }
    // The two arrays have their own lengths, and stopping at the shorter one keeps both reads and
    // writes in range.
    for (int32_t p = 0; p < LEAGUE_HISTORY_FIELDING_POSITIONS && p < LEAGUE_POSITION_COUNT; ++p)
        record->position_fielding_stats[p].add_fielding_stats(player_fielding_totals[p]);
    // The record is appended at the end, so histories stays in the order the seasons were
    // archived, which get_first_season_year depends on.
    histories.add(record);
}

// Fills the winners into the record of season_year and returns it, or returns null when that
// season has no record. The winners are collected from the players' own award lists, so the awards
// must have been given beforehand.
LEAGUE_HISTORY* LEAGUE::record_award_winners() {
    LEAGUE_HISTORY* record = find_league_history(season_year);
    const PTRARRAY* players = lookups().players();
    if (record == nullptr || players == nullptr) return record;
    // Counts the All-Stars written so far per slot and doubles as the next free index.
    int32_t all_stars[LEAGUE_HISTORY_SUB_LEAGUES] = {};
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr) continue;
        // A player who retired since the season began may hold its awards on disk, unless his lists were
        // let go of with none of this season's.
        if (player->retired != 0 && player->stats_loaded == 0 && player_retirement_year(*player) >= season_year &&
            !(player->released_awards_newest_season() >= 0 && player->released_awards_newest_season() < season_year))
            lookups().load_retired_player(*player);
        for (int32_t a = 0; a < player->lists().awards.get_count(); ++a) {
            const auto* award = player->lists().awards.get_as<PLAYER_AWARD>(a);
            if (award == nullptr || award->league_id != league_id || award->season != season_year) continue;
            const int32_t s = award->sub_league_id;
            // Position matters for fielding awards alone; other kinds use 0, so whatever position
            // they carry cannot get them rejected.
            const int32_t position = award->award_id == AWARD_DEFENSE ? award->position : 0;
            if (!slot_fits(*this, "LEAGUE::record_award_winners", s, position)) continue;
            switch (award->award_id) {
                case AWARD_HITTER_OF_THE_YEAR:
                    // Each slot holds one winner per award. If two players hold the same award for
                    // the same sub-league, the later one in the player list stays.
                    record->best_hitter_id[s] = player->id;
                    break;
                case AWARD_CUSTOM:
                    record->award10_winner_id[s] = player->id;
                    break;
                case AWARD_PITCHER_OF_THE_YEAR:
                    record->best_pitcher_id[s] = player->id;
                    break;
                case AWARD_ROOKIE_OF_THE_YEAR:
                    record->best_rookie_id[s] = player->id;
                    break;
                case AWARD_DEFENSE:
                    record->best_fielder_id[s][position] = player->id;
                    break;
                case AWARD_ALL_STAR:
                    // Once the 30 places of a slot are filled, further All-Stars are left out of
                    // the record; they keep the award in their own list.
                    if (all_stars[s] < LEAGUE_HISTORY_ALL_STARS) record->all_star[s][all_stars[s]++] = player->id;
                    break;
                default:
                    break;
            }
        }
    }
    return record;
}

// The result lands in the three scratch totals of the league, so the caller must read them before
// the next call replaces them. A year without a record leaves them freshly reset.
void LEAGUE::load_year_totals(int32_t year, int32_t sub_league_index) {
    scratch_batting_totals = BATTING_STATS();
    scratch_pitching_totals = PITCHING_STATS();
    scratch_fielding_totals = FIELDING_STATS();
    // The running season is summed from the teams even if it has already been archived, so it is
    // never counted from both sources.
    if (year == season_year) {
        PTRARRAY teams{0, 0};
        get_sub_league_teams(teams, sub_league_index);
        for (int32_t i = 0; i < teams.get_count(); ++i) {
            const TEAM* team = teams.get_as<TEAM>(i);
            PLAYER::accumulate_batting(scratch_batting_totals, team->batting_stats);
            PLAYER::accumulate_pitching(scratch_pitching_totals, team->pitching_stats);
            scratch_fielding_totals.add_fielding_stats(team->fielding_stats);
        }
        return;
    }
    // A past season keeps no all-league total: only its two slots.
    if (sub_league_index < 0 || sub_league_index >= LEAGUE_HISTORY_SUB_LEAGUES) return;
    for (int32_t i = 0; i < histories.get_count(); ++i) {
        const auto* record = histories.get_as<LEAGUE_HISTORY>(i);
        if (record == nullptr || record->year != year) continue;
        PLAYER::accumulate_batting(scratch_batting_totals, record->batting_stats[sub_league_index]);
        PLAYER::accumulate_pitching(scratch_pitching_totals, record->pitching_stats[sub_league_index]);
        scratch_fielding_totals.add_fielding_stats(record->fielding_stats[sub_league_index]);
    }
}

int32_t LEAGUE::get_champion_of_year(int32_t year) const {
    // Returns 0 for a year without a record, the same value callers get from get_pennant_winner
    // when nobody is found.
    const LEAGUE_HISTORY* record = find_league_history(year);
    return record != nullptr ? record->playoffs.winner : 0;
}

int32_t LEAGUE::get_pennant_winner(int32_t year, int32_t sub_league_index) const {
    // With one sub-league there is no separate pennant, so its winner is the champion.
    if (sub_leagues.get_count() == 1) return get_champion_of_year(year);
    for (int32_t i = 0; i < histories.get_count(); ++i) {
        const auto* record = histories.get_as<LEAGUE_HISTORY>(i);
        if (record == nullptr || record->year != year) continue;
        // Rounds count from 0 while max_round is a count: with max_round 4 the final has round 3.
        // The two finalists are the pennant winners, and the one belonging to the asked sub-league
        // is returned, whether or not he won the final.
        for (int32_t f = record->playoff_fixtures.get_count() - 1; f >= 0; --f) {
            const auto* fixture = record->playoff_fixtures.get_as<PLAYOFF_FIXTURE>(f);
            if (fixture == nullptr || fixture->round + 1 != record->playoffs.max_round) continue;
            for (const int32_t team_id : {fixture->team_id0, fixture->team_id1}) {
                const TEAM* team = lookups().team(team_id);
                // The sub-league is the one the club belonged to in that year, so a club that has
                // since moved is still credited to its old one.
                if (team != nullptr && get_historical_sub_league(*team, year) == sub_league_index) return team_id;
            }
        }
    }
    return 0;
}

int32_t LEAGUE::get_first_season_year() const {
    // The oldest record sits at index 0; before any season is archived the current season is the
    // first.
    const auto* first = histories.get_as<LEAGUE_HISTORY>(0);
    return first != nullptr ? first->year : season_year;
}
