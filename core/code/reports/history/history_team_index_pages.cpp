// The pages that lead into a team's history: its season-by-season index and the league's index of every
// franchise that played in it.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "mytools/number_texts.h"
#include "reports/history/history_reports.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// Walks the team's histories from the front and returns the first entry for the year, passing over
// null entries. A result of nullptr means the year has no entry, which the index page takes as no
// playoffs and no title, not as an error.
const TEAM_HISTORY* season_record(const TEAM& team, int32_t year) {
    for (int32_t i = 0; i < team.histories().get_count(); ++i) {
        const auto* record = team.histories().get_as<TEAM_HISTORY>(i);
        if (record != nullptr && record->year == year) return record;
    }
    return nullptr;
}

// Digit groups of a 64-bit sum: -1234567 gives "-1,234,567".
std::string thousands_text(int64_t value) {
    // The negation is done on the unsigned value because the lowest int64_t has no positive
    // counterpart in int64_t, so a plain -value would overflow there.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string text;
    // Room for the digits, the commas and a sign: seven digits reserve 7 + 2 + 1 = 10, just the
    // length of "-1,234,567".
    text.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) text += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, this one included, are a multiple of
        // three. For 1234567 that is at i = 1 (six left) and i = 4 (three left); i > 0 keeps
        // 123456 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

}  // namespace

// Turns a team id into its team and league, or returns nullptr when there is no database, the id
// lies outside 1 to the number of teams, or the team or its league is not found. The league
// pointer is written on success alone, and a caller that does not need it can pass nullptr.
TEAM* find_history_team(int32_t team_id, LEAGUE** league) {
    if (gs_game_database == nullptr || team_id < 1 || team_id > gs_game_database->teams.get_count()) return nullptr;
    TEAM* team = gs_game_database->get_team(team_id);
    if (team == nullptr) return nullptr;
    LEAGUE* found = gs_game_database->get_league(team->league_id);
    // A team without a league counts as not found, so a caller that gets a team may use its league
    // without a check of its own.
    if (found == nullptr) return nullptr;
    if (league != nullptr) *league = found;
    return team;
}

// Gives the first and last year to show, both inclusive. It reads only the two ends of the
// histories, so it relies on them being stored from oldest to newest. With entries for 2005 to
// 2017 in a league now in 2030, an inactive team gets 2005 to 2017 and an active one 2005 to 2030.
void history_team_span(const TEAM& team, const LEAGUE& league, int32_t& first, int32_t& last) {
    const auto* oldest = team.histories().get_as<TEAM_HISTORY>(0);
    // A team that has no history entry yet starts at the league's first season.
    first = oldest != nullptr ? oldest->year : league.get_first_season_year();
    last = league.season_year;
    const auto* newest = team.histories().get_as<TEAM_HISTORY>(team.histories().get_count() - 1);
    if (team.inactive != 0 && newest != nullptr) last = newest->year;
}

// Both menus must get the same team_report, the number of the page being written: 1 for the index,
// 5 and 6 for the batting and pitching registers, 7 and 8 for the batting and pitching leaders.
void add_history_team_menus(FILE* file, LEAGUE& league, TEAM& team, int32_t team_report) {
    add_team_menu(file, league, &team, team_report, 0);
    add_team_sub_menu(file, team, team_report, false, "");
}

// Writes one row per year of the team's span and adds up the totals in the same pass, then puts
// them into the closing template. It returns false before anything is written when the file is
// null or the team is not found.
bool make_history_team_index_page(FILE* file, int32_t team_id) {
    LEAGUE* league = nullptr;
    TEAM* team = file != nullptr ? find_history_team(team_id, &league) : nullptr;
    if (team == nullptr) return false;
    int32_t first = 0, last = 0;
    history_team_span(*team, *league, first, last);
    add_history_team_menus(file, *league, *team, 1);
    append_template(TEMPLATES_ENGINE::get_template("history_team_index_table_start.tpl"), file);
    append_template(TEMPLATES_ENGINE::get_template("history_team_index_headline.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_team_index_line.tpl");
    HISTORY_ROW_SHADE shade;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    // The sums are 64-bit because long histories outgrow 32 bits: 1,000 seasons of 3,000,000
    // spectators make 3,000,000,000, above the int32_t limit of 2,147,483,647.
    int64_t wins = 0, losses = 0, expected_wins = 0, expected_losses = 0, playoffs = 0, championships = 0;
    int64_t attendance = 0, balance = 0;
    for (int32_t year = first; year <= last; ++year) {
        const HISTORY_TEAM_SEASON season = load_history_team_season(*team, year);
        const TEAM_HISTORY* record = season_record(*team, year);
        // Expected wins come from runs scored, runs allowed and games. Expected losses are the
        // rest, so the two add up to the games played: 162 games with 90 expected wins show 90-72,
        // and 95 real wins then give a Diff of 5.
        const int32_t ew = history_expected_wins(season.batting.r, season.pitching.r, season.g);
        const int32_t el = season.g - ew;
        // The total row takes its average, ERA and BABIP from these two running sums and not from
        // a mean of the yearly rates, so each season has to be added here.
        PLAYER::accumulate_batting(batting, season.batting);
        PLAYER::accumulate_pitching(pitching, season.pitching);
        const bool made = record != nullptr && record->made_playoffs != 0;
        const bool won = record != nullptr && record->won_playoffs != 0;
        wins += season.w;
        losses += season.l;
        expected_wins += ew;
        expected_losses += el;
        playoffs += made ? 1 : 0;
        championships += won ? 1 : 0;
        attendance += season.attendance;
        balance += season.balance;
        // The same line template serves all the years, so the last year's values are cleared
        // before the new ones go in.
        line->clear_token_values();
        line->set_token_number("Year", year);
        line->set_token_number("Team_ID", team->team_id);
        line->set_token_number("W", season.w);
        line->set_token_number("L", season.l);
        line->set_token_value("WPct", history_rate_text(season.pct).c_str());
        line->set_token_text("Finish", get_ordinal_string(season.place).c_str());
        line->set_token_text("GB", history_half_games_text(season.gb).c_str());
        line->set_token_value("ExpRecord", (std::to_string(ew) + "-" + std::to_string(el)).c_str());
        line->set_token_number("Diff", season.w - ew);
        line->set_token_value("Avg", history_rate_text(season.batting.avg).c_str());
        line->set_token_value("ERA", history_fixed_text(season.pitching.era, 2).c_str());
        line->set_token_value("BABIP", history_rate_text(season.pitching.babip).c_str());
        line->set_token_value("Playoffs", made ? "X" : " ");
        line->set_token_value("Champion", won ? "X" : " ");
        line->set_token_text("Attendance", format_thousands(season.attendance).c_str());
        line->set_token_text("Payroll", gs_game_database->get_money_string(season.payroll).c_str());
        line->set_token_text("Balance", gs_game_database->get_money_string(season.balance).c_str());
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_team_index_table_end.tpl");
    end->set_token_value("TotalW", std::to_string(wins).c_str());
    end->set_token_value("TotalL", std::to_string(losses).c_str());
    // With no win and no loss the division would be 0 / 0, which is not a number, so the
    // percentage is set only when there is a decision. The cast makes it a floating-point
    // division; in integers 81 / 162 would be 0.
    if (wins + losses > 0)
        end->set_token_value("TotalWPct", history_rate_text(static_cast<double>(wins) / (wins + losses)).c_str());
    end->set_token_value("TotalExpRecord", (std::to_string(expected_wins) + "-" + std::to_string(expected_losses)).c_str());
    end->set_token_value("TotalDiff", std::to_string(wins - expected_wins).c_str());
    end->set_token_value("TotalAvg", history_rate_text(batting.avg).c_str());
    end->set_token_value("TotalERA", history_fixed_text(pitching.era, 2).c_str());
    end->set_token_value("TotalBABIP", history_rate_text(pitching.babip).c_str());
    end->set_token_value("TotalPlayoffs", std::to_string(playoffs).c_str());
    end->set_token_value("TotalChampion", std::to_string(championships).c_str());
    end->set_token_value("TotalAttendance", thousands_text(attendance).c_str());
    // Payroll is not summed over the years, so its total cell gets only a non-breaking space.
    end->set_token_value("TotalPayroll", "&nbsp;");
    end->set_token_value("TotalBalance", thousands_text(balance).c_str());
    append_template(end, file);
    return true;
}

// Picks the league's franchises once, sorts them, and then runs the same table code over the list
// for active and for inactive teams.
bool make_history_all_teams_index_page(FILE* file, int32_t league_id) {
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr) return false;
    std::vector<TEAM*> candidates;
    for (int32_t i = 0; i < gs_game_database->teams.get_count(); ++i) {
        TEAM* team = gs_game_database->teams.get_as<TEAM>(i);
        // Membership is decided by having played in the league, not by the team's present
        // league_id, so a franchise that has since moved to another league is still listed.
        // All-star teams are left out.
        if (team == nullptr || team->allstar_team != 0 || !has_played_in_league(*team, league_id)) continue;
        candidates.push_back(team);
    }
    // Names are compared byte by byte, so capitals sort before small letters. Equal names fall
    // back to team_id, which keeps their order fixed.
    std::stable_sort(candidates.begin(), candidates.end(), [](const TEAM* a, const TEAM* b) {
        const int order = std::strcmp(a->name.c_str(), b->name.c_str());
        if (order != 0) return order < 0;
        return a->team_id < b->team_id;
    });
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("history_all_teams_table_start.tpl");
    TEMPLATES_ENGINE* headline = TEMPLATES_ENGINE::get_template("history_all_teams_headline.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_all_teams_line.tpl");
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_all_teams_table_end.tpl");
    // Writes one complete table. The templates are shared between the calls, hence the clearing
    // before each use, while the row shading starts afresh with each table.
    auto table = [&](const char* title, bool inactive) {
        start->clear_token_values();
        append_template(start, file);
        headline->clear_token_values();
        headline->set_token_text("Title", title);
        append_template(headline, file);
        HISTORY_ROW_SHADE shade;
        for (TEAM* team : candidates) {
            if ((team->inactive != 0) != inactive) continue;
            TEAM_SEASON_TOTALS record;
            sum_franchise_record(*team, league_id, record);
            // Current means active and still in this league. A team that now plays in another
            // league stands in the active table too, but is not current here, and get_last_season
            // is told so.
            const bool current = team->league_id == league_id && team->inactive == 0;
            line->clear_token_values();
            line->set_token_value("Years", (std::to_string(get_first_season(*team, league_id)) + "-" +
                                            std::to_string(get_last_season(*team, league_id, current)))
                                               .c_str());
            line->set_token_value("Record", (std::to_string(record.w) + "-" + std::to_string(record.l)).c_str());
            line->set_token_value("WinPct", history_rate_text(record.pct).c_str());
            // The totals record carries the playoff and championship counts in streak and
            // magic_number.
            line->set_token_number("Playoffs", record.streak);
            line->set_token_number("Champion", record.magic_number);
            ZIRK_STRING names;
            get_former_names(*team, names);
            line->set_token_text("OtherNames", names.c_str());
            line->set_token_value("TEAM_BG_COLOR", colour_text(get_background_color(*team)).c_str());
            line->set_token_value("TEAM_FG_COLOR", colour_text(get_text_color(*team)).c_str());
            line->set_numbered_image_tokens(get_logo_file_name(*team, true).c_str(), "TEAM_LOGO_");
            line->set_token_number("Team_ID", team->team_id);
            std::string name = get_name(*team, true).c_str();
            if (team->inactive != 0) name += " (Inactive)";
            line->set_token_text("Team_Name", name.c_str());
            line->set_token_value("CLASS", shade.next());
            append_template(line, file);
        }
        end->clear_token_values();
        append_template(end, file);
    };
    table("Active Franchises", false);
    // The active table is written even if it has no rows; the earlier one appears only when at
    // least one candidate is inactive.
    const bool earlier = std::any_of(candidates.begin(), candidates.end(), [](const TEAM* t) { return t->inactive != 0; });
    if (earlier) table("Earlier Franchises", true);
    return true;
}
