// The navigation bars and hint lines the history pages share.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "reports/history/history_reports.h"
#include "reports/templates_engine.h"

namespace {

// A kind of season page: name is the part that goes into the file name of a link, label is what
// the reader sees.
struct PAGE_KIND {
    const char* name;
    const char* label;
};
// Indexed by the page kind, 1 to 9. Slot 0 is a blank filler that keeps numbers and indexes equal.
constexpr PAGE_KIND season_page_kinds[10] = {
    {"", ""},
    {"stats", "Stats & Leaders"},
    {"batters", "Batting Register"},
    {"pitchers", "Pitching Register"},
    {"fielders", "Fielding Register"},
    {"posleaders", "Positional Leaderboards"},
    {"rookies", "Rookies"},
    {"draft", "Drafted Players"},
    {"transactions", "Transactions Log"},
    {"injuries", "Injury Log"},
};

// Indexed by position group. Slot 1 is blank because group 1 is the team page, which the bar
// reaches through the sub-league abbreviations instead.
constexpr const char* position_bar_labels[10] = {"Regular Season", "", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
// These names go into the links, and the labels below are shown for them. Both arrays are indexed
// by the same report number, so they must be changed together.
constexpr const char* player_report_names[4] = {"", "players_by_letter", "players_batting_reg_by_letter",
                                                "players_pitching_reg_by_letter"};
constexpr const char* player_report_labels[4] = {"", "Player Index", "Career Batting Register",
                                                 "Career Pitching Register"};
// Indexed by team report, in step with the labels below. add_team_sub_menu replaces entries 9 and
// 10 with its own link names.
constexpr const char* team_report_names[11] = {"",
                                               "index",
                                               "draft_history",
                                               "starters_positional",
                                               "starters_pitchers",
                                               "batting_register",
                                               "pitching_register",
                                               "batting_leaders",
                                               "pitching_leaders",
                                               "transaction_log",
                                               "injury_log"};
constexpr const char* team_report_labels[11] = {"",         "Team Index", "Draft History", "Positional",
                                                "Pitchers", "Batters",    "Pitchers",      "Batters",
                                                "Pitchers", "Transaction Log", "Injury Log"};

// A filled entry of a bar: the text template for the page shown, the link template for the others.
std::string text_entry(TEMPLATES_ENGINE* text, const char* token, const char* value) {
    // The same template object is filled for entry after entry, so the old values are cleared
    // first. The finished text is returned for placing in a menu and nothing goes to the file yet.
    text->clear_token_values();
    text->set_token_text(token, value);
    return text->get_work_buffer();
}

std::string link_entry(TEMPLATES_ENGINE* link, const std::string& url, const char* value) {
    link->clear_token_values();
    link->set_token_value("URL", url.c_str());
    link->set_token_text("Text", value);
    return link->get_work_buffer();
}

// Builds a numbered token name: "SL", 1 and "ID" give SL1ID. The menus also use it for names such
// as Link3.
std::string sub_league_token(const char* prefix, int32_t index, const char* suffix = "") {
    // Names longer than 31 characters would be cut by snprintf, so prefixes and suffixes have to
    // stay short.
    char text[32];
    std::snprintf(text, sizeof text, "%s%hd%s", prefix, static_cast<short>(index), suffix);
    return text;
}

}  // namespace

// Writes one hint line to the file. Null text counts as empty, and without the template nothing is
// written.
void add_history_hint(FILE* file, const char* text) {
    TEMPLATES_ENGINE* hint = history_template("history_hint_line.tpl", "add_history_hint");
    if (hint == nullptr) return;
    hint->set_token_text("HINT", text != nullptr ? text : "");
    append_template(hint, file);
}

// Writes the bar of a season's pages: one entry per sub-league for the current kind of page, then
// one entry per kind for the current sub-league. The entry for the page being shown is plain text
// and the others are links.
void add_sl_page_sub_menu(FILE* file, LEAGUE& league, int32_t sub_league, int32_t year, int32_t page_kind) {
    const int32_t count = league.sub_leagues.get_count();
    for (int32_t i = 0; i < count; ++i) history_sub_league(league, i);
    const char* operation = "add_sl_page_sub_menu";
    TEMPLATES_ENGINE* menu =
        history_template(count >= 2 ? "history_sl_sub_menu2.tpl" : "history_sl_sub_menu1.tpl", operation);
    TEMPLATES_ENGINE* link = history_template("history_sl_sub_menu_link.tpl", operation);
    TEMPLATES_ENGINE* text = history_template("history_sl_sub_menu_text.tpl", operation);
    // All templates are checked before any is filled, so a missing one means no bar at all and not
    // half of one.
    if (menu == nullptr || link == nullptr || text == nullptr) return;
    const std::string league_id = std::to_string(league.league_id);
    const std::string year_text = std::to_string(year);
    // A kind out of range is turned into an empty name, which keeps the array from being read
    // outside its bounds.
    const char* kind_name = page_kind >= 1 && page_kind <= 9 ? season_page_kinds[page_kind].name : "";
    for (int32_t i = 0; i < count; ++i) {
        const SUB_LEAGUE* sub = league.get_sub_league(i);
        const char* abbr = sub != nullptr ? sub->abbr.c_str() : "";
        // The links keep the kind and year and change the sub-league: batters, league 100,
        // sub-league 1 and 2020 give ../history/sl_batters_100_1_2020.html.
        const std::string entry =
            i == sub_league ? text_entry(text, "Text", abbr)
                            : link_entry(link,
                                         "../history/sl_" + std::string(kind_name) + "_" + league_id + "_" +
                                             std::to_string(i) + "_" + year_text + ".html",
                                         abbr);
        menu->set_token_value(sub_league_token("SL", i).c_str(), entry.c_str());
    }
    for (int32_t k = 1; k <= 9; ++k) {
        std::string entry;
        if (k == page_kind) {
            entry = text_entry(text, "Text", season_page_kinds[k].label);
        } else {
            std::string url;
            // Transactions and injuries are pages of the whole league, so these links carry no
            // sub-league index. League 100 in 2020 gives league_100_transactions_0_2020.html and
            // league_100_injuries_2020.html.
            if (k == 8) url = "../history/league_" + league_id + "_transactions_0_" + year_text + ".html";
            else if (k == 9) url = "../history/league_" + league_id + "_injuries_" + year_text + ".html";
            else
                url = "../history/sl_" + std::string(season_page_kinds[k].name) + "_" + league_id + "_" +
                      std::to_string(sub_league) + "_" + year_text + ".html";
            entry = link_entry(link, url, season_page_kinds[k].label);
        }
        // Each slot from Link1 to Link9 is filled, the current page's included, before the menu is
        // written once.
        menu->set_token_value(("Link" + std::to_string(k)).c_str(), entry.c_str());
    }
    append_template(menu, file);
}

// Writes the bar of the leaderboard pages: the sub-leagues' team pages, the regular season page
// and the positions from catcher to right field. The entry of the page shown is text, the rest are
// links.
void add_leaderboard_sub_menu(FILE* file, LEAGUE& league, SUB_LEAGUE* record, int32_t sub_league,
                              int32_t position_group) {
    // The overview passes a negative index for the whole league. It becomes 0 here, because the
    // index is written into the link of the regular season page.
    if (sub_league < 0) sub_league = 0;
    if (position_group > 9) return;
    // The team page needs an existing sub-league, so a missing record is looked up once more by
    // index, and no bar is written when there is none. The other groups work without a record.
    if (position_group == 1 && record == nullptr) {
        record = history_sub_league(league, sub_league);
        if (record == nullptr) return;
    }
    const int32_t count = league.sub_leagues.get_count();
    for (int32_t i = 0; i < count; ++i) history_sub_league(league, i);
    const char* operation = "add_sl_page_sub_menu";
    TEMPLATES_ENGINE* menu = history_template("history_leaderboard_sub_menu.tpl", operation);
    TEMPLATES_ENGINE* link = history_template("history_leaderboard_sub_menu_link.tpl", operation);
    TEMPLATES_ENGINE* text = history_template("history_leaderboard_sub_menu_text.tpl", operation);
    TEMPLATES_ENGINE* delim = history_template("history_leaderboard_sub_menu_delim.tpl", operation);
    TEMPLATES_ENGINE* block = history_template(count >= 2 ? "history_leaderboard_sub_menu_sl_links2.tpl"
                                                          : "history_leaderboard_sub_menu_sl_links1.tpl",
                                               operation);
    if (menu == nullptr || link == nullptr || text == nullptr || delim == nullptr || block == nullptr) return;
    const std::string league_id = std::to_string(league.league_id);
    for (int32_t i = 0; i < count; ++i) {
        // The delimiter is set on reaching the second sub-league, so a league with a single one
        // gets none.
        if (i == 1) menu->set_token_value("Delim", delim->get_work_buffer().c_str());
        const SUB_LEAGUE* sub = league.get_sub_league(i);
        const char* abbr = sub != nullptr ? sub->abbr.c_str() : "";
        // An abbreviation is plain text on that sub-league's own team page alone. On a position
        // page the same sub-league stays a link, for example
        // ../history/league_100_1_1_leaderboards.html for league 100, sub-league 1, group 1.
        const std::string entry =
            i == sub_league && position_group == 1
                ? text_entry(text, "Text", abbr)
                : link_entry(link, "../history/league_" + league_id + "_" + std::to_string(i) + "_1_leaderboards.html",
                             abbr);
        menu->set_token_value(sub_league_token("SL", i).c_str(), entry.c_str());
    }
    // Group 0 is the regular season page itself, so it is shown as text there. From the other
    // pages the link carries the current sub-league index.
    const std::string season =
        position_group == 0
            ? text_entry(text, "Text", position_bar_labels[0])
            : link_entry(link, "../history/league_" + league_id + "_" + std::to_string(sub_league) + "_0_leaderboards.html",
                         position_bar_labels[0]);
    menu->set_token_value("Link0", season.c_str());
    block->clear_token_values();
    block->set_token_number("LEAGUEID", league.league_id);
    // Gives the block both the abbreviation and the id of each sub-league, as ABBR0 and SL0ID for
    // the first. A sub-league that isn't found leaves its pair unset.
    for (int32_t i = 0; i < count; ++i) {
        const SUB_LEAGUE* sub = league.get_sub_league(i);
        if (sub == nullptr) continue;
        block->set_token_text(sub_league_token("ABBR", i).c_str(), sub->abbr.c_str());
        block->set_token_number(sub_league_token("SL", i, "ID").c_str(), sub->id);
    }
    // The block goes into the menu as finished text, so it must be filled completely before this
    // line.
    menu->set_token_value("SLLINKS", block->get_work_buffer().c_str());
    // Starts at 2 because group 0 has been placed as Link0 and group 1 is covered by the
    // sub-league entries. The position links name sub-league 0: group 5 of league 100 is
    // ../history/league_100_0_5_leaderboards.html.
    for (int32_t g = 2; g <= 9; ++g) {
        const std::string entry =
            g == position_group
                ? text_entry(text, "Text", position_bar_labels[g])
                : link_entry(link, "../history/league_" + league_id + "_0_" + std::to_string(g) + "_leaderboards.html",
                             position_bar_labels[g]);
        menu->set_token_value(("Link" + std::to_string(g)).c_str(), entry.c_str());
    }
    append_template(menu, file);
}

// Writes the row of letters for one of the player reports, with the current letter as plain text.
// The links stay within the same report and change the letter.
void add_player_menu(FILE* file, LEAGUE& league, int32_t player_report, std::string letter) {
    const char* operation = "add_player_menu";
    TEMPLATES_ENGINE* menu = history_template("history_player_sub_menu.tpl", operation);
    TEMPLATES_ENGINE* link = history_template("history_player_sub_menu_link.tpl", operation);
    TEMPLATES_ENGINE* text = history_template("history_player_sub_menu_text.tpl", operation);
    TEMPLATES_ENGINE* delim = history_template("history_player_sub_menu_delim.tpl", operation);
    if (menu == nullptr || link == nullptr || text == nullptr || delim == nullptr) return;
    // The letter may arrive in either case. It is raised here because it is compared exactly with
    // the entries of history_letters, and a mismatch would leave the current letter as a link.
    letter = upper_case(letter);
    const char* report = player_report >= 1 && player_report <= 3 ? player_report_names[player_report] : "";
    const std::vector<ZIRK_STRING> letters = history_letters();
    std::string bar;
    bar.reserve(2048);
    // The delimiter is the same between all letters, so its text is fetched once ahead of the
    // loop.
    const std::string delimiter = delim->get_work_buffer();
    for (size_t i = 0; i < letters.size(); ++i) {
        // Added before each letter but the first, so the bar neither starts nor ends with a
        // delimiter.
        if (i > 0) bar += delimiter;
        const std::string shown = letters[i].c_str();
        if (shown == letter) {
            bar += text_entry(text, "Letter", shown.c_str());
            continue;
        }
        link->clear_token_values();
        link->set_token_number("League_ID", league.league_id);
        link->set_token_text("Letter", shown.c_str());
        // The link template receives the letter in both cases, so it can use one for the file name
        // and the other for display.
        link->set_token_text("Letter_Lower", lower_case(shown).c_str());
        link->set_token_text("Report", report);
        bar += link->get_work_buffer();
    }
    menu->set_token_value("Menu", bar.c_str());
    append_template(menu, file);
}

// Writes the choice among the three player reports. It complements add_player_menu: here the
// letter stays and the report changes. The letter goes into the links as given, without a change
// of case.
void add_players_by_letter_sub_menu(FILE* file, LEAGUE& league, int32_t player_report, std::string letter) {
    TEMPLATES_ENGINE* menu = TEMPLATES_ENGINE::get_template("history_players_by_letter_sub_menu2.tpl");
    TEMPLATES_ENGINE* link = TEMPLATES_ENGINE::get_template("history_players_by_letter_sub_menu2_link.tpl");
    TEMPLATES_ENGINE* text = TEMPLATES_ENGINE::get_template("history_players_by_letter_sub_menu2_text.tpl");
    if (menu == nullptr || link == nullptr || text == nullptr) return;
    for (int32_t r = 1; r <= 3; ++r) {
        std::string entry;
        if (r == player_report) {
            entry = text_entry(text, "Text", player_report_labels[r]);
        } else {
            link->clear_token_values();
            link->set_token_number("League_ID", league.league_id);
            link->set_token_text("Letter", letter.c_str());
            link->set_token_text("Report", player_report_names[r]);
            link->set_token_text("Text", player_report_labels[r]);
            entry = link->get_work_buffer();
        }
        menu->set_token_value(sub_league_token("Link", r).c_str(), entry.c_str());
    }
    append_template(menu, file);
}

// Splits the team bar into rows of nearly equal length and returns the length of each. No teams
// give no rows.
std::vector<int32_t> history_team_bar_rows(int32_t teams) {
    std::vector<int32_t> rows;
    if (teams <= 0) return rows;
    // Up to 20 teams fit in one row. Beyond that, teams / 20 + 1 keeps a row below 20: 30 teams
    // give 2 rows of 15.
    const int32_t row_count = teams < 21 ? 1 : teams / 20 + 1;
    const int32_t per_row = teams / row_count;
    // The division drops the remainder, which ends up in a further, shorter row: 40 teams give
    // row_count 3 and per_row 13, so the rows are 13, 13, 13 and 1. per_row is at least 1 here, so
    // the loop ends.
    for (int32_t left = teams; left > 0; left -= per_row) rows.push_back(left < per_row ? left : per_row);
    return rows;
}

// Writes the bar of all teams, each row as a separate copy of the menu template. With a year of 1
// or more the links lead to that year; otherwise they lead to the given team report.
void add_team_menu(FILE* file, LEAGUE& league, const TEAM* current, int32_t team_report, int32_t year) {
    const char* operation = "add_team_menu";
    TEMPLATES_ENGINE* menu = history_template("history_teams_sub_menu.tpl", operation);
    TEMPLATES_ENGINE* text = history_template("history_teams_sub_menu_text.tpl", operation);
    TEMPLATES_ENGINE* delim = history_template("history_teams_sub_menu_delim.tpl", operation);
    TEMPLATES_ENGINE* link =
        history_template(year >= 1 ? "history_teams_sub_menu_link2.tpl" : "history_teams_sub_menu_link.tpl", operation);
    if (menu == nullptr || text == nullptr || delim == nullptr || link == nullptr) return;
    // The list is held in a local vector, so sorting it leaves the league's own order alone.
    std::vector<TEAM*> teams = league.team_list();
    // Sorted by the name, though the bar shows abbreviations, so the visible texts may look
    // unsorted. The comparison is by character code, and the id settles equal names so that the
    // order is the same on each run.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        const int order = std::strcmp(a->name.c_str(), b->name.c_str());
        if (order != 0) return order < 0;
        return a->team_id < b->team_id;
    });
    const std::vector<int32_t> rows = history_team_bar_rows(static_cast<int32_t>(teams.size()));
    // The first row's length serves for all rows, since just the last can be shorter.
    const int32_t per_row = rows.empty() ? 0 : rows.front();
    const std::string delimiter = delim->get_work_buffer();
    const char* report = team_report >= 1 && team_report <= 10 ? team_report_names[team_report] : "";
    std::string row;
    int32_t in_row = 0;
    for (const TEAM* team : teams) {
        // A full row is written when the next team arrives, not when it fills up. With 30 teams
        // the first row goes out at the 16th team and the second after the loop, so no empty row
        // follows.
        if (in_row == per_row && in_row > 0) {
            menu->set_token_value("Menu", row.c_str());
            append_template(menu, file);
            row.clear();
            in_row = 0;
        }
        if (in_row > 0) row += delimiter;
        // Compared by pointer, so current must be the league's own team object. Null marks no
        // team, and all entries become links.
        if (team == current) {
            row += text_entry(text, "Team_Name", team->abbr.c_str());
        } else {
            link->clear_token_values();
            link->set_token_number("Team_ID", team->team_id);
            link->set_token_text("Team_Name", team->abbr.c_str());
            link->set_token_text("TITLE", get_name(*team, true).c_str());
            if (year >= 1) link->set_token_value("Year", std::to_string(static_cast<int16_t>(year)).c_str());
            else link->set_token_text("Report", report);
            row += link->get_work_buffer();
        }
        ++in_row;
    }
    // Writes the last row, which the loop leaves pending. A league without teams reaches this too
    // and gets one menu with an empty bar.
    menu->set_token_value("Menu", row.c_str());
    append_template(menu, file);
}

// Writes the reports available for one team, with the current one as plain text. with_logs chooses
// the menu template and the number of entries together, 10 or 8, because the last two are the
// transaction and injury logs.
void add_team_sub_menu(FILE* file, const TEAM& team, int32_t team_report, bool with_logs, std::string log_suffix) {
    TEMPLATES_ENGINE* menu =
        TEMPLATES_ENGINE::get_template(with_logs ? "history_teams_sub_menu2.tpl" : "history_teams_sub_menu3.tpl");
    TEMPLATES_ENGINE* link = TEMPLATES_ENGINE::get_template("history_teams_sub_menu2_link.tpl");
    TEMPLATES_ENGINE* text = TEMPLATES_ENGINE::get_template("history_teams_sub_menu2_text.tpl");
    if (menu == nullptr || link == nullptr || text == nullptr) return;
    const int32_t last = with_logs ? 10 : 8;
    for (int32_t r = 1; r <= last; ++r) {
        std::string entry;
        if (r == team_report) {
            entry = text_entry(text, "Text", team_report_labels[r]);
        } else {
            std::string report = team_report_names[r];
            // The two logs use link names of their own with the caller's suffix: a suffix of _2020
            // gives transactions_0_2020 and injuries_2020. The suffix has no effect on reports 1
            // to 8.
            if (r == 9) report = "transactions_0" + log_suffix;
            if (r == 10) report = "injuries" + log_suffix;
            link->clear_token_values();
            link->set_token_number("Team_ID", team.team_id);
            link->set_token_text("Report", report.c_str());
            link->set_token_text("Text", team_report_labels[r]);
            entry = link->get_work_buffer();
        }
        menu->set_token_value(sub_league_token("Link", r).c_str(), entry.c_str());
    }
    append_template(menu, file);
}
