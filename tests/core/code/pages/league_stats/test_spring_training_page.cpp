// The spring training page on the generated world: its boards against the model's spring lists, the
// pitching board's box for relievers, the standings texts and the page's link.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../simulation/season_page_fixture.h"
#include "framework/page_factory.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "pages/spring_training/spring_training_page.h"

namespace season_pages_test {
namespace {

TEST(SPRING_TEXTS, GamesBehindReadsWholeAndHalfGames) {
    const std::pair<double, std::string> cases[] = {{0.0, "-"}, {1.0, "1"}, {2.0, "2"}, {0.5, ".5"}, {2.5, "2.5"}};
    for (const auto& [games, text] : cases) EXPECT_EQ(spring_games_behind_text(games), text) << games;
}

class SPRING_PAGE_TEST : public SEASON_PAGE_TEST {
protected:
    void SetUp() override {
        SEASON_PAGE_TEST::SetUp();
        install_spring_training_page();
    }
    SPRING_PAGE* open_spring(int32_t tab) {
        EXPECT_TRUE(open_page(SPRING_PAGE_ID, 0, tab));
        act(10);
        return dynamic_cast<SPRING_PAGE*>(shown_page());
    }
};

TEST_F(SPRING_PAGE_TEST, LeaderBoardsEqualTheSpringLists) {
    for (const auto& [tab, players] : {std::pair{SPRING_TAB_BATTING, 2}, std::pair{SPRING_TAB_PITCHING, 1},
                                       std::pair{SPRING_TAB_PITCHING, 3}}) {
        local_user().leader_players = players;
        SPRING_PAGE* page = open_spring(tab);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->boxes.size(), 18u);
        EXPECT_EQ(page->position_menu != nullptr, tab == SPRING_TAB_BATTING);
        if (tab == SPRING_TAB_PITCHING) {
            EXPECT_EQ(std::string(page->boxes[4].title->get_text()), players == 1 ? "Games Pitched" : "Games Started");
        }
        for (const LEADER_BOX_WIDGETS& box : page->boxes) {
            SCOPED_TRACE(box.category->title);
            PTRARRAY list;
            std::vector<double> figures;
            league().build_spring_training_leader_list(list, box.category->code, 0, players, &figures);
            ASSERT_LE(box.names.size(), static_cast<size_t>(list.get_count()));
            for (size_t p = 0; p < box.names.size(); ++p) {
                EXPECT_EQ(box.names[p]->value, list.get_as<PLAYER>(static_cast<int32_t>(p))->id);
                EXPECT_EQ(std::string(box.values[p]->get_text()),
                          leader_figure_text(box.category->format, figures[p], nullptr) +
                              (p == 0 ? box.category->caption : ""));
            }
            list.remove_all();
        }
    }
}

TEST_F(SPRING_PAGE_TEST, StandingsSortableTableAndLink) {
    SPRING_PAGE* page = open_spring(SPRING_TAB_STANDINGS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->standings_tables.size(), static_cast<size_t>(league().sub_leagues.get_count()));
    page = open_spring(SPRING_TAB_SORTABLE);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->player_list_panel, nullptr);
    PTRARRAY batters;
    league().build_spring_training_leader_list(batters, 505, 0, 2);
    EXPECT_GE(page->spring_players.get_count(), batters.get_count());
    batters.remove_all();
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(link));
    ASSERT_EQ(link.bytes.size(), 8u);
    EXPECT_EQ(link.bytes.substr(4), std::string({4, 0, 0, 0}));
    link.page_id = SPRING_PAGE_ID;
    ASSERT_TRUE(link.create_page());
    act(10);
    page = dynamic_cast<SPRING_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, SPRING_TAB_SORTABLE);
    EXPECT_EQ(local_user().active_league_id, league().league_id);
}

}  // namespace
}  // namespace season_pages_test
