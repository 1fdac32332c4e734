// The rules of the roster transactions a manager asks for, one function per transaction.
#include "model/team/team_roster_rules.h"

#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"

namespace {

// A waiver period of 0 switches off the waiver tests that call this, so in such a league a 40-man
// player can be designated without going on waivers first.
bool has_waiver_period(const ROSTER_MOVE& move) { return move.league->rules_waiver_period_length > 0; }

// A limit of 0 means the league keeps no such roster: room_on_forty then answers true and
// place_on_forty_if_needed does nothing.
bool has_forty_man_limit(const ROSTER_MOVE& move) { return move.league->rules_secondary_roster_limit > 0; }

// Without the league's option rule nobody counts as out of options, whatever the player's own
// record says.
bool out_of_options(const ROSTER_MOVE& move) {
    return move.league->rules_minor_league_options != 0 && move.player->is_out_of_options();
}

bool on_forty(const ROSTER_MOVE& move) { return move.organisation->is_on_secondary_roster(move.player->id); }

bool cleared(const ROSTER_MOVE& move) { return move.player->has_cleared_waivers(); }

bool is_major(const PLAYER& player) { return player.contract.is_major != 0; }

// The other helpers here dereference all three pointers unchecked, so each public function that
// takes a move has to call this before it uses them.
bool complete(const ROSTER_MOVE& move) {
    return move.organisation != nullptr && move.league != nullptr && move.player != nullptr;
}

// The first two rules of a designation.
ROSTER_RULE designation_basics(const ROSTER_MOVE& move) {
    const PLAYER& p = *move.player;
    // The injury refusal needs all three conditions: an injured player with a major league
    // contract on another team of the organisation passes this line.
    if (p.injury_is_injured != 0 && p.team_id == move.organisation->team_id && is_major(p))
        return ROSTER_RULE_INJURED_USE_DL;
    if (p.must_be_active != 0) return ROSTER_RULE_MUST_BE_ACTIVE;
    return ROSTER_RULE_OK;
}

// Tests the same two exemptions as place_on_forty_if_needed, then the free place. Keep the two in
// step: a true here is what lets a caller start a move that may need the place.
bool room_on_forty(const ROSTER_MOVE& move) {
    return move.player->is_on_secondary != 0 || !has_forty_man_limit(move) ||
           !move.organisation->is_secondary_roster_full();
}

// A 40-man place first when he lacks one and the league keeps that roster; undone by the caller when a
// later step fails. True when he was placed here.
bool place_on_forty_if_needed(const ROSTER_MOVE& move) {
    if (move.player->is_on_secondary != 0 || !has_forty_man_limit(move)) return false;
    return move.organisation->place_on_secondary_roster(*move.player);
}

ROSTER_RULE foreigner_rule(const ROSTER_MOVE& move) {
    const PLAYER& p = *move.player;
    const TEAM& org = *move.organisation;
    const LEAGUE& league = *move.league;
    if (!p.is_foreigner_for(org.team_id, league.league_id)) return ROSTER_RULE_OK;
    // Position 1 counts against the pitcher limit and every other position against the hitter
    // limit. A limit of 0 means none. With a limit of 4, a team that has 3 foreign hitters may add
    // one and a team that has 4 is refused.
    if (p.position != 1) {
        if (league.rules_foreigner_hitter_limit > 0 &&
            org.count_foreign_hitters_on_active_roster() >= league.rules_foreigner_hitter_limit)
            return ROSTER_RULE_FOREIGN_HITTERS;
    } else if (league.rules_foreigner_pitcher_limit > 0 &&
               org.count_foreign_pitchers_on_active_roster() >= league.rules_foreigner_pitcher_limit) {
        return ROSTER_RULE_FOREIGN_PITCHERS;
    }
    return ROSTER_RULE_OK;
}

}  // namespace

// Leaves waiver_recall, waiver_claim_flag and the designation as they were.
void clear_waiver_status(PLAYER& player) {
    player.is_on_waivers = 0;
    player.irrevocable_waivers = 0;
    player.days_on_waivers = 0;
    player.days_on_waivers_left = 0;
    player.claimed_team_id = 0;
}

bool player_refuses_demotion(const PLAYER& player, int32_t team_id) { return player.can_refuse_assignment(team_id); }

bool active_roster_has_room(const TEAM& team, int32_t player_id) {
    // A player who already holds a slot takes no new one, so even a full roster has room for him.
    if (roster_slots_hold_player(team.active_roster, player_id)) return true;
    // The head count limit applies only to a team without a parent; an affiliate is bound by its
    // slots alone. With a limit of 25, a count of 25 refuses and a count of 24 goes on to the slot
    // test.
    if (team.parent_team_id == 0) {
        const int32_t limit = team.get_active_roster_limit();
        if (limit != 0 && team.get_active_roster_count() >= limit) return false;
    }
    // An id of 0 marks an empty slot, so looking for player 0 finds out whether a slot is free.
    return roster_slots_hold(team.active_roster, 0);
}

ROSTER_RULE roster_rule_playoff_series(const ROSTER_MOVE& move, bool organisation_move) {
    if (!complete(move)) return ROSTER_RULE_MISSING_RECORD;
    if (organisation_move || move.organisation->can_make_roster_moves()) return ROSTER_RULE_OK;
    // The designation must still be set and its days used up; with 1 day left he is held back like
    // anyone else.
    if (move.player->designated_for_assignment != 0 && move.player->days_on_dfa_left == 0) return ROSTER_RULE_OK;
    return ROSTER_RULE_PLAYOFF_SERIES;
}

ROSTER_RULE roster_rule_designate(const ROSTER_MOVE& move) {
    if (!complete(move)) return ROSTER_RULE_MISSING_RECORD;
    const PLAYER& p = *move.player;
    if (const ROSTER_RULE rule = designation_basics(move); rule != ROSTER_RULE_OK) return rule;
    // Once he is on waivers this test and the next let him through; he need not have cleared them.
    if (on_forty(move) && p.is_on_waivers == 0 && has_waiver_period(move)) return ROSTER_RULE_ON_FORTY_WAIVE_FIRST;
    if (is_major(p) && has_waiver_period(move) && out_of_options(move) && p.is_on_waivers == 0)
        return ROSTER_RULE_OUT_OF_OPTIONS_WAIVE_FIRST;
    if (move.apply) move.organisation->designate_for_assignment(*move.player);
    return ROSTER_RULE_OK;
}

bool roster_waivers_are_irrevocable(const ROSTER_MOVE& move) {
    // The order matters: complete guards the pointers that the two helpers read.
    return complete(move) && (out_of_options(move) || on_forty(move));
}

ROSTER_RULE roster_rule_waive(const ROSTER_MOVE& move, bool pull_back) {
    if (!complete(move)) return ROSTER_RULE_MISSING_RECORD;
    if (move.player->is_on_waivers != 0) return ROSTER_RULE_ALREADY_ON_WAIVERS;
    if (move.apply) {
        // For a 40-man player with options left, pull_back true gives revocable waivers and false
        // gives irrevocable ones. Out of options, both answers give irrevocable waivers.
        move.organisation->place_on_waivers(*move.player,
                                            pull_back ? out_of_options(move) : roster_waivers_are_irrevocable(move));
        if (pull_back) move.player->waiver_recall = 1;
    }
    return ROSTER_RULE_OK;
}

ROSTER_RULE roster_rule_remove_from_waivers(const ROSTER_MOVE& move) {
    if (!complete(move)) return ROSTER_RULE_MISSING_RECORD;
    const PLAYER& p = *move.player;
    if (p.is_on_waivers == 0) return ROSTER_RULE_NOT_ON_WAIVERS;
    if (p.designated_for_assignment != 0 && !cleared(move)) return ROSTER_RULE_DESIGNATED_NOT_CLEARED;
    // Both conditions are needed: irrevocable waivers without a claim can still be withdrawn, and
    // so can revocable ones with a claim.
    if (p.irrevocable_waivers != 0 && p.claimed_team_id != 0) return ROSTER_RULE_IRREVOCABLE_CLAIMED;
    if (move.apply) clear_waiver_status(*move.player);
    return ROSTER_RULE_OK;
}

bool roster_waive_and_designate_asks_irrevocable(const ROSTER_MOVE& move) {
    return complete(move) && (on_forty(move) || out_of_options(move));
}

bool roster_waive_and_designate_is_irrevocable(const ROSTER_MOVE& move) {
    // The first call also answers false for an incomplete move, so complete is tested again before
    // the player is read.
    return roster_waive_and_designate_asks_irrevocable(move) || (complete(move) && move.player->waiver_claim_flag != 0);
}

ROSTER_RULE roster_rule_waive_and_designate(const ROSTER_MOVE& move, bool pull_back) {
    if (!complete(move)) return ROSTER_RULE_MISSING_RECORD;
    if (const ROSTER_RULE rule = designation_basics(move); rule != ROSTER_RULE_OK) return rule;
    if (move.apply) {
        // Worked out before the call below changes the player. With waiver_claim_flag set, options
        // left and no 40-man place, the waivers are irrevocable without pull_back and revocable
        // with it.
        const bool irrevocable = pull_back ? out_of_options(move) : roster_waive_and_designate_is_irrevocable(move);
        move.organisation->designate_and_place_on_waivers(*move.player, irrevocable, true);
        if (pull_back) move.player->waiver_recall = 1;
    }
    return ROSTER_RULE_OK;
}

ROSTER_RULE roster_rule_to_secondary(const ROSTER_MOVE& move) {
    if (!complete(move)) return ROSTER_RULE_MISSING_RECORD;
    if (move.player->is_on_secondary != 0) return ROSTER_RULE_ALREADY_ON_FORTY;
    // The test run can only ask whether the roster is full; the real move takes its answer from
    // the placement itself.
    if (!move.apply) return move.organisation->is_secondary_roster_full() ? ROSTER_RULE_FORTY_FULL : ROSTER_RULE_OK;
    return move.organisation->place_on_secondary_roster(*move.player) ? ROSTER_RULE_OK : ROSTER_RULE_FORTY_FULL;
}

ROSTER_RULE roster_rule_off_secondary(const ROSTER_MOVE& move) {
    if (!complete(move)) return ROSTER_RULE_MISSING_RECORD;
    const PLAYER& p = *move.player;
    if (p.is_active != 0) return ROSTER_RULE_STILL_ACTIVE;
    if (p.is_on_dl != 0 && p.is_on_dl60 == 0) return ROSTER_RULE_ON_SHORT_DL;
    // A designation lifts this refusal but not the waiver test below: a designated major league
    // contract that has not cleared is still stopped there when the league has a waiver period.
    if (is_major(p) && p.designated_for_assignment == 0 && !cleared(move)) return ROSTER_RULE_MAJOR_CONTRACT_ON_FORTY;
    if (p.refuses_outright_removal()) return ROSTER_RULE_REFUSES_FORTY_REMOVAL;
    if (has_waiver_period(move) && !cleared(move)) return ROSTER_RULE_CLEAR_WAIVERS_BEFORE_REMOVAL;
    if (move.apply) move.organisation->remove_from_secondary_roster(*move.player);
    return ROSTER_RULE_OK;
}

ROSTER_RULE roster_rule_to_reserve(const ROSTER_MOVE& move) {
    if (!complete(move)) return ROSTER_RULE_MISSING_RECORD;
    // Being on the list is no bar in itself; with injury_dl_left at 0 he may move.
    if (move.player->is_on_dl != 0 && move.player->injury_dl_left > 0) return ROSTER_RULE_NOT_YET_OFF_DL;
    if (move.apply) move.organisation->place_on_reserve_roster(*move.player);
    return ROSTER_RULE_OK;
}

ROSTER_RULE roster_rule_to_active(const ROSTER_MOVE& move) {
    if (!complete(move)) return ROSTER_RULE_MISSING_RECORD;
    PLAYER& p = *move.player;
    TEAM& org = *move.organisation;
    // Every limit first: the move below only starts once it can end.
    TEAM* own = p.team_id != 0 ? lookups().team(p.team_id) : nullptr;
    // The cases are tried in order and the first match decides: designated, on a disabled list, on
    // the organisation's own team, then everyone else.
    if (p.designated_for_assignment != 0) {
        if (!room_on_forty(move)) return ROSTER_RULE_DESIGNATED_FORTY_FAILED;
        if (!active_roster_has_room(org, p.id)) return ROSTER_RULE_ACTIVE_FULL;
        if (!move.apply) return ROSTER_RULE_OK;
        const bool placed = place_on_forty_if_needed(move);
        if (org.place_on_active_roster(p)) return ROSTER_RULE_OK;
        // Only a place given by this call is taken back; a player who was on the 40-man roster
        // before keeps his place.
        if (placed) org.remove_from_secondary_roster(p);
        return ROSTER_RULE_ACTIVE_FULL;
    }
    if (p.is_on_dl != 0) {
        if (p.injury_dl_left > 0) return ROSTER_RULE_NOT_YET_OFF_DL;
        // A player on an affiliate's list returns to that affiliate's active roster, so neither
        // the 40-man roster nor the organisation's active limit is tested.
        if (own != nullptr && own->parent_team_id != 0 && own->is_on_disabled_list(p.id, true)) {
            if (!active_roster_has_room(*own, p.id)) return ROSTER_RULE_ACTIVE_FULL;
            if (!move.apply) return ROSTER_RULE_OK;
            if (!own->place_on_active_roster(p)) return ROSTER_RULE_ACTIVE_FULL;
            // He leaves the list only after the active roster has taken him, so a failed placement
            // keeps him on it. The organisation's case below uses the same order.
            own->activate_from_disabled_list(p);
            return ROSTER_RULE_OK;
        }
        if (!room_on_forty(move)) return ROSTER_RULE_DL_NOT_ON_FORTY;
        if (!active_roster_has_room(org, p.id)) return ROSTER_RULE_ACTIVE_FULL;
        if (!move.apply) return ROSTER_RULE_OK;
        const bool placed = place_on_forty_if_needed(move);
        if (!org.place_on_active_roster(p)) {
            if (placed) org.remove_from_secondary_roster(p);
            return ROSTER_RULE_ACTIVE_FULL;
        }
        org.activate_from_disabled_list(p);
        return ROSTER_RULE_OK;
    }
    // Already on this team, he needs only an active place; the 40-man and foreigner tests are for
    // players coming from another team.
    if (p.team_id == org.team_id) {
        if (!active_roster_has_room(org, p.id)) return ROSTER_RULE_ACTIVE_FULL;
        if (!move.apply) return ROSTER_RULE_OK;
        return org.place_on_active_roster(p) ? ROSTER_RULE_OK : ROSTER_RULE_ACTIVE_FULL;
    }
    // All three limits are tested before the 40-man place is given, so a refusal by the foreigner
    // rule has nothing to undo.
    if (!room_on_forty(move)) return ROSTER_RULE_ACTIVE_NOT_ON_FORTY;
    if (const ROSTER_RULE rule = foreigner_rule(move); rule != ROSTER_RULE_OK) return rule;
    if (!active_roster_has_room(org, p.id)) return ROSTER_RULE_ACTIVE_FULL;
    if (!move.apply) return ROSTER_RULE_OK;
    const bool placed = place_on_forty_if_needed(move);
    if (org.promote_player(p, org.team_id)) return ROSTER_RULE_OK;
    if (placed) org.remove_from_secondary_roster(p);
    return ROSTER_RULE_ACTIVE_FULL;
}

ROSTER_RULE roster_rule_disabled_list_question(const ROSTER_MOVE& move) {
    if (!complete(move)) return ROSTER_RULE_MISSING_RECORD;
    return move.player->injury_is_injured != 0 ? ROSTER_RULE_OK : ROSTER_RULE_NOT_INJURED;
}

ROSTER_RULE roster_rule_to_disabled_list(const ROSTER_MOVE& move, bool sixty_day) {
    if (!complete(move)) return ROSTER_RULE_MISSING_RECORD;
    // Only the short list is refused here, and only when all the conditions meet; the sixty-day
    // list skips the test.
    if (!sixty_day && is_major(*move.player) && !on_forty(move) && move.organisation->is_secondary_roster_full())
        return ROSTER_RULE_SHORT_DL_NEEDS_FORTY;
    if (!move.apply) return ROSTER_RULE_OK;
    return move.organisation->place_on_disabled_list(*move.player, sixty_day) ? ROSTER_RULE_OK
                                                                               : ROSTER_RULE_MISSING_RECORD;
}

ROSTER_RULE roster_rule_organisation_move(const ROSTER_MOVE& move, int32_t entry) {
    if (!complete(move) || entry < 0 || entry >= TEAM_AFFILIATE_SLOTS) return ROSTER_RULE_MISSING_RECORD;
    PLAYER& p = *move.player;
    TEAM& org = *move.organisation;
    TEAM* own = p.team_id != 0 ? lookups().team(p.team_id) : nullptr;
    TEAM* target = org.affiliates[entry] != 0 ? lookups().team(org.affiliates[entry]) : nullptr;
    if (own == nullptr || target == nullptr) return ROSTER_RULE_MISSING_RECORD;
    // A higher level number is a lower team: from level 1 to level 2 is a demotion, while a move
    // between equal levels is not.
    const bool demotion = target->level > own->level;
    // A player who is neither active, designated nor on a list moves at once; none of the waiver,
    // option or refusal rules below apply to him.
    if (p.is_active == 0 && p.designated_for_assignment == 0 && p.is_on_dl == 0) {
        if (!move.apply) return ROSTER_RULE_OK;
        const bool moved = demotion ? org.demote_player(p, target->team_id) : own->promote_player(p, target->team_id);
        return moved ? ROSTER_RULE_OK : ROSTER_RULE_MISSING_RECORD;
    }
    if (has_forty_man_limit(move)) {
        // An outrighted player keeps his contract off the 40-man roster.
        if (is_major(p) && !on_forty(move) && p.waivers_cleared == 0 && !cleared(move))
            return ROSTER_RULE_MOVE_MAJOR_NEEDS_FORTY;
        if (p.waiver_claim_flag != 0 && !on_forty(move) && !cleared(move)) return ROSTER_RULE_MOVE_NEEDS_FORTY;
        if (p.is_on_waivers != 0 && !cleared(move)) return ROSTER_RULE_MOVE_CLEAR_WAIVERS;
    }
    if (p.must_be_active != 0) return ROSTER_RULE_MUST_BE_ACTIVE;
    if (p.is_on_dl != 0 && p.injury_dl_left > 0) return ROSTER_RULE_MOVE_NOT_OFF_DL;
    if (p.injury_is_injured != 0 && p.is_on_dl == 0 && is_major(p)) return ROSTER_RULE_INJURED_USE_DL;
    // The option rule covers major league contracts, players on a list whose team is the
    // organisation itself, and those on its active roster.
    if (is_major(p) || (p.is_on_dl != 0 && p.team_id == p.organization_id) || org.is_on_active_roster(p.id)) {
        if (has_waiver_period(move) && out_of_options(move) && !cleared(move))
            return ROSTER_RULE_OUT_OF_OPTIONS_DEMOTION;
    }
    if (is_major(p)) {
        // Matters only in a league without a 40-man limit; with one, the waiver test above has
        // already refused him.
        if (has_waiver_period(move) && p.is_on_waivers != 0 && !cleared(move))
            return ROSTER_RULE_DEMOTION_CLEAR_WAIVERS;
        // Only a move down can be refused.
        if (demotion && player_refuses_demotion(p, 0)) return ROSTER_RULE_REFUSES_DEMOTION;
    }
    if (!move.apply) return ROSTER_RULE_OK;
    if (p.team_id != org.team_id && p.is_on_dl != 0) own->activate_from_disabled_list(p);
    return org.demote_player(p, target->team_id) ? ROSTER_RULE_OK : ROSTER_RULE_MISSING_RECORD;
}

ROSTER_RULE roster_rule_release(const ROSTER_MOVE& move, bool minor_league_gm) {
    if (!complete(move)) return ROSTER_RULE_MISSING_RECORD;
    // Apart from a missing record this is the only refusal; contract, injury and waivers are not
    // looked at.
    if (minor_league_gm) return ROSTER_RULE_MINOR_GM_RELEASE;
    if (move.apply) move.organisation->release_player(*move.player, true);
    return ROSTER_RULE_OK;
}

// Ignores apply and changes nothing itself, so the cost can be shown before the release is
// confirmed. An incomplete move costs 0 as well.
int32_t roster_release_expense(const ROSTER_MOVE& move) {
    if (!complete(move) || move.player->injury_career_ending != 0) return 0;
    return move.organisation->get_release_cost(*move.player);
}
