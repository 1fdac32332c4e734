// How an owner judges a team's season (the season score and his satisfaction) and the close of the season:
// the season's record with its best players and playoff series, and the user's season-over notice.
#include <gtest/gtest.h>

#include <string>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "season_world.h"

namespace {

using season_test::SEASON_RECORDS;

// One league and its first team, with helpers that write the inputs of the season score straight
// into the objects. No games are played, so a test can combine values freely.
struct REVIEW_WORLD {
    SEASON_RECORDS records;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    REVIEW_WORLD() {
        league = &records.add_league();
        records.build_structure(*league, {{4}});
        team = records.team(1);
    }
    // Sets games and winning percentage only. The w and l counters stay as they were, so a test
    // that reads them sets them itself.
    void record(int32_t games, double pct) {
        team->g = static_cast<int16_t>(games);
        team->pct = pct;
    }
    void last_season(double pct, int16_t score) {
        auto* history = new TEAM_HISTORY;
        history->pct = pct;
        history->season_score = score;
        team->histories().add(history);
    }
    // The team is always side 0, so result0 holds its wins. Rounds count from 0, and the fixture
    // is returned so that a caller can still mark it finished.
    PLAYOFF_FIXTURE* series(int32_t round, int32_t opponent, int32_t wins, int32_t losses) {
        auto* fixture = new PLAYOFF_FIXTURE;
        fixture->team_id0 = team->team_id;
        fixture->team_id1 = opponent;
        fixture->round = static_cast<uint8_t>(round);
        fixture->result0 = static_cast<uint8_t>(wins);
        fixture->result1 = static_cast<uint8_t>(losses);
        league->playoff_fixtures.add(fixture);
        return fixture;
    }
};

// The score from its parts: S = (C - D + B) / 8, B = (P - .25) x 1000 + 100 + (P - E) x 2000 x g / G.
int32_t expected_score(double standing, int32_t deduction, double p, double e, int32_t g, int32_t season) {
    // Ten games behind with P .500, E .520 and 150 of 162 games: (0 - 100 + 250 + 100 - 37.04) / 8
    // = 26.6, which becomes 27.
    const double s = (standing - deduction + (p - 0.25) * 1000 + 100 + (p - e) * 2000 * g / season) * 0.125;
    // The range is applied before rounding. What is left is at least 1, so adding .5 and
    // truncating rounds to the nearest whole number.
    return s > 100 ? 100 : s < 1 ? 1 : static_cast<int32_t>(s + 0.5);
}

TEST(TeamSeasonReview, TheStandingPartFollowsTheRaceAndThePlayoffRun) {
    struct CASE {
        const char* name;
        uint8_t clinched;
        uint8_t games_out;
        double standing;
    };
    // The first three rows come to 49, 43 and 27. The last has a standing part of -390, which
    // drives the sum below zero, so it checks the lower bound of 1.
    const CASE race[] = {
        {"division clinched", 1, 0, 180.0},
        {"wild card clinched", 2, 0, 130.0},
        {"ten behind", 0, 10, 0.0},
        {"far behind", 0, 40, (10 - 40) * 13.0},
    };
    for (const CASE& c : race) {
        REVIEW_WORLD w;
        w.record(150, 0.5);
        w.team->clinched = c.clinched;
        w.team->games_out = c.games_out;
        // An expectation of 3 goes with the deduction of 100 and the expected percentage of .520
        // passed below. The champion's 5 goes with 300 and .550.
        w.team->finances.owner_expectation = 3;
        EXPECT_EQ(w.team->get_season_score(), expected_score(c.standing, 100, 0.5, 0.52, 150, 162)) << c.name;
    }
    // An unbeaten champion of three rounds: 200 + 2/3 x 100 + 100 + 50 + 12 x 10.
    REVIEW_WORLD w;
    w.record(162, 0.6);
    w.team->finances.owner_expectation = 5;
    w.series(0, 2, 4, 0);
    w.series(1, 3, 4, 0);
    w.series(2, 4, 4, 0);
    // Three rounds match the series of rounds 0 to 2 above, all of them won 4-0.
    w.league->league_playoffs.max_round = 3;
    w.league->league_playoffs.winner = w.team->team_id;
    // 536.67 in all. With the rest of the formula the score is 786.67 / 8 = 98.3, so 98: just
    // under the cap, where a wrong part would still show.
    const double champion = 200 + 200.0 / 3 + 100 + 50 + 120;
    EXPECT_EQ(w.team->get_season_score(), expected_score(champion, 300, 0.6, 0.55, 162, 162));
}

TEST(TeamSeasonReview, EarlyInTheSeasonLastYearWeighsInAndTheScoreStaysWithinItsRange) {
    REVIEW_WORLD w;
    // This history stays on the team for the whole test, so the later cases also show when last
    // year is left out.
    w.last_season(0.5, 70);
    w.record(20, 0.6);
    w.team->games_out = 0;
    // P = (20 x .600 + 20 x .500) / 40 = .550; the standing part (g < Q) is 10 x 13.
    const double s = (130 - 0 + (0.55 - 0.25) * 1000 + 100 + (0.55 - 0.42) * 2000 * 20 / 162) * 0.125;
    // Q is 162 / 4 = 40 games. S is 70.26, and half of it plus half of 50 gives 60.13, so 60. This
    // step is rounded before last year's 70 is mixed in: 35 + 30 + .5 truncates to 65.
    const int32_t blended = static_cast<int32_t>(s * 20 / 40 + 50.0 * 20 / 40 + 0.5);
    EXPECT_EQ(w.team->get_season_score(), static_cast<int32_t>(70.0 * 20 / 40 + blended * 20.0 / 40 + 0.5));

    // Fewer than four games a season: no early blend and no division by zero.
    w.league->rules_schedule_games_per_team = 3;
    w.record(2, 1.0);
    const int32_t tiny = w.team->get_season_score();
    EXPECT_GE(tiny, 1);
    EXPECT_LE(tiny, 100);
    w.league->rules_schedule_games_per_team = 0;
    w.record(0, 0.0);
    // The helper divides by the season's length, so it gets 1 in place of 0. With no games played
    // that term is zero anyway, and (130 - 250 + 100) / 8 is negative, so the score is 1.
    EXPECT_EQ(w.team->get_season_score(), expected_score(130, 0, 0.0, 0.42, 0, 1));

    // A dreadful team is 1, a champion at most 100; no league gives 0.
    w.league->rules_schedule_games_per_team = 162;
    w.record(162, 0.1);
    w.team->games_out = 60;
    EXPECT_EQ(w.team->get_season_score(), 1);
    // No league here has the id 99. The 0 lies outside the range of 1 to 100, so it can't be
    // mistaken for a bad season.
    w.team->league_id = 99;
    EXPECT_EQ(w.team->get_season_score(), 0);
}

TEST(TeamSeasonReview, OwnerSatisfactionRaisesARebuildingTeamAndScalesByPatience) {
    REVIEW_WORLD w;
    w.record(162, 0.5);
    w.team->finances.owner_expectation = 3;
    // Find a winning percentage that gives a score of 30, then 20.
    auto games_out_for = [&](int32_t wanted) {
        // The scan leaves the percentage it found on the team, and the checks that follow depend
        // on it. By the formula above a step of .001 moves the score by 3 / 8 of a point, so no
        // whole score is skipped.
        w.team->games_out = 30;
        for (int32_t thousandths = 200; thousandths < 700; ++thousandths) {
            w.team->pct = thousandths / 1000.0;
            if (w.team->get_season_score() == wanted) return true;
        }
        return false;
    };
    ASSERT_TRUE(games_out_for(30));
    EXPECT_EQ(w.team->get_owner_satisfaction(), 30);  // no owner
    // Focus 2 is the rebuilding team. Both results fit (score + 40) / 2: 30 gives 35 and 20 gives
    // 30, so the lower score gains more.
    w.team->team_focus = 2;
    EXPECT_EQ(w.team->get_owner_satisfaction(), 35);
    ASSERT_TRUE(games_out_for(20));
    EXPECT_EQ(w.team->get_owner_satisfaction(), 30);

    COACH& owner = w.records.add_coach();
    w.team->staff[TEAM_STAFF_OWNER] = owner.id;
    // Back to focus 0, so that patience works on the bare score of 20 left by the last scan.
    w.team->team_focus = 0;
    const struct {
        int16_t patience;
        int32_t satisfaction;
    } owners[] = {{1, 20}, {4, 23}, {5, 24}, {10, 34}};
    for (const auto& o : owners) {
        // The owner's patience is read from spare_a. At 1 the score of 20 stays as it is, and at
        // 10 it rises to 34.
        owner.spare_a = o.patience;
        EXPECT_EQ(w.team->get_owner_satisfaction(), o.satisfaction) << o.patience;
    }
}

// Roster moves stop only in the middle of a series: a league in its playoffs, a club of its own (no
// affiliate) that plays in them, and none of its series of the current round unstarted or over. A club
// knocked out in an earlier round waits for the off-season.
TEST(TeamSeasonReview, RosterMovesStopOnlyInTheMiddleOfASeries) {
    struct CASE {
        const char* name;
        uint8_t state;
        bool affiliate;
        int32_t series_round;  // -1: not in the playoffs
        int32_t wins, losses;
        bool finished;
        bool allowed;
    };
    // The first, fourth and last rows share one series, at 2-1 in round 1. Only the league's state
    // or the affiliate flag differs, so each of these is shown to lift the stop by itself.
    const CASE cases[] = {
        {"regular season, series under way", LEAGUE_STATE_REGULAR_SEASON, false, 1, 2, 1, false, true},
        {"not a playoff club", LEAGUE_STATE_PLAYOFFS, false, -1, 0, 0, false, true},
        {"series of the round not started", LEAGUE_STATE_PLAYOFFS, false, 1, 0, 0, false, true},
        {"series of the round under way", LEAGUE_STATE_PLAYOFFS, false, 1, 2, 1, false, false},
        {"series of the round over", LEAGUE_STATE_PLAYOFFS, false, 1, 4, 1, true, true},
        {"knocked out in an earlier round", LEAGUE_STATE_PLAYOFFS, false, 0, 1, 4, true, false},
        {"an affiliate", LEAGUE_STATE_PLAYOFFS, true, 1, 2, 1, false, true},
    };
    for (const CASE& c : cases) {
        REVIEW_WORLD w;
        w.league->league_state = c.state;
        // The playoffs stand in round 1, so a series with round 0 belongs to an earlier one.
        w.league->league_playoffs.round = 1;
        if (c.affiliate) w.team->parent_team_id = 2;
        if (c.series_round >= 0) w.series(c.series_round, 3, c.wins, c.losses)->finished = c.finished ? 1 : 0;
        EXPECT_EQ(w.team->can_make_roster_moves(), c.allowed) << c.name;
    }
}

class NOTICE_UI final : public QUIET_UI_SERVICES {
public:
    // Clears whatever notice is still pending, so the test sees only what it causes itself.
    NOTICE_UI() { clear_pending_notice(); }
    // Shown at once, as the window shows it.
    void post_attention_message(bool, const char* text, int32_t page_id, int32_t) override {
        notice = text;
        page = page_id;
        clear_pending_notice();
    }
    std::string notice;
    int32_t page = 0;
};

// Answers with the manager the test sets, and with null until then.
class CURRENT_MANAGER final : public record_world::RECORDED_PLAYER_SERVICES {
public:
    HUMAN_MANAGER* get_current_human_manager() override { return current; }
    HUMAN_MANAGER* current = nullptr;
};

// Puts a player on the roster and the active roster with one season line. Innings, at-bats and
// hits are the same for all, so only wins separate the pitchers and only runs batted in the
// hitters.
PLAYER& season_player(REVIEW_WORLD& w, int32_t slot, uint8_t position, int16_t rbi, int16_t wins) {
    PLAYER& player = w.records.add_player();
    player.position = position;
    player.team_id = w.team->team_id;
    player.league_id = w.league->league_id;
    w.team->roster[slot] = player.id;
    w.team->active_roster[slot] = player.id;
    if (position == 1) {
        auto* line = new BASIC_PITCHING_STATS;
        line->league_id = w.league->league_id;
        line->team_id = w.team->team_id;
        line->split_id = 1;
        line->w = wins;
        line->ip = 100;
        player.lists_part().season_pitching_lines.add(line);
    } else {
        auto* line = new BASIC_BATTING_STATS;
        line->league_id = w.league->league_id;
        line->team_id = w.team->team_id;
        line->split_id = 1;
        line->rbi = rbi;
        line->ab = 300;
        line->h = 90;
        player.lists_part().season_batting_lines.add(line);
    }
    return player;
}

TEST(TeamSeasonReview, ClosingTheSeasonWritesItsRecordAndTellsTheUserHisScore) {
    REVIEW_WORLD w;
    NOTICE_UI ui;
    install_ui_services(&ui);
    CURRENT_MANAGER managers;
    HUMAN_MANAGER& user = w.records.add_manager();
    managers.current = &user;
    w.team->human_team = 1;
    w.team->human_id = user.id;
    w.team->w = 81;
    w.team->l = 81;
    w.record(162, 0.5);
    // A marked amount, to show that the record takes its gate revenue from last_finances.
    w.team->last_finances.gate_revenue = 1234;

    season_player(w, 0, 5, 80, 0);
    PLAYER& tied = season_player(w, 1, 6, 80, 0);  // equal score: the later one wins
    season_player(w, 2, 1, 0, 10);
    PLAYER& ace = season_player(w, 3, 1, 0, 15);
    // Eleven series in rounds 0 to 10, none finished and the league without a winner set: enough
    // to have made the playoffs but not to have won them.
    for (int32_t i = 0; i < 11; ++i) w.series(i, 2, 1, 0);

    w.team->close_season();
    ASSERT_EQ(w.team->histories().get_count(), 1);
    const auto& record = *w.team->histories().get_as<TEAM_HISTORY>(0);
    EXPECT_EQ(record.year, 2030);
    EXPECT_EQ(record.w, 81);
    EXPECT_EQ(record.gate_revenue, 1234);
    EXPECT_EQ(record.best_hitter_id, tied.id);
    EXPECT_EQ(record.best_pitcher_id, ace.id);
    EXPECT_EQ(record.get_final_roster_count(), 4);
    EXPECT_EQ(record.made_playoffs, 1);
    EXPECT_EQ(record.won_playoffs, 0);
    EXPECT_EQ(record.playoff_series[9].round, 9);  // ten of the eleven series kept
    EXPECT_EQ(record.manager_id, user.id);
    EXPECT_EQ(record.human_manager, 1);
    EXPECT_EQ(record.season_score, w.team->get_season_score());
    // The manager keeps a history of his own for the team and year, and it must carry the same
    // score as the team's.
    const TEAM_HISTORY* own = user.get_team_history(w.team->team_id, 2030, false);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->season_score, record.season_score);
    // rfind with position 0 tests only the start of the text, so the owner's words after the score
    // are left open.
    EXPECT_EQ(ui.notice.rfind("The season is over! Your season score this year is " +
                                  std::to_string(record.season_score) + " out of 100. ",
                              0),
              0u)
        << ui.notice;
    EXPECT_EQ(ui.page, 5);

    // The champion's text names the league and the manager (a manager without a first name: none).
    w.league->league_playoffs.winner = w.team->team_id;
    // Only the winner has changed since the first close, so the new text and page come from the
    // title.
    w.team->close_season();
    EXPECT_EQ(ui.notice,
              "Congratulations, you have won it all! You and your players join the immortals in the Test League "
              "Champions section. Well done, !");
    EXPECT_EQ(ui.page, 19);
    // The services object is local to the test, so it is withdrawn before it goes out of scope.
    install_ui_services(nullptr);
}

}  // namespace
