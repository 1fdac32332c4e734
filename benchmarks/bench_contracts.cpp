// Benchmarks of the players' contracts: one off-season day of answering offers (1,000 free agents holding
// three offers each) and 1,000 contract requests in a world of five leagues.
#include <benchmark/benchmark.h>

#include <iterator>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/record_offer_services.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "player_services_fake.h"
#include "record_world.h"
#include "zirk/game_random.h"

namespace {

// Together with the next constant this gives 100 teams. The team id arithmetic below relies on ids
// that start at 1 and run through the leagues in blocks of 20.
constexpr int32_t LEAGUES = 5;
constexpr int32_t TEAMS_PER_LEAGUE = 20;
constexpr int32_t PLAYERS = 1000;
constexpr int32_t OFFERS_EACH = 3;

// Five major leagues of 20 teams in the off-season, with salary tiers and
// base values, and 1,000 players spread over their teams (or free agents).
struct CONTRACT_WORLD {
    record_world::RECORD_WORLD world;
    player_services_fake::FAKE_PLAYER_SERVICES services;
    // Borrowed from world, in order of creation; the index into this list also decides each
    // player's offers.
    std::vector<PLAYER*> players;

    // With free_agents true the players have a league but no team; otherwise each is put on a team
    // of his league.
    explicit CONTRACT_WORLD(bool free_agents) {
        // A fixed seed makes every run draw the same random numbers.
        zirk_srand(3);
        // set_date takes month, year, day, so this is 10 November 2010.
        world.calendar.current_date.set_date(11, 2010, 10);
        for (int32_t l = 0; l < LEAGUES; ++l) {
            LEAGUE& league = world.add_league();
            league.league_level = 1;
            league.season_year = 2010;
            league.league_state = LEAGUE_STATE_OFFSEASON;
            league.rules_financials = 1;
            league.rules_fa_minimum_years = 6;
            league.rules_salary_arbitration_minimum_years = 3;
            league.rules_schedule_games_per_team = 162;
            // From 400,000 in the first league to 600,000 in the fifth, so the leagues price a
            // player differently.
            league.rules_minimum_salary = 400000 + 50000 * l;
            league.rules_free_agents_from_other_leagues = 1;
            for (int32_t tier = 0; tier < static_cast<int32_t>(std::size(league.rules_player_salary)); ++tier)
                league.rules_player_salary[tier] = (400000 + 150000 * l) * (tier + 1) * (tier + 1);
            for (int32_t code = 0; code < LEAGUE_RATING_LEVEL_GROUPS; ++code)
                league.position_rating_levels[0][code] = static_cast<int16_t>(90 + 5 * l + code);
            // Teams are added one league at a time, which gives the id blocks: the third league
            // has teams 41 to 60.
            for (int32_t t = 0; t < TEAMS_PER_LEAGUE; ++t) world.add_team(league.league_id);
        }
        for (int32_t i = 0; i < PLAYERS; ++i) {
            PLAYER& player = world.add_player();
            player.position = static_cast<uint8_t>(i % 10 + 1);
            player.role =
                static_cast<uint8_t>(player.position == POSITION_PITCHER ? PITCHER_ROLE_STARTER + i % 3 : 0);
            player.age = static_cast<int16_t>(22 + i % 15);
            player.mlb_service_years = static_cast<uint8_t>(i % 12);
            player.personality_greed = static_cast<uint8_t>(i % 200);
            // The product is taken before the remainder. Its largest value, 999 * 7919 =
            // 7,911,081, stays below the modulus, so all 1,000 numbers differ and int32_t doesn't
            // overflow.
            player.personal_number_a = 1 + i * 7919 % 10000000;
            player.values.overall_value = static_cast<int16_t>(40 + i % 120);
            player.values.talent_value = static_cast<int16_t>(50 + i % 110);
            const int32_t league_id = i % LEAGUES + 1;
            player.league_id = player.last_league_id = league_id;
            if (free_agents) {
                player.free_agent = 1;
            } else {
                // Start of the league's block plus a place within it: player 27 is in league 3, so
                // his team is 2 * 20 + 7 + 1 = 48.
                player.team_id = player.organization_id =
                    (league_id - 1) * TEAMS_PER_LEAGUE + i % TEAMS_PER_LEAGUE + 1;
            }
            players.push_back(&player);
        }
    }

    // Every free agent gets three fresh offers from teams of his league, dated today.
    void make_offers() {
        // The services' list is where the offers are freed. The players' own lists are emptied
        // further down without deleting anything, so no offer is freed twice.
        for (int32_t i = 0; i < services.offers.get_count(); ++i)
            delete services.offers.get_as<CONTRACT_OFFER>(i);
        services.offers.remove_all();
        for (int32_t t = 1; t <= LEAGUES * TEAMS_PER_LEAGUE; ++t) {
            TEAM& team = *world.team(t);
            // Signings in the pass before may have filled roster places, so all three lists go
            // back to zero and every pass starts with empty teams.
            for (int32_t* list : {team.roster, team.active_roster, team.secondary_roster}) {
                for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) list[slot] = 0;
            }
        }
        for (size_t i = 0; i < players.size(); ++i) {
            PLAYER& player = *players[i];
            // Puts the player back as he was before any signing: no offers, no best offer, no
            // team, free agent. His league stays, because the choice of teams below is worked out
            // from it.
            player.club().contract_offers.offers.remove_all();
            player.club().contract_offers.best_contract_offer_id = 0;
            player.free_agent = 1;
            player.team_id = player.organization_id = 0;
            for (int32_t n = 0; n < OFFERS_EACH; ++n) {
                // Steps of 7 within a block of 20 give three different teams. Player 27, in league
                // 3, hears from teams 48, 55 and 42, the last wrapping round within the block.
                const int32_t team = (player.league_id - 1) * TEAMS_PER_LEAGUE +
                                     (static_cast<int32_t>(i) + 7 * n) % TEAMS_PER_LEAGUE + 1;
                CONTRACT_OFFER* offer = player.club().contract_offers.get_open_contract_offer(
                    team, CONTRACT_OFFER_FREE_AGENT, player.id, services.offers, record_offer_services());
                // One to four years: player 27's offers run for 4, 1 and 2 years.
                offer->years = static_cast<uint8_t>(1 + (i + n) % 4);
                for (int32_t y = 0; y < CONTRACT_MAX_YEARS; ++y)
                    offer->salary[y] =
                        y < offer->years ? 500000 + 250000 * static_cast<int32_t>((i * 3 + n) % 20) : 0;
                // Submitted last, once the years and salaries are filled in.
                player.submit_contract_offer(*offer);
            }
        }
    }
};

// The day the offers fall due: every player answers his three and may sign.
void answering_day_of_1000_free_agents(benchmark::State& state) {
    CONTRACT_WORLD market(true);
    // Kept because every pass moves the calendar on; without going back, the dates would drift by
    // 30 days a pass.
    const CALENDAR_DATE start = market.world.calendar.current_date;
    for (auto _ : state) {
        state.PauseTiming();
        market.world.calendar.current_date = start;
        // The offers have to be made on the start date, before the calendar moves, so that 30 days
        // have gone by when the players answer.
        market.make_offers();
        market.world.calendar.current_date.add_days(30);
        state.ResumeTiming();
        for (PLAYER* player : market.players) player->process_contract_offers();
    }
    state.counters["offers"] = PLAYERS * OFFERS_EACH;
}
BENCHMARK(answering_day_of_1000_free_agents)->Unit(benchmark::kMillisecond);

// A day on which the offers are still pending.
void waiting_day_of_1000_free_agents(benchmark::State& state) {
    CONTRACT_WORLD market(true);
    // Made once and with the date left alone, so every pass meets the same offers on the day they
    // were made.
    market.make_offers();
    for (auto _ : state) {
        for (PLAYER* player : market.players) player->process_contract_offers();
    }
    state.counters["offers"] = PLAYERS * OFFERS_EACH;
}
BENCHMARK(waiting_day_of_1000_free_agents)->Unit(benchmark::kMillisecond);

// 1,000 requests, each pricing the player in every league of the world.
void requests_of_1000_players_in_five_leagues(benchmark::State& state) {
    CONTRACT_WORLD world(false);
    int64_t total = 0;
    for (auto _ : state) {
        // The years are added up so that each request's result is used and the calls can't be
        // dropped as idle work.
        for (PLAYER* player : world.players)
            total += player->make_contract_request(player->league_id, false, false).years;
    }
    benchmark::DoNotOptimize(total);
    state.counters["requests"] = PLAYERS;
}
BENCHMARK(requests_of_1000_players_in_five_leagues)->Unit(benchmark::kMillisecond);

}  // namespace
