// The report page resolver's tables, tested in order: the first pattern found decides.
#include "browser/report_links.h"

#include <cctype>

#include "browser/help_download.h"
#include "mytools/text_fields.h"

namespace {

// A row of a group: the pattern, the writer, and how its arguments come from the numbers. Each argument is
// 1..4 for n1..n4, 0 for "not given" (-1), or a fixed value below -100 (-100 - value). `needs` lists the
// numbers that must be above 0 (bits 1..4) and those that must be given (bits 5..8 for n1..n4).
struct ROW {
    // Patterns are in lower case because resolve_report_link lowers the link before it searches. A
    // capital letter here would never match.
    const char* pattern;
    // The name is the contract with the installed writer. write_report_page handles a few names
    // itself and looks the others up with find_report_maker, so a name changed here must change
    // there too.
    const char* operation;
    // A shorter list is filled up with zeros, which mean "not given": {N1} resolves to n1 followed
    // by four times -1.
    int32_t args[5];
    int32_t needs = 0;
};

// Counted from 1 so that 0, the value of an omitted entry, stays free for "not given".
constexpr int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4;
// Holds for v from -1 upwards. fixed(10) is -110 and resolves to 10, and fixed(0) is -100 and
// resolves to 0. fixed(-1) is -99, above the range of fixed values, so it falls to the "not given"
// branch, which gives the same -1.
constexpr int32_t fixed(int32_t v) { return -100 - v; }
// A POS bit refuses 0 as well as a missing number, while a GIVEN bit lets 0 through.
constexpr int32_t POS1 = 1 << 1, POS2 = 1 << 2, POS3 = 1 << 3, POS4 = 1 << 4, GIVEN2 = 1 << 6, GIVEN3 = 1 << 7;

// The order matters where one pattern contains another: "_potential_ratings_report.html" stands
// before "_ratings_report.html", "_all_transactions" before "_transactions", and the batting,
// pitching and fielding rows before "_stats". The empty pattern takes whatever is left, so it must
// stay last; a row after it would never be reached.
constexpr ROW team_rows[] = {
    {"_batting_stats_", "make_team_batting_stats_page", {N1, N2, N3}, GIVEN2 | GIVEN3},
    {"_pitching_stats_", "make_team_pitching_stats_page", {N1, N2, N3}, GIVEN2 | GIVEN3},
    {"_fielding_stats", "make_team_fielding_stats_page", {N1}},
    {"_potential_ratings_report.html", "make_team_potential_ratings_report", {N1, fixed(-1)}},
    {"_ratings_report.html", "make_team_ratings_report", {N1, fixed(-1)}},
    {"_roster_page.html", "make_team_roster_page", {N1}},
    {"_schedule", "make_team_schedule_page", {N1, N2}},
    {"_stats", "make_team_stats_page", {N1}},
    {"_all_transactions", "news", {fixed(10), N1, N2, N3}},
    {"_transactions", "news", {fixed(9), N1, N2, N3}},
    {"_news", "news", {fixed(11), N1, fixed(0), fixed(0)}},
    {"_injuries", "news", {fixed(12), N1, fixed(0), fixed(0)}},
    {"_development", "news", {fixed(13), N1, fixed(0), fixed(0)}},
    {"_financial_report.html", "make_team_financial_report", {N1}},
    {"_personnel.html", "make_team_personnel_page", {N1}},
    {"_top_prospects.html", "make_team_top_prospects_page", {N1}},
    {"_minor_league_system.html", "make_team_minor_league_system_report", {N1}},
    {"_player_salary_report.html", "make_team_player_salary_report", {N1}},
    {"_positional_strength_overview.html", "make_team_positional_strength_page", {N1}},
    {"", "make_team_home_page", {N1}},
};

// For "history" and "news" the first argument is the page type, and the link's numbers follow from
// the second on. The injuries row leaves the third argument at -1 and puts n2 in the fourth.
constexpr ROW team_history_rows[] = {
    {"_index.html", "history", {fixed(76), N1}},
    {"_draft_history.html", "history", {fixed(78), N1}},
    {"_starters_positional.html", "history", {fixed(79), N1}},
    {"_starters_pitchers.html", "history", {fixed(80), N1}},
    {"_batting_register.html", "history", {fixed(81), N1}},
    {"_pitching_register.html", "history", {fixed(82), N1}},
    {"_batting_leaders.html", "history", {fixed(83), N1}},
    {"_pitching_leaders.html", "history", {fixed(84), N1}},
    {"_injuries_", "news", {fixed(3), N1, fixed(-1), N2}},
    {"_transactions_", "news", {fixed(2), N1, N2, N3}},
};

// Each pattern starts with the prefix that selected this group and none contains another, so the
// order of these rows is free. The division row is the only one to fill all five arguments.
constexpr ROW sub_league_rows[] = {
    {"history/sl_stats_", "history", {fixed(64), N1, N2, N3}},
    {"history/sl_batters_", "history", {fixed(65), N1, N2, N3}},
    {"history/sl_pitchers_", "history", {fixed(66), N1, N2, N3}},
    {"history/sl_fielders_", "history", {fixed(67), N1, N2, N3}},
    {"history/sl_posleaders_", "history", {fixed(68), N1, N2, N3}},
    {"history/sl_rookies_", "history", {fixed(69), N1, N2, N3}},
    {"history/sl_draft_", "history", {fixed(70), N1, N2, N3}},
    {"history/sl_division_", "history", {fixed(71), N1, N2, N3, N4}},
    {"history/sl_award_winners_", "history", {fixed(72), N1, N2}},
    {"history/sl_custom_award_winners_", "history", {fixed(74), N1, N2}},
    {"history/sl_golden_glove_award_winners_", "history", {fixed(73), N1, N2}},
};

// "_1_leaderboards.html" must come before "_leaderboards.html": a name ending in
// "_2_1_leaderboards.html" is type 87, but one ending in "_-1_-1_leaderboards.html" has a minus
// before the 1, misses that row and becomes type 54. The "_all_..._index.html" rows stand before
// the general "_index.html" for the same reason.
constexpr ROW league_history_rows[] = {
    {"history/index.html", "history", {fixed(52)}},
    {"_all_players_index.html", "history", {fixed(60), N1}},
    {"_players_by_letter_", "history", {fixed(61), N1}},
    {"_players_batting_reg_by_letter_", "history", {fixed(62), N1}},
    {"_players_pitching_reg_by_letter_", "history", {fixed(63), N1}},
    {"_all_teams_index.html", "history", {fixed(75), N1}},
    {"_all_managers_index.html", "history", {fixed(85), N1}},
    {"_1_leaderboards.html", "history", {fixed(87), N1, N2, N3}},
    {"_leaderboards.html", "history", {fixed(54), N1, N2, N3}},
    {"_leaderboard_season_", "history", {fixed(55), N1, N2, N3}},
    {"_leaderboard_career_", "history", {fixed(56), N1, N2, N3}},
    {"_awards.html", "history", {fixed(57), N1}},
    {"_accomplishments_", "history", {fixed(58), N1, N2}},
    {"_hall_of_fame_inductees.html", "history", {fixed(59), N1}},
    {"_index.html", "history", {fixed(53), N1}},
    {"_transactions_", "news", {fixed(0), N1, N2, N3}},
    {"_injuries_", "news", {fixed(1), N1, fixed(-1), N2}},
    {"_all_managers_leaders.html", "history", {fixed(86), N1}},
};

// Longer names come before the patterns they contain: "_positional_strength_overview_teams.html"
// before "_teams.html", "_top_players_page.html" before "_players_", "_news_" before "_news",
// "_injuries_report" before "_injuries", and "_upcoming_free_agents_report" before
// "_free_agents_report". A new row has to be checked against both its neighbours above and those
// below.
constexpr ROW league_rows[] = {
    {"_home.html", "make_league_home_page", {N1}},
    {"_scores.html", "make_league_scores_page", {N1, fixed(0), fixed(0), fixed(0)}},
    {"_positional_strength_overview_teams.html", "make_league_positional_strength_teams_report", {N1}},
    {"_positional_strength_overview_positions.html", "make_league_positional_strength_positions_report", {N1}},
    {"_scores_", "make_league_scores_page", {N1, N2, N3, N4}, POS2 | POS3 | POS4},
    {"_standings.html", "make_league_standings_report", {N1}},
    {"_stats.html", "make_league_stats_page", {N1}},
    {"_teams.html", "make_league_teams_page", {N1}},
    {"_players.html", "make_league_players_page", {N1}},
    {"_top_players_page.html", "make_league_top_players_report", {N1}},
    {"_players_", "make_league_players_page", {N1}},
    {"_history.html", "make_league_history_page", {N1}},
    {"_batting_report.html", "make_league_batting_report", {N1}},
    {"_pitching_report.html", "make_league_pitching_report", {N1}},
    {"_fielding_report.html", "make_league_fielding_report", {N1}},
    {"_schedule_evaluation.html", "make_league_schedule_evaluation_report", {N1}},
    {"_all_transactions", "news", {fixed(5), N1, N2, N3}},
    {"_transactions", "news", {fixed(4), N1, N2, N3}},
    {"_news_", "make_league_news_article_page", {N1, N2}},
    {"_news", "news", {fixed(6), N1, fixed(0), fixed(0)}},
    {"_injuries_report", "make_league_injuries_report", {N1}},
    {"_injuries", "news", {fixed(7), N1, fixed(0), fixed(0)}},
    {"_draft_log_", "news", {fixed(8), N1, N2, N3}},
    {"_schedule_grid", "make_schedule_grid_report", {N1}},
    {"_upcoming_free_agents_report", "make_league_free_agents_report", {N1, fixed(1), N2}},
    {"_free_agents_report", "make_league_free_agents_report", {N1, fixed(0), N2}},
    {"_rookie_draft_pool_batter_report", "make_league_draft_pool_report", {fixed(1), N1, N2}},
    {"_rookie_draft_pool_pitcher_report", "make_league_draft_pool_report", {fixed(0), N1, N2}},
    {"_team_power_rankings_page.html", "make_league_power_rankings_report", {N1, fixed(0)}},
    {"_available_coaches_page.html", "make_league_available_coaches_report", {N1}},
    {"_team_vs_team.html", "make_league_team_vs_team_report", {N1}},
    {"_top_prospects.html", "make_league_top_prospects_report", {N1}},
    {"_trading_block.html", "make_league_trading_block_report", {N1}},
    {"_waiver_wire_block.html", "make_league_waiver_wire_report", {N1}},
    {"_top_minor_league_systems.html", "make_league_top_systems_report", {N1}},
    {"_top_game_performances.html", "make_league_top_performances_report", {N1}},
    {"_financial_report.html", "make_league_financial_report", {N1}},
};

// Searches only from `from` on, so folder names earlier in the link cannot match a row. The
// request is written only after a row's needs are met; on false it is left as it was.
template <size_t N>
bool match_group(const ROW (&rows)[N], const std::string& text, size_t from, const int32_t n[4], const char* folder,
                 REPORT_REQUEST& request) {
    for (const ROW& row : rows) {
        const size_t at = row.pattern[0] == '\0' ? from : text.find(row.pattern, from);
        if (at == std::string::npos) continue;
        for (int32_t i = 1; i <= 4; ++i) {
            // A missing number ends the whole search instead of trying later rows. Otherwise a
            // "_batting_stats_" link without its second number would slip through to "_stats" and
            // open a different page.
            if ((row.needs & (1 << i)) && n[i - 1] <= 0) return false;
            if ((row.needs & (1 << (i + 4))) && n[i - 1] < 0) return false;
        }
        request.operation = row.operation;
        request.folder = folder;
        for (int32_t a = 0; a < 5; ++a) {
            // 1..4: the link's n-th number; -100 and below: the fixed value -100 - source; else not given.
            const int32_t source = row.args[a];
            request.args[a] = source >= 1 && source <= 4 ? n[source - 1] : source <= -100 ? -100 - source : -1;
        }
        return true;
    }
    return false;
}

// The static inside the function is built on first use, so a writer can be installed at any point
// of the program's start. Until then the slot holds an empty function, and calling that throws, so
// a caller has to test it first.
REPORT_PAGE_WRITER& writer_slot() {
    static REPORT_PAGE_WRITER writer;
    return writer;
}

}  // namespace

void install_report_page_writer(REPORT_PAGE_WRITER writer) { writer_slot() = std::move(writer); }
// Gives a reference to the slot itself, so a later install also changes what a kept reference
// calls.
const REPORT_PAGE_WRITER& report_page_writer() { return writer_slot(); }

// The folder and name prefix picks the group, and the group's answer is final: when it refuses, no
// later test is tried. Each path that returns false leaves the request at its defaults.
bool resolve_report_link(const std::string& link, REPORT_REQUEST& request) {
    request = REPORT_REQUEST();
    if (link.empty()) return false;
    std::string text = link;
    // The cast is needed because tolower is undefined for negative values, which a plain char
    // above 127 may have.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    int32_t n[4] = {-1, -1, -1, -1};
    parse_four_numbers(text.c_str(), n[0], n[1], n[2], n[3]);
    // For pages that take one number. A 0 is accepted; only a missing number is refused.
    auto simple = [&](const char* operation, const char* folder, bool needs_n1) {
        if (needs_n1 && n[0] < 0) return false;
        request.operation = operation;
        request.folder = folder;
        request.args[0] = n[0];
        return true;
    };
    size_t at = 0;
    if (text.find("box_scores/game_box_") != std::string::npos) return simple("box_score", "box_scores", true);
    if (text.find("game_logs/log_") != std::string::npos) return simple("make_game_log_page", "game_logs", true);
    if ((at = text.find("teams/team_")) != std::string::npos)
        return n[0] >= 0 && match_group(team_rows, text, at, n, "teams", request);
    if (text.find("players/player_") != std::string::npos) return simple("make_player_report", "players", true);
    if (text.find("coaches/coach_") != std::string::npos) return simple("make_coach_report", "coaches", true);
    if (text.find("coaches/human_manager_") != std::string::npos)
        return simple("make_human_manager_report", "coaches", true);
    // Must be tested before "history/team_", which is a prefix of this pattern and would send the
    // link to the wrong table.
    if (text.find("history/team_year_") != std::string::npos) {
        request.operation = "history";
        request.folder = "history";
        request.args[0] = 77;
        request.args[1] = n[0];
        request.args[2] = n[1];
        return true;
    }
    if ((at = text.find("history/team_")) != std::string::npos) {
        if (!match_group(team_history_rows, text, at, n, "history", request)) return false;
        // With only one number after the club, that number belongs in the fourth argument, as in
        // the injuries row. Numbers 5 and 2020 first give {2, 5, 2020, -1} and become {2, 5, -1,
        // 2020}.
        if (request.args[0] == 2 && n[2] < 0) request.args[2] = -1, request.args[3] = n[1];
        return true;
    }
    // The search starts at the prefix, not behind it, because the rows' patterns include it.
    if ((at = text.find("history/sl_")) != std::string::npos)
        return match_group(sub_league_rows, text, at, n, "history", request);
    if ((at = text.find("history/")) != std::string::npos) {
        if (!match_group(league_history_rows, text, at, n, "history", request)) return false;
        // Types 61 to 63 are the by-letter pages. ".html" has five characters, so the sixth from
        // the end is the letter: "..._by_letter_a.html" gives "a". The size test keeps the
        // unsigned subtraction from wrapping.
        if (request.args[0] >= 61 && request.args[0] <= 63 && text.size() >= 6)
            request.letter = text.substr(text.size() - 6, 1);
        return true;
    }
    if ((at = text.find("leagues/league_")) != std::string::npos) {
        if (n[0] < 0 || !match_group(league_rows, text, at, n, "leagues", request)) return false;
        const size_t players = text.find("_players_", at);
        // Both tests are needed: "_players.html" shares the operation but has no letter, and
        // "_top_players_page.html" contains "_players_" but has another operation. The 9 is the
        // length of "_players_", so "league_100_players_b.html" gives "b".
        if (request.operation == "make_league_players_page" && players != std::string::npos &&
            players + 9 < text.size())
            request.letter = text.substr(players + 9, 1);
        return true;
    }
    // Stands before the table below, where "help_index.html" would match "help_" and get -1 for
    // both numbers instead of 0.
    if (text.find("help_index.html") != std::string::npos || text.find("toc.html") != std::string::npos) {
        request.operation = "help_id_page";
        request.folder = "help";
        request.args[0] = 0;
        request.args[1] = 0;
        return true;
    }
    // "../help/" comes last so that it takes only names no other row knows: "../help/toc_3.html"
    // becomes help_id_page with 0 and 3, while a name without a known pattern becomes manual_page.
    const struct {
        const char* pattern;
        const char* operation;
    } help_rows[] = {{"toc_", "help_id_page"},    {"help_", "help_id_page"}, {"helpb_", "help_page"},
                     {"helpx_", "helpx_page"},    {"index.html", "make_news_index_page"},
                     {"../help/", "manual_page"}};
    for (const auto& row : help_rows) {
        if (text.find(row.pattern) == std::string::npos) continue;
        request.operation = row.operation;
        // Compared as strings because == on two char pointers would compare addresses.
        request.folder = std::string(row.pattern) == "index.html" ? "" : "help";
        if (std::string(row.pattern) == "toc_") request.args[0] = 0, request.args[1] = n[0];
        if (std::string(row.pattern) == "help_") request.args[0] = -1, request.args[1] = -1;
        return true;
    }
    // A link into the online manual shows the manual's page of that name, written from its template here.
    const std::string manual = help_download_settings().base_address;
    // Without the test for empty, an unset address would be found in every link and turn each one
    // left over into a manual page.
    if (!manual.empty() && text.find(manual) != std::string::npos) {
        request.operation = "manual_page";
        request.folder = "help";
        return true;
    }
    return false;
}
