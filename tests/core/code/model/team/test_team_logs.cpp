// The team's transaction, news and injury logs and the day's transaction texts.
#include <gtest/gtest.h>

#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "record_world.h"

namespace {

using record_world::LOG_LINE;
using record_world::RECORD_WORLD;

// Drives one team's add_transaction, add_news and add_injury against a recording world and checks
// what reaches the logs. Each test starts with a fresh league and team, makes the calls, then
// compares world.lines, where entries stand in the order written. Team entries carry the bare text
// and the team's id; league entries carry the league's id and put the team's link and a colon
// before the text. Transactions also fill the four strings in transaction_texts.
class TEAM_LOGS : public ::testing::Test {
protected:
    void SetUp() override {
        world.add_league();
        team = &world.add_team(1);
    }
    std::string link() const { return get_html_link(*team, true).c_str(); }

    RECORD_WORLD world;
    TEAM* team = nullptr;
};

TEST_F(TEAM_LOGS, TransactionFlagsChooseTheLogsAndDayTexts) {
    struct CASE {
        bool main;
        bool to_league;
        std::vector<int32_t> kinds;  // the logs written, in order
        bool texts[4];
    };
    const CASE cases[] = {
        {false, false, {TXT_TEAM_ALL_TRANSACTIONS}, {false, true, false, false}},
        {true, false, {TXT_TEAM_TRANSACTIONS, TXT_TEAM_ALL_TRANSACTIONS}, {true, true, false, false}},
        {false, true, {TXT_TEAM_ALL_TRANSACTIONS, TXT_LEAGUE_ALL_TRANSACTIONS}, {false, true, true, false}},
        {true,
         true,
         {TXT_TEAM_TRANSACTIONS, TXT_TEAM_ALL_TRANSACTIONS, TXT_LEAGUE_TRANSACTIONS,
          TXT_LEAGUE_ALL_TRANSACTIONS},
         {true, true, true, true}},
    };
    for (const CASE& c : cases) {
        world.lines.clear();
        // Both records are emptied for each case, because the checks below expect one call's
        // output and nothing left from the case before.
        for (ZIRK_STRING& text : team->transaction_texts) text.assign("");
        EXPECT_TRUE(team->add_transaction("Signed X.", c.main, c.to_league));
        std::vector<int32_t> kinds;
        for (const LOG_LINE& line : world.lines) {
            kinds.push_back(line.kind);
            const bool league_log =
                line.kind == TXT_LEAGUE_TRANSACTIONS || line.kind == TXT_LEAGUE_ALL_TRANSACTIONS;
            EXPECT_EQ(line.entity_id, league_log ? 1 : team->team_id);
            EXPECT_EQ(line.text, league_log ? link() + ": Signed X." : "Signed X.");
        }
        // Comparing whole vectors checks order and number too, so a missing, extra or swapped log
        // entry fails.
        EXPECT_EQ(kinds, c.kinds) << c.main << c.to_league;
        for (int32_t i = 0; i < 4; ++i) {
            std::string expected;
            // Slots 0 and 1 hold the bare text, 2 and 3 the league form with the link. With main
            // false and to_league true, slot 1 is "Signed X." and a newline, slot 2 the same after
            // the link, and 0 and 3 stay empty.
            if (c.texts[i]) expected = (i >= 2 ? link() + ": " : std::string()) + "Signed X.\n";
            EXPECT_STREQ(team->transaction_texts[i].c_str(), expected.c_str()) << i;
        }
    }
}

TEST_F(TEAM_LOGS, SuspendedLogsWriteNothingAndAnswerFalse) {
    world.suspended = true;
    EXPECT_FALSE(team->add_transaction("Signed X.", true, true));
    EXPECT_TRUE(world.lines.empty());
    for (const ZIRK_STRING& text : team->transaction_texts) EXPECT_STREQ(text.c_str(), "");
}

TEST_F(TEAM_LOGS, NewsGoesToTheLeagueOnlyWhenAsked) {
    EXPECT_TRUE(team->add_news("Big news.", false));
    EXPECT_TRUE(team->add_news("Bigger news.", true));
    const std::vector<LOG_LINE> expected = {{TXT_TEAM_NEWS, team->team_id, "Big news."},
                                            {TXT_TEAM_NEWS, team->team_id, "Bigger news."},
                                            {TXT_LEAGUE_NEWS, 1, link() + ": Bigger news."}};
    EXPECT_EQ(world.lines, expected);
}

TEST_F(TEAM_LOGS, InjuriesReachTheLeagueLogOnlyWhileTheLeagueExists) {
    EXPECT_TRUE(team->add_injury("Hurt."));
    EXPECT_EQ(world.lines_of(TXT_LEAGUE_INJURIES, 1), std::vector<std::string>{link() + ": Hurt."});
    world.lines.clear();
    // The league object stays in place and only its flag changes, so the team's own entry must be
    // the sole one.
    world.league(1)->deleted = 1;
    EXPECT_TRUE(team->add_injury("Hurt again."));
    const std::vector<LOG_LINE> expected = {{TXT_TEAM_INJURIES, team->team_id, "Hurt again."}};
    EXPECT_EQ(world.lines, expected);
    world.lines.clear();
    team->league_id = 7;  // no such league
    EXPECT_TRUE(team->add_injury("Hurt once more."));
    EXPECT_EQ(world.lines.size(), 1u);
}

TEST_F(TEAM_LOGS, EmptyTextsAreNotQueued) {
    // An empty text still answers true, unlike suspended logs, which answer false; both leave
    // world.lines empty.
    EXPECT_TRUE(team->add_transaction("", true, true));
    EXPECT_TRUE(team->add_news("", true));
    EXPECT_TRUE(team->add_injury(""));
    EXPECT_TRUE(world.lines.empty());
}

}  // namespace
