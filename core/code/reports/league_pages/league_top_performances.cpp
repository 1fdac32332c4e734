// The league's 25 best single-game batting and pitching performances of the season, scored from the game lines.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/world_lookups.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// The limit applies to the batters and the pitchers separately, so the page holds up to 25 rows of
// each.
constexpr size_t SHOWN = 25;

// A candidate holds ids and a score, not pointers. The sort moves only these small records, and
// the rows look up the player, the line and the game again by id.
struct PERFORMANCE {
    int32_t player_id;
    int32_t game_id;
    int16_t score;
};

// The game of the id unless it is a spring training game.
const SCHEDULED_GAME* counted_game(const DATABASE& database, int32_t game_id) {
    const SCHEDULED_GAME* game = get_scheduled_game(database, game_id);
    // An unknown id and a spring game both come back as null, so callers need one test to leave
    // out either.
    return game != nullptr && game->game_type != GT_SPRING ? game : nullptr;
}

// Works for batting and pitching lines alike, as long as LINE has a game_id. It searches from the
// end of the list, so if two lines carry the same game id the one stored later is returned. Null
// means that the list has no line of that game.
template <typename LINE>
const LINE* line_of_game(const PTRARRAY& lines, int32_t game_id) {
    for (int32_t i = lines.get_count() - 1; i >= 0; --i) {
        const LINE* line = lines.get_as<LINE>(i);
        if (line != nullptr && line->game_id == game_id) return line;
    }
    return nullptr;
}

// The shared tokens of a row; false (no row) without the player's line of that game.
void set_row_tokens(TEMPLATES_ENGINE* row, size_t index, const PLAYER& player, int32_t team_id,
                    const SCHEDULED_GAME& game, const PERFORMANCE& performance) {
    // The index counts from 0 in the sorted list, so index 0 is shown as rank 1.
    row->set_token_number("Rank", static_cast<int32_t>(index) + 1);
    row->set_token_number("Player_ID", player.id);
    row->set_token_text("Player_Name", player.get_full_name(false).c_str());
    // A club that can't be found leaves its id and name tokens unset. The link in the row then has
    // no id in it, which is the form without_unwritten_club_links looks for.
    if (const TEAM* team = gs_game_database->get_team(team_id)) {
        row->set_token_number("Team_ID", team->team_id);
        row->set_token_text("Team_Name", team->name.c_str());
    }
    // With away team 4 and home team 9, team 4 gets opponent 9. A team id other than the away
    // team's gets opponent 4. The link clean-up works out the opponent in the same way, and the
    // two must agree.
    const int32_t opponent_id = team_id == game.away_team ? game.home_team : game.away_team;
    if (const TEAM* opponent = gs_game_database->get_team(opponent_id)) {
        row->set_token_number("Opponent_ID", opponent->team_id);
        row->set_token_text("Opponent_Name", opponent->name.c_str());
    }
    row->set_token_value("Date", make_date_string(game.month, game.day, game.year).c_str());
    row->set_token_number("Score", performance.score);
    row->set_token_number("Game_ID", performance.game_id);
}

// The row without links to club pages the report set writes none of: an All-Star team's (an All-Star game is
// counted like any other) or a club no longer in the world.
std::string without_unwritten_club_links(const std::string& row, int32_t team_id, const SCHEDULED_GAME& game) {
    std::string out = row;
    const int32_t opponent_id = team_id == game.away_team ? game.home_team : game.away_team;
    // Each pass works on the result of the one before, so a row can lose the links of both clubs.
    for (const int32_t id : {team_id, opponent_id}) {
        const TEAM* team = gs_game_database->get_team(id);
        // Without a team there was no id to put in the link, so the link to remove is the one with
        // nothing after "team_".
        if (team == nullptr) out = without_links_to(out, "../teams/team_.html");
        else if (team->allstar_team != 0) out = without_team_page_links(out, id);
    }
    return out;
}

}  // namespace

// Each at-bat without a hit costs 5 points, through h - ab. For example 4 at-bats, 3 hits, 2 runs,
// 1 home run, 4 RBI and 1 walk give 10 + 18 + 4 + 20 + 5 - 5 = 52.
int16_t batting_performance_score(const BASIC_BATTING_STATS& line) {
    return static_cast<int16_t>(5 * line.r + 6 * line.h + 4 * line.hr + 5 * line.rbi + 5 * line.bb + 5 * (line.h - line.ab));
}

// Starts from 42, so a poor outing can still score above zero. A run counted in both r and er
// costs 4 in all. For example 9 innings with 10 strikeouts, 2 hits, no runs and 1 walk give 42 +
// 45 + 10 - 4 - 1 = 92.
int16_t pitching_performance_score(const BASIC_PITCHING_STATS& line) {
    return static_cast<int16_t>(42 + 5 * line.ip + line.ipf + line.k - 2 * line.ha - 2 * line.r - 2 * line.er - line.bb);
}

// Works in two stages: it first collects and sorts a scored candidate for every line that
// qualifies, then builds rows for the front of each sorted list only.
ZIRK_STRING build_league_top_performances_report(int32_t league_id) {
    LEAGUE_PAGE p;
    // The database and world are tested first, so begin_league_page may not have run when this
    // branch is taken. The page name is therefore worked out from the league id and not read from
    // p.
    if (gs_game_database == nullptr || gs_game_database->world == nullptr ||
        !begin_league_page(p, league_id, "_top_game_performances.html", "league_top_game_performances.tpl"))
        return league_page_not_written(league_page_name(league_id, "_top_game_performances.html"));
    DATABASE& db = *gs_game_database;
    TEMPLATES_ENGINE* batter_row = TEMPLATES_ENGINE::get_template("league_top_game_performances_batters_line.tpl");
    TEMPLATES_ENGINE* pitcher_row = TEMPLATES_ENGINE::get_template("league_top_game_performances_pitchers_line.tpl");
    set_league_page_title(p, "Top Game Performances");

    std::vector<PERFORMANCE> batting, pitching;
    for (int32_t i = 0; i < db.active_players.get_count(); ++i) {
        PLAYER* player = db.active_players.get_as<PLAYER>(i);
        if (player == nullptr || player->retired != 0 || player->deleted != 0) continue;
        if (!player->has_played_in_league(league_id, false)) continue;
        for (int32_t k = 0; k < player->lists().game_batting_lines.get_count(); ++k) {
            const auto* line = player->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(k);
            // A batter needs at least two hits to be listed, however many runs or walks the game
            // brought. The league is checked on each line because the player test above only says
            // that he played in this league, not that each line comes from it.
            if (line == nullptr || line->league_id != league_id || line->h < 2) continue;
            if (counted_game(db, line->game_id) == nullptr) continue;
            batting.push_back({player->id, line->game_id, batting_performance_score(*line)});
        }
        for (int32_t k = 0; k < player->lists().game_pitching_lines.get_count(); ++k) {
            const auto* line = player->lists().game_pitching_lines.get_as<BASIC_PITCHING_STATS>(k);
            // Only full innings count here: 4 innings and 2 outs are not enough, 5 innings are.
            if (line == nullptr || line->league_id != league_id || line->ip < 5) continue;
            if (counted_game(db, line->game_id) == nullptr) continue;
            pitching.push_back({player->id, line->game_id, pitching_performance_score(*line)});
        }
    }
    // Equal scores keep the order of the active players and their lines.
    auto best_first = [](const PERFORMANCE& a, const PERFORMANCE& b) { return a.score > b.score; };
    std::stable_sort(batting.begin(), batting.end(), best_first);
    std::stable_sort(pitching.begin(), pitching.end(), best_first);

    // The shading runs on from the batters to the pitchers. After 25 batter rows the first pitcher
    // row is unshaded.
    bool shade = true;
    std::string batters, pitchers;
    for (size_t i = 0; i < batting.size() && i < SHOWN; ++i) {
        PLAYER* player = db.get_player(batting[i].player_id);
        const BASIC_BATTING_STATS* line =
            player != nullptr
                ? line_of_game<BASIC_BATTING_STATS>(player->lists().game_batting_lines, batting[i].game_id)
                : nullptr;
        const SCHEDULED_GAME* game = counted_game(db, batting[i].game_id);
        if (line == nullptr || game == nullptr) continue;
        // One template object serves all the batter rows, so the tokens of the row before must go
        // first. A club that isn't found, or an unshaded row, would otherwise show what was set
        // earlier.
        batter_row->clear_token_values();
        set_row_tokens(batter_row, i, *player, line->team_id, *game, batting[i]);
        batter_row->set_token_number("AB", line->ab);
        batter_row->set_token_number("R", line->r);
        batter_row->set_token_number("H", line->h);
        batter_row->set_token_number("RBI", line->rbi);
        batter_row->set_token_number("BB", line->bb);
        batter_row->set_token_number("HR", line->hr);
        if (shade) batter_row->set_token_value("CLASS", "g");
        shade = !shade;
        // The buffer is read only after the last token is set. The club links are dealt with
        // first, then the box score link of this game.
        batters += without_missing_box_score_link(
            without_unwritten_club_links(batter_row->get_work_buffer(), line->team_id, *game), batting[i].game_id);
    }
    for (size_t i = 0; i < pitching.size() && i < SHOWN; ++i) {
        PLAYER* player = db.get_player(pitching[i].player_id);
        const BASIC_PITCHING_STATS* line =
            player != nullptr
                ? line_of_game<BASIC_PITCHING_STATS>(player->lists().game_pitching_lines, pitching[i].game_id)
                : nullptr;
        const SCHEDULED_GAME* game = counted_game(db, pitching[i].game_id);
        if (line == nullptr || game == nullptr) continue;
        pitcher_row->clear_token_values();
        set_row_tokens(pitcher_row, i, *player, line->team_id, *game, pitching[i]);
        // Innings are written in baseball notation: ip 6 and ipf 2 become "6.2", six innings and
        // two outs.
        pitcher_row->set_token_value("IP", (std::to_string(line->ip) + "." + std::to_string(line->ipf)).c_str());
        pitcher_row->set_token_number("HA", line->ha);
        pitcher_row->set_token_number("R", line->r);
        pitcher_row->set_token_number("ER", line->er);
        pitcher_row->set_token_number("BB", line->bb);
        pitcher_row->set_token_number("K", line->k);
        if (shade) pitcher_row->set_token_value("CLASS", "g");
        shade = !shade;
        pitchers += without_missing_box_score_link(
            without_unwritten_club_links(pitcher_row->get_work_buffer(), line->team_id, *game), pitching[i].game_id);
    }
    p.page->set_token_value("LINES_BATTERS", batters.c_str());
    p.page->set_token_value("LINES_PITCHERS", pitchers.c_str());
    return finish_league_page(p);
}
