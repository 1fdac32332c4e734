// The league settings rows both league editors show, and the stores of their names and dates.
#include "pages/new_game/league_settings_rows.h"

#include <algorithm>
#include <string>
#include <utility>

#include "database/database.h"
#include "framework/page_base.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/team/team_identity.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "wm_date_selector.h"

using namespace new_game_widgets;

namespace {

// Equal weights for rows of three cells. The evolution topics use them in either grid width; the
// other rows of three use them only when the page has a single full-width grid.
constexpr int16_t three[3] = {1, 1, 1};

// The dates by the table's setting names.
LEAGUE_DATE_KIND date_kind_of(const char* setting) {
    // A null name becomes an empty string, which matches none of the names below and so ends in
    // LEAGUE_DATE_KINDS instead of building a string from null.
    const std::string name = setting != nullptr ? setting : "";
    if (name == "roster_expand_date") return LEAGUE_DATE_ROSTER_EXPANSION;
    if (name == "trade_deadline_date") return LEAGUE_DATE_TRADE_DEADLINE;
    if (name == "draft_date") return LEAGUE_DATE_DRAFT;
    if (name == "allstar_date") return LEAGUE_DATE_ALLSTAR;
    if (name == "preferred_start_date") return LEAGUE_DATE_PREFERRED_START;
    // LEAGUE_DATE_KINDS, the end of the enumeration, doubles as "no such date": the date row is
    // then left out, and store_league_date stores nothing for it.
    return LEAGUE_DATE_KINDS;
}

}  // namespace

// The parent is looked up through parent_team_id, so the id may only be cleared after
// remove_affiliate has run. It is cleared even when no parent was found, which leaves no stale id
// behind.
void unlink_from_parent(DATABASE& database, TEAM& team) {
    // In the world played the club's players and coaches go back to the club's own organisation.
    if (TEAM* parent = database.get_team(team.parent_team_id))
        remove_affiliate(*parent, team.team_id, &database == gs_game_database);
    team.parent_team_id = 0;
}

// Moves a club to another parent: the old link goes first, then the new one is tried.
// parent_team_id is therefore 0 whenever the new link fails, whether the parent is unknown, is the
// club itself or has no free slot; the former parent is not restored.
void link_to_parent(DATABASE& database, TEAM& team, int32_t parent_id) {
    unlink_from_parent(database, team);
    TEAM* parent = database.get_team(parent_id);
    // A club can be offered in the list of parents it chooses from, so linking it to itself is
    // turned down here.
    if (parent == nullptr || parent == &team) return;
    // The parent lists the club in a free slot and becomes its players' and coaches' organisation; a parent
    // whose slots are all taken takes no further club.
    if (add_affiliate(*parent, team.team_id, &database == gs_game_database)) team.parent_team_id = parent->team_id;
}

// The result holds pointers to the world's own nations, not copies, so it may only be used while
// those objects stay in place. Entries that yield no nation are passed over, and the result can be
// shorter than the world's list.
std::vector<const NATION*> nations_by_short_name(const WORLD& world) {
    std::vector<const NATION*> nations;
    for (int32_t i = 0; i < world.nations.get_count(); ++i)
        if (const NATION* nation = world.nations.get_as<NATION>(i)) nations.push_back(nation);
    // The comparator answers with a negative, zero or positive number, as strcmp does, and "less
    // than 0" turns it into the ordering the sort needs. Nations that compare equal keep the
    // world's order.
    std::stable_sort(nations.begin(), nations.end(), [](const NATION* a, const NATION* b) {
        return compare_nations_by_short_name(a, b, 0) < 0;
    });
    return nations;
}

// Only the pointers change places; the teams stay where they are. Teams that compare equal keep
// the order the caller gave them.
void sort_teams_by_name(std::vector<TEAM*>& teams) {
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b) { return compare_teams_by_name(a, b, 1) < 0; });
}

// --- Settings tabs ---------------------------------------------------------------------------------------

void show_stored_league_money(WM_TEXT_EDIT* field, DATABASE& database, LEAGUE& league,
                              const LEAGUE_SETTING_BINDING& binding) {
    // Only a confirmed entry is rewritten. Doing so during typing would replace the text under the
    // user's hands.
    if (field == nullptr || field->firing == 0) return;
    // Only the two money controls are shown again as stored; other fields keep the text as typed.
    if (binding.control != SETTING_MONEY && binding.control != SETTING_MONEY_CENTS) return;
    field->set_text(league_setting_text(database, league, binding).c_str());
}

// Works in three passes: it copies and filters the table's rows for this tab, sorts them when the
// game setup order applies, then turns each into widgets. Rows are chosen from the league's state
// at the time of the call, so a change in a setting that a rule reads shows up only when the rows
// are built again.
void add_league_settings_rows(GRID_ROWS& rows, DATABASE& database, LEAGUE& league, uint8_t table_tab, int32_t w,
                              const LEAGUE_SETTINGS_PAGE& page) {
    const WM_CALLBACK callback = page.callback;
    const intptr_t self = page.page;
    // One buffer for every list built here. Each user clears it first, otherwise the choices of
    // the list before would appear in the next one.
    std::vector<SETTING_CHOICE> choices;
    const std::vector<LEAGUE_SETTING_BINDING>& table = league_setting_bindings();
    // Besides making the field, this reports it through page.last_number_field, when the page asks
    // for it. Each call overwrites the last, so the page ends up with the field made last, not the
    // first or the focused one.
    const auto number_field = [&](const LEAGUE_SETTING_BINDING& binding, int32_t width) {
        WM_TEXT_EDIT* field =
            text_field(callback, self, binding.code, league_setting_text(database, league, binding).c_str(), width);
        if (page.last_number_field != nullptr) *page.last_number_field = field;
        return field;
    };
    // True for every settings database other than gs_setup_database. It decides the captions,
    // which of the two "only" rules drops a row, and whether setup_order is applied.
    const bool game_setup = league_settings_database() != gs_setup_database;
    // The rows this build shows, in the page's order (the game setup page's own order of the groups).
    std::vector<LEAGUE_SETTING_BINDING> shown;
    for (const LEAGUE_SETTING_BINDING& row : table) {
        if (row.tab != table_tab) continue;
        // The table is shared and constant, so the captions are replaced in a copy.
        LEAGUE_SETTING_BINDING binding = row;
        if (game_setup && binding.setup_caption != nullptr) binding.caption = binding.setup_caption;
        if (game_setup && binding.setup_check_text != nullptr) binding.check_text = binding.setup_check_text;
        if (binding.shown != nullptr && !binding.shown(league)) continue;
        if ((binding.rules & SETTING_QUIET_TIME) != 0 && !league_in_quiet_time(league)) continue;
        // The rules are opposites: in game setup the rows marked SETTING_NEW_GAME_ONLY drop out,
        // elsewhere those marked SETTING_GAME_SETUP_ONLY. A row with neither mark shows in both.
        if ((binding.rules & (game_setup ? SETTING_NEW_GAME_ONLY : SETTING_GAME_SETUP_ONLY)) != 0) continue;
        // Part 0 means one grid with all rows. Part 2 keeps the rows marked SETTING_SECOND_GRID,
        // and another part keeps the unmarked ones: a marked row in part 1 compares true with
        // false and is skipped.
        if (page.grid_part != 0 && ((binding.rules & SETTING_SECOND_GRID) != 0) != (page.grid_part == 2)) continue;
        shown.push_back(binding);
    }
    if (game_setup)
        std::stable_sort(shown.begin(), shown.end(), [](const LEAGUE_SETTING_BINDING& a, const LEAGUE_SETTING_BINDING& b) {
            // The sort must be stable: rows of equal setup_order keep the table's order, and a row
            // that stands beside its predecessor is found only by being the next one in the list.
            return a.setup_order < b.setup_order;
        });
    // A setting's list box with its choices, its value selected, disabled while its rule says so.
    const auto setting_list = [&](const LEAGUE_SETTING_BINDING& binding) {
        choices.clear();
        // Called without a null check, so a table row with a list control must bring a choices
        // function.
        binding.choices(league, choices);
        WM_LIST_BOX* list = list_box(callback, self, binding.code, w / 2);
        const auto value = static_cast<int32_t>(league_setting_value(league, binding));
        // A flag list knows just two values: 1 selects 1, and whatever else is stored, 2 for
        // instance, selects 0.
        fill_list(*list, choices, binding.control == SETTING_FLAG_LIST ? (value == 1 ? 1 : 0) : value);
        // A setting without an enabled rule stays enabled.
        if (binding.enabled != nullptr && !binding.enabled(league)) list->set_enabled(false);
        return list;
    };
    // A list that stands beside the control of the row before it.
    const auto beside_list = [&](size_t index) -> WM_LIST_BOX* {
        // Looks one row ahead and builds the list only if that row asks to stand beside this one.
        // The caller must then advance index itself, or the row would be shown a second time.
        if (index + 1 >= shown.size() || !shown[index + 1].beside_previous) return nullptr;
        const LEAGUE_SETTING_BINDING& next = shown[index + 1];
        if (next.control != SETTING_LIST && next.control != SETTING_FLAG_LIST) return nullptr;
        return setting_list(next);
    };
    static const int16_t equal_pair[2] = {1, 1};
    // In a grid of half the page the rows of three give their caption half the width, so that none is cut.
    static const int16_t wide_caption[3] = {2, 1, 1};
    static const int16_t two_one[2] = {2, 1};
    static const int16_t three_one[2] = {3, 1};
    const int16_t* three_columns = page.grid_part != 0 ? wide_caption : three;
    const int16_t* heading_pair = page.grid_part != 0 ? three_one : two_one;
    // The field widths follow the column weights. With w = 1200 a row weighted 2:1:1 gives its
    // fields a quarter, 300, and one weighted 1:1:1 gives them a third, 400.
    const int32_t column = page.grid_part != 0 ? w / 4 : w / 3;
    // index may move by two in one pass, since a row drawn beside another is consumed together
    // with it.
    for (size_t index = 0; index < shown.size(); ++index) {
        // Taken before index can advance, so binding still means this row after its neighbour has
        // been consumed.
        LEAGUE_SETTING_BINDING binding = shown[index];
        // The total and beside rules are tested before the switch and win over the row's control.
        if ((binding.rules & SETTING_TOTAL) != 0) {
            // Caption, total and the modifier of the next row when it stands beside this one.
            WM_SCREEN_OBJECT* beside = nullptr;
            // The next row joins only if it has no caption of its own; one with a caption is left
            // for its own pass and gets its own line. Without a partner the third cell stays null,
            // which keeps the columns aligned.
            if (index + 1 < shown.size() && (shown[index + 1].rules & SETTING_BESIDE) != 0 &&
                shown[index + 1].caption == nullptr) {
                beside = number_field(shown[index + 1], column);
                ++index;
            }
            rows.cells({GRID_ROWS::label(binding.caption), number_field(binding, column), beside}, three_columns);
            continue;
        }
        // A beside row that was not joined to a total leaves the middle cell empty, so its field
        // still lines up in the third column with the other modifiers.
        if ((binding.rules & SETTING_BESIDE) != 0) {
            rows.cells({GRID_ROWS::label(binding.caption), nullptr, number_field(binding, column)}, three_columns);
            continue;
        }
        switch (binding.control) {
        case SETTING_HEADING: rows.heading(binding.caption); break;
        case SETTING_BLANK: rows.cells({nullptr}, nullptr); break;
        case SETTING_HEADING_PAIR: {
            // A heading pair has no check box; its check_text serves as the caption of the second
            // column.
            rows.cells({GRID_ROWS::label(binding.caption, "GRID_TITLE_LEFT"),
                        GRID_ROWS::label(binding.check_text, "GRID_TITLE_LEFT")},
                       heading_pair);
            break;
        }
        case SETTING_NOTE:
            // A tab in two narrower grids breaks its notes into lines.
            if (page.grid_part != 0) rows.wrapped_note(binding.caption);
            else rows.note(binding.caption);
            break;
        case SETTING_SCHEDULE_ORIGIN: {
            // The schedule files it was loaded from; none when it was made or edited here.
            const SUB_LEAGUE* first = league.get_sub_league(0);
            const SUB_LEAGUE* second = league.get_sub_league(1);
            // The first file decides: if it is empty, the second is not looked at. A second file
            // counts only when there is a second sub-league to name it after.
            if (league.schedule_file_1.is_empty()) {
                rows.note("Schedule has been created automatically or has been edited");
            } else if (league.schedule_file_2.is_empty() || second == nullptr) {
                rows.setting("Schedule loaded from file:", GRID_ROWS::label(league.schedule_file_1.c_str()));
            } else {
                // Each line starts with the sub-league's abbreviation, as in "EL schedule loaded
                // from file:". A missing first sub-league gives an empty prefix instead of a null
                // access.
                for (const auto& [sub_league, file] : {std::pair{first, &league.schedule_file_1},
                                                       std::pair{second, &league.schedule_file_2}})
                    rows.setting((std::string(sub_league != nullptr ? sub_league->abbr.c_str() : "") +
                                  " schedule loaded from file:")
                                     .c_str(),
                                 GRID_ROWS::label(file->c_str()));
            }
            break;
        }
        case SETTING_VALUE: {
            // A number needs little room: in a narrow grid its caption takes the most.
            WM_SCRIPT* shown_value =
                GRID_ROWS::label(std::to_string(static_cast<int64_t>(league_setting_value(league, binding))).c_str());
            rows.cells({GRID_ROWS::label(binding.caption), shown_value}, page.grid_part != 0 ? three_one : equal_pair);
            break;
        }
        case SETTING_PLAYOFFS: {
            const LEAGUE_PLAYOFFS& playoffs = league.league_playoffs;
            static const std::vector<SETTING_CHOICE> best_of = {
                {"Best Of One", 1}, {"Best Of Three", 3}, {"Best Of Five", 5}, {"Best Of Seven", 7}, {"Best Of Nine", 9}};
            // Rounds count from 1 on the page but from 0 in the arrays and widget codes: round 3
            // uses round_names[2], best_of[2] and the base codes plus 2. PLAYOFF_ROUND_COUNT caps
            // the loop in case max_round is larger, and a max_round of 0 gives no rows.
            for (int32_t r = 1; r <= playoffs.max_round && r <= PLAYOFF_ROUND_COUNT; ++r) {
                rows.setting(("Name of Round " + std::to_string(r)).c_str(),
                             text_field(callback, self, PLAYOFF_ROUND_NAME_CODE + r - 1, playoffs.round_names[r - 1].c_str(),
                                        w / 2));
                WM_LIST_BOX* list = list_box(callback, self, PLAYOFF_BEST_OF_CODE + r - 1, w / 2);
                fill_list(*list, best_of, playoffs.best_of[r - 1]);
                rows.setting(("Best Of in Round " + std::to_string(r)).c_str(), list);
            }
            break;
        }
        case SETTING_YEAR_IMPORT: {
            choices.clear();
            binding.choices(league, choices);
            // This list reports to the page's import event, not to the settings call-back, and
            // starts at value 0 rather than at a value read from the league.
            WM_LIST_BOX* list = list_box(page_handle_callback, page.import_year_event, 0, w / 2);
            fill_list(*list, choices, 0);
            rows.setting(binding.caption, list);
            break;
        }
        case SETTING_POSITIONS: {
            // "Restore Defaults" stands in the first cell above the position modifiers.
            if (page.restore_defaults_event != 0)
                rows.cells({new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), page.restore_defaults_event,
                                          page_handle_callback, 0, 0, -1, -1, "Restore Defaults", nullptr, 0,
                                          WM_BUTTON_CLICK),
                            nullptr, nullptr},
                           three_columns);
            rows.cells({GRID_ROWS::label("Position Modifiers", "GRID_TITLE_LEFT"), GRID_ROWS::label("Range", "GRID_TITLE_LEFT"),
                        GRID_ROWS::label("Errors", "GRID_TITLE_LEFT")},
                       three_columns);
            // The nine fielding positions: the modifiers hold no designated hitter.
            for (int32_t p = 1; p <= 9; ++p) {
                // The position number is both the index into the modifier arrays and the code the
                // page gets back. Range and errors use the same numbers, so only their separate
                // events tell the two fields of a row apart.
                rows.cells({GRID_ROWS::label(get_position_string(p, true, false).c_str()),
                            text_field(page_handle_callback, page.position_range_event, p,
                                       double_to_string(league.position_range_modifier[p], 3).c_str(), column),
                            text_field(page_handle_callback, page.position_errors_event, p,
                                       double_to_string(league.position_error_modifier[p], 3).c_str(), column)},
                           three_columns);
            }
            break;
        }
        case SETTING_LIST:
        case SETTING_FLAG_LIST: rows.setting(binding.caption, setting_list(binding)); break;
        case SETTING_CHECK: {
            const bool enabled = binding.enabled == nullptr || binding.enabled(league);
            // The note that explains why the switch is disabled is appended to its text. Either
            // part may be null and then counts as empty.
            const std::string text = std::string(binding.check_text != nullptr ? binding.check_text : "") +
                                     (!enabled && binding.disabled_note != nullptr ? binding.disabled_note : "");
            WM_CHECK_BOX* box =
                check_box(callback, self, binding.code, text.c_str(), league_setting_value(league, binding) != 0);
            if (!enabled) box->set_enabled(false);
            // The custom playoffs' dialog opens from its button beside the switch.
            WM_SCREEN_OBJECT* beside = nullptr;
            // The button needs more than the switch itself: playoffs must not be disabled and the
            // season must not be split. A page without such a dialog passes code 0 and gets no
            // button.
            if (page.customize_playoffs_code != 0 && binding.code == 3073 &&
                league.league_playoffs.use_custom_playoffs != 0 && league.playoffs_disabled == 0 &&
                league.league_playoffs.split_season == 0)
                beside = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), self, callback, 0, 0, -1, -1,
                                       "Customize Playoffs", nullptr, page.customize_playoffs_code, WM_BUTTON_CLICK);
            // The row's one free cell goes to the button if there is one. Only otherwise may the
            // next row's list take it, and index then skips that row because it has already been
            // drawn.
            if (beside == nullptr && binding.caption == nullptr) {
                beside = beside_list(index);
                if (beside != nullptr) ++index;
            }
            if (binding.caption != nullptr) {
                rows.setting(binding.caption, box);
            } else if (beside != nullptr) {
                rows.cells({box, beside}, equal_pair);
            } else {
                rows.alone(box);
            }
            break;
        }
        case SETTING_EVOLUTION: {
            rows.heading(game_setup ? "Dynamically Evolving League Options" : "Dynamically Evolving League");
            rows.alone(check_box(page_handle_callback, page.evolution_event, 0, "Enable automatic evolution of the league",
                                 league.evolution_enabled != 0));
            // While evolution is off the topics are not built at all, so switching it changes the
            // number of rows and not just their state.
            if (league.evolution_enabled == 0) break;
            rows.alone(GRID_ROWS::label("Select the things you want to change/happen from time to time:",
                                        "PANEL_PROFILE_LABEL"));
            // Three topics to a row, with the last row filled up with empty cells so that the
            // columns hold. Were there 7 topics, the third row would hold one check box and two
            // nulls. The topic's index k is the code its box reports.
            for (int32_t first = 0; first < LEAGUE_EVOLUTION_TOPICS; first += 3) {
                std::vector<WM_SCREEN_OBJECT*> cells;
                for (int32_t k = first; k < first + 3 && k < LEAGUE_EVOLUTION_TOPICS; ++k)
                    cells.push_back(check_box(page_handle_callback, page.evolution_topic_event, k,
                                              league_evolution_topic_caption(k, game_setup),
                                              league.evolution_item_enabled[k] != 0));
                while (cells.size() < 3) cells.push_back(nullptr);
                rows.cells(cells, three);
            }
            break;
        }
        case SETTING_DATE: {
            const LEAGUE_DATE_KIND kind = date_kind_of(binding.setting);
            // A date setting whose name date_kind_of does not know gets no row; going on would
            // index date_selectors with LEAGUE_DATE_KINDS.
            if (kind == LEAGUE_DATE_KINDS) break;
            // The season starts in its own year range; the other dates may fall in the next year.
            const int32_t last_year = kind == LEAGUE_DATE_PREFERRED_START ? page.start_last_year : page.first_year + 1;
            auto* selector = new DATE_SELECTOR(0, page_handle_callback, w / 2 - 1, row_pitch() - 3,
                                               league_date(league, kind), page.first_year, last_year, "DIALOG", 0);
            // The page's slot receives the new selector, which is how league_date_kind later tells
            // the dates apart. A page that keeps no slot for this kind leaves it null.
            if (page.date_selectors[kind] != nullptr) *page.date_selectors[kind] = selector;
            rows.setting(binding.caption, selector);
            break;
        }
        case SETTING_PATH_TEXT: {
            // Made by number_field although it holds text, so it too becomes the page's
            // last_number_field. The length limit has to be added here, as number_field sets none.
            WM_TEXT_EDIT* field = number_field(binding, w / 2);
            field->max_length = static_cast<int16_t>(LEAGUE_SETTING_TEXT_LIMIT);
            rows.setting(binding.caption, field);
            break;
        }
        // Controls without a case of their own, the money fields among them, become a plain field
        // showing league_setting_text.
        default: rows.setting(binding.caption, number_field(binding, w / 2)); break;
        }
    }
}

// --- Names ---------------------------------------------------------------------------------------------------

void add_league_name_rows(GRID_ROWS& rows, DATABASE& database, LEAGUE& league, int32_t w,
                          const LEAGUE_NAME_ROWS_LAYOUT& layout, bool with_affiliation,
                          const std::vector<TEAM*>& parents, const std::vector<const NATION*>& nations,
                          const LEAGUE_SETTINGS_PAGE& page) {
    const WM_CALLBACK callback = page.callback;
    const intptr_t self = page.page;
    static const int16_t team_weights[4] = {3, 3, 1, 2};
    static const int16_t affiliation_weights[5] = {3, 3, 1, 2, 3};
    // The weights must have as many entries as the rows have cells: four, or five when the
    // affiliation column is shown. Headings and team rows share them, which keeps each heading
    // over its column.
    const int16_t* team_row = with_affiliation ? affiliation_weights : team_weights;
    // Two sub-leagues at most, because the field codes below and their decoding in
    // store_league_name provide for two.
    for (int32_t s = 0; s < std::min(league.sub_leagues.get_count(), 2); ++s) {
        SUB_LEAGUE& sub_league = *league.get_sub_league(s);
        const std::string number = std::to_string(s + 1);
        // A caption column too narrow for its caption gives it a smaller font, never a cut one.
        const int32_t caption_room =
            rows.grid->column_widths({layout.sub_league_pair[0], layout.sub_league_pair[1]}).front();
        const auto caption = [&](const std::string& text) {
            WM_SCRIPT* label = GRID_ROWS::label(text.c_str());
            fit_font_to_box(*label, caption_room, row_pitch());
            return label;
        };
        // The codes given to the fields in this loop are the contract with store_league_name,
        // which works out from the number alone what to store. A change to a base here needs the
        // same change there and in required_name.
        rows.cells({caption("Sub League " + number + " Name"),
                    text_field(callback, self, 201 + s, sub_league.name.c_str(), w / 2)},
                   layout.sub_league_pair);
        rows.cells({caption("Sub League " + number + " Abbreviation"),
                    text_field(callback, self, 401 + s, sub_league.abbr.c_str(), w / 2)},
                   layout.sub_league_pair);
        // Fifty divisions fill the code range exactly: d = 49 gives 299 in the first sub-league
        // and 350 in the second. One more would leave the range that store_league_name accepts.
        for (int32_t d = 0; d < sub_league.divisions.get_count() && d < 50; ++d) {
            const DIVISION& division = *sub_league.get_division(d);
            rows.cells({GRID_ROWS::label(("Division " + std::to_string(d + 1) + " Name").c_str()),
                        text_field(callback, self, (s == 0 ? 250 : 301) + d, division.name.c_str(), w / 2)},
                       layout.division_pair);
            const char* head = layout.team_heading_style;
            std::vector<WM_SCREEN_OBJECT*> heads = {GRID_ROWS::label("Team Name", head),
                                                    GRID_ROWS::label("Team Nickname", head),
                                                    GRID_ROWS::label("Abbr.", head), GRID_ROWS::label("Nation", head)};
            if (with_affiliation) heads.push_back(GRID_ROWS::label("Affiliation", head));
            rows.cells(heads, team_row);
            for (int32_t t = 0; t < division.get_team_count(); ++t) {
                TEAM* team = database.get_team(division.get_team_id(t));
                // An id in the division without a team in the database gets no row.
                if (team == nullptr) continue;
                const int32_t id = team->team_id;
                // The code is a base for the kind of name plus the team's id: team 37 has 10037,
                // 20037 and 30037. The ids must stay below 10000, or one team's name code would
                // run into another's nickname code.
                std::vector<WM_SCREEN_OBJECT*> cells = {text_field(callback, self, 10000 + id, team->name.c_str(), w / 4),
                                                        text_field(callback, self, 20000 + id, team->nickname.c_str(), w / 4),
                                                        text_field(callback, self, 30000 + id, team->abbr.c_str(), w / 12)};
                // Without a page event the list reports to the widget call-back with 50000 + team id.
                WM_LIST_BOX* nation = page.team_nation_event != 0
                                          ? list_box(page_handle_callback, page.team_nation_event, id, w / 6, true)
                                          : list_box(callback, self, 50000 + id, w / 6, true);
                // The flag can only be set on an item the list really returned, hence the test.
                for (const NATION* n : nations)
                    if (WM_BUTTON* item = nation->add_item(n->abbreviation.c_str(), n->nation_id, false))
                        item->set_image(n->flag);
                nation->select_value(team->nation_id, true);
                cells.push_back(nation);
                if (with_affiliation) {
                    WM_LIST_BOX* affiliation = list_box(callback, self, 40000 + id, w / 4);
                    // Value 0 matches the parent_team_id that unlink_from_parent leaves, so a club
                    // without a parent shows "None".
                    affiliation->add_item("None", 0, false);
                    for (const TEAM* parent : parents)
                        affiliation->add_item(DATABASE::get_team_full_name(parent).c_str(), parent->team_id, false);
                    // Selected after all items are in, as the parent's item has to exist before it
                    // can be chosen.
                    affiliation->select_value(team->parent_team_id, true);
                    cells.push_back(affiliation);
                }
                rows.cells(cells, team_row);
            }
        }
    }
}

// The codes 500 to 503 and 514 are decoded by store_league_name. These names may be emptied, since
// required_name returns null for them.
void add_award_name_rows(GRID_ROWS& rows, LEAGUE& league, int32_t column, const LEAGUE_SETTINGS_PAGE& page) {
    const WM_CALLBACK callback = page.callback;
    const intptr_t self = page.page;
    rows.heading("Award Names Setup");
    rows.setting("Pitcher Award Name", text_field(callback, self, 500, league.pitcher_award_name.c_str(), column));
    rows.setting("Hitter Award Name", text_field(callback, self, 501, league.hitter_award_name.c_str(), column));
    rows.setting("Rookie Award Name", text_field(callback, self, 502, league.rookie_award_name.c_str(), column));
    rows.setting("Defense Award Name", text_field(callback, self, 503, league.defense_award_name.c_str(), column));
    rows.setting("Custom Award Name", text_field(callback, self, 514, league.custom_award_name.c_str(), column));
}

namespace {

// What a name field holds, as its refusal names it; null for a name that may be empty (the award names).
const char* required_name(int32_t code) {
    if (code == 200) return "The league name";
    if (code == 400) return "The league abbreviation";
    if (code == 201 || code == 202) return "The sub-league name";
    if (code == 401 || code == 402) return "The sub-league abbreviation";
    // The two division ranges leave out 300, which belongs to neither sub-league.
    if ((code >= 250 && code <= 299) || (code >= 301 && code <= 350)) return "The division name";
    if (code >= 10000 && code < 20000) return "The team name";
    if (code >= 20000 && code < 30000) return "The team nickname";
    if (code >= 30000 && code < 40000) return "The team abbreviation";
    return nullptr;
}

}  // namespace

// The result tells whether the code belongs to a name or an affiliation, not whether something was
// stored: a refused empty name, a missing team or a wrong widget type also give true. False means
// the caller should handle the code elsewhere. problem is written only on a refusal and never
// cleared, so the caller should pass it empty.
bool store_league_name(DATABASE& database, LEAGUE& league, int32_t code, WM_SCREEN_OBJECT* object,
                       std::string* problem) {
    // Handled before the names because its widget is a list, not a text field. Code 40037 links
    // team 37 to the selected parent.
    if (code >= 40000 && code < 50000) {
        auto* list = dynamic_cast<WM_LIST_BOX*>(object);
        TEAM* team = database.get_team(code - 40000);
        if (team == nullptr || list == nullptr) return true;
        link_to_parent(database, *team, static_cast<int32_t>(list->selected_value));
        return true;
    }
    // Codes outside these ranges, such as 300 or the nation lists' 50000 + id, are left to the
    // caller.
    const bool names_code = code == 200 || code == 400 || (code >= 500 && code <= 503) || code == 514 ||
                            (code >= 201 && code <= 202) || (code >= 401 && code <= 402) ||
                            (code >= 250 && code <= 299) || (code >= 301 && code <= 350) ||
                            (code >= 10000 && code < 40000);
    if (!names_code) return false;
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
    if (field == nullptr) return true;
    const char* text = field->get_text();
    // firing matters only for the message. A text that is not empty is stored on every call,
    // confirmed or not.
    if (const char* name = required_name(code); name != nullptr && text[0] == '\0') {
        // An emptied name waits for the new one; confirmed empty, it is refused and the old name stays.
        if (field->firing != 0 && problem != nullptr) *problem = std::string(name) + " cannot be empty.";
        return true;
    }
    // A sub-league's All-Star team carries the sub-league's name and abbreviation.
    const auto allstar_team = [&](int32_t index) {
        return database.get_team(index == 0 ? league.allstar_team_id0 : league.allstar_team_id1);
    };
    if (code == 200) {
        league.name.assign(text);
    } else if (code == 400) {
        league.abbr.assign(text);
    } else if (code >= 500 && code <= 503) {
        // The order must follow the codes in add_award_name_rows: 502 picks names[2], the rookie
        // award.
        ZIRK_STRING* names[] = {&league.pitcher_award_name, &league.hitter_award_name, &league.rookie_award_name,
                                &league.defense_award_name};
        names[code - 500]->assign(text);
    } else if (code == 514) {
        league.custom_award_name.assign(text);
    } else if (code == 201 || code == 202) {
        // The sub-league and its All-Star team are looked up separately, so one is still renamed
        // when the other does not exist.
        if (SUB_LEAGUE* sub = league.get_sub_league(code - 201)) sub->name.assign(text);
        if (TEAM* team = allstar_team(code - 201)) team->name.assign(text);
    } else if (code == 401 || code == 402) {
        if (SUB_LEAGUE* sub = league.get_sub_league(code - 401)) sub->abbr.assign(text);
        if (TEAM* team = allstar_team(code - 401)) team->abbr.assign(text);
    } else if (code >= 250 && code <= 299) {
        if (SUB_LEAGUE* sub = league.get_sub_league(0))
            if (DIVISION* division = sub->get_division(code - 250)) division->name.assign(text);
    } else if (code >= 301 && code <= 350) {
        // The code minus the range's base is the division's index: 303 is index 2, the third
        // division of the second sub-league.
        if (SUB_LEAGUE* sub = league.get_sub_league(1))
            if (DIVISION* division = sub->get_division(code - 301)) division->name.assign(text);
    } else {
        // The remainder is the team's id and the block of ten thousand tells which name is meant:
        // 20037 is the nickname of team 37.
        TEAM* team = database.get_team(code % 10000);
        if (team == nullptr) return true;
        if (code < 20000) {
            team->name.assign(text);
            // The city follows the team name, looked up within the nation the team has at this
            // moment, so a new name can also change the team's city.
            team->city_id = database.get_city_id(text, team->nation_id);
        } else if (code < 30000) {
            team->nickname.assign(text);
        } else {
            team->abbr.assign(text);
        }
    }
    return true;
}

// --- Dates ---------------------------------------------------------------------------------------------------

CALENDAR_DATE& league_date(LEAGUE& league, LEAGUE_DATE_KIND kind) {
    switch (kind) {
    case LEAGUE_DATE_ROSTER_EXPANSION: return league.roster_expand_date;
    case LEAGUE_DATE_TRADE_DEADLINE: return league.trade_deadline_date;
    case LEAGUE_DATE_DRAFT: return league.draft_date;
    case LEAGUE_DATE_ALLSTAR: return league.allstar_date;
    // Covers the preferred start and also LEAGUE_DATE_KINDS. That is why callers here rule out
    // LEAGUE_DATE_KINDS first; otherwise an unknown kind would read or overwrite the season's
    // start.
    default: return league.preferred_start_date;
    }
}

LEAGUE_DATE_KIND league_date_kind(const LEAGUE_SETTINGS_PAGE& page, const DATE_SELECTOR* selector) {
    // Needed before the search: a slot whose selector is not built may hold null, and a null
    // selector would then match it.
    if (selector == nullptr) return LEAGUE_DATE_KINDS;
    // Selectors are compared by address, not by the date they show, so two with the same date are
    // still told apart.
    for (int32_t kind = 0; kind < LEAGUE_DATE_KINDS; ++kind)
        if (page.date_selectors[kind] != nullptr && *page.date_selectors[kind] == selector)
            return static_cast<LEAGUE_DATE_KIND>(kind);
    return LEAGUE_DATE_KINDS;
}

// True means that the date stored differs from the one passed in, so a caller showing the date has
// to refresh it. False covers both a date stored unchanged and a kind that is not known.
bool store_league_date(LEAGUE& league, LEAGUE_DATE_KIND kind, CALENDAR_DATE date) {
    if (kind == LEAGUE_DATE_KINDS) return false;
    bool moved = false;
    // A draft in January or February moves to March of the same year: 30 January 2030 becomes 30
    // March 2030.
    if (kind == LEAGUE_DATE_DRAFT && (date.month == 1 || date.month == 2)) {
        const int32_t year = date.year < 0 ? 0 : date.year;
        // The day is kept if March has it and otherwise becomes 1, as for a day of 0. A negative
        // year was raised to 0 before the month's length is asked for.
        const int32_t day = date.day >= 1 && date.day <= get_days_in_month(year, 3) ? date.day : 1;
        date.set_date(3, year, day);
        moved = true;
    }
    league_date(league, kind) = date;
    return moved;
}
