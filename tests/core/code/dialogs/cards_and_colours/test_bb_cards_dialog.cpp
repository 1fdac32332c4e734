// The baseball cards dialog on a small generated world: browsing a person's own cards (later years and
// namesakes' cards left out), the empty dialog, deleting, making a card through "Create a new card" with a
// question before a card is replaced, and importing a picture file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../pages/world_page_fixture.h"
#include "database/database.h"
#include "dialogs/bb_cards_dialog.h"
#include "framework/text_box.h"
#include "framework/page_factory.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/player/player_page.h"
#include "reports/cards/card_files.h"
#include "reports/cards/picture_builder.h"
#include "wm_button.h"
#include "wm_menu.h"
#include "wm_screen_object.h"
#include "wm_script.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/image.h"

namespace {

namespace fs = std::filesystem;

// Each test runs the real dialog against card files in a temporary program folder and checks its
// labels, buttons and files on disk, in some tests also the card counts. SetUp builds the world,
// copies the card data and settles on one team player, whom the tests use through the shared
// player and year fields. Cards meant to be there from the start are written before open_dialog,
// since the list and the counts come from the files. Deleting is confirmed by clicking a question
// box held by the dialog, while the replace questions take their answer from ui_.answers, which
// must be filled beforehand.
class BbCardsDialogTest : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        // A fatal assertion in a called function only leaves that function, so the wrapper is
        // needed to stop SetUp as well when the program or the world fails to start.
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Cards"), 4141));
        gs_game_database = database_;
        database_->loaded = 1;
        database_->create_league_folders();
        // The cards data goes into the temporary folder, so templates added or pictures changed by
        // a test never touch the source tree.
        fs::copy(test_support::source_folder() + "/data/bb_cards", temp_.file("custom/bb_cards"),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::create_directories(temp_.file("custom/pictures"));
        fs::copy(test_support::source_folder() + "/data/pictures/default_bb_card.jpg",
                 temp_.file("custom/pictures/default_bb_card.jpg"));
        // Counts are cleared here and again in TearDown, so that no numbers from another test's
        // files are carried over.
        clear_bb_card_counts();
        open_frame();
        // Takes the first player who has a team. Empty slots in the list are skipped, and the loop
        // ends as soon as player is set, which relies on the field starting as null.
        for (int32_t i = 0; i < database_->players.get_count() && player == nullptr; ++i) {
            auto* p = database_->players.get_as<PLAYER>(i);
            if (p != nullptr && p->team_id != 0) player = p;
        }
        ASSERT_NE(player, nullptr);
        // A fixed name makes the expected label "Ned Quill" and the handwritten "ned_quill_..."
        // file names independent of the generated world.
        player->set_first_name("Ned");
        player->set_last_name("Quill");
        year = database_->world->current_date.year;
    }
    void TearDown() override {
        clear_bb_card_counts();
        stop_program();
    }
    FOLDER& cards() { return *database_->get_folder(LEAGUE_FOLDER_HTML_IMAGES_BB_CARDS); }
    // Builds the file name through the program's own function, so the tests follow its naming; a
    // null title stands for a card without one.
    std::string own(int32_t card_year, const char* title = nullptr) {
        return bb_card_file_name(*player, card_year, title);
    }
    // A small picture as a card file.
    void put_card(const FOLDER& folder, const std::string& name, uint32_t colour = 0xFF336699u) {
        IMAGE picture;
        // The picture is 24 wide, unlike the default picture (240) and the test template (60), so
        // a width check tells which one is shown.
        picture.set_size(24, 30);
        picture.clear(colour, true);
        ASSERT_TRUE(picture.save_png(folder, name.c_str()));
    }
    // Opens the dialog for a player, which is kind 0, and runs a few frames before handing it
    // back. The result may be null, so the tests assert it before use.
    BB_CARDS_DIALOG* open_dialog() {
        BB_CARDS_DIALOG* dialog = open_bb_cards_dialog(0, player->id);
        frame(3);
        return dialog;
    }
    static std::vector<std::string> lines_of(const BB_CARDS_DIALOG& dialog) {
        return {dialog.lines[0]->get_text(), dialog.lines[1]->get_text(), dialog.lines[2]->get_text()};
    }
    // Slots without a button are skipped, so the result holds fewer than three captions when the
    // box uses fewer buttons.
    static std::vector<std::string> captions_of(const DIALOG_BASE& box) {
        std::vector<std::string> captions;
        for (int32_t i = 0; i < 3; ++i)
            if (box.get_button(i).button != nullptr) captions.emplace_back(box.get_button(i).text);
        return captions;
    }
    // The order is previous, next, delete, open, new, import; the expected lists in the tests are
    // read in that order.
    static std::vector<bool> enabled(const BB_CARDS_DIALOG& dialog) {
        return {dialog.previous_button->enabled != 0, dialog.next_button->enabled != 0,
                dialog.delete_button->enabled != 0, dialog.open_button->enabled != 0,
                dialog.new_button->enabled != 0, dialog.import_button->enabled != 0};
    }

    PLAYER* player = nullptr;
    // The world's current year. Cards are dated relative to it, so the tests don't depend on the
    // year the world starts in.
    int32_t year = 0;
};

// The file on disk starts with the player's name but has "junior" before the year, so it must not
// be taken for his. With nothing to browse, only New and Import stay enabled.
TEST_F(BbCardsDialogTest, WithoutCardsTheDialogSaysHowToMakeOneAndShowsTheDefaultPicture) {
    put_card(cards(), "ned_quill_junior_2010.png");
    BB_CARDS_DIALOG* dialog = open_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Baseball Cards");
    EXPECT_EQ(lines_of(*dialog), (std::vector<std::string>{"No baseball card found", "Click on 'New' to create one",
                                                           "Click on 'Import' to load an image file"}));
    EXPECT_EQ(dialog->picture->image.get_width(), 240);
    EXPECT_EQ(enabled(*dialog), (std::vector<bool>{false, false, false, false, true, true}));
}

TEST_F(BbCardsDialogTest, OwnCardsUpToTheSeasonAreBrowsedAndDeletingTheLastMovesToTheNewLast) {
    put_card(cards(), own(year - 2, "rookie card"));
    put_card(cards(), own(year - 1));
    // A card of a later year is counted but not browsed: four files belong to the player, yet the
    // dialog lists three.
    put_card(cards(), own(year + 1));
    put_card(cards(), "ned_quill_" + std::to_string(year - 3) + ".png");
    PLAYER* namesake = nullptr;
    for (int32_t i = 0; i < database_->players.get_count() && namesake == nullptr; ++i) {
        auto* p = database_->players.get_as<PLAYER>(i);
        if (p != nullptr && p != player && p->team_id != 0) namesake = p;
    }
    ASSERT_NE(namesake, nullptr);
    // The second player gets the same name before his card's file name is built, so only what the
    // file name holds besides the name can keep the two apart.
    namesake->set_first_name("Ned");
    namesake->set_last_name("Quill");
    put_card(cards(), bb_card_file_name(*namesake, year - 1, "All-Star"));
    BB_CARDS_DIALOG* dialog = open_dialog();
    // The counts were taken from the files: his three cards and the one named by his name alone.
    EXPECT_EQ(get_bb_card_count(0, player->id), 4);
    EXPECT_EQ(get_bb_card_count(0, namesake->id), 1);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->cards.size(), 3u);
    EXPECT_EQ(lines_of(*dialog)[0], "Ned Quill");
    // Browsing starts at the oldest card, year - 3, so previous is disabled until next is clicked.
    EXPECT_EQ(lines_of(*dialog)[1], std::to_string(year - 3));
    EXPECT_EQ(enabled(*dialog), (std::vector<bool>{false, true, true, true, true, true}));
    click(*dialog->next_button);
    EXPECT_EQ(lines_of(*dialog)[1], std::to_string(year - 2));
    // The title is read back from the file name: the first word shows in lower case and the
    // following one with a capital, so "rookie card" becomes "rookie Card".
    EXPECT_EQ(lines_of(*dialog)[2], "rookie Card");
    click(*dialog->next_button);
    EXPECT_EQ(enabled(*dialog), (std::vector<bool>{true, false, true, true, true, true}));
    // The last card goes after its question ("Help", "Yes", "Cancel"); the new last is shown.
    click(*dialog->delete_button);
    MESSAGE_BOX* question = dialog->delete_question;
    ASSERT_NE(question, nullptr);
    EXPECT_STREQ(question->get_title_label()->get_text(), "Question");
    EXPECT_EQ(captions_of(*question), (std::vector<std::string>{"Help", "Yes", "Cancel"}));
    EXPECT_EQ(question->get_button(0).id, 30000099);
    EXPECT_TRUE(cards().file_exists(own(year - 1).c_str())) << "nothing goes before the answer";
    click(*question->button_of_kind(BUTTON_POSITIVE));
    frame(2);
    // The dialog drops its pointer once the question is answered, so question must not be used
    // from here on.
    EXPECT_EQ(dialog->delete_question, nullptr);
    EXPECT_FALSE(cards().file_exists(own(year - 1).c_str()));
    EXPECT_EQ(dialog->cards.size(), 2u);
    EXPECT_EQ(lines_of(*dialog)[1], std::to_string(year - 2));
    // The count falls from 4 to 3 while the dialog goes from 3 cards to 2; the difference is still
    // the card of year + 1.
    EXPECT_EQ(get_bb_card_count(0, player->id), 3);
    // "Cancel" keeps the card.
    click(*dialog->delete_button);
    ASSERT_NE(dialog->delete_question, nullptr);
    click(*dialog->delete_question->button_of_kind(BUTTON_CANCEL));
    frame(2);
    EXPECT_EQ(dialog->cards.size(), 2u);
    EXPECT_TRUE(cards().file_exists(bb_card_file_name(*namesake, year - 1, "All-Star").c_str()));
}

// With one card there is no neighbour to move to, so the dialog must fall back to its empty state
// while staying open.
TEST_F(BbCardsDialogTest, TheOnlyCardDeletedReloadsTheEmptyDialog) {
    put_card(cards(), own(year));
    BB_CARDS_DIALOG* dialog = open_dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->cards.size(), 1u);
    click(*dialog->delete_button);
    ASSERT_NE(dialog->delete_question, nullptr);
    click(*dialog->delete_question->button_of_kind(BUTTON_POSITIVE));
    frame(2);
    EXPECT_TRUE(dialog->cards.empty());
    EXPECT_EQ(lines_of(*dialog)[0], "No baseball card found");
}

TEST_F(BbCardsDialogTest, NewMakesACardFromTheChosenTemplateAndAsksBeforeReplacingOne) {
    // "A" and "a" are separate files only on a case-sensitive file system; elsewhere the second
    // would overwrite the first and the list would be one short. Each temporary stream closes at
    // the end of its statement, so the files are complete before the dialog reads them.
    for (const char* name : {"b", "A", "a"})
        std::ofstream(temp_.file(std::string("custom/bb_cards/templates/") + name + ".xml"))
            << "<CARD><PICTURE width=\"60\" height=\"84\"><ELEMENT content=\"frame.png\" width=\"60\" height=\"84\"/>"
               "</PICTURE></CARD>";
    // A folder with a template's extension must not show up in the list.
    fs::create_directories(temp_.file("custom/bb_cards/templates/extra.xml"));
    BB_CARDS_DIALOG* dialog = open_dialog();
    ASSERT_NE(dialog, nullptr);
    click(*dialog->new_button);
    CREATE_BB_CARD_DIALOG* create = dialog->create_dialog;
    ASSERT_NE(create, nullptr);
    // The explanation is one text that fits its box whole.
    ASSERT_NE(create->message_box, nullptr);
    EXPECT_EQ(std::string(create->message_box->get_text()),
              "Click on OK to create a new baseball card. Optionally you can enter a name for the card. If you want "
              "to use a certain template, you can select one in the list.");
    EXPECT_FALSE(create->message_box->needs_scrolling());
    EXPECT_FALSE(create->message_box->has_word_wider_than_line());
    // The template list is as wide as the title's input beside their labels.
    EXPECT_EQ(create->template_list->x, create->title_input->x);
    EXPECT_EQ(create->template_list->x + create->template_list->width, create->title_input->x + create->title_input->width);
    // Sorted without regard to case, with "A" ahead of "a" where only the case differs: the three
    // names written above among the seven copied ones.
    std::vector<std::string> expected = {"A", "a", "all_star", "b", "default", "defense_award", "hitter_award",
                                         "hof", "pitcher_award", "rookie_award"};
    EXPECT_EQ(create->template_names, expected);
    // OK is available before anything is typed, because the title is optional.
    EXPECT_TRUE(create->is_positive_enabled());
    EXPECT_EQ(wm_focus_object, create->title_input) << "the title is typed at once";
    create->title_input->set_text("Opening Day");
    // Index 0 is "A", one of the 60 by 84 templates, which is why the finished card is expected to
    // be 60 wide.
    create->template_list->select_index(0, false);
    EXPECT_STREQ(create->get_selected_template(), "A");
    click(*create->button_of_kind(BUTTON_POSITIVE));
    const std::string made = own(year, "Opening Day");
    ASSERT_TRUE(cards().file_exists(made.c_str()));
    ASSERT_EQ(dialog->cards.size(), 1u);
    EXPECT_EQ(lines_of(*dialog)[2], "opening Day");
    EXPECT_EQ(dialog->picture->image.get_width(), 60);
    // The same title again: "No" keeps the card as it was.
    const auto written = fs::last_write_time(cards().get_os_path(made.c_str()));
    click(*dialog->new_button);
    ASSERT_NE(dialog->create_dialog, nullptr);
    dialog->create_dialog->title_input->set_text("Opening Day");
    // The answer has to be queued before the click, as the question is asked and answered while
    // the click is handled.
    ui_.answers.push_back(MSGBOX_RESULT_NO);
    click(*dialog->create_dialog->button_of_kind(BUTTON_POSITIVE));
    ASSERT_FALSE(ui_.boxes.empty());
    EXPECT_EQ(ui_.boxes.back().text, "Do you want to replace the existing baseball card " + made + "?");
    EXPECT_EQ(ui_.boxes.back().buttons, MSGBOX_YES_NO_CANCEL);  // "Help", "Yes", "No" and "Cancel" on screen
    EXPECT_EQ(ui_.boxes.back().help_topic, "replace_existing_baseball_card");
    EXPECT_EQ(fs::last_write_time(cards().get_os_path(made.c_str())), written);
    EXPECT_EQ(dialog->cards.size(), 1u);
    EXPECT_EQ(get_bb_card_count(0, player->id), 1);
}

TEST_F(BbCardsDialogTest, ImportAsksBeforeReplacingACardOfTheSameName) {
    FOLDER outside;
    ASSERT_TRUE(outside.set_absolute_path(temp_.file("user").c_str()));
    const std::string name = own(year, "scan");
    // The first picture is red and the second green, so a single pixel tells which one the card
    // folder holds.
    put_card(outside, name, 0xFFFF0000u);
    BB_CARDS_DIALOG* dialog = open_dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->import_card(outside, name);
    frame(3);
    ASSERT_TRUE(cards().file_exists(name.c_str()));
    EXPECT_EQ(dialog->cards.size(), 1u);
    // A second picture of that name: "No" leaves the card alone.
    put_card(outside, name, 0xFF00FF00u);
    // Queued only now: the first import found no card of that name and had nothing to ask.
    ui_.answers.push_back(MSGBOX_RESULT_NO);
    dialog->import_card(outside, name);
    frame(3);
    IMAGE kept;
    ASSERT_TRUE(kept.load_image_file(cards(), name.c_str()));
    EXPECT_EQ(kept.get_pixels()[0], 0xFFFF0000u);
    EXPECT_EQ(ui_.boxes.back().text, "Do you want to replace the existing baseball card " + name + "?");
}

TEST_F(BbCardsDialogTest, ThePlayerAndCoachPagesOpenTheDialogOfTheirPerson) {
    ASSERT_TRUE(open_page(PLAYER_PAGE_ID, player->id, 0));
    apply_pages();
    auto* page = dynamic_cast<PLAYER_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(page, nullptr);
    // The event is handed straight to the page, so the test doesn't depend on where its menu or
    // button sits.
    page->handle_page(nullptr, PLAYER_EVENT_BASEBALL_CARDS, 0);
    frame(2);
    ASSERT_NE(open_bb_cards_dialog_instance(), nullptr);
    EXPECT_EQ(open_bb_cards_dialog_instance()->kind, 0);
    EXPECT_EQ(open_bb_cards_dialog_instance()->person_id, player->id);
    // The player's dialog is closed first, so the instance found later can only be the one opened
    // from the coach page.
    wm_close_all_dialogs();
    frame(2);
    auto* coach = database_->coaches.get_as<COACH>(0);
    ASSERT_NE(coach, nullptr);
    ASSERT_TRUE(open_page(COACH_PAGE_ID, coach->id, 0));
    apply_pages();
    auto* coach_page = dynamic_cast<COACH_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(coach_page, nullptr);
    coach_page->handle_page(nullptr, COACH_EVENT_BASEBALL_CARDS, 0);
    frame(2);
    ASSERT_NE(open_bb_cards_dialog_instance(), nullptr);
    // Kind 1 marks a coach and 0 a player; together with the id it tells whose cards are shown.
    EXPECT_EQ(open_bb_cards_dialog_instance()->kind, 1);
    EXPECT_EQ(open_bb_cards_dialog_instance()->person_id, coach->id);
}

}  // namespace
