// LEAGUE: the money of the first-year player draft: the prospects' bonus demands by their projected slot,
// the teams' draft budgets, the daily signing of the picks and the signing deadline that ends it.
#include <algorithm>
#include <string>
#include <vector>

#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_services.h"
#include "model/player/player_upkeep.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/school.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"
#include "mytools/number_texts.h"
#include "mytools/random_draws.h"

namespace {

// The college level of a league feeding another's draft.
constexpr uint8_t COLLEGE_LEVEL = 9;
// Unsigned picks up to this age return to the next draft.
constexpr int32_t OLDEST_DRAFT_RETURNEE = 24;

// Also zeroes refused_to_sign, so a caller that wants that mark to stay must set it after this
// call.
void clear_negotiation(PLAYER& player) {
    player.clear_draft_negotiation();
    player.refused_to_sign = 0;
}

}  // namespace

// Adds a greed surcharge to the slot's bonus, then may triple the sum for a player who is not from
// college. In tiers 4 and 5 the surcharge stays 0, so the demand there is the slot bonus itself
// unless it is tripled. The sums run in 64 bits and are clamped on return.
int32_t LEAGUE::get_bonus_demand_for_slot(int32_t tier, int32_t pick, int32_t slot_bonus, int32_t greed,
                                          bool college, int32_t fixed_roll) const {
    // A step of 0 or less is read as 1, which keeps the divisions below from dividing by zero.
    const int64_t s = money_round_step > 0 ? money_round_step : 1;
    const double d = slot_bonus;
    const double g = greed;
    double e = 0.0;
    if (tier == 1) {
        if (pick <= 5) {
            // For a slot of 1000000 and a greed of 100 the bracket is 0.4 + 0.2, so the surcharge
            // is 750000 for picks 1 to 5 and 720000 for picks 6 to 10.
            e = d * 1.25 * (g * 0.02 / 5 + 0.2);
        } else if (pick <= 10) {
            e = d * 1.2 * (g * 0.02 / 5 + 0.2);
        } else {
            // Greed weighs half as much from pick 11 on: the same slot and greed give 1100000 x
            // 0.4 = 440000.
            e = d * 1.1 * (g * 0.01 / 5 + 0.2);
        }
    } else if (tier == 2) {
        // The same slot and greed give a surcharge of 300000 here and 200000 in tier 3.
        e = d * (g * 0.01 / 10 + 0.2);
    } else if (tier == 3) {
        e = d * (g * 0.01 / 10 + 0.1);
    }
    // The integer division drops the part below a full step: with a step of 100, a surcharge of
    // 12345 adds 12300. The slot bonus itself is not rounded.
    int64_t demand = slot_bonus + s * (round_to_int(e) / s);
    // The roll is passed in rather than drawn here, so equal arguments give an equal demand.
    // Remainders 0 to 9 of 121 qualify, about 8 percent: a roll of 130 leaves 9 and triples the
    // demand, 131 leaves 10 and does not.
    if (!college && tier >= 2 && tier <= 5 && fixed_roll % 121 < 10) {
        demand *= 3;
        const int64_t b = slot_bonus_baseline;
        // A tripled demand still under the baseline is replaced by the baseline plus greed / 200
        // of it, cut to ten rounding steps. With a baseline of 1500000, a greed of 37 and a step
        // of 100, that is 1777500, cut to 1777000.
        if (demand < b) {
            // The product g x B in 64 bits: a large baseline would overflow 32.
            const int64_t raised = b + round_to_int(static_cast<double>(static_cast<int64_t>(greed) * b) / 200.0);
            demand = 10 * s * (raised / (10 * s));
        }
    }
    return clamp_to_int32(demand);
}

// Ranks the prospects by talent and walks down the ranking as if they were drafted in that order,
// pricing each one at the slot he would land in. The draft pool is joined with the players tied to
// this league's draft whose draft year is not past.
void LEAGUE::set_draft_bonus_demands() {
    DRAFT& draft = amateur_draft;
    draft.collect_draft_pool();
    std::vector<PLAYER*> prospects;
    for (int32_t i = 0; i < draft.pool.get_count(); ++i)
        if (PLAYER* player = draft.pool.get_as<PLAYER>(i)) prospects.push_back(player);
    if (const PTRARRAY* players = lookups().players()) {
        for (int32_t i = 0; i < players->get_count(); ++i) {
            PLAYER* player = players->get_as<PLAYER>(i);
            if (player == nullptr || player->draft_league_id != league_id || player->draft_year < season_year) continue;
            // The search keeps a player found in both sources from taking two slots, which would
            // push everyone behind him down.
            if (std::find(prospects.begin(), prospects.end(), player) == prospects.end()) prospects.push_back(player);
        }
    }
    std::stable_sort(prospects.begin(), prospects.end(), [](const PLAYER* a, const PLAYER* b) {
        if (a->values.talent_value != b->values.talent_value) return a->values.talent_value > b->values.talent_value;
        // Equal talent goes to the lower id, so the slots do not depend on the order in which the
        // prospects were gathered.
        return a->id < b->id;
    });
    // Runs before the test of the financial rules, so that with finances off no demand or
    // negotiation survives from an earlier run.
    for (PLAYER* player : prospects) {
        player->bonus_demand = 0;
        player->projected_draft_round = 0;
        clear_negotiation(*player);
    }
    if (rules_financials == 0) return;
    int32_t tier = 1;
    int32_t pick = 1;
    // The number of prospects the current tier holds. With 30 picks in round 1, the 31st prospect
    // becomes pick 1 of tier 2.
    int32_t size = draft.count_picks_in_round(1);
    for (PLAYER* player : prospects) {
        const int32_t slot = get_draft_slot_bonus(tier, pick);
        player->bonus_demand = get_bonus_demand_for_slot(tier, pick, slot, player->personality_greed,
                                                         player->college != 0, player->personal_number_b);
        // Holds the tier, which runs one ahead of the draft round from tier 3 on, because tier 2
        // stands for the supplemental picks.
        player->projected_draft_round = static_cast<uint8_t>(tier);
        if (++pick > size) {
            pick = 1;
            // Tier 5 is the last. Prospects beyond its size stay in it, with the pick number
            // starting again at 1.
            tier = std::min(tier + 1, 5);
            if (tier == 2) {
                const int32_t supplemental = draft.supplemental_picks.get_count();
                // Without supplemental picks, tier 2 is as long as round 1.
                size = supplemental != 0 ? supplemental : draft.count_picks_in_round(1);
            } else {
                // Tier 3 takes its length from round 2, tier 4 from round 3 and tier 5 from round
                // 4.
                size = draft.count_picks_in_round(tier - 1);
            }
        }
    }
}

// Sets the same bonus_demand as set_draft_bonus_demands, but from a contract demand made for each
// player instead of his projected slot, so the method that ran last decides the figure. A league
// without teams leaves the demands as they are.
void LEAGUE::set_draft_pool_demands() {
    PTRARRAY teams{0, 0};
    get_teams(teams);
    if (teams.get_count() == 0) return;
    const PTRARRAY* players = lookups().players();
    for (int32_t i = 0; players != nullptr && i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr || player->retired != 0 || player->deleted != 0 || player->draft_league_id != league_id)
            continue;
        const PLAYER_CONTRACT demand = PLAYER_CONTRACT::make_contract_demand(player->id, league_id, true);
        // Only the first year's salary of the demand counts, rounded up.
        player->bonus_demand = round_up_money_amount(demand.salary[0]);
    }
}

// Gives every team the same budget: the summed demands of the best prospects plus a tenth, split
// evenly. It reads bonus_demand, so the demands must be set before this runs.
void LEAGUE::set_team_draft_budgets() {
    std::vector<const PLAYER*> prospects;
    if (const PTRARRAY* players = lookups().players()) {
        for (int32_t i = 0; i < players->get_count(); ++i) {
            const PLAYER* player = players->get_as<PLAYER>(i);
            if (player != nullptr && player->retired == 0 && player->deleted == 0 && player->draft_league_id == league_id)
                prospects.push_back(player);
        }
    }
    // The ranking here is by overall_value, while set_draft_bonus_demands ranks by talent_value.
    // Ties keep the order of the player list.
    std::stable_sort(prospects.begin(), prospects.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->values.overall_value > b->values.overall_value;
    });
    const int64_t roster = rules_active_roster_limit != 0 ? rules_active_roster_limit : 25;
    const int64_t teams = get_team_count(-1);
    // A league without team slots keeps its budgets.
    if (teams <= 0) return;
    // Five players per team beyond the active roster count: with a limit of 25 and 30 teams, the
    // best 900. The minimum keeps the loop below inside the list when there are fewer prospects.
    const size_t counted = static_cast<size_t>(std::min<int64_t>((roster + 5) * teams, static_cast<int64_t>(prospects.size())));
    // 64 bits, because hundreds of demands in the millions can pass the 32-bit limit of about 2.1
    // billion.
    int64_t sum = 0;
    for (size_t i = 0; i < counted; ++i) sum += prospects[i]->bonus_demand;
    int64_t budget = 0;
    if (sum <= 0) {
        // Without any demands the budget is six times the top salary tier, 96000000 with the
        // default tiers.
        budget = 6 * static_cast<int64_t>(rules_player_salary[7]);
    } else {
        // For example, demands of 300000000 over 30 teams give 11000000 each before rounding up.
        budget = round_up_money_amount(clamp_to_int32(round_to_int(static_cast<double>(sum) * 1.1 / teams)));
    }
    // The league keeps the figure too, and the teams below are given this clamped value.
    draft_value_baseline = clamp_to_int32(budget);
    PTRARRAY list{0, 0};
    get_teams(list);
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (TEAM* team = list.get_as<TEAM>(i)) team->draft_budget = draft_value_baseline;
}

// The league only checks that both rules are on; which picks sign is left to each team's own
// method.
void LEAGUE::sign_draft_picks() {
    if (advanced_draftee_signing == 0 || rules_financials == 0) return;
    PTRARRAY teams{0, 0};
    get_teams(teams);
    for (int32_t t = 0; t < teams.get_count(); ++t) teams.get_as<TEAM>(t)->sign_draft_picks();
}

// Writes to human clubs on two days, SIGNING_DEADLINE_WARNING_DAYS before the deadline and on the
// day itself. The test is for equality, so this has to run on each day: a skipped day means a
// missed letter.
void LEAGUE::remind_of_signing_deadline() {
    if (advanced_draftee_signing == 0 || rules_financials == 0) return;
    const WORLD* world = lookups().world();
    const LEAGUE_EVENT* deadline =
        world != nullptr ? world->find_coming_league_event(league_id, EVENT_DRAFT_PICK_SIGNING_DEADLINE) : nullptr;
    // A missing world also leaves the deadline null, so past this line the world can be used
    // without another test.
    if (deadline == nullptr) return;
    CALENDAR_DATE today;
    today.set_date(world->current_date.month, world->current_date.year, world->current_date.day);
    CALENDAR_DATE day;
    day.set_date(deadline->start_date.month, deadline->start_date.year, deadline->start_date.day);
    const int32_t days_left = CALENDAR_DATE::get_days_difference(day, today);
    if (days_left != SIGNING_DEADLINE_WARNING_DAYS && days_left != 0) return;
    PTRARRAY teams{0, 0};
    get_teams(teams);
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM& team = *teams.get_as<TEAM>(t);
        // The computer signs the picks of a club whose transactions it makes.
        if (team.human_team == 0 || team.unsigned_draft_picks.empty() || team.computer_handles(ROSTER_TASK_TRANSACTIONS))
            continue;
        player_services().send_signing_deadline_letter(team, days_left);
    }
}

// Ends the signing period: the college teams are gathered once for the whole league, then each
// team loses the picks it did not sign and its list is emptied.
void LEAGUE::process_unsigned_draft_picks() {
    draft_signing_deadline_pending = 0;
    std::vector<TEAM*> colleges;
    const WORLD* world = lookups().world();
    if (world != nullptr) {
        for (int32_t l = 0; l < world->leagues.get_count(); ++l) {
            const LEAGUE* other = world->leagues.get_as<LEAGUE>(l);
            // Keeps only college leagues that feed this one and are not deleted. If there are
            // none, the list stays empty and lose_unsigned_pick sends the players back to the
            // draft.
            if (other == nullptr || other->deleted != 0 || other->feeding_league_id != league_id ||
                other->league_level != COLLEGE_LEVEL)
                continue;
            PTRARRAY list{0, 0};
            other->get_teams(list);
            for (int32_t i = 0; i < list.get_count(); ++i) colleges.push_back(list.get_as<TEAM>(i));
        }
    }
    PTRARRAY teams{0, 0};
    get_teams(teams);
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM& team = *teams.get_as<TEAM>(t);
        // The letter goes out before the loop below, while the list still holds the unsigned
        // picks.
        if (team.human_team != 0 && !team.unsigned_draft_picks.empty())
            player_services().send_unsigned_picks_letter(team);
        const std::vector<int32_t> picks = team.unsigned_draft_picks;  // losing a pick may change the list
        for (const int32_t id : picks) {
            PLAYER* player = lookups().player(id);
            if (player != nullptr) lose_unsigned_pick(team, *player, colleges);
        }
        team.clear_unsigned_draft_picks();
    }
}

// Works in a fixed order: the texts and the compensation pick read the player's draft round, pick
// and supplemental mark, so those fields are cleared only afterwards. Then he is placed on a
// college team, returned to the draft or removed from the game.
void LEAGUE::lose_unsigned_pick(TEAM& team, PLAYER& player, const std::vector<TEAM*>& colleges) {
    const std::string team_link = get_html_link(team, true).c_str();
    const bool to_college = player.college == 0 && !colleges.empty();
    const std::string history = std::string("Failed to sign with the ") + team_link +
                                (to_college ? " organization and will attend college."
                                            : " organization and will return the next first-year player draft.");
    player.add_history_line(history.c_str());
    const std::string round =
        player.draft_supplemental != 0 ? std::string("supplemental 1st") : std::string(format_ordinal(player.draft_round));
    const std::string transaction =
        "Failed to sign " + round + " round draft pick " + player.get_html_link_text().c_str() + ".";
    team.add_transaction(transaction.c_str(), true, true);
    // A lost supplemental pick brings a new supplemental pick. A pick from rounds 1 to 5 brings
    // one in the same round, recorded with the lost pick's number: round 2, pick 12 passes 2 and
    // 12. Later rounds bring nothing.
    if (player.draft_supplemental != 0) {
        amateur_draft.add_supplemental_pick(team.team_id, 0);
    } else if (player.draft_round >= 1 && player.draft_round <= 5) {
        amateur_draft.add_added_pick(player.draft_round, player.draft_pick, team.team_id);
    }
    player.draft_round = 0;
    player.draft_pick = 0;
    player.draft_supplemental = 0;
    player.draft_team_id = 0;
    player.draft_year = 0;
    player.bonus_demand = 0;
    // His negotiation is over (he may be drafted again); the mark of a pick who went unsigned stays.
    clear_negotiation(player);
    player.unsigned_draft_pick = 0;
    // Must come after clear_negotiation, which sets this mark to 0.
    player.refused_to_sign = 1;
    if (!colleges.empty()) {
        TEAM* college = nullptr;
        // A player whose last team was one of these colleges is offered to that team first;
        // otherwise one is drawn at random.
        for (TEAM* candidate : colleges)
            if (candidate->team_id == player.last_team_id) college = candidate;
        if (college == nullptr)
            college = colleges[static_cast<size_t>(random_1_to_n(static_cast<int32_t>(colleges.size())) - 1)];
        const LEAGUE* college_league = lookups().league(college->league_id);
        // A college league with no age maximum takes nobody. With a maximum of 22, a player of 21
        // joins if add_player accepts him, one of 23 returns to the draft, and one of 25 leaves
        // the game.
        if (college_league != nullptr && college_league->age_maximum > 0 && player.age <= college_league->age_maximum &&
            college->add_player(&player, nullptr, 0, false, false, true)) {
            player.draft_eligible = 0;
        } else if (player.age <= OLDEST_DRAFT_RETURNEE) {
            player.draft_league_id = league_id;
            player.draft_eligible = 1;
        } else {
            // He leaves the game with his history.
            player.draft_eligible = 0;
            player.retired = 1;
            mark_deleted(player);
            text_logs().remove_player_history(player.id);
        }
        return;
    }
    // With no college teams he returns to the draft whatever his age.
    player.draft_league_id = league_id;
    player.draft_eligible = 1;
    if (player.college == 0) {
        // From now on he counts as a college player, so the tripling in get_bonus_demand_for_slot
        // no longer applies to him. If no school is found, his school_id stays as it was.
        player.college = 1;
        WORLD* home = lookups().world();
        if (SCHOOL* school = home != nullptr ? home->pick_school(player.city_of_birth_id, true, league_id, player.nation_id)
                                             : nullptr)
            player.school_id = school->school_id;
    }
}

// Resets the type of free agents whose current or last league is this one or a league directly
// under it. Leagues further down do not match, since only the immediate parent is compared.
void LEAGUE::clear_fa_compensation() {
    PTRARRAY free_agents{0, 0};
    get_free_agents(free_agents);
    const auto is_ours = [this](int32_t id) {
        // An id of 0 means no league, so it is ruled out before any comparison or lookup.
        if (id == 0) return false;
        if (id == league_id) return true;
        const LEAGUE* other = lookups().league(id);
        return other != nullptr && other->parent_league_id == league_id;
    };
    for (int32_t i = 0; i < free_agents.get_count(); ++i) {
        PLAYER* player = free_agents.get_as<PLAYER>(i);
        if (player != nullptr && (is_ours(player->league_id) || is_ours(player->last_league_id)))
            player->free_agent_type = 0;
    }
}
