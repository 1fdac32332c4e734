// The day driver: a day stopped for a human's draft, the order of the year's turn, the automatic saves,
// the league averages and the storyline draw by weekday and setting, the status line, the checks that stop
// a day and the profile line, last season's All-Stars let go at the preseason and the draft day's pool with
// its bonus demands, and the era data of the season's close and of the draft pool.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "day_world.h"
#include "model/league/league_playoffs.h"
#include "model/league/league_records.h"
#include "model/staff/human_manager.h"
#include "model/world/scheduled_game.h"
#include "model/world/world_state.h"
#include "mytools/date_texts.h"
#include "mytools/pending_notice.h"
#include "random_test_support.h"
#include "recording_day_services.h"
#include "simulation/day/world_day.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace {

using day_world::date;
using day_world::DAY_WORLD;
using day_world::RECORDING_DAY_SERVICES;

class DayDriver : public ::testing::Test {
protected:
    void SetUp() override { discard_pending_notices(); }
    void TearDown() override {
        discard_pending_notices();
        performance_tests_enabled = 0;
    }

    // Team 1 run by a human manager (id 1) at the controls.
    HUMAN_MANAGER& make_human_team() {
        auto* manager = new HUMAN_MANAGER;
        manager->id = 1;
        manager->team_id = 1;
        manager->league_id = 1;
        manager->set_commissioner_rights(false);
        w.database->human_managers.add(manager);
        w.database->current_human_manager = manager;
        TEAM* team = w.database->get_team(1);
        team->human_team = 1;
        team->human_id = 1;
        return *manager;
    }
    int32_t games_played_on(const CALENDAR_DATE& day) const {
        int32_t played = 0;
        const PTRARRAY& games = w.database->world->scheduled_games;
        for (int32_t i = 0; i < games.get_count(); ++i) {
            const SCHEDULED_GAME* game = games.get_as<SCHEDULED_GAME>(i);
            if (game->day == day.day && game->month == day.month && game->year == day.year && game->played != 0)
                ++played;
        }
        return played;
    }
    int32_t games_on(const CALENDAR_DATE& day) const {
        int32_t count = 0;
        const PTRARRAY& games = w.database->world->scheduled_games;
        for (int32_t i = 0; i < games.get_count(); ++i) {
            const SCHEDULED_GAME* game = games.get_as<SCHEDULED_GAME>(i);
            if (game->day == day.day && game->month == day.month && game->year == day.year && game->deleted == 0)
                ++count;
        }
        return count;
    }
    // The regular season of 40 games from 1 April, today its first day.
    void start_season() {
        ASSERT_TRUE(w.world().create_league_schedule(1, 40, date(1, 4, 2030), 3, true, false, 0, false));
        w.league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        w.world().current_date = date(1, 4, 2030);
    }

    DAY_WORLD w{14, 5};
    RECORDING_DAY_SERVICES services{*w.database};
    WORLD_DAY day{*w.database, services};
};

TEST_F(DayDriver, AHumanDraftStopsTheDayAfterItsGamesUntilTheDraftIsOver) {
    start_season();
    make_human_team();
    ASSERT_GT(games_on(date(1, 4, 2030)), 0);
    EXPECT_TRUE(day.simulate_day(false));
    EXPECT_EQ(games_played_on(date(1, 4, 2030)), games_on(date(1, 4, 2030)));
    EXPECT_TRUE(w.world().current_date.is_same_day(date(2, 4, 2030)));

    w.world().add_league_event(date(2, 4, 2030), EVENT_FIRST_YEAR_DRAFT, 1, "2030 First-Year Player Draft");
    EXPECT_FALSE(day.simulate_day(false));
    EXPECT_EQ(games_played_on(date(2, 4, 2030)), games_on(date(2, 4, 2030)));
    EXPECT_TRUE(w.world().current_date.is_same_day(date(2, 4, 2030)));
    ASSERT_TRUE(is_notice_pending());
    EXPECT_EQ(pending_notice().text.rfind("The following event has not been finished yet: \n2030 First-Year "
                                          "Player Draft\nYou are now taken to the draft screen.",
                                          0),
              0u)
        << pending_notice().text;
    EXPECT_EQ(pending_notice().page_id, NOTICE_PAGE_DRAFT);
    EXPECT_EQ(services.count("auto draft"), 0);
    // Nothing moves while the notice is pending, nor after it was shown.
    EXPECT_FALSE(day.simulate_day(false));
    clear_pending_notice();
    EXPECT_FALSE(day.simulate_day(false));
    EXPECT_TRUE(is_notice_pending());
    EXPECT_TRUE(w.world().current_date.is_same_day(date(2, 4, 2030)));
    // The user drafted.
    clear_pending_notice();
    w.world().mark_league_event_over(1, EVENT_FIRST_YEAR_DRAFT);
    EXPECT_TRUE(day.simulate_day(false)) << pending_notice().text;
    EXPECT_TRUE(w.world().current_date.is_same_day(date(3, 4, 2030)));
}

TEST_F(DayDriver, ADraftNobodyHumanMakesIsCompletedTheSameEvening) {
    // A human team that is on vacation, then no human team at all.
    HUMAN_MANAGER& manager = make_human_team();
    manager.on_vacation = 1;
    w.world().add_league_event(date(1, 2, 2030), EVENT_FIRST_YEAR_DRAFT, 1, "Draft");
    w.world().add_league_event(date(2, 2, 2030), EVENT_RULE_5_DRAFT, 1, "Rule 5 Draft");
    EXPECT_TRUE(day.simulate_day(false));
    w.database->get_team(1)->human_team = 0;
    manager.on_vacation = 0;
    EXPECT_TRUE(day.simulate_day(false));
    EXPECT_FALSE(is_notice_pending());
    EXPECT_EQ(services.count("auto draft 2 @02/01/2030"), 1) << testing::PrintToString(services.calls);
    EXPECT_EQ(services.count("auto draft 4 @02/02/2030"), 1);
}

// The morning of the first-year player draft: drafted players will await signing (the sixth round's picks
// carry a slot bonus from now on); the signing deadline is scheduled only when the draft ends.
TEST_F(DayDriver, TheDraftsMorningMarksItsPlayersAsAwaitingSigning) {
    w.world().add_league_event(date(2, 2, 2030), EVENT_FIRST_YEAR_DRAFT, 1, "Draft");
    ASSERT_EQ(w.league->draftees_awaiting_signing, 0);
    EXPECT_TRUE(day.simulate_day(false));
    EXPECT_EQ(w.league->draftees_awaiting_signing, 1);
    EXPECT_EQ(w.league->draft_signing_deadline_pending, 0);
}

TEST_F(DayDriver, TheYearTurnsInItsFixedOrder) {
    w.world().current_date = date(31, 12, 2030);
    w.world().auto_save = 1;  // yearly
    w.world().archive_html_annually = 1;
    // A newly started world is new only until its first simulated day.
    w.world().first_day = 1;
    EXPECT_TRUE(day.simulate_day(false));
    EXPECT_EQ(w.world().first_day, 0);
    std::vector<std::string> year_turn;
    for (const std::string& call : services.calls) {
        for (const char* wanted : {"cards", "almanac", "old messages", "yearly dump", "monthly dump", "save"})
            if (call.rfind(wanted, 0) == 0) year_turn.push_back(call);
    }
    EXPECT_EQ(year_turn, (std::vector<std::string>{"cards 2030 @12/31/2030", "almanac 2030 @12/31/2030",
                                                   "old messages @01/01/2031", "yearly dump 12/2030 @01/01/2031",
                                                   "monthly dump 12/2030 @01/01/2031", "save @01/01/2031"}));
    // The yearly save is the last thing the day does.
    EXPECT_EQ(services.calls.back(), "save @01/01/2031");
    // Without the almanac setting only the cards.
    services.calls.clear();
    w.world().current_date = date(31, 12, 2031);
    w.world().archive_html_annually = 0;
    EXPECT_TRUE(day.simulate_day(false));
    EXPECT_EQ(services.count("almanac"), 0);
    EXPECT_EQ(services.count("cards 2031"), 1);
}

TEST_F(DayDriver, SavesAveragesAndTheStorylineDrawFollowTheSettingsAndTheWeekday) {
    // The daily save comes after the date moved and before the new day's events.
    w.world().current_date = date(31, 3, 2030);  // Sunday
    w.world().auto_save = 4;
    w.world().add_league_event(date(1, 4, 2030), EVENT_FREE_AGENCY_FILING, 1, "File");
    EXPECT_TRUE(day.simulate_day(false));
    ASSERT_GE(services.index_of("save @04/01/2030"), 0);
    EXPECT_LT(services.index_of("save @04/01/2030"), services.index_of("renew contracts @04/01/2030"));
    EXPECT_GT(services.index_of("save @04/01/2030"), services.index_of("marker"));

    // A week of weekly saves: only on Monday (weekday 2); league averages only
    // on Tuesday (weekday 3) and only in spring training or the season.
    w.world().auto_save = 3;
    w.league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    services.calls.clear();
    for (int32_t i = 0; i < 7; ++i) ASSERT_TRUE(day.simulate_day(false));
    EXPECT_EQ(services.count("save"), 1);
    EXPECT_EQ(services.count("save @04/08/2030"), 1);  // Monday
    EXPECT_EQ(services.count("averages"), 1);
    EXPECT_EQ(services.count("averages @04/02/2030"), 1);  // Tuesday
    w.league->league_state = LEAGUE_STATE_OFFSEASON;
    services.calls.clear();
    for (int32_t i = 0; i < 7; ++i) ASSERT_TRUE(day.simulate_day(false));
    EXPECT_EQ(services.count("averages"), 0);

    // Monthly saves on the 1st.
    w.world().auto_save = 2;
    w.world().current_date = date(30, 4, 2030);
    services.calls.clear();
    ASSERT_TRUE(day.simulate_day(false));
    ASSERT_TRUE(day.simulate_day(false));
    EXPECT_EQ(services.count("save @05/01/2030"), 1);
    EXPECT_EQ(services.count("save"), 1);

    // The storyline draw: one number per league with storylines on, none off
    // (nothing else of such a day draws: no team works, no event).
    w.world().auto_save = 0;
    for (int32_t t = 0; t < w.database->teams.get_count(); ++t) w.database->teams.get_as<TEAM>(t)->inactive = 1;
    w.database->storylines_enabled = 0;
    uint32_t before = random_test::random_state();
    services.calls.clear();
    ASSERT_TRUE(day.simulate_day(false));
    EXPECT_EQ(random_test::random_state(), before);
    EXPECT_EQ(services.count("storyline 0"), 0);
    EXPECT_EQ(services.count("stories"), 0);
    w.database->storylines_enabled = 1;
    random_test::force_next_draw(9829);  // 29.99 %: a league storyline is offered
    GAME_RANDOM expected(random_test::random_state());
    expected.next();
    ASSERT_TRUE(day.simulate_day(false));
    EXPECT_EQ(random_test::random_state(), expected.get_state());
    EXPECT_EQ(services.count("storyline 0"), 1);
    EXPECT_EQ(services.count("stories"), 1);
    random_test::force_next_draw(9831);  // 30.00 %: none
    services.calls.clear();
    ASSERT_TRUE(day.simulate_day(false));
    EXPECT_EQ(services.count("storyline 0"), 0);
    EXPECT_EQ(services.count("stories"), 1);
}

TEST_F(DayDriver, TheStatusLineByTheLeaguesState) {
    make_human_team();
    w.world().current_date = date(5, 4, 2030);
    TEAM& team = *w.database->get_team(1);
    team.w = 3;
    team.l = 1;
    team.pos = 2;
    const struct {
        uint8_t state;
        double gb;
        const char* line;
    } cases[] = {
        {LEAGUE_STATE_REGULAR_SEASON, 0.0, "04/05/2030 - City 1: 3-1, .750, - GB, 2nd"},
        {LEAGUE_STATE_REGULAR_SEASON, 2.0, "04/05/2030 - City 1: 3-1, .750, 2 GB, 2nd"},
        {LEAGUE_STATE_REGULAR_SEASON, 2.5, "04/05/2030 - City 1: 3-1, .750, 2.5 GB, 2nd"},
        {LEAGUE_STATE_REGULAR_SEASON, 0.5, "04/05/2030 - City 1: 3-1, .750, .5 GB, 2nd"},
        {LEAGUE_STATE_SPRING_TRAINING, 0.0, "04/05/2030 - Spring:  - City 1: 0-0, .000"},
        {LEAGUE_STATE_PRESEASON, 0.0, "04/05/2030 - Preseason"},
        {LEAGUE_STATE_PLAYOFFS, 0.0, "04/05/2030 - Playoffs"},
        {LEAGUE_STATE_OFFSEASON, 0.0, "04/05/2030 - Offseason"},
    };
    for (const auto& c : cases) {
        w.league->league_state = c.state;
        team.gb = c.gb;
        EXPECT_EQ(day.make_status_line(), c.line);
    }
    w.database->current_human_manager = nullptr;
    EXPECT_EQ(day.make_status_line(), "04/05/2030");
}

TEST_F(DayDriver, AGameOfADeletedLeagueIsFlaggedAndDoesNotBlockTheDay) {
    start_season();
    const int32_t today = games_on(date(1, 4, 2030));
    ASSERT_GT(today, 0);
    w.league->deleted = 1;
    EXPECT_TRUE(day.simulate_day(false));
    EXPECT_EQ(games_on(date(1, 4, 2030)), 0);
    EXPECT_EQ(games_played_on(date(1, 4, 2030)), 0);
    // A game of today left unplayed blocks the day without a notice.
    w.league->deleted = 0;
    EXPECT_GT(games_on(date(2, 4, 2030)), 0);
    EXPECT_TRUE(day.check_can_simulate() == false);
    EXPECT_FALSE(is_notice_pending());
}

TEST_F(DayDriver, AHealthyPlayerOnTheDisabledListStopsTheDayExceptForTheCommissionerAndOnline) {
    HUMAN_MANAGER& manager = make_human_team();
    w.league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    TEAM& team = *w.database->get_team(1);
    team.disabled_list[0] = team.roster[20];
    EXPECT_FALSE(day.check_can_simulate());
    ASSERT_TRUE(is_notice_pending());
    EXPECT_EQ(pending_notice().text, "The City 1 Club 1 have a player on the DL who has to be activated.");
    EXPECT_EQ(pending_notice().page_id, NOTICE_PAGE_TEAM);
    EXPECT_EQ(pending_notice().page_argument, TEAM_PAGE_TAB_ROSTER);
    EXPECT_EQ(pending_notice().subject, 1);
    clear_pending_notice();
    // Still injured: nothing to activate.
    w.database->get_player(team.roster[20])->injury_dl_left = 3;
    EXPECT_TRUE(day.check_can_simulate());
    w.database->get_player(team.roster[20])->injury_dl_left = 0;
    w.world().online_league_mode = 1;
    EXPECT_TRUE(day.check_can_simulate());
    w.world().online_league_mode = 0;
    manager.set_commissioner_rights(true);
    EXPECT_TRUE(day.check_can_simulate());
    EXPECT_FALSE(is_notice_pending());
}

// The day's checks of what only the user can do stop the day whoever runs his club: with every area of it
// handed to the computer, his draft, his playoff roster over the limit and his healthy player on the disabled
// list each stop the day with the notice that takes him to the page where he acts, and the draft's league
// becomes the league his pages show.
TEST_F(DayDriver, TheDaysChecksStopTheDayWhoeverRunsTheUsersClub) {
    HUMAN_MANAGER& manager = make_human_team();
    for (uint8_t& area : manager.control) area = 1;
    TEAM& team = *w.database->get_team(1);
    const struct {
        const char* what;
        std::function<void()> arrange;
        const char* text;
        int32_t page;
        std::function<void()> mend;
    } cases[] = {
        {"a draft",
         [&] {
             w.league->league_state = LEAGUE_STATE_OFFSEASON;
             w.world().add_league_event(w.world().current_date, EVENT_FIRST_YEAR_DRAFT, 1, "Draft");
         },
         "The following event has not been finished yet: \nDraft\nYou are now taken to the draft screen.",
         NOTICE_PAGE_DRAFT, [&] { w.world().mark_league_event_over(1, EVENT_FIRST_YEAR_DRAFT); }},
        {"a playoff roster over the limit",
         [&] {
             w.league->league_state = LEAGUE_STATE_REGULAR_SEASON;
             w.league->rules_active_roster_limit = static_cast<int16_t>(team.get_active_roster_count() - 1);
             auto* fixture = new PLAYOFF_FIXTURE;
             fixture->team_id0 = team.team_id;
             w.league->playoff_fixtures.add(fixture);
             w.world().add_league_event(w.world().current_date, EVENT_PLAYOFFS_BEGIN, 1, "Playoffs");
         },
         "The following Team has too many players on its active roster: \nCity 1 Club 1", NOTICE_PAGE_TEAM,
         [&] { w.league->rules_active_roster_limit = 0; }},
        {"a healthy player on the disabled list",
         [&] {
             w.league->league_state = LEAGUE_STATE_REGULAR_SEASON;
             team.disabled_list[0] = team.roster[20];
         },
         "The City 1 Club 1 have a player on the DL who has to be activated.", NOTICE_PAGE_TEAM,
         [&] { team.disabled_list[0] = 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gs_current_league_id = 0;
        c.arrange();
        EXPECT_FALSE(day.check_can_simulate());
        ASSERT_TRUE(is_notice_pending());
        EXPECT_EQ(pending_notice().text.rfind(c.text, 0), 0u) << pending_notice().text;
        EXPECT_EQ(pending_notice().page_id, c.page);
        if (c.page == NOTICE_PAGE_TEAM) EXPECT_EQ(pending_notice().subject, team.team_id);
        if (c.page == NOTICE_PAGE_DRAFT) EXPECT_EQ(gs_current_league_id, w.league->league_id);
        clear_pending_notice();
        c.mend();
        EXPECT_TRUE(day.check_can_simulate()) << pending_notice().text;
    }
}

// A game the user's club cannot play stops the day with a notice that names the club, the rule and the page
// where it is mended (the club's transactions); while the club stays short the next try stops the same way,
// and once it is mended the day goes on and the game is played.
TEST_F(DayDriver, AGameTheUsersClubCannotPlayStopsTheDayWithTheClubTheRuleAndThePage) {
    make_human_team();
    start_season();
    TEAM& team = *w.database->get_team(1);
    std::vector<PLAYER*> hurt;
    for (int32_t slot = 8; slot < TEAM_ROSTER_SLOTS; ++slot) {
        PLAYER* player = team.active_roster[slot] != 0 ? w.database->get_player(team.active_roster[slot]) : nullptr;
        if (player == nullptr) continue;
        player->injury_is_injured = 1;
        player->injury_left = 10;
        hurt.push_back(player);
    }
    ASSERT_GT(games_on(date(1, 4, 2030)), 0);
    for (int32_t attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_FALSE(day.simulate_day(false));
        ASSERT_TRUE(is_notice_pending());
        const PENDING_NOTICE notice = pending_notice();
        EXPECT_EQ(notice.text.rfind("City 1 Club 1 has an illegal number of players on the active roster! (8)", 0), 0u)
            << notice.text;
        EXPECT_NE(notice.text.find("needs at least 9 healthy players"), std::string::npos) << notice.text;
        EXPECT_NE(notice.text.find("transactions of the City 1 Club 1"), std::string::npos) << notice.text;
        EXPECT_EQ(notice.page_id, NOTICE_PAGE_TEAM);
        EXPECT_EQ(notice.page_argument, 5);
        EXPECT_EQ(notice.subject, 1);
        EXPECT_TRUE(w.world().current_date.is_same_day(date(1, 4, 2030)));
        // The user read it.
        clear_pending_notice();
    }
    for (PLAYER* player : hurt) {
        player->injury_is_injured = 0;
        player->injury_left = 0;
    }
    EXPECT_TRUE(day.simulate_day(false)) << pending_notice().text;
    EXPECT_EQ(games_played_on(date(1, 4, 2030)), games_on(date(1, 4, 2030)));
}

TEST_F(DayDriver, AManagersDailyAllowancesStartOverEveryDay) {
    HUMAN_MANAGER& manager = make_human_team();
    manager.shop_players_left = 0;
    manager.joined_team_today = 1;
    day.daily_coach_update();
    EXPECT_EQ(manager.shop_players_left, MANAGER_SHOP_PLAYERS);
    EXPECT_EQ(manager.joined_team_today, 0);
}

TEST_F(DayDriver, ACompletedDayWritesOneProfileLineAndAStoppedDayNone) {
    performance_tests_enabled = 1;
    make_human_team();
    w.world().add_league_event(date(2, 2, 2030), EVENT_FIRST_YEAR_DRAFT, 1, "Draft");
    EXPECT_TRUE(day.simulate_day(false));
    const std::string line = day.last_profile_line();
    ASSERT_FALSE(line.empty());
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    EXPECT_EQ(start, line.size());  // every field ends with a tab
    ASSERT_EQ(fields.size(), 2u + 1u + 19u);
    EXPECT_EQ(fields[0], "02/02/2030");
    EXPECT_EQ(fields[2], "-1");  // no game played
    for (size_t i = 1; i < fields.size(); ++i) EXPECT_GE(std::stoll(fields[i]), i == 2 ? -1 : 0) << i;
    // The day of the human's draft stops and keeps the last line.
    EXPECT_FALSE(day.simulate_day(false));
    EXPECT_EQ(day.last_profile_line(), line);
}

// The preseason takes last season's All-Stars off their All-Star teams' lists; each keeps his own club.
TEST_F(DayDriver, ThePreseasonListsLastSeasonsAllStarsNoMore) {
    w.league->create_allstar_teams();
    ASSERT_NE(w.league->allstar_team_id0, 0);
    TEAM& allstars = *w.database->get_team(w.league->allstar_team_id0);
    std::vector<PLAYER*> chosen;
    for (int32_t id = 1; id <= 3; ++id) {
        PLAYER* player = w.database->get_player(id);
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->team_id, 0);
        allstars.roster[id - 1] = allstars.active_roster[id - 1] = player->id;
        chosen.push_back(player);
    }
    std::vector<int32_t> clubs;
    for (const PLAYER* player : chosen) clubs.push_back(player->team_id);
    // The preseason opens the next day.
    w.world().add_league_event(date(2, 2, 2030), EVENT_PRESEASON, 1, "Preseason");
    EXPECT_TRUE(day.simulate_day(false));
    for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) {
        EXPECT_EQ(allstars.roster[slot], 0) << slot;
        EXPECT_EQ(allstars.active_roster[slot], 0) << slot;
    }
    for (size_t i = 0; i < chosen.size(); ++i) EXPECT_EQ(chosen[i]->team_id, clubs[i]) << chosen[i]->id;
}

// The draft's day makes the pool when nobody made it before, and its prospects ask their bonuses as the
// day's pick order prices them.
TEST_F(DayDriver, ADraftPoolMadeOnTheDraftsDayAsksItsBonuses) {
    w.league->rules_financials = 1;
    w.league->draft_generated_rounds = 2;
    w.league->amateur_draft.collect_draft_pool();
    ASSERT_EQ(w.league->amateur_draft.pool.get_count(), 0);
    DAY_SERVICES draft_day;
    draft_day.prepare_first_year_draft(*w.league);
    const PTRARRAY& pool = w.league->amateur_draft.pool;
    ASSERT_GT(pool.get_count(), 0);
    for (int32_t i = 0; i < pool.get_count(); ++i) {
        const PLAYER& prospect = *pool.get_as<PLAYER>(i);
        EXPECT_GT(prospect.bonus_demand, 0) << prospect.id;
        EXPECT_GE(prospect.projected_draft_round, 1) << prospect.id;
    }
}

// A league that follows its history's money and its classes' eras: the season's close reads the closing
// year's financial settings, its attendance once the books are closed, and the draft pool's publication
// the creation modifiers of the class's own year, the one after the season.
TEST(SeasonEraData, TheSeasonsCloseAndTheDraftPoolTakeTheirYearsEraData) {
    struct CASE {
        const char* what;
        bool follows;  // "Import adjusted financial settings after each year", the modifiers' import
    };
    for (const CASE& c : {CASE{"following its history", true}, CASE{"on its own", false}}) {
        DAY_WORLD league_world{8, 5};
        LEAGUE& league = *league_world.league;
        std::filesystem::create_directories(league_world.aliases.temp.file("database"));
        ASSERT_TRUE(test_support::write_file(
            league_world.aliases.temp.file("database/financials.txt"),
            "1950,x,\"$5,000,000\",20000,6000,80,70,60,50,40,30,20000,10000,1000000,10000,$2.50\n"));
        ASSERT_TRUE(test_support::write_file(league_world.aliases.temp.file("database/era_modifiers.txt"),
                                             "1950,9,9,9,9,9,9,9,9,9,9\n"
                                             "1951,1.1,1.2,1.3,1.4,1.5,1.6,1.7,1.8,1.9,2.0\n"));
        league.historical_year = 1950;
        league.rules_financials = 1;
        league.import_adjusted_financials = c.follows ? 1 : 0;
        league.auto_import_creation_modifiers = c.follows ? 1 : 0;
        league.rules_average_attendance = 7;
        league.rules_average_ticket_price = 1.0;
        league.player_creation_modifier_contact = 0.75;
        DAY_SERVICES season_day;
        season_day.close_season(*league_world.database, league);
        EXPECT_DOUBLE_EQ(league.rules_average_ticket_price, c.follows ? 2.5 : 1.0) << c.what;
        EXPECT_EQ(league.rules_average_attendance, c.follows ? 11000 : 7) << c.what;
        season_day.publish_draft_pool(league);
        EXPECT_DOUBLE_EQ(league.player_creation_modifier_contact, c.follows ? 1.1 : 0.75) << c.what;
    }
}

// The published pool brings its prospects' bonus demands; the teams' draft budgets, those of a draft with
// fixed budgets, are the draft page's to set.
TEST(DraftPool, ThePublishedPoolLeavesTheTeamsDraftBudgetsAlone) {
    DAY_WORLD w{8, 5};
    LEAGUE& league = *w.league;
    league.rules_financials = 1;
    league.advanced_draftee_signing = 1;
    league.draft_value_baseline = 4000000;
    TEAM& team = *w.database->get_team(1);
    team.draft_budget = 3500000;
    DAY_SERVICES season_day;
    season_day.publish_draft_pool(league);
    EXPECT_EQ(team.draft_budget, 3500000);
    EXPECT_EQ(league.draft_value_baseline, 4000000);
}

// A world closed with a notice the user has not read yet, and another opened in the same run: the notice
// went with its world, and the second world plays its first day as the first one did.
TEST(WorldsOfOneRun, ANoticeLeftUnreadGoesWithItsWorldAndTheNextWorldPlaysAsTheFirst) {
    clear_pending_notice();
    struct FIRST_DAY {
        bool played = false;
        int32_t games_played = 0;
        uint32_t random_state = 0;
    };
    FIRST_DAY days[2];
    for (FIRST_DAY& first_day : days) {
        DAY_WORLD w{14, 5};
        ASSERT_TRUE(w.world().create_league_schedule(1, 40, date(1, 4, 2030), 3, true, false, 0, false));
        w.league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        w.world().current_date = date(1, 4, 2030);
        WORLD_DAY day(*w.database);
        EXPECT_FALSE(is_notice_pending()) << pending_notice().text;
        first_day.played = day.simulate_day(false);
        first_day.random_state = current_random_source().get_state();
        const PTRARRAY& games = w.world().scheduled_games;
        for (int32_t i = 0; i < games.get_count(); ++i) {
            const auto* game = games.get_as<SCHEDULED_GAME>(i);
            if (game->played != 0 && game->get_date().is_same_day(date(1, 4, 2030))) ++first_day.games_played;
        }
        // The day's end leaves the user a notice; he closes the world before he reads it.
        if (!is_notice_pending()) post_pending_notice("You have received a personal message!", NOTICE_PAGE_TEAM, 5, 1);
    }
    EXPECT_FALSE(is_notice_pending()) << pending_notice().text;
    EXPECT_TRUE(days[0].played);
    EXPECT_GT(days[0].games_played, 0);
    EXPECT_EQ(days[1].played, days[0].played);
    EXPECT_EQ(days[1].games_played, days[0].games_played);
    EXPECT_EQ(days[1].random_state, days[0].random_state);
}

}  // namespace
