// A page's own progress dialog, opened through the user-interface services only when none is open: a dialog
// already open (a report set's) is left to its owner and never stepped or closed here.
#pragma once

#include <cstdint>

#include "mytools/ui_services.h"

class OWN_PROGRESS {
public:
    OWN_PROGRESS(const char* message, int32_t steps) : opened_(!ui_services().progress_dialog_open()) {
        if (opened_) ui_services().show_progress_dialog("Please wait...", message, steps, false);
    }
    ~OWN_PROGRESS() { close(); }
    OWN_PROGRESS(const OWN_PROGRESS&) = delete;
    OWN_PROGRESS& operator=(const OWN_PROGRESS&) = delete;
    void step() {
        if (opened_) ui_services().step_progress_dialog();
    }
    void close() {
        if (opened_) ui_services().close_progress_dialog();
        opened_ = false;
    }

private:
    bool opened_;
};
