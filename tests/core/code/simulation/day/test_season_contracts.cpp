// A season of a league with financial rules run by the day driver into the next season: the off-season's
// contract steps run, and every day each player is on exactly one roster or a free agent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "day_world.h"
#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "mytools/date_texts.h"
#include "mytools/pending_notice.h"
#include "simulation/day/world_day.h"
#include "zirk/game_random.h"

namespace {

using day_world::date;
using day_world::DAY_WORLD;

// Players on no roster that are not free agents, or on more than one roster.
int32_t count_lost_players(DAY_WORLD& w) {
    // The tally counts roster slots by player id, so a player listed twice on one team shows up as
    // 2, just as one listed by two teams does.
    std::map<int32_t, int32_t> rosters;
    for (int32_t i = 0; i < w.database->teams.get_count(); ++i) {
        const auto* team = w.database->teams.get_as<TEAM>(i);
        // An All-Star team lists players who stay on their own clubs, so counting its roster would
        // make each of them look doubly owned.
        if (team == nullptr || team->allstar_team != 0) continue;
        for (int32_t id : team->roster)
            if (id > 0) ++rosters[id];
    }
    int32_t lost = 0;
    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        const auto* player = w.database->players.get_as<PLAYER>(i);
        // Retired, deleted, hidden and draft-eligible players need not belong anywhere, so they
        // are left out before the check.
        if (player == nullptr || player->retired != 0 || player->deleted != 0 || player->hidden != 0 ||
            player->draft_eligible != 0)
            continue;
        // Indexing the map yields 0 for a player no roster names.
        const int32_t on = rosters[player->id];
        // Only two states pass: one roster with the free-agent mark clear, or no roster with the
        // mark set. A player on one roster who still carries the mark counts as lost too.
        if (!((on == 1 && player->free_agent == 0) || (on == 0 && player->free_agent != 0))) ++lost;
    }
    return lost;
}

// Free agents with free-agency service.
int32_t count_veteran_free_agents(DAY_WORLD& w) {
    int32_t count = 0;
    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        const auto* player = w.database->players.get_as<PLAYER>(i);
        // The six years match rules_fa_minimum_years as play_contract_season sets it; change both
        // together.
        if (player != nullptr && player->free_agent != 0 && player->retired == 0 && player->mlb_service_years >= 6)
            ++count;
    }
    return count;
}

// What a season leaves of the contracts: each player's first salary, contract season and free-agent mark.
using CONTRACT_BOOKS = std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>>;

// Builds a fresh world from the seed, plays it to its second opening day and returns the books in
// database order, so two runs can be compared directly. The checks inside are EXPECTs because
// gtest's fatal ASSERTs cannot be used in a function that returns a value.
CONTRACT_BOOKS play_contract_season(uint32_t seed, bool draft) {
    DAY_WORLD w(14, seed);
    LEAGUE& league = *w.league;
    if (draft) {
        league.rules_amateur_draft = 1;
        league.advanced_draftee_signing = 1;
        league.slot_bonus_baseline = 1500000;
        league.draft_generated_rounds = 2;
        league.rules_amateur_draft_rounds = 2;
        league.amateur_draft.rounds = 2;
    }
    // The financial rules are set before the initial contracts and team finances are created
    // further down, so that both are made under them.
    league.rules_financials = 1;
    league.rules_salary_arbitration_minimum_years = 3;
    league.rules_fa_minimum_years = 6;
    league.rules_minor_league_fa_minimum_years = 6;
    league.rules_min_service_days = 172;
    league.rules_minimum_salary = 400000;
    league.money_round_step = 10000;
    league.rules_cash_maximum = 10000000;
    league.rules_average_media_contract = 30000000;
    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        auto* player = w.database->players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        // The service years follow from the days (a year of 172).
        player->mlb_service_years = static_cast<uint8_t>(zirk_rand() % 9);
        // The draw gives 0 to 8 years, so 7 years become 1204 days. Some players thus start at or
        // past the six years of free agency, and the largest value, 1376, fits the int16_t.
        player->mlb_service_days = static_cast<int16_t>(172 * player->mlb_service_years);
    }
    league.create_initial_contracts(nullptr, false);
    league.setup_team_finances(nullptr, false, false);

    WORLD& world = w.world();
    EXPECT_TRUE(w.schedule_2030_season());
    WORLD_DAY day(*w.database);
    int32_t state = league.league_state;
    int32_t openings = 0;
    bool rolled_over = false;
    int32_t most_veteran_free_agents = 0;
    int32_t lost_days = 0;
    // The loop normally ends at the second opening day; 800 days is only a bound that keeps a
    // stalled season from running forever.
    for (int32_t i = 0; i < 800 && openings < 2; ++i) {
        EXPECT_TRUE(day.simulate_day(false)) << date_to_string(world.current_date, 2).c_str();
        while (is_notice_pending()) clear_pending_notice();
        // The counter rises only on days with a lost player, and the failure is added at the first
        // of them, so one lasting fault does not flood the report.
        if (count_lost_players(w) != 0 && lost_days++ == 0)
            ADD_FAILURE() << "a player lost on " << date_to_string(world.current_date, 2).c_str();
        // The mark is gathered day by day, so it is enough that it was set at the end of one of
        // them.
        rolled_over = rolled_over || league.contract_renewals_done != 0;
        // The peak is kept rather than the final count, since veterans may have signed again by
        // the next opening day.
        most_veteran_free_agents = std::max(most_veteran_free_agents, count_veteran_free_agents(w));
        // An opening is the change into the regular season, not the state itself, so the many days
        // within a season add nothing.
        if (league.league_state != state && league.league_state == LEAGUE_STATE_REGULAR_SEASON) ++openings;
        state = league.league_state;
    }
    EXPECT_EQ(openings, 2);
    EXPECT_TRUE(rolled_over);
    // Contracts of the new season exist, and veterans went to free agency on the way.
    int32_t next_season = 0;
    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        const auto* player = w.database->players.get_as<PLAYER>(i);
        if (player != nullptr && player->contract.is_major != 0 && player->contract.season_year == 2031) ++next_season;
    }
    EXPECT_GT(next_season, 0);
    EXPECT_GT(most_veteran_free_agents, 0);
    int32_t drafted = 0;
    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        const auto* player = w.database->players.get_as<PLAYER>(i);
        // A pick counts only if he has both a drafting team and a current team; one who was
        // drafted but has no team does not.
        if (player != nullptr && player->draft_team_id != 0 && player->team_id != 0) ++drafted;
    }
    if (draft) {
        EXPECT_GT(drafted, 0);
    }
    CONTRACT_BOOKS books;
    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        const auto* player = w.database->players.get_as<PLAYER>(i);
        if (player != nullptr)
            books.emplace_back(player->id, player->contract.salary[0], player->contract.season_year, player->free_agent);
    }
    return books;
}

TEST(SeasonContracts, TheOffSeasonMovesTheContractsOnAndLosesNobody) {
    const CONTRACT_BOOKS first = play_contract_season(11, false);
    // The second run builds its own world from the same seed, so a difference in any player's
    // entry means the simulation depends on something besides the seed.
    EXPECT_EQ(first, play_contract_season(11, false));
}

// The roster, rollover and signing checks run inside play_contract_season; the books are only
// tested for not being empty.
TEST(SeasonContracts, ADraftLeagueSignsItsPicksAndLosesNobody) {
    const CONTRACT_BOOKS books = play_contract_season(13, true);
    EXPECT_FALSE(books.empty());
}

}  // namespace
