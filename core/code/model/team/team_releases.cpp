// Releases: the common end of a player's departure and the release with the money the team still owes.
#include <algorithm>
#include <string>

#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/player/player_morale_codes.h"
#include "model/player/player_services.h"
#include "model/player/player_upkeep.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"

namespace {


// The text is copied into a std::string of its own, so callers can join it with other pieces and
// keep it after the call.
std::string position_words(const PLAYER& player) {
    return get_position_string(player.get_position_or_role(), false, false).c_str();
}

// Called by release_player once the player is off the lists, so strategy settings held for him
// under the releasing team do not go with him.
void clear_strategy(PLAYER& p) {
    p.club().strategy_override_team = 0;
    p.club().strategy_stealing = 0;
    p.club().strategy_running = 0;
    p.club().strategy_bunt_for_hit = 0;
    p.club().strategy_sac_bunt = 0;
    p.club().strategy_hit_run = 0;
    p.club().strategy_hook_start = 0;
    p.club().strategy_hook_relief = 0;
    p.club().strategy_pitch_count = 0;
    p.club().strategy_only_allow_single_inning_saves = 0;
    p.club().strategy_pitch_around = 0;
    p.club().strategy_sticky_lineup = 0;
    p.club().strategy_sticky_position = 0;
}

}  // namespace

// The part of a year's salary that falls on games still to play. A salary of 1,000,000 with 40 of
// 160 games played gives 1,000,000 * 120 / 160 = 750,000. A finished or unknown schedule (0 games)
// gives 0, and a negative count of games played is taken as 0. The product is formed in double
// because salary times games can exceed 32 bits.
int32_t rest_of_season_share(int32_t salary, int32_t games_per_team, int32_t games_played) {
    if (games_per_team <= 0 || games_played >= games_per_team) return 0;
    const int32_t left = games_per_team - std::max(games_played, 0);
    return round_to_int(static_cast<double>(salary) * left / games_per_team);
}

// The sum the team takes on by releasing him: the rest of this year, later guaranteed years and a
// signed extension. With yearly salaries of 4, 5 and 6 million, the first year current and 40 of
// 160 games played, it is 3 + 5 + 6 = 14 million, or 8 million if the third year is a team option.
// It reads the contract as it stands, so it must run before make_player_free_agent blanks it.
int32_t TEAM::get_release_cost(const PLAYER& player) const {
    int64_t owed = 0;
    // What the current contract still owes: a major league contract with a salary this year.
    const PLAYER_CONTRACT& contract = player.contract;
    const int32_t year = contract.current_year;
    // The range test guards the salary array: a year outside the contract table counts as no
    // salary, which skips the whole current-contract part.
    const int32_t salary = contract.is_major != 0 && year >= 0 && year < CONTRACT_MAX_YEARS ? contract.salary[year] : 0;
    if (salary > 0) {
        const LEAGUE* league = lookups().league(league_id);
        const LEAGUE* governing = get_governing_league();
        const WORLD* world = lookups().world();
        const bool offseason = league != nullptr && league->league_state == LEAGUE_STATE_OFFSEASON;
        const bool filing_to_come =
            world != nullptr && league != nullptr && world->has_pending_league_event(EVENT_FREE_AGENCY_FILING, league_id);
        // Years count from 0, so a three-year contract is in its last year when current_year is 2.
        const bool last_year = contract.years - contract.current_year == 1;
        // A last year that ends before the free-agency filing of the off-season is owed nothing more.
        if (!(offseason && filing_to_come && league != nullptr && contract.season_year <= league->season_year &&
              last_year)) {
            // The share uses this team's own games played. Without a governing league the schedule
            // length is 0 and the share is 0.
            owed += rest_of_season_share(salary, governing != nullptr ? governing->rules_schedule_games_per_team : 0, g);
            // Once the filing has passed, the current year's salary is owed in full. With the
            // schedule played out the share above is 0, so the salary then counts once.
            if (offseason && !filing_to_come) owed += salary;
            for (int32_t y = year + 1; y < contract.years && y < CONTRACT_MAX_YEARS; ++y) {
                // An option year still ahead is not guaranteed money. The loop starts after the
                // current year, so an option year already under way has been counted above.
                if (y == contract.years - 1 && contract.last_year_team_option != 0) continue;
                owed += contract.salary[y];
            }
        }
    }
    // A signed major league extension is owed whatever the current contract owes.
    const PLAYER_CONTRACT& extension = player.club().contract_extension;
    // is_major alone does not show that an extension exists: make_player_free_agent leaves it at 1
    // on a blank one, so the years are tested too.
    if (extension.is_major != 0 && extension.years > 0) {
        owed += extension.get_total_salary();
        // The option year is taken back out of the total. The test on years keeps the index inside
        // the salary array.
        if (extension.last_year_team_option != 0 && extension.years <= CONTRACT_MAX_YEARS)
            owed -= extension.salary[extension.years - 1];
    }
    // The sum is kept in 64 bits and capped here, so very large contracts give INT32_MAX and do
    // not wrap to a negative cost.
    return static_cast<int32_t>(std::min<int64_t>(owed, INT32_MAX));
}

// Shared by release_player and let_player_become_free_agent. Steps that depend on player.team_id,
// the list removals and the fan reaction, come before make_free_agent. Anything a caller needs
// from the contract or the active roster must be read before this call.
void TEAM::make_player_free_agent(PLAYER& player, bool clear_contract, bool count_fans) {
    remove_player_from_lists(&player, true, true);
    // When an affiliate's player is handled through another team, his own team's lists have to be
    // cleared as well, or they would keep his entry.
    TEAM* own = player.team_id != 0 && player.team_id != team_id ? lookups().team(player.team_id) : nullptr;
    if (own != nullptr) own->remove_player_from_lists(&player, true, true);
    // Fans react only to a parent team losing a player of its own whose career is not over by
    // injury. departure_counted records that this loss has been taken into account.
    if (count_fans && parent_team_id == 0 && player.injury_career_ending == 0 && player.team_id == team_id) {
        update_fans_for_player_move(player, true, false);
        player.departure_counted = 1;
    }
    player.make_free_agent();
    player.void_contract_offers();
    player.clear_events();
    player.is_on_waivers = 0;
    player.designated_for_assignment = 0;
    player.days_on_waivers = 0;
    player.days_on_waivers_left = 0;
    player.days_on_dfa_left = 0;
    player.irrevocable_waivers = 0;
    player.was_traded = 0;
    player.trade_status = 0;
    player.must_be_active = 0;
    player.secondary_spot_needed = 0;
    player.waivers_cleared = 0;
    // The blank contract is marked as not major, so get_release_cost finds no salary in it. Morale
    // and its parts return to 0, the neutral point of the off-season drift.
    if (clear_contract) {
        player.draft_protected = 0;
        player.claimed_team_id = 0;
        player.contract = PLAYER_CONTRACT();
        player.contract.is_major = 0;
        player.club().contract_extension = PLAYER_CONTRACT();
        player.club().contract_extension.is_major = 1;
        player.morale = 0;
        player.morale_player_role = 0;
        player.morale_team_performance = 0;
        player.morale_team_transactions = 0;
        player.morale_player_performance = 0;
    }
}

// A parent team asked to release someone else's player hands him to the team that holds him; if
// there is none, it only strikes his id from its lists. For an affiliate's player the parent pays
// and both teams log the move.
void TEAM::release_player(PLAYER& player, bool log) {
    TEAM* parent = get_parent_team();
    if (parent == nullptr && player.team_id != team_id) {
        TEAM* own = player.team_id != 0 ? lookups().team(player.team_id) : nullptr;
        if (own != nullptr && own != this) {
            own->release_player(player, true);
        } else {
            remove_player_id_from_all_lists(player.id);
        }
        return;
    }
    std::string text = "Released " + position_words(player) + " " + player.get_html_link_text().c_str() + ".";
    // Read before make_player_free_agent takes him off the lists; afterwards the answer would be
    // lost.
    const bool was_active = is_on_active_roster(player.id);
    bool major = was_active;
    TEAM& payer = parent != nullptr ? *parent : *this;
    const bool uncharged = player.injury_career_ending != 0 ||
                           (parent != nullptr && player.suspension_games_left != 0 && player.suspension_count != 0);
    if (uncharged) text += "(Career-ending injury)";
    // The cost is worked out on the payer, so for an affiliate's player the parent's games and
    // league set the share. It has to be booked while the contract still exists.
    if (!uncharged) payer.finances.player_expenses += payer.get_release_cost(player);
    if (parent != nullptr) {
        parent->remove_player_id_from_all_lists(player.id);
        make_player_free_agent(player, true, true);
        if (log) parent->add_transaction(text.c_str(), false, true);
        major = true;
    } else {
        make_player_free_agent(player, true, true);
    }
    player.free_agent_type = 0;
    player.club().arbitration_offered = 0;
    if (log) add_transaction(text.c_str(), major, true);
    clear_strategy(player);
    // A parent team's release names the team itself; an affiliate's names the parent's
    // organization.
    std::string history = parent == nullptr
                              ? std::string("Released by the ") + get_html_link(*this, true).c_str() + "."
                              : std::string("Released by the ") + get_html_link(*parent, false).c_str() +
                                    " organization.";
    text_logs().add_line(history.c_str(), TXT_PLAYER_HISTORY, player.id);
    players_lost_text.append(("Lost " + position_words(player) + " " + player.get_link_tag(false).c_str() +
                              " (released).\n")
                                 .c_str());
}

void TEAM::place_on_waivers(PLAYER& player, bool irrevocable) {
    // The main log tells of a player waived off this team's active roster as it stands now, not as the day began.
    const bool was_active = is_on_active_roster(player.id);
    const LEAGUE* league = get_governing_league();
    player.is_on_waivers = 1;
    // The counter is a single byte, so the league's period is clamped to 0..255; a period of 300
    // would otherwise wrap to 44. Without a governing league it is 0.
    player.days_on_waivers_left =
        static_cast<uint8_t>(std::clamp<int32_t>(league != nullptr ? league->rules_waiver_period_length : 0, 0, 255));
    player.days_on_waivers = 0;
    // claim_player_off_waivers weighs a new claim against the team stored here, so a fresh waiver
    // period must start without one.
    player.claimed_team_id = 0;
    player.irrevocable_waivers = irrevocable ? 1 : 0;
    const std::string text = "Placed " + position_words(player) + " " + player.get_html_link_text().c_str() +
                             " on " + (irrevocable ? "irrevocable " : "") + "waivers.";
    add_transaction(text.c_str(), was_active, true);
    player.apply_morale_event(MORALE_PLACED_ON_WAIVERS);
}

namespace {

// A 0 in the roster marks a free slot. A player already on the roster needs no second one, so he
// fits even when it is full.
bool roster_has_room_for(const TEAM& team, int32_t player_id) {
    const auto& ids = team.roster;
    return std::find(std::begin(ids), std::end(ids), player_id) != std::end(ids) ||
           std::find(std::begin(ids), std::end(ids), 0) != std::end(ids);
}

// Off his old lists and a member of the parent team, in the first free roster slot. The caller has
// checked the room.
void move_to_parent_roster(TEAM& parent, PLAYER& player, const char* old_team_text) {
    // The holder is looked up before any list changes, because join_team below moves the player to
    // the parent.
    TEAM* holder = player.team_id != 0 ? lookups().team(player.team_id) : nullptr;
    parent.remove_player_from_lists(&player, true, true);
    if (holder != nullptr && holder != &parent) {
        holder->remove_player_from_lists(&player, true, true);
        // A null text means the old team's log gets no line of its own.
        if (old_team_text != nullptr) {
            const std::string text = std::string(get_position_string(player.get_position_or_role(), true, false).c_str()) +
                                     " " + player.get_html_link_text().c_str() + old_team_text;
            holder->add_transaction(text.c_str(), true, true);
        }
        player.join_team(parent.team_id, parent.league_id, parent.team_id);
    }
    player.free_agent = 0;
    // His existing slot is reused if the removal left it, so he does not take up two; otherwise
    // the first free one is filled.
    auto slot = std::find(std::begin(parent.roster), std::end(parent.roster), player.id);
    if (slot == std::end(parent.roster)) slot = std::find(std::begin(parent.roster), std::end(parent.roster), 0);
    if (slot != std::end(parent.roster)) *slot = player.id;
}

uint8_t period_days(int32_t days) { return static_cast<uint8_t>(std::clamp<int32_t>(days, 0, 255)); }

}  // namespace

// A parent team passes a player held elsewhere to his own team and does nothing more. The history
// line above that hand-over is written only where the player belongs to this team, so passing him
// on does not write it twice. It must also precede make_player_free_agent, which resets the
// is_major it reads.
void TEAM::let_player_become_free_agent(PLAYER& player) {
    const std::string text =
        position_words(player) + " " + player.get_html_link_text().c_str() + " becomes a free-agent.";
    if (player.team_id == team_id)
        text_logs().add_line(player.contract.is_major != 0 ? "Became a free agent." : "Became a minor league free agent.",
                             TXT_PLAYER_HISTORY, player.id);
    TEAM* parent = get_parent_team();
    if (parent == nullptr) {
        if (player.team_id != team_id) {
            TEAM* own = player.team_id != 0 ? lookups().team(player.team_id) : nullptr;
            if (own != nullptr && own != this) own->let_player_become_free_agent(player);
            return;
        }
        const bool was_active = is_on_active_roster(player.id);
        // Unlike a release, the fans' reaction is not counted here and no money is booked.
        make_player_free_agent(player, true, false);
        add_transaction(text.c_str(), was_active, true);
        return;
    }
    parent->remove_player_id_from_all_lists(player.id);
    parent->add_transaction(text.c_str(), false, true);
    make_player_free_agent(player, true, false);
    add_transaction(text.c_str(), true, true);
}

// An affiliate forwards the request, so the player ends up on the parent's roster with the
// parent's log and league rules applying.
void TEAM::designate_for_assignment(PLAYER& player) {
    if (TEAM* parent = get_parent_team()) {
        parent->designate_for_assignment(player);
        return;
    }
    // Without a free roster slot nothing changes.
    if (!roster_has_room_for(*this, player.id)) return;
    // Taken before the move, which puts the player on the parent's roster. A player coming up from
    // an affiliate is judged by where he stood before.
    const bool was_active = is_on_active_roster(player.id);
    move_to_parent_roster(*this, player, " was designated for assignment.");
    const LEAGUE* league = get_governing_league();
    player.designated_for_assignment = 1;
    player.days_on_dfa_left = period_days(league != nullptr ? league->rules_dfa_period_length : 0);
    const std::string text = "Designated " + position_words(player) + " " + player.get_html_link_text().c_str() +
                             " for assignment.";
    add_transaction(text.c_str(), was_active, true);
    player.apply_morale_event(MORALE_MOVED_DOWN);
}

void TEAM::designate_and_place_on_waivers(PLAYER& player, bool irrevocable, bool log) {
    // A player without an existing team has nobody to hold him through the waiver period, so he
    // becomes a free agent at once.
    if (player.team_id == 0 || lookups().team(player.team_id) == nullptr) {
        remove_player_from_lists(&player, true, true);
        player.make_free_agent();
        return;
    }
    if (TEAM* parent = get_parent_team()) {
        parent->designate_and_place_on_waivers(player, irrevocable, log);
        return;
    }
    // Without a free roster slot nothing changes.
    if (!roster_has_room_for(*this, player.id)) return;
    // No text for the old team: the one line logged below covers both the designation and the
    // waivers.
    move_to_parent_roster(*this, player, nullptr);
    const LEAGUE* league = get_governing_league();
    player.designated_for_assignment = 1;
    player.days_on_dfa_left = period_days(league != nullptr ? league->rules_dfa_period_length : 0);
    player.is_on_waivers = 1;
    player.days_on_waivers_left = period_days(league != nullptr ? league->rules_waiver_period_length : 0);
    player.days_on_waivers = 0;
    player.claimed_team_id = 0;
    player.irrevocable_waivers = irrevocable ? 1 : 0;
    player.apply_morale_event(MORALE_MOVED_DOWN);
    if (log) {
        const std::string text = position_words(player) + " " + player.get_html_link_text().c_str() +
                                 " was designated for assignment and placed on waivers.";
        add_transaction(text.c_str(), true, true);
    }
}

void TEAM::release_ineligible_players() {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return;
    list_roster();
    // Releasing changes the roster lists: work on a copy.
    PTRARRAY players{0, 0};
    copy_player_list(players);
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr || league->is_player_eligible(player->id, team_id, false)) continue;
        release_player(*player, true);
        // A released player who has reached the age limit becomes eligible for the draft of the
        // league this one feeds. With a limit of 22, a player of 22 already qualifies; one
        // released for another reason at 20 does not.
        if (league->feeding_league_id != 0 && player->age >= league->age_maximum) {
            player->draft_eligible = 1;
            player->draft_league_id = league->feeding_league_id;
        }
    }
}

// True means this team holds the claim on return. A new claim must be affordable and, if another
// team claimed first, must outrank it.
bool TEAM::claim_player_off_waivers(PLAYER& player) {
    TEAM* owner = player.team_id != 0 ? lookups().team(player.team_id) : nullptr;
    if (owner == nullptr) {
        player.just_signed = 1;
        player.is_on_waivers = player.designated_for_assignment = 0;
        player.days_on_waivers = player.days_on_waivers_left = player.days_on_dfa_left = 0;
        player.claimed_team_id = 0;
        player.irrevocable_waivers = 0;
        return false;
    }
    // On revocable waivers with recall set, a claim makes the owner pull the player back: the
    // claim and the day counters are cleared and the claimant gets nothing.
    if (player.is_on_waivers != 0 && player.irrevocable_waivers == 0 && player.waiver_recall != 0) {
        clear_waiver_claim(player);
        player.days_on_waivers = player.days_on_waivers_left = 0;
        player.recalled_from_waivers_today = 1;
        return false;
    }
    // Repeating a claim already held succeeds here, before the letters below could be sent a
    // second time.
    if (player.claimed_team_id == team_id) return true;
    if (!can_afford_contract(player)) return false;
    if (player.is_on_waivers == 0) return false;
    TEAM* earlier = player.claimed_team_id > 0 ? lookups().team(player.claimed_team_id) : nullptr;
    // For an affiliate's player the parent stands for the owner, both in the sub-league comparison
    // and for the letter.
    TEAM* organization = owner->parent_team_id != 0 ? lookups().team(owner->parent_team_id) : owner;
    if (earlier != nullptr) {
        const LEAGUE* mine = get_governing_league();
        if (mine == nullptr || mine != earlier->get_governing_league()) return false;
        // An earlier claimant from the owner's own sub-league keeps its claim against a team from
        // another one, whatever the records.
        if (organization != nullptr && earlier->sub_league_id == organization->sub_league_id &&
            sub_league_id != organization->sub_league_id)
            return false;
        // The weaker record wins: a .450 team cannot displace a .430 team. On equal records last
        // season's percentage decides, and if that is equal too the earlier claim stands.
        if (pct > earlier->pct) return false;
        if (pct == earlier->pct && get_last_win_pct_x1000() >= earlier->get_last_win_pct_x1000()) return false;
    }
    // The claim is ours before the team it beat hears why its own no longer holds.
    player.claimed_team_id = team_id;
    if (earlier != nullptr && earlier->human_team != 0) player_services().send_claim_invalid_letter(player, *earlier);
    if (organization != nullptr && organization->human_team != 0 &&
        lookups().human_manager(organization->human_id) != nullptr)
        player_services().send_waiver_claim_letter(*organization, *this, player);
    return true;
}
