// TEAM: the computer's active and 40-man rosters. An affiliate's active roster is its roster without the
// disabled, up to the league's limit. A parent team's selection is a stand-in until it is built: its
// rosters stay as the moves leave them.
#include <algorithm>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_roster_fill.h"
#include "model/world/record_lookups.h"
#include "mytools/number_helpers.h"

void TEAM::set_active_roster(bool) {
    if (parent_team_id == 0) return;
    list_roster();
    const LEAGUE* league = lookups().league(league_id);
    const int32_t limit = league != nullptr ? league->rules_active_roster_limit : 0;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* p = player_list.get_as<PLAYER>(i);
        p->was_on_active = 0;
        p->is_active = 0;
    }
    std::fill(std::begin(active_roster), std::end(active_roster), 0);
    int32_t filled = 0;
    for (int32_t id : roster) {
        if (id == 0 || is_on_disabled_list(id, false)) continue;
        if (limit > 0 && filled >= limit) break;
        active_roster[filled++] = id;
        if (PLAYER* p = lookups().player(id)) p->is_active = 1;
    }
}

// --- The roster-need tests (least forms until the computer's own selection of the parent's rosters) ---------

bool TEAM::would_make_active_roster(PLAYER& player, bool refill, bool as_claim) {
    if (refill) list_roster();
    const LEAGUE* league = lookups().league(league_id);
    const LEAGUE* governing = get_governing_league();
    if (league == nullptr || governing == nullptr) return false;
    const int32_t coach = get_evaluating_coach_id();
    const double state_bonus = league->league_state == LEAGUE_STATE_REGULAR_SEASON   ? 0.0
                               : league->league_state == LEAGUE_STATE_SPRING_TRAINING ? 0.01
                                                                                      : 0.02;
    const double kept_bonus = league->league_state == LEAGUE_STATE_REGULAR_SEASON   ? 0.05
                              : league->league_state == LEAGUE_STATE_SPRING_TRAINING ? 0.06
                                                                                     : 0.07;
    const auto grow = [](PLAYER& p, double f) {
        PLAYER_VALUES& v = p.working_values;
        v.overall_value = static_cast<int16_t>(v.overall_value + round_to_int(v.overall_value * f));
        v.offensive_value = static_cast<int16_t>(v.offensive_value + round_to_int(v.offensive_value * f));
        v.pitching_value = static_cast<int16_t>(v.pitching_value + round_to_int(v.pitching_value * f));
    };
    std::vector<PLAYER*> pool;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* p = player_list.get_as<PLAYER>(i);
        if (p == nullptr || p == &player || p->injury_left + p->injury_dl_left >= 30) continue;
        pool.push_back(p);
    }
    if (as_claim) {
        for (int32_t i = 0; i < league->waiver_list.get_count(); ++i) {
            PLAYER* p = league->waiver_list.get_as<PLAYER>(i);
            if (p != nullptr && p != &player && p->claimed_team_id == team_id &&
                std::find(pool.begin(), pool.end(), p) == pool.end())
                pool.push_back(p);
        }
    }
    for (PLAYER* p : pool) {
        compute_player_working_values(coach, *p);
        p->ai_position = p->get_best_position();
        p->was_on_active = is_on_active_roster(p->id) ? 1 : 0;
        p->was_on_secondary = is_on_secondary_roster(p->id) ? 1 : 0;
        double f = get_contract_keep_bonus(*governing, *p) + get_focus_keep_bonus(*p);
        if (p->was_on_active != 0 || p->just_signed != 0) f += kept_bonus;
        grow(*p, f);
    }
    compute_player_working_values(coach, player);
    player.ai_position = player.get_best_position();
    double f = (player.is_on_waivers != 0 || as_claim) ? -0.075 : 0.0;
    f += state_bonus;
    const double keep = get_contract_keep_bonus(*governing, player);
    f += player.is_on_waivers != 0 ? keep / 3.0 : keep;
    if (player.must_be_active != 0) f -= 100.0;
    f += get_focus_keep_bonus(player);
    grow(player, f);
    pool.push_back(&player);

    const int32_t limit = get_active_roster_limit() > 0 ? get_active_roster_limit() : 25;
    FILL_OPTIONS options;
    options.roster_size = limit;
    options.left_hander_rule = true;
    options.first_baseman_rule = true;
    options.completion = true;
    options.foreigner_test = true;
    ROSTER_FILL fill;
    fill.run(*this, *league, make_roster_template(*governing, uses_designated_hitter(), limit, false), options, pool, {});
    return fill.is_chosen(&player);
}

bool TEAM::would_make_secondary_roster(PLAYER& player) {
    const LEAGUE* governing = get_governing_league();
    if (governing == nullptr) return false;
    const int32_t limit = governing->rules_secondary_roster_limit > 0 ? governing->rules_secondary_roster_limit : 40;
    const int32_t coach = get_evaluating_coach_id();
    list_organization();
    compute_player_working_values(coach, player);
    int32_t better = 0;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* p = player_list.get_as<PLAYER>(i);
        if (p == nullptr || p == &player) continue;
        compute_player_working_values(coach, *p);
        if (p->working_values.talent_value > player.working_values.talent_value ||
            (p->working_values.talent_value == player.working_values.talent_value && p->id > player.id))
            ++better;
    }
    return better < limit;
}
