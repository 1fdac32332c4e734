// Team cities, abbreviations and nicknames of fictional teams: the mass assignment to a league's teams
// and one new team's identity.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CITY;
class DATABASE;
class LEAGUE;
class TEAM;
class ZIRK_STRING;

// The identity marker the league builders leave on a team that keeps its
// given city and nickname (in the team's scratch sort_key).
constexpr int64_t TEAM_IDENTITY_MARKER = 100;

// The abbreviation of a place name, upper-cased: more than two characters
// with a blank, the first character and the one after the first blank; more
// than two without, the first three; else the whole name.
std::string abbreviation_of_name(const char* name);

// How many professional clubs a city of its population holds (one in a small city, up to four in the
// largest), and how many clubs of every professional league of the world, active and not all-stars, play
// in it (the one team left out).
int32_t club_capacity_of_city(const CITY& city);
int32_t professional_clubs_in_city(const DATABASE& database, int32_t nation_id, int32_t city_id, const TEAM* except);

// The league's teams in sub-league, division and slot order, looked up in
// the database.
std::vector<TEAM*> league_teams(DATABASE& database, const LEAGUE& league);

// Gives every team of the league a city of its nation (a team without nation
// takes the league's): mostly the 50 largest (list A), now and then the next
// 50 (B) or, in an affiliated league, the rest (C); a city another team of
// the league has is refused for 100 draws when list A holds more cities than
// the league has teams, and so is one that holds as many professional clubs
// of the world as its size allows (after 100 draws, the largest city with
// room). College and high-school teams add " College" and " HS". Teams
// carrying the identity marker keep theirs.
void assign_random_team_cities(int32_t league_id, DATABASE& database);
// The league's clubs take the divisions their places give them. In each sub-league the divisions named
// after the compass are filled from the clubs of those regions: "North" and "South" with the northernmost
// and southernmost clubs, then "Atlantic", "East", "Central", "Mountain", "West" and "Pacific" (others in
// their order) with the clubs in bands from east to west, each band as large as its division. Sub-leagues
// named after the compass (a minor league's conferences) are first filled the same way from all the clubs;
// other sub-leagues keep theirs. A club without a city counts as lying at 0/0.
void place_divisions_by_geography(DATABASE& database, LEAGUE& league);
// As place_divisions_by_geography, and then every division's clubs within 2,000 miles of each other where a
// new draw allows: the club of a division beyond that from the most clubs of it puts its city back and
// draws another as assign_random_team_cities does, the cities put back refused, and the divisions are
// placed again, up to 50 times. When that does not bring every division within reach, or the league has more
// clubs than the nation's 50 largest cities or a division more than any of them has of them within reach, the
// first draw and its divisions stand and the random generator is where it was. A draw within reach draws
// nothing more.
void place_divisions_within_reach(DATABASE& database, LEAGUE& league);
// A city given by its name and its nation's ("": the league's).
struct NAMED_CITY {
    std::string city;
    std::string nation;
};
// The clubs of each sub-league of the league take the cities given for it, in their order (a sub-league
// without a list, or a club beyond its list, keeps its city); then the divisions their places give, new
// nicknames and abbreviations distinct in the league. False, the league unchanged, when a city is unknown.
bool place_clubs_in_named_cities(DATABASE& database, LEAGUE& league,
                                 const std::vector<std::vector<NAMED_CITY>>& sub_league_cities);
// Two or more clubs of the league sharing an abbreviation (two clubs of one city) each add the first
// letter of their nickname to it.
void distinguish_shared_abbreviations(DATABASE& database, const LEAGUE& league);
// team_nick_names.txt read line by line; with out, one random line written
// into it (when there is one); without, every team of the league takes a
// line that no other team takes (marked teams keep theirs and lose the
// marker). A line another club of the league's top league or of a league
// below it carries is passed over while others are left, and so, always, is
// one that with the club's place (place, else the team's name) makes the name
// of a real professional club (reserved_club_names.txt). for_team: the team
// the one line is for, whose own nickname is free. Nothing when the file is
// missing.
void assign_random_team_nicknames(DATABASE& database, int32_t league_id, ZIRK_STRING* out,
                                  const char* place = nullptr, const TEAM* for_team = nullptr);
// Whether the place and nickname make the name of a real professional club of a major North American
// league (reserved_club_names.txt of the world's data; never, without the file).
bool is_reserved_club_name(const char* place, const char* nickname);
// City name, abbreviation and nickname for a new team of the league, away
// from the league's cities when its nation has more than 50; false (outputs
// unchanged) without league, nation or cities. The city's id goes to
// city_id when one is given.
bool pick_random_team_identity(DATABASE& database, int32_t league_id, ZIRK_STRING& city, ZIRK_STRING& abbreviation,
                               ZIRK_STRING& nickname, int32_t* city_id = nullptr);
// A team moves to a new city: one of the largest cities (list A, the next list
// when A is full) of its league's nation that no team of the league has,
// drawn at random, with its abbreviation and a nickname of the nickname file
// (none, the old one stays), then new colours, logo and uniform. False, the
// team unchanged, without league, nation or a free city.
bool relocate_team_to_new_city(DATABASE& database, int32_t league_id, TEAM& team);
