// The statistics credits of the plays, booked one by one as they happen (outs, assists, putouts, errors,
// double and triple plays, zone plays, steal attempts), and the pitcher's tiredness.
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/record_book.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/fielding_lines.h"
#include "simulation/game/game.h"
#include "simulation/game/game_services.h"

namespace {

// The cap keeps the line score's uint8_t error count from wrapping past 255 back to 0: the count
// stops at 250 and further errors reach the fielding lines only.
constexpr int32_t MAX_LINE_SCORE_ERRORS = 250;

// The counters a credit raises.
enum CREDIT : int32_t { CREDIT_ASSIST, CREDIT_PUTOUT, CREDIT_DOUBLE_PLAY, CREDIT_TRIPLE_PLAY };

// Assists and putouts raise tc along with their own counter. A double or triple play raises only
// its own, because the assists and putouts of such a play are credited separately and would
// otherwise count as chances twice. Any code outside the first three cases counts as a triple
// play.
BASIC_FIELDING_STATS increments_of(int32_t credit) {
    BASIC_FIELDING_STATS increments;
    switch (credit) {
        case CREDIT_ASSIST:
            increments.a = 1;
            increments.tc = 1;
            break;
        case CREDIT_PUTOUT:
            increments.po = 1;
            increments.tc = 1;
            break;
        case CREDIT_DOUBLE_PLAY:
            increments.dp = 1;
            break;
        default:
            increments.tp = 1;
            break;
    }
    return increments;
}

}  // namespace

// Levels run from 0 to 6. With a budget of 100, 84 pitches give 0, 85 give 1, 100 give 2, 110 give
// 3, 115 give 4, 120 give 5 and 135 give 6. The fixed margins of 5 and 10 pitches matter for small
// budgets: with a budget of 20, 25 pitches are 25% over and still give 2, 30 give 3, and 31 jump
// to 6. A zero budget returns early, before the divisions.
int32_t pitcher_tiredness_level(int32_t pitches, int32_t budget) {
    if (budget == 0) return 0;
    const double b = budget;
    if (pitches < budget) return pitches / b >= 0.85 ? 1 : 0;
    const int32_t d = pitches - budget;
    if (d / b < 0.1 || d <= 5) return 2;
    if (d / b < 0.15 || d <= 10) return 3;
    if (d / b < 0.2) return 4;
    if (d / b < 0.35) return 5;
    return 6;
}

int32_t GAME::get_pitcher_tiredness() const {
    if (pitcher == NO_GAME_PLAYER) return 0;
    return pitcher_tiredness_level(players[pitcher].pitches_thrown, players[pitcher].pitch_budget);
}

// Counts the out for the inning, for the pitcher, and for the fielders now standing at positions 1
// to 9, so a substitution must be in place before the out is recorded. It does not test for the
// third out.
void GAME::record_out() {
    ++outs;
    add_out_pitched(pitcher);
    // Every fielder's out, as add_fielding_credit would add increments of one out to his lines and the
    // league's total of his position.
    const int16_t* fielders = sides[fielding_side].fielders;
    // While rates are deferred, only small counters move here; post_fielding and
    // settle_league_rates book them later. Until then block.fielding lacks these outs, so a reader
    // of it has to post first.
    if (defer_league_rates) {
        fielding_unposted = 1;
        for (int32_t position = GP_PITCHER; position <= GP_RIGHT_FIELD; ++position) {
            const int16_t fielder = fielders[position];
            if (fielder == NO_GAME_PLAYER) break;
            // The out is held twice because the two counts are posted to different places: the
            // player's lines take his outs wherever he played, while the league's totals are kept
            // by position. A man who moves from 4 to 6 has one player count but feeds two position
            // counts.
            ++players[fielder].unposted_outs;
            ++unposted_position_outs[position];
        }
        return;
    }
    for (int32_t position = GP_PITCHER; position <= GP_RIGHT_FIELD; ++position) {
        const int16_t fielder = fielders[position];
        if (fielder == NO_GAME_PLAYER) break;
        GAME_PLAYER& block = players[fielder];
        add_fielding_out(block.fielding);
        services->add_fielding_outs_to_lines(*block.player, 1);
        if (league != nullptr) add_fielding_out(league->season_fielding_totals[position]);
    }
}

// Brings one player's held outs and credits into his lines and clears them, so a repeated call
// adds nothing. The position totals stay held until settle_league_rates.
void GAME::post_fielding(int16_t index) {
    GAME_PLAYER& block = players[index];
    if (block.unposted_outs != 0) {
        add_fielding_outs(block.fielding, block.unposted_outs);
        services->add_fielding_outs_to_lines(*block.player, block.unposted_outs);
        block.unposted_outs = 0;
    }
    if (block.has_unposted_credits) {
        // Only the lines get the credits here. add_fielding_credit already put them into
        // block.fielding when they happened, unlike the outs above, so adding them there again
        // would count them twice.
        services->add_fielding_to_lines(*block.player, block.unposted_credits);
        block.unposted_credits = BASIC_FIELDING_STATS();
        block.has_unposted_credits = 0;
    }
}

namespace {

// Bits 0 up to the last batting slot mark batting totals whose derived values are stale; the next
// bit marks the pitching total. All the marks must fit in 16 bits.
constexpr uint16_t PITCHING_TOTALS_DUE = uint16_t{1} << LEAGUE_SEASON_BATTING_TOTALS;
// A play adds at most a few to a count of its pitching line (a hit, a run or two, a wild pitch), so 40
// additions stay well inside the one-byte counts of the held line.
constexpr uint8_t LEAGUE_PITCHING_HOLD = 40;
static_assert(LEAGUE_SEASON_BATTING_TOTALS < 16, "a due mark per batting total and one for the pitching");
static_assert(GAME::LEAGUE_BATTING_SLOTS == LEAGUE_SEASON_BATTING_TOTALS, "a held line per batting total");
// An addition adds at most one to each one-byte count of a batting line, so 100 additions stay well inside
// the held line's counts.
constexpr uint8_t LEAGUE_BATTING_HOLD = 100;

}  // namespace

// Slot 0 takes every addition, and a position from 1 up to the last slot takes it as well.
// Position 0 or one past the range therefore counts in slot 0 alone. The undeferred path uses
// league directly, so it needs one.
void GAME::add_to_league_batting(int32_t position, const BASIC_BATTING_STATS& increments) {
    const auto add = [&](int32_t slot) {
        if (defer_league_rates) {
            // Held back: the counters add up the same, in one addition to the total.
            unposted_league_batting[slot].add(increments);
            if (++league_batting_held[slot] >= LEAGUE_BATTING_HOLD) post_league_batting(slot);
        } else {
            league->season_batting_totals[slot].accumulate_basic_batting(increments);
        }
    };
    add(0);
    if (position >= 1 && position < LEAGUE_SEASON_BATTING_TOTALS) add(position);
}

// Adds the held counters to the league's total but leaves the derived values alone, marking the
// slot for settle_league_rates to recompute once. Without a league the held line is simply
// emptied.
void GAME::post_league_batting(int32_t slot) {
    if (league_batting_held[slot] == 0) return;
    league_batting_held[slot] = 0;
    if (league != nullptr) {
        league->season_batting_totals[slot].add_basic_batting_counts(unposted_league_batting[slot]);
        league_rates_due = static_cast<uint16_t>(league_rates_due | (1u << slot));
    }
    unposted_league_batting[slot] = BASIC_BATTING_STATS();
}

void GAME::add_to_league_pitching(const BASIC_PITCHING_STATS& increments) {
    if (defer_league_rates) {
        // Held back: the counters add up the same, in one addition to the totals.
        unposted_league_pitching.add(increments);
        // The held count is shared with add_out_pitched, so outs and other additions together
        // reach the limit of 40.
        if (++league_pitching_held >= LEAGUE_PITCHING_HOLD) post_league_pitching();
    } else {
        league->season_pitching_totals.accumulate_basic_pitching(increments);
    }
}

void GAME::post_league_pitching() {
    if (league_pitching_held == 0) return;
    league_pitching_held = 0;
    if (league != nullptr) {
        league->season_pitching_totals.add_basic_pitching_counts(unposted_league_pitching);
        league_rates_due |= PITCHING_TOTALS_DUE;
    }
    unposted_league_pitching = BASIC_PITCHING_STATS();
}

// Adds an out to the pitcher's game line and lines in any game, but to the league's total only in
// the regular season.
void GAME::add_out_pitched(int16_t index) {
    if (index == NO_GAME_PLAYER) return;
    GAME_PLAYER& block = players[index];
    block.pitching.add_out();
    // Runs before the pitcher's lines take the out, the same order as in
    // record_stolen_base_attempt.
    write_pitches_thrown_before(index);
    services->add_out_pitched_to_lines(*block.player, stats_context, batter_left_side != 0);
    // No single-game record counts outs.
    if (is_regular_season() && league != nullptr) {
        if (defer_league_rates) {
            unposted_league_pitching.add_out();
            if (++league_pitching_held >= LEAGUE_PITCHING_HOLD) post_league_pitching();
        } else {
            PITCHING_STATS& total = league->season_pitching_totals;
            total.add_basic_pitching_out();
            total.compute_derived_values();
        }
    }
}

// Posts everything held, then recomputes the derived values of the marked totals. The order
// matters because posting is what sets the marks. It leaves defer_league_rates as it is, so later
// additions are held again unless the caller clears the flag.
void GAME::settle_league_rates() {
    post_league_pitching();
    for (int32_t slot = 0; slot < LEAGUE_BATTING_SLOTS; ++slot) post_league_batting(slot);
    if (fielding_unposted) {
        fielding_unposted = 0;
        // Walks all players, not just those in the field now, since a man already replaced may
        // still hold outs or credits.
        for (size_t index = 0; index < players.size(); ++index) post_fielding(static_cast<int16_t>(index));
        for (int32_t position = GP_PITCHER; position <= GP_RIGHT_FIELD; ++position) {
            int16_t& outs_held = unposted_position_outs[position];
            BASIC_FIELDING_STATS& credits_held = unposted_position_credits[position];
            if (league != nullptr) {
                FIELDING_STATS& total = league->season_fielding_totals[position];
                if (outs_held > 0) add_fielding_outs(total, outs_held);
                add_fielding_total(total, credits_held);
            }
            outs_held = 0;
            credits_held = BASIC_FIELDING_STATS();
        }
    }
    if (league_rates_due == 0) return;
    if (league != nullptr) {
        for (int32_t slot = 0; slot < LEAGUE_SEASON_BATTING_TOTALS; ++slot) {
            // With marks 0 and 2 set (value 5), only slots 0 and 2 are recomputed.
            if (league_rates_due & (1u << slot)) league->season_batting_totals[slot].compute_derived_values();
        }
        if (league_rates_due & PITCHING_TOTALS_DUE) league->season_pitching_totals.compute_derived_values();
    }
    league_rates_due = 0;
}

// The player's own lines take the credit whatever league_total says; that argument only decides
// whether the league's total for the position does too. A position outside 1 to 9, such as the
// designated hitter's 10, never reaches a league total.
void GAME::add_fielding_credit(int16_t fielder, int32_t position, const BASIC_FIELDING_STATS& increments,
                               int32_t league_total) {
    GAME_PLAYER& block = players[fielder];
    // Done at once even when rates are deferred, so block.fielding is current for credits.
    add_fielding_line(block.fielding, increments);
    const bool to_league = league_total == LEAGUE_TOTAL_EVERY_GAME ||
                           (league_total == LEAGUE_TOTAL_REGULAR_SEASON && is_regular_season());
    const bool on_position =
        to_league && league != nullptr && position >= GP_PITCHER && position <= GP_RIGHT_FIELD;
    if (defer_league_rates) {
        // Held back with the outs (post_fielding).
        fielding_unposted = 1;
        block.has_unposted_credits = 1;
        add_fielding_line(block.unposted_credits, increments);
        if (on_position) add_fielding_line(unposted_position_credits[position], increments);
        return;
    }
    services->add_fielding_to_lines(*block.player, increments);
    if (on_position) add_fielding_total(league->season_fielding_totals[position], increments);
}

namespace {

// A position outside 1 to 9, GP_NONE included, or one without a fielder is ignored, so callers
// need not test first.
void credit_fielder(GAME& game, int32_t position, int32_t credit) {
    if (position < GP_PITCHER || position > GP_RIGHT_FIELD) return;
    const int16_t fielder = game.sides[game.fielding_side].fielders[position];
    if (fielder == NO_GAME_PLAYER) return;
    game.add_fielding_credit(fielder, position, increments_of(credit), GAME::LEAGUE_TOTAL_REGULAR_SEASON);
}

}  // namespace

void GAME::credit_assist(int32_t position) { credit_fielder(*this, position, CREDIT_ASSIST); }

void GAME::credit_putout(int32_t position) { credit_fielder(*this, position, CREDIT_PUTOUT); }

void GAME::credit_double_play(int32_t position) { credit_fielder(*this, position, CREDIT_DOUBLE_PLAY); }

void GAME::credit_triple_play(int32_t position) { credit_fielder(*this, position, CREDIT_TRIPLE_PLAY); }

// An error is also a chance, and reached adds the batter's reaching on it. The line score counts
// the error in any scheduled game, while the league's total takes it only in the regular season.
void GAME::charge_error(int32_t position, bool reached) {
    if (position < GP_PITCHER || position > GP_RIGHT_FIELD) return;
    const int16_t fielder = sides[fielding_side].fielders[position];
    if (fielder == NO_GAME_PLAYER) return;
    BASIC_FIELDING_STATS increments;
    increments.e = 1;
    increments.tc = 1;
    increments.roe = reached ? 1 : 0;
    add_fielding_credit(fielder, position, increments, LEAGUE_TOTAL_REGULAR_SEASON);
    if (scheduled_game != nullptr) {
        uint8_t& errors = fielding_side == 0 ? scheduled_game->errors0 : scheduled_game->errors1;
        if (errors < MAX_LINE_SCORE_ERRORS) ++errors;
    }
}

// Mode 0 raises plays_base alone, mode 1 raises both counters, and mode 2 raises plays alone.
void GAME::credit_zone_play(int32_t mode) {
    if (ball_fielder < GP_PITCHER || ball_fielder > GP_RIGHT_FIELD) return;
    const int16_t fielder = sides[fielding_side].fielders[ball_fielder];
    if (fielder == NO_GAME_PLAYER) return;
    BASIC_FIELDING_STATS increments;
    increments.plays_base = mode == 0 || mode == 1 ? 1 : 0;
    increments.plays = mode != 0 ? 1 : 0;
    add_fielding_credit(fielder, ball_fielder, increments, LEAGUE_TOTAL_REGULAR_SEASON);
}

// An unchanged ball counts in both counters. A changed one that is now a hit counts in plays_base
// only, and one that is now not a hit counts in plays only.
void GAME::credit_zone_play_for_ball(bool changed) {
    if (!changed) {
        credit_zone_play(1);
    } else {
        credit_zone_play(outcome_is_hit(pa_outcome) ? 0 : 2);
    }
}

// Books the attempt for the catcher, the pitcher and the runner in turn, each skipped if absent. A
// missing runner ends the method after the defense has its share.
void GAME::record_stolen_base_attempt(int16_t runner, bool caught) {
    const int16_t catcher = sides[fielding_side].fielders[GP_CATCHER];
    if (catcher != NO_GAME_PLAYER) {
        BASIC_FIELDING_STATS attempt;
        attempt.sba = 1;
        attempt.rto = caught ? 1 : 0;
        add_fielding_credit(catcher, GP_CATCHER, attempt, LEAGUE_TOTAL_REGULAR_SEASON);
    }
    if (pitcher != NO_GAME_PLAYER) {
        BASIC_PITCHING_STATS against;
        against.cs = caught ? 1 : 0;
        against.sb = caught ? 0 : 1;
        players[pitcher].pitching.add(against);
        if (scheduled_game != nullptr) {
            write_pitches_thrown_before(pitcher);
            services->add_pitching_to_lines(*players[pitcher].player, against, stats_context,
                                            batter_left_side != 0);
        }
    }
    if (runner == NO_GAME_PLAYER) return;
    GAME_PLAYER& block = players[runner];
    if (block.at_bat_record != nullptr) {
        if (caught) {
            ++block.at_bat_record->cs;
        } else {
            ++block.at_bat_record->sb;
        }
    }
    BASIC_BATTING_STATS steal;
    steal.cs = caught ? 1 : 0;
    steal.sb = caught ? 0 : 1;
    block.batting.add(steal);
    if (scheduled_game != nullptr) {
        services->add_batting_to_lines(*block.player, steal, stats_context, player_of(pitcher));
    }
    // Must follow the addition to block.batting, because the record is checked against the
    // runner's total for the game, this steal included.
    if (!caught && keeps_single_game_records()) update_single_game_record(runner, RECORD_STOLEN_BASES, block.batting.sb);
    if (is_regular_season() && league != nullptr) {
        // The steal is counted without a recompute: the figures stay those of the counters before it.
        post_league_batting(0);
        // Posting may have added held plate appearances whose derived values are still due. They
        // are computed now, before the steal goes in, and the mark is cleared so that
        // settle_league_rates does not recompute on account of the steal. Deferred and undeferred
        // games thus end with the same figures.
        if (league_rates_due & 1u) {
            league->season_batting_totals[0].compute_derived_values();
            league_rates_due = static_cast<uint16_t>(league_rates_due & ~1u);
        }
        league->season_batting_totals[0].sb += steal.sb;
        league->season_batting_totals[0].cs += steal.cs;
    }
}
