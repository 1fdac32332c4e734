// The table dumps: which records make the rows of each table, in which order, and the tables that describe
// the leagues' structure and history, whose columns are declared here.
#include "reports/dump/dump_tables.h"

#include <algorithm>
#include <set>

#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/league/league_sql_rows.h"
#include "model/league/sub_league.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_sql_rows.h"
#include "model/player/player_sub_records.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/stats/stats_sql_rows.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/staff_sql_rows.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_sql_rows.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "model/world/world_sql_rows.h"
#include "mytools/enum_codes.h"
#include "mytools/sql_table.h"
#include "reports/dump/db_dump_engine.h"

namespace {

// One table being written: its file, its table object and the row in progress.
class TABLE_DUMP {
public:
    // The table object is made first, with the engine's mode and accent switch, and the file is
    // opened afterwards. Every dump function below keeps the same order: check is_open, declare
    // the columns on table(), call begin, then for each record fill row() and call write. Columns
    // added after begin would be missing from the heading or the create statement.
    TABLE_DUMP(DB_DUMP_ENGINE& engine, const char* name) : engine_(engine), table_(engine.make_table(name)) {
        open_ = engine_.open_output_file(name);
    }
    // Closes the file on every way out of a dump function, early returns included.
    ~TABLE_DUMP() { engine_.close_output_file(); }
    // A copy would share the engine, and its destructor would close the file while the other
    // object is still writing to it.
    TABLE_DUMP(const TABLE_DUMP&) = delete;
    TABLE_DUMP& operator=(const TABLE_DUMP&) = delete;

    bool is_open() const { return open_; }
    SQLDB_TABLE_OBJECT* table() { return &table_; }
    // After the columns are declared: the drop and create statements.
    void begin() { engine_.write_structure(table_); }
    // A fresh row: every column unset.
    SQLDB_TABLE_OBJECT* row() {
        // The column declarations stay and only the values go. A column that the next record does
        // not set is then written as NULL or an empty cell instead of repeating the previous row's
        // value. Calling row() twice for one record would therefore lose what was already filled
        // in.
        table_.clear_values();
        return &table_;
    }
    void write() { engine_.write_insert_command(&table_); }

private:
    DB_DUMP_ENGINE& engine_;
    SQLDB_TABLE_OBJECT table_;
    bool open_ = false;
};

// Null without a database, and also when the database has no world; the callers test this one
// result for both.
WORLD* world() { return gs_game_database != nullptr ? gs_game_database->world : nullptr; }

// Visits the non-null entries in list order. The cast is unchecked, so T must be the type that the
// list really holds. A return inside the visitor ends only that element's turn, which the dump
// functions use to skip a record.
template <typename T, typename F>
void for_each(const PTRARRAY& list, F&& visit) {
    for (int32_t i = 0; i < list.get_count(); ++i) {
        auto* element = static_cast<T*>(list.get(i));
        if (element != nullptr) visit(*element);
    }
}

// The common filter of the league tables: leagues marked deleted are passed over, and without a
// world nothing is visited. Visitors may thus dereference world() without a test of their own.
template <typename F>
void for_each_live_league(F&& visit) {
    if (world() == nullptr) return;
    for_each<LEAGUE>(world()->leagues, [&](LEAGUE& league) {
        if (league.deleted == 0) visit(league);
    });
}

// The players whose lines are dumped: every player not deleted, a retired one paged in first; the hidden
// ones only where their own tables ask for them.
template <typename F>
void for_each_dumped_player(bool with_hidden, F&& visit) {
    if (gs_game_database == nullptr) return;
    for_each<PLAYER>(gs_game_database->players, [&](PLAYER& player) {
        // Deleted and unwanted hidden players are turned away first, so the records of a retired
        // player are loaded only if he is going to be visited. The load has to come before the
        // visit, as the visitor reads his lists.
        if (player.deleted != 0) return;
        if (player.hidden != 0 && !with_hidden) return;
        if (player.retired != 0 && player.stats_loaded == 0) gs_game_database->load_retired_player(&player);
        visit(player);
    });
}

// --- The leagues' structure and history ----------------------------------------------------------------

bool dump_leagues(DB_DUMP_ENGINE& engine) {
    TABLE_DUMP dump(engine, "leagues");
    if (!dump.is_open()) return false;
    league_sql_columns(dump.table(), 0);
    dump.begin();
    for_each_live_league([&](LEAGUE& league) {
        // Runs before the row is built, so the row is read from the league as it stands after the
        // update.
        league.update_standings();
        league_sql_row(dump.row(), 0, league, *world());
        dump.write();
    });
    return true;
}

bool dump_league_events(DB_DUMP_ENGINE& engine) {
    TABLE_DUMP dump(engine, "league_events");
    if (!dump.is_open()) return false;
    league_event_sql_columns(dump.table());
    dump.begin();
    // Without a world the file still gets its structure, only no rows.
    if (world() != nullptr) for_each<LEAGUE_EVENT>(world()->league_events, [&](LEAGUE_EVENT& event) {
        league_event_sql_row(dump.row(), event);
        dump.write();
    });
    return true;
}

// Adds the columns in the order given, which is also the order of the heading and of the values in
// each row. A key of 1 makes them part of the primary key that write_create_structure puts
// together.
void add_long_columns(SQLDB_TABLE_OBJECT* table, std::initializer_list<const char*> names, uint8_t key = 0) {
    for (const char* name : names) sqldb_add_field(table, name, SQLDB_FIELD_LONG, 0, key);
}

// Each season of each live league, with each sub-league index the league has now.
template <typename F>
void for_each_league_season(F&& visit) {
    for_each_live_league([&](LEAGUE& league) {
        // The arrays in LEAGUE_HISTORY are indexed by sub-league and have a fixed number of slots,
        // so the league's count is capped to keep the index inside them.
        const int32_t sub_leagues = std::min<int32_t>(league.sub_leagues.get_count(), LEAGUE_HISTORY_SUB_LEAGUES);
        for_each<LEAGUE_HISTORY>(league.histories, [&](LEAGUE_HISTORY& season) {
            // A league with 2 sub-leagues and 30 seasons gives 60 visits, both sub-leagues of one
            // season before the next season. A league with no sub-leagues gives none, whatever its
            // history holds.
            for (int32_t i = 0; i < sub_leagues; ++i) visit(league, season, i);
        });
    });
}

bool dump_league_history(DB_DUMP_ENGINE& engine) {
    TABLE_DUMP dump(engine, "league_history");
    if (!dump.is_open()) return false;
    add_long_columns(dump.table(), {"league_id", "sub_league_id", "year", "best_hitter_id", "best_pitcher_id",
                                    "best_rookie_id", "best_manager_id"});
    // The same array names the columns and is indexed by position when the rows are filled, so it
    // needs at least LEAGUE_HISTORY_FIELDING_POSITIONS names, in position order.
    static const char* const fielders[] = {"best_fielder_id0", "best_fielder_id1", "best_fielder_id2",
                                           "best_fielder_id3", "best_fielder_id4", "best_fielder_id5",
                                           "best_fielder_id6", "best_fielder_id7", "best_fielder_id8",
                                           "best_fielder_id9"};
    for (const char* name : fielders) sqldb_add_field(dump.table(), name, SQLDB_FIELD_LONG, 0, 0);
    dump.begin();
    // One row per season and sub-league; the index i picks the slot in each award array and is
    // also written as sub_league_id.
    for_each_league_season([&](LEAGUE& league, LEAGUE_HISTORY& season, int32_t i) {
        SQLDB_TABLE_OBJECT* row = dump.row();
        sqldb_set_field_int(row, "league_id", league.league_id);
        sqldb_set_field_int(row, "sub_league_id", i);
        sqldb_set_field_int(row, "year", season.year);
        sqldb_set_field_int(row, "best_hitter_id", season.best_hitter_id[i]);
        sqldb_set_field_int(row, "best_pitcher_id", season.best_pitcher_id[i]);
        sqldb_set_field_int(row, "best_rookie_id", season.best_rookie_id[i]);
        sqldb_set_field_int(row, "best_manager_id", season.best_manager_id[i]);
        // The column for position p gets the winner in slot p of the same season and sub-league.
        for (int32_t p = 0; p < LEAGUE_HISTORY_FIELDING_POSITIONS; ++p)
            sqldb_set_field_int(row, fielders[p], season.best_fielder_id[i][p]);
        dump.write();
    });
    return true;
}

// Turns the fixed all-star slots of a season into one row per filled slot, where the fielders in
// league_history are laid out as columns of a single row.
bool dump_league_history_all_star(DB_DUMP_ENGINE& engine) {
    TABLE_DUMP dump(engine, "league_history_all_star");
    if (!dump.is_open()) return false;
    add_long_columns(dump.table(), {"league_id", "sub_league_id", "year", "all_star_pos", "all_star"});
    dump.begin();
    for_each_league_season([&](LEAGUE& league, LEAGUE_HISTORY& season, int32_t i) {
        for (int32_t p = 0; p < LEAGUE_HISTORY_ALL_STARS; ++p) {
            // Slots without a positive id are left out, and all_star_pos keeps the slot's own
            // index: if only slots 0 and 2 are filled, the rows carry 0 and 2, not 0 and 1.
            if (season.all_star[i][p] <= 0) continue;
            SQLDB_TABLE_OBJECT* row = dump.row();
            sqldb_set_field_int(row, "league_id", league.league_id);
            sqldb_set_field_int(row, "sub_league_id", i);
            sqldb_set_field_int(row, "year", season.year);
            sqldb_set_field_int(row, "all_star_pos", p);
            sqldb_set_field_int(row, "all_star", season.all_star[i][p]);
            dump.write();
        }
    });
    return true;
}

// kind is 0 for batting, 1 for pitching and 2 for fielding. It chooses the file name, the columns
// and the row writer, and the three choices have to stay in step.
bool dump_league_history_totals(DB_DUMP_ENGINE& engine, int32_t kind) {
    static const char* const names[] = {"league_history_batting_stats", "league_history_pitching_stats",
                                        "league_history_fielding_stats"};
    TABLE_DUMP dump(engine, names[kind]);
    if (!dump.is_open()) return false;
    if (kind == 0) batting_total_sql_columns(dump.table());
    if (kind == 1) pitching_total_sql_columns(dump.table());
    if (kind == 2) fielding_total_sql_columns(dump.table());
    dump.begin();
    for_each_league_season([&](LEAGUE& league, LEAGUE_HISTORY& season, int32_t i) {
        if (kind == 0) batting_total_sql_row(dump.row(), season.batting_stats[i]);
        if (kind == 1) pitching_total_sql_row(dump.row(), season.pitching_stats[i]);
        // The fielding writer is handed the year, league and sub-league as arguments, while the
        // batting and pitching writers get only the record. The year is narrowed to 16 bits on the
        // way.
        if (kind == 2)
            fielding_total_sql_row(dump.row(), season.fielding_stats[i], static_cast<int16_t>(season.year),
                                   league.league_id, i);
        dump.write();
    });
    return true;
}

bool dump_league_playoff_fixtures(DB_DUMP_ENGINE& engine) {
    TABLE_DUMP dump(engine, "league_playoff_fixtures");
    if (!dump.is_open()) return false;
    SQLDB_TABLE_OBJECT* table = dump.table();
    // The ids come first, then the finished flag, then the small counters. The values below are
    // set by column name, so a name changed here must be changed there too.
    add_long_columns(table, {"league_id", "team_id0", "team_id1", "winner"});
    sqldb_add_field(table, "finished", SQLDB_FIELD_BIT, 0, 0);
    for (const char* name : {"best_of", "played", "round", "result0", "result1"})
        sqldb_add_field(table, name, SQLDB_FIELD_BYTE, 0, 0);
    dump.begin();
    for_each_live_league([&](LEAGUE& league) {
        // One row per fixture. The fixture is reached through its league, which supplies the
        // league_id column.
        for_each<PLAYOFF_FIXTURE>(league.playoff_fixtures, [&](PLAYOFF_FIXTURE& fixture) {
            SQLDB_TABLE_OBJECT* row = dump.row();
            sqldb_set_field_int(row, "league_id", league.league_id);
            sqldb_set_field_uint(row, "team_id0", static_cast<uint32_t>(fixture.team_id0));
            sqldb_set_field_uint(row, "team_id1", static_cast<uint32_t>(fixture.team_id1));
            sqldb_set_field_uint(row, "winner", static_cast<uint32_t>(fixture.winner));
            sqldb_set_field_byte(row, "finished", fixture.finished);
            sqldb_set_field_byte(row, "best_of", fixture.best_of);
            sqldb_set_field_byte(row, "played", fixture.played);
            sqldb_set_field_byte(row, "round", fixture.round);
            sqldb_set_field_byte(row, "result0", fixture.result0);
            sqldb_set_field_byte(row, "result1", fixture.result1);
            dump.write();
        });
    });
    return true;
}

bool dump_league_playoffs(DB_DUMP_ENGINE& engine) {
    TABLE_DUMP dump(engine, "league_playoffs");
    if (!dump.is_open()) return false;
    SQLDB_TABLE_OBJECT* table = dump.table();
    sqldb_add_field(table, "league_id", SQLDB_FIELD_LONG, 0, 0);
    for (const char* name : {"play_off_mode", "round", "max_round", "num_wild_cards"})
        sqldb_add_field(table, name, SQLDB_FIELD_SHORT, 0, 0);
    // The numbered names are built once, "best_of0", "best_of1" and so on, and kept outside the
    // row loop, because the declaration and every row use the same strings.
    std::string best_of[PLAYOFF_ROUND_COUNT];
    std::string round_names[PLAYOFF_ROUND_COUNT];
    for (int32_t i = 0; i < PLAYOFF_ROUND_COUNT; ++i) {
        best_of[i] = "best_of" + std::to_string(i);
        round_names[i] = "round_names" + std::to_string(i);
        sqldb_add_field(table, best_of[i].c_str(), SQLDB_FIELD_SHORT, 0, 0);
    }
    // A second loop, so that all the best_of columns stand before all the round_names columns.
    // Joining the two loops would interleave them and change the layout of the file.
    for (int32_t i = 0; i < PLAYOFF_ROUND_COUNT; ++i)
        sqldb_add_field(table, round_names[i].c_str(), SQLDB_FIELD_TEXT, 30, 0);
    sqldb_add_field(table, "split_season", SQLDB_FIELD_BIT, 0, 0);
    sqldb_add_field(table, "allstar_winner_homefield", SQLDB_FIELD_BIT, 0, 0);
    add_long_columns(table, {"allstar_winner", "winner"});
    dump.begin();
    for_each_live_league([&](LEAGUE& league) {
        // The playoff state is a single member of the league, so each live league gives exactly
        // one row.
        const LEAGUE_PLAYOFFS& playoffs = league.league_playoffs;
        SQLDB_TABLE_OBJECT* row = dump.row();
        sqldb_set_field_int(row, "league_id", league.league_id);
        sqldb_set_field_ushort(row, "play_off_mode", static_cast<uint16_t>(playoffs.play_off_mode));
        sqldb_set_field_ushort(row, "round", static_cast<uint16_t>(playoffs.round));
        sqldb_set_field_ushort(row, "max_round", static_cast<uint16_t>(playoffs.max_round));
        sqldb_set_field_ushort(row, "num_wild_cards", static_cast<uint16_t>(playoffs.num_wild_cards));
        // Spreads the per-round arrays over the numbered columns: round 0 goes to "best_of0" and
        // "round_names0".
        for (int32_t i = 0; i < PLAYOFF_ROUND_COUNT; ++i) {
            sqldb_set_field_ushort(row, best_of[i].c_str(), static_cast<uint16_t>(playoffs.best_of[i]));
            sqldb_set_field_string(row, round_names[i].c_str(), playoffs.round_names[i].c_str());
        }
        sqldb_set_field_byte(row, "split_season", playoffs.split_season);
        sqldb_set_field_byte(row, "allstar_winner_homefield", playoffs.allstar_winner_homefield);
        sqldb_set_field_int(row, "allstar_winner", playoffs.allstar_winner);
        sqldb_set_field_int(row, "winner", playoffs.winner);
        dump.write();
    });
    return true;
}

bool dump_sub_leagues(DB_DUMP_ENGINE& engine) {
    TABLE_DUMP dump(engine, "sub_leagues");
    if (!dump.is_open()) return false;
    SQLDB_TABLE_OBJECT* table = dump.table();
    // Both columns are keys, because one league has several sub-leagues: a row is identified by
    // the pair and not by either id alone.
    add_long_columns(table, {"league_id", "sub_league_id"}, 1);
    sqldb_add_field(table, "name", SQLDB_FIELD_TEXT, 50, 0);
    sqldb_add_field(table, "abbr", SQLDB_FIELD_TEXT, 50, 0);
    sqldb_add_field(table, "gender", SQLDB_FIELD_LONG, 0, 0);
    sqldb_add_field(table, "designated_hitter", SQLDB_FIELD_BIT, 0, 0);
    dump.begin();
    for_each_live_league([&](LEAGUE& league) {
        // Walks the sub-leagues inside each live league, so those of a deleted league do not
        // appear.
        for_each<SUB_LEAGUE>(league.sub_leagues, [&](SUB_LEAGUE& sub_league) {
            SQLDB_TABLE_OBJECT* row = dump.row();
            sqldb_set_field_int(row, "league_id", league.league_id);
            sqldb_set_field_int(row, "sub_league_id", sub_league.id);
            sqldb_set_field_string(row, "name", sub_league.name.c_str());
            sqldb_set_field_string(row, "abbr", sub_league.abbr.c_str());
            sqldb_set_field_int(row, "gender", sub_league.gender);
            sqldb_set_field_byte(row, "designated_hitter", sub_league.designated_hitter);
            dump.write();
        });
    });
    return true;
}

// Serves two tables from the same walk over leagues, sub-leagues and divisions: with team_slots
// one row per team in a division, otherwise one row per division.
bool dump_divisions(DB_DUMP_ENGINE& engine, bool team_slots) {
    TABLE_DUMP dump(engine, team_slots ? "team_relations" : "divisions");
    if (!dump.is_open()) return false;
    SQLDB_TABLE_OBJECT* table = dump.table();
    add_long_columns(table, {"league_id", "sub_league_id", "division_id"}, 1);
    if (team_slots) {
        // Here the team joins the three ids in the primary key, since a division has a row for
        // each of its teams.
        add_long_columns(table, {"team_id"}, 1);
    } else {
        sqldb_add_field(table, "name", SQLDB_FIELD_TEXT, 50, 0);
        sqldb_add_field(table, "gender", SQLDB_FIELD_LONG, 0, 0);
    }
    dump.begin();
    for_each_live_league([&](LEAGUE& league) {
        for_each<SUB_LEAGUE>(league.sub_leagues, [&](SUB_LEAGUE& sub_league) {
            for_each<DIVISION>(sub_league.divisions, [&](DIVISION& division) {
                // Sets the three ids shared by both tables. It has to be called after dump.row(),
                // which would clear them again.
                const auto fill_keys = [&](SQLDB_TABLE_OBJECT* row) {
                    sqldb_set_field_int(row, "league_id", league.league_id);
                    sqldb_set_field_int(row, "sub_league_id", sub_league.id);
                    sqldb_set_field_int(row, "division_id", division.id);
                };
                if (!team_slots) {
                    SQLDB_TABLE_OBJECT* row = dump.row();
                    fill_keys(row);
                    sqldb_set_field_string(row, "name", division.name.c_str());
                    sqldb_set_field_int(row, "gender", division.gender);
                    dump.write();
                    // Ends this division only; the walk goes on with the next one.
                    return;
                }
                // A division without teams gives no row in team_relations, though it still has one
                // in divisions.
                for (const int32_t team_id : division.teams) {
                    SQLDB_TABLE_OBJECT* row = dump.row();
                    fill_keys(row);
                    sqldb_set_field_int(row, "team_id", team_id);
                    dump.write();
                }
            });
        });
    });
    return true;
}

// --- Games -----------------------------------------------------------------------------------------------

bool dump_games(DB_DUMP_ENGINE& engine, int32_t type) {
    // Type 0 writes one row per game and type 1 the score by inning. The type is also passed on to
    // choose the columns.
    TABLE_DUMP dump(engine, type == 0 ? "games" : "games_score");
    if (!dump.is_open()) return false;
    game_sql_columns(dump.table(), type);
    dump.begin();
    // The structure has been written by now, so without a world the table is left empty and still
    // counts as dumped.
    if (world() == nullptr) return true;
    for_each<SCHEDULED_GAME>(world()->scheduled_games, [&](SCHEDULED_GAME& game) {
        if (game.deleted != 0) return;
        if (type == 0) {
            game_sql_row(dump.row(), game);
            dump.write();
            return;
        }
        // A game not yet played has its row in games but no score rows.
        if (game.played == 0) return;
        // Innings are counted from 1, so the highest one used is MAX_INNINGS - 1. A longer game is
        // cut there.
        const int32_t innings = std::min<int32_t>(game.innings, SCHEDULED_GAME::MAX_INNINGS - 1);
        // Each inning gives two rows, side 0 and then side 1: a game of 9 innings makes 18 rows.
        for (int32_t inning = 1; inning <= innings; ++inning) {
            for (int32_t side = 0; side < 2; ++side) {
                game_score_sql_row(dump.row(), game, side, inning);
                dump.write();
            }
        }
    });
    return true;
}

// --- Nations and cities ----------------------------------------------------------------------------------

// The nations and the cities that some record of the world names. City ids are numbered across the world's
// nations, so a birth city counts whatever the person's own nation is (a player born abroad keeps his city).
struct PLACES_IN_USE {
    // Sets, because the same place is named by many records and the dump asks only whether an id
    // is present.
    std::set<int32_t> nations;
    std::set<int32_t> cities;
};

// Collects ids from players, coaches, human managers, teams, live leagues and parks. Only leagues
// are filtered; a deleted or hidden player still keeps his nation and birth city in the dump. The
// database pointer is used without a test, which relies on the check in dump_table_of_entry.
PLACES_IN_USE places_in_use() {
    PLACES_IN_USE places;
    DATABASE* database = gs_game_database;
    // One visitor for the three lists of people, which works because it needs only the PERSON part
    // of each record.
    const auto add_person = [&](const PERSON& person) {
        places.nations.insert(person.nation_id);
        places.cities.insert(person.city_of_birth_id);
    };
    for_each<PLAYER>(database->players, add_person);
    for_each<PERSON>(database->coaches, add_person);
    for_each<PERSON>(database->human_managers, add_person);
    for_each<TEAM>(database->teams, [&](TEAM& team) {
        places.nations.insert(team.nation_id);
        places.cities.insert(team.city_id);
    });
    // Leagues and parks add a nation but no city; cities come from people and teams alone.
    for_each_live_league([&](LEAGUE& league) { places.nations.insert(league.nation_id); });
    for_each<PARK>(database->parks, [&](PARK& park) { places.nations.insert(park.nation_id); });
    return places;
}

bool dump_places(DB_DUMP_ENGINE& engine, bool cities) {
    TABLE_DUMP dump(engine, cities ? "cities" : "nations");
    if (!dump.is_open()) return false;
    if (cities) {
        city_sql_columns(dump.table());
    } else {
        nation_sql_columns(dump.table());
    }
    dump.begin();
    if (world() == nullptr) return true;
    // Cities and nations have separate switches in the profile, so one table can be filtered while
    // the other is written in full.
    const bool filtered = engine.profile_on(cities ? DUMP_ENTRY_CITIES_IN_USE : DUMP_ENTRY_NATIONS_IN_USE);
    PLACES_IN_USE places;
    // The collection goes through all the people in the database, so it is made only when the
    // filter is on. Left empty, the set is never consulted.
    if (filtered) places = places_in_use();
    for_each<NATION>(world()->nations, [&](NATION& nation) {
        if (!cities) {
            if (filtered && places.nations.count(nation.nation_id) == 0) return;
            nation_sql_row(dump.row(), nation);
            dump.write();
            return;
        }
        // The cities are reached through every nation, without asking whether the nation itself is
        // in use, because a birth city may belong to another nation than the person's own.
        for_each<CITY>(nation.cities, [&](CITY& city) {
            if (filtered && places.cities.count(city.city_id) == 0) return;
            city_sql_row(dump.row(), city, nation.nation_id);
            dump.write();
        });
    });
    return true;
}

// --- Teams, their seasons and the human managers --------------------------------------------------------

template <typename F>
void for_each_active_team(F&& visit) {
    // Uses the database without a test of its own, so it may be called only below
    // dump_table_of_entry, which has made sure that there is one.
    for_each<TEAM>(gs_game_database->teams, [&](TEAM& team) {
        if (team.inactive == 0) visit(team);
    });
}

// type is the entry id minus 46 and indexes the names: entry 55 gives 9, "team_affiliations".
// Types 9 and 10 write several rows per team, and the others exactly one.
bool dump_teams(DB_DUMP_ENGINE& engine, int32_t type) {
    static const char* const names[] = {"teams",
                                        "team_batting_stats",
                                        "team_pitching_stats",
                                        "team_bullpen_pitching_stats",
                                        "team_starting_pitching_stats",
                                        "team_fielding_stats_stats",
                                        "team_record",
                                        "team_financials",
                                        "team_last_financials",
                                        "team_affiliations",
                                        "team_roster",
                                        "team_roster_staff"};
    TABLE_DUMP dump(engine, names[type]);
    if (!dump.is_open()) return false;
    team_sql_columns(dump.table(), type);
    dump.begin();
    // Without a world a factor of 1.0 is passed to the row writer.
    const double currency = world() != nullptr ? world()->financial_coefficient : 1.0;
    for_each_active_team([&](TEAM& team) {
        if (type == 9) {
            for (const int32_t affiliate : team.affiliates) {
                // Affiliate slots without a positive id are skipped, so a team with no affiliates
                // gives no row.
                if (affiliate <= 0) continue;
                SQLDB_TABLE_OBJECT* row = dump.row();
                sqldb_set_field_int(row, "team_id", team.team_id);
                sqldb_set_field_int(row, "affiliated_team_id", affiliate);
                dump.write();
            }
            return;
        }
        if (type == 10) {
            // Slot by slot, the four lists interleaved: the roster, the active roster, the 40-man roster
            // and the disabled list.
            const int32_t* lists[] = {team.roster, team.active_roster, team.secondary_roster, team.disabled_list};
            // All four arrays are read with the same slot index, so each must have at least
            // TEAM_ROSTER_SLOTS places.
            for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) {
                for (int32_t list = 0; list < 4; ++list) {
                    if (lists[list][slot] <= 0) continue;
                    SQLDB_TABLE_OBJECT* row = dump.row();
                    sqldb_set_field_int(row, "team_id", team.team_id);
                    sqldb_set_field_int(row, "player_id", lists[list][slot]);
                    // list_id is the list's place in the array above plus 1, so the order of that
                    // array decides the numbers in the file. A player on both the roster and the
                    // active roster gets two rows, with list_id 1 and 2.
                    sqldb_set_field_ushort(row, "list_id", static_cast<uint16_t>(list + 1));
                    dump.write();
                }
            }
            return;
        }
        SQLDB_TABLE_OBJECT* row = dump.row();
        team_sql_row(row, type, team, currency);
        // Only the five statistics tables take these columns. They are added to the row that
        // team_sql_row has just filled, so no new row() may come in between.
        if (type >= 1 && type <= 5) {
            // The team's running totals are the current season's overall line of its league and level: the
            // keys a database joins them by with the seasons and the players' lines.
            const LEAGUE* league = gs_game_database->get_league(team.league_id);
            // The year is the current season of the team's league, or 0 when that league is not
            // found.
            sqldb_set_field_short(row, "year", static_cast<int16_t>(league != nullptr ? league->season_year : 0));
            sqldb_set_field_int(row, "league_id", team.league_id);
            sqldb_set_field_byte(row, "level_id", static_cast<uint8_t>(team.level));
            sqldb_set_field_byte(row, "split_id", STATS_SPLIT_OVERALL);
        }
        dump.write();
    });
    return true;
}

// type is the entry id minus 58. All six tables walk the same seasons of the active teams, so a
// season has one row in each of them, and the type only selects which columns of it are written.
bool dump_team_history(DB_DUMP_ENGINE& engine, int32_t type) {
    static const char* const names[] = {"team_history",
                                        "team_history_batting_stats",
                                        "team_history_pitching_stats",
                                        "team_history_fielding_stats_stats",
                                        "team_history_record",
                                        "team_history_financials"};
    TABLE_DUMP dump(engine, names[type]);
    if (!dump.is_open()) return false;
    team_history_sql_columns(dump.table(), type);
    dump.begin();
    for_each_active_team([&](TEAM& team) {
        // An inactive team's seasons are left out together with the team.
        for_each<TEAM_HISTORY>(team.histories(), [&](TEAM_HISTORY& season) {
            team_history_sql_row(dump.row(), type, season);
            dump.write();
        });
    });
    return true;
}

// type is the entry id minus 17. Type 0 gives one row per manager, and types 1 to 6 one row per
// season in his history, so a manager without seasons appears only in human_managers.
bool dump_human_managers(DB_DUMP_ENGINE& engine, int32_t type) {
    static const char* const names[] = {"human_managers",
                                        "human_manager_history",
                                        "human_manager_history_batting_stats",
                                        "human_manager_history_pitching_stats",
                                        "human_manager_history_fielding_stats_stats",
                                        "human_manager_history_record",
                                        "human_manager_history_financials"};
    TABLE_DUMP dump(engine, names[type]);
    if (!dump.is_open()) return false;
    human_manager_sql_columns(dump.table(), type);
    dump.begin();
    for_each<HUMAN_MANAGER>(gs_game_database->human_managers, [&](HUMAN_MANAGER& manager) {
        if (manager.deleted != 0) return;
        if (type == 0) {
            // The basic table is not tied to a season, so none is passed.
            human_manager_sql_row(dump.row(), 0, manager, nullptr);
            dump.write();
            return;
        }
        // These rows need both the manager and the season, which is why they have a writer of
        // their own although the records are TEAM_HISTORY, as in the team tables.
        for_each<TEAM_HISTORY>(manager.team_histories, [&](TEAM_HISTORY& season) {
            human_manager_sql_row(dump.row(), type, manager, &season);
            dump.write();
        });
    });
    return true;
}

// --- Coaches and parks -----------------------------------------------------------------------------------

bool dump_coaches(DB_DUMP_ENGINE& engine) {
    TABLE_DUMP dump(engine, "coaches");
    if (!dump.is_open()) return false;
    coach_sql_columns(dump.table());
    dump.begin();
    // The date and the currency factor are read once before the loop, so every row is worked out
    // from the same values. Without a world a default date and 1.0 stand in.
    const CALENDAR_DATE today = world() != nullptr ? world()->current_date : CALENDAR_DATE();
    const double currency = world() != nullptr ? world()->financial_coefficient : 1.0;
    for_each<COACH>(gs_game_database->coaches, [&](COACH& coach) {
        // Deleted coaches have no row, though places_in_use still counts their nation and birth
        // city.
        if (coach.deleted != 0) return;
        coach_sql_row(dump.row(), coach, today, currency);
        dump.write();
    });
    return true;
}

bool dump_parks(DB_DUMP_ENGINE& engine) {
    TABLE_DUMP dump(engine, "parks");
    if (!dump.is_open()) return false;
    park_sql_columns(dump.table());
    dump.begin();
    for_each<PARK>(gs_game_database->parks, [&](PARK& park) {
        // Deleted parks are skipped here in the same way.
        if (park.deleted != 0) return;
        park_sql_row(dump.row(), park);
        dump.write();
    });
    return true;
}

// --- The players ------------------------------------------------------------------------------------------

bool dump_players(DB_DUMP_ENGINE& engine, int32_t type) {
    // Indexed by the entry id minus 28: entry 33 gives 5, "players_contract". The same number
    // chooses the columns and the row, so a new table needs its place in all three.
    static const char* const names[] = {"players",          "players_batting",  "players_pitching",
                                        "players_fielding", "players_roster_status", "players_contract",
                                        "players_contract_extension", "players_value"};
    TABLE_DUMP dump(engine, names[type]);
    if (!dump.is_open()) return false;
    player_sql_columns(dump.table(), type);
    dump.begin();
    const WORLD* the_world = world();
    const CALENDAR_DATE today = the_world != nullptr ? the_world->current_date : CALENDAR_DATE();
    const double currency = the_world != nullptr ? the_world->financial_coefficient : 1.0;
    // Hidden players are kept out of these eight tables. The record tables below pass true
    // instead, so a player_id found there need not have a row in players.
    for_each_dumped_player(false, [&](PLAYER& player) {
        player_sql_row(dump.row(), type, player, today, currency);
        dump.write();
    });
    return true;
}

// --- The players' lines ----------------------------------------------------------------------------------

// A table of one kind of the players' records: each dumped player (hidden ones too), each record of his list.
template <typename RECORD, typename COLUMNS, typename ROW>
bool dump_player_records(DB_DUMP_ENGINE& engine, const char* name, PTRARRAY PLAYER_STATS_LISTS::*list,
                         COLUMNS columns, ROW row) {
    // The list argument is a pointer to a member of PLAYER_STATS_LISTS, and columns and row are
    // the matching pair of writers. RECORD must be the type held in that list, since for_each
    // casts to it unchecked.
    TABLE_DUMP dump(engine, name);
    if (!dump.is_open()) return false;
    columns(dump.table());
    dump.begin();
    for_each_dumped_player(true, [&](PLAYER& player) {
        // The same member is picked from each player's lists. A player whose list is empty adds no
        // row.
        for_each<RECORD>(player.lists().*list, [&](RECORD& record) {
            // The player's id is passed beside the record, so the writer need not find the owner
            // itself.
            row(dump.row(), record, player.id);
            dump.write();
        });
    });
    return true;
}

// Binds each entry from 36 to 45 to a file name, a record type, a list and a pair of writers.
// These four must agree within a case.
bool dump_player_lines(DB_DUMP_ENGINE& engine, int32_t entry_id) {
    switch (entry_id) {
    case 36:
        return dump_player_records<BASIC_BATTING_STATS>(engine, "players_career_batting_stats",
                                                        &PLAYER_STATS_LISTS::season_batting_lines,
                                                        batting_line_sql_columns, batting_line_sql_row);
    // Season and game lines share the record type and the writers; only the list and the file name
    // differ. A column added to the batting writer therefore shows up in both tables, and the
    // pitching pair in cases 40 and 41 works the same way.
    case 37:
        return dump_player_records<BASIC_BATTING_STATS>(engine, "players_game_batting",
                                                        &PLAYER_STATS_LISTS::game_batting_lines,
                                                        batting_line_sql_columns, batting_line_sql_row);
    case 38:
        return dump_player_records<INDIVIDUAL_BATTING_STATS>(
            engine, "players_individual_batting_stats", &PLAYER_STATS_LISTS::individual_batting_lines,
            individual_batting_sql_columns, individual_batting_sql_row);
    case 39:
        return dump_player_records<SHORT_BATTING_STATS>(engine, "players_at_bat_batting_stats",
                                                        &PLAYER_STATS_LISTS::at_bats, at_bat_sql_columns,
                                                        at_bat_sql_row);
    case 40:
        return dump_player_records<BASIC_PITCHING_STATS>(engine, "players_career_pitching_stats",
                                                         &PLAYER_STATS_LISTS::season_pitching_lines,
                                                         pitching_line_sql_columns, pitching_line_sql_row);
    case 41:
        return dump_player_records<BASIC_PITCHING_STATS>(engine, "players_game_pitching_stats",
                                                         &PLAYER_STATS_LISTS::game_pitching_lines,
                                                         pitching_line_sql_columns, pitching_line_sql_row);
    case 42:
        return dump_player_records<BASIC_FIELDING_STATS>(engine, "players_career_fielding_stats",
                                                         &PLAYER_STATS_LISTS::season_fielding_lines,
                                                         fielding_line_sql_columns, fielding_line_sql_row);
    case 43:
        return dump_player_records<PLAYER_AWARD>(engine, "players_awards", &PLAYER_STATS_LISTS::awards,
                                                 player_award_sql_columns, player_award_sql_row);
    case 44:
        return dump_player_records<PLAYER_STREAK>(engine, "players_streak", &PLAYER_STATS_LISTS::streaks,
                                                  player_streak_sql_columns, player_streak_sql_row);
    // This writer takes a league id as a fourth argument, while dump_player_records passes three.
    // The lambda bridges the gap by taking the id from the entry itself.
    case 45:
        return dump_player_records<PLAYER_LEAGUE_LEADER>(
            engine, "players_league_leader", &PLAYER_STATS_LISTS::league_leaders,
            player_league_leader_sql_columns,
            [](SQLDB_TABLE_OBJECT* table, const PLAYER_LEAGUE_LEADER& entry, int32_t player_id) {
                return player_league_leader_sql_row(table, entry, player_id, entry.league_id);
            });
    default: return false;
    }
}

}  // namespace

// The one way into this file's table dumps. The null check here covers the functions above that
// use gs_game_database directly.
bool dump_table_of_entry(DB_DUMP_ENGINE& engine, int32_t entry_id) {
    if (gs_game_database == nullptr) return false;
    switch (entry_id) {
    case 3: return dump_leagues(engine);
    case 4: return dump_league_events(engine);
    case 5: return dump_league_history(engine);
    case 6: return dump_league_history_all_star(engine);
    case 7:
    case 8:
    // The subtraction turns the entry into the callee's own number, so 7, 8 and 9 become 0, 1 and
    // 2. The id ranges here have to match the order of ENTRY_LABELS and of the name arrays.
    case 9: return dump_league_history_totals(engine, entry_id - 7);
    case 10: return dump_league_playoff_fixtures(engine);
    case 11: return dump_league_playoffs(engine);
    case 12: return dump_sub_leagues(engine);
    case 13: return dump_divisions(engine, false);
    case 14: return dump_divisions(engine, true);
    case 15:
    case 16: return dump_games(engine, entry_id - 15);
    case 24: return dump_coaches(engine);
    case 25: return dump_parks(engine);
    case 26: return dump_places(engine, false);
    case 27: return dump_places(engine, true);
    default: break;
    }
    // The larger groups are matched by inclusive ranges that do not overlap, so the order of these
    // tests does not matter.
    if (entry_id >= 17 && entry_id <= 23) return dump_human_managers(engine, entry_id - 17);
    if (entry_id >= 46 && entry_id <= 57) return dump_teams(engine, entry_id - 46);
    if (entry_id >= 58 && entry_id <= 63) return dump_team_history(engine, entry_id - 58);
    if (entry_id >= 28 && entry_id <= 35) return dump_players(engine, entry_id - 28);
    if (entry_id >= 36 && entry_id <= 45) return dump_player_lines(engine, entry_id);
    // Reached by the switches 0 to 2 and by any id outside the table entries; no file is opened
    // for them.
    return false;
}
