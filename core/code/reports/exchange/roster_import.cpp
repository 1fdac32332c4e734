// The roster import.
#include "reports/exchange/roster_import.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "database/association_scouting.h"
#include "database/csv_line.h"
#include "database/database.h"
#include "database/import_line_fields.h"
#include "database/import_text_lines.h"
#include "development/coach_generator.h"
#include "development/player_generator.h"
#include "model/league/league.h"
#include "model/league/league_average_ratings.h"
#include "model/player/expected_stats.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/split_ratio_edits.h"
#include "model/person/face_parameters.h"
#include "model/player/player.h"
#include "model/player/player_upkeep.h"
#include "model/staff/coach.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/developer_tools.h"
#include "mytools/log_file.h"
#include "mytools/text_fields.h"
#include "mytools/ui_services.h"
#include "reports/exchange/csv_export.h"
#include "reports/exchange/exchange_files.h"
#include "reports/exchange/level_stat_factors.h"
#include "reports/exchange/player_columns.h"
#include "reports/exchange/stats_text_files.h"
#include "simulation/day/day_services.h"
#include "zirk/calendar_date.h"

namespace {

// The rows of one file: every line that is not a comment, split into its fields, with its line number.
class ROWS {
public:
    ~ROWS() {
        for (CSV_FIELDS* row : rows) free_split_csv_line(row);
    }
    bool read(const FOLDER& folder, const char* name) {
        std::vector<std::string> lines;
        if (!read_import_lines(folder, name, lines)) return false;
        for (size_t n = 0; n < lines.size(); ++n) {
            std::string& line = lines[n];
            if (!line.empty() && line[0] == '/') continue;
            shape_rules.push_back(line_shape_rule(line));
            auto* fields = new CSV_FIELDS;
            split_csv_line(*fields, line.data());
            rows.push_back(fields);
            line_numbers.push_back(static_cast<int32_t>(n + 1));
        }
        return true;
    }
    std::vector<CSV_FIELDS*> rows;
    std::vector<int32_t> line_numbers;
    // What each row's line holds that no text line may (import_text_lines.h), "" for none.
    std::vector<std::string> shape_rules;
};


// The most ids beyond the list a file may skip besides the new rows it holds: each id skipped is a deleted
// placeholder record, so a slip of the keyboard in an id would otherwise fill the lists with them.
constexpr int32_t ROSTER_IMPORT_GAP = 10;
static_assert(PLAYERS_CSV_FIELDS == PLAYER_LINE_FIELDS + 1 && COACHES_CSV_FIELDS == COACH_LINE_FIELDS + 1,
              "a line of each file is its fields and \"eol\"");

// Checks every row of one of the two files before anything changes: each line that is not empty ends with
// "eol" (a line cut short does not) after at most the export's fields, its id is a whole number no farther
// beyond the list than its new rows and ROSTER_IMPORT_GAP placeholders reach, and every other field holds
// what its kind allows (import_line_fields.h). A line may stop before the export's last fields (they count
// as empty). A players file must hold a player. "" or the refusal with the file, the line and the field.
std::string check_rows(const ROWS& rows, const char* file, int32_t fields, int32_t listed, bool players) {
    int32_t beyond = 0;
    for (const CSV_FIELDS* row : rows.rows) {
        int64_t id = 0;
        if (parse_whole_number(get_field_string(*row, 0).c_str(), id) && id > listed) ++beyond;
    }
    const int32_t reachable = listed + beyond + ROSTER_IMPORT_GAP;
    int32_t records = 0;
    std::map<int64_t, int32_t> first_line;
    for (size_t i = 0; i < rows.rows.size(); ++i) {
        const CSV_FIELDS& row = *rows.rows[i];
        const std::string line = std::string(file) + ": line " + std::to_string(rows.line_numbers[i]);
        const auto refuse = [&](const std::string& rule) { return line + ": " + rule; };
        if (!rows.shape_rules[i].empty()) return refuse(rows.shape_rules[i]);
        // An empty line is a row of one empty field, which the import passes over.
        if (row.get_count() <= 1 && get_field_string(row, 0).get_length() == 0) continue;
        if (row.get_count() == 1) {
            const std::string separator = foreign_separator_rule(get_field_string(row, 0).c_str());
            if (!separator.empty()) return refuse(separator);
        }
        if (row.get_count() > fields)
            return refuse("it holds " + std::to_string(row.get_count()) + " fields, more than the export's " +
                          std::to_string(fields - 1) + " and \"eol\"");
        if (row.get_count() < 2 || std::string(get_field_string(row, row.get_count() - 1).c_str()) != "eol")
            return refuse("it does not end with \"eol\" after at most the export's " + std::to_string(fields - 1) +
                          " fields; the file may be cut short");
        int64_t id = 0;
        const std::string id_text = get_field_string(row, 0).c_str();
        if (!parse_whole_number(id_text.c_str(), id)) return refuse("the id \"" + id_text + "\" is not a whole number");
        if (id < 1) return refuse("the id " + id_text + " names no " + (players ? "player" : "coach") + " (ids start at 1)");
        if (const auto [earlier, added] = first_line.emplace(id, rows.line_numbers[i]); !added)
            return refuse("the id " + id_text + " is given again (first on line " + std::to_string(earlier->second) + ")");
        if (id > reachable)
            return refuse("the id " + id_text + " lies beyond the " + std::to_string(listed) + " records and the " +
                          std::to_string(beyond) + " new rows by more than " + std::to_string(ROSTER_IMPORT_GAP) +
                          " ids");
        // With developer tools, a play-for-winner of 500 puts the player into the draft pool.
        const auto text = [&](int32_t f) -> const char* {
            const char* field = f < row.get_count() - 1 ? get_field_string(row, f).c_str() : "";
            return players && f == 113 && developer_tools_enabled() && std::strcmp(field, "500") == 0 ? "" : field;
        };
        const std::string wrong = players ? check_player_line(1, row.get_count() - 2, text, PITCH_COLUMNS::GRADES)
                                          : check_coach_line(1, row.get_count() - 2, text);
        if (!wrong.empty()) return line + ", " + wrong;
        ++records;
    }
    if (players && records == 0) return std::string(file) + ": the file holds no player";
    return "";
}

// One row's fields up to its "eol": a field the line does not have counts as empty.
struct ROW {
    const CSV_FIELDS& fields;
    const char* text(int32_t i) const { return i < end() ? get_field_string(fields, i).c_str() : ""; }
    bool has(int32_t i) const { return text(i)[0] != '\0'; }
    // The "eol" field ends the values (checked before any row is applied).
    int32_t end() const { return fields.get_count() - 1; }
    int64_t number(int32_t i) const { return std::strtoll(text(i), nullptr, 10); }
    double real(int32_t i) const { return std::atof(text(i)); }
};

// The flag that suspends the teams' transaction logging, put back however the import ends.
class LOGS_SUSPENDED {
public:
    explicit LOGS_SUSPENDED(DATABASE& database) : database_(database), before_(database.text_logs_suspended) {
        database_.text_logs_suspended = 1;
    }
    ~LOGS_SUSPENDED() { database_.text_logs_suspended = before_; }
    LOGS_SUSPENDED(const LOGS_SUSPENDED&) = delete;
    LOGS_SUSPENDED& operator=(const LOGS_SUSPENDED&) = delete;

private:
    DATABASE& database_;
    uint8_t before_;
};

PLAYER* new_player(DATABASE& database, int32_t position, LEAGUE* league) {
    std::unique_ptr<PLAYER> made =
        create_random_player(position, database, CREATION_PROFESSIONAL, league, nullptr, false, false, false);
    if (made == nullptr) return nullptr;
    PLAYER* player = made.release();
    // Appended with the next id (a deleted slot is never reused here: the row names the id).
    database.players.add(static_cast<PERSON*>(player));
    player->id = database.players.get_count();
    // He joins the active list at the day's end, as a load would list him.
    database.walk_all_players_at_day_end();
    return player;
}

// A row of this player always makes his record anew, whatever it held.
constexpr int32_t REMADE_PLAYER_ID = 2498;

// The record at the id destroyed and a newly generated player (the row's position, the top league) in its
// place with its id, active and not retired. Null when none could be made (the old record stays).
PLAYER* remake_player(DATABASE& database, int32_t id, int32_t position, LEAGUE* top) {
    std::unique_ptr<PLAYER> made =
        create_random_player(position, database, CREATION_PROFESSIONAL, top, nullptr, false, false, false);
    if (made == nullptr) return nullptr;
    PLAYER* player = made.release();
    player->id = id;
    if (auto* old = database.players.get_as<PLAYER>(id - 1)) {
        // Nothing may name the old record once it is gone: not the teams' lists, not the database's.
        make_free_agent_everywhere(database, *old);
        database.forget_player(old);
    }
    void* old = database.players.set_at(id - 1, static_cast<PERSON*>(player));
    delete static_cast<PERSON*>(old);
    database.active_players.add(player);
    return player;
}

// The record a player row names: the existing one (read in when retired and held on disk; a deleted one, and
// always player 2498, made anew in its place), or for an id beyond the list the new players up to it (all but
// the last deleted). Null: skip.
PLAYER* player_of_row(DATABASE& database, int32_t id, int32_t position, LEAGUE* top) {
    if (id <= 0) return nullptr;
    if (id <= database.players.get_count()) {
        if (id == REMADE_PLAYER_ID) return remake_player(database, id, position, top);
        auto* player = database.players.get_as<PLAYER>(id - 1);
        if (player == nullptr) return nullptr;
        if (player->deleted != 0) return remake_player(database, id, position, top);
        if (player->stats_loaded == 0) database.load_retired_player(player);
        return player;
    }
    PLAYER* player = nullptr;
    while (database.players.get_count() < id) {
        player = new_player(database, position, top);
        if (player == nullptr) return nullptr;
        // The ids between hold deleted players (their faces and histories go with them).
        if (player->id != id) database.delete_player(player);
    }
    database.active_players.add(player);
    return player;
}

void apply_birth_date(const DATABASE& database, PERSON& person, const ROW& row, int32_t day, int32_t month,
                      int32_t year) {
    const int64_t y = row.number(year);
    person.date_of_birth.set_date(static_cast<int32_t>(row.number(month)), y < 0 ? 0 : static_cast<int32_t>(y),
                                  static_cast<int32_t>(row.number(day)));
    const CALENDAR_DATE& born = person.date_of_birth;
    const CALENDAR_DATE* today = database.world != nullptr ? &database.world->current_date : nullptr;
    if (today == nullptr || born.day == 0 || born.month == 0 || born.year == 0 || today->day == 0 ||
        today->month == 0 || today->year == 0) {
        person.age = 0;
        return;
    }
    int32_t age = today->year - born.year;
    if (today->month < born.month || (today->month == born.month && today->day < born.day)) --age;
    person.age = static_cast<int16_t>(age < 0 ? 0 : age);
}

void apply_origin(const DATABASE& database, PERSON& person, const ROW& row, int32_t nation, int32_t city) {
    const auto nation_id = static_cast<int32_t>(row.number(nation));
    person.nation_id = database.find_nation(nation_id) != nullptr ? nation_id : 0;
    const auto city_id = static_cast<int32_t>(row.number(city));
    person.city_of_birth_id = database.find_city(city_id, person.nation_id) != nullptr ? city_id : 0;
}

void apply_names(PERSON& person, const ROW& row, int32_t first_field) {
    person.set_last_name(row.text(first_field));
    person.set_first_name(row.text(first_field + 1));
    person.set_nick_name(row.has(first_field + 2) ? row.text(first_field + 2) : "");
}

// The season and league a new contract of the player is dated by: his league's, else the top league's.
void date_contract(DATABASE& database, const PLAYER& player, PLAYER_CONTRACT& contract, const LEAGUE* top) {
    const int32_t league_id = player.league_id != 0 ? player.league_id : (top != nullptr ? top->league_id : 0);
    contract.is_major = 1;
    contract.season_year = database.get_league_season_year(league_id);
    contract.player_id = player.id;
    contract.contract_league_id = league_id;
    contract.contract_team_id = player.organization_id;
}

// The salaries of a contract as the row writes them, from its first field: the years up to the first 0 or empty
// salary (checked before anything changed: none follows it), every later year 0. The number of paid years.
int32_t read_salaries(PLAYER_CONTRACT& contract, const ROW& row, int32_t first) {
    int32_t paid = 0;
    for (int32_t k = 0; k < CONTRACT_SALARY_FIELDS; ++k) {
        const int64_t salary = row.has(first + k) ? row.number(first + k) : 0;
        if (paid == k && salary > 0) {
            hold(contract.salary[k], salary);
            ++paid;
        } else {
            contract.salary[k] = 0;
        }
    }
    return paid;
}

void apply_contracts(DATABASE& database, PLAYER& player, const ROW& row, const LEAGUE* top) {
    PLAYER_CONTRACT& contract = player.contract;
    const int32_t paid = read_salaries(contract, row, 91);
    if (paid == 0 || player.organization_id == 0) {
        contract = PLAYER_CONTRACT();
        contract.is_major = 0;
    } else if (contract.current_year == 0) {
        const PLAYER_CONTRACT kept = contract;
        contract = PLAYER_CONTRACT();
        std::copy(std::begin(kept.salary), std::end(kept.salary), contract.salary);
        hold(contract.years, paid);
        date_contract(database, player, contract, top);
    } else {
        // A contract under way keeps its dates; its years are those the row pays, from its first again when
        // they end before its current one.
        hold(contract.years, paid);
        if (contract.current_year >= paid) contract.current_year = 0;
    }

    PLAYER_CONTRACT& extension = player.club().contract_extension;
    extension = PLAYER_CONTRACT();
    extension.is_major = 0;
    const int32_t extended = read_salaries(extension, row, 101);
    if (extended == 0) {
        extension = PLAYER_CONTRACT();
        extension.is_major = 0;
    } else {
        hold(extension.years, extended);
        date_contract(database, player, extension, top);
    }
}

// The expected line of a row (columns 81 to 90): the line the player's overall ratings give at 550 at-bats,
// its figures replaced by those the row holds, and the factors of the row's level.
struct ROW_EXPECTED {
    bool use = false;
    bool pitcher = false;
    LEVEL_STAT_FACTORS factors;
    pitching_line p;
    batting_line b;
};

ROW_EXPECTED read_expected_stats(PLAYER& player, const ROW& row) {
    ROW_EXPECTED expected;
    expected.use = row.number(81) == 1;
    int64_t level = row.has(82) ? row.number(82) : 1;
    if (level < 1 || level > 10) level = 1;
    get_level_stat_factors(static_cast<int32_t>(level), expected.factors);
    RATING_SET& ratings = player.ratings.true_ratings;
    if (player.position == 1) {
        expected.pitcher = true;
        pitching_line& p = expected.p;
        compute_expected_pitching_stats(ratings.pitching_ratings_overall, player.ratings, player.get_rating_profile(),
                                        550, false, false, 0.298, p);
        if (row.has(83)) p.at_bats = row.real(83);
        if (row.has(84)) p.avg = row.real(84);
        if (row.has(87)) p.home_runs = row.real(87);
        if (row.has(88)) p.walks = row.real(88);
        if (row.has(89)) p.strikeouts = row.real(89);
        if (row.has(90)) p.hit_batsmen = row.real(90);
        return expected;
    }
    batting_line& b = expected.b;
    compute_expected_batting_stats(ratings.batting_ratings_overall, player.ratings, 550, false, b);
    if (row.has(83)) b.at_bats = row.real(83);
    if (row.has(84)) b.avg = row.real(84);
    if (row.has(85)) b.doubles = row.real(85);
    if (row.has(86)) b.triples = row.real(86);
    if (row.has(87)) b.home_runs = row.real(87);
    if (row.has(88)) b.walks = row.real(88);
    if (row.has(89)) b.strikeouts = row.real(89);
    if (row.has(90)) b.hit_by_pitch = row.real(90);
    return expected;
}

// When the row says to use it: the expected line moved to the major-league scale gives the player's overall
// ratings, for a pitcher with his pitches rated anew for its strikeouts and his splits against each hand.
void apply_expected_line(DATABASE& database, PLAYER& player, ROW_EXPECTED& expected) {
    if (!expected.use) return;
    const LEVEL_STAT_FACTORS& f = expected.factors;
    RATING_SET& ratings = player.ratings.true_ratings;
    if (expected.pitcher) {
        pitching_line& p = expected.p;
        p.home_runs /= f.hr;
        p.walks /= f.bb;
        p.strikeouts *= f.k;
        p.hit_batsmen /= f.hbp;
        compute_pitching_ratings_from_stats(p, ratings.pitching_ratings_pitches, player.ratings,
                                            player.get_rating_profile(), ratings.pitching_ratings_overall);
        const int32_t year = database.world != nullptr ? database.world->current_date.year : 0;
        generate_pitcher_split_ratings(player, false, false, year);
        return;
    }
    batting_line& b = expected.b;
    b.avg *= f.avg;
    b.hits *= f.avg;
    b.babip *= f.avg;
    b.doubles *= f.xbh;
    b.triples *= f.xbh;
    b.home_runs *= f.hr;
    b.walks *= f.bb;
    b.strikeouts /= f.k;
    b.hit_by_pitch *= f.hbp;
    // His batting splits keep the shares against each hand that the row gives them and follow the line's
    // overall ratings, which their blend would otherwise replace.
    store_edited_split_ratios(player, true, false);
    compute_batting_ratings_from_stats(b, ratings.batting_ratings_overall);
    derive_split_ratings(player.ratings, player.get_rating_profile());
}


// With developer tools, a play-for-winner of 500 puts the player into the first league's draft pool (his
// play-for-winner 80). False for any other value.
bool mark_for_draft(DATABASE& database, PLAYER& player, const ROW& row) {
    if (row.number(113) != 500) return false;
    player.personality_play_for_winner = 80;
    player.draft_eligible = 1;
    const auto* first = database.world != nullptr ? database.world->leagues.get_as<LEAGUE>(0) : nullptr;
    player.draft_league_id = first != nullptr ? first->league_id : 0;
    player.free_agent = 1;
    return true;
}

// The row's deleted flag and team: deletes the player, puts him on the team's roster, or leaves him a free
// agent without contracts. rules becomes the league whose service-time rule counts for him.
void apply_player_row_team(DATABASE& database, PLAYER& player, const ROW& row, LEAGUE* top, LEAGUE*& rules) {
    if (row.text(1) == std::string("1")) {
        database.delete_player(&player);
    } else if (const int64_t team_id = row.number(2); team_id != 0) {
        TEAM* team = database.get_team(static_cast<int32_t>(team_id));
        if (team != nullptr && team->inactive == 0 && team->allstar_team == 0 && team->put_player_on_roster(player)) {
            LEAGUE* league = database.get_league(player.league_id);
            if (league != nullptr) rules = league->parent_league_id != 0 ? database.get_parent_league(league->league_id) : league;
        }
    } else {
        rules = top;
        player.contract = PLAYER_CONTRACT();
        player.club().contract_extension = PLAYER_CONTRACT();
    }
}

// The position column: above 10 a pitcher's role (the position becomes 1); a pitcher without a role is a
// reliever; any other position has no role.
void apply_position(PLAYER& player, int64_t position) {
    if (position > 10) {
        hold(player.role, position);
        player.position = 1;
    } else {
        hold(player.position, position);
    }
    if (player.position == 1 && player.role == 0) player.role = 12;
    if (player.position != 1) player.role = 0;
}

void apply_player_row(DATABASE& database, PLAYER& player, const ROW& row, LEAGUE* top, LEAGUE*& rules) {
    apply_player_row_team(database, player, row, top, rules);
    apply_names(player, row, 4);
    if (row.has(7)) hold(player.uniform_number, row.number(7));
    apply_birth_date(database, player, row, 8, 9, 10);
    apply_origin(database, player, row, 11, 13);
    if (row.has(15)) hold(player.facial_type, row.number(15));
    if (row.has(16)) hold(player.height, row.number(16));
    if (row.has(17)) hold(player.weight, row.number(17));
    if (row.has(18)) {
        hold(player.bats, row.number(18));
        if (player.bats < 1 || player.bats > 3) player.bats = 1;
    }
    if (row.has(19)) {
        hold(player.throws, row.number(19));
        if (player.throws < 1 || player.throws > 2) player.throws = 1;
    }
    if (row.has(20)) apply_position(player, row.number(20));
    const int32_t days_a_year = rules != nullptr ? rules->rules_min_service_days : 0;
    if (row.has(21)) {
        hold(player.mlb_service_days, row.number(21));
        if (row.has(22) && days_a_year != 0) hold(player.mlb_service_years, player.mlb_service_days / days_a_year);
    }
    if (row.has(22)) {
        hold(player.secondary_service_days, row.number(22));
        if (row.has(23) && days_a_year != 0)
            hold(player.secondary_service_years, player.secondary_service_days / days_a_year);
    }
    if (row.has(23)) hold(player.pro_service_years, row.number(23));
    if (row.has(24)) hold(player.options_used, row.number(24));
    const auto& columns = player_number_columns();
    for (const PLAYER_NUMBER_COLUMN& column : columns) {
        if (column.column > 80) break;
        if (row.has(column.column)) column.set(player, row.number(column.column));
    }
    // Read from the ratings the row has given so far; used once his stuff and pitches are read and rated.
    ROW_EXPECTED expected = read_expected_stats(player, row);
    apply_contracts(database, player, row, top);
    for (const PLAYER_NUMBER_COLUMN& column : columns) {
        if (column.column <= 80) continue;
        if (column.column == 113 && developer_tools_enabled()) {
            if (!mark_for_draft(database, player, row)) column.set(player, row.number(113));
            continue;
        }
        if (row.has(column.column)) column.set(player, row.number(column.column));
    }
    if (row.has(118)) player.ratings.split_ratios.stuff = row.real(118);

    RATING_SET& r = player.ratings.true_ratings;
    const PLAYER_PROFILE profile = player.get_rating_profile();
    if (player.position == 1) {
        if (r.pitching_ratings_overall.stuff > r.pitching_ratings_talent.stuff)
            r.pitching_ratings_overall.stuff = r.pitching_ratings_talent.stuff;
        choose_pitch_repertoire(player.ratings, profile, r.pitching_ratings_pitches_talent, false, 0, false,
                                r.pitching_ratings_talent.stuff);
        choose_pitch_repertoire(player.ratings, profile, r.pitching_ratings_pitches, false, 0, false,
                                r.pitching_ratings_overall.stuff);
        // The expected strikeouts rate his pitches over the grades of the row.
        apply_expected_line(database, player, expected);
        apply_stuff_split(player);
    } else {
        apply_expected_line(database, player, expected);
    }
    player.best_position_cache = 0;
    // The stuff ratio is the one the row states (or his own), not one read back from his rounded splits.
    store_edited_split_ratios(player, true, true);
    player.apply_split_ratios();
    if (player.age > 27) {
        r.batting_ratings_talent = r.batting_ratings_overall;
        r.pitching_ratings_pitches_talent = r.pitching_ratings_pitches;
    }
    player.show_true_ratings();
    player.compute_values(nullptr, nullptr, false, false);
    player.ratings.initial_talent.pitching = r.pitching_ratings_talent;
    player.ratings.initial_talent.pitches = r.pitching_ratings_pitches_talent;
    player.ratings.initial_talent.batting = r.batting_ratings_talent;
    player.rehome_statistics(top != nullptr ? top->league_id : 0);
}

// What an edit of a player's row did: moved him (his organisations are in touched) or changed a rating.
struct PLAYER_EDIT {
    bool moved = false;
    bool rated = false;
};

// Applies the fields of a row that differ from the player's line as the export writes it now (now), each
// by the rule the full import applies it with, and what follows from them: an edited rating, pitch or stuff
// rates his pitches and splits anew, an edited team moves him. The fields the row leaves as exported keep
// their values, and so do his game records and his place on the rosters.
PLAYER_EDIT apply_player_edit(DATABASE& database, PLAYER& player, const ROW& row, const ROW& now, LEAGUE* top,
                              std::set<int32_t>& touched) {
    const auto changed = [&](int32_t i) { return std::strcmp(row.text(i), now.text(i)) != 0; };
    const auto changed_in = [&](int32_t first, int32_t last) {
        for (int32_t i = first; i <= last; ++i)
            if (changed(i)) return true;
        return false;
    };
    // An edited field that is empty keeps the value, as in the full import.
    const auto edited = [&](int32_t i) { return changed(i) && row.has(i); };
    PLAYER_EDIT edit;
    LEAGUE* rules = top;
    if (changed(1) || changed(2)) {
        edit.moved = true;
        if (player.organization_id != 0) touched.insert(player.organization_id);
        make_free_agent_everywhere(database, player);
        apply_player_row_team(database, player, row, top, rules);
        if (player.organization_id != 0) touched.insert(player.organization_id);
        if (player.deleted != 0) return edit;
    } else if (LEAGUE* league = database.get_league(player.league_id); league != nullptr) {
        rules = league->parent_league_id != 0 ? database.get_parent_league(league->league_id) : league;
    }
    if (changed(4)) player.set_last_name(row.text(4));
    if (changed(5)) player.set_first_name(row.text(5));
    if (changed(6)) player.set_nick_name(row.has(6) ? row.text(6) : "");
    if (edited(7)) hold(player.uniform_number, row.number(7));
    if (changed_in(8, 10)) apply_birth_date(database, player, row, 8, 9, 10);
    if (changed(11) || changed(13)) apply_origin(database, player, row, 11, 13);
    if (edited(15)) hold(player.facial_type, row.number(15));
    if (edited(16)) hold(player.height, row.number(16));
    if (edited(17)) hold(player.weight, row.number(17));
    if (edited(18)) {
        hold(player.bats, row.number(18));
        if (player.bats < 1 || player.bats > 3) player.bats = 1;
        edit.rated = true;
    }
    if (edited(19)) {
        hold(player.throws, row.number(19));
        if (player.throws < 1 || player.throws > 2) player.throws = 1;
        edit.rated = true;
    }
    if (edited(20)) {
        apply_position(player, row.number(20));
        edit.rated = true;
    }
    const int32_t days_a_year = rules != nullptr ? rules->rules_min_service_days : 0;
    if (edited(21)) {
        hold(player.mlb_service_days, row.number(21));
        if (row.has(22) && days_a_year != 0) hold(player.mlb_service_years, player.mlb_service_days / days_a_year);
    }
    if (edited(22)) {
        hold(player.secondary_service_days, row.number(22));
        if (row.has(23) && days_a_year != 0)
            hold(player.secondary_service_years, player.secondary_service_days / days_a_year);
    }
    if (edited(23)) hold(player.pro_service_years, row.number(23));
    if (edited(24)) hold(player.options_used, row.number(24));
    bool batting = false;
    bool pitching = false;
    bool current_pitches = false;
    bool potential_pitches = false;
    for (const PLAYER_NUMBER_COLUMN& column : player_number_columns()) {
        if (!edited(column.column)) continue;
        const int32_t c = column.column;
        if (c == 113 && developer_tools_enabled() && mark_for_draft(database, player, row)) continue;
        column.set(player, row.number(c));
        batting = batting || (c >= 25 && c <= 49);
        pitching = pitching || (c >= 50 && c <= 62) || c == 117 || c == 119 || c >= 120;
        current_pitches = current_pitches || c == 117 || (c >= 120 && c <= 131);
        potential_pitches = potential_pitches || c == 119 || c >= 132;
        edit.rated = edit.rated || c <= 80 || c >= 117;
    }
    ROW_EXPECTED expected;
    if (row.number(81) == 1 && changed_in(81, 90)) {
        expected = read_expected_stats(player, row);
        // A batter's line gives his ratings now; a pitcher's waits until any edited grades are rated.
        if (!expected.pitcher) apply_expected_line(database, player, expected);
        edit.rated = batting = pitching = true;
    }
    if (changed_in(91, 110)) apply_contracts(database, player, row, top);
    if (edited(118)) {
        player.ratings.split_ratios.stuff = row.real(118);
        edit.rated = pitching = true;
    }
    if (!edit.rated) return edit;

    RATING_SET& r = player.ratings.true_ratings;
    const PLAYER_PROFILE profile = player.get_rating_profile();
    const SPLIT_RATIOS before = player.ratings.split_ratios;
    if (player.position == 1 && pitching) {
        if (r.pitching_ratings_overall.stuff > r.pitching_ratings_talent.stuff)
            r.pitching_ratings_overall.stuff = r.pitching_ratings_talent.stuff;
        // The grades a row gives become pitch ratings again; untouched pitches keep theirs.
        if (potential_pitches)
            choose_pitch_repertoire(player.ratings, profile, r.pitching_ratings_pitches_talent, false, 0, false,
                                    r.pitching_ratings_talent.stuff);
        if (current_pitches)
            choose_pitch_repertoire(player.ratings, profile, r.pitching_ratings_pitches, false, 0, false,
                                    r.pitching_ratings_overall.stuff);
        if (expected.pitcher) apply_expected_line(database, player, expected);
        if (current_pitches || edited(118)) apply_stuff_split(player);
    }
    player.best_position_cache = 0;
    // The stuff ratio is the one the row states.
    player.store_split_ratios(false);
    keep_unedited_split_ratios(player.ratings.split_ratios, before, batting, pitching);
    player.blend_overall_ratings();
    player.show_true_ratings();
    player.ratings.initial_talent.pitching = r.pitching_ratings_talent;
    player.ratings.initial_talent.pitches = r.pitching_ratings_pitches_talent;
    player.ratings.initial_talent.batting = r.batting_ratings_talent;
    return edit;
}

// The deleted coach at the id destroyed and a newly generated one (the row's preferred job, the top league) in
// his place with his id. Null when none could be made (the old record stays).
COACH* remake_coach(DATABASE& database, int32_t id, int32_t job, LEAGUE* top) {
    std::unique_ptr<COACH> made = create_random_coach(database, job, top, false, false, nullptr);
    if (made == nullptr) return nullptr;
    COACH* coach = made.release();
    coach->id = id;
    if (coach->face != nullptr) coach->face->person_id = id;
    // A staff place the old record still holds must not name the new coach.
    if (auto* old = database.coaches.get_as<COACH>(id - 1)) {
        if (TEAM* team = database.get_team(old->team_id)) team->release_coach(*old, false);
    }
    void* old = database.coaches.set_at(id - 1, static_cast<PERSON*>(coach));
    delete static_cast<PERSON*>(old);
    return coach;
}

// The record a coach row names: the listed one (a deleted one made anew in its place), or for an id beyond
// the list the new coaches up to it (all but the last deleted, without faces). Null: skip.
COACH* coach_of_row(DATABASE& database, int32_t id, int32_t job, LEAGUE* top) {
    if (id <= 0) return nullptr;
    if (id <= database.coaches.get_count()) {
        auto* coach = database.coaches.get_as<COACH>(id - 1);
        if (coach == nullptr) return nullptr;
        return coach->deleted != 0 ? remake_coach(database, id, job, top) : coach;
    }
    COACH* coach = nullptr;
    while (database.coaches.get_count() < id) {
        std::unique_ptr<COACH> made = create_random_coach(database, job, top, false, false, nullptr);
        if (made == nullptr) return nullptr;
        coach = made.release();
        database.coaches.add(static_cast<PERSON*>(coach));
        coach->id = database.coaches.get_count();
        if (coach->face != nullptr) coach->face->person_id = coach->id;
        if (coach->id != id) mark_deleted(*coach);
    }
    return coach;
}

void apply_coach_row(DATABASE& database, const ROW& row, LEAGUE* top) {
    const int64_t preferred = row.number(17);
    if (preferred == 9) return;
    COACH* coach = coach_of_row(database, static_cast<int32_t>(row.number(0)), static_cast<int32_t>(preferred), top);
    if (coach == nullptr) return;
    TEAM* current = database.get_team(coach->team_id);
    // A deleted coach leaves his staff place; the row's other fields still go into his record.
    if (row.text(1) == std::string("1")) {
        mark_deleted(*coach);
        if (current != nullptr) current->release_coach(*coach, false);
    }
    apply_names(*coach, row, 4);
    apply_birth_date(database, *coach, row, 7, 8, 9);
    apply_origin(database, *coach, row, 10, 12);
    if (row.has(14)) hold(coach->facial_type, row.number(14));
    if (row.has(15)) hold(coach->height, row.number(15));
    if (row.has(16)) hold(coach->weight, row.number(16));
    if (row.has(17)) hold(coach->position, row.number(17));
    if (row.has(19)) hold(coach->experience, row.number(19));
    int16_t* ratings[] = {&coach->handle_players,  &coach->handle_rookies, &coach->handle_veterans,
                          &coach->heal_arms,        &coach->heal_back,      &coach->heal_legs,
                          &coach->heal_other,       &coach->heal_rest,      &coach->scout_amateur_preference,
                          &coach->scout_major,      &coach->scout_minor,    &coach->scout_amateur,
                          &coach->scout_international, &coach->teach_fielding, &coach->teach_hitting,
                          &coach->teach_pitching};
    for (int32_t i = 0; i < 16; ++i)
        if (row.has(20 + i)) hold(*ratings[i], row.number(20 + i));
    if (row.has(36)) hold(coach->contract_salary, row.number(36));
    if (row.has(37)) hold(coach->contract_years, row.number(37));
    coach->compute_job_values(database);
    if (coach->deleted != 0) return;
    const auto team_id = static_cast<int32_t>(row.number(2));
    // A row that leaves his club and job as the file writes them keeps him in his staff place with the contract
    // it gives him (a scout's job, which the file writes as 0, too).
    if (current != nullptr && current->team_id == team_id && current->get_staff_job(coach->id) == row.number(18))
        return;
    // The release ends his contract: he is hired with the one the row gives him.
    const int32_t salary = coach->contract_salary;
    const int32_t years = coach->contract_years;
    if (current != nullptr) current->release_coach(*coach, false);
    TEAM* team = team_id != 0 ? database.get_team(team_id) : nullptr;
    if (team != nullptr && team->inactive == 0) team->hire_coach(*coach, static_cast<int32_t>(row.number(18)), salary, years);
}

// Whether a row says exactly what the export writes for the record now: such a row changes nothing.
bool says_what_is(const CSV_FIELDS& row, std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    CSV_FIELDS now;
    split_csv_line(now, line.data());
    bool same = now.get_count() == row.get_count();
    for (int32_t i = 0; same && i < row.get_count(); ++i)
        same = std::strcmp(get_field_string(now, i).c_str(), get_field_string(row, i).c_str()) == 0;
    return same;
}

// The record a row names when it is in the list and not deleted; null otherwise.
template <typename RECORD>
RECORD* listed_record(PTRARRAY& list, const CSV_FIELDS& row) {
    const int64_t id = std::strtoll(get_field_string(row, 0).c_str(), nullptr, 10);
    if (id < 1 || id > list.get_count()) return nullptr;
    auto* record = static_cast<RECORD*>(static_cast<PERSON*>(list.get(static_cast<int32_t>(id - 1))));
    return record != nullptr && record->deleted == 0 ? record : nullptr;
}

// The field of the players file that says whether its player is retired.
constexpr int32_t RETIRED_FIELD = PLAYER_LINE_FIELDS - 3;

// Whether a player row retires its listed player, who is not retired now.
bool retires(const CSV_FIELDS& row, const PLAYER& player) {
    return player.retired == 0 && std::strcmp(get_field_string(row, RETIRED_FIELD).c_str(), "1") == 0 &&
           RETIRED_FIELD < row.get_count() - 1;
}

// Holds every row of one of the two files to the world (import_line_fields.h), after check_rows: the fields
// of a listed record's row that differ from his line as the export writes it now, every field of a row that
// makes a record anew; a retired player's row does not bring him back. The rows' salaries above their
// league's cash maximum are added to above, for the question. "" or the refusal with the file, the line and
// the field.
std::string check_rows_in_world(DATABASE& database, const ROWS& rows, const char* file, bool players,
                                std::vector<std::string>& above) {
    // The first row of each coach id, for the staff places the rows take.
    std::map<int64_t, size_t> coach_rows;
    for (size_t i = 0; !players && i < rows.rows.size(); ++i)
        coach_rows.emplace(std::strtoll(get_field_string(*rows.rows[i], 0).c_str(), nullptr, 10), i);
    for (size_t i = 0; i < rows.rows.size(); ++i) {
        const CSV_FIELDS& row = *rows.rows[i];
        if (row.get_count() <= 1 && get_field_string(row, 0).get_length() == 0) continue;
        // An owner's row is passed over.
        if (!players && std::strtoll(get_field_string(row, 17).c_str(), nullptr, 10) == 9) continue;
        const int32_t end = row.get_count() - 1;
        const auto text = [&](int32_t f) -> const char* { return f < end ? get_field_string(row, f).c_str() : ""; };
        std::string now;
        std::string name;
        if (players) {
            PLAYER* player = listed_record<PLAYER>(database.players, row);
            if (player != nullptr && player->id != REMADE_PLAYER_ID) {
                now = player_csv_line(database, *player);
                name = player->get_full_name(false).c_str();
                if (player->retired != 0 && std::strcmp(text(RETIRED_FIELD), "0") == 0)
                    return std::string(file) + ": line " + std::to_string(rows.line_numbers[i]) +
                           ", field Status (retired): \"0\" would bring a retired player back, which the import "
                           "does not do";
            }
        } else if (const COACH* coach = listed_record<COACH>(database.coaches, row)) {
            now = coach_csv_line(database, *coach);
            name = coach->get_full_name(false).c_str();
        }
        while (!now.empty() && (now.back() == '\n' || now.back() == '\r')) now.pop_back();
        CSV_FIELDS was;
        split_csv_line(was, now.data());
        const auto edited = [&](int32_t f) {
            return now.empty() || std::strcmp(text(f), get_field_string(was, f).c_str()) != 0;
        };
        // The 40-man roster and the disabled list follow from the roster routine and the player's injuries, not
        // from the file: a row that says otherwise is refused, not passed over.
        if (players) {
            const struct {
                int32_t field;
                const char* name;
                const char* rule;
            } unread[] = {{RETIRED_FIELD + 1, "Status (40-man roster)", "the roster routine sets the 40-man rosters"},
                          {RETIRED_FIELD + 2, "Status (disabled list)", "only an injury puts a player on the disabled list"}};
            for (const auto& status : unread) {
                const bool wrong_status = now.empty() ? status.field == RETIRED_FIELD + 2 && std::strcmp(text(status.field), "1") == 0
                                                      : std::strcmp(text(status.field), "") != 0 && edited(status.field);
                if (wrong_status)
                    return std::string(file) + ": line " + std::to_string(rows.line_numbers[i]) + ", field " + status.name +
                           ": \"" + text(status.field) + "\" is not read: " + status.rule;
            }
        }
        const std::string wrong = players ? check_player_line_in_world(database, text, edited)
                                          : check_coach_line_in_world(database, text, edited);
        if (!wrong.empty()) return std::string(file) + ": line " + std::to_string(rows.line_numbers[i]) + ", " + wrong;
        // A coach the row puts on a club's staff is hired into the slot of its job: Job 0 holds none (the file
        // writes it for a scout, whose place a row that leaves his club and job as they are keeps).
        if (!players && std::strtoll(text(2), nullptr, 10) != 0 && std::strtoll(text(18), nullptr, 10) == 0 &&
            (edited(2) || edited(18)))
            return std::string(file) + ": line " + std::to_string(rows.line_numbers[i]) + ", field Job: \"" + text(18) +
                   "\" gives the coach no staff job of team " + text(2) +
                   " (1 General Manager to 6 Scouting Director, 7 to 11 a scout, 12 Team Trainer)";
        // The staff place it hires him into is free by then: its holder's row, on an earlier line, takes him
        // elsewhere or deletes him (rows are applied in file order).
        if (!players && (edited(2) || edited(18))) {
            const TEAM* team = database.get_team(static_cast<int32_t>(std::strtoll(text(2), nullptr, 10)));
            const int32_t slot = get_staff_slot_of_job(static_cast<int32_t>(std::strtoll(text(18), nullptr, 10)));
            const int32_t holder = team != nullptr && team->inactive == 0 && slot >= 0 ? team->staff[slot] : 0;
            const int64_t id = std::strtoll(text(0), nullptr, 10);
            const auto leaves = [&](size_t at) {
                const CSV_FIELDS& other = *rows.rows[at];
                const auto field = [&](int32_t f) -> std::string {
                    return f < other.get_count() - 1 ? get_field_string(other, f).c_str() : "";
                };
                return at < i && field(17) != "9" &&
                       (field(1) == "1" || field(2) != text(2) || field(18) != text(18));
            };
            if (holder != 0 && holder != id) {
                const auto found = coach_rows.find(holder);
                if (found == coach_rows.end() || !leaves(found->second)) {
                    const COACH* held_by = database.coaches.get_as<COACH>(holder - 1);
                    return std::string(file) + ": line " + std::to_string(rows.line_numbers[i]) + ", field Job: \"" +
                           text(18) + "\" names the staff place of team " + text(2) + " that " +
                           (held_by != nullptr ? std::string(held_by->get_full_name(false).c_str()) + " " : "") +
                           "(coach " + std::to_string(holder) + ") holds, whom no earlier line takes elsewhere";
                }
            }
        }
        if (name.empty()) name = std::string(text(5)) + " " + text(4);
        for (const std::string& salary : players ? player_salaries_above_cash_maximum(database, text, edited)
                                                 : coach_salaries_above_cash_maximum(database, text, edited))
            above.push_back(name + "'s " + salary + ".");
    }
    return "";
}

bool has_season_lines(const PLAYER& player) {
    return player.lists().season_batting_lines.get_count() > 0 ||
           player.lists().season_pitching_lines.get_count() > 0;
}

// "n players" / "1 player".
std::string counted(int32_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What the rows of the two files will delete, retire and add, as the sentences of the import's question ("" when
// they change no record's existence): the active players the players file does not mention (retired when they
// have season lines, else deleted), the rows that delete their player or coach, and the records ids beyond the
// lists add (with the deleted placeholders for the ids the rows skip).
std::string import_changes_text(const DATABASE& database, const ROWS& players, const ROWS& coaches) {
    const auto id_of = [](const CSV_FIELDS& row) { return std::strtoll(get_field_string(row, 0).c_str(), nullptr, 10); };
    const auto is_row = [](const CSV_FIELDS& row) { return row.get_count() > 1 || get_field_string(row, 0).get_length() > 0; };
    const auto deletes = [](const CSV_FIELDS& row) { return std::strcmp(get_field_string(row, 1).c_str(), "1") == 0; };
    std::string text;
    const auto say = [&](const std::string& sentence) { text += " " + sentence; };
    {
        std::set<int64_t> named;
        std::set<int64_t> deleting;
        std::set<int64_t> added;
        int64_t last = 0;
        const int32_t listed = database.players.get_count();
        for (const CSV_FIELDS* row : players.rows) {
            if (!is_row(*row)) continue;
            const int64_t id = id_of(*row);
            named.insert(id);
            if (id > listed) {
                added.insert(id);
                last = std::max(last, id);
            } else if (id >= 1 && deletes(*row)) {
                const auto* player = database.players.get_as<PLAYER>(static_cast<int32_t>(id - 1));
                if (player != nullptr && player->deleted == 0) deleting.insert(id);
            }
        }
        int32_t active = 0;
        int32_t retiring = 0;
        int32_t leaving = 0;
        for (int32_t i = 0; i < listed; ++i) {
            const auto* player = database.players.get_as<PLAYER>(i);
            if (player == nullptr || player->retired != 0 || player->deleted != 0) continue;
            ++active;
            if (named.count(player->id) != 0) continue;
            if (has_season_lines(*player)) {
                ++retiring;
            } else {
                ++leaving;
            }
        }
        if (retiring + leaving > 0)
            say("The files do not mention " + std::to_string(retiring + leaving) + " of " + std::to_string(active) +
                " players; " + std::to_string(retiring) + " of them will be retired and " + std::to_string(leaving) +
                " deleted.");
        if (!deleting.empty()) say(counted(static_cast<int32_t>(deleting.size()), "row deletes its player.", "rows delete their players."));
        int32_t retiring_rows = 0;
        for (const CSV_FIELDS* row : players.rows) {
            const int64_t id = id_of(*row);
            if (!is_row(*row) || id < 1 || id > listed || deletes(*row)) continue;
            const auto* player = database.players.get_as<PLAYER>(static_cast<int32_t>(id - 1));
            if (player != nullptr && player->deleted == 0 && retires(*row, *player)) ++retiring_rows;
        }
        if (retiring_rows > 0) say(counted(retiring_rows, "row retires its player.", "rows retire their players."));
        if (!added.empty()) {
            const auto placeholders = static_cast<int32_t>(last - listed) - static_cast<int32_t>(added.size());
            say(counted(static_cast<int32_t>(added.size()), "new player", "new players") + " will be added (ids " +
                std::to_string(listed + 1) + " to " + std::to_string(last) + ")" +
                (placeholders > 0 ? ", and " + counted(placeholders, "deleted record", "deleted records") +
                                        " for the ids the file skips"
                                  : "") +
                ".");
        }
    }
    {
        int32_t deleting = 0;
        std::set<int64_t> added;
        int64_t last = 0;
        const int32_t listed = database.coaches.get_count();
        for (const CSV_FIELDS* row : coaches.rows) {
            if (!is_row(*row)) continue;
            const int64_t id = id_of(*row);
            // An owner's row is passed over.
            if (std::strtoll(get_field_string(*row, 17).c_str(), nullptr, 10) == 9) continue;
            if (id > listed) {
                added.insert(id);
                last = std::max(last, id);
            } else if (id >= 1 && deletes(*row)) {
                const auto* coach = database.coaches.get_as<COACH>(static_cast<int32_t>(id - 1));
                if (coach != nullptr && coach->deleted == 0) ++deleting;
            }
        }
        if (deleting > 0) say(counted(deleting, "row deletes its coach.", "rows delete their coaches."));
        if (!added.empty()) {
            const auto placeholders = static_cast<int32_t>(last - listed) - static_cast<int32_t>(added.size());
            say(counted(static_cast<int32_t>(added.size()), "new coach", "new coaches") + " will be added (ids " +
                std::to_string(listed + 1) + " to " + std::to_string(last) + ")" +
                (placeholders > 0 ? ", and " + counted(placeholders, "deleted record", "deleted records") +
                                        " for the ids the file skips"
                                  : "") +
                ".");
        }
    }
    return text;
}

}  // namespace

void apply_stuff_split(PLAYER& player) {
    RATING_SET& r = player.ratings.true_ratings;
    const double split = player.ratings.split_ratios.stuff;
    const double left = r.pitching_ratings_overall.stuff /
                        (player.throws == 2 ? split * 0.75 + 0.25 : split * 0.55 + 0.45);
    const auto rating = [](double value) -> uint8_t {
        const double rounded = std::round(value);
        return static_cast<uint8_t>(rounded < 1 ? 1 : rounded > 255 ? 255 : rounded);
    };
    if (!std::isfinite(left)) return;
    r.pitching_ratings_vsl.stuff = rating(left);
    r.pitching_ratings_vsr.stuff = rating(left * split);
}

void make_free_agent_everywhere(DATABASE& database, PLAYER& player) {
    if (player.stats_loaded == 0) database.load_retired_player(&player);
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        auto* team = database.teams.get_as<TEAM>(i);
        if (team != nullptr) team->remove_player_id_from_all_lists(player.id);
    }
    // His picture wears his club's uniform: it is drawn again.
    if (player.team_id != 0 && player.face != nullptr) player.face->needs_regeneration = 1;
    if (player.team_id != 0) player.last_team_id = player.team_id;
    if (player.league_id != 0) player.last_league_id = player.league_id;
    if (player.organization_id != 0) player.last_organization_id = player.organization_id;
    player.team_id = 0;
    player.league_id = 0;
    player.organization_id = 0;
    player.free_agent = 1;
    player.is_active = 0;
    player.is_on_secondary = 0;
    player.is_on_dl = 0;
    player.injury_dl_left = 0;
}

bool import_db(DATABASE& database, std::string* why) {
    const auto refuse = [why](const std::string& text) {
        if (why != nullptr) *why = text;
        add_to_log_file("import_db", text.c_str(), true);
        return false;
    };
    FOLDER folder;
    if (!enter_import_export_folder(database, folder)) {
        error_msgbox("DATABASE::export_db - Could not open import_export folder");
        return refuse("The import_export folder cannot be opened.");
    }
    if (database.world == nullptr) return refuse("No world is loaded.");
    UI_SERVICES& ui = ui_services();
    // Everything is read and checked, the statistics files included, before the world changes.
    ROWS players;
    ROWS coaches;
    ui.show_progress_dialog("Please wait...", "Reading Players", 0, false);
    const bool players_read = players.read(folder, PLAYERS_CSV);
    ui.close_progress_dialog();
    bool coaches_read = false;
    if (players_read) {
        ui.show_progress_dialog("Please wait...", "Reading Coaches", 0, false);
        coaches_read = coaches.read(folder, COACHES_CSV);
        ui.close_progress_dialog();
    }
    if (!players_read) return refuse(std::string(PLAYERS_CSV) + " cannot be read.");
    if (!coaches_read) return refuse(std::string(COACHES_CSV) + " cannot be read.");
    std::string refusal = check_rows(players, PLAYERS_CSV, PLAYERS_CSV_FIELDS, database.players.get_count(), true);
    if (refusal.empty())
        refusal = check_rows(coaches, COACHES_CSV, COACHES_CSV_FIELDS, database.coaches.get_count(), false);
    // Salaries above their league's cash maximum are asked about with the rest.
    std::vector<std::string> above;
    if (refusal.empty()) refusal = check_rows_in_world(database, players, PLAYERS_CSV, true, above);
    if (refusal.empty()) refusal = check_rows_in_world(database, coaches, COACHES_CSV, false, above);
    if (!refusal.empty()) return refuse(refusal);
    // The statistics lines may name the players the players file adds.
    std::set<int32_t> named_by_rows;
    for (const CSV_FIELDS* row : players.rows) {
        int64_t id = 0;
        if (parse_whole_number(get_field_string(*row, 0).c_str(), id) && id > 0 && id <= INT32_MAX)
            named_by_rows.insert(static_cast<int32_t>(id));
    }
    STATS_TEXT_PLAN statistics;
    refusal = statistics.read(database, false, &named_by_rows);
    if (!refusal.empty()) return refuse(refusal);

    // Before any record is deleted, retired or added, or the statistics files replace any player's lines, the
    // user is told what will change and asked; No changes nothing.
    {
        // Each sentence begins with a blank.
        std::string question = import_changes_text(database, players, coaches);
        if (const int32_t replaced = statistics.replaced_players(database); replaced > 0)
            question += " " + stats_replacement_text(replaced);
        for (const std::string& salary : above) question += " " + salary;
        if (!question.empty() && !ui.ask_question("Question", (question.substr(1) + " Import?").c_str(), false)) {
            if (why != nullptr) *why = IMPORT_DB_CANCELLED;
            return false;
        }
    }

    LEAGUE* top = database.get_top_league();
    // The rows that say what the world holds already change nothing: their players stay where they are, with
    // their rosters, ratings and contracts, and their coaches keep their places.
    // A row of a listed player that says something else is an edit: only its changed fields are applied, and
    // he stays on his rosters unless it changes his team or deletes him.
    std::vector<uint8_t> player_kept(players.rows.size(), 0);
    std::set<int32_t> kept_players;
    std::vector<std::unique_ptr<CSV_FIELDS, void (*)(CSV_FIELDS*)>> now_fields;
    std::set<int32_t> staying;
    for (size_t i = 0; i < players.rows.size(); ++i) {
        now_fields.emplace_back(nullptr, free_split_csv_line);
        PLAYER* player = listed_record<PLAYER>(database.players, *players.rows[i]);
        if (player == nullptr || player->id == REMADE_PLAYER_ID || !staying.insert(player->id).second) continue;
        std::string now = player_csv_line(database, *player);
        if (says_what_is(*players.rows[i], now)) {
            player_kept[i] = 1;
            kept_players.insert(player->id);
            continue;
        }
        while (!now.empty() && (now.back() == '\n' || now.back() == '\r')) now.pop_back();
        auto* fields = new CSV_FIELDS;
        split_csv_line(*fields, now.data());
        now_fields.back().reset(fields);
        const ROW row{*players.rows[i]};
        const ROW was{*fields};
        if (std::strcmp(row.text(1), was.text(1)) != 0 || std::strcmp(row.text(2), was.text(2)) != 0)
            staying.erase(player->id);
    }
    std::vector<uint8_t> coach_kept(coaches.rows.size(), 0);
    for (size_t i = 0; i < coaches.rows.size(); ++i) {
        const COACH* coach = listed_record<COACH>(database.coaches, *coaches.rows[i]);
        coach_kept[i] = coach != nullptr && says_what_is(*coaches.rows[i], coach_csv_line(database, *coach)) ? 1 : 0;
    }
    // The organisations a changed row or a player the file leaves out touches: their rosters are made anew.
    std::set<int32_t> touched;
    // Whether any player changed: the league averages follow from the players.
    bool players_changed = false;
    // The players whose rows were edits, and those of them whose ratings or team the edit changed.
    std::set<int32_t> edited_players;
    std::set<int32_t> rescouted;
    const auto touch = [&](const PLAYER& player) {
        players_changed = true;
        if (player.organization_id != 0) touched.insert(player.organization_id);
    };
    // A row whose status says retired retires its player: he leaves his club first.
    const auto retire_from_row = [&](PLAYER& player) {
        touch(player);
        if (TEAM* team = database.get_team(player.team_id)) team->make_player_free_agent(player, true, false);
        make_free_agent_everywhere(database, player);
        player.retire();
    };
    {
        LOGS_SUSPENDED suspended(database);
        const int32_t listed = database.players.get_count();
        std::vector<uint8_t> not_in_file(static_cast<size_t>(listed), 0);
        for (int32_t i = 0; i < listed; ++i) {
            auto* player = database.players.get_as<PLAYER>(i);
            if (player == nullptr) continue;
            not_in_file[static_cast<size_t>(i)] = player->retired == 0 && player->deleted == 0 ? 1 : 0;
            if (staying.count(player->id) == 0) player->draft_league_id = 0;
        }
        // Every team emptied: its players free agents who keep their contracts.
        for (int32_t i = 0; i < listed; ++i) {
            auto* player = database.players.get_as<PLAYER>(i);
            if (player == nullptr || player->deleted != 0 || player->retired != 0) continue;
            if (player->team_id == 0 && player->organization_id == 0) continue;
            if (staying.count(player->id) != 0) continue;
            touch(*player);
            TEAM* team = database.get_team(player->team_id);
            if (team != nullptr) team->make_player_free_agent(*player, false, false);
            make_free_agent_everywhere(database, *player);
        }

        ui.show_progress_dialog("Please wait...", "Importing Players", static_cast<int32_t>(players.rows.size() / 50),
                                false);
        LEAGUE* rules = top;
        for (size_t i = 0; i < players.rows.size(); ++i) {
            const ROW row{*players.rows[i]};
            if (i % 50 == 0) ui.step_progress_dialog();
            if (player_kept[i] != 0) {
                not_in_file[static_cast<size_t>(row.number(0) - 1)] = 0;
                continue;
            }
            add_to_log_file("DB_IMPORT", row.text(0), false);
            if (now_fields[i] != nullptr) {
                PLAYER* player = listed_record<PLAYER>(database.players, *players.rows[i]);
                not_in_file[static_cast<size_t>(player->id - 1)] = 0;
                const bool retiring = retires(*players.rows[i], *player);
                const PLAYER_EDIT edit = apply_player_edit(database, *player, row, ROW{*now_fields[i]}, top, touched);
                if (edit.moved || edit.rated) players_changed = true;
                if (edit.rated || edit.moved) rescouted.insert(player->id);
                edited_players.insert(player->id);
                player->compute_values(nullptr, nullptr, false, false);
                if (retiring && player->deleted == 0) retire_from_row(*player);
                continue;
            }
            PLAYER* player = player_of_row(database, static_cast<int32_t>(row.number(0)),
                                           static_cast<int32_t>(row.number(20)), top);
            if (player == nullptr) continue;
            players_changed = true;
            if (player->id <= listed) not_in_file[static_cast<size_t>(player->id - 1)] = 0;
            const bool retiring = retires(*players.rows[i], *player);
            player->draft_league_id = 0;
            make_free_agent_everywhere(database, *player);
            apply_player_row(database, *player, row, top, rules);
            touch(*player);
            if (retiring && player->deleted == 0) retire_from_row(*player);
        }
        // The association's report of every player a row changed: kept in his grade history, or made. A kept
        // player is left as he is, with his report or without one (a report made draws from the generator).
        for (int32_t i = 0; i < database.players.get_count(); ++i) {
            auto* player = database.players.get_as<PLAYER>(i);
            if (player == nullptr || player->retired != 0 || player->deleted != 0) continue;
            if (kept_players.count(player->id) == 0 &&
                (edited_players.count(player->id) == 0 || rescouted.count(player->id) != 0))
                scout_for_association(database, *player);
        }
        ui.close_progress_dialog();

        for (int32_t i = 0; i < database.players.get_count(); ++i) {
            auto* player = database.players.get_as<PLAYER>(i);
            if (player == nullptr || kept_players.count(player->id) != 0) continue;
            // An edited player keeps his games (his last games stay on his page).
            if (edited_players.count(player->id) != 0) continue;
            player->drop_all_statistics_details();
            if (i >= listed || not_in_file[static_cast<size_t>(i)] == 0) continue;
            touch(*player);
            if (has_season_lines(*player)) {
                player->retire();
            } else {
                database.delete_player(player);
            }
        }

        ui.show_progress_dialog("Please wait...", "Importing Coaches", static_cast<int32_t>(coaches.rows.size() / 50),
                                false);
        for (size_t i = 0; i < coaches.rows.size(); ++i) {
            if (i % 50 == 0) ui.step_progress_dialog();
            if (coach_kept[i] == 0) apply_coach_row(database, ROW{*coaches.rows[i]}, top);
        }
        ui.close_progress_dialog();

        for (int32_t i = 0; players_changed && i < database.world->leagues.get_count(); ++i) {
            auto* league = database.world->leagues.get_as<LEAGUE>(i);
            if (league != nullptr && league->deleted == 0) compute_league_average_ratings(*league);
        }
        // The active and 40-man rosters and the depth charts of the organisations the file changed come from
        // the roster routine, not the file.
        for (int32_t i = 0; i < database.teams.get_count(); ++i) {
            TEAM* team = database.teams.get_as<TEAM>(i);
            if (team == nullptr || team->inactive != 0 || team->allstar_team != 0) continue;
            if (touched.count(team->parent_team_id != 0 ? team->parent_team_id : team->team_id) != 0)
                day_services().manage_roster_ai(*team, 0, false);
        }
    }
    statistics.apply(database);
    return true;
}
