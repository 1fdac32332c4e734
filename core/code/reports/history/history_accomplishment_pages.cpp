// The league's accomplishments by kind: notable games, great seasons, career milestones and hitting streaks.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "mytools/ui_services.h"
#include "reports/history/history_reports.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// Writes one page for a chosen kind of accomplishment: a menu of the kinds, then a row for each
// matching record whose player can be found. A record carries a type and a few numbers; shown_on
// maps the type to a page kind, and value_text picks a sentence pattern for the type and fills it
// in. Single-game feats and milestones take their numbers from the record, while season feats are
// summed again from the player's statistics. The menu is gathered in the shared g_report_text and
// has to be complete before the start template is written.
constexpr const char* titles[12] = {"",
                                    "3+ HRs",
                                    "6+ Hits",
                                    "15+ Ks",
                                    "Cycles",
                                    "No-Hitters",
                                    "50+ HR Seasons",
                                    "150+ RBI Seasons",
                                    "20+ Win Seasons",
                                    "Triple Crowns",
                                    "Milestones",
                                    "Hitting Streaks"};
// Runs parallel to titles: both are indexed by kind, 1 to 11, with a blank at 0. A new kind needs
// an entry in both, and the limit of 11 in the functions below has to move with them.
constexpr const char* captions[12] = {"",           "Home Runs",   "Hits",        "Strikeouts",
                                      "Cycles",     "No-Hitters",  "HR Seasons",  "RBI Seasons",
                                      "Win Seasons", "Triple Crowns", "Milestones", "Hitting Streaks"};

// Kinds 1 to 9 equal the record type. Kind 10 gathers the types from 10 up except 17, and 17 alone
// belongs to kind 11. So a record of type 12 shows on page 10, and no record shows on two pages.
bool shown_on(int32_t kind, int32_t type) {
    if (kind == 10) return type >= 10 && type != 17;
    if (kind == 11) return type == 17;
    return type == kind;
}

std::string without_leading_zero(double value, int32_t decimals) {
    std::string text = history_fixed_text(value, decimals);
    // Turns "0.312" into ".312" but leaves 1.000 and negative values as they are. The text is
    // checked as well as the value, so a number just below 1 whose text starts with "1" loses
    // nothing.
    if (value >= 0.0 && value < 1.0 && text.size() > 1 && text[0] == '0') text.erase(0, 1);
    return text;
}

// The pattern with its placeholders filled in one pass from left to right: at each "%" the longest
// placeholder of the list that starts there is replaced, so that a filled-in text is never read again.
std::string fill_pattern(const std::string& pattern, const std::vector<std::pair<std::string, std::string>>& values) {
    std::string out;
    for (size_t at = 0; at < pattern.size();) {
        const std::pair<std::string, std::string>* best = nullptr;
        if (pattern[at] == '%') {
            // The longest match matters because some placeholders begin with others: at "%hr" both
            // "%h" and "%hr" fit, and taking "%h" would leave a stray "r" behind the number. The
            // same goes for "%r" and "%rbi". The order of the list therefore does not matter.
            for (const auto& value : values)
                if (pattern.compare(at, value.first.size(), value.first) == 0 &&
                    (best == nullptr || value.first.size() > best->first.size()))
                    best = &value;
        }
        if (best != nullptr) {
            out += best->second;
            at += best->first.size();
        } else {
            // Plain characters are copied one by one, and so is a "%" that starts no listed
            // placeholder.
            out += pattern[at++];
        }
    }
    return out;
}

// A team's name of that season; one blank for a team that is gone.
std::string team_name(int32_t team_id, int32_t year) {
    const TEAM* team = team_id > 0 ? gs_game_database->get_team(team_id) : nullptr;
    return team != nullptr ? get_historical_name(*team, year, false).c_str() : " ";
}

std::string value_text(const LEAGUE_ACCOMPLISHMENT& record, PLAYER& player, int32_t league_id) {
    const int32_t type = record.type;
    const int16_t* v = record.values;
    auto n = [](int32_t x) { return std::to_string(x); };
    // Both names are looked up before the type is known. Only the patterns of types 1 to 5 contain
    // "%ot", where the fifth value is the opponent's team id; for other types the entry is simply
    // not used.
    std::vector<std::pair<std::string, std::string>> values = {{"%t", team_name(record.team_id, record.year)},
                                                               {"%ot", team_name(v[4], record.year)}};
    std::string pattern;
    switch (type) {
        case 1:
        case 2:
        case 4:
            // For these types the values are hits, at bats, home runs, runs batted in and the
            // opponent. Types 2 and 4 mention home runs only when there are some: 6, 7, 0, 2 gives
            // "6 Hits in 7 AB, 2 RBI versus ...".
            if (type == 1) pattern = "%hr Home Runs, %h for %ab, %rbi RBI versus %ot while playing for %t";
            else if (v[2] != 0) pattern = "%h Hits in %ab AB, %hr HR and %rbi RBI versus %ot while playing for %t";
            else pattern = "%h Hits in %ab AB, %rbi RBI versus %ot while playing for %t";
            values.insert(values.end(), {{"%hr", n(v[2])}, {"%h", n(v[0])}, {"%ab", n(v[1])}, {"%rbi", n(v[3])}});
            break;
        case 3:
        case 5:
            pattern = "%k K, %bb BB and %ip IP versus %ot while playing for %t";
            if (type == 5 && v[3] != 0) pattern += " (PERFECT GAME)";
            // The fourth value has two meanings. For type 3 it is the digit behind the point of
            // the innings, so 7 and 2 give "7.2"; for type 5 it marks a perfect game and the
            // innings are shown whole.
            values.insert(values.end(), {{"%ip", type == 3 ? n(v[0]) + "." + n(v[3]) : n(v[0])},
                                         {"%bb", n(v[1])},
                                         {"%k", n(v[2])}});
            break;
        case 6:
        case 7:
        case 9: {
            pattern = type == 7 ? "%rbi RBI, %avg/%obp/%slg, %hr Home Runs and %r Runs in %ab AB, %v VORP"
                                : "%hr Home Runs, %avg/%obp/%slg, %rbi RBI and %r Runs in %ab AB, %v VORP";
            // The summing fills the player's batting line that is read next, so it has to run
            // first, for the season and league of the record. The record's own values are not used
            // here.
            player.sum_batting_stats(record.year, league_id, 0, -1, 0);
            const BATTING_STATS& b = player.batting_stats();
            values.insert(values.end(), {{"%hr", n(b.hr)},
                                         {"%rbi", n(b.rbi)},
                                         {"%r", n(b.r)},
                                         {"%ab", n(b.ab)},
                                         {"%v", without_leading_zero(b.vorp, 1)},
                                         {"%avg", without_leading_zero(b.avg, 3)},
                                         {"%obp", without_leading_zero(b.obp, 3)},
                                         {"%slg", without_leading_zero(b.slg, 3)}});
            break;
        }
        case 8: {
            pattern = "%w-%l, %era ERA, %ip IP, %bb BB and %k K";
            player.sum_pitching_stats(record.year, league_id, 0, -1, 0);
            const PITCHING_STATS& p = player.pitching_stats();
            values.insert(values.end(), {{"%w", n(p.w)},
                                         {"%l", n(p.l)},
                                         {"%era", history_fixed_text(p.era, 2)},
                                         {"%ip", history_innings_text(p.ip, p.ipf)},
                                         {"%bb", n(p.bb)},
                                         {"%k", n(p.k)}});
            break;
        }
        default: {
            static const char* const milestones[] = {" Hits",         " Home Runs", " Runs Batted In", " Runs Scored",
                                                     " Wins",         " Strikeouts", " Saves"};
            pattern = "%n, while playing for %t";
            // The range check comes before the lookup: types 10 to 16 map to entries 0 to 6, so
            // type 11 with 500 reads "500 Home Runs". Type 17 counts games, and any other type
            // shows the bare number.
            const char* unit = type == 17 ? " Games" : type >= 10 && type <= 16 ? milestones[type - 10] : "";
            values.push_back({"%n", n(v[0]) + unit});
            break;
        }
    }
    return fill_pattern(pattern, values);
}

}  // namespace

// Kind 0 quietly gives an empty text, while any other kind outside 1 to 11 also raises a message
// box.
ZIRK_STRING get_accomplishments_title(int32_t kind) {
    if (kind >= 1 && kind <= 11) return ZIRK_STRING(titles[kind]);
    if (kind != 0) error_msgbox("get_accomplishments_title - unknown accomplishment_type");
    return ZIRK_STRING("");
}

ZIRK_STRING get_accomplishments_value_caption(int32_t kind) {
    if (kind >= 1 && kind <= 11) return ZIRK_STRING(captions[kind]);
    if (kind != 0) error_msgbox("get_accomplishments_title - unknown accomplishment_type");
    return ZIRK_STRING("");
}

// Opens the row's sentence to callers outside this file. For types 6 to 9 it sums the player's
// statistics anew, so figures read from the player before the call may no longer hold afterwards.
std::string history_accomplishment_text(const LEAGUE_ACCOMPLISHMENT& record, PLAYER& player, int32_t league_id) {
    return value_text(record, player, league_id);
}

bool make_history_accomplishments_page(FILE* file, int32_t league_id, int32_t kind) {
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    // Both checks come before the first write, so a false result leaves the file untouched.
    if (file == nullptr || league == nullptr) return false;
    // An unknown kind falls back to the first page without a message, which also keeps the index
    // into captions in range.
    if (kind < 1 || kind > 11) kind = 1;
    g_report_text.clear();
    TEMPLATES_ENGINE* text = TEMPLATES_ENGINE::get_template("history_league_accomplishment_menu_text.tpl");
    TEMPLATES_ENGINE* link = TEMPLATES_ENGINE::get_template("history_league_accomplishment_menu_link.tpl");
    TEMPLATES_ENGINE* delim = TEMPLATES_ENGINE::get_template("history_league_accomplishment_menu_delim.tpl");
    for (int32_t i = 1; i <= 11; ++i) {
        // An empty buffer means no entry has been added yet, so the delimiter goes between entries
        // only: ten of them for eleven kinds.
        if (!g_report_text.empty()) {
            delim->clear_token_values();
            g_report_text += delim->get_work_buffer();
        }
        // The page being shown appears in its own menu as plain text, the others as links.
        if (i == kind) {
            text->clear_token_values();
            text->set_token_text("Accomplishment", titles[i]);
            g_report_text += text->get_work_buffer();
        } else {
            link->clear_token_values();
            link->set_token_number("LEAGUE_ID", league->league_id);
            link->set_token_number("Accomplishment_ID", i);
            link->set_token_text("Accomplishment", titles[i]);
            g_report_text += link->get_work_buffer();
        }
    }
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("history_league_accomplishment_start.tpl");
    start->set_token_value("SUB_MENU", g_report_text.c_str());
    start->set_token_value("ALIGN", "l");
    start->set_token_text("VALUE_CAPTION", captions[kind]);
    append_template(start, file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_league_accomplishment_line.tpl");
    HISTORY_ROW_SHADE shade;
    for (int32_t i = 0; i < league->accomplishments.get_count(); ++i) {
        const auto* record = league->accomplishments.get_as<LEAGUE_ACCOMPLISHMENT>(i);
        if (record == nullptr || !shown_on(kind, record->type)) continue;
        PLAYER* player = record->player_id > 0 ? gs_game_database->get_player(record->player_id) : nullptr;
        // Records without a findable player are passed over before the shade advances, so the rows
        // that do appear keep alternating. Rows follow the stored order of the records.
        if (player == nullptr) continue;
        const std::string value = value_text(*record, *player, league->league_id);
        line->clear_token_values();
        line->set_token_number("PLAYER_ID", player->id);
        line->set_token_text("PLAYER_NAME", player->get_full_name(false).c_str());
        // Types 6 to 9 are feats of a whole season and show its year; the others show the day they
        // happened.
        if (record->type >= 6 && record->type <= 9) line->set_token_value("DATE", std::to_string(record->year).c_str());
        else line->set_token_value("DATE", report_date_text(record->date, 2).c_str());
        line->set_token_value("ALIGN", "l");
        line->set_token_text("VALUE", value.c_str());
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    }
    append_template(TEMPLATES_ENGINE::get_template("history_league_accomplishment_end.tpl"), file);
    return true;
}
