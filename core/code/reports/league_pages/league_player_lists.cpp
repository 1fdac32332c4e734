// The league's player lists, batters then pitchers: the top prospects, the top players as the scouting
// association rates them, the trading block and the waiver wire.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/top_player_values.h"
#include "model/player/young_player_values.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/utility_functions.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"
#include "zirk/colour_values.h"

namespace {

// Chooses the players of four league lists, puts them in order and writes them as a batters and a
// pitchers table. build_league_player_list opens the page, picks the players for the kind and
// gives them to a LIST_WRITER, whose finish turns the collected rows into HTML for the page's two
// tokens. The kind is also the index into LISTS, so the enumerators and that table must keep the
// same order. Between choosing and writing, a player's level travels in his sort_key_b, a field of
// the player himself that the next list may overwrite.
enum LIST_KIND : int32_t { TOP_PROSPECTS, TOP_PLAYERS, TRADING_BLOCK, WAIVER_WIRE };

// The suffix ends the page's file name. The stem names three templates: with ".tpl" the page, with
// "_batters_line.tpl" and "_pitchers_line.tpl" a row of each table.
struct LIST_TEXTS {
    const char* suffix;
    const char* stem;
    const char* title;
};
const LIST_TEXTS LISTS[4] = {
    {"_top_prospects.html", "league_top_100_young_players", "Top 100 Prospects"},
    {"_top_players_page.html", "league_top_players", "ZSB Top 20 Players"},
    {"_trading_block.html", "league_trading_block", "Trading Block"},
    {"_waiver_wire_block.html", "league_waiver_wire_block", "Waiver Wire"},
};

// Codes outside 1 to 13 give "-". 1 to 10 are fielding positions and the designated hitter, 11 to
// 13 the pitching roles.
const char* position_text(int32_t code) {
    static const char* const POSITIONS[] = {"-", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    return code >= 1 && code <= 13 ? POSITIONS[code] : "-";
}

// A row of the list: the player and the rank it shows (0: none).
struct ROW {
    PLAYER* player;
    int32_t rank;
};

// An id of 0 or less means no team and is not looked up; such a player plays in no league.
bool plays_in(const DATABASE& db, int32_t team_id, int32_t league_id) {
    const TEAM* team = team_id > 0 ? db.get_team(team_id) : nullptr;
    return team != nullptr && team->league_id == league_id;
}

// Rows are collected with write and become HTML only in finish, so batters_ and pitchers_ stay
// empty until then. The database must be loaded, and the league has to outlive the writer, which
// keeps a reference to it.
class LIST_WRITER {
public:
    LIST_WRITER(LIST_KIND kind, LEAGUE& league) : kind_(kind), league_(league) {
        const std::string stem = LISTS[kind].stem;
        batter_line_ = TEMPLATES_ENGINE::get_template((stem + "_batters_line.tpl").c_str());
        pitcher_line_ = TEMPLATES_ENGINE::get_template((stem + "_pitchers_line.tpl").c_str());
        if (gs_game_database->world != nullptr) {
            actual_ = gs_game_database->world->actual_ratings_scale;
            potential_ = gs_game_database->world->potential_ratings_scale;
            other_ = gs_game_database->world->other_ratings_scale;
        }
    }

    // Takes a row of the list into its table: the batters' or the pitchers'.
    void write(const ROW& row) { (row.player->position == 1 ? pitcher_rows_ : batter_rows_).push_back(row); }
    // Writes the batters table and then the pitchers table, every other row shaded across both.
    void finish() {
        // A list may mix batters and pitchers. Writing them table by table makes the shading
        // alternate in the order of the page, not in the order the rows came in.
        for (const ROW& row : batter_rows_) write_line(row);
        for (const ROW& row : pitcher_rows_) write_line(row);
        batter_rows_.clear();
        pitcher_rows_.clear();
    }

    std::string batters_, pitchers_;

private:
    void write_line(const ROW& row) {
        PLAYER& player = *row.player;
        const bool pitcher = player.position == 1;
        // Prospects and the trading block show talent ratings on the potential scale for every
        // column; the other two lists show overall ratings on the actual scale, with speed and
        // defense on the scale for other ratings.
        const bool use_potential = kind_ == TOP_PROSPECTS || kind_ == TRADING_BLOCK;
        const int32_t scale = use_potential ? potential_ : actual_;
        const int32_t small_scale = use_potential ? potential_ : other_;
        // Has to come before shown_ratings is read below.
        player.show_ratings_for_team(-1);
        const RATING_SET& r = player.ratings.shown_ratings;
        // The waiver wire shows no statistics, so nothing is summed for it.
        if (kind_ != WAIVER_WIRE) {
            const bool own_level = kind_ == TOP_PROSPECTS || kind_ == TOP_PLAYERS;
            // Prospects and top players are summed by level, with league 0; the trading block by
            // league, with level 0. A prospect whose sort_key_b is 3 passes league 0 and level 3,
            // a player on the block of league 100 passes 100 and 0. The sums must be made before
            // pitching_stats() or batting_stats() is read further down.
            const int32_t league = own_level ? 0 : league_.league_id;
            const int32_t level = own_level ? player.sort_key_b : 0;
            if (pitcher)
                player.sum_season_pitching_stats(league, level, 0, 1, -1);
            else
                player.sum_season_batting_stats(league, level, 0, 1, -1);
        }
        TEMPLATES_ENGINE* line = pitcher ? pitcher_line_ : batter_line_;
        // The row template is reused, and some tokens are set only for some players. Without this
        // a free agent would show the club of the row before.
        line->clear_token_values();
        line->set_token_value("Rank", row.rank > 0 ? std::to_string(row.rank).c_str() : "");
        line->set_token_number("Player_ID", player.id);
        line->set_token_text("Player_Name", player.get_full_name(false).c_str());
        if (const TEAM* team = player.organization_id > 0 ? gs_game_database->get_team(player.organization_id) : nullptr) {
            line->set_token_number("Team_ID", team->team_id);
            line->set_token_text("Team_Name", team->name.c_str());
        }
        line->set_token_number("Age", player.age);
        auto rating = [&](const char* token, int32_t value, int32_t on_scale) {
            line->set_token_text(token, UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(value), on_scale));
        };
        if (pitcher) {
            // The role is checked first because position_text also knows fielding positions: a
            // role of 3 would otherwise read "1B".
            line->set_token_value("Role", player.role >= 11 && player.role <= 13 ? position_text(player.role) : "-");
            const PITCHING_RATINGS& p = use_potential ? r.pitching_ratings_talent : r.pitching_ratings_overall;
            rating("Stuff", p.stuff, scale);
            rating("Control", p.control, scale);
            rating("Movement", p.movement, scale);
        } else {
            line->set_token_value("Pos", position_text(player.position));
            const BATTING_RATINGS& b = use_potential ? r.batting_ratings_talent : r.batting_ratings_overall;
            rating("Contact", b.contact, scale);
            rating("Power", b.power, scale);
            rating("EyeDiscipline", b.eye, scale);
            rating("Speed", r.running_ratings.speed, small_scale);
            rating("Defense", player.get_position_rating_current(player.position, true), small_scale);
        }
        if (kind_ == WAIVER_WIRE) {
            line->set_token_number("DaysLeft", player.days_on_waivers_left);
            // The claiming team's tokens stay unset while no team has claimed the player.
            if (const TEAM* claimed = player.claimed_team_id > 0 ? gs_game_database->get_team(player.claimed_team_id) : nullptr) {
                line->set_token_number("TeamClaimed_ID", claimed->team_id);
                line->set_token_text("TeamClaimed_Name", claimed->name.c_str());
            }
        } else {
            line->set_token_text("Level", get_league_level_string(player.sort_key_b, false).c_str());
            if (pitcher) {
                const PITCHING_STATS& s = player.pitching_stats();
                line->set_token_value("Rec", (std::to_string(s.w) + "-" + std::to_string(s.l)).c_str());
                std::string era = two_decimals(s.era);
                // Drops the zero before the point, so 0.85 reads ".85". An era of 0.997 is below 1
                // but has been rounded to "1.00"; the test of the first character keeps its digit.
                if (s.era >= 0.0 && s.era < 1.0 && era[0] == '0') era.erase(0, 1);
                line->set_token_value("ERA", era.c_str());
                // The part after the point is ipf itself and no decimal fraction: 45 and 2 give
                // "45.2".
                line->set_token_value("IP", (std::to_string(s.ip) + "." + std::to_string(s.ipf)).c_str());
                line->set_token_number("HA", s.ha);
                line->set_token_number("BB", s.bb);
                line->set_token_number("K", s.k);
            } else {
                const BATTING_STATS& s = player.batting_stats();
                line->set_token_value("AVG", average_text(s.avg).c_str());
                line->set_token_number("HR", s.hr);
                line->set_token_number("RBI", s.rbi);
            }
        }
        // shade_ starts true and runs on from the batters to the pitchers: with five batters, rows
        // 1, 3 and 5 are shaded and the first pitcher is not.
        if (shade_) line->set_token_value("CLASS", "g");
        shade_ = !shade_;
        // A free agent of the league has no club: his club cell stays empty, linking no page.
        (pitcher ? pitchers_ : batters_) += without_links_to(line->get_work_buffer(), "../teams/team_.html");
    }

    std::vector<ROW> batter_rows_, pitcher_rows_;
    LIST_KIND kind_;
    LEAGUE& league_;
    TEMPLATES_ENGINE* batter_line_ = nullptr;
    TEMPLATES_ENGINE* pitcher_line_ = nullptr;
    // The scales keep the value 4 when no world is loaded.
    int32_t actual_ = 4, potential_ = 4, other_ = 4;
    bool shade_ = true;
};

// Keeps the order and leaves out null entries, so the callers can use each pointer untested. The
// players still belong to the database.
std::vector<PLAYER*> players_of(const PTRARRAY& list) {
    std::vector<PLAYER*> out;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (PLAYER* player = list.get_as<PLAYER>(i)) out.push_back(player);
    return out;
}

}  // namespace

// Needs a loaded database. Besides answering the list it changes the players, as it leaves each
// one's level in sort_key_b for the writer.
std::vector<PLAYER*> league_prospect_list(LEAGUE& league) {
    DATABASE& db = *gs_game_database;
    const int32_t league_id = league.league_id;
    const int32_t year = league.season_year;
    const bool dynamic = db.world != nullptr && db.world->dynamic_top_prospects != 0;
    PTRARRAY list(200, 200);
    for (int32_t i = 0; i < db.active_players.get_count(); ++i) {
        PLAYER* player = db.active_players.get_as<PLAYER>(i);
        if (player == nullptr || player->retired != 0 || player->deleted != 0) continue;
        if (!plays_in(db, player->organization_id, league_id)) continue;
        // A stored rank of 0 means unranked. The dynamic list ignores stored ranks and lets such
        // players in.
        if (!dynamic && player->prospect_rank == 0) continue;
        if (player->age >= 26 || player->mlb_service_years != 0) continue;
        player->sort_key_b = get_season_level(*player, year);
        // A season level of 0 falls back on the level of the league the player is in now, if that
        // league exists.
        if (player->sort_key_b == 0)
            if (const LEAGUE* own = db.get_league(player->league_id)) player->sort_key_b = own->league_level;
        list.add(player);
    }
    if (dynamic) {
        // No sort follows, so the dynamic order is the one compute_prospect_values leaves in the
        // list.
        compute_prospect_values(year, list, 0);
        return players_of(list);
    }
    list.sort<PLAYER>(compare_players_by_prospect_rank, 1);
    return players_of(list);
}

// kind_index has to be 0 to 3, since it is used as an index into LISTS without a test.
ZIRK_STRING build_league_player_list(int32_t league_id, int32_t kind_index) {
    const LIST_KIND kind = static_cast<LIST_KIND>(kind_index);
    const LIST_TEXTS& texts = LISTS[kind];
    LEAGUE_PAGE p;
    if (!begin_league_page(p, league_id, texts.suffix, (std::string(texts.stem) + ".tpl").c_str()))
        return league_page_not_written(p.name);
    DATABASE& db = *gs_game_database;
    LEAGUE& league = *p.league;
    const int32_t year = league.season_year;
    TEMPLATES_ENGINE& page = *p.page;
    fill_league_page_header(&league, &page, texts.title);
    page.set_token_value("LEAGUE_FG_COLOR", html_hex_colour(league.get_text_color()).c_str());
    page.set_token_value("LEAGUE_BG_COLOR", html_hex_colour(league.get_background_color()).c_str());
    if (db.world != nullptr) page.set_token_value("DATE", date_to_string(db.world->current_date, 2).c_str());
    page.set_token_text("LEAGUE_NAME", league.name.c_str());
    page.set_token_text("TITLE", texts.title);

    LIST_WRITER writer(kind, league);
    PTRARRAY list(200, 200);
    switch (kind) {
        case TOP_PROSPECTS: {
            const std::vector<PLAYER*> players = league_prospect_list(league);
            // Ranks count across both tables: if the best prospect is a pitcher and the next a
            // batter, the batters table starts with rank 2. The list stops at 100 players
            // together.
            for (size_t i = 0; i < players.size() && i < 100; ++i) writer.write({players[i], static_cast<int32_t>(i) + 1});
            break;
        }
        case TOP_PLAYERS: {
            // Batters and pitchers are valued apart, so each table has its own ranks 1 to 20 and
            // the page holds up to 40 players.
            for (const bool pitchers : {false, true}) {
                PTRARRAY group(200, 200);
                for (int32_t i = 0; i < db.active_players.get_count(); ++i) {
                    PLAYER* player = db.active_players.get_as<PLAYER>(i);
                    if (player == nullptr || player->retired != 0 || player->deleted != 0) continue;
                    if ((player->position == 1) != pitchers) continue;
                    // A free agent counts for the league he was last in. Others count by team_id,
                    // not by organization_id as in the prospects and trading block lists, so a
                    // player whose own team plays in another league is left out even when his
                    // organisation belongs here.
                    const bool ours = (player->free_agent != 0 && player->last_league_id == league_id) ||
                                      plays_in(db, player->team_id, league_id);
                    if (ours) group.add(player);
                }
                // As with the dynamic prospects, the first 20 are taken in the order this call
                // leaves in the group.
                compute_top_player_values(year, group, 0);
                const std::vector<PLAYER*> players = players_of(group);
                for (size_t i = 0; i < players.size() && i < 20; ++i) writer.write({players[i], static_cast<int32_t>(i) + 1});
            }
            break;
        }
        case TRADING_BLOCK: {
            std::vector<PLAYER*> players;
            for (int32_t i = 0; i < db.active_players.get_count(); ++i) {
                PLAYER* player = db.active_players.get_as<PLAYER>(i);
                if (player == nullptr || player->retired != 0 || player->deleted != 0 || player->trade_status != 2) continue;
                if (!plays_in(db, player->organization_id, league_id)) continue;
                // The writer reads the level for the "Level" column from here.
                player->sort_key_b = get_season_level(*player, year);
                players.push_back(player);
            }
            // Organisations by id, the higher first; within one the active players' order.
            std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
                return compare_players_by_organization_id(a, b, 0) < 0;
            });
            // The rank is a running number through the organisations, not a rating, and the list
            // has no upper limit.
            for (size_t i = 0; i < players.size(); ++i) writer.write({players[i], static_cast<int32_t>(i) + 1});
            break;
        }
        case WAIVER_WIRE: {
            league.get_players_on_waivers(list);
            std::vector<PLAYER*> players = players_of(list);
            std::stable_sort(players.begin(), players.end(),
                             [](const PLAYER* a, const PLAYER* b) { return compare_players_by_name(a, b, 0) < 0; });
            // Rank 0 leaves the rank cell empty, as the wire is ordered by name.
            for (PLAYER* player : players) writer.write({player, 0});
            break;
        }
    }
    // Must come before the two tokens are set, or both tables would be empty.
    writer.finish();
    page.set_token_value("LINES_BATTERS", writer.batters_.c_str());
    page.set_token_value("LINES_PITCHERS", writer.pitchers_.c_str());
    return finish_league_page(p);
}

std::string html_hex_colour(int32_t colour) {
    char text[COLOUR_TEXT_SIZE];
    colour_to_text(static_cast<uint32_t>(colour), text);
    return text;
}
