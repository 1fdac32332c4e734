// The page stamp, page head, page frame and league page header of report pages.
#include "reports/report_blocks.h"

#include <cstdio>
#include <ctime>
#include <limits>
#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "model/world/world_state.h"
#include "mytools/date_values.h"
#include "reports/templates_engine.h"
#include "zirk/colour_values.h"

// Turns model values into the shared blocks of a report page and cleans links out of finished
// html. The block fillers work alike: take a block template, set its tokens, then hand its work
// buffer to the page as one token value, so a block has to be filled completely before its buffer
// is read. Small helpers for dates, colours, ordinals and team levels supply the texts of those
// tokens. The database, its world and the current league are globals, and the functions that use
// them test the database pointer first, so a page can still be made without a loaded world.
std::string g_report_text;
uint32_t g_reports_created = 0;

namespace {

// A local static is built at first use, so the text exists whenever the setter or a stamp first
// asks for it, whatever the start-up order of other files.
std::string& version_text() {
    static std::string version = "1.0.0";
    return version;
}

}  // namespace

// A null pointer counts as an empty text, because building a std::string from null is undefined.
void set_report_version_text(const char* version) { version_text() = version != nullptr ? version : ""; }

std::string report_date_text(const CALENDAR_DATE& date, int32_t style) {
    // The ring ends with this call; the result is a std::string of its own and does not depend on
    // it.
    TEXT_BUFFER_RING ring;
    return format_date(ring, date, style);
}

namespace {

ZIRK_STRING stamp_of(const CALENDAR_DATE& date) {
    std::string title = report_date_text(date, 8);
    title += " - Fenwold Baseball ";
    title += version_text();
    return ZIRK_STRING(title.c_str());
}

}  // namespace

ZIRK_STRING make_report_title() {
    // A page is stamped with the computer's date and time when it was made (the game's date is in its
    // headers).
    CALENDAR_DATE date;
    calendar_date_now(date);
    return stamp_of(date);
}

ZIRK_STRING make_world_report_title() {
    const CALENDAR_DATE date = report_world_date();
    // An unset date means no world is loaded, and the page then gets the computer's date.
    return date.is_set() ? stamp_of(date) : make_report_title();
}

bool add_head_bits(TEMPLATES_ENGINE* page) {
    if (page == nullptr) return false;
    TEMPLATES_ENGINE* head = TEMPLATES_ENGINE::get_template("head_bits.tpl");
    // The counter stops at its largest value and does not wrap to 0. The page is counted even when
    // the head template is missing, in which case the token becomes an empty text.
    if (g_reports_created != std::numeric_limits<uint32_t>::max()) ++g_reports_created;
    return page->set_token_value("HEAD_BITS", head != nullptr ? head->get_work_buffer().c_str() : "");
}

void set_page_header_wide(TEMPLATES_ENGINE& page, int32_t league_id) {
    if (league_id < 1) league_id = gs_current_league_id;
    TEMPLATES_ENGINE* wide = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_HEADER_WIDE);
    if (wide == nullptr) return;
    wide->set_token_number("LEAGUE_ID", league_id);
    // A single space stands in for the abbreviation when there is no database or the league has
    // none.
    const char* abbr = " ";
    if (gs_game_database != nullptr) {
        const ZIRK_STRING& known = gs_game_database->get_league_abbreviation(league_id);
        if (!known.is_empty()) abbr = known.c_str();
    }
    wide->set_token_text("LEAGUE_ABBR", abbr);
    page.set_token_value("PAGE_HEADER_WIDE", wide->get_work_buffer().c_str());
}

void set_page_footer(TEMPLATES_ENGINE& page) {
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_FOOTER);
    if (footer != nullptr) page.set_token_value("PAGE_FOOTER", footer->get_work_buffer().c_str());
    // The two blocks are independent: a missing footer template does not keep the bottom line from
    // being filled.
    TEMPLATES_ENGINE* bottom = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_BOTTOM_LINE);
    if (bottom != nullptr) {
        bottom->set_token_text("VERSION", make_report_title().c_str());
        page.set_token_value("PAGE_BOTTOM_LINE", bottom->get_work_buffer().c_str());
    }
}

std::string colour_text(int32_t colour) {
    char text[COLOUR_TEXT_SIZE];
    colour_to_text(static_cast<uint32_t>(colour), text);
    return text;
}

CALENDAR_DATE report_world_date() {
    if (gs_game_database != nullptr && gs_game_database->world != nullptr) return gs_game_database->world->current_date;
    return CALENDAR_DATE();
}

void fill_league_page_header(LEAGUE* league, TEMPLATES_ENGINE* page, const char* title) {
    if (page == nullptr) return;
    if (league == nullptr && gs_game_database != nullptr) league = gs_game_database->get_league(gs_current_league_id);
    if (league == nullptr) return;
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_HEADER_LEAGUE);
    if (header == nullptr) return;
    header->set_token_text("TITLE", title != nullptr ? title : "");
    header->set_token_number("LEAGUE_ID", league->league_id);
    header->set_token_text("LEAGUE_ABBR", league->abbr.c_str());
    header->set_token_text("LEAGUE_NAME", league->name.c_str());
    ZIRK_STRING logo;
    league->get_logo_file_name(logo, true);
    header->set_numbered_image_tokens(logo.c_str(), "LEAGUE_LOGO_");
    header->set_token_value("LEAGUE_FG_COLOR", colour_text(league->get_text_color()).c_str());
    header->set_token_value("LEAGUE_BG_COLOR", colour_text(league->get_background_color()).c_str());
    // Without a world there is no date to show, so the token is left alone and no unset date is
    // formatted.
    if (gs_game_database != nullptr && gs_game_database->world != nullptr)
        header->set_token_value("DATE", report_date_text(report_world_date(), 2).c_str());
    page->set_token_value("PAGE_HEADER_LEAGUE", header->get_work_buffer().c_str());
}

// The last digit picks the suffix unless the last two digits lie between 10 and 19. So 21 gives
// "21st" and 103 "103rd", but 112 leaves 12 and stays "112th". A negative number has remainders of
// 0 or below and keeps "th".
std::string ordinal_text(int32_t number) {
    const int32_t tens = number % 100;
    const int32_t last = number % 10;
    const char* suffix = "th";
    if (tens < 10 || tens > 19) {
        if (last == 1) suffix = "st";
        else if (last == 2) suffix = "nd";
        else if (last == 3) suffix = "rd";
    }
    return std::to_string(number) + suffix;
}

std::string team_level_suffix(int32_t level) {
    // The level is the index, and the first two slots only keep the rest in step: 2 gives " (AAA)"
    // and 10 " (HS)". The range test has to come before the lookup; a new level needs both a slot
    // and a higher limit.
    static const char* const levels[] = {"", "", "AAA", "AA", "A", "S A", "R", "INT", "WL", "COL", "HS"};
    if (level <= 1 || level > 10) return "";
    return std::string(" (") + levels[level] + ")";
}

std::string without_links_to(const std::string& html, const std::string& target) {
    const std::string start = "<a href=\"" + target;
    std::string out = html;
    for (size_t at = out.find(start); at != std::string::npos; at = out.find(start, at)) {
        // The address itself, or with a fragment ("...html#"); a longer name is another page.
        const size_t after = at + start.size();
        const size_t tag_end = out.find("\">", after);
        const size_t close = tag_end == std::string::npos ? std::string::npos : out.find("</a>", tag_end);
        // A match that is a longer address, or has no complete tag behind it, is kept. The search
        // has to move past it, or find would return the same place forever.
        if (after >= out.size() || (out[after] != '"' && out[after] != '#') || close == std::string::npos) {
            at = after;
            continue;
        }
        // The closing tag goes first because it lies behind the opening one, so the earlier
        // positions stay right. For <a href="x.html">Owls</a> with target x.html, at is 0, tag_end
        // 15 and close 21: four characters go at 21, then 17 at 0, and "Owls" is left.
        out.erase(close, 4);
        out.erase(at, tag_end + 2 - at);
    }
    return out;
}

std::string without_team_page_links(const std::string& html, int32_t team_id) {
    // The full name with its ending keeps team 5 from matching "team_51.html".
    return without_links_to(html, "../teams/team_" + std::to_string(team_id) + ".html");
}

std::string without_missing_box_score_link(const std::string& html, int32_t game_id) {
    const std::string name = "game_box_" + std::to_string(game_id) + ".html";
    const FOLDER* boxes = gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES) : nullptr;
    // Without a database or folder the page counts as missing and the links go. The test holds for
    // the moment of the call, so a box score written later does not bring a link back.
    if (boxes != nullptr && boxes->file_exists(name.c_str())) return html;
    return without_links_to(html, "../box_scores/" + name);
}

void fill_team_page_header(TEMPLATES_ENGINE* page, const char* title, const TEAM* team) {
    if (page == nullptr) return;
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_HEADER_TEAM);
    TEMPLATES_ENGINE* data = TEMPLATES_ENGINE::get_template("page_header_team_data1.tpl");
    if (header == nullptr || data == nullptr) return;
    if (gs_game_database != nullptr && team != nullptr) {
        // A team without a league of its own is shown under the current league.
        const int32_t league_id = team->league_id >= 1 ? team->league_id : gs_current_league_id;
        if (LEAGUE* league = gs_game_database->get_league(league_id)) {
            ZIRK_STRING logo;
            league->get_logo_file_name(logo, true);
            header->set_numbered_image_tokens(logo.c_str(), "LEAGUE_LOGO_");
            header->set_token_number("LEAGUE_ID", league->league_id);
            header->set_token_text("LEAGUE_ABBR", league->abbr.c_str());
            header->set_token_text("LEAGUE_NAME", league->name.c_str());
        }
        const std::string name = get_full_name(*team, true).c_str();
        // The level suffix goes into the title section's name only; the header's own TEAM_NAME
        // below is the plain full name.
        data->set_token_text("TEAM_NAME", (name + team_level_suffix(team->level)).c_str());
        const std::string background = colour_text(get_background_color(*team));
        const std::string text = colour_text(get_text_color(*team));
        header->set_token_value("TEAM_BG_COLOR", background.c_str());
        header->set_token_value("TEAM_FG_COLOR", text.c_str());
        header->set_token_value("DATE", report_date_text(report_world_date(), 2).c_str());
        header->set_numbered_image_tokens(get_logo_file_name(*team, true).c_str(), "TEAM_LOGO_");
        header->set_token_number("TEAM_ID", team->team_id);
        header->set_token_text("TEAM_NAME", name.c_str());
        // The detailed header passes a null title, because it replaces this section afterwards.
        if (title != nullptr) data->set_token_text("TITLE", title);
        data->set_token_value("TEAM_BG_COLOR", background.c_str());
        data->set_token_value("TEAM_FG_COLOR", text.c_str());
        // The data block is nested in the header, so its buffer is read after its last token is
        // set and before the header's own buffer is read.
        header->set_token_value("TITLE_SECTION", data->get_work_buffer().c_str());
    }
    page->set_token_value("PAGE_HEADER_TEAM", header->get_work_buffer().c_str());
}
