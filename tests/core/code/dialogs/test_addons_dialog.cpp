// Tests of Add-Ons Central against a local server: a server added by its address is fetched and merged and
// the servers its list names are loaded in the same reload; a download reports its progress and a cancel
// answered "Yes" leaves no partial file; a ".tar.gz" installs into the customizable data folder after the
// question and records its mark, while members that climb out of the target are refused; a file name that
// climbs out of the downloads folder is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "database/database.h"
#include "dialogs/addons_dialog.h"
#include "framework/screen_frame.h"
#include "local_http_server.h"
#include "model/team/team.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "small_world.h"
#include "test_support.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

namespace fs = std::filesystem;

// The recording services whose progress dialog asks to stop once while cancel_once is set.
class CANCELLING_UI : public test_support::RECORDING_UI {
public:
    // Clears the flag before answering true, so setting it once cancels at one poll and the polls
    // after that get false.
    bool progress_cancel_requested() override {
        if (!cancel_once) return false;
        cancel_once = false;
        return true;
    }
    // False at the start: downloads run to their end until a test sets it just before the one it
    // wants stopped.
    bool cancel_once = false;
};

// Fixture that runs the dialog against an HTTP server on this machine. One temporary folder holds
// what the server hands out ("site"), the scripts ("work") and the folders the macros point to
// ("custom", "saved", "user", "program"), so a test prepares files under "site" and looks for
// results under "user" and "custom". Members are destroyed in reverse order, so the server goes
// before the folder it serves from.
class AddonsDialogTest : public ui_test::UI_TEST {
protected:
    // Builds the surroundings before a dialog can be opened: skin constants, folder macros,
    // server, world and services. A failed ASSERT here leaves the function at once, so the later
    // steps can rely on the earlier ones.
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        // With flags and durations at zero no animation time has to pass, so the two frames the
        // tests run after opening or closing are enough.
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        // The global is put back in TearDown because the world set below belongs to this fixture
        // and is destroyed with it.
        saved_database_ = gs_game_database;
        skin_holder().skin->reset();
        add_dialog_constants();
        for (const auto& [alias, name] :
             {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"}, std::pair{"$SAVEDGAMES", "saved"},
              std::pair{"$MYUSERDATA", "user"}, std::pair{"$MYAPP", "program"}}) {
            // "custom" comes up twice, for $MYCUSTDATA and $MYAPPDATA; creating a folder that
            // exists already is no error, and both macros then name the same place.
            fs::create_directories(temp_.file(name));
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
            define_folder_macro(alias, folder);
        }
        // "site" is the root of the server's addresses: "/lists/addons.xml" is the file
        // "site/lists/addons.xml". The subfolders must exist before site_file() and site_archive()
        // write into them.
        fs::create_directories(temp_.file("site/lists"));
        fs::create_directories(temp_.file("site/files"));
        fs::create_directories(temp_.file("work"));
        // host() asks the server for its port, so lists that name the server are written after it
        // has started.
        ASSERT_TRUE(server_.start(temp_.file("site"), temp_.file("work")));
        database_ = std::make_unique<DATABASE>("Addons World");
        // A fatal failure inside the helper would return from the helper alone; the macro makes
        // SetUp stop as well instead of going on with a half-built world.
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*database_, 0));
        gs_game_database = database_.get();
        // From here on message boxes and progress reports reach ui_, which answers questions from
        // its queue of answers and records what was shown.
        install_ui_services(&ui_);
        create_starting_pages();
        frame(2);
    }
    // Dialogs are closed and two frames run while the services and the world are still in place.
    // The services are then taken out because ui_ is a member of the fixture, and the database
    // pointer is restored before database_ is destroyed.
    void TearDown() override {
        wm_close_all_dialogs();
        frame(2);
        install_ui_services(nullptr);
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
        gs_game_database = saved_database_;
    }
    // The name is relative to the server's root and starts with one of the subfolders made in
    // SetUp. The ASSERT returns from this helper alone: the failure is recorded and the calling
    // test goes on.
    void site_file(const std::string& name, const std::string& text) {
        ASSERT_TRUE(test_support::write_file(temp_.file("site/" + name), text));
    }
    // A gzip-compressed tar archive of the members (name, text) made by Python's tarfile.
    void site_archive(const std::string& name, const std::vector<std::pair<std::string, std::string>>& members) {
        // Names and texts are pasted into Python literals in single quotes without escaping, so
        // they must hold no quote, backslash or line break. TarInfo takes a name as it is given,
        // which lets a test store members such as "../x.txt" or "/abs.txt".
        std::string script = "import io,tarfile\nt=tarfile.open('" + temp_.file("site/files/" + name) + "','w:gz')\n";
        // The size has to be set by hand: addfile() copies as many bytes as the header says, and a
        // new TarInfo says 0. The member {"b.txt", "B"} gives d=b'B' and a size of 1.
        for (const auto& [member, text] : members)
            script += "d=b'" + text + "'\ni=tarfile.TarInfo('" + member + "')\ni.size=len(d)\nt.addfile(i,io.BytesIO(d))\n";
        script += "t.close()\n";
        ASSERT_TRUE(test_support::write_file(temp_.file("work/make.py"), script));
        // Needs a python3 on the search path; a script that fails gives a status other than 0 and
        // so a failed check.
        ASSERT_EQ(std::system(("python3 " + temp_.file("work/make.py")).c_str()), 0);
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(server_.port()); }
    // The path is fixed to "/files", the address of the folder site_archive() writes to. The
    // values go into the attributes unescaped, so callers pass text without quotes, ampersands or
    // angle brackets.
    std::string file_entry(const std::string& title, const std::string& name, const std::string& target) const {
        return "<FILE title=\"" + title + "\" host=\"" + host() + "\" path=\"/files\" name=\"" + name +
               "\" target=\"" + target + "\"/>";
    }
    // Runs two frames after opening so that the dialog has been laid out when a test uses it. The
    // pointer is for use while the dialog is open; TearDown closes what a test leaves open.
    ADDONS_DIALOG* open() {
        ADDONS_DIALOG* dialog = open_addons_dialog();
        frame(2);
        return dialog;
    }

    test_support::TEMP_FOLDER temp_;
    test_support::LOCAL_HTTP_SERVER server_;
    CANCELLING_UI ui_;
    std::unique_ptr<DATABASE> database_;
    DATABASE* saved_database_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
};

TEST_F(AddonsDialogTest, AServerAddedByItsAddressIsMergedAndTheServersItNamesLoadInTheSameReload) {
    // The list names its own address as "Local". It is the address the test adds by hand below, so
    // both must end up as one server, not two.
    site_file("lists/addons.xml", "<ADDONS><SERVERS>"
                                  "<SERVER unique_name=\"Local\" host=\"" + host() + "\" add_ons_info=\"/lists/addons.xml\"/>"
                                  "<SERVER unique_name=\"Second\" host=\"" + host() + "\" add_ons_info=\"/lists/second.xml\"/>"
                                  "</SERVERS><FILES>" + file_entry("Pack", "pack.tar.gz", "$custdata") +
                                  "</FILES></ADDONS>");
    // Here the SERVER element stands directly under the root, without a SERVERS element around it,
    // and has to be found all the same.
    site_file("lists/second.xml", "<ADDONS><SERVER unique_name=\"Third\" host=\"" + host() +
                                      "\" add_ons_info=\"/lists/third.xml\"/></ADDONS>");
    site_file("lists/third.xml", "<ADDONS><FILES>" + file_entry("Maps", "maps.tgz", "$userdata") + "</FILES></ADDONS>");
    ADDONS_DIALOG* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->ready);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Add-Ons Central");
    // Without a slash there is no path to a list after the host, so the address is refused; the
    // count of servers below shows that nothing was added.
    EXPECT_FALSE(dialog->add_server_from_url("no-slash-here"));
    EXPECT_EQ(dialog->handle_code(ADDONS_DIALOG::ID_ADD_SERVER_SAVE, "http://" + host() + "/lists/addons.xml"), 4);
    // Adding a server reads that server's own list and no further: "Local" and "Second" are known,
    // but "Third", which only second.xml names, is still missing.
    ASSERT_EQ(dialog->list->servers.size(), 2u);
    EXPECT_EQ(dialog->list->files.size(), 1u);

    // The reload reaches third.xml in one pass: addons.xml names "Second", whose list names
    // "Third", so servers found during the pass are loaded in it too.
    dialog->handle_code(ADDONS_DIALOG::ID_RELOAD);
    std::vector<std::string> names;
    for (const ADDON_SERVER& server : dialog->list->servers) names.push_back(server.unique_name);
    EXPECT_EQ(names, (std::vector<std::string>{"Local", "Second", "Third"}));
    EXPECT_TRUE(dialog->list->servers[2].offers_addons);
    // The reload dropped the file not downloaded; the lists brought it back, and third.xml its maps.
    ASSERT_EQ(dialog->list->files.size(), 2u);
    EXPECT_EQ(dialog->list->files[0].name, "pack.tar.gz");
    EXPECT_EQ(dialog->list->files[1].name, "maps.tgz");
    // rfind() with position 0 tests how the text begins. Only lists were asked for: neither adding
    // a server nor reloading downloads an add-on.
    for (const std::string& asked : server_.requests()) EXPECT_EQ(asked.rfind("/lists/", 0), 0u) << asked;

    // Closing keeps the lists in "addons.xml".
    dialog->handle_code(ADDONS_DIALOG::ID_CLOSE);
    // The file is read after the dialog has been closed and two frames have run, so what is
    // written on closing is there.
    wm_close_all_dialogs();
    frame(2);
    EXPECT_NE(test_support::read_file(temp_.file("user/addons/addons.xml")).find("unique_name=\"Third\""),
              std::string::npos);
}

TEST_F(AddonsDialogTest, ADownloadReportsItsProgressAndACancelledOneLeavesNoPartialFile) {
    // The "/trickle" in front of the path below makes the server send this same file bit by bit,
    // so the download has steps to report and a moment at which it can be cancelled.
    site_file("files/big.bin", std::string(300000, 'b'));
    site_file("lists/addons.xml", "<ADDONS><FILE title=\"Big\" host=\"" + host() +
                                      "\" path=\"/trickle/files\" name=\"big.bin\" target=\"$custdata\"/>" +
                                      file_entry("Evil", "../../evil", "$custdata") + "</ADDONS>");
    ADDONS_DIALOG* dialog = open();
    ASSERT_TRUE(dialog->add_server_from_url(host() + "/lists/addons.xml"));
    // The entry with the climbing name is taken into the list like another; the refusal comes when
    // its download is asked for.
    ASSERT_EQ(dialog->list->files.size(), 2u);

    // The file's index is added to the code: ID_DOWNLOAD stands for files[0], ID_DOWNLOAD + 1 for
    // files[1].
    dialog->handle_code(ADDONS_DIALOG::ID_DOWNLOAD);
    EXPECT_TRUE(dialog->list->files[0].downloaded);
    EXPECT_EQ(fs::file_size(temp_.file("user/addons/downloads/big.bin")), 300000u);
    EXPECT_GT(ui_.steps, 0);
    EXPECT_TRUE(ui_.saw("Success", "Downloaded file successfully."));

    // Both the request and the answer are set before the call, because the whole download, its
    // question included, runs inside handle_code().
    ui_.cancel_once = true;
    ui_.answers.push_back(MSGBOX_RESULT_YES);
    dialog->handle_code(ADDONS_DIALOG::ID_DOWNLOAD);
    // The file had been downloaded completely a moment ago. The cancelled second download takes
    // that copy away too, so the mark and the file on disk must both be gone.
    EXPECT_FALSE(dialog->list->files[0].downloaded);
    EXPECT_TRUE(ui_.saw("Question", "Are you sure you want to cancel the download?"));
    EXPECT_TRUE(ui_.saw("Error", "ADDONS_DIALOG::download_file - could not download file"));
    EXPECT_FALSE(fs::exists(temp_.file("user/addons/downloads/big.bin")));

    // A name that climbs out of the downloads folder is refused before anything is asked for.
    const size_t asked = server_.requests().size();
    dialog->handle_code(ADDONS_DIALOG::ID_DOWNLOAD + 1);
    EXPECT_TRUE(ui_.saw("Error", "ADDONS_DIALOG::download_file - invalid file name parameter"));
    EXPECT_EQ(server_.requests().size(), asked);
    EXPECT_FALSE(fs::exists(temp_.file("evil")));
}

TEST_F(AddonsDialogTest, AnArchiveInstallsIntoItsTargetAfterTheQuestionAndMembersThatClimbOutAreRefused) {
    site_archive("pack.tar.gz", {{"maps/a.txt", "A"}, {"b.txt", "B"}});
    // One member climbs out by "..", one by an absolute path, and the third is ordinary: the
    // refusal must hold for an archive that also has something to install.
    site_archive("bad.tar.gz", {{"../x.txt", "X"}, {"/abs.txt", "Y"}, {"ok.txt", "OK"}});
    site_file("lists/addons.xml", "<ADDONS>" + file_entry("Pack", "pack.tar.gz", "$custdata") +
                                      file_entry("Bad", "bad.tar.gz", "$custdata") + "</ADDONS>");
    ADDONS_DIALOG* dialog = open();
    ASSERT_TRUE(dialog->add_server_from_url(host() + "/lists/addons.xml"));
    // Installing reads the archive from the downloads folder, so both are fetched first.
    dialog->handle_code(ADDONS_DIALOG::ID_DOWNLOAD);
    dialog->handle_code(ADDONS_DIALOG::ID_DOWNLOAD + 1);

    // "No" installs nothing.
    ui_.answers.push_back(MSGBOX_RESULT_NO);
    EXPECT_FALSE(dialog->install_file(dialog->list->files[0]));
    EXPECT_FALSE(fs::exists(temp_.file("custom/b.txt")));
    ui_.answers.push_back(MSGBOX_RESULT_YES);
    EXPECT_TRUE(dialog->install_file(dialog->list->files[0]));
    EXPECT_TRUE(ui_.saw("Question", "Install the add-on 'pack.tar.gz' into the folder '" + temp_.file("custom")));
    // "custom/maps" was not made by the fixture: installing has to create the folders a member's
    // name asks for.
    EXPECT_EQ(test_support::read_file(temp_.file("custom/maps/a.txt")), "A");
    EXPECT_EQ(test_support::read_file(temp_.file("custom/b.txt")), "B");
    EXPECT_TRUE(ui_.saw("Success", "Successfully installed 2 file(s) from pack.tar.gz into the customizable data"));
    EXPECT_TRUE(dialog->list->files[0].installed);
    EXPECT_NE(test_support::read_file(temp_.file("user/addons/add-ons.dat")).find("pack.tar.gz"), std::string::npos);
    // The uncompressed archive between "pack.tar.gz" and its members must not stay in the
    // downloads folder.
    EXPECT_FALSE(fs::exists(temp_.file("user/addons/downloads/pack.tar")));

    ui_.answers.push_back(MSGBOX_RESULT_YES);
    EXPECT_FALSE(dialog->install_file(dialog->list->files[1]));
    EXPECT_TRUE(ui_.saw("Error", "ADDONS_DIALOG::install_file - could not install files from archive:"));
    // Seen from "custom", "../x.txt" is a file directly in the temporary folder, which is where an
    // escaped member would land.
    EXPECT_FALSE(fs::exists(temp_.file("x.txt")));
    // Looks at the content as well, so a file of that name which the machine happens to have does
    // not fail the test.
    EXPECT_FALSE(fs::exists("/abs.txt") && test_support::read_file("/abs.txt") == "Y");
    EXPECT_FALSE(dialog->list->files[1].installed);

    // The program's own data folder is named as such in the question.
    ADDON_FILE base = dialog->list->files[0];
    base.target = "$basedata";
    // "$basedata" is the folder "data" below $MYAPP, which the fixture points to "program"; it is
    // created before the question names it.
    fs::create_directories(temp_.file("program/data"));
    ui_.answers.push_back(MSGBOX_RESULT_NO);
    dialog->install_file(base);
    EXPECT_TRUE(ui_.saw("Question", "Install the add-on 'pack.tar.gz' into the folder '" + temp_.file("program/data") +
                                        "'? This changes the program's own files."));
}

TEST(AddonBrowserAddress, TheDownloadAndForumLinksOpenAsWebAddresses) {
    const struct {
        const char* host;
        const char* path;
        const char* name;
        const char* address;
    } cases[] = {{"a.test/", "\\packs\\", "pack.tar.gz", "http://a.test/packs/pack.tar.gz"},
                 {"a.test", "", "pack.tar.gz", "http://a.test/pack.tar.gz"},
                 {"https://b.test//x", "y", "z.tgz", "https://b.test/x/y/z.tgz"}};
    for (const auto& c : cases) {
        ADDON_FILE file;
        file.host = c.host;
        file.path = c.path;
        file.name = c.name;
        EXPECT_EQ(ADDONS_DIALOG::browser_address(file), c.address) << c.host;
    }
    // The forum link is opened the same way; another scheme stays as it is (and is not opened).
    EXPECT_EQ(ADDONS_DIALOG::web_address("forum.test/t/12"), "http://forum.test/t/12");
    EXPECT_EQ(ADDONS_DIALOG::web_address("https://forum.test/t/12"), "https://forum.test/t/12");
    EXPECT_EQ(ADDONS_DIALOG::web_address("file:///etc/passwd"), "file:///etc/passwd");
    EXPECT_EQ(ADDONS_DIALOG::web_address(""), "");
}

TEST(AddonTargets, EachTargetIsShownInWords) {
    // Letter case does not matter ("$CustData", "$LEAGUEIMAGES"), the images target is known with
    // and without its final "s", and a target that is not known gets words of its own.
    const struct {
        const char* target;
        const char* shown;
    } cases[] = {{"$userdata", "User data folder"},         {"", "Customizable data folder"},
                 {"$CustData", "Customizable data folder"}, {"$basedata", "Program data folder"},
                 {"$leaguedata", "League database folder"}, {"$leagueimage", "League images folder"},
                 {"$LEAGUEIMAGES", "League images folder"}, {"$elsewhere", "(Unknown target setting)"}};
    for (const auto& c : cases) EXPECT_STREQ(addon_target_label(c.target), c.shown) << c.target;
}

// A club's picture installed into the loaded world's pictures folder becomes its logo at once; the selected
// add-on names that target in words.
TEST_F(AddonsDialogTest, AWorldPicturesAddOnBecomesTheClubsLogo) {
    // The world is saved before its pictures folder is asked for, since the add-on needs a folder
    // on disk to install into.
    ASSERT_TRUE(database_->save_database(false));
    ASSERT_NE(database_->get_images_folder(), nullptr);
    TEAM* club = nullptr;
    // Takes the first club that is no all-star team; entries that are empty or of another type
    // give a null pointer and are passed over.
    for (int32_t i = 0; i < database_->teams.get_count() && club == nullptr; ++i)
        if (auto* team = database_->teams.get_as<TEAM>(i); team != nullptr && team->allstar_team == 0) club = team;
    ASSERT_NE(club, nullptr);
    // The club is recognized by the file's name, which joins its name and nickname: a club "A"
    // with the nickname "B" gets "A_B_new.png".
    const std::string picture = std::string(club->name.c_str()) + "_" + club->nickname.c_str() + "_new.png";
    IMAGE drawn;
    drawn.set_size(40, 30);
    drawn.fill_rect(0, 0, 39, 29, 0xFF10A020u, false);
    FOLDER work;
    ASSERT_TRUE(work.set_absolute_path(temp_.file("work").c_str()));
    ASSERT_TRUE(drawn.save_png(work, "logo.png"));
    // site_archive() pastes its texts into the script, which does not suit the bytes of a PNG, so
    // this script reads the picture from its file.
    const std::string script = "import io,tarfile\nt=tarfile.open('" + temp_.file("site/files/pics.tar.gz") +
                               "','w:gz')\nd=open('" + temp_.file("work/logo.png") + "','rb').read()\ni=tarfile.TarInfo('" +
                               picture + "')\ni.size=len(d)\nt.addfile(i,io.BytesIO(d))\nt.close()\n";
    ASSERT_TRUE(test_support::write_file(temp_.file("work/make.py"), script));
    ASSERT_EQ(std::system(("python3 " + temp_.file("work/make.py")).c_str()), 0);
    site_file("lists/addons.xml", "<ADDONS>" + file_entry("Pictures", "pics.tar.gz", "$leagueimages") + "</ADDONS>");
    ADDONS_DIALOG* dialog = open();
    ASSERT_TRUE(dialog->add_server_from_url(host() + "/lists/addons.xml"));
    dialog->handle_code(ADDONS_DIALOG::ID_SELECT);
    frame(2);
    ASSERT_NE(dialog->selected_grid, nullptr);
    // Searches the cells of the whole grid, so the test does not depend on the row in which the
    // target is shown; cells of other types are skipped by the cast.
    bool named = false;
    for (const WM_GRID_ROW* row : dialog->selected_grid->rows)
        for (const WM_SCREEN_OBJECT* cell : row->cells)
            if (const auto* text = dynamic_cast<const WM_SCRIPT*>(cell))
                named = named || std::string(text->get_text()) == "League images folder";
    EXPECT_TRUE(named);
    dialog->handle_code(ADDONS_DIALOG::ID_DOWNLOAD);
    ui_.answers.push_back(MSGBOX_RESULT_YES);
    ASSERT_TRUE(dialog->install_file(dialog->list->files[0])) << testing::PrintToString(ui_.box_lines());
    // The loaded club itself has the new file name, without the world being loaded again.
    EXPECT_EQ(std::string(club->logo_file.c_str()), picture);
}

}  // namespace
