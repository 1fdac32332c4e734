// The layout check over every page of the page factory: each page id from 1 to the last, built from its link
// on the small world with both bars, then each tab of its tabbed panels. A page id that has a maker needs its
// case here (the link that shows the page as a user reaches it); one without a maker opens its placeholder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "layout_fixture.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/simulation/sim_page.h"

namespace {

using layout_test::LAYOUT_TEST;

// The numbers of the page's link, from the world (the club of the human manager and what belongs to it).
struct PAGE_CASE {
    int32_t page_id;
    std::vector<int32_t> (*link)(DATABASE& database);
};

int32_t club_id(DATABASE& database) { return database.current_human_manager->team_id; }

int32_t club_player(DATABASE& database) {
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const auto* player = database.players.get_as<PLAYER>(i);
        if (player != nullptr && player->team_id == club_id(database) && player->deleted == 0) return player->id;
    }
    return 0;
}

int32_t first_coach(DATABASE& database) {
    for (int32_t i = 0; i < database.coaches.get_count(); ++i) {
        const auto* coach = database.coaches.get_as<COACH>(i);
        if (coach != nullptr && coach->deleted == 0) return coach->id;
    }
    return 0;
}

int32_t club_league(DATABASE& database) {
    const TEAM* team = database.get_team(club_id(database));
    return team != nullptr ? team->league_id : 0;
}

int32_t club_park(DATABASE& database) {
    const TEAM* team = database.get_team(club_id(database));
    return team != nullptr ? team->park_id : 0;
}

int32_t club_nation(DATABASE& database) {
    const PLAYER* player = database.get_player(club_player(database));
    return player != nullptr ? player->nation_id : 0;
}

// A game of the club that has been played (its box score is written), else 0.
int32_t played_game(DATABASE& database) {
    const WORLD* world = database.world;
    for (int32_t i = 0; world != nullptr && i < world->scheduled_games.get_count(); ++i) {
        const auto* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game != nullptr && game->played != 0) return game->game_id;
    }
    return 0;
}

const PAGE_CASE PAGE_CASES[] = {
    {1, [](DATABASE&) { return std::vector<int32_t>{0}; }},
    {3, [](DATABASE& d) { return std::vector<int32_t>{club_id(d), 0}; }},
    {4, [](DATABASE& d) { return std::vector<int32_t>{club_player(d), 1}; }},
    {5, [](DATABASE&) { return std::vector<int32_t>{1, 0}; }},
    {6, [](DATABASE&) { return std::vector<int32_t>{1, 0}; }},
    {7, [](DATABASE&) { return std::vector<int32_t>{0, 0}; }},
    {8, [](DATABASE&) { return std::vector<int32_t>{-1, 1}; }},
    {9, [](DATABASE&) { return std::vector<int32_t>{-1, 1}; }},
    {10, [](DATABASE&) { return std::vector<int32_t>{0, 0}; }},
    {11, [](DATABASE&) { return std::vector<int32_t>{0, 0}; }},
    {12, [](DATABASE&) { return std::vector<int32_t>{0, 0}; }},
    {13, [](DATABASE&) { return std::vector<int32_t>{0, 0}; }},
    {14, [](DATABASE&) { return std::vector<int32_t>{1, 0}; }},
    {15, [](DATABASE&) { return std::vector<int32_t>{0, 0}; }},
    {16, [](DATABASE&) { return std::vector<int32_t>{0, 0}; }},
    {17, [](DATABASE&) { return std::vector<int32_t>{1, 0}; }},
    {18, [](DATABASE&) { return std::vector<int32_t>{4, 0}; }},
    {19, [](DATABASE&) { return std::vector<int32_t>{1, 0}; }},
    {20, [](DATABASE&) { return std::vector<int32_t>{0, 0}; }},
    {21, [](DATABASE& d) { return std::vector<int32_t>{club_league(d), 6}; }},
    {22, [](DATABASE&) { return std::vector<int32_t>{0, 0}; }},
    {23, [](DATABASE&) { return std::vector<int32_t>{0}; }},
    {24, [](DATABASE&) { return std::vector<int32_t>{0}; }},
    {25, [](DATABASE&) { return std::vector<int32_t>{0}; }},
    {26, [](DATABASE& d) { return std::vector<int32_t>{played_game(d), 1}; }},
    {27, [](DATABASE& d) { return std::vector<int32_t>{first_coach(d), 0}; }},
    {28, [](DATABASE&) { return std::vector<int32_t>{1, 0}; }},
    {30, [](DATABASE& d) { return std::vector<int32_t>{0, club_nation(d), 1}; }},
    {31, [](DATABASE&) { return std::vector<int32_t>{0}; }},
    {32, [](DATABASE&) { return std::vector<int32_t>{0, 0}; }},
    {34, [](DATABASE& d) { return std::vector<int32_t>{club_player(d), 0}; }},
    {35, [](DATABASE&) { return std::vector<int32_t>{1, 0}; }},
    {36, [](DATABASE& d) { return std::vector<int32_t>{0, club_park(d), 1}; }},
    {37, [](DATABASE& d) { return std::vector<int32_t>{club_league(d)}; }},
    {38, [](DATABASE& d) { return std::vector<int32_t>{club_league(d), 0}; }},
    {39, [](DATABASE&) { return std::vector<int32_t>{1, 0}; }},
    {40, [](DATABASE&) { return std::vector<int32_t>{0, 0}; }},
    {41, [](DATABASE&) { return std::vector<int32_t>{1, 0}; }},
    {43, [](DATABASE&) { return std::vector<int32_t>{0, 0}; }},
    {44, [](DATABASE&) { return std::vector<int32_t>{0, 0}; }},
};

const PAGE_CASE* case_of(int32_t page_id) {
    for (const PAGE_CASE& c : PAGE_CASES)
        if (c.page_id == page_id) return &c;
    return nullptr;
}

class LayoutPagesTest : public LAYOUT_TEST, public testing::WithParamInterface<int32_t> {
protected:
    // A few days played, so that the pages have results, box scores and statistics to show.
    void play_days(int32_t days) {
        computer_acts_for_humans = 1;
        for (int32_t day = 0; day < days; ++day) {
            if (!simulate_day(false)) {
                if (!is_notice_pending()) break;
                while (is_notice_pending()) clear_pending_notice();
            }
        }
        computer_acts_for_humans = 0;
        page_requests() = PAGE_REQUESTS{};
    }
};

TEST_P(LayoutPagesTest, ThePageAndEachOfItsTabsAreDrawnWholeAt1024By768) {
    const int32_t page_id = GetParam();
    if (page_id == SIM_PAGE_ID) {
        // The simulation page, as the play menu opens it (a week); its run is not started.
        ASSERT_TRUE(open_sim_page(AUTO_PLAY_WEEK, 0));
    } else {
        if (!is_page_link_id(page_id)) GTEST_SKIP() << "page id " << page_id << " was never a page";
        const PAGE_CASE* page_case = case_of(page_id);
        if (page_maker(page_id) != nullptr) {
            ASSERT_NE(page_case, nullptr) << "page " << page_id << " has a maker but no case here";
        }
        // The box score page, of a game played (the small world starts in the winter).
        for (int32_t day = 0; page_id == 26 && played_game(*database_) == 0 && day < 200; ++day) play_days(1);
        PAGE_LINK link;
        link.page_id = page_id;
        if (page_case != nullptr)
            for (int32_t value : page_case->link(*database_)) link.write_int(value);
        ASSERT_TRUE(create_page_from_link(link));
    }
    apply_pages();
    const std::string where = "page " + std::to_string(page_id);
    EXPECT_EQ(faults_of_shown_page_and_tabs(where), "");
}

// F1 on a page opens the help page of that page (or of the tab it shows), written from its own text.
TEST_P(LayoutPagesTest, F1OpensThePagesOwnHelp) {
    const int32_t page_id = GetParam();
    // The simulation page's run ends at the small world's first winter notice, before a key is read; its F1
    // is served by the same call as the league pages'.
    if (page_id == SIM_PAGE_ID) GTEST_SKIP() << "the simulation page leaves before F1 is read";
    {
        const PAGE_CASE* page_case = case_of(page_id);
        if (!is_page_link_id(page_id) || page_maker(page_id) == nullptr || page_case == nullptr)
            GTEST_SKIP() << "page id " << page_id << " has no page of its own";
        // The box score page, of a game played.
        for (int32_t day = 0; page_id == 26 && played_game(*database_) == 0 && day < 200; ++day) play_days(1);
        PAGE_LINK link;
        link.page_id = page_id;
        for (int32_t value : page_case->link(*database_)) link.write_int(value);
        ASSERT_TRUE(create_page_from_link(link));
    }
    apply_pages();
    frame(2);
    std::string expected;
    int32_t screen = page_id, tab = -1;
    convert_help_name(expected, screen, tab);
    // A page the help table leaves out (the owner confidence page) has its help under its number.
    if (expected.empty()) expected = std::to_string(page_id);
    // The new game page without a league, on its "Create Game" tab, opens the overview of making a game.
    auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    if (page != nullptr && page->help_page_name() != nullptr) expected = page->help_page_name();
    // A page that shows a report page in its browser panel opens the help of that report page.
    EXPECT_EQ(help_faults_after_f1("page " + std::to_string(page_id), expected, shows_browser_panel()), "");
}

INSTANTIATE_TEST_SUITE_P(EveryPage, LayoutPagesTest, testing::Range(1, LAST_PAGE_ID + 1));

// The pages that show a season's figures (records, statistics, scores), again once the season is under way:
// each club has played some ten games, so that figures of every width stand in their columns.
class LayoutPlayedSeasonTest : public LayoutPagesTest {
protected:
    void play_into_season(int32_t games_each) {
        const WORLD* world = database_->world;
        for (int32_t day = 0; day < 200; ++day) {
            int32_t played = 0;
            for (int32_t i = 0; i < world->scheduled_games.get_count(); ++i) {
                const auto* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
                if (game != nullptr && game->played != 0 && game->deleted == 0 &&
                    (game->home_team == club_id(*database_) || game->away_team == club_id(*database_)))
                    ++played;
            }
            if (played >= games_each) return;
            play_days(1);
        }
        FAIL() << "the season did not get under way";
    }
};

TEST_P(LayoutPlayedSeasonTest, ThePageAndEachOfItsTabsAreDrawnWholeWithTheSeasonsFigures) {
    const int32_t page_id = GetParam();
    ASSERT_NO_FATAL_FAILURE(play_into_season(10));
    if (page_id == SIM_PAGE_ID) {
        ASSERT_TRUE(open_sim_page(AUTO_PLAY_WEEK, 0));
    } else {
        const PAGE_CASE* page_case = case_of(page_id);
        ASSERT_NE(page_case, nullptr);
        PAGE_LINK link;
        link.page_id = page_id;
        for (int32_t value : page_case->link(*database_)) link.write_int(value);
        ASSERT_TRUE(create_page_from_link(link));
    }
    apply_pages();
    EXPECT_EQ(faults_of_shown_page_and_tabs("page " + std::to_string(page_id) + " in the season"), "");
}

// The team page, the player page, the manager's home, the league's home, the standings, the league
// statistics, a box score and the simulation page.
INSTANTIATE_TEST_SUITE_P(SeasonPages, LayoutPlayedSeasonTest, testing::Values(3, 4, 5, 13, 15, 17, 26, SIM_PAGE_ID));

}  // namespace
