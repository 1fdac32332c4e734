// The history of the seasons before a historical league's own: standings, team lines, the final
// series and the champions, and the franchises that folded as inactive clubs.
#include <algorithm>
#include <string>
#include <vector>

#include "creation/historical/historical_importer.h"
#include "creation/team_colours.h"
#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/team/team_history.h"

// Builds one history record per season, from 1871 on, out of the team rows. import_league_history
// gathers the rows, then walks the years: each row finds or makes its club, and
// set_historical_team_line fills that club's line and adds its batting and pitching to the
// season's totals of the given slot. Divisions and standings follow once the year's lines are in
// place, and the final series come last. Fields are read by column number, so the numbers must
// match the order of the tables.
void set_historical_team_line(TEAM_HISTORY& line, const HISTORICAL_ROW& row, LEAGUE_HISTORY& history, int32_t slot,
                              const std::string& city, const std::string& nickname) {
    line.name = city.c_str();
    line.nickname = nickname.c_str();
    line.abbr = historical_field(row, 2).c_str();
    line.pos = static_cast<int16_t>(historical_int(row, 5));
    line.g = static_cast<int16_t>(historical_int(row, 6));
    line.w = static_cast<int16_t>(historical_int(row, 8));
    line.l = static_cast<int16_t>(historical_int(row, 9));
    // Ties stay out of the percentage: 90 wins and 60 losses in 154 games give 90 / 150 = 0.600. A
    // club without decisions gets 0.0 instead of a division by zero.
    const int32_t decisions = line.w + line.l;
    line.pct = decisions > 0 ? static_cast<double>(line.w) / decisions : 0.0;
    line.attendance = historical_int(row, 42);

    BATTING_STATS& b = line.batting;
    b.r = historical_int(row, 14);
    b.ab = historical_int(row, 15);
    b.h = historical_int(row, 16);
    b.d = historical_int(row, 17);
    b.t = historical_int(row, 18);
    b.hr = historical_int(row, 19);
    b.bb = historical_int(row, 20);
    b.k = historical_int(row, 21);
    b.sb = historical_int(row, 22);
    b.cs = historical_int(row, 23);
    b.hp = historical_int(row, 24);
    b.sf = historical_int(row, 25);
    b.g = line.g;
    b.compute_derived_values();
    history.batting_stats[slot].accumulate_batting(b);

    PITCHING_STATS& p = line.pitching;
    // The row counts outs, while the statistics keep full innings and the thirds left over: 4000
    // outs become ip 1333 and ipf 1.
    const int32_t outs = historical_int(row, 32);
    p.r = historical_int(row, 26);
    p.er = historical_int(row, 27);
    p.cg = historical_int(row, 29);
    p.sho = historical_int(row, 30);
    p.s = historical_int(row, 31);
    p.ip = outs / 3;
    p.ipf = outs % 3;
    p.ha = historical_int(row, 33);
    p.hra = historical_int(row, 34);
    p.bb = historical_int(row, 35);
    p.k = historical_int(row, 36);
    p.g = line.g;
    // At-bats and batters faced are estimated from outs, hits and walks: 4000 outs, 1400 hits and
    // 500 walks give 5400 and 5900.
    p.ab = outs + p.ha;
    p.bf = outs + p.bb + p.ha;
    p.compute_derived_values();
    history.pitching_stats[slot].accumulate_pitching(p);

    line.won_playoffs = historical_field(row, 13) == "Y" ? 1 : 0;
    line.made_playoffs = historical_field(row, 10) == "Y" || historical_field(row, 11) == "Y" ? 1 : 0;
}

// Every path returns true: when the league is absent, or the team table cannot be read or has no
// fitting row, the league goes without this history and build_new_league carries on.
bool HISTORICAL_IMPORTER::import_league_history() {
    LEAGUE* league = target_.get_league(league_id_);
    if (league == nullptr) return true;
    // The import season belongs to the history only when its statistics are kept: for 1950 the
    // last year is 1950 with them and 1949 without.
    const int32_t last = options_.import_year - (options_.keep_season_stats != 0 ? 0 : 1);

    // 1. The rows of the seasons up to the last.
    std::vector<HISTORICAL_ROW> teams;
    bool short_row = false;
    if (read_historical_table(target_.import_settings.folder, HISTORICAL_TEAMS, [&](HISTORICAL_ROW& row) {
            if (short_row || historical_int(row, 0) > last) return;
            // The league code is taken straight from row[1] below, so a row of fewer than two
            // fields must be caught first. One such row ends the collecting, and the function then
            // returns without adding a season.
            if (row.size() < 2) {
                short_row = true;
                return;
            }
            // Rows of other leagues are dropped here, which lets the code below treat whatever is
            // not AL as NL.
            if (row[1] == "AL" || row[1] == "NL") teams.push_back(row);
        }, [last](int32_t season) { return season <= last; }) != HISTORICAL_READ_OK ||
        short_row || teams.empty())
        return true;
    // Without the series table the seasons still get their standings and champions.
    std::vector<HISTORICAL_ROW> series;
    read_historical_table(target_.import_settings.folder, HISTORICAL_SERIES_POST, [&](HISTORICAL_ROW& row) {
        const int32_t year = historical_int(row, 0);
        if (year >= 1903 && year <= last) series.push_back(row);
    });

    const int32_t usa = target_.get_nation_id("The United States");
    const int32_t canada = target_.get_nation_id("Canada");
    // A year gets its record even when no team row belongs to it, so the years run without gaps.
    for (int32_t year = 1871; year <= last; ++year) {
        auto* history = new LEAGUE_HISTORY;
        history->league_id = league->league_id;
        history->year = year;
        league->histories.add(history);
        std::vector<TEAM*> groups[2][3];

        for (size_t r = 0; r < teams.size(); ++r) {
            const HISTORICAL_ROW& row = teams[r];
            if (historical_int(row, 0) != year) continue;
            std::string city;
            std::string nickname;
            split_historical_team_name(historical_field(row, 40), false, city, nickname);
            const int32_t s = row[1] == "AL" ? 0 : 1;
            // Clubs are matched by franchise and not by name, so a franchise that moved or was
            // renamed keeps one team, while each year's line carries the city and nickname of that
            // year.
            TEAM* team = target_.find_team_by_franchise_id(historical_field(row, 3).c_str(), league->league_id, true);
            if (team == nullptr) {
                team = new TEAM(ZIRK_STRING(city.c_str()), ZIRK_STRING(historical_field(row, 2).c_str()),
                                ZIRK_STRING(nickname.c_str()));
                team->historical_id = historical_field(row, 2).c_str();
                team->historical_franchise_id = historical_field(row, 3).c_str();
                team->background_color = 1;
                team->secondary_color = 2;
                team->text_color = 0;
                team->league_id = league->league_id;
                team->sub_league_id = s;
                set_default_colors_by_nickname(*team);
                team->nation_id = city == "Toronto" || city == "Montreal" ? canada : usa;
                team->inactive = 1;
                team->level = 1;
                ++team_level_changes();
                target_.add_team(team);
            }
            const std::string& division_code = historical_field(row, 4);
            const int32_t d = division_code == "C" ? 1 : division_code == "W" ? 2 : 0;
            groups[s][d].push_back(team);

            auto* line = new TEAM_HISTORY;
            line->team_id = team->team_id;
            line->year = year;
            line->league_id = league->league_id;
            // Before 1901 the National League is the only sub-league of its season.
            line->sub_league_id = s == 1 && year >= 1901 ? 1 : 0;
            // Division ids must agree with the structure built below, where next_id counts only
            // the divisions that have clubs. With East and West alone the West is 1, as in 1969;
            // from 1994 a Central takes 1 and the West is 2.
            line->division_id = d == 2 && year < 1994 ? 1 : d;
            set_historical_team_line(*line, row, *history, s, city, nickname);
            if (line->won_playoffs != 0) history->playoffs.winner = team->team_id;
            team->histories().add(line);
        }

        // The season's structure, then each division's places and games behind.
        for (int32_t s = 0; s < 2; ++s) {
            auto* sub = new SUB_LEAGUE(s, s == 0 ? "American" : "National");
            sub->abbr = s == 0 ? "AL" : "NL";
            history->sub_leagues.add(sub);
            int32_t next_id = 0;
            for (int32_t d = 0; d < 3; ++d) {
                if (groups[s][d].empty()) continue;
                // Group 0 holds both eastern clubs and those of a season without divisions, so it
                // is called Eastern only when the same sub-league also has a central or western
                // group.
                const char* name = d == 1 ? "Central Division"
                                   : d == 2 ? "Western Division"
                                   : !groups[s][1].empty() || !groups[s][2].empty() ? "Eastern Division"
                                                                                    : "";
                auto* division = new DIVISION(next_id++, name);
                for (TEAM* team : groups[s][d]) division->add_team_id(team->team_id);
                sub->divisions.add(division);
            }
        }
        // Runs after the year's lines are added and the divisions hold their team ids, since the
        // places are worked out from these.
        history->rebuild_standings(&target_.teams);

        history->playoffs.round = 1;
        history->playoffs.max_round = 1;
        for (int16_t& games : history->playoffs.best_of) games = 7;
        history->playoffs.round_names[0] = "World Series";
        history->playoffs.round_names[1] = "World Series";

        // The final series: the winner, the loser, and the games each won.
        for (const HISTORICAL_ROW& row : series) {
            if (historical_int(row, 0) != year || historical_field(row, 1) != "WS") continue;
            auto* fixture = new PLAYOFF_FIXTURE;
            const TEAM* winner =
                target_.find_team_by_year_abbreviation(year, historical_field(row, 2).c_str(), league->league_id, false);
            const TEAM* loser =
                target_.find_team_by_year_abbreviation(year, historical_field(row, 4).c_str(), league->league_id, false);
            // A club that is not found leaves id 0, and the fixture is added all the same.
            fixture->team_id0 = winner != nullptr ? winner->team_id : 0;
            fixture->team_id1 = loser != nullptr ? loser->team_id : 0;
            // Column 2 names the winner, so side 0 is the winner of each fixture and result0 holds
            // its wins.
            fixture->winner = fixture->team_id0;
            fixture->finished = 1;
            fixture->best_of = 7;
            fixture->round = 0;
            fixture->result0 = static_cast<uint8_t>(historical_int(row, 6));
            fixture->result1 = static_cast<uint8_t>(historical_int(row, 7));
            // Column 8 adds the games neither side won: 4 wins, 3 losses and 1 tie give 8 games
            // played, more than best_of.
            fixture->played =
                static_cast<uint8_t>(fixture->result0 + fixture->result1 + historical_int(row, 8));
            history->playoff_fixtures.add(fixture);
        }
    }
    return true;
}
