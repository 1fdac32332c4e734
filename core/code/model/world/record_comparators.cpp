// The orders of the world's smaller records: nations by short name, league events and messages by date.
#include <cstring>

#include "model/league/league_records.h"
#include "model/news/mail_message.h"
#include "model/world/nation.h"
#include "zirk/calendar_date.h"

namespace {

// Day, month and year only: -1, 0 or 1 for earlier, the same day or later.
int16_t day_order(const CALENDAR_DATE& a, const CALENDAR_DATE& b) {
    if (a.year != b.year) return a.year < b.year ? -1 : 1;
    if (a.month != b.month) return a.month < b.month ? -1 : 1;
    if (a.day != b.day) return a.day < b.day ? -1 : 1;
    return 0;
}

}  // namespace

int16_t compare_nations_by_short_name(const NATION* a, const NATION* b, int32_t flag) {
    if (a->short_name.get_length() == 0 || b->short_name.get_length() == 0) return 0;
    const int c = std::strcmp(a->short_name.c_str(), b->short_name.c_str());  // unsigned bytes
    if (c == 0) return 0;
    return static_cast<int16_t>((c < 0) == (flag == 0) ? -1 : 1);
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
