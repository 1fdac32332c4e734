// The rule 5 draft run pick by pick: the pool, the order, the picks with their texts, the computer's choice,
// the user's pick and the loops that run it.
#include <algorithm>
#include <string>
#include <vector>

#include "model/contracts/contract.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "zirk/game_random.h"

namespace {

// The players of a position group the computer looks at.
constexpr int32_t LOOKED_AT = 10;
// Codes 0 to 13, the same 14 entries as the text table; choose_player keeps one bucket for each.
constexpr int32_t POSITION_CODES = 14;
// A salary is too high when it is more than three times the demand and above it by more than this.
constexpr int32_t SALARY_MARGIN = 1500000;

// Code 0 and codes outside the table give "-", so a bad code cannot read past the end.
const char* position_code_text(int32_t code) {
    static const char* const TEXTS[] = {"-", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    return code >= 1 && code <= 13 ? TEXTS[code] : "-";
}

// A pitcher goes by his role instead of his position, so pitchers of different roles get their own
// text and their own bucket in choose_player.
int32_t code_of(const PLAYER& player) { return player.position == POSITION_PITCHER ? player.role : player.position; }

std::string team_link(const TEAM& team) { return get_link_tag(team, true, false).c_str(); }

// An id of 0 is an empty slot and is not counted.
int32_t count_secondary(const TEAM& team) {
    int32_t n = 0;
    for (int32_t id : team.secondary_roster) n += id != 0 ? 1 : 0;
    return n;
}

// Full as soon as the count reaches the limit: with a limit of 40, 39 players leave room and 40 do
// not. Without a league there is no limit to read, so the roster counts as full and nobody is
// drafted.
bool secondary_roster_full(const TEAM& team, const LEAGUE* league) {
    return league == nullptr || count_secondary(team) >= league->rules_secondary_roster_limit;
}

// The player's scouted values as the team's scout sees him.
void refill_scouted_values(PLAYER& player, const TEAM& team) {
    const int32_t id = team.staff[TEAM_STAFF_HEAD_SCOUT];
    const COACH* scout = id != 0 ? lookups().coach(id) : nullptr;
    // Without a head scout the player's own values are taken over unchanged, so working_values is
    // filled either way before choose_player sorts by it.
    if (scout == nullptr) {
        player.live_part().working_values = player.values;
        return;
    }
    const bool human_run = team.human_team != 0;
    if (human_run) player.show_ratings_for_team(scout->id);
    player.compute_values(scout, &player.live_part().working_values, human_run, false);
}

}  // namespace

// Compares the player with the weakest active man at his best position, both valued by the team's
// evaluating coach. Pitchers compare by pitching value, others by overall value. An equal value is
// no upgrade: 50 against 50 gives false. With nobody to compare against, the answer is true.
bool is_player_upgrade(TEAM& team, PLAYER& player) {
    const int32_t wanted = player.get_best_position();
    const bool pitcher = wanted == POSITION_PITCHER;
    const auto value = [pitcher](const PLAYER& p) {
        return pitcher ? p.live().working_values.pitching_value : p.live().working_values.overall_value;
    };
    const int32_t coach = team.get_evaluating_coach_id();
    team.list_active_roster();
    PTRARRAY active{0, 0};
    team.copy_player_list(active);
    team.compute_working_values(coach, &active);
    // The weakest holder of his position; when nobody holds it, the weakest of his kind (pitchers or
    // hitters).
    const PLAYER* weakest = nullptr;
    const PLAYER* weakest_of_kind = nullptr;
    for (int32_t i = 0; i < active.get_count(); ++i) {
        PLAYER* p = active.get_as<PLAYER>(i);
        if (p == nullptr || p == &player) continue;
        // One player bound to the active roster at a time: two could leave it no room.
        if (p->must_be_active != 0) return false;
        // Stands after the must_be_active test on purpose: a bound hitter also rules out a new
        // pitcher, and the other way round.
        if ((p->position == POSITION_PITCHER) != pitcher) continue;
        if (weakest_of_kind == nullptr || value(*p) < value(*weakest_of_kind)) weakest_of_kind = p;
        const int32_t at = p->position == POSITION_PITCHER ? POSITION_PITCHER : p->get_best_position();
        if (at != wanted) continue;
        if (weakest == nullptr || value(*p) < value(*weakest)) weakest = p;
    }
    // Example: no active player has catcher as his best position and the weakest hitter is worth
    // 30, so a catcher has to be worth more than 30.
    if (weakest == nullptr) weakest = weakest_of_kind;
    // The coach's valuation overwrites the same working_values that hold the scout's view in
    // choose_player. They are saved before it and put back after the comparison.
    const PLAYER_VALUES seen = player.live_part().working_values;
    team.compute_player_working_values(coach, player);
    const bool better = weakest == nullptr || value(*weakest) < value(player);
    player.live_part().working_values = seen;
    return better;
}

// Builds the pool anew from the organizations of the league's teams. It has to run again after a
// pick, since a drafted player becomes must_be_active and so drops out. Without a league the pool
// stays empty, which makes next_pick end the draft.
void RULE5_DRAFT::collect_pool() {
    pool.remove_all();
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return;
    for (TEAM* team : league->team_list()) {
        team->list_organization();
        for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
            PLAYER* p = team->player_list.get_as<PLAYER>(i);
            if (p == nullptr || p->is_on_secondary != 0 || p->is_on_dl60 != 0 || p->must_be_active != 0) continue;
            // A designated player stays in the pool with 3 years of service and leaves it with 4.
            if (p->designated_for_assignment != 0 && p->mlb_service_years > 3) continue;
            // Protected while his professional years are below his limit: with a limit of 4, a
            // player with 3 years is left out and one with 4 is in.
            if (p->pro_service_years < p->years_protected_from_rule_5) continue;
            // Asked with 0 in place of a team id; the drafting team's own id is checked later, in
            // choose_player and make_human_pick.
            if (!league->is_player_eligible(p->id, 0, false)) continue;
            pool.add(p);
        }
    }
}

void RULE5_DRAFT::make_order_by_record() {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return;
    std::vector<TEAM*> teams = league->team_list();
    if (teams.empty()) return;
    // The comparator reads sort_key, so it must be filled for the whole list before the sort.
    // Teams with equal keys keep the league's order.
    for (TEAM* team : teams) team->sort_key = team->get_last_win_pct_x1000();
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b) { return compare_teams_by_sort_key(a, b, 1) < 0; });
    // The old order is dropped only once there are teams to replace it. Pick numbers restart at 1
    // each round: 30 teams and 2 rounds give 60 entries, numbered 1 to 30 twice.
    clear_pick_order();
    for (int32_t round = 1; round <= rounds; ++round)
        for (size_t j = 0; j < teams.size(); ++j) add_pick(round, static_cast<int32_t>(j + 1), teams[j]->team_id);
    current_round = 1;
    current_pick = 1;
    last_pick_player_id = 0;
}

void RULE5_DRAFT::make_random_order() {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return;
    std::vector<TEAM*> left = league->team_list();
    if (left.empty()) return;
    std::vector<int32_t> order;
    while (!left.empty()) {
        const auto n = static_cast<int32_t>(left.size());
        // Scales the random number to a place from 1 to n. With 4 teams left, 20000 gives 1 + 2 =
        // 3, while 32767 would give 5 and is held to 4.
        const int32_t k = std::min(n, 1 + static_cast<int32_t>(static_cast<int64_t>(zirk_rand()) * n / 32767));
        order.push_back(left[static_cast<size_t>(k - 1)]->team_id);
        // Taking the drawn team out keeps it from being drawn twice and lets the loop end.
        left.erase(left.begin() + (k - 1));
    }
    clear_pick_order();
    // The order is drawn once and repeated in each round.
    for (int32_t round = 1; round <= rounds; ++round)
        for (size_t j = 0; j < order.size(); ++j) add_pick(round, static_cast<int32_t>(j + 1), order[j]);
    current_round = 1;
    current_pick = 1;
    last_pick_player_id = 0;
}

// Moves the draft on by one pick and decides whether it is over. The pool is rebuilt first because
// the end test depends on what is left in it.
void RULE5_DRAFT::next_pick() {
    collect_pool();
    started = 1;
    bool ends = false;
    ++current_pick;
    // No entry for the next number means the round is done: after pick 30 of 30 in round 1, pick
    // 31 is not found and the draft goes to round 2, pick 1.
    if (find_pick(current_pick, current_round) == nullptr) {
        ++current_round;
        current_pick = 1;
        // A whole round passed without a pick.
        ends = picked_this_round == 0;
        picked_this_round = 0;
    }
    // Goes on only if the last round had a pick, the pool still has players and rounds remain.
    if (!ends && pool.get_count() > 0 && current_round <= rounds) return;
    // Set before the league lookup, so the run loops stop even when the league is not found.
    finished = 1;
    LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return;
    league->show_draft_pool = 0;
    if (WORLD* world = lookups().world()) world->mark_league_event_over(league_id, EVENT_RULE_5_DRAFT);
    for (TEAM* team : league->team_list()) team->clear_draft_lists();
}

// Carries out one pick; a null player or a full secondary roster makes it a pass. Each path ends
// in next_pick, so a caller must not move the draft on again.
void RULE5_DRAFT::make_pick(PLAYER* player) {
    TEAM* team = get_current_team();
    if (team == nullptr) {
        error_msgbox("No team in rule5 draft pick!");
        // -1 records a pass, a positive id the player drafted, and 0, set when the order is made,
        // no pick yet.
        last_pick_player_id = -1;
        next_pick();
        return;
    }
    LEAGUE* league = lookups().league(league_id);
    if (player == nullptr || secondary_roster_full(*team, league)) {
        last_pick_player_id = -1;
        next_pick();
        return;
    }
    // Set for a real pick only; next_pick ends the draft after a round in which it stayed 0.
    picked_this_round = 1;
    const std::string code = position_code_text(code_of(*player));
    const std::string player_link = player->get_link_tag(false).c_str();
    // Read before the player is released, while team_id still names his old club. A club with a
    // parent is replaced by it, so the release, the transaction and the letter go to the parent.
    TEAM* from = player->team_id != 0 ? lookups().team(player->team_id) : nullptr;
    if (from != nullptr && from->parent_team_id != 0) {
        if (TEAM* parent = lookups().team(from->parent_team_id)) from = parent;
    }
    std::string from_link;
    if (from != nullptr) {
        from->make_player_free_agent(*player, false, true);
        from->add_transaction(
            ("Lost " + code + " " + player_link + " in the Rule 5 Draft to the " + team_link(*team) + ".").c_str(), true,
            true);
        if (from->human_team != 0) player_services().send_rule5_loss_letter(*from, *player);
        from_link = team_link(*from);
    }
    team->add_player(player, nullptr, 0, true, true, false);
    team->update_fans_for_player_move(*player, false, false);
    // Set before the roster is managed. It also keeps him out of the next pool and, while he is on
    // the active roster, makes is_player_upgrade refuse further players for this team.
    player->must_be_active = 1;
    team->manage_roster_ai(true, false, false);
    last_pick_player_id = player->id;

    const int32_t teams = league != nullptr ? league->get_team_count(-1) : 0;
    // With 30 teams, pick 5 of round 2 is 5 + 30 * 1 = 35 overall.
    const int32_t overall = current_pick + teams * (current_round - 1);
    const std::string where = "(Round " + std::to_string(current_round) + ", Pick " + std::to_string(current_pick) + ", " +
                              english_ordinal(overall) + " overall Pick)";
    const int32_t season = league != nullptr ? league->season_year : 0;
    team->add_transaction(("Drafted " + code + " " + player_link + " in the " + std::to_string(season) +
                           " Rule 5 Draft " + where + ", from the " + from_link + ".")
                              .c_str(),
                          true, true);
    player->add_history_line(
        ("Drafted in the rule 5 draft " + where + " by the " + team_link(*team) + ", from the " + from_link + ".").c_str());
    player->team_changed = 1;
    // Comes last because it changes current_round and current_pick, which the texts above are made
    // from.
    next_pick();
}

// Tries the team's draft list first; after that a user's team passes and a computer team takes
// choose_player's man. With no team on the clock it returns without moving the draft, so the run
// loops handle that case themselves.
void RULE5_DRAFT::make_automatic_pick() {
    TEAM* team = get_current_team();
    if (team == nullptr) return;
    // The team's draft list for this round, in its order; a linked entry
    // drafted takes the entries linked after it off the list.
    if (PLAYER* chosen = take_draft_list_player(*team, current_round, pool)) {
        make_pick(chosen);
        return;
    }
    if (team->human_team != 0) {
        last_pick_player_id = -1;
        next_pick();
        return;
    }
    // A null choice is fine here: make_pick turns it into a pass.
    make_pick(choose_player());
}

// An id of 0 is a pass and is accepted before any check, so it works with a full roster too. False
// leaves the same team on the clock, so another player can be tried.
bool RULE5_DRAFT::make_human_pick(int32_t player_id) {
    if (player_id == 0) {
        last_pick_player_id = -1;
        next_pick();
        return true;
    }
    TEAM* team = get_current_team();
    const LEAGUE* league = lookups().league(league_id);
    if (player_id < 0 || team == nullptr || league == nullptr || secondary_roster_full(*team, league)) return false;
    // Only a player of the pool: a protected player is not there.
    collect_pool();
    PLAYER* player = nullptr;
    for (int32_t i = 0; i < pool.get_count() && player == nullptr; ++i) {
        PLAYER* p = pool.get_as<PLAYER>(i);
        if (p->id == player_id) player = p;
    }
    if (player == nullptr || !league->is_player_eligible(player_id, team->team_id, false)) return false;
    make_pick(player);
    return true;
}

// Gives the computer's choice for the team on the clock without drafting him; 0 when it finds
// nobody.
int32_t RULE5_DRAFT::suggest_player() {
    const PLAYER* player = choose_player();
    return player != nullptr ? player->id : 0;
}

// Works on the pool as last collected. Players are sorted into buckets by position code, and the
// first suitable man found is taken, so a lower code comes before a better player in a later
// bucket.
PLAYER* RULE5_DRAFT::choose_player() {
    TEAM* team = get_current_team();
    if (team == nullptr) {
        error_msgbox("No team in draft pick!");
        return nullptr;
    }
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return nullptr;
    std::vector<PLAYER*> ranked;
    for (int32_t i = 0; i < pool.get_count(); ++i) ranked.push_back(pool.get_as<PLAYER>(i));
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const PLAYER* a, const PLAYER* b) { return a->values.overall_value > b->values.overall_value; });
    std::vector<PLAYER*> buckets[POSITION_CODES];
    for (PLAYER* p : ranked) {
        // Must be done before the buckets are sorted, as they are ordered by these scouted values.
        refill_scouted_values(*p, *team);
        if (p->organization_id == team->team_id || !league->is_player_eligible(p->id, team->team_id, false)) continue;
        const int32_t code = code_of(*p);
        if (code >= 0 && code < POSITION_CODES) buckets[code].push_back(p);
    }
    team->list_organization();
    for (std::vector<PLAYER*>& bucket : buckets) {
        // Best scouted value first; of two equal players the one with the higher id comes first,
        // which makes the order definite.
        std::stable_sort(bucket.begin(), bucket.end(), [](const PLAYER* a, const PLAYER* b) {
            return a->live().working_values.overall_value != b->live().working_values.overall_value
                       ? a->live().working_values.overall_value > b->live().working_values.overall_value
                       : a->id > b->id;
        });
        const size_t looked = std::min<size_t>(bucket.size(), LOOKED_AT);
        for (size_t k = 0; k < looked; ++k) {
            PLAYER* p = bucket[k];
            if (!is_player_upgrade(*team, *p)) continue;
            const PLAYER_CONTRACT demand = PLAYER_CONTRACT::make_contract_demand(p->id, league_id, false);
            // A demand of no years asks nothing a year.
            const int64_t asked = demand.get_average_salary();
            const int64_t salary = p->get_current_salary();
            // Refused only when both limits are passed. With 500,000 asked, a salary of 1,900,000
            // is over three times that but just 1,400,000 above it, so he is taken; at 2,100,000
            // the gap is 1,600,000 and he is not.
            if (salary <= 3 * asked || salary - asked <= SALARY_MARGIN) return p;
            // A player too dear at the third place or later ends the bucket; at the first two
            // places the next man is still looked at.
            if (k >= 2) break;
        }
    }
    return nullptr;
}

void RULE5_DRAFT::run_to_end() {
    // next_pick rebuilds the pool only after a pick, so the first pick of the run needs it
    // collected here.
    collect_pool();
    const LEAGUE* league = lookups().league(league_id);
    UI_SERVICES& ui = ui_services();
    const std::string message = league != nullptr ? std::string(league->name.c_str()) + " Rule 5 Draft" : "Rule 5 Draft";
    ui.show_progress_dialog("Please wait...", message.c_str(), 0, false);
    // Every pick moves the draft on; the bound only guards a damaged order.
    int64_t guard = static_cast<int64_t>(pick_order.get_count()) * 2 + 10;
    // An order of 60 picks allows 130 turns, more than the draft can need.
    while (finished == 0 && guard-- > 0) {
        // make_automatic_pick would return here without moving on, so the empty pick is skipped
        // directly.
        if (get_team_on_the_clock() == 0) {
            next_pick();
            continue;
        }
        make_automatic_pick();
    }
    ui.close_progress_dialog();
}

void RULE5_DRAFT::run_to_end_of_round() {
    collect_pool();
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", "Drafting", 1, false);
    // Kept because next_pick raises current_round after the round's last pick, and that change
    // stops the loop.
    const uint16_t round = current_round;
    int64_t guard = static_cast<int64_t>(pick_order.get_count()) * 2 + 10;
    while (finished == 0 && current_round == round && guard-- > 0) {
        if (get_team_on_the_clock() == 0) {
            next_pick();
            continue;
        }
        make_automatic_pick();
    }
    ui.close_progress_dialog();
}

void RULE5_DRAFT::run_to_users_pick(int32_t users_team_id) {
    collect_pool();
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", "Drafting", 1, false);
    int64_t guard = static_cast<int64_t>(pick_order.get_count()) * 2 + 10;
    // Stops before the user's team picks, and drafts nobody if it is already on the clock. If that
    // team has no pick left, the draft runs to its end.
    while (finished == 0 && get_team_on_the_clock() != users_team_id && guard-- > 0) {
        if (get_team_on_the_clock() == 0) {
            next_pick();
            continue;
        }
        make_automatic_pick();
    }
    ui.close_progress_dialog();
}
