// Drawing cards from templates: the template's errors, the drawing order, filters, the text sizes, the
// picture keywords and sizes, the font fallback and the card count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "card_world.h"
#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "model/person/face_random.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "test_support.h"
#include "zirk/image.h"
#include "zirk/text_draw.h"

namespace {

using card_world::CARD_WORLD;

// A template of the size with the elements.
std::string card_template(const std::string& elements, const char* size = "width=\"100\" height=\"80\"") {
    // The size attributes are put in as given, so a test can leave one out to provoke the error
    // for it.
    return std::string("<CARD><PICTURE ") + size + ">" + elements + "</PICTURE></CARD>";
}

// A one-colour picture in the folder.
void write_picture(const FOLDER& folder, const char* name, int32_t width, int32_t height, uint32_t colour) {
    IMAGE picture;
    picture.set_size(width, height);
    picture.clear(colour, true);
    // A failed assertion here ends this helper alone; the calling test goes on, marked as failed.
    ASSERT_TRUE(picture.save_png(folder, name));
}

// Builds cards from templates written on the spot and keeps the last builder, so a test can look
// at its elements, canvas and messages after the file is written.
class PictureBuilder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.ready());
        player = w.player(false);
        ASSERT_NE(player, nullptr);
    }
    // Builds the template for the player with the caption; the builder stays for inspection.
    bool build(const std::string& xml, const char* caption = "") {
        w.write_template("test.xml", xml);
        // A new builder for each build starts without old messages or elements. It also destroys
        // the previous one, so references from element() and canvas pointers do not outlive the
        // next build.
        builder = std::make_unique<PICTURE_BUILDER>();
        builder->templates_folder = w.templates;
        builder->images_folder = w.images;
        builder->output_folder = w.card_folder();
        builder->template_file = "test.xml";
        // The output name is fixed, so a second build in the same test meets the first one's file.
        builder->output_file = "test_card.png";
        builder->caption = caption;
        builder->player = player;
        // The team is read from the player at this moment; a test that wants a card without a team
        // changes the player before it builds.
        builder->team_id = player->team_id;
        return builder->build_picture();
    }
    // at() throws on a bad index. Elements of equal zorder keep their document order, so there the
    // index is the position in the template.
    PICTURE_BUILDER_ELEMENT& element(size_t i) { return *builder->elements.at(i); }
    // The stride counts pixels, not bytes, and may exceed the width, so rows are stepped by it.
    // The position is not checked against the canvas.
    uint32_t pixel(int32_t x, int32_t y) { return builder->canvas.get_pixels()[y * builder->canvas.get_stride() + x]; }

    CARD_WORLD w;
    PLAYER* player = nullptr;
    std::unique_ptr<PICTURE_BUILDER> builder;
};

TEST_F(PictureBuilder, ATemplateWithoutSizeOrElementsFailsWithItsMessageAndWritesNothing) {
    const std::string text = "<ELEMENT type=\"text\" content=\"x\"/>";
    // Each case spoils one thing: no width, no height, no elements, and a PICTURE that is never
    // closed.
    const struct {
        std::string xml;
        const char* message;
    } cases[] = {
        {card_template(text, "height=\"80\""), "Invalid output image width value"},
        {card_template(text, "width=\"100\""), "Invalid output image height value"},
        {card_template(""), "No elements after parsing"},
        {"<CARD><PICTURE width=\"1\"></CARD>", "Parser failed"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(build(c.xml)) << c.message;
        EXPECT_EQ(builder->last_message, c.message);
        // A failed build must leave neither a file nor a raised count, or the count would disagree
        // with the folder.
        EXPECT_FALSE(w.card_folder().file_exists("test_card.png"));
        EXPECT_EQ(get_bb_card_count(0, player->id), 0);
    }
    // The syntax error was shown with its line, and the program went on.
    ASSERT_FALSE(w.farm.ui.errors.empty());
    EXPECT_EQ(w.farm.ui.errors.back(), "XML parsing error");
}

TEST_F(PictureBuilder, ElementsAreDrawnByZorderAndEqualOnesInDocumentOrder) {
    write_picture(w.images, "red.png", 10, 10, 0xFFFF0000u);
    write_picture(w.images, "blue.png", 10, 10, 0xFF0000FFu);
    // At the left, blue comes first in the document but has zorder 5 against red's 1, so it is
    // drawn last and covers red. At x 20 both have zorder 2, and blue covers red because it stands
    // later.
    ASSERT_TRUE(build(card_template("<ELEMENT content=\"blue.png\" zorder=\"5\"/><ELEMENT content=\"red.png\" zorder=\"1\"/>"
                                    "<ELEMENT content=\"red.png\" x=\"20\" zorder=\"2\"/>"
                                    "<ELEMENT content=\"blue.png\" x=\"20\" zorder=\"2\"/>")));
    EXPECT_EQ(pixel(5, 5), 0xFF0000FFu);
    EXPECT_EQ(pixel(25, 5), 0xFF0000FFu);
    // No element reaches this point, so the canvas still holds its empty value.
    EXPECT_EQ(pixel(50, 50), 0u);
    IMAGE written;
    ASSERT_TRUE(written.load_image_file(w.card_folder(), "test_card.png"));
    // The file has the size named by PICTURE, not that of the 10 by 10 elements.
    EXPECT_EQ(written.get_width(), 100);
    EXPECT_EQ(written.get_height(), 80);
}

TEST_F(PictureBuilder, AFilterMatchesCaptionsThatContainItInAnyCase) {
    write_picture(w.images, "red.png", 10, 10, 0xFFFF0000u);
    const std::string xml = card_template("<ELEMENT content=\"red.png\" filter=\"STAR\"/>");
    for (const auto& [caption, drawn] : {std::pair{"All-Star", true}, std::pair{"Season Award", false},
                                         std::pair{"", false}}) {
        // The build succeeds even when the filter hides the single element; a hidden element is
        // not the same as a template without any.
        ASSERT_TRUE(build(xml, caption));
        EXPECT_EQ(element(0).drawn, drawn) << caption;
    }
}

TEST_F(PictureBuilder, TextSizesAreFittedWithinOneAndTheLargestSize) {
    const std::string text = "Bartholomew Quill";
    // In order: a size above the limit, a long line to shrink, an empty text to fit, a fit without
    // a starting size, a line that already fits, and a box too low for its font.
    ASSERT_TRUE(build(card_template(
        "<ELEMENT type=\"text\" content=\"A\" width=\"90\" height=\"50\" font_name=\"vera\" font_x_size=\"40\" font_y_size=\"40\"/>"
        "<ELEMENT type=\"text\" content=\"" + text + "\" width=\"40\" height=\"60\" font_name=\"vera\" font_x_size=\"20\" font_y_size=\"24\" align=\"shrink\"/>"
        "<ELEMENT type=\"text\" content=\"\" width=\"50\" height=\"60\" font_name=\"vera\" font_x_size=\"3\" font_y_size=\"3\" align=\"fit\"/>"
        "<ELEMENT type=\"text\" content=\"Quill\" width=\"100\" height=\"60\" font_name=\"vera\" align=\"fit\"/>"
        "<ELEMENT type=\"text\" content=\"Quill\" width=\"100\" height=\"60\" font_name=\"vera\" font_x_size=\"20\" font_y_size=\"20\" align=\"shrink\"/>"
        "<ELEMENT type=\"text\" content=\"" + text + "\" width=\"100\" height=\"8\" font_name=\"vera\" font_x_size=\"10\" font_y_size=\"14\" align=\"shrink\"/>")));
    // The box of 90 by 50 has room for the letter, yet the requested 40 comes back as 28.
    EXPECT_EQ(element(0).drawn_width, 28);
    EXPECT_EQ(element(0).drawn_height, 28);
    // Shrunk together until the line fits the box.
    EXPECT_LT(element(1).drawn_width, 20);
    // Both sizes drop by the same steps, so the starting difference of 24 - 20 = 4 remains.
    EXPECT_EQ(element(1).drawn_height - element(1).drawn_width, 4);
    // The line is measured again with the size the builder chose, so the check does not depend on
    // the exact widths of the font.
    EXPECT_LE(get_text_width(builder->canvas, false, get_skin_font_id("vera"), element(1).drawn_width,
                             element(1).drawn_height, text.c_str()),
              40);
    // An empty text grows to the largest size and stops, drawing nothing.
    EXPECT_FALSE(element(2).drawn);
    EXPECT_LE(element(2).drawn_width, CARD_MAX_FONT_SIZE);
    // Fit from size 0: the largest size whose line is not wider than the box.
    EXPECT_TRUE(element(3).drawn);
    EXPECT_GE(element(3).drawn_width, 1);
    EXPECT_LE(get_text_width(builder->canvas, false, get_skin_font_id("vera"), element(3).drawn_width,
                             element(3).drawn_height, "Quill"),
              100);
    // A line that fits keeps its size; a box lower than the size shrinks it until the y size fits.
    EXPECT_EQ(element(4).drawn_width, 20);
    // The height must fall from 14 to 8, which is six steps, and the width follows from 10 to 4.
    EXPECT_EQ(element(5).drawn_height, 8);
    EXPECT_EQ(element(5).drawn_width, 4);
}

TEST_F(PictureBuilder, PicturesAreFoundByKeywordAndScaledToTheBox) {
    TEAM* team = w.database().get_team(player->team_id);
    ASSERT_NE(team, nullptr);
    team->logo_file = "logo_abc.png";
    // The keyword's number goes into the file name before the extension: logo_abc.png with
    // TEAM_LOGO_150 becomes logo_abc_150.png, looked up in the database's images folder.
    write_picture(*w.database().get_images_folder(), "logo_abc_150.png", 30, 30, 0xFF00FF00u);
    write_picture(w.images, "small.png", 30, 20, 0xFFFF0000u);
    // The build succeeds although two of the five pictures are not found; those elements are
    // merely left undrawn.
    ASSERT_TRUE(build(card_template("<ELEMENT content=\"TEAM_LOGO_150\"/>"
                                    "<ELEMENT content=\"small.png\" x=\"40\" width=\"60\"/>"
                                    "<ELEMENT content=\"small.png\" x=\"40\" y=\"40\"/>"
                                    "<ELEMENT content=\"TEAM_LOGO_1000\"/>"
                                    "<ELEMENT content=\"missing.png\"/>")));
    EXPECT_EQ(element(0).drawn_file, "logo_abc_150.png");
    // A given width stretches the picture from 30 to 60, while the height without a value stays at
    // the picture's own 20; proportions are not kept. With neither given, the picture's own size
    // is used.
    EXPECT_EQ(element(1).drawn_width, 60);
    EXPECT_EQ(element(1).drawn_height, 20);
    EXPECT_EQ(element(2).drawn_width, 30);
    EXPECT_FALSE(element(3).drawn);
    EXPECT_FALSE(element(4).drawn);
    // The last element leaves the last message, so this one names missing.png.
    EXPECT_EQ(builder->last_message, "File not found: missing.png");
}

TEST_F(PictureBuilder, AMissingFontFallsBackToVeraAndUnfilledTokensHideTheirText) {
    // Both ids are cleared so that no team can fill the token. The text would then read
    // [%TEAM_NAME], and the element is dropped instead of printing that.
    player->team_id = 0;
    player->last_team_id = 0;
    ASSERT_TRUE(build(card_template("<ELEMENT type=\"text\" content=\"Name\" width=\"90\" height=\"20\" font_name=\"nosuch\" font_x_size=\"10\" font_y_size=\"10\"/>"
                                    "<ELEMENT type=\"text\" content=\"[%TEAM_NAME]\" width=\"90\" height=\"20\" font_name=\"vera\" font_x_size=\"10\" font_y_size=\"10\"/>")));
    EXPECT_TRUE(element(0).drawn);
    EXPECT_FALSE(element(1).drawn);
    // The whole message list is searched, since later elements may add messages after this one.
    EXPECT_NE(std::find(builder->messages.begin(), builder->messages.end(), "Font not found: nosuch"),
              builder->messages.end());
}

TEST_F(PictureBuilder, BuildingTheSameCardTwiceCountsItOnce) {
    const std::string xml = card_template("<ELEMENT type=\"text\" content=\"x\" width=\"9\" height=\"9\"/>");
    ASSERT_TRUE(build(xml));
    ASSERT_TRUE(build(xml));
    EXPECT_EQ(get_bb_card_count(0, player->id), 1);
    // The second builder found the first card's file in place. That is why the count stays at 1,
    // although both builds succeeded.
    EXPECT_TRUE(builder->replaced_file);
}

// A drawn face takes the element's zoom and angle, or the program's when the element names none, and the
// program's own settings stand again after the card.
TEST_F(PictureBuilder, AFaceIsDrawnAtTheElementsZoomAndAngleAndTheProgramsStay) {
    std::string message;
    ASSERT_TRUE(start_face_pictures_from(test_support::folder_at(test_support::source_folder() + "/data/faces"),
                                         test_support::folder_at(test_support::source_folder() + "/data/jerseys"),
                                         FACE_SETTINGS{}, message))
        << message;
    // These values differ from the 0 and 3 that the second card's attributes stand for, so a
    // setting that leaked out of that card would show in the last checks.
    myfacegen->settings().zoom = 2;
    myfacegen->settings().angle = 1;
    DATABASE& database = *w.farm.database;
    if (database.current_human_manager == nullptr)
        database.current_human_manager = database.human_managers.get_as<HUMAN_MANAGER>(0);
    // His picture is looked up when the card needs it; the world draws faces for every player.
    database.world->player_pictures_for = 2;
    // Draws one card from a fresh start and returns a copy of its pixels, because the next build
    // destroys the canvas they come from.
    const auto card = [&](const std::string& attributes) {
        release_face_model(*player);  // no face yet, his picture not looked up
        // The same seed before both cards gives the same random draws, so a difference between the
        // pictures comes from zoom and angle.
        face_random_source().seed(17);
        EXPECT_TRUE(build(card_template("<ELEMENT content=\"PICTURE\" width=\"60\" height=\"80\"" + attributes + "/>",
                                        "width=\"60\" height=\"80\"")));
        const uint32_t* pixels = builder->canvas.get_pixels();
        return std::vector<uint32_t>(pixels, pixels + builder->canvas.get_stride() * builder->canvas.get_height());
    };
    const std::vector<uint32_t> as_set = card("");
    ASSERT_TRUE(can_generate_face_pictures());
    // At least one pixel must be set; two empty canvases would tell nothing about the face.
    ASSERT_NE(std::count(as_set.begin(), as_set.end(), 0u), static_cast<long>(as_set.size())) << builder->last_message;
    EXPECT_EQ(element(0).face_zoom, 2);
    EXPECT_EQ(element(0).face_angle, 1);
    EXPECT_NE(player->picture_state_known, 0) << "his picture was looked up";
    // The face drawn for the card stays as "temp" in the templates' images folder, none beside the cards.
    EXPECT_TRUE(w.images.file_exists("temp.png"));
    EXPECT_FALSE(w.card_folder().file_exists("temp.png"));
    const std::vector<uint32_t> zoomed_in = card(" facegen_zoom=\"in\" facegen_angle=\"straight\"");
    // The words of the attributes are turned into numbers: in is zoom 0 and straight is angle 3.
    EXPECT_EQ(element(0).face_zoom, 0);
    EXPECT_EQ(element(0).face_angle, 3);
    EXPECT_NE(as_set, zoomed_in) << "the face is drawn at the element's zoom and angle";
    EXPECT_EQ(myfacegen->settings().zoom, 2);
    EXPECT_EQ(myfacegen->settings().angle, 1);
    // The face pictures are started for the whole program, so they are stopped here before other
    // tests run.
    stop_face_pictures();
}

}  // namespace
