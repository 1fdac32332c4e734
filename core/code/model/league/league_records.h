// The small records a league holds: season histories, events, accomplishments, value pairs and expansion
// entries.
//
// LEAGUE_HISTORY is one finished season of a league with a copy of its
// structure and of its playoff block's season part; LEAGUE_EVENT one dated event of the world's
// calendar; LEAGUE_ACCOMPLISHMENT a player's accomplishment; LEAGUE_VALUE a
// position-keyed value of the league's value lists; EXPANSION_TEAM_ENTRY a
// team proposed for an expansion. Each stored record reads back exactly what
// it writes.
#pragma once

#include <cstdint>

#include "model/league/league_playoffs.h"
#include "model/stats/statistics_totals.h"
#include "zirk/calendar_date.h"
#include "zirk/data_device.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class DATA_IO;
class LEAGUE;

constexpr int32_t LEAGUE_HISTORY_SUB_LEAGUES = 2;
constexpr int32_t LEAGUE_HISTORY_FIELDING_POSITIONS = 10;
constexpr int32_t LEAGUE_HISTORY_ALL_STARS = 30;

// One finished season of a league (kept in the league's histories).
class LEAGUE_HISTORY : public DATA_DEVICE_CLIENT {
public:
    // The league data version this program writes; the fielding by position
    // is stored from version 24 on.
    static constexpr int32_t NEWEST_VERSION = 41;
    static constexpr int32_t FIRST_VERSION_WITH_POSITION_FIELDING = 24;
    // The smallest stored season (the older layout, empty names and lists).
    static constexpr int64_t MIN_STORED_SIZE =
        8 +
        LEAGUE_HISTORY_SUB_LEAGUES *
            (188 + 380 + 130 + 4 * 4 + 4 * (LEAGUE_HISTORY_FIELDING_POSITIONS + LEAGUE_HISTORY_ALL_STARS)) +
        PLAYOFF_ROUND_COUNT * (2 + 4) + 4 * 2 + 1 + 2 * 4 + 1 + 4 + 4;

    // Empty statistics, lists and round names, zero ids. With a league: its
    // id, and a copy of its structure (copy_structure).
    explicit LEAGUE_HISTORY(const LEAGUE* league = nullptr);
    // Deletes the fixtures, then the structure copy.
    ~LEAGUE_HISTORY() override;
    LEAGUE_HISTORY(const LEAGUE_HISTORY&) = delete;
    LEAGUE_HISTORY& operator=(const LEAGUE_HISTORY&) = delete;

    // Both directions in the newest layout.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // At the league version of the DATA_IO's stored forms. Reading replaces the lists.
    bool serialize(DATA_IO& io) override;

    // Appends to sub_leagues a copy of the structure of the league with
    // league_id in the game database (sub-leagues, divisions, team ids);
    // nothing when the league is not found.
    void copy_structure();
    // The same from a given list of SUB_LEAGUE.
    void copy_structure_from(const PTRARRAY& league_sub_leagues);
    // Empties teams and appends the TEAM of every team id of that
    // sub-league, respectively division, of the season's structure, in
    // order; ids that resolve to no team are skipped.
    void get_sub_league_teams(int32_t sub_league_index, PTRARRAY& teams) const;
    void get_division_teams(int32_t sub_league_index, int32_t division_index, PTRARRAY& teams) const;
    // Each division's places and games behind of the season, from its teams' season records of the year: by
    // winning percentage, games behind the first, the lowest games behind moved up to 0, the places by games
    // behind (every team 0 games behind is first). A division with fewer than two records keeps its values.
    // teams holds the teams by id (slot = id - 1); null: the loaded world's.
    void rebuild_standings(const PTRARRAY* teams = nullptr);

    int32_t year = 0;
    BATTING_STATS batting_stats[LEAGUE_HISTORY_SUB_LEAGUES];
    PITCHING_STATS pitching_stats[LEAGUE_HISTORY_SUB_LEAGUES];
    FIELDING_STATS fielding_stats[LEAGUE_HISTORY_SUB_LEAGUES];
    // Fielding by position code 0..9.
    FIELDING_STATS position_fielding_stats[LEAGUE_HISTORY_FIELDING_POSITIONS];
    int32_t best_hitter_id[LEAGUE_HISTORY_SUB_LEAGUES] = {};     // hitter award
    int32_t award10_winner_id[LEAGUE_HISTORY_SUB_LEAGUES] = {};  // the custom award
    int32_t best_pitcher_id[LEAGUE_HISTORY_SUB_LEAGUES] = {};    // pitcher award
    int32_t best_rookie_id[LEAGUE_HISTORY_SUB_LEAGUES] = {};     // rookie award
    int32_t best_manager_id[LEAGUE_HISTORY_SUB_LEAGUES] = {};    // not stored
    // Defense award per sub-league and position code 0..9.
    int32_t best_fielder_id[LEAGUE_HISTORY_SUB_LEAGUES][LEAGUE_HISTORY_FIELDING_POSITIONS] = {};
    int32_t league_id = 0;
    // The All-Star selections, up to 30 per sub-league.
    int32_t all_star[LEAGUE_HISTORY_SUB_LEAGUES][LEAGUE_HISTORY_ALL_STARS] = {};
    PTRARRAY sub_leagues;       // SUB_LEAGUE*, owned: the season's structure
    PTRARRAY playoff_fixtures;  // PLAYOFF_FIXTURE*, owned
    PLAYOFF_SEASON_BLOCK playoffs;  // the season's part of the playoff block
};

// One dated event of a league, owned by the world's event list.
class LEAGUE_EVENT : public DATA_DEVICE_CLIENT {
public:
    // The smallest stored event (empty name).
    static constexpr int64_t MIN_STORED_SIZE = 3 * 4 + 7 + 4 + 3;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    int32_t league_id = 0;
    CALENDAR_DATE start_date;
    int32_t type = 0;  // the league event code
    uint8_t event_over = 0;
    uint8_t deleted = 0;
    ZIRK_STRING name;
    int32_t gender = 0;  // not stored
    uint8_t needs_human_action = 0;
    int32_t event_id = 0;  // 1-based slot in the world's list
};

// The events by date (day, month and year): flag 0 the latest first, set the
// earliest; events of one day compare equal.
int16_t compare_league_events_by_date(const LEAGUE_EVENT* a, const LEAGUE_EVENT* b, int32_t flag);

constexpr int32_t LEAGUE_ACCOMPLISHMENT_VALUES = 5;

// A player's accomplishment recorded by the league; the values mean what
// the accomplishment's type says.
class LEAGUE_ACCOMPLISHMENT : public DATA_DEVICE_CLIENT {
public:
    static constexpr int64_t STORED_SIZE = 4 + 4 + 7 + 1 + 2 * (1 + LEAGUE_ACCOMPLISHMENT_VALUES);

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    int32_t player_id = 0;
    int32_t team_id = 0;
    CALENDAR_DATE date;
    uint8_t type = 0;  // 1..17
    int16_t year = 0;
    int16_t values[LEAGUE_ACCOMPLISHMENT_VALUES] = {};
};

// A key and a value; the league's value lists key them by position code.
class LEAGUE_VALUE : public DATA_DEVICE_CLIENT {
public:
    static constexpr int64_t STORED_SIZE = 1 + 4;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    uint8_t key = 0;
    int32_t value = 0;
};

// A new team proposed for an expansion.
class EXPANSION_TEAM_ENTRY {
public:
    EXPANSION_TEAM_ENTRY();

    ZIRK_STRING name;
    ZIRK_STRING nickname;
    ZIRK_STRING abbr;
    int32_t selection = -1;
};
