// The plate appearances a player makes in the game being played.
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "mytools/enum_codes.h"

SHORT_BATTING_STATS* PLAYER::add_plate_appearance(const SHORT_BATTING_STATS& record, bool keep) {
    auto* copy = new SHORT_BATTING_STATS(record);
    if (game_state == LINEUP_POSITION_PINCH_HITTER) copy->pinch = 1;
    if (keep) lists_part().at_bats.add(copy);
    live_part().game_work_list.add(copy);
    return copy;
}
