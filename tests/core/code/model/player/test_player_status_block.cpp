// Tests of the player status block of team files: its layout, the round trip and the checked taking-over.
#include <gtest/gtest.h>

#include <string>

#include "memory_device.h"
#include "model/player/player.h"
#include "model/player/player_status_block.h"
#include "mytools/enum_codes.h"
#include "zirk/data_io.h"

namespace {

using test_support::MEMORY_DEVICE;

// CLUB is the club whose team file is read in these tests; OTHER_CLUB marks a player it has no say
// over.
constexpr int32_t CLUB = 7;
constexpr int32_t OTHER_CLUB = 9;

// A player of the club whose every block field holds a value of its own.
void fill_sender(PLAYER& p) {
    p.team_id = CLUB;
    p.last_team_id = 3;
    p.organization_id = CLUB;
    p.last_organization_id = 4;
    p.league_id = 1;
    p.last_league_id = 2;
    p.position = 6;
    p.role = 0;
    p.roster_uniform_number = 12;
    p.uniform_number = 21;
    p.is_active = 1;
    p.is_on_dl = 1;
    p.designated_for_assignment = 1;
    p.mlb_service_days = 345;
    // Four different bytes, so the layout test can see their order in the file.
    p.claimed_team_id = 0x01020304;
    p.options_used = 2;
    p.club().strategy_override_team = 1;
    p.club().strategy_stealing = 3;
    p.club().strategy_hook_start = -2;
    p.club().strategy_pitch_count = 110;
    p.club().strategy_pitch_around = 1;
    p.club().strategy_never_pinch_hit = 1;
    p.trade_status = 2;
    p.draft_protected = 1;
    p.contract.years = 4;
    p.contract.last_year_team_option = 1;
    p.force_start_position = 6;
    p.club().arbitration_offered = 1;
    p.club().arbitration_offer = 2500000;
    p.club().bonus_offer_rounds = 3;
    p.club().bonus_offers[0].signing_bonus = 900000;
    // The arguments are month, year and day, while the stored form starts with the day.
    p.club().bonus_offers[0].offer_date.set_date(7, 2030, 15);
    p.club().bonus_offers[0].contract_years = 3;
    p.club().bonus_offers[0].offer_pending = 1;
    p.club().bonus_offers[0].offer_answered = 1;
    p.club().bonus_offers[1].annual_salary = 400000;
}

// The bytes serve both as a file to read and as a snapshot of the player's block fields for
// comparing before and after.
std::string status_bytes(PLAYER& player) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(player.write_team_file_status(device));
    return device.text();
}

}  // namespace

TEST(PlayerStatusBlock, LayoutAndRoundTrip) {
    PLAYER sender;
    fill_sender(sender);
    const std::string bytes = status_bytes(sender);
    // The size is asserted first because the fixed offsets below would make substr throw on a
    // block that is too short.
    ASSERT_EQ(static_cast<int32_t>(bytes.size()), TEAM_FILE_STATUS_SIZE);
    EXPECT_EQ(test_support::hex(bytes.substr(0, 4)), "07 00 00 00");    // team_id
    EXPECT_EQ(test_support::hex(bytes.substr(25, 1)), "06");            // position
    EXPECT_EQ(test_support::hex(bytes.substr(59, 4)), "04 03 02 01");   // claimed_team_id
    EXPECT_EQ(test_support::hex(bytes.substr(73, 4)), "03 00 00 00");   // strategy_stealing
    EXPECT_EQ(bytes.substr(131, 18), std::string(18, '\0'));            // reserved
    EXPECT_EQ(test_support::hex(bytes.substr(150, 2)), "03 00");        // bonus_offer_rounds
    // 900000 is 0x000DBBA0, stored with the low byte first.
    EXPECT_EQ(test_support::hex(bytes.substr(152, 4)), "A0 BB 0D 00");  // first signing bonus
    EXPECT_EQ(test_support::hex(bytes.substr(156, 4)), "0F 07 EE 07");  // its date: day, month, year

    // Read back as a block and written again: the same bytes, but for the unset dates of the offers not
    // made, which come back with day 1; read and written once more, the bytes stay.
    const auto round_trip = [](const std::string& from) {
        // The block is read and written without a player, so no ownership check or range filter
        // comes into play. The position check shows that reading uses up exactly one block.
        TEAM_FILE_STATUS block;
        MEMORY_DEVICE in(from);
        DATA_IO reader(in, DATA_IO::READING, TEAM_FILE_STATUS_VERSION);
        EXPECT_TRUE(block.serialize(reader));
        EXPECT_EQ(in.position, TEAM_FILE_STATUS_SIZE);
        MEMORY_DEVICE out;
        DATA_IO writer(out, DATA_IO::WRITING, TEAM_FILE_STATUS_VERSION);
        EXPECT_TRUE(block.serialize(writer));
        return out.text();
    };
    const std::string once = round_trip(bytes);
    ASSERT_EQ(once.size(), bytes.size());
    EXPECT_EQ(once.substr(0, 163), bytes.substr(0, 163));  // everything up to the first offer's date
    // Offers without a date were written with day 0 and come back with day 1, so a byte may differ
    // only by having become 1.
    for (size_t i = 0; i < bytes.size(); ++i)
        if (once[i] != bytes[i]) EXPECT_EQ(once[i], 1) << "byte " << i << ": only unset days change, to 1";
    // After one pass the unset days already hold 1, so a second pass has nothing left to change.
    EXPECT_EQ(round_trip(once), once);
}

TEST(PlayerStatusBlock, ClubPlayerTakesOnlyWhatTheClubMaySet) {
    PLAYER sender;
    fill_sender(sender);
    sender.club().strategy_running = 99;  // out of range: ignored
    sender.club().bonus_offers[0].offer_result = 2;
    MEMORY_DEVICE device(status_bytes(sender));

    PLAYER receiver;
    // His team is not the club itself; the block is accepted because his organization_id matches.
    receiver.team_id = 12;  // an affiliate of the club
    receiver.organization_id = CLUB;
    receiver.league_id = 5;
    receiver.mlb_service_days = 10;
    receiver.contract.years = 2;
    receiver.club().strategy_running = -1;
    ASSERT_TRUE(receiver.read_team_file_status(device, CLUB));
    // The whole block is consumed although many of its fields are then ignored, so whatever
    // follows in the file starts at the right place.
    EXPECT_EQ(device.position, TEAM_FILE_STATUS_SIZE);

    // Taken: roster requests, numbers, position, strategy, offers of the club.
    EXPECT_EQ(receiver.position, 6);
    EXPECT_EQ(receiver.roster_uniform_number, 12);
    EXPECT_EQ(receiver.uniform_number, 21);
    EXPECT_EQ(receiver.is_active, 1);
    EXPECT_EQ(receiver.is_on_dl, 1);
    EXPECT_EQ(receiver.designated_for_assignment, 1);
    EXPECT_EQ(receiver.club().strategy_stealing, 3);
    EXPECT_EQ(receiver.club().strategy_hook_start, -2);
    EXPECT_EQ(receiver.club().strategy_pitch_count, 110);
    EXPECT_EQ(receiver.club().strategy_never_pinch_hit, 1);
    EXPECT_EQ(receiver.trade_status, 2);
    EXPECT_EQ(receiver.force_start_position, 6);
    EXPECT_EQ(receiver.club().arbitration_offer, 2500000);
    EXPECT_EQ(receiver.club().bonus_offers[0].signing_bonus, 900000);
    EXPECT_EQ(receiver.club().bonus_offers[0].offer_date.year, 2030);
    EXPECT_EQ(receiver.club().bonus_offers[0].offer_date.month, 7);
    EXPECT_EQ(receiver.club().bonus_offers[0].offer_date.day, 15);
    EXPECT_EQ(receiver.club().bonus_offers[0].offer_pending, 1);
    // Kept: an out-of-range value, and everything the club does not decide.
    EXPECT_EQ(receiver.club().strategy_running, -1);
    EXPECT_EQ(receiver.team_id, 12);
    EXPECT_EQ(receiver.league_id, 5);
    EXPECT_EQ(receiver.mlb_service_days, 10);
    EXPECT_EQ(receiver.claimed_team_id, 0);
    EXPECT_EQ(receiver.options_used, 0);
    // The sender's contract has 4 years and a team option; neither reaches the receiver.
    EXPECT_EQ(receiver.contract.years, 2);
    EXPECT_EQ(receiver.contract.last_year_team_option, 0);
    // Even within one offer the fields are chosen singly: the bonus, date and pending flag were
    // taken above, but the answer and the result are not the club's to set.
    EXPECT_EQ(receiver.club().bonus_offers[0].offer_answered, 0);
    EXPECT_EQ(receiver.club().bonus_offers[0].offer_result, 0);
    // The sender's second offer has a salary of 400000 but is not pending, and its salary does not
    // arrive.
    EXPECT_EQ(receiver.club().bonus_offers[1].annual_salary, 0);
    EXPECT_EQ(receiver.club().bonus_offer_rounds, 0);
}

TEST(PlayerStatusBlock, RefusedBlocksChangeNothing) {
    PLAYER sender;
    fill_sender(sender);
    const std::string bytes = status_bytes(sender);

    struct CASE {
        const char* what;
        int32_t receiver_team;
        int32_t receiver_organization;
        // How many bytes of the valid block the device holds. Full-length cases are refused for
        // the player's club, shorter ones because the block cannot be read to its end.
        size_t length;
    } cases[] = {
        {"player of another club", OTHER_CLUB, OTHER_CLUB, bytes.size()},
        {"free agent", 0, 0, bytes.size()},
        {"cut short inside the block", CLUB, CLUB, 100},
        {"cut short in the last offer", CLUB, CLUB, 191},
        {"empty", CLUB, CLUB, 0},
    };
    for (const CASE& c : cases) {
        PLAYER receiver;
        receiver.team_id = c.receiver_team;
        receiver.organization_id = c.receiver_organization;
        // Position 2 and stealing -4 differ from the sender's 6 and 3, so a partial takeover would
        // show. At a cut of 191 bytes both sender values have already been read, which means
        // nothing may be applied until the whole block is in.
        receiver.position = 2;
        receiver.club().strategy_stealing = -4;
        const std::string before = status_bytes(receiver);
        MEMORY_DEVICE device(bytes.substr(0, c.length));
        EXPECT_FALSE(receiver.read_team_file_status(device, CLUB)) << c.what;
        // Comparing the written blocks checks every stored field at once, not just the two set
        // above.
        EXPECT_EQ(status_bytes(receiver), before) << c.what;
    }
}
