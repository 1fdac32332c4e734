// The team files on the FTP server: the general manager's upload, the commissioner's single import and the
// run over every team, against a local pure-ftpd, with a stand-in team file whose import answers as told.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "local_ftp_server.h"
#include "model/league/league.h"
#include "model/team/team_exchange_files.h"
#include "online/commissioner_automator.h"
#include "online/ftp_client.h"
#include "online/team_file_transfer.h"
#include "recording_ui.h"
#include "reports/templates_engine.h"
#include "small_world.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;

// What the stand-in import answers.
int16_t import_answer = 0;
int32_t refused_team = 0;  // this team's import answers 2 (a wrong date)
int32_t imports = 0;

// Writes the team id into the file's text, so a test can tell from the server copy whose export
// was uploaded.
bool fake_export(TEAM& team, const FOLDER& folder) {
    return write_file(folder.get_file_path(team_file_name(team.team_id).c_str()),
                      "team file of " + std::to_string(team.team_id));
}
// The file is looked at before the answers are: an empty read gives 1 whatever the test has set.
// An answer of 2 or 0 therefore means that content had reached the local folder first. For
// example, with refused_team at 2, team 2 without a file gives 1, and with a file 2.
int16_t fake_import(TEAM& team, const FOLDER& folder, std::string*) {
    ++imports;
    if (read_file(folder.get_file_path(team_file_name(team.team_id).c_str())).empty()) return 1;
    return team.team_id == refused_team ? int16_t{2} : import_answer;
}
// Handed over by address in SetUp, so it has to outlive each test; at namespace scope it lasts as
// long as the program.
const TEAM_FILE_EXCHANGE fake_exchange{&fake_export, &fake_import};

class TeamFileTransfer : public small_world::WORLD_FOLDERS {
protected:
    // A skip or a fatal failure here leaves out the test body, but GoogleTest still calls
    // TearDown, which must therefore cope with a setup that stopped early.
    void SetUp() override {
        if (!test_support::LOCAL_FTP_SERVER::available()) GTEST_SKIP() << "pure-ftpd is not installed (or the tests do not run as root)";
        // A fatal assertion inside a called function ends just that function. The macro ends this
        // SetUp as well, so nothing below runs on folders or a world that were not set up.
        ASSERT_NO_FATAL_FAILURE(WORLD_FOLDERS::SetUp());
        ASSERT_TRUE(server_.start());
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(db_, 0));
        // The arguments run month, year, day, hour, minute, second: 15 April 2010, 09:30:12. The
        // date cell test depends on this day.
        db_.world->current_date.set_date_time(4, 2010, 15, 9, 30, 12);
        install_team_file_exchange(&fake_exchange);
        install_ui_services(&ui_);
        // The options are one shared object, so they start from their defaults here and are reset
        // again in TearDown. Otherwise a setting of 1 or 2 from one test would decide what the
        // next one does with the server copy.
        ftp_client_options() = FTP_CLIENT_OPTIONS{};
        ftp_client_options().timeout_milliseconds = 5000;
        import_answer = 0;
        refused_team = 0;
        imports = 0;
        TRANSFER_SETTINGS& record = db_.world->team_file_transfer;
        record.host = "127.0.0.1";
        record.user = test_support::LOCAL_FTP_SERVER::USER;
        record.password = test_support::LOCAL_FTP_SERVER::PASSWORD;
        record.port = server_.port();
        record.path = "/teams";
        record.transfer_mode = 2;
        // The test process makes the folder itself, so handing it to the FTP login has to come
        // after the creation.
        fs::create_directories(server_.home() + "/teams");
        server_.give_to_user();
    }
    // The installed pointers are taken back first, because ui_ dies with the fixture. The world is
    // freed before the base class clears up, the reverse of the order in SetUp.
    void TearDown() override {
        install_team_file_exchange(nullptr);
        install_ui_services(nullptr);
        ftp_client_options() = FTP_CLIENT_OPTIONS{};
        db_.free_database();
        WORLD_FOLDERS::TearDown();
    }
    // The text must not be empty, or fake_import would answer 1 for this file. The ownership is
    // handed over again because the new file belongs to the test process.
    void put_on_server(const std::string& name) {
        ASSERT_TRUE(write_file(server_.home() + "/teams/" + name, "team file"));
        server_.give_to_user();
    }
    std::vector<std::string> server_files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(server_.home() + "/teams")) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives no fixed order; sorting lets callers compare the whole list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The result of the lookup is dereferenced at once, so the id must be one that the world
    // holds.
    TEAM& team(int32_t id) { return *db_.get_team(id); }

    test_support::LOCAL_FTP_SERVER server_;
    test_support::RECORDING_UI ui_;
    // The tests pass the same name to league() when they look for the world's local files.
    DATABASE db_{"Test.lg"};
};

TEST_F(TeamFileTransfer, UploadAndSingleImportKeepTheServerCopyUntilImported) {
    const EXCHANGE_MESSAGE sent = export_team_via_ftp(db_, team(1));
    EXPECT_EQ(sent.title, "Success");
    EXPECT_EQ(sent.text, "The file has been uploaded.");
    // The text is the one fake_export wrote, so the exported file itself arrived on the server and
    // not just some file of that name.
    EXPECT_EQ(read_file(server_.home() + "/teams/team_1.wexo"), "team file of 1");

    // Setting 2 renames the server copy after an import. It is switched on before the refused
    // import, so the unchanged name below shows that the renaming depends on success.
    ftp_client_options().handle_team_files_after_import = 2;
    import_answer = 2;
    const EXCHANGE_MESSAGE refused = import_team_file_from_server(db_, team(1));
    EXPECT_EQ(refused.title, "Error!");
    EXPECT_EQ(refused.text, "Team file has been loaded from the server, but not imported. It contains a wrong game date.");
    EXPECT_EQ(server_files(), std::vector<std::string>{"team_1.wexo"}) << "a failed import keeps the server copy";

    import_answer = 0;
    const EXCHANGE_MESSAGE done = import_team_file_from_server(db_, team(1));
    EXPECT_EQ(done.text, "Team file imported successfully!");
    // Asserted rather than expected, because the next line reads element 0, which an empty list
    // does not have.
    ASSERT_EQ(server_files().size(), 1u);
    // The pattern fixes the shape of the suffix, 8 digits, an underscore and 6 digits, but not the
    // time itself. The dots are escaped so that they match nothing but dots.
    EXPECT_TRUE(std::regex_match(server_files()[0], std::regex("team_1\\.wexo\\.imported_[0-9]{8}_[0-9]{6}")));

    put_on_server("team_2.wexo");
    ftp_client_options().handle_team_files_after_import = 1;
    EXPECT_EQ(import_team_file_from_server(db_, team(2)).title, "Done!");
    EXPECT_FALSE(fs::exists(server_.home() + "/teams/team_2.wexo"));
    EXPECT_FALSE(fs::exists(league("Test.lg", "import_export/team_2.wexo"))) << "setting 1 deletes the local file too";

    // No file for team 3 was ever put on the server, so this fails in the download and fake_import
    // has no part in it.
    const EXCHANGE_MESSAGE missing = import_team_file_from_server(db_, team(3));
    EXPECT_EQ(missing.text, "Could not import team file from FTP server.\nError -102: Download error");
    db_.world->team_file_transfer.password = "wrong";
    // A refused login is reported as a connect error, the same text stage as an unreachable
    // server.
    EXPECT_EQ(export_team_via_ftp(db_, team(1)).text, "Could not upload file. Error -201: Connect error");
}

TEST_F(TeamFileTransfer, RunOverEveryTeamShowsEachRow) {
    // Team 1's file only under a longer name, team 2's refused by its import, team 3's imported.
    put_on_server("team_1.wexo.imported_20100415_093012");
    put_on_server("team_2.wexo");
    put_on_server("team_3.wexo");
    TEAM_FILES_DOWNLOAD run(db_);
    // The rows are there before start() is called; the checks below need teams 1 to 3 among them.
    ASSERT_GE(run.rows().size(), 3u);
    ASSERT_TRUE(run.start());
    // Can be set after start(), because the answer is read when step() gets to the team's import.
    refused_team = 2;
    std::vector<std::string> errors;
    // A false step() means that one team failed, not that the run is over; loading() decides that.
    // The name and the error are read before the next step() moves on.
    while (run.loading()) {
        if (!run.step()) errors.push_back(run.team_name() + ": " + run.last_error());
    }
    EXPECT_EQ(errors.size(), run.rows().size() - 1) << "every team but the third fails";
    EXPECT_NE(std::find(errors.begin(), errors.end(), team(2).name.c_str() + std::string(": Could not load team file. Wrong date")),
              errors.end());
    EXPECT_EQ(run.status_line(), "FTP download complete.");
    // Keyed by team id so that the checks do not depend on the row order. A team without a row
    // would yield two empty strings and fail its comparison.
    std::map<int32_t, std::pair<std::string, std::string>> cells;
    for (const TEAM_FILE_ROW& row : run.rows()) cells[row.team_id] = {row.ftp_cell(), row.file_cell()};
    EXPECT_EQ(cells[1], std::make_pair(std::string("Not found"), std::string(" ")));
    // The two cells report separate stages: the download went well, the import of the downloaded
    // file did not.
    EXPECT_EQ(cells[2], std::make_pair(std::string("Loaded"), std::string("Wrong date")));
    EXPECT_EQ(cells[3], std::make_pair(std::string("Loaded"), std::string("Loaded")));
    FOLDER* settings = db_.get_folder(LEAGUE_FOLDER_SETTINGS);
    CALENDAR_DATE time;
    EXPECT_TRUE(read_team_status_time(*settings, 3, time)) << "an imported file's server time is kept";
    // Team 1 had no file under its exact name, so no server time was recorded for it.
    EXPECT_FALSE(read_team_status_time(*settings, 1, time));
    // The status file: the byte-order byte and the 7-byte date.
    EXPECT_EQ(read_file(league("Test.lg", "settings/" + team_status_file_name(3))).size(), 8u);
    EXPECT_TRUE(fs::exists(server_.home() + "/teams/team_3.wexo")) << "setting 0 keeps the server copy";
}

TEST_F(TeamFileTransfer, TheAutomatorFetchesEveryClubsFile) {
    put_on_server("team_3.wexo");
    // All steps are switched off first, so the log holds the work of the one step switched on
    // below.
    for (uint8_t& step : db_.world->automator_steps) step = 0;
    db_.world->automator_steps[AUTOMATOR_SERVER_IMPORT] = 1;
    AUTOMATOR_SERVICES services;
    services.save_world = [] { return true; };
    services.local_date = [] { return std::string("today"); };
    const AUTOMATOR_RUN run = run_automator(db_, services);
    EXPECT_NE(run.log.find("Successfully imported team " + std::string(team(3).name.c_str())), std::string::npos) << run.log;
    // A missing file is logged for its team and does not keep team 3 from being imported.
    EXPECT_NE(run.log.find("Error: Could not import team " + std::string(team(2).name.c_str())), std::string::npos);
    EXPECT_EQ(run.log.find("not available yet"), std::string::npos);
    // Each line names the club it is about.
    EXPECT_EQ(run.log.find("team  from server"), std::string::npos) << run.log;
    // Without a server the step stops the run.
    db_.world->team_file_transfer.port = test_support::LOCAL_FTP_SERVER::free_port();
    const AUTOMATOR_RUN refused = run_automator(db_, services);
    EXPECT_NE(refused.log.find("Error: Could not retrieve the team files from server. "), std::string::npos) << refused.log;
}

// "Upload status report to server" writes the run log so far as the status page and puts it on the report
// server; a server that cannot be reached is logged and the run goes on.
TEST_F(TeamFileTransfer, TheAutomatorUploadsTheStatusReport) {
    fs::create_directories(temp.file("custom/templates"));
    // Without overwrite_existing the copy throws when the target is already there.
    fs::copy_file(test_support::source_folder() + "/data/templates/online_league_status.tpl",
                  temp.file("custom/templates/online_league_status.tpl"), fs::copy_options::overwrite_existing);
    clear_templates();
    gs_game_database = &db_;  // the status page is written into the loaded world's folder
    for (uint8_t& step : db_.world->automator_steps) step = 0;
    db_.world->automator_steps[AUTOMATOR_STATUS_REPORT] = 1;
    TRANSFER_SETTINGS& record = db_.world->report_upload;
    // record is a reference, so this copies the whole login into report_upload. The new path on
    // the next line leaves the team file settings alone.
    record = db_.world->team_file_transfer;
    record.path = "/status";
    fs::create_directories(server_.home() + "/status");
    server_.give_to_user();
    AUTOMATOR_SERVICES services;
    services.save_world = [] { return true; };
    services.local_date = [] { return std::string("today"); };
    const AUTOMATOR_RUN run = run_automator(db_, services);
    EXPECT_TRUE(fs::exists(db_.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_os_path("online_league_status.html")));
    EXPECT_NE(run.log.find("Successfully uploaded the online league status report to /status"), std::string::npos)
        << run.log;
    const std::string page = read_file(server_.home() + "/status/online_league_status.html");
    // The page shows the line that announces its own upload, so that line has to be logged before
    // the page is written.
    EXPECT_NE(page.find("Starting to upload the online league status report..."), std::string::npos) << page;
    EXPECT_NE(page.find("Online league status, "), std::string::npos);
    EXPECT_EQ(run.log.find("not available yet"), std::string::npos);

    // Goes through the reference into the world's record, so the second run meets a port without a
    // server.
    record.port = test_support::LOCAL_FTP_SERVER::free_port();
    const AUTOMATOR_RUN refused = run_automator(db_, services);
    EXPECT_NE(refused.log.find("Error: could not upload the online league status report to /status. "), std::string::npos)
        << refused.log;
    // The closing mark is there despite the failed upload, whereas a failed server import stops
    // the run.
    EXPECT_NE(refused.log.find("(End of file)"), std::string::npos);
    clear_templates();
}

TEST_F(TeamFileTransfer, TeamDateCellColours) {
    TEAM_FILES_DOWNLOAD run(db_);
    ASSERT_FALSE(run.rows().empty());
    const TEAM_FILE_ROW& row = run.rows()[0];
    // The dates are set on the team while the row stays the same, so the cell has to read the
    // team's current date.
    TEAM& listed = team(row.team_id);
    bool red = false;
    EXPECT_EQ(run.team_date_cell(row, red), "None");
    EXPECT_TRUE(red);
    // Ten and a half hours before the world's time, yet red, while 08:00 on the 15th is not: the
    // calendar day counts, not the hours passed.
    listed.last_exchange_date.set_date_time(4, 2010, 14, 23, 0, 0);
    EXPECT_EQ(run.team_date_cell(row, red), "04/14/2010");
    EXPECT_TRUE(red);
    listed.last_exchange_date.set_date_time(4, 2010, 15, 8, 0, 0);
    EXPECT_EQ(run.team_date_cell(row, red), "04/15/2010");
    EXPECT_FALSE(red);
}

TEST(TeamFileListing, WholeNamesOnly) {
    const std::string listing =
        "-rw-r--r--    1 65534      nogroup             9 Apr 15 09:30 team_1.wexo.imported_20100415_093012\r\n"
        "-rw-r--r--    1 65534      nogroup             9 Apr 15 09:30 team_12.wexo\r\n";
    // The wanted name is just the beginning of the longer name in the first line, which must not
    // count as a match.
    EXPECT_FALSE(listing_names_file(listing, "team_1.wexo"));
    EXPECT_FALSE(listing_names_file(listing, "team_2.wexo"));
    EXPECT_TRUE(listing_names_file(listing, "team_12.wexo"));
    // A bare name ending in a plain line feed is accepted too, without the columns of a long
    // listing.
    EXPECT_TRUE(listing_names_file("team_7.wexo\n", "team_7.wexo"));
}

TEST(TeamFileTexts, ImportResults) {
    const std::string start = "Team file has been loaded from the server, but not imported. ";
    EXPECT_EQ(team_file_import_error_text(0), "");
    EXPECT_EQ(team_file_import_error_text(4), start + "It contains a wrong team id.");
    EXPECT_EQ(team_file_import_error_text(TEAM_FILE_OUTSIDE_ORGANISATION),
              start + "It names players, staff or offers outside its own organisation.");
    // A code without a text of its own falls back to the general sentence, which quotes the
    // number.
    EXPECT_EQ(team_file_import_error_text(999),
              start + "It is either corrupt, incomplete or has an old file format. The error code is 999.");
}

}  // namespace
