// Texts the team report pages share: records, injuries and a pitcher's rest.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "mytools/number_texts.h"

// "45-30, .600 PCT".
std::string won_lost_record_text(int32_t wins, int32_t losses, double pct);
// An injury's name for a narrow column: past 30 characters it is cut at its first blank at index 30 or
// later and "..." follows; a long name without such a blank stays whole.
std::string short_injury_name(const char* name);
// The state of a pitcher in the staff table: "Day-to-Day" or "Out" when injured, else by his rest
// level (0 to 100): below 10 "Totally Exhausted", below 35 "Exhausted", up to 50 "Tired", up to 75
// "Slightly Tired", above "Rested".
const char* pitcher_status_text(bool injured, bool day_to_day, double rest);
// The disabled-list text of an injured player: the days left, "On DL, eligible for return", or "Not on
// DL", with " (60-day DL)" after the first two forms on the long list.
std::string disabled_list_text(bool on_list, int32_t days_left, bool sixty_day);
// A filled line with every link to that page of the tree (a player page named without an id, as a line
// without a player writes it) pointing nowhere ("#"), so that the page names no missing file.
std::string without_link_to(std::string filled, const char* target);

class TEAM;
class TEMPLATES_ENGINE;
// The page template with its head bits, its file opened in the report tree's "teams" folder; null (and the
// templates released as after a page) when the folder or the file cannot be had.
FILE* open_team_page_file(TEMPLATES_ENGINE* page, const char* file_name);
// The team's colours, the world's date and the team page header under that title.
void fill_team_page_top(TEMPLATES_ENGINE* page, const TEAM& team, const char* title);
