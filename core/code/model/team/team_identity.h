// A team's organisation and identity: its affiliates, its names and link texts, its colours and its picture file names.
//
// A parent team heads an organisation of up to TEAM_AFFILIATE_SLOTS affiliates;
// the players and coaches of the whole organisation carry the parent's id as
// their organisation. Every text function returns the next string of a small
// ring of its own: a result stays valid until the same function has been
// called three more times, so several names can be used in one expression.
#pragma once

#include <cstdint>

#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class TEAM;

// --- Affiliations ------------------------------------------------------------

// Lists the affiliate in the parent's first free slot. An id already listed
// changes nothing; when every slot is taken nothing is stored and nothing is
// updated (the affiliate must never point to a parent that does not list it).
// With update_organization the affiliate (when it exists) gets this parent,
// and the players of its roster and the coaches whose team it is get the
// parent's id as their organisation. True when the affiliate is listed
// afterwards; false for an id below 1 or a full parent.
bool add_affiliate(TEAM& parent, int32_t affiliate_id, bool update_organization);
// Clears every slot holding the id. With update_organization the affiliate
// (when it exists) loses its parent, and its players and coaches return to
// the affiliate's own organisation.
void remove_affiliate(TEAM& parent, int32_t affiliate_id, bool update_organization);
// Some slot holds an id above 0.
bool has_affiliates(const TEAM& team);
// The slots holding an id above 0.
int32_t count_affiliates(const TEAM& team);
// Empties the list (TEAM*, not owned) and fills it with the affiliates that
// exist, in organisation order: level ascending, then the sum of the
// affiliate league's batting-average, walk and home-run equivalencies
// descending (left in each affiliate's sort_value), then the higher id first.
void list_affiliates_sorted(const TEAM& team, PTRARRAY& list);
// The team has a parent and is the last of the parent's sorted affiliates.
bool is_lowest_affiliate(const TEAM& team);
// The team's league, or any affiliate's league, is in its regular season.
bool organization_in_regular_season(const TEAM& team);

// --- Names and links ------------------------------------------------------------

// The name, with a blank and the nickname when asked and the nickname is not
// empty; " " when the name has never been set.
const ZIRK_STRING& get_full_name(const TEAM& team, bool with_nickname);
// The same text from a ring of its own.
const ZIRK_STRING& get_name(const TEAM& team, bool with_nickname);
// The in-text link "<" + text + ":team#" + id + ">". The text: with
// nickname_only the nickname (the name when the nickname is empty); else the
// name, with a blank and the nickname when asked and the nickname is not empty.
const ZIRK_STRING& get_link_tag(const TEAM& team, bool with_nickname, bool nickname_only);
// "<" + name + ":team#" + id + ">".
const ZIRK_STRING& get_name_link_tag(const TEAM& team);
// The report anchor "<a href=\"../teams/team_<id>.html\">" + name (and a blank
// and the nickname when asked and not empty) + "</a>".
const ZIRK_STRING& get_html_link(const TEAM& team, bool with_nickname);
// "team_<id>.html".
const ZIRK_STRING& get_html_file_name(const TEAM& team);
// The name of the first season record of that year that has a name (with a
// blank and its nickname when asked and it has one); else get_full_name.
const ZIRK_STRING& get_historical_name(const TEAM& team, int32_t year, bool with_nickname);
// The abbreviation of the first season record of that year that has one;
// else the team's, " " when that has never been set.
const ZIRK_STRING& get_historical_abbr(const TEAM& team, int32_t year);

// --- Colours (0xAARRGGBB) -----------------------------------------------------------

int32_t get_background_color(const TEAM& team);
int32_t get_text_color(const TEAM& team);
// The team's third colour (its secondary colour field).
int32_t get_third_color(const TEAM& team);
// The uniform colours: an unset one (0) is filled from the team colours and
// stored, so it stays the same afterwards. The cap main colour and jersey
// main colour take the background colour; the jersey secondary and pin
// stripes colours the text colour; the cap visor colour takes the text
// colour on a draw below 5 of 0..100, else the background colour.
int32_t get_cap_main_color(TEAM& team);
int32_t get_cap_visor_color(TEAM& team);
int32_t get_jersey_main_color(TEAM& team);
int32_t get_jersey_secondary_color(TEAM& team);
int32_t get_jersey_pin_stripes_color(TEAM& team);
// Every colour, in the order background, third, text, cap main, cap visor,
// jersey main, jersey secondary, pin stripes, becomes its getter's value with
// full opacity. Run on every team right after the teams are loaded.
void normalize_colors(TEAM& team);
// The colours as a load takes them: normalize_colors for every team whose colours are set, inactive teams
// too (stored unset, they are background 1, third 2 and text 0, and stay so).
void normalize_colors_as_loaded(TEAM& team);

// --- Picture file names (lower case) ---------------------------------------------

// The stem: name + "_" + nickname with every "." removed, every blank made
// "_" and made a safe file name.
const ZIRK_STRING& get_logo_file_name(const TEAM& team, bool with_extension);
// "caps_logo_" + stem and "jerseys_logo_" + stem, ".png" when asked.
const ZIRK_STRING& get_cap_logo_file_name(const TEAM& team, bool with_extension);
const ZIRK_STRING& get_jersey_logo_file_name(const TEAM& team, bool with_extension);
// "caps_" + stem + ".png" and "jerseys_" + stem + ".png".
const ZIRK_STRING& get_cap_texture_file_name(const TEAM& team);
const ZIRK_STRING& get_jersey_texture_file_name(const TEAM& team);
