// The league's scoreboard of one date: a strip of fifteen days, a date chooser, and the games of the date by
// sub-league, two to a row: played games as line scores with the pitchers of record and the home runs, games to
// come with their time, the teams' records and, today, the probable starters.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/error_reports.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// The line score has this many inning columns whatever the game's length; the loops fill numbered
// tokens from 1 to 13.
constexpr int32_t SHOWN_INNINGS = 13;

// The builder fills this by position, so the order of the members must match its list of template
// names. The engines are reused from game to game, so each is cleared before it is filled.
struct SCORES_TEMPLATES {
    TEMPLATES_ENGINE* sub_header;
    TEMPLATES_ENGINE* line;
    TEMPLATES_ENGINE* links;
    TEMPLATES_ENGINE* sub_footer;
    TEMPLATES_ENGINE* played;
    TEMPLATES_ENGINE* scheduled;
    TEMPLATES_ENGINE* inning_line1;
    TEMPLATES_ENGINE* inning_line2;
};

// A home-run line of the date: the player and his line, in the order of the active players.
struct HOME_RUN {
    // Not const, because adding up his totals for the notes changes the player's own statistics.
    PLAYER* player;
    // Points into the player's list of game lines; the entry does not own it.
    const BASIC_BATTING_STATS* line;
};

// The home-run lines of the date's played games, gathered in one pass over the active players.
std::map<int32_t, std::vector<HOME_RUN>> home_runs_of(const std::vector<SCHEDULED_GAME*>& games) {
    std::map<int32_t, std::vector<HOME_RUN>> found;
    // Each played game gets an entry up front, so the lookup below both filters the lines and
    // finds their place. A played game without home runs keeps an empty list.
    for (SCHEDULED_GAME* game : games)
        if (game->played != 0) found[game->game_id];
    // A date with no played games skips the walk over all active players.
    if (found.empty()) return found;
    DATABASE& db = *gs_game_database;
    for (int32_t i = 0; i < db.active_players.get_count(); ++i) {
        PLAYER* player = db.active_players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        for (int32_t k = 0; k < player->lists().game_batting_lines.get_count(); ++k) {
            const auto* line = player->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(k);
            if (line == nullptr || line->hr < 1) continue;
            // Uses find rather than the index operator, which would add an entry for each foreign
            // game met in the players' lines.
            auto it = found.find(line->game_id);
            if (it != found.end()) it->second.push_back({player, line});
        }
    }
    return found;
}

// Gives text such as "W: name (5-3) " or, for a save, "S: name (12)". An id of zero or less, or
// one that finds no player, gives an empty string, so a game without a save adds nothing to the
// notes.
std::string pitcher_of_record(int32_t player_id, const char* mark, const SCHEDULED_GAME& game, bool details, bool save) {
    PLAYER* player = player_id > 0 ? gs_game_database->get_player(player_id) : nullptr;
    if (player == nullptr) return "";
    std::string text = std::string(mark) + ": " + player_link_html(*player);
    if (details) {
        // Has to run before pitching_stats is read, as the record shown is the one this call adds
        // up as of the given game.
        player->sum_pitching_stats_to_date(game.game_id, game.league_id);
        const PITCHING_STATS& p = player->pitching_stats();
        text += save ? " (" + std::to_string(p.s) + ")" : " (" + std::to_string(p.w) + "-" + std::to_string(p.l) + ")";
    }
    // The space parts the win and loss entries from what follows; the save comes last and needs
    // none.
    if (!save) text += " ";
    return text;
}

// Puts together the headline if there is one, the pitchers of record, and the home runs with the
// away team's list first. The list of home runs may be null, which reads as none.
std::string played_game_notes(const SCHEDULED_GAME& game, const TEAM& away, const TEAM& home, const LEAGUE& league,
                              const std::vector<HOME_RUN>* home_runs) {
    std::string notes;
    if (!game.recap_headline.is_empty()) notes += html_text(game.recap_headline.c_str()) + "<br>";
    const bool details = league.stats_detail >= 1;
    notes += pitcher_of_record(game.winning_pitcher, "W", game, details, false);
    notes += pitcher_of_record(game.losing_pitcher, "L", game, details, false);
    notes += pitcher_of_record(game.save_pitcher, "S", game, details, true);
    notes += "<br>HR - ";
    std::string lists[2];
    if (details && home_runs != nullptr) {
        for (const HOME_RUN& entry : *home_runs) {
            // A line whose team is not the away team counts for the home side.
            const int32_t side = entry.line->team_id == away.team_id ? 0 : 1;
            std::string& list = lists[side];
            // The first entry of a side opens with the team's abbreviation, later ones with a
            // comma: "ABC: X 2 (20), Y (5)" means X hit two in this game and stands at 20, while Y
            // hit one and stands at 5.
            list += list.empty() ? html_text((side == 0 ? away : home).abbr.c_str()) + ": " : std::string(", ");
            // Refreshes the player's batting statistics up to this game; the total in brackets is
            // read from them afterwards.
            entry.player->sum_batting_stats_to_date(game.game_id, league.league_id);
            list += player_link_html(*entry.player) + " ";
            if (entry.line->hr > 1) list += std::to_string(entry.line->hr) + " ";
            list += "(" + std::to_string(entry.player->batting_stats().hr) + ")";
        }
    }
    // The away list goes first, with the home list after it. "None" appears only when both are
    // empty.
    if (!lists[0].empty())
        notes += lists[0] + "  " + lists[1];
    else if (!lists[1].empty())
        notes += lists[1];
    else
        notes += "None";
    return notes;
}

// A team's logo; an All-Star team, which has none of its own, shows its league's.
std::string team_logo(const TEAM& team) {
    if (team.allstar_team == 0) return get_logo_file_name(team, true).c_str();
    const LEAGUE* league = gs_game_database->get_league(team.league_id);
    ZIRK_STRING logo;
    // If the league is not found, the logo name stays empty.
    if (league != nullptr) league->get_logo_file_name(logo, true);
    return logo.c_str();
}

// The inning a column shows (0 for a filler column).
int32_t inning_of_column(int32_t innings, int32_t column) {
    // Longer games drop their first innings: with 15 innings, column 1 shows inning 3 and column
    // 13 shows inning 15. With 9 innings, columns 1 to 9 show their own number and columns 10 to
    // 13 are fillers.
    if (innings > SHOWN_INNINGS) return innings - SHOWN_INNINGS + column;
    return column <= innings ? column : 0;
}

// Fills one row template per team, places the finished rows as tokens of the surrounding table,
// then adds the inning headings and the notes. The result is returned as a string of its own, so
// the shared templates are free for the next game.
std::string played_game_table(const SCORES_TEMPLATES& t, const SCHEDULED_GAME& game, const TEAM& away,
                              const TEAM& home, const LEAGUE& league, const std::vector<HOME_RUN>* home_runs) {
    TEMPLATES_ENGINE* table = t.played;
    table->clear_token_values();
    const int32_t innings = game.innings;
    const int32_t runs[2] = {game.runs0, game.runs1};
    const int32_t hits[2] = {game.hits0, game.hits1};
    const int32_t errors[2] = {game.errors0, game.errors1};
    for (int32_t side = 0; side < 2; ++side) {
        const TEAM& team = side == 0 ? away : home;
        const char* which = side == 0 ? "AWAY" : "HOME";
        table->set_numbered_image_tokens(team_logo(team).c_str(), (std::string("TEAM_LOGO_") + which + "_").c_str());
        // The side with more runs gets the second row template; in a tie both sides use the first.
        TEMPLATES_ENGINE* line = runs[side] > runs[1 - side] ? t.inning_line2 : t.inning_line1;
        line->clear_token_values();
        line->set_token_number("TEAM_ID", team.team_id);
        line->set_token_text("TEAM_ABBR", team.name.c_str());
        for (int32_t c = 1; c <= SHOWN_INNINGS; ++c) {
            const std::string n = std::to_string(c);
            line->set_token_value(("INNING_C_" + n).c_str(), "ic");
            const int32_t inning = inning_of_column(innings, c);
            if (inning == 0) {
                line->set_token_value(("INNING_" + n).c_str(), "&#160;");
                continue;
            }
            // The stored line score ends at MAX_INNINGS. A later inning shows 0 instead of reading
            // past the array.
            const int32_t scored = inning <= SCHEDULED_GAME::MAX_INNINGS ? game.line_score[side][inning - 1] : 0;
            // The home team leads and has no run in the last inning, so its half counts as not
            // batted. A home side that wins 4-2 with nothing in the ninth shows X there; one that
            // scores the winning run in the ninth shows that number.
            const bool not_batted = side == 1 && inning == innings && scored == 0 && runs[1] > runs[0];
            line->set_token_value(("INNING_" + n).c_str(), not_batted ? "X" : std::to_string(scored).c_str());
        }
        line->set_token_value("INNING_C_R", "icgb");
        line->set_token_value("INNING_C_H", "ic");
        line->set_token_value("INNING_C_E", "ic");
        line->set_token_number("INNING_R", runs[side]);
        line->set_token_number("INNING_H", hits[side]);
        line->set_token_number("INNING_E", errors[side]);
        // Copied out before the next side starts, because in a tied game both sides fill the same
        // template.
        std::string filled = line->get_work_buffer();
        // An All-Star team's row is stripped of links to a team page before it goes into the
        // table.
        if (team.allstar_team != 0) filled = without_team_page_links(filled, team.team_id);
        table->set_token_value((std::string("INNING_LINE1_") + which + "_TEAM").c_str(), filled.c_str());
    }
    // The headings go through the same inning_of_column as the scores, which keeps the two lined
    // up in long games as well.
    for (int32_t c = 1; c <= SHOWN_INNINGS; ++c) {
        const int32_t inning = inning_of_column(innings, c);
        table->set_token_value(("INNING_T_" + std::to_string(c)).c_str(),
                               inning == 0 ? "&#160;" : std::to_string(inning).c_str());
    }
    table->set_token_value("INNING_T_R", "R");
    table->set_token_value("INNING_T_H", "H");
    table->set_token_value("INNING_T_E", "E");
    table->set_token_value("GAME_NOTES", played_game_notes(game, away, home, league, home_runs).c_str());
    return table->get_work_buffer();
}

// Uses the team's sort_key as a count of its scheduled games already handled on this page. The
// builder sets it to 0, so the first such game asks for starter 0 and the second game of a
// doubleheader for starter 1.
std::string probable_starter_text(TEAM& team, int32_t league_id) {
    const int32_t starter = team.get_probable_starter(static_cast<int32_t>(team.sort_key));
    // Moves on before the player is looked up, so a game without a known starter still uses up its
    // turn.
    ++team.sort_key;
    PLAYER* player = starter > 0 ? gs_game_database->get_player(starter) : nullptr;
    std::string text = html_text(team.abbr.c_str()) + ": ";
    // With no starter known, the line is just the abbreviation and the colon.
    if (player == nullptr) return text;
    // Brings the season's pitching statistics up to date in the player; the record and earned run
    // average below are read from there.
    player->sum_season_pitching_stats(league_id, 0, 0, 1, -1);
    const PITCHING_STATS& p = player->pitching_stats();
    return text + player_link_html(*player) + " (" + std::to_string(p.w) + "-" + std::to_string(p.l) + ", " +
           two_decimals(p.era) + " ERA)";
}

// The teams are not const because the starter lookup advances their sort_key. Each call therefore
// counts as one game for both teams and must be made once per game.
std::string scheduled_game_table(const SCORES_TEMPLATES& t, const SCHEDULED_GAME& game, TEAM& away, TEAM& home,
                                 bool today) {
    TEMPLATES_ENGINE* table = t.scheduled;
    table->clear_token_values();
    table->set_token_text("GAME_TIME", get_time_of_day_string(static_cast<int16_t>(game.time)).c_str());
    WON_LOST_RECORD road, at_home;
    // Each side is shown with the split that fits this game: the visitors' road record and the
    // hosts' home record, as in "45-30, On Road: 20-18".
    away.get_split_record(road, GT_REGULAR, WON_LOST_AWAY, 0);
    home.get_split_record(at_home, GT_REGULAR, WON_LOST_HOME, 0);
    for (int32_t side = 0; side < 2; ++side) {
        TEAM& team = side == 0 ? away : home;
        const std::string which = side == 0 ? "AWAY" : "HOME";
        table->set_numbered_image_tokens(team_logo(team).c_str(), ("TEAM_LOGO_" + which + "_").c_str());
        table->set_token_value(("TEAM_NAME_" + which).c_str(), team_link_html(team, true).c_str());
        const WON_LOST_RECORD& split = side == 0 ? road : at_home;
        table->set_token_value(("TEAM_STATS_" + which).c_str(),
                               (std::to_string(team.w) + "-" + std::to_string(team.l) +
                                (side == 0 ? ", On Road: " : ", At Home: ") + std::to_string(split.w) + "-" +
                                std::to_string(split.l)).c_str());
    }
    const std::string away_starter = probable_starter_text(away, game.league_id);
    const std::string home_starter = probable_starter_text(home, game.league_id);
    // On any date but the world's current one the notes token gets no value here, so no starters
    // are shown.
    if (today) table->set_token_value("GAME_NOTES", (away_starter + "<br>" + home_starter).c_str());
    return table->get_work_buffer();
}

// A game with both teams already looked up. Entries are made only after both were found, so the
// table builders can take them by reference.
struct SHOWN_GAME {
    SCHEDULED_GAME* game;
    TEAM* away;
    TEAM* home;
};

// Builds three parallel strips (weekday, date, number of games) in one pass and sets them as
// tokens of the page. Each day adds one cell to each strip, which keeps the columns lined up.
void append_calendar_strip(LEAGUE_PAGE& p, const CALENDAR_DATE& page_date) {
    WORLD& world = *gs_game_database->world;
    // In each of these pairs, index 0 is the ordinary cell and index 1 the one for the page's own
    // date.
    TEMPLATES_ENGINE* weekday[2] = {TEMPLATES_ENGINE::get_template("league_scores_page_day_of_week_line.tpl"),
                                    TEMPLATES_ENGINE::get_template("league_scores_page_day_of_week_line_current.tpl")};
    TEMPLATES_ENGINE* date_cell[2] = {TEMPLATES_ENGINE::get_template("league_scores_page_date_line.tpl"),
                                      TEMPLATES_ENGINE::get_template("league_scores_page_date_line_current.tpl")};
    TEMPLATES_ENGINE* games_cell[2] = {TEMPLATES_ENGINE::get_template("league_scores_page_games_line.tpl"),
                                       TEMPLATES_ENGINE::get_template("league_scores_page_games_line_current.tpl")};
    // A day without games has no page of its own, so its date is not a link.
    TEMPLATES_ENGINE* quiet_date = TEMPLATES_ENGINE::get_template("league_scores_page_date_line_no_games.tpl");
    std::string weekdays, dates, counts;
    CALENDAR_DATE day = page_date;
    // The strip starts seven days back, so the page's date falls at index 7 of 0 to 14. For a page
    // on the 15th it runs from the 8th to the 22nd.
    day.subtract_days(7);
    for (int32_t i = 0; i < 15; ++i, day.add_days(1)) {
        const int32_t current = i == 7 ? 1 : 0;
        const int16_t games = count_games_on_date(world.scheduled_games, day, p.league->league_id);
        weekday[current]->clear_token_values();
        weekday[current]->set_token_text("DAY_OF_WEEK", get_weekday_string(day, false).c_str());
        weekdays += weekday[current]->get_work_buffer();
        // The page's own date keeps its highlighted cell even with no games on it.
        TEMPLATES_ENGINE* cell = current == 0 && games == 0 ? quiet_date : date_cell[current];
        cell->clear_token_values();
        cell->set_token_number("DATE_VALUE", day.day);
        // These tokens are needed only where the date is a link. Month and day are padded (6
        // becomes 06) to match the file names from league_scores_page_name.
        if (current == 0 && games > 0) {
            cell->set_token_number("LEAGUE_ID", p.league->league_id);
            cell->set_token_number("YEAR", day.year);
            cell->set_token_value("MONTH", two_digits(day.month).c_str());
            cell->set_token_value("DAY", two_digits(day.day).c_str());
        }
        dates += cell->get_work_buffer();
        games_cell[current]->clear_token_values();
        games_cell[current]->set_token_number("GAMES_VALUE", games);
        counts += games_cell[current]->get_work_buffer();
    }
    p.page->set_token_value("DAY_OF_WEEK_LINE", weekdays.c_str());
    p.page->set_token_value("DATE_LINE", dates.c_str());
    p.page->set_token_value("GAMES_LINE", counts.c_str());
}

// Fills the day, month and year choices and three address patterns. In each pattern the word TOKEN
// stands where the chosen part goes, while the other two parts keep the page's date.
void append_chooser(LEAGUE_PAGE& p, const CALENDAR_DATE& page_date) {
    WORLD& world = *gs_game_database->world;
    const int32_t league_id = p.league->league_id;
    TEMPLATES_ENGINE* item[2] = {TEMPLATES_ENGINE::get_template("league_scores_page_option_item.tpl"),
                                 TEMPLATES_ENGINE::get_template("league_scores_page_option_item_current.tpl")};
    // Uses g_report_text as scratch space and clears it on each call, so anything gathered there
    // beforehand is lost. The builder therefore calls append_chooser before it starts collecting
    // the content.
    auto options = [&](const char* token, int32_t first, int32_t last, int32_t current, bool months) {
        g_report_text.clear();
        for (int32_t v = first; v <= last; ++v) {
            TEMPLATES_ENGINE* t = item[v == current ? 1 : 0];
            t->clear_token_values();
            t->set_token_number("VALUE", v);
            t->set_token_text("TEXT", months ? get_month_string(v, true).c_str() : std::to_string(v).c_str());
            g_report_text += t->get_work_buffer();
        }
        p.page->set_token_value(token, g_report_text.c_str());
    };
    // Starts at the current year and moves up to the latest year in which the league has a game
    // that is not deleted.
    int32_t last_year = world.current_date.year;
    for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
        const SCHEDULED_GAME* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game != nullptr && game->deleted == 0 && game->league_id == league_id && game->year > last_year)
            last_year = game->year;
    }
    // Capped at the last year so the range is never empty: a season year beyond it leaves exactly
    // one choice.
    const int32_t first_year = std::min<int32_t>(static_cast<int16_t>(p.league->season_year), last_year);
    options("OPTIONS_DATE", 1, 31, page_date.day, false);
    options("OPTIONS_MONTH", 1, 12, page_date.month, true);
    options("OPTIONS_YEAR", first_year, last_year, page_date.year, false);
    // The single quote opened here is closed at the end of each pattern, so the page receives a
    // complete quoted string. Year, month and day follow the order and padding of
    // league_scores_page_name.
    const std::string base = "'../leagues/league_" + std::to_string(league_id) + "_scores_";
    const std::string year = std::to_string(page_date.year), month = two_digits(page_date.month),
                      day = two_digits(page_date.day);
    p.page->set_token_text("CURRENT_DATE", report_date_text(page_date, 8).c_str());
    p.page->set_token_value("DAYURL", (base + year + "_" + month + "_TOKEN.html'").c_str());
    p.page->set_token_value("MONTHURL", (base + year + "_TOKEN_" + day + ".html'").c_str());
    p.page->set_token_value("YEARURL", (base + "TOKEN_" + month + "_" + day + ".html'").c_str());
}

}  // namespace

// The date becomes part of the name only when all three parts are nonzero; otherwise the result is
// the league's undated page. Month 6 and day 5 give "_06_05" after the year. Ranges are not
// checked here but in the builder.
std::string league_scores_page_name(int32_t league_id, int32_t year, int32_t month, int32_t day) {
    std::string suffix = "_scores";
    if (year != 0 && month != 0 && day != 0)
        suffix += "_" + std::to_string(year) + "_" + two_digits(month) + "_" + two_digits(day);
    return league_page_name(league_id, (suffix + ".html").c_str());
}

// Lists the date's games, sorts them into two sub-league groups, renders them two to a row into
// g_report_text and hands that to the page as its content. Along the way it changes shared data:
// the teams' sort_key and the statistics held in the players shown.
ZIRK_STRING build_league_scores_page(int32_t league_id, int32_t year, int32_t month, int32_t day) {
    const std::string name = league_scores_page_name(league_id, year, month, day);
    LEAGUE_PAGE p;
    // begin_league_page takes only the part of the name after the league prefix, so the pointer is
    // moved past it by the length of the name with an empty suffix. It points into the local
    // string name, which stays alive for the whole function.
    if (gs_game_database == nullptr || gs_game_database->world == nullptr ||
        !begin_league_page(p, league_id, name.c_str() + league_page_name(league_id, "").size(), "league_scores_page.tpl"))
        return league_page_not_written(name);
    WORLD& world = *gs_game_database->world;
    CALENDAR_DATE page_date = world.current_date;
    // A zero or impossible date leaves the page on the world's current date. The month is tested
    // before the days of that month are looked up.
    if (year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= get_days_in_month(year, month))
        page_date.set_date(month, year, day);
    const SCORES_TEMPLATES t{TEMPLATES_ENGINE::get_template("league_scores_page_sub_league_header.tpl"),
                             TEMPLATES_ENGINE::get_template("league_scores_page_sub_league_line.tpl"),
                             TEMPLATES_ENGINE::get_template("league_scores_page_sub_league_line_links.tpl"),
                             TEMPLATES_ENGINE::get_template("league_scores_page_sub_league_footer.tpl"),
                             TEMPLATES_ENGINE::get_template("league_scores_page_game_table_small.tpl"),
                             TEMPLATES_ENGINE::get_template("league_scores_page_scheduled_game_table.tpl"),
                             TEMPLATES_ENGINE::get_template("league_scores_page_inning_line1.tpl"),
                             TEMPLATES_ENGINE::get_template("league_scores_page_inning_line2.tpl")};
    append_calendar_strip(p, page_date);
    append_chooser(p, page_date);
    const std::string title = "Scoreboard: " + report_date_text(page_date, 8);
    set_league_page_title(p, title.c_str());

    PTRARRAY listed(16, 16);
    get_games_on_date(world.scheduled_games, listed, league_id, page_date);
    std::vector<SHOWN_GAME> groups[2];
    std::vector<SCHEDULED_GAME*> all;
    for (int32_t i = 0; i < listed.get_count(); ++i) {
        SCHEDULED_GAME* game = listed.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr) {
            silent_error_msg("make_league_scores_page - game not found", nullptr);
            continue;
        }
        TEAM* away = gs_game_database->get_team(game->away_team);
        TEAM* home = gs_game_database->get_team(game->home_team);
        if (away == nullptr || home == nullptr) {
            silent_error_msg("make_league_scores_page - team not found", std::to_string(game->game_id).c_str());
            continue;
        }
        // Resets the counter used by probable_starter_text. A team with two games is reset twice,
        // which does no harm, since no table is built until this loop is done.
        away->sort_key = home->sort_key = 0;
        // A game is listed under the home team's sub-league; any id other than 0 falls into the
        // second group.
        groups[home->sub_league_id == 0 ? 0 : 1].push_back({game, away, home});
        all.push_back(game);
    }
    // Ordered by start time, with ties left in listing order. The order also decides which starter
    // a team gets, since the tables are built in this sequence.
    for (auto& group : groups)
        std::stable_sort(group.begin(), group.end(),
                         [](const SHOWN_GAME& a, const SHOWN_GAME& b) { return a.game->time < b.game->time; });
    const int32_t sub_count = p.league->sub_leagues.get_count();
    // Groups beyond the league's number of sub-leagues are emptied, so the loop below never asks
    // for one that does not exist.
    if (sub_count < 2) groups[1].clear();
    if (sub_count < 1) groups[0].clear();
    // Gathered once for all the games, so the active players are walked a single time instead of
    // once per game.
    const std::map<int32_t, std::vector<HOME_RUN>> home_runs = home_runs_of(all);
    const bool today = page_date.day == world.current_date.day && page_date.month == world.current_date.month &&
                       page_date.year == world.current_date.year;

    // From here on the buffer collects the page's content; the clear also removes the year choices
    // left in it by append_chooser.
    g_report_text.clear();
    for (int32_t g = 0; g < 2; ++g) {
        if (groups[g].empty()) continue;
        const SUB_LEAGUE* sub = p.league->get_sub_league(g);
        if (sub == nullptr) {
            silent_error_msg("make_league_scores_page - sub_league not found", nullptr);
            continue;
        }
        t.sub_header->clear_token_values();
        t.sub_header->set_token_text("SUBLEAGUE_TITLE", sub->name.c_str());
        g_report_text += t.sub_header->get_work_buffer();
        // The position the next game takes in the row template, 1 or 2; it starts afresh for each
        // sub-league.
        int32_t column = 1;
        t.line->clear_token_values();
        for (const SHOWN_GAME& shown : groups[g]) {
            const SCHEDULED_GAME& game = *shown.game;
            const std::string n = std::to_string(column);
            if (game.played != 0) {
                // Looked up with find because the map is const; a game without an entry passes
                // null, which the notes accept.
                auto runs = home_runs.find(game.game_id);
                t.line->set_token_value(("GAME_" + n).c_str(),
                                        played_game_table(t, game, *shown.away, *shown.home, *p.league,
                                                          runs != home_runs.end() ? &runs->second : nullptr).c_str());
                t.links->clear_token_values();
                t.links->set_token_number("GAME_ID", game.game_id);
                t.line->set_token_value(("LINKS_" + n).c_str(),
                                        without_missing_box_score_link(t.links->get_work_buffer(), game.game_id).c_str());
            } else {
                t.line->set_token_value(("GAME_" + n).c_str(),
                                        scheduled_game_table(t, game, *shown.away, *shown.home, today).c_str());
            }
            // The row is full: its text is taken and the template cleared, so the next pair does
            // not show these games again.
            if (column == 2) {
                g_report_text += t.line->get_work_buffer();
                t.line->clear_token_values();
                column = 1;
            } else {
                column = 2;
            }
        }
        // Position 2 after the loop means one game is still waiting. With three games the loop
        // writes one row, and this writes the second with only its first place filled.
        if (column == 2) g_report_text += t.line->get_work_buffer();
        t.sub_footer->clear_token_values();
        g_report_text += t.sub_footer->get_work_buffer();
    }
    p.page->set_token_value("CONTENT", g_report_text.c_str());
    return finish_league_page(p);
}
