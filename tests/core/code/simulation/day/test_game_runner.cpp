// Running scheduled games from the loaded world: unattended games are played or left unplayed, a live
// game is prepared, and side games are chosen and caught up to the live game's clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/database.h"
#include "development/development_player_services.h"
#include "game_fixture.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/news/storyline_records.h"
#include "model/news/text_arguments.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "news/storyline_engine.h"
#include "news/text_engine.h"
#include "simulation/day/game_runner.h"
#include "simulation/day/world_day.h"
#include "simulation/presentation/game_text_view.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

// The fixture's teams, players, league, park and world moved into a database.
class RUNNER : public ::testing::Test {
protected:
    // Order matters: the folder macros are set before the database is built, the records move in
    // next, and the lookups are installed last, once there is something for them to find.
    void SetUp() override {
        FOLDER custom;
        custom.set_absolute_path(temp.path().c_str());
        // Both macros point at the test's own temporary folder, so files looked up through either
        // one stay inside it.
        define_folder_macro("$MYCUSTDATA", custom);
        define_folder_macro("$MYAPPDATA", custom);
        database = new DATABASE("runner_test.lg");
        gs_game_database = database;
        fixture = std::make_unique<FIXTURE>();
        add_teams(*fixture);
        // release() hands the raw pointer to the database. The fixture keeps an empty pointer, so
        // the object does not have two owners.
        database->world = fixture->world.release();
        database->world->leagues.add(fixture->league.release());
        auto* park = new PARK();
        park->set_default_values();
        park->capacity = 40000;
        // The first park added is the one the tests fetch as get_park(1).
        database->add_park(park);
        for (auto& player : fixture->players) database->players.add(player.release());
        // The players appended as a load reads them: the active list as the load builds it.
        database->rebuild_active_players();
        // The lookups are cleared first and then set to the database's, so ids in the records
        // resolve against the records just moved in.
        install_record_lookups(nullptr);
        install_game_database_lookups();
    }
    // Players, teams and parks are deleted here, while the database still exists to hold their
    // arrays. The global pointer is cleared before the database goes, so it does not dangle
    // between tests. The fixture's moved members are already empty, and resetting it does not free
    // them again.
    void TearDown() override {
        ptrarray_delete_all<PLAYER>(database->players);
        ptrarray_delete_all<TEAM>(database->teams);
        ptrarray_delete_all<PARK>(database->parks);
        gs_game_database = nullptr;
        delete database;
        fixture.reset();
    }
    // Teams are appended in fixture order. The first fixture's pair becomes teams 1 and 2; a
    // second fixture added later lands behind them as 3 and 4.
    void add_teams(FIXTURE& f) {
        for (auto& team : f.teams) database->teams.add(team.release());
    }
    // The index counts from zero in schedule order. Index 0 is the fixture's own game, team 1
    // visiting team 2; games from add_game follow it.
    SCHEDULED_GAME& scheduled(int32_t index) {
        return *database->world->scheduled_games.get_as<SCHEDULED_GAME>(index);
    }
    // Adds a game for the world's current date and returns a reference that stays valid as the
    // schedule grows, because the array holds pointers to separately allocated games. The time is
    // written as hours times 100 plus minutes: 1305 is 13:05.
    SCHEDULED_GAME& add_game(int32_t away, int32_t home, uint16_t time) {
        auto* game = new SCHEDULED_GAME();
        PTRARRAY& games = database->world->scheduled_games;
        // The id is the position counted from one, taken before the game is added: with one game
        // scheduled, the new one gets id 2.
        game->game_id = games.get_count() + 1;
        game->league_id = 1;
        game->away_team = away;
        game->home_team = home;
        const CALENDAR_DATE& today = database->world->current_date;
        game->day = static_cast<uint8_t>(today.day);
        game->month = static_cast<uint8_t>(today.month);
        game->year = static_cast<uint16_t>(today.year);
        game->time = time;
        games.add(game);
        return *game;
    }

    // Declared first and therefore destroyed last, so the folder outlives everything the test
    // makes in it. TearDown has already deleted the database by then.
    test_support::TEMP_FOLDER temp;
    DATABASE* database = nullptr;
    std::unique_ptr<FIXTURE> fixture;
};

// Covers both results of the runner: true with the score, attendance and played mark written to
// the schedule record, and false with the record still unplayed.
TEST_F(RUNNER, AnUnattendedGameIsPlayedOrLeftUnplayed) {
    // A fixed seed makes the game repeatable, so the checks below see the same result on each run.
    zirk_srand(17);
    SCHEDULED_GAME& game = scheduled(0);
    EXPECT_TRUE(play_game_unattended(game));
    EXPECT_EQ(game.played, 1);
    EXPECT_NE(game.runs0, game.runs1);
    EXPECT_GT(game.attendance, 0);
    // The game counted its hit draws into the database's tallies.
    const SIMULATION_TALLIES& tallies = database->simulation_tallies;
    EXPECT_GT(tallies.hit_draws, 20u);
    // The tally is held to an upper bound, not to equality: hits credited to the draws may be
    // fewer than the hits of both sides together, but not more.
    EXPECT_LE(tallies.hit_draw_hits, static_cast<uint32_t>(game.hits0 + game.hits1));

    QUIET_UI_SERVICES quiet;
    install_ui_services(&quiet);
    TEAM* away = database->get_team(1);
    // A team the computer may not touch: its roster routine cannot repair the short roster.
    away->prevent_any_moves = 1;
    // Slots 9 and up are emptied and the nine players left are suspended, so the visitors have
    // nobody able to play. The loop below relies on the first nine slots being filled, as it uses
    // the looked-up player without a null check.
    for (int32_t i = 9; i < TEAM_ROSTER_SLOTS; ++i) away->active_roster[i] = 0;
    for (int32_t i = 0; i < 9; ++i) database->get_player(away->active_roster[i])->suspended = 1;
    SCHEDULED_GAME& short_handed = add_game(1, 2, 1305);
    EXPECT_FALSE(play_game_unattended(short_handed));
    EXPECT_EQ(short_handed.played, 0);
    // The quiet services are a local object, so they are uninstalled before it goes out of scope.
    install_ui_services(nullptr);
}

// What the articles of a finished game read of it: the view's answers and a text of its tokens, taken
// when the game reports its feats.
class VIEW_CAPTURE : public WORLD_GAME_SERVICES {
public:
    // The view is a local built on the running game, so its answers are copied into members that
    // the test can read after the game is gone. The report with before_streaks false is ignored,
    // which keeps a later report from overwriting the first values.
    void report_game_feats(GAME& game, bool before_streaks) override {
        if (!before_streaks) return;
        const GAME_TEXT_VIEW view(game);
        for (int32_t side = 0; side < 2; ++side) {
            teams[side] = view.team(side);
            runs[side] = view.runs(side);
        }
        // Sides are 0 for the visitors and 1 for the home team. Side 2 is out of range on purpose,
        // and the test expects a null team for it.
        outside_team = view.team(2);
        league = view.league();
        park = view.park();
        innings = view.inning();
        pitcher = view.pitcher();
        catcher = view.lineup_player(2);
        TEXT_ARGUMENTS block;
        // The argument block stores a non-const pointer, hence the cast. View and block are locals
        // that must both live until the tokens are expanded below.
        block.set(0, const_cast<GAME_TEXT_VIEW*>(&view), TEXT_ARG_GAME);
        TEXT_CATEGORY category;
        category.arguments = &block;
        ZIRK_STRING text("[%game score] at [%game ballpark]");
        // The tokens are replaced in the string itself, so the finished text is read back from the
        // same variable.
        category.expand_tokens(text);
        told = text.c_str();
    }
    TEAM* teams[2] = {};
    TEAM* outside_team = nullptr;
    // Starting at -1, a score no game can have, makes a report that never arrived show up as a
    // mismatch even against a team held to 0 runs.
    int32_t runs[2] = {-1, -1};
    LEAGUE* league = nullptr;
    PARK* park = nullptr;
    int32_t innings = 0;
    PLAYER* pitcher = nullptr;
    PLAYER* catcher = nullptr;
    std::string told;
};

// The capture object is passed in as the game's services, so what it noted while the game was
// finishing can be compared with what the runner left on the schedule record.
TEST_F(RUNNER, AFinishedGameIsToldFromItsOwnRecord) {
    zirk_srand(17);
    database->get_park(1)->name = "Lakeside Grounds";
    VIEW_CAPTURE capture;
    SCHEDULED_GAME& game = scheduled(0);
    ASSERT_TRUE(play_game_unattended(game, nullptr, &capture));
    EXPECT_EQ(capture.teams[0], database->get_team(game.away_team));
    EXPECT_EQ(capture.teams[1], database->get_team(game.home_team));
    EXPECT_EQ(capture.outside_team, nullptr);
    EXPECT_EQ(capture.runs[0], game.runs0);
    EXPECT_EQ(capture.runs[1], game.runs1);
    EXPECT_EQ(capture.league, database->get_league(1));
    EXPECT_EQ(capture.park, database->get_park(1));
    EXPECT_EQ(capture.innings, game.innings);
    ASSERT_NE(capture.pitcher, nullptr);
    ASSERT_NE(capture.catcher, nullptr);
    // Pitcher and catcher must belong to the same club: the view has to take both from the side in
    // the field, not one from each side.
    EXPECT_EQ(capture.pitcher->team_id, capture.catcher->team_id);
    EXPECT_EQ(capture.catcher->position, GP_CATCHER);
    // The score token puts the higher score first, whoever was at home. With runs0 at 3 and runs1
    // at 5 the text reads "5-3 at Lakeside Grounds".
    const int32_t high = std::max(game.runs0, game.runs1);
    const int32_t low = std::min(game.runs0, game.runs1);
    EXPECT_EQ(capture.told, std::to_string(high) + "-" + std::to_string(low) + " at Lakeside Grounds");
}

// A computer team with more reserves than its league allows is cut down before the game, which is then
// played; a team the computer may not touch keeps them and its game is not played.
TEST_F(RUNNER, TooManyReservesAreCutDownBeforeTheGame) {
    zirk_srand(29);
    QUIET_UI_SERVICES quiet;
    install_ui_services(&quiet);
    LEAGUE& league = *database->get_league(1);
    league.rules_reserve_roster_limit = 2;
    struct CASE {
        const char* name;
        uint8_t prevent_any_moves;
        bool played;
    };
    // Both cases run on the same team in this order. The first leaves at most 2 reserves; the
    // second adds five more, so the team is over the limit again whatever the first one left.
    for (const CASE& c : {CASE{"computer-run", 0, true}, CASE{"no computer moves", 1, false}}) {
        SCOPED_TRACE(c.name);
        TEAM& away = *database->get_team(1);
        away.prevent_any_moves = c.prevent_any_moves;
        // Five journeymen on one-year deals beyond the active roster.
        for (int32_t i = 0; i < 5; ++i) {
            auto* extra = new PLAYER;
            extra->position = POSITION_SHORTSTOP;
            extra->age = 30;
            extra->team_id = away.team_id;
            extra->league_id = league.league_id;
            extra->organization_id = away.team_id;
            extra->contract.years = 1;
            extra->contract.salary[0] = 100000;
            database->add_player(extra);
            // The player goes into the roster slots but not into the active roster, which is what
            // makes him count as a reserve. add_player comes first because it gives him the id
            // used here.
            ASSERT_TRUE(add_to_roster_slots(away.roster, extra->id));
        }
        // Guards the setup: without a team over the limit of 2, the checks after the game would
        // prove nothing.
        ASSERT_GT(away.get_reserve_count(), 2);
        SCHEDULED_GAME& game = add_game(1, 2, 1305);
        EXPECT_EQ(play_game_unattended(game), c.played);
        EXPECT_EQ(game.played, c.played ? 1 : 0);
        if (c.played) {
            EXPECT_LE(away.get_reserve_count(), 2);
        } else {
            EXPECT_GT(away.get_reserve_count(), 2);
            // The refusal waits for the user as the notice that takes him to the club's transactions.
            EXPECT_TRUE(is_notice_pending());
            EXPECT_EQ(pending_notice().page_id, NOTICE_PAGE_TEAM);
            EXPECT_EQ(pending_notice().subject, away.team_id);
        }
        // A notice left pending would carry over into the next case, or into a later test.
        clear_pending_notice();
    }
    install_ui_services(nullptr);
}

// The new player has to be reachable in three ways: one more record in the player array, the same
// pointer when looked up by his id, and a place on the team's roster.
TEST_F(RUNNER, APlayerMadeForAnEmptyPositionJoinsTheDatabaseAndTheTeam) {
    zirk_srand(5);
    TEAM& team = *database->get_team(1);
    const int32_t before = database->players.get_count();
    PLAYER* made =
        world_game_services().create_player_for_position(team, *database->get_league(1), GP_SHORTSTOP);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(database->players.get_count(), before + 1);
    EXPECT_EQ(database->get_player(made->id), made);
    EXPECT_EQ(made->position, GP_SHORTSTOP);
    EXPECT_TRUE(team.is_on_roster(made->id));
}

TEST_F(RUNNER, GhostPlayersFillAnIncompleteMinorLeagueRosterForOneGame) {
    zirk_srand(23);
    DEVELOPMENT_PLAYER_SERVICES generator;
    // The generator is installed for this test alone and removed at its end, before the local
    // object is destroyed.
    install_player_services(&generator);
    auto* parent = new LEAGUE();
    parent->league_id = 2;
    // The permission for ghost players is set on the parent league, and the minor league reaches
    // it through its parent_league_id.
    parent->allow_ghost_players = 1;
    database->world->leagues.add(parent);
    LEAGUE& minors = *database->get_league(1);
    minors.parent_league_id = 2;
    minors.rules_active_roster_limit = 25;
    minors.rules_secondary_roster_limit = 0;  // a minor league keeps no 40-man rosters
    TEAM& away = *database->get_team(1);
    TEAM& home = *database->get_team(2);
    // Longer than the rotation the game settles on: building the game is expected to cut it from 7
    // to 5.
    away.rotation_size = 7;
    // The visitors lose their catchers.
    for (int32_t& id : away.active_roster) {
        // The catchers' active slots are zeroed, zero meaning an empty slot. Their entries in the
        // full roster and their player records are left alone.
        const PLAYER* player = id != 0 ? database->get_player(id) : nullptr;
        if (player != nullptr && player->position == GP_CATCHER) id = 0;
    }
    const int32_t players_before = database->players.get_count();

    GAME_OPTIONS options;
    GAME_SETUP setup;
    ASSERT_TRUE(make_game_setup(*database, scheduled(0), true, options, setup));
    {
        // The game arranges both rosters as it is built, as the runner builds it.
        GAME game(options, setup);
        // Counted while the game exists and before it is played, since the ghosts are gone again
        // once it is finished. With no catcher left on the active roster, the two found here must
        // be new arrivals, so at least two ghosts are expected.
        int32_t catchers = 0;
        int32_t ghosts = 0;
        for (const int32_t id : away.active_roster) {
            const PLAYER* player = id != 0 ? database->get_player(id) : nullptr;
            if (player == nullptr) continue;
            catchers += player->position == GP_CATCHER ? 1 : 0;
            ghosts += player->is_ghost_player;
        }
        EXPECT_EQ(catchers, 2);
        EXPECT_GE(ghosts, 2);
        EXPECT_EQ(away.rotation_size, 5);
        for (int32_t chart = 0; chart < TEAM_DEPTH_CHARTS; ++chart)
            EXPECT_NE(away.depth_charts[chart][GP_CATCHER].starter_id, 0) << "chart " << chart;

        // The game is played with them, and afterwards none is left on a team or in the world.
        ASSERT_TRUE(game.prepare_game());
        game.start_game();
        while (!game.game_over) game.play_next_step(0);
        game.finish_game();
    }
    EXPECT_EQ(scheduled(0).played, 1);
    // Removed ghosts stay in the player array with their deleted mark set. That is why the array
    // may be longer than before the game while the number of live ghosts is zero.
    int32_t live_ghosts = 0;
    for (int32_t i = 0; i < database->players.get_count(); ++i) {
        const PLAYER* player = database->players.get_as<PLAYER>(i);
        if (player != nullptr && player->is_ghost_player != 0 && player->deleted == 0) ++live_ghosts;
    }
    EXPECT_EQ(live_ghosts, 0);
    EXPECT_GT(database->players.get_count(), players_before);
    for (const int32_t id : away.roster) {
        // An empty slot, or an id that no longer finds a player, passes as well; what must not
        // appear is a player still marked as a ghost.
        const PLAYER* player = id != 0 ? database->get_player(id) : nullptr;
        EXPECT_TRUE(player == nullptr || player->is_ghost_player == 0);
    }
    for (const int32_t id : home.roster) {
        const PLAYER* player = id != 0 ? database->get_player(id) : nullptr;
        EXPECT_TRUE(player == nullptr || player->is_ghost_player == 0);
    }
    install_player_services(nullptr);
}

// The championship article is told from the game that decided the final: its texts read the game.
TEST_F(RUNNER, TheChampionshipArticleReadsTheDecidingGame) {
    // The file has to be in place before the engine loads it. The test's folder stands behind the
    // custom-data macros, so the load finds these two categories: 438 for the subject and 439 for
    // the body.
    std::filesystem::create_directories(temp.file("text"));
    ASSERT_TRUE(test_support::write_file(
        temp.file("text/english.xml"),
        "<TEXT_FILE><TEXT_CATEGORY id=\"438\"><TEXT_OBJECT id=\"43801\" text=\"Champions\"/></TEXT_CATEGORY>"
        "<TEXT_CATEGORY id=\"439\"><TEXT_OBJECT id=\"43901\" text=\"Final score [%game score].\"/>"
        "</TEXT_CATEGORY></TEXT_FILE>"));
    TEXT_ENGINE engine;
    // The global points at a local engine, so it is cleared further down before the engine goes
    // out of scope.
    gs_text_engine = &engine;
    ASSERT_TRUE(engine.my_load_text_file(nullptr));
    LEAGUE& league = *database->get_league(1);
    league.league_playoffs.max_round = 1;
    league.league_playoffs.round = 0;
    add_game(1, 2, 1900);
    GAME_OPTIONS options;
    GAME_SETUP setup;
    ASSERT_TRUE(make_game_setup(*database, scheduled(0), true, options, setup));
    {
        // The game is built but not played. Enough for this test: it checks that some score takes
        // the token's place, not which one.
        GAME game(options, setup);
        world_game_services().crown_champion(league, scheduled(0), 2, &game);
    }
    world_game_services().crown_champion(league, scheduled(0), 2, nullptr);
    gs_text_engine = nullptr;
    std::vector<std::string> bodies;
    for (int32_t i = 0; i < database->messages.get_count(); ++i) {
        const auto* message = database->messages.get_as<MAIL_MESSAGE>(i);
        // Other mail may be in the list too, so the articles are picked by their subject. They
        // keep the order of the two calls: first with the game, then without.
        if (message != nullptr && std::string(message->subject.c_str()) == "Champions")
            bodies.push_back(message->body.c_str());
    }
    // Without the game its token is a blank.
    ASSERT_EQ(bodies.size(), 2u);
    // The expected text has two spaces before the full stop: one stands in the template ahead of
    // the token, the other is the blank put in the token's place.
    EXPECT_NE(bodies[0], "Final score  .");
    EXPECT_EQ(bodies[1], "Final score  .");
}

// The game's news starts its storylines: the champion's with the club, a brawl's with both of its players.
TEST_F(RUNNER, AChampionAndABrawlStartTheirStorylines) {
    ASSERT_TRUE(database->storyline_engine);
    for (const int32_t trigger : {STORYLINE_TRIGGER_CHAMPIONSHIP, STORYLINE_TRIGGER_BRAWL}) {
        auto* storyline = new STORYLINE();
        storyline->id = ("story " + std::to_string(trigger)).c_str();
        // The parentheses make a vector with one element holding the trigger; the 1 is the count,
        // not a second trigger.
        storyline->trigger_events = std::make_unique<std::vector<int32_t>>(1, trigger);
        storyline->random_frequency = 10000;
        auto* article = new STORYLINE_ARTICLE();
        article->id = 1;
        article->subject = ("Story " + std::to_string(trigger)).c_str();
        article->text = trigger == STORYLINE_TRIGGER_CHAMPIONSHIP ? "The [%teamname nickname] won it all."
                                                                  : "[%personlink] and [%personlink#2] fought.";
        storyline->articles.add(article);
        database->storyline_engine->storylines.add(storyline);
    }
    // Returns the first message with exactly this subject, or null when there is none, which lets
    // the test stop with an assertion before it reads the body.
    const auto story = [&](const char* subject) -> const MAIL_MESSAGE* {
        for (int32_t i = 0; i < database->messages.get_count(); ++i) {
            const auto* message = database->messages.get_as<MAIL_MESSAGE>(i);
            if (message != nullptr && std::string(message->subject.c_str()) == subject) return message;
        }
        return nullptr;
    };
    LEAGUE& league = *database->get_league(1);
    add_game(1, 2, 1900);
    world_game_services().crown_champion(league, scheduled(0), 2, nullptr);
    // The number comes from the trigger constant used to build the subject: 31 for the
    // championship, and 36 for the brawl below.
    const MAIL_MESSAGE* champion = story("Story 31");
    ASSERT_NE(champion, nullptr);
    EXPECT_STREQ(champion->body.c_str(), "The Home Hosts won it all.");

    // The search has no upper bound, so it may be used only for a team that has at least one
    // player in the database.
    const auto player_of_team = [&](int32_t team_id) -> PLAYER& {
        for (int32_t i = 0;; ++i) {
            PLAYER* player = database->players.get_as<PLAYER>(i);
            if (player->team_id == team_id) return *player;
        }
    };
    PLAYER& batter = player_of_team(1);
    PLAYER& pitcher = player_of_team(2);
    world_game_services().report_suspension(batter, &pitcher, 4, true);
    const MAIL_MESSAGE* brawl = story("Story 36");
    ASSERT_NE(brawl, nullptr);
    const std::string body = brawl->body.c_str();
    // The closing ">" makes the id match in full. Without it, a search for player 5 would also be
    // satisfied by a link to player 51.
    EXPECT_NE(body.find(":player#" + std::to_string(batter.id) + ">"), std::string::npos) << body;
    EXPECT_NE(body.find(":player#" + std::to_string(pitcher.id) + ">"), std::string::npos) << body;
    database->free_messages();
}

TEST_F(RUNNER, AShortAffiliateSignsFreeAgentsBeforeItsGame) {
    // The visitors are the only affiliate of a major-league organisation, on a day of their regular
    // season, with 8 of their 25 players left: the other 17 went into free agency over the winter and
    // nobody has signed them yet. The major league has no financial rules.
    zirk_srand(29);
    QUIET_UI_SERVICES quiet;
    install_ui_services(&quiet);
    auto* major = new LEAGUE();
    major->league_id = 2;
    major->league_level = LEAGUE_LEVEL_MAJOR;
    major->league_state = 2;
    major->season_year = 2026;
    major->rules_active_roster_limit = 25;
    // All groups in row 0 get the same level, so no position is treated differently from another.
    for (int32_t code = 0; code < LEAGUE_RATING_LEVEL_GROUPS; ++code) major->position_rating_levels[0][code] = 300;
    database->world->leagues.add(major);
    LEAGUE& minors = *database->get_league(1);
    minors.parent_league_id = 2;
    minors.league_level = 6;
    minors.rules_active_roster_limit = 0;
    minors.rules_secondary_roster_limit = 0;
    auto* parent = new TEAM(ZIRK_STRING("Parent"), ZIRK_STRING("PAR"), ZIRK_STRING("Parents"));
    parent->team_id = 3;
    parent->league_id = 2;
    parent->level = 1;
    // The organisation is linked from both ends: the parent lists team 1 as an affiliate here, and
    // the affiliate names team 3 as its parent further down.
    parent->affiliates[0] = 1;
    database->teams.add(parent);
    // The parent's own 25, better than any minor leaguer.
    for (int32_t slot = 0; slot < game_fixture::PLAYERS_PER_TEAM; ++slot) {
        auto* p = new PLAYER();
        p->position = game_fixture::slot_position(slot);
        p->age = 28;
        game_fixture::HITTER hitter;
        hitter.contact = hitter.gap = hitter.eye = hitter.strikeouts = hitter.babip = 180;
        hitter.power = 180;
        game_fixture::set_hitter(*p, hitter);
        // A designated hitter has no fielding position of his own, so he is given a first
        // baseman's fielding.
        game_fixture::set_fielder(*p, p->position == POSITION_DESIGNATED_HITTER ? int32_t{POSITION_FIRST_BASE} : p->position);
        if (p->position == POSITION_PITCHER) {
            game_fixture::PITCHER pitcher;
            pitcher.stuff = pitcher.control = pitcher.movement = 180;
            // Slots run regulars, reserves, starters and then the remaining pitchers; from that
            // last group on, stamina is lowered to 40.
            if (slot >= game_fixture::REGULARS + game_fixture::RESERVES + game_fixture::STARTERS) pitcher.stamina = 40;
            game_fixture::set_pitcher(*p, pitcher);
        }
        // The id is assigned by add_player, so this has to come before the roster slots below
        // store it.
        database->add_player(p);
        p->team_id = p->organization_id = 3;
        p->league_id = 2;
        parent->roster[slot] = parent->active_roster[slot] = p->id;
    }
    TEAM& away = *database->get_team(1);
    away.parent_team_id = 3;
    away.level = 6;
    std::vector<PLAYER*> released;
    // Slots 8 to 24 are 17 players. They are gathered first and released in a second loop, because
    // taking a player off the lists changes the very roster this loop reads.
    for (int32_t slot = 8; slot < game_fixture::PLAYERS_PER_TEAM; ++slot) {
        PLAYER& p = *database->get_player(away.roster[slot]);
        released.push_back(&p);
    }
    for (PLAYER* p : released) {
        away.remove_player_from_lists(p, true, true);
        p->team_id = 0;
        p->organization_id = 0;
        p->free_agent = 1;
    }
    // The eight who stayed belong to the parent's organisation, not to the affiliate itself, so
    // their organization_id becomes 3.
    for (int32_t id : away.roster)
        if (PLAYER* p = id != 0 ? database->get_player(id) : nullptr) p->organization_id = 3;

    EXPECT_TRUE(play_game_unattended(scheduled(0)));
    EXPECT_EQ(scheduled(0).played, 1);
    int32_t signed_back = 0;
    // A released player counts as signed back only when both changes have happened: he is no
    // longer a free agent and he is on the visitors again.
    for (const PLAYER* p : released) signed_back += p->free_agent == 0 && p->team_id == away.team_id ? 1 : 0;
    // Eight players were left, so reaching nine takes at least one signing.
    EXPECT_GE(away.get_active_roster_count(), 9);
    EXPECT_GE(signed_back, 1);
    install_ui_services(nullptr);
}

// Checks that the setup is read from the world's records: the designated hitter from the
// sub-league, and the log and fatigue settings from the world. Those two get different values, 2
// and 3, so a mix-up between them would show.
TEST_F(RUNNER, TheSetupComesFromTheLoadedWorld) {
    SUB_LEAGUE* sub_league = new SUB_LEAGUE(0);
    sub_league->designated_hitter = 1;
    database->get_league(1)->sub_leagues.add(sub_league);
    database->world->save_game_logs_from = 2;
    database->world->position_player_fatigue = 3;
    GAME_OPTIONS options;
    GAME_SETUP setup;
    ASSERT_TRUE(make_game_setup(*database, scheduled(0), true, options, setup));
    EXPECT_EQ(options.use_dh, 1);
    EXPECT_EQ(options.unattended, 1);
    EXPECT_EQ(setup.home_team, database->get_team(2));
    EXPECT_EQ(setup.league, database->get_league(1));
    EXPECT_EQ(setup.park, database->get_park(1));
    EXPECT_EQ(setup.game_log_setting, 2);
    EXPECT_EQ(setup.position_player_fatigue, 3);
    EXPECT_TRUE(setup.today.is_same_day(database->world->current_date));

    // There is no team 99, so the setup must report failure instead of going on without a home
    // team.
    SCHEDULED_GAME& nobody = add_game(1, 99, 1305);
    EXPECT_FALSE(make_game_setup(*database, nobody, true, options, setup));
}

TEST_F(RUNNER, SideGamesStayClearOfHumanTeamsAndOfTheLiveGamesTeams) {
    // Two more teams of computer managers play today; a third pair has a human team.
    FIXTURE second;
    // The first fixture's 50 players and two teams are already in the arrays, so these land behind
    // them while still carrying the ids 1 to 50 and 1 to 2. The steps below shift those numbers.
    add_teams(second);  // teams 3 and 4
    for (auto& player : second.players) database->players.add(player.release());
    database->rebuild_active_players();
    install_game_database_lookups();
    // The team is found by its place in the array, so get_team(3) works even before its own
    // team_id says 3.
    database->get_team(3)->team_id = 3;
    database->get_team(4)->team_id = 4;
    for (int32_t id = 3; id <= 4; ++id) {
        TEAM* team = database->get_team(id);
        for (int32_t& player : team->active_roster) {
            // Player 1 of the second fixture is player 51 in the database, so ids in rosters,
            // lineups and rotation move up by 50. Zero marks an empty slot and must stay zero, or
            // it would turn into player 50 of the first fixture.
            if (player != 0) player += 50;
        }
        for (int32_t& player : team->roster) {
            if (player != 0) player += 50;
        }
        for (auto& lineup : team->lineups) {
            for (LINEUP_SLOT& slot : lineup) {
                if (slot.player_id != 0) slot.player_id += 50;
            }
        }
        for (int32_t& starter : team->rotation) {
            if (starter != 0) starter += 50;
        }
    }
    // Indexes 50 to 99 are the players 51 to 100. Their own ids are brought in line with their
    // places, and teams 1 and 2 become 3 and 4.
    for (int32_t i = 50; i < 100; ++i) {
        PLAYER* player = database->get_player(i + 1);
        player->id = i + 1;
        player->team_id = player->team_id + 2;
    }
    SCHEDULED_GAME& live_game = scheduled(0);
    live_game.time = 1905;
    SCHEDULED_GAME& earlier = add_game(3, 4, 1705);
    // Team 1 also plays in the live game, which alone rules this game out.
    SCHEDULED_GAME& same_team = add_game(4, 1, 1905);
    std::vector<GAME*> none;
    EXPECT_FALSE(is_excluded_side_game(live_game, earlier, none));
    EXPECT_TRUE(is_excluded_side_game(live_game, same_team, none));
    // Turned on for one check and back off, because the same game must qualify as a side game
    // further down.
    database->get_team(4)->human_team = 1;
    EXPECT_TRUE(is_excluded_side_game(live_game, earlier, none));
    database->get_team(4)->human_team = 0;

    zirk_srand(23);
    std::unique_ptr<GAME> live = start_live_game(live_game);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->quick_mode, 0);
    live->start_game();
    start_side_games(*live);
    // Of the two other games today only the earlier one qualifies; the other shares team 1 with
    // the live game.
    ASSERT_EQ(live->side_games.size(), 1u);
    const GAME& side = *live->side_games[0];
    EXPECT_EQ(side.scheduled_game, &earlier);
    // Caught up to two hours of play before the live game's first pitch.
    EXPECT_GE(side.get_elapsed_minutes(), 120);
    EXPECT_LE(side.get_elapsed_minutes(), 125);
    // Team 3 is busy in the running side game and team 2 in the live one, so this pairing must be
    // refused.
    EXPECT_TRUE(is_excluded_side_game(live_game, add_game(3, 2, 2000), live->side_games));

    // The live game's steps move the side game on only once the live clock has caught up with it, and
    // from then on keep it beside the live clock.
    auto clock = [](const GAME& game) {
        // Turns the start time into minutes after midnight and adds the minutes played. The side
        // game at 1705 with 120 minutes gives 17 * 60 + 5 + 120 = 1145, the same as the live game
        // at 1905 with none.
        return game.scheduled_game->time / 100 * 60 + game.scheduled_game->time % 100 + game.get_elapsed_minutes();
    };
    const int32_t side_minutes = side.get_elapsed_minutes();
    const int32_t side_clock = clock(side);
    int32_t steps = 0;
    // side_clock is the value from before the first step, so the target does not move. The limit
    // of 5000 steps is shared with the second loop and keeps a stuck clock from hanging the test.
    while (!live->game_over && clock(*live) < side_clock && steps < 5000) {
        live->play_next_step(0);
        ++steps;
        ASSERT_EQ(side.get_elapsed_minutes(), side_minutes) << "a side game ahead of the live clock waits";
    }
    ASSERT_FALSE(live->game_over);
    // Plays on until the live clock is 15 minutes past the side game's old position. The side game
    // must then have gained at least 10, which allows for it trailing by up to 5.
    while (!live->game_over && !side.game_over && clock(*live) < side_clock + 15 && steps < 5000) {
        live->play_next_step(0);
        ++steps;
    }
    EXPECT_GE(side.get_elapsed_minutes(), side_minutes + 10);
    // A finished side game's clock stands still, so the two clocks are compared only while it is
    // running.
    if (!side.game_over) {
        EXPECT_LE(std::abs(clock(*live) - clock(side)), 5);
    }
    // Finishing the live game must also bring its side game to an end and record it, although the
    // test never finishes that one itself.
    live->finish_game();
    EXPECT_EQ(earlier.played, 1);
}

}  // namespace
