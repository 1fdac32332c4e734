// The manager home page on a small generated world (fixed seed, one human manager of the first team, one
// affiliated level) in the scripted window with both bars and the program's default skin, and the helpers
// that find its widgets and drive them by the toolkit's input.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "creation/new_world.h"
#include "database/database.h"
#include "database/text_logs.h"
#include "framework/app_settings.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/placeholder_page.h"
#include "framework/screen_frame.h"
#include "framework/wexo_style_sets.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "pages/manager/manager_home_page.h"
#include "pages/page_makers.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "../world_page_fixture.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"

namespace manager_home_test {

namespace fs = std::filesystem;

class MANAGER_HOME_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES_AND_MISSES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Home"), 6501));
        ASSERT_NE(manager(), nullptr);
        open_frame();
        open_home(MANAGER_TAB_HOME);
    }
    void TearDown() override {
        expect_no_skin_misses();
        stop_program();
    }

    DATABASE& database() { return *database_; }
    WORLD& world() { return *database_->world; }
    HUMAN_MANAGER* manager() { return database_->current_human_manager; }
    TEAM* team() { return manager() != nullptr ? database_->get_team(manager()->team_id) : nullptr; }

    // Opens the page as the frame does and lets it build.
    void open_home(int32_t tab, int32_t user = -1) {
        ASSERT_TRUE(open_page(MANAGER_HOME_PAGE_ID, user, tab));
        apply_pages();
    }
    static MANAGER_HOME_PAGE* home() {
        return dynamic_cast<MANAGER_HOME_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    // Every label and button text under the object, in tree order.
    static void texts_under(const WM_SCREEN_OBJECT* parent, std::vector<std::string>& texts) {
        if (parent == nullptr) return;
        for (const WM_SCREEN_OBJECT* child : parent->get_children()) {
            if (const auto* b = dynamic_cast<const WM_BUTTON*>(child)) texts.emplace_back(b->get_text());
            if (const auto* l = dynamic_cast<const WM_SCRIPT*>(child)) texts.emplace_back(l->get_text());
            texts_under(child, texts);
        }
    }

    // An overall line of the club's league's season for the player: games, at bats (all his plate
    // appearances) and hits.
    BASIC_BATTING_STATS& add_season_line(PLAYER& player, int16_t games, int16_t at_bats, int16_t hits) {
        const TEAM& club = *team();
        auto* line = new BASIC_BATTING_STATS;
        line->year = static_cast<int16_t>(database().get_league(club.league_id)->season_year);
        line->league_id = club.league_id;
        line->team_id = club.team_id;
        line->level_id = club.level;
        line->split_id = STATS_SPLIT_OVERALL;
        line->g = games;
        line->pa = line->ab = at_bats;
        line->h = hits;
        player.lists_part().season_batting_lines.add(line);
        return *line;
    }

    static bool any_text(const std::vector<std::string>& rows, const std::string& text) {
        for (const std::string& row : rows)
            if (row == text) return true;
        return false;
    }

};

}  // namespace manager_home_test
