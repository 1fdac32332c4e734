// The league's players by the first letter of their last name: the index of the five most valuable of
// each letter, the list of one letter and the career batting and pitching registers of one letter.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_involvement.h"
#include "reports/history/history_reports.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// The players of the league whose last name begins with the letter, accents folded and case ignored.
std::vector<PLAYER*> players_of_letter(LEAGUE& league, const std::string& letter, bool league_players_only) {
    PTRARRAY list{0, 0};
    league.get_players_by_initial(letter.c_str(), list);
    // Looked up once before the loop, since the answer is the same for each player. When the
    // league has such a list, the flag switches off the per-player involvement test below; when
    // there is none, each candidate is tested on his own, but only if the caller asked for league
    // players.
    const bool listed = league_involved_players(league.league_id) != nullptr;
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        PLAYER* player = list.get_as<PLAYER>(i);
        // Empty slots are dropped here, so the callers can dereference each pointer in the result
        // without a test.
        if (player == nullptr) continue;
        if (league_players_only && !listed && !player_involved_in_league(*player, league.league_id)) continue;
        players.push_back(player);
    }
    return players;
}

// Last name, first name A to Z; equal names the higher id first.
void sort_by_name(std::vector<PLAYER*>& players) {
    // The names are copied into std::string because comparing the raw pointers would order by
    // address. The order is by byte value, not by alphabet: capitals come before small letters and
    // accented characters after both, so on the E page a name starting "\xC9" follows "Ewing". Two
    // men called Lee, Al with ids 12 and 40 come out as 40, then 12.
    std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
        const std::string la = a->get_last_name().c_str(), lb = b->get_last_name().c_str();
        if (la != lb) return la < lb;
        const std::string fa = a->get_first_name().c_str(), fb = b->get_first_name().c_str();
        if (fa != fb) return fa < fb;
        return a->id > b->id;
    });
}

// Both years are printed even when they are equal, so a player with a single season in 1998 reads
// "1998-1998".
std::string span_text(const PLAYER& player) {
    return std::to_string(player.first_stats_year) + "-" + std::to_string(player.last_stats_year);
}

// The common entry check of the page builders. They call it before appending anything, so a null
// file, an absent database or an unknown league makes them return false with nothing written.
LEAGUE* league_of(FILE* file, int32_t league_id) {
    if (file == nullptr || gs_game_database == nullptr) return nullptr;
    return gs_game_database->get_league(league_id);
}

std::string upper_letter(const std::string& letter) {
    std::string out = letter;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char above 127 can be.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Writes one table line for each letter, in the order of history_letters. For each letter it
// gathers the candidates, ranks them by rounded career VORP and joins the links of the first five
// into one token of the line.
bool make_history_player_index_page(FILE* file, int32_t league_id) {
    LEAGUE* league = league_of(file, league_id);
    if (league == nullptr) return false;
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("history_all_players_table_start.tpl");
    append_template(start, file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_all_players_line.tpl");
    TEMPLATES_ENGINE* link = TEMPLATES_ENGINE::get_template("history_all_players_link.tpl");
    const std::vector<ZIRK_STRING> letters = history_letters();
    HISTORY_ROW_SHADE shade;
    for (const ZIRK_STRING& letter : letters) {
        // The index takes a last name whose first character is the letter itself: a name beginning "\xC9" or
        // "d" is listed on the letter pages of E and D, never here.
        std::vector<PLAYER*> players = players_of_letter(*league, letter.c_str(), true);
        // The sort values are taken once per player and kept beside the pointer, so the comparison
        // never has to sum a career again.
        struct KEYED {
            PLAYER* player;
            int32_t key;
            int32_t last;
            int32_t talent;
        };
        std::vector<KEYED> keyed;
        for (PLAYER* player : players) {
            const char* last_name = player->get_last_name().c_str();
            if (letter.get_length() == 0 || last_name[0] != letter.c_str()[0]) continue;
            double vorp = 0.0;
            // A player is rated on one side only: position 1 by his pitching VORP, all others by
            // their batting VORP. The two are never added. The career sum has to run first,
            // because the totals are then read back from the player.
            if (player->position == 1) {
                player->sum_career_pitching_stats(league->league_id, 1, 0, 0);
                vorp = player->pitching_stats().vorp;
            } else {
                player->sum_career_batting_stats(league->league_id, 1, 0, 0, 0);
                vorp = player->batting_stats().vorp;
            }
            // VORP is ranked as a whole number, so close careers tie: 41.6 and 42.3 both become
            // 42, and the later last season then decides.
            keyed.push_back({player, history_round(vorp), player->last_stats_year, player->values.talent_value});
        }
        // Higher VORP first, then the later last season, the higher talent value and the higher
        // id. With VORP 42 for both, a player last active in 2010 stands ahead of one last active
        // in 2004, whatever their talent.
        std::stable_sort(keyed.begin(), keyed.end(), [](const KEYED& a, const KEYED& b) {
            if (a.key != b.key) return a.key > b.key;
            if (a.last != b.last) return a.last > b.last;
            if (a.talent != b.talent) return a.talent > b.talent;
            return a.player->id > b.player->id;
        });
        // This buffer is shared and outlives the loop pass. Without the clearing, each letter's
        // line would also carry the links of the letters before it.
        g_report_text.clear();
        // A letter with three players gives three links, and one with none gives an empty list;
        // its line is still written.
        for (size_t i = 0; i < keyed.size() && i < 5; ++i) {
            if (i > 0) g_report_text += ", ";
            link->clear_token_values();
            link->set_token_number("Player_ID", keyed[i].player->id);
            link->set_token_text("Player_Name", keyed[i].player->get_full_name(false).c_str());
            g_report_text += link->get_work_buffer();
        }
        std::string lower = letter.c_str();
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        line->clear_token_values();
        line->set_token_text("Letter", letter.c_str());
        line->set_token_text("Letter_Lower", lower.c_str());
        line->set_token_number("League_ID", league->league_id);
        line->set_token_value("Playerlist", g_report_text.c_str());
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_all_players_table_end.tpl");
    append_template(end, file);
    return true;
}

// Lists the players of the letter with batting and pitching figures side by side. Unlike the two
// registers it has no test for games played, so players without any appear too.
bool make_history_players_by_letter_page(FILE* file, int32_t league_id, const std::string& letter) {
    LEAGUE* league = league_of(file, league_id);
    if (league == nullptr) return false;
    add_player_menu(file, *league, 1, letter);
    add_players_by_letter_sub_menu(file, *league, 1, letter);
    append_template(TEMPLATES_ENGINE::get_template("history_players_by_letter_table_start.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_players_by_letter_line.tpl");
    // The menus above get the letter as passed, the lookup gets it in capitals. With false the
    // involvement test is skipped, so this page can hold players the index leaves out.
    std::vector<PLAYER*> players = players_of_letter(*league, upper_letter(letter), false);
    sort_by_name(players);
    HISTORY_REGISTER_ROWS rows(file, "history_players_by_letter_headline.tpl", "history_players_by_letter_headline_add.tpl");
    HISTORY_ROW_SHADE shade;
    for (PLAYER* player : players) {
        player->sum_career_batting_stats(league->league_id, 1, 0, 0, 0);
        // Taken as a copy, so the batting figures stay as they are while the pitching sum below
        // works on the same player.
        const BATTING_STATS batting = player->batting_stats();
        std::string span = span_text(*player);
        player->sum_career_pitching_stats(league->league_id, 1, 0, 0);
        const PITCHING_STATS& pitching = player->pitching_stats();
        // For position 1 the years are read again after the pitching sum, and this reading is the
        // one printed; for the others the reading after the batting sum stands.
        if (player->position == 1) span = span_text(*player);
        line->clear_token_values();
        line->set_token_number("Player_ID", player->id);
        line->set_token_text("Player_Name", player->get_full_name(false).c_str());
        // Any nonzero value marks the player; the hint at the foot of the page explains the bold
        // type.
        line->set_token_value("HOF_CLASS", player->hall_of_fame != 0 ? "b" : "");
        line->set_token_value("FromTo", span.c_str());
        line->set_token_value("Avg", history_rate_text(batting.avg).c_str());
        line->set_token_number("HR", batting.hr);
        line->set_token_number("RBI", batting.rbi);
        line->set_token_number("W", pitching.w);
        line->set_token_number("L", pitching.l);
        line->set_token_number("SV", pitching.s);
        line->set_token_value("ERA", history_fixed_text(pitching.era, 2).c_str());
        line->set_token_number("K", pitching.k);
        line->set_token_value("CLASS", shade.next());
        rows.write(line);
    }
    append_template(TEMPLATES_ENGINE::get_template("history_players_by_letter_table_end.tpl"), file);
    add_history_hint(file, "Bold indicates a Hall of Famer.");
    return true;
}

// The career batting lines of one letter, in name order, limited to players with at least one
// batting game in the summed totals.
bool make_history_batting_register_by_letter_page(FILE* file, int32_t league_id, const std::string& letter) {
    LEAGUE* league = league_of(file, league_id);
    if (league == nullptr) return false;
    add_player_menu(file, *league, 2, letter);
    add_players_by_letter_sub_menu(file, *league, 2, letter);
    append_template(TEMPLATES_ENGINE::get_template("history_players_batting_reg_by_letter_table_start.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_players_batting_reg_by_letter_line.tpl");
    std::vector<PLAYER*> players = players_of_letter(*league, upper_letter(letter), false);
    sort_by_name(players);
    HISTORY_REGISTER_ROWS rows(file, "history_players_batting_reg_by_letter_headline.tpl",
                       "history_players_batting_reg_by_letter_headline_add.tpl");
    HISTORY_ROW_SHADE shade;
    for (PLAYER* player : players) {
        player->sum_career_batting_stats(league->league_id, 1, 0, 0, 0);
        const BATTING_STATS& b = player->batting_stats();
        // Skipped before the shade and the row writer are touched, so the alternate shading and
        // the spacing of the repeated headlines follow the printed lines, not the players
        // examined.
        if (b.g <= 0) continue;
        line->clear_token_values();
        line->set_token_number("Player_ID", player->id);
        line->set_token_text("Player_Name", player->get_full_name(false).c_str());
        line->set_token_value("FromTo", span_text(*player).c_str());
        set_batting_register_tokens(*line, b);
        line->set_token_value("CLASS", shade.next());
        rows.write(line);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_players_batting_reg_by_letter_table_end.tpl");
    // The count is read after the loop and covers printed rows only: 40 players of whom 12 have no
    // games give "28 Players".
    end->set_token_text("Count", (std::to_string(rows.rows()) + " Players").c_str());
    append_template(end, file);
    return true;
}

// The pitching counterpart of the batting register, with the same order of steps; here the
// pitching games decide who is listed.
bool make_history_pitching_register_by_letter_page(FILE* file, int32_t league_id, const std::string& letter) {
    LEAGUE* league = league_of(file, league_id);
    if (league == nullptr) return false;
    add_player_menu(file, *league, 3, letter);
    add_players_by_letter_sub_menu(file, *league, 3, letter);
    append_template(TEMPLATES_ENGINE::get_template("history_players_pitching_reg_by_letter_table_start.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_players_pitching_reg_by_letter_line.tpl");
    std::vector<PLAYER*> players = players_of_letter(*league, upper_letter(letter), false);
    sort_by_name(players);
    HISTORY_REGISTER_ROWS rows(file, "history_players_pitching_reg_by_letter_headline.tpl",
                       "history_players_pitching_reg_by_letter_headline_add.tpl");
    HISTORY_ROW_SHADE shade;
    for (PLAYER* player : players) {
        player->sum_career_pitching_stats(league->league_id, 1, 0, 0);
        const PITCHING_STATS& p = player->pitching_stats();
        // A player who has batted but never pitched drops out here, before he can use up a shade
        // or a row.
        if (p.g <= 0) continue;
        line->clear_token_values();
        line->set_token_number("Player_ID", player->id);
        line->set_token_text("Player_Name", player->get_full_name(false).c_str());
        line->set_token_value("FromTo", span_text(*player).c_str());
        // Pairs each template token with its field, as several names differ: H and HR take ha and
        // hra, SV takes s and SO takes k. A further whole-number column needs only a pair here and
        // its token in the line template.
        const std::pair<const char*, int32_t> counts[] = {{"W", p.w},   {"L", p.l},    {"G", p.g},   {"GS", p.gs},
                                                          {"CG", p.cg}, {"SHO", p.sho}, {"SV", p.s},  {"H", p.ha},
                                                          {"ER", p.er}, {"HR", p.hra}, {"BB", p.bb}, {"SO", p.k}};
        for (const auto& [token, value] : counts) line->set_token_number(token, value);
        line->set_token_value("Pct", history_rate_text(p.winp).c_str());
        line->set_token_value("ERA", history_fixed_text(p.era, 2).c_str());
        // Innings are held as whole innings and extra outs, and the digit after the point is the
        // outs, not a decimal: 87 innings and 2 outs read "87.2".
        line->set_token_value("IP", history_innings_text(p.ip, p.ipf).c_str());
        line->set_token_value("CLASS", shade.next());
        rows.write(line);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_players_pitching_reg_by_letter_table_end.tpl");
    end->set_token_text("Count", (std::to_string(rows.rows()) + " Players").c_str());
    append_template(end, file);
    return true;
}
