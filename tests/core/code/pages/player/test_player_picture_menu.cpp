// The player page's face picture entries with the face pictures started on the shipped content.
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/select_file_dialog.h"
#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "model/person/face_parameters.h"
#include "model/person/face_random.h"
#include "model/person/face_styles.h"
#include "model/staff/human_manager.h"
#include "pages/player/player_editor_tab.h"
#include "reports/cards/card_files.h"
#include "reports/cards/picture_builder.h"
#include "player_page_fixture.h"
#include "wm_menu.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

using player_page_test::PLAYER_PAGE_TEST;

// Adds to the player page fixture a saved-games folder, league folders and a running face
// generator, so that opening a page writes a real picture file. The tests send events through
// report(), then compare the player's face record, his source value in stat_flags and the bytes of
// that file.
class PlayerPictureMenuTest : public PLAYER_PAGE_TEST {
protected:
    void SetUp() override {
        PLAYER_PAGE_TEST::SetUp();
        // The directory is made first, then the macro is pointed at it, and after that
        // create_league_folders() runs, because picture_bytes() later reads from the league's
        // images folder.
        std::filesystem::create_directories(aliases.temp.file("saved"));
        define_folder_macro("$SAVEDGAMES", test_support::folder_at(aliases.temp.file("saved")));
        db.set_league_folder_name("Pictures");
        ASSERT_TRUE(db.create_league_folders());
        const FOLDER faces = test_support::folder_at(test_support::source_folder() + "/data/faces");
        const FOLDER jerseys = test_support::folder_at(test_support::source_folder() + "/data/jerseys");
        std::string message;
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // generator that did not start. The message filled in by the call is printed with the
        // failure.
        ASSERT_TRUE(start_face_pictures_from(faces, jerseys, FACE_SETTINGS{}, message)) << message;
        // The fixed seed makes the drawn faces repeat from run to run. Without it, the
        // expectations that a new face differs from the old one would rest on chance.
        face_random_source().seed(3);
    }
    void TearDown() override {
        // The reverse order of SetUp(): the generator stops first, while the base fixture still
        // stands.
        stop_face_pictures();
        PLAYER_PAGE_TEST::TearDown();
    }
    // Gives the whole picture file as a string, so two calls around an event show whether the
    // file's content changed at all, whatever the change was.
    std::string picture_bytes(const PLAYER& player) {
        return test_support::read_file(db.get_images_folder()->get_os_path(player.get_picture_file_name(true).c_str()));
    }
    // The entries and the sub-menus of the "Pictures" menu.
    std::vector<std::string> picture_items() {
        // A missing menu or popup gives an empty list instead of a crash, and the caller's
        // comparison then fails. Sub-menus such as "Change beard" pass the cast to WM_BUTTON too,
        // so their captions are listed in place. Rows that are no button are skipped.
        std::vector<std::string> texts;
        WM_MENU* menu = bottom_menu("Pictures");
        WM_GRID* grid = menu != nullptr && menu->popup != nullptr ? menu->popup->get_grid() : nullptr;
        for (int32_t row = 0; grid != nullptr && row < grid->get_row_count(); ++row)
            if (auto* item = dynamic_cast<WM_BUTTON*>(grid->get_cell(row, 0))) texts.emplace_back(item->get_text());
        return texts;
    }
};

// Runs the face events one after another on the same player, so each step starts from the picture
// the step before it left.
TEST_F(PlayerPictureMenuTest, TheFaceEntriesChangeThePicture) {
    open(*batter, PLAYER_TAB_PROFILE);
    // Opening the page drew the player's face.
    ASSERT_NE(batter->face, nullptr);
    EXPECT_EQ(batter->picture_state_known, 2);
    const std::vector<std::string> items = picture_items();
    for (const char* entry : {"Same picture", "New fictional picture", "Change beard", "Change hair color",
                              "Set facial type"})
        EXPECT_NE(std::find(items.begin(), items.end(), entry), items.end()) << entry;
    std::string before = picture_bytes(*batter);
    // An empty string would mean that no file was written, and the later "differs from before"
    // checks would then pass for the wrong reason.
    ASSERT_FALSE(before.empty());
    // A copy, not a reference: the events below may replace the face record, and the old
    // parameters are still needed for comparison.
    const std::vector<uint8_t> face = batter->face->parameters;

    // "Same picture" draws the same face; the picture file is written anew.
    report(nullptr, PLAYER_EVENT_SAME_PICTURE, 0);
    EXPECT_EQ(batter->face->parameters, face);
    // "New fictional picture": another face.
    report(nullptr, PLAYER_EVENT_NEW_PICTURE, 0);
    ASSERT_NE(batter->face, nullptr);
    EXPECT_NE(batter->face->parameters, face);
    // The baseline moves on to the new face's picture, because the beard step below has to be
    // measured against that one and not against the first.
    before = picture_bytes(*batter);
    // Beard, hair colour and facial type each change the picture.
    struct CASE {
        const char* name;
        int32_t event;
        int32_t value;
    };
    const CASE cases[] = {{"beard", PLAYER_EVENT_CHANGE_BEARD, 3},
                          {"hair colour", PLAYER_EVENT_CHANGE_HAIR, 4},
                          {"facial type", PLAYER_EVENT_FACIAL_TYPE, 1}};
    // Each event is compared with the picture left by the one before: beard against the new face,
    // hair against the beard, facial type against the hair. An event that draws nothing is
    // therefore caught even when earlier ones changed the file.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        report(nullptr, c.event, c.value);
        const std::string after = picture_bytes(*batter);
        EXPECT_NE(after, before);
        before = after;
        // Beard and hair colour are stored on the face record, and the event's value arrives there
        // as it is: 3 stays 3. The facial type is stored on the player and is checked after the
        // loop.
        if (c.event == PLAYER_EVENT_CHANGE_BEARD) {
            EXPECT_EQ(batter->face->beard, 3);
        }
        if (c.event == PLAYER_EVENT_CHANGE_HAIR) {
            EXPECT_EQ(batter->face->hair_color, 4);
        }
    }
    EXPECT_EQ(batter->facial_type, 1);
    // "Show info" shows the face's data.
    report(nullptr, PLAYER_EVENT_FACE_INFO, 0);
    EXPECT_TRUE(ui.saw("Info", "File name: player_"));
}

// The "Pictures" menu in its order: the face entries, the photo entries, then the face's sub-menus; a player
// whose picture is an imported photo gets neither "Same picture" nor the sub-menus. The beard sub-menu offers
// the generator's beard styles by name.
TEST_F(PlayerPictureMenuTest, ThePicturesMenuFollowsThePicturesSource) {
    struct CASE {
        const char* name;
        // Goes into stat_flags, which these tests use as the picture's source: 1 for a drawn face,
        // 3 for an imported photo. The import test below also meets 2 after a face file and 0
        // after "Auto-reload picture".
        uint8_t source;
        std::vector<std::string> items;
    };
    const CASE cases[] = {
        {"a drawn face", 1,
         {"Same picture", "New fictional picture", "Import PhotoFit (FaceGen) file", "Import photo file",
          "Auto-reload picture", "Change beard", "Change hair color", "Set facial type", "Baseball Cards"}},
        {"an imported photo", 3,
         {"New fictional picture", "Import PhotoFit (FaceGen) file", "Import photo file", "Auto-reload picture",
          "Baseball Cards"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        open(*batter, PLAYER_TAB_PROFILE);
        // Set after open() and followed by a refresh, so the menu that is read has been built for
        // this source and not for the one the player had while the page opened.
        batter->stat_flags = c.source;
        page()->request_refresh();
        settle();
        // Whole lists are compared, so an entry in the wrong place or one too many fails just as a
        // missing one does.
        EXPECT_EQ(picture_items(), c.items);
    }
    // The last case left the source at 3, and that menu has no "Change beard" sub-menu. Going back
    // to 1 and refreshing brings it back for the checks below.
    batter->stat_flags = 1;
    page()->request_refresh();
    settle();
    // The expected list is built from the loaded styles instead of fixed names: "No beard" first,
    // then the styles in their stored order, leaving out those without a name.
    std::vector<std::string> beards = {"No beard"};
    for (const FACE_BEARD& style : gs_face_styles.beards)
        if (!style.name.empty()) beards.push_back(style.name);
    // Guards against an empty style table, with which the comparison would come down to "No beard"
    // alone and prove little.
    ASSERT_GT(beards.size(), 1u);
    WM_MENU* menu = bottom_menu("Pictures");
    ASSERT_NE(menu, nullptr);
    WM_MENU* beard = nullptr;
    WM_GRID* grid = menu->popup != nullptr ? menu->popup->get_grid() : nullptr;
    // The sub-menu is looked up by its caption, so the check does not depend on the row it stands
    // in.
    for (int32_t row = 0; grid != nullptr && row < grid->get_row_count(); ++row)
        if (auto* sub = dynamic_cast<WM_MENU*>(grid->get_cell(row, 0)); sub != nullptr && sub->caption == "Change beard")
            beard = sub;
    ASSERT_NE(beard, nullptr);
    EXPECT_EQ(item_texts(beard), beards);
}

// "Baseball Cards" names the player's count of cards, and is off while the world makes no cards, or in an online
// league for a manager who is not the commissioner unless the player's picture is an imported photo.
TEST_F(PlayerPictureMenuTest, TheBaseballCardsEntryCountsTheCardsAndIsOffWhereCardsAreNot) {
    struct CASE {
        const char* name;
        // The first three are switches set on the world and the manager before the page opens. The
        // source goes into stat_flags afterwards, as in the test above.
        uint8_t cards_on, online, commissioner, source;
        uint16_t count;
        const char* caption;
        bool enabled;
    };
    // Rows two and three differ in cards_on alone, rows four to six in the commissioner's right or
    // the source alone, so a failing row points at the condition that broke.
    const CASE cases[] = {
        {"no cards yet", 1, 0, 0, 1, 0, "Baseball Cards", true},
        {"two cards", 1, 0, 0, 1, 2, "Baseball Cards (2)", true},
        {"the world makes no cards", 0, 0, 0, 1, 2, "Baseball Cards (2)", false},
        {"online, a drawn face", 1, 1, 0, 1, 1, "Baseball Cards (1)", false},
        {"online, an imported photo", 1, 1, 0, 3, 1, "Baseball Cards (1)", true},
        {"online, the commissioner", 1, 1, 1, 1, 1, "Baseball Cards (1)", true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        db.cards_enabled = c.cards_on;
        db.world->online_league_mode = c.online;
        manager.set_commissioner_rights(c.commissioner != 0);
        open(*batter, PLAYER_TAB_PROFILE);
        ensure_bb_card_counts();
        // The count is stored after the page has opened, so the caption can follow it only through
        // the refresh below.
        set_bb_card_count(0, batter->id, c.count);
        batter->stat_flags = c.source;
        page()->request_refresh();
        settle();
        WM_MENU* menu = bottom_menu("Pictures");
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->popup, nullptr);
        // Taken as the last row, since "Baseball Cards" closes the menu for both sources used
        // here.
        WM_BUTTON* cards = menu->popup->get_item(menu->popup->get_row_count() - 1);
        ASSERT_NE(cards, nullptr);
        // A count of 0 adds nothing to the caption, while 2 gives "Baseball Cards (2)". The number
        // stays in the caption even when the entry is off.
        EXPECT_EQ(cards->caption, c.caption);
        EXPECT_EQ(cards->enabled != 0, c.enabled);
    }
    db.cards_enabled = 1;
    db.world->online_league_mode = 0;
}

// The commissioner's "Facial Type" of the Editor tab gives the player a new face of that type.
TEST_F(PlayerPictureMenuTest, TheEditorsFacialTypeDrawsANewFace) {
    manager.set_commissioner_rights(true);
    open(*batter, PLAYER_TAB_PROFILE);
    ASSERT_NE(batter->face, nullptr);
    // Face and file are noted while the Profile tab is open, whose opening drew them. The Editor
    // tab is opened afterwards.
    const std::vector<uint8_t> face = batter->face->parameters;
    const std::string before = picture_bytes(*batter);
    open(*batter, PLAYER_TAB_EDITOR);
    ASSERT_NE(page()->editor, nullptr);
    // 309 serves twice: as the key of the list box among the editor's choices and as the event
    // reported below.
    auto* types = dynamic_cast<WM_LIST_BOX*>(page()->editor->choices[309]);
    ASSERT_NE(types, nullptr);
    // Picks a type the player does not have, so the event has to change something: a player of
    // type 4 gets 2, any other gets 4.
    const int32_t type = batter->facial_type == 4 ? 2 : 4;
    types->select_value(type, true);
    report(types, 309, 0);
    EXPECT_EQ(batter->facial_type, type);
    ASSERT_NE(batter->face, nullptr);
    EXPECT_NE(batter->face->parameters, face);
    EXPECT_NE(picture_bytes(*batter), before);
}

// Three events in a row: the request leaves the file alone and asks, keeping leaves it alone too,
// and overwriting draws a face and sets the source back to 1.
TEST_F(PlayerPictureMenuTest, ANewFaceOverALoadedPhotoAsksFirst) {
    open(*batter, PLAYER_TAB_PROFILE);
    // The file on disk is still the face drawn by open(). The source value alone marks it as a
    // photo, which is enough to bring up the question.
    batter->stat_flags = 3;
    batter->picture_state_known = 2;
    const std::string photo = picture_bytes(*batter);
    report(nullptr, PLAYER_EVENT_NEW_PICTURE, 0);
    EXPECT_EQ(newest_message(), "Do you really want to overwrite the current picture?");
    EXPECT_EQ(picture_bytes(*batter), photo);
    report(nullptr, PLAYER_EVENT_KEEP_PICTURE, 0);
    EXPECT_EQ(picture_bytes(*batter), photo);
    report(nullptr, PLAYER_EVENT_OVERWRITE_PICTURE, 0);
    EXPECT_NE(picture_bytes(*batter), photo);
    EXPECT_EQ(batter->stat_flags, 1);
}

// "Import photo file" and the face file import: the chooser in the custom data folder, "Load" takes the
// chosen file; a file that does not read changes nothing.
TEST_F(PlayerPictureMenuTest, ThePhotoAndFaceFileImportsTakeTheChosenFile) {
    namespace fs = std::filesystem;
    const fs::path custom = aliases.temp.path();
    {
        // At 30 by 40 the photo is narrower than the 90 pixels of a drawn face, so the width of
        // the written file tells later which of the two it holds.
        IMAGE photo;
        photo.set_size(30, 40);
        photo.clear(0xFF336699u, true);
        ASSERT_TRUE(photo.save_png(aliases.folder, "mine.png"));
    }
    fs::copy_file(fs::path(test_support::source_folder()) / "data" / "faces" / "fg0.fg", custom / "own.fg");
    // The broken files carry the right extensions but plain text inside, so they are refused when
    // they are read and not because of their names.
    ASSERT_TRUE(test_support::write_file((custom / "broken.fg").string(), "not a face file"));
    ASSERT_TRUE(test_support::write_file((custom / "broken.png").string(), "not a picture"));
    define_chooser_folders(aliases.temp.path());
    open(*batter, PLAYER_TAB_PROFILE);
    ASSERT_NE(batter->face, nullptr);
    const std::vector<std::string> items = picture_items();
    for (const char* entry : {"Import PhotoFit (FaceGen) file", "Import photo file", "Auto-reload picture"})
        EXPECT_NE(std::find(items.begin(), items.end(), entry), items.end()) << entry;

    // Opens the chooser through its event and fills in the file name directly. It returns a
    // pointer, and ASSERT macros work in void functions only, so it uses EXPECT and returns null;
    // the callers assert on the result.
    const auto choose = [&](int32_t event, const char* title, const char* name) -> SELECT_FILE_DIALOG* {
        report(nullptr, event, 0);
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
        EXPECT_NE(chooser, nullptr);
        if (chooser == nullptr) return nullptr;
        EXPECT_STREQ(chooser->get_title_label()->get_text(), title);
        chooser->file_name = name;
        return chooser;
    };
    struct CASE {
        const char* name;
        bool face_file;
        const char* file;
        bool taken;
    };
    // The order matters, as the player is not reset between rows. The first row fails over a drawn
    // face, the photo row then leaves source 3 and no face, and the broken face file after it has
    // to keep that photo.
    const CASE cases[] = {
        {"a picture that does not decode", false, "broken.png", false},
        {"a photo", false, "mine.png", true},
        {"a face file that does not read", true, "broken", false},
        {"a face file, named without its extension", true, "own", true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = picture_bytes(*batter);
        const int32_t source = batter->stat_flags;
        const bool had_face = batter->face != nullptr;
        SELECT_FILE_DIALOG* chooser = choose(c.face_file ? PLAYER_EVENT_IMPORT_FACE : PLAYER_EVENT_IMPORT_PHOTO,
                                             c.face_file ? "Locate PhotoFit (FaceGen) file" : "Locate photo file", c.file);
        ASSERT_NE(chooser, nullptr);
        // "Load" is sent straight to the page with the chooser as its sender, since the page needs
        // the file name held there. 4 is returned for refused files as well.
        EXPECT_EQ(page()->handle_page(chooser, c.face_file ? PLAYER_EVENT_FACE_FILE_LOAD : PLAYER_EVENT_PHOTO_LOAD, 0), 4);
        wm_close_all_dialogs();
        frame(3);
        IMAGE written;
        // Loading the file proves that it is still a readable picture, also after a refused
        // import, and gives the size for the checks below.
        ASSERT_TRUE(written.load_image_file(*db.get_images_folder(), batter->get_picture_file_name(true).c_str()));
        if (!c.taken) {
            // The picture he had stays what it was (the page may draw the same face again).
            EXPECT_EQ(batter->stat_flags, source);
            EXPECT_EQ(batter->face != nullptr, had_face);
            // The first row keeps the drawn face (source 1, width 90), the broken face file keeps
            // the photo (source 3, width 30).
            EXPECT_EQ(written.get_width(), source == 3 ? 30 : 90);
            continue;
        }
        EXPECT_NE(picture_bytes(*batter), before);
        EXPECT_EQ(batter->picture_state_known, 2);
        if (c.face_file) {
            // The face file's face, drawn at the picture size.
            EXPECT_EQ(batter->stat_flags, 2);
            ASSERT_NE(batter->face, nullptr);
            EXPECT_EQ(batter->face->from_photofit_file, 1);
            EXPECT_EQ(written.get_width(), 90);
        } else {
            // The photo as it is, and no face record any more.
            EXPECT_EQ(batter->stat_flags, 3);
            EXPECT_EQ(batter->face, nullptr);
            EXPECT_EQ(written.get_width(), 30);
            EXPECT_EQ(written.get_height(), 40);
        }
    }
    // Cancel closes the chooser and changes nothing.
    const std::string before = picture_bytes(*batter);
    // A file that would load is named on purpose: the unchanged bytes then come from "Cancel" and
    // not from a file that failed to read.
    ASSERT_NE(choose(PLAYER_EVENT_IMPORT_PHOTO, "Locate photo file", "mine.png"), nullptr);
    EXPECT_EQ(page()->handle_page(nullptr, PLAYER_EVENT_PHOTO_CANCEL, 0), 4);
    wm_close_all_dialogs();
    EXPECT_EQ(picture_bytes(*batter), before);
    // "Auto-reload picture" has the picture's source found again: no photo or face file carries his name.
    report(nullptr, PLAYER_EVENT_AUTO_PICTURE, 0);
    // The last import left the source at 2, so 0 shows that the event did look again.
    EXPECT_EQ(batter->stat_flags, 0);
    EXPECT_EQ(batter->picture_state_known, 2);
}

}  // namespace
