// A person merged from outside takes the new numbers of the records he names.
#include "model/person/person.h"
#include "model/world/id_map.h"

void remap_person_ids(PERSON& person, const ID_MAP& map) {
    map.remap(ID_NAME, person.first_name_id);
    map.remap(ID_NAME, person.last_name_id);
    map.remap(ID_NAME, person.nick_name_id);
    map.remap(ID_NATION, person.nation_id);
    map.remap(ID_NATION, person.second_nation_id);
    map.remap(ID_TEAM, person.team_id);
    map.remap(ID_TEAM, person.last_team_id);
    map.remap(ID_TEAM, person.organization_id);
    map.remap(ID_TEAM, person.last_organization_id);
    map.remap(ID_LEAGUE, person.league_id);
    map.remap(ID_LEAGUE, person.last_league_id);
}
