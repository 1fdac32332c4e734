// The player header every tab but the news starts with: the personal details with his picture, then his
// status (health, disabled list, suspension, injury history, rest, draft or free-agent facts, pitch counts) or,
// switched to, his morale details.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/person_picture.h"
#include "framework/app_framework.h"
#include "framework/panel_frame.h"
#include "framework/page_base.h"
#include "database/world_lookups.h"
#include "model/league/draft_age.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_fatigue.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/system_text.h"
#include "mytools/utility_functions.h"
#include "pages/lists/profile_panel.h"
#include "pages/player/player_header.h"
#include "pages/player/player_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/image.h"
#include "zirk/text_draw.h"

namespace {

// Column weights for set_row_layout: equal shares for a label and its value, or one cell across
// the whole row.
const int16_t two_columns[] = {1, 1};
const int16_t one_column[] = {1};

WM_SCRIPT* cell(const char* style, const std::string& text, uint32_t flags = 0) {
    auto* label = new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
    // With flags 0 the label keeps the flags it was constructed with.
    if (flags != 0) label->label_flags = flags;
    return label;
}

// Puts the cells into the grid's next row (null cells stay empty).
void add_cells(WM_GRID& grid, const std::vector<WM_SCREEN_OBJECT*>& cells, const int16_t* weights) {
    // The row count is read before the layout is set, so the cells go into the row after the last
    // one.
    const int32_t row = grid.get_row_count();
    grid.set_row_layout(static_cast<int32_t>(cells.size()), weights);
    bool any = false;
    for (size_t column = 0; column < cells.size(); ++column) {
        if (cells[column] == nullptr) continue;
        if (grid.set_cell(static_cast<int32_t>(column), row, cells[column]) == nullptr) {
            // A cell the grid did not take is deleted here, so callers hand over their cells and
            // never free them.
            delete cells[column];
        } else {
            any = true;
        }
    }
    // A row in which no cell was placed is still added as an empty one, so that each call yields a
    // row and the next call does not reuse its index.
    if (!any) grid.add_empty_row(row);
}

// The width a label's cell needs to show its one line whole.
int32_t text_need(const WM_SCRIPT& label) {
    // Negative gaps count as zero, so they cannot make the label look narrower than its text. The
    // 2 pixels on top are slack.
    return get_text_width(wm_target(), false, label.font_id, label.font_x_sz, label.font_y_sz, label.get_text()) +
           std::max<int32_t>(label.gap_left, 0) + std::max<int32_t>(label.gap_right, 0) + 2;
}

// A label and its value, half and half; a value wider than its half (a long rest text) takes the room it
// needs from the label's, as far as the label stays whole. A named value style draws with text flag 8.
void status_row(WM_GRID& grid, const std::string& label, const std::string& value, const char* style = nullptr) {
    WM_SCRIPT* caption = cell("PANEL_PROFILE_LABEL", label);
    WM_SCRIPT* shown = cell(style != nullptr ? style : "GRID_ENTRY_RIGHT", value, style != nullptr ? 8u : 0u);
    const int32_t need = text_need(*shown);
    const std::vector<int32_t> halves = grid.column_widths({1, 1});
    // The plain split is kept whenever the value fits its half, so most short values line up in
    // the same column.
    if (halves.size() != 2 || need <= halves[1]) {
        add_cells(grid, {caption, shown}, two_columns);
        return;
    }
    // A fixed value column: its pixels less the gaps the grid adds around its cells.
    const int32_t gaps = need - grid.column_widths({1, static_cast<int16_t>(-need)})[1];
    // What the value may take at most while the caption still shows whole.
    const int32_t room = halves[0] + halves[1] - text_need(*caption);
    // With halves of 150, a need of 200 and a caption of 80, the room is 220 and the value gets
    // 200 plus gaps. With a caption of 180 the room is only 120, so the value keeps its half of
    // 150: it never drops below that.
    const int16_t fitted[2] = {1, static_cast<int16_t>(-std::max(halves[1], std::min(need, room)) - gaps)};
    add_cells(grid, {caption, shown}, fitted);
}

}  // namespace

// Opens status_row to callers outside this file, with the same widening of long values.
void add_player_status_row(WM_GRID& grid, const std::string& label, const std::string& value, const char* style) {
    status_row(grid, label, value, style);
}

void add_player_status_line(WM_GRID& grid, const char* style, const std::string& text) {
    add_cells(grid, {cell(style, text)}, one_column);
}

void add_pitches_of_six_days_rows(WM_GRID& grid, const PLAYER& player) {
    static const char* const days[PLAYER_FATIGUE_DAYS] = {"Pitches Today",      "Pitches Yesterday",
                                                          "Pitches 2 Days ago", "Pitches 3 Days ago",
                                                          "Pitches 4 Days ago", "Pitches 5 Days ago"};
    // The array runs from the oldest day to the newest, so the last element is today and the index
    // counts backwards: d = 0 reads element PLAYER_FATIGUE_DAYS - 1, and the last d reads element
    // 0.
    for (int32_t d = 0; d < PLAYER_FATIGUE_DAYS; ++d)
        status_row(grid, days[d], std::to_string(player.fatigue_pitches[PLAYER_FATIGUE_DAYS - 1 - d]));
}

PLAYER_REST_TEXT player_rest_text(double rest) {
    PLAYER_REST_TEXT made;
    const char* word = rest < 10 ? "Totally Exhausted" : rest < 35 ? "Exhausted" : rest <= 50 ? "Tired"
                                                     : rest <= 75  ? "Slightly Tired"
                                                                   : "Rested";
    made.text = std::to_string(static_cast<long>(std::lround(rest))) + "% - " + word + " ";
    // The levels cut differently from the words: "Exhausted" and "Tired" share level 2, while
    // "Rested" is level 4 below 100 and level 5 from 100 on. A rest of 99.7 therefore reads 100%
    // but keeps level 4. level_style turns the level into a style.
    made.level = rest < 10 ? 1 : rest <= 50 ? 2 : rest <= 75 ? 3 : rest < 100 ? 4 : 5;
    return made;
}

// Moves a part that is centred on zero to a scale centred on 50: 250 with divisor 10 gives 25 + 50
// = 75, and -250 gives 25. The division is done in double, so 250 with divisor 100 gives 52.5,
// which rounds to 53. The result is not clamped.
int32_t morale_part_value(int32_t part, int32_t divisor) {
    return static_cast<int32_t>(std::lround(static_cast<double>(part) / divisor + 50.0));
}

// Maps levels 1 to 5 from worst to best; every other level gets the neutral grid style.
const char* level_style(int32_t level) {
    switch (level) {
    case 5: return "GRID_ENTRY_VERY_HIGH_VALUE";
    case 4: return "GRID_ENTRY_HIGH_VALUE";
    case 3: return "GRID_ENTRY_MEDIUM_VALUE";
    case 2: return "GRID_ENTRY_LOW_VALUE";
    case 1: return "GRID_ENTRY_VERY_LOW_VALUE";
    default: return "GRID_ENTRY";
    }
}

// Being on the team's list decides first, so a player without a team is "Not on DL" whatever his
// remaining days. With 4 days left and the long list set, the text is "4 day(s) left (60-day DL)";
// with none left it starts with "May return".
std::string disabled_list_text(const PLAYER& player, const TEAM* team) {
    if (team == nullptr || !team->is_on_disabled_list(player.id, false)) return "Not on DL";
    std::string text = player.injury_dl_left > 0 ? std::to_string(player.injury_dl_left) + " day(s) left" : "May return";
    if (player.is_on_dl60 != 0) text += " (60-day DL)";
    return text;
}

// Returns the league whose draft the player is a prospect for, or null. The eligible flag settles
// it at once; otherwise his own league must feed the draft league and his age must fit on the
// draft date.
LEAGUE* draft_prospect_league(const PLAYER& player) {
    DATABASE* db = gs_game_database;
    if (db == nullptr || player.draft_league_id <= 0 || player.retired != 0) return nullptr;
    LEAGUE* draft = db->get_league(player.draft_league_id);
    if (draft == nullptr || draft->rules_financials == 0) return nullptr;
    if (player.draft_eligible != 0) return draft;
    // Gives the parent league of a league that has one, else the league itself, so a player in a
    // child league is judged by the parent's feeding link. If the parent cannot be found, the
    // child league stands in; an id of 0 or less gives null.
    auto governing = [&](int32_t id) -> LEAGUE* {
        LEAGUE* league = id > 0 ? db->get_league(id) : nullptr;
        if (league != nullptr && league->parent_league_id > 0) {
            if (LEAGUE* parent = db->get_league(league->parent_league_id)) return parent;
        }
        return league;
    };
    // The last league counts only when the player is in no league now.
    const LEAGUE* own = player.league_id > 0 ? governing(player.league_id) : governing(player.last_league_id);
    if (own == nullptr || own->feeding_league_id != draft->league_id) return nullptr;
    return is_of_first_year_draft_age(player, *own, draft->draft_date) ? draft : nullptr;
}

bool draft_uses_fixed_demands(const LEAGUE& league) { return league.advanced_draftee_signing == 0; }

namespace {

// The team of the current human manager, or null when there is no database, no manager or no team
// under him. The draft texts below are worded from this team's point of view.
const TEAM* manager_team() {
    DATABASE* db = gs_game_database;
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_human_manager : nullptr;
    return manager != nullptr && manager->team_id > 0 ? db->get_team(manager->team_id) : nullptr;
}

}  // namespace

std::string draft_bonus_demand_text(const PLAYER& player, const LEAGUE& league) {
    const TEAM* team = manager_team();
    // "Slot" can appear only in leagues without fixed demands. Without a managed team the question
    // is put with team id 0.
    if (!draft_uses_fixed_demands(league) && player.is_hard_to_sign(team != nullptr ? team->team_id : 0)) return "Slot";
    return gs_game_database->get_money_string(player.bonus_demand).c_str();
}

// Fills label and value only when it returns true; on false both are untouched and the caller must
// add no row.
bool draft_signability_row(const PLAYER& player, const LEAGUE& league, std::string& label, std::string& value) {
    const TEAM* team = manager_team();
    if (draft_uses_fixed_demands(league) || team == nullptr) return false;
    label = std::string("Signability for ") + team->name.c_str();
    value = get_difficulty_string(player.get_signability(team->team_id)).c_str();
    return true;
}

// The skin's constant wins when it is positive, else the height comes from the grid style. The
// fallback is held at 1 or more because the header panel divides by this height.
int32_t PLAYER_TAB_BUILDER::profile_row_height(const WM_STYLE_SET& grid_style) {
    const int32_t constant = get_skin_constant("PROFILE_PANEL_ROW_HEIGHT");
    if (constant > 0) return constant;
    return std::max(1, WM_GRID::get_grid_row_height(grid_style));
}

// Besides building the panel, this sets header_rows, header_width and status_top, which the status
// and morale panels read, so it must run before them. It uses frame without a test;
// create_player_header_panel has already returned when frame is null.
WEXO_PROFILE_PANEL_GRID* PLAYER_TAB_BUILDER::create_personal_details_panel(PLAYER& player_record) {
    PLAYER* player = &player_record;
    DATABASE* db = gs_game_database;
    const WM_STYLE_SET& centre = get_style_set("PANEL_FRAME_CENTRE");
    const WM_STYLE_SET& grid_style = get_style_set("GRID_BLUE_LINES_FILL_LINES");
    const int32_t r = profile_row_height(grid_style);
    header_rows = 18;
    // A third of the centre less one spacing: a centre of 1200 with a spacing of 5 gives 395.
    header_width = frame->get_centre_width() / 3 - centre.x_spacing;
    // The lower panel starts one spacing below the details: 18 rows of 20 pixels plus a spacing of
    // 5 give 365.
    status_top = header_rows * r + centre.y_spacing;

    // Personal details.
    auto* details = new WEXO_PROFILE_PANEL_GRID(0, 0, header_width, header_rows * r, header_rows, "Personal Details");
    TEAM* team = player->team_id > 0 ? db->get_team(player->team_id) : nullptr;
    // Runs before the team is written, as row 14 is filled separately below, with a link when
    // there is a team.
    set_player_personal_details(*details, *player);
    if (team != nullptr) {
        const LEAGUE* league = team->league_id > 0 ? db->get_league(team->league_id) : nullptr;
        std::string text = std::string(db->get_team_name(team->team_id, true).c_str()) + " (" +
                           (league != nullptr ? league->abbr.c_str() : "");
        // A team with a parent also names its organisation, as in "Team (League, Org)". The
        // player's own organisation is preferred, and the team's parent stands in when it cannot
        // be found.
        if (team->parent_team_id > 0) {
            const TEAM* organisation = player->organization_id > 0 ? db->get_team(player->organization_id) : nullptr;
            if (organisation == nullptr) organisation = db->get_team(team->parent_team_id);
            text += std::string(", ") + (organisation != nullptr ? organisation->abbr.c_str() : "");
        }
        text += ")";
        details->set_button_row(14, "Team", text.c_str(), GLOBAL_OPEN_TEAM, team->team_id);
    } else {
        details->set_text_row(player->retired != 0 ? "Retired" : "No Team", 14, "Team", 0);
    }
    IMAGE photo;
    load_person_picture(photo, *player);
    if (photo.has_pixels()) details->set_picture(photo);
    frame->add_child(details, true);
    return details;
}

void PLAYER_TAB_BUILDER::create_player_header_panel() {
    PLAYER* player = shown_player();
    if (player == nullptr || frame == nullptr) return;
    DATABASE* db = gs_game_database;
    const WORLD* world = db->world;
    const bool morale_on = world != nullptr && world->morale_system_enabled != 0;
    // player_morale_view gives back the stored switch itself, so this resets it; a view chosen
    // earlier does not come back when the system is turned on again.
    if (!morale_on) player_morale_view() = false;
    create_personal_details_panel(*player);
    const WM_STYLE_SET& grid_style = get_style_set("GRID_BLUE_LINES_FILL_LINES");
    const int32_t r = profile_row_height(grid_style);
    const int32_t holder_height = frame->get_centre_height();
    TEAM* team = player->team_id > 0 ? db->get_team(player->team_id) : nullptr;

    const int32_t button_x1 = header_width - 100;
    const int32_t button_x2 = header_width - 2;
    // The morale view replaces the status completely and ends in its own return, so each view adds
    // one panel and its own switch button.
    if (morale_on && player_morale_view()) {
        player->compute_morale();
        // At least six rows, because the title, the four parts and the expected role below use
        // rows 0 to 5 even in a low frame.
        const int32_t rows = std::max(6, (holder_height - status_top) / r);
        // The bottom edge is held at least one row below the top, so a frame too low for the panel
        // does not turn its height negative.
        auto* panel = new WEXO_PROFILE_PANEL_GRID(0, status_top, header_width, std::max(holder_height - 1, status_top + r),
                                                  rows, "Morale Details");
        const struct {
            const char* label;
            int32_t part;
            int32_t divisor;
        } parts[] = {{"Team Performance", player->morale_team_performance, 10},
                     {"Team Transactions", player->morale_team_transactions, 10},
                     {"Player Performance", player->morale_player_performance, 10},
                     {"Role on Team", player->morale_player_role, 100}};
        int32_t row = 1;
        for (const auto& part : parts) {
            // The converted value drives both the text and the mood image, so the two agree.
            const int32_t value = morale_part_value(part.part, part.divisor);
            if (WM_SCRIPT* label = panel->set_text_row(get_morale_string(value).c_str(), row++, part.label, 0))
                label->set_image(get_skin_image(player_mood_image(value)));
        }
        static const char* const expectations[] = {"No expectation",       "Starting lineup",     "Starting rotation",
                                                   "Bullpen",              "Closer",              "Bench player",
                                                   "Top of the lineup",    "Middle of the lineup ", "Playing in majors"};
        const int32_t e = player->expectation;
        // Expectations count from 1, so 4 reads element 3, "Bullpen"; a value outside 1 to 9
        // leaves the text empty.
        panel->set_text_row(e >= 1 && e <= 9 ? expectations[e - 1] : "", row, "Expected Role", 0);
        frame->add_child(panel, true);
        frame->add_child(new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), PLAYER_EVENT_MORALE_SWITCH,
                                       page_handle_callback, button_x1, status_top + 2, button_x2, status_top + 16,
                                       "Show Status", nullptr, 0, WM_BUTTON_CLICK),
                         true);
        return;
    }

    // Status.
    const int32_t rows = std::max(1, (holder_height - status_top) / r);
    WM_GRID* grid = add_framed_grid_with_rows(frame, 0, status_top, header_width, std::max(holder_height - 1, status_top + r),
                                              2, two_columns, rows, grid_style, get_style_set("TABLE_SCROLLBAR"));
    if (grid == nullptr) return;
    add_cells(*grid, {cell("GRID_TITLE_LEFT", "Status")}, one_column);
    // A retired player gets this single row; health, rest, draft and contract facts are all
    // skipped.
    if (player->retired != 0) {
        status_row(*grid, "Status", "Retired", "GRID_ENTRY_LOW_VALUE");
    } else {
        // Looked up once and used below, since a player may be on the list without being injured
        // or having days left.
        const bool on_list = team != nullptr && team->is_on_disabled_list(player->id, false);
        // Only the first matching state is shown: injury, then disabled list, then suspension,
        // then "OK". A suspended player who is also injured therefore shows only the injury.
        if (player->injury_is_injured != 0) {
            const bool dtd = player->injury_dtd_injury != 0;
            status_row(*grid, "Health Status", dtd ? "Day-to-Day " : "OUT ",
                       dtd ? "GRID_ENTRY_LOW_VALUE" : "GRID_ENTRY_VERY_LOW_VALUE");
            // The caption and the injury's name each get a full row, which leaves the name the
            // whole width.
            add_cells(*grid, {cell("PANEL_PROFILE_LABEL", "Diagnosis")}, one_column);
            add_cells(*grid, {cell("GRID_ENTRY_RIGHT", player->get_injury_name().c_str())}, one_column);
            status_row(*grid, "Recovery Time",
                       player->injury_career_ending != 0 ? "Career Over!" : get_duration_string(player->injury_left, true).c_str());
            // The loss is shown only for day-to-day injuries, the ones a player may carry while
            // not marked "OUT".
            if (dtd) status_row(*grid, "Performance Loss", std::to_string(player->dtd_injury_effect) + "%");
            status_row(*grid, "Disabled List Status", disabled_list_text(*player, team));
        } else if (player->injury_dl_left > 0 || on_list) {
            status_row(*grid, "Disabled List Status", disabled_list_text(*player, team));
        } else if (player->suspended != 0 && player->suspension_games_left > 0) {
            status_row(*grid, "Status", "SUSPENDED", "GRID_ENTRY_LOW_VALUE");
            status_row(*grid, "Duration", std::to_string(player->suspension_games_left) + " Games ", "GRID_ENTRY_LOW_VALUE");
        } else {
            status_row(*grid, "Health Status", "OK ", "GRID_ENTRY_HIGH_VALUE");
        }
        // The world's setting can hide this row; without a world it is shown.
        if (world == nullptr || world->hide_injury_rating == 0) {
            ZIRK_STRING durability;
            player->get_durability_text(durability);
            static const char* const styles[] = {"GRID_ENTRY_VERY_HIGH_VALUE", "GRID_ENTRY_HIGH_VALUE", nullptr,
                                                 "GRID_ENTRY_LOW_VALUE", "GRID_ENTRY_VERY_LOW_VALUE"};
            const int32_t kind = player->get_durability_class();
            // Classes 1 to 5 run from the very high to the very low style. Class 3 and any class
            // outside the range pass null, which gives the plain right-aligned style without the
            // text flag.
            status_row(*grid, "Injury History", durability.c_str(), kind >= 1 && kind <= 5 ? styles[kind - 1] : nullptr);
        }
        // Free agents get no rest row.
        if (player->free_agent == 0) {
            FATIGUE_STATE state;
            player->get_fatigue_state(state, false);
            const PLAYER_REST_TEXT rest = player_rest_text(state.readiness);
            status_row(*grid, "Rest Status", rest.text, level_style(rest.level));
        }
        // The last block is exclusive too: draft prospect first, then free agent, then pitch
        // counts for position 1. A pitcher who is a prospect thus shows his draft facts and no
        // pitch counts.
        if (const LEAGUE* draft = draft_prospect_league(*player)) {
            status_row(*grid, "Draft Bonus Demand", draft_bonus_demand_text(*player, *draft));
            if (!draft_uses_fixed_demands(*draft)) {
                status_row(*grid, "Eligible from", player->college != 0 ? "College" : "High School");
                if (const SCHOOL* school = player->school_id > 0 ? get_school(*db, player->school_id) : nullptr) {
                    std::string where = std::string(school->name.c_str()) + " (";
                    // The city is left out when it equals the school's name, so "Springfield
                    // (Region)" does not become "Springfield (Springfield, Region)".
                    if (!(school->city == school->name)) where += std::string(school->city.c_str()) + ", ";
                    where += std::string(school->region.c_str()) + ")";
                    // School names are long, so the value gets three quarters of the row instead
                    // of half.
                    static const int16_t school_columns[] = {1, 3};
                    add_cells(*grid, {cell("PANEL_PROFILE_LABEL", "School"), cell("GRID_ENTRY_RIGHT", where)},
                              school_columns);
                }
                static const char* const levels[] = {"-", "Poor", "Fair", "Average", "Good", "Great"};
                // Levels above 5 are capped and read "Great", which keeps the index inside the six
                // texts.
                status_row(*grid, "Competition Level", levels[std::min<int32_t>(player->competition_level, 5)]);
            }
            std::string label;
            std::string value;
            if (draft_signability_row(*player, *draft, label, value)) status_row(*grid, label, value);
        } else if (player->free_agent != 0) {
            static const char* const types[] = {"No Compensation", "Type C", "Type B", "Type A"};
            status_row(*grid, "Contract Demand", db->get_money_string(player->bonus_demand).c_str());
            const int32_t type = player->free_agent_type;
            // A type outside 0 to 3 shows an empty value instead of reading past the table.
            status_row(*grid, "Free Agent Type", type >= 0 && type <= 3 ? types[type] : "");
        } else if (player->position == 1) {
            add_pitches_of_six_days_rows(*grid, *player);
        }
    }
    frame->add_child(grid, true);
    // The button is offered only while the morale system is on. It takes the same place and sends
    // the same event as "Show Status", so one spot toggles between the views.
    if (morale_on)
        frame->add_child(new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), PLAYER_EVENT_MORALE_SWITCH, page_handle_callback,
                                       button_x1, status_top + 2, button_x2, status_top + 16, "Show Morale", nullptr, 0,
                                       WM_BUTTON_CLICK),
                         true);
}
