// The coach comparators.
#include "model/staff/coach_comparators.h"

#include <cstring>

#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"

namespace {

// Ranks two values of one type: with the flag set the smaller goes first, with it clear the
// larger. For 3 against 5, flag 0 gives 1 (b first) and flag 1 gives -1 (a first). The values are
// compared, not subtracted, so no difference can overflow or wrap whatever T is.
template <typename T>
int16_t order(T a, T b, int32_t flag) {
    if (a == b) return 0;
    const bool a_first = flag != 0 ? a < b : a > b;
    return a_first ? -1 : 1;
}

// Reduces a comparison result to -1, 0 or 1. strcmp promises only the sign of its answer, so
// narrowing it directly could lose it (65536 would become 0), and a raw 2 would be taken for
// EMPTY_TEXT.
int16_t sign_of(int32_t c) { return static_cast<int16_t>(c < 0 ? -1 : (c > 0 ? 1 : 0)); }

// Shared by the comparators on a single number. The name decides only when the numbers are equal,
// and it gets the same flag: flag clear gives largest number first with names A..Z, flag set gives
// smallest first with names Z..A.
template <typename T>
int16_t by_number(T va, T vb, const COACH* a, const COACH* b, int32_t flag) {
    const int16_t c = order(va, vb, flag);
    return c != 0 ? c : compare_coaches_by_name(a, b, flag);
}

// Byte order, A..Z with the flag clear; 2 when either text is empty (equal, no further step).
constexpr int16_t EMPTY_TEXT = 2;
// EMPTY_TEXT lies outside -1..1 so that the caller can tell a text that is not there from two
// equal texts, which give 0 and go on to the name.
int16_t byte_order(const char* a, const char* b, int32_t flag) {
    if (a[0] == '\0' || b[0] == '\0') return EMPTY_TEXT;
    const int16_t c = sign_of(std::strcmp(a, b));
    return static_cast<int16_t>(flag != 0 ? -c : c);
}

// Orders by a team or league text, then by coach name.
int16_t by_club_text(const char* ta, const char* tb, const COACH* a, const COACH* b, int32_t flag) {
    const int16_t c = byte_order(ta, tb, flag);
    // This test has to come before the one for nonzero, or the marker 2 would be returned as "b
    // first".
    if (c == EMPTY_TEXT) return 0;
    if (c != 0) return c;
    const int16_t by_name = compare_coaches_by_name(a, b, flag);
    // compare_coaches_by_name has already turned its name result for the flag, so turning it again
    // restores A..Z. Its id step ignores the flag and is therefore turned here: for namesakes with
    // ids 7 and 9, 9 goes first with the flag clear and 7 with it set.
    return static_cast<int16_t>(flag != 0 ? -by_name : by_name);
}

// Null for an id of 0 or below, without a lookup; callers put an empty text in place of a null
// team.
const TEAM* team_of(const COACH& coach) {
    return coach.team_id > 0 ? lookups().team(coach.team_id) : nullptr;
}
// Uses the coach's own league_id, not the league of his team.
const LEAGUE* league_of(const COACH& coach) {
    return coach.league_id > 0 ? lookups().league(coach.league_id) : nullptr;
}

// Walks the world's nation list on every call, so a sort by nationality repeats the walk twice per
// comparison. The text returned belongs to the NATION record and must not be kept past it; with no
// world or no matching id it is an empty literal.
const char* nation_name(const COACH& coach) {
    const WORLD* world = lookups().world();
    if (world == nullptr) return "";
    for (int32_t i = 0; i < world->nations.get_count(); ++i) {
        const NATION* nation = world->nations.get_as<NATION>(i);
        if (nation != nullptr && nation->nation_id == coach.nation_id) return nation->name.c_str();
    }
    return "";
}

// One name text against another, byte by byte: a missing text first.
int16_t name_bytes(const PERSON_NAME* a, const PERSON_NAME* b) {
    // Neither pointer may be null; by_name_bytes checks each pair before calling.
    return sign_of(a->get_name().compare(b->get_name(), false));
}

// The leading name must be present on both sides, otherwise the answer is 0 and not even the id is
// looked at. A missing second name only skips that step and leaves the decision to the id.
int16_t by_name_bytes(const COACH* a, const COACH* b, int32_t flag, bool first_name_first) {
    const PERSON_NAME* a_one = first_name_first ? a->first_name : a->last_name;
    const PERSON_NAME* b_one = first_name_first ? b->first_name : b->last_name;
    const PERSON_NAME* a_two = first_name_first ? a->last_name : a->first_name;
    const PERSON_NAME* b_two = first_name_first ? b->last_name : b->first_name;
    if (a_one == nullptr || b_one == nullptr) return 0;
    int16_t c = name_bytes(a_one, b_one);
    if (c == 0 && a_two != nullptr && b_two != nullptr) c = name_bytes(a_two, b_two);
    // The id comparison receives the flag and the return line turns it once more, so the two
    // cancel. With ids 7 and 9, flag 0 gives 1; flag 1 gives -1, turned to 1: 9 goes first both
    // ways.
    if (c == 0) c = compare_coaches_by_id(a, b, flag);
    return static_cast<int16_t>(flag != 0 ? -c : c);
}

}  // namespace

// The flag is applied at each name step's own return, which keeps it away from the id step at the
// end. The other comparators use this one as their tie-break, so a change here shifts the order of
// equal entries in nearly every list.
int16_t compare_coaches_by_name(const COACH* a, const COACH* b, int32_t flag) {
    if (a->last_name == nullptr || b->last_name == nullptr) return 0;
    int16_t c = sign_of(
        compare_text_folded(a->last_name->get_name().c_str(), b->last_name->get_name().c_str(), true));
    if (c != 0) return static_cast<int16_t>(flag != 0 ? -c : c);
    if (a->first_name == nullptr || b->first_name == nullptr) return 0;
    c = sign_of(
        compare_text_folded(a->first_name->get_name().c_str(), b->first_name->get_name().c_str(), true));
    if (c != 0) return static_cast<int16_t>(flag != 0 ? -c : c);
    // The constant 0 puts the higher id first in either direction, so two different coaches with
    // the same full name still get a fixed order.
    return order(a->id, b->id, 0);
}

int16_t compare_coaches_by_last_name(const COACH* a, const COACH* b, int32_t flag) {
    return by_name_bytes(a, b, flag, false);
}

int16_t compare_coaches_by_first_name(const COACH* a, const COACH* b, int32_t flag) {
    return by_name_bytes(a, b, flag, true);
}

// A coach without a nickname counts as having an empty one. Unlike the team and league texts, an
// empty nickname takes part in the order: it comes before the others with the flag clear and after
// them with it set.
int16_t compare_coaches_by_nickname(const COACH* a, const COACH* b, int32_t flag) {
    const char* ta = a->nick_name != nullptr ? a->nick_name->get_name().c_str() : "";
    const char* tb = b->nick_name != nullptr ? b->nick_name->get_name().c_str() : "";
    const int16_t c = sign_of(std::strcmp(ta, tb));
    if (c != 0) return static_cast<int16_t>(flag != 0 ? -c : c);
    const int16_t by_name = compare_coaches_by_name(a, b, flag);
    return static_cast<int16_t>(flag != 0 ? -by_name : by_name);
}

// With the flag clear the highest id comes first; 0 comes back only for equal ids.
int16_t compare_coaches_by_id(const COACH* a, const COACH* b, int32_t flag) {
    return order(a->id, b->id, flag);
}

// Orders by the numeric code, not by the profession's name, so with the flag clear code 8 precedes
// code 1.
int16_t compare_coaches_by_position(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->position, b->position, a, b, flag);
}

// Coaches whose nation is not found share the empty name and sort ahead of the named nations with
// the flag clear.
int16_t compare_coaches_by_nationality(const COACH* a, const COACH* b, int32_t flag) {
    const int16_t c = sign_of(std::strcmp(nation_name(*a), nation_name(*b)));
    return static_cast<int16_t>(flag != 0 ? -c : c);
}

// Teams are looked up at each comparison, so the loaded world must stay in place during the sort.
// A coach without a team compares equal to everyone here.
int16_t compare_coaches_by_team_name(const COACH* a, const COACH* b, int32_t flag) {
    const TEAM* ta = team_of(*a);
    const TEAM* tb = team_of(*b);
    return by_club_text(ta != nullptr ? ta->name.c_str() : "", tb != nullptr ? tb->name.c_str() : "", a, b,
                        flag);
}
int16_t compare_coaches_by_team_abbreviation(const COACH* a, const COACH* b, int32_t flag) {
    const TEAM* ta = team_of(*a);
    const TEAM* tb = team_of(*b);
    return by_club_text(ta != nullptr ? ta->abbr.c_str() : "", tb != nullptr ? tb->abbr.c_str() : "", a, b,
                        flag);
}
int16_t compare_coaches_by_league_name(const COACH* a, const COACH* b, int32_t flag) {
    const LEAGUE* la = league_of(*a);
    const LEAGUE* lb = league_of(*b);
    return by_club_text(la != nullptr ? la->name.c_str() : "", lb != nullptr ? lb->name.c_str() : "", a, b,
                        flag);
}
int16_t compare_coaches_by_league_abbreviation(const COACH* a, const COACH* b, int32_t flag) {
    const LEAGUE* la = league_of(*a);
    const LEAGUE* lb = league_of(*b);
    return by_club_text(la != nullptr ? la->abbr.c_str() : "", lb != nullptr ? lb->abbr.c_str() : "", a, b,
                        flag);
}

int16_t compare_coaches_by_age(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->age, b->age, a, b, flag);
}
// Groups coaches by the city's id; the city's name plays no part.
int16_t compare_coaches_by_city_of_birth(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->city_of_birth_id, b->city_of_birth_id, a, b, flag);
}
// Reads the count declared in COACH, which is kept independently of the PERSON part's experience.
int16_t compare_coaches_by_experience(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->experience, b->experience, a, b, flag);
}
int16_t compare_coaches_by_scout_major(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->scout_major, b->scout_major, a, b, flag);
}
int16_t compare_coaches_by_scout_minor(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->scout_minor, b->scout_minor, a, b, flag);
}
int16_t compare_coaches_by_scout_international(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->scout_international, b->scout_international, a, b, flag);
}
int16_t compare_coaches_by_scout_amateur(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->scout_amateur, b->scout_amateur, a, b, flag);
}
int16_t compare_coaches_by_scout_amateur_preference(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->scout_amateur_preference, b->scout_amateur_preference, a, b, flag);
}
int16_t compare_coaches_by_teach_hitting(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->teach_hitting, b->teach_hitting, a, b, flag);
}
int16_t compare_coaches_by_teach_pitching(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->teach_pitching, b->teach_pitching, a, b, flag);
}
int16_t compare_coaches_by_teach_fielding(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->teach_fielding, b->teach_fielding, a, b, flag);
}
int16_t compare_coaches_by_handle_veterans(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->handle_veterans, b->handle_veterans, a, b, flag);
}
int16_t compare_coaches_by_handle_rookies(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->handle_rookies, b->handle_rookies, a, b, flag);
}
// Compares the stored derived value; the two ratings behind it are not read here.
int16_t compare_coaches_by_handle_players(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->handle_players, b->handle_players, a, b, flag);
}
int16_t compare_coaches_by_heal_legs(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->heal_legs, b->heal_legs, a, b, flag);
}
int16_t compare_coaches_by_heal_arms(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->heal_arms, b->heal_arms, a, b, flag);
}
int16_t compare_coaches_by_heal_back(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->heal_back, b->heal_back, a, b, flag);
}
int16_t compare_coaches_by_heal_other(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->heal_other, b->heal_other, a, b, flag);
}
int16_t compare_coaches_by_heal_rest(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->heal_rest, b->heal_rest, a, b, flag);
}
// The job values are compared as last stored, and nothing here works them out again: after a
// change of ratings or reputation the order follows only once compute_job_values has run. The same
// holds for the four comparators below.
int16_t compare_coaches_by_manager_value(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->manager_value, b->manager_value, a, b, flag);
}
int16_t compare_coaches_by_pitching_coach_value(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->pitching_coach_value, b->pitching_coach_value, a, b, flag);
}
int16_t compare_coaches_by_hitting_coach_value(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->hitting_coach_value, b->hitting_coach_value, a, b, flag);
}
int16_t compare_coaches_by_scout_value(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->scout_value, b->scout_value, a, b, flag);
}
int16_t compare_coaches_by_doctor_value(const COACH* a, const COACH* b, int32_t flag) {
    return by_number(a->doctor_value, b->doctor_value, a, b, flag);
}
