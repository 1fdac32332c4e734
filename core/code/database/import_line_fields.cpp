// The fields of the imported player and coach lines.
#include "database/import_line_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "database/database.h"
#include "database/money_bounds.h"
#include "model/league/league.h"
#include "model/contracts/contract.h"
#include "model/league/league_records.h"
#include "model/person/person.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/text_fields.h"
#include "zirk/calendar_date.h"

namespace {

// Checks the texts of imported player and coach lines in two stages and words the refusals. The
// first stage holds each field to the kind and range its table gives, without looking at a world.
// The second, check_in_world, compares the fields with the loaded world and with each other, and
// applies a rule only where a field it concerns is edited. Both return an empty string for a line
// that passes, or a message for the first field that fails, whereas salaries_above gathers all its
// remarks in a list. Fields are addressed by 0-based index throughout, so the tables and the two
// layouts must change together. The second stage reads an unparsable number as 0, so it relies on
// the first having passed.
enum class IMPORT_FIELD_KIND : uint8_t {
    TEXT,     // anything
    ID,       // the record's id, checked by the reader's own rule
    WHOLE,    // a whole number from low to high
    DECIMAL,  // a decimal number (".265", "1.0500") from low to high
    // A birth year from low to high, or 0 when the two fields before it (the day and the month) are 0 or
    // empty too: a birth date nobody knows.
    BIRTH_YEAR,
};

// One column of a line. The bounds are inclusive, and they are whole numbers even for DECIMAL,
// where they are converted to double for the comparison. TEXT and ID never read them, which is why
// those entries carry 0 and 0.
struct IMPORT_FIELD {
    const char* name;  // as the file's header names it
    IMPORT_FIELD_KIND kind;
    int64_t low;
    int64_t high;
};

using K = IMPORT_FIELD_KIND;

// The upper end of an id that will be narrowed to int32_t. It judges the size alone; whether such
// a team, nation or city exists is asked in check_in_world.
constexpr int64_t ANY_ID = std::numeric_limits<int32_t>::max();
// Salaries are narrowed to int32_t too, when one is written out as money.
constexpr int64_t MONEY = std::numeric_limits<int32_t>::max();
// A person's birth year: the earliest worlds start in 1800 with players born a few decades before.
constexpr int64_t BIRTH_YEAR_LOW = 1700;
constexpr int64_t BIRTH_YEAR_HIGH = 3000;
// The at-bats of a season line: no season holds more (an expected line is a season's).
constexpr int64_t SEASON_AT_BATS = 1000;

constexpr IMPORT_FIELD text(const char* name) { return {name, K::TEXT, 0, 0}; }
constexpr IMPORT_FIELD whole(const char* name, int64_t low, int64_t high) { return {name, K::WHOLE, low, high}; }
// A rating stored in a byte: the editor's range.
constexpr IMPORT_FIELD rating(const char* name) { return whole(name, 0, 255); }
constexpr IMPORT_FIELD flag(const char* name) { return whole(name, 0, 1); }
constexpr IMPORT_FIELD money(const char* name) { return whole(name, 0, MONEY); }

// clang-format off
constexpr IMPORT_FIELD PLAYER_FIELDS[PLAYER_LINE_FIELDS] = {
    {"Player ID", K::ID, 0, 0}, flag("deleted"), whole("Team ID", 0, ANY_ID), text("Team Name"),
    text("LastName"), text("FirstName"), text("NickName"), whole("UniformNumber", 0, 255),
    whole("DayOB", 0, 31), whole("MonthOB", 0, 12), {"YearOB", K::BIRTH_YEAR, BIRTH_YEAR_LOW, BIRTH_YEAR_HIGH},
    whole("NationalityID", 0, ANY_ID), text("Nation"), whole("CityID", 0, ANY_ID), text("City"),
    whole("facial_type", 0, PERSON_MAX_FACIAL_TYPE), whole("Height (cm)", 0, 255), whole("Weight (lb)", 0, 32767),
    whole("Bats", 0, 3), whole("Throws", 0, 2), whole("Position", 0, 13),
    whole("ML Service", 0, 32767), whole("40 man roster service", 0, 32767), whole("pro years", 0, 255),
    whole("options used", 0, 32767),
    rating("Contact vL"), rating("Gap vL"), rating("Power vL"), rating("Eye vL"), rating("Avoid K vL"),
    rating("BABIP vL"), rating("Contract Vr"), rating("Gap Vr"), rating("Power vR"), rating("Eye vR"),
    rating("Ks vR"), rating("BABIP vR"), rating("Contact Pot"), rating("Gap Pot"), rating("Power Pot"),
    rating("Eye Pot"), rating("Ks Pot"), rating("BABIP Pot"), rating("HBP"), whole("Batter type", 0, 2),
    rating("speed"), rating("steal"), rating("running"), rating("sac bunt"), rating("bunt hit"),
    rating("Move vL"), rating("Control vL"), rating("Movement vR"), rating("Control vR"), rating("Move Pot"),
    rating("Control Pot"), rating("HBP"), rating("WP"), rating("Balk"), rating("Stamina"), rating("Hold"),
    rating("GB%"), rating("Velocity"),
    whole("Infield Range", 0, 250), whole("Infield Error", 0, 250), whole("Infield Arm", 0, 250),
    whole("DP", 0, 250), whole("CatcherAbil", 0, 250), whole("Catcher Arm", 0, 250),
    whole("OF Range", 0, 250), whole("OF Error", 0, 250), whole("OF Arm", 0, 250),
    rating("PExp"), rating("CExp"), rating("1bExp"), rating("2bExp"),
    rating("3bExp"), rating("ssExp"), rating("LFExp"), rating("CFExp"),
    rating("RFExp"),
    flag("use expected"), whole("expected level", 0, 10), whole("expected ab", 1, SEASON_AT_BATS),
    {"expected avg", K::DECIMAL, 0, 1}, whole("expected 2b", 0, SEASON_AT_BATS),
    whole("expected 3b", 0, SEASON_AT_BATS), whole("expected hr", 0, SEASON_AT_BATS),
    whole("expected bb", 0, SEASON_AT_BATS), whole("expected k", 0, SEASON_AT_BATS),
    whole("expected hbp", 0, SEASON_AT_BATS),
    money("contract y1"), money("contract y2"), money("contract y3"), money("contract y4"), money("contract y5"),
    money("contract y6"), money("contract y7"), money("contract y8"), money("contract y9"),
    money("contract y10"),
    money("extension y1"), money("extension y2"), money("extension y3"), money("extension y4"),
    money("extension y5"), money("extension y6"), money("extension y7"), money("extension y8"),
    money("extension y9"), money("extension y10"),
    whole("greed", 0, 200), whole("loyalty", 0, 200), whole("play_for_winner", 0, 200),
    whole("work_ethic", 0, 200), whole("intelligence", 0, 200), whole("leader ability", 0, 200),
    rating("Stuff Overall"), {"Stuff R/L split", K::DECIMAL, 0, 10}, rating("Stuff Pot."),
    rating("Fastball"), rating("Slider"), rating("Curveball"), rating("Changeup"), rating("Cutter"),
    rating("Sinker"), rating("Splitter"), rating("Forkball"), rating("Screwball"), rating("Circlechange"),
    rating("Knucklecurve"), rating("Knuckleball"),
    rating("Fastball Pot."), rating("Slider Pot."), rating("Curveball Pot."), rating("Changeup Pot."),
    rating("Cutter Pot."), rating("Sinker Pot."), rating("Splitter Pot."), rating("Forkball Pot."),
    rating("Screwball Pot."), rating("Circlechange Pot."), rating("Knucklecurve Pot."),
    rating("Knuckleball Pot."),
    flag("Status (retired)"), flag("Status (40-man roster)"), flag("Status (disabled list)"),
};

// The position of an entry is its column number, which COACH_LAYOUT repeats, so a new column in
// the middle shifts the numbers there. The array size is fixed: an entry too many does not
// compile, but one too few does, leaving a last entry with a null name.
constexpr IMPORT_FIELD COACH_FIELDS[COACH_LINE_FIELDS] = {
    {"Coach ID", K::ID, 0, 0}, flag("deleted"), whole("Team ID", 0, ANY_ID), text("Team Name"),
    text("LastName"), text("FirstName"), text("NickName"),
    whole("DayOB", 0, 31), whole("MonthOB", 0, 12), {"YearOB", K::BIRTH_YEAR, BIRTH_YEAR_LOW, BIRTH_YEAR_HIGH},
    whole("NationalityID", 0, ANY_ID), text("Nation"), whole("CityID", 0, ANY_ID), text("CityName"),
    whole("facial_type", 0, PERSON_MAX_FACIAL_TYPE), whole("Height", 0, 255), whole("Weight", 0, 32767),
    // The preferred job, 1 Manager to 9 Owner (0 none); the staff job of his team, 0 none to 12 Team Trainer.
    whole("Preferred Position", 0, 9), whole("Job", 0, 12), whole("experience", 0, 32767),
    whole("handle_players", 0, 200), whole("handle_rookies", 0, 200), whole("handle_veterans", 0, 200),
    whole("heal_arms", 0, 200), whole("heal_back", 0, 200), whole("heal_legs", 0, 200),
    whole("heal_other", 0, 200), whole("heal_rest", 0, 200), whole("scout_preference", 0, 200),
    whole("scout_major", 0, 200), whole("scout_minor", 0, 200), whole("scout_amateur", 0, 200),
    whole("scout_international", 0, 200), whole("teach_fielding", 0, 200), whole("teach_hitting", 0, 200),
    whole("teach_pitching", 0, 200), money("contract salary"), whole("contract years", 0, CONTRACT_MAX_YEARS),
};
// clang-format on

// A decimal as the files write it: blanks, an optional "-", digits with at most one "." among or before
// them, blanks. False for anything else.
bool parse_decimal(const char* text, double& value) {
    // The text is scanned by hand before strtod sees it, because strtod alone would also take
    // exponents, hexadecimal and words such as "inf". Here "1e3" stops at the "e" and is refused.
    const char* at = text;
    while (*at == ' ') ++at;
    const char* start = at;
    if (*at == '-') ++at;
    int digits = 0;
    bool point = false;
    for (; (*at >= '0' && *at <= '9') || *at == '.'; ++at) {
        if (*at == '.') {
            // A second point ends the matter, so "1.2.3" is refused rather than read as 1.2.
            if (point) return false;
            point = true;
        } else {
            ++digits;
        }
    }
    const char* end = at;
    while (*at == ' ') ++at;
    // Counting digits refuses "-", "." and a blank text, while ".265" and "5." pass. Whatever
    // stands after the trailing blanks also refuses the text.
    if (digits == 0 || *at != '\0') return false;
    // Only the part from the sign to the last digit or point is copied, so strtod gets no blanks
    // and nothing it could read further into.
    value = std::strtod(std::string(start, end).c_str(), nullptr);
    return true;
}

// Only the space character counts as blank; a tab does not. An empty text is blank, as the loop
// never runs.
bool is_blank(const char* text) {
    for (; *text != '\0'; ++text)
        if (*text != ' ') return false;
    return true;
}

// A text that reads as 0 or is empty.
bool zero_or_empty(const char* text) {
    int64_t value = 0;
    // The blank test comes first because a blank is no number to compare with 0. Thus "", "  " and
    // "0" pass, while "x" and "5" do not.
    return is_blank(text) || (parse_whole_number(text, value) && value == 0);
}

// Judges one text by its kind and returns the finished message, or an empty string if it passes.
// The line accessor and the index are there for the birth year alone, which has to look at its two
// neighbours. A hand of "3" gives: field Throws: "3" is not a whole number from 0 to 2.
std::string check_field(const IMPORT_FIELD& field, const char* text, const std::function<const char*(int32_t)>& line,
                        int32_t index) {
    // A blank field passes whatever its kind, even where the low bound is above 0. An empty
    // "expected ab" is accepted although a written 0 is not, its range starting at 1.
    if (text == nullptr || is_blank(text)) return "";
    const auto refuse = [&](const std::string& what) {
        return std::string("field ") + field.name + ": \"" + text + "\" is not " + what;
    };
    const std::string range = " from " + std::to_string(field.low) + " to " + std::to_string(field.high);
    switch (field.kind) {
    case K::TEXT:
    case K::ID: return "";
    case K::BIRTH_YEAR: {
        int64_t value = 0;
        // A year of 0 with day "0" and an empty month passes. With day "5" it falls through to the
        // range check and is refused, since 0 lies below 1700. The test of the index keeps the
        // look back from reaching before the start of the line.
        if (parse_whole_number(text, value) && value == 0 && index >= 2 && zero_or_empty(line(index - 1)) &&
            zero_or_empty(line(index - 2)))
            return "";
        if (!parse_whole_number(text, value) || value < field.low || value > field.high)
            return refuse("a whole number" + range);
        return "";
    }
    case K::WHOLE: {
        int64_t value = 0;
        if (!parse_whole_number(text, value) || value < field.low || value > field.high)
            return refuse("a whole number" + range);
        return "";
    }
    case K::DECIMAL: {
        double value = 0;
        // Both ends belong to the range: an average of "1.000" passes and "1.001" is refused.
        if (!parse_decimal(text, value) || value < static_cast<double>(field.low) ||
            value > static_cast<double>(field.high))
            return refuse("a number" + range);
        return "";
    }
    }
    return "";
}

// The fields of the current and potential pitches (0-based): 24 ratings or grades.
constexpr int32_t FIRST_PITCH_FIELD = 120;
// The span is twelve current pitches at 120 to 131 followed by their twelve potentials at 132 to
// 143. Adding or moving a column before "Fastball" in the player table moves both ends.
constexpr int32_t LAST_PITCH_FIELD = 143;
// The rating a pitch may hold (0: not thrown), and the grades "players.csv" writes for it.
constexpr int64_t PITCH_RATING_HIGH = 255;
constexpr int64_t PITCH_GRADE_HIGH = 5;

// Checks the fields from first to last, both included, and stops at the first wrong one. A last
// beyond the table is cut off by count. A pitch_high of 0 leaves the table's own ranges in force.
std::string check_line(const IMPORT_FIELD* fields, int32_t count, int32_t first, int32_t last,
                       const std::function<const char*(int32_t)>& text, int64_t pitch_high = 0) {
    for (int32_t i = first; i <= last && i < count; ++i) {
        // A copy, because the upper bound may be replaced for this one call while the table stays
        // constant.
        IMPORT_FIELD field = fields[i];
        // With grades, "6" in a pitch column is refused and the message names the range 0 to 5;
        // with ratings the same "6" passes, as the bound stays 255.
        if (pitch_high > 0 && i >= FIRST_PITCH_FIELD && i <= LAST_PITCH_FIELD) field.high = pitch_high;
        std::string wrong = check_field(field, text(i), text, i);
        if (!wrong.empty()) return wrong;
    }
    return "";
}

}  // namespace

// The same column holds either ratings or grades depending on the file, so the caller must say
// which. With the wrong choice, a rating of 60 would be refused as a grade, or a grade of 4
// accepted as a rating.
std::string check_player_line(int32_t first, int32_t last, const std::function<const char*(int32_t)>& text,
                              PITCH_COLUMNS pitches) {
    return check_line(PLAYER_FIELDS, PLAYER_LINE_FIELDS, first, last, text,
                      pitches == PITCH_COLUMNS::GRADES ? PITCH_GRADE_HIGH : PITCH_RATING_HIGH);
}

// Leaves pitch_high at 0, as the coach table has no pitch columns.
std::string check_coach_line(int32_t first, int32_t last, const std::function<const char*(int32_t)>& text) {
    return check_line(COACH_FIELDS, COACH_LINE_FIELDS, first, last, text);
}

namespace {

// Where a person's line keeps the fields the world checks (0-based), and its field table.
struct PERSON_LINE_LAYOUT {
    const IMPORT_FIELD* fields;
    int32_t team, day, month, year, nation, city, height, weight;
    int32_t first_salary, last_salary;
    bool minimum_salary;  // a player's salary is held to the league's minimum
    // A player's service (major-league days, 40-man days, pro years), position and expected line (its "use
    // expected" field, then level, at-bats, average, doubles, triples, home runs, walks, strikeouts, hit by
    // pitch); -1 for a coach.
    int32_t ml_days, secondary_days, pro_years, position, use_expected;
};

// The numbers are positions in PLAYER_FIELDS and are given in the order the struct declares them.
// For example 2 is "Team ID", 20 is "Position", 81 is "use expected", and 91 to 110 are the ten
// contract and ten extension years. The compiler cannot notice a number that has gone stale.
constexpr PERSON_LINE_LAYOUT PLAYER_LAYOUT{PLAYER_FIELDS, 2, 8, 9, 10, 11, 13, 16, 17, 91, 110, true, 21, 22, 23, 20, 81};
// A coach has one salary, so the first and last salary field are both 36. The false keeps him out
// of the minimum and contract-end rules for players.
constexpr PERSON_LINE_LAYOUT COACH_LAYOUT{COACH_FIELDS, 2, 7, 8, 9, 10, 12, 15, 16, 36, 36, false, -1, -1, -1, -1, -1};

// A year holds no more days of service than these.
constexpr int64_t DAYS_A_YEAR = 366;

constexpr const char* MONTH_NAMES[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};

// Overloads the table helper of the same name, told apart by its single argument. It gives 0 for a
// null, blank or unparsable text as well as for a written 0, so a rule that must tell them apart
// also asks is_blank.
int64_t whole(const char* text) {
    int64_t value = 0;
    return text != nullptr && parse_whole_number(text, value) ? value : 0;
}

// A person's age on the world's date from a birth date (a day and month nobody knows count as the year's
// first day); -1 without a world's date or a birth year.
int32_t age_on(const CALENDAR_DATE* today, int64_t day, int64_t month, int64_t year) {
    // Year 0 marks an unset date on the world's side and an unknown birth year on the person's,
    // and neither can give an age.
    if (today == nullptr || today->year == 0 || year == 0) return -1;
    CALENDAR_DATE born;
    // The call passes month, year, day in that order. A person known only by the year 1980 counts
    // as born on 1 January 1980, the oldest he can be for that year.
    born.set_date(static_cast<int32_t>(month != 0 ? month : 1), static_cast<int32_t>(year),
                  static_cast<int32_t>(day != 0 ? day : 1));
    return CALENDAR_DATE::get_years_between(born, *today);
}

std::string field_text(const IMPORT_FIELD& field, const char* text, const std::string& rule) {
    return std::string("field ") + field.name + ": \"" + (text != nullptr ? text : "") + "\" " + rule;
}

// Runs the rules in a fixed order and returns the first refusal. The edited callback decides which
// rules apply, so an unedited field can keep a value that would be refused if it were entered now.
// Rules that tie several fields together run when one of the fields they watch is edited, and then
// read the others as they stand.
std::string check_in_world(DATABASE& database, const PERSON_LINE_LAYOUT& layout,
                           const std::function<const char*(int32_t)>& text, const std::function<bool(int32_t)>& edited) {
    const IMPORT_FIELD* f = layout.fields;
    const auto refuse = [&](int32_t i, const std::string& rule) { return field_text(f[i], text(i), rule); };
    if (edited(layout.team)) {
        const int64_t id = whole(text(layout.team));
        // An id of 0 means no team and passes. An inactive or all-star team is refused just like
        // an unknown id. The narrowing loses nothing for an id that has passed the table's range.
        const TEAM* team = id > 0 ? database.get_team(static_cast<int32_t>(id)) : nullptr;
        if (id != 0 && (team == nullptr || team->inactive != 0 || team->allstar_team != 0))
            return refuse(layout.team, "names no team of the world");
    }
    // Read outside the condition, because the city lookup below needs the nation even when only
    // the city is edited.
    const int64_t nation_id = whole(text(layout.nation));
    if (edited(layout.nation) && nation_id != 0 && database.find_nation(static_cast<int32_t>(nation_id)) == nullptr)
        return refuse(layout.nation, "names no nation of the world");
    // A change of nation alone also rechecks the city, since a city that suited the old nation may
    // not be found under the new one.
    if (edited(layout.nation) || edited(layout.city)) {
        const int64_t city_id = whole(text(layout.city));
        if (city_id != 0 && database.find_city(static_cast<int32_t>(city_id), static_cast<int32_t>(nation_id)) == nullptr)
            return refuse(layout.city, "names no city of the line's nation");
    }
    if (edited(layout.day) || edited(layout.month) || edited(layout.year)) {
        const int64_t day = whole(text(layout.day));
        const int64_t month = whole(text(layout.month));
        const int64_t year = whole(text(layout.year));
        const CALENDAR_DATE* today = database.world != nullptr ? &database.world->current_date : nullptr;
        if (year != 0 && today != nullptr) {
            // The earliest year allowed is the world's first season less PERSON_OLDEST_AGE. The
            // world's own year is taken instead if it is earlier, so the lower bound cannot rise
            // above the upper one.
            const int64_t first = std::min<int64_t>(world_first_season(database), today->year) - PERSON_OLDEST_AGE;
            if (year < first || year > today->year)
                return refuse(layout.year, "is not a birth year from " + std::to_string(first) + " to the world's " +
                                               std::to_string(today->year));
        }
        // The next rules build on each other: this one guards the index into MONTH_NAMES, and the
        // unknown-year rule ensures that the days of the month are counted for a real year. A year
        // with neither day nor month passes them all.
        if (month != 0 && (month < 1 || month > 12)) return refuse(layout.month, "is not a month");
        if (day != 0 && month == 0) return refuse(layout.day, "is a day without its month");
        if (month != 0 && year == 0) return refuse(layout.year, "leaves the birth year of a day and month unknown");
        // Also refuses a month without its day, as a day of 0 is below 1. For 31 in month 4 of
        // 1980 the message reads: is not a day of April 1980.
        if (month != 0 && (day < 1 || day > get_days_in_month(static_cast<int32_t>(year), static_cast<int32_t>(month))))
            return refuse(layout.day, std::string("is not a day of ") + MONTH_NAMES[month - 1] + " " + std::to_string(year));
        // Only the world's own year needs comparing by month and day, since a later year has
        // already been refused above. A year known without its month passes, as 0 is not later
        // than the current month.
        if (today != nullptr && year == today->year &&
            (month > today->month || (month == today->month && day > today->day)))
            return refuse(layout.day, "gives a birth date after the world's date");
        // An age of -1 means it cannot be told and is let through; a known age below the youngest
        // is refused at the year field.
        if (const int32_t age = age_on(today, day, month, year); age >= 0 && age < PERSON_YOUNGEST_AGE)
            return refuse(layout.year, "makes a person of " + std::to_string(age) + " on the world's date; the world's " +
                                           "people are at least " + std::to_string(PERSON_YOUNGEST_AGE));
    }
    // A record that has no position, side or hand yet (a historical player without a fielding line) may keep
    // none; a line does not take them away (the reader would make a side or hand of 0 right-handed).
    const struct {
        int32_t field;
        const char* rule;
    } chosen[] = {{layout.position, "is no position (1 pitcher to 10 designated hitter, 11 to 13 a pitcher's role)"},
                  {layout.position - 2, "is no side a batter bats from (1 right, 2 left, 3 switch)"},
                  {layout.position - 1, "is no hand a player throws with (1 right, 2 left)"}};
    for (const auto& c : chosen) {
        // The position test has to come first: for a coach it is -1, and the field numbers derived
        // from it would be negative. A blank passes here, and only a text that is not blank but
        // reads as 0 is refused.
        if (layout.position >= 0 && edited(c.field) && !is_blank(text(c.field)) && whole(text(c.field)) == 0)
            return refuse(c.field, c.rule);
    }
    // No more service than the years since he was PERSON_YOUNGEST_AGE hold.
    if (layout.ml_days >= 0 && (edited(layout.ml_days) || edited(layout.secondary_days) || edited(layout.pro_years) ||
                                edited(layout.year))) {
        const CALENDAR_DATE* today = database.world != nullptr ? &database.world->current_date : nullptr;
        const int32_t age = age_on(today, whole(text(layout.day)), whole(text(layout.month)), whole(text(layout.year)));
        // The 1 added counts the year that is still running. A player four years past
        // PERSON_YOUNGEST_AGE therefore has 5 years, which hold at most 5 * 366 = 1830 days of
        // service.
        const int64_t years = std::max<int64_t>(0, age - PERSON_YOUNGEST_AGE + 1);
        const std::string since = " years since the player was " + std::to_string(PERSON_YOUNGEST_AGE);
        for (const int32_t days : {layout.ml_days, layout.secondary_days}) {
            // Without a known age there is no limit to hold the days against, so the field is
            // passed over. Exactly the limit is still allowed.
            if (age < 0 || is_blank(text(days)) || whole(text(days)) <= years * DAYS_A_YEAR) continue;
            return refuse(days, "is more days of service than the " + std::to_string(years) + since + " hold (" +
                                    std::to_string(years * DAYS_A_YEAR) + ")");
        }
        if (age >= 0 && !is_blank(text(layout.pro_years)) && whole(text(layout.pro_years)) > years)
            return refuse(layout.pro_years, "is more than the " + std::to_string(years) + since);
    }
    // An expected line the row says to use is a season's: its hits (its average of its at-bats) hold its extra-base
    // hits and leave its strikeouts their outs.
    if (layout.use_expected >= 0 && std::strcmp(text(layout.use_expected), "1") == 0) {
        bool changed = false;
        // Covers the switch itself and the nine values after it, 81 to 90. Turning the switch on
        // therefore checks figures that were already there.
        for (int32_t i = layout.use_expected; i <= layout.use_expected + 9; ++i) changed = changed || edited(i);
        const int32_t at_bats_field = layout.use_expected + 2;
        double average = 0;
        // Without both at-bats and an average the number of hits is unknown, so neither of the two
        // rules below can be applied.
        if (changed && !is_blank(text(at_bats_field)) && parse_decimal(text(layout.use_expected + 3), average)) {
            const int64_t at_bats = whole(text(at_bats_field));
            // The average is turned back into whole hits by rounding to the nearest. An average of
            // .280 in 550 at-bats gives 154 hits and so leaves 550 - 154 = 396 outs for the
            // strikeouts.
            const auto hits = static_cast<int64_t>(std::llround(average * static_cast<double>(at_bats)));
            const int64_t position = whole(text(layout.position));
            const bool pitcher = position == 1 || position > 10;
            // For a pitcher, position 1 or 11 to 13, only home runs are counted. For others 30
            // doubles, 5 triples and 20 home runs make 55, which must fit into the hits. A refusal
            // names the home-run field even though the sum is at issue.
            const int64_t extra = (pitcher ? 0 : whole(text(layout.use_expected + 4)) + whole(text(layout.use_expected + 5))) +
                                  whole(text(layout.use_expected + 6));
            if (extra > hits)
                return refuse(layout.use_expected + 6, "gives more extra-base hits than the " + std::to_string(hits) +
                                                           " hits of the line's expected ab and avg");
            const int32_t strikeouts = layout.use_expected + 8;
            if (whole(text(strikeouts)) > at_bats - hits)
                return refuse(strikeouts, "is more than the " + std::to_string(at_bats - hits) +
                                              " outs the line's expected ab and avg leave");
        }
    }
    const struct {
        int32_t field;
        int32_t low;
        int32_t high;
        const char* what;
    } body[] = {{layout.height, PERSON_HEIGHT_LOW, PERSON_HEIGHT_HIGH, "a person's height in centimetres"},
                {layout.weight, PERSON_WEIGHT_LOW, PERSON_WEIGHT_HIGH, "a person's weight in pounds"}};
    for (const auto& b : body) {
        // The blank test is needed because whole() would read a blank as 0 and hold it to the
        // range, although an empty height or weight is allowed.
        if (!edited(b.field) || text(b.field) == nullptr || is_blank(text(b.field))) continue;
        const int64_t value = whole(text(b.field));
        if (value < b.low || value > b.high)
            return refuse(b.field, std::string("is not ") + b.what + " (" + std::to_string(b.low) + " to " +
                                       std::to_string(b.high) + ")");
    }
    // A line that makes its person a free agent gives him no contract: its salaries are not read.
    const auto team_id = static_cast<int32_t>(whole(text(layout.team)));
    for (int32_t i = layout.first_salary; layout.minimum_salary && team_id != 0 && i <= layout.last_salary; ++i) {
        // The rule comes back as text, with an empty string for a salary that may stand. It joins
        // the field's name and value in the refusal, so it has to read on from them.
        const std::string below = edited(i) ? below_minimum_salary(database, team_id, whole(text(i))) : "";
        if (!below.empty()) return refuse(i, below);
    }
    // A player's contract and its extension are the years as written: the first 0 or empty salary ends each, and
    // no salary may follow it.
    for (int32_t first = layout.first_salary; layout.minimum_salary && team_id != 0 && first + CONTRACT_SALARY_FIELDS - 1 <= layout.last_salary;
         first += CONTRACT_SALARY_FIELDS) {
        int32_t end = -1;
        for (int32_t i = first; i < first + CONTRACT_SALARY_FIELDS; ++i) {
            const int64_t salary = whole(text(i));
            // Remembers the first year without pay. With 500000, 0, 600000 the end is the second
            // year and the third is refused, while zeros after the end pass.
            if (end < 0 && salary <= 0) {
                end = i;
            } else if (end >= 0 && salary > 0 && (edited(i) || edited(end))) {
                return refuse(i, std::string("follows the end of the contract at ") + f[end].name +
                                     " (a 0 or an empty salary ends it)");
            }
        }
    }
    return "";
}

// Gathers remarks on salaries above the cash maximum, and for a coach also below the minimum,
// without refusing the line. It goes through all the edited salaries, so one line can yield
// several remarks.
std::vector<std::string> salaries_above(DATABASE& database, const PERSON_LINE_LAYOUT& layout,
                                        const std::function<const char*(int32_t)>& text,
                                        const std::function<bool(int32_t)>& edited) {
    std::vector<std::string> above;
    const auto team_id = static_cast<int32_t>(whole(text(layout.team)));
    // A player without a team gets no contract from the line, so there is nothing to remark on. A
    // coach without one goes on, and his salary is still compared with the cash maximum.
    if (layout.minimum_salary && team_id == 0) return above;
    for (int32_t i = layout.first_salary; i <= layout.last_salary; ++i) {
        const std::string rule = edited(i) ? above_cash_maximum(database, team_id, whole(text(i))) : "";
        if (!rule.empty()) above.push_back(std::string(layout.fields[i].name) + " of " + rule);
        // A coach of a club paid below what the league pays a player at least is asked about too.
        const std::string below = edited(i) && !layout.minimum_salary && team_id != 0
                                      ? below_minimum_salary(database, team_id, whole(text(i)))
                                      : "";
        if (!below.empty())
            above.push_back(std::string(layout.fields[i].name) + " of " +
                            database.get_money_string(static_cast<int32_t>(whole(text(i)))).c_str() + " lies" +
                            below.substr(below.find(' ')));
    }
    return above;
}

}  // namespace

// Takes the earliest of the world's start year and the years of all league records. A world
// started in 1950 with records back to 1920 gives 1920, so the birth years allowed reach back to
// suit the older seasons.
int32_t world_first_season(DATABASE& database) {
    if (database.world == nullptr) return 0;
    int32_t first = database.world->world_start_year;
    for (int32_t i = 0; i < database.world->leagues.get_count(); ++i) {
        const auto* league = database.world->leagues.get_as<LEAGUE>(i);
        for (int32_t h = 0; league != nullptr && h < league->histories.get_count(); ++h) {
            const auto* history = league->histories.get_as<LEAGUE_HISTORY>(h);
            // A record with year 0 is left out, since it would pull the minimum down to 0.
            if (history != nullptr && history->year > 0) first = std::min(first, history->year);
        }
    }
    return first;
}

// Expects a line that check_player_line has accepted, as numbers it cannot read count here as 0,
// which several rules take for "none".
std::string check_player_line_in_world(DATABASE& database, const std::function<const char*(int32_t)>& text,
                                       const std::function<bool(int32_t)>& edited) {
    return check_in_world(database, PLAYER_LAYOUT, text, edited);
}

std::string check_coach_line_in_world(DATABASE& database, const std::function<const char*(int32_t)>& text,
                                      const std::function<bool(int32_t)>& edited) {
    return check_in_world(database, COACH_LAYOUT, text, edited);
}

std::vector<std::string> player_salaries_above_cash_maximum(DATABASE& database,
                                                            const std::function<const char*(int32_t)>& text,
                                                            const std::function<bool(int32_t)>& edited) {
    return salaries_above(database, PLAYER_LAYOUT, text, edited);
}

// For a coach the list can also hold a remark about a salary below the league's minimum, despite
// the name.
std::vector<std::string> coach_salaries_above_cash_maximum(DATABASE& database,
                                                           const std::function<const char*(int32_t)>& text,
                                                           const std::function<bool(int32_t)>& edited) {
    return salaries_above(database, COACH_LAYOUT, text, edited);
}
