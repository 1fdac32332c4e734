// The records on their own: this program links the records library and the engine, no database. A few
// records resolve each other's ids through the lookups the test installs.
#include <gtest/gtest.h>

#include "model/person/person.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// The test's records, also by person kind.
class PERSON_WORLD : public RECORD_WORLD {
public:
    PERSON* person(int32_t id, int32_t kind) const override {
        if (kind == PERSON_TYPE_PLAYER) return player(id);
        if (kind == PERSON_TYPE_COACH) return coach(id);
        return human_manager(id);
    }
};

TEST(RecordsAlone, ShortlistsResolvePlayersAndCoachesThroughTheLookups) {
    PERSON_WORLD world;
    PLAYER& player = world.add_player();
    world.add_empty_player_slot();
    COACH& coach = world.add_coach();
    HUMAN_MANAGER& manager = world.add_human_manager();

    manager.add_to_shortlist(player.id);
    manager.add_to_shortlist(player.id);  // listed once
    manager.add_to_shortlist(2);          // an empty slot
    manager.add_to_shortlist(99);         // no such player
    ASSERT_EQ(manager.shortlist_players.get_count(), 1);
    EXPECT_EQ(manager.shortlist_players.get_as<PLAYER>(0), &player);
    EXPECT_TRUE(manager.is_shortlisted(player.id));

    manager.add_coach_to_shortlist(coach.id);
    manager.add_coach_to_shortlist(player.id + 5);
    ASSERT_EQ(manager.shortlist_coaches.get_count(), 1);
    EXPECT_EQ(manager.shortlist_coaches.get_as<COACH>(0), &coach);

    // Without lookups no id resolves.
    install_record_lookups(nullptr);
    HUMAN_MANAGER alone;
    alone.add_to_shortlist(player.id);
    EXPECT_EQ(alone.shortlist_players.get_count(), 0);
    install_record_lookups(&world);
}

TEST(RecordsAlone, TeamRightsReachTheAffiliatesLookedUp) {
    RECORD_WORLD world;
    TEAM& parent = world.add_team();
    TEAM& affiliate = world.add_team();
    affiliate.parent_team_id = parent.team_id;
    TEAM& stranger = world.add_team();
    const int32_t gone = world.add_empty_team_slot();
    HUMAN_MANAGER& manager = world.add_human_manager();
    manager.team_id = parent.team_id;

    struct CASE {
        int32_t team_id;
        bool rights;
    };
    const CASE cases[] = {
        {parent.team_id, true},      // his own team
        {affiliate.team_id, true},   // an affiliate of it, found through the lookups
        {stranger.team_id, false},   // another club
        {gone, false},               // an id whose team is gone
        {0, false},
    };
    for (const CASE& c : cases) EXPECT_EQ(manager.has_team_rights(c.team_id), c.rights) << c.team_id;
}

}  // namespace
