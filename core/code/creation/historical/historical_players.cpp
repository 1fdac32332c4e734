// The players of a historical league: each player row of the record becomes a player with his real
// season lines, awards and All-Star selections, on the roster of his club of the season.
#include <algorithm>
#include <string>
#include <vector>

#include "creation/historical/historical_importer.h"
#include "database/database.h"
#include "development/league_creation_modifiers.h"
#include "development/player_generator.h"
#include "model/league/league.h"
#include "model/player/awards.h"
#include "model/player/fielding_from_stats.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/stats/player_line_sorting.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "zirk/calendar_date.h"

namespace {

constexpr int32_t HIDDEN_NUMBER_RANGE = 10000000;

// The nation names behind the record's abbreviations of a birth country.
const char* nation_of_country(const std::string& country) {
    if (country == "USA") return "The United States";
    if (country == "D.R.") return "Dominican Republic";
    if (country == "P.R.") return "Puerto Rico";
    if (country == "CAN") return "Canada";
    if (country == "V.I.") return "Virgin Islands";
    // Any other text is used as the nation's name as it stands. The pointer leads into the
    // caller's string and is good only as long as that string lives.
    return country.c_str();
}

// By the Gregorian rule 1900 is not a leap year, while 1904 and 2000 are.
bool is_leap(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t days_in_month(int32_t month, int32_t year) {
    static const int32_t days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 gets 31 days instead of reading past the table.
    if (month < 1 || month > 12) return 31;
    return month == 2 && is_leap(year) ? 29 : days[month - 1];
}

// A day past the end of its month is the month's last day.
void set_birth_date(CALENDAR_DATE& date, int32_t month, int32_t year, int32_t day) {
    // Only the upper end of the day is limited, so 31 April becomes 30 April. The caller has to
    // replace a day below 1 beforehand.
    if (year < 0) year = 0;
    date.set_date(month, year, std::min(day, days_in_month(month, year)));
}

// Reuses an entry with the same text, whatever kind it was added as; kind only decides where a new
// one goes: 0 first names, 1 last names, anything else nick names. Empty text gives null, and the
// caller then leaves the player's name alone.
PERSON_NAME* name_entry(DATABASE& database, const std::string& text, int32_t kind) {
    if (text.empty()) return nullptr;
    if (PERSON_NAME* entry = database.find_name(text.c_str())) return entry;
    if (kind == 0) return database.add_first_name(text.c_str());
    if (kind == 1) return database.add_last_name(text.c_str());
    return database.add_nick_name(text.c_str());
}

// Every ";" of the record's nick names becomes "/"; the text before the first "/" is the nick name.
std::string first_nick_name(std::string text) {
    // "Red;Lefty" becomes "Red/Lefty" and yields "Red". A text without a separator is returned
    // whole, and the word "NULL" counts as no nick name.
    std::replace(text.begin(), text.end(), ';', '/');
    const std::string first = text.substr(0, text.find('/'));
    return first == "NULL" ? std::string() : first;
}

// Languages follow from the nation, with a second one by chance: one in five in the United States
// and Canada, about half elsewhere on continent 4. The branches use up different numbers of random
// draws, so changing them also changes the draws that come after.
void add_languages(PLAYER& player, const NATION* nation) {
    if (nation == nullptr) return;
    const std::string name = nation->name.c_str();
    if (nation->continent_id == 4 && (name == "The United States" || name == "Canada")) {
        player.add_language(0);
        if (random_1_to_n(5) == 1) player.add_language(1);
    } else if (nation->continent_id == 4) {
        player.add_language(1);
        if (random_coin_flip()) player.add_language(0);
    } else if (name == "Japan") {
        player.add_language(2);
        if (random_percent_chance(50)) player.add_language(0);
    } else if (name == "South Korea") {
        player.add_language(3);
        if (random_coin_flip()) player.add_language(0);
    } else {
        player.add_language(0);
    }
}

// Narrows a record's number to the width of the field by keeping its low bits, with no limit
// applied: 300 stored in a uint8_t field becomes 44.
template <typename T>
T low_of_row(int32_t value) {
    return static_cast<T>(value);
}

}  // namespace

// The numbers are the usual scoring positions, 1 for "P" to 9 for "RF". Anything else, "OF" and an
// empty text included, gives 10. The match is exact, capitals included.
int32_t historical_position_number(const std::string& text) {
    static const char* const names[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (int32_t i = 0; i < 9; ++i)
        if (text == names[i]) return i + 1;
    return 10;
}

// Finds the club a season line belongs to, or 0 when the code names none. The 0 is remembered too,
// so a club added after the first lookup would not be seen.
int32_t HISTORICAL_IMPORTER::team_of_line(int32_t year, const std::string& code) const {
    // The clubs do not change while players are made: each season's code is looked up once.
    const auto key = std::make_pair(year, code);
    const auto found = line_teams_.find(key);
    if (found != line_teams_.end()) return found->second;
    const TEAM* team = target_.find_team_by_year_abbreviation(year, code.c_str(), league_id_, false);
    const int32_t id = team != nullptr ? team->team_id : 0;
    line_teams_.emplace(key, id);
    return id;
}

// The first row of the import season with stint 1 gives the code, and later calls change nothing.
// A player who moved during the season therefore joins his first club of that year. If no row
// gives a code, import_league_players retires him.
void HISTORICAL_IMPORTER::take_team_code(PLAYER& player, const HISTORICAL_ROW& row) {
    if (!player.club().historical_team_id.is_empty()) return;
    if (historical_int(row, 1) == options_.import_year && historical_int(row, 2) == 1)
        player.club().historical_team_id = historical_field(row, 3).c_str();
}

// Builds a new line that the caller must store or delete. An old row without strikeouts gets an
// estimate: in 1905, 400 at-bats and 100 hits leave 300 outs, and 300 * 0.146 rounds to 44.
BASIC_BATTING_STATS* HISTORICAL_IMPORTER::batting_line_of(const HISTORICAL_ROW& row) const {
    auto* line = new BASIC_BATTING_STATS;
    line->year = low_of_row<int16_t>(historical_int(row, 1));
    line->team_id = team_of_line(line->year, historical_field(row, 3));
    line->league_id = league_id_;
    line->level_id = 1;
    line->split_id = 1;
    line->g = low_of_row<int16_t>(historical_int(row, 5));
    line->ab = low_of_row<int16_t>(historical_int(row, 7));
    line->r = low_of_row<int16_t>(historical_int(row, 8));
    line->h = low_of_row<int16_t>(historical_int(row, 9));
    line->d = low_of_row<uint8_t>(historical_int(row, 10));
    line->t = low_of_row<uint8_t>(historical_int(row, 11));
    line->hr = low_of_row<uint8_t>(historical_int(row, 12));
    line->rbi = low_of_row<int16_t>(historical_int(row, 13));
    line->sb = low_of_row<int16_t>(historical_int(row, 14));
    line->cs = low_of_row<uint8_t>(historical_int(row, 15));
    line->bb = low_of_row<int16_t>(historical_int(row, 16));
    line->k = low_of_row<int16_t>(historical_int(row, 17));
    line->ibb = low_of_row<uint8_t>(historical_int(row, 18));
    line->hp = low_of_row<uint8_t>(historical_int(row, 19));
    line->sh = low_of_row<uint8_t>(historical_int(row, 20));
    line->sf = low_of_row<uint8_t>(historical_int(row, 21));
    line->gdp = low_of_row<uint8_t>(historical_int(row, 22));
    // The early record lacks strikeouts: estimated from the outs made.
    if (line->k == 0 && line->year <= 1912 && line->ab > line->h)
        line->k = low_of_row<int16_t>(round_to_int((line->ab - line->h) * 0.146));
    // Plate appearances are summed, not read: 400 at-bats, 40 walks, 5 hit by pitch, 3 sacrifice
    // flies and 2 sacrifice hits make 450.
    line->pa = low_of_row<int16_t>(line->hp + line->sf + line->sh + line->bb + line->ab);
    return line;
}

// The caller owns the new line, as with batting_line_of. Field 3 is read with the row's season to
// find the club, so the year must be set before the team.
BASIC_PITCHING_STATS* HISTORICAL_IMPORTER::pitching_line_of(const HISTORICAL_ROW& row) const {
    auto* line = new BASIC_PITCHING_STATS;
    line->year = low_of_row<int16_t>(historical_int(row, 1));
    line->team_id = team_of_line(line->year, historical_field(row, 3));
    line->league_id = league_id_;
    line->level_id = 1;
    line->split_id = 1;
    line->w = low_of_row<uint8_t>(historical_int(row, 5));
    line->l = low_of_row<uint8_t>(historical_int(row, 6));
    line->g = low_of_row<uint8_t>(historical_int(row, 7));
    line->gs = low_of_row<uint8_t>(historical_int(row, 8));
    line->cg = low_of_row<uint8_t>(historical_int(row, 9));
    line->sho = low_of_row<uint8_t>(historical_int(row, 10));
    line->s = low_of_row<uint8_t>(historical_int(row, 11));
    // The record gives outs, not innings: 200 outs become 66 innings and 2 thirds.
    const int32_t outs = historical_int(row, 12);
    line->ip = low_of_row<int16_t>(outs / 3);
    line->ipf = low_of_row<uint8_t>(outs % 3);
    line->ha = low_of_row<int16_t>(historical_int(row, 13));
    line->er = low_of_row<int16_t>(historical_int(row, 14));
    line->hra = low_of_row<uint8_t>(historical_int(row, 15));
    line->bb = low_of_row<int16_t>(historical_int(row, 16));
    line->k = low_of_row<int16_t>(historical_int(row, 17));
    line->iw = low_of_row<uint8_t>(historical_int(row, 20));
    line->wp = low_of_row<uint8_t>(historical_int(row, 21));
    line->hp = low_of_row<uint8_t>(historical_int(row, 22));
    line->bk = low_of_row<uint8_t>(historical_int(row, 23));
    line->bf = low_of_row<int16_t>(historical_int(row, 24));
    line->gf = low_of_row<uint8_t>(historical_int(row, 25));
    line->r = low_of_row<int16_t>(historical_int(row, 26));
    line->sh = low_of_row<uint8_t>(historical_int(row, 27));
    line->sf = low_of_row<uint8_t>(historical_int(row, 28));
    line->dp = low_of_row<uint8_t>(historical_int(row, 29));
    line->fb = low_of_row<int16_t>(historical_int(row, 30));
    line->gb = low_of_row<int16_t>(historical_int(row, 31));
    // Without a count of batters faced, it is put together from the outs, the hits and the batters
    // put on base.
    if (line->bf == 0) line->bf = low_of_row<int16_t>(line->ip * 3 + line->hp + line->iw + line->ipf + line->bb + line->ha);
    // With the estimate above, this comes down to outs plus hits: 66 innings, 2 thirds and 60 hits
    // give 260 at-bats.
    line->ab = low_of_row<int16_t>(line->bf - line->hp - line->iw - line->bb);
    return line;
}

// A fielding line of the row's counts, each taken at the share; outs beyond innings as innings and thirds, and
// eight innings a game when the record has no outs.
BASIC_FIELDING_STATS* HISTORICAL_IMPORTER::fielding_line_of(const HISTORICAL_ROW& row, int32_t position, double share,
                                                            int32_t games) const {
    auto* line = new BASIC_FIELDING_STATS;
    // Each count is rounded by itself, so the parts of a shared row need not add up to it: 10
    // putouts over three equal shares give 3 + 3 + 3 = 9.
    auto part = [&](int32_t column) { return low_of_row<int16_t>(round_to_int(historical_int(row, column) * share)); };
    line->year = low_of_row<int16_t>(historical_int(row, 1));
    line->team_id = team_of_line(line->year, historical_field(row, 3));
    line->league_id = league_id_;
    line->level_id = 1;
    line->split_id = 0;
    line->position = low_of_row<int16_t>(position);
    line->g = low_of_row<int16_t>(games);
    line->gs = part(7);
    // The share is applied to the outs before they are split, which keeps the thirds between 0 and
    // 2. Of 100 outs, a share of 0.5 gives 50, or 16 innings and 2 thirds.
    const int32_t outs = round_to_int(historical_int(row, 8) * share);
    line->ip = low_of_row<int16_t>(outs / 3);
    line->ipf = low_of_row<int16_t>(outs % 3);
    line->po = part(9);
    line->a = part(10);
    line->e = part(11);
    line->dp = part(12);
    line->pb = part(13);
    // Chances are summed from the rounded counts, so the total always agrees with the putouts,
    // assists and errors of the same line.
    line->tc = low_of_row<int16_t>(line->po + line->a + line->e);
    if (line->ip == 0) line->ip = low_of_row<int16_t>(line->g * 8);
    return line;
}

// Adds to the database's running event totals; lines of any other season are ignored.
void HISTORICAL_IMPORTER::count_season_events(SIMULATION_TALLY kind, int32_t year, int32_t count) {
    if (year == options_.import_year) target_.simulation_tallies.events[kind] += static_cast<uint32_t>(count);
}

// Puts each batting row into two lists, and with neutralized_ set reads the second table into a
// third. historical_id must already be set, since the rows are found by it.
void HISTORICAL_IMPORTER::import_batting_lines(PLAYER& player) {
    const std::string id = player.historical_id.c_str();
    const HISTORICAL_ROW_LIST& batting = rows_[HISTORICAL_BATTING];
    for (int32_t index : batting.of_player(id)) {
        const HISTORICAL_ROW& row = batting.rows[static_cast<size_t>(index)];
        take_team_code(player, row);
        BASIC_BATTING_STATS* line = batting_line_of(row);
        count_season_events(TALLY_INTENTIONAL_WALK, line->year, line->ibb);
        // The real list gets its own copy, because create_player later deletes lines from the
        // season list and the real ones must outlast that.
        player.lists_part().real_batting_lines.add(new BASIC_BATTING_STATS(*line));
        player.lists_part().season_batting_lines.add(line);
    }
    if (neutralized_ == 0) return;
    const HISTORICAL_ROW_LIST& second = rows_[HISTORICAL_BATTING2];
    // The second table can still supply the club code when the first one had no row with stint 1
    // for the season.
    for (int32_t index : second.of_player(id)) {
        take_team_code(player, second.rows[static_cast<size_t>(index)]);
        BASIC_BATTING_STATS* line = batting_line_of(second.rows[static_cast<size_t>(index)]);
        count_season_events(TALLY_INTENTIONAL_WALK, line->year, line->ibb);
        player.lists_part().neutralized_batting_lines.add(line);
    }
}

// Follows the same path as the batting lines and runs after them, so a pitching row gives the club
// code only when no batting row did.
void HISTORICAL_IMPORTER::import_pitching_lines(PLAYER& player) {
    const std::string id = player.historical_id.c_str();
    const HISTORICAL_ROW_LIST& pitching = rows_[HISTORICAL_PITCHING];
    for (int32_t index : pitching.of_player(id)) {
        const HISTORICAL_ROW& row = pitching.rows[static_cast<size_t>(index)];
        take_team_code(player, row);
        BASIC_PITCHING_STATS* line = pitching_line_of(row);
        count_season_events(TALLY_WILD_PITCH, line->year, line->wp);
        count_season_events(TALLY_BALK, line->year, line->bk);
        player.lists_part().real_pitching_lines.add(new BASIC_PITCHING_STATS(*line));
        player.lists_part().season_pitching_lines.add(line);
    }
    if (neutralized_ == 0) return;
    const HISTORICAL_ROW_LIST& second = rows_[HISTORICAL_PITCHING2];
    for (int32_t index : second.of_player(id)) {
        take_team_code(player, second.rows[static_cast<size_t>(index)]);
        BASIC_PITCHING_STATS* line = pitching_line_of(second.rows[static_cast<size_t>(index)]);
        count_season_events(TALLY_WILD_PITCH, line->year, line->wp);
        count_season_events(TALLY_BALK, line->year, line->bk);
        player.lists_part().neutralized_pitching_lines.add(line);
    }
}

// Turns each fielding row into lines for single positions, shares out the general outfield rows,
// then reads the second table for the rating factors and the player's main position.
void HISTORICAL_IMPORTER::import_fielding_lines(PLAYER& player) {
    const std::string id = player.historical_id.c_str();
    const HISTORICAL_ROW_LIST& outfield = rows_[HISTORICAL_FIELDING_OF];
    const HISTORICAL_ROW_LIST& fielding = rows_[HISTORICAL_FIELDING];
    // Stores an independent copy in the real list and the line itself in the season list, which is
    // trimmed once the fielding ratings are done.
    auto keep = [&](BASIC_FIELDING_STATS* line) {
        player.lists_part().real_fielding_lines.add(new BASIC_FIELDING_STATS(*line));
        player.lists_part().season_fielding_lines.add(line);
    };
    for (int32_t index : fielding.of_player(id)) {
        const HISTORICAL_ROW& row = fielding.rows[static_cast<size_t>(index)];
        // A row marked "OF" names no single position and would come out as 10, so it takes the
        // other path below.
        if (historical_field(row, 5) != "OF") {
            BASIC_FIELDING_STATS* line =
                fielding_line_of(row, historical_position_number(historical_field(row, 5)), 1.0, historical_int(row, 6));
            // The passed balls of a line of one row count; the shares of an outfield row do not.
            count_season_events(TALLY_PASSED_BALL, line->year, line->pb);
            keep(line);
            continue;
        }
        // An outfield row is shared out by the games at each outfield position of its season and stint.
        for (int32_t of_index : outfield.of_player(id)) {
            const HISTORICAL_ROW& split = outfield.rows[static_cast<size_t>(of_index)];
            // Season and stint must both agree, since a player with two clubs in a year has a row
            // for each. An outfield row without a partner here yields no line at all.
            if (historical_int(split, 1) != historical_int(row, 1) || historical_int(split, 2) != historical_int(row, 2))
                continue;
            // A row without games takes the shares from the outfield row's own games.
            int32_t games = historical_int(row, 6);
            if (games <= 0) games = historical_int(split, 3) + historical_int(split, 4) + historical_int(split, 5);
            for (int32_t k = 0; k < 3; ++k) {
                const int32_t at = historical_int(split, 3 + k);
                // Positions he did not play get no line, and the test on games also guards the
                // division below.
                if (at <= 0 || games <= 0) continue;
                // With 100 games, 60 in left and 40 in centre, the row becomes a line at position
                // 7 with share 0.6 and one at 8 with share 0.4; 200 putouts turn into 120 and 80.
                keep(fielding_line_of(row, 7 + k, static_cast<double>(at) / games, at));
            }
        }
    }
    const HISTORICAL_ROW_LIST& second = rows_[HISTORICAL_FIELDING2];
    // Unlike batting and pitching, this second table is read whatever neutralized_ says, because
    // the player's position is always taken from its lines.
    for (int32_t index : second.of_player(id)) {
        const HISTORICAL_ROW& row = second.rows[static_cast<size_t>(index)];
        BASIC_FIELDING_STATS* line =
            fielding_line_of(row, historical_position_number(historical_field(row, 5)), 1.0, historical_int(row, 6));
        count_season_events(TALLY_PASSED_BALL, line->year, line->pb);
        player.lists_part().neutralized_fielding_lines.add(line);
        // Position 10 stands for no single fielding spot, so such a line stays in the list but
        // gets no ratings record.
        if (line->position >= 10) continue;
        auto* real = new REAL_FIELDING_RATINGS;
        real->year = line->year;
        real->position = static_cast<uint8_t>(line->position);
        real->games = low_of_row<int16_t>(historical_int(row, 8));
        // The fields do not follow the order of the factors: factor_3 comes from field 22,
        // factor_4 from 21 and factor_5 from 20.
        real->factor_1 = std::atof(historical_field(row, 18).c_str());
        real->factor_2 = std::atof(historical_field(row, 19).c_str());
        real->factor_3 = std::atof(historical_field(row, 22).c_str());
        real->factor_4 = std::atof(historical_field(row, 21).c_str());
        real->factor_5 = std::atof(historical_field(row, 20).c_str());
        // The share of chances handled without an error: 200 chances with 5 errors give 0.975. A
        // line without chances gets 0.
        real->factor_6 = line->tc > 0 ? static_cast<double>(line->tc - line->e) / line->tc : 0.0;
        player.club().real_fielding_ratings.add(real);
    }
    // The first position: the most games of the second set's lines, the lowest position winning a tie.
    player.position =
        static_cast<uint8_t>(most_played_position(player.lists().neutralized_fielding_lines, 10));
}

// Sums the games by position and returns the position with the most, or 0 when no line in range
// has games. A negative season counts all years. With 40 games each at second base and shortstop
// the answer is 4, as a later position must have strictly more to win.
int32_t most_played_position(const PTRARRAY& fielding_lines, int32_t last_position, int32_t season) {
    int32_t games[11] = {};
    for (int32_t i = 0; i < fielding_lines.get_count(); ++i) {
        const auto* line = fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        if (season >= 0 && line->year != season) continue;
        // The second limit of 10 protects the array of 11 even if the caller passes a higher
        // last_position.
        if (line->position >= 1 && line->position <= last_position && line->position <= 10) games[line->position] += line->g;
    }
    int32_t best = 0;
    for (int32_t p = 1; p <= last_position && p <= 10; ++p)
        if (games[p] > (best == 0 ? 0 : games[best])) best = p;
    return best;
}

// Adds awards first and All-Star selections second, each dated to a fixed month: 11 for awards and
// 7 for All-Star games.
void HISTORICAL_IMPORTER::import_player_awards(PLAYER& player) {
    const std::string id = player.historical_id.c_str();
    const bool keep_season = options_.keep_season_stats != 0;
    auto add = [&](int32_t kind, int32_t year, const std::string& league, int32_t position, int32_t month) {
        auto* award = new PLAYER_AWARD;
        award->league_id = league_id_;
        // Only "NL" leads to sub-league 1; every other league text counts as 0, the American side
        // of create_league_structure.
        award->sub_league_id = league == "NL" ? 1 : 0;
        award->award_id = static_cast<uint8_t>(kind);
        award->year = low_of_row<int16_t>(year);
        award->season = low_of_row<int16_t>(year);
        award->position = static_cast<uint8_t>(position);
        award->day = 1;
        award->month = static_cast<uint8_t>(month);
        player.lists_part().awards.add(award);
    };
    const HISTORICAL_ROW_LIST& awards = rows_[HISTORICAL_AWARDS];
    for (int32_t index : awards.of_player(id)) {
        const HISTORICAL_ROW& row = awards.rows[static_cast<size_t>(index)];
        const int32_t kind = historical_award_id(historical_field(row, 1));
        const int32_t year = historical_int(row, 2);
        // Skips awards historical_award_id does not know. Those of the import season or later stay
        // out unless season statistics are kept, so that a season about to be played does not
        // start with its prizes given away.
        if (kind == 0 || (year >= options_.import_year && !keep_season)) continue;
        const std::string& position_text = historical_field(row, 5);
        // A general outfielder is recorded as a centre fielder, 8. The remainder turns the 10 of
        // an unknown or blank position into 0 and leaves 1 to 9 as they are.
        const int32_t position = position_text == "OF" ? 8 : historical_position_number(position_text) % 10;
        add(kind, year, historical_field(row, 3), position, 11);
    }
    const HISTORICAL_ROW_LIST& stars = rows_[HISTORICAL_ALLSTAR];
    for (int32_t index : stars.of_player(id)) {
        const HISTORICAL_ROW& row = stars.rows[static_cast<size_t>(index)];
        const int32_t year = historical_int(row, 1);
        if (year >= options_.import_year && !keep_season) continue;
        add(9, year, historical_field(row, 2), 0, 7);
    }
}

const char* const HISTORICAL_PITCHING_AWARD_CODE = "Cy Young Award";

// The match is on the exact text, and 0 tells import_player_awards to skip the row.
int32_t historical_award_id(const std::string& text) {
    if (text == "MVP") return 5;
    if (text == HISTORICAL_PITCHING_AWARD_CODE) return 4;
    if (text == "Rookie of the Year") return 6;
    if (text == "Gold Glove") return 7;
    return 0;
}

// Fills in the personal data of one row and replaces what is missing with defaults or random
// values. The order of the random draws is part of the result: moving one changes the values of
// every draw after it.
void read_historical_person(DATABASE& database, PLAYER& person, const HISTORICAL_ROW& row, int32_t season) {
    PLAYER* player = &person;
    player->historical_id = historical_field(row, 1).c_str();

    // Birth date and age.
    int32_t year = historical_int(row, 4);
    int32_t month = historical_int(row, 5);
    int32_t day = historical_int(row, 6);
    // 29 February is moved to the 28th in every year, leap years included.
    if (day == 29 && month == 2) {
        day = 28;
    } else if (day < 1) {
        // A random day goes no higher than 27, which exists in every month.
        day = random_1_to_n(27);
        if (month < 1) month = random_1_to_n(12);
    }
    // A player without a birth year is taken to be born 28 years before the season, so 1922 for
    // the season 1950.
    if (year < 1) year = season - 28;
    set_birth_date(player->date_of_birth, month, year, day);
    // The age is counted to 1 January of the season, not to the date in the world.
    CALENDAR_DATE new_year;
    new_year.set_date(1, season < 0 ? 0 : season, 1);
    player->age = low_of_row<int16_t>(CALENDAR_DATE::get_years_between(player->date_of_birth, new_year));

    // Names.
    if (PERSON_NAME* first = name_entry(database, historical_field(row, 16), 0)) {
        // The pointer and the id must name the same entry, so they are set together, here and for
        // the other two names.
        player->first_name = first;
        player->first_name_id = first->id;
    }
    if (PERSON_NAME* last = name_entry(database, historical_field(row, 17), 1)) {
        player->last_name = last;
        player->last_name_id = last->id;
    }
    if (PERSON_NAME* nick = name_entry(database, first_nick_name(historical_field(row, 20)), 2)) {
        player->nick_name = nick;
        player->nick_name_id = nick->id;
    }

    // Nation, birth city and languages.
    player->nation_id = database.get_nation_id(nation_of_country(historical_field(row, 7)));
    // An unknown country falls back to the United States. The city is looked up only when that
    // gives a nation, since the lookup needs its id.
    if (player->nation_id == 0) player->nation_id = database.get_nation_id("The United States");
    if (player->nation_id != 0) player->city_of_birth_id = database.get_city_id(historical_field(row, 9).c_str(), player->nation_id);
    add_languages(*player, database.find_nation(player->nation_id));

    // A random uniform number (the record's of the season replaces it).
    player->uniform_number = static_cast<uint8_t>(random_1_to_n(99));
    // The five hidden numbers, in the random generator's order.
    player->personal_number_c = random_1_to_n(HIDDEN_NUMBER_RANGE);
    player->personal_number_d = random_1_to_n(HIDDEN_NUMBER_RANGE);
    player->personal_number_a = random_1_to_n(HIDDEN_NUMBER_RANGE);
    player->personal_number_b = random_1_to_n(HIDDEN_NUMBER_RANGE);
    player->personal_number_e = random_1_to_n(HIDDEN_NUMBER_RANGE);

    // Body, bats and throws: a batter the record gives no side (or both) is a switch hitter, a thrower of no
    // known hand right-handed.
    const int32_t inches = historical_int(row, 22);
    // Height is turned from inches into centimetres, and a missing one counts as 72 inches: 72 *
    // 2.54 = 182.88, stored as 183.
    player->height = low_of_row<int16_t>(round_to_int((inches > 0 ? inches : 72) * 2.54));
    const int32_t pounds = historical_int(row, 21);
    // Weight stays in pounds, with 190 for a missing value.
    player->weight = low_of_row<int16_t>(pounds > 0 ? pounds : 190);
    const std::string& bats = historical_field(row, 23);
    player->bats = bats == "L" ? 2 : bats == "R" ? 1 : 3;
    player->throws = historical_field(row, 24) == "L" ? 2 : 1;
}

// Makes one player from his master row. The personal data comes first because the other tables are
// searched by his historical_id, and the statistics lines are in place before the roles and
// ratings are worked out.
PLAYER* HISTORICAL_IMPORTER::create_player(const HISTORICAL_ROW& row) {
    WORLD& world = *target_.world;
    const int32_t year0 = options_.import_year;
    auto* player = new PLAYER;
    player->experience = 0;
    read_historical_person(target_, *player, row, year0);
    // An age below 15 is not believed. The birth year moves to 21 years before the world's current
    // year; month and day stay, but the day is checked again for the new year. The age is then
    // counted to the world's current date.
    if (player->age < 15) {
        set_birth_date(player->date_of_birth, player->date_of_birth.month, world.current_date.year - 21,
                       player->date_of_birth.day);
        player->age = low_of_row<int16_t>(CALENDAR_DATE::get_years_between(player->date_of_birth, world.current_date));
    }
    // Uniform number: the record's of the season, else the random one.
    const HISTORICAL_ROW_LIST& numbers = rows_[HISTORICAL_UNI_NUMBERS];
    for (int32_t index : numbers.of_player(player->historical_id.c_str())) {
        const HISTORICAL_ROW& number = numbers.rows[static_cast<size_t>(index)];
        // The first row of the import season wins. Without one, the random number drawn earlier
        // stays.
        if (historical_int(number, 1) != year0) continue;
        player->uniform_number = static_cast<uint8_t>(historical_int(number, 2));
        break;
    }

    // The player joins the database before his lines are read, and those steps then work on the
    // same object.
    target_.add_player(player);
    import_batting_lines(*player);
    import_pitching_lines(*player);
    import_fielding_lines(*player);
    import_player_awards(*player);
    compute_pitcher_role_and_stamina(*player);
    read_pitch_talents(*player, row);
    compute_potential_ratings(*player);
    compute_current_ratings(*player);
    const LEAGUE* target_league = target_.get_league(target_league_id);
    // Without a target league the default modifiers are used, so the generators below have values
    // either way.
    const CREATION_MODIFIERS modifiers =
        target_league != nullptr ? league_creation_modifiers(*target_league) : CREATION_MODIFIERS();
    generate_player_running_ratings(*player, modifiers);
    generate_player_injury_proneness(*player, true);
    compute_running_ratings(*player);
    generate_pitcher_role_values(*player, modifiers, false);
    generate_person_personality(*player);
    player->draft_league_id = target_league_id;

    // The career lines end before the season (with it when its statistics are kept).
    const bool keep_season = options_.keep_season_stats != 0;
    // With 1950 as the import season, 1949 stays, 1951 goes, and 1950 stays only when season
    // statistics are kept.
    auto beyond = [&](int32_t line_year) { return line_year > year0 || (line_year == year0 && !keep_season); };
    // Walks backward, because removing an entry shifts those after it. The line is deleted as
    // well, since its copy in the real list is a separate object. Fielding lines are not trimmed
    // here: import_league_players still needs those of the season.
    for (int32_t i = player->lists().season_batting_lines.get_count() - 1; i >= 0; --i) {
        auto* line = player->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i);
        if (!beyond(line->year)) continue;
        player->lists_part().season_batting_lines.remove_at(i);
        delete line;
    }
    for (int32_t i = player->lists().season_pitching_lines.get_count() - 1; i >= 0; --i) {
        auto* line = player->lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
        if (!beyond(line->year)) continue;
        player->lists_part().season_pitching_lines.remove_at(i);
        delete line;
    }
    player->facial_type = year0 - player->experience < 1947 ? 4 : 0;
    // The rows came in the files' order; the lines go in the order a load gives them.
    if (PLAYER_STATS_LISTS* lists = player->find_lists_part()) sort_season_lines_by_year(*lists);
    return player;
}

// Works in two passes: first every player is created and placed, then the fielding ratings follow,
// because they compare each player with the totals of all. It returns true in every case; without
// a target league there are no clubs to place anyone with.
bool HISTORICAL_IMPORTER::import_league_players() {
    LEAGUE* league = target_.get_league(target_league_id);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; league != nullptr && i < target_.teams.get_count(); ++i) {
        TEAM* team = target_.teams.get_as<TEAM>(i);
        // Only active clubs of the target league can receive players.
        if (team != nullptr && team->league_id == league->league_id && team->inactive == 0) teams.push_back(team);
    }
    const std::vector<HISTORICAL_ROW>& rows = rows_[HISTORICAL_MASTER].rows;
    // The number of steps is a tenth of the rows, which matches the loop below moving the bar on
    // every tenth player.
    ui_services().show_progress_dialog("Please wait...", "Importing Players", static_cast<int32_t>(rows.size() / 10), false);
    for (size_t i = 0; i < rows.size(); ++i) {
        PLAYER* player = create_player(rows[i]);
        created_.push_back(player);
        // Every player starts as a free agent, and the flag is tested again after the search for a
        // club. Whoever still has it there is given the new league as his last one.
        player->free_agent = 1;
        for (TEAM* team : teams) {
            // The club is found by comparing its abbreviation with the code take_team_code stored;
            // the first match takes the player and ends the search.
            if (std::string(team->abbr.c_str()) != player->club().historical_team_id.c_str()) continue;
            team->put_player_on_roster(*player);
            break;
        }
        if (player->free_agent != 0) player->last_league_id = target_league_id;
        if (player->club().historical_team_id.is_empty()) {
            // Without a club code for the season the player is retired and leaves the active list,
            // but he stays in created_, so the later loops must skip him.
            player->retired = 1;
            for (int32_t a = target_.active_players.get_count() - 1; a >= 0; --a)
                if (target_.active_players.get(a) == player) target_.active_players.remove_at(a);
        }
        if (i % 10 == 0) ui_services().step_progress_dialog();
    }
    ui_services().close_progress_dialog();
    ui_services().show_progress_dialog("Please wait...", "Calculating Player Ratings", 0, false);
    // The fielding of the season by position, which the players' fielding ratings are measured against.
    for (PLAYER* player : created_) {
        if (player->retired != 0) continue;
        for (int32_t i = 0; i < player->lists().season_fielding_lines.get_count(); ++i) {
            const auto* line = player->lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
            // Positions 0 to 10 are accepted as indexes of position_fielding_. Only the import
            // season counts, which is why create_player must leave its fielding lines in place.
            if (line->year == options_.import_year && line->position >= 0 && line->position < 11)
                position_fielding_[line->position].add_basic_fielding_stats(*line);
        }
    }
    // This needs its own loop: compute_imported_fielding_ratings can delete a player's lines of
    // the season, so the totals must be complete before the first call.
    for (PLAYER* player : created_)
        if (player->retired == 0) compute_imported_fielding_ratings(*player);
    ui_services().close_progress_dialog();
    return true;
}

void HISTORICAL_IMPORTER::compute_imported_fielding_ratings(PLAYER& player) {
    // The ratings come before the trimming, as the lines of the import season may be deleted just
    // below.
    compute_fielding_ratings_from_stats(player, options_.import_year, options_.fielding_basis, neutralized_ != 0,
                                        position_fielding_);
    const bool keep_season = options_.keep_season_stats != 0;
    for (int32_t i = player.lists().season_fielding_lines.get_count() - 1; i >= 0; --i) {
        auto* line = player.lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        // Keeps the same lines as the rule in create_player: earlier seasons always, the import
        // season only with its statistics kept, later ones never. The loop runs backward so that a
        // removal does not shift lines still to be visited.
        if (line->year < options_.import_year || (line->year == options_.import_year && keep_season)) continue;
        player.lists_part().season_fielding_lines.remove_at(i);
        delete line;
    }
}
