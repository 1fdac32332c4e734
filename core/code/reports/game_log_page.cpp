// The game log page: "log_<id>.txt" of the league text logs as "log_<id>.html" in the game log folder.
#include <cstring>

#include "database/txt_file_cache.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "reports/report_blocks.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"
#include "simulation/presentation/game_log_store.h"
#include "zirk/text_file.h"

namespace {

// Turns the text log of one game into an HTML page. The maker resolves the game, has its text file
// made, then reads that file line by line; the third character of a line picks the template that
// shows it. Note lines gather in the shared g_report_text until a title, block or footer line, or
// the end of the file, pushes them out through close_pending. The page is written front to back,
// so the start template goes out before the rows and the end template after the last one.
const SCHEDULED_GAME* find_scheduled_game(int32_t game_id) {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return nullptr;
    const PTRARRAY& games = gs_game_database->world->scheduled_games;
    for (int32_t i = 0; i < games.get_count(); ++i) {
        const auto* game = games.get_as<SCHEDULED_GAME>(i);
        if (game != nullptr && game->game_id == game_id) return game;
    }
    return nullptr;
}

// Gives an empty text when the database or the team is missing, so the page heading can still be
// put together; with both teams gone it reads " vs ".
std::string full_team_name(int32_t team_id) {
    if (gs_game_database == nullptr) return "";
    const TEAM* team = gs_game_database->get_team(team_id);
    if (team == nullptr) return "";
    return get_full_name(*team, true).c_str();
}

// A title row's text with its links (the pitcher of a half-inning) in the light colour of the links on the
// pages' dark headings: the row stands on that dark colour, which the plain link colour would vanish into.
std::string with_heading_links(const char* text) {
    std::string shown = text;
    const std::string plain = "<a href=";
    const std::string light = "<a class=\"wide\" href=";
    // The search resumes behind the inserted tag, at the link's address. Each replacement swaps 8
    // characters for 21, so going on from the old length would land inside the new tag.
    for (size_t at = shown.find(plain); at != std::string::npos; at = shown.find(plain, at + light.size()))
        shown.replace(at, plain.size(), light);
    return shown;
}

}  // namespace

ZIRK_STRING make_game_log_page(int32_t game_id) {
    if (gs_txt_file_cache != nullptr) gs_txt_file_cache->flush_txt_file_cache();
    if (gs_game_database == nullptr) return ZIRK_STRING();
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("game_log_page_start.tpl");
    TEMPLATES_ENGINE* title = TEMPLATES_ENGINE::get_template("game_log_line_title.tpl");
    TEMPLATES_ENGINE* normal = TEMPLATES_ENGINE::get_template("game_log_line_normal.tpl");
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::get_template("game_log_line_footer.tpl");
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("game_log_page_end.tpl");
    add_head_bits(start);
    // The longest int32_t takes 11 characters, so "log_", the number, ".html" and the closing zero
    // need 21 of the 48.
    char source_name[48];
    std::snprintf(source_name, sizeof source_name, "log_%ld.txt", static_cast<long>(game_id));
    char page_name[48];
    std::snprintf(page_name, sizeof page_name, "log_%ld.html", static_cast<long>(game_id));
    FOLDER* logs = gs_game_database->get_folder(LEAGUE_FOLDER_TXT_LEAGUES);
    FOLDER* pages = gs_game_database->get_folder(LEAGUE_FOLDER_HTML_GAME_LOGS);
    if (logs == nullptr || pages == nullptr) return ZIRK_STRING();
    // The text of a kept log is made when it is first read.
    const SCHEDULED_GAME* game = find_scheduled_game(game_id);
    // This has to come before the open below, which would otherwise find no file for a log whose
    // text has not been made yet.
    if (game != nullptr) make_game_log_file(*game);
    TEXT_FILE* source = TEXT_FILE::open(*logs, source_name, TEXT_FILE::MODE_READ);
    if (source == nullptr) return ZIRK_STRING();
    LEAGUE* league = game != nullptr ? gs_game_database->get_league(game->league_id) : nullptr;
    // A text file without a scheduled game or a league still gives back the page name, but this
    // call writes no page. The other early exits return an empty string.
    if (game == nullptr || league == nullptr) {
        close_text_file(&source);
        return ZIRK_STRING(page_name);
    }
    // close_pending takes any text in this shared buffer as notes of this page, so leftovers from
    // another report would show up in the first row.
    g_report_text.clear();
    FILE* page = start->open_target_file(page_name, *pages);
    if (page == nullptr) {
        close_text_file(&source);
        return ZIRK_STRING();
    }
    start->set_token_value("LEAGUE_BG_COLOR", colour_text(league->get_background_color()).c_str());
    start->set_token_value("LEAGUE_FG_COLOR", colour_text(league->get_text_color()).c_str());
    start->set_token_text("LEAGUE_NAME", league->name.c_str());
    const std::string heading = full_team_name(game->home_team) + " vs " + full_team_name(game->away_team);
    start->set_token_text("TITLE", heading.c_str());
    start->set_token_value("DATE", report_date_text(game->get_date(), 8).c_str());
    set_page_header_wide(*start, game->league_id < 0 ? 0 : game->league_id);
    start->append_buffer_to_file(page);

    // While a block is open this points to the normal template, with title and class already set
    // and the row not yet written. It waits for the note lines that follow.
    TEMPLATES_ENGINE* open_block = nullptr;
    bool alternate = true;
    bool pending = false;
    // The pending text goes out in the open block, or in a plain normal row when none is open.
    auto close_pending = [&]() {
        if (!g_report_text.empty()) {
            TEMPLATES_ENGINE* row = open_block;
            if (row == nullptr) {
                // Without an open block the template may still hold the title and class of an
                // earlier row, so they are cleared before the text goes in.
                row = normal;
                row->clear_token_values();
            }
            row->set_token_value("TEXT", g_report_text.c_str());
            row->append_buffer_to_file(page);
            g_report_text.clear();
        } else if (open_block != nullptr) {
            // A block that got no notes is still written, with its title alone.
            open_block->append_buffer_to_file(page);
        }
        open_block = nullptr;
        pending = false;
    };
    static char line[4096];
    while (source->read_line(line, sizeof line)) {
        // The prefix takes five characters: the kind stands at index 2 and a tab at index 4. Lines
        // with nothing behind the prefix, or without the tab, are skipped.
        if (std::strlen(line) <= 5 || line[4] != '\t') continue;
        const char kind = line[2];
        const char* text = line + 5;
        switch (kind) {
            case 'N':
                // Notes of one block share a row: "Ball" followed by "Strike" becomes
                // "Ball<br>Strike".
                if (!g_report_text.empty()) g_report_text += "<br>";
                g_report_text += text;
                pending = true;
                break;
            case 'T':
                close_pending();
                title->clear_token_values();
                title->set_token_value("TITLE", with_heading_links(text).c_str());
                title->append_buffer_to_file(page);
                // Shading starts afresh under each title: the first block gets class "g", the
                // second none, the third "g" again. A footer leaves the order as it is.
                alternate = true;
                break;
            case 'B':
                close_pending();
                normal->clear_token_values();
                normal->set_token_value("TITLE", text);
                if (alternate) normal->set_token_value("CLASS", "g");
                alternate = !alternate;
                open_block = normal;
                pending = true;
                break;
            case 'F':
                close_pending();
                footer->clear_token_values();
                footer->set_token_value("TEXT", text);
                footer->append_buffer_to_file(page);
                break;
            default:
                break;
        }
    }
    // No further line comes to push out the last block, so it is written here, ahead of the page
    // footer.
    if (pending) close_pending();
    set_page_footer(*end);
    end->append_buffer_to_file(page);
    end->close_target_file(page);
    close_text_file(&source);
    release_templates_after_page();
    return ZIRK_STRING(page_name);
}
