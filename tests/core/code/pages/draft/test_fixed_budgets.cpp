// An inaugural draft with fixed team budgets: the commissioner's budget settings on the rules tab, the
// money rows and the owner's approval in the room, the draft's budget test and the budgets kept by save
// and load.
#include "dialogs/player_action_menu.h"
#include "dialogs/player_actions.h"
#include "draft_page_fixture.h"
#include "model/league/draft_budgets.h"
#include "model/world/nation.h"
#include "mytools/number_helpers.h"

namespace draft_page_test {

namespace {

// The teams of the league in the league's order.
std::vector<TEAM*> league_teams(const LEAGUE& league) {
    PTRARRAY list;
    league.get_teams(list);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.get_count(); ++i) teams.push_back(list.get_as<TEAM>(i));
    return teams;
}

}  // namespace

TEST_F(DRAFT_PAGE_TEST, TheCommissionerSetsFixedBudgetsWhichSurviveSaveAndLoad) {
    ASSERT_EQ(run_to_notice(), 28);
    manager()->set_commissioner_rights(true);
    const auto yes_no_box = [](WM_SCREEN_OBJECT* frame) -> WM_LIST_BOX* {
        std::vector<WM_LIST_BOX*> boxes;
        find_all(frame, boxes);
        for (WM_LIST_BOX* box : boxes)
            if (item_texts(box) == std::vector<std::string>{"YES", "No"}) return box;
        return nullptr;
    };
    open_draft(DRAFT_TAB_RULES);
    ASSERT_NE(page(), nullptr);
    // Off: the option's box, no budget rows.
    ASSERT_NE(yes_no_box(page()->frame), nullptr);
    EXPECT_FALSE(shows("Team Draft Budget"));
    ASSERT_FALSE(uses_fixed_draft_budgets(*league()));

    // On: the demands and budgets are worked out, every team gets the league's budget.
    yes_no_box(page()->frame)->select_value(1, false);
    frame(4);
    ASSERT_TRUE(uses_fixed_draft_budgets(*league()));
    const int32_t budget = league()->draft_value_baseline;
    EXPECT_GT(budget, 0);
    const std::vector<TEAM*> teams = league_teams(*league());
    ASSERT_EQ(teams.size(), 8u);
    for (const TEAM* t : teams) EXPECT_EQ(t->draft_budget, budget) << t->team_id;
    draft().collect_draft_pool();
    int32_t asking = 0;
    for (int32_t i = 0; i < draft().pool.get_count(); ++i) asking += draft().pool.get_as<PLAYER>(i)->bonus_demand > 0 ? 1 : 0;
    EXPECT_GT(asking, 0);

    // The rebuilt tab shows the budget rows: the league's edit and one per team, in the league's order.
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(shows("Team Draft Budget"));
    EXPECT_TRUE(shows("You may edit each team's budget below:"));
    EXPECT_NE(button(page()->frame, "Apply Budget to all Teams"), nullptr);
    EXPECT_NE(button(page()->frame, "Adjust Budgets using City Population"), nullptr);
    std::vector<WM_TEXT_EDIT*> edits;
    find_all(page()->frame, edits);
    // "Number of Rounds", the league's budget, then the teams.
    ASSERT_EQ(edits.size(), 2u + teams.size());
    ASSERT_EQ(page()->budget_edits.size(), teams.size());

    // A team's budget takes a money text; anything else is refused with a message and changes nothing.
    struct CASE {
        std::string text;
        int32_t expected;
        bool refused;
    };
    TEAM& second = *teams[1];
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(page()->budget_edits[1].first);
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(page()->budget_edits[1].second, second.team_id);
    const std::string amount = database().get_money_string(3000000).c_str();
    for (const CASE& c : {CASE{"lots", budget, true}, CASE{"-5", budget, true}, CASE{"99999999999", budget, true},
                          CASE{amount, 3000000, false}}) {
        page()->notice.clear();
        edit->set_text(c.text.c_str());
        DRAFT_PAGE::handle_callback(edit, reinterpret_cast<intptr_t>(page()), DRAFT_EVENT_TEAM_BUDGET);
        EXPECT_EQ(second.draft_budget, c.expected) << c.text;
        EXPECT_EQ(page()->notice.empty(), !c.refused) << c.text;
    }
    EXPECT_EQ(teams[0]->draft_budget, budget);

    // The league's budget, then "Apply Budget to all Teams".
    WM_TEXT_EDIT* league_edit = edits[1];
    league_edit->set_text(database().get_money_string(4000000).c_str());
    DRAFT_PAGE::handle_callback(league_edit, reinterpret_cast<intptr_t>(page()), DRAFT_EVENT_LEAGUE_BUDGET);
    EXPECT_EQ(league()->draft_value_baseline, 4000000);
    EXPECT_EQ(second.draft_budget, 3000000);
    send(DRAFT_EVENT_APPLY_BUDGET);
    for (const TEAM* t : teams) EXPECT_EQ(t->draft_budget, 4000000) << t->team_id;
    second.draft_budget = 2500000;

    // Save and load keep the option and every budget.
    const int32_t team_id = second.team_id;
    ASSERT_TRUE(open_page(MANAGER_HOME_PAGE_ID, -1, MANAGER_TAB_HOME));
    apply_pages();
    ASSERT_TRUE(database().save_database(false));
    ASSERT_TRUE(database().load_database(true));
    ASSERT_NE(league(), nullptr);
    EXPECT_TRUE(uses_fixed_draft_budgets(*league()));
    EXPECT_EQ(league()->draft_value_baseline, 4000000);
    EXPECT_EQ(database().get_team(team_id)->draft_budget, 2500000);
    EXPECT_EQ(database().get_team(manager()->team_id)->draft_budget, 4000000);

    // Off again: the pool asks nothing.
    open_draft(DRAFT_TAB_RULES);
    yes_no_box(page()->frame)->select_value(0, false);
    frame(4);
    EXPECT_FALSE(uses_fixed_draft_budgets(*league()));
    draft().collect_draft_pool();
    for (int32_t i = 0; i < draft().pool.get_count(); ++i) EXPECT_EQ(draft().pool.get_as<PLAYER>(i)->bonus_demand, 0);
}

TEST_F(DRAFT_PAGE_TEST, TheRoomShowsTheMoneyAndTheOwnerRefusesADemandBeyondTheBudget) {
    ASSERT_EQ(run_to_notice(), 28);
    league()->inaugural_draft_keep_contracts = 1;
    put_on_clock(manager()->team_id);
    PLAYER* player = pool_player();
    ASSERT_NE(player, nullptr);
    player->bonus_demand = 2000000;
    team()->draft_budget = 1000000;
    open_draft(DRAFT_TAB_ROOM);
    drop_on(page()->selected_player_holder, player->id);
    EXPECT_EQ(page()->selected_player_id, player->id);
    EXPECT_TRUE(shows("Demand"));
    EXPECT_TRUE(shows(database().get_money_string(2000000).c_str()));
    EXPECT_TRUE(shows("Owner doesn't approve demand."));
    EXPECT_TRUE(shows("Money Spent"));
    EXPECT_TRUE(shows("Money Left"));
    WM_BUTTON* draft_button = button(page()->frame, "Draft Player");
    ASSERT_NE(draft_button, nullptr);
    EXPECT_EQ(draft_button->enabled, 0);
    // A pick event arriving anyway (a stale page) is refused and changes nothing.
    send(DRAFT_EVENT_DRAFT_PLAYER);
    EXPECT_EQ(player->team_id, 0);
    EXPECT_EQ(newest_message(), "Owner doesn't approve demand.");
    wm_close_all_dialogs();

    // Within the budget the pick goes through; the room then counts his demand as spent.
    team()->draft_budget = 5000000;
    open_draft(DRAFT_TAB_ROOM);
    drop_on(page()->selected_player_holder, player->id);
    EXPECT_FALSE(shows("Owner doesn't approve demand."));
    send(DRAFT_EVENT_DRAFT_PLAYER);
    ASSERT_NE(player->organization_id, 0);
    TEAM* own = database().get_team(player->organization_id);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(organisation_bonus_demands(*own), 2000000);
}

TEST_F(DRAFT_PAGE_TEST, TheBudgetTestOfAnInauguralDraftFollowsTheOrganisationsDemands) {
    ASSERT_EQ(run_to_notice(), 28);
    open_draft(DRAFT_TAB_RULES);
    LEAGUE& l = *league();
    TEAM& t = *team();
    l.draft_value_baseline = 10000000;
    l.rules_player_salary[4] = 4000000;
    // An organisation of three players asking 1,000,000 each.
    ASSERT_EQ(organisation_bonus_demands(t), 0);
    std::vector<PLAYER*> signed_up;
    for (int32_t i = 0; signed_up.size() < 3; ++i) {
        PLAYER* p = pool_player(i);
        ASSERT_NE(p, nullptr);
        p->bonus_demand = 1000000;
        ASSERT_TRUE(t.add_player(p, nullptr, 0, false, false, false));
        signed_up.push_back(p);
    }
    ASSERT_EQ(organisation_bonus_demands(t), 3000000);
    struct CASE {
        uint8_t fixed;
        int32_t budget;
        int32_t demand;
        bool strict;
        bool allowed;
        const char* what;
    };
    const CASE cases[] = {
        {0, 0, 9000000, true, true, "without fixed budgets anything goes"},
        {1, 10000000, 4000000, true, true, "70% of the budget for three players"},
        {1, 10000000, 4100000, true, false, "71%: above the cap of three players"},
        {1, 10000000, 4100000, false, true, "71%: the lenient test only asks the whole budget"},
        {1, 10000000, 7000001, false, false, "beyond the whole budget"},
        {1, 8000000, 2100000, true, false, "a cut budget refuses more than a quarter of itself"},
        {1, 8000000, 2000000, true, true, "a quarter of a cut budget"},
    };
    for (const CASE& c : cases) {
        l.inaugural_draft_keep_contracts = c.fixed;
        t.draft_budget = c.budget;
        EXPECT_EQ(fixed_budget_allows(l, t, c.demand, c.strict), c.allowed) << c.what;
    }
    // The draft asks the same question for the team on the clock.
    l.inaugural_draft_keep_contracts = 1;
    t.draft_budget = 10000000;
    put_on_clock(t.team_id);
    PLAYER* candidate = nullptr;
    for (int32_t i = 0; candidate == nullptr; ++i)
        if (PLAYER* p = pool_player(i); p != nullptr && p->organization_id == 0) candidate = p;
    candidate->bonus_demand = 4100000;
    EXPECT_FALSE(draft().can_afford_player(*candidate, true));
    EXPECT_TRUE(draft().can_afford_player(*candidate, false));
}

TEST_F(DRAFT_PAGE_TEST, CityPopulationsShareTheBudgetWithinHalfAndOneAndAHalf) {
    ASSERT_EQ(run_to_notice(), 28);
    open_draft(DRAFT_TAB_RULES);
    LEAGUE& l = *league();
    l.draft_value_baseline = 8000000;
    const std::vector<TEAM*> teams = league_teams(l);
    std::vector<CITY*> cities;
    for (TEAM* t : teams) {
        cities.push_back(database().find_city(t->city_id, t->nation_id));
        ASSERT_NE(cities.back(), nullptr) << t->team_id;
    }
    // Every team in a city of one size: each gets round_up(B - 1).
    for (CITY* c : cities) c->population = 100000;
    for (TEAM* t : teams) t->draft_budget = 0;
    adjust_draft_budgets_by_city_population(l);
    for (TEAM* t : teams) EXPECT_EQ(t->draft_budget, round_up_money_amount(8000000 - 1)) << t->team_id;
    // No population at all changes nothing.
    for (CITY* c : cities) c->population = 0;
    for (TEAM* t : teams) t->draft_budget = 123;
    adjust_draft_budgets_by_city_population(l);
    for (TEAM* t : teams) EXPECT_EQ(t->draft_budget, 123);
}

// "Draft Player" of the player action menu: offered for a free agent of the pool on the draft page while
// the manager's team is on the clock (or to the commissioner), within the owner's budget; it makes the pick.
TEST_F(DRAFT_PAGE_TEST, TheActionMenuDraftsAPoolPlayerForTheTeamOnTheClock) {
    ASSERT_EQ(run_to_notice(), 28);
    PLAYER* player = pool_player();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->free_agent, 0);
    TEAM* other = nullptr;
    for (TEAM* t : league_teams(*league()))
        if (t->team_id != manager()->team_id && other == nullptr) other = t;
    ASSERT_NE(other, nullptr);
    const auto offered = [&]() {
        const PLAYER_ACTION_SITUATION at = current_player_action_situation(player);
        return player_action_is_available(9, PLAYER_ACTION_BASE(player->id, 0, at.page_id), at);
    };
    struct CASE {
        const char* what;
        bool own_turn;
        bool commissioner;
        bool on_draft_page;
        int32_t budget;  // -1: no fixed budgets
        bool expected;
    };
    const CASE cases[] = {
        {"the own turn", true, false, true, -1, true},
        {"another club's turn", false, false, true, -1, false},
        {"another club's turn, for the commissioner", false, true, true, -1, true},
        {"away from the draft page", true, false, false, -1, false},
        {"a demand beyond the budget", true, false, true, 1000, false},
        {"a demand within the budget", true, false, true, 100000000, true},
    };
    for (const CASE& c : cases) {
        put_on_clock(c.own_turn ? manager()->team_id : other->team_id);
        manager()->set_commissioner_rights(c.commissioner);
        league()->inaugural_draft_keep_contracts = c.budget >= 0 ? 1 : 0;
        player->bonus_demand = c.budget >= 0 ? 50000 : 0;
        team()->draft_budget = std::max(c.budget, 0);
        if (c.on_draft_page) {
            open_draft(DRAFT_TAB_ROOM);
        } else {
            ASSERT_TRUE(open_page(MANAGER_HOME_PAGE_ID, -1, MANAGER_TAB_HOME));
            apply_pages();
        }
        EXPECT_EQ(offered(), c.expected) << c.what;
    }
    // The item makes the pick for the team on the clock and clears the page's selection.
    manager()->set_commissioner_rights(false);
    league()->inaugural_draft_keep_contracts = 0;
    player->bonus_demand = 0;
    put_on_clock(manager()->team_id);
    open_draft(DRAFT_TAB_ROOM);
    page()->selected_player_id = pool_player(1)->id;
    wm_system().set_current_area(WM_AREA_MAIN);
    handle_player_action(PLAYER_ACTION_BASE(player->id, 0, DRAFT_PAGE_ID), 9);
    frame(3);
    EXPECT_EQ(player->organization_id, manager()->team_id);
    EXPECT_EQ(page()->selected_player_id, 0);
}

}  // namespace draft_page_test
