// The game setup page's league tabs: "Names & Affiliations", and "Rules", "Options", "Historical" and
// "Strategy" built from the league settings table; the widget call-back that stores every report, the
// league events a setting puts into the calendar, and the minor leagues of the "Add Minor League" menu.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "creation/new_world.h"
#include "database/database.h"
#include "framework/placeholder_page.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/game_setup/game_setup_widgets.h"
#include "wm_date_selector.h"

using namespace game_setup_widgets;

bool game_setup_world_code(int32_t code);

namespace {

DATABASE* database() { return gs_game_database; }

constexpr int16_t equal2[2] = {1, 1};

// The league event types the settings put into the calendar.
enum SETUP_LEAGUE_EVENT : int32_t {
    EVENT_AMATEUR_DRAFT = 2,
    EVENT_POOL_PUBLISHED = 3,
    EVENT_RULE_5 = 4,
    EVENT_TRADING_DEADLINE = 5,
    EVENT_ROSTER_EXPANSION = 9,
    EVENT_SPRING_TRAINING = 11,
};

// The world's nations by short name A to Z (stable). A copy: the world's own list keeps its stored order.
std::vector<const NATION*> sorted_nations(const WORLD& world) {
    std::vector<const NATION*> nations;
    for (int32_t i = 0; i < world.nations.get_count(); ++i)
        if (const NATION* nation = world.nations.get_as<NATION>(i)) nations.push_back(nation);
    std::stable_sort(nations.begin(), nations.end(), [](const NATION* a, const NATION* b) {
        return std::string(a->short_name.c_str()) < std::string(b->short_name.c_str());
    });
    return nations;
}

const char* const level_names[] = {"Major League Level", "Triple A",      "Double A", "Single A",
                                   "Short Season A",     "Rookie League", "International",
                                   "Winter League",      "College",       "High School"};

void remove_from_parent(DATABASE& db, TEAM& team) {
    if (TEAM* parent = db.get_team(team.parent_team_id)) {
        for (int32_t& slot : parent->affiliates)
            if (slot == team.team_id) slot = 0;
    }
    team.parent_team_id = 0;
}

}  // namespace

// --- League events -------------------------------------------------------------------------------------

void apply_draft_events(DATABASE& db, LEAGUE& league) {
    WORLD& world = *db.world;
    world.delete_league_events(league.league_id, EVENT_AMATEUR_DRAFT);
    world.delete_league_events(league.league_id, EVENT_POOL_PUBLISHED);
    if (league.rules_amateur_draft == 0) return;
    const std::string abbr = league.abbr.c_str();
    world.add_league_event(league.draft_date, EVENT_AMATEUR_DRAFT, league.league_id,
                           (std::to_string(league.season_year) + " " + abbr + " First Year Player Draft").c_str());
    CALENDAR_DATE reveal = league.draft_date;
    reveal.subtract_days(30);
    if (reveal.is_earlier_than(world.current_date)) reveal = league.draft_date;
    world.add_league_event(reveal, EVENT_POOL_PUBLISHED, league.league_id,
                           (abbr + " First Year Player Draft Pool is published").c_str());
}

void apply_pool_reveal_event(DATABASE& db, LEAGUE& league) {
    WORLD& world = *db.world;
    CALENDAR_DATE reveal = league.draft_date;
    reveal.subtract_days(league.draft_pool_reveal_days);
    world.delete_league_events(league.league_id, EVENT_POOL_PUBLISHED);
    world.add_league_event(reveal, EVENT_POOL_PUBLISHED, league.league_id,
                           (std::string(league.abbr.c_str()) + " First Year Player Draft Pool Is Published").c_str());
}

void apply_trading_event(DATABASE& db, LEAGUE& league) {
    db.world->delete_league_events(league.league_id, EVENT_TRADING_DEADLINE);
    if (league.rules_trading != 0)
        db.world->add_league_event(league.trade_deadline_date, EVENT_TRADING_DEADLINE, league.league_id, "Trading Deadline");
}

void apply_roster_expansion_event(DATABASE& db, LEAGUE& league) {
    db.world->delete_league_events(league.league_id, EVENT_ROSTER_EXPANSION);
    if (league.rules_expanded_roster_limit != 0)
        db.world->add_league_event(league.roster_expand_date, EVENT_ROSTER_EXPANSION, league.league_id,
                                   (std::string(league.abbr.c_str()) + " Roster Expansion").c_str());
}

void apply_rule5_event(DATABASE& db, LEAGUE& league) {
    if (league.rules_rule_5 != 0) league.rule_5_draft_date.set_year(db.world->current_date.year);
    db.world->delete_league_events(league.league_id, EVENT_RULE_5);
    if (league.rules_rule_5 != 0)
        db.world->add_league_event(league.rule_5_draft_date, EVENT_RULE_5, league.league_id, "Rule 5 Draft");
}

void apply_spring_training_event(DATABASE& db, LEAGUE& league) {
    db.world->delete_league_events(league.league_id, EVENT_SPRING_TRAINING);
    if (league.rules_spring_training == 0) return;
    CALENDAR_DATE begins = league.start_date;
    begins.subtract_days(30);
    db.world->add_league_event(begins, EVENT_SPRING_TRAINING, league.league_id, "Spring Training begins");
}

std::string rule5_warning(const DATABASE& db, const LEAGUE& league) {
    if (db.world == nullptr || db.world->online_league_mode == 0 || league.rules_rule_5 == 0) return {};
    CALENDAR_DATE reveal = league.draft_date;
    reveal.subtract_days(league.draft_pool_reveal_days);
    if (league.rule_5_draft_date.is_earlier_than(league.draft_date) && reveal.is_earlier_than(league.rule_5_draft_date))
        return "The rule 5 draft is between the amateur draft pool reveal date and the amateur draft. Draft lists for "
               "the rule 5 draft will interfere with the amateur draft lists.";
    return {};
}

// --- Names & Affiliations ------------------------------------------------------------------------------

void GAME_SETUP_PAGE::build_names_tab(LEAGUE& league) {
    DATABASE& db = *database();
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    const int32_t half = w / 2;
    const auto self = reinterpret_cast<intptr_t>(this);
    const bool feeder = league.feeding_league_id != 0;
    const bool with_affiliation = league.parent_league_id != 0 && !feeder;
    const std::vector<const NATION*> nations = sorted_nations(*db.world);

    std::vector<TEAM*> parents;
    if (with_affiliation) {
        if (const LEAGUE* parent = db.get_league(league.parent_league_id)) {
            PTRARRAY list;
            parent->get_teams(list);
            for (int32_t i = 0; i < list.get_count(); ++i) parents.push_back(list.get_as<TEAM>(i));
            std::stable_sort(parents.begin(), parents.end(), [](const TEAM* a, const TEAM* b) {
                const int c = std::string(a->name.c_str()).compare(b->name.c_str());
                return c != 0 ? c < 0 : a->team_id < b->team_id;
            });
        }
    }

    left_grid = add_framed_grid_with_rows(frame, 0, 0, half - 1, std::max(h - 1, 10), 2, equal2, rows_in(h),
                                          get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    right_grid = add_framed_grid_with_rows(frame, half + 4, 0, w - 1, std::max(h - 1, 10), 2, equal2, rows_in(h),
                                           get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    const int32_t column = half / 2;
    GRID_ROWS rows(left_grid);
    rows.heading("Basic League Settings");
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
        parent->add_item("Not affiliated", 0, false);
        const PTRARRAY& leagues = db.world->leagues;
        for (int32_t i = 0; i < leagues.get_count(); ++i) {
            const LEAGUE* other = leagues.get_as<LEAGUE>(i);
            if (other == nullptr || other == &league || other->deleted != 0 || other->parent_league_id != 0) continue;
            parent->add_item(other->name.c_str(), other->league_id, false);
        }
        parent->select_value(league.parent_league_id, true);
        rows.setting("Parent League", parent);
    } else {
        const LEAGUE* fed = db.get_league(league.parent_league_id);
        rows.setting("Feeding League", GRID_ROWS::label(fed != nullptr ? fed->name.c_str() : " "));
    }
    rows.heading("League Name Setup");
    rows.setting("League Name", text_field(handle_callback, self, 200, league.name.c_str(), column));
    rows.setting("League Abbreviation", text_field(handle_callback, self, 400, league.abbr.c_str(), column));
    static const int16_t team_weights[4] = {3, 3, 1, 2};
    static const int16_t affiliation_weights[5] = {3, 3, 1, 2, 3};
    for (int32_t s = 0; s < std::min(league.sub_leagues.get_count(), 2); ++s) {
        SUB_LEAGUE& sub = *league.get_sub_league(s);
        const std::string number = std::to_string(s + 1);
        rows.setting(("Sub League " + number + " Name").c_str(), text_field(handle_callback, self, 201 + s, sub.name.c_str(), column));
        rows.setting(("Sub League " + number + " Abbreviation").c_str(),
                     text_field(handle_callback, self, 401 + s, sub.abbr.c_str(), column));
        for (int32_t d = 0; d < sub.divisions.get_count() && d < 50; ++d) {
            const DIVISION& division = *sub.get_division(d);
            rows.setting(("Division " + std::to_string(d + 1) + " Name").c_str(),
                         text_field(handle_callback, self, (s == 0 ? 250 : 301) + d, division.name.c_str(), column));
            std::vector<WM_SCREEN_OBJECT*> heads = {GRID_ROWS::label("Team Name", "GRID_TITLE_LEFT"),
                                                    GRID_ROWS::label("Team Nickname", "GRID_TITLE_LEFT"),
                                                    GRID_ROWS::label("Abbr.", "GRID_TITLE_LEFT"),
                                                    GRID_ROWS::label("Nation", "GRID_TITLE_LEFT")};
            if (with_affiliation) heads.push_back(GRID_ROWS::label("Affiliation", "GRID_TITLE_LEFT"));
            rows.cells(heads, with_affiliation ? affiliation_weights : team_weights);
            for (int32_t t = 0; t < division.get_team_count(); ++t) {
                TEAM* team = db.get_team(division.get_team_id(t));
                if (team == nullptr) continue;
                const int32_t id = team->team_id;
                std::vector<WM_SCREEN_OBJECT*> cells = {
                    text_field(handle_callback, self, 10000 + id, team->name.c_str(), half / 4),
                    text_field(handle_callback, self, 20000 + id, team->nickname.c_str(), half / 4),
                    text_field(handle_callback, self, 30000 + id, team->abbr.c_str(), half / 12)};
                WM_LIST_BOX* team_nation = list_box(page_handle_callback, SETUP_EVENT_TEAM_NATION, id, half / 6, true);
                for (const NATION* n : nations)
                    if (WM_BUTTON* item = team_nation->add_item(n->abbreviation.c_str(), n->nation_id, false))
                        item->set_image(n->flag);
                team_nation->select_value(team->nation_id, true);
                cells.push_back(team_nation);
                if (with_affiliation) {
                    WM_LIST_BOX* affiliation = list_box(handle_callback, self, 40000 + id, half / 4);
                    affiliation->add_item("None", 0, false);
                    for (const TEAM* parent : parents)
                        affiliation->add_item(DATABASE::get_team_full_name(parent).c_str(), parent->team_id, false);
                    affiliation->select_value(team->parent_team_id, true);
                    cells.push_back(affiliation);
                }
                rows.cells(cells, with_affiliation ? affiliation_weights : team_weights);
            }
        }
    }
    GRID_ROWS awards(right_grid);
    const int32_t right_column = (w - half - 4) / 2;
    awards.heading("Award Names Setup");
    awards.setting("Pitcher Award Name", text_field(handle_callback, self, 500, league.pitcher_award_name.c_str(), right_column));
    awards.setting("Hitter Award Name", text_field(handle_callback, self, 501, league.hitter_award_name.c_str(), right_column));
    awards.setting("Rookie Award Name", text_field(handle_callback, self, 502, league.rookie_award_name.c_str(), right_column));
    awards.setting("Defense Award Name", text_field(handle_callback, self, 503, league.defense_award_name.c_str(), right_column));
    awards.setting("Custom Award Name", text_field(handle_callback, self, 514, league.custom_award_name.c_str(), right_column));
    frame->add_child(left_grid, true);
    frame->add_child(right_grid, true);
}

int32_t GAME_SETUP_PAGE::on_names_code(WM_SCREEN_OBJECT* object, int32_t code) {
    DATABASE& db = *database();
    LEAGUE* chosen = league();
    if (chosen == nullptr) return 0;
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
    auto* list = dynamic_cast<WM_LIST_BOX*>(object);
    const char* text = field != nullptr ? field->get_text() : "";
    if (code == 25 && list != nullptr) {
        chosen->league_level = static_cast<uint8_t>(list->selected_value);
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
        if (chosen->parent_league_id == 0)
            for (TEAM* team : chosen->team_list()) remove_from_parent(db, *team);
        request_refresh();
        return 0;
    }
    if (code >= 40000 && code < 50000) {
        TEAM* team = db.get_team(code - 40000);
        if (team == nullptr || list == nullptr) return 0;
        remove_from_parent(db, *team);
        if (TEAM* parent = db.get_team(static_cast<int32_t>(list->selected_value))) {
            team->parent_team_id = parent->team_id;
            for (int32_t& slot : parent->affiliates) {
                if (slot == 0) {
                    slot = team->team_id;
                    break;
                }
            }
        }
        return 0;
    }
    if (field == nullptr) return 0;
    const auto allstar_team = [&](int32_t index) {
        return db.get_team(index == 0 ? chosen->allstar_team_id0 : chosen->allstar_team_id1);
    };
    if (code == 200) {
        chosen->name.assign(text);
        if (frame != nullptr) frame->set_title_text((std::string("Selected League: ") + text).c_str());
    } else if (code == 400) {
        chosen->abbr.assign(text);
    } else if (code >= 500 && code <= 503) {
        ZIRK_STRING* names[] = {&chosen->pitcher_award_name, &chosen->hitter_award_name, &chosen->rookie_award_name,
                                &chosen->defense_award_name};
        names[code - 500]->assign(text);
    } else if (code == 514) {
        chosen->custom_award_name.assign(text);
    } else if (code == 201 || code == 202) {
        if (SUB_LEAGUE* sub = chosen->get_sub_league(code - 201)) sub->name.assign(text);
        if (TEAM* team = allstar_team(code - 201)) team->name.assign(text);
    } else if (code == 401 || code == 402) {
        if (SUB_LEAGUE* sub = chosen->get_sub_league(code - 401)) sub->abbr.assign(text);
        if (TEAM* team = allstar_team(code - 401)) team->abbr.assign(text);
    } else if (code >= 250 && code < 300) {
        if (SUB_LEAGUE* sub = chosen->get_sub_league(0))
            if (DIVISION* division = sub->get_division(code - 250)) division->name.assign(text);
    } else if (code >= 301 && code <= 350) {
        if (SUB_LEAGUE* sub = chosen->get_sub_league(1))
            if (DIVISION* division = sub->get_division(code - 301)) division->name.assign(text);
    } else if (code >= 10000 && code < 40000) {
        TEAM* team = db.get_team(code % 10000);
        if (team == nullptr) return 0;
        if (code < 20000) {
            team->name.assign(text);
            team->city_id = db.get_city_id(text, team->nation_id);
        } else if (code < 30000) {
            team->nickname.assign(text);
        } else {
            team->abbr.assign(text);
        }
    }
    return 0;
}

// --- The settings tabs ---------------------------------------------------------------------------------

void GAME_SETUP_PAGE::build_settings_tab(LEAGUE& league, int32_t tab) {
    DATABASE& db = *database();
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    const auto self = reinterpret_cast<intptr_t>(this);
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
    if ((tab == SETUP_TAB_HISTORICAL || tab == SETUP_TAB_OPTIONS) && league.rules_financials == 0)
        league.import_adjusted_financials = 0;
    if (tab == SETUP_TAB_OPTIONS) {
        if (league.playoffs_disabled == 0 && league.league_playoffs.use_custom_playoffs == 0) league.setup_playoff_structure();
        if (league.allow_ghost_players != 0) league.block_fictional_players = 0;
    }
    left_grid = add_framed_grid_with_rows(frame, 0, 0, w - 1, std::max(h - 1, 10), 2, equal2, rows_in(h),
                                          get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    GRID_ROWS rows(left_grid);
    const int32_t first_year = db.world->current_date.year;
    static const int16_t three[3] = {1, 1, 1};
    std::vector<SETTING_CHOICE> choices;
    const std::vector<LEAGUE_SETTING_BINDING>& table = league_setting_bindings();
    const auto number_field = [&](const LEAGUE_SETTING_BINDING& binding, int32_t width) {
        WM_TEXT_EDIT* field = text_field(handle_callback, self, binding.code,
                                         league_setting_text(db, league, binding).c_str(), width);
        current_text_field = field;
        return field;
    };
    for (size_t index = 0; index < table.size(); ++index) {
        const LEAGUE_SETTING_BINDING& binding = table[index];
        if (binding.tab != table_tab) continue;
        if (binding.shown != nullptr && !binding.shown(league)) continue;
        if ((binding.rules & SETTING_TOTAL) != 0) {
            WM_SCREEN_OBJECT* beside = nullptr;
            if (index + 1 < table.size() && (table[index + 1].rules & SETTING_BESIDE) != 0 && table[index + 1].caption == nullptr) {
                beside = number_field(table[index + 1], w / 3);
                ++index;
            }
            rows.cells({GRID_ROWS::label(binding.caption), number_field(binding, w / 3), beside}, three);
            continue;
        }
        if ((binding.rules & SETTING_BESIDE) != 0) {
            rows.cells({GRID_ROWS::label(binding.caption), nullptr, number_field(binding, w / 3)}, three);
            continue;
        }
        switch (binding.control) {
        case SETTING_HEADING: rows.heading(binding.caption); break;
        case SETTING_HEADING_PAIR: {
            static const int16_t two_one[2] = {2, 1};
            rows.cells({GRID_ROWS::label(binding.caption, "GRID_TITLE_LEFT"), GRID_ROWS::label(binding.check_text, "GRID_TITLE_LEFT")},
                       two_one);
            break;
        }
        case SETTING_NOTE: rows.note(binding.caption); break;
        case SETTING_VALUE:
            rows.setting(binding.caption,
                         GRID_ROWS::label(std::to_string(static_cast<int64_t>(league_setting_value(league, binding))).c_str()));
            break;
        case SETTING_PLAYOFFS: {
            const LEAGUE_PLAYOFFS& playoffs = league.league_playoffs;
            static const std::vector<SETTING_CHOICE> best_of = {
                {"Best Of One", 1}, {"Best Of Three", 3}, {"Best Of Five", 5}, {"Best Of Seven", 7}, {"Best Of Nine", 9}};
            for (int32_t r = 1; r <= playoffs.max_round && r <= PLAYOFF_ROUND_COUNT; ++r) {
                rows.setting(("Name of Round " + std::to_string(r)).c_str(),
                             text_field(handle_callback, self, PLAYOFF_ROUND_NAME_CODE + r - 1, playoffs.round_names[r - 1].c_str(), w / 2));
                WM_LIST_BOX* list = list_box(handle_callback, self, PLAYOFF_BEST_OF_CODE + r - 1, w / 2);
                fill_list(*list, best_of, playoffs.best_of[r - 1]);
                rows.setting(("Best Of in Round " + std::to_string(r)).c_str(), list);
            }
            break;
        }
        case SETTING_YEAR_IMPORT: {
            choices.clear();
            binding.choices(league, choices);
            WM_LIST_BOX* list = list_box(page_handle_callback, SETUP_EVENT_IMPORT_YEAR, 0, w / 2);
            fill_list(*list, choices, 0);
            rows.setting(binding.caption, list);
            break;
        }
        case SETTING_POSITIONS: {
            rows.cells({GRID_ROWS::label("Position Modifiers", "GRID_TITLE_LEFT"), GRID_ROWS::label("Range", "GRID_TITLE_LEFT"),
                        GRID_ROWS::label("Errors", "GRID_TITLE_LEFT")},
                       three);
            // The nine fielding positions: the modifiers hold no designated hitter.
            for (int32_t p = 1; p <= 9; ++p) {
                rows.cells({GRID_ROWS::label(get_position_string(p, true, false).c_str()),
                            text_field(page_handle_callback, SETUP_EVENT_POSITION_RANGE, p,
                                       double_to_string(league.position_range_modifier[p], 3).c_str(), w / 3),
                            text_field(page_handle_callback, SETUP_EVENT_POSITION_ERRORS, p,
                                       double_to_string(league.position_error_modifier[p], 3).c_str(), w / 3)},
                           three);
            }
            rows.alone(new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), SETUP_EVENT_RESTORE_DEFAULTS, page_handle_callback,
                                     0, 0, -1, -1, "Restore Defaults", nullptr, 0, WM_BUTTON_CLICK));
            break;
        }
        case SETTING_LIST:
        case SETTING_FLAG_LIST: {
            choices.clear();
            binding.choices(league, choices);
            WM_LIST_BOX* list = list_box(handle_callback, self, binding.code, w / 2);
            const auto value = static_cast<int32_t>(league_setting_value(league, binding));
            fill_list(*list, choices, binding.control == SETTING_FLAG_LIST ? (value == 1 ? 1 : 0) : value);
            if (binding.enabled != nullptr && !binding.enabled(league)) list->set_enabled(false);
            rows.setting(binding.caption, list);
            break;
        }
        case SETTING_CHECK: {
            WM_CHECK_BOX* box = check_box(handle_callback, self, binding.code, binding.check_text,
                                          league_setting_value(league, binding) != 0);
            if (binding.enabled != nullptr && !binding.enabled(league)) box->set_enabled(false);
            if (binding.caption != nullptr) {
                rows.setting(binding.caption, box);
            } else {
                rows.alone(box);
            }
            break;
        }
        case SETTING_EVOLUTION: {
            rows.heading("Dynamically Evolving League");
            rows.alone(check_box(page_handle_callback, SETUP_EVENT_EVOLUTION, 0, "Enable automatic evolution of the league",
                                 league.evolution_enabled != 0));
            if (league.evolution_enabled == 0) break;
            rows.alone(GRID_ROWS::label("Select the things you want to change/happen from time to time:", "PANEL_PROFILE_LABEL"));
            for (int32_t first = 0; first < LEAGUE_EVOLUTION_TOPICS; first += 3) {
                std::vector<WM_SCREEN_OBJECT*> cells;
                for (int32_t k = first; k < first + 3 && k < LEAGUE_EVOLUTION_TOPICS; ++k)
                    cells.push_back(check_box(page_handle_callback, SETUP_EVENT_EVOLUTION_TOPIC, k, league_evolution_topics[k],
                                              league.evolution_item_enabled[k] != 0));
                while (cells.size() < 3) cells.push_back(nullptr);
                rows.cells(cells, three);
            }
            break;
        }
        case SETTING_DATE: {
            CALENDAR_DATE* date = nullptr;
            DATE_SELECTOR** keep = nullptr;
            const std::string setting = binding.setting;
            if (setting == "roster_expand_date") {
                date = &league.roster_expand_date;
                keep = &roster_expand_date_selector;
            } else if (setting == "trade_deadline_date") {
                date = &league.trade_deadline_date;
                keep = &trade_deadline_date_selector;
            } else if (setting == "draft_date") {
                date = &league.draft_date;
                keep = &draft_date_selector;
            } else if (setting == "allstar_date") {
                date = &league.allstar_date;
                keep = &allstar_date_selector;
            } else if (setting == "preferred_start_date") {
                date = &league.preferred_start_date;
                keep = &start_date_selector;
            }
            if (date == nullptr) break;
            auto* selector = new DATE_SELECTOR(0, page_handle_callback, w / 2 - 1, row_pitch() - 3, *date, first_year,
                                               first_year + 1, "DIALOG", 0);
            *keep = selector;
            rows.setting(binding.caption, selector);
            break;
        }
        default: rows.setting(binding.caption, number_field(binding, w / 2)); break;
        }
        // The custom playoffs' dialog opens from its button beside the switch.
        if (binding.code == 3073 && league.league_playoffs.use_custom_playoffs != 0)
            rows.alone(new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), self, handle_callback, 0, 0, -1, -1,
                                     "Customize Playoffs", nullptr, SETUP_EVENT_CUSTOMIZE_PLAYOFFS, WM_BUTTON_CLICK));
    }
    frame->add_child(left_grid, true);
}

int32_t GAME_SETUP_PAGE::on_date_selector(DATE_SELECTOR* selector) {
    LEAGUE* chosen = league();
    if (chosen == nullptr || selector == nullptr) return 0;
    DATABASE& db = *database();
    const CALENDAR_DATE date = selector->get_date();
    if (selector == roster_expand_date_selector) {
        chosen->roster_expand_date = date;
        apply_roster_expansion_event(db, *chosen);
    } else if (selector == trade_deadline_date_selector) {
        chosen->trade_deadline_date = date;
        apply_trading_event(db, *chosen);
    } else if (selector == draft_date_selector) {
        chosen->draft_date = date;
        apply_draft_events(db, *chosen);
    } else if (selector == allstar_date_selector) {
        chosen->allstar_date = date;
    } else if (selector == start_date_selector) {
        chosen->preferred_start_date = date;
        chosen->apply_start_date();
    }
    return 0;
}

// --- Storing a report ----------------------------------------------------------------------------------

int32_t GAME_SETUP_PAGE::on_league_setting(WM_SCREEN_OBJECT* object, const LEAGUE_SETTING_BINDING& binding) {
    DATABASE& db = *database();
    LEAGUE* chosen = league();
    if (chosen == nullptr) return 0;
    int32_t value = 0;
    const char* text = nullptr;
    if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) value = static_cast<int32_t>(list->selected_value);
    if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object)) value = box->is_checked() ? 1 : 0;
    if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object)) text = field->get_text();
    // A field emptied while the user retypes it changes nothing yet.
    if (text != nullptr && *text == '\0' && (binding.control == SETTING_INTEGER || binding.control == SETTING_REAL))
        return 0;
    if (text != nullptr) {
        const std::string problem = league_setting_input_problem(*chosen, binding, text);
        if (!problem.empty()) {
            open_message_box(0, "Error!", problem.c_str());
            return 0;
        }
    }
    std::string warning;
    if (!store_league_setting(db, *chosen, binding, value, text, &warning)) return 0;
    switch (binding.code) {
    case 1002: apply_roster_expansion_event(db, *chosen); break;
    case 1009: apply_draft_events(db, *chosen); break;
    case 1013: apply_pool_reveal_event(db, *chosen); break;
    case 1020: apply_trading_event(db, *chosen); break;
    case 1023:
        apply_rule5_event(db, *chosen);
        warning = rule5_warning(db, *chosen);
        break;
    case 1044: apply_spring_training_event(db, *chosen); break;
    case 3073:
        if (value == 0) chosen->reset_custom_playoffs();
        request_refresh();
        break;
    default: break;
    }
    if ((binding.rules & SETTING_REFRESH) != 0) request_refresh();
    if (!warning.empty())
        open_message_box(binding.code == 1012 ? 30000002 : 20000004, binding.code == 1012 ? "Warning!" : "Attention!",
                         warning.c_str());
    return 0;
}

int32_t GAME_SETUP_PAGE::add_minor_leagues(int32_t code) {
    DATABASE& db = *database();
    LEAGUE* chosen = league();
    if (chosen == nullptr || chosen->parent_league_id != 0) return 0;
    load_structure_from_league();
    std::vector<int32_t> levels;
    if (code == SETUP_CODE_ALL_MINOR_LEVELS) {
        levels = {2, 3, 4, 5, 6};
    } else {
        levels = {code - 11};
    }
    const int32_t before = db.world->leagues.get_count();
    ::add_minor_leagues(db, league_id, levels);
    // One level: the page shows the new league.
    if (levels.size() == 1 && db.world->leagues.get_count() > before)
        if (const LEAGUE* made = db.world->leagues.get_as<LEAGUE>(db.world->leagues.get_count() - 1)) league_id = made->league_id;
    request_refresh();
    return 0;
}

int32_t GAME_SETUP_PAGE::handle_callback(WM_SCREEN_OBJECT* object, intptr_t page_value, intptr_t code_value) {
    auto* page = reinterpret_cast<GAME_SETUP_PAGE*>(page_value);
    if (object == nullptr || page == nullptr) {
        error_msgbox("GAME_SETUP_PAGE::handle_callback - invalid object");
        return 0;
    }
    DATABASE* db = database();
    if (db == nullptr || db->world == nullptr) return 0;
    const SETTINGS_DATABASE_SCOPE scope(db);
    const auto code = static_cast<int32_t>(code_value);
    if (code > SETUP_CODE_LEAGUE_BUTTON && code < SETUP_CODE_LEAGUE_BUTTON + 1000) {
        page->league_id = code - SETUP_CODE_LEAGUE_BUTTON;
        page->load_structure_from_league();
        page->request_refresh();
        return 0;
    }
    if (code == SETUP_CODE_ADD_LEAGUE) {
        page->add_league_requested = 1;
        return 0;
    }
    if (code == SETUP_CODE_ALL_MINOR_LEVELS || (code >= 13 && code <= 17) || code == 20 || code == 21)
        return page->add_minor_leagues(code);
    if (code == 90134) {
        open_not_available_box("LEAGUE_COLOR_DIALOG");
        return 0;
    }
    if (code == SETUP_EVENT_CUSTOMIZE_PLAYOFFS) return page->open_playoff_dialog();
    if (game_setup_world_code(code)) return page->on_world_code(object, code);
    if (code == 25 || code == 26 || code == 1050 || (code >= 200 && code <= 202) || (code >= 250 && code <= 350) ||
        (code >= 400 && code <= 402) || (code >= 500 && code <= 503) || code == 514 || (code >= 10000 && code < 50000))
        return page->on_names_code(object, code);
    if ((code >= PLAYOFF_BEST_OF_CODE && code < PLAYOFF_BEST_OF_CODE + PLAYOFF_ROUND_COUNT) ||
        (code >= PLAYOFF_ROUND_NAME_CODE && code < PLAYOFF_ROUND_NAME_CODE + PLAYOFF_ROUND_COUNT)) {
        LEAGUE* chosen = page->league();
        if (chosen == nullptr) return 0;
        int32_t value = 0;
        const char* text = nullptr;
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) value = static_cast<int32_t>(list->selected_value);
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object)) text = field->get_text();
        bool refresh = false;
        if (store_playoff_round(*chosen, code, value, text, &refresh) && refresh) page->request_refresh();
        return 0;
    }
    if (const LEAGUE_SETTING_BINDING* binding = find_league_setting(code)) return page->on_league_setting(object, *binding);
    if (code == 2002)
        if (auto* selector = dynamic_cast<DATE_SELECTOR*>(object)) return page->on_date_selector(selector);
    return 0;
}
