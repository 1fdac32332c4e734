// The filter attribute lists, the operators of each kind and the value choices of the filter dialogs.
#include "mytools/filter_attributes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "mytools/display_units.h"
#include "mytools/enum_person_texts.h"
#include "mytools/number_texts.h"
#include "mytools/table_filter.h"

namespace {

// Supplies what filter dialogs offer: the attributes of players and coaches, the operators for
// each kind of attribute, the choices and defaults for a value, and ready-made presets. An
// attribute id ties the parts together, as the tables, choice lists, decimal rules and presets all
// refer to an attribute by its number. Values travel as doubles, with -1 standing for no value,
// while the text functions turn them into edit text and back. The tables are constant and the
// functions keep no state between calls; presets are built by clearing a filter and adding
// conditions to it.
const FILTER_ATTRIBUTE COACH_ATTRIBUTES[] = {
    {-1, "", 0, 0},
    {1007, "First Name", 1, 0},
    {1006, "Last Name", 1, 0},
    {1001, "Position", 5, 0},
    {1004, "Name", 1, 0},
    {1005, "Nickname", 1, 0},
    {1009, "Age", 2, 0},
    {1010, "City of Birth", 1, 0},
    {1011, "Nationality", 6, 0},
    {1012, "Team", 1, 0},
    {1014, "League", 1, 0},
    {1101, "Experience", 2, 0},
    {1201, "Scout Majors", 2, 1},
    {1202, "Scout Minors", 2, 1},
    {1203, "Scout International", 2, 1},
    {1204, "Scout Amateurs", 2, 1},
    {1301, "Teach Hitting", 2, 1},
    {1302, "Teach Pitching", 2, 1},
    {1303, "Teach Fielding", 2, 1},
    {1304, "Handle Veterans", 2, 1},
    {1305, "Handle Rookies", 2, 1},
    {1306, "Handle Players", 2, 1},
    {1401, "Heal Legs", 2, 1},
    {1402, "Heal Arms", 2, 1},
    {1403, "Heal Back", 2, 1},
    {1405, "Heal Rest", 2, 1},
};

// The ids are repeated as plain numbers further down: 12, 13, 16, 17 and 23 select choice lists, 9
// and 10 also have default values, and 526 to 651 include the ones shown with decimals.
// Renumbering a row here means changing those places too. The first row, with id -1 and no text,
// matches the id of a blank condition, so looking up such a condition finds a row instead of null.
const FILTER_ATTRIBUTE PLAYER_ATTRIBUTES[] = {
    {-1, "", 0, 0},
    {1, "First Name", 1, 0},
    {2, "Last Name", 1, 0},
    {3, "Nickname", 1, 0},
    {4, "Name", 1, 0},
    {7, "Age", 2, 0},
    {8, "City of Birth", 1, 0},
    {9, "Nationality", 6, 0},
    {10, "Height", 7, 0},
    {11, "Weight", 7, 0},
    {12, "Bats", 5, 0},
    {13, "Throws", 5, 0},
    {16, "Position", 5, 0},
    {17, "Role", 5, 0},
    {23, "League Level", 5, 0},
    {503, "Batting PA", 2, 0},
    {504, "Batting AB", 2, 0},
    {526, "Batting AVG", 2, 0},
    {527, "Batting OBP", 2, 0},
    {528, "Batting SLG", 2, 0},
    {533, "Batting OPS", 2, 0},
    {511, "Batting HR", 2, 0},
    {514, "Batting RBI", 2, 0},
    {512, "Batting SB", 2, 0},
    {536, "Batting VORP", 2, 0},
    {601, "Pitching G", 2, 0},
    {602, "Pitching GS", 2, 0},
    {612, "Pitching IP", 2, 0},
    {634, "Pitching ERA", 2, 0},
    {603, "Pitching W", 2, 0},
    {604, "Pitching L", 2, 0},
    {607, "Pitching S", 2, 0},
    {624, "Pitching BB", 2, 0},
    {625, "Pitching K", 2, 0},
    {648, "Pitching K/9", 2, 0},
    {651, "Pitching VORP", 2, 0},
    {104, "EYE", 2, 1},
    {105, "K's", 2, 1},
    {29, "Overall Rating", 2, 1},
    {30, "Potential Rating", 2, 1},
    {101, "CON", 2, 1},
    {102, "GAP", 2, 1},
    {103, "POW", 2, 1},
    {104, "EYE", 2, 1},
    {105, "K's", 2, 1},
    {106, "CON vsL", 2, 1},
    {107, "GAP vsL", 2, 1},
    {108, "POW vsL", 2, 1},
    {109, "EYE vsL", 2, 1},
    {110, "K's vsL", 2, 1},
    {111, "CON vsR", 2, 1},
    {112, "GAP vsR", 2, 1},
    {113, "POW vsR", 2, 1},
    {114, "EYE vsR", 2, 1},
    {115, "K's vsR", 2, 1},
    {116, "CON Pot", 2, 1},
    {117, "GAP Pot", 2, 1},
    {118, "POW Pot", 2, 1},
    {119, "EYE Pot", 2, 1},
    {120, "K's Pot", 2, 1},
    {401, "Speed", 2, 1},
    {402, "Stealing", 2, 1},
    {403, "Baserunning", 2, 1},
    {201, "Stuff", 2, 1},
    {203, "Control", 2, 1},
    {202, "Movement", 2, 1},
    {204, "Stuff vs. LHB", 2, 1},
    {206, "Control vs. LHB", 2, 1},
    {205, "Movement vs. LHB", 2, 1},
    {207, "Stuff vs. RHB", 2, 1},
    {209, "Control vs. RHB", 2, 1},
    {208, "Movement vs. RHB", 2, 1},
    {210, "Stuff Potential", 2, 1},
    {212, "Control Potential", 2, 1},
    {211, "Movement Potential", 2, 1},
    {213, "Velocity", 2, 0},
    {214, "Stamina", 2, 1},
    {216, "Ground/Fly %", 2, 0},
    {217, "Hold", 2, 1},
    {301, "Infield Range", 2, 1},
    {302, "Infield Arm", 2, 1},
    {303, "Turn DP", 2, 1},
    {304, "Infield Error", 2, 1},
    {305, "Outfield Range", 2, 1},
    {306, "Outfield Arm", 2, 1},
    {307, "Outfield Error", 2, 1},
    {308, "Catcher Arm", 2, 1},
    {309, "Catcher Ability", 2, 1},
    {311, "Fielding Rating at P", 2, 1},
    {312, "Fielding Rating at C", 2, 1},
    {313, "Fielding Rating at 1B", 2, 1},
    {314, "Fielding Rating at 2B", 2, 1},
    {315, "Fielding Rating at 3B", 2, 1},
    {316, "Fielding Rating at SS", 2, 1},
    {317, "Fielding Rating at LF", 2, 1},
    {318, "Fielding Rating at CF", 2, 1},
    {319, "Fielding Rating at RF", 2, 1},
};

// A kilogram in pounds, and a stone.
constexpr double POUNDS_PER_KILOGRAM = 1.0 / 0.45359237;
constexpr double POUNDS_PER_STONE = 14.0;

// The player attributes shown with decimals.
bool three_decimals(int32_t id) { return id == 526 || id == 527 || id == 528 || id == 533; }
// Batting VORP, ERA, K/9 and pitching VORP. An id in neither of these two tests loses its fraction
// in player_filter_number_text, so a new attribute with decimals has to be added to one of them.
bool two_decimals(int32_t id) { return id == 536 || id == 634 || id == 648 || id == 651; }

// The cast cuts toward zero and does not round: 72.9 gives "72". The value must fit an int32_t, as
// the cast is undefined beyond that range.
ZIRK_STRING whole_part_text(double value) { return ZIRK_STRING(int_to_string(static_cast<int32_t>(value))); }

}  // namespace

// Points at a constant table that lives as long as the program, so the caller frees nothing. The
// matching count includes the empty first row.
const FILTER_ATTRIBUTE* player_filter_attributes() { return PLAYER_ATTRIBUTES; }
int32_t player_filter_attribute_count() { return static_cast<int32_t>(std::size(PLAYER_ATTRIBUTES)); }
const FILTER_ATTRIBUTE* coach_filter_attributes() { return COACH_ATTRIBUTES; }
int32_t coach_filter_attribute_count() { return static_cast<int32_t>(std::size(COACH_ATTRIBUTES)); }

// Searches from the front, so the first row wins when an id is listed twice, as 104 and 105 are
// among the player attributes. A null list or a count of 0 gives null, and so does an unknown id.
// The result points into the list and is valid as long as the list is.
const FILTER_ATTRIBUTE* find_filter_attribute(const FILTER_ATTRIBUTE* list, int32_t count, int32_t id) {
    for (int32_t i = 0; list != nullptr && i < count; ++i) {
        if (list[i].id == id) return &list[i];
    }
    return nullptr;
}

// An unknown kind gives an empty list. filter_effective_operator accepts just the numbers listed
// here, so an operator removed from a kind makes conditions that hold it fall back to the default.
std::vector<uint8_t> filter_kind_operators(int32_t kind) {
    switch (kind) {
        case FILTER_KIND_TEXT:
        case FILTER_KIND_NATIONALITY:
            return {1, 2, 5, 7, 9};
        case FILTER_KIND_NUMBER:
        case FILTER_KIND_MEASURE:
            return {11, 12, 3, 1, 2};
        case FILTER_KIND_CHOICE:
            return {1, 2};
        default:
            return {};
    }
}

// Each default has to be among the operators that filter_kind_operators gives for the same kind,
// otherwise the fallback would choose something the dialog does not offer. An unknown kind gives
// 0.
uint8_t filter_default_operator(int32_t kind, int32_t attribute_id) {
    switch (kind) {
        case FILTER_KIND_TEXT:
        case FILTER_KIND_CHOICE:
        case FILTER_KIND_NATIONALITY:
            return 1;
        case FILTER_KIND_NUMBER:
            // The two age attributes start with operator 3, other numbers with 11; both are in the
            // list for numbers.
            return attribute_id == PLAYER_AGE_ATTRIBUTE || attribute_id == COACH_AGE_ATTRIBUTE ? 3 : 11;
        case FILTER_KIND_MEASURE:
            return 11;
        default:
            return 0;
    }
}

// Keeps an operator that the kind offers and replaces any other by the default. A condition
// switched from a number with operator 11 to a choice gets 1, because a choice offers 1 and 2;
// operator 2 would be kept, as both kinds have it.
uint8_t filter_effective_operator(int32_t kind, int32_t attribute_id, uint8_t type) {
    for (uint8_t offered : filter_kind_operators(kind)) {
        if (offered == type) return type;
    }
    return filter_default_operator(kind, attribute_id);
}

// The number beside each text is the value a condition stores, not its place in the list. An
// attribute without fixed choices gives an empty list.
std::vector<FILTER_CHOICE> player_filter_choices(int32_t attribute_id) {
    switch (attribute_id) {
        case 12:
            return {{"Right", 1}, {"Left", 2}, {"Switch", 3}};
        case 13:
            return {{"Right", 1}, {"Left", 2}};
        case 16:
            return {{"Pitcher", 1},     {"Catcher", 2},           {"First Base", 3}, {"Second Base", 4},
                    {"Third Base", 5},  {"Shortstop", 6},         {"Left Field", 7}, {"Center Field", 8},
                    {"Right Field", 9}, {"Designated Hitter", 10}};
        case 17:
            // Role values go on where the positions end at 10, so 11 to 13 cannot be mistaken for
            // a position. apply_filter_template relies on this order when it computes a role from
            // the preset index.
            return {{"Starter", 11}, {"Reliever", 12}, {"Closer", 13}};
        case 23:
            // Display order and values differ here: "Winter League" is 8 and stands before
            // "International", which is 7. Map a selected row through its value, not through its
            // index.
            return {{"MLB Level", 1},
                    {"Triple A", 2},
                    {"Double A", 3},
                    {"Single A", 4},
                    {"Short Season Single A", 5},
                    {"Rookie League", 6},
                    {"Winter League", 8},
                    {"International", 7},
                    {"College", 9},
                    {"High School", 10}};
        default:
            return {};
    }
}

std::vector<int32_t> coach_occupation_choice_values() {
    std::vector<int32_t> values;
    for (int32_t occupation : {1, 3, 4, 5, 7, 8}) {
        // An occupation without a role text is left out, so no empty row appears and the list may
        // be shorter than the candidates.
        if (!get_coach_role_string(occupation, true).is_empty()) values.push_back(occupation);
    }
    return values;
}

// Built from coach_occupation_choice_values, so text i belongs to value i even when occupations
// were left out.
std::vector<ZIRK_STRING> coach_occupation_choice_texts() {
    std::vector<ZIRK_STRING> texts;
    for (int32_t occupation : coach_occupation_choice_values()) {
        texts.emplace_back(get_coach_role_string(occupation, true));
    }
    return texts;
}

// On false the value is left untouched, so the caller's own start value stays in place.
bool player_filter_default_value(int32_t attribute_id, bool first_of_between, double& value) {
    switch (attribute_id) {
        case 9:
        case 12:
        case 13:
        case 16:
        case 23:
            value = 1;
            return true;
        case 17:
            value = 11;
            return true;
        case 10:
            // Height has a default just for the first value of a between condition; 152 is the 5'
            // 0" entry of the height choices.
            if (!first_of_between) return false;
            value = 152;
            return true;
        default:
            return false;
    }
}

// Values are centimetres whatever the unit of the texts, so 6' 0" and 72 inches both store 183.
// The list is replaced, not extended; an unknown unit returns false but still leaves the "0" entry
// in it.
bool filter_height_choices(uint8_t height_unit, std::vector<FILTER_CHOICE>& choices) {
    // The "0" entry carries -1, the mark for no value, and not a height of zero.
    choices.assign(1, FILTER_CHOICE{"0", -1});
    switch (height_unit) {
        case HEIGHT_UNIT_FEET_INCHES:
            choices.insert(choices.end(), {{"5' 0\"", 152},
                                           {"5' 4\"", 162},
                                           {"5' 8\"", 173},
                                           {"6' 0\"", 183},
                                           {"6' 4\"", 194},
                                           {"6' 8\"", 204}});
            return true;
        case HEIGHT_UNIT_INCHES:
            choices.insert(choices.end(), {{"60 inches", 152},
                                           {"64 inches", 162},
                                           {"68 inches", 173},
                                           {"72 inches", 183},
                                           {"76 inches", 194},
                                           {"80 inches", 204}});
            return true;
        case HEIGHT_UNIT_METRES:
            choices.insert(choices.end(), {{"1.5 m", 150},
                                           {"1.6 m", 160},
                                           {"1.7 m", 170},
                                           {"1.8 m", 180},
                                           {"1.9 m", 190},
                                           {"2.0 m", 200}});
            return true;
        case HEIGHT_UNIT_CENTIMETRES:
            choices.insert(choices.end(), {{"150 cm", 150},
                                           {"160 cm", 160},
                                           {"170 cm", 170},
                                           {"180 cm", 180},
                                           {"190 cm", 190},
                                           {"200 cm", 200}});
            return true;
        default:
            return false;
    }
}

// Values are pounds whatever the unit of the texts. As with heights, the old list is dropped and
// the "0" entry with -1 is there even when the result is false.
bool filter_weight_choices(uint8_t weight_unit, std::vector<FILTER_CHOICE>& choices) {
    choices.assign(1, FILTER_CHOICE{"0", -1});
    switch (weight_unit) {
        case WEIGHT_UNIT_KILOGRAMS: {
            static const char* const texts[] = {"40 kg", "50 kg", "60 kg",  "70 kg",
                                                "80 kg", "90 kg", "100 kg", "110 kg"};
            for (int32_t i = 0; i < 8; ++i)
                choices.push_back({texts[i], (40 + 10 * i) * POUNDS_PER_KILOGRAM});
            return true;
        }
        case WEIGHT_UNIT_STONES_POUNDS: {
            static const char* const texts[] = {"6 stone",  "8 stone",  "10 stone", "12 stone",
                                                "14 stone", "16 stone", "18 stone"};
            // Steps of two stones: index 3 is "12 stone" and gives 12 * 14 = 168 pounds.
            for (int32_t i = 0; i < 7; ++i) choices.push_back({texts[i], (6 + 2 * i) * POUNDS_PER_STONE});
            return true;
        }
        case WEIGHT_UNIT_POUNDS: {
            static const char* const texts[] = {"90 Lb",  "110 Lb", "130 Lb", "150 Lb",
                                                "170 Lb", "190 Lb", "210 Lb", "230 Lb"};
            // Already in pounds, so nothing is converted: index 7 gives 90 + 140 = 230.
            for (int32_t i = 0; i < 8; ++i) choices.push_back({texts[i], 90.0 + 20 * i});
            return true;
        }
        default:
            return false;
    }
}

bool filter_height_choices(std::vector<FILTER_CHOICE>& choices) {
    return filter_height_choices(get_height_unit(), choices);
}

bool filter_weight_choices(std::vector<FILTER_CHOICE>& choices) {
    return filter_weight_choices(get_weight_unit(), choices);
}

// Just exactly -1 counts as no value and gives an empty text. This test comes first, otherwise an
// unset average would be shown as a number.
ZIRK_STRING player_filter_number_text(int32_t attribute_id, double value) {
    if (value == -1.0) return ZIRK_STRING();
    if (three_decimals(attribute_id)) return double_to_string(value, 3);
    if (two_decimals(attribute_id)) return double_to_string(value, 2);
    return whole_part_text(value);
}

ZIRK_STRING whole_filter_number_text(double value) {
    // Compares after the fraction is cut off, so -1.5 gives an empty text here, while
    // player_filter_number_text shows it as "-1" for an attribute without decimals.
    if (static_cast<int32_t>(value) == -1) return ZIRK_STRING();
    return whole_part_text(value);
}

// Reads as far as the text looks like a number and ignores the rest: "12abc" gives 12 and "1e3"
// gives 1. The decimal sign is a point whatever the system's locale. Null or a text without a
// leading number gives 0, which differs from the -1 of no value.
double filter_number_from_text(const char* text) {
    if (text == nullptr) return 0.0;
    const char* at = text;
    // As a number is read: blanks before it are passed over.
    while (*at == ' ') ++at;
    bool negative = false;
    // Steps over either sign, but remembers a minus only. Blanks after the sign are not skipped,
    // so "- 5" gives 0.
    if (*at == '-' || *at == '+') negative = *at++ == '-';
    double number = 0.0;
    bool digits = false;
    for (; *at >= '0' && *at <= '9'; ++at, digits = true) number = number * 10.0 + (*at - '0');
    if (*at == '.') {
        double scale = 0.1;
        // Each digit counts a tenth of the one before: ".25" adds 2 * 0.1 and 5 * 0.01. Digits
        // after the point are enough, so "-.5" gives -0.5.
        for (++at; *at >= '0' && *at <= '9'; ++at, scale /= 10.0, digits = true)
            number += (*at - '0') * scale;
    }
    if (!digits) return 0.0;
    return negative ? -number : number;
}

// Stops at the first character that is not a digit, so "12.9" gives 12. Null, an empty text or a
// lone sign gives 0.
int32_t filter_whole_number_from_text(const char* text) {
    if (text == nullptr) return 0;
    const char* at = text;
    while (*at == ' ') ++at;
    bool negative = false;
    if (*at == '-' || *at == '+') negative = *at++ == '-';
    int64_t number = 0;
    // An edit holds at most 8 characters; a longer text stops growing at the int32 range.
    for (; *at >= '0' && *at <= '9'; ++at) number = std::min<int64_t>(number * 10 + (*at - '0'), INT32_MAX);
    // The limit was applied at each digit, so the cast always fits: a very long number gives
    // 2147483647, or -2147483647 with a minus.
    return static_cast<int32_t>(negative ? -number : number);
}

// Sets the condition to one that is switched off and has neither attribute nor operator. Both
// values become -1, which the number texts show as empty.
void make_blank_filter_condition(TABLE_FILTER_CONDITION& condition) {
    condition.id = -1;
    condition.type = FILTER_OPERATOR_UNCHOSEN;
    condition.set_string("");
    condition.value = -1.0;
    condition.secondary_value = -1.0;
    condition.enabled = 0;
    condition.logical_or = 0;
}

namespace {

// The order is fixed by apply_filter_template: index 0 filters by position, and the others by role
// 10 + index. A name inserted in between would shift the roles.
const char* const PLAYER_TEMPLATES[] = {"Pitcher", "Starter", "Reliever", "Closer"};
// Same order as the attribute groups in apply_filter_template; a new name needs a group at the
// same index.
const char* const COACH_TEMPLATES[] = {"Experienced Coaches", "Experienced Scouts",
                                       "Experienced Team Trainers"};

// An enabled condition of a preset, joined by And.
void add_template_condition(TABLE_FILTER& filter, int16_t id, uint8_t type, double value) {
    TABLE_FILTER_CONDITION condition;
    // Starting from a blank condition leaves the text empty, the second value at -1 and the And
    // join, so just the fields that differ are set below.
    make_blank_filter_condition(condition);
    condition.id = id;
    condition.type = type;
    condition.value = value;
    condition.enabled = 1;
    filter.add_condition(condition);
}

}  // namespace

int32_t filter_template_count(bool coach) {
    return coach ? static_cast<int32_t>(std::size(COACH_TEMPLATES))
                 : static_cast<int32_t>(std::size(PLAYER_TEMPLATES));
}

// An index outside the list gives an empty text, not null, so the result can be used as a string
// at once.
const char* filter_template_name(bool coach, int32_t index) {
    if (index < 0 || index >= filter_template_count(coach)) return "";
    return coach ? COACH_TEMPLATES[index] : PLAYER_TEMPLATES[index];
}

// The index is checked before the filter is cleared, so a false result leaves the caller's filter
// as it was. On success the earlier conditions and name are replaced. The rating is used by the
// coach presets alone.
bool apply_filter_template(bool coach, int32_t index, int32_t rating_at_least, TABLE_FILTER& filter) {
    if (index < 0 || index >= filter_template_count(coach)) return false;
    filter.clear();
    filter.set_name(filter_template_name(coach, index));
    if (!coach) {
        // "Pitcher" asks for position 1. The others ask for a role: index 1 gives 11 (Starter), 2
        // gives 12 (Reliever) and 3 gives 13 (Closer), the values of player_filter_choices.
        if (index == 0)
            add_template_condition(filter, 16, FILTER_OPERATOR_IS, 1);
        else
            add_template_condition(filter, 17, FILTER_OPERATOR_IS, 10 + index);
        return true;
    }
    static const std::vector<int16_t> groups[] = {
        {1301, 1302, 1303, 1304, 1305, 1306}, {1201, 1202, 1203, 1204}, {1402, 1401, 1403, 1405}};
    // The experience limit is fixed at 11 and does not follow the rating. As the conditions are
    // joined by And, a coach must meet it and every rating of the group: index 1 with a rating of
    // 60 gives five conditions, experience and four scouting ratings of at least 60.
    add_template_condition(filter, 1101, FILTER_OPERATOR_IS_AT_LEAST, 11);
    for (int16_t id : groups[index])
        add_template_condition(filter, id, FILTER_OPERATOR_IS_AT_LEAST, rating_at_least);
    return true;
}
