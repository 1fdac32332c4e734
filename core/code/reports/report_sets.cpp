// Report sets and their run.
#include "reports/report_sets.h"

bool run_reports_set(const char* set_name, const char* progress_text) {
    (void)set_name;
    (void)progress_text;
    return false;
}
