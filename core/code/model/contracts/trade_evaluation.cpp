// The computer's least view of a trade: a grade of each side by what its team gives and receives, and the
// trade's legality. The trade engine replaces both with its own judgement of players, needs and money.
#include <algorithm>

#include "model/contracts/trade.h"
#include "model/player/player.h"
#include "model/world/record_lookups.h"

namespace {

// What a round's pick and a unit of cash weigh against a player's overall value.
constexpr int32_t PICK_VALUE_FIRST_ROUND = 60;
constexpr int32_t CASH_PER_VALUE_POINT = 50000;
// How many value points move the grade one step.
constexpr int32_t VALUE_POINTS_PER_GRADE = 15;

int32_t side_value(const TRADE& trade, int32_t side) {
    int32_t value = 0;
    for (int32_t id : trade.player_ids[side]) {
        const PLAYER* player = id > 0 ? lookups().player(id) : nullptr;
        if (player != nullptr) value += std::max<int32_t>(0, player->values.overall_value);
    }
    for (int32_t round : trade.draft_pick_rounds[side])
        if (round > 0) value += std::max(5, PICK_VALUE_FIRST_ROUND / round);
    value += trade.cash[side] / CASH_PER_VALUE_POINT;
    return value;
}

}  // namespace

int32_t TRADE::evaluate_side(int32_t side) const {
    if (side != 0 && side != 1) return -9;
    const int32_t given = side_value(*this, side);
    const int32_t received = side_value(*this, 1 - side);
    if (given == 0 && received == 0) return -5;
    return std::clamp((received - given) / VALUE_POINTS_PER_GRADE, -9, 5);
}

bool TRADE::is_legal(bool strict) const {
    for (const auto& side : player_ids) {
        for (int32_t id : side) {
            if (id == 0) continue;
            const PLAYER* player = lookups().player(id);
            if (player == nullptr) return false;
            if (strict &&
                (player->retired != 0 || (player->injury_is_injured != 0 && player->injury_dtd_injury == 0)))
                return false;
        }
    }
    return true;
}
