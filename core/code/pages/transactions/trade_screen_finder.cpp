// The trade screen's finder ("Make this work now!"): the players of the user's organisation who, added to
// the offer, make the partner's general manager accept it.
#include <algorithm>
#include <vector>

#include "model/contracts/trade.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/ui_services.h"
#include "pages/transactions/transactions_page.h"

std::vector<int32_t> find_trade_makers(const TRADE& trade, int32_t limit) {
    std::vector<int32_t> found;
    TEAM* team = lookups().team(trade.team_ids[0]);
    if (team == nullptr || limit <= 0) return found;
    team->list_organization();
    std::vector<PLAYER*> candidates;
    candidates.reserve(static_cast<size_t>(team->player_list.get_count()));
    for (int32_t i = 0; i < team->player_list.get_count(); ++i)
        if (auto* p = team->player_list.get_as<PLAYER>(i)) candidates.push_back(p);
    // Lowest career value first, equal values by ascending id.
    std::stable_sort(candidates.begin(), candidates.end(), [](const PLAYER* a, const PLAYER* b) {
        return compare_players_by_career_value(a, b, 1) < 0;
    });
    // One scratch trade for the whole search; the stored trade is never touched.
    TRADE scratch;
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", "Evaluating Possible Trades",
                            static_cast<int32_t>(candidates.size()) / 5, false);
    for (size_t index = 0; index < candidates.size(); ++index) {
        PLAYER* candidate = candidates[index];
        if (index % 5 == 0) ui.step_progress_dialog();
        std::copy(std::begin(trade.team_ids), std::end(trade.team_ids), scratch.team_ids);
        std::copy(&trade.player_ids[0][0], &trade.player_ids[0][0] + TRADE_SIDES * TRADE_PLAYER_SLOTS,
                  &scratch.player_ids[0][0]);
        std::copy(&trade.draft_pick_rounds[0][0],
                  &trade.draft_pick_rounds[0][0] + TRADE_SIDES * TRADE_DRAFT_PICK_SLOTS,
                  &scratch.draft_pick_rounds[0][0]);
        std::copy(std::begin(trade.cash), std::end(trade.cash), scratch.cash);
        scratch.date = trade.date;
        if (!scratch.add_player(candidate->id)) continue;
        if (!scratch.is_legal(false) || scratch.evaluate_side(1) < 1) continue;
        found.push_back(candidate->id);
        if (static_cast<int32_t>(found.size()) >= limit) break;
    }
    ui.close_progress_dialog();
    return found;
}
