// The rule 5 draft in a made world: the pool and the user's picks, a round of passes ending the draft, a player
// taken from an affiliate, the overall pick numbers, the computer's salary rule, the day's event run to the
// end, and the league's stored form after a draft; and the day's other calls that no longer stand in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "development/coach_generator.h"
#include "development/development_player_services.h"
#include "farm_world.h"
#include "memory_device.h"
#include "model/contracts/contract.h"
#include "model/league/draft.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "simulation/day/day_services.h"

namespace {

using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;

FARM_SETTINGS rule5_farm(const char* name) {
    FARM_SETTINGS settings;
    settings.name = name;
    settings.seed = 11;
    settings.teams = 8;
    settings.affiliate_levels = {2};
    return settings;
}

// The letters of lost players, with the club that received each.
class LOSS_WATCH : public DEVELOPMENT_PLAYER_SERVICES {
public:
    LOSS_WATCH() { install_game_model_services(this); }
    ~LOSS_WATCH() override { install_game_model_services(); }
    LOSS_WATCH(const LOSS_WATCH&) = delete;
    LOSS_WATCH& operator=(const LOSS_WATCH&) = delete;
    void send_rule5_loss_letter(TEAM& team, PLAYER& player) override {
        losses.emplace_back(team.team_id, player.id);
        DEVELOPMENT_PLAYER_SERVICES::send_rule5_loss_letter(team, player);
    }
    std::vector<std::pair<int32_t, int32_t>> losses;
};

// Every organisation player may be taken: long enough a professional, off the 40-man roster.
void expose_everybody(FARM_WORLD& w) {
    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        PLAYER* p = w.database->players.get_as<PLAYER>(i);
        if (p == nullptr || p->organization_id == 0) continue;
        p->pro_service_years = 6;
        p->years_protected_from_rule_5 = 4;
    }
}

RULE5_DRAFT& start_draft(LEAGUE& league, int32_t rounds) {
    league.rules_secondary_roster_limit = 100;
    RULE5_DRAFT& draft = league.rule5_draft;
    draft.league_id = league.league_id;
    draft.rounds = static_cast<uint16_t>(rounds);
    draft.make_order_by_record();
    draft.started = 0;
    draft.finished = 0;
    draft.picked_this_round = 0;
    draft.collect_pool();
    return draft;
}

// A player of the pool on an affiliate of another organisation than the team's.
PLAYER* affiliate_player_for(FARM_WORLD& w, const RULE5_DRAFT& draft, const TEAM& team) {
    for (int32_t i = 0; i < draft.pool.get_count(); ++i) {
        PLAYER* p = draft.pool.get_as<PLAYER>(i);
        const TEAM* own = w.database->get_team(p->team_id);
        if (own != nullptr && own->parent_team_id != 0 && own->parent_team_id != team.team_id) return p;
    }
    return nullptr;
}

std::string history_logs(FARM_WORLD& w) {
    std::string all;
    for (const auto& [name, text] : w.text_logs_beside(TXT_PLAYER_HISTORY)) all += text;
    return all;
}

TEST(Rule5Draft, UserPicksFromThePoolAndAWholeRoundOfPassesEndsTheDraft) {
    FARM_WORLD w(rule5_farm("Rule 5 picks"));
    ASSERT_TRUE(w.ready());
    LOSS_WATCH watch;
    expose_everybody(w);
    LEAGUE& top = *w.top;
    RULE5_DRAFT& draft = start_draft(top, 4);
    ASSERT_GT(draft.pool.get_count(), 0);
    const int32_t teams = top.get_team_count(-1);

    TEAM* first = draft.get_current_team();
    ASSERT_NE(first, nullptr);
    // A protected player is not in the pool and cannot be taken.
    PLAYER* protected_player = affiliate_player_for(w, draft, *first);
    ASSERT_NE(protected_player, nullptr);
    protected_player->is_on_secondary = 1;
    EXPECT_FALSE(draft.make_human_pick(protected_player->id));
    protected_player->is_on_secondary = 0;
    // A full 40-man roster can only pass.
    int32_t on_secondary = 0;
    for (int32_t id : first->secondary_roster) on_secondary += id != 0 ? 1 : 0;
    top.rules_secondary_roster_limit = static_cast<int16_t>(on_secondary);
    EXPECT_FALSE(draft.make_human_pick(protected_player->id));
    top.rules_secondary_roster_limit = 100;
    EXPECT_EQ(draft.current_pick, 1);

    // Round 1: the first team takes a player of another club's affiliate, whose human-run parent hears of it.
    TEAM* parent = w.database->get_team(w.database->get_team(protected_player->team_id)->parent_team_id);
    parent->human_team = 1;
    ASSERT_TRUE(draft.make_human_pick(protected_player->id));
    parent->human_team = 0;
    EXPECT_EQ(protected_player->organization_id, first->team_id);
    EXPECT_EQ(protected_player->must_be_active, 1);
    ASSERT_EQ(watch.losses.size(), 1u);
    EXPECT_EQ(watch.losses[0], std::make_pair(parent->team_id, protected_player->id));
    draft.collect_pool();
    for (int32_t i = 0; i < draft.pool.get_count(); ++i) EXPECT_NE(draft.pool.get_as<PLAYER>(i), protected_player);
    // Everybody else passes round 1; round 2 pick 1 is the overall pick after the whole first round.
    for (int32_t pick = 2; pick <= teams; ++pick) ASSERT_TRUE(draft.make_human_pick(0));
    EXPECT_EQ(draft.last_pick_player_id, -1);
    ASSERT_EQ(draft.current_round, 2);
    ASSERT_EQ(draft.current_pick, 1);
    PLAYER* second = affiliate_player_for(w, draft, *draft.get_current_team());
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(draft.make_human_pick(second->id));
    const std::string expected = "(Round 2, Pick 1, " + std::to_string(teams + 1) + "th overall Pick)";
    EXPECT_NE(history_logs(w).find(expected), std::string::npos) << expected;
    // Round 2 goes on with passes, round 3 passes whole: the draft ends before its fourth round.
    while (draft.current_round == 2) ASSERT_TRUE(draft.make_human_pick(0));
    EXPECT_EQ(draft.finished, 0);
    for (int32_t pick = 1; pick <= teams && draft.finished == 0; ++pick) ASSERT_TRUE(draft.make_human_pick(0));
    EXPECT_EQ(draft.finished, 1);
    EXPECT_EQ(top.show_draft_pool, 0);
}

TEST(Rule5Draft, TheComputerRefusesASalaryFarAboveTheDemand) {
    FARM_WORLD w(rule5_farm("Rule 5 salaries"));
    ASSERT_TRUE(w.ready());
    expose_everybody(w);
    LEAGUE& top = *w.top;
    RULE5_DRAFT& draft = start_draft(top, 1);
    TEAM* team = draft.get_current_team();
    ASSERT_NE(team, nullptr);
    PLAYER* candidate = affiliate_player_for(w, draft, *team);
    ASSERT_NE(candidate, nullptr);
    // The team has nobody on its active roster: anybody would improve it.
    std::fill(std::begin(team->active_roster), std::end(team->active_roster), 0);
    draft.pool.remove_all();
    draft.pool.add(candidate);
    const int64_t asked =
        PLAYER_CONTRACT::make_contract_demand(candidate->id, top.league_id, false).get_average_salary();
    struct CASE {
        int64_t salary;
        bool chosen;
    };
    for (const CASE& c : {CASE{std::max(3 * asked, asked + 1500000) + 1, false}, CASE{asked + 1500000, true},
                          CASE{3 * asked, true}}) {
        candidate->contract = PLAYER_CONTRACT();
        candidate->contract.is_major = 1;
        candidate->contract.years = 1;
        candidate->contract.salary[0] = static_cast<int32_t>(c.salary);
        EXPECT_EQ(draft.choose_player() == candidate, c.chosen) << c.salary << " against " << asked;
        EXPECT_EQ(draft.suggest_player(), c.chosen ? candidate->id : 0);
    }
}

TEST(Rule5Draft, TheDayRunsAComputerLeaguesDraftToTheEndAndTheLeagueStoresAsBefore) {
    FARM_WORLD w(rule5_farm("Rule 5 day"));
    ASSERT_TRUE(w.ready());
    expose_everybody(w);
    LEAGUE& top = *w.top;
    top.rules_secondary_roster_limit = 100;
    top.rule5_draft.rounds = 2;
    DAY_SERVICES services;
    services.start_rule_5_draft(top);
    EXPECT_EQ(top.rule5_draft.current_pick, 1);
    services.auto_draft(top, 4);
    EXPECT_EQ(top.rule5_draft.finished, 1);
    EXPECT_EQ(services.stand_in_calls.count("start_rule_5_draft"), 0u);
    EXPECT_EQ(services.stand_in_calls.count("auto_draft"), 0u);
    // Two more of the day's calls that no longer stand in: a human manager's daily update and a retired
    // coach's successor, who waits for a club.
    HUMAN_MANAGER manager;
    services.manager_daily_update(manager);
    const int32_t coaches = w.database->coaches.get_count();
    const COACH* successor =
        services.create_replacement_coach(*w.database, top, COACH_JOB_HITTING_COACH, false);
    ASSERT_NE(successor, nullptr);
    EXPECT_EQ(successor->team_id, 0);
    EXPECT_EQ(w.database->coaches.get_count(), coaches + 1);
    EXPECT_TRUE(services.stand_in_calls.empty());

    test_support::MEMORY_DEVICE first;
    ASSERT_TRUE(top.put_to_data_device(first));
    LEAGUE read_back;
    test_support::MEMORY_DEVICE source(first.text());
    ASSERT_TRUE(read_back.get_from_data_device(source));
    test_support::MEMORY_DEVICE second;
    ASSERT_TRUE(read_back.put_to_data_device(second));
    EXPECT_TRUE(first.text() == second.text());
}

}  // namespace
