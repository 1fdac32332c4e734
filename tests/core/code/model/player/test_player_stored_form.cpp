// Tests of the player record's current stored form: widths, round trips of every kind of player, summary
// reads and paging in, damaged records.
#include <gtest/gtest.h>

#include <string>

#include "model/player/player.h"
#include "model/player/player_versions.h"
#include "mytools/random_draws.h"
#include "player_test_support.h"
#include "stored_bytes.h"
#include "zirk/game_random.h"

namespace {

using namespace player_test;
using test_support::put_int_at;

// Bytes of a player record written by a new player: 106 of the person part,
// 865 of the player's own fields, 19 empty lists of 4 bytes.
constexpr size_t BARE_RECORD_SIZE = 106 + 865 + 19 * 4;
// Where the scouting report count of a bare record lies.
constexpr size_t SCOUTING_COUNT_OFFSET = BARE_RECORD_SIZE - 19 * 4;

int32_t int_at(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (int b = 0; b < 4; ++b)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[offset + b])) << (8 * b);
    return static_cast<int32_t>(value);
}

TEST(PlayerStoredForm, BareRecordHasTheWidthsOfTheTable) {
    PLAYER player;
    player.club().contract_offers.best_contract_offer_id = 0x01020304;
    player.position = 9;
    player.personal_number_a = 0x0A0B0C0D;
    player.competition_level = 0x5C;
    player.waivers_cleared = 0xAB;
    const std::string bytes = written(player);
    ASSERT_EQ(bytes.size(), BARE_RECORD_SIZE);

    // Anchors spread over the record, at offsets summed from the field widths.
    struct ANCHOR {
        const char* field;
        size_t offset;
        int32_t value;
        int32_t width;
    };
    const ANCHOR anchors[] = {
        {"best_contract_offer_id", 106 + 10, 0x01020304, 4},
        {"position", 106 + 511, 9, 1},
        {"personal_number_a", 106 + 577 + 30, 0x0A0B0C0D, 4},
        {"competition_level", 106 + 684, 0x5C, 1},
        {"waivers_cleared", 106 + 856, 0xAB, 1},
    };
    for (const ANCHOR& anchor : anchors) {
        const int32_t found =
            anchor.width == 4 ? int_at(bytes, anchor.offset) : static_cast<uint8_t>(bytes[anchor.offset]);
        EXPECT_EQ(found, anchor.value) << anchor.field;
    }
}

class PlayerRoundTrip : public ::testing::TestWithParam<PLAYER_KIND> {};

TEST_P(PlayerRoundTrip, WrittenReadAndWrittenAgainGivesTheSameBytes) {
    PLAYER original;
    make_player(original, GetParam());
    const std::string first = written(original);

    PLAYER copy;
    int32_t consumed = 0;
    ASSERT_TRUE(read_player(first, copy, &consumed));
    EXPECT_EQ(consumed, static_cast<int32_t>(first.size()));
    // The same bytes, but for the unset dates, which come back with day 1; read again, nothing changes.
    const std::string second = written(copy);
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        if (second[i] != first[i]) ASSERT_EQ(second[i], 1) << "byte " << i << ": only unset days change, to 1";
    PLAYER again;
    ASSERT_TRUE(read_player(second, again));
    EXPECT_EQ(first_difference(written(again), second), -1);

    EXPECT_EQ(copy.stats_loaded, 1);
    EXPECT_TRUE(copy.ratings == original.ratings);
    EXPECT_TRUE(copy.values == original.values);
    EXPECT_EQ(copy.club().bonus_offers[0].offer_date.day, 20);
    EXPECT_EQ(copy.club().bonus_offers[0].offer_pending, 1);
    EXPECT_FALSE(copy.club().bonus_offers[1].offer_date.is_set());
    EXPECT_STREQ(copy.club().injury_text.c_str(), "sore elbow");
    ASSERT_EQ(copy.lists().streaks.get_count(), 1);
    EXPECT_EQ(copy.lists().streaks.get_as<PLAYER_STREAK>(0)->value, 255);
    ASSERT_EQ(copy.lists().season_batting_lines.get_count(), 4);
    // Lines with equal keys keep their stored order.
    EXPECT_EQ(copy.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(1)->h, 120);
    EXPECT_EQ(copy.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(2)->h, 121);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PlayerRoundTrip, ::testing::Values(HITTER, PITCHER, TWO_WAY, RETIRED));

TEST(PlayerStoredForm, ReadingPutsSeasonLinesInOrderKeepingEqualOnesInPlace) {
    PLAYER player;
    add_batting_line(player.lists_part().season_batting_lines, 2012, 1, 3, 1, 10);
    add_batting_line(player.lists_part().season_batting_lines, 2011, 1, 3, 2, 11);
    add_batting_line(player.lists_part().season_batting_lines, 2011, 2, 3, 3, 12);
    add_batting_line(player.lists_part().season_batting_lines, 2011, 1, 3, 4, 13);  // ties the second line
    add_batting_line(player.lists_part().season_batting_lines, 2011, 1, 4, 5, 14);
    add_pitching_line(player.lists_part().season_pitching_lines, 2012, 1, 3, 1);
    add_pitching_line(player.lists_part().season_pitching_lines, 2010, 1, 3, 2);
    add_fielding_line(player.lists_part().season_fielding_lines, 2011, 6, 1);
    add_fielding_line(player.lists_part().season_fielding_lines, 2011, 4, 2);
    add_fielding_line(player.lists_part().season_fielding_lines, 2010, 9, 3);

    PLAYER copy;
    ASSERT_TRUE(read_player(written(player), copy));
    // Year ascending, then level and league descending; equal lines in place.
    const int32_t batting_teams[] = {3, 5, 2, 4, 1};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(copy.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i)->team_id, batting_teams[i])
            << i;
    }
    EXPECT_EQ(copy.lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(0)->year, 2010);
    // Year ascending, then position ascending.
    const int32_t fielding_teams[] = {3, 2, 1};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i)->team_id,
                  fielding_teams[i])
            << i;
    }
}

TEST(PlayerStoredForm, ReadingRepairsPersonalNumbersAndInitialTalentAndSetsTheContractsPlayer) {
    PLAYER player;
    player.id = 31;
    player.personal_number_a = -5;
    player.personal_number_b = 0;
    player.personal_number_c = -7;
    fill_batting(player);
    player.ratings.true_ratings.pitching_ratings_talent.control = 90;
    player.blend_overall_ratings();
    player.ratings.initial_talent.batting = BATTING_RATINGS();
    player.ratings.initial_talent.batting.gap = 40;
    const std::string bytes = written(player);

    zirk_srand(4321);
    const int32_t expected = random_1_to_n(10000000);
    zirk_srand(4321);
    PLAYER copy;
    ASSERT_TRUE(read_player(bytes, copy));
    EXPECT_EQ(copy.personal_number_a, expected);
    EXPECT_EQ(copy.personal_number_b, 0);   // 0 is kept
    EXPECT_EQ(copy.personal_number_c, -7);  // only a and b are repaired
    EXPECT_EQ(copy.contract.player_id, 31);
    const BATTING_RATINGS& talent = player.ratings.true_ratings.batting_ratings_talent;
    EXPECT_TRUE(copy.ratings.true_ratings.batting_ratings_talent == talent);
    EXPECT_EQ(copy.ratings.initial_talent.batting.contact, talent.contact);
    EXPECT_EQ(copy.ratings.initial_talent.batting.power, talent.power);
    EXPECT_EQ(copy.ratings.initial_talent.batting.babip, talent.babip);
    EXPECT_EQ(copy.ratings.initial_talent.batting.gap, 40);
    EXPECT_EQ(copy.ratings.initial_talent.pitching.control, 90);
}

// A write names the contract's player as the read does, and leaves the player in memory as it was: a save
// changes nothing a world not saved would read otherwise.
TEST(PlayerStoredForm, AWriteNamesTheContractsPlayerAndLeavesTheContractInMemoryAsItWas) {
    PLAYER player;
    player.id = 31;
    fill_batting(player);
    player.contract.years = 1;
    player.contract.salary[0] = 500;
    const std::string bytes = written(player);
    EXPECT_EQ(player.contract.player_id, 0);
    EXPECT_EQ(written(player), bytes);  // written again alike
    player.contract.player_id = 31;
    EXPECT_EQ(written(player), bytes);  // as a copy that names him
    PLAYER copy;
    ASSERT_TRUE(read_player(bytes, copy));
    EXPECT_EQ(copy.contract.player_id, 31);
    EXPECT_EQ(copy.contract.salary[0], 500);
}

// A retired player in retired.dat: a summary read keeps his scouting reports
// and real fielding factors and skips his statistics; paging him in restores
// the whole record without doubling the reports.
TEST(PlayerStoredForm, RetiredPlayerReadInSummaryAndPagedIn) {
    PLAYER retired;
    make_read_back_player(retired, RETIRED);
    const std::string record = written(retired);
    PLAYER other;
    make_player(other, HITTER);
    MEMORY_DEVICE file(std::string(172, 'h') + record + written(other));
    const int32_t position = 172;

    PLAYER player;
    player.stats_skipped_on_load = 1;
    player.retired_file_position = position;
    file.position = position;
    ASSERT_TRUE(player.get_from_data_device(file));
    player.stats_skipped_on_load = 0;
    EXPECT_EQ(file.position, position + static_cast<int32_t>(record.size()));
    EXPECT_EQ(player.stats_loaded, 0);
    EXPECT_EQ(player.club().scouting_reports.get_count(), 2);
    EXPECT_EQ(player.club().real_fielding_ratings.get_count(), 1);
    for (const PTRARRAY* list :
         {&player.lists().events, &player.lists().season_batting_lines, &player.lists().at_bats,
          &player.lists().season_fielding_lines, &player.lists().awards, &player.lists().league_leaders,
          &player.lists().neutralized_fielding_lines}) {
        EXPECT_EQ(list->get_count(), 0);
    }

    for (int32_t page_in = 0; page_in < 2; ++page_in) {
        ASSERT_TRUE(player.load_from_retired_file(file, current_stored_forms())) << page_in;
        EXPECT_EQ(player.stats_loaded, 1);
        EXPECT_EQ(player.club().scouting_reports.get_count(), 2);
        EXPECT_EQ(player.club().real_fielding_ratings.get_count(), 1);
        EXPECT_EQ(first_difference(written(player), record), -1);
    }
    // Nothing of him that only a player who plays keeps is made for him.
    EXPECT_EQ(player.find_live_part(), nullptr);

    // The save releases the statistics again; the reports stay.
    player.unload_stats();
    EXPECT_EQ(player.stats_loaded, 0);
    EXPECT_EQ(player.lists().season_batting_lines.get_count(), 0);
    EXPECT_EQ(player.club().scouting_reports.get_count(), 2);
}

// A retired player's lists put away in memory: freed as a summary read leaves them, taken back whole by a
// read or by writing him, the bytes let go of once they are back or unloaded; a player still playing keeps
// his lists.
TEST(PlayerStoredForm, RetiredPlayerListsPutAwayAndTakenBack) {
    PLAYER active;
    make_player(active, HITTER);
    const std::string active_record = written(active);
    EXPECT_FALSE(active.put_away_lists());
    EXPECT_EQ(active.stats_loaded, 1);
    EXPECT_EQ(first_difference(written(active), active_record), -1);

    PLAYER player;
    make_read_back_player(player, RETIRED);
    const std::string record = written(player);
    ASSERT_GT(player.lists().season_batting_lines.get_count(), 0);
    ASSERT_GT(player.lists().awards.get_count(), 0);

    // Taken back by a read, then by the writing of his record.
    for (const bool by_writing : {false, true}) {
        ASSERT_TRUE(player.put_away_lists()) << by_writing;
        EXPECT_FALSE(player.put_away_lists()) << "put away twice";
        EXPECT_TRUE(player.has_put_away_lists());
        EXPECT_GT(player.put_away_bytes(), 0u);
        EXPECT_LT(player.put_away_bytes(), record.size());
        EXPECT_EQ(player.stats_loaded, 0);
        for (const PTRARRAY* list :
             {&player.lists().events, &player.lists().season_batting_lines,
              &player.lists().season_pitching_lines, &player.lists().at_bats,
              &player.lists().individual_batting_lines, &player.lists().season_fielding_lines,
              &player.lists().awards, &player.lists().streaks, &player.lists().league_leaders,
              &player.lists().neutralized_fielding_lines}) {
            EXPECT_EQ(list->get_count(), 0);
            EXPECT_EQ(list->get_capacity(), 0);
        }
        EXPECT_EQ(player.club().scouting_reports.get_count(), 2);
        EXPECT_EQ(player.club().real_fielding_ratings.get_count(), 1);

        if (by_writing) {
            EXPECT_EQ(first_difference(written(player), record), -1);
        } else {
            ASSERT_TRUE(player.take_back_lists());
            EXPECT_FALSE(player.take_back_lists()) << "nothing left to take back";
            EXPECT_EQ(first_difference(written(player), record), -1);
        }
        EXPECT_FALSE(player.has_put_away_lists());
        EXPECT_EQ(player.put_away_bytes(), 0u);
        EXPECT_EQ(player.stats_loaded, 1);
    }

    // Unloaded while put away (a save that wrote him), nothing of them stays in memory.
    ASSERT_TRUE(player.put_away_lists());
    player.unload_stats();
    EXPECT_FALSE(player.has_put_away_lists());
    EXPECT_FALSE(player.take_back_lists());
    EXPECT_EQ(player.stats_loaded, 0);
}

TEST(PlayerStoredForm, PagingInFromAPlaceOutsideRetiredFileFailsAndKeepsThePlace) {
    PLAYER retired;
    make_read_back_player(retired, RETIRED);
    const std::string record = written(retired);

    struct CASE {
        const char* name;
        std::string file;
        int32_t position;
    };
    const CASE cases[] = {
        {"no place", record, 0},
        {"beyond the end", record, static_cast<int32_t>(record.size()) + 10},
        {"record cut short", std::string(8, 'h') + record.substr(0, record.size() / 2), 8},
    };
    for (const CASE& c : cases) {
        PLAYER player;
        player.retired = 1;
        player.stats_loaded = 0;
        player.retired_file_position = c.position;
        MEMORY_DEVICE file(c.file);
        EXPECT_FALSE(player.load_from_retired_file(file, current_stored_forms())) << c.name;
        EXPECT_EQ(player.stats_loaded, 0) << c.name;
        EXPECT_EQ(player.retired_file_position, c.position) << c.name;
        EXPECT_EQ(player.lists().season_batting_lines.get_count(), 0) << c.name;
    }
}

TEST(PlayerStoredForm, EveryCutShortRecordFailsWithoutCrashing) {
    PLAYER player;
    make_player(player, TWO_WAY);
    const std::string bytes = written(player);
    for (size_t length = 0; length < bytes.size(); ++length) {
        PLAYER copy;
        EXPECT_FALSE(read_player(bytes.substr(0, length), copy)) << length;
    }
}

TEST(PlayerStoredForm, ListCountsThatTheFileCannotHoldFail) {
    PLAYER player;
    const std::string bare = written(player);
    ASSERT_EQ(int_at(bare, SCOUTING_COUNT_OFFSET), 0);
    for (const int32_t count : {INT32_MAX, -1, 1}) {
        std::string bytes = bare;
        put_int_at(bytes, SCOUTING_COUNT_OFFSET, count);
        PLAYER copy;
        EXPECT_FALSE(read_player(bytes, copy)) << count;
        EXPECT_EQ(copy.club().scouting_reports.get_count(), 0) << count;
    }
}

// What the next days read of a player (the stamina and velocity an injury holds back, the day's marks) is
// stored from version 29 on; a record of version 28 reads without them.
TEST(PlayerStoredForm, TheDaysStateIsStoredAndAnOlderRecordReadsWithoutIt) {
    PLAYER player;
    player.ratings.true_ratings.pitching_ratings_misc.stamina_after_injury = 120;
    player.ratings.true_ratings.pitching_ratings_misc.velocity_after_injury = 9;
    player.ratings.shown_ratings.pitching_ratings_misc.stamina_after_injury = 110;
    player.injured_today = 1;
    player.recalled_from_waivers_today = 1;
    player.departure_counted = 1;
    for (const int32_t version : {int32_t{PLAYER_DAY_STATE_VERSION} - 1, int32_t{PLAYER_DAY_STATE_VERSION}}) {
        const bool stored = version == PLAYER_DAY_STATE_VERSION;
        const std::string bytes =
            test_support::written_under(player, stored_forms_with(RECORD_KIND_PLAYER, version));
        PLAYER copy;
        int32_t consumed = 0;
        ASSERT_TRUE(read_player(bytes, copy, &consumed, version)) << version;
        EXPECT_EQ(consumed, static_cast<int32_t>(bytes.size())) << version;
        const PITCHING_RATINGS_MISC& misc = copy.ratings.true_ratings.pitching_ratings_misc;
        EXPECT_EQ(misc.stamina_after_injury, stored ? 120 : 0) << version;
        EXPECT_EQ(misc.velocity_after_injury, stored ? 9 : 0) << version;
        EXPECT_EQ(copy.ratings.shown_ratings.pitching_ratings_misc.stamina_after_injury, stored ? 110 : 0) << version;
        EXPECT_EQ(copy.injured_today, stored ? 1 : 0) << version;
        EXPECT_EQ(copy.recalled_from_waivers_today, stored ? 1 : 0) << version;
        EXPECT_EQ(copy.departure_counted, stored ? 1 : 0) << version;
    }
}

// The two marks the 40-man rules read are stored with the player: the need of a 40-man place from version 24
// on, the outright from version 28 on; older records read without them.
TEST(PlayerStoredForm, TheFortyManMarksAreStoredAndOlderRecordsReadWithoutThem) {
    PLAYER player;
    player.waiver_claim_flag = 1;
    player.waivers_cleared = 1;
    const struct {
        int32_t version;
        uint8_t needs_forty, outrighted;
    } cases[] = {{PLAYER_WAIVER_CLAIM_VERSION - 1, 0, 0},
                 {PLAYER_WAIVER_CLAIM_VERSION, 1, 0},
                 {PLAYER_WAIVERS_CLEARED_VERSION, 1, 1},
                 {PLAYER_RECORD_VERSION, 1, 1}};
    for (const auto& c : cases) {
        const std::string bytes = test_support::written_under(player, stored_forms_with(RECORD_KIND_PLAYER, c.version));
        PLAYER copy;
        ASSERT_TRUE(read_player(bytes, copy, nullptr, c.version)) << c.version;
        EXPECT_EQ(copy.waiver_claim_flag, c.needs_forty) << c.version;
        EXPECT_EQ(copy.waivers_cleared, c.outrighted) << c.version;
    }
}

// A major-league arrival's need of a 40-man place is stored from version 30 on; a record of version 29 reads
// as one that needs none, and to its last byte.
TEST(PlayerStoredForm, TheFortyManPlaceOfAnArrivalIsStoredAndAnOlderRecordReadsItClear) {
    PLAYER player;
    player.secondary_spot_needed = 1;
    for (const int32_t version : {int32_t{PLAYER_SECONDARY_SPOT_VERSION} - 1, int32_t{PLAYER_SECONDARY_SPOT_VERSION}}) {
        const bool stored = version == PLAYER_SECONDARY_SPOT_VERSION;
        const std::string bytes = test_support::written_under(player, stored_forms_with(RECORD_KIND_PLAYER, version));
        PLAYER copy;
        int32_t consumed = 0;
        ASSERT_TRUE(read_player(bytes, copy, &consumed, version)) << version;
        EXPECT_EQ(consumed, static_cast<int32_t>(bytes.size())) << version;
        EXPECT_EQ(copy.secondary_spot_needed, stored ? 1 : 0) << version;
    }
}

// What make_player puts in the club part taken out again, so that a case starts from a part as a new one is.
void blank_club_part(PLAYER& player) {
    const PLAYER_CLUB_PART& blank = NO_CLUB_PART;
    PLAYER_CLUB_PART& part = player.club();
    part.contract_extension = blank.contract_extension;
    part.bonus_offer_rounds = blank.bonus_offer_rounds;
    part.bonus_offers[0] = blank.bonus_offers[0];
    part.bonus_offers[1] = blank.bonus_offers[1];
    part.arbitration_offer = blank.arbitration_offer;
    part.arbitration_demand = blank.arbitration_demand;
    part.arbitration_offered = blank.arbitration_offered;
    part.strategy_override_team = blank.strategy_override_team;
    part.strategy_stealing = blank.strategy_stealing;
    part.strategy_hit_run = blank.strategy_hit_run;
    part.strategy_pitch_around = blank.strategy_pitch_around;
    part.strategy_never_defensive_sub_for = blank.strategy_never_defensive_sub_for;
    part.historical_team_id.free_text();
    part.extra_text.free_text();
    part.injury_text.free_text();
    player.void_contract_offers();
    player.clear_scouting_reports();
    player.clear_real_fielding_ratings();
}

// A retired player's club part (his extension, the draft offers, his own strategy, the clubs' offers, his
// scouting reports, real fielding ratings and texts) goes once he is read or written while it holds what a
// new part holds, and stays while it holds anything; an active player keeps his. Either way he writes the
// bytes he wrote with the part in hand.
TEST(PlayerStoredForm, ARetiredPlayerKeepsHisClubPartOnlyWhileItHoldsSomething) {
    struct CASE {
        const char* name;
        bool retired;
        void (*fill)(PLAYER_CLUB_PART&);
        bool kept;
    };
    const CASE cases[] = {
        {"retired, blank", true, [](PLAYER_CLUB_PART&) {}, false},
        {"retired, extension", true, [](PLAYER_CLUB_PART& c) { c.contract_extension.years = 2; }, true},
        {"retired, extension's player", true, [](PLAYER_CLUB_PART& c) { c.contract_extension.player_id = 7; },
         true},
        {"retired, offer date", true,
         [](PLAYER_CLUB_PART& c) { c.bonus_offers[1].offer_date.set_date(5, 1999, 20); }, true},
        {"retired, strategy", true, [](PLAYER_CLUB_PART& c) { c.strategy_never_defensive_sub_for = 1; },
         true},
        {"retired, favoured offer", true,
         [](PLAYER_CLUB_PART& c) { c.contract_offers.best_contract_offer_id = 9; }, true},
        {"retired, scouting report", true,
         [](PLAYER_CLUB_PART& c) { add<SCOUTING_REPORT>(c.scouting_reports)->current_grade = 60; }, true},
        {"retired, real fielding ratings", true,
         [](PLAYER_CLUB_PART& c) { add<REAL_FIELDING_RATINGS>(c.real_fielding_ratings)->games = 40; }, true},
        {"retired, injury text", true, [](PLAYER_CLUB_PART& c) { c.injury_text = "sore back"; }, true},
        {"retired, historical team", true, [](PLAYER_CLUB_PART& c) { c.historical_team_id = "BSN"; }, true},
        {"active, blank", false, [](PLAYER_CLUB_PART&) {}, true},
    };
    for (const CASE& c : cases) {
        PLAYER player;
        make_player(player, c.retired ? RETIRED : HITTER);
        blank_club_part(player);
        ASSERT_TRUE(player.club().is_blank()) << c.name;
        c.fill(player.club());
        const PLAYER_CLUB_PART& held = player.club();
        const int32_t held_extension_years = held.contract_extension.years;
        const int32_t held_extension_player = held.contract_extension.player_id;
        const int32_t held_offer_year = held.bonus_offers[1].offer_date.year;
        const int32_t held_strategy = held.strategy_never_defensive_sub_for;
        const int32_t held_favoured = held.contract_offers.best_contract_offer_id;
        const int32_t held_reports = held.scouting_reports.get_count();
        const int32_t held_fielding = held.real_fielding_ratings.get_count();
        const std::string held_injury = held.injury_text.c_str();
        const std::string held_team = held.historical_team_id.c_str();
        const std::string bytes = written(player);
        EXPECT_EQ(player.find_club_part() != nullptr, c.kept) << c.name;

        PLAYER copy;
        ASSERT_TRUE(read_player(bytes, copy)) << c.name;
        EXPECT_EQ(copy.find_club_part() != nullptr, c.kept) << c.name;
        const PLAYER& read = copy;
        EXPECT_EQ(read.club().contract_extension.years, held_extension_years) << c.name;
        EXPECT_EQ(read.club().contract_extension.player_id, held_extension_player) << c.name;
        EXPECT_EQ(read.club().bonus_offers[1].offer_date.year, held_offer_year) << c.name;
        EXPECT_EQ(read.club().strategy_never_defensive_sub_for, held_strategy) << c.name;
        EXPECT_EQ(read.club().contract_offers.best_contract_offer_id, held_favoured) << c.name;
        EXPECT_EQ(read.club().scouting_reports.get_count(), held_reports) << c.name;
        EXPECT_EQ(read.club().real_fielding_ratings.get_count(), held_fielding) << c.name;
        EXPECT_EQ(read.club().injury_text.c_str(), held_injury) << c.name;
        EXPECT_EQ(read.club().historical_team_id.c_str(), held_team) << c.name;
        // Written again the same but for unset dates, which read back with day 1 (a club part let go of is
        // written blank); read back once more, the bytes stay.
        const std::string copy_bytes = written(copy);
        ASSERT_EQ(copy_bytes.size(), bytes.size()) << c.name;
        for (size_t i = 0; i < bytes.size(); ++i)
            if (copy_bytes[i] != bytes[i]) ASSERT_EQ(copy_bytes[i], 1) << c.name << ", byte " << i;
        PLAYER again;
        ASSERT_TRUE(read_player(copy_bytes, again)) << c.name;
        EXPECT_EQ(first_difference(written(again), copy_bytes), -1) << c.name;
        EXPECT_EQ(first_difference(written(player), bytes), -1) << c.name;
    }
}

TEST(PlayerStoredForm, UnknownVersionIsRefused) {
    PLAYER player;
    const std::string bytes = written(player);
    for (const int32_t version : {0, PLAYER_RECORD_VERSION + 1}) {
        PLAYER copy;
        EXPECT_FALSE(read_player(bytes, copy, nullptr, version)) << version;
    }
}

TEST(PlayerStoredForm, AFailingDeviceFailsTheWrite) {
    PLAYER player;
    make_player(player, PITCHER);
    const size_t size = written(player).size();
    for (const size_t limit : {size_t{0}, size_t{50}, size / 2, size - 1}) {
        MEMORY_DEVICE device;
        device.write_limit = limit;
        EXPECT_FALSE(player.put_to_data_device(device)) << limit;
    }
}

}  // namespace
