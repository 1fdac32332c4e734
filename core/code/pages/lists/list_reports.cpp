// The list panels' reports of the rows their table shows.
#include "pages/lists/list_reports.h"

#include <string>

#include "database/database.h"
#include "framework/panel_frame.h"
#include "framework/table.h"
#include "mytools/program_launch.h"
#include "mytools/table_view_column.h"
#include "mytools/ui_services.h"
#include "pages/browser/browser_page.h"
#include "pages/lists/rating_panels.h"
#include "wm_button.h"
#include "wm_script.h"

namespace {

// The widget's own type decides what is read from it, and the first matching cast wins. A null
// widget fails all three casts and gives a default cell, so a row still gets one cell for each
// column.
REPORT_TABLE_CELL cell_of(WM_SCREEN_OBJECT* widget) {
    REPORT_TABLE_CELL cell;
    if (auto* stars = dynamic_cast<STAR_PANEL*>(widget)) {
        cell.star_rating = stars->stars;
    } else if (auto* label = dynamic_cast<WM_SCRIPT*>(widget)) {
        cell.text = label->get_text();
        cell.right_aligned = (label->label_flags & WM_LABEL_RIGHT) != 0;
    } else if (auto* link = dynamic_cast<WM_BUTTON*>(widget)) {
        cell.text = link->get_text();
    }
    return cell;
}

}  // namespace

REPORT_TABLE report_table_of(const TABLE& table) {
    REPORT_TABLE report;
    const TABLE_VIEW& view = table.current_view;
    const int32_t columns = view.get_displayed_count();
    for (int32_t c = 0; c < columns; ++c) {
        // A missing column adds an empty heading instead of being skipped, so headings and cells
        // keep the same index.
        const TABLE_VIEW_COLUMN* column = view.get_displayed_column(c);
        const char* heading = column == nullptr              ? ""
                              : column->short_heading[0] != '\0' ? column->short_heading
                              : column->name[0] != '\0'          ? column->name
                                                                 : column->description;
        report.headers.emplace_back(heading);
    }
    // The range starts as 0 to -1, which is empty, so no row is read if the call leaves it
    // unchanged. A negative first record ends the loop at once as well.
    int32_t first = 0, last = -1;
    table.get_shown_range(first, last);
    for (int32_t record = first; record >= 0 && record <= last; ++record) {
        std::vector<REPORT_TABLE_CELL> row;
        for (int32_t c = 0; c < columns; ++c) row.push_back(cell_of(table.get_cell(record, static_cast<int16_t>(c))));
        report.rows.push_back(std::move(row));
    }
    return report;
}

// Hands on the label's text without copying it. A title that is there but empty counts as no
// filter and gives null.
const char* list_report_filter(const PANEL_FRAME* frame) {
    if (frame == nullptr || frame->title_label == nullptr) return nullptr;
    const char* text = frame->title_label->get_text();
    return text != nullptr && text[0] != '\0' ? text : nullptr;
}

// The help of both report boxes.
constexpr const char* REPORT_HELP = "error_writing_panel_report";

int32_t run_list_report(TABLE* table, const char* title, const char* filter, bool to_disk) {
    if (table == nullptr || table->get_record_count() == 0 || table->get_rows_per_page() <= 0) {
        msgbox_with_help("Information", "No data available!", MSGBOX_OK, REPORT_HELP, nullptr);
        return 0;
    }
    REPORT_TABLE rows;
    // The rows are collected inside the call-back, while the table stands as read_whole_list
    // presents it; the page is written from them afterwards.
    table->read_whole_list([&rows](const TABLE& whole) { rows = report_table_of(whole); });
    const ZIRK_STRING name = make_table_html_page(title, filter, rows, false);
    const FOLDER* folder = gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_HTML_TEMP) : nullptr;
    // One box covers three failures: the page got no name, there is no database, or the folder was
    // not found.
    if (name.is_empty() || folder == nullptr) {
        msgbox_with_help("Error", "Error generating report.", MSGBOX_OK, REPORT_HELP, nullptr);
        return 0;
    }
    if (to_disk) {
        open_in_browser(ZIRK_STRING(("file://" + folder->get_os_path(name.c_str())).c_str()));
        return 0;
    }
    // The browser page takes the folder and the file name apart, while the web browser above gets
    // them joined into one address.
    return open_browser_page(folder->get_os_path(), name.c_str()) ? 10 : 0;
}
