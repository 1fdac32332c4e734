// TEAM_HISTORY: one completed season of one team (also a manager's or coach's season record), its stored form
// and the team's queries over its records.
//
// A team keeps one record per completed season in TEAM::histories, oldest
// first; every COACH and HUMAN_MANAGER keeps one per season and team managed.
// The record owns its texts, its statistics totals and the player ids of
// final_roster. The stored form has no version condition inside the record.
#pragma once

#include <cstdint>
#include <vector>

#include "model/stats/statistics_totals.h"
#include "zirk/data_device.h"
#include "zirk/ptrarray.h"
#include "zirk/typed_lists.h"
#include "zirk/zirk_string.h"

class DATA_IO;
struct FINANCIAL_BLOCK;

// Playoff series a season record keeps.
constexpr int32_t TEAM_HISTORY_PLAYOFF_SERIES = 10;
// Bytes of one stored record with an empty final roster and empty texts.
constexpr int32_t TEAM_HISTORY_MIN_STORED_SIZE = 922;

// One playoff series of the season, seen from the record's team.
struct TEAM_HISTORY_SERIES {
    int32_t opponent_id = 0;
    int16_t round = 0;
    uint8_t wins = 0;    // games this team won in the series
    uint8_t losses = 0;  // games this team lost in the series
};

class TEAM_HISTORY : public DATA_DEVICE_CLIENT {
public:
    // An empty record. With a nonzero team id the record takes that team's
    // league and sub-league and the team's division index within the
    // sub-league (0 when the team is in no division or cannot be found).
    explicit TEAM_HISTORY(int32_t team_id = 0);
    ~TEAM_HISTORY() override;
    TEAM_HISTORY(const TEAM_HISTORY&) = delete;
    TEAM_HISTORY& operator=(const TEAM_HISTORY&) = delete;

    // The stored form. Reading replaces the final roster and sets the
    // figures that are not stored to 0; false at the first failed transfer
    // or for a roster count that cannot fit into what remains of the device.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // Both directions; the DATA_IO's version is not consulted.
    bool serialize(DATA_IO& io) override;

    // The final roster: number of ids, the id at index (0 when out of range),
    // append one id, empty the list.
    int32_t get_final_roster_count() const;
    int32_t get_final_roster_id(int32_t index) const;
    bool add_final_roster_id(int32_t player_id);
    void clear_final_roster();

    // Copies a team's season money (same field order) into the record and back.
    void set_finances(const FINANCIAL_BLOCK& finances);
    void get_finances(FINANCIAL_BLOCK& finances) const;

    // --- Fields -----------------------------------------------------------------
    int32_t year = 0;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;
    int16_t g = 0;
    int16_t w = 0;
    int16_t l = 0;
    int16_t pos = 0;  // place in the division
    double pct = 0.0;
    double gb = 0.0;
    int16_t streak = 0;
    int16_t magic_number = 0;
    // The season's money, in base currency units, in the team's block order.
    int32_t gate_revenue = 0;
    int32_t media_revenue = 0;
    int32_t merchandising_revenue = 0;
    int32_t other_revenue = 0;  // not stored
    int32_t revenue_sharing = 0;
    int32_t playoff_revenue = 0;
    int32_t cash = 0;
    int32_t player_expenses = 0;
    int32_t staff_expenses = 0;
    int32_t stadium_expenses = 0;  // not stored
    int32_t attendance = 0;
    int16_t fan_interest = 0;
    int16_t fan_loyalty = 0;
    int16_t fan_modifier = 0;
    double ticket_price = 0.0;  // not stored
    int32_t media_contract = 0;
    int32_t media_contract_expires = 0;
    int32_t budget = 0;
    int32_t previous_balance = 0;  // not stored
    int16_t market = 0;
    int16_t owner_expectation = 0;       // not stored
    int32_t scouting_budget = 0;         // not stored
    int32_t scouting_amateur = 0;        // not stored
    int32_t scouting_major = 0;          // not stored
    int32_t scouting_minor = 0;          // not stored
    int32_t scouting_international = 0;  // not stored
    // What the team was called that season.
    ZIRK_STRING name;
    ZIRK_STRING nickname;
    ZIRK_STRING abbr;
    int32_t team_id = 0;
    int32_t best_hitter_id = 0;  // player ids, 0 none
    int32_t best_pitcher_id = 0;
    int32_t best_rookie_id = 0;
    // A HUMAN_MANAGER id when human_manager is 1, else a COACH id.
    int32_t manager_id = 0;
    int32_t league_id = 0;
    int32_t sub_league_id = 0;
    int32_t division_id = 0;  // the division's index within its sub-league
    uint8_t made_playoffs = 0;
    uint8_t won_playoffs = 0;
    uint8_t fired = 0;  // the manager lost his job during the season
    uint8_t position_in_division = 0;
    ID_LIST final_roster;      // the active roster at the season's end
    int16_t season_score = 0;  // 0..100, how the owner judged the season
    uint8_t human_manager = 0;
    uint8_t manager_of_the_year = 0;
    TEAM_HISTORY_SERIES playoff_series[TEAM_HISTORY_PLAYOFF_SERIES];
};

// A new empty season record, as the stored lists of season records make each element they read.
inline TEAM_HISTORY* make_team_history() { return new TEAM_HISTORY(0); }

// Season records put away in memory (a retired coach's, a team's past seasons): the packed bytes of their
// stored form together with what the form leaves out and the world keeps while it is loaded, so that they
// come back as they were. Packing fails (false) for a list holding a null entry. Unpacking appends the
// records to the list; false, the list as it was, when the bytes do not read back.
bool pack_season_records(const PTRARRAY& seasons, std::vector<uint8_t>& packed);
// Puts the records away after those already in packed, which stay packed as they are: what a put-away costs
// follows the records added, not those put away before. False, packed as it was, when packing fails.
bool append_season_records(const PTRARRAY& seasons, std::vector<uint8_t>& packed);
bool unpack_season_records(const std::vector<uint8_t>& packed, PTRARRAY& seasons);
// Writes a list of season records in its stored form (as io_owned_list does) from records put away followed by
// those newer in memory: the stored forms put away are copied as they are. False, the DATA_IO failed, when
// the packed bytes do not read.
bool write_season_records(DATA_IO& io, const std::vector<uint8_t>& packed, const PTRARRAY& newer);

// By the winning percentage: the flag set puts the lowest first, clear the highest; no tie-break.
int16_t compare_team_histories_by_pct(const TEAM_HISTORY* a, const TEAM_HISTORY* b, int32_t flag);
// By the games behind: the flag set puts the fewest first, clear the most; no tie-break.
int16_t compare_team_histories_by_gb(const TEAM_HISTORY* a, const TEAM_HISTORY* b, int32_t flag);

// --- A team's queries over its season records ----------------------------------------

class TEAM;

// Empties the season batting, pitching, bullpen, starter and fielding totals
// and the season record (games to magic number).
void reset_season_stats(TEAM& team);
// Season records with won_playoffs set.
int32_t count_championships(const TEAM& team);
// The first season record of the team's histories of that year; null when there is none.
TEAM_HISTORY* find_team_history(const TEAM& team, int32_t year);
// One season of a team as the pages and reports show it.
struct TEAM_SEASON_TOTALS {
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;
    int16_t g = 0;
    int16_t w = 0;
    int16_t l = 0;
    int16_t pos = 0;
    double pct = 0.0;
    double gb = 0.0;
    int16_t streak = 0;
    int16_t magic_number = 0;
    bool found = false;  // a season of the team: the running one, or a record of that year
};
// The team's season of that year: the running season for its league's current season year (while no record
// of that year is written yet: the new season's reset comes before the year turns), otherwise every season
// record of that year added up (a team that changed leagues during the season has two), the record's games,
// wins, place and the rest those of the last of them.
void load_season_totals(const TEAM& team, int32_t year, TEAM_SEASON_TOTALS& totals);
// The team's all-time record in the league: the wins and losses of every season record of the league, the
// running season's too while the team plays in the league and its newest record (of any league) is not of
// the league's current season; pct = wins / (wins + losses) when there is any; the playoff appearances in
// streak and the championships in magic_number.
void sum_franchise_record(const TEAM& team, int32_t league_id, TEAM_SEASON_TOTALS& totals);
// sub_league_id of the first season record of that year; else the team's own.
int32_t get_historical_sub_league(const TEAM& team, int32_t year);
// The year of the first season record when it is of that league (or league_id
// is 0); otherwise the league's (the team's own when 0 and there is no
// record) first league history year, else its current season year; 0 when no
// such league exists.
int32_t get_first_season(const TEAM& team, int32_t league_id);
// With current_season: the season year of the league (the team's own when 0).
// Otherwise the newest record's year when it is of that league (or league_id
// is 0), else the season year of the league (the team's own when 0 and there
// is no record); 0 when no such league exists.
int32_t get_last_season(const TEAM& team, int32_t league_id, bool current_season);
// The team is active and in that league now, or a season record is of it.
bool has_played_in_league(const TEAM& team, int32_t league_id);
// out = the names ("name nickname") of the team's records in its current
// league, oldest first, joined by ", "; a name equal to the one before it or
// to the current name is left out, so only repeats in a row fold.
void get_former_names(const TEAM& team, ZIRK_STRING& out);
