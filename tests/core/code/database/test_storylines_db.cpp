// Tests of storylines in the database: condition lists, participants, starting, effects, posting,
// storylines.dat and the re-linking of ongoing stories.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "database/data_file_header.h"
#include "database/database.h"
#include "database/database_player_services.h"
#include "database/names_database.h"
#include "database/text_logs.h"
#include "database/txt_file_cache.h"
#include "league_folders.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/news/storyline_record_ongoing.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "news/storyline_engine.h"
#include "test_support.h"
#include "zirk/data_file.h"

namespace {

// Drives the storyline functions of DATABASE on a small world built for each test: two leagues,
// two teams with managers and four players. Tests build definitions with make_storyline, put them
// in the engine's list, often force one, and start it; results are read from the messages, the
// ongoing stories, the changed players and the text lines queued in a cache. Condition lists are
// also checked directly, row by row, and the data files are written, read back and linked to live
// objects. Several globals and static members are shared with the code under test, so the fixture
// sets them before each test and restores them after it.
constexpr int32_t STORY_LEAGUE_ID = 1;
constexpr int32_t MINOR_LEAGUE_ID = 2;

// A condition list owning its pairs.
struct CONDITIONS {
    // Takes pairs of condition code and value; the braces at the call may hold none, one or
    // several.
    CONDITIONS(std::initializer_list<std::pair<int32_t, int16_t>> pairs) {
        for (const auto& [code, value] : pairs) {
            auto* condition = new STORYLINE_CONDITION();
            condition->condition_id = code;
            condition->value = value;
            list.add(condition);
        }
    }
    // The array holds bare pointers, so the conditions are deleted here; a list under test must
    // not outlive this object.
    ~CONDITIONS() { ptrarray_delete_all<STORYLINE_CONDITION>(list); }
    PTRARRAY list;
};

// A definition with participants of the kinds and a chain of articles, each
// following the one before after wait_days; the first article may carry effects.
STORYLINE* make_storyline(const char* name, std::vector<int32_t> participants, int32_t articles,
                          int16_t wait_days = 0, STORYLINE_EFFECTS* effects = nullptr) {
    // The caller receives a bare pointer and hands it on to the engine's list of storylines.
    auto* storyline = new STORYLINE();
    storyline->id = name;
    for (int32_t kind : participants) {
        auto* participant = new STORYLINE_DATA_OBJECT();
        participant->type = kind;
        storyline->data_objects.add(participant);
    }
    // Articles are numbered 10, 20, 30 and so on. With three articles, number 20 names 10 as its
    // predecessor and 30 names 20, which makes a single chain.
    for (int32_t a = 1; a <= articles; ++a) {
        auto* article = new STORYLINE_ARTICLE();
        article->id = a * 10;
        article->subject = ("Headline " + std::to_string(a)).c_str();
        article->text = ("Body " + std::to_string(a)).c_str();
        // Equal limits leave nothing to chance: the wait is exactly wait_days.
        article->wait_days_min = wait_days;
        article->wait_days_max = wait_days;
        if (a > 1) article->previous_ids.push_back((a - 1) * 10);
        // The first article takes ownership of the effects, so one effects object can serve one
        // storyline only.
        if (a == 1 && effects != nullptr) article->effects.reset(effects);
        storyline->articles.add(article);
    }
    return storyline;
}

// Builds the small world on top of the league folders of the base class, which also supplies
// make_database and the saved database pointer. The tests rely on its fixed ids: teams and coaches
// 1 and 2, players 1 to 4.
class StorylinesDb : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        // A fatal failure in the base would otherwise only leave the base function, and this one
        // would go on without folders.
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        db = make_database("Story.lg");
        db->world = new WORLD();
        db->world->current_date.set_date(5, 2010, 20);
        // The top league has to be added first, because league() takes the element at index 0. The
        // id serves as the level too: 1 for the top league, 2 for the one below.
        for (int32_t id : {STORY_LEAGUE_ID, MINOR_LEAGUE_ID}) {
            auto* league = new LEAGUE();
            league->league_id = id;
            league->league_level = static_cast<uint8_t>(id);
            league->season_year = 2010;
            // With this state the league counts as being in its season, which the in_season and
            // in_offseason rows depend on.
            league->league_state = 2;
            db->world->leagues.add(league);
        }
        league()->name = "Top";
        // Teams 1 and 2 in the top league, with managers (coaches 1 and 2).
        for (int32_t t = 1; t <= 2; ++t) {
            auto* team = new TEAM(ZIRK_STRING("Town"), ZIRK_STRING("T"), ZIRK_STRING("Owls"));
            team->league_id = STORY_LEAGUE_ID;
            // The ids are not set by hand here; they are read after add_team and add_coach have
            // taken the objects in.
            db->add_team(team);
            auto* coach = new COACH();
            db->add_coach(coach);
            coach->team_id = team->team_id;
            coach->age = 50;
            team->staff[TEAM_STAFF_MANAGER] = coach->id;
        }
        // Players 1..3 on team 1, 4 on team 2.
        for (int32_t p = 1; p <= 4; ++p) {
            auto* player = new PLAYER();
            // A player carries both the pointer to a name and its id, so both are filled from the
            // same name record.
            player->first_name = add_first_name(*db, "Joe");
            player->first_name_id = player->first_name->id;
            player->last_name = add_last_name(*db, ("Smith" + std::to_string(p)).c_str());
            player->last_name_id = player->last_name->id;
            player->team_id = p <= 3 ? 1 : 2;
            player->organization_id = player->team_id;
            player->league_id = STORY_LEAGUE_ID;
            db->add_player(player);
            // The roster slot equals the player's number, so player 4 sits in slot 4 of team 2;
            // the retirement test looks there.
            db->get_team(player->team_id)->roster[p] = player->id;
        }
        // Code that is not handed a database works through this global, so it must point at the
        // test's world before anything starts.
        gs_game_database = db.get();
        saved_txt_file_cache = gs_txt_file_cache;
        // A cache of its own, so queued_lines sees only lines from this test; the previous one is
        // kept for TearDown.
        gs_txt_file_cache = new TXT_FILE_CACHE();
        // Static, so services set by one test would carry over to the next; it is emptied before
        // and after each.
        DATABASE::storyline_services = {};
    }
    void TearDown() override {
        DATABASE::storyline_services = {};
        // Deletes the test's own cache and then puts the previous one back; in the other order the
        // wrong cache would be deleted.
        delete gs_txt_file_cache;
        gs_txt_file_cache = saved_txt_file_cache;
        // Restored before the database is freed, so the global does not point at a freed object.
        gs_game_database = saved_game_database;
        db->free_database();
        db.reset();
        // The base ran first in SetUp and therefore ends last, when the database no longer exists.
        LEAGUE_FOLDERS::TearDown();
    }

    LEAGUE* league() { return db->world->leagues.get_as<LEAGUE>(0); }
    PLAYER* player(int32_t id) { return db->get_player(id); }
    STORYLINE_ENGINE& engine() { return *db->storyline_engine; }
    // Adds the definition and forces it for the next start.
    STORYLINE* force(STORYLINE* storyline) {
        // The definition goes into the list as well as into forced_storyline. The forced pointer
        // stays set until it is replaced or cleared, so a test can call start() again after a
        // refusal.
        engine().storylines.add(storyline);
        engine().forced_storyline = storyline;
        return storyline;
    }
    bool start() {
        // Both subject arguments are empty, so the participants have to be drawn from the league.
        const STORYLINE_SUBJECT none;
        return DATABASE::start_storyline(none, db.get(), 0, league(), none);
    }
    // The lines queued for the text logs, as kind, id and line.
    std::vector<std::tuple<int32_t, int32_t, std::string>> queued_lines() const {
        std::vector<std::tuple<int32_t, int32_t, std::string>> lines;
        // Goes through the whole capacity, because slots can be empty, and leaves out lines
        // already done. The result is in slot order, which the suspension test compares exactly.
        for (int32_t i = 0; i < gs_txt_file_cache->get_capacity(); ++i) {
            const TXT_FILE_CACHE_ITEM* item = gs_txt_file_cache->get_item(i);
            if (item != nullptr && item->done == 0)
                lines.emplace_back(item->file_kind, item->entity_id, item->get_line());
        }
        return lines;
    }

    std::unique_ptr<DATABASE> db;
    TXT_FILE_CACHE* saved_txt_file_cache = nullptr;
};

// --- Condition lists ---------------------------------------------------------------------

TEST_F(StorylinesDb, LeagueAndDateConditions) {
    struct ROW {
        int16_t world_year;
        int32_t code;
        int16_t value;
        bool holds;
    };
    // The date codes named min hold when the date is at or below the value, those named max when
    // it is at or above. With May 20, code 11 and value 4 gives 5 >= 4, true, and code 13 with
    // value 25 gives 20 <= 25, true. The league year works the usual way: for code 5, 2010 <= 2011
    // is true.
    const ROW rows[] = {
        {1999, 7, 2000, true},                           // year_min compares the world year this way round
        {2001, 7, 2000, false}, {1999, 8, 2000, false},  // year_max
        {2001, 8, 2000, true},  {2010, 9, 2010, true},
        {2010, 10, 4, false},                          // month_min: May is not <= April
        {2010, 11, 4, true},    {2010, 13, 25, true},  // day_min: the 20th
        {2010, 4, 2011, false},                        // league_year_min: season 2010 >= 2011
        {2010, 5, 2011, true},  {2010, 1, 0, false},   // in_season 0 while the league is in its season
        {2010, 1, 1, true},     {2010, 2, 0, true},    // in_offseason 0: not in the off-season
        {2010, 1, 2, true},     {2010, 1, -1, true},   // any value but 0 holds
        {2010, 16, 0, true},                           // is_minor_league 0: no parent league
        {2010, 16, 1, false},   {2010, 17, 1, true},
        {2010, 16, 2, true},                           // any value but 0 and 1 holds
        {2010, 99, 5, true},  // unknown codes hold
    };
    for (const ROW& row : rows) {
        // Only the year changes from row to row; the month and day rows count on May 20.
        db->world->current_date.set_date(5, row.world_year, 20);
        CONDITIONS list{{row.code, row.value}};
        EXPECT_EQ(db->check_league_conditions(list.list, league()), row.holds)
            << "code " << row.code << " value " << row.value << " in " << row.world_year;
    }
    // There is no default constructor, so empty braces give an empty list of pairs.
    CONDITIONS empty{};
    // With no condition to check, even a missing league passes; a single condition is enough to
    // make it fail.
    EXPECT_TRUE(db->check_league_conditions(empty.list, nullptr));
    CONDITIONS some{{17, 1}};
    EXPECT_FALSE(db->check_league_conditions(some.list, nullptr));
    // Every condition must hold.
    CONDITIONS both{{17, 1}, {7, 1990}};
    // Code 17 holds for this league, but the last row left the world in 2010 and 2010 <= 1990 is
    // false, so the list fails as a whole.
    EXPECT_FALSE(db->check_league_conditions(both.list, league()));
}

TEST_F(StorylinesDb, TeamConditions) {
    struct ROW {
        int16_t wins;
        int16_t games;
        int16_t streak;
        int32_t code;
        int16_t value;
        bool holds;
    };
    // Record values are thousandths: 14 of 30 is .467, within 500, while 16 of 30 is .533, above
    // it. Thirty games are enough for the record codes and twenty are not, so 7 of 20 fails even
    // against 1000. A streak is negative for losses: -4 meets a losing streak of 3 but not a
    // winning streak of 1.
    const ROW rows[] = {
        {14, 30, 0, 69, 500, true},                               // team_record_min: .467 is at most .500
        {16, 30, 0, 69, 500, false}, {16, 30, 0, 70, 500, true},  // team_record_max
        {14, 30, 0, 70, 500, false}, {7, 20, 0, 69, 500, false},  // after 20 games neither holds
        {13, 20, 0, 70, 500, false}, {7, 20, 0, 69, 1000, false},
        {10, 30, -4, 72, 3, true},  // losing streak of 4
        {10, 30, -4, 73, 1, false},  {10, 30, 5, 73, 5, true},
        {10, 30, 0, 74, 0, true},  // no money available without the team finances
        {10, 30, 0, 71, 0, true},  // not in the playoffs: no clinch mark
    };
    TEAM* team = db->get_team(1);
    for (const ROW& row : rows) {
        team->g = row.games;
        team->w = row.wins;
        team->l = static_cast<int16_t>(row.games - row.wins);
        // The cast matters: 14 / 30 in whole numbers would be 0.
        team->pct = static_cast<double>(row.wins) / row.games;
        team->streak = row.streak;
        CONDITIONS list{{row.code, row.value}};
        EXPECT_EQ(db->check_team_conditions(team, list.list), row.holds)
            << "code " << row.code << " record " << row.wins << "-" << row.games - row.wins;
    }
    // A team whose league is missing fails.
    team->league_id = 77;
    CONDITIONS list{{73, 0}};
    EXPECT_FALSE(db->check_team_conditions(team, list.list));
}

TEST_F(StorylinesDb, PlayerAndCoachConditions) {
    PLAYER* joe = player(1);
    joe->age = 30;
    joe->morale = 40;
    joe->position = 6;
    joe->contract.years = 3;
    // Counted from 0, year 2 is the third and last of 3, so 3 - 1 - 2 = 0 years are left. Code 30
    // with value 1 therefore holds and code 33 with value 1 does not.
    joe->contract.current_year = 2;
    joe->personality_greed = 120;
    struct ROW {
        int32_t code;
        int16_t value;
        bool holds;
    };
    // The limits are inclusive: age 30 meets a minimum of 30 but not 31, and fails a maximum of
    // 29.
    const ROW rows[] = {
        {18, 30, true},  {18, 31, false},  {19, 29, false},  // age
        {20, 120, true}, {21, 119, false},                   // greed
        {26, 40, true},  {27, 41, false},                    // morale
        {30, 1, true},   {33, 1, false},                     // last contract year, none left
        {59, 0, true},                                       // not in the minors
        {60, 6, true},   {60, 5, false},                     // position
        {31, 0, true},                                       // not on the active roster
        {38, 1, false},                                      // no free agency by service
        {61, 0, true},                                       // a coach code holds for a player
    };
    for (const ROW& row : rows) {
        CONDITIONS list{{row.code, row.value}};
        EXPECT_EQ(db->check_player_conditions(joe, list.list), row.holds) << "code " << row.code;
    }
    // A player without a league passes the nationality code.
    joe->league_id = 0;
    joe->nation_id = 4;
    CONDITIONS nationality{{52, 9}};
    EXPECT_TRUE(db->check_player_conditions(joe, nationality.list));
    joe->league_id = STORY_LEAGUE_ID;
    EXPECT_FALSE(db->check_player_conditions(joe, nationality.list));

    COACH* coach = db->get_coach(1);
    coach->handle_veterans = 150;
    // The two age rows rest on the 50 years given to each coach in SetUp; the others on the value
    // 150 set above.
    const ROW coach_rows[] = {
        {61, 150, true}, {62, 149, false}, {18, 50, true}, {19, 49, false}, {75, 1, false}};
    for (const ROW& row : coach_rows) {
        CONDITIONS list{{row.code, row.value}};
        EXPECT_EQ(db->check_coach_conditions(coach, list.list), row.holds) << "coach code " << row.code;
    }
}

// --- Participants and starting ---------------------------------------------------------------

TEST_F(StorylinesDb, TeamMateNeedsAPlayerFirst) {
    player(4)->deleted = 1;  // the others share team 1, so a team mate is always there
    force(make_storyline("mate only", {PARTICIPANT_TEAM_MATE}, 1));
    EXPECT_FALSE(start());
    EXPECT_EQ(db->messages.get_count(), 0);
    // The team mate after the player starts.
    force(make_storyline("pair", {PARTICIPANT_PLAYER, PARTICIPANT_TEAM_MATE}, 1));
    EXPECT_TRUE(start());
}

TEST_F(StorylinesDb, ParticipantsFillTheSlotsInKindOrder) {
    STORYLINE* storyline =
        make_storyline("order", {PARTICIPANT_TEAM, PARTICIPANT_PLAYER, PARTICIPANT_TEAM_MATE}, 1);
    engine().storylines.add(storyline);
    db->get_team(2)->staff[TEAM_STAFF_MANAGER] = 0;  // the team drawn must have a manager: team 1
    // The participants are drawn at random, so the draw is repeated and each result has to meet
    // the same rules.
    for (int32_t round = 0; round < 20; ++round) {
        TEXT_ARGUMENTS subjects;
        subjects.set(0, league(), TEXT_ARG_LEAGUE);
        subjects.ids[0] = STORY_LEAGUE_ID;
        // Player 4 plays for team 2, so if he were left in the slot the team checks below would
        // fail.
        subjects.set(1, player(4), TEXT_ARG_STORY_PLAYER);  // emptied by the callback
        ASSERT_TRUE(DATABASE::choose_storyline_participants(db.get(), storyline->data_objects, subjects));
        // The definition asks for team, player, team mate, yet the slots after the league come out
        // as player, team mate, team.
        EXPECT_EQ(subjects.kinds[1], TEXT_ARG_STORY_PLAYER);
        EXPECT_EQ(subjects.kinds[2], TEXT_ARG_STORY_PLAYER);
        EXPECT_EQ(subjects.kinds[3], TEXT_ARG_TEAM);
        EXPECT_EQ(subjects.kinds[4], TEXT_ARG_NONE);
        // The player plays for the team drawn first; his team mate is another player of it.
        const auto* chosen = static_cast<PLAYER*>(subjects.objects[1]);
        const auto* mate = static_cast<PLAYER*>(subjects.objects[2]);
        EXPECT_EQ(chosen->team_id, subjects.ids[3]);
        EXPECT_EQ(mate->team_id, subjects.ids[3]);
        EXPECT_NE(chosen, mate);
        EXPECT_EQ(subjects.ids[3], 1);
    }
    // Only a request led by a league is served.
    TEXT_ARGUMENTS no_league;
    EXPECT_FALSE(DATABASE::choose_storyline_participants(db.get(), storyline->data_objects, no_league));
}

TEST_F(StorylinesDb, DisabledStorylinesStartNothing) {
    // Forced once for both starts: the refused one leaves the definition in place, and the second
    // succeeds after nothing but the switch has changed.
    force(make_storyline("plain", {PARTICIPANT_PLAYER}, 1));
    db->storylines_enabled = 0;
    EXPECT_FALSE(start());
    EXPECT_EQ(db->messages.get_count(), 0);

    db->storylines_enabled = 1;
    ASSERT_TRUE(start());
    ASSERT_EQ(db->messages.get_count(), 1);
    const MAIL_MESSAGE* message = db->messages.get_as<MAIL_MESSAGE>(0);
    EXPECT_STREQ(message->subject.c_str(), "Headline 1");
    EXPECT_EQ(message->scope, MESSAGE_SCOPE_NEWS);
    EXPECT_EQ(message->category, MESSAGE_CATEGORY_VIZ_NEWS);
    EXPECT_EQ(message->sender_kind, 5);
    EXPECT_EQ(message->recipient_manager_id, 0);
    // Which player is drawn is left to chance, so the expected team comes from the player the
    // message names.
    const PLAYER* main_player = player(message->player_ids[0]);
    ASSERT_NE(main_player, nullptr);
    EXPECT_EQ(message->team_ids[0], main_player->team_id);
    EXPECT_EQ(message->league_ids[0], STORY_LEAGUE_ID);
}

// The storyline triggers of the game model (morale, awards, contracts) reach the engine through the
// database's player services: the player first and his team second, the team alone, or the manager.
TEST_F(StorylinesDb, TheModelsTriggersStartStorylinesAboutTheirSubjects) {
    constexpr int32_t TRIGGER = 7;
    // No participants, so the subjects can come only from the trigger. The second article waits 5
    // days, which keeps each story in the ongoing list after its first article, where the test can
    // look at it.
    STORYLINE* storyline = make_storyline("triggered", {}, 2, 5);
    storyline->trigger_events = std::make_unique<std::vector<int32_t>>(std::vector<int32_t>{TRIGGER});
    storyline->random_frequency = 10000;
    engine().storylines.add(storyline);
    // Built without a database, and its calls take none; SetUp has pointed gs_game_database at the
    // test's world.
    GAME_DATABASE_PLAYER_SERVICES services;
    COACH* manager = db->get_coach(1);
    // Each case holds its call as a function, so the start happens inside the loop, after the
    // stories have been counted.
    const struct {
        const char* what;
        std::function<bool()> start;
        int32_t first_kind;
        int32_t first_id;
        int32_t second_kind;
        int32_t second_id;
    } cases[] = {
        {"a player and his team", [&] { return services.start_storyline(TRIGGER, db->get_team(1), league(), player(2)); },
         TEXT_ARG_STORY_PLAYER, 2, TEXT_ARG_TEAM, 1},
        {"a team", [&] { return services.start_storyline(TRIGGER, db->get_team(2), league(), nullptr); },
         TEXT_ARG_TEAM, 2, TEXT_ARG_NONE, -1},
        {"a manager", [&] { return services.start_manager_storyline(TRIGGER, league(), *manager, false); },
         TEXT_ARG_STORY_PERSON_14, manager->id, TEXT_ARG_NONE, -1},
    };
    for (const auto& c : cases) {
        // The count before the start is also the index of the new story, which is added at the
        // end.
        const int32_t stories = engine().ongoing_stories.get_count();
        ASSERT_TRUE(c.start()) << c.what;
        ASSERT_EQ(engine().ongoing_stories.get_count(), stories + 1) << c.what;
        const auto* story = engine().ongoing_stories.get_as<ONGOING_STORY>(stories);
        EXPECT_EQ(story->subjects.kinds[0], TEXT_ARG_LEAGUE) << c.what;
        EXPECT_EQ(story->subjects.kinds[1], c.first_kind) << c.what;
        EXPECT_EQ(story->subjects.ids[1], c.first_id) << c.what;
        EXPECT_EQ(story->subjects.kinds[2], c.second_kind) << c.what;
        // Cases without a second subject carry -1 as a filler, which is not compared.
        if (c.second_kind != TEXT_ARG_NONE) {
            EXPECT_EQ(story->subjects.ids[2], c.second_id) << c.what;
        }
    }
    // Three cases with one article each; the date does not move, so the second articles stay due.
    EXPECT_EQ(db->messages.get_count(), 3) << "each start posts its first article";
    // Without a league, or for a trigger no storyline answers, nothing starts.
    EXPECT_FALSE(services.start_storyline(TRIGGER, db->get_team(1), nullptr, player(2)));
    EXPECT_FALSE(services.start_storyline(TRIGGER + 1, db->get_team(1), league(), player(2)));
    EXPECT_EQ(db->messages.get_count(), 3);
}

// --- Effects -------------------------------------------------------------------------------------

TEST_F(StorylinesDb, SuspensionWritesHistoryAndNewsLines) {
    auto* effects = new STORYLINE_EFFECTS();
    effects->suspension_days = 3;
    effects->morale_decrease = 2;
    STORYLINE* storyline = force(make_storyline("suspension", {PARTICIPANT_PLAYER}, 1, 0, effects));
    // Only player 4 qualifies: the one with position 9.
    player(4)->position = 9;
    player(4)->morale = 50;
    // Code 60 asks for a position. The condition is added after the definition was forced, which
    // is early enough, since it is checked at the start.
    auto* condition = new STORYLINE_CONDITION();
    condition->condition_id = 60;
    condition->value = 9;
    storyline->data_objects.get_as<STORYLINE_DATA_OBJECT>(0)->conditions.add(condition);

    ASSERT_TRUE(start());
    const PLAYER* suspended = player(4);
    EXPECT_EQ(suspended->suspended, 1);
    EXPECT_EQ(suspended->suspension_games_left, 3);
    // A decrease of 2 lowers the morale by 10 points here, from 50 to 40.
    EXPECT_EQ(suspended->morale, 40);
    const std::string link = "<a href=\"../players/player_4.html\">Joe Smith4</a>";
    const auto lines = queued_lines();
    // The three lines go to the player's history, his team's news and the league's news, in that
    // order. Only the news lines carry the link; the history is already his own. The date May 20,
    // 2010 is written as 20100520, followed by a tab.
    const std::vector<std::tuple<int32_t, int32_t, std::string>> expected = {
        {TXT_PLAYER_HISTORY, 4, "20100520\tWas suspended for 3 games.\n"},
        {TXT_TEAM_NEWS, 2, "20100520\t" + link + " got suspended for 3 games.\n"},
        {TXT_LEAGUE_NEWS, STORY_LEAGUE_ID, "20100520\t" + link + " got suspended for 3 games.\n"},
    };
    // Whole lists are compared, so an extra line or another order fails as well.
    EXPECT_EQ(lines, expected);
}

TEST_F(StorylinesDb, RetirementAndInjury) {
    // Both effects sit on one article, so the test also fixes the order in which they are applied.
    auto* effects = new STORYLINE_EFFECTS();
    effects->retirement = 1;
    effects->injury = 1;
    effects->injury_description = "sore back";
    effects->injury_length = 12;
    force(make_storyline("farewell", {PARTICIPANT_PLAYER}, 1, 0, effects));
    player(4)->position = 9;
    for (int32_t id = 1; id <= 3; ++id) player(id)->deleted = 1;  // leaves player 4 alone

    ASSERT_TRUE(start());
    PLAYER* retired = player(4);
    EXPECT_EQ(retired->retired, 1);
    EXPECT_EQ(retired->team_id, 0);
    // Retirement has to clear both sides of the link: the team on the player and his slot in the
    // team's roster.
    EXPECT_EQ(db->get_team(2)->roster[4], 0);
    for (int32_t i = 0; i < db->active_players.get_count(); ++i)
        EXPECT_NE(db->active_players.get(i), retired);
    EXPECT_EQ(retired->injury_is_injured, 1);
    // The 12 days are kept as they are, while the history line below speaks of 2 weeks.
    EXPECT_EQ(retired->injury_left, 12);
    EXPECT_STREQ(retired->club().injury_text.c_str(), "sore back");
    // The injury is recorded first (his history and his club's injury logs), then he retires.
    const auto lines = queued_lines();
    // Gives the position of a line in the queue, or the size of the queue if the line is missing.
    const auto history = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), std::make_tuple(int32_t{TXT_PLAYER_HISTORY}, 4, text)) -
               lines.begin();
    };
    const auto injured_at = history("20100520\tInjured (sore back), out for 2 weeks.\n");
    const auto retired_at = history("20100520\tRetired from professional baseball.\n");
    EXPECT_LT(injured_at, retired_at);
    // Completes the check above: a missing retirement line would have the position lines.size().
    // Since the injury line comes before it, both are shown to exist.
    EXPECT_LT(retired_at, static_cast<std::ptrdiff_t>(lines.size()));

    // An exempt player (a one-game replacement) is left alone.
    retired->is_ghost_player = 1;
    // Set to 0 so that a renewed injury would show as 12 after the effects are applied again.
    retired->injury_left = 0;
    db->apply_storyline_effects();
    EXPECT_EQ(retired->injury_left, 0);
}

TEST_F(StorylinesDb, OngoingStoriesRunToTheirEnd) {
    // The first article is posted by the start, the other two follow 4 days apart.
    force(make_storyline("saga", {PARTICIPANT_PLAYER}, 3, 4));
    ASSERT_TRUE(start());
    EXPECT_EQ(db->list_ongoing_stories(), 1);
    // Returns the number of articles still to come, 2, which with the first one makes the 3
    // messages below.
    EXPECT_EQ(DATABASE::proceed_all_to_end(*db), 2);
    EXPECT_EQ(db->list_ongoing_stories(), 0);
    EXPECT_EQ(db->messages.get_count(), 3);
    EXPECT_STREQ(db->messages.get_as<MAIL_MESSAGE>(2)->subject.c_str(), "Headline 3");
    EXPECT_EQ(db->world->current_date.day, 20);  // the world's date is not moved

    // The test function starts the named definition only.
    engine().forced_storyline = nullptr;
    engine().storylines.add(make_storyline("other", {PARTICIPANT_PLAYER}, 1));
    EXPECT_EQ(DATABASE::test_storylines(*db, true, "other"), 1);
    // Without a name both definitions in the list, saga and other, are started, so the result is
    // 2.
    EXPECT_EQ(DATABASE::test_storylines(*db, false, nullptr), 2);
    EXPECT_EQ(engine().forced_storyline, nullptr);
}

// --- Files and linking ---------------------------------------------------------------------------

TEST_F(StorylinesDb, StorylinesFileRoundTrip) {
    STORYLINE* kept = make_storyline("kept", {PARTICIPANT_PLAYER, PARTICIPANT_TEAM}, 2, 3);
    kept->usage_count = 7;
    engine().storylines.add(kept);
    STORYLINE* excluded = make_storyline("not saved", {}, 1);
    // A disabled definition is left out of the file, and the count in the header, read below, must
    // not include it either.
    excluded->disabled = 1;
    engine().storylines.add(excluded);
    ASSERT_TRUE(DATABASE::save_storylines(*db));

    // Loading replaces the two definitions in memory by the one in the file, so from here on the
    // test looks at the newly read object and not at the old pointers.
    ASSERT_TRUE(DATABASE::load_storylines(*db));
    ASSERT_EQ(engine().storylines.get_count(), 1);
    const STORYLINE* read = engine().storylines.get_as<STORYLINE>(0);
    EXPECT_STREQ(read->id.c_str(), "kept");
    EXPECT_EQ(read->usage_count, 7);
    EXPECT_EQ(read->data_objects.get_count(), 2);
    ASSERT_EQ(read->articles.get_count(), 2);
    EXPECT_EQ(read->articles.get_as<STORYLINE_ARTICLE>(1)->wait_days_min, 3);

    const FOLDER& folder = *db->get_league_folder();
    // Opens the file once more to read the header directly, as the loader does not give out the
    // version and the count.
    DATA_FILE* file = folder.open_data_file("storylines.dat", DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    int32_t version = 0;
    int32_t count = 0;
    int16_t order = 0;
    EXPECT_TRUE(read_dat_file_header(file, "storylines.dat", version, count, order));
    EXPECT_EQ(version, 6);
    EXPECT_EQ(count, 1);
    close_data_file(&file);
}

TEST_F(StorylinesDb, OutdatedOrBrokenStorylinesFile) {
    const FOLDER& folder = *db->get_league_folder();
    DATA_FILE* file = folder.open_data_file("storylines.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    // Version 5 promising 3 records, none of which is written. Loading still succeeds, because an
    // outdated file is not read but deleted, and the definitions in memory are dropped with it.
    ASSERT_TRUE(write_dat_file_header(file, "storylines.dat", 5, 3, nullptr));
    ASSERT_TRUE(close_data_file(&file));
    engine().storylines.add(make_storyline("old", {}, 1));

    EXPECT_TRUE(DATABASE::load_storylines(*db));
    EXPECT_FALSE(folder.file_exists("storylines.dat"));
    EXPECT_EQ(engine().storylines.get_count(), 0);

    // An empty file and a missing league folder fail.
    file = folder.open_data_file("storylines.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(close_data_file(&file));
    EXPECT_FALSE(DATABASE::load_storylines(*db));
    // A database without a name has no league folder to save into.
    DATABASE unnamed(nullptr);
    EXPECT_FALSE(DATABASE::save_storylines(unnamed));
}

TEST_F(StorylinesDb, LinkingEmptiesSlotsOfMissingObjects) {
    auto* story = new ONGOING_STORY();
    story->storyline_id = "linked";
    const int32_t kinds[] = {TEXT_ARG_LEAGUE, TEXT_ARG_STORY_PLAYER,    TEXT_ARG_STORY_PLAYER,
                             TEXT_ARG_TEAM,   TEXT_ARG_STORY_PERSON_14, 99};
    // One id per slot: player 999 does not exist, the last kind, 99, belongs to no collection, and
    // the other ids name objects from SetUp.
    const int32_t ids[] = {STORY_LEAGUE_ID, 3, 999, 2, 1, 5};
    for (int32_t slot = 0; slot < 6; ++slot) {
        // Only kinds and ids are filled in, as in a story just read from a file; the object
        // pointers are the work of the linking.
        story->subjects.kinds[slot] = kinds[slot];
        story->subjects.ids[slot] = ids[slot];
    }
    engine().ongoing_stories.add(story);
    ASSERT_TRUE(DATABASE::link_ongoing_stories(*db));

    const TEXT_ARGUMENTS& subjects = story->subjects;
    EXPECT_EQ(subjects.objects[0], league());
    EXPECT_EQ(subjects.objects[1], player(3));
    // A slot whose object is missing is emptied completely: kind, id and pointer. The slots after
    // it keep their places, so the team is still found in slot 3.
    EXPECT_EQ(subjects.kinds[2], TEXT_ARG_NONE);
    EXPECT_EQ(subjects.ids[2], -1);
    EXPECT_EQ(subjects.objects[2], nullptr);
    EXPECT_EQ(subjects.objects[3], db->get_team(2));
    EXPECT_EQ(subjects.objects[4], static_cast<void*>(db->get_coach(1)));
    EXPECT_EQ(subjects.kinds[5], 99);  // kinds without a collection stay
    EXPECT_EQ(subjects.ids[5], 5);
}

TEST_F(StorylinesDb, OngoingStoriesFile) {
    EXPECT_TRUE(DATABASE::load_ongoing_stories(*db));  // no file: none
    const FOLDER& folder = *db->get_league_folder();
    DATA_FILE* file = folder.open_data_file("ongoingstories.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    // The count of 2 must match the number of stories written below, since the reader goes by the
    // header.
    ASSERT_TRUE(write_dat_file_header(file, "ongoingstories.dat", 2, 2, nullptr));
    for (int32_t i = 0; i < 2; ++i) {
        ONGOING_STORY story;
        story.storyline_id = "old story";
        story.next_article_id = 10 + i;
        ASSERT_TRUE(file->write_object(story));
    }
    ASSERT_TRUE(close_data_file(&file));
    ASSERT_TRUE(DATABASE::load_ongoing_stories(*db));
    ASSERT_EQ(engine().ongoing_stories.get_count(), 2);
    // The second story has 10 + 1 = 11, which shows that the stories come back in the order
    // written.
    EXPECT_EQ(engine().ongoing_stories.get_as<ONGOING_STORY>(1)->next_article_id, 11);
}

}  // namespace
