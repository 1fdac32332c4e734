// A team's charts season by season: the players it drafted, its starter at each fielding position and its
// pitching staff.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_involvement.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "reports/history/history_reports.h"
#include "reports/templates_engine.h"

namespace {

// Builds three season-by-season charts for one team from the shared player array and page
// templates. Each page function looks up the team and its league, returns false before writing if
// there is no file or team, and then walks through the years, flipping the row shade as it goes.
// The positional and staff charts use played_for to find a year's players, have those players
// total their stats for the team, and rank them by the result. The draft chart relies on the draft
// fields stored with each player instead. Cells are rendered from a small template first and then
// placed as text in a token of the row template.
std::string record_text(const TEAM& team, int32_t year) {
    const HISTORY_TEAM_SEASON season = load_history_team_season(team, year);
    return std::to_string(static_cast<int16_t>(season.w)) + "-" + std::to_string(static_cast<int16_t>(season.l));
}

// A before b by name as the lists order names (accents folded, case ignored; the flag set Z to A).
bool name_before(const PLAYER* a, const PLAYER* b, int32_t flag = 0) { return compare_players_by_name(a, b, flag) < 0; }

// The involvement caches' answer, by the slower path outside a report set: a line with the team in the year,
// or the team he is with now in the season his league plays.
bool played_for(PLAYER& player, const TEAM& team, int32_t year) {
    // When a cached list exists its answer is final, and the checks below run only without one.
    // Both ways have to agree, or the charts would differ depending on how they were started.
    if (const PLAYER_ID_LIST* cached = team_involved_players(team.team_id))
        return player_id_list_find(player.id, year, *cached);
    if (player.deleted != 0) return false;
    // Covers a player on the roster who has no stat line yet. With his league in season 2031 he
    // counts for 2031 at once, but for 2030 only if he has a line with the team in that year.
    if (player.team_id == team.team_id && player.league_id > 0) {
        const LEAGUE* league = gs_game_database->get_league(player.league_id);
        if (league != nullptr && league->season_year == year) return true;
    }
    return player.has_line_for_team_year(team.team_id, year);
}

}  // namespace

// Covers every season of the league up to the current one and leaves out years without draftees. A
// year takes as many rows as it needs, with five players to a row.
bool make_history_team_draft_page(FILE* file, int32_t team_id) {
    LEAGUE* league = nullptr;
    // The lookup also fills in league, which is dereferenced below once the team is known to
    // exist.
    TEAM* team = file != nullptr ? find_history_team(team_id, &league) : nullptr;
    if (team == nullptr) return false;
    add_history_team_menus(file, *league, *team, 2);
    append_template(TEMPLATES_ENGINE::get_template("history_team_draft_table_start.tpl"), file);
    append_template(TEMPLATES_ENGINE::get_template("history_team_draft_headline.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_team_draft_line.tpl");
    TEMPLATES_ENGINE* year_cell = TEMPLATES_ENGINE::get_template("history_team_draft_year.tpl");
    TEMPLATES_ENGINE* player_cell = TEMPLATES_ENGINE::get_template("history_team_draft_player.tpl");
    bool shaded = true;
    PTRARRAY& all = gs_game_database->players;
    // The shade flips in the loop header, so it also flips for a year that is skipped. It follows
    // the calendar, not the printed rows: if 2001 is shaded and 2002 has no draftees, 2003 is
    // shaded again.
    for (int32_t year = league->get_first_season_year(); year <= league->season_year; ++year, shaded = !shaded) {
        std::vector<PLAYER*> draftees;
        for (int32_t i = 0; i < all.get_count(); ++i) {
            PLAYER* player = all.get_as<PLAYER>(i);
            if (player != nullptr && player->draft_team_id == team->team_id && player->draft_year == year)
                draftees.push_back(player);
        }
        if (draftees.empty()) continue;
        std::stable_sort(draftees.begin(), draftees.end(),
                         [](const PLAYER* a, const PLAYER* b) { return compare_players_by_draft_pick(a, b, 1) < 0; });
        // Resets the shared row and puts a non-breaking space in all six cells, so a short row has
        // no empty tokens. It reads the shade by reference, which gives all rows of one year the
        // same look.
        auto new_row = [&]() {
            line->clear_token_values();
            if (shaded) line->set_token_value("CLASS", "g");
            for (int32_t cell = 0; cell <= 5; ++cell) line->set_token_value(("Data" + std::to_string(cell)).c_str(), "&#160;");
        };
        new_row();
        year_cell->clear_token_values();
        year_cell->set_token_number("Year", year);
        year_cell->set_token_number("Team_ID", team->team_id);
        year_cell->set_token_text("Text", record_text(*team, year).c_str());
        // Only the first row of a year gets the year cell. Later rows come from new_row alone and
        // keep Data0 blank.
        line->set_token_value("Data0", year_cell->get_work_buffer().c_str());
        int32_t cell = 0;
        for (PLAYER* player : draftees) {
            // Counting up before use puts the players in Data1 to Data5, as Data0 belongs to the
            // year.
            ++cell;
            player_cell->clear_token_values();
            player_cell->set_token_number("Player_ID", player->id);
            player_cell->set_token_text("Player_Name", player->get_short_name(true).c_str());
            player_cell->set_token_number("Pick", player->draft_round);
            line->set_token_value(("Data" + std::to_string(cell)).c_str(), player_cell->get_work_buffer().c_str());
            // A full row is written at once and a new one begun. Seven draftees give a row of
            // five, then a row of two with three blank cells.
            if (cell == 5) {
                append_template(line, file);
                new_row();
                cell = 0;
            }
        }
        // After exactly five or ten draftees the cell count is back at zero, so the blank row
        // already prepared is not written.
        if (cell > 0) append_template(line, file);
    }
    append_template(TEMPLATES_ENGINE::get_template("history_team_draft_table_end.tpl"), file);
    return true;
}

// For each year of the team's span, names the player with the most games at each position from 2
// to 9. The foot gives the number of years and how many different players held each position.
bool make_history_team_positional_chart_page(FILE* file, int32_t team_id) {
    LEAGUE* league = nullptr;
    TEAM* team = file != nullptr ? find_history_team(team_id, &league) : nullptr;
    if (team == nullptr) return false;
    add_history_team_menus(file, *league, *team, 3);
    int32_t first = 0, last = 0;
    history_team_span(*team, *league, first, last);
    append_template(TEMPLATES_ENGINE::get_template("history_team_starters_positional_table_start.tpl"), file);
    append_template(TEMPLATES_ENGINE::get_template("history_team_starters_positional_headline.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_team_starters_positional_line.tpl");
    TEMPLATES_ENGINE* cell = TEMPLATES_ENGINE::get_template("history_team_starters_positional_player.tpl");
    // These arrays are indexed by slot, which is position minus 2, so catcher is slot 0 and
    // position 9 is slot 7. They are declared outside the year loop because the shading and the
    // counts depend on earlier years.
    PLAYER* starters[8] = {};
    PLAYER* previous[8] = {};
    bool slot_shade[8] = {};
    std::vector<PLAYER*> seen[8];
    bool shaded = true;
    PTRARRAY& all = gs_game_database->players;
    for (int32_t year = first; year <= last; ++year, shaded = !shaded) {
        std::vector<PLAYER*> members;
        for (int32_t i = 0; i < all.get_count(); ++i) {
            PLAYER* player = all.get_as<PLAYER>(i);
            // The cheap position test comes before played_for, which may have to search the
            // player's stat lines. Players whose position is 1 are left out of this chart.
            if (player != nullptr && player->position != 1 && played_for(*player, *team, year)) members.push_back(player);
        }
        // The test for an empty member list is needed because games.front() below is undefined on
        // an empty vector.
        for (int32_t position = 2; position <= 9 && !members.empty(); ++position) {
            std::vector<std::pair<PLAYER*, int32_t>> games;
            for (PLAYER* member : members) {
                // Here the league is 0 and the team is given, the reverse of the season registers,
                // and -1 stands in the sub-league place. The games figure is copied out at once
                // because the next position's sum replaces the player's totals.
                member->sum_fielding_stats(year, 0, team->team_id, position, -1);
                games.emplace_back(member, member->fielding_stats().g);
            }
            // Most games comes first, and equal games are settled by name: of two players with 70
            // games each, the one earlier in the alphabet is named.
            std::stable_sort(games.begin(), games.end(), [](const auto& a, const auto& b) {
                if (a.second != b.second) return a.second > b.second;
                return name_before(a.first, b.first);
            });
            PLAYER* starter = games.front().first;
            starters[position - 2] = starter;
            std::vector<PLAYER*>& list = seen[position - 2];
            // Adds a player once however often he returns, so starters A, B, A over three years
            // count as two players.
            if (std::find(list.begin(), list.end(), starter) == list.end()) list.push_back(starter);
        }
        for (int32_t slot = 0; slot < 8; ++slot) {
            // Shading in a column changes only when its starter does, so a long tenure shows as
            // one unbroken block. Starters A, A, B, A give shaded, shaded, plain, shaded, since
            // the first one already differs from the initial null.
            if (starters[slot] != previous[slot]) {
                previous[slot] = starters[slot];
                slot_shade[slot] = !slot_shade[slot];
            }
        }
        line->clear_token_values();
        if (shaded) line->set_token_value("CLASS", "g");
        for (int32_t slot = 0; slot < 8; ++slot) line->set_token_value(("P" + std::to_string(slot)).c_str(), "&#160;");
        line->set_token_value("Year", std::to_string(static_cast<int16_t>(year)).c_str());
        line->set_token_number("Team_ID", team->team_id);
        line->set_token_text("Text", record_text(*team, year).c_str());
        for (int32_t slot = 0; slot < 8; ++slot) {
            // A slot that has not had a starter yet keeps the non-breaking space set above.
            if (starters[slot] == nullptr) continue;
            cell->clear_token_values();
            cell->set_token_number("Player_ID", starters[slot]->id);
            cell->set_token_text("Player_Name", starters[slot]->get_last_name().c_str());
            line->set_token_value(("P" + std::to_string(slot)).c_str(), cell->get_work_buffer().c_str());
            if (slot_shade[slot]) line->set_token_value(("CLASS" + std::to_string(slot)).c_str(), "g");
        }
        append_template(line, file);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_team_starters_positional_table_end.tpl");
    // Both end years count, so 1998 to 2004 is 7 years. The lower limit of zero keeps a span whose
    // last year precedes its first from printing a negative number.
    end->set_token_value("Years", (std::to_string(std::max(0, last - first + 1)) + " years").c_str());
    for (int32_t slot = 0; slot < 8; ++slot)
        end->set_token_value(("NP" + std::to_string(slot)).c_str(), (std::to_string(seen[slot].size()) + " players").c_str());
    append_template(end, file);
    return true;
}

// Ranks one year's pitchers three times, by starts, by saves and by games, and fills a group of
// cells after each ranking. The groups are chosen independently, so one pitcher can appear in more
// than one of them.
bool make_history_team_pitching_staff_page(FILE* file, int32_t team_id) {
    LEAGUE* league = nullptr;
    TEAM* team = file != nullptr ? find_history_team(team_id, &league) : nullptr;
    if (team == nullptr) return false;
    add_history_team_menus(file, *league, *team, 4);
    int32_t first = 0, last = 0;
    history_team_span(*team, *league, first, last);
    append_template(TEMPLATES_ENGINE::get_template("history_team_starters_pitchers_table_start.tpl"), file);
    append_template(TEMPLATES_ENGINE::get_template("history_team_starters_pitchers_headline.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_team_starters_pitchers_line.tpl");
    TEMPLATES_ENGINE* cell = TEMPLATES_ENGINE::get_template("history_team_starters_pitchers_player.tpl");
    bool shaded = true;
    PTRARRAY& all = gs_game_database->players;
    for (int32_t year = first; year <= last; ++year, shaded = !shaded) {
        const TEAM_HISTORY* record = nullptr;
        // The loop stops at the first history entry for the year. If there is none, record stays
        // null, which the playoff test further down allows for.
        for (int32_t i = 0; i < team->histories().get_count() && record == nullptr; ++i) {
            const auto* h = team->histories().get_as<TEAM_HISTORY>(i);
            if (h != nullptr && h->year == year) record = h;
        }
        struct PITCHER {
            PLAYER* player;
            // Holds a copy of the totals, so the sorting and printing below do not depend on what
            // the player object holds by then.
            PITCHING_STATS p;
        };
        std::vector<PITCHER> staff;
        for (int32_t i = 0; i < all.get_count(); ++i) {
            PLAYER* player = all.get_as<PLAYER>(i);
            if (player == nullptr || !played_for(*player, *team, year)) continue;
            player->sum_pitching_stats(year, 0, team->team_id, -1, 0);
            // Membership depends on games pitched for the team that year, not on listed position,
            // so a fielder who pitched once is included.
            if (player->pitching_stats().g > 0) staff.push_back({player, player->pitching_stats()});
        }
        line->clear_token_values();
        if (shaded) line->set_token_value("CLASS", "g");
        for (int32_t d = 0; d <= 10; ++d) line->set_token_value(("Data" + std::to_string(d)).c_str(), "&#160;");
        line->set_token_number("Year", year);
        line->set_token_number("Team_ID", team->team_id);
        line->set_token_text("Text", record_text(*team, year).c_str());
        // Renders one pitcher into the small cell template and stores the text under the given
        // token of the row. The cell repeats the row's shade because it has a CLASS token of its
        // own.
        auto put = [&](const char* token, const PITCHER& pitcher, const std::string& data) {
            cell->clear_token_values();
            if (shaded) cell->set_token_value("CLASS", "g");
            cell->set_token_number("Player_ID", pitcher.player->id);
            cell->set_token_text("Player_Name", pitcher.player->get_last_name().c_str());
            cell->set_token_text("Data", data.c_str());
            line->set_token_value(token, cell->get_work_buffer().c_str());
        };
        // Sorts the shared staff list in place by the given figure, highest first, with ties
        // settled by name. Each call replaces the previous order, so the cells of a group must be
        // filled before the next call.
        auto by = [&](auto key) {
            std::stable_sort(staff.begin(), staff.end(), [&](const PITCHER& a, const PITCHER& b) {
                if (key(a) != key(b)) return key(a) > key(b);
                return name_before(a.player, b.player);
            });
        };
        by([](const PITCHER& x) { return x.p.gs; });
        // The size test keeps a staff of fewer than five within bounds. The text shows record and
        // ERA, for instance 17-6, 2.95.
        for (size_t i = 0; i < staff.size() && i < 5; ++i)
            put(("SP" + std::to_string(i + 1)).c_str(), staff[i],
                std::to_string(staff[i].p.w) + "-" + std::to_string(staff[i].p.l) + ", " + history_fixed_text(staff[i].p.era, 2));
        by([](const PITCHER& x) { return x.p.s; });
        // One pitcher is taken here, the first by saves, with text such as 38 SV, 1.98. The test
        // guards the access to staff[0] in a year without pitchers.
        if (!staff.empty()) put("C", staff[0], std::to_string(staff[0].p.s) + " SV, " + history_fixed_text(staff[0].p.era, 2));
        by([](const PITCHER& x) { return x.p.g; });
        for (size_t i = 0; i < staff.size() && i < 3; ++i)
            put(("BP" + std::to_string(i + 1)).c_str(), staff[i],
                std::to_string(staff[i].p.g) + " G, " + history_fixed_text(staff[i].p.era, 2));
        // Seasons that reached the playoffs are set in bold. Every other year, including one
        // without a history entry, gets the ordinary link class.
        if (record != nullptr && record->made_playoffs != 0) {
            line->set_token_value("LINKCLASS", "bold");
            line->set_token_value("BOLD", "b");
        } else {
            line->set_token_value("LINKCLASS", "a1");
        }
        append_template(line, file);
    }
    append_template(TEMPLATES_ENGINE::get_template("history_team_starters_pitchers_table_end.tpl"), file);
    add_history_hint(file, "Top 5 pitchers in Games Started, Top pitcher in Saves  and Top 3 pitchers in Games");
    return true;
}
