// The tokens of a baseball card template ("[%PERSON_NAME]", "[%SEASON3_HR]", "[%TEAM_TEXT_COLOR]", ...) and
// their values for one card: the person, his team, its league and sub-league, the game date and, for a
// player, his season and career statistics.
#pragma once

#include <cstdint>
#include <string>

class COACH;
class HUMAN_MANAGER;
class LEAGUE;
class MT_GENERATOR;
class PERSON;
class PLAYER;
class SUB_LEAGUE;
class TEAM;

// What one card is made of. The person is the player, else the coach, else the manager; the team, league
// and sub-league are null when the card has none.
struct CARD_SUBJECT {
    PLAYER* player = nullptr;
    COACH* coach = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    TEAM* team = nullptr;
    LEAGUE* league = nullptr;
    SUB_LEAGUE* sub_league = nullptr;
    int32_t team_id = -1;
    int32_t age = -1;
    PERSON* person() const;
};

// "#RRGGBB" of a colour's red, green and blue bytes.
std::string card_colour_text(uint32_t colour);

// Fills every token of the text that applies to the card, in the order the templates rely on: line breaks,
// random digits (drawn from the engine's generator, never the game's), the date, the team, league and
// sub-league, age and team id, the person, then a player's position, number and statistics; runs of line
// breaks become one. A token whose source the card lacks stays as written, so a text holding it is not drawn.
void fill_card_tokens(std::string& text, const CARD_SUBJECT& card, MT_GENERATOR& random);
