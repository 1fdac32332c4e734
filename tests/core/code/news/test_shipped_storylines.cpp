// End-to-end tests of the shipped storylines on the tests' small world: they import without a complaint,
// and half a season of daily random starts, league events and advances posts clean articles, applies their
// effects, repeats itself from the same seed and survives a save and load in the middle.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "model/news/mail_message.h"
#include "mytools/log_file.h"
#include "mytools/random_draws.h"
#include "news/storyline_engine.h"
#include "small_world.h"
#include "zirk/game_random.h"

namespace {

namespace fs = std::filesystem;

// Six full rounds of the 30-day event calendar in simulate_day. Half of it, 90 days, is three full
// rounds, so the save test cuts between two rounds.
constexpr int32_t HALF_SEASON_DAYS = 180;

// Gives each test its own copy of the shipped storyline files in the temporary folder. Tests keep
// their DATABASE as a local variable and lend its address to the global gs_game_database, which
// therefore has to be reset before that variable dies or, at the latest, in TearDown.
class ShippedStorylines : public small_world::WORLD_FOLDERS {
protected:
    void SetUp() override {
        // A fatal failure in the base only leaves the base's SetUp; the macro makes this one stop
        // too, before it uses temp.
        ASSERT_NO_FATAL_FAILURE(WORLD_FOLDERS::SetUp());
        fs::create_directories(temp.file("custom/storylines"));
        // Reads this one folder without its subfolders. copy_file throws if the target exists, so
        // the temporary folder must not hold these names yet.
        for (const auto& entry : fs::directory_iterator(test_support::source_folder() + "/data/storylines"))
            fs::copy_file(entry.path(), temp.file("custom/storylines/" + entry.path().filename().string()));
    }
    void TearDown() override {
        // Undoes the import test's switch here, because a failed ASSERT leaves that test's body
        // early.
        set_storyline_trace_mode(false);
        // After a failed ASSERT the global can still point to the test's local database, which is
        // already destroyed when TearDown runs.
        gs_game_database = saved_game_database;
        WORLD_FOLDERS::TearDown();
    }

    // The small world in its regular season with the shipped storylines.
    void prepare(DATABASE& db) {
        // ASSERT macros need a function returning void, so the database is the caller's and is
        // filled in place.
        small_world::build_world(db, 0);
        gs_game_database = &db;
        for (int32_t i = 0; i < db.world->leagues.get_count(); ++i) {
            LEAGUE* league = db.world->leagues.get_as<LEAGUE>(i);
            league->league_state = 2;
            league->season_year = db.world->current_date.year;
        }
        // Players of every age, pitchers among them; the two coaches manage teams 1 and 3.
        for (int32_t id = 1; id <= db.players.get_count(); ++id) {
            PLAYER* player = db.get_player(id);
            // Ages run from 19 to 39: player 1 is 20, player 20 is 39 and player 21 is 19 again.
            // Positions below run from 1 to 9 in the same way, with player 9 back at 1.
            player->age = static_cast<int16_t>(19 + id % 21);
            player->position = static_cast<uint8_t>(1 + id % 9);
            // Fits the eight bits up to player 65, who gets 255.
            player->personality_greed = static_cast<uint8_t>(60 + 3 * id);
        }
        for (int32_t c = 1; c <= 2; ++c) {
            TEAM* team = db.get_team(2 * c - 1);
            // The link is kept on both sides, the coach's team_id and the team's manager slot, and
            // the two must agree.
            db.get_coach(c)->team_id = team->team_id;
            team->staff[TEAM_STAFF_MANAGER] = c;
        }
        FOLDER storylines;
        ASSERT_TRUE(storylines.set_absolute_path(temp.file("custom/storylines").c_str()));
        ASSERT_EQ(db.storyline_engine->import_folder(storylines), 3);
    }

    // One day: each league's chance of a random start, the league events of
    // the day, then the running stories.
    static void simulate_day(DATABASE& db, int32_t day) {
        // An empty subject for the slots that an event leaves open.
        const STORYLINE_SUBJECT none;
        for (int32_t i = 0; i < db.world->leagues.get_count(); ++i) {
            LEAGUE* league = db.world->leagues.get_as<LEAGUE>(i);
            // Event 0 is a random start, without a trigger. Two leagues over 180 days give about
            // 108 such tries. Every draw comes from the seeded sequence, so one draw more or less
            // here shifts all later ones.
            if (random_percent_chance(30)) DATABASE::start_storyline(none, &db, 0, league, none);
            // The leagues use different people: league 0 takes players 1 and 4 with team 1, league
            // 1 takes players 2 and 5 with team 2.
            PLAYER* first = db.get_player(1 + i);
            PLAYER* second = db.get_player(4 + i);
            const STORYLINE_SUBJECT player{first, TEXT_ARG_STORY_PLAYER, first->id};
            const STORYLINE_SUBJECT other{second, TEXT_ARG_STORY_PLAYER, second->id};
            const STORYLINE_SUBJECT team{db.get_team(1 + i), TEXT_ARG_TEAM, 1 + i};
            // The five events lie six days apart and come once in each round, so 180 days raise
            // each of them six times per league. Day 33, for example, is case 3 again.
            switch (day % 30) {
                case 3:
                    DATABASE::start_storyline(none, &db, 12, league, none);
                    break;
                case 9:
                    DATABASE::start_storyline(player, &db, 30, league, none);
                    break;
                case 15:
                    DATABASE::start_storyline(player, &db, 36, league, other);
                    break;
                case 21:
                    DATABASE::start_storyline(team, &db, 31, league, none);
                    break;
                case 27:
                    DATABASE::start_storyline(player, &db, 33, league, none);
                    break;
                default:
                    break;
            }
        }
        // Runs once for all leagues and after the starts, so stories begun today are already among
        // the running ones.
        DATABASE::proceed_ongoing_stories(db);
    }

    static std::vector<std::string> message_texts(const DATABASE& db) {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < db.messages.get_count(); ++i) {
            const auto* message = db.messages.get_as<MAIL_MESSAGE>(i);
            // The separator brings its own blanks, so a subject that ends in a blank yields two in
            // a row and fails expect_clean.
            texts.push_back(std::string(message->subject.c_str()) + " | " + message->body.c_str());
        }
        return texts;
    }

    static void expect_clean(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            // "[%" opens a token, so one left in a finished article was never replaced.
            EXPECT_EQ(text.find("[%"), std::string::npos) << text;
            EXPECT_EQ(text.find("#Error"), std::string::npos) << text;
            EXPECT_EQ(text.find("#ERROR"), std::string::npos) << text;
            // A token that expands to nothing between two blanks leaves both of them standing.
            EXPECT_EQ(text.find("  "), std::string::npos) << "a blank token or a glued text: " << text;
        }
    }
};

TEST_F(ShippedStorylines, ImportWithoutUnknownAttributesOrTriggers) {
    DATABASE db("Story.lg");
    small_world::build_world(db, 0);
    set_storyline_trace_mode(true);
    FOLDER folder;
    ASSERT_TRUE(folder.set_absolute_path(temp.file("custom/storylines").c_str()));
    ASSERT_EQ(db.storyline_engine->import_folder(folder), 3);
    // The streamed text is evaluated only when the check fails, and then there is a first box to
    // read.
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().text;
    STORYLINE_ENGINE& engine = *db.storyline_engine;
    EXPECT_GE(engine.storylines.get_count(), 20);

    // Every trigger named in the files is known.
    const std::regex storyline_tag("<STORYLINE id=\"([^\"]+)\"[^>]*?trigger_events=\"([^\"]+)\"");
    std::set<int32_t> triggers;
    int32_t random_only = 0;
    for (const auto& entry : fs::directory_iterator(temp.file("custom/storylines"))) {
        const std::string file = test_support::read_file(entry.path().string());
        // Matches only tags that carry trigger_events after the id; the others are counted as
        // random_only below. The iterator refers to both file and storyline_tag, so both must be
        // named objects that outlive the loop.
        for (auto it = std::sregex_iterator(file.begin(), file.end(), storyline_tag); it != std::sregex_iterator();
             ++it) {
            const STORYLINE* storyline = engine.find_storyline(ZIRK_STRING((*it)[1].str().c_str()));
            ASSERT_NE(storyline, nullptr) << (*it)[1];
            ASSERT_NE(storyline->trigger_events, nullptr);
            const std::string names = (*it)[2];
            // Names are separated by commas: two commas mean three names, and the imported list
            // must hold as many ids.
            EXPECT_EQ(storyline->trigger_events->size(), static_cast<size_t>(std::count(names.begin(), names.end(), ',') + 1))
                << names;
        }
    }
    // The numbers 1 to 8 are this test's own labels, one for each check below.
    std::set<int32_t> effects;
    for (int32_t i = 0; i < engine.storylines.get_count(); ++i) {
        const STORYLINE* storyline = engine.storylines.get_as<STORYLINE>(i);
        // Holds for triggered storylines too: with a frequency of 0 a storyline is not picked at
        // random.
        EXPECT_GT(storyline->random_frequency, 0) << storyline->id.c_str();
        EXPECT_GE(storyline->articles.get_count(), 1);
        EXPECT_LE(storyline->articles.get_count(), 4);
        if (storyline->trigger_events != nullptr) {
            triggers.insert(storyline->trigger_events->begin(), storyline->trigger_events->end());
            // Triggered storylines stop here, so the effects are gathered from the random-only
            // ones alone.
            continue;
        }
        ++random_only;
        for (int32_t a = 0; a < storyline->articles.get_count(); ++a) {
            const STORYLINE_EFFECTS* e = storyline->articles.get_as<STORYLINE_ARTICLE>(a)->effects.get();
            if (e == nullptr) continue;
            // An injury counts only with a length and a description.
            if (e->injury != 0 && e->injury_length > 0 && !e->injury_description.is_empty()) effects.insert(1);
            if (e->injury_cei != 0) effects.insert(2);
            if (e->suspension_days != 0) effects.insert(3);
            if (e->morale_increase != 0) effects.insert(4);
            if (e->morale_decrease != 0) effects.insert(5);
            if (e->talent_increase != 0) effects.insert(6);
            if (e->talent_decrease != 0) effects.insert(7);
            if (e->retirement != 0) effects.insert(8);
        }
    }
    EXPECT_GE(random_only, 6);
    EXPECT_EQ(effects, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8})) << "the random storylines carry every effect";
    // A set counts 0 or 1, so this asks for at least one storyline per trigger. The list includes
    // every event that simulate_day raises.
    for (int32_t trigger : {12, 5, 14, 15, 31, 16, 21, 22, 23, 24, 25, 27, 28, 29, 30, 32, 33, 34, 36})
        EXPECT_EQ(triggers.count(trigger), 1u) << "trigger " << trigger;
    db.free_database();
}

TEST_F(ShippedStorylines, HalfASeasonOfStories) {
    std::vector<std::string> runs[2];
    int32_t started = 0;
    for (auto& run : runs) {
        // Seeding comes before the world is built, so draws made while building it repeat as well.
        zirk_srand(2024);
        DATABASE db("Story.lg");
        prepare(db);
        for (int32_t day = 0; day < HALF_SEASON_DAYS; ++day) {
            simulate_day(db, day);
            db.world->current_date.add_days(1);
        }
        run = message_texts(db);
        // Starts again for each run, so the checks below see the count of one run and not the sum
        // of two.
        started = 0;
        const STORYLINE_ENGINE& engine = *db.storyline_engine;
        for (int32_t i = 0; i < engine.storylines.get_count(); ++i)
            started += engine.storylines.get_as<STORYLINE>(i)->usage_count;
        db.free_database();
        // The database dies at the end of this pass, so the global must let go of it first.
        gs_game_database = nullptr;
    }
    // Checking one run is enough, since the next line demands that the other be equal.
    expect_clean(runs[0]);
    EXPECT_EQ(runs[0], runs[1]) << "the same seed tells the same stories";
    // Two leagues, half a season: a handful of stories each.
    EXPECT_GE(started, 4);
    EXPECT_LE(started, 40);
    // With as many messages as starts, the first articles alone could account for them all; one
    // more needs a follower.
    EXPECT_GT(runs[0].size(), static_cast<size_t>(started)) << "stories went on after their first article";
    RecordProperty("storylines_started", started);
}

TEST_F(ShippedStorylines, SaveAndLoadInTheMiddle) {
    zirk_srand(77);
    {
        DATABASE db("Story.lg");
        prepare(db);
        for (int32_t day = 0; day < HALF_SEASON_DAYS / 2; ++day) {
            // The date moves before the day and not after it, so the save happens on the last
            // simulated day, whose articles are already out.
            if (day > 0) db.world->current_date.add_days(1);
            simulate_day(db, day);
        }
        ASSERT_TRUE(db.save_database(false));
        db.free_database();
        gs_game_database = nullptr;
    }
    DATABASE db("Story.lg");
    gs_game_database = &db;
    // No import follows: the storylines checked below must come from the load itself.
    ASSERT_TRUE(db.load_database(true));
    const int32_t before = db.messages.get_count();
    EXPECT_GT(db.storyline_engine->storylines.get_count(), 20);
    // The day of the save has had its articles: none comes again.
    EXPECT_EQ(DATABASE::proceed_ongoing_stories(db), 0);
    EXPECT_EQ(db.messages.get_count(), before);
    // The second half draws from its own seed, whatever loading the world drew.
    zirk_srand(78);
    // The day number goes on at 90, which keeps the event calendar in step with the first half.
    for (int32_t day = HALF_SEASON_DAYS / 2; day < HALF_SEASON_DAYS; ++day) {
        db.world->current_date.add_days(1);
        simulate_day(db, day);
    }
    EXPECT_GT(db.messages.get_count(), before);
    expect_clean(message_texts(db));
    db.free_database();
}

}  // namespace
