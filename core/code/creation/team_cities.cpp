// Team cities, abbreviations and nicknames of fictional teams.
#include "creation/team_cities.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "creation/team_colours.h"
#include "database/database.h"
#include "database/text_lines.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"
#include "zirk/text_file.h"

namespace {

// Draws see a nation's cities as consecutive lists of this length by index: 0 to 49, 50 to 99, and
// one open list from 100 on. The order within the nation therefore decides how likely a city is to
// be drawn.
constexpr int32_t LIST_SIZE = 50;
// The first hundred tries respect refused cities and cities already taken in the league; the last
// one waives both, so that a crowded league still ends with a city instead of looping on.
constexpr int32_t CITY_ATTEMPTS = 101;
// Compared with "less than": a city exactly 75 miles from a club's city does not count as near.
constexpr int32_t NEAR_MILES = 75;

// U(n): a uniform index 0..n-1.
int32_t uniform_index(int32_t n) { return random_1_to_n(n) - 1; }

NATION* nation_of(DATABASE& database, int32_t nation_id) { return database.find_nation(nation_id); }

// Matches the stored id, not the position in the list, and gives null when the nation has no city
// of that id, so callers test the result before they use it.
CITY* find_city(const NATION& nation, int32_t city_id) {
    for (int32_t i = 0; i < nation.cities.get_count(); ++i) {
        CITY* city = nation.cities.get_as<CITY>(i);
        if (city != nullptr && city->city_id == city_id) return city;
    }
    return nullptr;
}

// Cities of at least these populations hold one more professional club each: one in a small city, two
// from a million, three from two and a half million, four from five million.
constexpr int32_t CLUB_POPULATION_STEPS[] = {1000000, 2500000, 5000000};

// Levels 9 and 10 are the ones place_team_in_city gives the " College" and " HS" endings. Any
// other level counts as professional and so falls under the limit on clubs per city.
bool is_professional_level(int32_t level) { return level != 9 && level != 10; }

// False means the folder or the file could not be opened. A file without usable lines still gives
// true with an empty list, which draw_nickname answers with -1.
bool read_nickname_lines(std::vector<std::string>& lines) {
    lines.clear();
    FOLDER folder;
    if (!enter_world_database_folder(folder, "assign_random_team_nicknames")) return false;
    std::unique_ptr<TEXT_FILE> file(open_world_text_file(folder, "team_nick_names.txt", "assign_random_team_nicknames"));
    if (!file) return false;
    std::string line;
    bool too_long = false;
    while (read_whole_line(*file, line, too_long, "assign_random_team_nicknames")) {
        // An overlong line is left out whole rather than cut, so a truncated nickname never enters
        // the draw.
        if (!too_long) lines.push_back(line);
    }
    return true;
}

// The leagues a nickname must be unique in: the league's top league and every league below it.
int32_t root_league_id(DATABASE& database, int32_t league_id) {
    // Climbs parent by parent: from a league whose parent's parent has no parent, it takes two
    // steps and returns that top id. The bound of 32 steps ends the walk even when parent links
    // form a circle.
    for (int32_t guard = 0; guard < 32; ++guard) {
        const LEAGUE* league = database.get_league(league_id);
        // An id without a league is itself returned as the root, so leagues that name the same
        // absent parent still count as one organisation.
        if (league == nullptr || league->parent_league_id == 0) return league_id;
        league_id = league->parent_league_id;
    }
    return league_id;
}

// The nicknames the other clubs of the league's organisation of leagues carry.
std::set<std::string> nicknames_in_use(DATABASE& database, int32_t league_id, const std::set<const TEAM*>& except) {
    std::set<std::string> used;
    if (database.world == nullptr) return used;
    const int32_t root = root_league_id(database, league_id);
    for (int32_t i = 0; i < database.world->leagues.get_count(); ++i) {
        const auto* league = database.world->leagues.get_as<LEAGUE>(i);
        // Leagues belong together when their climbs end at the same root, so sister leagues under
        // one parent are compared as well as the parent itself.
        if (league == nullptr || root_league_id(database, league->league_id) != root) continue;
        for (const TEAM* team : league_teams(database, *league))
            if (except.count(team) == 0 && !team->nickname.is_empty()) used.insert(team->nickname.c_str());
    }
    return used;
}

// The key of a club's place and nickname as reserved_club_names.txt writes it: the 64-bit FNV-1a hash of
// both, lower-cased, joined by a blank.
uint64_t club_name_key(const std::string& place, const std::string& nickname) {
    // The start value and the multiplier are the standard 64-bit FNV-1a constants. The keys in the
    // file depend on them, on the lower-casing and on the single blank, so a change to one of
    // these makes every stored key miss.
    uint64_t value = 0xCBF29CE484222325ULL;
    const std::string text = place + " " + nickname;
    for (const char c : text) {
        // FNV-1a mixes in the byte before it multiplies. The inner cast is needed because tolower
        // is undefined for negative char values; the multiplication may overflow, which for an
        // unsigned type wraps around by definition.
        value ^= static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
        value *= 0x100000001B3ULL;
    }
    return value;
}

// The keys of the real professional clubs no club of ours may be named; empty without the file.
std::set<uint64_t> read_reserved_club_keys() {
    std::set<uint64_t> keys;
    FOLDER folder;
    if (!enter_world_database_folder(folder, "assign_random_team_nicknames")) return keys;
    std::unique_ptr<TEXT_FILE> file(
        open_world_text_file(folder, "reserved_club_names.txt", "assign_random_team_nicknames"));
    if (!file) return keys;
    std::string line;
    bool too_long = false;
    while (read_whole_line(*file, line, too_long, "assign_random_team_nicknames")) {
        // Sixteen hexadecimal digits make one 64-bit key. Shorter lines hold no full key and are
        // skipped; anything after the sixteenth character is ignored, so a line may carry further
        // text.
        if (too_long || line.size() < 16) continue;
        keys.insert(std::strtoull(line.substr(0, 16).c_str(), nullptr, 16));
    }
    return keys;
}

// The index of a random line that neither another club of the organisation carries nor names a real club
// with the place; -1 when none is left.
int32_t draw_nickname(const std::vector<std::string>& lines, const std::set<std::string>& used,
                      const std::set<uint64_t>& reserved, const std::string& place) {
    // The usable lines are gathered first and one of them is drawn after that. Each has the same
    // chance, a single draw is enough however many are excluded, and no random number is spent
    // when none is left.
    std::vector<int32_t> candidates;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (used.count(lines[i]) != 0) continue;
        // Without a place there is no full club name to compare, so the reserved keys are checked
        // only when a place is given.
        if (!place.empty() && reserved.count(club_name_key(place, lines[i])) != 0) continue;
        candidates.push_back(static_cast<int32_t>(i));
    }
    if (candidates.empty()) return -1;
    // The result is an index into the lines as they were passed in; it no longer fits once the
    // caller erases a line.
    return candidates[static_cast<size_t>(uniform_index(static_cast<int32_t>(candidates.size())))];
}

}  // namespace

// Reads the key file anew on each call, and finds no name reserved when the file cannot be opened.
// A null place or nickname is hashed as empty text. Upper and lower case make no difference.
bool is_reserved_club_name(const char* place, const char* nickname) {
    return read_reserved_club_keys().count(club_name_key(place != nullptr ? place : "", nickname != nullptr ? nickname : "")) != 0;
}

// Starts at one club and adds one for each step reached, the step itself included: 2,600,000
// people pass the first two steps and give 3, exactly 1,000,000 give 2.
int32_t club_capacity_of_city(const CITY& city) {
    int32_t capacity = 1;
    for (const int32_t step : CLUB_POPULATION_STEPS)
        if (city.population >= step) ++capacity;
    return capacity;
}

// Walks all teams of the database, not one league, because clubs of different leagues share a
// city's room. A caller that is placing a club passes it as except, so that it does not take up
// room against itself.
int32_t professional_clubs_in_city(const DATABASE& database, int32_t nation_id, int32_t city_id,
                                   const TEAM* except) {
    int32_t clubs = 0;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        const auto* team = database.teams.get_as<TEAM>(i);
        if (team == nullptr || team == except || team->allstar_team != 0 || team->inactive != 0) continue;
        // The nation is compared along with the city id, and the level is the team's own, not that
        // of its league.
        if (team->city_id != city_id || team->nation_id != nation_id || !is_professional_level(team->level))
            continue;
        ++clubs;
    }
    return clubs;
}

// Two words give two initials, one word its first three letters: "New York" becomes "NY", "Boston"
// becomes "BOS". Only the first blank counts, so "San Luis Obispo" becomes "SL". Names of up to
// two characters are kept whole, and null gives an empty text.
std::string abbreviation_of_name(const char* name) {
    const std::string text = name != nullptr ? name : "";
    std::string out;
    if (text.size() > 2) {
        const size_t blank = text.find(' ');
        // The second test guards the character after the blank: in a name that ends with its first
        // blank there is no second word, and the next branch takes the first letter alone.
        if (blank != std::string::npos && blank + 1 < text.size()) {
            out = {text[0], text[blank + 1]};
        } else if (blank != std::string::npos) {
            out = text.substr(0, 1);
        } else {
            out = text.substr(0, 3);
        }
    } else {
        out = text;
    }
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The order is sub-league, division, then place in the division, so it changes when the divisions
// are filled anew. Clubs that stand in no division are not found, and ids without a team are
// skipped. The pointers still belong to the database.
std::vector<TEAM*> league_teams(DATABASE& database, const LEAGUE& league) {
    std::vector<TEAM*> teams;
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        const auto* sub_league = league.sub_leagues.get_as<SUB_LEAGUE>(s);
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            for (int32_t t = 0; division != nullptr && t < division->get_team_count(); ++t) {
                if (TEAM* team = database.get_team(division->get_team_id(t))) teams.push_back(team);
            }
        }
    }
    return teams;
}

namespace {

// The team takes the city's name (college and high-school teams add " College" and " HS"), its id and
// the abbreviation of that name.
void place_team_in_city(TEAM& team, const LEAGUE& league, const CITY& city) {
    // The nation is not set here; callers see to it that the team's nation is the one the city
    // belongs to, since city ids are looked up within the team's nation.
    std::string name = city.name.c_str();
    if (league.league_level == 9) name += " College";
    if (league.league_level == 10) name += " HS";
    team.name = name.c_str();
    team.city_id = city.city_id;
    // Made from the name with its ending, so a college team in Boston gets "BC" and a high-school
    // team "BH", not "BOS".
    team.abbr = abbreviation_of_name(name.c_str()).c_str();
}

// One club draws its city (see assign_random_team_cities); a city of refused is passed over as one another
// club of the league has is.
void draw_team_city(DATABASE& database, const LEAGUE& league, const std::vector<TEAM*>& teams, TEAM& team,
                    const std::set<const CITY*>& refused) {
    // Each try picks a list of cities, then a city from it, and starts over when that city will
    // not do. A team whose nation is unknown or has no cities is left as it is.
    const bool affiliated = league.parent_league_id != 0;
    const bool professional = is_professional_level(league.league_level);
    const int32_t team_count = static_cast<int32_t>(teams.size());
    NATION* nation = nation_of(database, team.nation_id);
    const int32_t total = nation != nullptr ? nation->cities.get_count() : 0;
    // With 70 cities the three counts are 50, 20 and 0; with 120 they are 50, 50 and 20.
    const int32_t count_a = std::min(total, LIST_SIZE);
    const int32_t count_b = std::clamp(total - LIST_SIZE, 0, LIST_SIZE);
    const int32_t count_c = std::max(0, total - 2 * LIST_SIZE);
    if (count_a == 0) return;
    for (int32_t attempt = 0; attempt < CITY_ATTEMPTS; ++attempt) {
        int32_t first = 0;
        int32_t count = count_a;
        if (affiliated) {
            // Affiliated clubs favour smaller places: about one try in four goes to the third
            // list, the others to the second. With 120 cities that is index 100 to 119 or 50 to
            // 99. A list of five cities or fewer is not used; with 53 cities the draw stays in the
            // first fifty.
            const int32_t r = 1 + static_cast<int32_t>(zirk_rand() / 32767.0 * 4);
            if (r == 1 && count_c > 5) {
                first = 2 * LIST_SIZE;
                count = count_c;
            } else if (count_b > 5) {
                first = LIST_SIZE;
                count = count_b;
            }
        } else {
            // Clubs of a league without a parent draw from the first list, except for about one
            // try in fifty, which goes to the second list when that holds more than five cities.
            const int32_t r = 1 + static_cast<int32_t>(zirk_rand() / 32767.0 * 50);
            if (r == 1 && count_b > 5) {
                first = LIST_SIZE;
                count = count_b;
            }
        }
        const CITY* city = nation->cities.get_as<CITY>(first + uniform_index(count));
        // An empty entry costs one try, like a city that is turned down.
        if (city == nullptr) continue;
        if (attempt < CITY_ATTEMPTS - 1 && refused.count(city) != 0) continue;
        // A city of its own is demanded only when the first list has more cities than the league
        // has clubs: 30 clubs and 50 cities demand it, 50 clubs and 50 cities do not, since there
        // the tries would mostly run out.
        if (attempt < CITY_ATTEMPTS - 1 && count_a > team_count) {
            bool taken = false;
            for (const TEAM* other : teams) taken = taken || (other != &team && other->city_id == city->city_id);
            if (taken) continue;
        }
        // The club itself is left out of the count, so a city with room for one club accepts it
        // when no other professional club is there. This limit is checked on the last try too,
        // unlike the two conditions above.
        if (professional && professional_clubs_in_city(database, team.nation_id, city->city_id, &team) >=
                                club_capacity_of_city(*city)) {
            if (attempt < CITY_ATTEMPTS - 1) continue;
            // No draw found room: the largest city that still has some.
            for (int32_t i = 0; i < total; ++i) {
                const CITY* roomy = nation->cities.get_as<CITY>(i);
                if (roomy != nullptr && professional_clubs_in_city(database, team.nation_id, roomy->city_id,
                                                                   &team) < club_capacity_of_city(*roomy)) {
                    // The first city with room wins, whether or not it was refused or is taken in
                    // this league. When none has room, the city of the last draw stands.
                    city = roomy;
                    break;
                }
            }
        }
        place_team_in_city(team, league, *city);
        return;
    }
}

}  // namespace

// Has to run before assign_random_team_nicknames: clubs marked with TEAM_IDENTITY_MARKER keep
// their city here, and the nickname step clears that mark. The nicknames are also checked against
// the names set here.
void assign_random_team_cities(int32_t league_id, DATABASE& database) {
    LEAGUE* league = database.get_league(league_id);
    if (league == nullptr || nation_of(database, league->nation_id) == nullptr) return;
    const std::vector<TEAM*> teams = league_teams(database, *league);
    // The league's clubs draw their cities anew: those they had are no one's until drawn again.
    for (TEAM* team : teams)
        if (team->sort_key != TEAM_IDENTITY_MARKER) team->city_id = 0;
    // Clubs are placed one after another, and each new city counts at once against the clubs still
    // to come.
    for (TEAM* team : teams) {
        // The nation has to be filled in before the draw, which looks for cities in the team's
        // nation and not in the league's.
        if (team->nation_id == 0) team->nation_id = league->nation_id;
        const NATION* nation = nation_of(database, team->nation_id);
        if (nation == nullptr || nation->cities.get_count() == 0) return;
        // A marked club is skipped, but its city stays set and so is still taken for the other
        // clubs.
        if (team->sort_key == TEAM_IDENTITY_MARKER) continue;
        draw_team_city(database, *league, teams, *team, {});
    }
}

// Works in two ways. With out, it writes one nickname there and changes no team; place and
// for_team matter only then. Without out, it names all unmarked clubs of the league. When the
// nickname list cannot be read, nothing changes, the marks included.
void assign_random_team_nicknames(DATABASE& database, int32_t league_id, ZIRK_STRING* out, const char* place,
                                  const TEAM* for_team) {
    std::vector<std::string> lines;
    if (!read_nickname_lines(lines)) return;
    const std::set<uint64_t> reserved = read_reserved_club_keys();
    if (out != nullptr) {
        std::set<const TEAM*> except;
        // The club's present nickname is not held against it, so the draw may return the same one.
        if (for_team != nullptr) except.insert(for_team);
        std::set<std::string> used = nicknames_in_use(database, league_id, except);
        int32_t at = draw_nickname(lines, used, reserved, place != nullptr ? place : "");
        // Every line taken: any line that names no real club.
        if (at < 0) at = draw_nickname(lines, {}, reserved, place != nullptr ? place : "");
        // When not even the second draw finds a line, out keeps what it held. A caller that must
        // tell the difference passes an empty string and tests it afterwards.
        if (at >= 0) *out = lines[static_cast<size_t>(at)].c_str();
        return;
    }
    LEAGUE* league = database.get_league(league_id);
    if (league == nullptr) return;
    const std::vector<TEAM*> teams = league_teams(database, *league);
    std::set<const TEAM*> drawing;
    for (TEAM* team : teams)
        if (team->sort_key != TEAM_IDENTITY_MARKER) drawing.insert(team);
    // The clubs about to draw are left out, which frees their old nicknames for the whole league.
    // Marked clubs are not in the set, so theirs stay in use.
    std::set<std::string> used = nicknames_in_use(database, league_id, drawing);
    for (TEAM* team : teams) {
        if (team->sort_key == TEAM_IDENTITY_MARKER) {
            // The mark holds for one run: it is cleared here, and the next call draws a nickname
            // for this club too.
            team->sort_key = 0;
            continue;
        }
        // The team's name serves as the place for the reserved check, so the cities must have been
        // assigned by now.
        int32_t at = draw_nickname(lines, used, reserved, team->name.c_str());
        // When the organisation has used up the list, nicknames of other leagues may be repeated;
        // real club names stay barred.
        if (at < 0) at = draw_nickname(lines, {}, reserved, team->name.c_str());
        if (at < 0) continue;
        team->nickname = lines[static_cast<size_t>(at)].c_str();
        // The line must be recorded before it is erased, as afterwards the index points to the
        // following line. Recording bars a second copy of the text in the list; erasing keeps the
        // line from coming up again in the fallback draw, which ignores the used names.
        used.insert(lines[static_cast<size_t>(at)]);
        lines.erase(lines.begin() + at);
    }
}

// Proposes a city and a nickname without touching any team. The outputs are written only once a
// city is chosen, so they are unchanged when false is returned.
bool pick_random_team_identity(DATABASE& database, int32_t league_id, ZIRK_STRING& city_name,
                               ZIRK_STRING& abbreviation, ZIRK_STRING& nickname, int32_t* city_id) {
    LEAGUE* league = database.get_league(league_id);
    if (league == nullptr) return false;
    NATION* nation = nation_of(database, league->nation_id);
    if (nation == nullptr) return false;
    const std::vector<TEAM*> teams = league_teams(database, *league);
    std::vector<const CITY*> candidates;
    const int32_t total = nation->cities.get_count();
    // Stops at five candidates, so the choice is among the first five suitable cities in the
    // nation's order and not among all of them.
    for (int32_t i = 0; i < total && candidates.size() < 5; ++i) {
        const CITY* city = nation->cities.get_as<CITY>(i);
        if (city == nullptr) continue;
        bool near = false;
        // Distance matters only in nations of more than fifty cities and for leagues that have
        // clubs. Elsewhere the first five cities are the candidates, even if clubs play there.
        if (!teams.empty() && total > LIST_SIZE) {
            for (const TEAM* team : teams) {
                const NATION* home = nation_of(database, team->nation_id);
                const CITY* team_city = home != nullptr ? find_city(*home, team->city_id) : nullptr;
                if (team_city != nullptr && CITY::get_distance(team_city, *city) < NEAR_MILES) near = true;
            }
        }
        if (!near) candidates.push_back(city);
    }
    // Every city lies near some club: the first five are taken regardless of distance.
    if (candidates.empty()) {
        for (int32_t i = 0; i < total && i < 5; ++i) candidates.push_back(nation->cities.get_as<CITY>(i));
    }
    if (candidates.empty()) return false;
    const CITY* chosen = candidates[static_cast<size_t>(uniform_index(static_cast<int32_t>(candidates.size())))];
    city_name = chosen->name;
    if (city_id != nullptr) *city_id = chosen->city_id;
    abbreviation = abbreviation_of_name(chosen->name.c_str()).c_str();
    // Goes by the chosen city's name so that the pair of city and nickname is not that of a real
    // club. The nickname is left as it was if no line can be drawn.
    assign_random_team_nicknames(database, league_id, &nickname, chosen->name.c_str());
    return true;
}

// Looks for cities in the league's nation, then changes city, nickname and colours in that order.
// Each false return comes before the first change to the team.
bool relocate_team_to_new_city(DATABASE& database, int32_t league_id, TEAM& team) {
    LEAGUE* league = database.get_league(league_id);
    if (league == nullptr) return false;
    NATION* nation = nation_of(database, league->nation_id);
    if (nation == nullptr) return false;
    const std::vector<TEAM*> teams = league_teams(database, *league);
    // The free cities in the nation's order (largest first), the first list of them.
    std::vector<const CITY*> free_cities;
    for (int32_t i = 0; i < nation->cities.get_count() && free_cities.size() < LIST_SIZE; ++i) {
        const CITY* city = nation->cities.get_as<CITY>(i);
        // The present city is passed over, so a successful move leads to another city.
        if (city == nullptr || city->city_id == team.city_id) continue;
        bool taken = false;
        for (const TEAM* other : teams) taken = taken || other->city_id == city->city_id;
        // A city free in this league can still be full with clubs of other leagues, so the limit
        // per city is checked as well.
        if (is_professional_level(league->league_level) &&
            professional_clubs_in_city(database, team.nation_id, city->city_id, &team) >= club_capacity_of_city(*city))
            taken = true;
        if (!taken) free_cities.push_back(city);
    }
    if (free_cities.empty()) return false;
    const CITY* city = free_cities[static_cast<size_t>(uniform_index(static_cast<int32_t>(free_cities.size())))];
    // Must come before the nickname is drawn, since the new team name is passed on as the place.
    place_team_in_city(team, *league, *city);
    ZIRK_STRING nickname;
    assign_random_team_nicknames(database, league_id, &nickname, team.name.c_str(), &team);
    // An empty result means no line was left; the club then keeps its old nickname.
    if (!nickname.is_empty()) team.nickname = nickname;
    // New colours: the team is made colourless, then coloured from its nickname or at random.
    team.background_color = 1;
    team.secondary_color = 2;
    team.text_color = 0;
    // Runs last because the colours may follow from the nickname, which has to be the new one.
    create_default_colors_and_logo(database, team);
    return true;
}

namespace {

// Where a division or sub-league named after the compass lies: north and south by latitude, the others by
// their rank from east to west.
enum class COMPASS { NONE, NORTH, SOUTH, BAND };
struct COMPASS_PLACE {
    COMPASS kind = COMPASS::NONE;
    int32_t rank = 0;  // BAND: 0 Atlantic .. 5 Pacific
};

// Searches for the words anywhere in the name, ignoring case, and the first hit decides. North and
// south are tried before the bands, so "Northeast" is NORTH; "Midwest" contains "west" and is band
// 4. A name without such a word, or null, is NONE.
COMPASS_PLACE compass_of(const char* name) {
    std::string text = name != nullptr ? name : "";
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto has = [&text](const char* word) { return text.find(word) != std::string::npos; };
    if (has("north")) return {COMPASS::NORTH, 0};
    if (has("south")) return {COMPASS::SOUTH, 0};
    static const char* const bands[] = {"atlantic", "east", "central", "mountain", "west", "pacific"};
    for (int32_t rank = 0; rank < 6; ++rank)
        if (has(bands[rank])) return {COMPASS::BAND, rank};
    return {};
}

// Carries the coordinates along so that the sorting need not look the city up again. The team
// pointer is borrowed from the database.
struct PLACED_TEAM {
    TEAM* team;
    double latitude;
    double longitude;
};

// The groups' clubs swapped until no swap of two clubs of two groups brings the clubs of the groups nearer to
// each other (the sum of the miles between every two clubs of a group, over all groups) without changing the
// groups' order on the map: a northern group's mean latitude stays above every other group's, a southern's
// below, and the bands' mean longitudes keep their order from east to west. Bands alone on the map would
// give a division clubs a continent apart from north to south. Leagues of more clubs than a division table
// sensibly holds stay in their bands.
void draw_groups_together(std::vector<std::vector<PLACED_TEAM>>& groups, const std::vector<COMPASS_PLACE>& places,
                          const std::vector<size_t>& bands) {
    // The groups are flattened into one list, with group_of[c] as the group of club c. A swap
    // exchanges two entries of group_of, so no group ever changes its size.
    std::vector<PLACED_TEAM> clubs;
    std::vector<size_t> group_of;
    for (size_t g = 0; g < groups.size(); ++g) {
        for (const PLACED_TEAM& club : groups[g]) {
            clubs.push_back(club);
            group_of.push_back(g);
        }
    }
    const size_t n = clubs.size();
    // Returning here leaves the groups as the caller split them. The upper bound also limits the
    // distance table, which has n times n entries: 65,536 at 256 clubs.
    if (n < 3 || n > 256 || groups.size() < 2) return;
    std::vector<int32_t> miles(n * n, 0);
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            miles[a * n + b] = miles[b * n + a] =
                get_great_circle_miles(static_cast<float>(clubs[a].latitude), static_cast<float>(clubs[a].longitude),
                                       static_cast<float>(clubs[b].latitude), static_cast<float>(clubs[b].longitude));
    // The miles from a club to the clubs of a group, itself and one other club left out.
    auto to_group = [&](size_t club, size_t group, size_t without) {
        int64_t sum = 0;
        for (size_t other = 0; other < n; ++other)
            if (group_of[other] == group && other != club && other != without) sum += miles[club * n + other];
        return sum;
    };
    // Tests the whole map as group_of has it at the moment, so it is called after a trial swap.
    // Groups without clubs have no mean and are skipped; equal means pass.
    auto in_order = [&]() {
        std::vector<double> latitude(groups.size(), 0.0), longitude(groups.size(), 0.0);
        std::vector<int32_t> count(groups.size(), 0);
        for (size_t c = 0; c < n; ++c) {
            latitude[group_of[c]] += clubs[c].latitude;
            longitude[group_of[c]] += clubs[c].longitude;
            ++count[group_of[c]];
        }
        for (size_t g = 0; g < groups.size(); ++g) {
            if (count[g] == 0) continue;
            latitude[g] /= count[g];
            longitude[g] /= count[g];
        }
        for (size_t g = 0; g < groups.size(); ++g) {
            for (size_t h = 0; h < groups.size(); ++h) {
                if (g == h || count[g] == 0 || count[h] == 0) continue;
                // A northern group is measured only against groups that are not northern, so two
                // northern groups may lie in either order. The southern test works the same way.
                if (places[g].kind == COMPASS::NORTH && places[h].kind != COMPASS::NORTH && latitude[g] < latitude[h])
                    return false;
                if (places[g].kind == COMPASS::SOUTH && places[h].kind != COMPASS::SOUTH && latitude[g] > latitude[h])
                    return false;
            }
        }
        for (size_t i = 0; i + 1 < bands.size(); ++i) {
            if (count[bands[i]] == 0 || count[bands[i + 1]] == 0) continue;
            // Longitude falls from east to west and the bands are listed from the east, so a band
            // at -75 before one at -118 passes, and the reverse fails.
            if (longitude[bands[i]] < longitude[bands[i + 1]]) return false;
        }
        return true;
    };
    for (int32_t pass = 0; pass < 50; ++pass) {
        bool swapped = false;
        for (size_t a = 0; a < n; ++a) {
            for (size_t b = a + 1; b < n; ++b) {
                // Read again for each pair, because an accepted swap may just have moved club a to
                // another group.
                const size_t ga = group_of[a];
                const size_t gb = group_of[b];
                if (ga == gb) continue;
                // Only the distances that involve the two clubs can change, so comparing these
                // suffices. If a and b lie 300 and 500 miles in sum from their own groups and
                // would lie 200 and 400 from each other's, 800 becomes 600 and the total falls by
                // 200. The club that leaves is left out of the new sums.
                const int64_t before = to_group(a, ga, a) + to_group(b, gb, b);
                const int64_t after = to_group(a, gb, b) + to_group(b, ga, a);
                // Only a strict gain counts. Each accepted swap lowers a whole-number total that
                // cannot go below zero, so the clubs cannot swap back and forth forever.
                if (after >= before) continue;
                std::swap(group_of[a], group_of[b]);
                if (in_order()) {
                    swapped = true;
                } else {
                    // The swap would break the order on the map, so it is taken back.
                    std::swap(group_of[a], group_of[b]);
                }
            }
        }
        if (!swapped) break;
    }
    for (auto& group : groups) group.clear();
    for (size_t c = 0; c < n; ++c) groups[group_of[c]].push_back(clubs[c]);
}

// Splits the clubs into groups of the given names and sizes by the compass (see place_divisions_by_geography).
std::vector<std::vector<PLACED_TEAM>> split_by_compass(std::vector<PLACED_TEAM> pool,
                                                       const std::vector<std::string>& names,
                                                       const std::vector<int32_t>& sizes) {
    // The pool is a copy that shrinks as groups take their clubs: northern groups first, then
    // southern ones, then the rest from east to west. What is left for the later groups depends on
    // this order.
    std::vector<std::vector<PLACED_TEAM>> groups(names.size());
    std::vector<COMPASS_PLACE> places;
    bool every_named = true;
    for (const std::string& name : names) {
        places.push_back(compass_of(name.c_str()));
        every_named = every_named && places.back().kind != COMPASS::NONE;
    }
    auto take = [&pool](size_t count, std::vector<PLACED_TEAM>& into) {
        // Bounded by what is left, so sizes that add up to more than the pool give short or empty
        // last groups instead of reading past the end.
        count = std::min(count, pool.size());
        into.assign(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(count));
        pool.erase(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(count));
    };
    for (const COMPASS kind : {COMPASS::NORTH, COMPASS::SOUTH}) {
        for (size_t g = 0; g < names.size(); ++g) {
            if (places[g].kind != kind) continue;
            // The stable sort keeps clubs of equal latitude in their earlier order, which makes
            // the result repeatable for the same input.
            std::stable_sort(pool.begin(), pool.end(), [kind](const PLACED_TEAM& a, const PLACED_TEAM& b) {
                return kind == COMPASS::NORTH ? a.latitude > b.latitude : a.latitude < b.latitude;
            });
            take(static_cast<size_t>(sizes[g]), groups[g]);
        }
    }
    // Holds the remaining groups, those without a compass word included, as indexes into names.
    std::vector<size_t> bands;
    for (size_t g = 0; g < names.size(); ++g)
        if (places[g].kind != COMPASS::NORTH && places[g].kind != COMPASS::SOUTH) bands.push_back(g);
    // Divisions of names of their own lie from east to west in their order.
    if (every_named) {
        // Ranks apply only when every name has a compass word: "West", "Central", "East" rank 4,
        // 2, 1 and are served as East, Central, West. With one name of another kind among them,
        // the listed order is kept.
        std::stable_sort(bands.begin(), bands.end(),
                         [&places](size_t a, size_t b) { return places[a].rank < places[b].rank; });
    }
    // The largest longitude comes first, so each band in turn takes the easternmost clubs still
    // left.
    std::stable_sort(pool.begin(), pool.end(),
                     [](const PLACED_TEAM& a, const PLACED_TEAM& b) { return a.longitude > b.longitude; });
    for (const size_t g : bands) take(static_cast<size_t>(sizes[g]), groups[g]);
    draw_groups_together(groups, places, bands);
    return groups;
}

}  // namespace

// Works on two levels: first clubs may move between sub-leagues, then each sub-league splits its
// clubs into divisions. Division sizes are kept, and the clubs' cities must be set beforehand.
void place_divisions_by_geography(DATABASE& database, LEAGUE& league) {
    auto placed = [&database](TEAM* team) {
        const NATION* nation = nation_of(database, team->nation_id);
        const CITY* city = nation != nullptr ? find_city(*nation, team->city_id) : nullptr;
        // A club whose city is unknown is placed at latitude and longitude 0, so it still gets a
        // division.
        return PLACED_TEAM{team, city != nullptr ? city->latitude : 0.0, city != nullptr ? city->longitude : 0.0};
    };
    const int32_t sub_count = league.sub_leagues.get_count();
    std::vector<std::vector<PLACED_TEAM>> by_sub_league(static_cast<size_t>(sub_count));
    std::vector<std::string> sub_names;
    std::vector<int32_t> sub_sizes;
    // Clubs change sub-leagues only when there are at least two and every one has a compass word
    // in its name; otherwise each club stays in the sub-league it is in.
    bool compass_sub_leagues = sub_count > 1;
    for (int32_t s = 0; s < sub_count; ++s) {
        const auto* sub_league = league.sub_leagues.get_as<SUB_LEAGUE>(s);
        int32_t size = 0;
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            for (int32_t t = 0; division != nullptr && t < division->get_team_count(); ++t) {
                if (TEAM* team = database.get_team(division->get_team_id(t))) {
                    by_sub_league[static_cast<size_t>(s)].push_back(placed(team));
                    // Counts just the clubs that go into the pool, so the sizes add up to it
                    // exactly when the sub-leagues are split.
                    ++size;
                }
            }
        }
        sub_names.emplace_back(sub_league != nullptr ? sub_league->name.c_str() : "");
        sub_sizes.push_back(size);
        compass_sub_leagues = compass_sub_leagues && compass_of(sub_names.back().c_str()).kind != COMPASS::NONE;
    }
    if (compass_sub_leagues) {
        std::vector<PLACED_TEAM> all;
        for (const auto& teams : by_sub_league) all.insert(all.end(), teams.begin(), teams.end());
        by_sub_league = split_by_compass(std::move(all), sub_names, sub_sizes);
    }
    for (int32_t s = 0; s < sub_count; ++s) {
        auto* sub_league = league.sub_leagues.get_as<SUB_LEAGUE>(s);
        if (sub_league == nullptr) continue;
        std::vector<std::string> names;
        std::vector<int32_t> sizes;
        for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            names.emplace_back(division != nullptr ? division->name.c_str() : "");
            sizes.push_back(division != nullptr ? division->get_team_count() : 0);
        }
        // The sizes were read from the division tables and the groups are complete before the loop
        // below clears those tables.
        const auto groups = split_by_compass(by_sub_league[static_cast<size_t>(s)], names, sizes);
        for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
            DIVISION* division = sub_league->get_division(d);
            if (division == nullptr) continue;
            division->teams.clear();
            for (const PLACED_TEAM& club : groups[static_cast<size_t>(d)]) {
                // Stored is the position of the sub-league in the league, and it is set again even
                // for clubs that did not move.
                club.team->sub_league_id = s;
                division->add_team_id(club.team->team_id);
            }
        }
    }
}

namespace {

// The miles a division's clubs may lie apart, and how many clubs draw again to bring them within them.
constexpr int32_t DIVISION_REACH_MILES = 2000;
constexpr int32_t REACH_REDRAWS = 50;

const CITY* city_of_team(DATABASE& database, const TEAM& team) {
    const NATION* nation = nation_of(database, team.nation_id);
    return nation != nullptr ? find_city(*nation, team.city_id) : nullptr;
}

// How many other cities of the first list of the nation lie within reach of the city.
int32_t near_cities(const NATION* nation, const CITY& city) {
    // Cities beyond the first fifty are not counted, though the city asked about may be one of
    // them. The city itself is recognised by its address, so it has to come from the nation's own
    // list. Exactly 2,000 miles is still within reach.
    int32_t near = 0;
    for (int32_t i = 0; nation != nullptr && i < std::min(nation->cities.get_count(), LIST_SIZE); ++i) {
        const CITY* other = nation->cities.get_as<CITY>(i);
        if (other != nullptr && other != &city && CITY::get_distance(other, city) <= DIVISION_REACH_MILES) ++near;
    }
    return near;
}

// In the league's first division whose clubs do not all lie within reach of each other, the club beyond reach
// of the most clubs of it (of those, the one whose city has the fewest of its nation's largest cities within
// reach: of two clubs an ocean apart, the one across it); null when every division is within reach. A club
// without a city is within reach of all.
TEAM* club_out_of_reach(DATABASE& database, const LEAGUE& league) {
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        const auto* sub_league = league.sub_leagues.get_as<SUB_LEAGUE>(s);
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            std::vector<std::pair<TEAM*, const CITY*>> clubs;
            for (int32_t t = 0; division != nullptr && t < division->get_team_count(); ++t)
                if (TEAM* team = database.get_team(division->get_team_id(t)))
                    clubs.emplace_back(team, city_of_team(database, *team));
            TEAM* worst = nullptr;
            int32_t worst_beyond = 0;
            int32_t worst_near = 0;
            for (const auto& [team, city] : clubs) {
                int32_t beyond = 0;
                for (const auto& [other, other_city] : clubs)
                    if (other != team && city != nullptr && other_city != nullptr &&
                        CITY::get_distance(city, *other_city) > DIVISION_REACH_MILES)
                        ++beyond;
                // A club without a city has beyond at 0 and stops here, which is what makes the
                // use of *city in the next line valid.
                if (beyond == 0 || beyond < worst_beyond) continue;
                const int32_t near = near_cities(nation_of(database, team->nation_id), *city);
                // More clubs out of reach wins; on a tie the smaller count of near cities does.
                // With four clubs close together and a fifth far off, the fifth has 4 beyond and
                // the others 1 each. In a full tie the first club found stays.
                if (beyond > worst_beyond || near < worst_near) {
                    worst = team;
                    worst_beyond = beyond;
                    worst_near = near;
                }
            }
            if (worst != nullptr) return worst;
        }
    }
    return nullptr;
}

}  // namespace

// Sorts the clubs into divisions and, if one is spread too far, redraws the city of one offending
// club at a time and sorts again. When the redraws do not succeed, everything returns to the first
// sorting.
void place_divisions_within_reach(DATABASE& database, LEAGUE& league) {
    place_divisions_by_geography(database, league);
    TEAM* club = club_out_of_reach(database, league);
    if (club == nullptr) return;
    // A league of more clubs than the nation's largest cities, whose clubs share cities, and a division of more
    // clubs than any of those cities has of them within reach are beyond any draw: the first one stands and
    // nothing more is drawn.
    const NATION* nation = nation_of(database, league.nation_id);
    const int32_t largest = nation != nullptr ? std::min(nation->cities.get_count(), LIST_SIZE) : 0;
    // With 50 large cities a league of 51 clubs stops here and keeps its first layout.
    if (static_cast<int32_t>(league_teams(database, league).size()) > largest) return;
    // The largest number of neighbours any one city has. If it is 9, a division of 10 can fit
    // around that city and one of 11 cannot, hence the comparison with most_near + 1 below.
    int32_t most_near = 0;
    for (int32_t i = 0; i < largest; ++i)
        if (const CITY* city = nation->cities.get_as<CITY>(i)) most_near = std::max(most_near, near_cities(nation, *city));
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        const auto* sub_league = league.sub_leagues.get_as<SUB_LEAGUE>(s);
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            if (division != nullptr && division->get_team_count() > most_near + 1) return;
        }
    }
    // The first draw, to stand when the redraws do not mend it.
    const uint32_t random_state = current_random_source().get_state();
    // Fetched once and kept, because each new sorting changes the order league_teams would give.
    // The saved places are matched to the clubs by their position in this list.
    const std::vector<TEAM*> teams = league_teams(database, league);
    // Holds what a redraw can change in a club: name, abbreviation and city from the draw, the
    // sub-league from the sorting. The names are copied as text since the team's own are
    // overwritten.
    struct CLUB_PLACE {
        std::string name;
        std::string abbr;
        int32_t city_id;
        int32_t sub_league_id;
    };
    std::vector<CLUB_PLACE> first_places;
    for (const TEAM* team : teams) first_places.push_back({team->name.c_str(), team->abbr.c_str(), team->city_id,
                                                           team->sub_league_id});
    std::vector<std::vector<int32_t>> first_divisions;
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        const auto* sub_league = league.sub_leagues.get_as<SUB_LEAGUE>(s);
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            // A missing division gets an empty entry too, so that the entries can be counted off
            // in step when they are put back.
            first_divisions.emplace_back();
            for (int32_t t = 0; division != nullptr && t < division->get_team_count(); ++t)
                first_divisions.back().push_back(division->get_team_id(t));
        }
    }
    std::set<const CITY*> put_back;
    for (int32_t redraw = 0; club != nullptr && redraw < REACH_REDRAWS; ++redraw) {
        // The city given up is refused from now on for every club redrawn here, which keeps the
        // draws from circling back to it. The picked club has a city, as club_out_of_reach passes
        // over those without.
        put_back.insert(city_of_team(database, *club));
        draw_team_city(database, league, teams, *club, put_back);
        // All divisions are sorted again, since the club's new city may belong in another one and
        // push other clubs on.
        place_divisions_by_geography(database, league);
        club = club_out_of_reach(database, league);
    }
    if (club == nullptr) return;
    // With the random source set back to its saved state, the failed redraws leave no trace in the
    // draws that follow.
    current_random_source().set_state(random_state);
    for (size_t i = 0; i < teams.size(); ++i) {
        teams[i]->name = first_places[i].name.c_str();
        teams[i]->abbr = first_places[i].abbr.c_str();
        teams[i]->city_id = first_places[i].city_id;
        teams[i]->sub_league_id = first_places[i].sub_league_id;
    }
    size_t next = 0;
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        auto* sub_league = league.sub_leagues.get_as<SUB_LEAGUE>(s);
        // Counts missing divisions as well, matching the order and number of the entries saved
        // above.
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d, ++next) {
            DIVISION* division = sub_league->get_division(d);
            if (division == nullptr) continue;
            division->teams.clear();
            for (const int32_t team_id : first_divisions[next]) division->add_team_id(team_id);
        }
    }
}

// Needs the nicknames to be set. Only abbreviations that two or more clubs share are changed: "NY"
// with the nicknames Hawks and Lions becomes "NYH" and "NYL".
void distinguish_shared_abbreviations(DATABASE& database, const LEAGUE& league) {
    const std::vector<TEAM*> teams = league_teams(database, league);
    std::map<std::string, std::vector<TEAM*>> by_abbreviation;
    for (TEAM* team : teams) by_abbreviation[team->abbr.c_str()].push_back(team);
    for (auto& [abbreviation, sharing] : by_abbreviation) {
        if (sharing.size() < 2) continue;
        std::map<std::string, int32_t> made;
        for (TEAM* team : sharing) {
            const char* nickname = team->nickname.c_str();
            std::string text = abbreviation;
            if (nickname != nullptr && nickname[0] != '\0')
                text += static_cast<char>(std::toupper(static_cast<unsigned char>(nickname[0])));
            // The first club to reach a text keeps it plain and later ones add their number: three
            // "NY" clubs with nicknames in H become "NYH", "NYH2" and "NYH3". The count is raised
            // in the test, so the second club already reads 2. Clubs without a nickname are
            // numbered on the bare abbreviation.
            if (made[text]++ > 0) text += std::to_string(made[text]);
            team->abbr = text.c_str();
        }
    }
}

// Works in two phases: all cities are looked up first, then the clubs are changed. An unknown city
// thus gives false with no club altered.
bool place_clubs_in_named_cities(DATABASE& database, LEAGUE& league,
                                 const std::vector<std::vector<NAMED_CITY>>& sub_league_cities) {
    struct PLACE {
        TEAM* team;
        int32_t nation_id;
        const CITY* city;
    };
    std::vector<PLACE> places;
    // Lists and sub-leagues are matched by position. Sub-leagues without a list, and clubs beyond
    // the end of their list, keep the cities they have.
    for (int32_t s = 0; s < league.sub_leagues.get_count() && s < static_cast<int32_t>(sub_league_cities.size());
         ++s) {
        const auto* sub_league = league.sub_leagues.get_as<SUB_LEAGUE>(s);
        const std::vector<NAMED_CITY>& cities = sub_league_cities[static_cast<size_t>(s)];
        size_t next = 0;
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            for (int32_t t = 0; division != nullptr && t < division->get_team_count() && next < cities.size();
                 ++t, ++next) {
                TEAM* team = database.get_team(division->get_team_id(t));
                // The loop still moves on to the next name, so an id without a team uses up the
                // city at its position.
                if (team == nullptr) continue;
                const NAMED_CITY& named = cities[next];
                const int32_t nation_id =
                    named.nation.empty() ? league.nation_id : database.get_nation_id(named.nation.c_str());
                const NATION* nation = nation_of(database, nation_id);
                const int32_t city_id = nation != nullptr ? database.get_city_id(named.city.c_str(), nation_id) : 0;
                const CITY* city = nation != nullptr ? find_city(*nation, city_id) : nullptr;
                if (city == nullptr) return false;
                places.push_back({team, nation_id, city});
            }
        }
    }
    for (const PLACE& place : places) {
        // Set together with the city, as a named city may lie outside the league's nation and the
        // city id is looked up in the team's nation.
        place.team->nation_id = place.nation_id;
        place_team_in_city(*place.team, league, *place.city);
    }
    // The order of these steps matters: the sorting needs the cities, the nicknames are checked
    // against the new team names, and the abbreviations take their extra letter from the
    // nicknames. The sorting may move a club out of the division it held when the names were
    // handed out.
    place_divisions_by_geography(database, league);
    assign_random_team_nicknames(database, league.league_id, nullptr);
    distinguish_shared_abbreviations(database, league);
    return true;
}
