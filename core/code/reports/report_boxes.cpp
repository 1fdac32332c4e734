// Standings boxes, leader boxes, the detailed team header and the letter list.
#include "reports/report_boxes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/team/team_identity.h"
#include "model/team/team_leaders.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "model/world/world_state.h"
#include "mytools/ui_services.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

// Builds the standings and leader boxes of home pages as html in g_report_text, and fills the
// detailed team header straight into a page. A standings box checks its ids, brings the league's
// standings up to date, then appends a start template, the rows of its divisions and an end
// template. A leader box turns the leader list into value texts, lets leader_box_lines decide from
// those texts alone what each of the five lines shows, and then fills one template per line. The
// builders share g_report_text, so a caller must take its text before it starts another box.
std::string report_magic_number_text(int32_t magic) {
    if (magic == 1000) return "-";
    if (magic <= 0) return "Clinched";
    return std::to_string(magic);
}

std::string report_games_behind_text(double games_behind) {
    // Games behind come in halves, which a double holds exactly, so the comparison with 0.0 is
    // reliable for them.
    if (games_behind == 0.0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", games_behind);
    std::string out = text;
    // Only a zero directly before the point is dropped: "0.5" becomes ".5", while "10.0" keeps its
    // digits because its first character is '1'.
    if (out.size() > 1 && out[0] == '0' && out[1] == '.') out.erase(0, 1);
    return out;
}

void fill_letter_list(std::vector<ZIRK_STRING>& list) {
    list.clear();
    for (char c = 'A'; c <= 'Z'; ++c) {
        // The second character ends the text, as the string is built from a pointer without a
        // length.
        const char text[2] = {c, '\0'};
        list.emplace_back(text);
    }
}

namespace {

// Appends to g_report_text and does not clear it, so a caller can add several divisions in a row.
// The suffix picks the template family: "" for the wide league box, "2" for the team box, as in
// "league_standings_box_line2.tpl". The database is used without a test; both callers have already
// found a league in it.
void append_standings_division(const DIVISION& division, const char* suffix) {
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::get_template((std::string("league_standings_box_division_header") + suffix + ".tpl").c_str());
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template((std::string("league_standings_box_line") + suffix + ".tpl").c_str());
    header->set_token_text("DIVISION", division.name.c_str());
    g_report_text += header->get_work_buffer();
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < division.get_team_count(); ++i) {
        TEAM* team = gs_game_database->get_team(division.get_team_id(i));
        // Ids without a loaded team are left out here, so the row shading below alternates over
        // the teams really shown.
        if (team != nullptr) teams.push_back(team);
    }
    // The sort is stable, so teams the comparison calls equal keep their order in the division.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b) { return compare_teams_by_games_behind(a, b, 1) < 0; });
    for (size_t i = 0; i < teams.size(); ++i) {
        const TEAM& team = *teams[i];
        // One line template serves all the rows. Without this reset the shading class of row 0
        // would still be set in row 1, because odd rows do not set it.
        line->clear_token_values();
        if (i % 2 == 0) line->set_token_value("CLASS", "g");
        // The name has to match the pattern of the team home page in the table of report makers,
        // "team_%d.html".
        line->set_token_value("TEAM_URL", ("team_" + std::to_string(team.team_id) + ".html").c_str());
        line->set_token_text("TEAM_NAME", (std::string(team.name.c_str()) + " " + team.nickname.c_str()).c_str());
        line->set_token_number("W", team.w);
        line->set_token_number("L", team.l);
        line->set_token_value("PCT", average_text(team.pct).c_str());
        line->set_token_value("GB", report_games_behind_text(team.gb).c_str());
        g_report_text += line->get_work_buffer();
    }
}

}  // namespace

void make_league_standings_box(int32_t league_id, int32_t sub_league_index) {
    g_report_text.clear();
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    // The index is tested against the count before the sub-league is fetched. On each early return
    // the text stays empty, which is how a caller can tell that there is no box.
    if (league == nullptr || sub_league_index < 0 || sub_league_index >= league->sub_leagues.get_count()) return;
    const SUB_LEAGUE* sub = league->get_sub_league(sub_league_index);
    if (sub == nullptr) return;
    // The rows read wins, losses, percentage and games behind from the teams, so the standings are
    // updated before the first row is made.
    league->update_standings();
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("league_standings_box_start.tpl");
    start->set_token_text("TITLE", (std::string(sub->name.c_str()) + " " + " Standings").c_str());
    g_report_text += start->get_work_buffer();
    for (int32_t d = 0; d < sub->divisions.get_count(); ++d)
        if (const DIVISION* division = sub->get_division(d)) append_standings_division(*division, "");
    g_report_text += TEMPLATES_ENGINE::get_template("league_standings_box_end.tpl")->get_work_buffer();
}

// Shows just the division the team plays in, with the "2" templates.
void make_team_standings_box(int32_t team_id) {
    g_report_text.clear();
    TEAM* team = gs_game_database != nullptr ? gs_game_database->get_team(team_id) : nullptr;
    // A team can only have been found in a database that exists, so the pointer needs no second
    // test here.
    LEAGUE* league = team != nullptr ? gs_game_database->get_league(team->league_id) : nullptr;
    if (league == nullptr || team->sub_league_id < 0 || team->sub_league_id >= league->sub_leagues.get_count()) return;
    const SUB_LEAGUE* sub = league->get_sub_league(team->sub_league_id);
    if (sub == nullptr) return;
    league->update_standings();
    int32_t division_index = league->get_team_division_index(team->sub_league_id, team_id);
    // A team that is in no division of its sub-league gets the first division.
    if (division_index < 0) division_index = 0;
    const DIVISION* division = sub->get_division(division_index);
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("league_standings_box_start2.tpl");
    start->set_token_value("TITLE", "Standings");
    g_report_text += start->get_work_buffer();
    // Without a division the box still has its start and end, so the html stays complete.
    if (division != nullptr) append_standings_division(*division, "2");
    g_report_text += TEMPLATES_ENGINE::get_template("league_standings_box_end2.tpl")->get_work_buffer();
}

// Compares display texts, not numbers, so players whose values print alike count as tied. For
// "40", "38", "38", "38", "35", "34" the lines show entries 0 to 4 with ranks 1, 2, 2, 2 and 5. An
// empty list gives no lines; any other gives exactly five.
std::vector<LEADER_LINE> leader_box_lines(const std::vector<std::string>& values) {
    std::vector<LEADER_LINE> lines;
    if (values.empty()) return lines;
    // Groups of equal value texts: the first index of each entry's group and the group's size.
    const int32_t count = static_cast<int32_t>(values.size());
    std::vector<int32_t> group_start(static_cast<size_t>(count));
    std::vector<int32_t> members(static_cast<size_t>(count), 0);
    for (int32_t i = 0; i < count; ++i) {
        // Only neighbours are compared, so the list must be sorted with equal values next to each
        // other; a value that came back later would start a new group.
        group_start[static_cast<size_t>(i)] = i > 0 && values[static_cast<size_t>(i)] == values[static_cast<size_t>(i - 1)]
                                                  ? group_start[static_cast<size_t>(i - 1)]
                                                  : i;
        // The size is counted at the group's first index only and copied to its other members
        // below.
        ++members[static_cast<size_t>(group_start[static_cast<size_t>(i)])];
    }
    std::vector<int32_t> group_size(static_cast<size_t>(count), 0);
    for (int32_t i = 0; i < count; ++i) group_size[static_cast<size_t>(i)] = members[static_cast<size_t>(group_start[static_cast<size_t>(i)])];
    // Tied entries share the rank of the first of them and the next group skips ahead: group
    // starts 0, 1, 1, 3 give ranks 1, 2, 2, 4.
    auto rank = [&](int32_t i) { return group_start[static_cast<size_t>(i)] + 1; };
    auto position = [&](int32_t i) { return i - group_start[static_cast<size_t>(i)] + 1; };
    int32_t next = 1;
    if (group_size[0] > 1) {
        lines.push_back({LEADER_LINE::TIE, 0, 1, group_size[0]});
        next = 0;
    } else {
        lines.push_back({LEADER_LINE::PLAYER, 0, 1, 0});
    }
    for (int32_t k = 2; k <= 5; ++k, ++next) {
        if (next >= count) {
            lines.push_back({LEADER_LINE::EMPTY, 0, 0, 0});
            continue;
        }
        const bool last = k == 5 || next == count - 1;
        const bool first_of_group = position(next) == 1;
        const bool group_goes_on = next + 1 < count && group_start[static_cast<size_t>(next + 1)] == group_start[static_cast<size_t>(next)];
        if (last && first_of_group && group_goes_on) {
            lines.push_back({LEADER_LINE::TIE, next, rank(next), group_size[static_cast<size_t>(next)]});
        } else if (!last || first_of_group || !group_goes_on) {
            lines.push_back({LEADER_LINE::PLAYER, next, rank(next), 0});
        } else {
            lines.push_back({LEADER_LINE::MORE_TIED, next, rank(next),
                             group_size[static_cast<size_t>(next)] - position(next) + 1});
        }
    }
    return lines;
}

namespace {

// The rank of an empty leader line, put where the template writes the rank and then blanked.
constexpr const char* NO_RANK = "\x01";
constexpr const char* NO_RANK_WITH_STOP = "\x01.";

// The code goes to the functions that build the leader lists; pitching chooses the picture shown
// when the first place is tied.
struct BOX_LEADER_CATEGORY {
    const char* label;
    int32_t code;
    bool pitching;
};
// The index is the category number of get_leader_box and of the cases in leader_value, so a change
// of order here needs the same change there.
const BOX_LEADER_CATEGORY BOX_LEADER_CATEGORIES[6] = {{"AVG", 526, false}, {"HR", 511, false}, {"RBI", 514, false},
                                              {"W", 603, true},    {"ERA", 634, true},  {"K", 625, true}};

// Takes the category index, not the list code. The text is both what the box shows and what
// decides a tie, so its rounding matters: earned run averages of 2.951 and 2.954 both give "2.95"
// and share a rank.
std::string leader_value(const PLAYER& player, int32_t category) {
    char text[32];
    switch (category) {
        case 0:
            return average_text(player.batting_stats().avg);
        case 1:
            return std::to_string(player.batting_stats().hr);
        case 2:
            return std::to_string(player.batting_stats().rbi);
        case 3:
            return std::to_string(player.pitching_stats().w);
        case 4:
            std::snprintf(text, sizeof text, "%.2f", player.pitching_stats().era);
            return text;
        // This is category 5; the caller has already refused numbers outside 0 to 5.
        default:
            return std::to_string(player.pitching_stats().k);
    }
}

}  // namespace

// Returns false with an empty text for a bad category, a missing team or league, or a list without
// players. Only an id that finds nothing brings up a message; an empty list is an ordinary case,
// for example before there are any qualified players.
bool get_leader_box(int32_t id, bool is_league, int32_t category) {
    g_report_text.clear();
    if (category < 0 || category > 5 || gs_game_database == nullptr) return false;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    if (is_league) {
        league = gs_game_database->get_league(id);
        if (league == nullptr) {
            error_msgbox("get_leader_box - could not load league!");
            return false;
        }
    } else {
        team = gs_game_database->get_team(id);
        if (team == nullptr) {
            error_msgbox("get_leader_box - could not load team!");
            return false;
        }
        // In a team's box the league is only required to exist; the list comes from the team.
        league = gs_game_database->get_league(team->league_id);
        if (league == nullptr) return false;
    }
    PTRARRAY list(100, 100);
    // The team's leaders are the players who played for it this season, with their lines for it and its
    // own playing-time minimum; the league's, its qualified players with their season totals.
    if (team != nullptr)
        build_team_leader_list(*team, list, BOX_LEADER_CATEGORIES[category].code, 0, 0, 0);
    else
        league->build_leader_list(list, BOX_LEADER_CATEGORIES[category].code, -1, 0, 0, 0, false);
    // Null entries are dropped before the values are made, so players and values share one index,
    // which the lines refer to.
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (auto* player = list.get_as<PLAYER>(i)) players.push_back(player);
    // The code below reads the first player and the first value without a further test.
    if (players.empty()) return false;
    std::vector<std::string> values;
    for (PLAYER* player : players) values.push_back(leader_value(*player, category));
    const std::vector<LEADER_LINE> lines = leader_box_lines(values);
    // As with the standings, the team box has its own templates with a "2" in the name.
    const char* suffix = is_league ? "" : "2";
    auto take = [&](const char* stem) {
        return TEMPLATES_ENGINE::get_template((std::string(stem) + suffix + ".tpl").c_str());
    };
    TEMPLATES_ENGINE* box = take("box_leaders_start");
    box->set_token_text("TITLE", ((is_league ? "League Leaders " : "Team Leaders ") + std::string(BOX_LEADER_CATEGORIES[category].label)).c_str());
    box->set_token_value("CATEGORY", BOX_LEADER_CATEGORIES[category].label);
    box->set_token_value("VALUE1", values[0].c_str());
    // In a league box the club is looked up from the player. In a team box it is the box's team,
    // so a player who has since moved on is still shown with the club he earned the value for.
    auto team_of = [&](const PLAYER& player) -> TEAM* {
        return is_league ? gs_game_database->get_team(player.team_id) : team;
    };
    for (size_t k = 0; k < lines.size(); ++k) {
        const LEADER_LINE& l = lines[k];
        std::string filled;
        if (k == 0) {
            if (l.kind == LEADER_LINE::TIE) {
                TEMPLATES_ENGINE* tie = take("box_leaders_first_line_tie");
                tie->set_token_value("TEXT", (std::to_string(l.tied) + " tied with").c_str());
                tie->set_token_value("VALUE1", values[0].c_str());
                filled = tie->get_work_buffer();
                box->set_token_value("IMAGE", BOX_LEADER_CATEGORIES[category].pitching ? "../images/tie_pitcher.jpg"
                                                                                   : "../images/tie_hitter.jpg");
            } else {
                const PLAYER& leader = *players[0];
                TEMPLATES_ENGINE* first = take("box_leaders_first_line");
                first->set_token_number("PLAYER1ID", leader.id);
                first->set_token_text("PLAYER1NAME", leader.format_initial_and_last_name());
                first->set_token_value("VALUE1", values[0].c_str());
                // The leader's club beside his name, as on the lines below (a team's box: the team).
                if (TEAM* club = team_of(leader)) {
                    if (is_league) first->set_token_value("Delim", " - ");
                    first->set_token_number("TEAM1ID", club->team_id);
                    first->set_token_text("TEAM1NAME", club->abbr.c_str());
                }
                filled = first->get_work_buffer();
                // A player without a photo file gets the default picture.
                const ZIRK_STRING& photo = leader.get_photo_file();
                box->set_token_text("IMAGE", ("../images/" + std::string(photo.is_empty() ? "default_player_photo.jpg" : photo.c_str())).c_str());
            }
        } else if (l.kind == LEADER_LINE::EMPTY) {
            // An unused line borrows the tie template with non-breaking spaces, so the box keeps
            // its five rows.
            TEMPLATES_ENGINE* tie = take("box_leaders_line_tie");
            tie->set_token_value("TEXT", "&#160;");
            tie->set_token_value("VALUE2", "&#160;");
            // An empty line has no rank, and no rank's full stop either (the template writes it after the rank).
            tie->set_token_value("RANK2", NO_RANK);
            filled = tie->get_work_buffer();
            // The mark with the full stop has to be replaced first. The other way round, the bare
            // mark would be gone and its full stop would remain on the empty line.
            for (const char* mark : {NO_RANK_WITH_STOP, NO_RANK})
                for (size_t at = filled.find(mark); at != std::string::npos; at = filled.find(mark, at))
                    filled.replace(at, std::char_traits<char>::length(mark), "&#160;");
        } else if (l.kind == LEADER_LINE::PLAYER) {
            const PLAYER& player = *players[static_cast<size_t>(l.index)];
            TEMPLATES_ENGINE* line = take("box_leaders_line");
            line->set_token_number("RANK2", l.rank);
            line->set_token_number("PLAYER2ID", player.id);
            line->set_token_text("PLAYER2NAME", player.format_initial_and_last_name());
            line->set_token_value("VALUE2", values[static_cast<size_t>(l.index)].c_str());
            if (TEAM* club = team_of(player)) {
                line->set_token_number("TEAM2ID", club->team_id);
                line->set_token_text("TEAM2NAME", club->abbr.c_str());
            }
            filled = line->get_work_buffer();
        } else {
            TEMPLATES_ENGINE* tie = take("box_leaders_line_tie");
            // Both kinds of tie use the same template and differ in the wording only, as in "3
            // tied with" and "2 more tied with".
            tie->set_token_value("TEXT", (std::to_string(l.tied) + (l.kind == LEADER_LINE::TIE ? " tied with" : " more tied with")).c_str());
            tie->set_token_number("RANK2", l.rank);
            tie->set_token_value("VALUE2", values[static_cast<size_t>(l.index)].c_str());
            filled = tie->get_work_buffer();
        }
        // A leader no club holds now (released since) is named without a link to a club page.
        filled = without_links_to(filled, "../teams/team_.html");
        // The lines count from 0 and the tokens from 1, so the box template is given LINE1 to
        // LINE5.
        box->set_token_value(("LINE" + std::to_string(k + 1)).c_str(), filled.c_str());
    }
    // The text is set only when the box is complete, so a failed call leaves no partial box
    // behind.
    g_report_text = box->get_work_buffer();
    return true;
}

void fill_team_page_header_detailed(TEMPLATES_ENGINE* page, const TEAM* team) {
    if (page == nullptr || team == nullptr || gs_game_database == nullptr) return;
    // This is the cache slot fill_team_page_header fills too. The logos, colours, date and league
    // tokens it sets there are not set again here, so this function depends on them still being in
    // the header.
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_HEADER_TEAM);
    TEMPLATES_ENGINE* data = TEMPLATES_ENGINE::get_template("page_header_team_data2.tpl");
    // The short form filled the header; its data part is replaced by the detailed one.
    fill_team_page_header(page, nullptr, team);
    data->set_token_text("TEAM_NAME", (std::string(get_full_name(*team, true).c_str()) + team_level_suffix(team->level)).c_str());
    // A team in position 2 reads "2nd place".
    data->set_token_value("POSITION", (ordinal_text(team->pos) + " place").c_str());
    data->set_token_value("RECORD", (std::to_string(team->w) + "-" + std::to_string(team->l) + " (" + average_text(team->pct) + ")").c_str());
    data->set_token_value("MAGIC", report_magic_number_text(team->magic_number).c_str());
    // The last ten regular-season games as the standings count them, a game of equal runs lost.
    WON_LOST_RECORD last_ten;
    team->get_split_record(last_ten, GT_REGULAR, WON_LOST_LAST_TEN, 0);
    // Losses are the games that were not won: 6 wins in 10 games give "6-4", and early in a season
    // 2 in 3 give "2-1".
    data->set_token_value("LAST10", (std::to_string(last_ten.w) + "-" + std::to_string(last_ten.g - last_ten.w)).c_str());
    data->set_token_number("RUNS", team->batting_stats.r);
    data->set_token_number("RUNS_AGAINST", team->pitching_stats.r);
    // The cast lifts const for the payroll call alone; the team is otherwise only read.
    data->set_token_text("PAYROLL", gs_game_database->get_money_string(const_cast<TEAM*>(team)->get_player_payroll(false, false)).c_str());
    const std::string background = colour_text(get_background_color(*team));
    const std::string text = colour_text(get_text_color(*team));
    data->set_token_value("TEAM_BG_COLOR", background.c_str());
    data->set_token_value("TEAM_FG_COLOR", text.c_str());
    // This overwrites the short title section. The page already holds a copy of the header with
    // the short one, so its token has to be set again afterwards.
    header->set_token_value("TITLE_SECTION", data->get_work_buffer().c_str());
    page->set_token_value("PAGE_HEADER_TEAM", header->get_work_buffer().c_str());
}
