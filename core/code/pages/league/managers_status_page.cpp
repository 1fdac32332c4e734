// "Human Managers": every human general manager of the world with his age, nationality, club, lifetime
// record and reputation; a commissioner may make a manager with a club resign, which hands that club and
// every club he ran back to the computer.
#include <algorithm>
#include <cstdio>
#include <string>

#include "browser/help_engine.h"
#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/dialog_base.h"
#include "framework/message_box.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_history.h"
#include "model/team/team.h"
#include "mytools/enum_person_texts.h"
#include "mytools/ui_services.h"
#include "pages/league/league_people_pages.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// Lists the human managers of the world in a grid and lets a commissioner retire one of them in
// two steps. create_page reads gs_game_database and gives each button a callback, an event code
// and an id. The Resign button carries the manager's id; handle_page receives it with
// EVENT_RESIGN, hands it on to the Yes choice of the message box and gets it back with
// EVENT_RESIGN_YES, where the clubs are released. No data changes before that second event.
// monitor opens the help for the page and otherwise defers to PAGE_BASE.
constexpr uint32_t TITLE_WHITE = 0xFFFFFFFFu;

// A club released by a manager who leaves: computer-run, without his scouting list.
void release_team(TEAM& team) {
    // human_id must go back to 0 along with the flag, because handle_page finds a manager's clubs
    // by comparing human_id with his id.
    team.human_team = 0;
    team.human_id = 0;
    team.clear_scouting_list();
}

}  // namespace

GAME_GENERAL_MANAGER_STATUS_PAGE::GAME_GENERAL_MANAGER_STATUS_PAGE(const PAGE_LINK& link)
    : PAGE_BASE(MANAGERS_STATUS_PAGE_ID) {
    // Reads the single integer that write_to_page_link writes, so the two must change together. A
    // failed read leaves -1 and reports it, and the page is still constructed.
    PAGE_LINK::READER reader = link.reader();
    if (!reader.read_int(user_id)) {
        user_id = -1;
        error_msgbox("GAME_GENERAL_MANAGER_STATUS_PAGE::GAME_GENERAL_MANAGER_STATUS_PAGE - unable to read user id from page link");
    }
}

bool GAME_GENERAL_MANAGER_STATUS_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(user_id);
    return true;
}

void GAME_GENERAL_MANAGER_STATUS_PAGE::create_page() {
    // The lower bound of 10 keeps the frame's far edges positive when the page is very small.
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                                  "Human General Managers in this Baseball World", nullptr, 0, -1, 0, nullptr,
                                  page_handle_callback, 0);
    add_child(panel_frame, true);
    if (!set_title("Human Managers", " ", "Human Managers Status", TITLE_WHITE, TITLE_WHITE)) {
        error_msgbox("GAME_GENERAL_MANAGER_STATUS_PAGE::create_page - unable to set title");
        return;
    }
    // Without a database the page stays a titled, empty frame.
    DATABASE* db = gs_game_database;
    if (db == nullptr) return;
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    // One weight for each of the columns 0 to 6; the count, the captions and the column numbers
    // used below must stay in step.
    static const int16_t weights[7] = {3, 1, 3, 4, 3, 2, 2};
    const WM_STYLE_SET& cells = get_style_set("GRID_BLUE_LINES_FILL_LINES");
    // At least 1, because the grid's row count divides by it: a height of 400 with rows of 20
    // gives 20 rows, the caption row included.
    const int32_t row_height = std::max(1, WM_GRID::get_grid_row_height(cells));
    table = add_framed_grid_with_rows(panel_frame, 0, 0, w - 1, h - 1, 7, weights, std::max(1, h / row_height), cells,
                                      get_style_set("TABLE_SCROLLBAR"));
    // A null result from set_cell means the grid did not take the cell, so it is deleted here.
    const auto label = [this](int32_t column, int32_t row, const char* style, const std::string& text) {
        auto* cell = new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, text.c_str());
        if (table->set_cell(column, row, cell) == nullptr) delete cell;
    };
    // Returns null when the grid refuses the cell, so a caller that wants to change the button has
    // to test the result first.
    const auto button = [this](int32_t column, int32_t row, const char* style, const std::string& text,
                               WM_CALLBACK callback, intptr_t code, intptr_t value) {
        auto* cell = new WM_BUTTON(get_style_set(style), code, callback, 0, 0, 9, 9, text.c_str(), nullptr, value,
                                   WM_BUTTON_CLICK);
        if (table->set_cell(column, row, cell) == nullptr) {
            delete cell;
            return static_cast<WM_BUTTON*>(nullptr);
        }
        return cell;
    };
    const char* captions[7] = {"Manager", "Age", "Nationality", "Current Team", "Lifetime Record", "Reputation", ""};
    const char* caption_styles[7] = {"GRID_TITLE_LEFT", "GRID_TITLE", "GRID_TITLE_LEFT", "GRID_TITLE_LEFT",
                                     "GRID_TITLE",      "GRID_TITLE", "GRID_TITLE"};
    for (int32_t c = 0; c < 7; ++c) label(c, 0, caption_styles[c], captions[c]);
    const HUMAN_MANAGER* user = db->current_human_manager;
    // Without a current human manager nobody counts as commissioner, and no Resign button appears.
    const bool commissioner = user != nullptr && user->is_commissioner();
    // Row 0 holds the captions. The row advances just for managers that are shown, so null and
    // deleted entries leave no gap, and the loop stops at the grid's last row.
    int32_t row = 1;
    for (int32_t i = 0; i < db->human_managers.get_count() && row < table->max_rows; ++i) {
        auto* manager = db->human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager == nullptr || manager->deleted != 0) continue;
        label(0, row, "GRID_ENTRY_LEFT", manager->get_full_name(false).c_str());
        label(1, row, "GRID_ENTRY", std::to_string(manager->age));
        if (WM_BUTTON* nation = button(2, row, "PANEL_PROFILE_ENTRY", db->get_nation_nationality(manager->nation_id).c_str(),
                                       global_handle_callback, GLOBAL_OPEN_NATION, manager->nation_id)) {
            // The flag is optional: a missing image or one without width leaves the button with
            // its text alone.
            const IMAGE* flag = db->get_nation_flag(manager->nation_id);
            if (flag != nullptr && flag->get_width() > 0) nation->set_image(*flag);
        }
        // A team_id of 0 means no club: the cell is a plain label with nothing to open, and the
        // Resign button further down is left out as well.
        if (manager->team_id == 0) {
            label(3, row, "GRID_ENTRY_LEFT", "Unemployed");
        } else {
            const std::string team = std::string(db->get_team_name(manager->team_id, true).c_str()) + " (" +
                                     db->get_league_abbreviation(manager->league_id).c_str() + ")";
            button(3, row, "GRID_ENTRY_LEFT", team, global_handle_callback, GLOBAL_OPEN_TEAM, manager->team_id);
        }
        MANAGER_CAREER_RECORD record;
        manager->get_career_record(record, 0);
        char pct[16];
        std::snprintf(pct, sizeof pct, "%.3f", record.pct);
        std::string shown = pct;
        // Drops the leading zero in the usual baseball style: 0.6173 prints as "0.617" and becomes
        // ".617", while 1.0 stays "1.000".
        if (shown.rfind("0.", 0) == 0) shown.erase(0, 1);
        label(4, row, "GRID_ENTRY", std::to_string(record.w) + "-" + std::to_string(record.l) + ", " + shown + " PCT");
        label(5, row, "GRID_ENTRY", get_gm_experience_string(manager->get_reputation()).c_str());
        // Uses page_handle_callback, unlike the nation and team links, so that the click comes
        // back to handle_page with the manager's id.
        if (commissioner && manager->team_id != 0)
            button(6, row, "PANEL_ACTION_BUTTON", "Resign", page_handle_callback, EVENT_RESIGN, manager->id);
        ++row;
    }
    panel_frame->add_child(table, true);
}

int32_t GAME_GENERAL_MANAGER_STATUS_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t event, intptr_t value) {
    // The first step just asks. The id travels as the value of the Yes choice; the No choice sends
    // PAGE_EVENT_NO, which falls through to the return of 0 below.
    if (event == EVENT_RESIGN) {
        message_box = new MESSAGE_BOX("Quit", "Are you sure you want this manager to resign?",
                                      BUTTON_CHOICE{"Help", 20000026, 0, BUTTON_HELP},
                                      BUTTON_CHOICE{"Yes", EVENT_RESIGN_YES, static_cast<int32_t>(value), BUTTON_POSITIVE},
                                      BUTTON_CHOICE{"No", PAGE_EVENT_NO, 0, BUTTON_CANCEL}, page_handle_callback);
        add_top_level_object(message_box, false);
        message_box->show();
        return 0;
    }
    if (event != EVENT_RESIGN_YES) return 0;
    DATABASE* db = gs_game_database;
    // A missing database, an id of 0 or below or an unknown manager gives null, which skips the
    // changes but still refreshes.
    HUMAN_MANAGER* manager = db != nullptr && value > 0 ? db->get_human_manager(static_cast<int32_t>(value)) : nullptr;
    if (manager != nullptr) {
        // The club is looked up before retire(), so releasing it does not depend on what the
        // manager's team_id holds afterwards.
        if (TEAM* team = db->get_team(manager->team_id)) {
            manager->retire();
            release_team(*team);
        }
        // Affiliates he ran go back to the computer too.
        for (int32_t i = 0; i < db->teams.get_count(); ++i) {
            // The club released above now has human_id 0 and no longer matches, so this pass finds
            // just the others.
            auto* team = db->teams.get_as<TEAM>(i);
            if (team != nullptr && team->human_id == manager->id) release_team(*team);
        }
    }
    wm_refresh_all_areas();
    return 3;
}

int32_t GAME_GENERAL_MANAGER_STATUS_PAGE::monitor() {
    PAGE_REQUESTS& requests = page_requests();
    // F1 and a help request lead to the same place, but not while a top-level object such as the
    // resign question is visible. Both triggers are cleared before the help opens, so one key
    // press does not open it again on the next call.
    if ((input_state.last_key == VK_F1 || requests.help) && wm_count_visible_top_level_objects() == 0) {
        input_state.last_key = -1;
        requests.help = false;
        open_help_for_page(this, MANAGERS_STATUS_PAGE_ID, 0);
        return 0;
    }
    return PAGE_BASE::monitor();
}
