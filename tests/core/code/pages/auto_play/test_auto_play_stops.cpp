// What stops auto-play through a whole year: a small world with the user's club, played day by day as the
// auto-play loop plays it (a day that refuses to move on or leaves a notice ends the run; the user answers and
// starts the next run), once with the manager's default settings and once more with the control of his club
// handed to the computer. Each stop is counted by its kind: a stop is about what the user must decide, never an
// answer to what the computer did for him, a word on a roster the computer runs or a farm club's routine letter
// (CTest label club).
#include <gtest/gtest.h>

#include <cstdio>

#include "../../../../support/farm_world.h"
#include "auto_play_year.h"
#include "model/staff/human_manager.h"

namespace {

using auto_play_year::STOPS;

// A year of auto-play from today, its stops counted by kind.
STOPS play_a_year(farm_world::FARM_WORLD& w) { return auto_play_year::play_a_year(*w.database, *w.top).stops; }

TEST(ClubAutoPlayStops, AYearStopsOnlyForWhatTheUserMustDecide) {
    farm_world::FARM_SETTINGS settings;
    settings.name = "Stops";
    settings.seed = 145;
    settings.teams = 8;
    settings.games = 40;
    settings.human_manager = true;
    farm_world::FARM_WORLD w(settings);
    ASSERT_TRUE(w.ready());
    ASSERT_NE(w.database->current_human_manager, nullptr);
    HUMAN_MANAGER& manager = *w.database->current_human_manager;
    // A manager whose owner lets him go has no club to stop for: the year is played by one who stays.
    manager.cannot_be_fired = 1;

    // The defaults: the user runs his club and his drafts, and hears of his injuries and letters.
    const STOPS defaults = play_a_year(w);
    std::printf("With the defaults, %s\n", defaults.table().c_str());
    EXPECT_EQ(defaults.count("the draft concluded, bonus talks begin"), 1) << defaults.table();
    EXPECT_EQ(defaults.count("a draft to make"), 2) << defaults.table();
    for (const char* kind : {"a farm club's letter", "a stop without a word"})
        EXPECT_EQ(defaults.count(kind), 0) << kind << "\n" << defaults.table();

    // The club handed to the computer: it answers for every task, and drafts for him.
    for (uint8_t& area : manager.control) area = 1;
    const STOPS handed_over = play_a_year(w);
    std::printf("Handed over, %s\n", handed_over.table().c_str());
    for (const char* kind :
         {"a draft to make", "an injury", "a player eligible to come off the DL", "a roster to put in order",
          "the draft concluded, bonus talks begin", "an answer to a contract offer", "an answer to a bonus offer",
          "an answer to a staff offer", "waivers", "a compensation", "arbitration", "a player's word",
          "a player lost in the rule 5 draft", "a suspension", "a farm club's letter", "a stop without a word"})
        EXPECT_EQ(handed_over.count(kind), 0) << kind << "\n" << handed_over.table();
    EXPECT_LE(handed_over.besides_announcements(), 3) << handed_over.table();
}

}  // namespace
