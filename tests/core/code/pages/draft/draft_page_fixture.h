// The draft pages on a small generated world (fixed seed, a league of eight teams that starts with its
// inaugural draft, one human manager of the first team) in the scripted window with both bars and the
// program's default skin, and the helpers that find their widgets and drive them.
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
#include "framework/dialog_base.h"
#include "framework/message_box.h"
#include "framework/text_box.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/placeholder_page.h"
#include "framework/screen_frame.h"
#include "framework/wexo_style_sets.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "pages/draft/draft_page.h"
#include "pages/manager/manager_home_page.h"
#include "pages/draft/draft_page_parts.h"
#include "pages/lists/player_list_panel.h"
#include "model/league/league_records.h"
#include "wm_text_edit.h"
#include "framework/panel_frame.h"
#include "pages/team/team_page.h"
#include "framework/window_ui_services.h"
#include "mytools/pending_notice.h"
#include "model/league/draft.h"
#include "model/player/player.h"
#include "simulation/day/world_day.h"
#include "pages/page_makers.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "../world_page_fixture.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"

namespace draft_page_test {

namespace fs = std::filesystem;

class DRAFT_PAGE_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        clear_notices();
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES_AND_MISSES));
        NEW_WORLD_SETTINGS settings = small_world_settings("Draft");
        settings.affiliate_levels.clear();
        settings.inaugural_draft = true;
        ASSERT_NO_FATAL_FAILURE(make_world(settings, 8011));
        ASSERT_NE(manager(), nullptr);
        open_frame();
    }
    void TearDown() override {
        expect_no_skin_misses();
        stop_program();
        clear_notices();
    }
    // A notice the day driver left stops the next test's days at once.
    static void clear_notices() {
        discard_pending_notices();
        attention_notice() = ATTENTION_NOTICE{};
    }

    DATABASE& database() { return *database_; }
    WORLD& world() { return *database_->world; }
    HUMAN_MANAGER* manager() { return database_->current_human_manager; }
    TEAM* team() { return manager() != nullptr ? database_->get_team(manager()->team_id) : nullptr; }

    LEAGUE* league() { return team() != nullptr ? database_->get_league(team()->league_id) : nullptr; }
    DRAFT& draft() { return league()->draft; }
    // Days go by until one stops with a notice; the notice's page id.
    int32_t run_to_notice() {
        for (int32_t day = 0; day < 5; ++day) {
            if (!simulate_day(false)) break;
        }
        return pending_notice().page_id;
    }
    // Opens the draft page on the league as the bars do and lets it build.
    void open_draft(int32_t tab) {
        local_user().draft_league_id = league()->league_id;
        ASSERT_TRUE(open_page(DRAFT_PAGE_ID, tab, 0));
        apply_pages();
    }
    // Gives the current pick to the team.
    void put_on_clock(int32_t team_id) {
        DRAFT_PICK* pick = draft().find_pick(draft().current_pick, draft().current_round);
        ASSERT_NE(pick, nullptr);
        pick->team_id = team_id;
    }
    // The first player of the pool.
    PLAYER* pool_player(int32_t index = 0) {
        draft().collect_draft_pool();
        return draft().pool.get_as<PLAYER>(index);
    }
    // A drop through the shared roster drop handler.
    void drop_on(WM_SCREEN_OBJECT* target, int32_t player_id) {
        ASSERT_NE(target, nullptr);
        roster_drag_and_drop_callback(nullptr, target, target->x + 2, target->y + 2, 4, player_id, 0);
        frame(2);
    }
    // Sends a page event as its widget would and lets the frame carry it out.
    int32_t send(intptr_t event, intptr_t value = 0) {
        const int32_t result = page()->handle(nullptr, event, value);
        if (result == 10) apply_pages();
        frame(3);
        return result;
    }
    static DRAFT_PAGE* page() {
        return dynamic_cast<DRAFT_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    // Every text under the page's frame.
    static std::vector<std::string> page_texts() {
        std::vector<std::string> texts;
        if (page() != nullptr && page()->frame != nullptr) texts_under(page()->frame, texts);
        return texts;
    }
    static bool shows(const std::string& text) {
        for (const std::string& t : page_texts())
            if (t == text) return true;
        return false;
    }
    // Every label and button text under the object, in tree order.
    static void texts_under(const WM_SCREEN_OBJECT* parent, std::vector<std::string>& texts) {
        if (parent == nullptr) return;
        for (const WM_SCREEN_OBJECT* child : parent->get_children()) {
            if (const auto* b = dynamic_cast<const WM_BUTTON*>(child)) texts.emplace_back(b->get_text());
            if (const auto* l = dynamic_cast<const WM_SCRIPT*>(child)) texts.emplace_back(l->get_text());
            if (const auto* grid = dynamic_cast<const WM_GRID*>(child)) {
                for (const WM_GRID_ROW* row : grid->rows)
                    for (const WM_SCREEN_OBJECT* cell : row->cells) {
                        if (const auto* b = dynamic_cast<const WM_BUTTON*>(cell)) texts.emplace_back(b->get_text());
                        if (const auto* l = dynamic_cast<const WM_SCRIPT*>(cell)) texts.emplace_back(l->get_text());
                    }
            }
            texts_under(child, texts);
        }
    }

    // Every widget of the type under the object, grid cells included, in tree order.
    template <typename T>
    static void find_all(WM_SCREEN_OBJECT* parent, std::vector<T*>& found) {
        if (parent == nullptr) return;
        for (WM_SCREEN_OBJECT* child : parent->get_children()) {
            if (auto* hit = dynamic_cast<T*>(child)) found.push_back(hit);
            if (auto* grid = dynamic_cast<WM_GRID*>(child)) {
                for (const WM_GRID_ROW* row : grid->rows)
                    for (WM_SCREEN_OBJECT* cell : row->cells) {
                        if (auto* hit = dynamic_cast<T*>(cell)) found.push_back(hit);
                        find_all(cell, found);
                    }
            }
            find_all(child, found);
        }
    }
    // The grids under the page's frame, the texts of their rows.
    static std::vector<std::string> all_grid_rows() {
        std::vector<WM_GRID*> grids;
        if (page() != nullptr) find_all(page()->frame, grids);
        std::vector<std::string> rows;
        for (const WM_GRID* grid : grids)
            for (const std::string& row : rows_of(grid)) rows.push_back(row);
        return rows;
    }
    static std::vector<std::string> item_texts(const WM_MENU* menu) {
        std::vector<std::string> texts;
        for (int32_t row = 0; menu != nullptr && menu->popup != nullptr && row < menu->popup->get_row_count(); ++row)
            if (WM_BUTTON* item = menu->popup->get_item(row)) texts.emplace_back(item->get_text());
        return texts;
    }
    static std::string newest_message() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
    static int32_t open_message_boxes() {
        int32_t count = 0;
        for (WM_SCREEN_OBJECT* object : wm_top_level_list)
            if (dynamic_cast<MESSAGE_BOX*>(object) != nullptr && object->visible != 0) ++count;
        return count;
    }
    // Clicks the newest box's button of that caption.
    void answer(const std::string& caption) {
        WM_BUTTON* choice = button(wm_newest_visible_top_level(), caption);
        ASSERT_NE(choice, nullptr) << caption;
        click(*choice);
    }

    static bool any_text(const std::vector<std::string>& rows, const std::string& text) {
        for (const std::string& row : rows)
            if (row == text) return true;
        return false;
    }

};

}  // namespace draft_page_test
