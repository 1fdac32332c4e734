// Building and tearing down a game, its small queries, lineup changes and the errors it reports.
#include "simulation/game/game.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/position_ratings.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "mytools/log_file.h"
#include "mytools/number_helpers.h"
#include "mytools/prefetch.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"
#include "simulation/game/roster_line_asking.h"

namespace {

// Each tendency of a strategy entry, in its stored order.
template <typename ENTRY, typename VISIT>
void for_each_tendency(ENTRY& e, VISIT visit) {
    for (auto* value : {&e.stealing,       &e.running,     &e.pinchrun,     &e.pinchhit_pos,
                        &e.pinchhit_pitch, &e.hook_start,  &e.hook_relief,  &e.closer,
                        &e.lr_matchup,     &e.bunt_hit,    &e.bunt,         &e.hit_run,
                        &e.run_hit,        &e.squeeze,     &e.pitch_around, &e.intentional_walk,
                        &e.hold_runner,    &e.guard_lines, &e.infield_in,   &e.outfield_in,
                        &e.corners_in,     &e.shift_if,    &e.shift_of})
        visit(*value);
}

constexpr int32_t LOWEST_TENDENCY = -5;  // never
constexpr int32_t HIGHEST_TENDENCY = 5;
constexpr int32_t TENDENCIES = 23;

// The side's strategy table: the team's own while every tendency lies in -5..5, else the side's copy held
// to that range.
const STRATEGY_SETTINGS* held_strategy_table(GAME_SIDE& side) {
    const STRATEGY_SETTINGS* table = &side.team->strategy[0][0];
    constexpr int32_t ENTRIES = GAME_STRATEGY_INNING_GROUPS * GAME_STRATEGY_SITUATIONS;
    // Every game asks this of both clubs' tables: the table is read as its numbers and checked in one pass
    // without branches (a number lies in the range when its distance above the lowest, taken unsigned, is
    // at most the range's width).
    static_assert(sizeof(STRATEGY_SETTINGS) == TENDENCIES * sizeof(int32_t), "an entry holds its tendencies");
    constexpr uint32_t WIDTH = HIGHEST_TENDENCY - LOWEST_TENDENCY;
    int32_t values[ENTRIES * TENDENCIES];
    std::memcpy(values, table, sizeof values);
    uint32_t outside = 0;
    for (const int32_t v : values)
        outside |= static_cast<uint32_t>(v) - static_cast<uint32_t>(LOWEST_TENDENCY) > WIDTH ? 1u : 0u;
    const bool within = outside == 0;
    if (within) return table;
    side.held_strategy = std::make_unique<STRATEGY_SETTINGS[]>(ENTRIES);
    for (int32_t i = 0; i < ENTRIES; ++i) {
        side.held_strategy[i] = table[i];
        for_each_tendency(side.held_strategy[i],
                          [](int32_t& v) { v = std::clamp(v, LOWEST_TENDENCY, HIGHEST_TENDENCY); });
    }
    return side.held_strategy.get();
}

int32_t gs_unattended_game_errors = 0;

// Start times at or after this (hhmm) are night games.
constexpr int32_t NIGHT_GAME_START = 1900;

// The storage of a finished game's lists, emptied, for the next game built: a day's games one after
// another allocate their lists once. A game built while another holds the storage (a watched game's side
// games) makes its own.
struct GAME_LIST_STORAGE {
    bool held = false;
    std::vector<GAME_PLAYER> players;
    std::vector<int64_t> player_id_keys;
    std::vector<PITCH> pa_pitches;
    std::vector<int16_t> scorers;
    std::vector<UNEARNED_RUN> unearned_runners;
    std::vector<int16_t> candidates;
    std::vector<PLAYER*> listed_players;
    std::vector<int16_t> rosters[GAME_SIDES];
    std::vector<int16_t> pitchers_used[GAME_SIDES];
    std::vector<int16_t> slot_players[GAME_SIDES][GAME_LINEUP_SLOTS];
};

// Made at first use and never destroyed, so that a game torn down while the program exits still finds it.
GAME_LIST_STORAGE& list_storage() {
    static auto* storage = new GAME_LIST_STORAGE;
    return *storage;
}

// Both emptied, each takes the other's storage.
template <typename T>
void trade_storage(std::vector<T>& list, std::vector<T>& kept) {
    list.clear();
    kept.clear();
    list.swap(kept);
}

// A roster player's record is cold when his game begins, and his pregame values (fatigue, morale, position
// ratings, relief stuff) read it in scattered places: the lines holding those fields are asked for ahead,
// while the players before him are set up. Only a hint to the cache: nothing is read here.
void prefetch_pregame_fields(const PLAYER* player) {
    if (player == nullptr) return;
    ask_for_line(&player->league_id);
    ask_for_line(&player->id);
    ask_for_line(&player->fatigue_pitches);
    ask_for_line(&player->fatigue_points);
    ask_for_line(&player->ratings.true_ratings.pitching_ratings_overall);
    ask_for_line(&player->ratings.true_ratings.pitching_ratings_misc);
    ask_for_line(&player->ratings.true_ratings.fielding_ratings);
    ask_for_line(&player->ratings.fielding_experience);
    ask_for_line(&player->position);
    ask_for_line(&player->morale);
    ask_for_line(&player->morale_player_role);
    ask_for_line(&player->lists().events);
}

// Listing the active roster reads each player's marks (retired, deleted), one cold record after another.
void ask_for_active_roster_marks(const TEAM& team) {
    ask_for_roster_players_lines(team.active_roster, &PLAYER::retired, &PLAYER::deleted);
}

}  // namespace

int32_t unattended_game_error_count() { return gs_unattended_game_errors; }

void unattended_game_error_summary() {
    if (gs_unattended_game_errors == 0) return;
    char text[160];
    snprintf(text, sizeof text,
             "%d errors happened in games played without watching them; the log file lists them under "
             "\"error_msgbox\".",
             gs_unattended_game_errors);
    gs_unattended_game_errors = 0;
    error_msgbox(text);
}

int32_t get_runner_speed_value(const PLAYER& player) {
    const RUNNING_RATINGS& running = player.ratings.true_ratings.running_ratings;
    return round_to_int((running.baserunning + 2.0 * running.speed) / 3.0);
}

// --- Building -------------------------------------------------------------------------

GAME::GAME(const GAME_OPTIONS& game_options, const GAME_SETUP& game_setup)
    : options(game_options), setup(game_setup) {
    services = setup.services != nullptr ? setup.services : &default_game_services();
    presentation = setup.presentation != nullptr ? setup.presentation : &silent_game_presentation();
    tallies = setup.tallies != nullptr ? setup.tallies : &own_tallies;
    take_list_storage();
    pa_pitches.reserve(GAME_PITCH_POOL);
    scorers.reserve(8);
    candidates.reserve(32);
    unearned_runners.reserve(8);

    scheduled_game = setup.scheduled_game;
    league = setup.league;
    if (scheduled_game != nullptr) {
        stats_context = GAME_STATS_CONTEXT::for_league(scheduled_game->game_id, scheduled_game->game_type,
                                                       league, league != nullptr ? league->league_id : 0);
    }
    if (scheduled_game != nullptr) scheduled_game->innings = 1;
    stats_level = league != nullptr ? league->stats_detail : 0;

    use_dh = options.use_dh;
    quick_mode = options.unattended;
    keep_play_calls = setup.keep_play_calls;
    first_batter_of_half = 1;

    sides[0].team = setup.away_team;
    sides[1].team = setup.home_team;
    static_assert(GAME_STRATEGY_INNING_GROUPS == TEAM_STRATEGY_INNING_GROUPS &&
                  GAME_STRATEGY_SITUATIONS == TEAM_STRATEGY_SITUATIONS);
    for (GAME_SIDE& s : sides) s.strategy = s.team != nullptr ? held_strategy_table(s) : nullptr;
    park = setup.park;
    if (park == nullptr) {
        default_park_.set_default_values();
        park = &default_park_;
    }

    night_game = scheduled_game != nullptr && scheduled_game->time >= NIGHT_GAME_START ? 1 : 0;
    attendance = 30000 + random_1_to_n(10000);

    const uint8_t* const flags[] = {options.human_offense_calls, options.human_alignment,
                                    options.human_defense_calls, options.human_substitutions,
                                    options.human_baserunning};
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        GAME_SIDE& s = sides[side];
        s.human_offense_calls = flags[0][side];
        s.human_alignment = flags[1][side];
        s.human_defense_calls = flags[2][side];
        s.human_substitutions = flags[3][side];
        s.human_baserunning = flags[4][side];
    }
    draw_game_weather();

    for (int32_t side = 0; side < GAME_SIDES; ++side) build_side(side);
    set_detailed_game();
    presentation->game_built(*this);
}

GAME::~GAME() {
    clear_pa_pitches();
    presentation->game_deleted(*this);
    for (GAME* side_game : side_games) delete side_game;
    leave_list_storage();
}

void GAME::take_list_storage() {
    GAME_LIST_STORAGE& kept = list_storage();
    if (kept.held) return;
    kept.held = true;
    holds_list_storage_ = 1;
    exchange_list_storage();
}

void GAME::leave_list_storage() {
    if (!holds_list_storage_) return;
    holds_list_storage_ = 0;
    exchange_list_storage();
    list_storage().held = false;
}

// Taking and leaving are the same exchange: every list and its kept counterpart are emptied and swapped.
void GAME::exchange_list_storage() {
    GAME_LIST_STORAGE& kept = list_storage();
    trade_storage(players, kept.players);
    trade_storage(player_id_keys, kept.player_id_keys);
    trade_storage(pa_pitches, kept.pa_pitches);
    trade_storage(scorers, kept.scorers);
    trade_storage(unearned_runners, kept.unearned_runners);
    trade_storage(candidates, kept.candidates);
    trade_storage(listed_players_, kept.listed_players);
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        GAME_SIDE& s = sides[side];
        trade_storage(s.roster, kept.rosters[side]);
        trade_storage(s.pitchers_used, kept.pitchers_used[side]);
        for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            trade_storage(s.slot_players[slot], kept.slot_players[side][slot]);
        }
    }
}

void GAME::build_side(int32_t side) {
    GAME_SIDE& s = sides[side];
    s.pitcher_slot = -1;
    if (s.team == nullptr) return;
    if (setup.arrange_affiliate_rosters) services->arrange_game_roster(*s.team);
    ask_for_active_roster_marks(*s.team);
    std::vector<PLAYER*>& active = listed_players_;
    services->list_active_roster(*s.team, active);
    // Room for both sides' players at once (the visitors' roster stands in for the home side's) and the
    // few the game may add, so the players are not moved while the sides are built.
    players.reserve(players.size() + (side == 0 ? 2 : 1) * active.size() + 8);
    player_id_keys.reserve(players.capacity());
    s.roster.reserve(active.size() + 4);
    // The pitchers and the batters of each slot that the game may bring in, kept without growing.
    s.pitchers_used.reserve(active.size());
    for (std::vector<int16_t>& slot : s.slot_players) slot.reserve(8);
    // Two players ahead: setting one up takes about as long as his record takes to come in.
    constexpr size_t PREFETCH_AHEAD = 2;
    for (size_t i = 0; i < std::min(PREFETCH_AHEAD, active.size()); ++i) prefetch_pregame_fields(active[i]);
    for (size_t i = 0; i < active.size(); ++i) {
        if (i + PREFETCH_AHEAD < active.size()) prefetch_pregame_fields(active[i + PREFETCH_AHEAD]);
        // His kept position ratings are found by his id, which the fields asked for above bring in.
        if (i + 1 < active.size() && active[i + 1] != nullptr)
            services->ask_for_position_ratings(*active[i + 1]);
        PLAYER* player = active[i];
        if (player == nullptr || find_game_player(player->id) != NO_GAME_PLAYER) continue;
        add_game_player(side, player);
    }
}

int16_t GAME::add_game_player(int32_t side, PLAYER* player) {
    const int16_t index = static_cast<int16_t>(players.size());
    GAME_PLAYER& block = players.emplace_back();
    block.player = player;
    remember_player_id(player->id, index);
    block.side = static_cast<int8_t>(side);
    block.is_pitcher = player->position == POSITION_PITCHER ? 1 : 0;
    set_player_pregame_values(block);
    sides[side].roster.push_back(index);
    if (block.is_pitcher) ++sides[side].roster_pitchers;
    return index;
}

int32_t GAME::starter_grade_of(int16_t index) {
    GAME_PLAYER& block = players[index];
    if (block.starter_graded) return block.starter_grade;
    block.starter_graded = 1;
    if (!block.is_pitcher) return block.starter_grade;
    PLAYER& player = *block.player;
    // Every pitcher of a league's game is graded on the league's scale, found once; a game without a
    // league grades each in his own league.
    if (league == nullptr || league->league_id == 0) {
        block.starter_grade = static_cast<uint8_t>(
            services->get_starter_grade(player, starter_grade_scale(player.league_id, false)));
    } else {
        if (!starter_scale_known) {
            starter_scale = starter_grade_scale(league->league_id, false);
            starter_scale_known = 1;
        }
        block.starter_grade = static_cast<uint8_t>(services->get_starter_grade(player, starter_scale));
    }
    return block.starter_grade;
}

void GAME::set_player_pregame_values(GAME_PLAYER& block) {
    PLAYER& player = *block.player;
    // His grade as a starter waits until he takes the mound (starter_grade_of): most of a staff never does.
    const FATIGUE_STATE fatigue = services->get_fatigue_state(player, false);
    const double factor = league != nullptr ? std::min(league->engine_mod_rp_stamina, 4.0) : 1.0;
    double budget = round_to_int(factor * fatigue.pitches_left);
    if (temperature >= 101) {
        budget *= 0.85;
    } else if (temperature >= 96) {
        budget *= 0.9;
    } else if (temperature >= 91 || temperature <= 39) {
        budget *= 0.95;
    }
    block.pitch_budget = static_cast<int16_t>(round_to_int(budget));
    block.relief_stuff = static_cast<int16_t>(services->compute_relief_stuff(player));
    block.rest_percent = fatigue.readiness;
    block.morale = static_cast<int16_t>(setup.morale_enabled ? services->get_morale(player) : 50);
    block.tired = fatigue.tired ? 1 : 0;
    services->rate_game_positions(player, block.position_ratings, block.position_ratings_raw);
    // His home runs of the regular season so far in the game's league, which the pitch-around reads. His
    // season lines run by year, the newest last: the walk back stops at the first older season.
    block.season_home_runs = 0;
    if (league != nullptr) {
        int32_t home_runs = 0;
        const PTRARRAY& lines = player.lists().season_batting_lines;
        for (int32_t i = lines.get_count() - 1; i >= 0; --i) {
            const auto* line = lines.get_as<BASIC_BATTING_STATS>(i);
            if (line == nullptr || line->year > league->season_year) continue;
            if (line->year < league->season_year) break;
            if (line->league_id == league->league_id &&
                (line->split_id == STATS_SPLIT_OVERALL || line->split_id == 0))
                home_runs += line->hr;
        }
        block.season_home_runs = static_cast<int16_t>(std::min(home_runs, 32767));
    }
}

bool GAME::setting_covers_game(int32_t setting) const {
    if (scheduled_game != nullptr && scheduled_game->game_type == GT_ALLSTAR) return true;
    const bool human_side = (sides[0].team != nullptr && sides[0].team->human_team) ||
                            (sides[1].team != nullptr && sides[1].team->human_team);
    switch (setting) {
        case 0:
            return true;
        case 1:
            return setup.human_team_in_league != 0;
        case 2:
            return human_side || setup.parent_human[0] || setup.parent_human[1];
        case 3:
            return human_side;
        case 4:
            return league != nullptr && league->parent_league_id <= 0 && league->historical_league == 0;
        default:
            return false;
    }
}

void GAME::set_detailed_game() {
    detailed_game = !options.unattended || setting_covers_game(setup.follow_setting) ? 1 : 0;
}

// --- Small queries --------------------------------------------------------------------

int16_t GAME::get_ball_fielder() const { return get_lineup_player(ball_fielder); }

bool GAME::side_trails_by(int32_t side, int32_t runs) const {
    const int32_t behind = runs_of(1 - side) - runs_of(side);
    return behind >= 1 && behind <= runs;
}

bool GAME::is_tied_late_bottom() const {
    return runs_of(0) == runs_of(1) && batting_side == 1 && inning() >= 9;
}

bool GAME::is_game_ending() const {
    if (inning() < 9) return false;
    int32_t runs[GAME_SIDES] = {runs_of(0), runs_of(1)};
    runs[batting_side] += static_cast<int32_t>(scorers.size());
    if (outs >= 3 && batting_side == 1 && runs[1] < runs[0]) return true;
    return runs[1] > runs[0] && ((outs >= 3 && batting_side == 0) || batting_side == 1);
}

int32_t GAME::get_elapsed_minutes() const {
    double minutes = 0.0;
    for (const GAME_SIDE& side : sides) {
        for (int16_t index : side.pitchers_used) minutes += 2 + players[index].pitches_thrown / 2.0;
    }
    minutes += 1.5 * (inning() - 1) + runs_of(0) + runs_of(1) + delay_minutes;
    return round_to_int(minutes);
}

void GAME::clear_pa_pitches() {
    if (!pa_pitches.empty()) last_pitch_speed = pa_pitches.back().speed;
    pa_pitches.clear();
    has_current_pitch = 0;
}

namespace {

// The first slot of an id in a table of 2^bits slots (the multiplicative hash spreads consecutive ids).
uint32_t first_id_slot(int32_t player_id, uint32_t bits) {
    return (static_cast<uint32_t>(player_id) * 2654435769u) >> (32 - bits);
}

}  // namespace

void GAME::remember_player_id(int32_t player_id, int16_t index) {
    if (!ids_in_keys_) {
        // Nobody is found by an id of 0 or less.
        if (player_id <= 0) return;
        uint32_t slot = first_id_slot(player_id, ID_SLOT_BITS);
        while (id_slots_[slot].index_plus_one != 0) {
            // A player taken in again keeps his first index.
            if (id_slots_[slot].id == player_id) return;
            slot = (slot + 1) & (ID_SLOTS - 1);
        }
        if (id_slot_count_ < ID_SLOTS / 2) {
            id_slots_[slot] = {player_id, static_cast<int16_t>(index + 1)};
            ++id_slot_count_;
            return;
        }
        // One id more than the table takes: every player of the game goes to the sorted keys.
        ids_in_keys_ = 1;
        player_id_keys.clear();
        for (size_t i = 0; i < players.size(); ++i) {
            player_id_keys.push_back(static_cast<int64_t>(players[i].player->id) * 65536 +
                                     static_cast<int64_t>(i));
        }
        std::sort(player_id_keys.begin(), player_id_keys.end());
        return;
    }
    const int64_t key = static_cast<int64_t>(player_id) * 65536 + index;
    player_id_keys.insert(std::upper_bound(player_id_keys.begin(), player_id_keys.end(), key), key);
}

int16_t GAME::find_game_player(int32_t player_id) const {
    if (player_id <= 0) return NO_GAME_PLAYER;
    if (!ids_in_keys_) {
        // The table is at most half full: a probe ends at the id or at an empty slot.
        uint32_t slot = first_id_slot(player_id, ID_SLOT_BITS);
        while (id_slots_[slot].index_plus_one != 0) {
            const ID_SLOT& entry = id_slots_[slot];
            if (entry.id == player_id) return static_cast<int16_t>(entry.index_plus_one - 1);
            slot = (slot + 1) & (ID_SLOTS - 1);
        }
        return NO_GAME_PLAYER;
    }
    // The first key of the id: its lowest game index.
    const int64_t first = static_cast<int64_t>(player_id) * 65536;
    const auto found = std::lower_bound(player_id_keys.begin(), player_id_keys.end(), first);
    if (found == player_id_keys.end() || *found >= first + 65536) return NO_GAME_PLAYER;
    return static_cast<int16_t>(*found - first);
}

int32_t GAME::player_id_of(int16_t index) const {
    const PLAYER* player = player_of(index);
    return player != nullptr ? player->id : 0;
}

void GAME::report_error(const char* text) {
    if (quick_mode && !live_screen) {
        add_to_log_file("error_msgbox", text, true);
        ++gs_unattended_game_errors;
        return;
    }
    error_msgbox(text);
}

// --- Putting players on the field --------------------------------------------------------

void GAME::place_fielder(int32_t side, int16_t index, int32_t position, bool started) {
    GAME_PLAYER& block = players[index];
    GAME_SIDE& s = sides[side];
    if (position < 1 || position > 10) return;
    // Before the game's first pitch a position taken corrects the lineup: he plays from the first pitch at the
    // one he holds then, and the positions he held until then he never played. Taken again, his position is
    // not played twice.
    if (!started && pitch_count == 0 && block.positions_played[0] != 0) {
        if (block.game_position == position) {
            s.fielders[position] = index;
            return;
        }
        std::fill(std::begin(block.positions_played), std::end(block.positions_played), uint8_t{0});
        uint8_t* own = block.player->live_part().positions_played;
        std::fill(own, own + PLAYER_GAME_POSITIONS, uint8_t{0});
    }
    block.game_position = static_cast<uint8_t>(position);
    for (uint8_t& entry : block.positions_played) {
        if (entry == 0) {
            entry = static_cast<uint8_t>(position);
            break;
        }
    }
    block.player->set_game_position(position);
    s.fielders[position] = index;
    // What he throws reads his grade as a starter.
    if (position == GP_PITCHER) starter_grade_of(index);
    if (position <= 9) {
        if (!block.has_fielding_line) {
            block.has_fielding_line = 1;
            block.fielding.position = static_cast<int16_t>(position);
            block.fielding.g = 1;
            block.fielding.gs = started ? 1 : 0;
        }
        // His fielding so far belongs to the season line of the position he leaves.
        post_fielding(index);
        services->record_fielding_game(*block.player, stats_context, started);
    }
}

void GAME::change_lineup_defense(int32_t side, int32_t slot, int32_t position) {
    if (slot < 0 || slot >= GAME_LINEUP_SLOTS) {
        report_error("Invalid spot in change_lineup_defense!");
        return;
    }
    GAME_SIDE& s = sides[side];
    const int16_t index = s.order[slot].player;
    if (index == NO_GAME_PLAYER) {
        report_error("No Player in change_lineup_defense!");
        return;
    }
    GAME_PLAYER& block = players[index];
    if (position == GP_PITCHER && !use_dh) {
        // The player comes in to pitch and bats in the pitcher's place; the pitcher he follows leaves the game
        // unless he still holds another batting slot (a double switch keeps the batting order whole).
        const int16_t previous = s.fielders[GP_PITCHER];
        if (previous != NO_GAME_PLAYER && previous != index && players[previous].order_slot < 0)
            players[previous].player->left_game = 1;
        if (previous != index) {
            forget_introduction(block);
            stop_warming_up(side, index);
        }
        s.pitcher_batted_for = 0;
        s.fielders[GP_PITCHER] = index;
        if (std::find(s.pitchers_used.begin(), s.pitchers_used.end(), index) == s.pitchers_used.end()) {
            s.pitchers_used.push_back(index);
            block.used_in_game = 1;
            block.has_pitching_line = 1;
            block.pitching.g = 1;
            services->enter_game_as_pitcher(*block.player, stats_context, false);
        }
        place_fielder(side, index, GP_PITCHER, false);
        if (side == fielding_side) pitcher = index;
        for (GAME_ORDER_SLOT& entry : s.order) {
            if (entry.position == GP_PITCHER) entry.position = 0;
        }
        s.order[slot].position = GP_PITCHER;
        s.pitcher_slot = static_cast<int16_t>(slot);
        return;
    }
    if (block.game_position == GP_PITCHER && block.pitching.bf == 0) {
        s.pitchers_used.erase(std::remove(s.pitchers_used.begin(), s.pitchers_used.end(), index),
                              s.pitchers_used.end());
        for (uint8_t& entry : block.positions_played) {
            if (entry == GP_PITCHER) entry = 0;
        }
    }
    if (position != 0) place_fielder(side, index, position, false);
    for (GAME_ORDER_SLOT& entry : s.order) {
        if (entry.position == position) entry.position = 0;
    }
    s.order[slot].position = static_cast<uint8_t>(position);
}

// --- Adding to the lines ------------------------------------------------------------------

void GAME::add_batting(int16_t index, const BASIC_BATTING_STATS& increments) {
    if (index == NO_GAME_PLAYER) return;
    GAME_PLAYER& block = players[index];
    block.batting.add(increments);
    services->add_batting_to_lines(*block.player, increments, stats_context, player_of(pitcher));
    if (keeps_single_game_records()) offer_batting_records(index, increments);
    if (is_regular_season() && league != nullptr) add_to_league_batting(block.game_position, increments);
}

void GAME::add_pitching(int16_t index, const BASIC_PITCHING_STATS& increments) {
    add_pitching(index, increments, batter_left_side != 0);
}

void GAME::add_pitching(int16_t index, const BASIC_PITCHING_STATS& increments, bool batter_left) {
    if (index == NO_GAME_PLAYER) return;
    GAME_PLAYER& block = players[index];
    block.pitching.add(increments);
    write_pitches_thrown_before(index);
    services->add_pitching_to_lines(*block.player, increments, stats_context, batter_left);
    if (keeps_single_game_records()) offer_pitching_records(index, increments);
    if (is_regular_season() && league != nullptr) add_to_league_pitching(increments);
}
