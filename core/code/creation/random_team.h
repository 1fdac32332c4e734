// A new team of an existing league completed at random: its city, abbreviation and nickname, colours and
// logo and a ballpark.
#pragma once

#include <cstdint>

class DATABASE;
class TEAM;

// Completes the team for the league: identity as pick_random_team_identity
// draws it (name = the city, the league's nation), colours and logo, a
// random park added to the database, and its roster players' faces marked
// for drawing anew (its finances follow once it has its staff and owner). False (the team
// unchanged) when no identity can be drawn: no such league or nation, or a
// nation without cities.
bool create_random_team(DATABASE& database, int32_t league_id, TEAM& team);
