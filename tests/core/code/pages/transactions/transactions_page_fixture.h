// The league transactions page's tests: a small generated world (one league of eight clubs, each with a
// Triple A affiliate, financial rules, the human manager "Ada Gray" running the first club) made once per
// test program, and for each test the scripted 1024 x 768 window with the default skin and both bars.
// Helpers open the page, find its widgets and read its texts and message boxes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../../../support/farm_world.h"
#include "database/database.h"
#include "default_skin.h"
#include "framework/dialog_base.h"
#include "framework/local_user.h"
#include "framework/message_box.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "framework/wexo_style_sets.h"
#include "harness.h"
#include "model/contracts/trade.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "pages/page_makers.h"
#include "pages/transactions/transactions_drops.h"
#include "pages/transactions/transactions_page.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace transactions_test {

inline farm_world::FARM_WORLD*& tx_world() {
    static farm_world::FARM_WORLD* world = nullptr;
    return world;
}

class TX_WORLD_ENVIRONMENT : public testing::Environment {
public:
    void TearDown() override {
        delete tx_world();
        tx_world() = nullptr;
    }
};
inline testing::Environment* const tx_world_environment =
    testing::AddGlobalTestEnvironment(new TX_WORLD_ENVIRONMENT);

inline farm_world::FARM_SETTINGS tx_settings() {
    farm_world::FARM_SETTINGS settings;
    settings.name = "Transactions";
    settings.seed = 77;
    settings.teams = 8;
    settings.games = 40;
    settings.affiliate_levels = {2};
    settings.human_manager = true;
    return settings;
}

// The league rules the trade screen reads, as a test leaves them.
inline void standard_rules(LEAGUE& league) {
    league.rules_trading = 1;
    league.rules_financials = 1;
    league.trading_deadline = 0;
    league.winter_meetings = 0;
    league.rules_trades_other_leagues = 0;
}

class TX_PAGE_TEST : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (tx_world() != nullptr) return;
        tx_world() = new farm_world::FARM_WORLD(tx_settings());
        const std::filesystem::path folder = tx_world()->folder();
        test_support::lay_out_default_skin(folder / "custom", folder / "skin_cache");
    }

    void SetUp() override {
        ASSERT_NE(tx_world(), nullptr);
        ASSERT_TRUE(tx_world()->ready());
        ASSERT_NE(db().current_human_manager, nullptr);
        ASSERT_TRUE(harness.open_window(1024, 768));
        wm_system_build();
        wm_system().transition_time = 0;
        saved_animation = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        ASSERT_TRUE(skin_cache.name(std::filesystem::path(tx_world()->folder()) / "skin_cache"));
        ASSERT_TRUE(test_support::load_default_skin());
        load_wexo_style_sets();
        reset_globals();
        local_user().active_league_id = league().league_id;
        standard_rules(league());
        install_page_makers();
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        frame(2);
    }
    void TearDown() override {
        wm_close_all_dialogs();
        wm_system_destroy();
        wm_dialog_default_animation = saved_animation;
        skin_holder().skin->reset();
        reset_globals();
        while (is_notice_pending()) clear_pending_notice();
        // Every open offer of a test is closed, so the next starts from an empty draft trade.
        for (int32_t i = 0; i < db().trades.get_count(); ++i)
            if (TRADE* t = trade_in_list(db().trades, i)) t->closed = 1;
    }
    static void reset_globals() {
        local_user() = LOCAL_USER{};
        page_links() = PAGE_LINK_LISTS{};
        page_history() = PAGE_HISTORY{};
        page_requests() = PAGE_REQUESTS{};
        input_state.last_key = -1;
        DATABASE::current_scout_id = -1;
    }

    static farm_world::FARM_WORLD& w() { return *tx_world(); }
    static DATABASE& db() { return *tx_world()->database; }
    static LEAGUE& league() { return *tx_world()->top; }
    static HUMAN_MANAGER& manager() { return *db().current_human_manager; }
    static TEAM& own_team() { return *db().get_team(manager().team_id); }
    // The league of the user's Triple A club (looked up again: a load replaces the records).
    static LEAGUE* affiliate_league() {
        const TEAM* farm = db().get_team(own_team().affiliates[0]);
        return farm != nullptr ? db().get_league(farm->league_id) : nullptr;
    }
    // The first club of the league that is not the manager's, by id.
    static TEAM& partner_team(int32_t skip = 0) {
        for (TEAM* team : w().teams_of(league()))
            if (team->team_id != manager().team_id && skip-- == 0) return *team;
        return own_team();
    }
    // The first free-agent coach, given a pending offer of the user's club (his earlier offers are gone).
    static COACH* coach_with_offer() {
        COACH* coach = nullptr;
        for (int32_t i = 0; i < db().coaches.get_count() && coach == nullptr; ++i) {
            auto* c = db().coaches.get_as<COACH>(i);
            if (c != nullptr && c->free_agent != 0 && c->retired == 0 && c->deleted == 0) coach = c;
        }
        if (coach == nullptr) return nullptr;
        coach->clear_contract_offers();
        auto* offer = new COACH_CONTRACT;
        offer->salary = 100000;
        offer->years = 2;
        offer->organization_id = own_team().team_id;
        offer->team_id = own_team().team_id;
        offer->coach_id = coach->id;
        offer->job = 7;
        offer->date = w().today();
        coach->contract_offers.add(offer);
        return coach;
    }
    // The players on a club's own roster, by id.
    static std::vector<PLAYER*> roster_of(const TEAM& team) {
        std::vector<PLAYER*> players;
        for (int32_t id : team.roster)
            if (PLAYER* p = id > 0 ? db().get_player(id) : nullptr) players.push_back(p);
        std::sort(players.begin(), players.end(),
                  [](const PLAYER* a, const PLAYER* b) { return a->id < b->id; });
        return players;
    }

    int32_t frame(int32_t count = 1) {
        int32_t result = 0;
        for (int32_t i = 0; i < count; ++i) {
            harness.pump();
            result = wm_run_frame();
        }
        return result;
    }
    void act(int32_t result) {
        if (result >= 10) {
            wm_apply_area_page(wm_system(), WM_AREA_MAIN);
        } else if (result == 5 || result == 6) {
            if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->refresh_requested = 1;
        }
        frame(3);
    }
    void click(WM_SCREEN_OBJECT& object) {
        const int32_t x = object.x + object.width / 2;
        const int32_t y = object.y + object.height / 2;
        harness.window().move(x, y);
        frame();
        harness.window().click(x, y);
        frame(3);
    }
    static LEAGUE_TRANSACTIONS_PAGE* shown() {
        return dynamic_cast<LEAGUE_TRANSACTIONS_PAGE*>(
            static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    LEAGUE_TRANSACTIONS_PAGE* open_tx(int32_t tab, int32_t subject = 0) {
        EXPECT_TRUE(open_page(TRANSACTIONS_PAGE_ID, tab, subject));
        act(10);
        return shown();
    }
    // The trade screen with the partner chosen through the team list.
    LEAGUE_TRANSACTIONS_PAGE* open_trade_with(const TEAM& partner) {
        LEAGUE_TRANSACTIONS_PAGE* page = open_tx(TX_TAB_TRADE);
        if (page == nullptr) return nullptr;
        WM_LIST_BOX* teams = list_with_value(TX_EVENT_PARTNER_TEAM);
        EXPECT_NE(teams, nullptr);
        if (teams == nullptr) return nullptr;
        teams->select_value(partner.team_id, false);
        frame(3);
        return shown();
    }
    // A player name dropped over a side of the trade screen, through the roster drop handler.
    void drop(int32_t side, int32_t player_id) {
        LEAGUE_TRANSACTIONS_PAGE* page = shown();
        ASSERT_NE(page, nullptr);
        const WM_SCRIPT* area = page->trade_side_areas[side];
        ASSERT_NE(area, nullptr);
        const int32_t x = area->x + area->width / 2;
        const int32_t y = area->y + area->height / 2;
        small_list_drop_handler()(nullptr, wm_object_at(x, y), x, y, 4, player_id, 0);
        frame(3);
    }

    static void walk(WM_SCREEN_OBJECT* root, const std::function<void(WM_SCREEN_OBJECT*)>& visit) {
        if (root == nullptr) return;
        visit(root);
        for (WM_SCREEN_OBJECT* child : root->get_children()) walk(child, visit);
        if (auto* grid = dynamic_cast<WM_GRID*>(root)) {
            for (int32_t r = 0; r < grid->get_row_count(); ++r)
                for (int32_t c = 0; c < 32; ++c) walk(grid->get_cell(r, c), visit);
        }
    }
    static std::vector<WM_SCREEN_OBJECT*> main_objects() {
        std::vector<WM_SCREEN_OBJECT*> all;
        WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN);
        if (area == nullptr) return all;
        for (WM_SCREEN_OBJECT* child : area->get_children())
            walk(child, [&](WM_SCREEN_OBJECT* o) { all.push_back(o); });
        return all;
    }
    template <typename T>
    static std::vector<T*> main_objects_of() {
        std::vector<T*> found;
        for (WM_SCREEN_OBJECT* object : main_objects())
            if (auto* typed = dynamic_cast<T*>(object)) found.push_back(typed);
        return found;
    }
    static std::string cell_text(const WM_GRID& grid, int32_t row, int32_t column) {
        WM_SCREEN_OBJECT* cell = grid.get_cell(row, column);
        if (auto* label = dynamic_cast<WM_SCRIPT*>(cell))
            return label->get_text() != nullptr ? label->get_text() : "";
        if (auto* button = dynamic_cast<WM_BUTTON*>(cell)) return button->get_text();
        return "";
    }
    static bool has_text(const std::string& text) {
        for (WM_SCREEN_OBJECT* object : main_objects()) {
            if (auto* label = dynamic_cast<WM_SCRIPT*>(object))
                if (label->get_text() != nullptr && text == label->get_text()) return true;
            if (auto* button = dynamic_cast<WM_BUTTON*>(object))
                if (text == button->get_text()) return true;
        }
        return false;
    }
    static WM_BUTTON* button_captioned(const std::string& caption) {
        for (WM_BUTTON* button : main_objects_of<WM_BUTTON>())
            if (caption == button->get_text()) return button;
        return nullptr;
    }
    static WM_LIST_BOX* list_with_value(int32_t code) {
        for (WM_LIST_BOX* box : main_objects_of<WM_LIST_BOX>())
            if (box->change_user_data == code) return box;
        return nullptr;
    }
    static std::string newest_message() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
    // The help topic the newest box's "Help" opens (0 without the button).
    static int32_t newest_help_id() {
        auto* box = dynamic_cast<DIALOG_BASE*>(wm_newest_visible_top_level());
        for (int32_t i = 0; box != nullptr && i < 3; ++i)
            if (box->get_button(i).kind == BUTTON_HELP) return box->get_button(i).id;
        return 0;
    }
    static std::string newest_title() {
        auto* dialog = dynamic_cast<WM_DIALOG*>(wm_newest_visible_top_level());
        return dialog != nullptr && dialog->get_title_label() != nullptr ? dialog->get_title_label()->get_text() : "";
    }
    // The rows of a side's grid from its header on: the slot numbers of the player rows.
    static std::vector<std::string> slot_numbers(const WM_GRID& grid) {
        std::vector<std::string> numbers;
        for (int32_t r = 0; r < grid.get_row_count(); ++r)
            if (dynamic_cast<WM_BUTTON*>(grid.get_cell(r, 2)) != nullptr)
                numbers.push_back(cell_text(grid, r, 0));
        return numbers;
    }

    test_support::PLATFORM_HARNESS harness;
    test_support::SKIN_CACHE_FOLDER skin_cache;
    WM_DIALOG_ANIMATION saved_animation;
};

}  // namespace transactions_test
