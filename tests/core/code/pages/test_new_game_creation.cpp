// Tests of the new game's creation: the checks of the setup with their messages, a world made from the setup
// database and loaded back, the same seed giving the same files, and a creation that fails on the way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "creation/fictional_league.h"
#include "creation/new_world.h"
#include "database/database.h"
#include "database/load_save_options.h"
#include "framework/dialog_base.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "model/world/world_state.h"
#include "mytools/ui_services.h"
#include "news/text_engine.h"
#include "pages/new_game/new_game_creation.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "small_world.h"
#include "test_support.h"
#include "wm_dialog.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

namespace fs = std::filesystem;

// Fills the flat values array: the number of sub-leagues at 0, the division counts from 1 on, the
// team counts from 3 on with 50 places per sub-league. For (2, {{4, 4}, {4, 4, 4}}) that gives
// values[0] = 2, values[1] = 2, values[2] = 3, then 4 at 3, 4, 53, 54 and 55. With the team counts
// starting at 3 there is room for two sub-leagues, and divisions needs an entry for each of them.
LEAGUE_STRUCTURE creation_structure(int32_t sub_leagues, std::vector<std::vector<int32_t>> divisions) {
    LEAGUE_STRUCTURE structure;
    structure.values[0] = sub_leagues;
    for (int32_t s = 0; s < sub_leagues; ++s) {
        const std::vector<int32_t>& teams = divisions[static_cast<size_t>(s)];
        structure.values[1 + s] = static_cast<int32_t>(teams.size());
        for (size_t d = 0; d < teams.size(); ++d) structure.values[3 + 50 * s + static_cast<int32_t>(d)] = teams[d];
    }
    return structure;
}

// Runs the creation on a temporary folder tree and on the global database pointers. A test reaches
// its setup through make_setup and hands it to create_game; whatever the globals point at when the
// test ends is deleted in TearDown, so tests don't delete the setup themselves.
class NewGameCreationTest : public ui_test::UI_TEST {
protected:
    // The base fixture goes first. The game pointer found here is put aside and cleared, so a test
    // starts with no game unless it calls load_previous_game.
    void SetUp() override {
        UI_TEST::SetUp();
        saved_database_ = gs_game_database;
        gs_game_database = nullptr;
        skin_holder().skin->reset();
        add_dialog_constants();
        apply_screen_area_layout();
        for (const char* name : {"custom", "saved"}) fs::create_directories(temp_.file(name));
        fs::copy(test_support::source_folder() + "/data/database", temp_.file("custom/database"),
                 fs::copy_options::recursive);
        // Both aliases lead to the same folder, the one that received the copy of the database,
        // while saved games go to a folder of their own.
        define("$MYCUSTDATA", "custom");
        define("$MYAPPDATA", "custom");
        define("$SAVEDGAMES", "saved");
        gs_dat_file_mode = DAT_FILE_MODE_AUTO_SAVE;
        install_ui_services(&ui_);
        install_game_model_services();
    }
    // Undoes SetUp with the base fixture last. Dialogs are closed while the databases they may
    // show still exist.
    void TearDown() override {
        wm_close_all_dialogs();
        // After a successful creation the setup and the game are one object, so the comparison
        // keeps it from being deleted twice.
        if (gs_setup_database != nullptr && gs_setup_database != gs_game_database) delete gs_setup_database;
        gs_setup_database = nullptr;
        // The pointer put aside in SetUp belongs to someone else and is restored, not deleted; a
        // null game pointer is harmless to delete.
        if (gs_game_database != saved_database_) delete gs_game_database;
        gs_game_database = saved_database_;
        // The services point at ui_, a member of this fixture, and must be let go before it is
        // destroyed.
        install_ui_services(nullptr);
        delete gs_text_engine;
        gs_text_engine = nullptr;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
    }
    // Returns void because ASSERT_TRUE can leave only such a function. When the path is refused,
    // the alias is not defined and the failure names the folder.
    void define(const char* alias, const char* name) {
        FOLDER folder;
        ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str())) << name;
        define_folder_macro(alias, folder);
    }
    // A seeded setup: a game name, one league of the structure, one manager on its first team, no hidden
    // players (a world of the few teams alone).
    DATABASE& make_setup(const char* name, const LEAGUE_STRUCTURE& structure, uint32_t seed = 7) {
        // The database returned here is the one gs_setup_database points at, which is how
        // create_game finds it without an argument.
        DATABASE& setup = *create_new_game_database(seed);
        setup.set_game_name(name);
        setup.world->hidden_players_enabled = 0;
        // Kept in the fixture because the tests need the id after this call; each new setup
        // overwrites it.
        league_id_ = create_fictional_league(setup, structure, 0, 1, 0, nullptr);
        // The teams get their players at once (no inaugural draft).
        if (LEAGUE* league = setup.get_league(league_id_)) league->start_fantasy_draft = 0;
        auto* manager = new HUMAN_MANAGER;
        manager->set_first_name("Pat", &setup);
        manager->set_last_name("Doe", &setup);
        // The order of the arguments is month, year, day: this is 12 May 1970.
        manager->date_of_birth.set_date(5, 1970, 12);
        manager->new_in_dialog = 1;
        setup.add_human_manager(manager);
        // Stops at the first team of the new league. Entries that are null or belong to another
        // league are passed over, and without a match team_id stays 0, which means no team.
        for (int32_t i = 0; i < setup.teams.get_count() && manager->team_id == 0; ++i) {
            const auto* team = setup.teams.get_as<TEAM>(i);
            if (team != nullptr && team->league_id == league_id_) manager->team_id = team->team_id;
        }
        return setup;
    }
    // Gives the text of the message box on top, or an empty text when the newest window is no
    // message box or has no text box, so a missing box shows up as a failed comparison instead of
    // a crash.
    static std::string newest_message() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
    // The previous game: a small world saved and loaded as the game.
    void load_previous_game() {
        {
            // The database that writes the files lives in its own block and is gone before the
            // load below, so the game in memory comes from the files alone.
            DATABASE database("Old.lg");
            ASSERT_NO_FATAL_FAILURE(small_world::build_world(database, 0));
            ASSERT_TRUE(database.save_database(false));
            database.free_database();
        }
        // Made with new because TearDown, or a test, deletes the game through this pointer.
        gs_game_database = new DATABASE("Old.lg");
        ASSERT_TRUE(gs_game_database->load_database(true));
    }
    std::string path(const std::string& name) const { return temp_.file(name); }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    DATABASE* saved_database_ = nullptr;
    // 0 until make_setup has run.
    int32_t league_id_ = 0;
};

// Each case takes a fresh valid setup and changes one thing about it. Cases that must pass call
// check_new_world directly, which spares building a world; the others go through create_game and
// look at the error box and at what was left untouched.
TEST_F(NewGameCreationTest, TheChecksStopAtTheFirstFailureWithItsMessage) {
    struct CHECK_CASE {
        const char* name;
        std::function<void(DATABASE&)> change;
        const char* message;  // null: the setup passes
        // 2 sub-leagues of 2 divisions of 4 teams: 8 teams in each sub-league, an even number, so
        // the structure itself passes.
        LEAGUE_STRUCTURE structure = LEAGUE_STRUCTURE::uniform(2, 2, 4);
    };
    const auto manager = [](DATABASE& setup, int32_t index) {
        return setup.human_managers.get_as<HUMAN_MANAGER>(index);
    };
    // Adds a manager without a team or a password, so that a case can fail on him while the first
    // manager passes.
    const auto second_manager = [](DATABASE& setup) {
        auto* second = new HUMAN_MANAGER;
        second->set_first_name("Lee", &setup);
        second->set_last_name("Roe", &setup);
        setup.add_human_manager(second);
        return second;
    };
    // Limits are tested from both sides: 3000 passes and 3001 fails, 7 January passes and 6
    // January fails, 5 + 5 = 10 teams pass and 5 + 4 = 9 fail.
    const std::vector<CHECK_CASE> cases = {
        {"year 3001", [](DATABASE& s) { s.world->world_start_year = 3001; },
         "No start years before 1800 or after 3000 are allowed!"},
        {"year 3000", [](DATABASE& s) { s.world->world_start_year = 3000; }, nullptr},
        {"no league", [](DATABASE& s) { s.world->leagues.remove_all(); }, "No leagues have been included!"},
        {"no manager", [](DATABASE& s) { s.free_human_managers(); }, "No human managers have been added!"},
        {"no password",
         [&](DATABASE& s) { manager(s, 0)->use_password = 1; },
         "This manager wants to use a password but has not entered one: Pat Doe"},
        {"second confirmation",
         [&](DATABASE& s) {
             // The first manager's entries match, so the check has to go on to the second one.
             manager(s, 0)->use_password = 1;
             manager(s, 0)->pending_password = "first";
             manager(s, 0)->pending_confirmation = "first";
             HUMAN_MANAGER* second = second_manager(s);
             second->use_password = 1;
             // The two entries differ only in the case of one letter, which must count as a
             // mismatch.
             second->pending_password = "Secret";
             second->pending_confirmation = "secret";
         },
         "This manager wants to use a password but the confirmation password does not match: Lee Roe"},
        {"divisions of 5 and 4", [](DATABASE&) {},
         "An uneven number of teams has been found in a sub-league.\nOnly an even number of teams is allowed within "
         "a sub-leagues!\nThe error occurred in this league: ",
         creation_structure(1, {{5, 4}})},
        {"divisions of 5 and 5", [](DATABASE&) {}, nullptr, creation_structure(1, {{5, 5}})},
        {"start on 6 January",
         [&](DATABASE& s) { s.world->leagues.get_as<LEAGUE>(0)->preferred_start_date.set_date(1, 2010, 6); },
         "A league cannot have a start date before January the 7th!\nThe error occurred in this league: "},
        {"start on 7 January",
         [&](DATABASE& s) { s.world->leagues.get_as<LEAGUE>(0)->preferred_start_date.set_date(1, 2010, 7); },
         nullptr},
        {"2 and 3 divisions", [](DATABASE&) {},
         "Both subleagues have to have the same number of divisions!\nThe error occurred in this league: ",
         creation_structure(2, {{4, 4}, {4, 4, 4}})},
    };
    for (const CHECK_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        DATABASE& setup = make_setup("Checked", c.structure);
        c.change(setup);
        std::string league_name;
        // Read after the change, since one case empties the leagues list; the name then stays
        // empty and its message doesn't ask for one.
        if (setup.world->leagues.get_count() > 0) league_name = setup.world->leagues.get_as<LEAGUE>(0)->name.c_str();
        if (c.message == nullptr) {
            NEW_WORLD_CHECK failure;
            EXPECT_TRUE(check_new_world(setup, true, failure)) << failure.text;
            continue;
        }
        EXPECT_FALSE(create_game());
        std::string expected = c.message;
        // Messages about a league end with its name, which the table can't know beforehand; the
        // others are compared as they stand.
        if (expected.find("in this league: ") != std::string::npos) expected += league_name;
        EXPECT_EQ(newest_message(), expected);
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(std::string(box->get_title_label()->get_text()), "Error!");
        // Nothing was built: the setup is still the setup.
        EXPECT_EQ(gs_setup_database, &setup);
        // No previous game was loaded in this test, so the pointer must still be null as SetUp
        // left it.
        EXPECT_EQ(gs_game_database, nullptr);
        EXPECT_FALSE(fs::exists(path("saved/Checked.lg")));
        // A refused year is also put back to a valid one: 3001 becomes 1800.
        if (std::string(c.name) == "year 3001") {
            EXPECT_EQ(setup.world->world_start_year, 1800);
        }
        // Only the manager who failed loses his typed entries; the first manager's matching ones
        // stay for the next try.
        if (std::string(c.name) == "second confirmation") {
            EXPECT_STREQ(manager(setup, 0)->pending_password.c_str(), "first");
            EXPECT_STREQ(manager(setup, 0)->pending_confirmation.c_str(), "first");
            EXPECT_TRUE(manager(setup, 1)->pending_password.is_empty());
            EXPECT_TRUE(manager(setup, 1)->pending_confirmation.is_empty());
        }
        // The box must be gone before the next case, or newest_message could read the text of this
        // one.
        wm_close_all_dialogs();
        frame();
    }
}

// The error box's "Help" opens the help of the check that failed, the existing game's name among them.
TEST_F(NewGameCreationTest, TheErrorBoxHelpBelongsToTheFailedCheck) {
    // The message alone would not show that the right check's help is attached, so each case also
    // carries the id expected on the button.
    struct HELP_CASE {
        const char* name;
        std::function<void(DATABASE&)> change;
        const char* message;
        int32_t help_id;
    };
    const std::vector<HELP_CASE> cases = {
        {"year 3001", [](DATABASE& s) { s.world->world_start_year = 3001; },
         "No start years before 1800 or after 3000 are allowed!", 30000024},
        {"no league", [](DATABASE& s) { s.world->leagues.remove_all(); }, "No leagues have been included!", 30000025},
        {"no manager", [](DATABASE& s) { s.free_human_managers(); }, "No human managers have been added!", 30000026},
        {"name taken", [this](DATABASE&) { fs::create_directories(path("saved/Helped.lg")); },
         "A game with the same name already exists!", 30000023},
    };
    // The taken name comes last because its folder stays on disk and all cases use the name
    // "Helped". An empty folder is enough for the name to count as taken.
    for (const HELP_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        DATABASE& setup = make_setup("Helped", LEAGUE_STRUCTURE::uniform(2, 2, 4));
        c.change(setup);
        EXPECT_FALSE(create_game());
        EXPECT_EQ(newest_message(), c.message);
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->button_of_kind(BUTTON_HELP), nullptr);
        // The help button is the first one of the box, and its id is the number of the help page.
        EXPECT_EQ(box->get_button(0).kind, BUTTON_HELP);
        EXPECT_EQ(box->get_button(0).id, c.help_id);
        EXPECT_EQ(gs_setup_database, &setup);
        wm_close_all_dialogs();
        frame();
    }
}

// Follows one setup through the creation, first in memory, then read back from its files by a
// second database, and at last uses the same game to check the date of the first day.
TEST_F(NewGameCreationTest, TheSetupBecomesTheGameAndLoadsBack) {
    // With a game already loaded the creation has to replace it, and its files must still be there
    // afterwards.
    ASSERT_NO_FATAL_FAILURE(load_previous_game());
    // (2 x 3 x 5 would leave 15 teams in a sub-league, which the checks refuse.)
    DATABASE& setup = make_setup("My Game", LEAGUE_STRUCTURE::uniform(2, 2, 4));
    // Both entries are equal, so the check passes and the password goes on to be hashed.
    setup.human_managers.get_as<HUMAN_MANAGER>(0)->use_password = 1;
    setup.human_managers.get_as<HUMAN_MANAGER>(0)->pending_password = "Secret";
    setup.human_managers.get_as<HUMAN_MANAGER>(0)->pending_confirmation = "Secret";
    // The new game starts his session afresh.
    setup.human_managers.get_as<HUMAN_MANAGER>(0)->shop_players_left = 0;
    // These values differ from the ones expected after the creation (0 for both flags, 3 for the
    // shop players), so the checks below prove that they were reset.
    setup.human_managers.get_as<HUMAN_MANAGER>(0)->login_flag = 1;
    setup.human_managers.get_as<HUMAN_MANAGER>(0)->password_pending = 1;
    // Noted before the creation, to be compared with the manager loaded from the files.
    const int32_t team_id = setup.human_managers.get_as<HUMAN_MANAGER>(0)->team_id;
    ASSERT_GT(team_id, 0);
    // A deleted league at the end of the leagues list never reaches the saved game (one league loads back).
    auto* gone = new LEAGUE;
    // One above the id of the last league, so the two don't share an id.
    gone->league_id = setup.world->leagues.get_as<LEAGUE>(setup.world->leagues.get_count() - 1)->league_id + 1;
    gone->deleted = 1;
    setup.world->leagues.add(gone);
    // The result is kept back so that the recorded errors are printed before the assertion can end
    // the test.
    const bool created = create_game();
    for (const std::string& error : ui_.errors) ADD_FAILURE() << error;
    ASSERT_TRUE(created) << newest_message();
    EXPECT_EQ(gs_setup_database, nullptr);
    // The setup is not copied: the same object becomes the game, so the reference setup stays
    // valid from here on.
    ASSERT_EQ(gs_game_database, &setup);
    EXPECT_TRUE(fs::exists(path("saved/Old.lg/world.dat")));
    for (const char* file : {"world.dat", "players.dat", "teams.dat", "coaches.dat", "human_managers.dat"})
        EXPECT_TRUE(fs::exists(path(std::string("saved/My Game.lg/") + file))) << file;
    EXPECT_NE(gs_current_league_id, 0);
    // The password is kept only as its hash; the typed text is gone.
    const HUMAN_MANAGER* current = setup.current_human_manager;
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->pending_password.is_empty());
    EXPECT_EQ(current->shop_players_left, 3);
    EXPECT_EQ(current->login_flag, 0);
    EXPECT_EQ(current->password_pending, 0);
    EXPECT_TRUE(current->check_password("Secret"));
    EXPECT_FALSE(current->check_password("secret"));

    // Loaded back from its files.
    DATABASE loaded("My Game.lg");
    // The loaded database stands in as the current game while it is read and checked.
    gs_game_database = &loaded;
    ASSERT_TRUE(loaded.load_database(true));
    int32_t teams = 0, owners = 0, contracts = 0;
    ASSERT_EQ(loaded.world->leagues.get_count(), 1);
    for (const TEAM* team : loaded.world->leagues.get_as<LEAGUE>(0)->team_list()) {
        ++teams;
        // Counts teams whose owner place is filled; 16 owners for 16 teams means that none is
        // without one.
        owners += team->staff[TEAM_STAFF_OWNER] != 0 ? 1 : 0;
    }
    for (int32_t i = 0; i < loaded.players.get_count(); ++i) {
        const auto* player = loaded.players.get_as<PLAYER>(i);
        if (player != nullptr && player->team_id != 0 && player->contract.years > 0) ++contracts;
    }
    // 2 sub-leagues x 2 divisions x 4 teams = 16.
    EXPECT_EQ(teams, 16);
    EXPECT_EQ(owners, 16);
    // More than 320 players under contract, that is over 20 per team on average; the exact number
    // depends on the generated world.
    EXPECT_GT(contracts, 16 * 20);
    EXPECT_GT(loaded.world->scheduled_games.get_count(), 0);
    EXPECT_GT(loaded.coaches.get_count(), 16 * 5);
    const auto* manager = loaded.human_managers.get_as<HUMAN_MANAGER>(0);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->team_id, team_id);
    EXPECT_NE(manager->league_id, 0);
    const TEAM* team = loaded.get_team(team_id);
    ASSERT_NE(team, nullptr);
    // The link is stored on both sides: the manager knows his team and the team knows his id, and
    // both must survive the save.
    EXPECT_EQ(team->human_team, 1);
    EXPECT_EQ(team->human_id, manager->id);
    EXPECT_TRUE(manager->check_password("Secret"));
    // The world is still on its first day, and says so after the load.
    EXPECT_EQ(loaded.world->first_day, 1);
    loaded.free_database();
    // loaded is a local object, while TearDown deletes what this pointer holds, so it goes back to
    // the game made with new. begin_first_day below also needs it, as it takes no argument.
    gs_game_database = &setup;

    // A single historical league without spring training begins the day before its start.
    LEAGUE& league = *setup.world->leagues.get_as<LEAGUE>(0);
    // Together these fields describe the case under test; with a start on 5 April 1950 the world
    // must stand on 4 April.
    league.historical_league = 1;
    league.next_draft_type = 0;
    league.rules_spring_training = 0;
    league.season_year = 1950;
    league.start_date.set_date(4, 1950, 5);
    begin_first_day();
    EXPECT_EQ(setup.world->current_date.year, 1950);
    EXPECT_EQ(setup.world->current_date.month, 4);
    EXPECT_EQ(setup.world->current_date.day, 4);
}

TEST_F(NewGameCreationTest, ALeagueStartingWithItsInauguralDraftGoesOnToItsDraftDay) {
    // Two setups with the draft: for the manager who runs a team of the league the first days are played
    // until the draft, which waits for him; a world whose manager has no team stays on its first day.
    CALENDAR_DATE dates[2];
    CALENDAR_DATE draft_day;
    // The value doubles as the index into dates: 0 is the world whose manager has no team, 1 the
    // one where he runs a team. Both use seed 33, so their dates can be compared.
    for (const int32_t with_team : {0, 1}) {
        DATABASE& setup = make_setup(with_team != 0 ? "Draft" : "Waiting", LEAGUE_STRUCTURE::uniform(1, 1, 4), 33);
        LEAGUE& league = *setup.get_league(league_id_);
        // Turns the draft on again, which make_setup had switched off.
        league.start_fantasy_draft = 1;
        league.next_draft_type = 1;
        if (with_team == 0) setup.human_managers.get_as<HUMAN_MANAGER>(0)->team_id = 0;
        const bool created = create_game();
        for (const std::string& error : ui_.errors) ADD_FAILURE() << error;
        ASSERT_TRUE(created) << newest_message();
        const WORLD& world = *gs_game_database->world;
        // Dates are copied out because the world and its events are deleted at the end of the
        // pass.
        dates[with_team] = world.current_date;
        const LEAGUE_EVENT* draft = world.find_league_event(league_id_, 1);  // the inaugural draft
        ASSERT_NE(draft, nullptr);
        // The second pass overwrites this, so the comparison below uses the draft day of the world
        // with the team.
        draft_day = draft->start_date;
        // Clears the game so that the second creation starts like the first, with none loaded.
        delete gs_game_database;
        gs_game_database = nullptr;
    }
    // dates[0] is the untouched first day. The other world must be exactly one day further, and
    // that day must be its draft day.
    CALENDAR_DATE next = dates[0];
    next.add_days(1);
    EXPECT_TRUE(dates[1].is_same_day(next));
    EXPECT_TRUE(dates[1].is_same_day(draft_day));
}

// Makes two games from equal setups with seed 21, differing in name, and compares their data files
// by content.
TEST_F(NewGameCreationTest, TheSameSeedGivesTheSameFiles) {
    for (const char* name : {"First", "Second"}) {
        make_setup(name, LEAGUE_STRUCTURE::uniform(1, 1, 4), 21);
        ASSERT_TRUE(create_game()) << name;
        // The first game is removed before the second is made, so both creations begin without a
        // game.
        delete gs_game_database;
        gs_game_database = nullptr;
    }
    int32_t compared = 0;
    for (const auto& entry : fs::directory_iterator(path("saved/First.lg"))) {
        if (entry.path().extension() != ".dat") continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        // The write time stored in a file differs between two saves, so it is taken out on both
        // sides before comparing.
        EXPECT_EQ(test_support::without_dat_write_time(test_support::read_file(entry.path().string())),
                  test_support::without_dat_write_time(test_support::read_file(path("saved/Second.lg/" + name))));
        ++compared;
    }
    // Guards against a pass with nothing compared, as with an empty folder.
    EXPECT_GT(compared, 5);
}

TEST_F(NewGameCreationTest, AFailedBuildRemovesItsFolderAndLoadsThePreviousGameAgain) {
    ASSERT_NO_FATAL_FAILURE(load_previous_game());
    // The league folder cannot be made: a saved-games folder without write rights, or (where the rights do
    // not hold) a name longer than any folder name.
    const bool rights_hold = geteuid() != 0;
    // The superuser may write in spite of the folder's rights, so there the 300 letters must do
    // it: common file systems allow 255 bytes per name. The temporary string lives until
    // make_setup returns.
    DATABASE& setup = make_setup(rights_hold ? "Blocked" : std::string(300, 'x').c_str(),
                                 LEAGUE_STRUCTURE::uniform(1, 1, 4));
    // Reading and entering stay allowed, so the previous game can still be loaded from this folder
    // while nothing new can be created in it.
    if (rights_hold) fs::permissions(path("saved"), fs::perms::owner_read | fs::perms::owner_exec);
    const bool created = create_game();
    // Given back before any check, so that a failing one can't leave the temporary folder
    // impossible to clear.
    if (rights_hold) fs::permissions(path("saved"), fs::perms::owner_all);
    EXPECT_FALSE(created);
    // This failure is reported through the UI services, where ui_ records it.
    EXPECT_FALSE(ui_.errors.empty());
    std::vector<std::string> left;
    // Collects the league folders that remain; a half-made one would appear next to "Old.lg".
    for (const auto& entry : fs::directory_iterator(path("saved")))
        if (entry.is_directory() && entry.path().extension() == ".lg") left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"Old.lg"});
    ASSERT_NE(gs_game_database, nullptr);
    // The game must be the old one read again, not the setup whose build failed.
    EXPECT_NE(gs_game_database, &setup);
    EXPECT_STREQ(gs_game_database->get_game_name().c_str(), "Old");
    EXPECT_EQ(gs_game_database->loaded, 1);
    // The setup stays for another try.
    EXPECT_NE(gs_setup_database, nullptr);
}

}  // namespace
