// New teams in a made world: a generic team and an expansion team with their first finances, the affiliates
// new top teams get level by level with the minor leagues' schedules, and the edits of a league's shape.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "creation/team_creation.h"
#include "farm_world.h"
#include "model/league/league_records.h"
#include "model/league/league_structure_edits.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team_history.h"
#include "model/team/team_ideal_roster.h"
#include "model/team/team_identity.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "model/world/world_services.h"

namespace {

using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;

FARM_SETTINGS small_farm(const char* name, std::vector<int32_t> levels) {
    FARM_SETTINGS settings;
    settings.name = name;
    settings.seed = 5;
    settings.teams = 8;
    settings.affiliate_levels = std::move(levels);
    return settings;
}

EXPANSION_TEAM_ENTRY entry_of(const char* name, int32_t selection) {
    EXPANSION_TEAM_ENTRY entry;
    entry.name = name;
    entry.nickname = "Comets";
    entry.abbr = "EXP";
    entry.selection = selection;
    return entry;
}

std::map<int32_t, std::string> names_of(FARM_WORLD& w, const LEAGUE& league) {
    std::map<int32_t, std::string> names;
    for (const TEAM* team : w.teams_of(league))
        names[team->team_id] = std::string(team->name.c_str()) + " " + team->nickname.c_str();
    return names;
}

// The attendance a game the finances expect of the team's fans.
int64_t expected_attendance(const LEAGUE& league, const TEAM& team) {
    const int64_t a = league.rules_average_attendance;
    const int64_t base = std::llround(0.2 * a);
    int64_t e = base + team.finances.fan_interest * std::llround((a - base) / 60.0);
    const PARK* park = gs_game_database->get_park(team.park_id);
    if (park != nullptr && e > park->capacity) e = std::llround(0.99 * park->capacity);
    return e;
}

TEST(TeamCreation, GenericAndExpansionTeamsWithTheirFirstFinances) {
    FARM_WORLD w(small_farm("Creation", {2}));
    ASSERT_TRUE(w.ready());
    LEAGUE& top = *w.top;
    ASSERT_NE(top.rules_financials, 0);
    top.rules_media_contract_fixed = 0;
    top.rules_average_media_contract = 10000000;
    top.rules_average_attendance = 12000;
    top.money_round_step = 100;
    const std::map<int32_t, std::string> before = names_of(w, top);

    TEAM* created = create_league_team(*w.database, top, 1, 0, 0);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(top.get_division(1, 0)->get_team_id(top.get_division(1, 0)->get_team_count() - 1), created->team_id);
    EXPECT_EQ(created->sub_league_id, 1);
    EXPECT_EQ(created->expansion_team, 0);
    EXPECT_NE(created->park_id, 0);
    EXPECT_NE(created->staff[TEAM_STAFF_OWNER], 0);
    EXPECT_STRNE(created->name.c_str(), "Team");
    // A created team's finances: the market of the league's average payroll, 6 (the league's media contract),
    // fan interest 60 and one to seven points more, a budget of last season's income.
    EXPECT_EQ(created->finances.market, 6);
    EXPECT_EQ(created->finances.media_contract, 10000000);
    EXPECT_GE(created->finances.fan_interest, 61);
    EXPECT_LE(created->finances.fan_interest, 67);
    const FINANCIAL_BLOCK& last = created->last_finances;
    EXPECT_EQ(last.media_revenue, 10000000);
    EXPECT_EQ(created->finances.budget,
              (int64_t{last.media_revenue} + last.merchandising_revenue + last.gate_revenue) / 1000 * 1000);
    EXPECT_EQ(last.budget, created->finances.budget);
    EXPECT_GT(last.player_expenses, 0);  // the league's average payroll
    EXPECT_EQ(last.staff_expenses, 0);
    EXPECT_LE(created->finances.cash, top.rules_cash_maximum / 5);
    // Nobody else's names changed.
    for (const auto& [id, name] : before) {
        const TEAM* team = w.database->get_team(id);
        EXPECT_EQ(std::string(team->name.c_str()) + " " + team->nickname.c_str(), name);
    }

    const EXPANSION_TEAM_ENTRY entry = entry_of("Port Fenwick", 101);
    TEAM* expansion = create_expansion_team(*w.database, top, entry);
    ASSERT_NE(expansion, nullptr);
    EXPECT_STREQ(expansion->name.c_str(), "Port Fenwick");
    EXPECT_STREQ(expansion->nickname.c_str(), "Comets");
    EXPECT_EQ(expansion->expansion_team, 1);
    EXPECT_EQ(expansion->sub_league_id, 1);
    EXPECT_EQ(top.get_division(1, 1)->get_team_id(top.get_division(1, 1)->get_team_count() - 1), expansion->team_id);
    // An expansion team starts two market classes lower (70% of the league's media contract), with fan
    // interest 70 and a loyalty of 5 to 9; its owner comes after its finances.
    EXPECT_EQ(expansion->finances.market, 4);
    EXPECT_EQ(expansion->finances.media_contract, 7000000);
    EXPECT_EQ(expansion->finances.fan_interest, 70);
    EXPECT_GE(expansion->finances.fan_loyalty, 5);
    EXPECT_LE(expansion->finances.fan_loyalty, 9);
    EXPECT_DOUBLE_EQ(expansion->finances.ticket_price, top.rules_average_ticket_price);
    EXPECT_NE(expansion->staff[TEAM_STAFF_OWNER], 0);
    // A division that does not exist makes nothing.
    EXPECT_EQ(create_expansion_team(*w.database, top, entry_of("Nowhere", 7)), nullptr);
    EXPECT_EQ(create_league_team(*w.database, top, 2, 0, 0), nullptr);

    struct CASE {
        int32_t games;
        int32_t step;
        int32_t gate_games;
        double attendance_games;
        int32_t budget_multiple;
    };
    for (const CASE& c : {CASE{162, 100, 81, 81.0, 1000}, CASE{161, 100, 80, 80.5, 1000}, CASE{162, 0, 81, 81.0, 10}}) {
        top.rules_schedule_games_per_team = static_cast<int16_t>(c.games);
        top.money_round_step = c.step;
        top.setup_created_team_finances(*created, false);
        const int64_t e = expected_attendance(top, *created);
        EXPECT_EQ(created->last_finances.attendance, std::llround(c.attendance_games * static_cast<double>(e)))
            << c.games;
        EXPECT_EQ(created->last_finances.gate_revenue,
                  static_cast<int32_t>(static_cast<double>(c.gate_games * e) * created->finances.ticket_price))
            << c.games;
        EXPECT_EQ(created->finances.budget % c.budget_multiple, 0) << c.step;
        EXPECT_LE(created->finances.fan_interest, 67);
    }

    // In a minor league: no owner and no finances.
    LEAGUE& minor = *w.affiliates.front();
    TEAM* affiliate = create_league_team(*w.database, minor, 0, 0, created->team_id);
    ASSERT_NE(affiliate, nullptr);
    EXPECT_EQ(affiliate->parent_team_id, created->team_id);
    EXPECT_EQ(affiliate->staff[TEAM_STAFF_OWNER], 0);
    EXPECT_EQ(affiliate->finances.budget, 0);
    EXPECT_EQ(affiliate->finances.market, 0);
}

// The affiliates of each level's minor league that belong to the team, by level.
std::map<int32_t, int32_t> affiliates_by_level(FARM_WORLD& w, const TEAM& team) {
    std::map<int32_t, int32_t> levels;
    for (int32_t id : team.affiliates) {
        if (id <= 0) continue;
        const TEAM* affiliate = w.database->get_team(id);
        EXPECT_EQ(affiliate->parent_team_id, team.team_id);
        ++levels[w.database->get_league(affiliate->league_id)->league_level];
    }
    return levels;
}

TEST(TeamCreation, NewTopTeamsGetOneAffiliateALevelAndTheirMinorLeaguesNewSchedules) {
    FARM_WORLD w(small_farm("Four levels", {2, 3, 4, 5}));
    ASSERT_TRUE(w.ready());
    LEAGUE& top = *w.top;
    const EXPANSION_TEAM_ENTRY first = entry_of("Port Fenwick", 100);
    const EXPANSION_TEAM_ENTRY second = entry_of("Eastmere", 0);
    TEAM* a = create_expansion_team(*w.database, top, first);
    TEAM* b = create_expansion_team(*w.database, top, second);
    ASSERT_TRUE(a != nullptr && b != nullptr);
    w.affiliates[1]->league_state = 2;  // level 3 is in its regular season
    // The schedules are made anew from the leagues' start dates, not from the dates they prefer.
    for (LEAGUE* minor : w.affiliates) {
        minor->start_date.set_date(4, w.today().year, 1);
        minor->preferred_start_date.set_date(6, w.today().year, 1);
    }
    w.ui.dialogs.clear();
    create_affiliates_for_new_teams(*w.database, top, {a, b}, {&first, &second}, true);
    for (LEAGUE* minor : w.affiliates) {
        if (minor->league_state == 2) continue;
        const CALENDAR_DATE first_game = get_league_first_game_date(w.database->world->scheduled_games, minor->league_id);
        EXPECT_TRUE(first_game.is_set()) << minor->name.c_str();
        EXPECT_TRUE(first_game.is_earlier_than(minor->preferred_start_date)) << minor->name.c_str();
    }

    const std::map<int32_t, int32_t> one_each{{2, 1}, {3, 1}, {4, 1}, {5, 1}};
    EXPECT_EQ(affiliates_by_level(w, *a), one_each);
    EXPECT_EQ(affiliates_by_level(w, *b), one_each);
    // The first made the minor leagues' sub-league 1 odd, so the second's affiliates even it out.
    for (int32_t id : b->affiliates) {
        if (id > 0) {
            EXPECT_EQ(w.database->get_team(id)->sub_league_id, 1);
        }
    }
    // First-pass affiliates come without players.
    for (int32_t id : a->affiliates) {
        if (id > 0) {
            EXPECT_EQ(w.database->get_team(id)->get_active_roster_count(), 0);
        }
    }
    ASSERT_EQ(w.ui.dialogs.size(), 1u);
    EXPECT_EQ(w.ui.dialogs[0], "Please wait...|Regenerating Schedules|4");
    for (LEAGUE* minor : w.affiliates) {
        EXPECT_EQ(minor->evolution_season_done, 1);
        EXPECT_EQ(minor->schedule_needs_rebuild, 0);
    }
}

TEST(TeamCreation, ASecondPassFillsTheQuotaFromTheLowestLevelUpWithGeneratedRosters) {
    for (const bool ghosts : {false, true}) {
        FARM_WORLD w(small_farm(ghosts ? "Ghosts" : "Two levels", {2, 3}));
        ASSERT_TRUE(w.ready());
        LEAGUE& top = *w.top;
        top.allow_ghost_players = ghosts ? 1 : 0;
        // Two more slots a team: the established teams average four affiliates.
        for (TEAM* team : w.teams_of(top)) {
            team->affiliates[TEAM_AFFILIATE_SLOTS - 1] = 99990;
            team->affiliates[TEAM_AFFILIATE_SLOTS - 2] = 99991;
        }
        const EXPANSION_TEAM_ENTRY entry = entry_of("Port Fenwick", 0);
        TEAM* team = create_expansion_team(*w.database, top, entry);
        ASSERT_NE(team, nullptr);
        w.ui.dialogs.clear();
        create_affiliates_for_new_teams(*w.database, top, {team}, {&entry}, false);

        const std::vector<int32_t> levels_in_order{2, 3, 3, 2};
        for (size_t slot = 0; slot < levels_in_order.size(); ++slot) {
            const TEAM* affiliate = w.database->get_team(team->affiliates[slot]);
            ASSERT_NE(affiliate, nullptr) << slot;
            EXPECT_EQ(affiliate->level, levels_in_order[slot]) << slot;
        }
        EXPECT_EQ(team->affiliates[4], 0);
        // Only the second pass brings players (its rosters may since have moved within the organisation).
        team->list_organization();
        EXPECT_EQ(team->player_list.get_count() > 0, !ghosts);
        // Left for later: no dialog, the leagues marked.
        EXPECT_TRUE(w.ui.dialogs.empty());
        for (LEAGUE* minor : w.affiliates) {
            EXPECT_EQ(minor->evolution_season_done, 1);
            EXPECT_EQ(minor->schedule_needs_rebuild, 1);
        }
    }
}

TEST(TeamCreation, AnEmptyRosterIsFilledToItsTemplate) {
    LEAGUE league;
    league.rules_active_roster_limit = 25;
    league.ai_rotation_size = 5;
    league.ai_use_of_relievers = 0;
    league.ai_pitcher_stamina = 0;
    // The fill counts against the computer's roster template.
    ROSTER_TEMPLATE places = make_roster_template(league, true, 25, BENCH_COUNTING::USUAL);
    EXPECT_EQ(places.starter_slots, 5);
    EXPECT_EQ(places.reliever_slots, 4);
    EXPECT_EQ(places.infield_bench_slots, 3);
    EXPECT_EQ(places.outfield_bench_slots, 3);
    EXPECT_EQ(places.dh_slots, 1);
    EXPECT_EQ(places.slots_at(2), 2);

    FARM_WORLD w(small_farm("Fill", {2}));
    ASSERT_TRUE(w.ready());
    TEAM* team = create_league_team(*w.database, *w.top, 0, 0, 0);
    ASSERT_NE(team, nullptr);
    const int32_t made = fill_roster_with_generated_players(*w.database, *team);
    EXPECT_GT(made, 20);
    team->list_roster();
    EXPECT_EQ(team->player_list.get_count(), made);
    // Every place but a starter's is taken: a second fill adds nobody but pitchers for the starter places that
    // generated pitchers who do not grade as starters left open (they count as relievers).
    std::set<int32_t> before;
    for (int32_t i = 0; i < team->player_list.get_count(); ++i)
        before.insert(team->player_list.get_as<PLAYER>(i)->id);
    const int32_t more = fill_roster_with_generated_players(*w.database, *team);
    EXPECT_LE(more, places.starter_slots);
    team->list_roster();
    for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
        const PLAYER* player = team->player_list.get_as<PLAYER>(i);
        if (before.count(player->id) == 0) {
            EXPECT_EQ(player->position, 1) << player->id;
        }
    }
}

// --- The edits of a league's shape ---------------------------------------------------------------

TEST(LeagueShapeEdits, SubLeaguesAndDivisionsComeAndGo) {
    FARM_WORLD w(small_farm("Shape", {2}));
    ASSERT_TRUE(w.ready());
    LEAGUE& top = *w.top;
    ASSERT_EQ(top.sub_leagues.get_count(), 2);

    add_sub_league(top);  // a league of two keeps two
    EXPECT_EQ(top.sub_leagues.get_count(), 2);
    EXPECT_FALSE(add_division(top, 5));

    // Three divisions, the middle one removed: the next one is numbered by the count, repeating the last.
    ASSERT_TRUE(add_division(top, 0));
    SUB_LEAGUE* first = top.get_sub_league(0);
    ASSERT_EQ(first->divisions.get_count(), 3);
    EXPECT_EQ(first->get_division(2)->id, 3);
    std::vector<int32_t> removed = first->get_division(1)->teams;
    ASSERT_FALSE(removed.empty());
    remove_division(top, 0, 1);
    ASSERT_EQ(first->divisions.get_count(), 2);
    EXPECT_EQ(first->get_division(1)->id, 3);
    ASSERT_TRUE(add_division(top, 0));
    EXPECT_EQ(first->get_division(2)->id, 3);
    EXPECT_STREQ(first->get_division(2)->name.c_str(), "Division 3");
    for (int32_t id : removed) {
        TEAM* team = w.database->get_team(id);
        EXPECT_EQ(team->inactive, 1);
        team->list_roster();
        EXPECT_EQ(team->player_list.get_count(), 0);
        PTRARRAY staff{0, 0};
        team->list_staff(staff);
        EXPECT_EQ(staff.get_count(), 0);
        EXPECT_FALSE(has_affiliates(*team));
    }

    // Removing the second sub-league leaves one numbered 0, its teams with it.
    const std::vector<int32_t> second = w.database->get_league(top.league_id)->get_sub_league(1)->get_division(0)->teams;
    remove_sub_league(top, 1);
    ASSERT_EQ(top.sub_leagues.get_count(), 1);
    EXPECT_EQ(top.get_sub_league(0)->id, 0);
    for (const TEAM* team : w.teams_of(top)) {
        if (team->inactive == 0) {
            EXPECT_EQ(team->sub_league_id, 0);
        }
    }
    for (int32_t id : second) EXPECT_EQ(w.database->get_team(id)->inactive, 1);
    add_sub_league(top);
    ASSERT_EQ(top.sub_leagues.get_count(), 2);
    EXPECT_STREQ(top.get_sub_league(1)->name.c_str(), "Sub League 2");
    EXPECT_EQ(top.get_sub_league(1)->divisions.get_count(), 1);
}

TEST(LeagueShapeEdits, RemovedTeamsFreeTheirPeopleAndMovedTeamsChangeOrganisation) {
    FARM_WORLD w(small_farm("Moves", {2}));
    ASSERT_TRUE(w.ready());
    LEAGUE& top = *w.top;
    LEAGUE& minor = *w.affiliates.front();
    std::vector<TEAM*> teams = w.teams_of(top);
    ASSERT_GE(teams.size(), 3u);

    // A human-run team taken out of the league: its manager leaves it.
    TEAM& run = *teams[0];
    auto* manager = new HUMAN_MANAGER();
    w.database->add_human_manager(manager);
    manager->join_team(run.team_id, top.league_id, run.team_id);
    run.human_team = 1;
    run.human_id = manager->id;
    const int32_t affiliate_id = run.affiliates[0];
    ASSERT_GT(affiliate_id, 0);
    run.list_roster();
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < run.player_list.get_count(); ++i) players.push_back(run.player_list.get_as<PLAYER>(i));
    remove_team_from_league(top, run.team_id);
    EXPECT_EQ(run.inactive, 1);
    EXPECT_EQ(run.human_id, 0);
    EXPECT_EQ(manager->team_id, 0);
    EXPECT_EQ(w.database->get_team(affiliate_id)->parent_team_id, 0);
    for (const PLAYER* player : players) {
        EXPECT_EQ(player->free_agent, 1);
        EXPECT_EQ(player->team_id, 0);
    }

    // A move to a division that does not exist changes nothing.
    TEAM& mover = *teams[1];
    const int32_t slots_before = top.get_team_count(-1);
    EXPECT_FALSE(move_team_to_league(top, mover.team_id, minor.league_id, 0, 9));
    EXPECT_FALSE(move_team_to_league(top, mover.team_id, 999, 0, 0));
    EXPECT_EQ(top.get_team_count(-1), slots_before);
    EXPECT_EQ(mover.league_id, top.league_id);

    // A top team moved into the minor league in its regular season loses its affiliates and keeps its record.
    ASSERT_TRUE(has_affiliates(mover));
    const int32_t mover_affiliate = mover.affiliates[0];
    minor.league_state = 2;
    mover.w = 7;
    // A coach's kept reputation, read from the levels of his clubs, follows the move.
    COACH coach;
    for (int32_t i = 0; i < 7; ++i) {
        auto* season = new TEAM_HISTORY(mover.team_id);
        season->pct = 0.7;
        season->won_playoffs = 1;
        coach.team_histories().add(season);
    }
    const int32_t top_reputation = coach.get_reputation(*w.database);
    ASSERT_TRUE(move_team_to_league(top, mover.team_id, minor.league_id, 0, 0));
    EXPECT_EQ(coach.get_reputation(*w.database), coach.work_out_reputation(*w.database));
    EXPECT_LT(coach.get_reputation(*w.database), top_reputation);
    EXPECT_EQ(top.get_team_count(-1), slots_before - 1);
    EXPECT_EQ(mover.league_id, minor.league_id);
    EXPECT_EQ(mover.level, minor.league_level);
    EXPECT_FALSE(has_affiliates(mover));
    EXPECT_EQ(w.database->get_team(mover_affiliate)->parent_team_id, 0);
    EXPECT_EQ(mover.w, 7);
    mover.list_roster();
    for (int32_t i = 0; i < mover.player_list.get_count(); ++i)
        EXPECT_EQ(mover.player_list.get_as<PLAYER>(i)->league_id, minor.league_id);

    // An affiliate moved into the top league in spring becomes independent with a clean record.
    TEAM& farm = *w.database->get_team(teams[2]->affiliates[0]);
    const int32_t parent_id = farm.parent_team_id;
    ASSERT_NE(parent_id, 0);
    top.league_state = 1;
    farm.w = 5;
    ASSERT_TRUE(move_team_to_league(minor, farm.team_id, top.league_id, 1, 1));
    EXPECT_EQ(farm.parent_team_id, 0);
    EXPECT_EQ(farm.sub_league_id, 1);
    EXPECT_EQ(farm.w, 0);
    for (int32_t id : w.database->get_team(parent_id)->affiliates) EXPECT_NE(id, farm.team_id);
}

}  // namespace
