// Tests of world templates: saving never overwrites, user names stay inside the folder, merging renumbers
// every record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "database/collection_file.h"
#include "database/database.h"
#include "league_folders.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/stored_forms.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "model/world/world_state.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

using test_support::RECORDING_UI;

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;

// One text fills all the name fields. The merge test relies on the same name giving the same
// nation, whatever its id.
NATION* make_nation(int32_t id, const char* name) {
    auto* nation = new NATION();
    nation->nation_id = id;
    nation->name.assign(name);
    nation->short_name.assign(name);
    nation->abbreviation.assign(name);
    nation->name_nationality.assign(name);
    return nation;
}

LEAGUE* make_league(int32_t id) {
    auto* league = new LEAGUE();
    league->league_id = id;
    league->name.assign("League ");
    league->name.append_int(id);
    return league;
}

// A parent_team_id of 0 stands for no parent. Each team plays in park 1, the one park that
// build_source creates.
TEAM* make_team(int32_t id, int32_t league_id, int32_t parent_team_id) {
    auto* team = new TEAM();
    team->team_id = id;
    team->league_id = league_id;
    team->parent_team_id = parent_team_id;
    team->park_id = 1;
    return team;
}

PLAYER* make_player(int32_t id, int32_t team_id, int32_t league_id, int32_t organization_id) {
    auto* player = new PLAYER();
    player->id = id;
    player->team_id = team_id;
    player->league_id = league_id;
    player->organization_id = organization_id;
    player->nation_id = 1;
    return player;
}

// The fixed weight of 3 makes the total of a name set easy to check: four last names give 12.
PERSON_NAME* make_name(int32_t id, const char* text, int32_t set, bool first) {
    auto* name = new PERSON_NAME();
    name->id = id;
    name->name.assign(text);
    name->name_group = set;
    name->weight = 3;
    name->is_first_name = first ? 1 : 0;
    return name;
}

// Holds two databases: the source is saved as a template and the target loads it. Tests build the
// ones they need; whatever is still there at the end is released in TearDown, along with restoring
// the global current league id that a test may have changed.
class WorldTemplates : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        saved_league = gs_current_league_id;
    }
    void TearDown() override {
        release(source);
        release(target);
        gs_current_league_id = saved_league;
        LEAGUE_FOLDERS::TearDown();
    }
    // Frees the objects in the collections before the database itself goes. A null pointer is
    // accepted, and the pointer is null afterwards, so a test may release a database early and
    // TearDown can still call this.
    static void release(std::unique_ptr<DATABASE>& db) {
        if (db == nullptr) return;
        for (PTRARRAY* list : {&db->teams, &db->players, &db->coaches, &db->parks, &db->weather, &db->names,
                               &db->scouting_sets}) {
            free_collection(*list);
        }
        // This list is only emptied, not freed like those in the loop above.
        db->active_players.remove_all();
        db.reset();
    }
    // The same place that the folder path "$MYCUSTDATA/world_templates" leads to, which lets tests
    // inspect and replace template files directly.
    std::string template_file(const std::string& name) const {
        return temp.file("custom/world_templates/" + name);
    }

    // A world of 2008 with leagues 1 and 2, teams 1 (league 1) and 2 (its
    // affiliate in league 2), players 1 (team 2), 2 (deleted) and 3 (team 1),
    // a game and an event.
    void build_source() {
        source = std::make_unique<DATABASE>("Source.lg");
        WORLD* world = new WORLD();
        source->world = world;
        world->current_date.set_date(5, 2008, 1);
        world->nations.add(make_nation(1, "Fenland"));
        world->nations.add(make_nation(2, "Norland"));
        for (int32_t id : {1, 2}) world->leagues.add(make_league(id));
        LEAGUE* first = world->leagues.get_as<LEAGUE>(0);
        first->start_date.set_date(4, 2008, 1);
        // A leap day on purpose: moved by five years it falls into 2013, which has no 29 February.
        first->allstar_date.set_date(2, 2008, 29);
        first->season_year = 2008;
        source->teams.add(make_team(1, 1, 0));
        source->teams.add(make_team(2, 2, 1));
        PLAYER* first_player = make_player(1, 2, 2, 1);
        first_player->date_of_birth.set_date(2, 1984, 29);
        // The list is given the PERSON part of the object, for players and coaches alike, rather
        // than the address of the derived type.
        source->players.add(static_cast<PERSON*>(first_player));
        PLAYER* deleted = make_player(2, 1, 1, 1);
        deleted->deleted = 1;
        source->players.add(static_cast<PERSON*>(deleted));
        source->players.add(static_cast<PERSON*>(make_player(3, 1, 1, 1)));
        auto* coach = new COACH();
        coach->id = 1;
        coach->team_id = 1;
        source->coaches.add(static_cast<PERSON*>(coach));
        auto* park = new PARK();
        park->park_id = 1;
        source->parks.add(park);
        auto* game = new SCHEDULED_GAME();
        game->game_id = 1;
        game->league_id = 1;
        game->home_team = 1;
        game->away_team = 2;
        game->year = 2008;
        // One pitcher survives the merge and the other is the deleted player 2, so the game tests
        // both a renumbered and a lost reference.
        game->winning_pitcher = 3;
        game->losing_pitcher = 2;
        world->scheduled_games.add(game);
        auto* event = new LEAGUE_EVENT();
        event->event_id = 1;
        event->league_id = 1;
        // The year is part of the text, so the merge has to move it in the name as well as in the
        // date.
        event->name.assign("2008 All-Star Game");
        event->start_date.set_date(7, 2008, 10);
        world->league_events.add(event);
    }

    // A world of 2013 with leagues 100 and 101, the nation "Fenland" as id 7,
    // one team and one player.
    void build_target() {
        target = std::make_unique<DATABASE>("Target.lg");
        WORLD* world = new WORLD();
        target->world = world;
        // Five years after the source, which is the distance that merged dates and seasons move.
        world->current_date.set_date(3, 2013, 1);
        // Same name as the source's nation 1 but another id, so references to 1 have to become 7.
        world->nations.add(make_nation(7, "Fenland"));
        for (int32_t id : {100, 101}) world->leagues.add(make_league(id));
        target->teams.add(make_team(1, 100, 0));
        target->players.add(static_cast<PERSON*>(make_player(1, 1, 100, 1)));
    }

    std::unique_ptr<DATABASE> source;
    std::unique_ptr<DATABASE> target;
    int32_t saved_league = 0;
};

TEST_F(WorldTemplates, SavingNeverOverwritesAndKeepsNamesInsideTheFolder) {
    build_source();
    ASSERT_TRUE(source->save_world_template(ZIRK_STRING("My World")));
    const std::string saved = read_file(template_file("My World.wtp"));
    ASSERT_GT(saved.size(), 5u);
    // The word after the byte-order byte is the template version, lowest byte first: D8 07 is
    // 0x07D8, or 2008. It equals the year of the source world only by coincidence. The explicit
    // length keeps the two zero bytes in the expected string.
    EXPECT_EQ(saved.substr(1, 4), std::string("\xd8\x07\0\0", 4));  // 2008

    // With another date a second save would write different bytes, so the comparison below would
    // notice an overwrite.
    source->world->current_date.set_date(6, 2009, 1);
    EXPECT_FALSE(source->save_world_template(ZIRK_STRING("My World")));
    EXPECT_EQ(read_file(template_file("My World.wtp")), saved);

    // A name from the user never leaves the template folder.
    ASSERT_TRUE(source->save_world_template(ZIRK_STRING("../escape")));
    // The leading dot and the slash each become an underscore while the second dot stays:
    // "../escape" turns into "_._escape".
    EXPECT_TRUE(fs::exists(template_file("_._escape.wtp")));
    EXPECT_FALSE(fs::exists(temp.file("custom/escape.wtp")));
    EXPECT_FALSE(source->save_world_template(ZIRK_STRING("")));
}

TEST_F(WorldTemplates, LoadingMergesUnderNewIds) {
    build_source();
    ASSERT_TRUE(source->save_world_template(ZIRK_STRING("Merge")));
    build_target();
    // Set to a league the target already has, to show that loading leaves the user's current
    // league selected.
    gs_current_league_id = 101;
    ASSERT_TRUE(target->load_world_template(ZIRK_STRING("Merge.wtp")));
    EXPECT_EQ(gs_current_league_id, 101);
    const WORLD& world = *target->world;

    // Leagues 1 and 2 become 102 and 103, moved by five years.
    ASSERT_EQ(world.leagues.get_count(), 4);
    // Merged leagues are appended behind the target's own two, so index 2 is the source's league
    // 1.
    const LEAGUE* first = world.leagues.get_as<LEAGUE>(2);
    EXPECT_EQ(first->league_id, 102);
    EXPECT_EQ(world.leagues.get_as<LEAGUE>(3)->league_id, 103);
    EXPECT_EQ(first->start_date.year, 2013);
    // Only the day is cleared to 0; the date is not moved on to 1 March.
    EXPECT_EQ(first->allstar_date.day, 0);  // 29 February in a common year
    EXPECT_EQ(first->season_year, 2013);
    EXPECT_EQ(first->historical_year, 2013);

    // Nations: "Fenland" is the target's 7, "Norland" new; sorted by short name.
    ASSERT_EQ(world.nations.get_count(), 2);
    EXPECT_STREQ(world.nations.get_as<NATION>(0)->name.c_str(), "Fenland");
    // Norland keeps its id because 2 is not in use in the target.
    EXPECT_EQ(world.nations.get_as<NATION>(1)->nation_id, 2);

    // Teams 1 and 2 follow the target's team as 2 and 3.
    ASSERT_EQ(target->teams.get_count(), 3);
    const TEAM* team2 = target->teams.get_as<TEAM>(1);
    const TEAM* team3 = target->teams.get_as<TEAM>(2);
    EXPECT_EQ(team2->team_id, 2);
    EXPECT_EQ(team2->league_id, 102);
    EXPECT_EQ(team3->team_id, 3);
    EXPECT_EQ(team3->league_id, 103);
    // The parent was team 1 in the source and follows that team to its new id 2. Left alone, it
    // would point at the target's own team.
    EXPECT_EQ(team3->parent_team_id, 2);
    EXPECT_EQ(team3->park_id, 1);

    // The deleted player stays out; players 1 and 3 become 2 and 3.
    ASSERT_EQ(target->players.get_count(), 3);
    // build_target puts its player into the full list only, so the two active players are the
    // merged ones.
    EXPECT_EQ(target->active_players.get_count(), 2);
    const PLAYER* player2 = target->players.get_as<PLAYER>(1);
    const PLAYER* player3 = target->players.get_as<PLAYER>(2);
    EXPECT_EQ(player2->id, 2);
    // Each reference is translated by its own table: team 2 to 3, league 2 to 103, organization 1
    // to 2 and nation 1 to 7.
    EXPECT_EQ(player2->team_id, 3);
    EXPECT_EQ(player2->league_id, 103);
    EXPECT_EQ(player2->organization_id, 2);
    EXPECT_EQ(player2->nation_id, 7);
    // Birth dates move by the same five years as the world, 1984 to 1989, so players keep their
    // ages. The leap day is cleared here too.
    EXPECT_EQ(player2->date_of_birth.year, 1989);
    EXPECT_EQ(player2->date_of_birth.day, 0);
    EXPECT_EQ(player3->id, 3);
    EXPECT_EQ(player3->team_id, 2);
    EXPECT_EQ(player3->league_id, 102);
    // The association has a report on each of them.
    for (int32_t id : {2, 3}) EXPECT_NE(target->find_scouting_report(-1, id), nullptr) << id;
    ASSERT_EQ(target->coaches.get_count(), 1);
    EXPECT_EQ(target->coaches.get_as<COACH>(0)->team_id, 2);

    // The game and the event name the new ids; the dead pitcher is 0.
    ASSERT_EQ(world.scheduled_games.get_count(), 1);
    const SCHEDULED_GAME* game = world.scheduled_games.get_as<SCHEDULED_GAME>(0);
    EXPECT_EQ(game->home_team, 2);
    EXPECT_EQ(game->away_team, 3);
    EXPECT_EQ(game->league_id, 102);
    EXPECT_EQ(game->year, 2013);
    // The new id happens to equal the old one: player 1 became 2, the deleted player took no
    // number, and player 3 became 3.
    EXPECT_EQ(game->winning_pitcher, 3);
    EXPECT_EQ(game->losing_pitcher, 0);
    ASSERT_EQ(world.league_events.get_count(), 1);
    const LEAGUE_EVENT* event = world.league_events.get_as<LEAGUE_EVENT>(0);
    EXPECT_EQ(event->league_id, 102);
    EXPECT_STREQ(event->name.c_str(), "2013 All-Star Game");
    EXPECT_EQ(event->start_date.year, 2013);
}

// A template carries its own stored forms: reading it changes nothing the
// loaded world's files are read under (retired players paged in later, the
// next collection loaded), so nothing has to be saved and restored around it.
TEST_F(WorldTemplates, ReadingATemplateLeavesTheLoadedWorldsStoredFormsAlone) {
    build_source();
    ASSERT_TRUE(source->save_world_template(ZIRK_STRING("Forms")));
    build_target();
    // A mixture that differs between kinds: the oldest forms throughout, except for version 9 for
    // teams. If the load put its own forms here, the comparison by kind would show it.
    STORED_FORMS older = oldest_stored_forms(4);
    older.set_version(RECORD_KIND_TEAM, 9);
    target->world->stored_forms = older;
    target->retired_file_forms = stored_forms_with(RECORD_KIND_PLAYER, 7);
    ASSERT_TRUE(target->load_world_template(ZIRK_STRING("Forms.wtp")));
    // Record kinds count from 1, and KINDS itself is the last valid one.
    for (int32_t kind = 1; kind <= STORED_FORMS::KINDS; ++kind) {
        EXPECT_EQ(target->world->stored_forms.version(kind), older.version(kind)) << kind;
    }
    EXPECT_EQ(target->world->stored_forms.flags, 0u);
    EXPECT_EQ(target->retired_file_forms.version(RECORD_KIND_PLAYER), 7);
}

TEST_F(WorldTemplates, AWorldUnderConstructionTakesTheTemplatesSettingsAndDate) {
    build_source();
    source->world->injury_frequency = 4;
    source->world->batter_aging_speed = 1.5;
    ASSERT_TRUE(source->save_world_template(ZIRK_STRING("Setup")));
    target = std::make_unique<DATABASE>("default.lg");
    target->world = new WORLD();
    // Deliberately far from the template's 2008, so the date check below shows that the template's
    // date replaced this one.
    target->world->current_date.set_date(9, 2020, 3);
    DATABASE* saved_setup = gs_setup_database;
    // Pointing this global at the target is what marks its world as under construction during the
    // load.
    gs_setup_database = target.get();
    const bool loaded = target->load_world_template(ZIRK_STRING("Setup.wtp"));
    // Put back before any assertion, because a failing ASSERT leaves the test at once and the
    // global would then point to a database that TearDown destroys.
    gs_setup_database = saved_setup;
    ASSERT_TRUE(loaded);
    const WORLD& world = *target->world;
    EXPECT_EQ(world.injury_frequency, 4);
    EXPECT_EQ(world.batter_aging_speed, 1.5);
    EXPECT_TRUE(world.current_date.is_same_day(source->world->current_date));
    EXPECT_EQ(world.world_start_year, 2008);
    // Nothing moves: the worlds share the year.
    EXPECT_EQ(world.leagues.get_as<LEAGUE>(0)->league_id, 100);
    // The shift is worked out from the adopted date: 2008 to 2008 is zero. From the earlier 2020
    // it would have been twelve years.
    EXPECT_EQ(world.leagues.get_as<LEAGUE>(0)->start_date.year, 2008);
    EXPECT_EQ(target->players.get_as<PLAYER>(0)->date_of_birth.year, 1984);
}

TEST_F(WorldTemplates, NamesAreMatchedOrAddedToTheirSets) {
    build_source();
    const char* texts[] = {"Smith", "Joe", "Zed", "Ann", "Bo", "Cy", "Di"};
    // Indexes 1 and 3, Joe and Ann, are first names; the other five are last names. All belong to
    // set 3 and have ids 1 to 7.
    for (int32_t i = 0; i < 7; ++i) source->names.add(make_name(i + 1, texts[i], 3, i == 1 || i == 3));
    source->players.get_as<PLAYER>(0)->last_name_id = 3;   // "Zed"
    source->players.get_as<PLAYER>(2)->first_name_id = 2;  // "Joe"
    ASSERT_TRUE(source->save_world_template(ZIRK_STRING("Names")));
    build_target();
    // The same two names as in the source, but with swapped ids and in set 0, so matching has to
    // go by text.
    target->names.add(make_name(1, "Joe", 0, true));
    target->names.add(make_name(2, "Smith", 0, false));
    RECORDING_UI progress;
    install_ui_services(&progress);
    const bool loaded = target->load_world_template(ZIRK_STRING("Names.wtp"));
    // The recorder is a local object, so the fixture's services are installed again before an
    // assertion can end the test.
    install_ui_services(&ui);
    ASSERT_TRUE(loaded);
    // "Smith" and "Joe" are known under other ids; five are new.
    ASSERT_EQ(target->names.get_count(), 7);
    EXPECT_STREQ(target->get_name(3)->name.c_str(), "Zed");
    EXPECT_EQ(target->get_name(3)->id, 3);
    // Zed has the id 3 on both sides: it is the first new name after the target's two.
    EXPECT_EQ(target->players.get_as<PLAYER>(1)->last_name_id, 3);
    // Joe was 2 in the source and is 1 in the target, so the player's reference changes to the
    // known name.
    EXPECT_EQ(target->players.get_as<PLAYER>(2)->first_name_id, 1);
    // Zed, Bo, Cy and Di are the new last names. Smith is missing from set 3 because the target's
    // own record, in set 0, was used. Ann is the one new first name.
    EXPECT_EQ(target->last_name_lists[3].get_count(), 4);
    EXPECT_EQ(target->first_name_lists[3].get_count(), 1);
    // Four names with a weight of 3 each.
    EXPECT_EQ(target->last_name_totals[3], 12);
    // One step for the part and one per name.
    EXPECT_EQ(progress.steps_under["Loading Names"], 8);
    // The lists by set are not covered by release, so they are emptied while the names they refer
    // to still exist.
    for (int32_t set = 0; set < DATABASE_NAME_SETS; ++set) {
        target->first_name_lists[set].remove_all();
        target->last_name_lists[set].remove_all();
    }
}

// A template of the older version holds its leagues as short records, ending
// after the history lists: whatever a newer record keeps behind them stays at
// its default and the records after the world are read where they begin.
TEST_F(WorldTemplates, AnOlderTemplatesLeaguesAreShortRecords) {
    struct CASE {
        int32_t version;
        bool short_leagues;
    };
    // The version word tells the loader how to read the leagues: 20071 means short records and
    // 2008 whole ones. Both run through the same checks, so the second case shows that the late
    // fields do arrive when they are stored.
    const CASE cases[] = {{20071, true}, {2008, false}};
    const LEAGUE defaults;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.version);
        // The template's first word, a world of one league and one club,
        // written through the stored forms with the leagues short or whole.
        {
            WORLD world;
            world.current_date.set_date(5, 2008, 1);
            LEAGUE* league = make_league(1);
            league->abbr.assign("OL");
            league->season_year = 2008;
            league->rules_minimum_salary = 123456;
            // This field and the next two lie behind the end of a short record. The values set
            // before them are expected back in both cases.
            league->rules_average_scouting_budget = 777;
            league->engine_mod_sp_stamina = 1.25;
            league->bg_color = 0x123456;
            world.leagues.add(league);
            TEAM team;
            team.team_id = 1;
            team.league_id = 1;
            team.name.assign("Harbor");
            FOLDER folder;
            ASSERT_TRUE(folder.set_path("$MYCUSTDATA/world_templates", true));
            DATA_FILE* file = folder.open_data_file("Old.wtp", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
            ASSERT_NE(file, nullptr);
            STORED_FORMS forms = current_stored_forms();
            // Writes the leagues in the layout that the version word below promises; flag and
            // version have to agree.
            forms.set(STORED_SHORT_LEAGUES, c.short_leagues);
            DATA_IO io(*file, DATA_IO::WRITING, forms);
            int32_t version = c.version;
            io(version);
            PTRARRAY no_stories;
            // The world record includes the ongoing stories, so the link needs a list, even an
            // empty one, while the record is written.
            world.ongoing_stories_link = &no_stories;
            io(world);
            // The list was declared after the world and is destroyed before it, so the link must
            // not outlast the writing.
            world.ongoing_stories_link = nullptr;
            // Each collection behind the world is a count followed by its records, here one team.
            int32_t one = 1;
            io(one);
            io(team);
            // No players, coaches, parks, weather, names or scouting sets.
            for (int32_t i = 0; i < 6; ++i) {
                int32_t none = 0;
                io(none);
            }
            ASSERT_TRUE(io.ok());
            // Closed before the load below opens the same file for reading.
            ASSERT_TRUE(close_data_file(&file));
        }
        build_target();
        ASSERT_TRUE(target->load_world_template(ZIRK_STRING("Old.wtp")));
        EXPECT_EQ(gs_upgrade_flag, 0);
        // The target's two leagues and the one from the template.
        ASSERT_EQ(target->world->leagues.get_count(), 3);
        const LEAGUE& read = *target->world->leagues.get_as<LEAGUE>(2);
        EXPECT_EQ(read.league_id, 102);
        EXPECT_STREQ(read.name.c_str(), "League 1");
        EXPECT_STREQ(read.abbr.c_str(), "OL");
        EXPECT_EQ(read.season_year, 2013);
        EXPECT_EQ(read.rules_minimum_salary, 123456);
        if (c.short_leagues) {
            EXPECT_EQ(read.rules_average_scouting_budget, defaults.rules_average_scouting_budget);
            EXPECT_EQ(read.engine_mod_sp_stamina, defaults.engine_mod_sp_stamina);
            EXPECT_EQ(read.bg_color, defaults.bg_color);
        } else {
            EXPECT_EQ(read.rules_average_scouting_budget, 777);
            EXPECT_EQ(read.engine_mod_sp_stamina, 1.25);
            EXPECT_EQ(read.bg_color, 0x123456);
        }
        // The club behind the world is read whole and joins the league.
        ASSERT_EQ(target->teams.get_count(), 2);
        // The team directly follows the world in the file. If the loader misjudged the length of
        // the league record, it would start reading at the wrong byte and this name would not come
        // out.
        EXPECT_STREQ(target->teams.get_as<TEAM>(1)->name.c_str(), "Harbor");
        EXPECT_EQ(target->teams.get_as<TEAM>(1)->league_id, 102);
        std::filesystem::remove(template_file("Old.wtp"));
        // build_target replaces the pointer in the next round, so the collections have to be freed
        // here first.
        release(target);
    }
}

TEST_F(WorldTemplates, UnknownOrDamagedTemplatesMergeNothing) {
    build_source();
    ASSERT_TRUE(source->save_world_template(ZIRK_STRING("Good")));
    const std::string good = read_file(template_file("Good.wtp"));
    std::string other_version = good;
    other_version[1] = 0x07;  // 2007
    struct CASE {
        const char* what;
        std::string bytes;
    };
    // The source has no scouting sets, so the last four bytes are just their count of 0. Even with
    // only that missing the load has to fail, which means everything is read before anything is
    // merged.
    const CASE cases[] = {
        {"another template version", other_version},
        {"cut inside the players", good.substr(0, good.size() / 2)},
        {"cut before the scouting sets", good.substr(0, good.size() - 4)},
    };
    // One target serves all the cases, so records left behind by any failed load would show up in
    // the counts below.
    build_target();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(write_file(template_file("Bad.wtp"), c.bytes));
        EXPECT_FALSE(target->load_world_template(ZIRK_STRING("Bad.wtp")));
        EXPECT_EQ(target->world->leagues.get_count(), 2);
        EXPECT_EQ(target->teams.get_count(), 1);
        EXPECT_EQ(target->players.get_count(), 1);
    }
    EXPECT_FALSE(target->load_world_template(ZIRK_STRING("Missing.wtp")));
}

}  // namespace
