// End-to-end tests of a new fictional world: created and started headless from the shipped data, its
// teams, staff, parks and files, and the same seed giving the same world.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "creation/creation_player_services.h"
#include "creation/fictional_league.h"
#include "creation/fictional_rosters.h"
#include "creation/league_functions.h"
#include "creation/new_world.h"
#include "creation/team_cities.h"
#include "creation/team_logos.h"
#include "creation/world_finishing.h"
#include "database/database.h"
#include "database/names_database.h"
#include "faces/face_generator.h"
#include "league_folders.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "news/text_engine.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "zirk/font.h"
#include "zirk/game_random.h"

namespace {

namespace fs = std::filesystem;

class NewWorld : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        // World creation's services, as the program installs them: a draft's end sets the rosters.
        install_game_model_services(&creation_player_services());
        fs::copy(test_support::source_folder() + "/data/database", temp.file("custom/database"),
                 fs::copy_options::recursive);
    }
    void TearDown() override {
        for (DATABASE*& database : worlds) {
            if (gs_game_database == database) gs_game_database = nullptr;
            delete database;
        }
        LEAGUE_FOLDERS::TearDown();
    }
    DATABASE* make(const NEW_WORLD_SETTINGS& settings, uint32_t seed) {
        DATABASE* database = create_new_fictional_world(settings, seed);
        if (database != nullptr) worlds.push_back(database);
        for (const std::string& error : ui.errors) ADD_FAILURE() << error;
        return database;
    }
    std::vector<DATABASE*> worlds;
};

NEW_WORLD_SETTINGS small_world(const char* name) {
    NEW_WORLD_SETTINGS settings;
    settings.game_name = name;
    settings.affiliate_levels = {2};
    settings.inaugural_draft = false;
    settings.manager_first_name = "Pat";
    settings.manager_last_name = "Doe";
    settings.populate_nations = false;
    return settings;
}

TEST_F(NewWorld, TheSetupDatabaseStartsIn2010UnderAFreeName) {
    fs::create_directories(temp.file("saved/New Game.lg"));
    fs::create_directories(temp.file("saved/New Game 2.lg"));
    DATABASE* first = create_new_game_database();
    DATABASE* second = create_new_game_database();
    EXPECT_EQ(gs_setup_database, second);
    (void)first;  // deleted by the second call
    EXPECT_STREQ(second->get_game_name().c_str(), "New Game 3");
    EXPECT_EQ(second->world->world_start_year, 2010);
    EXPECT_EQ(second->world->current_date.year, 2010);
    EXPECT_EQ(second->world->current_date.month, 1);
    EXPECT_EQ(second->world->current_date.day, 1);
    EXPECT_GT(second->world->nations.get_count(), 30);
    EXPECT_GT(second->names.get_count(), 1000);
    gs_setup_database = nullptr;
    free_names(*second);
    delete second;
}

// Nations without a league get players up to ten per point of baseball
// quality, three when the pool is exactly full; a nation with a league none.
TEST_F(NewWorld, NationsWithoutALeagueArePopulatedByQuality) {
    DATABASE* database = create_new_game_database();
    ASSERT_NE(database, nullptr);
    WORLD& world = *database->world;
    const struct {
        const char* nation;
        int32_t players;
        bool with_league;
        int32_t after;
    } cases[] = {
        {"Japan", 10, false, 30},
        {"South Korea", 30, false, 33},
        {"Taiwan", 35, false, 35},
        {"Cuba", 10, true, 10},
    };
    for (int32_t i = 0; i < world.nations.get_count(); ++i) world.nations.get_as<NATION>(i)->baseball_quality = 0;
    std::vector<NATION*> nations;
    int32_t fake_id = 1000000;
    for (const auto& c : cases) {
        NATION* found = nullptr;
        for (int32_t i = 0; i < world.nations.get_count() && found == nullptr; ++i) {
            NATION* nation = world.nations.get_as<NATION>(i);
            if (std::string(nation->name.c_str()) == c.nation) found = nation;
        }
        ASSERT_NE(found, nullptr) << c.nation;
        found->baseball_quality = 3;
        found->player_ids.clear();
        for (int32_t k = 0; k < c.players; ++k) found->add_player_id(++fake_id);
        if (c.with_league) {
            auto* league = new LEAGUE;
            league->league_id = world.leagues.get_count() + 1;
            league->nation_id = found->nation_id;
            world.leagues.add(league);
        }
        nations.push_back(found);
    }
    DATABASE* saved = gs_game_database;
    gs_game_database = database;
    populate_nations(*database, false);
    gs_game_database = saved;
    for (size_t i = 0; i < nations.size(); ++i) {
        SCOPED_TRACE(cases[i].nation);
        EXPECT_EQ(static_cast<int32_t>(nations[i]->player_ids.size()), cases[i].after);
        for (size_t k = static_cast<size_t>(cases[i].players); k < nations[i]->player_ids.size(); ++k) {
            const PLAYER* player = database->get_player(nations[i]->player_ids[k]);
            ASSERT_NE(player, nullptr);  // a new player of the world (his nationality is the generator's)
            EXPECT_EQ(player->team_id, 0);
        }
    }
    gs_setup_database = nullptr;
    free_names(*database);
    delete database;
}

TEST_F(NewWorld, AFictionalWorldIsCreatedAndStarted) {
    DATABASE* database = make(small_world("Alpha"), 5);
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(gs_game_database, database);
    WORLD& world = *database->world;
    ASSERT_EQ(world.leagues.get_count(), 2);
    LEAGUE& top = *world.leagues.get_as<LEAGUE>(0);
    LEAGUE& aaa = *world.leagues.get_as<LEAGUE>(1);
    EXPECT_EQ(aaa.parent_league_id, top.league_id);
    for (TEAM* team : league_teams(*database, top)) {
        SCOPED_TRACE(team->name.c_str());
        EXPECT_FALSE(team->nickname.is_empty());
        EXPECT_NE(team->city_id, 0);
        int32_t roster = 0;
        for (int32_t id : team->roster) roster += id != 0 ? 1 : 0;
        EXPECT_GE(roster, 25);
        for (int32_t slot : {TEAM_STAFF_MANAGER, TEAM_STAFF_BENCH_COACH, TEAM_STAFF_HITTING_COACH,
                             TEAM_STAFF_PITCHING_COACH, TEAM_STAFF_DOCTOR, TEAM_STAFF_HEAD_SCOUT, TEAM_STAFF_OWNER}) {
            EXPECT_NE(team->staff[slot], 0) << slot;
        }
        const PARK* park = database->get_park(team->park_id);
        ASSERT_NE(park, nullptr);
        EXPECT_NE(park->temperature[7], 0);
    }
    for (TEAM* team : league_teams(*database, aaa)) {
        EXPECT_NE(team->parent_team_id, 0);
        EXPECT_NE(team->park_id, 0);
    }
    // Every league starts with its standings; the top league's clubs with their money, the affiliates
    // without any of their own.
    for (LEAGUE* level : {&top, &aaa}) {
        for (TEAM* team : league_teams(*database, *level)) {
            SCOPED_TRACE(team->name.c_str());
            EXPECT_EQ(team->pos, 1);
            EXPECT_EQ(team->standings_status, 1);
            EXPECT_EQ(team->magic_number, level->rules_schedule_games_per_team + 1);
            if (level == &top && top.rules_financials != 0)
                EXPECT_GT(team->finances.budget, 0);
            else if (level == &aaa)
                EXPECT_EQ(team->finances.budget, 0);
        }
    }
    EXPECT_TRUE(fs::exists(league("Alpha.lg", "world.dat")));
    // Headless, without templates: every team has the circle logo and its
    // copies; the leagues have their colours and a logo lettered in the
    // engine's fonts, which the new world started.
    for (LEAGUE* level : {&top, &aaa}) {
        EXPECT_TRUE(level->bg_color != 0 || level->text_color != 0);
        EXPECT_FALSE(level->logo_file.is_empty());
        for (TEAM* team : league_teams(*database, *level)) {
            SCOPED_TRACE(team->name.c_str());
            const std::string logo = team->logo_file.c_str();
            EXPECT_EQ(logo, get_logo_file_name(*team, true).c_str());
            EXPECT_TRUE(fs::exists(league("Alpha.lg", "news/html/images/" + logo)));
            const std::string stem = logo.substr(0, logo.size() - 4);
            for (const char* size : {"110", "90", "60", "50", "40", "25"})
                EXPECT_TRUE(fs::exists(league("Alpha.lg", "news/html/images/" + stem + "_" + size + ".png"))) << size;
        }
    }
}

// The database carries its filling mark while the fictional teams are made, and not after.
TEST_F(NewWorld, TheDatabaseIsMarkedAsBeingFilledWhileItsTeamsAreMade) {
    class FILLING_WATCH : public test_support::RECORDING_UI {
    public:
        void step_progress_dialog() override {
            RECORDING_UI::step_progress_dialog();
            if (dialog_open && dialogs.back().find("Generating Fictional Teams") != std::string::npos &&
                gs_game_database != nullptr)
                marks.push_back(gs_game_database->filling_with_fictional_players);
        }
        std::vector<int32_t> marks;
    };
    FILLING_WATCH watch;
    install_ui_services(&watch);
    DATABASE* database = make(small_world("Filled"), 5);
    install_ui_services(&ui);
    ASSERT_NE(database, nullptr);
    ASSERT_FALSE(watch.marks.empty());
    EXPECT_EQ(std::count(watch.marks.begin(), watch.marks.end(), 1), static_cast<int64_t>(watch.marks.size()));
    EXPECT_EQ(database->filling_with_fictional_players, 0);
}

TEST_F(NewWorld, TheSameSeedGivesTheSameWorld) {
    ASSERT_NE(make(small_world("One"), 9), nullptr);
    ASSERT_NE(make(small_world("Two"), 9), nullptr);
    int32_t compared = 0;
    for (const auto& entry : fs::directory_iterator(league("One.lg"))) {
        if (entry.path().extension() != ".dat") continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        EXPECT_EQ(league_folders::without_write_time(entry.path().string()),
                  league_folders::without_write_time(league("Two.lg", name)));
        ++compared;
    }
    EXPECT_GT(compared, 5);
}

// What a started world drew after its save: the clubs' owners and money, the players' first contracts, and
// where the game's random sequence stands.
struct STARTED_WORLD {
    uint32_t random_state = 0;
    std::vector<int64_t> figures;
    bool operator==(const STARTED_WORLD&) const = default;
};

STARTED_WORLD started(const DATABASE& database) {
    STARTED_WORLD world;
    world.random_state = current_random_source().get_state();
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        const auto* team = database.teams.get_as<TEAM>(i);
        world.figures.insert(world.figures.end(), {team->staff[TEAM_STAFF_OWNER], team->finances.cash,
                                                   team->finances.budget, team->finances.market});
    }
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const auto* player = database.players.get_as<PLAYER>(i);
        world.figures.insert(world.figures.end(), {player->contract.salary[0], player->contract.years});
    }
    return world;
}

TEST_F(NewWorld, TheSameSeedStartsTheSameWorldWhetherOrNotTheTextsWereReadBefore) {
    // The first start reads the game's texts, the second finds them read.
    delete gs_text_engine;
    gs_text_engine = nullptr;
    DATABASE* first = make(small_world("Once"), 12);
    ASSERT_NE(first, nullptr);
    const STARTED_WORLD once = started(*first);
    DATABASE* second = make(small_world("Twice"), 12);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(once, started(*second));
}

TEST_F(NewWorld, TheInauguralDraftFillsBothLeagues) {
    NEW_WORLD_SETTINGS settings = small_world("Drafted");
    settings.inaugural_draft = true;
    settings.manager_first_name.clear();
    settings.manager_last_name.clear();
    DATABASE* database = make(settings, 3);
    ASSERT_NE(database, nullptr);
    WORLD& world = *database->world;
    LEAGUE& top = *world.leagues.get_as<LEAGUE>(0);
    EXPECT_EQ(top.draft.rounds, 50);
    // The pool is shown; the clubs' money waits for the draft.
    EXPECT_EQ(top.show_draft_pool, 1);
    ASSERT_NE(top.rules_financials, 0);
    for (TEAM* team : league_teams(*database, top)) {
        int32_t roster = 0;
        for (int32_t id : team->roster) roster += id != 0 ? 1 : 0;
        EXPECT_EQ(roster, 0) << team->name.c_str();
        EXPECT_EQ(team->finances.budget, 0) << team->name.c_str();
    }
    top.draft.run_to_end();
    EXPECT_EQ(top.draft.finished, 1);
    EXPECT_EQ(top.start_fantasy_draft, 0);
    for (TEAM* team : league_teams(*database, top)) EXPECT_GT(team->finances.budget, 0) << team->name.c_str();
    const auto roster_of = [](const TEAM& team) {
        int32_t n = 0;
        for (int32_t id : team.roster) n += id != 0 ? 1 : 0;
        return n;
    };
    for (TEAM* team : league_teams(*database, top)) EXPECT_EQ(roster_of(*team), 25) << team->name.c_str();
    for (TEAM* team : league_teams(*database, *world.leagues.get_as<LEAGUE>(1)))
        EXPECT_GT(roster_of(*team), 0) << team->name.c_str();

}

// The leagues of a new world beside a plain fictional one: a league below a historical league takes over
// its totals, modifiers and strategy; the affiliates of a league taken over from the previous format get
// one generated player a club (their top league brings its own); a league that came with its people gets
// none.
TEST_F(NewWorld, HistoricalImportedAndPeopledLeaguesAreFinishedByTheirOwnRules) {
    DATABASE* database = create_new_game_database(21);
    worlds.push_back(database);
    database->set_game_name("Kinds");
    const LEAGUE_STRUCTURE structure = LEAGUE_STRUCTURE::uniform(2, 1, 2);
    LEAGUE* historical = database->get_league(create_fictional_league(*database, structure, 0, 1, 0, nullptr));
    ASSERT_NE(historical, nullptr);
    const int32_t below_historical = create_fictional_league(*database, structure, historical->league_id, 2, 0, nullptr);
    LEAGUE* imported = database->get_league(create_fictional_league(*database, structure, 0, 1, 0, nullptr));
    ASSERT_NE(imported, nullptr);
    const int32_t below_imported = create_fictional_league(*database, structure, imported->league_id, 2, 0, nullptr);
    LEAGUE* peopled = database->get_league(create_fictional_league(*database, structure, 0, 1, 0, nullptr));
    ASSERT_NE(peopled, nullptr);
    for (LEAGUE* top : {historical, imported, peopled}) top->start_fantasy_draft = 0;
    historical->historical_league = 1;
    historical->league_totals_h = 12345;
    historical->league_totals_mod_hr = 1.25;
    historical->engine_mod_balk = 1.7;
    historical->position_error_modifier[3] = 0.8;
    historical->ai_bunting = 2;
    historical->ai_rotation_size = 4;
    imported->was_wexo6 = 1;
    imported->allow_ghost_players = 0;
    peopled->creation_has_teams = 1;
    const int32_t peopled_id = peopled->league_id;
    // The world is saved and loaded again on its start: its leagues are looked up anew after it.
    ASSERT_TRUE(start_new_world(*database, false));
    for (const std::string& error : ui.errors) ADD_FAILURE() << error;

    const LEAGUE& child = *database->get_league(below_historical);
    EXPECT_EQ(child.league_totals_h, 12345);
    EXPECT_DOUBLE_EQ(child.league_totals_mod_hr, 1.25);
    EXPECT_DOUBLE_EQ(child.engine_mod_balk, 1.7);
    EXPECT_DOUBLE_EQ(child.position_error_modifier[3], 0.8);
    EXPECT_EQ(child.ai_bunting, 2);
    EXPECT_EQ(child.ai_rotation_size, 4);
    const auto roster_of = [](const TEAM& team) {
        int32_t n = 0;
        for (int32_t id : team.roster) n += id != 0 ? 1 : 0;
        return n;
    };
    for (TEAM* team : league_teams(*database, *database->get_league(below_imported)))
        EXPECT_EQ(roster_of(*team), 1) << team->name.c_str();
    for (TEAM* team : league_teams(*database, *database->get_league(peopled_id))) {
        EXPECT_EQ(roster_of(*team), 0) << team->name.c_str();
        EXPECT_EQ(team->staff[TEAM_STAFF_MANAGER], 0) << team->name.c_str();
    }
}

// Every team's staff is made in full: a job left to chance that stays open keeps its coach in the
// database without a team. Each top team without a parent has 21 free players made for its league's market,
// a historical league's too, though it generates no rosters.
TEST_F(NewWorld, EveryStaffJobGetsItsCoachAndEveryTopTeamItsFreePlayers) {
    DATABASE* database = create_new_game_database(33);
    worlds.push_back(database);
    gs_setup_database = nullptr;  // the fixture deletes it
    const LEAGUE_STRUCTURE structure = LEAGUE_STRUCTURE::uniform(2, 1, 4);
    LEAGUE* top = database->get_league(create_fictional_league(*database, structure, 0, 1, 0, nullptr));
    ASSERT_NE(top, nullptr);
    const int32_t top_id = top->league_id;
    const int32_t affiliate_id = create_fictional_league(*database, structure, top_id, 2, 0, nullptr);
    LEAGUE* historical = database->get_league(create_fictional_league(*database, LEAGUE_STRUCTURE::uniform(2, 1, 1), 0, 1, 0, nullptr));
    ASSERT_NE(historical, nullptr);
    const int32_t historical_id = historical->league_id;
    for (LEAGUE* league : {top, historical}) league->start_fantasy_draft = 0;
    historical->historical_league = 1;
    generate_fictional_teams(*database);

    // 8 top teams of 7 coaches, 8 affiliates of 3, 2 historical teams of 7; the unemployed rounds:
    // 8 / 4 + 1 = 3 of 7 coaches for the top league, 3 of 3 for its affiliate, 1 of 7 for the historical.
    int32_t coaches = 0, unemployed = 0;
    for (int32_t i = 0; i < database->coaches.get_count(); ++i) {
        const COACH* coach = database->coaches.get_as<COACH>(i);
        if (coach == nullptr || coach->deleted != 0) continue;
        ++coaches;
        unemployed += coach->team_id == 0 ? 1 : 0;
    }
    int32_t open_jobs = 0;
    for (int32_t id : {top_id, affiliate_id, historical_id}) {
        for (TEAM* team : league_teams(*database, *database->get_league(id)))
            open_jobs += team->staff[team->parent_team_id != 0 ? TEAM_STAFF_MANAGER : TEAM_STAFF_GENERAL_MANAGER] == 0;
    }
    EXPECT_EQ(coaches, 8 * 7 + 8 * 3 + 2 * 7 + 3 * 7 + 3 * 3 + 7);
    EXPECT_EQ(unemployed, 3 * 7 + 3 * 3 + 7 + open_jobs);

    const auto free_players_of = [&](int32_t league_id) {
        int32_t n = 0;
        for (int32_t i = 0; i < database->players.get_count(); ++i) {
            const PLAYER* player = database->players.get_as<PLAYER>(i);
            n += player != nullptr && player->deleted == 0 && player->team_id == 0 && player->last_league_id == league_id;
        }
        return n;
    };
    EXPECT_EQ(free_players_of(historical_id), 2 * 21);
    for (TEAM* team : league_teams(*database, *database->get_league(historical_id))) {
        int32_t roster = 0;
        for (int32_t id : team->roster) roster += id != 0 ? 1 : 0;
        EXPECT_EQ(roster, 0) << team->name.c_str();
    }
}

// With the face generator running and "Create Player Pictures" at "Upon Player Creation", a new world
// draws its major leaguers' pictures ("Major League Players Only"); "On Demand" draws none.
TEST_F(NewWorld, PicturesAreMadeUponPlayerCreationWhenTheWorldAsksForThem) {
    FOLDER faces, jerseys;
    faces.set_absolute_path((test_support::source_folder() + "/data/faces").c_str());
    jerseys.set_absolute_path((test_support::source_folder() + "/data/jerseys").c_str());
    std::string message;
    ASSERT_TRUE(start_face_pictures_from(faces, jerseys, FACE_SETTINGS{}, message)) << message;
    struct STOP_FACES {
        ~STOP_FACES() { stop_face_pictures(); }
    } stop_faces;
    for (const uint8_t upon_creation : {uint8_t{1}, uint8_t{0}}) {
        SCOPED_TRACE(upon_creation != 0 ? "Upon Player Creation" : "On Demand");
        DATABASE* database = create_new_game_database(4);
        worlds.push_back(database);
        database->set_game_name(upon_creation != 0 ? "Pictured" : "Unpictured");
        database->world->create_player_pictures = upon_creation;
        database->world->player_pictures_for = 1;
        const int32_t top_id = create_fictional_league(*database, LEAGUE_STRUCTURE::uniform(2, 1, 2), 0, 1, 0, nullptr);
        database->get_league(top_id)->start_fantasy_draft = 0;
        create_fictional_league(*database, LEAGUE_STRUCTURE::uniform(2, 1, 2), top_id, 2, 0, nullptr);
        // The pictures are drawn for a world that has its manager.
        auto* manager = new HUMAN_MANAGER;
        manager->first_name = database->add_first_name("Kim");
        manager->last_name = database->add_last_name("Lee");
        database->add_human_manager(manager);
        ASSERT_TRUE(start_new_world(*database, false));
        int32_t major = 0, minor = 0;
        for (int32_t i = 0; i < database->players.get_count(); ++i) {
            const auto* player = database->players.get_as<PLAYER>(i);
            if (player == nullptr || player->face == nullptr) continue;
            (database->get_league_level(player->league_id) == 1 ? major : minor) += 1;
        }
        EXPECT_EQ(major > 0, upon_creation != 0);
        EXPECT_EQ(minor, 0);
        if (gs_game_database == database) gs_game_database = nullptr;
    }
}

// A league the wizard adds to a running world starts with its players' first contracts and its clubs'
// finances.
TEST_F(NewWorld, ALeagueFilledInARunningWorldGetsItsContractsAndFinances) {
    DATABASE* database = make(small_world("Running"), 8);
    ASSERT_NE(database, nullptr);
    LEAGUE* added = database->get_league(create_fictional_league(*database, LEAGUE_STRUCTURE::uniform(2, 1, 2), 0, 1, 0, nullptr));
    ASSERT_NE(added, nullptr);
    added->start_fantasy_draft = 0;
    ASSERT_NE(added->rules_financials, 0);
    create_random_parks(*database);
    fill_league_with_fictional_players(*database, added->league_id);
    int32_t contracts = 0;
    for (TEAM* team : league_teams(*database, *added)) {
        SCOPED_TRACE(team->name.c_str());
        EXPECT_GT(team->finances.budget, 0);
        for (int32_t id : team->active_roster) {
            const PLAYER* player = id != 0 ? database->get_player(id) : nullptr;
            contracts += player != nullptr && player->contract.salary[0] > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(contracts, 0);
}

// The world as a user starts it headless: shipped data with the logo
// templates, the font system started, one human manager, an inaugural
// draft run to the end, then saved and loaded.
TEST_F(NewWorld, AHumanManagersWorldIsDraftedLetteredSavedAndLoaded) {
    fs::copy(test_support::source_folder() + "/data/logo_templates", temp.file("custom/logo_templates"),
             fs::copy_options::recursive);
    const bool started = is_font_system_started();
    start_font_system();
    struct STOP_FONTS {
        bool keep;
        ~STOP_FONTS() {
            if (!keep) stop_font_system();
        }
    } stop_fonts{started};
    const bool fonts = engine_logo_font("vera") >= 0;
    NEW_WORLD_SETTINGS settings = small_world("Opening");
    settings.inaugural_draft = true;
    DATABASE* database = make(settings, 12);
    ASSERT_NE(database, nullptr);
    WORLD& world = *database->world;
    ASSERT_EQ(world.leagues.get_count(), 2);
    LEAGUE* top = world.leagues.get_as<LEAGUE>(0);
    top->draft.run_to_end();
    EXPECT_EQ(top->draft.finished, 1);
    ASSERT_TRUE(database->save_database(false));
    // Loaded as the application loads it, missing logos found or made by world creation.
    install_game_model_services(&creation_player_services(), &creation_team_logo_services());
    ASSERT_EQ(database->create_missing_logos, 1);
    ASSERT_TRUE(database->load_database(true));
    for (const std::string& error : ui.errors) ADD_FAILURE() << error;
    top = database->world->leagues.get_as<LEAGUE>(0);
    LEAGUE* aaa = database->world->leagues.get_as<LEAGUE>(1);
    const auto roster_of = [](const TEAM& team) {
        int32_t n = 0;
        for (int32_t id : team.roster) n += id != 0 ? 1 : 0;
        return n;
    };
    int32_t human_teams = 0;
    for (TEAM* team : league_teams(*database, *top)) {
        SCOPED_TRACE(team->name.c_str());
        human_teams += team->human_team != 0;
        // The computer set its clubs' rosters after the draft; a human club keeps the major leaguers of
        // standing it drafted beyond its limit for its manager to place.
        if (team->human_team == 0)
            EXPECT_EQ(roster_of(*team), top->rules_active_roster_limit);
        else
            EXPECT_GE(roster_of(*team), top->rules_active_roster_limit);
        for (int32_t slot : {TEAM_STAFF_MANAGER, TEAM_STAFF_BENCH_COACH, TEAM_STAFF_HITTING_COACH,
                             TEAM_STAFF_PITCHING_COACH, TEAM_STAFF_DOCTOR, TEAM_STAFF_HEAD_SCOUT, TEAM_STAFF_OWNER})
            EXPECT_NE(team->staff[slot], 0) << slot;
    }
    EXPECT_EQ(human_teams, 1);
    for (TEAM* team : league_teams(*database, *aaa)) EXPECT_GT(roster_of(*team), 0) << team->name.c_str();
    // Every team: a park with its August temperature, a lettered logo from a
    // template with its six copies (when the engine's fonts are installed).
    for (LEAGUE* level : {top, aaa}) {
        // The league's logo file (its name is not stored with the league).
        ZIRK_STRING league_logo;
        level->get_logo_file_name(league_logo, true);
        EXPECT_EQ(fs::exists(league("Opening.lg", std::string("news/html/images/") + league_logo.c_str())), fonts)
            << league_logo.c_str();
        // The world's loading gave every league its logo picture.
        EXPECT_EQ(level->logo_image.has_pixels(), fonts);
        for (TEAM* team : league_teams(*database, *level)) {
            SCOPED_TRACE(team->name.c_str());
            const PARK* park = database->get_park(team->park_id);
            ASSERT_NE(park, nullptr);
            EXPECT_NE(park->temperature[7], 0);
            if (!fonts) {
                EXPECT_TRUE(team->logo_file.is_empty());
                continue;
            }
            const std::string logo = team->logo_file.c_str();
            ASSERT_EQ(logo, get_logo_file_name(*team, true).c_str());
            EXPECT_TRUE(fs::exists(league("Opening.lg", "news/html/images/" + logo)));
            const std::string stem = logo.substr(0, logo.size() - 4);
            for (const char* size : {"110", "90", "60", "50", "40", "25"})
                EXPECT_TRUE(fs::exists(league("Opening.lg", "news/html/images/" + stem + "_" + size + ".png"))) << size;
        }
    }
}

// The move of a world into its 2010 season repairs the ratings a player cannot have: a pitcher's empty
// velocity, stamina, tendency and hold filled, a fielder's hold cleared and a catcher's arm without the
// catching held to 20, a hitter's potential floors, a BABIP beyond belief, each potential at least its base;
// and every player's morale starts again from its middle.
TEST_F(NewWorld, TheSeasonsAdjustmentRepairsImpossibleRatingsAndResetsMorale) {
    DATABASE* database = make(small_world("Adjusted"), 14);
    ASSERT_NE(database, nullptr);
    PLAYER* pitcher = nullptr;
    PLAYER* hitter = nullptr;
    for (int32_t i = 0; i < database->players.get_count() && (pitcher == nullptr || hitter == nullptr); ++i) {
        PLAYER* player = database->players.get_as<PLAYER>(i);
        if (player == nullptr || player->team_id == 0 || player->retired != 0) continue;
        if (player->position == POSITION_PITCHER && pitcher == nullptr) pitcher = player;
        if (player->position == 6 && hitter == nullptr) hitter = player;
    }
    ASSERT_NE(pitcher, nullptr);
    ASSERT_NE(hitter, nullptr);
    PITCHING_RATINGS_MISC& misc = pitcher->ratings.true_ratings.pitching_ratings_misc;
    misc.velocity = misc.velocity_after_injury = 0;
    misc.stamina = 0;
    misc.hold = 0;
    misc.ground_fly = 0;
    RATING_SET& batting = hitter->ratings.true_ratings;
    batting.pitching_ratings_misc.hold = 90;
    batting.fielding_ratings.catcher_arm = 80;
    batting.fielding_ratings.catcher_ability = 10;
    batting.batting_ratings_talent.gap = 5;
    batting.batting_ratings_vsl.babip = 250;
    hitter->morale = -300;
    hitter->morale_player_role = 40;
    // Last season's events go.
    hitter->lists_part().events.add(new PLAYER_EVENT());
    // Running and bunting ratings he lacks are generated.
    batting.running_ratings.speed = 0;
    batting.batting_ratings_misc.bunt = 0;
    // Last season's statistical values (a figure no valuation gives) are worked out anew, the signing mark
    // goes; a made-up pitcher bunts as pitchers do.
    hitter->values.stats_value = 9999;
    hitter->values.stats_value_pitching = 9999;
    hitter->values.stats_mod = 15;
    hitter->stats_value_done = 1;
    hitter->stats_value_pitching_done = 1;
    hitter->just_signed = 1;
    pitcher->ratings.true_ratings.batting_ratings_misc.bunt = 3;
    const bool made_up_pitcher = pitcher->historical_id.is_empty();

    // The repair draws his stamina by the role he has then; the season's roster passes after it may give him
    // another.
    const bool starter = pitcher->role == PITCHER_ROLE_STARTER;
    ASSERT_TRUE(adjust_world_to_season(*database));
    EXPECT_GT(batting.running_ratings.speed, 0);
    EXPECT_GT(batting.running_ratings.stealing, 0);
    EXPECT_GT(batting.batting_ratings_misc.bunt, 0);
    EXPECT_EQ(misc.velocity, 1);
    if (starter) {
        EXPECT_GE(misc.stamina, 101);
        EXPECT_LE(misc.stamina, 150);
    } else {
        EXPECT_GE(misc.stamina, 11);
        EXPECT_LE(misc.stamina, 100);
    }
    EXPECT_GE(misc.hold, pitcher->throws == 2 ? 121 : 51);
    EXPECT_LE(misc.hold, pitcher->throws == 2 ? 190 : 120);
    EXPECT_GE(misc.ground_fly, 51);
    EXPECT_LE(misc.ground_fly, 58);
    EXPECT_EQ(batting.pitching_ratings_misc.hold, 0);
    EXPECT_EQ(batting.fielding_ratings.catcher_arm, 20);
    EXPECT_EQ(batting.batting_ratings_vsl.babip, 60);
    EXPECT_GE(batting.batting_ratings_talent.gap, 21);
    for (const PLAYER* player : {pitcher, hitter}) {
        const RATING_SET& set = player->ratings.true_ratings;
        EXPECT_GE(set.batting_ratings_talent.gap, set.batting_ratings_vsl.gap) << player->id;
        EXPECT_GE(set.batting_ratings_talent.eye, set.batting_ratings_vsl.eye) << player->id;
        EXPECT_GE(set.batting_ratings_talent.power, set.batting_ratings_vsl.power) << player->id;
        EXPECT_GE(set.pitching_ratings_talent.control, set.pitching_ratings_vsl.control) << player->id;
        EXPECT_GE(set.pitching_ratings_talent.movement, set.pitching_ratings_vsl.movement) << player->id;
    }
    EXPECT_NE(hitter->values.stats_value, 9999);
    EXPECT_NE(hitter->values.stats_value_pitching, 9999);
    EXPECT_EQ(hitter->just_signed, 0);
    if (made_up_pitcher) {
        EXPECT_EQ(pitcher->ratings.true_ratings.batting_ratings_misc.bunt, 125);
        EXPECT_EQ(pitcher->ratings.true_ratings.batting_ratings_misc.bunt_for_hit, 25);
    }
    EXPECT_EQ(hitter->morale, 100);
    EXPECT_EQ(hitter->morale_player_role, 0);
    EXPECT_EQ(hitter->lists().events.get_count(), 0);
}

// The move into the 2010 season drops the major-league contract of an organisation's player off its
// secondary roster when the contract's first year pays the reserve salary of 400,000; a contract paying a
// dollar more, or a player on the secondary roster, keeps it.
TEST_F(NewWorld, TheSeasonsAdjustmentDropsReserveMajorContractsOffTheSecondaryRoster) {
    DATABASE* database = make(small_world("Reserves"), 14);
    ASSERT_NE(database, nullptr);
    // Reserve contracts (a first year at 400,000) and others one dollar above, each given to players off their
    // organisation's secondary roster and to one on it; the season's roster passes may move any of them.
    std::vector<int32_t> reserves, others;
    int32_t listed_id = 0;
    const auto give_contract = [](PLAYER& player, int32_t first_salary) {
        player.contract = PLAYER_CONTRACT();
        player.contract.player_id = player.id;
        player.contract.contract_team_id = player.organization_id;
        player.contract.is_major = 1;
        player.contract.years = 2;
        player.contract.current_year = 0;
        player.contract.salary[0] = first_salary;
        player.contract.salary[1] = first_salary;
    };
    for (int32_t i = 0; i < database->players.get_count(); ++i) {
        PLAYER* player = database->players.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0 || player->retired != 0 || player->organization_id <= 0) continue;
        const TEAM* organization = database->get_team(player->organization_id);
        if (organization == nullptr) continue;
        if (organization->is_on_secondary_roster(player->id)) {
            if (listed_id != 0) continue;
            listed_id = player->id;
            give_contract(*player, 400000);
        } else if (reserves.size() <= others.size() && reserves.size() < 12) {
            reserves.push_back(player->id);
            give_contract(*player, 400000);
        } else if (others.size() < 12) {
            others.push_back(player->id);
            give_contract(*player, 400001);
        }
    }
    ASSERT_EQ(reserves.size(), 12u);
    ASSERT_EQ(others.size(), 12u);

    ASSERT_TRUE(adjust_world_to_season(*database));
    // Where a player ends the adjustment: in an organisation, off its secondary roster.
    const auto off_the_secondary_roster = [&](const PLAYER& player) {
        const TEAM* organization = player.organization_id > 0 ? database->get_team(player.organization_id) : nullptr;
        return player.deleted == 0 && organization != nullptr && !organization->is_on_secondary_roster(player.id);
    };
    int32_t dropped = 0;
    for (const int32_t id : reserves) {
        const PLAYER* player = database->get_player(id);
        ASSERT_NE(player, nullptr);
        if (!off_the_secondary_roster(*player) || player->contract.salary[0] != 0) continue;
        EXPECT_EQ(player->contract.years, 0) << player->id;
        EXPECT_EQ(player->contract.is_major, 0) << player->id;
        ++dropped;
    }
    for (const int32_t id : reserves) {
        const PLAYER* player = database->get_player(id);
        if (off_the_secondary_roster(*player) && player->contract.years > 0)
            EXPECT_NE(player->contract.salary[0], 400000) << "a reserve contract kept off the secondary roster: " << id;
    }
    EXPECT_GT(dropped, 0);
    for (const int32_t id : others) {
        const PLAYER* player = database->get_player(id);
        ASSERT_NE(player, nullptr);
        if (off_the_secondary_roster(*player) && player->contract.years > 0 && player->contract.current_year == 0 &&
            player->contract.contract_team_id == player->organization_id) {
            EXPECT_EQ(player->contract.is_major, 1) << id;
            EXPECT_EQ(player->contract.salary[0], 400001) << id;
        }
    }
    const PLAYER* listed = listed_id != 0 ? database->get_player(listed_id) : nullptr;
    const TEAM* listing = listed != nullptr ? database->get_team(listed->organization_id) : nullptr;
    if (listing != nullptr && listing->is_on_secondary_roster(listed_id) && listed->contract.years > 0) {
        EXPECT_EQ(listed->contract.is_major, 1);
        EXPECT_EQ(listed->contract.salary[0], 400000);
    }
}

}  // namespace
