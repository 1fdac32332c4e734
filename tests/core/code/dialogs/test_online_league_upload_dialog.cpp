// The league file upload dialog without a window: days fields, its options file, the three steps and their
// failures, and the images listed after a logged upload time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "database/database.h"
#include "dialogs/online_league_upload_dialog.h"
#include "local_ftp_server.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "mytools/file_name_texts.h"
#include "recording_ui.h"
#include "small_world.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;

// Gives the league upload tests a temporary folder tree, a small world and a recording user
// interface, and drives the dialog by calling handle_code with control ids instead of using a
// mouse. The tests then read the dialog's public fields, its status line and the files it leaves
// behind. The upload has a fixed order: update_files_status writes the file list,
// run_create_archive packs it, start_upload checks that it can be sent and upload_archive sends
// it. The global database pointer, animation default and UI services are shared by the process, so
// SetUp swaps them and TearDown puts them back.
class LeagueUploadDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        // The animation default is global, so it is saved here for TearDown. With all durations at
        // zero a dialog does not need extra frames to finish opening or closing.
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_database_ = gs_game_database;
        skin_holder().skin->reset();
        add_dialog_constants();
        // Four aliases share three directories: both $MYCUSTDATA and $MYAPPDATA lead to "custom".
        // Creating that directory a second time does no harm, because create_directories accepts
        // one that exists.
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}, std::pair{"$MYUSERDATA", "user"}}) {
            fs::create_directories(temp_.file(name));
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
            define_folder_macro(alias, folder);
        }
        fs::create_directories(temp_.file("custom/database/nation_flags"));
        ASSERT_TRUE(write_file(temp_.file("custom/database/injuries.txt"), "heading\r\n"));
        install_ui_services(&ui_);
        database_ = std::make_unique<DATABASE>("Upload League");
        // A fatal assertion inside a helper returns only from that helper. The wrapper makes SetUp
        // stop as well, so no test runs on a half-built world.
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*database_, 0));
        // The global is a plain pointer and owns nothing; database_ keeps the world alive until
        // TearDown resets it.
        gs_game_database = database_.get();
    }
    void TearDown() override {
        // The dialog keeps its options as it goes, while its world is still there.
        wm_close_all_dialogs();
        // One frame lets the closing finish before the world and the UI services are taken away.
        frame();
        // The global is turned away from this world before database_ is reset, so it does not
        // point at a destroyed object while the base class tears down.
        gs_game_database = saved_database_;
        install_ui_services(nullptr);
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        database_.reset();
        UI_TEST::TearDown();
        gs_game_database = saved_database_;
    }
    // Any dialog still open is closed first and given a frame, so that its options are stored
    // before the new dialog reads them. The result is null when the top window is not the league
    // upload dialog, which is why the tests assert on it.
    LEAGUE_FILES_UPLOAD_DIALOG* open() {
        wm_close_all_dialogs();
        frame();
        EXPECT_TRUE(open_league_upload_dialog());
        frame();
        return dynamic_cast<LEAGUE_FILES_UPLOAD_DIALOG*>(wm_newest_visible_top_level());
    }
    // Puts the text in the field and then reports the change to the dialog by hand, as a typed
    // edit would. The assertion leaves only this helper, so a missing field fails the test without
    // ending it.
    void type(LEAGUE_FILES_UPLOAD_DIALOG& dialog, int32_t id, const char* text) {
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(dialog.widget(id));
        ASSERT_NE(field, nullptr);
        field->set_text(text);
        dialog.handle_code(id, field);
    }
    // A missing widget reads as unchecked, so only a true result also proves that the box is
    // there.
    bool checked(LEAGUE_FILES_UPLOAD_DIALOG& dialog, int32_t id) {
        auto* box = dynamic_cast<WM_CHECK_BOX*>(dialog.widget(id));
        return box != nullptr && box->is_checked();
    }
    const FOLDER& folder(LEAGUE_FOLDER which) { return *database_->get_folder(which); }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    std::unique_ptr<DATABASE> database_;
    DATABASE* saved_database_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
};

TEST_F(LeagueUploadDialogTest, DaysAndOptionsLiveInTheOptionsFile) {
    LEAGUE_FILES_UPLOAD_DIALOG* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Archive & Upload League Files");
    // A value out of range falls back to 0 and is not pulled to the nearest limit: "6000" and "-3"
    // both give 0, while "45" is kept.
    for (const auto& [typed, kept] : {std::pair{"6000", 0}, std::pair{"-3", 0}, std::pair{"45", 45}}) {
        type(*dialog, LEAGUE_FILES_UPLOAD_DIALOG::ID_GAME_LOG_DAYS, typed);
        EXPECT_EQ(dialog->selection.days[DAY_LIMIT_GAME_LOGS], kept) << typed;
    }
    type(*dialog, LEAGUE_FILES_UPLOAD_DIALOG::ID_REPLAY_DAYS, "3");
    auto* names = dynamic_cast<WM_CHECK_BOX*>(dialog->widget(LEAGUE_FILES_UPLOAD_DIALOG::ID_NAMES));
    ASSERT_NE(names, nullptr);
    names->set_checked(false);
    EXPECT_EQ(dialog->handle_code(40, nullptr), 5);  // "None" of "Team News"
    // "Close" while idle says so, and the options are kept.
    EXPECT_EQ(dialog->handle_code(LEAGUE_FILES_UPLOAD_DIALOG::ID_NEGATIVE, nullptr), 4);
    EXPECT_EQ(dialog->status(), "Upload canceled.");
    wm_close_all_dialogs();
    frame();
    // The file is read after the dialog has closed and a frame has run, so it holds the final
    // options.
    const std::string options = read_file(folder(LEAGUE_FOLDER_SETTINGS).get_file_path(LEAGUE_UPLOAD_OPTIONS_FILE));
    const std::string path = folder(LEAGUE_FOLDER_IMPORT_EXPORT).get_path();
    // Order byte, rows, 2 x 10 boxes, three day counts, two boxes, the folder, the images box, the replay days.
    ASSERT_EQ(options.size(), 1u + 2 + 20 + 6 + 2 + 4 + path.size() + 1 + 2);
    // The length is passed explicitly because a string built from the bare literal would end at
    // its first zero byte. The row count 2 is stored low byte first, as 02 00.
    EXPECT_EQ(options.substr(0, 3), std::string("\0\2\0", 3));
    // The first league's ten boxes: the second byte is 0 because "None" cleared the "Team News"
    // column, and the other nine keep their ticks.
    EXPECT_EQ(options.substr(3, 10), std::string("\1\0\1\1\1\1\1\1\1\1", 10));
    // Three two-byte counts, low byte first: 7, then 0x2D = 45 as typed for the game logs, then 7
    // again.
    EXPECT_EQ(options.substr(23, 6), std::string("\7\0\x2D\0\7\0", 6));
    // The first of the two bytes is the names box that was unticked above; the second box was left
    // alone.
    EXPECT_EQ(options.substr(29, 2), std::string("\0\1", 2));
    // Counted from the end, since the length of the path before it varies with the temporary
    // folder. The replay days 3 are stored as 03 00.
    EXPECT_EQ(options.substr(options.size() - 3), std::string("\1\3\0", 3));

    dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dynamic_cast<WM_TEXT_EDIT*>(dialog->widget(LEAGUE_FILES_UPLOAD_DIALOG::ID_GAME_LOG_DAYS))->get_text(), "45");
    EXPECT_FALSE(checked(*dialog, LEAGUE_FILES_UPLOAD_DIALOG::ID_NAMES));
    EXPECT_FALSE(checked(*dialog, 100));
    EXPECT_TRUE(checked(*dialog, 101));
    EXPECT_EQ(dialog->selection.days[DAY_LIMIT_REPLAYS], 3);

    // Written for two leagues, read in a world of three: every option at its default.
    wm_close_all_dialogs();
    frame();
    auto* league = new LEAGUE;
    league->league_id = 3;
    league->name = "League 3";
    database_->world->leagues.add(league);
    dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The day count is back at 7 instead of the stored 45, and the names box is ticked again. A
    // row count that does not match the world drops the whole file, including the options that
    // belong to no league.
    EXPECT_EQ(dialog->selection.days[DAY_LIMIT_GAME_LOGS], 7);
    EXPECT_TRUE(checked(*dialog, LEAGUE_FILES_UPLOAD_DIALOG::ID_NAMES));
    EXPECT_TRUE(checked(*dialog, 100));
    EXPECT_EQ(dialog->destination, path);
}

TEST_F(LeagueUploadDialogTest, TheStepsAndTheirFailures) {
    LEAGUE_FILES_UPLOAD_DIALOG* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Images changed after the logged upload time only.
    const FOLDER& images = folder(LEAGUE_FOLDER_HTML_IMAGES);
    ASSERT_TRUE(write_file(images.get_file_path("old.jpg"), "old"));
    // Two days back here and one hour ahead for the new image put the files clearly on either side
    // of the logged moment, whatever the resolution of the file system's clock.
    fs::last_write_time(images.get_file_path("old.jpg"), fs::file_time_type::clock::now() - std::chrono::hours(48));
    dialog->handle_code(LEAGUE_FILES_UPLOAD_DIALOG::ID_LOG_DATE, nullptr);
    ASSERT_TRUE(write_file(images.get_file_path("new.jpg"), "new"));
    fs::last_write_time(images.get_file_path("new.jpg"), fs::file_time_type::clock::now() + std::chrono::hours(1));
    // While the files are made the status line says so, above the progress window "Create Files...".
    struct WATCHING_UI : test_support::RECORDING_UI {
        // Records the dialog's status at the very moment a progress window opens, which cannot be
        // seen once update_files_status has returned. The base call keeps the normal recording
        // going.
        void show_progress_dialog(const char* title, const char* message, int32_t steps, bool flag) override {
            RECORDING_UI::show_progress_dialog(title, message, steps, flag);
            if (shown != nullptr) statuses.push_back(std::string(title) + "|" + shown->status());
        }
        LEAGUE_FILES_UPLOAD_DIALOG* shown = nullptr;
        std::vector<std::string> statuses;
    } watching;
    watching.shown = dialog;
    install_ui_services(&watching);
    const bool created = dialog->update_files_status();
    // The usual recorder returns before the result is asserted, so a failure cannot leave the
    // program holding a pointer to the local watching object.
    install_ui_services(&ui_);
    ASSERT_TRUE(created);
    EXPECT_NE(std::find(watching.statuses.begin(), watching.statuses.end(), "Create Files...|Creating Files..."),
              watching.statuses.end())
        << ::testing::PrintToString(watching.statuses);
    EXPECT_EQ(dialog->status(), "Files have been created. Click on 'Create Archive'.");
    const std::string list = read_file(folder(LEAGUE_FOLDER_IMPORT_EXPORT).get_file_path(LEAGUE_FILES_LIST));
    // A line of the list is a kind letter, a tab and the file name; the letter i marks the image
    // here.
    EXPECT_NE(list.find("i\tnew.jpg\n"), std::string::npos);
    EXPECT_EQ(list.find("old.jpg"), std::string::npos);
    EXPECT_GT(dialog->files_created, 0);
    auto* upload = dynamic_cast<WM_BUTTON*>(dialog->widget(LEAGUE_FILES_UPLOAD_DIALOG::ID_UPLOAD_ARCHIVE));
    ASSERT_NE(upload, nullptr);
    EXPECT_EQ(upload->enabled, 0);
    // A destination that does not exist yet is made.
    const std::string away = dialog->destination;
    dialog->destination = temp_.file("made/for/the/archive");
    ASSERT_TRUE(dialog->run_create_archive());
    EXPECT_TRUE(fs::exists(temp_.file("made/for/the/archive/" + dialog->archive_name)));
    dialog->destination = away;
    // Packed a second time in the original folder, so that the archive the dialog would send is
    // the one removed further down.
    ASSERT_TRUE(dialog->run_create_archive());
    EXPECT_EQ(upload->enabled, 1);

    // An empty host: the box, and no connection is tried.
    database_->world->league_file_upload.host = "";
    dialog->handle_code(LEAGUE_FILES_UPLOAD_DIALOG::ID_UPLOAD_ARCHIVE, nullptr);
    // The click is given four frames to take effect before the box is looked for.
    frame(4);
    ASSERT_FALSE(ui_.boxes.empty());
    EXPECT_EQ(ui_.boxes.back().title, "Cannot start FTP Upload");
    EXPECT_EQ(ui_.boxes.back().text,
              "Please enter a host name first. You'll find the FTP options in the Game Setup screen.");
    EXPECT_EQ(dialog->status(), " ");

    // The archive deleted between the steps.
    database_->world->league_file_upload.host = "127.0.0.1";
    database_->world->league_file_upload.user = "league";
    fs::remove(folder(LEAGUE_FOLDER_IMPORT_EXPORT).get_file_path(dialog->archive_name.c_str()));
    EXPECT_FALSE(dialog->start_upload());
    EXPECT_EQ(dialog->status(), "Error: could not open source file");
    // Called although start_upload has failed, to show that the sending step looks for the archive
    // itself and reports its absence in its own words.
    EXPECT_FALSE(dialog->upload_archive());
    EXPECT_EQ(dialog->status(), "Error: Archive file not found");
}

// The archive is sent from the folder it was made in, though the destination field has changed since; with no
// archive made there is nothing to send.
TEST_F(LeagueUploadDialogTest, TheArchiveStaysWhereItWasMade) {
    LEAGUE_FILES_UPLOAD_DIALOG* dialog = open();
    ASSERT_NE(dialog, nullptr);
    database_->world->league_file_upload.host = "127.0.0.1";
    database_->world->league_file_upload.user = "league";
    // The host is set, so the refusal comes from there being no archive yet.
    EXPECT_FALSE(dialog->start_upload());
    EXPECT_EQ(dialog->status(), "Error: could not open source file");

    ASSERT_TRUE(dialog->update_files_status());
    ASSERT_TRUE(dialog->run_create_archive());
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(dialog->widget(LEAGUE_FILES_UPLOAD_DIALOG::ID_DESTINATION));
    ASSERT_NE(field, nullptr);
    const std::string elsewhere = temp_.file("elsewhere");
    // The new folder exists but is empty. Had the dialog looked for the archive there,
    // start_upload would fail.
    fs::create_directories(elsewhere);
    field->set_text(elsewhere.c_str());
    dialog->handle_code(LEAGUE_FILES_UPLOAD_DIALOG::ID_DESTINATION, field);
    EXPECT_EQ(dialog->destination, elsewhere);
    EXPECT_TRUE(dialog->start_upload());
    EXPECT_EQ(dialog->status(), "Please wait, uploading file...");

    // No server answers there: a box says so.
    database_->world->league_file_upload.port = test_support::LOCAL_FTP_SERVER::free_port();
    const size_t boxes = ui_.boxes.size();
    EXPECT_FALSE(dialog->upload_archive());
    ASSERT_EQ(ui_.boxes.size(), boxes + 1);
    EXPECT_EQ(ui_.boxes.back().title, "Error");
    EXPECT_EQ(ui_.boxes.back().text, "Could not connect to FTP server!");
}

// During the upload the progress box follows the transfer: its bar fills and its message names the archive's
// size, instead of staying at "Starting...".
TEST_F(LeagueUploadDialogTest, TheUploadsProgressBoxFollowsTheTransfer) {
    if (!test_support::LOCAL_FTP_SERVER::available()) GTEST_SKIP() << "pure-ftpd is not installed (or not root)";
    test_support::LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.start());
    server.give_to_user();
    TRANSFER_SETTINGS& record = database_->world->league_file_upload;
    record.host = "127.0.0.1";
    record.user = test_support::LOCAL_FTP_SERVER::USER;
    record.password = test_support::LOCAL_FTP_SERVER::PASSWORD;
    // The port is asked for once the server has started, and the whole record is filled before the
    // dialog opens.
    record.port = server.port();
    record.path = "/league";
    record.transfer_mode = 2;
    LEAGUE_FILES_UPLOAD_DIALOG* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->update_files_status());
    ASSERT_TRUE(dialog->run_create_archive());
    const std::string archive = folder(LEAGUE_FOLDER_IMPORT_EXPORT).get_file_path(dialog->archive_name.c_str());
    // Taken from the archive on disk, so the size in the last progress message is checked against
    // the real file.
    const auto size = static_cast<int32_t>(fs::file_size(archive));
    // Making the files and the archive has already used the recorder. It is emptied so that the
    // exact comparisons below see the upload alone.
    ui_.dialogs.clear();
    ui_.progress.clear();
    ui_.steps = 0;
    ASSERT_TRUE(dialog->start_upload());
    // A recorded window is its title, first message and number of steps, joined by bars.
    EXPECT_EQ(ui_.dialogs, (std::vector<std::string>{"Uploading file... (Hit ESC to cancel)|Starting...|100"}));
    EXPECT_TRUE(dialog->upload_archive());
    EXPECT_EQ(dialog->status(), "Archive file has been uploaded");
    // The window was opened with 100 steps, so 100 steps taken means the bar has filled
    // completely.
    EXPECT_EQ(ui_.steps, 100);
    ASSERT_FALSE(ui_.progress.empty());
    EXPECT_EQ(ui_.progress.back(), "Uploading " + std::string(get_file_size_string(size).c_str()));
    EXPECT_TRUE(fs::exists(server.home() + "/league/" + dialog->archive_name));
}

}  // namespace
