// A human-run club's report of a simulated stretch of days.
#include "reports/sim_email_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "reports/templates_engine.h"

namespace {

// The pieces that differ between the in-game message and the HTML e-mail.
struct FORM {
    // Chosen once for each report and passed down, so the same text-building code serves both
    // forms: the message gets link tags, the e-mail plain names.
    bool message = true;
    const char* line_break() const { return message ? " \n" : "<br>"; }
    // A null team gives an empty name, so callers can pass the result of a database lookup
    // straight in.
    std::string team_name(const TEAM* team) const {
        if (team == nullptr) return "";
        return message ? get_link_tag(*team, true, false).c_str() : get_name(*team, true).c_str();
    }
    std::string player_name(const PLAYER* player) const {
        if (player == nullptr) return "";
        return message ? player->get_link_tag(true).c_str() : player->get_short_name(true).c_str();
    }
    // The base "email_sim_msg_intro" becomes "email_sim_msg_intro.tpl" for the message and
    // "email_sim_msg_intro_html.tpl" for the e-mail.
    std::string file(const char* base) const { return std::string(base) + (message ? ".tpl" : "_html.tpl"); }
};

// The answer is always false, so a caller can log, show the box and fail in one return statement.
bool refuse(const char* text) {
    add_to_log_file("error_msgbox", text, true);
    ui_services().message_box("Error", text, MSGBOX_OK, 0);
    return false;
}

std::string text_of(int64_t value) { return std::to_string(value); }

const char* league_state_text(int32_t state) {
    switch (state) {
    case 0: return "the preseason";
    case 1: return "spring training";
    case 2: return "the regular season";
    case 3: return "the postseason";
    case 4: return "the offseason";
    default: return "";
    }
}

bool plays_in(const SCHEDULED_GAME& game, const TEAM& team) {
    return game.home_team == team.team_id || game.away_team == team.team_id;
}

// runs1 belongs to the home team and runs0 to the away team: with runs0 3 and runs1 5 the home
// team has won. A team that is not in the game would be taken for the away team, so check
// plays_in() first.
bool won(const SCHEDULED_GAME& game, const TEAM& team) {
    const int32_t own = game.home_team == team.team_id ? game.runs1 : game.runs0;
    const int32_t other = game.home_team == team.team_id ? game.runs0 : game.runs1;
    return own > other;
}

// "W: name (3-1) L: name (2-2) S: name (4)": the records up to this game with the league's statistics detail.
std::string pitchers_part(DATABASE& database, const SCHEDULED_GAME& game, const LEAGUE* league, const FORM& form) {
    const bool records = league != nullptr && league->stats_detail >= 1;
    std::string part;
    // Adds one mark with its pitcher. An id of 0 or below, or one the database does not know,
    // leaves the whole mark out.
    const auto entry = [&](const char* mark, int32_t id, bool saves) {
        PLAYER* pitcher = id > 0 ? database.get_player(id) : nullptr;
        if (pitcher == nullptr) return;
        part += std::string(mark) + ": " + form.player_name(pitcher);
        if (records) {
            // The sum is read back through the player's own pitching_stats(), so it has to be made
            // before the record is printed.
            pitcher->sum_pitching_stats_to_date(game.game_id, game.league_id);
            const PITCHING_STATS& p = pitcher->pitching_stats();
            part += saves ? " (" + text_of(p.s) + ")" : " (" + text_of(p.w) + "-" + text_of(p.l) + ")";
        }
        if (!saves) part += " ";
    };
    entry("W", game.winning_pitcher, false);
    entry("L", game.losing_pitcher, false);
    entry("S", game.save_pitcher, true);
    return part;
}

// The game's home runs by club: "AWY: J. Doe (4), R. Roe 2 (9)  HOM: ..."; "None" without any or without the
// league's statistics detail.
std::string home_run_part(DATABASE& database, const SCHEDULED_GAME& game, const LEAGUE* league, const FORM& form) {
    if (league == nullptr || league->stats_detail < 1) return "None";
    std::string away, home;
    // Walks all players of the database for each game, not the two rosters. The club comes from
    // the batting line, so a player who has changed clubs since is still listed under the one he
    // hit for.
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        PLAYER* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0 || player->retired != 0) continue;
        for (int32_t k = 0; k < player->lists().game_batting_lines.get_count(); ++k) {
            const auto* line = player->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(k);
            if (line == nullptr || line->game_id != game.game_id || line->hr == 0) continue;
            // Summed only for players who homered in this game; the total in parentheses therefore
            // runs up to this game and not to today.
            player->sum_batting_stats_to_date(game.game_id, game.league_id);
            std::string item = form.player_name(player) + " ";
            if (line->hr > 1) item += text_of(line->hr) + " ";
            item += "(" + text_of(player->batting_stats().hr) + ")";
            std::string& side = line->team_id == game.away_team ? away : home;
            const TEAM* club = database.get_team(line->team_id == game.away_team ? game.away_team : game.home_team);
            // The first hitter of a side brings the club's abbreviation, and later ones only a
            // comma.
            side += side.empty() ? std::string(club != nullptr ? club->abbr.c_str() : "") + ": " : ", ";
            side += item;
        }
    }
    if (away.empty() && home.empty()) return "None";
    return away.empty() ? home : away + "  " + home;
}

// ".571": three decimals, the leading zero dropped below 1.
std::string percentage(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string shown = text;
    // The text is tested as well as the value because of rounding: 0.5714 prints as "0.571" and
    // becomes ".571", but 0.9996 prints as "1.000" and must keep its first digit.
    if (value < 1.0 && shown.rfind("0.", 0) == 0) shown.erase(0, 1);
    return shown;
}

// Whole numbers lose their decimal: 3.0 gives "3", 2.5 gives "2.5".
std::string games_behind(double behind) {
    if (behind == std::floor(behind)) return text_of(static_cast<int64_t>(behind));
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", behind);
    return text;
}

// One player's totals for the stretch. They are copies, so the ranking and the printed lines do
// not depend on what the player's own totals hold later.
struct PERFORMER {
    PLAYER* player = nullptr;
    double score = 0;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    bool pitched = false;
};

// Ranks the players of team.player_list by a score over the days since first_day and prints up to
// three. The heading is written even when nobody played. As a side effect the batting and pitching
// totals held by each listed player are summed again for this stretch.
std::string performers(TEAM& team, const CALENDAR_DATE& first_day, const FORM& form) {
    std::vector<PERFORMER> found;
    for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
        PLAYER* player = team.player_list.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        player->sum_batting_stats_since(first_day, team.league_id);
        player->sum_pitching_stats_since(first_day, team.league_id);
        PERFORMER each;
        each.player = player;
        each.batting = player->batting_stats();
        each.pitching = player->pitching_stats();
        each.pitched = each.pitching.g > 0;
        // Players without a game at bat or on the mound are not ranked at all.
        if (each.batting.g == 0 && !each.pitched) continue;
        // With 4 RBI, 6 hits, 1 home run and an OPS of 0.700 the score is (2 + 12 + 1) * 1.0 = 15.
        // Five at-bats or fewer leave it at 0, but the player stays in the list.
        if (each.batting.ab > 5)
            each.score = (each.batting.rbi / 2 + 2 * each.batting.h + each.batting.hr) * (each.batting.ops + 0.3);
        // Comes second so that it replaces a batting score for anyone who pitched. One win with 2
        // earned runs gives 3 * 5 - 4 = 11; one loss with 4 earned runs gives -10 - 8 = -18, which
        // ranks below a batter left at 0.
        if (each.pitched)
            each.score = (3 * each.pitching.w - 2 * each.pitching.l + each.pitching.sho + each.pitching.s) * 5.0 -
                         2.0 * each.pitching.er;
        found.push_back(each);
    }
    // The stable sort keeps players with equal scores in list order, so the same data gives the
    // same three names.
    std::stable_sort(found.begin(), found.end(), [](const PERFORMER& a, const PERFORMER& b) { return a.score > b.score; });
    std::string text = std::string("Here are your top three performers for the simulation:") + form.line_break();
    char number[32];
    for (size_t n = 0; n < found.size() && n < 3; ++n) {
        const PERFORMER& each = found[n];
        text += form.player_name(each.player) + " : ";
        // The listed position decides which statistics are printed, while the score above went by
        // whether the player pitched.
        if (each.player->position == 1) {
            const PITCHING_STATS& p = each.pitching;
            if (p.w > 0) text += text_of(p.w) + (p.w == 1 ? " Win, " : " Wins, ");
            if (p.s > 0) text += text_of(p.s) + " Saves, ";
            std::snprintf(number, sizeof number, "%.2f", p.era);
            // Full innings and the remaining outs are joined by a point: ip 6 and ipf 2 print as
            // "6.2 IP".
            text += text_of(p.ip) + "." + text_of(p.ipf) + " IP, " + text_of(p.bb) + " BB, " + text_of(p.k) + " K, " +
                    number + " ERA";
        } else {
            const BATTING_STATS& b = each.batting;
            text += text_of(b.ab) + " AB, " + text_of(b.h) + " H, " + text_of(b.hr) + " HR, " + text_of(b.rbi) + " RBI, ";
            std::snprintf(number, sizeof number, "%.3f", b.avg);
            text += std::string(number) + " AVG, ";
            std::snprintf(number, sizeof number, "%.3f", b.ops);
            text += std::string(number) + " OPS";
        }
        text += form.line_break();
    }
    return text + form.line_break();
}

std::string news(DATABASE& database, const TEAM& team, const CALENDAR_DATE& first_day, const FORM& form) {
    // Only a club with a human manager gets news, and only while the database has a current human
    // manager.
    if (team.human_id <= 0 || database.current_human_manager == nullptr) return "";
    PTRARRAY messages(50, 50);
    database.list_manager_messages(0, messages, false, team.human_id);
    std::string titles;
    // In the order the manager's list gives them: the newest first.
    for (int32_t i = 0; i < messages.get_count(); ++i) {
        auto* message = messages.get_as<MAIL_MESSAGE>(i);
        if (message == nullptr || message->deleted != 0) continue;
        CALENDAR_DATE day = message->date;
        // Messages are compared by day, so the time is cleared. The same-day test in the next step
        // keeps those of the first day even when first_day itself carries a time.
        day.hour = day.minute = day.second = 0;
        if (day.is_earlier_than(first_day) && !day.is_same_day(first_day)) continue;
        // An empty subject is taken as text not loaded yet; loading needs the league folder, so
        // without one the subject stays as it is.
        if (message->subject.is_empty() && database.get_league_folder() != nullptr)
            message->load_text(*database.get_league_folder());
        titles += form.line_break();
        titles += message->subject.c_str();
    }
    // Without a title the heading is left out too. Each title brings its own line break in front,
    // so the heading needs none.
    if (titles.empty()) return "";
    return "You have received the following news during the simulation:" + titles + form.line_break();
}

}  // namespace

// Collects the played games from first_day to the world's current date, both days included, in
// schedule order. The pointers refer to the world's own games, so the list must not outlive them.
// Without a world it is empty.
std::vector<const SCHEDULED_GAME*> sim_stretch_games(const DATABASE& database, const CALENDAR_DATE& first_day) {
    std::vector<const SCHEDULED_GAME*> games;
    if (database.world == nullptr) return games;
    const CALENDAR_DATE& today = database.world->current_date;
    const PTRARRAY& list = database.world->scheduled_games;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const auto* game = list.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted != 0 || game->played == 0) continue;
        CALENDAR_DATE day;
        // The order of the arguments is month, year, day.
        day.set_date(game->month, game->year, game->day);
        if (day.is_earlier_than(first_day) && !day.is_same_day(first_day)) continue;
        if (day.is_later_than(today) && !day.is_same_day(today)) continue;
        games.push_back(game);
    }
    return games;
}

// Builds the text piece by piece and stores it in team.email_text. The games may include those of
// other clubs, as they are filtered here. When a results template fails to load, the introduction
// made so far is stored and the answer is false; when the introduction itself fails, the text
// stays empty.
bool make_team_sim_email(DATABASE& database, TEAM& team, const std::vector<const SCHEDULED_GAME*>& games,
                         bool message_form, const CALENDAR_DATE& first_day, bool release) {
    team.email_text.assign("");
    const EMAIL_DEBUG_MARKERS_OFF markers;
    const FORM form{message_form};
    team.list_organization();
    const LEAGUE* league = database.get_league(team.league_id);
    // Without a world the stretch begins and ends on first_day.
    const CALENDAR_DATE today = database.world != nullptr ? database.world->current_date : first_day;

    std::vector<const SCHEDULED_GAME*> own;
    int32_t wins = 0;
    for (const SCHEDULED_GAME* game : games) {
        if (game == nullptr || !plays_in(*game, team)) continue;
        own.push_back(game);
        if (won(*game, team)) ++wins;
    }
    std::string text;

    // The introduction.
    TEMPLATES_ENGINE* intro = TEMPLATES_ENGINE::get_template(
        form.file(own.empty() ? "email_sim_msg_intro_no_games" : "email_sim_msg_intro").c_str());
    if (!email_template_loaded(intro)) return refuse("TEAM::make_sim_email - could not load email_sim_msg_intro_no_games.tpl");
    std::string league_name = database.get_league_folder_name().c_str();
    // Cuts the last three characters off the folder name. The size test keeps the unsigned
    // subtraction from wrapping on a shorter name.
    if (league_name.size() >= 3) league_name.resize(league_name.size() - 3);
    intro->set_token_text("LEAGUE_NAME", league_name.c_str());
    intro->set_token_value("FROM_DATE", format_date_string(first_day, 2).c_str());
    intro->set_token_value("FROM_DATE_LONG", format_date_string(first_day, 8).c_str());
    intro->set_token_value("TO_DATE", format_date_string(today, 2).c_str());
    intro->set_token_value("TO_DATE_LONG", format_date_string(today, 8).c_str());
    intro->set_token_text("TEAM_NAME", get_name(team, true).c_str());
    intro->set_token_value("LEAGUE_STATE", league != nullptr ? league_state_text(league->league_state) : "");
    intro->set_token_value("NUMBER_OF_GAMES", text_of(static_cast<int64_t>(own.size())).c_str());
    intro->set_token_value("WINS", text_of(wins).c_str());
    // Every own game that is not a win counts here: 7 games with 4 wins give 3.
    intro->set_token_value("LOSSES", text_of(static_cast<int64_t>(own.size()) - wins).c_str());
    text += intro->get_work_buffer();

    // One line per game.
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template(form.file("email_sim_msg_results_start").c_str());
    // The three results templates are loaded before the loop and must all be there even if the
    // club had no game, since a missing one ends the report.
    if (!email_template_loaded(start)) {
        team.email_text.assign(text.c_str());
        return refuse(message_form ? "TEAM::make_sim_email - could not load email_sim_msg_results_intro.tpl"
                                   : "TEAM::make_sim_email - could not load email_sim_msg_results_start_html.tpl");
    }
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template(form.file("email_sim_msg_results_line").c_str());
    if (!email_template_loaded(line)) {
        team.email_text.assign(text.c_str());
        return refuse(message_form ? "TEAM::make_sim_email - could not load email_sim_msg_results_line.tpl"
                                   : "TEAM::make_sim_email - could not load email_sim_msg_results_line_html.tpl");
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template(form.file("email_sim_msg_results_end").c_str());
    if (!email_template_loaded(end)) {
        team.email_text.assign(text.c_str());
        return refuse(message_form ? "TEAM::make_sim_email - could not load email_sim_msg_results_end.tpl"
                                   : "TEAM::make_sim_email - could not load email_sim_msg_results_end_html.tpl");
    }
    for (size_t n = 0; n < own.size(); ++n) {
        const SCHEDULED_GAME& game = *own[n];
        if (n == 0) {
            start->clear_token_values();
            text += start->get_work_buffer();
        }
        // The same template object serves every game, so the values of the game before are cleared
        // first.
        line->clear_token_values();
        // The date shares the token with the away team: a game on April 5 begins with "4/5: " and
        // then the name.
        line->set_token_value("AWAY_TEAM", (text_of(game.month) + "/" + text_of(game.day) + ": " +
                                            form.team_name(database.get_team(game.away_team))).c_str());
        line->set_token_value("HOME_TEAM", form.team_name(database.get_team(game.home_team)).c_str());
        // The word is from this club's side, but the score always has the away runs first: a home
        // win by 5 to 3 reads "Win, 3-5."
        line->set_token_value("RESULT", ((won(game, team) ? "Win, " : "Loss, ") + text_of(game.runs0) + "-" +
                                         text_of(game.runs1) + "." + form.line_break()).c_str());
        line->set_token_value("DESCRIPTION", (pitchers_part(database, game, league, form) + "." + form.line_break() +
                                              "HR - " + home_run_part(database, game, league, form) + form.line_break())
                                                 .c_str());
        text += line->get_work_buffer();
        // The closing part follows the last game, as the opening part precedes the first, so a
        // stretch without games has neither.
        if (n + 1 == own.size()) {
            end->clear_token_values();
            text += end->get_work_buffer();
        }
    }

    // The division race, the best performers and the news.
    if (league != nullptr && league->league_state == 2 && team.w + team.l > 0) {
        // League state 2 is the regular season. Together with at least one decided game it is
        // required here, so the race is not shown before the record means anything.
        text += " Your team currently has a record of " + text_of(team.w) + "-" + text_of(team.l) + " (" +
                percentage(team.pct) + " PCT),";
        text += team.gb == 0 ? std::string(" leading the division.")
                             : " trailing the division leader by " + games_behind(team.gb) + " game(s).";
        text += std::string(form.line_break()) + form.line_break();
    }
    // The ranking needs at least two games of this club; the news below has no such condition.
    if (own.size() >= 2) text += performers(team, first_day, form);
    text += news(database, team, first_day, form);
    team.email_text.assign(text.c_str());
    // Comes last because intro, start, line and end point to loaded templates; by now their text
    // has been copied into team.email_text. It happens only if the caller asks for it and the
    // settings do not keep templates cached.
    if (release && report_settings().cache_templates == 0) clear_templates();
    return true;
}
