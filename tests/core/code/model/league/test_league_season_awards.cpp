// The season awards: the hitter, pitcher and rookie scores with the playoff bonus and the later candidate
// winning a tie, each sub-league's own winner, the contract bonus, the fielding awards' games-started
// thresholds and scores, and the Manager of the Year's club order and late-arrival rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/text_log_services.h"
#include "season_world.h"

namespace {

using season_test::SEASON_RECORDS;

class AWARD_NEWS final : public record_world::RECORDED_PLAYER_SERVICES {
public:
    struct HONOUR {
        int32_t kind, player_id, team_id, sub_league;
        bool operator==(const HONOUR&) const = default;
    };
    void send_honour_news(int32_t kind, PLAYER& player, TEAM* team, LEAGUE*, int32_t sub_league) override {
        honours.push_back({kind, player.id, team != nullptr ? team->team_id : 0, sub_league});
    }
    void send_defense_awards_news(const char* winners, LEAGUE*, int32_t sub_league) override {
        defense_news.push_back(std::to_string(sub_league) + ":" + winners);
    }
    void send_manager_award_news(PERSON& manager, TEAM* team, LEAGUE*, int32_t sub_league) override {
        manager_news.push_back({&manager, team != nullptr ? team->team_id : 0, sub_league});
    }
    bool start_manager_storyline(int32_t trigger, LEAGUE*, PERSON&, bool human) override {
        manager_storylines.push_back({trigger, human});
        return false;
    }
    struct MANAGER_NEWS {
        PERSON* manager;
        int32_t team_id, sub_league;
    };
    std::vector<HONOUR> honours;
    std::vector<std::string> defense_news;
    std::vector<MANAGER_NEWS> manager_news;
    std::vector<std::pair<int32_t, bool>> manager_storylines;
};

struct AWARD_WORLD {
    SEASON_RECORDS records;
    LEAGUE* league = nullptr;
    // Two sub-leagues of two teams each: teams 1, 2 in the first, 3, 4 in the second (or one of two teams).
    explicit AWARD_WORLD(int32_t sub_leagues = 2) {
        league = &records.add_league();
        records.build_structure(*league, sub_leagues == 2 ? std::vector<std::vector<int32_t>>{{2}, {2}}
                                                          : std::vector<std::vector<int32_t>>{{2}});
        league->hitter_award_name = "Outstanding Hitter Award";
        league->rules_min_service_days = 172;
    }
    PLAYER& player_of(int32_t team_id, int32_t position) {
        PLAYER& player = records.add_player();
        player.team_id = team_id;
        player.league_id = league->league_id;
        player.position = static_cast<uint8_t>(position);
        player.role = static_cast<uint8_t>(position == 1 ? 13 : 0);
        player.mlb_service_days = 1000;  // no rookie unless a test says so
        return player;
    }
    BASIC_BATTING_STATS& batting_line(PLAYER& player) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = static_cast<int16_t>(league->season_year);
        line->league_id = league->league_id;
        line->team_id = player.team_id;
        line->split_id = 1;
        line->g = 150;
        player.lists_part().season_batting_lines.add(line);
        return *line;
    }
    // 99 RBI, no VORP, 29 home runs, 99 runs, 9 steals and an OPS of .900 (600 at-bats, 226 hits, one
    // double).
    PLAYER& hitter(int32_t team_id) {
        PLAYER& player = player_of(team_id, 6);
        BASIC_BATTING_STATS& line = batting_line(player);
        line.pa = line.ab = 600;
        line.h = 226;
        line.d = 1;
        line.hr = 29;
        line.rbi = 99;
        line.r = 99;
        line.sb = 9;
        return player;
    }
    PLAYER& reliever(int32_t team_id, int32_t saves) {
        PLAYER& player = player_of(team_id, 1);
        auto* line = new BASIC_PITCHING_STATS;
        line->year = static_cast<int16_t>(league->season_year);
        line->league_id = league->league_id;
        line->team_id = team_id;
        line->split_id = 1;
        line->g = 60;
        line->s = static_cast<int16_t>(saves);
        player.lists_part().season_pitching_lines.add(line);
        return player;
    }
    // A fielder at the position with that many starts: 60 plays of 50 balls in his zone, 2 errors in 100
    // chances (a positive score).
    PLAYER& fielder(int32_t team_id, int32_t position, int32_t starts) {
        PLAYER& player = player_of(team_id, position);
        batting_line(player).ab = 10;
        auto* line = new BASIC_FIELDING_STATS;
        line->year = static_cast<int16_t>(league->season_year);
        line->league_id = league->league_id;
        line->team_id = team_id;
        line->position = static_cast<int16_t>(position);
        line->g = line->gs = static_cast<int16_t>(starts);
        line->tc = 100;
        line->e = 2;
        line->plays = 60;
        line->plays_base = 50;
        player.lists_part().season_fielding_lines.add(line);
        return player;
    }
    void playoff_series(int32_t team_a, int32_t team_b) {
        auto* fixture = new PLAYOFF_FIXTURE;
        fixture->team_id0 = team_a;
        fixture->team_id1 = team_b;
        league->playoff_fixtures.add(fixture);
    }
    static std::vector<int32_t> award_kinds(const PLAYER& player) {
        std::vector<int32_t> kinds;
        for (int32_t i = 0; i < player.lists().awards.get_count(); ++i)
            kinds.push_back(player.lists().awards.get_as<PLAYER_AWARD>(i)->award_id);
        return kinds;
    }
};

TEST(LeagueSeasonAwards, TheHitterScoreFollowsTheTableWithThePlayoffBonusAndTheLaterCandidateWinsATie) {
    AWARD_WORLD w(1);  // one sub-league: the scores stay as the only pass left them
    AWARD_NEWS news;
    PLAYER& playoff = w.hitter(1);
    PLAYER& equal_a = w.hitter(2);
    w.playoff_series(1, 3);
    w.league->give_hitter_award();
    EXPECT_NEAR(equal_a.live().award_vote_score, 51.3, 1e-9);  // (9 + 0 + 9 + 9 + 0) x 1.9
    EXPECT_NEAR(playoff.live().award_vote_score, 56.3, 1e-9);
    ASSERT_EQ(news.honours.size(), 1u);
    EXPECT_EQ(news.honours[0], (AWARD_NEWS::HONOUR{HONOUR_HITTER_AWARD, playoff.id, 1, 0}));
    EXPECT_EQ(AWARD_WORLD::award_kinds(playoff), std::vector<int32_t>{AWARD_HITTER_OF_THE_YEAR});
    EXPECT_TRUE(AWARD_WORLD::award_kinds(equal_a).empty());
    EXPECT_EQ(w.league->awards_announced, 1);
    // The award's history line and the club's and league's news lines.
    EXPECT_EQ(w.records.lines_of(TXT_PLAYER_HISTORY, playoff.id),
              std::vector<std::string>{"Wins the 2030 TL Sub 1 Outstanding Hitter Award."});
    EXPECT_EQ(w.records.lines_of(TXT_TEAM_NEWS, 1).size(), 1u);
    EXPECT_EQ(w.records.lines_of(TXT_LEAGUE_NEWS, w.league->league_id).size(), 1u);

    // Without the playoffs the two score alike: the later one in the player list wins.
    AWARD_WORLD tie;
    AWARD_NEWS tie_news;
    tie.hitter(1);
    const PLAYER& later = tie.hitter(2);
    tie.league->give_hitter_award();
    ASSERT_EQ(tie_news.honours.size(), 1u);
    EXPECT_EQ(tie_news.honours[0].player_id, later.id);
}

TEST(LeagueSeasonAwards, EachSubLeagueNamesItsOwnPitcherAndRookieAndATopLeaguePaysTheBonus) {
    AWARD_WORLD w;
    AWARD_NEWS news;
    w.league->rules_financials = 1;
    PLAYER& closer = w.reliever(1, 40);
    closer.contract.top_pitcher_award_bonus = 250000;
    PLAYER& other = w.reliever(3, 30);
    w.records.team(1)->finances.player_expenses = 1000000;
    w.league->give_pitcher_award();
    ASSERT_EQ(news.honours.size(), 2u);
    EXPECT_EQ(news.honours[0], (AWARD_NEWS::HONOUR{HONOUR_PITCHER_AWARD, closer.id, 1, 0}));
    EXPECT_EQ(news.honours[1], (AWARD_NEWS::HONOUR{HONOUR_PITCHER_AWARD, other.id, 3, 1}));
    EXPECT_EQ(w.records.team(1)->finances.player_expenses, 1250000);
    EXPECT_EQ(other.lists().awards.get_as<PLAYER_AWARD>(0)->sub_league_id, 1);
    // 40 saves and nothing else score 80 (one sub-league, so the score stays as its pass left it).
    AWARD_WORLD one(1);
    AWARD_NEWS one_news;
    const PLAYER& saves = one.reliever(1, 40);
    one.league->give_pitcher_award();
    EXPECT_DOUBLE_EQ(saves.live().award_vote_score, 80.0);

    // The rookie award: the same closer scores 100 once he is a rookie; a child league pays no bonus.
    AWARD_WORLD r(1);
    AWARD_NEWS rookie_news;
    r.league->rules_financials = 1;
    r.league->parent_league_id = 9;
    PLAYER& rookie = r.reliever(1, 40);
    rookie.mlb_service_days = 0;
    rookie.contract.top_pitcher_award_bonus = 250000;
    r.reliever(2, 45);  // a veteran: no candidate
    r.league->give_rookie_award();
    EXPECT_DOUBLE_EQ(rookie.live().award_vote_score, 100.0);  // 40 saves x 2.5
    ASSERT_EQ(rookie_news.honours.size(), 1u);
    EXPECT_EQ(rookie_news.honours[0].player_id, rookie.id);
    EXPECT_EQ(AWARD_WORLD::award_kinds(rookie), std::vector<int32_t>{AWARD_ROOKIE_OF_THE_YEAR});
    EXPECT_EQ(r.records.team(1)->finances.player_expenses, 0);
}

TEST(LeagueSeasonAwards, AFieldingAwardGoesToTheBestRegularAtEachPositionThatWasFielded) {
    // 162 games: a regular has more than 97 starts at a position, a pitcher more than 24. The best regular
    // with a score above 0 wins; else the best regular; else the player with the most starts there.
    AWARD_WORLD w;
    AWARD_NEWS news;
    PLAYER& part_time = w.fielder(1, 6, 97);
    PLAYER& shortstop = w.fielder(2, 6, 98);
    w.fielder(1, 1, 24);
    PLAYER& pitcher = w.fielder(2, 1, 25);
    PLAYER& negative = w.fielder(1, 2, 150);
    w.records.player(negative.id)->lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(0)->plays = 40;
    PLAYER& worse = w.fielder(2, 2, 150);
    w.records.player(worse.id)->lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(0)->plays = 30;
    w.league->give_defense_awards();
    EXPECT_EQ(AWARD_WORLD::award_kinds(shortstop), std::vector<int32_t>{AWARD_DEFENSE});
    EXPECT_EQ(shortstop.lists().awards.get_as<PLAYER_AWARD>(0)->position, 6);
    EXPECT_TRUE(AWARD_WORLD::award_kinds(part_time).empty());
    EXPECT_EQ(pitcher.lists().awards.get_as<PLAYER_AWARD>(0)->position, 1);
    // Two regular catchers below 0: the less bad one.
    EXPECT_EQ(AWARD_WORLD::award_kinds(negative), std::vector<int32_t>{AWARD_DEFENSE});
    EXPECT_TRUE(AWARD_WORLD::award_kinds(worse).empty());
    ASSERT_EQ(news.defense_news.size(), 2u);  // one per sub-league, the second empty
    const std::string& text = news.defense_news[0];
    EXPECT_EQ(text.rfind("0:\nPitcher: ", 0), 0u) << text;
    EXPECT_NE(text.find("\nCatcher: "), std::string::npos) << text;
    EXPECT_NE(text.find("\nShortstop: "), std::string::npos) << text;
    EXPECT_EQ(text.find("Second Baseman"), std::string::npos) << text;  // nobody played there
    EXPECT_EQ(news.defense_news[1], "1:\n");
    EXPECT_EQ(w.league->awards_announced, 1);
}

TEST(LeagueSeasonAwards, APositionWithoutARegularGoesToThePlayerWhoStartedThereMostOften) {
    AWARD_WORLD w;
    AWARD_NEWS news;
    w.fielder(1, 4, 40);
    PLAYER& most = w.fielder(2, 4, 60);
    w.league->give_defense_awards();
    EXPECT_EQ(AWARD_WORLD::award_kinds(most), std::vector<int32_t>{AWARD_DEFENSE});
    EXPECT_EQ(most.lists().awards.get_as<PLAYER_AWARD>(0)->position, 4);
    EXPECT_NE(news.defense_news[0].find("\nSecond Baseman: "), std::string::npos) << news.defense_news[0];
}

TEST(LeagueSeasonAwards, TheManagerOfTheYearComesFromTheBestSeasonWhoseManagerSawItThrough) {
    AWARD_WORLD w;
    AWARD_NEWS news;
    for (int32_t id = 1; id <= 4; ++id) w.records.team(id)->g = 162;
    w.records.team(1)->pct = 0.450;
    w.records.team(2)->pct = 0.600;  // the best season, but its manager came late
    w.records.team(3)->pct = 0.550;
    w.records.team(4)->pct = 0.500;
    COACH& late = w.records.add_coach();
    w.records.team(2)->staff[TEAM_STAFF_MANAGER] = late.id;
    late.get_team_history(2030, 2, true)->g = 151;  // 11 games short
    COACH& steady = w.records.add_coach();
    w.records.team(1)->staff[TEAM_STAFF_MANAGER] = steady.id;
    TEAM_HISTORY* steady_record = steady.get_team_history(2030, 1, true);
    steady_record->g = 152;  // 10 short: enough
    HUMAN_MANAGER& human = w.records.add_manager();
    w.records.team(3)->human_team = 1;
    w.records.team(3)->human_id = human.id;
    TEAM_HISTORY* human_record = human.get_team_history(3, 2030, true);
    human_record->g = 162;
    w.league->awards_announced = 0;
    w.league->give_manager_of_the_year_award();
    EXPECT_EQ(late.get_team_history(2030, 2, false)->manager_of_the_year, 0);
    EXPECT_EQ(steady_record->manager_of_the_year, 1);
    EXPECT_EQ(human_record->manager_of_the_year, 1);
    ASSERT_EQ(news.manager_news.size(), 2u);
    EXPECT_EQ(news.manager_news[0].manager, &steady);
    EXPECT_EQ(news.manager_news[0].team_id, 1);
    EXPECT_EQ(news.manager_news[1].manager, &human);
    EXPECT_EQ(news.manager_news[1].sub_league, 1);
    EXPECT_EQ(news.manager_storylines, (std::vector<std::pair<int32_t, bool>>{{21, false}, {21, true}}));
    EXPECT_EQ(w.league->awards_announced, 0);  // the manager award leaves the mark alone
}

}  // namespace
