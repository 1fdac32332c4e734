// The profile box of label/value lines with its picture, and the panel slider.
#include "pages/lists/profile_panel.h"

#include <algorithm>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/wexo_style_sets.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/system_text.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_scrollbar.h"
#include "wm_skin_access.h"
#include "zirk/image.h"

namespace {

// The greyed-label bit is missing from the ladder because it concerns the label, which put_row
// styles; flags of 0x1 alone therefore give the plain entry style. Bits combine by ladder order
// and not by their number of matches: 0x42 (very high and long text) stops at the very high step
// and the long text style is not applied.
const WM_STYLE_SET& value_style_of(uint32_t flags) {
    static const struct {
        uint32_t bit;
        const WM_STYLE_SET* style;
    } ladder[] = {{PROFILE_ROW_VERY_HIGH, &ss_panel_profile_entry_very_high_value},
                  {PROFILE_ROW_HIGH, &ss_panel_profile_entry_high_value},
                  {PROFILE_ROW_MEDIUM, &ss_panel_profile_entry_medium_value},
                  {PROFILE_ROW_LOW, &ss_panel_profile_entry_low_value},
                  {PROFILE_ROW_VERY_LOW, &ss_panel_profile_entry_very_low_value},
                  {PROFILE_ROW_LONG_TEXT, &ss_panel_profile_entry_long_text},
                  {PROFILE_ROW_POSITIVE_CASH, &ss_panel_profile_entry_positive_cash},
                  {PROFILE_ROW_NEGATIVE_CASH, &ss_panel_profile_entry_negative_cash}};
    for (const auto& step : ladder)
        if ((flags & step.bit) != 0) return *step.style;
    return ss_panel_profile_entry;
}

int32_t border_size() { return sc_profile_panel_picture_image_border_size; }

}  // namespace

// --- WEXO_PROFILE_PANEL_GRID ----------------------------------------------------------------

WEXO_PROFILE_PANEL_GRID::WEXO_PROFILE_PANEL_GRID(int32_t px1, int32_t py1, int32_t px2, int32_t py2, int32_t rows,
                                                 const char* title)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0), skin(&skin_holder()), row_count(static_cast<int16_t>(std::max(1, rows))) {
    // The base is built without a place, so position and size are set here before anything reads
    // them. Both corners belong to the box: px1 = 10 and px2 = 209 give a width of 200.
    x = static_cast<int16_t>(px1);
    y = static_cast<int16_t>(py1);
    width = static_cast<int16_t>(px2 - px1 + 1);
    height = static_cast<int16_t>(py2 - py1 + 1);
    const int32_t w = width;
    const int32_t h = height;
    // Both lists get one slot per row and keep that size. They have to be filled, and the grid
    // made, before set_title_row at the end, which writes labels_[0] and the first cell.
    labels_.assign(static_cast<size_t>(row_count), nullptr);
    label_gaps_.assign(static_cast<size_t>(row_count), 0);
    add_child(new WM_SCRIPT(ss_box_stats, 0, 0, w - 1, h - 1, ""), true);
    grid = new WM_GRID(ss_panel_profile_grid, 2, 2, w - 3, h - 3, 1, nullptr, row_count, ss_blank);
    add_child(grid, true);
    set_title_row(0, title);
}

// Takes the row's old widget away together with the label that put_row hung on it. The stored
// label pointer must be cleared with it, or the next indent_label on this row would touch a dead
// label; the remembered gap may stay, since it is read only for a row with a label.
void WEXO_PROFILE_PANEL_GRID::set_title_row(int32_t row, const char* text) {
    if (row < 0 || row >= row_count) return;
    // The row comes first in get_cell, while set_cell and get_cell_position are called with the
    // column first; the grid has a single column, 0.
    WM_SCREEN_OBJECT* old = grid->get_cell(row, 0);
    if (old != nullptr) grid->remove_child(old, true);
    labels_[static_cast<size_t>(row)] = nullptr;
    grid->set_cell(0, row, new WM_SCRIPT(ss_panel_profile_title, 0, 0, 9, 9, text != nullptr ? text : ""));
}

// The returned widget belongs to the grid's cell and goes when the row is set again, so callers
// use it at once, for instance to add an image. The 9 by 9 size is only a start: put_row stretches
// the widget to its cell.
WM_SCRIPT* WEXO_PROFILE_PANEL_GRID::set_text_row(const char* value_text, int32_t row, const char* label_text,
                                                uint32_t flags) {
    if (row < 1 || row >= row_count) return nullptr;
    auto* value = new WM_SCRIPT(value_style_of(flags), 0, 0, 9, 9, value_text != nullptr ? value_text : "");
    put_row(row, value, label_text, flags);
    return value;
}

WM_BUTTON* WEXO_PROFILE_PANEL_GRID::set_button_row(int32_t row, const char* label_text, const char* caption,
                                                  intptr_t link_code, intptr_t link_value) {
    // Unlike a text line, a button may take row 0, where it replaces the title.
    if (row < 0 || row >= row_count) return nullptr;
    auto* button = new WM_BUTTON(ss_panel_profile_entry, link_code, global_handle_callback, 0, 0, 9, 9,
                                 caption != nullptr ? caption : "", nullptr, link_value, WM_BUTTON_CLICK);
    put_row(row, button, label_text, 0);
    return button;
}

// Shared last step of the text and button lines. The label becomes a child of the value widget and
// covers the same rectangle, so replacing the value removes both and one call per row keeps them
// in step.
void WEXO_PROFILE_PANEL_GRID::put_row(int32_t row, WM_SCREEN_OBJECT* value, const char* label_text,
                                      uint32_t flags) {
    WM_SCREEN_OBJECT* old = grid->get_cell(row, 0);
    if (old != nullptr) grid->remove_child(old, true);
    grid->set_cell(0, row, value);
    // The cell's corners are inclusive, hence the + 1 for the size. The value is resized before
    // the label is made, because the label's right edge is worked out from value->width.
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    grid->get_cell_position(0, row, left, top, right, bottom);
    value->move_to(left, top);
    value->resize(right - left + 1, bottom - top + 1);
    const WM_STYLE_SET& label_style =
        (flags & PROFILE_ROW_GREYED_LABEL) != 0 ? ss_panel_profile_label_greyed_out : ss_panel_profile_label;
    auto* label = new WM_SCRIPT(label_style, left, top, left + value->width - 1, bottom,
                                label_text != nullptr ? label_text : "");
    value->add_child(label);
    labels_[static_cast<size_t>(row)] = label;
    // The style's own gap is kept before any indenting. indent_label starts from it each time, so
    // repeated calls do not add up.
    label_gaps_[static_cast<size_t>(row)] = label->gap_left;
    indent_label(row);
}

// Works out the gap afresh from the kept one, so it serves both to indent a label and to bring it
// back once the picture is gone. With a kept gap of 4, a picture 60 wide and a border of 2, the
// gap becomes 4 + 60 + 4 = 68; without a picture it is 4 again.
void WEXO_PROFILE_PANEL_GRID::indent_label(int32_t row) {
    WM_SCRIPT* label = labels_[static_cast<size_t>(row)];
    if (label == nullptr) return;
    int16_t gap = label_gaps_[static_cast<size_t>(row)];
    if (picture != nullptr) {
        // Bottoms are inclusive, so sharing one pixel line counts as overlap. For a picture from
        // 42 to 101, a label from 40 to 59 is indented, and one from 102 to 121 is not.
        const int32_t label_bottom = label->y + label->height - 1;
        const int32_t picture_bottom = picture->y + picture->height - 1;
        if (label_bottom >= picture->y && picture_bottom >= label->y)
            gap = static_cast<int16_t>(gap + picture->width + 2 * border_size());
    }
    if (label->gap_left == gap) return;
    label->gap_left = gap;
    if (label->visible != 0) label->redraw();
}

void WEXO_PROFILE_PANEL_GRID::set_picture(const IMAGE& image) {
    // The pointer is cleared at once because the new image may turn out not to be shown; the
    // labels then have to see that there is no picture.
    if (picture != nullptr) {
        remove_child(picture, true);
        picture = nullptr;
    }
    const int32_t b = border_size();
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t last_left = 0, last_top = 0, last_right = 0, last_bottom = 0;
    grid->get_cell_position(0, 1, left, top, right, bottom);
    grid->get_cell_position(0, row_count - 1, last_left, last_top, last_right, last_bottom);
    // The height from the top of row 1 to the bottom of the last row, less a border above and
    // below. With a top of 24, a bottom of 203 and a border of 2 it is 203 - 4 - 24 + 1 = 176.
    const int32_t space = last_bottom - 2 * b - top + 1;
    // Without a line below the title, or no room beside the lines, there is no picture to show.
    if (row_count > 1 && space > 0 && image.has_pixels() && image.get_height() > 0) {
        auto* widget = new WM_IMAGE(0, nullptr, 0, left + b, top + b, 0, 0, 0);
        widget->image.copy_from(image);
        // Only the height limits the picture, and a smaller image keeps its size. An image of 300
        // by 400 in a space of 176 becomes 132 by 176; the lower bound of 1 keeps a very narrow
        // image from rounding to no width.
        if (space < image.get_height()) {
            const int32_t scaled_width = std::max(1, round_to_int(static_cast<double>(image.get_width()) * space /
                                                                  image.get_height()));
            widget->image.scale(scaled_width, space, true);
        }
        const int32_t w = widget->image.get_width();
        const int32_t h = widget->image.get_height();
        // Drawn into the panel's own copy, so the caller's image stays as it was, and after the
        // scaling, so the line is not shrunk with the picture.
        widget->image.draw_rect(0, 0, w - 1, h - 1, 0xFF000000u, 1);
        // The widget was made with no size. It needs the final one before the labels are indented,
        // since indent_label reads the picture's width and height.
        widget->width = static_cast<int16_t>(w);
        widget->height = static_cast<int16_t>(h);
        add_child(widget);
        picture = widget;
    }
    // Runs with or without a new picture, as labels indented for the previous one must return to
    // their own gap. Row 0 is left out because the picture starts below it.
    for (int32_t row = 1; row < row_count; ++row) indent_label(row);
    show();
}

// --- PANEL_SLIDER ---------------------------------------------------------------------------

PANEL_SLIDER::PANEL_SLIDER(int32_t* owner_value, int32_t low, int32_t high, uint8_t focus)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0),
      skin(&skin_holder()),
      target(owner_value),
      minimum(low),
      maximum(high),
      takes_focus(focus) {
    // The corners are inclusive, so the defaults 0..250 and 0..19 make a slider of 251 by 20.
    width = static_cast<int16_t>(x2 - x1 + 1);
    height = static_cast<int16_t>(y2 - y1 + 1);
    // PARAMETER takes the maximum first, then the start value, then the minimum. The target is
    // read only here; a later change of it by the owner does not move the slider. Without a target
    // the slider starts at its minimum.
    value = new PARAMETER(maximum, target != nullptr ? *target : minimum, minimum);
    background = new WM_SCRIPT(ss_blank, x1, y1, x2, y2, "");
    add_child(background, true);
    // Needs value and background in place. style_prefix is still empty at this point, so a prefix
    // set afterwards shows only once create_objects runs again, directly or through a resize to
    // another size.
    if (!create_objects()) error_msgbox("PANEL_SLIDER::PANEL_SLIDER - unable to create objects");
}

// The scroll bar's destruction does not read the value, so it may go first.
PANEL_SLIDER::~PANEL_SLIDER() { delete value; }

// The scroll bar gets its corners when it is made, so a new size means making it anew. The setting
// survives because it lives in value, which is not remade. A call with the present size returns
// early and keeps the scroll bar.
void PANEL_SLIDER::resize(int32_t nw, int32_t nh, bool children) {
    if (nw == x2 - x1 + 1 && nh == y2 - y1 + 1) return;
    WM_SCREEN_OBJECT::resize(nw, nh, children);
    x2 = static_cast<int16_t>(x1 + nw - 1);
    y2 = static_cast<int16_t>(y1 + nh - 1);
    create_objects();
}

// May be called again at any time: the old scroll bar is removed from the background first, so
// pointers to it taken earlier must not be used afterwards. The slider passes its own address as
// callback data, which is how the static handler finds its way back.
bool PANEL_SLIDER::create_objects() {
    if (background == nullptr) {
        error_msgbox("PANEL_SLIDER::create_objects - invalid background script");
        return false;
    }
    const WM_STYLE_SET& style = get_style_set(style_prefix.empty() ? nullptr : style_prefix.c_str(), "PANEL_SLIDER",
                                              *skin);
    background->delete_children(false, true);
    scroll_bar = new WM_SCROLLBAR(handle_callback, style, background->x, background->y,
                                  background->x + (x2 - x1), background->y + (y2 - y1), value,
                                  reinterpret_cast<intptr_t>(this));
    scroll_bar->accepts_focus = takes_focus;
    scroll_bar->show();
    background->add_child(scroll_bar);
    return true;
}

int32_t PANEL_SLIDER::handle_callback(WM_SCREEN_OBJECT* sender, intptr_t slider_data, intptr_t) {
    if (sender == nullptr) {
        error_msgbox("PANEL_SLIDER::handle_callback - invalid object");
        return 0;
    }
    auto* slider = reinterpret_cast<PANEL_SLIDER*>(slider_data);
    if (slider == nullptr) {
        error_msgbox("PANEL_SLIDER::handle_callback - invalid slider");
        return 0;
    }
    // The new setting is read from the shared value, not from the callback's last argument. A
    // slider without a target still moves but writes nowhere; a given target must live as long as
    // the slider can be moved.
    if (slider->target != nullptr) *slider->target = slider->value->to_int();
    return 0;
}

// --- A player's personal details --------------------------------------------------------------------------

namespace {

const char* position_name(int32_t position) {
    static const char* const names[] = {"All Players", "Pitcher",    "Catcher",          "First Base",
                                        "Second Base", "Third Base", "Shortstop",        "Left Field",
                                        "Center Field", "Right Field", "Designated Hitter", "Starting Pitcher",
                                        "Reliever",    "Closer",     "All Batters"};
    // The bound 14 is the last index of the table and has to change with it; codes outside 0..14
    // give a dash.
    return position >= 0 && position <= 14 ? names[position] : "-";
}

}  // namespace

// The limits are tried from the top, so each one needs only its lower bound: 60 fails 91 and 76
// and stops at 56, "PLAYER_MOOD_GOOD". Values of 10 or less, negative ones too, end as angry, and
// those over 100 as great.
const char* player_mood_image(int32_t morale) {
    if (morale >= 91) return "PLAYER_MOOD_GREAT";
    if (morale >= 76) return "PLAYER_MOOD_VERY_GOOD";
    if (morale >= 56) return "PLAYER_MOOD_GOOD";
    if (morale >= 41) return "PLAYER_MOOD_UNDECIDED";
    if (morale >= 31) return "PLAYER_MOOD_UNHAPPY";
    if (morale >= 11) return "PLAYER_MOOD_VERY_UNHAPPY";
    return "PLAYER_MOOD_ANGRY";
}

// The row numbers are fixed, so the panel needs at least 18 rows with the title; a line beyond its
// end is silently dropped, which is why the widgets of rows 10 and 17 are tested before use.
void set_player_personal_details(WEXO_PROFILE_PANEL_GRID& panel, PLAYER& player) {
    DATABASE* db = gs_game_database;
    panel.set_text_row(player.get_first_name().c_str(), 1, "First Name", 0);
    panel.set_text_row(player.get_last_name().c_str(), 2, "Last Name", 0);
    panel.set_text_row(player.get_nick_name().c_str(), 3, "Nickname", 0);
    panel.set_text_row(std::to_string(player.uniform_number).c_str(), 4, "Uniform Number", 0);
    panel.set_text_row(UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(player.height)), 5, "Height", 0);
    panel.set_text_row(UTILITY_FUNCTIONS::get_player_weight_string(player.weight), 6, "Weight", 0);
    panel.set_text_row(date_to_string(player.date_of_birth, 2).c_str(), 7, "Date of Birth", 0);
    panel.set_text_row(std::to_string(player.age).c_str(), 8, "Age", 0);
    panel.set_text_row(player.get_birth_city_name(true).c_str(), 9, "City of Birth", 0);
    // The nationality needs the database for its text and flag; without one row 10 is left as it
    // was. A nation without a flag still gets its button.
    if (db != nullptr) {
        WM_BUTTON* nation = panel.set_button_row(10, "Nationality", db->get_nation_nationality(player.nation_id).c_str(),
                                                 GLOBAL_OPEN_NATION, player.nation_id);
        if (nation != nullptr)
            if (const IMAGE* flag = db->get_nation_flag(player.nation_id)) nation->set_image(*flag);
    }
    panel.set_text_row(get_handedness_string(player.bats, true).c_str(), 11, "Bats", 0);
    panel.set_text_row(get_handedness_string(player.throws, true).c_str(), 12, "Throws", 0);
    std::string position = position_name(player.position);
    // Only position code 1 gets the role in brackets; the codes 11 to 13 already name a pitching
    // role.
    if (player.position == 1) position += std::string(" (") + get_pitcher_role_string(player.role, true).c_str() + ")";
    panel.set_text_row(position.c_str(), 13, "Position", 0);
    panel.set_text_row(get_popularity_string(player.national_pop).c_str(), 15, "National Popularity", 0);
    panel.set_text_row(get_popularity_string(player.local_pop).c_str(), 16, "Local Popularity", 0);
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (world != nullptr && world->morale_system_enabled != 0) {
        // Worked out once, so that the text and the mood picture stand for the same value. When
        // morale is off or there is no world, row 17 is not touched.
        const int32_t morale = player.compute_morale();
        if (WM_SCRIPT* row = panel.set_text_row(get_morale_string(morale).c_str(), 17, "Morale", 0))
            row->set_image(get_skin_image(player_mood_image(morale)));
    }
}

// The bracket is opened with the abbreviation and closed at the return, so the level can be put in
// between. A major league club gets the abbreviation alone, and a club whose league is not found
// gets empty brackets.
std::string team_with_league_text(const TEAM& team) {
    const LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(team.league_id) : nullptr;
    std::string text = std::string(get_full_name(team, true).c_str()) + " (" + (league != nullptr ? league->abbr.c_str() : "");
    if (league != nullptr && league->league_level != LEAGUE_LEVEL_MAJOR)
        text += std::string(", ") + get_league_level_string(league->league_level, false).c_str();
    return text + ")";
}
