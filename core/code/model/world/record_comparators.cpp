// The orders of the world's smaller records: nations, cities, parks and schools, league events and messages by
// date.
#include <cstring>

#include "model/league/league_records.h"
#include "model/news/mail_message.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/school.h"
#include "zirk/calendar_date.h"

namespace {

// Day, month and year only: -1, 0 or 1 for earlier, the same day or later.
int16_t day_order(const CALENDAR_DATE& a, const CALENDAR_DATE& b) {
    if (a.year != b.year) return a.year < b.year ? -1 : 1;
    if (a.month != b.month) return a.month < b.month ? -1 : 1;
    if (a.day != b.day) return a.day < b.day ? -1 : 1;
    return 0;
}

// Numbers: the flag set puts the smaller first, clear the larger.
template <typename T>
int16_t number_order(T a, T b, int32_t flag) {
    if (a == b) return 0;
    return static_cast<int16_t>((a < b) == (flag != 0) ? -1 : 1);
}

// Two texts byte by byte (unsigned bytes), A..Z with the flag clear; a text without characters on either side
// compares equal.
int16_t byte_text_order(const ZIRK_STRING& a, const ZIRK_STRING& b, int32_t flag) {
    if (a.get_length() == 0 || b.get_length() == 0) return 0;
    const int c = std::strcmp(a.c_str(), b.c_str());
    if (c == 0) return 0;
    return static_cast<int16_t>((c < 0) == (flag == 0) ? -1 : 1);
}

}  // namespace

int16_t compare_nations_by_id(const NATION* a, const NATION* b, int32_t flag) {
    return number_order(a->nation_id, b->nation_id, flag);
}

int16_t compare_nations_by_short_name(const NATION* a, const NATION* b, int32_t flag) {
    return byte_text_order(a->short_name, b->short_name, flag);
}

int16_t compare_nations_by_nationality_name(const NATION* a, const NATION* b, int32_t flag) {
    return byte_text_order(a->name_nationality, b->name_nationality, flag);
}

int16_t compare_parks_by_name(const PARK* a, const PARK* b, int32_t flag) {
    return byte_text_order(a->name, b->name, flag);
}

int16_t compare_cities_by_name(const CITY* a, const CITY* b, int32_t flag) {
    const int32_t c = compare_text_folded(a->name.c_str(), b->name.c_str(), true);
    if (c != 0) return static_cast<int16_t>((c < 0) == (flag == 0) ? -1 : 1);
    return number_order(a->city_id, b->city_id, 0);
}

int16_t compare_cities_by_population(const CITY* a, const CITY* b, int32_t flag) {
    return number_order(a->population, b->population, flag);
}

int16_t compare_schools_by_distance(const SCHOOL* a, const SCHOOL* b, int32_t flag) {
    return number_order(a->distance, b->distance, flag);
}

int16_t compare_league_events_by_date(const LEAGUE_EVENT* a, const LEAGUE_EVENT* b, int32_t flag) {
    const int16_t c = day_order(a->start_date, b->start_date);
    return static_cast<int16_t>(flag != 0 ? c : -c);
}

int16_t compare_messages_by_date(const MAIL_MESSAGE* a, const MAIL_MESSAGE* b, int32_t flag) {
    const int16_t c = day_order(a->date, b->date);
    if (c != 0) return static_cast<int16_t>(flag != 0 ? c : -c);
    if (a->id == b->id) return 0;
    return a->id > b->id ? -1 : 1;
}
