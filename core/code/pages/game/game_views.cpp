// The live game screen's widget desktop, webcast and network views.
#include "pages/game/game_views.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "database/database.h"
#include "dialogs/widget_dialog.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "framework/hyper_text.h"
#include "framework/local_user.h"
#include "framework/panel_frame.h"
#include "framework/dialog_base.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_fatigue.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "pages/game/field_cards.h"
#include "pages/game/game_page.h"
#include "pages/game/game_panels.h"
#include "pages/game/game_screen_rules.h"
#include "pages/game/game_view_rules.h"
#include "simulation/game/game_codes.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/image.h"
#include "zirk/platform_clock.h"

namespace {

std::string team_title(const GAME& game, int32_t side) {
    const TEAM* team = game.sides[side].team;
    return team != nullptr ? get_full_name(*team, true).c_str() : "";
}

// A title bar's drop: the widget moves by the mouse's movement since the press, and the view is built again.
int32_t widget_drag_callback(WM_BUTTON* bar, WM_SCREEN_OBJECT*, int32_t x, int32_t y, int32_t event, intptr_t drag,
                             intptr_t) {
    if (event != 4 && event != 8) return 0;
    const int32_t widget = static_cast<int32_t>(drag) - WIDGET_DRAG_BASE;
    if (widget < 1 || widget > GAME_WIDGETS) return 0;
    WIDGET_POSITION& position = local_user().widget_positions[widget - 1];
    position.x = static_cast<int16_t>(position.x + x + bar->drag_offset_x - bar->x);
    position.y = static_cast<int16_t>(position.y + y + bar->drag_offset_y - bar->y);
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_GAME)) area->refresh_requested = 1;
    return 0;
}

// The common frame of a widget: its background, the title bar that drags it and the buttons that make it
// smaller, bigger or hide it.
WM_SCRIPT* widget_frame(WM_SCREEN_OBJECT& parent, int32_t widget, int32_t size, int32_t x, int32_t y, int32_t w,
                        int32_t h, const std::string& title) {
    // The widget's background (the skin's dark widget panel, for the white and yellow texts).
    WM_SCRIPT* frame = add_game_label(parent, "WIDGET_BACKGROUND", x, y, x + w, y + h, "");
    // What the widget shows lies in a box of the frame's size under the title bar and its buttons, so that it is
    // filled again without them.
    if (widget != WIDGET_FIELD && widget != WIDGET_CONTROLS) add_game_label(*frame, "BLANK", 0, 0, w, h, "")->fill_background = 0;
    // The bar ends a pixel before the first title-bar button: a press there is the button's alone.
    auto* bar = new WM_BUTTON(get_style_set("WIDGET_TITLE"), 0, page_handle_callback, 5, 5, w - 57, 24,
                              title.c_str(), nullptr, 0, WM_BUTTON_CLICK);
    frame->add_child(bar, true);
    bar->set_drag_callback(widget_drag_callback, WIDGET_DRAG_BASE + widget, 0, 4 | 8);
    // The "VIZ" picture over the bar's left end, in the room the scoreboard's and the scores' titles leave.
    if (widget == WIDGET_SCOREBOARD || widget == WIDGET_OUT_OF_TOWN) add_game_label(*frame, "VIZ", 8, 7, 44, 20, "");
    struct BUTTON_PLACE {
        int32_t event;
        const char* style;
        int32_t right;
    } const places[] = {{WIDGET_SMALLER, "WIDGET_BUTTON_MINIMIZE", 41},
                        {WIDGET_BIGGER, "WIDGET_BUTTON_MAXIMIZE", 25},
                        {WIDGET_HIDE, "WIDGET_BUTTON_CLOSE", 9}};
    for (const BUTTON_PLACE& place : places) {
        if (!widget_has_button(widget, place.event)) continue;
        WM_BUTTON* made = add_game_button(*frame, place.style, place.event, w - place.right - 15, 6, w - place.right, 21, "", widget);
        made->set_enabled(widget_button_enabled(widget, size, place.event));
    }
    return frame;
}

// The field: the park's picture's box with the players' cards at the park's points (field_cards.h).
WM_SCRIPT* build_field(GAME_PAGE& page, WM_SCREEN_OBJECT& parent, int32_t x, int32_t y, int32_t w, int32_t h) {
    build_field_cards(*page.game, parent, x, y, w, h, page.field_cards);
    show_compact_cards(page.field_cards, page.state.play_in_progress);
    page.views.field = page.field_cards.box;
    page.views.field_width = w;
    page.views.field_height = h;
    return page.views.field;
}

// The pitches of the plate appearance: the webcast's pitch location view or widget 11's contents, built again.
void build_pitch_view(GAME_PAGE& page) {
    GAME_VIEW_WIDGETS& views = page.views;
    if (views.pitch_info == nullptr || page.game == nullptr) return;
    ++views.pitch_info_builds;
    for (WM_SCREEN_OBJECT* child : std::vector<WM_SCREEN_OBJECT*>(views.pitch_info->get_children()))
        views.pitch_info->remove_child(child, true, true);
    if (views.pitch_short_words) {
        build_widget_pitch_info(page, *views.pitch_info);
    } else {
        build_pitch_location_view(page, *views.pitch_info);
    }
}

// How a quick box score or the team information looks: the webcast's light boxes, or the widget desktop's
// statistics grid (whose figures are those of the season's current phase).
struct BOX_LOOK {
    const char* grid;
    const char* scroll_bar;
    int32_t row_height;
    const char* heading;
    const char* value;
    const char* name;
    const char* name_up;
    const char* title;  // the team information's first row
    bool phase_figures;
    int32_t info_row_height;  // the team information's rows
};
const BOX_LOOK WEBCAST_LOOK = {"GRID_BLUE_STATS", "BLANK", 13, "VERDANA_BLACK_BOLD_SMALL", "VERDANA_BLACK",
                               "VERDANA_BLUE", "VERDANA_BLUE_BOLD", "VERDANA_BLACK_BOLD", false, 12};
const BOX_LOOK WIDGET_LOOK = {"STAT_GRID", "HTML_SCROLLBAR", 12, "STAT_HEADER", "STAT_LINE",
                              "STAT_LINE", "STAT_HEADER", "STAT_HEADER", true, 12};

WM_SCRIPT* box_cell(const char* style, const std::string& text, uint32_t alignment) {
    auto* made = new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
    made->label_flags = (made->label_flags & ~(WM_LABEL_LEFT | WM_LABEL_RIGHT)) | alignment;
    return made;
}

WM_GRID* box_grid(WM_SCREEN_OBJECT& parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const BOX_LOOK& look,
                  int32_t row_height) {
    auto* grid = new WM_GRID(x1, y1, x2, y2, row_height, 1, nullptr, get_style_set(look.grid),
                             get_style_set(look.scroll_bar), nullptr, 0);
    parent.add_child(grid, true);
    return grid;
}

// The player's batting figures of the season, or of its current phase in the game's league.
const BATTING_STATS& box_batting(const GAME& game, PLAYER& player, const BOX_LOOK& look) {
    if (look.phase_figures) {
        sum_phase_batting_stats(game, player);
    } else {
        player.sum_season_batting_stats(game.league != nullptr ? game.league->league_id : 0, 0, 0, 1, -1);
    }
    return player.batting_stats();
}

// The club's won-lost record of the season's games of this game's kind (spring training, else the season) for
// the team information: " (54-40, .574)".
std::string team_record_text(const GAME& game, const TEAM& team) {
    WON_LOST_RECORD record;
    const bool spring = game.scheduled_game != nullptr && game.scheduled_game->game_type == GT_SPRING;
    team.get_split_record(record, spring ? GT_SPRING : GT_REGULAR, WON_LOST_ALL, 0);
    return " (" + std::to_string(record.w) + "-" + std::to_string(record.l) + ", " + average_text(record.pct) + ")";
}

// A side's quick box score in the rectangle: each batter's line of this game with his average and OPS; his
// name opens his views.
void build_quick_box(const GAME& game, WM_SCREEN_OBJECT& parent, int32_t side, int32_t x1, int32_t y1, int32_t x2,
                     int32_t y2, const BOX_LOOK& look) {
    static const int16_t weights[11] = {1, 6, 1, 1, 1, 1, 1, 1, 1, 2, 2};
    WM_GRID& grid = *box_grid(parent, x1, y1, x2, y2, look, look.row_height);
    std::vector<WM_SCREEN_OBJECT*> heads = {box_cell(look.heading, "#", 0), box_cell(look.heading, "Player", WM_LABEL_LEFT)};
    for (const char* head : {"AB", "R", "H", "BI", "HR", "BB", "K", "AVG", "OPS"}) heads.push_back(box_cell(look.heading, head, WM_LABEL_RIGHT));
    append_grid_row(grid, heads, weights);
    const GAME_SIDE& team = game.sides[side];
    static const char* const bats[] = {"", "R", "L", "S"};
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        const GAME_ORDER_SLOT& entry = team.order[slot];
        PLAYER* player = game.player_of(entry.player);
        if (player == nullptr) {
            append_grid_row(grid, {nullptr}, weights);
            continue;
        }
        const BASIC_BATTING_STATS& line = game.players[entry.player].batting;
        const BATTING_STATS& total = box_batting(game, *player, look);
        const std::string caption = std::string(bats[std::clamp<int32_t>(player->bats, 0, 3)]) + " " +
                                    player->get_short_name(true).c_str() + ", " +
                                    get_lineup_position_code(entry.position).c_str();
        auto* name = new WM_BUTTON(get_style_set(slot == team.batting_slot ? look.name_up : look.name), GLOBAL_OPEN_PLAYER,
                                   page_handle_callback, 0, 0, 10, 10, caption.c_str(), nullptr, player->id, WM_BUTTON_CLICK);
        name->set_draw_flags(WM_BUTTON_LEFT);
        const auto figure = [&](const std::string& text) { return box_cell(look.value, text, WM_LABEL_RIGHT); };
        append_grid_row(grid,
                        {box_cell(look.value, std::to_string(slot + 1), 0), name, figure(std::to_string(line.ab)),
                         figure(std::to_string(line.r)), figure(std::to_string(line.h)), figure(std::to_string(line.rbi)),
                         figure(std::to_string(line.hr)), figure(std::to_string(line.bb)), figure(std::to_string(line.k)),
                         figure(average_text(total.avg)), figure(average_text(total.ops))},
                        weights);
    }
    fit_grid_fonts(grid);
}

// Both teams side by side in the rectangle: who is left on the bench and in the bullpen and the season's
// figures of each team; expanded (the widget's big size), the season's figures and then each side's pinch
// hitters and rested relievers by name.
void build_team_info(const GAME& game, WM_SCREEN_OBJECT& parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     const BOX_LOOK& look, bool expanded) {
    std::vector<std::string> hitters[GAME_SIDES];
    std::vector<std::string> rested[GAME_SIDES];
    std::vector<std::string> values[GAME_SIDES];
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const TEAM* team = game.sides[side].team;
        int32_t bench = 0;
        int32_t relievers = 0;
        int32_t rested_count = 0;
        for (const int16_t index : game.sides[side].roster) {
            const GAME_PLAYER& block = game.players[index];
            PLAYER* player = block.player;
            if (player == nullptr || block.used_in_game != 0) continue;
            const bool available = available_off_the_bench(false, player->injury_is_injured != 0,
                                                           player->injury_dtd_injury != 0, player->dtd_injury_effect);
            if (player->position != 1) {
                if (!available) continue;
                ++bench;
                if (expanded) {
                    static const char* const bats[] = {"", "R", "L", "S"};
                    const BATTING_STATS& total = box_batting(game, *player, look);
                    hitters[side].push_back(std::string(bats[std::clamp<int32_t>(player->bats, 0, 3)]) + " " +
                                            player->get_last_name().c_str() + ", " +
                                            get_position_string(player->position, false, false).c_str() + ", " +
                                            average_text(total.ops) + " OPS");
                }
                continue;
            }
            const int32_t role = team != nullptr ? team->get_pitcher_staff_role(player->id) : 0;
            if (available && role != STAFF_ROLE_ROTATION) ++relievers;
            FATIGUE_STATE fatigue;
            player->get_fatigue_state(fatigue, false);
            if (!rested_reliever(role, available, fatigue.tired)) continue;
            ++rested_count;
            if (expanded) {
                sum_phase_pitching_stats(game, *player);
                const PITCHING_STATS& total = player->pitching_stats();
                rested[side].push_back(
                    reliever_line(player->throws, player->get_last_name().c_str(), total.er, total.ip, total.ipf));
            }
        }
        if (!expanded) values[side] = {std::to_string(bench), std::to_string(relievers), std::to_string(rested_count)};
        if (team != nullptr) {
            values[side].push_back(average_text(team->batting_stats.avg));
            values[side].push_back(std::to_string(team->batting_stats.r));
            values[side].push_back(std::to_string(team->batting_stats.hr));
            values[side].push_back(double_to_string(team->pitching_stats.era, 2).c_str());
            values[side].push_back(double_to_string(team->bullpen_pitching_stats.era, 2).c_str());
            values[side].push_back(double_to_string(team->fielding_stats.range, 2).c_str());
        }
    }
    WM_GRID& grid = *box_grid(parent, x1, y1, x2, y2, look, look.info_row_height);
    // The clubs' names, on the widget desktop with their won-lost records.
    std::vector<WM_SCREEN_OBJECT*> names;
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const TEAM* team = game.sides[side].team;
        std::string name = team != nullptr ? team->name.c_str() : "";
        if (look.phase_figures && team != nullptr) name += team_record_text(game, *team);
        names.push_back(box_cell(look.title, name, WM_LABEL_LEFT));
    }
    append_grid_row(grid, names, EQUAL_TWO_COLUMNS);
    static const char* const captions[] = {"Available PH", "Available Relievers", "Rested Relievers", "Batting AVG",
                                           "Runs Scored",  "Home Runs",           "Team ERA",         "Bullpen ERA",
                                           "Team Range"};
    static const int16_t weights[4] = {2, 1, 2, 1};
    for (size_t row = expanded ? 3 : 0; row < std::size(captions); ++row) {
        const size_t at = row - (expanded ? 3 : 0);
        const auto value = [&](int32_t side) { return at < values[side].size() ? values[side][at] : std::string(); };
        append_grid_row(grid,
                        {box_cell(look.heading, captions[row], WM_LABEL_LEFT), box_cell(look.value, value(0), WM_LABEL_LEFT),
                         box_cell(look.heading, captions[row], WM_LABEL_LEFT), box_cell(look.value, value(1), WM_LABEL_LEFT)},
                        weights);
    }
    if (!expanded) return fit_grid_fonts(grid);
    // Each side's lists down its own column: the pinch hitters, then the rested relievers.
    std::vector<std::pair<bool, std::string>> columns[GAME_SIDES];
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        columns[side].emplace_back(true, "Pinch Hitters:");
        for (const std::string& line : hitters[side]) columns[side].emplace_back(false, line);
        columns[side].emplace_back(true, "Rested Relievers:");
        for (const std::string& line : rested[side]) columns[side].emplace_back(false, line);
    }
    for (size_t row = 0; row < std::max(columns[0].size(), columns[1].size()); ++row) {
        std::vector<WM_SCREEN_OBJECT*> cells;
        for (int32_t side = 0; side < GAME_SIDES; ++side) {
            if (row >= columns[side].size()) {
                cells.push_back(nullptr);
                continue;
            }
            const auto& [heading, text] = columns[side][row];
            cells.push_back(box_cell(heading ? look.heading : look.value, text, WM_LABEL_LEFT));
        }
        append_grid_row(grid, cells, EQUAL_TWO_COLUMNS);
    }
    fit_grid_fonts(grid);
}

// A game in a summary box: its title and state, both clubs' logos behind the line score with runs, hits and
// errors, the count, the bases, and the text of the decisions or the batter and the pitcher facing each other,
// the game's home runs and, in the playoffs, the series, its players and clubs links. The page's own game
// shows its state from the first pitch on.
WM_SCRIPT* build_summary_box(const GAME& game, WM_SCREEN_OBJECT& parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                             bool own_game) {
    WM_SCRIPT* box = add_game_label(parent, "BOX_STATS", x1, y1, x2, y2, "");
    const int32_t w = box->width;
    const int32_t h = box->height;
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const TEAM* team = game.sides[side].team;
        auto* logo = new WM_IMAGE(0, nullptr, 100, side == 0 ? 3 : w - 103, 27, 100, 0, 0);
        if (team != nullptr && team->logo.has_pixels()) {
            logo->image.copy_from(team->logo);
            logo->image.scale_to_size(100, 100);
        }
        box->add_child(logo, true);
    }
    add_game_label(*box, "WHITE_TRANSPARENT_BACKGROUND", 2, 22, w - 3, std::max(h - 7, 23), "");
    const auto label = [&](const char* style, int32_t lx1, int32_t ly1, int32_t lx2, int32_t ly2, const std::string& text,
                           uint32_t alignment) {
        WM_SCRIPT* made = add_game_label(*box, style, lx1, ly1, lx2, ly2, text);
        made->label_flags = (made->label_flags & ~(WM_LABEL_LEFT | WM_LABEL_RIGHT)) | alignment;
        fit_font_to_box(*made, made->width, made->height);
        return made;
    };
    label("DEFAULT", 4, 1, std::min(270, w - 70), 19, summary_title(game), WM_LABEL_LEFT);
    label("DEFAULT", std::max(200, w - 68), 1, w - 3, 19, summary_state_text(game, own_game), WM_LABEL_RIGHT);
    // The line score: nine inning columns from 200 pixels left of the right edge, three pixels more after
    // every third inning and after the last, then R, H, E.
    const int32_t innings = game.inning();
    const int32_t first = first_inning_column(innings);
    int32_t x = w - 200;
    int32_t columns[12] = {};
    for (int32_t i = 0; i < 9; ++i) {
        columns[i] = x;
        x += 15 + ((first + i) % 3 == 0 || i == 8 ? 3 : 0);
    }
    for (int32_t i = 9; i < 12; ++i) {
        columns[i] = x;
        x += 18;
    }
    static const char* const totals[3] = {"R", "H", "E"};
    for (int32_t i = 0; i < 12; ++i)
        label("VERDANA_BLACK_BOLD_SMALL", columns[i], 22, columns[i] + (i < 9 ? 14 : 17), 34,
              i < 9 ? std::to_string(first + i) : totals[i - 9], 0);
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const int32_t y = 38 + side * 16;
        const char* name_style = side == game.batting_side && !game.game_over ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL";
        label(name_style, 8, y, std::min(138, columns[0] - 2), y + 14, team_title(game, side), WM_LABEL_LEFT);
        for (int32_t i = 0; i < 9; ++i)
            label("VERDANA_BLACK_SMALL", columns[i], y, columns[i] + 14, y + 12, inning_cell(game, side, first + i), 0);
        const int32_t hits = scheduled != nullptr ? (side == 0 ? scheduled->hits0 : scheduled->hits1) : 0;
        const int32_t errors = scheduled != nullptr ? (side == 0 ? scheduled->errors0 : scheduled->errors1) : 0;
        const int32_t values[3] = {game.runs_of(side), hits, errors};
        for (int32_t i = 0; i < 3; ++i)
            label("VERDANA_BLACK_BOLD_SMALL", columns[9 + i], y, columns[9 + i] + 17, y + 12, std::to_string(values[i]), 0);
    }
    for (const int32_t rule : {36, 52, 68}) add_game_label(*box, "LIGHT_GREY_BACKGROUND", 8, rule, w - 9, rule, "");
    // The count and the bases, then the text beside them.
    static const char* const counts[3] = {"Balls", "Strikes", "Outs"};
    const int32_t values[3] = {game.balls, game.strikes, game.outs};
    for (int32_t i = 0; i < 3 && h > 110; ++i) {
        label("VERDANA_BLACK_BOLD_SMALL", 8, 74 + i * 12, 18, 85 + i * 12, std::to_string(values[i]), WM_LABEL_LEFT);
        label("VERDANA_BLACK_SMALL", 20, 74 + i * 12, 66, 85 + i * 12, counts[i], WM_LABEL_LEFT);
    }
    if (h > 122) {
        // Two bases taken ("Runner on 1st & 2nd") are named on a second line where the box has room for it: the
        // text beside them leaves the line no more than the count's width.
        const std::string bases = base_situation_text(game);
        const std::string lead = "Runner on ";
        if (h > 134 && bases.find(" & ") != std::string::npos && bases.rfind(lead, 0) == 0) {
            label("VERDANA_BLACK_SMALL", 8, 110, 66, 122, "Runner on", WM_LABEL_LEFT);
            label("VERDANA_BLACK_SMALL", 8, 122, 66, 134, bases.substr(lead.size()), WM_LABEL_LEFT);
        } else {
            label("VERDANA_BLACK_SMALL", 8, 110, 66, 122, bases, WM_LABEL_LEFT);
        }
    }
    if (h > 80) {
        auto* text = new HYPER_TEXT(68, 74, w - 4, h - 8, "BOX_STATS");
        box->add_child(text, true);
        text->parse_tagged_text(summary_text(game, own_game).c_str());
    }
    return box;
}

void build_out_of_town(GAME_PAGE& page, WM_SCREEN_OBJECT& parent, int32_t x, int32_t y) {
    WM_SCRIPT* frame = widget_frame(parent, WIDGET_OUT_OF_TOWN, 0, x, y, 379, 191, "           Out of Town Scores");
    page.views.out_of_town = frame;
    page.views.widget_frames[WIDGET_OUT_OF_TOWN] = frame;
    const std::vector<const GAME*> games = out_of_town_games(*page.game);
    OUT_OF_TOWN_SCORES& scores = out_of_town_scores();
    if (games.empty()) {
        add_game_label(*frame, "STAT_HEADER", 8, 28, 370, 44, "No other games scheduled.");
        return;
    }
    if (scores.index < 0 || scores.index >= static_cast<int32_t>(games.size())) scores.index = 0;
    build_summary_box(*games[static_cast<size_t>(scores.index)], *frame, 8, 28, frame->width - 11, 168, false);
    // The captions stand at the row's ends and in its middle: "<< Previous" on its button's left, "Play" or
    // "Pause" centred, "Next >>" on its right.
    const auto placed = [](WM_BUTTON* button, uint32_t alignment) {
        button->set_draw_flags((button->draw_flags & ~static_cast<uint32_t>(WM_BUTTON_LEFT | WM_BUTTON_RIGHT)) | alignment);
    };
    placed(add_game_button(*frame, "STAT_LINE", GV_PREVIOUS_SCORE, 8, 172, 118, 188, "<< Previous"), WM_BUTTON_LEFT);
    placed(add_game_button(*frame, "STAT_LINE", GV_PAUSE_SCORES, 123, 172, 233, 188, scores.paused ? "Play" : "Pause"), 0);
    placed(add_game_button(*frame, "STAT_LINE", GV_NEXT_SCORE, 238, 172, 348, 188, "Next >>"), WM_BUTTON_RIGHT);
}

// The order buttons and the play-by-play box of the page's stepping, inside the parent.
void build_controls(GAME_PAGE& page, WM_SCREEN_OBJECT& frame, int32_t w, int32_t h) {
    int32_t x = 8;
    int32_t y = 42;
    for (int32_t i = 0; i < 10; ++i) {
        WM_BUTTON* order = add_game_button(frame, "GAME_SCREEN_PBP_BUTTON", 0, x, y, x + 160, y + 22, "");
        // The order's caption stands at the button's right.
        order->set_draw_flags((order->draw_flags & ~static_cast<uint32_t>(WM_BUTTON_LEFT)) | WM_BUTTON_RIGHT);
        order->hide();
        page.strategy_buttons.push_back(order);
        y += 23;
        // A column ends at the box's foot (the mode switch stands at its right).
        if (y + 24 > h - 4) {
            y = 42;
            x += 168;
        }
    }
    // The defence's alignment: "Defense:" with its lists at the pitching stop, the alignment in words at the
    // batting stop (update_strategy_panel). The lists end a row above the first order button, which no click
    // may share with them.
    page.defense_label = add_game_label(frame, "VERDANA_WHITE", 8, 26, w - 8, 41, "Defense:");
    page.defense_label->label_flags = (page.defense_label->label_flags & ~WM_LABEL_RIGHT) | WM_LABEL_LEFT;
    page.defense_label->hide();
    const auto alignment_list = [&](int32_t event, int32_t x1, int32_t x2, const std::vector<const char*>& items,
                                    int32_t chosen) {
        auto* list = new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                                     get_style_set("DIALOG_LIST_BOX_READOUT"),
                                     &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), x1, 26, x2, 41,
                                     page_handle_callback, event, 0);
        frame.add_child(list, true);
        for (size_t i = 0; i < items.size(); ++i) list->add_item(items[i], static_cast<intptr_t>(i + 1), false);
        list->select_value(chosen, true);
        list->hide();
        return list;
    };
    page.infield_list = alignment_list(GS_INFIELD, 112, 262, infield_alignment_items(), page.game->infield_alignment);
    page.outfield_list = alignment_list(GS_OUTFIELD, 270, 420, outfield_alignment_items(), page.game->outfield_alignment);
    // The switch of pitch-by-pitch and one-pitch mode at the foot, "Replay last PbP" over it.
    page.mode_button = add_game_button(frame, "GAME_SCREEN_PBP_BUTTON", GS_MODE_SWITCH, 0, 0, -1, 22,
                                       page.game->keep_play_calls ? "Switch to pitch-by-pitch" : "Switch to one-pitch mode");
    page.mode_button->move_to(frame.x + w - 8 - page.mode_button->width, frame.y + h - 8 - page.mode_button->height);
    page.replay_button = add_game_button(frame, "GAME_SCREEN_PBP_BUTTON", GS_REPLAY_PBP, 0, 0,
                                         page.mode_button->width - 1, 22, "Replay last PbP");
    page.replay_button->move_to(page.mode_button->x, page.mode_button->y - 26);
    page.mode_button->hide();
    page.replay_button->hide();
}

// The controls widget's play-by-play frame over the controls (the size of the widget): its title bar, the lines in
// the play-by-play's letters, 13, 16 or 19 pixels high by the widget's size, on the dark panel, and the prompt
// to go on in the title bar.
void build_pbp_box(GAME_PAGE& page, WM_SCREEN_OBJECT& parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t size) {
    page.pbp_box = add_game_label(parent, "WIDGET_BACKGROUND", x1, y1, x2, y2, "");
    const int32_t w = page.pbp_box->width;
    const int32_t h = page.pbp_box->height;
    auto* title = new WM_BUTTON(get_style_set("WIDGET_TITLE"), 0, page_handle_callback, 5, 5, w - 6, 24, "  Play-by-Play",
                                nullptr, 0, WM_BUTTON_CLICK);
    title->set_draw_flags(WM_BUTTON_LEFT);
    page.pbp_box->add_child(title, true);
    // The lines in a grid that scrolls back through the play, a row a pixel higher than its letters.
    page.pbp_font = 13 + 3 * std::clamp(size, 0, 2);
    page.pbp_grid = add_pbp_grid(*page.pbp_box, 8, 24, w - 8, h - 8, page.pbp_font + 1);
    page.continue_hint = add_game_button(*page.pbp_box, "VERDANA_YELLOW", GS_CONTINUE_HINT, 0, 8, w - 12, -1,
                                         local_user().live_game_pauses ? "Hit any key or click mouse to continue." : "");
    page.continue_hint->set_draw_flags(WM_BUTTON_RIGHT);
    page.continue_hint->hide();
    page.show_play_lines();
    if (page.state.waiting_for_continue) page.continue_hint->show();
}

}  // namespace

WM_SCRIPT* build_game_summary(const GAME& game, WM_SCREEN_OBJECT& parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return build_summary_box(game, parent, x1, y1, x2, y2, true);
}

// --- The pitcher's opponents --------------------------------------------------------------------------------

void gather_faced_at_bats(const PLAYER& pitcher, PTRARRAY& faced) {
    faced.remove_all();
    DATABASE* db = gs_game_database;
    if (db == nullptr) return;
    for (int32_t i = 0; i < db->players.get_count(); ++i) {
        const auto* batter = static_cast<const PLAYER*>(db->players.get(i));
        if (batter == nullptr) continue;
        for (int32_t k = 0; k < batter->lists().at_bats.get_count(); ++k) {
            auto* at_bat = static_cast<SHORT_BATTING_STATS*>(batter->lists().at_bats.get(k));
            if (at_bat == nullptr || at_bat->opponent_player_id != pitcher.id) continue;
            at_bat->batter_id = batter->id;
            faced.add(at_bat);
        }
    }
}

// --- The widget desktop -------------------------------------------------------------------------------------

namespace {

// The box of a widget's frame that holds what it shows (widget_frame), or null.
WM_SCREEN_OBJECT* widget_content(const GAME_PAGE& page, int32_t widget) {
    WM_SCRIPT* frame = widget >= 1 && widget <= GAME_WIDGETS ? page.views.widget_frames[widget] : nullptr;
    if (frame == nullptr) return nullptr;
    for (WM_SCREEN_OBJECT* child : frame->get_children())
        if (child->x == frame->x && child->y == frame->y && child->width == frame->width &&
            dynamic_cast<WM_SCRIPT*>(child) != nullptr)
            return child;
    return nullptr;
}

// Widgets 3 to 10: what they show of the game as it stands.
void fill_widget(GAME_PAGE& page, int32_t widget, int32_t size) {
    WM_SCREEN_OBJECT* content = widget_content(page, widget);
    if (content == nullptr) return;
    const GAME& game = *page.game;
    const int32_t w = content->width - 1;
    const int32_t h = content->height - 1;
    switch (widget) {
        case WIDGET_SCOREBOARD: build_widget_scoreboard(page, *content); break;
        case WIDGET_LINEUP_OFFENSE: build_widget_lineup(page, *content, game.batting_side, true); break;
        case WIDGET_LINEUP_DEFENSE: build_widget_lineup(page, *content, game.fielding_side, false); break;
        case WIDGET_PITCHER: build_widget_pitcher_info(page, *content, size >= 1); break;
        case WIDGET_BATTER: build_widget_batter_info(page, *content, size >= 1); break;
        case WIDGET_QUICKBOX_VISITOR:
        case WIDGET_QUICKBOX_HOME:
            build_quick_box(game, *content, widget - WIDGET_QUICKBOX_VISITOR, 8, 28, w - 11, h - 8, WIDGET_LOOK);
            break;
        case WIDGET_TEAM_INFO: build_team_info(game, *content, 8, 28, w - 11, h - 8, WIDGET_LOOK, size >= 1); break;
        default: break;
    }
}

}  // namespace

void refresh_widget_boxes(GAME_PAGE& page) {
    if (page.screen_mode != GAME_MODE_WIDGETS || page.game == nullptr) return;
    const LOCAL_USER& user = local_user();
    // The offence's lineup is the page's: its labels go with its box.
    page.lineup_title = nullptr;
    std::fill(std::begin(page.lineup_buttons), std::end(page.lineup_buttons), nullptr);
    for (auto& row : page.lineup_cells) std::fill(std::begin(row), std::end(row), nullptr);
    for (int32_t widget = WIDGET_LINEUP_OFFENSE; widget <= WIDGET_TEAM_INFO; ++widget) {
        WM_SCREEN_OBJECT* content = widget_content(page, widget);
        if (content == nullptr) continue;
        for (WM_SCREEN_OBJECT* child : std::vector<WM_SCREEN_OBJECT*>(content->get_children()))
            content->remove_child(child, true, true);
        fill_widget(page, widget, user.widget_states[widget - 1]);
    }
    page.update_scoreboard();
}

void build_widget_view(GAME_PAGE& page, WM_SCREEN_OBJECT& holder, int32_t cw, int32_t ch) {
    page.views = GAME_VIEW_WIDGETS{};
    const LOCAL_USER& user = local_user();
    const GAME& game = *page.game;
    for (int32_t u = 1; u <= GAME_WIDGETS; ++u) {
        const int32_t size = user.widget_states[u - 1];
        if (size < 0) continue;
        if (u == WIDGET_FIELD && size == 0) {
            const FIELD_PLACE place = full_screen_field(cw, ch, user.widget_alignment);
            build_field(page, holder, place.x, 0, place.width, place.height);
            continue;
        }
        int32_t x = 0;
        int32_t y = 0;
        place_widget(u, user.widget_positions[u - 1].x, user.widget_positions[u - 1].y, cw, ch, x, y);
        int32_t w = 0;
        int32_t h = 0;
        widget_frame_size(u, size, w, h);
        if (u == WIDGET_OUT_OF_TOWN) {
            build_out_of_town(page, holder, x, y);
            continue;
        }
        std::string title;
        switch (u) {
            case WIDGET_FIELD: title = std::string("  ") + (game.setup.park != nullptr ? game.setup.park->name.c_str() : ""); break;
            case WIDGET_CONTROLS: title = " Controls"; break;
            case WIDGET_SCOREBOARD: title = "           Scoreboard"; break;
            case WIDGET_LINEUP_OFFENSE: title = "  Offensive Team Lineup"; break;
            case WIDGET_LINEUP_DEFENSE: title = "  Defensive Team Lineup"; break;
            case WIDGET_PITCHER: title = "  Pitcher Info"; break;
            case WIDGET_BATTER: title = "  Batter Info"; break;
            case WIDGET_QUICKBOX_VISITOR: title = "  " + team_title(game, 0) + " Quick Box-Scores"; break;
            case WIDGET_QUICKBOX_HOME: title = "  " + team_title(game, 1) + " Quick Box-Scores"; break;
            case WIDGET_TEAM_INFO: title = "  Team Info"; break;
            default: title = "  Pitch Info"; break;
        }
        WM_SCRIPT* frame = widget_frame(holder, u, size, x, y, w, h, title);
        page.views.widget_frames[u] = frame;
        switch (u) {
            case WIDGET_FIELD: {
                int32_t fw = 0;
                int32_t fh = 0;
                field_picture_size(size, fw, fh);
                build_field(page, *frame, 6, 23, fw, fh);
                break;
            }
            case WIDGET_CONTROLS:
                build_controls(page, *frame, w, h);
                // The play-by-play stands where the controls stand.
                build_pbp_box(page, holder, x, y, x + w, y + h, size);
                if (!page.state.play_in_progress && !page.state.waiting_for_continue) page.pbp_box->hide();
                break;
            case WIDGET_PITCH_INFO:
                page.views.pitch_info = static_cast<WM_SCRIPT*>(widget_content(page, u));
                page.views.pitch_width = w;
                page.views.pitch_height = h;
                page.views.pitch_short_words = true;
                break;
            default: fill_widget(page, u, size); break;
        }
    }
    build_pitch_view(page);
}

// --- The webcast ---------------------------------------------------------------------------------------------

namespace {

// A box of the webcast: its frame, its light inside and its title.
WM_SCRIPT* webcast_box(WM_SCREEN_OBJECT& parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::string& title) {
    WM_SCRIPT* box = add_game_label(parent, "BOX_STATS", x1, y1, x2, y2, "");
    add_game_label(*box, "WHITE_TRANSPARENT_BACKGROUND", 2, 22, box->width - 3, box->height - 6, "");
    add_game_label(*box, "DEFAULT", 4, 1, box->width - 1, 19, title)->label_flags |= WM_LABEL_LEFT;
    return box;
}

// A player's name on the webcast's diamond, centred on its point (x, y) as a link name_half pixels to each side,
// with the line of his ratings under it; in the box's inside, whose diamond stands at (dx, dy) (the catcher's line
// reaches below the diamond).
void diamond_player(WM_SCREEN_OBJECT& inside, int32_t dx, int32_t dy, const PLAYER& player, int32_t x, int32_t y,
                    int32_t name_half, int32_t line_half, const char* name_style, const char* line_style,
                    const std::string& line) {
    x += dx;
    y += dy;
    auto* name = new WM_BUTTON(get_style_set(name_style), GLOBAL_OPEN_PLAYER, page_handle_callback, x - name_half, y,
                               x + name_half, -1,
                               player.get_short_name(true).c_str(), nullptr, player.id, WM_BUTTON_CLICK);
    inside.add_child(name, true);
    add_game_label(inside, line_style, x - line_half, y + 11, x + line_half, -1, line);
}

// A rating on the user's scale of the other ratings.
std::string other_rating(int32_t rating) {
    return UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(rating), rating_scales[RATING_SCALE_OTHER]);
}

// The defence box's inside (iw x ih): the small diamond with the fielding side's players and the runners, each a
// link with his ratings under him, the pitcher's and the batter's names and photos at its upper corners, the
// weather above and the count's markers at the foot.
void build_defence(const GAME& game, WM_SCREEN_OBJECT& inside, int32_t field_height) {
    const int32_t iw = inside.width;
    const int32_t ih = inside.height;
    const int32_t dx = (iw - 280) / 2;
    const int32_t dy = (ih - 234) / 2;
    add_game_label(inside, "BASEBALL_FIELD_SMALL", dx, dy, dx + 279, dy + 233, "");
    int32_t photo_w = 0;
    int32_t photo_h = 0;
    defence_photo_size(field_height, photo_w, photo_h);
    const int32_t s = photo_w - 32;
    const int32_t xl = dx - s - 12;
    const int32_t yt = dy - static_cast<int32_t>(std::lround(1.5 * s)) - 12;
    const auto photo = [&](const PLAYER& player, int32_t x) {
        const IMAGE* picture = game_player_photo(game, player);
        if (picture == nullptr) return;
        auto* shown = new WM_IMAGE(0, nullptr, photo_h, x, yt + 14, photo_w, 0, 0);
        shown->image.copy_from(*picture);
        shown->image.scale_to_size(photo_w, photo_h);
        inside.add_child(shown, true);
    };
    if (const PLAYER* pitcher = game.player_of(game.pitcher)) {
        add_game_label(inside, "VERDANA_BLACK", xl, yt, -1, -1, std::string("Pitching: ") + pitcher->get_short_name(true).c_str())
            ->label_flags |= WM_LABEL_LEFT;
        photo(*pitcher, xl);
    }
    if (const PLAYER* batter = game.player_of(game.batter)) {
        WM_SCRIPT* named = add_game_label(inside, "VERDANA_BLACK", xl, yt, xl + 280 + 2 * s + 24, -1,
                                          std::string("Batting: ") + batter->get_short_name(true).c_str());
        named->label_flags = (named->label_flags & ~WM_LABEL_LEFT) | WM_LABEL_RIGHT;
        photo(*batter, xl + s + 272);
    }
    add_game_label(inside, "VERDANA_BLACK_SMALL", 4, 1, iw - 2, -1,
                   weather_text(game.roof_closed != 0, game.sky, game.temperature, game.wind_speed, game.wind_direction));
    // The count: a green ball for each ball, a red one for each strike, a blue one for each out.
    struct COUNT_ROW {
        const char* caption;
        int32_t count;
        const char* marker;
    } const counts[] = {{"Balls", game.balls, "BALL_GREEN"}, {"Strikes", game.strikes, "BALL_RED"}, {"Outs", game.outs, "BALL_BLUE"}};
    for (int32_t row = 0; row < 3; ++row) {
        const int32_t y = ih - 56 + row * 18;
        add_game_label(inside, "VERDANA_BLACK_BOLD_SMALL", 4, y, 56, y + 15, counts[row].caption)->label_flags |= WM_LABEL_LEFT;
        for (int32_t k = 0; k < counts[row].count; ++k)
            add_game_label(inside, counts[row].marker, 58 + 18 * k, y, 73 + 18 * k, y + 15, "");
    }
    // The runners in red: speed, stealing and baserunning.
    static const int32_t base_points[3][2] = {{200, 173}, {140, 108}, {80, 173}};
    for (int32_t base = 0; base < 3; ++base) {
        const PLAYER* runner = game.player_of(game.runners[base]);
        if (runner == nullptr) continue;
        const RUNNING_RATINGS& running = runner->ratings.shown_ratings.running_ratings;
        // First and third base lie 120 points apart: each name keeps to its own side of the middle.
        diamond_player(inside, dx, dy, *runner, base_points[base][0], base_points[base][1], 59, 90, "VERDANA_RED_BOLD",
                       "VERDANA_RED_BOLD_SMALL",
                       runner_ratings_line(other_rating(running.speed), other_rating(running.stealing),
                                           other_rating(running.baserunning)));
    }
    // The fielders: the pitcher's pitches today and strikes in the game, the catcher's arm and ability, the
    // others' rating at their position and the outfielders' arm.
    static const int32_t position_points[10][2] = {{0, 0},    {140, 153}, {140, 220}, {195, 130}, {180, 85},
                                                   {85, 130}, {95, 85},   {70, 50},   {140, 10},  {210, 50}};
    for (int32_t position = GP_PITCHER; position <= GP_RIGHT_FIELD; ++position) {
        const int16_t index = game.get_lineup_player(position);
        PLAYER* fielder = game.player_of(index);
        if (fielder == nullptr) continue;
        const FIELDING_RATINGS& fielding = fielder->ratings.shown_ratings.fielding_ratings;
        std::string first;
        std::string second;
        if (position == GP_PITCHER) {
            first = std::to_string(fielder->fatigue_pitches[PLAYER_FATIGUE_DAYS - 1]);
            second = std::to_string(game.players[index].strikes_thrown);
        } else if (position == GP_CATCHER) {
            first = other_rating(fielding.catcher_arm);
            second = other_rating(fielding.catcher_ability);
        } else {
            first = other_rating(fielder->get_position_rating_current(position, true));
            if (position >= GP_LEFT_FIELD) second = other_rating(fielding.outfield_arm);
        }
        // The infielders' names on one height (first and third base, second base and shortstop) stand closer
        // than two names' width: each link ends before the other's begins, so that a click opens one player.
        const int32_t name_half = position == GP_SECOND_BASE || position == GP_SHORTSTOP  ? 42
                                  : position == GP_FIRST_BASE || position == GP_THIRD_BASE ? 54
                                                                                           : 60;
        diamond_player(inside, dx, dy, *fielder, position_points[position][0], position_points[position][1], name_half, 60,
                       "VERDANA_BLACK_BOLD", "VERDANA_BLACK_BOLD_SMALL", fielder_ratings_line(position, first, second));
    }
}

}  // namespace

void build_webcast_view(GAME_PAGE& page, WM_SCREEN_OBJECT& holder, int32_t cw, int32_t ch) {
    page.views = GAME_VIEW_WIDGETS{};
    const GAME& game = *page.game;
    const int32_t xg = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t yg = get_skin_constant("MIDDLE_AREA_PANEL_Y_GAP");
    // The largest 4:3 picture region within (cw - 357) x (ch - 146), which the boxes beside and under it follow.
    const int32_t aw = cw - 357;
    const int32_t ah = ch - 146;
    int32_t w = aw;
    int32_t h = ah;
    if (static_cast<int32_t>(std::lround(ah * 1.3333333333333333)) > aw) {
        h = static_cast<int32_t>(std::lround(aw / 1.3333333333333333));
    } else {
        w = static_cast<int32_t>(std::lround(ah * 1.3333333333333333));
    }
    page.views.field_width = w;
    page.views.field_height = h;
    // The left column: the game's summary, both quick box scores and the team information.
    const int32_t left = 355 - xg;
    const int32_t box_height = std::max((h - 2 * yg - (yg + 140)) / 2, 60);
    page.views.summary = build_summary_box(game, holder, 0, 0, left - 1, 139, true);
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const int32_t top = yg + 140 + side * (box_height + yg);
        WM_SCRIPT* box = add_game_label(holder, "BOX_STATS", 0, top, left, top + box_height, "");
        // The club's logo, 150 x 150 and centred, shows through the box's light inside.
        const TEAM* club = game.sides[side].team;
        if (club != nullptr && club->logo.has_pixels()) {
            auto* logo = new WM_IMAGE(0, nullptr, 150, box->width / 2 - 75, box->height / 2 - 75, 150, 0, 0);
            logo->image.copy_from(club->logo);
            logo->image.scale_to_size(150, 150);
            box->add_child(logo, true);
        }
        add_game_label(*box, "WHITE_TRANSPARENT_BACKGROUND", 2, 22, box->width - 3, box->height - 6, "");
        add_game_label(*box, "DEFAULT", 4, 1, box->width - 1, 19, team_title(game, side) + " Quick Box-Scores")->label_flags |=
            WM_LABEL_LEFT;
        build_quick_box(game, *box, side, 2, 22, box->width - 2, box->height - 2, WEBCAST_LOOK);
    }
    const int32_t info_top = 3 * yg + 140 + 2 * box_height;
    if (info_top + 60 < ch) {
        WM_SCRIPT* info = webcast_box(holder, 0, info_top, left, ch - 1, "Team Info");
        build_team_info(game, *info, 2, 22, info->width - 2, std::min(166, info->height - 2), WEBCAST_LOOK, false);
    }
    // The pitch location view and the defence beside it; the pitcher's and the batter's panels under them.
    const int32_t half = std::max((w - xg) / 2, 240);
    const int32_t view_bottom = std::max(h - 2 * yg - 155, 250);
    page.views.pitch_info = add_game_label(holder, "BOX_STATS", 355, 0, 355 + half, view_bottom, "");
    page.views.pitch_width = half;
    page.views.pitch_height = view_bottom;
    WM_SCRIPT* defence = add_game_label(holder, "BOX_STATS", 355 + xg + half, 0, cw - 1, view_bottom, "");
    add_game_label(*defence, "DEFAULT", 4, 1, std::min(270, defence->width - 1), 19,
                   team_title(game, game.fielding_side) + " Defense")
        ->label_flags |= WM_LABEL_LEFT;
    WM_SCRIPT* inside = add_game_label(*defence, "WHITE_TRANSPARENT_BACKGROUND", 2, 22, defence->width - 3, defence->height - 6, "");
    build_defence(game, *inside, h);
    build_pitch_view(page);
    const int32_t panels_top = std::max(h - yg - 155, view_bottom + yg);
    build_webcast_player_panels(page, holder, 355, 355 + half, 355 + xg + half, panels_top, std::max(h - yg, panels_top + 60),
                                cw - 1);
    // The game controls and the play-by-play under the picture region.
    page.build_game_controls(holder, 355, std::max(h, panels_top + 64), cw - 1, ch - 1);
}

// --- The day's other games ------------------------------------------------------------------------------------

void build_network_view(GAME_PAGE& page, WM_SCREEN_OBJECT& holder, int32_t cw, int32_t ch) {
    page.views = GAME_VIEW_WIDGETS{};
    const GAME& game = *page.game;
    std::vector<const LEAGUE*> leagues;
    if (gs_game_database != nullptr && gs_game_database->world != nullptr) {
        const WORLD& world = *gs_game_database->world;
        for (int32_t i = 0; i < world.leagues.get_count(); ++i) leagues.push_back(world.leagues.get_as<LEAGUE>(i));
    }
    std::vector<const GAME*> others(game.side_games.begin(), game.side_games.end());
    // One grid over the area that scrolls through every league's block: a spacer, its title and a spacer, then
    // its games three boxes a row with 8 pixels between them, and a spacer.
    static const int16_t one_column[] = {1};
    static const int16_t game_columns[] = {1, -8, 1, -8, 1};
    auto* grid = new WM_GRID(0, 0, cw - 1, ch - 1, 20, 1, one_column, get_style_set("BLANK"),
                             get_style_set("TABLE_SCROLLBAR"), nullptr, 0);
    holder.add_child(grid, true);
    page.views.network = grid;
    const WM_STYLE_SET& blank = get_style_set("BLANK");
    int32_t row = 0;
    const auto spacer = [&] {
        grid->set_row_layout(1, one_column);
        grid->set_row_height(8);
        grid->add_label_row(row++, "", blank);
    };
    const std::vector<int32_t> widths = grid->column_widths({game_columns, game_columns + 5});
    for (const LEAGUE_GAMES& block : other_games_by_league(game.league, leagues, others)) {
        spacer();
        grid->set_row_height(20);
        grid->add_label_row(row++, block.title.c_str(), get_style_set("GRID_TITLE"));
        spacer();
        if (block.games.empty()) continue;
        grid->set_row_layout(5, game_columns);
        grid->set_row_height(140);
        int32_t rows = 0;
        for (size_t i = 0; i < block.games.size(); ++i) {
            const GAME_BOX_CELL cell = other_game_cell(i);
            const int32_t column = cell.column * 2;
            const int32_t width = widths[static_cast<size_t>(column)];
            auto* box = new WM_SCRIPT(blank, 0, 0, width - 1, 139, "");
            build_summary_box(*block.games[i], *box, 0, 0, width - 1, 139, false);
            put_grid_cell(*grid, column, row + cell.row, box);
            if (cell.column < 2) put_grid_cell(*grid, column + 1, row + cell.row, new WM_SCRIPT(blank, 0, 0, 7, 139, ""));
            rows = cell.row + 1;
        }
        row += rows;
        spacer();
    }
}

// --- After a play, events and the frame ----------------------------------------------------------------------

void rebuild_pitch_info(GAME_PAGE& page) {
    if (page.screen_mode == GAME_MODE_WIDGETS || page.screen_mode == GAME_MODE_WEBCAST) build_pitch_view(page);
}

int32_t handle_view_event(GAME_PAGE& page, int32_t event, intptr_t value) {
    LOCAL_USER& user = local_user();
    switch (event) {
        case WIDGET_SMALLER:
        case WIDGET_BIGGER:
        case WIDGET_HIDE: {
            const int32_t widget = static_cast<int32_t>(value);
            if (widget < 1 || widget > GAME_WIDGETS || !widget_button_enabled(widget, user.widget_states[widget - 1], event))
                return 0;
            user.widget_states[widget - 1] =
                static_cast<int16_t>(widget_size_after(widget, user.widget_states[widget - 1], event));
            return WM_RESULT_RECREATE_AREA;
        }
        case GV_CONFIGURE_SCREEN: {
            // The widgets' layout dialog, over the game (the ordinary areas are hidden while it is shown).
            auto* dialog = new WIDGET_DIALOG();
            page.add_top_level_object(dialog, false);
            dialog->show();
            return 0;
        }
        case GV_PREVIOUS_SCORE:
        case GV_NEXT_SCORE:
            if (page.game == nullptr) return 0;
            turn_out_of_town(out_of_town_scores(), event == GV_NEXT_SCORE ? 1 : -1,
                             static_cast<int32_t>(out_of_town_games(*page.game).size()), game_clock_tick());
            return WM_RESULT_RECREATE_AREA;
        case GV_PAUSE_SCORES:
            out_of_town_scores().paused = !out_of_town_scores().paused;
            return WM_RESULT_RECREATE_AREA;
        default: return GV_NOT_HANDLED;
    }
}

void monitor_views(GAME_PAGE& page) {
    if (page.screen_mode != GAME_MODE_WIDGETS || page.game == nullptr) return;
    if (page.pbp_box != nullptr) {
        const bool playing = page.state.play_in_progress || page.state.waiting_for_continue;
        if (playing && !page.pbp_box->visible) page.pbp_box->show();
        if (!playing && page.pbp_box->visible) page.pbp_box->hide();
    }
    if (page.views.out_of_town == nullptr) return;
    const auto count = static_cast<int32_t>(out_of_town_games(*page.game).size());
    if (cycle_out_of_town(out_of_town_scores(), count, game_clock_tick()))
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_GAME)) area->refresh_requested = 1;
}
