// Editing a league's schedule by hand.
#include "model/world/schedule_editing.h"

#include <cctype>
#include <string>

#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "zirk/calendar_date.h"

namespace {

// Turns a typed 12-hour time into a number and builds a run of games on consecutive days. The time
// is read by cutting the colon and the am or pm mark out of a copy and checking the digits that
// remain. The games go through add_scheduled_game one by one, and those it accepts are counted.
void remove_first(std::string& text, const char* part) {
    const size_t at = text.find(part);
    if (at != std::string::npos) text.erase(at, std::char_traits<char>::length(part));
}

}  // namespace

bool parse_schedule_time(const char* text, uint16_t& hhmm) {
    std::string rest = text != nullptr ? text : "";
    if (rest.empty()) return false;
    // Read before the mark is cut out below, as the digits alone no longer tell morning from
    // evening.
    const bool morning = rest.find(" am") != std::string::npos;
    remove_first(rest, ":");
    remove_first(rest, " am");
    remove_first(rest, " pm");
    const size_t first = rest.find_first_not_of(' ');
    const size_t last = rest.find_last_not_of(' ');
    if (first == std::string::npos) return false;
    rest = rest.substr(first, last - first + 1);
    if (rest.size() > 4) return false;
    int32_t number = 0;
    for (const char c : rest) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
        number = number * 10 + (c - '0');
    }
    // A bare 7 gives 0 hours and is refused, while 730 without a colon is taken.
    int32_t hours = number / 100;
    const int32_t minutes = number % 100;
    if (hours < 1 || hours > 12 || minutes > 59) return false;
    // Midnight and noon are written as 12.
    if (hours == 12) hours = 0;
    // 11:30 pm gives 1130 + 1200 = 2330.
    hhmm = static_cast<uint16_t>(hours * 100 + minutes + (morning ? 0 : 1200));
    return true;
}

int32_t add_series_games(PTRARRAY& scheduled_games, int32_t league_id, int32_t visiting_team, int32_t home_team,
                         int16_t game_type, int32_t count, const CALENDAR_DATE& first_date) {
    if (visiting_team <= 0 || home_team <= 0 || visiting_team == home_team) return 0;
    CALENDAR_DATE date = first_date;
    int32_t added = 0;
    for (int32_t i = 0; i < count; ++i) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league_id;
        game->home_team = home_team;
        game->away_team = visiting_team;
        game->game_type = game_type;
        game->day = date.day;
        game->month = date.month;
        game->year = static_cast<uint16_t>(date.year);
        game->assign_random_time();
        if (add_scheduled_game(scheduled_games, game)) ++added;
        // The date moves on even when a game was not added, so the later games keep their days.
        date.add_days(1);
    }
    return added;
}
