// The player's history log and his leader-board appearances, the last sections of his report page.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/text_logs.h"
#include "database/txt_file_cache.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "mytools/link_tokens.h"
#include "reports/player_pages/player_page_parts.h"
#include "reports/report_blocks.h"
#include "zirk/calendar_date.h"

namespace player_page {

namespace {

// Reads a number from a fixed-width field that needs no terminator: leading spaces, one optional
// sign, then digits up to the first other character or the field's end. " 7" in two characters
// gives 7, and a field without digits gives 0.
int32_t digits_value(const char* text, int32_t count) {
    int32_t value = 0;
    bool negative = false;
    int32_t i = 0;
    while (i < count && text[i] == ' ') ++i;
    if (i < count && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    for (; i < count && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

// "MM/DD/YYYY" of the line's first eight characters, a part out of range read as 0.
std::string history_date(const char* line) {
    // Needs eight readable characters, which the caller's length test provides. "20240415" gives
    // "04/15/2024".
    int32_t year = digits_value(line, 4);
    int32_t month = digits_value(line + 4, 2);
    int32_t day = digits_value(line + 6, 2);
    if (month < 1 || month > 12) month = 0;
    if (year < 0) year = 0;
    // The month is checked first, so the days are looked up only for a month from 1 to 12.
    // "20240230" becomes "02/00/2024", and "20241305" loses both month and day: "00/00/2024".
    if (day < 1 || month == 0 || day > get_days_in_month(year, month)) day = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", month, day, year);
    return text;
}

// The line's text as the page shows it: the program's report anchors kept as links, everything else
// (whatever the user typed on the history tab) as text.
std::string history_text(const char* text) {
    ZIRK_STRING converted(text);
    // The anchors have to become link tokens before the second call, which turns tokens into the
    // page's HTML; the other way round it would find no tokens for them.
    html_links_to_link_tokens(converted);
    link_tokens_to_html(converted);
    return converted.c_str();
}

struct LEADER_CATEGORY {
    const char* label;
    int32_t decimals;
};
// The position in this table is the category number stored with a leader entry, so entries must
// not be moved or removed. Labels may repeat: "GS" stands at 0 among the batting figures and at 28
// among the pitching ones.
constexpr LEADER_CATEGORY LEADER_CATEGORIES[] = {
    {"GS", 0},    {"PA", 0},    {"AB", 0},    {"H", 0},     {"K", 0},         {"TB", 0},   {"2B", 0},
    {"3B", 0},    {"HR", 0},    {"SB", 0},    {"RBI", 0},   {"R", 0},         {"BB", 0},   {"IBB", 0},
    {"HP", 0},    {"SH", 0},    {"SF", 0},    {"EBH", 0},   {"AVG", 3},       {"OBP", 3},  {"SLG", 3},
    {"RC", 2},    {"RC/27", 2}, {"ISO", 3},   {"WOBA", 3},  {"OPS", 3},       {"VORP", 1}, {"G", 0},
    {"GS", 0},    {"W", 0},     {"L", 0},     {"Winning %", 3}, {"SV", 0},    {"HLD", 0},  {"IP", 1},
    {"BF", 0},    {"HRA", 0},   {"BB", 0},    {"K", 0},     {"WP", 0},        {"ERA", 2},  {"BABIP", 3},
    {"WHIP", 2},  {"K/BB", 2},  {"RA/9", 2},  {"HR/9", 2},  {"H/9", 2},       {"BB/9", 2}, {"K/9", 2},
    {"VORP", 1},  {"RA", 0},    {"GF", 0},    {"QS", 0},    {"QSP", 3},       {"CG", 0},   {"CGP", 3},
    {"SHO", 0},   {"GB%", 2},
};
// Taken from the table itself, so the loop over the categories follows when one is added.
constexpr int32_t LEADER_CATEGORY_COUNT = static_cast<int32_t>(sizeof LEADER_CATEGORIES / sizeof LEADER_CATEGORIES[0]);

}  // namespace

// One entry of a leader-board box while it is built.
struct LEADER_BOARD_APPEARANCE {
    LEADER_BOARD_APPEARANCE(int32_t y, const std::string& v, int16_t p) : year(y), value(v), place(p) {}
    int32_t year;
    // Already formatted with the category's decimals, so the box is filled without knowing the
    // category.
    std::string value;
    int16_t place;
};

// Copies the player's history file to the page as dated rows. Without a folder, a file name or the
// file itself it returns before writing anything, so the page shows no empty section.
void make_player_history_section(int32_t player_id, FILE* file) {
    g_report_text.clear();
    // The file is read directly from disk below, so entries still held in the cache must be
    // written out first or they would be missing from the page.
    if (gs_txt_file_cache != nullptr) gs_txt_file_cache->flush_txt_file_cache();
    const FOLDER* folder = get_txt_file_folder(TXT_PLAYER_HISTORY);
    ZIRK_STRING name;
    if (folder == nullptr || !make_txt_file_name(TXT_PLAYER_HISTORY, player_id, 0, name)) return;
    // Binary mode leaves carriage returns in the text, which is why both line-end characters are
    // stripped below.
    FILE* history = folder->open_file(name.c_str(), "rb", NAME_AS_SPELT);
    if (history == nullptr) return;
    if (TEMPLATES_ENGINE* start = part_template("player_report_history_start.tpl")) {
        start->clear_token_values();
        append_to_page(start, file);
    }
    if (TEMPLATES_ENGINE* line = part_template("player_report_history_line.tpl")) {
        std::vector<char> buffer(16384);
        int32_t written = 0;
        while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), history) != nullptr) {
            size_t length = std::strlen(buffer.data());
            while (length > 0 && (buffer[length - 1] == '\n' || buffer[length - 1] == '\r')) buffer[--length] = '\0';
            // A usable line has eight date characters, a tab or space at index 8 and at least one
            // character of text from index 9. Blank or differently shaped lines are skipped.
            if (length <= 9 || (buffer[8] != '\t' && buffer[8] != ' ')) continue;
            line->clear_token_values();
            line->set_token_value("Date", history_date(buffer.data()).c_str());
            // Set as a value, not as text, because history_text has already produced the HTML with
            // its links.
            line->set_token_value("Text", history_text(buffer.data() + 9).c_str());
            // Counts the rows written, not the lines read, so skipped lines do not upset the
            // striping.
            if (written % 2 == 1) line->set_token_value("CLASS", "g");
            append_to_page(line, file);
            ++written;
        }
    }
    if (TEMPLATES_ENGINE* end = part_template("player_report_history_end.tpl")) {
        end->clear_token_values();
        append_to_page(end, file);
    }
    // Each path after the file is opened ends here; an early return added above would have to
    // close it too.
    std::fclose(history);
}

// Builds one box per category in which the player has entries and lays the boxes out five to a
// row. The same templates serve all players, whatever their names say.
void write_leader_board_appearances(PLAYER& player, FILE* file) {
    TEMPLATES_ENGINE* start = part_template("player_report_pitching_lba_start.tpl");
    TEMPLATES_ENGINE* row = part_template("player_report_pitching_lba_line.tpl");
    TEMPLATES_ENGINE* end = part_template("player_report_pitching_lba_end.tpl");
    TEMPLATES_ENGINE* box_start = part_template("player_report_pitching_lba_box_start.tpl");
    TEMPLATES_ENGINE* box_line = part_template("player_report_pitching_lba_box_line.tpl");
    TEMPLATES_ENGINE* box_end = part_template("player_report_pitching_lba_box_end.tpl");
    // -1 until the first box, then the number of the next free box from 1 to 5, or 0 when a full
    // row has just been written and no new one begun.
    int32_t box = -1;
    bool row_pending = false, any_box = false;
    std::vector<LEADER_BOARD_APPEARANCE> entries;
    for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category) {
        entries.clear();
        const LEADER_CATEGORY& kind = LEADER_CATEGORIES[category];
        // The whole list is searched again for each category, so boxes follow the table's order
        // and the entries in a box keep the list's order. A category number outside the table
        // matches nothing.
        for (int32_t i = 0; i < player.lists().league_leaders.get_count(); ++i) {
            const auto* leader = player.lists().league_leaders.get_as<PLAYER_LEAGUE_LEADER>(i);
            if (leader == nullptr || leader->category != category) continue;
            // Counts are shown as whole numbers, others with the category's decimals: an average
            // of .325 shows as ".325", while two-decimal figures keep their leading zero.
            const std::string value = kind.decimals == 0 ? std::to_string(rounded(leader->amount))
                                                         : decimal_text(leader->amount, kind.decimals);
            entries.emplace_back(leader->year, value, leader->place);
        }
        if (entries.empty()) continue;
        any_box = true;
        if (box < 0) {
            if (start != nullptr) {
                start->clear_token_values();
                start->set_token_value("Title", "Leader Boards Appearances");
                append_to_page(start, file);
            }
            if (row != nullptr) row->clear_token_values();
            row_pending = true;
            box = 1;
        } else if (box == 0) {
            // Clearing empties all five boxes; otherwise a short last row would repeat boxes of
            // the row above.
            if (row != nullptr) row->clear_token_values();
            row_pending = true;
            box = 1;
        }
        // The shared report text serves as the assembly buffer for one box, so it must start empty
        // for each category.
        g_report_text.clear();
        if (box_start != nullptr) {
            box_start->clear_token_values();
            box_start->set_token_value("Category", kind.label);
            g_report_text = box_start->get_work_buffer();
        }
        for (size_t i = 0; i < entries.size() && box_line != nullptr; ++i) {
            box_line->clear_token_values();
            box_line->set_token_value("Year", std::to_string(entries[i].year).c_str());
            box_line->set_token_value("Value", entries[i].value.c_str());
            box_line->set_token_value("Rank", std::to_string(entries[i].place).c_str());
            if (i % 2 == 1) box_line->set_token_value("CLASS", "g");
            box_line->set_token_value("BOLD", entries[i].place == 1 ? "b" : "");
            g_report_text += box_line->get_work_buffer();
        }
        if (box_end != nullptr) {
            box_end->clear_token_values();
            g_report_text += box_end->get_work_buffer();
        }
        if (row != nullptr) row->set_token_value(("Box" + std::to_string(box)).c_str(), g_report_text.c_str());
        // Seven categories fill boxes 1 to 5, which writes the row and resets to 0; the sixth
        // opens a second row and the seventh takes box 2 of it.
        if (++box > 5) {
            append_to_page(row, file);
            box = 0;
            row_pending = false;
        }
    }
    // Writes the last row when it holds fewer than five boxes; a full one has already been
    // written.
    if (row_pending) append_to_page(row, file);
    // The closing part appears only if a box was built, to match the heading, which is written
    // with the first box.
    if (any_box && end != nullptr) {
        end->clear_token_values();
        append_to_page(end, file);
    }
}

}  // namespace player_page
