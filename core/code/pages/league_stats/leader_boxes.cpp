// The leader boxes shared by the leader tabs.
#include "pages/league_stats/leader_boxes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "database/database.h"
#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "framework/person_picture.h"
#include "framework/wexo_style_sets.h"
#include "framework/app_framework.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

namespace {

// Turns a list of players and their figures into a framed box of ranked leaders, and builds the
// menus that go with it. add_leader_box drives the work: the source fills the list and figures,
// leader_rank_key and leader_rank_labels number the places, and each place gets a value text and a
// name button. leader_grid sizes the boxes beforehand, using the same row geometry as the drawing
// code. The list must arrive sorted best first with one figure per player, since nothing here
// sorts it.
std::string integer_text(int32_t value) { return int_to_string(value).c_str(); }

std::string decimals_text(double value, int32_t decimals) { return double_to_string(value, decimals).c_str(); }

// Hands the new label to the parent and returns the pointer so that the caller can record it among
// the box's widgets.
WM_SCRIPT* add_text(WM_SCREEN_OBJECT& parent, const char* style, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                    const std::string& text) {
    auto* label = new WM_SCRIPT(get_style_set(style), x1, y1, x2, y2, text.c_str());
    parent.add_child(label, true);
    return label;
}

// The name text: the short name, and ", " with the club's abbreviation when he has a club.
std::string leader_name_text(const PLAYER& player) {
    std::string name = player.get_short_name(true).c_str();
    if (player.team_id != 0 && gs_game_database != nullptr)
        name += std::string(", ") + gs_game_database->get_team_abbreviation(player.team_id).c_str();
    return name;
}

WM_BUTTON* add_name_button(WM_SCREEN_OBJECT& parent, const PLAYER& player, bool leader, int32_t x1, int32_t y1,
                           int32_t x2, int32_t y2, int32_t user_team_id, bool action_menu) {
    // The test for 0 keeps players without a club from being marked as the user's own when
    // user_team_id is 0 too.
    const bool own = player.team_id != 0 && player.team_id == user_team_id;
    const char* style = leader ? (own ? "VERDANA_RED_BOLD_SMALL_BUTTON" : "VERDANA_BLUE_BOLD_SMALL_BUTTON")
                               : (own ? "VERDANA_RED_SMALL_BUTTON" : "VERDANA_BLUE_SMALL_BUTTON");
    const std::string name = leader_name_text(player);
    auto* button = new WM_BUTTON(get_style_set(style), GLOBAL_OPEN_PLAYER, global_handle_callback, x1, y1, x2, y2,
                                 name.c_str(), nullptr, player.id, WM_BUTTON_CLICK);
    // A left click opens the player; the right button gets its own callback, code and value, all
    // three needed for the action menu.
    if (action_menu) {
        button->right_click_callback = global_handle_callback;
        button->right_click_user_data = GLOBAL_PLAYER_ACTIONS;
        button->right_click_value = player.id;
    }
    parent.add_child(button, true);
    return button;
}

}  // namespace

// Negative formats select a special notation; 0 and above fall to the default case, where the
// format itself is the number of decimals.
std::string leader_figure_text(int8_t format, double figure, const PLAYER* player) {
    switch (format) {
    // Rounds rather than truncates, so a count held as 41.9999999 shows 42, not 41.
    case LEADER_INTEGER: return integer_text(static_cast<int32_t>(std::lround(figure)));
    case LEADER_INNINGS: {
        // The figure is the whole innings and a tenth per out.
        const int32_t whole = static_cast<int32_t>(std::floor(figure + 1e-9));
        // 182.2 gives whole 182 and a remainder of about 0.2, hence 2 outs and "182.2". The 1e-9
        // above lifts a value stored just below a whole number, such as 182.9999999999, to 183;
        // the tiny negative remainder then rounds to 0 outs.
        const int32_t outs = static_cast<int32_t>(std::lround((figure - whole) * 10.0));
        (void)player;
        return integer_text(whole) + "." + integer_text(outs);
    }
    case LEADER_ZONE: {
        std::string text = format_double_1(figure);
        // Zero and negative figures keep the text as it is; a minus sign comes with the number.
        if (figure > 0.0) text = "+" + text;
        return text;
    }
    case LEADER_PERCENT: return decimals_text(figure * 100.0, 1);
    default: return decimals_text(figure, format);
    }
}

double leader_rank_key(int8_t format, double figure) {
    // 182.2 and 182.0 both give 182 and therefore tie. The small addend matches the one in
    // leader_figure_text, so the key agrees with the innings shown.
    return format == LEADER_INNINGS ? std::floor(figure + 1e-9) : figure;
}

// Keys 40, 38, 38, 35 with the highest first give 1, 2, 2, 4: the second 38 is not below the
// reference and keeps label 2, then 35 takes its own place number. With low_first the comparison
// turns round. Unsorted keys would give meaningless labels.
std::vector<int32_t> leader_rank_labels(const std::vector<double>& keys, bool low_first) {
    std::vector<int32_t> labels;
    labels.reserve(keys.size());
    int32_t rank = 0;
    double reference = 0.0;
    for (size_t p = 0; p < keys.size(); ++p) {
        const double key = keys[p];
        // The first place is forced, because the reference has no real key yet.
        if (p == 0 || (low_first ? key > reference : key < reference)) {
            rank = static_cast<int32_t>(p) + 1;
            reference = key;
        }
        labels.push_back(rank);
    }
    return labels;
}

int32_t leader_box_places(int32_t box_height) {
    // The 1 is the leader, whose block fills the top 90 pixels; each further place takes 11. A
    // height of 200 gives 110 / 11 + 1 = 11 places, the last row running from 189 to 199. Division
    // truncates toward zero, so heights from 80 to 100 give the leader alone.
    return std::max((box_height - 90) / 11 + 1, 0);
}

LEADER_GRID leader_grid(int32_t width, int32_t height, int32_t gap, int32_t columns, int32_t box_rows,
                        int32_t menu_margin) {
    LEADER_GRID grid;
    // Gaps lie between boxes, one fewer than the boxes: width 800, gap 10 and 3 columns give (800
    // - 20) / 3 = 260. The menu margin comes off the height once. columns and box_rows must be
    // above 0, as both are divisors.
    grid.box_width = (width - (columns - 1) * gap) / columns;
    grid.box_height = (height - (box_rows - 1) * gap - menu_margin) / box_rows;
    grid.places = leader_box_places(grid.box_height);
    return grid;
}

std::pair<std::string, std::string> batting_summary_lines(const PLAYER& player) {
    const BATTING_STATS& b = player.batting_stats();
    return {decimals_text(b.avg, 3) + " AVG - " + integer_text(b.hr) + " HR",
            integer_text(b.rbi) + " RBI - " + integer_text(b.sb) + " SB"};
}

std::pair<std::string, std::string> pitching_summary_lines(const PLAYER& player) {
    const PITCHING_STATS& p = player.pitching_stats();
    return {integer_text(p.w) + "-" + integer_text(p.l) + ", " + decimals_text(p.era, 2) + " - " +
                integer_text(p.s) + " SV",
            decimals_text(p.whip, 2) + " WHIP - " + decimals_text(p.k9, 2) + " K/9"};
}

LEADER_BOX_WIDGETS add_leader_box(PANEL_FRAME& frame, const LEADER_CATEGORY_ROW& category, int32_t x, int32_t y,
                                  int32_t bw, int32_t bh, int32_t places, const LEADER_BOX_SOURCE& source,
                                  int32_t user_team_id) {
    LEADER_BOX_WIDGETS box;
    box.category = &category;
    auto* back = new WM_SCRIPT(get_style_set("BOX_STATS"), x, y, x + bw - 1, y + bh - 1, "");
    frame.add_child(back, true);
    PTRARRAY list;
    std::vector<double> figures;
    // fill is called without a test, so a source must set it. Place p indexes both the list and
    // the figures, so they need the same order and length.
    source.fill(list, figures);
    const PLAYER* leader = list.get_count() > 0 ? list.get_as<PLAYER>(0) : nullptr;
    if (leader != nullptr && leader->team_id != 0 && gs_game_database != nullptr) {
        if (const TEAM* team = gs_game_database->get_team(leader->team_id)) {
            // The logo hangs on the back layer, beneath the content. A club without logo pixels
            // still gets the widget, so a non-null box.logo does not prove that there is a
            // picture. Scaling works on the widget's image, not on team->logo.
            auto* logo = new WM_IMAGE(0, nullptr, 67, bw - 67, 22, 67, 0, 0);
            if (team->logo.has_pixels()) {
                logo->image.copy_from(team->logo);
                logo->image.scale_to_size(67, 67);
            }
            back->add_child(logo, true);
            box.logo = logo;
        }
    }
    // Covers the same rectangle as the back layer and is added after it. The mask keeps the 24
    // colour bits, and the alpha of 191 (0xBF) replaces the top byte.
    box.content = new WM_SCRIPT(get_style_set("BOX_STATS"), x, y, x + bw - 1, y + bh - 1, "");
    // The content lies over the frame layer, whose logo shows through it faintly: the leader's figure, name and
    // summary stand over the logo, and dark print reads on a dark logo.
    box.content->set_background_colour((box.content->background_colour & 0x00FFFFFFu) |
                                       (static_cast<uint32_t>(LEADER_CONTENT_ALPHA) << 24));
    frame.add_child(box.content, true);
    WM_SCRIPT& content = *box.content;
    box.title = add_text(content, "DEFAULT", 4, 0, bw - 4, 19, category.title);

    // A list shorter than the box simply leaves the lower rows out, and an empty one leaves the
    // title.
    const int32_t shown = std::min(places, list.get_count());
    std::vector<double> keys;
    for (int32_t p = 0; p < shown; ++p)
        keys.push_back(source.rank_outs ? figures[static_cast<size_t>(p)]
                                        : leader_rank_key(category.format, figures[static_cast<size_t>(p)]));
    const std::vector<int32_t> labels = leader_rank_labels(keys, category.low_first);
    const bool summary = static_cast<bool>(source.summary);
    // Without summary lines the leader's value and name move down: the value starts at 40 instead
    // of 30.
    const int32_t drop = summary ? 0 : 10;
    for (int32_t p = 0; p < shown; ++p) {
        auto* player = list.get_as<PLAYER>(p);
        // A null entry leaves its row blank, and nothing is pushed for it, so an index into
        // box.names or box.values matches the place only when no entry was null.
        if (player == nullptr) continue;
        const double figure = figures[static_cast<size_t>(p)];
        // A source's own value_text must add the caption itself when told that it is the leader;
        // the category's text gets it here.
        const std::string value = source.value_text ? source.value_text(*player, figure, p == 0)
                                                    : leader_figure_text(category.format, figure, player) +
                                                          (p == 0 ? category.caption : "");
        if (p == 0) {
            box.photo = make_person_picture(player, 2, 22, 45, 67);
            content.add_child(box.photo, true);
            content.add_child(create_black_background_script("", 2, 88, bw - 2, 88), true);
            box.values.push_back(add_text(content, "VERDANA_BLACK_BIG", 47, 30 + drop, bw + 2, 48 + drop, value));
            box.names.push_back(add_name_button(content, *player, true, 47, 50 + drop, bw + 2, 62 + drop,
                                                user_team_id, source.action_menu));
            // The value text is built before the summary: summing seasons may overwrite the scratch keys.
            if (summary) {
                const auto lines = source.summary(*player);
                box.summary[0] = add_text(content, "VERDANA_BLACK_SMALL", 47, 64, bw + 2, 73, lines.first);
                box.summary[1] = add_text(content, "VERDANA_BLACK_SMALL", 47, 74, bw + 2, 83, lines.second);
            }
            continue;
        }
        // Place 2 (p = 1) stands at 90, place 3 at 101; leader_box_places counts with the same 90
        // and 11, so change them together.
        const int32_t row_y = 90 + 11 * (p - 1);
        box.rank_labels.push_back(
            add_text(content, "VERDANA_BLACK_SMALL", 4, row_y, 21, row_y + 10, integer_text(labels[static_cast<size_t>(p)]) + "."));
        // The name stops 2 pixels before the value column: with bw 260 and a column of 48 it runs
        // from 22 to 210 and the value from 212 to 258.
        box.names.push_back(add_name_button(content, *player, false, 22, row_y, bw - source.value_column - 2,
                                            row_y + 10, user_team_id, source.action_menu));
        box.values.push_back(add_text(content, "VERDANA_BLACK_SMALL_RIGHT", bw - source.value_column, row_y, bw - 2,
                                      row_y + 10, value));
    }
    // The buttons carry player ids and the texts are finished strings, so neither needs the list
    // any longer.
    list.remove_all();
    return box;
}

WM_MENU* add_leader_menu(PANEL_FRAME& frame, intptr_t owner, int32_t x, const std::string& caption,
                         const std::vector<LEADER_MENU_ITEM>& items) {
    // Static, so whatever get_skin_image stores through the pointer carries over to the next menu.
    static int32_t arrow_hint = -1;
    auto* menu = new WM_MENU(x, 0, x + 300, 20, get_style_set("PANEL_BUTTON_MENU"), caption.c_str(), WM_PLACE_BELOW,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             nullptr, nullptr, nullptr);
    if (menu == nullptr) fatal_error_exit("PLAYER_PAGE:: undable to create view menu");
    for (const LEADER_MENU_ITEM& item : items)
        menu->add_item(item.text.c_str(), item.value, page_handle_callback, owner, item.separator);
    menu->place_popup();
    frame.add_child(menu, true);
    menu->set_image(get_skin_image("MENU_ARROW_DOWN", &arrow_hint));
    return menu;
}

std::vector<LEADER_MENU_ITEM> leader_position_items() {
    // Item values are 20 plus the position: 20 for "Combined", 21 to 29 for positions 1 to 9.
    // Subtracting 20 gives the number leader_position_text takes. The separator stands before
    // position 1.
    std::vector<LEADER_MENU_ITEM> items{{"Combined", 20, false}};
    for (int32_t position = 1; position <= 9; ++position)
        items.push_back({leader_position_text(position), 20 + position, position == 1});
    return items;
}

std::string leader_position_text(int32_t position) {
    // Position 0 is answered here and never reaches get_position_string.
    if (position == 0) return "Combined";
    return get_position_string(position, false, false).c_str();
}
