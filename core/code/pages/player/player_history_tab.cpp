// The History tab: the player's awards with their totals, and his history, shown or edited as the text
// of his history file.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/text_logs.h"
#include "database/txt_file_cache.h"
#include "framework/hyper_text.h"
#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "mytools/enum_position_texts.h"
#include "pages/player/player_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

namespace {

// Slots 0 to 7 match the award ids of the same number. Slot 8 belongs to award id 9, so the order
// here has to stay in step with the counting in create_history_tab and with the first four cases
// of award_text.
const char* const counter_names[] = {"Player of the Week",  "Pitcher of the Month", "Batter of the Month",
                                     "Rookie of the Month", "Pitcher of the Year",  "Batter of the Year",
                                     "Rookie of the Year",  "Best Fielder",         "All-Star Selection"};

// Lays out one grid row with a column per text. The weights array must hold at least as many
// entries as there are texts, which is why callers pair `one` with a single text and `two` with a
// pair.
void history_cells(WM_GRID& grid, int32_t row, const std::vector<std::string>& texts, const int16_t* weights,
                   const char* style) {
    grid.set_row_layout(static_cast<int32_t>(texts.size()), weights);
    for (size_t column = 0; column < texts.size(); ++column) {
        auto* label = new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, texts[column].c_str());
        // A null result means the grid did not take the label, so it is deleted here and does not
        // leak.
        if (grid.set_cell(static_cast<int32_t>(column), row, label) == nullptr) delete label;
    }
}

}  // namespace

// Joins two parts with a space: who gave the award (sub-league or league) and what it is. A league
// id of 0 or less skips the lookup, and the parts that come from the league stay empty.
std::string award_text(const PLAYER_AWARD& award, bool with_abbreviation) {
    const LEAGUE* league = award.league_id > 0 ? gs_game_database->get_league(award.league_id) : nullptr;
    std::string text;
    if (league != nullptr) {
        // An id at or past the league's sub-league count gives no sub-league, and the text then
        // falls back to the league's full name, as it does for a sub-league without a name.
        const SUB_LEAGUE* sub = award.sub_league_id < league->sub_leagues.get_count()
                                    ? league->get_sub_league(award.sub_league_id)
                                    : nullptr;
        if (sub != nullptr && sub->name.get_length() > 0) {
            // With league abbreviation "ABC" and sub-league "East" this gives "ABC East", or plain
            // "East" without the abbreviation.
            text = with_abbreviation ? std::string(league->abbr.c_str()) + " " + sub->name.c_str() : sub->name.c_str();
        } else {
            text = league->name.c_str();
        }
    }
    const std::string season = std::to_string(award.season) + " ";
    // Takes a pointer to a LEAGUE member, so the cases below differ only in the name they pick,
    // and the check for a missing league sits in one place. Without a league just the season and
    // its space remain.
    auto named = [&](const ZIRK_STRING LEAGUE::*name) {
        return season + (league != nullptr ? (league->*name).c_str() : "");
    };
    std::string part;
    switch (award.award_id) {
    case 0: case 1: case 2: case 3: part = counter_names[award.award_id]; break;
    case 4: part = named(&LEAGUE::pitcher_award_name); break;
    case 5: part = named(&LEAGUE::hitter_award_name); break;
    case 6: part = named(&LEAGUE::rookie_award_name); break;
    case 7: part = named(&LEAGUE::defense_award_name) + " at " + get_position_string(award.position, true, false).c_str(); break;
    // Written out because id 9 is not this name's slot in counter_names, which is 8.
    case 9: part = "All-Star Selection"; break;
    case 10: part = named(&LEAGUE::custom_award_name); break;
    // Other ids, 8 among them, leave the award part empty.
    default: break;
    }
    return text + " " + part;
}

void PLAYER_TAB_BUILDER::create_history_tab() {
    // Flushed before the history file is read further down, and ahead of the early return, so it
    // happens even without a player to show.
    if (gs_txt_file_cache != nullptr) gs_txt_file_cache->flush_txt_file_cache();
    // Reset before the early return so that no grid of an earlier build stays referenced. It is
    // set again at the end, in reading mode only.
    history_scroll_grid = nullptr;
    PLAYER* player = shown_player();
    if (player == nullptr || frame == nullptr) return;
    const WM_STYLE_SET& centre = get_style_set("PANEL_FRAME_CENTRE");
    const int32_t r = profile_row_height(get_style_set("GRID_BLUE_FILL_LINES"));
    const int32_t tab_width = frame->get_centre_width();
    const int32_t tab_height = frame->get_centre_height();
    // The awards take the upper half less the style's spacing, and the history box starts at the
    // middle. A tab height of 601 with a spacing of 4 gives half = 296 and lower = 300.
    const int32_t half = tab_height / 2 - centre.y_spacing;
    const int32_t lower = half + centre.y_spacing;
    static const int16_t one[] = {1};
    static const int16_t two[] = {-90, 1};

    // The row count comes from the height: a tab height of 601 and rows of 20 give 300 / 20 = 15.
    // If no grid comes back, the awards are left out and the history box below is still built.
    if (WM_GRID* grid = add_framed_grid_with_rows(frame, 0, 0, std::max(tab_width - 1, 10), std::max(half, r), 1, one,
                                                  std::max(1, (tab_height / 2) / r), get_style_set("GRID_BLUE_FILL_LINES"),
                                                  get_style_set("TABLE_SCROLLBAR"))) {
        int32_t row = 0;
        history_cells(*grid, row++, {"Awards"}, one, "GRID_TITLE_LEFT");
        int32_t counts[9] = {};
        for (int32_t i = 0; i < player->lists().awards.get_count(); ++i) {
            const auto* award = static_cast<const PLAYER_AWARD*>(player->lists().awards.get(i));
            if (award == nullptr) continue;
            const std::string date = std::to_string(award->month) + "/" + std::to_string(award->day) + "/" +
                                     std::to_string(award->year);
            // The game screen's view names a sub-league without its league's abbreviation.
            history_cells(*grid, row++, {date, award_text(*award, !game_screen_view())}, two, "GRID_ENTRY_LEFT");
            // Ids 0 to 7 count in their own slot and id 9 in slot 8. Ids 8 and 10 are listed above
            // but enter no total.
            if (award->award_id <= 7) ++counts[award->award_id];
            if (award->award_id == 9) ++counts[8];
        }
        // With a single award the totals would just repeat it, so they start at two list entries.
        if (player->lists().awards.get_count() >= 2) {
            history_cells(*grid, row++, {"Totals"}, one, "GRID_TITLE_LEFT");
            for (int32_t k = 0; k < 9; ++k) {
                if (counts[k] <= 0) continue;
                const std::string times = counts[k] == 1 ? "1 time" : std::to_string(counts[k]) + " times";
                history_cells(*grid, row++, {times, counter_names[k]}, two, "GRID_ENTRY_LEFT");
            }
        }
        frame->add_child(grid, true);
    }

    const int32_t box_width = std::max(tab_width, 40);
    const int32_t box_height = std::max(tab_height - 1 - lower, 60);
    auto* box = new WM_SCRIPT(get_style_set("BOX_STATS"), 0, lower, box_width - 1, lower + box_height - 1, "");
    frame->add_child(box, true);
    const bool editing = history_edit_mode != 0;
    // The button sends the same event in both modes; its caption and its vertical bounds are what
    // differ.
    if (history_editable)
        frame->add_child(new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), PLAYER_EVENT_HISTORY_EDIT, page_handle_callback,
                                       tab_width - 120, lower + (editing ? 1 : 2), tab_width - 1, lower + (editing ? 19 : 16),
                                       editing ? "Save" : "Edit History", nullptr, 0, WM_BUTTON_CLICK),
                         true);
    const std::string title = editing ? "Edit Player History : File player_" + std::to_string(player->id) + "_history.txt"
                                      : std::string("Player History");
    // Ends 130 short of the box width, which leaves the right end free for the button that starts
    // at tab_width - 120.
    auto* title_label = new WM_SCRIPT(get_style_set("DEFAULT"), 4, 0, box_width - 130, 20, title.c_str());
    title_label->label_flags = 4;
    box->add_child(title_label, true);
    if (editing) {
        // Editing starts from the text of the file itself, while reading mode below goes through
        // get_player_history_text.
        history_text = read_player_history_file(player->id).c_str();
        // The box reports with PLAYER_EVENT_HISTORY_SAVE, a different event from the one the Save
        // button sends.
        history_box = new TEXT_BOX_BASE(skin_holder(), 4, 24, box_width - 4, box_height - 20, history_text.c_str(), 32000,
                                        nullptr, 335, "HTML_INPUT", page_handle_callback, PLAYER_EVENT_HISTORY_SAVE, 0);
        box->add_child(history_box, true);
        auto* note = new WM_SCRIPT(get_style_set("BLACK_HYPER_TEXT_SCRIPT"), 4, box_height - 18, box_width - 4,
                                   box_height - 2,
                                   "Note: Each entry must begin with a date in this format: YYYYMMDD ... Example: "
                                   "\"20060315 Released by Atlanta.\"");
        note->label_flags = 4;
        box->add_child(note, true);
        history_box->take_focus();
    } else {
        // Reading mode has no text box. The null pointer makes save_history_text return without
        // touching the file.
        history_box = nullptr;
        // The game screen's view shows nothing for a player without a history file.
        history_text = get_player_history_text(player->id, game_screen_view()).c_str();
        auto* hyper = new HYPER_TEXT(4, 24, std::max(box_width - 8, 20), box_height - 4, "BLACK");
        if (hyper == nullptr) fatal_error_exit("NEWS_ITEM_PANEL::NEWS_ITEM_PANEL - unable to create body hyper text");
        // The text is parsed before place_box_text puts it into the box and hands back the grid
        // kept in history_scroll_grid.
        hyper->parse_tagged_text(history_text.c_str());
        history_scroll_grid = place_box_text(*box, hyper, box_width, box_height);
    }
}

// The text box reports its text: it becomes the history file's text at once.
void PLAYER_TAB_BUILDER::save_history_text() {
    PLAYER* player = shown_player();
    // Without an open text box there is nothing to take over, and writing would replace the file
    // with a stale text.
    if (player == nullptr || history_box == nullptr) return;
    history_text = history_box->get_text();
    write_player_history_file(player->id, history_text.c_str());
}
