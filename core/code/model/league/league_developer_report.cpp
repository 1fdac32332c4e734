// LEAGUE: the developer report of a season's close: the league's rating levels and averages, the ages of
// its players, the teams' markets, fans and owners, and the staff fired since the last report, appended to
// "league_dev_<id>.txt" in the world's folder when the developer tools are on.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "model/league/league.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/world/text_log_services.h"

namespace {

// Position abbreviations of the report's codes 1..13.
const char* const REPORT_POSITIONS[] = {"",   "P",  "C",  "1B", "2B", "3B", "SS",
                                        "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
// The name table has an empty entry 0, so a code is its own index. This must not exceed the last
// index of the table, 13.
constexpr int32_t REPORT_LAST_ROLE = 13;
// Codes 1 to 9 are the pitcher and the fielders; DH and the pitching roles SP, MR and CL come
// after them and get no fielding line.
constexpr int32_t REPORT_LAST_FIELD_POSITION = 9;

// The attribute makes the compiler check the arguments from the third on against the format in the
// second. It sits on a separate declaration because GCC does not accept it in this place on a
// definition.
void add_line(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void add_line(std::string& out, const char* format, ...) {
    // Longer text is cut to 255 characters, still terminated, so a new report line must stay below
    // that length or be split into several calls.
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    out += buffer;
}

// An average over nothing is reported as 0.
double average(double sum, int32_t count) { return count > 0 ? sum / count : 0.0; }

}  // namespace

// Builds the whole text in memory and appends it with one call at the end, so repeated reports
// accumulate in the league's file. Although const for the league, it has an effect outside it: for
// a league without a parent it resets the shared count of fired staff. The age sums and counts
// come from the caller.
void LEAGUE::write_developer_report(const DEVELOPER_REPORT_AGES& ages) const {
    std::string out;
    add_line(out, "\n\nYear %d:\n\n", static_cast<int>(season_year));
    for (int32_t code = 1; code <= REPORT_LAST_ROLE; ++code)
        add_line(out, "Overall Value %s: %d\n", REPORT_POSITIONS[code], position_rating_levels[0][code]);
    // Same codes as the loop above, but from row 1 of the rating levels instead of row 0.
    for (int32_t code = 1; code <= REPORT_LAST_ROLE; ++code)
        add_line(out, "Overall Stats Value %s: %d\n", REPORT_POSITIONS[code], position_rating_levels[1][code]);
    add_line(out, "\nAverage contact: %d\n", static_cast<int>(avg_rating_contact));
    add_line(out, "Average gap: %d\n", static_cast<int>(avg_rating_gap));
    add_line(out, "Average power: %d\n", static_cast<int>(avg_rating_power));
    add_line(out, "Average eye: %d\n", static_cast<int>(avg_rating_eye));
    add_line(out, "Average strikeouts: %d\n\n", static_cast<int>(avg_rating_strikeouts));
    // The babip average is kept in avg_rating_extra3.
    add_line(out, "Average babip: %d\n\n", static_cast<int>(avg_rating_extra3));
    add_line(out, "Average stuff: %d\n", static_cast<int>(avg_rating_stuff));
    add_line(out, "Average movement: %d\n", static_cast<int>(avg_rating_movement));
    add_line(out, "Average control: %d\n\n", static_cast<int>(avg_rating_control));
    for (int32_t code = 1; code <= REPORT_LAST_FIELD_POSITION; ++code)
        add_line(out, "Overall Fielding %s: %d\n", REPORT_POSITIONS[code], static_cast<int>(avg_rating_fielding[code]));
    add_line(out, "\nAverage age: %.2f\n", avg_rating_age);
    // A league with no pitchers prints 0.00 here, because average() tests the count before
    // dividing.
    add_line(out, "\nAverage Pi: %.2f\n", average(ages.pitcher_age_sum, ages.pitchers));
    add_line(out, "\nAverage Ba: %.2f\n", average(ages.other_age_sum, ages.others));

    PTRARRAY teams{0, 0};
    get_teams(teams);
    // The sums are doubles so that the averages keep their fractions; integer sums would be
    // divided as integers.
    double market_sum = 0, loyalty_sum = 0, fan_sum = 0, modifier_sum = 0, score_sum = 0, mood_sum = 0;
    int32_t team_count = 0;
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        const TEAM* team = teams.get_as<TEAM>(t);
        if (team == nullptr) continue;
        // Counted after the null test, so an empty slot does not pull the averages down.
        ++team_count;
        market_sum += team->finances.market;
        loyalty_sum += team->finances.fan_loyalty;
        int32_t fans = team->finances.fan_interest + team->finances.fan_modifier;
        // Interest and modifier together are held to 1..100 for each team before summing: 95 + 10
        // counts as 100, and 5 - 10 counts as 1. The modifier is also summed on its own without
        // limits, so the two printed averages need not add up to the average interest.
        fans = fans < 1 ? 1 : (fans > 100 ? 100 : fans);
        fan_sum += fans;
        modifier_sum += team->finances.fan_modifier;
        score_sum += team->get_season_score();
        mood_sum += team->get_owner_satisfaction();
    }
    add_line(out, "\nAverage Market: %.2f\n", average(market_sum, team_count));
    add_line(out, "\nAverage Loyalty: %.2f\n", average(loyalty_sum, team_count));
    add_line(out, "\nAverage Fan: %.2f\n", average(fan_sum, team_count));
    add_line(out, "\nAverage Fan Mod: %.2f\n", average(modifier_sum, team_count));
    add_line(out, "\nAverage Season Score: %.2f\n", average(score_sum, team_count));
    add_line(out, "\nAverage Owner Mood: %.2f\n", average(mood_sum, team_count));
    // The staff fired since the last top league's report; a top league's report starts the count anew.
    add_line(out, "\nFired Major: %d\n", static_cast<int>(player_services().staff_firings(false)));
    add_line(out, "\nFired Minor: %d\n", static_cast<int>(player_services().staff_firings(true)));
    // Comes after both counts have been read, or they would print as 0. A league with a parent
    // leaves the counts running, so the order in which leagues report decides which firings each
    // one shows.
    if (parent_league_id == 0) player_services().reset_staff_firings();

    // The name takes at most 27 bytes, even with the longest int as the id.
    char name[48];
    std::snprintf(name, sizeof name, "league_dev_%d.txt", static_cast<int>(league_id));
    text_logs().append_to_world_file(name, out.c_str());
}
