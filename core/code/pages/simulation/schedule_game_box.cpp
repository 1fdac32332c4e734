// The schedule page's box of one game: a played game's line score, decisions, home runs, series and
// buttons; a coming game's records, probable starters and, today, the buttons that play it.
#include <algorithm>
#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/hyper_text.h"
#include "framework/local_user.h"
#include "framework/person_picture.h"
#include "framework/screen_frame.h"
#include "framework/wexo_style_sets.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_codes.h"
#include "mytools/number_texts.h"
#include "pages/simulation/league_schedule_page.h"
#include "pages/game/replay_opener.h"
#include "pages/standings/standings_tables.h"
#include "wm_button.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "zirk/calendar_date.h"

namespace {

constexpr int32_t BOX_WIDTH = 330;

WM_SCRIPT* box_label(WM_SCRIPT& box, const char* style, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     const std::string& text) {
    auto* label = new WM_SCRIPT(get_style_set(style), x1, y1, x2, y2, text.c_str());
    box.add_child(label, true);
    return label;
}

// A label whose text stands at its right end, whatever its style's alignment.
void align_right(WM_SCRIPT& label) {
    label.label_flags = (label.label_flags & ~static_cast<uint32_t>(WM_LABEL_LEFT)) | WM_LABEL_RIGHT;
}

// A club's record beside its button, at the right of the box: the button reaches over the record's left
// part, so the figures stand clear of the club's name.
void record_label(WM_SCRIPT& box, int32_t y1, int32_t y2, const std::string& text) {
    align_right(*box_label(box, "VERDANA_BLACK_SMALL", 128, y1, 322, y2, text));
}

void box_button(WM_SCRIPT& box, const char* style, int32_t code, intptr_t value, int32_t x1, int32_t y1, int32_t x2,
            int32_t y2, const std::string& caption, bool global) {
    box.add_child(new WM_BUTTON(get_style_set(style), code, global ? global_handle_callback : page_handle_callback, x1,
                                y1, x2, y2, caption.c_str(), nullptr, value, WM_BUTTON_CLICK),
                  true);
}

void grey_line(WM_SCRIPT& box, int32_t y) { box.add_child(create_light_grey_background_script("", 8, y, 322, y), true); }

// The series line of a playoff game: "Series is tied at n." or the leader's tag and its standing.
std::string series_line(const LEAGUE& league, const SCHEDULED_GAME& game) {
    const PLAYOFF_FIXTURE* series = league.find_playoff_series(game.home_team, game.away_team);
    if (series == nullptr) return "";
    if (series->result0 == series->result1) return "Series is tied at " + std::to_string(series->result0) + ".";
    const bool first = series->result0 > series->result1;
    const TEAM* leader = gs_game_database->get_team(first ? series->team_id0 : series->team_id1);
    const int32_t ahead = first ? series->result0 : series->result1;
    const int32_t behind = first ? series->result1 : series->result0;
    std::string line = leader != nullptr ? get_link_tag(*leader, false, false).c_str() : "";
    line += ahead < series->best_of / 2 + 1 ? " leads series, " : " wins series, ";
    return line + std::to_string(ahead) + " to " + std::to_string(behind) + ". ";
}

std::string box_title(const LEAGUE* league, const SCHEDULED_GAME& game) {
    if (game.game_type == GT_PLAYOFF) {
        const PLAYOFF_FIXTURE* series =
            league != nullptr ? league->find_playoff_series(game.home_team, game.away_team) : nullptr;
        return (series != nullptr ? playoff_round_name(*league, series->round) : std::string()) + " Game";
    }
    if (game.game_type == GT_SPRING) return "Spring Training Game";
    const TEAM* home = gs_game_database->get_team(game.home_team);
    const TEAM* away = gs_game_database->get_team(game.away_team);
    if (league != nullptr && home != nullptr && away != nullptr && home->sub_league_id == away->sub_league_id) {
        const SUB_LEAGUE* sub = league->get_sub_league(home->sub_league_id);
        if (sub != nullptr) return std::string(sub->name.c_str()) + " Game";
    }
    return "Interleague Game";
}

std::string pitcher_part(const char* prefix, int32_t player_id, const SCHEDULED_GAME& game, const LEAGUE* league,
                         bool saves) {
    PLAYER* player = player_id > 0 ? gs_game_database->get_player(player_id) : nullptr;
    if (player == nullptr) return "";
    std::string part = prefix;
    part += player->get_link_tag(false).c_str();
    if (league != nullptr && league->stats_detail > 0) {
        player->sum_pitching_stats_to_date(game.game_id, game.league_id);
        const PITCHING_STATS& stats = player->pitching_stats();
        part += saves ? " (" + std::to_string(stats.s) + ")"
                      : " (" + std::to_string(stats.w) + "-" + std::to_string(stats.l) + ")";
    }
    return part + " ";
}

// A club's group of the game's home runs: "ABB: " and its hitters, each with his count when above 1 and his
// season total up to the game; empty when none of its hitters homered.
std::string home_run_group(const SCHEDULED_GAME& game, int32_t team_id,
                           const std::vector<std::pair<PLAYER*, const BASIC_BATTING_STATS*>>& lines) {
    const TEAM* team = gs_game_database->get_team(team_id);
    if (team == nullptr) return "";
    std::string entries;
    for (size_t i = 0; i < lines.size(); ++i) {
        PLAYER* player = lines[i].first;
        if (lines[i].second->team_id != team_id) continue;
        // A player's lines of the game stand together; his first one counts them all.
        if (i > 0 && lines[i - 1].first == player && lines[i - 1].second->team_id == team_id) continue;
        int32_t homers = 0;
        for (size_t k = i; k < lines.size() && lines[k].first == player; ++k)
            if (lines[k].second->team_id == team_id) homers += lines[k].second->hr;
        player->sum_batting_stats_to_date(game.game_id, game.league_id);
        if (!entries.empty()) entries += ", ";
        entries += std::string(player->get_link_tag(false).c_str()) + " ";
        if (homers > 1) entries += std::to_string(homers) + " ";
        entries += "(" + std::to_string(player->batting_stats().hr) + ")";
    }
    if (entries.empty()) return "";
    return std::string(team->abbr.c_str()) + ": " + entries;
}

std::string record_text(const TEAM& team, int16_t game_type, int32_t split, const char* where) {
    WON_LOST_RECORD all, side;
    team.get_split_record(all, game_type, WON_LOST_ALL, 0);
    team.get_split_record(side, game_type, split, 0);
    return std::to_string(all.w) + "-" + std::to_string(all.l) + where + std::to_string(side.w) + "-" +
           std::to_string(side.l);
}

// The days from today to the game's day (0 for today and days gone), the time of day left out.
int32_t days_until(const SCHEDULED_GAME& game) {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return 0;
    CALENDAR_DATE today = gs_game_database->world->current_date;
    CALENDAR_DATE day = game.get_date();
    today.hour = today.minute = today.second = 0;
    day.hour = day.minute = day.second = 0;
    return std::max(CALENDAR_DATE::get_days_difference(day, today), 0);
}

// The club's starter of the game: as many turns of its rotation on from today's as the club plays games on
// the days before the game's, and one more for its second game of the day.
PLAYER* probable_starter(TEAM& team, int32_t counter, const SCHEDULED_GAME& game) {
    const int32_t id = team.get_probable_starter(days_until(game) + counter);
    return id > 0 ? gs_game_database->get_player(id) : nullptr;
}

std::string starter_text(TEAM& team, PLAYER* pitcher, const SCHEDULED_GAME& game) {
    std::string text = std::string(team.abbr.c_str()) + ": ";
    if (pitcher == nullptr) return text;
    // His figures of the kind of games this one is: the spring training or playoff span, else the season.
    if (game.game_type == GT_SPRING || game.game_type == GT_PLAYOFF)
        pitcher->get_pitching_stats_for_span(game.game_type == GT_SPRING ? STATS_SPLIT_SPRING_TRAINING : STATS_SPLIT_PLAYOFFS,
                                             game.league_id, 0, 0, 0);
    else
        pitcher->sum_season_pitching_stats(game.league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
    const PITCHING_STATS& stats = pitcher->pitching_stats();
    text += std::string(pitcher->get_link_tag(false).c_str()) + " (" + std::to_string(stats.w) + "-" +
            std::to_string(stats.l) + ", " + double_to_string(stats.era, 2).c_str() + " ERA)";
    return text;
}

}  // namespace

// The home-run lines of the day's played games, in one pass over the players: a hitter traded or sent down
// since the game still stands with the club he homered for.
void LEAGUE_SCHEDULE_PAGE::gather_home_runs() {
    day_home_runs.clear();
    for (const SCHEDULED_GAME* game : games)
        if (game->played != 0) day_home_runs[game->game_id];
    if (day_home_runs.empty() || gs_game_database == nullptr || local_user().hide_scores != 0) return;
    const PTRARRAY& players = gs_game_database->players;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        auto* player = players.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0) continue;
        for (int32_t k = 0; k < player->lists().game_batting_lines.get_count(); ++k) {
            const auto* line = player->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(k);
            if (line == nullptr || line->hr < 1) continue;
            const auto found = day_home_runs.find(line->game_id);
            if (found != day_home_runs.end()) found->second.emplace_back(player, line);
        }
    }
}

WM_SCRIPT* LEAGUE_SCHEDULE_PAGE::create_game_box(SCHEDULED_GAME& game) {
    if (gs_game_database == nullptr) return nullptr;
    const LEAGUE* league = gs_game_database->get_league(game.league_id);
    TEAM* away = gs_game_database->get_team(game.away_team);
    TEAM* home = gs_game_database->get_team(game.home_team);
    auto* box = new WM_SCRIPT(get_style_set("BOX_STATS"), 0, 0, BOX_WIDTH - 1, 139, "");
    if (away != nullptr) {
        auto* logo = new WM_IMAGE(0, nullptr, 100, 3, 27, 100, 0, 0);
        logo->image.copy_from(away->logo);
        box->add_child(logo, true);
    }
    if (home != nullptr) {
        auto* logo = new WM_IMAGE(0, nullptr, 100, 227, 27, 100, 0, 0);
        logo->image.copy_from(home->logo);
        box->add_child(logo, true);
    }
    box_label(*box, "WHITE_TRANSPARENT_BACKGROUND", 2, 22, 328, 138, "");
    box_label(*box, "DEFAULT", 4, 1, 270, 19, box_title(league, game));
    const bool hidden = local_user().hide_scores != 0;
    std::string text;
    if (game.played != 0) {
        align_right(*box_label(*box, "DEFAULT", 270, 1, 328, 19, "FINAL"));
        if (!hidden) {
            // Inning n is kept at index n - 1; the last nine stored innings are shown.
            const int32_t innings = std::min<int32_t>(game.innings, SCHEDULED_GAME::MAX_INNINGS);
            const int32_t first = std::max(1, innings - 8);
            int32_t x = 130;
            for (int32_t n = first; n <= innings; ++n) {
                box_label(*box, "VERDANA_BLACK_BOLD_SMALL", x, 22, x + 14, 34, std::to_string(n));
                box_label(*box, "VERDANA_BLACK_SMALL", x, 36, x + 14, 48, std::to_string(game.line_score[0][n - 1]));
                const bool walk_off_skip = n == innings && game.line_score[1][n - 1] == 0 && game.runs1 > game.runs0;
                box_label(*box, "VERDANA_BLACK_SMALL", x, 50, x + 14, 62,
                      walk_off_skip ? std::string("X") : std::to_string(game.line_score[1][n - 1]));
                x += (n % 3 == 0 || n == innings) ? 18 : 15;
            }
            const std::string heads[3] = {"R", "H", "E"};
            const int32_t away_figures[3] = {game.runs0, game.hits0, game.errors0};
            const int32_t home_figures[3] = {game.runs1, game.hits1, game.errors1};
            // The runs, hits and errors take two digits more often than an inning does: their columns are 17
            // pixels wide, so that "23", "21" and "0" stand apart (and a tenth inning's still end in the box).
            for (int32_t c = 0; c < 3; ++c, x += 17) {
                box_label(*box, "VERDANA_BLACK_BOLD_SMALL", x, 22, x + 16, 34, heads[c]);
                box_label(*box, "VERDANA_BLACK_BOLD_SMALL", x, 36, x + 16, 48, std::to_string(away_figures[c]));
                box_label(*box, "VERDANA_BLACK_BOLD_SMALL", x, 50, x + 16, 62, std::to_string(home_figures[c]));
            }
        }
        for (int32_t y : {34, 48, 62}) grey_line(*box, y);
        // The clubs' buttons end before the first inning's column, so that its figures are not drawn over.
        if (away != nullptr)
            box_button(*box, hidden || game.runs0 < game.runs1 ? "VERDANA_BLUE_SMALL_BUTTON" : "VERDANA_BLUE_BOLD_SMALL_BUTTON",
                   GLOBAL_OPEN_TEAM, away->team_id, 8, 36, 128, 50, away->name.c_str(), true);
        if (home != nullptr)
            box_button(*box, hidden || game.runs1 < game.runs0 ? "VERDANA_BLUE_SMALL_BUTTON" : "VERDANA_BLUE_BOLD_SMALL_BUTTON",
                   GLOBAL_OPEN_TEAM, home->team_id, 8, 50, 128, 64, home->name.c_str(), true);
        if (!hidden) {
            if (!game.recap_headline.is_empty()) text += std::string(game.recap_headline.c_str()) + "\n";
            text += pitcher_part("W: ", game.winning_pitcher, game, league, false);
            text += pitcher_part("L: ", game.losing_pitcher, game, league, false);
            text += pitcher_part("S: ", game.save_pitcher, game, league, true);
            text += "\nHR - ";
            std::string homers;
            if (league != nullptr && league->stats_detail > 0) {
                const auto found = day_home_runs.find(game.game_id);
                static const std::vector<std::pair<PLAYER*, const BASIC_BATTING_STATS*>> none;
                const auto& lines = found != day_home_runs.end() ? found->second : none;
                const std::string away_group = home_run_group(game, game.away_team, lines);
                const std::string home_group = home_run_group(game, game.home_team, lines);
                homers = away_group.empty() ? home_group : away_group + "  " + home_group;
            }
            text += homers.empty() ? "None" : homers;
            if (game.game_type == GT_PLAYOFF && league != nullptr) text += "\n" + series_line(*league, game);
            auto* hyper = new HYPER_TEXT(8, 66, 322, 122, "BOX_STATS");
            hyper->parse_tagged_text(text.c_str());
            box->add_child(hyper, true);
        }
        box_button(*box, "VERDANA_BLUE_BOLD_SMALL_BUTTON", SCHEDULE_RECAP, game.game_id, 16, 124, 110, 138,
               game.recap_headline.is_empty() ? "Write Recap " : "Edit Recap ", false);
        if (game_replay_exists(game.game_id))
            box_button(*box, "VERDANA_BLUE_BOLD_SMALL_BUTTON", GAME_REPLAY + game.game_id, 0, 128, 124, 228, 138,
                       "Watch Replay ", false);
        box_button(*box, "VERDANA_BLUE_BOLD_SMALL_BUTTON", GAME_BOX + game.game_id, 0, 233, 124, 278, 138, "Box ", false);
        box_button(*box, "VERDANA_BLUE_BOLD_SMALL_BUTTON", GAME_LOG + game.game_id, 0, 283, 124, 326, 138, "Log ", false);
        return box;
    }

    align_right(*box_label(*box, "DEFAULT", 250, 1, 328, 19, get_time_of_day_string(static_cast<int16_t>(game.time)).c_str()));
    for (int32_t y : {27, 43, 59}) grey_line(*box, y);
    if (away != nullptr) {
        box_button(*box, "VERDANA_BLUE_BOLD_SMALL_BUTTON", GLOBAL_OPEN_TEAM, away->team_id, 8, 28, 188, 44,
               std::string(away->name.c_str()) + " " + away->nickname.c_str(), true);
        record_label(*box, 28, 44, record_text(*away, game.game_type, WON_LOST_AWAY, ", On Road: "));
    }
    if (home != nullptr) {
        box_button(*box, "VERDANA_BLUE_BOLD_SMALL_BUTTON", GLOBAL_OPEN_TEAM, home->team_id, 8, 44, 188, 60,
               std::string(home->name.c_str()) + " " + home->nickname.c_str(), true);
        record_label(*box, 44, 60, record_text(*home, game.game_type, WON_LOST_HOME, ", At Home: "));
    }
    for (TEAM* team : {away, home}) {
        if (team == nullptr) continue;
        int32_t& counter = shown_games_of_team[team->team_id];
        PLAYER* pitcher = probable_starter(*team, counter, game);
        if (!text.empty()) text += "\n";
        text += starter_text(*team, pitcher, game);
        // His small picture beside the text: the away starter's at the left, the home starter's at the right.
        if (pitcher != nullptr)
            box->add_child(make_person_picture(pitcher, team == away ? 8 : 294, 67, 30, 45), true);
        ++counter;
    }
    if (game.game_type == GT_PLAYOFF && league != nullptr) text += "\n" + series_line(*league, game);
    const bool today = game.get_date().is_same_day(gs_game_database->world->current_date);
    const HUMAN_MANAGER* manager = gs_game_database->current_human_manager;
    const bool commissioner = manager != nullptr && manager->is_commissioner();
    const int32_t own_team = manager != nullptr ? manager->team_id : 0;
    const bool plays = own_team > 0 && (game.home_team == own_team || game.away_team == own_team);
    const bool online = gs_game_database->world->online_league_mode != 0;
    auto* hyper = new HYPER_TEXT(42, 79, 300, today && (plays || commissioner) ? 119 : 113, "BOX_STATS");
    hyper->parse_tagged_text(text.c_str());
    box->add_child(hyper, true);
    if (today && !plays && !commissioner) {
        if (!online)
            box_button(*box, "PANEL_BUTTON_SMALL", GAME_WATCH + game.game_id, 0, 108, 111, 208, 126, "Watch Game", false);
    } else if (today && (!online || commissioner)) {
        box_button(*box, "PANEL_BUTTON_SMALL", GAME_MANAGE + game.game_id, 0, 4, 121, 84, 136, "Manage", false);
        box_button(*box, "PANEL_BUTTON_SMALL", GAME_QUICK_PLAY + game.game_id, 0, BOX_WIDTH - 84, 121, BOX_WIDTH - 5, 136,
               "Quick-Play", false);
    }
    return box;
}
