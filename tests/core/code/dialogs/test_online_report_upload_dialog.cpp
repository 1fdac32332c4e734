// The report creation and upload dialog without a window: its pages by mode, the league rows of the report
// set, the days field, the closing status, the copy, the upload time file and an upload run on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "database/database.h"
#include "dialogs/online_report_upload_dialog.h"
#include "dialogs/small_setting_dialogs.h"
#include "framework/progress_dialog.h"
#include "local_ftp_server.h"
#include "model/league/league.h"
#include "online/ftp_client.h"
#include "online/report_upload.h"
#include "recording_ui.h"
#include "report_templates.h"
#include "reports/report_sets.h"
#include "small_world.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;

// Sets up the same kind of temporary world for the report upload dialog, with helpers that point
// its settings at a local FTP server. Tests either drive the dialog through handle_code and
// frames, or call run_online_league_reports, which does the whole job in one call. Report settings
// live in files named after their set, so the tests load a separate REPORTS_SET to see what was
// really stored. The server tests skip themselves where the server is not installed.
class ReportUploadDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_database_ = gs_game_database;
        skin_holder().skin->reset();
        add_dialog_constants();
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}, std::pair{"$MYUSERDATA", "user"}}) {
            fs::create_directories(temp_.file(name));
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
            define_folder_macro(alias, folder);
        }
        fs::create_directories(temp_.file("custom/database/nation_flags"));
        install_ui_services(&ui_);
        database_ = std::make_unique<DATABASE>("Report League");
        // The wrapper passes a fatal failure in the helper on to SetUp, which would otherwise
        // carry on with an incomplete world.
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*database_, 0));
        gs_game_database = database_.get();
    }
    void TearDown() override {
        // Dialogs are closed first, while their world and the UI services still exist.
        wm_close_all_dialogs();
        install_ui_services(nullptr);
        // The FTP client's options are shared by the process, so they go back to their defaults
        // and one test's upload cannot affect the next.
        ftp_client_options() = FTP_CLIENT_OPTIONS{};
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        database_.reset();
        UI_TEST::TearDown();
        gs_game_database = saved_database_;
    }
    // Mode 2 opens the almanac's settings and other values open the report upload dialog. Dialogs
    // opened earlier are closed here, so pointers to them must not be used after this call. The
    // result is null when the top window is of another type.
    FTP_UPLOAD_DIALOG* open(int32_t mode) {
        wm_close_all_dialogs();
        if (mode == 2) {
            EXPECT_TRUE(open_almanac_report_settings_dialog());
        } else {
            EXPECT_TRUE(open_report_upload_dialog());
        }
        frame();
        return dynamic_cast<FTP_UPLOAD_DIALOG*>(wm_newest_visible_top_level());
    }
    // The whole label has to match; a part of its text is not enough.
    static bool has(const std::vector<std::string>& labels, const std::string& text) {
        return std::find(labels.begin(), labels.end(), text) != labels.end();
    }
    const FOLDER& folder(LEAGUE_FOLDER which) { return *database_->get_folder(which); }
    // The report upload settings pointed at the local server's "/web" folder.
    void upload_to(const test_support::LOCAL_FTP_SERVER& server) {
        // A reference into the world's own record, so the settings take effect without a further
        // store. The server must already be running, because its port is read here.
        TRANSFER_SETTINGS& record = database_->world->report_upload;
        record.host = "127.0.0.1";
        record.user = test_support::LOCAL_FTP_SERVER::USER;
        record.password = test_support::LOCAL_FTP_SERVER::PASSWORD;
        record.port = server.port();
        record.path = "/web";
        record.transfer_mode = 2;
    }

    // The local server started and named by the report upload settings, the shipped templates, and the online
    // league's set with its upload mode.
    void serve_the_online_set(test_support::LOCAL_FTP_SERVER& server, uint8_t as_archive) {
        // The assertions in this helper end only the helper, so its callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(server.start());
        server.give_to_user();
        upload_to(server);
        test_support::install_shipped_report_templates(*database_);
        REPORTS_SET set;
        // The set is loaded before it is saved, so only the upload mode changes: 1 sends one
        // archive, 0 sends file by file.
        ASSERT_TRUE(set.load_settings("reports_set_online_league"));
        set.upload_as_archive = as_archive;
        ASSERT_TRUE(set.save_settings());
    }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    std::unique_ptr<DATABASE> database_;
    DATABASE* saved_database_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
};

TEST_F(ReportUploadDialogTest, ThePagesFollowTheMode) {
    FTP_UPLOAD_DIALOG* dialog = open(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Create Reports & FTP Upload");
    EXPECT_EQ(dialog->width, 900);
    EXPECT_EQ(dialog->height, 640);
    EXPECT_STREQ(dialog->button_of_kind(BUTTON_POSITIVE)->get_text(), "Next page");
    EXPECT_NE(dialog->widget(FTP_UPLOAD_DIALOG::ID_DAYS), nullptr);
    EXPECT_NE(dialog->widget(FTP_UPLOAD_DIALOG::ID_CREATE_REPORTS), nullptr);
    EXPECT_EQ(dialog->widget(FTP_UPLOAD_DIALOG::ID_UPLOAD_MODE), nullptr);
    // "Select reports" opens the set's profile in its editor, over the dialog.
    EXPECT_EQ(dialog->handle_code(FTP_UPLOAD_DIALOG::ID_SELECT_REPORTS, nullptr), 0);
    frame(2);
    // The editor has to be the top window here. It is closed and given two frames below before the
    // dialog is used again.
    auto* editor = dynamic_cast<EDIT_PROFILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(std::string(editor->get_title_label()->get_text()), "Edit Profile '" + dialog->set_name + "'");
    EXPECT_FALSE(editor->check_boxes.empty());
    editor->close(true);
    frame(2);
    // The upload page; its buttons wait for the reports.
    EXPECT_EQ(dialog->handle_code(FTP_UPLOAD_DIALOG::ID_POSITIVE, nullptr), 0);
    frame();
    EXPECT_EQ(dialog->page, 1);
    EXPECT_STREQ(dialog->button_of_kind(BUTTON_POSITIVE)->get_text(), "Previous page");
    auto* upload = dynamic_cast<WM_BUTTON*>(dialog->widget(FTP_UPLOAD_DIALOG::ID_UPLOAD_FILES));
    ASSERT_NE(upload, nullptr);
    // No reports have been created in this test, so the upload button is present but disabled.
    EXPECT_EQ(upload->enabled, 0);
    EXPECT_TRUE(has(dialog->labels, "Folder to copy files into: (not set)"));
    // "Close" while nothing runs.
    EXPECT_EQ(dialog->handle_code(FTP_UPLOAD_DIALOG::ID_NEGATIVE, nullptr), 4);
    EXPECT_EQ(dialog->status(), "Upload canceled.");

    // The online league's settings: no page switch, no "Create Reports", the upload mode may be toggled.
    wm_close_all_dialogs();
    // Opened directly, because the open helper covers only the upload dialog and the almanac's
    // settings.
    ASSERT_TRUE(open_report_upload_settings_dialog());
    frame();
    // The earlier dialog has been closed, so the pointer is fetched anew.
    dialog = dynamic_cast<FTP_UPLOAD_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->widget(FTP_UPLOAD_DIALOG::ID_DAYS), nullptr);
    EXPECT_EQ(dialog->widget(FTP_UPLOAD_DIALOG::ID_CREATE_REPORTS), nullptr);
    EXPECT_NE(dialog->widget(FTP_UPLOAD_DIALOG::ID_UPLOAD_MODE), nullptr);
    EXPECT_STREQ(dialog->button_of_kind(BUTTON_POSITIVE)->get_text(), "Save settings");

    // The almanac's settings: no days field, no page switch, no "Create Reports"; "Save settings" keeps them.
    dialog = open(2);
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Create Almanac Reports - Settings");
    EXPECT_EQ(dialog->widget(FTP_UPLOAD_DIALOG::ID_DAYS), nullptr);
    EXPECT_EQ(dialog->widget(FTP_UPLOAD_DIALOG::ID_CREATE_REPORTS), nullptr);
    EXPECT_EQ(dialog->widget(FTP_UPLOAD_DIALOG::ID_UPLOAD_MODE), nullptr);
    dialog->handle_code(FTP_UPLOAD_DIALOG::ID_LEVEL, nullptr);
    // The code that turned the page before now returns 4, the same value as "Close", and the page
    // stays at 0.
    EXPECT_EQ(dialog->handle_code(FTP_UPLOAD_DIALOG::ID_POSITIVE, nullptr), 4);
    EXPECT_EQ(dialog->page, 0);
    REPORTS_SET saved;
    // The almanac has a set of its own, stored under another name than the online league's, so
    // saving one leaves the other as it was.
    ASSERT_TRUE(saved.load_settings("reports_set_season_almanac"));
    EXPECT_EQ(saved.report_level, 0);
}

TEST_F(ReportUploadDialogTest, TheDaysFieldTakesZeroTo5000) {
    FTP_UPLOAD_DIALOG* dialog = open(0);
    ASSERT_NE(dialog, nullptr);
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(dialog->widget(FTP_UPLOAD_DIALOG::ID_DAYS));
    ASSERT_NE(field, nullptr);
    // 7 is the default for a world without stored report settings.
    EXPECT_STREQ(field->get_text(), "7");
    // Numbers out of range become 0 instead of the nearest limit: "6000" gives 0, not 5000.
    for (const auto& [typed, kept] : {std::pair{"6000", 0}, std::pair{"-3", 0}, std::pair{"45", 45}}) {
        field->set_text(typed);
        dialog->handle_code(FTP_UPLOAD_DIALOG::ID_DAYS, field);
        EXPECT_EQ(dialog->days, kept) << typed;
    }
    // Stored explicitly and read back through a second REPORTS_SET, so the 45 comes from the file
    // and not from the dialog's memory.
    dialog->store_settings();
    REPORTS_SET saved;
    ASSERT_TRUE(saved.load_settings("reports_set_online_league"));
    EXPECT_EQ(saved.days_back, 45);
}

TEST_F(ReportUploadDialogTest, ALeagueNewToTheSetShowsEveryColumnButHistory) {
    FTP_UPLOAD_DIALOG* dialog = open(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(has(dialog->labels, "Select All"));
    // "None" of the teams column, saved with two leagues.
    EXPECT_EQ(dialog->handle_code(400, nullptr), 5);
    dialog->store_settings();
    auto* league = new LEAGUE;
    league->league_id = 3;
    league->name = "League 3";
    league->abbr = "L3";
    database_->world->leagues.add(league);
    dialog = open(0);
    ASSERT_NE(dialog, nullptr);
    // Two entries come from the stored set and one is added for the league it did not know. Fatal,
    // since the loop below relies on three rows.
    ASSERT_EQ(dialog->set->entries.size(), 3u);
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t column = 1; column <= 7; ++column) {
            // A box's id is 600 plus 100 for each row plus the column: row 0, column 1 is 601 and
            // row 2, column 7 is 807.
            auto* box = dynamic_cast<WM_CHECK_BOX*>(dialog->widget(600 + 100 * row + column));
            ASSERT_NE(box, nullptr);
            // Column 7, the history, is off in all rows. Column 1 is off in rows 0 and 1, where
            // "None" was stored, and on in row 2, the new league. The columns between are on
            // everywhere.
            const bool expected = column == 7 ? false : (column == 1 ? row == 2 : true);
            EXPECT_EQ(box->is_checked(), expected) << row << "/" << column;
        }
    }
}

TEST_F(ReportUploadDialogTest, TheCopyAndTheUploadTimeFile) {
    FTP_UPLOAD_DIALOG* dialog = open(0);
    ASSERT_NE(dialog, nullptr);
    // The dialog copies what this list names. The letter before the tab picks the folder: c stands
    // for the teams folder and b, used further down, for the leagues folder.
    ASSERT_TRUE(write_file(folder(LEAGUE_FOLDER_IMPORT_EXPORT).get_file_path("reports_set_online_league_files.txt"),
                           "c\tteam.html\n"));
    ASSERT_TRUE(write_file(folder(LEAGUE_FOLDER_HTML_TEAMS).get_file_path("team.html"), "team"));
    // A copy folder that does not exist gets nothing, and no folder is made.
    dialog->set_copy_folder(temp_.file("nowhere"));
    dialog->copy_files_now();
    EXPECT_FALSE(fs::exists(temp_.file("nowhere")));
    fs::create_directories(temp_.file("copy"));
    dialog->set_copy_folder(temp_.file("copy"));
    dialog->copy_files_now();
    EXPECT_EQ(read_file(temp_.file("copy/teams/team.html")), "team");
    // The list names no history page, yet the folder is there: the copy lays out the site's
    // folders whether or not they receive a file.
    EXPECT_TRUE(fs::is_directory(temp_.file("copy/history")));
    // A longer list is copied under the progress window "Copy files", which names every 20th file.
    std::string list;
    for (int32_t i = 0; i < 45; ++i) {
        const std::string name = "page_" + std::to_string(i) + ".html";
        // Each page contains its own name, so a mix-up between files would show when one is read
        // back.
        ASSERT_TRUE(write_file(folder(LEAGUE_FOLDER_HTML_LEAGUES).get_file_path(name.c_str()), name));
        list += "b\t" + name + "\n";
    }
    ASSERT_TRUE(write_file(folder(LEAGUE_FOLDER_IMPORT_EXPORT).get_file_path("reports_set_online_league_files.txt"), list));
    // The recorder is emptied because the lists below are compared exactly. The count of closed
    // windows is only noted, so the check is for one more.
    ui_.dialogs.clear();
    ui_.progress.clear();
    const int32_t closed = ui_.closed;
    dialog->copy_files_now();
    // The window gets 2 steps, which is 45 / 20 without the remainder, and the two messages come
    // at files 20 and 40.
    EXPECT_EQ(ui_.dialogs, (std::vector<std::string>{"Copy files|Copying file...|2"}));
    EXPECT_EQ(ui_.progress, (std::vector<std::string>{"Copying file 20 out of 45...", "Copying file 40 out of 45..."}));
    EXPECT_EQ(ui_.closed, closed + 1);
    // The last page comes after the final message at file 40, which shows that the remaining five
    // files are copied too.
    EXPECT_EQ(read_file(temp_.file("copy/leagues/page_44.html")), "page_44.html");

    const std::string time_file = folder(LEAGUE_FOLDER_SETTINGS).get_file_path(REPORT_UPLOAD_TIME_FILE);
    dialog->handle_code(FTP_UPLOAD_DIALOG::ID_LOG_DATE, nullptr);
    EXPECT_EQ(fs::file_size(time_file), 8u);  // the order byte and the 7-byte date
    dialog->handle_code(FTP_UPLOAD_DIALOG::ID_RESET_DATE, nullptr);
    // Resetting removes the file itself, so no logged time is left to compare images with.
    EXPECT_FALSE(fs::exists(time_file));
    EXPECT_EQ(ui_.boxes.back().text, "Fenwold Baseball reset the date & time flag. Your next upload will contain all image files.");
}

TEST_F(ReportUploadDialogTest, AnUploadRunsOneLinePerFrameAndEndsWithItsCount) {
    if (!test_support::LOCAL_FTP_SERVER::available()) GTEST_SKIP() << "pure-ftpd is not installed (or not root)";
    test_support::LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.start());
    server.give_to_user();
    upload_to(server);
    // Three lines, of which the middle one has a letter that belongs to no folder. It is counted
    // as an error and does not stop the upload: 2 files sent and 1 error make up the 3.
    ASSERT_TRUE(write_file(folder(LEAGUE_FOLDER_IMPORT_EXPORT).get_file_path("reports_set_online_league_files.txt"),
                           "a\tindex.html\nq\tunknown.html\nc\tteam.html\n"));
    ASSERT_TRUE(write_file(folder(LEAGUE_FOLDER_HTML).get_file_path("index.html"), "index"));
    ASSERT_TRUE(write_file(folder(LEAGUE_FOLDER_HTML_TEAMS).get_file_path("team.html"), "team"));
    FTP_UPLOAD_DIALOG* dialog = open(0);
    ASSERT_NE(dialog, nullptr);
    // Set by hand, so that the upload page can be used without creating real reports first.
    dialog->reports_created = true;
    dialog->handle_code(FTP_UPLOAD_DIALOG::ID_POSITIVE, nullptr);
    frame();
    dialog->handle_code(FTP_UPLOAD_DIALOG::ID_UPLOAD_FILES, nullptr);
    // The upload does not start within the click; after four frames it has to be under way.
    frame(4);
    EXPECT_TRUE(dialog->upload().uploading());
    // One line is handled per frame, so three lines fit well within 20. The limit keeps a stuck
    // upload from hanging the test, and the status check then fails.
    for (int32_t i = 0; i < 20 && dialog->upload().uploading(); ++i) frame();
    EXPECT_EQ(dialog->status(), "Uploaded 2 files, out of 3, with 1 errors");
    // The settings name "/web" and the upload adds the html folder with its subfolders below it.
    EXPECT_EQ(read_file(server.home() + "/web/html/teams/team.html"), "team");
}

TEST_F(ReportUploadDialogTest, TheAutomatorsStepCreatesAndUploadsTheReports) {
    if (!test_support::LOCAL_FTP_SERVER::available()) GTEST_SKIP() << "pure-ftpd is not installed (or not root)";
    test_support::LOCAL_FTP_SERVER server;
    // As one archive (the file-by-file road is the dialog's test above).
    ASSERT_NO_FATAL_FAILURE(serve_the_online_set(server, 1));
    // The game's name becomes the start of the archive's name, "Report Game_reports.tar.gz", which
    // is looked for on the server below.
    database_->set_game_name("Report Game");
    std::string status;
    // No dialog is opened by the test. The call returns once creation and upload are over, and its
    // closing message comes back through the status argument.
    const bool done = run_online_league_reports(status);
    EXPECT_TRUE(done) << status;
    const std::string list = read_file(folder(LEAGUE_FOLDER_IMPORT_EXPORT).get_file_path("reports_set_online_league_files.txt"));
    EXPECT_FALSE(list.empty()) << status;
    EXPECT_EQ(status, "Archive file has been uploaded");
    // The upload runs under its progress window, the archive's transfer under its own.
    const auto shown = [this](const std::string& dialog) {
        return std::find(ui_.dialogs.begin(), ui_.dialogs.end(), dialog) != ui_.dialogs.end();
    };
    // Two windows with different step counts: the outer one has 0 steps, while the archive's
    // transfer has 100 for its bar.
    EXPECT_TRUE(shown("Uploading files... (Hit ESC to cancel)|Connecting to FTP server....|0"));
    EXPECT_TRUE(shown("Uploading file...|Starting...|100"));
    EXPECT_FALSE(ui_.dialog_open);
    // On the site: the archive is named after the game, its members lie where the league's folders hold them.
    const std::string archive = server.home() + "/web/Report Game_reports.tar.gz";
    ASSERT_TRUE(fs::exists(archive)) << status;
    test_support::TEMP_FOLDER site;
    // The quotes are needed because the archive's name contains a space. A result of 0 means that
    // tar unpacked everything.
    ASSERT_EQ(std::system(("tar -xzf '" + archive + "' -C '" + site.path() + "'").c_str()), 0);
    // Inside the archive the pages lie under news/html, unlike the upload file by file, which puts
    // them in html directly below the site's folder.
    EXPECT_TRUE(fs::exists(site.file("news/html/index.html")));
    EXPECT_TRUE(fs::is_directory(site.file("news/html/leagues")));
    EXPECT_FALSE(fs::exists(site.file("html")));
}

// Escape during the automator's upload file by file ends it after the current file: the automator hears
// "Upload cancelled".
struct ESCAPING_UI : test_support::RECORDING_UI {
    // Escape is typed once the upload's progress window is up (the reports before it run to their end).
    void show_progress_dialog(const char* title, const char* message, int32_t steps, bool flag) override {
        RECORDING_UI::show_progress_dialog(title, message, steps, flag);
        // Finding the text at position 0 tests for a beginning, so the rest of the title does not
        // matter. The archive's window, "Uploading file...", does not match.
        if (std::string(title).rfind("Uploading files...", 0) == 0) armed = true;
    }
    // Once armed, the answer stays yes for the rest of the run, as if Escape were held down.
    bool progress_cancel_requested() override { return armed; }
    bool armed = false;
};

TEST_F(ReportUploadDialogTest, TheAutomatorsUploadFileByFileStopsAtEscape) {
    if (!test_support::LOCAL_FTP_SERVER::available()) GTEST_SKIP() << "pure-ftpd is not installed (or not root)";
    test_support::LOCAL_FTP_SERVER server;
    // Mode 0 sends file by file, which gives the upload a point between two files at which to
    // notice the cancel.
    ASSERT_NO_FATAL_FAILURE(serve_the_online_set(server, 0));
    ESCAPING_UI escaping;
    install_ui_services(&escaping);
    std::string status;
    const bool done = run_online_league_reports(status);
    // The fixture's recorder goes back in before the checks and before TearDown, so nothing keeps
    // using the local object after the test.
    install_ui_services(&ui_);
    // A cancelled upload still returns true; only the status text tells it apart from a finished
    // one.
    EXPECT_TRUE(done);
    EXPECT_EQ(status, "Upload cancelled");
    EXPECT_NE(std::find(escaping.dialogs.begin(), escaping.dialogs.end(),
                        "Uploading files... (Hit ESC to cancel)|Connecting to FTP server....|0"),
              escaping.dialogs.end());
    EXPECT_FALSE(escaping.dialog_open);
}

// The recording services with the program's own progress window: it stands on top of the dialog and takes
// the frames' input, as on screen.
struct WINDOW_PROGRESS_UI : test_support::RECORDING_UI {
    // Records the call and then opens the real window. The leading colons on the second call
    // matter: without them the name would mean this member, which would call itself without end.
    // The other forwarding methods need them for the same reason.
    void show_progress_dialog(const char* title, const char* message, int32_t steps, bool flag) override {
        RECORDING_UI::show_progress_dialog(title, message, steps, flag);
        ::show_progress_dialog(title, message, steps, flag);
    }
    void set_progress_message(const char* text) override {
        RECORDING_UI::set_progress_message(text);
        ::set_progress_message(text);
    }
    void step_progress_dialog() override {
        RECORDING_UI::step_progress_dialog();
        ::step_progress_dialog();
    }
    void close_progress_dialog() override {
        RECORDING_UI::close_progress_dialog();
        ::close_progress_dialog();
    }
    bool progress_cancel_requested() override { return progress_dialog_cancel_requested(); }
    // The step is handed to the real progress window, which runs it as frames go by. The transfer
    // therefore advances only while the test keeps calling frame.
    void run_under_progress(std::function<bool()> step) override { set_progress_task(std::move(step)); }
};

// The report fixture with real progress windows. The base SetUp installs its own recorder first
// and this class replaces it, so its tests have to read window_ui_ and not ui_.
class OutputsReportUpload : public ReportUploadDialogTest {
protected:
    void SetUp() override {
        ReportUploadDialogTest::SetUp();
        install_ui_services(&window_ui_);
    }
    // A progress window left over from a failed test is closed before the base class removes the
    // dialogs and services it stands on.
    void TearDown() override {
        ::close_progress_dialog();
        ReportUploadDialogTest::TearDown();
    }
    WINDOW_PROGRESS_UI window_ui_;
};

TEST_F(OutputsReportUpload, TheArchiveGoesUpUnderTheProgressWindowAndTheDialogCanBeClosedAfter) {
    if (!test_support::LOCAL_FTP_SERVER::available()) GTEST_SKIP() << "pure-ftpd is not installed (or not root)";
    test_support::LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.start());
    server.give_to_user();
    upload_to(server);
    // The content is compared whole with the server's copy at the end, so a block lost or repeated
    // in the transfer would show.
    const std::string archive(300000, 'z');
    ASSERT_TRUE(write_file(folder(LEAGUE_FOLDER_IMPORT_EXPORT).get_file_path("League_reports.tar.gz"), archive));
    FTP_UPLOAD_DIALOG* dialog = open(0);
    ASSERT_NE(dialog, nullptr);
    // This flag, the archive's name and archive_created are set by hand, standing in for the
    // creation steps. The file written above is then what the upload button sends.
    dialog->reports_created = true;
    dialog->handle_code(FTP_UPLOAD_DIALOG::ID_POSITIVE, nullptr);
    frame();
    dialog->archive_name = "League_reports.tar.gz";
    dialog->archive_created = true;
    dialog->handle_code(FTP_UPLOAD_DIALOG::ID_UPLOAD_ARCHIVE, nullptr);
    // The start counter, then the progress window on top; the transfer goes on by its frames.
    bool covered = false;
    // The first four frames run unconditionally, because the progress window is not there yet.
    // After that the loop lasts as long as the window does, up to 20 frames in all.
    for (int32_t i = 0; i < 20 && (i < 4 || current_progress_dialog != nullptr); ++i) {
        frame();
        // Once true it stays true: the window has to be on top in at least one frame, not in all
        // of them.
        covered = covered || wm_newest_visible_top_level() == current_progress_dialog;
    }
    EXPECT_TRUE(covered);
    // The window has to be gone by itself at this point; if the loop ended at its limit of 20
    // frames instead, this check fails.
    EXPECT_EQ(current_progress_dialog, nullptr);
    EXPECT_EQ(read_file(server.home() + "/web/League_reports.tar.gz"), archive);
    EXPECT_EQ(dialog->status(), "Archive file has been uploaded");
    EXPECT_NE(std::find(window_ui_.dialogs.begin(), window_ui_.dialogs.end(), "Uploading file...|Starting...|100"),
              window_ui_.dialogs.end());
    // The dialog is on top again and its "Close" closes it.
    frame(2);
    // Fatal, since pressing "Close" proves nothing while another window still covers the dialog.
    ASSERT_EQ(wm_newest_visible_top_level(), dialog);
    EXPECT_EQ(dialog->button_of_kind(BUTTON_NEGATIVE)->enabled, 1);
    // The button itself is pressed here instead of passing its code, and 4 is the value that
    // closes the dialog.
    EXPECT_EQ(dialog->press_button(BUTTON_NEGATIVE), 4);
}

}  // namespace
