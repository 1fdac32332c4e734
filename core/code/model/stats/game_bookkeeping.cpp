// PLAYER: what a game tells each player about himself, turned into his season, split, game and
// batter-versus-pitcher lines, his fielding games and experience, his pitch repertoire and his streaks.
#include "model/stats/game_bookkeeping.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>

#include "model/league/league.h"
#include "model/player/live_part_count.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/stats/player_line_sorting.h"
#include "model/stats/streak_updates.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/prefetch.h"
#include "mytools/random_draws.h"

namespace {

// Rookie fielding based on the entire career, in a historical league.
constexpr uint8_t ROOKIE_FIELDING_ENTIRE_CAREER = 2;
constexpr int32_t LAST_FROZEN_SEASON = 2008;
constexpr uint8_t MAX_FIELDING_EXPERIENCE = 200;
// A catcher below this true catcher rating learns nothing behind the plate.
constexpr int32_t LEAST_CATCHER_RATING = 10;

bool is_season_game(const GAME_STATS_CONTEXT& game) {
    return game.game_type == GT_REGULAR || game.game_type == GT_PLAYOFF;
}

uint8_t season_split(const GAME_STATS_CONTEXT& game) {
    return game.game_type == GT_PLAYOFF ? STATS_SPLIT_PLAYOFFS : STATS_SPLIT_OVERALL;
}

template <typename LINE>
void fill_header(LINE& line, const GAME_STATS_CONTEXT& game, int32_t team_id) {
    line.year = static_cast<int16_t>(game.season_year);
    line.league_id = game.league_id;
    line.level_id = game.level;
    line.team_id = team_id;
}

// The player's season line of the game's league, level and year, his team
// and the split, searched from the newest; appended when missing.
// Appends a new season line where a load's stable sort of the lines puts it: behind every line that does
// not sort behind it, so that the lines are always in their stored order.
template <typename LINE, typename COMPARE>
void add_in_stored_order(PTRARRAY& lines, LINE* line, COMPARE compare) {
    lines.add(line);
    for (int32_t i = lines.get_count() - 1; i > 0; --i) {
        LINE* before = lines.get_as<LINE>(i - 1);
        if (before == nullptr || compare(before, line, 1) <= 0) break;
        lines.set_at(i, before);
        lines.set_at(i - 1, line);
    }
}

template <typename LINE>
LINE* season_line(const PLAYER& player, PTRARRAY& lines, const GAME_STATS_CONTEXT& game, int32_t team_id,
                  uint8_t split) {
    for (int32_t i = lines.get_count() - 1; i >= 0; --i) {
        LINE* line = lines.get_as<LINE>(i);
        if (line != nullptr && line->year == game.season_year && line->league_id == game.league_id &&
            line->level_id == game.level && line->team_id == team_id && line->split_id == split)
            return line;
    }
    auto* line = new LINE;
    fill_header(*line, game, team_id);
    line->split_id = split;
    add_in_stored_order(lines, line, [](const LINE* a, const LINE* b, int32_t ascending) {
        return compare_stat_lines_by_year(a, b, ascending);
    });
    // A season line of a new team or league may put him into a service class.
    note_service_time_changed(player.retired == 0 && player.deleted == 0);
    return line;
}

// The game's own line: kept in the player's game lines when the league keeps
// them, else the line the bookkeeping holds for this game.
template <typename LINE>
LINE* game_line(PTRARRAY& lines, LINE& own, const GAME_STATS_CONTEXT& game, int32_t team_id) {
    LINE* line = &own;
    if (game.stats_detail > 0) {
        line = new LINE;
        lines.add(line);
    } else {
        own = LINE();
    }
    fill_header(*line, game, team_id);
    line->game_id = game.game_id;
    return line;
}

// A game counted on a batting line touched for the first time in the game.
void count_batting_game(BASIC_BATTING_STATS& line, bool started) {
    ++line.g;
    if (started) ++line.gs;
}

void count_pitching_game(BASIC_PITCHING_STATS& line, bool started) {
    ++line.g;
    if (started)
        ++line.gs;
    else
        ++line.ra;
}

void add_pitching(BASIC_PITCHING_STATS& line, const BASIC_PITCHING_STATS& increments) {
    line.add(increments);
}

bool is_same_streak(const PLAYER_STREAK& streak, int32_t league_id, int32_t streak_id) {
    return streak.league_id == league_id && streak.streak_id == streak_id;
}

}  // namespace

// --- The game ------------------------------------------------------------------------------------

GAME_STATS_CONTEXT GAME_STATS_CONTEXT::for_league(int32_t game_id, int32_t game_type, const LEAGUE* league,
                                                  int32_t league_id) {
    GAME_STATS_CONTEXT game;
    game.game_id = game_id;
    game.game_type = game_type;
    game.league_id = league_id;
    if (league != nullptr) {
        game.season_year = league->season_year;
        game.level = league->league_level;
        game.stats_detail = league->stats_detail;
        game.experience_frozen = league->historical_league != 0 &&
                                 league->rookie_fielding_base == ROOKIE_FIELDING_ENTIRE_CAREER &&
                                 league->season_year <= LAST_FROZEN_SEASON;
    } else {
        game.season_year = world_today().year;
    }
    return game;
}

GAME_STATS_CONTEXT GAME_STATS_CONTEXT::for_game(int32_t game_id, int32_t game_type, int32_t league_id) {
    return for_league(game_id, game_type, lookups().league(league_id), league_id);
}

const PITCH_CHOICE NO_PITCH_REPERTOIRE[PITCH_TYPE_COUNT] = {};
const PLAYER_LIVE_PART NO_LIVE_PART;

// --- The live part --------------------------------------------------------------------------------

PLAYER_LIVE_PART& PLAYER::live_part() {
    if (!live_part_) {
        live_part_ = std::make_unique<PLAYER_LIVE_PART>();
        note_held_by_retired();
    }
    return *live_part_;
}

namespace {
std::atomic<uint64_t> live_part_releases{0};
}  // namespace

void PLAYER::release_live_part() {
    if (live_part_) live_part_releases.fetch_add(1, std::memory_order_relaxed);
    live_part_.reset();
}

uint64_t live_parts_let_go() { return live_part_releases.load(std::memory_order_relaxed); }

// --- Entering the game ----------------------------------------------------------------------------

void PLAYER::enter_game_as_batter(const GAME_STATS_CONTEXT& game, bool started) {
    team_changed = 1;
    PLAYER_GAME_LINES& lines = live_part().game_lines;
    if (is_season_game(game)) {
        lines.batting = season_line<BASIC_BATTING_STATS>(*this, lists_part().season_batting_lines, game,
                                                         team_id, season_split(game));
        count_batting_game(*lines.batting, started);
    }
    if (lines.game_batting != nullptr) return;
    lines.game_batting = game_line(lists_part().game_batting_lines, live_part().own_batting, game, team_id);
    if (game_position <= POSITION_DESIGNATED_HITTER) lines.game_batting->position = game_position;
    count_batting_game(*lines.game_batting, started);
}

void PLAYER::enter_game_as_pitcher(const GAME_STATS_CONTEXT& game, bool started) {
    build_pitch_repertoire();
    team_changed = 1;
    PLAYER_GAME_LINES& lines = live_part().game_lines;
    if (is_season_game(game)) {
        lines.pitching = season_line<BASIC_PITCHING_STATS>(*this, lists_part().season_pitching_lines, game,
                                                           team_id, season_split(game));
        count_pitching_game(*lines.pitching, started);
    }
    if (lines.game_pitching != nullptr) return;
    lines.game_pitching =
        game_line(lists_part().game_pitching_lines, live_part().own_pitching, game, team_id);
    count_pitching_game(*lines.game_pitching, started);
}

// --- Plate appearances and pitching charges -----------------------------------------------------------

namespace {

// Applies add to each line a plate appearance's increments go to: the season line of the game's kind, in
// the regular season the line against the facing pitcher's hand (lines made and counted when missing),
// and the game's line.
template <typename ADD>
void add_to_batting_lines(PLAYER& player, const GAME_STATS_CONTEXT& game, ADD add) {
    PLAYER_GAME_LINES& lines = player.live_part().game_lines;
    const bool started = player.started_game != 0;
    if (is_season_game(game)) {
        if (lines.batting == nullptr) {
            lines.batting = season_line<BASIC_BATTING_STATS>(player, player.lists_part().season_batting_lines,
                                                             game, player.team_id, season_split(game));
            count_batting_game(*lines.batting, started);
        }
        add(*lines.batting);
        const PLAYER* facing = player.live_part().facing_pitcher;
        if (game.game_type == GT_REGULAR && facing != nullptr) {
            const bool left = facing->throws == HANDEDNESS_LEFT;
            if (left || facing->throws == HANDEDNESS_RIGHT) {
                BASIC_BATTING_STATS*& split = left ? lines.batting_vs_left : lines.batting_vs_right;
                if (split == nullptr) {
                    split = season_line<BASIC_BATTING_STATS>(
                        player, player.lists_part().season_batting_lines, game, player.team_id,
                        left ? STATS_SPLIT_VERSUS_LEFT : STATS_SPLIT_VERSUS_RIGHT);
                    count_batting_game(*split, started);
                }
                add(*split);
            }
        }
    }
    if (lines.game_batting != nullptr) add(*lines.game_batting);
}

// The same for a charge to the pitcher, the split by the batter's hand.
template <typename ADD>
void add_to_pitching_lines(PLAYER& player, const GAME_STATS_CONTEXT& game, bool batter_left, ADD add) {
    PLAYER_GAME_LINES& lines = player.live_part().game_lines;
    const bool started = player.started_game != 0;
    if (is_season_game(game)) {
        if (lines.pitching == nullptr) {
            lines.pitching = season_line<BASIC_PITCHING_STATS>(
                player, player.lists_part().season_pitching_lines, game, player.team_id, season_split(game));
            count_pitching_game(*lines.pitching, started);
        }
        add(*lines.pitching);
        if (game.game_type == GT_REGULAR) {
            BASIC_PITCHING_STATS*& split = batter_left ? lines.pitching_vs_left : lines.pitching_vs_right;
            if (split == nullptr) {
                split = season_line<BASIC_PITCHING_STATS>(
                    player, player.lists_part().season_pitching_lines, game, player.team_id,
                    batter_left ? STATS_SPLIT_VERSUS_LEFT : STATS_SPLIT_VERSUS_RIGHT);
                count_pitching_game(*split, started);
            }
            add(*split);
        }
    }
    if (lines.game_pitching != nullptr) add(*lines.game_pitching);
}

// Pitches seen or one thrown, exactly as adding a line that holds only those pitches would count them
// (the other counters gain nothing, the outs carry as in BASIC_PITCHING_STATS::add, the value adds a zero).
void add_pitches_seen(BASIC_BATTING_STATS& line, int32_t pitches) {
    line.pitches_seen = static_cast<int16_t>(line.pitches_seen + pitches);
    line.vorp += 0.0;
}

void add_pitches_thrown(BASIC_PITCHING_STATS& line, int32_t pitches) {
    line.pi = static_cast<int16_t>(line.pi + pitches);
    line.vorp += 0.0;
    while (line.ipf >= STATS_OUTS_PER_INNING) {
        ++line.ip;
        line.ipf -= STATS_OUTS_PER_INNING;
    }
}

}  // namespace

void PLAYER::add_batting_to_lines(const BASIC_BATTING_STATS& increments, const GAME_STATS_CONTEXT& game) {
    add_to_batting_lines(*this, game, [&increments](BASIC_BATTING_STATS& line) { line.add(increments); });
}

void PLAYER::add_pitch_seen_to_lines(const GAME_STATS_CONTEXT& game, int32_t pitches) {
    add_to_batting_lines(*this, game,
                         [pitches](BASIC_BATTING_STATS& line) { add_pitches_seen(line, pitches); });
}

void PLAYER::add_pitching_to_lines(const BASIC_PITCHING_STATS& increments, const GAME_STATS_CONTEXT& game,
                                   bool batter_left) {
    add_to_pitching_lines(*this, game, batter_left,
                          [&increments](BASIC_PITCHING_STATS& line) { add_pitching(line, increments); });
}

void PLAYER::add_pitch_thrown_to_lines(const GAME_STATS_CONTEXT& game, bool batter_left, int32_t pitches) {
    add_to_pitching_lines(*this, game, batter_left,
                          [pitches](BASIC_PITCHING_STATS& line) { add_pitches_thrown(line, pitches); });
}

void PLAYER::add_out_pitched_to_lines(const GAME_STATS_CONTEXT& game, bool batter_left) {
    add_to_pitching_lines(*this, game, batter_left, [](BASIC_PITCHING_STATS& line) { line.add_out(); });
}

namespace {

using OPPONENT_SLOT = BATTER_VS_PITCHER_SLOT;
constexpr size_t LEAST_OPPONENT_TABLE = 16;
constexpr uint32_t OPPONENT_PLACE_MASK = 0xFFFFu;
// The longest list a slot can name every place of (place + 1 fits the low half).
constexpr int32_t MOST_INDEXED_RECORDS = static_cast<int32_t>(OPPONENT_PLACE_MASK) - 1;

uint32_t opponent_hash(int32_t opponent_id) {
    uint32_t mixed = static_cast<uint32_t>(opponent_id) * 0x9E3779B1u;
    mixed ^= mixed >> 15;
    return mixed;
}

// The high half of a slot: the opponent's hash from the bits above those a table of up to 65,536 slots
// walks by.
uint32_t opponent_tag(uint32_t hash) { return hash & ~OPPONENT_PLACE_MASK; }

OPPONENT_SLOT opponent_slot_of(uint32_t hash, int32_t place) {
    return {opponent_tag(hash) | (static_cast<uint32_t>(place) + 1u)};
}

bool slot_is_empty(const OPPONENT_SLOT& slot) { return (slot.packed & OPPONENT_PLACE_MASK) == 0; }
int32_t slot_place(const OPPONENT_SLOT& slot) {
    return static_cast<int32_t>(slot.packed & OPPONENT_PLACE_MASK) - 1;
}
bool slot_has_tag(const OPPONENT_SLOT& slot, uint32_t hash) {
    return opponent_tag(slot.packed) == opponent_tag(hash);
}

// Where the walk for an opponent starts in a table whose size is a power of two.
size_t opponent_home_slot(const std::vector<OPPONENT_SLOT>& table, uint32_t hash) {
    return hash & (table.size() - 1);
}

// The walk for an opponent in a table whose size is a power of two, from his own slot (wrapping around):
// the slot whose record is his (record set), or the first empty one (record null). A slot of his tag
// whose record is another's is walked past; doubtful tells that one was, which a sound index shows only
// for another opponent of the same tag, but a list changed under the index for any.
size_t find_opponent(const std::vector<OPPONENT_SLOT>& table, const PTRARRAY& list, int32_t opponent_id,
                     INDIVIDUAL_BATTING_STATS*& record, bool& doubtful) {
    const uint32_t hash = opponent_hash(opponent_id);
    const size_t mask = table.size() - 1;
    record = nullptr;
    doubtful = false;
    for (size_t slot = opponent_home_slot(table, hash);; slot = (slot + 1) & mask) {
        const OPPONENT_SLOT& held = table[slot];
        if (slot_is_empty(held)) return slot;
        if (!slot_has_tag(held, hash)) continue;
        auto* found = list.get_as<INDIVIDUAL_BATTING_STATS>(slot_place(held));
        if (found != nullptr && found->opponent_id == opponent_id) {
            record = found;
            return slot;
        }
        doubtful = true;
    }
}

// A table that holds the opponents at most three quarters full: a walk seldom leaves the cache line of
// his own slot (sixteen slots a line), and the table takes about 7 bytes an opponent.
bool opponents_fit(size_t table_size, int32_t opponents) {
    return 4 * static_cast<size_t>(opponents) <= 3 * table_size;
}

size_t opponent_table_size(int32_t opponents) {
    size_t size = LEAST_OPPONENT_TABLE;
    while (!opponents_fit(size, opponents)) size *= 2;
    return size;
}

// The list indexed again from its records, each opponent at his last one, with room for one more.
void reindex_opponents(BATTER_VS_PITCHER_INDEX& index, const PTRARRAY& list) {
    auto& table = index.entries;
    table.assign(opponent_table_size(list.get_count() + 1), OPPONENT_SLOT());
    for (int32_t i = 0; i < list.get_count(); ++i) {
        auto* entry = list.get_as<INDIVIDUAL_BATTING_STATS>(i);
        if (entry == nullptr) continue;
        INDIVIDUAL_BATTING_STATS* held = nullptr;
        bool doubtful = false;
        table[find_opponent(table, list, entry->opponent_id, held, doubtful)] =
            opponent_slot_of(opponent_hash(entry->opponent_id), i);
    }
    index.indexed_count = list.get_count();
}

// The last record of the opponent in the list, walked from its end; null when none.
INDIVIDUAL_BATTING_STATS* last_record_of(const PTRARRAY& list, int32_t opponent_id) {
    for (int32_t i = list.get_count() - 1; i >= 0; --i) {
        auto* entry = list.get_as<INDIVIDUAL_BATTING_STATS>(i);
        if (entry != nullptr && entry->opponent_id == opponent_id) return entry;
    }
    return nullptr;
}

}  // namespace

void PLAYER::add_batter_vs_pitcher(int32_t pitcher_id, int32_t result_code, bool sac) {
    PLAYER_LIVE_PART& live = live_part();
    INDIVIDUAL_BATTING_STATS* record = live.game_lines.batter_vs_pitcher;
    if (record == nullptr || record->opponent_id != pitcher_id) {
        PTRARRAY& list = lists_part().individual_batting_lines;
        BATTER_VS_PITCHER_INDEX& index = live.batter_vs_pitcher_index;
        auto& table = index.entries;
        if (list.get_count() >= MOST_INDEXED_RECORDS) {
            // Beyond what a slot can name: the list is walked.
            if (!table.empty()) index = BATTER_VS_PITCHER_INDEX();
            record = last_record_of(list, pitcher_id);
            if (record == nullptr) {
                record = new INDIVIDUAL_BATTING_STATS;
                record->opponent_id = pitcher_id;
                list.add(record);
            }
        } else {
            size_t slot = 0;
            bool doubtful = false;
            const bool indexed = index.indexed_count == list.get_count() && !table.empty();
            if (indexed) slot = find_opponent(table, list, pitcher_id, record, doubtful);
            if (!indexed || doubtful) {
                // The list changed under the index (loaded, cleaned up, records moved): index it again.
                reindex_opponents(index, list);
                slot = find_opponent(table, list, pitcher_id, record, doubtful);
            }
            if (record == nullptr) {
                record = new INDIVIDUAL_BATTING_STATS;
                record->opponent_id = pitcher_id;
                list.add(record);
                table[slot] = opponent_slot_of(opponent_hash(pitcher_id), list.get_count() - 1);
                index.indexed_count = list.get_count();
                // Room for one more opponent: the table doubles once it would be more than three quarters
                // full.
                if (!opponents_fit(table.size(), list.get_count() + 1)) reindex_opponents(index, list);
            }
        }
        live.game_lines.batter_vs_pitcher = record;
    }
    switch (result_code) {
        case AT_BAT_RESULT_STRIKEOUT:
        case AT_BAT_RESULT_OTHER_OUT:
        case AT_BAT_RESULT_GROUND_OUT:
        case AT_BAT_RESULT_FLY_OUT:
            if (!sac && record->ab < UINT8_MAX) ++record->ab;
            break;
        case AT_BAT_RESULT_HOME_RUN:
            if (record->hr < UINT8_MAX) ++record->hr;
            [[fallthrough]];
        case AT_BAT_RESULT_SINGLE:
        case AT_BAT_RESULT_DOUBLE:
        case AT_BAT_RESULT_TRIPLE:
            if (record->ab < UINT8_MAX) ++record->ab;
            if (record->h < UINT8_MAX) ++record->h;
            break;
        default:
            break;
    }
}

void PLAYER::ready_batter_vs_pitcher(int32_t pitcher_id, int32_t stage) const {
    const PLAYER_LIVE_PART& part = live();
    const BATTER_VS_PITCHER_INDEX& index = part.batter_vs_pitcher_index;
    if (stage == 0) {
        ask_for_line_to_write(&lists().individual_batting_lines);
        ask_for_line_to_write(&index);
        ask_for_line_to_write(&part.game_lines.batter_vs_pitcher);
        ask_for_line_to_write(&game_state);
        ask_for_line_to_write(&lists().at_bats);
        ask_for_line_to_write(&part.game_work_list);
        return;
    }
    if (stage == 1) {
        // The slots his plate appearance's record is appended to (the at-bat list's tail was last
        // written at his trip before, long since left the cache); the lists' headers were asked for at
        // stage 0.
        if (void* const* slot = lists().at_bats.next_slot_address()) ask_for_line_to_write(slot);
        if (void* const* slot = part.game_work_list.next_slot_address()) ask_for_line_to_write(slot);
    }
    const auto& table = index.entries;
    if (index.indexed_count != lists().individual_batting_lines.get_count() || table.empty()) return;
    const uint32_t hash = opponent_hash(pitcher_id);
    if (stage == 1) {
        if (part.game_lines.batter_vs_pitcher != nullptr)
            ask_for_line_to_write(part.game_lines.batter_vs_pitcher);
        ask_for_line_to_write(&table[opponent_home_slot(table, hash)]);
        return;
    }
    // The table (the player's own, sized as it says) is walked by tags alone to the first slot of his, and
    // the list's slot it names is read (the list answers nothing outside its count); the record is asked
    // for by its address alone, which is harmless even when it is not his.
    const size_t mask = table.size() - 1;
    for (size_t slot = opponent_home_slot(table, hash);; slot = (slot + 1) & mask) {
        const OPPONENT_SLOT& held = table[slot];
        if (slot_is_empty(held)) return;
        if (!slot_has_tag(held, hash)) continue;
        if (const void* record = lists().individual_batting_lines.get(slot_place(held)))
            ask_for_line_to_write(record);
        return;
    }
}

// --- The field ---------------------------------------------------------------------------------------

void PLAYER::record_fielding_game(const GAME_STATS_CONTEXT& game, bool started) {
    team_changed = 1;
    PLAYER_GAME_LINES& lines = live_part().game_lines;
    if (lines.game_fielding == nullptr) {
        BASIC_FIELDING_STATS& own = live_part().own_fielding;
        own = BASIC_FIELDING_STATS();
        lines.game_fielding = &own;
    }
    const int32_t p = game_position;
    if (p < POSITION_PITCHER || p > POSITION_RIGHT_FIELD) return;
    const uint8_t* played = live_part().positions_played;
    const int32_t times_held =
        static_cast<int32_t>(std::count(played, played + PLAYER_GAME_POSITIONS, game_position));

    if (game.game_type == GT_REGULAR) {
        BASIC_FIELDING_STATS* line = nullptr;
        for (int32_t i = lists().season_fielding_lines.get_count() - 1; i >= 0 && line == nullptr; --i) {
            auto* candidate = lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
            if (candidate != nullptr && candidate->year == game.season_year &&
                candidate->league_id == game.league_id && candidate->level_id == game.level &&
                candidate->team_id == team_id && candidate->position == p)
                line = candidate;
        }
        if (line == nullptr) {
            line = new BASIC_FIELDING_STATS;
            fill_header(*line, game, team_id);
            line->position = static_cast<int16_t>(p);
            add_in_stored_order(lists_part().season_fielding_lines, line,
                                compare_fielding_stat_lines_by_year);
        }
        lines.fielding = line;
        if (times_held < 2) {
            ++line->g;
            if (started) ++line->gs;
        }
    }

    // Fielding experience at the position.
    uint8_t& experience = ratings.fielding_experience[p];
    if (experience >= MAX_FIELDING_EXPERIENCE) return;
    if (p == POSITION_PITCHER && position != POSITION_PITCHER) return;
    if (game.experience_frozen) return;
    const int32_t odds = age > 18 ? 600 : (20 - age) * 600;
    if (p == POSITION_CATCHER) {
        if (get_position_rating(false, false, POSITION_CATCHER) < LEAST_CATCHER_RATING) return;
        if (random_in_range(0, 2) != 0) return;  // one game in three
    }
    const int32_t learning = personality_intelligence + personality_work_ethic + 200;
    int32_t gain = 0;
    if (experience < 50 || random_1_to_n(odds) < learning) gain = 1;
    if (game.game_type == GT_SPRING && random_1_to_n(odds) < learning) gain += 2;
    experience = static_cast<uint8_t>(std::min(UINT8_MAX, experience + gain));
}

// --- Pitch repertoire ------------------------------------------------------------------------------------

void PLAYER::build_pitch_repertoire() {
    PLAYER_GAME_LINES& lines = live_part().game_lines;
    PITCH_CHOICE* repertoire = live_part().repertoire;
    lines.repertoire = repertoire;
    lines.repertoire_count = 0;
    const PITCH_RATINGS& pitches = ratings.true_ratings.pitching_ratings_pitches;
    const bool groundball = ratings.true_ratings.pitching_ratings_misc.ground_fly >= 60;
    const bool has_fastball = pitches.fastball > 0;
    const auto add = [&](int32_t type) {
        const uint8_t rating = pitches.get(type - 1);
        if (rating == 0) return;
        repertoire[lines.repertoire_count++] = {type, static_cast<double>(rating)};
    };
    add(PITCH_TYPE_KNUCKLEBALL);
    if (groundball) add(PITCH_TYPE_SINKER);
    add(has_fastball ? PITCH_TYPE_FASTBALL : PITCH_TYPE_CUTTER);
    add(PITCH_TYPE_CHANGEUP);
    add(PITCH_TYPE_CURVEBALL);
    add(PITCH_TYPE_SLIDER);
    add(PITCH_TYPE_SPLITTER);
    if (!groundball) add(PITCH_TYPE_SINKER);
    add(PITCH_TYPE_SCREWBALL);
    add(PITCH_TYPE_CIRCLE_CHANGE);
    add(PITCH_TYPE_FORKBALL);
    if (has_fastball) add(PITCH_TYPE_CUTTER);
    add(PITCH_TYPE_KNUCKLE_CURVE);
}

void PLAYER::end_game() {
    game_position = 0;
    started_game = 0;
    entered_game = 0;
    left_game = 0;
    // Without a live part there is no game state to clear.
    if (!live_part_) return;
    std::fill(std::begin(live_part_->positions_played), std::end(live_part_->positions_played), uint8_t{0});
    live_part_->facing_pitcher = nullptr;
    PLAYER_GAME_LINES& lines = live_part_->game_lines;
    lines.batting = lines.batting_vs_left = lines.batting_vs_right = lines.game_batting = nullptr;
    lines.batter_vs_pitcher = nullptr;
    lines.pitching = lines.pitching_vs_left = lines.pitching_vs_right = lines.game_pitching = nullptr;
    lines.fielding = lines.game_fielding = nullptr;
    lines.repertoire_count = 0;
}

// --- Streaks
// ------------------------------------------------------------------------------------------------

int32_t PLAYER::update_streak(int32_t streak_id, int32_t league_id, bool continues) {
    STREAK_UPDATE update{static_cast<uint8_t>(streak_id), continues};
    update_streaks(*this, league_id, &update, 1);
    return update.length;
}

void update_streaks(PLAYER& player, int32_t league_id, STREAK_UPDATE* updates, int32_t count) {
    PTRARRAY& streaks = player.lists_part().streaks;
    // One walk finds each kind's first open and first ended streak of the league: they are all that count.
    int8_t slot_of[256];
    std::fill(std::begin(slot_of), std::end(slot_of), int8_t{-1});
    PLAYER_STREAK* open[STREAK_KINDS] = {};
    PLAYER_STREAK* ended[STREAK_KINDS] = {};
    int32_t ended_at[STREAK_KINDS] = {};
    int32_t open_at[STREAK_KINDS] = {};
    count = std::min(count, STREAK_KINDS);
    for (int32_t k = 0; k < count; ++k) slot_of[updates[k].streak_id] = static_cast<int8_t>(k);
    for (int32_t i = 0; i < streaks.get_count(); ++i) {
        auto* streak = streaks.get_as<PLAYER_STREAK>(i);
        if (streak == nullptr || streak->league_id != league_id) continue;
        const int32_t k = slot_of[streak->streak_id];
        if (k < 0) continue;
        if (streak->has_ended == 0) {
            if (open[k] == nullptr) {
                open[k] = streak;
                open_at[k] = i;
            }
        } else if (ended[k] == nullptr) {
            ended[k] = streak;
            ended_at[k] = i;
        }
    }
    // Streaks begun here go to the end of the list and none of them is dropped, so the ones dropped keep the
    // places the walk found; they leave from the back.
    int32_t dropped[STREAK_KINDS];
    int32_t drops = 0;
    const CALENDAR_DATE date = world_today();
    for (int32_t k = 0; k < count; ++k) {
        STREAK_UPDATE& update = updates[k];
        update.length = 0;
        PLAYER_STREAK* current = open[k];
        if (current == nullptr) {
            if (!update.continues) continue;
            auto* streak = new PLAYER_STREAK;
            streak->league_id = league_id;
            streak->streak_id = update.streak_id;
            streak->value = 1;
            streak->started = date;
            streaks.add(streak);
            continue;
        }
        if (update.continues) {
            if (current->value < STREAK_MAX_LENGTH) ++current->value;
            update.length = current->value;
            continue;
        }
        update.length = current->value;
        current->ended = date;
        // Only the longest ended streak of the kind stays (the later one at equal length).
        if (ended[k] != nullptr && ended[k]->value > current->value) {
            dropped[drops++] = open_at[k];
        } else {
            current->has_ended = 1;
            if (ended[k] != nullptr) dropped[drops++] = ended_at[k];
        }
    }
    // Highest place first; a few places at most (one per kind), sorted by insertion, which reads no slot
    // past the ones filled.
    for (int32_t d = 1; d < drops; ++d) {
        const int32_t place = dropped[d];
        int32_t at = d;
        for (; at > 0 && dropped[at - 1] < place; --at) dropped[at] = dropped[at - 1];
        dropped[at] = place;
    }
    for (int32_t d = 0; d < drops; ++d) {
        auto* streak = streaks.get_as<PLAYER_STREAK>(dropped[d]);
        streaks.remove_at(dropped[d]);
        delete streak;
    }
}

int32_t PLAYER::get_open_streak_length(int32_t league_id) const {
    for (int32_t i = 0; i < lists().streaks.get_count(); ++i) {
        const auto* streak = lists().streaks.get_as<PLAYER_STREAK>(i);
        if (streak != nullptr && streak->has_ended == 0 && is_same_streak(*streak, league_id, STREAK_HITTING))
            return streak->value;
    }
    return 0;
}

PLAYER_STREAK* PLAYER::find_best_streak(int32_t league_id, int32_t streak_id, int32_t year) const {
    PLAYER_STREAK* best = nullptr;
    for (int32_t i = 0; i < lists().streaks.get_count(); ++i) {
        auto* streak = lists().streaks.get_as<PLAYER_STREAK>(i);
        if (streak == nullptr || !is_same_streak(*streak, league_id, streak_id)) continue;
        if (streak->has_ended != 0 && streak->ended.year < year) continue;
        if (best == nullptr || streak->value >= best->value) best = streak;
    }
    return best;
}

int32_t PLAYER::get_best_streak_length(int32_t league_id, int32_t streak_id, int32_t year) {
    const PLAYER_STREAK* best = find_best_streak(league_id, streak_id, year);
    last_stats_year = best != nullptr && best->has_ended == 0 ? 1 : 0;
    return best != nullptr ? best->value : 0;
}
