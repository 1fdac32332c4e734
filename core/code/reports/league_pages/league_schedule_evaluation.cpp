// The schedule evaluation: every team's scheduled games by type at home and away, then per team its
// regular-season games against each opponent by day of the week, with a totals line.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "model/world/world_services.h"
#include "mytools/ui_services.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// Tallies the scheduled games of a league's teams and writes them as two sets of tables on one
// page. The regular-season records are built in memory first, by scanning the world's game list
// once per team, and the page is opened only after that. The first table keeps the league's team
// order and takes its numbers from count_team_games; the per-team blocks follow the records,
// sorted by sub-league, division and id, and are assembled in the shared g_report_text. A missing
// league, world or page file ends the build, while a bad team, game or opponent entry is reported
// and passed over or left blank.
struct COUNTS {
    int32_t all = 0, away = 0, home = 0;
};

// The three leading keys of a row of the evaluation: the team's sub-league, its division and its id.
struct EVALUATION_ROW {
    int32_t sub_league = 0;
    // An index within the sub-league rather than across the league; place_names treats a negative
    // one as missing.
    int32_t division = 0;
    int32_t team_id = 0;
};

// The inherited keys describe the opponent, not the team whose record holds it.
struct OPPONENT : EVALUATION_ROW {
    COUNTS games;
    // Eight slots let the weekday number index directly; slot 0 stays unused.
    std::array<COUNTS, 8> by_weekday{};  // 1 Sunday .. 7 Saturday
};

// One team's regular-season record. It owns its opponents, each of which appears once however
// often the two teams meet.
struct TEAM_RECORD : EVALUATION_ROW {
    std::vector<OPPONENT> opponents;
};

// The three leading keys, all ascending.
int16_t compare_schedule_evaluation_rows(const EVALUATION_ROW* a, const EVALUATION_ROW* b) {
    // The first differing key decides: sub-league 0, division 1, id 30 comes before sub-league 0,
    // division 2, id 5, because the division is looked at before the id.
    const int32_t x[3] = {a->sub_league, a->division, a->team_id};
    const int32_t y[3] = {b->sub_league, b->division, b->team_id};
    for (int32_t i = 0; i < 3; ++i)
        if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    return 0;
}

// Turns the three-way result into the "less than" that the sorts need. Taking the base type lets
// it order both team records and opponents.
bool by_place(const EVALUATION_ROW& a, const EVALUATION_ROW& b) { return compare_schedule_evaluation_rows(&a, &b) < 0; }

// Fills Away1 to Away7, Home1 to Home7 and Total1 to Total7, plus the sums across the week.
// Opponent lines and the totals line both go through it, so their templates share these token
// names. The caller clears the template first.
void set_weekday_tokens(TEMPLATES_ENGINE* line, const std::array<COUNTS, 8>& days) {
    COUNTS sum;
    for (int32_t d = 1; d <= 7; ++d) {
        const std::string n = std::to_string(d);
        line->set_token_number(("Away" + n).c_str(), days[static_cast<size_t>(d)].away);
        line->set_token_number(("Home" + n).c_str(), days[static_cast<size_t>(d)].home);
        line->set_token_number(("Total" + n).c_str(), days[static_cast<size_t>(d)].all);
        sum.away += days[static_cast<size_t>(d)].away;
        sum.home += days[static_cast<size_t>(d)].home;
        sum.all += days[static_cast<size_t>(d)].all;
    }
    line->set_token_number("AwayTotal", sum.away);
    line->set_token_number("HomeTotal", sum.home);
    line->set_token_number("Total", sum.all);
}

// The names of a team's sub-league and division in the league; empty (with the message) when missing.
bool place_names(const LEAGUE& league, int32_t sub_index, int32_t division_index, bool other, std::string& sub_name,
                 std::string& division_name) {
    // The index is tested before the lookup, so a negative one never reaches get_sub_league; the
    // division below is guarded likewise.
    const SUB_LEAGUE* sub = sub_index >= 0 ? league.get_sub_league(sub_index) : nullptr;
    if (sub == nullptr) {
        // The last input flag changes nothing but the wording of the message.
        error_msgbox(other ? "evaluate_schedule - could not load other_sub_league!"
                           : "evaluate_schedule - could not load sub_league!");
        return false;
    }
    const DIVISION* division = division_index >= 0 ? sub->get_division(division_index) : nullptr;
    if (division == nullptr) {
        error_msgbox(other ? "evaluate_schedule - could not load other_division!"
                           : "evaluate_schedule - could not load division!");
        return false;
    }
    // The outputs are written only once both lookups have succeeded. On failure they keep what the
    // caller passed in, which is why callers hand over fresh, empty strings.
    sub_name = sub->name.c_str();
    division_name = division->name.c_str();
    return true;
}

}  // namespace

ZIRK_STRING build_league_schedule_evaluation(int32_t league_id) {
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    // The world is checked along with the league because the game list is taken from it below.
    if (league == nullptr || gs_game_database->world == nullptr) {
        error_msgbox("evaluate_schedule - could not load league!");
        return league_page_not_written("");
    }
    // A reference to the world's own list, which is read here and not changed.
    const PTRARRAY& games = gs_game_database->world->scheduled_games;
    PTRARRAY list(32, 32);
    league->get_teams(list);
    std::vector<TEAM*> teams;
    std::vector<TEAM_RECORD> records;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        TEAM* team = list.get_as<TEAM>(i);
        if (team == nullptr) {
            error_msgbox("evaluate_schedule - could not load team!");
            continue;
        }
        // Kept apart from the records, which are sorted later, so that the first table can stay in
        // the league's order.
        teams.push_back(team);
        TEAM_RECORD record;
        record.team_id = team->team_id;
        record.sub_league = team->sub_league_id;
        // The division index is looked up inside the team's own sub-league, so the two keys belong
        // together.
        record.division = league->get_team_division_index(team->sub_league_id, team->team_id);
        // The full list is scanned for each team. A game between two of the league's teams
        // therefore enters both records, once as away and once as home.
        for (int32_t g = 0; g < games.get_count(); ++g) {
            const SCHEDULED_GAME* game = games.get_as<SCHEDULED_GAME>(g);
            if (game == nullptr) {
                error_msgbox("evaluate_schedule - could not load scheduled_game!");
                continue;
            }
            // Deleted games and other game types stay out of the opponent blocks; the first table
            // counts the other types separately.
            if (game->deleted != 0 || game->game_type != GT_REGULAR) continue;
            const bool away = game->away_team == team->team_id;
            // Skips games in which the team plays on neither side; past this point, not away means
            // home.
            if (!away && game->home_team != team->team_id) continue;
            const int32_t weekday = game->get_date().get_day_of_week();
            // Guards the by_weekday index used below; a game outside 1 to 7 is reported and left
            // out of the counts.
            if (weekday < 1 || weekday > 7) {
                error_msgbox("evaluate_schedule - invalid i_day!");
                continue;
            }
            // The opponent is whichever side this team is not on.
            const int32_t other_id = away ? game->home_team : game->away_team;
            const TEAM* other = gs_game_database->get_team(other_id);
            if (other == nullptr) {
                error_msgbox("evaluate_schedule - could not load other_team!");
                continue;
            }
            // A linear search by id keeps one entry per opponent, so repeated meetings add to the
            // same counts.
            auto found = std::find_if(record.opponents.begin(), record.opponents.end(),
                                      [&](const OPPONENT& o) { return o.team_id == other_id; });
            if (found == record.opponents.end()) {
                OPPONENT fresh;
                fresh.team_id = other_id;
                fresh.sub_league = other->sub_league_id;
                fresh.division = league->get_team_division_index(other->sub_league_id, other_id);
                record.opponents.push_back(fresh);
                // Adding an entry may move the vector's storage and invalidate the old iterator,
                // so it is taken again from the new end.
                found = record.opponents.end() - 1;
            }
            // Stays valid for the increments below because nothing is added to the vector in
            // between.
            COUNTS& day = found->by_weekday[static_cast<size_t>(weekday)];
            ++found->games.all;
            ++day.all;
            // Each game raises the overall count and exactly one side, so all equals away plus
            // home: an away game on weekday 3 raises all and away in slot 3.
            if (away) {
                ++found->games.away;
                ++day.away;
            } else {
                ++found->games.home;
                ++day.home;
            }
        }
        // Opponents are sorted after the scan, since during it they are stored in the order they
        // first turn up.
        std::stable_sort(record.opponents.begin(), record.opponents.end(), by_place);
        records.push_back(std::move(record));
    }
    // Sorting waits until the records are complete; from here they no longer run parallel to
    // teams.
    std::stable_sort(records.begin(), records.end(), by_place);

    LEAGUE_PAGE p;
    // No page written, no name: the schedule editor then says so instead of opening a page that is not there.
    if (!begin_league_page(p, league_id, "_schedule_evaluation.html", "league_schedule_evaluation_page_header.tpl"))
        return league_page_not_written("");
    TEMPLATES_ENGINE* games_header = TEMPLATES_ENGINE::get_template("league_schedule_evaluation_games_team_header.tpl");
    TEMPLATES_ENGINE* games_line = TEMPLATES_ENGINE::get_template("league_schedule_evaluation_games_team_line.tpl");
    TEMPLATES_ENGINE* games_footer = TEMPLATES_ENGINE::get_template("league_schedule_evaluation_games_team_footer.tpl");
    TEMPLATES_ENGINE* data = TEMPLATES_ENGINE::get_template("league_schedule_evaluation_data.tpl");
    TEMPLATES_ENGINE* data_header = TEMPLATES_ENGINE::get_template("league_schedule_evaluation_data_header.tpl");
    TEMPLATES_ENGINE* data_line = TEMPLATES_ENGINE::get_template("league_schedule_evaluation_data_line.tpl");
    TEMPLATES_ENGINE* data_total = TEMPLATES_ENGINE::get_template("league_schedule_evaluation_data_total.tpl");
    TEMPLATES_ENGINE* data_footer = TEMPLATES_ENGINE::get_template("league_schedule_evaluation_data_footer.tpl");
    set_league_page_title(p, "Schedule Evaluation");
    // The page header has to be in the file before the tables, which are written in sequence.
    p.page->write_buffer_to_target_file(p.file);

    games_header->clear_token_values();
    games_header->write_buffer_to_target_file(p.file);
    // Each name is the stem of three tokens, such as SPRING_H, SPRING_A and SPRING_T, so it must
    // match the template. The TOTAL entry passes -1 in place of a game type.
    static const struct {
        const char* name;
        int16_t type;
    } TYPES[] = {{"SPRING", GT_SPRING}, {"EXHIBITION", GT_EXHIBITION}, {"REGULAR", GT_REGULAR},
                 {"ALLSTAR", GT_ALLSTAR},      {"PLAYOFFS", GT_PLAYOFF},     {"TOTAL", -1}};
    for (size_t i = 0; i < teams.size(); ++i) {
        const TEAM& team = *teams[i];
        games_line->clear_token_values();
        games_line->set_token_number("Team_ID", team.team_id);
        games_line->set_token_text("Team_Name", team.name.c_str());
        // The stored sub-league id counts from 0 and is shown counting from 1.
        games_line->set_token_number("SUB_LEAGUE", team.sub_league_id + 1);
        for (const auto& type : TYPES) {
            const std::string name = type.name;
            // The last argument picks the side: 1 for the home token, 0 for the away token and -1
            // for the combined one.
            games_line->set_token_number((name + "_H").c_str(), count_team_games(games, team.team_id, type.type, 1));
            games_line->set_token_number((name + "_A").c_str(), count_team_games(games, team.team_id, type.type, 0));
            games_line->set_token_number((name + "_T").c_str(), count_team_games(games, team.team_id, type.type, -1));
        }
        if (i % 2 == 0) games_line->set_token_value("CLASS", "g");
        games_line->write_buffer_to_target_file(p.file);
    }
    games_footer->clear_token_values();
    games_footer->write_buffer_to_target_file(p.file);

    for (const TEAM_RECORD& record : records) {
        // The record holds ids rather than pointers, so the team is looked up again for its name.
        const TEAM* team = gs_game_database->get_team(record.team_id);
        if (team == nullptr) {
            error_msgbox("evaluate_schedule - could not load team!");
            continue;
        }
        std::string sub_name, division_name;
        // Without both names the team's whole block is left out, though its line in the first
        // table is already written.
        if (!place_names(*league, record.sub_league, record.division, false, sub_name, division_name)) continue;
        // Emptied for each team, because each block is collected here and written separately.
        g_report_text.clear();
        data->clear_token_values();
        data_header->clear_token_values();
        data_header->set_token_text("TITLE", (std::string(team->name.c_str()) + ", " + sub_name + ", " + division_name).c_str());
        g_report_text += data_header->get_work_buffer();
        // Starts at zero for each team and gathers its opponents' counts by weekday.
        std::array<COUNTS, 8> totals{};
        for (const OPPONENT& opponent : record.opponents) {
            const TEAM* other = gs_game_database->get_team(opponent.team_id);
            std::string other_sub, other_division;
            // The result is deliberately not tested: an opponent whose place is missing still gets
            // a line, with blank names, and its games still reach the totals.
            place_names(*league, opponent.sub_league, opponent.division, true, other_sub, other_division);
            data_line->clear_token_values();
            data_line->set_token_text("SubLeague", other_sub.c_str());
            data_line->set_token_text("Division", other_division.c_str());
            data_line->set_token_text("Team", other != nullptr ? other->name.c_str() : "");
            set_weekday_tokens(data_line, opponent.by_weekday);
            for (size_t d = 1; d <= 7; ++d) {
                // Adds up by weekday: two games on weekday 1 against one opponent and one against
                // another make 3 in Total1 of the totals line.
                totals[d].all += opponent.by_weekday[d].all;
                totals[d].away += opponent.by_weekday[d].away;
                totals[d].home += opponent.by_weekday[d].home;
            }
            // Copied out before the next opponent clears the shared line template.
            g_report_text += data_line->get_work_buffer();
        }
        data_total->clear_token_values();
        // Summing the week again here gives the team's grand totals, so they agree with the lines
        // above.
        set_weekday_tokens(data_total, totals);
        g_report_text += data_total->get_work_buffer();
        data_footer->clear_token_values();
        g_report_text += data_footer->get_work_buffer();
        // The block template wraps the collected text, so the token is set only after the footer
        // has been appended.
        data->set_token_value("CONTENT", g_report_text.c_str());
        data->write_buffer_to_target_file(p.file);
    }
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::get_template("league_schedule_evaluation_page_footer.tpl");
    footer->clear_token_values();
    set_page_footer(*footer);
    footer->write_buffer_to_target_file(p.file);
    p.page->close_target_file(p.file);
    // Marks the file as closed, so the page structure no longer holds a stale handle.
    p.file = nullptr;
    return league_page_not_written(p.name);
}
