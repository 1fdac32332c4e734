// Where a new person comes from: nationality, languages, names, ethnicity and city of birth; the rare son of
// a former player; and "Randomize Player Names".
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/database.h"
#include "development/player_generator.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"
#include "zirk/game_random.h"

namespace {

// The first of the nation's languages whose running share reaches a draw
// over the share total; false when none does.
bool draw_language(const NATION& nation, int32_t& language) {
    // With shares 70, 20 and 10 of a total of 100, a draw of 75 passes the first (70) and stops at
    // the second (90). If the shares add up to less than the total, a high draw finds nothing and
    // language keeps the caller's value.
    const int32_t x = random_1_to_n(nation.language_pct_total);
    int32_t sum = 0;
    for (int32_t i = 0; i < NATION_LANGUAGES; ++i) {
        sum += nation.language_ids_pct[i];
        if (sum >= x) {
            language = nation.language_ids[i];
            return true;
        }
    }
    return false;
}

bool speaks(const PERSON& person, int32_t language) {
    return person.language_ids[0] == language || person.language_ids[1] == language;
}

// A uniform pick among the world's nations (all when continent is -1, else those of the continent).
int32_t any_nation(const DATABASE& database, int32_t continent) {
    // Returns 0 for "no nation": without a world, with no candidates or for an empty entry.
    // Callers test for it and keep the nation they had.
    const WORLD* world = database.world;
    if (world == nullptr) return 0;
    PTRARRAY of_continent{0, 0};
    if (continent >= 0) database.list_nations_of_continent(of_continent, continent);
    const PTRARRAY& candidates = continent >= 0 ? of_continent : world->nations;
    if (candidates.get_count() == 0) return 0;
    const NATION* nation = candidates.get_as<NATION>(random_1_to_n(candidates.get_count()) - 1);
    return nation != nullptr ? nation->nation_id : 0;
}

// The nation of that name; the fallback when the world has none of it.
int32_t nation_named(const DATABASE& database, const char* name, int32_t fallback) {
    const int32_t id = database.get_nation_id(name);
    return id != 0 ? id : fallback;
}

// One row of the table of a home nation without league: the nation chosen
// below the bound (exclusive), by name.
struct ORIGIN_ROW {
    // Bounds are running totals, not shares, so the rows must stand in ascending order. A row's
    // share is its bound less the one before it.
    int32_t below;
    const char* nation;
};

// The Dominican Republic, for example, gets 7870 - 7000 = 870 draws. Draws from 9950 up match no
// row and go to any nation of the world.
constexpr ORIGIN_ROW UNITED_STATES_ROWS[] = {
    {7000, "The United States"},
    {7870, "Dominican Republic"},
    {8600, "Venezuela"},
    {9010, "Puerto Rico"},
    {9440, "Mexico"},
    {9570, "Canada"},
    {9650, "Cuba"},
    {9720, "Japan"},
    {9790, "Panama"},
    {9830, "Australia"},
    {9860, "South Korea"},
    {9880, "Germany"},
    {9890, "Aruba"},
    {9900, "England"},
    {9910, "The Netherlands"},
    {9920, "Italy"},
    {9930, "Spain"},
    {9950, "Taiwan"},
};
constexpr ORIGIN_ROW JAPAN_ROWS[] = {
    {9000, "Japan"}, {9500, "The United States"}, {9860, "South Korea"}, {9960, "Taiwan"}};
constexpr ORIGIN_ROW KOREA_ROWS[] = {
    {9500, "South Korea"}, {9600, "The United States"}, {9900, "Japan"}, {9960, "Taiwan"}};
constexpr ORIGIN_ROW TAIWAN_ROWS[] = {
    {9500, "Taiwan"}, {9600, "The United States"}, {9800, "Japan"}, {9960, "South Korea"}};

// The nation of the row r falls in; any nation of the world past the last.
template <size_t N>
int32_t nation_by_rows(const DATABASE& database, const ORIGIN_ROW (&rows)[N], int32_t r, int32_t home,
                       bool& dominican) {
    // The first row whose bound lies above r wins. In the Japanese table 9499 still gives the
    // United States, while 9500 gives South Korea.
    for (const ORIGIN_ROW& row : rows) {
        if (r < row.below) {
            // Tells the caller to add a language for this row; the other rows leave the flag as it
            // was.
            dominican = std::string(row.nation) == "Dominican Republic";
            return nation_named(database, row.nation, home);
        }
    }
    const int32_t any = any_nation(database, -1);
    return any != 0 ? any : home;
}

}  // namespace

// Draws a city in proportion to its population. With a nation of 1000 people and cities of 100 and
// 50, draws 1 to 100 give the first, 101 to 150 the second, and 151 to 1000 fall through to the
// first city again. Returns 0 without a nation or cities.
int32_t draw_city_of_birth(const NATION* nation) {
    if (nation == nullptr || nation->cities.get_count() == 0) return 0;
    const int32_t x = random_1_to_n(nation->population);
    // 64 bits wide, so that adding up the cities cannot overflow even if their sum exceeds the
    // 32-bit range.
    int64_t sum = 0;
    for (int32_t i = 0; i < nation->cities.get_count(); ++i) {
        const CITY* city = nation->cities.get_as<CITY>(i);
        if (city == nullptr) continue;
        if (sum <= x && x <= sum + city->population) return city->city_id;
        sum += city->population;
    }
    const CITY* first = nation->cities.get_as<CITY>(0);
    return first != nullptr ? first->city_id : 0;
}

namespace {

// The nation of a random team of the league; the league's own without teams.
int32_t nation_of_league_team(const DATABASE& database, const LEAGUE& league) {
    // Each team is one entry, so a nation with three teams in the league is three times as likely
    // as a nation with one.
    std::vector<const TEAM*> teams;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        const TEAM* team = database.teams.get_as<TEAM>(i);
        // The league's all-star teams have no nation: a player drawn from one would have none either.
        if (team != nullptr && team->league_id == league.league_id && team->allstar_team == 0 && team->nation_id != 0)
            teams.push_back(team);
    }
    if (teams.empty()) return league.nation_id;
    return teams[static_cast<size_t>(random_1_to_n(static_cast<int32_t>(teams.size())) - 1)]->nation_id;
}

}  // namespace

// Draws the main language and a second one that in 49 of 50 cases is the same. A nation without
// language shares gives 0 for both, which callers cannot tell from language 0.
void pick_person_languages(const NATION* nation, int32_t& primary, int32_t& second) {
    if (nation == nullptr || nation->language_pct_total == 0) {
        primary = 0;
        second = 0;
        return;
    }
    // Set first because draw_language leaves its argument alone when no share reaches the draw.
    primary = 0;
    draw_language(*nation, primary);
    if (random_1_to_n(50) != 1) {
        second = primary;
    } else {
        // An independent draw from the same shares, so it can still land on the primary language.
        draw_language(*nation, second);
    }
}

// Chooses the nation first, since languages, names, ethnicity and city all follow from it. With a
// league, its foreigner percentage and its teams' nations decide; without one, the home nation's
// table or continent does. A context nation of 0 leaves the person untouched.
void pick_random_nationality(DATABASE& database, PERSON& person, LEAGUE* league, int32_t context_nation_id) {
    if (context_nation_id == 0) return;
    person.facial_type = 0;
    const NATION* home = database.find_nation(context_nation_id);
    int32_t chosen = context_nation_id;
    bool league_language = false;

    if (league != nullptr) {
        // A child league that feeds no other uses its parent's foreigner percentage and teams. A
        // feeder league keeps its own. If the parent is not found, the league itself stands in.
        if (league->parent_league_id > 0 && league->feeding_league_id == 0) {
            LEAGUE* parent = database.get_league(league->parent_league_id);
            if (parent != nullptr) league = parent;
        }
        const int32_t x = random_1_to_n(100);
        // A percentage of 30 takes draws 1 to 30; 0 takes none. When no foreign nation is found,
        // the context nation stays chosen.
        if (x <= league->foreigner_percentage) {
            const int32_t foreign = database.pick_foreign_nation(context_nation_id);
            if (foreign != 0) chosen = foreign;
        } else {
            chosen = nation_of_league_team(database, *league);
        }
        league_language = true;
    } else if (home != nullptr) {
        const int32_t r = random_uncapped_1_to_n(10000);
        const std::string name = home->name.c_str();
        bool dominican = false;
        if (name == "The United States") {
            // Flipped before the nation is drawn, so the language may go to a person of any nation
            // in the table.
            if (random_coin_flip()) person.add_language(0);
            chosen = nation_by_rows(database, UNITED_STATES_ROWS, r, context_nation_id, dominican);
            if (dominican) person.add_language(1);
        } else if (name == "Japan") {
            if (random_coin_flip()) person.add_language(2);
            chosen = nation_by_rows(database, JAPAN_ROWS, r, context_nation_id, dominican);
        } else if (name == "South Korea") {
            chosen = nation_by_rows(database, KOREA_ROWS, r, context_nation_id, dominican);
        } else if (name == "Taiwan") {
            chosen = nation_by_rows(database, TAIWAN_ROWS, r, context_nation_id, dominican);
        } else if (home->continent_id == 6 || home->continent_id == 4) {
            // On these two continents draws below 9000 keep the home nation. The nation drawn from
            // the continent can be the home nation again.
            if (r >= 9000) {
                const int32_t other = any_nation(database, home->continent_id);
                if (other != 0) chosen = other;
            }
        } else if (home->continent_id == 3) {
            // The higher bound must be tested first: from 9500 up any nation of the continent,
            // 8000 to 9499 the United States, below that the home nation.
            if (r >= 9500) {
                const int32_t other = any_nation(database, 3);
                if (other != 0) chosen = other;
            } else if (r >= 8000) {
                chosen = nation_named(database, "The United States", context_nation_id);
            }
        }
    }

    const NATION* nation = database.find_nation(chosen);
    person.nation_id = chosen;
    int32_t primary = 0;
    int32_t second = 0;
    pick_person_languages(nation, primary, second);
    // The share total is tested again because a primary of 0 may be a real language or mean that
    // none was drawn.
    if (nation != nullptr && nation->language_pct_total != 0) person.add_language(primary);
    // Only people placed by a league get this extra chance at the nation's first language. The
    // coin is flipped before the other tests, so it uses a random number even when the language is
    // already known.
    if (league_language && random_coin_flip() && nation != nullptr &&
        !speaks(person, nation->language_ids[0])) {
        person.add_language(nation->language_ids[0]);
    }
    database.pick_random_names(second, person, primary);
    // Replaces the 0 set at the start. It goes by the primary language and the chosen nation, so
    // it must follow both draws.
    person.facial_type = database.pick_random_ethnicity(primary, chosen);
    person.city_of_birth_id = draw_city_of_birth(nation);
}

namespace {

// Head of a chain of open scopes, linked through outer_. Being thread_local, it keeps a scope
// opened on one thread from being seen by another.
thread_local FATHER_SEARCH_SCOPE* innermost_father_search = nullptr;

// A father is older than the prospect by more than 17 and at most 43 years.
constexpr int32_t FATHER_OLDER_MIN = 18;
// Both bounds are inclusive: a prospect of 18 can have a father aged 36 to 61.
constexpr int32_t FATHER_OLDER_MAX = 43;

bool may_be_father(const PLAYER& player, int32_t prospect_age) {
    const int32_t older = player.age - prospect_age;
    return older >= FATHER_OLDER_MIN && older <= FATHER_OLDER_MAX;
}

}  // namespace

// Remembers which players have statistics in one league, so that many prospects can be made
// without asking about the same gathered player twice. Players are grouped by age, and an age
// group is asked only when a prospect first needs it.
struct FATHER_SEARCH_SCOPE::GATHERED {
    struct ENTRY {
        int32_t slot;  // in the database's player list
        PLAYER* player;
    };
    // The players of one age: those not asked yet, and those asked who played in the league.
    struct AGE {
        std::vector<ENTRY> unasked;
        std::vector<ENTRY> played;
    };

    GATHERED(DATABASE& database, int32_t league_id) : database(database), league_id(league_id) {}

    // Still the player of his slot, and not deleted.
    bool still_there(const ENTRY& entry) const {
        // The slot is compared with the remembered pointer before that pointer is followed. If
        // another player now holds the slot, the test fails without touching the old one.
        return entry.slot < database.players.get_count() &&
               database.players.get_as<PLAYER>(entry.slot) == entry.player && entry.player->deleted == 0;
    }

    // Starts over with every player unasked. The size of the added list is noted with it, so that
    // later additions can be told from the players gathered here.
    void gather() {
        ages.clear();
        for (int32_t i = 0; i < database.players.get_count(); ++i) {
            PLAYER* player = database.players.get_as<PLAYER>(i);
            if (player != nullptr && player->deleted == 0) ages[player->age].unasked.push_back({i, player});
        }
        added_before = database.players_added_since_day_end.size();
        done = true;
    }

    // The fathers a walk of the player list finds for a prospect of that age, in its order.
    void fathers_for(int32_t prospect_age, std::vector<PLAYER*>& fathers) {
        const std::vector<int32_t>& added = database.players_added_since_day_end;
        // Gathers on first use, and again when the added list has become shorter than noted:
        // added_before would then no longer mark where the new players begin.
        if (!done || added.size() < added_before) gather();
        std::vector<AGE*> window;
        // Uses find and not [], so ages without players get no empty group. As nothing is inserted
        // after this, the pointers into the map stay good for the whole call.
        for (int32_t age = prospect_age + FATHER_OLDER_MIN; age <= prospect_age + FATHER_OLDER_MAX; ++age) {
            const auto bucket = ages.find(age);
            if (bucket != ages.end()) window.push_back(&bucket->second);
        }
        // Those not asked yet are asked in the list's order, as the walk asks them: the retired players
        // file is then read front to back.
        std::vector<std::pair<ENTRY, AGE*>> unasked;
        for (AGE* of_age : window) {
            for (const ENTRY& entry : of_age->unasked) unasked.emplace_back(entry, of_age);
            // Emptied before asking, so no later prospect asks these players again. Those who
            // played move to the played list; the others are dropped until the next gathering.
            of_age->unasked = std::vector<ENTRY>();
        }
        std::sort(unasked.begin(), unasked.end(),
                  [](const auto& a, const auto& b) { return a.first.slot < b.first.slot; });
        for (const auto& [entry, of_age] : unasked) {
            if (still_there(entry) && database.player_has_stats_in_league(*entry.player, league_id))
                of_age->played.push_back(entry);
        }
        std::vector<ENTRY> found;
        for (const AGE* of_age : window) {
            for (const ENTRY& entry : of_age->played) {
                // Tested anew for each prospect, because a player may have been deleted or
                // replaced since he was asked.
                if (still_there(entry)) found.push_back(entry);
            }
        }
        // A player added since (in a new slot or a deleted player's) is asked as he stands now.
        for (size_t i = added_before; i < added.size(); ++i) {
            // The list holds numbers one above the slot: 1 stands for slot 0.
            const int32_t slot = added[i] - 1;
            PLAYER* player = slot >= 0 && slot < database.players.get_count()
                                 ? database.players.get_as<PLAYER>(slot)
                                 : nullptr;
            if (player == nullptr || player->deleted != 0 || !may_be_father(*player, prospect_age)) continue;
            if (database.player_has_stats_in_league(*player, league_id)) found.push_back({slot, player});
        }
        // The father is later drawn by index, so slot order makes the same draw pick the same man
        // as the plain walk would. It also brings repeats of a slot side by side, and std::unique
        // removes only neighbours.
        std::sort(found.begin(), found.end(), [](const ENTRY& a, const ENTRY& b) { return a.slot < b.slot; });
        found.erase(std::unique(found.begin(), found.end(),
                                [](const ENTRY& a, const ENTRY& b) { return a.slot == b.slot; }),
                    found.end());
        fathers.reserve(found.size());
        for (const ENTRY& entry : found) fathers.push_back(entry.player);
    }

    DATABASE& database;
    const int32_t league_id;
    bool done = false;
    // How many players the database noted as added when the players were gathered.
    size_t added_before = 0;
    std::unordered_map<int32_t, AGE> ages;
};

// Opening a scope is cheap: the players are gathered only when the first prospect looks for a
// father. The former innermost scope is saved before this one takes its place.
FATHER_SEARCH_SCOPE::FATHER_SEARCH_SCOPE(DATABASE& database, const LEAGUE& league)
    : gathered_(std::make_unique<GATHERED>(database, league.league_id)), outer_(innermost_father_search) {
    innermost_father_search = this;
}

// Puts the outer scope back, which is right only if scopes end in the reverse order of their
// opening, as local variables do.
FATHER_SEARCH_SCOPE::~FATHER_SEARCH_SCOPE() { innermost_father_search = outer_; }

FATHER_SEARCH_SCOPE::GATHERED* FATHER_SEARCH_SCOPE::active(const DATABASE& database, int32_t league_id) {
    const FATHER_SEARCH_SCOPE* scope = innermost_father_search;
    // Only the innermost scope is looked at. If it belongs to another database or league, the
    // caller gets null and walks the player list itself, even if an outer scope would fit.
    if (scope == nullptr || &scope->gathered_->database != &database || scope->gathered_->league_id != league_id)
        return nullptr;
    return scope->gathered_.get();
}

// Turns the prospect into the son of a random player of fitting age with statistics in the league.
// Returns false, with the prospect unchanged, when there are too few candidates.
bool make_son_of_former_player(DATABASE& database, PLAYER& prospect, LEAGUE& league) {
    std::vector<PLAYER*> fathers;
    if (FATHER_SEARCH_SCOPE::GATHERED* gathered = FATHER_SEARCH_SCOPE::active(database, league.league_id)) {
        gathered->fathers_for(prospect.age, fathers);
    } else {
        for (int32_t i = 0; i < database.players.get_count(); ++i) {
            PLAYER* player = database.players.get_as<PLAYER>(i);
            // The age test comes first and spares most players of the wrong age the statistics
            // lookup.
            if (player == nullptr || player->deleted != 0 || !may_be_father(*player, prospect.age)) continue;
            if (database.player_has_stats_in_league(*player, league.league_id)) fathers.push_back(player);
        }
    }
    // At least 11 candidates are needed, so a league with a short past does not draw its sons from
    // a handful of men.
    if (fathers.size() <= 10) return false;
    const PLAYER& father =
        *fathers[static_cast<size_t>(random_1_to_n(static_cast<int32_t>(fathers.size())) - 1)];
    // A father without a last name leaves his son without one.
    const std::string father_last = father.get_last_name().c_str();
    if (father_last.empty()) {
        prospect.last_name = nullptr;
        prospect.last_name_id = 0;
    } else {
        prospect.set_last_name((father_last + " Jr.").c_str(), &database);
    }
    prospect.first_name = father.first_name;
    prospect.first_name_id = father.first_name_id;
    prospect.facial_type = father.facial_type;
    // The son takes the league's nation, not his father's; his drawn language and city of birth
    // follow from it too.
    prospect.nation_id = league.nation_id;
    // A negative id marks an empty language place and is not passed on.
    if (father.language_ids[0] >= 0) prospect.add_language(father.language_ids[0]);
    const NATION* nation = database.find_nation(league.nation_id);
    int32_t primary = 0;
    int32_t second = 0;
    pick_person_languages(nation, primary, second);
    prospect.add_language(primary);
    prospect.city_of_birth_id = draw_city_of_birth(nation);
    return true;
}

// Gives the players a new origin and name, with their present nation as the context. Someone
// without a nation keeps his identity, because pick_random_nationality returns at once for 0.
void assign_random_nick_names(DATABASE& database) {
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        PLAYER* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        pick_random_nationality(database, *player, database.get_league(player->league_id), player->nation_id);
        player->team_changed = 1;
        // Only a player who already has a nickname gets another; if none can be drawn, he keeps
        // the old one.
        if (player->nick_name == nullptr) continue;
        if (PERSON_NAME* nick = database.pick_random_nick_name()) {
            // Pointer and id are changed together so that both name the same entry.
            player->nick_name = nick;
            player->nick_name_id = nick->id;
        }
    }
}
