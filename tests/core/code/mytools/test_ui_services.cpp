// Tests of the user-interface services: the quiet ones log and answer the default; calls reach the installed
// ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "test_support.h"
#include "zirk/engine_messages.h"

namespace {

namespace fs = std::filesystem;

// Runs with the user folders in a scratch home and the trace log switched on.
class UiServices : public ::testing::Test {
protected:
    void SetUp() override {
        // The home folder and the trace mode are set before the streams are opened, so that the
        // trace file is made in the scratch folder.
        setenv("FENWOLD_HOME", home_.path().c_str(), 1);
        set_trace_mode(true);
        open_log_streams();
    }
    void TearDown() override {
        // The installed services, the trace mode and the environment variable outlive a single
        // test, so each is put back here. A test that installs a local recorder must not leave its
        // pointer behind.
        install_ui_services(nullptr);
        close_log_streams();
        set_trace_mode(false);
        unsetenv("FENWOLD_HOME");
    }

    std::string log_text() const {
        // The trace file is looked for by name in the whole tree, so the tests need not know its
        // subfolder. Without such a file the answer is an empty text, the same as for an empty
        // file.
        for (const auto& entry : fs::recursive_directory_iterator(home_.path())) {
            if (entry.path().filename() == "fenwold_trace.txt") {
                // Line ends as "\n" (text files end lines with CR LF).
                std::string text = test_support::read_file(entry.path().string());
                std::erase(text, '\r');
                return text;
            }
        }
        return "";
    }

    test_support::TEMP_FOLDER home_;
};

// A regular expression for the date and time before each log line, since the real time can't be
// known beforehand.
const std::string log_stamp = "\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2} ";

TEST_F(UiServices, QuietServicesLogAndAnswerTheDefault) {
    ASSERT_NE(dynamic_cast<QUIET_UI_SERVICES*>(&ui_services()), nullptr);

    const struct {
        MSGBOX_BUTTONS buttons;
        MSGBOX_RESULT answer;
    } sets[] = {{MSGBOX_OK, MSGBOX_RESULT_OK},
                {MSGBOX_OK_CANCEL, MSGBOX_RESULT_OK},
                {MSGBOX_YES_NO, MSGBOX_RESULT_YES},
                {MSGBOX_YES_NO_CANCEL, MSGBOX_RESULT_YES}};
    // The quiet answer is the agreeing button of each set: OK where there is one, otherwise Yes.
    for (const auto& set : sets) EXPECT_EQ(msgbox("Save", "Saved.", set.buttons, 5), set.answer);

    EXPECT_FALSE(ui_services().ask_question("Release player", "ARE YOU SURE?", false));
    EXPECT_TRUE(ui_services().ask_question("Release player", "ARE YOU SURE?", true));
    ui_services().show_progress_dialog("Loading", "Reading players", 10, false);
    // Twenty steps against a maximum of 10: stepping past the end must do no harm, and neither the
    // steps nor the closing may leave a line in the log.
    for (int i = 0; i < 20; ++i) ui_services().step_progress_dialog();
    ui_services().set_progress_message("Reading teams");
    ui_services().close_progress_dialog();
    ui_services().post_attention_message(true, "You have new mail", 6, 0);
    error_msgbox("DATABASE::load - bad file", "players.dat");
    // A null title and text are accepted and leave a line with nothing after "msgbox: ".
    msgbox(nullptr, nullptr);

    std::string expected;
    for (int i = 0; i < 4; ++i) expected += log_stamp + "msgbox: Save: Saved\\.\n";
    expected += log_stamp + "ask_question: Release player: ARE YOU SURE\\? \\(answered no\\)\n";
    expected += log_stamp + "ask_question: Release player: ARE YOU SURE\\? \\(answered yes\\)\n";
    expected += log_stamp + "show_progress_dialog: Loading: Reading players\n";
    expected += log_stamp + "set_progress_message: Reading teams\n";
    expected += log_stamp + "post_attention_message: You have new mail\n";
    // One error box with a detail makes two log lines, first the text and then the detail.
    expected += log_stamp + "error_msgbox: DATABASE::load - bad file\n";
    expected += log_stamp + "error_msgbox: players\\.dat\n";
    expected += log_stamp + "msgbox: \n";
    // The expression must match the whole log, so an extra, missing or misplaced line fails the
    // test too.
    EXPECT_TRUE(std::regex_match(log_text(), std::regex(expected))) << log_text();
}

// Records what reaches it and answers as told.
class RECORDING_UI_SERVICES : public UI_SERVICES {
public:
    MSGBOX_RESULT message_box(const char* title, const char* text, MSGBOX_BUTTONS buttons,
                              int32_t auto_close_seconds) override {
        calls.push_back("box " + std::string(title) + "/" + text + "/" + std::to_string(buttons) + "/" +
                        std::to_string(auto_close_seconds));
        // No differs from the Yes that the quiet services give for the same buttons, so a caller
        // that gets No was answered by this class.
        return MSGBOX_RESULT_NO;
    }
    void error_box(const char* text, const char* detail) override {
        // A call without a detail is recorded with nothing after the slash, which shows that the
        // detail arrives as an empty text.
        calls.push_back("error " + std::string(text) + "/" + detail);
    }
    bool ask_question(const char*, const char*, bool) override { return false; }
    void show_progress_dialog(const char*, const char*, int32_t, bool) override {}
    void set_progress_message(const char*) override {}
    void step_progress_dialog() override {}
    void close_progress_dialog() override {}
    void post_attention_message(bool, const char*, int32_t, int32_t) override {}

    std::vector<std::string> calls;
};

TEST_F(UiServices, CallsReachTheInstalledServices) {
    RECORDING_UI_SERVICES recording;
    install_ui_services(&recording);
    EXPECT_EQ(&ui_services(), &recording);
    EXPECT_EQ(msgbox("Trade", "Accept?", MSGBOX_YES_NO), MSGBOX_RESULT_NO);
    error_msgbox("PLAYER::load - bad id");
    // The 2 is the value of MSGBOX_YES_NO and the 0 the closing time when the caller gives none.
    EXPECT_EQ(recording.calls,
              (std::vector<std::string>{"box Trade/Accept?/2/0", "error PLAYER::load - bad id/"}));
    // error_msgbox logs whatever services are installed; the box itself is theirs.
    EXPECT_TRUE(std::regex_match(log_text(), std::regex(log_stamp + "error_msgbox: PLAYER::load - bad id\n")))
        << log_text();

    // Installing null brings the quiet services back rather than leaving none.
    install_ui_services(nullptr);
    EXPECT_NE(dynamic_cast<QUIET_UI_SERVICES*>(&ui_services()), nullptr);
}

// An error box without a text names the mistake in the engine's own box, opens no box of the program's and
// logs nothing.
std::vector<std::string> engine_boxes;
// The handler is a plain function without an object to write to, so its records go to a global
// list, which the test clears before use.
void record_engine_box(const char* title, const char* text) { engine_boxes.push_back(std::string(title) + "/" + text); }

TEST_F(UiServices, AnErrorBoxWithoutATextSaysSoInTheEnginesBox) {
    RECORDING_UI_SERVICES recording;
    install_ui_services(&recording);
    engine_boxes.clear();
    set_message_box_handler(record_engine_box);
    error_msgbox("", "players.dat");
    error_msgbox(nullptr);
    // The handler and the recorder are taken out before the checks, so a failing check can't leave
    // them installed.
    set_message_box_handler(nullptr);
    install_ui_services(nullptr);
    EXPECT_TRUE(recording.calls.empty());
    EXPECT_EQ(engine_boxes, (std::vector<std::string>(2, "Error/error_msgbox() called with invalid parameters!")));
    EXPECT_EQ(log_text(), "");
}

}  // namespace
