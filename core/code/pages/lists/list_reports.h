// The list panels' reports: the rows the player or coach table shows on its page, written as a page of the
// world's temporary reports ("news/html/temp"), then shown in the user's web browser ("Write report to disk")
// or on the program's browser page ("Open report").
#pragma once

#include <cstdint>

#include "reports/report_makers.h"

class PANEL_FRAME;
class TABLE;

// The table as shown: the heading of each shown column (its short heading, else its name, else its
// description) and, for each record the table holds, each cell's text (a label's or a link's, a star panel's
// rating; other widgets none) and whether it is right-aligned.
REPORT_TABLE report_table_of(const TABLE& table);

// The filter text of a list's report: the text of the page frame's title (none without one).
const char* list_report_filter(const PANEL_FRAME* frame);

// Writes the report of the table under the title: every record of a list without paging, the page of a
// paged one. to_disk opens it in the web browser (answering 0), else on the browser page (answering 10 when
// it opened). A table without records, or a page that could not be written, is told in a box (answering 0).
int32_t run_list_report(TABLE* table, const char* title, const char* filter, bool to_disk);
