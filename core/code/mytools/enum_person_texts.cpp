// Texts of the coded values of people: handedness, personality, popularity and staff jobs.
#include "mytools/enum_person_texts.h"

#include <algorithm>

#include "mytools/enum_text_ring.h"

namespace {

// Codes start at 1 in both tables: 1 is right, 2 left and 3 switch. Code 0 therefore falls to the
// default.
const char* const handedness_long[] = {"Right", "Left", "Switch"};
const char* const handedness_short[] = {"R", "L", "S"};

// Roles count from 0, with 0 standing for all coaches. The short table below must keep the same
// order, or the two forms of one role would disagree.
const char* const coach_role_long[] = {
    "All Coaches",   "Manager",           "Bench Coach", "General Manager", "Pitching Coach",
    "Hitting Coach", "Scouting Director", "Scout",       "Team Trainer",    "Owner"};
const char* const coach_role_short[] = {"All", "MA", "BC", "GM", "PC", "HC", "SD", "SC", "DO", "OW"};

// Slots count from 1 and follow a different order from the roles above: the general manager is
// slot 1 here but role 3 there. The repeated "Scout" entries fill slots 7 to 11; merging them
// would shift the trainer from 12 and the owner from 13.
const char* const staff_positions[] = {"General Manager",
                                       "Manager",
                                       "Bench Coach",
                                       "Pitching Coach",
                                       "Hitting Coach",
                                       "Scouting Director",
                                       "Scout",
                                       "Scout",
                                       "Scout",
                                       "Scout",
                                       "Scout",
                                       "Team Trainer",
                                       "Owner"};

const char* const scouting_focuses[] = {"Highly Favor Ability", "Favor Ability", "Neutral", "Favor Tools",
                                        "Highly Favor Tools"};

const char* const coach_abilities[] = {"Unknown", "Inexperienced", "Fair",      "OK",          "Average",
                                       "Decent",  "Good",          "Excellent", "Outstanding", "LEGENDARY"};

const char* const gm_experiences[] = {"Greenhorn",
                                      "Very inexperienced",
                                      "Still inexperienced",
                                      "Bad GM",
                                      "Below Average GM",
                                      "Average GM",
                                      "Solid GM",
                                      "Good GM",
                                      "Very Good GM",
                                      "Great GM",
                                      "Living Legend"};

const char* const personality_levels[] = {"Very Low", "Low", "Normal", "High", "Very High"};

// The codes are not a plain ranking: "Disliked" comes last, after "Extremely Popular", so a higher
// code need not mean more popular.
const char* const popularities[] = {"Unknown",      "Insignificant",     "Fair",    "Well Known", "Popular",
                                    "Very Popular", "Extremely Popular", "Disliked"};

const char* const difficulties[] = {"Extremely Hard", "Hard", "Normal", "Easy", "Very Easy"};

}  // namespace

const ZIRK_STRING& get_handedness_string(int32_t code, bool long_form) {
    static ENUM_TEXT_RING<3> ring;
    return ring.take(long_form ? enum_table_text(handedness_long, 1, code, "-")
                               : enum_table_text(handedness_short, 1, code, "-"));
}

// Has a ring of its own, so calls here do not use up texts handed out by get_handedness_string.
const ZIRK_STRING& get_handedness_code(int32_t code) {
    static ENUM_TEXT_RING<3> ring;
    return ring.take(enum_table_text(handedness_short, 1, code, "-"));
}

// Returns string literals, so unlike the ring texts these stay valid for the whole run.
const char* get_opponent_hand_string(bool right, bool pitchers) {
    if (pitchers) return right ? "RHP" : "LHP";
    return right ? "RHB" : "LHB";
}

const ZIRK_STRING& get_coach_role_string(int32_t occupation, bool long_form) {
    static ENUM_TEXT_RING<3> ring;
    return ring.take(long_form ? enum_table_text(coach_role_long, 0, occupation, "-")
                               : enum_table_text(coach_role_short, 0, occupation, "-"));
}

const ZIRK_STRING& get_staff_position_string(int32_t slot) {
    static ENUM_TEXT_RING<3> ring;
    return ring.take(enum_table_text(staff_positions, 1, slot, "-"));
}

const ZIRK_STRING& get_scouting_focus_string(int32_t focus) {
    static ENUM_TEXT_RING<3> ring;
    return ring.take(enum_table_text(scouting_focuses, 0, focus, "-"));
}

const ZIRK_STRING& get_coach_ability_string(int32_t rating) {
    static ENUM_TEXT_RING<3> ring;
    // Division truncates toward zero, so -19 to 19 all give index 1, "Unknown", while -20 gives 0
    // and the default. A rating of 100 gives 6, "Decent"; 200 would give 11, and the cap holds it
    // at 10.
    int32_t index = std::min(rating / 20 + 1, 10);
    return ring.take(enum_table_text(coach_abilities, 1, index, ""));
}

const ZIRK_STRING& get_gm_experience_string(int32_t level) {
    static ENUM_TEXT_RING<3> ring;
    // The level is the index itself, with no scaling or cap: 5 is "Average GM", and 11 gives the
    // empty default rather than the top text.
    return ring.take(enum_table_text(gm_experiences, 0, level, ""));
}

const ZIRK_STRING& get_personality_level_string(int32_t value) {
    static ENUM_TEXT_RING<3> ring;
    // 100 gives 100 / 40 + 1 = 3, "Normal". From 160 up the index is 5; without the cap, 255 would
    // give 7 and show "-".
    int32_t index = std::min(value / 40 + 1, 5);
    return ring.take(enum_table_text(personality_levels, 1, index, "-"));
}

const ZIRK_STRING& get_popularity_string(int32_t popularity) {
    static ENUM_TEXT_RING<3> ring;
    // The default is a single space, so a check for an empty text does not catch an unknown code.
    return ring.take(enum_table_text(popularities, 0, popularity, " "));
}

const ZIRK_STRING& get_difficulty_string(int32_t difficulty) {
    static ENUM_TEXT_RING<3> ring;
    // Codes start at 1 for the hardest, and a higher code means easier; 0 gives the empty default.
    return ring.take(enum_table_text(difficulties, 1, difficulty, ""));
}
