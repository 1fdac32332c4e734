// Statistics clean-up by league: dropping the details the world's options do not keep, a league's records,
// and re-homing records of vanished leagues.
//
// A record belongs to league L when L is 0 or its league id is L; it is of
// the current season when its year is L's season year (every year counts
// when L is 0 or names no league). The world's three keep-career options
// decide which season details survive; without a world every detail is kept.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/league/league.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"

namespace {

// Deletes (as T) every element for which drop answers true, keeping the
// order of the others; one pass over the list.
template <typename T, typename DROP>
void delete_where(PTRARRAY& list, DROP drop) {
    int32_t kept = 0;
    const int32_t count = list.get_count();
    for (int32_t i = 0; i < count; ++i) {
        T* element = list.get_as<T>(i);
        if (element != nullptr && drop(*element)) {
            delete element;
        } else {
            list.set_at(kept++, element);
        }
    }
    PTRARRAY::ELEMENT_DESTRUCTOR destructor = list.get_element_destructor();
    list.set_element_destructor(nullptr);
    for (int32_t i = count - 1; i >= kept; --i) list.remove_at(i);
    list.set_element_destructor(destructor);
}

// Which records of a clean-up are concerned.
struct LEAGUE_FILTER {
    int32_t league_id = 0;
    bool every_year = true;
    int32_t season_year = 0;

    explicit LEAGUE_FILTER(int32_t id) : league_id(id) {
        if (id == 0) return;
        const LEAGUE* league = lookups().league(id);
        if (league == nullptr) return;
        every_year = false;
        season_year = league->season_year;
    }
    bool belongs(int32_t record_league) const { return league_id == 0 || record_league == league_id; }
    bool current(int32_t year) const { return every_year || year == season_year; }
};

// The league of a scheduled game; false when the game no longer exists.
bool find_game_league(int32_t game_id, int32_t& league_id) {
    if (lookups().world() == nullptr) return false;
    const SCHEDULED_GAME* game = lookups().world()->scheduled_games.get_as<SCHEDULED_GAME>(game_id - 1);
    if (game == nullptr || game->deleted != 0) return false;
    league_id = game->league_id;
    return true;
}

// The three keep-career options: 0 "Keep none", 1 "Major Leagues only", 2 "Keep all".
constexpr uint8_t KEEP_MAJOR_ONLY = 1;
constexpr uint8_t KEEP_ALL = 2;
struct KEEP_OPTIONS {
    uint8_t splits = KEEP_ALL;
    uint8_t fielding = KEEP_ALL;
    uint8_t postseason = KEEP_ALL;
};

KEEP_OPTIONS get_keep_options() {
    KEEP_OPTIONS options;
    if (lookups().world() == nullptr) return options;
    const WORLD& world = *lookups().world();
    options.splits = world.keep_career_splits;
    options.fielding = world.keep_career_fielding_stats;
    options.postseason = world.keep_career_postseason_stats;
    return options;
}

// A season detail survives when its option keeps it: "Keep all", or
// "Major Leagues only" for the listed levels.
bool option_keeps(uint8_t option, int32_t level, bool also_level_7) {
    if (option == KEEP_ALL) return true;
    if (option == KEEP_MAJOR_ONLY) return level == 1 || (also_level_7 && level == 7);
    return false;
}

// Which kinds of season line the world's options drop, whatever their league and year.
struct DETAILS_THE_OPTIONS_DROP {
    KEEP_OPTIONS options = get_keep_options();

    bool split(int32_t level, int32_t split_id) const {
        if ((split_id == STATS_SPLIT_VERSUS_LEFT || split_id == STATS_SPLIT_VERSUS_RIGHT) &&
            !option_keeps(options.splits, level, false)) {
            return true;
        }
        return split_id == STATS_SPLIT_PLAYOFFS && !option_keeps(options.postseason, level, false);
    }
    bool fielding(int32_t level) const { return !option_keeps(options.fielding, level, true); }
};

// Which season lines a league's turn drops by the world's options.
struct SEASON_DETAILS_DROPPED {
    const LEAGUE_FILTER& filter;
    DETAILS_THE_OPTIONS_DROP kinds;

    bool season_detail(int32_t record_league, int32_t year) const {
        return filter.belongs(record_league) && filter.current(year);
    }
    bool split(int32_t record_league, int32_t year, int32_t level, int32_t split_id) const {
        return season_detail(record_league, year) && kinds.split(level, split_id);
    }
    bool fielding(const BASIC_FIELDING_STATS& r) const {
        return season_detail(r.league_id, r.year) && kinds.fielding(r.level_id);
    }
};

// The keep-career options as one code, never 0.
uint32_t options_code(const KEEP_OPTIONS& options) {
    return 1U << 24 | static_cast<uint32_t>(options.splits) << 16 |
           static_cast<uint32_t>(options.fielding) << 8 | options.postseason;
}

}  // namespace

void PLAYER::drop_statistics_details(int32_t league) {
    // Without lists he holds none of what goes.
    if (!lists_) return;
    const LEAGUE_FILTER filter(league);
    delete_where<BASIC_BATTING_STATS>(lists_part().game_batting_lines, [&](const BASIC_BATTING_STATS& r) {
        return filter.belongs(r.league_id);
    });
    delete_where<BASIC_PITCHING_STATS>(lists_part().game_pitching_lines, [&](const BASIC_PITCHING_STATS& r) {
        return filter.belongs(r.league_id);
    });
    delete_where<SHORT_BATTING_STATS>(lists_part().at_bats, [&](const SHORT_BATTING_STATS& r) {
        int32_t game_league = 0;
        return !find_game_league(r.game_id, game_league) || filter.belongs(game_league);
    });
    if (league == 0) {
        lists_part().game_batting_lines.clear();
        lists_part().game_pitching_lines.clear();
        lists_part().at_bats.clear();
        ptrarray_delete_all<INDIVIDUAL_BATTING_STATS>(lists_part().individual_batting_lines);
    }

    const SEASON_DETAILS_DROPPED dropped{filter, DETAILS_THE_OPTIONS_DROP{}};
    delete_where<BASIC_BATTING_STATS>(lists_part().season_batting_lines, [&](const BASIC_BATTING_STATS& r) {
        return dropped.split(r.league_id, r.year, r.level_id, r.split_id);
    });
    delete_where<BASIC_PITCHING_STATS>(lists_part().season_pitching_lines,
                                       [&](const BASIC_PITCHING_STATS& r) {
                                           return dropped.split(r.league_id, r.year, r.level_id, r.split_id);
                                       });
    delete_where<BASIC_FIELDING_STATS>(lists_part().season_fielding_lines,
                                       [&](const BASIC_FIELDING_STATS& r) { return dropped.fielding(r); });
}

void PLAYER::note_what_the_turn_trims() {
    released_trim_options_ = 0;
    released_droppable_newest_year_ = 0;
    if (lookups().world() == nullptr) return;
    const PLAYER_STATS_LISTS& held = lists();
    // Any game line or plate appearance may be a turned league's.
    if (held.game_batting_lines.get_count() + held.game_pitching_lines.get_count() +
            held.at_bats.get_count() !=
        0)
        return;
    // A league's turn drops the lines of these kinds that are its own and of its season year: one walk finds
    // the newest year of any of them, in whatever league.
    const DETAILS_THE_OPTIONS_DROP kinds;
    int32_t newest = INT32_MIN;
    for (int32_t i = 0; i < held.season_batting_lines.get_count(); ++i) {
        const auto* r = held.season_batting_lines.get_as<BASIC_BATTING_STATS>(i);
        if (r != nullptr && kinds.split(r->level_id, r->split_id))
            newest = std::max<int32_t>(newest, r->year);
    }
    for (int32_t i = 0; i < held.season_pitching_lines.get_count(); ++i) {
        const auto* r = held.season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
        if (r != nullptr && kinds.split(r->level_id, r->split_id))
            newest = std::max<int32_t>(newest, r->year);
    }
    for (int32_t i = 0; i < held.season_fielding_lines.get_count(); ++i) {
        const auto* r = held.season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        if (r != nullptr && kinds.fielding(r->level_id)) newest = std::max<int32_t>(newest, r->year);
    }
    released_trim_options_ = options_code(kinds.options);
    released_droppable_newest_year_ = newest;
}

bool PLAYER::released_lists_untrimmed_at(int32_t season_year) const {
    return released_trim_options_ != 0 && lookups().world() != nullptr &&
           released_trim_options_ == options_code(get_keep_options()) &&
           released_droppable_newest_year_ < season_year;
}

void PLAYER::drop_turned_game_records() {
    if (lists().game_batting_lines.get_count() + lists().game_pitching_lines.get_count() +
            lists().at_bats.get_count() ==
        0)
        return;
    // A league the lookups do not know (none without a world) is left to its own clean-up.
    const auto turned = [](int32_t league_id, int32_t year) {
        const LEAGUE* league = lookups().league(league_id);
        return league != nullptr && league->season_year > year;
    };
    delete_where<BASIC_BATTING_STATS>(lists_part().game_batting_lines, [&](const BASIC_BATTING_STATS& r) {
        return turned(r.league_id, r.year);
    });
    delete_where<BASIC_PITCHING_STATS>(lists_part().game_pitching_lines, [&](const BASIC_PITCHING_STATS& r) {
        return turned(r.league_id, r.year);
    });
    // A plate appearance names its game alone, whose slot the next schedule reuses: they go together once
    // no game of the season is left.
    if (lists().game_batting_lines.get_count() == 0 && lists().game_pitching_lines.get_count() == 0)
        ptrarray_delete_all<SHORT_BATTING_STATS>(lists_part().at_bats);
    for (PTRARRAY* list :
         {&lists_part().game_batting_lines, &lists_part().game_pitching_lines, &lists_part().at_bats}) {
        if (list->get_count() == 0) list->clear();
    }
}

void PLAYER::settle_retirement() {
    if (const WORLD* world = lookups().world()) {
        for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
            const LEAGUE* league = world->leagues.get_as<LEAGUE>(i);
            if (league != nullptr && league->deleted == 0) drop_statistics_details(league->league_id);
        }
    }
    dl_days_this_year = 0;
    if (days_on_waivers_left == 0 && claimed_team_id == 0) is_on_waivers = 0;
    mlb_service_days_this_year = 0;
    secondary_service_days_this_year = 0;
    release_live_part();
    // (The clubs walked are those of the world the lookups answer for, so only a player of that world.)
    if (player_record(id) == this) remove_player_from_every_club(id);
    // His market closes: the clubs' open offers to him are void (a payroll counts them no more).
    void_contract_offers();
    // His club part goes once it holds nothing, the offers among it.
    release_blank_club_part();
}

void PLAYER::drop_league_statistics(int32_t league) {
    // Without lists he holds none of what goes.
    if (!lists_) return;
    drop_statistics_details(league);
    const LEAGUE_FILTER filter(league);
    delete_where<BASIC_BATTING_STATS>(lists_part().season_batting_lines, [&](const BASIC_BATTING_STATS& r) {
        return filter.belongs(r.league_id);
    });
    delete_where<BASIC_PITCHING_STATS>(
        lists_part().season_pitching_lines,
        [&](const BASIC_PITCHING_STATS& r) { return filter.belongs(r.league_id); });
    delete_where<BASIC_FIELDING_STATS>(
        lists_part().season_fielding_lines,
        [&](const BASIC_FIELDING_STATS& r) { return filter.belongs(r.league_id); });
    delete_where<PLAYER_AWARD>(lists_part().awards,
                               [&](const PLAYER_AWARD& r) { return filter.belongs(r.league_id); });
    delete_where<PLAYER_STREAK>(lists_part().streaks,
                                [&](const PLAYER_STREAK& r) { return filter.belongs(r.league_id); });
    ptrarray_delete_all<PLAYER_LEAGUE_LEADER>(lists_part().league_leaders);
}

void PLAYER::drop_all_statistics_details() {
    if (!lists_) return;
    drop_statistics_details(0);
    ptrarray_delete_all<BASIC_BATTING_STATS>(lists_part().real_batting_lines);
    ptrarray_delete_all<BASIC_PITCHING_STATS>(lists_part().real_pitching_lines);
    ptrarray_delete_all<BASIC_FIELDING_STATS>(lists_part().real_fielding_lines);
}

void PLAYER::rehome_statistics(int32_t league) {
    // Without lists he holds none of what goes.
    if (!lists_) return;
    auto missing = [](int32_t id) {
        return lookups().league(id) == nullptr;
    };
    for (int32_t i = lists_part().season_pitching_lines.get_count() - 1; i >= 0; --i) {
        BASIC_PITCHING_STATS* r = lists_part().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
        if (r != nullptr && missing(r->league_id)) r->league_id = league;
    }
    for (int32_t i = lists_part().season_batting_lines.get_count() - 1; i >= 0; --i) {
        BASIC_BATTING_STATS* r = lists_part().season_batting_lines.get_as<BASIC_BATTING_STATS>(i);
        if (r != nullptr && missing(r->league_id)) r->league_id = league;
    }
    for (int32_t i = lists_part().season_fielding_lines.get_count() - 1; i >= 0; --i) {
        BASIC_FIELDING_STATS* r = lists_part().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        if (r != nullptr && missing(r->league_id)) r->league_id = league;
    }
}
