// Pages written on demand outside the report sets: a table as shown, the online league status.
#include <cmath>
#include <ctime>
#include <cstring>
#include <string>

#include "reports/report_blocks.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"
#include "model/world/world_state.h"
#include "mytools/date_values.h"

namespace {

// A cell's text with "<" and ">" as numeric entities, & and " as named ones.
std::string table_cell_text(const char* text) {
    // A null pointer ends the loop at once, so a missing text gives an empty cell. Each source
    // character is looked at once, so the ampersands of the entities added here are not escaped a
    // second time.
    std::string out;
    for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
        switch (*p) {
            case '<': out += "&#060;"; break;
            case '>': out += "&#062;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out.push_back(*p);
        }
    }
    return out;
}

// Rounds to the nearest whole star, halves away from zero: 2.5 gives "3 stars" and 0.4 gives "No
// star". The page maker calls it for ratings from 0.0 up; a negative rating there marks an
// ordinary text cell.
std::string star_text(double rating) {
    const long stars = std::lround(rating);
    if (stars <= 0) return "No star";
    if (stars == 1) return "1 star";
    return std::to_string(stars) + " stars";
}

}  // namespace

// Writes heading row, data rows and footer one after another into a temporary file that the header
// template opens and closes. The result is the bare file name or, with full_path, the folder and
// name; an empty string means that no file could be opened.
ZIRK_STRING make_table_html_page(const char* title, const char* filter, const REPORT_TABLE& table, bool full_path) {
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::get_template("player_list_from_table_header.tpl");
    add_head_bits(header);
    FILE* file = header->open_temp_target_file();
    // Folder and name are kept in local values because the result is put together after the
    // templates have been released.
    const FOLDER folder = header->get_target_folder();
    const ZIRK_STRING name = header->get_target_name();
    TEMPLATES_ENGINE* head_cell = TEMPLATES_ENGINE::get_template("player_list_from_table_td_header.tpl");
    TEMPLATES_ENGINE* cell = TEMPLATES_ENGINE::get_template("player_list_from_table_td.tpl");
    TEMPLATES_ENGINE* newline = TEMPLATES_ENGINE::get_template("player_list_from_table_newline.tpl");
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::get_template("player_list_from_table_footer.tpl");
    // The templates were fetched before this test, so this early exit releases them too.
    if (file == nullptr) {
        release_templates_after_page();
        return ZIRK_STRING();
    }
    header->set_token_text("TITLE", title != nullptr ? title : "");
    header->set_token_text("FILTER", filter != nullptr ? filter : "");
    set_page_header_wide(*header, gs_current_league_id);
    set_page_footer(*footer);
    header->write_buffer_to_target_file(file);
    // A rating from 0.0 up replaces the cell's own text with the star wording; the other cells are
    // escaped.
    auto cell_text = [](const REPORT_TABLE_CELL& c) {
        return c.star_rating >= 0.0 ? star_text(c.star_rating) : table_cell_text(c.text.c_str());
    };
    for (size_t column = 0; column < table.headers.size(); ++column) {
        head_cell->clear_token_values();
        head_cell->set_token_value("LINE", "0");
        // A heading takes its alignment from the same column of the first data row. Without rows,
        // or when the first row is too short, it falls back to "_l"; the size tests keep the
        // lookup inside the row.
        const bool right = !table.rows.empty() && column < table.rows[0].size() && table.rows[0][column].right_aligned;
        head_cell->set_token_value("ALIGN", right ? "" : "_l");
        head_cell->set_token_value("VALUE", table_cell_text(table.headers[column].c_str()).c_str());
        head_cell->write_buffer_to_target_file(file);
    }
    newline->write_buffer_to_target_file(file);
    for (size_t row = 0; row < table.rows.size(); ++row) {
        for (const REPORT_TABLE_CELL& c : table.rows[row]) {
            cell->clear_token_values();
            // Rows alternate between "1" and "2", starting with "1"; "0" is used for the headings.
            cell->set_token_value("LINE", row % 2 == 0 ? "1" : "2");
            // A star cell takes "_l" even when it is flagged as right-aligned.
            cell->set_token_value("ALIGN", c.right_aligned && c.star_rating < 0.0 ? "" : "_l");
            cell->set_token_value("VALUE", cell_text(c).c_str());
            cell->write_buffer_to_target_file(file);
        }
        // The separator stands between rows only: after the last row the footer follows directly.
        if (row + 1 < table.rows.size()) newline->write_buffer_to_target_file(file);
    }
    footer->write_buffer_to_target_file(file);
    header->close_target_file(file);
    release_templates_after_page();
    if (!full_path) return name;
    std::string path = folder.get_path();
    while (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
    path += "\\";
    path += name.c_str();
    return ZIRK_STRING(path.c_str());
}

// Returns the fixed file name on every path, so the result does not tell whether the page was
// written.
ZIRK_STRING make_online_league_status_page(const char* status_text) {
    const char* name = "online_league_status.html";
    g_report_text.clear();
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::get_template("online_league_status.tpl");
    FOLDER* folder = gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT) : nullptr;
    FILE* file = folder != nullptr ? page->open_target_file(name, *folder) : nullptr;
    if (file != nullptr) {
        CALENDAR_DATE date;
        calendar_date_now(date);
        const std::string title = "Online league status, " + report_date_text(date, 8);
        // The status text goes through html_text before the line breaks are put in; the other way
        // round, the inserted break tags would go through it as well.
        std::string content = html_text(status_text != nullptr ? status_text : "");
        std::string with_breaks;
        for (size_t i = 0; i < content.size(); ++i) {
            if (content[i] == '\r') {
                // A carriage return followed by a line feed counts as one break, so the line feed
                // is skipped. Either character alone also makes a break.
                if (i + 1 < content.size() && content[i + 1] == '\n') ++i;
                with_breaks += "<br>";
            } else if (content[i] == '\n') {
                with_breaks += "<br>";
            } else {
                with_breaks.push_back(content[i]);
            }
        }
        page->set_token_text("TITLE", title.c_str());
        page->set_token_value("CONTENT", with_breaks.c_str());
        page->write_buffer_to_target_file(file);
        page->close_target_file(file);
    }
    release_templates_after_page();
    return ZIRK_STRING(name);
}
