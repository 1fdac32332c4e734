// The player page's Profile tab on a small generated world with the skin's own fonts: the personality text
// stands whole in its row above the "Defensive Ratings" heading, however many lines it wraps to.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../world_page_fixture.h"
#include "database/database.h"
#include "framework/hyper_text.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/player/player_page.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_system.h"

namespace player_profile_test {

class PROFILE_PERSONALITY_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Profile"), 8602));
        database_->world->personality_ratings_enabled = 1;
        database_->world->scouting_system_enabled = 0;
        open_frame();
        frame();
    }
    void TearDown() override { stop_program(); }

    static PLAYER_PAGE* page() {
        return dynamic_cast<PLAYER_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    // The grid cell that holds the personality text and the grid around it.
    static HYPER_TEXT* personality_text(WM_GRID*& holder, int32_t& row) {
        HYPER_TEXT* found = nullptr;
        std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* object) {
            if (object == nullptr || found != nullptr) return;
            if (auto* grid = dynamic_cast<WM_GRID*>(object)) {
                for (int32_t r = 0; r < grid->get_row_count() && found == nullptr; ++r)
                    if (auto* text = dynamic_cast<HYPER_TEXT*>(grid->get_cell(r, 0))) {
                        found = text;
                        holder = grid;
                        row = r;
                    }
            }
            for (WM_SCREEN_OBJECT* child : object->get_children()) walk(child);
        };
        walk(wm_area(WM_AREA_MAIN));
        return found;
    }
};

TEST_F(PROFILE_PERSONALITY_TEST, ThePersonalityTextStandsWholeAboveTheNextHeading) {
    // Traits that give texts of one to several lines: leaders, bright and hard-working men, the lazy and selfish.
    struct TRAITS {
        uint8_t leader, intelligence, work_ethic, greed;
    };
    const TRAITS traits[] = {{100, 100, 100, 100}, {190, 100, 100, 100}, {190, 190, 100, 100},
                             {190, 190, 190, 100}, {60, 20, 30, 190},    {190, 20, 190, 190}};
    int32_t shown = 0;
    int32_t most_lines = 0;
    for (int32_t i = 0; i < database_->players.get_count() && shown < 36; ++i) {
        PLAYER* player = database_->players.get_as<PLAYER>(i);
        if (player == nullptr || player->retired != 0) continue;
        const TRAITS& t = traits[shown % std::size(traits)];
        player->personality_leader = t.leader;
        player->personality_intelligence = t.intelligence;
        player->personality_work_ethic = t.work_ethic;
        player->personality_greed = t.greed;
        ASSERT_NE(new PLAYER_PAGE(player->id, PLAYER_TAB_PROFILE), nullptr);
        apply_pages();
        frame(2);
        SCOPED_TRACE(player->get_full_name(false).c_str());
        WM_GRID* grid = nullptr;
        int32_t row = -1;
        HYPER_TEXT* text = personality_text(grid, row);
        ASSERT_NE(text, nullptr);
        const WM_SCREEN_OBJECT* heading = grid->get_cell(row + 1, 0);
        ASSERT_NE(heading, nullptr);
        // The lines laid out in the cell's own width fit its height, and the heading below starts after them.
        EXPECT_LE(text->get_text_height(), text->height);
        EXPECT_GE(heading->y, text->y + text->get_text_height());
        most_lines = std::max(most_lines, text->get_text_height() / 13);
        ++shown;
    }
    EXPECT_GE(shown, 30);
    EXPECT_GE(most_lines, 3) << "no text wrapped to several lines";
}

}  // namespace player_profile_test
