// What stops auto-play through a whole year: a small world with the user's club, played day by day as the
// auto-play loop plays it (a day that refuses to move on or leaves notices ends the run; the user reads each
// notice in its turn and starts the next run), once with the manager's default settings, once more with the
// control of his club handed to the computer, and once more with his stops switched off as well. Each notice
// is counted by its kind: what stops the play is his own choice in his options, whoever runs his club, beside
// the day's checks of what only he can do (CTest label club).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../../../../support/farm_world.h"
#include "auto_play_year.h"
#include "model/staff/human_manager.h"

namespace {

using auto_play_year::STOPS;

// A year of auto-play from today, its stops counted by kind.
STOPS play_a_year(farm_world::FARM_WORLD& w) { return auto_play_year::play_a_year(*w.database, *w.top).stops; }

TEST(ClubAutoPlayStops, AYearStopsForWhatTheManagersOptionsAskWhoeverRunsHisClub) {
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
    EXPECT_GE(defaults.count("a league announcement"), 1) << defaults.table();
    EXPECT_EQ(defaults.count("a stop without a word"), 0) << defaults.table();
    // The notices of a day end one run between them.
    EXPECT_LT(defaults.runs_ended, defaults.total) << defaults.table();

    // The club handed to the computer: his options still stop the play for its letters, and the drafts stop
    // it for him to make his picks.
    for (uint8_t& area : manager.control) area = 1;
    const STOPS handed_over = play_a_year(w);
    std::printf("Handed over, %s\n", handed_over.table().c_str());
    EXPECT_EQ(handed_over.count("a draft to make"), 2) << handed_over.table();
    EXPECT_GE(handed_over.count("an answer to a contract offer"), 1) << handed_over.table();
    EXPECT_GE(handed_over.count("arbitration"), 1) << handed_over.table();
    EXPECT_EQ(handed_over.count("a stop without a word"), 0) << handed_over.table();

    // His stops switched off in his options: only the day's checks stop the play, and the season's end tells
    // him his score.
    manager.exit_on_personal_message = manager.exit_on_trade_offer = manager.exit_on_injury = 0;
    manager.exit_on_dtd_injury = manager.exit_on_dl_eligible = 0;
    const STOPS switched_off = play_a_year(w);
    std::printf("Handed over, stops off, %s\n", switched_off.table().c_str());
    for (const auto& entry : switched_off.by_kind) {
        const std::string& kind = entry.first;
        const bool a_check = kind == "a draft to make" || kind == "a roster to put in order";
        EXPECT_TRUE(a_check || kind.rfind("notice: ", 0) == 0) << kind << "\n" << switched_off.table();
    }
    EXPECT_EQ(switched_off.count("a draft to make"), 2) << switched_off.table();
    EXPECT_EQ(switched_off.count("a stop without a word"), 0) << switched_off.table();
}

}  // namespace
