// The column catalogues of the list tables (messages, coaches, players), their category tables, and what
// each kind of list takes from them: its three storage names, its default catalogue and its preset views.
//
// A catalogue is a constant array of TABLE_COLUMN_ENTRY ending with an entry without a name; each is built
// once, on first use, and lives until the program ends. A list builds its "Default" view with
// TABLE_VIEW(table_catalogue(setup.default_catalogue), setup.categories, "Default") and, when its table
// holds no saved views, adds its presets built the same way under their names.
#pragma once

#include <cstdint>
#include <vector>

#include "mytools/table_view_column.h"

enum TABLE_CATALOGUE : int32_t {
    CATALOGUE_MESSAGES = 0,        // message_columns
    CATALOGUE_LEAGUE_MESSAGES,     // league_message_columns
    CATALOGUE_COACHES,             // coach_columns
    CATALOGUE_TEAM_COACHES,        // coach_columns showing a team's staff
    CATALOGUE_SCOUT_RATINGS,       // scout_ratings_columns
    CATALOGUE_COACH_RATINGS,       // coach_ratings_columns
    CATALOGUE_TRAINER_RATINGS,     // trainer_ratings_columns
    CATALOGUE_PLAYERS,             // player_list_columns
    CATALOGUE_TEAM_PLAYERS,        // team_player_list_columns
    CATALOGUE_FINANCIAL_INFO,      // financial_info_columns
    CATALOGUE_SIGNING_PLAYERS,     // signing_player_list_columns
    CATALOGUE_HS_COLLEGE_STATS,    // hs_college_stats_columns
    CATALOGUE_BATTING_RATINGS,     // batting_ratings_columns
    CATALOGUE_BATTING_POTENTIAL,   // batting_potential_columns
    CATALOGUE_BATTING_STATS_1,     // batting_stats_1_columns
    CATALOGUE_BATTING_STATS_2,     // batting_stats_2_columns
    CATALOGUE_PITCHING_RATINGS,    // pitching_ratings_columns
    CATALOGUE_PITCHING_POTENTIAL,  // pitching_potential_columns
    CATALOGUE_PITCH_RATINGS,       // pitch_ratings_columns
    CATALOGUE_PITCH_POTENTIAL,     // pitch_potential_columns
    CATALOGUE_PITCHING_STATS_1,    // pitching_stats_1_columns
    CATALOGUE_PITCHING_STATS_2,    // pitching_stats_2_columns
    CATALOGUE_FIELDING_STATS,      // fielding_stats_columns
    CATALOGUE_FIELDING_RATINGS,    // fielding_ratings_columns
    CATALOGUE_POSITION_RATINGS,    // position_ratings_columns
    CATALOGUE_POPULARITY_INFO,     // popularity_info_columns
    TABLE_CATALOGUE_COUNT
};

// The catalogue's entries in display order, ended by an entry without a name; null for an unknown one.
const TABLE_COLUMN_ENTRY* table_catalogue(TABLE_CATALOGUE catalogue);
// The number of columns of a catalogue (its terminator not counted).
int32_t table_catalogue_size(TABLE_CATALOGUE catalogue);

// Category tables in tab order, each ended by an entry without a name.
const TABLE_CATEGORY_ENTRY* message_table_categories();
const TABLE_CATEGORY_ENTRY* coach_table_categories();
const TABLE_CATEGORY_ENTRY* player_table_categories();

enum TABLE_LIST_KIND : uint8_t {
    TABLE_LIST_PLAYERS = 1,
    TABLE_LIST_COACHES = 2,
    TABLE_LIST_MESSAGES = 3,
};

// What a kind of list takes for its table.
struct TABLE_LIST_SETUP {
    const char* state_name;    // the state file
    const char* views_name;    // the saved views, shared by some lists
    const char* filters_name;  // the saved filters, shared likewise
    TABLE_CATALOGUE default_catalogue;
    const TABLE_CATEGORY_ENTRY* categories;
};

// The setup of a list type of its kind (players 1, 3 to 11; coaches 1 to 4; messages 1 to 3); false for a
// type the lists are not created with.
bool get_table_list_setup(TABLE_LIST_KIND kind, int32_t list_type, TABLE_LIST_SETUP& setup);

// A preset view: its name and the catalogue it is built from.
struct TABLE_PRESET {
    const char* name;
    TABLE_CATALOGUE catalogue;
};

// The preset views that a list of that type adds, in order, when its table holds no saved views (none for
// the message lists or an unknown type).
std::vector<TABLE_PRESET> get_table_list_presets(TABLE_LIST_KIND kind, int32_t list_type);
