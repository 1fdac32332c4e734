// The computer manager's pitching changes: whether the pitcher must come out, the hook tests, the depth of
// the fresh bullpen, save and closer situations, which bullpen group and which reliever, the matchup
// reliever, and bringing the new pitcher in.
#include <algorithm>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/strategy_settings.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "mytools/random_draws.h"
#include "simulation/game/game.h"
#include "simulation/game/game_services.h"

namespace {

// Counts in outs, so two innings and one further out are 2 * 3 + 1 = 7. The limits in the callers
// are therefore outs too: 3 is one inning, 9 is three.
int32_t outs_pitched(const GAME_PLAYER& block) { return block.pitching.ip * 3 + block.pitching.ipf; }

// Hurt in this game, or injured other than day to day: he must come out.
bool must_leave(const GAME_PLAYER& block) {
    const PLAYER& p = *block.player;
    return block.injured_in_game || (p.injury_is_injured && !p.injury_dtd_injury);
}

// Days in a row without pitches, counted back from his newest daily count.
int32_t days_rested(const PLAYER& player) {
    // The newest count is the last entry of the array. Pitches in that entry give 0 at once, and a
    // pitcher with no pitches in the whole array gets PLAYER_FATIGUE_DAYS, the most this can
    // return.
    int32_t days = 0;
    for (int32_t day = PLAYER_FATIGUE_DAYS - 1; day >= 0 && player.fatigue_pitches[day] == 0; --day) ++days;
    return days;
}

// No pitches in his newest daily counts.
bool idle_for(const PLAYER& player, int32_t days) {
    // Reads the last entries of the array, so days must not exceed PLAYER_FATIGUE_DAYS or the
    // index would start below zero. With 4, the four newest counts must all be zero.
    for (int32_t day = PLAYER_FATIGUE_DAYS - days; day < PLAYER_FATIGUE_DAYS; ++day) {
        if (player.fatigue_pitches[day] != 0) return false;
    }
    return true;
}

// A game without a league reads every setting as 0, which for the use of closers selects case 0 in
// is_closer_situation.
int32_t league_setting(const GAME& game, int16_t LEAGUE::*setting) {
    return game.league != nullptr ? game.league->*setting : 0;
}

// He threw pitches yesterday (his daily count before today's).
bool pitched_yesterday(const PLAYER& player) { return player.fatigue_pitches[PLAYER_FATIGUE_DAYS - 2] != 0; }

// An id of 0 stands for an empty place in the lists, so it matches nothing, even where the list
// itself holds zeros.
bool in_list(const int32_t* ids, int32_t count, int32_t id) {
    for (int32_t i = 0; i < count; ++i) {
        if (ids[i] == id && id != 0) return true;
    }
    return false;
}

}  // namespace

// --- Situations ------------------------------------------------------------------------------

bool GAME::is_save_situation(int32_t side, int32_t runs) const {
    // The lead must be at least one run and either within the given runs or small enough in view
    // of the runners. With runs at 3, a lead of 4 counts with two men on (4 <= 2 + 3 - 1) but not
    // with one (4 > 3). A tie or a deficit is no save situation.
    const int32_t lead = runs_of(side) - runs_of(1 - side);
    if (lead < 1) return false;
    return lead <= runs || lead <= count_runners() + runs - 1;
}

// The result is extra patience, not a number of pitchers: hook_pitcher adds it, whole or halved,
// to the runs it tolerates, so a thin bullpen keeps the pitcher in longer. With one fresh reliever
// it is 3 through the 6th inning, 1 in the 7th and 8th, and 0 from the 9th.
int32_t GAME::get_bullpen_depth(int32_t side) {
    const int32_t fresh = count_fresh_relievers(side);
    const int32_t in = inning();
    if (fresh <= 1 && in < 7) return 3;
    if (fresh <= 2 && in < 7) return 2;
    if (fresh <= 3 && in < 9) return 1;
    return 0;
}

// The count is kept in fresh_relievers, where a negative value means not counted yet.
// bring_in_pitcher sets it back to -1, and until then a change in who is available does not show
// here. Pitchers of the rotation in force are left out.
int32_t GAME::count_fresh_relievers(int32_t side) {
    GAME_SIDE& s = sides[side];
    if (s.fresh_relievers >= 0) return s.fresh_relievers;
    int32_t fresh = 0;
    for (int16_t index : s.roster) {
        const GAME_PLAYER& block = players[index];
        if (!block.is_pitcher || !is_available_in_game(block)) continue;
        if (s.team != nullptr &&
            in_list(s.team->rotation, s.team->get_rotation_size_in_force(), block.player->id))
            continue;
        ++fresh;
    }
    s.fresh_relievers = static_cast<int16_t>(fresh);
    return fresh;
}

// Settings 2 and 1 that find no closer situation in the switch go on to the check below it, while
// 0, -1 and the rest return their answer directly. The random draws stand last in their
// conditions, so a number is drawn only when everything before it holds; moving one changes how
// many draws a game makes.
bool GAME::is_closer_situation(int32_t side, bool pinch_hit_test) {
    // When the question is about pinch hitting for the home pitcher, the threshold drops from the
    // 9th to the 8th inning.
    const int32_t t = side == 1 && pinch_hit_test ? 8 : 9;
    const int32_t in = inning();
    const int32_t use = league_setting(*this, &LEAGUE::ai_use_of_closers);
    const bool tied = runs_of(0) == runs_of(1);
    switch (use) {
        case 2:
            if (in >= t && (is_save_situation(side, 3) || (side == 0 && tied))) return true;
            break;
        case 1:
            if (in >= t && (is_save_situation(side, 2) ||
                            (is_save_situation(side, 3) && outs == 0 && bases_empty() && random_coin_flip())))
                return true;
            break;
        case 0:
            // A one-run save situation is enough by itself. The wider three-run one counts only at
            // the clean start of an inning, and then one time in three.
            return in >= t && (is_save_situation(side, 1) ||
                               (is_save_situation(side, 3) && outs == 0 && bases_empty() && random_1_to_n(3) == 1));
        case -1: {
            // One inning past the threshold a two-run save situation is enough, whatever the
            // current pitcher has left. Before that, a pitcher with ten or more pitches left in
            // his budget keeps the closer out.
            if (in >= t + 1 && is_save_situation(side, 2)) return true;
            const int16_t current = sides[side].fielders[GP_PITCHER];
            if (current != NO_GAME_PLAYER &&
                players[current].pitch_budget - players[current].pitches_thrown > 9)
                return false;
            if (in < t) return false;
            return is_save_situation(side, 1) && !bases_empty();
        }
        default:
            return in >= 10 && is_save_situation(side, 1) && !bases_empty();
    }
    // The closer check of the settings 1 and 2: the home side one run behind, or a little more with runners on.
    const TEAM* team = sides[side].team;
    // Only the home side with a first closer on its list gets past here, from the 9th inning on.
    if (team == nullptr || team->closers[0] == 0 || side != 1 || in < 9) return false;
    const int16_t closer = find_game_player(team->closers[0]);
    if (closer == NO_GAME_PLAYER) return false;
    const int32_t behind = runs_of(0) - runs_of(1);
    // Two runs behind needs at least two runners on, three behind needs all three bases filled.
    // The closer must also have gone two daily counts without a pitch.
    const bool near = behind == 1 || (behind >= 2 && behind <= count_runners());
    return near && days_rested(*players[closer].player) >= 2;
}

// The number is where choose_reliever starts looking: 4 closers, 3 setup men, 2 middle relievers,
// 1 mop-up men. The first rule that fits wins, so the order matters: a five-run lead in the 8th
// gives 3 unless an earlier rule already gave 4. After the 9th the answer is 4 whatever the score.
// is_closer_situation may draw a random number, so two calls in the same situation can differ.
int32_t GAME::get_reliever_group(int32_t side) {
    const int32_t in = inning();
    const bool tied = runs_of(0) == runs_of(1);
    const bool leads = runs_of(side) > runs_of(1 - side);
    if (in >= 9 && (is_save_situation(side, 3) || (side == 0 && tied))) return 4;
    if (in >= 8 && count_runners() >= 2 && is_close_game(3) && leads && outs == 2) return 4;
    if (in > 9 || is_closer_situation(side, false)) return 4;
    if (in == 8 && (is_close_game(2) || leads)) return 3;
    if (in < 5 || lead_at_least(7)) return 1;
    return 2;
}

// --- The hook -------------------------------------------------------------------------------------

bool GAME::hook_pitcher(int32_t side, int16_t index, bool pinch_hit_test) {
    // Works out two limits, one for all runs and one for earned runs, and reaching either takes
    // the pitcher out. The checks before them settle the cases that do not depend on runs. With
    // pinch_hit_test the limits are shifted differently, mostly lower.
    const GAME_PLAYER& block = players[index];
    const PLAYER& p = *block.player;
    const int32_t* recent = sides[batting_side].recent_outcomes;
    // With two out and nobody on he is left alone half the time, even past his pitch count limit,
    // unless the last batter hit a home run. The newest outcome is the last entry of
    // recent_outcomes.
    if (side == fielding_side && bases_empty() && outs == 2 && recent[GAME_RECENT_OUTCOMES - 1] != PA_HOME_RUN &&
        random_coin_flip()) {
        return false;
    }
    // A club limit of 0 or less means no limit. A pitcher who has reached it may still go for the
    // third out while the bases are empty.
    if (p.club().strategy_pitch_count > 0 && block.pitches_thrown >= p.club().strategy_pitch_count &&
        !(bases_empty() && outs == 2))
        return true;
    const TEAM* team = sides[side].team;
    if (team != nullptr && in_list(team->closers, TEAM_CLOSERS, p.id) && outs_pitched(block) > 3) return true;
    // The hook below needs runs: at least five (or four earned) off a starter, one off a reliever. The fresh
    // bullpen is counted here as ever, so its kept count is the same whatever the answer.
    if (block.started_game ? block.pitching.r < 5 && block.pitching.er < 4
                           : block.pitching.r < 1 && block.pitching.er < 1) {
        count_fresh_relievers(side);
        return false;
    }

    const int32_t relievers = league_setting(*this, &LEAGUE::ai_use_of_relievers);
    const int32_t pinch = league_setting(*this, &LEAGUE::ai_pinch_hit_for_pitchers);
    // c is patience in runs: a reliever setting of 2 gives 0, and 1, 0 or any negative setting
    // gives 1. A club environment reluctant to pinch hit for pitchers adds one or two more.
    int32_t c = relievers > 0 ? 2 - relievers : 1;
    if (pinch == -2) c += 2;
    if (pinch == -1) c += 1;
    const STRATEGY_SETTINGS& tendency = get_situation_strategy(side);
    const int32_t margin = runs_of(side) - runs_of(1 - side);
    const int32_t in = inning();
    const int32_t d = get_bullpen_depth(side);
    // This looks at the last two outcomes, not at the bases: both must be a walk or a code from
    // PA_SINGLE upward. It therefore depends on the order of the outcome codes.
    const bool two_on_base = (recent[GAME_RECENT_OUTCOMES - 1] == PA_WALK ||
                              recent[GAME_RECENT_OUTCOMES - 1] >= PA_SINGLE) &&
                             (recent[GAME_RECENT_OUTCOMES - 2] == PA_WALK ||
                              recent[GAME_RECENT_OUTCOMES - 2] >= PA_SINGLE);
    if (block.started_game) {
        // A starter more than four runs behind after the 5th inning gets half the patience,
        // rounded down, so 1 becomes 0.
        if (margin < -4 && in > 5) c /= 2;
        // The hook is brought to a scale of 0 to 10 with 5 as neutral. The situation's tendency is
        // added to the club's own value unless the club overrides it.
        const int32_t e = std::clamp(
            p.club().strategy_hook_start + (p.club().strategy_override_team ? 0 : tendency.hook_start) + 5, 0,
            10);
        // g limits all runs and f earned runs. Neutral values, e = 5 and c = 1, give b = 2 + 1 + 3
        // = 6, so g = 7 and f = 6. An odd e raises g alone, which makes each step of the hook
        // count for half a run.
        const int32_t b = e / 2 + c + 3;
        int32_t g = e % 2 != 0 ? b + 1 : b;
        int32_t f = b;
        if (!pinch_hit_test) {
            g += d;
            f += d;
        } else {
            // For a pinch hitter the bullpen depth counts for less: depths 0 and 1 give -1, depth
            // 2 gives 0 and depth 3 gives +2.
            const int32_t add = d == 3 ? 3 : d / 2;
            g += add - 1;
            f += add - 1;
        }
        if (margin > 5) {
            ++g;
            ++f;
        }
        if (pinch_hit_test && margin < 0 && in >= 7) {
            --g;
            --f;
        }
        if (pinch_hit_test && margin < -2 && in >= 8) {
            --g;
            --f;
        }
        g = std::max(g, 1);
        f = std::max(f, 1);
        if (two_on_base) {
            --g;
            --f;
        }
        // These floors agree with the early return above, which answers false below five runs and
        // four earned. Lowering them here alone would change nothing.
        g = std::max(g, 5);
        f = std::max(f, 4);
        return block.pitching.r >= g || block.pitching.er >= f;
    }
    const int32_t e = std::clamp(
        p.club().strategy_hook_relief + (p.club().strategy_override_team ? 0 : tendency.hook_relief) + 5, 0,
        10);
    // The starter's formula halved. Neutral values give b = (2 + 1 + 3) / 2 = 3, so m = 4 runs or
    // l = 3 earned runs take a reliever out before the adjustments below.
    const int32_t b = (e / 2 + c + 3) / 2;
    int32_t m = e % 2 != 0 ? b + 1 : b;
    int32_t l = b;
    if (relievers < 0) {
        ++m;
        ++l;
    }
    if (!pinch_hit_test) {
        m += d / 2;
        l += d / 2;
    } else {
        const int32_t add = d == 3 ? 2 : d / 2;
        m += add - 1;
        l += add - 1;
    }
    if (two_on_base) {
        --m;
        --l;
    }
    // One more run is allowed when little hangs on it: more than six runs apart either way after
    // the 7th, a lead of six or more, or any score before the 6th inning.
    if ((std::abs(margin) > 6 && in > 7) || margin > 5 || in < 6) {
        ++m;
        ++l;
    }
    m = std::max(m, 1);
    l = std::max(l, 1);
    return block.pitching.r >= m || block.pitching.er >= l;
}

// The tests run from the compelling to the tactical, and the order decides. A pitcher batted for
// or hurt is answered before the count is looked at, and everything after the count test is left
// for the next plate appearance. A true answer may also leave the man to bring in in
// chosen_substitute.
bool GAME::pitching_change_needed(int32_t side) {
    GAME_SIDE& s = sides[side];
    if (s.pitcher_batted_for) return true;
    const int16_t current = s.fielders[GP_PITCHER];
    if (current == NO_GAME_PLAYER) return false;
    const GAME_PLAYER& block = players[current];
    if (must_leave(block)) return true;
    const PLAYER& p = *block.player;
    if (balls + strikes > 0 || defense_call == DEFENSE_INTENTIONAL_WALK) return false;
    const int32_t pitches = block.pitches_thrown;
    const int32_t budget = block.pitch_budget;
    // More than twice his budget and past 60 pitches takes him out before the bullpen is even
    // asked. With a budget of 40 that happens at 81 pitches, with one of 25 at 61.
    if (pitches > 60 && pitches > 2 * budget) return true;
    // A reliever known to be ready answers at once (has_substitute would say so without looking again).
    if (s.reliever_available <= 0 && !has_substitute(side, GP_PITCHER)) return false;
    // He must have faced a batter first; otherwise a pitcher just brought in could be taken out
    // again by the same tests.
    if (!block.has_pitching_line || block.pitching.bf == 0) return false;
    const int32_t type = scheduled_game != nullptr ? scheduled_game->game_type : static_cast<int32_t>(GT_REGULAR);
    const int32_t in = inning();

    // Holds only while the starter is the sole pitcher used. This block always returns, so the
    // rules after it are for the later pitchers.
    if (block.started_game && s.pitchers_used.size() == 1) {
        if (type == GT_ALLSTAR && outs_pitched(block) > 3) return true;
        if (type == GT_SPRING && outs_pitched(block) > 9 && s.roster_pitchers > 6) return true;
        // A starter who has allowed no hit gets 20 pitches beyond his budget before the hook is
        // tried: with 100, he stays through 119.
        if (block.pitching.ha == 0 && pitches < budget + 20) return false;
        if (hook_pitcher(side, current, false)) return true;
        // Without a run against him and with more than 15 pitches left he stays even if the closer
        // could come in. With a budget of 100 this protects him through 84 pitches.
        if (block.pitching.r == 0 && pitches + 15 < budget) return false;
        // Past his budget he goes, unless the inning is all but over (two out, nobody on).
        if (pitches > budget && !(outs == 2 && bases_empty())) return true;
        return is_closer_situation(side, false);
    }

    if ((type == GT_ALLSTAR && outs_pitched(block) >= 3) || hook_pitcher(side, current, false)) return true;
    const int32_t relievers = league_setting(*this, &LEAGUE::ai_use_of_relievers);
    // In the 7th and 8th innings a reliever who has pitched an inning makes way: "Very Often" before his
    // second out, "Often" when the next inning begins.
    const bool inning_begins = outs == 0 && bases_empty();
    // A left-hander about to face a batter who counts as left-handed is spared this rule.
    if ((relievers == 2 ? outs < 2 : relievers == 1 && inning_begins) && (in == 7 || in == 8) &&
        outs_pitched(block) >= 3 && !(p.throws == HANDEDNESS_LEFT && get_batter_hand() == 2)) {
        return true;
    }
    // A pitcher who came in as the closer keeps the ball while his side is not behind, up to 20
    // pitches over his budget. The ordinary budget test below would take him out sooner.
    if (block.entered_as_closer && runs_of(side) >= runs_of(1 - side) && pitches < budget + 20) return false;
    // Going over the budget is forgiven only with two out and lead_at_least(6) true, and then for
    // 15 pitches: with a budget of 20 he may reach 35 but goes at 36.
    if ((pitches > budget && !(outs == 2 && lead_at_least(6))) || pitches > budget + 15) return true;
    if (relievers == -2) return false;
    if (is_closer_situation(side, false)) return true;
    // At a setting of -1 the search for a matchup is made only half the time; -2 has already
    // returned above.
    if ((relievers >= 0 || random_coin_flip()) && type != GT_SPRING && in == 8 &&
        ((is_save_situation(side, 3) && !bases_empty()) || is_close_game(1))) {
        const int16_t matchup = choose_matchup_reliever(side);
        if (matchup != NO_GAME_PLAYER) {
            // Handed over to decide_pitching_change, which takes this man instead of asking
            // choose_reliever.
            chosen_substitute = matchup;
            return true;
        }
    }
    return false;
}

// The more runners, the earlier he counts as near his limit, at five pitches each. With two on, a
// reliever is near it below 20 pitches left; a starter below 15 in the 6th, 20 in the 7th and 25
// from the 8th. Before the 6th inning nobody is.
bool GAME::pitcher_near_limit(int32_t runners_on, int16_t index, int32_t in) const {
    if (in < 6 || index == NO_GAME_PLAYER) return false;
    const GAME_PLAYER& block = players[index];
    const int32_t left = block.pitch_budget - block.pitches_thrown;
    if (block.pitches_thrown > block.pitch_budget) return true;
    if (!block.started_game) return left < 5 * runners_on + 10;
    return left < 5 * (runners_on - (in < 8 ? 1 : 0) - (in < 7 ? 1 : 0)) + 15;
}

// --- Hands --------------------------------------------------------------------------------------

int32_t GAME::batter_hand_of(int16_t index) const {
    // The answer is 1 for right and 2 for left, and an empty place counts as right. A switch
    // hitter is put on one side by his values, not by the pitcher he faces: as good or better
    // against left-handers makes him a 1.
    if (index == NO_GAME_PLAYER) return 1;
    const PLAYER& p = *players[index].player;
    if (p.bats == HANDEDNESS_LEFT) return 2;
    if (p.bats == HANDEDNESS_SWITCH) return p.values.offensive_value_vsl >= p.values.offensive_value_vsr ? 1 : 2;
    return 1;
}

int32_t GAME::get_batter_hand() const { return batter_hand_of(batter); }

int32_t GAME::get_upcoming_batters_hand() const {
    const GAME_SIDE& s = sides[batting_side];
    int32_t left = 0;
    // Takes the man at the current batting slot and the two after him, wrapping round the end of
    // the order. Two of the three must count as left-handed for the answer 2.
    for (int32_t ahead = 0; ahead < 3; ++ahead) {
        const int16_t index = s.order[(s.batting_slot + ahead) % GAME_LINEUP_SLOTS].player;
        left += batter_hand_of(index) == 2 ? 1 : 0;
    }
    return left > 3 - left ? 2 : 1;
}

// --- Choosing the reliever ------------------------------------------------------------------------

bool GAME::offer_candidate(int32_t side, int32_t player_id) {
    // True means the player can be used, also when he was on the list already; a man named twice
    // in the bullpen lists is kept once. Empty ids, players of the other side and unavailable ones
    // are refused.
    if (player_id == 0) return false;
    const int16_t index = find_game_player(player_id);
    if (index == NO_GAME_PLAYER || players[index].side != side || !is_available_in_game(players[index]))
        return false;
    if (std::find(candidates.begin(), candidates.end(), index) == candidates.end()) candidates.push_back(index);
    return true;
}

// Changes the shared candidates list: it may drop men from it and sort it. An empty list gives
// NO_GAME_PLAYER.
int16_t GAME::pick_candidate(int32_t side) {
    if (candidates.empty()) return NO_GAME_PLAYER;
    // The work is shared: a reliever who pitched yesterday waits while one who did not is at hand.
    const auto worked = [&](int16_t index) { return pitched_yesterday(*players[index].player); };
    // The test first makes sure someone remains: when all of them pitched yesterday, nobody is
    // removed.
    if (!std::all_of(candidates.begin(), candidates.end(), worked))
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(), worked), candidates.end());
    if (candidates.size() == 1) return candidates.front();
    const bool against_left = get_upcoming_batters_hand() == 2;
    // Best first against the hand most of the next three batters count as. The id settles equal
    // values, so the order does not depend on how the list was filled.
    sort_candidates(candidates, [&](int16_t a, int16_t b) {
        const PLAYER_VALUES& x = players[a].player->values;
        const PLAYER_VALUES& y = players[b].player->values;
        const int32_t vx = against_left ? x.pitching_value_vsl : x.pitching_value_vsr;
        const int32_t vy = against_left ? y.pitching_value_vsl : y.pitching_value_vsr;
        if (vx != vy) return vx > vy;
        return players[a].player->id < players[b].player->id;
    });
    const int32_t margin = std::abs(runs_of(side) - runs_of(1 - side));
    // The score decides how good a man is spent, whichever side leads: seven runs or more apart
    // takes the weakest, four to six a random one, closer games the best.
    if (margin >= 7) return candidates.back();
    if (margin >= 4) return candidates[static_cast<size_t>(random_1_to_n(static_cast<int32_t>(candidates.size())) - 1)];
    return candidates.front();
}

int16_t GAME::choose_reliever(int32_t side, int32_t group) {
    GAME_SIDE& s = sides[side];
    const TEAM* team = s.team;
    const int32_t in = inning();
    const int32_t lead = runs_of(side) - runs_of(1 - side);
    const int32_t type = scheduled_game != nullptr ? scheduled_game->game_type : static_cast<int32_t>(GT_REGULAR);
    // Leaves the closer in candidates even when he is not rested enough, so a caller that goes on
    // must clear the list again.
    auto rested_closer = [&]() -> int16_t {
        candidates.clear();
        if (team == nullptr || !offer_candidate(side, team->closers[0])) return NO_GAME_PLAYER;
        const int16_t closer = candidates.front();
        return idle_for(*players[closer].player, 4) ? closer : NO_GAME_PLAYER;
    };
    auto outside_rotation = [&](const GAME_PLAYER& block) {
        return block.is_pitcher &&
               (team == nullptr || !in_list(team->rotation, team->get_rotation_size_in_force(), block.player->id));
    };
    // A group with nobody available passes the choice to the next lower one, down to group 0,
    // which returns in every case. Without a team there are no lists to read, and only group 0 is
    // tried.
    for (; group >= 0; --group) {
        candidates.clear();
        if (team == nullptr && group > 0) continue;
        switch (group) {
            case 4:
                for (int32_t i = 0; i < TEAM_CLOSERS && i < 2; ++i) offer_candidate(side, team->closers[i]);
                break;
            case 3:
                for (int32_t i = 0; i < TEAM_SETUP_RELIEVERS && i < 4; ++i)
                    offer_candidate(side, team->setup_relievers[i]);
                break;
            case 2: {
                // With a lead of five or more from the 9th on, a closer without pitches in his
                // four newest daily counts gets the work ahead of the middle relievers.
                if (lead > 4 && in >= 9) {
                    const int16_t closer = rested_closer();
                    if (closer != NO_GAME_PLAYER) return closer;
                    candidates.clear();
                }
                for (int32_t i = 0; i < TEAM_MIDDLE_RELIEVERS && i < 4; ++i)
                    offer_candidate(side, team->middle_relievers[i]);
                if (type == GT_ALLSTAR) {
                    for (int32_t i = 0; i < team->get_rotation_size_in_force(); ++i)
                        offer_candidate(side, team->rotation[i]);
                }
                break;
            }
            case 1: {
                // Late in the game the mop-up choice goes first to anyone outside the rotation
                // idle for five daily counts, closers included. He is drawn at random and returned
                // directly, without the sorting of pick_candidate.
                if (in >= 8) {
                    if (lead > 4 && in >= 9) {
                        const int16_t closer = rested_closer();
                        if (closer != NO_GAME_PLAYER) return closer;
                    }
                    candidates.clear();
                    for (int16_t index : s.roster) {
                        const GAME_PLAYER& block = players[index];
                        if (outside_rotation(block) && is_available_in_game(block) && idle_for(*block.player, 5))
                            candidates.push_back(index);
                    }
                    if (!candidates.empty())
                        return candidates[static_cast<size_t>(random_1_to_n(static_cast<int32_t>(candidates.size())) - 1)];
                }
                for (int32_t i = 0; i < TEAM_MOP_UP_RELIEVERS && i < 2; ++i)
                    offer_candidate(side, team->mop_up_relievers[i]);
                break;
            }
            default: {
                // The last group widens its search step by step, each step only if the one before
                // found nobody: available pitchers outside the rotation and not closers, then
                // those the services allow, closers included, then on a coin flip a rotation
                // pitcher, and finally a single fit man.
                for (int16_t index : s.roster) {
                    const GAME_PLAYER& block = players[index];
                    if (outside_rotation(block) && is_available_in_game(block) &&
                        (team == nullptr || !in_list(team->closers, TEAM_CLOSERS, block.player->id)))
                        candidates.push_back(index);
                }
                if (candidates.empty()) {
                    for (int16_t index : s.roster) {
                        const GAME_PLAYER& block = players[index];
                        if (outside_rotation(block) && !block.used_in_game &&
                            services->is_available(*block.player, false))
                            candidates.push_back(index);
                    }
                }
                if (candidates.empty() && team != nullptr && team->rotation_size > 0 && random_coin_flip()) {
                    // The spot after the next starter's, inside the rotation in force whatever the record holds.
                    int32_t slot = team->get_next_starter_spot() + 1;
                    // Spots count from 1. In a rotation of five, a next starter at spot 4 gives 5,
                    // while spot 5 gives 6 and wraps to 1.
                    if (slot > team->get_rotation_size_in_force()) slot = 1;
                    offer_candidate(side, team->rotation[slot - 1]);
                }
                if (candidates.empty()) {
                    for (int16_t index : s.roster) {
                        const GAME_PLAYER& block = players[index];
                        // Being a pitcher is not asked for here: the first unused, fit man on the
                        // roster goes in, and the search stops with him.
                        if (!block.used_in_game && is_fit(block)) {
                            candidates.push_back(index);
                            break;
                        }
                    }
                }
                return pick_candidate(side);
            }
        }
        if (!candidates.empty()) return pick_candidate(side);
    }
    return NO_GAME_PLAYER;
}

int16_t GAME::choose_matchup_reliever(int32_t side) {
    const GAME_SIDE& s = sides[side];
    const int16_t current = s.fielders[GP_PITCHER];
    if (current == NO_GAME_PLAYER) return NO_GAME_PLAYER;
    const TEAM* team = s.team;
    const int32_t hand = get_batter_hand();
    const STRATEGY_SETTINGS& tendency = get_situation_strategy(side);
    auto value_of = [&](int16_t index) {
        const PLAYER& p = *players[index].player;
        int32_t value = hand == 1 ? p.values.pitching_value_vsr : p.values.pitching_value_vsl;
        const bool same_hand = (hand == 1 && p.throws != HANDEDNESS_LEFT) || (hand == 2 && p.throws == HANDEDNESS_LEFT);
        if (same_hand) {
            // Throwing from the batter's side is worth 130 points at a tendency of 0, and 180 for
            // a left-hander against a left-handed batter. At a tendency of 2 these become 170 and
            // 240.
            value += tendency.lr_matchup * 20 + 130;
            if (hand == 2) value += tendency.lr_matchup * 10 + 50;
        }
        return value;
    };
    const int32_t reference = value_of(current);
    candidates.clear();
    for (int16_t index : s.roster) {
        const GAME_PLAYER& block = players[index];
        if (!block.is_pitcher || !is_available_in_game(block)) continue;
        if (team != nullptr && in_list(team->rotation, team->get_rotation_size_in_force(), block.player->id))
            continue;
        // Through the 8th inning closers are not spent on a matchup. Men who pitched yesterday are
        // ruled out altogether here, whereas pick_candidate falls back on them.
        if (team != nullptr && inning() <= 8 && in_list(team->closers, TEAM_CLOSERS, block.player->id)) continue;
        if (pitched_yesterday(*block.player)) continue;
        candidates.push_back(index);
    }
    sort_candidates(candidates, [&](int16_t a, int16_t b) {
        const PLAYER& x = *players[a].player;
        const PLAYER& y = *players[b].player;
        const int32_t vx = hand == 1 ? x.values.pitching_value_vsr : x.values.pitching_value_vsl;
        const int32_t vy = hand == 1 ? y.values.pitching_value_vsr : y.values.pitching_value_vsl;
        if (vx != vy) return vx > vy;
        return x.id < y.id;
    });
    // The list is sorted by plain value, but the comparison includes the bonus. Against a
    // right-handed batter a right-hander of 500 stands at 630: a left-hander of 600 is passed
    // over, and a right-hander of 510 is taken with 640. The first to beat the current pitcher
    // wins, not the highest total.
    for (int16_t index : candidates) {
        if (value_of(index) > reference) return index;
    }
    return NO_GAME_PLAYER;
}

// --- Bringing him in ---------------------------------------------------------------------------

void GAME::bring_in_pitcher(int16_t index, int32_t side, bool double_switch) {
    if (index == NO_GAME_PLAYER) return;
    GAME_SIDE& s = sides[side];
    GAME_PLAYER& block = players[index];
    for (int32_t& request : warmup_requests[side]) {
        if (request == block.player->id) request = 0;
    }
    // The mark follows the situation at his entry, not his place on the closers list.
    // pitching_change_needed later gives the marked man extra pitches.
    if (get_reliever_group(side) == 4) block.entered_as_closer = 1;
    const int16_t previous = s.fielders[GP_PITCHER];
    const int32_t previous_slot = previous != NO_GAME_PLAYER ? players[previous].order_slot : -1;
    // A man replacing an injured pitcher counts as warmed up, whether or not he was throwing.
    if (previous != NO_GAME_PLAYER && players[previous].injured_in_game) block.warmed_up = 1;
    if (previous != NO_GAME_PLAYER && previous != index) players[previous].player->left_game = 1;
    s.pitchers_used.push_back(index);
    block.used_in_game = 1;
    block.started_game = 0;
    block.warming_up = 0;
    // Clears his marks so that he is introduced as the pitcher even if he was introduced before in
    // another role.
    forget_introduction(block);
    block.has_pitching_line = 1;
    block.pitching.g = 1;
    services->enter_game_as_pitcher(*block.player, stats_context, false);
    place_fielder(side, index, GP_PITCHER, false);
    // Both kept bullpen answers are void now that a man has left it; -1 makes the next question
    // look again.
    s.fresh_relievers = -1;
    s.reliever_available = -1;
    if (side == fielding_side) {
        pitcher = index;
        if (batter != NO_GAME_PLAYER) players[batter].responsible_pitcher = index;
        if (batter != NO_GAME_PLAYER && stats_level >= 3 && is_regular_season()) {
            // The batter's and the next one's records against him are asked for ahead of their use.
            const GAME_SIDE& hitting = sides[batting_side];
            for (int32_t ahead = 0; ahead < 2; ++ahead) {
                const int16_t up = hitting.order[(hitting.batting_slot + ahead) % GAME_LINEUP_SLOTS].player;
                if (up != NO_GAME_PLAYER) players[up].player->ready_batter_vs_pitcher(block.player->id, 1);
            }
        }
        block.inherited_runners = static_cast<int16_t>(count_runners());
        // When outs and extra_outs together reach three, for instance two and one, all runners on
        // base are marked as having reached on an error, and extra_outs starts again from zero for
        // the new pitcher.
        if (!bases_empty() && outs + extra_outs >= 3) {
            for (int16_t runner : runners) {
                if (runner != NO_GAME_PLAYER) players[runner].reached_on_error = 1;
            }
            extra_outs = 0;
        }
    }
    const int32_t type = scheduled_game != nullptr ? scheduled_game->game_type : static_cast<int32_t>(GT_REGULAR);
    if (is_save_situation(side, 3) && (inning() >= 5 || type == GT_SPRING)) {
        block.save_situation = 1;
        block.hold_situation = 1;
        BASIC_PITCHING_STATS opportunity;
        opportunity.svo = 1;
        add_pitching(index, opportunity);
    }
    if (!use_dh) {
        const bool switched = double_switch && try_double_switch(side, index);
        // He takes the batting slot of the man he relieves, or the side's pitcher slot if that man
        // had none or the mound was empty. After a successful double switch this placement is
        // skipped.
        const int32_t slot = previous_slot >= 0 ? previous_slot : s.pitcher_slot;
        if (!switched && slot >= 0 && slot < GAME_LINEUP_SLOTS) {
            // The player he follows in the order (a pinch hitter for the pitcher) is out of the game.
            const int16_t followed = s.order[slot].player;
            if (followed != NO_GAME_PLAYER && followed != index) players[followed].player->left_game = 1;
            s.order[slot].player = index;
            s.order[slot].position = GP_PITCHER;
            s.slot_players[slot].push_back(index);
            block.order_slot = static_cast<int8_t>(slot);
            block.has_batting_line = 1;
            block.batting.g = 1;
            block.batting.position = GP_PITCHER;
            s.pitcher_slot = static_cast<int16_t>(slot);
            // He bats in the pitcher's place: his box-score line opens now, so a run he scores
            // or a hit he gets is on it.
            services->enter_game_as_batter(*block.player, stats_context, false);
        }
    }
    // Must be cleared, since pitching_change_needed answers true at once while it is set and would
    // ask for yet another pitcher.
    s.pitcher_batted_for = 0;
    if (side == fielding_side && batter != NO_GAME_PLAYER) {
        const PLAYER* hitter = players[batter].player;
        // Worked out again for the new pitcher, because a switch hitter stands on the left unless
        // the pitcher throws left-handed.
        batter_left_side = hitter->bats == HANDEDNESS_LEFT ||
                           (hitter->bats == HANDEDNESS_SWITCH && block.player->throws != HANDEDNESS_LEFT);
    }
}

void GAME::replace_pitcher(int32_t side) {
    if (is_game_ending()) return;
    GAME_SIDE& s = sides[side];
    // Where a person makes the substitutions, the mound and the pitcher's batting slot are left
    // empty for him to fill. The computer still chooses in quick mode when the user has made no
    // call and no quick play is running.
    if (s.human_substitutions && !(quick_mode && !user_call_made && !quick_play_running)) {
        const int16_t current = s.fielders[GP_PITCHER];
        if (current != NO_GAME_PLAYER) players[current].player->left_game = 1;
        if (current != NO_GAME_PLAYER && players[current].order_slot >= 0) {
            s.order[players[current].order_slot].player = NO_GAME_PLAYER;
        }
        s.fielders[GP_PITCHER] = NO_GAME_PLAYER;
        return;
    }
    const int16_t reliever = choose_reliever(side, get_reliever_group(side));
    if (reliever == NO_GAME_PLAYER) {
        report_error("No pitcher to replace the removed pitcher.");
        return;
    }
    bring_in_pitcher(reliever, side, true);
}

void GAME::decide_pitching_change(int32_t side) {
    const int16_t current = sides[side].fielders[GP_PITCHER];
    // An empty mound (a user's pitcher taken out, the game then quick-played by the computer) is filled at once,
    // whatever the count. Inside a plate appearance only a pitcher batted for or hurt comes out.
    if (current != NO_GAME_PLAYER) {
        if (balls + strikes > 0 && !sides[side].pitcher_batted_for && !must_leave(players[current])) return;
        if (!pitching_change_needed(side)) return;
    }
    // The matchup choice is taken and cleared together, so it serves this change only and cannot
    // turn up at a later one.
    int16_t reliever = chosen_substitute;
    chosen_substitute = NO_GAME_PLAYER;
    if (reliever == NO_GAME_PLAYER) reliever = choose_reliever(side, get_reliever_group(side));
    if (reliever == NO_GAME_PLAYER) {
        // Nobody to bring in (an injured pitcher with no reliever left): he stays on.
        report_error("No reliever for a needed pitching change; the pitcher stays in.");
        return;
    }
    bring_in_pitcher(reliever, side, true);
}
