// The computer manager's substitutions: putting a player into a batting slot, pinch hitters and pinch
// runners for the batting side, the substitute finder and the test for one, filling the place of a
// removed player, reassigning the defence when players without a field position are in the order, the
// late-inning defensive replacements and the double switch.
//
// The candidate lists go into the game's reserved buffer: nothing is allocated by a decision.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/strategy_settings.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "simulation/game/game.h"
#include "simulation/game/game_services.h"

namespace {

// Indexes into the backups of a depth chart entry. find_substitute looks at all three, while the
// late defensive changes use the third alone.
constexpr int32_t DEPTH_UTILITY_1 = 0;
constexpr int32_t DEPTH_UTILITY_2 = 1;
constexpr int32_t DEPTH_DEFENSIVE_SUB = 2;

// A game without a schedule entry is managed by the rules of a regular-season game.
int32_t game_type_of(const GAME& game) {
    return game.scheduled_game != nullptr ? game.scheduled_game->game_type : static_cast<int32_t>(GT_REGULAR);
}

// Innings and the odd outs are stored apart: 2 full innings and 1 out make 2 * 3 + 1 = 7.
int32_t outs_pitched(const GAME_PLAYER& block) { return block.pitching.ip * 3 + block.pitching.ipf; }

// This goes by the player's listed position, not by where he stands in this game, since it serves
// to hold back the spare catchers.
bool is_catcher(const GAME_PLAYER& block) { return block.player->position == POSITION_CATCHER; }

// Hurt in this game, or injured other than day to day: he must come out.
bool must_leave(const GAME_PLAYER& block) {
    const PLAYER& p = *block.player;
    return block.injured_in_game || (p.injury_is_injured && !p.injury_dtd_injury);
}

// The player's rating at a position 1..9 (scaled by experience or not); every player can be the
// designated hitter, pinch hitter or pinch runner.
int32_t rating_at(const GAME_PLAYER& block, int32_t position, bool scaled) {
    // The 1 lets everybody pass the callers' "greater than 0" tests and ranks nobody above
    // another. Position 0 gets it too.
    if (position < 1 || position > 9) return 1;
    return scaled ? block.position_ratings[position] : block.position_ratings_raw[position];
}

// The mark is set even when the list of reasons is full, because order_defense relies on it to
// leave a player already moved alone. Reasons beyond the array's size are dropped.
void log_reorder_reason(GAME_PLAYER& block, int32_t reason) {
    block.reordered = 1;
    if (block.reorder_count < GAME_REORDER_REASONS) {
        block.reorder_reasons[block.reorder_count++] = static_cast<uint8_t>(reason);
    }
}

}  // namespace

// --- Putting a player into the order --------------------------------------------------------------

void GAME::insert_player_lineup(int16_t index, int32_t side, int32_t slot, int32_t position) {
    // Puts the player into the slot and, once the game is under way, hands him what his
    // predecessor held: the place in the field, the base, the turn at bat. Before the start only
    // the order, the slot numbers and the pitcher's slot are set.
    if (index == NO_GAME_PLAYER) return;
    if (slot < 0 || slot >= GAME_LINEUP_SLOTS) {
        report_error("Invalid spot in insert_player_lineup!");
        return;
    }
    GAME_SIDE& s = sides[side];
    GAME_PLAYER& block = players[index];
    // Read before the slot is overwritten. It is NO_GAME_PLAYER when replace_removed_player has
    // emptied the slot for a person to fill, and the steps below have a separate way for that
    // case.
    const int16_t previous = s.order[slot].player;
    // The old pitcher_slot is still in force here. try_double_switch also passes this point and
    // takes the mark back afterwards.
    if (!use_dh && position != GP_PITCHER && slot == s.pitcher_slot) s.pitcher_batted_for = 1;
    // A field position or the designated hitter's belongs to one slot at a time. Whoever held it
    // drops to 0, which order_defense reads as a man in need of a position. Pinch hitters and
    // runners share no such place, so theirs clear nothing.
    if (position < GP_PINCH_HITTER) {
        for (GAME_ORDER_SLOT& entry : s.order) {
            if (entry.position == position) entry.position = 0;
        }
    }
    s.order[slot].player = index;
    s.order[slot].position = static_cast<uint8_t>(position);
    block.order_slot = static_cast<int8_t>(slot);
    // Putting a man into his own slot again with another position must not count as his leaving
    // the game.
    if (previous != NO_GAME_PLAYER && previous != index) {
        players[previous].order_slot = -1;
        players[previous].player->left_game = 1;
    }

    if (!not_started) {
        // Fielders and the designated hitter go through place_fielder and the pitcher straight
        // into the fielders' table. A pinch hitter or runner takes no place in the field, so only
        // his own game position changes.
        if (position >= 2 && position <= GP_DESIGNATED_HITTER) {
            place_fielder(side, index, position, false);
        } else if (position == GP_PITCHER) {
            s.fielders[GP_PITCHER] = index;
        } else {
            block.game_position = static_cast<uint8_t>(position);
            block.player->set_game_position(position);
        }
        // The slot's history lists each man once, in order of entry; the search for the replaced
        // player below walks it backwards.
        if (std::find(s.slot_players[slot].begin(), s.slot_players[slot].end(), index) ==
            s.slot_players[slot].end()) {
            s.slot_players[slot].push_back(index);
        }
        block.used_in_game = 1;
        block.started_game = 0;
        // has_substitute keeps its answer about relievers. A pitcher has just been used, so -1
        // makes it look again.
        if (block.is_pitcher) s.reliever_available = -1;
        // A man who already has a line, such as a pinch hitter who stays in to field, keeps it;
        // opening another would count a second game. Pinch roles are stored as position 0.
        if (!block.has_batting_line) {
            block.has_batting_line = 1;
            block.batting.g = 1;
            block.batting.position = static_cast<uint8_t>(position <= GP_DESIGNATED_HITTER ? position : 0);
            // His box-score line opens now, so a run he scores or a hit he gets is on it.
            services->enter_game_as_batter(*block.player, stats_context, false);
        }
        // He takes the base of the player he follows, or of a runner hurt during the game.
        for (int32_t base = 0; base < 3; ++base) {
            const int16_t runner = runners[base];
            if (runner == NO_GAME_PLAYER || runner == index) continue;
            // With a known predecessor only his base is inherited. When the slot was empty, the
            // sign is a runner of the same side hurt in the game.
            const bool follows = previous != NO_GAME_PLAYER
                                     ? runner == previous
                                     : players[runner].injured_in_game != 0 && players[runner].side == side;
            if (!follows) continue;
            const GAME_PLAYER& left = players[runner];
            // The run stays with the pitcher who let the original runner on, even if another is
            // pitching now; the present one is only the fallback. The bases to earn and the error
            // mark pass on for the same reason.
            block.responsible_pitcher =
                left.responsible_pitcher != NO_GAME_PLAYER ? left.responsible_pitcher : pitcher;
            block.bases_to_earn = left.bases_to_earn;
            block.reached_on_error = left.reached_on_error;
            runners[base] = index;
            // The pitcher's hold on the runner must follow the change, or it would still point to
            // a man who is off the bases.
            if (held_runner == runner) held_runner = index;
            break;
        }
        // A new batter starts his own turn, so he is charged to the pitcher now facing him.
        if (previous != NO_GAME_PLAYER && previous == batter) {
            batter = index;
            block.responsible_pitcher = pitcher;
        }
        const PLAYER* hitter = player_of(batter);
        const PLAYER* thrower = player_of(pitcher);
        // Worked out again at every insertion, since either man may have changed. A switch hitter
        // bats left unless the pitcher throws left-handed, and an unknown pitcher counts as
        // right-handed.
        batter_left_side =
            hitter != nullptr &&
            (hitter->bats == HANDEDNESS_LEFT || (hitter->bats == HANDEDNESS_SWITCH &&
                                                 (thrower == nullptr || thrower->throws != HANDEDNESS_LEFT)));
        if (position != GP_PITCHER) {
            ++s.substitution_count;
            block.substitution_number = s.substitution_count;
            block.position_entered = static_cast<uint8_t>(position);
            block.inning_entered = static_cast<int16_t>(inning());
            // The player he follows in the slot: its man until now, or, in a place left empty (the man taken
            // out of the game), the last man who held it.
            block.replaced_player = previous;
            // The newcomer is already in this history, so his own entry has to be passed over. If
            // nobody else ever held the slot, replaced_player stays NO_GAME_PLAYER.
            const std::vector<int16_t>& held = s.slot_players[slot];
            for (auto it = held.rbegin(); block.replaced_player == NO_GAME_PLAYER && it != held.rend(); ++it)
                if (*it != index) block.replaced_player = *it;
        }
    }
    // Set last, because the test for a pitcher batted for needs the old slot. In a double switch
    // this is the step that moves the pitcher's place in the order.
    if (position == GP_PITCHER && !use_dh) s.pitcher_slot = static_cast<int16_t>(slot);
}

// --- The batting side ------------------------------------------------------------------------------

void GAME::manage_batting_side(int32_t side) {
    // Inside a plate appearance only a hurt batter is replaced (pinch runners come at its start).
    if (balls + strikes > 0 && (batter == NO_GAME_PLAYER || !must_leave(players[batter]))) return;
    if (pinch_hit_needed(side)) {
        // pinch_hit_needed may already have picked the man. The choice is cleared as it is taken,
        // so it cannot be used again at a later turn; without one the best available substitute is
        // looked up.
        int16_t hitter = chosen_substitute;
        chosen_substitute = NO_GAME_PLAYER;
        if (hitter == NO_GAME_PLAYER) hitter = find_substitute(side, GP_PINCH_HITTER, true);
        if (hitter != NO_GAME_PLAYER)
            insert_player_lineup(hitter, side, sides[side].batting_slot, GP_PINCH_HITTER);
    }
    // A hitter just inserted does not prevent this; the two decisions are separate. During a count
    // the call returns at once.
    consider_pinch_runner(side);
}

// More than a question: it may leave its choice in chosen_substitute and it uses up random draws.
// Ask it once per decision and take the choice right after.
bool GAME::pinch_hit_needed(int32_t side) {
    GAME_SIDE& s = sides[side];
    if (batter == NO_GAME_PLAYER) return false;
    const GAME_PLAYER& block = players[batter];
    // A hurt batter comes before everything else, including the count, the strategy setting and
    // his position.
    if (must_leave(block)) return true;
    const PLAYER& p = *block.player;
    const int32_t position = s.order[s.batting_slot].position;
    if (balls + strikes > 0 || p.club().strategy_never_pinch_hit || position == GP_PINCH_HITTER ||
        position == GP_DESIGNATED_HITTER) {
        return false;
    }
    // The bench is walked only where a pinch hitter could come, always before any draw; a pitcher's slot asks
    // the bullpen's test (which keeps its answer for later) at once, as ever.
    if (position == GP_PITCHER && !has_substitute(side, position)) return false;
    auto bench = [&]() { return position == GP_PITCHER || has_substitute(side, position); };
    const int32_t type = game_type_of(*this);
    const int32_t in = inning();
    // In these games everybody is meant to play: after three plate appearances a batter is lifted
    // from the fourth inning on, whatever the score.
    if (type == GT_ALLSTAR || type == GT_SPRING) return in >= 4 && block.batting.pa >= 3 && bench();
    // A batter other than the pitcher is pinch-hit for from the sixth inning on only.
    if (s.batting_slot != s.pitcher_slot && in <= 5) return false;
    const int32_t runners_on = count_runners();
    // Positive when the batting side leads, negative when it is behind.
    const int32_t lead = runs_of(side) - runs_of(1 - side);

    if (s.batting_slot != s.pitcher_slot) {
        // From the ninth inning on, a side that is not ahead is tested with an argument one
        // higher: with two men on, is_close_game(3) is enough where is_close_game(2) was needed.
        const bool late_and_close =
            (in >= 7 && is_close_game(runners_on)) || (in >= 9 && lead <= 0 && is_close_game(runners_on + 1));
        const bool rout = (in > 7 && lead_at_least(7)) || (in > 5 && lead_at_least(10));
        if ((!late_and_close && !rout) || !bench()) return false;
        if (late_and_close) {
            // The hitter is chosen here because the decision depends on somebody being clearly
            // better than the batter. The caller gets him through chosen_substitute.
            const int16_t hitter = choose_pinch_hitter(side);
            if (hitter == NO_GAME_PLAYER) return false;
            chosen_substitute = hitter;
            return true;
        }
        // In a rout it is left to chance. When both margins hold after the seventh inning, the
        // second draw follows a failed first one: 1/20 + 19/20 * 1/15, about 11 percent. No hitter
        // is chosen, so the caller finds one.
        if (lead_at_least(7) && in > 7 && random_1_to_n(20) == 1) return true;
        return lead_at_least(10) && in > 5 && random_1_to_n(15) == 1;
    }

    // The pitcher bats.
    if (!bench() || !has_substitute(side, 0)) return false;
    // The league's setting shifts the innings below: negative values keep pitchers in longer,
    // positive ones lift them earlier. Without a league it is 0.
    const int32_t l = league != nullptr ? league->ai_pinch_hit_for_pitchers : 0;
    const bool near_limit = pitcher_near_limit(runners_on, batter, in);
    // From here to the end of the block a reliever is at bat; the starter's rules follow after it.
    if (s.pitchers_used.size() > 1) {
        if (type == GT_ALLSTAR && outs_pitched(block) >= 3) return true;
        const int32_t depth = get_bullpen_depth(side);
        // Before the sixth inning a reliever with something left bats for himself while the
        // bullpen depth exceeds the number of runners, so that the pen is not used up early.
        if (depth > 1 && runners_on < depth && in < 6 && !near_limit) return false;
        if (block.entered_as_closer && lead > 0) return false;
        if (hook_pitcher(side, batter, true)) return true;
        // Behind by more runs than there are men on base, as when two down with one on, the side
        // needs the bat at once.
        if (in >= 9 && -lead > runners_on) return true;
        if (l == -2) return false;
        if (l == -1 && (runners_on == 0 || in < 8)) return false;
        // A reliever finishing a one-sided game may hit for himself up to inning 7 - l: the
        // seventh at 0, the fifth at 2. He needs fewer than two men on, and not the very start of
        // an inning.
        if (lead_at_least(7) && !near_limit && (runners_on > 0 || outs > 0) && runners_on < 2 &&
            in <= 7 - l) {
            return false;
        }
        // At a setting of 0 this holds from the seventh inning, at 2 from the sixth. The division
        // drops the fraction, so -1 behaves like 0.
        if (in > 6 - l / 2) return true;
        // Earlier than that, a single runner justifies it only with two out. Two or more always
        // do, and a pitcher near his limit is lifted in either case.
        if (runners_on < 2) return (runners_on == 1 && outs == 2) || near_limit;
        return true;
    }
    if (type == GT_ALLSTAR && outs_pitched(block) > 6) return true;
    // A starter without a hit against him stays in with a lead of two or more, or when an out is
    // made and fewer than two men are on.
    if ((lead > 1 || (runners_on < 2 && outs > 0)) && block.pitching.ha == 0) return false;
    if (near_limit || hook_pitcher(side, batter, true)) return true;
    if (in >= 9 && -lead > runners_on) return true;
    // At -2 he must have allowed at least five runs before the remaining rules can lift him.
    if (l == -2 && block.pitching.r < 5) return false;
    if (l < 0 && runners_on == 0) return false;
    // At a setting of 0 this begins in the ninth inning, at 2 in the eighth. A lead of three or
    // more leaves the decision to the closer test below.
    if (in >= 9 - l / 2 && lead < 3) return true;
    if (in < 8) return false;
    return is_closer_situation(side, true);
}

// Picks a bench hitter who is better than the batter by a margin, or nobody. It only chooses; the
// insertion is left to manage_batting_side.
int16_t GAME::choose_pinch_hitter(int32_t side) {
    const int32_t a = get_situation_strategy(side).pinchhit_pos;
    const int32_t in = inning();
    // The strategy can rule pinch hitters out: at -5 or below always, at -4 through the eighth
    // inning and at -3 through the seventh.
    if (a <= -5 || (a == -4 && in <= 8) || (a == -3 && in <= 7)) return NO_GAME_PLAYER;
    // The extra percentage asked of the hitter grows as the strategy turns cautious: 3 at a = 2, 5
    // at 0, 8 at -2 and 10 at -3.
    const int32_t k = a <= -2 ? 4 - 2 * a : 5 - a;
    const int32_t runners_on = count_runners();
    // Catchers are held back until late, since one used to hit is no longer there to catch.
    const bool catchers =
        in >= 9 || (in == 8 && is_close_game(runners_on)) || game_type_of(*this) == GT_EXHIBITION;
    const PLAYER* thrower = player_of(pitcher);
    const bool left_pitcher = thrower != nullptr && thrower->throws == HANDEDNESS_LEFT;
    auto value_of = [&](int16_t index) {
        const PLAYER& p = *players[index].player;
        const int32_t v = left_pitcher ? p.values.offensive_value_vsl : p.values.offensive_value_vsr;
        // Batting from the side opposite to the pitcher's arm is worth 10 percent more; a switch
        // hitter has that edge against everybody.
        const bool platoon = p.bats == HANDEDNESS_SWITCH || (p.bats == HANDEDNESS_LEFT) != left_pitcher;
        return platoon ? round_to_int(v * 1.1) : v;
    };
    candidates.clear();
    for (int16_t index : sides[side].roster) {
        const GAME_PLAYER& block = players[index];
        if (block.is_pitcher || !is_available_in_game(block) || (!catchers && is_catcher(block))) continue;
        candidates.push_back(index);
    }
    // Tested before value_of(batter) below, which would otherwise index the players with
    // NO_GAME_PLAYER.
    if (candidates.empty() || batter == NO_GAME_PLAYER) return NO_GAME_PLAYER;
    // With a batter worth 100 and k = 5 this is 100 * 1.05 * 1.05, rounded to 110, and the 1.08
    // further down makes 119, so only a hitter worth more than 119 comes in. The league's -2
    // raises 110 to 154 and the bar to 166.
    int32_t h = round_to_int(value_of(batter) * 1.05 * (k + 100) / 100.0);
    if (league != nullptr && league->ai_pinch_hit_for_position_players == -2) h = round_to_int(h * 1.4);
    // Equal values are settled by the lower id, so the order does not depend on how the roster
    // happens to be arranged.
    sort_candidates(candidates, [&](int16_t x, int16_t y) {
        const int32_t vx = value_of(x);
        const int32_t vy = value_of(y);
        if (vx != vy) return vx > vy;
        return players[x].player->id < players[y].player->id;
    });
    // Outside these cases the search starts with the second man and the best hitter is saved for a
    // later, more important moment.
    const bool use_best = candidates.size() == 1 || in >= 9 || (is_close_game(3) && runners_on > 0);
    const int32_t needed = round_to_int(1.08 * h);
    for (size_t i = use_best ? 0 : 1; i < candidates.size(); ++i) {
        if (value_of(candidates[i]) > needed) return candidates[i];
    }
    return NO_GAME_PLAYER;
}

// Puts in a faster man for the runner on first or second when the game is late and close. It acts
// only before the first pitch to a batter and only with first base occupied.
bool GAME::consider_pinch_runner(int32_t side) {
    if (balls + strikes > 0 || bases_empty() || runners[0] == NO_GAME_PLAYER) return false;
    GAME_SIDE& s = sides[side];
    const int32_t a = get_situation_strategy(side).pinchrun;
    const int32_t in = inning();
    // At a = 0 runners are considered from the seventh inning, at 4 from the fifth and at -4 from
    // the ninth.
    if (a <= -5 || in <= 6 - a / 2) return false;
    const int32_t lead = runs_of(side) - runs_of(1 - side);
    int32_t base = -1;
    // The runner on first is the one to replace when nobody blocks him at second; a man on third
    // rules that out unless the side is exactly two behind. With first and second taken it is the
    // man on second, with the bases full nobody.
    if (runners[1] == NO_GAME_PLAYER && (runners[2] == NO_GAME_PLAYER || lead == -2)) {
        base = 0;
    } else if (runners[1] != NO_GAME_PLAYER && runners[2] == NO_GAME_PLAYER) {
        base = 1;
    }
    if (base < 0) return false;
    // Slots count from 0, so these are the third and fourth places in the order, left alone
    // through the seventh inning.
    const bool heart_of_order = s.batting_slot == 2 || s.batting_slot == 3;
    if (heart_of_order && in <= 7) return false;
    // At a = 0 draws 1 to 5 of 25 pass, a chance of one in five. The second way needs no luck: a
    // lone runner from the eighth inning on, with the side tied or one behind.
    const bool wanted = (random_1_to_n(25) < a + 6 && is_close_game(2) && lead < 2) ||
                        (count_runners() == 1 && in >= 8 && (lead == 0 || lead == -1));
    if (!wanted) return false;
    const int16_t runner = runners[base];
    const GAME_PLAYER& block = players[runner];
    if (block.is_pitcher || block.game_position == GP_PITCHER || block.order_slot < 0) return false;
    const int32_t position = s.order[block.order_slot].position;
    // A man who also fields needs somebody on the bench to take his position next half inning. The
    // designated hitter and pinch hitters leave no such gap.
    if (position >= 1 && position < GP_DESIGNATED_HITTER && !has_substitute(side, position)) return false;
    // A runner who has stolen a base today, or a fast one while the first slot is at bat, is quick
    // enough to stay.
    if (block.batting.sb > 0) return false;
    if (s.batting_slot == 0 && block.player->ratings.true_ratings.running_ratings.speed >= 100) return false;
    // On first the ability to steal counts, on second the running of the bases.
    auto value_of = [&](int16_t index) {
        const PLAYER_VALUES& v = players[index].player->values;
        return static_cast<int32_t>(base == 0 ? v.stealing_value : v.running_value);
    };
    int16_t best = NO_GAME_PLAYER;
    for (int16_t index : s.roster) {
        const GAME_PLAYER& candidate = players[index];
        if (candidate.is_pitcher || !is_available_in_game(candidate)) continue;
        if (best == NO_GAME_PLAYER || value_of(index) > value_of(best) ||
            (value_of(index) == value_of(best) && candidate.player->id < players[best].player->id)) {
            best = index;
        }
    }
    // The newcomer must be far better: more than 1.7 times the runner's value at a = 0, and 2.1
    // times at -4.
    if (best == NO_GAME_PLAYER || value_of(best) <= round_to_int((0.1 * (5 - a) + 1.2) * value_of(runner))) {
        return false;
    }
    // The runner's own slot is filled, so insert_player_lineup moves the newcomer onto his base.
    insert_player_lineup(best, side, block.order_slot, GP_PINCH_RUNNER);
    ++tallies->pinch_runners;
    return true;
}

// --- Substitutes ---------------------------------------------------------------------------------

int16_t GAME::find_substitute(int32_t side, int32_t position, bool fallback) {
    GAME_SIDE& s = sides[side];
    const int32_t in = inning();
    // The search goes through ever looser stages and stops at the first that yields anybody. The
    // buffer is shared with choose_pinch_hitter, so its contents last only until the next search.
    candidates.clear();
    if (position >= 1 && position <= 9 && s.team != nullptr) {
        const DEPTH_CHART_ENTRY& entry = s.team->depth_charts[lineup_index(side)][position];
        // The manager's own backups come first, and if one is available the rest of the bench is
        // not looked at. The same man may be named for several roles, hence the test for
        // duplicates.
        for (int32_t backup : {DEPTH_UTILITY_1, DEPTH_UTILITY_2, DEPTH_DEFENSIVE_SUB}) {
            const int16_t index = find_game_player(entry.backups[backup].player_id);
            if (index == NO_GAME_PLAYER || players[index].side != side ||
                !is_available_in_game(players[index]))
                continue;
            if (std::find(candidates.begin(), candidates.end(), index) == candidates.end())
                candidates.push_back(index);
        }
    }
    const bool catchers = in >= 9 || (in == 8 && side == batting_side && is_close_game(count_runners())) ||
                          game_type_of(*this) == GT_EXHIBITION;
    auto collect = [&](bool catcher_limit, bool scaled) {
        for (int16_t index : s.roster) {
            const GAME_PLAYER& block = players[index];
            if (block.is_pitcher || !is_available_in_game(block)) continue;
            if (rating_at(block, position, scaled) <= 0) continue;
            // Only the designated hitter and the pinch roles are barred to spare catchers; for a
            // field position the rating alone decides.
            if (catcher_limit && position >= GP_DESIGNATED_HITTER && !catchers && is_catcher(block)) continue;
            candidates.push_back(index);
        }
    };
    if (candidates.empty()) collect(true, true);
    // Next the limit on catchers is dropped, then the ratings scaled by experience give way to the
    // raw ones. A pinch role gets this far only with fallback.
    if (candidates.empty() && (fallback || position <= GP_DESIGNATED_HITTER)) {
        collect(false, true);
        if (candidates.empty()) collect(false, false);
    }
    // The last resort asks only that a man is unused and fit, not that is_available_in_game
    // approves. Each pass lowers the demand: rated non-pitchers, anybody rated above 25, raw
    // ratings, any non-pitcher, and finally anybody at all.
    if (candidates.empty() && fallback) {
        for (int32_t pass = 0; pass < 5 && candidates.empty(); ++pass) {
            for (int16_t index : s.roster) {
                const GAME_PLAYER& block = players[index];
                if (block.used_in_game || !is_fit(block)) continue;
                bool take = false;
                switch (pass) {
                    case 0:
                        take = !block.is_pitcher && rating_at(block, position, true) > 0;
                        break;
                    case 1:
                        take = position <= 9 && rating_at(block, position, true) > 25;
                        break;
                    case 2:
                        take = !block.is_pitcher && rating_at(block, position, false) > 0;
                        break;
                    case 3:
                        take = !block.is_pitcher;
                        break;
                    default:
                        take = true;
                        break;
                }
                if (take) candidates.push_back(index);
            }
        }
    }
    if (candidates.empty()) return NO_GAME_PLAYER;
    // The other side's pitcher is the one this side bats against, also while it is in the field.
    const PLAYER* opposing = player_of(sides[1 - side].fielders[GP_PITCHER]);
    const bool left = opposing != nullptr && opposing->throws == HANDEDNESS_LEFT;
    // The sort goes by overall value against that arm, so the order in which the depth chart named
    // its backups no longer counts.
    sort_candidates(candidates, [&](int16_t x, int16_t y) {
        const PLAYER_VALUES& a = players[x].player->values;
        const PLAYER_VALUES& b = players[y].player->values;
        const int32_t va = left ? a.overall_value_vsl : a.overall_value_vsr;
        const int32_t vb = left ? b.overall_value_vsl : b.overall_value_vsr;
        if (va != vb) return va > vb;
        return players[x].player->id < players[y].player->id;
    });
    // The best man is normally saved and the second one sent. With a single candidate, from the
    // ninth inning on, or in a close game with runners on, the best one goes.
    if (candidates.size() == 1 || in >= 9 || (is_close_game(3) && !bases_empty())) return candidates[0];
    return candidates[1];
}

// Tells whether a change is possible without choosing anybody. Position 0 asks for any fit
// non-pitcher, the pitcher's asks the bullpen, and the pinch roles get false.
bool GAME::has_substitute(int32_t side, int32_t position) {
    if (position > GP_DESIGNATED_HITTER || position < 0) return false;
    GAME_SIDE& s = sides[side];
    if (position == 0) {
        for (int16_t index : s.roster) {
            const GAME_PLAYER& block = players[index];
            if (!block.is_pitcher && !block.used_in_game && is_fit(block)) return true;
        }
        return false;
    }
    if (position == GP_PITCHER) {
        // Below 0 means not known yet. The answer is kept until insert_player_lineup brings in a
        // pitcher, so the roster is not walked at every question.
        if (s.reliever_available < 0) {
            s.reliever_available = 0;
            for (int16_t index : s.roster) {
                const GAME_PLAYER& block = players[index];
                if (block.is_pitcher && !block.used_in_game && is_fit(block) && !block.tired &&
                    !is_in_rotation(side, index)) {
                    s.reliever_available = 1;
                    break;
                }
            }
        }
        if (s.reliever_available != 0) return true;
        // With no rested reliever left, tired ones count only once the present pitcher is beyond
        // 115 percent of his budget: with a budget of 100, from pitch 116 on.
        const int16_t current = s.fielders[GP_PITCHER];
        if (current == NO_GAME_PLAYER ||
            players[current].pitches_thrown <= round_to_int(1.15 * players[current].pitch_budget)) {
            return false;
        }
        for (int16_t index : s.roster) {
            const GAME_PLAYER& block = players[index];
            if (block.is_pitcher && !block.used_in_game && is_fit(block) && !is_in_rotation(side, index))
                return true;
        }
        return false;
    }
    const int32_t in = inning();
    const bool exhibition = game_type_of(*this) == GT_EXHIBITION;
    const int32_t runners_on = count_runners();
    const bool catchers =
        in >= 9 || (in == 8 && side == batting_side && is_close_game(runners_on)) || exhibition;
    // The catcher is not replaceable before the ninth inning, whatever the bench holds. Exhibition
    // games are exempt.
    if (position == GP_CATCHER && in < 9 && !exhibition) return false;
    // A fit bench player (a catcher only when catchers may be used) and one who can play the position, found in
    // one walk of the roster.
    const bool late_close = in >= 9 && is_close_game(runners_on + 2);
    // The two conditions may be met by different men, so both are followed through the roster and
    // the walk ends once both hold.
    bool any = false;
    bool able = false;
    for (int16_t index : s.roster) {
        const GAME_PLAYER& block = players[index];
        if (block.is_pitcher || block.used_in_game || !is_fit(block)) continue;
        if (catchers || !is_catcher(block)) any = true;
        if (!able) {
            // Normally he must be rested and have a scaled rating. Late in a close game the raw
            // rating is enough, and a tired man counts too unless his club's setting forbids it.
            able = (!block.tired && rating_at(block, position, true) > 0) ||
                   (late_close && (!block.tired || !block.player->club().strategy_no_pinch_if_rested) &&
                    rating_at(block, position, false) > 0);
        }
        if (any && able) return true;
    }
    return false;
}

bool GAME::is_in_rotation(int32_t side, int16_t index) const {
    const TEAM* team = sides[side].team;
    if (team == nullptr) return false;
    const int32_t id = players[index].player->id;
    for (int32_t i = 0; i < team->get_rotation_size_in_force(); ++i) {
        // An id of 0 matches no place in the rotation.
        if (team->rotation[i] == id && id != 0) return true;
    }
    return false;
}

// Fills the place of a man who was ejected or hurt. The slot must still name him when this is
// called, because he is found by searching the order.
void GAME::replace_removed_player(int32_t side, int16_t index) {
    if (index == NO_GAME_PLAYER || is_game_ending()) return;
    GAME_SIDE& s = sides[side];
    players[index].player->left_game = 1;
    // A side run by a person only gets its slot emptied, for him to fill. In quick mode without a
    // call of his, and outside quick play, the computer fills it instead.
    if (s.human_substitutions && !(quick_mode && !user_call_made && !quick_play_running)) {
        if (players[index].game_position == GP_DESIGNATED_HITTER) dh_lost = 1;
        for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            if (s.order[slot].player != index) continue;
            s.order[slot].player = NO_GAME_PLAYER;
            // The slot now at bat keeps its position, while the others are set to 0 for the
            // defence to be arranged anew.
            if (slot != s.batting_slot) s.order[slot].position = 0;
        }
        return;
    }
    // The pitcher goes first through his own routine, which must also find a reliever, even when
    // he has a slot in the order.
    if (s.fielders[GP_PITCHER] == index) {
        replace_pitcher(side);
        return;
    }
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        if (s.order[slot].player != index) continue;
        const int32_t held = s.order[slot].position;
        // A pinch hitter or runner (or a player without a position) is followed by a pinch runner.
        const int32_t position = held >= 1 && held <= GP_DESIGNATED_HITTER ? held : GP_PINCH_RUNNER;
        // The fallback makes the search go down to any fit, unused man, so the place stays
        // unfilled only when the bench is empty.
        const int16_t substitute = find_substitute(side, position, true);
        if (substitute != NO_GAME_PLAYER) insert_player_lineup(substitute, side, slot, position);
    }
}

// --- The defence --------------------------------------------------------------------------------

bool GAME::lineup_needs_reorder(int32_t side, bool strict) {
    GAME_SIDE& s = sides[side];
    // The order the last pass found with nothing to clear has still nothing to clear: the pass is asked
    // every step of the fielding side, the order changes a few times a game.
    static_assert(sizeof(GAME_ORDER_SLOT) == 4, "an order slot compares as its four bytes");
    if (!strict && s.order_checked && std::memcmp(s.order, s.checked_order, sizeof s.order) == 0)
        return s.fielders[GP_PITCHER] == NO_GAME_PLAYER;
    bool cleared = false;
    for (GAME_ORDER_SLOT& entry : s.order) {
        // An empty slot, and unless strict a pinch hitter's or runner's, loses its position; a slot without
        // one has nothing to clear.
        if (entry.player == NO_GAME_PLAYER || (!strict && entry.position > GP_DESIGNATED_HITTER)) {
            cleared = true;
            entry.position = 0;
        }
    }
    // Only a pass that cleared nothing is remembered. A strict one leaves pinch hitters with their
    // positions, so its result would not answer the ordinary question.
    if (!strict && !cleared) {
        std::copy(std::begin(s.order), std::end(s.order), s.checked_order);
        s.order_checked = 1;
    }
    return cleared || s.fielders[GP_PITCHER] == NO_GAME_PLAYER;
}

// Gives the first position above "after" that nobody in the order holds, or 0. Passing back each
// result visits every gap once, filled or not: with 4 and 7 open, the calls with 0, 4 and 7 give
// 4, 7 and 0.
int32_t GAME::next_missing_position(int32_t side, int32_t after) const {
    const GAME_SIDE& s = sides[side];
    const int32_t last = use_dh ? GP_DESIGNATED_HITTER : 9;
    // The search begins at 2, as the pitcher's place is filled by the pitching change and not from
    // the order.
    for (int32_t position = std::max(after + 1, 2); position <= last; ++position) {
        bool held = false;
        for (const GAME_ORDER_SLOT& entry : s.order)
            held = held || (entry.player != NO_GAME_PLAYER && entry.position == position);
        if (!held) return position;
    }
    return 0;
}

// Gives a position to each man in the order who has none, in five steps. Each works on what the
// one before left open, going from changes the manager planned to whatever is still possible.
void GAME::order_defense(int32_t side) {
    GAME_SIDE& s = sides[side];
    for (int16_t index : s.roster) {
        // The marks belong to one pass; an old one would keep a man from being a partner in the
        // swaps of step 3.
        players[index].reordered = 0;
    }
    auto open_slot = [&]() {
        // The first man without a position is the one who makes way when a substitute comes in.
        // With -1 everybody is placed and the calling step ends.
        for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            if (s.order[slot].player != NO_GAME_PLAYER && s.order[slot].position == 0) return slot;
        }
        return -1;
    };
    const int32_t lead = runs_of(side) - runs_of(1 - side);

    // 1. Late with the lead or tied: the depth chart's defensive substitutes.
    if (inning() >= 9 && lead >= 0 && s.team != nullptr) {
        for (int32_t position = next_missing_position(side, 0); position != 0;
             position = next_missing_position(side, position)) {
            const int32_t slot = open_slot();
            if (slot < 0) break;
            // The depth chart is read for field positions only, so the designated hitter's gap is
            // left to the next step.
            if (position > 9) continue;
            const DEPTH_CHART_ENTRY& entry = s.team->depth_charts[lineup_index(side)][position];
            const int16_t sub = find_game_player(entry.backups[DEPTH_DEFENSIVE_SUB].player_id);
            if (sub == NO_GAME_PLAYER || players[sub].side != side || !is_available_in_game(players[sub]))
                continue;
            // The substitute takes over the slot as well as the position, and the man who had no
            // position leaves the game.
            insert_player_lineup(sub, side, slot, position);
            log_reorder_reason(players[sub], 1);
        }
    }

    // 2. The best of the players without a position takes each missing one.
    for (int32_t position = next_missing_position(side, 0); position != 0;
         position = next_missing_position(side, position)) {
        int32_t best = -1;
        int32_t best_value = 0;
        for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            const GAME_ORDER_SLOT& entry = s.order[slot];
            if (entry.position != 0 || entry.player == NO_GAME_PLAYER) continue;
            if (static_cast<size_t>(entry.player) >= players.size()) {
                report_error("Error in order defense, part 1");
                continue;
            }
            const GAME_PLAYER& block = players[entry.player];
            // A designated hitter is judged by his bat, and any value will do. A fielder needs a
            // rating above 0, or the gap waits for the next steps. Equal values go to the earlier
            // slot.
            const int32_t value = position == GP_DESIGNATED_HITTER ? block.player->values.offensive_value
                                                                   : rating_at(block, position, true);
            if (position != GP_DESIGNATED_HITTER && value <= 0) continue;
            if (best < 0 || value > best_value) {
                best = slot;
                best_value = value;
            }
        }
        if (best < 0) continue;
        change_lineup_defense(side, best, position);
        log_reorder_reason(players[s.order[best].player], 2);
    }

    // 3. A player without a position takes one he can play, or swaps for one.
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        // These are men step 2 could not use, because nothing open suited them or a better man
        // took it.
        if (s.order[slot].position != 0 || s.order[slot].player == NO_GAME_PLAYER) continue;
        const int16_t index = s.order[slot].player;
        if (static_cast<size_t>(index) >= players.size()) {
            report_error("Error in order defense, part 2");
            continue;
        }
        GAME_PLAYER& block = players[index];
        bool placed = false;
        for (int32_t position = next_missing_position(side, 0); position != 0 && !placed;
             position = next_missing_position(side, position)) {
            if (position == GP_DESIGNATED_HITTER || rating_at(block, position, true) > 0) {
                change_lineup_defense(side, slot, position);
                log_reorder_reason(block, 3);
                placed = true;
            }
        }
        // The swap goes through a third place. If he can play only 7 and 8 is open, the man at 7
        // who can also play 8 moves there and leaves him 7.
        for (int32_t missing = next_missing_position(side, 0); missing != 0 && !placed;
             missing = next_missing_position(side, missing)) {
            for (int32_t other = 0; other < GAME_LINEUP_SLOTS && !placed; ++other) {
                const GAME_ORDER_SLOT& entry = s.order[other];
                if (other == slot || other == s.pitcher_slot || entry.player == NO_GAME_PLAYER) continue;
                // Copied, because entry is a reference into the order and the changes below may
                // alter it.
                const int32_t taken = entry.position;
                if (taken < 2 || taken > GP_DESIGNATED_HITTER) continue;
                GAME_PLAYER& partner = players[entry.player];
                // A man already moved in this pass stays put, so that one swap does not undo
                // another.
                if (partner.reordered) continue;
                const bool he_can = taken == GP_DESIGNATED_HITTER || rating_at(block, taken, true) > 0;
                const bool partner_can =
                    missing == GP_DESIGNATED_HITTER || rating_at(partner, missing, true) > 0;
                if (!he_can || !partner_can) continue;
                change_lineup_defense(side, slot, taken);
                log_reorder_reason(block, 4);
                change_lineup_defense(side, other, missing);
                log_reorder_reason(partner, 5);
                placed = true;
            }
        }
    }

    // 4. A fielder moves over when a substitute can take his old place.
    for (int32_t position = next_missing_position(side, 0); position != 0;
         position = next_missing_position(side, position)) {
        const int32_t slot = open_slot();
        if (slot < 0) break;
        // The open position is given to a fielder who can play it, provided the bench can cover
        // the one he leaves. The price is the man without a position, whose slot the substitute
        // takes.
        for (int32_t other = 0; other < GAME_LINEUP_SLOTS; ++other) {
            const GAME_ORDER_SLOT& entry = s.order[other];
            const int32_t old_position = entry.position;
            if (entry.player == NO_GAME_PLAYER || old_position < 2 || old_position > GP_DESIGNATED_HITTER)
                continue;
            if (position != GP_DESIGNATED_HITTER && rating_at(players[entry.player], position, true) <= 0)
                continue;
            // No fallback here: moving a fielder pays only if his old place goes to somebody
            // suited to it.
            const int16_t sub = find_substitute(side, old_position, false);
            if (sub == NO_GAME_PLAYER) continue;
            change_lineup_defense(side, other, position);
            insert_player_lineup(sub, side, slot, old_position);
            break;
        }
    }

    // 5. Whoever is left: the slot's player or the best substitute.
    for (int32_t position = next_missing_position(side, 0); position != 0;
         position = next_missing_position(side, position)) {
        const int32_t slot = open_slot();
        if (slot < 0) break;
        GAME_PLAYER& block = players[s.order[slot].player];
        // Now the fallback is allowed, since the position has to be filled by somebody.
        const int16_t z = find_substitute(side, position, true);
        // An empty bench leaves no choice, and the man plays there whatever his rating.
        if (z == NO_GAME_PLAYER) {
            change_lineup_defense(side, slot, position);
            log_reorder_reason(block, 7);
            continue;
        }
        const GAME_PLAYER& sub = players[z];
        const int32_t his = rating_at(block, position, true);
        const int32_t theirs = rating_at(sub, position, true);
        // He stays when he is rated higher; at equal ratings above 0 the substitute comes in. A
        // pitcher without a rating does not displace a position player, and when both have none
        // the raw ratings decide. As designated hitter both rate 1, so there the substitute
        // enters.
        const bool keeps =
            theirs < his || (sub.is_pitcher && theirs == 0 && !block.is_pitcher) ||
            (theirs == 0 && his == 0 && rating_at(block, position, false) >= rating_at(sub, position, false));
        if (keeps) {
            change_lineup_defense(side, slot, position);
            log_reorder_reason(block, 8);
        } else {
            insert_player_lineup(z, side, slot, position);
            log_reorder_reason(players[z], 6);
        }
    }
}

// Protects a lead of one to three runs from the ninth inning on by bringing in the depth chart's
// better gloves. It expects a defence already in order, as only slots with a field position are
// looked at.
void GAME::make_defensive_substitutions(int32_t side) {
    GAME_SIDE& s = sides[side];
    const int32_t lead = runs_of(side) - runs_of(1 - side);
    if (inning() < 9 || lead < 1 || lead > 3 || s.team == nullptr) return;
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        // A copy, since the insertion at the end of the loop rewrites the slot.
        const GAME_ORDER_SLOT entry = s.order[slot];
        if (entry.player == NO_GAME_PLAYER || entry.position < 2 || entry.position > 9) continue;
        const GAME_PLAYER& fielder = players[entry.player];
        // A man who has not batted yet is left in, which also covers substitutes who have just
        // entered.
        if (fielder.batting.pa < 1) continue;
        const DEPTH_CHART_ENTRY& chart = s.team->depth_charts[lineup_index(side)][entry.position];
        const int16_t sub = find_game_player(chart.backups[DEPTH_DEFENSIVE_SUB].player_id);
        if (sub == NO_GAME_PLAYER || players[sub].side != side || !is_available_in_game(players[sub]))
            continue;
        // The gain must exceed 10 percent: against a fielder rated 50, a substitute with 55 is
        // refused and one with 56 comes in.
        if (rating_at(players[sub], entry.position, true) <=
            round_to_int(1.1 * rating_at(fielder, entry.position, true)))
            continue;
        insert_player_lineup(sub, side, slot, entry.position);
    }
}

// --- The fielding side's step --------------------------------------------------------------------

void GAME::manage_fielding_side(int32_t side) {
    // The pitcher is settled first, because his change can alter the order, as a double switch
    // does. The gaps are filled next, and only a complete defence is then improved.
    decide_pitching_change(side);
    if (lineup_needs_reorder(side, false)) order_defense(side);
    if (half_inning_started) make_defensive_substitutions(side);
}

// Brings in the new pitcher at a slot that bats later and puts a fielder into the old pitcher's
// slot. Returning false leaves the order as it was, with the new pitcher not yet inserted.
bool GAME::try_double_switch(int32_t side, int16_t new_pitcher) {
    GAME_SIDE& s = sides[side];
    // It makes sense only where pitchers bat and the computer decides, and the score below must be
    // within three runs.
    if (use_dh || s.human_substitutions || s.pitcher_slot < 0 || inning() < 6) return false;
    if (std::abs(runs_of(0) - runs_of(1)) > 3) return false;
    const int32_t pitcher_slot = s.pitcher_slot;
    // Counts the slots from the batting slot to the pitcher's, going round the order: from 8 to 0
    // is (0 - 8 + 9) % 9 = 1. Adding the length keeps the result from going negative. Beyond 2 he
    // is not due soon enough to bother.
    const int32_t distance = (pitcher_slot - s.batting_slot + GAME_LINEUP_SLOTS) % GAME_LINEUP_SLOTS;
    if (distance > 2) return false;
    // Only slots at least four turns away are worth trading for. Slots 2 to 4, the third to fifth
    // places in the order, are not given up.
    for (int32_t ahead = 4; ahead <= 8; ++ahead) {
        const int32_t tried = (s.batting_slot + ahead) % GAME_LINEUP_SLOTS;
        if (tried == 2 || tried == 3 || tried == 4 || tried == pitcher_slot) continue;
        const int32_t position = s.order[tried].position;
        if (s.order[tried].player == NO_GAME_PLAYER || position < 2 || position > 9) continue;
        // Without the fallback the fielder has to suit the position; otherwise the next slot is
        // tried.
        const int16_t sub = find_substitute(side, position, false);
        if (sub == NO_GAME_PLAYER) continue;
        // The fielder must go first. His entry takes the position from the man in the tried slot,
        // and the pitcher then replaces that man and moves pitcher_slot there. The first insertion
        // also marks the pitcher as batted for, which is not the case here, so the mark is cleared
        // in between.
        insert_player_lineup(sub, side, pitcher_slot, position);
        s.pitcher_batted_for = 0;
        insert_player_lineup(new_pitcher, side, tried, GP_PITCHER);
        return true;
    }
    return false;
}
