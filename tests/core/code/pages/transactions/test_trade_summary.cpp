// The trade summary's pieces that hold without a world: the comma before the last item, the buttons a
// partner grade allows, both managers' sentences, and the tab lists the page chooses by the league.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "pages/transactions/trade_summary.h"
#include "pages/transactions/transactions_page.h"

namespace {

// The function edits its argument in place and turns one comma into " and". Commas inside an
// amount stand between digits and are passed over: in "P Abel, SS Cato, $1,500,000 in cash" the
// two in the amount are skipped and the one after "Cato" is replaced. A text with no other comma,
// or none at all, must come back unchanged.
TEST(TradeSummaryText, TheLastCommaNotAfterADigitBecomesAnd) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a, b", "a and b"},
        {"a, b, c", "a, b and c"},
        {"P Abel, SS Cato, $1,500,000 in cash", "P Abel, SS Cato and $1,500,000 in cash"},
        {"$1,500,000", "$1,500,000"},
        {"nothing", "nothing"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        replace_last_comma_by_and(text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

// From grade 1 up only completing is allowed, and from -3 down only asking about cash, in the rows
// tested. Between them the deadline flag matters for 0 and -1: at 0 it swaps submit and cash for
// complete, at -1 it takes submit away. At -2 both flags give the same buttons.
TEST(TradeSummaryText, PartnerGradeEnablesItsButtons) {
    const struct {
        int32_t grade;
        bool deadline;
        bool complete, submit, cash;
    } cases[] = {
        {5, false, true, false, false},  {1, false, true, false, false}, {1, true, true, false, false},
        {0, false, false, true, true},   {0, true, true, false, false},  {-1, false, false, true, true},
        {-1, true, false, false, true},  {-2, false, false, true, true}, {-2, true, false, true, true},
        {-3, false, false, false, true}, {-5, true, false, false, true}, {-9, false, false, false, true},
    };
    for (const auto& c : cases) {
        // A new summary for each row, so that no button enabled by an earlier grade can carry over
        // into the next check.
        TRADE_SUMMARY summary;
        set_trade_actions_for_grade(summary, c.grade, c.deadline);
        EXPECT_EQ(summary.complete_enabled, c.complete) << c.grade << " " << c.deadline;
        EXPECT_EQ(summary.submit_enabled, c.submit) << c.grade << " " << c.deadline;
        EXPECT_EQ(summary.cash_enabled, c.cash) << c.grade << " " << c.deadline;
        // No grade may switch this button on, whatever the deadline flag.
        EXPECT_FALSE(summary.force_enabled);
    }
}

TEST(TradeSummaryText, ReactionsByGrade) {
    EXPECT_STREQ(partner_reaction_text(0, false),
                 "OK, I have to think about this. Please submit this offer officially, I'll answer shortly.");
    EXPECT_STREQ(partner_reaction_text(0, true),
                 "This is barely fair, so let's trade now before I reconsider.");
    EXPECT_STREQ(partner_reaction_text(-1, true),
                 "I cannot agree to this trade, but it's close to being alright.");
    // The "%n" is expected as it stands: the function returns the raw sentence, with the
    // placeholder still to be filled in.
    EXPECT_STREQ(partner_reaction_text(-7, false),
                 "I am sorry, but unless you put an awesome offer on the table I will not trade %n!");
    // The user's own manager falls silent below -7, with an empty string and not a null pointer,
    // which would fail this comparison. The partner still has a sentence at -9, as the second loop
    // checks.
    EXPECT_STREQ(own_manager_text(-8), "");
    EXPECT_STREQ(own_manager_text(-9), "");
    for (int32_t grade = -7; grade <= 5; ++grade) EXPECT_STRNE(own_manager_text(grade), "") << grade;
    for (int32_t grade = -9; grade <= 5; ++grade)
        EXPECT_STRNE(partner_reaction_text(grade, false), "") << grade;
}

// Main tabs in order, then the entry count: A plain, B the draft pool, C the waiver wire, D both.
TEST(TransactionsTabs, ListsFollowTheDraftAndTheWaiverPeriod) {
    // The count takes in sub tabs too, so the sub tabs number 13, 16, 13 and 15 in the four rows.
    // The waiver period alone adds just its one main tab to the plain list: 19 becomes 20.
    const struct {
        bool draft, waiver;
        size_t count;
        std::vector<std::string> main_tabs;
    } cases[] = {
        {false,
         false,
         19,
         {"Free Agents", "Player Trade", "First-Year Player Draft Order", "Show all Players",
          "Available Personnel", "Transaction News"}},
        {true,
         false,
         22,
         {"Draft Pool", "Free Agents", "Player Trade", "Show all Players", "Available Personnel",
          "Transaction News"}},
        {false,
         true,
         20,
         {"Free Agents", "Waiver Wire", "Player Trade", "First-Year Player Draft Order", "Show all Players",
          "Available Personnel", "Transaction News"}},
        {true,
         true,
         23,
         {"Draft Pool", "Free Agents", "Waiver Wire", "Player Trade", "First-Year Player Draft Order",
          "Show all Players", "Available Personnel", "Transaction News"}},
    };
    for (const auto& c : cases) {
        const std::vector<PANEL_FRAME_TAB> tabs = transactions_tab_list(c.draft, c.waiver);
        EXPECT_EQ(tabs.size(), c.count) << c.draft << c.waiver;
        std::vector<std::string> mains;
        for (const PANEL_FRAME_TAB& tab : tabs)
            if (tab.is_sub_tab == 0) mains.emplace_back(tab.caption);
        EXPECT_EQ(mains, c.main_tabs) << c.draft << c.waiver;
        // In list B the draft order is a sub tab of the draft pool.
        const bool order_sub = std::any_of(tabs.begin(), tabs.end(), [](const PANEL_FRAME_TAB& t) {
            return t.is_sub_tab != 0 && t.caption == "Draft Order";
        });
        // With both periods on, the draft order goes back to being a main tab, so the sub tab is
        // expected for the draft without waivers only.
        EXPECT_EQ(order_sub, c.draft && !c.waiver);
    }
}

// Each of the two tabs depends on its own setting: a waiver period of 5 days doesn't open the
// draft pool, nor does the draft pool flag open the waiver wire. The numbers 0 and 19 also end at
// the free agents, while the trade tab needs neither setting.
TEST(TransactionsTabs, DraftPoolAndWaiverTabsFallBackToTheFreeAgents) {
    const struct {
        uint8_t draft_pool;
        int16_t waiver_days;
        int32_t asked, shown;
    } cases[] = {
        {0, 5, TX_TAB_DRAFT_POOL, TX_TAB_FREE_AGENTS},
        {1, 5, TX_TAB_DRAFT_POOL, TX_TAB_DRAFT_POOL},
        {1, 0, TX_TAB_WAIVERS, TX_TAB_FREE_AGENTS},
        {0, 5, TX_TAB_WAIVERS, TX_TAB_WAIVERS},
        {0, 0, TX_TAB_TRADE, TX_TAB_TRADE},
        {0, 0, 0, TX_TAB_FREE_AGENTS},
        {0, 0, 19, TX_TAB_FREE_AGENTS},
    };
    for (const auto& c : cases) {
        LEAGUE league;
        league.show_draft_pool = c.draft_pool;
        league.rules_waiver_period_length = c.waiver_days;
        EXPECT_EQ(corrected_transactions_tab(league, c.asked), c.shown) << c.asked;
    }
}

}  // namespace
