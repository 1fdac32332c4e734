// Texts of statistics splits, league levels and statistics column sets.
#include "mytools/enum_stats_texts.h"

#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_text_ring.h"

namespace {

// Splits 18..72 (2..5 and the months come first).
const char* const later_splits[] = {"All-Star Game",
                                    "Spring Training",
                                    "Exhibition",
                                    "Playoffs",
                                    "Last Year",
                                    "2 Years Ago",
                                    "Career",
                                    "Home",
                                    "Road",
                                    "Grass",
                                    "Turf",
                                    "Day",
                                    "Night",
                                    "Pinch Hitting",
                                    "Close/Late",
                                    "Inning 1-3",
                                    "Inning 4-6",
                                    "Inning 7-9",
                                    "Extra Innings",
                                    "0 Outs",
                                    "1 Outs",
                                    "2 Outs",
                                    "Scoring Position",
                                    "Bases Empty",
                                    "Runner on 1st",
                                    "Runner on 2nd",
                                    "Runner on 3rd",
                                    "Runner on 1st & 2nd",
                                    "Runner on 1st & 3rd",
                                    "Runner on 2nd & 3rd",
                                    "Bases Loaded",
                                    "Two Strikes",
                                    "First Pitch",
                                    "Count 0-1",
                                    "Count 0-2",
                                    "Count 1-0",
                                    "Count 1-1",
                                    "Count 1-2",
                                    "Count 2-0",
                                    "Count 2-1",
                                    "Count 2-2",
                                    "Count 3-0",
                                    "Count 3-1",
                                    "Full Count",
                                    "Behind in Count",
                                    "Ahead in Count",
                                    "Batting Leadoff",
                                    "Batting 2nd",
                                    "Batting 3rd",
                                    "Batting 4th",
                                    "Batting 5th",
                                    "Batting 6th",
                                    "Batting 7th",
                                    "Batting 8th",
                                    "Batting 9th"};
// Stops the build when the number of texts and the range of codes drift apart: 18 to 72 needs 55
// entries. It checks the count only, so two swapped texts would still compile.
static_assert(sizeof later_splits / sizeof later_splits[0] ==
              STATS_SPLIT_BATTING_9TH - STATS_SPLIT_ALL_STAR_GAME + 1);
// Indexed from STATS_SPLIT_VERSUS_LEFT, so the order must follow the codes 2 to 5.
const char* const early_splits[] = {"Versus Left", "Versus Right", "This Week", "Last Week"};

const char* const levels_long[] = {
    "Major League Level", "Triple A",      "Double A",      "Single A", "Short Season A",
    "Rookie League",      "International", "Winter League", "College",  "High School"};
// Must keep the order and length of levels_long, because the same level code indexes either table:
// level 2 is "Triple A" there and "AAA" here.
const char* const levels_short[] = {"ML", "AAA", "AA", "A", "S A", "R", "INT", "WL", "COL", "HS"};

const char* const stats_sets[] = {"Basic", "Expanded", "Expanded 2", "Opponent"};

}  // namespace

// Splits the code range into three parts: the codes before January, the months, and the codes
// after December. The months are tested first, so the next test only has to separate low codes
// from high ones.
const ZIRK_STRING& get_stats_split_string(int32_t split) {
    static ENUM_TEXT_RING<3> ring;
    if (split >= STATS_SPLIT_JANUARY && split <= STATS_SPLIT_DECEMBER) {
        // Rebases the split so that January becomes month 1. The month text is copied into this
        // function's ring, so how long it stays valid depends on calls of this function and not on
        // later calls of get_month_string.
        return ring.take(get_month_string(split - STATS_SPLIT_JANUARY + 1, true).c_str());
    }
    if (split < STATS_SPLIT_JANUARY) {
        // Codes below the first entry, such as 1, 0 or a negative value, also come here and fall
        // back to "Overall".
        return ring.take(enum_table_text(early_splits, STATS_SPLIT_VERSUS_LEFT, split, "Overall"));
    }
    // Batting 9th, code 72, reaches the last index, 54; code 73 would need index 55 and gives
    // "Overall" instead.
    return ring.take(enum_table_text(later_splits, STATS_SPLIT_ALL_STAR_GAME, split, "Overall"));
}

const ZIRK_STRING& get_league_level_string(int32_t level, bool long_form) {
    static ENUM_TEXT_RING<3> ring;
    // Levels count from 1, so 0 takes the default and can stand for no particular level. Both
    // forms share one ring, so asking for the long and the short text of a level uses two of its
    // three places.
    return ring.take(long_form ? enum_table_text(levels_long, 1, level, "All Levels")
                               : enum_table_text(levels_short, 1, level, "All"));
}

const ZIRK_STRING& get_stats_set_string(int32_t set) {
    static ENUM_TEXT_RING<3> ring;
    // Sets count from 0, unlike the levels, so 0 is a real entry, "Basic". The default is a
    // readable message and not an empty text, so an unknown set shows up on screen.
    return ring.take(enum_table_text(stats_sets, 0, set, "#ERROR - No text found for set!"));
}
