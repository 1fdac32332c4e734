// Tests of the award and league-leader records, the award texts and morale events, the most-played position
// and the similarity score.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_device.h"
#include "model/player/awards.h"
#include "model/stats/statistics_totals.h"
#include "stored_bytes.h"

namespace {

using test_support::le_bytes;
using test_support::MEMORY_DEVICE;
using test_support::written;

// Each record is checked three ways: the bytes it writes, the values it reads back and its refusal
// of input that is too short. Award fields of the same width get different values, such as year
// 2031 and season 2030, so two fields swapped in the stored order change the bytes.
TEST(AwardRecords, StoredFieldByFieldInOrder) {
    PLAYER_AWARD award;
    award.league_id = 0x01020304;
    award.team_id = 7;
    award.sub_league_id = 2;
    award.award_id = AWARD_DEFENSE;
    award.year = 2031;
    award.season = 2030;
    award.position = 6;
    award.day = 28;
    award.month = 9;
    std::string expected;
    // Stored order: league, team, season, sub-league, award, year, day, month, position.
    expected += le_bytes(0x01020304, 4);
    expected += le_bytes(7, 4);
    expected += le_bytes(2030, 2);
    expected += le_bytes(2, 1);
    // AWARD_DEFENSE is stored as the number 7, in a single byte. The history texts below use the
    // same number for the Gold Glove kind.
    expected += le_bytes(7, 1);
    expected += le_bytes(2031, 2);
    expected += le_bytes(28, 1);
    expected += le_bytes(9, 1);
    expected += le_bytes(6, 1);
    // 4 + 4 + 2 + 1 + 1 + 2 + 1 + 1 + 1 = 17 bytes. A change in the width of a stored field has to
    // show up here before the contents are compared.
    ASSERT_EQ(expected.size(), 17u);
    EXPECT_EQ(test_support::hex(written(award)), test_support::hex(expected));

    PLAYER_AWARD back;
    MEMORY_DEVICE device(expected);
    ASSERT_TRUE(back.get_from_data_device(device));
    // Writing the record that was read compares its stored fields in one step, since the writing
    // side has just been checked against the same bytes.
    EXPECT_EQ(written(back), expected);
    // Cuts the record at each length from 0 to 16, inside fields as well as between them. A read
    // has to report failure for a record that lacks even its last byte.
    for (size_t size = 0; size < expected.size(); ++size) {
        PLAYER_AWARD partial;
        MEMORY_DEVICE truncated(expected.substr(0, size));
        EXPECT_FALSE(partial.get_from_data_device(truncated)) << size;
    }

    PLAYER_LEAGUE_LEADER leader;
    leader.league_id = 3;
    leader.sub_league_id = 1;
    leader.year = 2031;
    leader.category = 12;
    leader.place = 2;
    // 0.3125 is 5/16, which a double holds exactly, so both the stored bit pattern and the value
    // read back can be compared without a tolerance.
    leader.amount = 0.3125;
    std::string leader_bytes;
    // Stored order: league, sub-league, category, year, place, amount.
    leader_bytes += le_bytes(3, 4);
    leader_bytes += le_bytes(1, 1);
    leader_bytes += le_bytes(12, 1);
    leader_bytes += le_bytes(2031, 2);
    leader_bytes += le_bytes(2, 1);
    leader_bytes += le_bytes(0x3FD4000000000000LL, 8);  // 0.3125
    ASSERT_EQ(leader_bytes.size(), 17u);
    EXPECT_EQ(test_support::hex(written(leader)), test_support::hex(leader_bytes));

    PLAYER_LEAGUE_LEADER leader_back;
    MEMORY_DEVICE leader_device(leader_bytes);
    ASSERT_TRUE(leader_back.get_from_data_device(leader_device));
    EXPECT_EQ(leader_back.amount, 0.3125);
    EXPECT_EQ(leader_back.year, 2031);
    PLAYER_LEAGUE_LEADER short_leader;
    // With 16 of 17 bytes, every field before the amount is complete and only the amount's last
    // byte is missing, so the failure has to come from the last read.
    MEMORY_DEVICE short_device(leader_bytes.substr(0, 16));
    EXPECT_FALSE(short_leader.get_from_data_device(short_device));
}

// The award names all differ, so a text built from the wrong one cannot match. The abbreviation
// and the full league name differ too, because kind 9 uses the full name where the other texts use
// the abbreviation.
AWARD_LEAGUE_TEXTS sample_league(const char* sub_league) {
    AWARD_LEAGUE_TEXTS league;
    league.season_year = 2031;
    league.abbr = "ABL";
    league.sub_league_name = sub_league;
    league.name = "Atlantic Baseball League";
    league.pitcher_award_name = "Pitcher of the Year";
    league.hitter_award_name = "MVP";
    league.rookie_award_name = "Rookie of the Year";
    league.defense_award_name = "Gold Glove";
    league.custom_award_name = "Iron Man Award";
    return league;
}

// Kinds 0 to 3 leave out the year, and the later kinds with a text show it. An empty sub-league
// also drops its space. The position matters only to kind 7, where 6 gives SS, 13 gives CL and 0
// gives a dash. Kinds 8 and 11 have neither a text nor a morale event.
TEST(AwardTexts, HistoryTextByKind) {
    struct CASE {
        int32_t kind;
        const char* sub_league;
        int32_t position;
        const char* text;
        int32_t morale_event;
    } cases[] = {
        {0, "", 0, "Wins the ABL Player of the Week Award.", 29},
        {1, "North", 0, "Wins the ABL North Pitcher of the Month Award.", 30},
        {2, "North", 0, "Wins the ABL North Batter of the Month Award.", 30},
        {3, "", 0, "Wins the ABL Rookie of the Month Award.", 30},
        {4, "North", 0, "Wins the 2031 ABL North Pitcher of the Year.", 31},
        {5, "", 0, "Wins the 2031 ABL MVP.", 31},
        {6, "", 0, "Wins the 2031 ABL Rookie of the Year.", 31},
        {7, "", 6, "Wins the 2031 ABL Gold Glove at SS.", 32},
        {7, "South", 13, "Wins the 2031 ABL South Gold Glove at CL.", 32},
        {7, "", 0, "Wins the 2031 ABL Gold Glove at -.", 32},
        {8, "", 0, "", 0},
        {9, "North", 0, "Was selected to the 2031 Atlantic Baseball League All-Star Game.", 30},
        {10, "", 0, "Wins the 2031 ABL Iron Man Award.", 32},
        {11, "", 0, "", 0},
    };
    for (const CASE& c : cases) {
        EXPECT_STREQ(get_award_history_text(c.kind, sample_league(c.sub_league), c.position).c_str(), c.text)
            << c.kind;
        EXPECT_EQ(get_award_morale_event(c.kind), c.morale_event) << c.kind;
    }
    // Null texts count as empty. The space after the abbreviation stays while the one after the
    // sub-league goes, which is why the expected text has two spaces after "the".
    AWARD_LEAGUE_TEXTS missing;
    missing.abbr = nullptr;
    missing.sub_league_name = nullptr;
    EXPECT_STREQ(get_award_history_text(0, missing, 0).c_str(), "Wins the  Player of the Week Award.");
}

// The text comes back by reference, so later calls must not overwrite what earlier ones returned.
// With a single shared buffer, texts[0] would read as the kind 4 text by the time it is compared.
TEST(AwardTexts, FiveTextsStayValidTogether) {
    const AWARD_LEAGUE_TEXTS league = sample_league("");
    const ZIRK_STRING* texts[5];
    for (int32_t kind = 0; kind < 5; ++kind) texts[kind] = &get_award_history_text(kind, league, 0);
    EXPECT_STREQ(texts[0]->c_str(), "Wins the ABL Player of the Week Award.");
    EXPECT_STREQ(texts[3]->c_str(), "Wins the ABL Rookie of the Month Award.");
    EXPECT_STREQ(texts[4]->c_str(), "Wins the 2031 ABL Pitcher of the Year.");
}

// Club news puts the short position name in front of the player (SP for 11), while league news
// spells it out (Shortstop for 6) and adds the team.
TEST(AwardTexts, NewsLinesAndWhereTheyGo) {
    EXPECT_STREQ(make_award_club_news_text(11, "<a>Joe</a>", "Wins it.").c_str(),
                 "SP <a>Joe</a> honored: Wins it.");
    EXPECT_STREQ(make_award_league_news_text(6, "<a>Joe</a>", "<a>Lions</a>", "Wins it.").c_str(),
                 "Shortstop <a>Joe</a> of the <a>Lions</a> honored: Wins it.");
    // Kind 9 is kept out of all three news targets. Kind 8 counts as reaching club and league news
    // although its history text is empty, so these answers do not depend on there being a text.
    for (int32_t kind = 0; kind <= 10; ++kind) {
        EXPECT_EQ(award_reaches_club_news(kind), kind != 9) << kind;
        EXPECT_EQ(award_reaches_league_news(kind), kind != 9) << kind;
        EXPECT_EQ(award_reaches_parent_club_news(kind), kind == 4 || kind == 5) << kind;
    }
}

// The array is indexed by position. With 30 games each at 3 and 4, the lower position wins; with
// no positive count, as with the lone -5, the player's own position is returned. In the last row 2
// games at 9 beat 1 game at the player's own position.
TEST(MostPlayedPosition, MostGamesFirstOnTiesOwnPositionWithoutGames) {
    struct CASE {
        int32_t games[10];
        int32_t own;
        int32_t expected;
    } cases[] = {
        {{0, 0, 10, 30, 30, 0, 0, 0, 0, 0}, 9, 3},
        {{500, 0, 0, 0, 0, 0, 0, 0, 0, 12}, 9, 9},  // index 0 belongs to no position
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 7, 7},
        {{0, -5, 0, 0, 0, 0, 0, 0, 0, 0}, 8, 8},
        {{0, 1, 0, 0, 0, 0, 0, 0, 0, 2}, 1, 9},
    };
    for (const CASE& c : cases) EXPECT_EQ(pick_most_played_position(c.games, c.own), c.expected);
}

// Positions outside 1 to 9 are worth 0, including -1, which must not be used as an index. The
// similarity score subtracts the absolute difference of two such values.
TEST(SimilarityPositions, ValuesByPosition) {
    const int32_t expected[] = {0, 500, 240, 12, 132, 84, 168, 40, 65, 48, 0, 0};
    for (int32_t position = 0; position < 12; ++position) {
        EXPECT_EQ(get_similarity_position_value(position), expected[position]) << position;
    }
    EXPECT_EQ(get_similarity_position_value(-1), 0);
}

// The rates are set by hand and not worked out from the counts, so a test can change a count such
// as h without moving avg, and the other way round.
BATTING_STATS hitter_career() {
    BATTING_STATS s;
    s.g = 500;
    s.h = 500;
    s.ab = 2000;
    s.r = 250;
    s.hr = 60;
    s.d = 100;
    s.t = 10;
    s.k = 400;
    s.rbi = 280;
    s.bb = 200;
    s.sb = 30;
    s.avg = 0.250;
    s.slg = 0.400;
    s.obp = 0.320;
    return s;
}

// The career keeps the address of the stats, so they have to outlive it; a temporary passed here
// would leave a dangling pointer.
SIMILARITY_CAREER batting_career(int32_t id, const BATTING_STATS& stats, int32_t position) {
    SIMILARITY_CAREER career;
    career.player_id = id;
    career.batting = &stats;
    career.most_played_position = position;
    return career;
}

// A perfect match scores 1000 and each difference takes points off. A career with the reference's
// own player id scores 0, even as a separate object, so a player is never listed as similar to
// himself.
TEST(Similarity, HittersLoseOnEachDifference) {
    const BATTING_STATS reference_stats = hitter_career();
    const SIMILARITY_CAREER reference = batting_career(1, reference_stats, 2);
    EXPECT_EQ(compute_similarity_score(reference, reference), 0);
    EXPECT_EQ(compute_similarity_score(reference, batting_career(1, reference_stats, 2)), 0);

    const BATTING_STATS same = hitter_career();
    EXPECT_EQ(compute_similarity_score(reference, batting_career(2, same, 2)), 1000);

    // Each count difference is divided by its own step and the remainder dropped, so 3 / 4 costs
    // nothing. The counts cost 16 and the rates 13, at one point per 0.002; with 72 for the
    // positions the score is 899.
    BATTING_STATS other = hitter_career();
    other.g = 520;      // 20 / 20 = 1
    other.h = 530;      // 30 / 15 = 2
    other.ab = 2100;    // 100 / 75 = 1
    other.r = 265;      // 15 / 10 = 1
    other.hr = 65;      // 5 / 2 = 2
    other.d = 112;      // 12 / 5 = 2
    other.t = 13;       // 3 / 4 = 0
    other.k = 700;      // 300 / 150 = 2
    other.rbi = 300;    // 20 / 10 = 2
    other.bb = 260;     // 60 / 25 = 2
    other.sb = 50;      // 20 / 20 = 1
    other.avg = 0.256;  // 3
    other.slg = 0.410;  // 5
    other.obp = 0.330;  // 5
    // Catcher against shortstop: |240 - 168| = 72.
    EXPECT_EQ(compute_similarity_score(reference, batting_career(2, other, 6)), 1000 - 16 - 13 - 72);
    // The comparison is symmetric in its differences.
    EXPECT_EQ(compute_similarity_score(batting_career(2, other, 6), reference), 1000 - 16 - 13 - 72);

    // The difference of 29500 in h would cost 29500 / 15 = 1966 points, more than the 1000 there
    // are, so the score stops at 0 instead of going negative.
    BATTING_STATS far = hitter_career();
    far.h = 30000;
    EXPECT_EQ(compute_similarity_score(reference, batting_career(3, far, 2)), 0);
}

// The two arguments set the role: 100 and 100 make a starter, 60 and 0 a reliever. The other
// numbers are the same for both, so only g and gs separate the roles.
PITCHING_STATS pitcher_career(int32_t g, int32_t gs) {
    PITCHING_STATS s;
    s.g = g;
    s.gs = gs;
    s.w = 50;
    s.l = 40;
    s.winp = 0.5556;
    s.era = 3.50;
    s.ip = 700;
    s.ha = 650;
    s.k = 500;
    s.bb = 200;
    s.sho = 5;
    s.s = 0;
    return s;
}

// As with the batting careers, only the address of the stats is kept. The position is fixed at 1,
// so positions cost nothing between two of these careers.
SIMILARITY_CAREER pitching_career(int32_t id, const PITCHING_STATS& stats, uint8_t throws) {
    SIMILARITY_CAREER career;
    career.player_id = id;
    career.is_pitcher = true;
    career.throws = throws;
    career.most_played_position = 1;
    career.pitching = &stats;
    return career;
}

TEST(Similarity, PitchersLoseOnDifferencesHandsAndRoles) {
    const PITCHING_STATS starter = pitcher_career(100, 100);
    const PITCHING_STATS reliever = pitcher_career(60, 0);
    const SIMILARITY_CAREER reference = pitching_career(1, starter, 1);

    // The win share costs one point per 0.002, here 0.0114 / 0.002 = 5.7. All deductions add up to
    // 44 with the 10 for the other hand, which leaves 956.
    PITCHING_STATS worked = pitcher_career(110, 95);  // g 10 / 10 = 1, gs 5 / 20 = 0
    worked.w = 55;                                    // W = 5
    worked.l = 42;                                    // L = 2 / 2 = 1
    worked.winp = 0.5670;                             // round(5.7) = 6, under round(6 x 1.5)
    worked.era = 3.80;                                // 15
    worked.ip = 760;                                  // 1
    worked.ha = 700;                                  // 1
    worked.k = 560;                                   // 1
    worked.bb = 230;                                  // 2
    worked.sho = 7;                                   // 0
    worked.s = 3;                                     // 1

    // The cap ties the win share to the points lost on wins and losses, so a large gap in the
    // share counts little when the records are nearly equal. The score is 997.
    PITCHING_STATS capped = pitcher_career(100, 100);
    capped.w = 51;        // W = 1, L = 0
    capped.winp = 0.600;  // 22, but at most round(1 x 1.5) = 2

    // Here the cap is round((20 + 10) x 1.5) = 45, just under the halved 50, so the row exercises
    // the limit of 100, the halving and the cap together. The score is 925.
    PITCHING_STATS relief_pair = pitcher_career(60, 0);
    relief_pair.w = 70;         // W = 20
    relief_pair.l = 60;         // L = 10
    relief_pair.winp = 0.8556;  // 150 -> 100 -> halved 50, at most 45
    const BATTING_STATS hitter = hitter_career();
    const PITCHING_STATS twin = pitcher_career(100, 100);

    // The other throwing hand costs 25 between two relievers but 10 otherwise, also for a starter
    // against a reliever. The hitter in the last row shares position 1 with the pitcher and still
    // scores 0. The careers point at the stats declared above, which therefore have to come before
    // the table.
    struct CASE {
        const char* what;
        SIMILARITY_CAREER reference, candidate;
        int32_t score;
    } cases[] = {
        {"identical", reference, pitching_career(2, twin, 1), 1000},
        {"other hand", reference, pitching_career(2, starter, 2), 990},
        {"relievers, other hand", pitching_career(1, reliever, 1), pitching_career(2, reliever, 2), 975},
        {"starter against reliever, other hand", reference, pitching_career(2, reliever, 2),
         1000 - 4 - 5 - 10},
        {"worked", reference, pitching_career(2, worked, 2),
         1000 - 5 - 1 - 6 - 15 - 1 - 1 - 1 - 1 - 2 - 1 - 10},
        {"win share capped by wins and losses", reference, pitching_career(2, capped, 1), 1000 - 1 - 2},
        {"relievers' win share", pitching_career(1, reliever, 1), pitching_career(2, relief_pair, 1),
         1000 - 20 - 10 - 45},
        {"pitcher against hitter", reference, batting_career(2, hitter, 1), 0},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(compute_similarity_score(c.reference, c.candidate), c.score) << c.what;
}

}  // namespace
