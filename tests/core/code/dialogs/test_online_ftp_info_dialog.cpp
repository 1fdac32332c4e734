// The online league's options dialog without a window: the two forms, edits stored as the fields want them,
// the connection test's box, the key and preferences on "Close" and the commissioner's account data files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "database/account_data_files.h"
#include "database/database.h"
#include "dialogs/online_ftp_info_dialog.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/text_box.h"
#include "recording_ui.h"
#include "small_world.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_menu.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/config_file.h"
#include "zirk/folder.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

namespace fs = std::filesystem;

// Fixture with one online league built from the small world, whose first human manager is the
// current one. Whether he has commissioner rights decides which of the two forms the dialog
// builds. Settings go to the league's "db.cfg" and account files below the temporary folder, and
// ui_ collects the message boxes that go through the UI services.
class FtpInfoDialogTest : public ui_test::UI_TEST {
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
        install_ftp_info_dialog();
        database_ = std::make_unique<DATABASE>("Online League");
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*database_, 0));
        // Opened on "db.cfg" in the league's settings folder and attached to the database, so
        // db_cfg reads the same object that the tests change and the dialog uses.
        database_->league_settings = new CONFIG_FILE(*database_->get_folder(LEAGUE_FOLDER_SETTINGS), "db.cfg", true);
        // Points into the database and is not owned here; it is valid only until TearDown resets
        // database_.
        manager_ = database_->human_managers.get_as<HUMAN_MANAGER>(0);
        database_->current_human_manager = manager_;
        gs_game_database = database_.get();
    }
    void TearDown() override {
        // The dialogs work on the league, so they are closed while it still exists. The services
        // are taken out before ui_, a member, is destroyed.
        wm_close_all_dialogs();
        set_frame_dialog_opener(36, nullptr);
        install_ui_services(nullptr);
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        database_.reset();
        UI_TEST::TearDown();
        gs_game_database = saved_database_;
    }
    FTP_INFO_DIALOG* open_dialog(bool commissioner) {
        // The rights are set before the dialog is opened, because the form is chosen when it is
        // built. Dialogs from an earlier call are closed, so a pointer returned before must not be
        // used after this. The result is null when the newest visible window is not this dialog.
        manager_->set_commissioner_rights(commissioner);
        wm_close_all_dialogs();
        EXPECT_TRUE(open_frame_dialog(36));
        frame();
        return dynamic_cast<FTP_INFO_DIALOG*>(wm_newest_visible_top_level());
    }
    // Types the text into the field of the id as the user does (the field reports each change).
    void type(FTP_INFO_DIALOG& dialog, int32_t id, const std::string& text) {
        // The cast fails for an id that is not on the current form as well as for one that is no
        // text field, and the message then names the id.
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(dialog.widget(id));
        ASSERT_NE(field, nullptr) << id;
        field->set_text(text.c_str());
        dialog.handle_code(id, field);
    }
    void tick(FTP_INFO_DIALOG& dialog, int32_t id) {
        auto* box = dynamic_cast<WM_CHECK_BOX*>(dialog.widget(id));
        ASSERT_NE(box, nullptr) << id;
        // Turns the box over and does not set a given state, so two calls bring it back to where
        // it was.
        box->set_checked(!box->is_checked());
        dialog.handle_code(id, box);
    }
    // A key that is not there gives "(missing)", which a failed comparison then shows as something
    // other than an empty value.
    std::string db_cfg(const char* key) {
        ZIRK_STRING value;
        return database_->league_settings->get_string(key, value) ? value.c_str() : "(missing)";
    }
    // The whole caption has to match, not a part of it.
    static bool has(const std::vector<std::string>& labels, const std::string& text) {
        return std::find(labels.begin(), labels.end(), text) != labels.end();
    }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    std::unique_ptr<DATABASE> database_;
    HUMAN_MANAGER* manager_ = nullptr;
    DATABASE* saved_database_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
};

TEST_F(FtpInfoDialogTest, EachManagerSeesOnlyHisOwnForm) {
    FTP_INFO_DIALOG* dialog = open_dialog(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Online League FTP Options");
    EXPECT_EQ(dialog->width, 500);
    EXPECT_EQ(dialog->height, 420);
    for (const char* shown : {"Import Account Data File", "General Manager's Key", "Check Account Data File",
                              "If possible, use HTML instead of FTP to download the league file", "FTP Mode"})
        EXPECT_TRUE(has(dialog->labels, shown)) << shown;
    for (const char* hidden : {"League File Upload Options", "E-mail Options", "Host & Port"})
        EXPECT_FALSE(has(dialog->labels, hidden)) << hidden;
    // The key field holds the default key, which "db.cfg" now holds too.
    EXPECT_STREQ(dynamic_cast<WM_TEXT_EDIT*>(dialog->widget(FTP_INFO_DIALOG::ID_KEY))->get_text(),
                 ACCOUNTS_DEFAULT_GENERAL_MANAGERS_KEY);
    // Nothing was typed or closed yet, so opening the dialog is enough to store the default key.
    EXPECT_EQ(db_cfg("key_gms"), ACCOUNTS_DEFAULT_GENERAL_MANAGERS_KEY);

    dialog = open_dialog(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->width, 600);
    for (const char* shown : {"League File Upload Options", "League File Download Options", "Report Upload Options",
                              "Team File Transfer Options", "E-mail Options", "SMTP Port", "Open League Settings Folder"})
        EXPECT_TRUE(has(dialog->labels, shown)) << shown;
    EXPECT_FALSE(has(dialog->labels, "General Manager's Key"));
    // The download record shows its connection rows only while it uses FTP.
    EXPECT_EQ(dialog->widget(620), nullptr);
    // Only the connection rows depend on FTP; this widget of the same record is there without it.
    // Ticking 628 sets the record's flag to 1, and the rows are looked up again after a frame.
    EXPECT_NE(dialog->widget(627), nullptr);
    tick(*dialog, 628);
    frame();
    EXPECT_NE(dialog->widget(620), nullptr);
    EXPECT_EQ(database_->world->league_file_download.flag, 1);
}

TEST_F(FtpInfoDialogTest, EditsAreStoredAsTheFieldsWantThem) {
    FTP_INFO_DIALOG* dialog = open_dialog(true);
    ASSERT_NE(dialog, nullptr);
    WORLD& world = *database_->world;
    // Capitals become small letters and the slash at the end goes: "Ftp.Example/" is stored as
    // "ftp.example".
    type(*dialog, 600, "Ftp.Example/");
    EXPECT_STREQ(world.league_file_upload.host.c_str(), "ftp.example");
    // The backslash in the text becomes a slash and the path gets one in front: web\reports is
    // stored as "/web/reports".
    type(*dialog, 645, "web\\reports");
    EXPECT_STREQ(world.report_upload.path.c_str(), "/web/reports");
    type(*dialog, 663, "2121");
    EXPECT_EQ(world.team_file_transfer.port, 2121);
    auto* modes = dynamic_cast<WM_LIST_BOX*>(dialog->widget(609));
    ASSERT_NE(modes, nullptr);
    std::vector<std::string> captions;
    // The list gives only the caption of its selected item, so each one is selected in turn. No
    // code is sent to the dialog during this walk.
    for (int32_t i = 0; i < modes->item_count; ++i) {
        modes->select_index(i, true);
        captions.emplace_back(modes->get_text());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Active; Standard FTP", "Active; Secure FTP (SSL)",
                                                  "Active; Secure FTP (TSL)", "Passive; Standard FTP",
                                                  "Passive; Secure FTP (SSL)", "Passive; Secure FTP (TSL)"}));
    // Six rows hold two transfer modes with three kinds of security each. Row 4 is the second row
    // of the second group, "Passive; Secure FTP (SSL)", and is stored as transfer mode 2 with
    // security mode 1.
    modes->select_index(4, true);
    dialog->handle_code(609, modes);
    EXPECT_EQ(world.league_file_upload.transfer_mode, 2);
    EXPECT_EQ(world.league_file_upload.security_mode, 1);
    // "Use SSL" sets the port to 465 and shows it; unticking keeps it.
    tick(*dialog, FTP_INFO_DIALOG::ID_USE_SSL);
    EXPECT_EQ(world.smtp_port, 465);
    EXPECT_STREQ(dynamic_cast<WM_TEXT_EDIT*>(dialog->widget(554))->get_text(), "465");
    tick(*dialog, FTP_INFO_DIALOG::ID_USE_SSL);
    EXPECT_EQ(world.smtp_port, 465);
    // The fields take at most what the account data files keep; saving refuses a longer text by its name.
    type(*dialog, 640, std::string(86, 'h'));
    // 86 characters were typed and 85 arrived.
    EXPECT_EQ(world.report_upload.host.get_length(), 85);
    // Written to the world past the field, since the field itself would cut the text and the check
    // on saving would have nothing to refuse.
    world.report_upload.host = std::string(86, 'h').c_str();
    ui_.boxes.clear();
    // "Close" answers 4 here just as it does after a good save, so the box and the absent
    // commissioner file are what show the refusal.
    EXPECT_EQ(dialog->handle_code(FTP_INFO_DIALOG::ID_CLOSE, nullptr), 4);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].title, "Error!");
    EXPECT_EQ(ui_.boxes[0].text, "Report upload: host is longer than 85 characters and cannot be saved.");
    EXPECT_FALSE(database_->get_folder(LEAGUE_FOLDER_SETTINGS)->file_exists(ACCOUNTS_COMMISSIONER_FILE));
}

TEST_F(FtpInfoDialogTest, TheConnectionTestReportsInItsBox) {
    FTP_INFO_DIALOG* dialog = open_dialog(true);
    ASSERT_NE(dialog, nullptr);
    // The address of the machine itself, so the test needs no network.
    type(*dialog, 660, "127.0.0.1");
    type(*dialog, 663, "1");  // nothing listens there
    // Emptied so that the count of 1 below covers only what this test button raises.
    ui_.boxes.clear();
    dialog->handle_code(666, dialog->widget(666));
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].title, "FTP Connection");
    EXPECT_EQ(ui_.boxes[0].text, "FTP connection test completed.\n\nFenwold Baseball could not connect to 127.0.0.1.");
    EXPECT_EQ(ui_.boxes[0].help_topic, "help_test_ftp_result");
    // The e-mail test names its help topic with the sender's error (nothing listens on the port).
    type(*dialog, 553, "127.0.0.1");
    type(*dialog, 554, "1");
    ui_.boxes.clear();
    dialog->handle_code(FTP_INFO_DIALOG::ID_EMAIL_TEST, dialog->widget(FTP_INFO_DIALOG::ID_EMAIL_TEST));
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].title, "Error!");
    // Only the beginning is compared: rfind with position 0 can match nowhere else. What follows
    // is the error text, which is printed if the check fails.
    EXPECT_EQ(ui_.boxes[0].text.rfind("Email test failed.\n\n", 0), 0u) << ui_.boxes[0].text;
    EXPECT_EQ(ui_.boxes[0].help_topic, "help_mb_sending_email_failed");
}

TEST_F(FtpInfoDialogTest, CloseKeepsTheCommissionersFilesAndTheManagersPreferences) {
    FTP_INFO_DIALOG* dialog = open_dialog(true);
    ASSERT_NE(dialog, nullptr);
    // The id works out as 600, the host field of the upload record.
    type(*dialog, 620 - 20, "ftp.league");
    type(*dialog, 602, "upload secret");
    EXPECT_EQ(dialog->handle_code(FTP_INFO_DIALOG::ID_CLOSE, nullptr), 4);
    const FOLDER& settings = *database_->get_folder(LEAGUE_FOLDER_SETTINGS);
    EXPECT_TRUE(settings.file_exists(ACCOUNTS_COMMISSIONER_FILE));
    EXPECT_TRUE(settings.file_exists(ACCOUNTS_GENERAL_MANAGERS_FILE));
    // Wiped in memory, so the value found after loading can only have come from the file that
    // "Close" wrote.
    database_->world->league_file_upload.password = "";
    ASSERT_TRUE(load_account_data_file(*database_, true));
    EXPECT_STREQ(database_->world->league_file_upload.password.c_str(), "upload secret");

    // A general manager's preferences reach "db.cfg" and the world on "Close", and he writes no file.
    fs::remove(settings.get_file_path(ACCOUNTS_COMMISSIONER_FILE));
    dialog = open_dialog(false);
    ASSERT_NE(dialog, nullptr);
    // From here on the form is the general manager's. The commissioner file was removed just
    // before, so its absence at the end shows that his "Close" does not write it.
    tick(*dialog, FTP_INFO_DIALOG::ID_PREFER_HTML);
    auto* modes = dynamic_cast<WM_LIST_BOX*>(dialog->widget(FTP_INFO_DIALOG::ID_FTP_MODE));
    ASSERT_NE(modes, nullptr);
    // Selects by the stored value and not by the row; the same 2 is later found in "db.cfg" and in
    // the world.
    modes->select_value(2, true);
    dialog->handle_code(FTP_INFO_DIALOG::ID_FTP_MODE, modes);
    // The blanks at both ends are dropped before the key is stored, while the one inside stays.
    type(*dialog, FTP_INFO_DIALOG::ID_KEY, " my key ");
    EXPECT_EQ(dialog->handle_code(FTP_INFO_DIALOG::ID_CLOSE, nullptr), 4);
    EXPECT_EQ(db_cfg("prefer_html"), "1");
    EXPECT_EQ(db_cfg("force_ftp_mode"), "2");
    EXPECT_EQ(db_cfg("key_gms"), "my key");
    EXPECT_EQ(database_->world->prefer_html_download, 1);
    EXPECT_EQ(database_->world->forced_ftp_mode, 2);
    EXPECT_FALSE(settings.file_exists(ACCOUNTS_COMMISSIONER_FILE));

    // The world's copies are the machine's own: the dialog reads them from "db.cfg" when it is built, whatever
    // the world file brought; a key that is missing reads as 0.
    database_->world->prefer_html_download = 0;
    // Both copies now differ from "db.cfg", which holds 1 and 2. Getting 1 and 2 back after
    // opening shows which side wins.
    database_->world->forced_ftp_mode = 1;
    dialog = open_dialog(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(database_->world->prefer_html_download, 1);
    EXPECT_EQ(database_->world->forced_ftp_mode, 2);
    auto* shown = dynamic_cast<WM_LIST_BOX*>(dialog->widget(FTP_INFO_DIALOG::ID_FTP_MODE));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->selected_value, 2);
    wm_close_all_dialogs();
    // Neither value is usable: an empty mode reads as 0, and "2" for the preference is not taken
    // as switched on but reads as 0 too.
    database_->league_settings->set_value("force_ftp_mode", "");
    database_->league_settings->set_value("prefer_html", "2");
    ASSERT_NE(open_dialog(false), nullptr);
    EXPECT_EQ(database_->world->prefer_html_download, 0);
    EXPECT_EQ(database_->world->forced_ftp_mode, 0);
}

TEST_F(FtpInfoDialogTest, AnAccountFileThatCannotBeSavedIsSaidWithItsHelpAndTheDialogStays) {
    const FOLDER& settings = *database_->get_folder(LEAGUE_FOLDER_SETTINGS);
    // A file whose place is taken by a folder, and the message its failure has to bring.
    struct CASE {
        const char* blocked;
        const char* text;
    };
    const CASE cases[] = {
        {ACCOUNTS_COMMISSIONER_FILE, "Could not save commish account data file!"},
        {ACCOUNTS_GENERAL_MANAGERS_FILE, "Could not save general manager's account data file!"},
    };
    for (const CASE& c : cases) {
        // A folder where the file should go.
        fs::create_directories(settings.get_file_path(c.blocked));
        // In the second round this also closes the dialog and the message box that the first one
        // left open.
        FTP_INFO_DIALOG* dialog = open_dialog(true);
        ASSERT_NE(dialog, nullptr);
        // 0 and not 4: the dialog stays open when a file cannot be written. The message is a real
        // box on the screen, so it is looked for among the windows and not in ui_.
        EXPECT_EQ(dialog->handle_code(FTP_INFO_DIALOG::ID_CLOSE, nullptr), 0) << c.blocked;
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->get_title_label()->get_text(), "Error!");
        EXPECT_EQ(box->get_text_box()->get_text(), c.text);
        ASSERT_NE(box->button_of_kind(BUTTON_HELP), nullptr);
        EXPECT_EQ(box->get_button(0).id, 30000097);
        EXPECT_NE(box->button_of_kind(BUTTON_ACKNOWLEDGE), nullptr);
        // Frees the place again, so that in the next round the commissioner's file can be written
        // and only the general managers' file fails.
        fs::remove_all(settings.get_file_path(c.blocked));
    }
}

}  // namespace
