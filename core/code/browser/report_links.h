// The report page resolver: a followed link names a report page by its file name; the name says which
// writer makes the page now and with which numbers. The writers themselves live with the reports; they are
// reached through one installed service, so the browser knows only the names.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What a link asks for. `operation` is the writer's name ("make_team_home_page", "news", "history",
// "box_score", "help_id_page", ...); the numbers are its arguments in order (-1 when not given).
struct REPORT_REQUEST {
    std::string operation;
    std::string folder;  // "box_scores", "game_logs", "teams", "players", "coaches", "history", "leagues", "help", ""
    int32_t args[5] = {-1, -1, -1, -1, -1};
    std::string letter;  // the letter of the players-by-letter pages, the character of "_players_"
};

// The request a link text names; false when it names none or lacks a number it needs. The text is taken in
// lower case; a help name matches even when no help engine exists (the caller then does nothing).
bool resolve_report_link(const std::string& text, REPORT_REQUEST& request);

// The writer of report pages: writes the page a request names and answers its file name, or "" when it
// wrote none (the shown page then stays). Installed by the program; none in tests unless they install one.
using REPORT_PAGE_WRITER = std::function<std::string(const REPORT_REQUEST& request, std::string& folder)>;
void install_report_page_writer(REPORT_PAGE_WRITER writer);
const REPORT_PAGE_WRITER& report_page_writer();
