// The articles of a season beyond the games: league events, awards and leaders, the Hall of Fame, the final,
// trades, suspensions and the trainer's setback letter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "letters_world.h"
#include "model/contracts/trade.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team_identity.h"
#include "news/articles.h"

namespace {

using news_test::LETTERS_WORLD;

class SeasonArticles : public LETTERS_WORLD {
protected:
    // Every category answers "C<id>" and its first text argument in brackets.
    // The others answer "C<id>" alone.
    bool load_marker_texts_with_text(const std::vector<int32_t>& ids, const std::vector<int32_t>& plain = {}) {
        std::string body;
        for (int32_t id : ids) {
            const std::string n = std::to_string(id);
            body += "<TEXT_CATEGORY id=\"" + n + "\"><TEXT_OBJECT id=\"" + n + "01\" text=\"C" + n +
                    "&lt;[%string]&gt;\"/></TEXT_CATEGORY>";
        }
        for (int32_t id : plain) {
            const std::string n = std::to_string(id);
            body += "<TEXT_CATEGORY id=\"" + n + "\"><TEXT_OBJECT id=\"" + n + "01\" text=\"C" + n +
                    "\"/></TEXT_CATEGORY>";
        }
        return load_texts(body);
    }
    std::vector<std::string> subjects() const {
        std::vector<std::string> all;
        for (int32_t i = 0; i < count(); ++i) all.push_back(subject(i));
        return all;
    }
};

TEST_F(SeasonArticles, LeagueEvents) {
    ASSERT_TRUE(load_marker_texts_with_text({80, 62, 63, 64, 65, 66, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79}));
    // The end of the season is announced; with the playoffs disabled their start is not.
    league->playoffs_disabled = 1;
    send_league_event_news(13, *league);
    send_league_event_news(15, *league);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(subject(0), "C80<Regular Season ends>");
    EXPECT_EQ(message(0)->recipient_manager_id, RECIPIENT_WHOLE_LEAGUE);
    EXPECT_EQ(message(0)->sender_kind, MESSAGE_SENDER_LEAGUE);

    // Type 13 names the clubs of the playoff series.
    auto* series = new PLAYOFF_FIXTURE();
    series->team_id0 = 1;
    series->team_id1 = 2;
    league->playoff_fixtures.add(series);
    send_league_event_news(13, *league);
    EXPECT_EQ(body(1), "C74<" + std::string(get_link_tag(*team(1), true, false).c_str()) + " and " +
                           get_link_tag(*team(2), true, false).c_str() + ">");

    // Opening day without games: the list is a line break alone.
    send_league_event_news(12, *league);
    EXPECT_EQ(body(2), "C73<\n>");

    // The offseason's arbitration article needs the financial rules and arbitration years.
    struct CASE {
        uint8_t financials;
        int16_t arbitration_years;
        int32_t articles;
    };
    for (const CASE& c : {CASE{0, 3, 1}, CASE{1, 0, 1}, CASE{1, 3, 2}}) {
        league->rules_financials = c.financials;
        league->rules_salary_arbitration_minimum_years = c.arbitration_years;
        const int32_t before = count();
        send_league_event_news(16, *league);
        EXPECT_EQ(count() - before, c.articles);
        if (c.articles == 2) {
            EXPECT_EQ(subject(count() - 1), "C80<The Arbitration Period Begins>");
        }
    }

    // The inaugural draft reaches the managers by subscription, every other event the whole league.
    send_league_event_news(1, *league);
    EXPECT_EQ(last()->recipient_manager_id, 0);
    send_league_event_news(19, *league);
    EXPECT_EQ(last()->recipient_manager_id, RECIPIENT_WHOLE_LEAGUE);
    // Types the calendar does not announce post nothing.
    const int32_t before = count();
    send_league_event_news(20, *league);
    send_league_event_news(14, *league);  // no All-Star clubs
    EXPECT_EQ(count(), before);
}

TEST_F(SeasonArticles, DraftEventsNameThePoolAsItStandsThatDay) {
    ASSERT_TRUE(load_marker_texts_with_text({80, 62, 64}));
    // Three amateurs on offer; the drafts' pools were never gathered (a world just loaded keeps none).
    for (const char* last : {"Ash", "Birch", "Cedar"}) {
        PLAYER* amateur = add_player("Ed", last, 0, 18, 6);
        amateur->league_id = 0;
        amateur->draft_eligible = 1;
    }
    ASSERT_EQ(league->draft.pool.get_count(), 0);
    send_league_event_news(1, *league);
    EXPECT_EQ(body(0), "C62<3>");
    // The revealed pool lists its drawn prospects behind the category's text.
    league->draft_pool_reveal_days = 20;
    send_league_event_news(3, *league);
    EXPECT_EQ(body(1).substr(0, 8), "C64<20>\n");
    EXPECT_NE(body(1).find("seem to be:\n"), std::string::npos) << body(1);
    EXPECT_NE(body(1).find("-year-old shortstop out of high-school."), std::string::npos) << body(1);
}

// The clubs of an expansion are those still marked for their expansion draft, not every club added since the
// world was made (an earlier expansion's club keeps that mark).
TEST_F(SeasonArticles, ExpansionArticlesNameTheClubsAwaitingTheirExpansionDraft) {
    ASSERT_TRUE(load_marker_texts_with_text({80, 384}));
    team(1)->added_later = 1;
    team(2)->expansion_team = 1;
    send_league_event_news(7, *league);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(body(0), "C384<Harbor Hawks>");
    send_league_evolution_news(*league, EVOLUTION_EXPANSION, true, 0);
    ASSERT_EQ(count(), 2);
    EXPECT_NE(body(1).find("The new teams are the Harbor Hawks and the %t2."), std::string::npos) << body(1);
}

TEST_F(SeasonArticles, AwardsPickTheirCategoriesAndSummaries) {
    ASSERT_TRUE(load_marker_texts({32, 33, 34, 35, 36, 37, 38, 39, 46, 47, 52, 53, 54, 55, 56, 57, 58, 59, 92, 93, 94,
                                   95}));
    PLAYER& batter = *player(1);
    PLAYER& pitcher = *player(2);
    auto* season = new BASIC_BATTING_STATS();
    season->year = 2031;
    season->team_id = 1;
    season->league_id = 1;
    season->level_id = 1;
    season->split_id = 1;
    season->g = 15;
    batter.lists_part().season_batting_lines.add(season);
    // Player of the Week: the summary once the club has played 15 games.
    team(1)->g = 14;
    send_player_of_the_week_news(batter, team(1), league, sub_league);
    EXPECT_EQ(subject(0), "C32");
    EXPECT_EQ(body(0), "C33\n\n");
    team(1)->g = 15;
    send_player_of_the_week_news(batter, team(1), league, sub_league);
    EXPECT_EQ(body(1), "C33\n\nC92");
    send_player_of_the_week_news(pitcher, team(2), league, sub_league);
    EXPECT_EQ(subject(2), "C35");
    EXPECT_EQ(body(2).substr(0, 3), "C34");

    struct CASE {
        int32_t role;
        void (*send)(PLAYER&, TEAM*, LEAGUE*, SUB_LEAGUE*);
        const char* subject;
        const char* body;
    };
    const std::vector<CASE> cases = {
        {11, send_pitcher_of_the_month_news, "C37", "C36"},
        {12, send_pitcher_of_the_month_news, "C39", "C38"},
        {11, send_rookie_award_news, "C55", "C54"},
        {13, send_rookie_award_news, "C56", "C57"},
    };
    for (const CASE& c : cases) {
        pitcher.role = static_cast<uint8_t>(c.role);
        c.send(pitcher, team(2), league, sub_league);
        EXPECT_EQ(subject(count() - 1), c.subject);
        EXPECT_EQ(body(count() - 1).substr(0, 3), c.body);
    }
    // A rookie award without a club posts nothing; the manager award names no player.
    const int32_t before = count();
    send_rookie_award_news(batter, nullptr, league, sub_league);
    EXPECT_EQ(count(), before);
    send_manager_award_news(*coach(1), team(1), league, sub_league);
    EXPECT_EQ(subject(count() - 1), "C59");
    EXPECT_EQ(last()->player_ids[0], 0);
    EXPECT_EQ(last()->team_ids[0], 1);
}

TEST_F(SeasonArticles, BattingLeadersAndTheHallOfFame) {
    ASSERT_TRUE(load_marker_texts_with_text({420}, {418, 419, 421, 422, 423, 424, 425, 426, 427}));
    // The league leaders step (LEAGUE::record_season_leaders) picks the article; each names its categories, and
    // the triple crown its ordinal among the league's recorded ones.
    struct CASE {
        void (*send)(PLAYER&, LEAGUE*, SUB_LEAGUE*);
        const char* subject;
        const char* body;
    };
    league->add_accomplishment(9, player(1)->id, 1, league->season_year, 0, 0, 0, 0, 0);
    for (const CASE& c : {CASE{send_batting_triple_crown_news, "C421", "C420"}, CASE{send_batting_400_news, "C422", "C423"},
                          CASE{send_batting_title_news, "C418", "C419"}}) {
        db->free_messages();
        c.send(*player(1), league, sub_league);
        ASSERT_EQ(count(), 1);
        EXPECT_EQ(subject(0), c.subject);
        EXPECT_EQ(body(0).substr(0, 4), c.body);
        EXPECT_EQ(message(0)->player_ids[0], player(1)->id);
    }
    // The second crown of the league.
    league->add_accomplishment(9, player(2)->id, 2, league->season_year, 0, 0, 0, 0, 0);
    db->free_messages();
    send_batting_triple_crown_news(*player(2), league, sub_league);
    EXPECT_EQ(body(0), "C420<2nd>");
    // A Hall of Fame pitcher: a starter when more than half his games were starts.
    PLAYER& pitcher = *player(2);
    for (const auto& [starts, category] : {std::pair{250, "C426"}, std::pair{251, "C427"}}) {
        db->free_messages();
        pitcher.pitching_stats().g = 500;
        pitcher.pitching_stats().gs = static_cast<int16_t>(starts);
        send_player_career_news(pitcher, league);
        EXPECT_EQ(subject(0), "C424");
        EXPECT_EQ(body(0), category);
    }
}

TEST_F(SeasonArticles, TheFinalAndItsSeries) {
    ASSERT_TRUE(load_marker_texts_with_text({438, 439}));
    league->league_playoffs.max_round = 3;
    auto* series = new PLAYOFF_FIXTURE();
    series->team_id0 = 2;
    series->team_id1 = 1;
    series->result0 = 3;
    series->result1 = 4;
    league->playoff_fixtures.add(series);
    struct CASE {
        int16_t round;
        int32_t parent;
        int32_t articles;
    };
    for (const CASE& c : {CASE{1, 0, 0}, CASE{2, 7, 0}, CASE{2, 0, 1}}) {
        db->free_messages();
        league->league_playoffs.round = c.round;
        league->parent_league_id = c.parent;
        send_playoff_game_news(*league, *team(2), *team(1), 2, 5, nullptr);
        ASSERT_EQ(count(), c.articles);
    }
    EXPECT_EQ(body(0), "C439<4-3>");
    EXPECT_EQ(last()->team_ids[0], 1);  // the winner first
    EXPECT_EQ(last()->team_ids[1], 2);
}

TEST_F(SeasonArticles, TradeSidesAndSuspensions) {
    TRADE trade;
    trade.team_ids[0] = 1;
    trade.team_ids[1] = 2;
    EXPECT_EQ(describe_traded_side(trade, 0), "nothing");
    ASSERT_TRUE(trade.add_player_id(0, 1));
    EXPECT_EQ(describe_traded_side(trade, 0).find(" and"), std::string::npos);
    // A player who came from a Double A club.
    auto* affiliate = new TEAM(ZIRK_STRING("Dunmore"), ZIRK_STRING("DUN"), ZIRK_STRING("Ducks"));
    affiliate->league_id = 1;
    affiliate->level = 3;
    db->add_team(affiliate);
    player(1)->last_team_id = affiliate->team_id;
    EXPECT_EQ(describe_traded_side(trade, 0), "30-year-old  minor league first baseman " +
                                                  std::string(player(1)->get_link_tag(true).c_str()));

    ASSERT_TRUE(load_marker_texts_with_text({664, 665}));
    player(2)->suspension_games_left = 162;
    send_drug_suspension_news(*player(2), team(2));
    ASSERT_GE(count(), 1);
    EXPECT_EQ(subject(0), "C665<162>");
    EXPECT_EQ(body(0).substr(0, 9), "C664<162>");
    bool history = false;
    for (const auto& line : logs.lines) history = history || line.text.find("Suspended 162 games for failing a drug test.") == 0;
    EXPECT_TRUE(history);
}

TEST_F(SeasonArticles, Injuries) {
    ASSERT_TRUE(load_marker_texts_with_text({407, 408}, {401, 402, 403, 404, 405, 406, 409, 410}));
    PLAYER& hurt = *player(1);
    // In a game (the opponent given): the kind of injury picks the categories.
    struct CASE {
        uint8_t day_to_day, career_ending;
        const char* subject;
        const char* body;
    };
    for (const CASE& c : {CASE{0, 0, "C401", "C402"}, CASE{1, 0, "C404", "C403"}, CASE{0, 1, "C406", "C405"}}) {
        hurt.injury_dtd_injury = c.day_to_day;
        hurt.injury_career_ending = c.career_ending;
        send_injury_news(hurt, *team(1), team(2), nullptr, false, ZIRK_STRING(""));
        EXPECT_EQ(subject(count() - 1), c.subject);
        EXPECT_EQ(body(count() - 1).substr(0, 4), c.body);
        EXPECT_EQ(last()->category, MESSAGE_CATEGORY_INJURY_NEWS);
    }
    hurt.injury_dtd_injury = hurt.injury_career_ending = 0;
    // Outside a game: the incident, in title case in the subject.
    send_injury_news(hurt, *team(1), nullptr, nullptr, false, ZIRK_STRING("sprained his ankle while fishing"));
    EXPECT_EQ(subject(count() - 1), "C408<Sprained His Ankle While Fishing>");
    EXPECT_EQ(body(count() - 1).substr(0, 38), "C407<sprained his ankle while fishing>");
    // Naming the injury's record, which is missing: nothing.
    const int32_t before = count();
    send_injury_news(hurt, *team(1), nullptr, nullptr, true, ZIRK_STRING(""));
    EXPECT_EQ(count(), before);
}

TEST_F(SeasonArticles, TheSetbackLetter) {
    player(1)->injury_left = 20;
    send_injury_setback_letter(*player(1), *team(1));
    ASSERT_EQ(count(), 1);
    EXPECT_NE(body(0).find("has suffered a setback in his recovery from injury. It will now take at least "),
              std::string::npos)
        << body(0);
    EXPECT_EQ(message(0)->recipient_manager_id, manager()->id);
}

}  // namespace
