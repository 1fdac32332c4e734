// The league and team text logs as pages: dated entries grouped under their dates newest first, paged by
// month or by ten draft rounds with a menu of the other pages, or the whole log on one page.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "database/txt_file_cache.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "model/world/world_state.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/ui_services.h"
#include "reports/report_blocks.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"
#include "zirk/text_file.h"

// Set to 1 by convert_txt_news_file_to_html when a page has too many pieces. That function never
// sets it back to 0, so after several pages it tells whether at least one of them was too long.
uint8_t report_page_too_long = 0;

namespace {

// A piece is one date or round heading, one entry or one group footer, so this measures the number
// of template parts and not the bytes. A page of exactly 2000 pieces is still within the limit.
constexpr int32_t TOO_LONG_PIECES = 2000;

// The kind selects how a log is read, where its page goes and which header it gets, mostly through
// the three predicates below. A new kind has to be placed in each of them.
enum PAGE_KIND : int32_t {
    KIND_LEAGUE_CURRENT,
    KIND_TEAM_CURRENT,
    KIND_LEAGUE_TRANSACTIONS,
    KIND_TEAM_TRANSACTIONS,
    KIND_LEAGUE_YEAR_TRANSACTIONS,
    KIND_TEAM_YEAR_TRANSACTIONS,
    KIND_LEAGUE_YEAR_INJURIES,
    KIND_TEAM_YEAR_INJURIES,
    KIND_DRAFT_LOG,
};


// Describes one log type and its page. Where the page form has no ".html", the name is only a
// stem, and the converter adds the month and year or the draft group once it knows them.
struct LOG_KIND {
    const char* log;       // printf form of the log's name (id, year)
    const char* page;      // printf form of the page's name
    const char* tpl;       // the page template
    const char* title;
    const char* empty;
    PAGE_KIND kind;
};

// The type number used by callers is the index into this table, so the order is fixed, and the
// range checks on 0 to 13 must follow its length. The template names of the month-paged and draft
// entries must end in "_page.tpl", because the names of their link and delimiter templates are
// derived from them.
const LOG_KIND LOG_KINDS[] = {
    {"league_%d_transactions_%d.txt", "league_%d_transactions_%d_%d.html", "history_news_file_league_transactions_page.tpl",
     "Major Transactions", "No major transactions in history file yet", KIND_LEAGUE_YEAR_TRANSACTIONS},
    {"league_%d_injuries_%d.txt", "league_%d_injuries_%d.html", "history_news_file_leagues_page.tpl", "Injuries ",
     "No injuries in history file yet", KIND_LEAGUE_YEAR_INJURIES},
    {"team_%d_transactions_%d.txt", "team_%d_transactions_%d_%d.html", "history_news_file_team_transactions_page.tpl",
     "Major Transactions", "No major transactions in history file yet", KIND_TEAM_YEAR_TRANSACTIONS},
    {"team_%d_injuries_%d.txt", "team_%d_injuries_%d.html", "history_news_file_team_page.tpl", "Injuries ",
     "No injuries in history file yet", KIND_TEAM_YEAR_INJURIES},
    {"league_%d_transactions.txt", "league_%d_transactions", "news_file_league_transactions_page.tpl",
     "Major Transactions", "No major transactions", KIND_LEAGUE_TRANSACTIONS},
    {"league_%d_all_transactions.txt", "league_%d_all_transactions", "news_file_league_all_transactions_page.tpl",
     "All Transactions", "No transactions", KIND_LEAGUE_TRANSACTIONS},
    {"league_%d_news.txt", "league_%d_news.html", "news_file_leagues_page.tpl", "News", "No news", KIND_LEAGUE_CURRENT},
    {"league_%d_injuries.txt", "league_%d_injuries.html", "news_file_leagues_page.tpl", "Injuries", "No injuries",
     KIND_LEAGUE_CURRENT},
    {"league_%d_draft_log.txt", "league_%d_draft_log_", "news_file_league_draft_log_page.tpl", " Draft Log",
     "No picks made yet!", KIND_DRAFT_LOG},
    {"team_%d_transactions.txt", "team_%d_transactions", "news_file_teams_transactions_page.tpl", "Major Transactions",
     "No major transactions", KIND_TEAM_TRANSACTIONS},
    {"team_%d_all_transactions.txt", "team_%d_all_transactions", "news_file_teams_all_transactions_page.tpl",
     "All Transactions", "No transactions", KIND_TEAM_TRANSACTIONS},
    {"team_%d_news.txt", "team_%d_news.html", "news_file_teams_page.tpl", "News", "No news", KIND_TEAM_CURRENT},
    {"team_%d_injuries.txt", "team_%d_injuries.html", "news_file_teams_page.tpl", "Injuries", "No injuries",
     KIND_TEAM_CURRENT},
    {"team_%d_development.txt", "team_%d_development.html", "news_file_teams_page.tpl", "Development Update",
     "No Updates", KIND_TEAM_CURRENT},
};

// Also decides what the id passed by the caller means: a team id for these kinds, a league id for
// the others.
bool is_team_kind(PAGE_KIND kind) {
    return kind == KIND_TEAM_CURRENT || kind == KIND_TEAM_TRANSACTIONS || kind == KIND_TEAM_YEAR_TRANSACTIONS ||
           kind == KIND_TEAM_YEAR_INJURIES;
}
// The draft log is left out because its pages are cut by rounds and not by months. The code tests
// for it separately.
bool is_month_paged(PAGE_KIND kind) {
    return kind == KIND_LEAGUE_TRANSACTIONS || kind == KIND_TEAM_TRANSACTIONS || kind == KIND_LEAGUE_YEAR_TRANSACTIONS ||
           kind == KIND_TEAM_YEAR_TRANSACTIONS;
}
// These kinds take their log by year, are written to the history folder and get the history
// header.
bool is_history_kind(PAGE_KIND kind) {
    return kind == KIND_LEAGUE_YEAR_TRANSACTIONS || kind == KIND_TEAM_YEAR_TRANSACTIONS ||
           kind == KIND_LEAGUE_YEAR_INJURIES || kind == KIND_TEAM_YEAR_INJURIES;
}

// A dated line: eight digits, a tab at the ninth character.
bool read_dated_line(const char* line, int32_t& year, int32_t& month, int32_t& day) {
    // The length is tested first, so that the ninth character can be read. "20240315", a tab and
    // some text give year 2024, month 3 and day 15. The three results are set only when the line
    // is accepted.
    if (std::strlen(line) < 9 || line[8] != '\t') return false;
    for (int32_t i = 0; i < 8; ++i)
        if (line[i] < '0' || line[i] > '9') return false;
    year = (line[0] - '0') * 1000 + (line[1] - '0') * 100 + (line[2] - '0') * 10 + (line[3] - '0');
    month = (line[4] - '0') * 10 + (line[5] - '0');
    day = (line[6] - '0') * 10 + (line[7] - '0');
    return true;
}

// The number is read from the eighth character on, the place after a tab, a five-letter word and a
// space: a line such as "Round 12" behind a tab gives 12. A shorter line, or one with no number
// there, gives 0.
int32_t pick_round(const char* line) { return std::strlen(line) > 7 ? std::atoi(line + 7) : 0; }
// The search starts behind the first character. The test for an empty line keeps it from starting
// past the end of the text.
bool is_supplemental(const char* line) { return line[0] != '\0' && std::strstr(line + 1, "Supp") != nullptr; }

// A group is the round divided by 10, so group 0 covers rounds 1 to 9 and group 1 rounds 10 to 19.
// Later groups stop at the highest round: group 2 with 25 rounds gives "R20-R25". Group 0 is
// "R1-R9" even in a shorter draft.
std::string group_label(int32_t group, int32_t highest) {
    const int32_t first = group == 0 ? 1 : 10 * group;
    int32_t last = 10 * group + 9;
    if (group > 0 && last > highest) last = highest;
    return "R" + std::to_string(first) + "-R" + std::to_string(last);
}

}  // namespace

// For the types whose page form ends in ".html" this is the full file name, for the others only
// its stem. An unknown type gives an empty name.
std::string txt_news_page_name(int32_t type, int32_t id, int16_t page, int16_t year, int16_t mode) {
    if (type < 0 || type > 13) return "";
    const LOG_KIND& kind = LOG_KINDS[type];
    if (kind.kind == KIND_DRAFT_LOG) {
        const DATABASE* db = gs_game_database;
        if (year < 1) page = -1;
        year = static_cast<int16_t>(db != nullptr && db->world != nullptr ? db->world->current_date.year : 0);
    }
    char name[160];
    // These two page forms take three numbers, with the month in the middle. Type 0 with id 100,
    // month 4 and year 2023 gives "league_100_transactions_4_2023.html" in paged mode. In other
    // modes the month is 0, so the page gets a name of its own.
    if (type == 0 || type == 2) {
        std::snprintf(name, sizeof name, kind.page, id, mode == NEWS_PAGE_PAGED ? page : 0, year);
    } else {
        // Some of these forms use only the id. The year is then a surplus argument, which snprintf
        // ignores.
        std::snprintf(name, sizeof name, kind.page, id, year);
    }
    return name;
}

// A paged page reads its log twice: first to find the months or draft groups for the menu and to
// choose which one to show, then to build the entries. The file name and title may depend on that
// choice, so they are completed between the two passes.
ZIRK_STRING convert_txt_news_file_to_html(int32_t type, int32_t id, int16_t page, int16_t year, int16_t mode) {
    // The log is read from its file below, so what the cache still holds has to be written out
    // before that.
    if (gs_txt_file_cache != nullptr) gs_txt_file_cache->flush_txt_file_cache();
    if (type < 0 || type > 13) {
        error_msgbox("convert_txt_news_file_to_html - unknown txt file type");
        return ZIRK_STRING();
    }
    if (gs_game_database == nullptr) return ZIRK_STRING();
    DATABASE& db = *gs_game_database;
    const LOG_KIND& kind = LOG_KINDS[type];
    const bool team_kind = is_team_kind(kind.kind);
    TEAM* team = team_kind ? db.get_team(id) : nullptr;
    // A team page takes its league from the team. Either pointer may stay null, and the header
    // code further down provides for that.
    LEAGUE* league = team_kind ? (team != nullptr ? db.get_league(team->league_id) : nullptr) : db.get_league(id);
    const int32_t world_year = db.world != nullptr ? db.world->current_date.year : 0;
    if (kind.kind == KIND_DRAFT_LOG) {
        // The year has to be tested before the next line replaces it with the world's year. Page
        // -1 asks for the last draft group in the log.
        if (year < 1) page = -1;
        year = static_cast<int16_t>(world_year);
    }

    char name[160];
    std::snprintf(name, sizeof name, kind.log, id, year);
    const std::string log_name = name;
    std::string page_name = txt_news_page_name(type, id, page, year, mode);
    // The draft title in the table starts with a space, so that the year can go in front of it, as
    // in "2024 Draft Log".
    std::string title = kind.kind == KIND_DRAFT_LOG ? std::to_string(world_year) + kind.title : kind.title;

    const bool paged_kind = is_month_paged(kind.kind) || kind.kind == KIND_DRAFT_LOG;
    TEMPLATES_ENGINE* link = nullptr;
    TEMPLATES_ENGINE* delim = nullptr;
    if (paged_kind) {
        // For example "news_file_league_draft_log_page.tpl" is cut to
        // "news_file_league_draft_log", which leads to the "_link.tpl" and "_delim.tpl" templates
        // of the same name.
        std::string stem = kind.tpl;
        stem.erase(stem.size() - std::strlen("_page.tpl"));
        link = TEMPLATES_ENGINE::get_template((stem + "_link.tpl").c_str());
        delim = TEMPLATES_ENGINE::get_template((stem + "_delim.tpl").c_str());
    }
    TEMPLATES_ENGINE* page_tpl = TEMPLATES_ENGINE::get_template(kind.tpl);
    // Leaves before the log or the target file is opened, so there is nothing to close here.
    if (page_tpl == nullptr) return ZIRK_STRING();
    add_head_bits(page_tpl);
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::get_template("news_file_data_header.tpl");
    TEMPLATES_ENGINE* line_tpl = TEMPLATES_ENGINE::get_template("news_file_data_line.tpl");
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::get_template("news_file_data_footer.tpl");

    const FOLDER* log_folder = db.get_folder(team_kind ? LEAGUE_FOLDER_TXT_TEAMS : LEAGUE_FOLDER_TXT_LEAGUES);
    // The history test comes first, so a team's yearly page goes to the history folder and not to
    // the team pages.
    const FOLDER* page_folder = db.get_folder(is_history_kind(kind.kind) ? LEAGUE_FOLDER_HTML_HISTORY
                                              : team_kind                 ? LEAGUE_FOLDER_HTML_TEAMS
                                                                          : LEAGUE_FOLDER_HTML_LEAGUES);
    TEXT_FILE* log = nullptr;
    // A log that doesn't exist is normal and gives a page with the "nothing yet" text. A log that
    // exists but can't be opened is a failure, which the return value reports at the end.
    bool log_unreadable = false;
    if (log_folder != nullptr && log_folder->file_exists(log_name.c_str())) {
        log = TEXT_FILE::open(*log_folder, log_name.c_str(), TEXT_FILE::MODE_READ);
        log_unreadable = log == nullptr;
    }
    // The buffer is static and so shared by all calls, which means that two calls must not
    // overlap. Each line read replaces the one before, so text that is needed longer has to be
    // copied out.
    static char line[4096];

    // The pre-pass of a paged page: the months (or draft groups) the logs hold, and the menu of them.
    int32_t show_month = 0;
    // These stay 0 when the pre-pass doesn't run. A whole transactions log on one page therefore
    // gets a name ending in "_0_0.html" where the form is a stem.
    int32_t show_year = 0;
    int32_t show_group = 0;
    int32_t highest_round = 0;
    if (mode == NEWS_PAGE_PAGED && paged_kind && link != nullptr && delim != nullptr && log != nullptr) {
        std::vector<int32_t> months;
        std::vector<int32_t> years;
        std::vector<int32_t> groups;
        int32_t last_month = -1;
        int32_t last_year = -1;
        int32_t last_group = -1;
        while (log->read_line(line, sizeof line)) {
            if (kind.kind == KIND_DRAFT_LOG) {
                // Picks are the lines that start with a tab. Other lines of the draft log are
                // passed over in both passes.
                if (line[0] != '\t') continue;
                const int32_t round = pick_round(line);
                if (round > highest_round) highest_round = round;
                // A group is added when it differs from that of the line before, so rounds 1 to 25
                // in order give the groups 0, 1 and 2. This counts on the picks standing in round
                // order: a group that came back later would be in the menu twice.
                if (round / 10 != last_group) {
                    last_group = round / 10;
                    groups.push_back(last_group);
                }
            } else {
                int32_t y = 0, m = 0, d = 0;
                if (!read_dated_line(line, y, m, d)) continue;
                // Year and month are compared together, so April 2023 followed directly by April
                // 2024 makes two menu entries. The entries of one month must stand together in the
                // log to be listed once.
                if (m != last_month || y != last_year) {
                    last_month = m;
                    last_year = y;
                    months.push_back(m);
                    years.push_back(y);
                }
            }
        }
        // Back to the start of the log for the main pass.
        close_text_file(&log);
        log = TEXT_FILE::open(*log_folder, log_name.c_str(), TEXT_FILE::MODE_READ);
        std::string menu;
        if (kind.kind == KIND_DRAFT_LOG) {
            // Without a request the last group in the log is shown. Here 0 is a valid request, as
            // it stands for rounds 1 to 9, and only a negative page means no choice.
            if (!groups.empty()) show_group = groups.back();
            if (page >= 0) show_group = page;
            for (size_t i = 0; i < groups.size(); ++i) {
                if (i > 0) menu += delim->get_work_buffer();
                link->clear_token_values();
                link->set_token_number("ID", id);
                link->set_token_number("Month", groups[i]);
                link->set_token_value("Month_Name", group_label(groups[i], highest_round).c_str());
                link->set_token_number("Year", world_year);
                menu += link->get_work_buffer();
            }
            // The same limits as in group_label, so that the title agrees with the menu: group 1
            // with 15 rounds becomes "Round 10 - Round 15".
            const int32_t first = show_group == 0 ? 1 : 10 * show_group;
            int32_t last = 10 * show_group + 9;
            if (show_group > 0 && last > highest_round) last = highest_round;
            title += " Round " + std::to_string(first) + " - Round " + std::to_string(last);
        } else {
            if (!months.empty()) {
                // Entries are added at the end of a log, so its last month is the newest and is
                // the one shown by default.
                show_month = months.back();
                show_year = years.back();
            }
            // A month is only used together with a year. If either is missing, the newest month
            // stays chosen.
            if (page > 0 && year > 0) {
                show_month = page;
                show_year = year;
            }
            for (size_t i = 0; i < months.size(); ++i) {
                if (i > 0) menu += delim->get_work_buffer();
                link->clear_token_values();
                link->set_token_number("ID", id);
                link->set_token_number("Month", months[i]);
                link->set_token_value("Month_Name", get_month_string(months[i], false).c_str());
                link->set_token_number("Year", years[i]);
                menu += link->get_work_buffer();
            }
            if (show_month > 0) title += std::string(" ") + get_month_string(show_month, false).c_str();
            if (show_year > 0) title += " " + std::to_string(show_year);
        }
        page_tpl->set_token_value("MENU", menu.c_str());
    }
    // This has to wait for the pre-pass, which settles the month or group. League 100 with April
    // 2024 becomes "league_100_transactions_4_2024.html", and draft group 1 becomes
    // "league_100_draft_log_1.html".
    if (page_name.find(".html") == std::string::npos && page_name.find(".HTML") == std::string::npos) {
        if (kind.kind == KIND_DRAFT_LOG)
            page_name += std::to_string(show_group) + ".html";
        else
            page_name += "_" + std::to_string(show_month) + "_" + std::to_string(show_year) + ".html";
    }

    // Without a folder or a target file the page is still put together but not written, and the
    // function returns an empty name.
    FILE* out = page_folder != nullptr ? page_tpl->open_target_file(page_name.c_str(), *page_folder) : nullptr;

    // The main pass: date groups newest first (each group in file order), or draft rounds in file order.
    std::string current;
    // While the dated logs are read, current holds the group being built and older the finished
    // groups, newest first.
    std::string older;
    current.reserve(16384);
    older.reserve(16384);
    int32_t pieces = 0;
    bool any_heading = false;
    std::string last_key;
    int32_t alternate = 1;
    // Adds one entry to the current group. The row style switches between 1 and 2, and each new
    // heading sets it back to 1, so every group starts with the same style.
    auto append_line = [&](const char* text) {
        line_tpl->clear_token_values();
        line_tpl->set_token_value("LINE", alternate == 1 ? "1" : "2");
        line_tpl->set_token_value("NEWS_TEXT", text);
        current += line_tpl->get_work_buffer();
        alternate = alternate == 1 ? 2 : 1;
        ++pieces;
    };
    while (log != nullptr && log->read_line(line, sizeof line)) {
        if (kind.kind == KIND_DRAFT_LOG) {
            if (line[0] != '\t') continue;
            const int32_t round = pick_round(line);
            // Group 1 lets rounds 10 to 19 through. Group 0 runs from 0 to 9, so picks whose round
            // reads as 0 are shown there.
            if (mode != NEWS_PAGE_COMPLETE && (round < 10 * show_group || round > 10 * show_group + 9)) continue;
            // Picks belong under the same heading as long as they begin with the same 11
            // characters, or with the whole first line of the group if that is shorter. The empty
            // key makes the first pick open a heading.
            if (last_key.empty() || std::strncmp(line, last_key.c_str(), last_key.size()) != 0) {
                // The footer closes the group before, so there is none to write ahead of the first
                // heading.
                if (any_heading) {
                    current += footer->get_work_buffer();
                    ++pieces;
                }
                header->clear_token_values();
                const std::string heading = is_supplemental(line) ? "Supplemental Round 1" : "Round " + std::to_string(round);
                header->set_token_value("DATE", heading.c_str());
                current += header->get_work_buffer();
                ++pieces;
                last_key.assign(line, std::min<size_t>(11, std::strlen(line)));
                any_heading = true;
                alternate = 1;
            }
            // Leaves out the tab that marks the line as a pick.
            append_line(line + 1);
            continue;
        }
        int32_t y = 0, m = 0, d = 0;
        if (!read_dated_line(line, y, m, d)) continue;
        if (is_month_paged(kind.kind) && mode != NEWS_PAGE_COMPLETE && (m != show_month || y != show_year)) continue;
        // The logs that aren't paged by month are shown whole, in the paged as well as the
        // complete mode. In another mode no line passes, and the page gets the "nothing yet" text.
        if (!is_month_paged(kind.kind) && mode != NEWS_PAGE_COMPLETE && mode != NEWS_PAGE_PAGED) continue;
        const std::string key(line, 8);
        if (key != last_key) {
            // A new date puts the finished group in front of the older ones. With dates A, B and
            // C, older becomes A at the start of B and B A at the start of C, and the end of the
            // pass puts C in front. Clearing older before the swap is what leaves current empty
            // for the next group.
            if (any_heading) {
                current += footer->get_work_buffer();
                current += older;
                older.clear();
                std::swap(current, older);
                ++pieces;
            }
            CALENDAR_DATE date;
            // The arguments go in the order month, year, day.
            date.set_date(m, y, d);
            header->clear_token_values();
            header->set_token_value("DATE", report_date_text(date, 8).c_str());
            current += header->get_work_buffer();
            ++pieces;
            last_key = key;
            any_heading = true;
            alternate = 1;
        }
        // The eight digits and the tab are dropped, since the heading already shows the date.
        append_line(line + 9);
    }
    std::string news;
    // The last group has no heading after it to close it, so it gets its footer here. If there was
    // no heading at all, no entry passed and news stays empty.
    if (any_heading) {
        current += footer->get_work_buffer();
        ++pieces;
        // The draft branch never fills older, so current already holds all the rounds in file
        // order.
        if (kind.kind == KIND_DRAFT_LOG) {
            news = current;
        } else {
            current += older;
            news = current;
        }
    }
    if (news.empty()) news = "<tr><td>" + html_text(kind.empty) + "</td></tr>";
    page_tpl->set_token_value("NEWS", news.c_str());
    page_tpl->set_token_text("TITLE", title.c_str());

    // Colours and the page header.
    if (!team_kind) {
        // Without a league the name is empty and the colours are fixed ones, white text on dark
        // blue.
        page_tpl->set_token_text("LEAGUE_NAME", league != nullptr ? league->name.c_str() : "");
        page_tpl->set_token_value("LEAGUE_BG_COLOR", league != nullptr ? colour_text(league->get_background_color()).c_str() : "#15203E");
        page_tpl->set_token_value("LEAGUE_FG_COLOR", league != nullptr ? colour_text(league->get_text_color()).c_str() : "#FFFFFF");
    } else if (team != nullptr) {
        page_tpl->set_token_value("TEAM_BG_COLOR", colour_text(get_background_color(*team)).c_str());
        page_tpl->set_token_value("TEAM_FG_COLOR", colour_text(get_text_color(*team)).c_str());
        page_tpl->set_token_number("TEAM_ID", team->team_id);
    }
    if (is_history_kind(kind.kind)) {
        TEMPLATES_ENGINE* history = TEMPLATES_ENGINE::get_template("page_header_history.tpl");
        LEAGUE* shown = league;
        // A history page whose own league is missing, or has an id below 1, shows the current
        // league in its header instead.
        if (shown == nullptr || shown->league_id < 1) shown = db.get_league(gs_current_league_id);
        if (shown != nullptr) {
            history->set_token_number("LEAGUE_ID", shown->league_id);
            history->set_token_text("LEAGUE_ABBR", shown->abbr.c_str());
            history->set_token_text("LEAGUE_NAME", shown->name.c_str());
            ZIRK_STRING logo;
            shown->get_logo_file_name(logo, true);
            history->set_numbered_image_tokens(logo.c_str(), "LEAGUE_LOGO_");
            const std::string fg = colour_text(shown->get_text_color());
            const std::string bg = colour_text(shown->get_background_color());
            for (const char* token : {"LEAGUE_FG_COLOR", "FG_COLOR"}) history->set_token_value(token, fg.c_str());
            for (const char* token : {"LEAGUE_BG_COLOR", "BG_COLOR"}) history->set_token_value(token, bg.c_str());
        }
        // The second logo and its link are the team's on a team page. On a league page the league
        // takes that place as well.
        if (team != nullptr) {
            history->set_numbered_image_tokens(get_logo_file_name(*team, true).c_str(), "SECOND_LOGO_");
            history->set_token_value("SECOND_URL_PREFIX", "../teams/team_");
            history->set_token_number("SECOND_ID", team->team_id);
            history->set_token_value("SECOND_URL_SUFFIX", ".html");
            history->set_token_text("SECOND_LOGO_TITLE", get_full_name(*team, true).c_str());
            const std::string fg = colour_text(get_text_color(*team));
            const std::string bg = colour_text(get_background_color(*team));
            // This has to come after the league's colours: FG_COLOR and BG_COLOR were set from the
            // league above, and here the team's replace them, while the LEAGUE_ tokens keep the
            // league's.
            for (const char* token : {"TEAM_FG_COLOR", "FG_COLOR"}) history->set_token_value(token, fg.c_str());
            for (const char* token : {"TEAM_BG_COLOR", "BG_COLOR"}) history->set_token_value(token, bg.c_str());
            // The name is the one for the year of the page, which may differ from the team's name
            // today.
            history->set_token_text("TITLE", (std::string(get_historical_name(*team, year, true).c_str()) + " " +
                                              std::to_string(year)).c_str());
        } else if (shown != nullptr) {
            ZIRK_STRING logo;
            shown->get_logo_file_name(logo, true);
            history->set_numbered_image_tokens(logo.c_str(), "SECOND_LOGO_");
            history->set_token_value("SECOND_URL_PREFIX", "../leagues/league_");
            history->set_token_number("SECOND_ID", shown->league_id);
            history->set_token_value("SECOND_URL_SUFFIX", "_home.html");
            history->set_token_text("SECOND_LOGO_TITLE", shown->name.c_str());
            history->set_token_text("TITLE", (std::string(shown->name.c_str()) + " " + std::to_string(year)).c_str());
        }
        history->set_token_text("SUBTITLE", title.c_str());
        history->set_token_value("DATE", report_date_text(report_world_date(), 2).c_str());
        // The finished header goes into the page as one token, so all its own tokens have to be
        // set before this.
        page_tpl->set_token_value("PAGE_HEADER_HISTORY", history->get_work_buffer().c_str());
    } else if (team_kind) {
        fill_team_page_header(page_tpl, title.c_str(), team);
    } else {
        fill_league_page_header(league, page_tpl, title.c_str());
    }
    set_page_footer(*page_tpl);

    const bool log_opened = log != nullptr;
    if (out != nullptr) {
        page_tpl->write_buffer_to_target_file(out);
        page_tpl->close_target_file(out);
    }
    if (log != nullptr) close_text_file(&log);
    // Comes after the last use of the templates fetched above, and their pointers should not be
    // used beyond this point. The page name is a string of its own and is still valid for the
    // return.
    release_templates_after_page();
    if (pieces > TOO_LONG_PIECES) report_page_too_long = 1;
    (void)log_opened;
    // An empty result means that no page file could be opened or that an existing log could not be
    // read. In the second case a page may have been written all the same, with the "nothing yet"
    // text.
    if (out == nullptr || log_unreadable) return ZIRK_STRING();
    return ZIRK_STRING(page_name.c_str());
}
