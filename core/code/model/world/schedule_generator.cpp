// The schedule generator: the circle method, series, home and away passes and the placing of the games.
#include "model/world/schedule_generator.h"

#include <algorithm>
#include <map>
#include <new>
#include <string>

#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"

namespace {

constexpr const char* SCHEDULE_GENERATOR_LOG_NAME = "Schedule Generator";
// Caps the passes of even_out_series(), since passes can undo each other: a team with 82 home
// games against a half of 81 can give up a series of three, drop to 79 and be short itself in
// turn.
constexpr int32_t MAX_EVEN_OUT_PASSES = 500;
// Full walks round the game list without a flip after which even_out_by_flipping_games() gives up
// on a pair of teams.
constexpr int32_t LAPS_WITHOUT_CHANGE = 5;

// Rows of the team grid.
constexpr int32_t ROW_TEAM_ID = 0;
constexpr int32_t ROW_AWAY = 3;
constexpr int32_t ROW_HOME = 4;
// The grid is addressed as (team slot, row), so the rows are its second axis.
constexpr int32_t TEAM_GRID_ROWS = 6;

}  // namespace

// A zero-filled table of up to three axes whose every access is checked: an
// index out of range is logged and counted, a read gives 0 and a write is
// skipped.
template <typename T>
class SCHEDULE_GENERATOR2::GRID {
public:
    // The counter is held by reference and shared by all the grids of a generator, so it must
    // outlive them; place() reports its total.
    GRID(const char* name, int32_t size_x, int32_t size_y, int32_t size_z, int32_t& invalid)
        : name_(name), size_x_(size_x), size_y_(size_y), size_z_(size_z), invalid_(invalid) {
        // Multiplied in 64 bits so that large sizes don't overflow; a negative size counts as 0
        // and gives an empty table.
        const int64_t count =
            static_cast<int64_t>(std::max(size_x, 0)) * std::max(size_y, 0) * std::max(size_z, 0);
        // The nothrow form gives a null pointer instead of an exception, and the trailing
        // parentheses zero the elements.
        data_ = count > 0 ? new (std::nothrow) T[static_cast<size_t>(count)]() : nullptr;
        // An empty table counts as good although it has no storage: every access to it fails the
        // range check in index().
        ok_ = count == 0 || data_ != nullptr;
    }
    ~GRID() { delete[] data_; }
    // The grid owns its raw array, so a copy would delete the same array twice.
    GRID(const GRID&) = delete;
    GRID& operator=(const GRID&) = delete;

    bool ok() const { return ok_; }
    // Writes without going through index(), so ok() must be checked first: after a failed
    // allocation the sizes are still set while the data pointer is null.
    void fill(T value) {
        for (int64_t i = 0; i < static_cast<int64_t>(size_x_) * size_y_ * size_z_; ++i) data_[i] = value;
    }
    // A refused read gives 0, which can also be a real value such as slot 0; only the shared
    // counter and the log tell the two apart.
    T get(int32_t x, int32_t y, int32_t z = 0) const {
        const int64_t at = index(x, y, z);
        return at >= 0 ? data_[at] : T();
    }
    void set(int32_t x, int32_t y, T value) { set(x, y, 0, value); }
    void set(int32_t x, int32_t y, int32_t z, T value) {
        const int64_t at = index(x, y, z);
        if (at >= 0) data_[at] = value;
    }

private:
    // Gives the position in the flat array, or -1 after logging. Only the first axis out of range
    // is named, and a table without data is reported as "x".
    int64_t index(int32_t x, int32_t y, int32_t z) const {
        const char* axis = nullptr;
        if (x < 0 || x >= size_x_) {
            axis = "x";
        } else if (y < 0 || y >= size_y_) {
            axis = "y";
        } else if (z < 0 || z >= size_z_) {
            axis = "z";
        }
        // The x axis runs fastest: in a 4 by 3 table, (1, 2, 0) lies at 1 + 4 * 2 = 9.
        if (axis == nullptr && data_ != nullptr)
            return x + static_cast<int64_t>(size_x_) * (y + static_cast<int64_t>(size_y_) * z);
        // A const method may count here because the member is a reference: the counter itself lies
        // outside the grid.
        ++invalid_;
        add_to_log_file(SCHEDULE_GENERATOR_LOG_NAME,
                        (std::string(name_) + " - invalid element_" + (axis != nullptr ? axis : "x")).c_str(),
                        false);
        return -1;
    }

    const char* name_;
    int32_t size_x_;
    int32_t size_y_;
    int32_t size_z_;
    int32_t& invalid_;
    T* data_ = nullptr;
    bool ok_ = false;
};

// The working tables of one sub-league, from the pairing to the last pass.
struct SCHEDULE_GENERATOR2::SUB_LEAGUE_BUILD {
    // The second axis of the series tables is the turn, not the game. It is sized by the games per
    // team because a series has at least one game, so there are never more turns than games.
    SUB_LEAGUE_BUILD(int32_t teams, int32_t games, int32_t& invalid)
        : team_count(teams),
          team_grid("ARRAY_2D_LONG", teams, TEAM_GRID_ROWS, 1, invalid),
          series_opponent("ARRAY_2D_SHORT", teams, games, 1, invalid),
          series_length("ARRAY_2D_SHORT", teams, games, 1, invalid),
          series_loc("ARRAY_2D_CBOOL", teams, games, 1, invalid) {}

    int32_t team_count = 0;
    GRID<int32_t> team_grid;
    // Opponent's 0-based slot at each turn, -2 for none. Every series is stored twice, once under
    // each team, so a change to one entry needs the matching change to the other.
    GRID<int16_t> series_opponent;
    // Games in the series, the same number in both teams' entries; -1 where the team is idle.
    GRID<int16_t> series_length;
    // 1 when the slot's team is at home, 0 when it is away or idle, so the length must be checked
    // before a 0 is read as away.
    GRID<uint8_t> series_loc;
    // The games this build created, in the world's list order.
    std::vector<SCHEDULED_GAME*> games;

    int32_t team_id(int32_t slot) const { return team_grid.get(slot, ROW_TEAM_ID); }
    int32_t home(int32_t slot) const { return team_grid.get(slot, ROW_HOME); }
    int32_t slot_of(int32_t id) const {
        for (int32_t s = 0; s < team_count; ++s) {
            if (team_id(s) == id) return s;
        }
        return -1;
    }
    // One home game passes from the surplus team to the deficit team.
    void move_home_game(int32_t from, int32_t to) {
        team_grid.set(to, ROW_HOME, team_grid.get(to, ROW_HOME) + 1);
        team_grid.set(to, ROW_AWAY, team_grid.get(to, ROW_AWAY) - 1);
        team_grid.set(from, ROW_HOME, team_grid.get(from, ROW_HOME) - 1);
        team_grid.set(from, ROW_AWAY, team_grid.get(from, ROW_AWAY) + 1);
    }
};

namespace {

using BUILD = SCHEDULE_GENERATOR2::SUB_LEAGUE_BUILD;

// Home and away games of one team slot from its series.
void count_home_and_away(BUILD& build, int32_t slot, int32_t games) {
    int32_t home = 0;
    int32_t away = 0;
    for (int32_t t = 0; t < games; ++t) {
        const int32_t length = build.series_length.get(slot, t);
        // A team without an opponent at this turn has length -1, which must not be added to the
        // totals.
        if (length <= 0) continue;
        if (build.series_loc.get(slot, t) != 0) {
            home += length;
        } else {
            away += length;
        }
    }
    build.team_grid.set(slot, ROW_HOME, home);
    build.team_grid.set(slot, ROW_AWAY, away);
}

void count_all(BUILD& build, int32_t games) {
    for (int32_t slot = 0; slot < build.team_count; ++slot) count_home_and_away(build, slot, games);
}

// Pass 1: whole series change sides until every team has half its games at
// home, as far as series of the right length allow.
void even_out_series(BUILD& build, int32_t games) {
    // The games per team were rounded up to an even number in the constructor, so the half is
    // exact.
    const int32_t half = games / 2;
    // Both flags start true only to let the first pass run; the loop then ends once no team is
    // short or a whole pass changed nothing.
    bool deficit_seen = true;
    bool changed = true;
    for (int32_t pass = 0; pass < MAX_EVEN_OUT_PASSES && deficit_seen && changed; ++pass) {
        deficit_seen = false;
        changed = false;
        for (int32_t j = 0; j < build.team_count; ++j) {
            if (build.home(j) >= half) continue;
            int32_t deficit = half - build.home(j);
            deficit_seen = true;
            for (int32_t k = 0; k < build.team_count && deficit > 0; ++k) {
                // Only a team above half gives up home games, but it may fall below half by doing
                // so; a later pass then treats it as short.
                if (k == j || build.home(k) <= half) continue;
                for (int32_t t = 0; t < games; ++t) {
                    const int32_t length = build.series_length.get(j, t);
                    // Looks for a series that j plays away at k and that is no longer than the
                    // deficit, so that j never rises above half.
                    if (build.series_opponent.get(j, t) != k || build.series_loc.get(j, t) != 0 ||
                        length <= 0 || length > deficit) {
                        continue;
                    }
                    // Both entries of the series must flip together, or the two teams would both
                    // be at home.
                    build.series_loc.set(j, t, 1);
                    build.series_loc.set(k, t, 0);
                    count_home_and_away(build, j, games);
                    count_home_and_away(build, k, games);
                    changed = true;
                    deficit -= length;
                    // At most one series is taken from each opponent per pass, which spreads the
                    // changes over several opponents.
                    break;
                }
            }
        }
    }
    // Later passes adjust these totals game by game through move_home_game() and don't recount
    // them.
    count_all(build, games);
}

// Deleted and played games, and games of another type, must keep their teams.
bool is_open_game(const SCHEDULED_GAME* game, int32_t game_type) {
    return game != nullptr && game->deleted == 0 && game->played == 0 && game->game_type == game_type;
}

// Pass 2: single games flip sides between a team short of home games and
// one with too many.
void even_out_by_flipping_games(BUILD& build, int32_t games_per_team, int32_t game_type) {
    const int32_t half = games_per_team / 2;
    const int32_t count = static_cast<int32_t>(build.games.size());
    // Without games there is no valid range for the random start and the modulo below would divide
    // by zero.
    if (count == 0) return;
    for (int32_t i = 0; i < build.team_count; ++i) {
        // Positive when the team is short of home games, negative when it has too many: 79 of 81
        // gives 2, and 83 gives -2.
        int32_t need = half - build.home(i);
        for (int32_t j = 0; j < build.team_count && need != 0; ++j) {
            if (j == i) continue;
            if (!((need > 0 && build.home(j) > half) || (need < 0 && build.home(j) < half))) continue;
            // Puts both cases into one form, so that the code below always moves a home game from
            // surplus to deficit.
            const int32_t deficit = need > 0 ? i : j;
            const int32_t surplus = need > 0 ? j : i;
            const int32_t deficit_id = build.team_id(deficit);
            const int32_t surplus_id = build.team_id(surplus);
            // Starts at a random game, so that the flips don't all gather at the beginning of the
            // season.
            const int32_t start = random_in_range(0, count - 1);
            int32_t k = start;
            int32_t laps = 0;
            while (need != 0 && laps < LAPS_WITHOUT_CHANGE) {
                // Stops as soon as either team reaches half, so this pass never carries a team
                // past the half.
                if (build.home(deficit) >= half || build.home(surplus) <= half) break;
                SCHEDULED_GAME* game = build.games[static_cast<size_t>(k)];
                if (is_open_game(game, game_type) && game->away_team == deficit_id &&
                    game->home_team == surplus_id) {
                    // Only the sides change; the date and the pairing stay, so no team gets a
                    // second game on that day.
                    game->home_team = deficit_id;
                    game->away_team = surplus_id;
                    build.move_home_game(surplus, deficit);
                    need += need > 0 ? -1 : 1;
                    laps = 0;
                }
                // Wraps round to the front of the list; a lap is complete when the walk is back at
                // its starting game.
                k = (k + 1) % count;
                if (k == start) ++laps;
            }
        }
    }
}

// Pass 3: a team short of home games takes the home side from a team with
// too many on a day both play, the opponents changing games.
void even_out_by_swapping_games(BUILD& build, int32_t games_per_team, int32_t game_type) {
    const int32_t half = games_per_team / 2;
    // The build's games of each day, in list order.
    std::map<int32_t, std::vector<SCHEDULED_GAME*>> by_day;
    for (SCHEDULED_GAME* game : build.games) {
        // The key is the date as one number, 1 April 2030 giving 20300401. The swaps below don't
        // change dates, so the map stays valid throughout.
        by_day[game->year * 10000 + game->month * 100 + game->day].push_back(game);
    }
    for (int32_t i = 0; i < build.team_count; ++i) {
        int32_t need = half - build.home(i);
        for (int32_t j = 0; j < build.team_count && need != 0; ++j) {
            if (j == i) continue;
            if (!((need > 0 && build.home(j) > half) || (need < 0 && build.home(j) < half))) continue;
            const int32_t deficit = need > 0 ? i : j;
            const int32_t surplus = need > 0 ? j : i;
            const int32_t deficit_id = build.team_id(deficit);
            const int32_t surplus_id = build.team_id(surplus);
            for (SCHEDULED_GAME* s : build.games) {
                if (need == 0 || build.home(deficit) >= half || build.home(surplus) <= half) break;
                // Direct meetings of the two teams are left out, since turning them round is the
                // work of the pass before.
                if (!is_open_game(s, game_type) || s->home_team != surplus_id || s->away_team == deficit_id)
                    continue;
                SCHEDULED_GAME* u = nullptr;
                for (SCHEDULED_GAME* candidate : by_day[s->year * 10000 + s->month * 100 + s->day]) {
                    // With S hosting X and H hosting D, the result is D hosting S and H hosting X.
                    // X stays away and H stays at home, so only D and S change their totals. If H
                    // were X, X would end up playing itself.
                    if (is_open_game(candidate, game_type) && candidate->away_team == deficit_id &&
                        candidate->home_team != surplus_id && candidate->home_team != s->away_team) {
                        u = candidate;
                        break;
                    }
                }
                if (u == nullptr) continue;
                // Saved first because the next lines overwrite it; this team takes the place of
                // the deficit team in the other game.
                const int32_t former_away = s->away_team;
                s->home_team = deficit_id;
                s->away_team = surplus_id;
                u->away_team = former_away;
                build.move_home_game(surplus, deficit);
                need += need > 0 ? -1 : 1;
            }
        }
    }
}

}  // namespace

// An odd number of games is rounded up, 81 becoming 82, so that home and away can be equal. The
// series length is at least 1 because build_series() divides by it. An unknown league shows an
// error box, and prepare() then returns false.
SCHEDULE_GENERATOR2::SCHEDULE_GENERATOR2(int32_t league_id, int32_t games_per_team,
                                         const CALENDAR_DATE& start_date, int32_t typical_series,
                                         int32_t game_type)
    : games_per_team_(games_per_team + (games_per_team % 2 != 0 ? 1 : 0)),
      typical_series_(std::max(typical_series, 1)),
      game_type_(game_type),
      start_date_(start_date) {
    league_ = lookups().league(league_id);
    if (league_ == nullptr) error_msgbox("SCHEDULE_GENERATOR2::SCHEDULE_GENERATOR2 - invalid league id");
}

// Defined here, where SUB_LEAGUE_BUILD is a complete type, as deleting the owned builds requires.
SCHEDULE_GENERATOR2::~SCHEDULE_GENERATOR2() = default;

void SCHEDULE_GENERATOR2::log(const char* ending) const {
    const std::string text =
        "League = " + std::string(league_ != nullptr ? league_->name.c_str() : "") + ending;
    add_to_log_file(SCHEDULE_GENERATOR_LOG_NAME, text.c_str(), false);
}

// All pairing happens in prepare(), before place() deletes or creates a game, so a failure there
// leaves the existing games alone.
bool SCHEDULE_GENERATOR2::generate() {
    if (!prepare()) return false;
    place();
    return true;
}

bool SCHEDULE_GENERATOR2::prepare() {
    builds_.clear();
    shortfall_.clear();
    invalid_indices_ = 0;
    if (league_ == nullptr) return false;
    log(" - generate schedule");
    if (game_type_ == GT_REGULAR) {
        log(" - game type = GT_REGULAR");
    } else if (game_type_ == GT_SPRING) {
        log(" - game type = GT_SPRING");
    } else {
        log((" - game type = " + std::to_string(game_type_)).c_str());
    }
    // Counts as success, but no builds exist, so place() neither deletes nor creates games.
    if (league_->get_team_count(-1) == 0) {
        log(" - No teams! Didn't generate a schedule");
        return true;
    }
    // Checked for all sub-leagues before the first build: a single empty one stops the generation
    // for the whole league.
    for (int32_t s = 0; s < league_->sub_leagues.get_count(); ++s) {
        if (league_->get_team_count(s) == 0) {
            log((", sub league " + std::to_string(s + 1) + " - No teams! Didn't generate a schedule")
                    .c_str());
            return true;
        }
    }
    for (int32_t s = 0; s < league_->sub_leagues.get_count(); ++s) {
        std::vector<int32_t> team_ids;
        PTRARRAY teams;
        league_->get_sub_league_teams(teams, s);
        for (int32_t i = 0; i < teams.get_count(); ++i) team_ids.push_back(teams.get_as<TEAM>(i)->team_id);
        auto build = std::make_unique<SUB_LEAGUE_BUILD>(static_cast<int32_t>(team_ids.size()),
                                                        games_per_team_, invalid_indices_);
        // Must come before build_series(), whose fill() calls need allocated tables.
        if (!build->team_grid.ok() || !build->series_opponent.ok() || !build->series_length.ok() ||
            !build->series_loc.ok()) {
            if (!build->series_opponent.ok()) error_msgbox("Could not create series array");
            if (!build->series_length.ok()) error_msgbox("Could not create series_length array");
            if (!build->series_loc.ok()) error_msgbox("Could not create series loc array");
            if (!build->team_grid.ok()) error_msgbox("Could not create team grid");
            builds_.clear();
            return false;
        }
        // The pairing works on slots alone, so shuffling the ids gives different match-ups from
        // run to run.
        random_shuffle(team_ids.data(), static_cast<int32_t>(team_ids.size()));
        for (size_t i = 0; i < team_ids.size(); ++i)
            build->team_grid.set(static_cast<int32_t>(i), ROW_TEAM_ID, team_ids[i]);
        if (!build_series(s, *build)) {
            builds_.clear();
            return false;
        }
        // One build per sub-league and none skipped, so an index into this list is also the
        // sub-league's index, as place() assumes.
        builds_.push_back(std::move(build));
    }
    return true;
}

// Pairs the slots turn by turn, spreads the games over series lengths, writes both teams' entries
// and evens out the sides. With 4 teams the turns are 1-2 and 3-4, then 3-1 and 2-4, then 2-3 and
// 1-4, after which the cycle repeats.
bool SCHEDULE_GENERATOR2::build_series(int32_t sub_league_index, SUB_LEAGUE_BUILD& build) {
    (void)sub_league_index;
    const int32_t n = build.team_count;
    const int32_t games = games_per_team_;
    const int32_t series = typical_series_;
    const int32_t pairs = (n + 1) / 2;

    // The circle: position p (1-based) holds a 1-based team slot.
    GRID<int16_t> circle("ARRAY_2D_SHORT", n + 1, 1, 1, invalid_indices_);
    // Addressed by turn, pair and side, 1 for home and 2 for away. Turns and pairs count from 1,
    // hence the extra element on each axis.
    GRID<int16_t> turn_pairs("ARRAY_3D_SHORT", games + 1, pairs + 1, 3, invalid_indices_);
    if (!circle.ok() || !turn_pairs.ok()) {
        error_msgbox("Could not create series array");
        return false;
    }
    for (int32_t p = 1; p <= n; ++p) circle.set(p, 0, static_cast<int16_t>(p));
    // Pairs formed by folding positions 1 to e together. With 6 teams c is 2, e is 4 and f is 5: 1
    // meets 4, 2 meets 3, and 5 meets the fixed position 6. With 5 teams position 5 is left over.
    const int32_t c = (n - 1) / 2;
    const int32_t e = n % 2 == 0 ? n - 2 : n - 1;
    const int32_t f = n % 2 == 0 ? n - 1 : n;
    // Rounded up, so that a remainder gets a turn of its own.
    const int32_t turns = games / series + (games % series != 0 ? 1 : 0);

    int32_t orientation = 1;
    if (random_percent_chance(50)) orientation = 2;
    for (int32_t r = 1; r <= turns; ++r) {
        int32_t other = 1;
        // The variable is both this turn's side and the memory for the next, so home and away
        // alternate by turn for each pair of positions.
        if (orientation == 1) {
            orientation = 2;
            other = 1;
        } else {
            orientation = 1;
            other = 2;
        }
        for (int32_t j = 1; j <= c; ++j) {
            turn_pairs.set(r, j, orientation, circle.get(j, 0));
            turn_pairs.set(r, j, other, circle.get(e + 1 - j, 0));
        }
        if (n % 2 == 0) {
            const bool even_turn = r % 2 == 0;
            // The team at position n never rotates; it is at home on odd turns and away on even
            // ones.
            turn_pairs.set(r, c + 1, 1, circle.get(even_turn ? f : n, 0));
            turn_pairs.set(r, c + 1, 2, circle.get(even_turn ? n : f, 0));
        } else {
            turn_pairs.set(r, c + 1, 1, circle.get(f, 0));
            // Marks the idle team of an odd-sized sub-league; the loop that fills the series
            // tables skips this pair.
            turn_pairs.set(r, c + 1, 2, -1);
        }
        // Rotates positions 1 to f by one. The last value is saved first and the copying runs
        // downwards, so nothing is overwritten before it has moved.
        const int16_t last = circle.get(f, 0);
        for (int32_t p = f; p >= 2; --p) circle.set(p, 0, circle.get(p - 1, 0));
        circle.set(1, 0, last);
    }

    build.series_opponent.fill(-2);
    build.series_length.fill(-1);
    build.series_loc.fill(0);

    // Series one game longer or shorter make up a remainder.
    int32_t odd_count = 0;
    int32_t odd_length = series;
    if (games % series != 0) {
        // For 160 games in series of 3, two series of 4 leave 152, which 3 doesn't divide, but two
        // series of 2 leave 156, which it does. If no count fits, the last series is simply cut
        // short.
        for (int32_t m : {2, 4, 6}) {
            if ((games - m * (series + 1)) % series == 0) {
                odd_count = m;
                odd_length = series + 1;
                break;
            }
            if ((games - m * (series - 1)) % series == 0) {
                odd_count = m;
                odd_length = series - 1;
                break;
            }
        }
    }
    int32_t remaining = games;
    int32_t odd_used = 0;
    for (int32_t r = 1; r <= games; ++r) {
        int32_t length = series;
        // The odd lengths go to turns 1, 3, 5 and so on, which keeps them apart.
        if (r % 2 == 1 && odd_used < odd_count) {
            length = odd_length;
            ++odd_used;
        }
        const int32_t used = std::min(length, remaining);
        if (r <= turns) {
            // Nothing is stored once the games are used up: 158 games in threes give 53 turns, but
            // two series of 4 and fifty of 3 fill only 52.
            for (int32_t j = 1; j <= pairs && used >= 1; ++j) {
                const int32_t h = turn_pairs.get(r, j, 1);
                const int32_t g = turn_pairs.get(r, j, 2);
                if (h == 0 || g == -1) continue;
                // Slots and turns change here from counting from 1 to counting from 0.
                build.series_opponent.set(h - 1, r - 1, static_cast<int16_t>(g - 1));
                build.series_length.set(h - 1, r - 1, static_cast<int16_t>(used));
                build.series_loc.set(h - 1, r - 1, 1);
                build.series_opponent.set(g - 1, r - 1, static_cast<int16_t>(h - 1));
                build.series_length.set(g - 1, r - 1, static_cast<int16_t>(used));
                build.series_loc.set(g - 1, r - 1, 0);
            }
        }
        remaining -= used;
    }
    // even_out_series() reads the home totals, so they must be counted first.
    count_all(build, games);
    even_out_series(build, games);
    return true;
}

void SCHEDULE_GENERATOR2::place() {
    if (league_ == nullptr) return;
    for (size_t s = 0; s < builds_.size(); ++s) {
        SUB_LEAGUE_BUILD& build = *builds_[s];
        // Only a regular season replaces the sub-league's earlier games; other types are added
        // beside what is there.
        if (game_type_ == GT_REGULAR) league_->delete_season_games(static_cast<int32_t>(s));
        place_sub_league(build);
        // Needs the games just placed. Flipping comes before swapping because it keeps the
        // pairings, while swapping changes who meets whom.
        even_out_by_flipping_games(build, games_per_team_, game_type_);
        even_out_by_swapping_games(build, games_per_team_, game_type_);
        for (int32_t slot = 0; slot < build.team_count; ++slot) {
            const int32_t played = build.team_grid.get(slot, ROW_HOME) + build.team_grid.get(slot, ROW_AWAY);
            // Happens with an odd number of teams: with 5 teams, 162 games and series of 3, a team
            // sits out 10 or 11 of 54 turns and gets 132 or 129 games.
            if (played < games_per_team_) shortfall_.push_back({build.team_id(slot), played});
        }
    }
    if (!builds_.empty()) log(" - SUCCESSFULLY generated a schedule");
    if (!shortfall_.empty()) {
        int32_t fewest = games_per_team_;
        for (const SCHEDULE_SHORT_TEAM& team : shortfall_) fewest = std::min(fewest, team.games);
        log((" - " + std::to_string(shortfall_.size()) + " teams get fewer than " +
             std::to_string(games_per_team_) + " games, the fewest " + std::to_string(fewest))
                .c_str());
    }
    if (invalid_indices_ > 0) {
        error_msgbox("SCHEDULE_GENERATOR2::generate - invalid grid indices",
                     (std::to_string(invalid_indices_) + " invalid indices, see the log").c_str());
    }
    // Frees the working tables; the list of short teams stays until the next prepare().
    builds_.clear();
}

void SCHEDULE_GENERATOR2::place_sub_league(SUB_LEAGUE_BUILD& build) {
    WORLD* world = lookups().world();
    if (world == nullptr) return;
    // Games are never placed before the world's current date. The member itself moves, so later
    // sub-leagues start from the same day.
    if (start_date_.is_earlier_than(world->current_date)) start_date_ = world->current_date;
    CALENDAR_DATE running = start_date_;
    int32_t day_counter = 0;
    int32_t free_slot_search = 0;
    const bool allstar_break = game_type_ == GT_REGULAR && league_->allstar_game != 0;
    CALENDAR_DATE target = start_date_;
    // With 162 games the target is 80 days after the start.
    target.add_days(games_per_team_ / 2 - 1);
    bool break_pending = allstar_break;

    for (int32_t t = 0; t < games_per_team_; ++t) {
        // Stays 0 for turns without any series, so the empty turns at the end don't move the date.
        int32_t longest = 0;
        for (int32_t slot = 0; slot < build.team_count; ++slot) {
            const int32_t length = build.series_length.get(slot, t);
            if (length <= 0) continue;
            longest = std::max(longest, length);
            // Each series has an entry under both teams; creating games only from the home entry
            // avoids doubling them.
            if (build.series_loc.get(slot, t) == 0) continue;
            const int32_t home_id = build.team_id(slot);
            const int32_t away_id = build.team_id(build.series_opponent.get(slot, t));
            CALENDAR_DATE day = running;
            for (int32_t g = 0; g < length; ++g) {
                auto* game = new SCHEDULED_GAME;
                game->league_id = league_->league_id;
                game->home_team = home_id;
                game->away_team = away_id;
                game->game_type = static_cast<int16_t>(game_type_);
                game->day = static_cast<uint8_t>(day.day);
                game->month = static_cast<uint8_t>(day.month);
                game->year = static_cast<uint16_t>(day.year);
                game->assign_random_time();
                // Only games the world's list accepted are kept for the later passes.
                if (add_scheduled_game(world->scheduled_games, game, free_slot_search))
                    build.games.push_back(game);
                day.add_days(1);
            }
        }
        // All teams wait for the longest series, so every series of a turn starts on the same day
        // and no team plays twice in a day.
        running.add_days(longest);
        if (break_pending && target.is_set() && running.is_same_day_or_later(target)) {
            // If the next series would start on 8 July, the All-Star game falls on 9 July and play
            // resumes on 11 July. The break also counts as rest, so the day counter starts again.
            league_->allstar_date = running;
            league_->allstar_date.add_days(1);
            running.add_days(3);
            day_counter = 0;
            break_pending = false;
        } else {
            day_counter += longest;
            // Gives a day off after at least 12 days of play: with series of 3, after every fourth
            // series.
            if (day_counter > 11) {
                running.add_days(1);
                day_counter = 0;
            }
        }
    }
    // The passes walk the build's games in the world's list order.
    std::stable_sort(
        build.games.begin(), build.games.end(),
        [](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b) { return a->game_id < b->game_id; });
}
