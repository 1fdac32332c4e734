// The import of a previous version's league history: the files its history converter writes (the record's
// table layout) become the league's and its clubs' history before the current season, its players' lines and
// awards, and retired players for the people who appear only in the history.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "creation/historical/historical_tables.h"
#include "zirk/folder.h"

class DATABASE;
class LEAGUE;
class LEAGUE_HISTORY;
class PLAYER;
class PTRARRAY;

// The texts the import answers.
extern const char* const HALVEX_IMPORT_COMPLETE;
extern const char* const HALVEX_LOAD_FAILED;

class HALVEX_IMPORTER {
public:
    HALVEX_IMPORTER(DATABASE& database, const std::string& folder, LEAGUE& league);

    // The whole import, then the save: "Import Complete!", "Could not load database!" (nothing changed), or
    // the save's failure.
    std::string import_history();

    // --- The steps ------------------------------------------------------------------------------
    // Reads every player, statistics, award and Hall of Fame file, then links the league's players to their
    // record ids (birth year and exact names). False, nothing changed, when a required file is missing.
    bool load_files();
    // The seasons before the league's own from the converted Teams.csv: sub-leagues, divisions, club records
    // (a folded franchise an inactive club of the league) and the World Series; the clubs' record ids from
    // TeamsFranchises.csv.
    void import_team_history();
    // Every player row: a present player gets his fielding lines, his lines' clubs and his rookie and fielding
    // awards; any other becomes a retired player of the history with all his lines and awards.
    void import_players();
    // The award, All-Star and Hall of Fame slots of the histories, then the season accomplishments of the
    // active players.
    void import_awards();

    // The position 1..9 with the most games among the player's fielding lines of the season (the lowest on
    // ties); 0 when none has games.
    static int32_t get_primary_fielding_position(const PLAYER& player, int32_t season);

    int32_t last_history_season() const { return last_history_season_; }

private:
    PLAYER* import_player(const HISTORICAL_ROW& row);
    void import_batting_lines(PLAYER& player);
    void import_pitching_lines(PLAYER& player);
    void import_fielding_lines(PLAYER& player);
    void set_batting_line_teams(PLAYER& player);
    void set_pitching_line_teams(PLAYER& player);
    void import_player_awards(PLAYER& player, bool all_awards);
    void set_fielding_experience(PLAYER& player);
    template <typename LINE>
    void fill_line_teams(PTRARRAY& lines, const std::vector<HISTORICAL_ROW>& rows,
                         const std::unordered_multimap<std::string, size_t>& index, const std::string& id);
    int32_t team_of_season(int32_t season, const std::string& code) const;
    // The history sub-league id of an abbreviation in the season; the last one found when there is none.
    int32_t sub_league_of(const LEAGUE_HISTORY* history, const std::string& abbr, int32_t& last) const;
    // The rows of a table, in the files' column order: a header line and the lines whose year is past the
    // history are passed over, and so is a row of the players' or their statistics' tables (checked) that holds
    // what no player or season can (historical_row_rule), named in the log by its file, line and field. False
    // when the file is missing.
    bool read_rows(const char* file, int32_t year_column, int32_t before_year, std::vector<HISTORICAL_ROW>& rows,
                   bool append_comma = false, HISTORICAL_TABLE checked = HISTORICAL_TABLE_COUNT) const;
    // The player's rows of a table.
    std::vector<const HISTORICAL_ROW*> rows_of(const std::vector<HISTORICAL_ROW>& rows,
                                               const std::unordered_multimap<std::string, size_t>& index,
                                               const std::string& id) const;

    DATABASE& database_;
    FOLDER folder_;
    LEAGUE& league_;
    int32_t league_id_ = 0;
    int32_t season_ = 0;
    int32_t last_history_season_ = 0;
    std::vector<HISTORICAL_ROW> players_, batting_, pitching_, fielding_, all_stars_, awards_, hall_of_fame_;
    std::unordered_multimap<std::string, size_t> batting_index_, pitching_index_, fielding_index_, awards_index_,
        all_stars_index_;
    std::unordered_map<std::string, PLAYER*> by_record_id_;
};

// Imports the history of the converted files in the folder into the league and saves the game; the answer
// is the text to show.
std::string import_halvex_history(DATABASE& database, LEAGUE& league, const std::string& folder);
