// The split codes' selection of game lines and plate appearances, the span totals of a player and his hot and
// cold stretch.
#include "model/stats/stats_spans.h"

#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/player_stats_support.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_values.h"
#include "mytools/enum_codes.h"

using namespace stats_support;

namespace {

// What a code looks at in one game line or plate appearance.
struct SPAN_ITEM {
    // May be null when find_stats_game finds nothing for the id. code_matches dereferences it
    // without a test, so callers drop such items first.
    const SCHEDULED_GAME* game = nullptr;
    int32_t team_id = 0;                          // the line's (batter's) team
    const SHORT_BATTING_STATS* at_bat = nullptr;  // null for a game line
    const PLAYER* pitcher = nullptr;              // set for the plate appearances a pitcher faced
};

// Null means that no world is loaded. world_year and current_week turn that into 0, so their
// callers need no test of their own.
const CALENDAR_DATE* world_date() {
    if (lookups().world() == nullptr) return nullptr;
    return &lookups().world()->current_date;
}

int32_t world_year() {
    const CALENDAR_DATE* today = world_date();
    return today != nullptr ? today->year : 0;
}

// The week of the game's day and month in the world's year (0 when the day
// or month is out of range).
int32_t game_week(const SCHEDULED_GAME& game) {
    const int32_t year = world_year();
    CALENDAR_DATE date;
    // The month is tested before the day because get_days_in_month is only reached with a month
    // from 1 to 12. A day or month out of range leaves the date as it was constructed.
    if (game.month >= 1 && game.month <= 12 && game.day >= 1 &&
        game.day <= get_days_in_month(year, game.month)) {
        date.set_date(game.month, year, game.day);
    }
    return get_week_of_year(date);
}

int32_t current_week() {
    const CALENDAR_DATE* today = world_date();
    return today != nullptr ? get_week_of_year(*today) : 0;
}

// The park is the one in the home team's record; the game itself is not asked for a park. With no
// home team, or a park_id of 0 or less, the result is null and the game counts neither as grass
// nor as turf.
const PARK* home_park(const SCHEDULED_GAME& game) {
    const TEAM* home = lookup_team(game.home_team);
    if (home == nullptr || home->park_id <= 0) return nullptr;
    return lookups().park(home->park_id);
}

const PLAYER* find_player(int32_t player_id) {
    if (player_id <= 0) return nullptr;
    // The downcast relies on asking the lookup for PERSON_TYPE_PLAYER.
    return static_cast<const PLAYER*>(lookups().person(player_id, PERSON_TYPE_PLAYER));
}

// The game-type gate: a game of a kind neither code asks for is removed.
bool passes_game_type_gate(const SCHEDULED_GAME& game, int32_t type, int32_t second_type) {
    // Either code can let a special game in. A spring game is dropped for Home alone, but stays
    // for Home with Spring Training as the second code; code_matches then still has to accept both
    // codes.
    const auto asked = [&](int32_t code) { return type == code || second_type == code; };
    switch (game.game_type) {
        case GT_SPRING:
            return asked(STATS_SPLIT_SPRING_TRAINING);
        case GT_PLAYOFF:
            return asked(STATS_SPLIT_PLAYOFFS);
        case GT_EXHIBITION:
            return asked(STATS_SPLIT_EXHIBITION);
        case GT_ALLSTAR:
            return asked(STATS_SPLIT_ALL_STAR_GAME);
        default:
            return true;
    }
}

// Handedness is read from the other side of the duel: from the pitcher's throwing hand for a
// batter's own plate appearances, from the batter's side when item.pitcher is set. The code for
// "left" passes 2 and the one for "right" passes 1. An opponent who cannot be found matches
// neither.
bool versus_hand(const SPAN_ITEM& item, bool left) {
    if (item.at_bat == nullptr) return false;
    if (item.pitcher != nullptr) {
        const PLAYER* batter = find_player(item.at_bat->batter_id);
        if (batter == nullptr) return false;
        const int32_t own = left ? 2 : 1;
        const int32_t pitcher_other = left ? 1 : 2;
        // A batter with bats == 3 is counted on the side opposite to the pitcher's throwing hand.
        // Against a pitcher with throws == 1 he falls under "versus left" (pitcher_other is 1),
        // and against one with throws == 2 under "versus right".
        return batter->bats == own || (batter->bats == 3 && item.pitcher->throws == pitcher_other);
    }
    const PLAYER* opponent = find_player(item.at_bat->opponent_player_id);
    return opponent != nullptr && opponent->throws == (left ? 2 : 1);
}

// The rule of one code for one item; "Last Week" is decided on the whole list.
bool code_matches(int32_t code, const SPAN_ITEM& item) {
    // item.game must not be null here; each caller tests it, directly or through game_passes,
    // before asking.
    const SCHEDULED_GAME& game = *item.game;
    const SHORT_BATTING_STATS* ab = item.at_bat;
    // "Last Week" lets everything through at this point because one item alone cannot show where
    // the week's run begins and ends.
    if (code <= STATS_SPLIT_OVERALL || code == STATS_SPLIT_LAST_WEEK || code == STATS_SPLIT_CAREER)
        return true;
    if (code == STATS_SPLIT_VERSUS_LEFT) return versus_hand(item, true);
    if (code == STATS_SPLIT_VERSUS_RIGHT) return versus_hand(item, false);
    if (code == STATS_SPLIT_THIS_WEEK) return game_week(game) == current_week();
    // The month codes have to stay consecutive: code 6 gives month 1 and code 17 gives month 12.
    if (code >= STATS_SPLIT_JANUARY && code <= STATS_SPLIT_DECEMBER) return game.month == code - 5;
    switch (code) {
        case STATS_SPLIT_ALL_STAR_GAME:
            return false;
        case STATS_SPLIT_SPRING_TRAINING:
            return game.game_type == GT_SPRING;
        case STATS_SPLIT_EXHIBITION:
            return game.game_type == GT_EXHIBITION;
        case STATS_SPLIT_PLAYOFFS:
            return game.game_type == GT_PLAYOFF;
        case STATS_SPLIT_LAST_YEAR:
            // Reached for a second code or through the filter functions. As a first code, the
            // player's span methods answer the past years from his yearly sums before any item is
            // tested.
            return game.year == world_year() - 1;
        case STATS_SPLIT_TWO_YEARS_AGO:
            return game.year == world_year() - 2;
        case STATS_SPLIT_HOME:
            return item.team_id == game.home_team;
        case STATS_SPLIT_ROAD:
            return item.team_id == game.away_team;
        case STATS_SPLIT_GRASS: {
            const PARK* park = home_park(game);
            return park != nullptr && park->turf == 0;
        }
        case STATS_SPLIT_TURF: {
            const PARK* park = home_park(game);
            return park != nullptr && park->turf != 0;
        }
        case STATS_SPLIT_DAY:
            // Whole numbers split at 1700, so a game falls under exactly one of Day and Night:
            // 1699 is day, 1700 is night.
            return game.time <= 1699;
        case STATS_SPLIT_NIGHT:
            return game.time >= 1700;
        default:
            break;
    }
    // The remaining codes ask about the situation of a plate appearance, which a game line does
    // not hold, so game lines match none of them.
    if (ab == nullptr) return false;
    const int32_t balls = ab->balls, strikes = ab->strikes;
    const bool b1 = ab->base1 != 0, b2 = ab->base2 != 0, b3 = ab->base3 != 0;
    switch (code) {
        case 31:
            return ab->pinch != 0;
        case 32:
            // A close situation counts from the 7th inning on, extra innings included.
            return ab->close != 0 && ab->inning > 6;
        case 33:
            return ab->inning <= 3;
        case 34:
            return ab->inning >= 4 && ab->inning <= 6;
        case 35:
            return ab->inning >= 7 && ab->inning <= 9;
        case 36:
            // Codes 33 to 36 part the innings without overlap: up to 3, 4 to 6, 7 to 9, and 10 or
            // later.
            return ab->inning > 9;
        case 37:
        case 38:
        case 39:
            // The three codes map onto the outs: 37 is none out, 38 one out, 39 two outs.
            return ab->outs == code - 37;
        case 40:
            // A runner on first does not matter here, so this overlaps codes 43 to 48, all of
            // which have second or third occupied.
            return b2 || b3;
        case 41:
            // Codes 41 to 48 are the eight possible base states. Exactly one of them matches a
            // plate appearance, so their totals add up to the whole.
            return !b1 && !b2 && !b3;
        case 42:
            return b1 && !b2 && !b3;
        case 43:
            return !b1 && b2 && !b3;
        case 44:
            return !b1 && !b2 && b3;
        case 45:
            return b1 && b2 && !b3;
        case 46:
            return b1 && !b2 && b3;
        case 47:
            return !b1 && b2 && b3;
        case 48:
            return b1 && b2 && b3;
        case 49:
            // The number of balls is left open: 0-2, 1-2, 2-2 and 3-2 all count, and each also
            // counts under its own count code.
            return strikes == 2;
        case 50:
            return balls == 0 && strikes == 0;
        case 62:
            // Among the regular counts this takes 0-1, 0-2 and 1-2.
            return balls < strikes;
        case 63:
            // Takes 1-0, 2-0, 2-1, 3-0 and 3-1. The full count has more balls than strikes too,
            // but is left out by the test for two strikes.
            return strikes < balls && strikes != 2;
        default:
            break;
    }
    if (code >= 51 && code <= 61) {
        // 0-1, 0-2, 1-0, 1-1, 1-2, 2-0, 2-1, 2-2, 3-0, 3-1, 3-2.
        static constexpr int32_t COUNTS[11][2] = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0},
                                                  {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}};
        // The table's order fixes the codes: 51 is 0-1, 56 is 2-0 and 61 is 3-2. The 0-0 count is
        // missing because code 50 covers it. Reordering the rows would change what a code means.
        return balls == COUNTS[code - 51][0] && strikes == COUNTS[code - 51][1];
    }
    // Code 64 is batting spot 1 and code 72 is spot 9.
    if (code >= 64 && code <= 72) return ab->spot == code - 63;
    // A code with no rule matches nothing, so an unknown code gives an empty total rather than an
    // unfiltered one.
    return false;
}

// Keeps the elements for which keep(element) holds, in order; the list does
// not own them, so nothing is destroyed.
template <typename KEEP>
void keep_only(PTRARRAY& list, KEEP keep) {
    // Compacts in place. Since out never runs ahead of i, a write cannot overwrite an element that
    // has yet to be read. keep is called once for each element, from front to back, and
    // keep_last_week counts on that order.
    const int32_t n = list.get_count();
    int32_t out = 0;
    for (int32_t i = 0; i < n; ++i) {
        void* element = list.get(i);
        if (keep(element)) list.set_at(out++, element);
    }
    // The tail still holds old pointers, some of them to elements that were moved forward. Keeping
    // the 2nd and 4th of A, B, C, D gives B, D, C, D before the last two go. Each slot is set to
    // null before its removal, and going from the end keeps the lower indexes valid.
    for (int32_t i = n - 1; i >= out; --i) {
        list.set_at(i, nullptr);
        list.remove_at(i);
    }
}

// "Last Week": from the newest back, skip to the first item of the previous
// week and keep the run of that week's items.
template <typename GAME_OF>
void keep_last_week(PTRARRAY& list, GAME_OF game_of) {
    const int32_t previous = current_week() - 1;
    // -1 stands for "no item of that week found yet".
    int32_t first = -1, last = -1;
    for (int32_t i = list.get_count() - 1; i >= 0; --i) {
        const SCHEDULED_GAME* game = game_of(list.get(i));
        const bool in_week = game != nullptr && game_week(*game) == previous;
        // Items newer than the run, such as this week's games, are passed over until the first
        // item of the previous week turns up. With weeks 10, 11, 11, 12 and a current week of 12,
        // last becomes 2 and first moves down to 1.
        if (last < 0) {
            if (in_week) last = first = i;
            continue;
        }
        // The run must be unbroken: the first item of another week, or one without a game, ends
        // it. The list therefore has to be in order of play, oldest first.
        if (!in_week) break;
        first = i;
    }
    int32_t index = 0;
    // keep_only hands over the element but not its position, so a counter follows along. If no run
    // was found, last is still -1 and the list ends up empty.
    keep_only(list, [&](void*) {
        const int32_t i = index++;
        return last >= 0 && i >= first && i <= last;
    });
}

const SCHEDULED_GAME* game_of_batting_line(const void* e) {
    return find_stats_game(static_cast<const BASIC_BATTING_STATS*>(e)->game_id);
}
const SCHEDULED_GAME* game_of_pitching_line(const void* e) {
    return find_stats_game(static_cast<const BASIC_PITCHING_STATS*>(e)->game_id);
}
const SCHEDULED_GAME* game_of_at_bat(const void* e) {
    return find_stats_game(static_cast<const SHORT_BATTING_STATS*>(e)->game_id);
}

// The gate, then the code's rule (and the second code's above 1), then "Last
// Week" on what is left. make_item describes one element.
template <typename MAKE_ITEM, typename GAME_OF>
void filter_by_codes(PTRARRAY& list, int32_t type, int32_t second_type, MAKE_ITEM make_item,
                     GAME_OF game_of) {
    // A second code of 0 or 1 means that there is none.
    const int32_t second = second_type > 1 ? second_type : 0;
    keep_only(list, [&](void* e) {
        const SPAN_ITEM item = make_item(e);
        // The null test has to stand first, as both the gate and the rules dereference the game.
        if (item.game == nullptr || !passes_game_type_gate(*item.game, type, second)) return false;
        return code_matches(type, item) && (second == 0 || code_matches(second, item));
    });
    // Runs after the other rules, so the run is sought among the items that are left. An item
    // removed by the other code can no longer interrupt it.
    if (type == STATS_SPLIT_LAST_WEEK || second == STATS_SPLIT_LAST_WEEK) keep_last_week(list, game_of);
}

// at_bat stays null, which marks the item as a game line for code_matches.
SPAN_ITEM batting_line_item(const void* e) {
    const auto* line = static_cast<const BASIC_BATTING_STATS*>(e);
    SPAN_ITEM item;
    item.game = find_stats_game(line->game_id);
    item.team_id = line->team_id;
    return item;
}

SPAN_ITEM pitching_line_item(const void* e) {
    const auto* line = static_cast<const BASIC_PITCHING_STATS*>(e);
    SPAN_ITEM item;
    item.game = find_stats_game(line->game_id);
    item.team_id = line->team_id;
    return item;
}

// The game exists, is of the league and level (each when given) and the team
// played it (when given).
bool game_passes(const SCHEDULED_GAME* game, int32_t league_id, int32_t level, int32_t team_id) {
    if (game == nullptr || !matches(league_id, game->league_id)) return false;
    // The level is that of the game's league, looked up only when a level is asked for.
    if (level != 0) {
        const int32_t game_level = lookups().league_level(game->league_id);
        if (game_level != level) return false;
    }
    // Either side will do: the question is whether the team took part, not whether the player was
    // on it.
    return team_id == 0 || game->home_team == team_id || game->away_team == team_id;
}

// Only pointers are copied, so filtering the copy leaves the source list as it is. Null entries
// are dropped because the filters that run on the copy dereference each element.
void copy_list(const PTRARRAY& source, PTRARRAY& copy) {
    for (int32_t i = 0; i < source.get_count(); ++i) {
        if (source.get(i) != nullptr) copy.add(source.get(i));
    }
}

// Hands add, oldest first, the game lines that the filter of league, level and team (each when given) and then
// filter_by_codes for "Last Week" alone would keep, found from the newest back without a copy of the list:
// the week's run ends at the first line kept before it that is of another week.
template <typename LINE, typename ADD>
void add_last_week_lines(const PTRARRAY& lines, int32_t league_id, int32_t level, int32_t team_id, ADD add) {
    // Gives the line's game if the line passes the filters, otherwise null. League and level are
    // read from the line itself, not from the game as in game_passes, which is why game_passes
    // gets 0 for both below.
    const auto kept = [&](const LINE* line) -> const SCHEDULED_GAME* {
        if (line == nullptr || !matches(league_id, line->league_id) || !matches(level, line->level_id))
            return nullptr;
        const SCHEDULED_GAME* game = find_stats_game(line->game_id);
        if (team_id != 0 && !game_passes(game, 0, 0, team_id)) return nullptr;
        // The gate knows only "Last Week" here, so spring, playoff, exhibition and all-star games
        // are dropped.
        if (game == nullptr || !passes_game_type_gate(*game, STATS_SPLIT_LAST_WEEK, 0)) return nullptr;
        return game;
    };
    const int32_t previous = current_week() - 1;
    int32_t first = -1;
    int32_t last = -1;
    for (int32_t i = lines.get_count() - 1; i >= 0; --i) {
        const SCHEDULED_GAME* game = kept(static_cast<const LINE*>(lines.get(i)));
        // A line that the filters drop is skipped without ending the run. Stopping here would cut
        // the week short at, say, a game of another league.
        if (game == nullptr) continue;
        const bool in_week = game_week(*game) == previous;
        if (last < 0) {
            if (in_week) last = first = i;
            continue;
        }
        if (!in_week) break;
        first = i;
    }
    // Second pass, from the oldest line of the run to the newest. Lines dropped by the filters can
    // lie between first and last, so each one is tested again before it is added. The test of last
    // keeps the loop from starting at index -1.
    for (int32_t i = first; last >= 0 && i <= last; ++i) {
        const auto* line = static_cast<const LINE*>(lines.get(i));
        if (kept(line) != nullptr) add(*line);
    }
}

// Hands add, in their order, the game lines that the filter of league, level and team (each when given) and
// then filter_by_codes for codes other than "Last Week" would keep, without a copy of the list.
template <typename LINE, typename MAKE_ITEM, typename ADD>
void add_span_lines(const PTRARRAY& lines, int32_t type, int32_t second_type, int32_t league_id, int32_t level,
                    int32_t team_id, MAKE_ITEM make_item, ADD add) {
    const int32_t second = second_type > 1 ? second_type : 0;
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const auto* line = static_cast<const LINE*>(lines.get(i));
        if (line == nullptr || !matches(league_id, line->league_id) || !matches(level, line->level_id)) continue;
        // Cheap tests on the line come first; the game is looked up for the team filter only when
        // a team is given.
        if (team_id != 0 && !game_passes(find_stats_game(line->game_id), 0, 0, team_id)) continue;
        const SPAN_ITEM item = make_item(line);
        if (item.game == nullptr || !passes_game_type_gate(*item.game, type, second)) continue;
        if (code_matches(type, item) && (second == 0 || code_matches(second, item))) add(*line);
    }
}

// The plate appearances of the player that pass the game filters and codes.
void sum_at_bats(BATTING_STATS& total, const PTRARRAY& at_bats, int32_t type, int32_t league_id,
                 int32_t level, int32_t team_id, int32_t second_type, const PLAYER* facing_pitcher) {
    // The total is cleared before anything is added, so a player without matching plate
    // appearances ends up with an empty total and not the figures of an earlier call.
    total = BATTING_STATS();
    const int32_t second = second_type > 1 ? second_type : 0;
    if (type != STATS_SPLIT_LAST_WEEK && second != STATS_SPLIT_LAST_WEEK) {
        // Each plate appearance passes or fails on its own: one pass, no copy of the list, its game looked up
        // once (the introductions of a followed game ask for these on every few plate appearances).
        for (int32_t i = 0; i < at_bats.get_count(); ++i) {
            const auto* ab = at_bats.get_as<SHORT_BATTING_STATS>(i);
            if (ab == nullptr) continue;
            SPAN_ITEM item;
            item.game = find_stats_game(ab->game_id);
            // For a pitcher's faced plate appearances the team filter means the batter's own team.
            // For a batter it means that the team played in the game, on either side.
            const bool in_games = facing_pitcher == nullptr
                                      ? game_passes(item.game, league_id, level, team_id)
                                      : game_passes(item.game, league_id, level, 0) && matches(team_id, ab->team_id);
            // game_passes fails on a null game, so testing in_games first is what makes the
            // dereference in the gate valid.
            if (!in_games || !passes_game_type_gate(*item.game, type, second)) continue;
            item.team_id = ab->team_id;
            item.at_bat = ab;
            item.pitcher = facing_pitcher;
            if (code_matches(type, item) && (second == 0 || code_matches(second, item))) total.add_at_bat(*ab);
        }
        // Derived values are computed once from the finished sums, so this call has to follow the
        // last add_at_bat.
        total.compute_derived_values();
        return;
    }
    // "Last Week" needs neighbouring items, so the filters work on a list of their own; run on
    // at_bats they would remove the player's plate appearances.
    PTRARRAY copy;
    copy_list(at_bats, copy);
    if (facing_pitcher == nullptr) {
        // The league, level and team filter goes before filter_by_codes, since a game that is not
        // asked for could otherwise break the week's run.
        filter_at_bats_by_game(copy, league_id, level, team_id);
    } else {
        // The team filter asks the batter's team.
        keep_only(copy, [&](void* e) {
            const auto* ab = static_cast<const SHORT_BATTING_STATS*>(e);
            return game_passes(find_stats_game(ab->game_id), league_id, level, 0) &&
                   matches(team_id, ab->team_id);
        });
    }
    filter_by_codes(
        copy, type, second_type,
        [&](const void* e) {
            const auto* ab = static_cast<const SHORT_BATTING_STATS*>(e);
            SPAN_ITEM item;
            item.game = find_stats_game(ab->game_id);
            item.team_id = ab->team_id;
            item.at_bat = ab;
            item.pitcher = facing_pitcher;
            return item;
        },
        game_of_at_bat);
    for (int32_t i = 0; i < copy.get_count(); ++i) total.add_at_bat(*copy.get_as<SHORT_BATTING_STATS>(i));
    total.compute_derived_values();
}

// Tells whether a batting span has to be built from single plate appearances. Game lines cannot
// answer handedness or the situation codes above 30, and for batting a second code above 1 goes
// this way as well, even if both codes are about games.
bool goes_through_at_bats(int32_t type, int32_t second_type) {
    return type == STATS_SPLIT_VERSUS_LEFT || type == STATS_SPLIT_VERSUS_RIGHT || type > 30 ||
           second_type > 1;
}

}  // namespace

// --- The game list -----------------------------------------------------------------

const SCHEDULED_GAME* find_stats_game(int32_t game_id) {
    // Game ids count from 1 while the list counts from 0, so id 7 is at index 6. A deleted game is
    // treated as missing, which drops its lines and plate appearances from each span that looks it
    // up here.
    if (lookups().world() == nullptr || game_id <= 0) return nullptr;
    const SCHEDULED_GAME* game = lookups().world()->scheduled_games.get_as<SCHEDULED_GAME>(game_id - 1);
    return game != nullptr && !game->deleted ? game : nullptr;
}

// --- Filters ---------------------------------------------------------------------------

void filter_batting_lines_by_span(int32_t type, PTRARRAY& lines) {
    filter_by_codes(lines, type, 0, batting_line_item, game_of_batting_line);
}

void filter_pitching_lines_by_span(PTRARRAY& lines, int32_t type, int32_t second_type) {
    filter_by_codes(lines, type, second_type, pitching_line_item, game_of_pitching_line);
}

// The list holds untyped pointers, and the pitching flag decides which line type they are cast to.
// It must agree with what the list really holds.
void filter_game_lines_by_game(PTRARRAY& lines, int32_t team_id, int32_t league_id, int32_t level,
                               bool pitching) {
    keep_only(lines, [&](void* e) {
        const SCHEDULED_GAME* game = pitching ? game_of_pitching_line(e) : game_of_batting_line(e);
        return game_passes(game, league_id, level, team_id);
    });
}

// The item's pitcher is left unset, so the two handedness codes look at the opponent's throwing
// hand: this is the batter's view.
void filter_at_bats_by_situation(PTRARRAY& at_bats, int32_t type, int32_t second_type) {
    filter_by_codes(
        at_bats, type, second_type,
        [](const void* e) {
            const auto* ab = static_cast<const SHORT_BATTING_STATS*>(e);
            SPAN_ITEM item;
            item.game = find_stats_game(ab->game_id);
            item.team_id = ab->team_id;
            item.at_bat = ab;
            return item;
        },
        game_of_at_bat);
}

void filter_at_bats_by_game(PTRARRAY& at_bats, int32_t league_id, int32_t level, int32_t team_id) {
    keep_only(at_bats, [&](void* e) { return game_passes(game_of_at_bat(e), league_id, level, team_id); });
}

// --- Span totals ---------------------------------------------------------------------

void PLAYER::get_batting_stats_for_span(int32_t type, int32_t league_id, int32_t team_id, int32_t second_type,
                                        int32_t level) {
    // Past years come from the yearly sums, so the game lists are not walked and second_type plays
    // no part.
    if (type == STATS_SPLIT_LAST_YEAR || type == STATS_SPLIT_TWO_YEARS_AGO) {
        const int32_t back = type == STATS_SPLIT_LAST_YEAR ? 1 : 2;
        sum_batting_stats(world_year() - back, league_id, team_id, -1, level);
        return;
    }
    if (type == STATS_SPLIT_CAREER) {
        // Playoffs is the only second code that changes a career sum; any other gives the overall
        // one.
        const int32_t split =
            second_type == STATS_SPLIT_PLAYOFFS ? STATS_SPLIT_PLAYOFFS : STATS_SPLIT_OVERALL;
        sum_career_batting_stats(league_id, split, 0, level, 0);
        return;
    }
    if (goes_through_at_bats(type, second_type)) {
        // The result is left in batting_stats(), which the other paths overwrite as well, so a
        // caller must read it before asking for the next span.
        sum_at_bats(batting_stats(), lists().at_bats, type, league_id, level, team_id, second_type, nullptr);
        return;
    }
    batting_stats() = BATTING_STATS();
    if (type == STATS_SPLIT_LAST_WEEK) {
        // The weekly award asks it of every player of a league.
        add_last_week_lines<BASIC_BATTING_STATS>(
            lists().game_batting_lines, league_id, level, team_id,
            [this](const BASIC_BATTING_STATS& line) { batting_stats().accumulate_basic_batting(line); });
        return;
    }
    // The second code is passed as 0 because one above 1 has already taken the path through the
    // plate appearances.
    add_span_lines<BASIC_BATTING_STATS>(
        lists().game_batting_lines, type, 0, league_id, level, team_id, batting_line_item,
        [this](const BASIC_BATTING_STATS& line) { batting_stats().accumulate_basic_batting(line); });
}

void PLAYER::get_pitching_stats_for_span(int32_t type, int32_t league_id, int32_t team_id,
                                         int32_t second_type, int32_t level) {
    if (type == STATS_SPLIT_LAST_YEAR || type == STATS_SPLIT_TWO_YEARS_AGO) {
        const int32_t back = type == STATS_SPLIT_LAST_YEAR ? 1 : 2;
        sum_pitching_stats(world_year() - back, league_id, team_id, -1, level);
        return;
    }
    if (type == STATS_SPLIT_CAREER) {
        const int32_t split =
            second_type == STATS_SPLIT_PLAYOFFS ? STATS_SPLIT_PLAYOFFS : STATS_SPLIT_OVERALL;
        sum_career_pitching_stats(league_id, split, level, 0);
        return;
    }
    // Cleared before the return below, so a code that needs plate appearances yields an empty
    // pitching total. For those, sum_at_bats_for_situation works from the plate appearances he
    // faced.
    pitching_stats() = PITCHING_STATS();
    if (type == STATS_SPLIT_VERSUS_LEFT || type == STATS_SPLIT_VERSUS_RIGHT || type > 30) return;
    if (type == STATS_SPLIT_LAST_WEEK && second_type <= 1) {
        add_last_week_lines<BASIC_PITCHING_STATS>(
            lists().game_pitching_lines, league_id, level, team_id,
            [this](const BASIC_PITCHING_STATS& line) { pitching_stats().accumulate_basic_pitching(line); });
        return;
    }
    // Unlike batting, a second code is applied to the game lines here. As neither code is "Last
    // Week", each line can be judged alone.
    if (type != STATS_SPLIT_LAST_WEEK && second_type != STATS_SPLIT_LAST_WEEK) {
        add_span_lines<BASIC_PITCHING_STATS>(
            lists().game_pitching_lines, type, second_type, league_id, level, team_id, pitching_line_item,
            [this](const BASIC_PITCHING_STATS& line) { pitching_stats().accumulate_basic_pitching(line); });
        return;
    }
    // What is left is "Last Week" as the second code, or as the first one with a second code. The
    // run then depends on what the other rule removes, so a copy is filtered step by step.
    PTRARRAY copy;
    copy_list(lists().game_pitching_lines, copy);
    keep_only(copy, [&](void* e) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(e);
        return matches(league_id, line->league_id) && matches(level, line->level_id) &&
               (team_id == 0 || game_passes(find_stats_game(line->game_id), 0, 0, team_id));
    });
    filter_pitching_lines_by_span(copy, type, second_type);
    for (int32_t i = 0; i < copy.get_count(); ++i) {
        pitching_stats().accumulate_basic_pitching(*copy.get_as<BASIC_PITCHING_STATS>(i));
    }
}

// The sum goes into the pitcher's own batting_stats(): it is what batters did against him. Passing
// this makes the handedness codes ask for the batter's side and the team filter for the batter's
// team.
void PLAYER::sum_at_bats_for_situation(const PTRARRAY& faced_at_bats, int32_t type, int32_t league_id,
                                       int32_t level, int32_t team_id, int32_t second_type) {
    sum_at_bats(batting_stats(), faced_at_bats, type, league_id, level, team_id, second_type, this);
}

// --- Hot and cold stretch ----------------------------------------------------------------

namespace {

// The zones and their tolerances.
constexpr double PITCHER_COLD_MARGIN = 3.0;
// The pitcher margins are earned runs added to or taken from the league's ERA, and the cold one is
// wider than the hot one.
constexpr double PITCHER_HOT_MARGIN = 2.0;
constexpr double PITCHER_TOLERANCE = 0.3;
constexpr double BATTER_HOT_MARGIN = 0.4;
// The cold limit for batters is a share of the league figure, while the hot limit adds a fixed
// amount to it.
constexpr double BATTER_COLD_DIVISOR = 1.8;
constexpr double BATTER_TOLERANCE = 0.05;

// ZONE_NONE covers both a sample that is too small and a figure between the two limits.
enum STRETCH_ZONE { ZONE_NONE, ZONE_HOT, ZONE_COLD };

// Walks the game lines from the newest back; see find_hot_cold_stretch.
template <typename LINE, typename TOTAL, typename JUDGE>
bool walk_stretch(PLAYER& player, const PTRARRAY& lines, int32_t league_id, TOTAL& result, JUDGE judge,
                  double tolerance, bool higher_is_better) {
    TOTAL running;
    TOTAL saved;
    bool have_saved = false;
    double saved_figure = 0.0;
    for (int32_t i = lines.get_count() - 1; i >= 0; --i) {
        const LINE* line = lines.get_as<LINE>(i);
        const SCHEDULED_GAME* game = line != nullptr ? find_stats_game(line->game_id) : nullptr;
        if (game == nullptr || (game->game_type != GT_REGULAR && game->game_type != GT_PLAYOFF)) continue;
        // Lines of other leagues are passed over; they neither count nor end the stretch.
        if (line->league_id != league_id) continue;
        // The judge reads the ERA or OPS straight afterwards, so add_line has to leave the derived
        // figures of running up to date.
        add_line(running, *line);
        double figure = 0.0;
        const STRETCH_ZONE zone = judge(running, figure);
        // Outside the zones the line stays in the running total, but the saved state is not
        // touched.
        if (zone == ZONE_NONE) continue;
        // How much better the running figure is than the saved one.
        const double better = higher_is_better ? figure - saved_figure : saved_figure - figure;
        // A hot figure has moved when it got worse by more than the tolerance, a cold one when it
        // got better by more than it. A hot ERA going from 1.50 to 1.70 has not moved; going from
        // 1.50 to 1.85 it has, as 0.35 is above 0.3.
        const bool moved = zone == ZONE_COLD ? better > tolerance : -better > tolerance;
        // Each step that stays within the tolerance becomes the new reference, so the next line is
        // compared with the latest saved figure and not with the best one. A slow drift can
        // therefore make the stretch longer.
        if (!have_saved || !moved) {
            saved = running;
            saved_figure = figure;
            have_saved = true;
            continue;
        }
        // The saved total leaves out the line that made the figure move, so the result covers the
        // stretch up to but not including that older game.
        result = saved;
        (zone == ZONE_HOT ? player.stretch_flag_a : player.stretch_flag_b) = 1;
        // The field takes a game id here: that of the line that ended the stretch.
        player.first_stats_year = line->game_id;
        return true;
    }
    // Without such a move the walk reports no stretch: result, flags and the game id are left
    // untouched, even if a total had been saved.
    return false;
}

}  // namespace

void PLAYER::find_hot_cold_stretch(int32_t league_id) {
    // Both flags are cleared before any return, so a player without a stretch, or of an unknown
    // league, does not keep old ones.
    stretch_flag_a = 0;
    stretch_flag_b = 0;
    const LEAGUE* league = lookup_league(league_id);
    if (league == nullptr) return;
    batting_stats() = BATTING_STATS();

    if (position == POSITION_PITCHER) {
        const double league_era = league->season_pitching_totals.era;
        walk_stretch<BASIC_PITCHING_STATS>(
            *this, lists().game_pitching_lines, league_id, pitching_stats(),
            [&](const PITCHING_STATS& t, double& era) {
                // Three starts qualify, or 15 innings for a pitcher without any start. One with
                // one or two starts in the running total is not judged, however many innings he
                // has.
                const bool qualifies = t.gs >= 3 || (t.gs == 0 && t.ip >= 15);
                if (!qualifies) return ZONE_NONE;
                era = t.era;
                // With a league ERA of 4.00, cold begins above 7.00 and hot below 2.00.
                if (era > league_era + PITCHER_COLD_MARGIN) return ZONE_COLD;
                if (era < league_era - PITCHER_HOT_MARGIN) return ZONE_HOT;
                return ZONE_NONE;
            },
            PITCHER_TOLERANCE, false);
        return;
    }
    // A position beyond the league's table uses slot 0 instead of reading past its end.
    const int32_t slot = position < LEAGUE_SEASON_BATTING_TOTALS ? position : 0;
    const BATTING_STATS& at_position = league->season_batting_totals[slot];
    // With 100 or fewer at-bats at the position, the league figure is not used as a yardstick and
    // no stretch is sought.
    if (at_position.ab <= 100) return;
    const double league_ops = at_position.ops;
    walk_stretch<BASIC_BATTING_STATS>(
        *this, lists().game_batting_lines, league_id, batting_stats(),
        [&](const BATTING_STATS& t, double& ops) {
            // Fewer than 20 at-bats are not judged yet; they stay in the running total and count
            // once older games are added.
            if (t.ab < 20) return ZONE_NONE;
            ops = t.ops;
            // With a league OPS of .720 at the position, hot begins above 1.120 and cold below
            // .400, which is .720 divided by 1.8.
            if (ops > league_ops + BATTER_HOT_MARGIN) return ZONE_HOT;
            if (ops < league_ops / BATTER_COLD_DIVISOR) return ZONE_COLD;
            return ZONE_NONE;
        },
        BATTER_TOLERANCE, true);
}

// Sums many codes in one pass over the plate appearances, with one game lookup each instead of one
// for every code. totals must have room for last - first + 1 entries, and the entry for a code is
// at code - first.
void sum_batting_situations(const PLAYER& player, int32_t league_id, int32_t first, int32_t last,
                            BATTING_STATS* totals) {
    if (totals == nullptr || last < first) return;
    std::vector<int32_t> codes;
    for (int32_t code = first; code <= last; ++code) {
        // Each entry in the range is cleared, also those for codes not summed here. Calling this
        // and sum_batting_game_spans on the same entries would wipe the result of the first call.
        totals[code - first] = BATTING_STATS();
        if (code != STATS_SPLIT_LAST_WEEK && goes_through_at_bats(code, 0)) codes.push_back(code);
    }
    for (int32_t i = 0; i < player.lists().at_bats.get_count(); ++i) {
        const auto* ab = player.lists().at_bats.get_as<SHORT_BATTING_STATS>(i);
        if (ab == nullptr) continue;
        SPAN_ITEM item;
        item.game = find_stats_game(ab->game_id);
        // The league test does not depend on the code, so it is made once before the inner loop.
        // It also rejects a missing game, which the loop relies on.
        if (!game_passes(item.game, league_id, 0, 0)) continue;
        item.team_id = ab->team_id;
        item.at_bat = ab;
        for (int32_t code : codes) {
            if (passes_game_type_gate(*item.game, code, 0) && code_matches(code, item))
                totals[code - first].add_at_bat(*ab);
        }
    }
    for (int32_t code : codes) totals[code - first].compute_derived_values();
}

namespace {

// The codes the spans take from the game lines, one line at a time.
bool is_game_line_code(int32_t code) {
    return code != STATS_SPLIT_VERSUS_LEFT && code != STATS_SPLIT_VERSUS_RIGHT && code != STATS_SPLIT_LAST_WEEK &&
           code != STATS_SPLIT_LAST_YEAR && code != STATS_SPLIT_TWO_YEARS_AGO && code != STATS_SPLIT_CAREER &&
           code >= 1 && code <= 30;
}

template <typename LINE, typename TOTAL, typename ADD>
void sum_game_spans(const PTRARRAY& lines, int32_t league_id, int32_t first, int32_t last, TOTAL* totals, ADD add) {
    // The codes are picked once up front, so the inner loop runs only over those that a single
    // game line can answer.
    std::vector<int32_t> codes;
    for (int32_t code = first; code <= last; ++code) {
        totals[code - first] = TOTAL();
        if (is_game_line_code(code)) codes.push_back(code);
    }
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const auto* line = lines.get_as<LINE>(i);
        if (line == nullptr || !matches(league_id, line->league_id)) continue;
        SPAN_ITEM item;
        item.game = find_stats_game(line->game_id);
        if (item.game == nullptr) continue;
        item.team_id = line->team_id;
        for (int32_t code : codes) {
            // One line may be added to several totals, as a home game in a given month belongs to
            // both codes. The totals overlap and must not be added together.
            if (passes_game_type_gate(*item.game, code, 0) && code_matches(code, item)) add(totals[code - first], *line);
        }
    }
}

}  // namespace

void sum_batting_game_spans(const PLAYER& player, int32_t league_id, int32_t first, int32_t last,
                            BATTING_STATS* totals) {
    // With no array or an empty range nothing is written; this has to come before the clearing in
    // sum_game_spans.
    if (totals == nullptr || last < first) return;
    sum_game_spans<BASIC_BATTING_STATS>(
        player.lists().game_batting_lines, league_id, first, last, totals,
        [](BATTING_STATS& t, const BASIC_BATTING_STATS& l) { t.accumulate_basic_batting(l); });
}

void sum_pitching_game_spans(const PLAYER& player, int32_t league_id, int32_t first, int32_t last,
                             PITCHING_STATS* totals) {
    if (totals == nullptr || last < first) return;
    sum_game_spans<BASIC_PITCHING_STATS>(
        player.lists().game_pitching_lines, league_id, first, last, totals,
        [](PITCHING_STATS& t, const BASIC_PITCHING_STATS& l) { t.accumulate_basic_pitching(l); });
}
