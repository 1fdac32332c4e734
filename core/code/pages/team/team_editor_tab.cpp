// The team page's "Options & Ballpark" tab: the team editor on the left - names, historical ids, nation
// and city for whoever sees it, the roster-AI switch, the owner, the fans, the market and the finances for
// a commissioner - and the team's ballpark on the right. Text fields of names report on ENTER, the numeric
// ones after every change; a text that is no number, or does not fit its field, is refused with a message
// naming the field and changes nothing.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "dialogs/city_nation_pickers.h"
#include "dialogs/team_color_dialog.h"
#include "dialogs/typed_amounts.h"
#include "database/database.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/panel_frame.h"
#include "framework/placeholder_page.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/owner_traits.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "pages/park/park_page.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_parts.h"
#include "pages/team/team_typed_values.h"
#include "wm_button.h"
#include "wm_date_selector.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/calendar_date.h"
#include "zirk/engine_messages.h"

using namespace team_page_parts;
using namespace team_typed_values;

namespace {

// An owner is kept as a COACH record, so the owner's profile button opens this page with the
// owner's coach id.
constexpr int32_t COACH_PAGE_ID = 27;
constexpr int32_t PARK_CHOICES = 1023;

// Each value serves three ways: as the id given to the widget, as the event number that
// handle_team_editor_event() switches on, and, for the numeric fields, as the key into
// field_caption() and money_target(). The values must stay distinct, and a field that is given a
// new id needs its case in those switches as well.
enum EDITOR_FIELD : int32_t {
    F_NAME = 500,
    F_NATION = 501,
    F_HISTORICAL_ID = 502,
    F_CITY_SEARCH = 503,
    F_CITY = 504,
    F_NICKNAME = 505,
    F_ABBR = 506,
    F_PARK = 514,
    F_FAN_INTEREST = 515,
    F_FAN_MODIFIER = 516,
    F_PREVENT_MOVES = 517,
    F_FAN_LOYALTY = 518,
    F_MARKET = 519,
    F_MEDIA_REVENUE = 520,
    F_CASH = 521,
    F_BUDGET = 522,
    F_LAST_MERCHANDISING = 523,
    F_MERCHANDISING = 524,
    F_MEDIA_CONTRACT = 526,
    F_MEDIA_YEARS = 527,
    F_COLORS = 528,
    F_PARK_NAME = 529,
    F_EDIT_PARK = 530,
    F_PLAYER_EXPENSES = 532,
    F_STAFF_EXPENSES = 533,
    F_FRANCHISE_ID = 534,
    F_OWNER_FIRST = 535,
    F_OWNER_LAST = 536,
    F_OWNER_BIRTH = 537,
    F_OWNER_PATIENCE = 538,
    F_OWNER_SPENDING = 539,
    F_OWNER_PROFILE = 541,
};

// False when there is no database or no current human manager, so the commissioner's rows and
// edits stay closed until a manager with that role is known.
bool is_commissioner() {
    const DATABASE* db = gs_game_database;
    return db != nullptr && db->current_human_manager != nullptr && db->current_human_manager->is_commissioner();
}

// Without a database or a world the game counts as offline.
bool online() {
    const DATABASE* db = gs_game_database;
    return db != nullptr && db->world != nullptr && db->world->online_league_mode != 0;
}

// The staff slot holds a coach id; zero or less means that the team has no owner. The result can
// be null, so both the builder and the handler test it before touching the owner.
COACH* owner_of(const TEAM& team) {
    const int32_t id = team.staff[TEAM_STAFF_OWNER];
    return id > 0 && gs_game_database != nullptr ? gs_game_database->get_coach(id) : nullptr;
}

// Park ids start at 1. A null result leaves the ballpark half with its chooser alone and makes a
// typed ballpark name go nowhere.
PARK* park_of(const TEAM& team) {
    DATABASE* db = gs_game_database;
    return db != nullptr && team.park_id >= 1 ? db->get_park(team.park_id) : nullptr;
}

// With live set the field reports after each change, otherwise notify_changes stays 0. The numeric
// fields and the ballpark's name are live, so their handlers also see half-typed text; the names
// and the city search are not.
WM_TEXT_EDIT* text_field(int32_t id, const std::string& text, int32_t length, bool live) {
    auto* field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), id, page_handle_callback, 0, 0, 160, length,
                                   text.c_str(), 0);
    field->notify_changes = live ? 1 : 0;
    return field;
}

// Expects a two-column layout to be in force for the row: caption in column 0, widget in column 1.
// After a row of another layout, set_row_layout(2, ...) has to come first.
void field_row(WM_GRID& grid, int32_t row, const char* caption, WM_SCREEN_OBJECT* widget) {
    grid.set_cell(0, row, label("PANEL_PROFILE_LABEL", caption));
    grid.set_cell(1, row, widget);
}

// A title across the whole row; the rows after it have the grid's two columns again.
void title_row(WM_GRID& grid, int32_t row, const char* text, const int16_t* weights) {
    grid.set_row_layout(1, nullptr);
    grid.add_label_row(row, text, get_style_set("GRID_TITLE_LEFT"));
    grid.set_row_layout(2, weights);
}

// The read-only counterpart of field_row(): the value is a plain label, so it raises no edit
// event. The style names the look of the value, not of the caption.
void value_row(WM_GRID& grid, int32_t row, const char* caption, const std::string& value, const char* style) {
    grid.set_cell(0, row, label("PANEL_PROFILE_LABEL", caption));
    grid.set_cell(1, row, label(style, value));
}

const char* park_type_text(int32_t type) {
    switch (type) {
    case 1: return "Dome";
    case 2: return "Retractable Roof";
    default: return "Open Ballpark";
    }
}

// The right and bottom edges are given as last positions, hence width - 1: a button 140 wide runs
// from 0 to 139.
WM_BUTTON* page_button(const char* style, int32_t id, const char* caption, int32_t width) {
    return new WM_BUTTON(get_style_set(style), id, page_handle_callback, 0, 0, width - 1, 19, caption, nullptr, 0,
                         WM_BUTTON_CLICK);
}

// The one place that ties a money field to its stored amount. The builder reads through the
// pointer and the handler writes through it, so a field shows the same amount that an edit
// changes. Both dereference the result unchecked, which holds because they pass just the eight ids
// listed here; an id added to their lists must be added here too. F_LAST_MERCHANDISING alone
// points into last_finances.
int32_t* money_target(TEAM& team, int32_t id) {
    switch (id) {
    case F_CASH: return &team.finances.cash;
    case F_BUDGET: return &team.finances.budget;
    case F_MEDIA_CONTRACT: return &team.finances.media_contract;
    case F_MEDIA_REVENUE: return &team.finances.media_revenue;
    case F_MERCHANDISING: return &team.finances.merchandising_revenue;
    case F_LAST_MERCHANDISING: return &team.last_finances.merchandising_revenue;
    case F_PLAYER_EXPENSES: return &team.finances.player_expenses;
    case F_STAFF_EXPENSES: return &team.finances.staff_expenses;
    default: return nullptr;
    }
}

// Gives the row's caption and also names the field in a refusal message, so the two agree. The
// numeric and money ids that can be refused all have a case; the empty default is for the
// remaining ids, whose captions are written where their rows are built.
const char* field_caption(int32_t id) {
    switch (id) {
    case F_FAN_INTEREST: return "Fan Interest (1 - 100)";
    case F_FAN_MODIFIER: return "Fan Interest Modifier";
    case F_FAN_LOYALTY: return "Fan Loyalty (0 - 10)";
    case F_MARKET: return "Market Size (0 - 20)";
    case F_CASH: return "Cash";
    case F_BUDGET: return "Budget";
    case F_MEDIA_CONTRACT: return "Media Contract";
    case F_MEDIA_YEARS: return "Media Contract Years Left";
    case F_MEDIA_REVENUE: return "Media Revenue This Year";
    case F_MERCHANDISING: return "Merchandising Revenue This Year";
    case F_LAST_MERCHANDISING: return "Last Yr Merchandising Revenue";
    case F_PLAYER_EXPENSES: return "Player Expenses";
    case F_STAFF_EXPENSES: return "Staff Expenses";
    case F_OWNER_PATIENCE: return "Owner Patience (1-10)";
    case F_OWNER_SPENDING: return "Owner Spending (1-10)";
    default: return "";
    }
}

}  // namespace

// Lays out the tab from the stored team, owner and park. The handler relies on this: after it
// stores a value or turns an edit down it can ask for a refresh, and the widgets are then filled
// from the stored state again. Without a database nothing is built.
void TEAM_PAGE::build_team_editor_tab() {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return;
    const bool commissioner = is_commissioner();
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    // With a centre 1000 wide and a gap of 10, half is 490: the left grid covers 0 to 489 and the
    // right one 500 to 989. The floor of 20 keeps a width above zero in a very narrow area.
    const int32_t half = std::max(w / 2 - gap, 20);
    // The floor of 1 keeps a missing or zero skin constant from causing a division by zero in the
    // next line. An area 600 high with rows of 20 gives 30 rows.
    const int32_t row_height = std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 1);
    const int32_t rows = std::max(h / row_height, 1);
    const int16_t weights[2] = {2, 3};

    // The two halves, a gap apart, each as many rows high as the area holds; what does not fit scrolls.
    const auto half_grid = [&](int32_t left) {
        WM_GRID* grid = add_framed_grid_with_rows(panel_frame, left, 0, left + half - 1, std::max(h - 1, 10), 2,
                                                  weights, rows, get_style_set("GRID_BLUE_LINES_FILL_LINES"),
                                                  get_style_set("TABLE_SCROLLBAR"));
        panel_frame->add_child(grid, true);
        return grid;
    };
    // In an online league just the commissioner gets the editor; offline everybody does. The
    // handler applies the same rule to the events, so a change to one of the two needs the same
    // change in the other.
    if (!online() || commissioner) {
        WM_GRID* grid = half_grid(0);
        editor_grid = grid;
        title_row(*grid, 0, "Team Editor (IMPORTANT: Hit ENTER after editing!)", weights);
        field_row(*grid, 1, "City / Name", text_field(F_NAME, team->name.c_str(), 50, false));
        field_row(*grid, 2, "Abbreviation", text_field(F_ABBR, team->abbr.c_str(), 50, false));
        field_row(*grid, 3, "Nickname", text_field(F_NICKNAME, team->nickname.c_str(), 50, false));
        field_row(*grid, 4, "Historical Team ID", text_field(F_HISTORICAL_ID, team->historical_id.c_str(), 50, false));
        field_row(*grid, 5, "Historical Franchise ID",
                  text_field(F_FRANCHISE_ID, team->historical_franchise_id.c_str(), 50, false));
        // The nations with their flags by short name, as every editor's picker lists them.
        auto* nation_box = new WM_LIST_BOX(
            get_style_set("DIALOG_LIST_BOX_ITEM_WITH_ICON"), get_style_set("DIALOG_LIST_BOX_POPUP"),
            get_style_set("DIALOG_LIST_BOX_READOUT_WITH_ICON"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE_WITH_ICON"),
            0, 0, 59, 17, page_handle_callback, F_NATION, 0);
        fill_nation_picker_menu(*nation_box, team->nation_id);
        field_row(*grid, 6, "Nation", nation_box);
        field_row(*grid, 7, "City Search (hit ENTER)", text_field(F_CITY_SEARCH, city_search_text, 50, false));
        // The city box: the matches of the search (the one match taken at once), else the team's city.
        WM_LIST_BOX* city_box = choice_box(page_handle_callback, F_CITY, 0);
        // Filling the box also decides the city: the picker's result is written back to the team,
        // so building the tab can change city_id when the search text settles on a city. The text
        // comes from city_search_text, which outlives the widgets and carries a search from the
        // handler into this build.
        team->city_id = fill_city_picker_menu(*city_box, team->nation_id, city_search_text, team->city_id);
        field_row(*grid, 8, "Select Exact City", city_box);
        // Row 9 stays empty to set the button apart from the fields.
        grid->set_cell(1, 10, page_button("PANEL_BUTTON_SMALL", F_COLORS, "Edit team colors, logos and uniforms", 220));

        if (commissioner) {
            int32_t row = 11;
            // The roster switch is offered to a team without a parent, or one whose parent does
            // not have computer_handles(2). Otherwise the row is left out and the setting cannot
            // be changed from here.
            const TEAM* parent = team->parent_team_id > 0 ? db->get_team(team->parent_team_id) : nullptr;
            if (parent == nullptr || !parent->computer_handles(2)) {
                row = 12;
                WM_SCRIPT* holder = label("GRID_ENTRY", "");
                auto* box = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), F_PREVENT_MOVES, page_handle_callback, 0, 0,
                                             "Prevent any AI roster changes", 0);
                box->set_checked(team->prevent_any_moves != 0);
                holder->add_child(box, true);
                field_row(*grid, row, "Roster AI", holder);
            }
            // One blank row follows: the owner's rows start at 14 below the switch in row 12, or
            // at 13 when the switch is left out. From here on row moves with each row added, so a
            // team without an owner leaves no hole.
            row += 2;
            if (COACH* owner = owner_of(*team)) {
                field_row(*grid, row++, "Owner First Name", text_field(F_OWNER_FIRST, owner->get_first_name().c_str(), 50, false));
                field_row(*grid, row++, "Owner Last Name", text_field(F_OWNER_LAST, owner->get_last_name().c_str(), 50, false));
                // An owner is born 30 to 100 years before the game's year.
                const int32_t year = db->world != nullptr ? db->world->current_date.year : owner->date_of_birth.year + 60;
                // In the game year 2024 the selector offers birth years 1924 to 1994. Without a
                // world the year is taken as the birth year plus 60, so an owner born in 1950 gets
                // 1910 to 1980, a range that still contains the stored date.
                field_row(*grid, row++, "Owner Date of Birth",
                          new DATE_SELECTOR(F_OWNER_BIRTH, page_handle_callback, 160, row_height - 3, owner->date_of_birth,
                                            year - 30, year - 100, "DIALOG", F_OWNER_BIRTH));
                field_row(*grid, row++, field_caption(F_OWNER_PATIENCE),
                          text_field(F_OWNER_PATIENCE, std::to_string(owner_patience(*owner)), 50, true));
                field_row(*grid, row++, field_caption(F_OWNER_SPENDING),
                          text_field(F_OWNER_SPENDING, std::to_string(owner_fiscal(*owner)), 50, true));
                grid->set_cell(1, row++, page_button("PANEL_BUTTON_SMALL", F_OWNER_PROFILE, "Open owner profile", 160));
            }
            const FINANCIAL_BLOCK& money = team->finances;
            for (const auto& [id, value] : {std::pair{F_FAN_INTEREST, int32_t{money.fan_interest}},
                                            std::pair{F_FAN_MODIFIER, int32_t{money.fan_modifier}},
                                            std::pair{F_FAN_LOYALTY, int32_t{money.fan_loyalty}},
                                            std::pair{F_MARKET, int32_t{money.market}}})
                field_row(*grid, row++, field_caption(id), text_field(id, std::to_string(value), 50, true));
            // Amounts are shown as money strings, not bare numbers; the handler turns such text
            // back into an amount with read_money().
            for (int32_t id : {F_CASH, F_BUDGET, F_MEDIA_CONTRACT}) {
                field_row(*grid, row++, field_caption(id),
                          text_field(id, db->get_money_string(*money_target(*team, id)).c_str(), 50, true));
            }
            field_row(*grid, row++, field_caption(F_MEDIA_YEARS),
                      text_field(F_MEDIA_YEARS, std::to_string(money.media_contract_expires), 50, true));
            for (int32_t id : {F_MEDIA_REVENUE, F_MERCHANDISING, F_LAST_MERCHANDISING, F_PLAYER_EXPENSES, F_STAFF_EXPENSES})
                field_row(*grid, row++, field_caption(id),
                          text_field(id, db->get_money_string(*money_target(*team, id)).c_str(), 50, true));
        }
    }

    // The ballpark, beside the editor's place whether or not the editor is shown.
    WM_GRID* park_grid = half_grid(half + gap);
    ballpark_grid = park_grid;
    title_row(*park_grid, 0, "Ballpark Info", weights);
    std::vector<const PARK*> parks;
    // The limit applies to the places looked at, not to the parks listed: with 1100 entries, 0 to
    // 1022 are examined, and deleted or nameless ones among them use up places too.
    for (int32_t i = 0; i < std::min(db->parks.get_count(), PARK_CHOICES); ++i) {
        const PARK* park = db->parks.get_as<PARK>(i);
        if (park != nullptr && park->deleted == 0 && !park->name.is_empty()) parks.push_back(park);
    }
    // Parks that compare equal keep their order from the database, so the list does not shuffle
    // between two builds.
    std::stable_sort(parks.begin(), parks.end(),
                     [](const PARK* a, const PARK* b) { return compare_parks_by_name(a, b, 0) < 0; });
    WM_LIST_BOX* chooser = choice_box(page_handle_callback, F_PARK, 0);
    // Each item carries the park id as its value. The handler reads that id back from
    // selected_value, so neither the sorting nor the skipped parks matter to it.
    for (const PARK* park : parks) chooser->add_item(park->name.c_str(), park->park_id, false);
    chooser->select_value(team->park_id, true);
    // Other viewers can see which park is chosen but not change it; the handler turns down F_PARK
    // from them as well.
    chooser->set_enabled(commissioner);
    park_grid->set_row_layout(1, weights);
    park_grid->set_cell(0, 1, chooser);
    // The chooser's row was a single column. The layout goes back to two before field_row() fills
    // row 2, which needs a cell for the caption and one for the field.
    park_grid->set_row_layout(2, weights);
    // Without a park the rows below are left out and the chooser alone remains, so that a
    // commissioner can still pick one.
    if (PARK* park = park_of(*team)) {
        WM_TEXT_EDIT* name = text_field(F_PARK_NAME, park->name.c_str(), 100, true);
        // The same condition as for showing the editor, needed again because this half is also
        // built for viewers who do not get the editor.
        name->set_enabled(!online() || commissioner);
        field_row(*park_grid, 2, "Ballpark Name", name);
        value_row(*park_grid, 3, "Type", park_type_text(park->type), "GRID_ENTRY_RIGHT");
        value_row(*park_grid, 4, "Surface", park->turf != 0 ? "Artificial Turf" : "Grass", "GRID_ENTRY_RIGHT");
        value_row(*park_grid, 5, "Capacity", format_thousands(park->capacity).c_str(), "GRID_ENTRY_RIGHT");
        title_row(*park_grid, 6, "Ballpark Factors", weights);
        // The eight factors fill rows 7 to 14, which is why the next title stands in row 15.
        // Adding one means moving the fixed row numbers below along with it.
        const std::pair<const char*, double> factors[8] = {
            {"AVG Overall", park->avg}, {"AVG LHB", park->avg_l}, {"AVG RHB", park->avg_r},
            {"Doubles", park->d},       {"Triples", park->t},     {"Home Runs Overall", park->hr},
            {"Home Runs LHB", park->hr_l}, {"Home Runs RHB", park->hr_r}};
        for (int32_t i = 0; i < 8; ++i)
            value_row(*park_grid, 7 + i, factors[i].first, double_to_string(factors[i].second, 3).c_str(), "GRID_ENTRY_RIGHT");
        title_row(*park_grid, 15, "Distances & Wall Heights", weights);
        const int16_t three[3] = {2, 1, 1};
        // Three columns from row 16 to the end of the grid. No later row needs the two-column
        // layout, so it is not set back.
        park_grid->set_row_layout(3, three);
        park_grid->set_cell(0, 16, label("GRID_TITLE", "Direction"));
        park_grid->set_cell(1, 16, label("GRID_TITLE", "Distance"));
        park_grid->set_cell(2, 16, label("GRID_TITLE", "Wall Height"));
        // The order is that of the park's distances and wall_heights, from the left line round to
        // the right line; index 3 is centre field. The seven rows take 17 to 23.
        static const char* const directions[7] = {"Left Line",    "Left Field",  "Left-Center", "Center Field",
                                                  "Right-Center", "Right Field", "Right Line"};
        for (int32_t i = 0; i < 7; ++i) {
            park_grid->set_cell(0, 17 + i, label("PANEL_PROFILE_LABEL", directions[i]));
            park_grid->set_cell(1, 17 + i, label("GRID_ENTRY_LEFT", std::to_string(park->distances[i]) + " ft"));
            park_grid->set_cell(2, 17 + i, label("GRID_ENTRY_LEFT", std::to_string(park->wall_heights[i]) + " ft"));
        }
    }

    // The buttons are added only when the frame was made with holders for them. The colors button
    // uses the same id as the one in the editor, so both end in the same branch of the handler.
    if ((panel_frame->options & PANEL_FRAME_BOTTOM_HOLDERS) != 0) {
        if (commissioner) panel_frame->add_bottom_object(page_button("PANEL_ACTION_BUTTON", F_EDIT_PARK, "Edit Ballpark", 140));
        panel_frame->add_bottom_object(
            page_button("PANEL_ACTION_BUTTON", F_COLORS, "Manage Team Colors, Logos and Textures", 300));
    }
}

// Works in three steps: the colors button, then the permission test, then one case per field that
// checks its widget and stores the value. The object is the widget that raised the event. The
// result is 0 while this page stays, and PAGE_RESULT_REPLACED once another page has been opened.
int32_t TEAM_PAGE::handle_team_editor_event(WM_SCREEN_OBJECT* object, int32_t event) {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return 0;
    const bool commissioner = is_commissioner();
    // Stands ahead of the permission test because the button is offered below the panel to viewers
    // who are not commissioners too.
    if (event == F_COLORS) {
        if (team != nullptr) open_team_color_dialog(team->team_id);
        return 0;
    }
    // Names, nation and city for whoever sees the editor; the ballpark's name where its field is open;
    // everything else for a commissioner.
    const bool open_to_viewer = event == F_NAME || event == F_ABBR || event == F_NICKNAME || event == F_HISTORICAL_ID ||
                                event == F_FRANCHISE_ID || event == F_NATION || event == F_CITY_SEARCH ||
                                event == F_CITY || event == F_PARK_NAME;
    // Offline, a viewer who is not a commissioner may change the nine open fields but not, say,
    // the cash; online such a viewer may change none of them. The refresh after the message fills
    // the widgets from the stored values, so the refused entry does not remain on screen.
    if (!(commissioner || (open_to_viewer && !online()))) {
        open_message_box(0, "Information", "You are not allowed to edit this team.");
        request_refresh();
        return 0;
    }
    // Null when the event came from something other than a text field, such as a list box. The
    // text is then an empty string, and the cases that store text test the field first or, for the
    // city search, take the empty text as it is.
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
    const char* text = field != nullptr ? field->get_text() : "";
    // Returns 0 so that a case can report and leave in one statement. It only shows the message;
    // the callers use it before they store anything.
    auto refuse = [&](int32_t id, READ why, const char* takes) {
        open_message_box(0, "Information", refusal_text(field_caption(id), why, takes).c_str());
        return 0;
    };
    // May be null. The cases that use the owner test for that themselves, since an owner event is
    // not proof that the slot is filled.
    COACH* owner = owner_of(*team);
    switch (event) {
    case F_NAME:
    case F_ABBR:
    case F_NICKNAME:
    case F_HISTORICAL_ID:
    case F_FRANCHISE_ID: {
        if (field == nullptr) return 0;
        // All five arms are strings of the team itself, so the reference names the member and the
        // assignment below changes the team, not a copy. The last arm takes whatever is left: a
        // further id in the case list needs its own arm, or its text would land in the franchise
        // id.
        ZIRK_STRING& target = event == F_NAME           ? team->name
                              : event == F_ABBR         ? team->abbr
                              : event == F_NICKNAME     ? team->nickname
                              : event == F_HISTORICAL_ID ? team->historical_id
                                                         : team->historical_franchise_id;
        target = text;
        wm_refresh_all_areas();
        return 0;
    }
    case F_CITY_SEARCH:
        // Nothing of the team is changed here. The text is kept for the refresh, in which the
        // builder fills the city box from it.
        city_search_text = text;
        request_refresh();
        return 0;
    case F_NATION:
    case F_CITY: {
        auto* box = dynamic_cast<WM_LIST_BOX*>(object);
        // A negative value means that no item is selected; the team then stays as it is.
        if (box == nullptr || box->selected_value < 0) return 0;
        if (event == F_NATION) team->nation_id = static_cast<int32_t>(box->selected_value);
        else team->city_id = static_cast<int32_t>(box->selected_value);
        // A choice ends the search. If the text were kept, the next build would fill the city box
        // from the old search again instead of from the team's nation and city.
        city_search_text.clear();
        request_refresh();
        wm_refresh_all_areas();
        return 0;
    }
    case F_PARK: {
        auto* box = dynamic_cast<WM_LIST_BOX*>(object);
        // Only an id that the database can resolve is stored, so an empty selection cannot cut the
        // team off from its park.
        if (box == nullptr || db->get_park(static_cast<int32_t>(box->selected_value)) == nullptr) return 0;
        team->park_id = static_cast<int32_t>(box->selected_value);
        request_refresh();
        wm_refresh_all_areas();
        return 0;
    }
    case F_PREVENT_MOVES:
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object)) team->prevent_any_moves = box->is_checked() ? 1 : 0;
        return 0;
    case F_OWNER_BIRTH:
        if (const auto* selector = dynamic_cast<DATE_SELECTOR*>(object); selector != nullptr && owner != nullptr) {
            owner->date_of_birth = selector->get_date();
            // The age is stored beside the birth date, so it is worked out anew from the game's
            // date whenever the birth date changes. Without a world there is no date to count to,
            // and the old age stays.
            if (db->world != nullptr)
                owner->age = static_cast<int16_t>(CALENDAR_DATE::get_years_between(owner->date_of_birth, db->world->current_date));
        }
        return 0;
    case F_FAN_INTEREST:
    case F_FAN_MODIFIER:
    case F_FAN_LOYALTY:
    case F_MARKET:
    case F_MEDIA_YEARS:
    case F_OWNER_PATIENCE:
    case F_OWNER_SPENDING: {
        if (field == nullptr) return 0;
        if ((event == F_OWNER_PATIENCE || event == F_OWNER_SPENDING) && owner == nullptr) return 0;
        // The stored field's range; the documented clamps apply within it.
        const bool modifier = event == F_FAN_MODIFIER;
        const bool years = event == F_MEDIA_YEARS;
        // A negative number of years is refused, while a negative number in the other fields is
        // read and then clamped where the field has limits: -5 typed as fan loyalty is stored as
        // 0.
        const int64_t lowest = modifier ? INT16_MIN : years ? 0 : INT16_MIN;
        const int64_t highest = years ? INT16_MAX : INT16_MAX;
        int64_t number = 0;
        const READ read = read_whole_number(text, lowest, highest, number);
        // These fields report while the user is still typing, so an unfinished entry is passed
        // over in silence; a message here would interrupt the typing. The stored value stays until
        // a whole number can be read.
        if (read == READ::INCOMPLETE) return 0;
        if (read != READ::VALUE)
            return refuse(event, read, modifier ? "a whole number from -32768 to 32767"
                                      : years   ? "a whole number of years from 0 to 32767"
                                                : "a whole number");
        // The reader has already held the number within 16 bits, so neither this cast nor the
        // narrower ones below lose anything. A market of 25 is accepted and stored as 20, whereas
        // 40000 is refused with the message above.
        const auto value = static_cast<int32_t>(number);
        FINANCIAL_BLOCK& money = team->finances;
        switch (event) {
        case F_FAN_INTEREST: money.fan_interest = static_cast<int16_t>(std::clamp(value, 0, 100)); break;
        // The modifier has no narrower limits than its 16-bit field, so it is stored as read.
        case F_FAN_MODIFIER: money.fan_modifier = static_cast<int16_t>(value); break;
        case F_FAN_LOYALTY: money.fan_loyalty = static_cast<int16_t>(std::clamp(value, 0, 10)); break;
        case F_MARKET: money.market = static_cast<int16_t>(std::clamp(value, 0, 20)); break;
        case F_MEDIA_YEARS: money.media_contract_expires = value; break;
        // Patience is kept in the owner's spare_a and spending in spare_b. The owner is known to
        // exist here, because the test at the head of this case has already left when there is
        // none.
        case F_OWNER_PATIENCE: owner->spare_a = static_cast<int16_t>(std::clamp(value, 1, 10)); break;
        case F_OWNER_SPENDING: owner->spare_b = static_cast<int16_t>(std::clamp(value, 1, 10)); break;
        default: break;
        }
        return 0;
    }
    case F_CASH:
    case F_BUDGET:
    case F_MEDIA_CONTRACT:
    case F_MEDIA_REVENUE:
    case F_MERCHANDISING:
    case F_LAST_MERCHANDISING:
    case F_PLAYER_EXPENSES:
    case F_STAFF_EXPENSES: {
        if (field == nullptr) return 0;
        int32_t amount = 0;
        const READ read = read_money(text, true, amount);
        // As with the plain numbers, a half-typed amount is neither stored nor complained about.
        if (read == READ::INCOMPLETE) return 0;
        if (read != READ::VALUE) return refuse(event, read, "an amount of money such as $1,500");
        *money_target(*team, event) = amount;
        // Passes the stored amount back to the field, so that what it shows goes by the value kept
        // and not just by the keys typed.
        if (gs_game_database != nullptr) show_stored_money(*field, *gs_game_database, amount);
        return 0;
    }
    case F_PARK_NAME:
        // The name belongs to the park, not to the team, so any other team with the same park_id
        // gets the new name too. The field is live, so the name follows the typing.
        if (PARK* park = park_of(*team); park != nullptr && field != nullptr) park->name = text;
        return 0;
    case F_OWNER_FIRST:
    case F_OWNER_LAST:
        // An empty text is ignored, so an owner keeps the old first or last name when the field is
        // cleared.
        if (owner == nullptr || field == nullptr || text[0] == '\0') return 0;
        if (event == F_OWNER_FIRST) owner->set_first_name(text);
        else owner->set_last_name(text);
        return 0;
    case F_EDIT_PARK:
        // Only a commissioner gets this far, since the event is not among the open ones. A park
        // page that cannot be made ends the program.
        if (!open_park_page(team->park_id))
            fatal_error_exit("TEAM_PAGE::handle_page - unable to create PARK page");
        // Another page has taken this one's place. The caller is told so by the result, and
        // nothing of this page is used after the call that opened the other.
        return PAGE_RESULT_REPLACED;
    case F_OWNER_PROFILE:
        if (owner == nullptr) return 0;
        if (!open_page(COACH_PAGE_ID, owner->id, 1)) fatal_error_exit("TEAM_PAGE::handle_page - unable to create COACH page");
        return PAGE_RESULT_REPLACED;
    default: return 0;
    }
}
