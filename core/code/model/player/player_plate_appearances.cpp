// The plate appearances a player makes in the game being played.
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "mytools/enum_codes.h"

SHORT_BATTING_STATS* PLAYER::add_plate_appearance(const SHORT_BATTING_STATS& record, bool keep) {
    auto* copy = new SHORT_BATTING_STATS();
    copy->game_id = record.game_id;
    copy->opponent_player_id = record.opponent_player_id;
    copy->team_id = record.team_id;
    copy->sac = record.sac;
    copy->spot = record.spot;
    copy->balls = record.balls;
    copy->strikes = record.strikes;
    copy->result = record.result;
    copy->base1 = record.base1;
    copy->base2 = record.base2;
    copy->base3 = record.base3;
    copy->close = record.close;
    copy->pinch = game_state == LINEUP_POSITION_PINCH_HITTER ? 1 : record.pinch;
    copy->inning = record.inning;
    copy->outs = record.outs;
    copy->sb = record.sb;
    copy->cs = record.cs;
    copy->rbi = record.rbi;
    copy->r = record.r;
    copy->batter_id = record.batter_id;
    if (keep) at_bats.add(copy);
    game_work_list.add(copy);
    return copy;
}
