// The helpers the draft pages' tabs share.
#include "pages/draft/draft_page_parts.h"

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/page_base.h"
#include "framework/person_picture.h"
#include "framework/panel_frame.h"
#include "framework/table.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "mytools/enum_position_texts.h"
#include "pages/lists/logo_pictures.h"
#include "pages/lists/player_list_panel.h"
#include "pages/lists/small_player_list.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"

HUMAN_MANAGER* draft_manager() {
    return gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
}

int32_t profile_row_height() {
    const int32_t height = get_skin_constant("PROFILE_PANEL_ROW_HEIGHT");
    return height > 0 ? height : 18;
}

WM_SCRIPT* draft_label(const char* style, const std::string& text) {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, text.c_str());
}

void draft_info_row(WM_GRID& grid, int32_t row, const char* label, WM_SCREEN_OBJECT* value) {
    put_cell(grid, 0, row, draft_label("VERDANA_BLACK_BOLD", label));
    put_cell(grid, 1, row, value);
}

void put_cell(WM_GRID& grid, int32_t column, int32_t row, WM_SCREEN_OBJECT* widget) {
    if (widget != nullptr && grid.set_cell(column, row, widget) == nullptr) delete widget;
}

WM_BUTTON* team_link_button(const char* style, const TEAM& team, const std::string& caption) {
    return new WM_BUTTON(get_style_set(style), GLOBAL_OPEN_TEAM, global_handle_callback, 0, 0, 9, 9, caption.c_str(),
                         nullptr, team.team_id, WM_BUTTON_CLICK);
}

WM_BUTTON* player_link_button(const char* style, int32_t player_id, const std::string& caption) {
    return new WM_BUTTON(get_style_set(style), GLOBAL_OPEN_PLAYER, global_handle_callback, 0, 0, 9, 9, caption.c_str(),
                         nullptr, player_id, WM_BUTTON_CLICK);
}

WM_GRID* draft_framed_grid(WM_SCREEN_OBJECT* frame, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t row_pitch,
                           int32_t columns, const int16_t* weights, const WM_STYLE_SET& cell_style,
                           const WM_STYLE_SET& scrollbar_style) {
    WM_GRID* grid = add_framed_grid(frame, x1, y1, x2, y2, row_pitch, columns, weights, cell_style, scrollbar_style);
    frame->add_child(grid, true);
    return grid;
}

WM_LIST_BOX* draft_list_box(int32_t width, int32_t height, intptr_t user_data, intptr_t value, bool to_page) {
    return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                           get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0,
                           0, width, height, to_page ? page_handle_callback : nullptr, user_data, value);
}

std::string team_title(const TEAM& team) {
    return std::string(team.name.c_str()) + " " + team.nickname.c_str();
}

bool has_any_affiliate(const TEAM& team) {
    for (int32_t id : team.affiliates)
        if (id != 0) return true;
    return false;
}

SMALL_LIST_STATE& draft_list_state() {
    static SMALL_LIST_STATE state;
    return state;
}

std::string draft_position_name(int32_t position, int32_t role) {
    const int32_t code = position == 1 && role >= 11 && role <= 13 ? role : position;
    if (code == 10) return "DH";
    if (code < 1 || code > 13) return "-";
    return get_position_string(code, true, false).c_str();
}

std::string draft_position_code(int32_t code) {
    if (code < 1 || code > 13) return "-";
    return get_position_string(code, false, false).c_str();
}

void add_person_picture(WM_SCREEN_OBJECT& parent, const PERSON& person, int32_t x, int32_t y, int32_t w, int32_t h) {
    parent.add_child(make_person_picture(&person, x + (w - 90) / 2, y + (h - 135) / 2, 90, 135), true);
}

void add_team_logo(WM_SCREEN_OBJECT& parent, const TEAM& team, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (WM_IMAGE* logo = make_team_logo_picture(team, x + (w - 150) / 2, y + (h - 150) / 2, 150, 150))
        parent.add_child(logo, true);
}

WM_SCRIPT* nationality_label(int32_t nation_id) {
    const NATION* nation = gs_game_database != nullptr ? gs_game_database->find_nation(nation_id) : nullptr;
    if (nation == nullptr) return draft_label("VERDANA_BLUE_BOLD", "Unknown");
    WM_SCRIPT* label = draft_label("VERDANA_BLUE_BOLD_WITH_ICON", nation->name.c_str());
    if (nation->flag.has_pixels()) label->set_image(nation->flag);
    return label;
}
