// The world page on a small generated world: one row per nation in the world's order, the population as
// shown (a twentieth more, digits grouped), the members counted without inactive clubs or retired, hidden
// and deleted players, the continent and quality names, and the page's link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../world_page_fixture.h"
#include "database/database.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/world/world_page.h"
#include "wm_system.h"

namespace world_page_test {

class WORLD_PAGE_TEST_CASE : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Globe"), 20601));
        open_frame();
        frame();
    }
    void TearDown() override { stop_program(); }
    static WORLD_PAGE* page() {
        return dynamic_cast<WORLD_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    NATION& nation(int32_t index) { return *static_cast<NATION*>(database_->world->nations.get(index)); }
};

TEST_F(WORLD_PAGE_TEST_CASE, TheTableCountsWhatBelongsToEachNation) {
    WORLD& world = *database_->world;
    ASSERT_GE(world.nations.get_count(), 2);
    NATION& first = nation(0);
    NATION& second = nation(1);
    first.population = 1000000;
    first.continent_id = 0;
    first.baseball_quality = 5;
    second.population = 19;
    second.continent_id = 4;
    second.baseball_quality = 2;
    // Every club and player of the first nation, then some that are not counted.
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) static_cast<LEAGUE*>(world.leagues.get(i))->nation_id = first.nation_id;
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < database_->teams.get_count(); ++i) {
        auto* team = static_cast<TEAM*>(database_->teams.get(i));
        if (team != nullptr) team->nation_id = first.nation_id, teams.push_back(team);
    }
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < database_->players.get_count(); ++i) {
        auto* player = static_cast<PLAYER*>(database_->players.get(i));
        if (player != nullptr) player->nation_id = first.nation_id, players.push_back(player);
    }
    ASSERT_GE(players.size(), 4u);
    teams[0]->inactive = 1;
    players[0]->retired = 1;
    players[1]->hidden = 1;
    players[2]->deleted = 1;
    players[3]->nation_id = second.nation_id;

    const NATION_COUNTS counts = count_nation_members(*database_, first.nation_id);
    EXPECT_EQ(counts.leagues, world.leagues.get_count());
    EXPECT_EQ(counts.teams, static_cast<int32_t>(teams.size()) - 1);
    EXPECT_EQ(counts.players, static_cast<int32_t>(players.size()) - 4);

    ASSERT_NE(new WORLD_PAGE(), nullptr);
    apply_pages();
    ASSERT_NE(page(), nullptr);
    const std::vector<std::string> rows = rows_of(page()->grid);
    ASSERT_EQ(rows.size(), static_cast<size_t>(world.nations.get_count()) + 1);
    EXPECT_EQ(rows[0], "Nation|Abbreviation|Continent|Population|Leagues|Teams|Players|Baseball Quality");
    EXPECT_EQ(rows[1], std::string(first.name.c_str()) + "|" + first.abbreviation.c_str() + "||1,050,000|" +
                           std::to_string(counts.leagues) + "|" + std::to_string(counts.teams) + "|" +
                           std::to_string(counts.players) + "|Excellent");
    EXPECT_EQ(rows[2], std::string(second.name.c_str()) + "|" + second.abbreviation.c_str() + "|North America|19|0|0|1|Fair");
}

TEST_F(WORLD_PAGE_TEST_CASE, TheLinkCarriesTheUserId) {
    ASSERT_NE(new WORLD_PAGE(), nullptr);
    apply_pages();
    ASSERT_NE(page(), nullptr);
    page()->user_id = -77;
    PAGE_LINK link;
    link.page_id = WORLD_PAGE_ID;
    ASSERT_TRUE(page()->write_to_page_link(link));
    EXPECT_EQ(link.bytes, std::string("\xB3\xFF\xFF\xFF", 4));
    link.rewind();
    ASSERT_TRUE(create_page_from_link(link));
    apply_pages();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->user_id, -77);
}

TEST(WorldPageTexts, ContinentsAndQualities) {
    const std::pair<int32_t, const char*> continents[] = {{0, ""}, {1, "Africa"}, {6, "South America"}, {7, ""}};
    for (const auto& [id, text] : continents) EXPECT_STREQ(continent_name(id), text) << id;
    const std::pair<int32_t, const char*> qualities[] = {{-1, ""}, {0, "Non-Existent"}, {3, "Average"}, {6, ""}};
    for (const auto& [value, text] : qualities) EXPECT_STREQ(baseball_quality_name(value), text) << value;
    EXPECT_EQ(shown_nation_population(0), "0");
    EXPECT_EQ(shown_nation_population(40), "42");
}

}  // namespace world_page_test
