// The owners of the clubs: a new generated owner, and the son who takes over from an old owner.
#include "development/team_owners.h"

#include <memory>

#include "database/database.h"
#include "development/coach_generator.h"
#include "model/league/league.h"
#include "model/player/player_upkeep.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"

namespace {

// The owner joins the club in its owner's place.
void seat_owner(TEAM& team, COACH& owner) {
    team.staff[TEAM_STAFF_OWNER] = owner.id;
    owner.join_team(team.team_id, team.league_id, team.team_id);
    owner.free_agent = 0;
    owner.retired = 0;
    owner.occupation = STAFF_SLOT_OWNER;
    owner.team_changed = 1;
}

}  // namespace

COACH* create_new_owner(DATABASE& database, TEAM& team) {
    LEAGUE* league = database.get_league(team.league_id);
    std::unique_ptr<COACH> made =
        create_random_coach(database, COACH_JOB_OWNER, league, false, false, nullptr);
    if (!made) return nullptr;
    COACH* owner = made.release();
    COACH* previous = team.staff[TEAM_STAFF_OWNER] != 0 ? database.get_coach(team.staff[TEAM_STAFF_OWNER]) : nullptr;
    database.add_coach(owner);
    seat_owner(team, *owner);
    // The owner who sold the club retires for good.
    if (previous != nullptr && previous != owner) {
        previous->make_free_agent();
        previous->retired = 1;
        mark_deleted(*previous);
    }
    return owner;
}

COACH* hand_team_to_successor(DATABASE& database, TEAM& team, COACH& old_owner) {
    std::unique_ptr<COACH> made = create_successor_owner(database, old_owner);
    if (!made) return nullptr;
    COACH* son = made.release();
    database.add_coach(son);
    seat_owner(team, *son);
    old_owner.retired = 1;
    old_owner.team_changed = 1;
    mark_deleted(old_owner);
    return son;
}
