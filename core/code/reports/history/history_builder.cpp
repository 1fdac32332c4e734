// make_history_report: the page's file name, titles and frame around the body of its report type.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "reports/history/history_reports.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"
#include "zirk/text_encoding.h"

namespace {

// The text is cut to 63 characters and a terminator if the format would give more. The file names
// below use it for the leaderboard and accomplishment numbers.
std::string printed(const char* format, long a) {
    char text[64];
    std::snprintf(text, sizeof text, format, a);
    return text;
}

// The title and subtitle of a page; a subject that is missing leaves its part empty.
void page_titles(const HISTORY_PAGE_ARGS& a, LEAGUE* league, SUB_LEAGUE* sub, TEAM* team, std::string& title,
                 std::string& subtitle) {
    // The name is copied into a string at once, so every title below can use it with no further
    // check for a missing league.
    const std::string league_name = league != nullptr ? league->name.c_str() : "";
    std::string sub_name;
    if (sub != nullptr) {
        sub_name = sub->name.c_str();
        // The year joins the sub-league's name only when one was asked for: a sub-league "North"
        // with year 1998 gives "North 1998", and with year 0 just "North".
        if (a.year > 0) sub_name += " " + std::to_string(a.year);
    }
    // The copy into a std::string happens before the temporary returned by get_historical_name is
    // destroyed; keeping its c_str() pointer instead would leave it dangling on the next line.
    const std::string team_name = team != nullptr ? get_historical_name(*team, a.year, true).c_str() : "";
    // Upper case is for the titles only. The file name and the page body take the letter just as
    // it was passed in.
    const std::string letter = upper_case(a.letter);
    // A case that sets no subtitle leaves it as the caller passed it, which is empty in
    // write_history_report. The numbers are the same ones that choose the file name and the body,
    // so a new type needs a case in all three switches.
    switch (a.report_type) {
        case 52: title = "History League Index"; break;
        case 53: title = league_name; subtitle = "History Index"; break;
        case 54: title = "History Leaderboards"; break;
        case 55:
        case 56:
            // An unlabelled position group adds nothing in front of the suffix, so group 0 with
            // type 56 gives " Career"; the trim at the end removes the leading space.
            title = std::string(history_position_label(a.position_group)) +
                    (a.report_type == 55 ? " Single Season" : " Career");
            subtitle = get_history_stat_name(a.category).c_str();
            break;
        case 57: title = league_name; subtitle = "Awards Index"; break;
        case 58: title = league_name; subtitle = "Accomplishments"; break;
        case 59: title = league_name; subtitle = "Hall Of Fame Inductees"; break;
        case 60: title = league_name; subtitle = "Player Index"; break;
        case 61: title = league_name; subtitle = "'" + letter + "' Player Index"; break;
        case 62: title = league_name; subtitle = "'" + letter + "' Batting Register"; break;
        case 63: title = league_name; subtitle = "'" + letter + "' Pitching Register"; break;
        case 64: title = sub_name; subtitle = "Statistics &amp; Leaders"; break;
        case 65: title = sub_name; subtitle = "Batting Register"; break;
        case 66: title = sub_name; subtitle = "Pitching Register"; break;
        case 67: title = sub_name; subtitle = "Fielding Register"; break;
        case 68: title = sub_name; subtitle = "Positional Leaderboards"; break;
        case 69: title = sub_name; subtitle = "Rookies"; break;
        case 70: title = sub_name; subtitle = "Drafted Players"; break;
        case 71: title = sub_name; subtitle = "Division History"; break;
        case 72: title = sub_name; subtitle = "Award Winners"; break;
        case 73:
            title = sub_name;
            // With no league, or with an award that has no name, this is " Winners", and the trim
            // turns it into "Winners".
            subtitle = std::string(league != nullptr ? league->defense_award_name.c_str() : "") + " Winners";
            break;
        case 74: title = sub_name; subtitle = "Award Winners"; break;
        case 75: title = league_name; subtitle = "Team Index"; break;
        case 76: title = team_name; subtitle = "History Team Index"; break;
        case 77: title = team_name; subtitle = "History Team Stats " + std::to_string(a.year); break;
        case 78: title = team_name; subtitle = "Draft History"; break;
        case 79: title = team_name; subtitle = "Positional Chart"; break;
        case 80: title = team_name; subtitle = "Pitching Staff Chart"; break;
        case 81: title = team_name; subtitle = "Batting Register"; break;
        case 82: title = team_name; subtitle = "Pitching Register"; break;
        case 83: title = team_name; subtitle = "Batting Leaders"; break;
        case 84: title = team_name; subtitle = "Pitching Leaders"; break;
        case 85: title = league_name; subtitle = "Managers Index"; break;
        case 86: title = league_name; subtitle = "Human Managers Leaders"; break;
        case 87: title = "History Teams Leaderboards"; break;
        default: break;
    }
    auto trim = [](std::string& text) {
        // A text that is empty or all spaces has no first character to keep, and is cleared before
        // the length is worked out. Without the early return, substr would throw on the npos
        // start.
        const size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos) {
            text.clear();
            return;
        }
        // The length runs from the first to the last non-space character, both included: for "  AB
        // " they stand at 2 and 3, so 3 - 2 + 1 = 2 characters are kept.
        text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    };
    trim(title);
    trim(subtitle);
}

// The page header: the league's colours and logo, and the team's where the page is a team's.
void fill_history_header(TEMPLATES_ENGINE& head, LEAGUE* league, TEAM* team, const std::string& title,
                         const std::string& subtitle) {
    // The outer page template gets the title as well as the nested header, because each has its
    // own TITLE token.
    head.set_token_text("TITLE", title.c_str());
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::get_template("page_header_history.tpl");
    // A missing league leaves its tokens unset, and the header is still built with the titles.
    if (league != nullptr) {
        header->set_token_number("LEAGUE_ID", league->league_id);
        header->set_token_text("LEAGUE_ABBR", league->abbr.c_str());
        header->set_token_text("LEAGUE_NAME", league->name.c_str());
        ZIRK_STRING logo;
        league->get_logo_file_name(logo, true);
        header->set_numbered_image_tokens(logo.c_str(), "LEAGUE_LOGO_");
        const std::string fg = colour_text(league->get_text_color());
        const std::string bg = colour_text(league->get_background_color());
        header->set_token_value("LEAGUE_FG_COLOR", fg.c_str());
        // The plain FG_COLOR and BG_COLOR pair is the page's main colour. It starts as the
        // league's here, and the team block further down sets the same two names again, so the
        // league part has to come first.
        header->set_token_value("FG_COLOR", fg.c_str());
        header->set_token_value("LEAGUE_BG_COLOR", bg.c_str());
        header->set_token_value("BG_COLOR", bg.c_str());
    }
    if (team != nullptr) {
        // The second logo of the header belongs to the page's subject. On a team's page it is the
        // team's logo with a link put together from prefix, id and suffix: team 12 gives
        // "../teams/team_12.html".
        header->set_numbered_image_tokens(get_logo_file_name(*team, true).c_str(), "SECOND_LOGO_");
        header->set_token_value("SECOND_URL_PREFIX", "../teams/team_");
        header->set_token_number("SECOND_ID", team->team_id);
        header->set_token_value("SECOND_URL_SUFFIX", ".html");
        header->set_token_text("SECOND_LOGO_TITLE", get_name(*team, true).c_str());
        const std::string fg = colour_text(get_text_color(*team));
        const std::string bg = colour_text(get_background_color(*team));
        header->set_token_value("TEAM_FG_COLOR", fg.c_str());
        header->set_token_value("TEAM_BG_COLOR", bg.c_str());
        header->set_token_value("FG_COLOR", fg.c_str());
        header->set_token_value("BG_COLOR", bg.c_str());
    } else if (league != nullptr) {
        // With no team the second logo repeats the league's own and leads to the league's home
        // page, for example "../leagues/league_100_home.html". With neither team nor league the
        // SECOND tokens stay unset.
        ZIRK_STRING logo;
        league->get_logo_file_name(logo, true);
        header->set_numbered_image_tokens(logo.c_str(), "SECOND_LOGO_");
        header->set_token_value("SECOND_URL_PREFIX", "../leagues/league_");
        header->set_token_number("SECOND_ID", league->league_id);
        header->set_token_value("SECOND_URL_SUFFIX", "_home.html");
        header->set_token_text("SECOND_LOGO_TITLE", league->name.c_str());
    }
    // The titles are the page's own texts: the season page's "&amp;" is already written as HTML.
    header->set_token_value("TITLE", html_text(title.c_str()).c_str());
    // The subtitle is brought back to plain text first, because html_text below encodes it.
    // "Statistics &amp; Leaders" becomes "Statistics & Leaders" here, so that its ampersand is not
    // encoded twice.
    std::string shown_subtitle = subtitle;
    const std::string amp = "&amp;";
    // The search goes on one character after the ampersand just put in, so a replacement is not
    // read again: "&amp;amp;" turns into "&amp;" and stays so. Only one level of encoding is
    // undone.
    for (size_t at = shown_subtitle.find(amp); at != std::string::npos; at = shown_subtitle.find(amp, at + 1))
        shown_subtitle.replace(at, amp.size(), "&");
    header->set_token_value("SUBTITLE", html_text(shown_subtitle.c_str()).c_str());
    // The date is read from the world, so without a loaded world the token is left alone.
    if (gs_game_database != nullptr && gs_game_database->world != nullptr)
        header->set_token_value("DATE", report_date_text(report_world_date(), 2).c_str());
    // The finished header is put into the page as one token. This has to be the last step, since
    // header tokens set afterwards would not be in the text taken here.
    head.set_token_value("PAGE_HEADER_HISTORY", header->get_work_buffer().c_str());
}

// Three templates are nested: the frame and the bottom line are turned into text and set as tokens
// of the page footer, and only the footer is written to the file. The version has to be set before
// the bottom line's buffer is read.
void write_history_footer(FILE* file) {
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::get_template("history_page_footer.tpl");
    TEMPLATES_ENGINE* frame = TEMPLATES_ENGINE::get_template("history_footer.tpl");
    footer->set_token_value("PAGE_FOOTER", frame->get_work_buffer().c_str());
    TEMPLATES_ENGINE* bottom = TEMPLATES_ENGINE::get_template("history_bottom_line.tpl");
    bottom->set_token_text("VERSION", make_world_report_title().c_str());
    footer->set_token_value("PAGE_BOTTOM_LINE", bottom->get_work_buffer().c_str());
    footer->append_buffer_to_file(file);
}

// The body of the report type; false when it wrote nothing.
bool write_history_body(FILE* file, const HISTORY_PAGE_ARGS& a, LEAGUE* league) {
    // Page builders that work by league get id 0 when no league was found, so they have to cope
    // with an id that matches nothing. The id comes from the resolved league, which can differ
    // from the one in the request.
    const int32_t league_id = league != nullptr ? league->league_id : 0;
    switch (a.report_type) {
        case 52: return make_history_index_page(file);
        case 53: return make_history_league_index_page(file, league_id);
        case 54: return make_history_leaderboards_page(file, league_id, a.sub_league, a.position_group);
        // Types 55 and 56 share one builder. The flag after the category picks single season when
        // true and career when false, in step with the titles.
        case 55: return make_history_leaderboard_page(file, league_id, a.position_group, a.category, true, a.sub_league);
        case 56: return make_history_leaderboard_page(file, league_id, a.position_group, a.category, false, a.sub_league);
        // This type ignores the requested position group and always passes 1, the group labelled
        // "Teams", and it uses the career form of the leaderboard.
        case 87: return make_history_leaderboard_page(file, league_id, 1, a.category, false, a.sub_league);
        case 57: return make_history_awards_index_page(file, league_id);
        case 58: return make_history_accomplishments_page(file, league_id, a.accomplishment_kind);
        case 59: return make_history_hall_of_fame_page(file, league_id);
        case 60: return make_history_player_index_page(file, league_id);
        case 61: return make_history_players_by_letter_page(file, league_id, a.letter);
        case 62: return make_history_batting_register_by_letter_page(file, league_id, a.letter);
        case 63: return make_history_pitching_register_by_letter_page(file, league_id, a.letter);
        case 75: return make_history_all_teams_index_page(file, league_id);
        // Team pages are found by team id alone; the league serves only for their header.
        case 76: return make_history_team_index_page(file, a.team_id);
        case 77: return make_history_team_year_page(file, a.team_id, a.year);
        case 78: return make_history_team_draft_page(file, a.team_id);
        case 79: return make_history_team_positional_chart_page(file, a.team_id);
        case 80: return make_history_team_pitching_staff_page(file, a.team_id);
        case 81: return make_history_team_batting_register_page(file, a.team_id);
        case 82: return make_history_team_pitching_register_page(file, a.team_id);
        case 85: return make_history_managers_index_page(file, league_id);
        case 86: return make_history_managers_leaders_page(file, league_id);
        case 83: return make_history_team_batting_leaders_page(file, a.team_id);
        case 84: return make_history_team_pitching_leaders_page(file, a.team_id);
        case 64: return make_history_season_stats_page(file, league_id, a.sub_league, a.year);
        case 65: return make_history_batting_register_page(file, league_id, a.sub_league, a.year);
        case 66: return make_history_pitching_register_page(file, league_id, a.sub_league, a.year);
        case 67: return make_history_fielding_register_page(file, league_id, a.sub_league, a.year);
        case 68: return make_history_positional_leaders_page(file, league_id, a.sub_league, a.year);
        case 69: return make_history_rookies_page(file, league_id, a.sub_league, a.year);
        case 70: return make_history_drafted_players_page(file, league_id, a.sub_league, a.year);
        case 72: return make_history_award_winners_page(file, league_id, a.sub_league);
        case 73: return make_history_fielding_award_winners_page(file, league_id, a.sub_league);
        case 74: return make_history_custom_award_winners_page(file, league_id, a.sub_league);
        default: return false;
    }
}

// This is the entry point that the report registry calls. It turns the general report arguments
// into a history request and hands over to write_history_report.
ZIRK_STRING history_maker(const REPORT_ARGS& args) {
    // Without a history request the index of all leagues, type 52, is written. The request is
    // local, so the file name reaches the caller only through the return value.
    if (args.history == nullptr) {
        HISTORY_REPORT_REQUEST request;
        request.report_type = 52;
        return write_history_report(args.letter, request);
    }
    // The caller's own request is passed by reference, and its out_name is filled in even though
    // args itself is const.
    return write_history_report(args.letter, *args.history);
}

}  // namespace

// Turns a request into the values that the file name, titles and body all work from. Going through
// this one function keeps the name a link is built with equal to the name the page is written
// under.
HISTORY_PAGE_ARGS history_page_args(const char* letter, const HISTORY_REPORT_REQUEST& request) {
    HISTORY_PAGE_ARGS a;
    // A null letter becomes an empty string, since constructing a std::string from a null pointer
    // is not allowed.
    a.letter = letter != nullptr ? letter : "";
    a.report_type = request.report_type;
    a.league_id = request.league_id;
    a.sub_league = request.sub_league_id;
    a.division = request.division_id;
    a.team_id = request.team_id;
    a.year = request.year;
    // The field names shift here: the request's category is the position group of the page, and
    // its statistic is the page's category. Swapping them would mix up the leaderboard's group and
    // its stat.
    a.position_group = static_cast<int16_t>(request.category);
    a.category = static_cast<int16_t>(request.statistic);
    // Kinds run from 1 to 11. A number outside that range becomes 1 and not the nearest limit, so
    // both 0 and 12 give the page of kind 1.
    a.accomplishment_kind = request.index >= 1 && request.index <= 11 ? request.index : 1;
    return a;
}

// Builds the name from the ids alone, without touching the database or the disk, so links can be
// made before their page exists. An unknown type gives an empty name.
std::string history_report_file_name(const HISTORY_PAGE_ARGS& a) {
    const long L = a.league_id, S = a.sub_league, D = a.division, T = a.team_id, Y = a.year;
    const long G = a.position_group, C = a.category, A = a.accomplishment_kind;
    const std::string l = std::to_string(L);
    // The common endings are built once. League 100, sub-league 0 and year 1998 give
    // "100_0_1998.html" here, so type 64 becomes "sl_stats_100_0_1998.html"; the ending without a
    // year is "100_0.html".
    const std::string sly = std::to_string(L) + "_" + std::to_string(S) + "_" + std::to_string(Y) + ".html";
    const std::string sl = std::to_string(L) + "_" + std::to_string(S) + ".html";
    const std::string t = std::to_string(T);
    switch (a.report_type) {
        case 52: return "index.html";
        case 53: return "league_" + l + "_index.html";
        case 54: return "league_" + l + "_" + std::to_string(S) + "_" + printed("%hd", G) + "_leaderboards.html";
        // The order is league, position group, category: league 100, group 2 and category 7 give
        // "league_100_leaderboard_season_2_7.html".
        case 55: return "league_" + l + "_leaderboard_season_" + printed("%hd", G) + "_" + printed("%hd", C) + ".html";
        case 56: return "league_" + l + "_leaderboard_career_" + printed("%hd", G) + "_" + printed("%hd", C) + ".html";
        case 57: return "league_" + l + "_awards.html";
        case 58: return "league_" + l + "_accomplishments_" + printed("%hd", A) + ".html";
        case 59: return "league_" + l + "_hall_of_fame_inductees.html";
        case 60: return "league_" + l + "_all_players_index.html";
        // The letter goes into the name in the case it was given. Links and pages have to use the
        // same case, or they part on a file system that tells cases apart.
        case 61: return "league_" + l + "_players_by_letter_" + a.letter + ".html";
        case 62: return "league_" + l + "_players_batting_reg_by_letter_" + a.letter + ".html";
        case 63: return "league_" + l + "_players_pitching_reg_by_letter_" + a.letter + ".html";
        case 64: return "sl_stats_" + sly;
        case 65: return "sl_batters_" + sly;
        case 66: return "sl_pitchers_" + sly;
        case 67: return "sl_fielders_" + sly;
        case 68: return "sl_posleaders_" + sly;
        case 69: return "sl_rookies_" + sly;
        case 70: return "sl_draft_" + sly;
        case 71:
            return "sl_division_" + l + "_" + std::to_string(S) + "_" + std::to_string(D) + "_" + std::to_string(Y) +
                   ".html";
        case 72: return "sl_award_winners_" + sl;
        case 73: return "sl_golden_glove_award_winners_" + sl;
        case 74: return "sl_custom_award_winners_" + sl;
        case 75: return "league_" + l + "_all_teams_index.html";
        case 76: return "team_" + t + "_index.html";
        case 77: return "team_year_" + t + "_" + std::to_string(Y) + ".html";
        case 78: return "team_" + t + "_draft_history.html";
        case 79: return "team_" + t + "_starters_positional.html";
        case 80: return "team_" + t + "_starters_pitchers.html";
        case 81: return "team_" + t + "_batting_register.html";
        case 82: return "team_" + t + "_pitching_register.html";
        case 83: return "team_" + t + "_batting_leaders.html";
        case 84: return "team_" + t + "_pitching_leaders.html";
        case 85: return "league_" + l + "_all_managers_index.html";
        case 86: return "league_" + l + "_all_managers_leaders.html";
        // The fixed 1 is the position group that this type's body uses. The result has the same
        // form as the type 54 name for group 1: league 100 and sub-league 0 give
        // "league_100_0_1_leaderboards.html".
        case 87: return "league_" + l + "_" + std::to_string(S) + "_1_leaderboards.html";
        default: return "";
    }
}

// For callers that want to link to a page without writing it. It runs the same conversion as the
// writer, so both arrive at the same name.
std::string history_report_file_name(const char* letter, const HISTORY_REPORT_REQUEST& request) {
    return history_report_file_name(history_page_args(letter, request));
}

// Writes one complete page: name, target file, header, body, footer, in that order. The name goes
// back both in request.out_name and as the return value, and an empty one means the type was not
// known.
ZIRK_STRING write_history_report(const char* letter, HISTORY_REPORT_REQUEST& request) {
    const HISTORY_PAGE_ARGS a = history_page_args(letter, request);
    // The check comes before a template is fetched or a file opened, so this early return has
    // nothing to close or release.
    if (a.report_type < 52 || a.report_type > 87) {
        error_msgbox("make_history_report - unknown report_type");
        request.out_name = "";
        return ZIRK_STRING();
    }
    const std::string name = history_report_file_name(a);
    // The name is stored before the file is opened, so the caller gets it even when no folder or
    // file could be had.
    request.out_name = name.c_str();
    DATABASE* db = gs_game_database;
    FOLDER* folder = db != nullptr ? db->get_folder(LEAGUE_FOLDER_HTML_HISTORY) : nullptr;
    TEMPLATES_ENGINE* head = TEMPLATES_ENGINE::get_template("history_page_header.tpl");
    add_head_bits(head);
    FILE* file = folder != nullptr ? head->open_target_file(name.c_str(), *folder) : nullptr;
    if (file != nullptr) {
        // An open file implies a folder, and a folder implies a database, so db needs no further
        // null check inside this block.
        TEAM* team = a.team_id > 0 ? db->get_team(a.team_id) : nullptr;
        // The index of every league's history is no one league's page: it takes the current league's header
        // whichever league's pass of a report set writes it.
        int32_t league_id = a.report_type == 52 ? -1 : a.league_id;
        // A page without a league of its own borrows one for its header: first the league of its
        // team, then the current league. A request with league 0 and a team of league 100 shows
        // league 100. The file name was built earlier and keeps the requested id.
        if (league_id <= 0) league_id = team != nullptr ? team->league_id : gs_current_league_id;
        LEAGUE* league = db->get_league(league_id);
        SUB_LEAGUE* sub = league != nullptr ? history_sub_league(*league, a.sub_league) : nullptr;
        std::string title;
        std::string subtitle;
        page_titles(a, league, sub, team, title, subtitle);
        fill_history_header(*head, league, team, title, subtitle);
        // The header is written before the body builder runs, because the builders append to the
        // same file and the order of the calls is the order on the page.
        head->append_buffer_to_file(file);
        // The result is not looked at: a page whose body wrote nothing still gets its header and
        // footer and is closed in the normal way.
        write_history_body(file, a, league);
        write_history_footer(file);
        std::fclose(file);
    }
    // Runs whether or not the file could be opened, because the header template was fetched in
    // both cases. Template pointers obtained for this page should not be used after it.
    release_templates_after_page();
    return ZIRK_STRING(name.c_str());
}

// Puts history_maker in place under the report's registered name. Until this has been called,
// requests by that name do not reach the code here.
void install_history_report_makers() { replace_report_maker("make_history_report", &history_maker); }

// --- Shared by the page builders ----------------------------------------------------------------

const char* history_position_label(int32_t position_group) {
    static const char* const labels[] = {"",          "Teams",        "Catchers",        "First Basemen",
                                         "Second Basemen", "Third Basemen", "Shortstops", "Left Fielders",
                                         "Center Fielders", "Right Fielders"};
    // Groups 1 to 9 have a label. Group 0 and numbers outside the table give an empty text and
    // never null, so the result can go straight into a string.
    return position_group >= 0 && position_group <= 9 ? labels[position_group] : "";
}

// Looks up a sub-league by its position, counted from 0, and returns null for a position the
// league does not have. The caller does not own the result.
SUB_LEAGUE* history_sub_league(LEAGUE& league, int32_t index) {
    if (index < 0 || index >= league.sub_leagues.get_count()) return nullptr;
    SUB_LEAGUE* sub = league.get_sub_league(index);
    // An empty abbreviation is filled with the league's, so the page has something to print. This
    // changes the sub-league object itself and not a copy, so later readers of that object see the
    // filled value too.
    if (sub != nullptr && sub->abbr.is_empty()) sub->abbr = league.abbr;
    return sub;
}

// Gets a template and reports a failed load. A template with neither tokens nor text counts as not
// loaded, just like a null one. Callers have to check for null before setting tokens, though
// append_template accepts it.
TEMPLATES_ENGINE* history_template(const char* file_name, const char* operation) {
    TEMPLATES_ENGINE* tpl = TEMPLATES_ENGINE::get_template(file_name);
    if (tpl == nullptr || (tpl->token_count() == 0 && tpl->get_work_buffer().empty())) {
        const std::string text = std::string(operation) + " - could not load template";
        error_msgbox(text.c_str());
        return nullptr;
    }
    return tpl;
}

namespace {

// The text with every link whose address ends in an empty id ("../players/player_.html": a season without
// that award's winner, a category without a leader) left out, its linked text kept: such a link leads to no
// page.
std::string without_empty_id_links(const std::string& text) {
    static const char empty_id[] = "_.html";
    // The terminating zero of the array is left out of the size, so that exactly the six
    // characters "_.html" are compared.
    constexpr size_t empty_id_size = sizeof empty_id - 1;
    std::string kept;
    size_t at = 0;
    for (;;) {
        const size_t open = text.find("<a ", at);
        // With no further link, or with a tag that never closes, the loop ends and the rest of the
        // text is copied unchanged after it.
        const size_t tag_end = open == std::string::npos ? open : text.find('>', open);
        if (tag_end == std::string::npos) break;
        const size_t href = text.find("href=\"", open);
        const size_t address = href + 6;
        // The href counts only when it lies inside this tag; otherwise the search may have hit the
        // next link's address. If there is none, the wrapped value in address is never used.
        const size_t quote = href < tag_end ? text.find('"', address) : std::string::npos;
        // Only the end of the address matters: "../players/player_.html" ends in "_.html" and is
        // empty, while "../players/player_12.html" ends in "2.html" and is kept. The length test
        // keeps the start of the comparison inside the address.
        const bool empty = quote < tag_end && quote - address >= empty_id_size &&
                           text.compare(quote - empty_id_size, empty_id_size, empty_id) == 0;
        const size_t close = empty ? text.find("</a>", tag_end) : std::string::npos;
        // Reached for a link with a real id and for an empty one without a closing tag. The text
        // up to the end of the opening tag is kept as it is, and the search goes on behind it.
        if (close == std::string::npos) {
            kept.append(text, at, tag_end + 1 - at);
            at = tag_end + 1;
            continue;
        }
        // Copies what stands before the link and then the linked text, leaving out both tags: 'x
        // <a href="p_.html">Bob</a> y' comes out as "x Bob y". The 4 added below is the length of
        // "</a>".
        kept.append(text, at, open - at);
        kept.append(text, tag_end + 1, close - tag_end - 1);
        at = close + 4;
    }
    kept.append(text, at, std::string::npos);
    return kept;
}

}  // namespace

// The way page builders write a filled template. A null template or file is skipped without a
// message, so the result of a failed template load can be passed in directly.
void append_template(TEMPLATES_ENGINE* tpl, FILE* file) {
    if (tpl == nullptr || file == nullptr) return;
    const std::string& filled = tpl->get_work_buffer();
    // A quick test for the usual case: with no empty id followed by a quote there is nothing to
    // strip, and the template writes itself.
    if (filled.find("_.html\"") == std::string::npos) {
        tpl->append_buffer_to_file(file);
        return;
    }
    // The stripped text does not go through the template's own output, so it is converted from
    // code page 1252 to UTF-8 here. Links are removed before the conversion.
    const std::string bytes = cp1252_to_utf8(without_empty_id_links(filled));
    // Moves to the end first, so the text lands behind everything already written to the page.
    std::fseek(file, 0, SEEK_END);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
}

// Halves go away from zero, unlike a plain cast, which cuts: 2.5 gives 3 and -2.5 gives -3.
int32_t history_round(double value) { return static_cast<int32_t>(std::lround(value)); }

std::string history_rate_text(double value) { return average_text(value); }

// Writes a fixed number of decimals, rounded by printf: 3.14159 with 2 decimals gives "3.14". A
// result longer than 47 characters is cut.
std::string history_fixed_text(double value, int32_t decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", static_cast<int>(decimals), value);
    return text;
}

// Fills one batting line. The rates are taken from the record as they stand and not worked out
// from the counts, so the caller has to have them calculated before this call. Each token name
// must match the one in the template.
void set_batting_register_tokens(TEMPLATES_ENGINE& line, const BATTING_STATS& b) {
    const std::pair<const char*, int32_t> counts[] = {{"G", b.g},     {"GS", b.gs}, {"AB", b.ab}, {"R", b.r},
                                                      {"H", b.h},     {"2B", b.d},  {"3B", b.t},  {"HR", b.hr},
                                                      {"RBI", b.rbi}, {"SB", b.sb}, {"CS", b.cs}, {"BB", b.bb},
                                                      {"SO", b.k}};
    for (const auto& [token, value] : counts) line.set_token_number(token, value);
    line.set_token_value("AVG", history_rate_text(b.avg).c_str());
    line.set_token_value("OBP", history_rate_text(b.obp).c_str());
    line.set_token_value("SLG", history_rate_text(b.slg).c_str());
    line.set_token_value("OPS", history_rate_text(b.ops).c_str());
    line.set_token_value("VORP", history_fixed_text(b.vorp, 1).c_str());
}

// The digit after the point counts outs, not tenths: 180 innings and 2 outs give "180.2". Nothing
// is carried over, so the caller passes only the outs left beyond full innings.
std::string history_innings_text(int32_t innings, int32_t outs) {
    return std::to_string(innings) + "." + std::to_string(outs);
}

// Writes a row and the headlines around it. The first headline waits for the first row, so a
// register without rows gets none.
void HISTORY_REGISTER_ROWS::write(TEMPLATES_ENGINE* line) {
    if (rows_ == 0) append_template(TEMPLATES_ENGINE::get_template(headline_), file_);
    append_template(line, file_);
    ++rows_;
    // The repeated headline follows rows 30, 60 and so on, right after the row is written; a
    // register of exactly 30 rows therefore ends with one. The count goes up even when the line is
    // null and nothing was appended.
    if (rows_ % 30 == 0) append_template(TEMPLATES_ENGINE::get_template(headline_add_), file_);
}

// Gives the 26 one-letter texts from "A" to "Z" in upper case, the form in which they then appear
// in file names built from them.
std::vector<ZIRK_STRING> history_letters() {
    std::vector<ZIRK_STRING> letters;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const char text[2] = {c, '\0'};
        letters.emplace_back(text);
    }
    return letters;
}
