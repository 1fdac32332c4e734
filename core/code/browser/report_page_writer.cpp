// The browser's report links written on demand by the report makers: a followed link's request names the
// maker and its numbers (report_links.h); the page is written now into its report folder and shown.
#include "browser/report_page_writer.h"

#include <filesystem>
#include <string>

#include "browser/browser_panel.h"
#include "browser/report_links.h"
#include "framework/panel_frame.h"
#include "database/database.h"
#include "reports/report_makers.h"
#include "zirk/folder.h"

namespace {

// The path of a report folder of the loaded world, or "" when it has none.
std::string report_folder_path(LEAGUE_FOLDER which) {
    const FOLDER* folder = gs_game_database != nullptr ? gs_game_database->get_folder(which) : nullptr;
    return folder != nullptr && folder->get_path() != nullptr ? folder->get_path() : "";
}

// A maker may answer a name with its folder in front: the file name alone.
std::string without_folder(const std::string& name) {
    const size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The request's numbers as a maker reads them: the id, then its further numbers in the maker's own order.
REPORT_ARGS maker_args(const REPORT_REQUEST& request) {
    REPORT_ARGS args;
    args.id = request.args[0];
    args.a = request.args[1];
    args.b = request.args[2];
    args.c = request.args[3];
    // The draft pool's maker takes (batters, league, first row): its file belongs to the league.
    if (request.operation == "make_league_draft_pool_report") {
        args.id = request.args[1];
        args.a = request.args[0];
        args.b = request.args[2];
        args.c = 0;
    }
    if (!request.letter.empty()) args.letter = request.letter.c_str();
    return args;
}

// The history page of a request, with every number its file name carries (history_reports.h names the
// files): the report type, then the club for a club's pages, else the league and the page's own numbers.
// The link's numbers come without their sign; the names' only negative numbers are "no sub-league" and "no
// position group" of the league history screen's leaderboards ("league_<id>_-1_-1_leaderboards.html", read
// as group 1, which no other page of type 54 has: a group 1 name is the teams' page, type 87) and the year
// "-1" of a sub-league's pages over all its seasons (read as 1, which no season is).
HISTORY_REPORT_REQUEST history_request(const REPORT_REQUEST& request) {
    HISTORY_REPORT_REQUEST history;
    const int32_t type = request.args[0];
    const int32_t* n = request.args + 1;
    const auto year = [](int32_t read) { return read == 1 ? -1 : read; };
    history.report_type = type;
    if (type >= 76 && type <= 84) {
        history.team_id = n[0];
        if (type == 77) history.year = year(n[1]);
        return history;
    }
    history.league_id = n[0];
    switch (type) {
        case 54:
            history.sub_league_id = n[2] == 1 ? -1 : n[1];
            history.category = n[2] == 1 ? -1 : n[2];
            break;
        case 87:
            history.sub_league_id = n[1];
            history.category = 1;
            break;
        case 55:
        case 56:
            history.category = n[1];
            history.statistic = n[2];
            break;
        case 58: history.index = n[1]; break;
        case 71:
            history.sub_league_id = n[1];
            history.division_id = n[2];
            history.year = year(n[3]);
            break;
        case 72:
        case 73:
        case 74: history.sub_league_id = n[1]; break;
        default:
            if (type >= 64 && type <= 70) {
                history.sub_league_id = n[1];
                history.year = year(n[2]);
            }
            break;
    }
    return history;
}

std::string write_report_page(const REPORT_REQUEST& request, std::string& folder) {
    if (gs_game_database == nullptr) return "";
    const std::string& operation = request.operation;
    std::string written;
    LEAGUE_FOLDER where = LEAGUE_FOLDER_HTML;
    if (operation == "make_game_log_page") {
        written = make_game_log_page(request.args[0]).c_str();
        where = LEAGUE_FOLDER_HTML_GAME_LOGS;
    } else if (operation == "news") {
        written = convert_txt_news_file_to_html(request.args[0], request.args[1],
                                                static_cast<int16_t>(request.args[2] < 0 ? 0 : request.args[2]),
                                                static_cast<int16_t>(request.args[3] < 0 ? 0 : request.args[3]),
                                                NEWS_PAGE_PAGED)
                      .c_str();
        // The log's kind puts the page among the history, the club or the league pages.
        where = LEAGUE_FOLDER_HTML_LEAGUES;
        for (LEAGUE_FOLDER candidate : {LEAGUE_FOLDER_HTML_HISTORY, LEAGUE_FOLDER_HTML_TEAMS}) {
            const std::string path = report_folder_path(candidate);
            if (!written.empty() && !path.empty() && std::filesystem::exists(path + "/" + written)) where = candidate;
        }
    } else if (operation == "history") {
        HISTORY_REPORT_REQUEST history = history_request(request);
        written = make_history_report(request.letter.c_str(), history).c_str();
        where = LEAGUE_FOLDER_HTML_HISTORY;
    } else if (find_report_maker(operation.c_str()) != nullptr) {
        const REPORT_ARGS args = maker_args(request);
        LEAGUE_FOLDER maker_folder = LEAGUE_FOLDER_HTML;
        if (report_file_name(operation.c_str(), args, &maker_folder).c_str()[0] == '\0') return "";
        written = run_report_maker(operation.c_str(), args).c_str();
        where = maker_folder;
    } else if (operation == "box_score") {
        // Box scores are written when their game ends: the page as it stands (or the missing page's stand-in).
        written = "game_box_" + std::to_string(request.args[0]) + ".html";
        where = LEAGUE_FOLDER_HTML_BOX_SCORES;
    } else {
        return "";
    }
    if (written.empty()) return "";
    const std::string path = report_folder_path(where);
    if (!path.empty()) folder = path;
    return without_folder(written);
}

}  // namespace

void install_report_makers_as_page_writer() { install_report_page_writer(write_report_page); }

BROWSER_PANEL* show_report_page_in_frame(PANEL_FRAME* frame, LEAGUE_FOLDER folder, const std::string& name,
                                         int32_t height, int32_t width) {
    if (frame == nullptr || name.empty()) return nullptr;
    const std::string path = report_folder_path(folder);
    if (path.empty()) return nullptr;
    const std::string file = without_folder(name);
    auto* panel = new BROWSER_PANEL(path, width > 0 ? width : frame->get_centre_width() - 1,
                                    height > 0 ? height : frame->get_centre_height(), frame, BROWSER_PANEL_PLAIN, file);
    frame->add_child(panel, true);
    return panel;
}
