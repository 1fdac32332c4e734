// Tests of TEAM: construction defaults, defensive efficiency, clearing the scouting list and loading the
// logo.
#include <gtest/gtest.h>

#include <string>

#include "database/database.h"
#include "model/scouting/scouting_report.h"
#include "model/team/team.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

using test_support::CUSTOM_DATA_ALIASES;

TEST(Team, ConstructorSetsTheDefaults) {
    TEAM team(ZIRK_STRING("Riverton"), ZIRK_STRING("RIV"), ZIRK_STRING("Otters"));
    EXPECT_STREQ(team.name.c_str(), "Riverton");
    EXPECT_STREQ(team.abbr.c_str(), "RIV");
    EXPECT_STREQ(team.nickname.c_str(), "Otters");
    // Empty texts, not missing ones.
    EXPECT_TRUE(team.logo_file.is_allocated() && team.logo_file.is_empty());
    EXPECT_TRUE(team.historical_id.is_allocated() && team.historical_id.is_empty());
    EXPECT_TRUE(team.historical_franchise_id.is_allocated() && team.historical_franchise_id.is_empty());

    EXPECT_EQ(team.background_color, 1);
    EXPECT_EQ(team.secondary_color, 2);
    EXPECT_EQ(team.text_color, 0);
    EXPECT_EQ(team.show_caps_option, 1);
    EXPECT_EQ(team.default_jersey_id, -1);
    EXPECT_EQ(team.ballcaps_main_color, 0);
    EXPECT_EQ(team.team_id, 0);
    // Slot 199 is the last of the 200 roster slots, so a default fill that stops short of the end
    // shows up here.
    EXPECT_EQ(team.disabled_list[199], 0);
    EXPECT_EQ(team.strategy[3][8].shift_of, 0);
    EXPECT_EQ(team.depth_charts[3][12].backups[3].setting_b, 0);
    EXPECT_EQ(team.finances.ticket_price, 0.0);
    EXPECT_FALSE(team.logo.has_pixels());
    EXPECT_EQ(team.last_exchange_date.year, 0);
    EXPECT_EQ(team.game_results.get_grow_step(), 200);
    EXPECT_EQ(team.player_list.get_grow_step(), 200);
    EXPECT_EQ(team.histories().get_count(), 0);
    EXPECT_EQ(team.record_book.owner_id, 0);
}

TEST(Team, TheRosterListsFindAnIdInAnySlot) {
    // The lists are searched in blocks: an id at either end of a block, and one nowhere.
    for (int32_t slot : {0, 1, 39, 40, 41, 79, 120, 159, 160, 198, 199}) {
        // A new team for each slot keeps the id in that one slot. With a shared team, the id left
        // in slot 0 would answer for every later slot.
        TEAM team;
        team.active_roster[slot] = 4711;
        team.roster[slot] = 4711;
        team.secondary_roster[slot] = 4711;
        team.disabled_list[slot] = 4711;
        EXPECT_TRUE(team.is_on_active_roster(4711)) << "slot " << slot;
        EXPECT_TRUE(team.is_on_roster(4711)) << "slot " << slot;
        EXPECT_TRUE(team.is_on_secondary_roster(4711)) << "slot " << slot;
        EXPECT_TRUE(team.is_on_disabled_list(4711, true)) << "slot " << slot;
        EXPECT_TRUE(roster_slots_hold(team.active_roster, 4711)) << "slot " << slot;
        EXPECT_FALSE(team.is_on_active_roster(4712)) << "slot " << slot;
        EXPECT_FALSE(team.is_on_disabled_list(4712, true)) << "slot " << slot;
        // The other 199 slots hold 0, so a plain search for 0 would succeed. The member lookup has
        // to turn that id down itself.
        EXPECT_FALSE(team.is_on_active_roster(0)) << "an empty slot is nobody";
    }
    TEAM full;
    // The ids run from 1000 to 1199 and leave no zero in the array. 1199 sits in the last slot,
    // and 1200 was never stored.
    for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) full.active_roster[slot] = 1000 + slot;
    EXPECT_FALSE(roster_slots_hold(full.active_roster, 0)) << "no free slot";
    EXPECT_TRUE(roster_slots_hold(full.active_roster, 1199));
    EXPECT_FALSE(roster_slots_hold(full.active_roster, 1200));
}

// The expected value is 1 - (roe + ha - hra) / (bf - hp - bb - k - hra), and 0 whenever the
// divisor is not positive.
TEST(Team, DefensiveEfficiency) {
    struct CASE {
        int32_t roe, ha, hra, bf, hp, bb, k;
        double expected;
    };
    // The third row's divisor is 10 - 2 - 3 - 4 - 1 = 0 and the fourth's is 10 - 2 - 5 - 4 - 1 =
    // -2, so both give 0. The last row's is 4 - 3 = 1, and its result of -2 shows that a negative
    // efficiency is not raised to 0.
    const CASE cases[] = {
        // (10 + 100 - 20) / (600 - 10 - 50 - 100 - 20) = 90 / 420
        {10, 100, 20, 600, 10, 50, 100, 1.0 - 90.0 / 420.0},
        {0, 0, 0, 0, 0, 0, 0, 0.0},        // nothing pitched
        {0, 5, 1, 10, 2, 3, 4, 0.0},       // no ball in play: divisor 0
        {0, 5, 1, 10, 2, 5, 4, 0.0},       // divisor below 0
        {0, 3, 0, 4, 0, 0, 3, 1.0 - 3.0},  // divisor 1 counts
    };
    for (const CASE& c : cases) {
        TEAM team;
        team.fielding_stats.roe = c.roe;
        team.pitching_stats.ha = c.ha;
        team.pitching_stats.hra = c.hra;
        team.pitching_stats.bf = c.bf;
        team.pitching_stats.hp = c.hp;
        team.pitching_stats.bb = c.bb;
        team.pitching_stats.k = c.k;
        EXPECT_DOUBLE_EQ(team.get_defensive_efficiency(), c.expected) << c.bf << " " << c.k;
    }
}

class TeamInDatabase : public ::testing::Test {
protected:
    // clear_scouting_list takes no database argument and knows the parent only by id, so the
    // global has to point at this fixture's database before a test body runs.
    void SetUp() override { gs_game_database = &database; }
    // TearDown runs before the fixture's members are destroyed, so the global is reset while the
    // database still exists and never points at a dead one.
    void TearDown() override {
        gs_game_database = nullptr;
        ptrarray_delete_all<TEAM>(database.teams);
    }
    // The team is allocated on its own and the list holds its pointer, so the returned reference
    // stays good when later teams are added.
    TEAM& add_team(int32_t reports) {
        TEAM* team = new TEAM;
        database.teams.add(team);
        // The count is read after the add, so ids start at 1 and follow the order of adding.
        team->team_id = database.teams.get_count();
        for (int32_t i = 0; i < reports; ++i) team->scouting_reports.add(new SCOUTING_REPORT);
        return *team;
    }

    // Members are built in the order they are declared and destroyed in reverse, so the aliases
    // are in place before the database is built and outlast it.
    CUSTOM_DATA_ALIASES aliases;
    DATABASE database{"team_test.lg"};
};

TEST_F(TeamInDatabase, ClearingTheScoutingListReachesAComputerRunParent) {
    struct CASE {
        const char* what;
        bool has_parent;
        uint8_t parent_human;
        int32_t parent_reports_left;
    };
    // Each parent starts with two reports. They go only when the affiliate is linked to it and its
    // human_team is 0.
    const CASE cases[] = {
        {"computer-run parent", true, 0, 0},
        {"human-run parent", true, 1, 2},
        {"no parent", false, 0, 2},
    };
    // Teams pile up over the rows, two for each, with ids 1 to 6. Every row checks only the pair
    // it has just added.
    for (const CASE& c : cases) {
        TEAM& parent = add_team(2);
        parent.human_team = c.parent_human;
        TEAM& affiliate = add_team(3);
        // In the last row the link is left out, and the unlinked team must keep both its reports.
        if (c.has_parent) affiliate.parent_team_id = parent.team_id;
        affiliate.clear_scouting_list();
        EXPECT_EQ(affiliate.scouting_reports.get_count(), 0) << c.what;
        EXPECT_EQ(parent.scouting_reports.get_count(), c.parent_reports_left) << c.what;
    }
    // A parent id that names no team clears the team's own list only.
    TEAM& orphan = add_team(1);
    // The database holds seven teams by now, so the lookup of 999 finds none and must not stop the
    // team's own list from being cleared.
    orphan.parent_team_id = 999;
    orphan.clear_scouting_list();
    EXPECT_EQ(orphan.scouting_reports.get_count(), 0);
}

TEST(Team, LoadLogoReadsPngAndJpegFiles) {
    test_support::TEMP_FOLDER temp;
    FOLDER folder;
    ASSERT_TRUE(folder.set_absolute_path(temp.path().c_str()));
    IMAGE picture;
    // Unequal sides let the size checks below catch a swapped width and height.
    picture.set_size(3, 2);
    picture.clear(make_colour(200, 10, 10), true);
    ASSERT_TRUE(picture.save_png(folder, "otters.PNG"));
    // This is PNG data under another extension. The file exists and its content is readable, so
    // the row that expects no logo tests the choice by extension.
    ASSERT_TRUE(picture.save_png(folder, "otters.gif"));
    ASSERT_TRUE(picture.save_jpeg(folder, "otters.jpg", 90, false));

    struct CASE {
        const char* logo_file;
        uint8_t inactive;
        bool make_default;
        bool loaded;
    };
    const CASE cases[] = {
        {"otters.PNG", 0, false, true},    // the extension in any case
        {"otters.jpg", 0, false, true},    // at its own size
        {"otters.gif", 0, false, false},   // another extension reads nothing
        {"missing.png", 0, false, false},  // no such file
        {"missing.png", 0, true, false},   // nothing found or made either
        {"otters.PNG", 1, false, false},   // an inactive team is left alone
        {"", 0, true, false},              // no logo file
    };
    for (const CASE& c : cases) {
        // A new team starts without pixels, so a logo loaded in an earlier row cannot pass for
        // this row's result.
        TEAM team;
        team.logo_file.assign(c.logo_file);
        // The inactive row names the same file as the first row, so the flag alone accounts for
        // the different outcome.
        team.inactive = c.inactive;
        team.load_logo(folder, c.make_default);
        EXPECT_EQ(team.logo.has_pixels(), c.loaded) << c.logo_file;
        if (c.loaded) {
            EXPECT_EQ(team.logo.get_width(), 3) << c.logo_file;
            EXPECT_EQ(team.logo.get_height(), 2) << c.logo_file;
        }
    }
}

}  // namespace
