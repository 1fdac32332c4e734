// The team home page "team_<id>.html": the hub of the team's pages. A column of boxes (links, headlines,
// division standings, records, batting and pitching ranks, the minor league system) beside the leader
// boxes, who's hot and who's not, injuries, position players, the next games, the lineups and the staff.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/player/player_fatigue.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/link_tokens.h"
#include "mytools/number_texts.h"
#include "reports/report_blocks.h"
#include "reports/report_boxes.h"
#include "reports/templates_engine.h"
#include "reports/team_pages/team_page_texts.h"
#include "reports/team_pages/team_pages.h"

namespace {

// What the steps of one home page build share.
struct HOME_PAGE {
    // The page template whose tokens the steps fill; nothing reaches the file until all of them
    // have run.
    TEMPLATES_ENGINE* page = nullptr;
    // Team and league are both checked once, before the first step runs, so the steps use them
    // without a test.
    TEAM* team = nullptr;
    LEAGUE* league = nullptr;
    // The number of the next free BOX token. Steps that have nothing to show leave it alone, so
    // the column has no gaps.
    int16_t box_number = 1;
    // The team's news, listed once before the headlines box reads it.
    PTRARRAY messages{0, 0};
};

// Puts a finished box in the next free place and moves on by one, so the order of the calls is the
// order of the boxes in the column.
void set_box(HOME_PAGE& home, const std::string& text) {
    char name[16];
    std::snprintf(name, sizeof name, "BOX_%hd", home.box_number);
    home.page->set_token_value(name, text.c_str());
    ++home.box_number;
}

// A relative address from a neighbouring folder: team 12 with "_news.html" gives
// "../teams/team_12_news.html".
std::string team_address(int32_t team_id, const char* suffix) {
    return "../teams/team_" + std::to_string(team_id) + suffix;
}

// --- Leader boxes, who's hot and who's not -----------------------------------------------------------

void make_leader_frame(HOME_PAGE& home) {
    // get_leader_box leaves its text in g_report_text and returns false when there is none. The
    // six categories fill LEADER1 to LEADER6; one without a box leaves its own place unset and the
    // others do not move up.
    TEMPLATES_ENGINE* frame = TEMPLATES_ENGINE::get_template("team_report_leaderbox_frame.tpl");
    bool any = false;
    for (int16_t category = 0; category < 6; ++category) {
        if (!get_leader_box(home.team->team_id, false, category)) continue;
        char name[16];
        std::snprintf(name, sizeof name, "LEADER%hd", static_cast<int16_t>(category + 1));
        frame->set_token_value(name, g_report_text.c_str());
        any = true;
    }
    // Without a single leader box the frame itself stays off the page.
    if (any) home.page->set_token_value("LEADERBOX_FRAME", frame->get_work_buffer().c_str());
}

// Adds one player's line to g_report_text. His statistics must already be those of the stretch,
// because stretch_record_text reads whatever the player object holds at that moment.
void append_stretch_line(TEMPLATES_ENGINE* line, const PLAYER& player, int32_t& line_number) {
    line->clear_token_values();
    line->set_token_value("POSITION", get_position_string(player.position, false, false).c_str());
    line->set_token_number("PLAYER_ID", player.id);
    line->set_token_text("PLAYER_NAME", player.get_full_name(false).c_str());
    std::string games;
    // This call also fills games, so it has to come before the GAMES token is set.
    line->set_token_value("RECORD", stretch_record_text(player, games).c_str());
    line->set_token_value("GAMES", games.c_str());
    line->set_token_value("LINE", line_number == 1 ? "1" : "2");
    // Switches between 1 and 2: 3 - 1 is 2 and 3 - 2 is 1. The caller owns the counter and so
    // decides where the striping starts again.
    line_number = 3 - line_number;
    g_report_text += line->get_work_buffer();
}

// Runs the stretch search once for each player of the active roster, keeps those with either flag
// set and then builds the two lists from them.
void make_whos_hot(HOME_PAGE& home) {
    TEMPLATES_ENGINE* section = TEMPLATES_ENGINE::get_template("whos_hot_whos_not.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("whos_hot_whos_not_line.tpl");
    home.team->list_active_roster();
    std::vector<PLAYER*> streaking;
    for (int32_t i = 0; i < home.team->player_list.get_count(); ++i) {
        PLAYER* player = home.team->player_list.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        // Sets the two flags tested next, and its statistics are the ones the lines show. Nothing
        // between here and the lines may sum a season for these players, or the text would no
        // longer describe the stretch.
        player->find_hot_cold_stretch(home.team->league_id);
        if (player->stretch_flag_a != 0 || player->stretch_flag_b != 0) streaking.push_back(player);
    }
    bool shown = false;
    // The first pass takes stretch_flag_a for the hot list, the second stretch_flag_b for the
    // other one. A player with both flags set appears in both lists.
    for (int32_t pass = 0; pass < 2; ++pass) {
        g_report_text.clear();
        // Each list starts with line style 1, whatever the other list ended with.
        int32_t line_number = 1;
        bool made = false;
        for (PLAYER* player : streaking) {
            if ((pass == 0 ? player->stretch_flag_a : player->stretch_flag_b) == 0) continue;
            append_stretch_line(line, *player, line_number);
            made = true;
        }
        if (made) section->set_token_value(pass == 0 ? "LINES_HOT" : "LINES_NOT", g_report_text.c_str());
        shown = shown || made;
    }
    // With both lists empty the whole section is left out, its headings included.
    if (shown) home.page->set_token_value("WHOS_HOT_WHOS_NOT", section->get_work_buffer().c_str());
}

// --- The box column ----------------------------------------------------------------------------------

void make_links_box(HOME_PAGE& home) {
    // Collects address and title pairs first and lays them out afterwards, two to a line. The
    // order of the list therefore also decides which links stand side by side; a link put in the
    // middle shifts all those behind it.
    const TEAM& team = *home.team;
    const int32_t id = team.team_id;
    std::vector<std::pair<std::string, std::string>> links = {
        {team_address(id, "_roster_page.html"), "Roster"},
        {team_address(id, "_ratings_report.html"), "Ratings"},
        {team_address(id, "_news.html"), "News"},
        {team_address(id, "_potential_ratings_report.html"), "Potential Ratings"},
        {team_address(id, "_transactions_0_0.html"), "Major Transactions"},
        {team_address(id, "_stats.html"), "Leaders"},
        {team_address(id, "_all_transactions_0_0.html"), "Transactions"},
        {team_address(id, "_batting_stats_0_1.html"), "Batting Stats"},
        {team_address(id, "_injuries.html"), "Injuries"},
        {team_address(id, "_pitching_stats_0_1.html"), "Pitching Stats"},
        {team_address(id, "_personnel.html"), "Personnel"},
        {team_address(id, "_fielding_stats.html"), "Fielding Stats"},
    };
    // The schedule has a page for each month, and the link opens that of the world's current
    // month: in April it ends in "_schedule_4.html".
    const int32_t month = report_world_date().month;
    links.emplace_back(team_address(id, ("_schedule_" + std::to_string(month) + ".html").c_str()), "Schedule");
    // A club with a parent links to the parent's home page. A club without one gets the prospects
    // and positional strength pages instead and, when the league plays with financials, the two
    // money pages.
    if (team.parent_team_id > 0) {
        links.emplace_back(team_address(team.parent_team_id, ".html"),
                           gs_game_database->get_team_name(team.parent_team_id, true).c_str());
    } else {
        links.emplace_back(team_address(id, "_top_prospects.html"), "Scouts' Top Prospects");
        links.emplace_back(team_address(id, "_positional_strength_overview.html"), "Positional Strength");
        if (home.league->rules_financials != 0) {
            links.emplace_back(team_address(id, "_player_salary_report.html"), "Player Salaries");
            links.emplace_back(team_address(id, "_financial_report.html"), "Financial Report");
        }
    }
    if (has_affiliates(team)) links.emplace_back(team_address(id, "_minor_league_system.html"), "Minor League System");

    TEMPLATES_ENGINE* box = TEMPLATES_ENGINE::get_template("box_links2.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("box_links_line2.tpl");
    box->clear_token_values();
    box->set_token_value("TITLE", "Links");
    g_report_text.clear();
    bool odd_line = true;
    for (size_t i = 0; i < links.size(); ++i) {
        // An even index starts a new line and fills its left half; an odd one fills the right
        // half.
        const bool first = i % 2 == 0;
        if (first) {
            line->clear_token_values();
            line->set_token_value("LINE", odd_line ? "1" : "2");
            odd_line = !odd_line;
        }
        line->set_token_text(first ? "LINK_HREF1" : "LINK_HREF2", links[i].first.c_str());
        line->set_token_text(first ? "LINK_TITLE1" : "LINK_TITLE2", links[i].second.c_str());
        // A line is added once its right half is filled, or at the end of the list. With 17 links
        // that makes nine lines, the last with its left half only; without the second condition
        // the 17th link would be lost.
        if (!first || i + 1 == links.size()) g_report_text += line->get_work_buffer();
    }
    box->set_token_value("LINES_LINKS", g_report_text.c_str());
    // The links take the first place directly and set the counter to 2, so this step has to run
    // before any step that uses set_box.
    home.page->set_token_value("BOX_1", box->get_work_buffer().c_str());
    home.box_number = 2;
}

void make_headlines_box(HOME_PAGE& home) {
    // No news means no box, and the next one moves up into this place.
    if (home.messages.get_count() == 0) return;
    TEMPLATES_ENGINE* box = TEMPLATES_ENGINE::get_template("box_headlines2.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("box_headlines_line2.tpl");
    g_report_text.clear();
    // Looks at the first five entries of the list; a null entry uses up one of the five.
    for (int32_t i = 0; i < home.messages.get_count() && i < 5; ++i) {
        const MAIL_MESSAGE* message = home.messages.get_as<MAIL_MESSAGE>(i);
        if (message == nullptr) continue;
        line->clear_token_values();
        line->set_token_value("DATE", report_date_text(message->date, 2).c_str());
        line->set_token_number("LEAGUE_ID", home.team->league_id);
        line->set_token_number("NEWS_ID", message->id);
        // The link tokens are converted in a local copy, so the stored message keeps its subject
        // as it was.
        ZIRK_STRING subject = message->subject;
        link_tokens_to_html(subject);
        line->set_token_value("TITLE", subject.c_str());
        g_report_text += line->get_work_buffer();
    }
    box->clear_token_values();
    box->set_token_value("TITLE", "News");
    box->set_token_value("NEWS", g_report_text.c_str());
    set_box(home, box->get_work_buffer());
}

// Appends one label and value line to g_report_text. The caller empties the buffer before its
// first line and ends with finish_info_box.
void append_info_line(TEMPLATES_ENGINE* line, const char* text, const std::string& value, bool shaded) {
    line->clear_token_values();
    line->set_token_text("TEXT", text);
    line->set_token_text("VALUE", value.c_str());
    if (shaded) line->set_token_value("CLASS", "g");
    g_report_text += line->get_work_buffer();
}

// Wraps all the lines gathered in g_report_text since the caller emptied it and puts the box in
// the next free place. Clearing the template first lets several boxes share it.
void finish_info_box(HOME_PAGE& home, TEMPLATES_ENGINE* box, const char* title) {
    box->clear_token_values();
    box->set_token_value("TITLE", title);
    box->set_token_value("LINES", g_report_text.c_str());
    set_box(home, box->get_work_buffer());
}

std::string split_record(const TEAM& team, int32_t split) {
    WON_LOST_RECORD record;
    team.get_split_record(record, 0, split, 0);
    return won_lost_record_text(record.w, record.l, record.pct);
}

// Lists the overall record and the division place, then seven fixed splits, then the months in
// which the team has played.
void make_team_information_box(HOME_PAGE& home, TEMPLATES_ENGINE* box, TEMPLATES_ENGINE* line) {
    const TEAM& team = *home.team;
    g_report_text.clear();
    append_info_line(line, "Record overall", split_record(team, WON_LOST_ALL), true);
    append_info_line(line, "Position in Division",
                     std::string(get_ordinal_string(team.pos).c_str()) + ", " + games_behind_text(team.gb) + " GB",
                     false);
    const std::pair<const char*, int32_t> splits[] = {
        {"Record at home", WON_LOST_HOME},           {"Record on the road", WON_LOST_AWAY},
        {"Record in X-inning games", WON_LOST_EXTRA_INNINGS}, {"Record in one-run games", WON_LOST_ONE_RUN},
        {"Record versus LHP", WON_LOST_VS_LEFT_STARTER}, {"Record versus RHP", WON_LOST_VS_RIGHT_STARTER},
        {"Record last 10 games", WON_LOST_LAST_TEN},
    };
    // The two lines above are shaded and plain, so the splits start shaded again.
    bool shaded = true;
    for (const auto& split : splits) {
        append_info_line(line, split.first, split_record(team, split.second), shaded);
        shaded = !shaded;
    }
    // Seven splits that start shaded also end shaded, hence a plain first month. With an even
    // number of splits this start value would have to be true to keep the lines alternating.
    shaded = false;
    for (int32_t month = 1; month <= 12; ++month) {
        WON_LOST_RECORD record;
        // Counts up from the January code, which requires the twelve month codes to follow each
        // other: month 4 asks for WON_LOST_JANUARY + 3.
        team.get_split_record(record, 0, WON_LOST_JANUARY + month - 1, 0);
        // A month without a win or a loss is skipped before the shading changes, so the visible
        // lines still alternate.
        if (record.w == 0 && record.l == 0) continue;
        const std::string label = std::string("Record in ") + get_month_string(month, true).c_str();
        append_info_line(line, label.c_str(), won_lost_record_text(record.w, record.l, record.pct), shaded);
        shaded = !shaded;
    }
    finish_info_box(home, box, "Team Information");
}

// One line of a ranking box: its label, the statistic's code handed to the league for sorting and
// ranking, and the number of decimals. With 0 decimals the value is cut to a whole number.
struct RANK_ROW {
    const char* text;
    int32_t code;
    int32_t decimals;  // 0: a count
};

// For each row it sorts the team's sub-league by that statistic, asks for the team's rank and
// writes value, rank and sub-league as one line. Used for batting and pitching alike; only the
// title and the table of rows differ.
void make_rank_box(HOME_PAGE& home, TEMPLATES_ENGINE* box, TEMPLATES_ENGINE* line, const char* title,
                   const RANK_ROW* rows, int32_t row_count) {
    const TEAM& team = *home.team;
    std::string in_sub_league;
    // A team without a sub-league, or one in a sub-league without a name, gets its rank with no
    // addition.
    if (const SUB_LEAGUE* sub = home.league->get_sub_league(team.sub_league_id); sub != nullptr && !sub->name.is_empty())
        in_sub_league = std::string(" in ") + sub->name.c_str();
    g_report_text.clear();
    PTRARRAY teams{0, 0};
    for (int32_t r = 0; r < row_count; ++r) {
        // Sorting comes first in each round, because both the rank and team.sort_value below refer
        // to the statistic sorted last. The array is used again for every row.
        home.league->sort_teams_by_stat(teams, rows[r].code, team.sub_league_id);
        bool tied = false;
        const int32_t rank = home.league->get_team_stat_rank(teams, team.team_id, rows[r].code, tied);
        // Although team is a constant reference here, its sort_value changes with each sort,
        // because the league works on the same team object. Reading it before the sort would show
        // the previous row's figure.
        std::string value = rows[r].decimals > 0 ? std::string(double_to_string(team.sort_value, rows[r].decimals).c_str())
                                                 : std::to_string(static_cast<int32_t>(team.sort_value));
        value += " - ";
        if (tied) value += " tied for ";
        value += get_ordinal_string(rank).c_str();
        value += " ";
        value += in_sub_league;
        append_info_line(line, rows[r].text, value, r % 2 == 0);
    }
    finish_info_box(home, box, title);
}

// The rows appear in this order, the first one shaded. The averages are shown with three decimals
// and the totals as whole numbers. A row added here needs no other change, as the row count is
// computed from the table's size.
const RANK_ROW BATTING_RANKS[] = {
    {"Batting Average", 526, 3}, {"On-Base Percentage", 527, 3}, {"Slugging Percentage", 528, 3},
    {"On-Base + Slugging", 533, 3}, {"Runs Scored", 515, 0}, {"Hits", 505, 0}, {"Extra-Base Hits", 524, 0},
    {"Home Runs", 511, 0}, {"Bases-On-Balls", 516, 0}, {"Strikeouts", 506, 0}, {"Stolen Bases", 512, 0},
};
// The three earned run averages take two decimals, the opponents' average and BABIP three, and the
// totals none.
const RANK_ROW PITCHING_RANKS[] = {
    {"Earned Run Average", 634, 2}, {"Starters' ERA", 636, 2}, {"Bullpen ERA", 635, 2}, {"Runs allowed", 622, 0},
    {"Hits allowed", 615, 0}, {"Opponents AVG", 637, 3}, {"BABIP", 641, 3}, {"Home Runs allowed", 619, 0},
    {"Bases-On-Balls", 624, 0}, {"Strikeouts", 625, 0},
};

// The last box of the column. A club without affiliates leaves before the buffer or the box
// counter is touched.
void make_minor_league_box(HOME_PAGE& home, TEMPLATES_ENGINE* box) {
    if (!has_affiliates(*home.team)) return;
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("box_info_line_team_link2.tpl");
    g_report_text.clear();
    for (int32_t slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot) {
        // An empty slot holds no positive id. Both it and an id that names no team are passed over
        // without a line.
        const int32_t id = home.team->affiliates[slot];
        const TEAM* affiliate = id > 0 ? report_team(id) : nullptr;
        if (affiliate == nullptr) continue;
        line->clear_token_values();
        line->set_token_number("Team_ID", id);
        const std::string name = std::string(get_full_name(*affiliate, true).c_str()) + " (" +
                                 get_league_level_string(affiliate->level, false).c_str() + ")";
        line->set_token_text("Team_Name", name.c_str());
        const std::string status = std::to_string(affiliate->w) + "-" + std::to_string(affiliate->l) + ", " +
                                   format_rate_3(affiliate->pct) + ", " + games_behind_text(affiliate->gb) + " GB";
        line->set_token_text("TEAM_STATUS", status.c_str());
        line->set_numbered_image_tokens(get_logo_file_name(*affiliate, true).c_str(), "TEAM_LOGO_");
        g_report_text += line->get_work_buffer();
    }
    finish_info_box(home, box, "Minor League System");
}

// Builds the last boxes of the column with one shared box template and one shared line template.
// When there is news, the team information is BOX_4, the two rankings BOX_5 and BOX_6 and the
// minor league system BOX_7; without news each stands one place higher.
void make_info_boxes(HOME_PAGE& home) {
    TEMPLATES_ENGINE* box = TEMPLATES_ENGINE::get_template("box_info2.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("box_info_line2.tpl");
    make_team_information_box(home, box, line);
    // The ampersand in the titles is already written as an entity, since they are placed as they
    // are with set_token_value.
    make_rank_box(home, box, line, "Team Batting Stats &amp; Rankings", BATTING_RANKS,
                  static_cast<int32_t>(sizeof BATTING_RANKS / sizeof BATTING_RANKS[0]));
    make_rank_box(home, box, line, "Team Pitching Stats &amp; Rankings", PITCHING_RANKS,
                  static_cast<int32_t>(sizeof PITCHING_RANKS / sizeof PITCHING_RANKS[0]));
    make_minor_league_box(home, box);
}

// --- Player tables ------------------------------------------------------------------------------------

void append_part(TEMPLATES_ENGINE* part) {
    // Adds a template's current text to the shared buffer, so a part's tokens must be set before
    // this call.
    g_report_text += part->get_work_buffer();
}

// Makes the injury table in g_report_text and places it only at the end, so a roster without cases
// leaves the INJURIES token untouched.
void make_injuries(HOME_PAGE& home) {
    TEAM& team = *home.team;
    g_report_text.clear();
    // Fills the team's shared player_list, which both loops below read, so nothing between them
    // may list other players.
    team.list_roster();
    bool any = false;
    for (int32_t i = 0; i < team.player_list.get_count() && !any; ++i) {
        const PLAYER* player = team.player_list.get_as<PLAYER>(i);
        any = player != nullptr && (player->injury_is_injured != 0 || player->injury_dl_left > 0);
    }
    if (!any) return;
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("team_injuries_report_line.tpl");
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("team_injuries_report_table_start.tpl");
    append_part(start);
    bool shaded = true;
    for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
        const PLAYER* player = team.player_list.get_as<PLAYER>(i);
        // Only players who are injured now get a line; the shading changes after this test and so
        // follows the lines shown.
        if (player == nullptr || player->injury_is_injured == 0) continue;
        line->clear_token_values();
        line->set_token_number("Player_ID", player->id);
        const std::string name = std::string(get_position_string(player->position, false, false).c_str()) + " " +
                                 player->get_full_name(false).c_str();
        line->set_token_text("Player_Name", name.c_str());
        line->set_token_text("Injury", short_injury_name(player->get_injury_name().c_str()).c_str());
        // A career-ending injury takes precedence over the remaining time, which is then not
        // shown.
        line->set_token_text("OutFor", player->injury_career_ending != 0
                                            ? "Career Over!"
                                            : get_duration_string(player->injury_left, false).c_str());
        line->set_token_text("DLS", disabled_list_text(team.is_on_disabled_list(player->id, false),
                                                       player->injury_dl_left, player->is_on_dl60 != 0)
                                        .c_str());
        if (shaded) line->set_token_value("CLASS", "g");
        shaded = !shaded;
        append_part(line);
    }
    append_part(TEMPLATES_ENGINE::get_template("team_injuries_report_table_end.tpl"));
    home.page->set_token_value("INJURIES", g_report_text.c_str());
}

// Goes through the active roster once for each of three position groups and fills one table per
// group, each with its own token.
void make_position_players(HOME_PAGE& home) {
    TEAM& team = *home.team;
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("team_position_players_table_start.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("team_position_players_line.tpl");
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("team_position_players_table_end.tpl");
    // Needed although earlier steps have listed players: the injuries step has since listed the
    // roster in the same player_list.
    team.list_active_roster();
    struct GROUP {
        const char* title;
        const char* token;
        int32_t first;
        int32_t last;
    };
    // Positions are matched by range, both ends included. Position 1, the pitchers, falls in no
    // group, and everything from 7 up goes to the outfielders, so a player whose position is above
    // 9 still appears.
    const GROUP groups[] = {{"Catchers", "CATCHERS", 2, 2}, {"Infielders", "INFIELDERS", 3, 6},
                            {"Outfielders", "OUTFIELDERS", 7, 255}};
    // Declared outside the group loop, so the striping runs on from one table to the next: after
    // three catchers the first infielder has line style 2.
    bool odd_line = true;
    for (const GROUP& group : groups) {
        g_report_text.clear();
        start->clear_token_values();
        start->set_token_value("TITLE", group.title);
        append_part(start);
        for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
            PLAYER* player = team.player_list.get_as<PLAYER>(i);
            if (player == nullptr || player->position < group.first || player->position > group.last) continue;
            // The season has to be summed before batting_stats() is read, since other steps sum
            // the same player with other arguments. Here the team's league is passed, while the
            // lineups pass the team.
            player->sum_season_batting_stats(team.league_id, 0, 0, 1, -1);
            const BATTING_STATS& b = player->batting_stats();
            line->clear_token_values();
            line->set_token_value("NUMBER", format_byte(player->uniform_number));
            line->set_token_value("B", get_handedness_string(player->bats, false).c_str());
            line->set_token_number("PLAYER_ID", player->id);
            line->set_token_text("PLAYER_NAME", player->get_full_name(false).c_str());
            line->set_token_value("POS", get_position_string(player->position, false, false).c_str());
            const std::pair<const char*, int32_t> counts[] = {{"G", b.g},   {"AB", b.ab}, {"H", b.h}, {"HR", b.hr},
                                                              {"RBI", b.rbi}, {"R", b.r}, {"BB", b.bb}, {"K", b.k}};
            for (const auto& count : counts) line->set_token_number(count.first, count.second);
            line->set_token_value("AVG", format_rate_3(b.avg));
            line->set_token_value("OBP", format_rate_3(b.obp));
            line->set_token_value("SLG", format_rate_3(b.slg));
            line->set_token_value("LINE", odd_line ? "1" : "2");
            odd_line = !odd_line;
            append_part(line);
        }
        end->clear_token_values();
        append_part(end);
        // Set for each group, even an empty one, which then shows its title with no lines.
        home.page->set_token_value(group.token, g_report_text.c_str());
    }
}

// Shows two of the team's four stored lineups, the one against right-handed and the one against
// left-handed pitchers.
void make_lineups(HOME_PAGE& home) {
    TEAM& team = *home.team;
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("team_lineups_overview_table_start.tpl");
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("team_lineups_overview_table_end.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("team_lineups_overview_line.tpl");
    static const char* const titles[] = {"Lineup vs RHP", "Lineup vs LHP", "Lineup vs RHP+DH", "Lineup vs LHP+DH"};
    // The titles and the stored lineups share one index: 0 and 1 are without the designated
    // hitter, 2 and 3 with him. A sub-league that uses him starts at 2, so lineups 2 and 3 are
    // shown.
    const int32_t first = home.league->sub_league_uses_dh(team.sub_league_id) ? 2 : 0;
    for (int32_t k = first; k < first + 2; ++k) {
        g_report_text.clear();
        start->clear_token_values();
        start->set_token_value("TITLE", titles[k]);
        append_part(start);
        for (int16_t slot = 0; slot < TEAM_LINEUP_SLOTS; ++slot) {
            const LINEUP_SLOT& entry = team.lineups[k][slot];
            line->clear_token_values();
            line->set_token_value("Nr", format_short(static_cast<int16_t>(slot + 1)));
            // An id of 0 or less is an empty slot and is not looked up. An id that finds no player
            // is treated the same and shows "-".
            PLAYER* player = entry.player_id > 0 ? gs_game_database->get_player(entry.player_id) : nullptr;
            if (player == nullptr) {
                line->set_token_value("PLAYER_NAME", "-");
            } else {
                // Summed again for this team rather than taken over from the position players'
                // table, which summed by league.
                player->sum_season_batting_stats(0, 0, team.team_id, 1, -1);
                const BATTING_STATS& b = player->batting_stats();
                line->set_token_number("PLAYER_ID", player->id);
                line->set_token_text("PLAYER_NAME", player->get_full_name(false).c_str());
                line->set_token_value("B", get_handedness_string(player->bats, false).c_str());
                // The position is the one in the lineup slot, not the player's usual one: a
                // shortstop who is written in at second base is shown at second base.
                line->set_token_value("POS", get_position_string(entry.position, false, false).c_str());
                line->set_token_value("AVG", format_rate_3(b.avg));
                line->set_token_number("HR", b.hr);
                line->set_token_number("RBI", b.rbi);
                line->set_token_number("SB", b.sb);
            }
            line->set_token_value("LINE", slot % 2 == 0 ? "1" : "2");
            // An empty slot names no player: its "-" links nowhere.
            g_report_text += without_link_to(line->get_work_buffer(), "../players/player_.html");
        }
        end->clear_token_values();
        append_part(end);
        // Lineups 0 and 2 are those against right-handers and go to the first place, 1 and 3 to
        // the second.
        home.page->set_token_value(k == 0 || k == 2 ? "LINEUP1" : "LINEUP2", g_report_text.c_str());
    }
}

// Gathers all pitching roles as pairs of player id and role name, drops the empty slots and then
// writes a line for each pair that is left. The order of the loops below is the order on the page.
void make_pitching_staff(HOME_PAGE& home) {
    TEAM& team = *home.team;
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("team_pitching_staff_line.tpl");
    g_report_text.clear();
    append_part(TEMPLATES_ENGINE::get_template("team_pitching_staff_table_start.tpl"));
    std::vector<std::pair<int32_t, const char*>> slots;
    for (int32_t id : team.rotation) slots.emplace_back(id, "Starter");
    for (const SPOT_STARTER& spot : team.spot_starters) slots.emplace_back(spot.player_id, "Spot Starter");
    for (int32_t id : team.mop_up_relievers) slots.emplace_back(id, "Mopup");
    for (int32_t id : team.middle_relievers) slots.emplace_back(id, "Middle Reliever");
    for (int32_t id : team.setup_relievers) slots.emplace_back(id, "Setup Reliever");
    for (int32_t id : team.closers) slots.emplace_back(id, "Closer");
    // One line per slot, in the slots' order: a pitcher in two slots (a spot starter who also relieves) has a
    // line under each of his roles.
    std::vector<std::pair<PLAYER*, const char*>> staff;
    // Empty slots and ids without a player are removed here, so the loop that writes the lines
    // needs no test and its shading has no breaks.
    for (const auto& slot : slots) {
        PLAYER* player = slot.first > 0 ? gs_game_database->get_player(slot.first) : nullptr;
        if (player != nullptr) staff.emplace_back(player, slot.second);
    }
    bool shaded = true;
    for (const auto& [player, role] : staff) {
        // Sums this pitcher's season for the team just before it is read; the reference p shows
        // the result of this call.
        player->sum_season_pitching_stats(0, 0, team.team_id, 1, -1);
        const PITCHING_STATS& p = player->pitching_stats();
        // Filled by the next call; only its readiness is used, for the STATUS text together with
        // the two injury flags.
        FATIGUE_STATE fatigue;
        player->get_fatigue_state(fatigue, false);
        line->clear_token_values();
        line->set_token_number("Player_ID", player->id);
        line->set_token_text("Player_Name", player->get_full_name(false).c_str());
        line->set_token_value("Role", role);
        line->set_token_value("Throws", get_handedness_string(player->throws, false).c_str());
        const std::pair<const char*, int32_t> counts[] = {{"G", p.g}, {"GS", p.gs}, {"W", p.w}, {"L", p.l}, {"SV", p.s}};
        for (const auto& count : counts) line->set_token_number(count.first, count.second);
        line->set_token_value("ERA", format_double_2(p.era));
        line->set_token_value("WHIP", format_double_2(p.whip));
        line->set_token_value("STATUS", pitcher_status_text(player->injury_is_injured != 0,
                                                            player->injury_dtd_injury != 0, fatigue.readiness));
        if (shaded) line->set_token_value("CLASS", "g");
        shaded = !shaded;
        append_part(line);
    }
    append_part(TEMPLATES_ENGINE::get_template("team_pitching_staff_table_end.tpl"));
    home.page->set_token_value("PITCHING_STAFF", g_report_text.c_str());
}

// --- Upcoming games ----------------------------------------------------------------------------------

void make_upcoming_games(HOME_PAGE& home) {
    // Walks through the world's schedule and shows the first five games that qualify, each with
    // the opponent and his probable starter. With no world the tokens stay unset.
    WORLD* world = gs_game_database->world;
    if (world == nullptr) return;
    TEMPLATES_ENGINE* game_tpl = TEMPLATES_ENGINE::get_template("team_upcoming_game.tpl");
    const CALENDAR_DATE today = world->current_date;
    const int32_t id = home.team->team_id;
    int32_t found = 0;
    // Games are taken in list order without sorting, so the order of the world's list decides
    // which five are shown and how they are numbered.
    for (int32_t i = 0; i < world->scheduled_games.get_count() && found < 5; ++i) {
        const SCHEDULED_GAME* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted != 0 || (game->home_team != id && game->away_team != id)) continue;
        const CALENDAR_DATE date = game->get_date();
        // Games before the world's current date are passed over; a game today still counts.
        if (!date.is_later_than(today) && !date.is_same_day(today)) continue;
        // The opponent is whichever side is not this team. A game whose opponent cannot be found
        // is passed over before found goes up, so it takes none of the five places.
        TEAM* opponent = report_team(game->home_team == id ? game->away_team : game->home_team);
        if (opponent == nullptr) continue;
        ++found;
        game_tpl->clear_token_values();
        char title[32];
        std::snprintf(title, sizeof title, "%s %hu/%hu", get_weekday_abbreviation(date).c_str(),
                      static_cast<unsigned short>(game->month), static_cast<unsigned short>(game->day));
        game_tpl->set_token_value("TITLE", title);
        game_tpl->set_token_number("TEAM_ID", opponent->team_id);
        game_tpl->set_token_text("TEAM_ABBR", opponent->abbr.c_str());
        game_tpl->set_token_text("TEAM_NAME", get_full_name(*opponent, false).c_str());
        game_tpl->set_token_text("TEAM_NAME_NICK", get_full_name(*opponent, true).c_str());
        game_tpl->set_numbered_image_tokens(get_logo_file_name(*opponent, true).c_str(), "TEAM_LOGO_");
        // The number of days from today to the game, 0 for a game today. The opponent's probable
        // starter is asked for that many days ahead.
        const int32_t days = date.is_same_day(today) ? 0 : CALENDAR_DATE::get_days_difference(date, today);
        const int32_t starter_id = opponent->get_probable_starter(days);
        PLAYER* starter = starter_id > 0 ? gs_game_database->get_player(starter_id) : nullptr;
        if (starter != nullptr) {
            // Needed before the record and the earned run average below are read. The opponent's
            // league is passed, which need not be this team's.
            starter->sum_season_pitching_stats(opponent->league_id, 0, 0, 1, -1);
            game_tpl->set_token_text("PLAYER_URL", starter->get_page_file_name());
            // "HP" is joined to the text for the throwing hand, so a hand shown as R reads "RHP"
            // before the name.
            const std::string name = std::string(get_handedness_string(starter->throws, false).c_str()) + "HP " +
                                     starter->get_full_name(false).c_str();
            game_tpl->set_token_text("PLAYER_NAME", name.c_str());
            char info[64];
            std::snprintf(info, sizeof info, "%ld-%ld, %.2f", static_cast<long>(starter->pitching_stats().w),
                          static_cast<long>(starter->pitching_stats().l), starter->pitching_stats().era);
            game_tpl->set_token_value("PLAYER_INFO", info);
        } else {
            game_tpl->set_token_value("PLAYER_URL", "");
            game_tpl->set_token_value("PLAYER_NAME", "");
            game_tpl->set_token_value("PLAYER_INFO", "");
        }
        char token[24];
        // Numbers count the games shown, from UPCOMINGGAME1 to UPCOMINGGAME5 at most; with fewer
        // games left the later ones stay unset.
        std::snprintf(token, sizeof token, "UPCOMINGGAME%ld", static_cast<long>(found));
        home.page->set_token_value(token, game_tpl->get_work_buffer().c_str());
    }
}

}  // namespace

// Describes the statistics now held by the player and puts the number of games into games.
// Position 1 is read from the pitching side, all others from the batting side. It sums nothing
// itself, so the caller must have the wanted stretch in place first.
std::string stretch_record_text(const PLAYER& player, std::string& games) {
    char record[64];
    int32_t count = 0;
    if (player.position == 1) {
        const PITCHING_STATS& p = player.pitching_stats();
        // A single save is enough to show saves instead of wins and losses. With 2 wins, 1 loss,
        // no save and an ERA of 3.456 the text is "2-1, 3.46".
        if (p.s > 0)
            std::snprintf(record, sizeof record, "%ld SV, %.2f", static_cast<long>(p.s), p.era);
        else
            std::snprintf(record, sizeof record, "%ld-%ld, %.2f", static_cast<long>(p.w), static_cast<long>(p.l), p.era);
        count = p.g;
    } else {
        const BATTING_STATS& b = player.batting_stats();
        std::snprintf(record, sizeof record, "%s, %ld HR", format_rate_3(b.avg), static_cast<long>(b.hr));
        count = b.g;
    }
    games = "Last " + std::to_string(count) + " games";
    return record;
}

// Finds the team, its league and the folder, opens the file and lets the steps fill the page's
// tokens one after another; the file is written once at the end. The name is returned on every
// path, so it does not show whether the page was made.
ZIRK_STRING write_team_home_page(int32_t team_id) {
    char file_name[48];
    std::snprintf(file_name, sizeof file_name, "team_%ld.html", static_cast<long>(team_id));
    g_report_text.clear();
    HOME_PAGE home;
    home.team = report_team(team_id);
    // An unknown team leads to a null league, so the test below covers both. The database is only
    // used when a team was found, which report_team never reports without one.
    home.league = home.team != nullptr ? gs_game_database->get_league(home.team->league_id) : nullptr;
    const FOLDER* folder = gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_HTML_TEAMS) : nullptr;
    if (home.league == nullptr || folder == nullptr) {
        release_templates_after_page();
        return file_name;
    }
    home.page = TEMPLATES_ENGINE::get_template("team_report_page.tpl");
    add_head_bits(home.page);
    FILE* file = home.page->open_target_file(file_name, *folder);
    if (file == nullptr) {
        release_templates_after_page();
        return file_name;
    }
    g_report_text.clear();
    home.page->set_token_value("TITLE", "Home Page");
    home.page->set_token_value("TEAM_BG_COLOR", colour_text(get_background_color(*home.team)).c_str());
    home.page->set_token_value("TEAM_FG_COLOR", colour_text(get_text_color(*home.team)).c_str());
    const CALENDAR_DATE today = report_world_date();
    if (today.is_set()) home.page->set_token_value("DATE", report_date_text(today, 2).c_str());
    // The home page's header carries the club's standing: place, record, magic number, last ten, runs, payroll.
    fill_team_page_header_detailed(home.page, home.team);
    // Lists the news that the headlines box shows; it has to run before that step, which takes an
    // empty list to mean no news.
    gs_game_database->list_team_messages(0, home.messages, team_id);

    // The steps share g_report_text and the team's player_list, and each sets up what it needs
    // itself. Among the boxes the order is fixed: the links claim the first place and set the
    // counter, and the later ones follow in call order.
    make_leader_frame(home);
    make_whos_hot(home);
    make_links_box(home);
    make_headlines_box(home);
    // Leaves the standings in g_report_text, so they have to be placed by the very next call,
    // before another step empties the buffer.
    make_team_standings_box(team_id);
    set_box(home, g_report_text);
    make_info_boxes(home);
    make_injuries(home);
    make_position_players(home);
    make_upcoming_games(home);
    make_lineups(home);
    make_pitching_staff(home);
    set_page_footer(*home.page);

    // All text has been held in tokens until now, so the steps above could fill them in any order
    // without regard to their place on the page.
    home.page->write_buffer_to_target_file(file);
    home.page->close_target_file(file);
    release_templates_after_page();
    return file_name;
}

// Looks a team up by id for the report pages. Ids from 1 to the number of teams are passed on:
// with 30 teams, 0 and 31 both give null. With no game database the result is null too, so callers
// only have to test the pointer they get.
TEAM* report_team(int32_t team_id) {
    if (gs_game_database == nullptr || team_id < 1 || team_id > gs_game_database->teams.get_count()) return nullptr;
    return gs_game_database->get_team(team_id);
}
