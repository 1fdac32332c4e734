// Tests of the database dumps on a small played world: the three forms, the profile and its steps, the
// tables' columns and rows, the writers' contract with their columns, the automatic dumps, and the
// Access and CSV forms read back by SQLite where its shell is installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "../report_world.h"
#include "farm_world.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/league/league_sql_rows.h"
#include "model/league/sub_league.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/player_sql_rows.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/stats/stats_sql_rows.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/staff_sql_rows.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_sql_rows.h"
#include "model/world/park.h"
#include "model/world/nation.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "model/world/world_sql_rows.h"
#include "mytools/sql_table.h"
#include "reports/dump/automatic_dumps.h"
#include "reports/dump/db_dump_engine.h"
#include "reports/dump/dump_tables.h"
#include "simulation/day/day_services.h"
#include "simulation/day/dump_runner.h"
#include "simulation/day/game_runner.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// The texts a name is given to reach every escape of the three forms.
const char* const AWKWARD_NAME = "Jos\351 O\"Brien\\X";

farm_world::FARM_SETTINGS small_world() {
    farm_world::FARM_SETTINGS s;
    s.name = "Dumps";
    s.teams = 8;
    s.games = 12;
    s.affiliate_levels = {};
    return s;
}

std::vector<std::string> lines_of(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> files_in(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code failed;
    for (const auto& entry : fs::directory_iterator(folder, failed)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Progress services that ask to stop once the given number of steps has begun.
class STOPPING_UI : public test_support::RECORDING_UI {
public:
    explicit STOPPING_UI(int32_t stop_after) : stop_after_(stop_after) {}
    bool progress_cancel_requested() override { return static_cast<int32_t>(progress.size()) >= stop_after_; }

private:
    int32_t stop_after_;
};

// One played world for the whole suite: a few games, one of them of twelve innings, the rest unplayed; a
// player with an awkward name and no birth date, a hidden player, a deleted league, a second nation with a
// city of the same id as one of the first.
class DbDump : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        world_ = new farm_world::FARM_WORLD(small_world());
        ASSERT_TRUE(world_->ready());
        gs_game_database = world_->database;
        WORLD& world = world_->world();
        int32_t played = 0;
        for (int32_t i = 0; i < world.scheduled_games.get_count() && played < 6; ++i) {
            auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
            if (game == nullptr || game->deleted || game->played || game->game_type != GT_REGULAR) continue;
            if (play_game_unattended(*game)) ++played;
        }
        ASSERT_GT(played, 0);
        for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
            auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
            if (game != nullptr && game->played && long_game_ == nullptr) {
                long_game_ = game;
                game->innings = 12;
                for (int32_t inning = 9; inning < 12; ++inning) game->line_score[0][inning] = 0;
            }
            if (game != nullptr && !game->played && !game->deleted && unplayed_game_ == nullptr) unplayed_game_ = game;
        }
        DATABASE& db = *world_->database;
        for (int32_t i = 0; i < db.players.get_count(); ++i) {
            auto* player = db.players.get_as<PLAYER>(i);
            if (player == nullptr || player->deleted || player->hidden || player->first_name == nullptr) continue;
            if (awkward_ == nullptr) {
                awkward_ = player;
                awkward_name_.name = AWKWARD_NAME;
                player->first_name = &awkward_name_;
                player->date_of_birth = CALENDAR_DATE();
            } else if (hidden_ == nullptr && player->lists().season_batting_lines.get_count() > 0) {
                hidden_ = player;
                player->hidden = 1;
                break;
            }
        }
        // A deleted league beside the live one: a copy of nothing but its id and flag.
        auto* gone = new LEAGUE();
        gone->league_id = world.leagues.get_count() + 1;
        gone->deleted = 1;
        world.leagues.add(gone);
        // A second nation with a city of its own, numbered after every other city of the world (as the world
        // numbers its cities), whose one person-free city the in-use filter drops.
        auto* second = new NATION();
        second->nation_id = 9000;
        second->name = "Second";
        int32_t last_city = 0;
        for (int32_t n = 0; n < world.nations.get_count(); ++n)
            for (int32_t c = 0; c < world.nations.get_as<NATION>(n)->cities.get_count(); ++c)
                last_city = std::max(last_city, world.nations.get_as<NATION>(n)->cities.get_as<CITY>(c)->city_id);
        auto* city = new CITY();
        city->city_id = last_city + 1;
        city->name = "Twin";
        second->cities.add(city);
        world.nations.add(second);
    }
    static void TearDownTestSuite() {
        delete world_;
        world_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(world_, nullptr);
        gs_game_database = world_->database;
        install_ui_services(&world_->ui);
        world_->ui.errors.clear();
        world_->ui.progress.clear();
    }

    static DATABASE& db() { return *world_->database; }
    static fs::path settings_folder() { return db().get_folder(LEAGUE_FOLDER_SETTINGS)->get_path(); }
    // Writes a profile with only the given table entries on (and the option entries as given).
    static void write_profile(const char* name, std::initializer_list<int32_t> on) {
        std::ofstream out(settings_folder() / (std::string(name) + ".cfg"));
        for (int32_t id = 0; id < DUMP_PROFILE_ENTRIES; ++id) {
            const bool chosen = std::find(on.begin(), on.end(), id) != on.end();
            out << id << '\t' << (chosen ? 1 : 0) << "\tentry\n";
        }
    }
    // A dump into a scratch folder.
    struct DUMPED {
        test_support::TEMP_FOLDER folder;
        bool result = false;
        std::vector<std::string> steps;
        fs::path file(const std::string& name) const { return fs::path(folder.path()) / name; }
    };
    static std::unique_ptr<DUMPED> run(int32_t mode, const char* profile, DB_DUMP_SETTINGS settings = {}) {
        auto dumped = std::make_unique<DUMPED>();
        DB_DUMP_ENGINE engine(mode, test_support::folder_at(dumped->folder.path()), profile, std::move(settings));
        dumped->result = engine.dump();
        dumped->steps = engine.step_messages();
        return dumped;
    }

    static int32_t live_players() {
        int32_t count = 0;
        for (int32_t i = 0; i < db().players.get_count(); ++i) {
            auto* player = db().players.get_as<PLAYER>(i);
            if (player != nullptr && !player->deleted && !player->hidden) ++count;
        }
        return count;
    }

    static farm_world::FARM_WORLD* world_;
    static SCHEDULED_GAME* long_game_;
    static SCHEDULED_GAME* unplayed_game_;
    static PLAYER* awkward_;
    static PLAYER* hidden_;
    static PERSON_NAME awkward_name_;
};

farm_world::FARM_WORLD* DbDump::world_ = nullptr;
SCHEDULED_GAME* DbDump::long_game_ = nullptr;
SCHEDULED_GAME* DbDump::unplayed_game_ = nullptr;
PLAYER* DbDump::awkward_ = nullptr;
PLAYER* DbDump::hidden_ = nullptr;
PERSON_NAME DbDump::awkward_name_;

TEST_F(DbDump, ProfilesStepsAndFileNames) {
    // A new profile name writes its file with the 64 default entries first.
    const fs::path fresh = settings_folder() / "db_dump_fresh.cfg";
    fs::remove(fresh);
    {
        DB_DUMP_ENGINE engine(SQLDB_MODE_CSV, test_support::folder_at(settings_folder().string()), "db_dump_fresh");
        EXPECT_EQ(engine.profile().options.size(), 64u);
    }
    const std::vector<std::string> lines = lines_of(fresh);
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines[0], "0\t0\tReplace accents");
    EXPECT_EQ(lines[29], "29\t1\tplayers_batting");
    EXPECT_EQ(lines[63], "63\t1\tteam_history_financials");
    // An existing one is read unchanged.
    write_profile("db_dump_only_batting", {29});
    const std::string before = test_support::read_file((settings_folder() / "db_dump_only_batting.cfg").string());
    const struct {
        int32_t mode;
        const char* file;
    } forms[] = {{SQLDB_MODE_ACCESS, "players_batting.access.sql"},
                 {SQLDB_MODE_MYSQL, "players_batting.mysql.sql"},
                 {SQLDB_MODE_CSV, "players_batting.csv"}};
    for (const auto& form : forms) {
        auto dumped = run(form.mode, "db_dump_only_batting");
        EXPECT_TRUE(dumped->result);
        EXPECT_EQ(dumped->steps, (std::vector<std::string>{"Step 1 out of 1: Players 2"}));
        EXPECT_EQ(files_in(dumped->folder.path()), (std::vector<std::string>{form.file}));
    }
    EXPECT_EQ(test_support::read_file((settings_folder() / "db_dump_only_batting.cfg").string()), before);
    // "Replace accents" is no table: with the default tables there are 61 steps either way.
    write_default_dump_profile("db_dump_accents");
    SETTINGS_PROFILE profile;
    profile.set_file(test_support::folder_at(settings_folder().string()), "db_dump_accents.cfg");
    profile.load();
    profile.set_value(DUMP_ENTRY_REPLACE_ACCENTS, 1);
    profile.save();
    auto accents = run(SQLDB_MODE_CSV, "db_dump_accents");
    ASSERT_EQ(accents->steps.size(), 61u);
    EXPECT_EQ(accents->steps.front(), "Step 1 out of 61: Leagues 1");
    EXPECT_EQ(accents->steps[11], "Step 12 out of 61: Team  Relations");
    EXPECT_EQ(accents->steps.back(), "Step 61 out of 61: Teams history 6");
    // With accents replaced, the name's accented letter is plain.
    const std::string players = test_support::read_file(accents->file("players.csv").string());
    EXPECT_NE(players.find("\"Jose O\"\"Brien\\X\""), std::string::npos);
}

TEST_F(DbDump, EscapeNoWorldAndUnwritableTargets) {
    // Escape during step 5 stops after its table; the dump still answers true.
    STOPPING_UI stopping(5);
    install_ui_services(&stopping);
    write_default_dump_profile("db_dump_all");
    auto stopped = run(SQLDB_MODE_CSV, "db_dump_all");
    install_ui_services(&world_->ui);
    EXPECT_TRUE(stopped->result);
    EXPECT_EQ(stopped->steps.size(), 5u);
    EXPECT_EQ(files_in(stopped->folder.path()),
              (std::vector<std::string>{"league_events.csv", "league_history.csv", "league_history_all_star.csv",
                                        "league_history_batting_stats.csv", "leagues.csv"}));
    EXPECT_EQ(stopping.closed, 1);

    // A target that cannot be written (its folder is gone): one error line per table, and the dump goes on.
    write_profile("db_dump_two", {26, 27});
    auto gone = std::make_unique<test_support::TEMP_FOLDER>();
    const fs::path vanished = fs::path(gone->path()) / "vanished";
    fs::create_directories(vanished);
    const FOLDER target = test_support::folder_at(vanished.string());
    fs::remove(vanished);
    DB_DUMP_ENGINE engine(SQLDB_MODE_MYSQL, target, "db_dump_two");
    EXPECT_TRUE(engine.dump());
    EXPECT_EQ(engine.step_messages().size(), 2u);
    EXPECT_EQ(world_->ui.errors,
              (std::vector<std::string>{
                  "Problem during database dump: Could not open file 'nations.mysql.sql'. Maybe it's write-protected or in use?",
                  "Problem during database dump: Could not open file 'cities.mysql.sql'. Maybe it's write-protected or in use?"}));

    // No world, or no league: false, no dialog, no file.
    world_->ui.dialogs.clear();
    world_->ui.progress.clear();
    WORLD* kept = db().world;
    db().world = nullptr;
    auto no_world = run(SQLDB_MODE_CSV, "db_dump_all");
    db().world = kept;
    EXPECT_FALSE(no_world->result);
    EXPECT_TRUE(files_in(no_world->folder.path()).empty());
    // A world without a league: its leagues are taken out (not destroyed) for the dump and put back.
    PTRARRAY& leagues = db().world->leagues;
    std::vector<void*> kept_leagues;
    for (int32_t i = 0; i < leagues.get_count(); ++i) kept_leagues.push_back(leagues.get(i));
    const PTRARRAY::ELEMENT_DESTRUCTOR destructor = leagues.get_element_destructor();
    leagues.set_element_destructor(nullptr);
    leagues.remove_all();
    auto no_league = run(SQLDB_MODE_MYSQL, "db_dump_all");
    for (void* league : kept_leagues) leagues.add(league);
    leagues.set_element_destructor(destructor);
    EXPECT_FALSE(no_league->result);
    EXPECT_TRUE(files_in(no_league->folder.path()).empty());
    EXPECT_TRUE(no_league->steps.empty());
    EXPECT_TRUE(world_->ui.dialogs.empty());
    EXPECT_TRUE(world_->ui.progress.empty());
}

TEST_F(DbDump, StatementsOfTheThreeForms) {
    write_profile("db_dump_nations", {26});
    // CSV without the structure: data lines only, never a drop line.
    DB_DUMP_SETTINGS bare;
    bare.create_structure = false;
    bare.drop_table = true;
    auto csv = run(SQLDB_MODE_CSV, "db_dump_nations", bare);
    const std::vector<std::string> csv_lines = lines_of(csv->file("nations.csv"));
    ASSERT_FALSE(csv_lines.empty());
    EXPECT_EQ(static_cast<int32_t>(csv_lines.size()), db().world->nations.get_count());
    for (const std::string& line : csv_lines) EXPECT_EQ(line.find("DROP"), std::string::npos);
    // With field names in the inserts the Access form names every column.
    DB_DUMP_SETTINGS named;
    named.field_names_in_inserts = true;
    named.drop_table = true;
    auto access = run(SQLDB_MODE_ACCESS, "db_dump_nations", named);
    const std::vector<std::string> lines = lines_of(access->file("nations.access.sql"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "DROP TABLE IF EXISTS [nations];");
    EXPECT_EQ(lines[1].rfind("CREATE TABLE IF NOT EXISTS [nations] ([nation_id] LONG, [name] TEXT(50), ", 0), 0u);
    EXPECT_NE(lines[1].find(", CONSTRAINT [nation_id] PRIMARY KEY ([nation_id]));"), std::string::npos);
    EXPECT_EQ(lines[2].rfind("insert into [nations] ([nation_id], [name], ", 0), 0u);
    EXPECT_NE(lines[2].find(") VALUES ("), std::string::npos);
    // The cities: seven columns, the city id alone the key, as the world numbers its cities across its nations.
    std::set<int32_t> city_ids;
    int32_t listed = 0;
    for (int32_t n = 0; n < db().world->nations.get_count(); ++n) {
        const auto* nation = db().world->nations.get_as<NATION>(n);
        for (int32_t c = 0; c < nation->cities.get_count(); ++c, ++listed)
            city_ids.insert(nation->cities.get_as<CITY>(c)->city_id);
    }
    ASSERT_GT(listed, 1);
    EXPECT_EQ(static_cast<int32_t>(city_ids.size()), listed);
    write_profile("db_dump_cities", {27});
    auto cities = run(SQLDB_MODE_ACCESS, "db_dump_cities", named);
    const std::vector<std::string> city_lines = lines_of(cities->file("cities.access.sql"));
    ASSERT_GE(city_lines.size(), 2u);
    EXPECT_EQ(city_lines[1],
              "CREATE TABLE IF NOT EXISTS [cities] ([city_id] LONG, [nation_id] LONG, [name] TEXT(80), [region] TEXT(80), "
              "[latitude] DOUBLE, [longitude] DOUBLE, [population] LONG, CONSTRAINT [city_id] PRIMARY KEY ([city_id]));");
    // A MySQL script reads its texts as UTF-8 with standard quoting; a table without keys has no key clause.
    write_profile("db_dump_events", {4});
    DB_DUMP_SETTINGS standard;
    auto mysql = run(SQLDB_MODE_MYSQL, "db_dump_events", standard);
    const std::vector<std::string> script = lines_of(mysql->file("league_events.mysql.sql"));
    ASSERT_GE(script.size(), 3u);
    EXPECT_EQ(script[0], "SET NAMES utf8mb4;");
    EXPECT_NE(script[1].find("sql_mode"), std::string::npos);
    EXPECT_EQ(script[2].find("PRIMARY KEY"), std::string::npos);
    EXPECT_TRUE(script[2].ends_with("`needs_human_action` SMALLINT);")) << script[2];
    // The delimiter setting: one character after trimming, otherwise ",".
    const struct {
        const char* setting;
        char used;
    } delimiters[] = {{";", ';'}, {" | ", '|'}, {"ab", ','}, {"   ", ','}, {"", ','}};
    for (const auto& d : delimiters) EXPECT_EQ(dump_csv_delimiter(d.setting), d.used) << d.setting;
}

// Every declared column is set by its writer on a fixture record (dates and the extension's last bonus may
// stay unset), and the writer names no column the table lacks.
void expect_contract(SQLDB_TABLE_OBJECT& table, const std::string& what, std::initializer_list<const char*> may_be_unset = {}) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(table.missed_names.empty()) << (table.missed_names.empty() ? "" : table.missed_names.front());
    for (const SQLDB_FIELD& field : table.fields) {
        if (field.set || field.field_type == SQLDB_FIELD_DATE) continue;
        if (std::find_if(may_be_unset.begin(), may_be_unset.end(), [&](const char* n) { return field.name == n; }) !=
            may_be_unset.end())
            continue;
        ADD_FAILURE() << "column " << field.name << " is not set";
    }
}

TEST_F(DbDump, ColumnCountsAndWriterContracts) {
    const int32_t player_counts[] = {97, 35, 55, 31, 38, 28, 28, 24};
    PLAYER& player = *awkward_;
    for (int32_t type = 0; type < 8; ++type) {
        SQLDB_TABLE_OBJECT table("t", SQLDB_MODE_MYSQL);
        ASSERT_TRUE(player_sql_columns(&table, type));
        EXPECT_EQ(static_cast<int32_t>(table.fields.size()), player_counts[type]) << type;
        ASSERT_TRUE(player_sql_row(&table, type, player, db().world->current_date, 1.0));
        expect_contract(table, "player table " + std::to_string(type), {"acepitcher_bonus"});
    }
    SQLDB_TABLE_OBJECT unknown("t");
    world_->ui.errors.clear();
    EXPECT_FALSE(player_sql_columns(&unknown, 8));
    EXPECT_EQ(unknown.fields.size(), 3u);
    EXPECT_FALSE(player_sql_row(nullptr, 0, player, db().world->current_date, 1.0));
    EXPECT_EQ(world_->ui.errors, (std::vector<std::string>{"PLAYER::sqldb_create_fields_list_in_table_object - unknown table type",
                                                           "PLAYER::sqldb_copy_values_into_table_object - empty table object"}));
    // Dumping a player leaves his true ratings shown, and those are the ones written.
    player.ratings.shown_ratings.batting_ratings_overall.contact =
        static_cast<uint8_t>(player.ratings.true_ratings.batting_ratings_overall.contact + 1);
    SQLDB_TABLE_OBJECT batting("t");
    player_sql_columns(&batting, 1);
    player_sql_row(&batting, 1, player, db().world->current_date, 1.0);
    EXPECT_TRUE(player.ratings.shown_ratings.batting_ratings_overall == player.ratings.true_ratings.batting_ratings_overall);
    EXPECT_EQ(batting.find_field("batting_ratings_overall_contact")->value,
              std::to_string(player.ratings.true_ratings.batting_ratings_overall.contact));
    // Money columns are the stored amounts times the currency factor.
    player.contract.salary[0] = 1001;
    SQLDB_TABLE_OBJECT contract("t");
    player_sql_columns(&contract, 5);
    player_sql_row(&contract, 5, player, db().world->current_date, 2.5);
    EXPECT_EQ(contract.find_field("salary0")->value, "2503");

    LEAGUE& league = *world_->top;
    SQLDB_TABLE_OBJECT leagues("leagues");
    ASSERT_TRUE(league_sql_columns(&leagues, 0));
    EXPECT_EQ(leagues.fields.size(), 164u);
    league_sql_row(&leagues, 0, league, *db().world);
    expect_contract(leagues, "leagues");
    SQLDB_TABLE_OBJECT wrong_type("leagues");
    world_->ui.errors.clear();
    EXPECT_FALSE(league_sql_columns(&wrong_type, 1));
    EXPECT_EQ(wrong_type.fields.size(), 1u);
    EXPECT_EQ(world_->ui.errors, (std::vector<std::string>{"LEAGUE::sqldb_create_fields_list_in_table_object - unknown table type"}));
    // A league row of another table type fails once its league id is set; a missing table object fails each
    // row writer of the league and the world's geography with its own error.
    SQLDB_TABLE_OBJECT wrong_row("leagues");
    ASSERT_TRUE(league_sql_columns(&wrong_row, 0));
    world_->ui.errors.clear();
    EXPECT_FALSE(league_sql_row(&wrong_row, 1, league, *db().world));
    EXPECT_EQ(wrong_row.find_field("league_id")->value, std::to_string(league.league_id));
    EXPECT_EQ(wrong_row.find_field("name")->value, "");
    EXPECT_FALSE(league_sql_row(nullptr, 0, league, *db().world));
    EXPECT_FALSE(league_event_sql_row(nullptr, *db().world->league_events.get_as<LEAGUE_EVENT>(0)));
    EXPECT_FALSE(nation_sql_row(nullptr, *db().world->nations.get_as<NATION>(0)));
    EXPECT_FALSE(city_sql_row(nullptr, *db().world->nations.get_as<NATION>(0)->cities.get_as<CITY>(0), 1));
    EXPECT_EQ(world_->ui.errors, (std::vector<std::string>{"LEAGUE::sqldb_copy_values_into_table_object - unknown table type",
                                                           "LEAGUE::sqldb_copy_values_into_table_object - empty table object",
                                                           "LEAGUE_EVENT::sqldb_copy_values_into_table_object - empty table object",
                                                           "NATION::sqldb_copy_values_into_table_object - empty table object",
                                                           "CITY::sqldb_copy_values_into_table_object - empty table object"}));

    // A table type out of range: the leading columns are appended, the class's own error box, false.
    const struct {
        bool (*declare)(SQLDB_TABLE_OBJECT*, int32_t);
        int32_t type;
        size_t columns;
        const char* error;
    } unknown_types[] = {
        {game_sql_columns, 2, 1, "SCHEDULED_GAME::sqldb_create_fields_list_in_table_object - unknown table type"},
        {team_sql_columns, 12, 1, "TEAM::sqldb_create_fields_list_in_table_object - unknown table type"},
        {team_history_sql_columns, 6, 5, "TEAM_HISTORY::sqldb_create_fields_list_in_table_object - unknown table type"},
        {human_manager_sql_columns, 7, 6, "HUMAN_MANAGER::sqldb_create_fields_list_in_table_object - unknown table type"},
        {human_manager_sql_columns, -1, 6, "HUMAN_MANAGER::sqldb_create_fields_list_in_table_object - unknown table type"},
    };
    for (const auto& entry : unknown_types) {
        SCOPED_TRACE(entry.error);
        SQLDB_TABLE_OBJECT table("t");
        world_->ui.errors.clear();
        EXPECT_FALSE(entry.declare(&table, entry.type));
        EXPECT_EQ(table.fields.size(), entry.columns);
        EXPECT_EQ(world_->ui.errors, (std::vector<std::string>{entry.error}));
        EXPECT_FALSE(entry.declare(nullptr, 0));
    }

    NATION& nation = *db().world->nations.get_as<NATION>(0);
    const struct {
        const char* what;
        size_t columns;
        bool (*declare)(SQLDB_TABLE_OBJECT*);
        std::function<void(SQLDB_TABLE_OBJECT*)> fill;
    } tables[] = {
        {"nations", 27, nation_sql_columns, [&](SQLDB_TABLE_OBJECT* t) { nation_sql_row(t, nation); }},
        {"cities", 7, city_sql_columns,
         [&](SQLDB_TABLE_OBJECT* t) { city_sql_row(t, *nation.cities.get_as<CITY>(0), nation.nation_id); }},
        {"league_events", 8, league_event_sql_columns,
         [&](SQLDB_TABLE_OBJECT* t) { league_event_sql_row(t, *db().world->league_events.get_as<LEAGUE_EVENT>(0)); }},
        {"games", 22, [](SQLDB_TABLE_OBJECT* t) { return game_sql_columns(t, 0); },
         [&](SQLDB_TABLE_OBJECT* t) { game_sql_row(t, *long_game_); }},
        {"games_score", 4, [](SQLDB_TABLE_OBJECT* t) { return game_sql_columns(t, 1); },
         [&](SQLDB_TABLE_OBJECT* t) { game_score_sql_row(t, *long_game_, 1, 12); }},
        {"career batting", 30, batting_line_sql_columns,
         [&](SQLDB_TABLE_OBJECT* t) { batting_line_sql_row(t, BASIC_BATTING_STATS(), 7); }},
        {"career pitching", 49, pitching_line_sql_columns,
         [&](SQLDB_TABLE_OBJECT* t) { pitching_line_sql_row(t, BASIC_PITCHING_STATS(), 7); }},
        {"career fielding", 24, fielding_line_sql_columns,
         [&](SQLDB_TABLE_OBJECT* t) { fielding_line_sql_row(t, BASIC_FIELDING_STATS(), 7); }},
        {"individual batting", 5, individual_batting_sql_columns,
         [&](SQLDB_TABLE_OBJECT* t) { individual_batting_sql_row(t, INDIVIDUAL_BATTING_STATS(), 7); }},
        {"at bats", 20, at_bat_sql_columns, [&](SQLDB_TABLE_OBJECT* t) { at_bat_sql_row(t, SHORT_BATTING_STATS(), 7); }},
        {"batting totals", 41, batting_total_sql_columns,
         [&](SQLDB_TABLE_OBJECT* t) { batting_total_sql_row(t, BATTING_STATS()); }},
        {"pitching totals", 72, pitching_total_sql_columns,
         [&](SQLDB_TABLE_OBJECT* t) { pitching_total_sql_row(t, PITCHING_STATS()); }},
        {"fielding totals", 30, fielding_total_sql_columns,
         [&](SQLDB_TABLE_OBJECT* t) { fielding_total_sql_row(t, FIELDING_STATS(), 2010, 3, 1); }},
        {"awards", 10, player_award_sql_columns, [&](SQLDB_TABLE_OBJECT* t) { player_award_sql_row(t, PLAYER_AWARD(), 7); }},
        {"streaks", 7, player_streak_sql_columns,
         [&](SQLDB_TABLE_OBJECT* t) { player_streak_sql_row(t, PLAYER_STREAK(), 7); }},
        {"leaders", 7, player_league_leader_sql_columns,
         [&](SQLDB_TABLE_OBJECT* t) { player_league_leader_sql_row(t, PLAYER_LEAGUE_LEADER(), 7, 4); }},
    };
    for (const auto& entry : tables) {
        SQLDB_TABLE_OBJECT table(entry.what);
        ASSERT_TRUE(entry.declare(&table));
        EXPECT_EQ(table.fields.size(), entry.columns) << entry.what;
        entry.fill(&table);
        expect_contract(table, entry.what);
    }
    // The teams, their seasons, the human managers, the coaches and the parks.
    TEAM& team = *db().teams.get_as<TEAM>(0);
    TEAM_HISTORY season;
    season.year = 2009;
    HUMAN_MANAGER manager;
    const int32_t team_counts[] = {25, 40, 71, 71, 71, 24, 9, 24, 21, 2, 3, 14};
    for (int32_t type = 0; type < 12; ++type) {
        SQLDB_TABLE_OBJECT table("teams");
        ASSERT_TRUE(team_sql_columns(&table, type));
        EXPECT_EQ(static_cast<int32_t>(table.fields.size()), team_counts[type]) << type;
        if (type == 9 || type == 10) continue;
        team_sql_row(&table, type, team, 1.5);
        expect_contract(table, "team table " + std::to_string(type));
    }
    const int32_t history_counts[] = {16, 42, 73, 26, 13, 31};
    for (int32_t type = 0; type < 6; ++type) {
        SQLDB_TABLE_OBJECT table("team_history");
        ASSERT_TRUE(team_history_sql_columns(&table, type));
        EXPECT_EQ(static_cast<int32_t>(table.fields.size()), history_counts[type]) << type;
        team_history_sql_row(&table, type, season);
        expect_contract(table, "team history table " + std::to_string(type));
    }
    // A team row of a type the dump writes itself, a season row of no type and a missing table object: the
    // team's two errors, the season's rows reporting as its team's.
    {
        SQLDB_TABLE_OBJECT roster("team_roster");
        ASSERT_TRUE(team_sql_columns(&roster, 10));
        SQLDB_TABLE_OBJECT history("team_history");
        ASSERT_TRUE(team_history_sql_columns(&history, 0));
        world_->ui.errors.clear();
        EXPECT_FALSE(team_sql_row(&roster, 10, team, 1.0));
        EXPECT_EQ(roster.find_field("team_id")->value, std::to_string(team.team_id));
        EXPECT_FALSE(team_history_sql_row(&history, 6, season));
        EXPECT_FALSE(team_sql_row(nullptr, 0, team, 1.0));
        EXPECT_FALSE(team_history_sql_row(nullptr, 0, season));
        const std::string unknown = "TEAM::sqldb_copy_values_into_table_object - unknown table type";
        const std::string empty = "TEAM::sqldb_copy_values_into_table_object - empty table object";
        EXPECT_EQ(world_->ui.errors, (std::vector<std::string>{unknown, unknown, empty, empty}));
    }
    const int32_t manager_counts[] = {33, 14, 43, 74, 27, 14, 26};
    for (int32_t type = 0; type < 7; ++type) {
        SQLDB_TABLE_OBJECT table("human_managers");
        ASSERT_TRUE(human_manager_sql_columns(&table, type));
        EXPECT_EQ(static_cast<int32_t>(table.fields.size()), manager_counts[type]) << type;
        for (const SQLDB_FIELD& field : table.fields) EXPECT_EQ(field.key, 0) << field.name;
        human_manager_sql_row(&table, type, manager, &season);
        expect_contract(table, "human manager table " + std::to_string(type));
    }
    SQLDB_TABLE_OBJECT coaches("coaches");
    ASSERT_TRUE(coach_sql_columns(&coaches));
    EXPECT_EQ(coaches.fields.size(), 76u);
    COACH& coach = *db().coaches.get_as<COACH>(0);
    coach.contract_salary = 1001;
    coach_sql_row(&coaches, coach, db().world->current_date, 2.5);
    expect_contract(coaches, "coaches");
    EXPECT_EQ(coaches.find_field("contract_salary")->value, "2503");
    SQLDB_TABLE_OBJECT parks("parks");
    ASSERT_TRUE(park_sql_columns(&parks));
    EXPECT_EQ(parks.fields.size(), 90u);
    park_sql_row(&parks, *db().parks.get_as<PARK>(0));
    expect_contract(parks, "parks");
    // The team's money in the world's currency: a gate revenue of 3 at a factor of 1.5 gives 5.
    team.finances.gate_revenue = 3;
    SQLDB_TABLE_OBJECT finances("team_financials");
    team_sql_columns(&finances, 7);
    team_sql_row(&finances, 7, team, 1.5);
    EXPECT_EQ(finances.find_field("gate_revenue")->value, "5");
    // The payrolls are decimals, not rounded: an odd payroll at 1.5 keeps its half.
    const int32_t payroll = team.get_player_payroll(true, false);
    ASSERT_GT(payroll, 0);
    char payroll_text[64];
    std::snprintf(payroll_text, sizeof payroll_text, "%.4f", payroll * 1.5);
    EXPECT_EQ(finances.find_field("player_payroll")->value, payroll_text);
    if (payroll % 2 == 1) EXPECT_NE(finances.find_field("player_payroll")->value.find(".5000"), std::string::npos);
    EXPECT_EQ(finances.find_field("player_payroll_offered")->value, "0.0000");

    // The ids the dump passes are the ones written.
    SQLDB_TABLE_OBJECT leaders("leaders");
    player_league_leader_sql_columns(&leaders);
    PLAYER_LEAGUE_LEADER entry;
    entry.league_id = 99;
    player_league_leader_sql_row(&leaders, entry, 7, 4);
    EXPECT_EQ(leaders.find_field("league_id")->value, "4");
    SQLDB_TABLE_OBJECT fielding("fielding");
    fielding_total_sql_columns(&fielding);
    FIELDING_STATS total;
    total.year = 1999;
    total.league_id = 77;
    fielding_total_sql_row(&fielding, total, 2010, 3, 1);
    EXPECT_EQ(fielding.find_field("year")->value, "2010");
    EXPECT_EQ(fielding.find_field("league_id")->value, "3");
    EXPECT_EQ(fielding.find_field("sub_league_id")->value, "1");
}

// The statistics columns are declared at the width of what they hold: a batting line's games, runs, runs
// batted in, steals and walks pass 255 in a season, an at bat's team id is 16-bit and its flags are bytes, and
// the history fielding year is a 32-bit number as its league ids are.
TEST_F(DbDump, StatisticsColumnsAreDeclaredAtTheirValuesWidths) {
    const struct {
        bool (*declare)(SQLDB_TABLE_OBJECT*);
        std::vector<std::pair<const char*, const char*>> types;
    } tables[] = {
        {batting_line_sql_columns,
         {{"g", "SHORT"}, {"gs", "SHORT"}, {"r", "SHORT"}, {"rbi", "SHORT"}, {"sb", "SHORT"}, {"bb", "SHORT"},
          {"d", "BYTE"}, {"cs", "BYTE"}, {"ab", "SHORT"}}},
        {at_bat_sql_columns,
         {{"team_id", "SHORT"}, {"sac", "BYTE"}, {"base1", "BYTE"}, {"base2", "BYTE"}, {"base3", "BYTE"},
          {"close", "BYTE"}, {"pinch", "BYTE"}, {"game_id", "LONG"}}},
        {fielding_total_sql_columns, {{"year", "LONG"}, {"league_id", "LONG"}, {"position", "SHORT"}}},
    };
    for (const auto& table : tables) {
        SQLDB_TABLE_OBJECT columns("t");
        ASSERT_TRUE(table.declare(&columns));
        for (const auto& [name, type] : table.types) {
            const SQLDB_FIELD* field = columns.find_field(name);
            ASSERT_NE(field, nullptr) << name;
            EXPECT_EQ(sqldb_access_type(*field), type) << name;
        }
    }
    // A season line's 300 walks are written in full.
    BASIC_BATTING_STATS line;
    line.bb = 300;
    SQLDB_TABLE_OBJECT row("t");
    batting_line_sql_columns(&row);
    batting_line_sql_row(&row, line, 7);
    EXPECT_EQ(row.find_field("bb")->value, "300");
}

// A row writer of a statistics record, an award, a streak or a league-leader placing called without its row
// object shows its record's error, as the player's and every other record's writer does, and writes nothing.
// A contract row names the team that holds the contract, not the team the player plays for; a team whose
// name was never set is dumped with the single blank its name gives.
TEST_F(DbDump, ContractRowsNameTheContractsTeamAndANamelessTeamIsOneBlank) {
    PLAYER& player = *awkward_;
    player.team_id = 2;
    player.contract.contract_team_id = 5;
    player.club().contract_extension.contract_team_id = 6;
    for (const auto& [type, team] : {std::pair{5, "5"}, std::pair{6, "6"}}) {
        SQLDB_TABLE_OBJECT table("t");
        ASSERT_TRUE(player_sql_columns(&table, type));
        ASSERT_TRUE(player_sql_row(&table, type, player, db().world->current_date, 1.0));
        EXPECT_EQ(table.find_field("contract_team_id")->value, team) << type;
        EXPECT_EQ(table.find_field("team_id")->value, "2") << type;
    }
    TEAM nameless;
    nameless.team_id = 40;
    SQLDB_TABLE_OBJECT teams("teams");
    ASSERT_TRUE(team_sql_columns(&teams, 0));
    ASSERT_TRUE(team_sql_row(&teams, 0, nameless, 1.0));
    EXPECT_EQ(teams.find_field("name")->value, "\" \"");
}

TEST_F(DbDump, ARowWriterWithoutItsObjectShowsItsRecordsError) {
    const struct {
        const char* record;
        std::function<bool()> write;
    } writers[] = {
        {"INDIVIDUAL_BATTING_STATS", [] { return individual_batting_sql_row(nullptr, INDIVIDUAL_BATTING_STATS(), 7); }},
        {"SHORT_BATTING_STATS", [] { return at_bat_sql_row(nullptr, SHORT_BATTING_STATS(), 7); }},
        {"BASIC_BATTING_STATS", [] { return batting_line_sql_row(nullptr, BASIC_BATTING_STATS(), 7); }},
        {"BASIC_PITCHING_STATS", [] { return pitching_line_sql_row(nullptr, BASIC_PITCHING_STATS(), 7); }},
        {"BASIC_FIELDING_STATS", [] { return fielding_line_sql_row(nullptr, BASIC_FIELDING_STATS(), 7); }},
        {"BATTING_STATS", [] { return batting_total_sql_row(nullptr, BATTING_STATS()); }},
        {"PITCHING_STATS", [] { return pitching_total_sql_row(nullptr, PITCHING_STATS()); }},
        {"FIELDING_STATS", [] { return fielding_total_sql_row(nullptr, FIELDING_STATS(), 2010, 3, 1); }},
        {"PLAYER_AWARD", [] { return player_award_sql_row(nullptr, PLAYER_AWARD(), 7); }},
        {"PLAYER_STREAK", [] { return player_streak_sql_row(nullptr, PLAYER_STREAK(), 7); }},
        {"PLAYER_LEAGUE_LEADER", [] { return player_league_leader_sql_row(nullptr, PLAYER_LEAGUE_LEADER(), 7, 4); }},
    };
    for (const auto& writer : writers) {
        world_->ui.errors.clear();
        EXPECT_FALSE(writer.write()) << writer.record;
        EXPECT_EQ(world_->ui.errors, std::vector<std::string>{std::string(writer.record) +
                                                              "::sqldb_copy_values_into_table_object - empty table object"});
    }
}

int32_t count_rows(const fs::path& csv) {
    return static_cast<int32_t>(lines_of(csv).size()) - 1;  // less the header line
}

TEST_F(DbDump, RowsOfTheTables) {
    write_default_dump_profile("db_dump_rows");
    auto dumped = run(SQLDB_MODE_CSV, "db_dump_rows");
    ASSERT_TRUE(dumped->result);
    EXPECT_EQ(dumped->steps.size(), 61u);
    WORLD& world = *db().world;
    // A deleted league has no row in the league tables; the events stay.
    int32_t live_leagues = 0;
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) live_leagues += world.leagues.get_as<LEAGUE>(i)->deleted ? 0 : 1;
    EXPECT_EQ(count_rows(dumped->file("leagues.csv")), live_leagues);
    EXPECT_EQ(count_rows(dumped->file("league_playoffs.csv")), live_leagues);
    EXPECT_EQ(count_rows(dumped->file("league_events.csv")), world.league_events.get_count());
    // Games: every game not deleted; line scores two per inning of each played game.
    int32_t games = 0;
    int32_t score_rows = 0;
    for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
        auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted) continue;
        ++games;
        if (game->played) score_rows += 2 * game->innings;
    }
    EXPECT_EQ(count_rows(dumped->file("games.csv")), games);
    EXPECT_EQ(count_rows(dumped->file("games_score.csv")), score_rows);
    int32_t long_game_rows = 0;
    int32_t unplayed_rows = 0;
    for (const std::string& line : lines_of(dumped->file("games_score.csv"))) {
        if (line.rfind(std::to_string(long_game_->game_id) + ",", 0) == 0) ++long_game_rows;
        if (line.rfind(std::to_string(unplayed_game_->game_id) + ",", 0) == 0) ++unplayed_rows;
    }
    EXPECT_EQ(long_game_rows, 24);
    EXPECT_EQ(unplayed_rows, 0);
    // The hidden player is in no player table, but his lines are written.
    EXPECT_EQ(count_rows(dumped->file("players.csv")), live_players());
    const std::string hidden_id = std::to_string(hidden_->id) + ",";
    const auto mentions = [&](const char* file) {
        for (const std::string& line : lines_of(dumped->file(file)))
            if (line.rfind(hidden_id, 0) == 0) return true;
        return false;
    };
    EXPECT_FALSE(mentions("players.csv"));
    EXPECT_FALSE(mentions("players_value.csv"));
    EXPECT_TRUE(mentions("players_career_batting_stats.csv"));
    // The awkward name and the unset birth date.
    const std::string awkward_id = std::to_string(awkward_->id) + ",";
    for (const std::string& line : lines_of(dumped->file("players.csv"))) {
        if (line.rfind(awkward_id, 0) != 0) continue;
        EXPECT_NE(line.find(",\"Jos\xc3\xa9 O\"\"Brien\\X\","), std::string::npos) << line;
        EXPECT_NE(line.find(",,"), std::string::npos) << line;
    }
    // The second nation's city is written under its nation.
    int32_t twins = 0;
    const int32_t twin_id = world.nations.get_as<NATION>(world.nations.get_count() - 1)->cities.get_as<CITY>(0)->city_id;
    for (const std::string& line : lines_of(dumped->file("cities.csv")))
        if (line.rfind(std::to_string(twin_id) + ",9000,", 0) == 0) ++twins;
    EXPECT_EQ(twins, 1);

    // A league of one sub-league: one history row per season, its All-Stars under sub-league 0.
    auto* single = new LEAGUE();
    single->league_id = 50;
    single->sub_leagues.add(new SUB_LEAGUE());
    auto* season = new LEAGUE_HISTORY();
    season->year = 2009;
    season->all_star[0][3] = 42;
    season->all_star[0][5] = 43;
    single->histories.add(season);
    world.leagues.add(single);
    write_profile("db_dump_history", {5, 6});
    auto history = run(SQLDB_MODE_CSV, "db_dump_history");
    world.leagues.remove_at(world.leagues.get_count() - 1);
    std::vector<std::string> single_rows;
    for (const std::string& line : lines_of(history->file("league_history.csv")))
        if (line.rfind("50,", 0) == 0) single_rows.push_back(line.substr(0, 10));
    EXPECT_EQ(single_rows, (std::vector<std::string>{"50,0,2009,"}));
    single_rows.clear();
    for (const std::string& line : lines_of(history->file("league_history_all_star.csv")))
        if (line.rfind("50,", 0) == 0) single_rows.push_back(line);
    EXPECT_EQ(single_rows, (std::vector<std::string>{"50,0,2009,3,42", "50,0,2009,5,43"}));

    // An empty affiliate slot between two filled ones: rows for the filled ones, in slot order.
    TEAM& club = *db().teams.get_as<TEAM>(0);
    club.affiliates[0] = 5;
    club.affiliates[2] = 3;
    write_profile("db_dump_affiliates", {55});
    auto affiliations = run(SQLDB_MODE_CSV, "db_dump_affiliates");
    club.affiliates[0] = club.affiliates[2] = 0;
    const std::string id = std::to_string(club.team_id);
    EXPECT_EQ(lines_of(affiliations->file("team_affiliations.csv")),
              (std::vector<std::string>{"team_id,affiliated_team_id", id + ",5", id + ",3"}));

    // Only the cities in use: the second nation's city is nobody's and is dropped.
    write_profile("db_dump_cities_in_use", {DUMP_ENTRY_CITIES_IN_USE, DUMP_ENTRY_NATIONS_IN_USE, 26, 27});
    auto in_use = run(SQLDB_MODE_CSV, "db_dump_cities_in_use");
    twins = 0;
    for (const std::string& line : lines_of(in_use->file("cities.csv")))
        if (line.rfind(std::to_string(twin_id) + ",", 0) == 0) ++twins;
    EXPECT_EQ(twins, 0);
    EXPECT_LT(count_rows(in_use->file("cities.csv")), count_rows(dumped->file("cities.csv")));
    for (const std::string& line : lines_of(in_use->file("nations.csv"))) EXPECT_EQ(line.rfind("9000,", 0), std::string::npos);
    // A player born abroad: his birth city in the second nation is in use, though his own nation is another.
    const int32_t home_city = awkward_->city_of_birth_id;
    ASSERT_NE(awkward_->nation_id, 9000);
    awkward_->city_of_birth_id = twin_id;
    auto abroad = run(SQLDB_MODE_CSV, "db_dump_cities_in_use");
    awkward_->city_of_birth_id = home_city;
    twins = 0;
    for (const std::string& line : lines_of(abroad->file("cities.csv")))
        if (line.rfind(std::to_string(twin_id) + ",9000,", 0) == 0) ++twins;
    EXPECT_EQ(twins, 1);
}

TEST_F(DbDump, AutomaticDumps) {
    const struct {
        bool yearly;
        int32_t month;
        int32_t year;
        const char* name;
    } names[] = {{false, 1, 2011, "dump_2011_01"}, {false, 10, 2010, "dump_2010_10"},
                 {false, 12, 2010, "dump_2010_12"}, {true, 12, 2010, "dump_2010_yearly"}};
    for (const auto& n : names) EXPECT_EQ(automatic_dump_folder_name(n.yearly, n.month, n.year), n.name);

    WORLD& world = *db().world;
    const fs::path dumps = fs::path(FOLDER("$SAVEDGAMES").get_path()) / db().get_league_folder_name().c_str() / "dump";
    fs::remove_all(dumps);
    // With no option on no folder is made.
    run_automatic_database_dumps(false, 1, 2011);
    EXPECT_FALSE(fs::exists(dumps));
    // The monthly CSV dump goes into the month's folder.
    write_profile("db_monthly_dump_csv", {26});
    world.monthly_dump_csv = 1;
    run_automatic_database_dumps(false, 1, 2011);
    EXPECT_EQ(files_in(dumps), (std::vector<std::string>{"dump_2011_01"}));
    EXPECT_EQ(files_in(dumps / "dump_2011_01"), (std::vector<std::string>{"nations.csv"}));
    // All six: the yearly ones into the year's folder, each form once.
    for (const char* profile : {"db_monthly_dump_access", "db_monthly_dump_mysql", "db_yearly_dump_csv",
                                "db_yearly_dump_access", "db_yearly_dump_mysql"})
        write_profile(profile, {26});
    world.monthly_dump_access = world.monthly_dump_mysql = 1;
    world.yearly_dump_csv = world.yearly_dump_access = world.yearly_dump_mysql = 1;
    run_automatic_database_dumps(true, 12, 2010);
    run_automatic_database_dumps(false, 12, 2010);
    const std::vector<std::string> three{"nations.access.sql", "nations.csv", "nations.mysql.sql"};
    EXPECT_EQ(files_in(dumps / "dump_2010_yearly"), three);
    EXPECT_EQ(files_in(dumps / "dump_2010_12"), three);
    // A "dump" that cannot be entered: an error line, no file anywhere.
    fs::remove_all(dumps);
    std::ofstream(dumps.string()) << "in the way";
    run_automatic_database_dumps(false, 2, 2011);
    EXPECT_TRUE(fs::is_regular_file(dumps));
    EXPECT_TRUE(world_->ui.errors.empty());
    fs::remove(dumps);
    world.monthly_dump_csv = world.monthly_dump_access = world.monthly_dump_mysql = 0;
    world.yearly_dump_csv = world.yearly_dump_access = world.yearly_dump_mysql = 0;

    // The day driver moving from 31 January to 1 February 2011 writes January's monthly CSV dump.
    world.monthly_dump_csv = 1;
    const CALENDAR_DATE kept_date = world.current_date;
    world.current_date.set_date(1, 2011, 31);
    install_database_dump_runner(run_automatic_database_dumps);
    world_->next_day();
    install_database_dump_runner(nullptr);
    world.current_date = kept_date;
    world.monthly_dump_csv = 0;
    EXPECT_EQ(files_in(dumps / "dump_2011_01"), (std::vector<std::string>{"nations.csv"}));
    fs::remove_all(dumps);

    // The day driver moving from 31 December 2010 to 1 January 2011 with all six options on: the year's three
    // dumps, then December's three.
    world.monthly_dump_csv = world.monthly_dump_access = world.monthly_dump_mysql = 1;
    world.yearly_dump_csv = world.yearly_dump_access = world.yearly_dump_mysql = 1;
    world.current_date.set_date(12, 2010, 31);
    static std::vector<std::string> runs;
    runs.clear();
    install_database_dump_runner([](bool yearly, int32_t month, int32_t year) {
        runs.push_back(automatic_dump_folder_name(yearly, month, year));
        run_automatic_database_dumps(yearly, month, year);
        std::vector<std::string> written = files_in(fs::path(FOLDER("$SAVEDGAMES").get_path()) /
                                                    db().get_league_folder_name().c_str() / "dump" / runs.back());
        runs.back() += ":" + std::to_string(written.size());
    });
    world_->next_day();
    install_database_dump_runner(nullptr);
    world.current_date = kept_date;
    world.monthly_dump_csv = world.monthly_dump_access = world.monthly_dump_mysql = 0;
    world.yearly_dump_csv = world.yearly_dump_access = world.yearly_dump_mysql = 0;
    EXPECT_EQ(runs, (std::vector<std::string>{"dump_2010_yearly:3", "dump_2010_12:3"}));
    EXPECT_EQ(files_in(dumps), (std::vector<std::string>{"dump_2010_12", "dump_2010_yearly"}));
    EXPECT_EQ(files_in(dumps / "dump_2010_yearly"), three);
    EXPECT_EQ(files_in(dumps / "dump_2010_12"), three);
    fs::remove_all(dumps);

    // The day driver's call reaches the installed runner instead of the stand-in.
    DAY_SERVICES services;
    static int32_t calls = 0;
    install_database_dump_runner([](bool, int32_t, int32_t) { ++calls; });
    services.run_automatic_database_dumps(false, 3, 2011);
    install_database_dump_runner(nullptr);
    services.run_automatic_database_dumps(false, 3, 2011);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(services.stand_in_calls["run_automatic_database_dumps"], 1);
}

// The Access scripts and the CSV files read back by SQLite give the world's counts and texts.
TEST_F(DbDump, SqliteReadsTheAccessAndCsvForms) {
    if (std::system("sqlite3 -version > /dev/null 2>&1") != 0) GTEST_SKIP() << "sqlite3 is not installed";
    write_default_dump_profile("db_dump_sqlite");
    auto access = run(SQLDB_MODE_ACCESS, "db_dump_sqlite");
    auto csv = run(SQLDB_MODE_CSV, "db_dump_sqlite");
    const std::string access_db = access->file("w.db").string();
    const std::string csv_db = csv->file("w.db").string();
    // One shell for all the scripts, and one for all the imports.
    std::string scripts;
    std::string imports;
    int32_t loaded = 0;
    for (const std::string& name : files_in(access->folder.path())) {
        if (!name.ends_with(".access.sql")) continue;
        scripts += " '" + access->file(name).string() + "'";
        ++loaded;
    }
    EXPECT_EQ(loaded, 61);
    for (const std::string& name : files_in(csv->folder.path())) {
        if (!name.ends_with(".csv")) continue;
        imports += " -cmd \".import --csv '" + csv->file(name).string() + "' " + name.substr(0, name.size() - 4) + "\"";
    }
    // In one transaction: a statement each would wait for the disk.
    const std::string load =
        "(echo 'BEGIN;'; cat" + scripts + "; echo 'COMMIT;') | sqlite3 -bail '" + access_db + "' 2>&1";
    std::FILE* pipe = popen(load.c_str(), "r");
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    EXPECT_EQ(pclose(pipe), 0) << output;
    EXPECT_EQ(output, "");
    EXPECT_EQ(std::system(("sqlite3" + imports + " '" + csv_db + "' '' 2>&1").c_str()), 0);
    const auto query = [](const std::string& database, const std::string& sql) {
        const std::string command = "sqlite3 '" + database + "' \"" + sql + "\"";
        std::FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        pclose(pipe);
        if (!output.empty() && output.back() == '\n') output.pop_back();
        return output;
    };
    const std::string players = std::to_string(live_players());
    const std::string name_sql = "SELECT first_name FROM players WHERE player_id = " + std::to_string(awkward_->id);
    const std::string score_sql = "SELECT COUNT(*) FROM games_score WHERE game_id = " + std::to_string(long_game_->game_id);
    for (const std::string& database : {access_db, csv_db}) {
        SCOPED_TRACE(database);
        EXPECT_EQ(query(database, "SELECT COUNT(*) FROM players"), players);
        EXPECT_EQ(query(database, name_sql), "Jos\xc3\xa9 O\"Brien\\X");
        EXPECT_EQ(query(database, score_sql), "24");
        EXPECT_EQ(query(database, "SELECT COUNT(*) FROM cities"), query(access_db, "SELECT COUNT(*) FROM cities"));
    }
    EXPECT_EQ(query(access_db, "SELECT COUNT(*) FROM players WHERE date_of_birth IS NULL AND player_id = " +
                                   std::to_string(awkward_->id)),
              "1");
}

// What a database a user loads the dump into can do with it: join the clubs' statistics with the seasons,
// and read every date as a date.
class OutputsDump : public DbDump {};

TEST_F(OutputsDump, TeamStatisticsJoinTheSeasonsAndEveryDateReadsAsADate) {
    if (std::system("sqlite3 -version > /dev/null 2>&1") != 0) GTEST_SKIP() << "sqlite3 is not installed";
    write_default_dump_profile("db_dump_join");
    auto access = run(SQLDB_MODE_ACCESS, "db_dump_join");
    auto csv = run(SQLDB_MODE_CSV, "db_dump_join");
    const std::string access_db = access->file("w.db").string();
    const std::string csv_db = csv->file("w.db").string();
    std::string scripts;
    for (const std::string& name : files_in(access->folder.path()))
        if (name.ends_with(".access.sql")) scripts += " '" + access->file(name).string() + "'";
    ASSERT_EQ(std::system(("(echo 'BEGIN;'; cat" + scripts + "; echo 'COMMIT;') | sqlite3 -bail '" + access_db + "' > /dev/null 2>&1").c_str()), 0);
    std::string imports;
    for (const std::string& name : files_in(csv->folder.path()))
        if (name.ends_with(".csv"))
            imports += " -cmd \".import --csv '" + csv->file(name).string() + "' " + name.substr(0, name.size() - 4) + "\"";
    ASSERT_EQ(std::system(("sqlite3" + imports + " '" + csv_db + "' '' 2>&1").c_str()), 0);
    const auto query = [](const std::string& database, const std::string& sql) {
        std::FILE* pipe = popen(("sqlite3 -separator ' ' '" + database + "' \"" + sql + "\"").c_str(), "r");
        std::string output;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        pclose(pipe);
        if (!output.empty() && output.back() == '\n') output.pop_back();
        return output;
    };
    int32_t clubs = 0;
    for (int32_t i = 0; i < db().teams.get_count(); ++i) clubs += db().teams.get_as<TEAM>(i)->inactive == 0 ? 1 : 0;
    ASSERT_GT(clubs, 0);
    for (const std::string& database : {access_db, csv_db}) {
        for (const char* table : {"team_batting_stats", "team_pitching_stats", "team_bullpen_pitching_stats",
                                  "team_starting_pitching_stats", "team_fielding_stats_stats"}) {
            EXPECT_EQ(query(database, std::string("SELECT COUNT(DISTINCT t.team_id) FROM ") + table +
                                          " t JOIN leagues l ON l.league_id = t.league_id AND l.season_year = t.year"
                                          " JOIN teams c ON c.team_id = t.team_id AND c.level = t.level_id WHERE t.split_id = 1"),
                      std::to_string(clubs))
                << table << " in " << database;
        }
    }
    // The date columns are the ones the Access scripts type as dates.
    std::istringstream columns(query(access_db, "SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                                                "WHERE m.type = 'table' AND p.type = 'DATETIME'"));
    int32_t read = 0;
    int32_t column_count = 0;
    for (std::string table, column; columns >> table >> column;) {
        ++column_count;
        EXPECT_EQ(query(csv_db, "SELECT COUNT(*) FROM " + table + " WHERE " + column + " <> '' AND date(" + column + ") IS NULL"), "0")
            << table << "." << column << ": " << query(csv_db, "SELECT " + column + " FROM " + table + " LIMIT 1");
        read += std::atoi(query(csv_db, "SELECT COUNT(*) FROM " + table + " WHERE date(" + column + ") IS NOT NULL").c_str());
    }
    EXPECT_GT(column_count, 3);
    EXPECT_GT(read, 0);
}

// A whole year of a world driven day by day with the report layer's services installed: every month's dumps
// and the year's go into their folders through those services, and the day driver's stand-in is never called.
TEST(DbDumpSeason, AYearOfDaysWritesEveryMonthsAndTheYearsDumps) {
    report_world::REPORT_WORLD world("Dump Year");
    ASSERT_TRUE(world.ready());
    DATABASE& db = world.database();
    WORLD& w = world.farm.world();
    {
        std::ofstream out(fs::path(db.get_folder(LEAGUE_FOLDER_SETTINGS)->get_path()) / "db_monthly_dump_csv.cfg");
        for (int32_t id = 0; id < DUMP_PROFILE_ENTRIES; ++id) out << id << '\t' << (id == 26 ? 1 : 0) << "\tentry\n";
    }
    fs::copy_file(fs::path(db.get_folder(LEAGUE_FOLDER_SETTINGS)->get_path()) / "db_monthly_dump_csv.cfg",
                  fs::path(db.get_folder(LEAGUE_FOLDER_SETTINGS)->get_path()) / "db_yearly_dump_mysql.cfg");
    w.monthly_dump_csv = 1;
    w.yearly_dump_mysql = 1;
    // The season's baseball cards have their own season test; this world has no card templates.
    db.cards_enabled = 0;
    day_services().stand_in_calls.erase("run_automatic_database_dumps");
    const int32_t first_year = world.farm.today().year;
    const int32_t first_month = world.farm.today().month;
    for (int32_t day = 0; day < 400 && !(world.farm.today().year > first_year); ++day)
        ASSERT_TRUE(world.farm.next_day()) << "day " << day;
    ASSERT_EQ(world.farm.today().year, first_year + 1);
    EXPECT_EQ(0, day_services().stand_in_calls["run_automatic_database_dumps"]);
    const fs::path dumps = fs::path(FOLDER("$SAVEDGAMES").get_path()) / db.get_league_folder_name().c_str() / "dump";
    std::vector<std::string> expected;
    for (int32_t month = first_month; month <= 12; ++month)
        expected.push_back(automatic_dump_folder_name(false, month, first_year));
    expected.push_back(automatic_dump_folder_name(true, 12, first_year));
    EXPECT_EQ(files_in(dumps), expected);
    for (int32_t month = first_month; month <= 12; ++month)
        EXPECT_EQ(files_in(dumps / automatic_dump_folder_name(false, month, first_year)),
                  (std::vector<std::string>{"nations.csv"}));
    EXPECT_EQ(files_in(dumps / automatic_dump_folder_name(true, 12, first_year)),
              (std::vector<std::string>{"nations.mysql.sql"}));
    EXPECT_EQ(world.farm.ui.errors, std::vector<std::string>{});
}

}  // namespace
