// Tests of the enumeration texts: one table of code -> text per function, the default included.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mytools/enum_texts.h"
#include "mytools/number_texts.h"

namespace {

// Checks functions that turn a numeric code into display text, by walking tables of codes and
// expected strings. Each row goes through one of three helpers: one text per code, two forms
// chosen by a flag, or two functions sharing a code. Functions with other signatures are called in
// loops of their own. Tables usually include codes just outside the valid range, because the
// fallback differs between functions: a dash, an empty text, a single space or a regular entry.
// The last test covers how long a returned reference keeps its text.
struct CASE {
    int32_t code;
    const char* text;
};

// Two forms of one code: long / short, capitalised / lower case, or two functions.
struct PAIR {
    // The code goes into every failure message, as the row itself is not named there.
    int32_t code;
    const char* first;
    const char* second;
};

// Taking the table by reference lets the compiler deduce N, so a row added to a table is checked
// without a count to update.
template <size_t N>
void expect_texts(const ZIRK_STRING& (*text_of)(int32_t), const CASE (&cases)[N]) {
    for (const CASE& c : cases) EXPECT_STREQ(text_of(c.code).c_str(), c.text) << "code " << c.code;
}

// The flag set gives the first form, clear the second.
template <size_t N>
void expect_pairs(const ZIRK_STRING& (*text_of)(int32_t, bool), const PAIR (&cases)[N]) {
    // Both forms are asked for on each row, so a function that ignores its flag fails wherever the
    // two texts differ.
    for (const PAIR& c : cases) {
        EXPECT_STREQ(text_of(c.code, true).c_str(), c.first) << "code " << c.code;
        EXPECT_STREQ(text_of(c.code, false).c_str(), c.second) << "code " << c.code;
    }
}

// Two functions of one code.
template <size_t N>
void expect_two(const ZIRK_STRING& (*first)(int32_t), const ZIRK_STRING& (*second)(int32_t),
                const PAIR (&cases)[N]) {
    // Both functions get the same code, which suits scales that share their numbers but not their
    // words.
    for (const PAIR& c : cases) {
        EXPECT_STREQ(first(c.code).c_str(), c.first) << "code " << c.code;
        EXPECT_STREQ(second(c.code).c_str(), c.second) << "code " << c.code;
    }
}

// clang-format off
TEST(EnumTexts, Duration) {
    // Below 7 the number itself is printed, with the singular only for 1, so -3 gives -3 Days.
    // From 7 the text is a rounded span, and the rows sit on both sides of several steps: 9 is
    // still One Week and 10 is 1-2 Weeks, 11 is 1-2 Weeks and 12 is 2 Weeks, 60 is 8-9 Weeks and
    // 61 is 2 Months.
    const PAIR cases[] = {
        {0, "No Days", "no days"}, {1, "1 Day", "1 day"}, {6, "6 Days", "6 days"}, {-3, "-3 Days", "-3 days"},
        {7, "One Week", "one week"}, {9, "One Week", "one week"}, {10, "1-2 Weeks", "1-2 weeks"},
        {11, "1-2 Weeks", "1-2 weeks"}, {12, "2 Weeks", "2 weeks"}, {13, "2 Weeks", "2 weeks"},
        {14, "2 Weeks", "2 weeks"}, {60, "8-9 Weeks", "8-9 weeks"}, {61, "2 Months", "2 months"},
        {71, "2-3 Months", "2-3 months"}, {75, "2-3 Months", "2-3 months"}, {81, "3 Months", "3 months"},
        {90, "3 Months", "3 months"}};
    expect_pairs(get_duration_string, cases);
}

TEST(EnumTexts, Handedness) {
    const PAIR cases[] = {
        {0, "-", "-"}, {1, "Right", "R"}, {2, "Left", "L"}, {3, "Switch", "S"}, {4, "-", "-"}};
    expect_pairs(get_handedness_string, cases);
    // The one-argument function must agree with the short form above, the dash for unknown codes
    // included.
    const CASE codes[] = {{0, "-"}, {1, "R"}, {2, "L"}, {3, "S"}, {9, "-"}};
    expect_texts(get_handedness_code, codes);

    // The first flag picks right or left and the second picks pitcher or batter, so (false, true)
    // is LHP. These results are compared directly, without c_str().
    EXPECT_STREQ(get_opponent_hand_string(true, true), "RHP");
    EXPECT_STREQ(get_opponent_hand_string(false, true), "LHP");
    EXPECT_STREQ(get_opponent_hand_string(true, false), "RHB");
    EXPECT_STREQ(get_opponent_hand_string(false, false), "LHB");
}

TEST(EnumTexts, CoachRole) {
    // The short form is not always made of the long form's initials: code 8 is Team Trainer but
    // DO. Codes -1 and 10 lie outside and give a dash in both forms.
    const PAIR cases[] = {
        {-1, "-", "-"}, {COACH_OCCUPATION_ALL, "All Coaches", "All"}, {1, "Manager", "MA"},
        {2, "Bench Coach", "BC"}, {3, "General Manager", "GM"}, {4, "Pitching Coach", "PC"},
        {5, "Hitting Coach", "HC"}, {6, "Scouting Director", "SD"}, {7, "Scout", "SC"},
        {8, "Team Trainer", "DO"}, {COACH_OCCUPATION_OWNER, "Owner", "OW"}, {10, "-", "-"}};
    expect_pairs(get_coach_role_string, cases);
}

TEST(EnumTexts, StaffPosition) {
    // A run of slots from the first scout to the last shares one text, so the slot cannot be told
    // from the text. These slot numbers differ from the coach role codes: 2 is Manager here and
    // Bench Coach there.
    const CASE cases[] = {
        {0, "-"}, {STAFF_SLOT_GENERAL_MANAGER, "General Manager"}, {2, "Manager"}, {3, "Bench Coach"},
        {4, "Pitching Coach"}, {5, "Hitting Coach"}, {6, "Scouting Director"},
        {STAFF_SLOT_FIRST_SCOUT, "Scout"}, {9, "Scout"}, {STAFF_SLOT_LAST_SCOUT, "Scout"},
        {12, "Team Trainer"}, {STAFF_SLOT_OWNER, "Owner"},
        {14, "-"}};
    expect_texts(get_staff_position_string, cases);
}

TEST(EnumTexts, ScoutingFocus) {
    // Zero is a real setting here, so the dash starts at -1 below and at 5 above.
    const CASE cases[] = {
        {-1, "-"}, {0, "Highly Favor Ability"}, {1, "Favor Ability"}, {2, "Neutral"}, {3, "Favor Tools"},
        {4, "Highly Favor Tools"}, {5, "-"}};
    expect_texts(get_scouting_focus_string, cases);
}

TEST(EnumTexts, SigningDifficulty) {
    // Codes outside 1 to 5 give an empty text, not the dash used by many of the other functions.
    const CASE cases[] = {
        {0, ""}, {1, "Extremely Hard"}, {2, "Hard"}, {3, "Normal"}, {4, "Easy"}, {5, "Very Easy"}, {6, ""}};
    expect_texts(get_difficulty_string, cases);
}

TEST(EnumTexts, PersonalityLevel) {
    // The levels are 40 wide, so 39 is Very Low and 40 is Low, and everything from 160 up is Very
    // High. The negative rows fit a division that drops the fraction: -1 / 40 is 0, which is Very
    // Low, while -40 / 40 is -1, which has no text.
    const CASE cases[] = {
        {-40, "-"}, {-1, "Very Low"}, {0, "Very Low"}, {39, "Very Low"}, {40, "Low"}, {80, "Normal"},
        {120, "High"}, {159, "High"}, {160, "Very High"}, {255, "Very High"}};
    expect_texts(get_personality_level_string, cases);
}

TEST(EnumTexts, GmExperience) {
    // Eleven levels, 0 to 10, each have a text, and the neighbours -1 and 11 give an empty one.
    const CASE cases[] = {
        {-1, ""}, {0, "Greenhorn"}, {1, "Very inexperienced"}, {2, "Still inexperienced"}, {3, "Bad GM"},
        {4, "Below Average GM"}, {5, "Average GM"}, {6, "Solid GM"}, {7, "Good GM"}, {8, "Very Good GM"},
        {9, "Great GM"}, {10, "Living Legend"}, {11, ""}};
    expect_texts(get_gm_experience_string, cases);
}

TEST(EnumTexts, CoachAbility) {
    // The bands are 20 wide and the last is open at the top: 179 / 20 is 8, Outstanding, and 180 /
    // 20 is 9, LEGENDARY, as is 250. On the low side -19 / 20 drops to 0 and reads Unknown, while
    // -20 reaches -1 and gives an empty text.
    const CASE cases[] = {
        {-20, ""}, {-19, "Unknown"}, {19, "Unknown"}, {20, "Inexperienced"}, {40, "Fair"}, {60, "OK"},
        {80, "Average"}, {100, "Decent"}, {120, "Good"}, {140, "Excellent"}, {179, "Outstanding"},
        {180, "LEGENDARY"}, {250, "LEGENDARY"}};
    expect_texts(get_coach_ability_string, cases);
}

TEST(EnumTexts, MarketSizeAndFanLoyalty) {
    // Market size and fan loyalty both run from 0 to 10. Their words agree at 0, 1, 4, 5 and 6 and
    // differ elsewhere, so swapping the two functions would be caught only by the other rows.
    const PAIR cases[] = {
        {-1, "", ""}, {0, "Nonexistent", "Nonexistent"}, {1, "Minimal", "Minimal"}, {2, "Tiny", "Pathetic"},
        {3, "Small", "Poor"}, {4, "Below Avg.", "Below Avg."}, {5, "Average", "Average"},
        {6, "Above Avg.", "Above Avg."}, {7, "Rather Big", "Good Loyalty"}, {8, "Big", "Very Good"},
        {9, "Very Big", "Great"}, {10, "HUGE", "EXTREME"}, {11, "", ""}};
    expect_two(get_market_size_string, get_fan_loyalty_string, cases);
}

TEST(EnumTexts, Opinion) {
    // Zero stands apart as a dash, although -5 below it and 7 above it are both Furious. The other
    // bands are uneven, so the edges are given in pairs, such as 7 and 8, 15 and 16, 49 and 50, 90
    // and 91.
    const CASE cases[] = {
        {0, "-"}, {-5, "Furious"}, {7, "Furious"}, {8, "Mad"}, {15, "Mad"}, {16, "Angry"}, {23, "Upset"},
        {31, "Unhappy"}, {36, "Worried"}, {41, "Undecided"}, {45, "Normal"}, {49, "Normal"}, {50, "Good"},
        {60, "Happy"}, {76, "Very Happy"}, {83, "Delighted"}, {90, "Delighted"}, {91, "Ecstatic"},
        {100, "Ecstatic"}};
    expect_texts(get_opinion_string, cases);
}

TEST(EnumTexts, OwnerPatienceAndFiscalPersonality) {
    // Two neighbouring values share a step: 1 / 2 is 0, Unmerciful, 2 / 2 is 1, Demanding, and 7 /
    // 2 is 3, Lenient. The fraction is dropped towards zero, so -1 still lands on step 0 while -2
    // gives a single space. From 8 upwards the last text holds.
    const PAIR cases[] = {
        {-2, " ", " "}, {-1, "Unmerciful", "Penny-pincher"}, {1, "Unmerciful", "Penny-pincher"},
        {2, "Demanding", "Controlling"}, {4, "Tolerant", "Economizer"}, {7, "Lenient", "Charitable"},
        {8, "Understanding", "Generous"}, {200, "Understanding", "Generous"}};
    expect_two(get_owner_patience_string, get_fiscal_personality_string, cases);
}

TEST(EnumTexts, Popularity) {
    // The codes are not a rising scale to the end, since 7 is Disliked after Extremely Popular at
    // 6. Unknown codes give one space, not an empty text.
    const CASE cases[] = {
        {-1, " "}, {0, "Unknown"}, {1, "Insignificant"}, {2, "Fair"}, {3, "Well Known"}, {4, "Popular"},
        {5, "Very Popular"}, {6, "Extremely Popular"}, {7, "Disliked"}, {8, " "}};
    expect_texts(get_popularity_string, cases);
}

TEST(EnumTexts, Position) {
    const PAIR cases[] = {
        {1, "Pitcher", "P"}, {2, "Catcher", "C"}, {3, "First Base", "1B"}, {4, "Second Base", "2B"},
        {5, "Third Base", "3B"}, {6, "Shortstop", "SS"}, {7, "Left Field", "LF"}, {8, "Center Field", "CF"},
        {9, "Right Field", "RF"}, {10, "Designated Hitter", "DH"}, {11, "Starting Pitcher", "SP"},
        {12, "Reliever", "MR"}, {13, "Closer", "CL"}, {POSITION_ALL_BATTERS, "All Batters", "-"},
        {15, "-", "-"}, {-1, "-", "-"}};
    // Written as a loop because the function takes a third flag, which the pair helper cannot
    // pass. The flag stays clear here.
    for (const PAIR& c : cases) {
        EXPECT_STREQ(get_position_string(c.code, true, false).c_str(), c.first) << c.code;
        EXPECT_STREQ(get_position_string(c.code, false, false).c_str(), c.second) << c.code;
    }
    // The third flag matters for this code in the long form, turning four dashes into All Players.
    // The short form stays a single dash even with the flag set.
    EXPECT_STREQ(get_position_string(POSITION_ALL_PLAYERS, true, false).c_str(), "----");
    EXPECT_STREQ(get_position_string(POSITION_ALL_PLAYERS, true, true).c_str(), "All Players");
    EXPECT_STREQ(get_position_string(POSITION_ALL_PLAYERS, false, true).c_str(), "-");
}

TEST(EnumTexts, PositionName) {
    // The two columns are singular and plural. The plural is not always an added s: First Baseman
    // becomes First Basemen.
    const PAIR cases[] = {
        {0, "", ""}, {1, "Pitcher", "Pitchers"}, {2, "Catcher", "Catchers"},
        {3, "First Baseman", "First Basemen"}, {4, "Second Baseman", "Second Basemen"},
        {5, "Third Baseman", "Third Basemen"}, {6, "Shortstop", "Shortstops"},
        {7, "Left Fielder", "Left Fielders"}, {8, "Center Fielder", "Center Fielders"},
        {9, "Right Fielder", "Right Fielders"}, {10, "Designated Hitter", "Designated Hitters"},
        {11, "Starting Pitcher", "Starting Pitchers"}, {12, "Reliever", "Relievers"},
        {13, "Closer", "Closers"}, {14, "", ""}};
    for (const PAIR& c : cases) {
        EXPECT_STREQ(get_position_name_string(c.code, true, false).c_str(), c.first) << c.code;
        EXPECT_STREQ(get_position_name_string(c.code, true, true).c_str(), c.second) << c.code;
    }
    // The first flag clear puts the whole name in lower case, the second word included, and works
    // with both singular and plural.
    EXPECT_STREQ(get_position_name_string(3, false, true).c_str(), "first basemen");
    EXPECT_STREQ(get_position_name_string(13, false, false).c_str(), "closer");
}

TEST(EnumTexts, LineupPositionCode) {
    // After DH come the pinch hitter and pinch runner, where the position table goes on to SP, MR
    // and CL, so the two sets of codes are not interchangeable.
    const CASE cases[] = {
        {0, "-"}, {1, "P"}, {2, "C"}, {3, "1B"}, {4, "2B"}, {5, "3B"}, {6, "SS"}, {7, "LF"}, {8, "CF"},
        {9, "RF"}, {10, "DH"}, {LINEUP_POSITION_PINCH_HITTER, "PH"}, {LINEUP_POSITION_PINCH_RUNNER, "PR"},
        {13, "-"}};
    expect_texts(get_lineup_position_code, cases);

    // The appends add to one shared scratch text, so it has to be emptied before its whole content
    // can be compared.
    format_number_buffers_init();
    append_lineup_position_code(LINEUP_POSITION_SHORTSTOP);
    // An unknown code still adds its dash, which is why the result is SS, then the dash, then PR.
    append_lineup_position_code(99);
    append_lineup_position_code(LINEUP_POSITION_PINCH_RUNNER);
    EXPECT_STREQ(number_scratch_text(), "SS-PR");

    // A nearly full scratch text takes what fits and stays terminated.
    std::memset(number_scratch_text(), 'x', NUMBER_SCRATCH_TEXT_SIZE - 2);
    // With the end mark here, one more character fits before the final end mark. Of the text 1B
    // only the 1 is taken, which makes the length NUMBER_SCRATCH_TEXT_SIZE - 1.
    number_scratch_text()[NUMBER_SCRATCH_TEXT_SIZE - 2] = '\0';
    append_lineup_position_code(3);
    EXPECT_EQ(std::strlen(number_scratch_text()), static_cast<size_t>(NUMBER_SCRATCH_TEXT_SIZE - 1));
    EXPECT_EQ(number_scratch_text()[NUMBER_SCRATCH_TEXT_SIZE - 2], '1');
    // Empties the filled scratch text so that nothing is left in it for later users.
    format_number_buffers_init();
}

TEST(EnumTexts, PitcherRole) {
    // Codes 11 to 13 are the same as in the position table and so are the short forms, but 11
    // reads Starter here, not Starting Pitcher.
    const PAIR cases[] = {
        {10, "-", "-"}, {11, "Starter", "SP"}, {12, "Reliever", "MR"}, {13, "Closer", "CL"}, {14, "-", "-"}};
    expect_pairs(get_pitcher_role_string, cases);
}

TEST(EnumTexts, HitterType) {
    // Code 0 is a real type, Normal, so it must not fall to the dash as -1 and 3 do.
    const CASE cases[] = {{-1, "-"}, {0, "Normal"}, {1, "Spray Hitter"}, {2, "Pull Hitter"}, {3, "-"}};
    expect_texts(get_hitter_type_string, cases);
}

TEST(EnumTexts, PitchName) {
    // The flag changes only the case here, not the length, and two-word names are lowered in both
    // words.
    const PAIR cases[] = {
        {0, "-", "-"}, {1, "Fastball", "fastball"}, {2, "Slider", "slider"}, {3, "Curveball", "curveball"},
        {4, "Screwball", "screwball"}, {5, "Forkball", "forkball"}, {6, "Changeup", "changeup"},
        {7, "Sinker", "sinker"}, {8, "Splitter", "splitter"}, {9, "Knuckleball", "knuckleball"},
        {10, "Cutter", "cutter"}, {11, "Circle Change", "circle change"},
        {PITCH_TYPE_KNUCKLE_CURVE, "Knuckle Curve", "knuckle curve"}, {13, "-", "-"}};
    expect_pairs(get_pitch_name_string, cases);
}

TEST(EnumTexts, Velocity) {
    // The speed is the upper end of the band's text, as 92 for 90-92. The ends of the table have
    // no such number: band 0 shows a dash but counts as 75, and the open band 101+ counts as 102.
    // Any other band tested, -1 included, is treated as that top band.
    const struct {
        int32_t band;
        const char* text;
        int32_t mph;
    } cases[] = {
        {0, "-", 75}, {1, "75-80", 80}, {2, "80-83", 83}, {3, "82-84", 84}, {4, "83-85", 85},
        {5, "84-86", 86}, {6, "85-87", 87}, {7, "86-88", 88}, {8, "87-89", 89}, {9, "89-90", 90},
        {10, "90-92", 92},
        {11, "91-93", 93}, {12, "92-94", 94}, {13, "93-95", 95}, {14, "94-96", 96}, {15, "95-97", 97},
        {16, "96-98", 98}, {17, "97-99", 99}, {18, "98-100", 100}, {19, "99-101", 101}, {20, "101+", 102},
        {57, "101+", 102}, {-1, "101+", 102}};
    for (const auto& c : cases) {
        EXPECT_STREQ(get_velocity_band_string(c.band).c_str(), c.text) << c.band;
        EXPECT_EQ(velocity_band_to_mph(c.band), c.mph) << c.band;
    }
    // The unit follows the band's text, except for band 0, which stays a bare dash.
    const CASE speeds[] = {{0, "-"}, {1, "75-80 Mph"}, {10, "90-92 Mph"}, {20, "101+ Mph"}, {-1, "101+ Mph"}};
    expect_texts(get_velocity_string, speeds);

    // A band text stays valid through four further calls (a ring of 5).
    const ZIRK_STRING& held = get_velocity_band_string(1);
    // Four calls, for bands 2 to 5, use the other four results. A fifth would overwrite the held
    // text.
    for (int32_t band = 2; band <= 5; ++band) get_velocity_band_string(band);
    EXPECT_STREQ(held.c_str(), "75-80");
}

TEST(EnumTexts, Month) {
    // May is the same in both forms, so that row cannot show a mixed-up flag.
    const PAIR cases[] = {
        {0, "-", "-"}, {1, "January", "Jan"}, {2, "February", "Feb"}, {3, "March", "Mar"},
        {4, "April", "Apr"}, {5, "May", "May"}, {6, "June", "Jun"}, {7, "July", "Jul"}, {8, "August", "Aug"},
        {9, "September", "Sep"}, {10, "October", "Oct"}, {11, "November", "Nov"}, {12, "December", "Dec"},
        {13, "-", "-"}};
    expect_pairs(get_month_string, cases);
}

TEST(EnumTexts, Weekday) {
    const PAIR days[] = {
        {0, "Sunday", "Sun"}, {1, "Monday", "Mon"}, {2, "Tuesday", "Tue"}, {3, "Wednesday", "Wed"},
        {4, "Thursday", "Thu"}, {5, "Friday", "Fri"}, {6, "Saturday", "Sat"}};
    // The function takes a date, not a code, so each code is turned into a day: code 6 becomes 9
    // January, a Saturday.
    for (const PAIR& day : days) {
        CALENDAR_DATE date;
        date.set_date(1, 2010, 3 + day.code);  // Sunday 3 January 2010 onwards
        EXPECT_STREQ(get_weekday_string(date, true).c_str(), day.first);
        EXPECT_STREQ(get_weekday_string(date, false).c_str(), day.second);
    }
    // A date never set has no weekday and gives a dash instead of a day's name.
    EXPECT_STREQ(get_weekday_string(CALENDAR_DATE(), true).c_str(), "-");
}

TEST(EnumTexts, WindDirection) {
    // Zero is a real direction, so the empty text begins at -1 below and 8 above.
    const PAIR cases[] = {
        {-1, "", ""}, {0, "Out to Left", "out to left"}, {1, "Out to Center", "out to center"},
        {2, "Out to Right", "out to right"}, {3, "Left to Right", "left to right"},
        {4, "In from Left", "in from left"}, {5, "In from Center", "in from center"},
        {6, "In from Right", "in from right"},
        {WIND_DIRECTION_RIGHT_TO_LEFT, "Right to Left", "right to left"},
        {8, "", ""}};
    expect_pairs(get_wind_direction_string, cases);
}

TEST(EnumTexts, StatsSplit) {
    // Unknown codes, such as 0, 73 and -5, fall back to Overall, so a wrong code looks like a
    // valid split. The months run on from 6 for January, which puts June at 6 + 5 = 11. The outs
    // texts are fixed, so 38 reads 1 Outs.
    const CASE cases[] = {
        {0, "Overall"}, {STATS_SPLIT_OVERALL, "Overall"}, {2, "Versus Left"}, {3, "Versus Right"},
        {4, "This Week"}, {5, "Last Week"}, {6, "January"}, {11, "June"}, {STATS_SPLIT_DECEMBER, "December"},
        {18, "All-Star Game"}, {19, "Spring Training"}, {20, "Exhibition"}, {21, "Playoffs"},
        {22, "Last Year"}, {23, "2 Years Ago"}, {24, "Career"}, {25, "Home"}, {26, "Road"}, {27, "Grass"},
        {28, "Turf"}, {29, "Day"}, {30, "Night"}, {31, "Pinch Hitting"}, {32, "Close/Late"},
        {33, "Inning 1-3"}, {34, "Inning 4-6"}, {35, "Inning 7-9"}, {36, "Extra Innings"}, {37, "0 Outs"},
        {38, "1 Outs"}, {39, "2 Outs"}, {40, "Scoring Position"}, {41, "Bases Empty"},
        {42, "Runner on 1st"}, {43, "Runner on 2nd"}, {44, "Runner on 3rd"}, {45, "Runner on 1st & 2nd"},
        {46, "Runner on 1st & 3rd"}, {47, "Runner on 2nd & 3rd"}, {48, "Bases Loaded"}, {49, "Two Strikes"},
        {50, "First Pitch"}, {51, "Count 0-1"}, {52, "Count 0-2"}, {53, "Count 1-0"}, {54, "Count 1-1"},
        {55, "Count 1-2"}, {56, "Count 2-0"}, {57, "Count 2-1"}, {58, "Count 2-2"}, {59, "Count 3-0"},
        {60, "Count 3-1"}, {61, "Full Count"}, {62, "Behind in Count"}, {63, "Ahead in Count"},
        {64, "Batting Leadoff"}, {65, "Batting 2nd"}, {66, "Batting 3rd"}, {67, "Batting 4th"},
        {68, "Batting 5th"}, {69, "Batting 6th"}, {70, "Batting 7th"}, {71, "Batting 8th"},
        {STATS_SPLIT_BATTING_9TH, "Batting 9th"}, {73, "Overall"}, {-5, "Overall"}};
    expect_texts(get_stats_split_string, cases);
}

TEST(EnumTexts, LeagueLevel) {
    // Code 11, past the last level, reads the same as 0, All Levels, so the text does not reveal
    // an invalid level.
    const PAIR cases[] = {
        {0, "All Levels", "All"}, {LEAGUE_LEVEL_MAJOR, "Major League Level", "ML"}, {2, "Triple A", "AAA"},
        {3, "Double A", "AA"}, {4, "Single A", "A"}, {5, "Short Season A", "S A"}, {6, "Rookie League", "R"},
        {7, "International", "INT"}, {8, "Winter League", "WL"}, {9, "College", "COL"},
        {LEAGUE_LEVEL_HIGH_SCHOOL, "High School", "HS"}, {11, "All Levels", "All"}};
    expect_pairs(get_league_level_string, cases);
}

TEST(EnumTexts, StatsSet) {
    // Unlike the other tables, a code outside the sets gives a visible error text.
    const CASE cases[] = {
        {STATS_SET_BASIC, "Basic"}, {1, "Expanded"}, {2, "Expanded 2"}, {STATS_SET_OPPONENT, "Opponent"},
        {4, "#ERROR - No text found for set!"}, {-1, "#ERROR - No text found for set!"}};
    expect_texts(get_stats_set_string, cases);
}
// clang-format on

TEST(EnumTexts, ResultsStayValidForTheRingSize) {
    // A ring of 10 for durations, of 3 for the others.
    const ZIRK_STRING& duration = get_duration_string(12, true);
    // Nine further calls fill the rest of the ring, and one more would reach the held result. They
    // ask for 1 Day, so an overwritten slot would not read 2 Weeks.
    for (int32_t i = 0; i < 9; ++i) get_duration_string(1, true);
    EXPECT_STREQ(duration.c_str(), "2 Weeks");

    // Two calls with other months are the most a ring of three allows while April is still held.
    const ZIRK_STRING& month = get_month_string(4, true);
    get_month_string(5, true);
    get_month_string(6, true);
    EXPECT_STREQ(month.c_str(), "April");
}

}  // namespace
