// LEAGUE: the era data of a historical league, read from the comma-separated files of the custom data's
// "database" folder: the real batting totals, the ballparks, the money rules, the totals and engine
// modifiers and the player creation modifiers of a year, the in-game manager strategy of the era, and the
// yearly adjustment of the modifiers against the real totals of the season just played.
#include <algorithm>
#include <limits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/record_lookups.h"
#include "mytools/log_file.h"
#include "mytools/number_helpers.h"
#include "mytools/number_texts.h"
#include "mytools/text_fields.h"
#include "mytools/text_transforms.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

namespace {

// Turns rows of yearly text files into league settings. Each reader opens the database folder,
// loads a file into rows of text fields, selects by the year in the first field and writes league
// or park members; most of them leave a member alone when its field is empty. Several select by
// historical_year, so it has to be set before they run. The yearly adjustment goes the other way:
// it measures the simulated season against the real rates and multiplies the engine modifiers by
// the ratios, using the league's scratch totals as working space. The export appends the resulting
// modifiers to the same file that the import reads.
constexpr const char* ERA_STATS_FILE = "era_stats.txt";
constexpr const char* ERA_BALLPARKS_FILE = "era_ballparks.txt";
constexpr const char* FINANCIALS_FILE = "financials.txt";
constexpr const char* ERA_MODIFIERS_FILE = "era_modifiers.txt";
constexpr const char* ERA_FIELDING_FILE = "era_fielding.txt";
// The longest line each file accepts.
constexpr int32_t ERA_LINE_LIMIT = 1024;
constexpr int32_t FINANCIAL_LINE_LIMIT = 255;
constexpr int32_t MODIFIER_LINE_LIMIT = 4096;
// Fields 0..40 of a total-modifier row, 0..10 of a creation-modifier row.
constexpr int32_t TOTAL_MODIFIER_FIELDS = 41;
constexpr int32_t CREATION_MODIFIER_FIELDS = 11;

// The folder of the era files; logs under the operation's name (none: silently) when it cannot be had.
bool open_era_folder(FOLDER& folder, const char* log_name) {
    if (!folder.set_path("$MYCUSTDATA")) {
        if (log_name != nullptr) add_to_log_file(log_name, "Error: could not open DMPT_CUST_DATA", false);
        return false;
    }
    // Both steps change the same folder object, so after a false return it must not be used to
    // open a file; the callers here return at once.
    if (!folder.enter_folder("database", true)) {
        if (log_name != nullptr) add_to_log_file(log_name, "Error: could not open database folder", false);
        return false;
    }
    return true;
}

// A comma-separated row: its fields, one pair of surrounding double quotes removed; a comma inside
// double quotes does not split.
struct ERA_ROW {
    std::vector<std::string> fields;

    int32_t count() const { return static_cast<int32_t>(fields.size()); }
    // An index outside the row reads as an empty text, so a short row behaves like one with empty
    // fields. The pointer belongs to the row and holds only while its fields stay unchanged.
    const char* text(int32_t n) const { return n >= 0 && n < count() ? fields[n].c_str() : ""; }
    // The field holds a value: an empty field (one the era's data cannot give) keeps what it would set.
    bool has(int32_t n) const { return text(n)[0] != '\0'; }
    int32_t integer(int32_t n) const { return text_to_int32(text(n)); }
    // strtod gives 0.0 for an empty or non-numeric text, so has() is what tells a missing value
    // from a real zero.
    double decimal(int32_t n) const { return std::strtod(text(n), nullptr); }
    // A money amount: "$", ",", "/" and "." dropped, the rest a whole number.
    int32_t amount(int32_t n) const { return parse_money_int(ZIRK_STRING(text(n)), 1.0); }
    // A money amount with decimals: "$", "," and "/" dropped.
    double decimal_amount(int32_t n) const { return parse_money_double(ZIRK_STRING(text(n)), 1.0); }
    int32_t year() const { return integer(0); }
};

ERA_ROW split_row(const std::string& line) {
    ERA_ROW row;
    std::string field;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            row.fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // No comma follows the last field, so it is stored after the loop. A line that ends in a comma
    // therefore gives one more, empty field.
    row.fields.push_back(field);
    return row;
}

// The non-empty rows of an era file in file order; false when it cannot be opened. A line longer than
// the file's limit is logged and skipped whole.
bool read_era_rows(const FOLDER& folder, const char* file_name, int32_t limit, std::vector<ERA_ROW>& rows) {
    // Cleared before the open, so a false return leaves the caller without rows from an earlier
    // file.
    rows.clear();
    TEXT_FILE* file = TEXT_FILE::open(folder, file_name, TEXT_FILE::MODE_READ);
    if (file == nullptr) return false;
    // The two extra places are the terminating zero and one character that proves a line too long.
    // With a limit of 255 the buffer has 257 bytes: 255 characters are accepted, 256 are over the
    // limit.
    const int32_t size = limit + 2;  // a line of limit + 1 characters fills the buffer
    std::vector<char> buffer(static_cast<size_t>(size));
    while (file->read_line(buffer.data(), size)) {
        auto length = static_cast<int32_t>(std::strlen(buffer.data()));
        // A full buffer means that more of the line may follow, so pieces are read until a shorter
        // one comes. Otherwise the tail of a long line would be split as a row of its own, with
        // some middle field taken for its year.
        if (length > limit) {
            // The rest of the line follows in further pieces.
            while (length == size - 1 && file->read_line(buffer.data(), size))
                length = static_cast<int32_t>(std::strlen(buffer.data()));
            add_to_log_file(
                file_name, ("A line longer than " + std::to_string(limit) + " characters is skipped").c_str(),
                false);
            continue;
        }
        // An empty line would become a row of one empty field. At the end of the file that would
        // matter to adjust_total_modifiers, which falls back to the last row.
        if (length == 0) continue;
        rows.push_back(split_row(buffer.data()));
    }
    // The file object belongs to this function from the open on, so an early return added in
    // between has to delete it too.
    delete file;
    return true;
}

// The short row of a modifier file is skipped with a line in the log.
bool row_is_whole(const ERA_ROW& row, int32_t needed, const char* log_name) {
    // Empty fields count as well: a row padded with commas is whole. Both callers test the year
    // first, so only a short row of the wanted year reaches the log.
    if (row.count() >= needed) return true;
    add_to_log_file(log_name,
                    ("The row of " + std::to_string(row.year()) + " has " + std::to_string(row.count()) +
                     " fields of " + std::to_string(needed) + " and is skipped")
                        .c_str(),
                    false);
    return false;
}

// Import and export both ask here, so a league reads back the file it wrote as long as
// ratings_base_neutralized has not changed in between.
const char* total_modifier_file(const LEAGUE& league) {
    return league.ratings_base_neutralized != 0 ? "total_modifiers_neutralized.txt" : "total_modifiers.txt";
}

// The era's in-game manager strategy: from the first year of the row on.
struct ERA_STRATEGY {
    // The table must stay in ascending order of this year, because set_era_settings keeps the last
    // row that fits. A row holds until the year before the next one.
    int32_t first_year;
    int16_t rotation, relievers, closers, stamina, pinch_pitchers, pinch_players, stealing, hit_and_run,
        bunting;
};
// Filled by position in the member order above. The row of 1960 means rotation 4, relievers 0,
// closers -1, stamina 0, pinch_pitchers 0, pinch_players -1, stealing -1, hit_and_run 0 and
// bunting 0.
constexpr ERA_STRATEGY ERA_STRATEGIES[] = {
    {0, 1, -2, -2, 2, -2, -1, 1, 2, 0},    {1879, 2, -2, -2, 2, -2, -1, 1, 2, 0},
    {1886, 3, -2, -2, 2, -2, -1, 1, 2, 0}, {1895, 4, -2, -2, 2, -2, -1, 1, 2, 0},
    {1901, 4, -2, -2, 2, -2, -1, 0, 2, 0}, {1910, 4, -2, -2, 1, -2, -1, 0, 2, 0},
    {1919, 4, -2, -2, 1, -2, -1, 0, 1, 0}, {1941, 4, -1, -2, 1, -1, -1, -1, 1, 0},
    {1960, 4, 0, -1, 0, 0, -1, -1, 0, 0},  {1975, 4, 1, 0, 0, 1, -1, -1, 0, 0},
    {1980, 5, 1, 2, 0, 1, -1, -1, 0, 0},   {1993, 5, 2, 2, -1, 2, -1, -1, -1, 0},
};
// The last year that takes a row: 2010 still gets the row of 1993, while later years keep the
// strategy the league already has.
constexpr int32_t LAST_STRATEGY_YEAR = 2010;

// Maps a column of the total-modifier file to the member it holds. Import and export share this
// table, so its order is the column order of the file; moving an entry would load existing files
// into the wrong members. The result is null outside 1..22, and both callers dereference it
// unchecked because their loops stay in that range.
double* total_modifier_slot(LEAGUE& league, int32_t field) {
    double* const slots[] = {
        &league.league_totals_mod_h,   &league.league_totals_mod_d,     &league.league_totals_mod_t,
        &league.league_totals_mod_hr,  &league.league_totals_mod_bb,    &league.league_totals_mod_hp,
        &league.league_totals_mod_k,   &league.league_totals_mod_babip, &league.league_totals_mod_e,
        &league.engine_mod_sp_stamina, &league.engine_mod_rp_stamina,   &league.engine_mod_groundball,
        &league.engine_mod_wild_pitch, &league.engine_mod_passed_ball,  &league.engine_mod_balk,
        &league.engine_mod_sac_bunt,   &league.engine_mod_sac_fly,      &league.engine_mod_sb_attempts,
        &league.engine_mod_sb_success, &league.engine_mod_ground_dp,    &league.engine_mod_outfield_assists,
        &league.engine_mod_line_dp,
    };
    // The bound 22 is the number of entries above. One more entry needs this bound and both loops
    // raised, and the position columns, which start at 23, moved along.
    return field >= 1 && field <= 22 ? slots[field - 1] : nullptr;
}

}  // namespace

// The first row of historical_year is used and ends the search. Without such a row the totals stay
// as they were.
void LEAGUE::import_historical_totals() {
    FOLDER folder;
    if (!open_era_folder(folder, "LEAGUE::import_historical_totals")) return;
    std::vector<ERA_ROW> rows;
    if (!read_era_rows(folder, ERA_STATS_FILE, ERA_LINE_LIMIT, rows)) return;
    for (const ERA_ROW& row : rows) {
        if (row.year() != historical_year) continue;
        league_totals_ab = row.integer(1);
        league_totals_h = row.integer(2);
        league_totals_d = row.integer(3);
        league_totals_t = row.integer(4);
        league_totals_hr = row.integer(5);
        league_totals_bb = row.integer(6);
        league_totals_hp = row.integer(7);
        league_totals_k = row.integer(8);
        // Plate appearances are the sum of at-bats, walks and hit batsmen. The first operand is
        // widened, so the whole sum is taken in 64 bits and the clamp sees its true value.
        league_totals_pa = clamp_to_int32(int64_t{league_totals_ab} + league_totals_bb + league_totals_hp);
        // At-bats that ended with the ball in play. With 1000 at-bats, 250 hits, 30 home runs and
        // 170 strikeouts there are 800 of them, and the rate is (250 - 30) / 800 = 0.275.
        const int64_t balls_in_play = int64_t{league_totals_ab} - league_totals_hr - league_totals_k;
        // A year without balls in play keeps the previous rate.
        if (balls_in_play != 0)
            league_totals_babip =
                static_cast<double>(league_totals_h - league_totals_hr) / static_cast<double>(balls_in_play);
        return;
    }
}

// A year can have a row for each club, so the loop goes on after a match. A row whose club is not
// found in this league, or whose club has no park, is passed over.
void LEAGUE::import_ballparks(int32_t year) {
    FOLDER folder;
    if (!open_era_folder(folder, "LEAGUE::import_ballparks")) return;
    std::vector<ERA_ROW> rows;
    if (!read_era_rows(folder, ERA_BALLPARKS_FILE, ERA_LINE_LIMIT, rows)) return;
    const PTRARRAY* teams = lookups().teams();
    if (teams == nullptr) return;
    for (const ERA_ROW& row : rows) {
        if (row.year() != year) continue;
        const TEAM* team = nullptr;
        // The first club with the row's identifier ends the search. The league test is needed
        // because the list may hold clubs of other leagues with the same identifier.
        for (int32_t i = 0; i < teams->get_count() && team == nullptr; ++i) {
            const TEAM* candidate = teams->get_as<TEAM>(i);
            if (candidate != nullptr && candidate->league_id == league_id &&
                std::strcmp(candidate->historical_id.c_str(), row.text(2)) == 0)
                team = candidate;
        }
        // A park id below 1 means no park. If two clubs share a park, both rows write to it and
        // the later one wins.
        PARK* park = team != nullptr && team->park_id >= 1 ? lookups().park(team->park_id) : nullptr;
        if (park == nullptr) continue;
        // Each value the row gives; an empty field keeps the park's.
        const auto factor = [&](int32_t n) { return (row.decimal(n) + 1.0) * 0.5; };
        if (row.has(5)) park->name = row.text(5);
        // The row has one batting average value, so avg_l and avg_r get the same as avg; the home
        // run value is handled alike. The factor() helper halves the distance from 1.0: 1.20
        // becomes 1.10, and 0.90 becomes 0.95.
        if (row.has(7)) park->avg = park->avg_l = park->avg_r = factor(7);
        if (row.has(8)) park->d = factor(8);
        if (row.has(9)) park->t = factor(9);
        if (row.has(10)) park->hr = park->hr_l = park->hr_r = factor(10);
        if (row.has(14)) park->capacity = row.integer(14);
        // A letter that none of the tests knows, or an empty field, leaves the type as it is; the
        // same holds for the turf.
        if (std::strcmp(row.text(15), "o") == 0) park->type = 0;
        if (std::strcmp(row.text(15), "d") == 0) park->type = 1;
        if (std::strcmp(row.text(15), "r") == 0) park->type = 2;
        if (std::strcmp(row.text(16), "g") == 0) park->turf = 0;
        if (std::strcmp(row.text(16), "t") == 0) park->turf = 1;
        // Fields 17..23 hold the seven distances and fields 24..30 the seven wall heights, so one
        // index serves both.
        for (int32_t k = 0; k < 7; ++k) {
            if (row.has(17 + k)) park->distances[k] = static_cast<int16_t>(row.integer(17 + k));
            if (row.has(24 + k)) park->wall_heights[k] = static_cast<int16_t>(row.integer(24 + k));
        }
    }
}

void LEAGUE::import_historical_financials(bool import_attendance) {
    FOLDER folder;
    if (!open_era_folder(folder, "LEAGUE::import_historical_financials")) return;
    std::vector<ERA_ROW> rows;
    if (!read_era_rows(folder, FINANCIALS_FILE, FINANCIAL_LINE_LIMIT, rows)) return;
    // The salary tiers come from the row of the year before, the other amounts from the current
    // year. Both pointers point into rows, which must not change while they are in use.
    const ERA_ROW* previous = nullptr;
    const ERA_ROW* current = nullptr;
    for (const ERA_ROW& row : rows) {
        // The loop stops at the current year, so the previous year is found only if it stands
        // earlier in the file. Otherwise the current row serves for both.
        if (row.year() == historical_year - 1) previous = &row;
        if (row.year() == historical_year) {
            current = &row;
            break;
        }
    }
    if (current == nullptr) return;
    if (previous == nullptr) previous = current;
    // Each amount the rows give; an empty field keeps the league's (a minimum salary of 0 would be no
    // rule at all), and what follows from it is computed only with it.
    if (current->has(2)) rules_cash_maximum = current->amount(2);
    if (current->has(3)) {
        rules_average_coach_salary = current->amount(3);
        // Ten times the coach salary, multiplied in 64 bits: a salary of 250,000,000 would already
        // pass the 32-bit range.
        rules_average_scouting_budget = clamp_to_int32(int64_t{rules_average_coach_salary} * 10);
    }
    if (current->has(4)) rules_minimum_salary = current->amount(4);
    // The file lists the tiers in the reverse order of the array: field 5 goes to the last element
    // and the last tier field to element 0.
    for (int32_t tier = 0; tier < LEAGUE_SALARY_TIERS; ++tier) {
        if (previous->has(5 + tier)) rules_player_salary[LEAGUE_SALARY_TIERS - 1 - tier] = previous->amount(5 + tier);
    }
    // Taken after the loop, which sets the salary it copies. With eight tiers, field 10 is the one
    // that feeds index 2 (8 - 1 - 5 = 2); another number of tiers would part the field tested here
    // from the index read. get_draft_slot_bonus derives its pick values from this baseline.
    if (previous->has(10)) slot_bonus_baseline = rules_player_salary[2];
    if (import_attendance && current->has(14)) rules_average_attendance = round_to_int(current->amount(14) * 1.1);
    if (current->has(15)) rules_average_ticket_price = current->decimal_amount(15);
    // The rest of the method depends on field 13, so a setting that does not must be placed above
    // this return.
    if (!current->has(13)) return;
    // The row's media amount plus 20 percent, plus five salaries of tier index 2, which may just
    // have been imported. An amount of 1,000,000 and a salary of 200,000 give 1,200,000 +
    // 1,000,000 = 2,200,000.
    const int64_t media = round_to_int(current->amount(13) * 1.2) + 5 * int64_t{rules_player_salary[2]};
    rules_average_media_contract = clamp_to_int32(media);
    const int32_t games = rules_schedule_games_per_team;
    // The factor 324 / (games + 162) is 1 at 162 games and grows as the schedule gets shorter. At
    // 81 games it is 324 / 243, so a contract of 3,000,000 becomes 4,000,000. The schedule length
    // must therefore be set before this import.
    if (games != 0 && games != 162) {
        const double scaled = static_cast<double>(static_cast<uint32_t>(rules_average_media_contract)) *
                              324.0 / static_cast<double>(games + 162);
        rules_average_media_contract = clamp_to_int32(std::llround(scaled));
    }
}

void LEAGUE::set_era_settings() {
    const int32_t year = historical_year;
    if (year > LAST_STRATEGY_YEAR) return;
    // The first row starts at year 0 and serves as the default, so the pointer is not null. The
    // loop runs on after a match and the last row that fits wins: 1950 passes the earlier rows and
    // ends on that of 1941.
    const ERA_STRATEGY* era = &ERA_STRATEGIES[0];
    for (const ERA_STRATEGY& row : ERA_STRATEGIES)
        if (year >= row.first_year) era = &row;
    ai_rotation_size = era->rotation;
    ai_use_of_relievers = era->relievers;
    ai_use_of_closers = era->closers;
    ai_pitcher_stamina = era->stamina;
    ai_pinch_hit_for_pitchers = era->pinch_pitchers;
    ai_pinch_hit_for_position_players = era->pinch_players;
    ai_stealing_bases = era->stealing;
    ai_hit_and_run = era->hit_and_run;
    ai_bunting = era->bunting;
}

// Besides the nine settings of set_era_settings this copies the defensive substitutions, the two
// extra values and the rotation mode. The list is kept by hand: a new strategy setting follows
// only when it is added here.
void LEAGUE::take_manager_strategy(const LEAGUE& from) {
    ai_use_of_relievers = from.ai_use_of_relievers;
    ai_use_of_closers = from.ai_use_of_closers;
    ai_pitcher_stamina = from.ai_pitcher_stamina;
    ai_pinch_hit_for_pitchers = from.ai_pinch_hit_for_pitchers;
    ai_pinch_hit_for_position_players = from.ai_pinch_hit_for_position_players;
    ai_stealing_bases = from.ai_stealing_bases;
    ai_hit_and_run = from.ai_hit_and_run;
    ai_bunting = from.ai_bunting;
    ai_defensive_substitutions = from.ai_defensive_substitutions;
    ai_strategy_extra1 = from.ai_strategy_extra1;
    ai_strategy_extra2 = from.ai_strategy_extra2;
    ai_rotation_size = from.ai_rotation_size;
    ai_rotation_mode = from.ai_rotation_mode;
}

void LEAGUE::import_total_modifiers() {
    FOLDER folder;
    if (!open_era_folder(folder, nullptr)) return;
    std::vector<ERA_ROW> rows;
    if (!read_era_rows(folder, total_modifier_file(*this), MODIFIER_LINE_LIMIT, rows)) return;
    // The loop does not stop at a match. The export appends rows, so a year can stand in the file
    // more than once; the later row then overrides the earlier one, except where its fields are
    // empty.
    for (const ERA_ROW& row : rows) {
        // A row that begins with a slash is no data and is dropped before its year is read.
        if (!row.fields.empty() && !row.fields[0].empty() && row.fields[0][0] == '/') continue;
        if (row.year() != historical_year ||
            !row_is_whole(row, TOTAL_MODIFIER_FIELDS, "LEAGUE::import_total_modifiers"))
            continue;
        // An empty field keeps the league's modifier.
        for (int32_t field = 1; field <= 22; ++field) {
            if (row.has(field)) *total_modifier_slot(*this, field) = row.decimal(field);
        }
        // Each position takes a pair of fields, range first and error second: position 1 has 23
        // and 24, position 9 has 39 and 40. That last index is why 41 fields are required. Element
        // 0 of both arrays is not touched.
        for (int32_t p = 1; p <= 9; ++p) {
            if (row.has(23 + 2 * (p - 1))) position_range_modifier[p] = row.decimal(23 + 2 * (p - 1));
            if (row.has(24 + 2 * (p - 1))) position_error_modifier[p] = row.decimal(24 + 2 * (p - 1));
        }
    }
}

void LEAGUE::export_total_modifiers() {
    FOLDER folder;
    if (!open_era_folder(folder, nullptr)) return;
    // Appending keeps the rows already in the file; write mode is tried only when the append open
    // fails.
    TEXT_FILE* file = TEXT_FILE::open(folder, total_modifier_file(*this), TEXT_FILE::MODE_APPEND);
    if (file == nullptr) file = TEXT_FILE::open(folder, total_modifier_file(*this), TEXT_FILE::MODE_WRITE);
    if (file == nullptr) return;
    std::string line = std::to_string(historical_year);
    char value[64];
    for (int32_t field = 1; field <= 22; ++field) {
        // Three decimals are kept, so a modifier of 1.23456 comes back from the file as 1.235.
        std::snprintf(value, sizeof value, ",%.3f", *total_modifier_slot(*this, field));
        line += value;
    }
    // The 22 values each have a comma before them and the position values each have one after
    // them, so this comma joins the two parts. The finished line ends in a comma and is read back
    // as 42 fields, the last one empty; row_is_whole accepts it because it asks for at least 41.
    line += ",";
    for (int32_t p = 1; p <= 9; ++p) {
        std::snprintf(value, sizeof value, "%.3f,%.3f,", position_range_modifier[p],
                      position_error_modifier[p]);
        line += value;
    }
    line += "\n";
    file->write_text(line.c_str());
    delete file;
}

void LEAGUE::import_historical_creation_modifiers(bool next_year) {
    FOLDER folder;
    static constexpr const char* LOG_NAME = "LEAGUE::import_historical_creation_modifiers";
    if (!open_era_folder(folder, LOG_NAME)) return;
    std::vector<ERA_ROW> rows;
    if (!read_era_rows(folder, ERA_MODIFIERS_FILE, ERA_LINE_LIMIT, rows)) return;
    const int32_t year = historical_year + (next_year ? 1 : 0);
    for (const ERA_ROW& row : rows) {
        if (row.year() != year) continue;
        // A short row does not end the search, so a later whole row of the same year can still be
        // used. The first whole row wins, unlike in import_total_modifiers.
        if (!row_is_whole(row, CREATION_MODIFIER_FIELDS, LOG_NAME)) continue;
        // The order of these ten slots is the order of fields 1..10 in the file.
        double* const slots[] = {&player_creation_modifier_contact,    &player_creation_modifier_gap,
                                 &player_creation_modifier_power,      &player_creation_modifier_eye,
                                 &player_creation_modifier_strikeouts, &player_creation_modifier_stuff,
                                 &player_creation_modifier_movement,   &player_creation_modifier_control,
                                 &player_creation_modifier_speed,      &player_creation_modifier_fielding};
        // An empty field keeps the league's modifier.
        for (int32_t k = 0; k < 10; ++k) {
            if (row.has(k + 1)) *slots[k] = row.decimal(k + 1);
        }
        return;
    }
}

// --- The yearly adjustment of the modifiers --------------------------------------------------------------

namespace {

// Fielding lines of the season in the league, of every player of the world, at the positions first..last
// (0..0: any position), summed.
FIELDING_STATS sum_world_fielding(const LEAGUE& league, int32_t year, int32_t first, int32_t last) {
    // Walks the players of the world instead of the clubs' rosters, so a season's lines in this
    // league count wherever the player is now. Each call is a full pass over the player list,
    // which makes it costly to call in a loop.
    FIELDING_STATS total;
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return total;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr) continue;
        for (int32_t position = first; position <= last; ++position) {
            // The sum is left in the player and read back through fielding_stats(), so the call
            // and the reads below must stay together.
            player->sum_fielding_stats(year, league.league_id, 0, position, -1);
            if (player->fielding_stats().g != 0 || player->fielding_stats().tc != 0)
                total.add_fielding_stats(player->fielding_stats());
        }
    }
    return total;
}

// factor x modifier, when the simulated rate is above 0 and both rates are measured.
void scale(double& modifier, double real, double simulated) {
    // A field the real row leaves empty arrives as NaN; without the isfinite tests it would enter
    // the modifier and survive every later multiplication. With a real rate of 0.030, a simulated
    // one of 0.025 and a modifier of 1.1 the result is 1.1 * 1.2 = 1.32.
    if (simulated > 0.0 && std::isfinite(real) && std::isfinite(simulated)) modifier *= real / simulated;
}

// numerator / denominator, or 0 when there is nothing to divide by (the step is then skipped).
double rate(double numerator, double denominator) {
    return denominator != 0.0 ? numerator / denominator : 0.0;
}

}  // namespace

// Each step multiplies the present modifier by real / simulated, so corrections build up over the
// years and a second call for the same season would apply them twice. The season's batting and
// pitching totals must be complete before the call.
void LEAGUE::adjust_total_modifiers(int32_t ip_per_start_weight, int32_t complete_game_weight) {
    static constexpr const char* LOG_NAME = "LEAGUE::adjust_total_modifiers";
    FOLDER folder;
    if (!open_era_folder(folder, LOG_NAME)) return;
    std::vector<ERA_ROW> era_rows;
    if (!read_era_rows(folder, ERA_STATS_FILE, ERA_LINE_LIMIT, era_rows) || era_rows.empty()) return;
    const int32_t year = historical_year;
    // The last row of the file stands in for a year that has none.
    const ERA_ROW* real = &era_rows.back();
    for (const ERA_ROW& row : era_rows) {
        if (row.year() == year) {
            real = &row;
            break;
        }
    }
    std::vector<ERA_ROW> fielding_rows;
    // Without the fielding file the method ends before a modifier has changed. A file that merely
    // lacks the year leaves real_fielding null, and only the adjustment by position is skipped.
    if (!read_era_rows(folder, ERA_FIELDING_FILE, ERA_LINE_LIMIT, fielding_rows)) return;
    const ERA_ROW* real_fielding = nullptr;
    for (const ERA_ROW& row : fielding_rows) {
        if (row.year() == year) {
            real_fielding = &row;
            break;
        }
    }
    const BATTING_STATS& b = season_batting_totals[0];
    // Held as doubles so that the ratios below are not cut down by integer division.
    const double AB = real->integer(1), H = real->integer(2), D = real->integer(3), T = real->integer(4);
    const double HR = real->integer(5), BB = real->integer(6), HP = real->integer(7), K = real->integer(8);
    const double PA = AB + BB + HP;
    // Stands before the scratch totals are touched and before the divisions by AB.
    if (b.ab == 0 || AB == 0.0) return;
    // A field the season's line leaves empty has nothing to compare: its modifier stays (scale passes over
    // a value that is no number).
    const auto R = [&](int32_t n) {
        return real->has(n) ? real->decimal(n) : std::numeric_limits<double>::quiet_NaN();
    };

    // The season compared: the one just played, or this one while its playoffs run.
    const int32_t season = league_state == 3 ? year : year - 1;
    const FIELDING_STATS fielding = sum_world_fielding(*this, season, 0, 0);
    const FIELDING_STATS outfield = sum_world_fielding(*this, season, 7, 9);
    // The local copy stays the reference for passed balls and the overall error rate; the member
    // is overwritten for each position further down and emptied at the end.
    scratch_fielding_totals = fielding;
    // Emptied because the clubs are added to it one by one. Unlike the fielding scratch, it keeps
    // its sum after the return.
    scratch_pitching_totals = PITCHING_STATS();
    PTRARRAY teams{0, 0};
    get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const TEAM* team = teams.get_as<TEAM>(i);
        if (team != nullptr) scratch_pitching_totals.accumulate_pitching(team->pitching_stats);
    }
    const PITCHING_STATS& q = scratch_pitching_totals;

    // Starting pitchers' stamina from innings per start and complete games.
    if (q.gs >= 1) {
        const double complete = static_cast<double>(q.cg) / q.gs;
        // Whole innings count three outs each and ipf adds the odd ones: 900 innings and 2 outs
        // over 100 starts give 27.02.
        const double outs_per_start = static_cast<double>(q.ip * 3 + q.ipf) / q.gs;
        const int32_t weights = ip_per_start_weight + complete_game_weight;
        if (complete > 0.0 && outs_per_start > 0.0 && weights != 0 && std::isfinite(R(29)) && std::isfinite(R(33))) {
            // The weighted mean of two real / simulated ratios. With weights 3 and 1 and ratios
            // 1.1 and 0.9 the factor is (3.3 + 0.9) / 4 = 1.05. The condition above keeps all
            // three divisors from being zero.
            engine_mod_sp_stamina *=
                (R(29) / outs_per_start * ip_per_start_weight + R(33) / complete * complete_game_weight) /
                weights;
        }
        // Applied even when the step above was skipped, so a modifier that came in outside
        // 0.5..2.0 is pulled into the range.
        engine_mod_sp_stamina = std::clamp(engine_mod_sp_stamina, 0.5, 2.0);
        if (std::isfinite(R(29)) && std::isfinite(R(33))) {
        add_to_log_file("CG%",
                        (std::to_string(year - 1) + " Real " + std::to_string(round_to_int(R(33) * 100.0)) +
                         "%, Sim " + std::to_string(round_to_int(complete * 100.0)) + "%")
                            .c_str(),
                        false);
        add_to_log_file("IP/GS",
                        (std::to_string(year - 1) + " Real " + double_to_string(R(29), 1).c_str() + ", Sim " +
                         double_to_string(outs_per_start, 1).c_str())
                            .c_str(),
                        false);
        }
    }

    const PITCHING_STATS& p = season_pitching_totals;
    const double outs = p.ip * 3.0 + p.ipf;
    // Outfield assists are measured per out that was not a strikeout: 900 innings with 600
    // strikeouts leave 2100 such outs.
    if (p.ip > 0) scale(engine_mod_outfield_assists, R(24), rate(outfield.a, p.ip * 3.0 - p.k));
    // The limits matter because the corrections multiply from year to year; one odd season could
    // otherwise carry a modifier far away.
    engine_mod_outfield_assists = std::clamp(engine_mod_outfield_assists, 0.2, 3.0);
    if (p.ip > 0) {
        scale(engine_mod_wild_pitch, R(37), rate(p.wp, outs));
        scale(engine_mod_balk, R(38), rate(p.bk, outs));
        scale(engine_mod_passed_ball, R(39), rate(fielding.pb, outs));
    }
    const double line_drives = league_totals_line_drives;
    if (p.gb > 0) scale(engine_mod_groundball, R(32), rate(p.gb + b.gdp, p.gb + b.gdp + line_drives + p.fb));
    scale(engine_mod_sac_fly, R(40), rate(b.sf, outs - p.k));
    const double bunts = rate(b.sh, b.ab);
    // A season without sacrifice bunts has no rate to divide by, so the modifier restarts at 1.0
    // here instead of staying as it does in scale.
    if (real->has(11))
        engine_mod_sac_bunt = bunts > 0.0 ? real->integer(11) / AB / bunts * engine_mod_sac_bunt : 1.0;
    engine_mod_sac_bunt = std::min(engine_mod_sac_bunt, 50.0);
    // Times a batter reached first base: singles, walks and hit batsmen. With 1500 hits, 500
    // walks, 50 hit batsmen, 250 doubles, 50 triples and 150 home runs it is 1600. Steals and
    // double plays are measured against it.
    const double first = b.h + b.bb + b.hp - b.d - b.t - b.hr;
    scale(engine_mod_sb_attempts, R(15), rate(b.sb + b.cs, first));
    engine_mod_sb_attempts = std::min(engine_mod_sb_attempts, 20.0);
    scale(engine_mod_line_dp, R(24) * (1.0 - R(23)), rate(line_drives, first));
    engine_mod_line_dp = std::min(engine_mod_line_dp, 10.0);
    scale(engine_mod_ground_dp, R(21) * R(22), rate(b.gdp, first));
    engine_mod_ground_dp = std::min(engine_mod_ground_dp, 10.0);
    scale(engine_mod_sb_success, R(16), rate(b.sb, b.sb + b.cs));

    // Home runs and strikeouts are taken out of both rates because they have modifiers of their
    // own; left in, the same difference would be corrected twice.
    if (AB - K - HR != 0.0)
        scale(league_totals_mod_h, (H - HR) / (AB - K - HR), rate(b.h - b.hr, b.ab - b.k - b.hr));
    if (H != 0.0) {
        // Doubles and triples are compared as shares of hits, so a wrong number of hits alone does
        // not move them.
        scale(league_totals_mod_d, D / H, rate(b.d, b.h));
        scale(league_totals_mod_t, T / H, rate(b.t, b.h));
    }
    double correction = 1.0;
    // Half of the rating change is offset in the home run step. If average power rose by 10
    // percent and movement stayed, x is 0.1 and the correction is (1 / 1.1 + 1) * 0.5, about
    // 0.955; a rise in movement pushes it above 1. The tests for positive previous averages
    // protect the two divisions.
    if (year <= 2009 && recalc_ratings_from_stats != 0 && prev_avg_rating_power > 0 &&
        prev_avg_rating_movement > 0 && league_state != 3) {
        const double x =
            static_cast<double>(avg_rating_power - prev_avg_rating_power) / prev_avg_rating_power;
        const double y =
            static_cast<double>(avg_rating_movement - prev_avg_rating_movement) / prev_avg_rating_movement;
        if (1.0 + x - y != 0.0) correction = (1.0 / (1.0 + x - y) + 1.0) * 0.5;
    }
    if (b.hr > 0 && AB - K != 0.0)
        scale(league_totals_mod_hr, HR / (AB - K) * correction, rate(b.hr, b.ab - b.k));
    if (b.k > 0) scale(league_totals_mod_k, K / AB, rate(b.k, b.ab));
    if (b.bb > 0) scale(league_totals_mod_bb, BB / PA, rate(b.bb, b.pa));
    if (b.hp > 0) scale(league_totals_mod_hp, HP / PA, rate(b.hp, b.pa));
    // A season without errors has nothing to measure the error rate against.
    if (fielding.pct > 0.0 && fielding.pct < 1.0) scale(league_totals_mod_e, 1.0 - R(18), 1.0 - fielding.pct);

    // Errors by position are adjusted for a league without a parent, or with one that allows no
    // ghost players. A parent id that finds no league skips the step.
    const LEAGUE* parent = parent_league_id != 0 ? lookups().league(parent_league_id) : nullptr;
    if (real_fielding != nullptr &&
        (parent_league_id == 0 || (parent != nullptr && parent->allow_ghost_players == 0))) {
        for (int32_t n = 1; n <= 9; ++n) {
            // The three outfield positions are summed as one group and compared with the same
            // field 20. Position 1 uses field 21, and positions 2..6 use fields 15..19.
            scratch_fielding_totals =
                n >= 7 ? sum_world_fielding(*this, season, 7, 9) : sum_world_fielding(*this, season, n, n);
            // A position the season's row leaves empty has nothing to compare.
            const int32_t field = n == 1 ? 21 : n <= 6 ? n + 13 : 20;
            if (!real_fielding->has(field)) continue;
            const double real_pct = real_fielding->decimal(field);
            const double pct = scratch_fielding_totals.pct;
            if (pct > 0.0 && pct < 1.0) {
                // Error shares are compared, not fielding percentages: a real .970 against a
                // simulated .960 gives .030 / .040 = 0.75. A simulated percentage of 1 would
                // divide by zero and is excluded above.
                position_error_modifier[n] *= (1.0 - real_pct) / (1.0 - pct);
                position_error_modifier[n] = std::min(position_error_modifier[n], 10.0);
            }
        }
    }
    scratch_fielding_totals = FIELDING_STATS();
}
