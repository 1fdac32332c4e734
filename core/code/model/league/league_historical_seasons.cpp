// The missed seasons and the uniform numbers of a historical league.
#include "model/league/league_historical_seasons.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/record_lookups.h"
#include "mytools/ui_services.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

namespace {

// Prepares a historical league for a season in two independent passes over the global player list.
// One turns a gap in a player's real record into a year-long injury, looking at the season after
// season_year. The other first reads a comma-separated file into a map and then hands the numbers
// out, so the file is read once however many players there are. Both skip null entries and retired
// players and change the players in place.
constexpr int32_t MISSED_SEASON_DAYS = 365;
constexpr int32_t UNIFORM_LINE_LIMIT = 4096;

// The league itself or a league whose parent it is.
bool belongs_to(int32_t league_id, const LEAGUE& league) {
    // League id 0 never matches, not even through the lookup below. Just one step up is followed:
    // a league whose parent's parent is this league does not belong to it.
    if (league_id == 0) return false;
    if (league_id == league.league_id) return true;
    const LEAGUE* other = lookups().league(league_id);
    return other != nullptr && other->parent_league_id == league.league_id;
}

// The comma-separated fields of a line (no quotes in this file).
std::vector<std::string> split_fields(const char* line) {
    // Starting with one empty field means an empty line gives one field, not none. "abc01,,3"
    // gives "abc01", "" and "3": the empty middle field is kept, so later columns do not shift.
    std::vector<std::string> fields(1);
    for (const char* c = line; *c != '\0'; ++c) {
        if (*c == ',') {
            fields.emplace_back();
        } else if (*c != '\r' && *c != '\n') {
            fields.back() += *c;
        }
    }
    return fields;
}

}  // namespace

int mark_missed_seasons(LEAGUE& league) {
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return 0;
    const int32_t coming = league.season_year + 1;
    int missed = 0;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr || player->retired != 0) continue;
        if (!belongs_to(player->league_id, league)) continue;
        // With season_year 1942, coming is 1943: a player with lines in 1942 and 1946 is marked,
        // but one whose last line is from 1942 is not, as he has no later season to come back to.
        if (player->has_historical_stats_in(coming) || !player->has_historical_stats_after(coming)) continue;
        player->injury_is_injured = 1;
        player->injury_dtd_injury = 0;
        player->injury_id = 0;
        player->injury_left = MISSED_SEASON_DAYS;
        player->injury_dl_left = 0;
        player->club().injury_text = "Missed Season IRL";
        player->add_history_line("Misses upcoming season according to history.");
        ++missed;
    }
    return missed;
}

void import_uniform_numbers(LEAGUE& league) {
    const char* path = league.historical_import_path.c_str();
    FOLDER folder;
    if (path[0] != '/' || !folder.set_absolute_path(path)) return;
    TEXT_FILE* file = TEXT_FILE::open(folder, "UniNumbers.csv", TEXT_FILE::MODE_READ);
    if (file == nullptr) return;
    ui_services().show_progress_dialog("Please wait...", "Importing uniform numbers", 0, false);
    // The numbers of the season by historical id: the first line of an id that has a number counts.
    std::unordered_map<std::string, int32_t> numbers;
    std::vector<char> buffer(UNIFORM_LINE_LIMIT + 1);
    while (file->read_line(buffer.data(), static_cast<int32_t>(buffer.size()))) {
        // An empty line ends the reading, while a line that starts with a slash is passed over.
        if (buffer[0] == '\0') break;
        if (buffer[0] == '/') continue;
        const std::vector<std::string> fields = split_fields(buffer.data());
        if (fields.size() < 3 || fields[1].empty() || fields[2].empty()) continue;
        if (std::atoi(fields[1].c_str()) != league.season_year) continue;
        // emplace leaves an existing key alone, so a later line of the same id and season changes
        // nothing.
        numbers.emplace(fields[0], std::atoi(fields[2].c_str()));
    }
    delete file;
    if (const PTRARRAY* players = lookups().players()) {
        for (int32_t i = 0; i < players->get_count(); ++i) {
            PLAYER* player = players->get_as<PLAYER>(i);
            if (player == nullptr || player->retired != 0 || player->historical_id.is_empty()) continue;
            const auto found = numbers.find(player->historical_id.c_str());
            if (found != numbers.end()) player->uniform_number = static_cast<uint8_t>(found->second);
        }
    }
    ui_services().close_progress_dialog();
}
