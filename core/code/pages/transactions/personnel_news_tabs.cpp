// The available personnel (coaches without a job, and the commissioner's fictional coaches), the league's
// transaction news, and the draft lists' refusals.
#include <algorithm>
#include <string>

#include "database/database.h"
#include "development/coach_generator.h"
#include "framework/local_user.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_person_texts.h"
#include "framework/table.h"
#include "pages/lists/coach_list_panel.h"
#include "pages/lists/message_list_panel.h"
#include "pages/lists/message_panel.h"
#include "pages/transactions/transactions_page.h"
#include "wm_menu.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

// Fills the member coach_list and hands its address to the panel, so the list has to stay alive
// and unchanged in place for as long as the panel shows it.
void LEAGUE_TRANSACTIONS_PAGE::build_personnel_tab() {
    DATABASE& db = *gs_game_database;
    // The list and the panel pointer are reset before the early return, so nothing from an earlier
    // build is left when the tab stays empty. That happens without a world or when both the
    // scouting and the coaching system are off; one of them is enough to show the tab.
    coach_list.remove_all();
    coach_list_panel = nullptr;
    const WORLD* world = db.world;
    if (world == nullptr || (world->scouting_system_enabled == 0 && world->coaching_system_enabled == 0))
        return;
    for (int32_t i = 0; i < db.coaches.get_count(); ++i) {
        auto* coach = db.coaches.get_as<COACH>(i);
        if (coach != nullptr && coach->free_agent != 0 && coach->retired == 0 && coach->deleted == 0)
            coach_list.add(coach);
    }
    coach_list_panel = new COACH_LIST_PANEL(std::max(panel_frame->get_centre_width() - 2, 10),
                                            std::max(panel_frame->get_centre_height() - 1, 10),
                                            COACH_LIST_ALL, &coach_list, 0, panel_frame);
    panel_frame->add_child(coach_list_panel, true);
    const HUMAN_MANAGER* manager = db.current_human_manager;
    // The rest builds the menu for creating coaches, which only a commissioner gets. The chosen
    // occupation arrives with TX_EVENT_CREATE_COACH as the item's value.
    if (manager == nullptr || !manager->is_commissioner()) return;
    auto* menu = new WM_MENU(0, 0, 179, 20, get_style_set("PANEL_ACTION_BUTTON"), "Create fictional...",
                             WM_PLACE_ABOVE, get_style_set("PANEL_MENU_POPUP"),
                             &get_style_set("PANEL_MENU_ITEM"), &get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr);
    // The occupations 1 to 8 by their full names; nobody creates a scouting director.
    for (int32_t job = 1; job <= 8; ++job)
        if (job != 6)
            menu->add_item(get_coach_role_string(job, true).c_str(), job, page_handle_callback, TX_EVENT_CREATE_COACH,
                           false);
    menu->place_popup();
    static int32_t arrow_hint = -1;
    menu->set_image(get_skin_image("MENU_ARROW_UP", &arrow_hint));
    panel_frame->add_bottom_object(menu);
}

// The order counts here: the messages are collected first, then the selection is settled, then the
// list is built with that selection, and last the message itself is shown beside it.
void LEAGUE_TRANSACTIONS_PAGE::build_news_tab() {
    DATABASE& db = *gs_game_database;
    message_list.remove_all();
    db.list_league_messages(message_category, message_list, league_id);
    if (message_list.get_count() == 0) {
        // A selection of 0 asks for the first message of the list, -1 stands for none, and a
        // positive id is kept across rebuilds.
        selected_message_id = -1;
    } else if (selected_message_id == 0) {
        const auto* first = static_cast<const MAIL_MESSAGE*>(message_list.get(0));
        selected_message_id = first != nullptr ? first->id : -1;
    }
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    // The list takes the left half and the message the right. With a width of 800 the list is 396
    // wide and the message runs from 400 to 799.
    message_list_panel = new MESSAGE_LIST_PANEL(&message_list, std::max(w / 2 - 4, 10), std::max(h - 1, 10),
                                                MESSAGE_LIST_LEAGUE, 0, panel_frame, selected_message_id);
    message_list_panel->create_filter_menu();
    if (message_list_panel->filter_menu != nullptr) {
        // Limits only the value used for the menu's caption, so a category outside the range still
        // finds a name; message_category itself is not altered.
        const int32_t filter = std::clamp(message_category, MESSAGE_FILTER_ALL, MESSAGE_FILTER_LAST);
        message_list_panel->filter_menu->set_text(
            (std::string("Filter: ") + message_filter_name(filter)).c_str());
    }
    // The callback is static, so the page passes itself along as an integer and
    // handle_news_callback casts it back. The page must therefore outlive the panel's use of it.
    message_list_panel->page_callback = handle_news_callback;
    message_list_panel->page_data = reinterpret_cast<intptr_t>(this);
    panel_frame->add_child(message_list_panel, true);
    show_selected_message();
}

// Replaces only the message panel and leaves the list alone, which lets a click in the list change
// the message without a full rebuild.
void LEAGUE_TRANSACTIONS_PAGE::show_selected_message() {
    if (message_panel != nullptr) {
        // The old panel goes first and its pointer is cleared, so that no stale panel remains when
        // the new selection has no message to show.
        panel_frame->remove_child(message_panel, true);
        message_panel = nullptr;
    }
    MAIL_MESSAGE* shown =
        selected_message_id > 0 ? gs_game_database->get_message(selected_message_id) : nullptr;
    if (shown == nullptr) return;
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    message_panel =
        new MESSAGE_PANEL(w / 2, 0, std::max(w - 1, w / 2 + 10), std::max(h - 1, 10), shown, nullptr);
    panel_frame->add_child(message_panel, true);
}

// The value has two meanings: either a message was opened in the list, or it is the number of a
// filter. A missing page or an object that is not a message list is ignored.
int32_t LEAGUE_TRANSACTIONS_PAGE::handle_news_callback(WM_SCREEN_OBJECT* object, intptr_t data,
                                                       intptr_t value) {
    auto* page = reinterpret_cast<LEAGUE_TRANSACTIONS_PAGE*>(data);
    auto* list = dynamic_cast<MESSAGE_LIST_PANEL*>(object);
    if (page == nullptr || list == nullptr) return 0;
    if (value == MESSAGE_LIST_OPEN_MESSAGE) {
        // The chosen message shows beside the list without rebuilding the page; the list marks it.
        page->selected_message_id = list->last_choice;
        if (list->table != nullptr) list->table->request_rebuild();
        page->show_selected_message();
        list->current_message_id = page->selected_message_id;
    } else if (value >= MESSAGE_FILTER_ALL && value <= MESSAGE_FILTER_LAST) {
        page->message_category = static_cast<int32_t>(value);
        // Zero makes the next build_news_tab pick the first message of the new category, since the
        // old selection may not belong to it.
        page->selected_message_id = 0;
        page->request_refresh();
    }
    return 0;
}

// Decides between a refusal and the real draft list tab. The first reason that applies is the one
// shown, so an offline user without a team reads about online leagues. If the league cannot be
// found and no earlier reason applies, nothing is added.
void LEAGUE_TRANSACTIONS_PAGE::build_draft_list_refusal() {
    DATABASE& db = *gs_game_database;
    const HUMAN_MANAGER* manager = db.current_human_manager;
    const TEAM* team = manager != nullptr ? lookups().team(manager->team_id) : nullptr;
    const LEAGUE* league = lookups().league(league_id);
    const int32_t row = std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 10);
    if (db.world == nullptr || db.world->online_league_mode == 0) {
        show_message("Draft lists are only available in online leagues!", row);
    } else if (team == nullptr) {
        show_message("You do not control a team!", row);
    } else if (league != nullptr && league->next_draft_type == 2 && team->expansion_team == 0) {
        show_message("You do not control an expansion team!", row);
    } else if (league != nullptr) {
        // Reached only in an online league with both a team and a league found. The pointers are
        // held as const for the checks above, while the tab builder takes references it may
        // change, hence the casts.
        build_draft_list_tab(*const_cast<TEAM*>(team), *const_cast<LEAGUE*>(league));
    }
}
