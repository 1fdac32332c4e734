// Tests of the player record: a new player, the small operations, the lists he owns, and his sub-records' stored forms.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "database/database.h"
#include "model/player/injury.h"
#include "model/player/player.h"
#include "player_test_support.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

using namespace player_test;

TEST(PlayerRecord, NewPlayer) {
    PLAYER player;
    EXPECT_EQ(player.person_type, PERSON_TYPE_PLAYER);
    EXPECT_EQ(player.stats_loaded, 1);
    EXPECT_EQ(player.contract.is_major, 1);
    // A new player has no club part. This check comes before the first club() call, and club()
    // must still answer with usable defaults, such as is_major 1.
    EXPECT_EQ(player.find_club_part(), nullptr);
    EXPECT_EQ(player.club().contract_extension.is_major, 1);
    EXPECT_EQ(player.contract.years, 0);
    const SPLIT_RATIOS& ratios = player.ratings.split_ratios;
    // The split ratios start at the neutral 1.0 rather than 0, unlike the plain counters of a new
    // player.
    for (double ratio : {ratios.contact, ratios.power, ratios.babip, ratios.strikeouts, ratios.gap,
                         ratios.eye, ratios.stuff, ratios.movement, ratios.control}) {
        EXPECT_EQ(ratio, 1.0);
    }
    EXPECT_TRUE(player.ratings.true_ratings == RATING_SET());
    EXPECT_TRUE(player.values == PLAYER_VALUES());
    // Still null after the club() calls above, so using the club part does not bring a live part
    // with it.
    EXPECT_EQ(player.find_live_part(), nullptr);
    EXPECT_EQ(player.live().game_lines.repertoire_count, 0);
    EXPECT_FALSE(player.club().bonus_offers[0].offer_date.is_set());
    EXPECT_EQ(player.lists().season_batting_lines.get_grow_step(), 32);
    EXPECT_EQ(player.lists().game_batting_lines.get_grow_step(), 64);
    EXPECT_EQ(player.lists().awards.get_grow_step(), 10);
}

// A player state and what an operation answers for it.
struct OPERATION_CASE {
    const char* name;
    std::function<void(PLAYER&)> set;
    // Yes-or-no answers are turned into 1 or 0 by the lambdas, so one integer column serves all
    // the operations. The const reference keeps the question from changing the player.
    std::function<int32_t(const PLAYER&)> ask;
    int32_t expected;
};

TEST(PlayerRecord, SmallOperations) {
    // Position 1 answers with the role, 12 in the first case; position 10 answers with itself
    // although the same role 12 is set.
    auto position_or_role = [](const PLAYER& p) { return p.get_position_or_role(); };
    // Clearing takes three things together: on waivers, no days left and no claiming team. A
    // player who was not on waivers has not cleared them.
    auto cleared = [](const PLAYER& p) { return p.has_cleared_waivers() ? 1 : 0; };
    // Protection is compared with pro_service_years: 3 protected years against 2 served rules him
    // out, while 0 against 0 leaves a plain player a candidate. A designated player drops out with
    // 4 major league years but not with 3.
    auto rule5 = [](const PLAYER& p) { return p.is_rule5_candidate() ? 1 : 0; };
    // Three used options are the limit, but an option used this year still counts for the rest of
    // it, so 3 used with one this year answers 0.
    auto out_of_options = [](const PLAYER& p) { return p.is_out_of_options() ? 1 : 0; };
    // The salary is looked up by current_year, and an index beyond the table, such as 12, must
    // give 0 instead of reading past its end.
    auto salary = [](const PLAYER& p) { return p.get_current_salary(); };
    auto paid = [](const PLAYER& p) { return p.has_paid_major_contract() ? 1 : 0; };
    // current_year counts from 0, so year 1 reads salary[1] = 750000 and leaves 3 - 1 = 2 years.
    // The contract is a major one without being told so, because is_major starts at 1.
    auto with_contract = [](PLAYER& p) {
        p.contract.years = 3;
        p.contract.current_year = 1;
        p.contract.salary[1] = 750000;
    };
    const OPERATION_CASE cases[] = {
        {"pitcher gives his role", [](PLAYER& p) { p.position = 1, p.role = 12; }, position_or_role, 12},
        {"designated hitter", [](PLAYER& p) { p.position = 10, p.role = 12; }, position_or_role, 10},
        {"waivers with no day left and no claim", [](PLAYER& p) { p.is_on_waivers = 1; }, cleared, 1},
        {"waivers with a day left", [](PLAYER& p) { p.is_on_waivers = 1, p.days_on_waivers_left = 1; },
         cleared, 0},
        {"waivers with a claim", [](PLAYER& p) { p.is_on_waivers = 1, p.claimed_team_id = 4; }, cleared, 0},
        {"not on waivers", [](PLAYER&) {}, cleared, 0},
        {"rule 5: plain player", [](PLAYER&) {}, rule5, 1},
        {"rule 5: secondary roster", [](PLAYER& p) { p.is_on_secondary = 1; }, rule5, 0},
        {"rule 5: 60-day list", [](PLAYER& p) { p.is_on_dl60 = 1; }, rule5, 0},
        {"rule 5: designated, 4 years",
         [](PLAYER& p) { p.designated_for_assignment = 1, p.mlb_service_years = 4; }, rule5, 0},
        {"rule 5: designated, 3 years",
         [](PLAYER& p) { p.designated_for_assignment = 1, p.mlb_service_years = 3; }, rule5, 1},
        {"rule 5: still protected",
         [](PLAYER& p) { p.years_protected_from_rule_5 = 3, p.pro_service_years = 2; }, rule5, 0},
        {"options: 3 used", [](PLAYER& p) { p.options_used = 3; }, out_of_options, 1},
        {"options: 3 used, one this year", [](PLAYER& p) { p.options_used = 3, p.option_used_this_year = 1; },
         out_of_options, 0},
        {"options: 2 used", [](PLAYER& p) { p.options_used = 2; }, out_of_options, 0},
        {"salary of the current year", with_contract, salary, 750000},
        {"minor league contract pays nothing here",
         [&](PLAYER& p) { with_contract(p), p.contract.is_major = 0; }, salary, 0},
        {"a year beyond the salary table", [](PLAYER& p) { p.contract.current_year = 12; }, salary, 0},
        {"paid major contract", with_contract, paid, 1},
        {"major contract without salary", [](PLAYER&) {}, paid, 0},
        {"years left", with_contract, [](const PLAYER& p) { return p.get_contract_years_left(); }, 2},
    };
    // Every case starts from a new player, so fields set by one case cannot decide the answer of
    // the next.
    for (const OPERATION_CASE& c : cases) {
        PLAYER player;
        c.set(player);
        EXPECT_EQ(c.ask(player), c.expected) << c.name;
    }
}

TEST(PlayerRecord, InjuryNameAndDescriptionFromTheInjuriesListOrTheOwnText) {
    test_support::TEMP_FOLDER temp;
    FOLDER folder;
    ASSERT_TRUE(folder.set_absolute_path(temp.path().c_str()));
    // Both macros are set before the database is constructed, so that a path built from them leads
    // into the temporary folder.
    define_folder_macro("$MYCUSTDATA", folder);
    define_folder_macro("$MYAPPDATA", folder);
    DATABASE database("Test");
    // The name and description getters take no database argument; the lookup goes through this
    // global. The previous pointer is kept so that later tests get it back.
    DATABASE* previous = gs_game_database;
    gs_game_database = &database;
    INJURY sprain;
    sprain.name = "sprained ankle";
    sprain.second_text = "ligament strain";
    INJURY unnamed;
    INJURY bruise;
    bruise.name = "bruised knee";
    // The order of these calls matters: injury_id is a position in the list counted from 1, so 1
    // is the sprain, 2 the unnamed injury and 3 the bruise. 0, -1 and 4 find nothing.
    database.injuries.add(&sprain);
    database.injuries.add(&unnamed);
    database.injuries.add(&bruise);

    struct CASE {
        int32_t injury_id;
        const char* text;
        const char* expected;
        const char* description;
    };
    // Only when the id finds no injury does the player's own text serve, and then for both name
    // and description. An empty result reads as a single space: id 2 finds the unnamed injury, so
    // "kept" is passed over and both getters give " ".
    const CASE cases[] = {
        {1, "ignored", "sprained ankle", "ligament strain"},
        {0, "", " ", " "},
        {0, "blister", "blister", "blister"},
        {4, "blister", "blister", "blister"},  // beyond the list
        {-1, "", " ", " "},
        {2, "kept", " ", " "},  // the injury's name wins even when empty
        {3, "kept", "bruised knee", " "},  // and so does its description
    };
    for (const CASE& c : cases) {
        PLAYER player;
        player.injury_id = c.injury_id;
        player.club().injury_text = c.text;
        EXPECT_STREQ(player.get_injury_name().c_str(), c.expected) << c.injury_id << " " << c.text;
        EXPECT_STREQ(player.get_injury_description().c_str(), c.description) << c.injury_id << " " << c.text;
    }
    // The injuries are local objects that are destroyed before the database, which was declared
    // earlier. The list must let go of them here, and the global must stop pointing at the local
    // database before the test ends.
    database.injuries.remove_all();
    gs_game_database = previous;
}

TEST(PlayerRecord, UnloadingStatisticsKeepsScoutingReportsAndOffers) {
    PLAYER player;
    make_player(player, TWO_WAY);
    // The offer lives on the stack, so unload_stats may drop the pointer from the list but must
    // not delete the object.
    CONTRACT_OFFER offer;
    player.club().contract_offers.offers.add(&offer);
    player.unload_stats();
    EXPECT_EQ(player.stats_loaded, 0);
    // The lists of the club part are treated differently: the real fielding ratings and the
    // contract offers are emptied together with the statistics, while the scouting reports checked
    // below stay.
    for (const PTRARRAY* list : std::initializer_list<const PTRARRAY*>{
             &player.lists().season_batting_lines, &player.lists().real_batting_lines,
             &player.lists().neutralized_batting_lines, &player.lists().game_batting_lines,
             &player.lists().individual_batting_lines, &player.lists().at_bats,
             &player.lists().season_pitching_lines, &player.lists().real_pitching_lines,
             &player.lists().neutralized_pitching_lines, &player.lists().game_pitching_lines,
             &player.lists().season_fielding_lines, &player.lists().real_fielding_lines,
             &player.lists().neutralized_fielding_lines, &player.club().real_fielding_ratings,
             &player.lists().awards, &player.lists().streaks, &player.lists().league_leaders,
             &player.lists().events, &player.club().contract_offers.offers}) {
        EXPECT_EQ(list->get_count(), 0);
    }
    EXPECT_EQ(player.club().scouting_reports.get_count(), 2);
    EXPECT_EQ(offer.is_void, 0);  // the offer itself is untouched

    // The two reports that survived the unloading go only with this separate call.
    player.clear_scouting_reports();
    EXPECT_EQ(player.club().scouting_reports.get_count(), 0);
}

TEST(PlayerRecord, VoidingOffersLeavesThemToTheDatabase) {
    PLAYER player;
    CONTRACT_OFFER offer;
    player.club().contract_offers.offers.add(&offer);
    player.club().contract_offers.best_contract_offer_id = 5;
    // Voiding does three things: it marks each listed offer, empties the list and resets the best
    // offer's id to 0. Unloading the statistics, by contrast, leaves is_void at 0. The offer can
    // still be read afterwards because the player does not delete it.
    player.void_contract_offers();
    EXPECT_EQ(offer.is_void, 1);
    EXPECT_EQ(player.club().contract_offers.offers.get_count(), 0);
    EXPECT_EQ(player.club().contract_offers.best_contract_offer_id, 0);
}

TEST(PlayerRecord, SubRecordsStoredForms) {
    PLAYER_EVENT event;
    event.date.set_date(5, 2012, 3);
    event.value = -2;
    event.type = 9;
    // A date takes seven bytes: day 03, month 05, the year 2012 as DC 07 with the low byte first,
    // then three zero bytes. The value -2 follows as the two bytes FE FF, and the type 9 as one,
    // ten bytes in all.
    EXPECT_EQ(test_support::hex(written(event)), "03 05 DC 07 00 00 00 FE FF 09");

    PLAYER_STREAK streak;
    streak.league_id = 0x0102;
    streak.streak_id = 1;
    streak.value = 255;
    streak.has_ended = 1;
    // The league id takes four bytes with the low one first; streak id, value and has_ended take
    // one each. The 14 zero bytes after them are the two unset dates.
    EXPECT_EQ(test_support::hex(written(streak)),
              "02 01 00 00 01 FF 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00");

    REAL_FIELDING_RATINGS factors;
    factors.year = 1999;
    factors.position = 6;
    factors.games = 120;
    factors.factor_1 = 1.0;
    const std::string bytes = written(factors);
    ASSERT_EQ(bytes.size(), 53u);
    // The year 1999 is CF 07, the position one byte, the 120 games 78 00, and the factor 1.0 an
    // eight-byte double ending in F0 3F. That makes 2 + 1 + 2 + 8 = 13 bytes; the other 40 are
    // covered by the round trip below.
    EXPECT_EQ(test_support::hex(bytes.substr(0, 13)), "CF 07 06 78 00 00 00 00 00 00 00 F0 3F");

    // Round trips, the streak's length a full byte and its unset dates unset, back with day 1.
    PLAYER_STREAK streak_copy;
    MEMORY_DEVICE device(written(streak));
    ASSERT_TRUE(streak_copy.get_from_data_device(device));
    EXPECT_EQ(streak_copy.value, 255);
    EXPECT_FALSE(streak_copy.started.is_set());
    EXPECT_FALSE(streak_copy.ended.is_set());
    // Compared with the first form only bytes 7 and 14 differ, counted from 0: the day bytes of
    // the two dates.
    EXPECT_EQ(test_support::hex(written(streak_copy)),
              "02 01 00 00 01 FF 01 01 00 00 00 00 00 00 01 00 00 00 00 00 00");
    REAL_FIELDING_RATINGS factors_copy;
    MEMORY_DEVICE factors_device(bytes);
    ASSERT_TRUE(factors_copy.get_from_data_device(factors_device));
    EXPECT_EQ(written(factors_copy), bytes);
    PLAYER_EVENT event_copy;
    // The ten-byte event is cut to nine, so only its type is missing, and even that must make the
    // reading fail.
    MEMORY_DEVICE short_device(written(event).substr(0, 9));
    EXPECT_FALSE(event_copy.get_from_data_device(short_device));
}

}  // namespace
