// The historical importer: its options, its row lists, the load step and the order of a league import.
#include "creation/historical/historical_importer.h"

#include "creation/historical/historical_database_file.h"
#include "database/database.h"
#include "database/league_removal.h"
#include "model/player/player.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "zirk/folder.h"
#include "zirk/zirk_string.h"

// Runs the import of a new league as a chain of steps that ends at the first failure.
// import_new_league calls build_new_league, which makes the clubs, reads the rows, then adds
// history, players and awards as asked, and it takes the league out again when a step fails.
// load_table fills one row list per table and, on the way, the list of player ids that later
// tables are filtered by, so the order of the tables matters. failure_ carries the reason out to
// the caller when a step gave one.
const char* const HISTORICAL_NEUTRALIZED_MISSING_TEXT =
    "Neutralized statistics need Batting2.csv and Pitching2.csv in the historical data folder.";

// Binds references, not copies: a write through an option changes import_settings at once, and the
// database has to outlive this object. The slot numbers are the only link between a setting and
// its name here.
HISTORICAL_IMPORT_OPTIONS::HISTORICAL_IMPORT_OPTIONS(DATABASE& database)
    : import_year(database.import_settings.start_year),
      adjust_hitters_ab(database.import_settings.counts[0]),
      weaken_hitters_ab(database.import_settings.counts[1]),
      adjust_pitchers_ip(database.import_settings.counts[2]),
      weaken_pitchers_ip(database.import_settings.counts[3]),
      potential_basis(database.import_settings.mode),
      random_lr_splits(database.import_settings.options[0]),
      keep_season_stats(database.import_settings.options[1]),
      import_complete_history(database.import_settings.options[2]),
      neutralized_stats(database.import_settings.options[3]),
      import_players(database.import_settings.options[4]),
      into_draft_pool(database.import_settings.options[5]),
      fielding_basis(database.import_settings.options[6]),
      stamina_basis(database.import_settings.options[7]) {}

void use_default_historical_folder(DATABASE& database) {
    // Until a folder can be chosen, the record is read from "$MYCUSTDATA/stats" unless the folder already
    // holds it.
    FOLDER& folder = database.import_settings.folder;
    if (folder.file_exists("Teams.csv")) return;
    FOLDER stats;
    if (stats.set_path("$MYCUSTDATA/stats", true)) folder = stats;
}

void HISTORICAL_ROW_LIST::add(HISTORICAL_ROW& row) {
    // The index is taken before the push, so it equals the new row's position, and the id is read
    // before the move below takes the row's fields away.
    by_player[historical_field(row, 0)].push_back(static_cast<int32_t>(rows.size()));
    rows.push_back(std::move(row));
}

// An id without rows gets one shared empty list, so a caller can loop over the result without a
// test, and the lookup adds no entry to the map.
const std::vector<int32_t>& HISTORICAL_ROW_LIST::of_player(const std::string& id) const {
    static const std::vector<int32_t> none;
    const auto found = by_player.find(id);
    return found == by_player.end() ? none : found->second;
}

// neutralized_ is a copy made here, while options_ refers to the live settings, so a later change
// of that setting shows in options_ but not in neutralized_.
HISTORICAL_IMPORTER::HISTORICAL_IMPORTER(DATABASE& target)
    : target_(target), options_(target), neutralized_(target.import_settings.options[3]) {}

HISTORICAL_IMPORTER::~HISTORICAL_IMPORTER() { ui_services().close_progress_dialog(); }

// The set refuses an id it already has, so player_ids_ holds each player once, in the order he was
// first met.
void HISTORICAL_IMPORTER::list_player(const std::string& id) {
    if (listed_.insert(id).second) player_ids_.push_back(id);
}

bool HISTORICAL_IMPORTER::load_table(HISTORICAL_TABLE table, const std::function<bool(const HISTORICAL_ROW&)>& keep,
                                     const std::function<void(const HISTORICAL_ROW&)>& lists, bool only_listed) {
    HISTORICAL_ROW_LIST& list = rows_[table];
    const std::function<bool(const std::string&)> listed_id =
        only_listed ? std::function<bool(const std::string&)>([this](const std::string& id) { return is_listed_player(id); })
                    : std::function<bool(const std::string&)>();
    const HISTORICAL_READ read = read_historical_table(
        target_.import_settings.folder, table,
        [&](HISTORICAL_ROW& row) {
            // lists sees the row first, because add moves it away and because keep may ask whether
            // the player is listed. A row can thus list its player and still be dropped.
            if (lists) lists(row);
            if (keep(row)) list.add(row);
        },
        nullptr, listed_id);
    ui_services().step_progress_dialog();
    // A reason already noted is not overwritten, and a read that fails in another way returns
    // false without one.
    if (read == HISTORICAL_READ_MISSING && failure_.empty())
        failure_ = std::string("The historical data folder lacks the table ") + historical_table_file(table) + ".";
    return read == HISTORICAL_READ_OK;
}

bool HISTORICAL_IMPORTER::load_league_rows() {
    if (options_.import_players == 0) return true;
    // The progress dialog the reading shows goes also when a table fails.
    const bool loaded = read_league_rows();
    ui_services().close_progress_dialog();
    return loaded;
}

// Batting and pitching come first because they decide which players are listed, and later filters
// ask for that list. With neutralized statistics Batting2 and Pitching2 do the listing instead, so
// the tables read before them cannot be filtered by player.
bool HISTORICAL_IMPORTER::read_league_rows() {
    const int32_t y0 = options_.import_year;
    const bool history = options_.import_complete_history != 0;
    const bool neutralized = neutralized_ != 0;
    auto year = [](const HISTORICAL_ROW& row, int32_t column = 1) { return historical_int(row, column); };
    // Reaches 25 seasons to either side, both ends included: 1950 keeps 1925 to 1975, and with the
    // complete history everything up to 1975.
    auto window = [&](int32_t y) { return y <= y0 + 25 && (history || y >= y0 - 25); };
    // Awards and All-Star rows stop at the import season: 1950 keeps 1925 to 1950.
    auto up_to = [&](int32_t y) { return y <= y0 && (history || y >= y0 - 25); };
    auto listed = [&](const HISTORICAL_ROW& row) { return is_listed_player(historical_field(row, 0)); };
    auto history_or_listed = [&](const HISTORICAL_ROW& row) {
        return (history && year(row) <= y0) || listed(row);
    };
    const std::function<void(const HISTORICAL_ROW&)> selects = [&](const HISTORICAL_ROW& row) {
        const int32_t y = year(row);
        // Without the history a line in the import season itself is needed: a player with lines in
        // 1949 and 1951 only is not listed for 1950, though those batting or pitching rows are
        // kept.
        if (history ? y <= y0 : y == y0) list_player(historical_field(row, 0));
    };

    // From the converted file (loaded under its own progress first) the tables are sorted out of its records;
    // else they are read from their files.
    bool damaged = false;
    const bool converted = open_historical_database(target_.import_settings.folder, &damaged) != nullptr;
    ui_services().show_progress_dialog("Please wait...", converted ? "Sorting Database" : "Loading Database", 0, false);
    const auto in_window = [&](const HISTORICAL_ROW& row) { return window(year(row)); };
    if (!load_table(HISTORICAL_BATTING, in_window, neutralized ? std::function<void(const HISTORICAL_ROW&)>() : selects)) return false;
    if (!load_table(HISTORICAL_PITCHING, in_window, neutralized ? std::function<void(const HISTORICAL_ROW&)>() : selects)) return false;
    // The season's statistics tables must hold the season: an empty one is named.
    for (const HISTORICAL_TABLE table : {HISTORICAL_BATTING, HISTORICAL_PITCHING}) {
        bool found = false;
        // The window spans many seasons, so a table can have rows and still lack the import
        // season.
        for (const HISTORICAL_ROW& row : rows_[table].rows) found = found || year(row) == y0;
        if (!found) {
            failure_ = std::string("The table ") + historical_table_file(table) + " of the historical data folder holds no line of " +
                       std::to_string(y0) + ".";
            return false;
        }
    }
    if (!neutralized && player_ids_.empty()) return false;
    // Nobody is listed yet in a neutralized import, so the whole window is kept; without the
    // history, a test of the list would drop every row.
    const auto fielding = [&](const HISTORICAL_ROW& row) {
        return window(year(row)) && (neutralized || history_or_listed(row));
    };
    if (!load_table(HISTORICAL_FIELDING, fielding)) return false;
    {
        bool found = false;
        for (const HISTORICAL_ROW& row : rows_[HISTORICAL_FIELDING].rows) found = found || year(row) == y0;
        if (!found) {
            failure_ = std::string("The table ") + historical_table_file(HISTORICAL_FIELDING) +
                       " of the historical data folder holds no line of " + std::to_string(y0) + ".";
            return false;
        }
    }
    if (!load_table(HISTORICAL_FIELDING_OF, fielding)) return false;
    const auto second_fielding = [&](const HISTORICAL_ROW& row) {
        return window(year(row)) && history_or_listed(row);
    };
    if (!neutralized) {
        if (!load_table(HISTORICAL_FIELDING2, second_fielding)) return false;
    } else {
        if (!load_table(HISTORICAL_BATTING2, in_window, selects)) return false;
        if (!load_table(HISTORICAL_PITCHING2, in_window, selects)) return false;
        if (!load_table(HISTORICAL_FIELDING2, second_fielding)) return false;
        if (!load_table(HISTORICAL_FIELDING_OF2, second_fielding)) return false;
    }
    if (!load_table(HISTORICAL_ALLSTAR, [&](const HISTORICAL_ROW& row) {
            return up_to(year(row)) && (history || listed(row));
        }))
        return false;
    if (!load_table(HISTORICAL_UNI_NUMBERS, [&](const HISTORICAL_ROW& row) { return year(row) == y0; }))
        return false;
    if (!load_table(HISTORICAL_AWARDS, [&](const HISTORICAL_ROW& row) {
            return up_to(year(row, 2)) && (history || listed(row));
        }))
        return false;
    // These rows are kept for listed and unlisted players alike and have no lower year limit,
    // unlike the awards above.
    if (!load_table(HISTORICAL_HALL_OF_FAME, [&](const HISTORICAL_ROW& row) {
            return year(row) <= y0 && historical_field(row, 6) == "Y" && historical_field(row, 7) == "Player";
        }))
        return false;
    // Player rows are keyed by column 1.
    HISTORICAL_ROW_LIST& players = rows_[HISTORICAL_MASTER];
    const HISTORICAL_READ read =
        read_historical_table(target_.import_settings.folder, HISTORICAL_MASTER, [&](HISTORICAL_ROW& row) {
            if (!is_listed_player(historical_field(row, 1))) return;
            const std::string id = historical_field(row, 1);
            // Filled by hand because HISTORICAL_ROW_LIST::add would key the rows by column 0. The
            // table is read last, when the list of players is complete.
            players.by_player[id].push_back(static_cast<int32_t>(players.rows.size()));
            players.rows.push_back(std::move(row));
        });
    return read == HISTORICAL_READ_OK;
}

bool HISTORICAL_IMPORTER::import_new_league() {
    // A mass reader: the league's people and their lines own just their texts.
    const ZIRK_STRING_BULK_LOAD bulk_load;
    failure_.clear();
    const bool imported = build_new_league();
    // Without a league id the failure came before a league was made, as when the neutralized
    // tables are absent, and there is nothing to take out.
    if (!imported && league_id_ > 0) {
        // A failed import leaves the setup as it was: the league goes, and the players made for it with it.
        delete_league(target_, league_id_, true);
        league_id_ = 0;
        for (PLAYER* player : created_) {
            if (player == nullptr) continue;
            // The players are only marked deleted here, not freed, and must also leave
            // active_players. That list is walked from the end so that a removal does not disturb
            // the indexes still to come.
            player->deleted = 1;
            for (int32_t a = target_.active_players.get_count() - 1; a >= 0; --a)
                if (target_.active_players.get(a) == player) target_.active_players.remove_at(a);
        }
    }
    return imported;
}

bool HISTORICAL_IMPORTER::has_position_players() const {
    // The import puts a player on the roster of a club of the new league, or leaves him a free agent.
    for (const PLAYER* player : created_)
        if (player != nullptr && player->retired == 0 && player->free_agent == 0 && player->position >= 2) return true;
    return false;
}

bool HISTORICAL_IMPORTER::build_new_league() {
    // Neutralized statistics come from the program's own tables; without them nothing is built.
    if (neutralized_ != 0 && (!target_.import_settings.folder.file_exists("Batting2.csv") ||
                              !target_.import_settings.folder.file_exists("Pitching2.csv"))) {
        ui_services().message_box("Error!", HISTORICAL_NEUTRALIZED_MISSING_TEXT, MSGBOX_OK, 0);
        return false;
    }
    if (!create_league_structure()) return false;
    if (!load_league_rows()) return false;
    if (options_.import_complete_history != 0 && !import_league_history()) return false;
    if (options_.import_players != 0) {
        if (!import_league_players()) return false;
        if (!has_position_players()) {
            failure_ = "The historical league of " + std::to_string(options_.import_year) +
                       " has no position players: the tables " + historical_table_file(HISTORICAL_BATTING) + " and " +
                       historical_table_file(HISTORICAL_FIELDING) + " of the historical data folder hold none of its clubs' players.";
            return false;
        }
        // Stays inside the players' block because load_league_rows reads no award rows when
        // players are not imported.
        if (options_.import_complete_history != 0) import_award_history();
    }
    LEAGUE* league = target_.get_league(league_id_);
    if (league != nullptr) league->ratings_recalc_base = 1;
    // The four adjustments are stored as 16-bit values, so they must stay within 32767; without a
    // world they are skipped.
    if (target_.world != nullptr) {
        target_.world->adjust_hitters_at_bats = static_cast<int16_t>(options_.adjust_hitters_ab);
        target_.world->weaken_hitters_at_bats = static_cast<int16_t>(options_.weaken_hitters_ab);
        target_.world->adjust_pitchers_innings = static_cast<int16_t>(options_.adjust_pitchers_ip);
        target_.world->weaken_pitchers_innings = static_cast<int16_t>(options_.weaken_pitchers_ip);
    }
    return true;
}
