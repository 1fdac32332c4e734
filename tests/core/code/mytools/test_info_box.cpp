// Tests of the information box and of plain texts written to the trace log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "mytools/info_box.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "test_support.h"
#include "zirk/engine_messages.h"

namespace {

using test_support::RECORDING_UI;

namespace fs = std::filesystem;

std::vector<std::string>& shown_boxes() {
    static std::vector<std::string> boxes;
    return boxes;
}

// The system's box, not the window's: start-up and the patch installation show it before any skin is read.
TEST(InfoBox, ShowsTheFormattedTextTitledInfoInTheSystemsBox) {
    RECORDING_UI ui;
    install_ui_services(&ui);
    shown_boxes().clear();
    set_message_box_handler([](const char* title, const char* text) {
        shown_boxes().push_back(std::string(title) + "|" + text);
    });
    info_box("Installed %d of %s", 3, "5 patches");
    info_box("%s", std::string(5000, 'x').c_str());
    set_message_box_handler(nullptr);
    install_ui_services(nullptr);
    EXPECT_TRUE(ui.boxes.empty());
    ASSERT_EQ(shown_boxes().size(), 2u);
    EXPECT_EQ(shown_boxes()[0], "Info|Installed 3 of 5 patches");
    EXPECT_EQ(shown_boxes()[1], "Info|" + std::string(4095, 'x'));
}

TEST(DebugTraceText, WritesOnlyWhileTheTraceLogIsOn) {
    test_support::TEMP_FOLDER home;
    setenv("FENWOLD_HOME", home.path().c_str(), 1);
    debug_trace_text("before the log exists");  // no stream: nothing, no crash
    set_trace_mode(true);
    open_log_streams();
    debug_trace_text("help page opened");
    debug_trace_text(nullptr);
    close_log_streams();
    set_trace_mode(false);
    unsetenv("FENWOLD_HOME");

    std::string log;
    for (const auto& entry : fs::recursive_directory_iterator(home.path())) {
        if (entry.path().filename() == "fenwold_trace.txt") log = test_support::read_file(entry.path().string());
    }
    EXPECT_NE(log.find("help page opened"), std::string::npos);
    EXPECT_EQ(log.find("before the log exists"), std::string::npos);
}

}  // namespace
