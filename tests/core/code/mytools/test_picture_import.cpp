// Tests of importing a picture whose file name carries its colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "mytools/picture_import.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

using test_support::RECORDING_UI;

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::TEMP_FOLDER;
using test_support::write_file;

using test_support::folder_at;

// Each test gets its own home, source and target folders, so no picture written by one test can
// make another pass.
class PictureImport : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 1 replaces a value left by the previous test, whose home folder was another
        // one.
        setenv("FENWOLD_HOME", home_.path().c_str(), 1);
        install_ui_services(&ui_);
    }
    // Takes the recorder out before the fixture, and ui_ with it, is destroyed; otherwise the
    // installed pointer would outlive its object.
    void TearDown() override { install_ui_services(nullptr); }

    TEMP_FOLDER home_;
    TEMP_FOLDER source_;
    TEMP_FOLDER target_;
    RECORDING_UI ui_;
};

// Its top byte is 0x12, while the colours expected from names have 0xFF there, so an output that
// was never written can't pass for a colour.
constexpr uint32_t UNTOUCHED = 0x12345678u;

TEST_F(PictureImport, ReadsColoursFromTheNameInOrder) {
    const struct {
        const char* name;
        std::vector<uint32_t> colours;  // the eight outputs afterwards
    } cases[] = {
        {"cap_FF0000_000255000.png", {0xFFFF0000u, 0xFF00FF00u}},
        // A group of 256 or more makes no colour and takes no slot.
        {"cap_256000000_00ff00.png", {0xFF00FF00u}},
        // Six digits are hexadecimal; other lengths are no colour.
        {"j_123456_12345_1234567_12345678_1234567890.png", {0xFF123456u}},
        {"a.000000000.0000FF.png", {0xFF000000u, 0xFF0000FFu}},
        {"plain.png", {}},
        {"n_000000001_000000002_000000003_000000004_000000005_000000006_000000007_000000008_000000009.png",
         {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u, 0xFF000005u, 0xFF000006u, 0xFF000007u,
          0xFF000008u}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The content is no real PNG: a .png must arrive byte for byte, without being decoded.
        write_file(source_.file(c.name), "png bytes");
        uint32_t out[8];
        for (uint32_t& colour : out) colour = UNTOUCHED;
        ASSERT_TRUE(import_picture_with_colours(folder_at(source_.path()), c.name, folder_at(target_.path()),
                                                "imported.png", &out[0], &out[1], &out[2], &out[3], &out[4],
                                                &out[5], &out[6], &out[7]));
        // Outputs beyond the expected list must keep their old value. In the last case nine groups
        // meet eight outputs, and the ninth colour is dropped.
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(out[i], i < c.colours.size() ? c.colours[i] : UNTOUCHED) << "output " << i;
        }
        EXPECT_EQ(read_file(target_.file("imported.png")), "png bytes");
    }
    EXPECT_TRUE(ui_.errors.empty());
}

// A null pointer skips the store but not the slot: 111111 goes to the null first output, so the
// second receives 222222, not 111111.
TEST_F(PictureImport, NullOutputStillTakesItsColour) {
    write_file(source_.file("x_111111_222222_333333.png"), "p");
    uint32_t second = UNTOUCHED;
    EXPECT_TRUE(import_picture_with_colours(folder_at(source_.path()), "x_111111_222222_333333.png",
                                            folder_at(target_.path()), "t.png", nullptr, &second));
    EXPECT_EQ(second, 0xFF222222u);
}

TEST_F(PictureImport, ConvertsJpegsToPng) {
    IMAGE picture;
    picture.set_size(8, 6);
    picture.clear(0xFF808080u, true);
    // The upper-case extension also checks that the kind of file is recognised whatever its case.
    ASSERT_TRUE(picture.save_jpeg(folder_at(source_.path()), "jersey_0000FF.JPEG", 90, false));

    uint32_t colour = UNTOUCHED;
    ASSERT_TRUE(import_picture_with_colours(folder_at(source_.path()), "jersey_0000FF.JPEG",
                                            folder_at(target_.path()), "jersey.png", &colour));
    EXPECT_EQ(colour, 0xFF0000FFu);
    IMAGE imported;
    ASSERT_TRUE(imported.load_image_file(folder_at(target_.path()), "jersey.png"));
    EXPECT_EQ(imported.get_width(), 8);
    EXPECT_EQ(imported.get_height(), 6);
    // A PNG file starts with the byte 0x89 and then the letters PNG, so this proves a real
    // conversion and not a JPEG copied under a new name.
    EXPECT_EQ(read_file(target_.file("jersey.png")).substr(1, 3), "PNG");
}

TEST_F(PictureImport, OtherKindsAndFailedCopiesAreReported) {
    write_file(source_.file("cap_FF0000.gif"), "gif");
    write_file(source_.file("broken_FF0000.jpg"), "not a jpeg");
    for (const char* name :
         {"cap_FF0000.gif", "missing_FF0000.png", "missing.jpg", "broken_FF0000.jpg", "noext"}) {
        SCOPED_TRACE(name);
        // Cleared for each name, so that the count below means exactly one message per failed
        // import.
        ui_.errors.clear();
        uint32_t colour = UNTOUCHED;
        EXPECT_FALSE(import_picture_with_colours(folder_at(source_.path()), name, folder_at(target_.path()),
                                                 "out.png", &colour));
        // Four of the five names fail with the output untouched even though three carry FF0000: a
        // colour is handed out only when the picture was saved.
        EXPECT_EQ(colour, UNTOUCHED);
        ASSERT_EQ(ui_.errors.size(), 1u);
        EXPECT_EQ(ui_.errors[0], "Couldn't save the file! Probably the file is in use or write-protected?");
    }
    // Checked after all five failures: the undecodable JPEG must not leave a partial target behind
    // either.
    EXPECT_FALSE(fs::exists(target_.file("out.png")));
}

}  // namespace
