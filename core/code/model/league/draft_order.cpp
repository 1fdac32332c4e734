// The pick order of a draft: at random, and the traded and added picks.
#include <vector>

#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "zirk/game_random.h"

namespace {

// The league's teams; with expansion_only those marked as expansion teams.
std::vector<int32_t> league_team_ids(int32_t league_id, bool expansion_only) {
    std::vector<int32_t> ids;
    const LEAGUE* league = lookups().league(league_id);
    // An unknown league gives an empty list, on which make_random_draft_order returns before it
    // touches the standing order.
    if (league == nullptr) return ids;
    PTRARRAY teams;
    league->get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const TEAM* team = teams.get_as<TEAM>(i);
        if (team != nullptr && (!expansion_only || team->expansion_team != 0)) ids.push_back(team->team_id);
    }
    return ids;
}

}  // namespace

// Draws the teams one by one without putting them back, then repeats that single order in every
// round and sets the draft to its first pick.
void DRAFT::make_random_draft_order() {
    // Only the new teams pick in an expansion draft.
    std::vector<int32_t> left = league_team_ids(league_id, draft_type == DRAFT_EXPANSION);
    if (left.empty()) return;
    std::vector<int32_t> order;
    order.reserve(left.size());
    while (!left.empty()) {
        const auto n = static_cast<int32_t>(left.size());
        // The product is taken in 64 bits and scaled to 1..n: with 30 teams a draw of 16384 gives
        // 1 + 15 = 16. A draw of 32767 would give n + 1, which the next line brings back to n.
        int32_t k = 1 + static_cast<int32_t>(static_cast<int64_t>(zirk_rand()) * n / 32767);
        if (k > n) k = n;
        order.push_back(left[static_cast<size_t>(k - 1)]);
        left.erase(left.begin() + (k - 1));
    }
    clear_pick_order();
    for (int32_t round = 1; round <= rounds; ++round) {
        for (size_t j = 0; j < order.size(); ++j) add_pick(round, static_cast<int32_t>(j + 1), order[j]);
    }
    current_round = 1;
    current_pick = 1;
    last_pick_player_id = 0;
}

// Trades come first, because they are looked up by round and holder in the order before added
// picks shift it. They are applied in list order, so a pick that went from A to B and then from B
// to C ends with C.
void DRAFT::apply_traded_picks(bool clear) {
    const LEAGUE* league = lookups().league(league_id);
    const int32_t teams = league != nullptr ? league->get_team_count(-1) : 0;
    for (int32_t i = 0; i < traded_picks.get_count(); ++i) {
        const DRAFT_TRADED_PICK* traded = get_traded_pick(i);
        if (traded == nullptr) continue;
        for (int32_t j = 1; j <= teams; ++j) {
            DRAFT_PICK* pick = find_pick(j, traded->round);
            if (pick != nullptr && pick->team_id == traded->from_team_id) {
                pick->team_id = traded->to_team_id;
                // One trade moves one pick: the holder's earliest in that round. Without the break
                // all his picks of the round would change hands.
                break;
            }
        }
    }
    for (int32_t i = 0; i < added_picks.get_count(); ++i) {
        const DRAFT_ADDED_PICK* added = get_added_pick(i);
        if (added == nullptr) continue;
        // Makes a gap for the new pick: when one is added as pick 3, the old picks 3, 4 and 5
        // become 4, 5 and 6. A later entry of the same round therefore counts the picks inserted
        // before it.
        for (int32_t k = 0; k < pick_order.get_count(); ++k) {
            DRAFT_PICK* pick = get_pick(k);
            if (pick != nullptr && pick->round == added->round && pick->pick >= added->pick) ++pick->pick;
        }
        add_pick(added->round, added->pick, added->team_id);
    }
    if (clear) {
        clear_traded_picks();
        clear_added_picks();
    }
}
