// The scouting director's letters: the advance report on the opponent of a series that starts today, sent by
// the coaches' daily pass when the club asks for it, and the summaries of a finished assignment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "letters_world.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/team/team_identity.h"
#include "model/world/scheduled_game.h"
#include "news/letters.h"
#include "news/news_services.h"

namespace {

using news_test::LETTERS_WORLD;

class ScoutingLetters : public LETTERS_WORLD {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LETTERS_WORLD::SetUp());
        db->world->overall_rating_display = 1;  // values 20 to 80
        scout().team_id = 1;
        team(1)->staff[TEAM_STAFF_HEAD_SCOUT] = scout().id;
        team(1)->active_roster[0] = 1;
        team(2)->active_roster[0] = 2;
    }

    COACH& scout() { return *coach(1); }
    std::string tag(int32_t id, bool full) const { return db->get_player(id)->get_link_tag(full).c_str(); }
    std::string club(int32_t id, bool nickname_only) const {
        return get_link_tag(*db->get_team(id), true, nickname_only).c_str();
    }
    void grade(int32_t player_id, int32_t current, int32_t potential) {
        auto* report = new SCOUTING_REPORT();
        report->player_id = player_id;
        report->scout_id = scout().id;
        report->current_grade = current;
        report->potential_grade = potential;
        db->add_scouting_report(report);
    }
    SCHEDULED_GAME* add_game(int32_t month, int32_t day, int32_t away, int32_t home) {
        auto* game = new SCHEDULED_GAME();
        game->league_id = 1;
        game->away_team = away;
        game->home_team = home;
        game->year = 2031;
        game->month = static_cast<uint8_t>(month);
        game->day = static_cast<uint8_t>(day);
        db->world->scheduled_games.add(game);
        game->game_id = db->world->scheduled_games.get_count();
        return game;
    }
    // The coaches' daily pass of the day driver for the scout, with the complete scouting system on.
    void run_scout_day() {
        NEWS_COACH_SERVICES services(*db);
        services.options.use_organization_scout = 1;
        services.begin_pass();
        scout().daily_update(services);
    }
    int32_t letters_with_subject(const std::string& subject) const {
        int32_t found = 0;
        for (int32_t i = 0; i < count(); ++i) found += this->subject(i) == subject ? 1 : 0;
        return found;
    }
};

// The report of a series on the road: the park, the season, the rankings, the matchups and the top players.
TEST_F(ScoutingLetters, AnAdvanceReportDescribesTheOpponentOfTheSeries) {
    ASSERT_TRUE(load_texts(
        "<TEXT_CATEGORY id=\"385\"><TEXT_OBJECT id=\"38501\" "
        "text=\"Advance: [%teamname nickname], [%string] games\"/></TEXT_CATEGORY>"));
    auto* park = new PARK();
    park->name = "Harbor Field";
    park->capacity = 41000;
    park->avg = 1.2;
    park->hr = 1.2;
    db->add_park(park);
    TEAM& hawks = *team(2);
    hawks.park_id = park->park_id;
    hawks.g = 10;
    hawks.w = 7;
    hawks.l = 3;
    hawks.pct = 0.7;
    hawks.pos = 1;
    hawks.streak = 4;
    hawks.rotation_mode = 1;
    hawks.rotation_size = 1;
    hawks.rotation[0] = 2;
    // Last week the Hawks beat the Owls at home.
    SCHEDULED_GAME* earlier = add_game(6, 7, 1, 2);
    earlier->played = 1;
    earlier->runs0 = 2;
    earlier->runs1 = 5;
    grade(2, 58, 66);
    zirk_srand(3);

    send_advance_scouting_report(scout(), 2, 1, 3);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(subject(0), "Advance: Harbor Hawks, 3 games");
    EXPECT_EQ(last()->recipient_manager_id, manager()->id);
    EXPECT_EQ(last()->sender_id, scout().id);
    EXPECT_EQ(last()->notify, 0);
    const std::string text = body(0);
    EXPECT_NE(text.find(club(2, false)), std::string::npos) << text;
    EXPECT_NE(text.find("Harbor Field"), std::string::npos) << text;
    EXPECT_NE(text.find("41000"), std::string::npos) << text;
    EXPECT_NE(text.find(" hitters heaven"), std::string::npos) << text;
    EXPECT_NE(text.find("7 wins and 3 losses"), std::string::npos) << text;
    EXPECT_NE(text.find("They are leading the East. "), std::string::npos) << text;
    EXPECT_NE(text.find("having a 4-game winning streak going. "), std::string::npos) << text;
    // Two clubs without a game of their own share every rank.
    EXPECT_NE(text.find("batting average of .000 ranks tied for 1st."), std::string::npos) << text;
    EXPECT_NE(text.find("in the Northern League"), std::string::npos) << text;
    EXPECT_NE(text.find("When playing against our " + club(1, true) +
                        " this season, they have a record of 1 win and 0 losses."),
              std::string::npos)
        << text;
    // Our starter is unknown; theirs is their one starter, every game.
    const std::string matchup = "Unknown versus RHP " + tag(2, false) + " (0-0, 0.00 ERA)\n";
    size_t lines = 0;
    for (size_t at = text.find(matchup); at != std::string::npos; at = text.find(matchup, at + 1)) ++lines;
    EXPECT_EQ(lines, 3u) << text;
    EXPECT_NE(text.find("The top 5 players on their team are:\n1. SP " + tag(2, true) +
                        " (Age: 25, Current Ability Score : 58, Talent/Potential Score: 66)\n"),
              std::string::npos)
        << text;

    // At home: no park; early in the season: no record; nobody to read it for a computer-run club.
    hawks.g = 4;
    send_advance_scouting_report(scout(), 1, 2, 2);
    EXPECT_EQ(body(1).find("Harbor Field"), std::string::npos) << body(1);
    EXPECT_NE(body(1).find("It is too early to comment on their season success and stats so far.\n"),
              std::string::npos);
    scout().team_id = 2;
    send_advance_scouting_report(scout(), 2, 1, 3);
    EXPECT_EQ(count(), 2);
}

// The coaches' daily pass: the report comes on the first day of a series when the club asks for it.
TEST_F(ScoutingLetters, TheDailyPassSendsTheReportOnTheSeriesFirstDay) {
    ASSERT_TRUE(load_marker_texts({385}));
    for (int32_t day = 14; day <= 16; ++day) add_game(6, day, 1, 2);
    scout().advance_scouting = 0;  // "Send reports on upcoming opponents during regular season" off
    run_scout_day();
    EXPECT_EQ(letters_with_subject("C385"), 0);

    scout().advance_scouting = 1;
    run_scout_day();
    ASSERT_EQ(letters_with_subject("C385"), 1);
    EXPECT_NE(body(count() - 1).find("3-game"), std::string::npos) << body(count() - 1);
    // The series goes on the next day: nothing new.
    db->world->current_date.set_date(6, 2031, 15);
    run_scout_day();
    EXPECT_EQ(letters_with_subject("C385"), 1);
}

// The club summary: the best ten by the scout's grades, then the young prospects by potential.
TEST_F(ScoutingLetters, AClubSummaryListsTheBestPlayersAndTheProspects) {
    ASSERT_TRUE(load_texts(
        "<TEXT_CATEGORY id=\"84\"><TEXT_OBJECT id=\"8401\" text=\"Report: [%teamname nickname]\"/></TEXT_CATEGORY>"
        "<TEXT_CATEGORY id=\"83\"><TEXT_OBJECT id=\"8301\" text=\"[%string]\"/></TEXT_CATEGORY>"));
    // Joe Smith (30) grades 60/62; a young catcher, Ed Young (22), 50/75; a 24-year-old veteran of the majors
    // 55/80 who is no prospect.
    PLAYER* young = add_player("Ed", "Young", 2, 22, 2);
    PLAYER* veteran = add_player("Rob", "Veteran", 2, 24, 7);
    veteran->mlb_service_years = 2;
    grade(1, 60, 62);
    grade(young->id, 50, 75);
    grade(veteran->id, 55, 80);
    TEAM& hawks = *team(2);
    hawks.player_list.remove_all();
    for (PLAYER* player : {this->player(2), young, veteran, this->player(1)}) hawks.player_list.add(player);

    send_team_scouting_summary(hawks, scout());
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(subject(0), "Report: Harbor Hawks");
    const std::string expected =
        "The top players on the team, relative to other players in the league at the same position, are:\n"
        "1. 1B " + tag(1, true) + " (Age: 30, Current Ability Score : 60, Talent/Potential Score: 62)\n"
        "2. LF " + tag(veteran->id, true) + " (24, 55, 80)\n"
        "3. C " + tag(young->id, true) + " (22, 50, 75)\n"
        "4. SP " + tag(2, true) + " (25, 0, 0)\n\n"
        "Here are the Top Prospects:\n"
        "1. C " + tag(young->id, true) + " (Age: 22, Talent/Potential Score: 75)\n"
        "2. SP " + tag(2, true) + " (25, 0)\n\n";
    EXPECT_EQ(body(0), expected);

    // The quick-scout method warns; his own club's report begins with its own words.
    scout().current_task.type = SCOUTING_TASK_QUICK_TEAM;
    send_team_scouting_summary(*team(1), scout());
    EXPECT_TRUE(body(1).starts_with("Here is the report on your team:\n\nThe results may be inaccurate because "
                                    "the quick-scout method was used. The top players on the team"))
        << body(1);
}

// The league and draft pool summaries, and the letter a finished club assignment sends.
TEST_F(ScoutingLetters, LeagueAndDraftPoolSummariesAndAFinishedAssignment) {
    ASSERT_TRUE(load_texts(
        "<TEXT_CATEGORY id=\"89\"><TEXT_OBJECT id=\"8901\" text=\"[%leagueabbr]:[%string]\"/></TEXT_CATEGORY>"
        "<TEXT_CATEGORY id=\"90\"><TEXT_OBJECT id=\"9001\" text=\"League\"/></TEXT_CATEGORY>"
        "<TEXT_CATEGORY id=\"85\"><TEXT_OBJECT id=\"8501\" text=\"Pool\"/></TEXT_CATEGORY>"
        "<TEXT_CATEGORY id=\"86\"><TEXT_OBJECT id=\"8601\" text=\"[%string]\"/></TEXT_CATEGORY>"
        "<TEXT_CATEGORY id=\"84\"><TEXT_OBJECT id=\"8401\" text=\"Club\"/></TEXT_CATEGORY>"
        "<TEXT_CATEGORY id=\"83\"><TEXT_OBJECT id=\"8301\" text=\"[%string]\"/></TEXT_CATEGORY>"));
    grade(1, 60, 62);
    send_league_scouting_summary(*league, scout(), {player(2), player(1)});
    EXPECT_TRUE(body(0).starts_with("FL:The top players of the league, relative to players of the FL on the same "
                                    "position, are:\n1. 1B " + tag(1, true)))
        << body(0);
    EXPECT_NE(body(0).find("Here are the Top Prospects of league:\n1. SP " + tag(2, true)), std::string::npos);

    PTRARRAY pool{0, 0};
    for (int32_t i = 0; i < 22; ++i) pool.add(add_player("Pro", "Spect", 0, 18, 6));
    send_draft_pool_scouting_summary(*league, scout(), pool);
    const std::string text = body(1);
    EXPECT_TRUE(text.starts_with("Here are the players available in the draft:\n1. SS ")) << text;
    EXPECT_NE(text.find("(Age: 18, Talent/Potential Score: 0)\n2. SS "), std::string::npos) << text;
    EXPECT_NE(text.find("\n20. SS "), std::string::npos);
    EXPECT_EQ(text.find("\n21. "), std::string::npos);

    // A club assignment that runs out with its letter asked for reports on the roster and sends the summary.
    COACH_TASK task;
    task.type = SCOUTING_TASK_TEAM;
    task.data = 2;
    task.days_left = 1;
    task.notify = 1;
    task.busy = 1;
    scout().current_task = task;
    run_scout_day();
    EXPECT_EQ(letters_with_subject("Club"), 1);
}

}  // namespace
