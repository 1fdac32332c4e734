// The live game screen: its views, its events and its per-frame stepping.
#include "pages/game/game_page.h"
#include "pages/game/game_panels.h"
#include "pages/game/field_cards.h"
#include "pages/game/game_player_view.h"
#include "pages/player/player_tab_builder.h"
#include "pages/game/replay_page.h"
#include "pages/team/team_page.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "browser/help_engine.h"
#include "browser/report_page_writer.h"
#include "database/database.h"
#include "database/world_lookups.h"
#include "framework/app_framework.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/grid_rows.h"
#include "framework/local_user.h"
#include "framework/panel_frame.h"
#include "framework/rating_styles.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "mytools/number_helpers.h"
#include "mytools/enum_codes.h"
#include "pages/lists/player_list_panel.h"
#include "pages/lists/rating_panels.h"
#include "pages/lists/small_player_list.h"
#include "framework/table.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "news/articles.h"
#include "pages/game/game_screen_rules.h"
#include "pages/game/game_view_rules.h"
#include "reports/report_makers.h"
#include "simulation/day/game_runner.h"
#include "simulation/game/game_codes.h"
#include "simulation/presentation/commentary_presentation.h"
#include "simulation/presentation/game_sound.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "zirk/main_window.h"
#include "zirk/image.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/platform_clock.h"
#include "zirk/text_draw.h"
#include "zirk/ptrarray.h"

namespace {

GAME_PAGE* shown_game_page = nullptr;

const char* const game_kind_texts[] = {"Regular Season Game", "Exhibition Game", "Spring Training Game",
                                       "Playoff Game", "All-Star Game"};

std::string team_name(const GAME& game, int32_t side) {
    const TEAM* team = game.sides[side].team;
    return team != nullptr ? team->name.c_str() : "";
}

// The club's name and nickname.
std::string full_team_name(const GAME& game, int32_t side) {
    const TEAM* team = game.sides[side].team;
    if (team == nullptr) return "";
    std::string name = team->name.c_str();
    if (!team->nickname.is_empty()) name = name + " " + team->nickname.c_str();
    return name;
}

// The control lists' items: the club's human manager ("J. Smith"), or the current one when the club has none;
// the club's manager, or "Computer AI" without one.
std::string human_choice_name(const TEAM* team) {
    if (gs_game_database == nullptr) return "";
    const HUMAN_MANAGER* manager =
        team != nullptr && team->human_id > 0 ? gs_game_database->get_human_manager(team->human_id) : nullptr;
    if (manager == nullptr) manager = gs_game_database->current_human_manager;
    return manager != nullptr ? manager->get_short_name(true).c_str() : "";
}

std::string computer_choice_name(const TEAM* team) {
    const COACH* coach = team != nullptr && gs_game_database != nullptr && team->staff[TEAM_STAFF_MANAGER] > 0
                             ? gs_game_database->get_coach(team->staff[TEAM_STAFF_MANAGER])
                             : nullptr;
    const std::string name = coach != nullptr ? coach->get_short_name(true).c_str() : "";
    return name.empty() ? "Computer AI" : name;
}

// The game's flag of who manages an area of a side (the event of its control row).
uint8_t* side_control_flag(GAME& game, int32_t side, int32_t area) {
    GAME_SIDE& s = game.sides[side];
    switch (area) {
        case GS_OFFENSE_CONTROL: return &s.human_offense_calls;
        case GS_BASERUNNING_CONTROL: return &s.human_baserunning;
        case GS_PITCHING_CONTROL: return &s.human_defense_calls;
        case GS_DEFENSE_CONTROL: return &s.human_alignment;
        case GS_SUBSTITUTIONS_CONTROL: return &s.human_substitutions;
        default: return nullptr;
    }
}

// The same flag in the game's options.
uint8_t* side_control_option(GAME_OPTIONS& options, int32_t side, int32_t area) {
    switch (area) {
        case GS_OFFENSE_CONTROL: return &options.human_offense_calls[side];
        case GS_BASERUNNING_CONTROL: return &options.human_baserunning[side];
        case GS_PITCHING_CONTROL: return &options.human_defense_calls[side];
        case GS_DEFENSE_CONTROL: return &options.human_alignment[side];
        case GS_SUBSTITUTIONS_CONTROL: return &options.human_substitutions[side];
        default: return nullptr;
    }
}

// A box of the middle area for a club, its logo (150 x 150, centred) behind what the box shows.
WM_SCRIPT* team_panel(WM_SCREEN_OBJECT& parent, const TEAM& team, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // The club's logo first, centred on the panel, so that it lies behind the panel and its figures.
    if (team.logo.has_pixels()) {
        auto* logo = new WM_IMAGE(0, nullptr, 150, (x1 + x2 + 1) / 2 - 75, (y1 + y2 + 1) / 2 - 75, 150, 0, 0);
        logo->image.copy_from(team.logo);
        logo->image.scale_to_size(150, 150);
        parent.add_child(logo, true);
    }
    auto* box = new WM_SCRIPT(get_style_set("BOX_STATS"), x1, y1, x2, y2, "");
    parent.add_child(box, true);
    return box;
}

std::string player_name(const GAME& game, int16_t index) {
    const PLAYER* player = game.player_of(index);
    return player != nullptr ? player->get_full_name(false).c_str() : "";
}

WM_BUTTON* bottom_button(PANEL_FRAME& frame, const char* caption, int32_t event) {
    auto* made = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), event, page_handle_callback, 0, 0, -1, -1,
                               caption, nullptr, 0, WM_BUTTON_CLICK);
    frame.add_bottom_object(made);
    return made;
}

// A cell of a table: a label in the style, its text aligned (WM_LABEL_LEFT, WM_LABEL_RIGHT or 0, centred).
WM_SCRIPT* grid_text(const char* style, const std::string& text, uint32_t alignment) {
    auto* cell = new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
    cell->label_flags = (cell->label_flags & ~(WM_LABEL_LEFT | WM_LABEL_RIGHT)) | alignment;
    return cell;
}

// A rate as the tables write it: three decimals without the leading zero (.287).
std::string rate_without_leading_zero(double value) {
    std::string made = double_to_string(value, 3).c_str();
    if (made.rfind("0.", 0) == 0) made.erase(0, 1);
    if (made.rfind("-0.", 0) == 0) made.erase(1, 1);
    return made;
}

// The overall rating of a player as the current manager sees it: "-" while the scouting association's view
// of a scouted world is shown, else the grade's number or stars by the world's display (blank: nothing).
WM_SCREEN_OBJECT* overall_cell(PLAYER& player, int32_t league_id, const char* blank_style) {
    const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
    if (DATABASE::current_scout_id == -1 && world != nullptr && world->scouting_system_enabled != 0)
        return grid_text("GRID_ENTRY", "-", WM_LABEL_RIGHT);
    const int32_t display = world != nullptr ? world->overall_rating_display : 0;
    if (display != 0 && display != 1)
        return blank_style != nullptr ? grid_text(blank_style, "", WM_LABEL_RIGHT) : nullptr;
    const int32_t grade = player.get_scouting_grade(league_id, true);
    if (display == 1) return grid_text(get_grade_style_name(grade), std::to_string(grade), WM_LABEL_RIGHT);
    return new STAR_PANEL(1, get_style_set("GRID_ENTRY"), 1, grade > 0 ? rating_to_stars(grade) : 0.0);
}

WM_BUTTON* name_link(const char* style, const PLAYER& player) {
    auto* made = new WM_BUTTON(get_style_set(style), GLOBAL_OPEN_PLAYER, page_handle_callback, 0, 0, 10, 10,
                               player.get_full_name(false).c_str(), nullptr, player.id, WM_BUTTON_CLICK);
    return made;
}

// A side's lineup and starting pitcher before (or during) the game: each batter's season, rating, split and
// record against the other side's starter; the starter's season, rating, split and record against the other club.
WM_GRID* build_preview_table(const GAME& game, int32_t side, WM_SCREEN_OBJECT& panel) {
    static const int16_t weights[13] = {1, 5, 2, 1, 2, 2, 2, 2, 2, 3, 4, 6, -8};
    const int32_t row_height = std::max<int32_t>((panel.height - 24) / 12, 1);
    auto* grid = new WM_GRID(2, 22, panel.width - 1, panel.height - 2, row_height, 13, weights,
                             get_style_set("GRID_BLUE_STATS"), get_style_set("BLANK"), nullptr, 0);
    panel.add_child(grid, true);
    const GAME_SIDE& own = game.sides[side];
    const GAME_SIDE& other = game.sides[1 - side];
    const LEAGUE* league = game.league;
    const int32_t league_id = league != nullptr ? league->league_id : 0;
    const int32_t year = league != nullptr ? league->season_year : 0;
    const int32_t type = game.scheduled_game != nullptr ? game.scheduled_game->game_type : static_cast<int32_t>(GT_REGULAR);
    const char* split_caption = type == GT_PLAYOFF ? "Playoffs" : type == GT_SPRING ? "Spring" : side == 1 ? "Home" : "Away";
    const int32_t span = type == GT_PLAYOFF  ? STATS_SPLIT_PLAYOFFS
                         : type == GT_SPRING ? STATS_SPLIT_SPRING_TRAINING
                         : side == 1         ? STATS_SPLIT_HOME
                                             : STATS_SPLIT_ROAD;
    const PLAYER* opposing_starter = game.player_of(other.starter);
    const auto header = [&](std::vector<std::string> captions) {
        std::vector<WM_SCREEN_OBJECT*> cells;
        for (size_t c = 0; c < captions.size(); ++c)
            cells.push_back(grid_text("VERDANA_BLACK_BOLD", captions[c], c == 1 ? static_cast<uint32_t>(WM_LABEL_LEFT) : c >= 4 ? static_cast<uint32_t>(WM_LABEL_RIGHT) : 0u));
        cells.push_back(nullptr);
        append_grid_row(*grid, cells, weights);
    };
    const auto small = [](const std::string& text, bool bold) {
        return grid_text(bold ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL", text, WM_LABEL_RIGHT);
    };
    const auto right = [](const std::string& text) { return grid_text("VERDANA_BLACK", text, WM_LABEL_RIGHT); };
    static const char* const hands[] = {"", "R", "L", "S"};

    header({"#", "Player", "Pos", "B", "AVG", "HR", "RBI", "OPS", "Age", "Overall", split_caption,
            opposing_starter != nullptr ? std::string("Vs. ") + opposing_starter->get_full_name(false).c_str() : ""});
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        const GAME_ORDER_SLOT& entry = own.order[slot];
        // The pitcher's slot is his until the first pitch puts him in it.
        const int16_t index = entry.player == NO_GAME_PLAYER && slot == own.pitcher_slot ? own.starter : entry.player;
        PLAYER* player = game.player_of(index);
        if (player == nullptr) {
            append_grid_row(*grid, {nullptr}, weights);
            continue;
        }
        bool hot = false;
        player->sum_season_batting_stats(league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
        const BATTING_STATS season = player->batting_stats();
        std::vector<WM_SCREEN_OBJECT*> cells = {
            right(std::to_string(slot + 1)),
            name_link(slot == own.batting_slot ? "VERDANA_BLUE_BOLD" : "VERDANA_BLUE", *player),
            grid_text("VERDANA_BLACK", get_lineup_position_code(entry.position).c_str(), 0),
            grid_text("VERDANA_BLACK", hands[std::clamp<int32_t>(player->bats, 0, 3)], 0),
            right(rate_without_leading_zero(season.avg)),
            right(std::to_string(season.hr)),
            right(std::to_string(season.rbi)),
            right(rate_without_leading_zero(season.ops)),
            right(std::to_string(player->get_age_in_season(year))),
            overall_cell(*player, league_id, nullptr)};
        player->get_batting_stats_for_span(span, league_id, 0, 0, 0);
        const BATTING_STATS split = player->batting_stats();
        const double position_ops = league != nullptr && entry.position >= 1 && entry.position < LEAGUE_SEASON_BATTING_TOTALS
                                        ? league->season_batting_totals[entry.position].ops
                                        : 0.0;
        hot = split.ops > position_ops + 0.1;
        cells.push_back(small(rate_without_leading_zero(split.avg) + "/" + rate_without_leading_zero(split.obp) + "/" + rate_without_leading_zero(split.slg), hot));
        // What he did against the other side's starter.
        int32_t at_bats = 0;
        int32_t hits = 0;
        int32_t home_runs = 0;
        if (opposing_starter != nullptr)
            for (int32_t i = 0; i < player->lists().individual_batting_lines.get_count(); ++i) {
                const auto* line = static_cast<const INDIVIDUAL_BATTING_STATS*>(
                    player->lists().individual_batting_lines.get(i));
                if (line == nullptr || line->opponent_id != opposing_starter->id) continue;
                at_bats += line->ab;
                hits += line->h;
                home_runs += line->hr;
            }
        const double average = at_bats > 0 ? static_cast<double>(hits) / at_bats : 0.0;
        hot = hot || average >= 0.400;
        cells.push_back(small(std::to_string(hits) + " for " + std::to_string(at_bats) + ", " + rate_without_leading_zero(average) +
                                  ", " + std::to_string(home_runs) + " HR",
                              hot));
        cells.push_back(nullptr);
        append_grid_row(*grid, cells, weights);
    }

    header({"", "Pitcher", "Pos", "T", "ERA", "WHIP", "K9", "BB9", "Age", "Overall", split_caption,
            "Vs. " + std::string(other.team != nullptr ? other.team->name.c_str() : "")});
    PLAYER* starter = game.player_of(own.starter);
    if (starter == nullptr) {
        fit_grid_columns_to_figures(*grid);
        fit_grid_fonts(*grid);
        return grid;
    }
    starter->sum_season_pitching_stats(league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
    const PITCHING_STATS season = starter->pitching_stats();
    std::vector<WM_SCREEN_OBJECT*> cells = {grid_text("VERDANA_BLACK", " ", 0),
                                            name_link("VERDANA_BLUE", *starter),
                                            grid_text("VERDANA_BLACK", "P", 0),
                                            grid_text("VERDANA_BLACK", hands[std::clamp<int32_t>(starter->throws, 0, 2)], 0),
                                            right(era_text(season.er, season.ip, season.ipf)),
                                            right(double_to_string(season.whip, 2).c_str()),
                                            // Rates per nine innings keep their leading zero (0.0, 4.5).
                                            right(format_double_1(season.k9)),
                                            right(format_double_1(season.bb9)),
                                            right(std::to_string(starter->get_age_in_season(year))),
                                            overall_cell(*starter, league_id, "VERDANA_BLACK")};
    const double league_era = league != nullptr ? league->season_pitching_totals.era : 0.0;
    bool hot = false;
    const auto record = [&](const PITCHING_STATS& s) {
        hot = hot || (s.g > 0 && s.era < league_era - 1.0);
        return small(std::to_string(s.w) + "-" + std::to_string(s.l) + ", " + era_text(s.er, s.ip, s.ipf), hot);
    };
    starter->get_pitching_stats_for_span(span, league_id, 0, 0, 0);
    cells.push_back(record(starter->pitching_stats()));
    starter->get_pitching_stats_for_span(STATS_SPLIT_OVERALL, league_id, other.team != nullptr ? other.team->team_id : 0,
                                         0, 0);
    cells.push_back(record(starter->pitching_stats()));
    cells.push_back(nullptr);
    append_grid_row(*grid, cells, weights);
    fit_grid_columns_to_figures(*grid);
    // A heading wider than its column ("Vs. " and a long name) takes a smaller letter rather than a cut.
    fit_grid_fonts(*grid);
    return grid;
}

void update_delay_setting() {
    LOCAL_USER& user = local_user();
    user.pbp_custom_delay = std::max(user.pbp_custom_delay, 0);
}

}  // namespace

uint8_t gs_spoken_commentary = 0;

GAME_PAGE* live_game_page() { return shown_game_page; }

namespace {

// A question of the game shown on the screen, during a play: the play's lines so far show first, then the
// Yes/No box. Another game's question is answered yes.
bool ask_live_game_question(GAME& game, const char* question) {
    GAME_PAGE* page = live_game_page();
    if (page == nullptr || page->game.get() != &game) return true;
    page->tell_lines_before_question();
    return ui_services().ask_question("Question", question, true);
}

// A card's name dropped on the field it stands on: the park's point of that card moves by the drag, for this
// and every later game in the park.
int32_t live_card_drop(WM_BUTTON* name, WM_SCREEN_OBJECT*, int32_t x, int32_t y, int32_t event, intptr_t code,
                       intptr_t) {
    GAME_PAGE* page = live_game_page();
    if (event != 4 || page == nullptr || page->game == nullptr) return 0;
    const FIELD_CARDS& cards = page->field_cards;
    PARK* park = page->game->setup.park;
    const WM_SCREEN_OBJECT* field = cards.box;
    if (park == nullptr || field == nullptr) return 0;
    if (x < field->x || x >= field->x + field->width || y < field->y || y >= field->y + field->height) return 0;
    if (move_park_point(game_park_points(*page->game, *park), static_cast<int32_t>(code), x + name->drag_offset_x - name->x,
                        y + name->drag_offset_y - name->y, cards.width, cards.height))
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_GAME)) area->refresh_requested = 1;
    return 0;
}

}  // namespace

GAME_PAGE::GAME_PAGE(int32_t mode, std::unique_ptr<GAME> owned, GAME_SCREEN_STATE kept)
    : WM_PAGE_BASE(0, WM_AREA_GAME), game(std::move(owned)), screen_mode(mode), state(std::move(kept)) {
    wm_register_page(WM_AREA_GAME, page_create_callback, page_delete_callback, static_cast<WM_PAGE_BASE*>(this),
                     page_monitor_callback, false, 0, nullptr);
    shown_game_page = this;
    install_manager_question_asker(ask_live_game_question);
    // Without the speech program the page simply stays silent.
    if (gs_spoken_commentary != 0) create_speech_voice(speech);
}

GAME_PAGE::~GAME_PAGE() {
    if (shown_game_page == this) shown_game_page = nullptr;
    // The player lists of the other pages drop on their own pages again.
    if (previous_list_drop_ != nullptr) set_small_list_drop_handler(previous_list_drop_);
}

// --- Helpers ------------------------------------------------------------------------------------------------

bool GAME_PAGE::user_pitches() const {
    return game != nullptr && game->sides[game->fielding_side].human_defense_calls != 0;
}

bool GAME_PAGE::fielding_alignment_by_user() const {
    return game != nullptr && game->sides[game->fielding_side].human_alignment != 0;
}

bool GAME_PAGE::user_bats() const {
    return game != nullptr && game->sides[game->batting_side].human_offense_calls != 0;
}

size_t GAME_PAGE::commentary_count() const {
    const GAME_WATCH* watch = game != nullptr ? commentary_presentation().watch(*game) : nullptr;
    return watch != nullptr ? watch->commentary.size() : 0;
}

void GAME_PAGE::message(const char* title, const std::string& text, int32_t help_code) {
    last_message = text;
    auto* box = new MESSAGE_BOX(skin_holder(), title, text.c_str(), BUTTON_CHOICE{"Help", help_code, 0, BUTTON_HELP},
                                BUTTON_CHOICE{"OK", PAGE_EVENT_OK, 0, BUTTON_ACKNOWLEDGE}, page_handle_callback);
    add_top_level_object(box, false);
    box->show();
}

void GAME_PAGE::request_refresh_of_view() {
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_GAME)) area->refresh_requested = 1;
}

int32_t GAME_PAGE::lineup_to_mend() const { return game != nullptr && game->quick_mode ? -1 : side_to_mend(); }

int32_t GAME_PAGE::side_to_mend() const {
    if (game == nullptr || game->not_started || game->game_over) return -1;
    const int32_t fielding = game->fielding_side;
    const int32_t batting = game->batting_side;
    if (fielding >= 0 && fielding < GAME_SIDES && game->sides[fielding].human_substitutions &&
        !fielding_lineup_fault(*game, fielding).empty())
        return fielding;
    if (batting >= 0 && batting < GAME_SIDES && game->sides[batting].human_substitutions &&
        !batting_lineup_fault(*game, batting).empty())
        return batting;
    return -1;
}

void GAME_PAGE::check_lineups_on_build() {
    // The spots without a player, and in the field those without a fielding position, lose their position.
    for (const int32_t side : {game->fielding_side, game->batting_side}) {
        for (GAME_ORDER_SLOT& slot : game->sides[side].order) {
            const bool faulty = slot.player == NO_GAME_PLAYER ||
                                (side == game->fielding_side && (slot.position == 0 || slot.position > GP_DESIGNATED_HITTER));
            if (faulty) slot.position = 0;
        }
    }
    if (const int32_t side = lineup_to_mend(); side >= 0) {
        screen_mode = GAME_MODE_VISITORS + side;
        return;
    }
    // A position player the user sent to the mound is confirmed once.
    const GAME_SIDE& fielding = game->sides[game->fielding_side];
    const int16_t pitcher = fielding.fielders[GP_PITCHER];
    if (!fielding.human_substitutions || pitcher == NO_GAME_PLAYER || game->players[pitcher].is_pitcher) return;
    const PLAYER* player = game->player_of(pitcher);
    if (player == nullptr) return;
    std::vector<int32_t>& confirmed = state.position_players_pitching;
    if (std::find(confirmed.begin(), confirmed.end(), player->id) != confirmed.end()) return;
    confirmed.push_back(player->id);
    message("Information", "You have selected a position player to pitch.", 30000028);
}

int32_t GAME_PAGE::hold_for_lineup() {
    const int32_t side = lineup_to_mend();
    return side >= 0 ? switch_to(GAME_MODE_VISITORS + side) : 0;
}

bool GAME_PAGE::fielding_side_lacks_pitcher() const {
    if (game == nullptr || game->not_started || game->game_over) return false;
    const int32_t side = game->fielding_side;
    return side >= 0 && side < GAME_SIDES && game->sides[side].fielders[GP_PITCHER] == NO_GAME_PLAYER;
}

int32_t GAME_PAGE::switch_to(int32_t mode) {
    new GAME_PAGE(mode, std::move(game), std::move(state));
    return WM_RESULT_SWITCH;
}

// --- Building -----------------------------------------------------------------------------------------------

void GAME_PAGE::create(WM_SYSTEM*) {
    frame = nullptr;
    strategy_buttons.clear();
    quick_play_buttons.clear();
    at_bat_button = leave_button = continue_hint = nullptr;
    mode_button = infield_list = outfield_list = nullptr;
    clear_scoreboard_members();
    pbp_box = nullptr;
    pbp_grid = nullptr;
    std::fill(std::begin(lineup_buttons), std::end(lineup_buttons), nullptr);
    lineup_title = nullptr;
    for (auto& row : lineup_cells) std::fill(std::begin(row), std::end(row), nullptr);
    info_box = info_panel = nullptr;
    info_switch = nullptr;
    defense_label = nullptr;
    replay_button = nullptr;
    field_cards = FIELD_CARDS{};
    field_cards.drop = live_card_drop;
    recap_headline = recap_text = nullptr;
    recap_news_box = nullptr;
    report_panel = nullptr;
    options_grid = nullptr;
    lineup_grids[0] = lineup_grids[1] = nullptr;
    designated_hitter_menu = nullptr;
    typed_delay = nullptr;
    views = GAME_VIEW_WIDGETS{};
    if (game == nullptr) return;
    // The cards, the preview and the views show every player of the game as the chosen scout knows him.
    for (GAME_PLAYER& block : game->players)
        if (block.player != nullptr) show_best_known_ratings(*block.player);
    if (screen_mode == GAME_MODE_PLAYER) return build_game_player_view(*this);  // the player views
    if (!game->not_started && !game->game_over && screen_mode != GAME_MODE_VISITORS && screen_mode != GAME_MODE_HOME)
        check_lineups_on_build();
    if (screen_mode != GAME_MODE_VISITORS && screen_mode != GAME_MODE_HOME) local_user().last_game_mode = screen_mode;
    if (game->not_started) {
        build_pre_game();
    } else if (screen_mode == GAME_MODE_BOX_SCORE) {
        build_box_score();
    } else {
        build_broadcast();
    }
}

void GAME_PAGE::build_pre_game() {
    const int32_t w = get_width() > 0 ? get_width() : 1024;
    const int32_t h = get_height() > 0 ? get_height() : 768;
    static std::string lineup_captions[2];
    for (int32_t side = 0; side < GAME_SIDES; ++side)
        lineup_captions[side] = team_name(*game, side) + " Lineup & Starting Pitcher";
    static PANEL_FRAME_TAB tabs[4];
    init_panel_frame_tab(tabs[0], "Options & Preview", false, GAME_MODE_OPTIONS);
    init_panel_frame_tab(tabs[1], "Team Stats", false, GAME_MODE_TEAM_STATS);
    init_panel_frame_tab(tabs[2], lineup_captions[0].c_str(), false, GAME_MODE_VISITORS);
    init_panel_frame_tab(tabs[3], lineup_captions[1].c_str(), false, GAME_MODE_HOME);
    frame = new PANEL_FRAME(skin_holder(), 0, 0, w - 1, h - 1, nullptr, tabs, 4, screen_mode,
                            PANEL_FRAME_BOTTOM_HOLDERS, "GAME", page_handle_callback, 0);
    add_child(frame, true);
    frame->set_title_text(frame_title().c_str());
    if (screen_mode == GAME_MODE_OPTIONS) add_title_controls();
    bottom_button(*frame, "Start Game", GS_START_GAME);
    bottom_button(*frame, "Cancel Game", GS_CANCEL_GAME);
    frame->arrange_bottom_objects();
    if (screen_mode == GAME_MODE_VISITORS || screen_mode == GAME_MODE_HOME) {
        build_lineup(screen_mode - GAME_MODE_VISITORS);
    } else if (screen_mode == GAME_MODE_TEAM_STATS) {
        build_team_stats();
    } else {
        build_options();
    }
}

std::string GAME_PAGE::frame_title() const {
    const SCHEDULED_GAME* scheduled = game->scheduled_game;
    std::string title;
    if (gs_game_database != nullptr && gs_game_database->world != nullptr)
        title = std::string(format_date_string(gs_game_database->world->current_date, 8).c_str()) + ": ";
    if (game->league != nullptr) title += std::string(game->league->name.c_str()) + " ";
    const int32_t kind = scheduled != nullptr ? scheduled->game_type : static_cast<int32_t>(GT_REGULAR);
    return title + game_kind_texts[kind >= 0 && kind <= 4 ? kind : 1];
}

void GAME_PAGE::build_game_frame(int32_t w, int32_t h, int32_t bar) {
    static std::string substitution_captions[2];
    for (int32_t side = 0; side < GAME_SIDES; ++side)
        substitution_captions[side] = team_name(*game, side) + " Substitutions";
    static PANEL_FRAME_TAB tabs[9];
    init_panel_frame_tab(tabs[0], "VIZ Broadcast", false, GAME_MODE_BROADCAST);
    init_panel_frame_tab(tabs[1], "VIZ Webcast", false, GAME_MODE_WEBCAST);
    init_panel_frame_tab(tabs[2], "VIZ Widgets", false, GAME_MODE_WIDGETS);
    init_panel_frame_tab(tabs[3], "Network", false, GAME_MODE_NETWORK);
    init_panel_frame_tab(tabs[4], substitution_captions[0].c_str(), false, GAME_MODE_VISITORS);
    init_panel_frame_tab(tabs[5], substitution_captions[1].c_str(), false, GAME_MODE_HOME);
    init_panel_frame_tab(tabs[6], "Options", false, GAME_MODE_OPTIONS);
    init_panel_frame_tab(tabs[7], "Box Scores", false, GAME_MODE_BOX_SCORE);
    init_panel_frame_tab(tabs[8], "Game Log", false, GAME_MODE_GAME_LOG);
    frame = new PANEL_FRAME(skin_holder(), 0, 0, w - 1, h - bar, nullptr, tabs, 9, screen_mode,
                            screen_mode > GAME_MODE_WEBCAST ? PANEL_FRAME_BOTTOM_HOLDERS : 0, "GAME",
                            page_handle_callback, 0);
    add_child(frame, true);
    frame->set_title_text(frame_title().c_str());
    // The widget desktop's "Configure Screen" first, at the right end; the scout and the pause beside it.
    if (screen_mode == GAME_MODE_WIDGETS)
        frame->add_title_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), GV_CONFIGURE_SCREEN,
                                              page_handle_callback, 0, 0, -1, -1, "Configure Screen", nullptr, 0,
                                              WM_BUTTON_CLICK));
    if (screen_mode <= GAME_MODE_WEBCAST || screen_mode == GAME_MODE_OPTIONS) add_title_controls();
}

void GAME_PAGE::add_title_controls() {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return;
    const int32_t scout = DATABASE::current_scout_id;
    const COACH* shown = scout > 0 ? db->get_coach(scout) : nullptr;
    const std::string caption =
        std::string("Ratings Scouted by: ") + (shown != nullptr ? shown->get_full_name(false).c_str() : "ZSB");
    // As wide as its caption and the arrow.
    const WM_STYLE_SET& look = get_style_set("PANEL_ACTION_BUTTON");
    int32_t text_width = 0;
    int32_t text_height = 0;
    look.get_text_box_size(caption.c_str(), text_width, text_height);
    auto* menu = new WM_MENU(0, 0, text_width + 28, PAGE_MENU_BAR_HEIGHT, look, caption.c_str(), WM_PLACE_BELOW,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             nullptr, nullptr, nullptr);
    menu->set_image(get_skin_image("MENU_ARROW_DOWN"));
    menu->add_item("ZSB", 0, page_handle_callback, GS_SCOUT_ASSOCIATION, false);
    const HUMAN_MANAGER* manager = db->current_human_manager;
    const TEAM* team = manager != nullptr ? db->get_team(manager->team_id) : nullptr;
    const int32_t director = team != nullptr ? team->get_scouting_director() : 0;
    if (const COACH* coach = director > 0 ? db->get_coach(director) : nullptr)
        menu->add_item(coach->get_full_name(false).c_str(), 0, page_handle_callback, GS_SCOUT + director, true);
    frame->add_title_object(menu);
    if (game != nullptr && !user_bats() && !user_pitches()) {
        auto* pause = new WM_CHECK_BOX(get_style_set("GAME_CHECK_BOX"), GS_PAUSE, page_handle_callback, 0, 0,
                                       "Pause after each play", 0);
        pause->set_checked(local_user().live_game_pauses != 0);
        frame->add_title_object(pause);
    }
    frame->arrange_title_objects();
}

void GAME_PAGE::build_options() {
    WM_SCREEN_OBJECT& holder = *frame->centre_holder;
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    const int32_t x0 = build_options_list(holder, w, h) + get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    // Both lineups and starters beside the options, the visitors above the home side.
    const int32_t panel_height = (h - get_skin_constant("MIDDLE_AREA_PANEL_Y_GAP")) / 2;
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        if (game->sides[side].team == nullptr) continue;
        const int32_t y0 = side * (panel_height + get_skin_constant("MIDDLE_AREA_PANEL_Y_GAP"));
        WM_SCRIPT* panel = team_panel(holder, *game->sides[side].team, x0, y0, std::max(w - 1, x0 + 40),
                                      y0 + panel_height - 1);
        add_game_label(*panel, "DEFAULT", 4, 1, panel->width - 4, 19, full_team_name(*game, side) + " Lineup & Starting Pitcher")
            ->label_flags |= WM_LABEL_LEFT;
        lineup_grids[side] = build_preview_table(*game, side, *panel);
    }
}

int32_t GAME_PAGE::build_options_list(WM_SCREEN_OBJECT& holder, int32_t w, int32_t h) {
    LOCAL_USER& user = local_user();
    const int32_t width = (w - 3 * get_skin_constant("MIDDLE_AREA_PANEL_X_GAP")) / 4 + 20;
    auto* box = add_game_label(holder, "BOX_STATS", 0, 0, width - 1, h - 1, "");
    add_game_label(*box, "DEFAULT", 4, 1, -1, -1, "Game Options");
    static const int16_t one[1] = {1};
    static const int16_t two[2] = {1, 1};
    // Rows of 18 pixels between the lines of the cells.
    const WM_STYLE_SET& cells = get_style_set("GRID_WHITE_FILL_LINES");
    options_grid = new WM_GRID(2, 24, width - 2, h - 2, 18 + std::max<int32_t>(cells.y_spacing, 0), 2, two, cells,
                               get_style_set("TABLE_SCROLLBAR"), nullptr, 0);
    box->add_child(options_grid, true);
    WM_GRID& grid = *options_grid;
    const auto text_cell = [](const char* style, const std::string& text, uint32_t alignment) {
        auto* cell = new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
        cell->label_flags = (cell->label_flags & ~(WM_LABEL_LEFT | WM_LABEL_RIGHT)) | alignment;
        return cell;
    };
    const auto header = [&](const std::string& text) {
        append_grid_row(grid, {text_cell("VERDANA_BLACK_BOLD", text, 0)}, one);
    };
    const auto empty_row = [&] { append_grid_row(grid, {nullptr}, one); };
    // A list of the row's items, chosen on the current value; the side rides with the row's changes.
    const auto list = [&](int32_t event, const std::vector<std::pair<std::string, int32_t>>& items, int32_t chosen,
                          bool enabled, intptr_t side = 0) {
        auto* made = new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                                     get_style_set("DIALOG_LIST_BOX_READOUT"),
                                     &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0, 0, 10, 15,
                                     page_handle_callback, event, side);
        for (const auto& [text, value] : items) made->add_item(text.c_str(), value, false);
        made->select_value(chosen, true);
        made->set_enabled(enabled);
        // The readout's text fills the row's height.
        made->top_gap = made->bottom_gap = 1;
        return made;
    };
    const auto row = [&](const char* caption, WM_SCREEN_OBJECT* cell) {
        append_grid_row(grid, {text_cell("VERDANA_BLUE_BOLD", caption, WM_LABEL_LEFT), cell}, two);
        return cell;
    };
    // A caption of its own above a list across the row.
    const auto wide_row = [&](const char* caption, WM_SCREEN_OBJECT* cell) {
        append_grid_row(grid, {text_cell("VERDANA_BLUE_BOLD", caption, WM_LABEL_LEFT)}, one);
        append_grid_row(grid, {cell}, one);
        return cell;
    };
    const bool commissioner = manager_is_commissioner();
    const SCHEDULED_GAME* played = game->scheduled_game;
    const bool exhibition = played != nullptr && played->game_type == GT_EXHIBITION;
    const bool before_start = game->not_started != 0;

    // Who manages each area of each side.
    struct AREA {
        const char* caption;
        int32_t event;
    };
    static const AREA areas[] = {
        {"Offense Strategy", GS_OFFENSE_CONTROL},   {"Baserunning", GS_BASERUNNING_CONTROL},
        {"Pitching Strategy", GS_PITCHING_CONTROL}, {"Defense Strategy", GS_DEFENSE_CONTROL},
        {"Substitutions", GS_SUBSTITUTIONS_CONTROL},
    };
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const TEAM* team = game->sides[side].team;
        header(full_team_name(*game, side) + " Controls");
        const std::vector<std::pair<std::string, int32_t>> choices = {{human_choice_name(team), 1},
                                                                      {computer_choice_name(team), 0}};
        const bool enabled = (team != nullptr && team->human_team != 0) || commissioner;
        for (const AREA& area : areas) {
            const int32_t human = *side_control_flag(*game, side, area.event) != 0 ? 1 : 0;
            row(area.caption, list(area.event, choices, human, enabled, side));
        }
        empty_row();
    }

    header("General Game Options");
    designated_hitter_menu = dynamic_cast<WM_BUTTON*>(
        row("Designated Hitter", list(GS_DESIGNATED_HITTER, {{"Yes", 1}, {"No", 0}}, game->use_dh ? 1 : 0,
                                      designated_hitter_option_enabled(!before_start, exhibition, commissioner))));
    wide_row("Pitcher Warmup Rule", list(GS_WARMUP_RULE, {{"No warmup required", 0}, {"Yes, use warmup rule", 1}},
                                         user.warmup_rule != 0 ? 1 : 0, before_start));
    std::vector<std::pair<std::string, int32_t>> parks;
    if (gs_game_database != nullptr)
        for (int32_t i = 0; i < gs_game_database->parks.get_count(); ++i)
            if (const auto* park = static_cast<const PARK*>(gs_game_database->parks.get(i));
                park != nullptr && park->deleted == 0)
                parks.emplace_back(park->name.c_str(), park->park_id);
    wide_row("Ballpark", list(GS_BALLPARK, parks, game->options.park_id, exhibition || commissioner));
    wide_row("Show Player Photos", list(GS_SHOW_PHOTOS, {{"No, just info ", 0}, {"Yes, photos on the field", 1}},
                                        user.show_player_photos != 0 ? 1 : 0, true));
    wide_row("Show Field Header", list(GS_FIELD_HEADER, {{"No header", 0}, {"Yes, show header", 1}},
                                       user.show_field_header != 0 ? 1 : 0, true));

    empty_row();
    header("Play by Play Options");
    row("Game Sound", list(GS_GAME_SOUND, {{"Disabled", 0}, {"Enabled", 1}}, user.in_game_sound != 0 ? 1 : 0, true));
    row("Ball Animation", list(GS_BALL_ANIMATION, {{"Disabled", 0}, {"Enabled", 1}}, user.ball_animation != 0 ? 1 : 0,
                               user.pbp_box == 0));
    row("PbP Box", list(GS_BIG_BOX, {{"Normal", 0}, {"Big", 1}}, user.pbp_box != 0 ? 1 : 0, true));
    row("PbP Detail", list(GS_PBP_DETAIL, {{"Full Detail", 0}, {"Short PbP", 1}}, user.pbp_detail != 0 ? 1 : 0, true));
    std::vector<std::pair<std::string, int32_t>> speeds;
    for (const int32_t speed : {PBP_SPEED_INSTANT, 0, 1, 2, 3, 4, PBP_SPEED_CUSTOM})
        speeds.emplace_back(pbp_speed_name(speed), speed);
    row("PbP Speed", list(GS_SPEED, speeds, user.pbp_speed, true));
    // Any speed but "Custom" sets the delay from itself and the mode.
    user.pbp_custom_delay = pbp_delay_setting(user.pbp_speed, user.pbp_delay_mode, user.pbp_custom_delay);
    row("Delay Mode", list(GS_DELAY_MODE, {{"Per Line", 0}, {"Per Character", 1}}, user.pbp_delay_mode, true));
    if (typed_delay_option_enabled(user.pbp_speed)) {
        typed_delay = new TEXT_BOX_BASE(skin_holder(), 0, 0, 60, 15, std::to_string(user.pbp_custom_delay).c_str(), 9,
                                        "0123456789", TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_NOTIFY_CHANGES,
                                        "DIALOG_INPUT", page_handle_callback, GS_TYPED_DELAY, 0);
        row("Delay Millisec.", typed_delay);
    }

    empty_row();
    header("Simulate World in Background");
    append_grid_row(grid,
                    {list(GS_BACKGROUND,
                          {{"No (disables the out-of-town scores)", 0}, {"Yes (enables the out-of-town scores)", 1}},
                          user.simulate_world_in_background != 0 ? 1 : 0, before_start)},
                    one);
    // A caption longer than its half of the row ("Pitching Strategy") takes a smaller letter rather than a cut.
    // (The list is longer than its box: its scroll bar, made when it is first drawn, narrows the columns.)
    for (int32_t r = 0; r < grid.get_row_count(); ++r) {
        auto* caption = dynamic_cast<WM_SCRIPT*>(grid.get_cell(r, 0));
        const WM_GRID_ROW* laid = grid.get_row(r);
        if (caption == nullptr || laid == nullptr || laid->x_end_scrolled.empty()) continue;
        fit_font_to_box(*caption, laid->x_end_scrolled[0] - laid->x_start_scrolled[0] + 1, caption->height);
    }
    return width;
}

namespace {

int32_t live_game_drop_callback(WM_BUTTON*, WM_SCREEN_OBJECT* under, int32_t, int32_t, int32_t event, intptr_t player,
                                intptr_t) {
    if (event != 4 || shown_game_page == nullptr || shown_game_page->game == nullptr) return 0;
    shown_game_page->drop_player(static_cast<int16_t>(player), under);
    return 0;
}

// A name of the lineup view's player list (its player's id) dropped on the view.
int32_t live_game_list_drop_callback(WM_BUTTON* button, WM_SCREEN_OBJECT* under, int32_t x, int32_t y, int32_t event,
                                     intptr_t player_id, intptr_t kind) {
    if (event != 4 || shown_game_page == nullptr || shown_game_page->game == nullptr) return 0;
    const GAME& game = *shown_game_page->game;
    for (size_t index = 0; index < game.players.size(); ++index)
        if (game.players[index].player != nullptr && game.players[index].player->id == player_id)
            return live_game_drop_callback(button, under, x, y, event, static_cast<intptr_t>(index), kind);
    return 0;
}

int32_t lineup_card_drop_callback(WM_BUTTON*, WM_SCREEN_OBJECT* under, int32_t, int32_t, int32_t event,
                                  intptr_t player, intptr_t) {
    if (event != 4 || shown_game_page == nullptr || shown_game_page->game == nullptr) return 0;
    shown_game_page->drop_player(static_cast<int16_t>(player), under, true);
    return 0;
}

}  // namespace

void GAME_PAGE::build_lineup(int32_t side) {
    WM_SCREEN_OBJECT& holder = *frame->centre_holder;
    lineup_team = side;
    bullpen_status.clear();
    std::fill(std::begin(lineup_name_buttons), std::end(lineup_name_buttons), nullptr);
    std::fill(std::begin(lineup_blank_cells), std::end(lineup_blank_cells), nullptr);
    std::fill(std::begin(position_boxes), std::end(position_boxes), nullptr);
    std::fill(std::begin(lineup_numbers), std::end(lineup_numbers), nullptr);
    std::fill(std::begin(bullpen_slots), std::end(bullpen_slots), nullptr);
    std::fill(std::begin(pitcher_blank_cells), std::end(pitcher_blank_cells), nullptr);
    pitcher_button = nullptr;
    lineup_list = nullptr;
    lineup_grid = pitcher_grid = nullptr;
    lineup_note = nullptr;
    const GAME_SIDE& s = game->sides[side];
    TEAM* team = s.team;
    const bool controlled = s.human_substitutions != 0;
    const int32_t aw = frame->get_centre_width();
    const int32_t ah = frame->get_centre_height();
    const int32_t xg = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t yg = get_skin_constant("MIDDLE_AREA_PANEL_Y_GAP");
    const int32_t left_width = 2 * (aw / 3) - xg;
    const int32_t grids_top = ah - 275;
    // The side in the field that cannot take it as it stands says why, over the lineup; the game waits until it
    // is mended.
    std::vector<std::string> note_lines;
    if (controlled) {
        const std::string fault =
            side == game->fielding_side ? fielding_lineup_fault(*game, side) : batting_lineup_fault(*game, side);
        // Broken at the words into lines that fit the width.
        const size_t fits = static_cast<size_t>(std::max((aw - 16) / 8, 20));
        size_t at = 0;
        while (!fault.empty() && at < fault.size()) {
            size_t end = fault.find(' ', at);
            if (end == std::string::npos) end = fault.size();
            const std::string word = fault.substr(at, end - at);
            if (note_lines.empty() || note_lines.back().size() + 1 + word.size() > fits) note_lines.emplace_back();
            note_lines.back() += (note_lines.back().empty() ? "" : " ") + word;
            at = end + 1;
        }
    }
    const int32_t note_height = static_cast<int32_t>(note_lines.size()) * 18;
    for (size_t i = 0; i < note_lines.size(); ++i) {
        const int32_t y = grids_top - yg - note_height + static_cast<int32_t>(i) * 18;
        WM_SCRIPT* line = add_game_label(holder, "VERDANA_RED_BOLD_SMALL_LEFT", 8, y, aw - 8, y + 17, note_lines[i]);
        if (i == 0) lineup_note = line;
    }
    // The players of the lineup and the pitcher are marked in the list (its green rows).
    if (team != nullptr)
        for (int32_t i = 0; i < team->player_list.get_count(); ++i)
            if (auto* listed = team->player_list.get_as<PLAYER>(i)) listed->lineup_mark = 0;
    // The side's players, sorted and filtered as the user's player lists are; a name dragged onto the lineup or
    // the bullpen below makes the change. During the game the list of the side at bat opens with the view last
    // shown on a batting side's list, that of the side in the field with the one of a fielding side's list.
    if (team != nullptr) {
        if (previous_list_drop_ == nullptr) previous_list_drop_ = small_list_drop_handler();
        set_small_list_drop_handler(live_game_list_drop_callback);
        const int32_t view_slot = game->not_started ? 0 : side == game->batting_side ? 3 : 4;
        const int32_t list_bottom = grids_top - yg - (note_height > 0 ? note_height + 1 : 0);
        lineup_list = new PLAYER_LIST_PANEL(team->player_list, std::max(aw - 1, 10), std::max(list_bottom, 10),
                                            PLAYER_LIST_TEAM, 0, frame, 0, view_slot);
        holder.add_child(lineup_list, true);
    }
    const auto text = [](const char* style, const std::string& caption, uint32_t alignment = 0) {
        auto* cell = new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, caption.c_str());
        if (alignment != 0) cell->label_flags = (cell->label_flags & ~(WM_LABEL_LEFT | WM_LABEL_RIGHT)) | alignment;
        return cell;
    };
    const auto drag = [&](WM_BUTTON* name, int16_t player) { name->set_drag_callback(live_game_drop_callback, player, side, 4); };
    const auto name_button = [&](int16_t index, const std::string& caption) {
        const PLAYER* player = game->player_of(index);
        auto* made = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_PLAYER, page_handle_callback, 0, 0, 9, 9,
                                   caption.c_str(), nullptr, player != nullptr ? player->id : 0, WM_BUTTON_CLICK);
        drag(made, index);
        return made;
    };
    const auto small = [&](const std::string& figure) { return text("GRID_ENTRY_SMALL_RIGHT", figure); };
    static const char* const bats_letters[] = {"", "R", "L", "S"};

    // The batting order: "#" (a runner's base), bats, the name, the position box and his season with this club.
    static const int16_t batting_weights[15] = {1, 1, 5, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    lineup_grid = add_framed_grid_with_rows(&holder, 0, grids_top, left_width, ah - 1, 15, batting_weights, 10,
                                            get_style_set("GRID_BLUE_STATS"), get_style_set("BLANK"));
    holder.add_child(lineup_grid, true);
    WM_GRID& order = *lineup_grid;
    order.set_cell(0, 0, text("GRID_TITLE", "#"));
    order.set_cell(1, 0, text("GRID_TITLE", "B"));
    order.set_cell(2, 0, text("GRID_TITLE", game->not_started ? "Starting Lineup" : "Lineup"));
    order.set_cell(3, 0, text("GRID_TITLE", "Pos"));
    static const char* const batting_heads[] = {"G", "AB", "H", "HR", "RBI", "R", "AVG", "OBP", "SLG", "OPS", "SB"};
    for (int32_t c = 0; c < 11; ++c) order.set_cell(4 + c, 0, text("GRID_TITLE_SMALL_RIGHT", batting_heads[c]));
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        const int32_t row = slot + 1;
        const GAME_ORDER_SLOT& entry = s.order[slot];
        const std::string number = lineup_number_cell(*game, side, slot);
        const bool titled = game->not_started || slot == s.batting_slot || number != std::to_string(slot + 1);
        lineup_numbers[slot] = text(titled ? "GRID_TITLE" : "GRID_ENTRY", number);
        order.set_cell(0, row, lineup_numbers[slot]);
        // The pitcher's slot is his until the first pitch puts him in it.
        const int16_t index = entry.player == NO_GAME_PLAYER && slot == s.pitcher_slot ? s.starter : entry.player;
        PLAYER* player = game->player_of(index);
        if (player == nullptr) {
            for (int32_t c = 1; c < 15; ++c) {
                WM_SCRIPT* blank = text("GRID_ENTRY", "");
                order.set_cell(c, row, blank);
                if (c == 2) lineup_blank_cells[slot] = blank;
            }
            continue;
        }
        if (player->retired != 0 && gs_game_database != nullptr) gs_game_database->load_retired_player(player);
        player->sum_season_batting_stats(0, 0, team != nullptr ? team->team_id : 0, STATS_SPLIT_OVERALL, -1);
        const BATTING_STATS& t = player->batting_stats();
        order.set_cell(1, row, text("GRID_ENTRY", bats_letters[std::clamp<int32_t>(player->bats, 0, 3)]));
        lineup_name_buttons[slot] = name_button(index, player->get_full_name(false).c_str());
        order.set_cell(2, row, lineup_name_buttons[slot]);
        // Before the first pitch a batter of the card moves to another spot, or off the card.
        if (game->not_started && controlled && entry.player != NO_GAME_PLAYER)
            lineup_name_buttons[slot]->set_drag_callback(lineup_card_drop_callback, entry.player, side, 4);
        // The positions the slot may take (position_list_codes): "PH" and "PR" name the batters who came in so.
        auto* box = new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                                    get_style_set("DIALOG_LIST_BOX_READOUT"),
                                    &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0, 0, 9, 9, page_handle_callback,
                                    GS_POSITION + slot, 0);
        bool locked = false;
        for (const int32_t position : position_list_codes(*game, entry.position, locked))
            box->add_item(position == 0 ? "-" : get_lineup_position_code(position).c_str(), position, false);
        box->select_value(entry.position, true);
        box->set_enabled(controlled && !locked);
        order.set_cell(3, row, box);
        position_boxes[slot] = box;
        const std::string figures[11] = {std::to_string(t.g),  std::to_string(t.ab), std::to_string(t.h),
                                         std::to_string(t.hr), std::to_string(t.rbi), std::to_string(t.r),
                                         rate_without_leading_zero(t.avg), rate_without_leading_zero(t.obp),
                                         rate_without_leading_zero(t.slg), rate_without_leading_zero(t.ops),
                                         std::to_string(t.sb)};
        for (int32_t c = 0; c < 11; ++c) order.set_cell(4 + c, row, small(figures[c]));
        player->lineup_mark = 1;
    }
    // The pitcher, and with the warm-up rule during the game the bullpen's two slots and their pitchers' status.
    const bool bullpen = !game->not_started && game->options.bullpen_warmup != 0;
    // Without the bullpen the frame still holds room for three rows: the heading's and the pitcher's, twice as
    // high.
    const int32_t rows = bullpen ? 5 : 3;
    const int32_t row_height = std::max<int32_t>(order.row_height, 1);
    static const int16_t pitcher_weights[6] = {7, 2, 1, 1, 1, 1};
    pitcher_grid = add_framed_grid_with_rows(&holder, left_width + xg, grids_top, aw - 1,
                                             grids_top + 2 + rows * row_height, 6, pitcher_weights, bullpen ? 5 : 2,
                                             get_style_set("GRID_BLUE"), get_style_set("BLANK"));
    holder.add_child(pitcher_grid, true);
    WM_GRID& arms = *pitcher_grid;
    // The two rows share the room of three: a third of it the heading's, two thirds the pitcher's.
    const WM_STYLE_SET& arms_style = arms.cell_style;
    const int32_t third =
        (arms.height + arms_style.y_spacing - arms_style.border_top_gap - arms_style.border_bottom_gap) / 3;
    if (!bullpen) arms.set_row_height(third);
    arms.set_cell(0, 0, text("GRID_TITLE", game->not_started ? "Starting Pitcher" : "Current Pitcher"));
    arms.set_cell(1, 0, text("GRID_TITLE", "Throws"));
    static const char* const pitching_heads[] = {"GS", "W", "L", "ERA"};
    for (int32_t c = 0; c < 4; ++c) arms.set_cell(2 + c, 0, text("GRID_TITLE_SMALL_RIGHT", pitching_heads[c]));
    // A heading its narrow column cannot hold ("Throws") takes a smaller font rather than losing letters.
    for (int32_t c = 0; c < 6; ++c)
        if (WM_SCREEN_OBJECT* head = arms.get_cell(0, c)) {
            const auto* label = static_cast<const WM_SCRIPT*>(head);
            fit_font_to_box(*head, head->width - std::max<int32_t>(label->gap_left, 0) - std::max<int32_t>(label->gap_right, 0),
                            head->height);
        }
    if (!bullpen) arms.set_row_height(2 * third);
    const int16_t pitcher = game->not_started ? s.starter : s.fielders[GP_PITCHER];
    if (PLAYER* arm = game->player_of(pitcher)) {
        arm->sum_season_pitching_stats(0, 0, team != nullptr ? team->team_id : 0, STATS_SPLIT_OVERALL, -1);
        const PITCHING_STATS& t = arm->pitching_stats();
        pitcher_button = name_button(pitcher, arm->get_full_name(false).c_str());  // opens his views
        arms.set_cell(0, 1, pitcher_button);
        arms.set_cell(1, 1, text("GRID_ENTRY", get_handedness_string(arm->throws, true).c_str()));
        const std::string figures[4] = {std::to_string(t.gs), std::to_string(t.w), std::to_string(t.l),
                                        era_text(t.er, t.ip, t.ipf)};
        for (int32_t c = 0; c < 4; ++c) arms.set_cell(2 + c, 1, small(figures[c]));
        arm->lineup_mark = 1;
    } else {
        // An empty mound: empty cells, its name cell still taking a reliever dropped on it.
        for (int32_t c = 0; c < 6; ++c) {
            WM_SCRIPT* blank = text("GRID_ENTRY", "");
            arms.set_cell(c, 1, blank);
            if (c == 0) pitcher_blank_cells[0] = blank;
        }
    }
    if (bullpen) {
        static const int16_t bullpen_weights[3] = {1, 7, 5};
        arms.set_row_layout(3, bullpen_weights);
        arms.set_cell(0, 2, text("GRID_TITLE", "#"));
        arms.set_cell(1, 2, text("GRID_TITLE", "Bullpen"));
        arms.set_cell(2, 2, text("GRID_TITLE", "Status"));
        for (int32_t slot = 0; slot < 2; ++slot) {
            const int32_t row = 3 + slot;
            const int16_t warming = game->bullpen_pitcher(side, slot);
            const PLAYER* reliever = game->player_of(warming);
            if (reliever == nullptr) {
                // An empty slot: three empty cells; a pitcher dropped on its name cell starts warming up.
                for (int32_t c = 0; c < 3; ++c) {
                    WM_SCRIPT* blank = text("GRID_ENTRY", "");
                    arms.set_cell(c, row, blank);
                    if (c == 1) pitcher_blank_cells[1 + slot] = blank;
                }
                continue;
            }
            arms.set_cell(0, row, small(std::to_string(slot + 1)));
            bullpen_slots[slot] = name_button(warming, std::string(pitcher_hand_text(reliever->throws)) + " " +
                                                           reliever->get_full_name(false).c_str());
            arms.set_cell(1, row, bullpen_slots[slot]);
            WM_SCRIPT* status = small(warmup_status(game->players[warming].warmup_level));
            arms.set_cell(2, row, status);
            bullpen_status.push_back(status);
        }
    }
    // The game's summary under the pitchers.
    const int32_t summary_top = grids_top + 2 + rows * row_height + yg;
    if (summary_top + 60 < ah) build_game_summary(*game, holder, left_width + xg, summary_top, aw - 1, ah - 1);
    if (lineup_list != nullptr && lineup_list->table != nullptr) lineup_list->table->request_rebuild();
}

bool GAME_PAGE::pitching_change_refused(int32_t side, int16_t coming) {
    const int32_t bar = game->pitching_change_bar(side, coming);
    if (bar == PITCHING_CHANGE_FACE_A_BATTER) {
        message("Information", player_name(*game, game->sides[side].fielders[GP_PITCHER]) +
                                   " has to pitch to a batter before he can be replaced!");
    } else if (bar == PITCHING_CHANGE_NOT_WARMED_UP) {
        message("Information", player_name(*game, coming) +
                                   " is not warmed up yet. Please let him warm up in the bullpen first!");
    }
    return bar != PITCHING_CHANGE_ALLOWED;
}

void GAME_PAGE::drop_player(int16_t player, WM_SCREEN_OBJECT* under, bool from_card) {
    if (game == nullptr || player < 0 || player >= static_cast<int16_t>(game->players.size())) return;
    const int32_t side = lineup_team;
    GAME_SIDE& s = game->sides[side];
    // A finished game's card, and the starting pitcher himself, take no drops.
    if ((game->game_over != 0 && s.fielders[GP_PITCHER] != NO_GAME_PLAYER) || player == s.starter) return;
    if (!s.human_substitutions) {
        message("Information", "You are not allowed to control this team.");
        return;
    }
    const GAME_PLAYER& block = game->players[player];
    const auto is = [&](const WM_SCREEN_OBJECT* target) {
        for (WM_SCREEN_OBJECT* object = under; object != nullptr; object = object->get_parent())
            if (object == target) return true;
        return false;
    };
    // The pitcher's name, or the empty cell of an empty mound.
    const auto onto_mound = [&] {
        return (pitcher_button != nullptr && is(pitcher_button)) ||
               (pitcher_blank_cells[0] != nullptr && is(pitcher_blank_cells[0]));
    };
    const PLAYER& dropped = *block.player;
    if (game->not_started && s.team != nullptr && (from_card || !(injured_out_of_game(dropped)))) {
        // Before the first pitch the drop edits the team's lineup of the game, which the card shows.
        TEAM& team = *s.team;
        int32_t spot = 0;
        for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS && spot == 0; ++slot)
            if ((lineup_name_buttons[slot] != nullptr && is(lineup_name_buttons[slot])) ||
                (lineup_blank_cells[slot] != nullptr && is(lineup_blank_cells[slot])))
                spot = slot + 1;
        if (from_card) {
            if (spot != 0)
                team.swap_game_lineup_spots(dropped.id, spot);
            else
                team.remove_from_game_lineup(dropped.id);
        } else if (dropped.suspended != 0 && dropped.suspension_games_left > 0) {
            return;
        } else if (spot != 0) {
            team.set_game_lineup_spot(game->lineup_index(side), dropped.id, spot);
        } else if (onto_mound()) {
            if (team.is_in_game_lineup(dropped.id)) return;
            s.starter = player;
        } else {
            return;
        }
        game->read_team_game_lineup(side);
        request_refresh_of_view();
        return;
    }
    // An injured player (not only day-to-day) is refused without a word, as every refusal but the named ones.
    if (injured_out_of_game(dropped)) return;
    // During the game a player who has played in it does not come back, and a suspended one does not come in.
    const bool in_game = !game->not_started;
    bool in_lineup = false;
    for (const GAME_ORDER_SLOT& entry : s.order) in_lineup = in_lineup || entry.player == player;
    const bool in_bullpen = game->bullpen_pitcher(side, 0) == player || game->bullpen_pitcher(side, 1) == player;
    if (in_game && (block.used_in_game || in_lineup || player == s.fielders[GP_PITCHER])) return;
    if (in_game && dropped.suspended != 0 && dropped.suspension_games_left > 0) return;
    for (int32_t slot = 0; slot < 2; ++slot) {
        if ((bullpen_slots[slot] == nullptr || !is(bullpen_slots[slot])) &&
            (pitcher_blank_cells[1 + slot] == nullptr || !is(pitcher_blank_cells[1 + slot])))
            continue;
        if (game->warm_up_in_bullpen(side, slot, player)) request_refresh_of_view();
        return;
    }
    if (in_bullpen && in_game) game->stop_warming_up(side, player);
    if (onto_mound()) {
        if (!block.is_pitcher && !game->use_dh) {
            message("Error!", "Please drag & drop the pinch hitter to the lineup instead!");
            return;
        }
        if (game->not_started) return;
        if (pitching_change_refused(side, player)) return;
        game->bring_in_pitcher(player, side, false);
        request_refresh_of_view();
        return;
    }
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        const bool onto = (lineup_name_buttons[slot] != nullptr && is(lineup_name_buttons[slot])) ||
                          (lineup_blank_cells[slot] != nullptr && is(lineup_blank_cells[slot]));
        if (!onto) continue;
        if (game->not_started) return;
        const int16_t replaced = s.order[slot].player;
        const int32_t held = s.order[slot].position;
        // The pitcher leaves only once he has faced a batter; in the field his place goes to a pitcher
        // who may come in now (pitching_change_bar).
        if (replaced != NO_GAME_PLAYER && replaced == s.fielders[GP_PITCHER] &&
            pitching_change_refused(
                side, side == game->batting_side || held != GP_PITCHER ? NO_GAME_PLAYER : player))
            return;
        if (held == GP_DESIGNATED_HITTER) {
            game->insert_player_lineup(player, side, slot, GP_DESIGNATED_HITTER);
        } else if (side == game->batting_side) {
            bool on_base = false;
            for (int32_t base = 0; base < 3; ++base)
                on_base = on_base || (replaced != NO_GAME_PLAYER && game->runners[base] == replaced);
            game->insert_player_lineup(player, side, slot, on_base ? GP_PINCH_RUNNER : GP_PINCH_HITTER);
        } else {
            // A defensive substitute takes the position of the player he replaces.
            game->insert_player_lineup(player, side, slot, 0);
            game->change_lineup_defense(side, slot, held);
        }
        request_refresh_of_view();
        return;
    }
}

void GAME_PAGE::build_team_stats() {
    WM_SCREEN_OBJECT& holder = *frame->centre_holder;
    struct RANKED {
        const char* caption;
        int32_t code;
        int32_t decimals;
    };
    static const RANKED batting[] = {
        {"Batting Average", 526, 3}, {"On-Base Percentage", 527, 3}, {"Slugging Percentage", 528, 3},
        {"On-Base + Slugging", 533, 3}, {"Runs Scored", 515, 0}, {"Hits", 505, 0}, {"Extra-Base Hits", 524, 0},
        {"Home Runs", 511, 0}, {"Bases-On-Balls", 516, 0}, {"Strikeouts", 506, 0}, {"Stolen Bases", 512, 0}};
    static const RANKED pitching[] = {
        {"Earned Run Average ", 634, 2}, {"Starters' ERA", 636, 2}, {"Bullpen ERA", 635, 2},
        {"Runs Allowed", 622, 0}, {"Hits Allowed", 615, 0}, {"Opponents AVG", 637, 3}, {"BABIP", 641, 3},
        {"Home Runs Allowed", 619, 0}, {"Bases-On-Balls", 624, 0}, {"Strikeouts", 625, 0},
        {"Defensive Efficiency", 718, 3}};
    // Each side's lines first: a value is bold where its team is better than the opponent on the same line.
    struct STAT_LINE {
        std::string caption;
        std::string value;
        double key = 0.0;          // what the comparison reads
        bool lower_better = false;
        bool bold_caption = false;
        bool header = false;
        std::string narrow_value;  // a ranking told with the sub-league's abbreviation, for a narrow panel
        int32_t section = 0;       // 1 the batting rankings, 2 the pitching rankings (both have "Strikeouts")
    };
    std::vector<STAT_LINE> lines[GAME_SIDES];
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        TEAM* team = game->sides[side].team;
        if (team == nullptr || gs_game_database == nullptr) continue;
        std::vector<STAT_LINE>& shown = lines[side];
        shown.push_back({"Overall record",
                         std::to_string(team->w) + "-" + std::to_string(team->l) + ", " +
                             double_to_string(team->pct, 3).c_str() + " PCT, " + games_behind_figure(team->gb) + " GB",
                         team->pct, false, true, false, ""});
        shown.push_back({"Position in Division", std::string(get_ordinal_string(team->pos).c_str()) + " place",
                         static_cast<double>(team->pos), true, true, false, ""});
        const LEAGUE* league = gs_game_database->get_league(team->league_id);
        if (league != nullptr && league->league_playoffs.num_wild_cards != 0) {
            const int32_t place = wild_card_place(*league, *team);
            shown.push_back({"Position in Wildcard",
                             place == 0 ? "None, leads Division" : std::string(get_ordinal_string(place).c_str()) + " place",
                             static_cast<double>(place), true, true, false, ""});
        }
        const auto split_line = [&](const std::string& caption, int32_t split, bool only_played) {
            WON_LOST_RECORD record;
            team->get_split_record(record, GT_REGULAR, split, 0);
            if (only_played && record.g == 0) return;
            shown.push_back({caption,
                             std::to_string(record.w) + "-" + std::to_string(record.l) + ", " +
                                 double_to_string(record.pct, 3).c_str() + " PCT",
                             record.pct, false, false, false, ""});
        };
        split_line("At home", WON_LOST_HOME, false);
        split_line("On the road", WON_LOST_AWAY, false);
        split_line("Extra-inning games", WON_LOST_EXTRA_INNINGS, false);
        split_line("One-run games", WON_LOST_ONE_RUN, false);
        split_line("Versus left-handed SP", WON_LOST_VS_LEFT_STARTER, false);
        split_line("Versus right-handed SP", WON_LOST_VS_RIGHT_STARTER, false);
        split_line("Last 10 games", WON_LOST_LAST_TEN, false);
        for (int32_t month = 1; month <= 12; ++month)
            split_line(std::string("In ") + get_month_string(month, true).c_str(), WON_LOST_JANUARY + month - 1, true);
        if (league == nullptr) continue;
        const SUB_LEAGUE* sub = league->get_sub_league(team->sub_league_id);
        const std::string sub_name = sub != nullptr ? sub->name.c_str() : "";
        const std::string sub_abbr = sub != nullptr ? sub->abbr.c_str() : "";
        const auto ranked = [&](const char* header, const RANKED* rows, size_t count, int32_t section) {
            shown.push_back({header, "", 0.0, false, true, true, "", section});
            for (size_t i = 0; i < count; ++i) {
                PTRARRAY teams;
                league->sort_teams_by_stat(teams, rows[i].code, team->sub_league_id);
                bool tied = false;
                const int32_t rank = league->get_team_stat_rank(teams, team->team_id, rows[i].code, tied);
                teams.remove_all();
                const std::string figure = ranking_figure(team->sort_value, rows[i].decimals);
                shown.push_back({rows[i].caption, ranking_text(figure, rank, tied, sub_name),
                                 static_cast<double>(rank), true, false, false,
                                 ranking_text(figure, rank, tied, sub_abbr), section});
            }
        };
        ranked("Team Batting Stats & Rankings", batting, std::size(batting), 1);
        ranked("Team Pitching Stats & Rankings", pitching, std::size(pitching), 2);
    }
    // The options list on the left, the two sides' panels side by side beside it.
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t options_width = build_options_list(holder, w, h);
    const int32_t panel_width = std::max((w - options_width) / 2 - gap, 60);
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        if (game->sides[side].team == nullptr || gs_game_database == nullptr) continue;
        const int32_t x0 = options_width + gap + side * (panel_width + gap);
        WM_SCRIPT* panel = team_panel(holder, *game->sides[side].team, x0, 0, x0 + panel_width - 1, h - 1);
        const int32_t x = 4;
        const int32_t column = panel_width - 16;
        add_game_label(*panel, "DEFAULT", 4, 1, column, 19, full_team_name(*game, side) + " Statistics")->label_flags |=
            WM_LABEL_LEFT;
        const std::vector<STAT_LINE>& other = lines[1 - side];
        int32_t y = 24;
        for (const STAT_LINE& line : lines[side]) {
            if (line.header) {
                add_game_label(*panel, "VERDANA_BLACK_BOLD", x, y, x + column, y + 15, line.caption);
                y += 16;
                continue;
            }
            // The opponent's line of the same caption in the same block (his batting strikeouts against the
            // batting strikeouts, not his pitchers'); a split he has not played counts as none.
            double theirs = line.lower_better ? 1e9 : 0.0;
            for (const STAT_LINE& their : other)
                if (their.caption == line.caption && their.section == line.section && !their.header) theirs = their.key;
            const bool better = line.lower_better ? line.key < theirs : line.key > theirs;
            // A ranking takes three fifths of the line; when its text is still wider it names the sub-league
            // by its abbreviation, or leaves it out.
            const int32_t split = line.narrow_value.empty() ? column / 2 : 2 * column / 5;
            const char* value_style = better ? "VERDANA_BLACK_BOLD" : "VERDANA_BLACK";
            std::string value = line.value;
            const int32_t room = column - split;
            const auto fits = [&](const std::string& text) {
                return get_style_text_width(get_style_set(value_style), text.c_str(), screen_image) <= room;
            };
            if (!fits(value) && !line.narrow_value.empty()) value = line.narrow_value;
            if (!fits(value)) value = value.substr(0, value.find(" in "));
            add_game_label(*panel, line.bold_caption ? "VERDANA_BLACK_BOLD" : "VERDANA_BLACK", x, y, x + split, y + 15,
                  line.caption)
                ->label_flags |= WM_LABEL_LEFT;
            add_game_label(*panel, value_style, x + split, y, x + column, y + 15, value)->label_flags |= WM_LABEL_RIGHT;
            y += 16;
        }
    }
}

void GAME_PAGE::build_quick_play_bar(int32_t bar) {
    const int32_t w = get_width() > 0 ? get_width() : 1024;
    const int32_t h = get_height() > 0 ? get_height() : 768;
    auto* strip = new WM_SCRIPT(get_style_set("GAME_SCREEN_BOTTOM_BAR"), 0, h - bar, w - 1, h - 1, "");
    add_child(strip, true);
    if (game->game_over) {
        leave_button = add_game_button(*strip, "GAME_SCREEN_BOTTOM_BUTTON", GS_LEAVE_GAME, 8, 8, -1, bar - 5, "LEAVE GAME ");
        add_game_button(*strip, "GAME_SCREEN_BOTTOM_BUTTON", RS_SAVE, 8 + leave_button->width + 16, 8, -1, bar - 5,
               "Save Replay as...");
        return;
    }
    // The headlines as wide as their texts; the buttons follow each other from the cursor.
    const auto headline = [&](int32_t x, const char* text) {
        auto* made = new WM_SCRIPT(get_style_set("BOOKMARK_BAR_HEADLINE"), x, 0, -1, bar - 1, text);
        strip->add_child(made, true);
        return made;
    };
    int32_t x = headline(8, "Quick-Play...")->width + 8;
    const auto add = [&](const std::string& caption, int32_t event, int32_t gap_after) {
        WM_BUTTON* made = add_game_button(*strip, "GAME_SCREEN_BOTTOM_BUTTON", event, x, 8, -1, bar - 5, caption);
        x += made->width + gap_after;
        quick_play_buttons.push_back(made);
        // The strategy panel shows them at the game's stops.
        made->hide();
        return made;
    };
    at_bat_button = add("At Bat (SPACE or Enter)", GS_AT_BAT, 2);
    add("Half Inning", GS_HALF_INNING, 2);
    add("Inning", GS_INNING, 2);
    add("GAME", GS_WHOLE_GAME, 0);
    const int32_t inning = game->inning();
    if (inning < 9) {
        x += headline(x, "Quick-Play to...")->width;
        for (int32_t i = inning + 1; i <= 9; ++i) add(format_ordinal(i), GS_QUICK_PLAY_TO + i, 2);
    }
}

void GAME_PAGE::build_broadcast() {
    const int32_t w = get_width() > 0 ? get_width() : 1024;
    const int32_t h = get_height() > 0 ? get_height() : 768;
    const int32_t bar = std::max(get_skin_constant("LOWER_AREA_HEIGHT"), 1);
    build_game_frame(w, h, bar);
    WM_SCREEN_OBJECT& holder = *frame->centre_holder;
    const int32_t cw = frame->get_centre_width();
    const int32_t ch = frame->get_centre_height();
    if (screen_mode == GAME_MODE_VISITORS || screen_mode == GAME_MODE_HOME) {
        build_lineup(screen_mode - GAME_MODE_VISITORS);
    } else if (screen_mode == GAME_MODE_OPTIONS) {
        build_options();
    } else if (screen_mode == GAME_MODE_GAME_LOG) {
        // The game log as far as it goes, written and shown as its page.
        if (const GAME_WATCH* watch = commentary_presentation().watch(*game)) write_game_log_file(watch->log, *game);
        const SCHEDULED_GAME* played = game->scheduled_game;
        const std::string page = played != nullptr ? make_game_log_page(played->game_id).c_str() : "";
        report_panel = show_report_page_in_frame(frame, LEAGUE_FOLDER_HTML_GAME_LOGS, page);
        if (report_panel == nullptr) add_game_label(holder, "DEFAULT", 8, 8, cw - 8, 28, "This game has no game log page.");
    } else if (screen_mode == GAME_MODE_WIDGETS) {
        build_widget_view(*this, holder, cw, ch);
    } else if (screen_mode == GAME_MODE_WEBCAST) {
        build_webcast_view(*this, holder, cw, ch);
    } else if (screen_mode == GAME_MODE_NETWORK) {
        build_network_view(*this, holder, cw, ch);
    } else {
        // The left column: the scoreboard and count, the batting side's lineup, the pitcher's and the batter's
        // panels; the field with the players' cards on the right, the game controls under it.
        int32_t fw = 0;
        int32_t fh = 0;
        broadcast_field_size(cw, ch, fw, fh);
        build_broadcast_scoreboard(*this, holder);
        build_broadcast_lineup(*this, holder);
        build_player_info_panels(*this, holder, ch);
        build_field_cards(*game, holder, 355, 0, fw, fh, field_cards);
        show_compact_cards(field_cards, state.play_in_progress && local_user().ball_animation != 0);
        build_game_controls(holder, 355, fh, std::min(fw + 356, cw - 1), ch - 1);
    }
    build_quick_play_bar(bar);
    update_strategy_panel();
    update_scoreboard();
    // The ball of the play being told stands where it flew to.
    show_ball();
}

void GAME_PAGE::clear_scoreboard_members() {
    inning_label = balls_label = strikes_label = outs_label = last_pitch_label = nullptr;
    std::fill(std::begin(inning_headings), std::end(inning_headings), nullptr);
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        team_labels[side] = run_labels[side] = hit_labels[side] = error_labels[side] = nullptr;
        std::fill(std::begin(inning_cells[side]), std::end(inning_cells[side]), nullptr);
    }
}

void GAME_PAGE::build_game_controls(WM_SCREEN_OBJECT& holder, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    auto* box = add_game_label(holder, "BOX_STATS", x1, y1, x2, y2, "");
    const int32_t bw = box->width;
    const int32_t bh = box->height;
    // Both clubs' logos behind the controls, at the box's right end.
    add_club_logos(*box, game->sides[0].team, game->sides[1].team);
    add_game_label(*box, "BLACK_TRANSPARENT_BACKGROUND", 2, 21, bw - 3, bh - 3, "");
    add_game_label(*box, "DEFAULT", 4, 0, 200, 19, "Game Controls")->label_flags |= WM_LABEL_LEFT;
    defense_label = add_game_label(*box, "DEFAULT", bw - 408, 0, bw - 2, 19, "Defense:");
    defense_label->label_flags |= WM_LABEL_LEFT;
    defense_label->hide();
    int32_t x = 8;
    int32_t y = 28;
    for (int32_t i = 0; i < 10; ++i) {
        WM_BUTTON* order = add_game_button(*box, "GAME_SCREEN_PBP_BUTTON", 0, x, y, x + 159, y + 21, "");
        order->hide();
        strategy_buttons.push_back(order);
        y += 23;
        if (y + 22 > bh - 4) {
            y = 28;
            x += 168;
        }
    }
    // The alignment lists (shown at the pitching stop) in the title row.
    const auto alignment_list = [&](int32_t event, int32_t lx, const std::vector<const char*>& items, int32_t chosen) {
        auto* list = new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                                     get_style_set("DIALOG_LIST_BOX_READOUT"),
                                     &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), lx, 0, lx + 149, 19,
                                     page_handle_callback, event, 0);
        box->add_child(list, true);
        for (size_t i = 0; i < items.size(); ++i) list->add_item(items[i], static_cast<intptr_t>(i + 1), false);
        list->select_value(chosen, true);
        list->hide();
        return list;
    };
    infield_list = alignment_list(GS_INFIELD, bw - 304, infield_alignment_items(), game->infield_alignment);
    outfield_list = alignment_list(GS_OUTFIELD, bw - 151, outfield_alignment_items(), game->outfield_alignment);
    // The switch of pitch-by-pitch and one-pitch mode at the foot, "Replay last PbP" over it.
    mode_button = add_game_button(*box, "GAME_SCREEN_PBP_BUTTON", GS_MODE_SWITCH, 0, 0, -1, 21,
                                  game->keep_play_calls ? "Switch to pitch-by-pitch mode" : "Switch to one-pitch mode");
    mode_button->move_to(box->x + bw - 8 - mode_button->width, box->y + bh - 8 - mode_button->height);
    replay_button = add_game_button(*box, "GAME_SCREEN_PBP_BUTTON", GS_REPLAY_PBP, 0, 0, mode_button->width - 2, 21,
                                    "Replay last PbP");
    replay_button->move_to(mode_button->x, mode_button->y - 26);
    mode_button->hide();
    replay_button->hide();
    // The play-by-play box over the controls while a play's lines are told (to the top with the big box).
    build_pbp_box(holder, x1, local_user().pbp_box != 0 ? 0 : y1, x2, y2);
}

void GAME_PAGE::build_pbp_box(WM_SCREEN_OBJECT& holder, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    pbp_box = add_game_label(holder, "BOX_STATS", x1, y1, x2, y2, "");
    const int32_t pw = pbp_box->width;
    const int32_t ph = pbp_box->height;
    // The lines stand in the play-by-play's own light letters on the blue panel.
    add_game_label(*pbp_box, "BLUE_BACKGROUND", 2, 21, pw - 3, ph - 3, "");
    add_game_label(*pbp_box, "DEFAULT", 4, 0, 200, 19, "Play-by-Play")->label_flags |= WM_LABEL_LEFT;
    // The lines in a grid that scrolls back through the play: a row every 15 pixels, on the larger screen every 19
    // in letters of 17 by 17 pixels.
    const bool large = large_screen();
    pbp_font = large ? 17 : 0;
    pbp_grid = add_pbp_grid(*pbp_box, 4, 24, pw - 8, ph - 3, large ? 19 : 15);
    // The prompt stands at the right of the title strip while the page waits after a play.
    continue_hint = add_game_button(*pbp_box, "DEFAULT", GS_CONTINUE_HINT, 0, 6, pw - 4, -1,
                                    local_user().live_game_pauses ? "Hit any key or click mouse to continue." : "");
    continue_hint->set_draw_flags(WM_BUTTON_RIGHT);
    continue_hint->hide();
    show_play_lines();
    if (state.waiting_for_continue) continue_hint->show();
    if (!state.play_in_progress && !state.waiting_for_continue) pbp_box->hide();
}

void GAME_PAGE::build_box_score() {
    const int32_t w = get_width() > 0 ? get_width() : 1024;
    const int32_t h = get_height() > 0 ? get_height() : 768;
    const int32_t bar = std::max(get_skin_constant("LOWER_AREA_HEIGHT"), 1);
    build_game_frame(w, h, bar);
    WM_SCREEN_OBJECT& holder = *frame->centre_holder;
    const int32_t cw = frame->get_centre_width();
    const int32_t ch = frame->get_centre_height();
    // The box score page as the game stands, written now; it leaves the lower third to an open recap.
    const SCHEDULED_GAME* played = game->scheduled_game;
    DATABASE* database = gs_game_database;
    FOLDER* boxes = database != nullptr ? database->get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES) : nullptr;
    std::string page;
    if (played != nullptr && boxes != nullptr) {
        page = "game_box_" + std::to_string(played->game_id) + ".html";
        write_boxscores(page.c_str(), *boxes, game.get());
    }
    const int32_t height = game->game_over && state.recap_open ? 2 * ((ch - 1) / 3) : ch - 1;
    report_panel = show_report_page_in_frame(frame, LEAGUE_FOLDER_HTML_BOX_SCORES, page, height);
    if (report_panel == nullptr) {
        const std::string score = team_name(*game, 0) + " " + std::to_string(game->runs_of(0)) + ", " +
                                  team_name(*game, 1) + " " + std::to_string(game->runs_of(1));
        add_game_label(holder, "DEFAULT", 8, 8, cw - 8, 28, score);
    }
    if (game->game_over) {
        if (state.recap_open) {
            bottom_button(*frame, "Finish Recap", GS_RECAP);
            // The writer under the box score's two thirds.
            const int32_t top = height + 4;
            auto* box = add_game_label(holder, "BOX_STATS", 0, top, cw - 1, ch - 1, "");
            add_game_label(*box, "DEFAULT", 4, 0, 300, 20, "Write Game Recap")->label_flags |= WM_LABEL_LEFT;
            add_game_label(*box, "BLACK_TRANSPARENT_BACKGROUND", 2, 24, box->width - 3, 60, "");
            recap_news_box = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), GS_RECAP_AS_NEWS,
                                              page_handle_callback, cw - 220, 2, "Send as league news too", 0);
            recap_news_box->set_checked(state.recap_as_news);
            box->add_child(recap_news_box, true);
            add_game_label(*box, "PANEL_PROFILE_LABEL", 4, 24, 100, 42, "Headline");
            // Both fields take typing and report every change.
            recap_headline = new TEXT_BOX_BASE(skin_holder(), 104, 24, cw - 8, 42, game->recap_headline.c_str(), 50,
                                               nullptr, TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_NOTIFY_CHANGES,
                                               "HTML_INPUT", page_handle_callback, GS_RECAP_HEADLINE, 0);
            box->add_child(recap_headline, true);
            add_game_label(*box, "DEFAULT", 4, 44, 300, 60, "Enter recap below...");
            recap_text = new TEXT_BOX_BASE(skin_holder(), 4, 62, cw - 8, ch - top - 4, game->recap_body.c_str(), 10000,
                                           nullptr,
                                           TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE |
                                               TEXT_BOX_NOTIFY_CHANGES,
                                           "HTML_INPUT", page_handle_callback, GS_RECAP_TEXT, 0);
            box->add_child(recap_text, true);
        } else {
            bottom_button(*frame, "Write Recap", GS_RECAP);
        }
        bottom_button(*frame, "LEAVE GAME", GS_LEAVE_GAME);
        frame->arrange_bottom_objects();
    }
    build_quick_play_bar(bar);
    update_strategy_panel();
}

// --- The scoreboard and the orders -----------------------------------------------------------------------------

void GAME_PAGE::update_scoreboard() {
    if (game == nullptr || inning_label == nullptr) return;
    // While a play's lines are told the board keeps what it showed before the play.
    const bool lineup_shown = lineup_buttons[0] != nullptr || lineup_cells[0][0] != nullptr || lineup_title != nullptr;
    if (!state.play_in_progress || !state.board.made || (lineup_shown && !state.board.with_lineup))
        state.board = scoreboard_texts(*game, lineup_shown);
    const SCOREBOARD_TEXTS& board = state.board;
    inning_label->set_text(board.inning.c_str());
    for (int32_t i = 0; i < 9; ++i)
        if (inning_headings[i] != nullptr) inning_headings[i]->set_text(std::to_string(board.first_inning + i).c_str());
    if (outs_label != nullptr) outs_label->set_text(board.outs.c_str());
    if (balls_label != nullptr) balls_label->set_text(board.balls.c_str());
    if (strikes_label != nullptr) strikes_label->set_text(board.strikes.c_str());
    if (last_pitch_label != nullptr) last_pitch_label->set_text(board.last_pitch.c_str());
    const uint32_t normal = get_style_set("YELLOW_DIGIT_BIG").fg_colour;
    const uint32_t bright = get_style_set("BRIGHT_YELLOW_DIGIT_BIG").fg_colour;
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        if (run_labels[side] == nullptr) continue;
        if (team_labels[side] != nullptr) {
            // An abbreviation wider than its cell ("MEM" in the big digits) takes a smaller font, not a cut.
            if (board.abbreviations[side] != team_labels[side]->get_text()) {
                team_labels[side]->set_text(board.abbreviations[side].c_str());
                fit_font_to_box(*team_labels[side], team_labels[side]->width, team_labels[side]->height);
            }
            team_labels[side]->set_text_colour(side == board.batting_side ? bright : normal);
        }
        for (int32_t i = 0; i < 9; ++i) {
            if (inning_cells[side][i] == nullptr) continue;
            inning_cells[side][i]->set_text(board.cells[side][i].c_str());
            inning_cells[side][i]->set_text_colour(board.bright[side][i] ? bright : normal);
        }
        run_labels[side]->set_text(board.runs[side].c_str());
        if (hit_labels[side] != nullptr) hit_labels[side]->set_text(board.hits[side].c_str());
        if (error_labels[side] != nullptr) error_labels[side]->set_text(board.errors[side].c_str());
    }
    // The batting side's lineup: the batter up in the bright yellow.
    if (lineup_title != nullptr) lineup_title->set_text(board.lineup_title.c_str());
    if (!board.with_lineup) return;
    const uint32_t row_normal = get_style_set("YELLOW_DIGIT").fg_colour;
    const uint32_t row_bright = get_style_set("BRIGHT_YELLOW_DIGIT").fg_colour;
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        const SCOREBOARD_ROW& row = board.rows[slot];
        const uint32_t colour = slot == board.batter_slot ? row_bright : row_normal;
        const std::string values[6] = {row.position, row.bats, row.average, row.home_runs, row.runs_batted_in, row.stolen_bases};
        for (int32_t c = 0; c < 6; ++c) {
            if (lineup_cells[slot][c] == nullptr) continue;
            lineup_cells[slot][c]->set_text(values[c].c_str());
            lineup_cells[slot][c]->set_text_colour(colour);
        }
        if (WM_BUTTON* name = lineup_buttons[slot]) {
            const bool short_names = screen_mode == GAME_MODE_WIDGETS;
            name->set_text((std::to_string(slot + 1) + " " + (short_names ? row.short_name : row.full_name)).c_str());
            name->set_text_colour(colour);
            name->value = row.player_id;
        }
    }
}

void GAME_PAGE::update_strategy_panel() {
    if (game == nullptr) return;
    // The quick-play buttons stand at the game's stops; they go while a pitch is played and its play told for a
    // side the user calls, or while the play runs on ("Continue", a quick play), until the next stop.
    if (state.step_phase == 5)
        state.quick_play_held = user_bats() || user_pitches() || game->quick_mode != 0 || continuing;
    else if (state.step_phase == 3 || state.step_phase == 4)
        state.quick_play_held = false;
    for (WM_BUTTON* quick : quick_play_buttons) {
        if (game->game_over || state.quick_play_held) {
            quick->hide();
        } else {
            quick->show();
        }
    }
    if (strategy_buttons.empty()) return;
    for (WM_BUTTON* order : strategy_buttons) {
        order->hide();
        order->user_data = 0;
    }
    const auto show = [](WM_SCREEN_OBJECT* object, bool shown) {
        if (object == nullptr) return;
        if (shown) {
            object->show();
        } else {
            object->hide();
        }
    };
    if (game->game_over) {
        show(defense_label, false);
        show(infield_list, false);
        show(outfield_list, false);
        show(mode_button, false);
        show(replay_button, false);
        return;
    }
    ORDER_SITUATION situation;
    for (int32_t base = 0; base < 3; ++base) situation.runner[base] = game->runners[base] != NO_GAME_PLAYER;
    situation.strikes = game->strikes;
    situation.mound_visit_made = game->sides[game->fielding_side].mound_visit_made != 0;
    situation.pause_after_each_play = local_user().live_game_pauses != 0;
    int32_t stop = 0;
    if (state.step_phase == 3 && user_pitches()) stop = ORDER_STOP_PITCHING;
    else if (state.step_phase == 4 && user_bats()) stop = ORDER_STOP_BATTING;
    else if (state.step_phase == 5 && !user_pitches() && !user_bats() && !continuing) stop = ORDER_STOP_PITCH;
    // The pitching stop shows the alignment lists (the computer's alignment chosen in them when it sets the
    // defence); the batting stop the alignment in words.
    const bool lists = stop == ORDER_STOP_PITCHING;
    if (lists && !fielding_alignment_by_user()) {
        if (auto* infield = dynamic_cast<WM_LIST_BOX*>(infield_list)) infield->select_value(game->infield_alignment, true);
        if (auto* outfield = dynamic_cast<WM_LIST_BOX*>(outfield_list))
            outfield->select_value(game->outfield_alignment, true);
    }
    show(infield_list, lists);
    show(outfield_list, lists);
    if (defense_label != nullptr) {
        if (stop == ORDER_STOP_BATTING) {
            defense_label->set_text(defense_alignment_text(game->infield_alignment, game->outfield_alignment).c_str());
            // At the right end of the controls' title strip; the widget's label keeps to its left.
            if (screen_mode != GAME_MODE_WIDGETS)
                defense_label->label_flags = (defense_label->label_flags & ~WM_LABEL_LEFT) | WM_LABEL_RIGHT;
        } else {
            defense_label->set_text("Defense:");
            defense_label->label_flags = (defense_label->label_flags & ~WM_LABEL_RIGHT) | WM_LABEL_LEFT;
        }
        show(defense_label, lists || stop == ORDER_STOP_BATTING);
    }
    const bool modes = stop != 0 && !continuing;
    show(mode_button, modes);
    show(replay_button, modes && !state.last_play_lines.empty());
    const std::vector<GAME_ORDER> orders = offered_orders(stop, situation);
    for (size_t i = 0; i < orders.size() && i < strategy_buttons.size(); ++i) {
        strategy_buttons[i]->set_text(orders[i].caption.c_str());
        strategy_buttons[i]->user_data = orders[i].event;
        strategy_buttons[i]->show();
    }
}

// --- Events -----------------------------------------------------------------------------------------------------

int32_t GAME_PAGE::handle(WM_SCREEN_OBJECT* object, intptr_t event_value, intptr_t value) {
    const auto event = static_cast<int32_t>(event_value);
    // A player's name opens his views; while they are shown they take every event.
    if (const int32_t viewed = handle_game_player_view_event(*this, object, event, value); viewed >= 0) return viewed;
    LOCAL_USER& user = local_user();
    // A list of the options reports the item chosen; a caller without one sends the value itself.
    auto* list = dynamic_cast<WM_LIST_BOX*>(object);
    const intptr_t chosen = list != nullptr ? list->selected_value : value;
    if (event == GS_CONTINUE_HINT) {
        continue_after_play();
        return 0;
    }
    // The "Help" of a message box: the help of its code.
    if (event >= HELP_TOPIC_FIRST && event <= HELP_TOPIC_LAST) {
        open_help_for(object, event);
        return 0;
    }
    // A scout of the "Ratings Scouted by: " menu: the views show his ratings.
    if (event > GS_SCOUT && event < GS_SCOUT + 2000000) {
        DATABASE::current_scout_id = event - GS_SCOUT;
        return WM_RESULT_RECREATE_AREA;
    }
    // What works even while a play's lines are shown.
    switch (event) {
        case GS_PAUSE: {
            // The box tells its new state (its call-back's value is the one it was made with).
            const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object);
            user.live_game_pauses = box != nullptr ? box->is_checked() : value != 0;
            return 0;
        }
        case GS_SCOUT_ASSOCIATION: DATABASE::current_scout_id = -1; return WM_RESULT_RECREATE_AREA;
        case GS_RECAP_AS_NEWS:
            state.recap_as_news = recap_news_box != nullptr ? recap_news_box->is_checked() : value != 0;
            return 0;
        case GS_RECAP:
            if (recap_headline != nullptr) game->recap_headline = recap_headline->get_text().c_str();
            if (recap_text != nullptr) game->recap_body = recap_text->get_text().c_str();
            state.recap_open = !state.recap_open;
            return WM_RESULT_RECREATE_AREA;
        case GS_RECAP_HEADLINE:
            if (recap_headline != nullptr && game != nullptr) game->recap_headline = recap_headline->get_text().c_str();
            return 0;
        case GS_RECAP_TEXT:
            if (recap_text != nullptr && game != nullptr) game->recap_body = recap_text->get_text().c_str();
            return 0;
        case GS_SPEED:
            user.pbp_speed = std::clamp(static_cast<int32_t>(chosen), 0, PBP_SPEEDS - 1);
            update_delay_setting();
            return WM_RESULT_RECREATE_AREA;
        case GS_DELAY_MODE:
            user.pbp_delay_mode = chosen != 0 ? 1 : 0;
            return WM_RESULT_RECREATE_AREA;
        case GS_BACKGROUND: user.simulate_world_in_background = chosen != 0; return WM_RESULT_RECREATE_AREA;
        case GS_TYPED_DELAY:
            if (typed_delay != nullptr) user.pbp_custom_delay = parse_typed_delay(typed_delay->get_text());
            return 0;
        case GS_BIG_BOX:
            user.pbp_box = chosen != 0;
            // The big box covers the field: no ball flies over it.
            if (user.pbp_box) user.ball_animation = 0;
            return WM_RESULT_RECREATE_AREA;
        case GS_BALL_ANIMATION: user.ball_animation = chosen != 0; return WM_RESULT_RECREATE_AREA;
        case GS_SHOW_PHOTOS: user.show_player_photos = chosen == 1; return 0;
        case GS_FIELD_HEADER: user.show_field_header = chosen == 1; return 0;
        case GS_PBP_DETAIL:
            // The game's play text follows from the next play on.
            user.pbp_detail = chosen == 1;
            gs_pbp_detail = user.pbp_detail != 0 ? PBP_SHORT : PBP_FULL_DETAIL;
            return WM_RESULT_RECREATE_AREA;
        case GS_GAME_SOUND:
            user.in_game_sound = chosen == 1;
            gs_game_sound_on = user.in_game_sound;
            if (gs_game_sound != nullptr && gs_game_sound->has_buffers() && game != nullptr) {
                if (user.in_game_sound != 0) {
                    gs_game_sound->play_crowd_sound(2, game->crowd_volume - 5, true);
                    gs_game_sound->play_crowd_sound(1, game->crowd_volume, true);
                } else {
                    gs_game_sound->stop_all_sounds();
                }
            }
            return WM_RESULT_RECREATE_AREA;
        case PAGE_EVENT_OK: return WM_RESULT_CLOSE_WINDOW;
        case GS_SWITCH_INFO_PANEL:
            user.show_pitcher_info = user.show_pitcher_info != 0 ? 0 : 1;
            return WM_RESULT_RECREATE_AREA;
        case RS_SAVE:
        case RS_SAVE_OK:
        case RS_REPLACE_YES:
        case RS_REPLACE_NO:
        case RS_SAVE_CANCEL: {
            // The finished game's replay, as the commentary recorded it.
            const GAME_WATCH* watch = game != nullptr ? commentary_presentation().watch(*game) : nullptr;
            return handle_replay_saving(*this, event, watch != nullptr ? watch->replay.get() : nullptr, save_dialog,
                                        pending_save_name, last_message,
                                        [this](const char* title, const std::string& text) {
                                            // The saved replay's path comes with the help of saving replays.
                                            message(title, text, std::strcmp(title, "Information") == 0 ? 30000090 : 20000003);
                                        });
        }
        default: break;
    }
    if (const int32_t view_result = handle_view_event(*this, event, value); view_result != GV_NOT_HANDLED)
        return view_result;
    // A tab: the view changes at once. A view of the field tells the rest of a play being told; any other view
    // takes its lines as told.
    if (object != nullptr && object == frame && game != nullptr) {
        const int32_t mode = frame->selected_id;
        if (state.play_in_progress && (mode < GAME_MODE_BROADCAST || mode > GAME_MODE_WEBCAST)) finish_telling_play();
        return switch_to(mode);
    }
    if (state.play_in_progress || game == nullptr) return 0;
    switch (event) {
        case GS_START_GAME: return start_game();
        case GS_CANCEL_GAME: return close_screen(false);
        case GS_LEAVE_GAME: return close_screen(true);
        case GS_OFFENSE_CONTROL:
        case GS_BASERUNNING_CONTROL:
        case GS_PITCHING_CONTROL:
        case GS_DEFENSE_CONTROL:
        case GS_SUBSTITUTIONS_CONTROL: {
            // A control list carries its side; a caller without one sends side x 2 + human.
            const int32_t side =
                list != nullptr ? static_cast<int32_t>(list->change_value) : static_cast<int32_t>(value) / 2;
            if (side < 0 || side >= GAME_SIDES) return 0;
            set_side_control(side, event, list != nullptr ? chosen != 0 : value % 2 != 0);
            return WM_RESULT_RECREATE_AREA;
        }
        case GS_WARMUP_RULE:
            // The rule is the game's from its first pitch on, and every new game's.
            if (!game->not_started) return 0;
            user.warmup_rule = chosen != 0 ? 1 : 0;
            game->options.bullpen_warmup = user.warmup_rule;
            return 0;
        case GS_DESIGNATED_HITTER: {
            if (!game->not_started) return 0;
            const SCHEDULED_GAME* played = game->scheduled_game;
            const bool exhibition = played != nullptr && played->game_type == GT_EXHIBITION;
            if (!designated_hitter_option_enabled(false, exhibition, manager_is_commissioner())) return 0;
            // The game is prepared again for the rule: starters and lineups are set anew.
            game->options.use_dh = chosen != 0;
            game->use_dh = chosen != 0;
            // As when the game was opened, the user's lineup is completed for the rule.
            uint8_t human_lineup[GAME_SIDES] = {};
            for (int32_t side = 0; side < GAME_SIDES; ++side)
                std::swap(human_lineup[side], game->options.human_lineup[side]);
            game->prepare_game();
            for (int32_t side = 0; side < GAME_SIDES; ++side) game->options.human_lineup[side] = human_lineup[side];
            return WM_RESULT_RECREATE_AREA;
        }
        case GS_BALLPARK: {
            // The game moves to the chosen park (none below 1) and shows its picture.
            game->options.park_id = static_cast<int32_t>(chosen);
            game->setup.park = chosen >= 1 && gs_game_database != nullptr
                                   ? gs_game_database->get_park(static_cast<int32_t>(chosen))
                                   : nullptr;
            load_game_park_picture(*game);
            return 0;
        }
        case GS_AT_BAT: return run_to_end_of_plate_appearance();
        case GS_REPLAY_PBP: return replay_last_lines();
        case GS_HALF_INNING:
        case GS_INNING:
        case GS_WHOLE_GAME: return quick_play(event);
        case GS_VISIT_MOUND: {
            if (game->not_started || game->game_over) return 0;
            const int32_t level = game->get_pitcher_tiredness();
            if (game->options.bullpen_warmup)
                for (int32_t i = 0; i < 5; ++i) game->bullpen_warmup_round();
            game->sides[game->fielding_side].mound_visit_made = 1;
            message("Pitcher Comment", pitcher_comment(level), 30000035);
            update_strategy_panel();
            return 0;
        }
        case GS_INFIELD:
        case GS_OUTFIELD: {
            const auto alignment = static_cast<int32_t>(chosen);
            if (event == GS_INFIELD && alignment >= INFIELD_NORMAL && alignment <= INFIELD_SHIFT_RIGHT)
                game->infield_alignment = alignment;
            if (event == GS_OUTFIELD && alignment >= OUTFIELD_NORMAL && alignment <= OUTFIELD_DEEP)
                game->outfield_alignment = alignment;
            return 0;
        }
        case GS_MODE_SWITCH:
            game->keep_play_calls = game->keep_play_calls ? 0 : 1;
            local_user().one_pitch_mode_default = game->keep_play_calls;
            return WM_RESULT_RECREATE_AREA;
        case GS_CONTINUE:
            // In one-pitch mode the watched plate appearance runs to its end; pitch by pitch, the next pitch.
            if (game->keep_play_calls != 0) return run_to_end_of_plate_appearance();
            continuing = true;
            update_strategy_panel();
            return 0;
        default: break;
    }
    if (event >= GS_POSITION && event < GS_POSITION + GAME_LINEUP_SLOTS) {
        const int32_t slot = event - GS_POSITION;
        const auto position = static_cast<int32_t>(chosen);
        GAME_SIDE& s = game->sides[lineup_team];
        if (!s.human_substitutions) return 0;
        if (game->not_started) {
            // Before the first pitch: the club's lineup of the game, which takes the position from another
            // spot.
            const PLAYER* holder = game->player_of(s.order[slot].player);
            if (s.team != nullptr && holder != nullptr) {
                s.team->set_game_lineup_position(game->lineup_index(lineup_team), position, holder->id);
                game->read_team_game_lineup(lineup_team);
            }
        } else {
            // A new man on the mound, or the pitcher moved off it, is a pitching change with its rules.
            const int16_t moved = s.order[slot].player;
            const bool on_mound = moved != NO_GAME_PLAYER && moved == s.fielders[GP_PITCHER];
            if ((position == GP_PITCHER && !on_mound && pitching_change_refused(lineup_team, moved)) ||
                (position != GP_PITCHER && on_mound && pitching_change_refused(lineup_team, NO_GAME_PLAYER)))
                return WM_RESULT_RECREATE_AREA;
            game->change_lineup_defense(lineup_team, slot, position);
        }
        return WM_RESULT_RECREATE_AREA;
    }
    if (event > GS_QUICK_PLAY_TO && event <= GS_QUICK_PLAY_TO + 9) return quick_play(event);
    if (pitching_order_code(event) != 0 || batting_order_code(event) != 0) return give_order(event);
    return 0;
}

void GAME_PAGE::set_side_control(int32_t side, int32_t area, bool human) {
    if (game == nullptr || side < 0 || side >= GAME_SIDES) return;
    uint8_t* flag = side_control_flag(*game, side, area);
    uint8_t* option = side_control_option(game->options, side, area);
    if (flag == nullptr || option == nullptr) return;
    const bool was_human = *flag != 0;
    *flag = *option = human ? 1 : 0;
    if (area != GS_SUBSTITUTIONS_CONTROL) return;
    game->options.human_lineup[side] = human ? 1 : 0;
    // Handed over during the game: the computer looks at the side's lineup and substitutions now.
    if (!was_human || human || game->not_started || game->game_over) return;
    if (side == game->fielding_side) {
        game->manage_fielding_side(side);
    } else {
        game->manage_batting_side(side);
    }
    request_refresh_of_view();
}

int32_t GAME_PAGE::start_game() {
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        if (!game->sides[side].human_substitutions) continue;
        int32_t help_code = 0;
        const std::string fault = lineup_fault(*game, side, &help_code);
        if (!fault.empty()) {
            message("ATTENTION!", fault, help_code);
            return 0;
        }
    }
    game->start_game();
    const SCHEDULED_GAME* scheduled = game->scheduled_game;
    if (local_user().simulate_world_in_background && (scheduled == nullptr || scheduled->game_type != GT_ALLSTAR))
        start_side_games(*game);
    state.step_phase = 0;
    state.pbp_shown = commentary_count();
    return switch_to(GAME_MODE_BROADCAST);
}

int32_t GAME_PAGE::close_screen(bool store) {
    std::unique_ptr<GAME> ending = std::move(game);
    if (store && ending->game_over) {
        ending->finish_game();
        TEAM* visitors = ending->sides[0].team;
        if (state.recap_as_news && !ending->recap_headline.is_empty() && !ending->recap_body.is_empty() &&
            visitors != nullptr) {
            // The names of the players of both game rosters and the two teams become links.
            PTRARRAY players;
            PTRARRAY teams;
            for (const GAME_PLAYER& block : ending->players)
                if (block.player != nullptr) players.add(block.player);
            for (const GAME_SIDE& side : ending->sides)
                if (side.team != nullptr) teams.add(side.team);
            ZIRK_STRING body = ending->recap_body;
            MAIL_MESSAGE::expand_player_links(body, players, false, nullptr);
            MAIL_MESSAGE::expand_team_links(body, teams, false, nullptr);
            if (MAIL_MESSAGE* posted = send_game_recap_news(ending->league, *visitors, ending->recap_headline, body)) {
                for (int32_t i = 0; i < players.get_count(); ++i) {
                    const auto* player = players.get_as<PLAYER>(i);
                    if (std::string(body.c_str()).find(":player#" + std::to_string(player->id) + ">") !=
                        std::string::npos)
                        posted->add_player_id(player->id);
                }
                for (const GAME_SIDE& side : ending->sides)
                    if (side.team != nullptr && side.team != visitors) posted->add_team_id(side.team->team_id);
            }
            players.remove_all();
            teams.remove_all();
        }
        if (ending->league != nullptr) ending->league->update_standings();
    } else if (!store) {
        for (const GAME_SIDE& side : ending->sides)
            if (side.team != nullptr) side.team->delete_replacement_players();
    } else {
        // The game is not over: nothing is stored.
        game = std::move(ending);
        return 0;
    }
    ending.reset();
    // The page the user came from and the bars come back, the bars built anew for the result.
    return give_screen_back_from_game_area();
}

int32_t GAME_PAGE::give_order(int32_t event) {
    if (game->game_over || game->not_started) return 0;
    const int32_t pitching = pitching_order_code(event);
    const int32_t batting = batting_order_code(event);
    const bool one_pitch = game->keep_play_calls != 0;
    if (pitching != 0 && state.step_phase == 3 && user_pitches()) {
        game->defense_call = pitching;
        if (one_pitch && pitching <= DEFENSE_HOLD_RUNNERS && !user_bats()) {
            game->kept_defense_call = pitching;
            return run_to_end_of_plate_appearance();
        }
        game->play_next_step(3);
        state.step_phase = 4;
        update_strategy_panel();
        return 0;
    }
    if (batting != 0 && state.step_phase == 4 && user_bats()) {
        game->offense_call = batting;
        if (one_pitch && batting != OFFENSE_TAKE_PITCH) {
            game->kept_offense_call = batting;
            return run_to_end_of_plate_appearance();
        }
        game->play_next_step(4);
        state.step_phase = 5;
        update_strategy_panel();
        return 0;
    }
    return 0;
}

int32_t GAME_PAGE::run_to_end_of_plate_appearance() {
    if (game->game_over || game->not_started) return 0;
    if (const int32_t held = hold_for_lineup(); held != 0) return held;
    if (state.step_phase < 1) state.step_phase = 1;
    // Held orders run as the user's calls; otherwise the computer makes the calls on the user's request.
    const bool held = game->kept_defense_call != -1 || game->kept_offense_call != -1;
    game->user_call_made = 1;
    game->user_call_running = held ? 1 : 0;
    state.play_lines.clear();
    state.pbp_line_time = 0;
    bool shown = false;
    bool lost_pitcher = false;
    bool pitched = false;
    for (int32_t guard = 0; guard < 100000 && !shown && !game->game_over; ++guard) {
        const int32_t phase = state.step_phase;
        shown = game->play_next_step(phase);
        if (phase == 5) pitched = true;
        state.step_phase = phase % 6 + 1;
        // A run begun after the last plate appearance's close: the new batter's board, cards and panels, as they
        // stand before his first pitch, are those his lines are told under.
        if (phase == 1 && !pitched) {
            update_scoreboard();
            refresh_field_cards(*game, field_cards);
            refresh_game_boxes();
        }
        // A pitcher of the user's taken out during the play leaves the rest of the run to him.
        lost_pitcher = !shown && fielding_side_lacks_pitcher() && game->sides[game->fielding_side].human_substitutions;
        if (lost_pitcher) break;
    }
    game->user_call_made = 0;
    game->user_call_running = 0;
    if (lost_pitcher) {
        if (const int32_t held = hold_for_lineup(); held != 0) return held;
    }
    if (commentary_count() > state.pbp_shown || !state.play_lines.empty()) {
        show_play_cards();
        state.play_in_progress = true;
        // Pressed on a view that tells no plays (a side's substitutions, the options, the box score ...), the at
        // bat is told on the view of the game the user watched last, else on the broadcast.
        if (screen_mode != GAME_MODE_BROADCAST && screen_mode != GAME_MODE_WIDGETS && screen_mode != GAME_MODE_WEBCAST) {
            const int32_t watched = local_user().last_game_mode;
            return switch_to(watched >= GAME_MODE_BROADCAST && watched <= GAME_MODE_WEBCAST ? watched : GAME_MODE_BROADCAST);
        }
    }
    update_scoreboard();
    update_strategy_panel();
    return 0;
}

int32_t GAME_PAGE::quick_play(int32_t event) {
    if (game->game_over || game->not_started) return 0;
    // A side the user must mend first holds the quick play before its first pitch.
    if (const int32_t held = hold_for_lineup(); held != 0) return held;
    const int32_t inning = game->inning();
    const int32_t side = game->batting_side;
    // "Half Inning", "Inning" and "GAME" let the computer manage both sides while the game runs on;
    // "Quick-Play to..." keeps each side's calls and substitutions with whoever the options give them to.
    game->quick_mode = 1;
    game->quick_play_running = event != GS_HALF_INNING && event != GS_INNING && event != GS_WHOLE_GAME ? 1 : 0;
    // The men the user put in without a place in the field (a pinch hitter or runner) wait for his choice of
    // their places: no quick play makes it for him.
    std::vector<std::pair<int32_t, int16_t>> left_to_user;
    for (int32_t s = 0; s < GAME_SIDES; ++s) {
        if (!game->sides[s].human_substitutions) continue;
        for (const GAME_ORDER_SLOT& slot : game->sides[s].order)
            if (slot.player != NO_GAME_PLAYER && (slot.position == 0 || slot.position >= GP_PINCH_HITTER))
                left_to_user.emplace_back(s, slot.player);
    }
    const auto choice_left_to_user = [&](int32_t faulty) {
        for (const auto& [s, player] : left_to_user) {
            if (s != faulty) continue;
            for (const GAME_ORDER_SLOT& slot : game->sides[s].order)
                if (slot.player == player && (slot.position == 0 || slot.position >= GP_PINCH_HITTER)) return true;
        }
        return false;
    };
    // The current step cycle ends first, so that the game goes on from a whole pitch.
    while (state.step_phase >= 1 && state.step_phase <= 6 && !game->game_over) {
        game->play_next_step(state.step_phase);
        state.step_phase = state.step_phase == 6 ? 0 : state.step_phase + 1;
    }
    const auto done = [&] {
        if (game->game_over) return true;
        switch (event) {
            case GS_HALF_INNING: return game->batting_side != side || game->inning() != inning;
            case GS_INNING: return game->inning() != inning;
            case GS_WHOLE_GAME: return false;
            default: return game->inning() >= event - GS_QUICK_PLAY_TO;
        }
    };
    // A side the user runs that cannot take the field or bat as it stands (a pinch hitter or runner without a
    // fielding position, a spot left empty, no pitcher) holds the quick play before the next pitch, as every
    // pitch is held, when the mending is his: a man he put in without a place, or any fault while the
    // computer does not manage his side. A fault of the computer's own moves it mends in the step's opening
    // phase.
    bool held = false;
    while (!done()) {
        const int32_t faulty = side_to_mend();
        held = faulty >= 0 && (game->quick_play_running != 0 || choice_left_to_user(faulty));
        if (held) break;
        game->play_next_step(0);
    }
    game->quick_mode = 0;
    game->quick_play_running = 0;
    state.pbp_shown = commentary_count();
    state.play_lines.clear();
    if (held) {
        state.step_phase = 1;
        return hold_for_lineup();
    }
    if (!game->game_over) {
        game->play_next_step(1);
        state.step_phase = 2;
    }
    return WM_RESULT_RECREATE_AREA;
}

// --- Stepping ---------------------------------------------------------------------------------------------------

void GAME_PAGE::show_commentary_line(size_t index, bool instant) {
    const GAME_PBP& line = commentary_presentation().watch(*game)->commentary[index];
    play_commentary_cues(*game, line);
    show_pbp_line(line.text);
    // The cues of a ball put in play.
    for (const GAME_PBP_SOUND& cue : line.sounds)
        if (cue.kind >= 8 && cue.kind <= 10) launch_ball(instant);
}

void GAME_PAGE::launch_ball(bool instant) {
    if (field_cards.ball == nullptr || field_cards.box == nullptr || local_user().ball_animation == 0) return;
    const int16_t to_x = game->ball_land_x;
    const int16_t to_y = game->ball_land_y;
    state.ball_mark = ball_mark(game->foul_flight_shown != 0, game->ball_type);
    if (instant) {
        state.ball.start(to_x, to_y, to_x, to_y, 1);
    } else {
        // The game's own start of the flight: home plate of the park's day or night points, less the ball's half.
        state.ball.start(game->ball_start_x, game->ball_start_y, to_x, to_y,
                         ball_step_ms(game->ball_speed, game->ball_type));
    }
    state.ball_flying = !instant;
    state.ball_shown = true;
    show_ball();
}

void GAME_PAGE::show_ball() {
    WM_SCRIPT* label = field_cards.ball;
    if (label == nullptr || field_cards.box == nullptr || !state.ball_shown) return;
    label->set_text(state.ball_mark);
    label->move_to(field_cards.box->x + field_to_screen(state.ball.x, field_cards.width / 640.0),
                   field_cards.box->y + field_to_screen(state.ball.y, field_cards.height / 480.0));
    if (!label->visible) label->show();
}

void GAME_PAGE::show_pbp_line(const std::string& text) {
    state.play_lines.push_back(text);
    speak_text(speech, text.c_str());
    if (pbp_grid == nullptr) return;
    add_pbp_line(*pbp_grid, text, pbp_font);
    // The box stands over the controls from the play's first line until the continue.
    if (pbp_box != nullptr && !pbp_box->visible) pbp_box->show();
}

void GAME_PAGE::show_play_lines() {
    if (pbp_grid == nullptr) return;
    pbp_grid->remove_all_rows(true);
    for (const std::string& line : state.play_lines) add_pbp_line(*pbp_grid, line, pbp_font);
    if (pbp_box != nullptr && !state.play_lines.empty() && !pbp_box->visible) pbp_box->show();
}

void GAME_PAGE::refresh_game_boxes() {
    if (screen_mode == GAME_MODE_BROADCAST && info_box != nullptr && frame != nullptr)
        build_player_info_panels(*this, *frame->centre_holder, frame->get_centre_height());
    if (screen_mode == GAME_MODE_WIDGETS) refresh_widget_boxes(*this);
    // The webcast shows the game as it stands when it is built: built again for the pitch.
    if (screen_mode == GAME_MODE_WEBCAST) request_refresh_of_view();
}

bool GAME_PAGE::large_screen() { return get_width() > 1024 && get_height() > 800; }

bool GAME_PAGE::advance_play_by_play(bool from_page) {
    const LOCAL_USER& user = local_user();
    const int32_t setting = pbp_delay_setting(user.pbp_speed, user.pbp_delay_mode, user.pbp_custom_delay);
    const size_t current_length = state.play_lines.empty() ? 0 : state.play_lines.back().size();
    const int64_t delay = state.play_lines.empty() ? 0 : pbp_line_delay(user.pbp_delay_mode, setting, current_length);
    ramp_crowd();
    fly_ball();
    const uint32_t tick = game_clock_tick();
    const size_t count = commentary_count();
    // Inside the game's step the page's own monitor may not run (it would step the game on in the middle of the
    // play): the screen is drawn, and the window kept answering, without a frame of the window manager.
    const auto drawn = [from_page](bool more) {
        if (!from_page) {
            pump_messages(false);
            wm_redraw_dirty(wm_system());
            present_screen();
        }
        return more;
    };
    if (state.pbp_line_time == 0 || static_cast<int64_t>(tick - state.pbp_line_time) >= delay) {
        state.pbp_line_time = tick;
        if (state.pbp_shown < count) {
            if (setting > 0) {
                show_commentary_line(state.pbp_shown++, false);
            } else {
                while (state.pbp_shown < count) show_commentary_line(state.pbp_shown++, true);
            }
            return drawn(true);
        }
        if (!from_page) return false;
        state.play_in_progress = false;
        state.waiting_for_continue = true;
        continue_since = tick;
        if (continue_hint != nullptr) continue_hint->show();
        KEY_QUEUE::clear();
        input_state.last_key = -1;
        update_scoreboard();
        update_strategy_panel();
        rebuild_pitch_info(*this);
        refresh_field_cards(*game, field_cards);
        show_compact_cards(field_cards, false);
        show_ball();
        return false;
    }
    return drawn(state.pbp_shown < count);
}

void GAME_PAGE::show_play_cards() {
    // While the ball flies the field shows the players' short names and the wall distances.
    if (field_cards.ball != nullptr && local_user().ball_animation != 0) show_compact_cards(field_cards, true);
}

void GAME_PAGE::tell_lines_before_question() {
    update_strategy_panel();
    show_play_cards();
    while (advance_play_by_play(false)) {
    }
}

void GAME_PAGE::ramp_crowd() {
    if (game == nullptr) return;
    const int32_t target = std::clamp(game->crowd_base + game->crowd_tension + game->crowd_extra, 0, 100);
    const int32_t volume_before = game->crowd_volume;
    game->crowd_volume = ramp_crowd_volume(game->crowd_volume, target, game_clock_tick(), state.crowd_step_time);
    // The crowd swells and settles with the play.
    if (game->crowd_volume != volume_before) game->update_crowd_volume();
}

void GAME_PAGE::fly_ball() {
    if (!state.ball_flying || field_cards.ball == nullptr || field_cards.ball->visible == 0) return;
    if (state.ball.step(game_clock_tick())) show_ball();
    state.ball_flying = !state.ball.landed();
}

void GAME_PAGE::finish_telling_play() {
    const GAME_WATCH* watch = commentary_presentation().watch(*game);
    while (watch != nullptr && state.pbp_shown < watch->commentary.size())
        state.play_lines.push_back(watch->commentary[state.pbp_shown++].text);
    continue_after_play();
}

void GAME_PAGE::continue_after_play() {
    state.waiting_for_continue = false;
    state.play_in_progress = false;
    state.pbp_line_time = 0;
    // The play's lines stay for "Replay last PbP" (a replay shown again keeps the lines it showed).
    const bool replayed = state.replaying_lines;
    if (!replayed && !state.play_lines.empty()) state.last_play_lines = state.play_lines;
    state.replaying_lines = false;
    state.play_lines.clear();
    state.ball_shown = state.ball_flying = false;
    if (field_cards.ball != nullptr) field_cards.ball->hide();
    if (pbp_grid != nullptr) pbp_grid->remove_all_rows(true);
    if (continue_hint != nullptr) continue_hint->hide();
    if (pbp_box != nullptr) pbp_box->hide();
    KEY_QUEUE::clear();
    if (replayed) update_strategy_panel();
}

int32_t GAME_PAGE::replay_last_lines() {
    if (state.last_play_lines.empty() || state.play_in_progress || state.waiting_for_continue) return 0;
    state.play_lines = state.last_play_lines;
    state.replaying_lines = true;
    show_play_lines();
    if (pbp_box != nullptr) pbp_box->show();
    if (continue_hint != nullptr) continue_hint->show();
    state.waiting_for_continue = true;
    continue_since = game_clock_tick();
    KEY_QUEUE::clear();
    return 0;
}

void GAME_PAGE::step_phase_once() {
    const size_t before = commentary_count();
    switch (state.step_phase) {
        case 0: state.step_phase = 1; return;
        case 1:
            game->play_next_step(1);
            state.step_phase = 2;
            update_scoreboard();
            refresh_field_cards(*game, field_cards);
            refresh_game_boxes();
            return;
        case 2:
            game->play_next_step(2);
            state.step_phase = 3;
            if (user_pitches()) update_strategy_panel();
            return;
        case 3:
            if (user_pitches()) return;
            game->play_next_step(3);
            state.step_phase = 4;
            if (user_bats()) update_strategy_panel();
            return;
        case 4:
            if (user_bats()) return;
            game->play_next_step(4);
            state.step_phase = 5;
            update_strategy_panel();
            return;
        case 5:
            if (!(user_bats() || user_pitches() || continuing || !local_user().live_game_pauses)) return;
            // A question during the play shows the play's lines so far (show_lines_before_question).
            state.play_lines.clear();
            state.pbp_line_time = 0;
            game->play_next_step(5);
            if (commentary_count() > before) {
                show_play_cards();
                state.play_in_progress = true;
            }
            state.step_phase = 6;
            continuing = false;
            update_strategy_panel();
            return;
        default:
            game->play_next_step(state.step_phase);
            state.step_phase = 1;
            update_scoreboard();
            if (!state.play_in_progress) refresh_field_cards(*game, field_cards);
            return;
    }
}

int32_t GAME_PAGE::monitor() {
    // F1 (or the help asked for elsewhere): the help of the tab shown, of the recap while it is written.
    const bool writing_recap = game != nullptr && game->game_over && state.recap_open;
    if (serve_game_area_help(*this, 29, screen_mode, writing_recap ? "recaps" : nullptr)) return 0;
    if (game == nullptr || screen_mode > GAME_MODE_WEBCAST || game->not_started) return 0;
    if (wm_newest_visible_top_level() != nullptr) return 0;
    monitor_views(*this);
    if (game->game_over && !state.end_handled && !state.play_in_progress && !state.waiting_for_continue) {
        state.end_handled = true;
        return switch_to(GAME_MODE_BOX_SCORE);
    }
    // The ball flies on while the play is told and while the page waits after it.
    fly_ball();
    if (state.waiting_for_continue) {
        const int32_t key = input_state.last_key;
        input_state.last_key = -1;
        const bool typed = key != -1 || !KEY_QUEUE::is_empty();
        const uint32_t tick = game_clock_tick();
        const bool hold = user_bats() || user_pitches() || local_user().live_game_pauses != 0 ||
                          tick - continue_since < AUTO_CONTINUE_MS;
        if (!typed && hold) {
            const bool pressed = (input_state.mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
            const bool on_box = pbp_box != nullptr && input_state.mouse_x >= pbp_box->x &&
                                input_state.mouse_x < pbp_box->x + pbp_box->width &&
                                input_state.mouse_y >= pbp_box->y && input_state.mouse_y < pbp_box->y + pbp_box->height;
            const bool on_scroll_bar = on_box && input_state.mouse_x >= pbp_box->x + pbp_box->width - 30;
            if (!pressed || on_scroll_bar) return 0;
        }
        continue_after_play();
        return 0;
    }
    if (state.play_in_progress) {
        advance_play_by_play();
        return 0;
    }
    ramp_crowd();
    if (game->game_over) return 0;
    // The hot keys: "1" .. "9", "0" press the order buttons, Space and Enter the at-bat button.
    if (input_state.last_key == VK_SPACE || input_state.last_key == VK_RETURN) {
        input_state.last_key = -1;
        KEY_QUEUE::clear();
        return handle(at_bat_button, GS_AT_BAT, 0);
    }
    if (!KEY_QUEUE::is_empty()) {
        const char typed = KEY_QUEUE::pop_char();
        // A held key repeats its character: it fires once.
        while (!KEY_QUEUE::is_empty()) {
            const char next = KEY_QUEUE::pop_char();
            if (next != typed) {
                KEY_QUEUE::push_char(static_cast<unsigned char>(next));
                break;
            }
        }
        if (typed >= '0' && typed <= '9') {
            const size_t index = typed == '0' ? 9 : static_cast<size_t>(typed - '1');
            if (index < strategy_buttons.size() && strategy_buttons[index]->user_data != 0 &&
                strategy_buttons[index]->visible)
                return handle(strategy_buttons[index], strategy_buttons[index]->user_data, 0);
        }
        if (typed == ' ' || typed == '\n' || typed == '\r') return handle(at_bat_button, GS_AT_BAT, 0);
    }
    // A key without an order behind it does nothing: the game goes on with its step. A pitch waits for a side
    // the user must mend first, at whatever step the game stands (a quick-play ends after the first).
    if (const int32_t held = hold_for_lineup(); held != 0) return held;
    step_phase_once();
    return 0;
}

// --- Opening ----------------------------------------------------------------------------------------------------

bool open_live_game_screen(SCHEDULED_GAME& scheduled) {
    std::unique_ptr<GAME> game = start_live_game(scheduled);
    if (game == nullptr) {
        // The game's refusal is the pending notice: the page shows it and opens the page where it is mended.
        if (is_notice_pending()) return false;
        const char* why = "The game cannot be played.";
        auto* box = new MESSAGE_BOX(skin_holder(), "Information", why,
                                    BUTTON_CHOICE{"Help", 20000003, 0, BUTTON_HELP},
                                    BUTTON_CHOICE{"OK", PAGE_EVENT_OK, 0, BUTTON_ACKNOWLEDGE}, page_handle_callback);
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->add_top_level_object(box, false);
        box->show();
        return false;
    }
    const LOCAL_USER& user = local_user();
    game->keep_play_calls = user.one_pitch_mode_default;
    // The user's warm-up rule is the new game's; his play text detail and sound setting are the screen's.
    game->options.bullpen_warmup = user.warmup_rule != 0 ? 1 : 0;
    gs_pbp_detail = user.pbp_detail != 0 ? PBP_SHORT : PBP_FULL_DETAIL;
    gs_game_sound_on = user.in_game_sound;
    // Once per game: the page is rebuilt for every change of view.
    load_game_park_picture(*game);
    hide_ordinary_areas();
    new GAME_PAGE(GAME_MODE_OPTIONS, std::move(game), GAME_SCREEN_STATE{});
    show_game_area();
    return true;
}

bool serve_game_area_help(WM_PAGE_BASE& page, int32_t screen, int32_t tab, const char* named) {
    PAGE_REQUESTS& requests = page_requests();
    if ((input_state.last_key != VK_F1 && !requests.help) || help_blocked_by_window()) return false;
    input_state.last_key = -1;
    requests.help = false;
    if (named != nullptr) {
        show_named_help(named);
    } else {
        open_help_for_page(&page, screen, tab);
    }
    return true;
}

void hide_ordinary_areas() {
    for (int32_t index : {WM_AREA_UPPER, WM_AREA_LOWER, WM_AREA_MAIN})
        if (WM_SCREEN_AREA* area = wm_area(index)) area->hide(true, true);
    draw_background_image(true);
}

void show_game_area() {
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_GAME)) area->show();
}

int32_t give_screen_back_from_game_area() {
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_GAME)) area->hide(true, true);
    for (int32_t index : {WM_AREA_UPPER, WM_AREA_MAIN})
        if (WM_SCREEN_AREA* area = wm_area(index)) {
            area->show();
            area->refresh_requested = 1;
        }
    if (WM_SCREEN_AREA* lower = wm_area(WM_AREA_LOWER)) {
        if (local_user().icon_bar == 2) {
            lower->hide(true, true);
        } else {
            lower->show();
            lower->refresh_requested = 1;
        }
    }
    return WM_RESULT_RECREATE_ALL;
}

namespace {

bool open_game_of_day(int32_t game_id) {
    SCHEDULED_GAME* scheduled = gs_game_database != nullptr ? get_scheduled_game(*gs_game_database, game_id) : nullptr;
    // A game already played or struck from the schedule is not played again.
    if (scheduled == nullptr || scheduled->played != 0 || scheduled->deleted != 0) return false;
    return open_live_game_screen(*scheduled);
}

}  // namespace

void install_live_game_screen() {
    set_live_game_opener(open_game_of_day);
    set_replay_opener(open_replay_screen);
}
