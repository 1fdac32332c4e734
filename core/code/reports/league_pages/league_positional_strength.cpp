// The positional strength overviews: each team's best current player and best prospect at every position
// with its ranks in the league by current players, by prospects and by both; by teams, by positions and for
// one team.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/own_progress.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// Works out team strengths for one league at each rated position and turns them into three HTML
// pages. STRENGTHS is filled once in its constructor and then only read: ordered() sorts teams at
// a position and rank() finds a team's place in that order. The two league builders stream rows
// straight into the open page file and end in finish_written_page, while the single-team builder
// collects its rows in the shared g_report_text and writes them as one CONTENT token. Templates
// are reused from row to row, so the order is clear, set tokens, then write or copy out.
const int32_t RATED_POSITIONS[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
// Sizes the strength array. The scope arguments below are plain literals 0, 1 and 2 in this same
// order, so reordering the scopes means changing those calls too.
constexpr int32_t SCOPES = 3;  // current, prospects, overall

// The strengths of every team of a league at every rated position, each worked out once, and the ranks
// they give.
class STRENGTHS {
public:
    // The league is read only during construction. Afterwards the object works from its own table,
    // but it keeps the TEAM pointers, so the teams must outlive it.
    explicit STRENGTHS(const LEAGUE& league) {
        PTRARRAY list(32, 32);
        league.get_teams(list);
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (TEAM* team = list.get_as<TEAM>(i)) teams_.push_back(team);
        for (TEAM* team : teams_)
            for (int32_t position : RATED_POSITIONS) {
                // The map creates a zeroed entry on first access, and the reference lets the three
                // scopes be filled without further lookups.
                VALUES& v = values_[{team->team_id, position}];
                v.strength[0] = team->get_position_strength(0, position);
                v.strength[1] = team->get_position_strength(1, position);
                // A prospect's strength counts half: 80 for current players and 40 for prospects
                // give 80 + 20 = 100. This needs both values above to be set first.
                v.strength[2] = v.strength[0] + 0.5 * v.strength[1];
            }
    }

    const std::vector<TEAM*>& teams() const { return teams_; }
    double strength(int32_t team_id, int32_t position, int32_t scope) const {
        // Uses find rather than the index operator, so an unknown team or position yields 0.0 and
        // adds no entry to the table. The scope itself is not checked and must be 0 to 2.
        auto it = values_.find({team_id, position});
        return it != values_.end() ? it->second.strength[scope] : 0.0;
    }
    // The league's teams by strength at the position, the stronger first, equal strengths the higher id first.
    std::vector<TEAM*> ordered(int32_t position, int32_t scope) const {
        // Sorts a copy, so teams_ keeps the league's order for other callers.
        std::vector<TEAM*> order = teams_;
        std::stable_sort(order.begin(), order.end(), [&](const TEAM* a, const TEAM* b) {
            const double sa = strength(a->team_id, position, scope), sb = strength(b->team_id, position, scope);
            // Strengths are compared exactly, with no tolerance. The id breaks ties, which makes
            // the order the same whatever order the teams came in.
            if (sa != sb) return sa > sb;
            return a->team_id > b->team_id;
        });
        return order;
    }
    // The team's rank: a team as strong as the one above shares its rank and is tied; 0 when absent.
    int32_t rank(int32_t team_id, int32_t position, int32_t scope, bool& tied) const {
        // The order is sorted afresh on each call, so a caller that needs ranks for a whole
        // position does better to call ordered() once and count along it.
        const std::vector<TEAM*> order = ordered(position, scope);
        int32_t rank = 0;
        tied = false;
        for (size_t i = 0; i < order.size(); ++i) {
            const bool same = i > 0 && strength(order[i]->team_id, position, scope) ==
                                           strength(order[i - 1]->team_id, position, scope);
            // The rank advances to the place in the list only when the strength changes: strengths
            // 90, 80, 80, 70 give ranks 1, 2, 2, 4.
            if (!same) rank = static_cast<int32_t>(i) + 1;
            if (order[i]->team_id == team_id) {
                // Only the team above is compared, so of the two 80s in that example the first
                // returns 2 untied and the second returns 2 tied.
                tied = same;
                return rank;
            }
        }
        return 0;
    }

private:
    // One team's strengths at one position, indexed by scope.
    struct VALUES {
        double strength[SCOPES] = {};
    };
    // Borrowed pointers in the order get_teams delivered them, without null entries.
    std::vector<TEAM*> teams_;
    // Keyed by team id and position, in that order; the lookups must build the pair the same way
    // round.
    std::map<std::pair<int32_t, int32_t>, VALUES> values_;
};

}  // namespace

// Has external linkage, unlike the helpers around it. The prefix goes before the ordinal, so a
// tied 2 becomes "Tied for " followed by the ordinal text of 2.
std::string rank_text(int32_t rank, bool tied) { return (tied ? "Tied for " : "") + ordinal_text(rank); }

namespace {

// The row tokens every page shares; the current-players rank is given.
void set_common_row(TEMPLATES_ENGINE* line, TEAM& team, int32_t position, const STRENGTHS& strengths, int32_t row,
                    const std::string& team_rank) {
    // The same template serves row after row. Without clearing, a team with no player or prospect
    // at the position would show the names from the row before.
    line->clear_token_values();
    // Even rows are marked, so counting from 0 the first row of a table carries the mark.
    if (row % 2 == 0) line->set_token_value("LINE", "g");
    // With no player found the URL and name tokens simply stay unset; the prospect below is
    // handled the same way.
    if (PLAYER* best = team.find_top_player_at_position(0, position)) {
        line->set_token_value("PLAYER_URL", best->get_page_file_name());
        line->set_token_text("PLAYER_NAME", best->get_full_name(false).c_str());
    }
    line->set_token_text("TeamRanking", team_rank.c_str());
    if (PLAYER* prospect = team.find_top_player_at_position(1, position)) {
        line->set_token_value("TOP_PROSPECT_URL", prospect->get_page_file_name());
        line->set_token_text("TOP_PROSPECT_NAME", prospect->get_full_name(false).c_str());
    }
    // One flag serves both rank calls, each of which overwrites it, so the text for one rank has
    // to be made before the next is asked for.
    bool tied = false;
    int32_t rank = strengths.rank(team.team_id, position, 1, tied);
    line->set_token_text("OrganizationalRanking", rank_text(rank, tied).c_str());
    rank = strengths.rank(team.team_id, position, 2, tied);
    line->set_token_text("OverallRanking", rank_text(rank, tied).c_str());
}

// The returned std::string copies the characters while the temporary holding them is still alive;
// returning the raw pointer would leave it dangling.
std::string position_name(int32_t position) { return get_position_name_string(position, true, true).c_str(); }

// The pieces of a page that follow its start, borrowed from the template engine and not freed
// here. The field order matters because take_templates fills them by position.
struct STRENGTH_PAGE {
    TEMPLATES_ENGINE* box_start;
    TEMPLATES_ENGINE* header;
    TEMPLATES_ENGINE* line;
    TEMPLATES_ENGINE* data_footer;
    TEMPLATES_ENGINE* box_end;
    TEMPLATES_ENGINE* page_end;
};

// File names are the stem plus a fixed suffix, such as the stem followed by "_line.tpl". The page
// start is absent because begin_league_page receives it separately.
STRENGTH_PAGE take_templates(const std::string& stem) {
    return {TEMPLATES_ENGINE::get_template((stem + "_box_start.tpl").c_str()),
            TEMPLATES_ENGINE::get_template((stem + "_header.tpl").c_str()),
            TEMPLATES_ENGINE::get_template((stem + "_line.tpl").c_str()),
            TEMPLATES_ENGINE::get_template((stem + "_data_footer.tpl").c_str()),
            TEMPLATES_ENGINE::get_template((stem + "_box_end.tpl").c_str()),
            TEMPLATES_ENGINE::get_template((stem + "_page_end.tpl").c_str())};
}

// For pieces that get no values of their own on these pages; clearing first keeps tokens from an
// earlier use out of the output.
void write_cleared(TEMPLATES_ENGINE* t, FILE* file) {
    t->clear_token_values();
    t->write_buffer_to_target_file(file);
}

// Writes the closing piece with the footer, then closes the file. Nothing may be written to the
// page afterwards, and the null pointer marks it as closed.
ZIRK_STRING finish_written_page(LEAGUE_PAGE& p, TEMPLATES_ENGINE* page_end) {
    page_end->clear_token_values();
    set_page_footer(*page_end);
    page_end->write_buffer_to_target_file(p.file);
    p.page->close_target_file(p.file);
    p.file = nullptr;
    return league_page_not_written(p.name);
}

}  // namespace

ZIRK_STRING build_league_positional_strength_by_teams(int32_t league_id) {
    const std::string stem = "league_positional_strength_overview_teams";
    LEAGUE_PAGE p;
    // Opening comes first, so a page that cannot be begun costs no strength calculation.
    if (!begin_league_page(p, league_id, "_positional_strength_overview_teams.html", (stem + "_page_start.tpl").c_str()))
        return league_page_not_written(p.name);
    const STRENGTH_PAGE t = take_templates(stem);
    set_league_page_title(p, "Positional Strength Overview By Teams");
    // The page start goes out before the first box, and its title must be set by then.
    p.page->write_buffer_to_target_file(p.file);
    const STRENGTHS strengths(*p.league);
    std::vector<TEAM*> teams = strengths.teams();
    // Names run in descending byte order, so "York" comes before "Boston"; teams with equal names
    // are put by ascending id.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        const int by_name = std::strcmp(a->name.c_str(), b->name.c_str());
        return by_name != 0 ? by_name > 0 : a->team_id < b->team_id;
    });
    // Formatted once for use in each team's box; without a world the date is an empty string.
    const std::string date = gs_game_database->world != nullptr
                                 ? date_to_string(gs_game_database->world->current_date, 2).c_str()
                                 : std::string();
    OWN_PROGRESS progress("Compiling Report", static_cast<int32_t>(teams.size()));
    for (TEAM* team : teams) {
        t.box_start->clear_token_values();
        std::string name = std::string(team->name.c_str()) + " " + team->nickname.c_str();
        // The level is added in brackets for teams at any level other than 1.
        if (team->level != 1) name += " (" + std::string(get_league_level_string(team->level, false).c_str()) + ")";
        t.box_start->set_token_text("TEAM_NAME", name.c_str());
        t.box_start->set_token_value("TITLE", "Positional Strength Overview");
        t.box_start->set_token_value("TEAM_BG_COLOR", html_hex_colour(get_background_color(*team)).c_str());
        t.box_start->set_token_value("TEAM_FG_COLOR", html_hex_colour(get_text_color(*team)).c_str());
        t.box_start->set_token_value("DATE", date.c_str());
        t.box_start->set_numbered_image_tokens(get_logo_file_name(*team, true).c_str(), "TEAM_LOGO_");
        t.box_start->set_token_number("TEAM_ID", team->team_id);
        t.box_start->write_buffer_to_target_file(p.file);
        write_cleared(t.header, p.file);
        // Restarts for each team, so the row marking begins the same way in each box.
        int32_t row = 0;
        for (int32_t position : RATED_POSITIONS) {
            bool tied = false;
            // Scope 0, the current players; set_common_row works out the other two ranks itself.
            const int32_t rank = strengths.rank(team->team_id, position, 0, tied);
            set_common_row(t.line, *team, position, strengths, row++, rank_text(rank, tied));
            // Has to follow set_common_row, which clears the line's tokens.
            t.line->set_token_text("Position", position_name(position).c_str());
            t.line->write_buffer_to_target_file(p.file);
        }
        write_cleared(t.data_footer, p.file);
        write_cleared(t.box_end, p.file);
        progress.step();
    }
    progress.close();
    return finish_written_page(p, t.page_end);
}

ZIRK_STRING build_league_positional_strength_by_positions(int32_t league_id) {
    const std::string stem = "league_positional_strength_overview_positions";
    LEAGUE_PAGE p;
    if (!begin_league_page(p, league_id, "_positional_strength_overview_positions.html",
                           (stem + "_page_start.tpl").c_str()))
        return league_page_not_written(p.name);
    const STRENGTH_PAGE t = take_templates(stem);
    set_league_page_title(p, "Positional Strength Overview By Positions");
    p.page->write_buffer_to_target_file(p.file);
    const STRENGTHS strengths(*p.league);
    // Ten steps for the eleven positions: the last one leaves the bar full.
    OWN_PROGRESS progress("Compiling Report", 10);
    for (int32_t position : RATED_POSITIONS) {
        t.box_start->clear_token_values();
        t.box_start->set_token_text("POSITION", position_name(position).c_str());
        t.box_start->write_buffer_to_target_file(p.file);
        write_cleared(t.header, p.file);
        // Sorted once per position; the current-players rank is then counted along this list
        // instead of calling rank() for each team.
        const std::vector<TEAM*> order = strengths.ordered(position, 0);
        int32_t rank = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            const double here = strengths.strength(order[i]->team_id, position, 0);
            const bool same_above = i > 0 && strengths.strength(order[i - 1]->team_id, position, 0) == here;
            // Looking below as well as above marks each member of a group of equals: with 90, 80,
            // 80, 70 both 80s read as tied for 2, while the 90 and the 70 are untied.
            const bool same_below = i + 1 < order.size() && strengths.strength(order[i + 1]->team_id, position, 0) == here;
            if (!same_above) rank = static_cast<int32_t>(i) + 1;
            // The place in the list doubles as the row number for the marking, so it restarts with
            // each position.
            set_common_row(t.line, *order[i], position, strengths, static_cast<int32_t>(i),
                           rank_text(rank, same_above || same_below));
            // The team tokens are set after set_common_row for the same reason as the position on
            // the page by teams.
            t.line->set_token_number("TEAM_ID", order[i]->team_id);
            t.line->set_token_text("TEAM_NAME",
                                   (std::string(order[i]->name.c_str()) + " " + order[i]->nickname.c_str()).c_str());
            t.line->write_buffer_to_target_file(p.file);
        }
        write_cleared(t.data_footer, p.file);
        write_cleared(t.box_end, p.file);
        progress.step();
    }
    progress.close();
    return finish_written_page(p, t.page_end);
}

ZIRK_STRING build_team_positional_strength_page(int32_t team_id) {
    const std::string name = "team_" + std::to_string(team_id) + "_positional_strength_overview.html";
    // The buffer is shared with other reports, so it is emptied before any early return can leave
    // old text in it.
    g_report_text.clear();
    TEAM* team = gs_game_database != nullptr ? gs_game_database->get_team(team_id) : nullptr;
    // The league comes from the team, since ranks need the rest of its teams as well.
    LEAGUE* league = team != nullptr ? gs_game_database->get_league(team->league_id) : nullptr;
    if (team == nullptr || league == nullptr) {
        error_msgbox("Wrong Team ID in team report!");
        return league_page_not_written(name);
    }
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::get_template("team_positional_strength_overview_page.tpl");
    add_head_bits(page);
    FOLDER* folder = gs_game_database->get_folder(LEAGUE_FOLDER_HTML_TEAMS);
    // A missing folder is treated like a file that could not be opened: both leave file null and
    // end the build.
    FILE* file = folder != nullptr ? page->open_target_file(name.c_str(), *folder) : nullptr;
    if (file == nullptr) return league_page_not_written(name);
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::get_template("team_positional_strength_overview_header.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("team_positional_strength_overview_line.tpl");
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::get_template("team_positional_strength_overview_data_footer.tpl");
    const char* title = "Positional Strength Overview";
    page->set_token_value("TITLE", title);
    page->set_token_value("TEAM_BG_COLOR", html_hex_colour(get_background_color(*team)).c_str());
    page->set_token_value("TEAM_FG_COLOR", html_hex_colour(get_text_color(*team)).c_str());
    if (gs_game_database->world != nullptr)
        page->set_token_value("DATE", date_to_string(gs_game_database->world->current_date, 2).c_str());
    page->set_token_number("TEAM_ID", team_id);
    fill_team_page_header(page, title, team);
    // Covers the whole league although one team is shown, because its ranks depend on the others'
    // strengths.
    const STRENGTHS strengths(*league);
    header->clear_token_values();
    // Plain assignment starts the content with the header; the rows and the footer are appended
    // after it.
    g_report_text = header->get_work_buffer();
    int32_t row = 0;
    for (int32_t position : RATED_POSITIONS) {
        bool tied = false;
        const int32_t rank = strengths.rank(team_id, position, 0, tied);
        set_common_row(line, *team, position, strengths, row++, rank_text(rank, tied));
        line->set_token_text("Position", position_name(position).c_str());
        // The row's text is copied out now, since the next pass clears and refills the same
        // template.
        g_report_text += line->get_work_buffer();
    }
    footer->clear_token_values();
    g_report_text += footer->get_work_buffer();
    // The page template is written once, at the end, so the finished rows must be in its token
    // before that.
    page->set_token_value("CONTENT", g_report_text.c_str());
    set_page_footer(*page);
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    return league_page_not_written(name);
}
