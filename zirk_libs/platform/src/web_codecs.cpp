// The date form of web headers and a case-insensitive text search.
#include "zirk/web_codecs.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace {

constexpr const char* WEEKDAYS[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* MONTHS[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

char web_date_buffer[64];

int upper(char c) { return std::toupper(static_cast<unsigned char>(c)); }

}  // namespace

const char* format_web_date(int64_t seconds) {
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    if (gmtime_r(&time, &parts) == nullptr || parts.tm_wday < 0 || parts.tm_wday > 6 ||
        parts.tm_mon < 0 || parts.tm_mon > 11) {
        web_date_buffer[0] = '\0';
        return web_date_buffer;
    }
    std::snprintf(web_date_buffer, sizeof web_date_buffer, "%s, %02d %s %04d %02d:%02d:%02d GMT",
                  WEEKDAYS[parts.tm_wday], parts.tm_mday, MONTHS[parts.tm_mon],
                  parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return web_date_buffer;
}

const char* find_text_ignoring_case(const char* pattern, const char* text) {
    if (pattern == nullptr || text == nullptr || *text == '\0') return nullptr;
    for (const char* start = text; *start != '\0'; ++start) {
        const char* p = pattern;
        const char* t = start;
        while (*p != '\0' && *t != '\0' && upper(*p) == upper(*t)) {
            ++p;
            ++t;
        }
        if (*p == '\0') return start;
        if (*t == '\0') return nullptr;  // the rest of the text is too short
    }
    return nullptr;
}
