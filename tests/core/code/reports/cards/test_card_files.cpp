// Making cards: the template search, the card file names, the season's award cards by the award's name,
// the failure box, and the recount of the card files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shipped_face_pictures.h"
#include "card_world.h"
#include "database/database.h"
#include "faces/face_generator.h"
#include "model/staff/human_manager.h"
#include "model/league/league_season_services.h"
#include "model/world/world.h"
#include "zirk/image.h"

namespace {

using card_world::CARD_WORLD;

// Checks how cards get their template and file name, and how card files are counted back to their
// players. The first test works on bare files in a temporary folder; the others share a fixture
// with a batter renamed Ned Quill, so the expected names are known. Cards are made through
// create_bb_card or the season services, then judged by the files in the league's card folder, the
// counts and what the recording UI noted. touch writes files that hold just "x", which is enough
// wherever the name alone matters.
void touch(const FOLDER& folder, const std::string& name) { std::ofstream(folder.get_os_path(name.c_str())) << "x"; }

TEST(CardTemplateSearch, TheYearFormsOfEachNameComeBeforeItAndDefaultComesLast) {
    test_support::TEMP_FOLDER temp;
    FOLDER folder;
    ASSERT_TRUE(folder.set_absolute_path(temp.path().c_str()));
    // Best match first. For 2007 the full year is tried, then the year without its last digit
    // (200), then the bare name; the default file goes through the same three forms.
    const std::vector<std::string> order = {"all_star_2007.xml", "all_star_200.xml", "all_star.xml",
                                            "default_2007.xml",  "default_200.xml",  "default.xml"};
    for (const std::string& name : order) touch(folder, name);
    for (const std::string& name : order) {
        EXPECT_EQ(find_bb_card_template(folder, "all_star", nullptr, false, 2007), name);
        // Deleting the winner lets the next name in the order win the following pass.
        folder.delete_file(name.c_str());
    }
    // The loop has emptied the folder, yet the answer is still default.xml: the search names the
    // default without needing the file to exist.
    EXPECT_EQ(find_bb_card_template(folder, "all_star", " ", false, 2007), "default.xml");
    touch(folder, "retro.xml");
    touch(folder, "retro_2007.xml");
    // With the fourth argument true the year form is passed over, although retro_2007.xml is
    // there.
    EXPECT_EQ(find_bb_card_template(folder, "retro", nullptr, true, 2007), "retro.xml");
    EXPECT_EQ(find_bb_card_template(folder, "retro", nullptr, false, 2007), "retro_2007.xml");
}

class CardFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.ready());
        player = w.player(false);
        ASSERT_NE(player, nullptr);
        // The fixed name gives the key ned_quill, which the expected file names start with.
        player->set_first_name("Ned");
        player->set_last_name("Quill");
    }
    // The id follows the name key, so players of the same name get different prefixes.
    std::string prefix() { return "ned_quill_p" + std::to_string(player->id) + "_"; }
    CARD_WORLD w;
    PLAYER* player = nullptr;
};

TEST_F(CardFiles, ACardIsNamedByTheNameKeyKindIdYearAndCaption) {
    EXPECT_EQ(bb_card_file_name(*player, 2007, "All-Star"), prefix() + "2007_all-star.png");
    EXPECT_EQ(bb_card_file_name(*player, 2007, nullptr), prefix() + "2007.png");
    // The caption is lowered and the colon and each blank become an underscore, hence the double
    // one in top_man__east. A null caption drops the last part together with its underscore.
    EXPECT_EQ(bb_card_file_name(*player, 2007, "Top Man: East"), prefix() + "2007_top_man__east.png");
    EXPECT_TRUE(is_bb_card_of(*player, (prefix() + "2007.png").c_str()));
    // A name without any id is accepted too, which lets hand-made custom cards find their player.
    // A longer name or another player's id is refused.
    EXPECT_TRUE(is_bb_card_of(*player, "ned_quill_2010.png"));
    EXPECT_FALSE(is_bb_card_of(*player, "ned_quill_junior_2010.png"));
    EXPECT_FALSE(is_bb_card_of(*player, ("ned_quill_p" + std::to_string(player->id + 1) + "_2007.png").c_str()));
}

TEST_F(CardFiles, AHitterAwardCardUsesTheAwardNameAsTemplateAndDecodesAtItsSize) {
    // This template is 50 wide and the one used for the second card is 240, so the width of the
    // finished card tells which template was taken.
    w.write_template("Most_Valuable_Player.xml",
                     "<CARD><PICTURE width=\"50\" height=\"70\"><ELEMENT content=\"frame.png\" width=\"50\" "
                     "height=\"70\"/></PICTURE></CARD>");
    // For a hitter award the blanks of the name become underscores, which finds
    // Most_Valuable_Player.xml. The card's own file name is lowered as well.
    league_season_services().create_bb_card(2007, *player, "Most Valuable Player", "hitter_award");
    const std::string file = prefix() + "2007_most_valuable_player.png";
    ASSERT_TRUE(w.card_folder().file_exists(file.c_str()));
    IMAGE card;
    ASSERT_TRUE(card.load_image_file(w.card_folder(), file.c_str()));
    EXPECT_EQ(card.get_width(), 50);
    EXPECT_EQ(card.get_height(), 70);
    EXPECT_EQ(get_bb_card_count(0, player->id), 1);
    // The pitcher award keeps the name's blanks: its own template is not found, the kind's is.
    league_season_services().create_bb_card(2007, *player, "Most Valuable Player", "pitcher_award");
    // Both awards share name and year, so the second card lands on the same file name and the
    // picture must be loaded again to see the change.
    ASSERT_TRUE(card.load_image_file(w.card_folder(), file.c_str()));
    EXPECT_EQ(card.get_width(), 240);
}

TEST_F(CardFiles, CardsOffMakeNothingAndAMissingTemplateShowsTheBuildersReason) {
    w.database().cards_enabled = 0;
    create_bb_card(2007, player, nullptr, nullptr, "All-Star", "all_star", nullptr, false, nullptr, nullptr);
    EXPECT_TRUE(w.cards().empty());
    w.database().cards_enabled = 1;
    std::filesystem::remove_all(w.custom_path + "/bb_cards/templates");
    // The images folder is put back empty, so what is missing is the template and not the folder
    // around it.
    std::filesystem::create_directories(w.custom_path + "/bb_cards/templates/images");
    create_bb_card(2007, player, nullptr, nullptr, "All-Star", "all_star", nullptr, false, nullptr, nullptr);
    EXPECT_TRUE(w.cards().empty());
    ASSERT_FALSE(w.farm.ui.boxes.empty());
    // The box joins a fixed sentence and the builder's last message with an empty line between
    // them.
    EXPECT_EQ(w.farm.ui.boxes.back().text, "Could not build baseball card picture file\n\nParser failed");
}

TEST_F(CardFiles, TheRecountCountsYearsBelowTheLimitAndTakesInCustomCardsOnce) {
    touch(w.card_folder(), prefix() + "2007_all-star.png");
    touch(w.card_folder(), prefix() + "2008.png");
    touch(w.card_folder(), "nobody_known_2007.png");
    // The limit itself is left out: with 2008 the 2007 card counts and the 2008 card does not.
    // With -1 there is no limit, so both count.
    update_bb_cards(2008);
    EXPECT_EQ(get_bb_card_count(0, player->id), 1);
    update_bb_cards(-1);
    EXPECT_EQ(get_bb_card_count(0, player->id), 2);
    FOLDER custom("$MYCUSTDATA/bb_cards");
    // This custom card carries no id and is matched by name. The recount copies it into the
    // league's folder, which brings the count from 2 to 3; the unknown name is not copied.
    touch(custom, "ned_quill_2005.png");
    touch(custom, "nobody_known_2005.png");
    update_bb_cards(-1);
    EXPECT_EQ(get_bb_card_count(0, player->id), 3);
    EXPECT_TRUE(w.card_folder().file_exists("ned_quill_2005.png"));
    EXPECT_FALSE(w.card_folder().file_exists("nobody_known_2005.png"));
}

// The season's cards show that they are being made; under an outer task's progress dialog (the day's) they
// open none of their own.
TEST_F(CardFiles, TheSeasonsCardsOpenTheirProgressUnlessOneIsOpen) {
    test_support::RECORDING_UI& ui = w.farm.ui;
    const struct {
        bool outer;
        size_t opened;
    } cases[] = {{false, 1}, {true, 0}};
    for (const auto& c : cases) {
        ui.dialogs.clear();
        ui.closed = 0;
        // Setting the flag by hand plays the part of an outer task whose dialog is already open.
        ui.dialog_open = c.outer;
        for (const char* kind : {"all_star", "hitter_award"}) {
            const size_t before = ui.dialogs.size();
            league_season_services().create_bb_card(2007, *player, "All-Star", kind);
            // The growth of the list is compared, since both kinds of card add to it within one
            // case.
            ASSERT_EQ(ui.dialogs.size(), before + c.opened) << kind << " " << c.outer;
            if (c.opened != 0) EXPECT_EQ(ui.dialogs.back(), "Creating baseball card...|Ned Quill|1") << kind;
        }
        // Two kinds were made, so two dialogs were opened and closed. Under an outer dialog none
        // may be closed, or the outer task would lose its own.
        EXPECT_EQ(ui.closed, c.outer ? 0 : 2);
        EXPECT_EQ(ui.dialog_open, c.outer);
    }
    // The last case leaves the flag set, so it is lowered before the world is torn down.
    ui.dialog_open = false;
}

// The inductee's Hall of Fame picture is drawn for a player due a drawn picture only where the world's
// picture options draw pictures for him.
TEST_F(CardFiles, TheHallOfFameFaceFollowsTheWorldsPictureOptions) {
    const test_support::SHIPPED_FACE_PICTURES faces;
    ASSERT_TRUE(faces.started()) << faces.message();
    auto* manager = new HUMAN_MANAGER();
    w.database().add_human_manager(manager);
    w.database().current_human_manager = manager;
    FOLDER& hof = *w.database().get_folder(LEAGUE_FOLDER_HTML_IMAGES_HOF);
    const std::string picture = "ned_quill.png";  // his name key
    const struct {
        uint8_t pictures_for;
        bool drawn;
    } cases[] = {{0, false}, {2, true}};
    for (const auto& c : cases) {
        // Each case starts from the same point, without picture file or face and with the same
        // picture state, so whatever exists afterwards came from this one call.
        hof.delete_file(picture.c_str());
        w.farm.world().player_pictures_for = c.pictures_for;
        player->delete_face();
        player->picture_state_known = 3;
        create_hall_of_fame_card(*player, 2007);
        EXPECT_EQ(hof.file_exists(picture.c_str()), c.drawn) << int{c.pictures_for};
        EXPECT_EQ(player->face != nullptr, c.drawn) << int{c.pictures_for};
    }
    w.database().current_human_manager = nullptr;
}

TEST_F(CardFiles, NamesakesKeepTheirOwnCards) {
    // A skip of 1 takes the second batter, who then gets the same name key; the id alone tells the
    // two apart.
    PLAYER* other = w.player(false, 1);
    ASSERT_NE(other, nullptr);
    other->set_first_name("Ned");
    other->set_last_name("Quill");
    create_bb_card(2007, player, nullptr, nullptr, "All-Star", "all_star", nullptr, false, nullptr, nullptr);
    create_bb_card(2008, other, nullptr, nullptr, "All-Star", "all_star", nullptr, false, nullptr, nullptr);
    // The recount works from the file names, so it would mix the two up if the names did not carry
    // the id.
    update_bb_cards(-1);
    EXPECT_EQ(get_bb_card_count(0, player->id), 1);
    EXPECT_EQ(get_bb_card_count(0, other->id), 1);
    // Both sides are booleans, so unequal means that exactly one of the two players claims the
    // card.
    for (const std::string& card : w.cards()) EXPECT_NE(is_bb_card_of(*player, card.c_str()), is_bb_card_of(*other, card.c_str())) << card;
}

}  // namespace
