// The import of a previous version's league history from its converter's files.
#include "creation/historical/halvex_importer.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "creation/historical/historical_importer.h"
#include "creation/team_colours.h"
#include "database/database.h"
#include "database/text_lines.h"
#include "development/league_creation_modifiers.h"
#include "development/player_generator.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/stats/player_line_sorting.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "zirk/text_file.h"

// Reads a folder of converted history tables into row lists and turns them into league, team and
// player records. import_history sets the season and league id, loads the files, then builds the
// club seasons, the players and the awards, and saves the database. The order is fixed: loading
// links existing players to record ids, player lines look up the clubs of their season, and awards
// find players through by_record_id_. Several steps look for what an earlier import left, so that
// a repeated run replaces or skips it. A failed load ends the import before any record is changed.
const char* const HALVEX_IMPORT_COMPLETE = "Import Complete!";
const char* const HALVEX_LOAD_FAILED = "Could not load database!";

namespace {

constexpr const char* HALVEX_LOG_NAME = "HALVEX_IMPORTER";
// Seasons before the year a player turns 15 are not searched for accomplishments.
constexpr int32_t FIRST_ACCOMPLISHMENT_AGE = 15;
constexpr int32_t ACCOMPLISHMENT_50_HOME_RUNS = 6;
constexpr int32_t ACCOMPLISHMENT_150_RBI = 7;
constexpr int32_t ACCOMPLISHMENT_20_WINS = 8;
constexpr int32_t EXPERIENCED_FIELDER = 200;

// Accepts digits with an optional leading minus. An empty text, a lone "-", "+5" and "1.5" are all
// refused, which is how header fields and broken season fields are told from years.
bool is_number(const std::string& text) {
    if (text.empty()) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) return false;
    return true;
}

// Narrows a file's number to the width of the record's field. It keeps the low bits, so 300
// becomes 44 in a uint8_t.
template <typename T>
T low(int32_t value) {
    return static_cast<T>(value);
}

// Reorders the pointers within their own slots, so the list keeps its length and no item is copied
// or freed. The sort is stable: items of the same year stay in their old order. The list must hold
// no null, because year_of reads through each pointer.
void sort_by_year(PTRARRAY& list, int32_t (*year_of)(void*)) {
    std::vector<void*> items;
    for (int32_t i = 0; i < list.get_count(); ++i) items.push_back(list.get(i));
    std::stable_sort(items.begin(), items.end(), [&](void* a, void* b) { return year_of(a) < year_of(b); });
    for (int32_t i = 0; i < list.get_count(); ++i) list.set_at(i, items[static_cast<size_t>(i)]);
}

}  // namespace

// The database and the league are held by reference and must outlive the importer. season_ and
// league_id_ get their values in import_history, so no other step may run before it.
HALVEX_IMPORTER::HALVEX_IMPORTER(DATABASE& database, const std::string& folder, LEAGUE& league)
    : database_(database), league_(league) {
    if (!folder_.set_absolute_path(folder.c_str())) folder_ = FOLDER(folder.c_str());
}

// Appends the accepted rows of one file. A negative year_column means the table has no season to
// check, before_year 0 means no upper bound, and HISTORICAL_TABLE_COUNT means no rule check. False
// is returned just when the file cannot be opened; a file without usable rows still answers true,
// so callers that need rows test for them.
bool HALVEX_IMPORTER::read_rows(const char* file_name, int32_t year_column, int32_t before_year,
                                std::vector<HISTORICAL_ROW>& rows, bool append_comma, HISTORICAL_TABLE checked) const {
    std::unique_ptr<TEXT_FILE> file(TEXT_FILE::open(folder_, file_name, TEXT_FILE::MODE_READ));
    if (!file) return false;
    std::string line;
    bool too_long = false;
    bool first = true;
    HISTORICAL_ROW row;
    int32_t line_number = 0;
    while (read_whole_line(*file, line, too_long, HALVEX_LOG_NAME)) {
        // Counted before anything is skipped, so the number in the log is the line's place in the
        // file even after blank, overlong or header lines.
        ++line_number;
        if (too_long) continue;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (append_comma) line.push_back(',');
        split_historical_line(line, row);
        // Letters in the first field are not enough, since record ids have them too. The season
        // field must also be no number, or, in a table without a season, field 4 must be filled
        // and no number. A first line with an id and 1950 in field 4 is therefore kept as a row.
        // Only the first usable line is tested.
        const bool header = first && !row.empty() && std::any_of(row[0].begin(), row[0].end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) != 0;
        }) && (year_column < 0 ? !is_number(historical_field(row, 4)) && !historical_field(row, 4).empty()
                               : !is_number(historical_field(row, year_column)));
        first = false;
        // A header line is no row, nor is a line whose season is no number.
        if (header) continue;
        if (year_column >= 0) {
            if (!is_number(historical_field(row, year_column))) continue;
            // The bound is exclusive: with before_year 2005 the rows of 2004 are kept and those of
            // 2005 dropped.
            if (before_year > 0 && historical_int(row, year_column) >= before_year) continue;
        }
        if (checked != HISTORICAL_TABLE_COUNT) {
            // The converted batting table lacks the record's column of games at bat that the rules count by.
            HISTORICAL_ROW as_record = row;
            // Just the copy for the rule check is widened. The stored row keeps the converter's
            // numbering, and import_batting_lines relies on that when it reads at-bats from column
            // 6.
            if (checked == HISTORICAL_BATTING && as_record.size() > 6)
                as_record.insert(as_record.begin() + 6, std::string());
            const std::string rule = historical_row_rule(checked, as_record);
            if (!rule.empty()) {
                add_to_log_file(HALVEX_LOG_NAME,
                                (std::string(file_name) + ": line " + std::to_string(line_number) + ", " + rule +
                                 "; the line is not imported")
                                    .c_str(),
                                true);
                continue;
            }
        }
        rows.push_back(row);
    }
    return true;
}

// All or nothing: each file must open, and the player table must also have rows. Existing players
// are linked to record ids after the last file has been read, so a failure leaves the database
// untouched.
bool HALVEX_IMPORTER::load_files() {
    ui_services().show_progress_dialog("Please wait...", "Loading Database", 8, false);
    // Drops the rows of the files already read. The indexes need no clearing, because they are
    // built after the last point of failure.
    auto fail = [&]() {
        ui_services().close_progress_dialog();
        players_.clear();
        batting_.clear();
        pitching_.clear();
        fielding_.clear();
        all_stars_.clear();
        awards_.clear();
        hall_of_fame_.clear();
        return false;
    };
    if (!read_rows("Master.csv", -1, 0, players_, false, HISTORICAL_MASTER) || players_.empty()) return fail();
    ui_services().step_progress_dialog();
    // The three statistics tables are read without an upper season bound, because the line imports
    // also use the rows of the league's current season for a player's club and the event tallies.
    // The all-star, award and hall of fame tables stop before that season.
    if (!read_rows("Batting.csv", 1, 0, batting_, false, HISTORICAL_BATTING)) return fail();
    ui_services().step_progress_dialog();
    if (!read_rows("Pitching.csv", 1, 0, pitching_, false, HISTORICAL_PITCHING)) return fail();
    ui_services().step_progress_dialog();
    if (!read_rows("Fielding.csv", 1, 0, fielding_, false, HISTORICAL_FIELDING)) return fail();
    ui_services().step_progress_dialog();
    // The all-star table is accepted under either of two names; the second is tried when the first
    // cannot be opened.
    if (!read_rows("Allstar.csv", 1, season_, all_stars_) && !read_rows("Allstars.csv", 1, season_, all_stars_))
        return fail();
    ui_services().step_progress_dialog();
    if (!read_rows("AwardsPlayers.csv", 2, season_, awards_)) return fail();
    ui_services().step_progress_dialog();
    // The elected column is the last: a comma appended makes it readable when the line ends there.
    if (!read_rows("HallOfFame.csv", 1, season_, hall_of_fame_, true)) return fail();
    ui_services().step_progress_dialog();
    // Rows of candidates who were not elected go here, so import_awards can treat each remaining
    // row as an induction.
    hall_of_fame_.erase(std::remove_if(hall_of_fame_.begin(), hall_of_fame_.end(),
                                       [](const HISTORICAL_ROW& row) { return historical_field(row, 6) != "Y"; }),
                        hall_of_fame_.end());
    // Maps the record id in column 0 to row positions. Positions stay right only as long as the
    // row lists are not changed, so nothing may be added or erased after this.
    auto index = [](const std::vector<HISTORICAL_ROW>& rows, std::unordered_multimap<std::string, size_t>& by_id) {
        for (size_t i = 0; i < rows.size(); ++i) by_id.emplace(historical_field(rows[i], 0), i);
    };
    index(batting_, batting_index_);
    index(pitching_, pitching_index_);
    index(fielding_, fielding_index_);
    index(awards_, awards_index_);
    index(all_stars_, all_stars_index_);

    // Every file was read: the league's players are linked to their record ids.
    for (const HISTORICAL_ROW& row : players_) {
        const int32_t birth_year = historical_int(row, 4);
        const std::string& first = historical_field(row, 16);
        const std::string& last = historical_field(row, 17);
        for (int32_t i = 0; i < database_.players.get_count(); ++i) {
            PLAYER* player = database_.players.get_as<PLAYER>(i);
            // A link needs the same birth year and exactly the same first and last name.
            // import_players builds its lookup from these ids, and a player linked here has his
            // record completed instead of being made a second time.
            if (player == nullptr || player->deleted != 0 || player->date_of_birth.year != birth_year) continue;
            if (player->first_name == nullptr || player->last_name == nullptr) continue;
            if (first != player->first_name->get_name().c_str() || last != player->last_name->get_name().c_str()) continue;
            player->historical_id = historical_field(row, 1).c_str();
        }
    }
    ui_services().close_progress_dialog();
    return true;
}

// Gives the rows of one id in file order. An unordered_multimap promises no useful order for equal
// keys, hence the sort of the positions. The pointers go into the row list and hold while it is
// unchanged.
std::vector<const HISTORICAL_ROW*> HALVEX_IMPORTER::rows_of(const std::vector<HISTORICAL_ROW>& rows,
                                                            const std::unordered_multimap<std::string, size_t>& index,
                                                            const std::string& id) const {
    std::vector<size_t> found;
    const auto range = index.equal_range(id);
    for (auto it = range.first; it != range.second; ++it) found.push_back(it->second);
    std::sort(found.begin(), found.end());
    std::vector<const HISTORICAL_ROW*> list;
    list.reserve(found.size());
    for (size_t i : found) list.push_back(&rows[i]);
    return list;
}

// Finds the club that used the code in that season, or 0 when there is none. Lines with team 0 are
// what fill_line_teams later tries to complete.
int32_t HALVEX_IMPORTER::team_of_season(int32_t season, const std::string& code) const {
    const TEAM* team = database_.find_team_by_year_abbreviation(season, code.c_str(), league_id_, true);
    return team != nullptr ? team->team_id : 0;
}

// The caller's last is both fallback and result. An unknown abbreviation or a null history leaves
// it as it was, so a row with a bad sub-league takes that of the row before it.
int32_t HALVEX_IMPORTER::sub_league_of(const LEAGUE_HISTORY* history, const std::string& abbr, int32_t& last) const {
    for (int32_t s = 0; history != nullptr && s < history->sub_leagues.get_count(); ++s) {
        const auto* sub = history->sub_leagues.get_as<SUB_LEAGUE>(s);
        if (sub != nullptr && abbr == sub->abbr.c_str()) {
            last = sub->id;
            break;
        }
    }
    return last;
}

// Builds a season record per year and a club line per row of the club table, making clubs that the
// league no longer has. Any early return leaves the rest out without stopping the import: players
// then still come in, but their lines find just the clubs the database already knows.
void HALVEX_IMPORTER::import_team_history() {
    // 1. The clubs' record ids from the franchises.
    std::vector<HISTORICAL_ROW> franchises;
    if (!read_rows("TeamsFranchises.csv", -2, 0, franchises)) return;
    for (const HISTORICAL_ROW& row : franchises) {
        TEAM* team = database_.find_team_by_abbreviation(historical_field(row, 0).c_str());
        if (team == nullptr || historical_field(row, 2) != "Y") continue;
        const std::string& other = historical_field(row, 3);
        // The franchise is the other id in column 3 when there is one, else the club's own
        // abbreviation. The club rows below apply the same rule, so both passes arrive at ids that
        // can be matched.
        team->historical_franchise_id = (other.empty() ? historical_field(row, 0) : other).c_str();
        team->historical_id = historical_field(row, 0).c_str();
    }
    // 2. and 3. The seasons' club rows and series.
    std::vector<HISTORICAL_ROW> teams;
    if (!read_rows("Teams.csv", 0, season_, teams) || teams.empty()) return;
    if (std::any_of(teams.begin(), teams.end(), [](const HISTORICAL_ROW& row) { return row.size() < 2; })) return;
    std::vector<HISTORICAL_ROW> series;
    if (!read_rows("SeriesPost.csv", 0, season_, series)) return;

    // 4. The league's present clubs.
    std::vector<TEAM*> present;
    for (int32_t i = 0; i < database_.teams.get_count(); ++i) {
        TEAM* team = database_.teams.get_as<TEAM>(i);
        if (team != nullptr && team->league_id == league_id_ && team->inactive == 0) present.push_back(team);
    }
    // Goes through the rows in file order, so when an abbreviation appears in many seasons the
    // last row decides the franchise of the present club.
    for (const HISTORICAL_ROW& row : teams) {
        const std::string& abbr = historical_field(row, 2);
        const std::string& franchise = historical_field(row, 3).empty() ? abbr : historical_field(row, 3);
        for (TEAM* team : present) {
            if (abbr != team->abbr.c_str()) continue;
            team->historical_id = abbr.c_str();
            team->historical_franchise_id = franchise.c_str();
        }
    }

    // The history's playoff settings come from the league's last round.
    const int16_t last_round = static_cast<int16_t>(league_.league_playoffs.max_round - 1);
    const int16_t best_of = last_round >= 0 ? league_.league_playoffs.best_of[last_round] : 7;
    const ZIRK_STRING round_name = last_round >= 0 ? league_.league_playoffs.round_names[last_round] : ZIRK_STRING("World Series");
    std::vector<LEAGUE_HISTORY*> touched;

    // 5. Each club row.
    for (const HISTORICAL_ROW& row : teams) {
        const int32_t year = historical_int(row, 0);
        last_history_season_ = std::max(last_history_season_, year);
        // A season already in the league's histories is reused. A new one is sorted in at once,
        // and touched remembers both kinds for the totals below.
        LEAGUE_HISTORY* history = league_.find_league_history(year);
        if (history == nullptr) {
            history = new LEAGUE_HISTORY;
            history->league_id = league_id_;
            history->year = year;
            league_.histories.add(history);
            sort_by_year(league_.histories, [](void* item) { return static_cast<LEAGUE_HISTORY*>(item)->year; });
        }
        if (std::find(touched.begin(), touched.end(), history) == touched.end()) touched.push_back(history);
        SUB_LEAGUE* sub = nullptr;
        for (int32_t s = 0; s < history->sub_leagues.get_count(); ++s) {
            auto* candidate = history->sub_leagues.get_as<SUB_LEAGUE>(s);
            if (candidate != nullptr && historical_field(row, 1) == candidate->abbr.c_str()) sub = candidate;
        }
        if (sub == nullptr) {
            // A season's history holds two sub-leagues: a third one's rows are left out.
            if (history->sub_leagues.get_count() >= LEAGUE_HISTORY_SUB_LEAGUES) {
                add_to_log_file(HALVEX_LOG_NAME,
                                ("A third sub-league \"" + historical_field(row, 1) + "\" of " + std::to_string(year) +
                                 " is left out with its club " + historical_field(row, 2) + ".")
                                    .c_str(),
                                true);
                continue;
            }
            // The id is the position in the list, so it is 0 or 1 and can index the per-sub-league
            // arrays of the season's history. Divisions get their ids the same way.
            sub = new SUB_LEAGUE(history->sub_leagues.get_count(), historical_field(row, 1).c_str());
            sub->abbr = historical_field(row, 1).c_str();
            history->sub_leagues.add(sub);
        }
        DIVISION* division = nullptr;
        for (int32_t d = 0; d < sub->divisions.get_count(); ++d) {
            DIVISION* candidate = sub->get_division(d);
            if (candidate != nullptr && historical_field(row, 4) == candidate->name.c_str()) division = candidate;
        }
        if (division == nullptr) {
            division = new DIVISION(sub->divisions.get_count(), historical_field(row, 4).c_str());
            sub->divisions.add(division);
        }

        const std::string& abbr = historical_field(row, 2);
        const std::string& franchise = historical_field(row, 3).empty() ? abbr : historical_field(row, 3);
        std::string city;
        std::string nickname;
        split_historical_team_name(historical_field(row, 40), false, city, nickname);
        // Clubs are matched by franchise, not by abbreviation, so one that changed its code over
        // the years stays a single team with many season lines.
        TEAM* team = database_.find_team_by_franchise_id(franchise.c_str(), league_id_, true);
        if (team == nullptr) {
            team = new TEAM(ZIRK_STRING(city.c_str()), ZIRK_STRING(abbr.c_str()), ZIRK_STRING(nickname.c_str()));
            team->historical_id = abbr.c_str();
            team->historical_franchise_id = franchise.c_str();
            team->background_color = 1;
            team->secondary_color = 2;
            team->text_color = 0;
            team->league_id = league_id_;
            team->sub_league_id = sub->id;
            set_default_colors_by_nickname(*team);
            team->nation_id = league_.nation_id;
            // A club made for its history must not take part in the present game. Being inactive
            // also keeps it out of the list of present clubs when the import is run again.
            team->inactive = 1;
            team->level = 1;
            ++team_level_changes();
            database_.add_team(team);
            create_default_colors_and_logo(database_, *team);
        }
        bool listed = false;
        // A repeated import meets divisions that already hold the club, and the check keeps it
        // from being listed twice.
        for (int32_t k = 0; k < division->get_team_count(); ++k) listed = listed || division->get_team_id(k) == team->team_id;
        if (!listed) division->add_team_id(team->team_id);

        // A season the club's history already holds is replaced.
        for (int32_t i = team->histories().get_count() - 1; i >= 0; --i) {
            auto* held = team->histories().get_as<TEAM_HISTORY>(i);
            if (held == nullptr || held->year != year) continue;
            team->histories().remove_at(i);
            delete held;
        }
        auto* line = new TEAM_HISTORY;
        team->histories().add(line);
        line->team_id = team->team_id;
        line->year = year;
        line->league_id = league_id_;
        line->sub_league_id = sub->id;
        line->division_id = division->id;
        // Whatever the call puts into scratch is dropped with it, since the season's totals are
        // summed from the club lines further down.
        LEAGUE_HISTORY scratch;
        set_historical_team_line(*line, row, scratch, 0, city, nickname);
        if (line->won_playoffs != 0) history->playoffs.winner = team->team_id;
        sort_by_year(team->histories(), [](void* item) { return static_cast<TEAM_HISTORY*>(item)->year; });

        history->playoffs.round = 1;
        history->playoffs.max_round = 1;
        for (int16_t& games : history->playoffs.best_of) games = best_of;
        history->playoffs.round_names[0] = round_name;
        history->playoffs.round_names[1] = round_name;
    }

    // The seasons' totals are their clubs' records, so that an import made again adds nothing.
    for (LEAGUE_HISTORY* history : touched) {
        for (int32_t s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
            history->batting_stats[s] = BATTING_STATS();
            history->pitching_stats[s] = PITCHING_STATS();
        }
        // Sums the clubs' stored lines rather than the file's rows, so a club line that came from
        // elsewhere counts too. Lines whose sub-league is outside the two array slots are passed
        // over.
        for (int32_t i = 0; i < database_.teams.get_count(); ++i) {
            TEAM* team = database_.teams.get_as<TEAM>(i);
            if (team == nullptr || team->league_id != league_id_) continue;
            const TEAM_HISTORY* line = find_team_history(*team, history->year);
            if (line == nullptr || line->sub_league_id < 0 || line->sub_league_id >= LEAGUE_HISTORY_SUB_LEAGUES) continue;
            history->batting_stats[line->sub_league_id].accumulate_batting(line->batting);
            history->pitching_stats[line->sub_league_id].accumulate_pitching(line->pitching);
        }
    }

    // 6. Standings and the World Series of every season.
    for (int32_t h = 0; h < league_.histories.get_count(); ++h) {
        auto* history = league_.histories.get_as<LEAGUE_HISTORY>(h);
        if (history == nullptr) continue;
        history->rebuild_standings(&database_.teams);
        if (history->playoff_fixtures.get_count() > 0) continue;  // one series a season, kept by an import made again
        for (const HISTORICAL_ROW& row : series) {
            // The first "WS" row of the season makes the fixture and the break ends the search;
            // other rounds are not imported.
            if (historical_int(row, 0) != history->year || historical_field(row, 1) != "WS") continue;
            auto* fixture = new PLAYOFF_FIXTURE;
            fixture->finished = 1;
            fixture->best_of = 7;
            fixture->round = 0;
            for (int32_t column : {2, 4}) {
                const TEAM* team = database_.find_team_by_year_abbreviation(
                    history->year, historical_field(row, column).c_str(), league_id_, true);
                if (team == nullptr) continue;
                if (get_historical_sub_league(*team, history->year) == 0) {
                    fixture->team_id0 = team->team_id;
                } else {
                    fixture->team_id1 = team->team_id;
                }
            }
            fixture->result0 = static_cast<uint8_t>(historical_int(row, 6));
            fixture->result1 = static_cast<uint8_t>(historical_int(row, 7));
            fixture->played = static_cast<uint8_t>(fixture->result0 + fixture->result1);
            fixture->winner = fixture->result1 < fixture->result0 ? fixture->team_id0 : fixture->team_id1;
            history->playoff_fixtures.add(fixture);
            break;
        }
    }
}

// Adds one line per row without looking for lines already held, so it may run only for a player
// who was just made. import_player keeps to that and uses set_batting_line_teams for the others.
void HALVEX_IMPORTER::import_batting_lines(PLAYER& player) {
    const std::string id = player.historical_id.c_str();
    for (const HISTORICAL_ROW* row : rows_of(batting_, batting_index_, id)) {
        const int32_t season = historical_int(*row, 1);
        // The club of the current season is that of the first stint and is set just once. Batting
        // is imported before pitching, so a pitcher's batting row decides when he has one.
        if (player.club().historical_team_id.is_empty() && season == season_ && historical_int(*row, 2) == 1)
            player.club().historical_team_id = historical_field(*row, 3).c_str();
        auto* line = new BASIC_BATTING_STATS;
        line->year = low<int16_t>(season);
        line->league_id = league_id_;
        line->level_id = 1;
        line->split_id = 1;
        line->team_id = team_of_season(season, historical_field(*row, 3));
        line->g = low<int16_t>(historical_int(*row, 5));
        line->ab = low<int16_t>(historical_int(*row, 6));
        line->r = low<int16_t>(historical_int(*row, 7));
        line->h = low<int16_t>(historical_int(*row, 8));
        line->d = low<uint8_t>(historical_int(*row, 9));
        line->t = low<uint8_t>(historical_int(*row, 10));
        line->hr = low<uint8_t>(historical_int(*row, 11));
        line->rbi = low<int16_t>(historical_int(*row, 12));
        line->sb = low<int16_t>(historical_int(*row, 13));
        line->cs = low<uint8_t>(historical_int(*row, 14));
        line->bb = low<int16_t>(historical_int(*row, 15));
        line->k = low<int16_t>(historical_int(*row, 16));
        line->ibb = low<uint8_t>(historical_int(*row, 17));
        line->hp = low<uint8_t>(historical_int(*row, 18));
        line->sh = low<uint8_t>(historical_int(*row, 19));
        line->sf = low<uint8_t>(historical_int(*row, 20));
        line->gdp = low<uint8_t>(historical_int(*row, 21));
        // Plate appearances are not in the row and are put together from its parts: 500 at-bats,
        // 60 walks, 3 sacrifice hits, 4 sacrifice flies and 5 hit batsmen make 572.
        line->pa = low<int16_t>(line->ab + line->bb + line->sh + line->sf + line->hp);
        // The event tallies belong to the running season, so older rows leave them alone.
        if (season == season_) database_.simulation_tallies.events[TALLY_INTENTIONAL_WALK] += line->ibb;
        player.lists_part().season_batting_lines.add(line);
    }
}

// Like the batting import this adds lines unchecked and is meant for new players only.
void HALVEX_IMPORTER::import_pitching_lines(PLAYER& player) {
    const std::string id = player.historical_id.c_str();
    for (const HISTORICAL_ROW* row : rows_of(pitching_, pitching_index_, id)) {
        const int32_t season = historical_int(*row, 1);
        if (player.club().historical_team_id.is_empty() && season == season_ && historical_int(*row, 2) == 1)
            player.club().historical_team_id = historical_field(*row, 3).c_str();
        auto* line = new BASIC_PITCHING_STATS;
        line->year = low<int16_t>(season);
        line->league_id = league_id_;
        line->level_id = 1;
        line->split_id = 1;
        line->team_id = team_of_season(season, historical_field(*row, 3));
        line->w = low<uint8_t>(historical_int(*row, 5));
        line->l = low<uint8_t>(historical_int(*row, 6));
        line->g = low<uint8_t>(historical_int(*row, 7));
        line->gs = low<uint8_t>(historical_int(*row, 8));
        line->cg = low<uint8_t>(historical_int(*row, 9));
        line->sho = low<uint8_t>(historical_int(*row, 10));
        line->s = low<uint8_t>(historical_int(*row, 11));
        // The file counts outs, the record innings and thirds: 640 outs become ip 213 and ipf 1.
        const int32_t outs = historical_int(*row, 12);
        line->ip = low<int16_t>(outs / 3);
        line->ipf = low<uint8_t>(outs % 3);
        line->ha = low<int16_t>(historical_int(*row, 13));
        line->er = low<int16_t>(historical_int(*row, 14));
        line->hra = low<uint8_t>(historical_int(*row, 15));
        line->bb = low<int16_t>(historical_int(*row, 16));
        line->k = low<int16_t>(historical_int(*row, 17));
        line->iw = low<uint8_t>(historical_int(*row, 20));
        line->wp = low<uint8_t>(historical_int(*row, 21));
        line->hp = low<uint8_t>(historical_int(*row, 22));
        line->bk = low<uint8_t>(historical_int(*row, 23));
        line->bf = low<int16_t>(historical_int(*row, 24));
        line->gf = low<uint8_t>(historical_int(*row, 25));
        line->r = low<int16_t>(historical_int(*row, 26));
        // A row without batters faced gets them from its outs and the men who reached. The walks
        // and hit batsmen added here are taken off again on the next line, which leaves outs plus
        // hits: 640 outs and 200 hits give 840 at-bats. This needs ip, ipf, ha and the walks to be
        // set already.
        if (line->bf == 0) line->bf = low<int16_t>(line->ip * 3 + line->hp + line->iw + line->ipf + line->bb + line->ha);
        line->ab = low<int16_t>(line->bf - line->hp - line->iw - line->bb);
        if (season == season_) {
            database_.simulation_tallies.events[TALLY_WILD_PITCH] += line->wp;
            database_.simulation_tallies.events[TALLY_BALK] += line->bk;
        }
        player.lists_part().season_pitching_lines.add(line);
    }
}

// Runs for new and for known players alike, hence the check for held lines. Year, league, club and
// position together identify a line, so a player with three positions in a season keeps three
// lines.
void HALVEX_IMPORTER::import_fielding_lines(PLAYER& player) {
    const std::string id = player.historical_id.c_str();
    for (const HISTORICAL_ROW* row : rows_of(fielding_, fielding_index_, id)) {
        const int32_t season = historical_int(*row, 1);
        const int32_t team_id = team_of_season(season, historical_field(*row, 3));
        const int32_t position = historical_position_number(historical_field(*row, 5));
        // A line the player already holds (an import made again) is not added twice.
        bool held = false;
        for (int32_t i = 0; i < player.lists().season_fielding_lines.get_count() && !held; ++i) {
            const auto* line = player.lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
            held = line->year == season && line->league_id == league_id_ && line->team_id == team_id &&
                   line->position == position;
        }
        if (held) continue;
        auto* line = new BASIC_FIELDING_STATS;
        line->year = low<int16_t>(season);
        line->league_id = league_id_;
        line->level_id = 1;
        line->team_id = team_id;
        line->position = low<int16_t>(position);
        line->g = low<int16_t>(historical_int(*row, 6));
        line->gs = low<int16_t>(historical_int(*row, 7));
        // A row without games started counts all games as starts. In the same way a row with no
        // full inning gets eight innings a game further down, so 100 games become 800.
        if (line->gs == 0) line->gs = line->g;
        const int32_t outs = historical_int(*row, 8);
        line->ip = low<int16_t>(outs / 3);
        line->ipf = low<int16_t>(outs % 3);
        line->po = low<int16_t>(historical_int(*row, 9));
        line->a = low<int16_t>(historical_int(*row, 10));
        line->e = low<int16_t>(historical_int(*row, 11));
        line->dp = low<int16_t>(historical_int(*row, 12));
        line->pb = low<int16_t>(historical_int(*row, 13));
        line->tc = low<int16_t>(line->e + line->po + line->a);
        if (line->ip == 0) line->ip = low<int16_t>(line->g * 8);
        // Comes after the check for held lines, so passed balls are not tallied again when the
        // import is repeated.
        if (season == season_) database_.simulation_tallies.events[TALLY_PASSED_BALL] += static_cast<uint32_t>(line->pb);
        player.lists_part().season_fielding_lines.add(line);
    }
    // Fills in a missing position and leaves a known one alone. For a new player
    // set_fielding_experience may still replace it afterwards.
    if (player.position == 0)
        player.position =
            static_cast<uint8_t>(most_played_position(player.lists().season_fielding_lines, 10));
}

// Each row fills the club of the team-less lines of its own season.
template <typename LINE>
void HALVEX_IMPORTER::fill_line_teams(PTRARRAY& lines, const std::vector<HISTORICAL_ROW>& rows,
                                      const std::unordered_multimap<std::string, size_t>& index, const std::string& id) {
    // Lines that already have a club are never changed. When a player was with two clubs in a
    // season, the first row whose club is found takes all of that season's lines without one, and
    // the second row finds none left.
    for (const HISTORICAL_ROW* row : rows_of(rows, index, id)) {
        const int32_t season = historical_int(*row, 1);
        const int32_t team_id = team_of_season(season, historical_field(*row, 3));
        if (team_id == 0) continue;
        for (int32_t i = 0; i < lines.get_count(); ++i) {
            auto* line = lines.get_as<LINE>(i);
            if (line->team_id == 0 && line->year == season) line->team_id = team_id;
        }
    }
}

void HALVEX_IMPORTER::set_batting_line_teams(PLAYER& player) {
    fill_line_teams<BASIC_BATTING_STATS>(player.lists_part().season_batting_lines, batting_, batting_index_,
                                         player.historical_id.c_str());
}

void HALVEX_IMPORTER::set_pitching_line_teams(PLAYER& player) {
    fill_line_teams<BASIC_PITCHING_STATS>(player.lists_part().season_pitching_lines, pitching_,
                                          pitching_index_, player.historical_id.c_str());
}

// Depends on the player's fielding lines, so import_fielding_lines has to run before anything that
// asks for a position of a season.
int32_t HALVEX_IMPORTER::get_primary_fielding_position(const PLAYER& player, int32_t season) {
    return most_played_position(player.lists().season_fielding_lines, 9, season);
}

// A new player gets all four kinds of award. For one the database already knew, just the rookie
// and fielder awards are added, and the all-star selections in either case.
void HALVEX_IMPORTER::import_player_awards(PLAYER& player, bool all_awards) {
    auto add = [&](int32_t award_id, int32_t season, int32_t sub_league, int32_t position, int32_t month) {
        // An award the player already holds (an import made again) is not added twice.
        for (int32_t i = 0; i < player.lists().awards.get_count(); ++i) {
            const auto* held = player.lists().awards.get_as<PLAYER_AWARD>(i);
            if (held->league_id == league_id_ && held->award_id == award_id && held->season == season &&
                held->sub_league_id == sub_league && held->position == position)
                return;
        }
        auto* award = new PLAYER_AWARD;
        award->league_id = league_id_;
        award->team_id = 0;
        award->sub_league_id = static_cast<uint8_t>(sub_league);
        award->award_id = static_cast<uint8_t>(award_id);
        award->year = low<int16_t>(season);
        award->season = low<int16_t>(season);
        award->position = static_cast<uint8_t>(position);
        award->day = 1;
        award->month = static_cast<uint8_t>(month);
        player.lists_part().awards.add(award);
    };
    const std::string id = player.historical_id.c_str();
    // Carried from row to row and into the all-star loop as the fallback for sub_league_of. It is
    // updated before an award is skipped, so rows that add nothing still move it.
    int32_t sub_league = 0;
    for (const HISTORICAL_ROW* row : rows_of(awards_, awards_index_, id)) {
        const int32_t season = historical_int(*row, 2);
        const std::string& name = historical_field(*row, 1);
        // A name other than these four gives 0, and the row is then skipped.
        const int32_t award_id = name == "Pitcher Award"   ? 4
                                 : name == "Batter Award"  ? 5
                                 : name == "Rookie Award"  ? 6
                                 : name == "Fielder Award" ? 7
                                                           : 0;
        const LEAGUE_HISTORY* history = league_.find_league_history(season);
        sub_league_of(history, historical_field(*row, 3), sub_league);
        const int32_t position = history != nullptr ? get_primary_fielding_position(player, season) : 0;
        if (award_id == 0 || (!all_awards && award_id != 6 && award_id != 7)) continue;
        add(award_id, season, sub_league, position, 11);
    }
    for (const HISTORICAL_ROW* row : rows_of(all_stars_, all_stars_index_, id)) {
        const int32_t season = historical_int(*row, 1);
        sub_league_of(league_.find_league_history(season), historical_field(*row, 2), sub_league);
        add(9, season, sub_league, 0, 7);
    }
}

// Counts career games by position. More than 10 games are needed, so 11 at third base give
// experience there and 10 do not. The most played position gets it regardless of the count and
// becomes the player's position; without any fielding games nothing is changed.
void HALVEX_IMPORTER::set_fielding_experience(PLAYER& player) {
    int32_t games[10] = {};
    for (int32_t i = 0; i < player.lists().season_fielding_lines.get_count(); ++i) {
        const auto* line = player.lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        if (line->position >= 1 && line->position <= 9) games[line->position] += line->g;
    }
    for (int32_t p = 1; p <= 9; ++p)
        if (games[p] > 10) player.ratings.fielding_experience[p] = EXPERIENCED_FIELDER;
    const int32_t best = most_played_position(player.lists().season_fielding_lines, 9);
    if (best == 0) return;
    player.position = static_cast<uint8_t>(best);
    player.ratings.fielding_experience[best] = EXPERIENCED_FIELDER;
}

PLAYER* HALVEX_IMPORTER::import_player(const HISTORICAL_ROW& row) {
    const std::string id = historical_field(row, 1);
    const auto known = by_record_id_.find(id);
    if (known != by_record_id_.end()) {
        PLAYER* player = known->second;
        // Held over the load and put back after it, because the import steps that follow look up
        // their rows by this id.
        const ZIRK_STRING record_id = player->historical_id;
        database_.load_retired_player(player);
        player->historical_id = record_id;
        import_fielding_lines(*player);
        set_batting_line_teams(*player);
        set_pitching_line_teams(*player);
        import_player_awards(*player, false);
        // The lists part may not exist for a player without lines; then there is nothing to sort.
        if (PLAYER_STATS_LISTS* lists = player->find_lists_part()) sort_season_lines_by_year(*lists);
        return player;
    }
    auto* player = new PLAYER;
    read_historical_person(database_, *player, row, season_);
    // The database takes ownership of the new player. Entering him in the map as well sends a
    // second row with the same id down the branch for known players, so he is not made twice.
    database_.add_player(player);
    by_record_id_.emplace(id, player);
    import_batting_lines(*player);
    import_pitching_lines(*player);
    import_fielding_lines(*player);
    const CREATION_MODIFIERS modifiers = league_creation_modifiers(league_);
    generate_player_running_ratings(*player, modifiers);
    generate_player_injury_proneness(*player, true);
    generate_service_time(*player, &league_);
    generate_pitcher_role_values(*player, modifiers, false);
    generate_person_personality(*player);
    // Needs the fielding lines from above, since an award's position is the one most played in its
    // season.
    import_player_awards(*player, true);
    set_fielding_experience(*player);
    player->draft_league_id = league_id_;
    // The rows came in the files' order; the lines go in the order a load gives them.
    if (PLAYER_STATS_LISTS* lists = player->find_lists_part()) sort_season_lines_by_year(*lists);
    // Imported players are history and must not appear among the active ones. The loop runs
    // backwards because it removes entries as it goes. The flag also keeps them out of the
    // accomplishment search in import_awards.
    player->retired = 1;
    for (int32_t a = database_.active_players.get_count() - 1; a >= 0; --a)
        if (database_.active_players.get(a) == player) database_.active_players.remove_at(a);
    return player;
}

void HALVEX_IMPORTER::import_players() {
    // Collects the players who have a record id, including those load_files has just linked.
    // emplace keeps the first entry, so of two players with the same id the earlier in the
    // database is the one that is completed.
    for (int32_t i = 0; i < database_.players.get_count(); ++i) {
        PLAYER* player = database_.players.get_as<PLAYER>(i);
        if (player != nullptr && player->deleted == 0 && !player->historical_id.is_empty())
            by_record_id_.emplace(player->historical_id.c_str(), player);
    }
    ui_services().show_progress_dialog("Please wait...", "Importing Players", static_cast<int32_t>(players_.size() / 10),
                                       false);
    for (size_t i = 0; i < players_.size(); ++i) {
        import_player(players_[i]);
        if (i % 10 == 0) ui_services().step_progress_dialog();
    }
    ui_services().close_progress_dialog();
}

// Writes the award winners and all-stars into the season records, marks the hall of fame members
// and records big seasons. Fields are overwritten rather than added to, so a repeated import ends
// with the same winners. Rows whose player is not in by_record_id_ are left out.
void HALVEX_IMPORTER::import_awards() {
    auto find = [&](const std::string& id) -> PLAYER* {
        const auto found = by_record_id_.find(id);
        return found == by_record_id_.end() ? nullptr : found->second;
    };
    for (int32_t h = 0; h < league_.histories.get_count(); ++h) {
        auto* history = league_.histories.get_as<LEAGUE_HISTORY>(h);
        if (history == nullptr || history->year >= season_) continue;
        const int32_t year = history->year;
        int32_t sub_league = 0;
        int32_t all_stars[LEAGUE_HISTORY_SUB_LEAGUES] = {};
        for (const HISTORICAL_ROW& row : awards_) {
            if (historical_int(row, 2) != year) continue;
            const PLAYER* player = find(historical_field(row, 0));
            if (player == nullptr) continue;
            sub_league_of(history, historical_field(row, 3), sub_league);
            if (sub_league < 0 || sub_league >= LEAGUE_HISTORY_SUB_LEAGUES) continue;
            const std::string& name = historical_field(row, 1);
            if (name == "Pitcher Award") history->best_pitcher_id[sub_league] = player->id;
            if (name == "Batter Award") history->best_hitter_id[sub_league] = player->id;
            if (name == "Rookie Award") history->best_rookie_id[sub_league] = player->id;
            if (name == "Fielder Award")
                history->best_fielder_id[sub_league][get_primary_fielding_position(*player, year)] = player->id;
        }
        for (const HISTORICAL_ROW& row : all_stars_) {
            if (historical_int(row, 1) != year) continue;
            const PLAYER* player = find(historical_field(row, 0));
            if (player == nullptr) continue;
            sub_league_of(history, historical_field(row, 2), sub_league);
            if (sub_league < 0 || sub_league >= LEAGUE_HISTORY_SUB_LEAGUES) continue;
            // The counter starts again for each season and runs on past the array's end, but
            // selections beyond LEAGUE_HISTORY_ALL_STARS are not stored.
            if (all_stars[sub_league] < LEAGUE_HISTORY_ALL_STARS) history->all_star[sub_league][all_stars[sub_league]] = player->id;
            ++all_stars[sub_league];
        }
    }
    for (const HISTORICAL_ROW& row : hall_of_fame_) {
        PLAYER* player = find(historical_field(row, 0));
        if (player == nullptr) continue;
        player->hall_of_fame = 1;
        player->inducted = low<int16_t>(historical_int(row, 1));
    }
    // The big seasons of the players still playing.
    for (int32_t i = 0; i < database_.players.get_count(); ++i) {
        PLAYER* player = database_.players.get_as<PLAYER>(i);
        if (player == nullptr || player->retired != 0 || player->deleted != 0) continue;
        // A player born in 1980 is looked at from 1995 on. The upper end comes from the club table
        // read in import_team_history, so that step has to come first.
        for (int32_t year = player->date_of_birth.year + FIRST_ACCOMPLISHMENT_AGE; year < last_history_season_; ++year) {
            // The two sums fill the player's own totals, which the tests below read; they must be
            // made anew for each year.
            player->sum_batting_stats(year, league_id_, 0, -1, 0);
            player->sum_pitching_stats(year, league_id_, 0, -1, 0);
            const bool wins = player->pitching_stats().w >= 20;
            const bool home_runs = player->batting_stats().hr >= 50;
            const bool rbi = player->batting_stats().rbi >= 150;
            if (!wins && !home_runs && !rbi) continue;
            int32_t team_id = 0;
            // Credits the club of the first batting line of that season. The pitching lines are
            // asked when batting gave no club, and 0 stays when neither did.
            for (int32_t k = 0; k < player->lists().season_batting_lines.get_count() && team_id == 0; ++k) {
                const auto* line = player->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(k);
                if (line->year == year && line->league_id == league_id_) team_id = line->team_id;
            }
            for (int32_t k = 0; k < player->lists().season_pitching_lines.get_count() && team_id == 0; ++k) {
                const auto* line = player->lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(k);
                if (line->year == year && line->league_id == league_id_) team_id = line->team_id;
            }
            // A season already recorded (an import made again) is not recorded twice.
            auto record = [&](int32_t type) {
                for (int32_t k = 0; k < league_.accomplishments.get_count(); ++k) {
                    const auto* held = league_.accomplishments.get_as<LEAGUE_ACCOMPLISHMENT>(k);
                    if (held != nullptr && held->type == type && held->player_id == player->id && held->year == year)
                        return;
                }
                league_.add_accomplishment(type, player->id, team_id, year, 0, 0, 0, 0, 0);
            };
            if (wins) record(ACCOMPLISHMENT_20_WINS);
            if (home_runs) record(ACCOMPLISHMENT_50_HOME_RUNS);
            if (rbi) record(ACCOMPLISHMENT_150_RBI);
        }
    }
}

// The season and league id must be set before load_files, which uses the season as a bound for
// three tables. When saving fails the imported history stays in memory, and the answer says so
// instead of reporting success.
std::string HALVEX_IMPORTER::import_history() {
    season_ = league_.season_year;
    league_id_ = league_.league_id;
    if (!load_files()) return HALVEX_LOAD_FAILED;
    import_team_history();
    import_players();
    import_awards();
    if (!database_.save_database(false)) return "The history was imported, but the game could not be saved!";
    return HALVEX_IMPORT_COMPLETE;
}

// The importer lives just for this call and its row lists go with it. The dialog is closed once
// more on the way out, whichever way the import ended.
std::string import_halvex_history(DATABASE& database, LEAGUE& league, const std::string& folder) {
    HALVEX_IMPORTER importer(database, folder, league);
    const std::string answer = importer.import_history();
    ui_services().close_progress_dialog();
    return answer;
}
