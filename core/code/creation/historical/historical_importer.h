// The historical importer: builds a league of a real season from the tables of the
// historical baseball record in the database's historical data folder.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "creation/historical/historical_tables.h"
#include "model/stats/simulation_tallies.h"
#include "model/stats/statistics_totals.h"

class BASIC_BATTING_STATS;
class CALENDAR_DATE;
class BASIC_FIELDING_STATS;
class BASIC_PITCHING_STATS;
class DATABASE;
class LEAGUE;
class LEAGUE_HISTORY;
class PARK;
class PLAYER;
class PTRARRAY;
class SUB_LEAGUE;
class TEAM;
class TEAM_HISTORY;

// The import options under their own names: views of the database's import
// settings (which are not stored), and the league that a later import fills.
struct HISTORICAL_IMPORT_OPTIONS {
    explicit HISTORICAL_IMPORT_OPTIONS(DATABASE& database);
    int32_t& import_year;
    int32_t& adjust_hitters_ab;
    int32_t& weaken_hitters_ab;
    int32_t& adjust_pitchers_ip;
    int32_t& weaken_pitchers_ip;
    int32_t& potential_basis;
    uint8_t& random_lr_splits;
    uint8_t& keep_season_stats;
    uint8_t& import_complete_history;
    uint8_t& neutralized_stats;
    uint8_t& import_players;
    uint8_t& into_draft_pool;
    uint8_t& fielding_basis;
    uint8_t& stamina_basis;
};

// Points the database's historical data folder at "$MYCUSTDATA/stats" (made when missing) unless it holds
// the record's Teams.csv.
void use_default_historical_folder(DATABASE& database);

// The text of the refusal of neutralized statistics without their tables.
extern const char* const HISTORICAL_NEUTRALIZED_MISSING_TEXT;

// The rows kept of one table: file order, and for each player id the rows of that id in file order.
struct HISTORICAL_ROW_LIST {
    std::vector<HISTORICAL_ROW> rows;
    std::unordered_map<std::string, std::vector<int32_t>> by_player;
    void add(HISTORICAL_ROW& row);
    // The indexes of the player's rows (empty when he has none).
    const std::vector<int32_t>& of_player(const std::string& id) const;
};

class HISTORICAL_IMPORTER {
public:
    explicit HISTORICAL_IMPORTER(DATABASE& target);
    ~HISTORICAL_IMPORTER();
    HISTORICAL_IMPORTER(const HISTORICAL_IMPORTER&) = delete;
    HISTORICAL_IMPORTER& operator=(const HISTORICAL_IMPORTER&) = delete;

    // The new league of the options' season with its clubs, and (as asked) the
    // history of the seasons before it. False at the first step that fails; the league made so far is then
    // taken out again. A table the folder lacks or that holds nothing of the season, and a league whose
    // clubs got no position player, fail it with failure() naming what is wrong.
    bool import_new_league();
    // What made the last import fail, for the user ("" when it did not fail or gave no reason).
    const std::string& failure() const { return failure_; }

    // The players whose debut falls in the season, into the target league: signed by their clubs (to_teams)
    // and aged to the world's date, or into its draft pool a year older. False when the record has none.
    bool import_new_season_players(bool to_teams);

    // One player of the record (historical_player_id, in any letter case) into the league of
    // target_league_id: a free agent, or a prospect of its draft pool with into_draft_pool. False when the
    // record has no such player.
    bool import_player();
    // The club of the record's season (import_year) with the club code, into the sub-league and division of
    // the league of target_league_id: "<nickname> <season>" with its ballpark, players, contracts, owner and
    // finances. False, nothing added, when the season has no such club or no player of it.
    bool import_team(int32_t sub_league, int32_t division, const std::string& team_code);

    // --- The steps ----------------------------------------------------------------------------
    // The player rows of the season's debut players and their statistics rows.
    bool load_debut_rows();
    // The rows of one club's players of the season, and of one player.
    bool load_team_rows(const std::string& team_code);
    bool load_player_rows();
    // Makes, places and rates the debut players the load kept; copies their photographs.
    bool import_debut_players(bool to_teams);
    // The league of the season with its sub-leagues, divisions, clubs, parks and era settings.
    bool create_league_structure();
    // import_new_league without taking a failed league out again.
    bool build_new_league();
    // Whether a club of the new league got a player who is not a pitcher.
    bool has_position_players() const;
    // The rows of every table that the league's players need; true at once when no players are imported.
    bool load_league_rows();
    bool read_league_rows();  // load_league_rows without closing its progress dialog
    // The season's league batting line (scaled to 550 at-bats) from "era_stats.txt";
    // with_league also stores the raw totals in the target league.
    void import_league_averages(bool with_league);
    // The team history of every season before the import year (and the year itself with the season's
    // statistics kept): standings, team lines, the final series and the champions.
    bool import_league_history();
    // Every kept player row becomes a player with his season lines and awards: on the roster of his club of
    // the season, a free agent of the league when his club is none of its clubs, or retired without a line of
    // the season.
    bool import_league_players();
    // The awards, All-Star selections and Hall of Fame elections of the seasons of the league's history.
    void import_award_history();
    // One player of a player row, added to the target database.
    PLAYER* create_player(const HISTORICAL_ROW& row);
    // His season lines, the real and second-set copies, his first position, awards and All-Star selections;
    // the lines of the import season add their intentional walks, wild pitches, balks and passed balls (of a line
    // of one fielding row) to the database's tallies.
    void import_batting_lines(PLAYER& player);
    void import_pitching_lines(PLAYER& player);
    void import_fielding_lines(PLAYER& player);
    void import_player_awards(PLAYER& player);
    // His pitcher role, stamina, pitching experience and ground-ball tendency from his pitching lines.
    void compute_pitcher_role_and_stamina(PLAYER& player);
    // His pitch talents from the grades of the player row (none in the public record).
    void read_pitch_talents(PLAYER& player, const HISTORICAL_ROW& row);
    // His potential: talent blocks from the stretch of his career the potential basis chooses, his position of
    // the season, ground-ball tendency and velocity.
    void compute_potential_ratings(PLAYER& player);
    // His position of the season and his current batting, pitching and pitch ratings from the lines of the
    // rating window around the season.
    void compute_current_ratings(PLAYER& player);
    // His speed, stealing, baserunning and bunting from his batting lines around the season, the seasons a
    // position player played before it, his durability from the season's games, then his service time.
    void compute_running_ratings(PLAYER& player);
    // His fielding ratings against the season's fielding by position, then his career fielding lines cut
    // to the seasons before the import year (with it when its statistics are kept).
    void compute_imported_fielding_ratings(PLAYER& player);

    // --- What the steps leave -----------------------------------------------------------------
    int32_t league_id() const { return league_id_; }
    bool designated_hitter() const { return designated_hitter_ != 0; }
    const BATTING_STATS& league_average() const { return league_average_; }
    const HISTORICAL_ROW_LIST& rows(HISTORICAL_TABLE table) const { return rows_[table]; }
    const std::vector<std::string>& player_ids() const { return player_ids_; }
    const std::vector<PLAYER*>& created_players() const { return created_; }
    bool is_listed_player(const std::string& id) const { return listed_.count(id) != 0; }
    // The league that the import filled (also the options' target league).
    int32_t target_league_id = 0;

private:
    void list_player(const std::string& id);
    // The id of the league's club of a line's season and club code; 0 when none.
    int32_t team_of_line(int32_t year, const std::string& code) const;
    // The club code of the player's first stint of the season, taken once.
    void take_team_code(PLAYER& player, const HISTORICAL_ROW& row);
    // A line of the import season adds its count of a rare event to the database's tallies of the season.
    void count_season_events(SIMULATION_TALLY kind, int32_t year, int32_t count);
    BASIC_BATTING_STATS* batting_line_of(const HISTORICAL_ROW& row) const;
    BASIC_PITCHING_STATS* pitching_line_of(const HISTORICAL_ROW& row) const;
    BASIC_FIELDING_STATS* fielding_line_of(const HISTORICAL_ROW& row, int32_t position, double share,
                                           int32_t games) const;
    // Reads one table, keeping the rows the filter accepts; false when a required table is missing.
    // The fielding of the league's active players by position (this season and the last; every season when
    // that leaves first base without putouts), which a single import's players are measured against.
    void sum_active_fielding();
    // A player of a single import: made, rated, aged to the world's date and valued.
    PLAYER* create_single_import_player(const HISTORICAL_ROW& row);
    // With only_listed the rows of players not listed are passed over before they are split (keep must refuse
    // them too).
    bool load_table(HISTORICAL_TABLE table, const std::function<bool(const HISTORICAL_ROW&)>& keep,
                    const std::function<void(const HISTORICAL_ROW&)>& lists = nullptr, bool only_listed = false);

    DATABASE& target_;
    HISTORICAL_IMPORT_OPTIONS options_;
    int32_t league_id_ = 0;
    BATTING_STATS league_average_;
    uint8_t designated_hitter_ = 0;
    FIELDING_STATS position_fielding_[11];  // the season's fielding by position 0..10
    uint8_t neutralized_ = 0;
    HISTORICAL_ROW_LIST rows_[HISTORICAL_TABLE_COUNT];
    std::vector<std::string> player_ids_;
    std::string failure_;
    std::unordered_set<std::string> listed_;
    std::vector<PLAYER*> created_;  // not owned
    mutable std::map<std::pair<int32_t, std::string>, int32_t> line_teams_;  // season and club code: team id
};

// The player's birth year moved by some years (a day past the end of its month is dropped, as a date has none
// there) and his age at today; below 15 he is made 21 plus his seasons of experience instead.
void move_historical_birth_year(PLAYER& player, int32_t years, const CALENDAR_DATE& today);

// A player row's person: his record id, birth date (repaired where the record has no day or month) and age on
// 1 January of the season, names, nation, birth city, languages, a random uniform number, the five hidden
// numbers, body, bats and throws.
void read_historical_person(DATABASE& database, PLAYER& player, const HISTORICAL_ROW& row, int32_t season);
// A club's season record from its Teams row (the caller sets its ids): name, place, games, record, attendance,
// batting and pitching totals (added to the season's totals of the sub-league slot) and playoff marks.
void set_historical_team_line(TEAM_HISTORY& line, const HISTORICAL_ROW& row, LEAGUE_HISTORY& history, int32_t slot,
                              const std::string& city, const std::string& nickname);

// The position 1..last_position with the most games among the fielding lines (of the season, when one is
// given), the lowest winning a tie; 0 when none has games.
int32_t most_played_position(const PTRARRAY& fielding_lines, int32_t last_position, int32_t season = -1);

// The file name stem of a player's photograph: "J. R." and "Abc" give "J_R_Abc".
std::string historical_photo_stem(const std::string& first_name, const std::string& last_name);
// A pitch grade of the record (1 best .. 5) as a pitch talent rating; 0 for any other grade.
int32_t pitch_grade_to_rating(int32_t grade);
// The position number of a fielding row's position text: "P" 1 .. "RF" 9, anything else 10.
int32_t historical_position_number(const std::string& text);
// The record's code of its award for the season's best pitcher.
extern const char* const HISTORICAL_PITCHING_AWARD_CODE;
// The award of an award row's code: 4 best pitcher, 5 most valuable player, 6 rookie, 7 fielding; 0 for any other.
int32_t historical_award_id(const std::string& text);

// The team name rule: the city and nickname of a club's full name. The league
// structure joins "45 s" into "45s" first (join_45s).
void split_historical_team_name(const std::string& full_name, bool join_45s, std::string& city,
                                std::string& nickname);
// A club's ballpark of a Teams row: its name, and every park factor halfway between the row's batting park
// factor and neutral (neutral when the row has none).
void set_historical_park(PARK& park, const HISTORICAL_ROW& row);
// The divisions of a sub-league from its clubs by division code (0 east or none, 1 central, 2 west), in their
// order; an eastern division is named only beside a central or western one.
void add_historical_divisions(SUB_LEAGUE& sub_league, const std::vector<TEAM*> (&groups)[3]);
// The playoff rounds of a season of the record: the mode by the first sub-league's divisions, the structure
// derived again, and the series lengths of the era.
void set_historical_playoffs(LEAGUE& league, int32_t year);
// The games a club plays in a season of the record.
int16_t historical_games_per_team(int32_t year);
