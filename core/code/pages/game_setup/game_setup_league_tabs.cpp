// The game setup page's league tabs: "Names & Affiliations", and "Rules", "Options", "Historical" and
// "Strategy" built from the league settings table; the widget call-back that stores every report, the
// league events a setting puts into the calendar, and the minor leagues of the "Add Minor League" menu.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogs/league_color_dialog.h"
#include "creation/new_world.h"
#include "database/database.h"
#include "framework/grid_rows.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_average_ratings.h"
#include "model/league/league_codes.h"
#include "model/league/league_playoffs.h"
#include "model/league/league_totals.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/game_setup/game_setup_widgets.h"
#include "pages/new_game/league_settings_rows.h"
#include "simulation/day/world_day.h"
#include "wm_date_selector.h"

using namespace game_setup_widgets;

// Asked by handle_callback after the minor league codes and before the names, playoff and settings
// codes, so a code claimed here does not reach those later tests.
bool game_setup_world_code(int32_t code);

namespace {

// The order carries the meaning: build_names_tab stores index plus one as the league level, so
// "Double A" at index 2 is level 3. Inserting or swapping an entry would rename the levels of
// leagues that already hold a number.
const char* const level_names[] = {"Major League Level", "Triple A",      "Double A", "Single A",
                                   "Short Season A",     "Rookie League", "International",
                                   "Winter League",      "College",       "High School"};

}  // namespace

// Where the page's league settings rows report, and the selectors it keeps.
static LEAGUE_SETTINGS_PAGE setup_settings_page(GAME_SETUP_PAGE& page, WM_CALLBACK callback) {
    LEAGUE_SETTINGS_PAGE settings;
    settings.callback = callback;
    // The page travels through the widgets as an integer, and handle_callback casts it back to a
    // pointer. The page must therefore outlive the widgets built with these settings.
    settings.page = reinterpret_cast<intptr_t>(&page);
    settings.import_year_event = SETUP_EVENT_IMPORT_YEAR;
    settings.position_range_event = SETUP_EVENT_POSITION_RANGE;
    settings.position_errors_event = SETUP_EVENT_POSITION_ERRORS;
    settings.evolution_event = SETUP_EVENT_EVOLUTION;
    settings.evolution_topic_event = SETUP_EVENT_EVOLUTION_TOPIC;
    settings.team_nation_event = SETUP_EVENT_TEAM_NATION;
    settings.restore_defaults_event = SETUP_EVENT_RESTORE_DEFAULTS;
    settings.customize_playoffs_code = SETUP_EVENT_CUSTOMIZE_PLAYOFFS;
    // Without a loaded world first_year keeps the default of its struct, and the line below then
    // counts from that default.
    if (gs_game_database != nullptr && gs_game_database->world != nullptr)
        settings.first_year = gs_game_database->world->current_date.year;
    settings.start_last_year = settings.first_year + 1;
    // Addresses of the page's own members are handed over, not their present values.
    // on_date_selector builds these settings afresh and can still match the reporting selector
    // against the ones the tab was built with.
    settings.date_selectors[LEAGUE_DATE_ROSTER_EXPANSION] = &page.roster_expand_date_selector;
    settings.date_selectors[LEAGUE_DATE_TRADE_DEADLINE] = &page.trade_deadline_date_selector;
    settings.date_selectors[LEAGUE_DATE_DRAFT] = &page.draft_date_selector;
    settings.date_selectors[LEAGUE_DATE_ALLSTAR] = &page.allstar_date_selector;
    settings.date_selectors[LEAGUE_DATE_PREFERRED_START] = &page.start_date_selector;
    settings.last_number_field = &page.current_text_field;
    return settings;
}

// --- League events -------------------------------------------------------------------------------------

void apply_draft_events(DATABASE& db, LEAGUE& league, int32_t late_reveal_days) {
    // Both draft events are removed before anything is added, so calling this again after a change
    // of date or rule replaces the old entries instead of doubling them. With the amateur draft
    // off the function stops after the removal, which leaves the calendar without them.
    WORLD& world = *db.world;
    world.delete_league_events(league.league_id, EVENT_FIRST_YEAR_DRAFT);
    world.delete_league_events(league.league_id, EVENT_DRAFT_POOL_PUBLISHED);
    if (league.rules_amateur_draft == 0) return;
    const std::string abbr = league.abbr.c_str();
    world.add_league_event(league.draft_date, EVENT_FIRST_YEAR_DRAFT, league.league_id,
                           (std::to_string(league.season_year) + " " + abbr + " First Year Player Draft").c_str());
    // The pool is normally published 30 days before the draft. If that day has already passed,
    // late_reveal_days counts instead: for a draft on 10 June and a world date of 20 May, 11 May
    // is too early, and a value of 1 gives 9 June.
    CALENDAR_DATE reveal = league.draft_date;
    reveal.subtract_days(30);
    if (reveal.is_earlier_than(world.current_date)) {
        reveal = league.draft_date;
        reveal.subtract_days(late_reveal_days);
    }
    world.add_league_event(reveal, EVENT_DRAFT_POOL_PUBLISHED, league.league_id,
                           (abbr + " First Year Player Draft Pool is published").c_str());
}

// Replaces the pool event alone and leaves the draft event in place. The distance comes from the
// league's draft_pool_reveal_days rather than the fixed 30 days of apply_draft_events: 45 days
// before a draft on 10 June is 26 April.
void apply_pool_reveal_event(DATABASE& db, LEAGUE& league) {
    WORLD& world = *db.world;
    CALENDAR_DATE reveal = league.draft_date;
    reveal.subtract_days(league.draft_pool_reveal_days);
    world.delete_league_events(league.league_id, EVENT_DRAFT_POOL_PUBLISHED);
    world.add_league_event(reveal, EVENT_DRAFT_POOL_PUBLISHED, league.league_id,
                           (std::string(league.abbr.c_str()) + " First Year Player Draft Pool Is Published").c_str());
}

// The old deadline goes in either case and a new one is added only while trading is allowed, so
// the same call serves switching the rule on, switching it off and repeating it.
void apply_trading_event(DATABASE& db, LEAGUE& league) {
    db.world->delete_league_events(league.league_id, EVENT_TRADING_DEADLINE);
    if (league.rules_trading != 0)
        db.world->add_league_event(league.trade_deadline_date, EVENT_TRADING_DEADLINE, league.league_id, "Trading Deadline");
}

// An expanded roster limit of 0 means that rosters do not expand, so the event is removed and not
// added again.
void apply_roster_expansion_event(DATABASE& db, LEAGUE& league) {
    db.world->delete_league_events(league.league_id, EVENT_ROSTER_EXPANSION);
    if (league.rules_expanded_roster_limit != 0)
        db.world->add_league_event(league.roster_expand_date, EVENT_ROSTER_EXPANSION, league.league_id,
                                   (std::string(league.abbr.c_str()) + " Roster Expansion").c_str());
}

void apply_rule5_event(DATABASE& db, LEAGUE& league) {
    // The stored draft date is moved into the world's current year before the event is made from
    // it; day and month stay. With the rule off the stored date is left as it was.
    if (league.rules_rule_5 != 0) league.rule_5_draft_date.set_year(db.world->current_date.year);
    db.world->delete_league_events(league.league_id, EVENT_RULE_5_DRAFT);
    if (league.rules_rule_5 != 0)
        db.world->add_league_event(league.rule_5_draft_date, EVENT_RULE_5_DRAFT, league.league_id, "Rule 5 Draft");
}

void apply_spring_training_event(DATABASE& db, LEAGUE& league) {
    db.world->delete_league_events(league.league_id, EVENT_SPRING_TRAINING);
    if (league.rules_spring_training == 0) return;
    // Works on a copy, so the league's start date does not move. A season starting on 1 April gets
    // its spring training event on 2 March.
    CALENDAR_DATE begins = league.start_date;
    begins.subtract_days(30);
    db.world->add_league_event(begins, EVENT_SPRING_TRAINING, league.league_id, "Spring Training begins");
}

// Returns an empty string when there is nothing to warn about, which callers test before opening a
// message box. Only a world in online league mode with the rule 5 draft switched on can produce
// the text.
std::string rule5_warning(const DATABASE& db, const LEAGUE& league) {
    if (db.world == nullptr || db.world->online_league_mode == 0 || league.rules_rule_5 == 0) return {};
    // The conflict is a rule 5 draft inside the window from pool reveal to amateur draft. With the
    // draft on 10 June and a reveal 30 days earlier, on 11 May, a rule 5 draft on 20 May warns,
    // while one on 20 June does not.
    CALENDAR_DATE reveal = league.draft_date;
    reveal.subtract_days(league.draft_pool_reveal_days);
    if (league.rule_5_draft_date.is_earlier_than(league.draft_date) && reveal.is_earlier_than(league.rule_5_draft_date))
        return "The rule 5 draft is between the amateur draft pool reveal date and the amateur draft. Draft lists for "
               "the rule 5 draft will interfere with the amateur draft lists.";
    return {};
}

// --- Names & Affiliations ------------------------------------------------------------------------------

void GAME_SETUP_PAGE::build_names_tab(LEAGUE& league) {
    DATABASE& db = *gs_game_database;
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    const int32_t half = w / 2;
    const auto self = reinterpret_cast<intptr_t>(this);
    // A feeder league also has a parent_league_id, which names the league it feeds. The two flags
    // keep the cases apart: a feeder shows that league as a fixed label, and just a non-feeder
    // with a parent gets the affiliation rows.
    const bool feeder = league.feeding_league_id != 0;
    const bool with_affiliation = league.parent_league_id != 0 && !feeder;
    const std::vector<const NATION*> nations = nations_by_short_name(*db.world);

    // Stays empty for a league without affiliation, and also when the parent id finds no league;
    // the name rows are then built with no parent teams to offer.
    std::vector<TEAM*> parents;
    if (with_affiliation) {
        if (const LEAGUE* parent = db.get_league(league.parent_league_id)) {
            PTRARRAY list;
            parent->get_teams(list);
            for (int32_t i = 0; i < list.get_count(); ++i) parents.push_back(list.get_as<TEAM>(i));
            sort_teams_by_name(parents);
        }
    }

    // The lower bound of 10 keeps the grid's bottom edge below its top when the frame's centre is
    // very small. The left grid ends at half - 1 and the right one starts at half + 4, which
    // leaves a narrow gap between them.
    left_grid = add_framed_grid_with_rows(frame, 0, 0, half - 1, std::max(h - 1, 10), 2, EQUAL_TWO_COLUMNS, rows_in(h),
                                          get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    right_grid = add_framed_grid_with_rows(frame, half + 4, 0, w - 1, std::max(h - 1, 10), 2, EQUAL_TWO_COLUMNS, rows_in(h),
                                           get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    const int32_t column = half / 2;
    GRID_ROWS rows(left_grid);
    rows.heading("Basic League Settings");
    // The number given to each box is the code it reports with; on_names_code tests for 25, 26 and
    // 1050, so the two places must change together.
    WM_LIST_BOX* level = list_box(handle_callback, self, 25, column);
    for (int32_t l = 1; l <= 10; ++l) level->add_item(level_names[l - 1], l, false);
    level->select_value(league.league_level, true);
    rows.setting("League Level", level);
    WM_LIST_BOX* nation = list_box(handle_callback, self, 26, column, true);
    for (const NATION* n : nations)
        if (WM_BUTTON* item = nation->add_item(n->name.c_str(), n->nation_id, false)) item->set_image(n->flag);
    nation->select_value(league.nation_id, true);
    rows.setting("League Nation", nation);
    if (!feeder) {
        WM_LIST_BOX* parent = list_box(handle_callback, self, 1050, column);
        // The value 0 stands for no parent, the same 0 that on_names_code takes as the order to
        // unlink the teams.
        parent->add_item("Not affiliated", 0, false);
        const PTRARRAY& leagues = db.world->leagues;
        for (int32_t i = 0; i < leagues.get_count(); ++i) {
            const LEAGUE* other = leagues.get_as<LEAGUE>(i);
            // A league cannot be its own parent, and a league that has a parent itself is not
            // offered. This keeps the choice to two tiers, a top-level league and the leagues
            // directly under it.
            if (other == nullptr || other == &league || other->deleted != 0 || other->parent_league_id != 0) continue;
            parent->add_item(other->name.c_str(), other->league_id, false);
        }
        parent->select_value(league.parent_league_id, true);
        rows.setting("Parent League", parent);
    } else {
        const LEAGUE* fed = db.get_league(league.parent_league_id);
        // A blank label is shown if the fed league cannot be found, so the row still has something
        // to hold.
        rows.setting("Feeding League", GRID_ROWS::label(fed != nullptr ? fed->name.c_str() : " "));
    }
    rows.heading("League Name Setup");
    rows.setting("League Name", text_field(handle_callback, self, 200, league.name.c_str(), column));
    rows.setting("League Abbreviation", text_field(handle_callback, self, 400, league.abbr.c_str(), column));
    const LEAGUE_SETTINGS_PAGE settings = setup_settings_page(*this, handle_callback);
    add_league_name_rows(rows, db, league, half, LEAGUE_NAME_ROWS_LAYOUT{}, with_affiliation, parents, nations, settings);
    GRID_ROWS awards(right_grid);
    // The column is half the width of the right grid, after the gap is taken off: a frame 1000
    // wide gives (1000 - 500 - 4) / 2 = 248, against 250 on the left.
    add_award_name_rows(awards, league, (w - half - 4) / 2, settings);
    frame->add_child(left_grid, true);
    frame->add_child(right_grid, true);
}

// Receives the reports that handle_callback sorts to the names tab. The level, nation and parent
// lists are handled here; the remaining codes go to store_league_name, which decides whether the
// code is one of its own.
int32_t GAME_SETUP_PAGE::on_names_code(WM_SCREEN_OBJECT* object, int32_t code) {
    DATABASE& db = *gs_game_database;
    LEAGUE* chosen = league();
    if (chosen == nullptr) return 0;
    // The report may come from either kind of widget, and the cast that does not fit gives null.
    // The branches below test the pointer they need, and text falls back to an empty string, so it
    // can be joined to the title.
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
    auto* list = dynamic_cast<WM_LIST_BOX*>(object);
    const char* text = field != nullptr ? field->get_text() : "";
    if (code == 25 && list != nullptr) {
        chosen->league_level = static_cast<uint8_t>(list->selected_value);
        // Runs after the new level is stored. The teams hold a level of their own, so the loop
        // below copies the league's level to them; without it league and teams would disagree.
        chosen->set_ml_equivalencies();
        for (TEAM* team : chosen->team_list()) team->level = chosen->league_level;
        return 0;
    }
    if (code == 26 && list != nullptr) {
        chosen->nation_id = static_cast<int32_t>(list->selected_value);
        request_refresh();
        return 5;
    }
    if (code == 1050 && list != nullptr) {
        chosen->parent_league_id = static_cast<int32_t>(list->selected_value);
        // Becoming unaffiliated also cuts the link of each team to its parent club, since those
        // links would otherwise point into a league that is no longer the parent.
        if (chosen->parent_league_id == 0)
            for (TEAM* team : chosen->team_list()) unlink_from_parent(db, *team);
        // The affiliation rows exist only for a league with a parent, so the tab has to be built
        // anew after this choice.
        request_refresh();
        return 0;
    }
    std::string problem;
    // A report from a list box ends here once it is stored, because the input message and the
    // title below concern typed text.
    if (!store_league_name(db, *chosen, code, object, &problem) || field == nullptr) return 0;
    if (!problem.empty()) return refuse_input(problem);
    // The frame's title repeats the league name, so it follows the field as soon as a new name has
    // been accepted.
    if (code == 200 && frame != nullptr) frame->set_title_text((std::string("Selected League: ") + text).c_str());
    return 0;
}

// --- The settings tabs ---------------------------------------------------------------------------------

void GAME_SETUP_PAGE::build_settings_tab(LEAGUE& league, int32_t tab) {
    // Building a tab also writes to the league: settings that contradict each other are corrected
    // first, and the rows are made afterwards so that they show the corrected values.
    DATABASE& db = *gs_game_database;
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    // The tab number doubles as the number of the settings table's tab. The exception is the rules
    // tab of a league with a parent, which has its own set of rows.
    uint8_t table_tab = static_cast<uint8_t>(tab);
    if (tab == SETUP_TAB_RULES) {
        if (league.parent_league_id != 0) {
            table_tab = SETTING_TAB_RULES_AFFILIATED;
        } else {
            // The corrections a build makes: the expanded limit is never below the active one, a 40-man
            // roster needs minor leagues, and picks cannot be traded without an amateur draft.
            if (league.rules_expanded_roster_limit != 0 && league.rules_expanded_roster_limit < league.rules_active_roster_limit)
                league.rules_expanded_roster_limit = league.rules_active_roster_limit;
            if (!league_has_affiliates(league)) league.rules_secondary_roster_limit = 0;
            if (league.rules_amateur_draft == 0) league.rules_draft_pick_trading = 0;
        }
    }
    // Adjusted financials have no meaning while the financial system is off, so the option is
    // cleared before either tab that is concerned gets built.
    if ((tab == SETUP_TAB_HISTORICAL || tab == SETUP_TAB_OPTIONS) && league.rules_financials == 0)
        league.import_adjusted_financials = 0;
    if (tab == SETUP_TAB_HISTORICAL) correct_locked_expansion_mode(league);
    if (tab == SETUP_TAB_OPTIONS) {
        // The standard playoff structure is set up again each time the options tab is built. A
        // league with custom playoffs is passed over, which keeps its own structure, and so is one
        // with playoffs disabled.
        if (league.playoffs_disabled == 0 && league.league_playoffs.use_custom_playoffs == 0) league.setup_playoff_structure();
        // Allowing ghost players takes precedence over blocking fictional ones, so the two options
        // are not both on when the rows appear.
        if (league.allow_ghost_players != 0) league.block_fictional_players = 0;
    }
    LEAGUE_SETTINGS_PAGE settings = setup_settings_page(*this, handle_callback);
    // Two grids side by side: a top-level league's rules and its financial rules, the league's options and its
    // schedule and playoff options, the strategy and the league totals, the historical progressing options and the
    // player ratings. A minor league's few rules take one grid.
    if (tab != SETUP_TAB_RULES || league.parent_league_id == 0) {
        // The historical tab's player ratings, whose longest box ("... after each season for historical
        // accuracy") takes the wider part; the other tabs in halves.
        const int32_t half = tab == SETUP_TAB_HISTORICAL ? w * 9 / 20 : w / 2;
        left_grid = add_framed_grid_with_rows(frame, 0, 0, half - 1, std::max(h - 1, 10), 2, EQUAL_TWO_COLUMNS,
                                              rows_in(h), get_style_set("GRID_BLUE_FILL_LINES"),
                                              get_style_set("TABLE_SCROLLBAR"));
        right_grid = add_framed_grid_with_rows(frame, half + 4, 0, w - 1, std::max(h - 1, 10), 2, EQUAL_TWO_COLUMNS,
                                               rows_in(h), get_style_set("GRID_BLUE_FILL_LINES"),
                                               get_style_set("TABLE_SCROLLBAR"));
        GRID_ROWS left(left_grid);
        // The same table tab is passed twice, and grid_part selects which share of its rows goes
        // into the grid. The settings object is reused, so the part has to be set before each of
        // the two calls.
        settings.grid_part = 1;
        add_league_settings_rows(left, db, league, table_tab, half, settings);
        GRID_ROWS right(right_grid);
        settings.grid_part = 2;
        add_league_settings_rows(right, db, league, table_tab, w - half - 4, settings);
        frame->add_child(left_grid, true);
        frame->add_child(right_grid, true);
        return;
    }
    left_grid = add_framed_grid_with_rows(frame, 0, 0, w - 1, std::max(h - 1, 10), 2, EQUAL_TWO_COLUMNS, rows_in(h),
                                          get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    GRID_ROWS rows(left_grid);
    add_league_settings_rows(rows, db, league, table_tab, w, settings);
    frame->add_child(left_grid, true);
}

int32_t GAME_SETUP_PAGE::on_date_selector(DATE_SELECTOR* selector) {
    LEAGUE* chosen = league();
    if (chosen == nullptr || selector == nullptr) return 0;
    DATABASE& db = *gs_game_database;
    WORLD& world = *db.world;
    // The date selectors report with one common code, so the kind of date is found by comparing
    // the reporting selector with those the page keeps.
    const LEAGUE_DATE_KIND kind = league_date_kind(setup_settings_page(*this, handle_callback), selector);
    // Stores the date before the switch, because the cases build their calendar events from the
    // league's fields and not from the selector. The result tells whether the draft date had to be
    // moved away from the chosen day.
    const bool draft_moved = store_league_date(*chosen, kind, selector->get_date());
    switch (kind) {
    case LEAGUE_DATE_ROSTER_EXPANSION:
        world.delete_league_events(chosen->league_id, EVENT_ROSTER_EXPANSION);
        world.add_league_event(chosen->roster_expand_date, EVENT_ROSTER_EXPANSION, chosen->league_id,
                               (std::string(chosen->abbr.c_str()) + " Roster Expansion").c_str());
        break;
    case LEAGUE_DATE_PREFERRED_START:
        // A preferred start in a past year is lifted to the current one: 2023 becomes 2025 in a
        // world that stands in 2025. This must come before apply_start_date, which is followed by
        // the new season events.
        if (chosen->preferred_start_date.year < world.current_date.year)
            chosen->preferred_start_date.set_year(world.current_date.year);
        chosen->apply_start_date();
        chosen->create_season_events(true);
        break;
    case LEAGUE_DATE_DRAFT: {
        // The stored date now differs from the one the selector shows, so the tab is rebuilt along
        // with the message.
        if (draft_moved) {
            open_message_box(20000018, "Information", "The draft is only possible in March or later!");
            request_refresh();
        }
        // The warning only informs. The chosen date stays, and the draft events are still renewed
        // below.
        const std::string warning = rule5_warning(db, *chosen);
        if (!warning.empty()) open_message_box(20000004, "Attention!", warning.c_str());
        if (chosen->rules_amateur_draft != 0) apply_draft_events(db, *chosen, 1);
        break;
    }
    case LEAGUE_DATE_TRADE_DEADLINE:
        // A deadline that lies ahead again clears the league's trading_deadline mark; a date that
        // is not later than today leaves the mark unchanged.
        if (chosen->trade_deadline_date.is_later_than(world.current_date)) chosen->trading_deadline = 0;
        world.delete_league_events(chosen->league_id, EVENT_TRADING_DEADLINE);
        world.add_league_event(chosen->trade_deadline_date, EVENT_TRADING_DEADLINE, chosen->league_id, "Trading Deadline");
        break;
    case LEAGUE_DATE_ALLSTAR:
        // The teams come first, then the game, then its events, as each step builds on the one
        // before. Teams that both exist already are kept.
        if (chosen->allstar_team_id0 == 0 || chosen->allstar_team_id1 == 0) chosen->create_allstar_teams();
        chosen->schedule_allstar_game();
        chosen->make_allstar_game_events();
        wm_refresh_all_areas();
        request_refresh();
        break;
    default: break;
    }
    return 0;
}

// --- Storing a report ----------------------------------------------------------------------------------

int32_t GAME_SETUP_PAGE::on_league_setting(WM_SCREEN_OBJECT* object, const LEAGUE_SETTING_BINDING& binding) {
    // Takes a report for a setting from the table through four stages: read the widget, check
    // typed text, store the value, then carry out what the change means for calendar, ratings and
    // rosters. A report that fails to pass a stage ends there with no follow-up.
    DATABASE& db = *gs_game_database;
    LEAGUE* chosen = league();
    if (chosen == nullptr) return 0;
    // List and check boxes deliver a number and text fields a string. text stays null for the
    // boxes, which lets the storing function tell the two apart.
    int32_t value = 0;
    const char* text = nullptr;
    if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) value = static_cast<int32_t>(list->selected_value);
    if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object)) value = box->is_checked() ? 1 : 0;
    if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object)) {
        text = field->get_text();
        // Checked against the setting's range as it is typed (an emptied field waits for the new number).
        const LEAGUE_FIELD target = binding.field != nullptr ? binding.field(*chosen) : LEAGUE_FIELD{};
        // A nonzero firing marks the entry as finished. Before that the text may be half typed,
        // such as a "1" on the way to "15", and must not be judged as a final number.
        const bool complete = field->firing != 0;
        const TYPED_NUMBER checked = typed_field_memory().follow(
            target, field, complete, check_league_setting_text(*chosen, binding, text, complete));
        // While the entry is still awaited nothing is stored, so the event changes and the roster
        // pass below do not run on an unfinished number.
        if (checked.verdict == TYPED_WAIT) return 0;
        // The setting keeps the value it had before the typing, which the field shows again.
        if (checked.verdict == TYPED_REFUSED) return refuse_input(checked.message);
    }
    std::string warning;
    // A value that was not stored causes no events, warnings or roster changes.
    if (!store_league_setting(db, *chosen, binding, value, text, &warning)) return 0;
    show_stored_league_money(dynamic_cast<WM_TEXT_EDIT*>(object), db, *chosen, binding);
    switch (binding.code) {
    case 1002: apply_roster_expansion_event(db, *chosen); break;
    case 1009: apply_draft_events(db, *chosen); break;
    case 1013:
        // The calendar shows the pool's new day.
        apply_pool_reveal_event(db, *chosen);
        wm_refresh_all_areas();
        break;
    case 1020: apply_trading_event(db, *chosen); break;
    case 1023:
        // The order matters: this call may move the rule 5 draft into the current year, and the
        // warning must compare that new date with the amateur draft.
        apply_rule5_event(db, *chosen);
        warning = rule5_warning(db, *chosen);
        break;
    case 1044:
        apply_spring_training_event(db, *chosen);
        wm_refresh_all_areas();
        break;
    case 3064:
    case 2319:
    case 2320:
        // The ratings base changed: the league totals of the last season and the average ratings anew; the
        // players keep their ratings until the league's next recalculation.
        chosen->season_year -= 1;
        // The totals are computed with season_year lowered by one, for example 2024 in a 2025
        // season. The year is put back directly afterwards, before the average ratings are
        // computed, and any early exit added between the two steps would leave the league a year
        // behind.
        compute_league_totals(*chosen, db.players);
        chosen->season_year += 1;
        compute_league_average_ratings(*chosen);
        request_refresh();
        break;
    case 3073:
        // Switching custom playoffs off drops the custom structure; switching them on keeps what
        // is there. The refresh follows in both cases, as the playoff rows depend on the choice.
        if (value == 0) chosen->reset_custom_playoffs();
        request_refresh();
        break;
    case 3071:
        // The computer's clubs choose their pitchers' roles and their players' positions on the new basis.
        for (TEAM* team : chosen->team_list())
            if (team->human_team == 0) team->rebuild_lineups_and_staff();
        warning = "All AI-controlled teams have been properly modified.";
        break;
    default: break;
    }
    // Limits the computer's clubs must keep: each club is brought within them at once.
    static const int32_t roster_rules[] = {1000, 1001, 1002, 1004, 1005, 1006, 1007, 1008, 1014, 1015, 1016, 3003, 3078};
    // Runs after the switch, so a code may have both effects: 1002 renews the roster expansion
    // event and then also sends the teams through roster management.
    if (std::find(std::begin(roster_rules), std::end(roster_rules), binding.code) != std::end(roster_rules))
        WORLD_DAY(db).run_roster_management_for_all_teams(1);
    if ((binding.rules & SETTING_REFRESH) != 0) request_refresh();
    // The text may come from the storing step or from one of the cases above; codes 1023 and 3071
    // overwrite what the storing step wrote. The binding's code then picks the box number and its
    // title.
    if (!warning.empty())
        open_message_box(binding.code == 1012 ? 30000002 : 20000004,
                         binding.code == 1012 ? "Warning!" : binding.code == 3071 ? "Information" : "Attention!",
                         warning.c_str());
    return 0;
}

// Only a league without a parent can receive minor leagues, which matches the two tiers that the
// parent list on the names tab allows.
int32_t GAME_SETUP_PAGE::add_minor_leagues(int32_t code) {
    DATABASE& db = *gs_game_database;
    LEAGUE* chosen = league();
    if (chosen == nullptr || chosen->parent_league_id != 0) return 0;
    load_structure_from_league();
    std::vector<int32_t> levels;
    if (code == SETUP_CODE_ALL_MINOR_LEVELS) {
        levels = {2, 3, 4, 5, 6};
    } else {
        // The menu codes lie 11 above the league level: 13 gives level 2, Triple A, 17 gives level
        // 6, Rookie League, and 20 and 21 give levels 9 and 10, College and High School.
        levels = {code - 11};
    }
    LEAGUE_STRUCTURE structure;
    // Copies the page's structure numbers, which load_structure_from_league has just brought in
    // line with the chosen league. Without that earlier call the new leagues could be shaped after
    // another league's numbers.
    std::copy(std::begin(structure_buffer), std::end(structure_buffer), structure.values);
    // The count is taken beforehand to detect whether a league was really added. If it grew, the
    // last entry of the list is taken as the new one; otherwise the page stays on the present
    // league.
    const int32_t before = db.world->leagues.get_count();
    // The leading colons call the free function; without them the name would mean this method.
    const std::string text = ::add_minor_leagues(db, league_id, structure, levels);
    // One level: the page shows the new league.
    if (levels.size() == 1 && db.world->leagues.get_count() > before)
        if (const LEAGUE* made = db.world->leagues.get_as<LEAGUE>(db.world->leagues.get_count() - 1)) league_id = made->league_id;
    if (!text.empty()) open_message_box(30000008, "Information", text.c_str());
    wm_refresh_all_areas();
    request_refresh();
    return 0;
}

// Sorts each report by its code and passes it to one handler. The tests run from top to bottom and
// the first match wins, so a new code must be checked against the ranges above it as well as the
// settings table.
int32_t GAME_SETUP_PAGE::handle_callback(WM_SCREEN_OBJECT* object, intptr_t page_value, intptr_t code_value) {
    auto* page = reinterpret_cast<GAME_SETUP_PAGE*>(page_value);
    if (object == nullptr || page == nullptr) {
        error_msgbox("GAME_SETUP_PAGE::handle_callback - invalid object");
        return 0;
    }
    DATABASE* db = gs_game_database;
    if (db == nullptr || db->world == nullptr) return 0;
    // A named local lasts until the function returns, so the scope covers whichever handler is
    // called below. An unnamed temporary would end on this same line.
    const SETTINGS_DATABASE_SCOPE scope(db);
    const auto code = static_cast<int32_t>(code_value);
    // A league button carries its league's id in the code, as an offset from
    // SETUP_CODE_LEAGUE_BUTTON. Both ends are excluded, so ids from 1 to 999 fit.
    if (code > SETUP_CODE_LEAGUE_BUTTON && code < SETUP_CODE_LEAGUE_BUTTON + 1000) {
        page->league_id = code - SETUP_CODE_LEAGUE_BUTTON;
        // The structure numbers belong to the selected league, so they are loaded right after the
        // switch and before the page is drawn again.
        page->load_structure_from_league();
        page->request_refresh();
        return 0;
    }
    if (code == SETUP_CODE_ADD_LEAGUE) {
        // Only leaves a mark on the page; the league is not created inside the call-back.
        page->add_league_requested = 1;
        return 0;
    }
    if (code == SETUP_CODE_ALL_MINOR_LEVELS || (code >= 13 && code <= 17) || code == 20 || code == 21)
        return page->add_minor_leagues(code);
    if (code == 90134) {
        if (LEAGUE* chosen = page->league()) open_league_color_dialog(chosen->league_id);
        return 0;
    }
    if (code == SETUP_EVENT_CUSTOMIZE_PLAYOFFS) return page->open_playoff_dialog();
    if (game_setup_world_code(code)) return page->on_world_code(object, code);
    if (code == 25 || code == 26 || code == 1050 || (code >= 200 && code <= 202) || (code >= 250 && code <= 350) ||
        (code >= 400 && code <= 402) || (code >= 500 && code <= 503) || code == 514 || (code >= 10000 && code < 50000))
        return page->on_names_code(object, code);
    // Each playoff round has its own code, counted up from a base, one series for the series
    // lengths and one for the round names. The upper end is excluded, so PLAYOFF_ROUND_COUNT
    // rounds fit in each.
    if ((code >= PLAYOFF_BEST_OF_CODE && code < PLAYOFF_BEST_OF_CODE + PLAYOFF_ROUND_COUNT) ||
        (code >= PLAYOFF_ROUND_NAME_CODE && code < PLAYOFF_ROUND_NAME_CODE + PLAYOFF_ROUND_COUNT)) {
        LEAGUE* chosen = page->league();
        if (chosen == nullptr) return 0;
        int32_t value = 0;
        const char* text = nullptr;
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) value = static_cast<int32_t>(list->selected_value);
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object)) text = field->get_text();
        bool refresh = false;
        // The storing function reports through refresh whether the rows have to be rebuilt; a
        // plain change of name or length can leave the page standing.
        if (store_playoff_round(*chosen, code, value, text, &refresh) && refresh) page->request_refresh();
        return 0;
    }
    // The table is searched after the fixed codes and ranges, so a setting whose code falls inside
    // one of those would be handled there and not here.
    if (const LEAGUE_SETTING_BINDING* binding = find_league_setting(code)) return page->on_league_setting(object, *binding);
    // The date selectors share this code and are told apart later by their pointer. An object of
    // another type falls through to the plain return, as does an unknown code.
    if (code == 2002)
        if (auto* selector = dynamic_cast<DATE_SELECTOR*>(object)) return page->on_date_selector(selector);
    return 0;
}
