// The token families of the text engine: each expander writes the value of one token, named in lower case
// without its brackets, from the category's current arguments.
//
// A token is "[%" + name + "]". The family is chosen by how the name begins:
// "player", "coach", "human_manager", "person", "team", "game", "batting",
// "fielding", "pitching", "injury", "help", else the general family. A token
// whose argument is missing expands to a blank; a name a family does not know
// expands to itself (and is counted, so that tests can find texts that use
// tokens nobody fills).
#pragma once

#include <cstdint>

class LEAGUE;
class PERSON;
class PLAYER;
class TEAM;
class TEXT_CATEGORY;
class TEXT_GAME_VIEW;
class ZIRK_STRING;

void expand_person_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value);
void expand_player_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value);
void expand_team_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value);
void expand_general_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value);
void expand_injury_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value);
void expand_help_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value);
void expand_game_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value);
void expand_batting_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value);
void expand_fielding_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value);
void expand_pitching_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value);

// Tokens that expanded to their own name since the program started (or the
// counter was reset): names no family knows.
int64_t get_unknown_token_count();
void reset_unknown_token_count();
// The value of a name the family does not know: the name itself, counted.
void expand_unknown_token(const char* name, ZIRK_STRING& value);

// The objects of the arguments, in the meaning every family gives them.
PERSON* token_person(const TEXT_CATEGORY& category, int32_t rank);
PLAYER* token_player(const TEXT_CATEGORY& category, int32_t rank);
TEAM* token_team(const TEXT_CATEGORY& category, int32_t rank);
LEAGUE* token_league(const TEXT_CATEGORY& category);
TEXT_GAME_VIEW* token_game(const TEXT_CATEGORY& category);
