// The standard leagues: the structures of real leagues (the major league with its affiliated minor leagues,
// the Japanese top and farm leagues, and single leagues) under names of our own, built into a database
// with their fixed ids, rules, sub-leagues, divisions and clubs. Their names, structures and clubs are
// the table "standard_leagues.txt" of the world text database; their rules are here.
#pragma once

#include <cstdint>
#include <vector>

class DATABASE;

// The groups that are built and removed together.
enum STANDARD_LEAGUE_GROUP : int32_t {
    STANDARD_MAJOR,  // the major league and its sixteen affiliated minor leagues
    STANDARD_JAPAN,  // the Japanese top league and its farm league
    STANDARD_KOREA,
    STANDARD_TAIWAN,
    STANDARD_CUBA,
    STANDARD_MEXICO,
    STANDARD_DOMINICAN_WINTER,
    STANDARD_MEXICAN_WINTER,
    STANDARD_PUERTO_RICAN_WINTER,
    STANDARD_VENEZUELAN_WINTER,
    STANDARD_FALL,
    STANDARD_GROUPS
};

// The fixed league ids of the group in the order they are built; empty for an unknown group.
std::vector<int32_t> standard_league_ids(STANDARD_LEAGUE_GROUP group);

// Builds the standard league with that fixed id into the database (never another): its league, its
// sub-leagues and divisions, and its clubs, each linked to its parent club when it has one. The database
// needs its world; its nations and cities give the clubs theirs (an unknown name gives 0); a league with
// a parent league needs that league built first. False, with nothing built, for an id that is no standard
// league, an id a league of the world has already, or when the table cannot be read.
bool create_preset_league(DATABASE& database, int32_t league_id);

// Builds every league of the group in its order. Without keep_nicknames every league of the group then
// draws random nicknames for its clubs (the parents are linked by then). False when a league could not be
// built.
bool create_standard_league_group(DATABASE& database, STANDARD_LEAGUE_GROUP group, bool keep_nicknames);

// Deletes every league of the group by id, for good.
void remove_standard_league_group(DATABASE& database, STANDARD_LEAGUE_GROUP group);

// A league with the group's first id exists.
bool standard_league_group_exists(DATABASE& database, STANDARD_LEAGUE_GROUP group);
