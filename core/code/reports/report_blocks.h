// The pieces most report pages share: the page stamp, the page head, the page frame (wide header, footer,
// bottom line), the league page header, and the working text the page builders assemble fragments in.
#pragma once

#include <cstdint>
#include <string>

#include "mytools/number_texts.h"
#include "zirk/calendar_date.h"
#include "zirk/zirk_string.h"

class LEAGUE;
class TEMPLATES_ENGINE;

// The fragment a builder assembles before it sets it as one token value; every box builder empties it
// first, and a caller copies it into a token before it calls the next builder.
extern std::string g_report_text;
// Pages whose head was filled, up to the largest unsigned 32-bit value.
extern uint32_t g_reports_created;

// The program's version text ("major.minor.build") for the page stamp; the program sets it at start-up.
void set_report_version_text(const char* version);
// The page stamp: the local date and time now (date style 8), " - ", the program's name and version.
ZIRK_STRING make_report_title();
// The stamp of the history pages, which tell the seasons the world has kept as they stand on the game's
// date: that date (style 8; the computer's date and time without a world), " - ", the name and version.
ZIRK_STRING make_world_report_title();
// The page template's HEAD_BITS from "head_bits.tpl"; counts the page. False for a null template.
bool add_head_bits(TEMPLATES_ENGINE* page);
// PAGE_HEADER_WIDE of the page's first template (slot 1 with the league's id and abbreviation; the league
// a league screen showed last when league_id is below 1).
void set_page_header_wide(TEMPLATES_ENGINE& page, int32_t league_id);
// PAGE_FOOTER and PAGE_BOTTOM_LINE of the page's last template.
void set_page_footer(TEMPLATES_ENGINE& page);
// PAGE_HEADER_LEAGUE from slot 3 (the league a league screen showed last for a null league).
void fill_league_page_header(LEAGUE* league, TEMPLATES_ENGINE* page, const char* title);
// "#RRGGBB" of a colour, its upper eight bits cleared.
std::string colour_text(int32_t colour);
// The loaded world's date; an unset date without a world.
CALENDAR_DATE report_world_date();
// The date in a style of the calendar's date texts (2 "01/31/2010", 8 "Sunday, January 31st, 2010").
std::string report_date_text(const CALENDAR_DATE& date, int32_t style);
// 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st.
std::string ordinal_text(int32_t number);

class TEAM;
// PAGE_HEADER_TEAM from slot 2 with the short data template ("page_header_team_data1.tpl") as its
// TITLE_SECTION: the team's name (and " (AAA)" and the like below the major level) with the title.
void fill_team_page_header(TEMPLATES_ENGINE* page, const char* title, const TEAM* team);
// " (AAA)", " (AA)", ... for a team below the major level; empty at the major level.
std::string team_level_suffix(int32_t level);
// The html with each link to that address ("href" as written, with or without a fragment) taken out and its
// text kept.
std::string without_links_to(const std::string& html, const std::string& target);
// The same for the links to that team's page: the report set writes no page of an All-Star team (the
// pages that show its games name it without a link).
std::string without_team_page_links(const std::string& html, int32_t team_id);
// The same for the links to the game's box score while the report tree has no box score page of it (the
// world keeps the box scores of some leagues or teams only).
std::string without_missing_box_score_link(const std::string& html, int32_t game_id);
