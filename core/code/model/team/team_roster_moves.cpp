// TEAM: the roster questions and every move of a player within an organisation: signing, the active,
// 40-man and reserve rosters, promotions, demotions and options, with their transaction texts.
#include <algorithm>

#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/player/player_morale_codes.h"
#include "model/player/player_services.h"
#include "model/player/player_upkeep.h"
#include "model/team/roster_id_set.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"

namespace {

// A signing of this class can cost the new team a draft pick of its own; the lower positive
// classes bring the former team just a supplemental pick.
constexpr int32_t COMPENSATION_CLASS_A = 3;
constexpr int32_t HIGHEST_UNIFORM_NUMBER = 99;
// Numbers from here up are left as they are by assign_uniform_number(), even when a teammate wears
// the same one.
constexpr int32_t FIRST_SPECIAL_UNIFORM_NUMBER = 100;
// Depth chart positions a player is taken off: catcher to designated hitter.
constexpr int32_t FIRST_CHART_POSITION = 2;
// Inclusive: the loop in remove_from_charts() runs up to and including this index.
constexpr int32_t LAST_CHART_POSITION = 10;

using ROSTER_SLOT_IDS = int32_t[TEAM_ROSTER_SLOTS];

// An empty slot holds 0, so asking for id 0 asks whether a slot is free. Callers looking for a
// player rule out id 0 first, or an empty slot would pass for him.
bool holds(const ROSTER_SLOT_IDS& ids, int32_t id) { return roster_slots_hold(ids, id); }

// Counts the filled slots instead of looking for the end of the list, as removals leave gaps
// between the ids.
int16_t count_ids(const ROSTER_SLOT_IDS& ids) {
    return static_cast<int16_t>(
        std::count_if(std::begin(ids), std::end(ids), [](int32_t id) { return id != 0; }));
}

// Into the first free slot; false when none is free.
bool add_id(ROSTER_SLOT_IDS& ids, int32_t id) {
    // Does not look whether the id is already there: adding it twice fills two slots, so a caller
    // that may meet a present member asks holds() first.
    for (int32_t& slot : ids) {
        if (slot == 0) {
            slot = id;
            return true;
        }
    }
    return false;
}

// Clears each slot with this id and moves nothing up. The gap is filled by a later add_id(), so
// the order of ids in a roster says nothing about rank.
void remove_id(ROSTER_SLOT_IDS& ids, int32_t id) {
    for (int32_t& slot : ids)
        if (slot == id) slot = 0;
}

bool has_free_slot(const ROSTER_SLOT_IDS& ids) { return holds(ids, 0); }

// Unused affiliate slots hold no positive id. add_player() asks this to decide whether the active
// limit binds a signing.
bool has_any_affiliate(const TEAM& team) {
    return std::any_of(std::begin(team.affiliates), std::end(team.affiliates),
                       [](int32_t id) { return id > 0; });
}

// POS: his position, a pitcher his role.
const ZIRK_STRING& position_code(const PLAYER& player) {
    return get_position_string(player.get_position_or_role(), false, false);
}

// "<verb>POS NAME"
ZIRK_STRING player_text(const char* verb, const PLAYER& player) {
    ZIRK_STRING text(verb);
    text.append(position_code(player).c_str());
    text.append(" ");
    text.append(player.get_html_link_text().c_str());
    return text;
}

// " LEVEL TEAMLINK" of a team.
void append_team(ZIRK_STRING& text, const TEAM& team) {
    text.append(get_league_level_string(team.level, true).c_str());
    text.append(" ");
    text.append(get_html_link(team, false).c_str());
}

// "<verb>POS NAME to LEVEL TEAMLINK."
ZIRK_STRING to_text(const char* verb, const PLAYER& player, const TEAM& to) {
    ZIRK_STRING text = player_text(verb, player);
    text.append(" to ");
    append_team(text, to);
    text.append(".");
    return text;
}

// "Received POS NAME from LEVEL TEAMLINK."
ZIRK_STRING received_text(const PLAYER& player, const TEAM& from) {
    ZIRK_STRING text = player_text("Received ", player);
    text.append(" from ");
    append_team(text, from);
    text.append(".");
    return text;
}

// A day text line: "<verb>POS TAG <word> LEVEL TEAMTAG." and a line break.
void append_day_line(ZIRK_STRING& day_text, const char* verb, const PLAYER& player, const char* word,
                     const TEAM& team) {
    day_text.append(verb);
    day_text.append(position_code(player).c_str());
    day_text.append(" ");
    day_text.append(player.get_link_tag(false).c_str());
    day_text.append(word);
    day_text.append(get_league_level_string(team.level, true).c_str());
    day_text.append(" ");
    day_text.append(get_link_tag(team, false, false).c_str());
    day_text.append(".\n");
}

// The member's side of joining this team: team, league and organisation.
void join(PLAYER& player, const TEAM& team) {
    // A team without a parent is its own organisation, so its own id stands in for the parent's.
    player.join_team(team.team_id, team.league_id,
                     team.parent_team_id > 0 ? team.parent_team_id : team.team_id);
}

}  // namespace

// --- Queries ---------------------------------------------------------------------------------------------

int32_t TEAM::count_players_at_position(int32_t position) const {
    // Reads player_list as it stands and does not refill it, so the result covers whichever
    // players were last listed there. Pitchers are matched by role, not by the pitcher position.
    int32_t count = 0;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        const PLAYER* player = player_list.get_as<PLAYER>(i);
        if (player != nullptr && player->get_position_or_role() == position) ++count;
    }
    return count;
}

int16_t TEAM::get_active_roster_count() const { return count_ids(active_roster); }

int16_t TEAM::get_secondary_roster_count() const { return count_ids(secondary_roster); }

int32_t TEAM::get_reserve_count() const {
    // The reserve is not stored as a list of its own: it is what is left of the roster after the
    // active and the disabled players. With 40 ids on the roster, 25 of them active and 3 others
    // disabled, the count is 12. The disabled lists of the affiliates are searched too.
    int32_t count = 0;
    for (int32_t id : roster)
        if (id != 0 && !holds(active_roster, id) && !is_on_disabled_list(id, false)) ++count;
    return count;
}

int32_t TEAM::count_foreign_hitters_on_active_roster() const {
    // Whether a player counts as a foreigner is asked for this team and league, so the same man
    // may count for one club and not for another. Ids without a player record are passed over.
    int32_t count = 0;
    for (int32_t id : active_roster) {
        const PLAYER* player = id > 0 ? lookups().player(id) : nullptr;
        if (player != nullptr && player->position != POSITION_PITCHER &&
            player->is_foreigner_for(team_id, league_id))
            ++count;
    }
    return count;
}

int32_t TEAM::count_foreign_pitchers_on_active_roster() const {
    int32_t count = 0;
    for (int32_t id : active_roster) {
        const PLAYER* player = id > 0 ? lookups().player(id) : nullptr;
        if (player != nullptr && player->position == POSITION_PITCHER &&
            player->is_foreigner_for(team_id, league_id))
            ++count;
    }
    return count;
}

// Returns 0 for no limit, also when the team has no league, so callers test for 0 before
// comparing. The steps run from the general rule to the special one, and the last that applies
// wins.
int32_t TEAM::get_active_roster_limit() const {
    const LEAGUE* league = get_governing_league();
    if (league == nullptr) return 0;
    int32_t limit = league->rules_active_roster_limit;
    if (league->rosters_expanded != 0) {
        // The limits come from the governing league, but playoff state is read from the team's own
        // league. With limits of 25 and 40 expanded, a playoff team stays at 25 while the others
        // may carry 40.
        const LEAGUE* own = lookups().league(league_id);
        const bool in_playoffs =
            own != nullptr && own->league_state == LEAGUE_STATE_PLAYOFFS && own->is_playoff_team(team_id);
        if (!in_playoffs) limit = league->rules_expanded_roster_limit;
    }
    // Comes last so that it overrides both earlier limits: in spring training a 40-man limit of 40
    // replaces an active limit of 25. A league without a 40-man limit keeps its active limit.
    if (league->rules_secondary_roster_limit != 0 && league->league_state == LEAGUE_STATE_SPRING_TRAINING)
        limit = league->rules_secondary_roster_limit;
    return limit;
}

bool TEAM::is_active_roster_over_limit() const {
    // A roster exactly at the limit is not over it: 25 of 25 is false, 26 of 25 is true.
    const int32_t limit = get_active_roster_limit();
    return limit != 0 && get_active_roster_count() > limit;
}

bool TEAM::is_secondary_roster_full() const {
    // A limit of 0 means the league has no 40-man roster, which therefore counts as not full.
    // Unlike the active check, reaching the limit is enough here, since the question is whether
    // one more fits.
    const LEAGUE* league = get_governing_league();
    return league != nullptr && league->rules_secondary_roster_limit != 0 &&
           get_secondary_roster_count() >= league->rules_secondary_roster_limit;
}

bool TEAM::is_on_active_roster(int32_t player_id) const {
    // Id 0 would match an empty slot, so it is ruled out before the search.
    return player_id != 0 && holds(active_roster, player_id);
}

bool TEAM::is_on_secondary_roster(int32_t player_id) const {
    return player_id != 0 && holds(secondary_roster, player_id);
}

bool TEAM::is_on_roster(int32_t player_id) const { return player_id != 0 && holds(roster, player_id); }

bool TEAM::is_on_disabled_list(int32_t player_id, bool this_team_only) const {
    // The own list is searched first, which spares the affiliate lookups for a hit. With
    // this_team_only the answer rests on this list alone.
    if (player_id != 0 && holds(disabled_list, player_id)) return true;
    if (this_team_only) return false;
    for (int32_t affiliate_id : affiliates) {
        const TEAM* affiliate = affiliate_id > 0 ? lookups().team(affiliate_id) : nullptr;
        if (affiliate != nullptr && affiliate != this && holds(affiliate->disabled_list, player_id))
            return true;
    }
    return false;
}

// The same lists is_on_disabled_list reads.
ORGANIZATION_DISABLED_LISTS::ORGANIZATION_DISABLED_LISTS(const TEAM& team) : team_(team) {
    ids_.add(team.disabled_list);
    for (int32_t affiliate_id : team.affiliates) {
        const TEAM* affiliate = affiliate_id > 0 ? lookups().team(affiliate_id) : nullptr;
        // This team's own list is already in the set, so the team is passed over should it appear
        // among its affiliates.
        if (affiliate != nullptr && affiliate != &team) ids_.add(affiliate->disabled_list);
    }
    ids_.seal();
}

// The league whose roster and money rules apply: the parent league when there is one, else the
// team's own. It climbs a single step, falls back on the own league when the parent cannot be
// found, and gives null when the team's league is unknown.
LEAGUE* TEAM::get_governing_league() const {
    LEAGUE* league = lookups().league(league_id);
    if (league != nullptr && league->parent_league_id > 0) {
        if (LEAGUE* parent = lookups().league(league->parent_league_id)) return parent;
    }
    return league;
}

// The player himself is skipped, so the number he wears counts as free to him. Just this team's
// roster is searched: a man at an affiliate may wear the same number.
bool TEAM::is_uniform_number_free(int32_t number, const PLAYER& player) const {
    for (int32_t id : roster) {
        if (id == 0 || id == player.id) continue;
        const PLAYER* other = lookups().player(id);
        if (other != nullptr && other->uniform_number == number) return false;
    }
    return true;
}

int32_t TEAM::count_draft_protected_players() {
    // The count below reads player_list, so the organisation has to be listed first. This replaces
    // what the list held before, which is why the method is not const.
    list_organization();
    int32_t count = 0;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        const PLAYER* player = player_list.get_as<PLAYER>(i);
        if (player != nullptr && player->draft_protected != 0) ++count;
    }
    return count;
}

// --- Membership
// ----------------------------------------------------------------------------------------------

void TEAM::assign_uniform_number(PLAYER& player) {
    // He keeps a special number, or one from 1 to 99 that no teammate has. Otherwise the search
    // starts just above his old number and wraps round; when nothing is free he keeps what he had.
    const int32_t number = player.uniform_number;
    if (number >= FIRST_SPECIAL_UNIFORM_NUMBER) return;
    if (number >= 1 && is_uniform_number_free(number, player)) return;
    // number + 1 .. 99, then 1 .. 99.
    for (int32_t step = 1; step <= 2 * HIGHEST_UNIFORM_NUMBER; ++step) {
        // With 97 taken it tries 98 and 99, then step 3 gives 97 + 3 - 99 = 1 and the search goes
        // on from there. A player without a number (0) starts at 1.
        const int32_t candidate =
            number + step <= HIGHEST_UNIFORM_NUMBER ? number + step : number + step - HIGHEST_UNIFORM_NUMBER;
        // The step count is generous enough for a start at any number, so late steps can run past
        // the top again: from 97, step 102 gives 100, which is skipped.
        if (candidate < 1 || candidate > HIGHEST_UNIFORM_NUMBER) continue;
        if (is_uniform_number_free(candidate, player)) {
            player.uniform_number = static_cast<uint8_t>(candidate);
            return;
        }
    }
}

// Makes him a member on the reserve level: unlike place_player_on_team() it does not touch the
// active roster or his designation and disabled list marks.
bool TEAM::put_player_on_roster(PLAYER& player) {
    // A full roster leaves the player as he was: a member no list holds is lost.
    if (!holds(roster, player.id) && !add_id(roster, player.id)) return false;
    join(player, *this);
    player.draft_eligible = 0;
    player.hidden = 0;
    player.just_signed = 1;
    assign_uniform_number(player);
    return true;
}

bool TEAM::place_player_on_team(PLAYER& player) {
    // The roster slot is the one condition for success and is secured before the player is
    // changed, so on false he still belongs to his old club and the caller can put him back there.
    if (!holds(roster, player.id) && !add_id(roster, player.id)) return false;
    // A lack of room here does not stop the move: he joins the team all the same and is then a
    // reserve. The league's active limit is not tested either; place_on_active_roster() does that
    // for parent teams.
    if (!holds(active_roster, player.id)) add_id(active_roster, player.id);
    join(player, *this);
    player.draft_eligible = 0;
    player.hidden = 0;
    player.designated_for_assignment = 0;
    player.days_on_dfa_left = 0;
    player.is_on_dl = 0;
    player.just_signed = 1;
    player.update_expectation();
    assign_uniform_number(player);
    return true;
}

namespace {

// The id off the lineups, the depth charts from catcher to designated
// hitter, the pitching staff and the day lineups with their starters.
void remove_from_charts(TEAM& team, int32_t player_id) {
    // The whole slot is reset, not just the id, so nothing recorded for him passes to the next man
    // put there.
    for (auto& lineup : team.lineups) {
        for (LINEUP_SLOT& slot : lineup) {
            if (slot.player_id == player_id) slot = LINEUP_SLOT();
        }
    }
    // Where he was the starter just the id is cleared and the backups keep their places; nobody
    // moves up.
    for (auto& chart : team.depth_charts) {
        for (int32_t position = FIRST_CHART_POSITION; position <= LAST_CHART_POSITION; ++position) {
            DEPTH_CHART_ENTRY& entry = chart[position];
            if (entry.starter_id == player_id) entry.starter_id = 0;
            for (DEPTH_CHART_BACKUP& backup : entry.backups) {
                if (backup.player_id == player_id) backup = DEPTH_CHART_BACKUP();
            }
        }
    }
    // The staff roles are arrays of different lengths, so each is handed over with its own count.
    const auto clear_role = [player_id](int32_t* slots, int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            if (slots[i] == player_id) slots[i] = 0;
    };
    clear_role(team.rotation, TEAM_ROTATION_SLOTS);
    clear_role(team.mop_up_relievers, TEAM_MOP_UP_RELIEVERS);
    clear_role(team.middle_relievers, TEAM_MIDDLE_RELIEVERS);
    clear_role(team.setup_relievers, TEAM_SETUP_RELIEVERS);
    clear_role(team.closers, TEAM_CLOSERS);
    for (SPOT_STARTER& spot : team.spot_starters) {
        if (spot.player_id == player_id) spot = SPOT_STARTER();
    }
    for (int32_t day = 0; day < TEAM_DAYS_OF_WEEK; ++day) {
        for (LINEUP_SLOT& slot : team.day_lineups[day]) {
            if (slot.player_id == player_id) slot = LINEUP_SLOT();
        }
        if (team.day_starters[day] == player_id) team.day_starters[day] = 0;
    }
}

}  // namespace

// Works by id alone and leaves the marks on the player record as they are;
// remove_player_from_lists() also resets those. Id 0 is refused since it stands for an empty slot.
void TEAM::remove_player_id_from_all_lists(int32_t player_id) {
    if (player_id == 0) return;
    remove_id(roster, player_id);
    remove_id(active_roster, player_id);
    remove_id(secondary_roster, player_id);
    remove_id(disabled_list, player_id);
    remove_from_charts(*this, player_id);
}

void remove_player_from_every_club(int32_t player_id) {
    const PTRARRAY* teams = lookups().teams();
    if (teams == nullptr || player_id <= 0) return;
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        TEAM* team = teams->get_as<TEAM>(i);
        // All-star teams are passed over: a place there exists beside a player's club membership
        // and is not ended with it.
        if (team == nullptr || team->allstar_team != 0) continue;
        // The four lists are looked at first, so the longer walk through lineups and charts is
        // made just for a club that holds him.
        if (roster_slots_hold(team->roster, player_id) || roster_slots_hold(team->active_roster, player_id) ||
            roster_slots_hold(team->secondary_roster, player_id) || roster_slots_hold(team->disabled_list, player_id))
            team->remove_player_id_from_all_lists(player_id);
    }
}

// The active and disabled lists are always cleared, the other two by choice. demote_player()
// leaves from_secondary false, so a man sent down keeps his place on the 40-man roster of the club
// he leaves.
void TEAM::remove_player_from_lists(PLAYER* player, bool from_roster, bool from_secondary) {
    if (player == nullptr) return;
    const int32_t id = player->id;
    remove_id(active_roster, id);
    remove_id(disabled_list, id);
    if (from_roster) remove_id(roster, id);
    if (from_secondary) remove_id(secondary_roster, id);
    remove_from_charts(*this, id);
    // The marks below describe his standing at his real club, so leaving an all-star team must not
    // reset them.
    if (allstar_team != 0) return;
    player->is_active = 0;
    player->is_on_dl = 0;
    player->is_on_dl60 = 0;
    if (from_secondary) player->is_on_secondary = 0;
}

// Gives up the 40-man place and nothing else: he stays on the roster, the active list and the
// charts where he was.
void TEAM::remove_from_secondary_roster(PLAYER& player) {
    remove_id(secondary_roster, player.id);
    player.is_on_secondary = 0;
}

// --- Signing
// -----------------------------------------------------------------------------------------------------

bool TEAM::add_player(PLAYER* player, const CONTRACT_OFFER* offer, int32_t season_year, bool to_active,
                      bool ignore_active_limit, bool keep_here) {
    // Signs a player in a fixed order: try an affiliate, take a roster slot, choose active or not,
    // settle what his former club is owed, reset his marks, then set the contract. The refusals
    // come before he is changed, so after false he is as he was.
    if (player == nullptr) return false;
    LEAGUE* league = lookups().league(league_id);
    const bool is_parent = parent_team_id == 0;

    // A parent team hands a player without a major league contract to an affiliate with room.
    if (!ignore_active_limit && !keep_here && is_parent) {
        // With an offer its kind alone decides. Without one his present contract does, and a
        // request for the active roster then keeps him here.
        const bool minor_contract =
            offer != nullptr ? offer->is_major == 0 : (player->contract.is_major == 0 && !to_active);
        if (minor_contract) {
            // Runs from the last affiliate slot to the first, so among several with room the one
            // in the latest slot gets him.
            for (int32_t slot = TEAM_AFFILIATE_SLOTS - 1; slot >= 0; --slot) {
                TEAM* affiliate = affiliates[slot] > 0 ? lookups().team(affiliates[slot]) : nullptr;
                if (affiliate == nullptr || affiliate == this) continue;
                const LEAGUE* own = lookups().league(affiliate->league_id);
                const int32_t limit = own != nullptr ? own->rules_active_roster_limit : 0;
                // An affiliate league without a limit, or one that cannot be found, gives 0 and
                // does not turn him away here.
                if (limit != 0 && affiliate->get_active_roster_count() >= limit) continue;
                // The affiliate runs the whole signing itself, including the contract. It has a
                // parent, so it does not hand him on again. If it refuses, the next slot is tried,
                // and after the last one he is signed here.
                if (affiliate->add_player(player, offer, season_year, false, false, false)) return true;
            }
        }
    }

    if (!add_id(roster, player->id)) return false;
    // The 40-man procedure needs both rules: a limit for that roster and a period for designated
    // players. With either at 0 signings go to the active roster as far as there is room.
    const bool forty_man_rules = league != nullptr && league->rules_dfa_period_length != 0 &&
                                 league->rules_secondary_roster_limit != 0;
    bool put_on_active = false;
    if (to_active || !is_parent || !forty_man_rules) {
        const bool has_parent_league = league != nullptr && league->parent_league_id > 0;
        // Under the 40-man rules a parent club activates a signing just on request, while an
        // affiliate whose league has a parent league does so unasked.
        if (has_parent_league || to_active || !forty_man_rules) {
            const int32_t limit = league != nullptr ? league->rules_active_roster_limit : 0;
            // The limit binds just a club with no affiliates in a league with no parent. Others
            // may go over it here, and is_active_roster_over_limit() then reports the surplus.
            const bool at_limit = !has_any_affiliate(*this) && !has_parent_league && !ignore_active_limit &&
                                  limit != 0 && get_active_roster_count() >= limit;
            if (!at_limit) put_on_active = add_id(active_roster, player->id);
        }
        // An active player of such a league also needs a 40-man place, so he is entered on both.
        if (put_on_active && league != nullptr && league->rules_secondary_roster_limit != 0)
            add_id(secondary_roster, player->id);
    }

    // A free agent leaving his former organisation: its fans, and the draft
    // picks that compensate it.
    TEAM* former = player->free_agent != 0 && player->last_organization_id > 0 &&
                           player->last_organization_id != team_id && is_parent
                       ? lookups().team(player->last_organization_id)
                       : nullptr;
    // Null for a man returning to the same organisation, for one with no former organisation, and
    // for a signing by an affiliate: none of these costs or compensates anyone.
    if (former != nullptr) {
        // departure_counted keeps the former club's fans from reacting a second time to the same
        // loss. It is cleared further down, ready for his next departure.
        if (former->parent_team_id == 0 && player->departure_counted == 0)
            former->update_fans_for_player_move(*player, true, false);
        // Compensation is owed just between clubs of one league, outside the regular season and
        // playoffs, for a positive class. Where the league has salary arbitration the former club
        // must also have offered it to him.
        const int32_t compensation_class = player->free_agent_type;
        if (offer != nullptr && league != nullptr && former->league_id == league_id &&
            league->rules_amateur_draft != 0 && league->rules_fa_compensation != 0 &&
            league->league_state != LEAGUE_STATE_REGULAR_SEASON &&
            league->league_state != LEAGUE_STATE_PLAYOFFS && compensation_class > 0 &&
            (league->rules_salary_arbitration_minimum_years == 0 ||
             player->club().arbitration_offered != 0)) {
            PLAYER_SERVICES& events = player_services();
            DRAFT& draft = league->amateur_draft;
            int32_t round = 0;
            // The pick is taken from the earliest round the signing club can still give up: if
            // round 1 is not available but round 2 is, round 2 goes. With none available round
            // stays 0 and no pick changes hands.
            if (compensation_class == COMPENSATION_CLASS_A) {
                for (int32_t r = 1; r <= draft.rounds && round == 0; ++r)
                    if (draft.can_give_up_pick(r, team_id)) round = r;
            }
            if (round > 0) {
                draft.add_traded_pick(team_id, former->team_id, round, 0);
                if (human_team != 0) events.send_compensation_given_letter(*player, *this, *former, round);
                if (former->human_team != 0)
                    events.send_compensation_received_letter(*player, *this, *former, round);
            } else if (former->human_team != 0) {
                // Round 0 tells the former club that it gets no pick from the signing club; the
                // supplemental pick below is added in either case.
                events.send_compensation_received_letter(*player, *this, *former, 0);
            }
            // The class weighs most, then a poor record. Class 3 and a .550 club give 4000 - 550 =
            // 3450, a .450 club gives 3550, and class 2 with .450 gives 2550.
            const int32_t value = (compensation_class + 1) * 1000 - former->get_last_win_pct_x1000();
            draft.add_supplemental_pick(former->team_id, value);
            // Clearing the class makes the compensation a single event: a later signing finds
            // class 0 and owes nothing for it.
            player->free_agent_type = 0;
        }
    }

    // He joins.
    player->club().strategy_override_team = 0;
    // Instructions given by his former club must not follow him, so each one goes back to 0 along
    // with the override mark.
    player->club().strategy_stealing = player->club().strategy_running =
        player->club().strategy_bunt_for_hit = 0;
    player->club().strategy_sac_bunt = player->club().strategy_hit_run = player->club().strategy_hook_start =
        0;
    player->club().strategy_hook_relief = player->club().strategy_pitch_count = 0;
    player->club().strategy_only_allow_single_inning_saves = 0;
    player->club().strategy_pitch_around = 0;
    player->club().strategy_sticky_lineup = player->club().strategy_sticky_position = 0;
    join(*player, *this);
    player->void_contract_offers();
    player->trade_status = 0;
    player->was_traded = 0;
    player->signing_cooldown_days = PLAYER_SIGNING_COOLDOWN_DAYS;
    player->club().arbitration_offered = 0;
    player->departure_counted = 0;
    player->draft_eligible = 0;
    // Just the first league is recorded; a later signing elsewhere leaves it alone.
    if (player->draft_league_id == 0) player->draft_league_id = league_id;
    player->hidden = 0;
    // A parent club under the 40-man rules that did not activate him has him as designated for
    // assignment, and the league's period starts counting down. In the other cases both values are
    // cleared.
    const bool designated = is_parent && forty_man_rules && !put_on_active;
    player->designated_for_assignment = designated ? 1 : 0;
    player->days_on_dfa_left =
        designated ? static_cast<uint8_t>(league->rules_dfa_period_length) : uint8_t{0};
    player->just_signed = 1;
    player->is_on_waivers = 0;
    player->claimed_team_id = 0;
    player->days_on_waivers = 0;
    player->days_on_waivers_left = 0;
    player->irrevocable_waivers = 0;
    // Ghost players get no number of their own, and no line in the received text at the end.
    if (player->is_ghost_player == 0) assign_uniform_number(*player);
    player->update_expectation();
    player->morale = 100;
    player->morale_player_role = 0;
    player->morale_team_performance = 0;
    player->morale_team_transactions = 0;

    // His contract.
    if (offer != nullptr) {
        // Copies just the contract part of the offer. The season and team are set afterwards
        // because this assignment overwrites both.
        player->contract = static_cast<const PLAYER_CONTRACT&>(*offer);
        // A season of 0 from the caller means the league's current one, or 0 when there is no
        // league.
        player->contract.season_year =
            season_year != 0 ? season_year : (league != nullptr ? league->season_year : 0);
        // The contract is held by the parent club even when he signs with an affiliate.
        player->contract.contract_team_id = is_parent ? team_id : parent_team_id;
        // Signed to a major-league contract: he needs a place on the 40-man roster.
        if (player->contract.is_major != 0) player->secondary_spot_needed = 1;
    } else {
        // With no offer he brings his contract along; one without years cannot count as a major
        // league contract.
        if (player->contract.years == 0) player->contract.is_major = 0;
        // A major league contract that pays less than this league's minimum is replaced as a whole
        // by a minimum contract, not raised. Leagues without financials leave it alone.
        if (league != nullptr && player->contract.is_major != 0 && league->rules_financials != 0 &&
            player->get_current_salary() < league->rules_minimum_salary) {
            CONTRACT_LEAGUE_TERMS terms;
            terms.league_id = league->league_id;
            terms.rules_minimum_salary = league->rules_minimum_salary;
            terms.season_year = league->season_year;
            terms.state = league->league_state;
            // The new contract overwrites the whole record, so his id is saved first and put back
            // after.
            const int32_t player_id = player->contract.player_id;
            player->contract = PLAYER_CONTRACT::make_minimum_contract(&terms);
            player->contract.player_id = player_id;
            player->contract.contract_team_id = team_id;
            player->contract.season_year = league->season_year;
        }
    }
    // The gain side of the move for this club's fans, matching the loss counted for the former
    // club above. It runs after he has joined and his contract stands.
    if (former != nullptr) update_fans_for_player_move(*player, false, false);

    if (player->is_ghost_player == 0) {
        players_received_text.append("Received ");
        players_received_text.append(position_code(*player).c_str());
        players_received_text.append(" ");
        players_received_text.append(player->get_link_tag(false).c_str());
        players_received_text.append(" (signed FA).\n");
    }
    return true;
}

// --- The active, 40-man and reserve rosters
// -------------------------------------------------------------------------

bool TEAM::place_on_active_roster(PLAYER& player) {
    // The league's limit is tested for parent clubs alone; an affiliate is held back just by the
    // number of slots. A man already on the list passes both tests.
    const bool is_parent = parent_team_id == 0;
    if (!holds(active_roster, player.id)) {
        if (is_parent) {
            const int32_t limit = get_active_roster_limit();
            if (limit != 0 && get_active_roster_count() >= limit) return false;
        }
        // Tested before he is entered on the roster, so a full active list does not leave him
        // behind as a reserve of a club he did not join.
        if (!has_free_slot(active_roster)) return false;
        if (!holds(roster, player.id) && !add_id(roster, player.id)) return false;
        add_id(active_roster, player.id);
    }
    if (player.team_id == 0 || player.team_id == team_id) {
        ZIRK_STRING text = player_text("Placed ", player);
        text.append(" on the active roster.");
        add_transaction(text.c_str(), true, true);
    } else {
        TEAM* old_team = lookups().team(player.team_id);
        // The log comes before the removal and the join, as it reads his present team and his
        // option and designation marks to choose the words.
        log_organization_move(player, player.team_id, team_id);
        if (old_team != nullptr && old_team != this) old_team->remove_player_from_lists(&player, true, true);
        join(player, *this);
        // Needed for a man who was already on the active list but not on the roster: the block
        // above, which adds him to both, was skipped for him.
        if (!holds(roster, player.id)) add_id(roster, player.id);
    }
    assign_uniform_number(player);
    // Reads the designation before it is cleared below; a designated man brought back gets no lift
    // in morale.
    if (is_parent && player.designated_for_assignment == 0)
        player.apply_morale_event(MORALE_PLACED_ON_ACTIVE_ROSTER);
    player.update_expectation();
    player.designated_for_assignment = 0;
    player.days_on_dfa_left = 0;
    player.injury_dl_left = 0;
    // Back on the active roster he is off waivers, revocable or irrevocable: the club keeps the man it put
    // back, and a club that had claimed him hears that its claim no longer holds.
    if (player.is_on_waivers != 0) {
        // The claiming club is looked up before the claim is cleared, so that it can still be told
        // afterwards.
        TEAM* claiming = player.claimed_team_id != 0 ? lookups().team(player.claimed_team_id) : nullptr;
        clear_waiver_claim(player);
        player.days_on_waivers_left = 0;
        player.days_on_waivers = 0;
        if (claiming != nullptr && claiming->human_team != 0)
            player_services().send_claim_withdrawn_letter(*this, *claiming, player);
    }
    player.is_active = 1;

    // A player without a salary gets a one-year major league contract at the minimum.
    const LEAGUE* league = lookups().league(league_id);
    // The season state and start date are those of his own league, while the minimum salary and
    // year come from the governing one. Outside the season, and on the league's first day, a
    // player without pay is left without a contract.
    const LEAGUE* governing = get_governing_league();
    if (league != nullptr && governing != nullptr &&
        (player.contract.years == 0 || player.get_current_salary() < 1) && league->feeding_league_id == 0 &&
        governing->rules_financials != 0 &&
        (league->league_state == LEAGUE_STATE_REGULAR_SEASON ||
         league->league_state == LEAGUE_STATE_PLAYOFFS) &&
        !world_today().is_same_day(league->start_date)) {
        // The empty contract assigned next would wipe his id, so it is carried over by hand.
        const int32_t player_id = player.contract.player_id;
        player.contract = PLAYER_CONTRACT();
        player.contract.player_id = player_id;
        player.contract.is_major = 1;
        player.contract.contract_team_id = team_id;
        player.contract.season_year = governing->season_year;
        player.contract.years = 1;
        player.contract.salary[0] = governing->rules_minimum_salary;
    }
    return true;
}

bool TEAM::place_on_secondary_roster(PLAYER& player) {
    // A man already on the 40-man roster gives false, just as a full roster does, so false does
    // not mean that he is missing from it.
    if (holds(secondary_roster, player.id)) return false;
    const LEAGUE* league = get_governing_league();
    if (league != nullptr && league->rules_secondary_roster_limit != 0 &&
        get_secondary_roster_count() >= league->rules_secondary_roster_limit)
        return false;
    if (!add_id(secondary_roster, player.id)) return false;
    player.is_on_secondary = 1;
    ZIRK_STRING text = player_text("Placed ", player);
    text.append(" on the 40-man roster.");
    add_transaction(text.c_str(), false, true);
    return true;
}

// He stays on the roster itself: taking him off the active, disabled and 40-man lists is what
// makes him a reserve.
bool TEAM::place_on_reserve_roster(PLAYER& player) {
    ZIRK_STRING text = player_text("Placed ", player);
    text.append(" on the reserve roster.");
    add_transaction(text.c_str(), false, true);
    player.apply_morale_event(MORALE_MOVED_DOWN);
    remove_id(active_roster, player.id);
    remove_id(disabled_list, player.id);
    remove_id(secondary_roster, player.id);
    // No marks are set here by hand; with the lists changed, the status is worked out again from
    // them.
    update_roster_status();
    return true;
}

// --- Moves within the organisation
// ------------------------------------------------------------------------------------

bool TEAM::promote_player(PLAYER& player, int32_t to_team_id) {
    // Within the same club a promotion means a place on the active roster, with its limit check.
    // Between clubs the method works on his present team, whichever team it is called on.
    if (to_team_id == team_id) return place_on_active_roster(player);
    TEAM* from = lookups().team(player.team_id);
    TEAM* to = lookups().team(to_team_id);
    if (from == nullptr || to == nullptr) return false;
    from->add_transaction(to_text("Promoted ", player, *to).c_str(), true, true);
    // Both lists are cleared, since the new club keeps its own 40-man roster.
    from->remove_player_from_lists(&player, true, true);
    to->add_transaction(received_text(player, *from).c_str(), true, true);
    // With no roster slot free at the new club he goes back to the old one, where the removal just
    // freed his slot.
    if (!to->place_player_on_team(player)) from->place_player_on_team(player);
    // A move between clubs of the same level is no step up and leaves his morale alone.
    if (from->level != to->level) player.apply_morale_event(MORALE_MOVED_UP);
    return true;
}

bool TEAM::demote_player(PLAYER& player, int32_t to_team_id) {
    TEAM* from = lookups().team(player.team_id);
    TEAM* to = lookups().team(to_team_id);
    if (to == nullptr) return false;
    if (from == nullptr || from == to) {
        // Back from his own team's disabled list.
        ZIRK_STRING text = player_text("Activated ", player);
        text.append(" from the DL.");
        to->add_transaction(text.c_str(), true, true);
        if (!to->place_player_on_team(player) && from != nullptr) from->place_player_on_team(player);
        return true;
    }
    // Leaving a parent club and leaving an affiliate are different blows to morale. A designated
    // man gets neither event.
    if (player.designated_for_assignment == 0)
        player.apply_morale_event(from->parent_team_id != 0 ? MORALE_MOVED_DOWN : MORALE_MOVED_DOWN_BY_AGE);
    from->add_transaction(to_text("Demoted ", player, *to).c_str(), true, true);
    // His 40-man place is kept, unlike in promote_player(): a man on option still belongs to that
    // roster.
    from->remove_player_from_lists(&player, true, false);
    to->add_transaction(received_text(player, *from).c_str(), true, true);
    if (!to->place_player_on_team(player)) from->place_player_on_team(player);
    return true;
}

// Writes texts and changes no roster. It has to run while the player still has his old team and
// marks, since the wording depends on them.
void TEAM::log_organization_move(PLAYER& player, int32_t from_team_id, int32_t to_team_id) {
    TEAM* from = lookups().team(from_team_id);
    TEAM* to = lookups().team(to_team_id);
    if (from == nullptr || to == nullptr) return;
    // A move writes up to four texts naming the player and the two teams: each of those parts is put
    // together once here, and every text is joined from them.
    ZIRK_STRING who(position_code(player).c_str());
    who.append(" ");
    who.append(player.get_html_link_text().c_str());
    ZIRK_STRING from_part;
    append_team(from_part, *from);
    ZIRK_STRING to_part;
    append_team(to_part, *to);
    const auto joined = [&who](const char* verb, const char* word, const ZIRK_STRING& team_part) {
        ZIRK_STRING text(verb);
        text.append(who.c_str());
        text.append(word);
        text.append(team_part.c_str());
        text.append(".");
        return text;
    };
    // A larger level number is a lower league, so a move from 1 to 2 is a demotion.
    if (from->level < to->level) {
        const char* verb = "Demoted ";
        const LEAGUE* league = from->parent_team_id == 0 ? lookups().league(from->league_id) : nullptr;
        // With 3 options used he is "Demoted", unless one of them was used this year: then the
        // same option covers him and he is "Optioned". Just clubs without a parent use the word.
        if (league != nullptr && league->rules_minor_league_options != 0 &&
            (player.options_used != 3 || player.option_used_this_year != 0))
            verb = "Optioned ";
        // Tested last so that a designation outranks an option: such a man is "Assigned" even with
        // options left.
        if (from->parent_team_id == 0 && player.designated_for_assignment != 0) verb = "Assigned ";
        from->add_transaction(joined(verb, " to ", to_part).c_str(), true, true);
        to->add_transaction(joined("Received ", " from ", from_part).c_str(), true, true);
    } else if (to->level < from->level) {
        from->add_transaction(joined("Promoted ", " to ", to_part).c_str(), true, true);
        if (to->parent_team_id != 0) {
            to->add_transaction(joined("Received ", " from ", from_part).c_str(), true, true);
        } else {
            // The parent recalls a 40-man player, or buys the contract of another.
            const TEAM* current = lookups().team(player.team_id);
            // The club named is the one he belongs to at present when that is not the sending
            // club; otherwise the text names the sending club.
            ZIRK_STRING current_part;
            if (current != nullptr && current != from) append_team(current_part, *current);
            to->add_transaction(joined(player.was_on_secondary != 0 ? "Recalled " : "Purchased the contract of ",
                                       " from ", current != nullptr && current != from ? current_part : from_part)
                                    .c_str(),
                                true, true);
        }
    } else {
        // Written out instead of joined because the position text is fetched with another flag
        // than the one in the shared part.
        ZIRK_STRING text("Sent ");
        text.append(get_position_string(player.get_position_or_role(), true, false).c_str());
        text.append(" ");
        text.append(player.get_html_link_text().c_str());
        text.append(" to ");
        text.append(to_part.c_str());
        text.append(".");
        from->add_transaction(text.c_str(), true, true);
        to->add_transaction(joined("Received ", " from ", from_part).c_str(), true, true);
    }
    // The day texts are kept for each direction of move and use link tags, not the finished links
    // of the transaction log.
    append_day_line(to->players_received_text, "Received ", player, " from ", *from);
    append_day_line(from->players_lost_text, "Lost ", player, " to ", *to);

    // Both teams under one parent: the parent's log tells the whole move.
    const int32_t from_parent = from->parent_team_id > 0 ? from->parent_team_id : from->team_id;
    // A club without a parent counts as its own, so a move between a parent and its affiliate
    // gives the same id twice.
    const int32_t to_parent = to->parent_team_id > 0 ? to->parent_team_id : to->team_id;
    // Null for a move between two organisations, which ends the log here: neither parent can tell
    // the whole of it.
    TEAM* parent = from_parent == to_parent ? lookups().team(from_parent) : nullptr;
    if (parent == nullptr) return;
    // This summary uses the plain direction words, without the difference between optioned,
    // assigned, recalled and purchased.
    const char* parent_verb =
        from->level < to->level ? "Demoted " : (to->level < from->level ? "Promoted " : "Sent ");
    ZIRK_STRING text(parent_verb);
    text.append(who.c_str());
    text.append(" from ");
    text.append(from_part.c_str());
    text.append(" to ");
    text.append(to_part.c_str());
    text.append(".");
    // The last flag is set just when the parent is itself one of the two clubs, not when it merely
    // watches a move between its affiliates.
    parent->add_transaction(text.c_str(), false, parent == from || parent == to);
}
