// Saving a world between two seasons changes nothing of what follows: the save writes the retired players'
// histories to retired.dat and lets them go from memory, and every later question about them pages them in
// again, so a world saved at its season's end plays its next season exactly as the same world never saved.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "day_world.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "mytools/date_texts.h"
#include "mytools/enum_codes.h"
#include "mytools/pending_notice.h"
#include "simulation/day/world_day.h"
#include "small_world.h"
#include "zirk/game_random.h"

namespace {

using day_world::date;
using day_world::DAY_WORLD;

constexpr int32_t RETIRING = 4;  // players retired by the test at the season's end, before the save

// What the next season made of the world, a few weeks into it.
struct NEXT_SEASON {
    uint32_t random_state = 0;
    std::vector<int32_t> wins;
    std::vector<int32_t> losses;
    std::vector<int32_t> player_teams;        // each player's team, 0 for none
    std::vector<int32_t> player_values;       // each player's overall value
    std::vector<int32_t> retired_lines;       // season batting and pitching lines of each retired player
    std::vector<int32_t> retired_in_league;   // "has stats in the league", asked right after the save
    int32_t retired_unloaded_by_save = 0;     // retired players the save let go from memory
    int32_t league_at_bats = 0;
    bool reached_next_season = false;
    bool operator==(const NEXT_SEASON& other) const {
        return random_state == other.random_state && wins == other.wins && losses == other.losses &&
               player_teams == other.player_teams && player_values == other.player_values &&
               retired_lines == other.retired_lines && retired_in_league == other.retired_in_league &&
               league_at_bats == other.league_at_bats;
    }
};

// The first players of the season's lines who played for a team: they retire and leave their teams.
void retire_some_players(DAY_WORLD& w) {
    int32_t retired = 0;
    for (int32_t i = 0; i < w.database->players.get_count() && retired < RETIRING; ++i) {
        auto* player = w.database->players.get_as<PLAYER>(i);
        if (player == nullptr || player->lists().season_batting_lines.get_count() == 0) continue;
        if (TEAM* team = w.database->get_team(player->team_id)) team->remove_player_from_lists(player, true, true);
        player->retire();
        ++retired;
    }
}

// One season of a 14-team world and 20 days of the next; saved (or not) on the first off-season day, after
// a few players retired.
NEXT_SEASON play_on(uint32_t seed, bool save) {
    DAY_WORLD w(14, seed);
    w.database->loaded = 1;
    EXPECT_TRUE(w.database->create_league_folders());
    WORLD& world = w.world();
    EXPECT_TRUE(w.schedule_2030_season());
    WORLD_DAY day(*w.database);
    NEXT_SEASON next;
    int32_t state = w.league->league_state;
    int32_t openings = 0;
    int32_t days_into_next = -1;
    for (int32_t i = 0; i < 800 && days_into_next < 20; ++i) {
        EXPECT_TRUE(day.simulate_day(false)) << date_to_string(world.current_date, 2).c_str();
        while (is_notice_pending()) clear_pending_notice();
        const int32_t now = w.league->league_state;
        if (state == LEAGUE_STATE_PLAYOFFS && now == LEAGUE_STATE_OFFSEASON) {
            retire_some_players(w);
            if (save) {
                EXPECT_TRUE(w.database->save_database(false));
                for (int32_t p = 0; p < w.database->players.get_count(); ++p) {
                    const auto* player = w.database->players.get_as<PLAYER>(p);
                    if (player != nullptr && player->retired != 0 && player->stats_loaded == 0)
                        ++next.retired_unloaded_by_save;
                }
            }
            // Half of them are asked at once as the league's passes ask, walking the players list (the
            // question pages him in); the others stay on disk for the days that follow to page in.
            for (int32_t p = 0; p < w.database->players.get_count() &&
                                next.retired_in_league.size() < static_cast<size_t>(RETIRING / 2);
                 ++p) {
                auto* player = w.database->players.get_as<PLAYER>(p);
                if (player->retired != 0)
                    next.retired_in_league.push_back(player->has_stats_in_league(1) ? 1 : 0);
            }
        }
        if (now != state && now == LEAGUE_STATE_REGULAR_SEASON && ++openings == 2) days_into_next = 0;
        if (days_into_next >= 0) ++days_into_next;
        state = now;
    }
    next.reached_next_season = days_into_next > 0;
    next.random_state = current_random_source().get_state();
    for (int32_t t = 0; t < w.database->teams.get_count(); ++t) {
        const auto* team = w.database->teams.get_as<TEAM>(t);
        next.wins.push_back(team->w);
        next.losses.push_back(team->l);
    }
    for (int32_t p = 1; p <= w.database->players.get_count(); ++p) {
        PLAYER* player = w.database->get_player(p);
        next.player_teams.push_back(player->team_id);
        next.player_values.push_back(player->values.overall_value);
        if (player->retired != 0)
            next.retired_lines.push_back(player->lists().season_batting_lines.get_count() +
                                         player->lists().season_pitching_lines.get_count());
    }
    next.league_at_bats = w.league->season_batting_totals[0].ab;
    return next;
}

class SavedSeasons : public small_world::WORLD_FOLDERS {};

TEST_F(SavedSeasons, AWorldSavedAtItsSeasonsEndPlaysTheNextSeasonAsOneNeverSaved) {
    const NEXT_SEASON unsaved = play_on(11, false);
    const NEXT_SEASON saved = play_on(11, true);
    ASSERT_TRUE(unsaved.reached_next_season);
    ASSERT_TRUE(saved.reached_next_season);
    // The save let the retired players' histories go, and the next season paged them in again whole.
    EXPECT_GE(saved.retired_unloaded_by_save, RETIRING);
    ASSERT_GE(saved.retired_lines.size(), static_cast<size_t>(RETIRING));
    int32_t retired_with_lines = 0;
    for (int32_t lines : saved.retired_lines) retired_with_lines += lines > 0 ? 1 : 0;
    EXPECT_GE(retired_with_lines, RETIRING);
    int32_t retired_in_league = 0;
    for (int32_t answer : saved.retired_in_league) retired_in_league += answer;
    EXPECT_EQ(retired_in_league, RETIRING / 2);
    EXPECT_EQ(saved.retired_in_league, unsaved.retired_in_league);
    EXPECT_GT(saved.league_at_bats, 0);
    EXPECT_TRUE(saved == unsaved);
    EXPECT_EQ(saved.random_state, unsaved.random_state);
    EXPECT_EQ(saved.wins, unsaved.wins);
    EXPECT_EQ(saved.player_teams, unsaved.player_teams);
}

}  // namespace
