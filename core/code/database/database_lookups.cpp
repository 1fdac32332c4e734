// DATABASE: lookups by id and by name with their texts, money texts, the selection and the assets refresh.
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/person/person.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/enum_text_ring.h"
#include "mytools/number_helpers.h"
#include "mytools/world_settings.h"
#include "zirk/game_random.h"

namespace {

// The rings of the text getters: three strings each.
using LOOKUP_RING = ENUM_TEXT_RING<3>;

// A money number longer than this is shown as "#ERROR".
constexpr size_t MONEY_DIGITS_LIMIT = 100;

// Null for a null world, so the nation lookups need no world check of their own. Callers still
// test the result, because a slot may hold no nation.
NATION* nation_at(const WORLD* world, int32_t index) {
    return world != nullptr ? world->nations.get_as<NATION>(index) : nullptr;
}

// Zero for a null world, which makes every loop bounded by it run no times.
int32_t nation_count(const WORLD* world) { return world != nullptr ? world->nations.get_count() : 0; }

// The last nation with the id, or null.
NATION* last_nation_with_id(const WORLD* world, int32_t nation_id) {
    NATION* found = nullptr;
    for (int32_t i = 0; i < nation_count(world); ++i) {
        NATION* nation = nation_at(world, i);
        // The loop has no early exit: a later nation with the same id replaces an earlier one.
        // find_nation stops at the first instead, so the two differ only when an id occurs twice.
        if (nation != nullptr && nation->nation_id == nation_id) found = nation;
    }
    return found;
}

// "$", a "-" for a negative number, then its digits grouped in threes by ","
// up to the point; whatever follows the integer digits is kept as printed.
// "#ERROR" when the printed number is longer than the limit.
ZIRK_STRING money_text(const char* printed, bool negative) {
    const size_t length = std::strlen(printed);
    // The length covers everything printed, decimals and point included, but not the sign, which
    // comes in separately through negative.
    if (length > MONEY_DIGITS_LIMIT) return ZIRK_STRING("#ERROR");
    size_t integer_digits = 0;
    // Stops at the first character that is no digit, so "1234.50" gives 4 integer digits and ".50"
    // is left over for the last append.
    while (integer_digits < length && printed[integer_digits] >= '0' && printed[integer_digits] <= '9') {
        ++integer_digits;
    }
    ZIRK_STRING text(negative ? "$-" : "$");
    char one[2] = {0, 0};
    for (size_t i = 0; i < integer_digits; ++i) {
        // A comma goes in wherever the number of integer digits still to come is a multiple of
        // three. For "1234567" that is before index 1 (6 left) and index 4 (3 left), giving
        // "1,234,567". The i > 0 test keeps "123" from becoming ",123".
        if (i > 0 && (integer_digits - i) % 3 == 0) text.append(",");
        one[0] = printed[i];
        text.append(one);
    }
    text.append(printed + integer_digits);
    return text;
}

}  // namespace

// --- Leagues and teams -----------------------------------------------------------------

LEAGUE* DATABASE::get_league(int32_t league_id) {
    // Checked before the cache is touched, since a negative id would index in front of the array.
    // It also means that without a world not even a cached league is returned.
    if (league_id < 0 || world == nullptr) return nullptr;
    // Ids at or above the cache size still work; they are searched for in the world's list on each
    // call.
    const bool cacheable = league_id < DATABASE_LEAGUE_CACHE_SIZE;
    if (cacheable && league_cache[league_id] != nullptr) return league_cache[league_id];
    for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
        LEAGUE* league = world->leagues.get_as<LEAGUE>(i);
        if (league == nullptr || league->id != league_id) continue;
        // Only hits are stored. A miss leaves the entry null, so a league added later under that
        // id is found by the next search.
        if (cacheable) league_cache[league_id] = league;
        return league;
    }
    return nullptr;
}

// The cache holds plain pointers into the world's league list and get_league returns them
// unchecked, so it has to be emptied when leagues are removed or the world is replaced.
void DATABASE::clear_league_cache() {
    for (LEAGUE*& entry : league_cache) entry = nullptr;
}

LEAGUE* DATABASE::get_parent_league(int32_t league_id) {
    LEAGUE* league = get_league(league_id);
    if (league == nullptr) return nullptr;
    // A league with no parent (id 0 or below) counts as its own parent. A positive parent id that
    // matches no league gives null, so callers must test the result even for a league that exists.
    return league->parent_league_id > 0 ? get_league(league->parent_league_id) : league;
}

// Falls back step by step: the league itself, then the top league, then the current league, then
// the year of the world's date, and 0 without a world. An unknown id therefore still yields a
// usable year in a loaded game.
int32_t DATABASE::get_league_season_year(int32_t league_id) {
    if (const LEAGUE* league = get_league(league_id)) return league->season_year;
    if (const LEAGUE* top = get_top_league()) return top->season_year;
    if (const LEAGUE* current = get_league(gs_current_league_id)) return current->season_year;
    return world != nullptr ? world->current_date.year : 0;
}

int32_t DATABASE::get_league_level(int32_t league_id) {
    const LEAGUE* league = get_league(league_id);
    return league != nullptr ? league->level : 0;
}

// Team ids are positions plus one: id 1 is slot 0. The list is indexed directly, not searched, so
// a team must keep its slot for as long as its id is in use.
TEAM* DATABASE::get_team(int32_t team_id) const {
    return team_id >= 1 ? teams.get_as<TEAM>(team_id - 1) : nullptr;
}

int32_t DATABASE::get_team_league_id(int32_t team_id) const {
    const TEAM* team = get_team(team_id);
    return team != nullptr ? team->league_id : 0;
}

// --- Persons and names -------------------------------------------------------------------

PERSON* DATABASE::find_person(int32_t id, int32_t kind) const {
    const PTRARRAY* list = nullptr;
    if (kind == PERSON_TYPE_PLAYER) list = &players;
    if (kind == PERSON_TYPE_COACH) list = &coaches;
    if (kind == PERSON_TYPE_MANAGER) list = &human_managers;
    // An unknown kind leaves the list null and ends here. As with teams, person ids start at 1 and
    // point to slot id - 1 of the list for their kind, so the same id can mean a player, a coach
    // and a manager.
    if (list == nullptr || id < 1) return nullptr;
    return list->get_as<PERSON>(id - 1);
}

PERSON* DATABASE::get_person(int32_t id, int32_t kind) {
    PERSON* person = find_person(id, kind);
    // Coaches and managers come straight from their lists; only players take the further step.
    if (kind != PERSON_TYPE_PLAYER) return person;
    // A player's lookup pages him in when he is retired.
    return dynamic_cast<PLAYER*>(person) != nullptr ? get_player(id) : person;
}

PERSON_NAME* DATABASE::get_name(int32_t name_id) const {
    return name_id >= 1 ? names.get_as<PERSON_NAME>(name_id - 1) : nullptr;
}

PERSON_NAME* DATABASE::find_name(const char* text, bool from_end, int32_t set_id) const {
    // Names are compared exactly: "McDonald" and "Mcdonald" are two names.
    if (text == nullptr) return nullptr;
    const int32_t count = names.get_count();
    for (int32_t n = 0; n < count; ++n) {
        // With from_end the index runs from count - 1 down to 0, so of several equal names the
        // last one is returned instead of the first.
        PERSON_NAME* entry = names.get_as<PERSON_NAME>(from_end ? count - 1 - n : n);
        // A set_id of -1 accepts names of any group. Empty names are skipped, so searching for ""
        // finds nothing.
        if (entry == nullptr || entry->name.is_empty() || (set_id != -1 && entry->name_group != set_id)) continue;
        if (entry->name.equals_text(text)) return entry;
    }
    return nullptr;
}

// --- Texts ---------------------------------------------------------------------------------

const ZIRK_STRING& DATABASE::get_league_name(int32_t league_id) {
    // Each getter has its own static ring, shared by all DATABASE objects. The returned reference
    // points into it and its string is reused after a few more calls of the same getter, so a
    // caller that keeps the text must copy it.
    static LOOKUP_RING ring;
    const LEAGUE* league = get_league(league_id);
    return ring.take(league != nullptr ? league->name.c_str() : " ");
}

const ZIRK_STRING& DATABASE::get_league_abbreviation(int32_t league_id) {
    static LOOKUP_RING ring;
    const LEAGUE* league = get_league(league_id);
    return ring.take(league != nullptr ? league->abbr.c_str() : " ");
}

const ZIRK_STRING& DATABASE::get_team_name(int32_t team_id, bool with_nickname) const {
    static LOOKUP_RING ring;
    const TEAM* team = get_team(team_id);
    if (team == nullptr) return ring.take(" ");
    ZIRK_STRING text(team->name.c_str());
    if (with_nickname && !team->nickname.is_empty()) {
        text.append(" ");
        text.append(team->nickname.c_str());
    }
    return ring.take(text.c_str());
}

const ZIRK_STRING& DATABASE::get_team_full_name(const TEAM* team) {
    static LOOKUP_RING ring;
    if (team == nullptr) return ring.take(" ");
    ZIRK_STRING text(team->name.c_str());
    if (!team->nickname.is_empty()) {
        text.append(" ");
        text.append(team->nickname.c_str());
    }
    return ring.take(text.c_str());
}

// A team without a nickname shows its plain name, so the result is blank only for an unknown team
// or one with neither.
const ZIRK_STRING& DATABASE::get_team_nickname(int32_t team_id) const {
    static LOOKUP_RING ring;
    const TEAM* team = get_team(team_id);
    if (team == nullptr) return ring.take(" ");
    return ring.take(team->nickname.is_empty() ? team->name.c_str() : team->nickname.c_str());
}

const ZIRK_STRING& DATABASE::get_team_abbreviation(int32_t team_id) const {
    static LOOKUP_RING ring;
    const TEAM* team = get_team(team_id);
    return ring.take(team != nullptr && !team->abbr.is_empty() ? team->abbr.c_str() : "-");
}

// Takes the abbreviation the team reports for the given season, not the current one; an empty
// answer becomes "-" as in get_team_abbreviation.
const ZIRK_STRING& DATABASE::get_team_abbreviation_in_year(int32_t team_id, int32_t season_year) const {
    static LOOKUP_RING ring;
    const TEAM* team = get_team(team_id);
    if (team == nullptr) return ring.take("-");
    const ZIRK_STRING& abbr = team->get_historical_abbr(season_year);
    return ring.take(abbr.is_empty() ? "-" : abbr.c_str());
}

const ZIRK_STRING& DATABASE::get_player_name(int32_t player_id, bool with_nickname) const {
    static LOOKUP_RING ring;
    // Uses find_person, not get_person, so asking for a name does not go through get_player and
    // its paging.
    const PERSON* player = find_person(player_id, PERSON_TYPE_PLAYER);
    return ring.take(player != nullptr ? player->get_full_name(with_nickname).c_str() : " ");
}

const ZIRK_STRING& DATABASE::get_nation_name(int32_t nation_id) const {
    static LOOKUP_RING ring;
    const NATION* nation = find_nation(nation_id);
    return ring.take(nation != nullptr ? nation->name.c_str() : " ");
}

// Differs from get_nation_name in two ways: the last nation with the id wins, and an unknown id
// gives an empty text instead of a blank.
const ZIRK_STRING& DATABASE::find_nation_name(int32_t nation_id) const {
    static LOOKUP_RING ring;
    const NATION* nation = last_nation_with_id(world, nation_id);
    return ring.take(nation != nullptr ? nation->name.c_str() : "");
}

const ZIRK_STRING& DATABASE::get_nation_abbreviation(int32_t nation_id) const {
    static LOOKUP_RING ring;
    const NATION* nation = last_nation_with_id(world, nation_id);
    return ring.take(nation != nullptr ? nation->abbreviation.c_str() : "");
}

const ZIRK_STRING& DATABASE::get_nation_nationality(int32_t nation_id) const {
    static LOOKUP_RING ring;
    const NATION* nation = last_nation_with_id(world, nation_id);
    return ring.take(nation != nullptr ? nation->name_nationality.c_str() : "");
}

// --- Nations and cities ----------------------------------------------------------------------

NATION* DATABASE::find_nation(int32_t nation_id) const {
    for (int32_t i = 0; i < nation_count(world); ++i) {
        NATION* nation = nation_at(world, i);
        if (nation != nullptr && nation->nation_id == nation_id) return nation;
    }
    return nullptr;
}

// Binary search in the setup database, not in this object's world. It relies on the setup nations
// being sorted by ascending nation_id; in an unsorted list existing ids could be missed.
NATION* DATABASE::find_setup_nation(int32_t nation_id) {
    const WORLD* setup_world = gs_setup_database != nullptr ? gs_setup_database->world : nullptr;
    int32_t low = 0;
    int32_t high = nation_count(setup_world) - 1;
    while (low <= high) {
        const int32_t middle = low + (high - low) / 2;
        NATION* nation = nation_at(setup_world, middle);
        // An empty slot gives no id to compare, so the direction is unknown and the search gives
        // up.
        if (nation == nullptr) return nullptr;
        if (nation->nation_id == nation_id) return nation;
        if (nation->nation_id < nation_id)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return nullptr;
}

// 0 stands for "not found", also for a null or empty name.
int32_t DATABASE::get_nation_id(const char* name) const {
    if (name == nullptr || name[0] == '\0') return 0;
    for (int32_t i = 0; i < nation_count(world); ++i) {
        const NATION* nation = nation_at(world, i);
        if (nation != nullptr && nation->name.equals_text(name)) return nation->nation_id;
    }
    return 0;
}

// An unknown id gets the flag of the first nation, and null comes back only when there is no first
// nation either. The pointer refers to the nation's own image, so the caller must not delete it.
IMAGE* DATABASE::get_nation_flag(int32_t nation_id) const {
    if (NATION* nation = find_nation(nation_id)) return &nation->flag;
    NATION* first = nation_at(world, 0);
    return first != nullptr ? &first->flag : nullptr;
}

void DATABASE::list_nations_of_continent(PTRARRAY& list, int32_t continent_id) const {
    // The list is emptied first, so the result replaces earlier contents, even when no nation
    // matches.
    list.remove_all();
    for (int32_t i = 0; i < nation_count(world); ++i) {
        NATION* nation = nation_at(world, i);
        if (nation != nullptr && nation->continent_id == continent_id) list.add(nation);
    }
}

int32_t DATABASE::pick_random_nation(int32_t excluded_nation_id) const {
    const int32_t count = nation_count(world);
    if (count == 0) return 0;
    int64_t total = 0;
    for (int32_t i = 0; i < count; ++i) {
        NATION* nation = nation_at(world, i);
        if (nation == nullptr) continue;
        // Called before quality_total is read, and for the excluded nation too. The second loop
        // reads the same totals without another update, so its running sum agrees with total.
        nation->update_random_weight();
        if (nation->nation_id != excluded_nation_id) total += nation->quality_total;
    }
    int64_t drawn = 0;
    if (total > 0) {
        drawn = static_cast<int64_t>(zirk_rand() / 32767.0 * static_cast<double>(total)) + 1;
        // Random quotients from 0 to 1 map to 1..total. A quotient of exactly 1 gives total + 1,
        // which is pulled back here.
        if (drawn > total) drawn = total;
    }
    int64_t sum = 0;
    for (int32_t i = 0; i < count; ++i) {
        const NATION* nation = nation_at(world, i);
        if (nation == nullptr || nation->nation_id == excluded_nation_id) continue;
        // With weights 5, 0 and 3 and drawn 6, the first nation covers up to 5, the second ends at
        // 5 as well, and the third covers up to 8 and is picked. A drawn 5 goes to the first
        // nation because it is tested first. If all weights are 0, drawn stays 0 and the first
        // nation not excluded is returned.
        if (sum <= drawn && drawn <= sum + nation->quality_total) return nation->nation_id;
        sum += nation->quality_total;
    }
    const NATION* last = nation_at(world, count - 1);
    return last != nullptr ? last->nation_id : 0;
}

namespace {

// A nation's weight in the pick of a new player's nation from abroad: its share of professional players,
// or, for a nation not listed there, the least weight its baseball programme gives (a nation without one
// turns up about once in a thousand picks); a world without shares weighs the programmes alone.
int64_t foreign_pick_weight(const NATION& nation, bool shares_known) {
    if (!shares_known) return nation.quality_total;
    // A share of 250 weighs 250. A share of 0 or less weighs 1 if quality_total is positive,
    // otherwise 0, which rules the nation out of the weighted draw.
    if (nation.player_share > 0) return nation.player_share;
    return nation.quality_total > 0 ? 1 : 0;
}

}  // namespace

int32_t DATABASE::pick_foreign_nation(int32_t home_nation_id) const {
    const int32_t count = nation_count(world);
    bool shares_known = false;
    for (int32_t i = 0; i < count && !shares_known; ++i) {
        const NATION* nation = nation_at(world, i);
        // A single nation with a share of 0 or more is enough to switch the whole pick to shares;
        // a negative share means no value is known. The loop ends at the first such nation.
        shares_known = nation != nullptr && nation->player_share >= 0;
    }
    int64_t total = 0;
    for (int32_t i = 0; i < count; ++i) {
        const NATION* nation = nation_at(world, i);
        if (nation != nullptr && nation->nation_id != home_nation_id) total += foreign_pick_weight(*nation, shares_known);
    }
    // With a total of 10, a quotient of 0.5 gives 6, and a quotient of 1 gives 11, cut to 10. With
    // no weight at all x is 0, which no nation's range contains.
    const int64_t x = total > 0 ? std::min<int64_t>(total, static_cast<int64_t>(zirk_rand() / 32767.0 *
                                                                                static_cast<double>(total)) +
                                                               1)
                                : 0;
    int64_t sum = 0;
    int32_t last_seen = 0;
    for (int32_t i = 0; i < count; ++i) {
        const NATION* nation = nation_at(world, i);
        if (nation == nullptr || nation->nation_id == home_nation_id) continue;
        last_seen = nation->nation_id;
        const int64_t weight = foreign_pick_weight(*nation, shares_known);
        // Each nation owns the numbers above sum up to sum + weight, so ranges never overlap and a
        // weight of 0 owns none.
        if (sum < x && x <= sum + weight) return nation->nation_id;
        sum += weight;
    }
    // Reached when the total is 0: the last nation other than the home one is returned, or 0 if
    // there is none.
    return last_seen;
}

// The city is sought only within the given nation; a valid city id paired with another nation's id
// gives null.
CITY* DATABASE::find_city(int32_t city_id, int32_t nation_id) const {
    const NATION* nation = find_nation(nation_id);
    if (nation == nullptr) return nullptr;
    for (int32_t i = 0; i < nation->cities.get_count(); ++i) {
        CITY* city = nation->cities.get_as<CITY>(i);
        if (city != nullptr && city->city_id == city_id) return city;
    }
    return nullptr;
}

int32_t DATABASE::get_city_id(const char* name, int32_t nation_id) const {
    if (name == nullptr || name[0] == '\0') return 0;
    const NATION* nation = find_nation(nation_id);
    if (nation == nullptr) return 0;
    for (int32_t i = 0; i < nation->cities.get_count(); ++i) {
        const CITY* city = nation->cities.get_as<CITY>(i);
        if (city != nullptr && city->name.equals_text(name)) return city->city_id;
    }
    return 0;
}

int32_t DATABASE::get_city_id(const char* name, int32_t nation_id, bool create) {
    const int32_t found = static_cast<const DATABASE&>(*this).get_city_id(name, nation_id);
    NATION* nation = find_nation(nation_id);
    // Creation needs a name, an existing nation and a world. When any is missing, or create is
    // false, found is returned, which is then 0 unless the city already exists.
    if (found != 0 || !create || name == nullptr || name[0] == '\0' || nation == nullptr || world == nullptr)
        return found;
    // The highest id is taken over the cities of all nations, not just this one, so a new id is
    // unique in the world: with 412 as the highest, the new city gets 413.
    int32_t highest = 0;
    for (int32_t n = 0; n < world->nations.get_count(); ++n) {
        const NATION* other = world->nations.get_as<NATION>(n);
        for (int32_t c = 0; other != nullptr && c < other->cities.get_count(); ++c)
            if (const CITY* city = other->cities.get_as<CITY>(c)) highest = std::max(highest, city->city_id);
    }
    auto* city = new CITY;
    city->name = name;
    city->region.assign("");
    // If the list does not take the city, nobody else holds it, so it is deleted here and 0
    // reports the failure.
    if (!nation->cities.add(city)) {
        delete city;
        return 0;
    }
    city->city_id = highest + 1;
    return city->city_id;
}

// --- Money texts -------------------------------------------------------------------------------

const ZIRK_STRING& DATABASE::get_money_string(int32_t amount) const {
    static LOOKUP_RING ring;
    const double factor =
        world != nullptr ? world->financial_coefficient : current_world_settings().currency_factor;
    const int64_t value = round_to_int(amount * factor);
    char printed[32];
    // The magnitude is printed without its sign because money_text counts digits from the first
    // character; a leading "-" would end the count at once and lose the grouping. A value of
    // -1234567 becomes "$-1,234,567".
    std::snprintf(printed, sizeof printed, "%" PRId64, value < 0 ? -value : value);
    return ring.take(money_text(printed, value < 0).c_str());
}

const ZIRK_STRING& DATABASE::get_money_string_cents(double amount) const {
    static LOOKUP_RING ring;
    const double factor =
        world != nullptr ? world->financial_coefficient : current_world_settings().currency_factor;
    const double value = amount * factor;
    const bool negative = value < 0;
    const double shown = negative ? -value : value;
    // This first call writes nothing and only measures the text. A double can print to hundreds of
    // digits, so the length is checked before the fixed buffer is filled; its extra byte holds the
    // terminator.
    const int needed = std::snprintf(nullptr, 0, "%.2f", shown);
    if (needed < 0 || static_cast<size_t>(needed) > MONEY_DIGITS_LIMIT) return ring.take("#ERROR");
    char printed[MONEY_DIGITS_LIMIT + 1];
    std::snprintf(printed, sizeof printed, "%.2f", shown);
    return ring.take(money_text(printed, negative).c_str());
}

double parse_money_amount(const char* text, const DATABASE& database) {
    if (text == nullptr || text[0] == '\0') return 0.0;
    std::string work(text);
    // Only the first "$" is removed but every comma, so "$-1,234,567" becomes "-1234567". atof
    // then reads the leading number and yields 0 for text that has none.
    if (const size_t dollar = work.find('$'); dollar != std::string::npos) work.erase(dollar, 1);
    work.erase(std::remove(work.begin(), work.end(), ','), work.end());
    const double amount = std::atof(work.c_str());
    double factor = database.world != nullptr ? database.world->financial_coefficient : 1.0;
    // Written as a negated comparison so that NaN is caught too. Zero, negative and infinite
    // factors also become 1, which keeps the division below defined.
    if (!(factor > 0.0) || !std::isfinite(factor)) factor = 1.0;
    // Reverses the scaling of the money getters: with a factor of 2, "$1,500" is stored as 750.
    const double internal = amount / factor;
    return std::isfinite(internal) ? internal : 0.0;
}

// --- Selected players ----------------------------------------------------------------------------

void DATABASE::clear_selected_players() { selected_players.remove_all(); }

void DATABASE::select_player(PLAYER* player) {
    // Keeps the selection free of nulls and duplicates; is_player_selected compares pointers, not
    // ids.
    if (player == nullptr || is_player_selected(player)) return;
    selected_players.add(player);
}

// Adds to the current selection without clearing it. Players already selected keep their place.
void DATABASE::select_players(const PTRARRAY& list) {
    for (int32_t i = 0; i < list.get_count(); ++i) select_player(list.get_as<PLAYER>(i));
}

void DATABASE::deselect_player(PLAYER* player) {
    // Runs backwards so that removing an entry does not shift the ones still to be visited.
    for (int32_t i = selected_players.get_count() - 1; i >= 0; --i) {
        if (selected_players.get(i) == player) selected_players.remove_at(i);
    }
}

bool DATABASE::is_player_selected(const PLAYER* player) const {
    if (player == nullptr) return false;
    for (int32_t i = 0; i < selected_players.get_count(); ++i) {
        if (selected_players.get(i) == player) return true;
    }
    return false;
}

// --- Report assets -------------------------------------------------------------------------------

void DATABASE::refresh_report_assets() {
    const FOLDER* html = get_folder(LEAGUE_FOLDER_HTML);
    if (html == nullptr) return;
    FOLDER templates;
    // Nothing is copied unless the templates folder can be entered.
    if (!(templates.set_path("$MYCUSTDATA") && templates.enter_folder("templates", false))) return;
    if (templates.file_exists("styles.css")) templates.copy_file_to("styles.css", *html, "styles.css");

    const FOLDER* images = get_folder(LEAGUE_FOLDER_HTML_IMAGES);
    // A copy of the folder, so that entering "images" moves only source and leaves templates where
    // it is.
    FOLDER source(templates);
    // The style sheet has been dealt with by now, so a missing image folder on either side skips
    // only the images.
    if (images == nullptr || !source.enter_folder("images", false)) return;
    std::vector<FOLDER_ENTRY> files;
    source.list_entries(files, nullptr, MATCH_ENDS_WITH, true, false);
    for (const FOLDER_ENTRY& file : files) source.copy_file_to(file.name, *images, file.name);
}
