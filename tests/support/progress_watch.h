// Shared by the tests: user-interface services that keep the progress dialog's calls and say whether one is
// open, for the pages that open their own dialog only when none is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mytools/ui_services.h"

namespace test_support {

class PROGRESS_WATCH : public QUIET_UI_SERVICES {
public:
    void show_progress_dialog(const char* title, const char* message, int32_t steps, bool) override {
        calls.push_back(std::string("show ") + title + " | " + message + " | " + std::to_string(steps));
        open = true;
    }
    void step_progress_dialog() override { ++steps; }
    void close_progress_dialog() override {
        calls.emplace_back("close");
        open = false;
    }
    bool progress_dialog_open() override { return open; }

    std::vector<std::string> calls;
    int32_t steps = 0;
    bool open = false;
};

}  // namespace test_support
