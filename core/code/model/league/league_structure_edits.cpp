// The edits of a league's shape (see league_structure_edits.h).
#include "model/league/league_structure_edits.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"

namespace {

void rebuild_playoffs(LEAGUE& league) { league.reset_custom_playoffs(); }

// Takes every slot of the team out of the league's divisions.
void remove_team_slots(LEAGUE& league, int32_t team_id) {
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        SUB_LEAGUE* sub_league = league.get_sub_league(s);
        if (sub_league == nullptr) continue;
        for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
            DIVISION* division = sub_league->get_division(d);
            if (division == nullptr) continue;
            division->teams.erase(std::remove(division->teams.begin(), division->teams.end(), team_id),
                                  division->teams.end());
        }
    }
}

// Takes the team out of the league without touching the playoffs or the draft order.
void release_team(LEAGUE& league, int32_t team_id) {
    remove_team_slots(league, team_id);
    TEAM* team = lookups().team(team_id);
    if (team == nullptr) return;
    for (int32_t affiliate_id : team->affiliates) {
        if (affiliate_id > 0) remove_affiliate(*team, affiliate_id, true);
    }
    team->list_roster();
    PTRARRAY players{0, 0};
    team->copy_player_list(players);
    for (int32_t i = 0; i < players.get_count(); ++i) {
        if (PLAYER* player = players.get_as<PLAYER>(i)) team->make_player_free_agent(*player, true, false);
    }
    std::fill(std::begin(team->roster), std::end(team->roster), 0);
    std::fill(std::begin(team->secondary_roster), std::end(team->secondary_roster), 0);
    team->player_list.set_element_destructor(nullptr);
    team->player_list.remove_all();
    PTRARRAY staff{0, 0};
    team->list_staff(staff);
    for (int32_t i = 0; i < staff.get_count(); ++i) {
        if (COACH* coach = staff.get_as<COACH>(i)) team->release_coach(*coach, true);
    }
    // A human manager leaves the team as after a dismissal, without the news.
    if (team->human_id != 0) {
        if (HUMAN_MANAGER* manager = lookups().human_manager(team->human_id)) manager->retire();
        team->human_team = 0;
        team->human_id = 0;
    }
    if (team->parent_team_id != 0) {
        if (TEAM* parent = lookups().team(team->parent_team_id)) remove_affiliate(*parent, team_id, false);
    }
    team->inactive = 1;
}

void empty_division(LEAGUE& league, DIVISION& division) {
    while (division.get_team_count() > 0) {
        const int32_t before = division.get_team_count();
        release_team(league, division.get_team_id(0));
        if (division.get_team_count() >= before) division.teams.erase(division.teams.begin());
    }
}

}  // namespace

void add_sub_league(LEAGUE& league) {
    if (league.sub_leagues.get_count() != 1) return;
    auto* sub_league = new (std::nothrow) SUB_LEAGUE(1, "Sub League 2");
    if (sub_league == nullptr) return;
    sub_league->abbr = "SL2";
    sub_league->gender = 0;
    sub_league->designated_hitter = 0;
    league.sub_leagues.add(sub_league);
    add_division(league, 1);
}

bool add_division(LEAGUE& league, int32_t sub_league_index) {
    SUB_LEAGUE* sub_league = league.get_sub_league(sub_league_index);
    if (sub_league == nullptr) return false;
    // The count plus one: after a middle division was removed the new one repeats the last one's id and name.
    const int32_t id = sub_league->divisions.get_count() + 1;
    auto* division = new (std::nothrow) DIVISION(id, ("Division " + std::to_string(id)).c_str());
    if (division == nullptr) return false;
    sub_league->divisions.add(division);
    rebuild_playoffs(league);
    return true;
}

void remove_division(LEAGUE& league, int32_t sub_league_index, int32_t division_index) {
    SUB_LEAGUE* sub_league = league.get_sub_league(sub_league_index);
    DIVISION* division = sub_league != nullptr ? sub_league->get_division(division_index) : nullptr;
    if (division == nullptr) return;
    empty_division(league, *division);
    sub_league->divisions.remove_at(division_index);
    league.draft.make_random_draft_order();
    rebuild_playoffs(league);
}

void remove_sub_league(LEAGUE& league, int32_t sub_league_index) {
    SUB_LEAGUE* sub_league = league.get_sub_league(sub_league_index);
    if (sub_league == nullptr) return;
    for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
        if (DIVISION* division = sub_league->get_division(d)) empty_division(league, *division);
    }
    league.sub_leagues.remove_at(sub_league_index);
    if (league.sub_leagues.get_count() == 1) {
        SUB_LEAGUE* left = league.get_sub_league(0);
        left->id = 0;
        for (int32_t d = 0; d < left->divisions.get_count(); ++d) {
            const DIVISION* division = left->get_division(d);
            for (int32_t slot = 0; division != nullptr && slot < division->get_team_count(); ++slot) {
                if (TEAM* team = lookups().team(division->get_team_id(slot))) team->sub_league_id = 0;
            }
        }
    }
    league.draft.make_random_draft_order();
    rebuild_playoffs(league);
}

void remove_team_from_league(LEAGUE& league, int32_t team_id) {
    release_team(league, team_id);
    league.draft.make_random_draft_order();
    rebuild_playoffs(league);
}

bool move_team_to_league(LEAGUE& league, int32_t team_id, int32_t target_league_id, int32_t target_sub_league_index,
                         int32_t target_division_index) {
    TEAM* team = lookups().team(team_id);
    LEAGUE* target = lookups().league(target_league_id);
    DIVISION* division = target != nullptr ? target->get_division(target_sub_league_index, target_division_index) : nullptr;
    // The target is checked first: a team taken out with nowhere to go would be in no league.
    if (team == nullptr || division == nullptr) return false;
    remove_team_slots(league, team_id);
    league.draft.make_random_draft_order();
    if (!division->add_team_id(team_id)) return false;
    team->sub_league_id = target_sub_league_index;
    team->league_id = target_league_id;
    team->level = target->league_level;
    ++team_level_changes();
    target->draft.make_random_draft_order();
    if (target->parent_league_id != 0) {
        for (int32_t affiliate_id : team->affiliates) {
            if (affiliate_id > 0) remove_affiliate(*team, affiliate_id, true);
        }
    } else {
        if (team->parent_team_id != 0) {
            if (TEAM* parent = lookups().team(team->parent_team_id)) remove_affiliate(*parent, team_id, true);
        }
        team->parent_team_id = 0;
    }
    if (target->league_state <= 1) {
        reset_season_stats(*team);
        team->clear_game_results();
    }
    team->list_roster();
    for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
        if (PLAYER* player = team->player_list.get_as<PLAYER>(i)) player->league_id = target_league_id;
    }
    PTRARRAY staff{0, 0};
    team->list_staff(staff);
    for (int32_t i = 0; i < staff.get_count(); ++i) {
        if (COACH* coach = staff.get_as<COACH>(i)) coach->league_id = target_league_id;
    }
    if (team->human_id != 0) {
        if (HUMAN_MANAGER* manager = lookups().human_manager(team->human_id)) manager->league_id = target_league_id;
    }
    return true;
}
