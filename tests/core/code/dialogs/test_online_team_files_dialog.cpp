// The commissioner's team files download window without a window system: team files written by the program's
// own export, fetched from a local pure-ftpd one club per frame, each row showing its outcome and the club's
// export date in red or green.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../framework/ui_test_fixture.h"
#include "database/database.h"
#include "dialogs/online_team_files_dialog.h"
#include "local_ftp_server.h"
#include "model/team/team.h"
#include "model/team/team_exchange_files.h"
#include "online/ftp_client.h"
#include "online/team_file.h"
#include "online/team_file_transfer.h"
#include "recording_ui.h"
#include "small_world.h"
#include "test_support.h"
#include "wm_dialog.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a world of its own, installed as the program's global database, and a local FTP
// server that the world's transfer settings point to. SetUp replaces globals (animation, database
// pointer, UI services, FTP options, skin) that TearDown has to put back, or later tests in the
// same process would inherit them.
class TeamFilesDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once, but TearDown still runs. Nothing has been
        // replaced at this point and database_ is still null, which is what TearDown checks.
        if (!test_support::LOCAL_FTP_SERVER::available()) GTEST_SKIP() << "pure-ftpd is not installed (or not root)";
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_database_ = gs_game_database;
        skin_holder().skin->reset();
        add_dialog_constants();
        // Two of the aliases share the folder "custom", so it is requested twice;
        // create_directories accepts a folder that already exists.
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}}) {
            fs::create_directories(temp_.file(name));
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
            define_folder_macro(alias, folder);
        }
        install_ui_services(&ui_);
        install_team_file_format();
        database_ = std::make_unique<DATABASE>("Team Files");
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*database_, 0));
        gs_game_database = database_.get();
        ASSERT_TRUE(server_.start());
        fs::create_directories(server_.home() + "/teams");
        server_.give_to_user();
        // The options are global, so they start from their defaults here and only the timeout
        // differs: 5000 ms bounds a stalled transfer.
        ftp_client_options() = FTP_CLIENT_OPTIONS{};
        ftp_client_options().timeout_milliseconds = 5000;
        // A reference into the world, not a copy: the export in send() and the window both work
        // from these settings. The port is read from the server, so this must follow start().
        TRANSFER_SETTINGS& record = database_->world->team_file_transfer;
        record.host = "127.0.0.1";
        record.user = test_support::LOCAL_FTP_SERVER::USER;
        record.password = test_support::LOCAL_FTP_SERVER::PASSWORD;
        record.port = server_.port();
        record.path = "/teams";
        record.transfer_mode = 2;
    }
    void TearDown() override {
        // After a skip UI_TEST::SetUp never ran, so its TearDown must not run either.
        if (database_ == nullptr) return;
        // Windows go first, while the services, skin and database they were opened with still
        // exist.
        wm_close_all_dialogs();
        frame();
        install_team_file_exchange(nullptr);
        install_ui_services(nullptr);
        ftp_client_options() = FTP_CLIENT_OPTIONS{};
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        // The global pointer is moved back before the world is destroyed, so it never points at a
        // deleted database.
        gs_game_database = saved_database_;
        database_.reset();
        UI_TEST::TearDown();
    }
    // The club's own file on the server, written on the day given.
    void send(int32_t team_id, int32_t day) {
        WORLD& world = *database_->world;
        const CALENDAR_DATE today = world.current_date;
        // The arguments run month, year, day. The export dates the file by the world's clock, so
        // the clock is moved for the export: send(2, 14) in a world on the 15th yields a file
        // dated 04/14/2010.
        world.current_date.set_date_time(4, 2010, day, 9, 0, 0);
        TEAM& team = *database_->get_team(team_id);
        const EXCHANGE_MESSAGE sent = export_team_via_ftp(*database_, team);
        // Restored before the assertion, because a failing ASSERT_EQ returns from send() and would
        // leave the world on the wrong day.
        world.current_date = today;
        ASSERT_EQ(sent.title, "Success") << sent.text;
    }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    test_support::LOCAL_FTP_SERVER server_;
    std::unique_ptr<DATABASE> database_;
    DATABASE* saved_database_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
};

TEST_F(TeamFilesDialogTest, EachClubsRowShowsItsOutcome) {
    database_->world->current_date.set_date_time(4, 2010, 15, 8, 0, 0);
    send(2, 14);  // yesterday's file
    send(3, 15);
    ASSERT_TRUE(open_team_files_download_dialog());
    frame();
    // The cast gives null when a different window, such as a message box, is on top, so the next
    // line also catches a refused start.
    auto* dialog = dynamic_cast<DOWNLOAD_LEAGUE_FILES*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "FTP Download");
    dialog->handle_code(DOWNLOAD_LEAGUE_FILES::ID_START);
    frame(3);
    // Runs until connecting and loading are both over, with at most 20 frames after the first 3. A
    // transfer that never ends therefore fails on the status text instead of hanging the test.
    for (int32_t i = 0; i < 20 && (dialog->connect_stage > 0 || dialog->run().loading()); ++i) frame();
    EXPECT_STREQ(dialog->status_line->get_text(), "FTP download complete.");
    // Keyed by team id, so the checks don't depend on row order. A club without a row reads as
    // empty strings and false, which matches none of the expected tuples.
    std::map<int32_t, std::tuple<std::string, std::string, std::string, bool>> shown;
    const auto& rows = dialog->run().rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const DOWNLOAD_LEAGUE_FILES::ROW_CELLS& cells = dialog->cells[i];
        shown[rows[i].team_id] = {cells.ftp->get_text(), cells.file->get_text(), cells.date->get_text(), cells.red};
    }
    // No file was sent for club 1. Its file cell holds a single space, not an empty text, and a
    // missing date counts as red.
    EXPECT_EQ(shown[1], std::make_tuple(std::string("Not found"), std::string(" "), std::string("None"), true));
    // The download itself succeeds; only the date, the 14th against the world's 15th, is refused.
    EXPECT_EQ(shown[2], std::make_tuple(std::string("Loaded"), std::string("Wrong date"), std::string("04/14/2010"), true));
    EXPECT_EQ(shown[3], std::make_tuple(std::string("Loaded"), std::string("Loaded"), std::string("04/15/2010"), false));
    // Red 0xFFFF0000 for an old or missing date, green 0xFF00FF00 for a current one.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(dialog->cells[i].date->text_colour, dialog->cells[i].red ? 0xFFFF0000u : 0xFF00FF00u) << rows[i].team_id;
    EXPECT_EQ(dialog->handle_code(DOWNLOAD_LEAGUE_FILES::ID_CANCEL), 4);
    EXPECT_STREQ(dialog->status_line->get_text(), "Download canceled.");
}

TEST_F(TeamFilesDialogTest, MissingSettingsOpenNothing) {
    database_->world->team_file_transfer.user = "";
    EXPECT_FALSE(open_team_files_download_dialog());
    // An assertion rather than an expectation, since back() on an empty list is undefined.
    ASSERT_FALSE(ui_.boxes.empty());
    EXPECT_EQ(ui_.boxes.back().title, "Cannot start FTP Download");
    EXPECT_EQ(ui_.boxes.back().text,
              "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen.");
}

}  // namespace
