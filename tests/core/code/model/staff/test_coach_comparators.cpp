// The coach orders: ratings best first with namesakes by name, one club's coaches A..Z whichever way the
// clubs run, and the byte-wise name columns that keep namesakes by the higher id.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/person/person.h"
#include "model/staff/coach.h"
#include "model/staff/coach_comparators.h"
#include "model/team/team.h"
#include "record_world.h"
#include "zirk/ptrarray.h"

namespace {

using record_world::RECORD_WORLD;
using COACH_COMPARATOR = int16_t (*)(const COACH*, const COACH*, int32_t);

class COACH_ORDER_WORLD {
public:
    COACH& add(const char* first, const char* last) {
        COACH& coach = world.add_coach();
        coach.first_name = name(first);
        coach.last_name = name(last);
        return coach;
    }
    std::vector<int32_t> sorted(COACH_COMPARATOR comparator, int32_t flag) {
        PTRARRAY list(0, 0);
        for (int32_t id = 1; world.coach(id) != nullptr; ++id) list.add(world.coach(id));
        list.sort<COACH>(comparator, flag);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < list.get_count(); ++i) ids.push_back(list.get_as<COACH>(i)->id);
        list.remove_all();
        return ids;
    }
    RECORD_WORLD world;

private:
    PERSON_NAME* name(const char* text) {
        names_.push_back(std::make_unique<PERSON_NAME>());
        names_.back()->name = text;
        return names_.back().get();
    }
    std::vector<std::unique_ptr<PERSON_NAME>> names_;
};

TEST(CoachComparators, RatingsNamesAndClubs) {
    COACH_ORDER_WORLD w;
    TEAM& boston = w.world.add_team();
    boston.name = "Boston";
    TEAM& atlanta = w.world.add_team();
    atlanta.name = "Atlanta";
    COACH& a = w.add("Al", "Moss");   // 1
    COACH& b = w.add("Bo", "Adams");  // 2
    COACH& c = w.add("Cy", "Young");  // 3
    COACH& d = w.add("Al", "Moss");   // 4, 1's namesake
    a.heal_legs = 80;
    b.heal_legs = 120;
    c.heal_legs = 80;
    d.heal_legs = 80;
    a.team_id = boston.team_id;
    b.team_id = atlanta.team_id;
    c.team_id = boston.team_id;
    d.team_id = boston.team_id;
    struct CASE {
        const char* what;
        COACH_COMPARATOR comparator;
        int32_t flag;
        std::vector<int32_t> ids;
    };
    const CASE cases[] = {
        // The best healer first, the rest by name A..Z, namesakes the higher id first.
        {"heal legs best first", compare_coaches_by_heal_legs, 0, {2, 4, 1, 3}},
        {"heal legs worst first", compare_coaches_by_heal_legs, 1, {3, 4, 1, 2}},
        // One club's coaches A..Z whichever way the clubs run (namesakes turn with the clubs).
        {"team A..Z", compare_coaches_by_team_name, 0, {2, 4, 1, 3}},
        {"team Z..A", compare_coaches_by_team_name, 1, {1, 4, 3, 2}},
        // Byte-wise last name: namesakes the higher id first in both directions.
        {"last name A..Z", compare_coaches_by_last_name, 0, {2, 4, 1, 3}},
        {"last name Z..A", compare_coaches_by_last_name, 1, {3, 4, 1, 2}},
    };
    for (const CASE& k : cases) EXPECT_EQ(w.sorted(k.comparator, k.flag), k.ids) << k.what;
}

}  // namespace
