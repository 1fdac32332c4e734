// Writes the program's main screens as PNG pictures into a folder, without a display: it starts as the
// program does (its first start in $FENWOLD_HOME, the headless 1024 x 768 screen), shows the start screen,
// the quick-start dialog and the new game page, then makes a seeded world (the human manager "Ada Gray"
// running the first of 16 clubs), plays its first days with the computer acting for her, and opens the
// manager home with its timeline and with its leaders and prospects, each tab of the team page, the
// standings, the league statistics, a player page, a nation page with the scouts the manager may send, the
// game setup page with its league sub-tabs, a box score, "Shop a Player" and the trade finder, contract
// pages (an extension, and a free agent's offer form and scouting reports), the arbitration page, a
// first-year draft's rules and room, Add-Ons Central, the template name box, the simulation page while it
// runs and the live game screen during a game. Each screen is reached as a user
// reaches it, by clicks on the screen where the program offers them, and is drawn by the program's own
// frames before its picture is taken.
//
// Usage: FENWOLD_HOME=<folder> make_screenshots <picture folder> [days [seed]]
// It must lie beside the program (its default data).
#include <stdlib.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "creation/historical/historical_importer.h"
#include "creation/new_world.h"
#include "database/database.h"
#include "dialogs/addons_dialog.h"
#include "dialogs/quickstart_dialogs.h"
#include "framework/app_entry.h"
#include "framework/app_framework.h"
#include "framework/global_commands.h"
#include "framework/local_user.h"
#include "framework/message_box.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/screen_frame.h"
#include "framework/table.h"
#include "framework/text_box.h"
#include "framework/web_pages.h"
#include "framework/window_ui_services.h"
#include "model/contracts/trade.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/human_manager_note.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "pages/entry_page.h"
#include "pages/game/game_page.h"
#include "pages/game/game_screen_rules.h"
#include "pages/game/game_view_rules.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/new_game/league_wizard.h"
#include "pages/new_game/new_game_page.h"
#include "pages/league/league_history_page.h"
#include "pages/page_makers.h"
#include "pages/park/park_page.h"
#include "pages/player/player_editor_tab.h"
#include "pages/player/player_page.h"
#include "pages/world_page_services.h"
#include "pages/simulation/sim_page.h"
#include "pages/spring_training/spring_training_page.h"
#include "pages/transactions/transactions_page.h"
#include "simulation/day/world_day.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_system.h"
#include "zirk/command_line.h"
#include "zirk/debug_stream.h"
#include "zirk/display_state.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/font.h"
#include "zirk/image.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"
#include "zirk/web_front_end.h"

namespace {

FOLDER pictures;
int32_t written = 0;
bool failed = false;

void note(const std::string& text) { std::fprintf(stderr, "make_screenshots: %s\n", text.c_str()); }

// The program's frames, as its main loop runs them.
void run_frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        pump_messages(false);
        wm_run_frame();
    }
}

// The screen as it stands after a few more frames, as "<name>.png".
void shoot(const std::string& name) {
    run_frames(6);
    const std::string file = name + ".png";
    if (wm_target().save_png(pictures, file.c_str())) {
        std::printf("%s\n", file.c_str());
        ++written;
    } else {
        note("the picture " + file + " was not written");
        failed = true;
    }
}

// A click of the user in the middle of the object, as the web front-end gives it to the program.
void click(const WM_SCREEN_OBJECT* object, const char* what) {
    if (object == nullptr || object->visible == 0) {
        note(std::string("nothing to click for ") + what);
        failed = true;
        return;
    }
    WEB_INPUT input;
    input.kind = WEB_INPUT_CLICK;
    input.x = static_cast<int16_t>(object->x + object->width / 2);
    input.y = static_cast<int16_t>(object->y + object->height / 2);
    queue_web_input(input);
    // The pump hands the click's steps (move, press, release) to the program one a frame.
    run_frames(8);
}

// A key the user presses.
void press_key(int32_t key) {
    input_state.last_key = key;
    run_frames(3);
}

// The visible button of that caption under the object (grid cells included), or null.
WM_BUTTON* find_button(WM_SCREEN_OBJECT* object, const std::string& caption) {
    if (object == nullptr) return nullptr;
    for (WM_SCREEN_OBJECT* child : object->get_children()) {
        if (child->visible == 0) continue;
        if (auto* button = dynamic_cast<WM_BUTTON*>(child); button != nullptr && caption == button->get_text())
            return button;
        if (WM_BUTTON* found = find_button(child, caption)) return found;
    }
    return nullptr;
}

// The outermost tabbed panel of the main area, or null.
PANEL_FRAME* main_panel() {
    PANEL_FRAME* found = nullptr;
    std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* object) {
        for (WM_SCREEN_OBJECT* child : object->get_children()) {
            if (found != nullptr || child->visible == 0) continue;
            if (auto* panel = dynamic_cast<PANEL_FRAME*>(child); panel != nullptr && panel->tab_count >= 2) {
                found = panel;
                return;
            }
            walk(child);
        }
    };
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) walk(area);
    return found;
}

// Opens a page by its link, as the menus and links of the program do.
void show_page(int32_t page_id, int32_t first, int32_t second) {
    wm_close_all_dialogs();
    if (!open_page(page_id, first, second)) {
        note("page " + std::to_string(page_id) + " did not open");
        failed = true;
    }
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    run_frames(4);
    // A notice the day left stands over the page: the user reads it and closes it.
    wm_close_all_dialogs();
}

// Each main tab of the page's tabbed panel, clicked one after the other, as "<name>_<n>_<tab>".
void shoot_tabs(const std::string& name, const std::set<std::string>& skipped = {}) {
    std::set<std::string> seen;
    for (int32_t n = 1; n < 30; ++n) {
        PANEL_FRAME* panel = main_panel();
        if (panel == nullptr) break;
        WM_BUTTON* next = nullptr;
        for (WM_BUTTON* tab : panel->tab_buttons) {
            const std::string caption = tab->get_text();
            if (tab->visible == 0 || tab->enabled == 0 || seen.count(caption) != 0) continue;
            // Main tabs stand in the frame's top row.
            if (tab->y != panel->tab_buttons.front()->y) continue;
            next = tab;
            break;
        }
        if (next == nullptr) break;
        const std::string caption = next->get_text();
        seen.insert(caption);
        if (skipped.count(caption) != 0) continue;
        click(next, caption.c_str());
        wm_close_all_dialogs();
        std::string file = caption;
        for (char& c : file)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = '_';
        shoot(name + "_" + (n < 10 ? "0" : "") + std::to_string(n) + "_" + file);
    }
}

// The live game page's other views: its tab chosen as a click on it does.
void show_game_mode(int32_t mode) {
    GAME_PAGE* page = live_game_page();
    if (page == nullptr || page->frame == nullptr) return;
    page->frame->selected_id = mode;
    if (page->handle(page->frame, 0, 0) >= WM_RESULT_SWITCH) wm_switch_pages(wm_system(), WM_AREA_GAME);
    run_frames(4);
}

// The live game's views beside the broadcast: the widget desktop with the pitcher's and the batter's
// information expanded, then the lineups, quick box scores and the expanded team information, then the pitch
// information beside the scoreboard; the webcast;
// and the broadcast on the least screen the program starts on (1024 x 650), its one panel and the other.
void shoot_live_game_views() {
    LOCAL_USER& user = local_user();
    int16_t kept_states[LOCAL_USER_WIDGETS];
    WIDGET_POSITION kept_positions[LOCAL_USER_WIDGETS];
    std::copy(std::begin(user.widget_states), std::end(user.widget_states), kept_states);
    std::copy(std::begin(user.widget_positions), std::end(user.widget_positions), kept_positions);
    for (int16_t& state : user.widget_states) state = -1;
    user.widget_states[WIDGET_FIELD - 1] = 1;
    user.widget_states[WIDGET_CONTROLS - 1] = 0;
    user.widget_states[WIDGET_PITCHER - 1] = 1;
    user.widget_states[WIDGET_BATTER - 1] = 1;
    user.widget_positions[WIDGET_PITCHER - 1] = {636, 0};
    user.widget_positions[WIDGET_BATTER - 1] = {636, 350};
    show_game_mode(GAME_MODE_WIDGETS);
    shoot("15_live_game_widgets_players");
    for (int16_t& state : user.widget_states) state = -1;
    user.widget_states[WIDGET_LINEUP_OFFENSE - 1] = 0;
    user.widget_states[WIDGET_LINEUP_DEFENSE - 1] = 0;
    user.widget_states[WIDGET_QUICKBOX_VISITOR - 1] = 0;
    user.widget_states[WIDGET_QUICKBOX_HOME - 1] = 0;
    user.widget_states[WIDGET_TEAM_INFO - 1] = 1;
    user.widget_states[WIDGET_SCOREBOARD - 1] = 0;
    user.widget_positions[WIDGET_LINEUP_OFFENSE - 1] = {0, 0};
    user.widget_positions[WIDGET_LINEUP_DEFENSE - 1] = {0, 242};
    user.widget_positions[WIDGET_QUICKBOX_VISITOR - 1] = {384, 0};
    user.widget_positions[WIDGET_QUICKBOX_HOME - 1] = {384, 166};
    user.widget_positions[WIDGET_TEAM_INFO - 1] = {384, 332};
    user.widget_positions[WIDGET_SCOREBOARD - 1] = {0, 484};
    show_game_mode(GAME_MODE_WIDGETS);
    shoot("15_live_game_widgets_teams");
    // The pitch information beside the scoreboard (no room for it beside the teams' boxes).
    for (int16_t& state : user.widget_states) state = -1;
    user.widget_states[WIDGET_PITCH_INFO - 1] = 0;
    user.widget_states[WIDGET_SCOREBOARD - 1] = 0;
    user.widget_positions[WIDGET_PITCH_INFO - 1] = {0, 0};
    user.widget_positions[WIDGET_SCOREBOARD - 1] = {400, 0};
    show_game_mode(GAME_MODE_WIDGETS);
    shoot("15_live_game_widgets_pitch");
    std::copy(std::begin(kept_states), std::end(kept_states), std::begin(user.widget_states));
    std::copy(std::begin(kept_positions), std::end(kept_positions), std::begin(user.widget_positions));
    show_game_mode(GAME_MODE_WEBCAST);
    shoot("15_live_game_webcast");
    WINDOW_SETTINGS window;
    window.title = "Fenwold Baseball 11";
    window.width = 1024;
    window.height = 650;
    if (open_main_window(window)) {
        apply_screen_area_layout();
        show_game_mode(GAME_MODE_BROADCAST);
        shoot("15_live_game_short_screen");
        if (GAME_PAGE* page = live_game_page(); page != nullptr && page->info_switch != nullptr) {
            click(page->info_switch, "the switch of the panels");
            shoot("15_live_game_short_screen_other_panel");
        }
        window.height = 768;
        open_main_window(window);
        apply_screen_area_layout();
        show_game_mode(GAME_MODE_BROADCAST);
    }
}

// A modal box that comes up while the pictures are taken is answered as Escape answers it (and noted).
void answer_box(BLOCKING_MSG_BOX& box) {
    note(std::string("a box came up: ") + (box.get_title_label() != nullptr ? box.get_title_label()->get_text() : "") +
         (box.text_box != nullptr ? ": " + box.text_box->get_text() : std::string()));
    input_state.last_key = VK_ESCAPE;
}

// The notices of the days played without a page to show them are let go, and the box the interface holds
// for the one shown with them (no page answers it here, and the next would wait behind it for ever).
void let_notices_go() {
    discard_pending_notices();
    attention_notice() = ATTENTION_NOTICE{};
}

// The world: 16 clubs of a league of two sub-leagues, its first days played.
DATABASE* make_world(int32_t days, uint32_t seed) {
    NEW_WORLD_SETTINGS settings;
    settings.game_name = "Screenshots";
    settings.structure = LEAGUE_STRUCTURE::uniform(2, 2, 4);
    settings.inaugural_draft = false;
    settings.games_per_team = 40;
    settings.manager_first_name = "Ada";
    settings.manager_last_name = "Gray";
    settings.populate_nations = false;
    delete gs_game_database;
    gs_game_database = nullptr;
    DATABASE* database = create_new_fictional_world(settings, seed);
    if (database == nullptr || database->world == nullptr) return nullptr;
    database->world->auto_save = 0;
    if (database->current_human_manager != nullptr) database->current_human_manager->cannot_be_fired = 1;
    computer_acts_for_humans = 1;
    for (int32_t day = 0; day < days; ++day) {
        if (!simulate_day(false)) {
            if (!is_notice_pending()) break;
            let_notices_go();
        }
    }
    computer_acts_for_humans = 0;
    let_notices_go();
    page_requests() = PAGE_REQUESTS{};
    return database;
}

// The newest letter of the scouting director on the next opponent; null when none came.
const MAIL_MESSAGE* newest_advance_report(const DATABASE& database) {
    for (int32_t i = database.messages.get_count() - 1; i >= 0; --i) {
        const auto* message = database.messages.get_as<MAIL_MESSAGE>(i);
        if (message != nullptr && std::strncmp(message->subject.c_str(), "Advance Scouting Report", 23) == 0)
            return message;
    }
    return nullptr;
}

// A game of the day that involves the human club and has not been played, moving on to the next day until
// one comes (at most a week).
SCHEDULED_GAME* next_own_game(DATABASE& database) {
    const int32_t own = database.current_human_manager != nullptr ? database.current_human_manager->team_id : 0;
    for (int32_t tries = 0; tries < 7; ++tries) {
        PTRARRAY list;
        get_games_on_date(database.world->scheduled_games, list, 0, database.world->current_date);
        SCHEDULED_GAME* found = nullptr;
        for (int32_t i = 0; i < list.get_count() && found == nullptr; ++i) {
            auto* game = list.get_as<SCHEDULED_GAME>(i);
            if (game != nullptr && game->played == 0 && game->deleted == 0 && (game->home_team == own || game->away_team == own))
                found = game;
        }
        list.remove_all();
        if (found != nullptr) return found;
        computer_acts_for_humans = 1;
        simulate_day(false);
        computer_acts_for_humans = 0;
        let_notices_go();
    }
    return nullptr;
}

int32_t played_box_score(const DATABASE& database) {
    const int32_t own = database.current_human_manager != nullptr ? database.current_human_manager->team_id : 0;
    int32_t last = 0;
    for (int32_t i = 0; i < database.world->scheduled_games.get_count(); ++i) {
        const auto* game = database.world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game != nullptr && game->played != 0 && (game->home_team == own || game->away_team == own)) last = game->game_id;
    }
    return last;
}

// The page of the main area, as the type asked for, or null.
template <typename PAGE>
PAGE* shown_page() {
    return dynamic_cast<PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
}

void shoot_market_and_dialogs(DATABASE& database) {
    HUMAN_MANAGER* manager = database.current_human_manager;
    TEAM* own = manager != nullptr ? database.get_team(manager->team_id) : nullptr;
    LEAGUE* league = own != nullptr ? database.get_league(own->league_id) : nullptr;
    if (own == nullptr || league == nullptr) return;
    // "Shop a Player": the club's most valuable tradeable player shopped around.
    own->list_organization();
    PLAYER* shopped = nullptr;
    for (int32_t i = 0; i < own->player_list.get_count(); ++i) {
        auto* p = own->player_list.get_as<PLAYER>(i);
        if (p != nullptr && database.is_player_tradeable(p->id) &&
            (shopped == nullptr || p->values.overall_value > shopped->values.overall_value))
            shopped = p;
    }
    if (shopped != nullptr) {
        show_page(18, 9, shopped->id);
        shoot("16_shop_a_player");
    }
    // The trade screen asking a rival for his best player, the finder open.
    TEAM* rival = nullptr;
    for (int32_t i = 0; i < database.teams.get_count() && rival == nullptr; ++i) {
        auto* t = database.teams.get_as<TEAM>(i);
        if (t != nullptr && t != own && t->league_id == own->league_id && t->allstar_team == 0 && t->parent_team_id == 0)
            rival = t;
    }
    if (rival != nullptr) {
        if (TRADE* trade = database.get_open_trade(own->team_id, rival->team_id)) {
            trade->clear();
            rival->list_organization();
            PLAYER* best = nullptr;
            for (int32_t i = 0; i < rival->player_list.get_count(); ++i) {
                auto* p = rival->player_list.get_as<PLAYER>(i);
                if (p != nullptr && (best == nullptr || p->values.overall_value > best->values.overall_value)) best = p;
            }
            if (best != nullptr) trade->add_player(best->id);
            show_page(18, 8, trade->trade_id);
            if (auto* page = shown_page<LEAGUE_TRANSACTIONS_PAGE>()) page->handle_page(nullptr, TX_EVENT_MAKE_WORK, 0);
            run_frames(6);
            shoot("17_trade_finder");
        }
    }
    // A contract extension for a player of the club, and the arbitration page.
    if (shopped != nullptr) {
        show_page(34, shopped->id, 1);
        shoot("18_contract_page");
    }
    // A free agent's new contract: the offer form with its summary, and his scouting reports.
    if (league != nullptr) {
        PTRARRAY agents{0, 0};
        league->get_free_agents(agents);
        if (agents.get_count() > 0) {
            show_page(34, agents.get_as<PLAYER>(0)->id, 0);
            shoot_tabs("18a_contract_free_agent");
        }
        agents.remove_all();
    }
    show_page(43, 0, 0);
    shoot("19_arbitration");
    // The first-year player draft's rules and its room on a draft day with advanced signings.
    const uint8_t financials = league->rules_financials;
    const uint8_t advanced = league->advanced_draftee_signing;
    league->rules_financials = 1;
    league->advanced_draftee_signing = 1;
    database.world->add_league_event(database.world->current_date, 2, league->league_id, "First-Year Draft");
    league->amateur_draft.league_id = league->league_id;
    if (league->amateur_draft.rounds <= 0) league->amateur_draft.rounds = 10;
    league->amateur_draft.make_draft_order_by_record();
    league->amateur_draft.current_round = 1;
    league->amateur_draft.current_pick = 1;
    local_user().draft_league_id = league->league_id;
    show_page(28, 1, 0);
    shoot("20_draft_rules");
    show_page(28, 2, 0);
    shoot("20b_draft_room");
    wm_close_all_dialogs();
    show_page(5, 1, 0);
    database.world->delete_league_events(league->league_id, 2);
    league->rules_financials = financials;
    league->advanced_draftee_signing = advanced;
    // Add-Ons Central and the game setup's "Save this World as Template".
    open_addons_dialog();
    run_frames(6);
    shoot("21_addons");
    wm_close_all_dialogs();
    show_page(21, league->league_id, 6);
    if (auto* setup = shown_page<GAME_SETUP_PAGE>()) {
        setup->handle_page(nullptr, SETUP_EVENT_SAVE_TEMPLATE, 0);
        run_frames(6);
        shoot("22_save_template");
    }
    wm_close_all_dialogs();
    // The program menu's "Load Online League File" asks before the league's files are overwritten.
    show_page(5, 1, 0);
    if (upper_area_page != nullptr) {
        dispatch_frame_command(upper_area_page->simulate_button, 49, 0);
        shoot("23_load_online_league_file");
        wm_close_all_dialogs();
    }
}

// The wizard's historical road: its start step's advanced form and, over the historical record named by
// FENWOLD_HISTORICAL_RECORD (the tests' record), the season options step of the imported league, which
// "Cancel" then removes again.
// The button of that caption in a cell of the wizard's page, or null.
WM_BUTTON* page_button(const WIZARD_DIALOG& wizard, const std::string& caption) {
    if (wizard.content_grid == nullptr) return nullptr;
    for (const WM_GRID_ROW* row : wizard.content_grid->rows)
        for (WM_SCREEN_OBJECT* cell : row->cells)
            if (auto* button = dynamic_cast<WM_BUTTON*>(cell); button != nullptr && caption == button->get_text())
                return button;
    return nullptr;
}

void shoot_historical_wizard() {
    WIZARD_DIALOG* wizard = open_league_wizard_dialog();
    if (wizard == nullptr) {
        note("the wizard is not open");
        failed = true;
        return;
    }
    click(page_button(*wizard, "Create Historical League"), "Create Historical League");
    // A season the record holds.
    const char* record = std::getenv("FENWOLD_HISTORICAL_RECORD");
    const bool imported = record != nullptr && gs_setup_database != nullptr &&
                          gs_setup_database->import_settings.folder.set_absolute_path(record);
    if (imported) {
        HISTORICAL_IMPORT_OPTIONS(*gs_setup_database).import_year = 1927;
        wizard->rebuild_requested = 1;
        run_frames(4);
    }
    click(page_button(*wizard, "Show Advanced Options"), "Show Advanced Options");
    shoot("04a_historical_wizard_advanced");
    // "Select Path to Database": the file chooser, closed again by its Cancel.
    click(page_button(*wizard, "Select Path to Database"), "Select Path to Database");
    shoot("04a_historical_wizard_database_chooser");
    click(find_button(wm_newest_visible_top_level(), "Cancel"), "the chooser's Cancel");
    if (!imported) return;
    for (int32_t step = 1; step <= 3; ++step) click(wizard->next_button, "Next Step");
    if (WIZARD_DIALOG::page_of(wizard->path, wizard->step) != WIZARD_PAGE_HISTORICAL_OPTIONS) {
        note("the historical import did not reach the season options");
        failed = true;
    } else {
        shoot("04b_historical_season_options");
    }
    click(wizard->cancel_button, "Cancel");
    click(find_button(wm_newest_visible_top_level(), "Yes"), "Yes");
}

// The league editor's names tab of a college feeder league added under a fictional league, as its menu item
// adds it.
void shoot_feeder_league_names() {
    auto* created = shown_page<GAME_CREATE_NEW_GAME_PAGE>();
    if (created == nullptr || gs_setup_database == nullptr) return;
    click(find_button(created->setup_panel, "Add Fictional League"), "Add Fictional League");
    const int32_t top = created->league_id;
    auto* minors = dynamic_cast<WM_MENU*>(created->add_minor_league_menu);
    WM_BUTTON* feeder = nullptr;
    for (int32_t row = 0; minors != nullptr && minors->popup != nullptr && row < minors->popup->get_row_count(); ++row)
        if (WM_BUTTON* item = minors->popup->get_item(row);
            item != nullptr && std::string(item->get_text()) == "College Feeder League")
            feeder = item;
    if (top <= 0 || feeder == nullptr) {
        note("no college feeder league to add");
        failed = true;
        return;
    }
    feeder->callback(feeder, feeder->user_data, feeder->value);
    run_frames(4);
    for (int32_t i = 0; i < gs_setup_database->world->leagues.get_count(); ++i) {
        const LEAGUE* league = gs_setup_database->world->leagues.get_as<LEAGUE>(i);
        if (league != nullptr && league->feeding_league_id == top) created->league_id = league->league_id;
    }
    created->load_structure_from_league();
    created->request_refresh();
    run_frames(4);
    for (WM_BUTTON* tab : created->league_panel->tab_buttons)
        if (tab->value == LEAGUE_TAB_NAMES) {
            click(tab, "Names & Affiliations");
            break;
        }
    shoot("05b_new_game_feeder_league_names");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4 || std::getenv("FENWOLD_HOME") == nullptr) {
        std::fprintf(stderr, "Usage: FENWOLD_HOME=<folder> make_screenshots <picture folder> [days [seed]]\n");
        return 2;
    }
    const int32_t days = argc >= 3 ? static_cast<int32_t>(std::strtol(argv[2], nullptr, 10)) : 100;
    const uint32_t seed = argc >= 4 ? static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 2010u;
    if (!pictures.set_absolute_path(argv[1])) {
        note(std::string("no folder ") + argv[1]);
        return 1;
    }

    // The program's start, as its entry makes it, on the headless screen.
    start_debug_streams();
    install_entry_page();
    install_page_makers();
    install_world_page_services();
    install_table_dialogs();
    FOLDER application_data;
    if (application_data.set_path("$APPDATA")) define_folder_macro("$MYAPPDATA", application_data);
    no_display = 1;
    start_font_system();
    char name[] = "make_screenshots";
    char mode[] = "web_server_mode";
    char port[] = "web_server_port=0";
    char* words[] = {name, mode, port};
    if (application_entry(3, words) != 0 || !main_window_exists()) {
        note("the program did not start");
        return 1;
    }
    set_blocking_box_observer(answer_box);
    run_frames(10);

    // The start screen, as a first start greets the user ("Getting Started"), then without the greeting.
    shoot("01_start_screen_getting_started");
    wm_close_all_dialogs();
    shoot("02_start_screen");
    if (entry_page != nullptr) click(entry_page->main_buttons[5], "Quick-Start Game");
    shoot("03_quickstart_dialog");
    press_key(VK_ESCAPE);
    if (entry_page != nullptr) click(entry_page->main_buttons[4], "New Custom Game");
    run_frames(4);
    shoot("04_new_game_wizard");
    shoot_historical_wizard();
    if (open_league_wizard_dialog() != nullptr) press_key(VK_ESCAPE);
    shoot("05_new_game_page");
    shoot_feeder_league_names();

    // The world, shown as the start screen's "Continue" shows a saved one.
    DATABASE* database = make_world(days, seed);
    if (database == nullptr) {
        note("the world could not be made");
        return 1;
    }
    gs_setup_database = nullptr;
    show_starting_page_after_load();
    run_frames(6);
    show_page(5, 1, 0);
    shoot("06_manager_home");
    // The box of the club's leaders and prospects in place of the season's timeline, with their faces.
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) {
        click(find_button(area, "Show Stats"), "Show Stats");
        shoot("06_manager_home_leaders");
        click(find_button(area, "Show Timeline"), "Show Timeline");
    }
    // The inbox with the scouting director's newest report on an opponent open.
    if (const MAIL_MESSAGE* report = newest_advance_report(*database)) {
        wm_close_all_dialogs();
        PAGE_LINK link;
        link.page_id = 6;
        for (const int32_t value : {database->current_human_manager->id, report->id, 0, 1, 0}) link.write_int(value);
        if (!create_page_from_link(link)) {
            note("the inbox did not open");
            failed = true;
        }
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        run_frames(4);
        wm_close_all_dialogs();
        shoot("06_manager_news_advance_report");
    } else {
        note("no advance scouting report reached the inbox");
    }

    const int32_t team_id = database->current_human_manager->team_id;
    const TEAM* team = database->get_team(team_id);
    show_page(3, team_id, 0);
    shoot_tabs("07_team");
    // The team editor with the ballpark beside it.
    show_page(3, team_id, 3);
    shoot("07_team_options_and_ballpark");

    show_page(15, 0, 0);
    shoot("08_standings");
    // The league's schedule of today: its coming games with their probable starters.
    show_page(16, 0, 0);
    shoot("08b_league_schedule");
    show_page(17, 1, 0);
    shoot("09_league_stats");
    int32_t player_id = 0;
    for (int32_t i = 0; i < database->players.get_count() && player_id == 0; ++i) {
        const auto* player = database->players.get_as<PLAYER>(i);
        if (player != nullptr && player->team_id == team_id && player->deleted == 0) player_id = player->id;
    }
    show_page(4, player_id, 1);
    shoot("10_player_page");
    // The player's ratings, and the commissioner's Editor tab at its top and scrolled to the defence rows.
    show_page(4, player_id, 4);
    shoot("10c_player_ratings");
    if (HUMAN_MANAGER* manager = database->current_human_manager) {
        const bool commissioner = manager->is_commissioner();
        manager->set_commissioner_rights(true);
        show_page(4, player_id, 26);
        shoot("10d_player_editor");
        auto* shown = dynamic_cast<PLAYER_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
        if (shown != nullptr && shown->editor != nullptr && shown->editor->ratings_grid != nullptr) {
            WM_GRID* grid = shown->editor->ratings_grid;
            grid->scroll_row_to_top(std::max(grid->get_row_count() - 24, 0), 0);
            shoot("10d_player_editor_defence");
        }
        manager->set_commissioner_rights(commissioner);
    }
    // The manager's notes with a note chosen, the statistics' streaks and team pitching, the wild card standings,
    // the league's reports, a park's ball locations and the two shortlists.
    if (HUMAN_MANAGER* manager = database->current_human_manager) {
        auto* note = new MANAGER_NOTE();
        note->date = database->world->current_date;
        note->title = "Call the scout";
        note->text = "Ask about the shortstop he saw last week.";
        note->reminder_active = 1;
        manager->notes.add(note);
        show_page(6, 2, 0);
        shoot("24_manager_notes");
        for (int32_t i = 0; i < database->active_players.get_count() && manager->shortlist_players.get_count() < 8; ++i)
            if (const auto* player = database->active_players.get_as<PLAYER>(i)) manager->add_to_shortlist(player->id);
        for (int32_t i = 0; i < database->coaches.get_count() && manager->shortlist_coaches.get_count() < 5; ++i)
            if (const auto* coach = database->coaches.get_as<COACH>(i)) manager->add_coach_to_shortlist(coach->id);
        show_page(8, -1, 2);
        shoot("24_player_shortlist");
        show_page(9, -1, 2);
        shoot("24_staff_shortlist");
    }
    show_page(17, 0, 4);
    shoot("24_league_stats_streaks");
    show_page(17, 0, 10);
    shoot("24_league_stats_team_pitching");
    const int16_t standings_view = local_user().standings_view;
    local_user().standings_view = 2;
    show_page(15, 0, 0);
    shoot("24_standings_wild_card");
    local_user().standings_view = standings_view;
    show_page(14, 0, 4);
    shoot("24_league_reports");
    if (team != nullptr && team->park_id > 0) {
        wm_close_all_dialogs();
        new PARK_PAGE(3, team->park_id, 0);
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        run_frames(4);
        shoot("24_park_ball_locations");
        for (const auto& [tab, name] : {std::pair{1, "24_park_profile"}, std::pair{2, "24_park_coordinates"}}) {
            new PARK_PAGE(tab, team->park_id, 0);
            wm_switch_pages(wm_system(), WM_AREA_MAIN);
            run_frames(4);
            shoot(name);
        }
        // Its weather tab, then with the nation list open: each nation with its flag.
        new PARK_PAGE(4, team->park_id, 0);
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        run_frames(4);
        shoot("24_park_weather");
        if (auto* park_page = dynamic_cast<PARK_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN))))
            if (WM_LIST_BOX* nations = park_page->weather_nations) {
                nations->open_popup();
                run_frames(3);
            }
        shoot("24_park_weather_nations");
        wm_close_all_dialogs();
    }
    // The league history's single game records, Hall of Fame, milestone watch and evolution log, and the
    // spring training page's standings and batting leaders.
    for (const auto& [tab, name] : {std::pair{10, "24_history_records"}, std::pair{5, "24_history_hall_of_fame"},
                                    std::pair{3, "24_history_milestones"}, std::pair{12, "24_history_evolution"}}) {
        wm_close_all_dialogs();
        new LEAGUE_HISTORY_PAGE(tab);
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        run_frames(4);
        shoot(name);
    }
    for (const auto& [tab, name] : {std::pair{1, "24_spring_standings"}, std::pair{2, "24_spring_batting_leaders"}}) {
        wm_close_all_dialogs();
        new SPRING_PAGE(tab);
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        run_frames(4);
        shoot(name);
    }
    // A nation's profile, and the scouts the manager may send to find its unknown amateurs.
    if (const NATION* nation = database->world->nations.get_as<NATION>(0)) {
        // As a click on a nation's name opens it.
        wm_close_all_dialogs();
        global_handle_callback(nullptr, GLOBAL_OPEN_NATION, nation->nation_id);
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        run_frames(4);
        shoot("10b_nation_page");
        click(find_button(wm_area(WM_AREA_MAIN), "Send Scout"), "Send Scout");
        shoot("10c_nation_send_scout");
        wm_close_all_dialogs();
    }
    show_page(21, team != nullptr ? team->league_id : 0, 6);
    shoot_tabs("11_game_setup");
    // The league's strategy of its computer managers, a tab of the League Setup tab shot last.
    if (PANEL_FRAME* panel = main_panel()) {
        for (WM_BUTTON* tab : panel->tab_buttons) {
            if (tab->visible == 0 || tab->enabled == 0 || std::string(tab->get_text()) != "Strategy") continue;
            click(tab, "Strategy");
            wm_close_all_dialogs();
            shoot("11_game_setup_07_League_Setup_Strategy");
            break;
        }
    }
    const int32_t box_score = played_box_score(*database);
    if (box_score > 0) {
        show_page(26, box_score, 1);
        shoot("12_box_score");
    } else {
        note("no game of the club was played yet: no box score");
    }

    // The trade market, the contract and arbitration pages, the draft's rules, Add-Ons Central and the game
    // setup's template name.
    shoot_market_and_dialogs(*database);

    // The simulation page while it plays the week: the calendar strip follows the days it plays.
    wm_close_all_dialogs();
    if (open_sim_page(AUTO_PLAY_WEEK, 0)) {
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        run_frames(40);
        shoot("13_simulation");
        run_frames(200);
        wm_close_all_dialogs();
        show_page(5, 1, 0);
    }

    // The live game screen: the game of the day started and played for two half-innings.
    if (SCHEDULED_GAME* game = next_own_game(*database)) {
        wm_close_all_dialogs();
        show_page(5, 1, 0);
        if (open_live_game_screen(*game)) {
            wm_switch_pages(wm_system(), WM_AREA_GAME);
            run_frames(4);
            shoot("14_live_game_preview");
            // The Team Stats tab, then the preview again.
            if (GAME_PAGE* page = live_game_page(); page != nullptr && page->frame != nullptr && page->frame->tab_count >= 2) {
                click(page->frame->tab_buttons[1], "Team Stats");
                wm_switch_pages(wm_system(), WM_AREA_GAME);
                run_frames(4);
                shoot("14_live_game_team_stats");
                if (GAME_PAGE* stats = live_game_page(); stats != nullptr && stats->frame != nullptr)
                    click(stats->frame->tab_buttons[0], "Options & Preview");
                wm_switch_pages(wm_system(), WM_AREA_GAME);
                run_frames(4);
            }
            // The visitors' lineup and starting pitcher, then the preview again.
            if (GAME_PAGE* page = live_game_page(); page != nullptr && page->frame != nullptr) {
                const int32_t preview = page->screen_mode;
                show_game_mode(GAME_MODE_VISITORS);
                shoot("14_live_game_lineup");
                show_game_mode(preview);
            }
            if (GAME_PAGE* page = live_game_page()) {
                // A lineup the game refuses (a player the days have injured) is handed to the computer for the
                // first pitch, as the user may do on the options; the user takes it back once the game is on.
                std::vector<int32_t> handed;
                for (int32_t side = 0; side < GAME_SIDES; ++side)
                    if (page->game->sides[side].human_substitutions && !lineup_fault(*page->game, side).empty()) {
                        note("the lineup of side " + std::to_string(side) + " is handed to the computer: " +
                             lineup_fault(*page->game, side));
                        page->handle(nullptr, GS_SUBSTITUTIONS_CONTROL, side * 2);
                        handed.push_back(side);
                    }
                if (page->handle(nullptr, GS_START_GAME, 0) >= WM_RESULT_SWITCH) wm_switch_pages(wm_system(), WM_AREA_GAME);
                run_frames(4);
                for (const int32_t side : handed)
                    if (GAME_PAGE* shown = live_game_page()) shown->handle(nullptr, GS_SUBSTITUTIONS_CONTROL, side * 2 + 1);
                if (GAME_PAGE* shown = live_game_page(); shown == nullptr || shown->game == nullptr || shown->game->not_started) {
                    note("the game did not start");
                    failed = true;
                }
                run_frames(4);
                for (int32_t half = 0; half < 3; ++half) {
                    if (GAME_PAGE* shown = live_game_page()) {
                        if (shown->handle(nullptr, GS_HALF_INNING, 0) >= WM_RESULT_SWITCH)
                            wm_switch_pages(wm_system(), WM_AREA_GAME);
                        run_frames(4);
                    }
                }
            }
            wm_close_all_dialogs();
            shoot("15_live_game");
            // Each side's substitutions during the game: the list of the side at bat and of the side in the field.
            show_game_mode(GAME_MODE_VISITORS);
            shoot("15_live_game_visitors_substitutions");
            show_game_mode(GAME_MODE_VISITORS + 1);
            shoot("15_live_game_home_substitutions");
            show_game_mode(GAME_MODE_BROADCAST);
            shoot_live_game_views();
        }
    } else {
        note("no game of the club in the coming week: no live game");
    }

    set_blocking_box_observer(nullptr);
    // The pictures are all there is to keep: the world is let go unsaved.
    if (gs_game_database != nullptr) gs_game_database->loaded = 0;
    std::fflush(stdout);
    std::_Exit(failed ? 1 : 0);
}
