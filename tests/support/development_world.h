// A small world for the player generator and development tests: nations with cities and languages, a major
// league with a minor league below it, teams, and a names database of a few sets.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/person/person.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace development_world {

constexpr int32_t MAJOR_LEAGUE = 1;
constexpr int32_t MINOR_LEAGUE = 2;
// These ids are the ones SetUp passes to add_nation; nations 3 to 5 have no constant and are
// looked up by number.
constexpr int32_t USA = 1;
constexpr int32_t DOMINICAN = 2;
constexpr int32_t WORLD_YEAR = 2010;

// The nation speaks one language, at 100 percent. The world's list holds the new object, and the
// returned pointer is only for further changes by the caller.
inline NATION* add_nation(WORLD& world, int32_t id, const char* name, int32_t quality, int32_t continent,
                          int32_t language) {
    auto* nation = new NATION;
    nation->nation_id = id;
    nation->name = name;
    nation->continent_id = continent;
    nation->baseball_quality = quality;
    nation->update_random_weight();
    nation->language_ids[0] = language;
    nation->language_ids_pct[0] = 100;
    nation->language_pct_total = 100;
    // City ids start at 1 again in each nation, so a city id is unique only together with its
    // nation.
    for (int32_t c = 1; c <= 3; ++c) {
        auto* city = new CITY;
        city->city_id = c;
        city->name = (std::string(name) + " City " + std::to_string(c)).c_str();
        city->population = 1000 * c;
        // The nation's population is built up from its cities: 1000 + 2000 + 3000 adds 6000.
        nation->population += city->population;
        nation->cities.add(city);
    }
    world.nations.add(nation);
    return nation;
}

// Each league is placed in the USA, whatever its parent, so a test that needs a league elsewhere
// must change nation_id afterwards.
inline LEAGUE* add_league(WORLD& world, int32_t id, int32_t level, int32_t parent) {
    auto* league = new LEAGUE;
    league->league_id = id;
    league->league_level = static_cast<uint8_t>(level);
    league->parent_league_id = parent;
    league->nation_id = USA;
    league->season_year = WORLD_YEAR;
    league->league_state = 2;
    league->name = ("League " + std::to_string(id)).c_str();
    world.leagues.add(league);
    return league;
}

// The folder aliases a database needs, and a database with the small world.
class DEVELOPMENT_WORLD : public ::testing::Test {
protected:
    // Builds from the outside in: the aliases before the database, then the world, its nations,
    // the leagues that refer to them, the teams that refer to the leagues, and the names.
    void SetUp() override {
        FOLDER custom;
        custom.set_absolute_path(temp.path().c_str());
        define_folder_macro("$MYCUSTDATA", custom);
        define_folder_macro("$MYAPPDATA", custom);
        database = std::make_unique<DATABASE>("development.lg");
        WORLD* world = new WORLD;
        database->world = world;
        // Month, year, day: 1 April 2010.
        world->current_date.set_date(4, WORLD_YEAR, 1);
        add_nation(*world, USA, "The United States", 5, 1, 0);
        add_nation(*world, DOMINICAN, "Dominican Republic", 4, 2, 1);
        add_nation(*world, 3, "Venezuela", 4, 3, 1);
        add_nation(*world, 4, "Japan", 5, 4, 2);
        add_nation(*world, 5, "Canada", 3, 1, 0);
        add_league(*world, MAJOR_LEAGUE, 1, 0);
        add_league(*world, MINOR_LEAGUE, 2, MAJOR_LEAGUE);
        for (int32_t t = 1; t <= 4; ++t) {
            auto* team = new TEAM(ZIRK_STRING(("Town " + std::to_string(t)).c_str()), ZIRK_STRING("T"),
                                  ZIRK_STRING("Owls"));
            // Towns 1 and 2 play in the major league, 3 and 4 in the minor league.
            team->league_id = t <= 2 ? MAJOR_LEAGUE : MINOR_LEAGUE;
            team->nation_id = USA;
            database->add_team(team);
        }
        // Each set gets five first and five last names whose numbers show the set: First0 to
        // First4 in set 0, First10 to First14 in set 1, First20 to First24 in set 2.
        for (int32_t set = 0; set <= 2; ++set) {
            for (int32_t n = 0; n < 5; ++n) {
                PERSON_NAME* first =
                    database->add_first_name(("First" + std::to_string(set * 10 + n)).c_str());
                PERSON_NAME* last = database->add_last_name(("Last" + std::to_string(set * 10 + n)).c_str());
                move_to_set(*first, set, true);
                move_to_set(*last, set, false);
            }
        }
        for (int32_t n = 0; n < 12; ++n) database->add_nick_name(("Ace" + std::to_string(n)).c_str());
        // Seeded last, so that draws made while building the world cannot shift the sequence a
        // test starts with.
        zirk_srand(12345);
    }

    // Moves a name out of list 0, where it was entered, into its set. The old weight has to leave
    // the total of list 0 before the entry gets its new one, or the total would no longer match
    // the list. Names of set 0 pass through as well and rejoin with weight 1.
    void move_to_set(PERSON_NAME& entry, int32_t set, bool first) {
        DATABASE_NAME_LIST& zero = first ? database->first_name_lists[0] : database->last_name_lists[0];
        // Runs from the end so that a removal does not shift entries still to be looked at.
        for (int32_t i = zero.get_count() - 1; i >= 0; --i) {
            if (zero.get(i) == &entry) zero.remove_at(i);
        }
        (first ? database->first_name_totals : database->last_name_totals)[0] -= entry.weight;
        entry.name_group = set;
        // Later sets weigh more: 1, 2 and 3 for sets 0, 1 and 2. Group and weight are set before
        // joining, as join_name_set is given nothing but the entry.
        entry.weight = static_cast<int16_t>(1 + set);
        database->join_name_set(entry);
    }

    LEAGUE* league(int32_t id) { return database->get_league(id); }
    NATION* nation(int32_t id) { return database->find_nation(id); }

    // Declared before the database, so it is destroyed after it: the scratch folder is still there
    // while the database goes.
    test_support::TEMP_FOLDER temp;
    std::unique_ptr<DATABASE> database;
};

}  // namespace development_world
