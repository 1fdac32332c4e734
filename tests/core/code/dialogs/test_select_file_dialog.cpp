// Tests of the file chooser: the drive list, the name kept or cleared while walking the folders, the exact
// highlight, the history, the row cap, the filter, the extension, the recent folders and favourites (kept
// out of the source tree in a test run), and the names that would leave the folder shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "database/folder_shortcuts.h"
#include "dialogs/select_file_dialog.h"
#include "framework/app_startup.h"
#include "framework/dialog_base.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/config_file.h"
#include "zirk/folder.h"
#include "zirk/zirk_string.h"

namespace {

namespace fs = std::filesystem;

// Codes given to the buttons of the choosers that open() makes. They come back through
// chooser_caller, so a test can tell which button answered.
constexpr int32_t CHOOSER_POSITIVE = 700;
constexpr int32_t CHOOSER_CANCEL = 701;
constexpr int32_t CHOOSER_HELP = 702;

// The callback is a plain function without access to the fixture, so the answers live in a static
// that both can reach. It outlasts a test, which is why SetUp clears it.
std::vector<int32_t>& chooser_answers() {
    static std::vector<int32_t> codes;
    return codes;
}

// Help answers 0 and leaves the chooser open; the other codes answer 4, which lets it close.
int32_t chooser_caller(WM_SCREEN_OBJECT*, intptr_t code, intptr_t) {
    chooser_answers().push_back(static_cast<int32_t>(code));
    return code == CHOOSER_HELP ? 0 : 4;
}

// Runs the file chooser on a small temporary tree. SetUp redirects the folder macros and the
// recent folder settings into temp_, then builds the shortcut list and the pages; TearDown undoes
// this in an order that closes the dialogs first. Tests get a chooser from open(), act on it with
// click() or code(), which both run a frame afterwards, and read the outcome through rows(),
// path_of() and the dialog's fields. Button answers arrive in chooser_answers().
class SelectFileDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        skin_holder().skin->reset();
        add_dialog_constants();
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPP", "app"},
                                          std::pair{"$SAVEDGAMES", "saved"}, std::pair{"$MYPREFDATA", "prefs"}}) {
            fs::create_directories(temp_.file(name));
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
            define_folder_macro(alias, folder);
        }
        // The settings object is shared by the process. Its path is kept here for TearDown, and
        // for the test that needs the path as it was before this fixture changed it.
        saved_recent_ = recent_paths_config_file();
        FOLDER prefs;
        ASSERT_TRUE(prefs.set_absolute_path(temp_.file("prefs").c_str()));
        recent_paths_config_file().copy_path_from(prefs);
        fs::create_directories(temp_.file("tree/alpha/deep"));
        fs::create_directories(temp_.file("tree/beta"));
        // Two names differ only in letter case, which needs a case-sensitive file system. Each
        // file holds one byte, and the info text is checked against that size.
        for (const char* name : {"tree/spring.lsdl", "tree/Spring.LSDL", "tree/notes.txt", "tree/alpha/a.txt",
                                 "tree/logo.png", "tree/logo.gif"})
            ASSERT_TRUE(test_support::write_file(temp_.file(name), "x"));
        // Built once the macros point into temp_; TearDown frees it after the dialogs are closed.
        build_folder_shortcut_list();
        install_ui_services(&ui_);
        create_starting_pages();
        frame(2);
        chooser_answers().clear();
    }
    void TearDown() override {
        wm_close_all_dialogs();
        frame(2);
        free_folder_shortcut_list();
        install_ui_services(nullptr);
        recent_paths_config_file().copy_path_from(saved_recent_);
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
    }
    FOLDER folder_of(const std::string& relative) {
        FOLDER folder;
        // EXPECT and not ASSERT, because a fatal check needs a function that returns void. On
        // failure the test goes on with the folder as it is.
        EXPECT_TRUE(folder.set_absolute_path(temp_.file(relative).c_str())) << relative;
        return folder;
    }
    // The key is the prefix of the recent folder settings: "TEST" gives "TEST_RECENT_PATH_0". The
    // chooser is handed to show_select_file_dialog and no test deletes it, so the pointer should
    // not be used once the chooser has been closed.
    SELECT_FILE_DIALOG* open(const std::string& start, uint8_t mode, const char* name = nullptr,
                             const char* extension = nullptr, const char* key = "TEST") {
        auto* dialog = new SELECT_FILE_DIALOG("Choose", folder_of(start), name, mode, extension, key,
                                              BUTTON_CHOICE{"Help", CHOOSER_HELP, 0, BUTTON_HELP},
                                              BUTTON_CHOICE{"Select", CHOOSER_POSITIVE, 0, BUTTON_POSITIVE}, CHOOSER_CANCEL, 0,
                                              chooser_caller);
        show_select_file_dialog(dialog);
        frame();
        return dialog;
    }
    static std::vector<std::string> rows(const SELECT_FILE_DIALOG& dialog) {
        std::vector<std::string> captions;
        // A cell that is neither a button nor a script would be left out and shift the captions
        // after it. click() takes the index in this vector as the row number, so the first cell of
        // every row must be one of the two.
        for (int32_t i = 0; i < dialog.list->get_row_count(); ++i) {
            WM_SCREEN_OBJECT* cell = dialog.list->get_cell(i, 0);
            if (auto* button = dynamic_cast<WM_BUTTON*>(cell))
                captions.emplace_back(button->get_text());
            else if (auto* label = dynamic_cast<WM_SCRIPT*>(cell))
                captions.emplace_back(label->get_text());
        }
        return captions;
    }
    // Clicks the row with that caption through its button.
    void click(SELECT_FILE_DIALOG& dialog, const std::string& caption) {
        const std::vector<std::string> captions = rows(dialog);
        for (size_t i = 0; i < captions.size(); ++i) {
            if (captions[i] != caption) continue;
            auto* button = dynamic_cast<WM_BUTTON*>(dialog.list->get_cell(static_cast<int32_t>(i), 0));
            // Plain label rows cannot be clicked. The failed check leaves just this helper; the
            // calling test goes on.
            ASSERT_NE(button, nullptr);
            button->fire_callback();
            frame();
            // Returns at the first match, as the click may have rebuilt the list and the captions
            // read before are then out of date.
            return;
        }
        // Without this a missing row would pass unnoticed, since nothing would have been clicked.
        ADD_FAILURE() << "no row " << caption;
    }
    // Drops the result of handle_code; tests that need it call handle_code themselves. The text
    // carries what a sub-dialog would deliver, such as a filter.
    void code(SELECT_FILE_DIALOG& dialog, int32_t value, const std::string& text = std::string()) {
        dialog.handle_code(value, text);
        frame();
    }
    std::string path_of(const SELECT_FILE_DIALOG& dialog) const { return dialog.get_folder().get_os_path(); }
    // The folder as the settings files keep it.
    std::string stored(const std::string& relative) {
        // Settings hold alias paths, not plain system paths, so expected values must pass through
        // the same conversion to compare equal.
        ZIRK_STRING text;
        folder_of(relative).get_alias_path(text);
        return text.c_str();
    }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    CONFIG_FILE saved_recent_;
    WM_DIALOG_ANIMATION saved_animation_;
};

TEST_F(SelectFileDialogTest, ListsFoldersFirstThenFilesInByteOrderAndAtTheRootUpShowsTheDrives) {
    SELECT_FILE_DIALOG* dialog = open("tree", 0);
    // In byte order capitals come before small letters: 'S' is 83 and 'l' is 108, so "Spring.LSDL"
    // leads the files while "spring.lsdl" ends them.
    EXPECT_EQ(rows(*dialog), (std::vector<std::string>{"/alpha", "/beta", "Spring.LSDL", "logo.gif", "logo.png",
                                                       "notes.txt", "spring.lsdl"}));
    EXPECT_EQ(dialog->path_label->get_text(), temp_.file("tree"));
    EXPECT_FALSE(dialog->is_positive_enabled());

    FOLDER root;
    ASSERT_TRUE(root.set_absolute_path("/"));
    // Jumps straight to the root, so a single step up leads to the drives. The rows change only
    // with the code sent next.
    dialog->current_folder = root;
    code(*dialog, SELECT_FILE_DIALOG::ID_UP);
    EXPECT_TRUE(dialog->drives_mode);
    EXPECT_STREQ(dialog->path_label->get_text(), "");
    EXPECT_EQ(rows(*dialog), (std::vector<std::string>{"[ / ]"}));
    click(*dialog, "[ / ]");
    EXPECT_FALSE(dialog->drives_mode);
    EXPECT_STREQ(dialog->path_label->get_text(), "/");
    EXPECT_EQ(path_of(*dialog), "/");
}

TEST_F(SelectFileDialogTest, ATypedSaveNameSurvivesNavigationWhileAnOpenNameIsClearedByAFolderChoice) {
    struct CASE {
        uint8_t mode;
        const char* action;
        bool kept;
    };
    // In open mode a folder picked by row, favourite or drive drops the name, while "up" and
    // "previous" keep it. Save mode keeps it in all three cases tried.
    const CASE cases[] = {
        {SFD_SAVE, "folder row", true}, {SFD_SAVE, "favourite", true}, {SFD_SAVE, "drive", true},
        {0, "folder row", false},       {0, "favourite", false},       {0, "drive", false},
        {0, "up", true},                {0, "previous", true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.mode == SFD_SAVE ? " in save mode" : " in open mode"));
        SELECT_FILE_DIALOG* dialog = open("tree", c.mode, "notes.txt");
        EXPECT_TRUE(dialog->is_positive_enabled());
        const std::string action = c.action;
        if (action == "folder row") click(*dialog, "/alpha");
        if (action == "favourite") code(*dialog, SELECT_FILE_DIALOG::ID_FAVORITE_FIRST);
        if (action == "drive") code(*dialog, SELECT_FILE_DIALOG::ID_DRIVE_FIRST);
        if (action == "up") code(*dialog, SELECT_FILE_DIALOG::ID_UP);
        if (action == "previous") code(*dialog, SELECT_FILE_DIALOG::ID_PREVIOUS);
        EXPECT_EQ(dialog->get_selected_name(), c.kept ? "notes.txt" : "");
        // A kept name is not enough in open mode: after "up" the name is still "notes.txt", but
        // the parent folder has no such file, so the button is disabled.
        if (c.mode == 0 && action != "previous") {
            EXPECT_FALSE(dialog->is_positive_enabled());
        }
        // A save name need not exist in the folder, so the button stays enabled wherever the user
        // goes.
        if (c.mode == SFD_SAVE) {
            EXPECT_TRUE(dialog->is_positive_enabled());
        }
        if (action == "previous") {
            // Back in the folder that holds the file: it is matched again.
            EXPECT_TRUE(dialog->name_matched);
            EXPECT_TRUE(dialog->is_positive_enabled());
        }
        // Closes this case's chooser before the next one opens.
        dialog->press_button(BUTTON_CANCEL);
        frame();
    }
}

TEST_F(SelectFileDialogTest, TheHighlightedFileMatchesTheNameExactlyAndAFileClickChoosesIt) {
    // Differs from both files in letter case alone, so a match that ignored case would wrongly
    // highlight one of them.
    SELECT_FILE_DIALOG* dialog = open("tree", 0, "spring.LSDL");
    EXPECT_FALSE(dialog->name_matched);  // "spring.lsdl" and "Spring.LSDL" differ from the name
    EXPECT_FALSE(dialog->is_positive_enabled());
    EXPECT_TRUE(dialog->info_text.empty());

    click(*dialog, "Spring.LSDL");
    EXPECT_EQ(dialog->get_selected_name(), "Spring.LSDL");
    EXPECT_TRUE(dialog->name_matched);
    EXPECT_TRUE(dialog->is_positive_enabled());
    // The one-byte file gives "1.0 b". The date depends on the run, so only the text before it is
    // compared.
    EXPECT_EQ(dialog->info_text.rfind("\"Spring.LSDL\", Size: 1.0 b, Date: ", 0), 0u) << dialog->info_text;
    EXPECT_EQ(dialog->history.size(), 1u);  // choosing a file records no history

    // A second click on the same row within 600 ms presses the positive button.
    click(*dialog, "Spring.LSDL");
    frame();
    // A single answer: the first click chose the file without pressing the button.
    EXPECT_EQ(chooser_answers(), std::vector<int32_t>{CHOOSER_POSITIVE});

    // Folder mode: files are listed but cannot be chosen; the positive button stays enabled.
    SELECT_FILE_DIALOG* folders = open("tree", SFD_SELECT_FOLDER);
    EXPECT_TRUE(folders->is_positive_enabled());
    click(*folders, "notes.txt");
    EXPECT_EQ(folders->get_selected_name(), "");
    EXPECT_EQ(path_of(*folders), temp_.file("tree"));
}

TEST_F(SelectFileDialogTest, PreviousAndNextWalkTheHistoryFromTheEnd) {
    SELECT_FILE_DIALOG* dialog = open("tree", 0);
    click(*dialog, "/alpha");
    EXPECT_EQ(path_of(*dialog), temp_.file("tree/alpha"));
    code(*dialog, SELECT_FILE_DIALOG::ID_PREVIOUS);
    // The history is now tree, alpha. The first step back wraps to the last entry, which is the
    // folder already shown, and only the second reaches tree.
    EXPECT_EQ(path_of(*dialog), temp_.file("tree/alpha"));  // the cursor wraps to the folder shown
    code(*dialog, SELECT_FILE_DIALOG::ID_PREVIOUS);
    EXPECT_EQ(path_of(*dialog), temp_.file("tree"));
    code(*dialog, SELECT_FILE_DIALOG::ID_NEXT);
    EXPECT_EQ(path_of(*dialog), temp_.file("tree/alpha"));
    // Walking back and forth added no entries: still the start folder and alpha.
    EXPECT_EQ(dialog->history.size(), 2u);
}

TEST_F(SelectFileDialogTest, AThousandRowsAtMostAndTheFilterAppliesToFilesOnly) {
    fs::create_directories(temp_.file("many/sub"));
    // Starting at 10000 keeps all numbers five digits long, so byte order is also number order,
    // from f10000 to f11499.
    for (int32_t i = 0; i < 1500; ++i) std::ofstream(temp_.file("many/f" + std::to_string(10000 + i) + ".txt")) << "x";
    // These sort behind the 1500 others, so the filter below has to reach past the first 1000
    // entries to find them.
    for (int32_t i = 0; i < 3; ++i) std::ofstream(temp_.file("many/keep" + std::to_string(i) + ".dat")) << "x";
    SELECT_FILE_DIALOG* dialog = open("many", 0);
    std::vector<std::string> captions = rows(*dialog);
    // The folder and 999 files make the 1000 entries; the notice adds one more row that is not an
    // entry.
    ASSERT_EQ(captions.size(), 1001u);
    EXPECT_EQ(captions.front(), "/sub");
    EXPECT_EQ(captions[1], "f10000.txt");
    EXPECT_EQ(captions.back(), SELECT_FILE_DIALOG::TOO_MANY_TEXT);
    EXPECT_EQ(dialog->entries.size(), 1000u);

    code(*dialog, SELECT_FILE_DIALOG::ID_FILTER_OK, "KEEP");
    // "KEEP" finds the small-letter names, so the filter ignores case. "/sub" stays although it
    // does not match, which keeps folders reachable.
    EXPECT_EQ(rows(*dialog), (std::vector<std::string>{"/sub", "keep0.dat", "keep1.dat", "keep2.dat"}));
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Choose (Filter: 'KEEP')");
    // Cancel in the filter dialog removes the filter.
    code(*dialog, SELECT_FILE_DIALOG::ID_FILTER_CANCEL, "KEEP");
    // The text sent along with the cancel code must not become the filter.
    EXPECT_TRUE(dialog->filter.empty());
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Choose");
    EXPECT_EQ(rows(*dialog).size(), 1001u);
}

TEST_F(SelectFileDialogTest, TheExtensionIsAppendedExactlyAsGivenUnlessTheNameEndsWithIt) {
    struct CASE {
        const char* name;
        const char* extension;
        const char* result;
    };
    // The ending is compared without regard to case, so "SPRING.LSDL" is left alone. No dot is
    // supplied: "spring" with "lsdl" gives "springlsdl". A name that is nothing but the extension
    // still gets it, giving ".lsdl.lsdl".
    const CASE cases[] = {{"spring", ".lsdl", "spring.lsdl"},      {"spring.lsdl", ".lsdl", "spring.lsdl"},
                          {"SPRING.LSDL", ".lsdl", "SPRING.LSDL"}, {"spring", "lsdl", "springlsdl"},
                          {".lsdl", ".lsdl", ".lsdl.lsdl"},        {"spring", "", "spring"}};
    for (const CASE& c : cases) {
        SELECT_FILE_DIALOG* dialog = open("tree", SFD_SAVE, c.name, c.extension);
        EXPECT_EQ(dialog->get_selected_name_with_extension(), c.result) << c.name << " + " << c.extension;
        dialog->press_button(BUTTON_CANCEL);
        frame();
    }
    // Exact-name and picture modes list only their files.
    SELECT_FILE_DIALOG* exact = open("tree", SFD_EXACT_NAME, nullptr, "SPRING.lsdl");
    // In this mode the extension argument carries a whole file name. It is matched without regard
    // to case, so both spring files appear, and folders remain for navigation.
    EXPECT_EQ(rows(*exact), (std::vector<std::string>{"/alpha", "/beta", "Spring.LSDL", "spring.lsdl"}));
    SELECT_FILE_DIALOG* pictures = open("tree", SFD_PICTURES_ONLY);
    // logo.gif is left out: of the two logo files just the png counts as a picture here.
    EXPECT_EQ(rows(*pictures), (std::vector<std::string>{"/alpha", "/beta", "logo.png"}));
}

TEST_F(SelectFileDialogTest, RecentFoldersKeepFiveAndTheChosenFolderBecomesTheFirstFavourite) {
    const char* names[] = {"f1", "f2", "f3", "f4", "f5", "f6"};
    for (const char* name : names) {
        fs::create_directories(temp_.file(std::string("custom/") + name));
        SELECT_FILE_DIALOG* dialog = open(std::string("custom/") + name, SFD_SELECT_FOLDER);
        dialog->save_recent_folder();
        dialog->press_button(BUTTON_CANCEL);
        frame();
    }
    CONFIG_FILE& recent = recent_paths_config_file();
    const auto value = [](CONFIG_FILE& file, const std::string& key) {
        char text[CONFIG_VALUE_SIZE] = {};
        return file.get_value(key.c_str(), text) ? std::string(text) : std::string("<none>");
    };
    std::vector<std::string> list;
    // Reads one slot more than the list keeps. Six folders were saved, so f6 is first, f1 has
    // dropped out and slot 5 must be missing.
    for (int32_t i = 0; i < 6; ++i) list.push_back(value(recent, "TEST_RECENT_PATH_" + std::to_string(i)));
    EXPECT_EQ(list, (std::vector<std::string>{stored("custom/f6"), stored("custom/f5"), stored("custom/f4"),
                                              stored("custom/f3"), stored("custom/f2"), "<none>"}));
    // The same folder again leaves the list as it is.
    SELECT_FILE_DIALOG* again = open("custom/f6", SFD_SELECT_FOLDER);
    again->save_recent_folder();
    EXPECT_EQ(value(recent, "TEST_RECENT_PATH_0"), stored("custom/f6"));
    // Had f6 been entered a second time, it would now stand here and f5 would have moved down.
    EXPECT_EQ(value(recent, "TEST_RECENT_PATH_1"), stored("custom/f5"));
    again->press_button(BUTTON_CANCEL);
    frame();

    // The next chooser of the key starts in the most recent folder and offers the favourites.
    SELECT_FILE_DIALOG* next = open("tree", SFD_SELECT_FOLDER | SFD_RECENT_FOLDER);
    // The start folder "tree" is overruled by the remembered one because of SFD_RECENT_FOLDER.
    EXPECT_EQ(path_of(*next), temp_.file("custom/f6"));
    // Places hold the fixed ones first and the favourites after them, so fixed_place_count is the
    // index of the first favourite. The size must be right before that index is used.
    ASSERT_EQ(static_cast<int32_t>(next->places.size()), next->fixed_place_count + 6);
    EXPECT_EQ(std::string(next->places[static_cast<size_t>(next->fixed_place_count)].name.c_str()),
              temp_.file("custom/f6"));
    CONFIG_FILE favorites(FOLDER("$MYPREFDATA"), "favorite_paths.cfg", false);
    EXPECT_EQ(value(favorites, "path_0"), stored("custom/f6"));
    // Favourites still hold f1, which the recent list, with its five slots, has lost.
    EXPECT_EQ(value(favorites, "path_5"), stored("custom/f1"));
}

TEST_F(SelectFileDialogTest, ARememberedFolderStaysOutOfTheSourceTreesData) {
    // The file as every test finds it (no start-up ran), not this fixture's own.
    recent_paths_config_file().copy_path_from(saved_recent_);
    // Normalised so that the prefix comparison below works on plain text.
    const std::string data = fs::path(FENWOLD_SOURCE_DIR "/data").lexically_normal().string();
    const std::string in_data = data + "/recent_paths.cfg";
    // The file may or may not exist before the test, so both its presence and its text are
    // compared with the state found here.
    const bool existed = fs::exists(in_data);
    const std::string before = test_support::read_file(in_data);
    fs::create_directories(temp_.file("custom/kept"));
    SELECT_FILE_DIALOG* dialog = open("custom/kept", SFD_SELECT_FOLDER);
    dialog->save_recent_folder();
    dialog->press_button(BUTTON_CANCEL);
    frame();
    EXPECT_EQ(fs::exists(in_data), existed);
    EXPECT_EQ(test_support::read_file(in_data), before);
    EXPECT_NE(fs::path(recent_paths_config_file().get_os_path()).lexically_normal().string().rfind(data, 0), 0u);
    char text[CONFIG_VALUE_SIZE] = {};
    // Shows that the folder was really stored. Without this the checks above would also pass if
    // nothing had been saved at all.
    ASSERT_TRUE(recent_paths_config_file().get_value("TEST_RECENT_PATH_0", text));
    EXPECT_EQ(std::string(text), stored("custom/kept"));
}

TEST_F(SelectFileDialogTest, NamesThatLeaveTheFolderAreRefused) {
    struct CASE {
        const char* name;
        bool accepted;
    };
    // ".." has no separator but still leads out of the folder. The backslash is refused too, even
    // where the system allows it in a name.
    const CASE cases[] = {{"a/b", false}, {"..", false}, {"../up", false}, {"a\\b", false}, {"plain name", true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // As a typed save name: the positive button stays disabled.
        SELECT_FILE_DIALOG* dialog = open("tree", SFD_SAVE);
        dialog->name_field->set_text(c.name);
        code(*dialog, SELECT_FILE_DIALOG::ID_NAME_EDITED);
        EXPECT_EQ(dialog->is_positive_enabled(), c.accepted);
        // As a new folder: "Create" says so and makes nothing.
        const size_t boxes = ui_.boxes.size();
        const int32_t result = dialog->handle_code(SELECT_FILE_DIALOG::ID_CREATE, c.name);
        frame();
        // 4 accepts the name and lets the name dialog close; 0 keeps it open for another try.
        EXPECT_EQ(result, c.accepted ? 4 : 0);
        if (!c.accepted) {
            auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
            ASSERT_NE(box, nullptr);
            EXPECT_STREQ(box->get_title_label()->get_text(), "Invalid Folder Name");
            EXPECT_EQ(path_of(*dialog), temp_.file("tree"));
            // The box must go before the next case, which looks for its own box as the newest
            // window.
            box->press_button(BUTTON_ACKNOWLEDGE);
            frame();
        } else {
            // An accepted name creates the folder and also enters it.
            EXPECT_EQ(path_of(*dialog), temp_.file("tree/plain name"));
        }
        // The refusal is a MESSAGE_BOX on screen and does not pass through ui_, so the recorded
        // boxes must not grow.
        EXPECT_EQ(ui_.boxes.size(), boxes);
        dialog->press_button(BUTTON_CANCEL);
        frame();
    }
    // Seen from "tree", "../up" would have made "up" beside it, and "a/b" would have needed
    // tree/a.
    EXPECT_FALSE(fs::exists(temp_.file("up")));
    EXPECT_FALSE(fs::exists(temp_.file("tree/a")));
    EXPECT_FALSE(fs::exists(temp_.file("b")));

    // An existing folder is named, and the name dialog stays open.
    SELECT_FILE_DIALOG* dialog = open("tree", 0);
    EXPECT_EQ(dialog->handle_code(SELECT_FILE_DIALOG::ID_CREATE, "alpha"), 0);
    frame();
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title_label()->get_text(), "Folder Already Exists");
}

TEST_F(SelectFileDialogTest, ALongNameIsKeptWhole) {
    // 300 characters is more than the 255 bytes that common file systems allow for a name. That
    // does no harm here, as no file is written; the point is that no step cuts the text.
    const std::string name(300, 'n');
    SELECT_FILE_DIALOG* dialog = open("tree", SFD_SAVE, name.c_str(), ".lsdl");
    EXPECT_EQ(std::string(dialog->name_field->get_text()), name);
    EXPECT_EQ(dialog->get_selected_name(), name);
    EXPECT_EQ(dialog->get_selected_name_with_extension(), name + ".lsdl");
    // The edit code makes the dialog take the name from the field again, a second place where it
    // could be cut.
    code(*dialog, SELECT_FILE_DIALOG::ID_NAME_EDITED);
    EXPECT_EQ(dialog->get_selected_name(), name);
    EXPECT_TRUE(dialog->is_positive_enabled());
    const WM_BUTTON& positive = *dialog->button_of_kind(BUTTON_POSITIVE);
    harness.window().click(positive.x + positive.width / 2, positive.y + positive.height / 2);
    harness.window().end_frame();
    frame(3);
    // The long name must still let the button answer through a real mouse click, and the chooser
    // then closes.
    EXPECT_EQ(chooser_answers(), std::vector<int32_t>{CHOOSER_POSITIVE});
    EXPECT_EQ(dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level()), nullptr);
}

TEST_F(SelectFileDialogTest, TheShortenedPathGivesWayFromTheLeft) {
    std::string path = "C:/Users/Name/Docs/x";
    // Each successful call replaces the leftmost folder not yet shortened by "...". The text goes
    // from 20 characters to 18, 17 and 16 as Users, Name and Docs give way.
    ASSERT_TRUE(SELECT_FILE_DIALOG::shorten_path_text(path));
    EXPECT_EQ(path, "C:/.../Name/Docs/x");
    ASSERT_TRUE(SELECT_FILE_DIALOG::shorten_path_text(path));
    EXPECT_EQ(path, "C:/.../.../Docs/x");
    ASSERT_TRUE(SELECT_FILE_DIALOG::shorten_path_text(path));
    // With just the drive and the last part left whole there is nothing more to shorten. The false
    // result tells a caller that repeats the call to stop, and the text stays as it was.
    EXPECT_FALSE(SELECT_FILE_DIALOG::shorten_path_text(path));
    EXPECT_EQ(path, "C:/.../.../.../x");
}

}  // namespace
