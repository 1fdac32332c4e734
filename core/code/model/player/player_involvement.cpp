// The player-id lists and the player involvement caches of the leagues and teams.
#include "model/player/player_involvement.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/app_framework_services.h"
#include "mytools/ui_services.h"
#include "zirk/platform_clock.h"
#include "zirk/ptrarray.h"

namespace {

// Milliseconds between two updates of the progress text (and two polls of the cancel).
constexpr uint32_t PROGRESS_INTERVAL = 1000;

using LIST_MAP = std::unordered_map<int32_t, std::unique_ptr<PLAYER_ID_LIST>>;

// Keeps, per league id and per team id, a list of the players involved there, and answers lookups
// from it. create_player_involvement_caches clears the state, hands out empty lists, adds the
// pairs player by player, sorts, and only then sets ready; until that moment list_of answers null.
// Both maps share world and ready, so they become valid and void together. A list keeps its
// address while its map grows, so a pointer to it holds until the caches are freed.
struct CACHES {
    LIST_MAP leagues;
    LIST_MAP teams;
    // The world the lists were built for; they answer only while it is loaded.
    const WORLD* world = nullptr;
    // Set once the build has sorted every list.
    bool ready = false;
};

CACHES& caches() {
    static CACHES instance;
    return instance;
}

PLAYER_ID_LIST* list_of(LIST_MAP& map, int32_t id) {
    const CACHES& all = caches();
    // Both tests come before the map is touched: a list still being filled is unsorted and cannot
    // be searched, and its ids belong to the world it was built in.
    if (!all.ready || all.world != lookups().world()) return nullptr;
    const auto found = map.find(id);
    return found != map.end() ? found->second.get() : nullptr;
}

// The list of the id, created when missing; null when memory runs out.
PLAYER_ID_LIST* take_list(LIST_MAP& map, int32_t id) {
    try {
        // For a new id operator[] inserts a null slot. If make_unique then throws, the slot stays
        // null and the next call for that id fills it; the build gives up on such a failure and
        // clears the maps, so its sorting loops meet no null list.
        std::unique_ptr<PLAYER_ID_LIST>& slot = map[id];
        if (slot == nullptr) slot = std::make_unique<PLAYER_ID_LIST>();
        return slot.get();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The batting and pitching season lines of the player, each as (league, team, year).
template <typename LINE, typename ADD>
bool add_lines(const PTRARRAY& lines, ADD&& add) {
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const LINE* line = lines.get_as<LINE>(i);
        if (line != nullptr && !add(line->league_id, line->team_id, line->year)) return false;
    }
    return true;
}

// The text "Building caches" and the dots of the update (1..9, then 0 again).
void show_progress(int32_t& dots) {
    std::string text = "Building caches";
    text.append(static_cast<size_t>(dots), '.');
    ui_services().set_progress_message(text.c_str());
    dots = dots >= 9 ? 0 : dots + 1;
}

}  // namespace

int32_t compare_player_ids(const PLAYER_ID_ENTRY& a, const PLAYER_ID_ENTRY& b) {
    if (a.player_id != b.player_id) return a.player_id < b.player_id ? -1 : 1;
    return 0;
}

int32_t compare_player_id_entries(const PLAYER_ID_ENTRY& a, const PLAYER_ID_ENTRY& b) {
    const int32_t by_id = compare_player_ids(a, b);
    if (by_id != 0) return by_id;
    if (a.year != b.year) return a.year < b.year ? -1 : 1;
    return 0;
}

// Appends at the end and leaves the order to sort_player_id_list. A pair already held counts as
// success: with (5, 2001), (5, 2002) at the end, adding (5, 2001) looks back two entries, finds it
// and returns true with the list unchanged.
bool player_id_list_add(const PLAYER* player, PLAYER_ID_LIST& list, int32_t year) {
    if (player == nullptr) return false;
    const PLAYER_ID_ENTRY entry{player->id, static_cast<int16_t>(year)};
    // Looking back over the whole list for every pair made a build quadratic; a player's pairs arrive
    // together, so the first entry of another player ends the search.
    for (size_t i = list.entries.size(); i-- > 0;) {
        const PLAYER_ID_ENTRY& old = list.entries[i];
        if (old.player_id != entry.player_id) break;
        if (old.year == entry.year) return true;
    }
    try {
        list.entries.push_back(entry);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Counts the changes of id, so equal ids have to be adjacent: 3, 3, 7 gives 2, but 3, 7, 3 would
// give 3.
int32_t player_id_list_count_distinct(const PLAYER_ID_LIST& list) {
    int32_t count = 0;
    int32_t last = -1;
    for (const PLAYER_ID_ENTRY& entry : list.entries) {
        if (entry.player_id < 0 || entry.player_id == last) continue;
        last = entry.player_id;
        ++count;
    }
    return count;
}

namespace {

// The compare passed in has to agree with the order the list was sorted in. compare_player_ids
// does, because the id is the first sort key.
template <typename COMPARE>
bool search(const PLAYER_ID_LIST& list, const PLAYER_ID_ENTRY& key, int32_t* index, COMPARE compare) {
    size_t low = 0;
    size_t high = list.entries.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        const int32_t order = compare(list.entries[middle], key);
        if (order == 0) {
            // The first match hit is reported, which need not be the player's first entry: looking
            // for id 5 in (5, 2001), (5, 2002), (5, 2003), (9, 2001) probes index 2 first and
            // answers 2. Without a match index is left as it was.
            if (index != nullptr) *index = static_cast<int32_t>(middle);
            return true;
        }
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return false;
}

}  // namespace

bool player_id_list_find_player(int32_t player_id, const PLAYER_ID_LIST& list, int32_t* index) {
    // The year 0 is only filler; compare_player_ids does not read it.
    return search(list, PLAYER_ID_ENTRY{player_id, 0}, index, compare_player_ids);
}

bool player_id_list_find(int32_t player_id, int32_t year, const PLAYER_ID_LIST& list, int32_t* index) {
    return search(list, PLAYER_ID_ENTRY{player_id, static_cast<int16_t>(year)}, index,
                  compare_player_id_entries);
}

PLAYER* player_id_list_next_player(PLAYER_ID_LIST& list) {
    const int32_t count = static_cast<int32_t>(list.entries.size());
    // The cursor rests on the entry returned last, so it steps past that one and then past the
    // player's other years. With (5, 2001), (5, 2002), (9, 2001) it stops at 0, then 2, then 3,
    // which is the end. The position lives in the list, so two loops over the same list would
    // disturb each other.
    list.cursor = list.cursor < 0 ? 0 : list.cursor + 1;
    while (list.last_id >= 0 && list.cursor < count && list.entries[list.cursor].player_id == list.last_id) {
        ++list.cursor;
    }
    if (list.cursor >= count) return nullptr;
    list.last_id = list.entries[list.cursor].player_id;
    // last_id and the cursor are already set, so after a null for an id that does not resolve the
    // next call still moves on. A cursor below the entry count tells that null from the end.
    return lookups().player(list.last_id);
}

void sort_player_id_list(PLAYER_ID_LIST& list) {
    std::stable_sort(list.entries.begin(), list.entries.end(),
                     [](const PLAYER_ID_ENTRY& a, const PLAYER_ID_ENTRY& b) {
                         return compare_player_id_entries(a, b) < 0;
                     });
    list.reset_cursor();
}

// League and team are handled independently: an unresolved league still lets the team get its
// pair. If the team's add fails, the league's pair stays, which the build settles by freeing
// everything.
bool add_player_involvement(const PLAYER* player, int32_t league_id, int32_t team_id, int32_t year) {
    if (player == nullptr) return false;
    CACHES& all = caches();
    if (lookups().league(league_id) != nullptr) {
        PLAYER_ID_LIST* list = take_list(all.leagues, league_id);
        if (list == nullptr || !player_id_list_add(player, *list, year)) return false;
    }
    if (team_id > 0 && lookups().team(team_id) != nullptr) {
        PLAYER_ID_LIST* list = take_list(all.teams, team_id);
        return list != nullptr && player_id_list_add(player, *list, year);
    }
    return true;
}

bool reset_player_involvement_caches() {
    free_player_involvement_caches();
    CACHES& all = caches();
    const WORLD* world = lookups().world();
    // ready stays false here, so list_of hides the new lists while add_player_involvement fills
    // them.
    all.world = world;
    if (world != nullptr) {
        for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
            const LEAGUE* league = world->leagues.get_as<LEAGUE>(i);
            if (league == nullptr || league->deleted != 0) continue;
            if (take_list(all.leagues, league->league_id) == nullptr) {
                free_player_involvement_caches();
                return false;
            }
        }
    }
    if (const PTRARRAY* teams = lookups().teams()) {
        for (int32_t i = 0; i < teams->get_count(); ++i) {
            const TEAM* team = teams->get_as<TEAM>(i);
            if (team == nullptr || team->inactive != 0) continue;
            if (take_list(all.teams, team->team_id) == nullptr) {
                free_player_involvement_caches();
                return false;
            }
        }
    }
    return true;
}

// Destroys the lists, so pointers obtained from league_involved_players or team_involved_players
// must not be used afterwards.
void free_player_involvement_caches() {
    CACHES& all = caches();
    all.leagues.clear();
    all.teams.clear();
    all.world = nullptr;
    all.ready = false;
}

bool create_player_involvement_caches() {
    // Clearing comes before the checks, so a build that is refused also removes the caches of an
    // earlier one.
    free_player_involvement_caches();
    if (app_framework_settings().use_player_involvement_caches == 0) return false;
    const PTRARRAY* players = lookups().players();
    if (lookups().world() == nullptr || players == nullptr) return false;
    if (!reset_player_involvement_caches()) return false;
    uint32_t last_update = get_tick_count();
    int32_t dots = 1;
    bool ok = true;
    for (int32_t i = 0; ok && i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0) continue;
        const uint32_t now = get_tick_count();
        // The unsigned difference stays right when the tick count wraps: last_update 4294967000
        // and now 1000 give 1296, which is over the interval.
        if (now - last_update > PROGRESS_INTERVAL) {
            last_update = now;
            show_progress(dots);
            if (progress_cancel_requested()) {
                ok = false;
                break;
            }
        }
        if (player->team_id > 0 && player->league_id > 0) {
            const LEAGUE* league = lookups().league(player->league_id);
            // With the league unresolved only the team's list gets the pair, and its year -1 sorts
            // ahead of the player's seasons.
            const int32_t year = league != nullptr ? league->season_year : -1;
            if (!add_player_involvement(player, player->league_id, player->team_id, year)) {
                ok = false;
                break;
            }
        }
        // The season lines are read just below, so a retired player's have to be loaded first.
        if (player->retired != 0 && player->stats_loaded == 0) lookups().load_retired_player(*player);
        const auto add = [player](int32_t league_id, int32_t team_id, int32_t year) {
            return add_player_involvement(player, league_id, team_id, year);
        };
        // A batting and a pitching line for the same league, team and year give the same pair
        // twice. The second is dropped because a player's pairs are all added before the next
        // player's.
        ok = add_lines<BASIC_BATTING_STATS>(player->lists().season_batting_lines, add) &&
             add_lines<BASIC_PITCHING_STATS>(player->lists().season_pitching_lines, add);
    }
    if (!ok) {
        free_player_involvement_caches();
        return false;
    }
    // Every list is sorted, a deleted league's or inactive team's too: a line may have added to one, and
    // an unsorted list would answer its searches wrongly.
    CACHES& all = caches();
    for (auto& [id, list] : all.leagues) sort_player_id_list(*list);
    for (auto& [id, list] : all.teams) sort_player_id_list(*list);
    all.ready = true;
    return true;
}

PLAYER_ID_LIST* league_involved_players(int32_t league_id) { return list_of(caches().leagues, league_id); }

PLAYER_ID_LIST* team_involved_players(int32_t team_id) { return list_of(caches().teams, team_id); }

bool player_involved_in_league(PLAYER& player, int32_t league_id) {
    if (player.deleted != 0) return false;
    if (player.team_id > 0 && player.league_id == league_id && lookups().league(league_id) != nullptr) return true;
    return player.has_stats_in_league(league_id);
}

// Keeps its place in a local, not in the list's cursor, so it can run inside a
// player_id_list_next_player loop. visit must not add or remove entries of this list, as that
// would invalidate the loop's iterators.
void for_each_listed_player(const PLAYER_ID_LIST& list, const std::function<void(PLAYER&)>& visit) {
    int32_t last = -1;
    for (const PLAYER_ID_ENTRY& entry : list.entries) {
        if (entry.player_id == last) continue;
        last = entry.player_id;
        PLAYER* player = lookups().player(entry.player_id);
        if (player != nullptr && player->deleted == 0) visit(*player);
    }
}
