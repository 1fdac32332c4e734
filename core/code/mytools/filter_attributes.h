// The attributes that the player and coach filter dialogs offer, their kinds with the operators each kind
// allows, the lists of choices that stand in for typed values (heights, weights, bats, throws, positions,
// roles, league levels, coach occupations) and how a condition's number is shown in a value field.
#pragma once

#include <cstdint>
#include <vector>

#include "zirk/zirk_string.h"

class TABLE_FILTER;
class TABLE_FILTER_CONDITION;

enum FILTER_KIND : int32_t {
    FILTER_KIND_NONE = 0,
    FILTER_KIND_TEXT = 1,
    FILTER_KIND_NUMBER = 2,
    FILTER_KIND_CHOICE = 5,
    FILTER_KIND_NATIONALITY = 6,
    FILTER_KIND_MEASURE = 7,
};

// One entry of an attribute list: a column of the list with its caption and kind.
struct FILTER_ATTRIBUTE {
    int32_t id;
    const char* caption;
    int32_t kind;
    int32_t is_rating;  // 1: the attribute filter dialog offers a check box for it
};

// The player list's 97 attributes and the coach list's 26, each headed by the no-attribute entry (id -1).
const FILTER_ATTRIBUTE* player_filter_attributes();
int32_t player_filter_attribute_count();
const FILTER_ATTRIBUTE* coach_filter_attributes();
int32_t coach_filter_attribute_count();
// The first entry of the list with that id; null when none.
const FILTER_ATTRIBUTE* find_filter_attribute(const FILTER_ATTRIBUTE* list, int32_t count, int32_t id);

// Column ids of the Age attribute, whose default operator is "Is Between".
constexpr int32_t PLAYER_AGE_ATTRIBUTE = 7;
constexpr int32_t COACH_AGE_ATTRIBUTE = 1009;

// The operator codes a kind offers, in list order (empty for kind 0 or an unknown kind).
std::vector<uint8_t> filter_kind_operators(int32_t kind);
// The operator a kind uses when a condition's is not one it offers (0 for kind 0).
uint8_t filter_default_operator(int32_t kind, int32_t attribute_id);
// The condition's operator when its kind offers it, else the kind's default.
uint8_t filter_effective_operator(int32_t kind, int32_t attribute_id, uint8_t type);

// One item of a value list box.
struct FILTER_CHOICE {
    const char* text;
    double value;
};

// The fixed choices of a player attribute (12 Bats, 13 Throws, 16 Position, 17 Role, 23 League Level);
// empty for any other id.
std::vector<FILTER_CHOICE> player_filter_choices(int32_t attribute_id);
// The coach occupations offered for 1001 Position: the long texts of occupations 1, 3, 4, 5, 7 and 8.
std::vector<ZIRK_STRING> coach_occupation_choice_texts();
std::vector<int32_t> coach_occupation_choice_values();
// The value a player choice box takes when the condition's value is -1; false when it takes none. The first
// box of a Height "Is Between" takes 152.
bool player_filter_default_value(int32_t attribute_id, bool first_of_between, double& value);

// Height items in centimetres and weight items in pounds, by the unit settings, after the leading "0"
// item (value -1) that both lists begin with. False (only the "0" item) for a unit outside the lists.
bool filter_height_choices(uint8_t height_unit, std::vector<FILTER_CHOICE>& choices);
bool filter_weight_choices(uint8_t weight_unit, std::vector<FILTER_CHOICE>& choices);
// The same by the units in force (display_units.h).
bool filter_height_choices(std::vector<FILTER_CHOICE>& choices);
bool filter_weight_choices(std::vector<FILTER_CHOICE>& choices);

// The text of a condition's number in a value field of the player filter dialog: empty for exactly -1;
// AVG, OBP, SLG and OPS with three decimals and no leading "0" (".300"), the VORPs, ERA and K/9 with two
// ("3.50"), every other id as its whole part ("27").
ZIRK_STRING player_filter_number_text(int32_t attribute_id, double value);
// The same for the coach and attribute filter dialogs: the whole part, empty when that is -1.
ZIRK_STRING whole_filter_number_text(double value);

// The number a value field's text begins with: an optional sign, digits and a decimal part ("12abc" is 12,
// "-2.5" is -2.5); 0 when the text begins with none.
double filter_number_from_text(const char* text);
// The whole number in base 10 that the text begins with; 0 when none.
int32_t filter_whole_number_from_text(const char* text);

// A filter dialog's empty row: no attribute (id -1), no operator chosen (255), empty text, values -1,
// disabled, joined by And.
void make_blank_filter_condition(TABLE_FILTER_CONDITION& condition);

// The presets of the filter dialogs' "Template" menu: "Pitcher", "Starter", "Reliever", "Closer" for
// players; "Experienced Coaches", "Experienced Scouts", "Experienced Team Trainers" for coaches.
int32_t filter_template_count(bool coach);
// The preset's name; "" outside the list.
const char* filter_template_name(bool coach, int32_t index);
// Replaces the filter by the preset, named after it: a player preset is one condition (Position Is
// Pitcher, or Role Is Starter, Reliever or Closer); a coach preset is Experience at least 11 and each rating
// of its group at least rating_at_least, all joined by And. False (the filter untouched) outside the list.
bool apply_filter_template(bool coach, int32_t index, int32_t rating_at_least, TABLE_FILTER& filter);
