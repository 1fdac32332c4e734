// The team's statistics tables of the current season: the batting pages (sets 0 and 1, splits 1 to 72), the
// pitching pages (sets 0 to 3, splits 1 to 30), each with the choice lists of its family, and the fielding
// page with one table per position 1 to 9.
#include <cstdio>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_involvement.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_texts.h"
#include "mytools/stats_form_options.h"
#include "mytools/ui_services.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"
#include "reports/team_pages/team_page_texts.h"
#include "reports/team_pages/team_pages.h"

namespace {

// The highest split of each family; write_family_page turns a split outside 1 to this limit into
// split 1.
constexpr int32_t LAST_BATTING_SPLIT = 72;
constexpr int32_t LAST_PITCHING_SPLIT = 30;

// Whether the choice lists offer the page itself alone (ONLY_FIRST_TEAM_STATS_PAGES).
bool only_first_pages = false;

// The choice list of the page itself: its one option, selected.
std::string own_option(int32_t value, const ZIRK_STRING& text) {
    return "<option value=\"" + std::to_string(static_cast<int16_t>(value)) + "\" selected=\"1\">" + text.c_str() +
           "</option>";
}

// The players of a team's statistics pages, gathered once and kept while the same team's pages are written
// on the same day after the same number of games: a whole family of pages reads the one list.
struct TEAM_PLAYERS_CACHE {
    // The fields from here to player_count are the key, and ids counts only while all of them
    // match. The null address matches no loaded database, so the first call always searches.
    const DATABASE* database = nullptr;
    int32_t team_id = 0;
    CALENDAR_DATE date;
    int32_t games = -1;
    int32_t player_count = -1;
    // Ids and not pointers: players_of_team looks each one up again and leaves out a player the
    // database no longer gives.
    std::vector<int32_t> ids;
};
// There is one slot for the whole program. Asking for another team replaces it, so the pages of
// one team are best written in a row.
TEAM_PLAYERS_CACHE g_team_players;

// Gives the unretired players who have played for the team, from the cache or by a new search. It
// uses gs_game_database without testing it, so the page writers call it only after report_team has
// given them a team. The order is that of the search; callers sort for themselves.
std::vector<PLAYER*> players_of_team(TEAM& team) {
    DATABASE& db = *gs_game_database;
    const CALENDAR_DATE today = report_world_date();
    TEAM_PLAYERS_CACHE& cache = g_team_players;
    // One difference is enough for a new search. Another game played can bring in a player who had
    // not appeared for the team before, and a changed count of active players shows that somebody
    // came or went.
    if (cache.database != &db || cache.team_id != team.team_id || !cache.date.is_same_day(today) ||
        cache.games != team.g || cache.player_count != db.active_players.get_count()) {
        cache.ids.clear();
        // One test serves both ways of searching, so the prepared list may hold players who fail
        // it without changing the result.
        auto consider = [&](PLAYER& player) {
            if (player.retired == 0 && player.has_played_for_team(0, team.team_id)) cache.ids.push_back(player.id);
        };
        // Null means there is no prepared list for this team; the search then goes through all
        // active players and asks each unretired one about the team.
        if (const PLAYER_ID_LIST* listed = team_involved_players(team.team_id)) {
            for_each_listed_player(*listed, consider);
        } else {
            for (int32_t i = 0; i < db.active_players.get_count(); ++i)
                if (auto* player = static_cast<PLAYER*>(db.active_players.get_as<PERSON>(i))) consider(*player);
        }
        cache.database = &db;
        cache.team_id = team.team_id;
        cache.date = today;
        cache.games = team.g;
        cache.player_count = db.active_players.get_count();
    }
    std::vector<PLAYER*> players;
    for (int32_t id : cache.ids)
        if (PLAYER* player = db.get_player(id)) players.push_back(player);
    return players;
}

// A player at position 1 is named by his role number, everyone else by the position number.
const char* position_text(const PLAYER& player) {
    return get_position_string(player.position == 1 ? player.role : player.position, false, false).c_str();
}

void set_count(TEMPLATES_ENGINE* line, const char* token, int32_t value) { line->set_token_value(token, format_long(value)); }

// Copies the totals now held in the player into the line's tokens, so write_family_page must have
// gathered the wanted split for him first. set_token_value passes over names the template lacks,
// which lets the basic and the expanded line share this one list of figures.
void set_batting_line(TEMPLATES_ENGINE* line, const PLAYER& player) {
    const BATTING_STATS& b = player.batting_stats();
    const std::pair<const char*, int32_t> counts[] = {
        {"G", b.g},   {"GS", b.gs}, {"TPA", b.pa}, {"AB", b.ab},   {"R", b.r},     {"H", b.h},      {"2B", b.d},
        {"3B", b.t},  {"HR", b.hr}, {"RBI", b.rbi}, {"TB", b.tb},  {"BB", b.bb},   {"IBB", b.ibb},  {"HBP", b.hp},
        {"K", b.k},   {"SB", b.sb}, {"CS", b.cs},  {"SF", b.sf},   {"SH", b.sh},   {"GDP", b.gdp},  {"NP", b.pitches_seen},
        {"XBH", b.ebh},
    };
    for (const auto& count : counts) set_count(line, count.first, count.second);
    line->set_token_value("SBP", format_rate_1(b.sbp));
    const std::pair<const char*, double> rates[] = {{"AVG", b.avg}, {"OBP", b.obp}, {"SLG", b.slg},
                                                    {"OPS", b.ops}, {"ISO", b.iso}, {"WOBA", b.woba}};
    for (const auto& rate : rates) line->set_token_value(rate.first, format_rate_3(rate.second));
    line->set_token_value("RC", format_double_1(b.rc));
    line->set_token_value("RC27", format_double_2(b.rc27));
    line->set_token_value("WS", format_double_1(b.ws));
    line->set_token_value("VORP", format_double_1(b.vorp));
}

// Works like set_batting_line and serves the line templates of all four pitching tables. Some
// figures go out under two names, ha as H and HA, avg as AVG and OAVG, so a template finds them
// under either.
void set_pitching_line(TEMPLATES_ENGINE* line, const PLAYER& player) {
    const PITCHING_STATS& p = player.pitching_stats();
    const std::pair<const char*, int32_t> counts[] = {
        {"W", p.w},    {"L", p.l},     {"S", p.s},     {"G", p.g},    {"GS", p.gs},  {"GF", p.gf},  {"CG", p.cg},
        {"SHO", p.sho}, {"QS", p.qs},  {"SVO", p.svo}, {"BS", p.bs},  {"HLD", p.hld}, {"BF", p.bf}, {"AB", p.ab},
        {"H", p.ha},   {"HA", p.ha},   {"R", p.r},     {"ER", p.er},  {"RA", p.ra},  {"2B", p.da},  {"3B", p.ta},
        {"HR", p.hra}, {"TB", p.tb},   {"BB", p.bb},   {"IBB", p.iw}, {"HBP", p.hp}, {"K", p.k},    {"SB", p.sb},
        {"CS", p.cs},  {"SF", p.sf},   {"SH", p.sh},   {"GDP", p.dp}, {"WP", p.wp},  {"BK", p.bk},
    };
    for (const auto& count : counts) set_count(line, count.first, count.second);
    // Innings are held in the two counters ip and ipf, so they need their own text and fit neither
    // the counts nor the rates.
    line->set_token_value("IP", innings_text(p.ip, p.ipf).c_str());
    const std::pair<const char*, double> two[] = {{"ERA", p.era}, {"WHIP", p.whip}, {"KBB", p.kbb}, {"R9", p.r9},
                                                  {"H9", p.h9},   {"BB9", p.bb9},   {"K9", p.k9},   {"FIP", p.fip},
                                                  {"GBFBP", p.gbfbp}};
    for (const auto& value : two) line->set_token_value(value.first, format_double_2(value.second));
    line->set_token_value("PIG", format_double_1(p.pig));
    line->set_token_value("WS", format_double_1(p.ws));
    line->set_token_value("VORP", format_double_1(p.vorp));
    const std::pair<const char*, double> rates[] = {{"BABIP", p.babip}, {"QSP", p.qsp}, {"CGP", p.cgp}, {"SVP", p.svp},
                                                    {"WINP", p.winp},   {"OAVG", p.avg}, {"AVG", p.avg}, {"OBP", p.obp},
                                                    {"SLG", p.slg},     {"OPS", p.ops}};
    for (const auto& rate : rates) line->set_token_value(rate.first, format_rate_3(rate.second));
}

// What tells the two families apart. kind goes into the file name, the template names and the
// links, while pitching chooses the figures, so the two must agree.
struct FAMILY {
    const char* kind;  // "batting" or "pitching"
    bool pitching;
};

// Writes one page: it settles the split and the table, gathers and sorts the players, builds the
// table in g_report_text and hands that to the page as STATS_TABLE. The file name comes back on
// every path, including those that write nothing.
ZIRK_STRING write_family_page(const FAMILY& family, int32_t team_id, int32_t set, int32_t split) {
    char file_name[80];
    // The name keeps the split as it was asked for, before the correction below. Set 0 and split 0
    // of team 12 go to team_12_batting_stats_0_0.html although the page shows split 1, so a link
    // made with the asked number still finds its file.
    std::snprintf(file_name, sizeof file_name, "team_%d_%s_stats_%hd_%hd.html", team_id, family.kind,
                  static_cast<int16_t>(set), static_cast<int16_t>(split));
    TEAM* team = report_team(team_id);
    if (team == nullptr) {
        error_msgbox("Wrong Team ID in team report!");
        return file_name;
    }
    // A split outside the family (0, or a hand-made number) shows the whole season.
    const int32_t last_split = family.pitching ? LAST_PITCHING_SPLIT : LAST_BATTING_SPLIT;
    if (split < 1 || split > last_split) split = 1;
    const std::string prefix = std::string("team_") + family.kind + "_stats_report_";
    // Builds the family's template name: for batting, basic_line becomes
    // team_batting_stats_report_basic_line.tpl.
    auto take = [&](const char* name) { return TEMPLATES_ENGINE::get_template((prefix + name + ".tpl").c_str()); };
    TEMPLATES_ENGINE* page = take("page");
    FILE* file = open_team_page_file(page, file_name);
    if (file == nullptr) return file_name;
    TEMPLATES_ENGINE* data_header = take("data_header");
    data_header->clear_token_values();
    // The basic table serves set 0 and, for pitching, any set not named below. Batting has two
    // tables, so every set but 0 is expanded. Pitching has four for sets 0 to 3; expanded spans 16
    // columns and the other three 17.
    const char* table = "basic";
    const char* colspan = family.pitching ? "17" : "18";
    if (!family.pitching && set != 0) {
        table = "expanded";
        colspan = "16";
    } else if (family.pitching && set == 1) {
        table = "expanded";
        colspan = "16";
    } else if (family.pitching && set == 2) {
        table = "expanded2";
    } else if (family.pitching && set == 3) {
        table = "opponent";
    }
    TEMPLATES_ENGINE* header = take((std::string(table) + "_header").c_str());
    TEMPLATES_ENGINE* line = take((std::string(table) + "_line").c_str());
    TEMPLATES_ENGINE* footer = take("footer");
    data_header->set_token_value("COLSPAN", colspan);

    const std::string title = std::string(get_stats_set_string(set).c_str()) + (family.pitching ? " Pitching" : " Batting") +
                              " Stats Report - Split: " + get_stats_split_string(split).c_str();
    page->set_token_text("TITLE", title.c_str());
    fill_team_page_top(page, *team, title.c_str());

    // Each address keeps one number and has the word TOKEN where the other belongs. For team 12,
    // set 0 and split 4, SETURL ends in batting_stats_TOKEN_4.html and SPLITURL in
    // batting_stats_0_TOKEN.html. The single quotes are part of the value, opened here and closed
    // in the two lines that use it.
    const std::string base = std::string("'../teams/team_") + format_long(team_id) + "_" + family.kind + "_stats_";
    data_header->set_token_value("TITLE", html_text(title.c_str()).c_str());
    data_header->set_token_value("SETURL", (base + "TOKEN_" + format_short(static_cast<int16_t>(split)) + ".html'").c_str());
    data_header->set_token_value("SPLITURL", (base + format_short(static_cast<int16_t>(set)) + "_TOKEN.html'").c_str());
    // While an ONLY_FIRST_TEAM_STATS_PAGES object lives, each list holds just the page's own
    // entry, so the reader is not offered the other sets and splits.
    if (only_first_pages) {
        data_header->set_token_value("SET_OPTIONS", own_option(set, get_stats_set_string(set)).c_str());
        data_header->set_token_value("SPLIT_OPTIONS", own_option(split, get_stats_split_string(split)).c_str());
    } else {
        data_header->set_token_value("SET_OPTIONS",
                                     make_stats_set_options(static_cast<int16_t>(set), !family.pitching).c_str());
        data_header->set_token_value("SPLIT_OPTIONS",
                                     make_stats_split_options(static_cast<int16_t>(split), !family.pitching).c_str());
    }
    // An assignment and not an addition: it drops whatever an earlier report left in the shared
    // buffer.
    g_report_text = data_header->get_work_buffer();
    header->clear_token_values();
    g_report_text += header->get_work_buffer();

    PTRARRAY players{0, 0};
    // The totals are gathered in the PLAYER objects themselves and not in a copy. The sort and the
    // line fillers read them from there, so this loop has to finish first, and nothing that
    // gathers other figures for these players may run before the lines are written.
    for (PLAYER* player : players_of_team(*team)) {
        if (family.pitching) {
            // Splits 1 to 3 are summed from the season's records and the higher ones are fetched
            // as a span, with the split as first argument; batting divides them the same way.
            if (split <= 3) player->sum_season_pitching_stats(0, 0, team_id, split, -1);
            else player->get_pitching_stats_for_span(split, 0, team_id, 0, 0);
        } else {
            if (split <= 3) player->sum_season_batting_stats(0, 0, team_id, split, -1);
            else player->get_batting_stats_for_span(split, 0, team_id, 0, 0);
        }
        players.add(player);
    }
    if (family.pitching) players.sort<PLAYER>(compare_players_by_pitching_era, 1);
    else players.sort<PLAYER>(compare_players_by_batting_ab, 0);
    bool odd_line = true;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        const PLAYER& player = *players.get_as<PLAYER>(i);
        if (family.pitching) {
            const PITCHING_STATS& p = player.pitching_stats();
            // All three counts must be zero for a pitcher to be left out of the split. The player
            // list is the same for every split, so it can hold players with nothing to show in
            // this one.
            if (p.g == 0 && p.ab == 0 && p.bf == 0) continue;
        } else if (player.batting_stats().g == 0 && player.batting_stats().pa == 0) {
            continue;
        }
        line->clear_token_values();
        line->set_token_value("LINE", odd_line ? "1" : "2");
        // Changes over only for rows that are printed. If the second of three players is skipped,
        // the other two still get 1 and 2, and the shading keeps alternating.
        odd_line = !odd_line;
        line->set_token_text("PLAYER_URL", player.get_page_file_name());
        line->set_token_text("PLAYER_NAME", player.get_full_name(false).c_str());
        line->set_token_value("PLAYER_POSITION", position_text(player));
        if (family.pitching) set_pitching_line(line, player);
        else set_batting_line(line, player);
        g_report_text += line->get_work_buffer();
    }
    footer->clear_token_values();
    g_report_text += footer->get_work_buffer();
    page->set_token_value("STATS_TABLE", g_report_text.c_str());
    set_page_footer(*page);
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    // Has to follow the writing and closing, because with caching off it destroys page and the
    // other engines used above.
    release_templates_after_page();
    return file_name;
}

}  // namespace

// The words double as token names: write_team_fielding_stats_page puts Fielding_ before them, so
// position 3 fills Fielding_First_Base. They must therefore match the spelling in the page
// template, underscores included. Positions outside 1 to 14 give a dash.
ZIRK_STRING get_position_token_name(int32_t position) {
    static const char* const words[] = {"Pitcher",     "Catcher",    "First_Base",        "Second_Base",
                                        "Third_Base",  "Shortstop",  "Leftfield",         "Centerfield",
                                        "Rightfield",  "Designated Hitter", "Starting Pitcher", "Reliever",
                                        "Closer",      "All Batters"};
    if (position < 1 || position > 14) return ZIRK_STRING("-");
    return ZIRK_STRING(words[position - 1]);
}

// Limits the choice lists for as long as the object lives. It remembers the state it found, so an
// object made within another one's lifetime leaves the limit on when it ends.
ONLY_FIRST_TEAM_STATS_PAGES::ONLY_FIRST_TEAM_STATS_PAGES() : before_(only_first_pages) { only_first_pages = true; }

ONLY_FIRST_TEAM_STATS_PAGES::~ONLY_FIRST_TEAM_STATS_PAGES() { only_first_pages = before_; }

ZIRK_STRING write_team_batting_stats_page(int32_t team_id, int32_t set, int32_t split) {
    return write_family_page({"batting", false}, team_id, set, split);
}

ZIRK_STRING write_team_pitching_stats_page(int32_t team_id, int32_t set, int32_t split) {
    return write_family_page({"pitching", true}, team_id, set, split);
}

// Builds nine tables one after the other in g_report_text and gives each to its own page token.
// The players are fetched once, but their fielding totals are gathered anew for every position.
ZIRK_STRING write_team_fielding_stats_page(int32_t team_id) {
    char file_name[48];
    std::snprintf(file_name, sizeof file_name, "team_%d_fielding_stats.html", team_id);
    TEAM* team = report_team(team_id);
    if (team == nullptr) {
        error_msgbox("Wrong Team ID in team report!");
        return file_name;
    }
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::get_template("team_fielding_stats_report_page.tpl");
    FILE* file = open_team_page_file(page, file_name);
    if (file == nullptr) return file_name;
    TEMPLATES_ENGINE* data_header = TEMPLATES_ENGINE::get_template("team_fielding_stats_report_data_header.tpl");
    TEMPLATES_ENGINE* header1 = TEMPLATES_ENGINE::get_template("team_fielding_stats_report_type1_header.tpl");
    TEMPLATES_ENGINE* line1 = TEMPLATES_ENGINE::get_template("team_fielding_stats_report_type1_line.tpl");
    TEMPLATES_ENGINE* header2 = TEMPLATES_ENGINE::get_template("team_fielding_stats_report_type2_header.tpl");
    TEMPLATES_ENGINE* line2 = TEMPLATES_ENGINE::get_template("team_fielding_stats_report_type2_line.tpl");
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::get_template("team_fielding_stats_report_footer.tpl");
    page->set_token_value("TITLE", "Fielding Stats Report");
    fill_team_page_top(page, *team, "Fielding Stats Report");

    const std::vector<PLAYER*> players = players_of_team(*team);
    for (int32_t position = 1; position <= 9; ++position) {
        // The catcher's table has its own header and line templates and 16 columns in place of 11.
        // The figures set further down are the same for both kinds, since tokens a template lacks
        // are ignored.
        const bool catcher = position == 2;
        data_header->clear_token_values();
        footer->clear_token_values();
        header1->clear_token_values();
        header2->clear_token_values();
        const std::string title = std::string("Fielding, ") + get_position_string(position, true, false).c_str();
        data_header->set_token_text("TITLE", title.c_str());
        data_header->set_token_value("COLSPAN", catcher ? "16" : "11");
        g_report_text = data_header->get_work_buffer();
        g_report_text += (catcher ? header2 : header1)->get_work_buffer();
        PTRARRAY listed{0, 0};
        for (PLAYER* player : players) {
            // The totals of each position are gathered into the same PLAYER objects, so a table
            // must be sorted and written out before the next position begins.
            player->sum_season_fielding_stats(0, 0, team_id, position, -1);
            listed.add(player);
        }
        listed.sort<PLAYER>(compare_players_by_fielding_g, 0);
        TEMPLATES_ENGINE* line = catcher ? line2 : line1;
        bool odd_line = true;
        for (int32_t i = 0; i < listed.get_count(); ++i) {
            const PLAYER& player = *listed.get_as<PLAYER>(i);
            const FIELDING_STATS& f = player.fielding_stats();
            // The list holds the same players for every position; this leaves those with a game at
            // the present one.
            if (f.g == 0) continue;
            line->clear_token_values();
            line->set_token_value("LINE", odd_line ? "1" : "2");
            odd_line = !odd_line;
            line->set_token_text("PLAYER_URL", player.get_page_file_name());
            line->set_token_text("PLAYER_NAME", player.get_full_name(false).c_str());
            const std::pair<const char*, int32_t> counts[] = {{"G", f.g},   {"GS", f.gs},   {"TC", f.tc}, {"PO", f.po},
                                                              {"A", f.a},   {"E", f.e},     {"DP", f.dp}, {"PB", f.pb},
                                                              {"SBA", f.sba}, {"CS", f.rto}};
            for (const auto& count : counts) set_count(line, count.first, count.second);
            // rtop is a fraction and the token takes a percentage: 0.345 is passed on as 34.5.
            line->set_token_value("CSP", format_double_1(f.rtop * 100.0));
            line->set_token_value("PCT", format_rate_3(f.pct));
            line->set_token_value("IP", innings_text(f.ip, f.ipf).c_str());
            line->set_token_value("RANGE", format_double_2(f.range));
            line->set_token_value("ZR", zone_rating_text(f.zr).c_str());
            line->set_token_value("EFF", format_rate_3(f.eff));
            line->set_token_value("CERA", format_double_2(f.cera));
            g_report_text += line->get_work_buffer();
        }
        g_report_text += footer->get_work_buffer();
        // The token keeps its own copy of the text, so the next position can start the shared
        // buffer afresh.
        page->set_token_value(("Fielding_" + std::string(get_position_token_name(position).c_str())).c_str(),
                              g_report_text.c_str());
    }
    set_page_footer(*page);
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    release_templates_after_page();
    return file_name;
}
