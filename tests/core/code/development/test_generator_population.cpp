// A population of 10,000 professionals made for a major league: positions, roles, hands, talent bands, the
// table draws, the ranges of every rating and the means that separate the positions; the same seed repeats
// it.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "development/generator_steps.h"
#include "development/player_generator.h"
#include "development_world.h"
#include "model/player/player.h"
#include "mytools/enum_codes.h"
#include "zirk/game_random.h"

namespace {

using development_world::MAJOR_LEAGUE;

// Number of players made when a test names no count. It serves the checks that hold for each
// single player or for means over a position, where the margins of rare groups play no part.
constexpr int32_t POPULATION = 10000;
// The shares of the hands and bands of a role or field, some of them a few hundred players of the
// population: four times as many players put each share's margin at three to four standard errors.
constexpr int32_t SHARES_POPULATION = 4 * POPULATION;

// Keeps a player together with the state his making left behind, because the talent band and the
// two-way flag are read from the state and not from the player. The unique_ptr makes the pair
// movable but not copyable.
struct MADE {
    std::unique_ptr<PLAYER> player;
    GENERATOR_STATE state;
};

// Adds the population to the shared test world. Each test makes its players with make_population,
// gathers counts or sums in one pass over them, and then compares these with fixed shares, ranges
// or an order of means.
class GeneratorPopulation : public development_world::DEVELOPMENT_WORLD {
protected:
    // The seed is set once, before the first player, so the whole population is one run of draws:
    // player 500 depends on what the 499 before him drew. Position 0 leaves the position to the
    // generator.
    std::vector<MADE> make_population(uint32_t seed, int32_t count = POPULATION) {
        zirk_srand(seed);
        std::vector<MADE> made;
        made.reserve(count);
        for (int32_t i = 0; i < count; ++i) {
            // A new pair on each turn gives the generator a default state, so no band or two-way
            // flag of the player before carries over.
            MADE one;
            one.player =
                create_random_player_and_state(0, *database, CREATION_PROFESSIONAL, league(MAJOR_LEAGUE),
                                               nullptr, false, false, false, one.state);
            made.push_back(std::move(one));
        }
        return made;
    }
};

// The 100.0 turns the product into a double before the division, so 1 of 8 gives 12.5 and not 0.
// An empty group gives 0.0 instead of a division by zero, and a check that expects a large share
// then fails plainly.
double percent(int32_t part, int32_t whole) { return whole > 0 ? 100.0 * part / whole : 0.0; }

// The position a player was made for: the field position of a two-way player.
int32_t made_position(const MADE& m) {
    // A two-way player listed as a pitcher counts under his second position. One listed at a field
    // position already carries the right one and falls through to the return below.
    if (m.state.two_way != 0 && m.player->position == POSITION_PITCHER) return m.state.second_position;
    return m.player->position;
}

// Counts the players in one pass and then compares percentages. Each share has its own whole:
// positions are measured against the counted players, roles against the pitchers, bats against the
// throwers of one hand.
TEST_F(GeneratorPopulation, PositionsRolesHandsAndBands) {
    const std::vector<MADE> made = make_population(2024, SHARES_POPULATION);
    // The counters rely on operator[] starting a missing key at 0, both while counting and later
    // when a share is read for a key that no player reached.
    std::map<int32_t, int32_t> positions, roles, left_by_spot, count_by_spot;
    int32_t right_throwers = 0, left_throwers = 0;
    // Indexed directly by the code in bats. The checks below read 1 to 3, and slot 0 is there so
    // that no offset is needed.
    std::array<int32_t, 4> bats_of_right{}, bats_of_left{};
    std::map<int32_t, std::map<TALENT_BAND, int32_t>> bands_by_spot;
    int32_t pitchers = 0;
    for (const MADE& m : made) {
        const PLAYER& p = *m.player;
        if (m.state.two_way != 0) continue;  // the hands and bands of one role
        ++positions[p.position];
        // Pitchers are counted by role (11 to 13) and fielders by position (2 to 9). The two code
        // ranges do not overlap, so one map can hold both.
        const int32_t spot = p.position == POSITION_PITCHER ? p.role : p.position;
        ++count_by_spot[spot];
        if (p.throws == HANDEDNESS_LEFT) {
            ++left_by_spot[spot];
            ++left_throwers;
            ++bats_of_left[p.bats];
        } else {
            ++right_throwers;
            ++bats_of_right[p.bats];
        }
        // The bands put all pitchers under key 1 whatever their role, unlike the spots above,
        // because the expected band shares of pitchers are given for the three roles together.
        ++bands_by_spot[p.position == POSITION_PITCHER ? 1 : p.position][m.state.band];
        if (p.position == POSITION_PITCHER) {
            ++pitchers;
            ++roles[p.role];
        }
    }
    // Summed from the counters and not taken from made.size(), because the two-way players were
    // skipped and would make each share too small. The expected shares are rounded and add up to
    // 100.1.
    int32_t total = 0;
    for (const auto& [position, n] : positions) total += n;
    const std::map<int32_t, double> expected_positions = {{2, 9.5}, {3, 5.5}, {4, 8.4}, {5, 6.2}, {6, 6.2},
                                                          {7, 5.8}, {8, 6.9}, {9, 6.1}, {1, 45.5}};
    for (const auto& [position, share] : expected_positions)
        EXPECT_NEAR(percent(positions[position], total), share, 1.0) << "position " << position;
    EXPECT_NEAR(percent(roles[11], pitchers), 45.0, 1.5);
    EXPECT_NEAR(percent(roles[12], pitchers), 49.2, 1.5);
    EXPECT_NEAR(percent(roles[13], pitchers), 5.8, 1.0);

    // Positions 4, 5 and 6 are missing because they must have no left-handed throwers, which the
    // loop further down checks exactly. The margins are percentage points: 27.0 with 3.0 accepts
    // 24.0 to 30.0.
    const std::map<int32_t, double> left_shares = {{11, 27.0}, {12, 32.5}, {13, 14.4}, {2, 0.3},
                                                   {3, 36.9},  {7, 26.1},  {8, 27.7},  {9, 77.8}};
    for (const auto& [spot, share] : left_shares) {
        // Closers are few: a wider margin for them.
        const double margin = spot == 13 ? 5.0 : 3.0;
        EXPECT_NEAR(percent(left_by_spot[spot], count_by_spot[spot]), share, margin) << "spot " << spot;
    }
    for (int32_t spot : {4, 5, 6}) EXPECT_EQ(left_by_spot[spot], 0) << "spot " << spot;
    // The three shares of right-handed throwers add up to 100, and so do the three of left-handed
    // throwers below. A change to one expected share therefore needs a matching change in its
    // group.
    EXPECT_NEAR(percent(bats_of_right[1], right_throwers), 76.0, 1.0);
    EXPECT_NEAR(percent(bats_of_right[2], right_throwers), 12.0, 1.0);
    EXPECT_NEAR(percent(bats_of_right[3], right_throwers), 12.0, 1.0);
    EXPECT_NEAR(percent(bats_of_left[1], left_throwers), 14.7, 1.5);
    EXPECT_NEAR(percent(bats_of_left[2], left_throwers), 80.9, 1.5);
    EXPECT_NEAR(percent(bats_of_left[3], left_throwers), 4.4, 1.0);

    // Bands of the position players (all fields together) and of the pitchers.
    std::map<TALENT_BAND, int32_t> fielders;
    // The corner counters take positions 2 and 3 and the other counters take 4 to 9. The low band
    // is checked for the first group and the speed band for the second, each against its own
    // number of players.
    int32_t fielder_count = 0, corner_count = 0, corner_low = 0, other_count = 0, other_speed = 0;
    for (const auto& [spot, bands] : bands_by_spot) {
        if (spot == 1) continue;
        for (const auto& [band, n] : bands) {
            fielders[band] += n;
            fielder_count += n;
            if (spot == 2 || spot == 3) {
                corner_count += n;
                if (band == TALENT_BAND_LOW) corner_low += n;
            } else {
                other_count += n;
                if (band == TALENT_BAND_SPEED) other_speed += n;
            }
        }
    }
    // Rare bands get narrow margins so that a missing band is noticed: 0.6 with 0.25 accepts 0.35
    // to 0.85, which a share of 0 fails.
    EXPECT_NEAR(percent(fielders[TALENT_BAND_STAR], fielder_count), 0.6, 0.25);
    EXPECT_NEAR(percent(fielders[TALENT_BAND_GOOD], fielder_count), 3.9, 0.5);
    EXPECT_NEAR(percent(corner_low, corner_count), 22.5, 2.0);
    EXPECT_NEAR(percent(other_speed, other_count), 2.5, 1.0);
    std::map<TALENT_BAND, int32_t>& pitching = bands_by_spot[1];
    EXPECT_NEAR(percent(pitching[TALENT_BAND_TOP], pitchers), 0.2, 0.3);
    EXPECT_NEAR(percent(pitching[TALENT_BAND_STAR], pitchers), 1.8, 0.6);
    EXPECT_NEAR(percent(pitching[TALENT_BAND_GOOD], pitchers), 8.0, 1.0);
    EXPECT_NEAR(percent(pitching[TALENT_BAND_LOW], pitchers), 25.0, 1.5);
}

// Checks the six ratings of one batting block. The casts give the list a single element type, and
// the text passed in tells in a failure which of the four blocks was wrong.
void expect_block_in_range(const BATTING_RATINGS& b, const char* what) {
    for (int32_t value : {int32_t(b.contact), int32_t(b.gap), int32_t(b.eye), int32_t(b.strikeouts),
                          int32_t(b.babip), int32_t(b.power)}) {
        EXPECT_GE(value, 1) << what;
        EXPECT_LE(value, 255) << what;
    }
}

// Checks the rules that must hold for each player alone and, in the same pass, sums three ratings
// by position. The means are compared after the loop.
TEST_F(GeneratorPopulation, EveryRatingInRangeAndThePositionsApart) {
    const std::vector<MADE> made = make_population(77);
    std::map<int32_t, std::pair<double, int32_t>> infield_range, speed, catcher_ability;
    for (const MADE& m : made) {
        const PLAYER& p = *m.player;
        const RATING_SET& r = p.ratings.true_ratings;
        expect_block_in_range(r.batting_ratings_overall, "overall");
        expect_block_in_range(r.batting_ratings_vsl, "vsl");
        expect_block_in_range(r.batting_ratings_vsr, "vsr");
        expect_block_in_range(r.batting_ratings_talent, "talent");
        for (const PITCHING_RATINGS* block : {&r.pitching_ratings_overall, &r.pitching_ratings_vsl,
                                              &r.pitching_ratings_vsr, &r.pitching_ratings_talent}) {
            EXPECT_GE(block->stuff, 1);
            EXPECT_GE(block->control, 1);
            EXPECT_GE(block->movement, 1);
        }
        // The batting potential is raised to the current ratings (the player keeps it so as his initial
        // talent), then stands on the grid of the stats conversions as every load of his record puts it: a
        // load's blend changes none of his ratings.
        const BATTING_RATINGS& now = r.batting_ratings_overall;
        const BATTING_RATINGS& raised = p.ratings.initial_talent.batting;
        EXPECT_GE(raised.contact, now.contact);
        EXPECT_GE(raised.gap, now.gap);
        EXPECT_GE(raised.power, now.power);
        EXPECT_GE(raised.eye, now.eye);
        EXPECT_GE(raised.strikeouts, now.strikeouts);
        // The blend changes the ratings it is given, so it runs on a copy. The player's own
        // ratings stay as they were made and serve as the values the copy must still equal.
        PLAYER_RATINGS loaded = p.ratings;
        blend_overall_ratings(loaded, p.get_rating_profile());
        EXPECT_TRUE(loaded.true_ratings.batting_ratings_talent == r.batting_ratings_talent);
        EXPECT_TRUE(loaded.true_ratings.batting_ratings_overall == now);
        EXPECT_GE(r.batting_ratings_talent.power, now.power);
        EXPECT_GE(r.pitching_ratings_talent.control, r.pitching_ratings_overall.control);
        EXPECT_GE(r.pitching_ratings_talent.movement, r.pitching_ratings_overall.movement);
        // The rule holds pitch by pitch. A high potential in one pitch does not make up for
        // another whose potential lies below its current rating.
        for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) {
            EXPECT_GE(r.pitching_ratings_pitches_talent.get(i), r.pitching_ratings_pitches.get(i));
        }
        EXPECT_GE(p.age, 17);
        EXPECT_LE(p.age, 43);
        for (int32_t n : {p.personal_number_a, p.personal_number_b, p.personal_number_c, p.personal_number_d,
                          p.personal_number_e}) {
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 10000000);
        }
        EXPECT_GE(p.uniform_number, 1);
        EXPECT_LE(p.uniform_number, 99);
        EXPECT_EQ(p.weight % 5, 0);
        EXPECT_GE(p.ratings.true_ratings.running_ratings.speed, 1);
        EXPECT_LE(p.options_used, 3);
        // Two-way pitchers are summed under the field position they were made for. Under position
        // 1 their fielding would blur the means of the pitchers.
        const int32_t position = made_position(m);
        const FIELDING_RATINGS& f = r.fielding_ratings;
        // Adds to the sum and the count of the current player's position, which it reads by
        // reference. A position met for the first time starts at a sum of 0.0 and a count of 0.
        auto add = [&](std::map<int32_t, std::pair<double, int32_t>>& sums, double value) {
            sums[position].first += value;
            ++sums[position].second;
        };
        add(infield_range, f.infield_range);
        add(speed, r.running_ratings.speed);
        add(catcher_ability, f.catcher_ability);
    }
    // The divisor is at least 1, so a position without players gives a mean of 0.0. The map cannot
    // be const because operator[] may insert the missing position.
    auto mean = [](std::map<int32_t, std::pair<double, int32_t>>& sums, int32_t position) {
        return sums[position].first / std::max(1, sums[position].second);
    };
    // Only the order of the means is fixed, not their size: range falls from 6 to 4 to 5 to 3. The
    // rating tables may be retuned as long as this order holds.
    EXPECT_GT(mean(infield_range, 6), mean(infield_range, 4));
    EXPECT_GT(mean(infield_range, 4), mean(infield_range, 5));
    EXPECT_GT(mean(infield_range, 5), mean(infield_range, 3));
    for (int32_t fast : {4, 6}) EXPECT_GT(mean(speed, fast), mean(speed, 5));
    EXPECT_GT(mean(speed, 5), mean(speed, 3));
    EXPECT_GT(mean(speed, 3), mean(speed, 2));
    for (int32_t other : {1, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_GT(mean(catcher_ability, 2), 2 * mean(catcher_ability, other));
}

TEST_F(GeneratorPopulation, TheSameSeedRepeatsThePopulation) {
    const std::vector<MADE> first = make_population(99);
    SetUp();  // a fresh world: the names drawn and added start alike
    const std::vector<MADE> second = make_population(99);
    // An ASSERT, because the loop below uses the index of the first population in the second as
    // well.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        const PLAYER& a = *first[i].player;
        const PLAYER& b = *second[i].player;
        // The comparison stops at the first player who differs. Once the two runs of draws part,
        // the later players differ too and would only repeat the failure.
        ASSERT_EQ(a.ratings, b.ratings) << i;
        ASSERT_EQ(a.date_of_birth.year, b.date_of_birth.year) << i;
        ASSERT_EQ(a.first_name_id, b.first_name_id) << i;
        ASSERT_EQ(a.values, b.values) << i;
    }
}

// The share of percentiles 1..10000 (10001 for the uncapped draws) that
// each row of a table takes.
template <typename ROW_OF>
std::map<int32_t, double> row_shares(ROW_OF row_of, int32_t last_percentile) {
    std::map<int32_t, double> shares;
    // Asks for the row of each percentile once and gives it an equal part of 100. With 10000
    // percentiles, a row that takes 250 of them ends with a share of 2.5.
    for (int32_t pct = 1; pct <= last_percentile; ++pct) shares[row_of(pct)] += 100.0 / last_percentile;
    return shares;
}

// Compares drawn counts with the shares of the table rows. A row that was not drawn counts as 0,
// so it fails when its share exceeds the margin. With 20,000 draws, a share of 4.0 and a margin of
// 1.0 accept 600 to 1,000 draws.
void expect_shares(const std::map<int32_t, int32_t>& counts, int32_t draws,
                   const std::map<int32_t, double>& shares, const char* what, int32_t key, double margin = 1.0) {
    for (const auto& [row, share] : shares) {
        const auto found = counts.find(row);
        const int32_t n = found != counts.end() ? found->second : 0;
        EXPECT_NEAR(percent(n, draws), share, margin) << what << " " << key << " row " << row;
    }
}

// Normal-band players of one position fill the rows of the position's
// tables in the rows' percentile shares; normal-band pitchers those of
// their role's tables.
TEST_F(GeneratorPopulation, NormalBandLinesFillTheTableRows) {
    // At this number of draws the standard error of a share is at most about 0.35 points, so the
    // usual margin of 1.0 leaves room for chance.
    constexpr int32_t draws = 20000;
    for (int32_t position = POSITION_CATCHER; position <= POSITION_RIGHT_FIELD; ++position) {
        PLAYER player;
        player.position = static_cast<uint8_t>(position);
        GENERATOR_STATE state;
        std::map<int32_t, int32_t> avg_rows, doubles_rows, hbp_rows;
        // The home-run rows (3 home runs a row) of the hitters of a .240 average or better and of the others.
        std::map<int32_t, int32_t> hr_rows_of_hitters, hr_rows_of_others;
        int32_t hitters = 0;
        // Seeding by position makes the draws of one position independent of how many the
        // positions before it used.
        zirk_srand(static_cast<uint32_t>(position));
        for (int32_t i = 0; i < draws; ++i) {
            const DRAWN_BATTING_LINE line = draw_batting_line(player, state);
            // Turns a drawn value back into its row. Averages are in thousandths with ten to a
            // row, so 247 gives (247 - 190) / 10 = 5. Doubles have three to a row, so 14 gives (14
            // - 7) / 3 = 2.
            ++avg_rows[(line.avg - 190) / 10];
            ++doubles_rows[(line.doubles - 7) / 3];
            ++hbp_rows[line.hit_by_pitch];
            if (line.avg >= 240) {
                ++hitters;
                ++hr_rows_of_hitters[line.home_runs / 3 + 1];
            } else {
                ++hr_rows_of_others[line.home_runs / 3 + 1];
            }
        }
        expect_shares(avg_rows, draws, row_shares([&](int32_t p) { return average_row(position, p); }, 10000),
                      "average", position);
        expect_shares(doubles_rows, draws,
                      row_shares([&](int32_t p) { return doubles_row(position, p); }, 10000), "doubles",
                      position);
        expect_shares(hbp_rows, draws, row_shares([](int32_t p) { return hit_by_pitch_row(p); }, 10001),
                      "hit by pitch", position);
        // A hitter of .240 or better draws from the table's lower 95 hundredths (its top rows are the star
        // band's), a weaker one from its lowest three tenths (a few thousand of them: a wider margin).
        const auto hr_row = [&](int32_t p) { return home_runs_from_table(position, p) / 3 + 1; };
        expect_shares(hr_rows_of_hitters, hitters, row_shares(hr_row, 9500), "home runs of a hitter", position);
        expect_shares(hr_rows_of_others, draws - hitters, row_shares(hr_row, 3000), "home runs of the others",
                      position, 3.0);
    }
    for (int32_t role : {PITCHER_ROLE_STARTER, PITCHER_ROLE_RELIEVER, PITCHER_ROLE_CLOSER}) {
        GENERATOR_STATE state;
        std::map<int32_t, int32_t> k_rows, bb_rows, hr_rows;
        zirk_srand(static_cast<uint32_t>(role));
        // The first value of row 1 differs by role and must match the tables. A starter's 73
        // strikeouts fall in row (73 - 50) / 10 + 1 = 3, a closer's 73 in row 2.
        const int32_t k_first = role == PITCHER_ROLE_CLOSER ? 60 : 50;
        const int32_t bb_first = role == PITCHER_ROLE_CLOSER ? 0 : 7;
        const int32_t hr_first = role == PITCHER_ROLE_STARTER ? 4 : 2;
        for (int32_t i = 0; i < draws; ++i) {
            const DRAWN_PITCHING_LINE line = draw_pitching_percentiles(state);
            // Takes the drawn percentile through the value table and turns the value back into a
            // row. The expected shares come from the row functions instead, so the two kinds of
            // function must agree.
            ++k_rows[(pitcher_strikeouts_from_table(role, line.k_percentile) - k_first) / 10 + 1];
            ++bb_rows[(pitcher_walks_from_table(role, line.bb_percentile) - bb_first) / 7 + 1];
            ++hr_rows[(pitcher_home_runs_from_table(role, line.hr_percentile) - hr_first) / 2 + 1];
        }
        expect_shares(k_rows, draws,
                      row_shares([&](int32_t p) { return pitcher_strikeouts_row(role, p); }, 10000),
                      "strikeouts", role);
        expect_shares(bb_rows, draws,
                      row_shares([&](int32_t p) { return pitcher_walks_row(role, p); }, 10000), "walks",
                      role);
        expect_shares(hr_rows, draws,
                      row_shares([&](int32_t p) { return pitcher_home_runs_row(role, p); }, 10000),
                      "home runs", role);
    }
}

}  // namespace
