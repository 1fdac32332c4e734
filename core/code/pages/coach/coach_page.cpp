// The coach page: link, frame, title, bottom bar, picture menu and the profile panels of the first two tabs.
#include "dialogs/bb_cards_dialog.h"
#include "pages/coach/coach_page.h"

#include <algorithm>
#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/person_picture.h"
#include "framework/screen_frame.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "pages/lists/profile_panel.h"
#include "reports/cards/card_files.h"
#include "reports/cards/picture_builder.h"
#include "wm_button.h"
#include "wm_menu.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

namespace {

// Returned by handle_page after a shortlist change or an applied team move, each of which has also
// requested a refresh.
constexpr int32_t RESULT_HANDLED = 5;
constexpr int32_t BAR_HEIGHT = 20;

// No current manager counts as no commissioner. The answer decides whether the Editor tab is
// offered and, in an online league, who gets the photo import and reload entries.
bool is_commissioner() {
    const HUMAN_MANAGER* manager = current_manager();
    return manager != nullptr && manager->is_commissioner();
}

}  // namespace

// Prepares only the page's data; the widgets are made later, in create_page.
COACH_PAGE::COACH_PAGE(int32_t id, int32_t tab) : PAGE_BASE(COACH_PAGE_ID), coach_id(id), tab_item_id(tab) {
    reset_editor_selections();
    reload_picture();
}

// Reads the values in the order write_to_page_link writes them, coach id first and tab second.
// Both functions must change together.
COACH_PAGE::COACH_PAGE(const PAGE_LINK& link) : PAGE_BASE(COACH_PAGE_ID) {
    PAGE_LINK::READER reader(link);
    if (!reader.read_int(coach_id)) {
        // With -1 coach() finds nobody, so create_page leaves the page empty.
        coach_id = -1;
        error_msgbox("COACH_PAGE::COACH_PAGE - unable to read user id from page link");
        return;
    }
    if (!reader.read_int(tab_item_id)) {
        // The coach is known by now, so the page still opens, on its first tab.
        tab_item_id = COACH_TAB_RATINGS;
        error_msgbox("COACH_PAGE::COACH_PAGE - unable to read tab item id from page link");
        return;
    }
    reset_editor_selections();
    reload_picture();
}

// The league starts at the user's active one, while 0 stands for no choice of team or job. Both
// constructors call this, so the choices do not survive a tab change, which makes a new page.
void COACH_PAGE::reset_editor_selections() {
    city_search_text.clear();
    editor_league_selection = local_user().active_league_id;
    editor_team_selection = 0;
    editor_job_selection = 0;
}

// Looks the coach up on every call and keeps no pointer. Ids of 0 and below never reach the
// database, and callers have to test the result for null.
COACH* COACH_PAGE::coach() const {
    return gs_game_database != nullptr && coach_id > 0 ? gs_game_database->get_coach(coach_id) : nullptr;
}

void COACH_PAGE::reload_picture() {
    const COACH* shown = coach();
    picture_loaded = shown != nullptr && load_person_picture(coach_picture, *shown);
    // If loading fails but coach_picture still has a width, the image it holds stays in use.
    if (!picture_loaded) picture_loaded = coach_picture.get_width() > 0;
}

// A lost coach id is fatal, because the link would lead nowhere. A lost tab is only reported,
// since the reading constructor can fall back to the ratings tab.
bool COACH_PAGE::write_to_page_link(PAGE_LINK& link) {
    if (!link.write_int(coach_id)) fatal_error_exit("COACH_PAGE::write_to_page_link - unable to write user id to page link");
    if (!link.write_int(tab_item_id)) error_msgbox("COACH_PAGE::write_to_page_link - unable to write tab item id from page link");
    return true;
}

void COACH_PAGE::create_page() {
    // The widget pointers are cleared before the early return below, so a page without a coach
    // keeps none from an earlier build.
    panel_frame = nullptr;
    picture_menu = nullptr;
    height_result = weight_result = nullptr;
    std::fill(std::begin(ratings_grids), std::end(ratings_grids), nullptr);
    std::fill(std::begin(editor_grids), std::end(editor_grids), nullptr);
    strategy_grid = history_grid = nullptr;
    COACH* shown = coach();
    if (shown == nullptr) return;
    PANEL_FRAME_TAB* tabs = frame_tabs;
    // The tab ids run from 1 in the order of the array, and the caption lookup below relies on id
    // minus 1 being the index.
    init_panel_frame_tab(tabs[0], "Coach Profile & Ratings", false, COACH_TAB_RATINGS);
    init_panel_frame_tab(tabs[1], "Strategy Preferences", false, COACH_TAB_STRATEGY);
    init_panel_frame_tab(tabs[2], "Managerial History", false, COACH_TAB_HISTORY);
    init_panel_frame_tab(tabs[3], "Editor", false, COACH_TAB_EDITOR);
    const bool commissioner = is_commissioner();
    // The Editor has to stay the last record: passing a count of 3 instead of 4 is what hides it
    // from everyone but a commissioner.
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                                  nullptr, tabs, commissioner ? 4 : 3, tab_item_id, PANEL_FRAME_BOTTOM_HOLDERS, nullptr,
                                  page_handle_callback, 0);
    if (panel_frame == nullptr) fatal_error_exit("COACH_PAGE::create_page - unable to create panel frame");

    const std::string title = shown->get_full_name(true).c_str();
    // Tab 3 reads tabs[2], "Managerial History", which follows the coach's short name in the
    // history title. An id outside 1 to 4 gives an empty caption instead of reading past the
    // array.
    const char* tab_caption = tab_item_id >= 1 && tab_item_id <= 4 ? tabs[tab_item_id - 1].caption.c_str() : "";
    const std::string history_title = std::string(shown->get_short_name(true).c_str()) + " " + tab_caption;
    const TEAM* team = shown->team_id != 0 ? gs_game_database->get_team(shown->team_id) : nullptr;
    uint32_t text_colour = 0, background_colour = 0;
    const IMAGE* logo = nullptr;
    if (team != nullptr) {
        text_colour = static_cast<uint32_t>(get_text_color(*team));
        background_colour = static_cast<uint32_t>(get_background_color(*team));
        const TEAM* parent = team->parent_team_id != 0 ? gs_game_database->get_team(team->parent_team_id) : nullptr;
        // A team with a parent club shows the parent's logo but keeps its own colours. If the
        // chosen logo has no width, the title gets none.
        const TEAM* logo_team = parent != nullptr ? parent : team;
        if (logo_team->logo.get_width() > 0) logo = &logo_team->logo;
    }
    if (!set_title(title.c_str(), "", history_title.c_str(), text_colour, background_colour, logo)) {
        error_msgbox("COACH_PAGE::create_page - unable to set title");
        // The frame becomes a child of the page only at the end of this method, so until then it
        // must be deleted here. Clearing the pointer keeps handle_page from comparing against a
        // deleted frame.
        delete panel_frame;
        panel_frame = nullptr;
        return;
    }
    create_bottom_bar(*shown);
    // A link may name the editor for a user who may not see it: the frame stays empty then.
    switch (tab_item_id) {
    case COACH_TAB_RATINGS: create_ratings_tab(); break;
    case COACH_TAB_STRATEGY: create_strategy_tab(); break;
    case COACH_TAB_HISTORY: create_history_tab(); break;
    case COACH_TAB_EDITOR: create_editor_tab(); break;
    default: break;
    }
    add_child(panel_frame, true);
}

// Fills the frame's bottom bar in the order Action, former player (if there is one), Picture and
// the shortlist button. The bar is arranged once, after the last object is added, so a new button
// belongs before that call.
void COACH_PAGE::create_bottom_bar(COACH& shown) {
    // The callback decides who answers a click: global_handle_callback takes the application-wide
    // commands, whose value carries the id they need, while page_handle_callback serves this
    // page's own events, for which handle_page uses coach_id.
    const auto bar_button = [this](const char* caption, WM_CALLBACK callback, intptr_t event, intptr_t value, int32_t width) {
        auto* button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), event, callback, 0, 0, width, BAR_HEIGHT,
                                     caption, nullptr, value, WM_BUTTON_CLICK);
        if (button == nullptr) fatal_error_exit("COACH_PAGE::create_page - unable to create a button");
        panel_frame->add_bottom_object(button);
        return button;
    };
    // Shared by both lookups of the arrow image below, which ask for the same name; another image
    // would need a variable of its own.
    static int32_t arrow_hint = -1;
    WM_BUTTON* action = bar_button("Action", global_handle_callback, GLOBAL_COACH_ACTIONS, shown.id, 99);
    action->set_image(get_skin_image("MENU_ARROW_UP", &arrow_hint));
    if (shown.former_player_id >= 1)
        bar_button("View former Player Profile", global_handle_callback, GLOBAL_OPEN_PLAYER, shown.former_player_id, 199);

    picture_menu = new WM_MENU(0, 0, 119, BAR_HEIGHT, get_style_set("PANEL_ACTION_BUTTON"), "Picture", WM_PLACE_ABOVE,
                               get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                               &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"), nullptr,
                               nullptr, nullptr);
    if (picture_menu == nullptr) fatal_error_exit("COACH_PAGE::create_page - unable to create the picture_menu");
    const WORLD* world = gs_game_database->world;
    const bool commissioner = is_commissioner();
    const bool online = world != nullptr && world->online_league_mode != 0;
    add_face_picture_items(shown);
    // Offline everyone gets these two entries, online only a commissioner. A missing world counts
    // as offline.
    if (!online || commissioner) {
        picture_menu->add_item("Import photo file", COACH_EVENT_IMPORT_PHOTO, page_handle_callback, COACH_EVENT_IMPORT_PHOTO, false);
        picture_menu->add_item("Auto-reload picture", COACH_EVENT_AUTO_RELOAD, page_handle_callback, COACH_EVENT_AUTO_RELOAD, false);
    }
    add_face_picture_submenus(shown);
    WM_BUTTON* cards = picture_menu->add_item(bb_cards_menu_caption(BB_CARD_KIND_COACH, shown.id).c_str(),
                                              COACH_EVENT_BASEBALL_CARDS, page_handle_callback,
                                              COACH_EVENT_BASEBALL_CARDS, false);
    // Off for the world; in an online league a manager sees the cards of a fixed picture only.
    const bool cards_off = gs_game_database->cards_enabled == 0;
    // The world's setting comes first, so with cards switched off even a commissioner finds the
    // entry disabled.
    if (cards != nullptr && (cards_off || (online && !commissioner && shown.picture_state_known != 2)))
        cards->set_enabled(false);
    picture_menu->place_popup();
    picture_menu->set_image(get_skin_image("MENU_ARROW_UP", &arrow_hint));
    panel_frame->add_bottom_object(picture_menu);

    const HUMAN_MANAGER* manager = current_manager();
    // The button offers the opposite of the present state, and the refresh requested after a click
    // rebuilds it with the other caption. Without a manager it reads "Shortlist", and a click
    // changes no list.
    if (manager != nullptr && manager->is_coach_shortlisted(shown.id)) {
        bar_button("Unshortlist", page_handle_callback, COACH_EVENT_UNSHORTLIST, 0, 99);
    } else {
        bar_button("Shortlist", page_handle_callback, COACH_EVENT_SHORTLIST, 0, 99);
    }
    panel_frame->arrange_bottom_objects();
}

// Stacks two panels in the left third of the frame, the personal details above the contract. It
// needs the frame that create_page makes and does nothing without it.
void COACH_PAGE::create_profile_panels() {
    COACH* shown = coach();
    if (shown == nullptr || panel_frame == nullptr) return;
    DATABASE& database = *gs_game_database;
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    // A centre of 900 by 600 gives a third of 300 and a details limit of 400: the details end at
    // 295 by 395, and the contract runs from 400 down to 599. The minimums keep both panels usable
    // in a very small frame.
    const int32_t third = std::max(w / 3, 60);
    const int32_t details_bottom = std::max(h * 2 / 3, 40);
    auto* details = new WEXO_PROFILE_PANEL_GRID(0, 0, third - 5, details_bottom - 5, 14, "Personal Details");
    details->set_text_row(shown->get_first_name().c_str(), 1, "First Name", 0);
    details->set_text_row(shown->get_last_name().c_str(), 2, "Last Name", 0);
    details->set_text_row(shown->get_nick_name().c_str(), 3, "Nickname", 0);
    details->set_text_row(std::to_string(shown->age).c_str(), 4, "Age", 0);
    details->set_text_row(format_date_string(shown->date_of_birth, 2).c_str(), 5, "Date of Birth", 0);
    details->set_text_row(shown->get_birth_city_name(true).c_str(), 6, "", 0);
    details->set_text_row(database.get_nation_abbreviation(shown->nation_id).c_str(), 7, "Nationality", 0);
    // The clamp comes before the cast because a uint8_t would wrap: a height of 256 would turn
    // into 0 and -1 into 255.
    details->set_text_row(UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(std::clamp<int16_t>(shown->height, 0, 255))),
                          8, "Height", 0);
    details->set_text_row(UTILITY_FUNCTIONS::get_player_weight_string(shown->weight), 9, "Weight", 0);
    details->set_text_row(get_coach_role_string(shown->position, true).c_str(), 10, "Normal Occupation", 0);
    const TEAM* team = shown->team_id != 0 ? database.get_team(shown->team_id) : nullptr;
    if (team != nullptr) {
        details->set_button_row(11, "Team", team_with_league_text(*team).c_str(), GLOBAL_OPEN_TEAM, team->team_id);
    } else {
        // Covers both a coach without a team and a team id that the database does not find.
        details->set_text_row("No Team", 11, "Team", 0);
    }
    if (picture_loaded) details->set_picture(coach_picture);
    panel_frame->add_child(details, true);

    // At a height of 50 the details limit is 40, so the bottom edge becomes 60 rather than 49 and
    // the panel stays 20 high.
    auto* contract = new WEXO_PROFILE_PANEL_GRID(0, details_bottom, third - 5, std::max(h - 1, details_bottom + 20), 6,
                                                 "Contract Status");
    // A free agent gets this single row; salary, years and extension are not read for him.
    if (shown->free_agent != 0) {
        contract->set_text_row(" ", 1, "No Contract", 0);
    } else {
        contract->set_text_row(database.get_money_string(shown->contract_salary).c_str(), 1, "Salary", 0);
        contract->set_text_row((std::to_string(shown->contract_years) + " Years").c_str(), 2, "Duration left", 0);
        // Rows 3 and 4 appear only when an extension has been agreed for at least one year.
        if (shown->contract_extension_years > 0) {
            contract->set_text_row(database.get_money_string(shown->contract_extension_salary).c_str(), 3, "Extension Salary", 0);
            contract->set_text_row((std::to_string(shown->contract_extension_years) + " Years").c_str(), 4,
                                   "Extension Duration", 0);
        }
    }
    panel_frame->add_child(contract, true);
}

// Tests the sources in a fixed order: the frame's tabs, the editor fields, the picture menu and
// last the page's other events. The first one that claims the event ends the call.
int32_t COACH_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    if (panel_frame != nullptr && object == panel_frame) {
        // A tab change opens a new page for the same coach with the chosen tab. Its constructor
        // starts afresh, so the city search and the editor's choices are not carried over.
        if (new COACH_PAGE(coach_id, panel_frame->selected_id) == nullptr)
            fatal_error_exit("COACH_PAGE::handle_page - unable to create COACH page");
        return PAGE_RESULT_REPLACED;
    }
    const int32_t code = static_cast<int32_t>(event);
    // This range is taken before the switch, so a new page event numbered from 300 to 500 would
    // end up in apply_editor_field and never reach its case.
    if (code >= 300 && code <= 500) {
        apply_editor_field(object, code);
        return 0;
    }
    HUMAN_MANAGER* manager = current_manager();
    COACH* shown = coach();
    if (shown != nullptr) {
        // A result of 0 also counts as handled; only a negative one lets the event go on to the
        // switch below.
        if (const int32_t result = handle_picture_event(object, *shown, code, value); result >= 0) return result;
    }
    switch (code) {
    case COACH_EVENT_SHORTLIST:
        if (manager != nullptr) manager->add_coach_to_shortlist(coach_id);
        request_refresh();
        return RESULT_HANDLED;
    case COACH_EVENT_UNSHORTLIST:
        if (manager != nullptr) manager->remove_coach_from_shortlist(coach_id);
        request_refresh();
        return RESULT_HANDLED;
    case COACH_EVENT_MOVE_LEAGUE:
    case COACH_EVENT_MOVE_TEAM:
    case COACH_EVENT_MOVE_JOB: {
        const auto* list = dynamic_cast<WM_LIST_BOX*>(object);
        // A list box supplies its selected value; for any other kind of object the value sent with
        // the event is used.
        const int32_t chosen = list != nullptr ? static_cast<int32_t>(list->selected_value) : static_cast<int32_t>(value);
        if (code == COACH_EVENT_MOVE_LEAGUE) editor_league_selection = chosen;
        if (code == COACH_EVENT_MOVE_TEAM) {
            editor_team_selection = chosen;
            // Clearing the team also clears the job, so no job stays chosen without a team.
            // Changing to another team keeps it.
            if (chosen == 0) editor_job_selection = 0;
        }
        if (code == COACH_EVENT_MOVE_JOB) editor_job_selection = chosen;
        request_refresh();
        return 0;
    }
    case COACH_EVENT_MOVE_APPLY:
        // Takes no arguments: the choices stored by the three events above have to be made first,
        // and the refresh then shows the result.
        apply_team_move();
        request_refresh();
        return RESULT_HANDLED;
    case COACH_EVENT_BASEBALL_CARDS:
        open_bb_cards_dialog(BB_CARD_KIND_COACH, coach_id);
        return 0;
    default: return 0;
    }
}

namespace {

// The new page is not stored here. Its constructor reports an unreadable link itself, so the
// result is true in that case too.
bool make_coach_page(const PAGE_LINK& link) {
    new COACH_PAGE(link);
    return true;
}

}  // namespace

// Ties COACH_PAGE_ID to the function above; it has to run before a link to this page can be opened
// through the page factory.
void install_coach_page() { set_page_maker(COACH_PAGE_ID, make_coach_page); }
