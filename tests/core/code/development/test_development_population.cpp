// A league of generated players with staff, developed week by week over simulated years: ratings rise in the
// growth years, hold in the prime and fall after the decline age; talent raises and drops happen, more often
// with a higher "Talent Change Randomness"; the same seed repeats the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "development/player_development.h"
#include "development/player_generator.h"
#include "development_world.h"
#include "model/league/league_average_ratings.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "zirk/game_random.h"

namespace {

using development_world::MAJOR_LEAGUE;

constexpr int32_t WEEKS_PER_SEASON = 26;

// Each test calls build, then loops over players and weeks: a context is set for the player, and
// develop_player or roll_talent_change works on it. The world itself, with database and league(),
// comes from the base class.
class DevelopmentPopulation : public development_world::DEVELOPMENT_WORLD {
protected:
    // Staff of average ability for every team, then count players made for
    // the major league and spread over its two teams.
    void build(int32_t count, uint32_t seed) {
        // The seed is set before any player is generated, so the population and the development
        // rolls after it repeat for the same seed.
        zirk_srand(seed);
        // Team ids start at 1, hence the inclusive upper bound; the player list below is indexed
        // from 0.
        for (int32_t t = 1; t <= database->teams.get_count(); ++t) {
            TEAM* team = database->get_team(t);
            for (const int32_t slot : {TEAM_STAFF_MANAGER, TEAM_STAFF_BENCH_COACH, TEAM_STAFF_PITCHING_COACH,
                                       TEAM_STAFF_HITTING_COACH, TEAM_STAFF_DOCTOR}) {
                auto* coach = new COACH;
                // Equal staff on both teams keeps a player's team from deciding how he develops.
                coach->handle_rookies = coach->handle_players = coach->handle_veterans = 100;
                coach->teach_hitting = coach->teach_pitching = coach->teach_fielding = 100;
                coach->doctor_value = 100;
                // The coach goes into the database before his id is read, so the staff slot gets
                // the id he is known by there.
                database->add_coach(coach);
                team->staff[slot] = coach->id;
            }
        }
        for (int32_t i = 0; i < count; ++i) {
            std::unique_ptr<PLAYER> made = create_random_player(
                0, *database, CREATION_PROFESSIONAL, league(MAJOR_LEAGUE), nullptr, false, false, false);
            // Without release() the unique_ptr would delete the player at the end of the pass and
            // leave the database with a dangling pointer.
            PLAYER* player = made.release();
            // Even i goes to team 1 and odd i to team 2, so 5000 players make two squads of 2500.
            player->team_id = 1 + i % 2;
            player->league_id = MAJOR_LEAGUE;
            player->free_agent = 0;
            database->add_player(player);
        }
        revalue();
    }

    // Players are valued first and the league averages taken afterwards. Tests that call this
    // after a simulated year let the averages follow the players as they develop.
    void revalue() {
        for (int32_t i = 0; i < database->players.get_count(); ++i) {
            if (PLAYER* p = database->players.get_as<PLAYER>(i))
                p->compute_values(nullptr, nullptr, false, false);
        }
        compute_league_average_ratings(*league(MAJOR_LEAGUE), database->players, 2,
                                       database->world->current_date);
    }

    // Folds the current overall ratings, not the talents, into one mean so that a year's change is
    // a single number. For a pitcher a change of 1.0 means three points over stuff, control and
    // movement together; for a hitter it means five points over his five ratings.
    static double composite(const PLAYER& p) {
        const RATING_SET& r = p.ratings.true_ratings;
        if (p.position == POSITION_PITCHER) {
            const PITCHING_RATINGS& b = r.pitching_ratings_overall;
            return (b.stuff + b.control + b.movement) / 3.0;
        }
        const BATTING_RATINGS& b = r.batting_ratings_overall;
        return (b.contact + b.gap + b.power + b.eye + b.strikeouts) / 5.0;
    }

    // Adds up the talent targets so that comparing the sum before and after a roll shows its
    // direction. Pitching stuff is not in the sum; the targets of the single pitches are.
    static int64_t target_sum(const PLAYER& p) {
        const INITIAL_TALENT& t = p.ratings.initial_talent;
        int64_t sum = t.batting.babip + t.batting.gap + t.batting.power + t.batting.eye +
                      t.batting.strikeouts + t.pitching.control + t.pitching.movement;
        for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) sum += t.pitches.get(i);
        return sum;
    }
};

TEST_F(DevelopmentPopulation, RatingsRiseHoldAndFallOverFifteenSeasons) {
    build(5000, 31);
    constexpr int32_t years = 15;
    // Index 0 is growth, 1 the prime and 2 the years of decline, matching the phase numbers set in
    // week 0.
    double change[3] = {};
    int32_t samples[3] = {};
    PLAYER_DEVELOPMENT_CONTEXT context;
    for (int32_t year = 0; year < years; ++year) {
        std::vector<int32_t> phase(static_cast<size_t>(database->players.get_count()), -1);
        std::vector<double> before(phase.size(), 0.0);
        for (int32_t week = 0; week < WEEKS_PER_SEASON; ++week) {
            for (int32_t i = 0; i < database->players.get_count(); ++i) {
                PLAYER* p = database->players.get_as<PLAYER>(i);
                set_player_development_context(*database, *p, context);
                // Phase and starting level are taken once a year, after the context is filled and
                // before the first development step. The context is filled again each week, but
                // the whole year still counts for the phase it began in.
                if (week == 0) {
                    const size_t at = static_cast<size_t>(i);
                    // Both limits belong to the outer phases. With growth ending at 23 and decline
                    // at 32, age 23 gives 0, ages 24 to 31 give 1 and age 32 gives 2.
                    phase[at] = p->age <= context.growth_end_age ? 0 : p->age < context.decline_age ? 1 : 2;
                    before[at] = composite(*p);
                }
                develop_player(context);
            }
        }
        for (int32_t i = 0; i < database->players.get_count(); ++i) {
            PLAYER* p = database->players.get_as<PLAYER>(i);
            const size_t at = static_cast<size_t>(i);
            change[phase[at]] += composite(*p) - before[at];
            ++samples[phase[at]];
            // The birthday comes after all 26 weeks, so a whole season is played at one age.
            ++p->age;
        }
        revalue();
    }
    // A phase without samples would give 0.0 / 0, which is NaN, and the comparisons below would
    // then fail rather than pass unnoticed.
    const double growth = change[0] / samples[0];
    const double prime = change[1] / samples[1];
    const double aging = change[2] / samples[2];
    EXPECT_GT(growth, 1.0);
    EXPECT_LT(aging, -1.0);
    // The prime may drift either way, but by less than both other phases: with growth 3.0 and
    // aging -2.0 it must lie between -2.0 and 2.0.
    EXPECT_LT(std::abs(prime), growth);
    EXPECT_LT(std::abs(prime), -aging);
    RecordProperty("growth_per_year", std::to_string(growth));
    RecordProperty("prime_per_year", std::to_string(prime));
    RecordProperty("aging_per_year", std::to_string(aging));
}

// A league that keeps its size (the oldest retire, young free agents come
// in) holds its level: players in their prime after a decade of development
// rate as the generator makes them, so talent neither drifts up nor down.
TEST_F(DevelopmentPopulation, ALeagueKeepsItsLevelOverTheYears) {
    build(3000, 53);
    // Uses the fixed ages 27 to 31 rather than a player's own growth and decline ages, so the same
    // band is measured each year. An empty band gives 0.0 instead of a division by zero.
    auto prime_mean = [&]() {
        double sum = 0.0;
        int32_t n = 0;
        for (int32_t i = 0; i < database->players.get_count(); ++i) {
            const PLAYER* p = database->players.get_as<PLAYER>(i);
            if (p->retired != 0 || p->age < 27 || p->age > 31) continue;
            sum += composite(*p);
            ++n;
        }
        return n > 0 ? sum / n : 0.0;
    };
    const double start = prime_mean();
    PLAYER_DEVELOPMENT_CONTEXT context;
    std::vector<double> means;
    for (int32_t year = 0; year < 12; ++year) {
        for (int32_t week = 0; week < WEEKS_PER_SEASON; ++week) {
            for (int32_t i = 0; i < database->players.get_count(); ++i) {
                PLAYER* p = database->players.get_as<PLAYER>(i);
                if (p->retired != 0) continue;
                set_player_development_context(*database, *p, context);
                develop_player(context);
            }
        }
        int32_t retiring = 0;
        for (int32_t i = 0; i < database->players.get_count(); ++i) {
            PLAYER* p = database->players.get_as<PLAYER>(i);
            if (p->retired != 0) continue;
            ++p->age;
            // Whoever turns 37 here retires before another season is developed. He stays in the
            // list with his flag set, so the loops have to skip him.
            if (p->age >= 37) {
                p->retired = 1;
                ++retiring;
            }
        }
        // One newcomer per retirement keeps the number of active players at 3000. They come in
        // after the birthdays, so they do not age in the year they arrive.
        for (int32_t i = 0; i < retiring; ++i) {
            std::unique_ptr<PLAYER> made = create_random_player(
                0, *database, CREATION_FREE_AGENT, league(MAJOR_LEAGUE), nullptr, false, false, false);
            PLAYER* player = made.release();
            player->team_id = 1 + i % 2;
            player->league_id = MAJOR_LEAGUE;
            database->add_player(player);
        }
        revalue();
        means.push_back(prime_mean());
    }
    std::string series;
    for (double mean : means) series += std::to_string(mean) + " ";
    RecordProperty("prime_means", series);
    RecordProperty("prime_mean_start", std::to_string(start));
    // Twelve years on, the band from 27 to 31 holds men who were 15 to 19 at the start or who came
    // in later, so this compares two different groups. A start of 100 allows 90 to 110.
    EXPECT_NEAR(means.back(), start, 0.1 * start);
}

// Raises and drops both happen, and twice the randomness makes about twice as many.
TEST_F(DevelopmentPopulation, TalentChangeRandomnessScalesTheChanges) {
    build(3000, 47);
    auto count_changes = [&](uint8_t randomness, int32_t& raises, int32_t& drops) {
        database->world->talent_change_randomness = randomness;
        // Both calls start from the same seed, so the randomness setting is what differs in the
        // rolls. No birthdays are given, which keeps the ages equal too.
        zirk_srand(5);
        raises = drops = 0;
        PLAYER_DEVELOPMENT_CONTEXT context;
        for (int32_t week = 0; week < 4 * WEEKS_PER_SEASON; ++week) {
            for (int32_t i = 0; i < database->players.get_count(); ++i) {
                PLAYER* p = database->players.get_as<PLAYER>(i);
                set_player_development_context(*database, *p, context);
                const int64_t before = target_sum(*p);
                roll_talent_change(context);
                const int64_t after = target_sum(*p);
                if (after > before) ++raises;
                if (after < before) ++drops;
            }
        }
    };
    int32_t raises_100, drops_100, raises_200, drops_200;
    count_changes(100, raises_100, drops_100);
    count_changes(200, raises_200, drops_200);
    EXPECT_GT(raises_100, 0);
    EXPECT_GT(drops_100, 0);
    // The cast keeps the fraction: 300 changes against 160 give 1.875, where integer division
    // would give 1.
    const double ratio = static_cast<double>(raises_200 + drops_200) / (raises_100 + drops_100);
    EXPECT_GE(ratio, 1.5);
    EXPECT_LE(ratio, 2.5);
}

TEST_F(DevelopmentPopulation, TheSameSeedRepeatsTheSeasons) {
    auto run = [&]() {
        build(1000, 8);
        PLAYER_DEVELOPMENT_CONTEXT context;
        // Fifteen seasons, every player a year older after each.
        for (int32_t year = 0; year < 15; ++year) {
            for (int32_t week = 0; week < WEEKS_PER_SEASON; ++week) {
                for (int32_t i = 0; i < database->players.get_count(); ++i) {
                    PLAYER* p = database->players.get_as<PLAYER>(i);
                    set_player_development_context(*database, *p, context);
                    develop_player(context);
                }
            }
            // The averages are not recomputed in this test; both runs keep those that build made.
            for (int32_t i = 0; i < database->players.get_count(); ++i)
                ++database->players.get_as<PLAYER>(i)->age;
        }
        // The ratings are copied out by value, so the first run's results do not depend on its
        // players still existing.
        std::vector<PLAYER_RATINGS> ratings;
        for (int32_t i = 0; i < database->players.get_count(); ++i)
            ratings.push_back(database->players.get_as<PLAYER>(i)->ratings);
        return ratings;
    };
    const std::vector<PLAYER_RATINGS> first = run();
    // The second run needs a fresh world. Adding 1000 players to those of the first run would
    // break the size comparison below.
    SetUp();
    const std::vector<PLAYER_RATINGS> second = run();
    // An assertion that stops the test is needed here, because the loop indexes second by the
    // length of first.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << i;
}

}  // namespace
