// Lineups and depth charts: editing them, the computer's depth-chart builder with its defensive
// alignment, and the batting orders filled from the depth charts.
#include <algorithm>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/defensive_alignment.h"
#include "model/team/depth_chart_builder.h"
#include "model/team/team.h"
#include "model/team/team_chart_edits.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

// The code treats the field positions and the DH as one unbroken run of numbers: loops go from
// catcher up to right field or one step further to the DH, and the arithmetic on positions relies
// on that order.
constexpr int32_t FIRST_FIELD_POSITION = POSITION_CATCHER;
constexpr int32_t LAST_FIELD_POSITION = POSITION_RIGHT_FIELD;
constexpr int32_t DH = POSITION_DESIGNATED_HITTER;
// A rating from which a player counts as able to play a position.
constexpr int32_t CAPABLE_RATING = 26;
// Indexes into an entry's backups. The editing calls number the same places one higher, because
// there entry 0 is the starter.
constexpr int32_t BACKUP_UTILITY_1 = 0;
constexpr int32_t BACKUP_UTILITY_2 = 1;
constexpr int32_t BACKUP_DEFENSIVE_SUB = 2;

bool valid_context(int32_t c) { return c >= 0 && c < TEAM_LINEUPS; }
// Gives the last position number of a chart, not a count of places: 9 ends a loop at right field
// for contexts 0 and 1, 10 takes in the DH for contexts 2 and 3.
int32_t places_of(int32_t c) { return c < 2 ? 9 : 10; }
bool versus_right(int32_t c) { return c % 2 == 0; }
// Flipping the lowest bit keeps the DH rule and changes the pitcher's hand: 0 pairs with 1, and 2
// with 3.
int32_t paired_context(int32_t c) { return c ^ 1; }

// The position the player's own strategy settings fix (2..10), else 0.
int32_t strategy_position(const PLAYER& p) {
    // A code outside the range, the pitcher's included, comes back as 0, which callers read as
    // "nothing fixed".
    const int32_t code = p.force_start_position;
    return code >= FIRST_FIELD_POSITION && code <= DH ? code : 0;
}

// The rating from the builder's scratch (positions 1..10).
int32_t rating(const PLAYER& p, int32_t position) {
    // The scratch starts at index 0 for position 1. It holds what the latest rating pass of
    // build_depth_chart wrote, so it must be filled before this is called; a position out of range
    // reads as 0, the same as being unable to play there.
    return position >= 1 && position <= DH ? p.live().position_rating_scratch[position - 1] : 0;
}

// Asks the player directly instead of reading the scratch, so it can find a man whose scratch
// rating is 0. The DH has no such rating and gives 0.
int32_t rating_without_experience(const PLAYER& p, int32_t position) {
    return position >= 1 && position <= LAST_FIELD_POSITION ? p.get_position_rating(false, false, position) : 0;
}

// Sort keys of the builder, best first by one of the evaluation values, ties by the higher player id.
enum DEPTH_SORT : int32_t { SORT_OVERALL_VSR, SORT_OVERALL_VSL, SORT_OFFENSIVE_VSR, SORT_OFFENSIVE_VSL, SORT_TALENT };

PLAYER_COMPARATOR depth_order(int32_t key) {
    switch (key) {
        case SORT_OVERALL_VSR: return compare_players_by_ai_work_value_j;
        case SORT_OVERALL_VSL: return compare_players_by_ai_work_value_i;
        case SORT_OFFENSIVE_VSR: return compare_players_by_ai_work_value_f;
        case SORT_OFFENSIVE_VSL: return compare_players_by_ai_work_value_e;
        default: return compare_players_by_ai_work_value_d;
    }
}

// The alignment's weight of each field position 3..9.
double alignment_weight(int32_t position) {
    // Scales a fielding rating so that the same skill counts for more at some positions: a rating
    // of 80 is worth 100 at shortstop but 48 at first base.
    switch (position) {
        case POSITION_FIRST_BASE: return 0.6;
        case POSITION_SECOND_BASE: return 1.15;
        case POSITION_THIRD_BASE: return 0.9;
        case POSITION_SHORTSTOP: return 1.25;
        case POSITION_LEFT_FIELD: return 0.9;
        case POSITION_CENTER_FIELD: return 1.25;
        case POSITION_RIGHT_FIELD: return 0.85;
        default: return 0.0;
    }
}

}  // namespace

// --- Editing --------------------------------------------------------------------------------

void TEAM::clear_depth_chart(int32_t c) {
    if (!valid_context(c)) return;
    for (DEPTH_CHART_ENTRY& entry : depth_charts[c]) entry = DEPTH_CHART_ENTRY();
}

// Clears his starts at every position of the chart but leaves his backup places. Id 0 marks an
// empty place, so it is turned away before the walk.
void TEAM::remove_from_depth_starters(int32_t player_id, int32_t c) {
    if (!valid_context(c) || player_id == 0) return;
    for (DEPTH_CHART_ENTRY& entry : depth_charts[c])
        if (entry.starter_id == player_id) entry.starter_id = 0;
}

// Works on a single position. Without all_subs the walk stops after the second utility place, so
// he stays on as defensive substitute there.
void TEAM::remove_from_depth_chart_position(int32_t position, int32_t player_id, int32_t c, bool all_subs) {
    if (!valid_context(c) || position < 0 || position >= TEAM_DEPTH_CHART_POSITIONS || player_id == 0) return;
    DEPTH_CHART_ENTRY& entry = depth_charts[c][position];
    if (entry.starter_id == player_id) entry.starter_id = 0;
    const int32_t last = all_subs ? BACKUP_DEFENSIVE_SUB : BACKUP_UTILITY_2;
    for (int32_t b = 0; b <= last; ++b)
        if (entry.backups[b].player_id == player_id) entry.backups[b] = DEPTH_CHART_BACKUP();
}

// Entry 0 is the starter, 1 and 2 the utility backups, 3 the defensive substitute. Passing player
// id 0 empties the place: the removal helpers return at once on 0, and the 0 is then written as
// the new holder.
bool TEAM::set_depth_chart_entry(int32_t c, int32_t position, int32_t player_id, int32_t entry_index) {
    if (!valid_context(c) || position < FIRST_FIELD_POSITION || position > DH || entry_index < 0 || entry_index > 3)
        return false;
    DEPTH_CHART_ENTRY& entry = depth_charts[c][position];
    switch (entry_index) {
        case 0:
            // Both removals are needed to keep a man from starting twice or backing himself up:
            // the first clears his places at this position, the second his starts elsewhere. They
            // run before the write, since afterwards they would erase it.
            remove_from_depth_chart_position(position, player_id, c, true);
            remove_from_depth_starters(player_id, c);
            entry.starter_id = player_id;
            break;
        case 3:
            // A defensive substitute gives up his starts in this chart, yet may keep a utility
            // place at the same position.
            remove_from_depth_starters(player_id, c);
            entry.backups[BACKUP_DEFENSIVE_SUB].player_id = player_id;
            break;
        default:
            // Clears his other places at this position, a start included, so he holds one place
            // here. A start at a different position stays, which lets a regular back up a second
            // position.
            remove_from_depth_chart_position(position, player_id, c, true);
            entry.backups[entry_index - 1].player_id = player_id;
            entry.backups[entry_index - 1].setting_a = entry_index == 1 ? 1 : 0;
            break;
    }
    return true;
}

// --- Batting orders: the four lineups and the next game's -----------------------------------------

namespace {

// Spots are counted from 1 while the arrays start at 0, hence the "spot - 1" in the code that
// follows.
bool valid_spot(int32_t spot) { return spot >= 1 && spot <= TEAM_LINEUP_SLOTS; }

// The defensive positions a lineup hands out: the pitcher to right field without the DH, catcher
// to DH with it.
bool lineup_position_allowed(bool dh, int32_t position) {
    return dh ? position >= FIRST_FIELD_POSITION && position <= DH
              : position >= POSITION_PITCHER && position <= LAST_FIELD_POSITION;
}

void remove_from(LINEUP_SLOT* lineup, int32_t player_id) {
    if (player_id == 0) return;
    for (int32_t s = 0; s < TEAM_LINEUP_SLOTS; ++s)
        if (lineup[s].player_id == player_id) lineup[s] = LINEUP_SLOT();
}

// Returns the spot counted from 1, so 0 is free to mean "not in the lineup". Id 0 is refused
// first, or it would match the first empty slot.
int32_t spot_of(const LINEUP_SLOT* lineup, int32_t player_id) {
    if (player_id == 0) return 0;
    for (int32_t s = 0; s < TEAM_LINEUP_SLOTS; ++s)
        if (lineup[s].player_id == player_id) return s + 1;
    return 0;
}

// Into the spot with his lineup position, else his depth-starter position of the chart, else his
// own position, each only when no other spot has it; without the DH the last empty spot stays the
// pitcher's.
bool put_into_spot(LINEUP_SLOT* lineup, const DEPTH_CHART_ENTRY* chart, bool dh, int32_t player_id, int32_t spot) {
    if (!valid_spot(spot) || player_id == 0) return false;
    const int32_t current = spot_of(lineup, player_id);
    // The limit concerns a newcomer taking an empty spot. Moving a man already in the lineup, or
    // replacing a holder, does not lower the number of empty spots.
    if (current == 0 && lineup[spot - 1].player_id == 0 && !dh) {
        int32_t empty = 0;
        for (int32_t s = 0; s < TEAM_LINEUP_SLOTS; ++s)
            if (lineup[s].player_id == 0) ++empty;
        if (empty <= 1) return false;  // the last empty spot is the pitcher's
    }
    // Leaves out the target spot, whose holder is about to be overwritten, and the player's own
    // slot. Without that, taking over from a man at the same position would count as a clash.
    auto position_used = [&](int32_t position) {
        for (int32_t s = 0; s < TEAM_LINEUP_SLOTS; ++s)
            if (s != spot - 1 && lineup[s].player_id != player_id && lineup[s].position == position) return true;
        return false;
    };
    uint8_t position = 0;
    // A man already in the lineup carries his position along untested. A newcomer whose depth
    // position and own position are both taken still gets the spot, with position 0.
    if (current != 0) {
        position = lineup[current - 1].position;
    } else {
        int32_t depth_position = 0;
        for (int32_t q = FIRST_FIELD_POSITION; q <= DH && depth_position == 0; ++q)
            if (chart[q].starter_id == player_id) depth_position = q;
        const PLAYER* player = lookups().player(player_id);
        if (depth_position != 0 && !position_used(depth_position))
            position = static_cast<uint8_t>(depth_position);
        else if (player != nullptr && player->position != 0 && !position_used(player->position))
            position = player->position;
    }
    // The old slot is cleared before the new one is written; in the reverse order, a move to the
    // spot he already has would erase him. The former holder of the target spot drops out of the
    // lineup.
    if (current != 0) lineup[current - 1] = LINEUP_SLOT();
    lineup[spot - 1].player_id = player_id;
    lineup[spot - 1].position = position;
    return true;
}

// Whole slots change places, so both men keep their positions. The target may be empty, which
// simply moves the player there; a player who is not in the lineup gives false.
bool swap_spots(LINEUP_SLOT* lineup, int32_t player_id, int32_t spot) {
    if (!valid_spot(spot)) return false;
    const int32_t current = spot_of(lineup, player_id);
    if (current == 0) return false;
    std::swap(lineup[current - 1], lineup[spot - 1]);
    return true;
}

bool give_position(LINEUP_SLOT* lineup, bool dh, int32_t position, int32_t player_id) {
    if (!lineup_position_allowed(dh, position)) return false;
    const int32_t current = spot_of(lineup, player_id);
    if (current == 0) return false;
    // Strips the position from its present holder first, so two men cannot share it. That man
    // keeps his batting spot with position 0 until he is given another one.
    for (int32_t s = 0; s < TEAM_LINEUP_SLOTS; ++s)
        if (lineup[s].position == position) lineup[s].position = 0;
    lineup[current - 1].position = static_cast<uint8_t>(position);
    return true;
}

bool uses_dh(int32_t c) { return c >= 2; }

}  // namespace

void TEAM::remove_from_lineup(int32_t c, int32_t player_id) {
    if (valid_context(c)) remove_from(lineups[c], player_id);
}

int32_t TEAM::get_batting_order_spot(int32_t c, int32_t player_id) const {
    return valid_context(c) ? spot_of(lineups[c], player_id) : 0;
}

bool TEAM::set_lineup_spot(int32_t c, int32_t player_id, int32_t spot) {
    // The context test stands first because && stops there on failure, before lineups and
    // depth_charts are indexed with a bad number.
    return valid_context(c) && put_into_spot(lineups[c], depth_charts[c], uses_dh(c), player_id, spot);
}

bool TEAM::swap_lineup_spots(int32_t c, int32_t player_id, int32_t spot) {
    return valid_context(c) && swap_spots(lineups[c], player_id, spot);
}

bool TEAM::set_lineup_position(int32_t c, int32_t position, int32_t player_id) {
    return valid_context(c) && give_position(lineups[c], uses_dh(c), position, player_id);
}

bool TEAM::is_in_game_lineup(int32_t player_id) const { return spot_of(game_lineup, player_id) != 0; }

void TEAM::remove_from_game_lineup(int32_t player_id) { remove_from(game_lineup, player_id); }

// There is one game lineup for all contexts; c merely picks the depth chart consulted for
// positions and whether the DH rule applies.
bool TEAM::set_game_lineup_spot(int32_t c, int32_t player_id, int32_t spot) {
    return valid_context(c) && put_into_spot(game_lineup, depth_charts[c], uses_dh(c), player_id, spot);
}

bool TEAM::swap_game_lineup_spots(int32_t player_id, int32_t spot) { return swap_spots(game_lineup, player_id, spot); }

bool TEAM::set_game_lineup_position(int32_t c, int32_t position, int32_t player_id) {
    return valid_context(c) && give_position(game_lineup, uses_dh(c), position, player_id);
}

// --- The computer's depth chart -----------------------------------------------------------------

namespace {

// Builds one chart in stages: rate and rank the candidates, place starters, fill gaps, swap in
// better men, pick the DH, rearrange the fielders, then choose backups. With rate_positions false
// it relies on ratings that an earlier build left in the players' scratch. Besides the chart it
// can also change the players' listed positions.
void build_depth_chart(TEAM& team, int32_t c, bool keep_lineup_positions, bool rate_positions) {
    if (!valid_context(c)) return;
    const int32_t n = places_of(c);
    const bool dh_context = c >= 2;
    team.clear_depth_chart(c);
    DEPTH_CHART_ENTRY* chart = team.depth_charts[c];
    const LEAGUE* league = lookups().league(team.league_id);
    const bool sub_league_dh = league != nullptr && league->sub_league_uses_dh(team.sub_league_id);
    const bool computer_run = team.human_team == 0;
    const TEAM* parent = team.get_parent_team();
    const bool human_parent = parent != nullptr && parent->human_team != 0;
    const bool historical_stats = league != nullptr && league->historical_league != 0 && league->roles_base_real_stats != 0;
    const bool talent = team.ranks_by_talent();

    // Candidates. Each one's live part is made here if he has none: the build reads it through live() after.
    PTRARRAY candidates{200, 200};
    for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
        PLAYER* p = team.player_list.get_as<PLAYER>(i);
        // Men listed as pitchers are no candidates, so neither a starter nor a backup is picked
        // from them in the steps that walk this list.
        if (p == nullptr || p->position == POSITION_PITCHER) continue;
        candidates.add(p);
        PLAYER_LIVE_PART& live = p->live_part();
        // A fresh copy on each build: the scaling further down changes this copy, so it neither
        // touches the player's real values nor piles up over the four builds.
        live.working_values = p->values;
        live.fixed_rank = 0;
        if (rate_positions) {
            for (int32_t q = 1; q <= DH; ++q)
                live.position_rating_scratch[q - 1] = static_cast<int16_t>(p->get_position_rating(false, true, q));
        }
        // The position the builder aims him at is settled in order: his strategy setting, then his
        // listed position on a human team, then his historical position when real statistics set
        // the roles, then his best position.
        live.ai_position = strategy_position(*p);
        if (live.ai_position == 0 && team.human_team != 0) {
            live.ai_position = p->position;
        } else if (live.ai_position == 0 && computer_run && historical_stats) {
            live.ai_position = p->get_historical_position(league->season_year);
            p->sum_season_batting_stats(team.league_id, 0, 0, 1, -1);
            // Scales his working values by playing time: 0 plate appearances give 0.5, 400 give
            // 1.0, and from 560 on the cap of 1.2 holds. A man with a strategy position does not
            // reach this branch and keeps his full values.
            const double factor = std::min(1.2, 0.5 + 0.00125 * p->batting_stats().pa);
            PLAYER_VALUES& v = live.working_values;
            for (int16_t* value : {&v.overall_value, &v.overall_value_vsl, &v.overall_value_vsr, &v.offensive_value,
                                   &v.offensive_value_vsl, &v.offensive_value_vsr, &v.talent_value})
                *value = static_cast<int16_t>(round_to_int(*value * factor));
        }
        // Also catches the historical case where the season gave no position.
        if (live.ai_position == 0 && computer_run) live.ai_position = p->get_best_position();
        // Changes the player's listed position itself, not a working copy, when he rates 0 or 1 at
        // it. The later tests of p->position in this build see the new one.
        if (computer_run && !human_parent && rating(*p, p->position) < 2)
            p->position = static_cast<uint8_t>(p->get_best_position());
    }
    const int32_t overall_key = talent ? SORT_TALENT : (versus_right(c) ? SORT_OVERALL_VSR : SORT_OVERALL_VSL);
    // From here a lower index means a better rank, and the walks below take the first man who
    // fits. They depend on this order being in force.
    candidates.sort<PLAYER>(depth_order(overall_key), 0);
    auto at = [&](int32_t i) { return candidates.get_as<PLAYER>(i); };
    const int32_t count = candidates.get_count();

    std::vector<PLAYER*> placed;
    placed.reserve(16);  // the chart's starters, a few changed
    // Compares pointers, so it is the list of placed men and not the chart that says who is still
    // available. The two must be changed together.
    auto is_placed = [&](const PLAYER* p) { return std::find(placed.begin(), placed.end(), p) != placed.end(); };
    auto place = [&](PLAYER* p, int32_t position) {
        chart[position].starter_id = p->id;
        placed.push_back(p);
    };
    // Takes the man off the list and leaves the chart alone; the caller has to put someone else
    // into his position right after.
    auto unplace = [&](const PLAYER* p) { placed.erase(std::remove(placed.begin(), placed.end(), p), placed.end()); };
    // Holds back a catcher when no other unplaced candidate rates above 25 there, so another
    // position does not use him up. With a 60 and a 25 left, the 60 is held back; with a 60 and a
    // 40, neither is.
    auto last_available_catcher = [&](const PLAYER* p) {
        if (rating(*p, POSITION_CATCHER) < 25) return false;
        for (int32_t i = 0; i < count; ++i) {
            const PLAYER* other = at(i);
            if (other != p && !is_placed(other) && rating(*other, POSITION_CATCHER) > 25) return false;
        }
        return true;
    };

    // Depth starters.
    if (keep_lineup_positions) {
        // Copies the positions of the context's batting order. A man listed twice counts at his
        // first slot, and positions beyond this chart's range, such as the DH in contexts 0 and 1,
        // are passed over.
        for (const LINEUP_SLOT& slot : team.lineups[c]) {
            if (slot.player_id == 0 || slot.position < FIRST_FIELD_POSITION || slot.position > n) continue;
            bool starter = false;
            for (int32_t q = FIRST_FIELD_POSITION; q <= DH; ++q) starter = starter || chart[q].starter_id == slot.player_id;
            if (starter) continue;
            chart[slot.position].starter_id = slot.player_id;
            if (PLAYER* p = lookups().player(slot.player_id)) placed.push_back(p);
        }
    } else {
        // Strategy settings come before the rest. When two men are fixed to the same position the
        // better ranked one gets it, and the other stays available for the later steps.
        for (int32_t i = 0; i < count; ++i) {
            PLAYER* p = at(i);
            const int32_t sp = strategy_position(*p);
            if (sp >= FIRST_FIELD_POSITION && sp <= n && chart[sp].starter_id == 0 && !is_placed(p)) place(p, sp);
        }
        if (chart[POSITION_CATCHER].starter_id == 0) {
            for (int32_t i = 0; i < count; ++i) {
                if (!is_placed(at(i)) && at(i)->live().ai_position == POSITION_CATCHER) {
                    place(at(i), POSITION_CATCHER);
                    break;
                }
            }
        }
        // Specialists claim their positions from a versatile player's list, once each per build.
        std::vector<const PLAYER*> claimed;
        // Tells whether a man is still wanted at two or more positions. It lists where he rates
        // above 25, then strikes off the position of each unclaimed specialist among the first
        // eight candidates. Rated at 3, 5 and 7 with a specialist at 5, he keeps two and is
        // versatile; a second specialist at 7 leaves one, and he is not.
        auto is_versatile = [&](const PLAYER* p) {
            int32_t positions_buffer[LAST_FIELD_POSITION] = {};
            int32_t* const positions_begin = positions_buffer;
            int32_t* positions_end = positions_buffer;
            for (int32_t q = FIRST_FIELD_POSITION; q <= LAST_FIELD_POSITION; ++q)
                if (rating(*p, q) > 25) *positions_end++ = q;
            for (int32_t i = 0; i < std::min(count, 8); ++i) {
                const PLAYER* s = at(i);
                if (s == p || std::find(claimed.begin(), claimed.end(), s) != claimed.end()) continue;
                // A specialist rates above 25 at no field position but the one he is aimed at.
                bool specialist = true;
                for (int32_t q = FIRST_FIELD_POSITION; q <= LAST_FIELD_POSITION && specialist; ++q)
                    if (q != s->live().ai_position && rating(*s, q) > 25) specialist = false;
                if (!specialist) continue;
                int32_t* const it = std::find(positions_begin, positions_end, s->live().ai_position);
                if (it == positions_end) continue;
                // Closes the gap by shifting the later positions down one. A specialist is marked
                // as claimed only when he struck something, and the mark lasts for later calls, so
                // the order in which men are tested affects the answers.
                positions_end = std::copy(it + 1, positions_end, it);
                claimed.push_back(s);
            }
            return positions_end - positions_begin >= 2;
        };
        bool dh_placed_here = false;
        // The nine best candidates get the positions they are aimed at, as long as those are free.
        for (int32_t i = 0; i < std::min(count, 9); ++i) {
            PLAYER* p = at(i);
            const int32_t ai = p->live().ai_position;
            if (is_placed(p) || ai < FIRST_FIELD_POSITION || ai > n || chart[ai].starter_id != 0) continue;
            bool capable_elsewhere = false;
            for (int32_t q = FIRST_FIELD_POSITION; q <= LAST_FIELD_POSITION; ++q)
                if (q != ai && rating(*p, q) >= CAPABLE_RATING) capable_elsewhere = true;
            // A man who can play elsewhere waits for the next step if he is still versatile, where
            // he can fill whichever position lacks a player. One aimed at the DH is placed without
            // that test.
            if (capable_elsewhere) {
                const bool dh_now = ai == DH && dh_context && !dh_placed_here;
                if (!dh_now && is_versatile(p)) continue;
            }
            place(p, ai);
            if (ai == DH) dh_placed_here = true;
        }
        // The order decides who chooses first from the remaining men: shortstop has the whole
        // pool, first base what the others leave.
        const int32_t order[] = {POSITION_SHORTSTOP,  POSITION_CENTER_FIELD, POSITION_CATCHER,
                                 POSITION_SECOND_BASE, POSITION_THIRD_BASE,  POSITION_LEFT_FIELD,
                                 POSITION_RIGHT_FIELD, POSITION_FIRST_BASE};
        bool past_catcher = false;
        for (int32_t q : order) {
            if (chart[q].starter_id == 0) {
                for (int32_t i = 0; i < count; ++i) {
                    PLAYER* p = at(i);
                    if (is_placed(p) || last_available_catcher(p)) continue;
                    // Once the catcher's turn is over, men listed as catchers are kept out of the
                    // remaining positions and so stay available as backups.
                    if (past_catcher && p->position == POSITION_CATCHER) continue;
                    if ((p->live().ai_position == q && rating(*p, q) >= 1) ||
                        rating(*p, q) >= CAPABLE_RATING || strategy_position(*p) == q) {
                        place(p, q);
                        break;
                    }
                }
            }
            if (q == POSITION_CATCHER) past_catcher = true;
        }
    }
    // Fills what is still open, in both modes. The first walk accepts a listed position, a
    // strategy setting or a rating of 1 without experience; the second takes the best man left
    // whatever he can play. A position stays empty only when the candidates have run out.
    for (int32_t q = FIRST_FIELD_POSITION; q <= LAST_FIELD_POSITION; ++q) {
        if (chart[q].starter_id != 0) continue;
        for (int32_t i = 0; i < count; ++i) {
            PLAYER* p = at(i);
            if (is_placed(p) || last_available_catcher(p)) continue;
            if (p->position == q || strategy_position(*p) == q || rating_without_experience(*p, q) >= 1) {
                place(p, q);
                break;
            }
        }
        if (chart[q].starter_id != 0) continue;
        for (int32_t i = 0; i < count; ++i) {
            if (!is_placed(at(i))) {
                place(at(i), q);
                break;
            }
        }
    }
    if (!keep_lineup_positions) {
        // Stores each man's index so that a starter's rank can be read directly in the pass below.
        for (int32_t i = 0; i < count; ++i) at(i)->live_part().fixed_rank = i;
        for (int32_t q = FIRST_FIELD_POSITION; q <= LAST_FIELD_POSITION; ++q) {
            PLAYER* s = lookups().player(chart[q].starter_id);
            if (s == nullptr || strategy_position(*s) == q) continue;
            const int32_t rank = s->live_part().fixed_rank;  // the walk below changes no rank
            // Looks only at men ranked ahead of the starter: for rank 7, indexes 0 to 6. The first
            // unplaced one who can play the position takes it, and the starter he replaces becomes
            // available again for the positions that follow. A starter fixed here by his strategy
            // setting is left alone.
            for (int32_t i = 0; i < rank && i < count; ++i) {
                PLAYER* p = at(i);
                if (is_placed(p) || last_available_catcher(p)) continue;
                if ((p->position == q && rating(*p, q) >= 1) || strategy_position(*p) == q ||
                    rating(*p, q) >= CAPABLE_RATING) {
                    unplace(s);
                    place(p, q);
                    break;
                }
            }
        }
    }
    // Writes the chart back as the players' listed positions. Of the four charts, just the two
    // against right-handers do this, so the builds against left-handers do not overwrite the
    // result at this step.
    if (computer_run && !human_parent && (c == 0 || c == 2) && !sub_league_dh) {
        for (int32_t q = FIRST_FIELD_POSITION; q <= LAST_FIELD_POSITION; ++q)
            if (PLAYER* s = lookups().player(chart[q].starter_id)) s->position = static_cast<uint8_t>(q);
    }
    bool dh_sorted = false;
    if (dh_context && chart[DH].starter_id == 0) {
        // The DH is chosen by bat, so the candidates are sorted by offensive value, or by talent
        // where the team ranks that way. Indexes no longer follow the overall ranking after this.
        candidates.sort<PLAYER>(
            depth_order(talent ? SORT_TALENT : (versus_right(c) ? SORT_OFFENSIVE_VSR : SORT_OFFENSIVE_VSL)), 0);
        dh_sorted = true;
        for (int32_t i = 0; i < count; ++i) {
            PLAYER* p = at(i);
            if (!is_placed(p) && p->position != POSITION_CATCHER) {
                place(p, DH);
                break;
            }
        }
    }
    // One vacant position ends the build here: the starters found so far stay in the chart,
    // without alignment and without backups.
    for (int32_t q = FIRST_FIELD_POSITION; q <= n; ++q)
        if (chart[q].starter_id == 0) return;

    // The defensive alignment of places 3..n (the catcher stays).
    if (!keep_lineup_positions) {
        const PLAYER* dh_player = n == DH ? lookups().player(chart[DH].starter_id) : nullptr;
        // A starter fixed at DH by his own settings turns the rearrangement off altogether.
        // Without a DH place the pointer is null and it goes ahead.
        if (dh_player == nullptr || strategy_position(*dh_player) != DH) {
            // Index 0 stands for position 3, hence the offsets of 3 below: seven places without
            // the DH, eight with it.
            const int32_t places = n - 2;
            int32_t scores[ALIGNMENT_MAX_PLACES][ALIGNMENT_MAX_PLACES] = {};
            PLAYER* holders[ALIGNMENT_MAX_PLACES] = {};
            for (int32_t place_index = 0; place_index < places; ++place_index) {
                holders[place_index] = lookups().player(chart[place_index + 3].starter_id);
                const PLAYER* p = holders[place_index];
                const int32_t sp = p != nullptr ? strategy_position(*p) : 0;
                for (int32_t qi = 0; qi < places; ++qi) {
                    const int32_t q = qi + 3;
                    // The -1 marks a pairing ruled out by a rating of 0 or by a strategy setting
                    // for another position. The DH scores 0, so sitting a man there adds nothing:
                    // a 60 scores 75 at shortstop, 36 at first base and 0 at DH.
                    int32_t score = -1;
                    if (p != nullptr && (sp == 0 || sp == q)) {
                        if (q == DH)
                            score = 0;
                        else if (rating(*p, q) >= 1)
                            score = round_to_int(rating(*p, q) * alignment_weight(q));
                    }
                    scores[place_index][qi] = score;
                }
            }
            const DEFENSIVE_ALIGNMENT alignment = best_defensive_alignment(scores, places);
            if (alignment.found) {
                // Reads from holders and not from the chart, because the chart's entries are being
                // overwritten in this same loop. When no alignment was found the starters stay
                // where they were.
                for (int32_t place_index = 0; place_index < places; ++place_index)
                    chart[alignment.position_of[place_index] + 3].starter_id = holders[place_index]->id;
                // The chart whose DH rule matches the sub-league's sets the listed positions, so
                // just one of contexts 0 and 2 does so here. All-star teams and those under a
                // human parent are left out.
                if (computer_run && team.allstar_team == 0 && !human_parent &&
                    ((c == 0 && !sub_league_dh) || (c == 2 && sub_league_dh))) {
                    for (int32_t q = FIRST_FIELD_POSITION; q <= LAST_FIELD_POSITION; ++q)
                        if (PLAYER* s = lookups().player(chart[q].starter_id)) s->position = static_cast<uint8_t>(q);
                }
            }
        }
        // Returns to the overall ranking after a possible sort by offense, since the backups below
        // are picked in list order.
        candidates.sort<PLAYER>(depth_order(overall_key), 0);
    } else if (!dh_sorted) {
        candidates.sort<PLAYER>(depth_order(overall_key), 0);
    }

    // Substitutes.
    // The starters stay as they are while the substitutes are chosen: each candidate's part is read once.
    std::vector<uint8_t> starter(static_cast<size_t>(count), 0);
    // The flags are stored by list index, so they have to be made after the last sort. A sort
    // between here and the backup loops would attach them to the wrong men.
    for (int32_t i = 0; i < count; ++i)
        for (int32_t q = FIRST_FIELD_POSITION; q <= DH && starter[i] == 0; ++q)
            starter[i] = chart[q].starter_id == at(i)->id ? 1 : 0;
    auto is_starter = [&](int32_t i) { return starter[i] != 0; };
    // Uses the players' real values, not the working copy, so the playing-time factor has no part
    // in the comparison of backup and starter.
    auto hand_value = [&](const PLAYER* p) -> int32_t {
        if (talent) return p->values.talent_value;
        return versus_right(c) ? p->values.overall_value_vsr : p->values.overall_value_vsl;
    };
    const int32_t paired = paired_context(c);
    for (int32_t q = FIRST_FIELD_POSITION; q <= n; ++q) {
        DEPTH_CHART_ENTRY& entry = chart[q];
        const PLAYER* s = lookups().player(entry.starter_id);
        const int32_t starter_rating = s != nullptr ? rating(*s, q) : 0;
        int32_t found = 0;
        // Takes the first two non-starters in rank order who are listed at the position or rate
        // above 0 there. The same man can back up several positions, since nothing marks him as
        // used.
        for (int32_t i = 0; i < count && found < 2; ++i) {
            const PLAYER* p = at(i);
            if (is_starter(i)) continue;
            if (!(p->position == q || rating(*p, q) > 0 || rating(*p, q) > starter_rating)) continue;
            const bool first = found == 0;
            // These defaults stand when the ladder below is skipped or no step of it applies: 1
            // for the first backup and 0 for the second.
            int16_t code = first ? 1 : 0;
            const int32_t base = s != nullptr ? hand_value(s) : 0;
            const double ratio = base > 0 ? static_cast<double>(hand_value(p)) / base : 0.0;
            const bool starter_valued = s != nullptr && s->values.overall_value > 0;
            if (starter_valued && ratio > 0.0) {
                // Code 1 is forced for a weak fielder on a team without a parent, and for a man
                // who starts here against the other hand. The paired chart is read as it stands:
                // when the four are built in order, chart 0 still sees the old chart 1, while
                // chart 1 sees the new chart 0.
                if ((rating(*p, q) < CAPABLE_RATING && team.parent_team_id == 0) || team.depth_charts[paired][q].starter_id == p->id) {
                    // The steps run from the highest ratio down and the first match wins. With a
                    // starter worth 100, a first backup worth 101 gets 2 and one worth 97 gets 5;
                    // a second backup worth 101 also gets 5, because the top three steps are for
                    // the first. At 85 no step fits and the default stays.
                    code = 1;
                } else if (first && ratio > 1.0) {
                    code = 2;
                } else if (first && ratio > 0.99) {
                    code = 3;
                } else if (first && ratio > 0.98) {
                    code = 4;
                } else if (ratio > 0.96) {
                    code = 5;
                } else if (ratio > 0.93) {
                    code = 6;
                } else if (ratio > 0.91) {
                    code = 7;
                } else if (ratio > 0.89) {
                    code = 10;
                } else if (ratio > 0.88) {
                    code = 15;
                } else if (ratio > 0.87) {
                    code = 20;
                }
            }
            entry.backups[found].player_id = p->id;
            entry.backups[found].setting_a = code;
            ++found;
        }
        // A last try when nobody qualified: the second pass accepts a rating above 0 without
        // experience.
        if (found == 0) {
            for (int32_t pass = 0; pass < 2 && entry.backups[BACKUP_UTILITY_1].player_id == 0; ++pass) {
                for (int32_t i = 0; i < count; ++i) {
                    const PLAYER* p = at(i);
                    if (is_starter(i)) continue;
                    const int32_t r = pass == 0 ? rating(*p, q) : rating_without_experience(*p, q);
                    if (r > 0) {
                        entry.backups[BACKUP_UTILITY_1].player_id = p->id;
                        entry.backups[BACKUP_UTILITY_1].setting_a = 1;
                        break;
                    }
                }
            }
        }
        if (q != DH && s != nullptr && starter_rating < 100) {
            // A defensive substitute must beat 70 percent of the starter's rating: against a 60
            // the bar is 42, so 43 is enough. The best ranked man over the bar is taken, not the
            // best fielder, and he may already be a utility backup here.
            const int32_t bar = round_to_int(0.7 * starter_rating);
            for (int32_t i = 0; i < count; ++i) {
                const PLAYER* p = at(i);
                if (!is_starter(i) && rating(*p, q) > bar) {
                    entry.backups[BACKUP_DEFENSIVE_SUB].player_id = p->id;
                    break;
                }
            }
        }
    }
}

}  // namespace

// Rates the positions afresh, so a single chart can be rebuilt without relying on an earlier
// build.
void TEAM::auto_set_depth_chart(int32_t c, bool keep_lineup_positions) {
    build_depth_chart(*this, c, keep_lineup_positions, true);
}

void set_all_depth_charts(TEAM& team) {
    // The position ratings depend on the players' fielding ratings and experience alone, which the four
    // builds leave as they are: the first build's stand for the others.
    for (int32_t c = 0; c < TEAM_LINEUPS; ++c) build_depth_chart(team, c, false, c == 0);
}

// --- Batting orders -----------------------------------------------------------------------

namespace {

// The expected lines a fill of the four lineups has made, by player and rating set: contexts 0 and 2 face
// right-handers, 1 and 3 left-handers, and their starters are mostly the same men.
struct EXPECTED_LINE {
    // The blend setting is not part of the key, so lines made with different settings must not
    // share a list.
    const PLAYER* player;
    int32_t rating_set;
    BATTING_STATS line;
};
using EXPECTED_LINES = std::vector<EXPECTED_LINE>;

// The player's expected line of the rating set in his batting totals, his pitching totals empty, as
// PLAYER::compute_expected_batting_line leaves them: from the kept lines (null: none) when the fill made
// it already, else computed (and kept).
void expected_line(PLAYER& p, int32_t rating_set, bool blend, EXPECTED_LINES* kept) {
    if (kept != nullptr) {
        for (const EXPECTED_LINE& k : *kept) {
            if (k.player != &p || k.rating_set != rating_set) continue;
            // The line replaces the batting totals in the player's own record. Both ways through
            // this function leave the record in the same state, so the caller need not know
            // whether the line was kept.
            p.batting_stats() = k.line;
            p.pitching_stats() = PITCHING_STATS();
            return;
        }
    }
    // The kept entry is a copy, so it survives when the next context overwrites the player's
    // totals with his line for the other hand.
    p.compute_expected_batting_line(rating_set, blend);
    if (kept != nullptr) kept->push_back({&p, rating_set, p.batting_stats()});
}

// TEAM::fill_lineup_from_depth_chart, the lines of one blend kept in kept (null: none).
bool fill_lineup(TEAM& team, bool blend, int32_t c, EXPECTED_LINES* kept) {
    // Empties the batting order, gathers the chart's starters with their sort keys, then gives out
    // the spots one at a time. The return value tells whether there were enough men; a false still
    // leaves a partly filled lineup.
    if (!valid_context(c)) return false;
    auto& lineups = team.lineups;
    const auto& depth_charts = team.depth_charts;
    for (LINEUP_SLOT& slot : lineups[c]) slot = LINEUP_SLOT();
    struct BATTER {
        PLAYER* player;
        int32_t position;
        int32_t key1;
        int32_t key2;
        double slg;
        double avg;
        int32_t hr;
        bool used;
    };
    std::vector<BATTER> batters;
    const int32_t last = c >= 2 ? DH : LAST_FIELD_POSITION;
    const bool vs_right = versus_right(c);
    for (int32_t q = FIRST_FIELD_POSITION; q <= last; ++q) {
        PLAYER* p = lookups().player(depth_charts[c][q].starter_id);
        if (p == nullptr) continue;
        // Has to run before the slugging, average and home runs are read below, as it puts the
        // line for this hand into the player's totals.
        expected_line(*p, vs_right ? 1 : 2, blend, kept);
        const PLAYER_VALUES& v = p->values;
        int32_t key1 = vs_right ? v.offensive_value_vsr : v.offensive_value_vsl;
        int32_t key2 = vs_right ? v.leadoff_value_vsr : v.leadoff_value_vsl;
        // Against right-handers the value for that side counts three times, against left-handers
        // both count the same. With 40 against left and 60 against right, the keys are 55 and 50.
        if (blend) {
            key1 = vs_right ? (v.offensive_value_vsl + 3 * v.offensive_value_vsr) / 4
                            : (v.offensive_value_vsl + v.offensive_value_vsr) / 2;
            key2 = vs_right ? (v.leadoff_value_vsl + 3 * v.leadoff_value_vsr) / 4
                            : (v.leadoff_value_vsl + v.leadoff_value_vsr) / 2;
        }
        batters.push_back(
            {p, q, key1, key2, p->batting_stats().slg, p->batting_stats().avg, p->batting_stats().hr, false});
    }
    // Without the DH the ninth spot stays empty for the pitcher.
    const int32_t spots = c >= 2 ? 9 : 8;
    // Returns the unused batter with the highest key and marks him used, so each call shrinks the
    // pool; -1 means nobody is left. A tie goes to the earlier batter, the one with the lower
    // position number.
    auto best = [&](auto key) -> int32_t {
        int32_t found = -1;
        for (int32_t i = 0; i < static_cast<int32_t>(batters.size()); ++i) {
            if (batters[i].used) continue;
            if (found < 0 || key(batters[i]) > key(batters[found])) found = i;
        }
        if (found >= 0) batters[found].used = true;
        return found;
    };
    auto by_key1 = [](const BATTER& b) { return static_cast<double>(b.key1); };
    auto by_key2 = [](const BATTER& b) { return static_cast<double>(b.key2); };
    auto by_slg = [](const BATTER& b) { return b.slg; };
    auto by_avg = [](const BATTER& b) { return b.avg; };
    int32_t order[9];
    std::fill(std::begin(order), std::end(order), -1);
    // The sequence of picks matters, since each takes its man out of the pool: third spot first,
    // then fourth, first, fifth and second, and the rest by offensive value.
    order[2] = best(by_key1);
    order[3] = best(by_slg);
    // The fourth spot goes to the home run hitter of the two. If the third man hits .270 with 30
    // home runs and the fourth .300 with 20, they change places; both conditions must hold.
    if (order[2] >= 0 && order[3] >= 0 && batters[order[3]].hr < batters[order[2]].hr &&
        batters[order[3]].avg > batters[order[2]].avg)
        std::swap(order[2], order[3]);
    order[0] = best(by_key2);
    order[4] = best(by_slg);
    order[1] = best(by_avg);
    for (int32_t s = 5; s < spots; ++s) order[s] = best(by_key1);
    for (int32_t s = 0; s < spots; ++s) {
        // With too few batters the later picks come back as -1, and their slots keep the empty
        // state set at the start.
        if (order[s] < 0) continue;
        lineups[c][s].player_id = batters[order[s]].player->id;
        lineups[c][s].position = static_cast<uint8_t>(batters[order[s]].position);
    }
    return static_cast<int32_t>(batters.size()) >= spots;
}

}  // namespace

bool TEAM::fill_lineup_from_depth_chart(bool blend, int32_t c) { return fill_lineup(*this, blend, c, nullptr); }

bool TEAM::fill_all_lineups_from_depth_charts() {
    const WORLD* world = lookups().world();
    // Traditional lineups (sabermetric lineups off) blend both hands' values.
    const bool blend = world != nullptr && world->sabermetric_lineups == 0;
    // The lines are the fill's own: nothing they are made of changes between the four lineups.
    static EXPECTED_LINES kept;
    // The list is shared by all calls, so two of them must not overlap. Clearing it first drops
    // lines made with another blend setting; clearing it at the end leaves no player pointers
    // behind.
    kept.clear();
    bool complete = true;
    // The fill stands to the left of && so that it runs for all four contexts; the other way
    // round, one incomplete lineup would leave the later ones unfilled.
    for (int32_t c = 0; c < TEAM_LINEUPS; ++c) complete = fill_lineup(*this, blend, c, &kept) && complete;
    kept.clear();
    return complete;
}

// --- Drag and drop in a depth chart ------------------------------------------------------------------

bool move_depth_chart_entry(TEAM& team, int32_t c, int32_t target_position, int32_t target_entry,
                            int32_t source_position, int32_t player_id) {
    auto valid_position = [](int32_t q) { return q >= FIRST_FIELD_POSITION && q <= DH; };
    // Refuses bad input before the references below index into the chart. Player id 0 would
    // otherwise match an empty place as the source.
    if (!valid_context(c) || !valid_position(target_position) || !valid_position(source_position) ||
        target_entry < 0 || target_entry > 3 || player_id == 0)
        return false;
    DEPTH_CHART_ENTRY& source = team.depth_charts[c][source_position];
    DEPTH_CHART_ENTRY& target = team.depth_charts[c][target_position];
    // Entries 1, 2 and 3 are the backups utility 1, utility 2 and defensive substitute.
    int32_t* target_slot = target_entry == 0 ? &target.starter_id : &target.backups[target_entry - 1].player_id;
    // Read before anything is changed: the removals and writes below can overwrite this place.
    const int32_t holder = *target_slot;
    if (source.starter_id == player_id) {
        // From starter to starter the two men trade positions; an empty target simply leaves the
        // source without a starter.
        if (target_entry == 0) {
            std::swap(source.starter_id, target.starter_id);
            return true;
        }
        // A starter dropped on a backup place trades with its holder. Both are first taken out of
        // the starters, so that the holder, who may start elsewhere, does not end up starting
        // twice. An empty backup place leaves the source position vacant.
        team.remove_from_depth_starters(player_id, c);
        team.remove_from_depth_starters(holder, c);
        source.starter_id = holder;
        *target_slot = player_id;
        return true;
    }
    // Not the starter, so he is looked for among the source's backups, the first match counting.
    // If he is not there either, the chart stays unchanged and the call gives false.
    int32_t source_backup = -1;
    for (int32_t b = BACKUP_UTILITY_1; b <= BACKUP_DEFENSIVE_SUB && source_backup < 0; ++b)
        if (source.backups[b].player_id == player_id) source_backup = b;
    if (source_backup < 0) return false;
    if (target_entry == 0) {
        // The displaced starter takes over the backup place. The player then gives up a start he
        // may have at another position, which is left open.
        source.backups[source_backup].player_id = holder;
        team.remove_from_depth_starters(player_id, c);
        target.starter_id = player_id;
        return true;
    }
    // Between utility places the two men trade. Dropping on the defensive substitute's place is a
    // copy instead: the player keeps his source place and the former substitute loses this one.
    if (target_entry != 3) source.backups[source_backup].player_id = holder;
    *target_slot = player_id;
    return true;
}

// --- The seven-day lineups --------------------------------------------------------------------------

namespace {

bool valid_day(int32_t day) { return day >= 0 && day < TEAM_DAYS_OF_WEEK; }

// The context whose depth chart a day's lineup takes its positions from.
int32_t day_context(const TEAM& team, int32_t day) {
    // Builds the number the rest of the code uses: the hand gives 0 or 1 and the DH adds 2, so a
    // day against a left-hander with the DH gives 0 + 1 + 2 = 3.
    return (team.day_lineup_vs_rhp[day] != 0 ? 0 : 1) + (team.day_lineup_uses_dh[day] != 0 ? 2 : 0);
}

}  // namespace

void remove_from_day_lineup(TEAM& team, int32_t day, int32_t player_id) {
    if (!valid_day(day) || player_id == 0) return;
    remove_from(team.day_lineups[day], player_id);
    // The day's starting pitcher is kept outside the batting order, so he needs a separate check;
    // he may be in one, the other or both.
    if (team.day_starters[day] == player_id) team.day_starters[day] = 0;
}

// The day's own settings decide both the chart and the DH rule. The day is tested first, since
// day_context indexes the team's arrays with it.
bool set_day_lineup_spot(TEAM& team, int32_t day, int32_t player_id, int32_t spot) {
    return valid_day(day) && put_into_spot(team.day_lineups[day], team.depth_charts[day_context(team, day)],
                                           team.day_lineup_uses_dh[day] != 0, player_id, spot);
}

bool swap_day_lineup_spots(TEAM& team, int32_t day, int32_t player_id, int32_t spot) {
    return valid_day(day) && swap_spots(team.day_lineups[day], player_id, spot);
}

bool set_day_lineup_position(TEAM& team, int32_t day, int32_t position, int32_t player_id) {
    // Follows the day's DH setting: with the DH the pitcher's position is refused, without it the
    // DH is.
    return valid_day(day) &&
           give_position(team.day_lineups[day], team.day_lineup_uses_dh[day] != 0, position, player_id);
}
