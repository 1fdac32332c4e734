// The sections of the player's report page and the small helpers they share. Each section reads the
// player's displayed ratings and scratch totals as the page left them; those that write to the page file
// append their templates to it in page order.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "mytools/number_texts.h"

#include "reports/templates_engine.h"

class LEAGUE;
class PERSON;
class PLAYER;

class LEAGUE;
class TEAM;

namespace player_page {

// The name with each double quote written as a single quote (for a quoted attribute).
std::string without_double_quotes(const ZIRK_STRING& name);

// A template of the page, or null when its file is missing (its section is then left out).
TEMPLATES_ENGINE* part_template(const char* file_name);
// The template's filled text appended to the page file.
void append_to_page(TEMPLATES_ENGINE* part, FILE* file);

std::string number_text(int64_t value);
// A rate with that many decimals, the leading "0" dropped unless the precision is 2 (".5", "0.25").
std::string decimal_text(double value, int32_t precision);
// "%.1f" / "%.2f" as they are.
std::string fixed_text(double value, int32_t precision);
// "../images/" + the person's photo file; the empty picture when he has none.
std::string photo_path(const PERSON& person);
// A rounded value half away from zero.
int64_t rounded(double value);
// The team and league tokens of a person's page header: the team (with its parent club's abbreviation),
// its logos and the league; nothing of a missing team or league.
void fill_header_team_and_league(TEMPLATES_ENGINE& header, const TEAM* team, const LEAGUE* league);

// The page's first stage: the two ratings blocks ("PLAYER_DATA2", "PLAYER_DATA3").
void fill_ratings_blocks(PLAYER& player, TEMPLATES_ENGINE& page);
// The personal data ("PLAYER_DATA4") and the personality ("PERSONALITYRATINGS").
void fill_personal_data(PLAYER& player, int32_t requested_id, TEMPLATES_ENGINE& page);
void fill_personality(const PLAYER& player, TEMPLATES_ENGINE& page);
// The last ten games ("GAMELOGLAST10GAMES").
void fill_game_log(PLAYER& player, TEMPLATES_ENGINE& page);

// The second stage, each written straight to the page file.
void write_season_statistics(PLAYER& player, FILE* file);
void write_career_tables(PLAYER& player, FILE* file);
void make_player_history_section(int32_t player_id, FILE* file);
void write_leader_board_appearances(PLAYER& player, FILE* file);

}  // namespace player_page
