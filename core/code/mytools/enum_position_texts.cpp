// Texts of positions, line-up places, pitcher roles, hitter types, pitches and pitch velocity.
#include "mytools/enum_position_texts.h"

#include <cstring>

#include "mytools/enum_text_ring.h"
#include "mytools/number_texts.h"

namespace {

// Turns integer codes into display words by indexing constant tables, so the order of the entries
// is the mapping itself. Lookups go through enum_table_text, which gives a fallback word for a
// code outside the table. The text getters copy the word into a static ring, so the returned
// reference outlives the call but is overwritten by later ones. The two velocity texts share one
// ring and use up the same five places, while the line-up code can also be appended to the number
// scratch text.
const char* const position_codes[] = {"P",  "C",  "1B", "2B", "3B", "SS", "LF",
                                      "CF", "RF", "DH", "SP", "MR", "CL"};
// One entry longer than position_codes: position 14 reaches index 13, "All Batters", here, but
// lies past the 13 short codes and gives "-" there.
const char* const position_words[] = {"Pitcher",     "Catcher",           "First Base",       "Second Base",
                                      "Third Base",  "Shortstop",         "Left Field",       "Center Field",
                                      "Right Field", "Designated Hitter", "Starting Pitcher", "Reliever",
                                      "Closer",      "All Batters"};

const char* const position_names[] = {
    "Pitcher",          "Catcher",      "First Baseman",  "Second Baseman", "Third Baseman",
    "Shortstop",        "Left Fielder", "Center Fielder", "Right Fielder",  "Designated Hitter",
    "Starting Pitcher", "Reliever",     "Closer"};
const char* const position_names_plural[] = {
    "Pitchers",          "Catchers",      "First Basemen",   "Second Basemen", "Third Basemen",
    "Shortstops",        "Left Fielders", "Center Fielders", "Right Fielders", "Designated Hitters",
    "Starting Pitchers", "Relievers",     "Closers"};

const char* const lineup_codes[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};

const char* const pitcher_roles_long[] = {"Starter", "Reliever", "Closer"};
const char* const pitcher_roles_short[] = {"SP", "MR", "CL"};

const char* const hitter_types[] = {"Normal", "Spray Hitter", "Pull Hitter"};

const char* const pitch_names[] = {"Fastball",    "Slider",   "Curveball",     "Screwball",
                                   "Forkball",    "Changeup", "Sinker",        "Splitter",
                                   "Knuckleball", "Cutter",   "Circle Change", "Knuckle Curve"};

// Bands 0..19; every other value is the top band.
const char* const velocity_bands[] = {"-",     "75-80", "80-83", "82-84", "83-85",  "84-86", "85-87",
                                      "86-88", "87-89", "89-90", "90-92", "91-93",  "92-94", "93-95",
                                      "94-96", "95-97", "96-98", "97-99", "98-100", "99-101"};
// Runs parallel to velocity_bands and holds the upper end of each range: band 1, "75-80", gives
// 80. Both tables must grow together, since each lookup checks only the length of its own table.
const int32_t velocity_mph[] = {75, 80, 83, 84, 85, 86, 87, 88, 89,  90,
                                92, 93, 94, 95, 96, 97, 98, 99, 100, 101};
constexpr int32_t velocity_band_count = sizeof velocity_mph / sizeof velocity_mph[0];

ZIRK_STRING& take_velocity_band_text(int32_t band) {
    static ENUM_TEXT_RING<5> ring;
    return ring.take(enum_table_text(velocity_bands, 0, band, "101+"));
}

}  // namespace

const ZIRK_STRING& get_position_string(int32_t position, bool long_form, bool zero_as_all) {
    static ENUM_TEXT_RING<5> ring;
    if (!long_form) return ring.take(enum_table_text(position_codes, 1, position, "-"));
    // Tested before the table lookup, which starts at 1 and would turn this value into the plain
    // "-".
    if (position == POSITION_ALL_PLAYERS) return ring.take(zero_as_all ? "All Players" : "----");
    return ring.take(enum_table_text(position_words, 1, position, "-"));
}

const ZIRK_STRING& get_position_name_string(int32_t position, bool capitalised, bool plural) {
    static ENUM_TEXT_RING<3> ring;
    ZIRK_STRING& text = ring.take(plural ? enum_table_text(position_names_plural, 1, position, "")
                                         : enum_table_text(position_names, 1, position, ""));
    // Lower-cases the copy in the ring slot; the constant table keeps its capitals for the next
    // call.
    if (!capitalised) text.to_lower();
    return text;
}

const ZIRK_STRING& get_lineup_position_code(int32_t position) {
    static ENUM_TEXT_RING<3> ring;
    return ring.take(enum_table_text(lineup_codes, 1, position, "-"));
}

void append_lineup_position_code(int32_t position) {
    char* scratch = number_scratch_text();
    size_t used = std::strlen(scratch);
    // Leaves one byte for the terminator, which strncat writes in addition to the characters it
    // counts. A code that does not fit is cut, and a full scratch text gets nothing added.
    size_t room = static_cast<size_t>(NUMBER_SCRATCH_TEXT_SIZE) - 1 - used;
    std::strncat(scratch, enum_table_text(lineup_codes, 1, position, "-"), room);
}

const ZIRK_STRING& get_pitcher_role_string(int32_t role, bool long_form) {
    static ENUM_TEXT_RING<3> ring;
    return ring.take(long_form ? enum_table_text(pitcher_roles_long, PITCHER_ROLE_STARTER, role, "-")
                               : enum_table_text(pitcher_roles_short, PITCHER_ROLE_STARTER, role, "-"));
}

const ZIRK_STRING& get_hitter_type_string(int32_t type) {
    static ENUM_TEXT_RING<3> ring;
    return ring.take(enum_table_text(hitter_types, 0, type, "-"));
}

const ZIRK_STRING& get_pitch_name_string(int32_t pitch, bool capitalised) {
    static ENUM_TEXT_RING<3> ring;
    ZIRK_STRING& text = ring.take(enum_table_text(pitch_names, 1, pitch, "-"));
    if (!capitalised) text.to_lower();
    return text;
}

const ZIRK_STRING& get_velocity_band_string(int32_t band) { return take_velocity_band_text(band); }

int32_t velocity_band_to_mph(int32_t band) {
    // Negative bands land here too, not only those past the table; 102 is one above the last
    // entry.
    if (band < 0 || band >= velocity_band_count) return 102;
    return velocity_mph[band];
}

const ZIRK_STRING& get_velocity_string(int32_t band) {
    static const ZIRK_STRING none("-");
    // Band 0 has no speed to put a unit on, and returning the fixed string leaves the shared ring
    // where it was.
    if (band == 0) return none;
    ZIRK_STRING& text = take_velocity_band_text(band);
    // The slot was freshly assigned by the take, so the unit is added once: band 1 becomes "75-80
    // Mph".
    text.append(" Mph");
    return text;
}
