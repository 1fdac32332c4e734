// The player's last ten games and his season statistics with their splits in every league he played in
// this season, on his report page.
#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/stats_spans.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_stats_texts.h"
#include "reports/player_pages/player_page_parts.h"
#include "reports/report_blocks.h"

namespace player_page {

namespace {

// Split numbers index the arrays below: batting keeps splits 2 to 72 in 71 entries at split - 2,
// pitching keeps 4 to 30 in 27 entries at split - 4. Changing either limit resizes its arrays and
// its loops together, but split_totals also has 30 written in as the last batting split taken from
// game lines.
constexpr int32_t LAST_BATTING_SPLIT = 72;   // "Batting 9th"
constexpr int32_t LAST_PITCHING_SPLIT = 30;  // "Night"

// The spans summed by themselves rather than with the others of the game lines: "Last Week", last year's,
// two years ago's and the career.
bool is_summed_apart(int32_t split) { return split == 5 || split == 22 || split == 23 || split == 24; }

// The game's tokens; the opponent's team id, or 0 when the game is no longer in the schedule.
int32_t set_game_tokens(TEMPLATES_ENGINE& line, int32_t game_id, int32_t team_id) {
    // Set first, so that the line keeps its game number even when the schedule no longer has the
    // game; the date, opponent and result are then not set at all.
    line.set_token_value("GAME_ID", std::to_string(game_id).c_str());
    const SCHEDULED_GAME* game = find_stats_game(game_id);
    if (game == nullptr) return 0;
    CALENDAR_DATE date = game->get_date();
    line.set_token_value("Date", date.is_set() ? report_date_text(date, 2).c_str() : "");
    // runs0 belongs to the away team and runs1 to the home team, so his side has to be settled
    // before the score is read. For a road game with runs0 5 and runs1 3 the tokens become "@" and
    // "Win, 5-3".
    const bool home = team_id == game->home_team;
    const int32_t opponent = home ? game->away_team : game->home_team;
    const int32_t own_runs = home ? game->runs1 : game->runs0;
    const int32_t other_runs = home ? game->runs0 : game->runs1;
    line.set_token_value("Opponent_Prefix", home ? " " : "@");
    line.set_token_value("Opponent_ID", std::to_string(opponent).c_str());
    line.set_token_text("Opponent_Abbr", gs_game_database->get_team_abbreviation(opponent).c_str());
    const std::string score = std::to_string(own_runs) + "-" + std::to_string(other_runs);
    line.set_token_value("Result", ((own_runs > other_runs ? "Win, " : "Loss, ") + score).c_str());
    return opponent;
}

// A game-log line links its opponent's page only when the report set writes it: not for a game gone from
// the schedule (no opponent), an opponent that is no team, or an All-Star team.
std::string with_written_opponent_link(const std::string& html, int32_t opponent) {
    // An id of 0 or less is not looked up. The page name to be unlinked is then team_.html,
    // without a number, because set_game_tokens has set no Opponent_ID for such a line.
    const TEAM* team = opponent > 0 ? gs_game_database->get_team(opponent) : nullptr;
    if (team != nullptr && team->allstar_team == 0) return html;
    return without_links_to(html, "../teams/team_" + (opponent > 0 ? std::to_string(opponent) : std::string()) + ".html");
}

// Fills the cells that the batting split lines have in common. It neither clears the line nor sets
// Split, G or CLASS; the caller clears first and sets those itself.
void set_batting_split_tokens(TEMPLATES_ENGINE& line, const BATTING_STATS& b) {
    const std::pair<const char*, int32_t> counts[] = {{"AB", b.ab}, {"H", b.h},   {"2B", b.d},  {"3B", b.t},
                                                       {"HR", b.hr}, {"RBI", b.rbi}, {"R", b.r},  {"BB", b.bb},
                                                       {"K", b.k},   {"SH", b.sh},  {"SF", b.sf}, {"HP", b.hp}};
    for (const auto& [token, value] : counts) line.set_token_value(token, number_text(value).c_str());
    line.set_token_value("AVG", average_text(b.avg).c_str());
    line.set_token_value("OBP", average_text(b.obp).c_str());
    line.set_token_value("SLG", average_text(b.slg).c_str());
    line.set_token_value("OPS", average_text(b.ops).c_str());
}

// The text in what is joined on without a separator, so it has to bring its own leading space: "
// Batting Stats" in season 2030 gives the league's name followed by "2030 Batting Stats".
std::string league_title(const LEAGUE& league, const char* what) {
    return std::string(league.name.c_str()) + " " + std::to_string(league.season_year) + what;
}

// Writes one league's batting blocks to the open file: the overall table, a table of splits 2 and
// 3, a second one of splits 4 to 72, then the closing part. A missing template leaves out just its
// own piece.
void write_batting_league(PLAYER& player, const LEAGUE& league, FILE* file) {
    const int32_t id = league.league_id;
    // The sum lands in the player's own batting totals, which batting_stats() hands out by
    // reference. A league in which he has no game ends here, before any output, so it leaves not
    // even a title.
    player.sum_season_batting_stats(id, 0, 0, 1, -1);
    if (player.batting_stats().g == 0) return;
    // b looks at the player's own totals, not at a copy. split_totals below has those totals
    // summed anew for some splits, so the overall block must be finished before the splits begin.
    const BATTING_STATS& b = player.batting_stats();
    if (TEMPLATES_ENGINE* overall = part_template("player_report_batting_stats1.tpl")) {
        overall->clear_token_values();
        overall->set_token_text("Title", league_title(league, " Batting Stats").c_str());
        const std::pair<const char*, int32_t> counts[] = {
            {"Ov1G", b.g},    {"Ov1AB", b.ab},  {"Ov1H", b.h},    {"Ov12B", b.d},    {"Ov13B", b.t},
            {"Ov1HR", b.hr},  {"Ov1RBI", b.rbi}, {"Ov1R", b.r},   {"Ov1BB", b.bb},   {"Ov1K", b.k},
            {"Ov2GS", b.gs},  {"Ov2PA", b.pa},  {"Ov2HP", b.hp},  {"Ov2IW", b.ibb},  {"Ov2CI", b.ci},
            {"Ov2GDP", b.gdp}, {"Ov2SH", b.sh}, {"Ov2SF", b.sf},  {"Ov2TB", b.tb},   {"Ov2EBH", b.ebh},
            {"Ov2SB", b.sb},  {"Ov2CS", b.cs}};
        for (const auto& [token, value] : counts) overall->set_token_value(token, number_text(value).c_str());
        const std::pair<const char*, double> rates[] = {{"Ov1AVG", b.avg}, {"Ov1OBP", b.obp}, {"Ov1SLG", b.slg},
                                                         {"Ov1OPS", b.ops}, {"Ov1WOBA", b.woba}, {"Ov1ISO", b.iso}};
        for (const auto& [token, value] : rates) overall->set_token_value(token, average_text(value).c_str());
        // decimal_text drops the zero before the point and fixed_text keeps it: 0.4 reads .4 as
        // VORP but 0.4 as RC.
        overall->set_token_value("Ov1VORP", decimal_text(b.vorp, 1).c_str());
        overall->set_token_value("Ov2SBPct", fixed_text(b.sbp, 1).c_str());
        overall->set_token_value("Ov2RC", fixed_text(b.rc, 1).c_str());
        overall->set_token_value("Ov2RC27", fixed_text(b.rc27, 2).c_str());
        append_to_page(overall, file);
    }
    // One header part and one line part serve both split tables. Each append writes the part with
    // the tokens it has at that moment, so the line has to be cleared and filled anew for every
    // split.
    TEMPLATES_ENGINE* header = part_template("player_report_batting_stats2_header.tpl");
    TEMPLATES_ENGINE* line = part_template("player_report_batting_stats2_line.tpl");
    if (header != nullptr) {
        header->clear_token_values();
        append_to_page(header, file);
    }
    // The splits taken from his plate appearances in one pass over them, those taken from his game lines in
    // one pass over those; the seasons before and the career by themselves.
    static BATTING_STATS situations[LAST_BATTING_SPLIT - 1];
    // Both arrays are static, so all calls share them and they still hold the league or player
    // before. The two sums that follow must run before split_totals reads them, and two reports
    // must not be built here at the same time.
    static BATTING_STATS spans[LAST_BATTING_SPLIT - 1];
    sum_batting_situations(player, id, 2, LAST_BATTING_SPLIT, situations);
    sum_batting_game_spans(player, id, 2, LAST_BATTING_SPLIT, spans);
    // Picks the source of a split: 2, 3 and 31 to 72 come from the plate appearances, 4 to 30 from
    // the game lines, except 5, 22, 23 and 24, which are summed when asked for. Split 30 is
    // spans[28], split 31 is situations[29].
    const auto split_totals = [&](int32_t split) -> const BATTING_STATS& {
        if (split == 2 || split == 3 || split > 30) return situations[split - 2];
        if (!is_summed_apart(split)) return spans[split - 2];
        // This overwrites the player's batting totals, and the returned reference points at them.
        // It holds only until the next such call: splits 22, 23 and 24 use the same object in
        // turn, so each line must be written before the next split is asked for.
        player.get_batting_stats_for_span(split, id, 0, 0, 0);
        return player.batting_stats();
    };
    if (line != nullptr) {
        // Splits 2 and 3 get their lines even when they are all zeros, and no G is set for them.
        // With two fixed lines the shading class can simply go to the second.
        for (int32_t split = 2; split <= 3; ++split) {
            line->clear_token_values();
            line->set_token_text("Split", get_stats_split_string(split).c_str());
            set_batting_split_tokens(*line, split_totals(split));
            if (split == 3) line->set_token_value("CLASS", "g");
            append_to_page(line, file);
        }
    }
    // The same header again, now opening the second table; its tokens were cleared before the
    // first use and nothing here has set them since.
    if (header != nullptr) append_to_page(header, file);
    if (line != nullptr) {
        // Counts the lines written, not the splits, so that the shading keeps alternating across
        // skipped ones. If split 4 is written, 5 is empty and 6 is written, then 6 is the second
        // line and gets class "g".
        int32_t written = 0;
        for (int32_t split = 4; split <= LAST_BATTING_SPLIT; ++split) {
            const BATTING_STATS& s = split_totals(split);
            // A split with plate appearances but no game count still gets its line, with a blank
            // in place of G; it is dropped only when both are 0.
            if (s.g == 0 && s.pa == 0) continue;
            line->clear_token_values();
            line->set_token_text("Split", get_stats_split_string(split).c_str());
            line->set_token_value("G", s.g < 1 ? " " : number_text(s.g).c_str());
            set_batting_split_tokens(*line, s);
            if (written % 2 == 1) line->set_token_value("CLASS", "g");
            append_to_page(line, file);
            ++written;
        }
    }
    if (TEMPLATES_ENGINE* end = part_template("player_report_batting_stats_end.tpl")) {
        end->clear_token_values();
        append_to_page(end, file);
    }
}

// Sets the batting of a pitcher's opponents under a prefix, so that one template can hold two sets
// of cells: "vL_" and "AB" fill vL_AB.
void set_versus_tokens(TEMPLATES_ENGINE& block, const char* prefix, const PITCHING_STATS& p) {
    const std::pair<const char*, int32_t> counts[] = {{"AB", p.ab}, {"H", p.ha}, {"2B", p.da}, {"3B", p.ta},
                                                       {"HR", p.hra}, {"R", p.r},  {"BB", p.bb}, {"K", p.k},
                                                       {"SF", p.sf},  {"SH", p.sh}, {"HP", p.hp}};
    for (const auto& [token, value] : counts)
        block.set_token_value((std::string(prefix) + token).c_str(), number_text(value).c_str());
    const std::pair<const char*, double> rates[] = {{"AVG", p.avg}, {"OBP", p.obp}, {"SLG", p.slg}, {"OPS", p.ops}};
    for (const auto& [token, value] : rates)
        block.set_token_value((std::string(prefix) + token).c_str(), average_text(value).c_str());
}

// Takes the same course as write_batting_league: the overall block, the vL_ and vR_ block, then
// splits 4 to 30 between a start and an end part. Splits 2 and 3 get no lines of their own, as the
// versus block shows them.
void write_pitching_league(PLAYER& player, const LEAGUE& league, FILE* file) {
    const int32_t id = league.league_id;
    // As with batting, the sum goes into the player's own totals, and a league in which he has
    // pitched no game writes nothing.
    player.sum_season_pitching_stats(id, 0, 0, 1, -1);
    if (player.pitching_stats().g == 0) return;
    if (TEMPLATES_ENGINE* overall = part_template("player_report_pitching_stats1.tpl")) {
        // p refers to the player's own totals, which the sums for the versus block replace, so it
        // is good for this block alone.
        const PITCHING_STATS& p = player.pitching_stats();
        overall->clear_token_values();
        overall->set_token_text("Title", league_title(league, " Pitching Stats").c_str());
        const std::pair<const char*, int32_t> counts[] = {
            {"Ov1G", p.g},   {"Ov1GS", p.gs}, {"Ov1W", p.w},    {"Ov1L", p.l},     {"Ov1SV", p.s},
            {"Ov1HA", p.ha}, {"Ov1R", p.r},   {"Ov1ER", p.er},  {"Ov1HR", p.hra},  {"Ov1BB", p.bb},
            {"Ov1K", p.k},   {"Ov1CG", p.cg}, {"Ov1SHO", p.sho}, {"Ov1QS", p.qs},  {"Ov2SVO", p.svo},
            {"Ov2BS", p.bs}, {"Ov2RA", p.ra}, {"Ov2GF", p.gf}};
        for (const auto& [token, value] : counts) overall->set_token_value(token, number_text(value).c_str());
        overall->set_token_value("Ov1ERA", era_text(p.er, p.ip, p.ipf).c_str());
        overall->set_token_value("Ov1IP", innings_text(p.ip, p.ipf).c_str());
        // These three are held as fractions and scaled to percentages here: 0.25 is shown as 25.0.
        overall->set_token_value("Ov1CGPct", fixed_text(p.cgp * 100.0, 1).c_str());
        overall->set_token_value("Ov1QSPct", fixed_text(p.qsp * 100.0, 1).c_str());
        overall->set_token_value("Ov2SV%", fixed_text(p.svp * 100.0, 1).c_str());
        const std::pair<const char*, double> two[] = {{"Ov2R/9", p.r9},  {"Ov2H/9", p.h9},   {"Ov2K/9", p.k9},
                                                       {"Ov2BB/9", p.bb9}, {"Ov2FIP", p.fip}, {"Ov2WHIP", p.whip}};
        for (const auto& [token, value] : two) overall->set_token_value(token, fixed_text(value, 2).c_str());
        overall->set_token_value("Ov2VORP", fixed_text(p.vorp, 1).c_str());
        overall->set_token_value("Ov2BABIP", average_text(p.babip).c_str());
        append_to_page(overall, file);
    }
    if (TEMPLATES_ENGINE* versus = part_template("player_report_pitching_stats2.tpl")) {
        versus->clear_token_values();
        // Split 2 has to be turned into vL_ tokens before split 3 is summed, since both sums use
        // the player's one set of pitching totals. Summing both first would put the same numbers
        // on both sides.
        player.sum_season_pitching_stats(id, 0, 0, 2, -1);
        set_versus_tokens(*versus, "vL_", player.pitching_stats());
        player.sum_season_pitching_stats(id, 0, 0, 3, -1);
        set_versus_tokens(*versus, "vR_", player.pitching_stats());
        append_to_page(versus, file);
    }
    if (TEMPLATES_ENGINE* start = part_template("player_report_pitching_stats_splits_start.tpl")) {
        start->clear_token_values();
        start->set_token_text("Title", league_title(league, " Pitching Splits").c_str());
        append_to_page(start, file);
    }
    if (TEMPLATES_ENGINE* line = part_template("player_report_pitching_stats_splits_line.tpl")) {
        // Static like the batting arrays, so the sum below has to run for each league before the
        // loop reads the entries.
        static PITCHING_STATS spans[LAST_PITCHING_SPLIT - 3];
        sum_pitching_game_spans(player, id, 4, LAST_PITCHING_SPLIT, spans);
        int32_t written = 0;
        for (int32_t split = 4; split <= LAST_PITCHING_SPLIT; ++split) {
            // Splits 5, 22, 23 and 24 are summed into the player's totals just before they are
            // read; the others are already in spans, split 4 at index 0 and split 30 at 26. p is
            // therefore good for this pass only.
            if (is_summed_apart(split)) player.get_pitching_stats_for_span(split, id, 0, 0, 0);
            const PITCHING_STATS& p = is_summed_apart(split) ? player.pitching_stats() : spans[split - 4];
            // Games alone decide whether a pitching split gets a line, while the batting loop also
            // looks at pa.
            if (p.g == 0) continue;
            line->clear_token_values();
            line->set_token_text("Split", get_stats_split_string(split).c_str());
            const std::pair<const char*, int32_t> counts[] = {
                {"G", p.g},   {"GS", p.gs}, {"W", p.w},    {"L", p.l},   {"SV", p.s},  {"HA", p.ha},
                {"R", p.r},   {"ER", p.er}, {"HR", p.hra}, {"BB", p.bb}, {"K", p.k}};
            for (const auto& [token, value] : counts) line->set_token_value(token, number_text(value).c_str());
            line->set_token_value("ERA", era_text(p.er, p.ip, p.ipf).c_str());
            line->set_token_value("IP", innings_text(p.ip, p.ipf).c_str());
            if (written % 2 == 1) line->set_token_value("CLASS", "g");
            append_to_page(line, file);
            ++written;
        }
    }
    if (TEMPLATES_ENGINE* end = part_template("player_report_pitching_stats_splits_end.tpl")) {
        end->clear_token_values();
        append_to_page(end, file);
    }
}

}  // namespace

// Builds the log in g_report_text and hands it to the page as one token, so it must run before the
// page is written. That buffer is shared with other report code, which is why it is emptied first.
void fill_game_log(PLAYER& player, TEMPLATES_ENGINE& page) {
    g_report_text.clear();
    const bool pitcher = player.position == 1;
    const std::string kind = pitcher ? "pitching" : "batting";
    // Pitchers and hitters have three parts each, told apart by the kind in the file name, as in
    // player_report_pitching_game_log_line.tpl.
    TEMPLATES_ENGINE* start = part_template(("player_report_" + kind + "_game_log_start.tpl").c_str());
    TEMPLATES_ENGINE* line = part_template(("player_report_" + kind + "_game_log_line.tpl").c_str());
    TEMPLATES_ENGINE* end = part_template(("player_report_" + kind + "_game_log_end.tpl").c_str());
    if (start != nullptr) g_report_text += start->get_work_buffer();
    if (line != nullptr) {
        const PTRARRAY& lines =
            pitcher ? player.lists().game_pitching_lines : player.lists().game_batting_lines;
        // His ten newest game lines, whatever the kind of game (spring training, exhibition or season).
        int32_t shown = 0;
        // The walk starts at the end of the list, where the newest lines are: with 30 lines it
        // takes indexes 29 down to 20. A shorter list is shown whole, and an empty one leaves just
        // the start and end parts.
        for (int32_t i = lines.get_count() - 1; i >= 0 && shown < 10; --i) {
            line->clear_token_values();
            int32_t opponent = 0;
            if (pitcher) {
                const auto* p = lines.get_as<BASIC_PITCHING_STATS>(i);
                opponent = set_game_tokens(*line, p->game_id, p->team_id);
                line->set_token_value("Start", p->gs != 0 ? "X" : "");
                line->set_token_value("IP", innings_text(p->ip, p->ipf).c_str());
                const std::pair<const char*, int32_t> counts[] = {
                    {"H", p->ha}, {"R", p->r}, {"ER", p->er}, {"BB", p->bb}, {"K", p->k}};
                for (const auto& [token, value] : counts) line->set_token_value(token, number_text(value).c_str());
                // The first match counts, in the order win, loss, save; a line with none of them
                // gets a blank.
                const char* decision = p->w != 0 ? "Win" : p->l != 0 ? "Loss" : p->s != 0 ? "Save" : " ";
                line->set_token_value("Dec", decision);
            } else {
                const auto* b = lines.get_as<BASIC_BATTING_STATS>(i);
                opponent = set_game_tokens(*line, b->game_id, b->team_id);
                const std::pair<const char*, int32_t> counts[] = {{"AB", b->ab}, {"R", b->r},   {"H", b->h},
                                                                   {"BI", b->rbi}, {"HR", b->hr}, {"BB", b->bb},
                                                                   {"K", b->k},   {"SB", b->sb}};
                for (const auto& [token, value] : counts) line->set_token_value(token, number_text(value).c_str());
            }
            if (shown % 2 == 1) line->set_token_value("CLASS", "g");
            // The link is taken out of the finished text, so every token of the line must be set
            // by now.
            g_report_text += with_written_opponent_link(line->get_work_buffer(), opponent);
            ++shown;
        }
    }
    if (end != nullptr) g_report_text += end->get_work_buffer();
    page.set_token_value("GAMELOGLAST10GAMES", g_report_text.c_str());
}

// Writes straight to the open file, one set of blocks per league in the order of the world's list.
// Position alone picks the kind: 1 gets pitching, anything else batting, so the other kind is not
// shown even if he has such numbers.
void write_season_statistics(PLAYER& player, FILE* file) {
    const WORLD* world = gs_game_database->world;
    if (world == nullptr) return;
    for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
        const auto* league = world->leagues.get_as<LEAGUE>(i);
        if (league == nullptr) continue;
        if (player.position == 1) write_pitching_league(player, *league, file);
        else write_batting_league(player, *league, file);
    }
}

}  // namespace player_page
