/*
 * Builds short display texts for the team report pages, and the opening and heading steps that the
 * page writers share. The text functions work only from their arguments. The two page steps fill
 * the tokens of the template handed to them: a writer opens the file first, stops on null, and
 * then fills the top.
 */
#include "reports/team_pages/team_page_texts.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "database/database.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "reports/report_blocks.h"
#include "reports/report_boxes.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"

std::string won_lost_record_text(int32_t wins, int32_t losses, double pct) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", pct);
    // The leading zero is dropped only below one: 0.6 gives "0.600" and shows ".600", while 1.0
    // keeps "1.000".
    const char* shown = text[0] == '0' ? text + 1 : text;
    return std::to_string(wins) + "-" + std::to_string(losses) + ", " + shown + " PCT";
}

std::string short_injury_name(const char* name) {
    if (name == nullptr) return "";
    const std::string text(name);
    if (text.size() <= 30) return text;
    const size_t blank = text.find(' ', 30);
    if (blank == std::string::npos) return text;
    return text.substr(0, blank) + "...";
}

const char* pitcher_status_text(bool injured, bool day_to_day, double rest) {
    if (injured) return day_to_day ? "Day-to-Day" : "Out";
    // The first two limits belong to the better state and the last two to the worse one: exactly
    // 35 is "Tired", exactly 50 is still "Tired".
    if (rest < 10.0) return "Totally Exhausted";
    if (rest < 35.0) return "Exhausted";
    if (rest <= 50.0) return "Tired";
    if (rest <= 75.0) return "Slightly Tired";
    return "Rested";
}

std::string without_link_to(std::string filled, const char* target) {
    const std::string dead = std::string("href=\"") + target + "\"";
    // The search resumes where the last replacement began, so several links to the target in one
    // line are all changed.
    for (size_t at = filled.find(dead); at != std::string::npos; at = filled.find(dead, at))
        filled.replace(at, dead.size(), "href=\"#\"");
    return filled;
}

std::string disabled_list_text(bool on_list, int32_t days_left, bool sixty_day) {
    if (!on_list) return "Not on DL";
    std::string text = days_left > 0 ? std::to_string(days_left) + " day(s) left" : "On DL, eligible for return";
    if (sixty_day) text += " (60-day DL)";
    return text;
}

FILE* open_team_page_file(TEMPLATES_ENGINE* page, const char* file_name) {
    const FOLDER* folder = gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_HTML_TEAMS) : nullptr;
    add_head_bits(page);
    FILE* file = folder != nullptr ? page->open_target_file(file_name, *folder) : nullptr;
    // The release is done here on failure, so a caller that gets null just returns; with a file,
    // closing and releasing are left to the caller.
    if (file == nullptr) release_templates_after_page();
    return file;
}

void fill_team_page_top(TEMPLATES_ENGINE* page, const TEAM& team, const char* title) {
    page->set_token_value("TEAM_BG_COLOR", colour_text(get_background_color(team)).c_str());
    page->set_token_value("TEAM_FG_COLOR", colour_text(get_text_color(team)).c_str());
    const CALENDAR_DATE today = report_world_date();
    if (today.is_set()) page->set_token_value("DATE", report_date_text(today, 2).c_str());
    fill_team_page_header(page, title, &team);
}
